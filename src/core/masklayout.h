// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_MASKLAYOUT_H
#define MASKCTRL_MASKLAYOUT_H

/// @file
/// A mask read once: what each position of the field is, so that the rules
/// ask the layout instead of reading the mask's text again on every key.
/// CompileMask reads the kinds' masks ("#" slots of the kind's class),
/// CompileInputMask Qt's input-mask syntax (a class per slot).
///
/// Strings and copies: wx 3.2's wxString has no move constructor or move
/// assignment, so a string returned from two branches, assigned from a
/// temporary or handed in by value is copied. The rules build a string where
/// it is kept (one named result per function, made in place), take texts by
/// value only to swap them in, and read texts where they stand; the code's
/// "made in place" and "swapped in" mean this.

#include <wx/string.h>

#include "maskctrl/charclass.h"
#include "maskctrl/maskformat.h"
#include "maskctrl/maskkind.h"

#include <algorithm>
#include <vector>

namespace maskctrl
{

/// What a slot takes.
enum class SlotClass : unsigned char
{
    LITERAL,         ///< No slot: a literal.
    KIND,            ///< The kind's class (kinds 0 to 6).
    LETTER,          ///< Qt's A, a: A-Z, a-z.
    LETTER_OR_DIGIT, ///< Qt's N, n: A-Z, a-z, 0-9.
    PRINTABLE,       ///< Qt's X, x: any character but a control character.
    DIGIT,           ///< Qt's 9, 0: 0-9.
    NONZERO_DIGIT,   ///< Qt's D, d: 1-9.
    DIGIT_OR_SIGN,   ///< Qt's #: 0-9, "+", "-" (always optional).
    HEX,             ///< Qt's H, h: 0-9, A-F, a-f.
    BINARY           ///< Qt's B, b: 0, 1.
};

/// The case a slot converts what it takes to.
enum class SlotCase : unsigned char
{
    NONE,
    UPPER,
    LOWER
};

/// How typed and pasted characters are laid into the slots (PlaceChar, and
/// the paste around it), decided when the mask is compiled.
struct LayingRules
{
    /// A character that the position it is laid at does not take is carried
    /// ahead, as Qt's maskString carries it: past the literals (one that is the
    /// character used up), past a literal it names, into the next slot that
    /// takes it. Else a typed one is refused there (the kind's class asked once
    /// for every slot) and a pasted one goes into the next slot.
    bool seeksSlot = false;
    /// A character put into a slot moves the caret on past the literals to the
    /// next slot (Qt's cursor); else just after the slot.
    bool caretToNextSlot = false;
    /// A character put into a slot takes the slot's case (Qt's ">" and "<");
    /// else it goes in as given.
    bool convertsCase = false;
    /// A paste lays into the text cut or padded with the bare mask to the
    /// mask's length, as Qt's field always holds it; else into the text as it stands.
    bool pasteShapesText = false;
    /// A paste leaves out the characters no field can hold without a word, as it
    /// leaves out the control characters; else it tells the first.
    bool pasteDropsUnstorable = false;
    /// A paste tells its refusal at the selection's start; else where the
    /// character was to go.
    bool pasteRefusesAtStart = false;
};

/// One position of the field.
struct MaskPosition
{
    wxUniChar ch;                         ///< A literal's character (a slot: its mask character).
    SlotClass cls = SlotClass::LITERAL;   ///< What the slot takes; LITERAL for a literal.
    bool required = true;                 ///< A slot that must be filled (Qt's upper-case classes).
    SlotCase caseMode = SlotCase::NONE;   ///< The case it converts to.
};

/// The mask read once; every rule of the field takes it.
struct MaskLayout
{
    int kind = MASK_NONE;   ///< The kind it came from (MASK_NONE for an input mask).
    wxString source;        ///< The mask as given: the kind's mask or the input mask.
    /// Read from Qt's input-mask syntax: which the control's GetInputMask gives
    /// back. The rules ask the properties below, decided when the mask is compiled.
    bool input = false;
    /// Left, Right and Backspace step over the literals to the slots (Qt's caret);
    /// else the caret moves one position.
    bool caretSkipsLiterals = false;
    /// Delete with the caret alone empties the slot at the caret (Qt's del);
    /// else it empties the whole field.
    bool deleteEmptiesSlot = false;
    LayingRules laying;     ///< How typing and pasting lay characters in.
    /// A value goes in as typed text is laid in, passing the literals it meets
    /// (Qt's setText); else as the kind's fill lays it.
    bool valueLaidAsTyped = false;
    /// A tidy keeps a text of the mask's shape whose slots all hold what they
    /// may, as Qt's field keeps its text; else the raw value is laid in again.
    bool tidyKeepsHeldText = false;
    /// A slot is missing unless it holds a character it may hold (Qt's
    /// hasAcceptableInput; an optional slot may hold the blank); else a slot
    /// is missing when it shows the blank.
    bool missingUnlessHeld = false;
    /// The mask is told slot class by slot class; else by the kind's words.
    bool describedBySlotClass = false;
    /// The empty slots show the mask's own blank, never the field's placeholder setting.
    bool showsOwnBlank = false;
    /// No mask at all: the text is free.
    bool freeText = false;
    /// Per position, the kinds' notation: MASK_SLOT for a slot, else the literal
    /// (a kind's own mask; an input mask's literal "#" stands here too, so slots
    /// are told by positions, never by this text).
    wxString shape;
    wxString bare;          ///< The empty field: the literals, and the blank on each slot.
    std::vector<MaskPosition> positions;
    MaskFill fill = MaskFill::APPEND;
    bool decimal = false;   ///< MASK_DECIMAL or MASK_SIGNED_DECIMAL.
    bool signedKind = false;///< A kind whose sign stands at position 0.
    int decimals = 0;       ///< Digits after the mask's last "." (the decimal kinds).
    size_t lastPoint = wxString::npos; ///< The mask's last "." (npos: none).
    wxUniChar blank = MASK_PLACEHOLDER; ///< What an empty slot holds.
    CharTest kindChars = nullptr;       ///< The kind's class (AcceptedChars).
    /// Whether kindChars takes every digit, asked once when the mask is compiled:
    /// a paste then lays digits without asking the class for each.
    bool kindDigits = false;

