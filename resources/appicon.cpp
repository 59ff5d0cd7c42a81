// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "resources/appicon.h"

#include <wx/icon.h>

#ifdef __WXMSW__
// Windows: the icon resource "aaaa" of the .exe (resources/maskdemo.rc), all its sizes.
wxIconBundle AppIcon()
{
    return wxIconBundle("aaaa", nullptr);
}
#else
#include "resources/aaaa16.xpm"
#include "resources/aaaa32.xpm"

wxIconBundle AppIcon()
{
    wxIconBundle icons;
    icons.AddIcon(wxIcon(aaaa32_xpm));
    icons.AddIcon(wxIcon(aaaa16_xpm));
    return icons;
}
#endif
