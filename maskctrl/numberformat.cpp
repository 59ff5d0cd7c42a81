#include "maskctrl/numberformat.h"

#include <wx/xlocale.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <string>

bool ReadFiniteNumber(const wxString& text, double* number)
{
    // Taken before errno is cleared: creating the C locale on first use may set it.
    const wxXLocale& cLocale = wxCLocale;
    const wxStringCharType* start = text.wx_str();
    wxStringCharType* end = nullptr;
    errno = 0;
    const double read = wxStrtod_l(start, &end, cLocale);
    // An overflow reads as infinity, so this also refuses numbers beyond a double.
    if (end == start || !std::isfinite(read))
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
    // The largest finite double has 309 integer digits; add the sign, point and decimals.
    std::string buffer(static_cast<size_t>(decimals) + 330, '\0');
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      finite, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return wxString();
    buffer.resize(result.ptr - buffer.data());

    if (format.alwaysSign && buffer[0] != '-')
        buffer.insert(buffer.begin(), '+');
    if (format.alwaysPoint && decimals == 0)
        buffer += '.';
    if (format.width > 0 && buffer.size() < static_cast<size_t>(format.width))
        buffer.insert(0, format.width - buffer.size(), ' ');
    return wxString::FromAscii(buffer.c_str());
}
