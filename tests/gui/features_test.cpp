// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// What a field offers beyond its mask, met as a person meets it: the focus
// comes from start-up and Tab, every key is a real X event.
#include "guitest.h"

#include "maskctrl/masktextctrl.h"

#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#ifdef __WXMSW__
#include <windows.h>
#else
#include <gtk/gtk.h>
#endif

#include <vector>

using namespace maskctrl;

namespace
{

// What the native entry itself shows, which GetValue does not tell.
wxString Shown(MaskTextCtrl* field)
{
#ifdef __WXMSW__
    // The length that Windows reports leaves out the terminating null, so the buffer is one longer
    // for it; the count GetWindowTextW returns then trims the null off again. An empty entry gives
    // a buffer of one and a text of none.
    const HWND edit = static_cast<HWND>(field->GetHandle());
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(edit, &text[0], static_cast<int>(text.size()))));
    return wxString(text);
#else
    // The entry owns the string GTK returns, which is UTF-8 and must not be freed; the wxString is
    // a copy of it.
    return wxString::FromUTF8(gtk_entry_get_text(GTK_ENTRY(field->GetHandle())));
#endif
}

// Three fields in a column, each with one of the additions on; the dialog
// hears the completions through its event table, the test the refusals through Bind.
class FeatureDialog : public wxDialog
{
public:
    FeatureDialog() : wxDialog(nullptr, wxID_ANY, "Features")
    {
        // The order of the Add calls is the Tab order, code, phone, amount, and the code field
        // gets the start-up focus. SetUp and the tests that press Tab depend on it.
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        m_code = Add(sizer, MASK_ALPHABETIC, "####-######");
        m_code->SetUndoEnabled(true);
        m_code->SetBellOnError(true);
        m_phone = Add(sizer, MASK_DIGIT_TEXT, "(###) ###");
        m_phone->SetSkipLiterals(true);
        m_amount = Add(sizer, MASK_DECIMAL, U8("######.##€"));
        m_amount->SetNumberEntryFromRight(true);
        m_amount->SetUndoEnabled(true);
        SetSizerAndFit(sizer);
    }

    MaskTextCtrl* m_code;
    MaskTextCtrl* m_phone;
    MaskTextCtrl* m_amount;
    // Completions and refusals of all three fields in the order they came, so a test can check one
    // against the other by index.
    std::vector<Heard> m_heard;

private:
    // The dialog owns the field as its parent. The mask goes in first, so that the empty raw value
    // is laid out in it.
    MaskTextCtrl* Add(wxSizer* sizer, int kind, const wxString& mask)
    {
        auto* field = new MaskTextCtrl(this, wxID_ANY);
        field->SetMask(kind, mask);
        field->SetRawValue("");
        sizer->Add(field, 0, wxALL | wxEXPAND, 4);
        return field;
    }

    // Reached by propagation from whichever field was completed. The event lasts only as long as
    // the call, so what it says is kept as a Heard.
    void OnComplete(MaskTextEvent& event)
    {
        m_heard.emplace_back(event);
    }

    wxDECLARE_EVENT_TABLE();
};

wxBEGIN_EVENT_TABLE(FeatureDialog, wxDialog)
    EVT_MASK_COMPLETE(wxID_ANY, FeatureDialog::OnComplete)
wxEND_EVENT_TABLE()

class FeaturesTest : public ::testing::Test
{
protected:
    // The handlers are bound only once the dialog is active and its first field has the focus, so
    // what the fields send while they are set up is not in m_texts.
    void SetUp() override
    {
        m_dialog = new FeatureDialog;
        m_dialog->Show();
        m_dialog->Raise(); // what a window manager does for a program that starts
        ASSERT_TRUE(WaitUntil([this] { return m_dialog->IsActive() && HasFocus(m_dialog->m_code); }));
        Settle();
        for (MaskTextCtrl* field : {m_dialog->m_code, m_dialog->m_phone, m_dialog->m_amount})
        {
            field->Bind(wxEVT_MASK_REFUSED, [this](MaskTextEvent& event) {
                m_dialog->m_heard.emplace_back(event);
                // Skipped, so that listening does not keep the event from the handlers after this
                // one.
                event.Skip();
            });
            field->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
                m_texts.push_back(event.GetString());
                event.Skip();
            });
        }
    }

    void TearDown() override
    {
        // A top-level window is deleted later, from the event loop, which the Pump gives a chance
        // to run before the next test.
        m_dialog->Destroy();
        Pump(20);
    }

    static bool HasFocus(wxWindow* window) { return wxWindow::FindFocus() == window; }

    // One press only: the window has to be the next in the Tab order, so the amount is reached
    // from the code field by way of the phone.
    bool TabTo(wxWindow* window)
    {
        Key(WXK_TAB);
        return WaitUntil([&] { return HasFocus(window); }, 2000);
    }

    FeatureDialog* m_dialog = nullptr;
    std::vector<wxString> m_texts;
};

