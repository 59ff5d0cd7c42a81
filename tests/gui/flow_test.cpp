// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// The demo used the way a person uses it: the focus comes from start-up, Tab
// or a click, a selection from the mouse or the keys, and every key, click
// and drag is a real X event.
#include "guitest.h"

#include <wx/clipbrd.h>
#include <wx/settings.h>
#include <wx/time.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Failure messages show a text as text (control characters as \xNN), not as its code points.
static void PrintTo(const wxString& text, std::ostream* out)
{
    wxString shown;
    for (const wxUniChar ch : text)
        shown += ch < ' ' ? wxString::Format("\\x%02X", static_cast<unsigned>(ch)) : wxString(ch);
    *out << "«" << shown.utf8_str() << "»";
}

namespace
{

class FlowTest : public DemoTest
{
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        if (HasFatalFailure())
            return;
        // The dialog itself decides which control gets the focus.
        ASSERT_TRUE(Activate(m_dialog));
        m_textLeft = TextAreaLeft();
    }

    bool HasFocus(wxWindow* window) const { return wxWindow::FindFocus() == window; }

    // The keyboard's focus as a person gives it a field: a click into the field
    // before it, then Tab (for the first field Shift+Tab from the second); the
    // toolkit selects the field's whole text.
    bool FocusByTab(MaskTextCtrl* field)
    {
        MaskTextCtrl* const order[] = {m_dialog->m_alphaText, m_dialog->m_digitText,
                                       m_dialog->m_freeText, m_dialog->m_amountText};
        const auto at = std::find(std::begin(order), std::end(order), field) - std::begin(order);
        MaskTextCtrl* const neighbour = order[at == 0 ? 1 : at - 1];
        if (!ClickAt(neighbour, 1))
            return false;
        Key(WXK_TAB, at == 0 ? wxMOD_SHIFT : 0);
        return WaitUntil([&] { return HasFocus(field); }, 2000) &&
               Selection(field) == "0.." + std::to_string(field->GetLastPosition());
    }

    // Tab until the focus reaches the field (the free field lies between the
    // digit and the amount field).
    bool TabTo(MaskTextCtrl* field)
    {
        for (int press = 0; press < 4 && !HasFocus(field); ++press)
        {
            wxWindow* const before = wxWindow::FindFocus();
            Key(WXK_TAB);
            WaitUntil([&] { return wxWindow::FindFocus() != before; }, 2000);
        }
        return HasFocus(field);
    }

#ifdef __WXMSW__
    // Where a click puts the caret at pos: Windows' EDIT control puts it at the
    // character boundary nearest the click, and tells where each character begins.
    wxPoint PointAt(MaskTextCtrl* field, long pos) const
    {
        const long last = field->GetLastPosition();
        const int y = field->GetClientSize().y / 2;
        const int x = pos < last ? field->PositionToCoords(pos).x + 1
                                 : field->PositionToCoords(last - 1).x +
                                       field->GetTextExtent(field->GetValue().Last()).x - 1;
        return field->ClientToScreen(wxPoint(x, y));
    }

    // Where a field's text begins: the x of the first character of a field
    // whose text is not scrolled (the fields share the theme's margins).
    int TextAreaLeft() const
    {
        return m_dialog->m_alphaText->PositionToCoords(0).x;
    }

