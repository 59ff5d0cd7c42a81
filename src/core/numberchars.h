// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_NUMBERCHARS_H
#define MASKCTRL_NUMBERCHARS_H

#include <wx/string.h>

#include "maskctrl/maskkind.h"

namespace maskctrl
{

/// @file
/// How a locale writes a number: its decimal point and its grouping. The
/// decimal kinds read them in what is typed and pasted; the raw value and
/// every rule of the mask keep "." as the point, so these are read at the
/// edge only. The defaults are the C locale's, which changes nothing.

/// A locale's number characters, as the control reads them from wxUILocale.
struct NumberChars
{
    wxUniChar point = MASK_POINT;  ///< The decimal point.
    wxUniChar grouping = 0;        ///< The thousands separator; 0 for none.
};

/// A number as the locale writes it («1.234,56» with point «,» and grouping
/// «.») in the form every rule reads («1234.56»): an optional sign, digits
/// either not grouped or grouped by threes, then the locale's point with
/// digits if any; at least one digit, blanks around it dropped. False, with
/// plain untouched, when the text is no such number («12.50» is none under a
/// grouping «.»: its group has two digits).
bool ReadLocaleNumber(const wxString& text, const NumberChars& chars, wxString& plain);

/// A number handed over whole to a decimal field (a paste over all of it,
/// SetValue) in the form every rule reads, as the person meant it: first as
/// the locale writes it, grouped by threes with its grouping, a space, a
/// no-break space, a narrow no-break space or an apostrophe («1 234,56» under
/// German), then, where that reads none, as C and English write it («1,234.56»,
/// «12.50»). Blanks, currency signs and the characters of `around` (the mask's
/// literals) before and after it are stepped over, a sign before it is kept.
/// A blank text is plain "". False, plain untouched, when neither reads it;
/// *offending then is the index of the first character the further reading
/// could not take.
bool ReadWholeNumber(const wxString& text, const NumberChars& chars, const wxString& around, wxString& plain,
                     size_t* offending = nullptr);

} // namespace maskctrl

#endif
