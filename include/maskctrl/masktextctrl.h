// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_MASKTEXTCTRL_H
#define MASKCTRL_MASKTEXTCTRL_H

#include <wx/textctrl.h>

#include "maskctrl/maskctrldef.h"
#include "maskctrl/maskevent.h"
#include "maskctrl/maskkind.h"

/// @file
/// MaskTextCtrl, the masked text-entry control.

#include <memory>

class WXDLLIMPEXP_FWD_CORE wxMenu;

namespace maskctrl
{
struct FieldState;
struct KeyEdit;
struct MaskLayout;
}

/// A single-line text field held to a mask: "#" is an editable slot, shown as
/// "_" while empty; "." is the decimal point; every other character is a literal
/// that typing never changes. The field's kind (MaskKind) decides which typed
/// characters are let in and how a value is laid into the mask.
///
/// Until SetMask is called the field is a plain wxTextCtrl in every way. Once
/// it has a mask (MASK_NONE and "" included) it keeps its key map (see the
/// README) and
/// every change of a masked field's text, whatever makes it (keys, the
/// clipboard, the input method, drags, the toolkit's SetValue, ChangeValue,
/// WriteText, Replace, Remove), ends in the mask: the field never shows a text
/// out of its mask's shape, and each edit sends one wxEVT_TEXT with the final text.
///
/// The events of one edit come in one order, whatever made it: wxEVT_TEXT with
/// the final text, then wxEVT_MASK_REFUSED if a character was left out, then
/// wxEVT_MASK_COMPLETE if the edit filled the last empty slot. ChangeValue
/// sends none of them.
///
/// @snippet examples.cpp field
///
/// @beginEventEmissionTable{MaskTextEvent}
/// @event{EVT_MASK_REFUSED(id, func)}
///     Process a wxEVT_MASK_REFUSED event: a typed or pasted character was
///     left out, not of the field's kind or past its last slot
///     (MaskTextEvent::GetRefusedChar, MaskTextEvent::GetPosition,
///     MaskTextEvent::GetReason).
/// @event{EVT_MASK_COMPLETE(id, func)}
///     Process a wxEVT_MASK_COMPLETE event: an edit filled the last empty slot.
/// @endEventTable
///
/// As a wxTextCtrl it also sends the toolkit's wxCommandEvent events:
/// EVT_TEXT(id, func) once for every edit, with the final text, and
/// EVT_TEXT_ENTER(id, func) for Return with wxTE_PROCESS_ENTER.
///
/// @see MaskValidator, MaskTextCtrlXmlHandler
class MASKCTRL_API MaskTextCtrl : public wxTextCtrl
{
public:
    /// A field not created yet, for two-step creation: Create makes its window.
    MaskTextCtrl();
    /// Creates the field with the toolkit text control's arguments; it is a
    /// plain wxTextCtrl until SetMask.
    MaskTextCtrl(wxWindow* parent, wxWindowID id,
                 const wxString& value = wxEmptyString,
                 const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize,
                 long style = 0,
                 const wxValidator& validator = wxDefaultValidator,
                 const wxString& name = wxTextCtrlNameStr);
    /// Makes the window of a field made with the default constructor, as
    /// wxTextCtrl::Create does; false if the toolkit could not.
    bool Create(wxWindow* parent, wxWindowID id,
                const wxString& value = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize,
                long style = 0,
                const wxValidator& validator = wxDefaultValidator,
                const wxString& name = wxTextCtrlNameStr);
    /// Destroys the field (the toolkit's window is destroyed with it).
    ~MaskTextCtrl() override;

    /// Sets the kind (a MaskKind value) and the mask ("" for none), removes any
    /// length limit (the mask itself holds the length), turns advance-on-Enter
    /// on and lays the field out left to right, whatever its parent's direction.
    /// The text shown stays until the next SetRawValue or the field's next
    /// edit, which lays it into the mask first. A multi-line control takes no
    /// mask: SetMask with one fails a check and changes nothing. An empty mask
    /// is taken for every kind; a number kind's field then has no slots, and
    /// where wxLogDebug is active (wxDEBUG_LEVEL) that is logged: most often
    /// it is a mask of non-ASCII characters written as a narrow literal, which
    /// a program without a locale reads as "" (write wxString::FromUTF8("…")).
    void SetMask(int kind, const wxString& mask);

