// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "maskctrl/maskxrc.h"

#include "maskctrl/masktextctrl.h"

#include <climits>

using namespace maskctrl;

#if wxUSE_XRC

wxIMPLEMENT_DYNAMIC_CLASS(MaskTextCtrlXmlHandler, wxXmlResourceHandler);

MaskTextCtrlXmlHandler::MaskTextCtrlXmlHandler()
{
    // Each line makes one style name readable in the resource's style element; AddWindowStyles
    // adds those common to all windows.
    XRC_ADD_STYLE(wxTE_PROCESS_ENTER);
    XRC_ADD_STYLE(wxTE_PROCESS_TAB);
    XRC_ADD_STYLE(wxTE_READONLY);
    XRC_ADD_STYLE(wxTE_NOHIDESEL);
    XRC_ADD_STYLE(wxTE_LEFT);
    XRC_ADD_STYLE(wxTE_CENTRE);
    XRC_ADD_STYLE(wxTE_RIGHT);
    AddWindowStyles();
}

// A MaskKind by its name or its number; anything else is no mask kind.
int MaskTextCtrlXmlHandler::GetKind()
{
    // Surrounding blanks are dropped, but names are then compared with case: "mask_integer" is not
    // found in the table.
    const wxString text = GetParamValue("kind").Strip(wxString::both);
    static const struct
    {
        const char* name;
        int kind;
    } kinds[] = {
        {"MASK_ALPHANUMERIC", MASK_ALPHANUMERIC}, {"MASK_ALPHABETIC", MASK_ALPHABETIC},
        {"MASK_INTEGER", MASK_INTEGER},           {"MASK_SIGNED_INTEGER", MASK_SIGNED_INTEGER},
        {"MASK_DECIMAL", MASK_DECIMAL},           {"MASK_SIGNED_DECIMAL", MASK_SIGNED_DECIMAL},
        {"MASK_DIGIT_TEXT", MASK_DIGIT_TEXT},     {"MASK_NONE", MASK_NONE},
    };
    for (const auto& known : kinds)
        if (text == known.name)
            return known.kind;
    long number = MASK_NONE;
    // The range is checked before narrowing: where long has 64 bits, 4294967297 would otherwise
    // become 1. A missing or blank kind quietly gives MASK_NONE, while unreadable text is also
    // reported.
    if (text.empty() || !text.ToLong(&number) || number < INT_MIN || number > INT_MAX)
    {
        if (!text.empty())
            ReportParamError("kind", "unknown mask kind \"" + text + "\"");
        return MASK_NONE;
    }
    return static_cast<int>(number);
}

wxObject* MaskTextCtrlXmlHandler::DoCreateResource()
{
    auto* field = new MaskTextCtrl(m_parentAsWindow, GetID(), wxEmptyString, GetPosition(),
                                   GetSize(), GetStyle(), wxDefaultValidator, GetName());
    SetupWindow(field);
    // <inputmask> is a mask in Qt's syntax (SetInputMask), in place of <kind> and <mask>.
    if (HasParam("inputmask"))
        field->SetInputMask(GetParamValue("inputmask"));
    else
        field->SetMask(GetKind(), GetParamValue("mask"));
    // Without the element, the field keeps its default, which is off.
    if (HasParam("advance"))
        field->SetAdvanceOnEnter(GetBool("advance"));
    // Set after the mask, because a raw value is laid out by the mask in force. A missing element
    // gives an empty value.
    field->SetRawValue(GetParamValue("value"));
    return field;
}

bool MaskTextCtrlXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, "MaskTextCtrl");
}

void RegisterMaskXrcHandler()
{
    // The resource object takes ownership of the handler and deletes it. Register before loading a
    // resource that uses this class.
    wxXmlResource::Get()->AddHandler(new MaskTextCtrlXmlHandler);
}

#endif // wxUSE_XRC
