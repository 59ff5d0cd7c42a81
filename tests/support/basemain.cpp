// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// The window-free tests run with the toolkit's base initialised, as every
// program that uses the control has it, and fail on any fault it reports.
#include "faultwatch.h"

#include <wx/init.h>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    WatchToolkitFaults();
    wxInitializer toolkit;
    if (!toolkit.IsOk())
    {
        std::fprintf(stderr, "The toolkit's base could not be initialised\n");
        return 1;
    }
    WatchToolkitFaults();
    return RunTestsWatchingFaults();
}
