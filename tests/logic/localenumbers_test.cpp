// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Numbers as a locale writes them, read by the decimal kinds without a window:
// the locale's characters are handed in, as the control hands in wxUILocale's.
#include "core/keymap.h"
#include "core/numberchars.h"
#include "maskctrl/maskformat.h"

#include "../support/fieldfixture.h"
#include "../support/testtext.h"

#include <wx/defs.h>

#include <gtest/gtest.h>

using namespace maskctrl;

namespace
{

// Each test hands a NumberChars to the reader or the field, so results don't depend on the locale
// of the machine that runs them. Strict reading by one locale comes first, then keys, then pastes
// and whole values, which also accept other notations. The later tests go through both
// FieldFixture's Paste and PasteIntoMask, and the two have to agree. What is shown uses the mask's
// own point, whatever characters were read.
const wxString SIGNED = "#####.##";
const NumberChars C;
// The decimal point comes first, then the grouping character. Swapping them would turn "1.234,56"
// into a refused text.
const NumberChars GERMAN{',', '.'};
const NumberChars FRENCH{',', wxUniChar(0x202F)}; // glibc's fr_FR groups with a narrow no-break space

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
    // "1.234" is 1234, since three digits follow the grouping character. "12.50" is refused here
    // because two digits make no group, not read as twelve and a half; the fallback to that form
    // belongs to ReadWholeNumber. Once a text is grouped, its first group may have one to three
    // digits, so "1234.567" fails. Blanks around the number are skipped, as in the signed row.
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
        // A refused text must leave the output as it was, which the marker value makes visible.
        wxString plain = "untouched";
        EXPECT_EQ(ReadLocaleNumber(c.text, c.chars, plain), c.read) << c.name;
        EXPECT_EQ(plain, c.read ? c.plain : wxString("untouched")) << c.name;
    }
}

// Key code and character are separate columns because the keypad's decimal key may report a comma
// or a point, depending on the layout.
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
    // For the decimal kinds the keypad's key counts as the point even where it types "," and the
    // locale has ".". A comma from the main keyboard counts only if it is the locale's point. In
    // "+12__.00" the mask's point is at 5, so the caret goes to 6. Other kinds get the character
    // as typed: a "." stays a "." under German and fills a slot.
    const KeyCase cases[] = {
        {"the locale's point", 4, AMOUNT_MASK, U8("12___0.00€"), 2, ',', ',', GERMAN, U8("12____.00€"), 7},
        {"the point still", 4, AMOUNT_MASK, U8("12___0.00€"), 2, '.', '.', GERMAN, U8("12____.00€"), 7},
        {"in the C locale a comma is refused", 4, AMOUNT_MASK, U8("12___0.00€"), 2, ',', ',', C, U8("12___0.00€"), 2},
        {"the keypad's key, whatever it types", 4, AMOUNT_MASK, U8("12___0.00€"), 2, WXK_NUMPAD_DECIMAL, ',', C,
         U8("12____.00€"), 7},
        {"the keypad's separator", 5, SIGNED, "+12__.00", 3, WXK_NUMPAD_SEPARATOR, ',', GERMAN, "+12__.00", 6},
        {"the keypad's key over the mask's point", 4, AMOUNT_MASK, U8("____12.00€"), 6, WXK_NUMPAD_DECIMAL, ',', GERMAN,
         U8("____12.00€"), 7},
        {"other kinds type the layout's character", 0, ALPHA_MASK, "____-______", 0, WXK_NUMPAD_DECIMAL, ',', GERMAN,
         "____-______", 0},
        {"other kinds keep the point", 1, ALPHA_MASK, "____-______", 0, '.', '.', GERMAN, ".___-______", 1},
    };
    for (const KeyCase& c : cases)
    {
        FieldFixture field(c.kind, c.mask, c.text, c.caret);
        // Numbers has to be set before the key, as the key is judged by the characters the field
        // holds at that moment.
        field.Numbers(c.chars).Key(c.keyCode, c.unicode);
        EXPECT_TRUE(field.Shows(c.textAfter, c.caretAfter)) << c.name;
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
    // "12.50" is no German number, yet it is accepted as the point's form. In "#.###" the text
    // "1.234" could be the German 1234, but it already has the field's full shape, so it stays as
    // it is. Kind 2 does no number reading: the point is skipped and the digits fill slots from
    // the left, giving "1234_".
    const PasteCase cases[] = {
        {"over the whole field", 4, AMOUNT_MASK, empty, 0, 10, "1.234,56", GERMAN, U8("__1234.56€")},
        {"signed", 5, SIGNED, "+___0.00", 0, 8, "-1.234,5", GERMAN, "-1234.50"},
        {"French", 4, AMOUNT_MASK, empty, 0, 10, U8("1\u202F234,56"), FRENCH, U8("__1234.56€")},
        {"the point's form still", 4, AMOUNT_MASK, empty, 0, 10, "12.50", GERMAN, U8("____12.50€")},
        {"a group of three", 4, AMOUNT_MASK, empty, 0, 10, "1.234", GERMAN, U8("__1234.00€")},
        {"at the caret of the empty amount", 4, AMOUNT_MASK, empty, 0, 0, "12,5", GERMAN, U8("____12.50€")},
        {"at the caret, grouped", 4, AMOUNT_MASK, empty, 0, 0, "1.234", GERMAN, U8("__1234.00€")},
        {"the field's own text", 4, AMOUNT_MASK, empty, 0, 10, U8("__1234.56€"), GERMAN, U8("__1234.56€")},
        // Three decimals: the text the field shows, though it reads as a German number too.
        {"the field's own full text", 4, "#.###", "0.000", 0, 5, "1.234", GERMAN, "1.234"},
        {"in the C locale «12,50» is no number", 4, AMOUNT_MASK, empty, 0, 10, "12,50", C, empty},
        {"other kinds read nothing of the locale", 2, "#####", "_____", 0, 5, "1.234", GERMAN, "1234_"},
    };
    for (const PasteCase& c : cases)
    {
        FieldFixture field(c.kind, c.mask, c.text, c.from);
        field.Numbers(c.chars).Select(c.from, c.to);
        field.Paste(c.pasted);
        EXPECT_EQ(field.Text(), c.textAfter) << c.name;
    }
    // What SetValue and ChangeValue show.
    EXPECT_EQ(PasteIntoMask(CompileMask(4, AMOUNT_MASK), "1.234,56", nullptr, GERMAN), U8("__1234.56€"));
    // A text already in the mask's shape comes back unchanged, although its point would be a
    // grouping character in German. The null pointer means the caller doesn't want to know about
    // refusals.
    EXPECT_EQ(PasteIntoMask(CompileMask(4, AMOUNT_MASK), U8("__1234.56€"), nullptr, GERMAN), U8("__1234.56€"));
}

