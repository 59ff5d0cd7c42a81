// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// The demo's amount under a German and a French keyboard layout and locale:
// the layout is the X server's (setxkbmap), the locale wx's own (wxUILocale,
// from the build's test locales), every key a real X event.
#include "guitest.h"

#include <wx/clipbrd.h>
#include <wx/uilocale.h>

#include <gtk/gtk.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// What the native entry itself shows, which GetValue does not tell.
wxString Shown(MaskTextCtrl* field)
{
    return wxString::FromUTF8(gtk_entry_get_text(GTK_ENTRY(field->GetHandle())));
}

struct Layout
{
    const char* layout;   // setxkbmap's name
    const char* locale;   // wxUILocale's
    const char* grouped;  // 1234.56 as the locale writes it
};

// Presses keys by their X key code, as the keyboard sends them.
void PressKeys(const std::vector<KeySym>& keys)
{
    Display* display = wxGetX11Display();
    for (const KeySym sym : keys)
    {
        const KeyCode code = XKeysymToKeycode(display, sym);
        ASSERT_NE(code, 0) << "no key for " << XKeysymToString(sym);
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        Settle();
    }
}

class LocaleTest : public DemoTest, public ::testing::WithParamInterface<Layout>
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(std::system(("setxkbmap " + std::string(GetParam().layout)).c_str()), 0);
        ASSERT_TRUE(wxUILocale::UseLocaleName(GetParam().locale)) << GetParam().locale;
        ASSERT_EQ(wxUILocale::GetCurrent().GetInfo(wxLOCALE_DECIMAL_POINT, wxLOCALE_CAT_NUMBER), ",");
        DemoTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Activate(m_dialog));
    }

    void TearDown() override
    {
        DemoTest::TearDown();
        wxUILocale::UseLocaleName("C");
        std::system("setxkbmap us");
    }

    // The keyboard's focus on the amount, its whole text selected, as Tab gives it.
    bool TabToAmount()
    {
        MaskTextCtrl* amount = m_dialog->m_amountText;
        if (!FocusOn(m_dialog->m_alphaText))
            return false;
        for (int press = 0; press < 4 && wxWindow::FindFocus() != amount; ++press)
            Key(WXK_TAB);
        long from = 0, to = 0;
        amount->GetSelection(&from, &to);
        return wxWindow::FindFocus() == amount && from == 0 && to == amount->GetLastPosition();
    }

    // Keys typed as text, each character from the layout's own key.
    static void TypeOnLayout(const char* text)
    {
        ASSERT_EQ(RunXdotool({"type", "--delay", "20", text}), "");
        Settle();
    }
};

// Each way a person gives the amount 12.50 or 1234.56, after Tab, then Return.
TEST_P(LocaleTest, TheAmountReadsBackAsTyped)
{
    enum Way { TYPED, KEYPAD, PASTED };
    struct Case
    {
        const char* name;
        Way way;
        const char* text; // typed or pasted
        wxString shows;   // before Return
        wxString raw;     // after Return
    };
    const Case cases[] = {
        {"the locale's point", TYPED, "12,50", U8("12____.50€"), "12.50"},
        {"the point", TYPED, "12.50", U8("12____.50€"), "12.50"},
        {"the keypad's decimal key", KEYPAD, "", U8("12____.50€"), "12.50"},
        {"a paste of the locale's number", PASTED, GetParam().grouped, U8("__1234.56€"), "1234.56"},
    };
    MaskTextCtrl* amount = m_dialog->m_amountText;
    for (const Case& c : cases)
    {
        amount->SetRawValue("");
        ASSERT_TRUE(TabToAmount()) << c.name;
        if (c.way == TYPED)
            TypeOnLayout(c.text);
        else if (c.way == KEYPAD)
        {
            // Num Lock on, the keypad's keys, Num Lock off again.
            PressKeys({XK_Num_Lock, XK_KP_1, XK_KP_2, XK_KP_Delete, XK_KP_5, XK_KP_0, XK_Num_Lock});
        }
        else
        {
            ASSERT_TRUE(wxTheClipboard->Open());
            wxTheClipboard->SetData(new wxTextDataObject(U8(c.text)));
            wxTheClipboard->Close();
            Key('v', wxMOD_CONTROL);
        }
        EXPECT_EQ(amount->GetValue(), c.shows) << c.name;
        Key(WXK_RETURN);
        EXPECT_EQ(amount->GetRawValue(), c.raw) << c.name;
    }
}

// Shown as the locale writes it, read as every rule reads it.
TEST_P(LocaleTest, TheAmountShowsTheLocalesPointWhenAsked)
{
    MaskTextCtrl* amount = m_dialog->m_amountText;
    amount->SetLocaleNumbers(true);
    EXPECT_EQ(Shown(amount), U8("_____0,00€"));
    ASSERT_TRUE(TabToAmount());
    TypeOnLayout("12,5");
    Key(WXK_RETURN);
    EXPECT_EQ(Shown(amount), U8("____12,50€"));
    EXPECT_EQ(amount->GetValue(), U8("____12.50€"));
    EXPECT_EQ(amount->GetRawValue(), "12.50");
    amount->SetValue(Shown(amount)); // the shown text goes back in as it stands
    EXPECT_EQ(amount->GetValue(), U8("____12.50€"));
    amount->SetValue(U8(GetParam().grouped));
    EXPECT_EQ(Shown(amount), U8("__1234,56€"));
    EXPECT_EQ(amount->GetRawValue(), "1234.56");
    amount->SetRawValue("12.5");
    amount->SetLocaleNumbers(false);
    EXPECT_EQ(Shown(amount), U8("____12.50€"));
}

