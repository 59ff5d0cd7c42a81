// GTK: the entry's ATK object, which the AT-SPI bridge shows to screen readers.
#include "maskctrl/accessible.h"

#include <wx/window.h>

#include <gtk/gtk.h>

static AtkObject* AccessibleOf(wxWindow* field)
{
    // A single-line text control's widget is the GtkEntry itself.
    return gtk_widget_get_accessible(field->GetHandle());
}

void SetNativeAccessibleName(wxWindow* field, const wxString& name)
{
    atk_object_set_name(AccessibleOf(field), name.utf8_str());
}

void SetNativeAccessibleDescription(wxWindow* field, const wxString& description)
{
    atk_object_set_description(AccessibleOf(field), description.utf8_str());
}
