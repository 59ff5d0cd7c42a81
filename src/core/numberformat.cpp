// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "maskctrl/numberformat.h"

#include <wx/xlocale.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <cmath>
#include <string>

namespace maskctrl
{

namespace
{

// The longest text the short path reads: too short to overflow or underflow.
constexpr size_t SHORT_NUMBER = 32;

// A field's number is nearly always a plain decimal («120.00», «-5.5»): that is
// read by from_chars, which gives the same correctly rounded double as strtod
// at a fraction of its cost. False for any other text, which strtod reads.
bool ReadPlainDecimal(const wxString& text, double* number)
{
    const size_t length = text.length();
    if (length == 0 || length > SHORT_NUMBER)
        return false;
    std::array<char, SHORT_NUMBER> ascii{};
    size_t digits = 0;
    size_t points = 0;
    for (size_t i = 0; i < length; ++i)
    {
        const wxUniChar ch = text[i];
        const bool sign = i == 0 && (ch == '-' || ch == '+');
        if (ch >= '0' && ch <= '9')
            ++digits;
        else if (ch == '.')
            ++points;
        else if (!sign)
            return false;
        ascii[i] = static_cast<char>(ch.GetValue());
    }
    if (digits == 0 || points > 1)
        return false;
    const char* begin = ascii.data() + (ascii[0] == '+' ? 1 : 0); // from_chars takes no "+"
    const char* end = ascii.data() + length;
    const auto result = std::from_chars(begin, end, *number, std::chars_format::fixed);
    return result.ec == std::errc() && result.ptr == end;
}

// ASCII text as a wxString, made in one allocation (FromAscii makes more).
wxString AsciiText(const std::string& ascii)
{
    wxString text;
    text.reserve(ascii.size());
    for (const char ch : ascii)
        text += static_cast<wchar_t>(ch);
    return text;
}

} // namespace

#if !wxUSE_XLOCALE && defined(__WINDOWS__)
// wxMSW built with mingw-w64 has no wxXLocale (no locale_t): the C runtime's
// own C locale reads the number. Number syntax is ASCII; every other character
// ends it as it would in strtod.
static double StrtodC(const wxString& text, bool* took)
{
    static const _locale_t cLocale = _create_locale(LC_NUMERIC, "C");
    std::string ascii;
    for (const wxUniChar ch : text)
        ascii += ch.IsAscii() ? static_cast<char>(ch.GetValue()) : '\x7f';
    char* end = nullptr;
    errno = 0;
    const double read = _strtod_l(ascii.c_str(), &end, cLocale);
    *took = end != ascii.c_str();
    return read;
}
#else
// strtod in the C locale: the number read, and whether it took any character.
static double StrtodC(const wxString& text, bool* took)
{
    // Taken before errno is cleared: creating the C locale on first use may set it.
    const wxXLocale& cLocale = wxCLocale;
    const wxStringCharType* start = text.wx_str();
    wxStringCharType* end = nullptr;
    errno = 0;
    const double read = wxStrtod_l(start, &end, cLocale);
    *took = end != start;
    return read;
}
#endif

bool ReadFiniteNumber(const wxString& text, double* number)
{
    if (ReadPlainDecimal(text, number))
        return true;
    bool took = false;
    const double read = StrtodC(text, &took);
    // An overflow reads as infinity, so this also refuses numbers beyond a double.
    if (!took || !std::isfinite(read))
        return false;
    // A number too small for a double is 0, never «-0».
    *number = errno == ERANGE ? 0 : read;
    return true;
}

double ReadNumber(const wxString& text)
{
    double number = 0;
    return ReadFiniteNumber(text, &number) ? number : 0;
}

wxString FormatFixed(double value, const FixedFormat& format)
{
    const double finite = std::isfinite(value) ? value : 0;
    const int decimals = format.decimals < 0 ? 0 : format.decimals;
    // The largest finite double has 309 integer digits; add the sign, point and
    // decimals. A field's number fits on the stack; only a huge one is allocated.
    std::array<char, 64> small;
    std::string large;
    char* begin = small.data();
    char* end = begin + small.size();
    auto result = std::to_chars(begin, end, finite, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
    {
        large.resize(static_cast<size_t>(decimals) + 330);
        begin = large.data();
        end = begin + large.size();
        result = std::to_chars(begin, end, finite, std::chars_format::fixed, decimals);
        if (result.ec != std::errc())
            return wxString();
    }
    std::string buffer(begin, result.ptr);

    if (format.alwaysSign && buffer[0] != '-')
        buffer.insert(buffer.begin(), '+');
    if (format.alwaysPoint && decimals == 0)
        buffer += '.';
    if (format.width > 0 && buffer.size() < static_cast<size_t>(format.width))
        buffer.insert(0, format.width - buffer.size(), ' ');
    return AsciiText(buffer);
}

} // namespace maskctrl
