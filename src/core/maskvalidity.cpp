// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "maskctrl/maskvalidity.h"

#include "maskctrl/maskformat.h"
#include "maskctrl/maskkind.h"

#include <wx/defs.h>

namespace maskctrl
{

namespace
{

// Whether the slot at pos shows nothing: the placeholder, or no character at all.
bool IsEmptySlotAt(const wxString& text, size_t pos)
{
    return pos >= text.length() || text[pos] == MASK_PLACEHOLDER;
}

} // namespace

long FirstEmptySlot(int kind, const wxString& mask, const wxString& text)
{
    if (IsDecimalKind(kind))
        return wxNOT_FOUND;
    // A right-aligned integer is whole once it holds a number, as a decimal one always does.
    if (FillOf(kind) == MaskFill::RIGHT && !IsMaskEmpty(kind, mask, text))
        return wxNOT_FOUND;
    for (size_t i = 0; i < mask.length(); ++i)
        if (mask[i] == MASK_SLOT && IsEmptySlotAt(text, i))
            return static_cast<long>(i);
    return wxNOT_FOUND;
}

bool IsMaskComplete(int kind, const wxString& mask, const wxString& text)
{
    return FirstEmptySlot(kind, mask, text) == wxNOT_FOUND;
}

bool IsMaskEmpty(int kind, const wxString& mask, const wxString& text)
{
    if (mask.empty())
        return text.empty();
    if (FillOf(kind) == MaskFill::APPEND && text.length() > mask.length())
        return false;
    for (size_t i = 0; i < mask.length(); ++i)
        if (mask[i] == MASK_SLOT && !IsEmptySlotAt(text, i))
            return false;
    return true;
}

} // namespace maskctrl
