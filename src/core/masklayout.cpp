// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "core/masklayout.h"
#include "port/unicode.h"

#include <algorithm>
#include <climits>

namespace maskctrl
{

namespace
{

bool TakesEveryDigit(CharTest chars)
{
    for (char digit = '0'; digit <= '9'; ++digit)
        if (!chars(digit))
            return false;
    return true;
}

bool IsAsciiLetter(wxUniChar ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

bool IsAsciiDigit(wxUniChar ch)
{
    return ch >= '0' && ch <= '9';
}

} // namespace

// Letters and digits are ASCII, as Qt documents them and as the kinds' classes
// are (Qt 5 itself takes every Unicode letter and number: «é», «٣»).
bool InSlotClass(SlotClass cls, wxUniChar ch)
{
    switch (cls)
    {
        case SlotClass::LITERAL:
        case SlotClass::KIND:
            return false;
        case SlotClass::LETTER:
            return IsAsciiLetter(ch);
        case SlotClass::LETTER_OR_DIGIT:
            return IsAsciiLetter(ch) || IsAsciiDigit(ch);
        case SlotClass::PRINTABLE:
            // Qt's isPrint, from Unicode's categories; nothing a field cannot hold.
            return IsStorableChar(ch) && IsPrintableUnicode(ch);
        case SlotClass::DIGIT:
            return IsAsciiDigit(ch);
        case SlotClass::NONZERO_DIGIT:
            return ch >= '1' && ch <= '9';
        case SlotClass::DIGIT_OR_SIGN:
            return IsAsciiDigit(ch) || ch == '+' || ch == '-';
        case SlotClass::HEX:
            return IsAsciiDigit(ch) || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
        case SlotClass::BINARY:
            return ch == '0' || ch == '1';
    }
    return false;
}

bool MaskLayout::Holds(size_t pos, wxUniChar ch) const
{
    const MaskPosition& at = positions[pos];
    if (at.cls == SlotClass::KIND)
        return kindChars(ch);
    if (!at.required && ch == blank)
        return true;
    // Qt's X alone turns the blank away by name; the other classes by what they are.
    return InSlotClass(at.cls, ch) && !(at.cls == SlotClass::PRINTABLE && ch == blank);
}

wxUniChar MaskLayout::Converted(size_t pos, wxUniChar ch) const
{
    // The blank stays the blank, an empty slot (Qt converts it too: a letter
    // blank under "<" would then stand in the slot as a character it refuses).
    if (ch == blank)
        return ch;
    // X and x take letters of every script: their case is Unicode's.
    switch (positions[pos].caseMode)
    {
        case SlotCase::UPPER:
            return UpperUnicode(ch);
        case SlotCase::LOWER:
            return LowerUnicode(ch);
        case SlotCase::NONE:
            break;
    }
    return ch;
}

MaskLayout CompileMask(int kind, const wxString& mask)
{
    MaskLayout layout;
    layout.kind = kind;
    layout.source = mask;
    layout.freeText = mask.empty();
    layout.shape = mask;
    layout.fill = FillOf(kind);
    layout.decimal = IsDecimalKind(kind);
    layout.signedKind = IsSignedKind(kind);
    layout.kindChars = AcceptedChars(kind);
    layout.kindDigits = TakesEveryDigit(layout.kindChars);
    layout.lastPoint = mask.rfind(MASK_POINT);
    layout.decimals = CountDecimals(mask);
    layout.bare = RenderMask(mask);
    layout.positions.reserve(mask.length());
    for (const wxUniChar ch : mask)
    {
        MaskPosition at;
        at.ch = ch;
        if (ch == MASK_SLOT)
            at.cls = SlotClass::KIND;
        layout.positions.push_back(at);
    }
    return layout;
}

namespace
{

// A Qt mask character's class and whether it must be filled; LITERAL for any other.
SlotClass ClassOfMaskChar(wxUniChar ch, bool& required)
{
    required = ch >= 'A' && ch <= 'Z';
    switch (ch.GetValue())
    {
        case 'A': case 'a': return SlotClass::LETTER;
        case 'N': case 'n': return SlotClass::LETTER_OR_DIGIT;
        case 'X': case 'x': return SlotClass::PRINTABLE;
        case 'D': case 'd': return SlotClass::NONZERO_DIGIT;
        case 'H': case 'h': return SlotClass::HEX;
        case 'B': case 'b': return SlotClass::BINARY;
        case '9': required = true; return SlotClass::DIGIT;
        case '0': required = false; return SlotClass::DIGIT;
        case '#': required = false; return SlotClass::DIGIT_OR_SIGN;
        default: return SlotClass::LITERAL;
    }
}

} // namespace

MaskLayout CompileInputMask(const wxString& inputMask)
{
    // As Qt's parseInputMask: the first ";" ends the mask and the character
    // after it is the blank; a mask that is empty or begins with ";" is none.
    const size_t delimiter = inputMask.find(';');
    if (inputMask.empty() || delimiter == 0)
        return CompileMask(MASK_NONE, wxString());
    MaskLayout layout;
    layout.input = true;
    layout.caretSkipsLiterals = true;
    layout.deleteEmptiesSlot = true;
    layout.laying.seeksSlot = true;
    layout.laying.caretToNextSlot = true;
    layout.laying.convertsCase = true;
    layout.laying.pasteShapesText = true;
    layout.laying.pasteDropsUnstorable = true;
    layout.laying.pasteRefusesAtStart = true;
    layout.valueLaidAsTyped = true;
    layout.tidyKeepsHeldText = true;
    layout.missingUnlessHeld = true;
    layout.describedBySlotClass = true;
    layout.showsOwnBlank = true;
    layout.source = inputMask;
    layout.fill = MaskFill::LEFT;
    layout.kindChars = AcceptedChars(MASK_NONE);
    layout.kindDigits = TakesEveryDigit(layout.kindChars);
    layout.blank = ' ';
    // A blank no field can show (NUL, a lone surrogate) stays the space.
    if (delimiter != wxString::npos && delimiter + 1 < inputMask.length() && IsStorableChar(inputMask[delimiter + 1]))
        layout.blank = inputMask[delimiter + 1];
    const wxString mask = inputMask.substr(0, delimiter);
    SlotCase caseMode = SlotCase::NONE;
    bool escape = false;
    for (const wxUniChar ch : mask)
    {
        MaskPosition at;
        at.ch = ch;
        at.caseMode = caseMode;
        if (escape)
            escape = false;
        else if (ch == '\\')
        {
            escape = true; // a lone "\" at the end adds nothing, as in Qt
            continue;
        }
        else if (ch == '<' || ch == '>' || ch == '!')
        {
            caseMode = ch == '<' ? SlotCase::LOWER : ch == '>' ? SlotCase::UPPER : SlotCase::NONE;
            continue;
        }
        else if (ch == '{' || ch == '}' || ch == '[' || ch == ']')
            continue; // reserved by Qt, which drops them
        else
            at.cls = ClassOfMaskChar(ch, at.required);
        // A character no field can hold cannot stand in the mask either.
        if (at.cls == SlotClass::LITERAL && !IsStorableChar(ch))
            continue;
        layout.positions.push_back(at);
        layout.shape += at.cls == SlotClass::LITERAL ? ch : wxUniChar(MASK_SLOT);
        layout.bare += at.cls == SlotClass::LITERAL ? ch : layout.blank;
    }
    return layout;
}

wxString LayInputText(const MaskLayout& layout, long pos, const wxString& text, const wxString& fill,
                      size_t* firstRefused, bool* refusedAtEnd)
{
    const long length = layout.Length();
    size_t refused = wxString::npos;
    bool atEnd = false;
    const auto filled = [&](long i) {
        return static_cast<size_t>(i) < fill.length() ? fill[static_cast<size_t>(i)]
                                                       : layout.bare[static_cast<size_t>(i)];
    };
    wxString laid;
    long i = std::max(pos, 0L);
    const bool single = text.length() == 1;
    for (size_t index = 0; index < text.length(); ++index)
    {
        const CharPlace place = PlaceChar(layout, i, text[index], length, length, true, true, single);
        for (; i < place.passed; ++i)
            laid += layout.positions[static_cast<size_t>(i)].ch;
        for (; i < place.next; ++i)
            laid += i == place.slot ? layout.Put(static_cast<size_t>(i), text[index]) : filled(i);
        if (place.outcome == CharPlace::Outcome::AT_END || place.outcome == CharPlace::Outcome::REFUSED)
        {
            if (refused == wxString::npos)
            {
                refused = index;
                atEnd = place.outcome == CharPlace::Outcome::AT_END;
            }
            if (place.outcome == CharPlace::Outcome::AT_END)
                break;
        }
    }
    if (firstRefused != nullptr)
        *firstRefused = refused;
    if (refusedAtEnd != nullptr)
        *refusedAtEnd = atEnd;
    return laid;
}

} // namespace maskctrl
