// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// A read-only field, as SetEditable(false) makes it: no key, menu item, paste
// or middle click of the person's changes it, as none changes a read-only
// wxTextCtrl; copying still works, and so do the embedder's own calls.
#include "guitest.h"

#include <wx/clipbrd.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

class ReadOnlyTest : public DemoTest
{
public:
    void SetUp() override
    {
        DemoTest::SetUp();
        m_alpha = m_dialog->m_alphaText;
        m_alpha->SetRawValue("ABCD");
        m_alpha->SetUndoEnabled(true);
        m_alpha->SetEditable(false);
        // The digit field, next in the Tab order, with a class per slot.
        m_coded = m_dialog->m_digitText;
        m_coded->SetInputMask(">AA-99;_");
        m_coded->SetValue("cd34");
        m_coded->SetEditable(false);
    }

    // The focus on a field as a person gives it: the first field at start-up,
    // the next by Tab (which selects all); then Home. wxMSW's Tab passes over
    // a read-only single-line text control (AcceptsFocusFromKeyboard), and
    // under wine a click does not focus one either: there the field is given it.
    void FocusByTab(MaskTextCtrl* field)
    {
        ASSERT_TRUE(FocusOn(m_alpha));
        if (field != m_alpha)
        {
#ifdef __WXMSW__
            ASSERT_TRUE(FocusOn(field));
#else
            Key(WXK_TAB);
#endif
        }
        ASSERT_EQ(wxWindow::FindFocus(), field);
        Key(WXK_HOME);
    }

    // The field's context menu, its keys sent from outside while it is open.
    void Menu(MaskTextCtrl* field, const std::vector<std::string>& keys)
    {
        std::vector<std::string> command = {"sleep", "0.5", "key"};
        command.insert(command.end(), keys.begin(), keys.end());
        command.insert(command.end(), {"sleep", "0.2", "key", "Return"});
        StartXdotool(command);
        Click(field, wxMOUSE_BTN_RIGHT);
        Pump(1200);
        Settle();
    }

    MaskTextCtrl* m_alpha = nullptr;
    MaskTextCtrl* m_coded = nullptr;
    wxUIActionSimulator m_input;
};

TEST_F(ReadOnlyTest, NoKeyMenuItemOrPasteChangesIt)
{
    struct Case
    {
        const char* name;
        std::function<void(ReadOnlyTest*, MaskTextCtrl*)> act;
    };
    const Case cases[] = {
        {"a letter", [](ReadOnlyTest*, MaskTextCtrl*) { Type("q"); }},
        {"a digit", [](ReadOnlyTest*, MaskTextCtrl*) { Key(WXK_END); Key(WXK_LEFT); Type("7"); }},
        {"Backspace", [](ReadOnlyTest*, MaskTextCtrl*) { Key(WXK_RIGHT); Key(WXK_RIGHT); Key(WXK_BACK); }},
        {"Delete", [](ReadOnlyTest*, MaskTextCtrl*) { Key(WXK_DELETE); }},
        {"Ctrl+V", [](ReadOnlyTest*, MaskTextCtrl*) { Key('v', wxMOD_CONTROL); }},
        {"Shift+Insert", [](ReadOnlyTest*, MaskTextCtrl*) { Key(WXK_INSERT, wxMOD_SHIFT); }},
        {"Ctrl+A Ctrl+X", [](ReadOnlyTest*, MaskTextCtrl*) { Key('a', wxMOD_CONTROL); Key('x', wxMOD_CONTROL); }},
        {"Ctrl+A Shift+Delete",
         [](ReadOnlyTest*, MaskTextCtrl*) { Key('a', wxMOD_CONTROL); Key(WXK_DELETE, wxMOD_SHIFT); }},
        {"Ctrl+A and a letter", [](ReadOnlyTest*, MaskTextCtrl*) { Key('a', wxMOD_CONTROL); Type("q"); }},
        {"Ctrl+Z", [](ReadOnlyTest*, MaskTextCtrl*) { Key('z', wxMOD_CONTROL); }},
        {"End", [](ReadOnlyTest*, MaskTextCtrl*) { Key(WXK_END); }},
        {"Return", [](ReadOnlyTest*, MaskTextCtrl*) { Key(WXK_RETURN); }},
        {"GTK's paste and cut", [](ReadOnlyTest*, MaskTextCtrl* f) { f->Paste(); f->SelectAll(); f->Cut(); }},
        // Nothing selected: Cut, Copy, Paste and Delete disabled, the first Down is Select All.
        {"the menu's first item", [](ReadOnlyTest* t, MaskTextCtrl* f) { t->Menu(f, {"Down"}); }},
        // All selected: Copy, then Select All, with Paste and Delete disabled.
        {"the menu's second item with a selection",
         [](ReadOnlyTest* t, MaskTextCtrl* f) { Key('a', wxMOD_CONTROL); t->Menu(f, {"Down", "Down"}); }},
        {"the middle click",
         [](ReadOnlyTest*, MaskTextCtrl* f) { SetClipboardText("QQ12", true); Click(f, wxMOUSE_BTN_MIDDLE); }},
    };
    const struct
    {
        MaskTextCtrl* field;
        wxString shown;
    } fields[] = {{m_alpha, "ABCD-______"}, {m_coded, "CD-34"}};
    for (const auto& field : fields)
    {
        ASSERT_EQ(field.field->GetValue(), field.shown);
        for (const Case& c : cases)
        {
            field.field->ChangeValue(field.shown); // the embedder's own call, as a case before may have failed
            SetClipboardText("QQ12");
            FocusByTab(field.field);
            c.act(this, field.field);
            Settle();
            EXPECT_EQ(field.field->GetValue(), field.shown) << c.name << " in «" << field.shown << "»";
        }
    }
    wxTheClipboard->UsePrimarySelection(true);
    wxTheClipboard->Clear();
    wxTheClipboard->UsePrimarySelection(false);
}

