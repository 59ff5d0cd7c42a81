// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_KEYMAP_H
#define MASKCTRL_KEYMAP_H

/// @file
/// What one key does to a masked field, decided without a window: the edit to
/// make with the toolkit's text operations and where the caret goes after it.

#include <wx/string.h>

#include "maskctrl/maskkind.h"
#include "core/masklayout.h"
#include "core/numberchars.h"


namespace maskctrl
{

/// The toolkit text operation that an edit makes.
enum class EditOp
{
    NONE,          ///< The text stays as it is.
    PASS_ON,       ///< The toolkit goes on with the key (Tab moves the focus).
    REPLACE,       ///< Replace(from, to, text): the caret ends after the new text.
    REMOVE,        ///< Remove(from, to).
    WRITE,         ///< WriteText(text) at the caret.
    RERENDER,      ///< SetRawValue(GetRawValue()): the field in its tidy form.
    CLEAR,         ///< Remove(0, last), then SetRawValue of what is left (nothing).
    SELECT_ALL,    ///< Ctrl+A: the whole text is selected.
    COPY,          ///< Ctrl+C: the selection as shown goes to the clipboard.
    CUT,           ///< Ctrl+X: copy, then EditForCut of the selection.
    PASTE,         ///< Ctrl+V: EditForPaste of the clipboard's text.
    UNDO,          ///< Ctrl+Z: the field's history steps back (when the field keeps one).
    REDO           ///< Ctrl+Y, Ctrl+Shift+Z: the history steps forward again.
};

/// Where the caret goes after an edit's operation.
enum class CaretMove
{
    NONE,          ///< Where the operation leaves it.
    TO_POSITION,   ///< SetInsertionPoint(caret).
    TO_END         ///< SetInsertionPoint(GetLastPosition()), read after the edit.
};

/// One edit of a field's text: an operation, its range and text, and where the caret goes.
struct KeyEdit
{
    // Each member has its initializer: a KeyEdit() is never zeroed byte by byte first.
    KeyEdit() {} // NOLINT(modernize-use-equals-default): "= default" would zero it
    EditOp op = EditOp::NONE;               ///< The text operation.
    long from = 0;                          ///< Start of the range that REPLACE and REMOVE change.
    long to = 0;                            ///< End (exclusive) of that range.
    wxString text;                          ///< What REPLACE puts in or WRITE writes.
    CaretMove caretMove = CaretMove::NONE;  ///< Where the caret goes after the operation.
    long caret = 0;                         ///< The position for CaretMove::TO_POSITION.
    /// The first character the edit leaves out, where it would have gone and
    /// why; refusal is NONE when the edit takes every character it was given.
    MaskRefusal refusal = MaskRefusal::NONE;
    wxUniChar refused = 0;  ///< The character refused.
    long refusedAt = -1;    ///< The caret position it was typed or pasted at.
};

/// The field as a key finds it. The text itself is not needed: the mask, the
/// caret and the text's length decide every key.
struct FieldState
{
    /// The field's compiled mask, which outlives the state (the control keeps it).
    FieldState(const MaskLayout& fieldLayout, long fieldCaret, long fieldLast, bool tab,
               bool skip = false, bool fromRight = false)
        : layout(fieldLayout), caret(fieldCaret), last(fieldLast), processTab(tab),
          skipLiterals(skip), numberFromRight(fromRight)
    {
    }
    FieldState(const FieldState&) = default;
    FieldState& operator=(const FieldState&) = delete;

