// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Fields with a class per slot (SetInputMask, Qt's syntax) met as a person
// meets them: a UK postcode, a MAC address and a product key, every key a real
// X event.
#include "guitest.h"

#include "maskctrl/masktextctrl.h"

#include <wx/clipbrd.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

#include <string>
#include <vector>

using namespace maskctrl;

namespace
{

// Drives masked text fields in a live dialog with keys, mouse and clipboard, then checks the text,
// caret, raw value and events that result. The dialog builds its fields from patterns and appends
// every refusal or completion it hears to one shared list, in order of arrival. The fixture makes
// a new dialog for each test. Tests normally focus a field before sending input, and that step
// also clears the list, so counts and indexes into it start from there. Tests that go through rows
// reuse the same fields, so a row first puts its field into a known state.
const char* const POSTCODE = ">AA9 9AA";
// H takes a hexadecimal digit and «;_» sets the character shown in an empty slot. The suffix is
// not part of the text, which has 17 characters: 12 slots and 5 colons. With no «>» in front,
// letters keep the case they are typed in.
const char* const MAC = "HH:HH:HH:HH:HH:HH;_";
const char* const PRODUCT_KEY = ">AAAAA-AAAAA-AAAAA";

class PatternDialog : public wxDialog
{
public:
    PatternDialog() : wxDialog(nullptr, wxID_ANY, "Patterns")
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        m_postcode = Add(sizer, POSTCODE);
        m_mac = Add(sizer, MAC);
        m_key = Add(sizer, PRODUCT_KEY);
        // Three letter slots with no literal and no «>»: «abc» fills the field and stays in lower
        // case.
        m_letters = Add(sizer, "AAA");
        SetSizerAndFit(sizer);
    }

    MaskTextCtrl* m_postcode;
    MaskTextCtrl* m_mac;
    MaskTextCtrl* m_key;
    MaskTextCtrl* m_letters;
    // Refusals and completions share this list, so a test can check their order as well as their
    // number.
    std::vector<Heard> m_heard;

private:
    // The dialog is the field's parent and deletes it, so the pointer returned is valid until the
    // dialog goes.
    MaskTextCtrl* Add(wxSizer* sizer, const char* inputMask)
    {
        auto* field = new MaskTextCtrl(this, wxID_ANY);
        field->SetInputMask(inputMask);
        // The Ctrl+Z and Ctrl+Y of UndoGivesBackEachEdit need the history.
        field->SetUndoEnabled(true);
        field->Bind(wxEVT_MASK_REFUSED, &PatternDialog::OnHeard, this);
        field->Bind(wxEVT_MASK_COMPLETE, &PatternDialog::OnHeard, this);
        sizer->Add(field, 0, wxALL | wxEXPAND, 4);
        return field;
    }

    void OnHeard(MaskTextEvent& event)
    {
        m_heard.emplace_back(event);
        // Lets the event go on to further handlers: this one just records.
        event.Skip();
    }
};

class InputMaskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dialog = new PatternDialog;
        m_dialog->Show();
        // A fatal failure here skips the test's body but not TearDown, which can still destroy the
        // dialog as the pointer is set by then.
        ASSERT_TRUE(Activate(m_dialog));
    }

    void TearDown() override
    {
        m_dialog->Destroy();
        // Destroy puts off the deletion of a top-level window until the event loop is idle, so the
        // loop has to run before the next test.
        Pump(20);
    }

    // Focuses the field with the caret at its first slot.
    void Focus(MaskTextCtrl* field, long caret = 0)
    {
        // A failed ASSERT returns from this helper alone; the calling test is marked as failed but
        // goes on.
        ASSERT_TRUE(FocusOn(field));
        field->SetInsertionPoint(caret);
        Pump(20);
        // Comes after the pump, so that nothing heard while the field was reset, focused or given
        // its caret counts for the test.
        m_dialog->m_heard.clear();
    }

    static void SetClipboard(const char* text)
    {
        ASSERT_TRUE(wxTheClipboard->Open());
        // The clipboard takes ownership of the data object, which must not be deleted here;
        // SetData needs the clipboard open.
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }

    PatternDialog* m_dialog = nullptr;
};

