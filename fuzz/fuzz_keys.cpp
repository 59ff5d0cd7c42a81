// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// The key map: any kind and mask or any mask in Qt's syntax, then a sequence
// of any keys, cuts and pastes from any caret and over any selection.
#include "fieldchecks.h"
#include "fuzzinput.h"

#include "core/keymap.h"

#include <wx/defs.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace maskctrl;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    FuzzInput::Mask given = input.AnyMask();
    given.mask = StorableText(given.mask); // as SetMask keeps it
    const MaskLayout layout = given.Layout();
    wxString text = RenderValue(layout, input.Text()).display;
    long caret = input.Bytes(2) % (text.length() + 1);
    const uint8_t flags = input.Byte();
    const bool processTab = flags & 1;
    const bool skipLiterals = flags & 2;  // the typing modes ride on the same byte
    const bool numberFromRight = flags & 4;
    const bool selecting = flags & 8;  // keys type over the selection [caret / 2, caret)

    for (int step = 0; step < 64 && !input.AtEnd(); ++step)
    {
        FieldState field{layout, caret, static_cast<long>(text.length()), processTab,
                         skipLiterals, numberFromRight};
        field.text = &text;
        if (selecting)
        {
            field.selectionFrom = caret / 2;
            field.selectionTo = caret;
        }
        KeyEdit edit;
        const uint8_t what = input.Byte();
        if (what >= 16 && what < 24) // a change the key map did not make, then its undoing
        {
            const size_t a = input.Bytes(2) % (text.length() + 1);
            const size_t b = input.Bytes(2) % (text.length() + 1);
            const wxString inserted = StorableText(input.Text()); // a native field holds no more
            wxString after = text;
            after.replace(std::min(a, b), std::max(a, b) - std::min(a, b), inserted);
            const long changedCaret = static_cast<long>(std::min(a, b) + inserted.length());
            const FieldState changed{layout, changedCaret, static_cast<long>(after.length()), processTab};
            const KeyEdit undo = EditForForeignChange(changed, text, after);
            text = after;
            caret = changedCaret;
            SimulateEdit(layout, undo, text, caret);
            FUZZ_CHECK(caret >= 0 && caret <= static_cast<long>(text.length()));
            FUZZ_CHECK(KeepsMaskShape(layout, text));
            FUZZ_CHECK(HoldsOnlyWhatItTakes(layout, text));
            FUZZ_CHECK(Storable(text));
            continue;
        }
        if (what < 16) // a paste or a cut over a selection
        {
            const long from = static_cast<long>(input.Bytes(2) % (text.length() + 1));
            const long to = static_cast<long>(input.Bytes(2) % (text.length() + 1));
            edit = what < 8 ? EditForPaste(field, text, from, to, input.Text())
                            : EditForCut(field, text, from, to);
        }
        else
        {
            // Key codes from -400 to 400: the toolkit's special keys and some that no key has.
            const int keyCode = static_cast<int16_t>(input.Bytes(2)) % 401;
            const wxUniChar unicode = input.Byte() & 1 ? input.Char() : wxUniChar(WXK_NONE);
            const int modifiers = input.Byte() & (wxMOD_ALT | wxMOD_CONTROL | wxMOD_SHIFT);
            edit = EditForChar(field, keyCode, unicode, modifiers);
        }
        if (!layout.Unmasked())
        {
            // Keys never delete characters of a masked text: they overwrite or re-render.
            FUZZ_CHECK(edit.op != EditOp::REMOVE && edit.op != EditOp::WRITE);
            if (edit.op == EditOp::REPLACE)
                FUZZ_CHECK(static_cast<long>(edit.text.length()) == edit.to - edit.from);
        }
        const wxString before = text;
        SimulateEdit(layout, edit, text, caret);
        if (edit.refusal != MaskRefusal::NONE)
        {
            FUZZ_CHECK(edit.refusedAt >= 0 && edit.refusedAt <= static_cast<long>(before.length()));
            // A refused key changes nothing; a paste may have taken other characters.
            if (what >= 24)
                FUZZ_CHECK(text == before);
        }

        FUZZ_CHECK(caret >= 0 && caret <= static_cast<long>(text.length()));
        FUZZ_CHECK(KeepsMaskShape(layout, text));
        FUZZ_CHECK(HoldsOnlyWhatItTakes(layout, text));
        FUZZ_CHECK(Storable(text));
    }

    const wxString once = ReRendered(layout, text);
    FUZZ_CHECK(ReRendered(layout, once) == once);
    return 0;
}
