// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// A storm of seeded random X events over the demo dialog: keys of every kind,
// clicks, drags, the input method's Unicode entry, dead keys of the German and
// French layouts (over a selection too), the keypad's separator, the context
// menu from the keyboard, and clipboard owners that offer odd targets. After
// every event each masked field keeps its mask's shape and every caret stays
// inside its text; after a whole value typed over the whole text, the field
// reads back the value typed.
//
// STORM_SEED repeats a run (a failure prints its seed), STORM_SECONDS sets its
// length (20 by default), STORM_SKIP leaves kinds of event out, such as
// STORM_SKIP=inputmethod,shiftdrag, and STORM_VERBOSE=1 prints every event.
#include "guitest.h"

#include "maskctrl/maskformat.h"

#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace maskctrl;

namespace
{

// How many of the last events a failure lists.
const size_t EVENTS_SHOWN = 20;

// An xdotool call that takes longer than this has lost its way.
const long XDOTOOL_TIMEOUT_MS = 10000;

// GTK's slide-back of a refused drop lasts half a second at most; a dialog
// still inactive after this has lost its focus for good.
const int DRAG_END_TIMEOUT_MS = 3000;

// A GTK entry takes clicks only inside its border and padding: a click this far
// in from the sides surely lands on its text area.
const int TEXT_AREA_INSET = 10;

// A field's text for the log, its control characters as escapes so that each
// event keeps to one line.
std::string Shown(const wxString& text)
{
    wxString shown;
    for (const wxUniChar ch : text)
    {
        if (ch < 32 || ch == 127)
            shown += wxString::Format("\\x%02x", static_cast<unsigned>(ch.GetValue()));
        else
            shown += ch;
    }
    return std::string(shown.utf8_str());
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// One of the demo's fields, by the name the event log gives it.
struct Field
{
    const char* name;
    MaskTextCtrl* control;
};

// A key that wxUIActionSimulator sends, with the name the log gives it.
struct NamedKey
{
    int code;
    int modifiers;
    const char* name;
};

class StormTest : public DemoTest
{
protected:
    // A kind of event: how often it comes, whether it is a key (and needs the
    // focus in a field) and what it does; it returns its description.
    struct Kind
    {
        const char* name;
        int weight;
        bool keyboard;
        std::function<std::string()> send;
    };

    void SetUp() override
    {
        DemoTest::SetUp();
        if (HasFatalFailure())
            return;
        m_fields = {{"alpha", m_dialog->m_alphaText},
                    {"digit", m_dialog->m_digitText},
                    {"free", m_dialog->m_freeText},
                    {"amount", m_dialog->m_amountText}};
        // Watches the keys that reach the fields (and hands each one on), so
        // that a keypad key is known to arrive as a keypad key.
        for (const Field& field : m_fields)
            field.control->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
                m_lastKeyDown = event.GetKeyCode();
                event.Skip();
            });
        m_input.reset(new wxUIActionSimulator);
        DefineKinds();
    }

    void TearDown() override
    {
        std::remove(m_clipboardFile.c_str());
        if (m_numLockPressed)
        {
            m_input->Char(WXK_NUMLOCK); // back as the display had it
            Settle();
        }
        m_input.reset();
        DemoTest::TearDown();
    }

    // The keypad types digits only with Num Lock on (off, KP_0 is KP_Insert).
    void TurnNumLockOn()
    {
        if (wxGetKeyState(WXK_NUMLOCK))
            return;
        m_input->Char(WXK_NUMLOCK);
        Settle();
        m_numLockPressed = true;
        ASSERT_TRUE(WaitUntil([] { return wxGetKeyState(WXK_NUMLOCK); }, 2000))
            << "Num Lock did not come on";
    }

    int Uniform(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(m_random);
    }

    char PickChar(const std::string& characters)
    {
        return characters[static_cast<size_t>(Uniform(0, static_cast<int>(characters.size()) - 1))];
    }

    template <typename T>
    const T& Pick(const std::vector<T>& items)
    {
        return items[static_cast<size_t>(Uniform(0, static_cast<int>(items.size()) - 1))];
    }

    const Field& AnyField() { return Pick(m_fields); }

    // A field other than the one given.
    const Field& OtherField(const Field& field)
    {
        const Field* other = &field;
        while (other->control == field.control)
            other = &AnyField();
        return *other;
    }

