// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "maskctrl/maskvalidator.h"

#include "maskctrl/maskformat.h"
#include "maskctrl/masktextctrl.h"
#include "maskctrl/numberformat.h"
#include "core/masklayout.h"
#include "core/translation.h"

#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>

#include <climits>
#include <cmath>

using namespace maskctrl;

namespace
{

// The nearest whole number, held within the range of a long.
long ToLong(const wxString& raw)
{
    long whole = 0;
    if (raw.ToCLong(&whole))
        return whole;
    const double number = std::nearbyint(ReadNumber(raw));
    if (number >= static_cast<double>(LONG_MAX))
        return LONG_MAX;
    if (number <= static_cast<double>(LONG_MIN))
        return LONG_MIN;
    return static_cast<long>(number);
}

// A double as a raw value: with the mask's decimals in a decimal field, whole
// in an integer field, else with every digit it needs.
wxString NumberText(const MaskTextCtrl& field, double value)
{
    if (FillOf(field.GetKind()) != MaskFill::RIGHT)
        return wxString::FromCDouble(value);
    FixedFormat format;
    format.decimals = IsDecimalKind(field.GetKind()) ? CountDecimals(field.GetMask()) : 0;
    return FormatFixed(value, format);
}

// What a person calls the field: its accessible name, else the text of the
// label placed just before it, as a screen reader finds it.
wxString FieldName(const MaskTextCtrl& field)
{
    if (!field.GetAccessibleName().empty())
        return field.GetAccessibleName();
    const wxWindow* const parent = field.GetParent();
    if (parent == nullptr)
        return wxString();
    const wxWindow* before = nullptr;
    for (const wxWindow* child : parent->GetChildren())
    {
        if (child == &field)
            break;
        before = child;
    }
    const auto* label = dynamic_cast<const wxStaticText*>(before);
    if (label == nullptr)
        return wxString();
    wxString name = label->GetLabelText();
    name.Trim(true).Trim(false);
    if (name.EndsWith(":"))
        name.RemoveLast(); // «Amount:» names the field «Amount»
    return name.Trim(true);
}

// The field's mask, compiled from what it tells: only a transfer or a validation needs it here.
MaskLayout LayoutOf(const MaskTextCtrl& field)
{
    const wxString input = field.GetInputMask();
    return input.empty() ? CompileMask(field.GetKind(), field.GetMask()) : CompileInputMask(input);
}

// The required slots left empty (or, with an input mask, holding what they do not take).
size_t EmptySlots(const MaskTextCtrl& field)
{
    return MissingSlots(LayoutOf(field), field.GetValue());
}

// Which field is not filled in, and how much of it is missing.
wxString IncompleteMessage(const MaskTextCtrl& field)
{
    const size_t empty = EmptySlots(field);
    const wxString name = FieldName(field);
    if (name.empty())
        return wxString::Format(TranslatePlural("The field is not filled in: %zu place is still empty.",
                                                "The field is not filled in: %zu places are still empty.", empty),
                                empty);
    return wxString::Format(TranslatePlural("%s is not filled in: %zu place is still empty.",
                                            "%s is not filled in: %zu places are still empty.", empty),
                            name, empty);
}

} // namespace

MaskValidator::MaskValidator(wxString* value) : m_string(value)
{
}

MaskValidator::MaskValidator(long* value) : m_long(value)
{
}

MaskValidator::MaskValidator(double* value) : m_double(value)
{
}

// The toolkit's event handlers cannot be copied: a validator copies its base with Copy().
// NOLINTNEXTLINE(bugprone-copy-constructor-init)
MaskValidator::MaskValidator(const MaskValidator& other)
    : wxValidator(), m_string(other.m_string), m_long(other.m_long), m_double(other.m_double),
      m_allowIncomplete(other.m_allowIncomplete), m_allowEmpty(other.m_allowEmpty),
      m_showMessage(other.m_showMessage)
{
    Copy(other);
}

MaskValidator::~MaskValidator() = default;

wxObject* MaskValidator::Clone() const
{
    return new MaskValidator(*this);
}

void MaskValidator::SetAllowIncomplete(bool allow)
{
    m_allowIncomplete = allow;
}

bool MaskValidator::GetAllowIncomplete() const
{
    return m_allowIncomplete;
}

void MaskValidator::SetAllowEmpty(bool allow)
{
    m_allowEmpty = allow;
}

bool MaskValidator::GetAllowEmpty() const
{
    return m_allowEmpty;
}

void MaskValidator::SetShowMessage(bool show)
{
    m_showMessage = show;
}

bool MaskValidator::GetShowMessage() const
{
    return m_showMessage;
}

const wxString& MaskValidator::GetError() const
{
    return m_error;
}

MaskTextCtrl* MaskValidator::GetField() const
{
    return dynamic_cast<MaskTextCtrl*>(GetWindow());
}

bool MaskValidator::TransferToWindow()
{
    m_error.clear();
    MaskTextCtrl* field = GetField();
    if (field == nullptr)
        return false;
    if (m_string != nullptr)
    {
        field->SetRawValue(*m_string);
        return true;
    }
    if (m_long == nullptr && m_double == nullptr)
        return true;
    const wxString number = m_long != nullptr ? wxString::Format("%ld", *m_long) : NumberText(*field, *m_double);
    // A number the mask cannot show whole would be shown, and read back, as another.
    const MaskLayout layout = LayoutOf(*field);
    if (!ShowsWholeValue(layout, RenderValue(layout, number)))
    {
        m_error = wxString::Format(Translate("The value %s does not fit the field."), number);
        if (m_showMessage)
            wxLogWarning("%s", m_error); // beside the toolkit's own "Could not transfer data"
        return false;
    }
    field->SetRawValue(number);
    return true;
}

bool MaskValidator::TransferFromWindow()
{
    MaskTextCtrl* field = GetField();
    if (field == nullptr)
        return false;
    const wxString raw = field->GetRawValue();
    if (m_string != nullptr)
        *m_string = raw;
    else if (m_long != nullptr)
        *m_long = ToLong(raw);
    else if (m_double != nullptr)
        *m_double = ReadNumber(raw);
    return true;
}

bool MaskValidator::Validate(wxWindow* parent)
{
    m_error.clear();
    MaskTextCtrl* field = GetField();
    if (field == nullptr)
        return false;
    if (!field->IsEnabled() || m_allowIncomplete || field->IsComplete() ||
        (m_allowEmpty && field->IsEmpty()))
        return true;
    const long empty = field->GetFirstEmptySlot();
    m_error = IncompleteMessage(*field);
    if (m_showMessage)
        wxMessageBox(m_error, Translate("Validation conflict"), wxOK | wxICON_EXCLAMATION, parent);
    field->SetFocus();
    field->SetInsertionPoint(empty);
    return false;
}
