#ifndef MASKCTRL_MASKTEXTCTRL_H
#define MASKCTRL_MASKTEXTCTRL_H

#include <wx/textctrl.h>

#include "maskctrl/maskctrldef.h"
#include "maskctrl/maskkind.h"

struct KeyEdit;
struct FieldState;

// A single-line text field held to a mask: "#" is an editable slot, shown as
// "_" while empty; "." is the decimal point; every other character is a literal
// that typing never changes. The field's kind (MaskKind) decides which typed
// characters are let in and how a value is laid into the mask.
//
// Every change of a masked field's text, whatever makes it (keys, the
// clipboard, the input method, drags, the toolkit's SetValue, ChangeValue,
// WriteText, Replace, Remove), ends in the mask: the field never shows a text
// out of its mask's shape, and each edit sends one wxEVT_TEXT with the final text.
//
//     auto* amount = new MaskTextCtrl(parent, wxID_ANY);
//     amount->SetMask(MASK_DECIMAL, "######.##");
//     amount->SetRawValue("12.5");           // shows «___12.50»
//     wxString raw = amount->GetRawValue();  // «12.50»
class MASKCTRL_API MaskTextCtrl : public wxTextCtrl
{
public:
    // The toolkit text control's arguments; the field has no mask until SetMask.
    MaskTextCtrl(wxWindow* parent, wxWindowID id,
                 const wxString& value = wxEmptyString,
                 const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize,
                 long style = 0,
                 const wxValidator& validator = wxDefaultValidator,
                 const wxString& name = wxTextCtrlNameStr);
    ~MaskTextCtrl() override;

    // Sets the kind (a MaskKind value) and the mask ("" for none), removes any
    // length limit (the mask itself holds the length) and turns advance-on-Enter
    // on. The text shown stays until the next SetRawValue.
    void SetMask(int kind, const wxString& mask);

    // Whether Return moves the focus to the next control.
    void SetAdvanceOnEnter(bool advance);

    // Lays a raw value (the slot characters, without literals) into the mask
    // and shows it; decimal kinds are normalised to the mask's decimals first.
    void SetRawValue(const wxString& value);

    // The text as a number with the mask's decimals for the decimal kinds
    // («12.5» → «12.50»); for every other kind the text unchanged.
    wxString FormatNumber(wxString text) const;

    // The characters in the editable slots without placeholders and literals;
    // decimal kinds give the normalised number («_____0.00€» → «0.00»).
    wxString GetRawValue();

    // The text shown, with every placeholder "_" as a blank.
    wxString GetBlankedText();

    // Empties the field back to its bare mask (decimal kinds: to zero).
    void ClearValue();

    // Puts one character at the caret by the typing rule: it overwrites a
    // slot, only moves the caret past a literal, and is inserted without a mask.
    // The character is not checked against the kind (typing does that).
    void InsertChar(wxUniChar ch);

    // The key map (see the README), connected in the constructor: OnChar does
    // every key's edit and consumes the event, except Tab in a field without
    // wxTE_PROCESS_TAB and Alt keys; OnKeyDown re-renders on Return (either
    // Enter key) and moves the focus on when advance-on-Enter is set.
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    // The clipboard through the mask: copy the selection as shown; cut empties
    // its slots; paste lays the text into the slots from the caret (over the
    // selection), each character held to the kind's class. Without a mask, the usual.
    void CopySelection();
    void CutSelection();
    void PasteText(const wxString& text);

    // The kind, the mask and the Return flag as SetMask and SetAdvanceOnEnter left them.
    int GetKind() const { return m_kind; }
    const wxString& GetMask() const { return m_mask; }
    bool GetAdvanceOnEnter() const { return m_advanceOnEnter; }

protected:
    // A text change that the control did not make itself is put back into the
    // mask here, before any handler sees its wxEVT_TEXT.
    bool TryBefore(wxEvent& event) override;
    // SetValue and ChangeValue lay their text into a masked field as a paste
    // over the whole field does.
    void DoSetValue(const wxString& value, int flags) override;
    // At least as wide as the whole mask in the field's font.
    wxSize DoGetBestSize() const override;

private:
    class OwnChange;

    FieldState State() const;
    void Reconcile();
    void KeepCaretAfterForeignChange();
    void RestoreKeptCaret();
    void OnLeftDown(wxMouseEvent& event);
    void ReRender();
    void ShowDisplay(const wxString& display);
    void ApplyEdit(const KeyEdit& edit);
    void CollapseSelectionForTyping(const wxKeyEvent& event);
    void OnCtrlReturn(wxCommandEvent& event);
    void OnClipboardEvent(wxClipboardTextEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void OnMiddleDown(wxMouseEvent& event);
    void GetSelectionOrCaret(long& from, long& to) const;
    void DeleteSelection();

    // Until SetMask: a field without a mask that takes every character and keeps the focus on Return.
    int m_kind = MASK_NONE;
    wxString m_mask;
    wxString m_value;
    bool m_advanceOnEnter = false;

    wxString m_shown;           // the text listeners were last told of
    int m_ownChanges = 0;       // nesting depth of the control's own changes
    int m_announce = 0;         // when the outermost of them sends its event (OwnChange::Announce)
    bool m_announcing = false;  // the event the control sends itself is on its way
    unsigned long m_edits = 0;  // counts every edit, so a late caret fix knows it is still due
    long m_caretToKeep = -1;    // where a foreign change's caret belongs, until restored
    unsigned long m_caretEdits = 0;
};

#endif
