// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// GTK: the event GTK is dispatching, a copy of it.
#include "port/keypress.h"

#include <wx/event.h>

#include <gtk/gtk.h>

bool IsHandlingKeyPress()
{
    GdkEvent* const event = gtk_get_current_event();
    if (event == nullptr)
        return false;
    const bool keyPress = event->type == GDK_KEY_PRESS;
    gdk_event_free(event);
    return keyPress;
}

bool IsComposingKey(const wxKeyEvent& event)
{
    const wxUint32 keyval = event.GetRawKeyCode();
    return (keyval >= GDK_KEY_dead_grave && keyval <= GDK_KEY_dead_longsolidusoverlay) || keyval == GDK_KEY_Multi_key;
}
