// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "app/guidialog.h"

#include <wx/font.h>
#include <wx/sizer.h>

#include <algorithm>

// The digit field's width in pixels at 96 DPI (FromDIP scales it on a
// DPI-aware Windows), widened where its mask needs more.
static const int DIGIT_FIELD_WIDTH = 200;

GUIDialog::GUIDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                     const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, wxDialogNameStr)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    // Set before any child exists, so that the buttons and fields inherit it.
    SetFont(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                   false, "Courier New"));

    wxBoxSizer* topSizer = new wxBoxSizer(wxHORIZONTAL);

    m_staticText1 = new wxStaticText(this, wxID_ANY, "Welcome To\nwxWidgets",
                                     wxDefaultPosition, wxDefaultSize, 0);
    m_staticText1->Wrap(-1);
    m_staticText1->SetFont(wxFont(20, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                                  wxFONTWEIGHT_NORMAL, false, "Arial"));
    topSizer->Add(m_staticText1, 0, wxALL | wxEXPAND, 5);

    wxBoxSizer* buttonColumn = new wxBoxSizer(wxVERTICAL);
    m_button1 = new wxButton(this, ID_ABOUT, "&About", wxDefaultPosition, wxDefaultSize, 0);
    buttonColumn->Add(m_button1, 0, wxALL, 5);
    m_staticline1 = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxLI_HORIZONTAL);
    buttonColumn->Add(m_staticline1, 0, wxALL | wxEXPAND, 5);
    m_button2 = new wxButton(this, ID_QUIT, "&Quit", wxDefaultPosition, wxDefaultSize, 0);
    buttonColumn->Add(m_button2, 0, wxALL, 5);
    // The border has no side flag, so it adds no space.
    topSizer->Add(buttonColumn, 1, wxEXPAND, 5);

    // Each field is configured right after its creation, then added to the row.
    // The dialog has no labels: the names are for screen readers alone.
    m_alphaText = CreateField(wxDefaultSize);
    m_alphaText->SetMask(MASK_ALPHABETIC, "####-######");
    m_alphaText->SetRawValue(wxEmptyString);
    m_alphaText->SetAccessibleName("Letter code");
    topSizer->Add(m_alphaText, 0, wxALL, 5);

    m_digitText = CreateField(FromDIP(wxSize(DIGIT_FIELD_WIDTH, -1)));
    m_digitText->SetMask(MASK_DIGIT_TEXT, L"(###.##)####/##/##--###\u20AC");
    m_digitText->SetRawValue("     20091234567");
    m_digitText->SetAccessibleName("Digit code");
    topSizer->Add(m_digitText, 0, wxALL, 5);

    m_freeText = CreateField(wxDefaultSize);
    m_freeText->SetMaxLength(11);
    m_freeText->SetMask(MASK_NONE, wxEmptyString); // an empty mask lifts the limit again
    m_freeText->SetRawValue(L"\u20ACFarovelund");
    m_freeText->SetAccessibleName("Free text");
    topSizer->Add(m_freeText, 0, wxALL, 5);

    m_amountText = CreateField(wxDefaultSize);
    m_amountText->SetMask(MASK_DECIMAL, L"######.##\u20AC");
    m_amountText->SetRawValue(wxEmptyString);
    m_amountText->SetAdvanceOnEnter(false);
    m_amountText->SetAccessibleName("Amount");
    topSizer->Add(m_amountText, 0, wxALL, 5);

    SetSizer(topSizer);
    Layout();
    topSizer->Fit(this);

    Connect(wxID_ANY, wxID_ANY, wxEVT_CLOSE_WINDOW, wxCloseEventHandler(GUIDialog::OnClose));
    m_button1->Connect(wxID_ANY, wxID_ANY, wxEVT_BUTTON,
                       wxCommandEventHandler(GUIDialog::OnAbout), nullptr, this);
    m_button2->Connect(wxID_ANY, wxID_ANY, wxEVT_BUTTON,
                       wxCommandEventHandler(GUIDialog::OnQuit), nullptr, this);

    Centre(wxBOTH);
    Connect(wxID_ANY, wxID_ANY, wxEVT_SHOW, wxShowEventHandler(GUIDialog::OnShow));
}

GUIDialog::~GUIDialog()
{
    Disconnect(wxID_ANY, wxID_ANY, wxEVT_SHOW, wxShowEventHandler(GUIDialog::OnShow));
    Disconnect(wxID_ANY, wxID_ANY, wxEVT_CLOSE_WINDOW, wxCloseEventHandler(GUIDialog::OnClose));
    m_button1->Disconnect(wxID_ANY, wxID_ANY, wxEVT_BUTTON,
                          wxCommandEventHandler(GUIDialog::OnAbout), nullptr, this);
    m_button2->Disconnect(wxID_ANY, wxID_ANY, wxEVT_BUTTON,
                          wxCommandEventHandler(GUIDialog::OnQuit), nullptr, this);
}

MaskTextCtrl* GUIDialog::CreateField(const wxSize& size)
{
    return new MaskTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, size,
                            wxTE_PROCESS_ENTER, wxDefaultValidator, wxTextCtrlNameStr);
}

// GTK applies the fonts set before the window was realized only when it is
// shown, which changes the sizes the sizer needs: fit and centre again then.
void GUIDialog::OnShow(wxShowEvent& event)
{
    if (event.IsShown())
    {
        // 200 pixels would hide the digit field's last characters in GTK's entry.
        const int digitWidth = std::max(FromDIP(DIGIT_FIELD_WIDTH), m_digitText->GetBestSize().x);
        m_digitText->SetMinSize(wxSize(digitWidth, -1));
        GetSizer()->Fit(this);
        Centre(wxBOTH);
#ifdef __WXMSW__
        // wxMSW would give the start-up focus to the first control that takes
        // it, the About button, and SetFocus selects nothing there: the first
        // field has the focus with its whole text selected, as on GTK.
        m_alphaText->SetFocus();
        m_alphaText->SelectAll();
#endif
    }
    event.Skip();
}
