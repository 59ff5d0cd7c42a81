// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// GTK: the entry's ATK object, which the AT-SPI bridge shows to screen readers.
//
// GTK makes a widget's accessible object only when assistive technology asks
// for it, and from then on keeps it up to date on every change of the entry's
// text, at a cost of about a sixth of a keystroke's time. So a field does not
// make it: its words wait on the entry, and GTK's entries get an accessible
// type of their own, GTK's own but for taking those words when it is made.
// Words that change later go straight to the object that exists by then.
#include "port/accessible.h"

#include <wx/window.h>

#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>

namespace
{

const char* const NAME_KEY = "maskctrl-accessible-name";
const char* const DESCRIPTION_KEY = "maskctrl-accessible-description";
const char* const ACCESSIBLE_KEY = "maskctrl-accessible"; // the entry's, once it exists

void (*g_entryInitialize)(AtkObject*, gpointer) = nullptr;

// Until a field is given words, its object keeps the toolkit's own.
void Apply(AtkObject* accessible, GObject* entry)
{
    if (const auto* name = static_cast<const char*>(g_object_get_data(entry, NAME_KEY)))
        atk_object_set_name(accessible, name);
    if (const auto* description = static_cast<const char*>(g_object_get_data(entry, DESCRIPTION_KEY)))
        atk_object_set_description(accessible, description);
}

void Initialize(AtkObject* accessible, gpointer widget)
{
    g_entryInitialize(accessible, widget);
    auto* entry = G_OBJECT(widget);
    if (g_object_get_data(entry, NAME_KEY) == nullptr && g_object_get_data(entry, DESCRIPTION_KEY) == nullptr)
        return; // not a masked field's entry
    g_object_set_data(entry, ACCESSIBLE_KEY, accessible); // the entry owns it
    Apply(accessible, entry);
}

void ClassInit(gpointer klass, gpointer)
{
    auto* parent = ATK_OBJECT_CLASS(g_type_class_peek_parent(klass));
    g_entryInitialize = parent->initialize;
    ATK_OBJECT_CLASS(klass)->initialize = Initialize;
}

void UseOwnEntryAccessible()
{
    static const bool done = [] {
        const GType type = g_type_register_static_simple(
            GTK_TYPE_ENTRY_ACCESSIBLE, "MaskCtrlEntryAccessible", sizeof(GtkEntryAccessibleClass),
            ClassInit, sizeof(GtkEntryAccessible), nullptr, static_cast<GTypeFlags>(0));
        gtk_widget_class_set_accessible_type(GTK_WIDGET_CLASS(g_type_class_ref(GTK_TYPE_ENTRY)), type);
        return true;
    }();
    static_cast<void>(done);
}

void Keep(wxWindow* field, const char* key, const wxString& text)
{
    UseOwnEntryAccessible();
    auto* entry = G_OBJECT(field->GetHandle()); // a single-line text control's widget is the GtkEntry
    char* const kept = g_strdup(text.utf8_str());
    g_object_set_data_full(entry, key, kept, g_free);
    // Only the words that changed: each set is a notification to the listeners.
    if (auto* accessible = static_cast<AtkObject*>(g_object_get_data(entry, ACCESSIBLE_KEY)))
    {
        if (key == NAME_KEY)
            atk_object_set_name(accessible, kept);
        else
            atk_object_set_description(accessible, kept);
    }
}

} // namespace

void SetNativeAccessibleName(wxWindow* field, const wxString& name)
{
    Keep(field, NAME_KEY, name);
}

void SetNativeAccessibleDescription(wxWindow* field, const wxString& description)
{
    Keep(field, DESCRIPTION_KEY, description);
}