    bool ShowsItsStart(MaskTextCtrl* field) const
    {
        return field->PositionToCoords(0).x == m_textLeft;
    }
#else
    // Where a click puts the caret at pos: just left of the middle of the
    // character there (right of the middle of the last one, for the end), in
    // the part of it that the field shows. The toolkit's layout finds it.
    wxPoint PointAt(MaskTextCtrl* field, long pos) const
    {
        const wxString text = field->GetValue();
        const bool atEnd = pos >= static_cast<long>(text.length());
        const long character = atEnd ? pos - 1 : pos;
        const long byte = static_cast<long>(text.Left(character).utf8_str().length()); // HitTest counts UTF-8 bytes
        const wxSize client = field->GetClientSize();
        const int y = client.y / 2;
        int first = -1, last = -1;
        for (int x = m_textLeft; x < client.x - m_textLeft; ++x)
        {
            long hit = -1;
            if (field->HitTest(wxPoint(x, y), &hit) == wxTE_HT_ON_TEXT && hit == byte)
            {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        const int middle = (first + last + 1) / 2;
        const int x = atEnd ? std::min(middle + 1, last) : std::max(middle - 2, first);
        return field->ClientToScreen(wxPoint(x, y));
    }

    // Where a field's text area begins, which takes the clicks: the x of the
    // first character of a field whose text is not scrolled (the fields share
    // the theme's padding).
    int TextAreaLeft() const
    {
        for (MaskTextCtrl* field : {m_dialog->m_alphaText, m_dialog->m_digitText,
                                    m_dialog->m_freeText, m_dialog->m_amountText})
        {
            const wxSize client = field->GetClientSize();
            long hit = -1;
            if (field->HitTest(wxPoint(0, client.y / 2), &hit) != wxTE_HT_BEFORE)
                continue; // scrolled, or text from the very edge
            for (int x = 1; x < client.x; ++x)
                if (field->HitTest(wxPoint(x, client.y / 2), &hit) == wxTE_HT_ON_TEXT)
                    return x;
        }
        return 0;
    }

    // Whether the field's text is not scrolled: nothing of it left of the text area.
    bool ShowsItsStart(MaskTextCtrl* field) const
    {
        long hit = -1;
        return field->HitTest(wxPoint(m_textLeft - 1, field->GetClientSize().y / 2), &hit) ==
               wxTE_HT_BEFORE;
    }
#endif

    // Successive clicks close together are a double or triple click to GTK:
    // a click that means to be single waits until the last one is out of reach.
    void AwaitSingleClick(const wxPoint& point)
    {
        const wxPoint apart = point - m_lastClick;
        const int reach = 2 * std::max(1, wxSystemSettings::GetMetric(wxSYS_DCLICK_X));
        if (std::abs(apart.x) > reach || std::abs(apart.y) > reach)
            return;
        const long wait = 2L * wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
        const wxLongLong due = m_lastClickTime + wait;
        while (wxGetLocalTimeMillis() < due)
            Pump(10);
    }

    void Press(const wxPoint& point, int clicks)
    {
        AwaitSingleClick(point);
        m_input.MouseMove(point);
        Settle();
        if (clicks == 2)
            m_input.MouseDblClick();
        else
            m_input.MouseClick();
        Settle();
        m_lastClick = point;
        m_lastClickTime = wxGetLocalTimeMillis();
    }

    // A click that puts the caret before the character at pos.
    bool ClickAt(MaskTextCtrl* field, long pos)
    {
        Press(PointAt(field, pos), 1);
        return WaitUntil([&] { return HasFocus(field) && field->GetInsertionPoint() == pos; }, 2000);
    }

    void DoubleClickAt(MaskTextCtrl* field, long pos)
    {
        Press(PointAt(field, pos), 2);
    }

    // Presses the left button at one point and lets go at the other, moving in
    // steps; a Shift held from the middle of the way on makes a drag a move.
    void Drag(const wxPoint& from, const wxPoint& to, bool shiftOnTheWay = false)
    {
        AwaitSingleClick(from);
        const int steps = 12;
        m_input.MouseMove(from);
        Settle();
        m_input.MouseDown();
        Settle();
        m_lastClick = from;
        m_lastClickTime = wxGetLocalTimeMillis();
        for (int step = 1; step <= steps; ++step)
        {
            if (shiftOnTheWay && step == steps / 2)
            {
                m_input.KeyDown(WXK_SHIFT);
                Settle();
            }
            m_input.MouseMove(from + (to - from) * step / steps);
            Settle();
        }
        m_input.MouseUp();
        Settle();
        if (shiftOnTheWay)
        {
            m_input.KeyUp(WXK_SHIFT);
            Settle();
        }
    }

    // A mouse selection of [from, to), dragged from `from` to `to` (either way round).
    bool DragSelect(MaskTextCtrl* field, long from, long to)
    {
        Drag(PointAt(field, from), PointAt(field, to));
        long start, end;
        field->GetSelection(&start, &end);
        return HasFocus(field) && start == std::min(from, to) && end == std::max(from, to);
    }

    static std::string Selection(MaskTextCtrl* field)
    {
        long from, to;
        field->GetSelection(&from, &to);
        return std::to_string(from) + ".." + std::to_string(to);
    }

    wxUIActionSimulator m_input;
    int m_textLeft = 0;
    wxPoint m_lastClick{-1000, -1000};
    wxLongLong m_lastClickTime = 0;
};

// The focus the dialog gives at start-up, then Tab from field to field; the
// toolkit selects the whole text of a field that the keyboard focuses, and a
// typed character empties the selection's slots and goes in at its start.
TEST_F(FlowTest, TypingAfterStartUpAndAfterTab)
{
    struct Step
    {
        MaskTextCtrl* field; // reached by Tab after the first step
        const char* typed;
        wxString shows;
    };
    const Step steps[] = {
        {m_dialog->m_alphaText, "ABCD", "ABCD-______"},
        // Over the selection "1" goes into its first slot, past the literal "(".
        {m_dialog->m_digitText, "12", U8("(12_.__)____/__/__--___€")},
        {m_dialog->m_amountText, "5", U8("5_____.__€")},
    };
    ASSERT_TRUE(HasFocus(m_dialog->m_alphaText)) << "the start-up focus is elsewhere";
    for (const Step& step : steps)
    {
        ASSERT_TRUE(TabTo(step.field)) << step.typed;
        const long length = step.field->GetLastPosition();
        EXPECT_EQ(Selection(step.field), "0.." + std::to_string(length)) << "GTK's focus selection";
        Type(step.typed);
        EXPECT_EQ(step.field->GetValue(), step.shows) << step.typed;
    }
}

TEST_F(FlowTest, ClickThenType)
{
    struct Case
    {
        MaskTextCtrl* field;
        long click;
        const char* typed;
        wxString shows;
    };
    const Case cases[] = {
        {m_dialog->m_alphaText, 2, "xy", "__xy-______"},
        // On the literal ")" the "3" only moves the caret on; the "4" takes the slot after it.
        {m_dialog->m_digitText, 7, "34", U8("(   .  )4009/12/34--567€")},
        {m_dialog->m_amountText, 3, "7", U8("___7_0.00€")},
        {m_dialog->m_freeText, 4, "xy", U8("€Farxyovelund")},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(ClickAt(c.field, c.click)) << "caret at " << c.field->GetInsertionPoint();
        Type(c.typed);
        EXPECT_EQ(c.field->GetValue(), c.shows);
    }
}

TEST_F(FlowTest, TypingOverADoubleClickedWordReplacesIt)
{
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    alpha->SetRawValue("abcdghij");
    DoubleClickAt(alpha, 1);
#ifdef __WXMSW__
    ASSERT_EQ(Selection(alpha), "0..5"); // Windows' word takes the "-" after it, which stays
#else
    ASSERT_EQ(Selection(alpha), "0..4");
#endif
    Type("z");
    EXPECT_EQ(alpha->GetValue(), "z___-ghij__");
}

TEST_F(FlowTest, TypingOverADraggedSelectionReplacesIt)
{
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    const long ends[][2] = {{1, 7}, {7, 1}}; // left to right, right to left
    for (const auto& end : ends)
    {
        alpha->SetRawValue("abcdghij");
        ASSERT_TRUE(DragSelect(alpha, end[0], end[1])) << Selection(alpha);
        Type("z");
        EXPECT_EQ(alpha->GetValue(), "az__-__ij__") << "dragged from " << end[0];
        EXPECT_EQ(alpha->GetInsertionPoint(), 2) << "dragged from " << end[0];
    }
}

// A refused character leaves the selection as it was, on either port.
TEST_F(FlowTest, ARefusedCharacterLeavesTheSelection)
{
    MaskTextCtrl* amount = m_dialog->m_amountText;
    amount->SetRawValue("1234.56");
    ASSERT_TRUE(DragSelect(amount, 2, 6)) << Selection(amount);
    Type("x");
    Pump(50); // until the toolkit is idle
    EXPECT_EQ(amount->GetValue(), U8("__1234.56€"));
    EXPECT_EQ(Selection(amount), "2..6");
    Type("9");
    EXPECT_EQ(amount->GetValue(), U8("__9___.56€"));
}

// Backspace and Delete over a mouse selection empty its slots, in every kind.
TEST_F(FlowTest, BackspaceAndDeleteEmptyADraggedSelection)
{
    struct Case
    {
        MaskTextCtrl* field;
        wxString preset;
        long from, to;
        wxString shows;
    };
    const Case cases[] = {
        {m_dialog->m_alphaText, "ABCDEFGHIJ", 2, 7, "AB__-__GHIJ"},
        {m_dialog->m_amountText, "1234.56", 4, 9, U8("__12__.__€")},
        {m_dialog->m_digitText, "     20091234567", 7, 12, U8("(   .  )____/12/34--567€")},
        {m_dialog->m_freeText, U8("€Farovelund"), 1, 5, U8("€velund")},
    };
    for (const int key : {int(WXK_BACK), int(WXK_DELETE)})
        for (const Case& c : cases)
        {
            c.field->SetRawValue(c.preset);
            ASSERT_TRUE(DragSelect(c.field, c.from, c.to)) << Selection(c.field);
            Key(key);
            EXPECT_EQ(c.field->GetValue(), c.shows) << "key " << key;
            EXPECT_EQ(c.field->GetInsertionPoint(), c.from) << "key " << key;
        }
}

// A character the field drops on a literal is told, with where and why.
TEST_F(FlowTest, ACharacterTypedOnALiteralIsToldAsLeftOut)
{
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    std::vector<std::pair<wxUniChar, long>> refused;
    alpha->Bind(wxEVT_MASK_REFUSED, [&refused](MaskTextEvent& event) {
        EXPECT_EQ(event.GetReason(), MaskRefusal::ON_LITERAL);
        refused.emplace_back(event.GetRefusedChar(), event.GetPosition());
    });
    ASSERT_TRUE(FocusByTab(alpha));
    Type("abcdefghij");
    EXPECT_EQ(alpha->GetValue(), "abcd-fghij_");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].first, 'e');
    EXPECT_EQ(refused[0].second, 4);
    // The dash typed where it stands is kept, and told of by nothing.
    alpha->SetRawValue("");
    ASSERT_TRUE(FocusByTab(alpha));
    Type("abcd-efghij");
    EXPECT_EQ(alpha->GetValue(), "abcd-efghij");
    EXPECT_EQ(refused.size(), 1u);
}

