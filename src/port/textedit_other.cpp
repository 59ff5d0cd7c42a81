// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Windows and the other ports: the toolkit's Remove and WriteText, without the
// caret move between them that wx's Replace would make once more.
#include "port/textedit.h"

#include <wx/textctrl.h>

void ReplaceRange(wxTextCtrl* field, long from, long to, const wxString& text)
{
    if (to > from)
        field->Remove(from, to);
    // WriteText would replace a selection that is left.
    if (field->GetInsertionPoint() != from || field->HasSelection())
        field->SetInsertionPoint(from);
    field->WriteText(text);
}
