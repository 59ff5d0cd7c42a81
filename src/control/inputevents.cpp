// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// What a person does to a field: keys, the clipboard and its menu, the mouse,
// the focus; each asks the rules and hands their edit to the change path.
#include "maskctrl/masktextctrl.h"

#include "maskctrl/charclass.h"
#include "core/keymap.h"
#include "port/keypress.h"
#include "port/nativeentry.h"
#include "port/textedit.h"
#include "control/ownchange.h"
#include "control/privatestate.h"

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/toplevel.h>

using namespace maskctrl;

// Where the toolkit's ports differ in a fact the control rests on (see
// docs/platform-differences.md), the fact is named where it is handled:
//   wxGTK: the entry deletes a selection before the char event (typing collapses it
//          in key-down, and keeps it for the char event); the German keypad's decimal
//          key is WXK_NUMPAD_SEPARATOR in key-down and only «,» in the char event;
//          middle click pastes the primary selection; after a change it did not
//          make, the entry moves the caret past what it inserted.
//   wxMSW: Return reaches a field only with wxTE_PROCESS_ENTER (otherwise the
//          dialog takes it); the insertion point is always the selection's start
//          and nothing is deleted before the char event; Ctrl+A/C/X/V come as the
//          char events 1, 3, 24, 22 like GTK's, and the native menu's cut and paste
//          as wxEVT_TEXT_CUT and wxEVT_TEXT_PASTE.

// The command of the control's one accelerator, Ctrl+Return.
static const int CTRL_RETURN_COMMAND = 13;

// A read-only field keeps the keys that move the caret, select and copy, as the
// toolkit's read-only entry does; End moves without tidying, Backspace does nothing.
static KeyEdit ReadOnlyEdit(const KeyEdit& edit, int key)
{
    KeyEdit kept;
    switch (edit.op)
    {
        case EditOp::NONE:
        case EditOp::PASS_ON:
        case EditOp::SELECT_ALL:
        case EditOp::COPY:
            if (key == WXK_BACK)
                return kept;
            kept = edit;
            kept.refusal = MaskRefusal::NONE;
            return kept;
        case EditOp::RERENDER:
            kept.caretMove = edit.caretMove;
            kept.caret = edit.caret;
            return kept;
        default:
            return kept;
    }
}

// An edit that is only its operation (the clipboard's, from the menu and GTK's signals).
static KeyEdit ClipboardEdit(EditOp op)
{
    KeyEdit edit;
    edit.op = op;
    return edit;
}

namespace
{

// Text received only as Unicode (UTF8_STRING on GTK). wxGTK's GetData fails an
// assertion when a supported format other than that one comes back with no
// data, as an empty text offered only as STRING does, and its IsSupported
// answers for Unicode from STRING too. An owner that offers no Unicode text,
// or answers with nothing, invalid UTF-8 or not at all, gives no text.
class UnicodeTextData : public wxTextDataObject
{
public:
    size_t GetFormatCount(Direction dir = Get) const override
    {
        return dir == Set ? 1 : wxTextDataObject::GetFormatCount(dir);
    }

    void GetAllFormats(wxDataFormat* formats, Direction dir = Get) const override
    {
        if (dir == Set)
            formats[0] = wxDataFormat(wxDF_UNICODETEXT);
        else
            wxTextDataObject::GetAllFormats(formats, dir);
    }
};

} // namespace

// The text on the clipboard, or on the primary selection (what a middle click pastes).
static wxString ClipboardText(bool primary)
{
    wxString text;
    wxTheClipboard->UsePrimarySelection(primary);
    if (wxTheClipboard->Open())
    {
        UnicodeTextData data;
        if (wxTheClipboard->GetData(data))
            text = data.GetText();
        wxTheClipboard->Close();
    }
    wxTheClipboard->UsePrimarySelection(false);
    return text;
}