    /// Sets a mask with a class per slot, in the syntax of Qt's
    /// QLineEdit::setInputMask, in place of any SetMask (SetMask in turn
    /// replaces it). Each mask character is one position:
    ///
    /// | Character | The slot takes                         |
    /// |-----------|----------------------------------------|
    /// | A, a      | a letter A-Z, a-z                      |
    /// | N, n      | a letter or a digit 0-9                |
    /// | X, x      | any printable character                |
    /// | 9, 0      | a digit 0-9                            |
    /// | D, d      | a digit 1-9                            |
    /// | #         | a digit, "+" or "-"                    |
    /// | H, h      | a hexadecimal digit 0-9, A-F, a-f      |
    /// | B, b      | a binary digit 0 or 1                  |
    ///
    /// The upper-case classes (and 9) must be filled; the lower-case ones (and
    /// 0 and #) may stay blank. ">" turns the letters of the slots after it
    /// upper case, "<" lower case, "!" neither; "" makes the next character a
    /// literal ("\A" is an «A»); "{", "}", "[" and "]" are dropped, as Qt
    /// reserves them; any other character is a literal. The first ";" ends the
    /// mask and the character after it is the blank an empty slot shows (a
    /// space by default): "HH:HH:HH;_". A mask that is "" or begins with ";"
    /// is none: the field takes every character, as with SetMask(MASK_NONE, "").
    /// Letters and digits are ASCII, as Qt documents them.
    ///
    /// On such a field GetValue() is the text shown, blanks included (Qt's
    /// displayText()); SetValue and ChangeValue lay a text in as Qt's setText
    /// does, a character going on to the next slot that takes it; GetRawValue()
    /// gives the slot characters without blanks, in order; IsComplete() tells
    /// whether every slot holds a character it takes, the optional ones
    /// allowed to stay blank (Qt's hasAcceptableInput()). GetKind() is then
    /// MASK_NONE and GetMask() "". The text shown is laid into the mask at once.
    /// The placeholder settings apply to SetMask's kinds only.
    void SetInputMask(const wxString& inputMask);
    /// The mask SetInputMask set, as it was given; "" when the field has none
    /// or has SetMask's.
    wxString GetInputMask() const;

    /// Sets whether Return moves the focus to the next control.
    void SetAdvanceOnEnter(bool advance);

    /// Lays a raw value (the slot characters, without literals) into the mask
    /// and shows it; decimal kinds are normalised to the mask's decimals first.
    /// A raw value writes its point as «.» whatever the locale («12,50» reads
    /// as 12, the number it begins with); SetValue reads the locale's numbers.
    void SetRawValue(const wxString& value);

    /// The text as a number with the mask's decimals for the decimal kinds
    /// («12.5» → «12.50»); for every other kind the text unchanged.
    wxString FormatNumber(wxString text) const;

    /// The characters in the editable slots without placeholders and literals;
    /// decimal kinds give the normalised number («_____0.00€» → «0.00»), its
    /// point always «.», whatever the locale writes.
    wxString GetRawValue();
    /// GetRawValue of a const field (it keeps no copy of the text).
    wxString GetRawValue() const;

    /// The text shown, with every placeholder "_" as a blank.
    wxString GetBlankedText();
    /// GetBlankedText of a const field.
    wxString GetBlankedText() const;

    /// Empties a masked field as SetValue("") does: the bare mask, zero for
    /// the decimal kinds (wxTextCtrl's Clear would leave no number).
    void Clear() override;

    /// Empties the field back to its bare mask (decimal kinds: to zero).
    void ClearValue();

