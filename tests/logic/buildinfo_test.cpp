// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// The build information that About shows.
#include "app/buildinfo.h"

#include <wx/utils.h>

#include <gtest/gtest.h>

namespace
{

TEST(BuildInfo, LongFormNamesTheToolkitTheSystemAndTheCharacterBuild)
{
    // The toolkit's version as the library linked at run time reports it.
    const wxString version = wxGetLibraryVersionInfo().GetVersionString();
    EXPECT_TRUE(version.StartsWith("wxWidgets 3.2.")) << version;
#ifdef __WINDOWS__
    EXPECT_EQ(BuildInfo(1), version + "-Windows-Unicode build");
#else
    EXPECT_EQ(BuildInfo(1), version + "-Linux-Unicode build");
#endif
    EXPECT_EQ(BuildInfo(0), version);
    EXPECT_EQ(BuildInfo(2), version);
    EXPECT_EQ(BuildInfo(-1), version);
}

} // namespace
