// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_KEYPRESS_H
#define MASKCTRL_KEYPRESS_H

// Whether the toolkit is handling a key press right now, one file per port
// (keypress_gtk.cpp, keypress_other.cpp). On GTK a change of the text made
// then is the key's own work (the input method's), which wx tells of only once
// the key is handled; the other ports make no such change.
bool IsHandlingKeyPress();

class wxKeyEvent;

// Whether a key-down is a dead key or Compose, which the input method holds
// until a later key ends its composition (GTK; the other ports: never).
bool IsComposingKey(const wxKeyEvent& event);

#endif