TEST_F(InputMaskTest, EachFieldStartsWithItsBareMask)
{
    EXPECT_EQ(m_dialog->m_postcode->GetInputMask(), POSTCODE);
    EXPECT_EQ(m_dialog->m_postcode->GetValue(), "       "); // Qt's blank is a space
    EXPECT_EQ(m_dialog->m_mac->GetValue(), "__:__:__:__:__:__");
    EXPECT_EQ(m_dialog->m_key->GetValue(), "     -     -     ");
    for (MaskTextCtrl* field : {m_dialog->m_postcode, m_dialog->m_mac, m_dialog->m_key})
    {
        // The raw value leaves out blanks and literals, so an untouched mask gives an empty string
        // although GetValue is 7 or 17 characters long.
        EXPECT_EQ(field->GetRawValue(), "");
        EXPECT_FALSE(field->IsComplete());
    }
}

TEST_F(InputMaskTest, TypingFillsTheSlotsInTheirCaseAndStepsOverTheLiterals)
{
    struct Row
    {
        MaskTextCtrl* field;
        const char* keys;
        const char* shown;
        const char* raw;
        bool complete;
    };
    // In «cr26xh» the 2 fills position 2 and the 6 goes to position 4, past the space at 3; the
    // raw value has 6 characters, the shown text 7.
    const Row rows[] = {
        {m_dialog->m_postcode, "cr26xh", "CR2 6XH", "CR26XH", true},
        {m_dialog->m_postcode, "Cr2", "CR2    ", "CR2", false},
        {m_dialog->m_mac, "001a2B3c4D5e", "00:1a:2B:3c:4D:5e", "001a2B3c4D5e", true},
        {m_dialog->m_key, "abcdeFGHIJklmno", "ABCDE-FGHIJ-KLMNO", "ABCDEFGHIJKLMNO", true},
    };
    for (const Row& row : rows)
    {
        // The postcode field has two rows: without this, «Cr2» would be typed into the «CR2 6XH»
        // left by the first.
        row.field->SetValue("");
        Focus(row.field);
        Type(row.keys);
        EXPECT_EQ(row.field->GetValue(), row.shown) << row.keys;
        EXPECT_EQ(row.field->GetRawValue(), row.raw) << row.keys;
        EXPECT_EQ(row.field->IsComplete(), row.complete) << row.keys;
        for (const Heard& heard : m_dialog->m_heard)
            EXPECT_NE(heard.type, wxEVT_MASK_REFUSED) << row.keys << ": «" << wxString(heard.refused) << "» refused";
    }
}

TEST_F(InputMaskTest, ACharacterNoSlotTakesIsRefusedAndHeard)
{
    MaskTextCtrl* mac = m_dialog->m_mac;
    Focus(mac);
    Type("0g");
    EXPECT_EQ(mac->GetValue(), "0_:__:__:__:__:__");
    EXPECT_EQ(mac->GetInsertionPoint(), 1);
    // An ASSERT, since indexing an empty list below would be undefined behaviour.
    ASSERT_EQ(m_dialog->m_heard.size(), 1u);
    EXPECT_EQ(m_dialog->m_heard[0].type, wxEVT_MASK_REFUSED);
    EXPECT_EQ(m_dialog->m_heard[0].refused, 'g');
    EXPECT_EQ(m_dialog->m_heard[0].position, 1);
    EXPECT_EQ(m_dialog->m_heard[0].reason, MaskRefusal::NOT_OF_KIND);

    // The caret has stepped over the literal after a full pair: the literal
    // typed there changes nothing and is refused, as Qt rejects it.
    Type("0:");
    EXPECT_EQ(mac->GetValue(), "00:__:__:__:__:__");
    EXPECT_EQ(mac->GetInsertionPoint(), 3);
    ASSERT_EQ(m_dialog->m_heard.size(), 2u);
    EXPECT_EQ(m_dialog->m_heard[1].refused, ':');
}

