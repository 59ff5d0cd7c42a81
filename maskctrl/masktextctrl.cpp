#include "maskctrl/masktextctrl.h"

#include "maskctrl/keymap.h"
#include "maskctrl/maskformat.h"

#include <wx/accel.h>
#include <wx/clipbrd.h>
#include <wx/dnd.h>
#include <wx/menu.h>

#include <algorithm>

// The command of the control's one accelerator, Ctrl+Return.
static const int CTRL_RETURN_COMMAND = 13;

// A GTK entry holds at most this many characters; a longer limit means none.
static const size_t ENTRY_CAPACITY = 65535;

static unsigned long NativeLimit(size_t length)
{
    return length > ENTRY_CAPACITY ? 0 : length;
}

// An edit that is only its operation (the clipboard's, from the menu and GTK's signals).
static KeyEdit ClipboardEdit(EditOp op)
{
    KeyEdit edit;
    edit.op = op;
    return edit;
}

// The text on the clipboard, or on the primary selection (what a middle click pastes).
static wxString ClipboardText(bool primary)
{
    wxString text;
    wxTheClipboard->UsePrimarySelection(primary);
    if (wxTheClipboard->Open())
    {
        wxTextDataObject data;
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data))
            text = data.GetText();
        wxTheClipboard->Close();
    }
    wxTheClipboard->UsePrimarySelection(false);
    return text;
}

// Text dropped onto a masked field goes in like a paste, at the caret.
class MaskDropTarget : public wxTextDropTarget
{
public:
    explicit MaskDropTarget(MaskTextCtrl* field) : m_field(field) {}

    bool OnDropText(wxCoord, wxCoord, const wxString& text) override
    {
        m_field->PasteText(text);
        return true;
    }

    // A copy, never a move: the source keeps its text (and its mask's shape).
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult result) override
    {
        return wxTextDropTarget::OnData(x, y, result == wxDragMove ? wxDragCopy : result);
    }

private:
    MaskTextCtrl* m_field;
};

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

    // Edits that bypass the key map go through the mask too: GTK's cut and
    // paste signals, the context menu, middle-click paste and drops.
    Connect(wxEVT_TEXT_CUT, wxClipboardTextEventHandler(MaskTextCtrl::OnClipboardEvent));
    Connect(wxEVT_TEXT_PASTE, wxClipboardTextEventHandler(MaskTextCtrl::OnClipboardEvent));
    Connect(wxEVT_CONTEXT_MENU, wxContextMenuEventHandler(MaskTextCtrl::OnContextMenu));
    Connect(wxID_CUT, wxID_DELETE, wxEVT_MENU, wxCommandEventHandler(MaskTextCtrl::OnMenuCommand));
    Connect(wxEVT_MIDDLE_DOWN, wxMouseEventHandler(MaskTextCtrl::OnMiddleDown));
}

MaskTextCtrl::~MaskTextCtrl()
{
    Disconnect(wxID_ANY, wxID_ANY, wxEVT_CHAR, wxKeyEventHandler(MaskTextCtrl::OnChar));
}

void MaskTextCtrl::SetMask(int kind, const wxString& mask)
{
    const bool wasMasked = !m_mask.empty();
    m_kind = kind;
    m_mask = mask;
    KeepLengthLimit(GetLastPosition());
    m_advanceOnEnter = true;
    const bool masked = !m_mask.empty();
    if (masked != wasMasked)
        SetDropTarget(masked ? new MaskDropTarget(this) : nullptr);
}

void MaskTextCtrl::SetAdvanceOnEnter(bool advance)
{
    m_advanceOnEnter = advance;
}

void MaskTextCtrl::SetRawValue(const wxString& value)
{
    const Rendering rendering = RenderValue(m_kind, m_mask, value);
    m_value = rendering.value;
    ShowDisplay(rendering.display);
    if (!m_mask.empty())
        KeepLengthLimit(static_cast<long>(rendering.display.length())); // back to the mask's after a longer text
}

// SetRawValue(GetRawValue()), without normalising the number a second time.
void MaskTextCtrl::ReRender()
{
    m_value = ExtractRawValue(m_kind, m_mask, GetValue());
    ShowDisplay(RenderNormalised(m_kind, m_mask, m_value));
}

