// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Writes the application icon's images as PNG files for the desktop's icon
// theme, so that they are the same images as the program's own icon.
#include <wx/image.h>
#include <wx/init.h>

#include <cstdio>

#include "resources/aaaa16.xpm"
#include "resources/aaaa32.xpm"

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: xpmtopng 16.png 32.png\n");
        return 2;
    }
    wxInitializer toolkit;
    wxImage::AddHandler(new wxPNGHandler);
    const bool saved = wxImage(aaaa16_xpm).SaveFile(argv[1], wxBITMAP_TYPE_PNG) &&
                       wxImage(aaaa32_xpm).SaveFile(argv[2], wxBITMAP_TYPE_PNG);
    return saved ? 0 : 1;
}
