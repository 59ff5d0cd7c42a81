// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "core/numberchars.h"

namespace maskctrl
{

namespace
{

bool IsDigit(wxUniChar ch)
{
    return ch >= '0' && ch <= '9';
}

} // namespace

bool ReadLocaleNumber(const wxString& text, const NumberChars& chars, wxString& plain)
{
    wxString number = text;
    number.Trim(true).Trim(false);
    wxString read;
    size_t i = 0;
    if (i < number.length() && (number[i] == '-' || number[i] == '+'))
        read += number[i++];
    // The whole part: digits, and where a grouping stands, groups of three after it.
    size_t group = 0;   // digits since the start or the last grouping
    bool grouped = false;
    bool digits = false;
    for (; i < number.length(); ++i)
    {
        const wxUniChar ch = number[i];
        if (IsDigit(ch))
        {
            read += ch;
            ++group;
            digits = true;
        }
        else if (chars.grouping != 0 && ch == chars.grouping && group > 0 && (!grouped || group == 3) &&
                 (grouped || group <= 3))
        {
            grouped = true;
            group = 0;
        }
        else
            break;
    }
    if (grouped && group != 3)
        return false;
    if (i < number.length() && number[i] == chars.point)
    {
        read += MASK_POINT;
        for (++i; i < number.length() && IsDigit(number[i]); ++i)
        {
            read += number[i];
            digits = true;
        }
    }
    if (i != number.length() || !digits)
        return false;
    plain = read;
    return true;
}

} // namespace maskctrl
