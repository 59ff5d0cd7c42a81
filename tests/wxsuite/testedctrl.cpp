// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "testedctrl.h"

// One of the variants, by TESTED_CTRL: the toolkit's own control (the
// baseline), MaskTextCtrl as created, or MaskTextCtrl given the empty mask.
#define TESTED_CTRL_PLAIN 0
#define TESTED_CTRL_UNMASKED 1
#define TESTED_CTRL_EMPTY_MASK 2

#ifndef TESTED_CTRL
// cppcheck-suppress preprocessorErrorDirective
#error TESTED_CTRL selects the control under test
#endif

#if TESTED_CTRL != TESTED_CTRL_PLAIN
#include "maskctrl/masktextctrl.h"
#endif

wxTextCtrl* NewTestedTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value,
                              const wxPoint& pos, const wxSize& size, long style)
{
#if TESTED_CTRL == TESTED_CTRL_PLAIN
    return new wxTextCtrl(parent, id, value, pos, size, style);
#else
    auto* text = new MaskTextCtrl(parent, id, value, pos, size, style);
#if TESTED_CTRL == TESTED_CTRL_EMPTY_MASK
    text->SetMask(MASK_NONE, "");
#endif
    return text;
#endif
}
