// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// An embedder's own calls of the toolkit's text operations on a masked field:
// each ends in the mask, and listeners hear of each edit once, with its final text.
#include "guitest.h"

#include "maskctrl/maskformat.h"

#include <vector>

namespace
{

// «a», a lone surrogate, «b», NUL, «c»: what no native field can hold between letters.
wxString WithUnstorable()
{
    wxString text("a");
    text += wxUniChar(0xD800);
    text += 'b';
    text += wxUniChar(0);
    text += 'c';
    return text;
}

class EmbedderTest : public DemoTest
{
protected:
    // Listens to a field's wxEVT_TEXT as an embedder would, with Bind.
    void Listen(MaskTextCtrl* field)
    {
        field->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
            m_heard.push_back(event.GetString());
            event.Skip();
        });
    }

    std::vector<wxString> m_heard;
};

TEST_F(EmbedderTest, TheToolkitsTextOperationsEndInTheMask)
{
    struct Case
    {
        const char* name;
        MaskTextCtrl* field;
        wxString start;                      // a raw value
        std::function<void(MaskTextCtrl*)> call;
        wxString shown;
    };
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    MaskTextCtrl* amount = m_dialog->m_amountText;
    MaskTextCtrl* free = m_dialog->m_freeText;
    const Case cases[] = {
        {"Remove keeps the literals", amount, "12.5", [](MaskTextCtrl* f) { f->Remove(0, 4); },
         U8("____12.50€")},
        {"Remove empties the slots", alpha, "abcdefghij", [](MaskTextCtrl* f) { f->Remove(2, 7); },
         "ab__-__ghij"},
        {"WriteText overwrites from the caret", alpha, "abcd",
         [](MaskTextCtrl* f) { f->SetInsertionPoint(2); f->WriteText("XYZ"); }, "abXY-Z_____"},
        {"Replace empties, then lays in", alpha, "abcdefghij",
         [](MaskTextCtrl* f) { f->Replace(1, 6, "Q"); }, "aQ__-_fghij"},
        {"SetValue of a longer text", alpha, "", [](MaskTextCtrl* f) { f->SetValue("abcdefghijklmn"); },
         "abcd-efghij"},
        {"ChangeValue of a raw value", alpha, "", [](MaskTextCtrl* f) { f->ChangeValue("abcdefghij"); },
         "abcd-efghij"},
        {"SetValue of the text shown", amount, "120", [](MaskTextCtrl* f) { f->SetValue(f->GetValue()); },
         U8("___120.00€")},
        {"AppendText at the end of a full field", alpha, "abcdefghij",
         [](MaskTextCtrl* f) { f->AppendText("xyz"); }, "abcd-efghij"},
        {"Clear", alpha, "abcdefghij", [](MaskTextCtrl* f) { f->Clear(); }, "____-______"},
        {"letters into the amount", amount, "7", [](MaskTextCtrl* f) { f->WriteText("abc"); },
         U8("_____7.00€")},
        {"WriteText without a mask leaves control characters out", free, "ab",
         [](MaskTextCtrl* f) { f->SetInsertionPoint(1); f->WriteText("x\ty\n"); }, "axyb"},
        {"SetValue without a mask keeps them", free, "", [](MaskTextCtrl* f) { f->SetValue("x\ty"); },
         "x\ty"},
        {"SetValue without a mask drops NUL and a lone surrogate", free, "",
         [](MaskTextCtrl* f) { f->SetValue(WithUnstorable()); }, "abc"},
    };
    for (const Case& c : cases)
    {
        c.field->SetRawValue(c.start);
        c.call(c.field);
        EXPECT_EQ(c.field->GetValue(), c.shown) << c.name;
    }
}

TEST_F(EmbedderTest, EachEditIsHeardOnceWithItsFinalText)
{
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    alpha->SetRawValue("abcd");
    Listen(alpha);
    struct Case
    {
        const char* name;
        std::function<void()> call;
        size_t heard; // how many wxEVT_TEXT
    };
    const Case cases[] = {
        {"SetValue", [&] { alpha->SetValue("wxyz"); }, 1},
        {"SetValue of the same text", [&] { alpha->SetValue(alpha->GetValue()); }, 1},
        {"ChangeValue", [&] { alpha->ChangeValue("abc"); }, 0},
        {"Remove", [&] { alpha->Remove(0, 2); }, 1},
        {"Replace", [&] { alpha->Replace(0, 3, "QRS"); }, 1},
        {"a refused WriteText", [&] { alpha->SetInsertionPoint(0); alpha->WriteText("123"); }, 0},
        {"SetRawValue", [&] { alpha->SetRawValue("mnop"); }, 1},
        {"ClearValue", [&] { alpha->ClearValue(); }, 1},
        {"ClearValue of an empty field", [&] { alpha->ClearValue(); }, 1}, // as SetValue of the same text
    };
    for (const Case& c : cases)
    {
        m_heard.clear();
        c.call();
        Pump(10);
        ASSERT_EQ(m_heard.size(), c.heard) << c.name;
        if (!m_heard.empty())
        {
            EXPECT_EQ(m_heard.back(), alpha->GetValue()) << c.name;
        }
    }
}

