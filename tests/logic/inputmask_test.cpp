// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Masks in Qt's input-mask syntax, without a window: how a mask is read, how
// a text is laid in, and what typing and pasting do per slot class. The
// results are those of Qt 5's QLineEdit, measured, but where a line says otherwise.
#include "core/keymap.h"
#include "core/masklayout.h"
#include "maskctrl/maskspeech.h"
#include "maskctrl/maskvalidity.h"

#include "../support/fieldfixture.h"
#include "../support/testtext.h"

#include <wx/defs.h>

#include <gtest/gtest.h>

#include <string>

using namespace maskctrl;

namespace
{

struct SyntaxCase
{
    const char* mask;
    const char* bare;     // displayText() of the empty field
    const char* text;     // given to setText
    const char* display;  // displayText() after it
    const char* raw;      // the slot characters without blanks
    bool complete;        // hasAcceptableInput()
};

TEST(InputMask, ReadsEveryMaskCharacterAndLaysTextInAsQtsSetText)
{
    const SyntaxCase cases[] = {
        {"AAaa", "    ", "ab1c", "abc ", "abc", true},
        {"NNnn", "    ", "a1_b", "a1b ", "a1b", true},
        {"XXxx", "    ", "a b ", "a  b", "ab", false},   // X takes no blank, x does
        {"9900", "    ", "1a2 3", "12 3", "123", true},
        {"DDdd", "    ", "01203", "123 ", "123", true},
        {"##", "  ", "+5", "+5", "+5", true},             // optional only: complete when empty
        {"HHhh", "    ", "fG0a", "f0a ", "f0a", true},
        {"BBbb", "    ", "1201", "101 ", "101", true},
        {"\\A\\9\\\\", "A9\\", "A9\\", "A9\\", "", true}, // escapes are literals
        {"AA;*", "**", "a", "a*", "a", false},             // the blank after ";"
        {"99;", "  ", "1", "1 ", "1", false},             // ";" without a blank: a space
        {"99;;", ";;", "1", "1;", "1", false},
        {">aa<AA!aa", "      ", "abCDeF", "ABcdeF", "ABcdeF", true}, // case changes mid-mask
        {"{9}[9]", "  ", "12", "12", "12", true},          // reserved characters dropped
        {"A9\\", "  ", "a1", "a1", "a1", true},            // a lone "\" at the end adds nothing
        {"\\", "", "x", "", "", true},                      // a mask of nothing: takes nothing
        {"\\;9", "", ";5", "", "", true},                   // the first ";" ends the mask, escaped too
        {"-/.", "-/.", "x", "-/.", "", true},               // only literals
        {"abc-", "  c-", "x", "x c-", "x", true},           // "a", "b" are classes, "c" a literal
        {"A-A", " - ", "-b", " -b", "b", false},            // a character goes past the literal it names
        {"99-99", "  -  ", "1-34", "1 -34", "134", false},
        {"AA-99", "  -  ", "ab12", "ab-12", "ab12", true},  // literals need not be given
        {"A9 9AA", "      ", "ab12cd", "a   bc", "abc", false}, // into the next slot that takes it
        {"HH:HH;_", "__:__", "1a:2B", "1a:2B", "1a2B", true},
        // Decided: the blank stays the blank under "<" (Qt lays «a» for it here, and in a "#" slot
        // shows that «a», which the slot refuses).
        {"<a#;A", "AA", "A", "AA", "", true},
    };
    for (const SyntaxCase& c : cases)
    {
        SCOPED_TRACE(c.mask);
        const MaskLayout layout = CompileInputMask(U8(c.mask));
        EXPECT_TRUE(layout.input);
        EXPECT_EQ(layout.bare, U8(c.bare));
        const wxString display = PasteIntoMask(layout, U8(c.text));
        EXPECT_EQ(display, U8(c.display));
        EXPECT_EQ(ExtractRawValue(layout, display), U8(c.raw));
        EXPECT_EQ(IsMaskComplete(layout, display), c.complete);
        EXPECT_EQ(RenderValue(layout, U8(c.raw)).value, U8(c.raw));
    }
}

TEST(InputMask, AMaskQtReadsAsNoneIsAFieldWithoutAMask)
{
    for (const char* none : {"", ";", ";x"})
    {
        const MaskLayout layout = CompileInputMask(none);
        EXPECT_FALSE(layout.input) << none;
        EXPECT_TRUE(layout.Unmasked()) << none;
    }
}

// Letters and digits are ASCII, as Qt documents them (Qt 5 itself takes «é»
// into A and «٣» into 9); any printable character goes into X.
TEST(InputMask, LettersAndDigitsAreAsciiAndXTakesAnyPrintable)
{
    EXPECT_EQ(PasteIntoMask(CompileInputMask("AAAA"), U8("éaßb")), "ab  ");
    EXPECT_EQ(PasteIntoMask(CompileInputMask("9999"), U8("٣1²2")), "12  ");
    EXPECT_EQ(PasteIntoMask(CompileInputMask("XXXX"), U8("é€\u00857")), U8("é€7 "));
}

// A letter under ">" or "<" takes its capital or small form, never the title
// case of the digraphs (U+01C5 «ǅ», U+01C8 «ǈ»), set or typed.
TEST(InputMask, CaseConversionGivesTheCapitalNotTheTitleCase)
{
    const struct
    {
        const char* mask;
        const char* text;
        const char* shown;
    } cases[] = {
        {">XXX", "ǆab", "ǄAB"},
        {">XXX", "ǅab", "ǄAB"},
        {">XX", "ǉñ", "ǇÑ"},
        {"<XXX", "ǄAB", "ǆab"},
        {"<XX", "ǅǈ", "ǆǉ"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.mask) + " " + c.text);
        const MaskLayout layout = CompileInputMask(c.mask);
        EXPECT_EQ(PasteIntoMask(layout, U8(c.text)), U8(c.shown));
        FieldFixture typed(layout, layout.bare, 0);
        typed.Type(U8(c.text));
        EXPECT_EQ(typed.Text(), U8(c.shown));
    }
}