TEST_F(FeaturesTest, ARefusedKeyIsHeardWithItsCharacterPlaceAndReason)
{
    MaskTextCtrl* code = m_dialog->m_code;
    EXPECT_TRUE(code->IsEmpty());
    Type("AB7");
    EXPECT_EQ(code->GetValue(), "AB__-______");
    ASSERT_EQ(m_dialog->m_heard.size(), 1u);
    EXPECT_EQ(m_dialog->m_heard[0].type, wxEVT_MASK_REFUSED);
    EXPECT_EQ(m_dialog->m_heard[0].refused, '7');
    EXPECT_EQ(m_dialog->m_heard[0].position, 2);
    EXPECT_EQ(m_dialog->m_heard[0].reason, MaskRefusal::NOT_OF_KIND);
    EXPECT_FALSE(code->IsComplete());
    EXPECT_EQ(code->GetFirstEmptySlot(), 2);

    // The refused «7» left the caret at 2, so the «C» takes that slot.
    Type("CD-EFGHIJ");
    EXPECT_EQ(code->GetValue(), "ABCD-EFGHIJ");
    EXPECT_TRUE(code->IsComplete());
    ASSERT_EQ(m_dialog->m_heard.size(), 2u); // «-» on the literal is no refusal
    EXPECT_EQ(m_dialog->m_heard[1].type, wxEVT_MASK_COMPLETE);
    EXPECT_EQ(m_dialog->m_heard[1].text, "ABCD-EFGHIJ");

    // The mask is 4 + 1 + 6 = 11 characters long, so the caret after the last slot stands at 11
    // and no slot is left for the «K».
    Type("K");
    ASSERT_EQ(m_dialog->m_heard.size(), 3u);
    EXPECT_EQ(m_dialog->m_heard[2].reason, MaskRefusal::PAST_END);
    EXPECT_EQ(m_dialog->m_heard[2].position, 11);
    // Backspace empties the last slot, which makes the field incomplete; only then can the same
    // «J» complete it again.
    Key(WXK_BACK);
    Type("J");
    EXPECT_EQ(m_dialog->m_heard.size(), 4u); // complete once more
    EXPECT_EQ(m_dialog->m_heard.back().type, wxEVT_MASK_COMPLETE);
}

TEST_F(FeaturesTest, UndoAndRedoStepThroughTheEditsOneByOne)
{
    MaskTextCtrl* code = m_dialog->m_code;
    Type("ABC");
    EXPECT_TRUE(code->CanUndo());
    EXPECT_FALSE(code->CanRedo());
    // Typing «ABC» was recorded too; from here on the list holds the steps of the history alone.
    m_texts.clear();
    Key('Z', wxMOD_CONTROL);
    EXPECT_EQ(code->GetValue(), "AB__-______");
    EXPECT_EQ(code->GetInsertionPoint(), 2);
    Key('Z', wxMOD_CONTROL);
    EXPECT_EQ(code->GetValue(), "A___-______");
    Key('Y', wxMOD_CONTROL);
    EXPECT_EQ(code->GetValue(), "AB__-______");
    Key('Z', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_EQ(code->GetValue(), "ABC_-______");
    EXPECT_EQ(code->GetInsertionPoint(), 3);
    EXPECT_FALSE(code->CanRedo());
    const std::vector<wxString> told{"AB__-______", "A___-______", "AB__-______", "ABC_-______"};
    EXPECT_EQ(m_texts, told); // one wxEVT_TEXT per step

    // A new edit after an undo drops the redo; the history ends at the start.
    Key('Z', wxMOD_CONTROL);
    Type("X");
    EXPECT_EQ(code->GetValue(), "ABX_-______");
    EXPECT_FALSE(code->CanRedo());
    // Three edits are left to undo, «A», «B» and «X»; the two presses beyond them must change
    // nothing.
    for (int i = 0; i < 5; ++i)
        Key('Z', wxMOD_CONTROL);
    EXPECT_EQ(code->GetValue(), "____-______");
    EXPECT_FALSE(code->CanUndo());
}

TEST_F(FeaturesTest, UndoFromTheContextMenu)
{
    MaskTextCtrl* code = m_dialog->m_code;
    Type("AB");
    // The menu runs a loop of its own: its keys come from a timer inside that loop.
    wxTimer keys;
    keys.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
        wxUIActionSimulator input;
        input.Char(WXK_DOWN);
        input.Char(WXK_RETURN);
    });
    // Started before the click, since the menu's loop may keep the code after the click from
    // running until the menu closes.
    keys.StartOnce(300);
    wxUIActionSimulator mouse;
    mouse.MouseMove(code->ClientToScreen(wxPoint(code->GetClientSize().x / 2, code->GetClientSize().y / 2)));
    Settle();
    mouse.MouseClick(wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(WaitUntil([&] { return code->GetValue() == "A___-______"; }, 5000))
        << "shows «" << code->GetValue() << "»";
}

