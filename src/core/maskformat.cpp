// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "maskctrl/maskformat.h"

#include "maskctrl/charclass.h"
#include "maskctrl/maskkind.h"
#include "maskctrl/numberformat.h"
#include "core/masklayout.h"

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

// A plain decimal («123456.78», «-5.5», «007») with no more decimals than the
// format's, written from its own digits without a double between (reading and
// writing one is most of a paste's cost). Up to 15 significant digits, once
// padded to the decimals, that is FormatFixed(ReadNumber(text), format); a
// longer number keeps the digits given, which a double would change
// («99999999999999.99» to «…98»): a field never shows another number than the
// one handed over. False for any other text.
// The text is read from `from` on, so that a caller need not cut it out first;
// it is written into a wxString or a WrittenDecimal.
template <class Text>
static bool WritePlainDecimal(const wxString& text, size_t from, const FixedFormat& format, Text& written)
{
    const size_t length = text.length();
    if (from >= length || format.width > 0)
        return false;
    const size_t decimals = static_cast<size_t>(std::max(format.decimals, 0));
    size_t i = from;
    const bool negative = text[from] == '-';
    if (negative || text[from] == '+')
        ++i;
    while (i + 1 < length && text[i] == '0' && text[i + 1] != '.')
        ++i; // leading zeros, all but a last one before the point or the end
    const size_t wholeFrom = i;
    size_t point = wxString::npos;
    for (; i < length; ++i)
    {
        const wxUniChar ch = text[i];
        if (ch == '.' && point == wxString::npos)
            point = i;
        else if (ch < '0' || ch > '9')
            return false;
    }
    const size_t wholeTo = point == wxString::npos ? length : point;
    const size_t fraction = point == wxString::npos ? 0 : length - point - 1;
    const size_t whole = wholeTo - wholeFrom;
    if (whole + fraction == 0 || fraction > decimals)
        return false;
    // Near a double's range the double decides: beyond it the text reads as no number.
    if (whole > 308)
        return false;
    written.clear();
    written.reserve(wholeTo - wholeFrom + decimals + 3);
    if (negative)
        written += '-'; // «-0» too, as the double -0 is written
    else if (format.alwaysSign)
        written += '+';
    if (wholeTo == wholeFrom)
        written += '0';
    else
        written.append(text, wholeFrom, wholeTo - wholeFrom);
    if (decimals > 0 || format.alwaysPoint)
        written += '.';
    if (fraction > 0)
        written.append(text, point + 1, fraction);
    written.append(decimals - fraction, '0');
    return true;
}

// What WritePlainDecimal writes, kept without an allocation: up to 24
// characters, a field's number. One more would be dropped and the text marked
// as cut, which a caller then refuses.
class WrittenDecimal
{
public:
    void clear() { m_length = 0; m_cut = false; }
    void reserve(size_t) {}
    WrittenDecimal& operator+=(wxUniChar ch)
    {
        Put(ch);
        return *this;
    }
    void append(const wxString& text, size_t from, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            Put(text[from + i]);
    }
    void append(size_t count, wxUniChar ch)
    {
        for (size_t i = 0; i < count; ++i)
            Put(ch);
    }
    size_t length() const { return m_length; }
    wxUniChar operator[](size_t i) const { return wxUniChar(m_chars[i]); }
    bool Cut() const { return m_cut; }

private:
    void Put(wxUniChar ch)
    {
        if (m_length < CAPACITY)
            m_chars[m_length++] = ch.GetValue();
        else
            m_cut = true;
    }

    static constexpr size_t CAPACITY = 24;
    wxUint32 m_chars[CAPACITY]; // only those below m_length are read
    size_t m_length = 0;
    bool m_cut = false;
};

static FixedFormat DecimalFormat(const MaskLayout& layout)
{
    FixedFormat format;
    format.decimals = layout.decimals;
    format.alwaysSign = layout.kind == MASK_SIGNED_DECIMAL;
    // A non-empty mask without "." has no place for a point: the number is shown whole.
    format.alwaysPoint = layout.source.empty() || layout.lastPoint != wxString::npos;
    return format;
}

wxString FormatDecimal(const MaskLayout& layout, const wxString& text)
{
    const FixedFormat format = DecimalFormat(layout);
    wxString written;
    if (!WritePlainDecimal(text, 0, format, written))
    {
        wxString fixed = FormatFixed(ReadNumber(text), format);
        written.swap(fixed);
    }
    return written;
}

wxString FormatNumber(int kind, const wxString& mask, const wxString& text)
{
    return FormatNumber(CompileMask(kind, mask), text);
}