// A character no slot takes, typed over the whole text selected by the keys
// or by the mouse, changes nothing: the text and its selection stay.
TEST_F(InputMaskTest, ARefusedCharacterOverASelectionKeepsTheSelection)
{
    enum Selecting { CTRL_A, MOUSE_RIGHTWARDS, MOUSE_LEFTWARDS };
    struct Row
    {
        Selecting selecting;
        const char* typed;
    };
    const Row rows[] = {{CTRL_A, "1"}, {CTRL_A, "%"}, {MOUSE_RIGHTWARDS, "1"}, {MOUSE_LEFTWARDS, "1"}};
    MaskTextCtrl* letters = m_dialog->m_letters;
    for (const Row& row : rows)
    {
        // Indexed by Selecting, so the order must be that of the enum.
        const char* const selectings[] = {"Ctrl+A", "a drag rightwards", "a drag leftwards"};
        const std::string name = std::string(selectings[row.selecting]) + ", then " + row.typed;
        letters->ChangeValue("abc");
        if (row.selecting == CTRL_A)
        {
            Drag(letters, 1, 1); // a click gives the focus
            Key('a', wxMOD_CONTROL);
        }
        else if (row.selecting == MOUSE_RIGHTWARDS)
            Drag(letters, 0, 3);
        else
            Drag(letters, 3, 0);
        ASSERT_EQ(wxWindow::FindFocus(), letters) << name;
        long from = 0, to = 0;
        letters->GetSelection(&from, &to);
        ASSERT_EQ(from, 0) << name;
        ASSERT_EQ(to, 3) << name;
        const long caret = letters->GetInsertionPoint(); // at one end, as the selecting left it
        // This test selects with the mouse or Ctrl+A and never calls Focus, so it has to clear the
        // list itself for the count of one below to hold.
        m_dialog->m_heard.clear();
        Type(row.typed);
        Pump(50); // the selection comes back once the toolkit has placed its caret
        EXPECT_EQ(letters->GetValue(), "abc") << name;
        letters->GetSelection(&from, &to);
        EXPECT_EQ(from, 0) << name;
        EXPECT_EQ(to, 3) << name;
        EXPECT_EQ(letters->GetInsertionPoint(), caret) << name;
        ASSERT_EQ(m_dialog->m_heard.size(), 1u) << name;
        EXPECT_EQ(m_dialog->m_heard[0].type, wxEVT_MASK_REFUSED) << name;
        EXPECT_EQ(m_dialog->m_heard[0].refused, wxUniChar(row.typed[0])) << name;
    }
}

TEST_F(InputMaskTest, ACharacterTheSlotRefusesGoesIntoTheNextSlotThatTakesIt)
{
    MaskTextCtrl* postcode = m_dialog->m_postcode;
    Focus(postcode);
    Type("7"); // the first digit's slot is the third
    EXPECT_EQ(postcode->GetValue(), "  7    ");
    // The 7 lands at position 2 and the caret steps over the space at 3. Passing over the two
    // letter slots is no refusal, so nothing is heard.
    EXPECT_EQ(postcode->GetInsertionPoint(), 4);
    EXPECT_TRUE(m_dialog->m_heard.empty());
    MaskTextCtrl* mac = m_dialog->m_mac;
    Focus(mac);
    // Here the colon follows a half-filled pair: the caret goes from 1 past the colon at 2, and
    // the 2 lands at position 3. The colon refused in the earlier test was typed just after
    // another colon.
    Type("1:2"); // a literal typed goes past the next one equal to it
    EXPECT_EQ(mac->GetValue(), "1_:2_:__:__:__:__");
    EXPECT_EQ(mac->GetInsertionPoint(), 4);
}

TEST_F(InputMaskTest, BackspaceEmptiesTheSlotBeforeTheCaret)
{
    MaskTextCtrl* key = m_dialog->m_key;
    Focus(key);
    Type("abc");
    Key(WXK_BACK);
    EXPECT_EQ(key->GetValue(), "AB   -     -     ");
    EXPECT_EQ(key->GetInsertionPoint(), 2);
    Key(WXK_BACK);
    Key(WXK_BACK);
    EXPECT_EQ(key->GetValue(), "     -     -     ");
    EXPECT_EQ(key->GetRawValue(), "");
    // Each slot of this mask takes a letter, so the X landing in the first one shows that the
    // caret came back to 0.
    Type("x");
    EXPECT_EQ(key->GetValue(), "X    -     -     ");
}

