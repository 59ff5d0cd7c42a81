// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// GTK's entry draws its text from a layout it makes anew after each change:
// the field changes a slot with as few of those as it can, and after every
// key, real X events on the demo's fields, the entry must draw what it holds.
#include "guitest.h"
#include "port/textedit.h"

#include <wx/textctrl.h>

#include <gtk/gtk.h>

#include <cstring>

namespace
{

GtkEntry* Entry(wxTextCtrl* field)
{
    return GTK_ENTRY(field->GetHandle());
}

std::string Held(wxTextCtrl* field)
{
    return gtk_entry_get_text(Entry(field));
}

std::string Drawn(wxTextCtrl* field)
{
    return pango_layout_get_text(gtk_entry_get_layout(Entry(field)));
}

class DrawnTextTest : public DemoTest
{
protected:
    void Focus(MaskTextCtrl* field, long from, long to)
    {
        ASSERT_TRUE(FocusOn(field));
        field->SetSelection(from, to);
        Pump(20);
    }

    // Types each character as a real key, then presses the keys, checking
    // what the entry draws after each.
    void TypeAndCheck(MaskTextCtrl* field, const char* typed, const std::vector<int>& keys = {})
    {
        for (const char* c = typed; *c != '\0'; ++c)
        {
            const char one[] = {*c, '\0'};
            Type(one);
            EXPECT_EQ(Drawn(field), Held(field)) << "after typing " << one;
        }
        for (const int key : keys)
        {
            Key(key);
            EXPECT_EQ(Drawn(field), Held(field)) << "after the key " << key;
        }
    }
};

TEST_F(DrawnTextTest, EveryKeyIsDrawnWhereverTheCaretWas)
{
    struct Case
    {
        const char* what;
        MaskTextCtrl* DemoDialog::*field;
        const char* raw; // set before the keys
        long from, to;   // the selection the keys start from
        bool fromRight;
        const char* typed;
        std::vector<int> keys;
    };
    const Case cases[] = {
        {"empty slots and the literal", &DemoDialog::m_alphaText, "", 0, 0, false, "ABCDEFG", {WXK_BACK, WXK_BACK}},
        {"filled slots typed over", &DemoDialog::m_alphaText, "ABCDEFGHIJ", 2, 2, false, "xyzw", {WXK_LEFT, WXK_DELETE}},
        {"a selection typed over", &DemoDialog::m_alphaText, "ABCDEFGHIJ", 1, 7, false, "q", {}},
        {"literals between the slots", &DemoDialog::m_digitText, "", 0, 0, false, "1234567890", {WXK_END}},
        {"the amount from its start", &DemoDialog::m_amountText, "", 0, 0, false, "12", {WXK_END, WXK_BACK}},
        {"the amount from the right", &DemoDialog::m_amountText, "", 9, 9, true, "1234", {WXK_BACK}},
        {"a field without a mask", &DemoDialog::m_freeText, "", 0, 0, false, "free", {WXK_BACK}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        MaskTextCtrl* field = m_dialog->*c.field;
        field->SetNumberEntryFromRight(c.fromRight);
        field->SetRawValue(c.raw);
        Focus(field, c.from, c.to);
        TypeAndCheck(field, c.typed, c.keys);
        EXPECT_NE(Held(field), "") << "the keys left the field empty";
    }
}

// An embedder's handler of the entry's insert-text that takes «x» out: the
// slot the key emptied must still be drawn empty.
gboolean g_stopped = FALSE;

void StopTheX(GtkEditable* editable, const gchar* text, gint length, gint*, gpointer)
{
    if (length == 1 && std::strncmp(text, "x", 1) == 0)
    {
        g_stopped = TRUE;
        g_signal_stop_emission_by_name(editable, "insert-text");
    }
}

TEST_F(DrawnTextTest, AnInsertionAListenerStopsIsDrawnToo)
{
    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    alpha->SetRawValue("ABCDEFGHIJ");
    const gulong handler = g_signal_connect(Entry(alpha), "insert-text", G_CALLBACK(StopTheX), nullptr);
    Focus(alpha, 1, 1);
    TypeAndCheck(alpha, "x");
    EXPECT_TRUE(g_stopped);
    g_signal_handler_disconnect(Entry(alpha), handler);
    TypeAndCheck(alpha, "yz");
}

// The replace itself, on a plain entry with the caret left where it was: a
// stopped insertion moves nothing, and the emptied range must be drawn so.
TEST_F(DrawnTextTest, AReplaceWhoseInsertionIsStoppedIsDrawn)
{
    auto* plain = new wxTextCtrl(m_dialog, wxID_ANY, "abcdef");
    const gulong handler = g_signal_connect(Entry(plain), "insert-text", G_CALLBACK(StopTheX), nullptr);
    ASSERT_TRUE(FocusOn(plain));
    plain->SetInsertionPoint(2);
    g_stopped = FALSE;
    ReplaceRange(plain, 2, 3, "x");
    EXPECT_TRUE(g_stopped);
    EXPECT_EQ(Held(plain), "abdef");
    EXPECT_EQ(Drawn(plain), Held(plain));
    ReplaceRange(plain, 2, 3, "y");
    EXPECT_EQ(Held(plain), "abyef");
    EXPECT_EQ(Drawn(plain), Held(plain));
    EXPECT_EQ(plain->GetInsertionPoint(), 3);
    g_signal_handler_disconnect(Entry(plain), handler);
}

} // namespace
