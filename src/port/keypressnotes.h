// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_KEYPRESSNOTES_H
#define MASKCTRL_KEYPRESSNOTES_H

// What a key press leaves for the events after it, which GTK's entry makes a
// field keep: the entry deletes a selection before it hands a typed character
// over, puts its caret where the character went once the key is over, and an
// input method's commit deletes the selection the key found first; only the
// key-down tells the keypad's decimal key from the main key of the same
// character. On the other ports the notes are taken as they are made.
//
// `edits` is the field's count of its edits: a note made at one count is
// stale at another, the text having changed since.

class wxKeyEvent;
class wxTextCtrl;

// The key-down of a key that types, for the char event that follows it.
struct TypingNote
{
    bool pending = false;
    unsigned long edits = 0;  // the field's edit count then
    long from = 0;            // the selection the character goes over (from == to: none)
    long to = 0;
    long caret = 0;           // the caret, one of its ends
    bool collapsed = false;   // the key-down collapsed the selection
    bool keypadPoint = false; // the keypad's decimal key
};

class KeyPressNotes
{
public:
    // A key-down: the selection it finds, whether it composes (a dead or
    // Compose key, whose commit comes with a later key), and for a key that
    // types its note, the selection collapsed where the entry would delete it.
    void KeyDown(wxTextCtrl& field, const wxKeyEvent& event, bool types, unsigned long edits);
    // A char event: a composition under way ends with it.
    void CharArrived() { m_composing = false; }
    // The key-down's note for this char event, once: none when it is stale.
    TypingNote TakeForChar(unsigned long edits);

    // A refused character leaves the selection it would have gone over: kept
    // until RestoreSelection, unless the field is edited or clicked first.
    void KeepSelection(const TypingNote& typing, unsigned long edits);
    void RestoreSelection(wxTextCtrl& field, unsigned long edits);

    // The commit's deletion of the selection the key found is undone: the
    // commit then goes over that selection as the key's character would.
    const TypingNote& Found() const { return m_found; }
    void SelectionRestored();
    // A change taken in before the char event: the note stays good for it.
    void ChangeTakenIn(unsigned long edits);
    // A foreign change over: a restored selection no char event took (the
    // commit was empty) is kept as a refused character's is; whether it was.
    bool ForeignChangeEnded(unsigned long edits);

    // The caret a foreign change leaves, put back once the entry moved it.
    void KeepCaret(long caret, unsigned long edits);
    void RestoreCaret(wxTextCtrl& field, unsigned long edits);
    // The caret placed since (by the field or a click): nothing to put back.
    void CaretPlaced() { m_caretToKeep = -1; }
    void Clicked();

private:
    TypingNote m_typing;
    TypingNote m_kept;   // a refused character's selection, until restored (pending)
    TypingNote m_found;  // the selection the last key-down found
    bool m_restored = false;  // a change put that selection back; typing goes over it
    bool m_composing = false; // a dead or Compose key's commit is still to come
    long m_caretToKeep = -1;
    unsigned long m_caretEdits = 0;
};

#endif
