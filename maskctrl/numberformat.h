#ifndef MASKCTRL_NUMBERFORMAT_H
#define MASKCTRL_NUMBERFORMAT_H

#include <wx/string.h>

#include "maskctrl/maskctrldef.h"

// Number text that never depends on the process's locale: "." is always the
// decimal point, whatever wxLocale the embedding program has installed.

// Reads a number as strtod does in the C locale: leading white space skipped,
// the longest leading number taken, trailing characters ignored («12abc» is 12).
// Text that begins with no number, or whose number is not finite («nan», «inf»,
// «1e999»), reads as 0.
MASKCTRL_API double ReadNumber(const wxString& text);

// Whether the text begins with a finite number, read as ReadNumber reads it; if
// so it is stored in *number (one too small for a double as 0).
MASKCTRL_API bool ReadFiniteNumber(const wxString& text, double* number);

// printf's "%f" family in the C locale.
struct FixedFormat
{
    int decimals = 2;          // digits after the point (the precision)
    bool alwaysSign = false;   // the "+" flag: non-negative numbers get "+"
    bool alwaysPoint = false;  // the "#" flag: the point even with 0 decimals
    int width = 0;             // pad on the left with blanks to this many characters
};

// A value that is not finite is written as 0: a number field never shows «nan» or «inf».
MASKCTRL_API wxString FormatFixed(double value, const FixedFormat& format);

#endif
