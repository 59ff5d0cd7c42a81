// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "port/keypressnotes.h"

#include "port/keypress.h"
#include "port/nativeentry.h"

#include <wx/event.h>
#include <wx/textctrl.h>

void KeyPressNotes::KeyDown(wxTextCtrl& field, const wxKeyEvent& event, bool types, unsigned long edits)
{
    field.GetSelection(&m_found.from, &m_found.to);
    m_found.caret = field.GetInsertionPoint();
    if (IsComposingKey(event))
        m_composing = true;
    m_typing = TypingNote();
    if (!types)
        return;
    m_typing.pending = true;
    m_typing.edits = edits;
    m_typing.from = m_found.from;
    m_typing.to = m_found.to;
    m_typing.caret = m_found.caret;
    m_typing.keypadPoint = event.GetKeyCode() == WXK_NUMPAD_DECIMAL || event.GetKeyCode() == WXK_NUMPAD_SEPARATOR;
    // GTK deletes a selection before it hands a typed character over, which
    // would break the mask's shape and make the key two edits: collapsed to
    // its start here, the char event types over the selection noted. A key
    // that ends a dead key's composition leaves it: moving the caret would
    // reset the input method, which would type the bare letter; the commit
    // then deletes the selection, and SelectionRestored brings it back.
    if constexpr (NATIVE_DELETES_SELECTION_BEFORE_CHAR)
    {
        if (m_typing.from == m_typing.to || m_composing)
            return;
        field.SetInsertionPoint(m_typing.from);
        m_typing.collapsed = true;
    }
}

TypingNote KeyPressNotes::TakeForChar(unsigned long edits)
{
    const TypingNote typing = m_typing;
    m_typing = TypingNote();
    return typing.pending && typing.edits == edits ? typing : TypingNote();
}

void KeyPressNotes::KeepSelection(const TypingNote& typing, unsigned long edits)
{
    m_kept = typing;
    m_kept.edits = edits;
}

void KeyPressNotes::RestoreSelection(wxTextCtrl& field, unsigned long edits)
{
    if (!m_kept.pending)
        return;
    m_kept.pending = false;
    if (m_kept.edits != edits)
        return;
    if (m_kept.caret == m_kept.from)
        field.SetSelection(m_kept.from, m_kept.to); // the toolkit puts the caret at the first end
    else
        field.SetSelection(m_kept.to, m_kept.from);
}

void KeyPressNotes::SelectionRestored()
{
    m_typing = m_found;
    m_typing.pending = true;
    m_typing.collapsed = true;
    m_restored = true;
}

void KeyPressNotes::ChangeTakenIn(unsigned long edits)
{
    if (!m_restored)
        return;
    m_restored = false;
    m_typing.edits = edits;
}

bool KeyPressNotes::ForeignChangeEnded(unsigned long edits)
{
    if (!m_restored)
        return false;
    m_restored = false;
    KeepSelection(m_typing, edits);
    m_typing = TypingNote();
    return true;
}

void KeyPressNotes::KeepCaret(long caret, unsigned long edits)
{
    m_caretToKeep = caret;
    m_caretEdits = edits;
}

void KeyPressNotes::RestoreCaret(wxTextCtrl& field, unsigned long edits)
{
    if (m_caretToKeep >= 0 && edits == m_caretEdits && field.GetInsertionPoint() != m_caretToKeep)
        field.SetInsertionPoint(m_caretToKeep);
    m_caretToKeep = -1;
}

void KeyPressNotes::Clicked()
{
    m_caretToKeep = -1;
    m_kept = TypingNote();
}
