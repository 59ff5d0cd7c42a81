// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// The input method's commits over a selection, from real dead keys on the
// keyboard layouts that have them (setxkbmap on the virtual display) and from
// the keypad's separator: GTK deletes the selection before it hands a commit
// over, even one the field refuses or one that is empty.
#include "guitest.h"

#include "maskctrl/maskevent.h"

#include <wx/sizer.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Ctrl+A, as a person selects the whole text, in place of a range.
const long WHOLE = -1;

class ComposeTest : public DemoTest
{
protected:
    void TearDown() override
    {
        if (m_layoutChanged)
            UseLayout("us"); // back as the display had it
        DemoTest::TearDown();
    }

    // A layout and its variant, such as "fr bepo".
    void UseLayout(const std::string& layout)
    {
        std::vector<std::string> command = {"setxkbmap"};
        std::istringstream words(layout);
        for (std::string word; words >> word;)
            command.push_back(word);
        ASSERT_EQ(RunProgram(command), "") << layout;
        m_layoutChanged = true;
        Settle();
    }

    // Focuses the field and selects [from, to), or all of it with Ctrl+A.
    void Select(MaskTextCtrl* field, long from, long to)
    {
        ASSERT_TRUE(FocusOn(field));
        if (from == WHOLE)
        {
            Key('a', wxMOD_CONTROL);
            from = 0;
            to = field->GetLastPosition();
        }
        else
        {
            field->SetSelection(from, to);
            Settle();
        }
        long selectedFrom = 0, selectedTo = 0;
        field->GetSelection(&selectedFrom, &selectedTo);
        ASSERT_EQ(selectedFrom, from);
        ASSERT_EQ(selectedTo, to);
    }

    // The keys by their X names, as xdotool finds them in the layout.
    static void Press(const std::vector<std::string>& keys)
    {
        std::vector<std::string> arguments = {"key"};
        arguments.insert(arguments.end(), keys.begin(), keys.end());
        ASSERT_EQ(RunXdotool(arguments), "");
        Settle();
    }

    bool m_layoutChanged = false;
};

// A dead key over a selection followed by a key that ends it (it commits the
// accent, which the field refuses, or nothing), and the keypad's separator,
// whose «,» the digit field refuses: the field shows what it showed, with its
// selection, as a refused key leaves them.
TEST_F(ComposeTest, ACommitTheFieldRefusesOverASelectionChangesNothing)
{
    struct Case
    {
        const char* layout;
        MaskTextCtrl* field;
        long from, to;
        std::vector<std::string> keys;
    };
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    MaskTextCtrl* digits = m_dialog->m_digitText;
    alpha->SetRawValue("ABCDEFGHIJ");
    const Case cases[] = {
        {"de", alpha, WHOLE, 0, {"dead_acute", "Tab"}},
        {"de", alpha, WHOLE, 0, {"dead_acute", "Escape"}},
        {"de", alpha, WHOLE, 0, {"dead_acute", "shift+Tab"}},
        {"de", digits, WHOLE, 0, {"dead_acute", "Home"}},
        {"de", digits, 10, 14, {"dead_acute", "Left"}},
        {"fr", digits, WHOLE, 0, {"dead_circumflex", "Left"}},
        {"fr", alpha, 2, 7, {"dead_circumflex", "Escape"}},
        // bépo's currency accent ends in an empty commit.
        {"fr bepo", alpha, WHOLE, 0, {"dead_currency", "Left"}},
        {"us", digits, WHOLE, 0, {"KP_Separator"}},
    };
    for (const Case& c : cases)
    {
        const std::string name = std::string(c.layout) + ": " + c.keys.front();
        ASSERT_NO_FATAL_FAILURE(UseLayout(c.layout));
        c.field->SetUndoEnabled(true);
        const wxString before = c.field->GetValue();
        ASSERT_NO_FATAL_FAILURE(Select(c.field, c.from, c.to));
        int textEvents = 0;
        const auto count = [&textEvents](wxCommandEvent& event) {
            ++textEvents;
            event.Skip();
        };
        c.field->Bind(wxEVT_TEXT, count);
        ASSERT_NO_FATAL_FAILURE(Press(c.keys));
        Pump(50); // the caret's late fix
        c.field->Unbind(wxEVT_TEXT, count);
        EXPECT_EQ(c.field->GetValue(), before) << name;
        long from = 0, to = 0;
        c.field->GetSelection(&from, &to);
        EXPECT_EQ(from, c.from == WHOLE ? 0 : c.from) << name;
        EXPECT_EQ(to, c.from == WHOLE ? c.field->GetLastPosition() : c.to) << name;
        EXPECT_EQ(textEvents, 0) << name;
        EXPECT_FALSE(c.field->CanUndo()) << name;
    }
}