TEST(LocaleNumber, ANumberHandedOverWholeIsReadAsAWhole)
{
    struct Case
    {
        const char* name;
        wxString text;
        NumberChars chars;
        bool read;
        wxString plain;     // the number read
        size_t offending;   // else the first character neither reading takes
    };
    // Handed over as the mask's literals, which may stand around the number. The "$" rows show
    // that a currency sign is accepted without being among them, while "#" is not.
    const wxString euro = U8("€");
    // The locale's reading is tried before the others: "1.234" is 1234 under German, but "0.500"
    // stays a decimal because no group begins with a zero. "1.234,56" under French fits neither
    // way, and position 5, the comma, is reported: the text before it can still be read with a
    // decimal point. Blanks alone count as read and give an empty number.
    const Case cases[] = {
        {"German", "1.234,56", GERMAN, true, "1234.56", 0},
        {"German with a plain space", "1 234,56", GERMAN, true, "1234.56", 0},
        {"a no-break space", U8("1 234,56"), GERMAN, true, "1234.56", 0},
        {"a narrow no-break space", U8("1 234 567,8"), GERMAN, true, "1234567.8", 0},
        {"an apostrophe", "1'234,56", GERMAN, true, "1234.56", 0},
        {"English under German", "1,234.56", GERMAN, true, "1234.56", 0},
        {"the point under German", "12.50", GERMAN, true, "12.50", 0},
        {"a German grouping wins", "1.234", GERMAN, true, "1234", 0},
        {"a first group of three", "123.456,78", GERMAN, true, "123456.78", 0},
        {"no group begins with a zero", "0.500", GERMAN, true, "0.500", 0},
        {"German under French", "1.234,56", FRENCH, false, "", 5},
        {"English under French", "1,234.56", FRENCH, true, "1234.56", 0},
        {"French", U8("-1 234,5"), FRENCH, true, "-1234.5", 0},
        {"a currency sign before", U8("€5,758.25"), C, true, "5758.25", 0},
        {"a sign and the sign", U8("-$ 1,000"), C, true, "-1000", 0},
        {"the mask's literal after", U8("12,50 €"), GERMAN, true, "12.50", 0},
        {"English in C", "59,631.1", C, true, "59631.1", 0},
        {"a space in C", "1 234.5", C, true, "1234.5", 0},
        {"blanks are no number", U8("  "), C, true, "", 0},
        {"two points", "1.2.3", C, false, "", 3},
        {"a group of two", "1,23", C, false, "", 1},
        {"mixed groupings", "1.234 567", GERMAN, false, "", 5},
        {"a letter", "12a", C, false, "", 2},
        {"a sign alone", "-", C, false, "", 0},
        {"only a currency sign", euro, C, false, "", 0},
        {"a literal not of the mask", "#12", C, false, "", 0},
    };
    for (const Case& c : cases)
    {
        wxString plain = "untouched";
        // No row expects 99, so a refusal that forgets to report its position shows up.
        size_t offending = 99;
        EXPECT_EQ(ReadWholeNumber(c.text, c.chars, euro, plain, &offending), c.read) << c.name;
        EXPECT_EQ(plain, c.read ? c.plain : wxString("untouched")) << c.name;
        // The position means something only for a refused text, so it isn't checked after a
        // successful reading.
        if (!c.read)
        {
            EXPECT_EQ(offending, c.offending) << c.name;
        }
    }
}

