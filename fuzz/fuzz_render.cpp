// Rendering, extraction and number formatting with any kind, mask and value.
#include "fieldchecks.h"
#include "fuzzinput.h"

#include "maskctrl/maskformat.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const int kind = input.Kind();
    const wxString mask = input.Text();
    const wxString value = input.Text();
    const wxString shown = input.Text(); // a display left by anything at all

    const Rendering rendering = RenderValue(kind, mask, value);
    FUZZ_CHECK(KeepsMaskShape(kind, mask, rendering.display));
    if (IsDecimalKind(kind))
        FUZZ_CHECK(!rendering.value.empty());
    else
        FUZZ_CHECK(rendering.value == value);

    // Return once tidies the field; Return again changes nothing more.
    for (const wxString& display : {rendering.display, shown})
    {
        const wxString once = ReRendered(kind, mask, display);
        FUZZ_CHECK(ReRendered(kind, mask, once) == once);
        FUZZ_CHECK(KeepsMaskShape(kind, mask, once));
    }

    FUZZ_CHECK(BlankPlaceholders(shown).length() == shown.length());
    FUZZ_CHECK(FormatNumber(kind, mask, shown) == FormatNumber(kind, mask, FormatNumber(kind, mask, shown)));
    return 0;
}