// Each demo field as a person reaches it, by Tab, a click or a mouse selection,
// then typed into and left with Return: the value the program reads back.
TEST_F(FlowTest, EachFieldReadsBackWhatWasTypedAfterTabAClickOrAMouseSelection)
{
    enum How { TAB, CLICK, DRAG };
    struct Case
    {
        How how;
        MaskTextCtrl* field;
        wxString preset; // the raw value before
        long from, to;   // the click, or the selection dragged across
        const char* typed;
        wxString shows;  // before Return
        wxString raw;    // after Return
    };
    MaskTextCtrl* const alpha = m_dialog->m_alphaText;
    MaskTextCtrl* const digit = m_dialog->m_digitText;
    MaskTextCtrl* const free = m_dialog->m_freeText;
    MaskTextCtrl* const amount = m_dialog->m_amountText;
    const wxString digits = "     20091234567";
    const wxString farovelund = U8("€Farovelund");
    const Case cases[] = {
        {TAB, alpha, "", 0, 0, "ABCD", "ABCD-______", "ABCD"},
        {TAB, digit, digits, 0, 0, "12", U8("(12_.__)____/__/__--___€"), "12"},
        {TAB, free, farovelund, 0, 0, "xy", "xy", "xy"},
        {TAB, amount, "", 0, 0, "42", U8("42____.__€"), "42.00"},
        {TAB, amount, "7.5", 0, 0, "12.5", U8("12____.5_€"), "12.50"},
        {TAB, amount, "", 0, 0, "1234.56", U8("1234__.56€"), "1234.56"},
        {TAB, amount, "", 0, 0, "12345.67", U8("12345_.67€"), "12345.67"},
        {TAB, amount, "99", 0, 0, ".5", U8("______.5_€"), "0.50"},
        // The caret alone: typing overwrites from it, as ever.
        {CLICK, alpha, "", 2, 2, "xy", "__xy-______", "xy"},
        {CLICK, digit, digits, 7, 7, "34", U8("(   .  )4009/12/34--567€"), "     40091234567"},
        {CLICK, free, farovelund, 4, 4, "xy", U8("€Farxyovelund"), U8("€Farxyovelund")},
        {CLICK, amount, "", 0, 0, "5", U8("5____0.00€"), "50.00"},
        {CLICK, amount, "", 3, 3, "7", U8("___7_0.00€"), "70.00"},
        // The point ends the whole number where it is typed.
        {CLICK, amount, "", 0, 0, "12.5", U8("12____.50€"), "12.50"},
        // The literals typed where the field shows them step over themselves.
        {CLICK, digit, "", 0, 0, "(560.72)8983/03/11--728", U8("(560.72)8983/03/11--728€"), "5607289830311728"},
        {DRAG, alpha, "abcdghij", 1, 7, "z", "az__-__ij__", "azij"},
        {DRAG, digit, digits, 8, 12, "5", U8("(   .  )5___/12/34--567€"), "     51234567"},
        {DRAG, digit, digits, 7, 12, "5", U8("(   .  )5___/12/34--567€"), "     51234567"},
        {DRAG, free, farovelund, 1, 5, "x", U8("€xvelund"), U8("€xvelund")},
        {DRAG, amount, "1234.56", 2, 6, "9", U8("__9___.56€"), "9.56"},
        {DRAG, amount, "1234.56", 4, 9, "7", U8("__127_.__€"), "127.00"},
    };
    for (const Case& c : cases)
    {
        const std::string name = std::string(c.field->GetAccessibleName().utf8_str()) + " «" + c.typed + "» after " +
                                 (c.how == TAB ? "Tab" : c.how == CLICK ? "a click" : "a selection");
        c.field->SetRawValue(c.preset);
        if (c.how == TAB)
            ASSERT_TRUE(FocusByTab(c.field)) << name << ": " << Selection(c.field);
        else if (c.how == CLICK)
            ASSERT_TRUE(ClickAt(c.field, c.from)) << name;
        else
            ASSERT_TRUE(DragSelect(c.field, c.from, c.to)) << name << ": " << Selection(c.field);
        Type(c.typed);
        EXPECT_EQ(c.field->GetValue(), c.shows) << name;
        Key(WXK_RETURN);
        EXPECT_EQ(c.field->GetRawValue(), c.raw) << name;
    }
}

