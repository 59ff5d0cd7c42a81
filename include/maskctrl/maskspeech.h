// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_MASKSPEECH_H
#define MASKCTRL_MASKSPEECH_H

/// @file
/// Window-free words for a masked field, for screen readers: what its mask asks
/// for and what it holds. The words are English, or the language of the
/// application's translations where it has added the catalog MASKCTRL_CATALOG.

#include <wx/string.h>

#include "maskctrl/maskctrldef.h"

namespace maskctrl
{

/// The spoken name of a literal character of a mask: "dash", "slash", "point",
/// "colon", "space", "open parenthesis", "euro" and the other common signs;
/// any other character is spoken as itself.
MASKCTRL_API wxString NameOfLiteral(wxUniChar ch);

/// A mask's format in words, its slots and literals in order, separated by
/// commas: "####-######" of MASK_ALPHABETIC is "4 letters, dash, 6 letters".
/// Slots are "letters" (MASK_ALPHABETIC), "letters or digits"
/// (MASK_ALPHANUMERIC) or "digits" (the other kinds); MASK_SIGNED_INTEGER
/// begins with "signed number". The decimal kinds speak their number as one
/// "amount, 6 digits and 2 decimals" ("signed amount" for MASK_SIGNED_DECIMAL),
/// naming only the literals before and after it. Empty for an empty mask and
/// for kinds outside 0 to 6, which keep no mask's shape.
MASKCTRL_API wxString DescribeMask(int kind, const wxString& mask);

/// A field's description from its format (DescribeMask's words) and raw value:
/// "value " and the raw value without its surrounding blanks, or "empty" when
/// nothing else is left, then "; " and the format: "value AB; 4 letters, dash,
/// 6 letters". The value comes first since screen readers speak the description
/// again after each key, and the next key cuts it short. Empty when the format
/// is: a field without a mask is its text alone.
MASKCTRL_API wxString DescribeField(const wxString& format, const wxString& raw);

} // namespace maskctrl

#endif
