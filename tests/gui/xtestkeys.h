// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef TESTS_GUI_XTESTKEYS_H
#define TESTS_GUI_XTESTKEYS_H

// Keys pressed straight through XTest, for the tests that send thousands:
// wxUIActionSimulator waits some 40 ms for each key. X's displays only.

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

// The key that types sym on the display's layout; shift tells whether it needs Shift.
inline KeyCode KeyTyping(Display* display, KeySym sym, bool& shift)
{
    const KeyCode code = XKeysymToKeycode(display, sym);
    shift = XkbKeycodeToKeysym(display, code, 0, 0) != sym;
    return code;
}

// Presses and releases the key, Shift and Ctrl held around it as asked.
inline void FakeKeyPress(Display* display, KeyCode code, bool shift, bool control = false)
{
    const KeyCode shiftKey = XKeysymToKeycode(display, XK_Shift_L);
    const KeyCode controlKey = XKeysymToKeycode(display, XK_Control_L);
    if (shift)
        XTestFakeKeyEvent(display, shiftKey, True, CurrentTime);
    if (control)
        XTestFakeKeyEvent(display, controlKey, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    if (control)
        XTestFakeKeyEvent(display, controlKey, False, CurrentTime);
    if (shift)
        XTestFakeKeyEvent(display, shiftKey, False, CurrentTime);
}

#endif