// Num Lock on while the keypad types; a guard, so that a failed test leaves it off.
class NumLock
{
public:
    explicit NumLock(wxUIActionSimulator& input) : m_input(input) { Toggle(); }
    ~NumLock() { Toggle(); }
    NumLock(const NumLock&) = delete;
    NumLock& operator=(const NumLock&) = delete;

private:
    void Toggle()
    {
        m_input.Char(WXK_NUMLOCK);
        Settle();
    }

    wxUIActionSimulator& m_input;
};

TEST_F(FlowTest, TheKeypadTypesWhereItsCharactersAreAccepted)
{
    struct Case
    {
        MaskTextCtrl* field;
        long click;
        std::vector<int> keys;
        wxString shows;
    };
    const Case cases[] = {
        // The point steps over the mask's point; the signs are refused.
        {m_dialog->m_amountText, 0,
         {WXK_NUMPAD1, WXK_NUMPAD2, WXK_NUMPAD3, WXK_NUMPAD4, WXK_NUMPAD5, WXK_NUMPAD6,
          WXK_NUMPAD_DECIMAL, WXK_NUMPAD_ADD, WXK_NUMPAD_SUBTRACT, WXK_NUMPAD7, WXK_NUMPAD8},
         U8("123456.78€")},
        {m_dialog->m_freeText, 11,
         {WXK_NUMPAD9, WXK_NUMPAD0, WXK_NUMPAD_DECIMAL, WXK_NUMPAD_ADD, WXK_NUMPAD_SUBTRACT},
         U8("€Farovelund90.+-")},
        // An alphabetic field takes the signs and the point, not the digits.
        {m_dialog->m_alphaText, 5,
         {WXK_NUMPAD_ADD, WXK_NUMPAD1, WXK_NUMPAD_DECIMAL, WXK_NUMPAD_SUBTRACT}, "____-+.-___"},
        {m_dialog->m_digitText, 1, {WXK_NUMPAD4, WXK_NUMPAD_DECIMAL, WXK_NUMPAD2},
         U8("(42 .  )2009/12/34--567€")},
    };
    NumLock numLock(m_input);
    for (const Case& c : cases)
    {
        ASSERT_TRUE(ClickAt(c.field, c.click)) << "caret at " << c.field->GetInsertionPoint();
        for (int key : c.keys)
            Key(key);
        EXPECT_EQ(c.field->GetValue(), c.shows);
    }
}

