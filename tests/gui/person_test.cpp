// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// A person's values held to what the fields keep. Seeded random values of the
// shapes people enter (amounts, codes, addresses, keys, dates) go into the
// demo's masked fields and into fields of other kinds and input masks, in the
// ways a person enters them: Tab in and type, a click then Home, a mouse
// selection over part of a value retyped, the keypad, a paste as a person
// copies it; under C, German and French with their keyboard layouts; then
// Return or Tab away. Each field must then hold the value meant, or be
// unchanged with a refusal heard.
//
// PERSON_SEED repeats a run (every failure prints it), PERSON_CASES sets the
// number of cases, PERSON_VERBOSE=1 prints every case.
#include "guitest.h"

#include "maskctrl/maskformat.h"
#include "maskctrl/numberformat.h"

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/settings.h>
#include <wx/stopwatch.h>
#include <wx/sizer.h>
#include <wx/time.h>
#include <wx/uiaction.h>
#include <wx/uilocale.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using namespace maskctrl;

namespace
{

// Cases of a run by default, shared among the locales: it stays within a minute
// (the sanitized build, slower, runs fewer).
#ifndef PERSON_CASES_DEFAULT
#define PERSON_CASES_DEFAULT 90
#endif

std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A locale with its keyboard layout and the ways it writes 1234.56.
struct Locale
{
    const char* name;      // wxUILocale's
    const char* layout;    // setxkbmap's
    wxString point;        // the locale's decimal point
    wxString group;        // its thousands separator
    wxString currency;     // how it writes a sum: "%s" is the number
};

const Locale LOCALES[] = {
    {"C", "us", ".", ",", wxString::FromUTF8("€%s")},
    {"de_DE", "de", ",", ".", wxString::FromUTF8("%s €")},
    {"fr_FR", "fr", ",", wxString::FromUTF8("\u202F"), wxString::FromUTF8("%s €")},
};

// How a field's values are drawn and typed.
enum class Shape
{
    TEXT,   // a left-to-right kind, '#' its slots
    AMOUNT, // a decimal kind: digits, the point, the decimals
    INPUT,  // an input mask in Qt's syntax
};

// One cell of a left-to-right field: a slot of a class, or a literal.
struct Cell
{
    bool slot;
    wxUniChar ch; // the literal, or the slot's class
    int caseMode; // '>' upper, '<' lower, 0 as typed
};

struct Field
{
    const char* name;
    MaskTextCtrl* control;
    wxWindow* before; // where Tab comes from
    Shape shape;
    wxString pattern; // the kind's mask or the input mask
    bool demoAmount;  // read as the About button reads it too
    std::vector<Cell> cells;
    wxUniChar blank;
    int refused = 0;
};

// The cells of a kind's mask ('#' a slot of the kind's class) or of Qt's.
void Parse(Field& field, wxUniChar kindClass)
{
    field.blank = field.shape == Shape::INPUT ? ' ' : '_';
    wxString mask = field.pattern;
    if (field.shape == Shape::INPUT && mask.length() > 1 && mask[mask.length() - 2] == ';')
    {
        field.blank = mask.Last();
        mask.RemoveLast(2);
    }
    static const wxString classes = "AaNnXx90DdHhBb#";
    int caseMode = 0;
    for (size_t i = 0; i < mask.length(); ++i)
    {
        const wxUniChar ch = mask[i];
        if (field.shape != Shape::INPUT)
            field.cells.push_back({ch == '#', ch == '#' ? kindClass : ch, 0});
        else if (ch == '>' || ch == '<' || ch == '!')
            caseMode = ch == '!' ? 0 : static_cast<int>(ch.GetValue());
        else if (ch == '\\' && i + 1 < mask.length())
            field.cells.push_back({false, mask[++i], 0});
        else
            field.cells.push_back({classes.Find(ch) != wxNOT_FOUND, ch, caseMode});
    }
}

// The fields of another kind and the input masks, in a dialog of their own
// below the demo; a button first, so that Tab reaches the first field too.
class PersonDialog : public wxDialog
{
public:
    PersonDialog() : wxDialog(nullptr, wxID_ANY, "Person", wxPoint(0, 0), wxDefaultSize)
    {
        m_sizer = new wxBoxSizer(wxVERTICAL);
        m_start = new wxButton(this, wxID_ANY, "Start");
        m_sizer->Add(m_start, 0, wxALL, 4);
        SetSizer(m_sizer);
    }

