// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// GTK: the entry has no replace, so the deletion and the insertion are two
// changes of its buffer; made directly, without wx's Remove and WriteText
// around them, and with the entry's and its buffer's property notifications
// held until both are done, each listener hears of the caret, the selection
// and the text once. The entry's "changed" and the accessible text's
// deletion and insertion are still told, as for any edit.
#include "port/textedit.h"

#include <wx/textctrl.h>

#include <gtk/gtk.h>

void ReplaceRange(wxTextCtrl* field, long from, long to, const wxString& text)
{
    auto* const widget = static_cast<GtkWidget*>(field->GetHandle());
    if (!GTK_IS_ENTRY(widget))
    {
        // A multi-line field's text view: the toolkit's own calls.
        if (to > from)
            field->Remove(from, to);
        if (field->GetInsertionPoint() != from || field->HasSelection())
            field->SetInsertionPoint(from);
        field->WriteText(text);
        return;
    }
    GtkEditable* const editable = GTK_EDITABLE(widget);
    GObject* const buffer = G_OBJECT(gtk_entry_get_buffer(GTK_ENTRY(widget)));
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // wx would take an insertion during a key press for the input method's
    // and send it as a char event: as in its WriteText, it is not.
    GdkEventKey* const imKeyEvent = field->m_imKeyEvent;
    field->m_imKeyEvent = nullptr;
    g_object_freeze_notify(G_OBJECT(widget));
    g_object_freeze_notify(buffer);
    if (to > from)
        gtk_editable_delete_text(editable, static_cast<gint>(from), static_cast<gint>(to));
    gint position = static_cast<gint>(from);
    if (utf8.length() > 0)
        gtk_editable_insert_text(editable, utf8.data(), static_cast<gint>(utf8.length()), &position);
    gtk_editable_set_position(editable, position);
    g_object_thaw_notify(buffer);
    g_object_thaw_notify(G_OBJECT(widget));
    field->m_imKeyEvent = imKeyEvent;
}
