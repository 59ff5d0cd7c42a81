// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// GTK's port: GLib's Unicode tables, which the toolkit links already.
#include "port/unicode.h"

#include <glib.h>

namespace maskctrl
{

bool IsPrintableUnicode(wxUniChar ch)
{
    switch (g_unichar_type(ch.GetValue()))
    {
        case G_UNICODE_CONTROL:
        case G_UNICODE_FORMAT:
        case G_UNICODE_SURROGATE:
        case G_UNICODE_PRIVATE_USE:
        case G_UNICODE_UNASSIGNED:
            return false;
        default:
            return true;
    }
}

wxUniChar UpperUnicode(wxUniChar ch)
{
    return wxUniChar(static_cast<wxUint32>(g_unichar_toupper(ch.GetValue())));
}

wxUniChar LowerUnicode(wxUniChar ch)
{
    return wxUniChar(static_cast<wxUint32>(g_unichar_tolower(ch.GetValue())));
}

} // namespace maskctrl