    MaskTextCtrl* Add()
    {
        auto* field = new MaskTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                       wxSize(320, -1), wxTE_PROCESS_ENTER);
        m_sizer->Add(field, 0, wxALL, 4);
        return field;
    }

    wxButton* m_start;

private:
    wxBoxSizer* m_sizer;
};

// The ways a person enters a value.
enum class Way
{
    TAB_TYPE,   // Tab in (all selected), type
    CLICK_TYPE, // a click, then Home (a filled field cleared first), type
    DRAG_PART,  // a filled field, part of it selected with the mouse and retyped
    KEYPAD,     // Tab in, the keypad with Num Lock on where it has the key
    PASTE,      // Tab in (or a click and Home into an empty field), Ctrl+V
};

const char* const WAY_NAMES[] = {"Tab in and type", "click, Home and type", "drag over a part and retype",
                                 "Tab in and the keypad", "paste"};

// A value meant: for the amounts a sign, whole digits and decimals; for the
// others the characters of the slots filled from the first.
struct Value
{
    wxString sign, whole, decimals;
    wxString slots;
};

// One case of the table.
struct Case
{
    int field;
    Way way;
    int locale;
    bool skipLiterals;
    bool endWithReturn;
    bool filledBefore;
    Value meant;
    Value before;        // what the field holds first, when filled
    wxString point;      // the point the person types
    wxString pasted;     // what the clipboard holds
    long partFrom = 0;   // the part dragged over
    long partTo = 0;
};

class PersonTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        CloseDialogs();
#ifndef __WXMSW__
        if (m_numLockPressed)
        {
            wxUIActionSimulator().Char(WXK_NUMLOCK);
            Settle();
        }
        RunProgram({"setxkbmap", "us"});
#endif
        wxUILocale::UseLocaleName("C");
    }

    void OpenDialogs();
    void CloseDialogs();
    void AddField(const char* name, MaskTextCtrl* control, wxWindow* before, Shape shape,
                  const wxString& pattern, wxUniChar kindClass);

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    wxUniChar Pick(const wxString& from) { return from[static_cast<size_t>(Uniform(0, static_cast<int>(from.length()) - 1))]; }

    wxUniChar DrawFor(const Cell& cell);
    Value Draw(const Field& field);
    Case DrawCase(int locale);
    void DrawPart(const Field& field, Case& c);
    wxString Pasted(const Field& field, const Case& c);

    // The person's view of a value: the text the field shows with it, and the
    // raw value it must then hold.
    wxString Shows(const Field& field, const Value& value) const;
    wxString Expected(const Field& field, const Value& value) const;
    wxString Typed(const Field& field, const Value& value, const wxString& point, long from, long to,
                   bool skipLiterals) const;

    void Put(const Field& field, const Value& value);
    bool TabInto(const Field& field);
    bool ClickInto(const Field& field, long pos);
    bool DragOver(const Field& field, long from, long to);
    void TypeText(const wxString& text, const Locale& locale);
    void TypeOnKeypad(const wxString& text, bool decimalKind, const Locale& locale);
    std::string Enter(const Field& field, const Case& c, const Locale& locale);
    bool Held(const Field& field, const Case& c, const wxString& rawBefore, std::string& holds);
    void Press(const wxPoint& point, bool down);

    std::mt19937_64 m_random;
    DemoDialog* m_demo = nullptr;
    PersonDialog* m_other = nullptr;
    std::vector<Field> m_fields;
    wxUIActionSimulator m_input;
    wxPoint m_lastPress{-1000, -1000};
    wxLongLong m_lastPressTime = 0;
    bool m_numLockPressed = false;
};

