// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_TYPINGMODES_H
#define MASKCTRL_TYPINGMODES_H

#include <wx/string.h>

#include "maskctrl/maskctrldef.h"

namespace maskctrl
{

/// @file
/// Number entry from the right, as a till takes digits: a digit typed into the
/// whole-number part of a right-aligned field goes in just left of the decimal
/// point (in the integer kinds at the last slot) and shifts the digits before
/// it one place left, so «1234» typed into «___0.00» shows «1234.00».

struct MaskLayout;

/// The position just after the whole-number part: the mask's last "." in the
/// decimal kinds, else just after its last slot; -1 for the kinds that are not right-aligned.
long WholePartEnd(const MaskLayout& layout);

/// Whether a digit typed at caret goes in from the right: the kind is right-aligned
/// and the caret stands in the whole-number part or at its end.
bool TakesDigitFromRight(const MaskLayout& layout, long caret);

/// The display after the digit shifts in, and the caret after it (at the end of
/// the whole-number part). False, with display and caret untouched, when the
/// whole-number part has no slot left for another digit.
bool ShiftDigitIn(const MaskLayout& layout, const wxString& text, wxUniChar digit,
                  wxString& display, long& caret);

} // namespace maskctrl

#endif
