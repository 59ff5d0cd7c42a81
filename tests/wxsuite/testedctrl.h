// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_TESTS_WXSUITE_TESTEDCTRL_H
#define MASKCTRL_TESTS_WXSUITE_TESTEDCTRL_H

// Forced into the toolkit's text control tests (fetch.sh hands their every
// "new wxTextCtrl(" to this), so that one source builds each variant of the suite.

#include <wx/textctrl.h>

// The control under test, with the arguments of wxTextCtrl's constructor; the
// style (wxTE_MULTILINE included) goes through unchanged.
wxTextCtrl* NewTestedTextCtrl(wxWindow* parent, wxWindowID id,
                              const wxString& value = wxString(),
                              const wxPoint& pos = wxDefaultPosition,
                              const wxSize& size = wxDefaultSize,
                              long style = 0);

#endif
