// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Number reading and writing, and the selection rules: cut and paste over any
// selection, SetValue's paste over the whole mask, and the undoing of a change
// the key map did not make, each held to what its contract says of the text.
#include "fieldchecks.h"
#include "fuzzinput.h"

#include "maskctrl/charclass.h"
#include "core/keymap.h"
#include "maskctrl/numberformat.h"

#include <algorithm>
#include <cmath>

using namespace maskctrl;

namespace
{

wxString WithoutControlChars(const wxString& text)
{
    wxString kept;
    for (const wxUniChar ch : text)
        if (ch >= 32 && ch != 127)
            kept += ch;
    return kept;
}

// FormatFixed gives the fixed notation of a finite number, and reading it back
// and writing it again gives the same text.
void CheckNumber(FuzzInput& input)
{
    const wxString text = input.Text();
    double number = -1;
    const bool finite = ReadFiniteNumber(text, &number);
    FUZZ_CHECK(!finite || std::isfinite(number));
    FUZZ_CHECK(ReadNumber(text) == (finite ? number : 0));

    const uint8_t flags = input.Byte();
    FixedFormat format;
    format.decimals = static_cast<int>(input.Byte() % 24) - 2; // below 0 counts as 0
    format.alwaysSign = flags & 1;
    format.alwaysPoint = flags & 2;
    format.width = input.Byte() % 48;
    const double value = flags & 4 ? ReadNumber(text) : number * (flags & 8 ? 1e300 : 1);
    const wxString written = FormatFixed(value, format);
    FUZZ_CHECK(!written.empty());
    FUZZ_CHECK(written.length() >= static_cast<size_t>(format.width));
    const int decimals = std::max(format.decimals, 0);
    const size_t point = written.find('.');
    FUZZ_CHECK(decimals == 0 ? (point == wxString::npos) != format.alwaysPoint
                             : written.length() - point - 1 == static_cast<size_t>(decimals));
    FUZZ_CHECK(FormatFixed(ReadNumber(written), format) == written);
}

// Cut empties exactly the selection's slots; paste changes slots only (and a
// sign at position 0), with characters of the kind's class.
void CheckCutAndPaste(FuzzInput& input, const MaskLayout& layout, const wxString& text)
{
    const long last = static_cast<long>(text.length());
    const long from = static_cast<long>(input.Bytes(2) % (text.length() + 1));
    const long to = static_cast<long>(input.Bytes(2) % (text.length() + 1));
    const FieldState field{layout, from, last, false};
    const long low = std::min(from, to);
    const long high = std::max(from, to);

    wxString cut = text;
    long caret = from;
    SimulateEdit(layout, EditForCut(field, text, from, to), cut, caret);
    FUZZ_CHECK(caret == (low == high ? from : low));
    if (layout.Unmasked())
        FUZZ_CHECK(cut == text.Mid(0, low) + text.Mid(high));
    else
        for (long i = 0; i < last; ++i)
        {
            const bool emptied = i >= low && i < high && layout.IsSlot(i);
            FUZZ_CHECK(cut[i] == (emptied ? layout.blank : text[i]));
        }

    const wxString pasted = input.Text();
    wxString after = text;
    caret = from;
    SimulateEdit(layout, EditForPaste(field, text, from, to, pasted), after, caret);
    FUZZ_CHECK(caret >= 0 && caret <= static_cast<long>(after.length()));
    FUZZ_CHECK(KeepsMaskShape(layout, after));
    FUZZ_CHECK(HoldsOnlyWhatItTakes(layout, after));
    FUZZ_CHECK(Storable(after) || !Storable(text));
    if (layout.Unmasked())
        return;
    FUZZ_CHECK(after.length() == text.length());
    const wxString& mask = layout.shape;
    for (long i = 0; i < last; ++i)
    {
        if (after[i] == cut[i] || after[i] == layout.blank)
            continue;
        // Position 0 of a signed kind may give its sign back to the mask's
        // literal there (a whole number pasted as zero), or take a sign.
        if (i == 0 && layout.signedKind && (cut[i] == '-' || cut[i] == '+') && after[i] == mask[0])
            continue;
        const bool sign = i == 0 && layout.signedKind && (after[i] == '-' || after[i] == '+');
        FUZZ_CHECK(sign || layout.IsSlot(i));
        const bool taken = layout.input ? layout.Holds(static_cast<size_t>(i), after[i]) : layout.kindChars(after[i]);
        FUZZ_CHECK(taken && IsStorableChar(after[i]));
    }
}

// A change made past the key map, its range and text both arbitrary, comes back
// in the mask's shape; where the texts say plainly what changed it is a paste.
void CheckForeignChange(FuzzInput& input, const MaskLayout& layout, const wxString& before)
{
    const size_t a = input.Bytes(2) % (before.length() + 1);
    const size_t b = input.Bytes(2) % (before.length() + 1);
    const size_t low = std::min(a, b);
    const size_t high = std::max(a, b);
    const wxString inserted = input.Text();
    wxString after = before;
    after.replace(low, high - low, inserted);
    const long caret = static_cast<long>(low + inserted.length());
    const FieldState changed{layout, caret, static_cast<long>(after.length()), false};

    wxString fixed = after;
    long fixedCaret = caret;
    SimulateEdit(layout, EditForForeignChange(changed, before, after), fixed, fixedCaret);
    FUZZ_CHECK(fixedCaret >= 0 && fixedCaret <= static_cast<long>(fixed.length()));
    if (layout.Unmasked())
    {
        // The change stays, less the control characters it brought in.
        FUZZ_CHECK(WithoutControlChars(fixed) == WithoutControlChars(after));
        FUZZ_CHECK(fixed == after || WithoutControlChars(inserted) != inserted);
        return;
    }
    FUZZ_CHECK(KeepsMaskShape(layout, fixed));
    FUZZ_CHECK(HoldsOnlyWhatItTakes(layout, fixed));
    FUZZ_CHECK(Storable(fixed)); // what was inserted went through the paste's filter

    size_t head = 0;
    const size_t shorter = std::min(before.length(), after.length());
    while (head < shorter && before[head] == after[head])
        ++head;
    size_t tail = 0;
    while (tail < shorter - head &&
           before[before.length() - 1 - tail] == after[after.length() - 1 - tail])
        ++tail;
    if (head != low || tail != before.length() - high)
        return;
    // A paste at the caret of an empty decimal field is read whole; a change
    // from outside is typed there, and joins what the field shows.
    if (layout.decimal && low == high)
        return;
    const FieldState was{layout, static_cast<long>(low), static_cast<long>(before.length()), false};
    wxString expected = before;
    long expectedCaret = static_cast<long>(low);
    SimulateEdit(layout,
                 EditForPaste(was, before, static_cast<long>(low), static_cast<long>(high), inserted),
                 expected, expectedCaret);
    FUZZ_CHECK(fixed == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    CheckNumber(input);

    FuzzInput::Mask given = input.AnyMask();
    given.mask = StorableText(given.mask); // as SetMask keeps it
    const MaskLayout layout = given.Layout();
    // SetValue lays a text in as a paste over the bare mask; its own text again
    // changes nothing (in the kinds: Qt's setText may move a blank of a required
    // slot on to an optional one).
    const wxString value = input.Text();
    const wxString laid = layout.Unmasked() ? value : PasteIntoMask(layout, value);
    FUZZ_CHECK(KeepsMaskShape(layout, laid));
    FUZZ_CHECK(HoldsOnlyWhatItTakes(layout, laid));
    FUZZ_CHECK(layout.Unmasked() || Storable(laid));
    if (!layout.Unmasked() && !layout.input)
    {
        FUZZ_CHECK(PasteIntoMask(layout, laid) == laid);
        // So under a locale whose point is "," and whose grouping is ".".
        const NumberChars german{',', '.'};
        FUZZ_CHECK(PasteIntoMask(layout, laid, nullptr, german) == laid);
        const wxString laidAsGerman = PasteIntoMask(layout, value, nullptr, german);
        FUZZ_CHECK(KeepsMaskShape(layout, laidAsGerman) && Storable(laidAsGerman));
        FUZZ_CHECK(PasteIntoMask(layout, laidAsGerman, nullptr, german) == laidAsGerman);
    }

    CheckCutAndPaste(input, layout, laid);
    CheckForeignChange(input, layout, laid);
    return 0;
}
