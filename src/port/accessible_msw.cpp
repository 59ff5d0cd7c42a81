// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Windows: the toolkit's wxAccessible, where the build has it, answers for the
// name and the description and leaves everything else to the native edit
// control's own accessible object.
#include "port/accessible.h"

#include <wx/window.h>

#if wxUSE_ACCESSIBILITY

#include <wx/access.h>

namespace
{

class FieldAccessible : public wxAccessible
{
public:
    explicit FieldAccessible(wxWindow* field) : wxAccessible(field) {}

    wxAccStatus GetName(int childId, wxString* name) override
    {
        return Answer(childId, m_name, name);
    }

    wxAccStatus GetDescription(int childId, wxString* description) override
    {
        return Answer(childId, m_description, description);
    }

    wxString m_name;
    wxString m_description;

private:
    static wxAccStatus Answer(int childId, const wxString& text, wxString* answer)
    {
        if (childId != wxACC_SELF || text.empty())
            return wxACC_NOT_IMPLEMENTED;
        *answer = text;
        return wxACC_OK;
    }
};

FieldAccessible* AccessibleOf(wxWindow* field)
{
    auto* accessible = dynamic_cast<FieldAccessible*>(field->GetAccessible());
    if (accessible == nullptr)
    {
        accessible = new FieldAccessible(field);
        field->SetAccessible(accessible); // the window owns it
    }
    return accessible;
}

} // namespace

void SetNativeAccessibleName(wxWindow* field, const wxString& name)
{
    AccessibleOf(field)->m_name = name;
    wxAccessible::NotifyEvent(wxACC_EVENT_OBJECT_NAMECHANGE, field, wxOBJID_CLIENT, wxACC_SELF);
}

void SetNativeAccessibleDescription(wxWindow* field, const wxString& description)
{
    AccessibleOf(field)->m_description = description;
    wxAccessible::NotifyEvent(wxACC_EVENT_OBJECT_DESCRIPTIONCHANGE, field, wxOBJID_CLIENT, wxACC_SELF);
}

#else // a build without accessibility support has nobody to tell

void SetNativeAccessibleName(wxWindow*, const wxString&)
{
}

void SetNativeAccessibleDescription(wxWindow*, const wxString&)
{
}

#endif
