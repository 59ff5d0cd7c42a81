// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_PRIVATESTATE_H
#define MASKCTRL_PRIVATESTATE_H

// MaskTextCtrl's state, kept out of the installed header: adding to it changes
// neither the class's layout nor the library's ABI, and it may use the
// library's internal headers.

#include "maskctrl/masktextctrl.h"
#include "core/edithistory.h"
#include "core/keymap.h"
#include "core/numberchars.h"
#include "port/keypressnotes.h"

// How the current wxUILocale writes a number, for a field of this kind: the
// decimal kinds read it where the locale's point is not "." (the C locale
// and English ones change nothing); every other kind keeps the C defaults.
maskctrl::NumberChars LocaleNumberChars(int kind);

// What a change of the control's own records while it lasts, kept by the
// outermost OwnChange and read when it ends.
struct MaskTextCtrl::ChangeRecord
{
    // When its wxEVT_TEXT is sent: if the text changed, always (as SetValue),
    // or never (as ChangeValue).
    enum Announce { IF_CHANGED, ALWAYS, NEVER };
    Announce announce = IF_CHANGED;
    bool embedder = false;     // a new value from the embedder: the history starts from it
    bool replaying = false;    // an undo or a redo, which is no new step
    long caretBefore = 0;      // the caret when it began
    maskctrl::KeyEdit refusal; // the first character it refused, told when it ends
};

// What the embedder set: read by the rules and the control, changed only by
// the embedder's calls (and the advance on Return again by a new mask).
struct EmbedderSettings
{
    bool processEnter = false;  // the embedder asked for wxEVT_TEXT_ENTER
    bool advanceOnEnter = false;
    bool bellOnError = false;
    bool skipLiterals = false;
    bool numberFromRight = false;
    bool undoEnabled = false;
    wxUniChar placeholder = MASK_PLACEHOLDER;
    bool placeholdersWhileFocused = false;
    bool localeNumbers = false;
    bool tidyOnFocusLoss = false;
    wxString accessibleName;
    wxString accessibleDescription;
};

struct MaskTextCtrl::Private
{
    EmbedderSettings settings;
    // Until SetMask: a plain wxTextCtrl, with no handler of the control's bound.
    bool masked = false;
    bool returnGoesOn = false;  // this Return goes on to the toolkit (the default button)
    bool unshaped = false;      // SetMask left a text out of the mask's shape
    maskctrl::MaskLayout layout = maskctrl::CompileMask(MASK_NONE, wxString()); // the mask, read once

    wxString shown;           // the text listeners were last told of
    ChangeRecord* change = nullptr; // the change of the control's own under way, if any
    bool announcing = false;  // the event the control sends itself is on its way
    unsigned long edits = 0;  // counts every edit, so a late caret fix knows it is still due

    wxUniChar shownPlaceholder = MASK_PLACEHOLDER; // what the native text shows for an empty slot
    bool focused = false;
    wxUniChar shownPoint = MASK_POINT; // what the native text shows for a decimal field's point

    wxString spokenFormat;          // the mask in words, once per mask
    wxString toldName;              // what the toolkit's accessible object last heard
    wxString toldDescription;

    maskctrl::EditHistory history;
    KeyPressNotes keys; // what a key press leaves for the events after it
    wxString cutByLimit; // the text before GTK cut its tail, which a native limit may have done
};

#endif
