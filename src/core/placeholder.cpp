// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "core/placeholder.h"

#include "maskctrl/maskkind.h"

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

wxString Translate(const wxString& mask, const wxString& text, Pair placeholder, Pair point,
                   long offset)
{
    const bool placeholders = placeholder.from != placeholder.to;
    const bool points = point.from != point.to;
    if ((!placeholders && !points) || offset < 0)
        return text;
    wxString translated(text);
    const size_t start = static_cast<size_t>(offset);
    for (size_t i = 0; i < translated.length() && start + i < mask.length(); ++i)
    {
        const wxUniChar m = mask[start + i];
        const wxUniChar ch = translated[i];
        if (placeholders && m == MASK_SLOT && ch == placeholder.from)
            translated[i] = placeholder.to;
        else if (points && (m == MASK_SLOT || m == MASK_POINT) && ch == point.from)
            translated[i] = point.to;
    }
    return translated;
}

} // namespace

wxString ShowPlaceholders(const wxString& mask, const wxString& text, wxUniChar placeholder,
                          long offset, wxUniChar point)
{
    return Translate(mask, text, Pair{MASK_PLACEHOLDER, placeholder}, Pair{MASK_POINT, point}, offset);
}

wxString ReadPlaceholders(const wxString& mask, const wxString& shown, wxUniChar placeholder,
                          wxUniChar point)
{
    return Translate(mask, shown, Pair{placeholder, MASK_PLACEHOLDER}, Pair{point, MASK_POINT}, 0);
}

} // namespace maskctrl
