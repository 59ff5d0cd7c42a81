// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// The input method's commits over a selection, from real dead keys on the
// keyboard layouts that have them (setxkbmap on the virtual display) and from
// the keypad's separator: GTK deletes the selection before it hands a commit
// over, even one the field refuses or one that is empty.
#include "guitest.h"

#include <sstream>
#include <string>
#include <vector>

namespace
{

wxString U8(const char* text)
{
    return wxString::FromUTF8(text);
}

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

} // namespace