// Pasted over the whole amount (after Tab, Ctrl+A) or given to SetValue: the
// number meant, or nothing at all, never another number.
TEST(LocaleNumber, APasteOverTheWholeAmountShowsTheNumberMeantOrNothing)
{
    struct Case
    {
        const char* name;
        wxString pasted;
        NumberChars chars;
        wxString shows;
        MaskRefusal why;
        wxUniChar refused;
    };
    // A field that already shows 42.00 makes a refusal visible: the old amount has to stay, not be
    // emptied or partly overwritten.
    const wxString before = U8("____42.00€");
    const MaskRefusal NONE = MaskRefusal::NONE, KIND = MaskRefusal::NOT_OF_KIND, END = MaskRefusal::PAST_END;
    // "1234567" has seven digits for six whole-number slots, so it is refused whole and its first
    // digit is reported. The sign on the unsigned kind is milder: 12.50 is shown, and "-" is still
    // reported as refused. "1.2.3_.__€" is no number, but it has the mask's shape and is taken
    // slot by slot.
    const Case cases[] = {
        {"English under German", "1,234.56", GERMAN, U8("__1234.56€"), NONE, 0},
        {"German with a plain space", "1 234,56", GERMAN, U8("__1234.56€"), NONE, 0},
        {"a first group of three", "123.456,78", GERMAN, U8("123456.78€"), NONE, 0},
        {"German under French", "1.234,56", FRENCH, before, KIND, ','},
        {"English under French", "1,234.56", FRENCH, U8("__1234.56€"), NONE, 0},
        {"the mask's euro before", U8("€5,758.25"), C, U8("__5758.25€"), NONE, 0},
        {"English in C", "59,631.1", C, U8("_59631.10€"), NONE, 0},
        {"two points are no number", "1.2.3", C, before, KIND, '.'},
        {"a letter", "12a", C, before, KIND, 'a'},
        {"too long for the slots", "1234567", C, before, END, '1'},
        {"too long once grouped", "1.234.567", GERMAN, before, END, '1'},
        // Left open: more decimals than the mask's are rounded, as SetRawValue rounds them.
        {"more decimals", "12,345", GERMAN, U8("____12.35€"), NONE, 0},
        {"an unsigned kind refuses the sign", "-12,5", GERMAN, U8("____12.50€"), KIND, '-'},
        {"no text is zero", "", GERMAN, U8("_____0.00€"), NONE, 0},
        {"in the mask's shape, slot by slot", U8("1.2.3_.__€"), C, U8("1.2.3_.__€"), NONE, 0},
    };
    for (const Case& c : cases)
    {
        FieldFixture field(4, AMOUNT_MASK, before, 0);
        field.Numbers(c.chars).Select(0, 10);
        // The edit returned by Paste carries the reason and the refused character along with the
        // change, so both are checked without pasting again.
        const KeyEdit edit = field.Paste(c.pasted);
        EXPECT_EQ(field.Text(), c.shows) << c.name;
        EXPECT_EQ(edit.refusal, c.why) << c.name;
        EXPECT_EQ(edit.refused, c.refused) << c.name;
        // SetValue: the same, and a text refused whole leaves the field's own.
        KeyEdit refusal;
        // The last argument is the text to fall back on when the value is refused whole; the
        // result then has to be that text, exactly as the paste left the field.
        EXPECT_EQ(PasteIntoMask(CompileMask(4, AMOUNT_MASK), c.pasted, &refusal, c.chars, &before), c.shows) << c.name;
        EXPECT_EQ(refusal.refusal, c.why) << c.name;
    }
    // Without the field's text a value refused whole shows the bare mask.
    EXPECT_EQ(PasteIntoMask(CompileMask(4, AMOUNT_MASK), "12a"), U8("______.__€"));
}

