// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "core/placeholder.h"

#include "maskctrl/maskkind.h"
#include "core/masklayout.h"

namespace maskctrl
{

namespace
{

// Each character of a pair that stands where the pair applies becomes the
// pair's other: the placeholder on a slot, the point on a slot or on a ".".
struct Pair
{
    wxUniChar from;
    wxUniChar to;
};

// Works one character for one, so the length and the caret positions of the text stay as they are.
// text[i] is judged by the mask's position offset + i; characters past the mask's end are copied
// unchanged.
wxString Translate(const MaskLayout& layout, const wxString& text, Pair placeholder, Pair point,
                   long offset)
{
    const bool placeholders = placeholder.from != placeholder.to;
    const bool points = point.from != point.to;
    // A negative offset cast to size_t would wrap: from -1, the second character would be matched
    // with position 0.
    if ((!placeholders && !points) || offset < 0)
        return text;
    wxString translated(text);
    const size_t start = static_cast<size_t>(offset);
    for (size_t i = 0; i < translated.length() && start + i < layout.positions.size(); ++i)
    {
        const MaskPosition& at = layout.positions[start + i];
        const bool slot = at.cls != SlotClass::LITERAL;
        const wxUniChar ch = translated[i];
        // The placeholder goes first: if both pairs start from ",", a "," on a slot becomes the
        // placeholder's other, while one on the mask's "." still becomes the point's.
        if (placeholders && slot && ch == placeholder.from)
            translated[i] = placeholder.to;
        else if (points && (slot || at.ch == MASK_POINT) && ch == point.from)
            translated[i] = point.to;
    }
    return translated;
}

} // namespace

wxString ShowPlaceholders(const MaskLayout& layout, const wxString& text, wxUniChar placeholder,
                          long offset, wxUniChar point)
{
    // With the default point the second pair maps "." to itself, which switches that half off.
    return Translate(layout, text, Pair{layout.blank, placeholder}, Pair{MASK_POINT, point}, offset);
}

wxString ReadPlaceholders(const MaskLayout& layout, const wxString& shown, wxUniChar placeholder,
                          wxUniChar point)
{
    // The same pairs turned round; offset 0 means shown has to start at the field's first
    // position.
    return Translate(layout, shown, Pair{placeholder, layout.blank}, Pair{point, MASK_POINT}, 0);
}

wxString ShowPlaceholders(const wxString& mask, const wxString& text, wxUniChar placeholder,
                          long offset, wxUniChar point)
{
    // Goes through CompileMask on each call, which a caller holding a layout avoids with the other
    // overload.
    return ShowPlaceholders(CompileMask(MASK_NONE, mask), text, placeholder, offset, point);
}

wxString ReadPlaceholders(const wxString& mask, const wxString& shown, wxUniChar placeholder,
                          wxUniChar point)
{
    return ReadPlaceholders(CompileMask(MASK_NONE, mask), shown, placeholder, point);
}

} // namespace maskctrl
