// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "maskctrl/maskspeech.h"

#include "maskctrl/maskformat.h"
#include "maskctrl/maskkind.h"
#include "core/masklayout.h"
#include "core/translation.h"

#include <algorithm>

namespace maskctrl
{

// Turns an input mask into translated words, such as "2 letters, dash, 4 digits". Two routes lead
// there: a layout flagged describedBySlotClass is walked position by position, while any other is
// described from its kind and mask string, decimal kinds as one amount and the rest as runs of
// slots. Both routes build one string through Append, in mask order. DescribeField then puts the
// field's current value in front of a description the caller already has.
wxString NameOfLiteral(wxUniChar ch)
{
    // The table holds untranslated keys, since wxTRANSLATE only marks them for the catalog. The
    // lookup happens on return, so a static table does not freeze one language.
    static const struct
    {
        wchar_t ch;
        const char* name;
    } NAMES[] = {
        {L'-', wxTRANSLATE("dash")},  {L'/', wxTRANSLATE("slash")},
        {L'.', wxTRANSLATE("point")}, {L':', wxTRANSLATE("colon")},
        {L' ', wxTRANSLATE("space")}, {L',', wxTRANSLATE("comma")},
        {L';', wxTRANSLATE("semicolon")}, {L'+', wxTRANSLATE("plus")},
        {L'(', wxTRANSLATE("open parenthesis")}, {L')', wxTRANSLATE("close parenthesis")},
        {L'[', wxTRANSLATE("open bracket")},     {L']', wxTRANSLATE("close bracket")},
        {L'_', wxTRANSLATE("underscore")}, {L'%', wxTRANSLATE("percent")},
        {L'@', wxTRANSLATE("at")}, {L'*', wxTRANSLATE("star")},
        {L'\u20AC', wxTRANSLATE("euro")},  {L'$', wxTRANSLATE("dollar")},
        {L'\u00A3', wxTRANSLATE("pound")},
    };
    for (const auto& entry : NAMES)
        if (ch == entry.ch)
            return Translate(entry.name);
    // A character without an entry is spoken as itself: "x" stays "x".
    return wxString(ch);
}

// "1 letter", "4 letters": the catalog's plural forms pick the word.
static wxString Count(size_t n, const char* one, const char* many)
{
    // n is passed twice, once to choose the plural form and once to fill its %zu.
    return wxString::Format(TranslatePlural(one, many, n), n);
}

static wxString SlotRun(int kind, size_t n)
{
    switch (kind)
    {
        case MASK_ALPHABETIC: return Count(n, "%zu letter", "%zu letters");
        case MASK_ALPHANUMERIC: return Count(n, "%zu letter or digit", "%zu letters or digits");
        default: return Count(n, "%zu digit", "%zu digits");
    }
}

static void Append(wxString& words, const wxString& part)
{
    // The separator depends on words already holding text, so a caller may start from an empty
    // string or from a prefix.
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
    // A run that reaches the end has no literal after it to write it out.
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
    // This subtraction is unsigned, so it relies on CountDecimals never exceeding the slots in the
    // mask. Five slots with two decimals leave 3.
    const size_t digits = static_cast<size_t>(std::count(mask.begin(), mask.end(), MASK_SLOT)) - decimals;
    wxString amount = kind == MASK_SIGNED_DECIMAL ? Translate("signed amount") : Translate("amount");
    if (digits > 0)
        amount += ", " + Count(digits, "%zu digit", "%zu digits");
    // "and" needs integer digits before it: "amount, 3 digits and 2 decimals", but "amount, 2
    // decimals" without them.
    if (decimals > 0)
        amount += (digits > 0 ? " " + Translate("and") + " " : wxString(", ")) +
                  Count(decimals, "%zu decimal", "%zu decimals");

    // The ranges before first and after last hold no slot, so these calls add literals only:
    // "dollar, amount, 3 digits, percent".
    wxString words;
    DescribeRuns(kind, mask, 0, first, words);
    Append(words, amount);
    DescribeRuns(kind, mask, last + 1, mask.length(), words);
    return words;
}

// A run of slots of one class of an input mask: "2 letters", "optional 3 digits".
static wxString InputRun(const MaskPosition& slot, size_t n)
{
    wxString run;
    // There is no default: a class without a case would leave run empty. DescribeInput handles
    // literals itself, so LITERAL does not arrive from there.
    switch (slot.cls)
    {
        case SlotClass::LETTER: run = Count(n, "%zu letter", "%zu letters"); break;
        case SlotClass::LETTER_OR_DIGIT: run = Count(n, "%zu letter or digit", "%zu letters or digits"); break;
        case SlotClass::PRINTABLE: run = Count(n, "%zu character", "%zu characters"); break;
        case SlotClass::NONZERO_DIGIT: run = Count(n, "%zu digit from 1 to 9", "%zu digits from 1 to 9"); break;
        case SlotClass::DIGIT_OR_SIGN: run = Count(n, "%zu digit or sign", "%zu digits or signs"); break;
        case SlotClass::HEX: run = Count(n, "%zu hexadecimal digit", "%zu hexadecimal digits"); break;
        case SlotClass::BINARY: run = Count(n, "%zu binary digit", "%zu binary digits"); break;
        case SlotClass::DIGIT:
        case SlotClass::KIND:
        case SlotClass::LITERAL: run = Count(n, "%zu digit", "%zu digits"); break;
    }
    return slot.required ? run : wxString::Format(Translate("optional %s"), run);
}

// Slots in runs of one class and one need, each literal by its name.
static wxString DescribeInput(const MaskLayout& layout)
{
    wxString words;
    const std::vector<MaskPosition>& positions = layout.positions;
    // The loop header does not advance i; a literal moves it by one and a run by its length.
    for (size_t i = 0; i < positions.size();)
    {
        const MaskPosition& at = positions[i];
        if (at.cls == SlotClass::LITERAL)
        {
            Append(words, NameOfLiteral(at.ch));
            ++i;
            continue;
        }
        size_t n = 1;
        // The bounds test must come first. A change in required also ends the run: two required
        // digits and one optional give "2 digits, optional 1 digit".
        while (i + n < positions.size() && positions[i + n].cls == at.cls &&
               positions[i + n].required == at.required)
            ++n;
        Append(words, InputRun(at, n));
        i += n;
    }
    return words;
}

wxString DescribeMask(const MaskLayout& layout)
{
    if (layout.describedBySlotClass)
        return DescribeInput(layout);
    return DescribeMask(layout.kind, layout.source);
}

wxString DescribeMask(int kind, const wxString& mask)
{
    // The range test relies on the numeric order of the kinds; one outside these bounds gets an
    // empty description.
    if (mask.empty() || kind < MASK_ALPHANUMERIC || kind > MASK_DIGIT_TEXT)
        return wxString();
    if (IsDecimalKind(kind))
        return DescribeAmount(kind, mask);
    // The prefix goes in as the start of words, so Append sets the comma: "signed number, 4
    // digits".
    wxString words = kind == MASK_SIGNED_INTEGER ? Translate("signed number") : wxString();
    DescribeRuns(kind, mask, 0, mask.length(), words);
    return words;
}

// wxString::Format(words, value) where the words hold one "%s" and no other
// "%", as every catalog's do, without printf's parsing on every key.
static wxString WithValue(const wxString& words, const wxString& value)
{
    const size_t at = words.find(wxS("%s"));
    // Exactly one "%" may occur, the one in "%s"; any other wording goes to the full formatter.
    if (at == wxString::npos || words.find('%') != at || words.find('%', at + 2) != wxString::npos)
        return wxString::Format(words, value);
    wxString filled;
    filled.reserve(words.length() + value.length());
    filled.append(words, 0, at);
    filled += value;
    filled.append(words, at + 2, wxString::npos);
    return filled;
}

wxString DescribeField(const wxString& format, const wxString& raw)
{
    // Without a format nothing is said, not even the value.
    if (format.empty())
        return format;
    // Trim changes its string in place, hence the copy. A value of blanks only becomes "empty; 4
    // digits", and " 12 " becomes "value 12; 4 digits".
    const wxString value = wxString(raw).Trim(true).Trim(false);
    return (value.empty() ? Translate("empty") : WithValue(Translate("value %s"), value)) + wxS("; ") + format;
}

} // namespace maskctrl