struct KeyCase
{
    const char* mask;
    const char* text;
    long caret;
    int key;              // a character, or WXK_BACK, WXK_DELETE, WXK_LEFT, WXK_RIGHT
    long from, to;        // a selection (from == to: none)
    const char* after;
    long caretAfter;
    MaskRefusal refusal;
};

TEST(InputMask, TypingPerSlotClassGoesWhereQtPutsIt)
{
    const MaskRefusal none = MaskRefusal::NONE, kind = MaskRefusal::NOT_OF_KIND;
    const KeyCase cases[] = {
        {"99-99", "  -  ", 0, '1', 0, 0, "1 -  ", 1, none},
        {"99-99", "1 -  ", 1, '2', 0, 0, "12-  ", 3, none},   // the caret passes the literal
        {"99-99", "  -  ", 0, '-', 0, 0, "  -  ", 3, none},   // past the literal it names
        {"99-99", "  -  ", 2, '5', 0, 0, "  -5 ", 4, none},   // on a literal: into the slot after it
        {"9-9-9", " - - ", 2, '-', 0, 0, " - - ", 2, kind},  // the literal just passed: nothing
        {"AA-99", "  -  ", 0, '5', 0, 0, "  -5 ", 4, none},   // into the next slot that takes it
        {"AA-99", "  -  ", 0, '%', 0, 0, "  -  ", 0, kind},
        {">AA", "  ", 0, 'b', 0, 0, "B ", 1, none},
        {"<AA", "  ", 0, 'B', 0, 0, "b ", 1, none},
        {"HH", "  ", 0, 'g', 0, 0, "  ", 0, kind},
        {"HH", "  ", 0, 'F', 0, 0, "F ", 1, none},
        {"BB", "  ", 0, '2', 0, 0, "  ", 0, kind},
        {"BB", "  ", 0, '1', 0, 0, "1 ", 1, none},
        {"X9", "  ", 0, ' ', 0, 0, "  ", 0, kind},            // X takes no blank
        {"x9", "  ", 0, ' ', 0, 0, "  ", 1, none},            // x does: the slot stays empty
        {"D", " ", 0, '0', 0, 0, " ", 0, kind},
        {"##", "  ", 0, '+', 0, 0, "+ ", 1, none},
        {"NN", "  ", 0, '_', 0, 0, "  ", 0, kind},
        {"99", "12", 2, '1', 0, 0, "12", 2, MaskRefusal::PAST_END},
        {"99-99", "12-34", 3, WXK_BACK, 0, 0, "1 -34", 1, none}, // back over the literal
        {"-99", "-1 ", 1, WXK_BACK, 0, 0, "-1 ", 0, none},
        {"99-99", "12-34", 1, WXK_DELETE, 0, 0, "1 -34", 1, none},
        {"99-99", "12-34", 0, '7', 1, 4, "17- 4", 3, none},     // over a selection
        {"99-99", "12-34", 0, WXK_DELETE, 1, 4, "1 - 4", 1, none},
        {"99-99", "12-34", 2, WXK_LEFT, 0, 0, "12-34", 1, none}, // the caret skips literals
        {"99-99", "12-34", 1, WXK_RIGHT, 0, 0, "12-34", 3, none},
    };
    for (const KeyCase& c : cases)
    {
        SCOPED_TRACE(wxString::Format("%s [%s] %ld key %d", c.mask, c.text, c.caret, c.key).utf8_string());
        const MaskLayout layout = CompileInputMask(c.mask);
        FieldFixture field(layout, U8(c.text), c.caret);
        field.Select(c.from, c.to);
        const wxUniChar unicode = c.key < WXK_START ? wxUniChar(c.key) : wxUniChar(WXK_NONE);
        const KeyEdit edit = field.Key(c.key, unicode);
        EXPECT_TRUE(field.Shows(U8(c.after), c.caretAfter));
        EXPECT_EQ(edit.refusal, c.refusal);
    }
}