    /// Puts one character at the caret by the typing rule: it overwrites a
    /// slot, only moves the caret past a literal (stepping over it when it is
    /// that literal), and is inserted without a mask.
    /// The character is not checked against the kind (typing does that).
    void InsertChar(wxUniChar ch);

    /// The key map of a character event (see the README), connected in the
    /// constructor: does every key's edit and consumes the event, except Tab in
    /// a field without wxTE_PROCESS_TAB and Alt keys, which go on to the toolkit.
    /// A character typed over a selection empties its slots (its literals
    /// stay) and goes into its first slot, in one edit; one the field refuses
    /// leaves the selection. In the decimal kinds the keypad's decimal key and
    /// the current wxUILocale's decimal point are the point, which ends the
    /// whole number: the caret goes past the mask's point.
    void OnChar(wxKeyEvent& event);
    /// Connected in the constructor: re-renders on Return (either Enter key)
    /// and moves the focus on when advance-on-Enter is set; in a masked field,
    /// before a key that types, keeps the selection for the char event (on GTK
    /// collapsing it, which the entry would otherwise delete) and whether the
    /// key is the keypad's decimal key.
    void OnKeyDown(wxKeyEvent& event);

    /// Copies the selection as shown, placeholders included, to the clipboard.
    void CopySelection();
    /// Copies the selection, then empties its slots (its literals stay);
    /// without a mask the selection is deleted.
    void CutSelection();
    /// Lays the text into the slots from the caret (over the selection, whose
    /// slots are emptied first), each character held to the kind's class, as
    /// EditForPaste describes; without a mask it replaces the selection. A
    /// decimal field reads a number as the current wxUILocale writes it
    /// («1.234,56» under German is 1234.56) and the locale's point as its point.
    void PasteText(const wxString& text);

    /// The kind as SetMask left it (MASK_NONE before).
    int GetKind() const;
    /// The mask as SetMask left it ("" before), without the characters no field can hold.
    const wxString& GetMask() const;
    /// Whether Return moves the focus on, as SetMask and SetAdvanceOnEnter left it.
    bool GetAdvanceOnEnter() const;

    /// Whether every slot is filled; a right-aligned field is when it holds a
    /// number (a decimal field always does, an integer one once it has a
    /// digit), and so is a field without a mask.
    bool IsComplete() const;
    /// Whether no slot is filled (without a mask: whether the text is empty).
    /// In a masked field this replaces wxTextEntry's test for an empty text,
    /// which a field showing its bare mask never passes.
    bool IsEmpty() const override;
    /// The position of the first empty slot, or wxNOT_FOUND when there is none.
    long GetFirstEmptySlot() const;

    /// Whether a refused character also sounds the bell (wxBell); off by default.
    void SetBellOnError(bool bell);
    /// Whether a refused character sounds the bell.
    bool GetBellOnError() const;

    /// Turns the field's undo history on or off (off by default, and then
    /// Ctrl+Z and Ctrl+Y type nothing). While on, every edit is one step, undone
    /// by Ctrl+Z or the context menu and redone by Ctrl+Y or Ctrl+Shift+Z. The
    /// embedder's SetValue, ChangeValue, SetRawValue, ClearValue and SetMask start
    /// a new history, as a new value does in the toolkit's other entries.
    void SetUndoEnabled(bool enable);
    /// Whether the field keeps an undo history.
    bool IsUndoEnabled() const;
    /// Whether there is an edit to undo.
    bool CanUndo() const override;
    /// Whether there is an undone edit to redo.
    bool CanRedo() const override;
    /// Gives back the text and caret from before the last edit.
    void Undo() override;
    /// Makes the edit undone last again.
    void Redo() override;

    /// Off by default: a character typed on a literal only moves the caret past
    /// it. On: it goes into the next slot after the caret, as if the literal had been typed.
    void SetSkipLiterals(bool skip);
    /// Whether a character typed on a literal goes into the next slot.
    bool GetSkipLiterals() const;

