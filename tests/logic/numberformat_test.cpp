// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Number text read and written the same way whatever the process's locale.
#include "maskctrl/maskformat.h"
#include "maskctrl/numberformat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

using namespace maskctrl;

namespace
{

TEST(ReadNumber, FollowsStrtodAndReadsNothingAsZero)
{
    EXPECT_EQ(ReadNumber("12abc"), 12);
    EXPECT_EQ(ReadNumber("  -7.5"), -7.5);
    EXPECT_EQ(ReadNumber("1e3"), 1000);
    EXPECT_EQ(ReadNumber(""), 0);
    EXPECT_EQ(ReadNumber("abc"), 0);
    EXPECT_EQ(ReadNumber("1,5"), 1); // "," is never a decimal point
    EXPECT_EQ(ReadNumber("1e400"), 0); // out of range reads as no number
    EXPECT_EQ(ReadNumber("nan"), 0);
    EXPECT_EQ(ReadNumber("-infinity"), 0);
    EXPECT_FALSE(std::signbit(ReadNumber("-1e-400"))); // an underflow is no «-0»
}

struct FiniteCase
{
    const char* text;
    bool read;
    double number;
};

TEST(ReadFiniteNumber, TellsAFiniteNumberFromNone)
{
    const FiniteCase cases[] = {
        {"12abc", true, 12},
        {" 42", true, 42},
        {"-3.25", true, -3.25},
        {"1e-400", true, 0},
        {"", false, 0},
        {"abc", false, 0},
        {"-", false, 0},
        {"nan", false, 0},
        {"inf", false, 0},
        {"-infinity", false, 0},
        {"1e999", false, 0},
    };
    for (const FiniteCase& c : cases)
    {
        double number = -99;
        EXPECT_EQ(ReadFiniteNumber(c.text, &number), c.read) << c.text;
        if (c.read)
        {
            EXPECT_EQ(number, c.number) << c.text;
        }
    }
}

struct FixedCase
{
    double value;
    int decimals;
    bool sign;
    bool point;
    int width;
    const char* expected;
};

wxString Formatted(const FixedCase& c)
{
    FixedFormat format;
    format.decimals = c.decimals;
    format.alwaysSign = c.sign;
    format.alwaysPoint = c.point;
    format.width = c.width;
    return FormatFixed(c.value, format);
}

// Each row is what printf gives in the C locale for the same format.
TEST(FormatFixed, MatchesPrintfInTheCLocale)
{
    const FixedCase cases[] = {
        {0, 2, false, true, 0, "0.00"},              // %#.2f
        {12.5, 2, false, true, 0, "12.50"},
        {-7.5, 2, false, true, 0, "-7.50"},
        {12.5, 2, true, true, 0, "+12.50"},          // %+#.2f
        {0, 2, true, true, 0, "+0.00"},
        {12, 0, false, true, 0, "12."},              // %#.0f
        {12, 0, false, false, 0, "12"},              // %.0f
        {2.675, 2, false, true, 0, "2.67"},          // the binary value rounds down
        {0.125, 2, false, true, 0, "0.12"},          // ties go to even, as in glibc
        {0, 2, false, false, 5, " 0.00"},            // %5.2f
        {1234.5, 2, false, false, 5, "1234.50"},     // longer results are not cut
        {1e20, 2, false, true, 0, "100000000000000000000.00"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(Formatted(c), c.expected) << c.value;
}

// printf would write «inf» or «nan»; a number field shows no letters.
TEST(FormatFixed, WritesNonFiniteValuesAsZero)
{
    const FixedCase cases[] = {
        {std::numeric_limits<double>::infinity(), 2, true, true, 0, "+0.00"},
        {-std::numeric_limits<double>::infinity(), 2, false, false, 5, " 0.00"},
        {std::numeric_limits<double>::quiet_NaN(), 0, false, true, 0, "0."},
        {-std::numeric_limits<double>::quiet_NaN(), 0, false, false, 0, "0"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(Formatted(c), c.expected) << c.value;
}

TEST(FormatFixed, PrintsTheLargestDoubleWithManyDecimals)
{
    FixedFormat format;
    format.decimals = 1000;
    const wxString text = FormatFixed(std::numeric_limits<double>::max(), format);
    EXPECT_EQ(text.length(), 309u + 1 + 1000);
    EXPECT_TRUE(text.StartsWith("17976931348623157"));
}

// The embedding program may install a locale whose decimal point is ",".
class UnderGermanLocale : public ::testing::Test
{
protected:
    void SetUp() override
    {
#ifdef __WINDOWS__
        const char* const german = "German_Germany.1252"; // the C runtime's name for it
#else
        const char* const german = "de_DE.UTF-8"; // from the build's LOCPATH
#endif
        ASSERT_NE(std::setlocale(LC_ALL, german), nullptr) << german;
        ASSERT_EQ(wxString::Format("%.2f", 1.5), "1,50"); // the locale is really in force
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(UnderGermanLocale, NumbersKeepThePoint)
{
    EXPECT_EQ(ReadNumber("12.5"), 12.5);
    FixedFormat format;
    format.width = 5;
    EXPECT_EQ(FormatFixed(1.5, format), " 1.50");
    EXPECT_EQ(FormatNumber(4, wxString::FromUTF8("######.##€"), "12.5"), "12.50");
    EXPECT_EQ(RenderValue(5, "#####.##", "-3.25").display, "-___3.25");
}

} // namespace
