// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// The ports without Unicode tables of their own: the C library's
// wide-character functions, which follow the process's LC_CTYPE.
#include "port/unicode.h"

#include <cwctype>

namespace maskctrl
{

bool IsPrintableUnicode(wxUniChar ch)
{
    const wxUint32 code = ch.GetValue();
    // Format characters (a zero-width space, a soft hyphen, a byte-order mark)
    // are not printable for Qt; the runtime may call them so.
    if (code == 0xAD || (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
        (code >= 0x2060 && code <= 0x206F) || code == 0xFEFF)
        return false;
    if (code >= 0xE000 && code <= 0xF8FF)  // private use
        return false;
    return code > 0xFFFF || std::iswprint(static_cast<std::wint_t>(code)) != 0;
}

wxUniChar UpperUnicode(wxUniChar ch)
{
    const wxUint32 code = ch.GetValue();
    return code > 0xFFFF ? ch : wxUniChar(static_cast<wxUint32>(std::towupper(static_cast<std::wint_t>(code))));
}

wxUniChar LowerUnicode(wxUniChar ch)
{
    const wxUint32 code = ch.GetValue();
    return code > 0xFFFF ? ch : wxUniChar(static_cast<wxUint32>(std::towlower(static_cast<std::wint_t>(code))));
}

} // namespace maskctrl
