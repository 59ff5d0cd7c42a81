#include "maskctrl/maskspeech.h"

#include "maskctrl/maskformat.h"
#include "maskctrl/maskkind.h"

#include <algorithm>

namespace maskctrl
{

wxString NameOfLiteral(wxUniChar ch)
{
    static const struct
    {
        wchar_t ch;
        const char* name;
    } NAMES[] = {
        {L'-', "dash"},  {L'/', "slash"},   {L'.', "point"},    {L':', "colon"},
        {L' ', "space"}, {L',', "comma"},   {L';', "semicolon"}, {L'+', "plus"},
        {L'(', "open parenthesis"}, {L')', "close parenthesis"},
        {L'[', "open bracket"},     {L']', "close bracket"},
        {L'_', "underscore"}, {L'%', "percent"}, {L'@', "at"}, {L'*', "star"},
        {L'\u20AC', "euro"},  {L'$', "dollar"},  {L'\u00A3', "pound"},
    };
    for (const auto& entry : NAMES)
        if (ch == entry.ch)
            return entry.name;
    return wxString(ch);
}

// "1 letter", "4 letters".
static wxString Count(size_t n, const char* one, const char* many)
{
    return wxString::Format("%zu %s", n, n == 1 ? one : many);
}

static wxString SlotRun(int kind, size_t n)
{
    switch (kind)
    {
        case MASK_ALPHABETIC: return Count(n, "letter", "letters");
        case MASK_ALPHANUMERIC: return Count(n, "letter or digit", "letters or digits");
        default: return Count(n, "digit", "digits");
    }
}

static void Append(wxString& words, const wxString& part)
{
    if (!words.empty())
        words += ", ";
    words += part;
}

// Slots in runs, each literal by its name, in the mask's order.
static void DescribeRuns(int kind, const wxString& mask, size_t from, size_t to, wxString& words)
{
    size_t slots = 0;
    for (size_t i = from; i < to; ++i)
    {
        if (mask[i] == MASK_SLOT)
        {
            ++slots;
            continue;
        }
        if (slots > 0)
            Append(words, SlotRun(kind, slots));
        slots = 0;
        Append(words, NameOfLiteral(mask[i]));
    }
    if (slots > 0)
        Append(words, SlotRun(kind, slots));
}

// The number spans from the first to the last slot or point; what stands
// inside it besides slots is only how the number is shown, so it goes unsaid.
static wxString DescribeAmount(int kind, const wxString& mask)
{
    const size_t first = mask.find_first_of(wxString::Format("%c%c", MASK_SLOT, MASK_POINT));
    if (first == wxString::npos)
    {
        wxString words;
        DescribeRuns(kind, mask, 0, mask.length(), words);
        return words;
    }
    const size_t last = mask.find_last_of(wxString::Format("%c%c", MASK_SLOT, MASK_POINT));
    const size_t decimals = static_cast<size_t>(CountDecimals(mask));
    const size_t digits = static_cast<size_t>(std::count(mask.begin(), mask.end(), MASK_SLOT)) - decimals;
    wxString amount = kind == MASK_SIGNED_DECIMAL ? "signed amount" : "amount";
    if (digits > 0)
        amount += ", " + Count(digits, "digit", "digits");
    if (decimals > 0)
        amount += (digits > 0 ? " and " : ", ") + Count(decimals, "decimal", "decimals");

    wxString words;
    DescribeRuns(kind, mask, 0, first, words);
    Append(words, amount);
    DescribeRuns(kind, mask, last + 1, mask.length(), words);
    return words;
}

wxString DescribeMask(int kind, const wxString& mask)
{
    if (mask.empty() || kind < MASK_ALPHANUMERIC || kind > MASK_DIGIT_TEXT)
        return wxString();
    if (IsDecimalKind(kind))
        return DescribeAmount(kind, mask);
    wxString words = kind == MASK_SIGNED_INTEGER ? "signed number" : "";
    DescribeRuns(kind, mask, 0, mask.length(), words);
    return words;
}

wxString DescribeField(const wxString& format, const wxString& raw)
{
    if (format.empty())
        return format;
    const wxString value = wxString(raw).Trim(true).Trim(false);
    // Wide literals: a narrow one would be converted through the locale on every edit.
    return (value.empty() ? wxString(wxS("empty")) : wxS("value ") + value) + wxS("; ") + format;
}

} // namespace maskctrl
