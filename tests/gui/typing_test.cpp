// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Typing into the demo's fields with real X key events.
#include "guitest.h"

#include <wx/uiaction.h>

#include <cstdlib>
#include <vector>

using namespace maskctrl;

namespace
{

// Drives the demo dialog's fields with key events and checks the text shown and the caret after
// them. The usual path is to set a start text with SetRawValue, give the field the focus and a
// caret through Focus, send keys with Type or Key, and compare GetValue and GetInsertionPoint.
// Focus has to come before the keys, because they go to whichever window holds the focus. Where a
// key arrives or the focus moves with a delay, the tests poll with WaitUntil instead of checking
// at once. The Tab test at the end builds its own dialog, as it needs a field with another window
// style.
class TypingTest : public DemoTest
{
protected:
    // Focuses the field with the caret at a position and nothing selected.
    void Focus(MaskTextCtrl* field, long caret = 0)
    {
        ASSERT_TRUE(FocusOn(field));
        // Set after the focus has arrived, since a toolkit may select the text or move the caret
        // when a field gains the focus.
        field->SetInsertionPoint(caret);
        Pump(20);
    }

    // A character that XTest cannot type through the simulator's key map.
    // xdotool maps it to a spare key only while it types (the delay), so it
    // runs in the background while the toolkit takes the key.
    void TypeWithXdotool(MaskTextCtrl* field, const char* utf8, const wxString& expected)
    {
        StartXdotool({"type", "--delay", "400", utf8});
        // StartXdotool does not wait for the key, so the value is polled for up to 20 seconds. The
        // failure text reads the field again after the wait and so shows what it ended with.
        EXPECT_TRUE(WaitUntil([&] { return field->GetValue() == expected; }, 20000))
            << "shows «" << field->GetValue() << "»";
    }

    bool HasFocus(wxWindow* window) const { return wxWindow::FindFocus() == window; }

