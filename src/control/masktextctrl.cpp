// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "maskctrl/masktextctrl.h"

#include "maskctrl/charclass.h"
#include "maskctrl/maskformat.h"
#include "maskctrl/maskspeech.h"
#include "core/edithistory.h"
#include "core/keymap.h"
#include "core/placeholder.h"
#include "port/accessible.h"
#include "port/keypress.h"
#include "port/nativeentry.h"
#include "port/textedit.h"
#include "control/privatestate.h"

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/toplevel.h>

#include <algorithm>

using namespace maskctrl;

wxIMPLEMENT_DYNAMIC_CLASS(MaskTextCtrl, wxTextCtrl);

// The command of the control's one accelerator, Ctrl+Return.
static const int CTRL_RETURN_COMMAND = 13;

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

// While one lives, the text changes the control sees are its own: they are not
// reconciled and their wxEVT_TEXT goes nowhere. When the outermost one ends,
// listeners get one wxEVT_TEXT with the final text if the text changed, always
// for the operations that announce like SetValue, never for ChangeValue.
class MASKCTRL_LOCAL MaskTextCtrl::OwnChange
{
public:
    enum Announce { IF_CHANGED, ALWAYS, NEVER };

    // An embedder's change lays in a new value: the history starts again from it.
    explicit OwnChange(MaskTextCtrl* field, Announce announce = IF_CHANGED, bool embedder = false)
        : m_field(field), m_state(*field->m_private)
    {
        if (m_state.ownChanges++ == 0)
        {
            m_state.announce = announce;
            m_state.embedderChange = embedder;
            m_state.caretBefore = m_field->GetInsertionPoint();
            // A change begins on the text the listeners know: one the toolkit
            // made and has not told of yet (wx tells a key's changes only once
            // the key is handled) is put into the mask first, as part of this one.
            if (m_field->HasUntoldChange())
                m_field->Reconcile();
        }
        else if (announce == ALWAYS && m_state.announce == IF_CHANGED)
            m_state.announce = ALWAYS;
    }

    ~OwnChange()
    {
        if (--m_state.ownChanges > 0)
            return;
        ++m_state.edits;
        const wxString text = m_field->GetValue();
        const wxString before = m_state.shown;
        const bool changed = text != before;
        m_state.shown = text;
        if (changed)
            m_field->TellAccessibility(text);
        const int announce = m_state.announce;
        if (announce == ALWAYS || (announce == IF_CHANGED && changed))
        {
            m_state.announcing = true;
            m_field->SendTextUpdatedEvent();
            m_state.announcing = false;
        }
        m_field->ChangeEnded(before, announce == NEVER && m_state.embedderChange);
    }

    OwnChange(const OwnChange&) = delete;
    OwnChange& operator=(const OwnChange&) = delete;

private:
    MaskTextCtrl* m_field;
    Private& m_state;
};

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

MaskTextCtrl::MaskTextCtrl() : m_private(new Private)
{
}

MaskTextCtrl::MaskTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value,
                           const wxPoint& pos, const wxSize& size, long style,
                           const wxValidator& validator, const wxString& name)
    : m_private(new Private)
{
    Create(parent, id, value, pos, size, style, validator, name);
}

