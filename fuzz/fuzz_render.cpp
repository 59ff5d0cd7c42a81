// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Rendering, extraction and number formatting with any kind and mask, or any
// mask in Qt's syntax, and any value.
#include "fieldchecks.h"
#include "fuzzinput.h"

#include "maskctrl/charclass.h"
#include "maskctrl/maskformat.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace maskctrl;

static bool OnlyOf(const wxString& text, const char* allowed)
{
    const auto isAllowed = [allowed](wxUniChar ch)
    { return ch != 0 && ch.IsAscii() && std::strchr(allowed, static_cast<char>(ch.GetValue())) != nullptr; };
    return std::all_of(text.begin(), text.end(), isAllowed);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const FuzzInput::Mask given = input.AnyMask();
    const wxString& mask = given.mask;
    const MaskLayout layout = given.Layout();
    const wxString value = input.Text();
    const wxString shown = input.Text(); // a display left by anything at all

    const Rendering rendering = RenderValue(layout, value);
    // The public functions compile the same layout.
    FUZZ_CHECK(given.input || RenderValue(given.kind, mask, value).display == rendering.display);
    FUZZ_CHECK(KeepsMaskShape(layout, rendering.display));
    FUZZ_CHECK(HoldsOnlyWhatItTakes(layout, rendering.display));
    // A field's mask holds only what it can show (SetMask sees to that): so does its display.
    const bool storableMask = Storable(mask);
    FUZZ_CHECK(!storableMask || Storable(rendering.display));
    const wxString storable = StorableText(value);
    if (layout.input)
        FUZZ_CHECK(rendering.value == ExtractRawValue(layout, rendering.display));
    else if (layout.decimal)
    {
        FUZZ_CHECK(!rendering.value.empty());
        FUZZ_CHECK(OnlyOf(rendering.value, "0123456789.+-")); // never «nan» or «inf»
    }
    else if (layout.fill == MaskFill::RIGHT)
    {
        // Digits and signs stand as they are; anything else becomes a whole number or nothing.
        FUZZ_CHECK(OnlyOf(rendering.value, "0123456789+-"));
        if (OnlyOf(storable, "0123456789+-"))
            FUZZ_CHECK(rendering.value == storable);
        FUZZ_CHECK(ReRendered(layout, rendering.display) == rendering.display);
    }
    else
        FUZZ_CHECK(rendering.value == storable);

    // The raw value is read from the display's own characters (a NUL read past
    // either text's end would show here).
    FUZZ_CHECK(!storableMask || Storable(ExtractRawValue(layout, rendering.display)));
    FUZZ_CHECK(!Storable(shown) || Storable(ExtractRawValue(layout, shown)));

    // Return once tidies the field; Return again changes nothing more.
    for (const wxString& display : {rendering.display, shown})
    {
        const wxString once = ReRendered(layout, display);
        FUZZ_CHECK(ReRendered(layout, once) == once);
        FUZZ_CHECK(KeepsMaskShape(layout, once));
        FUZZ_CHECK(!storableMask || Storable(once));
    }

    FUZZ_CHECK(BlankPlaceholders(shown).length() == shown.length());
    FUZZ_CHECK(FormatNumber(layout, shown) == FormatNumber(layout, FormatNumber(layout, shown)));
    return 0;
}
