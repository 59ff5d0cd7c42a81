// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "maskctrl/charclass.h"

#include "maskctrl/maskkind.h"

#include <wx/regex.h>
#include <wx/string.h>

#include <array>

namespace maskctrl
{

namespace
{

// Each class is one extended regular expression of one-character alternatives,
// its only definition. Typing asks a class for every key and a paste for every
// character, and a match allocates: what an expression accepts of the 128 ASCII
// characters is worked out once, on first use (a function-local static, so one
// thread builds it while others wait), and kept as a table.
using ClassTable = std::array<bool, 128>;

ClassTable TableOf(int kind)
{
    const wxRegEx regex(ClassExpression(kind), wxRE_EXTENDED);
    ClassTable table{};
    for (wxUint32 code = 0; code < table.size(); ++code)
    {
        const wxString subject(wxUniChar(code), 1); // a NUL stays a one-character subject
        table[code] = regex.IsValid() && regex.Matches(subject.wx_str(), 0, subject.length());
    }
    return table;
}

// No class holds a character above 127, whatever its expression would say of
// it (a lone surrogate would make the engine fail with an error message).
bool InTable(const ClassTable& table, wxUniChar ch)
{
    const wxUint32 code = ch.GetValue();
    return code < table.size() && table[code];
}

template <int KIND>
bool InClass(wxUniChar ch)
{
    static const ClassTable table = TableOf(KIND);
    return InTable(table, ch);
}

} // namespace

const char* ClassExpression(int kind)
{
    switch (kind)
    {
        case MASK_ALPHANUMERIC: return "[A-Za-z0-9]|[[:space:]]|\\-|\\.|\\+";
        case MASK_ALPHABETIC: return "[A-Za-z]|[[:space:]]|\\-|\\.|\\+";
        case MASK_INTEGER: return "[0-9]";
        case MASK_SIGNED_INTEGER: return "[0-9]|\\-|\\+";
        case MASK_DECIMAL: return "[0-9]|\\.";
        case MASK_SIGNED_DECIMAL: return "[0-9]|\\-|\\.|\\+";
        case MASK_DIGIT_TEXT: return "[0-9]|[[:space:]]";
        default: return nullptr;
    }
}

bool IsAlphanumericChar(wxUniChar ch) { return InClass<MASK_ALPHANUMERIC>(ch); }
bool IsAlphabeticChar(wxUniChar ch) { return InClass<MASK_ALPHABETIC>(ch); }
bool IsDigitChar(wxUniChar ch) { return InClass<MASK_INTEGER>(ch); }
bool IsSignedIntegerChar(wxUniChar ch) { return InClass<MASK_SIGNED_INTEGER>(ch); }
bool IsDecimalChar(wxUniChar ch) { return InClass<MASK_DECIMAL>(ch); }
bool IsSignedDecimalChar(wxUniChar ch) { return InClass<MASK_SIGNED_DECIMAL>(ch); }
bool IsDigitOrSpaceChar(wxUniChar ch) { return InClass<MASK_DIGIT_TEXT>(ch); }

static bool AnyChar(wxUniChar)
{
    return true;
}

static bool NoChar(wxUniChar)
{
    return false;
}

CharTest AcceptedChars(int kind)
{
    switch (kind)
    {
        case MASK_ALPHANUMERIC: return IsAlphanumericChar;
        case MASK_ALPHABETIC: return IsAlphabeticChar;
        case MASK_INTEGER: return IsDigitChar;
        case MASK_SIGNED_INTEGER: return IsSignedIntegerChar;
        case MASK_DECIMAL: return IsDecimalChar;
        case MASK_SIGNED_DECIMAL: return IsSignedDecimalChar;
        case MASK_DIGIT_TEXT: return IsDigitOrSpaceChar;
        case MASK_NONE: return AnyChar;
        default: return NoChar;
    }
}

bool AcceptsChar(int kind, wxUniChar ch)
{
    return AcceptedChars(kind)(ch);
}

bool IsStorableChar(wxUniChar ch)
{
    const wxUint32 code = ch.GetValue();
    return code != 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

wxString StorableText(const wxString& text)
{
    wxString storable;
    storable.reserve(text.length());
    for (const wxUniChar ch : text)
        if (IsStorableChar(ch))
            storable += ch;
    return storable;
}

} // namespace maskctrl
