// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// The About command: the amount goes through the free field and the build
// information is shown in a message box, dismissed here by the testing hook.
#include "guitest.h"

#include "app/buildinfo.h"

#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/uiaction.h>

namespace
{

// Checks the box that About shows, then closes it with OK.
class ExpectBuildInfoBox : public wxExpectModalBase<wxMessageDialog>
{
public:
    mutable int m_shown = 0;

protected:
    int OnInvoked(wxMessageDialog* box) const override
    {
        ++m_shown;
        EXPECT_EQ(box->GetMessage(), BuildInfo(1));
        EXPECT_EQ(box->GetCaption(), "Welcome to...");
        // wxMessageBox adds the information icon when none is asked for.
        EXPECT_EQ(box->GetMessageDialogStyle(), wxOK | wxCENTRE | wxICON_INFORMATION);
        return wxID_OK;
    }
};

class AboutTest : public DemoTest
{
protected:
    // A real click on the About button.
    void ClickAbout()
    {
        const wxPoint centre = m_dialog->m_button1->GetScreenRect().GetPosition() +
                               m_dialog->m_button1->GetSize() / 2;
        m_input.MouseMove(centre);
        Settle();
        m_input.MouseClick();
        Settle();
    }

    void PressAbout()
    {
        ExpectBuildInfoBox box;
        wxTEST_DIALOG(ClickAbout(), box);
        EXPECT_EQ(box.m_shown, 1);
    }

    wxUIActionSimulator m_input;
};

TEST_F(AboutTest, RightAfterStartUpWritesZeroAndKeepsTheAmount)
{
    ASSERT_TRUE(FocusOn(m_dialog->m_alphaText));
    PressAbout();
    EXPECT_EQ(m_dialog->m_freeText->GetValue(), " 0.00");
    EXPECT_EQ(m_dialog->m_amountText->GetValue(), U8("_____0.00€"));
}

TEST_F(AboutTest, TypedAmountComesBackNormalised)
{
    ASSERT_TRUE(FocusOn(m_dialog->m_amountText));
    m_dialog->m_amountText->SetInsertionPoint(0);
    m_input.Text("1234.50");
    Settle();
    ASSERT_EQ(m_dialog->m_amountText->GetRawValue(), "1234.50");
    PressAbout();
    EXPECT_EQ(m_dialog->m_freeText->GetValue(), "1234.50");
    EXPECT_EQ(m_dialog->m_amountText->GetValue(), U8("__1234.50€"));
    // A second press right after the first changes nothing more.
    PressAbout();
    EXPECT_EQ(m_dialog->m_freeText->GetValue(), "1234.50");
    EXPECT_EQ(m_dialog->m_amountText->GetValue(), U8("__1234.50€"));
}

TEST_F(AboutTest, ReplacesWhatWasTypedIntoTheFreeField)
{
    ASSERT_TRUE(FocusOn(m_dialog->m_freeText));
    m_dialog->m_freeText->SetInsertionPoint(0);
    m_input.Text("typed ");
    Settle();
    ASSERT_EQ(m_dialog->m_freeText->GetValue(), U8("typed €Farovelund"));
    m_dialog->m_amountText->SetRawValue("-7.5");
    PressAbout();
    EXPECT_EQ(m_dialog->m_freeText->GetValue(), "-7.50");
    EXPECT_EQ(m_dialog->m_amountText->GetValue(), U8("-____7.50€"));
}

} // namespace
