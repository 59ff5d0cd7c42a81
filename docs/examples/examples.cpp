// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// The code examples of the public headers' documentation, each between its
// two markers as the API reference shows it.
#include "examples.h"

#include "maskctrl/masktextctrl.h"
#include "maskctrl/maskvalidator.h"

#include <wx/dialog.h>

std::vector<wxString> RunFieldExample(wxWindow* parent)
{
    //! [field]
    auto* amount = new MaskTextCtrl(parent, wxID_ANY);
    amount->SetMask(MASK_DECIMAL, "######.##");
    amount->SetRawValue("12.5");           // shows «____12.50»
    wxString raw = amount->GetRawValue();  // «12.50»
    //! [field]
    return {amount->GetValue(), raw};
}

std::vector<wxString> RunRefusalExample(wxWindow* parent)
{
    auto* field = new MaskTextCtrl(parent, wxID_ANY);
    //! [refusal]
    wxString noRoom;
    field->SetMask(MASK_DIGIT_TEXT, "##-##");
    field->SetRawValue("");      // the bare mask, the caret at its start
    field->Bind(wxEVT_MASK_REFUSED, [&noRoom](MaskTextEvent& event) {
        if (event.GetReason() == MaskRefusal::PAST_END)
            noRoom += event.GetRefusedChar();
    });
    field->PasteText("123456");  // shows «12-34»; noRoom is «5», a paste tells of its first
    //! [refusal]
    std::vector<wxString> seen{field->GetValue(), noRoom};
    field->Destroy(); // its handler refers to this function's noRoom
    return seen;
}

std::vector<wxString> RunValidatorExample(wxDialog* dialog)
{
    auto* field = new MaskTextCtrl(dialog, wxID_ANY);
    //! [validator]
    field->SetMask(MASK_DECIMAL, "######.##");
    double amount = 12.5;
    field->SetValidator(MaskValidator(&amount));
    dialog->TransferDataToWindow();  // the field shows «____12.50»
    //! [validator]
    std::vector<wxString> seen{field->GetValue()};
    field->Destroy(); // its validator refers to this function's amount
    return seen;
}
