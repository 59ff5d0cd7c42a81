// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Cut and paste through the mask, without a window.
#include "core/keymap.h"
#include "core/masklayout.h"

#include "../support/fieldfixture.h"
#include "../support/testtext.h"

#include <gtest/gtest.h>

#include <vector>

using namespace maskctrl;

namespace
{

struct PasteCase
{
    const char* name;
    int kind;
    wxString mask;
    wxString text;
    long from;
    long to;
    wxString pasted;
    wxString textAfter;
    long caretAfter;
};

TEST(Paste, GoesInAsIfTypedThroughTheMask)
{
    const PasteCase cases[] = {
        {"fits", 1, ALPHA_MASK, "____-______", 0, 0, "ABCD", "ABCD-______", 4},
        // A character that meets a literal goes into the next slot: a raw value pastes back whole.
        {"a letter on the literal", 1, ALPHA_MASK, "____-______", 0, 0, "ABCDEFG", "ABCD-EFG___", 8},
        {"a raw value pastes back whole", 1, ALPHA_MASK, "____-______", 0, 11, "abcdefghij", "abcd-efghij", 11},
        {"placeholders leave their slots empty", 1, ALPHA_MASK, "WXYZ-______", 0, 11, "A_C_-e", "A_C_-e_____", 6},
        {"a field's own text pastes back unchanged", 4, AMOUNT_MASK, U8("_____0.00€"), 0, 10,
         U8("___120.00€"), U8("___120.00€"), 10},
        {"control characters are skipped", 1, ALPHA_MASK, "____-______", 0, 0, "A\nB\tC", "ABC_-______", 3},
        {"the literal itself steps over", 1, ALPHA_MASK, "____-______", 0, 0, "ABCD-EFG", "ABCD-EFG___", 8},
        {"from the middle", 1, ALPHA_MASK, "AB__-______", 2, 2, "XY", "ABXY-______", 4},
        {"rejected characters are skipped", 1, ALPHA_MASK, "____-______", 0, 0, U8("A1B2€C"), "ABC_-______", 3},
        {"overflow stops at the end", 1, ALPHA_MASK, "____-______", 6, 6, "ABCDEFGH", "____-_ABCDE", 11},
        {"over a selection", 1, ALPHA_MASK, "ABCD-EFGHIJ", 2, 7, "xy", "ABxy-__GHIJ", 4},
        {"a reversed selection", 1, ALPHA_MASK, "ABCD-EFGHIJ", 7, 2, "xy", "ABxy-__GHIJ", 4},
        {"the mask's literals land in place", 6, DIGIT_MASK, U8("(___.__)____/__/__--___€"), 8, 8,
         "2009/12/34", U8("(___.__)2009/12/34--___€"), 18},
        {"literals at both ends", 6, DIGIT_MASK, U8("(___.__)____/__/__--___€"), 0, 0,
         "(1 3.45)", U8("(1 3.45)____/__/__--___€"), 8},
        {"the amount skips letters", 4, AMOUNT_MASK, U8("____12.00€"), 0, 0, "ab34", U8("34__12.00€"), 2},
        {"the amount's euro is refused", 4, AMOUNT_MASK, U8("____12.00€"), 0, 0, U8("€5"), U8("5___12.00€"), 1},
        // The empty amount takes a number pasted at its caret whole, or nothing.
        {"the empty amount takes the number", 4, AMOUNT_MASK, U8("_____0.00€"), 3, 3, "42", U8("____42.00€"), 9},
        {"the empty amount refuses letters whole", 4, AMOUNT_MASK, U8("_____0.00€"), 0, 0, "12ab34",
         U8("_____0.00€"), 0},
        // As typed: the sign goes to position 0 and leaves the caret at 1.
        {"a sign goes to position 0", 5, "#####.##", "+__12.50", 3, 3, "-7", "-7_12.50", 2},
        {"nothing fits at the end", 1, ALPHA_MASK, "ABCD-EFGHIJ", 11, 11, "KLM", "ABCD-EFGHIJ", 11},
        {"without a mask it is inserted", 99, "", U8("€Farovelund"), 0, 0, U8("x€"), U8("x€€Farovelund"), 2},
        {"without a mask over a selection", 99, "", "abcdef", 1, 4, "XY", "aXYef", 3},
        {"NUL cannot be held", 99, "", "ab", 1, 1, wxString("x\0y", 3), "axyb", 3},
        {"no control characters without a mask", 99, "", "ab", 1, 1, "x\ny", "axyb", 3},
    };
    for (const PasteCase& c : cases)
    {
        FieldFixture field(c.kind, c.mask, c.text, c.from);
        field.Select(c.from, c.to);
        field.Paste(c.pasted);
        EXPECT_TRUE(field.Shows(c.textAfter, c.caretAfter)) << c.name;
    }
}

// The right-aligned kinds' masks with points and literals among the slots,
// before them and after them, the slot-by-slot paste's hard cases among them.
const char* const NUMBER_MASKS[] = {
    "#####", "###.##", "######.##€", "##.##.##", "#.#.#", ".##", "##.", "-###.##", "+##", "##_##",
    "1##.#", "##-##.##", "(###).##", "#,###.##", "$#,###.##", "##.##.", "#", ".", "__##", "#0#",
    "##.#.##", "-##", "+.##", "#-#", "##+##", "###############.##",
};
const int NUMBER_KINDS[] = {MASK_INTEGER, MASK_SIGNED_INTEGER, MASK_DECIMAL, MASK_SIGNED_DECIMAL};
const char* const NUMBERS[] = {
    "0", "7", "-7", "+7", "12", "123", "12345", "1234567", "12.5", ".5", "0.5", "-0", "-0.00", "007",
    "0070.10", "123456.78", "99.999", "-12.34", "+1.2", "5.", "-.5", "1e5", "", "-", "12-3", "1.2.3",
    "1234567890123456", "-999999999.99",
};

TEST(Paste, AWholeNumbersQuickRenderingIsRenderValues)
{
    size_t quick = 0, whole = 0;
    for (const char* mask : NUMBER_MASKS)
        for (const int kind : NUMBER_KINDS)
        {
            const MaskLayout layout = CompileMask(kind, U8(mask));
            for (const char* number : NUMBERS)
                for (size_t from = 0; from < 2; ++from)
                {
                    const wxString text(number);
                    if (from > text.length())
                        continue;
                    const Rendering rendering = RenderValue(layout, text.Mid(from));
                    const bool shows = ShowsWholeValue(layout, rendering);
                    whole += shows;
                    wxString display;
                    if (!RenderPlainNumber(layout, text, from, display))
                        continue;
                    ++quick;
                    EXPECT_EQ(display, rendering.display) << mask << " kind " << kind << " " << number << " from " << from;
                    EXPECT_TRUE(shows) << mask << " kind " << kind << " " << number << " from " << from;
                }
        }
    // Many numbers that show whole are told so quickly; the others are those
    // rounded (an integer kind's «12.5», more decimals than the mask's) or
    // overflowing, and the texts that are no plain number.
    EXPECT_GT(quick, 1500u);
    EXPECT_GT(whole, quick);
}

TEST(Paste, ADisplayLaidInPlaceIsOneTheSlotBySlotPasteKeeps)
{
    // Every rendering of the numbers, and each with one character changed.
    const wxString changes = U8("5.-+_x \t€");
    size_t inPlace = 0, moved = 0;
    // The kinds filled from the left too: their renderings put digits in slots
    // that may refuse them.
    for (const char* mask : NUMBER_MASKS)
        for (const int kind : {MASK_ALPHANUMERIC, MASK_ALPHABETIC, MASK_INTEGER, MASK_SIGNED_INTEGER, MASK_DECIMAL,
                               MASK_SIGNED_DECIMAL, MASK_DIGIT_TEXT})
        {
            const MaskLayout layout = CompileMask(kind, U8(mask));
            std::vector<wxString> displays;
            for (const char* number : NUMBERS)
            {
                const wxString display = RenderValue(layout, number).display;
                displays.push_back(display);
                for (size_t i = 0; i < display.length(); ++i)
                    for (const wxUniChar ch : changes)
                    {
                        wxString changed = display;
                        changed[i] = ch;
                        displays.push_back(changed);
                    }
            }
            for (const wxString& display : displays)
            {
                const bool laid = RelaysAsLaid(layout, display);
                moved += !laid;
                if (!RelaysInPlace(layout, display))
                    continue;
                ++inPlace;
                EXPECT_TRUE(laid) << mask << " kind " << kind << " " << display;
            }
        }
    EXPECT_GT(inPlace, 1000u);
    EXPECT_GT(moved, 1000u);
}

// What SetValue shows in a masked field: a field's own text comes back unchanged.
TEST(PasteIntoMask, GivesBackWhatAFieldShows)
{
    struct Case
    {
        int kind;
        wxString mask;
        wxString text;
        wxString shown;
    };
    const Case cases[] = {
        {1, ALPHA_MASK, "abcd-efghij", "abcd-efghij"},
        {1, ALPHA_MASK, "A_C_-______", "A_C_-______"},
        {1, ALPHA_MASK, "abcdefghijklmn", "abcd-efghij"},
        {6, DIGIT_MASK, U8("(   .  )2009/12/34--567€"), U8("(   .  )2009/12/34--567€")},
        {4, AMOUNT_MASK, U8("____50.00€"), U8("____50.00€")},
        {5, "#####.##", "-__12.50", "-__12.50"},
        // Right-aligned: no text is zero, a number is laid in as the number it is;
        // a decimal field refuses whole one too long for its slots, or no number.
        {4, AMOUNT_MASK, "", U8("_____0.00€")},
        {5, "#####.##", " ", "+___0.00"},
        {4, AMOUNT_MASK, "12.50", U8("____12.50€")},
        {4, AMOUNT_MASK, "-3", U8("_____3.00€")},
        {2, "#####", "42", "___42"},
        {3, "#####", "-42", "-__42"},
        {5, "#####.##", "-12.5", "-__12.50"},
        {4, AMOUNT_MASK, "1234567", U8("______.__€")},
        {4, AMOUNT_MASK, "12a", U8("______.__€")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PasteIntoMask(CompileMask(c.kind, c.mask), c.text), c.shown) << c.text;
}

TEST(Cut, EmptiesTheSlotsAndKeepsTheLiterals)
{
    struct CutCase
    {
        const char* name;
        int kind;
        wxString mask;
        wxString text;
        long from;
        long to;
        wxString textAfter;
    };
    const CutCase cases[] = {
        {"across the literal", 1, ALPHA_MASK, "ABCD-EFGHIJ", 2, 7, "AB__-__GHIJ"},
        {"everything", 6, DIGIT_MASK, U8("(   .  )2009/12/34--567€"), 0, 24, U8("(___.__)____/__/__--___€")},
        {"the amount's point stays", 4, AMOUNT_MASK, U8("123450.75€"), 4, 10, U8("1234__.__€")},
        {"without a mask", 99, "", "abcdef", 1, 4, "aef"},
    };
    for (const CutCase& c : cases)
    {
        FieldFixture field(c.kind, c.mask, c.text, c.to);
        field.Select(c.from, c.to);
        field.Cut();
        EXPECT_TRUE(field.Shows(c.textAfter, c.from)) << c.name;
    }
    const MaskLayout alpha = CompileMask(1, ALPHA_MASK);
    const FieldState state{alpha, 3, 11, false};
    EXPECT_EQ(EditForCut(state, "ABCD-EFGHIJ", 3, 3).op, EditOp::NONE); // no selection, no cut
}

TEST(ClipboardKeys, NeedCtrlWithTheLetter)
{
    const MaskLayout alpha = CompileMask(1, ALPHA_MASK), none = CompileMask(99, wxString()),
                     amountLayout = CompileMask(4, AMOUNT_MASK);
    const FieldState masked{alpha, 0, 11, false};
    EXPECT_EQ(EditForChar(masked, 1, 1, wxMOD_CONTROL).op, EditOp::SELECT_ALL);
    EXPECT_EQ(EditForChar(masked, 3, 3, wxMOD_CONTROL).op, EditOp::COPY);
    EXPECT_EQ(EditForChar(masked, 24, 24, wxMOD_CONTROL).op, EditOp::CUT);
    EXPECT_EQ(EditForChar(masked, 22, 22, wxMOD_CONTROL | wxMOD_SHIFT).op, EditOp::PASTE);
    EXPECT_EQ(EditForChar(masked, 'V', 'V', wxMOD_CONTROL).op, EditOp::PASTE);
    // The Insert and Delete pairs of the same three, in every field.
    const FieldState free{none, 0, 2, false};
    for (const FieldState* field : {&masked, &free})
    {
        EXPECT_EQ(EditForChar(*field, WXK_INSERT, WXK_NONE, wxMOD_CONTROL).op, EditOp::COPY);
        EXPECT_EQ(EditForChar(*field, WXK_INSERT, WXK_NONE, wxMOD_SHIFT).op, EditOp::PASTE);
        EXPECT_EQ(EditForChar(*field, WXK_DELETE, WXK_NONE, wxMOD_SHIFT).op, EditOp::CUT);
        EXPECT_EQ(EditForChar(*field, WXK_NUMPAD_DELETE, WXK_NONE, wxMOD_SHIFT).op, EditOp::CUT);
        EXPECT_EQ(EditForChar(*field, WXK_INSERT, WXK_NONE, 0).op, EditOp::NONE);
        EXPECT_EQ(EditForChar(*field, WXK_DELETE, WXK_NONE, 0).op, EditOp::CLEAR);
    }
    // A bare control code, or Ctrl with any other key, types nothing in any field;
    // Ctrl+Alt is AltGr, which types.
    const FieldState amount{amountLayout, 0, 10, false};
    struct CtrlCase
    {
        const FieldState* field;
        int keyCode;
        int modifiers;
        EditOp op;
    };
    const CtrlCase cases[] = {
        {&free, 22, 0, EditOp::NONE},
        {&masked, 22, 0, EditOp::NONE},
        {&free, 2, wxMOD_CONTROL, EditOp::NONE},
        {&free, 10, wxMOD_CONTROL, EditOp::NONE},
        {&amount, '5', wxMOD_CONTROL, EditOp::NONE},
        {&amount, '.', wxMOD_CONTROL, EditOp::NONE},
        {&amount, '5', wxMOD_CONTROL | wxMOD_SHIFT, EditOp::NONE},
        {&amount, '5', wxMOD_ALTGR, EditOp::REPLACE},
        {&free, 'q', wxMOD_ALTGR, EditOp::WRITE},
    };
    for (const CtrlCase& c : cases)
        EXPECT_EQ(EditForChar(*c.field, c.keyCode, c.keyCode, c.modifiers).op, c.op)
            << "key " << c.keyCode << " modifiers " << c.modifiers;
    // The key map's own keys keep their rule with Ctrl.
    EXPECT_EQ(EditForChar(masked, WXK_HOME, WXK_NONE, wxMOD_CONTROL).caret, 0);
    EXPECT_EQ(EditForChar(masked, WXK_DELETE, WXK_NONE, wxMOD_CONTROL).op, EditOp::CLEAR);
}

} // namespace