void PersonTest::AddField(const char* name, MaskTextCtrl* control, wxWindow* before, Shape shape,
                          const wxString& pattern, wxUniChar kindClass)
{
    Field field{name, control, before, shape, pattern, false, {}, '_'};
    Parse(field, kindClass);
    m_fields.push_back(field);
}

void PersonTest::OpenDialogs()
{
    m_fields.clear();
    m_demo = new DemoDialog;
    m_other = new PersonDialog;
    AddField("letters", m_demo->m_alphaText, m_demo->m_button2, Shape::TEXT, m_demo->m_alphaText->GetMask(), 'L');
    AddField("digits", m_demo->m_digitText, m_demo->m_alphaText, Shape::TEXT, m_demo->m_digitText->GetMask(), '9');
    AddField("amount", m_demo->m_amountText, m_demo->m_freeText, Shape::AMOUNT, m_demo->m_amountText->GetMask(), 0);
    m_fields.back().demoAmount = true;
    struct Extra
    {
        const char* name;
        Shape shape;
        const char* pattern;
    };
    const Extra extras[] = {
        {"signed amount", Shape::AMOUNT, "#######.##"},
        {"postcode", Shape::INPUT, "99999"},
        {"MAC address", Shape::INPUT, "HH:HH:HH:HH:HH:HH"},
        {"product key", Shape::INPUT, ">AAAAA-AAAAA-AAAAA"},
        {"date", Shape::INPUT, "0000-00-00"},
        {"number", Shape::INPUT, "#9999.99"},
    };
    wxWindow* before = m_other->m_start;
    for (const Extra& extra : extras)
    {
        MaskTextCtrl* control = m_other->Add();
        if (extra.shape == Shape::AMOUNT)
            control->SetMask(MASK_SIGNED_DECIMAL, extra.pattern);
        else
            control->SetInputMask(extra.pattern);
        AddField(extra.name, control, before, extra.shape, extra.pattern, 0);
        before = control;
    }
    m_other->GetSizer()->Fit(m_other);
    for (Field& field : m_fields)
        field.control->Bind(wxEVT_MASK_REFUSED, [&field](MaskTextEvent& event) {
            ++field.refused;
            event.Skip();
        });
    m_other->Show();
    m_demo->Show();
    ASSERT_TRUE(WaitUntil([this] { return m_demo->IsShownOnScreen() && m_other->IsShownOnScreen(); }));
    // The person's dialog lies above the demo, which the window manager centres.
    m_other->Move(m_demo->GetScreenRect().GetLeft(), std::max(0, m_demo->GetScreenRect().GetTop() - m_other->GetSize().y - 10));
    Settle();
}

void PersonTest::CloseDialogs()
{
    for (wxDialog* dialog : {static_cast<wxDialog*>(m_demo), static_cast<wxDialog*>(m_other)})
        if (dialog)
            dialog->Destroy();
    Pump(20); // the fields are gone, and with them the handlers that count into m_fields
    m_demo = nullptr;
    m_other = nullptr;
    m_fields.clear();
}

