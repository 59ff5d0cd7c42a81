// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "maskctrl/maskformat.h"

#include "maskctrl/charclass.h"
#include "maskctrl/maskkind.h"
#include "maskctrl/numberformat.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace maskctrl
{

MaskFill FillOf(int kind)
{
    switch (kind)
    {
        case MASK_ALPHANUMERIC:
        case MASK_ALPHABETIC:
        case MASK_DIGIT_TEXT:
            return MaskFill::LEFT;
        case MASK_INTEGER:
        case MASK_SIGNED_INTEGER:
        case MASK_DECIMAL:
        case MASK_SIGNED_DECIMAL:
            return MaskFill::RIGHT;
        default:
            return MaskFill::APPEND;
    }
}

bool IsDecimalKind(int kind)
{
    return kind == MASK_DECIMAL || kind == MASK_SIGNED_DECIMAL;
}

bool IsSignedKind(int kind)
{
    return kind == MASK_SIGNED_INTEGER || kind == MASK_SIGNED_DECIMAL;
}

static bool IsSign(wxUniChar ch)
{
    return ch == '-' || ch == '+';
}

wxString RenderMask(const wxString& mask)
{
    wxString rendered(mask);
    for (wxUniCharRef ch : rendered)
        if (ch == MASK_SLOT)
            ch = MASK_PLACEHOLDER;
    return rendered;
}

int CountDecimals(const wxString& mask)
{
    const size_t point = mask.rfind(MASK_POINT);
    if (point == wxString::npos)
        return 0;
    const size_t slots = std::count(mask.begin() + static_cast<ptrdiff_t>(point), mask.end(), MASK_SLOT);
    return static_cast<int>(std::min<size_t>(slots, INT_MAX));
}

wxString FormatNumber(int kind, const wxString& mask, const wxString& text)
{
    if (!IsDecimalKind(kind))
        return text;
    FixedFormat format;
    format.decimals = CountDecimals(mask);
    format.alwaysSign = kind == MASK_SIGNED_DECIMAL;
    // A non-empty mask without "." has no place for a point: the number is shown whole.
    format.alwaysPoint = mask.empty() || mask.find(MASK_POINT) != wxString::npos;
    return FormatFixed(ReadNumber(text), format);
}

// Value characters go into the "#" slots from the left; those without a slot are not shown.
static wxString LeftFill(const wxString& mask, const wxString& value)
{
    wxString display = RenderMask(mask);
    size_t j = 0;
    for (size_t i = 0; i < mask.length() && j < value.length(); ++i)
        if (mask[i] == MASK_SLOT)
            display[i] = value[j++];
    return display;
}

// The decimal kinds lay the number's characters on "." positions too; for the
// integer kinds a "." is a literal, as it is when the field is read back.
static bool IsRightFillPosition(bool decimal, wxUniChar maskChar)
{
    return maskChar == MASK_SLOT || (decimal && maskChar == MASK_POINT);
}

// Signs moved ahead of the other characters, in order. A sign shows at position
// 0 wherever it stands in the value, so this is the order in which the field
// reads back: re-rendering then changes nothing more.
static wxString SignsFirst(const wxString& value)
{
    wxString signs, rest;
    for (const wxUniChar ch : value)
        (IsSign(ch) ? signs : rest) += ch;
    return signs + rest;
}

// Value characters go right-aligned over the fill positions, taken from the
// value's end; a sign goes to position 0 and uses up a slot.
static wxString RightFill(bool decimal, const wxString& mask, const wxString& unordered,
                          bool& overflow)
{
    // Most values hold no sign: those are taken as they are, without a copy.
    wxString ordered;
    const bool hasSign = std::any_of(unordered.begin(), unordered.end(), IsSign);
    if (hasSign)
        ordered = SignsFirst(unordered);
    const wxString& value = hasSign ? ordered : unordered;
    wxString display = RenderMask(mask);
    size_t free = mask.length(); // positions [0, free) are still open to the fill
    for (size_t j = value.length(); j-- > 0;)
    {
        while (free > 0 && !IsRightFillPosition(decimal, mask[free - 1]))
            --free;
        const wxUniChar ch = value[j];
        if (free == 0)
        {
            overflow = true;
            // Overflow: the value keeps its last characters; a "-" left over still
            // takes position 0, so a negative number never reads back as positive.
            if (ch == '-')
                display[0] = ch;
            continue;
        }
        --free;
        if (IsSign(ch))
            display[0] = ch;
        else
            display[free] = ch;
    }
    return display;
}

// A value too long for its slots keeps its last characters. Those may read back
// as another number («000000.50» as 0.50), so such a display is tidied to what
// the field reads from it: re-rendering it then changes nothing more.
static wxString RightFillTidy(int kind, const wxString& mask, const wxString& value)
{
    const bool decimal = IsDecimalKind(kind);
    bool overflow = false;
    wxString display = RightFill(decimal, mask, value, overflow);
    for (int round = 0; overflow && round < 8; ++round)
    {
        const wxString tidy = RightFill(decimal, mask, ExtractRawValue(kind, mask, display), overflow);
        if (tidy == display)
            break;
        display = tidy;
    }
    return display;
}

wxString RenderNormalised(int kind, const wxString& mask, const wxString& raw)
{
    if (mask.empty() && FillOf(kind) != MaskFill::APPEND)
        return raw;
    switch (FillOf(kind))
    {
        case MaskFill::LEFT:
            return LeftFill(mask, raw);
        case MaskFill::RIGHT:
            return RightFillTidy(kind, mask, raw);
        case MaskFill::APPEND:
            break;
    }
    return RenderMask(mask) + raw;
}

// An integer field lays digits and signs as they stand («007» stays «007»), any
// other value as the whole number it begins with, and nothing if it has none.
static wxString IntegerText(const wxString& value)
{
    const auto digitOrSign = [](wxUniChar ch) { return (ch >= '0' && ch <= '9') || IsSign(ch); };
    if (std::all_of(value.begin(), value.end(), digitOrSign))
        return value;
    double number = 0;
    if (!ReadFiniteNumber(value, &number))
        return wxString();
    // Rounded as "%.0f" rounds, like a decimal field whose mask has no point; no «-0».
    const double whole = std::nearbyint(number);
    FixedFormat format;
    format.decimals = 0;
    return FormatFixed(whole == 0 ? 0 : whole, format);
}

Rendering RenderValue(int kind, const wxString& mask, const wxString& value)
{
    // What a native field cannot hold is dropped, as typing drops it.
    const wxString storable = StorableText(value);
    Rendering rendering;
    if (IsDecimalKind(kind))
        rendering.value = FormatNumber(kind, mask, storable);
    else if (FillOf(kind) == MaskFill::RIGHT)
        rendering.value = IntegerText(storable);
    else
        rendering.value = storable;
    rendering.display = RenderNormalised(kind, mask, rendering.value);
    return rendering;
}

bool ShowsWholeValue(int kind, const wxString& mask, const Rendering& rendering)
{
    return ExtractRawValue(kind, mask, rendering.display) == rendering.value;
}

// Whether the character shown at a position belongs to the raw value: what the
// fills wrote is read back, so that re-rendering a field changes it only once.
static bool IsValuePosition(int kind, wxUniChar maskChar, wxUniChar shown, size_t pos,
                            size_t lastPoint)
{
    if (maskChar == MASK_SLOT)
        return shown != MASK_PLACEHOLDER;
    if (FillOf(kind) != MaskFill::RIGHT)
        return false;
    if (maskChar == MASK_POINT && IsDecimalKind(kind))
    {
        // The mask's last "." holds the number's point; an earlier one counts
        // only when a digit was laid on it, else «__.14.00» would read as 0.14.
        return pos == lastPoint || (shown != MASK_POINT && shown != MASK_PLACEHOLDER);
    }
    // A sign that the fill put over a literal at position 0: a negative number
    // stays negative when the field is re-rendered. The signed decimal kind
    // shows its sign there always, so there even the literal's own "-" is the sign.
    return pos == 0 && IsSign(shown) && (shown != maskChar || kind == MASK_SIGNED_DECIMAL);
}

wxString ExtractRawValue(int kind, const wxString& mask, const wxString& display)
{
    if (mask.empty())
        return FormatNumber(kind, mask, display);
    const size_t paired = std::min(display.length(), mask.length());
    const size_t lastPoint = mask.rfind(MASK_POINT);
    wxString raw;
    raw.reserve(display.length());
    for (size_t i = 0; i < paired; ++i)
        if (IsValuePosition(kind, mask[i], display[i], i, lastPoint))
            raw += display[i];
    // Past the mask's end the kinds 0 to 6 show nothing of theirs, so nothing is
    // taken there; any other kind shows its value there, behind the mask.
    if (FillOf(kind) == MaskFill::APPEND && display.length() > mask.length())
        raw += display.Mid(mask.length());
    return FormatNumber(kind, mask, raw);
}

bool KeepsMaskShape(int kind, const wxString& mask, const wxString& text)
{
    if (mask.empty() || FillOf(kind) == MaskFill::APPEND)
        return true;
    if (text.length() != mask.length())
        return false;
    const bool right = FillOf(kind) == MaskFill::RIGHT;
    for (size_t i = 0; i < mask.length(); ++i)
    {
        const wxUniChar m = mask[i];
        if (m == MASK_SLOT || (right && (m == MASK_POINT || i == 0)))
            continue;
        if (text[i] != m)
            return false;
    }
    return true;
}

wxString BlankPlaceholders(const wxString& display)
{
    wxString blanked(display);
    for (wxUniCharRef ch : blanked)
        if (ch == MASK_PLACEHOLDER)
            ch = ' ';
    return blanked;
}

} // namespace maskctrl
