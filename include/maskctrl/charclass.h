// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_CHARCLASS_H
#define MASKCTRL_CHARCLASS_H

/// @file
/// The character classes of the masked kinds 0 to 6. Letters and digits are
/// ASCII only, white space is POSIX "space" (space, tab, LF, VT, FF, CR), and no
/// character above 127 belongs to any class.

#include <wx/string.h>

#include "maskctrl/maskctrldef.h"

namespace maskctrl
{

/// MASK_ALPHANUMERIC's class: letters, digits, white space, "-", ".", "+".
MASKCTRL_API bool IsAlphanumericChar(wxUniChar ch);
/// MASK_ALPHABETIC's class: letters, white space, "-", ".", "+".
MASKCTRL_API bool IsAlphabeticChar(wxUniChar ch);
/// MASK_INTEGER's class: digits.
MASKCTRL_API bool IsDigitChar(wxUniChar ch);
/// MASK_SIGNED_INTEGER's class: digits, "-", "+".
MASKCTRL_API bool IsSignedIntegerChar(wxUniChar ch);
/// MASK_DECIMAL's class: digits, ".".
MASKCTRL_API bool IsDecimalChar(wxUniChar ch);
/// MASK_SIGNED_DECIMAL's class: digits, "-", ".", "+".
MASKCTRL_API bool IsSignedDecimalChar(wxUniChar ch);
/// MASK_DIGIT_TEXT's class: digits, white space.
MASKCTRL_API bool IsDigitOrSpaceChar(wxUniChar ch);

/// The extended regular expression that defines the class of a masked kind
/// (0 to 6), or nullptr for any other kind. The class functions answer from a
/// table of what the expression accepts of the 128 ASCII characters, worked
/// out from it on first use.
MASKCTRL_API const char* ClassExpression(int kind);

/// Whether a field of this kind lets the typed character in: kinds 0 to 6 ask
/// their class, MASK_NONE takes every character, any other kind none.
MASKCTRL_API bool AcceptsChar(int kind, wxUniChar ch);

/// A test of one character, as the class functions above are.
using CharTest = bool (*)(wxUniChar);

/// The test AcceptsChar applies for a kind, for callers that ask it of many
/// characters (a paste) and look it up once.
MASKCTRL_API CharTest AcceptedChars(int kind);

/// Whether a native text field can hold the character at all (NUL and lone
/// surrogates cannot be written as UTF-8 text).
MASKCTRL_API bool IsStorableChar(wxUniChar ch);

/// The text without the characters a native field cannot hold.
MASKCTRL_API wxString StorableText(const wxString& text);

} // namespace maskctrl

#endif
