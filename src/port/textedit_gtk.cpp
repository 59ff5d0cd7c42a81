// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// GTK: the entry has no replace, so the deletion and the insertion are two
// changes of its buffer; made directly, without wx's Remove and WriteText
// around them, and with the entry's and its buffer's property notifications
// held until both are done, each listener hears of the caret, the selection
// and the text once. The entry's "changed" and the accessible text's
// deletion and insertion are still told, as for any edit.
//
// The entry lays out and measures its whole text again after each change of
// its buffer and after each move of its caret: a replace followed by the
// caret's move would do it three times where typing into a plain entry does it
// twice. When neither change of the buffer moves the caret (it stands at or
// before the replaced range, with no selection), the entry's own handlers of
// the two changes, which would only lay out the text in between, are held, and
// the caret's move lays out the final text once.
#include "port/textedit.h"

#include <wx/textctrl.h>

#include <algorithm>
#include <cstring>

#include <gtk/gtk.h>

namespace
{

struct BufferSignals
{
    guint inserted;
    guint deleted;
};

const BufferSignals& Signals()
{
    static const BufferSignals signals{g_signal_lookup("inserted-text", GTK_TYPE_ENTRY_BUFFER),
                                       g_signal_lookup("deleted-text", GTK_TYPE_ENTRY_BUFFER)};
    return signals;
}

// The entry's own handler of a signal of its buffer: the first connected with
// the entry as its data, when the buffer was set. 0 if there is none.
gulong EntryHandler(GtkEntryBuffer* buffer, guint signal, GtkWidget* entry)
{
    return g_signal_handler_find(buffer, static_cast<GSignalMatchType>(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_DATA),
                                 signal, 0, nullptr, nullptr, entry);
}

// Whether the replace can leave the laying out to the caret's move: the caret
// moves (something is inserted after it), the buffer takes all of it, and no
// position or selection of the entry depends on the changes in between. A
// password entry's hint is kept up by the handlers, so it takes the long way.
bool CaretMoveLaysOut(GtkWidget* widget, GtkEntryBuffer* buffer, long from, long to, glong inserted)
{
    GtkEditable* const editable = GTK_EDITABLE(widget);
    if (inserted == 0 || !gtk_entry_get_visibility(GTK_ENTRY(widget)) ||
        gtk_editable_get_selection_bounds(editable, nullptr, nullptr) ||
        gtk_editable_get_position(editable) > from)
        return false;
    const gint max = gtk_entry_buffer_get_max_length(buffer);
    const glong after = static_cast<glong>(gtk_entry_buffer_get_length(buffer)) - (to - from) + inserted;
    return max == 0 || after <= max;
}

// With no selection, the deletion's handler gives up the primary selection
// the entry may still own; the caret's move does not.
void GiveUpPrimary(GtkWidget* widget)
{
    if (!gtk_widget_get_realized(widget))
        return;
    GtkClipboard* const primary = gtk_widget_get_clipboard(widget, GDK_SELECTION_PRIMARY);
    if (gtk_clipboard_get_owner(primary) == G_OBJECT(widget))
        gtk_clipboard_clear(primary);
}

void ChangeBuffer(GtkWidget* widget, long from, long to, const wxScopedCharBuffer& utf8, gint& position)
{
    GtkEditable* const editable = GTK_EDITABLE(widget);
    if (to > from)
        gtk_editable_delete_text(editable, static_cast<gint>(from), static_cast<gint>(to));
    if (utf8.length() > 0)
        gtk_editable_insert_text(editable, utf8.data(), static_cast<gint>(utf8.length()), &position);
}

void ChangeBufferLaidOutOnce(GtkWidget* widget, GtkEntryBuffer* buffer, long from, long to,
                             const wxScopedCharBuffer& utf8, gint& position)
{
    const gulong onInserted = EntryHandler(buffer, Signals().inserted, widget);
    const gulong onDeleted = EntryHandler(buffer, Signals().deleted, widget);
    if (onInserted == 0 || onDeleted == 0)
    {
        ChangeBuffer(widget, from, to, utf8, position);
        return;
    }
    g_signal_handler_block(buffer, onInserted);
    g_signal_handler_block(buffer, onDeleted);
    ChangeBuffer(widget, from, to, utf8, position);
    g_signal_handler_unblock(buffer, onDeleted);
    g_signal_handler_unblock(buffer, onInserted);
    if (to > from)
        GiveUpPrimary(widget);
    // A listener of the entry's insert-text stopped the insertion, so the caret
    // will not move: the entry is told of an empty deletion, which lays the
    // text out as the held handlers would have.
    if (position == gtk_editable_get_position(GTK_EDITABLE(widget)))
        g_signal_emit(buffer, Signals().deleted, 0, static_cast<guint>(from), 0u);
}

} // namespace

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
    GtkEntryBuffer* const buffer = gtk_entry_get_buffer(GTK_ENTRY(widget));
    const wxScopedCharBuffer utf8 = text.utf8_str();
    const glong inserted = g_utf8_strlen(utf8.data(), static_cast<gssize>(utf8.length()));
    // wx would take an insertion during a key press for the input method's
    // and send it as a char event: as in its WriteText, it is not.
    GdkEventKey* const imKeyEvent = field->m_imKeyEvent;
    field->m_imKeyEvent = nullptr;
    g_object_freeze_notify(G_OBJECT(widget));
    g_object_freeze_notify(G_OBJECT(buffer));
    gint position = static_cast<gint>(from);
    if (CaretMoveLaysOut(widget, buffer, from, to, inserted))
        ChangeBufferLaidOutOnce(widget, buffer, from, to, utf8, position);
    else
        ChangeBuffer(widget, from, to, utf8, position);
    gtk_editable_set_position(editable, position);
    g_object_thaw_notify(G_OBJECT(buffer));
    g_object_thaw_notify(G_OBJECT(widget));
    field->m_imKeyEvent = imKeyEvent;
}

