// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Copy, cut and paste through the mask, with the real clipboard and real keys.
#include "guitest.h"

#include "maskctrl/maskkind.h"

#include <wx/clipbrd.h>
#include <wx/settings.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#ifdef __WXGTK__
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <unistd.h>
#endif

namespace
{

class ClipboardTest : public DemoTest
{
protected:
    void Focus(MaskTextCtrl* field, long caret)
    {
        ASSERT_TRUE(FocusOn(field));
        field->SetInsertionPoint(caret);
        Settle();
    }

    void Ctrl(char letter)
    {
        m_input.Char(letter, wxMOD_CONTROL);
        Settle();
    }

    wxUIActionSimulator m_input;
};

TEST_F(ClipboardTest, CtrlAThenCtrlCCopiesTheTextAsShown)
{
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    alpha->SetRawValue("ABCD");
    Focus(alpha, 0);
    SetClipboardText("before");
    Ctrl('c'); // nothing selected: nothing copied
    EXPECT_EQ(ClipboardText(), "before");
    Ctrl('a');
    long from, to;
    alpha->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 11);
    Ctrl('c');
    EXPECT_EQ(ClipboardText(), "ABCD-______");
    EXPECT_EQ(alpha->GetValue(), "ABCD-______");
}

TEST_F(ClipboardTest, CtrlCInTheFreeFieldWritesNothingIntoIt)
{
    MaskTextCtrl* free = m_dialog->m_freeText;
    Focus(free, 0);
    Ctrl('a');
    Ctrl('c');
    EXPECT_EQ(ClipboardText(), U8("€Farovelund"));
    EXPECT_EQ(free->GetValue(), U8("€Farovelund"));
}

TEST_F(ClipboardTest, CtrlVIntoTheAmountSkipsLettersThenReturnTidiesIt)
{
    MaskTextCtrl* amount = m_dialog->m_amountText;
    amount->SetRawValue("5"); // a number shown: the paste goes in at the caret
    SetClipboardText("12ab34");
    Focus(amount, 0);
    Ctrl('v');
    EXPECT_EQ(amount->GetValue(), U8("1234_5.00€"));
    EXPECT_EQ(amount->GetInsertionPoint(), 4);
    m_input.Char(WXK_RETURN);
    Settle();
    EXPECT_EQ(amount->GetValue(), U8("_12345.00€"));
}

TEST_F(ClipboardTest, CtrlVIntoTheFreeFieldInserts)
{
    MaskTextCtrl* free = m_dialog->m_freeText;
    SetClipboardText(U8("x€"));
    Focus(free, 0);
    Ctrl('v');
    EXPECT_EQ(free->GetValue(), U8("x€€Farovelund"));
    EXPECT_EQ(free->GetInsertionPoint(), 2);
}

TEST_F(ClipboardTest, CtrlXEmptiesTheSlotsAndKeepsTheLiteral)
{
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    alpha->SetRawValue("ABCDEFGHIJ");
    Focus(alpha, 0);
    alpha->SetSelection(2, 7);
    Ctrl('x');
    EXPECT_EQ(ClipboardText(), "CD-EF");
    EXPECT_EQ(alpha->GetValue(), "AB__-__GHIJ");
    EXPECT_EQ(alpha->GetInsertionPoint(), 2);
}

// The toolkit's own paste (what its menu and key bindings send) keeps the shape.
TEST_F(ClipboardTest, TheToolkitsPasteGoesThroughTheMask)
{
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    SetClipboardText("AB-CD");
    Focus(alpha, 0);
    alpha->Paste();
    Settle();
    EXPECT_EQ(alpha->GetValue(), "AB-C-D_____"); // the «D» on the literal goes into the next slot
    alpha->SetSelection(0, 11);
    alpha->Cut();
    Settle();
    EXPECT_EQ(alpha->GetValue(), "____-______");
}

