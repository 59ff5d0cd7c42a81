// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// A masked field's format and value in words, for screen readers.
#include "maskctrl/maskformat.h"
#include "maskctrl/maskkind.h"
#include "maskctrl/maskspeech.h"

#include "../support/testtext.h"

#include <gtest/gtest.h>

using namespace maskctrl;

namespace
{

// One row of the DescribeMask tables. Rows are filled by position, so the order of the fields
// matters, and the phrase is compared whole: separators, word order and singular or plural all
// count.
struct SpeechCase
{
    int kind;
    wxString mask;
    wxString expected;
};

// A literal ends a run of slots, so "###,###" is spoken as two runs of 3 digits, and neighbouring
// literals are not merged: "--" gives "dash, dash".
TEST(DescribeMask, SpeaksSlotsInRunsAndLiteralsByName)
{
    const SpeechCase cases[] = {
        {MASK_ALPHABETIC, "####-######", "4 letters, dash, 6 letters"},
        {MASK_DIGIT_TEXT, U8("(###.##)####/##/##--###€"),
         "open parenthesis, 3 digits, point, 2 digits, close parenthesis, 4 digits, slash, "
         "2 digits, slash, 2 digits, dash, dash, 3 digits, euro"},
        {MASK_ALPHANUMERIC, "#", "1 letter or digit"},
        {MASK_ALPHANUMERIC, "## ##", "2 letters or digits, space, 2 letters or digits"},
        {MASK_ALPHABETIC, "#:#", "1 letter, colon, 1 letter"},
        {MASK_INTEGER, "###,###", "3 digits, comma, 3 digits"},
        {MASK_SIGNED_INTEGER, "####", "signed number, 4 digits"},
        {MASK_DIGIT_TEXT, "--", "dash, dash"},
        {MASK_DIGIT_TEXT, U8("#x#¤"), U8("1 digit, x, 1 digit, ¤")}, // no name: the character itself
    };
    for (const SpeechCase& c : cases)
        EXPECT_EQ(DescribeMask(c.kind, c.mask), c.expected) << "kind " << c.kind << " mask «" << c.mask << "»";
}

// Unlike the other kinds, literals between the slots do not split the number. In "(###,###.##)"
// the comma goes unsaid and 3 + 3 slots make 6 digits, while the parentheses outside are still
// spoken. A side with no slots is left out, and a mask with no slots at all, such as "%", has no
// amount.
TEST(DescribeMask, SpeaksTheNumberOfADecimalKindAsOneAmount)
{
    const SpeechCase cases[] = {
        {MASK_DECIMAL, U8("######.##€"), "amount, 6 digits and 2 decimals, euro"},
        {MASK_SIGNED_DECIMAL, "#####.##", "signed amount, 5 digits and 2 decimals"},
        {MASK_DECIMAL, "$#.#", "dollar, amount, 1 digit and 1 decimal"},
        {MASK_DECIMAL, "#####", "amount, 5 digits"},
        {MASK_DECIMAL, ".##", "amount, 2 decimals"},
        {MASK_DECIMAL, "##.##.##", "amount, 4 digits and 2 decimals"}, // the last "." decides
        {MASK_DECIMAL, "(###,###.##)", "open parenthesis, amount, 6 digits and 2 decimals, close parenthesis"},
        {MASK_DECIMAL, "%", "percent"},
    };
    for (const SpeechCase& c : cases)
        EXPECT_EQ(DescribeMask(c.kind, c.mask), c.expected) << "kind " << c.kind << " mask «" << c.mask << "»";
}

// Either an unspoken kind or an empty mask is enough for an empty result, which DescribeField in
// turn takes as a reason to say nothing.
TEST(DescribeMask, SaysNothingWithoutAMasksShape)
{
    EXPECT_EQ(DescribeMask(MASK_NONE, "##-##"), "");
    EXPECT_EQ(DescribeMask(-1, "##"), "");
    EXPECT_EQ(DescribeMask(7, "##"), "");
    EXPECT_EQ(DescribeMask(MASK_ALPHABETIC, ""), "");
    EXPECT_EQ(DescribeMask(MASK_DECIMAL, ""), "");
}

TEST(NameOfLiteral, NamesCommonSignsAndSpeaksOthersAsThemselves)
{
    const struct
    {
        // A wxUniChar, since the euro sign does not fit in a plain char; its code point also keeps
        // the row independent of the source encoding.
        wxUniChar ch;
        const char* name;
    } cases[] = {
        {'-', "dash"}, {'/', "slash"}, {'.', "point"}, {':', "colon"}, {' ', "space"},
        {'(', "open parenthesis"}, {')', "close parenthesis"}, {',', "comma"},
        {wxUniChar(0x20AC), "euro"}, {'x', "x"}, {'7', "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameOfLiteral(c.ch), c.name);
}

// The description holds the field's raw value as the field reads it back.
TEST(DescribeField, SpeaksTheRawValueOrEmptyBeforeTheFormat)
{
    const struct
    {
        int kind;
        wxString mask;
        wxString display;
        // Only the part before "; ", including the word "value"; the loop appends the format.
        wxString value;
    } cases[] = {
        {MASK_ALPHABETIC, "####-######", "____-______", "empty"},
        {MASK_ALPHABETIC, "####-######", "AB__-C_____", "value ABC"},
        {MASK_DIGIT_TEXT, U8("(###.##)####/##/##--###€"), U8("(   .  )2009/12/34--567€"),
         "value 20091234567"}, // blanks around the value go unsaid
        {MASK_DIGIT_TEXT, "###", "   ", "empty"},
        {MASK_DECIMAL, U8("######.##€"), U8("_____0.00€"), "value 0.00"},
        {MASK_DECIMAL, U8("######.##€"), U8("___12.50€"), "value 12.50"},
    };
    for (const auto& c : cases)
    {
        // For "AB__-C_____" the placeholders and the literal dash drop out, leaving "ABC". Typed
        // blanks stay in the raw value, so it is DescribeField that must trim them and call a
        // value of blanks alone "empty".
        const wxString raw = ExtractRawValue(c.kind, c.mask, c.display);
        const wxString format = DescribeMask(c.kind, c.mask);
        // The format stands on both sides, so a change in DescribeMask's wording does not fail
        // here, only in its own tests.
        EXPECT_EQ(DescribeField(format, raw), c.value + "; " + format)
            << "display «" << c.display << "»";
    }
    // Without a format even a filled value goes unsaid, and no stray "; " remains.
    EXPECT_EQ(DescribeField(DescribeMask(MASK_NONE, ""), "Farovelund"), "");
}

} // namespace
