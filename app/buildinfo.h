// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef APP_BUILDINFO_H
#define APP_BUILDINFO_H

#include <wx/string.h>

// The toolkit's version text; format 1 adds the system built for and the
// character build: «wxWidgets 3.2.2-Linux-Unicode build».
wxString BuildInfo(int format);

#endif