// Bound by the first SetMask: until then the field is a plain wxTextCtrl.
void MaskTextCtrl::BindMaskHandlers()
{
    if constexpr (MASK_NATIVE_STYLE != 0)
        SetWindowStyleFlag(GetWindowStyleFlag() | MASK_NATIVE_STYLE);
    Connect(wxID_ANY, wxID_ANY, wxEVT_CHAR, wxKeyEventHandler(MaskTextCtrl::OnChar));
    Connect(wxID_ANY, wxID_ANY, wxEVT_KEY_DOWN, wxKeyEventHandler(MaskTextCtrl::OnKeyDown));
    // The keypad's Enter is Return, with Ctrl too.
    wxAcceleratorEntry ctrlReturn[] = {
        wxAcceleratorEntry(wxACCEL_CTRL, WXK_RETURN, CTRL_RETURN_COMMAND),
        wxAcceleratorEntry(wxACCEL_CTRL, WXK_NUMPAD_ENTER, CTRL_RETURN_COMMAND),
    };
    SetAcceleratorTable(wxAcceleratorTable(2, ctrlReturn));
    // GTK passes an unhandled accelerator on as a plain Return; consuming its
    // command keeps Ctrl+Return without effect.
    Connect(CTRL_RETURN_COMMAND, wxEVT_MENU, wxCommandEventHandler(MaskTextCtrl::OnCtrlReturn));

    // Edits that bypass the key map take the clipboard's rules: GTK's cut and
    // paste signals, the context menu and middle-click paste. Anything else
    // (drops, the input method) is reconciled when the text changes.
    Connect(wxEVT_TEXT_CUT, wxClipboardTextEventHandler(MaskTextCtrl::OnClipboardEvent));
    Connect(wxEVT_TEXT_PASTE, wxClipboardTextEventHandler(MaskTextCtrl::OnClipboardEvent));
    Connect(wxEVT_CONTEXT_MENU, wxContextMenuEventHandler(MaskTextCtrl::OnContextMenu));
    Connect(wxID_CUT, wxID_DELETE, wxEVT_MENU, wxCommandEventHandler(MaskTextCtrl::OnMenuCommand));
    Connect(wxID_UNDO, wxID_REDO, wxEVT_MENU, wxCommandEventHandler(MaskTextCtrl::OnMenuCommand));
    if constexpr (NATIVE_MIDDLE_CLICK_PASTES)
        Connect(wxEVT_MIDDLE_DOWN, wxMouseEventHandler(MaskTextCtrl::OnMiddleDown));
    Connect(wxEVT_LEFT_DOWN, wxMouseEventHandler(MaskTextCtrl::OnLeftDown));
    Connect(wxEVT_SET_FOCUS, wxFocusEventHandler(MaskTextCtrl::OnFocusChange));
    Connect(wxEVT_KILL_FOCUS, wxFocusEventHandler(MaskTextCtrl::OnFocusChange));
    m_private->focused = FindFocus() == this;
}

MaskTextCtrl::~MaskTextCtrl()
{
    if (m_private->masked)
        Disconnect(wxID_ANY, wxID_ANY, wxEVT_CHAR, wxKeyEventHandler(MaskTextCtrl::OnChar));
}

// An edit of the key map or of a menu. The clipboard's and the history's
// commands are the person's own, run here inside one change of the control's,
// and end in the edits of the change path; every other edit goes there at once.
void MaskTextCtrl::Perform(const KeyEdit& edit)
{
    if (!IsCommand(edit.op))
    {
        ApplyEdit(edit);
        return;
    }
    OwnChange change(this);
    change.Refused(edit);
    switch (edit.op)
    {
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
            PasteClipboard(false);
            break;
        // Without the field's own history these do nothing: the toolkit's Undo
        // would reach wxMSW's EDIT control, which has an undo of its own (GTK's entry none).
        case EditOp::UNDO:
            if (m_private->settings.undoEnabled)
                Undo();
            break;
        case EditOp::REDO:
            if (m_private->settings.undoEnabled)
                Redo();
            break;
        default:
            break;
    }
    MoveCaret(edit);
}

