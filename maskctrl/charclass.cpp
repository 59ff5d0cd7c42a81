#include "maskctrl/charclass.h"

#include "maskctrl/maskkind.h"

#include <wx/regex.h>
#include <wx/string.h>

// Each class is one extended regular expression of one-character alternatives.
static bool MatchesClass(const wxString& expression, wxUniChar ch)
{
    const wxRegEx regex(expression, wxRE_EXTENDED);
    const wxString subject(ch, 1); // a NUL stays a one-character subject
    return regex.IsValid() && regex.Matches(subject.wx_str(), 0, subject.length());
}

bool IsAlphanumericChar(wxUniChar ch)
{
    return MatchesClass("[A-Za-z0-9]|[[:space:]]|\\-|\\.|\\+", ch);
}

bool IsAlphabeticChar(wxUniChar ch)
{
    return MatchesClass("[A-Za-z]|[[:space:]]|\\-|\\.|\\+", ch);
}

bool IsDigitChar(wxUniChar ch)
{
    return MatchesClass("[0-9]", ch);
}

bool IsSignedIntegerChar(wxUniChar ch)
{
    return MatchesClass("[0-9]|\\-|\\+", ch);
}

bool IsDecimalChar(wxUniChar ch)
{
    return MatchesClass("[0-9]|\\.", ch);
}

bool IsSignedDecimalChar(wxUniChar ch)
{
    return MatchesClass("[0-9]|\\-|\\.|\\+", ch);
}

bool IsDigitOrSpaceChar(wxUniChar ch)
{
    return MatchesClass("[0-9]|[[:space:]]", ch);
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
