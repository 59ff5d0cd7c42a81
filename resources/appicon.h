// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef RESOURCES_APPICON_H
#define RESOURCES_APPICON_H

#include <wx/iconbndl.h>

// The application icon "aaaa": 32 by 32 and 16 by 16 images, compiled in
// because GTK has no icon resources; on Windows the .exe's icon resource.
wxIconBundle AppIcon();

#endif
