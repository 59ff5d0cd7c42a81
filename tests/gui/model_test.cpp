// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// The window-free model held against the real control: seeded random real key
// events (the key map's keys, typed characters of every class, the clipboard
// keys) go to a MaskTextCtrl on the display, and after every event its text and
// caret must be what the key map and SimulateEdit say of the same event.
//
// MODEL_SEED repeats a run (a divergence prints its seed), MODEL_EVENTS sets the
// events per mask kind (3000 by default, 400 in the sanitized build),
// MODEL_VERBOSE=1 prints every event.
#include "guitest.h"
#include "xtestkeys.h"

#include "core/keymap.h"
#include "maskctrl/masktextctrl.h"

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace maskctrl;

#ifndef MODEL_EVENTS_DEFAULT
#define MODEL_EVENTS_DEFAULT 3000
#endif

namespace
{

// How many of the last events a divergence lists.
const size_t EVENTS_SHOWN = 12;

// Characters that no key of the display's keyboard types: each gets a spare key.
const wxUniChar FOREIGN[] = {0xE9, 0xDF, 0xB5, 0x20AC, 0x5F40};

// The clipboard's text when a run starts: some of it fits every kind.
const char* const CLIPBOARD_AT_START = "12ab-3.4 +x";

long Number(const char* name, long fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

std::string Shown(const wxString& text, long caret)
{
    wxString shown = "«" + text.Mid(0, caret) + "|" + text.Mid(caret) + "»";
    return std::string(shown.utf8_str());
}

// One key event: what the simulator sends, and what the toolkit reports of it.
struct Event
{
    std::string name;
    int keyCode;
    wxUniChar unicode;
    int modifiers;
};

// The field as the model follows it: the text, the caret, a selection made by
// Ctrl+A (the only way these events select), and the clipboard.
struct Model
{
    int kind;
    wxString mask;
    wxString text;
    long caret = 0;
    bool selected = false; // everything is selected (GTK puts the caret at 0)
    wxString clipboard = CLIPBOARD_AT_START;

    void Apply(const Event& event);
};

void Model::Apply(const Event& event)
{
    const long last = static_cast<long>(text.length());
    const long from = selected ? 0 : caret;
    const long to = selected ? last : caret;
    // A character typed over the selection empties its slots and goes in at
    // its start; one the field refuses leaves the selection.
    const wxString typedOver = text;
    const MaskLayout layout = CompileMask(kind, mask);
    FieldState field{layout, caret, last, false};
    field.text = &typedOver;
    field.selectionFrom = from;
    field.selectionTo = to;
    // Return re-renders the field on its key-down; its character then does nothing.
    KeyEdit edit;
    if (event.keyCode == WXK_RETURN)
        edit.op = EditOp::RERENDER;
    else
        edit = EditForChar(field, event.keyCode, event.unicode, event.modifiers);
    switch (edit.op)
    {
        case EditOp::SELECT_ALL:
            selected = last > 0;
            caret = 0;
            return;
        case EditOp::COPY:
            if (selected)
                clipboard = text;
            return;
        case EditOp::CUT:
            if (selected)
                clipboard = text;
            edit = EditForCut(field, text, from, to);
            break;
        case EditOp::PASTE:
            edit = EditForPaste(field, text, from, to, clipboard);
            break;
        default:
            break;
    }
    const wxString before = text;
    SimulateEdit(layout, edit, text, caret);
    // Every edit and caret move ends the selection; SetValue of the same text leaves it.
    const bool unchanged = edit.op == EditOp::NONE || (edit.op == EditOp::RERENDER && text == before);
    if (!unchanged || edit.caretMove != CaretMove::NONE)
        selected = false;
}

struct MaskCase
{
    int kind;
    const char* mask;
};

class ModelTest : public ::testing::TestWithParam<MaskCase>
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "model");
        m_field = new MaskTextCtrl(m_frame, wxID_ANY);
        m_field->SetMask(GetParam().kind, wxString::FromUTF8(GetParam().mask));
        m_field->SetAdvanceOnEnter(false);
        m_field->SetRawValue(wxString());
        m_frame->Show();
        ASSERT_TRUE(WaitUntil([this] { return m_field->IsShownOnScreen(); }));
        MapForeignCharacters();
        if (wxTheClipboard->Open())
        {
            wxTheClipboard->SetData(new wxTextDataObject(CLIPBOARD_AT_START));
            wxTheClipboard->Close();
        }
        ASSERT_TRUE(FocusOn(m_field));
        // The caret comes from a click, as a person places it.
        const wxRect rect = m_field->GetScreenRect();
        m_input.MouseMove(wxPoint(rect.x + rect.width / 3, rect.y + rect.height / 2));
        m_input.MouseClick();
        Settle();
        Pump(300); // past the double-click time, so no key joins the click
    }

    void TearDown() override
    {
        UnmapForeignCharacters();
        m_frame->Destroy();
        Pump(20);
    }

    // Puts each foreign character on a key that has no symbol.
    void MapForeignCharacters()
    {
        Display* display = wxGetX11Display();
        int low = 0, high = 0, perKey = 0;
        XDisplayKeycodes(display, &low, &high);
        KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(low), high - low + 1, &perKey);
        size_t next = 0;
        for (int code = high; code >= low && next < std::size(FOREIGN); --code)
        {
            bool spare = true;
            for (int i = 0; i < perKey; ++i)
                spare = spare && map[(code - low) * perKey + i] == NoSymbol;
            if (!spare)
                continue;
            const wxUint32 cp = FOREIGN[next].GetValue();
            KeySym syms[2];
            syms[0] = syms[1] = cp < 0x100 ? cp : 0x1000000 | cp;
            XChangeKeyboardMapping(display, code, 2, syms, 1);
            m_foreignKeys.push_back(static_cast<KeyCode>(code));
            ++next;
        }
        XFree(map);
        XSync(display, False);
        Pump(200); // the toolkit reloads its key map
    }

    void UnmapForeignCharacters()
    {
        Display* display = wxGetX11Display();
        KeySym none[2] = {NoSymbol, NoSymbol};
        for (const KeyCode code : m_foreignKeys)
            XChangeKeyboardMapping(display, code, 2, none, 1);
        XSync(display, False);
    }

    // Waits until the display and the toolkit have handled the key and what it caused.
    void Handled()
    {
        for (int round = 0; round < 3; ++round)
        {
            XSync(wxGetX11Display(), False);
            wxYield();
            wxTheApp->ProcessPendingEvents();
        }
    }

    Event RandomEvent()
    {
        static const std::vector<Event> keys = {
            {"Left", WXK_LEFT, WXK_NONE, 0},       {"Right", WXK_RIGHT, WXK_NONE, 0},
            {"Home", WXK_HOME, WXK_NONE, 0},       {"End", WXK_END, WXK_NONE, 0},
            {"Backspace", WXK_BACK, WXK_NONE, 0},  {"Delete", WXK_DELETE, WXK_NONE, 0},
            {"Return", WXK_RETURN, WXK_NONE, 0},
            {"Ctrl+A", 'A', WXK_NONE, wxMOD_CONTROL}, {"Ctrl+C", 'C', WXK_NONE, wxMOD_CONTROL},
            {"Ctrl+X", 'X', WXK_NONE, wxMOD_CONTROL}, {"Ctrl+V", 'V', WXK_NONE, wxMOD_CONTROL},
            {"Shift+Insert", WXK_INSERT, WXK_NONE, wxMOD_SHIFT},
            {"Ctrl+Insert", WXK_INSERT, WXK_NONE, wxMOD_CONTROL},
            {"Shift+Delete", WXK_DELETE, WXK_NONE, wxMOD_SHIFT},
            // Keys that GTK would bind to selections and word moves: here they move the caret.
            {"Shift+Left", WXK_LEFT, WXK_NONE, wxMOD_SHIFT}, {"Shift+Right", WXK_RIGHT, WXK_NONE, wxMOD_SHIFT},
            {"Shift+Home", WXK_HOME, WXK_NONE, wxMOD_SHIFT}, {"Shift+End", WXK_END, WXK_NONE, wxMOD_SHIFT},
            {"Ctrl+Left", WXK_LEFT, WXK_NONE, wxMOD_CONTROL}, {"Ctrl+Right", WXK_RIGHT, WXK_NONE, wxMOD_CONTROL},
            {"Escape", WXK_ESCAPE, WXK_NONE, 0}};
        // Letters, digits, blanks, signs, points, the placeholder, the slot and other literals.
        static const std::string typable = "aqzAMZ0123456789 -+._#/(,";
        const int roll = Uniform(0, 99);
        if (roll < 45)
        {
            const char ch = typable[static_cast<size_t>(Uniform(0, static_cast<int>(typable.size()) - 1))];
            return {std::string("'") + ch + "'", ch, wxUniChar(ch), 0};
        }
        if (roll < 52 && !m_foreignKeys.empty())
        {
            const size_t which = static_cast<size_t>(Uniform(0, static_cast<int>(m_foreignKeys.size()) - 1));
            const wxUniChar ch = FOREIGN[which];
            return {"'" + std::string(wxString(ch).utf8_str()) + "'",
                    ch.GetValue() < 0x100 ? static_cast<int>(ch.GetValue()) : WXK_NONE, ch, 0};
        }
        return keys[static_cast<size_t>(Uniform(0, static_cast<int>(keys.size()) - 1))];
    }

    // Presses a key with XTest: wxUIActionSimulator waits some 40 ms for each
    // key, which would make a few thousand events take minutes.
    void Send(const Event& event)
    {
        Display* display = wxGetX11Display();
        KeyCode code = 0;
        bool shift = (event.modifiers & wxMOD_SHIFT) != 0;
        const size_t foreign = std::find(std::begin(FOREIGN), std::end(FOREIGN), event.unicode) -
                               std::begin(FOREIGN);
        if (event.unicode >= 0x80 && foreign < m_foreignKeys.size())
            code = m_foreignKeys[foreign];
        else if (event.unicode != WXK_NONE)
            code = KeyTyping(display, event.unicode.GetValue(), shift);
        else
            code = XKeysymToKeycode(display, KeySymOf(event.keyCode));
        FakeKeyPress(display, code, shift, (event.modifiers & wxMOD_CONTROL) != 0);
        Handled();
    }

    static KeySym KeySymOf(int keyCode)
    {
        switch (keyCode)
        {
            case WXK_LEFT: return XK_Left;
            case WXK_RIGHT: return XK_Right;
            case WXK_HOME: return XK_Home;
            case WXK_END: return XK_End;
            case WXK_BACK: return XK_BackSpace;
            case WXK_DELETE: return XK_Delete;
            case WXK_RETURN: return XK_Return;
            case WXK_INSERT: return XK_Insert;
            case WXK_ESCAPE: return XK_Escape;
            default: return static_cast<KeySym>(wxTolower(keyCode)); // the letters of the Ctrl keys
        }
    }

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    std::string Divergence(unsigned long long seed, long number, const Model& model) const
    {
        std::ostringstream out;
        out << "kind " << GetParam().kind << " mask «" << GetParam().mask << "», MODEL_SEED=" << seed
            << ", event " << number << ": the control shows "
            << Shown(m_field->GetValue(), m_field->GetInsertionPoint()) << ", the model "
            << Shown(model.text, model.caret) << (model.selected ? " (all selected)" : "")
            << "\nthe last events:";
        for (const std::string& line : m_recent)
            out << "\n  " << line;
        return out.str();
    }

    wxFrame* m_frame = nullptr;
    MaskTextCtrl* m_field = nullptr;
    wxUIActionSimulator m_input; // the click
    std::vector<KeyCode> m_foreignKeys;
    std::mt19937_64 m_random;
    std::deque<std::string> m_recent;
};