// Value characters go into the "#" slots from the left; those without a slot are not shown.
static wxString LeftFill(const MaskLayout& layout, const wxString& value)
{
    wxString display = layout.bare;
    size_t j = 0;
    for (size_t i = 0; i < layout.positions.size() && j < value.length(); ++i)
        if (layout.positions[i].cls != SlotClass::LITERAL)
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

// The bare mask with the characters of value (a wxString or a WrittenDecimal)
// from `from` on, its signs standing first, laid right-aligned over the fill
// positions, taken from the value's end; a sign goes to position 0 and uses up a slot.
template <class Text>
static wxString RightFilled(const MaskLayout& layout, const Text& value, size_t from, bool& overflow)
{
    const bool decimal = layout.decimal;
    const wxString& mask = layout.source;
    wxString display = layout.bare;
    size_t free = mask.length(); // positions [0, free) are still open to the fill
    for (size_t j = value.length(); j-- > from;)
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

static wxString RightFill(const MaskLayout& layout, const wxString& unordered, bool& overflow)
{
    // Most values hold no sign: those are taken as they are.
    wxString ordered;
    const bool hasSign = std::any_of(unordered.begin(), unordered.end(), IsSign);
    if (hasSign)
        ordered = SignsFirst(unordered);
    return RightFilled(layout, hasSign ? ordered : unordered, 0, overflow);
}

// A value too long for its slots keeps its last characters. Those may read back
// as another number («000000.50» as 0.50), so such a display is tidied to what
// the field reads from it: re-rendering it then changes nothing more.
static wxString RightFillTidy(const MaskLayout& layout, const wxString& value)
{
    bool overflow = false;
    wxString display = RightFill(layout, value, overflow);
    for (int round = 0; overflow && round < 8; ++round)
    {
        const wxString tidy = RightFill(layout, ExtractRawValue(layout, display), overflow);
        if (tidy == display)
            break;
        display = tidy;
    }
    return display;
}

// An input mask's value goes in as Qt's setText lays a text: the raw value
// passes the literals it meets on its way.
static wxString LaidInput(const MaskLayout& layout, const wxString& text)
{
    const wxString laid = LayInputText(layout, 0, text, layout.bare);
    return laid + layout.bare.substr(laid.length());
}

wxString RenderNormalised(const MaskLayout& layout, const wxString& raw)
{
    if (layout.valueLaidAsTyped)
        return LaidInput(layout, raw);
    if (layout.source.empty() && layout.fill != MaskFill::APPEND)
        return raw;
    switch (layout.fill)
    {
        case MaskFill::LEFT:
            return LeftFill(layout, raw);
        case MaskFill::RIGHT:
            return RightFillTidy(layout, raw);
        case MaskFill::APPEND:
            break;
    }
    return layout.bare + raw;
}

wxString RenderNormalised(int kind, const wxString& mask, const wxString& raw)
{
    return RenderNormalised(CompileMask(kind, mask), raw);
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

// A string made to be kept, swapped in (see masklayout.h on copies).
static void Keep(wxString& into, wxString made)
{
    into.swap(made);
}

Rendering RenderValue(const MaskLayout& layout, const wxString& value)
{
    // What a native field cannot hold is dropped, as typing drops it.
    wxString storable = StorableText(value);
    Rendering rendering;
    if (layout.valueLaidAsTyped)
    {
        Keep(rendering.display, LaidInput(layout, storable));
        Keep(rendering.value, ExtractRawValue(layout, rendering.display));
        return rendering;
    }
    if (layout.decimal)
        Keep(rendering.value, FormatNumber(layout, storable));
    else if (layout.fill == MaskFill::RIGHT)
        Keep(rendering.value, IntegerText(storable));
    else
        rendering.value.swap(storable);
    Keep(rendering.display, RenderNormalised(layout, rendering.value));
    return rendering;
}

Rendering RenderValue(int kind, const wxString& mask, const wxString& value)
{
    return RenderValue(CompileMask(kind, mask), value);
}

bool ShowsWholeValue(const MaskLayout& layout, const Rendering& rendering)
{
    return ExtractRawValue(layout, rendering.display) == rendering.value;
}

bool ShowsWholeValue(int kind, const wxString& mask, const Rendering& rendering)
{
    return ShowsWholeValue(CompileMask(kind, mask), rendering);
}

// Whether the character shown at a position belongs to the raw value: what the
// fills wrote is read back, so that re-rendering a field changes it only once.
static bool IsValuePosition(const MaskLayout& layout, wxUniChar shown, size_t pos)
{
    const MaskPosition& at = layout.positions[pos];
    if (at.cls != SlotClass::LITERAL)
        return shown != layout.blank;
    if (layout.fill != MaskFill::RIGHT)
        return false;
    const wxUniChar maskChar = at.ch;
    const size_t lastPoint = layout.lastPoint;
    if (maskChar == MASK_POINT && layout.decimal)
    {
        // The mask's last "." holds the number's point; an earlier one counts
        // only when a digit was laid on it, else «__.14.00» would read as 0.14.
        return pos == lastPoint || (shown != MASK_POINT && shown != MASK_PLACEHOLDER);
    }
    // A sign that the fill put over a literal at position 0: a negative number
    // stays negative when the field is re-rendered. The signed decimal kind
    // shows its sign there always, so there even the literal's own "-" is the sign.
    return pos == 0 && IsSign(shown) && (shown != maskChar || layout.kind == MASK_SIGNED_DECIMAL);
}

// The characters of a masked display that belong to the raw value, not yet
// formatted as a number.
static wxString ValueChars(const MaskLayout& layout, const wxString& display)
{
    const size_t length = layout.positions.size();
    const size_t paired = std::min(display.length(), length);
    wxString raw;
    raw.reserve(display.length());
    for (size_t i = 0; i < paired; ++i)
        if (IsValuePosition(layout, display[i], i))
            raw += display[i];
    // Past the mask's end the kinds 0 to 6 show nothing of theirs, so nothing is
    // taken there; any other kind shows its value there, behind the mask.
    if (layout.fill == MaskFill::APPEND && display.length() > length)
        raw += display.Mid(length);
    return raw;
}

wxString ExtractRawValue(const MaskLayout& layout, const wxString& display)
{
    // Only a decimal kind's value is written anew; any other is handed back as made.
    if (layout.Unmasked())
        return FormatNumber(layout, display);
    if (layout.decimal)
        return FormatDecimal(layout, ValueChars(layout, display));
    return ValueChars(layout, display);
}

wxString ExtractRawValue(int kind, const wxString& mask, const wxString& display)
{
    return ExtractRawValue(CompileMask(kind, mask), display);
}

// RenderPlainNumber's display of its value (characters from `from` on, a sign
// only first), and whether it shows that value whole.
template <class Text>
static bool ShowsWholePlainNumber(const MaskLayout& layout, const Text& value, size_t from, wxString& display)
{
    bool overflow = false;
    wxString filled = RightFilled(layout, value, from, overflow);
    display.swap(filled);
    // An overflow is tidied in rounds (RightFillTidy): RenderValue's to tell.
    if (overflow)
        return false;
    // ShowsWholeValue: the raw value read back, FormatNumber(raw), is the value
    // where raw is the value's own characters, since FormatNumber gives a
    // written decimal as it stands and an integer kind's text unchanged.
    // Any other raw is RenderValue's to judge.
    size_t k = from;
    const size_t paired = std::min(display.length(), layout.positions.size());
    for (size_t i = 0; i < paired; ++i)
        if (IsValuePosition(layout, display[i], i))
        {
            if (k == value.length() || display[i] != value[k])
                return false;
            ++k;
        }
    return k == value.length();
}

bool RenderPlainNumber(const MaskLayout& layout, const wxString& number, size_t from, wxString& display)
{
    if (layout.fill != MaskFill::RIGHT || layout.source.empty())
        return false;
    // Signs, digits and the point are all storable: StorableText would keep the text.
    // The decimal kinds write the number (FormatDecimal); the integer kinds lay
    // digits as they stand (IntegerText), a sign first needing no reordering.
    if (layout.decimal)
    {
        WrittenDecimal written;
        return WritePlainDecimal(number, from, DecimalFormat(layout), written) && !written.Cut() &&
               ShowsWholePlainNumber(layout, written, 0, display);
    }
    for (size_t i = from; i < number.length(); ++i)
        if (!(number[i] >= '0' && number[i] <= '9') && !(i == from && IsSign(number[i])))
            return false;
    return ShowsWholePlainNumber(layout, number, from, display);
}

bool KeepsMaskShape(const MaskLayout& layout, const wxString& text)
{
    if (layout.Unmasked() || layout.fill == MaskFill::APPEND)
        return true;
    const size_t length = layout.positions.size();
    if (text.length() != length)
        return false;
    const bool right = layout.fill == MaskFill::RIGHT;
    for (size_t i = 0; i < length; ++i)
    {
        const MaskPosition& at = layout.positions[i];
        if (at.cls != SlotClass::LITERAL || (right && (at.ch == MASK_POINT || i == 0)))
            continue;
        if (text[i] != at.ch)
            return false;
    }
    return true;
}

bool KeepsMaskShape(int kind, const wxString& mask, const wxString& text)
{
    return KeepsMaskShape(CompileMask(kind, mask), text);
}

wxString InputMaskText(const MaskLayout& layout, const wxString& text)
{
    wxString kept;
    bool filled = false;
    for (size_t i = 0; i < text.length(); ++i)
    {
        const bool slot = layout.IsSlot(static_cast<long>(i));
        if (slot && text[i] == layout.blank)
            continue;
        filled = filled || slot || i >= layout.positions.size();
        kept += text[i];
    }
    return filled ? kept : wxString();
}

wxString TidyDisplay(const MaskLayout& layout, const wxString& text)
{
    // Without a mask only a decimal kind's number is normalised; any other text is its own raw value.
    if (layout.Unmasked() && !layout.decimal)
        return text;
    if (!layout.tidyKeepsHeldText)
        return RenderNormalised(layout, ExtractRawValue(layout, text));
    if (KeepsMaskShape(layout, text))
    {
        bool held = true;
        for (size_t i = 0; i < text.length() && held; ++i)
            held = layout.positions[i].cls == SlotClass::LITERAL || text[i] == layout.blank ||
                   layout.Holds(i, text[i]);
        if (held)
            return text;
    }
    // A text out of the mask's shape, or with a character a slot refuses, is laid in anew.
    return RenderValue(layout, text).display;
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
