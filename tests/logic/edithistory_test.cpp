// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// The undo history of a field, without a window.
#include "core/edithistory.h"

#include "core/keymap.h"
#include "maskctrl/maskformat.h"
#include "maskctrl/maskkind.h"

#include "../support/fieldfixture.h"
#include "../support/testtext.h"

#include <gtest/gtest.h>

#include <vector>

using namespace maskctrl;

namespace
{

// What the field showed at one moment. The undo test compares each step it takes back with such a
// snapshot.
struct State
{
    wxString text;
    long caret;
};

// Types the characters one by one through the key map, recording each edit.
std::vector<State> TypeRecorded(EditHistory& history, FieldFixture& field, const char* typed)
{
    // The state before any key goes in first, so seen[i] is the field before character i and
    // seen[i + 1] the field after it: six characters give seven states.
    std::vector<State> seen{{field.Text(), field.Caret()}};
    for (const char* c = typed; *c != '\0'; ++c)
    {
        // Text and caret are taken before Type changes them; the step recorded below needs both
        // sides of the edit.
        const EditStep step{field.Text(), field.Caret(), wxString(), 0};
        field.Type(wxUniChar(*c));
        // Recorded even when the key changed nothing: leaving out such steps is up to the history,
        // and the count of 4 for six keys checks it.
        history.Record(EditStep{step.before, step.caretBefore, field.Text(), field.Caret()});
        seen.push_back({field.Text(), field.Caret()});
    }
    return seen;
}

TEST(EditHistory, UndoesAndRedoesEveryEditInTheMasksShape)
{
    EditHistory history;
    FieldFixture field(MASK_ALPHABETIC, ALPHA_MASK, RenderMask(ALPHA_MASK), 0);
    const std::vector<State> seen = TypeRecorded(history, field, "AB7CDE");
    wxString text = field.Text();
    long caret = field.Caret();
    // «7» is refused and «E» on the literal only moves the caret: no steps of their own.
    EXPECT_EQ(seen.back().text, "ABCD-______");
    EXPECT_EQ(history.GetCount(), 4u);
    // The condition compares i before lowering it, so the body runs with i from 5 down to 0 for
    // seven states, and i + 1 stays in range.
    for (size_t i = seen.size() - 1; i-- > 0;)
    {
        // Equal texts mean that no step was kept for this key; an Undo here would take back an
        // earlier edit and put the comparison out of step.
        if (seen[i].text == seen[i + 1].text)
            continue;
        ASSERT_TRUE(history.Undo(text, caret));
        EXPECT_EQ(text, seen[i].text);
        EXPECT_EQ(caret, seen[i].caret);
        EXPECT_TRUE(KeepsMaskShape(MASK_ALPHABETIC, ALPHA_MASK, text));
    }
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Undo(text, caret));
    EXPECT_EQ(text, RenderMask(ALPHA_MASK));
    ASSERT_TRUE(history.Redo(text, caret));
    EXPECT_EQ(text, "A___-______");
    EXPECT_EQ(caret, 1);
}

TEST(EditHistory, ANewEditDropsWhatWasUndone)
{
    EditHistory history;
    history.Record({"a", 0, "ab", 2});
    history.Record({"ab", 2, "abc", 3});
    wxString text;
    long caret = 0;
    ASSERT_TRUE(history.Undo(text, caret));
    EXPECT_TRUE(history.CanRedo());
    history.Record({"ab", 2, "abx", 3});
    EXPECT_FALSE(history.CanRedo());
    EXPECT_FALSE(history.Redo(text, caret));
    EXPECT_EQ(history.GetCount(), 2u);
    ASSERT_TRUE(history.Undo(text, caret));
    EXPECT_EQ(text, "ab");
    ASSERT_TRUE(history.Undo(text, caret)); // the step before the undone one, not it again
    EXPECT_EQ(text, "a");
    EXPECT_FALSE(history.CanUndo());
}

TEST(EditHistory, KeepsAtMostItsLimitOfSteps)
{
    EditHistory history(3);
    wxString text = "";
    // The texts grow as "", "0", "01", "012", "0123", "01234". With room for three steps, the
    // oldest one left starts from "01".
    for (int i = 0; i < 5; ++i)
    {
        const wxString next = text + wxString::Format("%d", i);
        history.Record({text, 0, next, 0});
        text = next;
    }
    EXPECT_EQ(history.GetCount(), 3u);
    long caret = 0;
    int undone = 0;
    while (history.Undo(text, caret))
        ++undone;
    EXPECT_EQ(undone, 3);
    EXPECT_EQ(text, "01"); // the two oldest steps are gone
    // All three steps are undone by now and could be redone, so Clear has something to drop.
    history.Clear();
    EXPECT_FALSE(history.CanRedo());
    EXPECT_FALSE(history.CanUndo());
}

} // namespace