    /// The field's length in positions.
    long Length() const { return static_cast<long>(positions.size()); }
    /// Whether the field has no mask at all: the text is free (never an input mask).
    bool Unmasked() const { return freeText; }
    /// Whether pos is a slot of the mask; the end and beyond are no slots.
    bool IsSlot(long pos) const
    {
        return pos >= 0 && pos < Length() && positions[static_cast<size_t>(pos)].cls != SlotClass::LITERAL;
    }
    /// The first slot, or the end when the mask has none (Qt's nextMaskBlank(0)).
    long FirstSlot() const
    {
        long pos = 0;
        while (pos < Length() && !IsSlot(pos))
            ++pos;
        return pos;
    }
    /// Whether the slot at pos holds a valid character (Qt's isValidInput):
    /// a required slot its class only, an optional one the blank too.
    bool Holds(size_t pos, wxUniChar ch) const;
    /// Whether the slot at pos takes a typed or pasted character: its class,
    /// the blank for an optional slot.
    bool Takes(size_t pos, wxUniChar ch) const { return Holds(pos, ch); }
    /// The character as the slot at pos keeps it, its case converted.
    wxUniChar Converted(size_t pos, wxUniChar ch) const;
    /// The character as a put into the slot at pos leaves it: converted where the laying converts case.
    wxUniChar Put(size_t pos, wxUniChar ch) const { return laying.convertsCase ? Converted(pos, ch) : ch; }
};

/// The layout of a kind's mask: every "#" a required slot of the kind's class,
/// every other character a literal (for the decimal kinds "." as their point).
MaskLayout CompileMask(int kind, const wxString& mask);

/// The layout of a mask in Qt's QLineEdit::setInputMask syntax. A mask that Qt
/// reads as none ("" or one that begins with ";") is the layout of
/// CompileMask(MASK_NONE, ""): a field without a mask.
MaskLayout CompileInputMask(const wxString& inputMask);

/// Whether a character belongs to a slot class (LITERAL and KIND: none).
bool InSlotClass(SlotClass cls, wxUniChar ch);

// The rules of the public headers over a layout; the public functions compile
// the layout and call these.
/// FormatNumber of a decimal kind's layout.
wxString FormatDecimal(const MaskLayout& layout, const wxString& text);
/// Only the decimal kinds change the text: the others' answer is inline.
inline wxString FormatNumber(const MaskLayout& layout, const wxString& text)
{
    return layout.decimal ? FormatDecimal(layout, text) : text;
}
Rendering RenderValue(const MaskLayout& layout, const wxString& value);
bool ShowsWholeValue(const MaskLayout& layout, const Rendering& rendering);
wxString RenderNormalised(const MaskLayout& layout, const wxString& raw);
wxString ExtractRawValue(const MaskLayout& layout, const wxString& display);
/// RenderValue(layout, number.Mid(from)).display into display, for a plain
/// number (an optional sign, digits, at most one point) of a right-aligned
/// kind that ShowsWholeValue; found with one copy of the bare mask, the
/// display, and no other. False, display then anything, where the number is of
/// another form or may not show whole: the caller asks RenderValue and
/// ShowsWholeValue.
bool RenderPlainNumber(const MaskLayout& layout, const wxString& number, size_t from, wxString& display);
bool KeepsMaskShape(const MaskLayout& layout, const wxString& text);
/// The text the field shows once tidied (Return, End, focus loss): the kinds
/// lay their raw value in again; an input mask's field keeps its text, as
/// Qt's does, since its raw value leaves out where the blanks stood.
wxString TidyDisplay(const MaskLayout& layout, const wxString& text);
/// An input mask's text as Qt's text() gives it: the blanks left out, the
/// literals kept; "" when no slot holds a character.
wxString InputMaskText(const MaskLayout& layout, const wxString& text);
long FirstEmptySlot(const MaskLayout& layout, const wxString& text);
bool IsMaskComplete(const MaskLayout& layout, const wxString& text);
bool IsMaskEmpty(const MaskLayout& layout, const wxString& text);
/// The number of required slots the text leaves empty or invalid.
size_t MissingSlots(const MaskLayout& layout, const wxString& text);
wxString DescribeMask(const MaskLayout& layout);

/// Where one character laid into the layout at pos goes: the rule that typing
/// a character, pasting a text and laying a value share.
struct CharPlace
{
    enum class Outcome : unsigned char
    {
        PUT,        ///< Into `slot`.
        PASSED,     ///< Used up by a literal that is the character.
        REFUSED,    ///< Taken by no slot.
        ON_LITERAL, ///< Standing on a literal, which takes it not (a kind's literal not carried past).
        AT_END      ///< The laying's end reached first.
    };
    Outcome outcome = Outcome::REFUSED;
    /// The end of the literals passed on the way (where the laying seeks a slot), each
    /// laid as its own character; the positions from it to `next` keep what they show.
    long passed = 0;
    long slot = -1;  ///< PUT: the slot the character goes into.
    long next = 0;   ///< Where laying goes on: past the slot or the literal it used.
};

/// The one laying rule. The position at pos is laid into only before
/// underEnd: its literal that is the character steps over itself, its slot
/// takes the character. Where `seek` (Qt's maskString), the literals
/// are passed (one that is the character used up), then the slot takes the
/// character, or it goes past the literal it names, or into the next slot
/// that takes it, before end; `single` (one character typed) refuses the
/// character that names the literal just before pos. Else, where `carry`, it
/// goes on to the next slot before end; the kind's class is the caller's to ask.
/// Inline: typing and every pasted character ask it, with flags the compiler folds.
inline CharPlace PlaceChar(const MaskLayout& layout, long pos, wxUniChar ch, long underEnd, long end, bool seek,
                           bool carry, bool single);

/// Qt's maskString: the text laid into the layout from pos over `fill` (the
/// field's text, or the bare mask for a new value). Each character goes into
/// the slot at the position if the slot takes it; a literal there is put and
/// passed (and the character, when it is that literal, used up); else the
/// character goes just past the next equal literal, or into the next slot
/// that takes it, the positions between keeping `fill`'s characters; or it is
/// dropped. Gives the positions [pos, pos + length) written; *firstRefused is
/// the index in text of the first character dropped (npos: none) and
/// *refusedAtEnd whether it found the field's end.
wxString LayInputText(const MaskLayout& layout, long pos, const wxString& text, const wxString& fill,
                      size_t* firstRefused = nullptr, bool* refusedAtEnd = nullptr);

/// The first slot at or after pos (Qt's nextMaskBlank), or the length when none is left.
inline long NextSlotFrom(const MaskLayout& layout, long pos)
{
    const long length = layout.Length();
    const MaskPosition* const positions = layout.positions.data();
    for (long i = std::max(pos, 0L); i < length; ++i)
        if (positions[i].cls != SlotClass::LITERAL)
            return i;
    return length;
}

/// The last slot at or before pos (Qt's prevMaskBlank), or 0 when none is.
inline long PrevSlotFrom(const MaskLayout& layout, long pos)
{
    for (long i = std::min(pos, layout.Length() - 1); i >= 0; --i)
        if (layout.IsSlot(i))
            return i;
    return 0;
}

inline CharPlace PlaceChar(const MaskLayout& layout, long pos, wxUniChar ch, long underEnd, long end, bool seek,
                           bool carry, bool single)
{
    const MaskPosition* const at = layout.positions.data();
    const long length = layout.Length();
    const auto literal = [&](long n) { return n < length && at[n].cls == SlotClass::LITERAL; };
    CharPlace place;
    place.passed = place.next = pos;
    const auto outcome = [&place](CharPlace::Outcome what, long slot, long next) {
        place.outcome = what;
        place.slot = slot;
        place.next = next;
        return place;
    };
    if (!seek)
    {
        if (pos < underEnd && literal(pos) && at[pos].ch == ch)
            return outcome(CharPlace::Outcome::PASSED, -1, pos + 1);
        if (pos < underEnd && layout.IsSlot(pos))
            return outcome(CharPlace::Outcome::PUT, pos, pos + 1);
        if (!carry)
            return outcome(CharPlace::Outcome::ON_LITERAL, -1, pos);
        const long slot = NextSlotFrom(layout, pos);
        return slot < end ? outcome(CharPlace::Outcome::PUT, slot, slot + 1)
                          : outcome(CharPlace::Outcome::AT_END, -1, pos);
    }
    long i = pos;
    for (; i < std::min(end, underEnd) && literal(i); ++i)
        if (at[i].ch == ch)
        {
            place.passed = i + 1;
            return outcome(CharPlace::Outcome::PASSED, -1, i + 1);
        }
    place.passed = i;
    if (i >= end)
        return outcome(CharPlace::Outcome::AT_END, -1, i);
    if (layout.Takes(static_cast<size_t>(i), ch))
        return outcome(CharPlace::Outcome::PUT, i, i + 1);
    // The literal it names, first: «12-» typed into «__-__» goes past the dash.
    for (long n = i; n < end; ++n)
        if (literal(n) && at[n].ch == ch)
        {
            // Qt: one character typed just after that very literal changes nothing.
            if (single && i > 0 && literal(i - 1) && at[i - 1].ch == ch)
                return outcome(CharPlace::Outcome::REFUSED, -1, i);
            return outcome(CharPlace::Outcome::PASSED, -1, n + 1);
        }
    for (long n = i + 1; n < end; ++n)
        if (!literal(n) && layout.Takes(static_cast<size_t>(n), ch))
            return outcome(CharPlace::Outcome::PUT, n, n + 1);
    return outcome(CharPlace::Outcome::REFUSED, -1, i);
}

} // namespace maskctrl

#endif
