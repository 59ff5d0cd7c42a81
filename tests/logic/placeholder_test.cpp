// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Empty slots shown with a placeholder of one's choice, without a window.
#include "core/placeholder.h"

#include "maskctrl/maskformat.h"
#include "maskctrl/maskkind.h"

#include <gtest/gtest.h>

using namespace maskctrl;

namespace
{

struct PlaceholderCase
{
    const char* name;
    wxString mask;
    wxString text;     // as the rules read it
    wxUniChar placeholder;
    wxString shown;    // as the field shows it
};

TEST(Placeholder, ShowsOnlyTheEmptySlotsAndReadsThemBack)
{
    const PlaceholderCase cases[] = {
        {"bare mask", "####-######", "____-______", '*', "****-******"},
        {"filled slots stay", "####-######", "AB__-C_____", '*', "AB**-C*****"},
        {"a literal _ stays", "##_##", "A___B", '.', "A._.B"},
        {"hidden", "(###)", "(1__)", MASK_HIDDEN_PLACEHOLDER, wxString("(1") + wxUniChar(0xA0) + wxUniChar(0xA0) + ")"},
        {"behind the mask", "(##)", "(__)__", '*', "(**)__"},
        {"no mask", "", "a_b", '*', "a_b"},
    };
    for (const PlaceholderCase& c : cases)
    {
        EXPECT_EQ(ShowPlaceholders(c.mask, c.text, c.placeholder), c.shown) << c.name;
        EXPECT_EQ(ReadPlaceholders(c.mask, c.shown, c.placeholder), c.text) << c.name;
    }
}

TEST(Placeholder, ShowsAPieceOfTextWhereItStands)
{
    // «_B_» written at position 5 of «####-######»: both "_" stand on slots.
    EXPECT_EQ(ShowPlaceholders("####-######", "_B_", '*', 5), "*B*");
    // At position 3 the second character stands on the literal "-".
    EXPECT_EQ(ShowPlaceholders("####-######", "___", '*', 3), "*_*");
    EXPECT_EQ(ShowPlaceholders("##", "___", '*', 1), "*__"); // past the mask's end nothing is a slot
}

// A decimal field's point shown as the locale writes it: on the mask's point
// and on a slot (where a typed point stands), never on another literal.
TEST(Placeholder, ShowsTheLocalesPointAndReadsItBack)
{
    struct PointCase
    {
        const char* name;
        wxString mask;
        wxString text;
        wxUniChar placeholder;
        wxString shown;
    };
    const wxString amount = wxString::FromUTF8("######.##€");
    const PointCase cases[] = {
        {"the mask's point", amount, wxString::FromUTF8("____12.50€"), '_', wxString::FromUTF8("____12,50€")},
        {"a point typed into a slot", amount, wxString::FromUTF8("12.5__.__€"), '*',
         wxString::FromUTF8("12,5**,**€")},
        {"a comma literal stays", "#,###.##", "1,234.50", '_', "1,234,50"},
    };
    for (const PointCase& c : cases)
    {
        EXPECT_EQ(ShowPlaceholders(c.mask, c.text, c.placeholder, 0, ','), c.shown) << c.name;
        EXPECT_EQ(ReadPlaceholders(c.mask, c.shown, c.placeholder, ','), c.text) << c.name;
    }
}

} // namespace
