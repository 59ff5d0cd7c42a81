// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_NUMBERFORMAT_H
#define MASKCTRL_NUMBERFORMAT_H

/// @file
/// Number text that never depends on the process's locale: "." is always the
/// decimal point, whatever wxLocale the embedding program has installed.

#include <wx/string.h>

#include "maskctrl/maskctrldef.h"

namespace maskctrl
{

/// Reads a number as strtod does in the C locale: leading white space skipped,
/// the longest leading number taken, trailing characters ignored («12abc» is 12).
/// Text that begins with no number, or whose number is not finite («nan», «inf»,
/// «1e999»), reads as 0.
MASKCTRL_API double ReadNumber(const wxString& text);

/// Whether the text begins with a finite number, read as ReadNumber reads it; if
/// so it is stored in *number (one too small for a double as 0).
MASKCTRL_API bool ReadFiniteNumber(const wxString& text, double* number);

/// The options of printf's "%f" family, which FormatFixed writes in the C locale.
struct FixedFormat
{
    int decimals = 2;          ///< Digits after the point (the precision); a negative count is 0.
    bool alwaysSign = false;   ///< The "+" flag: non-negative numbers get "+".
    bool alwaysPoint = false;  ///< The "#" flag: the point even with 0 decimals.
    int width = 0;             ///< Pads on the left with blanks to this many characters.
};

/// The value as printf's "%f" family writes it in the C locale, with the
/// options of @p format. A value that is not finite is written as 0: a number
/// field never shows «nan» or «inf».
MASKCTRL_API wxString FormatFixed(double value, const FixedFormat& format);

} // namespace maskctrl

#endif