bool HasNativeLimit(const wxTextCtrl* field)
{
    auto* const widget = static_cast<GtkWidget*>(field->GetHandle());
    return GTK_IS_ENTRY(widget) && gtk_entry_get_max_length(GTK_ENTRY(widget)) != 0;
}

wxPoint CaretCoords(const wxTextCtrl* field, long pos)
{
    auto* const widget = static_cast<GtkWidget*>(field->GetHandle());
    if (!GTK_IS_ENTRY(widget))
        return field->PositionToCoords(pos);
    GtkEntry* const entry = GTK_ENTRY(widget);
    const gchar* const text = gtk_entry_get_text(entry);
    // Pango takes a byte index within the text, never past its end.
    const glong length = g_utf8_strlen(text, -1);
    const glong at = std::clamp(static_cast<glong>(pos), 0L, length);
    const gint byte = static_cast<gint>(g_utf8_offset_to_pointer(text, at) - text);
    PangoRectangle caret;
    pango_layout_get_cursor_pos(gtk_entry_get_layout(entry), gtk_entry_text_index_to_layout_index(entry, byte),
                                &caret, nullptr);
    gint x = 0, y = 0;
    gtk_entry_get_layout_offsets(entry, &x, &y);
    return wxPoint(x + PANGO_PIXELS(caret.x), y + PANGO_PIXELS(caret.y));
}

long PositionAtPoint(const wxTextCtrl* field, const wxPoint& point)
{
    auto* const widget = static_cast<GtkWidget*>(field->GetHandle());
    if (!GTK_IS_ENTRY(widget))
        return field->GetInsertionPoint(); // a text view's middle click is GTK's own
    GtkEntry* const entry = GTK_ENTRY(widget);
    gint x = 0, y = 0;
    gtk_entry_get_layout_offsets(entry, &x, &y);
    // Pango answers in bytes of its layout, and with the half of the character
    // the point is on (trailing); wx's HitTest gives bytes of the text.
    int index = 0, trailing = 0;
    pango_layout_xy_to_index(gtk_entry_get_layout(entry), (point.x - x) * PANGO_SCALE, (point.y - y) * PANGO_SCALE,
                             &index, &trailing);
    const gchar* const text = gtk_entry_get_text(entry);
    const glong length = g_utf8_strlen(text, -1);
    const gint byte = std::clamp(gtk_entry_layout_index_to_text_index(entry, index), 0, static_cast<gint>(strlen(text)));
    return std::clamp(g_utf8_pointer_to_offset(text, text + byte) + trailing, 0L, length);
}