TEST_F(FlowTest, KeypadEnterIsReturn)
{
    MaskTextCtrl* amount = m_dialog->m_amountText;
    ASSERT_TRUE(ClickAt(amount, 0));
    Type("5");
    ASSERT_EQ(amount->GetValue(), U8("5____0.00€"));
#ifdef __WXMSW__
    // wxMSW's simulator sends F3 for the keypad's Enter: the X server's own key instead.
    ASSERT_EQ(RunXdotool({"key", "KP_Enter"}), "");
    Settle();
#else
    Key(WXK_NUMPAD_ENTER);
#endif
    EXPECT_EQ(amount->GetValue(), U8("____50.00€"));
    EXPECT_TRUE(HasFocus(amount)); // the amount field keeps the focus on Return
}

// Off by default, a field is left as it was typed; on, it is tidied as the
// focus leaves it, in one edit.
TEST_F(FlowTest, LeavingTheAmountTidiesItWhenAsked)
{
    MaskTextCtrl* amount = m_dialog->m_amountText;
    for (const bool tidy : {false, true})
    {
        amount->SetTidyOnFocusLoss(tidy);
        amount->SetRawValue("");
        ASSERT_TRUE(FocusByTab(amount)) << tidy;
        Type("42");
        ASSERT_EQ(amount->GetValue(), U8("42____.__€")) << tidy;
        std::vector<wxString> events;
        const auto record = [&](wxCommandEvent& event) {
            events.push_back(event.GetString());
            event.Skip();
        };
        amount->Bind(wxEVT_TEXT, record);
        Key(WXK_TAB, wxMOD_SHIFT);
        ASSERT_TRUE(WaitUntil([&] { return !HasFocus(amount); }, 2000)) << tidy;
        Pump(50);
        amount->Unbind(wxEVT_TEXT, record);
        const wxString left = tidy ? U8("____42.00€") : U8("42____.__€");
        EXPECT_EQ(amount->GetValue(), left) << tidy;
        EXPECT_EQ(events, tidy ? std::vector<wxString>{left} : std::vector<wxString>{}) << tidy;
        EXPECT_EQ(amount->GetRawValue(), "42.00") << tidy;
    }
}

