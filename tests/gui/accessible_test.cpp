// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// What a masked field tells screen readers: its name, and a description that
// follows the field's value through every way of changing it.
#include "guitest.h"

#include "maskctrl/maskformat.h"
#include "maskctrl/maskspeech.h"

#include <wx/defs.h>

using namespace maskctrl;

namespace
{

using AccessibleTest = DemoTest;

// Composes the expected text from the field's present kind and mask, so a comparison with it tests
// whether the description kept up with the value; the wording itself is pinned by the literal
// strings in the first test. The raw text passed in must be what the field ends up holding, not
// what it was given.
wxString OwnDescription(MaskTextCtrl* field, const wxString& raw)
{
    return DescribeField(DescribeMask(field->GetKind(), field->GetMask()), raw);
}

TEST_F(AccessibleTest, TheDemosFieldsHaveNamesAndTheMaskedOnesDescriptions)
{
    EXPECT_EQ(m_dialog->m_alphaText->GetAccessibleName(), "Letter code");
    EXPECT_EQ(m_dialog->m_digitText->GetAccessibleName(), "Digit code");
    EXPECT_EQ(m_dialog->m_freeText->GetAccessibleName(), "Free text");
    EXPECT_EQ(m_dialog->m_amountText->GetAccessibleName(), "Amount");
    EXPECT_EQ(m_dialog->m_alphaText->GetAccessibleDescription(), "empty; 4 letters, dash, 6 letters");
    EXPECT_EQ(m_dialog->m_amountText->GetAccessibleDescription(),
              "value 0.00; amount, 6 digits and 2 decimals, euro");
    EXPECT_EQ(m_dialog->m_freeText->GetAccessibleDescription(), "");
}

TEST_F(AccessibleTest, TheDescriptionFollowsEveryWayIn)
{
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    MaskTextCtrl* amount = m_dialog->m_amountText;
    ASSERT_TRUE(FocusOn(alpha));
    Type("Abc");
    EXPECT_EQ(alpha->GetAccessibleDescription(), OwnDescription(alpha, "Abc"));
    Key(WXK_BACK);
    EXPECT_EQ(alpha->GetAccessibleDescription(), OwnDescription(alpha, "Ab"));
    alpha->SetValue("wxyz");
    EXPECT_EQ(alpha->GetAccessibleDescription(), OwnDescription(alpha, "wxyz"));
    // In wxWidgets ChangeValue sends no wxEVT_TEXT, unlike SetValue, so a description refreshed
    // from that event alone would still tell wxyz here.
    alpha->ChangeValue("");
    EXPECT_EQ(alpha->GetAccessibleDescription(), OwnDescription(alpha, ""));
    // The amount is brought to two decimals, 12.5 to 12.50, and the description has to tell the
    // tidied value.
    amount->SetRawValue("12.5");
    EXPECT_EQ(amount->GetAccessibleDescription(), OwnDescription(amount, "12.50"));
    amount->ClearValue();
    EXPECT_EQ(amount->GetAccessibleDescription(), OwnDescription(amount, "0.00"));
}

TEST_F(AccessibleTest, AnEmbeddersDescriptionStandsUntilItIsEmptied)
{
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    alpha->SetAccessibleDescription("Your customer code");
    ASSERT_TRUE(FocusOn(alpha));
    Type("Ab");
    EXPECT_EQ(alpha->GetAccessibleDescription(), "Your customer code");
    // An empty text hands the description back to the field. It must tell Ab at once, although
    // that was typed while the embedder's words stood.
    alpha->SetAccessibleDescription("");
    EXPECT_EQ(alpha->GetAccessibleDescription(), OwnDescription(alpha, "Ab"));
    alpha->SetAccessibleName("Customer code");
    EXPECT_EQ(alpha->GetAccessibleName(), "Customer code");
}

} // namespace
