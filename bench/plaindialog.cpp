// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// For information beside the demo's start-up and memory: a bare dialog with
// four plain text fields and nothing else, ended by a close request as the
// demo is. The floor that counts is plaindemo, the demo's own dialog.
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

class PlainDialog : public wxDialog
{
public:
    PlainDialog()
        : wxDialog(nullptr, wxID_ANY, "Plain Text Fields", wxDefaultPosition, wxDefaultSize,
                   wxCAPTION)
    {
        wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
        for (int i = 0; i < 4; ++i)
            row->Add(new wxTextCtrl(this, wxID_ANY), 0, wxALL, 5);
        SetSizerAndFit(row);
        // A modeless dialog only hides on a close request by default.
        Connect(wxID_ANY, wxID_ANY, wxEVT_CLOSE_WINDOW, wxCloseEventHandler(PlainDialog::OnClose));
    }

private:
    void OnClose(wxCloseEvent&) { Destroy(); }
};

class PlainApp : public wxApp
{
public:
    bool OnInit() override
    {
        (new PlainDialog)->Show(true);
        return true;
    }
};

wxIMPLEMENT_APP(PlainApp);