TEST_F(ClipboardTest, ContextMenuPasteKeepsTheShape)
{
    MaskTextCtrl* digits = m_dialog->m_digitText;
    digits->ClearValue();
    SetClipboardText("(123.45)2009/12/34");
    Focus(digits, 0);
    // The menu is modal: its keys are sent from outside while it is open.
    // Cut and Copy are disabled (nothing selected), so the first Down is Paste
    // in GTK's menu; Windows' menus highlight disabled items too.
#ifdef __WXMSW__
    StartXdotool({"sleep", "0.5", "key", "Down", "Down", "Down", "sleep", "0.2", "key", "Return"});
#else
    StartXdotool({"sleep", "0.5", "key", "Down", "sleep", "0.2", "key", "Return"});
#endif
    Click(digits, wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(WaitUntil([&] { return digits->GetValue() != U8("(___.__)____/__/__--___€"); }));
    EXPECT_EQ(digits->GetValue(), U8("(123.45)2009/12/34--___€"));
}

#ifdef __WXGTK__ // GTK opens the menu from its key bindings, which the key map lets these keys reach
// The Menu key and Shift+F10 open a field's context menu, as a right click
// does: the field's own in a masked field, GTK's in the free one (its first
// enabled item, with nothing selected, is Paste in both).
TEST_F(ClipboardTest, TheMenuKeyAndShiftF10OpenTheContextMenu)
{
    struct Case
    {
        MaskTextCtrl* field;
        int key;
        int modifiers;
        wxString shows;
    };
    MaskTextCtrl* digits = m_dialog->m_digitText;
    MaskTextCtrl* free = m_dialog->m_freeText;
    const Case cases[] = {
        {digits, WXK_MENU, 0, U8("(12 .  )2009/12/34--567€")},
        {digits, WXK_F10, wxMOD_SHIFT, U8("(12 .  )2009/12/34--567€")},
        {free, WXK_MENU, 0, U8("€12Farovelund")},
        {free, WXK_F10, wxMOD_SHIFT, U8("€12Farovelund")},
    };
    SetClipboardText("12");
    for (const Case& c : cases)
    {
        const wxString before = c.field->GetValue();
        Focus(c.field, 1);
        // The masked field's menu is modal: its keys come from outside while it is open.
        StartXdotool({"sleep", "0.5", "key", "Down", "sleep", "0.2", "key", "Return"});
        m_input.Char(c.key, c.modifiers);
        EXPECT_TRUE(WaitUntil([&] { return c.field->GetValue() != before; }, 5000)) << "key " << c.key;
        EXPECT_EQ(c.field->GetValue(), c.shows) << "key " << c.key;
        c.field->ChangeValue(before);
    }
}
#endif

#ifdef __WXGTK__ // X's windows
// Where the pop-up menu the toolkit shows stands on the screen: the mapped
// override-redirect window of a menu's size, or an empty rectangle.
wxRect ShownPopupMenu()
{
    Display* display = wxGetX11Display();
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    wxRect shown;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
        return shown;
    for (unsigned i = 0; i < count; ++i)
    {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) != 0 && attributes.map_state == IsViewable &&
            attributes.override_redirect && attributes.width > 20 && attributes.height > 20)
            shown = wxRect(attributes.x, attributes.y, attributes.width, attributes.height);
    }
    XFree(children);
    return shown;
}

// The Menu key and Shift+F10 open the context menu just below the field where
// the caret is, not at the pointer, which waits elsewhere. GTK's entry tells
// no caret coordinates, so there the menu opens at the field's left edge.
TEST_F(ClipboardTest, TheMenuKeyOpensTheMenuBelowTheCaretNotAtThePointer)
{
    const struct
    {
        int key;
        int modifiers;
        long caret;
    } cases[] = {{WXK_MENU, 0, 1}, {WXK_F10, wxMOD_SHIFT, 1}, {WXK_MENU, 0, 12}};
    MaskTextCtrl* digits = m_dialog->m_digitText;
    const wxRect field = digits->GetScreenRect();
    for (const auto& c : cases)
    {
        Focus(digits, c.caret);
        // The caret's left edge, where the character at it begins.
        const wxPoint below(ScreenPointAt(digits, c.caret).x - 1, digits->ClientToScreen(wxPoint(0, digits->GetClientSize().y)).y);
        m_input.MouseMove(field.GetRight() + 150, field.y - 60);
        Settle();
        wxRect menu;
        wxTimer watch; // the menu is modal: it is watched, and closed, from its own loop
        watch.Bind(wxEVT_TIMER, [&menu, &watch](wxTimerEvent&) {
            menu = ShownPopupMenu();
            if (menu.IsEmpty())
                return;
            watch.Stop();
            StartXdotool({"key", "Escape"});
        });
        watch.Start(20);
        m_input.Char(c.key, c.modifiers);
        EXPECT_TRUE(WaitUntil([&] { return !menu.IsEmpty() && ShownPopupMenu().IsEmpty(); }, 5000)) << c.key;
        watch.Stop();
        EXPECT_NEAR(menu.x, below.x, 2) << "key " << c.key << ", caret at " << c.caret;
        EXPECT_EQ(menu.y, below.y) << "key " << c.key;
    }
}

#endif

