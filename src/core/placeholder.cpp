#include "core/placeholder.h"

#include "maskctrl/maskkind.h"

namespace maskctrl
{

namespace
{

// Each from that stands on a slot becomes to.
wxString Translate(const wxString& mask, const wxString& text, wxUniChar from, wxUniChar to,
                   long offset)
{
    if (from == to || offset < 0)
        return text;
    wxString translated(text);
    const size_t start = static_cast<size_t>(offset);
    for (size_t i = 0; i < translated.length() && start + i < mask.length(); ++i)
        if (mask[start + i] == MASK_SLOT && translated[i] == from)
            translated[i] = to;
    return translated;
}

} // namespace

wxString ShowPlaceholders(const wxString& mask, const wxString& text, wxUniChar placeholder,
                          long offset)
{
    return Translate(mask, text, MASK_PLACEHOLDER, placeholder, offset);
}

wxString ReadPlaceholders(const wxString& mask, const wxString& shown, wxUniChar placeholder)
{
    return Translate(mask, shown, placeholder, MASK_PLACEHOLDER, 0);
}

} // namespace maskctrl
