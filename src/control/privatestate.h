#ifndef MASKCTRL_PRIVATESTATE_H
#define MASKCTRL_PRIVATESTATE_H

// The members of MaskTextCtrl that need the library's internal headers, kept
// out of the installed one.

#include "maskctrl/masktextctrl.h"
#include "core/edithistory.h"
#include "core/keymap.h"

struct MaskTextCtrl::Private
{
    maskctrl::EditHistory history;
    maskctrl::KeyEdit refusal; // the first character the change refused, told when it ends
};

#endif
