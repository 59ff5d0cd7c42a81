// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef TESTS_SUPPORT_TESTTEXT_H
#define TESTS_SUPPORT_TESTTEXT_H

// Texts the tests share: wxString's const char* constructor reads the current
// locale's encoding, so a literal beyond ASCII goes through U8.

#include <wx/string.h>

inline wxString U8(const char* text)
{
    return wxString::FromUTF8(text);
}

// The demo's masks, which most tests type into.
inline const wxString ALPHA_MASK = "####-######";
inline const wxString AMOUNT_MASK = U8("######.##€");
inline const wxString DIGIT_MASK = U8("(###.##)####/##/##--###€");

#endif
