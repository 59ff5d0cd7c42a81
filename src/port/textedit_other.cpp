// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Windows and the other ports: the toolkit's Remove and WriteText, without the
// caret move between them that wx's Replace would make once more.
#include "port/textedit.h"

#include <wx/textctrl.h>

#include <algorithm>
#ifdef __WXMSW__
#include <wx/msw/wrapwin.h>
#endif

wxPoint CaretCoords(const wxTextCtrl* field, long pos)
{
    return field->PositionToCoords(pos);
}

long PositionAtPoint(const wxTextCtrl* field, const wxPoint& point)
{
    long pos = 0;
    const wxTextCtrlHitTestResult hit = field->HitTest(point, &pos);
    const long last = field->GetLastPosition();
    if (hit == wxTE_HT_BEYOND)
        return last;
    if (hit != wxTE_HT_ON_TEXT || pos >= last)
        return std::clamp(pos, 0L, last);
    const int left = field->PositionToCoords(pos).x;
    const int right = field->PositionToCoords(pos + 1).x;
    return 2 * point.x > left + right ? pos + 1 : pos;
}

bool HasNativeLimit([[maybe_unused]] const wxTextCtrl* field)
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