    // A point inside a field on the screen, at least inset pixels in from its sides.
    wxPoint PointIn(const Field& field, int inset = 2)
    {
        const wxRect rect = field.control->GetScreenRect();
        return wxPoint(Uniform(rect.x + inset, rect.GetRight() - inset),
                       Uniform(rect.y + 3, rect.GetBottom() - 3));
    }

    // A point as the log gives it: its field and the offset into it.
    static std::string Where(const Field& field, const wxPoint& point)
    {
        const wxPoint offset = point - field.control->GetScreenPosition();
        std::ostringstream where;
        where << field.name << " at +" << offset.x << ",+" << offset.y;
        return where.str();
    }

    const Field* FocusedField() const
    {
        if (!m_dialog->IsActive())
            return nullptr;
        const wxWindow* focus = wxWindow::FindFocus();
        for (const Field& field : m_fields)
            if (field.control == focus)
                return &field;
        return nullptr;
    }

    void MoveTo(const wxPoint& point)
    {
        m_input->MouseMove(point);
        Settle();
    }

    std::string Key(const NamedKey& key)
    {
        m_input->Char(key.code, key.modifiers);
        return key.name;
    }

    // Runs xdotool with these arguments, handling events until it ends: the
    // characters it maps to a spare key exist only while it runs.
    void Xdotool(const std::vector<std::string>& arguments)
    {
        const std::string fault = RunXdotool(arguments, XDOTOOL_TIMEOUT_MS);
        if (!fault.empty())
            m_harnessFault = fault;
    }

    // A press, a few moves and a release; the toolkit may take a press on a
    // selection as the start of a drag, whose drop comes a little later.
    void Drag(const wxPoint& from, const wxPoint& to, int steps)
    {
        MoveTo(from);
        m_input->MouseDown();
        Settle();
        for (int step = 1; step <= steps; ++step)
            MoveTo(from + (to - from) * step / steps);
        m_input->MouseUp();
        Settle();
        Pump(100);
        AwaitDragEnd();
    }

    // While a drag lasts GTK grabs the keyboard, and the dialog is not the
    // active window; a refused drop (onto the dragged selection itself, say)
    // first slides back, and only then does GTK let go. A person's click or
    // key in that time goes nowhere, so the next event waits for the end; a
    // dialog that never comes back is a fault.
    void AwaitDragEnd()
    {
        if (!WaitUntil([this] { return m_dialog->IsActive(); }, DRAG_END_TIMEOUT_MS))
            m_harnessFault = "the dialog did not become active again after the drag";
        Settle();
    }

    // A point over the selected text of a field, if it has a selection.
    bool PointOnSelection(const Field& field, wxPoint& point) const
    {
        long from = 0, to = 0;
        field.control->GetSelection(&from, &to);
        const wxSize size = field.control->GetSize();
        const int y = size.y / 2;
        for (int x = 2; from < to && x < size.x - 2; ++x)
        {
            long pos = 0;
            const bool onText = field.control->HitTest(wxPoint(x, y), &pos) == wxTE_HT_ON_TEXT;
            if (onText && pos > from && pos < to)
            {
                point = field.control->GetScreenPosition() + wxPoint(x, y);
                return true;
            }
        }
        return false;
    }

    // Runs a program of the X host; a failure is the harness's.
    void Run(const std::vector<std::string>& command)
    {
        const std::string fault = RunProgram(command, XDOTOOL_TIMEOUT_MS);
        if (!fault.empty())
            m_harnessFault = fault;
    }

    void DefineKinds();
    std::string ShiftDrag();
    std::string InputMethod();
    std::string DeadKey();
    std::string ContextMenu();
    std::string OddClipboard();
    std::string WholeValue();
    std::string Faults() const;
    std::string Logged(long number, const std::string& description) const;
    void Report(long number, const std::string& fault) const;
    bool Send(long number, const Kind& kind, const Field* focused);

    std::vector<Field> m_fields;
    std::vector<Kind> m_kinds;
    std::unique_ptr<wxUIActionSimulator> m_input;
    std::mt19937_64 m_random;
    unsigned long long m_seed = 0;
    std::deque<std::string> m_recent;
    int m_lastKeyDown = WXK_NONE;
    int m_expectedKeyDown = WXK_NONE;
    std::string m_expectedKeyName;
    std::string m_harnessFault;
    std::string m_valueFault;
    bool m_numLockPressed = false;
    bool m_verbose = false;
    std::string m_clipboardFile = "/tmp/storm-clipboard-" + std::to_string(::getpid());
};

