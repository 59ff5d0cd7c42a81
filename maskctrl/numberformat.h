#ifndef MASKCTRL_NUMBERFORMAT_H
#define MASKCTRL_NUMBERFORMAT_H

#include <wx/string.h>

// Number text that never depends on the process's locale: "." is always the
// decimal point, whatever wxLocale the embedding program has installed.

// Reads a number as strtod does in the C locale: leading white space skipped,
// the longest leading number taken, trailing characters ignored («12abc» is 12).
// Text that begins with no number, or overflows, reads as 0.
double ReadNumber(const wxString& text);

// printf's "%f" family in the C locale.
struct FixedFormat
{
    int decimals = 2;          // digits after the point (the precision)
    bool alwaysSign = false;   // the "+" flag: non-negative numbers get "+"
    bool alwaysPoint = false;  // the "#" flag: the point even with 0 decimals
    int width = 0;             // pad on the left with blanks to this many characters
};

wxString FormatFixed(double value, const FixedFormat& format);

#endif