bool MaskTextCtrl::Create(wxWindow* parent, wxWindowID id, const wxString& value,
                          const wxPoint& pos, const wxSize& size, long style,
                          const wxValidator& validator, const wxString& name)
{
    m_private->processEnter = (style & wxTE_PROCESS_ENTER) != 0;
    return wxTextCtrl::Create(parent, id, value, pos, size, style, validator, name);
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

void MaskTextCtrl::SetMask(int kind, const wxString& mask)
{
    // GTK's text view and MSW's multi-line EDIT have lines the mask has no place for.
    wxCHECK_RET(!IsMultiLine() || StorableText(mask).empty(), "a multi-line MaskTextCtrl takes no mask");
    if (!m_private->masked)
    {
        m_private->shown = GetValue();
        BindMaskHandlers();
        m_private->masked = true;
    }
    m_private->kind = kind;
    m_private->mask = StorableText(mask); // a character no field can show cannot stand in its mask
    UseLayout(CompileMask(m_private->kind, m_private->mask));
}

void MaskTextCtrl::SetInputMask(const wxString& inputMask)
{
    wxCHECK_RET(!IsMultiLine() || StorableText(inputMask).empty(), "a multi-line MaskTextCtrl takes no mask");
    if (!m_private->masked)
    {
        m_private->shown = GetValue();
        BindMaskHandlers();
        m_private->masked = true;
    }
    const bool hadInputMask = m_private->layout.input;
    const wxString typed = hadInputMask ? InputMaskText(m_private->layout, GetValue()) : wxString();
    m_private->kind = MASK_NONE;
    m_private->mask.clear();
    UseLayout(CompileInputMask(inputMask));
    if (m_private->layout.input)
    {
        // As Qt's setInputMask: the text is laid into the new mask at once, the caret on its first slot.
        m_private->unshaped = !KeepsMaskShape(m_private->layout, GetValue());
        LayIntoMask();
        SetInsertionPoint(m_private->layout.FirstSlot());
    }
    else if (hadInputMask)
    {
        // Left open: Qt empties the field as its mask goes; a value typed stays, as Qt's text() reads it.
        OwnChange change(this, OwnChange::IF_CHANGED, true);
        ShowDisplay(typed);
        SetInsertionPoint(GetLastPosition());
    }
}

wxString MaskTextCtrl::GetInputMask() const
{
    return m_private->layout.input ? m_private->layout.source : wxString();
}

// What SetMask and SetInputMask share once the mask is compiled.
void MaskTextCtrl::UseLayout(MaskLayout layout)
{
    // The text as the old mask showed it, read before the new one takes over.
    const wxString text = GetValue();
    m_private->layout = std::move(layout);
    // Every change goes through the mask, which holds a masked field's length;
    // a native limit would only stop the keypad and the input method.
    if (!IsMultiLine())
        SetMaxLength(0);
    // A mask reads left to right in every language, as numbers and codes do.
    SetLayoutDirection(wxLayout_LeftToRight);
    m_private->unshaped = !KeepsMaskShape(m_private->layout, text);
    m_private->advanceOnEnter = true;
    m_private->history.Clear(); // steps of another mask would not keep this one's shape
    InvalidateBestSize();
    m_private->spokenFormat = DescribeMask(m_private->layout);
    TellAccessibility();
    ShowPlaceholderNow(); // a point shown as the locale writes it, in the decimal kinds only
}

void MaskTextCtrl::SetAdvanceOnEnter(bool advance)
{
    m_private->advanceOnEnter = advance;
}

void MaskTextCtrl::SetRawValue(const wxString& value)
{
    // Left open: a raw value writes its point as «.» in every locale; «12,50» reads as 12.
    OwnChange change(this, OwnChange::ALWAYS, true);
    const Rendering rendering = RenderValue(m_private->layout, value);
    m_private->value = rendering.value;
    ShowDisplay(rendering.display);
}

// SetRawValue(GetRawValue()), without normalising the number a second time.
void MaskTextCtrl::ReRender()
{
    const wxString shown = GetValue();
    m_private->value = ExtractRawValue(m_private->layout, shown);
    // An input mask's field keeps its text: its raw value leaves out where the blanks stood.
    const wxString display = m_private->layout.tidyKeepsHeldText ? TidyDisplay(m_private->layout, shown)
                                                     : RenderNormalised(m_private->layout, m_private->value);
    if (display != shown)
        ShowDisplay(display); // a tidy field is left alone: nothing to set, nothing to read back
}

void MaskTextCtrl::ShowDisplay(const wxString& display)
{
    m_private->unshaped = false;
    OwnChange change(this);
    SetValue(display);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the public signature takes a copy.
wxString MaskTextCtrl::FormatNumber(wxString text) const
{
    return ::FormatNumber(m_private->layout, text);
}

wxString MaskTextCtrl::GetRawValue()
{
    m_private->value = GetValue();
    return ExtractRawValue(m_private->layout, m_private->value);
}

wxString MaskTextCtrl::GetRawValue() const
{
    return ExtractRawValue(m_private->layout, GetValue());
}

wxString MaskTextCtrl::GetBlankedText()
{
    m_private->value = GetValue();
    return BlankPlaceholders(m_private->value);
}

wxString MaskTextCtrl::GetBlankedText() const
{
    return BlankPlaceholders(GetValue());
}

void MaskTextCtrl::Clear()
{
    if (m_private->masked)
        SetValue(wxString());
    else
        wxTextCtrl::Clear();
}

void MaskTextCtrl::ClearValue()
{
    OwnChange change(this, OwnChange::IF_CHANGED, true);
    Clear();
    SetRawValue(GetRawValue());
}

void MaskTextCtrl::InsertChar(wxUniChar ch)
{
    ApplyEdit(EditForInsert(State(), ch));
}

void MaskTextCtrl::OnChar(wxKeyEvent& event)
{
    RestoreKeptCaret();
    RestoreKeptSelection();
    m_private->composing = false; // this character is the composition's commit, if one was under way
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER)
    {
        // OnKeyDown has done Return's work; the toolkit's is its default button.
        const bool goesOn = m_private->returnGoesOn || IsMultiLine();
        m_private->returnGoesOn = false;
        // With wxTE_PROCESS_ENTER the toolkit would send wxEVT_TEXT_ENTER once
        // more before it pressed the button: the field presses it itself.
        if (goesOn && !IsMultiLine() && (MASK_NATIVE_STYLE != 0 || m_private->processEnter))
            ClickDefaultButton();
        else if (goesOn)
            event.Skip();
        return;
    }
    // A char event that no key-down of the field announced (an embedder's own)
    // types over the selection the field has.
    TakeInUntoldChange(); // which may give back a selection for the char to go over
    const TypingKey typing = TakeTypingKey();
    long from = typing.from, to = typing.to;
    if (!typing.pending)
        GetSelection(&from, &to);
    FieldState state = State();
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
        ApplyEdit(edit);
    // A refused character leaves the selection it would have gone over.
    if (typing.collapsed && edit.op == EditOp::NONE && edit.caretMove == CaretMove::NONE)
        KeepSelectionAfterRefusal(typing);
}

// GTK's entry puts its caret where the character went once the key is over,
// after the field has answered it: the selection that the key-down collapsed
// comes back when the toolkit is next idle, or before the next key if that
// comes first, unless the field was edited or clicked since.
void MaskTextCtrl::KeepSelectionAfterRefusal(const TypingKey& typing)
{
    m_private->keptSelection = typing;
    m_private->keptSelection.edits = m_private->edits;
    CallAfter(&MaskTextCtrl::RestoreKeptSelection);
}

void MaskTextCtrl::RestoreKeptSelection()
{
    TypingKey& kept = m_private->keptSelection;
    if (!kept.pending)
        return;
    kept.pending = false;
    if (kept.edits != m_private->edits)
        return;
    if (kept.caret == kept.from)
        SetSelection(kept.from, kept.to); // the toolkit puts the caret at the first end
    else
        SetSelection(kept.to, kept.from);
}

// The key-down's note for this char event, once: stale after any edit since.
MaskTextCtrl::TypingKey MaskTextCtrl::TakeTypingKey()
{
    const TypingKey typing = m_private->typing;
    m_private->typing = TypingKey();
    return typing.pending && typing.edits == m_private->edits ? typing : TypingKey();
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
        ApplyEdit(ClipboardEdit(cut ? EditOp::CUT : EditOp::PASTE));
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
        case wxID_CUT: ApplyEdit(ClipboardEdit(EditOp::CUT)); break;
        case wxID_COPY: ApplyEdit(ClipboardEdit(EditOp::COPY)); break;
        case wxID_PASTE: ApplyEdit(ClipboardEdit(EditOp::PASTE)); break;
        case wxID_DELETE: DeleteSelection(); break;
        case wxID_SELECTALL: ApplyEdit(ClipboardEdit(EditOp::SELECT_ALL)); break;
        case wxID_UNDO: ApplyEdit(ClipboardEdit(EditOp::UNDO)); break;
        case wxID_REDO: ApplyEdit(ClipboardEdit(EditOp::REDO)); break;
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
    TypingKey& found = m_private->keyFound; // which GTK may delete ahead of a commit (Reconcile)
    GetSelection(&found.from, &found.to);
    found.caret = GetInsertionPoint();
    if (IsComposingKey(event))
        m_private->composing = true;
    event.Skip();
    const int key = event.GetKeyCode();
    if (key != WXK_RETURN && key != WXK_NUMPAD_ENTER)
    {
        NoteTypingKey(event);
        return;
    }
    m_private->typing = TypingKey();
    if (IsMultiLine())
        return; // a new line, as in any multi-line control
    // Return tidies (a read-only field stays as it is), tells an embedder who
    // asked for wxEVT_TEXT_ENTER, and then moves the focus on, or else goes on
    // to the dialog's default button.
    if (IsEditable())
        ReRender();
    m_private->returnGoesOn = false;
    if (m_private->processEnter && SendTextEnter())
        return;
    if (m_private->advanceOnEnter)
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

// Every edit starts here. A text out of the mask's shape (SetMask leaves the
// text as it was) is laid into the mask first, so that the edit finds slots.
FieldState MaskTextCtrl::State()
{
    LiftNativeLimit();
    TakeInUntoldChange();
    LayIntoMask();
    FieldState state{m_private->layout, GetInsertionPoint(), GetLastPosition(),
                     HasFlag(wxTE_PROCESS_TAB), m_private->skipLiterals, m_private->numberFromRight};
    state.numbers = LocaleNumberChars(m_private->kind);
    return state;
}

// The key map reads a masked field's text in its shape (a field without a
// mask takes the toolkit's change in with the edit, in one event). A selection
// that this puts back is typed over as the selection of a key that types is,
// which its key-down collapsed.
void MaskTextCtrl::TakeInUntoldChange()
{
    if (m_private->ownChanges == 0 && !m_private->layout.Unmasked() && HasUntoldChange())
    {
        const OwnChange reconciled(this);
    }
    if (m_private->selectionRestored)
    {
        m_private->selectionRestored = false;
        m_private->typing.edits = m_private->edits;
    }
}

void MaskTextCtrl::LayIntoMask()
{
    if (!m_private->unshaped)
        return;
    m_private->unshaped = false;
    // A new value, as SetValue's: the history starts from it.
    OwnChange change(this, OwnChange::IF_CHANGED, true);
    const long caret = GetInsertionPoint();
    ShowDisplay(PasteIntoMask(m_private->layout, GetValue()));
    SetInsertionPoint(std::min(caret, GetLastPosition()));
}

void MaskTextCtrl::ApplyEdit(const KeyEdit& edit)
{
    if ((edit.op == EditOp::NONE || edit.op == EditOp::PASS_ON) &&
        edit.refusal == MaskRefusal::NONE)
    {
        // The text stays and nothing is refused: no change to announce or
        // record, no text to read back.
        ++m_private->edits;
        MoveCaret(edit);
        return;
    }
    OwnChange change(this);
    if (edit.refusal != MaskRefusal::NONE && m_private->refusal.refusal == MaskRefusal::NONE)
        m_private->refusal = edit; // told when the change is over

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
            PasteClipboard(false);
            break;
        // Without the field's own history these do nothing: the toolkit's Undo
        // would reach wxMSW's EDIT control, which has an undo of its own (GTK's entry none).
        case EditOp::UNDO:
            if (m_private->undoEnabled)
                Undo();
            break;
        case EditOp::REDO:
            if (m_private->undoEnabled)
                Redo();
            break;
        case EditOp::REPLACE:
            ReplaceRange(edit.from, edit.to, edit.text);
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
        {
            Remove(0, GetLastPosition());
            const Rendering cleared = RenderValue(m_private->layout, wxString());
            m_private->value = cleared.value;
            ShowDisplay(cleared.display);
            break;
        }
    }
    MoveCaret(edit);
}

void MaskTextCtrl::MoveCaret(const KeyEdit& edit)
{
    if (edit.caretMove == CaretMove::TO_POSITION)
        SetInsertionPoint(edit.caret);
    else if (edit.caretMove == CaretMove::TO_END)
        SetInsertionPoint(GetLastPosition());
}

// One change of the native text where the toolkit allows it (src/port/textedit_*.cpp),
// with the placeholder and point shown as WriteText shows them.
void MaskTextCtrl::ReplaceRange(long from, long to, const wxString& text)
{
    const Private& state = *m_private;
    if (state.shownPlaceholder == MASK_PLACEHOLDER && state.shownPoint == MASK_POINT)
        ::ReplaceRange(this, from, to, text);
    else
        ::ReplaceRange(this, from, to, ShowPlaceholders(state.layout, text, state.shownPlaceholder, from, state.shownPoint));
}

// What the char event of a key that types needs from its key-down (TypingKey).
void MaskTextCtrl::NoteTypingKey(const wxKeyEvent& event)
{
    TypingKey& typing = m_private->typing;
    typing = TypingKey();
    // A read-only entry deletes nothing before the char event, which types nothing.
    if (!IsEditable() || !IsTypingKey(event.GetKeyCode(), event.GetUnicodeKey(), event.GetModifiers()))
        return;
    typing.pending = true;
    typing.edits = m_private->edits;
    GetSelection(&typing.from, &typing.to);
    typing.caret = GetInsertionPoint();
    typing.keypadPoint = event.GetKeyCode() == WXK_NUMPAD_DECIMAL || event.GetKeyCode() == WXK_NUMPAD_SEPARATOR;
    if constexpr (NATIVE_DELETES_SELECTION_BEFORE_CHAR)
        CollapseSelectionForTyping();
}

// GTK deletes a selection before it hands a typed character over, which would
// break the mask's shape and make the key two edits: the key-down collapses
// it to its start, and the char event types over the selection it kept.
// A key that ends a dead key's composition leaves the selection: moving the
// caret would reset the input method, which would type the bare letter; the
// commit then deletes the selection, and Reconcile brings it back first.
void MaskTextCtrl::CollapseSelectionForTyping()
{
    TypingKey& typing = m_private->typing;
    if (typing.from == typing.to || m_private->composing)
        return;
    SetInsertionPoint(typing.from);
    typing.collapsed = true;
}

bool MaskTextCtrl::TryBefore(wxEvent& event)
{
    if (!m_private->masked || event.GetEventType() != wxEVT_TEXT || event.GetEventObject() != this ||
        m_private->announcing)
        return wxTextCtrl::TryBefore(event);
    // The control's own steps are announced once, when its change ends; and an
    // event for a text the listeners already know (GTK reports a key's changes
    // once more after the key) is not news.
    if (m_private->ownChanges > 0 || GetValue() == m_private->shown)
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
    if (m_private->selectionRestored)
    {
        m_private->selectionRestored = false;
        KeepSelectionAfterRefusal(m_private->typing);
        m_private->typing = TypingKey();
    }
    return true;
}

// GTK puts the caret after what it inserted once its change is over, after
// the mask has placed it: put it back when the toolkit is next idle, or
// before the next key if that comes first, unless the field was edited since.
void MaskTextCtrl::KeepCaretAfterForeignChange()
{
    if constexpr (!NATIVE_MOVES_CARET_AFTER_CHANGE)
        return;
    m_private->caretToKeep = GetInsertionPoint();
    m_private->caretEdits = ++m_private->edits;
    CallAfter(&MaskTextCtrl::RestoreKeptCaret);
}

void MaskTextCtrl::RestoreKeptCaret()
{
    Private& state = *m_private;
    if (state.caretToKeep >= 0 && state.edits == state.caretEdits && GetInsertionPoint() != state.caretToKeep)
        SetInsertionPoint(state.caretToKeep);
    state.caretToKeep = -1;
}

void MaskTextCtrl::SetInsertionPoint(long pos)
{
    m_private->caretToKeep = -1; // placed since: nothing to put back
    wxTextCtrl::SetInsertionPoint(pos);
}

void MaskTextCtrl::SetSelection(long from, long to)
{
    m_private->caretToKeep = -1;
    wxTextCtrl::SetSelection(from, to);
}

void MaskTextCtrl::OnLeftDown(wxMouseEvent& event)
{
    m_private->caretToKeep = -1; // a click places the caret itself
    m_private->keptSelection = TypingKey();
    event.Skip();
}

// Whether the text is not the one the listeners know.
bool MaskTextCtrl::HasUntoldChange() const
{
    return m_private->masked && GetValue() != m_private->shown;
}

// The outermost OwnChange begins here when the text is not the one the
// listeners know. Undoing the change is part of it: the event already on its
// way tells of both.
void MaskTextCtrl::Reconcile()
{
    const wxString changed = GetValue();
    // GTK's SetMaxLength cuts the text's tail before the limit is set: what
    // stood there comes back once the limit is seen (LiftNativeLimit).
    const wxString& before = m_private->shown;
    if (!m_private->layout.Unmasked() && changed.length() < before.length() && before.StartsWith(changed))
    {
        m_private->cutByLimit = before;
        CallAfter([this] {
            LiftNativeLimit();
            m_private->cutByLimit.clear(); // no limit by now: the tail went for another reason
        });
    }
    // wxGTK: the input method's commit during a key press first deletes the
    // selection the key found, whether the field then types it, refuses it or
    // it is empty; the deleted characters come back, and the commit goes over
    // the selection as a key's character does, its key-down having collapsed it.
    if (IsHandlingKeyPress())
    {
        const TypingKey& found = m_private->keyFound;
        const KeyEdit undeleted =
            EditForDeletedSelection(m_private->layout, m_private->shown, found.from, found.to, changed);
        if (undeleted.op != EditOp::NONE)
        {
            ApplyEdit(undeleted);
            m_private->typing = found;
            m_private->typing.pending = true;
            m_private->typing.collapsed = true;
            m_private->selectionRestored = true;
            return;
        }
    }
    if (m_private->unshaped)
    {
        LayIntoMask(); // no text in the mask's shape to undo the change against
        return;
    }
    if (IsMultiLine())
        return; // its lines and tabs are its own
    const FieldState state = State();
    ApplyEdit(EditForForeignChange(state, m_private->shown, changed));
}

// Left open: SetMaxLength (the toolkit's, which the ABI keeps this class from
// overriding) limits a field without a mask only; a masked field's length is
// its mask's, so a native limit found on it is lifted before its next change
// and when the toolkit is next idle, and the text the limit cut comes back.
void MaskTextCtrl::LiftNativeLimit()
{
    Private& state = *m_private;
    if (!state.masked || state.layout.Unmasked() || IsMultiLine() || !HasNativeLimit(this))
        return;
    const wxString cut = state.cutByLimit;
    state.cutByLimit.clear();
    wxTextCtrl::SetMaxLength(0);
    if (!cut.empty() && cut != GetValue())
    {
        OwnChange change(this);
        ShowDisplay(cut);
    }
}

void MaskTextCtrl::DoSetValue(const wxString& value, int flags)
{
    Private& state = *m_private;
    if (!state.masked)
    {
        wxTextCtrl::DoSetValue(value, flags);
        return;
    }
    if (state.ownChanges > 0)
    {
        wxTextCtrl::DoSetValue(ShowPlaceholders(state.layout, value, state.shownPlaceholder, 0, state.shownPoint), flags);
        return;
    }
    state.cutByLimit.clear(); // the new value replaces what a limit cut
    LiftNativeLimit();
    OwnChange change(this, (flags & SetValue_SendEvent) != 0 ? OwnChange::ALWAYS : OwnChange::NEVER, true);
    if (state.layout.Unmasked())
    {
        DoSetValue(StorableText(value), flags); // NUL and lone surrogates no native field holds
        return;
    }
    // The text may show the field's placeholder, as GetValue's never does, and
    // in the mask's shape its point as shown; any other is read as a number
    // the locale writes («1.234,56»), whose «,» is no shown point.
    KeyEdit refusal;
    const wxUniChar point = KeepsMaskShape(state.layout, value) ? state.shownPoint : wxUniChar(MASK_POINT);
    const wxString read = ReadPlaceholders(state.layout, value, state.shownPlaceholder, point);
    // A number refused whole leaves the field as it was, where it was in the mask's shape.
    const wxString current = GetValue();
    const bool shaped = !state.unshaped && KeepsMaskShape(state.layout, current);
    const wxString laid = PasteIntoMask(state.layout, read, &refusal, LocaleNumberChars(state.kind),
                                        shaped ? &current : nullptr);
    if (state.refusal.refusal == MaskRefusal::NONE)
        state.refusal = refusal;
    state.unshaped = false;
    DoSetValue(laid, flags);
}

wxSize MaskTextCtrl::DoGetBestSize() const
{
    wxSize best = wxTextCtrl::DoGetBestSize();
    if (!m_private->layout.Unmasked())
    {
        // The caret needs a pixel or two beside the last character, or GTK scrolls the text.
        const int textWidth = GetTextExtent(m_private->layout.bare).x + 2;
        best.x = std::max(best.x, GetSizeFromTextSize(textWidth).x);
    }
    return best;
}

// An undo or a redo shows a text the field showed before: it is no new step.
void MaskTextCtrl::ReplayStep(const wxString& text, long from, long to)
{
    OwnChange change(this);
    m_private->replaying = true;
    ShowDisplay(text);
    SetSelection(from, to);
}

// Shows the empty slots with the placeholder they now take, and a decimal
// field's point as the locale now writes it; the text the rules read stays the
// same, so this is no edit: no event, no step in the history.
void MaskTextCtrl::ShowPlaceholderNow()
{
    Private& state = *m_private;
    // An input mask's empty slots show its blank, as Qt's do: the placeholder settings are the kinds'.
    const wxUniChar shown = state.layout.showsOwnBlank ? state.layout.blank
                            : state.placeholdersWhileFocused && !state.focused ? wxUniChar(MASK_HIDDEN_PLACEHOLDER)
                                                                                : state.placeholder;
    const wxUniChar point = state.localeNumbers ? LocaleNumberChars(state.kind).point : wxUniChar(MASK_POINT);
    if (shown == state.shownPlaceholder && point == state.shownPoint)
        return;
    // Begun while the text still reads with the characters it showed so far.
    const OwnChange change(this);
    const wxString text = GetValue();
    long from = 0, to = 0;
    GetSelection(&from, &to);
    state.shownPlaceholder = shown;
    state.shownPoint = point;
    // A text SetMask left out of the mask's shape still waits for the next edit to be laid in.
    const bool unshaped = state.unshaped;
    ReplayStep(text, from, to);
    state.unshaped = unshaped;
}

void MaskTextCtrl::OnCtrlReturn(wxCommandEvent&)
{
}

void MaskTextCtrl::SetAccessibleName(const wxString& name)
{
    m_private->accessibleName = name;
    TellAccessibility();
}

void MaskTextCtrl::SetAccessibleDescription(const wxString& description)
{
    m_private->accessibleDescription = description;
    TellAccessibility();
}

wxString MaskTextCtrl::GetAccessibleDescription() const
{
    if (!m_private->accessibleDescription.empty())
        return m_private->accessibleDescription;
    return DescribeField(m_private->spokenFormat, ExtractRawValue(m_private->layout, GetValue()));
}

void MaskTextCtrl::TellAccessibility()
{
    TellAccessibility(GetValue());
}

// Only what changed goes to the toolkit, which tells listening screen readers
// of each change; the text is the field's, as a change that just ended read it.
void MaskTextCtrl::TellAccessibility(const wxString& text)
{
    if (m_private->accessibleName != m_private->toldName)
    {
        m_private->toldName = m_private->accessibleName;
        SetNativeAccessibleName(this, m_private->toldName);
    }
    const wxString description = !m_private->accessibleDescription.empty()
                                     ? m_private->accessibleDescription
                                     : DescribeField(m_private->spokenFormat, ExtractRawValue(m_private->layout, text));
    if (description != m_private->toldDescription)
    {
        m_private->toldDescription = description;
        SetNativeAccessibleDescription(this, m_private->toldDescription);
    }
}
