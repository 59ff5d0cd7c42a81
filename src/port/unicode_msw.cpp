// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Windows: the system's own Unicode tables; the C runtime's wide-character
// functions know only ASCII in the C locale.
#include "port/unicode.h"

#include <wx/msw/wrapwin.h>

namespace maskctrl
{

namespace
{

// Format characters (a zero-width space, a soft hyphen, a byte-order mark):
// not printable for Qt, though Windows gives them no class of their own.
bool IsFormatChar(wxUint32 code)
{
    return code == 0xAD || (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2060 && code <= 0x206F) || code == 0xFEFF;
}

// The title-case digraphs (ǅ, ǈ, ǋ, ǲ), which wine's CharUpperBuffW and
// CharLowerBuffW leave as they are: the capital stands just before each, the
// small letter just after.
bool IsTitleCaseDigraph(wxUint32 code)
{
    return code == 0x01C5 || code == 0x01C8 || code == 0x01CB || code == 0x01F2;
}

// Windows maps case one UTF-16 unit at a time: characters beyond the BMP keep theirs.
wxUniChar MapCase(wxUniChar ch, bool upper)
{
    const wxUint32 code = ch.GetValue();
    if (IsTitleCaseDigraph(code))
        return wxUniChar(upper ? code - 1 : code + 1);
    if (code > 0xFFFF)
        return ch;
    WCHAR unit = static_cast<WCHAR>(code);
    if (upper)
        ::CharUpperBuffW(&unit, 1);
    else
        ::CharLowerBuffW(&unit, 1);
    return wxUniChar(static_cast<wxUint32>(unit));
}

} // namespace

bool IsPrintableUnicode(wxUniChar ch)
{
    const wxUint32 code = ch.GetValue();
    if (code > 0xFFFF)
        return true;
    if (IsFormatChar(code) || (code >= 0xE000 && code <= 0xF8FF) || (code >= 0xD800 && code <= 0xDFFF))
        return false;
    const WCHAR unit = static_cast<WCHAR>(code);
    WORD type = 0;
    if (!::GetStringTypeW(CT_CTYPE1, &unit, 1, &type))
        return false;
    return (type & C1_DEFINED) != 0 && (type & C1_CNTRL) == 0;
}

wxUniChar UpperUnicode(wxUniChar ch)
{
    return MapCase(ch, true);
}

wxUniChar LowerUnicode(wxUniChar ch)
{
    return MapCase(ch, false);
}

} // namespace maskctrl