TEST_F(ReadOnlyTest, ItsTextCanBeSelectedAndCopied)
{
    FocusByTab(m_coded);
    Key(WXK_RIGHT);
    EXPECT_EQ(m_coded->GetInsertionPoint(), 1);
    Key('a', wxMOD_CONTROL);
    Key('c', wxMOD_CONTROL);
    EXPECT_EQ(ClipboardText(), "CD-34");
#ifndef __WXMSW__ // Windows' menu keys stop on disabled items too: GTK's run holds the menu's Copy
    FocusByTab(m_alpha);
    Key('a', wxMOD_CONTROL);
    Menu(m_alpha, {"Down"}); // Copy, the first enabled item
    EXPECT_EQ(ClipboardText(), "ABCD-______");
#endif
}

TEST_F(ReadOnlyTest, TheEmbeddersCallsStillChangeIt)
{
    struct Case
    {
        const char* name;
        std::function<void(MaskTextCtrl*)> call;
        wxString shown;
    };
    const Case cases[] = {
        {"SetValue", [](MaskTextCtrl* f) { f->SetValue("wxyz"); }, "wxyz-______"},
        {"SetRawValue", [](MaskTextCtrl* f) { f->SetRawValue("efgh"); }, "efgh-______"},
        {"ChangeValue", [](MaskTextCtrl* f) { f->ChangeValue("ij"); }, "ij__-______"},
        {"Remove", [](MaskTextCtrl* f) { f->Remove(0, 2); }, "__CD-______"},
        {"WriteText", [](MaskTextCtrl* f) { f->SetInsertionPoint(5); f->WriteText("kl"); }, "ABCD-kl____"},
        {"Replace", [](MaskTextCtrl* f) { f->Replace(1, 3, "m"); }, "Am_D-______"},
        {"Clear", [](MaskTextCtrl* f) { f->Clear(); }, "____-______"},
    };
    for (const Case& c : cases)
    {
        m_alpha->SetRawValue("ABCD");
        c.call(m_alpha);
        EXPECT_EQ(m_alpha->GetValue(), c.shown) << c.name;
    }
    m_alpha->SetEditable(true); // and typing comes back with editing
    m_alpha->SetRawValue("ABCD");
    FocusByTab(m_alpha);
    Type("q");
    EXPECT_EQ(m_alpha->GetValue(), "qBCD-______");
}

} // namespace
