// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_UNICODE_H
#define MASKCTRL_UNICODE_H

#include <wx/string.h>

// What Unicode says of a character, whatever the process's locale: the C
// library's answers (iswprint, towupper) follow LC_CTYPE and know only ASCII
// in the C locale. One file per port (unicode_glib.cpp, unicode_msw.cpp, unicode_other.cpp).
namespace maskctrl
{

/// Whether a character is printable as Qt counts it: of no category
/// "Other" (control, format, surrogate, private use, unassigned).
bool IsPrintableUnicode(wxUniChar ch);
/// The character's simple upper-case mapping (one character: «ß» stays).
wxUniChar UpperUnicode(wxUniChar ch);
/// The character's simple lower-case mapping.
wxUniChar LowerUnicode(wxUniChar ch);

} // namespace maskctrl

#endif
