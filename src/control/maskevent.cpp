// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "maskctrl/maskevent.h"

// Two event types share one class, a wxCommandEvent that also carries a refused character, its
// position and the reason.
wxDEFINE_EVENT(wxEVT_MASK_REFUSED, MaskTextEvent);
wxDEFINE_EVENT(wxEVT_MASK_COMPLETE, MaskTextEvent);

wxIMPLEMENT_DYNAMIC_CLASS(MaskTextEvent, wxCommandEvent);

MaskTextEvent::MaskTextEvent(wxEventType type, int id) : wxCommandEvent(type, id)
{
}

void MaskTextEvent::SetRefusal(wxUniChar refused, long position, MaskRefusal reason)
{
    m_refused = refused;
    m_position = position;
    m_reason = reason;
}

// wxPostEvent queues this copy, not the original, so a handler may run after the sender's event is
// gone; the caller owns it.
wxEvent* MaskTextEvent::Clone() const
{
    return new MaskTextEvent(*this);
}