// After a change the field did not make, GTK moves the caret past what it
// inserted once the change is over; the field puts its own caret back when
// idle, unless the field was edited or its caret placed since.
TEST_F(EmbedderTest, TheCaretAfterAForeignChangeIsTheFieldsUnlessPlacedSince)
{
    struct Case
    {
        const char* name;
        std::function<void(MaskTextCtrl*)> then;
        long caret; // -1: where the call left it
    };
    const Case cases[] = {
        {"nothing since", [](MaskTextCtrl*) {}, 6},
        {"the embedder's caret", [](MaskTextCtrl* f) { f->SetInsertionPoint(3); }, 3},
        {"the embedder's caret after a repeated event",
         [](MaskTextCtrl* f) { f->SendTextUpdatedEvent(); f->SetInsertionPoint(3); }, 3},
        {"the embedder's selection", [](MaskTextCtrl* f) { f->SetSelection(1, 3); }, -1},
        {"an edit since", [](MaskTextCtrl* f) { f->SetRawValue("abc"); }, -1},
    };
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    ASSERT_TRUE(FocusOn(alpha));
    for (const Case& c : cases)
    {
        alpha->SetRawValue("abcdefghij");
        alpha->SetInsertionPoint(2);
        alpha->WriteText("XYZ"); // the «Z» goes past the literal: the mask's caret is 6, GTK's 5
        c.then(alpha);
        const long left = alpha->GetInsertionPoint();
        Pump(50);
        EXPECT_EQ(alpha->GetInsertionPoint(), c.caret < 0 ? left : c.caret) << c.name;
    }
}

// SetMask leaves the text as it stands; whatever mask came before, the next
// edit lays it into the new mask first.
// A masked field's length is its mask's: the toolkit's SetMaxLength limits
// the field without a mask only, and cuts nothing of a masked one.
TEST_F(EmbedderTest, SetMaxLengthLimitsOnlyTheFieldWithoutAMask)
{
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    alpha->SetRawValue("ABCDEFGHIJ");
    alpha->SetMaxLength(2);
    Pump(50); // the toolkit idle once
    EXPECT_EQ(alpha->GetValue(), "ABCD-EFGHIJ");
    alpha->SetMaxLength(3);
    alpha->SetValue("WXYZ"); // at once, before the toolkit is idle
    EXPECT_EQ(alpha->GetValue(), "WXYZ-______");
    alpha->SetMaxLength(2);
    alpha->SetHint("a code");
    alpha->Clear();
    EXPECT_EQ(alpha->GetValue(), "____-______");
    ASSERT_TRUE(FocusOn(alpha));
    alpha->SetInsertionPoint(0);
    Type("abcd-efg");
    EXPECT_EQ(alpha->GetValue(), "abcd-efg___");

    MaskTextCtrl* free = m_dialog->m_freeText;
    free->SetValue("");
    free->SetMaxLength(3);
    ASSERT_TRUE(FocusOn(free));
    Type("abcdef");
    EXPECT_EQ(free->GetValue(), "abc");
}

TEST_F(EmbedderTest, AfterAnInputMaskTheNextEditLaysTheTextIntoTheNewMask)
{
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    alpha->SetInputMask("99-99");
    alpha->SetValue("1234");
    ASSERT_EQ(alpha->GetValue(), "12-34");
    alpha->SetMask(MASK_DIGIT_TEXT, "##/##");
    ASSERT_TRUE(FocusOn(alpha));
    Key(WXK_HOME);
    Type("9");
    EXPECT_EQ(alpha->GetValue(), "92/34");
}

// SetInputMask puts the caret on the new mask's first slot, at the end of a
// mask without one, as Qt 5.15's setInputMask does (the answers are Qt's).
TEST_F(EmbedderTest, SetInputMaskPutsTheCaretWhereQtsGoes)
{
    struct Case
    {
        const char* name;
        const char* before;  // the input mask typed into first ("" none)
        const char* typedBefore;
        const char* inputMask;
        long caret;          // -1: the end
        const char* typed;
        const char* shows;
    };
    const Case cases[] = {
        {"over typed digits", "000", "12", "(000)", 1, "9", "(92 )"},
        {"a mask beginning with escapes", "", "", "\\A\\aAA", 2, "bc", "Aabc"},
        {"a mask of literals only", "", "", "\\A\\a", 2, "", "Aa"},
        {"over a text", "", "1234", "99-99", 0, "9", "92-34"},
        // Qt empties the field in both; a value typed is not lost here.
        {"removed from an empty field", "000.000.000.000", "", "", 0, "", ""},
        {"removed from a typed value", "000.000.000.000", "1.2.3.4", "", -1, "", "1.2.3.4"},
    };
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    ASSERT_TRUE(FocusOn(alpha));
    for (const Case& c : cases)
    {
        alpha->SetInputMask(c.before);
        alpha->SetValue("");
        Key(WXK_HOME);
        Type(c.typedBefore);
        if (*c.before == '\0')
            Key(WXK_END); // the caret as typing leaves it
        alpha->SetInputMask(c.inputMask);
        EXPECT_EQ(alpha->GetInsertionPoint(), c.caret < 0 ? alpha->GetLastPosition() : c.caret) << c.name;
        Type(c.typed);
        EXPECT_EQ(alpha->GetValue(), c.shows) << c.name;
    }
}

} // namespace
