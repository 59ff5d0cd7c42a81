// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// An application with free functions of the same names as the library's:
// neither replaces the other, with the shared or the static library.
#include "maskctrl/maskformat.h"
#include "maskctrl/maskkind.h"

#include <wx/init.h>

#include <cstdio>

double ReadNumber(const wxString&)
{
    return 12345;
}

wxString RenderMask(const wxString&)
{
    return "the application's";
}

int main()
{
    wxInitializer toolkit;
    const wxString shown = maskctrl::RenderValue(MASK_DECIMAL, "######.##", "12.5").display;
    if (shown != "____12.50" || maskctrl::RenderMask("##.#") != "__._")
    {
        std::fprintf(stderr, "the library reached the application's functions: %s\n",
                     static_cast<const char*>(shown.utf8_str()));
        return 1;
    }
    if (ReadNumber("1") != 12345 || RenderMask("#") != "the application's")
    {
        std::fprintf(stderr, "the application reached the library's functions\n");
        return 1;
    }
    return 0;
}
