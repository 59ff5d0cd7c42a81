// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_PRIVATESTATE_H
#define MASKCTRL_PRIVATESTATE_H

// The members of MaskTextCtrl that need the library's internal headers, kept
// out of the installed one.

#include "maskctrl/masktextctrl.h"
#include "core/edithistory.h"
#include "core/keymap.h"
#include "core/numberchars.h"

// How the current wxUILocale writes a number, for a field of this kind: the
// decimal kinds read it where the locale's point is not "." (the C locale
// and English ones change nothing); every other kind keeps the C defaults.
maskctrl::NumberChars LocaleNumberChars(int kind);

// What the key-down of a key that types saw, for the char event that follows
// it: GTK's entry would delete the selection before that event, so the key-down
// collapses it and keeps it here; and only the key-down tells the keypad's
// decimal key from the main key of the same character.
struct MaskTextCtrl::TypingKey
{
    bool pending = false;
    unsigned long edits = 0;  // the field's edit count then: an edit since makes it stale
    long from = 0;            // the selection the character goes over (from == to: none)
    long to = 0;
    long caret = 0;           // the caret, one of its ends
    bool collapsed = false;   // the key-down collapsed the selection
    bool keypadPoint = false; // the keypad's decimal key
};

struct MaskTextCtrl::Private
{
    maskctrl::EditHistory history;
    maskctrl::KeyEdit refusal; // the first character the change refused, told when it ends
    TypingKey typing;
    TypingKey keptSelection; // a refused character's selection, until restored (pending)
    TypingKey keyFound;      // the selection the last key-down found, which GTK may delete ahead of a commit
    bool selectionRestored = false; // a change put that selection back; typing goes over it
};

#endif
