// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "core/numberchars.h"

#include <algorithm>

namespace maskctrl
{

namespace
{

bool IsDigit(wxUniChar ch)
{
    return ch >= '0' && ch <= '9';
}

bool IsSign(wxUniChar ch)
{
    return ch == '-' || ch == '+';
}

// The blanks a copied number brings around it, or between its groups.
bool IsBlank(wxUniChar ch)
{
    return ch == ' ' || ch == '\t' || ch == 0x00A0 || ch == 0x2007 || ch == 0x202F;
}

size_t FirstUnblank(const wxString& text)
{
    size_t i = 0;
    while (i < text.length() && IsBlank(text[i]))
        ++i;
    return i;
}

// Unicode's currency signs (category Sc) that a copied amount carries.
bool IsCurrencySign(wxUniChar ch)
{
    const wxUint32 c = ch.GetValue();
    return c == '$' || (c >= 0x00A2 && c <= 0x00A5) || c == 0x058F || c == 0x060B || c == 0x09F2 || c == 0x09F3 ||
           c == 0x0E3F || c == 0x17DB || (c >= 0x20A0 && c <= 0x20CF) || c == 0xFDFC || c == 0xFE69 || c == 0xFF04 ||
           c == 0xFFE0 || c == 0xFFE1 || c == 0xFFE5 || c == 0xFFE6;
}

// How one convention writes a number: its point and the characters that may group it.
struct Syntax
{
    wxUniChar point;
    const wxString& groupings;
    wxUniChar grouping;  // one more, the locale's own (0: none)

    bool Groups(wxUniChar ch) const { return ch == grouping || groupings.Find(ch) != wxNOT_FOUND; }
};

// The number [i, end) of text without its sign, as `syntax` writes it: digits,
// not grouped or grouped by threes with one grouping character, then the point
// with digits if any; at least one digit. Its plain form is appended to read;
// gives where the reading stopped, `end` when it took the whole.
size_t ReadUnsigned(const wxString& text, size_t i, size_t end, const Syntax& syntax, wxString& read)
{
    size_t group = 0;   // digits since the start or the last grouping
    size_t lastGrouping = wxString::npos;
    wxUniChar grouping = 0;
    bool digits = false;
    for (; i < end; ++i)
    {
        const wxUniChar ch = text[i];
        if (IsDigit(ch))
        {
            read += ch;
            ++group;
            digits = true;
            continue;
        }
        const bool groups = grouping == 0 ? ch != 0 && syntax.Groups(ch) : ch == grouping;
        // The first group has one to three digits, and no leading zero: «0.500» is no German 500.
        const bool fits = grouping == 0 ? group > 0 && group <= 3 && read[read.length() - group] != '0'
                                        : group == 3;
        if (!groups || !fits)
            break;
        grouping = ch;
        lastGrouping = i;
        group = 0;
    }
    if (grouping != 0 && group != 3)
        return lastGrouping;
    if (i < end && text[i] == syntax.point)
    {
        read += MASK_POINT;
        for (++i; i < end && IsDigit(text[i]); ++i)
        {
            read += text[i];
            digits = true;
        }
    }
    return digits ? i : std::min(i, end - 1);
}

} // namespace

bool ReadLocaleNumber(const wxString& text, const NumberChars& chars, wxString& plain)
{
    wxString number = text;
    number.Trim(true).Trim(false);
    wxString read;
    size_t i = 0;
    if (i < number.length() && IsSign(number[i]))
        read += number[i++];
    static const wxString none;
    const Syntax locale{chars.point, none, chars.grouping};
    if (i == number.length() || ReadUnsigned(number, i, number.length(), locale, read) != number.length())
        return false;
    plain.swap(read);
    return true;
}

bool ReadWholeNumber(const wxString& text, const NumberChars& chars, const wxString& around, wxString& plain,
                     size_t* offending)
{
    // What stands around the number and is no part of one.
    const auto aside = [&](wxUniChar ch) {
        if (IsBlank(ch) || IsCurrencySign(ch))
            return true;
        const bool numberChar = IsDigit(ch) || IsSign(ch) || ch == MASK_POINT || ch == ',' || ch == chars.point ||
                                ch == chars.grouping;
        return !numberChar && around.Find(ch) != wxNOT_FOUND;
    };
    size_t begin = 0, end = text.length();
    while (begin < end && aside(text[begin]))
        ++begin;
    wxString sign;
    if (begin < end && IsSign(text[begin]))
    {
        sign = text[begin++];
        while (begin < end && aside(text[begin]))
            ++begin;
    }
    while (end > begin && aside(text[end - 1]))
        --end;
    if (begin == end)
    {
        // No text, or only blanks, is no number: the field shows its zero.
        const bool blank = FirstUnblank(text) == text.length();
        if (blank)
            plain.clear();
        else if (offending != nullptr)
            *offending = FirstUnblank(text);
        return blank;
    }
    // A plain space, a no-break space, a narrow one and an apostrophe group
    // as any locale may; the locale's own reading comes first («1.234» is
    // German's 1234), C's and English's («1,234.56», «12.50») only after it.
    static const wxString groupings = wxString::FromUTF8("' \u00A0\u202F\u2019");
    static const wxString comma = ",";
    const Syntax conventions[] = {{chars.point, groupings, chars.grouping}, {MASK_POINT, comma, 0}};
    size_t furthest = begin;
    for (const Syntax& syntax : conventions)
    {
        wxString read = sign;
        const size_t stop = ReadUnsigned(text, begin, end, syntax, read);
        if (stop == end)
        {
            plain.swap(read);
            return true;
        }
        furthest = std::max(furthest, stop);
    }
    if (offending != nullptr)
        *offending = furthest;
    return false;
}

} // namespace maskctrl