void StormTest::DefineKinds()
{
    m_kinds.push_back({"key", 24, true, [this] {
        // Every kind's characters and some that no kind takes.
        static const std::string typable = "abqxzAMZ0123456789-+. _/(#,";
        const std::string text(1, PickChar(typable));
        m_input->Text(text.c_str());
        return "'" + text + "'";
    }});
    m_kinds.push_back({"nonascii", 2, true, [this] {
        static const std::vector<std::string> characters = {"é", "€", "ß", "µ"};
        const std::string character = Pick(characters);
        Xdotool({"type", "--delay", "80", character});
        return "'" + character + "' (xdotool)";
    }});
    m_kinds.push_back({"keypad", 8, true, [this] {
        static const std::vector<NamedKey> keys = {
            {WXK_NUMPAD0, 0, "KP_0"}, {WXK_NUMPAD1, 0, "KP_1"}, {WXK_NUMPAD2, 0, "KP_2"},
            {WXK_NUMPAD3, 0, "KP_3"}, {WXK_NUMPAD4, 0, "KP_4"}, {WXK_NUMPAD5, 0, "KP_5"},
            {WXK_NUMPAD6, 0, "KP_6"}, {WXK_NUMPAD7, 0, "KP_7"}, {WXK_NUMPAD8, 0, "KP_8"},
            {WXK_NUMPAD9, 0, "KP_9"}, {WXK_NUMPAD_DECIMAL, 0, "KP_Decimal"},
            {WXK_NUMPAD_ADD, 0, "KP_Add"}, {WXK_NUMPAD_SUBTRACT, 0, "KP_Subtract"},
            {WXK_NUMPAD_ENTER, 0, "KP_Enter"}};
        const NamedKey& key = Pick(keys);
        m_lastKeyDown = WXK_NONE;
        m_expectedKeyDown = key.code;
        m_expectedKeyName = key.name;
        return Key(key);
    }});
    m_kinds.push_back({"move", 12, true, [this] {
        static const std::vector<NamedKey> keys = {
            {WXK_HOME, 0, "Home"}, {WXK_END, 0, "End"},
            {WXK_LEFT, 0, "Left"}, {WXK_RIGHT, 0, "Right"},
            {WXK_HOME, wxMOD_SHIFT, "Shift+Home"}, {WXK_END, wxMOD_SHIFT, "Shift+End"},
            {WXK_LEFT, wxMOD_SHIFT, "Shift+Left"}, {WXK_RIGHT, wxMOD_SHIFT, "Shift+Right"}};
        return Key(Pick(keys));
    }});
    m_kinds.push_back({"erase", 6, true, [this] {
        static const std::vector<NamedKey> keys = {{WXK_BACK, 0, "Backspace"},
                                                   {WXK_DELETE, 0, "Delete"}};
        return Key(Pick(keys));
    }});
    m_kinds.push_back({"return", 2, true, [this] { return Key({WXK_RETURN, 0, "Return"}); }});
    m_kinds.push_back({"tab", 3, true, [this] {
        static const std::vector<NamedKey> keys = {{WXK_TAB, 0, "Tab"},
                                                   {WXK_TAB, wxMOD_SHIFT, "Shift+Tab"}};
        return Key(Pick(keys));
    }});
    m_kinds.push_back({"clipboard", 10, true, [this] {
        static const std::vector<NamedKey> keys = {
            {'a', wxMOD_CONTROL, "Ctrl+A"}, {'c', wxMOD_CONTROL, "Ctrl+C"},
            {'x', wxMOD_CONTROL, "Ctrl+X"}, {'v', wxMOD_CONTROL, "Ctrl+V"},
            {WXK_DELETE, wxMOD_SHIFT, "Shift+Delete"}, {WXK_INSERT, wxMOD_SHIFT, "Shift+Insert"},
            {WXK_INSERT, wxMOD_CONTROL, "Ctrl+Insert"}};
        return Key(Pick(keys));
    }});
    m_kinds.push_back({"ctrl", 4, true, [this] {
        // Ctrl with the other letters and digits and some punctuation (GTK
        // binds Ctrl+period and Ctrl+semicolon to its emoji chooser).
        static const std::string keys = "bdefghijklmnopqrstuwyz0123456789.;,/-=";
        const char key = PickChar(keys);
        m_input->Char(key, wxMOD_CONTROL);
        return std::string("Ctrl+") + key;
    }});
    m_kinds.push_back({"click", 6, false, [this] {
        const Field& field = AnyField();
        const wxPoint point = PointIn(field);
        MoveTo(point);
        m_input->MouseClick();
        return "click " + Where(field, point);
    }});
    m_kinds.push_back({"doubleclick", 2, false, [this] {
        const Field& field = AnyField();
        const wxPoint point = PointIn(field);
        MoveTo(point);
        m_input->MouseDblClick();
        return "double-click " + Where(field, point);
    }});
    m_kinds.push_back({"drag", 3, false, [this] {
        const Field& field = AnyField();
        const wxPoint from = PointIn(field);
        const wxPoint to = PointIn(field);
        Drag(from, to, Uniform(1, 4));
        return "drag " + Where(field, from) + " to " + Where(field, to);
    }});
    m_kinds.push_back({"middleclick", 2, false, [this] {
        const Field& field = AnyField();
        const wxPoint point = PointIn(field);
        MoveTo(point);
        m_input->MouseClick(wxMOUSE_BTN_MIDDLE);
        Pump(20); // GTK's own paste, in the free field, asks for the selection and waits
        return "middle-click " + Where(field, point);
    }});
    m_kinds.push_back({"shiftdrag", 1, false, [this] { return ShiftDrag(); }});
    m_kinds.push_back({"inputmethod", 2, true, [this] { return InputMethod(); }});
    m_kinds.push_back({"deadkey", 3, true, [this] { return DeadKey(); }});
    m_kinds.push_back({"separator", 1, true, [this] {
        // The keypad's separator (the German keypad's decimal key), over the whole text at times.
        const bool all = Uniform(0, 1) == 1;
        Xdotool(all ? std::vector<std::string>{"key", "ctrl+a", "KP_Separator"}
                    : std::vector<std::string>{"key", "KP_Separator"});
        return all ? "Ctrl+A, KP_Separator" : "KP_Separator";
    }});
    m_kinds.push_back({"menu", 1, true, [this] { return ContextMenu(); }});
    m_kinds.push_back({"oddclipboard", 2, false, [this] { return OddClipboard(); }});
    m_kinds.push_back({"value", 3, true, [this] { return WholeValue(); }});
}

