// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "fieldfixture.h"

using namespace maskctrl;

// Plays edits of a masked field on a plain string and a caret, with no window. Each editing method
// passes State() to one of the EditFor functions, puts the result through Apply and returns it, so
// that a caller can look at the edit as well as at the text it left. Text, caret and selection
// carry over from one call to the next.
FieldFixture::FieldFixture(int kind, const wxString& mask, const wxString& text, long caret)
    : FieldFixture(CompileMask(kind, mask), text, caret)
{
}

FieldFixture::FieldFixture(const MaskLayout& layout, const wxString& text, long caret)
    : m_layout(layout), m_text(text), m_caret(caret)
{
}

FieldFixture& FieldFixture::ProcessTab(bool on)
{
    m_processTab = on;
    return *this;
}

FieldFixture& FieldFixture::SkipLiterals(bool on)
{
    m_skipLiterals = on;
    return *this;
}

FieldFixture& FieldFixture::NumberFromRight(bool on)
{
    m_numberFromRight = on;
    return *this;
}

FieldFixture& FieldFixture::Numbers(const NumberChars& numbers)
{
    m_numbers = numbers;
    return *this;
}

// Equal ends mean no selection. The caret stays where it was.
void FieldFixture::Select(long from, long to)
{
    m_selectionFrom = from;
    m_selectionTo = to;
}

FieldState FieldFixture::State() const
{
    FieldState state{m_layout, m_caret, static_cast<long>(m_text.length()), m_processTab,
                     m_skipLiterals, m_numberFromRight};
    // Points at the fixture's own text, not a copy: the state must not outlive the fixture, and
    // sees later changes of the text.
    state.text = &m_text;
    state.selectionFrom = m_selectionFrom;
    state.selectionTo = m_selectionTo;
    state.numbers = m_numbers;
    return state;
}

KeyEdit FieldFixture::Key(int keyCode, wxUniChar unicode, int modifiers)
{
    KeyEdit edit = EditForChar(State(), keyCode, unicode, modifiers);
    Apply(edit);
    return edit;
}

KeyEdit FieldFixture::Type(wxUniChar ch)
{
    // «é» (U+00E9) goes in as key code 233, «€» (U+20AC) as WXK_NONE with only the Unicode
    // character to tell it.
    const int code = ch.GetValue() < 256 ? static_cast<int>(ch.GetValue()) : WXK_NONE;
    return Key(code, ch);
}

KeyEdit FieldFixture::Type(const wxString& typed)
{
    // Only the last character's edit is returned; an empty string leaves it default-made.
    KeyEdit last;
    for (const wxUniChar ch : typed)
        last = Type(ch);
    return last;
}

KeyEdit FieldFixture::Paste(const wxString& pasted)
{
    // Without a selection the range is empty at the caret: caret 3 gives from 3, to 3.
    const bool selected = m_selectionFrom != m_selectionTo;
    const long from = selected ? m_selectionFrom : m_caret;
    const long to = selected ? m_selectionTo : m_caret;
    KeyEdit edit = EditForPaste(State(), m_text, from, to, pasted);
    Apply(edit);
    return edit;
}

KeyEdit FieldFixture::Cut()
{
    KeyEdit edit = EditForCut(State(), m_text, m_selectionFrom, m_selectionTo);
    Apply(edit);
    return edit;
}

KeyEdit FieldFixture::ChangeTo(const wxString& after, long caret)
{
    // The foreign change is already in place when State() is taken, so the old text has to be kept
    // here.
    const wxString before = m_text;
    m_text = after;
    m_caret = caret;
    KeyEdit edit = EditForForeignChange(State(), before, after);
    Apply(edit);
    return edit;
}

void FieldFixture::Apply(const KeyEdit& edit)
{
    // SimulateEdit works on the members themselves, so the old values are copied first to compare
    // with.
    const wxString before = m_text;
    const long caretBefore = m_caret;
    SimulateEdit(m_layout, edit, m_text, m_caret);
    // As in the entry, a change of the text or a move of the caret ends the selection.
    if (m_text != before || m_caret != caretBefore)
        m_selectionFrom = m_selectionTo = 0;
}

::testing::AssertionResult FieldFixture::Shows(const wxString& text, long caret) const
{
    if (m_text == text && m_caret == caret)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shows «" << m_text.utf8_string() << "» caret " << m_caret
                                         << ", not «" << text.utf8_string() << "» caret " << caret;
}

wxString FieldFixture::RawValue() const
{
    return ExtractRawValue(m_layout, m_text);
}
