// Ports without an accessibility layer of the control's: nothing to tell.
#include "port/accessible.h"

void SetNativeAccessibleName(wxWindow*, const wxString&)
{
}

void SetNativeAccessibleDescription(wxWindow*, const wxString&)
{
}