// A dead key on a German or French layout, over the whole text at times, then
// a key that completes or ends its composition; the layout is set on the
// display for the event only (the simulator's keys are the US layout's).
std::string StormTest::DeadKey()
{
    struct Layout
    {
        std::vector<std::string> setxkbmap;
        std::vector<std::string> deadKeys;
    };
    static const std::vector<Layout> layouts = {
        {{"setxkbmap", "de"}, {"dead_acute", "dead_grave", "dead_circumflex"}},
        {{"setxkbmap", "fr"}, {"dead_circumflex", "dead_diaeresis"}},
        {{"setxkbmap", "fr", "bepo"}, {"dead_currency", "dead_greek", "dead_acute", "dead_abovedot"}},
    };
    static const std::vector<std::string> enders = {"Tab", "shift+Tab", "Escape", "Left", "Home", "End",
                                                    "BackSpace", "Return", "space", "e", "a", "5"};
    const Layout& layout = Pick(layouts);
    const std::string& dead = Pick(layout.deadKeys);
    const std::string& ender = Uniform(0, 3) == 0 ? Pick(layout.deadKeys) : Pick(enders);
    const bool all = Uniform(0, 1) == 1;
    std::vector<std::string> keys = {"key"};
    if (all)
        keys.emplace_back("ctrl+a");
    keys.push_back(dead);
    keys.push_back(ender);
    Run(layout.setxkbmap);
    Settle();
    Xdotool(keys);
    Settle();
    Run({"setxkbmap", "us"});
    Settle();
    if (!wxGetKeyState(WXK_NUMLOCK))
    {
        m_input->Char(WXK_NUMLOCK); // a keymap of its own may leave it off
        Settle();
    }
    std::string description = layout.setxkbmap.back() == "bepo" ? "fr bepo" : layout.setxkbmap.back();
    description += ": ";
    if (all)
        description += "Ctrl+A, ";
    return description + dead + ", " + ender;
}

