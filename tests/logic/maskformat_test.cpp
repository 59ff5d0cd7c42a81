// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Rendering a raw value into a mask, reading it back, and number normalisation.
#include "maskctrl/maskformat.h"
#include "maskctrl/maskkind.h"
#include "maskctrl/numberformat.h"

#include "../support/testtext.h"

#include <gtest/gtest.h>

#include <vector>

using namespace maskctrl;

namespace
{

struct FormatCase
{
    int kind;
    wxString mask;
    wxString text;
    wxString expected;
};

TEST(FormatNumber, NormalisesDecimalKindsToTheMasksDecimals)
{
    const FormatCase cases[] = {
        {4, AMOUNT_MASK, "", "0.00"},
        {4, AMOUNT_MASK, "12.5", "12.50"},
        {4, AMOUNT_MASK, " 3.14159", "3.14"},
        {4, AMOUNT_MASK, "12abc", "12.00"},
        {4, AMOUNT_MASK, "1e3", "1000.00"},
        {4, AMOUNT_MASK, "-7.5", "-7.50"},
        {4, AMOUNT_MASK, "abc", "0.00"},
        {5, "#####.##", "12.5", "+12.50"},
        {5, "#####.##", "", "+0.00"},
        {5, "#####.##", "-3", "-3.00"},
        {4, "####.", "12", "12."},
        {4, "", "7", "7."},
        {5, "", "", "+0."},
        {4, "##.##.##", "123.456", "123.46"}, // the last "." decides: 2 decimals
        {2, "#####", "00042", "00042"},
        {3, "#####", "00042", "00042"},
        {1, ALPHA_MASK, "12.5", "12.5"},
        {99, "", "12.5", "12.5"},
        {-1, "", "x", "x"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatNumber(c.kind, c.mask, c.text), c.expected)
            << "kind " << c.kind << " mask «" << c.mask << "» text «" << c.text << "»";
}

// A plain decimal is written from its own digits, without reading it as a
// double: every text of up to five characters of signs, digits and points,
// and long ones at the edge of what a double holds, come out as the double does.
TEST(FormatNumber, WritesPlainDecimalsAsTheirDoubleIsWritten)
{
    const wxString alphabet = "-+.0159";
    std::vector<wxString> texts{"", "123456789012345", "1234567890123.45", "12345678901234.5",
                                "9999999999999.99", "0.000000000000001", "00000000000000000000000001.5",
                                "-0", "+0.0", "0.", ".5", "-.05"};
    std::vector<wxString> shorter{""};
    for (int length = 1; length <= 5; ++length)
    {
        std::vector<wxString> longer;
        for (const wxString& head : shorter)
            for (const wxUniChar ch : alphabet)
                longer.push_back(head + ch);
        texts.insert(texts.end(), longer.begin(), longer.end());
        shorter = longer;
    }
    struct Field
    {
        int kind;
        wxString mask;
    };
    const Field fields[] = {{4, AMOUNT_MASK}, {5, "#####.##"}, {4, "####."}, {4, "#####"}, {4, "##.###"}, {5, ""},
                            {4, "##############.##"}};
    for (const Field& field : fields)
    {
        FixedFormat format;
        const wxString mask = field.mask;
        const size_t point = mask.rfind('.');
        format.decimals = point == wxString::npos ? 0 : static_cast<int>(mask.Mid(point).Freq('#'));
        format.alwaysSign = field.kind == 5;
        format.alwaysPoint = mask.empty() || point != wxString::npos;
        for (const wxString& text : texts)
            EXPECT_EQ(FormatNumber(field.kind, mask, text), FormatFixed(ReadNumber(text), format))
                << "mask «" << mask << "» text «" << text << "»";
    }
}

// Past the 15 digits a double holds, the digits handed over are kept: the
// double of «99999999999999.99» is written «99999999999999.98».
TEST(FormatNumber, KeepsTheDigitsOfANumberLongerThanADoubleHolds)
{
    struct Case
    {
        int kind;
        wxString mask;
        wxString text;
        wxString written;
    };
    const Case cases[] = {
        {4, "##############.##", "99999999999999.99", "99999999999999.99"},
        {4, "##############.##", "99999999999999.9", "99999999999999.90"},
        {5, "##################", "-123456789012345678", "-123456789012345678"},
        {4, "##############.##", "00012345678901234567.8", "12345678901234567.80"},
        {4, "#########################.##", "1234567890123456789012345.5", "1234567890123456789012345.50"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.kind, c.mask, c.text), c.written) << c.text;
    EXPECT_EQ(FormatFixed(ReadNumber("99999999999999.99"), FixedFormat()), "99999999999999.98");
    const Rendering rendering = RenderValue(4, "##############.##", "99999999999999.99");
    EXPECT_EQ(rendering.display, "99999999999999.99");
    EXPECT_TRUE(ShowsWholeValue(4, "##############.##", rendering));
}

TEST(FormatNumber, ShowsAWholeNumberWhenADecimalMaskHasNoPoint)
{
    EXPECT_EQ(FormatNumber(4, "#####", "12.7"), "13");
    EXPECT_EQ(FormatNumber(5, "#####", "12"), "+12");
    EXPECT_EQ(RenderValue(4, "#####", "12").display, "___12");
    EXPECT_EQ(ExtractRawValue(4, "#####", "___12"), "12");
}

TEST(CountDecimals, CountsSlotsAfterTheLastPointOnly)
{
    EXPECT_EQ(CountDecimals(AMOUNT_MASK), 2);
    EXPECT_EQ(CountDecimals("##.##.##"), 2);
    EXPECT_EQ(CountDecimals("####."), 0);
    EXPECT_EQ(CountDecimals("#####"), 0);
    EXPECT_EQ(CountDecimals(""), 0);
}

struct RenderCase
{
    int kind;
    wxString mask;
    wxString value;
    wxString display;
    wxString stored;
};

// Shows the value and stores it as the case says.
void ExpectRendered(const RenderCase& c)
{
    const Rendering rendering = RenderValue(c.kind, c.mask, c.value);
    EXPECT_EQ(rendering.display, c.display) << "kind " << c.kind << " mask «" << c.mask << "» value «" << c.value << "»";
    EXPECT_EQ(rendering.value, c.stored) << "kind " << c.kind << " value «" << c.value << "»";
}

// As ExpectRendered, and re-rendering what the field reads back from that
// display changes nothing.
void ExpectRenderedAndStable(const RenderCase& c)
{
    ExpectRendered(c);
    const wxString display = RenderValue(c.kind, c.mask, c.value).display;
    const wxString raw = ExtractRawValue(c.kind, c.mask, display);
    EXPECT_EQ(RenderValue(c.kind, c.mask, raw).display, display) << "kind " << c.kind << " value «" << c.value << "»";
}

TEST(RenderValue, LaysTheValueIntoTheMaskByKind)
{
    const RenderCase cases[] = {
        {1, ALPHA_MASK, "", "____-______", ""},
        {1, ALPHA_MASK, "ABCD", "ABCD-______", "ABCD"},
        {1, ALPHA_MASK, "ABCDEFGHIJKLM", "ABCD-EFGHIJ", "ABCDEFGHIJKLM"},
        {1, ALPHA_MASK, "A_C", "A_C_-______", "A_C"},
        {6, DIGIT_MASK, "     20091234567", U8("(   .  )2009/12/34--567€"), "     20091234567"},
        {0, "#.#", "ab", "a.b", "ab"}, // a left fill keeps "." as a literal
        {99, "", U8("€Farovelund"), U8("€Farovelund"), U8("€Farovelund")},
        {99, "(##)", "xy", "(__)xy", "xy"},
        {7, "(##)", "xy", "(__)xy", "xy"},
        {-1, "##", "", "__", ""},
        {4, AMOUNT_MASK, "", U8("_____0.00€"), "0.00"},
        {4, AMOUNT_MASK, "12.5", U8("____12.50€"), "12.50"},
        {4, AMOUNT_MASK, " 0.00", U8("_____0.00€"), "0.00"},
        {4, AMOUNT_MASK, "-7.5", U8("-____7.50€"), "-7.50"},
        {4, AMOUNT_MASK, "abc", U8("_____0.00€"), "0.00"},
        {5, "#####.##", "-12.5", "-__12.50", "-12.50"},
        {5, "#####.##", "12.5", "+__12.50", "+12.50"},
        {5, "#####.##", "", "+___0.00", "+0.00"},
        {5, "(#####.##)", "-3", "-____3.00)", "-3.00"},
        {2, "#####", "42", "___42", "42"},
        {2, "#####", "", "_____", ""},
        {2, "###-##", "1234", "_12-34", "1234"},
        {3, "#####", "-42", "-__42", "-42"},
        {4, "####.", "12", "__12.", "12."},
        {4, "##.##.##", "123.45", "__123.45", "123.45"},
        {4, "", "", "0.", "0."},
        {0, "", "free", "free", "free"},
    };
    for (const RenderCase& c : cases)
        ExpectRendered(c);
}

// A right-filled value longer than its slots keeps its last characters; a "-"
// left over still takes position 0; the whole value stays in the stored value.
TEST(RenderValue, RightFillOverflowStaysInsideTheMask)
{
    const RenderCase cases[] = {
        {4, AMOUNT_MASK, "1234567.5", U8("234567.50€"), "1234567.50"},
        {5, "#####.##", "12345.67", "12345.67", "+12345.67"},   // "+" finds no slot
        {5, "#####.##", "-12345.67", "-2345.67", "-12345.67"},  // "-" still shows
        {2, "##", "12345", "45", "12345"},
        {3, "(##)", "-123", "-23)", "-123"},
        {4, "#", "1", "1", "1"},                                  // no point: whole number
        // The digits kept are shown as the field reads them: no leading zeros.
        {4, AMOUNT_MASK, "1000000.5", U8("_____0.50€"), "1000000.50"},
        {2, "##.##", "12345", "23.45", "12345"},                  // "." is a literal here
    };
    for (const RenderCase& c : cases)
    {
        ExpectRendered(c);
        EXPECT_EQ(RenderValue(c.kind, c.mask, c.value).display.length(), c.mask.length()) << "value «" << c.value << "»";
    }
}

// A sign inside the value shows at position 0 as if it stood first, which is
// how the field reads back: re-rendering changes nothing more.
TEST(RenderValue, SignsCountFromTheValuesStart)
{
    const RenderCase cases[] = {
        {3, "#####", "4-2", "-__42", "4-2"},
        {2, "###-##", "12-3", "-_1-23", "12-3"},
        {3, "###", "1-2", "-12", "1-2"},
    };
    for (const RenderCase& c : cases)
        ExpectRenderedAndStable(c);
}

// Digits and signs stand as they are; anything else is read as a number and
// laid whole, or not at all.
TEST(RenderValue, IntegerKindsLayDigitsAsTheyStandAndOtherValuesAsAWholeNumber)
{
    const RenderCase cases[] = {
        {2, "#####", "007", "__007", "007"},
        {3, "#####", "+42", "+__42", "+42"},
        {2, "#####", "12.7", "___13", "13"},
        {2, "#####", "2.5", "____2", "2"},       // ties to even, as "%.0f"
        {2, "#####", "1e-400", "____0", "0"},
        {2, "#####", "12abc", "___12", "12"},
        {2, "#####", " 42", "___42", "42"},
        {3, "#####", "-3.2", "-___3", "-3"},
        {3, "#####", "-0.2", "____0", "0"},      // no "-0"
        {2, "#####", "abc", "_____", ""},
        {2, "#####", "_", "_____", ""},
        {3, "(###)", "-12.5e1", "-125)", "-125"}, // the sign still takes position 0
        {2, "##", "1e5x", "00", "100000"},        // too long: the last digits
        {2, "#.#", "1.5", "_.2", "2"},            // "." is no point in an integer value
        {2, "", "12.7", "13", "13"},
    };
    for (const RenderCase& c : cases)
        ExpectRenderedAndStable(c);
}

// What strtod reads as «nan» or infinity is no number: zero for the decimal
// kinds, the bare mask for the integer kinds; never letters.
TEST(RenderValue, NonFiniteValuesShowAsNoNumber)
{
    const RenderCase cases[] = {
        {4, AMOUNT_MASK, "nan", U8("_____0.00€"), "0.00"},
        {4, AMOUNT_MASK, "inf", U8("_____0.00€"), "0.00"},
        {4, AMOUNT_MASK, "1e999", U8("_____0.00€"), "0.00"},
        {5, "#####.##", "-infinity", "+___0.00", "+0.00"},
        {5, "#####.##", "-1e999", "+___0.00", "+0.00"},
        {4, "#####", "nan(1)", "____0", "0"},
        {2, "#####", "nan", "_____", ""},
        {2, "#####", "inf", "_____", ""},
        {3, "#####", "-infinity", "_____", ""},
        {3, "#####", "1e999", "_____", ""},
    };
    for (const RenderCase& c : cases)
        ExpectRenderedAndStable(c);
}

// Typing drops NUL and lone surrogates; a rendered value loses them the same way.
TEST(RenderValue, DropsCharactersANativeFieldCannotHold)
{
    const wxString nul(wxUniChar(0), 1);
    const wxString surrogate(wxUniChar(0xD800), 1);
    const RenderCase cases[] = {
        {1, ALPHA_MASK, "AB" + nul + "CD", "ABCD-______", "ABCD"},
        {99, "(##)", "x" + surrogate + "y", "(__)xy", "xy"},
        {2, "#####", "4" + nul + "2", "___42", "42"},
        {3, "#####", "-" + surrogate + "7", "-___7", "-7"},
        {4, AMOUNT_MASK, "1" + surrogate + "2.5", U8("____12.50€"), "12.50"},
        {6, "##", nul + surrogate, "__", ""},
    };
    for (const RenderCase& c : cases)
        ExpectRenderedAndStable(c);
}

TEST(RenderValue, MasksWithoutSlotsOrWithOnlySlotsKeepTheirLength)
{
    for (int kind : {0, 1, 2, 3, 4, 5, 6})
    {
        EXPECT_EQ(RenderValue(kind, "()-/", "123").display, "()-/") << kind;
        EXPECT_EQ(RenderValue(kind, "######", "12345678").display.length(), 6u) << kind;
    }
}

struct ExtractCase
{
    int kind;
    wxString mask;
    wxString display;
    wxString raw;
    wxString rerendered;
};

// Reads the raw value back as the case says, and renders it tidily again.
void ExpectReadBack(const ExtractCase& c)
{
    const wxString raw = ExtractRawValue(c.kind, c.mask, c.display);
    EXPECT_EQ(raw, c.raw) << "kind " << c.kind << " mask «" << c.mask << "» display «" << c.display << "»";
    EXPECT_EQ(RenderValue(c.kind, c.mask, raw).display, c.rerendered)
        << "kind " << c.kind << " mask «" << c.mask << "» display «" << c.display << "»";
}

TEST(ExtractRawValue, ReadsTheSlotsBackAndReRendersTidily)
{
    const ExtractCase cases[] = {
        {1, ALPHA_MASK, "____-______", "", "____-______"},
        {1, ALPHA_MASK, "AB_D-E_____", "ABDE", "ABDE-______"},
        {1, ALPHA_MASK, "ABCD-EFGHIJ", "ABCDEFGHIJ", "ABCD-EFGHIJ"},
        {1, ALPHA_MASK, "AB", "AB", "AB__-______"},
        {1, ALPHA_MASK, "AB-EFGHIJ", "AB-EGHIJ", "AB-E-GHIJ__"},
        {1, ALPHA_MASK, "A B_-_____", "A B", "A B_-______"}, // typed blanks are kept
        {6, DIGIT_MASK, U8("(   .  )2009/12/34--567€"), "     20091234567", U8("(   .  )2009/12/34--567€")},
        {99, "", U8("€Farovelund"), U8("€Farovelund"), U8("€Farovelund")},
        {99, "", "a_b", "a_b", "a_b"},
        {4, AMOUNT_MASK, U8("_____0.00€"), "0.00", U8("_____0.00€")},
        {4, AMOUNT_MASK, U8("12____.5_€"), "12.50", U8("____12.50€")},
        {4, AMOUNT_MASK, "12", "12.00", U8("____12.00€")},
        {4, AMOUNT_MASK, "", "0.00", U8("_____0.00€")},
        {5, "#####.##", "-__12.50", "-12.50", "-__12.50"},
        {5, "#####.##", "__1_2.5_", "+12.50", "+__12.50"},
        // A sign over the literal at position 0 is read back: the number keeps it.
        {5, "(#####.##)", "-____3.00)", "-3.00", "-____3.00)"},
        {5, "(#####.##)", "(____3.00)", "+3.00", "+____3.00)"},
        {3, "(###)", "-_42)", "-42", "-_42)"},
        {3, "-###", "-_42", "42", "-_42"},    // a literal "-" is no sign
        // ...except in the signed decimal kind, whose every value shows its sign at 0.
        {5, "-##.#", "-_3.0", "-3.0", "-_3.0"},
        {5, "-##.#", "-__._", "+0.0", "+_0.0"}, // a lone sign is no number
        {5, "+##.#", "+_3.0", "+3.0", "+_3.0"},
        // Only the last "." holds the number's point; an earlier one a digit, if any.
        {4, "##.##.##", "__.14.00", "14.00", "__.14.00"},
        // For the integer kinds a "." is a literal, in the display as in the raw value.
        {2, "#.#", "1.3", "13", "1.3"},
        {2, "#.#", "_.3", "3", "_.3"},
        {2, "#####", "4_2__", "42", "___42"},
        {4, "", "12.345", "12.", "12."},
        // Past the mask's end kinds 0 to 6 take nothing; other kinds show their value there.
        {1, "##", "ABCD", "AB", "AB"},
        {2, "##", "1234", "12", "12"},
        {99, "(##)", "(__)xy", "xy", "(__)xy"},
        {99, "(##)", "(ab)xy", "abxy", "(__)abxy"},
        {7, "(##)", "(a", "a", "(__)a"},
    };
    for (const ExtractCase& c : cases)
        ExpectReadBack(c);
}

// What ClearValue shows: the bare mask, or zero for the decimal kinds.
TEST(ExtractRawValue, AnEmptyDisplayClearsToTheBareMaskOrZero)
{
    const ExtractCase cases[] = {
        {1, ALPHA_MASK, "", "", "____-______"},
        {6, DIGIT_MASK, "", "", U8("(___.__)____/__/__--___€")},
        {4, AMOUNT_MASK, "", "0.00", U8("_____0.00€")},
        {5, "#####.##", "", "+0.00", "+___0.00"},
        {99, "", "", "", ""},
        {4, "", "", "0.", "0."},
        {5, "", "", "+0.", "+0."},
    };
    for (const ExtractCase& c : cases)
        ExpectReadBack(c);
}

TEST(BlankPlaceholders, BlanksEveryPlaceholderAndKeepsTheLength)
{
    EXPECT_EQ(BlankPlaceholders("____-______"), "    -      ");
    EXPECT_EQ(BlankPlaceholders(U8("_____0.00€")), U8("     0.00€"));
    EXPECT_EQ(BlankPlaceholders("AB_D-E_____"), "AB D-E     ");
    EXPECT_EQ(BlankPlaceholders("a_b"), "a b");
    EXPECT_EQ(BlankPlaceholders(""), "");
}

} // namespace
