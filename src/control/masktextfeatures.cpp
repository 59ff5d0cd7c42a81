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

bool MaskTextCtrl::IsComplete() const
{
    return IsMaskComplete(m_kind, m_mask, GetValue());
}

bool MaskTextCtrl::IsEmpty() const
{
    return IsMaskEmpty(m_kind, m_mask, GetValue());
}

long MaskTextCtrl::GetFirstEmptySlot() const
{
    return FirstEmptySlot(m_kind, m_mask, GetValue());
}

void MaskTextCtrl::SetUndoEnabled(bool enable)
{
    m_undoEnabled = enable;
    m_private->history.Clear();
}

bool MaskTextCtrl::CanUndo() const
{
    return m_undoEnabled ? m_private->history.CanUndo() : wxTextCtrl::CanUndo();
}

bool MaskTextCtrl::CanRedo() const
{
    return m_undoEnabled ? m_private->history.CanRedo() : wxTextCtrl::CanRedo();
}

void MaskTextCtrl::Undo()
{
    if (!m_undoEnabled)
    {
        wxTextCtrl::Undo();
        return;
    }
    wxString text;
    long caret = 0;
    if (m_private->history.Undo(text, caret))
        ReplayStep(text, caret, caret);
}

void MaskTextCtrl::Redo()
{
    if (!m_undoEnabled)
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
    if (!m_undoEnabled)
        return;
    menu.Append(wxID_UNDO);
    menu.Append(wxID_REDO);
    menu.AppendSeparator();
    menu.Enable(wxID_UNDO, CanUndo());
    menu.Enable(wxID_REDO, CanRedo());
}

// The end of every change the field makes or reconciles, once its wxEVT_TEXT
// is out: the history takes the step, then the listeners hear what was refused
// and whether the field has just become complete. ChangeValue stays silent.
void MaskTextCtrl::ChangeEnded(const wxString& before, bool silent)
{
    RecordStep(before);
    const KeyEdit refusal = m_private->refusal;
    m_private->refusal = KeyEdit();
    if (refusal.refusal != MaskRefusal::NONE && !silent)
        SendRefusal(refusal);
    if (!silent && before != m_shown && !IsMaskComplete(m_kind, m_mask, before) &&
        IsMaskComplete(m_kind, m_mask, m_shown))
        SendComplete();
}

void MaskTextCtrl::RecordStep(const wxString& before)
{
    const bool replaying = m_replaying;
    m_replaying = false;
    if (!m_undoEnabled || replaying)
        return;
    if (m_embedderChange)
        m_private->history.Clear();
    else
        m_private->history.Record(EditStep{before, m_caretBefore, m_shown, GetInsertionPoint()});
}

void MaskTextCtrl::SendRefusal(const KeyEdit& refusal)
{
    if (m_bellOnError)
        wxBell();
    MaskTextEvent event(wxEVT_MASK_REFUSED, GetId());
    event.SetEventObject(this);
    event.SetString(m_shown);
    event.SetRefusal(refusal.refused, refusal.refusedAt, refusal.refusal);
    HandleWindowEvent(event);
}

void MaskTextCtrl::SendComplete()
{
    MaskTextEvent event(wxEVT_MASK_COMPLETE, GetId());
    event.SetEventObject(this);
    event.SetString(m_shown);
    HandleWindowEvent(event);
}

void MaskTextCtrl::SetPlaceholder(wxUniChar placeholder)
{
    if (placeholder < 32 || placeholder == 127 || !IsStorableChar(placeholder))
        return;
    m_placeholder = placeholder;
    ShowPlaceholderNow();
}

void MaskTextCtrl::SetPlaceholdersOnlyWhileFocused(bool onlyWhileFocused)
{
    m_placeholdersWhileFocused = onlyWhileFocused;
    ShowPlaceholderNow();
}

void MaskTextCtrl::SetLocaleNumbers(bool localeNumbers)
{
    m_localeNumbers = localeNumbers;
    ShowPlaceholderNow();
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

void MaskTextCtrl::OnFocusChange(wxFocusEvent& event)
{
    m_focused = event.GetEventType() == wxEVT_SET_FOCUS;
    // As the toolkit's number validators do: the value tidied once the person
    // is done with the field.
    if (!m_focused && m_tidyOnFocusLoss && !IsBeingDeleted())
    {
        KeyEdit tidy;
        tidy.op = EditOp::RERENDER;
        ApplyEdit(tidy);
    }
    ShowPlaceholderNow();
    event.Skip();
}

wxString MaskTextCtrl::DoGetValue() const
{
    const wxString shown = wxTextCtrl::DoGetValue();
    return m_shownPlaceholder == MASK_PLACEHOLDER && m_shownPoint == MASK_POINT
               ? shown
               : ReadPlaceholders(m_mask, shown, m_shownPlaceholder, m_shownPoint);
}

void MaskTextCtrl::WriteText(const wxString& text)
{
    if (m_ownChanges == 0 || (m_shownPlaceholder == MASK_PLACEHOLDER && m_shownPoint == MASK_POINT))
    {
        wxTextCtrl::WriteText(text);
        return;
    }
    long from = 0, to = 0;
    GetSelection(&from, &to);
    wxTextCtrl::WriteText(ShowPlaceholders(m_mask, text, m_shownPlaceholder, from, m_shownPoint));
}