// SetMask leaves the text as it stands, and the point shown as the locale
// writes it does not change that: the first key lays the text into the mask,
// as in the C locale.
TEST_P(LocaleTest, TheFirstKeyAfterSetMaskLaysTheTextIntoTheMask)
{
    MaskTextCtrl* amount = m_dialog->m_amountText;
    amount->SetMask(MASK_NONE, "");
    amount->SetValue("");
    amount->SetMask(MASK_DECIMAL, U8("######.##€"));
    amount->SetLocaleNumbers(true);
    ASSERT_TRUE(TabToAmount());
    TypeOnLayout("1");
    EXPECT_EQ(amount->GetValue(), U8("1____0.00€"));
    EXPECT_EQ(Shown(amount), U8("1____0,00€"));
    amount->SetMask(MASK_NONE, "");
    amount->SetValue("");
    amount->SetMask(MASK_DECIMAL, U8("######.##€"));
    ASSERT_TRUE(TabToAmount());
    TypeOnLayout("12,50");
    Key(WXK_RETURN);
    EXPECT_EQ(amount->GetValue(), U8("____12.50€"));
    EXPECT_EQ(amount->GetRawValue(), "12.50");
}

// SetValue reads a number as the locale writes it; the raw value keeps «.».
TEST_P(LocaleTest, SetValueReadsTheLocalesNumberAndTheRawValueThePoint)
{
    MaskTextCtrl* amount = m_dialog->m_amountText;
    amount->SetValue(U8(GetParam().grouped));
    EXPECT_EQ(amount->GetRawValue(), "1234.56");
    amount->SetValue(amount->GetValue());
    EXPECT_EQ(amount->GetRawValue(), "1234.56");
    amount->SetRawValue("12.5");
    EXPECT_EQ(amount->GetRawValue(), "12.50");
    // Left open: a raw value is written with «.», so «12,50» reads as the number it begins with.
    amount->SetRawValue("12,50");
    EXPECT_EQ(amount->GetRawValue(), "12.00");
}

// Pasted over the whole amount after Tab, a number is read as one: as the
// locale writes it, else as English does; a text that reads as no number, or
// one too long for the slots, leaves the amount as it was and is told.
TEST_P(LocaleTest, APasteOverTheWholeAmountIsReadAsOneNumber)
{
    struct Case
    {
        const char* name;
        const char* pasted;
        wxString shows;
        wxUniChar refused; // 0: none
    };
    const wxString before = U8("____42.00€");
    const Case cases[] = {
        {"English", "1,234.56", U8("__1234.56€"), 0},
        {"with the euro before", "€5,758.25", U8("__5758.25€"), 0},
        {"grouped with a plain space", "1 234,56", U8("__1234.56€"), 0},
        {"a first group of three", "123 456,78", U8("123456.78€"), 0},
        {"two points", "1.2.3", before, '.'},
        {"too long for the slots", "1234567", before, '1'},
    };
    MaskTextCtrl* amount = m_dialog->m_amountText;
    std::vector<wxUniChar> refused;
    amount->Bind(wxEVT_MASK_REFUSED, [&refused](MaskTextEvent& event) {
        refused.push_back(event.GetRefusedChar());
        event.Skip();
    });
    for (const Case& c : cases)
    {
        amount->SetRawValue("42");
        refused.clear();
        ASSERT_TRUE(TabToAmount()) << c.name;
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(U8(c.pasted)));
        wxTheClipboard->Close();
        Key('v', wxMOD_CONTROL);
        EXPECT_EQ(amount->GetValue(), c.shows) << c.name;
        EXPECT_EQ(refused, c.refused == 0 ? std::vector<wxUniChar>() : std::vector<wxUniChar>{c.refused}) << c.name;
    }
    // What Ctrl+C copied, shown with the locale's point, pastes back as itself.
    amount->SetLocaleNumbers(true);
    amount->SetRawValue("1234.5");
    ASSERT_TRUE(TabToAmount());
    Key('c', wxMOD_CONTROL);
    amount->SetRawValue("");
    ASSERT_TRUE(TabToAmount());
    Key('v', wxMOD_CONTROL);
    EXPECT_EQ(amount->GetRawValue(), "1234.50");
    EXPECT_EQ(Shown(amount), U8("__1234,50€"));
    // And so does SetValue of it with the locale's numbers no longer shown.
    amount->SetLocaleNumbers(false);
    amount->SetValue(U8("__1234,50€"));
    EXPECT_EQ(amount->GetValue(), U8("__1234.50€"));
}

INSTANTIATE_TEST_SUITE_P(
    GermanAndFrench, LocaleTest,
    ::testing::Values(Layout{"de", "de_DE", "1.234,56"}, Layout{"fr", "fr_FR", "1\u202F234,56"}),
    [](const ::testing::TestParamInfo<Layout>& info) { return std::string(info.param.layout); });

// The C locale on a German keyboard: the keypad's decimal key types «,»
// there, yet in the amount it is the point, as on any layout.
class GermanKeyboardTest : public DemoTest
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(std::system("setxkbmap de"), 0);
        DemoTest::SetUp();
    }

    void TearDown() override
    {
        DemoTest::TearDown();
        std::system("setxkbmap us");
    }
};

TEST_F(GermanKeyboardTest, TheKeypadsDecimalKeyIsThePointInTheCLocale)
{
    MaskTextCtrl* amount = m_dialog->m_amountText;
    ASSERT_TRUE(FocusOn(amount));
    amount->SetInsertionPoint(0); // as a click then Home leave it
    PressKeys({XK_Num_Lock, XK_KP_1, XK_KP_2, XK_KP_Delete, XK_KP_5, XK_Num_Lock});
    EXPECT_EQ(amount->GetValue(), U8("12____.50€"));
    Key(WXK_RETURN);
    EXPECT_EQ(amount->GetRawValue(), "12.50");
}

} // namespace
