// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// What a masked field offers its embedder beyond its mask: the settings and
// their accessors, validity, the undo history.
#include "maskctrl/masktextctrl.h"

#include "maskctrl/maskformat.h"
#include "maskctrl/maskspeech.h"
#include "maskctrl/maskvalidity.h"
#include "control/privatestate.h"

using namespace maskctrl;

// The settings' plain accessors, out of line: the state is in Private.
int MaskTextCtrl::GetKind() const
{
    return m_private->layout.kind;
}

// The returned reference stays good after the call in both cases: the empty string is static and
// the source belongs to the layout. A new mask may change what it refers to.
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

bool MaskTextCtrl::IsComplete() const
{
    return IsMaskComplete(m_private->layout, GetValue());
}

bool MaskTextCtrl::IsEmpty() const
{
    return IsMaskEmpty(m_private->layout, GetValue());
}

// Works on the mask's own form of the text, like IsComplete(). MaskValidator puts the caret at
// this position when validation fails.
long MaskTextCtrl::GetFirstEmptySlot() const
{
    return FirstEmptySlot(m_private->layout, GetValue());
}

// Both turning the history on and turning it off start it from nothing.
void MaskTextCtrl::SetUndoEnabled(bool enable)
{
    m_private->settings.undoEnabled = enable;
    m_private->history.Clear();
}

// Follows the same switch as Undo(): the field's own history when enabled, else the toolkit's.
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
    // The two histories are never combined; with the setting off, the toolkit's undo does all the
    // work.
    if (!m_private->settings.undoEnabled)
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
    if (!m_private->settings.undoEnabled)
    {
        wxTextCtrl::Redo();
        return;
    }
    wxString text;
    long caret = 0;
    // Redo() of the history fills in the text and caret to replay; when it reports no step, the
    // field is left alone.
    if (m_private->history.Redo(text, caret))
        ReplayStep(text, caret, caret);
}

void MaskTextCtrl::SetPlaceholder(wxUniChar placeholder)
{
    // A rejected character changes neither the setting nor the display, so a caller can learn the
    // outcome only through GetPlaceholder(). A space (32) is the lowest code the range test lets
    // through.
    if (placeholder < 32 || placeholder == 127 || !IsStorableChar(placeholder))
        return;
    m_private->settings.placeholder = placeholder;
    ShowPlaceholderNow();
}

void MaskTextCtrl::SetPlaceholdersOnlyWhileFocused(bool onlyWhileFocused)
{
    m_private->settings.placeholdersWhileFocused = onlyWhileFocused;
    // The setting alone alters nothing on screen; this call brings the display in line with it at
    // once.
    ShowPlaceholderNow();
}

void MaskTextCtrl::SetLocaleNumbers(bool localeNumbers)
{
    m_private->settings.localeNumbers = localeNumbers;
    ShowPlaceholderNow();
}

// Unlike the other settings, this one may be set again by a new mask.
void MaskTextCtrl::SetAdvanceOnEnter(bool advance)
{
    m_private->settings.advanceOnEnter = advance;
}

// The name also serves MaskValidator, which puts it in its message about an incomplete field and
// falls back to the label before the field when it is empty.
void MaskTextCtrl::SetAccessibleName(const wxString& name)
{
    m_private->settings.accessibleName = name;
    TellAccessibility();
}

// An empty description gives up the embedder's wording and returns to the generated one.
void MaskTextCtrl::SetAccessibleDescription(const wxString& description)
{
    m_private->settings.accessibleDescription = description;
    TellAccessibility();
}

// The embedder's own text wins. Otherwise the description is built on each call from the mask in
// words and the current raw value, so it follows what has been typed and is never stored in the
// settings.
wxString MaskTextCtrl::GetAccessibleDescription() const
{
    if (!m_private->settings.accessibleDescription.empty())
        return m_private->settings.accessibleDescription;
    return DescribeField(m_private->spokenFormat, ExtractRawValue(m_private->layout, GetValue()));
}
