// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_ACCESSIBLE_H
#define MASKCTRL_ACCESSIBLE_H

#include <wx/string.h>

class wxWindow;

// The port's accessibility layer, one file per port (accessible_gtk.cpp,
// accessible_msw.cpp, accessible_none.cpp), so that the control's own code
// names no port.

/// Gives a field's accessible object the name assistive technology reads.
void SetNativeAccessibleName(wxWindow* field, const wxString& name);

/// Gives a field's accessible object its description.
void SetNativeAccessibleDescription(wxWindow* field, const wxString& description);

#endif