#ifdef __WXGTK__ // the primary selection and its middle-click paste are X's and GTK's
TEST_F(ClipboardTest, MiddleClickPastesThePrimarySelectionThroughTheMask)
{
    MaskTextCtrl* amount = m_dialog->m_amountText;
    Focus(amount, 0);
    SetClipboardText("78", true); // after the focus, whose selection takes the primary
    Click(amount, wxMOUSE_BTN_MIDDLE);
    EXPECT_EQ(amount->GetValue(), U8("____78.00€")); // the empty amount takes the number whole
    // The toolkit frees only the clipboard's data at exit, not the primary's.
    wxTheClipboard->UsePrimarySelection(true);
    wxTheClipboard->Clear();
    wxTheClipboard->UsePrimarySelection(false);
}

// The middle click reads the primary selection; the copy after it still goes
// to the clipboard, as another program (xclip) reads it.
TEST_F(ClipboardTest, ACopyAfterAMiddleClickPasteGoesToTheClipboard)
{
    const struct
    {
        int key;
        int modifiers;
    } cases[] = {{'c', wxMOD_CONTROL}, {WXK_INSERT, wxMOD_CONTROL}, {'x', wxMOD_CONTROL}};
    MaskTextCtrl* amount = m_dialog->m_amountText;
    const std::string file = "/tmp/clipboardtest-" + std::to_string(::getpid());
    for (const auto& c : cases)
    {
        amount->ClearValue();
        SetClipboardText("before");
        Focus(amount, 0);
        SetClipboardText("78", true);
        Pump(2 * wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC)); // no double click with the last one
        Click(amount, wxMOUSE_BTN_MIDDLE);
        ASSERT_EQ(amount->GetValue(), U8("____78.00€")) << "key " << c.key;
        Ctrl('a');
        m_input.Char(c.key, c.modifiers);
        Settle();
        ASSERT_EQ(RunProgram({"sh", "-c", "xclip -selection clipboard -o >" + file}), "") << "key " << c.key;
        std::ifstream copied(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(copied)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "____78.00€") << "key " << c.key;
    }
    std::remove(file.c_str());
    wxTheClipboard->UsePrimarySelection(true);
    wxTheClipboard->Clear();
    wxTheClipboard->UsePrimarySelection(false);
}
#endif

