// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// The floor for the demo's start-up and memory: the demo's dialog as it is
// (title, label, fonts, buttons, line, icon, sizes, the texts it shows) with
// plain wxTextCtrl fields in place of the masked ones, in the person's locale
// as the demo sets it up (the application's choice); not with the control's
// catalog, which is the library's cost. Kept in step with app/guidialog.cpp by
// hand; it links the toolkit and the icon only.
#include "resources/appicon.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/font.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uilocale.h>

#include <algorithm>

namespace
{

const int DIGIT_FIELD_WIDTH = 200;

class PlainDemoDialog : public wxDialog
{
public:
    PlainDemoDialog()
        : wxDialog(nullptr, wxID_ANY, "wxWidgets Application Template", wxDefaultPosition,
                   wxDefaultSize, wxCAPTION)
    {
        SetSizeHints(wxDefaultSize, wxDefaultSize);
        SetFont(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                       "Courier New"));
        wxBoxSizer* topSizer = new wxBoxSizer(wxHORIZONTAL);

        wxStaticText* label = new wxStaticText(this, wxID_ANY, "Welcome To\nwxWidgets",
                                               wxDefaultPosition, wxDefaultSize, 0);
        label->Wrap(-1);
        label->SetFont(wxFont(20, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                              false, "Arial"));
        topSizer->Add(label, 0, wxALL | wxEXPAND, 5);

        wxBoxSizer* buttonColumn = new wxBoxSizer(wxVERTICAL);
        buttonColumn->Add(new wxButton(this, wxID_ANY, "&About"), 0, wxALL, 5);
        buttonColumn->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                           wxLI_HORIZONTAL),
                          0, wxALL | wxEXPAND, 5);
        buttonColumn->Add(new wxButton(this, wxID_ANY, "&Quit"), 0, wxALL, 5);
        topSizer->Add(buttonColumn, 1, wxEXPAND, 5);

        // The texts the demo's fields show at start, each as wide as its mask.
        topSizer->Add(Field(L"____-______", "####-######", wxDefaultSize), 0, wxALL, 5);
        m_digitText = Field(L"(   .  )2009/12/34--567\u20AC", L"(###.##)####/##/##--###\u20AC",
                            wxSize(DIGIT_FIELD_WIDTH, -1));
        topSizer->Add(m_digitText, 0, wxALL, 5);
        topSizer->Add(Field(L"\u20ACFarovelund", wxEmptyString, wxDefaultSize), 0, wxALL, 5);
        topSizer->Add(Field(L"_____0.00\u20AC", L"######.##\u20AC", wxDefaultSize), 0, wxALL, 5);

        SetSizer(topSizer);
        Layout();
        topSizer->Fit(this);
        Centre(wxBOTH);
        Connect(wxID_ANY, wxID_ANY, wxEVT_CLOSE_WINDOW,
                wxCloseEventHandler(PlainDemoDialog::OnClose));
        Connect(wxID_ANY, wxID_ANY, wxEVT_SHOW, wxShowEventHandler(PlainDemoDialog::OnShow));
    }

private:
    // A plain field showing the text, as wide as a masked field makes itself
    // for its mask (the rendered mask's extent and two pixels for the caret).
    wxTextCtrl* Field(const wxString& text, const wxString& mask, const wxSize& size)
    {
        wxTextCtrl* field = new wxTextCtrl(this, wxID_ANY, text, wxDefaultPosition, size,
                                           wxTE_PROCESS_ENTER);
        if (!mask.empty())
        {
            wxString rendered(mask);
            rendered.Replace("#", "_");
            const int width = field->GetSizeFromTextSize(field->GetTextExtent(rendered).x + 2).x;
            field->SetMinSize(wxSize(std::max(field->GetBestSize().x, width), -1));
        }
        return field;
    }

    void OnClose(wxCloseEvent&) { Destroy(); }

    void OnShow(wxShowEvent& event)
    {
        if (event.IsShown())
        {
            m_digitText->SetMinSize(
                wxSize(std::max(DIGIT_FIELD_WIDTH, m_digitText->GetBestSize().x), -1));
            GetSizer()->Fit(this);
            Centre(wxBOTH);
        }
        event.Skip();
    }

    wxTextCtrl* m_digitText;
};

class PlainDemoApp : public wxApp
{
public:
    bool OnInit() override
    {
        // The application's own choice, as the demo's: the person's locale.
        wxUILocale::UseDefault();
        PlainDemoDialog* dialog = new PlainDemoDialog;
        dialog->SetIcons(AppIcon());
        dialog->Show(true);
        return true;
    }
};

} // namespace

wxIMPLEMENT_APP(PlainDemoApp);
