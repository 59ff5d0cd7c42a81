// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_MASKVALIDATOR_H
#define MASKCTRL_MASKVALIDATOR_H

/// @file
/// MaskValidator, the validator of a masked field in a dialog's transfers.

#include <wx/validate.h>

#include "maskctrl/maskctrldef.h"

class MaskTextCtrl;

/// Binds a masked field to a variable of the embedder's, the way the toolkit's
/// own validators do: a dialog's TransferDataToWindow lays the variable into
/// the field, TransferDataFromWindow reads it back, and Validate refuses a field
/// that is not complete (unless told otherwise) and says why in a message box.
///
/// @snippet examples.cpp validator
///
/// A wxString takes the raw value as GetRawValue gives it; a long or a double
/// takes the field's number (a field without one reads as 0; a long is the
/// nearest whole number, halves to the even one as the integer kinds round,
/// within the range of a long).
class MASKCTRL_API MaskValidator : public wxValidator
{
public:
    /// Binds the field's raw value to *value (nullptr: validate only).
    explicit MaskValidator(wxString* value = nullptr);
    /// Binds the field's number to *value, for the number kinds.
    explicit MaskValidator(long* value);
    /// Binds the field's number to *value, for the number kinds.
    explicit MaskValidator(double* value);
    /// A validator bound to the same variable with the same settings.
    MaskValidator(const MaskValidator& other);
    MaskValidator& operator=(const MaskValidator&) = delete;
    /// Leaves the bound variable as it is.
    ~MaskValidator() override;

    /// The copy the toolkit keeps for a window (SetValidator).
    wxObject* Clone() const override;

    /// Lays the variable into the field with SetRawValue. False when the
    /// validator belongs to no MaskTextCtrl, and when the number does not fit
    /// the mask (see GetError; also logged as a warning unless SetShowMessage(false)).
    bool TransferToWindow() override;
    /// Reads the field back into the variable. False when the validator
    /// belongs to no MaskTextCtrl.
    bool TransferFromWindow() override;
    /// Whether the field may be accepted: it is complete, or empty where
    /// SetAllowEmpty allows it, or anything where SetAllowIncomplete does; a
    /// disabled field always may. When it may not, the reason is in GetError(),
    /// shown in a message box unless SetShowMessage(false), and the caret goes
    /// to the first empty slot.
    bool Validate(wxWindow* parent) override;

    /// Whether a field with empty slots passes Validate; off by default.
    void SetAllowIncomplete(bool allow);
    /// Whether a field with empty slots passes Validate.
    bool GetAllowIncomplete() const;
    /// Whether a field with no slot filled passes Validate (an optional field); off by default.
    void SetAllowEmpty(bool allow);
    /// Whether a field with no slot filled passes Validate.
    bool GetAllowEmpty() const;
    /// Whether Validate shows its refusal in a message box; on by default.
    void SetShowMessage(bool show);
    /// Whether Validate shows its refusal in a message box.
    bool GetShowMessage() const;
    /// Why the last Validate or TransferToWindow refused; empty when it did not.
    /// TransferToWindow refuses a number the mask cannot show whole (1e12 in
    /// the mask "######.##"), leaving the field as it was.
    const wxString& GetError() const;

private:
    MASKCTRL_LOCAL MaskTextCtrl* GetField() const;

    // Read and written only by the library's own functions, so that they can
    // change without breaking an application's binary.
    wxString* m_string = nullptr;
    long* m_long = nullptr;
    double* m_double = nullptr;
    bool m_allowIncomplete = false;
    bool m_allowEmpty = false;
    bool m_showMessage = true;
    wxString m_error;
};

#endif