// The Menu key or Shift+F10, then the menu's first or second enabled item, or
// Escape; a last Escape closes a menu that opened late (in a field it does
// nothing). Never so far down as GTK's Insert Emoji in the free field: the
// tests' fast unwinder cannot tell the emoji chooser's leak (tests/sanitizers/).
std::string StormTest::ContextMenu()
{
    static const std::vector<std::string> openers = {"Menu", "shift+F10"};
    static const std::vector<std::vector<std::string>> choices = {
        {"Escape"}, {"Home", "Return"}, {"Home", "Down", "Return"}};
    const std::string& opener = Pick(openers);
    const std::vector<std::string>& choice = Pick(choices);
    std::vector<std::string> keys = {"key", opener, "sleep", "0.5", "key"};
    keys.insert(keys.end(), choice.begin(), choice.end());
    keys.insert(keys.end(), {"sleep", "0.3", "key", "Escape"});
    Xdotool(keys);
    std::string description = opener;
    for (const std::string& key : choice)
        description += ", " + key;
    return description + " (context menu)";
}

// Another program (xclip) takes the clipboard or the primary selection and
// offers an odd target: an empty text, invalid UTF-8, control characters, a
// Latin-1 STRING, HTML only. The storm's pastes and middle clicks then meet it.
std::string StormTest::OddClipboard()
{
    static const std::vector<std::string> selections = {"clipboard", "primary"};
    static const std::vector<std::string> targets = {"STRING", "UTF8_STRING", "TEXT", "text/html"};
    static const std::vector<std::string> contents = {"", "12", "\xff\xfe", "a\tb\nc\033d", "\xe9", "7.5"};
    const std::string& selection = Pick(selections);
    const std::string& target = Pick(targets);
    const std::string& content = Pick(contents);
    if (FILE* out = std::fopen(m_clipboardFile.c_str(), "wb"))
    {
        std::fwrite(content.data(), 1, content.size(), out);
        std::fclose(out);
    }
    Run({"xclip", "-selection", selection, "-t", target, "-i", m_clipboardFile});
    return "xclip " + selection + " " + target + " «" + Shown(wxString::From8BitData(content.data(), content.size())) + "»";
}

static bool SelectsAll(const Field& field)
{
    long from = 0, to = 0;
    field.control->GetSelection(&from, &to);
    return from == 0 && to == field.control->GetLastPosition();
}

// Ctrl+A, a whole value of the focused field typed as a person types it (the
// literals where the field shows them; an amount's digits, point, decimals),
// Return; the field must then read back the value typed.
std::string StormTest::WholeValue()
{
    const Field* field = FocusedField();
    if (!field)
        return "no field for a value";
    const std::string name = field->name;
    const std::string digits = "0123456789", letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string typed, expected;
    if (name == "amount")
    {
        std::string whole(1, PickChar("123456789")), decimals;
        for (int i = Uniform(1, 6); i > 1; --i)
            whole += PickChar(digits);
        for (int i = Uniform(0, 2); i > 0; --i)
            decimals += PickChar(digits);
        typed = whole + (decimals.empty() ? "" : "." + decimals);
        expected = whole + "." + (decimals + "00").substr(0, 2);
    }
    else if (name == "free")
    {
        for (int i = Uniform(1, 8); i > 0; --i)
            typed += PickChar(letters);
        expected = typed;
    }
    else
    {
        // The mask's slots filled from the first, the literals between them typed.
        const wxString mask = field->control->GetMask();
        int slots = Uniform(1, static_cast<int>(mask.Freq('#')));
        for (size_t i = 0; i < mask.length() && slots > 0; ++i)
        {
            if (mask[i] != '#')
            {
                typed += std::string(wxString(mask[i]).utf8_str());
                continue;
            }
            expected += PickChar(name == "alpha" ? letters : digits);
            typed += expected.back();
            --slots;
        }
    }
    m_input->Char('a', wxMOD_CONTROL);
    Settle();
    // GTK's own Ctrl+A can do nothing after a dead key that BackSpace ended,
    // in a plain wxTextCtrl too; the value is then typed at the caret, and
    // only the field's shape is held.
    const bool overAll = SelectsAll(*field);
    m_input->Text(typed.c_str());
    Settle();
    m_input->Char(WXK_RETURN);
    Settle();
    const std::string raw(field->control->GetRawValue().utf8_str());
    if (overAll && raw != expected)
        m_valueFault = name + " reads back «" + raw + "» after «" + typed + "» was typed over it, not «" +
                       expected + "»\n";
    return std::string(overAll ? "Ctrl+A" : "Ctrl+A (selected nothing)") + ", '" + typed + "', Return";
}

