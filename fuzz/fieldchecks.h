// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef FUZZ_FIELDCHECKS_H
#define FUZZ_FIELDCHECKS_H

// What must hold for a masked field's text, whatever happened to it.

#include "maskctrl/charclass.h"
#include "maskctrl/maskformat.h"
#include "maskctrl/maskkind.h"
#include "core/masklayout.h"

#include <wx/debug.h>
#include <wx/log.h>
#include <wx/string.h>

#include <cstdio>
#include <cstdlib>

using namespace maskctrl;

// An error or warning from the toolkit (which a program would show the user in
// a message box) fails the run like a broken invariant.
class FailOnToolkitMessage : public wxLog
{
protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        if (level > wxLOG_Warning)
            return;
        std::fprintf(stderr, "the toolkit reported: %s\n", static_cast<const char*>(message.utf8_str()));
        std::abort();
    }
};

// A failed toolkit assertion is a fault of the logic that called it: the
// fuzzer stops and keeps the input, instead of the toolkit logging and going on.
inline void AbortOnAssert(const wxString& file, int line, const wxString& func,
                          const wxString& cond, const wxString& msg)
{
    std::fprintf(stderr, "%s:%d: %s: assertion %s failed: %s\n",
                 static_cast<const char*>(file.utf8_str()), line,
                 static_cast<const char*>(func.utf8_str()),
                 static_cast<const char*>(cond.utf8_str()),
                 static_cast<const char*>(msg.utf8_str()));
    std::abort();
}

// Each fuzzer includes this once: libFuzzer calls it before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    wxSetAssertHandler(AbortOnAssert);
    wxLog::SetActiveTarget(new FailOnToolkitMessage);
    return 0;
}

// Only what a native field can hold: a field never shows a character it could
// not take (a NUL from a read past a string's end, a lone surrogate).
inline bool Storable(const wxString& text)
{
    return StorableText(text) == text;
}

inline wxString ReRendered(int kind, const wxString& mask, const wxString& text)
{
    return RenderValue(kind, mask, ExtractRawValue(kind, mask, text)).display;
}

// What Return shows: the kinds lay their raw value in again, an input mask's
// field keeps its text (its raw value leaves out where the blanks stood).
inline wxString ReRendered(const MaskLayout& layout, const wxString& text)
{
    return layout.input ? TidyDisplay(layout, text) : RenderValue(layout, ExtractRawValue(layout, text)).display;
}

// An input mask's field never shows a character a slot does not take: each
// slot holds one it takes or the blank, each literal stands in its place.
inline bool HoldsOnlyWhatItTakes(const MaskLayout& layout, const wxString& text)
{
    if (!layout.input)
        return true;
    if (text.length() != layout.positions.size())
        return false;
    for (size_t i = 0; i < text.length(); ++i)
    {
        const MaskPosition& at = layout.positions[i];
        if (at.cls == SlotClass::LITERAL ? text[i] != at.ch : text[i] != layout.blank && !layout.Holds(i, text[i]))
            return false;
    }
    return true;
}

#endif
