// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_OWNCHANGE_H
#define MASKCTRL_OWNCHANGE_H

#include "maskctrl/masktextctrl.h"
#include "core/keymap.h"
#include "control/privatestate.h"

// While one lives, the text changes the control sees are its own: they are not
// reconciled and their wxEVT_TEXT goes nowhere. When the outermost one ends,
// listeners get one wxEVT_TEXT with the final text if the text changed, always
// for the operations that announce like SetValue, never for ChangeValue.
class MASKCTRL_LOCAL MaskTextCtrl::OwnChange
{
public:
    // An embedder's change lays in a new value: the history starts again from it.
    explicit OwnChange(MaskTextCtrl* field, ChangeRecord::Announce announce = ChangeRecord::IF_CHANGED,
                       bool embedder = false)
        : m_field(field), m_state(*field->m_private), m_outer(m_state.change)
    {
        if (m_outer == nullptr)
        {
            m_state.change = &m_record;
            m_record.announce = announce;
            m_record.embedder = embedder;
            m_record.caretBefore = m_field->GetInsertionPoint();
            // A change begins on the text the listeners know: one the toolkit
            // made and has not told of yet (wx tells a key's changes only once
            // the key is handled) is put into the mask first, as part of this one.
            if (m_field->HasUntoldChange())
                m_field->Reconcile();
        }
        else if (announce == ChangeRecord::ALWAYS && m_outer->announce == ChangeRecord::IF_CHANGED)
            m_outer->announce = ChangeRecord::ALWAYS;
    }

    ~OwnChange()
    {
        if (m_outer != nullptr)
            return;
        m_state.change = nullptr;
        ++m_state.edits;
        const wxString text = m_field->GetValue();
        const wxString before = m_state.shown;
        const bool changed = text != before;
        m_state.shown = text;
        if (changed)
            m_field->TellAccessibility(text);
        if (m_record.announce == ChangeRecord::ALWAYS || (m_record.announce == ChangeRecord::IF_CHANGED && changed))
        {
            m_state.announcing = true;
            m_field->SendTextUpdatedEvent();
            m_state.announcing = false;
        }
        m_field->ChangeEnded(before, m_record);
    }

    OwnChange(const OwnChange&) = delete;
    OwnChange& operator=(const OwnChange&) = delete;

    // The first refusal of the whole change is the one told when it ends.
    void Refused(const maskctrl::KeyEdit& edit)
    {
        ChangeRecord& record = Record();
        if (edit.refusal != MaskRefusal::NONE && record.refusal.refusal == MaskRefusal::NONE)
            record.refusal = edit;
    }

    void Replaying() { Record().replaying = true; }

private:
    ChangeRecord& Record() { return m_outer != nullptr ? *m_outer : m_record; }

    MaskTextCtrl* m_field;
    Private& m_state;
    ChangeRecord* const m_outer; // the outermost change, which this one is part of
    ChangeRecord m_record;       // the outermost change's record
};

#endif
