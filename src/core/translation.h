// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_TRANSLATION_H
#define MASKCTRL_TRANSLATION_H

// The library's words come from its own gettext catalog (MASKCTRL_CATALOG),
// which the application adds as it adds its own; without it they stay English.

#include <wx/intl.h>
#include <wx/string.h>

#include "maskctrl/maskctrldef.h"

namespace maskctrl
{

inline wxString Translate(const char* text)
{
    return wxGetTranslation(text, MASKCTRL_CATALOG);
}

inline wxString TranslatePlural(const char* one, const char* many, size_t n)
{
    return wxGetTranslation(one, many, static_cast<unsigned>(n), MASKCTRL_CATALOG);
}

} // namespace maskctrl

#endif