TEST_F(FlowTest, CtrlWithAKeyTypesNothing)
{
    struct Case
    {
        MaskTextCtrl* field;
        long click;
        const char* keys; // each pressed with Ctrl
    };
    const Case cases[] = {
        {m_dialog->m_digitText, 1, "jkl"},
        {m_dialog->m_freeText, 3, "bezr"},
        {m_dialog->m_amountText, 0, "5.1"},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(ClickAt(c.field, c.click));
        const wxString before = c.field->GetValue();
        for (const char* key = c.keys; *key; ++key)
        {
            Key(*key, wxMOD_CONTROL);
            Pump(20); // time for anything the key might open
            EXPECT_EQ(c.field->GetValue(), before) << "Ctrl+" << *key;
            EXPECT_EQ(c.field->GetInsertionPoint(), c.click) << "Ctrl+" << *key;
            EXPECT_TRUE(HasFocus(c.field)) << "Ctrl+" << *key;
        }
    }
}

#ifdef __WXGTK__ // Windows types with Ctrl+Alt only what the layout puts on AltGr (US: nothing)
// wxWidgets reports AltGr as Ctrl+Alt, which types its character.
TEST_F(FlowTest, CtrlAltTypes)
{
    MaskTextCtrl* amount = m_dialog->m_amountText;
    ASSERT_TRUE(ClickAt(amount, 0));
    Key('7', wxMOD_CONTROL | wxMOD_ALT);
    EXPECT_EQ(amount->GetValue(), U8("7____0.00€"));
}
#endif

