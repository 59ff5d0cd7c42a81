// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "maskctrl/maskevent.h"

wxDEFINE_EVENT(wxEVT_MASK_REFUSED, MaskTextEvent);
wxDEFINE_EVENT(wxEVT_MASK_COMPLETE, MaskTextEvent);

// wxWidgets' class information creates such an event without arguments, so the constructor has to
// stay callable with none.
wxIMPLEMENT_DYNAMIC_CLASS(MaskTextEvent, wxCommandEvent);

MaskTextEvent::MaskTextEvent(wxEventType type, int id) : wxCommandEvent(type, id)
{
}

MaskTextEvent::MaskTextEvent(const MaskTextEvent& other) = default;

MaskTextEvent::~MaskTextEvent() = default;

wxUniChar MaskTextEvent::GetRefusedChar() const
{
    return m_refused;
}

long MaskTextEvent::GetPosition() const
{
    return m_position;
}

MaskRefusal MaskTextEvent::GetReason() const
{
    return m_reason;
}

// The values are stored unchecked, and the getters return them just as given here.
void MaskTextEvent::SetRefusal(wxUniChar refused, long position, MaskRefusal reason)
{
    m_refused = refused;
    m_position = position;
    m_reason = reason;
}

// AddPendingEvent queues the copy made here; a plain wxCommandEvent copy would lose the refused
// character, position and reason.
wxEvent* MaskTextEvent::Clone() const
{
    return new MaskTextEvent(*this);
}
