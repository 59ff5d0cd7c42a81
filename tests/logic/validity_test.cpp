// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Whether a field is filled in, without a window.
#include "maskctrl/maskvalidity.h"

#include "maskctrl/maskkind.h"

#include "../support/testtext.h"

#include <gtest/gtest.h>

using namespace maskctrl;

namespace
{

// Each case gives a kind, a mask and a text, and the loop puts them to three functions that must
// agree: the first empty slot, whether the mask is complete and whether it is empty. Completeness
// has no column of its own, since it follows from there being no first empty slot.
const wxString DATE = "##/##/####";

struct ValidityCase
{
    const char* name;
    int kind;
    wxString mask;
    wxString text;
    // A position in the text counting literals, or wxNOT_FOUND when nothing is missing. For a text
    // cut short it is the text's length, as 7 for "ABCD-EF".
    long firstEmpty;
    // Not the opposite of complete: an emptied decimal is both, and a field with only its last
    // slot filled is neither.
    bool empty;
};

TEST(Validity, CompleteWhenNoSlotIsEmptyAndEmptyWhenNoneIsFilled)
{
    // Text behind the mask counts as content but fills no slot: "(__)xy" is not empty, yet its
    // first empty slot is still 1.
    const ValidityCase cases[] = {
        {"bare mask", MASK_ALPHABETIC, ALPHA_MASK, "____-______", 0, true},
        {"one letter", MASK_ALPHABETIC, ALPHA_MASK, "A___-______", 1, false},
        {"a gap", MASK_ALPHABETIC, ALPHA_MASK, "ABCD-EF_HIJ", 7, false},
        {"only the last slot", MASK_ALPHABETIC, ALPHA_MASK, "____-_____J", 0, false},
        {"full", MASK_ALPHABETIC, ALPHA_MASK, "ABCD-EFGHIJ", wxNOT_FOUND, false},
        {"shorter than the mask", MASK_ALPHABETIC, ALPHA_MASK, "ABCD-EF", 7, false},
        {"date", MASK_DIGIT_TEXT, DATE, "12/03/2009", wxNOT_FOUND, false},
        // Right-aligned kinds are whole once they hold a number, as a decimal always does.
        {"right-aligned integer", MASK_INTEGER, "#####", "___42", wxNOT_FOUND, false},
        {"empty integer", MASK_INTEGER, "#####", "_____", 0, true},
        {"full integer", MASK_SIGNED_INTEGER, "#####", "-1234", wxNOT_FOUND, false},
        {"decimal with gaps", MASK_DECIMAL, AMOUNT_MASK, wxString::FromUTF8("5____0.00€"), wxNOT_FOUND, false},
        {"decimal emptied", MASK_DECIMAL, AMOUNT_MASK, wxString::FromUTF8("______.__€"), wxNOT_FOUND, true},
        {"no mask, text", MASK_NONE, "", "abc", wxNOT_FOUND, false},
        {"no mask, nothing", MASK_NONE, "", "", wxNOT_FOUND, true},
        {"value behind the mask", MASK_NONE, "(##)", "(__)xy", 1, false},
        {"nothing behind the mask", MASK_NONE, "(##)", "(__)", 1, true},
    };
    for (const ValidityCase& c : cases)
    {
        EXPECT_EQ(FirstEmptySlot(c.kind, c.mask, c.text), c.firstEmpty) << c.name;
        EXPECT_EQ(IsMaskComplete(c.kind, c.mask, c.text), c.firstEmpty == wxNOT_FOUND) << c.name;
        EXPECT_EQ(IsMaskEmpty(c.kind, c.mask, c.text), c.empty) << c.name;
    }
}

} // namespace
