// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "app/buildinfo.h"

#include <wx/platform.h>
#include <wx/version.h>

// The system this program was built for; the build knows it, so nothing is asked at run time.
static const char* BuiltForSystem()
{
#if defined(__WINDOWS__)
    return "Windows";
#elif defined(__LINUX__)
    return "Linux";
#elif defined(__DARWIN__)
    return "macOS";
#elif defined(__FREEBSD__)
    return "FreeBSD";
#else
    return "Unix";
#endif
}

static const char* CharacterBuild()
{
#if wxUSE_UNICODE
    return "Unicode";
#else
    return "ANSI";
#endif
}

wxString BuildInfo(int format)
{
    wxString info(wxVERSION_STRING);
    if (format == 1)
        info << "-" << BuiltForSystem() << "-" << CharacterBuild() << " build";
    return info;
}