wxUniChar PersonTest::DrawFor(const Cell& cell)
{
    switch (cell.ch.GetValue())
    {
    case 'L':
    case 'A':
    case 'a':
        return Pick("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    case 'H':
    case 'h':
        return Pick("0123456789abcdefABCDEF");
    case '#':
        return Pick("+-0123456789");
    default:
        return Pick("0123456789");
    }
}

// An amount of 1 to 6 whole digits and 0 to 2 decimals (a sign at times in a
// signed field), or a code that fills its slots wholly or from the first in part.
Value PersonTest::Draw(const Field& field)
{
    Value value;
    if (field.shape == Shape::AMOUNT)
    {
        const int digits = Uniform(1, 6);
        value.whole = digits == 1 && Uniform(0, 5) == 0 ? wxString("0") : wxString(Pick("123456789"));
        for (int i = 1; i < digits; ++i)
            value.whole += Pick("0123456789");
        for (int i = Uniform(0, 2); i > 0; --i)
            value.decimals += Pick("0123456789");
        const bool zero = value.whole == "0" && value.decimals.find_first_not_of('0') == wxString::npos;
        if (field.control->GetKind() == MASK_SIGNED_DECIMAL && !zero)
            value.sign = Uniform(0, 1) ? "-" : "";
        return value;
    }
    int slots = 0;
    for (const Cell& cell : field.cells)
        slots += cell.slot;
    const int filled = Uniform(0, 1) ? slots : Uniform(1, slots);
    for (const Cell& cell : field.cells)
        if (cell.slot && static_cast<int>(value.slots.length()) < filled)
            value.slots += DrawFor(cell);
    return value;
}

wxString PersonTest::Shows(const Field& field, const Value& value) const
{
    if (field.shape == Shape::AMOUNT)
    {
        const wxString number = value.sign + value.whole + (value.decimals.empty() ? "" : "." + value.decimals);
        return RenderValue(field.control->GetKind(), field.pattern, number).display;
    }
    wxString shown;
    size_t next = 0;
    for (const Cell& cell : field.cells)
    {
        if (!cell.slot)
            shown += cell.ch;
        else
            shown += next < value.slots.length() ? value.slots[next++] : field.blank;
    }
    return shown;
}

// The amount with two decimals (a signed field's with its sign); a code's slot
// characters as the mask's case makes them.
wxString PersonTest::Expected(const Field& field, const Value& value) const
{
    if (field.shape == Shape::AMOUNT)
    {
        wxString decimals = value.decimals;
        while (decimals.length() < 2)
            decimals += '0';
        wxString sign;
        if (field.control->GetKind() == MASK_SIGNED_DECIMAL)
            sign = value.sign.empty() ? "+" : value.sign;
        return sign + value.whole + "." + decimals;
    }
    wxString expected;
    size_t next = 0;
    for (const Cell& cell : field.cells)
        if (cell.slot && next < value.slots.length())
        {
            const wxString ch(value.slots[next++]);
            expected += cell.caseMode == '>' ? ch.Upper() : cell.caseMode == '<' ? ch.Lower() : ch;
        }
    return expected;
}

// What the person types for the part [from, to) of what the field shows with
// the value: the characters of the slots, the literals as the field shows them
// unless it skips them itself; an amount as its sign, digits, point, decimals.
wxString PersonTest::Typed(const Field& field, const Value& value, const wxString& point, long from,
                           long to, bool skipLiterals) const
{
    const wxString shown = Shows(field, value);
    if (field.shape == Shape::AMOUNT && from < 0)
        return value.sign + value.whole + (value.decimals.empty() ? "" : point + value.decimals);
    wxString typed;
    for (long i = std::max(0L, from); i < to; ++i)
    {
        const wxUniChar ch = shown[static_cast<size_t>(i)];
        if (field.shape == Shape::AMOUNT)
            typed += ch == '.' ? point : wxString(ch);
        else if (field.cells[static_cast<size_t>(i)].slot || !skipLiterals)
            typed += ch;
    }
    return typed;
}

// Where the value ends in what the field shows: after its last filled slot.
long EndOfValue(const Field& field, const Value& value)
{
    size_t filled = 0;
    for (size_t i = 0; i < field.cells.size(); ++i)
        if (field.cells[i].slot && ++filled == value.slots.length())
            return static_cast<long>(i) + 1;
    return 0;
}

// The clipboard's text as a person copies the value: with or without the
// literals; an amount plain, grouped as the locale writes it or in C's writing,
// or as a sum with the currency sign.
wxString PersonTest::Pasted(const Field& field, const Case& c)
{
    const Value& v = c.meant;
    if (field.shape != Shape::AMOUNT)
        return Uniform(0, 1) ? v.slots : Shows(field, v).Left(static_cast<size_t>(EndOfValue(field, v)));
    const Locale& locale = LOCALES[c.locale];
    auto grouped = [&v](const wxString& group, const wxString& point) {
        wxString whole;
        for (size_t i = 0; i < v.whole.length(); ++i)
        {
            if (i > 0 && (v.whole.length() - i) % 3 == 0)
                whole += group;
            whole += v.whole[i];
        }
        return v.sign + whole + (v.decimals.empty() ? "" : point + v.decimals);
    };
    // Left open: C's grouping is drawn under another locale only with decimals,
    // where its «,» cannot be the locale's point («1,234» under German is 1.234).
    const bool cGroupingReadable = c.locale == 0 || !v.decimals.empty();
    switch (Uniform(0, 3))
    {
    case 0:
        return grouped("", ".");
    case 1:
        return grouped(locale.group, locale.point);
    case 2:
        if (cGroupingReadable)
            return grouped(",", ".");
        return grouped("", ".");
    default:
        return wxString::Format(locale.currency, grouped(locale.group, locale.point));
    }
}

// A part of the value that the person retypes; the field holds another there.
void PersonTest::DrawPart(const Field& field, Case& c)
{
    const wxString shown = Shows(field, c.meant);
    long first = 0, last = EndOfValue(field, c.meant);
    if (field.shape == Shape::AMOUNT)
    {
        first = static_cast<long>(shown.find_first_of("0123456789"));
        last = static_cast<long>(shown.find_last_of("0123456789")) + 1;
    }
    // A part with a slot in it: over literals alone there is nothing to retype.
    auto hasSlot = [&] {
        for (long i = c.partFrom; i < c.partTo; ++i)
            if (field.shape == Shape::AMOUNT ? shown[static_cast<size_t>(i)] != '.' : field.cells[static_cast<size_t>(i)].slot)
                return true;
        return false;
    };
    do
    {
        c.partFrom = Uniform(static_cast<int>(first), static_cast<int>(last) - 1);
        c.partTo = Uniform(static_cast<int>(c.partFrom) + 1, static_cast<int>(last));
    } while (!hasSlot());
    c.before = c.meant;
    if (field.shape == Shape::AMOUNT)
    {
        // Other digits there, read back as the field reads its own text.
        wxString other = shown;
        for (long i = c.partFrom; i < c.partTo; ++i)
        {
            const wxUniChar meant = other[static_cast<size_t>(i)];
            while (meant != '.' && other[static_cast<size_t>(i)] == meant)
                other[static_cast<size_t>(i)] = Pick("123456789");
        }
        c.before = Value{"", ExtractRawValue(field.control->GetKind(), field.pattern, other), "", ""};
    }
    else
    {
        size_t slot = 0;
        for (long i = 0; i < c.partTo; ++i)
        {
            const Cell& cell = field.cells[static_cast<size_t>(i)];
            if (!cell.slot)
                continue;
            if (i >= c.partFrom)
            {
                const wxUniChar meant = wxString(c.meant.slots[slot]).Upper()[0];
                while (wxString(c.before.slots[slot]).Upper()[0] == meant)
                    c.before.slots[slot] = DrawFor(cell);
            }
            ++slot;
        }
    }
}

Case PersonTest::DrawCase(int locale)
{
    Case c;
    c.field = Uniform(0, static_cast<int>(m_fields.size()) - 1);
    const Field& field = m_fields[static_cast<size_t>(c.field)];
    c.locale = locale;
    c.way = static_cast<Way>(Uniform(0, 4));
#ifdef __WXMSW__
    // The keypad and Num Lock of X and wine drift apart: Windows types with the main keys.
    if (c.way == Way::KEYPAD)
        c.way = Way::TAB_TYPE;
#endif
    c.skipLiterals = field.shape != Shape::AMOUNT && Uniform(0, 1) == 1;
    c.endWithReturn = Uniform(0, 1) == 1;
    c.filledBefore = c.way == Way::DRAG_PART || Uniform(0, 1) == 1;
    c.meant = Draw(field);
    c.before = Draw(field);
    c.point = Uniform(0, 1) ? LOCALES[locale].point : wxString(".");
    c.pasted = Pasted(field, c);
    if (c.way == Way::DRAG_PART)
        DrawPart(field, c);
    return c;
}

// Lays a value in as the program would, for a field the person finds filled.
void PersonTest::Put(const Field& field, const Value& value)
{
    if (field.shape == Shape::AMOUNT)
        field.control->SetRawValue(value.sign + value.whole + (value.decimals.empty() ? "" : "." + value.decimals));
    else if (field.shape == Shape::TEXT)
        field.control->SetRawValue(value.slots);
    else
        field.control->SetValue(value.slots);
}

bool PersonTest::TabInto(const Field& field)
{
    if (!FocusOn(field.before))
        return false;
    Key(WXK_TAB);
    if (!WaitUntil([&] { return wxWindow::FindFocus() == field.control; }, 2000))
        return false;
    long from = 0, to = 0;
    field.control->GetSelection(&from, &to);
    return from == 0 && to == field.control->GetLastPosition();
}

// Presses or lets go the left button; presses close together in place and
// time would be a double click, so a single one waits them out.
void PersonTest::Press(const wxPoint& point, bool down)
{
    const int reach = 2 * std::max(1, wxSystemSettings::GetMetric(wxSYS_DCLICK_X));
    const wxPoint apart = point - m_lastPress;
    if (down && std::abs(apart.x) <= reach && std::abs(apart.y) <= reach)
        while (wxGetLocalTimeMillis() < m_lastPressTime + 2L * wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC))
            Pump(10);
    m_input.MouseMove(point);
    Settle();
    if (down)
    {
        m_input.MouseDown();
        m_lastPress = point;
        m_lastPressTime = wxGetLocalTimeMillis();
    }
    else
    {
        m_input.MouseUp();
    }
    Settle();
}

