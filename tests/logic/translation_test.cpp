// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// The screen reader's words in the application's language, from the library's
// own catalog, with the language's plural forms.
#include "maskctrl/maskctrldef.h"
#include "maskctrl/maskkind.h"
#include "maskctrl/maskspeech.h"

#include <wx/translation.h>

#include "../support/testtext.h"

#include <gtest/gtest.h>

using namespace maskctrl;

namespace
{

// Each case names a language, and the fixture installs translations for it before the body runs.
// The body turns kind and mask into a description, joins it with the raw value and compares the
// whole sentence, so wording, order and plural forms are checked together. The installed
// translations are global to the process, so they are removed after each case.
struct SpokenCase
{
    const char* language;
    int kind;
    const char* mask;
    const char* raw;
    const char* spoken;
};

class Translated : public ::testing::TestWithParam<SpokenCase>
{
protected:
    void SetUp() override
    {
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(MASKCTRL_TEST_LOCALE_DIR);
        auto* translations = new wxTranslations;
        // Set takes ownership, so nothing here deletes the object; the pointer stays usable for
        // the calls below.
        wxTranslations::Set(translations);
        translations->SetLanguage(GetParam().language);
        // The language must be chosen before this, because the catalog is looked up for it. A
        // failure here skips the test body.
        ASSERT_TRUE(translations->AddCatalog(MASKCTRL_CATALOG));
    }

    void TearDown() override { wxTranslations::Set(nullptr); }
};

TEST_P(Translated, DescribesTheFieldInTheApplicationsLanguage)
{
    const SpokenCase& c = GetParam();
    EXPECT_EQ(DescribeField(DescribeMask(c.kind, U8(c.mask)), c.raw), U8(c.spoken));
}

INSTANTIATE_TEST_SUITE_P(
    GermanAndFrench, Translated,
    ::testing::Values(
        SpokenCase{"de", MASK_ALPHABETIC, "####-######", "", "leer; 4 Buchstaben, Bindestrich, 6 Buchstaben"},
        SpokenCase{"de", MASK_ALPHANUMERIC, "#/#", "A", "Wert A; 1 Buchstabe oder Ziffer, Schrägstrich, "
                                                        "1 Buchstabe oder Ziffer"},
        SpokenCase{"de", MASK_DECIMAL, "######.##€", "0.00",
                   "Wert 0.00; Betrag, 6 Ziffern und 2 Nachkommastellen, Euro"},
        SpokenCase{"de", MASK_SIGNED_INTEGER, "(#)", "", "leer; Zahl mit Vorzeichen, öffnende Klammer, 1 Ziffer, "
                                                          "schließende Klammer"},
        SpokenCase{"fr", MASK_ALPHABETIC, "####-######", "AB", "valeur AB; 4 lettres, tiret, 6 lettres"},
        SpokenCase{"fr", MASK_SIGNED_DECIMAL, "#.#", "", "vide; montant signé, 1 chiffre et 1 décimale"}),
    [](const ::testing::TestParamInfo<SpokenCase>& info) {
        // The index keeps names unique where a language occurs more than once: the first case is
        // de0, the first French one fr4.
        return std::string(info.param.language) + std::to_string(info.index);
    });

} // namespace