TEST_P(ModelTest, TheControlDoesWhatTheModelSays)
{
    const unsigned long long seed =
        static_cast<unsigned long long>(Number("MODEL_SEED", static_cast<long>(std::random_device()())));
    m_random.seed(seed);
    const long events = Number("MODEL_EVENTS", MODEL_EVENTS_DEFAULT);
    const bool verbose = Number("MODEL_VERBOSE", 0) != 0;
    ASSERT_EQ(m_foreignKeys.size(), std::size(FOREIGN)) << "no spare keys for the foreign characters";
    ASSERT_EQ(wxWindow::FindFocus(), m_field);

    Model model{GetParam().kind, m_field->GetMask(), m_field->GetValue()};
    model.caret = m_field->GetInsertionPoint();
    for (long number = 1; number <= events; ++number)
    {
        const Event event = RandomEvent();
        const std::string before = Shown(model.text, model.caret);
        model.Apply(event);
        wxStopWatch clock;
        Send(event);
        std::string line = std::to_string(number) + ": " + event.name + " on " + before + " -> " +
                           Shown(m_field->GetValue(), m_field->GetInsertionPoint());
        if (verbose)
            std::printf("%s (%ld ms)\n", line.c_str(), clock.Time());
        m_recent.push_back(std::move(line));
        if (m_recent.size() > EVENTS_SHOWN)
            m_recent.pop_front();
        ASSERT_EQ(wxWindow::FindFocus(), m_field) << Divergence(seed, number, model);
        ASSERT_TRUE(m_field->GetValue() == model.text && m_field->GetInsertionPoint() == model.caret)
            << Divergence(seed, number, model);
    }
}

// Every kind, with literals before, between and after the slots, and a free field.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ModelTest,
    ::testing::Values(MaskCase{MASK_ALPHANUMERIC, "###-###.##"}, MaskCase{MASK_ALPHABETIC, "####-######"},
                      MaskCase{MASK_INTEGER, "#,###,###"}, MaskCase{MASK_SIGNED_INTEGER, "(#####)"},
                      MaskCase{MASK_DECIMAL, "######.##€"}, MaskCase{MASK_SIGNED_DECIMAL, "#####.##"},
                      MaskCase{MASK_DIGIT_TEXT, "(###.##)####/##/##"}, MaskCase{MASK_NONE, ""}),
    [](const ::testing::TestParamInfo<MaskCase>& info) { return "Kind" + std::to_string(info.param.kind); });

} // namespace