TEST_F(FeaturesTest, SkipLiteralsTypesPastThemIntoTheNextSlot)
{
    ASSERT_TRUE(TabTo(m_dialog->m_phone));
    // The «4» meets the caret at 4, before «)» and the blank, and goes past both into the slot at
    // 6.
    Type("123456");
    EXPECT_EQ(m_dialog->m_phone->GetValue(), "(123) 456");
    EXPECT_TRUE(m_dialog->m_phone->IsComplete());
}

TEST_F(FeaturesTest, NumberEntryFromTheRightTakesDigitsAsATill)
{
    ASSERT_TRUE(TabTo(m_dialog->m_phone));
    ASSERT_TRUE(TabTo(m_dialog->m_amount));
    MaskTextCtrl* amount = m_dialog->m_amount;
    EXPECT_EQ(amount->GetValue(), U8("_____0.00€"));
    // The digits push in from the right of the whole part: «1234» fills slots 2 to 5 and the caret
    // stays at 6, before the point.
    Type("1234");
    EXPECT_EQ(amount->GetValue(), U8("__1234.00€"));
    EXPECT_EQ(amount->GetInsertionPoint(), 6);
    Type(".5");
    EXPECT_EQ(amount->GetRawValue(), "1234.50");
    // One undo takes back the «5» alone: the caret comes back to 7, past the point, and not to 6.
    Key('Z', wxMOD_CONTROL);
    EXPECT_EQ(amount->GetValue(), U8("__1234.00€"));
    EXPECT_EQ(amount->GetInsertionPoint(), 7); // where the undone «5» went in
    Type("56");
    EXPECT_EQ(amount->GetValue(), U8("__1234.56€")); // after the point digits are typed as usual
}

TEST_F(FeaturesTest, APlaceholderOfOnesChoiceReadsAsAnEmptySlot)
{
    MaskTextCtrl* code = m_dialog->m_code;
    code->SetPlaceholder('*');
    EXPECT_EQ(Shown(code), "****-******");
    EXPECT_EQ(code->GetValue(), "____-______"); // what the rules read
    Type("AB");
    // Steps over slot 2 and leaves it empty. The raw value closes that gap, «ABD», while the
    // blanked text keeps it as a space, «AB D».
    Key(WXK_RIGHT);
    Type("D");
    EXPECT_EQ(Shown(code), "AB*D-******");
    EXPECT_EQ(code->GetValue(), "AB_D-______");
    EXPECT_EQ(code->GetRawValue(), "ABD");
    EXPECT_EQ(code->GetBlankedText(), "AB D-      ");
    EXPECT_EQ(code->GetFirstEmptySlot(), 2);
    EXPECT_EQ(m_texts.back(), "AB_D-______");
    Key(WXK_BACK);
    EXPECT_EQ(Shown(code), "AB**-******");
    Key('Z', wxMOD_CONTROL);
    EXPECT_EQ(Shown(code), "AB*D-******");
    code->SetValue("A*C*-E");   // what the field shows goes back in as it stands
    EXPECT_EQ(code->GetValue(), "A_C_-E_____");
    EXPECT_EQ(Shown(code), "A*C*-E*****");
    code->SetPlaceholder('\n'); // no placeholder
    code->SetPlaceholder('_');
    EXPECT_EQ(Shown(code), "A_C_-E_____");
}

TEST_F(FeaturesTest, PlaceholdersShowOnlyWhileTheFieldHasTheFocus)
{
    MaskTextCtrl* phone = m_dialog->m_phone;
    phone->SetPlaceholdersOnlyWhileFocused(true);
    phone->SetPlaceholder('#');
    // Empty slots show as no-break spaces without the focus; the mask's own blank after «)» stays
    // an ordinary space, which the comparison tells apart.
    const wxString nbsp(wxUniChar(0xA0), 1);
    EXPECT_EQ(phone->GetValue(), "(___) ___");
    ASSERT_TRUE(TabTo(phone));
    Type("12");
    EXPECT_EQ(phone->GetValue(), "(12_) ___");
    EXPECT_EQ(Shown(phone), "(12#) ###");
    // Cleared before the focus leaves, so that the check at the end covers both hiding the
    // placeholders and showing them again.
    m_texts.clear();
    ASSERT_TRUE(TabTo(m_dialog->m_amount));
    EXPECT_EQ(Shown(phone), "(12" + nbsp + ") " + nbsp + nbsp + nbsp);
    EXPECT_EQ(phone->GetValue(), "(12_) ___"); // the rules read the same text
    EXPECT_EQ(phone->GetRawValue(), "12");
    // Backwards from the amount to the phone, which TabTo cannot do.
    Key(WXK_TAB, wxMOD_SHIFT);
    ASSERT_TRUE(WaitUntil([&] { return HasFocus(phone); }, 2000));
    Settle();
    EXPECT_EQ(Shown(phone), "(12#) ###");
    EXPECT_TRUE(m_texts.empty()); // showing or hiding the placeholders is no edit
}

} // namespace