// Selects text in one field with the mouse, then drags the selection into
// another with Shift held: GTK's move, which deletes the text at the source.
std::string StormTest::ShiftDrag()
{
    const Field& source = AnyField();
    const Field& target = OtherField(source);
    const wxPoint from = PointIn(source, TEXT_AREA_INSET);
    const wxPoint to = PointIn(source, TEXT_AREA_INSET);
    const wxPoint drop = PointIn(target, TEXT_AREA_INSET);
    Drag(from, to, 2);
    std::ostringstream description;
    description << "select " << Where(source, from) << " to " << Where(source, to);
    long selectedFrom = 0, selectedTo = 0;
    source.control->GetSelection(&selectedFrom, &selectedTo);
    wxPoint grab;
    if (!PointOnSelection(source, grab))
        return description.str() + ", no selection to drag";
    description << " [" << selectedFrom << ", " << selectedTo << "), Shift+drag it from "
                << Where(source, grab) << " to " << Where(target, drop);
    // Shift at the press would extend the selection: it comes once the drag has begun.
    MoveTo(grab);
    m_input->MouseDown();
    Settle();
    MoveTo(grab + wxPoint(12, 0));
    m_input->KeyDown(WXK_SHIFT);
    Settle();
    for (int step = 1; step <= 8; ++step)
        MoveTo(grab + wxPoint(12, 0) + (drop - grab - wxPoint(12, 0)) * step / 8);
    m_input->MouseUp();
    Settle();
    m_input->KeyUp(WXK_SHIFT);
    Settle();
    Pump(200); // the drop and the source's delete come through the X selection
    AwaitDragEnd();
    return description.str();
}

// GTK's Unicode entry: Ctrl+Shift+U, hex digits, and the release of Ctrl+Shift
// commits the character without a key event for it.
std::string StormTest::InputMethod()
{
    static const std::vector<std::string> codes = {"41", "7a", "35", "2d", "2b", "2e", "20",
                                                   "5f", "e9", "20ac", "2f", "28"};
    const std::string code = Pick(codes);
    std::vector<std::string> arguments = {"keydown", "ctrl+shift", "key", "u"};
    for (const char digit : code)
    {
        arguments.emplace_back("key");
        arguments.emplace_back(1, digit);
    }
    arguments.emplace_back("keyup");
    arguments.emplace_back("ctrl+shift");
    Xdotool(arguments);
    return "Ctrl+Shift+U " + code + ", release (input method)";
}

std::string StormTest::Faults() const
{
    std::ostringstream faults;
    for (const Field& field : m_fields)
    {
        const wxString text = field.control->GetValue();
        if (!KeepsMaskShape(field.control->GetKind(), field.control->GetMask(), text))
            faults << field.name << " lost its mask's shape: «" << Shown(text) << "» for the mask «"
                   << Shown(field.control->GetMask()) << "»\n";
        const long caret = field.control->GetInsertionPoint();
        const long last = field.control->GetLastPosition();
        if (caret < 0 || caret > last)
            faults << field.name << " has its caret at " << caret << ", outside [0, " << last
                   << "]\n";
    }
    return faults.str();
}

// An event as the log keeps it, with the focused field as the event left it.
std::string StormTest::Logged(long number, const std::string& description) const
{
    std::ostringstream line;
    line << "#" << number << " " << description;
    if (const Field* focused = FocusedField())
    {
        long from = 0, to = 0;
        focused->control->GetSelection(&from, &to);
        line << "  → " << focused->name << " «" << Shown(focused->control->GetValue()) << "» caret "
             << focused->control->GetInsertionPoint();
        if (from != to)
            line << " selection [" << from << ", " << to << ")";
    }
    else
    {
        line << "  → no field focused";
    }
    return line.str();
}

void StormTest::Report(long number, const std::string& fault) const
{
    std::ostringstream message;
    message << fault << "after event " << number << " of the storm with seed " << m_seed
            << " (STORM_SEED=" << m_seed << " repeats it); the last events:\n";
    for (const std::string& line : m_recent)
        message << "  " << line << "\n";
    ADD_FAILURE() << message.str();
}

