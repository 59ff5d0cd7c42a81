// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "maskctrl/maskvalidity.h"

#include "maskctrl/maskformat.h"
#include "maskctrl/maskkind.h"
#include "core/masklayout.h"

#include <wx/defs.h>

namespace maskctrl
{

namespace
{

// Whether the slot at pos shows nothing: the blank, or no character at all.
bool IsEmptySlotAt(const MaskLayout& layout, const wxString& text, size_t pos)
{
    return pos >= text.length() || text[pos] == layout.blank;
}

// Qt's hasAcceptableInput, position by position: a required slot holds a
// character of its class, an optional one such a character or the blank.
bool IsAcceptableAt(const MaskLayout& layout, const wxString& text, size_t pos)
{
    return pos < text.length() && layout.Holds(pos, text[pos]);
}

// Whether the slot at pos counts as missing, as the layout counts it.
bool IsMissingAt(const MaskLayout& layout, const wxString& text, size_t pos)
{
    return layout.missingUnlessHeld ? !IsAcceptableAt(layout, text, pos) : IsEmptySlotAt(layout, text, pos);
}

} // namespace

long FirstEmptySlot(const MaskLayout& layout, const wxString& text)
{
    if (layout.decimal)
        return wxNOT_FOUND;
    // A right-aligned integer is whole once it holds a number, as a decimal one always does.
    if (layout.fill == MaskFill::RIGHT && !IsMaskEmpty(layout, text))
        return wxNOT_FOUND;
    for (size_t i = 0; i < layout.positions.size(); ++i)
        if (layout.positions[i].cls != SlotClass::LITERAL && IsMissingAt(layout, text, i))
            return static_cast<long>(i);
    return wxNOT_FOUND;
}

long FirstEmptySlot(int kind, const wxString& mask, const wxString& text)
{
    return FirstEmptySlot(CompileMask(kind, mask), text);
}

bool IsMaskComplete(const MaskLayout& layout, const wxString& text)
{
    return FirstEmptySlot(layout, text) == wxNOT_FOUND;
}

bool IsMaskComplete(int kind, const wxString& mask, const wxString& text)
{
    return IsMaskComplete(CompileMask(kind, mask), text);
}

bool IsMaskEmpty(const MaskLayout& layout, const wxString& text)
{
    if (layout.Unmasked())
        return text.empty();
    if (layout.fill == MaskFill::APPEND && text.length() > layout.positions.size())
        return false;
    for (size_t i = 0; i < layout.positions.size(); ++i)
        if (layout.positions[i].cls != SlotClass::LITERAL && !IsEmptySlotAt(layout, text, i))
            return false;
    return true;
}

bool IsMaskEmpty(int kind, const wxString& mask, const wxString& text)
{
    return IsMaskEmpty(CompileMask(kind, mask), text);
}

size_t MissingSlots(const MaskLayout& layout, const wxString& text)
{
    size_t missing = 0;
    for (size_t i = 0; i < layout.positions.size(); ++i)
    {
        if (layout.positions[i].cls == SlotClass::LITERAL)
            continue;
        if (IsMissingAt(layout, text, i))
            ++missing;
    }
    return missing;
}

} // namespace maskctrl
