// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "app/maskdialog.h"

#include "app/buildinfo.h"
#include "maskctrl/numberformat.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

using namespace maskctrl;

MaskDialog::MaskDialog(wxWindow* parent)
    : GUIDialog(parent, wxID_ANY, "wxWidgets Application Template", wxDefaultPosition,
                wxDefaultSize, wxCAPTION)
{
}

MaskDialog::~MaskDialog()
{
}

void MaskDialog::OnClose(wxCloseEvent&)
{
    Destroy();
}

void MaskDialog::OnQuit(wxCommandEvent&)
{
    Destroy();
}

void MaskDialog::OnAbout(wxCommandEvent&)
{
    // The amount goes through the free field as "%5.2f" text and comes back
    // normalised; the number text never depends on the locale.
    const double amount = ReadNumber(m_amountText->GetRawValue());
    FixedFormat fivePointTwo;
    fivePointTwo.decimals = 2;
    fivePointTwo.width = 5;
    m_freeText->SetValue(FormatFixed(amount, fivePointTwo));
    m_amountText->SetRawValue(m_freeText->GetValue());

    wxMessageBox(BuildInfo(1), wxGetTranslation("Welcome to..."), wxOK | wxCENTRE,
                 nullptr, -1, -1);
}