// Sends one event, logs it and checks the fields; false on a fault.
bool StormTest::Send(long number, const Kind& kind, const Field* focused)
{
    m_expectedKeyDown = WXK_NONE;
    m_harnessFault.clear();
    m_valueFault.clear();
    std::string description = kind.send();
    Settle();
    if (kind.keyboard)
        description = std::string("[") + focused->name + "] " + description;
    m_recent.push_back(Logged(number, description));
    if (m_verbose)
        std::printf("%s\n", m_recent.back().c_str());
    if (m_recent.size() > EVENTS_SHOWN)
        m_recent.pop_front();
    std::string fault = m_harnessFault.empty() ? Faults() + m_valueFault : m_harnessFault + "\n";
    if (m_expectedKeyDown != WXK_NONE && m_lastKeyDown != m_expectedKeyDown)
    {
        std::ostringstream keypad;
        keypad << m_expectedKeyName << " reached the field as the key code " << m_lastKeyDown
               << ", not as the keypad's " << m_expectedKeyDown << "\n";
        fault += keypad.str();
    }
    if (fault.empty())
        return true;
    Report(number, fault);
    return false;
}

TEST_F(StormTest, MaskedFieldsKeepTheirShapeThroughRandomEvents)
{
    const std::string seedText = Environment("STORM_SEED");
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    m_seed = seedText.empty() ? static_cast<unsigned long long>(now)
                              : std::strtoull(seedText.c_str(), nullptr, 0);
    m_random.seed(m_seed);
    const std::string secondsText = Environment("STORM_SECONDS");
    const double seconds = secondsText.empty() ? 20.0 : std::strtod(secondsText.c_str(), nullptr);

    std::set<std::string> skipped;
    std::istringstream skipList(Environment("STORM_SKIP"));
    for (std::string name; std::getline(skipList, name, ',');)
        if (!name.empty())
            skipped.insert(name);
    std::vector<const Kind*> kinds;
    int totalWeight = 0;
    for (const Kind& kind : m_kinds)
    {
        if (skipped.erase(kind.name) != 0)
            continue;
        kinds.push_back(&kind);
        totalWeight += kind.weight;
    }
    std::string unknown;
    for (const std::string& name : skipped)
        unknown += " " + name;
    ASSERT_TRUE(unknown.empty()) << "STORM_SKIP names kinds of event that do not exist:" << unknown;
    ASSERT_GT(totalWeight, 0) << "STORM_SKIP leaves no kind of event";

    m_verbose = !Environment("STORM_VERBOSE").empty();
    std::printf("storm: seed %llu for %g s (STORM_SEED=%llu repeats it)\n", m_seed, seconds,
                m_seed);
    std::fflush(stdout);
    ASSERT_NO_FATAL_FAILURE(TurnNumLockOn());
    const std::string atStart = Faults();
    ASSERT_TRUE(atStart.empty()) << "before the storm: " << atStart;

    std::map<std::string, int> counts;
    long number = 0;
    wxStopWatch clock;
    while (clock.Time() < static_cast<long>(seconds * 1000))
    {
        int roll = Uniform(1, totalWeight);
        const Kind* kind = kinds.front();
        for (const Kind* candidate : kinds)
        {
            kind = candidate;
            roll -= candidate->weight;
            if (roll <= 0)
                break;
        }
        // Drawn on every turn, so that the events depend on the seed alone.
        const Field& clickField = AnyField();
        const wxPoint clickPoint = PointIn(clickField, TEXT_AREA_INSET);
        const Field* focused = FocusedField();
        if (kind->keyboard && !focused)
        {
            // Keys only ever go to a field (Space or Return on About would open its box).
            const Kind click = {"click", 0, false, [&] {
                MoveTo(clickPoint);
                m_input->MouseClick();
                return "click " + Where(clickField, clickPoint) + " (for the focus)";
            }};
            if (!Send(++number, click, nullptr))
                return;
            ++counts["click"];
            focused = FocusedField();
            if (!focused)
            {
                Report(number, "a click on a field did not give it the focus\n");
                return;
            }
        }
        if (!Send(++number, *kind, focused))
            return;
        ++counts[kind->name];
    }

    std::printf("storm: %ld events in %.1f s, every field kept its shape:", number,
                static_cast<double>(clock.Time()) / 1000.0);
    for (const auto& count : counts)
        std::printf(" %s %d", count.first.c_str(), count.second);
    std::printf("\n");
}

} // namespace
