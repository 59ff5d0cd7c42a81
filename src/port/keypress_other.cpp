// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Windows and the other ports: the native field changes nothing before the
// control handles a key.
#include "port/keypress.h"

#include <wx/event.h>

bool IsHandlingKeyPress()
{
    return false;
}

bool IsComposingKey(const wxKeyEvent&)
{
    return false;
}