bool PersonTest::ClickInto(const Field& field, long pos)
{
    wxTopLevelWindow* top = static_cast<wxTopLevelWindow*>(wxGetTopLevelParent(field.control));
    top->Raise();
    Settle();
    const wxPoint point = ScreenPointAt(field.control, pos);
    Press(point, true);
    Press(point, false);
    return WaitUntil([&] { return wxWindow::FindFocus() == field.control && top->IsActive(); }, 2000);
}

// A mouse selection of [from, to), dragged in steps.
bool PersonTest::DragOver(const Field& field, long from, long to)
{
    wxTopLevelWindow* top = static_cast<wxTopLevelWindow*>(wxGetTopLevelParent(field.control));
    top->Raise();
    Settle();
    const wxPoint start = ScreenPointAt(field.control, from), end = ScreenPointAt(field.control, to);
    Press(start, true);
    const int steps = 8;
    for (int step = 1; step <= steps; ++step)
    {
        m_input.MouseMove(start + (end - start) * step / steps);
        Settle();
    }
    Press(end, false);
    long selectedFrom = 0, selectedTo = 0;
    field.control->GetSelection(&selectedFrom, &selectedTo);
    return wxWindow::FindFocus() == field.control && selectedFrom == from && selectedTo == to;
}

// Text typed on the layout's own keys (the simulator's are the US layout's).
void PersonTest::TypeText(const wxString& text, const Locale& locale)
{
    if (text.empty())
        return;
    if (std::string(locale.layout) == "us")
        Type(text.utf8_str());
    else // "--": a text may begin with "-", which xdotool would take for an option
        EXPECT_EQ(RunXdotool({"type", "--delay", "20", "--", Utf8(text)}), "");
    Settle();
}

