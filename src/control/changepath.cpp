// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Every change of a masked field ends here, whatever its source: a key, a
// paste, a value, a change the toolkit made. An edit of the rules is applied
// to the native text inside a change of the control's own (OwnChange), which
// tells the listeners once when it ends.
#include "maskctrl/masktextctrl.h"

#include "maskctrl/charclass.h"
#include "maskctrl/maskformat.h"
#include "maskctrl/maskspeech.h"
#include "maskctrl/maskvalidity.h"
#include "core/edithistory.h"
#include "core/keymap.h"
#include "core/placeholder.h"
#include "port/accessible.h"
#include "port/keypress.h"
#include "port/nativeentry.h"
#include "port/textedit.h"
#include "control/ownchange.h"
#include "control/privatestate.h"

#include <wx/numformatter.h>
#include <wx/utils.h>

#include <algorithm>

using namespace maskctrl;

// SetRawValue(GetRawValue()), without normalising the number a second time.
void MaskTextCtrl::ReRender()
{
    const wxString shown = GetValue();
    const wxString display = TidyDisplay(m_private->layout, shown);
    if (display != shown)
        ShowDisplay(display); // a tidy field is left alone: nothing to set, nothing to read back
}

void MaskTextCtrl::ShowDisplay(const wxString& display)
{
    m_private->unshaped = false;
    OwnChange change(this);
    SetValue(display);
}

// Every edit starts here: what changed untold is taken in first, and a text
// out of the mask's shape (SetMask leaves the text as it was) is laid into the
// mask, so that the edit finds slots.
FieldState MaskTextCtrl::StateForEdit()
{
    LiftNativeLimit();
    TakeInUntoldChange();
    LayIntoMask();
    return State();
}

FieldState MaskTextCtrl::State() const
{
    FieldState state{m_private->layout, GetInsertionPoint(), GetLastPosition(),
                     HasFlag(wxTE_PROCESS_TAB), m_private->settings.skipLiterals, m_private->settings.numberFromRight};
    state.numbers = LocaleNumberChars(m_private->layout.kind);
    return state;
}

// The key map reads a masked field's text in its shape (a field without a
// mask takes the toolkit's change in with the edit, in one event). A selection
// that this puts back is typed over as the selection of a key that types is,
// which its key-down collapsed.
void MaskTextCtrl::TakeInUntoldChange()
{
    if (m_private->change == nullptr && !m_private->layout.Unmasked() && HasUntoldChange())
    {
        const OwnChange reconciled(this);
    }
    m_private->keys.ChangeTakenIn(m_private->edits);
}