void MaskTextCtrl::InsertChar(wxUniChar ch)
{
    ApplyEdit(EditForInsert(StateForEdit(), ch));
}

void MaskTextCtrl::OnChar(wxKeyEvent& event)
{
    RestoreKeptCaret();
    RestoreKeptSelection();
    m_private->keys.CharArrived();
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER)
    {
        // OnKeyDown has done Return's work; the toolkit's is its default button.
        const bool goesOn = m_private->returnGoesOn || IsMultiLine();
        m_private->returnGoesOn = false;
        // With wxTE_PROCESS_ENTER the toolkit would send wxEVT_TEXT_ENTER once
        // more before it pressed the button: the field presses it itself.
        if (goesOn && !IsMultiLine() && (MASK_NATIVE_STYLE != 0 || m_private->settings.processEnter))
            ClickDefaultButton();
        else if (goesOn)
            event.Skip();
        return;
    }
    // A char event that no key-down of the field announced (an embedder's own)
    // types over the selection the field has.
    TakeInUntoldChange(); // which may give back a selection for the char to go over
    const TypingNote typing = m_private->keys.TakeForChar(m_private->edits);
    long from = typing.from, to = typing.to;
    if (!typing.pending)
        GetSelection(&from, &to);
    FieldState state = StateForEdit();
    state.selectionFrom = from;
    state.selectionTo = to;
    const int keyCode = typing.keypadPoint ? int(WXK_NUMPAD_DECIMAL) : key;
    const wxString text = EditReadsText(state, keyCode, event.GetUnicodeKey()) ? GetValue() : wxString();
    state.text = &text;
    KeyEdit edit = EditForChar(state, keyCode, event.GetUnicodeKey(), event.GetModifiers());
    if (!IsEditable())
        edit = ReadOnlyEdit(edit, key);
    if (edit.op == EditOp::PASS_ON)
        event.Skip();
    else
        Perform(edit);
    // A refused character leaves the selection it would have gone over. GTK's
    // entry puts its caret where the character went once the key is over,
    // after the field has answered it: the selection that the key-down
    // collapsed comes back when the toolkit is next idle, or before the next
    // key if that comes first, unless the field was edited or clicked since.
    if (typing.collapsed && edit.op == EditOp::NONE && edit.caretMove == CaretMove::NONE)
    {
        m_private->keys.KeepSelection(typing, m_private->edits);
        CallAfter(&MaskTextCtrl::RestoreKeptSelection);
    }
}

void MaskTextCtrl::RestoreKeptSelection()
{
    m_private->keys.RestoreSelection(*this, m_private->edits);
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
    ApplyEdit(EditForCut(StateForEdit(), GetValue(), from, to));
}

void MaskTextCtrl::PasteText(const wxString& text)
{
    long from, to;
    GetSelectionOrCaret(from, to);
    ApplyEdit(EditForPaste(StateForEdit(), GetValue(), from, to, text));
}

void MaskTextCtrl::GetSelectionOrCaret(long& from, long& to) const
{
    GetSelection(&from, &to);
    if (from == to)
        from = to = GetInsertionPoint();
}

// The native cut and paste (GTK's key bindings and signals, MSW's WM_CUT and
// WM_PASTE) would break a mask's shape.
// A paste without a mask takes its rule too (no control characters); the
// native cut is the same as the field's, and a multi-line field keeps its lines.
void MaskTextCtrl::OnClipboardEvent(wxClipboardTextEvent& event)
{
    if (!IsEditable())
        return; // GTK's read-only entry neither cuts nor pastes
    const bool cut = event.GetEventType() == wxEVT_TEXT_CUT;
    if (m_private->layout.Unmasked() && (cut || IsMultiLine()))
        event.Skip();
    else
        Perform(ClipboardEdit(cut ? EditOp::CUT : EditOp::PASTE));
}