// Digits, the point and the signs on the keypad; what it lacks on the main keys.
void PersonTest::TypeOnKeypad(const wxString& text, bool decimalKind, const Locale& locale)
{
#ifndef __WXMSW__
    if (!wxGetKeyState(WXK_NUMLOCK))
    {
        m_input.Char(WXK_NUMLOCK);
        Settle();
        m_numLockPressed = !m_numLockPressed;
        WaitUntil([] { return wxGetKeyState(WXK_NUMLOCK); }, 2000);
    }
#endif
    for (const wxUniChar ch : text)
    {
        int key = WXK_NONE;
        if (ch >= '0' && ch <= '9')
            key = WXK_NUMPAD0 + static_cast<int>(ch.GetValue() - '0');
        else if (ch == '-')
            key = WXK_NUMPAD_SUBTRACT;
        else if (ch == '+')
            key = WXK_NUMPAD_ADD;
        else if (decimalKind && (ch == '.' || ch == ','))
            key = WXK_NUMPAD_DECIMAL;
        if (key == WXK_NONE)
            TypeText(wxString(ch), locale);
        else
            Key(key);
    }
}

// Enters the case's value as the person does; returns what the person did.
std::string PersonTest::Enter(const Field& field, const Case& c, const Locale& locale)
{
    MaskTextCtrl* control = field.control;
    const bool input = field.shape == Shape::INPUT;
    const long end = field.shape == Shape::AMOUNT ? -1 : EndOfValue(field, c.meant);
    const wxString typed = Typed(field, c.meant, c.point, field.shape == Shape::AMOUNT ? -1 : 0, end,
                                 c.skipLiterals);
    std::string did;
    switch (c.way)
    {
    case Way::TAB_TYPE:
    case Way::KEYPAD:
        if (!TabInto(field))
            return "";
        did = "Tab, «" + Utf8(typed) + "»";
        if (c.way == Way::KEYPAD)
            TypeOnKeypad(typed, field.shape == Shape::AMOUNT, locale);
        else
            TypeText(typed, locale);
        break;
    case Way::CLICK_TYPE:
    {
        if (!ClickInto(field, control->GetLastPosition() / 2))
            return "";
        did = "click";
        if (c.filledBefore && input)
        {
            Key('a', wxMOD_CONTROL);
            did += ", Ctrl+A";
        }
        else
        {
            if (c.filledBefore)
            {
                Key(WXK_DELETE);
                did += ", Delete";
            }
            Key(WXK_HOME);
            did += ", Home";
        }
        // From Home the amount's digits join those shown after them («5» at 0 of
        // «_____0.00€» is 50): the person ends the whole number with the point.
        const wxString ended = field.shape == Shape::AMOUNT && c.meant.decimals.empty() ? typed + c.point : typed;
        TypeText(ended, locale);
        did += ", «" + Utf8(ended) + "»";
        break;
    }
    case Way::DRAG_PART:
    {
        const wxString part = Typed(field, c.meant, c.point, c.partFrom, c.partTo, c.skipLiterals);
        if (!DragOver(field, c.partFrom, c.partTo))
            return "";
        TypeText(part, locale);
        did = "drag over [" + std::to_string(c.partFrom) + ", " + std::to_string(c.partTo) + "), «" +
              Utf8(part) + "»";
        break;
    }
    case Way::PASTE:
    {
        const bool click = !c.filledBefore && Uniform(0, 1) == 1;
        if (click ? !ClickInto(field, control->GetLastPosition() / 2) : !TabInto(field))
            return "";
        did = click ? "click" : "Tab";
        if (click)
        {
            Key(WXK_HOME);
            did += ", Home";
        }
        if (!wxTheClipboard->Open())
            return "";
        wxTheClipboard->SetData(new wxTextDataObject(c.pasted));
        wxTheClipboard->Close();
        Key('v', wxMOD_CONTROL);
        did += ", Ctrl+V of «" + Utf8(c.pasted) + "»";
        break;
    }
    }
    Key(c.endWithReturn ? WXK_RETURN : WXK_TAB);
    return did + (c.endWithReturn ? ", Return" : ", Tab");
}

