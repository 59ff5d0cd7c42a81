#include "maskctrl/masktextctrl.h"

#include "maskctrl/keymap.h"
#include "maskctrl/maskformat.h"

#include <wx/accel.h>

#include <algorithm>

// The command of the control's one accelerator, Ctrl+Return.
static const int CTRL_RETURN_COMMAND = 13;

// A GTK entry holds at most this many characters; a longer limit means none.
static const size_t ENTRY_CAPACITY = 65535;

static unsigned long NativeLimit(size_t length)
{
    return length > ENTRY_CAPACITY ? 0 : length;
}

MaskTextCtrl::MaskTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value,
                           const wxPoint& pos, const wxSize& size, long style,
                           const wxValidator& validator, const wxString& name)
    : wxTextCtrl(parent, id, value, pos, size, style, validator, name)
{
    Connect(wxID_ANY, wxID_ANY, wxEVT_CHAR, wxKeyEventHandler(MaskTextCtrl::OnChar));
    Connect(wxID_ANY, wxID_ANY, wxEVT_KEY_DOWN, wxKeyEventHandler(MaskTextCtrl::OnKeyDown));
    wxAcceleratorEntry ctrlReturn(wxACCEL_CTRL, WXK_RETURN, CTRL_RETURN_COMMAND);
    SetAcceleratorTable(wxAcceleratorTable(1, &ctrlReturn));
    // GTK passes an unhandled accelerator on as a plain Return; consuming its
    // command keeps Ctrl+Return without effect.
    Connect(CTRL_RETURN_COMMAND, wxEVT_MENU, wxCommandEventHandler(MaskTextCtrl::OnCtrlReturn));
}

MaskTextCtrl::~MaskTextCtrl()
{
    Disconnect(wxID_ANY, wxID_ANY, wxEVT_CHAR, wxKeyEventHandler(MaskTextCtrl::OnChar));
}

void MaskTextCtrl::SetMask(int kind, const wxString& mask)
{
    m_kind = kind;
    m_mask = mask;
    KeepLengthLimit(GetLastPosition());
    m_advanceOnEnter = true;
}

void MaskTextCtrl::SetAdvanceOnEnter(bool advance)
{
    m_advanceOnEnter = advance;
}

void MaskTextCtrl::SetRawValue(const wxString& value)
{
    const Rendering rendering = RenderValue(m_kind, m_mask, value);
    m_value = rendering.value;
    // GTK empties a text longer than the limit: a display longer than the mask raises it.
    if (!m_mask.empty() && rendering.display.length() > m_mask.length())
        SetMaxLength(NativeLimit(rendering.display.length()));
    SetValue(rendering.display);
}

wxString MaskTextCtrl::FormatNumber(wxString text) const
{
    return ::FormatNumber(m_kind, m_mask, text);
}

wxString MaskTextCtrl::GetRawValue()
{
    m_value = GetValue();
    return ExtractRawValue(m_kind, m_mask, m_value);
}

wxString MaskTextCtrl::GetBlankedText()
{
    m_value = GetValue();
    return BlankPlaceholders(m_value);
}

void MaskTextCtrl::ClearValue()
{
    Clear();
    SetRawValue(GetRawValue());
}

void MaskTextCtrl::InsertChar(wxUniChar ch)
{
    ApplyEdit(EditForInsert(State(), ch));
}

void MaskTextCtrl::OnChar(wxKeyEvent& event)
{
    if (!m_mask.empty())
        KeepLengthLimit(GetLastPosition()); // lifted for this key by OnKeyDown
    const KeyEdit edit = EditForChar(State(), event.GetKeyCode(), event.GetUnicodeKey(),
                                     event.GetModifiers());
    if (edit.op == EditOp::PASS_ON)
        event.Skip();
    else
        ApplyEdit(edit);
}

void MaskTextCtrl::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() != WXK_RETURN)
    {
        PrepareForTyping(event);
        event.Skip();
        return;
    }
    SetRawValue(GetRawValue());
    event.Skip();
    if (m_advanceOnEnter)
        Navigate(wxNavigationKeyEvent::IsForward);
}

FieldState MaskTextCtrl::State() const
{
    return FieldState{m_kind, m_mask, GetInsertionPoint(), GetLastPosition(),
                      HasFlag(wxTE_PROCESS_TAB)};
}

void MaskTextCtrl::ApplyEdit(const KeyEdit& edit)
{
    switch (edit.op)
    {
        case EditOp::NONE:
        case EditOp::PASS_ON:
            break;
        case EditOp::REPLACE:
            Replace(edit.from, edit.to, edit.text);
            break;
        case EditOp::REMOVE:
            Remove(edit.from, edit.to);
            break;
        case EditOp::WRITE:
            WriteText(edit.text);
            break;
        case EditOp::RERENDER:
            SetRawValue(GetRawValue());
            break;
        case EditOp::CLEAR:
            Remove(0, GetLastPosition());
            SetRawValue(GetValue());
            break;
    }
    if (edit.caretMove == CaretMove::TO_POSITION)
        SetInsertionPoint(edit.caret);
    else if (edit.caretMove == CaretMove::TO_END)
        SetInsertionPoint(GetLastPosition());
}

void MaskTextCtrl::PrepareForTyping(const wxKeyEvent& event)
{
    const wxUniChar ch = event.GetUnicodeKey();
    const bool printable = ch >= ' ' && ch != WXK_DELETE && !event.ControlDown() && !event.AltDown();
    if (m_mask.empty() || !printable)
        return;
    // GTK deletes a selection before the char handler sees the key, and drops the
    // key of a full field: collapse the selection and lift the limit until OnChar.
    if (HasSelection())
        SetInsertionPoint(GetInsertionPoint());
    SetMaxLength(0);
}

// The limit is the mask's length, never below the length of the text shown.
void MaskTextCtrl::KeepLengthLimit(long textLength)
{
    SetMaxLength(m_mask.empty() ? 0 : NativeLimit(std::max<size_t>(m_mask.length(), textLength)));
}

void MaskTextCtrl::OnCtrlReturn(wxCommandEvent&)
{
}