// A masked field offers only edits that keep its shape (GTK's menu would also
// delete and insert emoji past the mask).
void MaskTextCtrl::OnContextMenu(wxContextMenuEvent& event)
{
    if (m_private->layout.Unmasked())
    {
        event.Skip();
        return;
    }
    wxMenu menu;
    AppendUndoItems(menu);
    menu.Append(wxID_CUT);
    menu.Append(wxID_COPY);
    menu.Append(wxID_PASTE);
    menu.Append(wxID_DELETE);
    menu.AppendSeparator();
    menu.Append(wxID_SELECTALL);
    const bool selected = HasSelection();
    const bool editable = IsEditable();
    menu.Enable(wxID_CUT, selected && editable);
    menu.Enable(wxID_COPY, selected);
    menu.Enable(wxID_PASTE, editable);
    menu.Enable(wxID_DELETE, selected && editable);
    if (event.GetPosition() != wxDefaultPosition)
    {
        PopupMenu(&menu);
        return;
    }
    // From the keyboard (the Menu key, Shift+F10): below the caret, as GTK's own.
    wxPoint below = CaretCoords(this, GetInsertionPoint());
    if (below == wxDefaultPosition)
        below = wxPoint(0, 0);
    below.y = GetClientSize().GetHeight();
    PopupMenu(&menu, below);
}

void MaskTextCtrl::OnMenuCommand(wxCommandEvent& event)
{
    const int id = event.GetId();
    if (!IsEditable() && id != wxID_COPY && id != wxID_SELECTALL)
        return; // disabled in the menu, and not done when sent anyway
    switch (id)
    {
        case wxID_CUT: Perform(ClipboardEdit(EditOp::CUT)); break;
        case wxID_COPY: Perform(ClipboardEdit(EditOp::COPY)); break;
        case wxID_PASTE: Perform(ClipboardEdit(EditOp::PASTE)); break;
        case wxID_DELETE: DeleteSelection(); break;
        case wxID_SELECTALL: Perform(ClipboardEdit(EditOp::SELECT_ALL)); break;
        case wxID_UNDO: Perform(ClipboardEdit(EditOp::UNDO)); break;
        case wxID_REDO: Perform(ClipboardEdit(EditOp::REDO)); break;
        default: event.Skip(); break;
    }
}

// GTK pastes the primary selection on a middle click; in a masked field it
// goes in through the mask, at the caret, and like GTK's it replaces nothing.
// Without a mask it goes in where GTK's would: at the clicked position,
// replacing the selection only when the click is on it.
void MaskTextCtrl::OnMiddleDown(wxMouseEvent& event)
{
    if (IsMultiLine() || !IsEditable())
    {
        event.Skip(); // GTK's read-only entry pastes nothing
        return;
    }
    PasteClipboard(true, &event);
}

// Where a middle click's paste goes: in a masked field at the caret; without a
// mask at the clicked position, over the selection only when the click is on it.
void MaskTextCtrl::PlaceMiddleClick(const wxMouseEvent& click)
{
    const long at = m_private->layout.Unmasked() ? PositionAtPoint(this, click.GetPosition()) : GetInsertionPoint();
    long from = 0, to = 0;
    GetSelection(&from, &to);
    if (FindFocus() != this)
        SetFocus(); // which selects everything
    if (!m_private->layout.Unmasked() || at < from || at > to || from == to)
        SetInsertionPoint(at);
    else
        SetSelection(from, to);
}

// Every paste of the person's reads its text here. One that brings no text
// (nothing offered as Unicode, or nothing at all) changes nothing: the text,
// caret and selection stay.
void MaskTextCtrl::PasteClipboard(bool primary, const wxMouseEvent* click)
{
    const wxString text = ClipboardText(primary); // before the selection, which may own it, goes
    if (text.empty())
        return;
    if (click != nullptr)
        PlaceMiddleClick(*click);
    PasteText(text);
}

