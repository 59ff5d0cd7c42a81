// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "core/keymap.h"

#include "maskctrl/charclass.h"
#include "maskctrl/maskformat.h"
#include "maskctrl/maskkind.h"
#include "core/typingmodes.h"

#include <wx/defs.h>

#include <algorithm>
#include <cstddef>

namespace maskctrl
{

namespace
{

KeyEdit MoveTo(long caret)
{
    KeyEdit edit;
    edit.caretMove = CaretMove::TO_POSITION;
    edit.caret = caret;
    return edit;
}

// The text is swapped in (see masklayout.h on copies).
KeyEdit Op(EditOp op, long from = 0, long to = 0, wxString text = wxString())
{
    KeyEdit edit;
    edit.op = op;
    edit.from = from;
    edit.to = to;
    edit.text.swap(text);
    return edit;
}

// What a key that changes nothing refuses, and why; made in place.
KeyEdit Refuse(MaskRefusal why, wxUniChar ch, long at)
{
    KeyEdit edit;
    edit.refusal = why;
    edit.refused = ch;
    edit.refusedAt = at;
    return edit;
}

// The refusal told with an edit that still moves the caret.
KeyEdit Refuse(MaskRefusal why, wxUniChar ch, long at, KeyEdit edit)
{
    edit.refusal = why;
    edit.refused = ch;
    edit.refusedAt = at;
    return edit;
}

// The refusal of one edit told by another, in place.
void CarryRefusal(KeyEdit& edit, const KeyEdit& refused)
{
    edit.refusal = refused.refusal;
    edit.refused = refused.refused;
    edit.refusedAt = refused.refusedAt;
}

KeyEdit OpThenMoveTo(EditOp op, long from, long to, wxString text, long caret)
{
    KeyEdit edit;
    edit.op = op;
    edit.from = from;
    edit.to = to;
    edit.text.swap(text);
    edit.caretMove = CaretMove::TO_POSITION;
    edit.caret = caret;
    return edit;
}

// A position holds an editable slot only inside the mask; the mask's end and
// anything past it count as literals.
bool IsSlot(const MaskLayout& layout, long pos)
{
    return layout.IsSlot(pos);
}

bool HasSelection(const FieldState& field);
KeyEdit CutSelection(const FieldState& field);

KeyEdit Backspace(const FieldState& field, long p)
{
    const MaskLayout& layout = field.layout;
    // A selection is emptied (its slots; without a mask its characters go), as
    // in Qt's and WinForms' masked fields; else an input mask's caret goes back
    // over the literals to the slot before them and empties it.
    if (HasSelection(field) && field.text != nullptr)
        return CutSelection(field);
    // At position 0 there is nothing before the caret: text and caret stay, as with Left.
    if (p == 0)
        return KeyEdit();
    if (layout.Unmasked())
        return OpThenMoveTo(EditOp::REMOVE, p - 1, p, wxString(), p - 1);
    const long back = layout.caretSkipsLiterals ? PrevSlotFrom(layout, p - 1) : p - 1;
    if (IsSlot(layout, back))
        return OpThenMoveTo(EditOp::REPLACE, back, back + 1, wxString(layout.blank), back);
    return MoveTo(back);
}

// Delete: a selection is emptied as Backspace empties it; with the caret alone
// the kinds empty the whole field and an input mask's field the slot at the
// caret, which stays (Qt's del).
KeyEdit Delete(const FieldState& field, long p)
{
    const MaskLayout& layout = field.layout;
    if (HasSelection(field) && field.text != nullptr)
        return CutSelection(field);
    if (!layout.deleteEmptiesSlot)
        return Op(EditOp::CLEAR);
    if (IsSlot(layout, p) && p < field.last)
        return OpThenMoveTo(EditOp::REPLACE, p, p + 1, wxString(layout.blank), p);
    return KeyEdit();
}

KeyEdit Tab(const FieldState& field, long p)
{
    if (!field.processTab)
        return Op(EditOp::PASS_ON);
    if (field.layout.Unmasked())
        return p < field.last ? OpThenMoveTo(EditOp::REMOVE, p, p + 1, wxString(), p) : KeyEdit();
    if (IsSlot(field.layout, p) && p < field.last)
        return Op(EditOp::REPLACE, p, p + 1, wxString(field.layout.blank));
    return MoveTo(std::min(p + 1, field.last));
}

KeyEdit End()
{
    KeyEdit edit = Op(EditOp::RERENDER);
    edit.caretMove = CaretMove::TO_END;
    return edit;
}

// The clipboard keys: Ctrl with A, C, X or V (GTK and MSW send the control codes 1,
// 3, 24 and 22; other ports the letters), Ctrl+Insert copies, Shift+Insert
// pastes, Shift+Delete cuts. Without these modifiers the codes keep their rule.
EditOp ClipboardOp(int keyCode, int modifiers)
{
    const int held = modifiers & (wxMOD_ALTGR | wxMOD_SHIFT);
    const bool insert = keyCode == WXK_INSERT || keyCode == WXK_NUMPAD_INSERT;
    const bool del = keyCode == WXK_DELETE || keyCode == WXK_NUMPAD_DELETE;
    if (held == wxMOD_SHIFT)
        return insert ? EditOp::PASTE : del ? EditOp::CUT : EditOp::NONE;
    if ((held & wxMOD_ALTGR) != wxMOD_CONTROL)
        return EditOp::NONE;
    if (insert && held == wxMOD_CONTROL)
        return EditOp::COPY;
    switch (keyCode)
    {
        case 1: case 'A': case 'a': return EditOp::SELECT_ALL;
        case 3: case 'C': case 'c': return EditOp::COPY;
        case 24: case 'X': case 'x': return EditOp::CUT;
        case 22: case 'V': case 'v': return EditOp::PASTE;
        case 26: case 'Z': case 'z': return (held & wxMOD_SHIFT) != 0 ? EditOp::REDO : EditOp::UNDO;
        case 25: case 'Y': case 'y': return EditOp::REDO;
        default: return EditOp::NONE;
    }
}

// Characters at the start (or, from the back, the end) that two texts share,
// up to limit, which neither's length may pass.
size_t CommonHead(const wxString& a, const wxString& b, size_t limit)
{
    const wxStringCharType* const x = a.wx_str();
    const wxStringCharType* const y = b.wx_str();
    size_t n = 0;
    while (n < limit && x[n] == y[n])
        ++n;
    return n;
}

size_t CommonTail(const wxString& a, const wxString& b, size_t limit)
{
    const wxStringCharType* const x = a.wx_str() + a.length();
    const wxStringCharType* const y = b.wx_str() + b.length();
    size_t n = 0;
    while (n < limit && x[-1 - static_cast<std::ptrdiff_t>(n)] == y[-1 - static_cast<std::ptrdiff_t>(n)])
        ++n;
    return n;
}

// The smallest Replace that turns one text into the other, then the caret,
// written into edit (its refusal kept). The new text is cut out of `after` in
// place, which it uses up.
void SetToDifference(KeyEdit& edit, const wxString& before, wxString& after, long caret)
{
    const size_t shorter = std::min(before.length(), after.length());
    const size_t head = CommonHead(before, after, shorter);
    const size_t tail = CommonTail(before, after, shorter - head);
    edit.caretMove = CaretMove::TO_POSITION;
    edit.caret = caret;
    if (head == before.length() && head == after.length())
    {
        edit.op = EditOp::NONE;
        edit.text.clear();
        return;
    }
    edit.op = EditOp::REPLACE;
    edit.from = static_cast<long>(head);
    edit.to = static_cast<long>(before.length() - tail);
    after.erase(after.length() - tail);
    after.erase(0, head);
    edit.text.swap(after);
}

KeyEdit ReplaceDifference(const wxString& before, wxString& after, long caret)
{
    KeyEdit edit;
    SetToDifference(edit, before, after, caret);
    return edit;
}

// The character a keypad key types, or WXK_NONE for the keypad's other keys.
wxUniChar KeypadChar(int keyCode)
{
    if (keyCode >= WXK_NUMPAD0 && keyCode <= WXK_NUMPAD9)
        return wxUniChar(static_cast<unsigned>('0' + keyCode - WXK_NUMPAD0));
    switch (keyCode)
    {
        case WXK_NUMPAD_SPACE: return ' ';
        case WXK_NUMPAD_EQUAL: return '=';
        case WXK_NUMPAD_MULTIPLY: return '*';
        case WXK_NUMPAD_ADD: return '+';
        case WXK_NUMPAD_SUBTRACT: return '-';
        case WXK_NUMPAD_DECIMAL: return '.';
        case WXK_NUMPAD_DIVIDE: return '/';
        default: return WXK_NONE;
    }
}

// The typed character: the Unicode key, or the key code where there is none
// (never the low eight bits of a wide character, which would turn "€" into "¬").
wxUniChar TypedChar(int keyCode, wxUniChar unicodeKey)
{
    if (unicodeKey != WXK_NONE)
        return unicodeKey;
    if (keyCode >= WXK_START)
        return KeypadChar(keyCode);
    return wxUniChar(static_cast<unsigned>(keyCode));
}

// Control characters never go into a field, whatever their class says.
bool IsControlChar(wxUniChar ch)
{
    return ch < 32 || ch == 127;
}

// The text without its control characters, which no paste, drop or commit puts into a field.
wxString WithoutControlChars(const wxString& text)
{
    wxString kept;
    kept.reserve(text.length());
    for (const wxUniChar ch : text)
        if (!IsControlChar(ch))
            kept += ch;
    return kept;
}

// Ctrl without Alt: with a character key it types nothing (Ctrl+Alt is AltGr, which types).
bool IsCtrlKey(int modifiers)
{
    return (modifiers & wxMOD_ALTGR) == wxMOD_CONTROL;
}

// Whether the mask has the literal ch at pos (a slot, or past the mask, has none).
bool IsLiteralAt(const MaskLayout& layout, long pos, wxUniChar ch)
{
    return pos >= 0 && pos < layout.Length() && !layout.IsSlot(pos) &&
           layout.positions[static_cast<size_t>(pos)].ch == ch;
}

// The first slot at or after pos before length (the text's), or -1 when none is left.
long NextSlot(const MaskLayout& layout, long pos, long length)
{
    const long slot = NextSlotFrom(layout, pos);
    return slot < std::min(length, layout.Length()) ? slot : -1;
}

} // namespace

namespace
{

// Till entry: the digit shifts into the whole-number part from the right.
KeyEdit ShiftIn(const FieldState& field, wxUniChar digit, long p)
{
    wxString display;
    long caret = 0;
    if (!ShiftDigitIn(field.layout, *field.text, digit, display, caret))
        return Refuse(MaskRefusal::PAST_END, digit, p);
    return ReplaceDifference(*field.text, display, caret);
}

// One character typed at p, laid as PlaceChar lays it: into the slot that
// takes it, the caret after it as the layout moves it; a literal that is the
// character passed. The kinds' slots all take what EditForChar let through;
// a character on a kind's literal is refused and passes it, or, with
// skipLiterals, goes on to the next slot.
KeyEdit TypeChar(const FieldState& field, wxUniChar ch, long p)
{
    const MaskLayout& layout = field.layout;
    const long end = std::min(layout.Length(), field.last);
    const CharPlace place = layout.laying.seeksSlot
                                ? PlaceChar(layout, p, ch, layout.Length(), end, true, field.skipLiterals, true)
                                : PlaceChar(layout, p, ch, layout.Length(), end, false, field.skipLiterals, true);
    const auto caretAt = [&layout](long pos) {
        return layout.laying.caretToNextSlot ? NextSlotFrom(layout, pos) : pos;
    };
    switch (place.outcome)
    {
        case CharPlace::Outcome::PUT:
        {
            KeyEdit edit = Op(EditOp::REPLACE, place.slot, place.slot + 1,
                              wxString(layout.Put(static_cast<size_t>(place.slot), ch)));
            if (layout.laying.caretToNextSlot)
            {
                edit.caretMove = CaretMove::TO_POSITION;
                edit.caret = NextSlotFrom(layout, place.slot + 1);
            }
            return edit;
        }
        case CharPlace::Outcome::PASSED:
            return MoveTo(caretAt(place.next));
        case CharPlace::Outcome::ON_LITERAL:
            // The character only moves the caret past the literal, and is told as
            // left out; at the end it stays.
            if (p >= field.last)
                return Refuse(MaskRefusal::PAST_END, ch, p, MoveTo(p));
            return Refuse(MaskRefusal::ON_LITERAL, ch, p, MoveTo(p + 1));
        case CharPlace::Outcome::REFUSED:
        case CharPlace::Outcome::AT_END:
            break;
    }
    // A refused character still passes the literals it met, as Qt's caret does.
    const KeyEdit passed = place.passed > p ? MoveTo(caretAt(place.passed)) : KeyEdit();
    return Refuse(place.outcome == CharPlace::Outcome::AT_END ? MaskRefusal::PAST_END : MaskRefusal::NOT_OF_KIND,
                  ch, p, passed);
}

} // namespace

KeyEdit EditForInsert(const FieldState& field, wxUniChar ch)
{
    const long p = std::clamp(field.caret, 0L, field.last);
    const MaskLayout& layout = field.layout;
    // A character the native entry cannot hold is dropped rather than corrupt the text.
    if (!IsStorableChar(ch))
        return Refuse(MaskRefusal::NOT_OF_KIND, ch, p);
    if (layout.Unmasked())
        return Op(EditOp::WRITE, 0, 0, wxString(ch));
    if (layout.signedKind && (ch == '-' || ch == '+'))
        return Op(EditOp::REPLACE, 0, 1, wxString(ch));
    if (field.numberFromRight && field.text != nullptr && ch >= '0' && ch <= '9' &&
        TakesDigitFromRight(layout, p))
        return ShiftIn(field, ch, p);
    return TypeChar(field, ch, p);
}

namespace
{

// The selection, put in order and inside the text.
void ClampSelection(const FieldState& field, long& from, long& to)
{
    from = std::clamp(from, 0L, field.last);
    to = std::clamp(to, 0L, field.last);
    if (from > to)
        std::swap(from, to);
}

// Every slot of the positions [from, to) emptied, every literal kept, in part,
// which holds the text from position `offset` on; positions outside the mask
// or the part are left alone.
void EmptySlots(const MaskLayout& layout, wxString& part, long from, long to, long offset = 0)
{
    const long end = std::min({to, layout.Length(), offset + static_cast<long>(part.length())});
    for (long i = std::max({from, offset, 0L}); i < end; ++i)
        if (IsSlot(layout, i))
            part[static_cast<size_t>(i - offset)] = layout.blank;
}

// A number as a person writes one: an optional sign, digits and at most one
// point, with at least one digit; the text comes with its blanks trimmed.
bool IsPlainNumber(const wxString& text)
{
    size_t i = 0;
    const size_t end = text.length();
    if (i < end && (text[i] == '-' || text[i] == '+'))
        ++i;
    bool digits = false;
    bool point = false;
    for (; i < end; ++i)
    {
        const wxUniChar ch = text[i];
        if (ch == MASK_POINT && !point)
            point = true;
        else if (ch >= '0' && ch <= '9')
            digits = true;
        else
            return false;
    }
    return digits;
}

} // namespace

KeyEdit EditForCut(const FieldState& field, const wxString& text, long from, long to)
{
    ClampSelection(field, from, to);
    if (from == to)
        return KeyEdit();
    if (field.layout.Unmasked())
        return OpThenMoveTo(EditOp::REMOVE, from, to, wxString(), from);
    wxString emptied = text.Mid(static_cast<size_t>(from), static_cast<size_t>(to - from));
    EmptySlots(field.layout, emptied, from, to, from);
    return OpThenMoveTo(EditOp::REPLACE, from, to, emptied, from);
}

namespace
{

// The text a decimal field shows: the mask's shape, with "." at the mask's point.
bool IsDecimalFieldsText(const FieldState& field, const wxString& text)
{
    if (!KeepsMaskShape(field.layout, text))
        return false;
    const size_t point = field.layout.lastPoint;
    // A signed kind's sign stands at position 0, over a point there too.
    const bool sign = point == 0 && field.layout.signedKind && (text[0] == '-' || text[0] == '+');
    return point == wxString::npos || text[point] == MASK_POINT || sign;
}

// A decimal field reads a pasted number as the locale writes it («1.234,56»
// under German as 1234.56). A text the field itself shows is its own
// (SetValue(GetValue()) changes nothing), whatever it would read as.
const wxString& LocaleNumberAsPlain(const FieldState& field, const wxString& pasted, wxString& plain)
{
    if (!field.layout.decimal || (field.numbers.point == MASK_POINT && field.numbers.grouping == 0) ||
        IsDecimalFieldsText(field, pasted) || !ReadLocaleNumber(pasted, field.numbers, plain))
        return pasted;
    return plain;
}

// A text pasted in: the field's text after it, the caret, the first refusal.
struct PastedText
{
    wxString text;
    long caret = 0;
    KeyEdit refusal;
};

// The paste that EditForPaste describes, laid character by character by
// PlaceChar under the rules given (the layout's, or the kinds' slot by slot),
// into `laid`, made in place.
void LayPastedText(const FieldState& field, const wxString& text, long from, long to, const wxString& pastedText,
                   const LayingRules& rules, PastedText& laid)
{
    const MaskLayout& layout = field.layout;
    wxString& after = laid.text;
    if (rules.pasteShapesText)
    {
        after = text.Left(static_cast<size_t>(layout.Length()));
        after += layout.bare.substr(after.length());
        from = std::min(from, layout.Length());
    }
    else
        after = text;
    // The selection's slots emptied in place: EditForCut's rule.
    EmptySlots(layout, after, from, to);
    wxString typable;
    if (rules.pasteDropsUnstorable)
        typable = WithoutControlChars(StorableText(pastedText));
    const wxString& pasted = rules.pasteDropsUnstorable ? typable : pastedText;
    long& caret = laid.caret;
    caret = from;
    const long length = static_cast<long>(after.length());
    KeyEdit& refusal = laid.refusal;
    const auto refuse = [&](MaskRefusal why, wxUniChar ch, long at) {
        if (refusal.refusal == MaskRefusal::NONE)
            refusal = Refuse(why, ch, rules.pasteRefusesAtStart ? from : at);
    };
    const bool signedKind = layout.signedKind;
    const CharTest accepts = layout.kindChars;
    // Positions below `shaped` are in both the text and the mask.
    const long shaped = std::min(length, layout.Length());
    const MaskPosition* const mask = layout.positions.data();
    const bool decimalKind = layout.decimal;
    const bool single = pasted.length() == 1;
    for (wxUniChar ch : pasted)
    {
        // The literal at the caret steps over itself, so that text carrying the
        // mask's literals ("2009/12/34" into «____/__/__») lands in place.
        // So does the locale's point at the mask's: the field's text as shown
        // with it («____12,50€») reads back as itself.
        // Each branch with its own constant rule, which the inlined PlaceChar folds.
        const CharPlace place = rules.seeksSlot ? PlaceChar(layout, caret, ch, shaped, shaped, true, true, single)
                                                : PlaceChar(layout, caret, ch, shaped, shaped, false, true, single);
        // The literals passed on the way are laid as themselves.
        for (long i = caret; i < place.passed; ++i)
            after[static_cast<size_t>(i)] = mask[i].ch;
        if (place.outcome == CharPlace::Outcome::PASSED)
        {
            caret = place.next;
            continue;
        }
        if (decimalKind && ch == field.numbers.point && caret < shaped && mask[caret].cls == SlotClass::LITERAL &&
            mask[caret].ch == MASK_POINT)
        {
            ++caret;
            continue;
        }
        // Past the literals, the locale's point is the point, as typed.
        if (decimalKind && ch == field.numbers.point)
            ch = MASK_POINT;
        const bool placeholder = ch == layout.blank;
        // A control character (the line end of a copied line) is left out without a word.
        if (!placeholder && IsControlChar(ch))
            continue;
        // Below 128 every character but a control character is storable.
        if (!placeholder && (!accepts(ch) || (ch > 127 && !IsStorableChar(ch))))
        {
            refuse(MaskRefusal::NOT_OF_KIND, ch, caret);
            continue;
        }
        if (!placeholder && signedKind && (ch == '-' || ch == '+'))
        {
            // As typed: the sign goes to position 0 and the caret to 1.
            if (length > 0)
                after[0] = ch;
            caret = std::min(1L, length);
            continue;
        }
        // Where the rules seek no slot, the one a character finds does not
        // depend on it: a kind's slots all take the same.
        if (place.outcome != CharPlace::Outcome::PUT)
        {
            refuse(place.outcome == CharPlace::Outcome::REFUSED ? MaskRefusal::NOT_OF_KIND : MaskRefusal::PAST_END,
                   ch, caret);
            caret = place.passed;
            if (place.outcome == CharPlace::Outcome::REFUSED)
                continue;
            break;
        }
        after[static_cast<size_t>(place.slot)] =
            rules.convertsCase ? layout.Converted(static_cast<size_t>(place.slot), ch) : ch;
        caret = place.next;
    }
    if (rules.caretToNextSlot)
        caret = NextSlotFrom(layout, caret);
}

} // namespace

// LayPastedText's steps for each character under the kinds' rules, told apart
// without laying any: a literal's own character steps over that literal, a
// blank or a character of the kind goes into the slot under it, and a sign at
// position 0 is the sign.
bool RelaysInPlace(const MaskLayout& layout, const wxString& display)
{
    const size_t length = layout.positions.size();
    if (display.length() != length)
        return false;
    const MaskPosition* const mask = layout.positions.data();
    for (size_t i = 0; i < length; ++i)
    {
        const wxUniChar ch = display[i];
        const bool literal = mask[i].cls == SlotClass::LITERAL;
        if (literal && ch == mask[i].ch)
            continue;
        // A blank goes to the next slot, which is here only on a slot.
        if (ch == layout.blank)
        {
            if (literal)
                return false;
            continue;
        }
        const bool digit = ch >= '0' && ch <= '9';
        if (!(digit && layout.kindDigits) &&
            (IsControlChar(ch) || !layout.kindChars(ch) || (ch > 127 && !IsStorableChar(ch))))
            return false;
        if (layout.signedKind && (ch == '-' || ch == '+'))
        {
            if (i != 0)
                return false;
            continue;
        }
        if (literal)
            return false;
    }
    return true;
}

bool RelaysAsLaid(const MaskLayout& layout, const wxString& display)
{
    const long length = static_cast<long>(layout.bare.length());
    PastedText laid;
    LayPastedText(FieldState{layout, 0, length, false}, layout.bare, 0, length, display, LayingRules(), laid);
    return laid.text == display;
}

namespace
{

// A right-aligned field pasted over whole with a number shows that number, as
// SetRawValue would, where a paste slot by slot would read «12.50» as «1250».
// An unsigned kind refuses the sign and takes the number. A number too long
// for the slots is pasted slot by slot, its excess refused, rather than shown
// cut to other digits; so is a text already in the mask's shape.
bool TakesWholeNumber(const FieldState& field, const wxString& text, long from, long to,
                      const wxString& pasted, wxString& display, KeyEdit& refusal)
{
    // The field's own conditions first: they need not read the pasted text.
    const MaskLayout& layout = field.layout;
    if (layout.fill != MaskFill::RIGHT || from != 0 || to < field.last ||
        static_cast<long>(text.length()) != layout.Length())
        return false;
    // A plain number has no blanks to trim: most pastes are read where they stand.
    if (!pasted.empty() && IsPlainNumber(pasted))
    {
        if (KeepsMaskShape(layout, pasted))
            return false;
        const bool signRefused = !layout.signedKind && (pasted[0] == '-' || pasted[0] == '+');
        if (RenderPlainNumber(layout, pasted, signRefused ? 1 : 0, display) && RelaysInPlace(layout, display))
        {
            if (signRefused)
                refusal = Refuse(MaskRefusal::NOT_OF_KIND, pasted[0], 0);
            return true;
        }
    }
    wxString number = wxString(pasted).Trim(true).Trim(false);
    // No text is no number: the field shows its zero, as ClearValue does.
    if ((!number.empty() && !IsPlainNumber(number)) || KeepsMaskShape(layout, pasted))
        return false;
    if (!number.empty() && !layout.signedKind && (number[0] == '-' || number[0] == '+'))
    {
        refusal = Refuse(MaskRefusal::NOT_OF_KIND, number[0], 0);
        number.erase(0, 1);
    }
    Rendering rendering = RenderValue(layout, number);
    if (!ShowsWholeValue(layout, rendering))
        return false;
    // Only a rendering the slot-by-slot paste keeps as it is: so SetValue(GetValue())
    // changes nothing, whatever the mask (one with points among its slots, say).
    display.swap(rendering.display);
    return RelaysAsLaid(layout, display);
}

// The caret after the last slot, where typing the number would have left it.
long AfterLastSlot(const MaskLayout& layout)
{
    for (long i = layout.Length(); i > 0; --i)
        if (IsSlot(layout, i - 1))
            return i;
    return 0;
}

// The edit that shows a whole number pasted (TakesWholeNumber), written into edit.
void ShowNumber(KeyEdit& edit, const MaskLayout& layout, const wxString& text, wxString& display,
                const KeyEdit& refusal)
{
    SetToDifference(edit, text, display, AfterLastSlot(layout));
    CarryRefusal(edit, refusal);
}

// The characters of the mask's literals, which may stand around a number handed over.
wxString LiteralChars(const MaskLayout& layout)
{
    wxString literals;
    for (const MaskPosition& at : layout.positions)
        if (at.cls == SlotClass::LITERAL && literals.Find(at.ch) == wxNOT_FOUND)
            literals += at.ch;
    return literals;
}

// Whether a decimal field reads as it reads empty: zero, whatever sign it shows.
bool HoldsNoNumber(const MaskLayout& layout, const wxString& text)
{
    if (!layout.decimal || layout.Unmasked() || text.length() != layout.bare.length())
        return false;
    wxString number = ExtractRawValue(layout, text);
    wxString none = ExtractRawValue(layout, layout.bare);
    if (layout.signedKind)
    {
        number.erase(0, 1);
        none.erase(0, 1);
    }
    return number == none;
}

// A text the field could show: the mask's shape, and in every slot a blank or
// a character of the kind («-52,806.25» has the shape of «#######.##» by
// chance, but a «,» in a slot).
bool IsFieldsOwnText(const MaskLayout& layout, const wxString& text)
{
    if (!KeepsMaskShape(layout, text))
        return false;
    for (size_t i = 0; i < layout.positions.size(); ++i)
        if (layout.positions[i].cls != SlotClass::LITERAL && text[i] != layout.blank && !layout.kindChars(text[i]))
            return false;
    return true;
}

enum class WholeNumber
{
    NOT_WHOLE,  // no number handed over whole: the paste's other rules take it
    SHOWN,      // shown as the number it is
    REFUSED     // read as none, or too long for the slots: the field stays
};

// A decimal field given a text over all of it reads it as one number
// (ReadWholeNumber) and shows it as SetRawValue would; a text it reads as
// none, or a number too long for the slots, is refused whole, the field
// unchanged, rather than laid in as another number. A text in the mask's
// shape is the field's own, laid slot by slot.
WholeNumber TakesWholeDecimal(const FieldState& field, const wxString& text, long from, long to,
                              const wxString& pasted, KeyEdit& edit)
{
    const MaskLayout& layout = field.layout;
    if (!layout.decimal || layout.fill != MaskFill::RIGHT || from != 0 || to < field.last ||
        static_cast<long>(text.length()) != layout.Length() || IsFieldsOwnText(layout, pasted))
        return WholeNumber::NOT_WHOLE;
    wxString number;
    size_t offending = 0;
    if (!ReadWholeNumber(pasted, field.numbers, LiteralChars(layout), number, &offending))
    {
        edit = Refuse(MaskRefusal::NOT_OF_KIND, pasted[offending], 0);
        return WholeNumber::REFUSED;
    }
    // An unsigned kind refuses the sign and takes the number, as typed.
    KeyEdit signRefused;
    const size_t digits = !layout.signedKind && !number.empty() && (number[0] == '-' || number[0] == '+') ? 1 : 0;
    if (digits > 0)
        signRefused = Refuse(MaskRefusal::NOT_OF_KIND, number[0], 0);
    wxString display;
    // Left open: more decimals than the mask's are rounded to them, as SetRawValue rounds.
    if (!RenderPlainNumber(layout, number, digits, display))
    {
        Rendering rendering = RenderValue(layout, number.Mid(digits));
        if (!ShowsWholeValue(layout, rendering))
        {
            edit = Refuse(MaskRefusal::PAST_END, number.length() > digits ? number[digits] : wxUniChar(' '), 0);
            return WholeNumber::REFUSED;
        }
        display.swap(rendering.display);
    }
    // Only a rendering the slot-by-slot paste keeps as it is: so SetValue(GetValue())
    // changes nothing, whatever the mask (one with points among its slots, say).
    if (!RelaysInPlace(layout, display) && !RelaysAsLaid(layout, display))
        return WholeNumber::NOT_WHOLE;
    ShowNumber(edit, layout, text, display, signRefused);
    return WholeNumber::SHOWN;
}

// The paste's rules over [from, to), which the clipboard and the changes the
// key map did not make share: true with the edit in `edit` where the text is
// taken whole or free; false with the text laid slot by slot in `laid`.
bool PasteOverEdit(const FieldState& field, const wxString& text, long from, long to, const wxString& pastedText,
                   KeyEdit& edit, PastedText& laid)
{
    ClampSelection(field, from, to);
    if (TakesWholeDecimal(field, text, from, to, pastedText, edit) != WholeNumber::NOT_WHOLE)
        return true;
    wxString plain;
    const wxString& pasted = LocaleNumberAsPlain(field, pastedText, plain);
    if (field.layout.Unmasked())
    {
        edit = Op(EditOp::REPLACE, from, to, WithoutControlChars(StorableText(pasted)));
        return true;
    }
    wxString number;
    KeyEdit signRefused;
    if (TakesWholeNumber(field, text, from, to, pasted, number, signRefused))
    {
        ShowNumber(edit, field.layout, text, number, signRefused);
        return true;
    }
    LayPastedText(field, text, from, to, pasted, field.layout.laying, laid);
    return false;
}

KeyEdit PasteOver(const FieldState& field, const wxString& text, long from, long to, const wxString& pasted)
{
    KeyEdit edit;
    PastedText laid;
    if (PasteOverEdit(field, text, from, to, pasted, edit, laid))
        return edit;
    SetToDifference(edit, text, laid.text, laid.caret);
    CarryRefusal(edit, laid.refusal);
    return edit;
}

} // namespace

KeyEdit EditForPaste(const FieldState& field, const wxString& text, long from, long to,
                     const wxString& pasted)
{
    // A decimal field that holds no number yet takes a paste at its caret as
    // one over all of it: «960» at the start of «_____0.00€» is 960, not 9600
    // joined with the zero shown (a commit of the input method is typed, and joins).
    if (from == to && HoldsNoNumber(field.layout, text))
        return PasteOver(field, text, 0, field.last, pasted);
    return PasteOver(field, text, from, to, pasted);
}

wxString PasteIntoMask(const MaskLayout& layout, const wxString& text, KeyEdit* refusal,
                       const NumberChars& numbers, const wxString* current)
{
    wxString laid = layout.bare;
    const long length = static_cast<long>(laid.length());
    FieldState field{layout, 0, length, false};
    field.numbers = numbers;
    KeyEdit edit;
    const WholeNumber whole = TakesWholeDecimal(field, laid, 0, length, text, edit);
    // A text laid slot by slot is the answer itself; an edit is applied to the bare mask.
    PastedText pasted;
    if (whole == WholeNumber::NOT_WHOLE && !PasteOverEdit(field, laid, 0, length, text, edit, pasted))
    {
        if (refusal != nullptr)
            CarryRefusal(*refusal, pasted.refusal);
        return pasted.text;
    }
    if (refusal != nullptr)
        CarryRefusal(*refusal, edit);
    if (whole == WholeNumber::REFUSED && current != nullptr)
        return *current;
    long caret = 0;
    SimulateEdit(layout, edit, laid, caret);
    return laid;
}


KeyEdit EditForForeignChange(const FieldState& field, const wxString& before,
                             const wxString& after)
{
    if (before == after)
        return KeyEdit();
    // The unchanged head and tail: `kept` characters in all, and the head may
    // slide within [lowest, highest] where the texts repeat themselves.
    const size_t shorter = std::min(before.length(), after.length());
    const size_t highest = CommonHead(before, after, shorter);
    const size_t kept = highest + CommonTail(before, after, shorter - highest);
    const size_t lowest = kept - std::min(kept, CommonTail(before, after, shorter));
    const long inserted = static_cast<long>(after.length() - kept);
    const long caret = std::clamp(field.caret, 0L, static_cast<long>(after.length()));
    const size_t head = static_cast<size_t>(std::clamp(caret - inserted, static_cast<long>(lowest),
                                                       static_cast<long>(highest)));
    const size_t removedEnd = before.length() - (kept - head);
    if (field.layout.Unmasked())
    {
        // The change stays, but for the control characters it brought in.
        const wxString typable = WithoutControlChars(after.Mid(head, static_cast<size_t>(inserted)));
        if (typable.length() == static_cast<size_t>(inserted))
            return KeyEdit();
        const long from = static_cast<long>(head);
        const long end = from + static_cast<long>(typable.length());
        return OpThenMoveTo(EditOp::REPLACE, from, from + inserted, typable, end);
    }

    FieldState was{field.layout, static_cast<long>(head), static_cast<long>(before.length()),
                   field.processTab};
    was.numbers = field.numbers;
    // A text laid slot by slot is the fixed text itself; an edit is applied to a copy.
    KeyEdit pasted;
    PastedText laid;
    if (PasteOverEdit(was, before, static_cast<long>(head), static_cast<long>(removedEnd), after.Mid(head, inserted),
                      pasted, laid))
    {
        laid.text = before;
        laid.caret = static_cast<long>(head);
        SimulateEdit(field.layout, pasted, laid.text, laid.caret);
        CarryRefusal(laid.refusal, pasted);
    }
    const long fixedCaret = std::clamp(laid.caret, 0L, static_cast<long>(laid.text.length()));
    KeyEdit edit = ReplaceDifference(after, laid.text, fixedCaret);
    CarryRefusal(edit, laid.refusal);
    return edit;
}

namespace
{

// A decimal field reads the number as the locale writes it: the keypad's
// decimal key is the point whatever the layout puts on it (German: «,»), and
// so is the locale's own point typed on the main keys.
wxUniChar NumberChar(const FieldState& field, int keyCode, wxUniChar typed)
{
    if (!field.layout.decimal)
        return typed;
    if (keyCode == WXK_NUMPAD_DECIMAL || keyCode == WXK_NUMPAD_SEPARATOR)
        return MASK_POINT;
    return typed == field.numbers.point ? wxUniChar(MASK_POINT) : typed;
}

bool HasSelection(const FieldState& field)
{
    long from = field.selectionFrom, to = field.selectionTo;
    ClampSelection(field, from, to);
    return from < to;
}

KeyEdit CutSelection(const FieldState& field)
{
    return EditForCut(field, *field.text, field.selectionFrom, field.selectionTo);
}

// A character typed over a selection, as a masked entry of Qt or WinForms
// takes it: the selection's slots are emptied, its literals stay, and the
// character goes into the selection's first slot, all in one edit (a kind's
// slots all take the same characters; an input mask's character goes in as
// Qt's maskString lays it from the selection's start). The literal at the
// start typed steps over it. Without a mask it replaces the selection. A
// character the field refuses changes nothing, the selection included.
KeyEdit TypeOverSelection(const FieldState& field, wxUniChar ch)
{
    long from = field.selectionFrom, to = field.selectionTo;
    ClampSelection(field, from, to);
    // A character the native entry cannot hold is dropped rather than corrupt the text.
    if (!IsStorableChar(ch))
        return Refuse(MaskRefusal::NOT_OF_KIND, ch, from);
    if (field.layout.Unmasked())
        return Op(EditOp::REPLACE, from, to, wxString(ch));
    // Decided: a caller that does not hand the text in gets the character
    // typed at the selection's start, nothing emptied (it cannot be read).
    FieldState at = field;
    at.caret = from;
    at.selectionFrom = at.selectionTo = 0;
    if (field.text == nullptr)
        return EditForInsert(at, ch);
    const wxString& text = *field.text;
    const MaskLayout& layout = field.layout;
    const bool sign = layout.signedKind && (ch == '-' || ch == '+');
    if (!layout.laying.seeksSlot && !sign && !IsLiteralAt(layout, from, ch))
    {
        // A selection of literals alone has no slot for the character.
        at.caret = NextSlot(layout, from, to);
        if (at.caret < 0)
            return Refuse(MaskRefusal::ON_LITERAL, ch, from);
    }
    wxString emptied = text;
    EmptySlots(layout, emptied, from, to);
    at.text = &emptied;
    const KeyEdit typed = EditForInsert(at, ch);
    if (typed.refusal != MaskRefusal::NONE)
        return Refuse(typed.refusal, ch, from);
    long caret = at.caret;
    SimulateEdit(layout, typed, emptied, caret);
    return ReplaceDifference(text, emptied, caret);
}

// The point typed into a decimal kind's field (the typed «.», the locale's
// point, the keypad's decimal key) is no slot's character: it ends the whole
// number, so the caret goes to just after the mask's point, the decimals'
// first slot. The whole-number slots from the caret (or the selection's start,
// the selection emptied) up to the point are emptied, so that «12» then the
// point typed at the start of «_____0.00€» is 12 and not 120; till entry, whose
// digits already stand against the point, empties nothing. A point typed past
// the mask's point, or into a mask without one, is refused: the number has its
// point already, or none to take.
KeyEdit TypePoint(const FieldState& field, long p)
{
    const MaskLayout& layout = field.layout;
    long from = field.selectionFrom, to = field.selectionTo;
    ClampSelection(field, from, to);
    if (from == to)
        from = to = p;
    const long point = layout.lastPoint == wxString::npos ? -1 : static_cast<long>(layout.lastPoint);
    if (point < 0 || from > point)
        return Refuse(MaskRefusal::NOT_OF_KIND, MASK_POINT, from);
    if (field.text == nullptr)
        return MoveTo(point + 1);
    wxString after = *field.text;
    EmptySlots(layout, after, from, field.numberFromRight ? to : std::max(to, point));
    return ReplaceDifference(*field.text, after, point + 1);
}

} // namespace

KeyEdit EditForDeletedSelection(const MaskLayout& layout, const wxString& before, long from, long to,
                                const wxString& after)
{
    const long length = static_cast<long>(before.length());
    if (layout.Unmasked() || from < 0 || to <= from || to > length ||
        static_cast<long>(after.length()) != length - (to - from))
        return KeyEdit();
    const size_t head = static_cast<size_t>(from);
    const size_t tail = static_cast<size_t>(length - to);
    if (before.compare(0, head, after, 0, head) != 0 ||
        before.compare(static_cast<size_t>(to), tail, after, head, tail) != 0)
        return KeyEdit();
    return OpThenMoveTo(EditOp::REPLACE, from, from, before.Mid(head, static_cast<size_t>(to - from)), from);
}

bool IsCommand(EditOp op)
{
    switch (op)
    {
        case EditOp::SELECT_ALL:
        case EditOp::COPY:
        case EditOp::CUT:
        case EditOp::PASTE:
        case EditOp::UNDO:
        case EditOp::REDO:
            return true;
        default:
            return false;
    }
}

bool IsTypingKey(int keyCode, wxUniChar unicodeKey, int modifiers)
{
    if (IsCtrlKey(modifiers) || (modifiers & wxMOD_ALTGR) == wxMOD_ALT)
        return false;
    // The keypad's separator types what the layout puts on it (German: «,»).
    if (keyCode == WXK_NUMPAD_SEPARATOR)
        return true;
    const wxUniChar ch = unicodeKey != WXK_NONE ? unicodeKey : KeypadChar(keyCode);
    return ch != WXK_NONE && !IsControlChar(ch);
}

bool EditReadsText(const FieldState& field, int keyCode, wxUniChar unicodeKey)
{
    return field.numberFromRight || HasSelection(field) ||
           (field.layout.decimal && NumberChar(field, keyCode, TypedChar(keyCode, unicodeKey)) == MASK_POINT);
}

KeyEdit EditForChar(const FieldState& field, int keyCode, wxUniChar unicodeKey, int modifiers)
{
    // Alt keys are the dialog's mnemonics (Alt+Q presses Quit), never typing;
    // Ctrl+Alt is AltGr, which types.
    if ((modifiers & wxMOD_ALTGR) == wxMOD_ALT)
        return Op(EditOp::PASS_ON);
    const EditOp clipboard = ClipboardOp(keyCode, modifiers);
    if (clipboard != EditOp::NONE)
        return Op(clipboard);
    const long p = std::clamp(field.caret, 0L, field.last);
    switch (keyCode)
    {
        case WXK_HOME:
        case WXK_NUMPAD_HOME:
            return MoveTo(0);
        // An input mask's caret steps over the literals to the next slot, as Qt's does.
        case WXK_LEFT:
        case WXK_NUMPAD_LEFT:
            return p > 0 ? MoveTo(field.layout.caretSkipsLiterals ? PrevSlotFrom(field.layout, p - 1) : p - 1)
                         : KeyEdit();
        case WXK_RIGHT:
        case WXK_NUMPAD_RIGHT:
            if (p >= field.last)
                return KeyEdit();
            return MoveTo(field.layout.caretSkipsLiterals ? std::min(NextSlotFrom(field.layout, p + 1), field.last)
                                                          : p + 1);
        case WXK_END:
        case WXK_NUMPAD_END:
            return End();
        case WXK_DELETE:
        case WXK_NUMPAD_DELETE:
            return Delete(field, p);
        case WXK_BACK:
            return Backspace(field, p);
        case WXK_TAB:
            return Tab(field, p);
        case WXK_RETURN:
        case WXK_ESCAPE:
            return KeyEdit();
        // The toolkit opens the context menu from these, as in a plain field.
        case WXK_MENU:
            return Op(EditOp::PASS_ON);
        case WXK_F10:
            return (modifiers & (wxMOD_ALTGR | wxMOD_SHIFT)) == wxMOD_SHIFT ? Op(EditOp::PASS_ON) : KeyEdit();
        default:
            break;
    }
    if (keyCode < 0 || IsCtrlKey(modifiers))
        return KeyEdit();
    // The keypad types its digits, point and signs; the other special keys change nothing.
    const wxUniChar ch = NumberChar(field, keyCode, TypedChar(keyCode, unicodeKey));
    if (ch == WXK_NONE || IsControlChar(ch))
        return KeyEdit();
    const MaskLayout& layout = field.layout;
    if (layout.decimal && ch == MASK_POINT && !layout.Unmasked())
        return TypePoint(field, p);
    // An input mask's slots each have a class of their own: typing asks the one
    // the character finds. A kind's literal typed where it stands is no
    // character of the kind, yet steps over itself.
    long from = field.selectionFrom, to = field.selectionTo;
    ClampSelection(field, from, to);
    const bool selected = from < to;
    const long at = selected ? from : p;
    if (!layout.laying.seeksSlot && !layout.kindChars(ch) && !IsLiteralAt(layout, at, ch))
        return Refuse(MaskRefusal::NOT_OF_KIND, ch, at);
    return selected ? TypeOverSelection(field, ch) : EditForInsert(field, ch);
}

namespace
{

long ClampTo(long pos, const wxString& text)
{
    return std::clamp(pos, 0L, static_cast<long>(text.length()));
}

void SetDisplay(wxString& text, long& caret, const wxString& display)
{
    // SetValue puts the caret at 0 only when the text changes.
    if (display != text)
        caret = 0;
    text = display;
}

} // namespace


void SimulateEdit(const MaskLayout& layout, const KeyEdit& edit, wxString& text, long& caret)
{
    caret = ClampTo(caret, text);
    const long from = ClampTo(edit.from, text);
    const long to = std::max(from, ClampTo(edit.to, text));
    switch (edit.op)
    {
        case EditOp::NONE:
        case EditOp::PASS_ON:
        case EditOp::SELECT_ALL:
        case EditOp::COPY:
        case EditOp::CUT:   // these need the clipboard: see EditForCut and EditForPaste
        case EditOp::PASTE:
        case EditOp::UNDO:  // these need the field's history: see EditHistory
        case EditOp::REDO:
            break;
        case EditOp::REPLACE:
            text.replace(from, to - from, edit.text);
            caret = from + static_cast<long>(edit.text.length());
            break;
        case EditOp::REMOVE:
            text.erase(from, to - from);
            caret = from;
            break;
        case EditOp::WRITE:
            text.insert(caret, edit.text);
            caret += static_cast<long>(edit.text.length());
            break;
        case EditOp::RERENDER:
            // As the control re-renders: the extracted value is already normal.
            SetDisplay(text, caret, TidyDisplay(layout, text));
            break;
        case EditOp::CLEAR:
            text.clear();
            caret = 0;
            SetDisplay(text, caret, RenderValue(layout, wxString()).display);
            break;
    }
    if (edit.caretMove == CaretMove::TO_POSITION)
        caret = ClampTo(edit.caret, text);
    else if (edit.caretMove == CaretMove::TO_END)
        caret = static_cast<long>(text.length());
}

} // namespace maskctrl