TEST_F(InputMaskTest, AWholeValuePastesWithOrWithoutItsLiterals)
{
    struct Row
    {
        MaskTextCtrl* field;
        const char* clipboard;
        const char* shown;
    };
    const Row rows[] = {
        {m_dialog->m_mac, "00:1A:2B:3C:4D:5E", "00:1A:2B:3C:4D:5E"},
        {m_dialog->m_mac, "001A2B3C4D5E", "00:1A:2B:3C:4D:5E"},
        {m_dialog->m_key, "abcde-fghij-klmno", "ABCDE-FGHIJ-KLMNO"},
        {m_dialog->m_key, "ABCDEFGHIJKLMNO", "ABCDE-FGHIJ-KLMNO"},
        {m_dialog->m_postcode, "cr2 6xh", "CR2 6XH"},
        {m_dialog->m_postcode, "CR26XH", "CR2 6XH"},
    };
    for (const Row& row : rows)
    {
        row.field->SetValue("");
        SetClipboard(row.clipboard);
        Focus(row.field);
        Key('V', wxMOD_CONTROL);
        EXPECT_EQ(row.field->GetValue(), row.shown) << row.clipboard;
        EXPECT_TRUE(row.field->IsComplete()) << row.clipboard;
        ASSERT_FALSE(m_dialog->m_heard.empty()) << row.clipboard;
        // Checks the last event alone, and its text carries the literals even where the clipboard
        // had none.
        EXPECT_EQ(m_dialog->m_heard.back().type, wxEVT_MASK_COMPLETE) << row.clipboard;
        EXPECT_EQ(m_dialog->m_heard.back().text, row.shown);
    }
}

TEST_F(InputMaskTest, TheLastSlotFilledSendsTheCompleteEventOnce)
{
    MaskTextCtrl* postcode = m_dialog->m_postcode;
    Focus(postcode);
    // Fills five of the six slots, one short of completion.
    Type("cr26x");
    EXPECT_FALSE(postcode->IsComplete());
    EXPECT_TRUE(m_dialog->m_heard.empty());
    Type("h");
    EXPECT_TRUE(postcode->IsComplete());
    ASSERT_EQ(m_dialog->m_heard.size(), 1u);
    EXPECT_EQ(m_dialog->m_heard[0].type, wxEVT_MASK_COMPLETE);
    EXPECT_EQ(m_dialog->m_heard[0].text, "CR2 6XH");
    Type("z"); // past the end: refused, no second completion
    ASSERT_EQ(m_dialog->m_heard.size(), 2u);
    EXPECT_EQ(m_dialog->m_heard[1].type, wxEVT_MASK_REFUSED);
    // A letter would suit the last slot, but the caret is behind it, so the reason is the position
    // and not the kind of character.
    EXPECT_EQ(m_dialog->m_heard[1].reason, MaskRefusal::PAST_END);
}

TEST_F(InputMaskTest, UndoGivesBackEachEdit)
{
    MaskTextCtrl* key = m_dialog->m_key;
    SetClipboard("fghij");
    Focus(key);
    Type("abcde");
    Key('V', wxMOD_CONTROL);
    EXPECT_EQ(key->GetValue(), "ABCDE-FGHIJ-     ");
    // The paste of five letters is undone in one step, while typed letters are a step each: the
    // second Ctrl+Z takes back just the E. Two Ctrl+Y then restore the E and the paste.
    Key('Z', wxMOD_CONTROL);
    EXPECT_EQ(key->GetValue(), "ABCDE-     -     ");
    Key('Z', wxMOD_CONTROL);
    EXPECT_EQ(key->GetValue(), "ABCD -     -     ");
    Key('Y', wxMOD_CONTROL);
    Key('Y', wxMOD_CONTROL);
    EXPECT_EQ(key->GetValue(), "ABCDE-FGHIJ-     ");
    EXPECT_EQ(key->GetRawValue(), "ABCDEFGHIJ");
}

} // namespace