void MaskTextCtrl::ShowDisplay(const wxString& display)
{
    // GTK empties a text longer than the limit: a display longer than the mask raises it.
    if (!m_mask.empty() && display.length() > m_mask.length())
        SetMaxLength(NativeLimit(display.length()));
    SetValue(display);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the public signature takes a copy.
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

void MaskTextCtrl::CopySelection()
{
    if (!HasSelection() || !wxTheClipboard->Open())
        return;
    wxTheClipboard->SetData(new wxTextDataObject(GetStringSelection()));
    wxTheClipboard->Close();
}

void MaskTextCtrl::CutSelection()
{
    CopySelection();
    DeleteSelection();
}

void MaskTextCtrl::DeleteSelection()
{
    long from, to;
    GetSelectionOrCaret(from, to);
    ApplyEdit(EditForCut(State(), GetValue(), from, to));
}

void MaskTextCtrl::PasteText(const wxString& text)
{
    long from, to;
    GetSelectionOrCaret(from, to);
    ApplyEdit(EditForPaste(State(), GetValue(), from, to, text));
}

void MaskTextCtrl::GetSelectionOrCaret(long& from, long& to) const
{
    GetSelection(&from, &to);
    if (from == to)
        from = to = GetInsertionPoint();
}

// GTK's own cut and paste (its key bindings, its menu) would break a mask's shape.
void MaskTextCtrl::OnClipboardEvent(wxClipboardTextEvent& event)
{
    if (m_mask.empty())
        event.Skip();
    else
        ApplyEdit(ClipboardEdit(event.GetEventType() == wxEVT_TEXT_CUT ? EditOp::CUT : EditOp::PASTE));
}

// A masked field offers only edits that keep its shape (GTK's menu would also
// delete and insert emoji past the mask).
void MaskTextCtrl::OnContextMenu(wxContextMenuEvent& event)
{
    if (m_mask.empty())
    {
        event.Skip();
        return;
    }
    wxMenu menu;
    menu.Append(wxID_CUT);
    menu.Append(wxID_COPY);
    menu.Append(wxID_PASTE);
    menu.Append(wxID_DELETE);
    menu.AppendSeparator();
    menu.Append(wxID_SELECTALL);
    const bool selected = HasSelection();
    menu.Enable(wxID_CUT, selected);
    menu.Enable(wxID_COPY, selected);
    menu.Enable(wxID_DELETE, selected);
    PopupMenu(&menu);
}

void MaskTextCtrl::OnMenuCommand(wxCommandEvent& event)
{
    switch (event.GetId())
    {
        case wxID_CUT: ApplyEdit(ClipboardEdit(EditOp::CUT)); break;
        case wxID_COPY: ApplyEdit(ClipboardEdit(EditOp::COPY)); break;
        case wxID_PASTE: ApplyEdit(ClipboardEdit(EditOp::PASTE)); break;
        case wxID_DELETE: DeleteSelection(); break;
        case wxID_SELECTALL: ApplyEdit(ClipboardEdit(EditOp::SELECT_ALL)); break;
        default: event.Skip(); break;
    }
}

// GTK pastes the primary selection on a middle click; in a masked field it
// goes in through the mask, at the caret, and like GTK's it replaces nothing.
void MaskTextCtrl::OnMiddleDown(wxMouseEvent& event)
{
    if (m_mask.empty())
    {
        event.Skip();
        return;
    }
    const wxString primary = ClipboardText(true); // before the selection, which may own it, goes
    const long caret = GetInsertionPoint();
    if (FindFocus() != this)
        SetFocus(); // which selects everything
    SetInsertionPoint(caret);
    PasteText(primary);
}

void MaskTextCtrl::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() != WXK_RETURN)
    {
        PrepareForTyping(event);
        event.Skip();
        return;
    }
    ReRender();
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
        case EditOp::SELECT_ALL:
            SelectAll();
            break;
        case EditOp::COPY:
            CopySelection();
            break;
        case EditOp::CUT:
            CutSelection();
            break;
        case EditOp::PASTE:
            PasteText(ClipboardText(false));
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
            ReRender();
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
