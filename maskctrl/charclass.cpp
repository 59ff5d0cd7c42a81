#include "maskctrl/charclass.h"

#include "maskctrl/maskkind.h"

#include <wx/regex.h>
#include <wx/string.h>

// Each class is one extended regular expression of one-character alternatives,
// compiled on first use: a compile costs microseconds, a match tens of
// nanoseconds, and typing asks a class for every key. Matches() writes its
// results into the object, so each thread keeps its own.
static bool MatchesClass(const wxRegEx& regex, wxUniChar ch)
{
    // No class holds a character above 127; and a lone surrogate would make the
    // regular expression engine fail with an error message instead of a "no".
    if (ch.GetValue() > 127)
        return false;
    const wxString subject(ch, 1); // a NUL stays a one-character subject
    return regex.IsValid() && regex.Matches(subject.wx_str(), 0, subject.length());
}

bool IsAlphanumericChar(wxUniChar ch)
{
    thread_local const wxRegEx regex("[A-Za-z0-9]|[[:space:]]|\\-|\\.|\\+", wxRE_EXTENDED);
    return MatchesClass(regex, ch);
}

bool IsAlphabeticChar(wxUniChar ch)
{
    thread_local const wxRegEx regex("[A-Za-z]|[[:space:]]|\\-|\\.|\\+", wxRE_EXTENDED);
    return MatchesClass(regex, ch);
}

bool IsDigitChar(wxUniChar ch)
{
    thread_local const wxRegEx regex("[0-9]", wxRE_EXTENDED);
    return MatchesClass(regex, ch);
}

bool IsSignedIntegerChar(wxUniChar ch)
{
    thread_local const wxRegEx regex("[0-9]|\\-|\\+", wxRE_EXTENDED);
    return MatchesClass(regex, ch);
}

bool IsDecimalChar(wxUniChar ch)
{
    thread_local const wxRegEx regex("[0-9]|\\.", wxRE_EXTENDED);
    return MatchesClass(regex, ch);
}

bool IsSignedDecimalChar(wxUniChar ch)
{
    thread_local const wxRegEx regex("[0-9]|\\-|\\.|\\+", wxRE_EXTENDED);
    return MatchesClass(regex, ch);
}

bool IsDigitOrSpaceChar(wxUniChar ch)
{
    thread_local const wxRegEx regex("[0-9]|[[:space:]]", wxRE_EXTENDED);
    return MatchesClass(regex, ch);
}

bool AcceptsChar(int kind, wxUniChar ch)
{
    switch (kind)
    {
        case MASK_ALPHANUMERIC: return IsAlphanumericChar(ch);
        case MASK_ALPHABETIC: return IsAlphabeticChar(ch);
        case MASK_INTEGER: return IsDigitChar(ch);
        case MASK_SIGNED_INTEGER: return IsSignedIntegerChar(ch);
        case MASK_DECIMAL: return IsDecimalChar(ch);
        case MASK_SIGNED_DECIMAL: return IsSignedDecimalChar(ch);
        case MASK_DIGIT_TEXT: return IsDigitOrSpaceChar(ch);
        case MASK_NONE: return true;
        default: return false;
    }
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
