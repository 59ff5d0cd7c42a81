// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_MASKVALIDITY_H
#define MASKCTRL_MASKVALIDITY_H

#include <wx/string.h>

#include "maskctrl/maskctrldef.h"

namespace maskctrl
{

/// @file
/// Whether a masked field is filled in, decided without a window from its
/// kind, its mask and the text it shows. A slot is a "#" of the mask; it is
/// filled when the text shows anything but the placeholder "_" there.

/// The position of the first slot the text leaves empty (a text shorter than
/// its mask leaves the slots past its end empty), or wxNOT_FOUND (-1) when every
/// slot is filled. The decimal kinds always hold a whole number, so they have
/// none; nor has a field without a mask.
MASKCTRL_API long FirstEmptySlot(int kind, const wxString& mask, const wxString& text);

/// Whether every slot is filled: FirstEmptySlot() finds none. Always true for
/// the decimal kinds and for a field without a mask.
MASKCTRL_API bool IsMaskComplete(int kind, const wxString& mask, const wxString& text);

/// Whether no slot is filled and, for the kinds that show their value behind
/// the mask (MASK_NONE), nothing stands behind it: without a mask, whether the
/// text is empty. The literals, the decimal point and a sign over a literal do not count.
MASKCTRL_API bool IsMaskEmpty(int kind, const wxString& mask, const wxString& text);

} // namespace maskctrl

#endif
