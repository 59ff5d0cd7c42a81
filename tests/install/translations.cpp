// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// A program of an install's user, asking for the library's words in the
// system's language: it adds the catalog, with LOCALE_DIR given first as a
// lookup path prefix (wxFileTranslationsLoader::AddCatalogLookupPathPrefix),
// and writes what
// AddCatalog answered, a field's description as the library gives it then,
// and the same without translations (English).
// Usage: translations [LOCALE_DIR]
#include "maskctrl/maskctrldef.h"
#include "maskctrl/maskkind.h"
#include "maskctrl/maskspeech.h"

#include <wx/init.h>
#include <wx/translation.h>

#include <cstdio>

static wxString Described()
{
    return maskctrl::DescribeField(maskctrl::DescribeMask(MASK_ALPHABETIC, "####-######"), "AB");
}

int main(int argc, char** argv)
{
    wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 1;
    if (argc > 1)
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(wxString::FromUTF8(argv[1]));
    wxTranslations* translations = new wxTranslations;
    wxTranslations::Set(translations);
    const bool added = translations->AddCatalog(MASKCTRL_CATALOG);
    std::printf("%s\n%s\n", added ? "added" : "not added", Described().utf8_str().data());
    wxTranslations::Set(nullptr);
    std::printf("%s\n", Described().utf8_str().data());
    return 0;
}