struct PasteCase
{
    const char* mask;
    const char* text;
    long from, to;
    const char* pasted;
    const char* after;
    long caretAfter;
    MaskRefusal refusal;
};

TEST(InputMask, PastingLaysTheTextInFromTheSelectionAsQtDoes)
{
    const MaskRefusal none = MaskRefusal::NONE;
    const PasteCase cases[] = {
        {"99-99", "  -  ", 0, 0, "12-34", "12-34", 5, none},
        {"99-99", "  -  ", 0, 0, "1234", "12-34", 5, none},
        {"AA-99", "  -  ", 0, 0, "ab12", "ab-12", 5, none},
        {"AA-99", "  -  ", 0, 0, "a1", "a -1 ", 4, none},
        {"AA-99", "xy-12", 1, 1, "q", "xq-12", 3, none},
        {"99-99", "  -  ", 0, 0, "1x2", "12-  ", 3, MaskRefusal::NOT_OF_KIND},
        {"99-99", "  -  ", 3, 3, "123", "  -12", 5, MaskRefusal::PAST_END},
        {">AA", "  ", 0, 0, "ab", "AB", 2, none},
        {"99-99", "12-34", 0, 5, "9", "9 -  ", 1, none},
        {"99-99", "  -  ", 0, 0, "12\n", "12-  ", 3, none}, // a line end goes without a word
    };
    for (const PasteCase& c : cases)
    {
        SCOPED_TRACE(wxString::Format("%s [%s] [%s]", c.mask, c.text, c.pasted).utf8_string());
        const MaskLayout layout = CompileInputMask(c.mask);
        FieldFixture field(layout, U8(c.text), c.from);
        field.Select(c.from, c.to);
        const KeyEdit edit = field.Paste(U8(c.pasted));
        EXPECT_TRUE(field.Shows(U8(c.after), c.caretAfter));
        EXPECT_EQ(edit.refusal, c.refusal);
    }
}

// A change the key map did not make goes through the paste of what it
// inserted, and a tidy (End, Return) leaves an input mask's text as it is.
TEST(InputMask, ForeignChangesAndTidyingKeepTheMasksShape)
{
    const MaskLayout layout = CompileInputMask("AA-99");
    FieldFixture changed(layout, "ab-12");
    changed.ChangeTo("abx-12", 3);
    EXPECT_EQ(changed.Text(), "ab-12");
    FieldFixture spaced(layout, "a -1 ", 0);
    spaced.Key(WXK_END);
    EXPECT_TRUE(spaced.Shows("a -1 ", 5));
}

} // namespace

namespace
{

TEST(InputMask, DescribesItsSlotsInRunsOfOneClassAndNeed)
{
    const struct
    {
        const char* mask;
        const char* words;
    } cases[] = {
        {"AA-999", "2 letters, dash, 3 digits"},
        {">HH:hh", "2 hexadecimal digits, colon, optional 2 hexadecimal digits"},
        {"BbXxNnDd#", "1 binary digit, optional 1 binary digit, 1 character, optional 1 character, "
                      "1 letter or digit, optional 1 letter or digit, 1 digit from 1 to 9, "
                      "optional 1 digit from 1 to 9, optional 1 digit or sign"},
        {"\\A90", "A, 1 digit, optional 1 digit"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribeMask(CompileInputMask(c.mask)), c.words) << c.mask;
}

} // namespace