#ifdef __WXGTK__ // X's selections, owned by another program
// Takes a selection from a display connection of its own and answers only
// the question which targets it offers (TARGETS and STRING): a request for the
// text itself never gets an answer.
class SilentOwner
{
public:
    explicit SilentOwner(const char* selection) : m_selection(selection)
    {
        m_thread = std::thread([this] { Serve(); });
        while (!m_ready)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~SilentOwner()
    {
        m_stop = true;
        m_thread.join();
    }

    SilentOwner(const SilentOwner&) = delete;
    SilentOwner& operator=(const SilentOwner&) = delete;

private:
    void Serve()
    {
        Display* display = XOpenDisplay(nullptr);
        const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        const Atom targets = XInternAtom(display, "TARGETS", False);
        XSetSelectionOwner(display, XInternAtom(display, m_selection, False), window, CurrentTime);
        XSync(display, False);
        m_ready = true;
        while (!m_stop)
        {
            while (XPending(display) > 0)
            {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type != SelectionRequest || event.xselectionrequest.target != targets)
                    continue;
                const XSelectionRequestEvent& request = event.xselectionrequest;
                const Atom offered[] = {targets, XA_STRING};
                XChangeProperty(display, request.requestor, request.property, XA_ATOM, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(offered), 2);
                XEvent reply = {};
                reply.xselection.type = SelectionNotify;
                reply.xselection.requestor = request.requestor;
                reply.xselection.selection = request.selection;
                reply.xselection.target = request.target;
                reply.xselection.property = request.property;
                reply.xselection.time = request.time;
                XSendEvent(display, request.requestor, False, 0, &reply);
                XFlush(display);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        XDestroyWindow(display, window);
        XCloseDisplay(display);
    }

    const char* m_selection;
    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// The clipboard's or the primary selection's owner is another program (xclip)
// that offers odd targets: Ctrl+V and the middle click paste nothing and the
// field keeps its value. Only a Unicode text is read (wxGTK fails an assertion
// on a STRING that comes back empty), so a text offered only as STRING pastes
// nothing either.
TEST_F(ClipboardTest, ClipboardOwnersWithOddTargetsPasteNothing)
{
    struct Case
    {
        const char* selection;
        const char* target;
        std::string bytes;
    };
    const Case cases[] = {
        {"clipboard", "STRING", ""},
        {"primary", "STRING", ""},
        {"clipboard", "UTF8_STRING", ""},
        {"clipboard", "UTF8_STRING", "\xff\xfe" "12"},
        {"primary", "UTF8_STRING", "1\xc3"},
        {"clipboard", "STRING", "12"},
        {"clipboard", "text/html", "<b>12</b>"},
    };
    MaskTextCtrl* amount = m_dialog->m_amountText;
    amount->SetRawValue("34.5");
    const wxString shown = amount->GetValue();
    const std::string file = "/tmp/clipboardtest-" + std::to_string(::getpid());
    for (const Case& c : cases)
    {
        const std::string name = std::string(c.selection) + " " + c.target + " «" + c.bytes + "»";
        Focus(amount, 2);
        FILE* out = std::fopen(file.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(c.bytes.data(), 1, c.bytes.size(), out);
        std::fclose(out);
        ASSERT_EQ(RunProgram({"xclip", "-selection", c.selection, "-t", c.target, "-i", file}), "") << name;
        if (std::string(c.selection) == "primary")
            Click(amount, wxMOUSE_BTN_MIDDLE);
        else
            Ctrl('v');
        EXPECT_EQ(amount->GetValue(), shown) << name;
    }
    std::remove(file.c_str());
    {
        const SilentOwner owner("CLIPBOARD");
        Focus(amount, 2);
        Ctrl('v');
        EXPECT_EQ(amount->GetValue(), shown) << "an owner that never answers";
    }
}
#endif

#ifdef __WXGTK__ // X's selections, owned by another program
// A paste that brings no text (its owner offers it only as STRING or
// text/plain, which the field does not read) changes nothing: the text and
// the selection Tab gave stay, whichever way the paste comes.
TEST_F(ClipboardTest, APasteThatBringsNoTextKeepsTheSelection)
{
    enum Way { CTRL_V, MENU, SIGNAL, MIDDLE_CLICK };
    struct Case
    {
        const char* name;
        Way way;
        const char* target;
    };
    const Case cases[] = {
        {"Ctrl+V of a STRING", CTRL_V, "STRING"},
        {"Ctrl+V of a text/plain", CTRL_V, "text/plain"},
        {"the menu's Paste", MENU, "STRING"},
        {"GTK's paste signal", SIGNAL, "text/plain"},
        {"the middle click", MIDDLE_CLICK, "STRING"},
    };
    MaskTextCtrl* digits = m_dialog->m_digitText;
    MaskTextCtrl* free = m_dialog->m_freeText;
    const std::string file = "/tmp/clipboardtest-" + std::to_string(::getpid());
    FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fputs("12", out);
    std::fclose(out);
    for (MaskTextCtrl* field : {digits, free})
    {
        const wxString shown = field->GetValue();
        for (const Case& c : cases)
        {
            if (c.way == MENU && field == free)
                continue; // GTK's own menu, which has no Paste without a text it reads
            ASSERT_TRUE(FocusOn(m_dialog->m_alphaText));
            m_input.Char(WXK_TAB);
            if (field == free)
                m_input.Char(WXK_TAB);
            Settle();
            ASSERT_EQ(wxWindow::FindFocus(), field);
            const std::string selection = c.way == MIDDLE_CLICK ? "primary" : "clipboard";
            ASSERT_EQ(RunProgram({"xclip", "-selection", selection, "-t", c.target, "-i", file}), "") << c.name;
            Settle();
            // GTK's entry gives up its selection with the primary one, before the middle click.
            long from = 0, to = 0;
            field->GetSelection(&from, &to);
            ASSERT_EQ(to, c.way == MIDDLE_CLICK ? from : field->GetLastPosition()) << c.name;
            if (c.way == CTRL_V)
                Ctrl('v');
            else if (c.way == SIGNAL)
                field->Paste();
            else if (c.way == MIDDLE_CLICK)
                Click(field, wxMOUSE_BTN_MIDDLE);
            else
            {
                // All selected: Cut, Copy, then Paste.
                StartXdotool({"sleep", "0.5", "key", "Down", "Down", "Down", "sleep", "0.2", "key", "Return"});
                Click(field, wxMOUSE_BTN_RIGHT);
                Pump(1200);
            }
            Settle();
            EXPECT_EQ(field->GetValue(), shown) << c.name;
            long nowFrom = 0, nowTo = 0;
            field->GetSelection(&nowFrom, &nowTo);
            EXPECT_EQ(nowFrom, from) << c.name;
            EXPECT_EQ(nowTo, to) << c.name;
        }
    }
    std::remove(file.c_str());
    // SetValue("") still empties the field to its bare mask.
    digits->SetValue("");
    EXPECT_EQ(digits->GetValue(), U8("(___.__)____/__/__--___€"));
}
#endif

#ifdef __WXGTK__ // Windows' single-line EDIT control has no drag and drop of text
// Text dropped onto a masked field goes in where it is dropped, as a paste would.
TEST_F(ClipboardTest, DroppedTextGoesInLikeAPaste)
{
    MaskTextCtrl* free = m_dialog->m_freeText;
    MaskTextCtrl* amount = m_dialog->m_amountText;
    free->SetValue("12ab34");
    Focus(free, 0);
    free->SelectAll();
    Settle();
    const wxRect a = free->GetScreenRect();
    const wxRect b = amount->GetScreenRect();
    const wxPoint from(a.x + 20, a.y + a.height / 2);
    const wxPoint to(b.x + 10, b.y + b.height / 2);
    DragAndDrop(from, to);
    EXPECT_TRUE(WaitUntil([&] { return amount->GetValue() != U8("_____0.00€"); }));
    EXPECT_EQ(amount->GetValue(), U8("_12340.00€")); // dropped after the first slot
    EXPECT_EQ(free->GetValue(), "12ab34");            // a copy: the source keeps its text
}
#endif

} // namespace

#ifdef __WXGTK__ // GTK's own menu, the primary selection and drops
// A field without a mask takes no control character from any paste: Ctrl+V,
// GTK's menu, the middle click and a drop all leave them out.
TEST_F(ClipboardTest, AFieldWithoutAMaskPastesNoControlCharacter)
{
    const wxString pasted = U8("a\tb\nc\x1b" "d\x7f" "e");
    MaskTextCtrl* free = m_dialog->m_freeText;
    const wxString start = free->GetValue();

    SetClipboardText(pasted);
    Focus(free, 1);
    Ctrl('v');
    EXPECT_EQ(free->GetValue(), U8("€abcdeFarovelund")) << "Ctrl+V";

    free->ChangeValue(start);
    Focus(free, 1);
    StartXdotool({"sleep", "0.5", "key", "Down", "sleep", "0.2", "key", "Return"}); // Paste
    Click(free, wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(WaitUntil([&] { return free->GetValue() != start; }, 5000));
    EXPECT_EQ(free->GetValue(), U8("€abcdeFarovelund")) << "the menu's Paste";

    free->ChangeValue(start);
    Focus(free, 1);
    SetClipboardText(pasted, true); // after the focus, whose selection takes the primary
    const wxRect rect = free->GetScreenRect();
    m_input.MouseMove(rect.GetRight() - 8, rect.y + rect.height / 2); // past the text's end
    Settle();
    m_input.MouseClick(wxMOUSE_BTN_MIDDLE);
    EXPECT_TRUE(WaitUntil([&] { return free->GetValue() != start; }, 5000));
    EXPECT_EQ(free->GetValue(), U8("€Farovelundabcde")) << "the middle click";
    // On a character, after the «€» of three UTF-8 bytes: where a click puts the caret.
    free->ChangeValue(start);
    Focus(free, 1);
    SetClipboardText(pasted, true);
    m_input.MouseMove(ScreenPointAt(free, 3)); // the left edge of «r»
    Settle();
    m_input.MouseClick(wxMOUSE_BTN_MIDDLE);
    EXPECT_TRUE(WaitUntil([&] { return free->GetValue() != start; }, 5000));
    EXPECT_EQ(free->GetValue(), U8("€Faabcderovelund")) << "the middle click on «r»";
    wxTheClipboard->UsePrimarySelection(true);
    wxTheClipboard->Clear();
    wxTheClipboard->UsePrimarySelection(false);

    // A drop: the free field's text as SetValue keeps it, onto a second field without a mask.
    MaskTextCtrl* target = m_dialog->m_digitText;
    target->SetMask(MASK_NONE, "");
    const wxString before = target->GetValue();
    free->ChangeValue(pasted);
    Focus(free, 0);
    free->SelectAll();
    Settle();
    const wxRect a = free->GetScreenRect();
    const wxRect b = target->GetScreenRect();
    const wxPoint from(a.x + 12, a.y + a.height / 2);
    const wxPoint to(b.GetRight() - 8, b.y + b.height / 2);
    DragAndDrop(from, to);
    EXPECT_TRUE(WaitUntil([&] { return target->GetValue() != before; }, 5000));
    EXPECT_EQ(target->GetValue(), before + "abcde") << "a drop";
}
#endif