TEST_F(FlowTest, ShiftDeleteCutsAndCtrlInsertCopiesTheSelection)
{
    struct Case
    {
        MaskTextCtrl* field;
        long from, to; // dragged across
        int modifier;  // with Delete: Shift; with Insert: Ctrl
        int key;
        wxString shows;
        wxString copied;
    };
    m_dialog->m_alphaText->SetRawValue("abcdghij");
    const Case cases[] = {
        {m_dialog->m_alphaText, 2, 7, wxMOD_SHIFT, WXK_DELETE, "ab__-__ij__", "cd-gh"},
        {m_dialog->m_freeText, 1, 5, wxMOD_SHIFT, WXK_DELETE, U8("€velund"), "Faro"},
        {m_dialog->m_digitText, 8, 12, wxMOD_CONTROL, WXK_INSERT, U8("(   .  )2009/12/34--567€"), "2009"},
    };
    for (const Case& c : cases)
    {
        SetClipboardText("before");
        ASSERT_TRUE(DragSelect(c.field, c.from, c.to)) << Selection(c.field);
        Key(c.key, c.modifier);
        EXPECT_EQ(c.field->GetValue(), c.shows) << "from " << c.from;
        EXPECT_EQ(ClipboardText(), c.copied) << "from " << c.from;
    }
}

TEST_F(FlowTest, ShiftInsertPastesAtTheCaret)
{
    struct Case
    {
        MaskTextCtrl* field;
        long click;
        wxString shows;
    };
    const Case cases[] = {
        {m_dialog->m_amountText, 2, U8("____42.00€")}, // the empty amount takes it whole
        {m_dialog->m_digitText, 1, U8("(42 .  )2009/12/34--567€")},
        {m_dialog->m_freeText, 1, U8("€42Farovelund")},
    };
    SetClipboardText("42");
    for (const Case& c : cases)
    {
        ASSERT_TRUE(ClickAt(c.field, c.click));
        Key(WXK_INSERT, wxMOD_SHIFT);
        EXPECT_EQ(c.field->GetValue(), c.shows);
    }
}

#ifdef __WXGTK__ // Windows' single-line EDIT control has no drag and drop of text
// A move takes the text out of the source as a cut would: a masked source
// keeps its literals and its length.
TEST_F(FlowTest, ShiftDragMovesOutOfAMaskedFieldKeepingItsShape)
{
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    MaskTextCtrl* free = m_dialog->m_freeText;
    alpha->SetRawValue("abcdghij");
    DoubleClickAt(alpha, 1);
    ASSERT_EQ(Selection(alpha), "0..4");
    Drag(PointAt(alpha, 1), PointAt(free, free->GetLastPosition()), true);
    EXPECT_TRUE(WaitUntil([&] { return free->GetValue() != U8("€Farovelund"); }, 5000));
    EXPECT_EQ(free->GetValue(), U8("€Farovelundabcd"));
    EXPECT_TRUE(WaitUntil([&] { return alpha->GetValue() != "abcd-ghij__"; }, 2000));
    EXPECT_EQ(alpha->GetValue(), "____-ghij__");
}
#endif

