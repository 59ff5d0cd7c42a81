// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// What a masked field offers its embedder beyond its mask: validity, its own
// events, the undo history and the typing modes' settings.
#include "maskctrl/masktextctrl.h"

#include "maskctrl/charclass.h"
#include "maskctrl/maskformat.h"
#include "maskctrl/maskvalidity.h"
#include "core/placeholder.h"
#include "control/privatestate.h"

#include <wx/menu.h>
#include <wx/numformatter.h>
#include <wx/utils.h>

using namespace maskctrl;

// The settings' plain accessors, out of line: the state is in Private.
int MaskTextCtrl::GetKind() const
{
    return m_private->layout.kind;
}

// Answers by reference, so the empty result for an input mask is a static that outlives the call.
// The other branch refers into the layout held in Private.
const wxString& MaskTextCtrl::GetMask() const
{
    static const wxString none; // an input mask is no kind's mask (GetInputMask)
    return m_private->layout.input ? none : m_private->layout.source;
}

bool MaskTextCtrl::GetAdvanceOnEnter() const
{
    return m_private->settings.advanceOnEnter;
}

void MaskTextCtrl::SetBellOnError(bool bell)
{
    m_private->settings.bellOnError = bell;
}

bool MaskTextCtrl::GetBellOnError() const
{
    return m_private->settings.bellOnError;
}

bool MaskTextCtrl::IsUndoEnabled() const
{
    return m_private->settings.undoEnabled;
}

void MaskTextCtrl::SetSkipLiterals(bool skip)
{
    m_private->settings.skipLiterals = skip;
}

bool MaskTextCtrl::GetSkipLiterals() const
{
    return m_private->settings.skipLiterals;
}

void MaskTextCtrl::SetNumberEntryFromRight(bool fromRight)
{
    m_private->settings.numberFromRight = fromRight;
}

bool MaskTextCtrl::GetNumberEntryFromRight() const
{
    return m_private->settings.numberFromRight;
}

wxUniChar MaskTextCtrl::GetPlaceholder() const
{
    return m_private->settings.placeholder;
}

bool MaskTextCtrl::GetPlaceholdersOnlyWhileFocused() const
{
    return m_private->settings.placeholdersWhileFocused;
}

bool MaskTextCtrl::GetLocaleNumbers() const
{
    return m_private->settings.localeNumbers;
}

void MaskTextCtrl::SetTidyOnFocusLoss(bool tidy)
{
    m_private->settings.tidyOnFocusLoss = tidy;
}

bool MaskTextCtrl::GetTidyOnFocusLoss() const
{
    return m_private->settings.tidyOnFocusLoss;
}

const wxString& MaskTextCtrl::GetAccessibleName() const
{
    return m_private->settings.accessibleName;
}

// Judged on GetValue(), which passes through DoGetValue(): the placeholder and decimal point on
// screen are already back to MASK_PLACEHOLDER and MASK_POINT, so the layout's checks need not know
// what the field displays.
bool MaskTextCtrl::IsComplete() const
{
    return IsMaskComplete(m_private->layout, GetValue());
}

bool MaskTextCtrl::IsEmpty() const
{
    return IsMaskEmpty(m_private->layout, GetValue());
}

long MaskTextCtrl::GetFirstEmptySlot() const
{
    return FirstEmptySlot(m_private->layout, GetValue());
}

// Clears the history on every call, even one that repeats the current setting, so steps recorded
// before a switch never mix with those after it.
void MaskTextCtrl::SetUndoEnabled(bool enable)
{
    m_private->settings.undoEnabled = enable;
    m_private->history.Clear();
}

// Must choose its history by the same setting as Undo(), or a menu item could be enabled for a
// step the other history does not hold.
bool MaskTextCtrl::CanUndo() const
{
    return m_private->settings.undoEnabled ? m_private->history.CanUndo() : wxTextCtrl::CanUndo();
}

bool MaskTextCtrl::CanRedo() const
{
    return m_private->settings.undoEnabled ? m_private->history.CanRedo() : wxTextCtrl::CanRedo();
}

void MaskTextCtrl::Undo()
{
    if (!m_private->settings.undoEnabled)
    {
        wxTextCtrl::Undo();
        return;
    }
    wxString text;
    long caret = 0;
    // Without a step to go back to, nothing is replayed, so the empty text above never reaches the
    // field.
    if (m_private->history.Undo(text, caret))
        ReplayStep(text, caret, caret);
}

void MaskTextCtrl::Redo()
{
    if (!m_private->settings.undoEnabled)
    {
        wxTextCtrl::Redo();
        return;
    }
    wxString text;
    long caret = 0;
    if (m_private->history.Redo(text, caret))
        ReplayStep(text, caret, caret);
}

