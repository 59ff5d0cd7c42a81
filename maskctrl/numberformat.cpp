#include "maskctrl/numberformat.h"

#include <charconv>
#include <cmath>
#include <string>

double ReadNumber(const wxString& text)
{
    double number = 0;
    // The flag is false for «12abc» although 12 was stored; only the value matters.
    text.ToCDouble(&number);
    return number;
}

wxString FormatFixed(double value, const FixedFormat& format)
{
    const int decimals = format.decimals < 0 ? 0 : format.decimals;
    // The largest finite double has 309 integer digits; add the sign, point and decimals.
    std::string buffer(static_cast<size_t>(decimals) + 330, '\0');
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return wxString();
    buffer.resize(result.ptr - buffer.data());

    if (format.alwaysSign && buffer[0] != '-')
        buffer.insert(buffer.begin(), '+');
    if (format.alwaysPoint && decimals == 0 && std::isfinite(value))
        buffer += '.';
    if (format.width > 0 && buffer.size() < static_cast<size_t>(format.width))
        buffer.insert(0, format.width - buffer.size(), ' ');
    return wxString::FromAscii(buffer.c_str());
}