#ifdef __WXGTK__ // GTK's own Unicode entry (Ctrl+Shift+U); wxMSW has no such input method
// GTK's Unicode entry: Ctrl+Shift+U, the hexadecimal code, then Ctrl and Shift
// let go; the input method commits the character when they are released.
TEST_F(FlowTest, InputMethodCommitGoesInLikeTyping)
{
    struct Step
    {
        const char* hex;
        wxString shows;
        long caret;
    };
    const Step steps[] = {
        {"35", U8("__5__0.00€"), 3}, // "5" overwrites the slot at the caret
        {"41", U8("__5__0.00€"), 3}, // "A" is refused and leaves the caret
        {"37", U8("__57_0.00€"), 4}, // which shows that the "A" came through
    };
    MaskTextCtrl* amount = m_dialog->m_amountText;
    const size_t maskLength = amount->GetMask().length();
    ASSERT_TRUE(ClickAt(amount, 2));
    for (const Step& step : steps)
    {
        std::string command = "xdotool keydown ctrl+shift key u";
        for (const char* digit = step.hex; *digit; ++digit)
            command += std::string(" key ") + *digit;
        command += " keyup ctrl+shift";
        ASSERT_EQ(std::system(command.c_str()), 0);
        EXPECT_TRUE(WaitUntil([&] { return amount->GetValue() == step.shows; }, 3000))
            << "U+" << step.hex << " shows «" << amount->GetValue() << "»";
        Settle();
        EXPECT_EQ(amount->GetInsertionPoint(), step.caret) << "U+" << step.hex;
        EXPECT_LE(amount->GetValue().length(), maskLength) << "U+" << step.hex;
    }
}
#endif

TEST_F(FlowTest, PastingARawValueFillsTheSlotsPastTheLiteral)
{
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    SetClipboardText("abcdefghij");
    ASSERT_TRUE(ClickAt(alpha, 3));
    Key('a', wxMOD_CONTROL);
    ASSERT_EQ(Selection(alpha), "0..11");
    Key('v', wxMOD_CONTROL);
    EXPECT_EQ(alpha->GetValue(), "abcd-efghij"); // the "e" on the literal goes into the slot after it
}

TEST_F(FlowTest, AnEditSendsOneTextEventWithTheFinalText)
{
    struct Case
    {
        MaskTextCtrl* field;
        long click;
        int key;
        wxString shows;
    };
    m_dialog->m_alphaText->SetRawValue("ABCD");
    const Case cases[] = {
        {m_dialog->m_amountText, 0, '5', U8("5____0.00€")},
        {m_dialog->m_freeText, 1, 'x', U8("€xFarovelund")},
        {m_dialog->m_freeText, 1, WXK_DELETE, ""},
        {m_dialog->m_alphaText, 2, WXK_DELETE, "____-______"},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(ClickAt(c.field, c.click));
        std::vector<wxString> events;
        const auto record = [&](wxCommandEvent& event) {
            events.push_back(event.GetString());
            event.Skip();
        };
        c.field->Bind(wxEVT_TEXT, record);
        Key(c.key);
        Pump(50); // events that come late
        c.field->Unbind(wxEVT_TEXT, record);
        EXPECT_EQ(c.field->GetValue(), c.shows) << "key " << c.key;
        EXPECT_EQ(events, std::vector<wxString>{c.shows}) << "key " << c.key;
    }
}

// Fields 1 and 2 are wide enough for their whole text in their font, and
// keep all of it in view with the caret at its end, where the keyboard's
// focus puts it (a text that does not fit scrolls there).
TEST_F(FlowTest, TheFirstTwoFieldsShowTheirWholeMask)
{
    ASSERT_GT(m_textLeft, 0);
    for (MaskTextCtrl* field : {m_dialog->m_alphaText, m_dialog->m_digitText})
    {
        const wxString text = field->GetValue();
        ASSERT_EQ(text.length(), field->GetMask().length());
        const int needed = field->GetSizeFromTextSize(field->GetTextExtent(text).x).x;
        EXPECT_GE(field->GetSize().x, needed) << "«" << text << "»";
        ASSERT_TRUE(TabTo(field));
        EXPECT_TRUE(ShowsItsStart(field)) << "«" << text << "» scrolls to show the caret";
    }
}

} // namespace