    /// Off by default. On, in the right-aligned kinds a digit typed into the
    /// whole-number part goes in just left of the decimal point (in the integer
    /// kinds at the last slot) and shifts the digits before it left, as a till
    /// takes them: «1234» typed into «_____0.00€» gives «__1234.00€».
    void SetNumberEntryFromRight(bool fromRight);
    /// Whether digits go into the whole-number part from the right.
    bool GetNumberEntryFromRight() const;

    /// The character an empty slot shows, "_" by default. Only the native field
    /// shows it: GetValue, wxEVT_TEXT, the raw value, the blanked text and every
    /// rule still read and write "_" for an empty slot, and SetValue takes
    /// either. Choose a character the field's kind does not take: one typed into
    /// a slot would read as empty. A control character, or one no native field
    /// can hold, is ignored.
    void SetPlaceholder(wxUniChar placeholder);
    /// The character an empty slot shows while placeholders are shown.
    wxUniChar GetPlaceholder() const;

    /// Off by default. On, empty slots show blank (a no-break space) while the
    /// field does not have the focus, and the placeholder while it has.
    void SetPlaceholdersOnlyWhileFocused(bool onlyWhileFocused);
    /// Whether empty slots show blank while the field does not have the focus.
    bool GetPlaceholdersOnlyWhileFocused() const;

    /// Off by default. On, a decimal field (MASK_DECIMAL, MASK_SIGNED_DECIMAL)
    /// shows its point as the current wxUILocale writes it, «____12,50€» under
    /// a German locale, as SetPlaceholder shows its placeholder: GetValue,
    /// wxEVT_TEXT, the raw value and every rule still read «.», and SetValue
    /// takes either. The locale is read again when the field takes the focus.
    /// Whatever this says, a decimal field takes the locale's point typed or
    /// pasted as its point, and the keypad's decimal key as the point.
    void SetLocaleNumbers(bool localeNumbers);
    /// Whether a decimal field shows its point as the locale writes it.
    bool GetLocaleNumbers() const;

    /// Off by default. On, the field is tidied when it loses the focus, as
    /// Return and End tidy it (its value laid into the mask again, a decimal
    /// field's number with the mask's decimals: «42____.__€» shows
    /// «____42.00€»), as the toolkit's number validators tidy their field. The
    /// tidying is an edit: one wxEVT_TEXT when the text changes, and a step in the history.
    void SetTidyOnFocusLoss(bool tidy);
    /// Whether the field is tidied when it loses the focus.
    bool GetTidyOnFocusLoss() const;

    /// The toolkit's WriteText; the field's own edits show its placeholder.
    void WriteText(const wxString& text) override;

    /// The toolkit's SetInsertionPoint. A caret placed after a change the
    /// field did not make stays where it is put (the field would otherwise put
    /// back, when idle, the caret it chose for that change).
    void SetInsertionPoint(long pos) override;
    /// The toolkit's SetSelection; the selection stays, as SetInsertionPoint's caret does.
    void SetSelection(long from, long to) override;

    /// The name assistive technology (a screen reader) gives the field; none
    /// until set, and the toolkit's own then stands.
    void SetAccessibleName(const wxString& name);
    /// The accessible name as SetAccessibleName left it.
    const wxString& GetAccessibleName() const;

    /// A description for assistive technology in place of the field's own;
    /// an empty one gives the field's own back.
    void SetAccessibleDescription(const wxString& description);
    /// The description assistive technology reads: the embedder's, or else
    /// the field's own, kept up to date after every edit: the raw value and
    /// the mask's format in words (DescribeField), e.g. "value ABCD;
    /// 4 letters, dash, 6 letters"; empty for a field without a mask.
    wxString GetAccessibleDescription() const;

protected:
    /// A text change that the control did not make itself is put back into the
    /// mask here, before any handler sees its wxEVT_TEXT.
    bool TryBefore(wxEvent& event) override;
    /// SetValue and ChangeValue lay their text into a masked field as a paste
    /// over the whole field does: a decimal field reads a number as the current
    /// wxUILocale writes it, and the text it shows itself as it stands.
    void DoSetValue(const wxString& value, int flags) override;
    /// At least as wide as the whole mask in the field's font.
    wxSize DoGetBestSize() const override;
    /// The text with "_" for every empty slot, whatever placeholder it shows.
    wxString DoGetValue() const override;

private:
    class OwnChange;
    struct Private;
    struct ChangeRecord;