// A commit the field takes goes over the selection as the same character
// typed over the same selection does: the dead key over a dot commits a space
// before its combining mark, which the field refuses.
TEST_F(ComposeTest, ACommitOverASelectionTypesAsItsKeyDoes)
{
    MaskTextCtrl* digits = m_dialog->m_digitText;
    const wxString start = digits->GetValue();
    ASSERT_NO_FATAL_FAILURE(Select(digits, 10, 14));
    ASSERT_NO_FATAL_FAILURE(Press({"space"}));
    const wxString typed = digits->GetValue();
    const long typedCaret = digits->GetInsertionPoint();
    ASSERT_NE(typed, start);

    digits->ChangeValue(start);
    ASSERT_NO_FATAL_FAILURE(Select(digits, 10, 14));
    ASSERT_NO_FATAL_FAILURE(Press({"dead_abovedot", "Left"}));
    EXPECT_EQ(digits->GetValue(), typed);
    EXPECT_EQ(digits->GetInsertionPoint(), typedCaret);
    EXPECT_EQ(digits->GetValue(), U8("(   .  )20 _/_2/34--567€"));
}

// The product key of examples/patterns.cpp: no «A» slot takes an accented
// letter, so a dead key and its letter are refused as that letter typed is,
// over a selection too: the text and the selection stay, and the refusal is heard.
TEST_F(ComposeTest, AComposedLetterNoSlotTakesIsRefusedOverAMouseSelection)
{
    struct Case
    {
        const char* layout;
        std::vector<std::string> keys;
        const char* refused;
        long press, release; // where the drag starts and ends (the same: a click)
    };
    const Case cases[] = {
        {"de", {"dead_acute", "e"}, "é", 2, 4},
        {"de", {"dead_acute", "e"}, "é", 2, 2},
        {"us", {"dead_acute", "e"}, "é", 2, 4},
        {"fr", {"dead_circumflex", "e"}, "ê", 7, 13},
        {"fr bepo", {"dead_grave", "a"}, "à", 0, 4},
        {"us", {"Multi_key", "apostrophe", "e"}, "é", 12, 6}, // dragged leftwards
    };
    auto* key = new MaskTextCtrl(m_dialog, wxID_ANY);
    key->SetInputMask(">AAAAA-AAAAA-AAAAA");
    key->SetUndoEnabled(true);
    m_dialog->GetSizer()->Add(key, 0, wxALL | wxEXPAND, 4);
    m_dialog->GetSizer()->SetSizeHints(m_dialog);
    Settle();
    wxString refused; // each refused character, as heard
    int textEvents = 0;
    key->Bind(wxEVT_MASK_REFUSED, [&refused](MaskTextEvent& event) { refused += event.GetRefusedChar(); });
    key->Bind(wxEVT_TEXT, [&textEvents](wxCommandEvent& event) {
        ++textEvents;
        event.Skip();
    });
    const wxString start = "ABCDE-FGHIJ-     ";
    for (const Case& c : cases)
    {
        const std::string name = std::string(c.layout) + ": " + c.keys.front() + " " + c.keys.back();
        ASSERT_NO_FATAL_FAILURE(UseLayout(c.layout));
        key->ChangeValue("abcdefghij");
        ASSERT_EQ(key->GetValue(), start);
        Drag(key, c.press, c.release);
        ASSERT_EQ(wxWindow::FindFocus(), key) << name;
        const long selectedFrom = std::min(c.press, c.release), selectedTo = std::max(c.press, c.release);
        long from = 0, to = 0;
        key->GetSelection(&from, &to);
        ASSERT_EQ(from, selectedFrom) << name;
        ASSERT_EQ(to, selectedTo) << name;
        refused.clear();
        textEvents = 0;
        ASSERT_NO_FATAL_FAILURE(Press(c.keys));
        Pump(50); // the selection's and the caret's late fix
        EXPECT_EQ(key->GetValue(), start) << name;
        key->GetSelection(&from, &to);
        EXPECT_EQ(from, selectedFrom) << name;
        EXPECT_EQ(to, selectedTo) << name;
        EXPECT_EQ(key->GetInsertionPoint(), c.release) << name;
        EXPECT_EQ(textEvents, 0) << name;
        EXPECT_FALSE(key->CanUndo()) << name;
        EXPECT_EQ(refused.utf8_string(), c.refused) << name;
    }
}

// A composed letter a slot takes goes over a mouse selection as the same
// letter typed over it: the selection's slots emptied, the letter at its
// start, in one edit.
TEST_F(ComposeTest, AComposedLetterASlotTakesGoesOverAMouseSelection)
{
    auto* code = new MaskTextCtrl(m_dialog, wxID_ANY);
    code->SetInputMask(">XXXX-XXXX");
    code->SetUndoEnabled(true);
    m_dialog->GetSizer()->Add(code, 0, wxALL | wxEXPAND, 4);
    m_dialog->GetSizer()->SetSizeHints(m_dialog);
    Settle();
    int textEvents = 0;
    code->Bind(wxEVT_TEXT, [&textEvents](wxCommandEvent& event) {
        ++textEvents;
        event.Skip();
    });
    ASSERT_NO_FATAL_FAILURE(UseLayout("de"));
    code->ChangeValue("abcdefgh");
    Drag(code, 2, 7);
    ASSERT_EQ(code->GetStringSelection(), wxString("CD-EF"));
    ASSERT_NO_FATAL_FAILURE(Press({"dead_acute", "e"}));
    Pump(50);
    EXPECT_EQ(code->GetValue(), U8("ABÉ -  GH"));
    EXPECT_EQ(code->GetInsertionPoint(), 3);
    EXPECT_EQ(textEvents, 1);
    code->Undo();
    EXPECT_EQ(code->GetValue(), wxString("ABCD-EFGH"));
}

} // namespace
