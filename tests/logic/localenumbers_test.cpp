// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Numbers as a locale writes them, read by the decimal kinds without a window:
// the locale's characters are handed in, as the control hands in wxUILocale's.
#include "core/keymap.h"
#include "core/numberchars.h"

#include <wx/defs.h>

#include <gtest/gtest.h>

using namespace maskctrl;

namespace
{

const wxString AMOUNT = wxString::FromUTF8("######.##€");
const wxString SIGNED = "#####.##";
const wxString ALPHA = "####-######";
const NumberChars C;
const NumberChars GERMAN{',', '.'};
const NumberChars FRENCH{',', wxUniChar(0x202F)}; // glibc's fr_FR groups with a narrow no-break space

wxString U8(const char* text)
{
    return wxString::FromUTF8(text);
}

TEST(LocaleNumber, IsReadAsTheLocaleWritesIt)
{
    struct Case
    {
        const char* name;
        wxString text;
        NumberChars chars;
        bool read;
        wxString plain;
    };
    const Case cases[] = {
        {"grouped, with decimals", "1.234,56", GERMAN, true, "1234.56"},
        {"grouped twice, signed", " -1.234.567,8 ", GERMAN, true, "-1234567.8"},
        {"not grouped", "1234,5", GERMAN, true, "1234.5"},
        {"no whole part", ",5", GERMAN, true, ".5"},
        {"a group of three is grouping", "1.234", GERMAN, true, "1234"},
        {"a group of two is none", "12.50", GERMAN, false, ""},
        {"a group of four is none", "1.2345", GERMAN, false, ""},
        {"a group after the point is none", "1,234.5", GERMAN, false, ""},
        {"the first group has at most three digits", "1234.567", GERMAN, false, ""},
        {"French grouping", U8("1\u202F234,56"), FRENCH, true, "1234.56"},
        {"a plain space is no French grouping", "1 234,56", FRENCH, false, ""},
        {"no digit", "-,", GERMAN, false, ""},
        {"anything after it", "12,5x", GERMAN, false, ""},
        {"the C locale's own", "1234.5", C, true, "1234.5"},
    };
    for (const Case& c : cases)
    {
        wxString plain = "untouched";
        EXPECT_EQ(ReadLocaleNumber(c.text, c.chars, plain), c.read) << c.name;
        EXPECT_EQ(plain, c.read ? c.plain : wxString("untouched")) << c.name;
    }
}

struct KeyCase
{
    const char* name;
    int kind;
    wxString mask;
    wxString text;
    long caret;
    int keyCode;
    wxUniChar unicode;
    NumberChars chars;
    wxString textAfter;
    long caretAfter;
};

TEST(LocaleNumber, TheKeypadsDecimalKeyAndTheLocalesPointAreThePoint)
{
    const KeyCase cases[] = {
        {"the locale's point", 4, AMOUNT, U8("12___0.00€"), 2, ',', ',', GERMAN, U8("12____.00€"), 7},
        {"the point still", 4, AMOUNT, U8("12___0.00€"), 2, '.', '.', GERMAN, U8("12____.00€"), 7},
        {"in the C locale a comma is refused", 4, AMOUNT, U8("12___0.00€"), 2, ',', ',', C, U8("12___0.00€"), 2},
        {"the keypad's key, whatever it types", 4, AMOUNT, U8("12___0.00€"), 2, WXK_NUMPAD_DECIMAL, ',', C,
         U8("12____.00€"), 7},
        {"the keypad's separator", 5, SIGNED, "+12__.00", 3, WXK_NUMPAD_SEPARATOR, ',', GERMAN, "+12__.00", 6},
        {"the keypad's key over the mask's point", 4, AMOUNT, U8("____12.00€"), 6, WXK_NUMPAD_DECIMAL, ',', GERMAN,
         U8("____12.00€"), 7},
        {"other kinds type the layout's character", 0, ALPHA, "____-______", 0, WXK_NUMPAD_DECIMAL, ',', GERMAN,
         "____-______", 0},
        {"other kinds keep the point", 1, ALPHA, "____-______", 0, '.', '.', GERMAN, ".___-______", 1},
    };
    for (const KeyCase& c : cases)
    {
        FieldState state{c.kind, c.mask, c.caret, static_cast<long>(c.text.length()), false};
        state.numbers = c.chars;
        state.text = &c.text;
        wxString text = c.text;
        long caret = c.caret;
        SimulateEdit(c.kind, c.mask, EditForChar(state, c.keyCode, c.unicode), text, caret);
        EXPECT_EQ(text, c.textAfter) << c.name;
        EXPECT_EQ(caret, c.caretAfter) << c.name;
    }
}

TEST(LocaleNumber, APastedNumberIsReadAsTheLocaleWritesIt)
{
    struct PasteCase
    {
        const char* name;
        int kind;
        wxString mask;
        wxString text;
        long from, to;
        wxString pasted;
        NumberChars chars;
        wxString textAfter;
    };
    const wxString empty = U8("_____0.00€");
    const PasteCase cases[] = {
        {"over the whole field", 4, AMOUNT, empty, 0, 10, "1.234,56", GERMAN, U8("__1234.56€")},
        {"signed", 5, SIGNED, "+___0.00", 0, 8, "-1.234,5", GERMAN, "-1234.50"},
        {"French", 4, AMOUNT, empty, 0, 10, U8("1\u202F234,56"), FRENCH, U8("__1234.56€")},
        {"the point's form still", 4, AMOUNT, empty, 0, 10, "12.50", GERMAN, U8("____12.50€")},
        {"a group of three", 4, AMOUNT, empty, 0, 10, "1.234", GERMAN, U8("__1234.00€")},
        {"at the caret, as typed", 4, AMOUNT, empty, 0, 0, "12,5", GERMAN, U8("12.5_0.00€")},
        {"at the caret, grouped", 4, AMOUNT, empty, 0, 0, "1.234", GERMAN, U8("1234_0.00€")},
        {"the field's own text", 4, AMOUNT, empty, 0, 10, U8("__1234.56€"), GERMAN, U8("__1234.56€")},
        // Three decimals: the text the field shows, though it reads as a German number too.
        {"the field's own full text", 4, "#.###", "0.000", 0, 5, "1.234", GERMAN, "1.234"},
        {"in the C locale a comma is refused", 4, AMOUNT, empty, 0, 10, "12,50", C, U8("1250__.__€")},
        {"other kinds read nothing of the locale", 2, "#####", "_____", 0, 5, "1.234", GERMAN, "1234_"},
    };
    for (const PasteCase& c : cases)
    {
        FieldState state{c.kind, c.mask, c.from, static_cast<long>(c.text.length()), false};
        state.numbers = c.chars;
        wxString text = c.text;
        long caret = c.from;
        SimulateEdit(c.kind, c.mask, EditForPaste(state, c.text, c.from, c.to, c.pasted), text, caret);
        EXPECT_EQ(text, c.textAfter) << c.name;
    }
    // What SetValue and ChangeValue show.
    EXPECT_EQ(PasteIntoMask(4, AMOUNT, "1.234,56", nullptr, GERMAN), U8("__1234.56€"));
    EXPECT_EQ(PasteIntoMask(4, AMOUNT, U8("__1234.56€"), nullptr, GERMAN), U8("__1234.56€"));
}

} // namespace
