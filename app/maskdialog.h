// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef APP_MASKDIALOG_H
#define APP_MASKDIALOG_H

#include "app/guidialog.h"

// The demonstration dialog with its commands: About exchanges the amount
// between two fields and shows the build information; Quit and the close
// request end the program.
class MaskDialog : public GUIDialog
{
public:
    explicit MaskDialog(wxWindow* parent);
    ~MaskDialog() override;

protected:
    void OnClose(wxCloseEvent& event) override;
    void OnAbout(wxCommandEvent& event) override;
    void OnQuit(wxCommandEvent& event) override;
};

#endif
