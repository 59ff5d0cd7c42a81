// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef APP_GUIDIALOG_H
#define APP_GUIDIALOG_H

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "maskctrl/masktextctrl.h"

// The demonstration dialog's window: a welcome label, an About and a Quit
// button, and four masked fields in one row. The commands are virtual
// handlers that only skip their event; MaskDialog gives them their behaviour.
class GUIDialog : public wxDialog
{
public:
    enum
    {
        ID_ABOUT = 1000,
        ID_QUIT = 1001
    };

    GUIDialog(wxWindow* parent, wxWindowID id, const wxString& title,
              const wxPoint& pos, const wxSize& size, long style);
    ~GUIDialog() override;

protected:
    wxStaticText* m_staticText1;
    wxButton* m_button1;
    wxStaticLine* m_staticline1;
    wxButton* m_button2;
    MaskTextCtrl* m_alphaText;
    MaskTextCtrl* m_digitText;
    MaskTextCtrl* m_freeText;
    MaskTextCtrl* m_amountText;

    virtual void OnClose(wxCloseEvent& event) { event.Skip(); }
    virtual void OnAbout(wxCommandEvent& event) { event.Skip(); }
    virtual void OnQuit(wxCommandEvent& event) { event.Skip(); }

private:
    MaskTextCtrl* CreateField(const wxSize& size);
    void OnShow(wxShowEvent& event);
};

#endif
