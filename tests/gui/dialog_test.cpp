// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// The demo dialog as it looks right after start-up.
#include "guitest.h"

#include "maskctrl/maskformat.h"

#include <wx/sizer.h>

using namespace maskctrl;

namespace
{

// The GTK entry's limit is hard: a longer text set from code empties the field.
bool HoldsText(wxTextCtrl* field, size_t length)
{
    const wxString text(wxUniChar('x'), length);
    // ChangeValue raises no wxEVT_TEXT. Comparing the whole text catches a field that was emptied
    // as well as one that was cut short.
    field->ChangeValue(text);
    return field->GetValue() == text;
}

// What a field shows after ChangeValue of a text.
wxString Shows(wxTextCtrl* field, const wxString& text)
{
    field->ChangeValue(text);
    return field->GetValue();
}

TEST_F(DemoTest, FieldsShowTheirInitialValuesThroughTheirMasks)
{
    // An empty slot shows as an underscore in the alphabetic and decimal fields but as a space in
    // the digit text. The amount fills its two decimals with zeros even without a value.
    EXPECT_EQ(m_dialog->m_alphaText->GetValue(), "____-______");
    EXPECT_EQ(m_dialog->m_digitText->GetValue(), U8("(   .  )2009/12/34--567€"));
    EXPECT_EQ(m_dialog->m_freeText->GetValue(), U8("€Farovelund"));
    EXPECT_EQ(m_dialog->m_amountText->GetValue(), U8("_____0.00€"));
}

TEST_F(DemoTest, FieldsHaveTheirKindsMasksAndReturnFlags)
{
    struct Expected
    {
        MaskTextCtrl* field;
        int kind;
        wxString mask;
        bool advance;
    };
    // The amount is the one field that does not advance on Enter.
    const Expected fields[] = {
        {m_dialog->m_alphaText, MASK_ALPHABETIC, "####-######", true},
        {m_dialog->m_digitText, MASK_DIGIT_TEXT, U8("(###.##)####/##/##--###€"), true},
        {m_dialog->m_freeText, MASK_NONE, "", true},
        {m_dialog->m_amountText, MASK_DECIMAL, U8("######.##€"), false},
    };
    for (const Expected& e : fields)
    {
        EXPECT_EQ(e.field->GetKind(), e.kind);
        EXPECT_EQ(e.field->GetMask(), e.mask);
        EXPECT_EQ(e.field->GetAdvanceOnEnter(), e.advance) << e.mask;
        // wxTE_PROCESS_ENTER is expected even where Enter does not advance. Without
        // wxTE_PROCESS_TAB, Tab stays with the dialog's keyboard navigation.
        EXPECT_TRUE(e.field->HasFlag(wxTE_PROCESS_ENTER));
        EXPECT_FALSE(e.field->HasFlag(wxTE_PROCESS_TAB));
    }
    EXPECT_GE(m_dialog->m_digitText->GetSize().x, 200); // wider where its mask needs it
}

// No native limit: the mask holds a masked field's length, whatever it is given.
TEST_F(DemoTest, MaskedFieldsKeepTheirMasksShapeWhateverTheyAreGiven)
{
    for (MaskTextCtrl* field : {m_dialog->m_alphaText, m_dialog->m_digitText, m_dialog->m_amountText})
    {
        // Letters, digits and an empty text go to each kind, so every field meets input its slots
        // refuse as well as input they take.
        for (const wxString& text : {wxString('x', 100), wxString('9', 100), wxString()})
        {
            const wxString shown = Shows(field, text);
            // Equal length must hold for the empty text too: «####-######» still shows 11
            // characters, the empty slots and the literal.
            EXPECT_EQ(shown.length(), field->GetMask().length()) << shown;
            EXPECT_TRUE(KeepsMaskShape(field->GetKind(), field->GetMask(), shown)) << shown;
        }
    }
    // The first four letters fill the slots before the dash and the next six those after it; the
    // other 90 are dropped.
    EXPECT_EQ(Shows(m_dialog->m_alphaText, wxString('x', 100)), "xxxx-xxxxxx");
    // A number too long for the amount's slots is refused whole: the amount keeps its value.
    m_dialog->m_amountText->SetRawValue("42");
    // The 42 stands right-aligned in the six integer slots, which leaves four underscores before
    // it.
    EXPECT_EQ(Shows(m_dialog->m_amountText, wxString('9', 100)), U8("____42.00€"));
    // The free field's limit of 11 was lifted by its empty mask.
    EXPECT_TRUE(HoldsText(m_dialog->m_freeText, 1000));
}

TEST_F(DemoTest, SetMaskLeavesALongerTextAsItIsUntilTheNextRawValue)
{
    MaskTextCtrl* digits = m_dialog->m_digitText;
    // Taken before the mask changes, as the text to compare with afterwards.
    const wxString shown = digits->GetValue();
    digits->SetMask(MASK_ALPHABETIC, "####-######");
    EXPECT_EQ(digits->GetValue(), shown); // 24 characters under a mask of 11
    // SetRawValue lays the text into the new mask: two letters fill the first two of ten slots,
    // and nothing of the old 24 characters remains.
    digits->SetRawValue("AB");
    EXPECT_EQ(digits->GetValue(), "AB__-______");
    EXPECT_EQ(Shows(digits, wxString('x', 12)), "xxxx-xxxxxx");
}

TEST_F(DemoTest, AFieldBeforeSetMaskTakesEveryCharacter)
{
    // The dialog is the parent and destroys the field with itself, so the test does not delete it.
    MaskTextCtrl* field = new MaskTextCtrl(m_dialog, wxID_ANY, "start");
    EXPECT_EQ(field->GetKind(), MASK_NONE);
    EXPECT_EQ(field->GetMask(), "");
    EXPECT_FALSE(field->GetAdvanceOnEnter());
    // Position 5 is the end of «start», where the inserted character is then expected.
    field->SetInsertionPoint(5);
    field->InsertChar(wxUniChar(0x20AC));
    EXPECT_EQ(field->GetValue(), U8("start€"));
    EXPECT_TRUE(HoldsText(field, 1000)); // no limit
}

TEST_F(DemoTest, WindowHasItsTitleStyleAndLabels)
{
    EXPECT_EQ(m_dialog->GetTitle(), "wxWidgets Application Template");
    // wxTAB_TRAVERSAL is masked out because the toolkit adds it to dialogs itself. Exact equality
    // with wxCAPTION also rules out a close box, a system menu and a resizable border.
    EXPECT_EQ(m_dialog->GetWindowStyleFlag() & ~wxTAB_TRAVERSAL, wxCAPTION);
    EXPECT_EQ(m_dialog->m_staticText1->GetLabel(), "Welcome To\nwxWidgets");
    // GetLabel keeps the ampersand that marks the mnemonic; GetLabelText would strip it.
    EXPECT_EQ(m_dialog->m_button1->GetLabel(), "&About");
    EXPECT_EQ(m_dialog->m_button2->GetLabel(), "&Quit");
    EXPECT_EQ(m_dialog->m_button1->GetId(), 1000);
    EXPECT_EQ(m_dialog->m_button2->GetId(), 1001);
    EXPECT_TRUE(m_dialog->m_staticline1->IsVertical() == false);
}

TEST_F(DemoTest, LabelIsArialAndTheRestCourierNew)
{
    const wxFont label = m_dialog->m_staticText1->GetFont();
    EXPECT_EQ(label.GetFaceName(), "Arial");
    EXPECT_EQ(label.GetPointSize(), 20);
    wxWindow* const courier[] = {m_dialog->m_button1, m_dialog->m_button2,
                                 m_dialog->m_alphaText, m_dialog->m_digitText,
                                 m_dialog->m_freeText, m_dialog->m_amountText};
    for (wxWindow* window : courier)
    {
        EXPECT_EQ(window->GetFont().GetFaceName(), "Courier New") << window->GetName();
        EXPECT_EQ(window->GetFont().GetPointSize(), 10) << window->GetName();
    }
}

TEST_F(DemoTest, ChildrenAreInCreationOrder)
{
    // Creation order is also the default Tab order, so creating a control elsewhere in the
    // sequence changes how the keyboard moves through the dialog.
    const wxWindow* const expected[] = {m_dialog->m_staticText1, m_dialog->m_button1,
                                        m_dialog->m_staticline1, m_dialog->m_button2,
                                        m_dialog->m_alphaText, m_dialog->m_digitText,
                                        m_dialog->m_freeText, m_dialog->m_amountText};
    const wxWindowList& children = m_dialog->GetChildren();
    // Must stop the test on a mismatch: the loop below indexes the array once per child and would
    // run past its end if there were more.
    ASSERT_EQ(children.size(), std::size(expected));
    size_t i = 0;
    for (const wxWindow* child : children)
        EXPECT_EQ(child, expected[i++]) << "child " << i;
}

TEST_F(DemoTest, RowIsLaidOutLeftToRightWithTheButtonsStacked)
{
    // The line and the second button are left out because they share the first button's column;
    // their order is checked vertically below.
    const wxWindow* const row[] = {m_dialog->m_staticText1, m_dialog->m_button1,
                                   m_dialog->m_alphaText, m_dialog->m_digitText,
                                   m_dialog->m_freeText, m_dialog->m_amountText};
    for (size_t i = 1; i < std::size(row); ++i)
        EXPECT_GT(row[i]->GetPosition().x, row[i - 1]->GetPosition().x) << i;
    EXPECT_LT(m_dialog->m_button1->GetPosition().y, m_dialog->m_staticline1->GetPosition().y);
    EXPECT_LT(m_dialog->m_staticline1->GetPosition().y, m_dialog->m_button2->GetPosition().y);
    // Fitted to what the sizer needs, and centred on the screen.
    EXPECT_EQ(m_dialog->GetClientSize(), m_dialog->GetSizer()->GetMinSize());
    // A rectangle made from a size starts at 0,0, and GetRight is the last column inside it: 1023
    // for a width of 1024.
    const wxRect screen(wxGetDisplaySize());
    const wxRect window = m_dialog->GetScreenRect();
    // Centred means equal margins, with slack for rounding. A window 401 wide on a screen 1024
    // wide leaves 623 columns, so margins of 311 and 312 still pass.
    EXPECT_NEAR(window.GetLeft(), screen.GetRight() - window.GetRight(), 2);
    EXPECT_NEAR(window.GetTop(), screen.GetBottom() - window.GetBottom(), 2);
}

} // namespace
