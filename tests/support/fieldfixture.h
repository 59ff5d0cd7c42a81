// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef TESTS_SUPPORT_FIELDFIXTURE_H
#define TESTS_SUPPORT_FIELDFIXTURE_H

// A masked field without a window: its layout, text, caret and selection,
// edited through the key map's rules and applied as the toolkit's text
// operations apply them (SimulateEdit), as the control does.

#include "core/keymap.h"
#include "core/masklayout.h"
#include "core/numberchars.h"

#include <wx/defs.h>
#include <wx/string.h>

#include <gtest/gtest.h>

class FieldFixture
{
public:
    FieldFixture(int kind, const wxString& mask, const wxString& text, long caret = 0);
    FieldFixture(const maskctrl::MaskLayout& layout, const wxString& text, long caret = 0);

    // The field's styles and the locale it reads numbers in.
    FieldFixture& ProcessTab(bool on = true);
    FieldFixture& SkipLiterals(bool on = true);
    FieldFixture& NumberFromRight(bool on = true);
    FieldFixture& Numbers(const maskctrl::NumberChars& numbers);

    // The selection [from, to), as given (backwards too); the caret stays where it is.
    void Select(long from, long to);

    // A char event's key: the edit the key map makes of it, applied.
    maskctrl::KeyEdit Key(int keyCode, wxUniChar unicode = WXK_NONE, int modifiers = 0);
    // A character as GTK sends it: its code as key code (none above 255) and as Unicode key.
    maskctrl::KeyEdit Type(wxUniChar ch);
    // Each character typed in turn; the last one's edit.
    maskctrl::KeyEdit Type(const wxString& typed);
    // Pasted over the selection, or at the caret without one.
    maskctrl::KeyEdit Paste(const wxString& pasted);
    // The selection cut.
    maskctrl::KeyEdit Cut();
    // A change the key map did not make (the text becomes after, the caret
    // caret), then the edit that puts it back into the mask's shape, applied.
    maskctrl::KeyEdit ChangeTo(const wxString& after, long caret);
    // An edit made elsewhere, applied to the text and caret.
    void Apply(const maskctrl::KeyEdit& edit);

    const wxString& Text() const { return m_text; }
    long Caret() const { return m_caret; }
    wxString RawValue() const;
    // Whether the field shows text with the caret at caret; for EXPECT_TRUE,
    // which prints both when it does not.
    ::testing::AssertionResult Shows(const wxString& text, long caret) const;
    // The field as the next key finds it; it reads this fixture's text.
    maskctrl::FieldState State() const;

private:
    maskctrl::MaskLayout m_layout;
    wxString m_text;
    long m_caret;
    long m_selectionFrom = 0;
    long m_selectionTo = 0;
    bool m_processTab = false;
    bool m_skipLiterals = false;
    bool m_numberFromRight = false;
    maskctrl::NumberChars m_numbers{};
};

#endif