void MaskTextCtrl::AppendUndoItems(wxMenu& menu) const
{
    // With the field's own history off, the menu is left untouched, without even a stray
    // separator.
    if (!m_private->settings.undoEnabled)
        return;
    menu.Append(wxID_UNDO);
    menu.Append(wxID_REDO);
    menu.AppendSeparator();
    // Enable() finds an item by its id, so both items have to be in the menu first.
    menu.Enable(wxID_UNDO, CanUndo());
    menu.Enable(wxID_REDO, CanRedo());
}

// The end of every change the field makes or reconciles, once its wxEVT_TEXT
// is out: the history takes the step, then the listeners hear what was refused
// and whether the field has just become complete. ChangeValue stays silent.
void MaskTextCtrl::ChangeEnded(const wxString& before, const ChangeRecord& change)
{
    // Recorded before any handler runs: RecordStep() reads the shown text and the caret, and a
    // listener to the events below may move either.
    RecordStep(before, change);
    // ChangeValue's new value is told of by no event.
    const bool silent = change.announce == ChangeRecord::NEVER && change.embedder;
    // A refusal is told even when the text stayed the same, as after a single refused key.
    if (change.refusal.refusal != MaskRefusal::NONE && !silent)
        SendRefusal(change.refusal);
    // Only the step from incomplete to complete counts. Filling the last of four slots sends the
    // event; replacing a digit in a field already full does not. The text comparison comes first
    // and spares two mask checks when nothing changed.
    if (!silent && before != m_private->shown && !IsMaskComplete(m_private->layout, before) &&
        IsMaskComplete(m_private->layout, m_private->shown))
        SendComplete();
}

void MaskTextCtrl::RecordStep(const wxString& before, const ChangeRecord& change)
{
    // An undo or redo recorded as a step of its own would become the next thing to undo.
    if (!m_private->settings.undoEnabled || change.replaying)
        return;
    // A new value from the embedder empties the history, so Undo() cannot bring back text from
    // before it.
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

void MaskTextCtrl::SetPlaceholder(wxUniChar placeholder)
{
    // Control characters, DEL and characters that cannot be stored are ignored without a word, and
    // the earlier placeholder stays. A tab (9) stops at the first test, while "*" (42) passes the
    // first two.
    if (placeholder < 32 || placeholder == 127 || !IsStorableChar(placeholder))
        return;
    m_private->settings.placeholder = placeholder;
    ShowPlaceholderNow();
}

void MaskTextCtrl::SetPlaceholdersOnlyWhileFocused(bool onlyWhileFocused)
{
    m_private->settings.placeholdersWhileFocused = onlyWhileFocused;
    ShowPlaceholderNow();
}

void MaskTextCtrl::SetLocaleNumbers(bool localeNumbers)
{
    m_private->settings.localeNumbers = localeNumbers;
    ShowPlaceholderNow();
}

NumberChars LocaleNumberChars(int kind)
{
    NumberChars chars;
    if (!IsDecimalKind(kind))
        return chars;
    const wxChar point = wxNumberFormatter::GetDecimalSeparator();
    // With "." as the locale's point the defaults are returned whole, so its grouping character is
    // not looked up either.
    if (point == MASK_POINT)
        return chars;
    chars.point = point;
    wxChar grouping = 0;
    // The default grouping stays when the locale groups no digits. A locale writing 1.234,5 yields
    // "," as point and "." as grouping.
    if (wxNumberFormatter::GetThousandsSeparatorIfUsed(&grouping))
        chars.grouping = grouping;
    return chars;
}

void MaskTextCtrl::OnFocusChange(wxFocusEvent& event)
{
    // One handler serves both focus events, and the flag is set first because the tidying below
    // depends on it.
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
    // The toolkit's native control needs focus events too, so they are always passed on.
    event.Skip();
}

// Turns what is on screen back into the mask's own characters. It goes by the characters currently
// shown, not by the settings, since the two can differ, for instance when placeholders appear only
// while focused. With both at their defaults the native text is returned unconverted.
wxString MaskTextCtrl::DoGetValue() const
{
    const Private& state = *m_private;
    const wxString shown = wxTextCtrl::DoGetValue();
    return state.shownPlaceholder == MASK_PLACEHOLDER && state.shownPoint == MASK_POINT
               ? shown
               : ReadPlaceholders(state.layout, shown, state.shownPlaceholder, state.shownPoint);
}

// The reverse of DoGetValue() for text written during an OwnChange. Text written outside one goes
// to the toolkit as it is.
void MaskTextCtrl::WriteText(const wxString& text)
{
    const Private& state = *m_private;
    if (state.change == nullptr || (state.shownPlaceholder == MASK_PLACEHOLDER && state.shownPoint == MASK_POINT))
    {
        wxTextCtrl::WriteText(text);
        return;
    }
    long from = 0, to = 0;
    // The start of the selection is where the text will land, and ShowPlaceholders() needs that
    // position to match the text to the layout. It must be read before the write moves the caret.
    GetSelection(&from, &to);
    wxTextCtrl::WriteText(ShowPlaceholders(state.layout, text, state.shownPlaceholder, from, state.shownPoint));
}
