// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef TESTS_GUI_GUITEST_H
#define TESTS_GUI_GUITEST_H

// Helpers for tests that run the real toolkit on a (virtual) X display.

#include "app/maskdialog.h"

#include "maskctrl/maskevent.h"

#include "../support/testtext.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Lets the toolkit handle its events for about ms milliseconds.
void Pump(int ms = 50);

// Waits until the X server has delivered every event caused so far (such as
// simulated keys) and the toolkit has handled them.
void Settle();

// Pumps events until the condition holds; false when timeoutMs passes first.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 10000);

// Presses a real key (XTest) with its modifiers, or types a text, and waits
// until the toolkit has handled it.
void Key(int keyCode, int modifiers = 0);
void Type(const char* text);

// Runs xdotool, a program of the X host (from a Windows test under wine too),
// with these arguments (UTF-8) while the toolkit handles its events: "" once it
// has ended well, else what went wrong.
std::string RunXdotool(const std::vector<std::string>& arguments, long timeoutMs = 10000);

// Starts xdotool and returns at once, for keys the test waits for itself.
void StartXdotool(const std::vector<std::string>& arguments);

#ifndef __WXMSW__
// Runs a program of the X host (setxkbmap, xclip, sh) with its arguments as
// RunXdotool runs xdotool: "" once it has ended well, else what went wrong.
std::string RunProgram(const std::vector<std::string>& command, long timeoutMs = 10000);
#endif

// Gives the keyboard focus to a window of an active top-level window (without
// a window manager, showing a window does not activate it).
bool FocusOn(wxWindow* window);

// The clipboard's text, or the primary selection's, as a program reads it
// ("" when it has none).
wxString ClipboardText(bool primary = false);
// Puts a text on the clipboard, or on the primary selection.
void SetClipboardText(const wxString& text, bool primary = false);

// The point on the screen where a click puts a single-line field's caret at
// pos: just inside the character there, at its left edge (at the right edge of
// the last one, for the end).
wxPoint ScreenPointAt(wxTextCtrl* field, long pos);

// Clicks a mouse button in the middle of a window, as a person does.
void Click(wxWindow* window, int button);

// Drags the mouse across a single-line field from the caret position press to
// release, as a person selects (the same position: a click), after the
// double-click time, so that it is no double click.
void Drag(wxTextCtrl* field, long press, long release);

// Raises a shown window, as a window manager does for a program that starts,
// and waits until it is active; false when it never becomes so.
bool Activate(wxTopLevelWindow* window);

// Drags text with the mouse button held from one screen point to another, in
// small steps, as a person drags and drops it.
void DragAndDrop(const wxPoint& from, const wxPoint& to);

// What a field's event (wxEVT_MASK_REFUSED, wxEVT_MASK_COMPLETE) told.
struct Heard
{
    explicit Heard(const MaskTextEvent& event)
        : type(event.GetEventType()), refused(event.GetRefusedChar()), position(event.GetPosition()),
          reason(event.GetReason()), text(event.GetString())
    {
    }
    wxEventType type;
    wxUniChar refused;
    long position;
    MaskRefusal reason;
    wxString text;
};

// The demo dialog with its window pointers open to the tests.
class DemoDialog : public MaskDialog
{
public:
    DemoDialog() : MaskDialog(nullptr) {}
    using GUIDialog::m_staticText1;
    using GUIDialog::m_button1;
    using GUIDialog::m_staticline1;
    using GUIDialog::m_button2;
    using GUIDialog::m_alphaText;
    using GUIDialog::m_digitText;
    using GUIDialog::m_freeText;
    using GUIDialog::m_amountText;
};

// A shown demo dialog, destroyed after each test.
class DemoTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    DemoDialog* m_dialog = nullptr;
};

#endif