    const MaskLayout& layout; ///< The field's mask, read once.
    long caret;           ///< The caret position.
    long last;            ///< The text's length, the last caret position.
    bool processTab;      ///< Created with wxTE_PROCESS_TAB: Tab edits instead of moving the focus.
    /// A character typed on a literal goes into the next slot instead of only passing the literal.
    bool skipLiterals = false;
    /// The right-aligned kinds take typed digits into the whole-number part from
    /// the right, as a till does: each digit shifts the ones before it to the left.
    bool numberFromRight = false;
    /// The text itself, which entry from the right, typing over a selection and
    /// a decimal kind's point read; without it the digits are typed as usual, a
    /// character typed over a selection goes in at its start and the point only
    /// moves the caret, nothing emptied.
    const wxString* text = nullptr;
    /// The selection [selectionFrom, selectionTo) that a typed character goes
    /// over (none while the two are equal): its slots are emptied (its literals
    /// stay) and the character is typed into its first slot, as one edit.
    long selectionFrom = 0;
    long selectionTo = 0;     ///< The selection's end (exclusive).
    /// How the locale writes a number, which the decimal kinds read when typed or pasted.
    NumberChars numbers{};
};

/// The key map of a character event: keyCode is the event's key code,
/// unicodeKey its Unicode character (WXK_NONE when it has none), modifiers
/// the wxMOD_* flags held with it. In the decimal kinds the keypad's decimal
/// key (WXK_NUMPAD_DECIMAL, WXK_NUMPAD_SEPARATOR) types the point whatever
/// character the layout gives it, and field.numbers.point typed is the point.
KeyEdit EditForChar(const FieldState& field, int keyCode, wxUniChar unicodeKey,
                                 int modifiers = 0);

/// Whether EditForChar reads the field's text (FieldState::text) for this key:
/// over a selection, in till entry, and for a decimal kind's point. Other keys
/// are decided without it, and a caller need not fetch it.
bool EditReadsText(const FieldState& field, int keyCode, wxUniChar unicodeKey);

/// The typing rule for one accepted character: overwrite a slot, move past a
/// literal, insert without a mask, put a sign at position 0 in the signed kinds.
KeyEdit EditForInsert(const FieldState& field, wxUniChar ch);

/// Cut or delete of the selection [from, to): without a mask the characters go;
/// with one its slots are emptied and its literals stay, caret at its start.
KeyEdit EditForCut(const FieldState& field, const wxString& text, long from, long to);

/// Pasted text over the selection [from, to) (empty when from == to): without a
/// mask it replaces the selection; with one the selection's slots are emptied,
/// then the characters are laid into the slots from the selection's start: each
/// must pass the kind's class and goes into the next slot (over a literal too),
/// a sign of the signed kinds to position 0, a placeholder "_" leaves its slot
/// empty, a character that is the literal at the caret steps over it; what finds
/// no slot is dropped. Control characters are never pasted. A number («12.5»,
/// «-42») pasted over the whole of a right-aligned field is shown as the
/// number it is, as SetRawValue shows it. A decimal field reads a number as
/// field.numbers writes it («1.234,56» under German is 1234.56), unless the
/// text has the mask's shape, and takes the locale's point as the point.
/// Over the whole of a decimal field a text is read as one number, as
/// ReadWholeNumber reads it («€5,758.25»); one it reads as none, or too long
/// for the slots, is refused whole: the edit changes nothing.
KeyEdit EditForPaste(const FieldState& field, const wxString& text, long from, long to,
                                  const wxString& pasted);

/// A whole text pasted over every slot of the bare mask: what SetValue and
/// ChangeValue show in a masked field (SetValue(GetValue()) changes nothing).
/// The first character left out, if any, goes to *refusal. A decimal field
/// reads a number as `numbers` writes it, as EditForPaste does.
/// An input mask's field lays the text in as Qt's setText does.
/// A decimal field refuses whole a text it reads as no number, or one too long
/// for its slots: then *current, the text the field shows, is given back where
/// the caller hands it in (the bare mask where not).
wxString PasteIntoMask(const MaskLayout& layout, const wxString& text,
                       KeyEdit* refusal = nullptr, const NumberChars& numbers = NumberChars(),
                       const wxString* current = nullptr);

/// A change of the text that the key map did not make (the input method, a
/// drag, the toolkit's own bindings, an embedder's Remove or WriteText): the
/// edit that turns the changed text `after` back into the mask's shape. The
/// change is read as one removed range of `before` and one inserted string;
/// the removed slots are emptied, the literals restored and the inserted
/// characters pasted in where they went. field.caret is the caret after the
/// change: where texts alone leave the place ambiguous, the insertion ends there.
/// Without a mask the change stays, but for the control characters it
/// inserted, which are taken out (a single-line field never takes them from a
/// drop, a paste or the input method).
KeyEdit EditForForeignChange(const FieldState& field, const wxString& before,
                                          const wxString& after);

/// GTK deletes the selection a key found before it hands the input method's
/// commit over (a dead key's, the keypad separator's), even when the field then
/// refuses the commit or the commit is empty. A masked field types a commit over
/// the selection as it types a key, so when `after` is `before` without
/// exactly [from, to) this is the edit that puts the deleted characters back
/// where they were, the caret at `from`; otherwise, and without a mask, an edit
/// with op NONE.
KeyEdit EditForDeletedSelection(const MaskLayout& layout, const wxString& before, long from, long to,
                                const wxString& after);

/// Whether a key-down is one that types a character (the keypad's digits,
/// point, separator and signs included), so a masked field keeps the selection
/// for the char event (GTK: collapsing it first, which the entry would delete).
bool IsTypingKey(int keyCode, wxUniChar unicodeKey, int modifiers);

/// Whether an operation is one of the person's commands (SELECT_ALL, COPY, CUT,
/// PASTE, UNDO, REDO), which the control runs where it comes in: its changes
/// of the text are edits of their own.
bool IsCommand(EditOp op);

/// Whether pasting display slot by slot over the empty field (EditForPaste's
/// rule for a text in the mask's shape) lays that very display, found by
/// laying it. A right-aligned field takes a whole pasted number only when its
/// rendering passes this, so that SetValue(GetValue()) changes nothing.
bool RelaysAsLaid(const MaskLayout& layout, const wxString& display);
/// The same answered without laying anything, where it can be: true when each
/// character of display goes back where it stands (then RelaysAsLaid is true
/// too); false when one would go elsewhere or be dropped, or cannot be told so.
bool RelaysInPlace(const MaskLayout& layout, const wxString& display);

/// What the toolkit's text operations make of an edit, for tests and tools that
/// follow a field's text without a window. The operations that need the
/// clipboard or a selection (COPY, CUT, PASTE, SELECT_ALL) leave the text as it is.
void SimulateEdit(const MaskLayout& layout, const KeyEdit& edit, wxString& text, long& caret);

} // namespace maskctrl

#endif
