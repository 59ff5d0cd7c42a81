// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_MASKEVENT_H
#define MASKCTRL_MASKEVENT_H

#include <wx/event.h>

#include "maskctrl/maskkind.h"
#include "maskctrl/maskctrldef.h"

/// @file
/// The events a masked field sends of its own, besides the toolkit's wxEVT_TEXT.

/// What a masked field tells its listeners beyond its text: which character
/// it refused, where and why (wxEVT_MASK_REFUSED), or that it has just become
/// complete (wxEVT_MASK_COMPLETE, where the character is 0, the position -1
/// and the reason MaskRefusal::NONE). GetString() holds the field's text.
///
/// @snippet examples.cpp refusal
///
/// @beginEventTable{MaskTextEvent}
/// @event{EVT_MASK_REFUSED(id, func)}
///     Process a wxEVT_MASK_REFUSED event, sent after the edit's wxEVT_TEXT.
/// @event{EVT_MASK_COMPLETE(id, func)}
///     Process a wxEVT_MASK_COMPLETE event, sent after the edit's wxEVT_TEXT
///     and its wxEVT_MASK_REFUSED, if any.
/// @endEventTable
class MASKCTRL_API MaskTextEvent : public wxCommandEvent
{
public:
    /// An event of the given type for the window with the given id.
    explicit MaskTextEvent(wxEventType type = wxEVT_NULL, int id = 0);
    /// A copy of the event, what Clone makes.
    MaskTextEvent(const MaskTextEvent& other);
    /// Destroys the event.
    ~MaskTextEvent() override;

    /// The character the field refused.
    wxUniChar GetRefusedChar() const;
    /// The caret position the character was typed or pasted at.
    long GetPosition() const;
    /// Why the character was refused.
    MaskRefusal GetReason() const;

    /// Sets what was refused, where and why.
    void SetRefusal(wxUniChar refused, long position, MaskRefusal reason);

    /// A copy, for the toolkit's queues.
    wxEvent* Clone() const override;

private:
    // Read and written only by the library's own functions, so that they can
    // change without breaking an application's binary.
    wxUniChar m_refused = 0;
    long m_position = -1;
    MaskRefusal m_reason = MaskRefusal::NONE;

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(MaskTextEvent);
};

/// A typed or pasted character was left out: it is not of the field's kind, or
/// no slot is left for it. Sent after the edit's wxEVT_TEXT, if any; for a
/// change the toolkit made itself (an input-method commit, a drop), just before it.
wxDECLARE_EXPORTED_EVENT(MASKCTRL_API, wxEVT_MASK_REFUSED, MaskTextEvent);
/// An edit filled the field's last empty slot (never for the decimal kinds,
/// which are always complete, nor for ChangeValue, which sends no events).
wxDECLARE_EXPORTED_EVENT(MASKCTRL_API, wxEVT_MASK_COMPLETE, MaskTextEvent);

/// The handler type of a MaskTextEvent.
typedef void (wxEvtHandler::*MaskTextEventFunction)(MaskTextEvent&);

/// Casts a member function taking a MaskTextEvent to a handler of event tables and Connect.
#define MaskTextEventHandler(func) wxEVENT_HANDLER_CAST(MaskTextEventFunction, func)

/// Event-table entry for wxEVT_MASK_REFUSED from the window with the given id.
#define EVT_MASK_REFUSED(id, func) wx__DECLARE_EVT1(wxEVT_MASK_REFUSED, id, MaskTextEventHandler(func))
/// Event-table entry for wxEVT_MASK_COMPLETE from the window with the given id.
#define EVT_MASK_COMPLETE(id, func) wx__DECLARE_EVT1(wxEVT_MASK_COMPLETE, id, MaskTextEventHandler(func))

#endif