void MaskTextCtrl::OnKeyDown(wxKeyEvent& event)
{
    RestoreKeptCaret();
    RestoreKeptSelection();
    event.Skip();
    const int key = event.GetKeyCode();
    const bool enter = key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
    // A read-only entry deletes nothing before the char event, which types nothing.
    const bool types = !enter && IsEditable() &&
                       IsTypingKey(event.GetKeyCode(), event.GetUnicodeKey(), event.GetModifiers());
    m_private->keys.KeyDown(*this, event, types, m_private->edits);
    if (!enter)
        return;
    if (IsMultiLine())
        return; // a new line, as in any multi-line control
    // Return tidies (a read-only field stays as it is), tells an embedder who
    // asked for wxEVT_TEXT_ENTER, and then moves the focus on, or else goes on
    // to the dialog's default button.
    if (IsEditable())
        ReRender();
    m_private->returnGoesOn = false;
    if (m_private->settings.processEnter && SendTextEnter())
        return;
    if (m_private->settings.advanceOnEnter)
        Navigate(wxNavigationKeyEvent::IsForward);
    else
        m_private->returnGoesOn = true;
}

// As the toolkit sends it: handled unless a handler skips it.
bool MaskTextCtrl::SendTextEnter()
{
    wxCommandEvent enter(wxEVT_TEXT_ENTER, GetId());
    enter.SetEventObject(this);
    enter.SetString(GetValue());
    return HandleWindowEvent(enter);
}

// On MSW the field takes Return for itself (MASK_NATIVE_STYLE), so the dialog no
// longer presses its default button: the field does, as the dialog would.
void MaskTextCtrl::ClickDefaultButton()
{
    auto* const window = wxDynamicCast(wxGetTopLevelParent(this), wxTopLevelWindow);
    auto* const button = window ? wxDynamicCast(window->GetDefaultItem(), wxButton) : nullptr;
    if (button == nullptr || !button->IsEnabled())
        return;
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->HandleWindowEvent(click);
}

bool MaskTextCtrl::TryBefore(wxEvent& event)
{
    if (!m_private->masked || event.GetEventType() != wxEVT_TEXT || event.GetEventObject() != this ||
        m_private->announcing)
        return wxTextCtrl::TryBefore(event);
    // The control's own steps are announced once, when its change ends; and an
    // event for a text the listeners already know (GTK reports a key's changes
    // once more after the key) is not news.
    if (m_private->change != nullptr || GetValue() == m_private->shown)
        return true;
    // A change the toolkit made is put back into the mask and then announced
    // as the control's own are, so that its events come in the same order:
    // every change of the control's begins by reconciling it.
    {
        const OwnChange reconciled(this);
    }
    KeepCaretAfterForeignChange();
    // The selection that an empty commit's deletion took comes back with the
    // text, as after a refused key: the composition changed nothing.
    if (m_private->keys.ForeignChangeEnded(m_private->edits))
        CallAfter(&MaskTextCtrl::RestoreKeptSelection);
    return true;
}

void MaskTextCtrl::OnLeftDown(wxMouseEvent& event)
{
    m_private->keys.Clicked(); // a click places the caret itself
    event.Skip();
}

void MaskTextCtrl::OnCtrlReturn(wxCommandEvent&)
{
}

void MaskTextCtrl::AppendUndoItems(wxMenu& menu) const
{
    if (!m_private->settings.undoEnabled)
        return;
    menu.Append(wxID_UNDO);
    menu.Append(wxID_REDO);
    menu.AppendSeparator();
    menu.Enable(wxID_UNDO, CanUndo());
    menu.Enable(wxID_REDO, CanRedo());
}

void MaskTextCtrl::OnFocusChange(wxFocusEvent& event)
{
    m_private->focused = event.GetEventType() == wxEVT_SET_FOCUS;
    // As the toolkit's number validators do: the value tidied once the person
    // is done with the field.
    // A read-only field is left as it is.
    if (!m_private->focused && m_private->settings.tidyOnFocusLoss && IsEditable() && !IsBeingDeleted())
    {
        KeyEdit tidy;
        tidy.op = EditOp::RERENDER;
        ApplyEdit(tidy);
    }
    ShowPlaceholderNow();
    event.Skip();
}
