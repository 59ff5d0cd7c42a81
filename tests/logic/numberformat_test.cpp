// Number text read and written the same way whatever the process's locale.
#include "maskctrl/maskformat.h"
#include "maskctrl/numberformat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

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
        {std::numeric_limits<double>::infinity(), 2, true, true, 0, "+inf"},
    };
    for (const FixedCase& c : cases)
    {
        FixedFormat format;
        format.decimals = c.decimals;
        format.alwaysSign = c.sign;
        format.alwaysPoint = c.point;
        format.width = c.width;
        EXPECT_EQ(FormatFixed(c.value, format), c.expected) << c.value;
    }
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
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "LOCPATH must hold de_DE.UTF-8";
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