    wxUIActionSimulator m_keys;
    // Filled by the handler that the euro test binds and does not unbind. As a member it outlives
    // the test body, which a local would not.
    std::vector<wxChar> m_seen;
};

// The mask has four letter slots, a literal at position 4 and six more slots. Caret positions
// count the literal too, so the fourth letter takes the caret from 3 to 5, and a full field ends
// at 11.
TEST_F(TypingTest, LettersFillTheSlotsAndStopAtTheLiteral)
{
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    Focus(alpha);
    Type("A");
    EXPECT_EQ(alpha->GetValue(), "A___-______");
    EXPECT_EQ(alpha->GetInsertionPoint(), 1);
    Type("BCDE");
    EXPECT_EQ(alpha->GetValue(), "ABCD-______");
    EXPECT_EQ(alpha->GetInsertionPoint(), 5);
    Type("7");
    EXPECT_EQ(alpha->GetValue(), "ABCD-______"); // a digit is not a letter
    EXPECT_EQ(alpha->GetInsertionPoint(), 5);
    // Seven letters for the six slots left: "e" to "j" fill positions 5 to 10 and "k" finds no
    // place.
    Type("efghijk");
    EXPECT_EQ(alpha->GetValue(), "ABCD-efghij"); // typing stops at the end
    EXPECT_EQ(alpha->GetInsertionPoint(), 11);
}

TEST_F(TypingTest, BackspaceSkipsTheLiteralThenEmptiesASlot)
{
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    // The raw value leaves out the literal, so these four letters fill exactly the slots before
    // the hyphen.
    alpha->SetRawValue("ABCD");
    Focus(alpha, 5);
    // The caret at 5 stands just behind the literal. The first Backspace only steps over it to 4;
    // the second empties slot 3 and moves there.
    Key(WXK_BACK);
    EXPECT_EQ(alpha->GetValue(), "ABCD-______");
    EXPECT_EQ(alpha->GetInsertionPoint(), 4);
    Key(WXK_BACK);
    EXPECT_EQ(alpha->GetValue(), "ABC_-______");
    EXPECT_EQ(alpha->GetInsertionPoint(), 3);
    alpha->SetInsertionPoint(0);
    Key(WXK_BACK);
    EXPECT_EQ(alpha->GetValue(), "ABC_-______");
    EXPECT_EQ(alpha->GetInsertionPoint(), 0);
}

TEST_F(TypingTest, EndReRendersAndPutsTheCaretAtTheEnd)
{
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    // An underscore in a raw value keeps a slot empty, which gives the text a gap. End closes it:
    // "C" moves from slot 2 to slot 1.
    alpha->SetRawValue("A_C");
    ASSERT_EQ(alpha->GetValue(), "A_C_-______");
    Focus(alpha, 1);
    Key(WXK_END);
    EXPECT_EQ(alpha->GetValue(), "AC__-______");
    EXPECT_EQ(alpha->GetInsertionPoint(), 11);
}

TEST_F(TypingTest, DeleteClearsTheWholeField)
{
    struct Case
    {
        MaskTextCtrl* field;
        wxString cleared;
    };
    // The alphabetic and amount fields get a text so that clearing them shows; the free field
    // already starts with one.
    m_dialog->m_alphaText->SetRawValue("ABCDEF");
    m_dialog->m_amountText->SetRawValue("12.5");
    const Case cases[] = {
        {m_dialog->m_alphaText, "____-______"},
        {m_dialog->m_freeText, ""},
        {m_dialog->m_amountText, U8("_____0.00€")},
    };
    for (const Case& c : cases)
    {
        // Any caret but 0 would do: the check below then proves that Delete itself moved it to the
        // start.
        Focus(c.field, 3);
        Key(WXK_DELETE);
        EXPECT_EQ(c.field->GetValue(), c.cleared);
        EXPECT_EQ(c.field->GetInsertionPoint(), 0);
    }
}

TEST_F(TypingTest, ReturnReRendersTheAmountAndKeepsTheFocus)
{
    MaskTextCtrl* amount = m_dialog->m_amountText;
    Focus(amount);
    // Typing overwrites the slot at the caret and leaves the rest alone, so "5" stands apart from
    // the "0.00" of an empty amount. Return drops the blanks between them, reads 50.00 and aligns
    // it to the right.
    Type("5");
    EXPECT_EQ(amount->GetValue(), U8("5____0.00€"));
    EXPECT_EQ(amount->GetInsertionPoint(), 1);
    Key(WXK_RETURN);
    EXPECT_EQ(amount->GetValue(), U8("____50.00€"));
    EXPECT_TRUE(HasFocus(amount));
}

TEST_F(TypingTest, ReturnReRendersTheOtherFieldsAndMovesTheFocusOn)
{
    MaskTextCtrl* const order[] = {m_dialog->m_alphaText, m_dialog->m_digitText,
                                   m_dialog->m_freeText, m_dialog->m_amountText};
    m_dialog->m_alphaText->SetRawValue("A_C");
    // Stops before the amount field, the last in the list, so order[i + 1] stays within the array.
    // Return in the amount field keeps the focus, as the test above checks.
    for (int i = 0; i < 3; ++i)
    {
        Focus(order[i]);
        Key(WXK_RETURN);
        EXPECT_TRUE(WaitUntil([&] { return HasFocus(order[i + 1]); })) << "from field " << i;
    }
    EXPECT_EQ(m_dialog->m_alphaText->GetValue(), "AC__-______");
    EXPECT_EQ(m_dialog->m_digitText->GetValue(), U8("(   .  )2009/12/34--567€"));
    EXPECT_EQ(m_dialog->m_freeText->GetValue(), U8("€Farovelund"));
}

TEST_F(TypingTest, TabAndShiftTabMoveTheFocus)
{
    Focus(m_dialog->m_alphaText, 2);
    Key(WXK_TAB);
    EXPECT_TRUE(WaitUntil([&] { return HasFocus(m_dialog->m_digitText); }));
    Key(WXK_TAB, wxMOD_SHIFT);
    EXPECT_TRUE(WaitUntil([&] { return HasFocus(m_dialog->m_alphaText); }));
    // Neither key may leave a trace in the text: no slot is filled or emptied on the way through.
    EXPECT_EQ(m_dialog->m_alphaText->GetValue(), "____-______");
    EXPECT_EQ(m_dialog->m_digitText->GetValue(), U8("(   .  )2009/12/34--567€"));
}

TEST_F(TypingTest, FreeFieldInsertsAnyCharacter)
{
    MaskTextCtrl* free = m_dialog->m_freeText;
    Focus(free, 0);
    Type("x");
    EXPECT_EQ(free->GetValue(), U8("x€Farovelund"));
    EXPECT_EQ(free->GetInsertionPoint(), 1);
    // This field has no slots, so characters push the rest along instead of overwriting it. The
    // caret is at 1 after "x", at 2 after the euro sign and at 3 after "é", which is therefore
    // what Backspace removes.
    TypeWithXdotool(free, "€", U8("x€€Farovelund"));
    TypeWithXdotool(free, "é", U8("x€é€Farovelund"));
    EXPECT_EQ(free->GetInsertionPoint(), 3);
    Key(WXK_BACK);
    EXPECT_EQ(free->GetValue(), U8("x€€Farovelund"));
    free->SetInsertionPoint(free->GetLastPosition());
    Type(" and more");
    EXPECT_EQ(free->GetValue(), U8("x€€Farovelund and more")); // no limit of 11
}

TEST_F(TypingTest, EuroIsRejectedByTheAmountField)
{
    MaskTextCtrl* amount = m_dialog->m_amountText;
    Focus(amount, 0);
    // Watch the characters that reach the field (this handler runs first, then
    // hands each one on), so that the test knows the "€" really arrived.
    amount->Bind(wxEVT_CHAR, [this](wxKeyEvent& event) {
        m_seen.push_back(event.GetUnicodeKey());
        event.Skip();
    });
    StartXdotool({"type", "--delay", "400", "€"});
    EXPECT_TRUE(WaitUntil([this] { return !m_seen.empty(); }, 20000));
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(m_seen.size(), 1u);
    EXPECT_EQ(m_seen[0], 0x20AC);
    EXPECT_EQ(amount->GetValue(), U8("_____0.00€"));
    EXPECT_EQ(amount->GetInsertionPoint(), 0);
}

// Eleven characters give the caret positions 0 to 11. Left at 0 and Right at 11 have nowhere to go
// and must not wrap round.
TEST_F(TypingTest, LeftAndRightStopAtTheEnds)
{
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    Focus(alpha, 0);
    Key(WXK_LEFT);
    EXPECT_EQ(alpha->GetInsertionPoint(), 0);
    Key(WXK_RIGHT);
    EXPECT_EQ(alpha->GetInsertionPoint(), 1);
    Key(WXK_HOME);
    EXPECT_EQ(alpha->GetInsertionPoint(), 0);
    alpha->SetInsertionPoint(11);
    Key(WXK_RIGHT);
    EXPECT_EQ(alpha->GetInsertionPoint(), 11);
    Key(WXK_LEFT, wxMOD_SHIFT);
    EXPECT_EQ(alpha->GetInsertionPoint(), 10);
    EXPECT_FALSE(alpha->HasSelection()); // Shift selects nothing
    EXPECT_EQ(alpha->GetValue(), "____-______");
}

TEST_F(TypingTest, OtherSpecialKeysChangeNothing)
{
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    alpha->SetRawValue("ABC");
    // A caret in the middle of the text would show a move in either direction.
    Focus(alpha, 2);
    for (int key : {WXK_UP, WXK_DOWN, WXK_PAGEUP, WXK_PAGEDOWN, WXK_INSERT, WXK_F2})
    {
        Key(key);
        EXPECT_EQ(alpha->GetValue(), "ABC_-______") << key;
        EXPECT_EQ(alpha->GetInsertionPoint(), 2) << key;
        EXPECT_TRUE(HasFocus(alpha)) << key;
    }
    Key('x', wxMOD_ALT); // Alt keys are mnemonics, not typing
    EXPECT_EQ(alpha->GetValue(), "ABC_-______");
    // A text with a gap tells the two cases apart: plain Return would close it to "AC__-______",
    // while Ctrl+Return must leave it.
    alpha->SetRawValue("A_C");
    Focus(alpha, 2);
    Key(WXK_RETURN, wxMOD_CONTROL);
    EXPECT_EQ(alpha->GetValue(), "A_C_-______"); // no re-rendering
    EXPECT_TRUE(HasFocus(alpha));                // no focus move
}

TEST_F(TypingTest, TypingOverAMouseSelectionKeepsTheMasksShape)
{
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    alpha->SetRawValue("ABCDEFG");
    Focus(alpha, 0);
    // Drag across the middle of the field.
    const wxRect field = alpha->GetScreenRect();
    const int y = field.y + field.height / 2;
    // The drag runs along the field's middle line from a quarter to three quarters of its width.
    // Each step settles before the next, so that the field sees a press, a move and a release in
    // turn.
    m_keys.MouseMove(field.x + field.width / 4, y);
    Settle();
    m_keys.MouseDown();
    Settle();
    m_keys.MouseMove(field.x + field.width * 3 / 4, y);
    Settle();
    m_keys.MouseUp();
    Settle();
    // Without a selection the rest would only test plain typing, so the test ends here if the drag
    // selected nothing.
    ASSERT_TRUE(alpha->HasSelection());
    long from, to;
    alpha->GetSelection(&from, &to);
    Type("z");
    const wxString text = alpha->GetValue();
    // How many letters the drag covers depends on the font and the field's width, so no exact text
    // is expected. What must hold is the length, the hyphen at position 4 and a single "z", a
    // letter the start text lacks.
    EXPECT_EQ(text.length(), 11u) << "«" << text << "»";
    EXPECT_EQ(text[4], '-') << "«" << text << "»";
    EXPECT_EQ(text.Freq('z'), 1) << "«" << text << "»";
}

// A field that takes Tab as a key: Tab empties the slot at the caret.
TEST(ProcessTabField, TabEmptiesTheSlotAndMovesOn)
{
    wxDialog* dialog = new wxDialog(nullptr, wxID_ANY, "Tab");
    // wxTE_PROCESS_TAB makes the toolkit hand Tab to the control instead of using it to move the
    // focus.
    MaskTextCtrl* field = new MaskTextCtrl(dialog, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                           wxDefaultSize, wxTE_PROCESS_TAB);
    field->SetMask(MASK_ALPHABETIC, "####-######");
    field->SetRawValue("ABCD");
    dialog->Show();
    ASSERT_TRUE(FocusOn(field));
    field->SetInsertionPoint(1);
    wxUIActionSimulator keys;
    // With the caret at 1, Tab empties the slot holding "B" and steps to 2. "C" and "D" stay where
    // they are, so the gap remains.
    keys.Char(WXK_TAB);
    Settle();
    EXPECT_EQ(field->GetValue(), "A_CD-______");
    EXPECT_EQ(field->GetInsertionPoint(), 2);
    EXPECT_EQ(wxWindow::FindFocus(), field);
    // A top-level window is deleted later, from the event loop, so the loop is run once more
    // before the test ends.
    dialog->Destroy();
    Pump(20);
}

} // namespace
