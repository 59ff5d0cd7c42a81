// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// What each key does to a field's text and caret, without a window.
#include "core/keymap.h"

#include "../support/fieldfixture.h"
#include "../support/testtext.h"

#include <wx/defs.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace maskctrl;

namespace
{

// Table rows describe a field before an event and the text and caret expected after it. Most tests
// build a fresh FieldFixture per row, feed it a key, a character or a foreign change, then compare
// both values with Shows. Tests that need only the decision call EditForChar, IsTypingKey or
// EditForDeletedSelection directly and look at the result. Since each row has its own fixture,
// rows don't depend on their order; within a row, settings such as ProcessTab or Select must come
// before the key.
const wxString NONE = "";

// One key press on one field. The rows are aggregate-initialised, so the order of the members is
// the order of the columns in the tables below, and a new member has to be added to every row at
// the same place.
struct KeyCase
{
    const char* name;
    int kind;
    wxString mask;
    wxString text;
    // A caret counts the characters before it: 0 stands before the first, 11 behind the last of an
    // eleven-character text.
    long caret;
    int key;
    wxString textAfter;
    long caretAfter;
};

TEST(KeyMap, MovesClearsAndReRendersAsTheKeyMapSays)
{
    // Backspace at caret 4 of "ABCD-______" empties position 3 and leaves "_" there, so nothing
    // behind it shifts; at caret 5 it meets the literal and only moves to 4. Without a mask the
    // character really goes: "abc" at 2 becomes "ac". End also closes gaps: "A_C_" becomes "AC__",
    // and in the amount "5____0.00€" becomes "____50.00€". Delete without a selection empties the
    // field whatever the caret, and an amount then shows its zero, not bare slots.
    const KeyCase cases[] = {
        {"Home", 1, ALPHA_MASK, "AB__-______", 3, WXK_HOME, "AB__-______", 0},
        {"keypad Home", 1, ALPHA_MASK, "AB__-______", 3, WXK_NUMPAD_HOME, "AB__-______", 0},
        {"Left", 1, ALPHA_MASK, "AB__-______", 3, WXK_LEFT, "AB__-______", 2},
        {"keypad Left", 1, ALPHA_MASK, "AB__-______", 3, WXK_NUMPAD_LEFT, "AB__-______", 2},
        {"Left at 0", 1, ALPHA_MASK, "AB__-______", 0, WXK_LEFT, "AB__-______", 0},
        {"Right", 1, ALPHA_MASK, "AB__-______", 3, WXK_RIGHT, "AB__-______", 4},
        {"keypad Right", 1, ALPHA_MASK, "AB__-______", 3, WXK_NUMPAD_RIGHT, "AB__-______", 4},
        {"Right at the end", 1, ALPHA_MASK, "AB__-______", 11, WXK_RIGHT, "AB__-______", 11},
        {"End re-renders", 1, ALPHA_MASK, "A_C_-______", 2, WXK_END, "AC__-______", 11},
        {"keypad End", 1, ALPHA_MASK, "A_C_-______", 0, WXK_NUMPAD_END, "AC__-______", 11},
        {"End in the amount", 4, AMOUNT_MASK, U8("5____0.00€"), 1, WXK_END, U8("____50.00€"), 10},
        {"Delete", 1, ALPHA_MASK, "ABCD-______", 5, WXK_DELETE, "____-______", 0},
        {"keypad Delete", 1, ALPHA_MASK, "ABCD-______", 5, WXK_NUMPAD_DELETE, "____-______", 0},
        {"Delete in the amount", 4, AMOUNT_MASK, U8("5____0.00€"), 3, WXK_DELETE, U8("_____0.00€"), 0},
        {"Delete without mask", 99, NONE, "abc", 2, WXK_DELETE, "", 0},
        {"Backspace over a literal", 1, ALPHA_MASK, "ABCD-______", 5, WXK_BACK, "ABCD-______", 4},
        {"Backspace on a slot", 1, ALPHA_MASK, "ABCD-______", 4, WXK_BACK, "ABC_-______", 3},
        {"Backspace at 0", 1, ALPHA_MASK, "ABCD-______", 0, WXK_BACK, "ABCD-______", 0},
        {"Backspace without mask", 99, NONE, "abc", 2, WXK_BACK, "ac", 1},
        {"Backspace at 0 without mask", 99, NONE, "abc", 0, WXK_BACK, "abc", 0},
        {"Return", 1, ALPHA_MASK, "A_C_-______", 2, WXK_RETURN, "A_C_-______", 2},
        {"Escape", 1, ALPHA_MASK, "A_C_-______", 2, WXK_ESCAPE, "A_C_-______", 2},
        {"Up", 1, ALPHA_MASK, "AB__-______", 3, WXK_UP, "AB__-______", 3},
        {"Down", 1, ALPHA_MASK, "AB__-______", 3, WXK_DOWN, "AB__-______", 3},
        {"Page Up", 1, ALPHA_MASK, "AB__-______", 3, WXK_PAGEUP, "AB__-______", 3},
        {"Page Down", 1, ALPHA_MASK, "AB__-______", 3, WXK_PAGEDOWN, "AB__-______", 3},
        {"Insert", 1, ALPHA_MASK, "AB__-______", 3, WXK_INSERT, "AB__-______", 3},
        {"F2", 1, ALPHA_MASK, "AB__-______", 3, WXK_F2, "AB__-______", 3},
        {"keypad Enter", 1, ALPHA_MASK, "A_C_-______", 3, WXK_NUMPAD_ENTER, "A_C_-______", 3},
        // Past the mask's end every position is a literal.
        {"Backspace past the mask", 99, "(##)", "(__)xy", 6, WXK_BACK, "(__)xy", 5},
    };
    for (const KeyCase& c : cases)
    {
        FieldFixture field(c.kind, c.mask, c.text, c.caret);
        // Keys that change nothing, such as F2, Return or Page Up, must still not be passed on.
        // Comparing text and caret alone would miss that, because a passed-on key leaves both as
        // they were too.
        EXPECT_NE(field.Key(c.key).op, EditOp::PASS_ON) << c.name;
        EXPECT_TRUE(field.Shows(c.textAfter, c.caretAfter)) << c.name;
    }
}

TEST(KeyMap, TabEmptiesSlotsOnlyWhenTheFieldProcessesTab)
{
    // Without ProcessTab the key has to come back as PASS_ON with the text untouched, even though
    // the caret stands on a filled slot.
    FieldFixture passed(1, ALPHA_MASK, "ABCD-______", 1);
    EXPECT_EQ(passed.Key(WXK_TAB).op, EditOp::PASS_ON);
    EXPECT_EQ(passed.Text(), "ABCD-______");

    // On a slot Tab empties the position behind the caret and steps on: at caret 1 the "B" goes
    // and the caret moves to 2. On the literal at 4 it only steps. Without a mask the character is
    // removed and the rest closes up, so the caret stays at 1. At the end of either text nothing
    // happens.
    const KeyCase cases[] = {
        {"Tab on a slot", 1, ALPHA_MASK, "ABCD-______", 1, WXK_TAB, "A_CD-______", 2},
        {"Tab on a literal", 1, ALPHA_MASK, "ABCD-______", 4, WXK_TAB, "ABCD-______", 5},
        {"Tab at the end", 1, ALPHA_MASK, "ABCD-EFGHIJ", 11, WXK_TAB, "ABCD-EFGHIJ", 11},
        {"Tab without mask", 99, NONE, "abc", 1, WXK_TAB, "ac", 1},
        {"Tab at the end without mask", 99, NONE, "abc", 3, WXK_TAB, "abc", 3},
    };
    for (const KeyCase& c : cases)
    {
        FieldFixture field(c.kind, c.mask, c.text, c.caret);
        // ProcessTab has to come before Key in the chain, since the decision about Tab is taken
        // when the key arrives.
        field.ProcessTab().Key(c.key);
        EXPECT_TRUE(field.Shows(c.textAfter, c.caretAfter)) << c.name;
    }
}

// The toolkit opens the context menu from the Menu key and Shift+F10.
TEST(KeyMap, TheMenuKeysGoOnToTheToolkit)
{
    struct MenuCase
    {
        int key;
        int modifiers;
        bool passedOn;
    };
    // F10 is passed on with Shift alone. Plain F10 and Ctrl+Shift+F10 are kept, so the modifiers
    // have to be compared as a whole; testing for the Shift bit would let the last row through.
    const MenuCase cases[] = {
        {WXK_MENU, 0, true},
        {WXK_F10, wxMOD_SHIFT, true},
        {WXK_F10, 0, false},
        {WXK_F10, wxMOD_CONTROL | wxMOD_SHIFT, false},
    };
    const MaskLayout alpha = CompileMask(1, ALPHA_MASK);
    for (const MenuCase& c : cases)
    {
        // The state is built by hand for caret 3 in an eleven-character text, because only the
        // decision is checked and no text has to change.
        const FieldState state{alpha, 3, 11, false};
        EXPECT_EQ(EditForChar(state, c.key, WXK_NONE, c.modifiers).op == EditOp::PASS_ON, c.passedOn)
            << "key " << c.key << " with " << c.modifiers;
    }
}

// The same columns as KeyCase, with a typed character in place of the key code. It is a wxUniChar
// so that rows can hold characters outside ASCII, NUL and a lone surrogate.
struct TypeCase
{
    const char* name;
    int kind;
    wxString mask;
    wxString text;
    long caret;
    wxUniChar ch;
    wxString textAfter;
    long caretAfter;
};

TEST(KeyMap, TypingOverwritesSlotsAndSkipsLiterals)
{
    // With a mask a character overwrites: "A" at 0 gives "A___-______". On a literal it is dropped
    // and the caret steps over, so "E" at 4 only moves to 5. A rejected character leaves the caret
    // where it was. A point empties the whole-number slots from the caret up to the mask's point:
    // "12___0.00€" at 2 becomes "12____.00€" with caret 7. A sign is written to position 0
    // wherever the caret is, even over a literal there. Without a mask characters are inserted.
    const TypeCase cases[] = {
        {"letter on a slot", 1, ALPHA_MASK, "____-______", 0, 'A', "A___-______", 1},
        {"letter on the literal", 1, ALPHA_MASK, "ABCD-______", 4, 'E', "ABCD-______", 5},
        {"rejected digit", 1, ALPHA_MASK, "____-______", 0, '5', "____-______", 0},
        {"at the end of a full text", 1, ALPHA_MASK, "ABCD-EFGHIJ", 11, 'K', "ABCD-EFGHIJ", 11},
        {"digit into the amount", 4, AMOUNT_MASK, U8("_____0.00€"), 0, '5', U8("5____0.00€"), 1},
        // The point ends the whole number: the caret goes past the mask's point.
        {"point into the amount", 4, AMOUNT_MASK, U8("_____0.00€"), 2, '.', U8("______.00€"), 7},
        {"point after typed digits", 4, AMOUNT_MASK, U8("12___0.00€"), 2, '.', U8("12____.00€"), 7},
        {"point on the mask's point", 4, AMOUNT_MASK, U8("__1234.56€"), 6, '.', U8("__1234.56€"), 7},
        {"second point refused", 4, AMOUNT_MASK, U8("__1234.56€"), 7, '.', U8("__1234.56€"), 7},
        {"point without a point in the mask", 4, "####", "__12", 0, '.', "__12", 0},
        {"literal typed where it stands", 6, "(###.##)", "(___.__)", 0, '(', "(___.__)", 1},
        {"literal point of the digit kind", 6, "(###.##)", "(123.__)", 4, '.', "(123.__)", 5},
        {"another literal refused", 6, "(###.##)", "(123.__)", 4, '/', "(123.__)", 4},
        {"minus to position 0", 5, "#####.##", "+__12.50", 4, '-', "-__12.50", 1},
        {"plus over a literal at 0", 3, "(###)", "(_12)", 3, '+', "+_12)", 1},
        {"minus rejected by the unsigned decimal", 4, AMOUNT_MASK, U8("_____0.00€"), 0, '-', U8("_____0.00€"), 0},
        {"x into the free field", 99, NONE, U8("€Farovelund"), 0, 'x', U8("x€Farovelund"), 1},
        {"euro into the free field", 99, NONE, U8("€Farovelund"), 0, wxUniChar(0x20AC), U8("€€Farovelund"), 1},
        {"e acute into the free field", 99, NONE, "ab", 1, wxUniChar(233), U8("aéb"), 2},
        {"e acute rejected by letters", 1, ALPHA_MASK, "____-______", 0, wxUniChar(233), "____-______", 0},
        // Control characters never go into a field, even where a class holds them.
        {"line feed is never typed", 1, ALPHA_MASK, "____-______", 0, '\n', "____-______", 0},
        {"form feed is never typed", 6, ALPHA_MASK, "____-______", 0, '\f', "____-______", 0},
        {"control character not into the free field", 99, NONE, "ab", 2, wxUniChar(1), "ab", 2},
        {"control character rejected by a class", 0, ALPHA_MASK, "____-______", 0, wxUniChar(1), "____-______", 0},
        {"NUL cannot be held by the entry", 99, NONE, "ab", 1, wxUniChar(0), "ab", 1},
        {"lone surrogate cannot be held", 99, NONE, "ab", 1, wxUniChar(0xD800), "ab", 1},
        {"kind 7 rejects digits", 7, "###", "___", 0, '1', "___", 0},
        {"past the mask's end", 99, "(##)", "(__)xy", 5, 'a', "(__)xy", 6},
        {"a short display grows into its slot", 1, ALPHA_MASK, "AB", 2, 'C', "ABC", 3},
    };
    for (const TypeCase& c : cases)
    {
        FieldFixture field(c.kind, c.mask, c.text, c.caret);
        // The returned edit is not looked at here, as a refused character shows itself by the
        // unchanged text and caret in its row.
        field.Type(c.ch);
        EXPECT_TRUE(field.Shows(c.textAfter, c.caretAfter)) << c.name;
    }
}

TEST(KeyMap, AltKeysGoOnToTheDialogsMnemonics)
{
    const MaskLayout alpha = CompileMask(1, ALPHA_MASK);
    // The list mixes letters with editing keys on purpose: Alt has to win over the handling that
    // Left, Backspace and Delete get without it.
    for (int key : {int('q'), int('A'), int(WXK_LEFT), int(WXK_BACK), int(WXK_DELETE)})
    {
        const FieldState state{alpha, 0, 11, false};
        EXPECT_EQ(EditForChar(state, key, WXK_NONE, wxMOD_ALT).op, EditOp::PASS_ON) << key;
    }
    const FieldState state{alpha, 0, 11, false};
    // Shift only changes which character arrives, so the key still types. wxMOD_ALTGR in the check
    // after it contains the Alt bit, so a plain test for that bit would wrongly pass AltGr
    // characters on.
    EXPECT_EQ(EditForChar(state, 'q', 'q', wxMOD_SHIFT).op, EditOp::REPLACE);
    // Ctrl+Alt is how AltGr arrives on some systems: it types.
    EXPECT_EQ(EditForChar(state, 'q', 'q', wxMOD_ALTGR).op, EditOp::REPLACE);
}

TEST(KeyMap, TypingAWordStopsAtTheLiteral)
{
    FieldFixture field(1, ALPHA_MASK, "____-______", 0);
    // "A" to "D" fill positions 0 to 3 and leave the caret at 4, on the literal. "E" is used up by
    // the step to 5 and is not carried into the slot there; a word typed without its hyphen loses
    // one letter.
    field.Type("ABCDE");
    EXPECT_TRUE(field.Shows("ABCD-______", 5));
}

// Backspace then typing again restores the text: the slots keep their places.
TEST(KeyMap, BackspaceAndRetypeKeepTheMasksShape)
{
    FieldFixture field(1, ALPHA_MASK, "ABCD-EFGHIJ", 11);
    // The first Backspace empties position 10, the second position 9, which leaves the caret at 9.
    // The "X" typed afterwards lands there and shows that the caret followed the deletions.
    field.Key(WXK_BACK);
    field.Key(WXK_BACK);
    EXPECT_EQ(field.Text(), "ABCD-EFGH__");
    field.Type(wxUniChar('X'));
    EXPECT_TRUE(field.Shows("ABCD-EFGHX_", 10));
}

} // namespace

