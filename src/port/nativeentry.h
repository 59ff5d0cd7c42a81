// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_NATIVEENTRY_H
#define MASKCTRL_NATIVEENTRY_H

// What each port's native entry does that the mask's rules must allow for,
// told once here so that the control has no port of its own to test.

#include <wx/defs.h>
#include <wx/textctrl.h>

// The style the field adds for its rules: wxMSW hands Return to a field only
// with wxTE_PROCESS_ENTER (otherwise the dialog takes it).
#ifdef __WXMSW__
constexpr long MASK_NATIVE_STYLE = wxTE_PROCESS_ENTER;
#else
constexpr long MASK_NATIVE_STYLE = 0;
#endif

#ifdef __WXGTK__
// GTK deletes a selection before it hands a typed character over.
constexpr bool NATIVE_DELETES_SELECTION_BEFORE_CHAR = true;
// GTK puts the caret after what it inserted once its change is over, after
// the mask has placed it (wxMSW leaves the caret where the mask put it).
constexpr bool NATIVE_MOVES_CARET_AFTER_CHANGE = true;
// A middle click pastes the primary selection where it is clicked.
constexpr bool NATIVE_MIDDLE_CLICK_PASTES = true;
#else
constexpr bool NATIVE_DELETES_SELECTION_BEFORE_CHAR = false;
constexpr bool NATIVE_MOVES_CARET_AFTER_CHANGE = false;
constexpr bool NATIVE_MIDDLE_CLICK_PASTES = false;
#endif

#endif
