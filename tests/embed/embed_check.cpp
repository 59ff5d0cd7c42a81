// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// The program of a project that takes MaskCtrl in (CMakeLists.txt beside it):
// it calls the library, links the control (and the XRC handler where the way
// gives it), checks the version header against the version the project saw,
// and, where the project found the toolkit's net library itself, uses it.
#include "maskctrl/maskformat.h"
#include "maskctrl/masktextctrl.h"
#include "maskctrl/version.h"
#ifdef EMBED_XRC
#include "maskctrl/maskxrc.h"
#endif
#ifdef EMBED_NET
#include <wx/socket.h>
#endif

#include <wx/init.h>

#include <cstdio>
#include <cstring>

// As wxCHECK_VERSION, the macro serves the preprocessor.
#if !MASKCTRL_CHECK_VERSION(EMBED_VERSION_MAJOR, EMBED_VERSION_MINOR, EMBED_VERSION_PATCH)
#error "MASKCTRL_CHECK_VERSION refuses the headers' own version"
#endif

static int failures = 0;

static void Check(bool ok, const char* what)
{
    if (!ok)
    {
        std::fprintf(stderr, "failed: %s\n", what);
        ++failures;
    }
}

int main()
{
    wxInitializer toolkit;

    Check(std::strcmp(MASKCTRL_VERSION_STRING, EMBED_VERSION_STRING) == 0,
          "MASKCTRL_VERSION_STRING is the project's version");
    Check(MASKCTRL_VERSION_MAJOR == EMBED_VERSION_MAJOR && MASKCTRL_VERSION_MINOR == EMBED_VERSION_MINOR &&
              MASKCTRL_VERSION_PATCH == EMBED_VERSION_PATCH,
          "MASKCTRL_VERSION_MAJOR, _MINOR and _PATCH are the project's version");
    const int major = EMBED_VERSION_MAJOR, minor = EMBED_VERSION_MINOR, patch = EMBED_VERSION_PATCH;
    struct VersionCase
    {
        int major, minor, patch;
        bool reached;
    };
    const VersionCase cases[] = {
        {major, minor, patch, true},          {major, minor, patch - 1, true},
        {major, minor - 1, patch + 1, true},  {major - 1, minor + 1, patch + 1, true},
        {major, minor, patch + 1, false},     {major, minor + 1, 0, false},
        {major + 1, 0, 0, false},
    };
    for (const VersionCase& c : cases)
    {
        if (MASKCTRL_CHECK_VERSION(c.major, c.minor, c.patch) != c.reached)
        {
            std::fprintf(stderr, "MASKCTRL_CHECK_VERSION(%d, %d, %d) is %s\n", c.major, c.minor, c.patch,
                         c.reached ? "false" : "true");
            ++failures;
        }
    }

    Check(maskctrl::RenderValue(MASK_DECIMAL, "####.##", "1.5").display == "___1.50",
          "RenderValue lays 1.5 into ####.##");
    // Taking the functions' addresses makes the linker resolve them.
    void (MaskTextCtrl::*setRawValue)(const wxString&) = &MaskTextCtrl::SetRawValue;
    Check(setRawValue != nullptr, "MaskTextCtrl::SetRawValue is linked");
#ifdef EMBED_XRC
    void (*registerHandler)() = &RegisterMaskXrcHandler;
    Check(registerHandler != nullptr, "RegisterMaskXrcHandler is linked");
#endif
#ifdef EMBED_NET
    wxSocketClient client;
    Check(!client.IsConnected(), "a new wxSocketClient is not connected");
#endif

    if (failures == 0)
        std::printf("embedded MaskCtrl %s\n", MASKCTRL_VERSION_STRING);
    return failures == 0 ? 0 : 1;
}
