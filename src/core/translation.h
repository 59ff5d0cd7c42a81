// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_TRANSLATION_H
#define MASKCTRL_TRANSLATION_H

// The library's words come from its own gettext catalog (MASKCTRL_CATALOG),
// which the application adds as it adds its own; without it they stay English.

#include <wx/intl.h>
#include <wx/translation.h>
#include <wx/string.h>

#include "maskctrl/maskctrldef.h"

namespace maskctrl
{

// The words are UTF-8 in the source, whatever the locale's encoding; read as
// such, and the catalog's name made once, they cost no conversion by the C library.
inline const wxString& CatalogName()
{
    static const wxString name = wxString::FromUTF8(MASKCTRL_CATALOG);
    return name;
}

inline wxString Translate(const char* text)
{
    wxString word = wxString::FromUTF8(text);
    // Without translations wx would only look the word up among those it keeps.
    if (wxTranslations::Get() == nullptr)
        return word;
    return wxGetTranslation(word, CatalogName());
}

inline wxString TranslatePlural(const char* one, const char* many, size_t n)
{
    return wxGetTranslation(wxString::FromUTF8(one), wxString::FromUTF8(many), static_cast<unsigned>(n), CatalogName());
}

} // namespace maskctrl

#endif