void MaskTextCtrl::LayIntoMask()
{
    if (!m_private->unshaped)
        return;
    m_private->unshaped = false;
    // A new value, as SetValue's: the history starts from it.
    OwnChange change(this, ChangeRecord::IF_CHANGED, true);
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
    change.Refused(edit);

    switch (edit.op)
    {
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
            ShowDisplay(RenderValue(m_private->layout, wxString()).display);
            break;
        }
        // NONE and PASS_ON change nothing; the person's commands (IsCommand)
        // are run where they come in (Perform), and end here in edits.
        default:
            break;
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

// GTK puts the caret after what it inserted once its change is over, after
// the mask has placed it: put it back when the toolkit is next idle, or
// before the next key if that comes first, unless the field was edited since.
void MaskTextCtrl::KeepCaretAfterForeignChange()
{
    if constexpr (!NATIVE_MOVES_CARET_AFTER_CHANGE)
        return;
    m_private->keys.KeepCaret(GetInsertionPoint(), ++m_private->edits);
    CallAfter(&MaskTextCtrl::RestoreKeptCaret);
}

void MaskTextCtrl::RestoreKeptCaret()
{
    m_private->keys.RestoreCaret(*this, m_private->edits);
}

void MaskTextCtrl::SetInsertionPoint(long pos)
{
    m_private->keys.CaretPlaced();
    wxTextCtrl::SetInsertionPoint(pos);
}

void MaskTextCtrl::SetSelection(long from, long to)
{
    m_private->keys.CaretPlaced();
    wxTextCtrl::SetSelection(from, to);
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
        const TypingNote& found = m_private->keys.Found();
        const KeyEdit undeleted =
            EditForDeletedSelection(m_private->layout, m_private->shown, found.from, found.to, changed);
        if (undeleted.op != EditOp::NONE)
        {
            ApplyEdit(undeleted);
            m_private->keys.SelectionRestored();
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
    const FieldState state = StateForEdit();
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
    // Inside a change of its own the text is the mask's already.
    if (state.change != nullptr)
    {
        SetNativeValue(value, flags);
        return;
    }
    state.cutByLimit.clear(); // the new value replaces what a limit cut
    LiftNativeLimit();
    OwnChange change(this, (flags & SetValue_SendEvent) != 0 ? ChangeRecord::ALWAYS : ChangeRecord::NEVER, true);
    if (state.layout.Unmasked())
    {
        SetNativeValue(StorableText(value), flags); // NUL and lone surrogates no native field holds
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
    const wxString laid = PasteIntoMask(state.layout, read, &refusal, LocaleNumberChars(state.layout.kind),
                                        shaped ? &current : nullptr);
    change.Refused(refusal);
    state.unshaped = false;
    SetNativeValue(laid, flags);
}

// The native text set to a text of the mask, its placeholder and point as the field shows them.
void MaskTextCtrl::SetNativeValue(const wxString& text, int flags)
{
    const Private& state = *m_private;
    wxTextCtrl::DoSetValue(ShowPlaceholders(state.layout, text, state.shownPlaceholder, 0, state.shownPoint), flags);
}

// An undo or a redo shows a text the field showed before: it is no new step.
void MaskTextCtrl::ReplayStep(const wxString& text, long from, long to)
{
    OwnChange change(this);
    change.Replaying();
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
                            : state.settings.placeholdersWhileFocused && !state.focused ? wxUniChar(MASK_HIDDEN_PLACEHOLDER)
                                                                                : state.settings.placeholder;
    const wxUniChar point = state.settings.localeNumbers ? LocaleNumberChars(state.layout.kind).point : wxUniChar(MASK_POINT);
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

void MaskTextCtrl::TellAccessibility()
{
    TellAccessibility(GetValue());
}

// Only what changed goes to the toolkit, which tells listening screen readers
// of each change; the text is the field's, as a change that just ended read it.
void MaskTextCtrl::TellAccessibility(const wxString& text)
{
    if (m_private->settings.accessibleName != m_private->toldName)
    {
        m_private->toldName = m_private->settings.accessibleName;
        SetNativeAccessibleName(this, m_private->toldName);
    }
    const wxString description = !m_private->settings.accessibleDescription.empty()
                                     ? m_private->settings.accessibleDescription
                                     : DescribeField(m_private->spokenFormat, ExtractRawValue(m_private->layout, text));
    if (description != m_private->toldDescription)
    {
        m_private->toldDescription = description;
        SetNativeAccessibleDescription(this, m_private->toldDescription);
    }
}

// The end of every change the field makes or reconciles, once its wxEVT_TEXT
// is out: the history takes the step, then the listeners hear what was refused
// and whether the field has just become complete. ChangeValue stays silent.
void MaskTextCtrl::ChangeEnded(const wxString& before, const ChangeRecord& change)
{
    RecordStep(before, change);
    // ChangeValue's new value is told of by no event.
    const bool silent = change.announce == ChangeRecord::NEVER && change.embedder;
    if (change.refusal.refusal != MaskRefusal::NONE && !silent)
        SendRefusal(change.refusal);
    if (!silent && before != m_private->shown && !IsMaskComplete(m_private->layout, before) &&
        IsMaskComplete(m_private->layout, m_private->shown))
        SendComplete();
}

void MaskTextCtrl::RecordStep(const wxString& before, const ChangeRecord& change)
{
    if (!m_private->settings.undoEnabled || change.replaying)
        return;
    if (change.embedder)
        m_private->history.Clear();
    else
        m_private->history.Record(EditStep{before, change.caretBefore, m_private->shown, GetInsertionPoint()});
}

void MaskTextCtrl::SendRefusal(const KeyEdit& refusal)
{
    if (m_private->settings.bellOnError)
        wxBell();
    MaskTextEvent event(wxEVT_MASK_REFUSED, GetId());
    event.SetEventObject(this);
    event.SetString(m_private->shown);
    event.SetRefusal(refusal.refused, refusal.refusedAt, refusal.refusal);
    HandleWindowEvent(event);
}

void MaskTextCtrl::SendComplete()
{
    MaskTextEvent event(wxEVT_MASK_COMPLETE, GetId());
    event.SetEventObject(this);
    event.SetString(m_private->shown);
    HandleWindowEvent(event);
}

NumberChars LocaleNumberChars(int kind)
{
    NumberChars chars;
    if (!IsDecimalKind(kind))
        return chars;
    const wxChar point = wxNumberFormatter::GetDecimalSeparator();
    if (point == MASK_POINT)
        return chars;
    chars.point = point;
    wxChar grouping = 0;
    if (wxNumberFormatter::GetThousandsSeparatorIfUsed(&grouping))
        chars.grouping = grouping;
    return chars;
}

wxString MaskTextCtrl::DoGetValue() const
{
    const Private& state = *m_private;
    const wxString shown = wxTextCtrl::DoGetValue();
    return state.shownPlaceholder == MASK_PLACEHOLDER && state.shownPoint == MASK_POINT
               ? shown
               : ReadPlaceholders(state.layout, shown, state.shownPlaceholder, state.shownPoint);
}

void MaskTextCtrl::WriteText(const wxString& text)
{
    const Private& state = *m_private;
    if (state.change == nullptr || (state.shownPlaceholder == MASK_PLACEHOLDER && state.shownPoint == MASK_POINT))
    {
        wxTextCtrl::WriteText(text);
        return;
    }
    long from = 0, to = 0;
    GetSelection(&from, &to);
    wxTextCtrl::WriteText(ShowPlaceholders(state.layout, text, state.shownPlaceholder, from, state.shownPoint));
}
