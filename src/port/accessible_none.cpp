// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Ports without an accessibility layer of the control's: nothing to tell.
#include "port/accessible.h"

void SetNativeAccessibleName(wxWindow*, const wxString&)
{
}

void SetNativeAccessibleDescription(wxWindow*, const wxString&)
{
}
