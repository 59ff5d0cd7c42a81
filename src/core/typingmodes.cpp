// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "core/typingmodes.h"

#include "maskctrl/maskformat.h"
#include "maskctrl/maskkind.h"
#include "core/masklayout.h"

namespace maskctrl
{

// Right-aligned entry rests on this one boundary: TakesDigitFromRight compares the caret with it,
// and ShiftDigitIn leaves the caret there, so the next digit shifts in too.
long WholePartEnd(const MaskLayout& layout)
{
    if (layout.fill != MaskFill::RIGHT)
        return -1;
    if (layout.decimal && layout.lastPoint != wxString::npos)
        return static_cast<long>(layout.lastPoint);
    // Literals after the last slot stay outside the whole part; a decimal layout with no point
    // also ends here.
    const size_t slot = layout.shape.rfind(MASK_SLOT);
    return slot == wxString::npos ? -1 : static_cast<long>(slot + 1);
}

bool TakesDigitFromRight(const MaskLayout& layout, long caret)
{
    const long end = WholePartEnd(layout);
    return end >= 0 && caret >= 0 && caret <= end;
}

bool ShiftDigitIn(const MaskLayout& layout, const wxString& text, wxUniChar digit,
                  wxString& display, long& caret)
{
    const wxString raw = ExtractRawValue(layout, text);
    size_t wholeStart = 0;
    // Signs are set aside so that the zero count below starts at the first digit.
    while (wholeStart < raw.length() && (raw[wholeStart] == '-' || raw[wholeStart] == '+'))
        ++wholeStart;
    const size_t point = raw.find(MASK_POINT, wholeStart);
    const size_t wholeEnd = point == wxString::npos ? raw.length() : point;
    wxString whole = raw.Mid(wholeStart, wholeEnd - wholeStart) + digit;
    // Leading zeros give way to the digits shifted in, down to a last "0".
    size_t zeros = 0;
    while (zeros + 1 < whole.length() && whole[zeros] == '0')
        ++zeros;
    // With raw "-0.50" and digit 7, whole is "07", one zero drops, and "-7.50" is rendered;
    // without a point the last piece is empty.
    const wxString shifted = raw.Left(wholeStart) + whole.Mid(zeros) + raw.Mid(wholeEnd);
    const Rendering rendering = RenderValue(layout, shifted);
    // A number too long for its slots would lose its first digits.
    if (ExtractRawValue(layout, rendering.display) != rendering.value)
        return false;
    display = rendering.display;
    caret = WholePartEnd(layout);
    return true;
}

} // namespace maskctrl