// The field's own text, shown with «.» or with the locale's point, reads back
// as itself: SetValue(GetValue()) changes nothing, nor does a paste of a copy.
TEST(LocaleNumber, TheFieldsOwnTextReadsBackAsItself)
{
    // Not every value fits every mask; "100000" has more whole digits than "#.###" has slots. That
    // doesn't matter here, because the text compared is the one RenderValue shows, not the value.
    const wxString values[] = {"", "0", "12.5", "1234.56", "123456.78", "0.05", "100000"};
    const struct
    {
        int kind;
        wxString mask;
    } fields[] = {{4, AMOUNT_MASK}, {5, SIGNED}, {4, "#.###"}, {5, "##############.##"}};
    for (const auto& field : fields)
        for (const NumberChars& chars : {C, GERMAN, FRENCH})
            for (const wxString& value : values)
            {
                const MaskLayout layout = CompileMask(field.kind, field.mask);
                const wxString shown = RenderValue(layout, value).display;
                wxString withPoint = shown;
                // A mask without a point has npos here and must not be indexed. The character is
                // exchanged only if the display really has a "." at that position.
                if (layout.lastPoint != wxString::npos && withPoint[layout.lastPoint] == '.')
                    withPoint[layout.lastPoint] = chars.point;
                for (const wxString& text : {shown, withPoint})
                {
                    KeyEdit refusal;
                    // Both spellings have to come back as the display with ".", so a text with the
                    // locale's comma is normalised and not kept.
                    EXPECT_EQ(PasteIntoMask(layout, text, &refusal, chars), shown) << field.mask << " " << text;
                    EXPECT_EQ(refusal.refusal, MaskRefusal::NONE) << field.mask << " " << text;
                    FieldFixture pasted(layout, shown, 0);
                    // The selection covers the entire display, so that the paste replaces the
                    // whole field and does not merge into it.
                    pasted.Numbers(chars).Select(0, static_cast<long>(shown.length()));
                    pasted.Paste(text);
                    EXPECT_EQ(pasted.Text(), shown) << field.mask << " " << text;
                }
            }
}

TEST(LocaleNumber, APasteOverPartOfTheAmountKeepsTheRest)
{
    // Over positions 4 to 10 of «__1234.75€»: the digits before stay.
    FieldFixture field(4, AMOUNT_MASK, U8("__1234.75€"), 4);
    // The range holds the digits 3, 4, 7 and 5 plus two literals. The pasted "9" goes to position
    // 4, the other slots are emptied and the point and euro sign stay.
    field.Select(4, 10);
    field.Paste("9");
    EXPECT_EQ(field.Text(), U8("__129_.__€"));
    // The raw value skips the gap at position 5 and fills the empty decimals with zeros, so
    // "__129_.__€" reads as 129.00.
    EXPECT_EQ(field.RawValue(), "129.00");
}

// At a caret the paste keeps the slot-by-slot rule, but in an empty amount,
// where the number pasted would join the zero shown.
TEST(LocaleNumber, APasteAtTheCaretOfAnEmptyAmountIsTheNumberPasted)
{
    struct Case
    {
        const char* name;
        wxString text;
        long caret;
        const char* pasted;
        wxString raw;
    };
    // Slot by slot, "960" at the start of "_____0.00€" would give "960__0.00€", which reads as
    // 9600; the pasted number has to replace the zero instead. With 12.00 shown the rule by slots
    // holds: "9" at position 2 gives "__9_12.00€", read as 912.00. A text that is no number leaves
    // the zero.
    const Case cases[] = {
        {"at the start of the empty amount", U8("_____0.00€"), 0, "960", "960.00"},
        {"in its middle", U8("_____0.00€"), 3, "12.5", "12.50"},
        {"with the currency sign", U8("_____0.00€"), 0, "63 €", "63.00"},
        {"no number leaves it", U8("_____0.00€"), 0, "abc", "0.00"},
        {"a number shown keeps the rule", U8("____12.00€"), 2, "9", "912.00"},
    };
    for (const Case& c : cases)
    {
        FieldFixture field(4, AMOUNT_MASK, c.text, c.caret);
        field.Paste(U8(c.pasted));
        EXPECT_EQ(field.RawValue(), c.raw) << c.name;
    }
    // A signed field's zero, whatever sign it shows, is empty too.
    const wxString signedAmount = "#######.##";
    // "-_____0.00" has to count as empty just like the form with plus; otherwise the zero shown
    // would join the pasted digits.
    for (const wxString& zero : {wxString("+_____0.00"), wxString("-_____0.00")})
    {
        FieldFixture field(5, signedAmount, zero, 0);
        field.Paste("-52,806.25");
        EXPECT_EQ(field.RawValue(), "-52806.25") << zero;
    }
}

} // namespace
