#include "maskctrl/maskformat.h"

#include "maskctrl/maskkind.h"
#include "maskctrl/numberformat.h"

#include <algorithm>
#include <climits>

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
    rendered.Replace(wxString(MASK_SLOT), wxString(MASK_PLACEHOLDER));
    return rendered;
}

int CountDecimals(const wxString& mask)
{
    const size_t point = mask.rfind(MASK_POINT);
    if (point == wxString::npos)
        return 0;
    const size_t slots = std::count(mask.begin() + point, mask.end(), MASK_SLOT);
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

static bool IsRightFillPosition(wxUniChar maskChar)
{
    return maskChar == MASK_SLOT || maskChar == MASK_POINT;
}

// Value characters go right-aligned over "#" and "." positions, taken from the
// value's end; a sign goes to position 0 and uses up a slot.
static wxString RightFill(const wxString& mask, const wxString& value)
{
    wxString display = RenderMask(mask);
    size_t free = mask.length(); // positions [0, free) are still open to the fill
    for (size_t j = value.length(); j-- > 0;)
    {
        while (free > 0 && !IsRightFillPosition(mask[free - 1]))
            --free;
        const wxUniChar ch = value[j];
        if (free == 0)
        {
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

Rendering RenderValue(int kind, const wxString& mask, const wxString& value)
{
    Rendering rendering;
    switch (FillOf(kind))
    {
        case MaskFill::LEFT:
            rendering.value = value;
            rendering.display = mask.empty() ? value : LeftFill(mask, value);
            break;
        case MaskFill::RIGHT:
            rendering.value = FormatNumber(kind, mask, value);
            rendering.display = mask.empty() ? rendering.value : RightFill(mask, rendering.value);
            break;
        case MaskFill::APPEND:
            rendering.value = value;
            rendering.display = RenderMask(mask) + value;
            break;
    }
    return rendering;
}

wxString ExtractRawValue(int kind, const wxString& mask, const wxString& display)
{
    if (mask.empty())
        return FormatNumber(kind, mask, display);
    const bool decimal = IsDecimalKind(kind);
    // Positions past the mask's end count as literals: nothing is taken from them.
    const size_t paired = std::min(display.length(), mask.length());
    wxString raw;
    for (size_t i = 0; i < paired; ++i)
    {
        const wxUniChar maskChar = mask[i];
        const wxUniChar shown = display[i];
        if ((decimal && maskChar == MASK_POINT) || (maskChar == MASK_SLOT && shown != MASK_PLACEHOLDER))
            raw += shown;
    }
    return FormatNumber(kind, mask, raw);
}

wxString BlankPlaceholders(const wxString& display)
{
    wxString blanked(display);
    blanked.Replace(wxString(MASK_PLACEHOLDER), wxString(' '));
    return blanked;
}
