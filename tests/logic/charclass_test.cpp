// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// The character classes of the kinds and the acceptance rule.
#include "maskctrl/charclass.h"

#include <wx/log.h>
#include <wx/regex.h>

#include <gtest/gtest.h>

using namespace maskctrl;

namespace
{

// Checks which characters each mask kind accepts: against a table written by hand, against the
// regular expression of each kind, and by sweeps over the codes above 127. The order of this array
// is the column order of that table. Kinds 0 to 6 have a class and an expression. The other three
// have no expression, yet they differ: 99 accepts every character in the table, while 7 and -1
// accept none.
const int KINDS[] = {0, 1, 2, 3, 4, 5, 6, 99, 7, -1};

// The flags are read by position, so each string needs exactly as many characters as KINDS has
// entries.
struct ClassRow
{
    const char* name;
    wxUniChar ch;
    const char* accepted; // one flag per entry of KINDS
};

TEST(AcceptsChar, FollowsTheClassTableOfEveryKind)
{
    //                         kinds: 0123456 99 7 -1
    const ClassRow rows[] = {
        {"upper letter", 'A',        "1100000100"},
        {"lower letter", 'z',        "1100000100"},
        {"digit", '5',               "1011111100"},
        {"space", ' ',               "1100001100"},
        {"tab", '\t',                "1100001100"},
        {"line feed", '\n',          "1100001100"},
        {"vertical tab", '\v',       "1100001100"},
        {"form feed", '\f',          "1100001100"},
        {"carriage return", '\r',    "1100001100"},
        {"point", '.',               "1100110100"},
        {"minus", '-',               "1101010100"},
        {"plus", '+',                "1101010100"},
        {"comma", ',',               "0000000100"},
        {"placeholder", '_',         "0000000100"},
        {"e acute", wxUniChar(233),  "0000000100"},
        {"no-break space", wxUniChar(0xA0), "0000000100"},
        {"em space", wxUniChar(0x2003), "0000000100"},
        {"euro", wxUniChar(0x20AC),  "0000000100"},
        {"NUL", wxUniChar(0),        "0000000100"},
        {"control 1", wxUniChar(1),  "0000000100"},
        {"control 8", wxUniChar(8),  "0000000100"},
        {"control 14", wxUniChar(14), "0000000100"},
        {"control 31", wxUniChar(31), "0000000100"},
        {"delete", wxUniChar(127),   "0000000100"},
        {"lone surrogate", wxUniChar(0xD800), "0000000100"},
        {"beyond Unicode", wxUniChar(0x110000), "0000000100"},
    };
    // Read a row by column: the point has "1100110100", so kinds 0, 1, 4, 5 and 99 take it, and
    // the rest refuse it.
    for (const ClassRow& row : rows)
        for (size_t k = 0; k < std::size(KINDS); ++k)
            EXPECT_EQ(AcceptsChar(KINDS[k], row.ch), row.accepted[k] == '1')
                << row.name << " under kind " << KINDS[k];
}

// The classes answer from tables: each must say of every ASCII character what
// its expression says, and of every character above 127 that it is outside.
TEST(CharClass, EveryTableHoldsWhatItsExpressionAccepts)
{
    // The position in this array is the kind number. One index picks the function, the expression
    // and the argument of AcceptsChar, so a changed order would compare unrelated classes.
    bool (*const classes[])(wxUniChar) = {IsAlphanumericChar, IsAlphabeticChar, IsDigitChar,
                                          IsSignedIntegerChar, IsDecimalChar,
                                          IsSignedDecimalChar, IsDigitOrSpaceChar};
    for (int kind = 0; kind < 7; ++kind)
    {
        ASSERT_NE(ClassExpression(kind), nullptr) << "kind " << kind;
        const wxRegEx regex(ClassExpression(kind), wxRE_EXTENDED);
        ASSERT_TRUE(regex.IsValid()) << ClassExpression(kind);
        int accepted = 0;
        for (wxUint32 code = 0; code < 128; ++code)
        {
            const wxString subject(wxUniChar(code), 1);
            // The length is passed along so that code 0 is matched as a character and not taken
            // for the end of the text.
            const bool matches = regex.Matches(subject.wx_str(), 0, subject.length());
            accepted += matches;
            EXPECT_EQ(classes[kind](wxUniChar(code)), matches) << "kind " << kind << ", code " << code;
            EXPECT_EQ(AcceptsChar(kind, wxUniChar(code)), matches) << "kind " << kind << ", code " << code;
        }
        // Guards against an empty agreement, where the table and the expression both accept
        // nothing.
        EXPECT_GT(accepted, 0) << "kind " << kind;
        // Goes one past the last Unicode code point. Only a hit is reported, which spares an
        // assertion for each of more than a million codes.
        for (wxUint32 code = 128; code <= 0x110000; ++code)
            if (classes[kind](wxUniChar(code)))
                ADD_FAILURE() << "kind " << kind << " holds U+" << std::hex << code;
    }
    for (const int other : {7, 99, -1})
        EXPECT_EQ(ClassExpression(other), nullptr) << "kind " << other;
}

// Counts the messages the toolkit would show the user.
class LogCounter : public wxLog
{
public:
    int m_errors = 0;

protected:
    // Smaller levels are more severe, so this counts warnings and errors but not plain messages.
    // The base class is not called, so nothing is shown.
    void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Warning)
            ++m_errors;
    }
};

TEST(CharClass, NoCharacterMakesTheToolkitReportAnError)
{
    LogCounter counter;
    wxLog* previous = wxLog::SetActiveTarget(&counter);
    // These are edge values: NUL, delete, both ends of the surrogate range, a noncharacter, the
    // last code point and the one after it.
    for (const unsigned code : {0u, 0x7Fu, 0xD800u, 0xDBFFu, 0xDFFFu, 0xFFFEu, 0x10FFFFu, 0x110000u})
        for (int kind = 0; kind < 7; ++kind)
            AcceptsChar(kind, wxUniChar(code));
    // The counter lives on the stack, so the former target must be back before the function
    // returns.
    wxLog::SetActiveTarget(previous);
    EXPECT_EQ(counter.m_errors, 0);
}

// Asks AcceptsChar itself, where the longer sweep above asks the class functions directly.
TEST(CharClass, NoCharacterAbove127BelongsToAnyClass)
{
    for (unsigned code = 128; code < 0x3000; ++code)
        for (int kind = 0; kind < 7; ++kind)
            ASSERT_FALSE(AcceptsChar(kind, wxUniChar(code))) << "kind " << kind << " code " << code;
}

} // namespace
