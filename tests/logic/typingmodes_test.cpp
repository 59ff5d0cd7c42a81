// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// What the key map refuses and the typing modes, without a window.
#include "core/keymap.h"

#include "maskctrl/maskformat.h"
#include "maskctrl/maskkind.h"
#include "core/typingmodes.h"

#include "../support/fieldfixture.h"
#include "../support/testtext.h"

#include <wx/defs.h>

#include <gtest/gtest.h>

using namespace maskctrl;

namespace
{

// The table cases type into a FieldFixture and compare its text and caret, or the KeyEdit that
// Type returns. The paste, foreign change and undo tests call the EditFor functions directly on a
// FieldState instead. Skipping literals and entry from the right are switched on per field, and
// each is also run once with the modes off to show the difference. The phone mask starts with a
// literal and has two in a row at positions 4 and 5, which the skipping cases rely on.
const wxString PHONE = "(###) ###";

struct Modes
{
    bool skipLiterals = false;
    bool fromRight = false;
};

struct RefusalCase
{
    const char* name;
    int kind;
    wxString mask;
    wxString text;
    long caret;
    wxUniChar ch;
    // NONE stands for an accepted character; the loop then checks neither the refused character
    // nor its position.
    MaskRefusal reason;
};

TEST(Refusal, TellsWhichCharacterWhereAndWhy)
{
    // The caret is the position the character is typed at. In the letter mask 11 lies just behind
    // the last slot, and 4 is the hyphen, which refuses an E but accepts a typed hyphen.
    const RefusalCase cases[] = {
        {"digit in a letter field", MASK_ALPHABETIC, ALPHA_MASK, "____-______", 2, '7', MaskRefusal::NOT_OF_KIND},
        {"letter in the amount", MASK_DECIMAL, AMOUNT_MASK, U8("_____0.00€"), 0, 'x', MaskRefusal::NOT_OF_KIND},
        {"past the end", MASK_ALPHABETIC, ALPHA_MASK, "ABCD-EFGHIJ", 11, 'K', MaskRefusal::PAST_END},
        {"accepted", MASK_ALPHABETIC, ALPHA_MASK, "____-______", 0, 'K', MaskRefusal::NONE},
        {"on the literal", MASK_ALPHABETIC, ALPHA_MASK, "ABCD-______", 4, 'E', MaskRefusal::ON_LITERAL},
        {"the literal itself", MASK_ALPHABETIC, ALPHA_MASK, "ABCD-______", 4, '-', MaskRefusal::NONE},
        {"a second point", MASK_DECIMAL, AMOUNT_MASK, U8("__1234.56€"), 7, '.', MaskRefusal::NOT_OF_KIND},
        {"without mask", MASK_NONE, "", "abc", 3, 'd', MaskRefusal::NONE},
    };
    for (const RefusalCase& c : cases)
    {
        FieldFixture field(c.kind, c.mask, c.text, c.caret);
        const KeyEdit edit = field.Type(c.ch);
        EXPECT_EQ(edit.refusal, c.reason) << c.name;
        if (c.reason == MaskRefusal::NONE)
            continue;
        EXPECT_EQ(edit.refused, c.ch) << c.name;
        // The position reported is the caret from before the key, wherever the caret goes
        // afterwards.
        EXPECT_EQ(edit.refusedAt, c.caret) << c.name;
        EXPECT_EQ(field.Text(), c.text) << c.name; // a refused character changes nothing
    }
}

TEST(Refusal, APasteTellsOfTheFirstCharacterItLeftOut)
{
    const wxString bare = RenderMask(ALPHA_MASK);
    const MaskLayout alpha = CompileMask(MASK_ALPHABETIC, ALPHA_MASK);
    const FieldState field{alpha, 2, static_cast<long>(bare.length()), false};
    // A and B take positions 2 and 3, so the 3 is met at position 4. The later 4 is no letter
    // either, but only the first character left out is reported.
    const KeyEdit wrong = EditForPaste(field, bare, 2, 2, "AB3C4");
    EXPECT_EQ(wrong.refusal, MaskRefusal::NOT_OF_KIND);
    EXPECT_EQ(wrong.refused, '3');
    EXPECT_EQ(wrong.refusedAt, 4);
    // A to H fill positions 2, 3 and 5 to 10, stepping over the hyphen at 4, so the ninth letter
    // finds no slot.
    const KeyEdit tooLong = EditForPaste(field, bare, 2, 2, "ABCDEFGHIJ");
    EXPECT_EQ(tooLong.refusal, MaskRefusal::PAST_END);
    EXPECT_EQ(tooLong.refused, 'I'); // eight slots from the caret on
    const KeyEdit lineEnd = EditForPaste(field, bare, 2, 2, "AB\n");
    EXPECT_EQ(lineEnd.refusal, MaskRefusal::NONE); // a copied line's end is no refusal
    // The last argument is the text as changed from outside. It is one character longer than the
    // bare mask, which is why the state says 12 and not 11.
    const KeyEdit dropped = EditForForeignChange(FieldState{alpha, 3, 12, false},
                                                 bare, "_7__-______" + wxString("_"));
    EXPECT_EQ(dropped.refusal, MaskRefusal::NOT_OF_KIND);
    EXPECT_EQ(dropped.refused, '7');
}

struct ModeCase
{
    const char* name;
    int kind;
    wxString mask;
    wxString text;
    long caret;
    const char* typed;
    wxString textAfter;
    long caretAfter;
};

// Types the whole string one way for all mode tests, then checks text and caret together. The
// shape check is separate, so an expected text that itself broke the mask would also fail.
void ExpectTyped(const ModeCase& c, Modes modes)
{
    FieldFixture field(c.kind, c.mask, c.text, c.caret);
    field.SkipLiterals(modes.skipLiterals).NumberFromRight(modes.fromRight).Type(U8(c.typed));
    EXPECT_TRUE(field.Shows(c.textAfter, c.caretAfter)) << c.name;
    EXPECT_TRUE(KeepsMaskShape(c.kind, c.mask, field.Text())) << c.name;
}

// With the mode on no character is lost to a literal: in the phone mask 1 goes from position 0 to
// slot 1, and 4, typed at position 4, passes both literals into slot 6. With it off, 1, 5 and 6
// are each used up on a literal, so only 2, 3 and 4 arrive and the caret ends at 6.
TEST(SkipLiterals, ACharacterTypedOnALiteralGoesIntoTheNextSlot)
{
    Modes skip;
    skip.skipLiterals = true;
    const ModeCase cases[] = {
        {"past one literal", MASK_ALPHABETIC, ALPHA_MASK, "ABCD-______", 4, "E", "ABCD-E_____", 6},
        {"straight through", MASK_ALPHABETIC, ALPHA_MASK, "____-______", 0, "ABCDEF", "ABCD-EF____", 7},
        {"past two literals", MASK_DIGIT_TEXT, PHONE, "(___) ___", 0, "123456", "(123) 456", 9},
        {"from the literal at the end", MASK_DIGIT_TEXT, PHONE, "(123) ___", 4, "4", "(123) 4__", 7},
        {"nothing past the end", MASK_ALPHABETIC, ALPHA_MASK, "ABCD-EFGHIJ", 11, "K", "ABCD-EFGHIJ", 11},
    };
    for (const ModeCase& c : cases)
        ExpectTyped(c, skip);
    // Off, the literal only moves the caret on.
    ExpectTyped(ModeCase{"off", MASK_DIGIT_TEXT, PHONE, "(___) ___", 0, "123456", "(234) ___", 6}, Modes());
}

// The caret stays against the point, at 6 in the amount, while earlier digits move left: 1234 runs
// through 1, 12, 123 and 1234. A lone 0 is replaced rather than shifted, so 007 leaves 7. Typing a
// point moves the caret behind it, and from there digits overwrite the decimals from left to
// right.
TEST(NumberEntryFromRight, DigitsShiftInLeftOfThePointAsATillTakesThem)
{
    Modes till;
    till.fromRight = true;
    // In the signed case the minus keeps position 0 and only the digits shift, so 3 becomes 34
    // beside it. A seventh digit in the amount, or a sixth in the five-slot integer, changes
    // nothing.
    const ModeCase cases[] = {
        {"an amount", MASK_DECIMAL, AMOUNT_MASK, U8("_____0.00€"), 0, "1234", U8("__1234.00€"), 6},
        {"from the point", MASK_DECIMAL, AMOUNT_MASK, U8("_____0.00€"), 6, "5", U8("_____5.00€"), 6},
        {"then the decimals", MASK_DECIMAL, AMOUNT_MASK, U8("_____0.00€"), 0, "12.5", U8("____12.50€"), 8},
        {"leading zeros give way", MASK_DECIMAL, AMOUNT_MASK, U8("_____0.00€"), 0, "007", U8("_____7.00€"), 6},
        {"full whole part", MASK_DECIMAL, AMOUNT_MASK, U8("_____0.00€"), 0, "1234567", U8("123456.00€"), 6},
        {"signed amount", MASK_SIGNED_DECIMAL, "#####.##", "-___3.00", 0, "4", "-__34.00", 5},
        {"integer", MASK_INTEGER, "#####", "_____", 0, "4021", "_4021", 5},
        {"integer full", MASK_INTEGER, "#####", "_____", 0, "123456", "12345", 5},
        {"a zero into an empty integer", MASK_INTEGER, "####", "____", 0, "0", "___0", 4},
        {"zeros into an empty integer", MASK_INTEGER, "####", "____", 0, "00", "___0", 4},
        {"decimals as usual", MASK_DECIMAL, AMOUNT_MASK, U8("____12.00€"), 7, "5", U8("____12.50€"), 8},
        // The point empties nothing: the digits already stand against it.
        {"the point from the start", MASK_DECIMAL, AMOUNT_MASK, U8("___123.00€"), 0, ".5", U8("___123.50€"), 8},
    };
    for (const ModeCase& c : cases)
        ExpectTyped(c, till);
    // With the mode off the digits fill the slots from the caret on, leaving a gap before the 0.
    ExpectTyped(ModeCase{"off", MASK_DECIMAL, AMOUNT_MASK, U8("_____0.00€"), 0, "12", U8("12___0.00€"), 2}, Modes());
}

TEST(NumberEntryFromRight, AFullWholePartRefusesTheDigit)
{
    FieldFixture field(MASK_DECIMAL, AMOUNT_MASK, U8("123456.00€"), 6);
    // All six whole slots are taken, so shifting would push the 1 out; the digit is refused
    // instead.
    const KeyEdit edit = field.NumberFromRight().Type("7");
    EXPECT_EQ(edit.refusal, MaskRefusal::PAST_END);
    EXPECT_EQ(field.Text(), U8("123456.00€"));
    EXPECT_FALSE(TakesDigitFromRight(CompileMask(MASK_ALPHABETIC, ALPHA_MASK), 0));
    // The slots are at 1 to 4, so the whole part ends at 5, on the closing bracket and not at the
    // mask's end.
    EXPECT_EQ(WholePartEnd(CompileMask(MASK_SIGNED_INTEGER, "(####)")), 5);
}

TEST(UndoKeys, CtrlZUndoesCtrlYAndCtrlShiftZRedo)
{
    const MaskLayout alpha = CompileMask(MASK_ALPHABETIC, ALPHA_MASK);
    const FieldState field{alpha, 0, 11, false};
    // Ctrl+Z may arrive as the control code 26 or as the letter with the Ctrl modifier, and Ctrl+Y
    // likewise as 25 or the letter; both forms must be understood.
    EXPECT_EQ(EditForChar(field, 26, 26, wxMOD_CONTROL).op, EditOp::UNDO);
    EXPECT_EQ(EditForChar(field, 'z', 'z', wxMOD_CONTROL).op, EditOp::UNDO);
    // The code is the same as for undo, so Shift alone decides between the two.
    EXPECT_EQ(EditForChar(field, 26, 26, wxMOD_CONTROL | wxMOD_SHIFT).op, EditOp::REDO);
    EXPECT_EQ(EditForChar(field, 25, 25, wxMOD_CONTROL).op, EditOp::REDO);
    EXPECT_EQ(EditForChar(field, 'Y', 'Y', wxMOD_CONTROL).op, EditOp::REDO);
    EXPECT_EQ(EditForChar(field, 'z', 'z', 0).op, EditOp::REPLACE); // without Ctrl it types
}

} // namespace