    MASKCTRL_LOCAL void BindMaskHandlers();
    MASKCTRL_LOCAL maskctrl::FieldState StateForEdit();
    MASKCTRL_LOCAL maskctrl::FieldState State() const;
    MASKCTRL_LOCAL void SetNativeValue(const wxString& text, int flags);
    MASKCTRL_LOCAL void LayIntoMask();
    MASKCTRL_LOCAL void UseLayout(maskctrl::MaskLayout layout);
    MASKCTRL_LOCAL bool SendTextEnter();
    MASKCTRL_LOCAL void ClickDefaultButton();
    MASKCTRL_LOCAL void ChangeEnded(const wxString& before, const ChangeRecord& change);
    MASKCTRL_LOCAL void RecordStep(const wxString& before, const ChangeRecord& change);
    MASKCTRL_LOCAL void SendRefusal(const maskctrl::KeyEdit& refusal);
    MASKCTRL_LOCAL void SendComplete();
    MASKCTRL_LOCAL void ReplayStep(const wxString& text, long from, long to);
    MASKCTRL_LOCAL void ShowPlaceholderNow();
    MASKCTRL_LOCAL void OnFocusChange(wxFocusEvent& event);
    MASKCTRL_LOCAL void AppendUndoItems(wxMenu& menu) const;
    MASKCTRL_LOCAL bool HasUntoldChange() const;
    MASKCTRL_LOCAL void TakeInUntoldChange();
    MASKCTRL_LOCAL void Reconcile();
    MASKCTRL_LOCAL void LiftNativeLimit();
    MASKCTRL_LOCAL void KeepCaretAfterForeignChange();
    MASKCTRL_LOCAL void RestoreKeptCaret();
    MASKCTRL_LOCAL void OnLeftDown(wxMouseEvent& event);
    MASKCTRL_LOCAL void ReRender();
    MASKCTRL_LOCAL void ShowDisplay(const wxString& display);
    MASKCTRL_LOCAL void ApplyEdit(const maskctrl::KeyEdit& edit);
    MASKCTRL_LOCAL void Perform(const maskctrl::KeyEdit& edit);
    MASKCTRL_LOCAL void ReplaceRange(long from, long to, const wxString& text);
    MASKCTRL_LOCAL void MoveCaret(const maskctrl::KeyEdit& edit);
    MASKCTRL_LOCAL void RestoreKeptSelection();
    MASKCTRL_LOCAL void OnCtrlReturn(wxCommandEvent& event);
    MASKCTRL_LOCAL void OnClipboardEvent(wxClipboardTextEvent& event);
    MASKCTRL_LOCAL void OnContextMenu(wxContextMenuEvent& event);
    MASKCTRL_LOCAL void OnMenuCommand(wxCommandEvent& event);
    MASKCTRL_LOCAL void OnMiddleDown(wxMouseEvent& event);
    MASKCTRL_LOCAL void PlaceMiddleClick(const wxMouseEvent& click);
    MASKCTRL_LOCAL void PasteClipboard(bool primary, const wxMouseEvent* click = nullptr);
    MASKCTRL_LOCAL void GetSelectionOrCaret(long& from, long& to) const;
    MASKCTRL_LOCAL void DeleteSelection();
    MASKCTRL_LOCAL void TellAccessibility();
    MASKCTRL_LOCAL void TellAccessibility(const wxString& text);

    // All of the field's state: a member added there leaves the class's layout,
    // and so the library's ABI, as it is.
    std::unique_ptr<Private> m_private;

    wxDECLARE_DYNAMIC_CLASS(MaskTextCtrl);
};

#endif