// Whether the field holds the value meant, or refused it and kept what it had.
bool PersonTest::Held(const Field& field, const Case& c, const wxString& rawBefore, std::string& holds)
{
    const wxString expected = Expected(field, c.meant);
    const wxString raw = field.control->GetRawValue();
    holds = "«" + Utf8(field.control->GetValue()) + "», raw «" + Utf8(raw) + "»";
    bool held = raw == expected;
    if (field.demoAmount)
    {
        // The About button reads the amount as a number, with two decimals.
        FixedFormat twoDecimals;
        const wxString about = FormatFixed(ReadNumber(raw), twoDecimals);
        holds += ", About reads «" + Utf8(about) + "»";
        held = held && about == expected;
    }
    if (!held && raw == rawBefore && field.refused > 0)
        return true;
    holds += ", meant «" + Utf8(expected) + "»";
    if (field.refused > 0)
        holds += " (" + std::to_string(field.refused) + " refused)";
    return held;
}

TEST_F(PersonTest, EachFieldHoldsTheValueThePersonMeant)
{
    const std::string seedText = Environment("PERSON_SEED");
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    const unsigned long long seed = seedText.empty() ? static_cast<unsigned long long>(now)
                                                     : std::strtoull(seedText.c_str(), nullptr, 0);
    const std::string casesText = Environment("PERSON_CASES");
    const int total = casesText.empty() ? PERSON_CASES_DEFAULT : std::atoi(casesText.c_str());
    m_random.seed(seed);
    std::printf("person: seed %llu, %d cases (PERSON_SEED=%llu PERSON_CASES=%d repeats them)\n", seed,
                total, seed, total);
    std::fflush(stdout);
#ifdef __WXMSW__
    const int locales = 1; // the layouts are the X server's
#else
    const int locales = static_cast<int>(std::size(LOCALES));
#endif
    const bool verbose = !Environment("PERSON_VERBOSE").empty();
    int held = 0, number = 0;
    for (int l = 0; l < locales; ++l)
    {
        const Locale& locale = LOCALES[l];
#ifndef __WXMSW__
        ASSERT_EQ(RunProgram({"setxkbmap", locale.layout}), "") << locale.layout;
#endif
        // The program starts in C's locale: only the others are installed.
        if (l > 0)
        {
            ASSERT_TRUE(wxUILocale::UseLocaleName(locale.name)) << locale.name;
        }
        ASSERT_NO_FATAL_FAILURE(OpenDialogs());
        const int count = total / locales + (l < total % locales ? 1 : 0);
        for (int i = 0; i < count; ++i)
        {
            const Case c = DrawCase(l);
            Field& field = m_fields[static_cast<size_t>(c.field)];
            field.control->SetSkipLiterals(c.skipLiterals);
            if (c.filledBefore)
                Put(field, c.before);
            else
                field.control->ClearValue();
            const wxString shownBefore = field.control->GetValue();
            const wxString rawBefore = field.control->GetRawValue();
            field.refused = 0;
            wxStopWatch clock;
            const std::string did = Enter(field, c, locale);
            std::string holds;
            const bool ok = !did.empty() && Held(field, c, rawBefore, holds);
            held += ok;
            ++number;
            if (!ok || verbose)
                std::printf("person: %s #%d %s, %s, %s%s, over «%s»: %s → %s (PERSON_SEED=%llu, %ld ms)\n", ok ? "held" : "FAILED",
                            number, field.name, WAY_NAMES[static_cast<int>(c.way)], locale.name,
                            c.skipLiterals ? ", skipping literals" : "", Utf8(shownBefore).c_str(),
                            did.empty() ? "the person could not reach the field" : did.c_str(),
                            holds.c_str(), seed, clock.Time());
        }
        CloseDialogs();
    }
    const std::string summary = std::to_string(held) + " of " + std::to_string(number) + " cases held";
    std::printf("person: %s (seed %llu)\n", summary.c_str(), seed);
    EXPECT_EQ(held, number) << summary << "; PERSON_SEED=" << seed << " repeats them";
}

} // namespace
