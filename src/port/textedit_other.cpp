// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Windows and the other ports: the toolkit's Remove and WriteText, without the
// caret move between them that wx's Replace would make once more.
#include "port/textedit.h"

#include <wx/textctrl.h>
#ifdef __WXMSW__
#include <wx/msw/wrapwin.h>
#endif

wxPoint CaretCoords(wxTextCtrl* field, long pos)
{
    return field->PositionToCoords(pos);
}

bool HasNativeLimit([[maybe_unused]] wxTextCtrl* field)
{
#ifdef __WXMSW__
    // wx lifts the limit with the EDIT control's largest, far above 64 Ki characters.
    return !field->IsMultiLine() && ::SendMessage(static_cast<HWND>(field->GetHandle()), EM_GETLIMITTEXT, 0, 0) < 0xFFFF;
#else
    return false;
#endif
}

void ReplaceRange(wxTextCtrl* field, long from, long to, const wxString& text)
{
    if (to > from)
        field->Remove(from, to);
    // WriteText would replace a selection that is left.
    if (field->GetInsertionPoint() != from || field->HasSelection())
        field->SetInsertionPoint(from);
    field->WriteText(text);
}