namespace
{

TEST(KeyMap, TheKeypadTypesItsDigitsPointAndSigns)
{
    // Position 0 of this mask's display holds the sign, as in "+__12.50", which leaves four
    // positions for whole digits.
    const wxString signedMask = "#####.##";
    struct KeypadCase
    {
        int kind;
        wxString mask;
        wxString text;
        int key;
        wxString textAfter;
    };
    // The caret is at 0 in every row. The decimal key therefore empties all whole-number slots,
    // the shown zero included, and gives "______.00€". The minus and plus keys replace the sign at
    // position 0 and leave the digits alone. Without a mask the character goes in front of "ab".
    const KeypadCase cases[] = {
        {4, AMOUNT_MASK, U8("_____0.00€"), WXK_NUMPAD5, U8("5____0.00€")},
        {4, AMOUNT_MASK, U8("_____0.00€"), WXK_NUMPAD_DECIMAL, U8("______.00€")},
        {5, signedMask, "+__12.50", WXK_NUMPAD_SUBTRACT, "-__12.50"},
        {5, signedMask, "-__12.50", WXK_NUMPAD_ADD, "+__12.50"},
        {99, NONE, "ab", WXK_NUMPAD0, "0ab"},
        {99, NONE, "ab", WXK_NUMPAD_DIVIDE, "/ab"},
        {4, AMOUNT_MASK, U8("_____0.00€"), WXK_NUMPAD_MULTIPLY, U8("_____0.00€")}, // not of the kind
        {99, NONE, "ab", WXK_NUMPAD_F1, "ab"},                                // types nothing
    };
    for (const KeypadCase& c : cases)
    {
        FieldFixture field(c.kind, c.mask, c.text, 0);
        // Only the key code is handed over, so the character has to come from the code itself, for
        // example "5" from WXK_NUMPAD5.
        field.Key(c.key);
        EXPECT_EQ(field.Text(), c.textAfter) << "key " << c.key;
    }
}

TEST(KeyMap, TypingKeysAreThoseThatTypeACharacter)
{
    // What a key-down event reports: a key code, a Unicode character that may be WXK_NONE, and the
    // modifiers.
    struct KeyDownCase
    {
        int keyCode;
        wxUniChar unicode;
        int modifiers;
        bool typing;
    };
    // Neither value is enough alone. The euro row has a character but no key code, the keypad rows
    // a key code but no character. Backspace, Delete and Return do report a Unicode value, but it
    // is a control character and must not count as typing. Ctrl or Alt alone rules typing out,
    // while both together, as AltGr, allow it.
    const KeyDownCase cases[] = {
        {'A', 'a', 0, true},
        {'A', 'A', wxMOD_SHIFT, true},
        {WXK_NONE, wxUniChar(0x20AC), 0, true},
        {WXK_NUMPAD7, WXK_NONE, 0, true},
        {WXK_NUMPAD_DECIMAL, WXK_NONE, 0, true},
        {WXK_NUMPAD_SEPARATOR, WXK_NONE, 0, true}, // GTK's key-down of the German keypad's «,»
        {'Q', 'q', wxMOD_ALTGR, true},
        {'A', 'a', wxMOD_CONTROL, false},
        {'A', 'a', wxMOD_ALT, false},
        {WXK_LEFT, WXK_NONE, 0, false},
        {WXK_BACK, WXK_BACK, 0, false},
        {WXK_DELETE, WXK_DELETE, 0, false},
        {WXK_RETURN, WXK_RETURN, 0, false},
        {WXK_NUMPAD_ENTER, WXK_NONE, 0, false},
        {WXK_NUMPAD_HOME, WXK_NONE, 0, false},
    };
    for (const KeyDownCase& c : cases)
        EXPECT_EQ(IsTypingKey(c.keyCode, c.unicode, c.modifiers), c.typing) << "key " << c.keyCode;
}

// A typed character over a selection empties its slots and types at its start,
// in one edit; the caret alone types as ever.
TEST(KeyMap, TypingOverASelectionEmptiesItFirst)
{
    struct SelectionCase
    {
        const char* name;
        int kind;
        wxString mask;
        wxString text;
        // The two ends may come in either order; a selection made backwards has from greater than
        // to.
        long from, to;
        wxUniChar ch;
        wxString textAfter;
        long caretAfter;
    };
    // The slots stand at 1-3, 5-6, 8-11, 13-14, 16-17 and 20-22. The positions between are
    // literals, the euro sign is at 23, and the whole text is 24 long.
    const wxString digits = U8("(###.##)####/##/##--###€");
    // Typing "7" over 4 to 9 of "__1234.56€" empties positions 4, 5, 7 and 8, keeps the point at 6
    // and writes at 4: "__127_.__€". If the selection starts on a literal, the character goes to
    // the first slot inside it, unlike typing at a bare caret, where it would be dropped. If the
    // character is refused or the selection holds no slot, the selected text stays and the caret
    // goes to the selection's start.
    const SelectionCase cases[] = {
        {"the whole amount", 4, AMOUNT_MASK, U8("_____0.00€"), 0, 10, '4', U8("4_____.__€"), 1},
        {"a selection made backwards", 4, AMOUNT_MASK, U8("_____0.00€"), 10, 0, '4', U8("4_____.__€"), 1},
        {"part of the amount", 4, AMOUNT_MASK, U8("__1234.56€"), 2, 6, '9', U8("__9___.56€"), 3},
        {"across the point", 4, AMOUNT_MASK, U8("__1234.56€"), 4, 9, '7', U8("__127_.__€"), 5},
        {"the literals stay", 1, ALPHA_MASK, "AB_D-EF____", 1, 6, 'x', "Ax__-_F____", 2},
        {"from a literal the character goes into the first slot", 6, digits, U8("(123.45)2009/12/34--567€"), 0,
         24, '1', U8("(1__.__)____/__/__--___€"), 2},
        {"the literal at the start steps over it", 6, digits, U8("(123.45)2009/12/34--567€"), 0, 24, '(',
         U8("(___.__)____/__/__--___€"), 1},
        {"a selection of literals has no slot", 6, digits, U8("(123.45)2009/12/34--567€"), 7, 8, '5',
         U8("(123.45)2009/12/34--567€"), 7},
        {"part from a literal", 6, digits, U8("(   .  )2009/12/34--567€"), 7, 12, '5',
         U8("(   .  )5___/12/34--567€"), 9},
        {"a point ends the whole number", 4, AMOUNT_MASK, U8("__1234.56€"), 0, 10, '.', U8("______.__€"), 7},
        {"a point past the mask's point", 4, AMOUNT_MASK, U8("__1234.56€"), 7, 9, '.', U8("__1234.56€"), 7},
        {"a sign goes to position 0", 5, "#####.##", "+__12.50", 3, 8, '-', "-____.__", 1},
        {"the caret alone overwrites", 4, AMOUNT_MASK, U8("_____0.00€"), 0, 0, '5', U8("5____0.00€"), 1},
        {"a refused character changes nothing", 4, AMOUNT_MASK, U8("__1234.56€"), 2, 6, 'x', U8("__1234.56€"), 2},
        {"without a mask it replaces the selection", 99, NONE, U8("€Farovelund"), 1, 5, 'x', U8("€xvelund"), 2},
        {"a lone surrogate cannot be held", 99, NONE, U8("€Farovelund"), 1, 5, wxUniChar(0xD800), U8("€Farovelund"), 1},
    };
    // Left open: without the text the selection cannot be emptied; the character goes in at its start.
    const MaskLayout amount = CompileMask(4, AMOUNT_MASK);
    FieldState textless{amount, 0, 10, false};
    // The selection now runs from 0 to 10, but the state has no text to empty it in.
    textless.selectionTo = 10;
    wxString text = U8("_____0.00€");
    long caret = 0;
    SimulateEdit(amount, EditForChar(textless, '4', '4'), text, caret);
    // The zero at position 5 is still there, where the first row of the table, with the text
    // known, gives "4_____.__€".
    EXPECT_EQ(text, U8("4____0.00€"));
    for (const SelectionCase& c : cases)
    {
        // The fixture starts with its caret at the lower end of the selection, also for rows whose
        // selection runs backwards.
        FieldFixture field(c.kind, c.mask, c.text, std::min(c.from, c.to));
        field.Select(c.from, c.to);
        EXPECT_NE(field.Type(c.ch).op, EditOp::REMOVE) << c.name; // one edit, no deletion first
        EXPECT_TRUE(field.Shows(c.textAfter, c.caretAfter)) << c.name;
    }
}

TEST(KeyMap, BackspaceAndDeleteEmptyTheSelection)
{
    struct EraseCase
    {
        const char* name;
        int kind;
        wxString mask;
        wxString text;
        long from, to;
        wxString textAfter;
    };
    // Slots inside the range are emptied and nothing moves up: 2 to 7 of "ABCD-EFGHIJ" gives
    // "AB__-__GHIJ", with the hyphen kept. Erasing the whole amount by selection leaves bare
    // slots, "______.__€", whereas Delete without a selection brings the zero back.
    const EraseCase cases[] = {
        {"part of a word", 1, ALPHA_MASK, "ABCD-EFGHIJ", 2, 7, "AB__-__GHIJ"},
        {"the whole amount", 4, AMOUNT_MASK, U8("__1234.56€"), 0, 10, U8("______.__€")},
        {"backwards", 4, AMOUNT_MASK, U8("__1234.56€"), 9, 4, U8("__12__.__€")},
        {"without a mask the characters go", 99, NONE, "abcdef", 1, 4, "aef"},
    };
    // With a selection both keys must do the same, so each row runs once for either key.
    for (const int key : {int(WXK_BACK), int(WXK_DELETE)})
        for (const EraseCase& c : cases)
        {
            FieldFixture field(c.kind, c.mask, c.text, c.to);
            field.Select(c.from, c.to);
            field.Key(key);
            // The caret ends at the lower end of the range, whichever way the selection was made.
            EXPECT_TRUE(field.Shows(c.textAfter, std::min(c.from, c.to))) << c.name << ", key " << key;
        }
}

// A change the key map did not make, put back into the mask's shape.
TEST(ForeignChange, IsUndoneIntoTheMasksShape)
{
    // The text before and after a change that reached the field without a key, the caret it left,
    // and what the field must show once repaired.
    struct ForeignCase
    {
        const char* name;
        int kind;
        wxString mask;
        wxString before;
        wxString after;
        long caret; // after the change
        wxString textAfter;
        long caretAfter;
    };
    // The repair finds what was inserted or removed by comparing both texts. "____507.00€" with
    // caret 7 holds a new "7" at position 6, where the point belongs, so the digit goes to the
    // next slot: "____50.70€", caret 8. Replacing "bc" by "X" fills one slot and empties the
    // other: "aX_d-efghij". In the last row five characters stand before the caret and three of
    // them are control characters, so it ends at 2.
    const ForeignCase cases[] = {
        {"a committed digit overwrites its slot", 4, AMOUNT_MASK, U8("_____0.00€"), U8("5_____0.00€"), 1,
         U8("5____0.00€"), 1},
        {"a committed letter is refused", 4, AMOUNT_MASK, U8("_____0.00€"), U8("A_____0.00€"), 1,
         U8("_____0.00€"), 0},
        {"on a literal it goes into the next slot", 4, AMOUNT_MASK, U8("____50.00€"), U8("____507.00€"), 7,
         U8("____50.70€"), 8},
        {"a deleted selection empties its slots", 1, ALPHA_MASK, "abcd-efghij", "ab-efghij", 2,
         "ab__-efghij", 2},
        {"a removed head comes back", 4, AMOUNT_MASK, U8("____12.50€"), U8("12.50€"), 0, U8("____12.50€"), 0},
        {"a replaced selection", 1, ALPHA_MASK, "abcd-efghij", "aXd-efghij", 2, "aX_d-efghij", 2},
        {"the whole text replaced", 1, ALPHA_MASK, "____-______", "abcdefghij", 10, "abcd-efghij", 11},
        {"everything removed", 6, U8("(###)€"), U8("(123)€"), "", 0, U8("(___)€"), 0},
        // The texts alone could place the "_" anywhere in the run; the caret says where.
        {"an ambiguous insertion ends at the caret", 1, ALPHA_MASK, "A___-______", "A____-______", 2,
         "A___-______", 2},
        {"without a mask the change stays", 99, NONE, "ab", "aXb", 2, "aXb", 2},
        {"without a mask its control characters go", 99, NONE, "ab", "a\tX\x1b\nb", 5, "aXb", 2},
    };
    for (const ForeignCase& c : cases)
    {
        FieldFixture field(c.kind, c.mask, c.before);
        // The caret handed in is the one after the change; the repair needs it where the texts
        // alone leave the place open.
        field.ChangeTo(c.after, c.caret);
        EXPECT_TRUE(field.Shows(c.textAfter, c.caretAfter)) << c.name;
    }
}

// GTK deletes the selection before it hands the input method's commit over;
// only that deletion is put back, every other change is left to EditForForeignChange.
TEST(ForeignChange, ASelectionDeletedAheadOfACommitComesBack)
{
    struct DeletedCase
    {
        const char* name;
        wxString mask;
        wxString before;
        long from, to; // the selection the key found
        wxString after;
        bool undone;
        long caret;
    };
    // The deletion is recognised only if the text before, less exactly the selected range, equals
    // the text after. Taking 3 to 7 out of "(123)2009/12€" leaves "(1209/12€", which matches.
    // "-efghi" has also lost its last letter, so it doesn't. In the repeated "a" row the texts
    // can't tell which two went; the selection says it was those from 1.
    const DeletedCase cases[] = {
        {"the whole text", ALPHA_MASK, "abcd-efghij", 0, 11, "", true, 0},
        {"a range over a literal", U8("(###)####/##€"), U8("(123)2009/12€"), 3, 7, U8("(1209/12€"), true, 3},
        {"a repeated character", ALPHA_MASK, "aaaa-aaaaaa", 1, 3, "aa-aaaaaa", true, 1},
        {"more than the selection went", ALPHA_MASK, "abcd-efghij", 0, 4, "-efghi", false, 0},
        {"another range went", ALPHA_MASK, "abcd-efghij", 0, 2, "abd-efghij", false, 0},
        {"something was inserted too", ALPHA_MASK, "abcd-efghij", 0, 4, "x-efghij", false, 0},
        {"no selection", ALPHA_MASK, "abcd-efghij", 2, 2, "abcd-efghij", false, 0},
        {"a selection past the text", ALPHA_MASK, "abcd", 2, 9, "ab", false, 0},
        {"without a mask the deletion stays", NONE, "abcd", 1, 3, "ad", false, 0},
    };
    for (const DeletedCase& c : cases)
    {
        const KeyEdit edit = EditForDeletedSelection(CompileMask(MASK_NONE, c.mask), c.before, c.from, c.to, c.after);
        // ASSERT_ ends the test at the first wrong decision, so an edit that should not exist is
        // never applied below. For rows not undone the caret column is not read.
        ASSERT_EQ(edit.op != EditOp::NONE, c.undone) << c.name;
        if (!c.undone)
            continue;
        // The fixture holds the text as the deletion left it, with the caret at the selection's
        // start. Applying the edit has to give back the text before.
        FieldFixture field(99, c.mask, c.after, c.from);
        field.Apply(edit);
        EXPECT_TRUE(field.Shows(c.before, c.caret)) << c.name;
    }
}

} // namespace
