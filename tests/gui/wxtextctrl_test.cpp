// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// A MaskTextCtrl as a wx programmer treats the wxTextCtrl it derives from:
// its run-time type, two-step creation, Return and the default button, and the
// toolkit's calls whose results a masked field decides.
#include "guitest.h"

#include "maskctrl/masktextctrl.h"
#include "maskctrl/maskvalidator.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

// One field and a default button, as an embedder's dialog has them.
class EnterDialog : public wxDialog
{
public:
    explicit EnterDialog(long style) : wxDialog(nullptr, wxID_ANY, "Enter")
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        m_field = new MaskTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, style);
        m_next = new wxTextCtrl(this, wxID_ANY);
        auto* ok = new wxButton(this, wxID_OK);
        ok->SetDefault();
        sizer->Add(m_field, 0, wxEXPAND);
        sizer->Add(m_next, 0, wxEXPAND);
        sizer->Add(ok);
        SetSizerAndFit(sizer);
        ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++m_pressed; });
    }

    MaskTextCtrl* m_field;
    wxTextCtrl* m_next;
    int m_pressed = 0;
};

#ifdef __WXGTK__
// Under wine the dialog manager presses the default button on Return even
// when a wxTextCtrl with wxTE_PROCESS_ENTER handles it (see
// docs/platform-differences.md): these cases hold on GTK.
struct ReturnCase
{
    const char* name;
    long style;
    int kind;                // -1: no SetMask
    bool advance;            // advance-on-Enter, once masked
    bool skipEnter;          // the wxEVT_TEXT_ENTER handler skips the event
    const char* typed;
    wxString shownAfter;
    int enters;              // wxEVT_TEXT_ENTER heard
    int pressed;             // the default button's presses
    bool focusMoved;
};

class ReturnTest : public ::testing::TestWithParam<ReturnCase>
{
};

TEST_P(ReturnTest, ReturnGoesWhereAWxProgrammerExpects)
{
    const ReturnCase& c = GetParam();
    auto* dialog = new EnterDialog(c.style);
    MaskTextCtrl* field = dialog->m_field;
    if (c.kind >= 0)
    {
        field->SetMask(c.kind, c.kind == MASK_NONE ? "" : "#####");
        field->SetAdvanceOnEnter(c.advance);
        field->SetRawValue("");
    }
    int enters = 0;
    wxString enteredText;
    // On the dialog, as the toolkit checks that a field it is bound on asked for it.
    dialog->Bind(wxEVT_TEXT_ENTER, [&](wxCommandEvent& event) {
        ++enters;
        enteredText = event.GetString();
        event.Skip(c.skipEnter);
    });
    // Modal, as a dialog with a default button usually runs: its own loop
    // delivers Return to GTK's entry, which presses the default button.
    bool focusMoved = false;
    dialog->CallAfter([&] {
        EXPECT_TRUE(FocusOn(field));
        Settle();
        Type(c.typed);
        Key(WXK_RETURN);
        // GTK presses an activated button for a quarter of a second before it clicks.
        if (c.pressed > 0)
            WaitUntil([&] { return dialog->m_pressed > 0; }, 2000);
        else
            Pump(400);
        focusMoved = wxWindow::FindFocus() == dialog->m_next;
        dialog->EndModal(wxID_CANCEL);
    });
    dialog->ShowModal();
    EXPECT_EQ(field->GetValue(), c.shownAfter) << c.name;
    EXPECT_EQ(enters, c.enters) << c.name;
    if (enters > 0)
    {
        EXPECT_EQ(enteredText, c.shownAfter) << c.name << ": the event carries the tidy text";
    }
    EXPECT_EQ(dialog->m_pressed, c.pressed) << c.name;
    EXPECT_EQ(focusMoved, c.focusMoved) << c.name;
    dialog->Destroy();
    Pump(20);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, ReturnTest,
    ::testing::Values(
        // Until SetMask the field is a wxTextCtrl.
        ReturnCase{"no mask", 0, -1, false, false, "ab", "ab", 0, 1, false},
        ReturnCase{"no mask, wxTE_PROCESS_ENTER", wxTE_PROCESS_ENTER, -1, false, false, "ab", "ab", 1, 0, false},
        ReturnCase{"no mask, the handler skips", wxTE_PROCESS_ENTER, -1, false, true, "ab", "ab", 1, 1, false},
        // Masked: Return tidies, then tells, then advances or presses the default button.
        ReturnCase{"masked, advancing", 0, MASK_INTEGER, true, false, "42", "___42", 0, 0, true},
        ReturnCase{"masked, not advancing", 0, MASK_INTEGER, false, false, "42", "___42", 0, 1, false},
        ReturnCase{"masked, wxTE_PROCESS_ENTER", wxTE_PROCESS_ENTER, MASK_INTEGER, true, false, "42", "___42", 1, 0,
                   false},
        ReturnCase{"masked, the handler skips", wxTE_PROCESS_ENTER, MASK_INTEGER, true, true, "42", "___42", 1, 0,
                   true},
        ReturnCase{"masked, not advancing, the handler skips", wxTE_PROCESS_ENTER, MASK_INTEGER, false, true, "42",
                   "___42", 1, 1, false},
        ReturnCase{"empty mask, not advancing", 0, MASK_NONE, false, false, "ab", "ab", 0, 1, false}),
    [](const ::testing::TestParamInfo<ReturnCase>& info) { return "Case" + std::to_string(info.index); });
#endif

class WxTextCtrlTest : public DemoTest
{
};

TEST_F(WxTextCtrlTest, HasTheToolkitsRunTimeTypeAndTwoStepCreation)
{
    MaskTextCtrl* amount = m_dialog->m_amountText;
    EXPECT_EQ(amount->GetClassInfo()->GetClassName(), wxString("MaskTextCtrl"));
    EXPECT_TRUE(amount->IsKindOf(wxCLASSINFO(wxTextCtrl)));
    auto* plain = new wxTextCtrl(m_dialog, wxID_ANY);
    EXPECT_FALSE(plain->IsKindOf(wxCLASSINFO(MaskTextCtrl))); // what wxDynamicCast asks
    EXPECT_EQ(wxDynamicCast(amount, MaskTextCtrl), amount);

    // Two steps, as XRC and form designers create a control.
    wxObject* made = wxCreateDynamicObject("MaskTextCtrl");
    auto* field = wxDynamicCast(made, MaskTextCtrl);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->Create(m_dialog, wxID_ANY, "x"));
    field->SetMask(MASK_DECIMAL, "###.##");
    field->SetRawValue("1.5");
    const MaskTextCtrl& readOnly = *field;
    EXPECT_EQ(readOnly.GetRawValue(), "1.50");
    EXPECT_EQ(readOnly.GetBlankedText(), "  1.50");
}

// The toolkit's calls on a masked field, each decided as a person reads the result.
TEST_F(WxTextCtrlTest, TheToolkitsCallsGiveWhatTheFieldMeans)
{
    struct Case
    {
        const char* name;
        int kind;
        wxString mask;
        std::function<void(MaskTextCtrl*)> call;
        wxString shown;
    };
    const Case cases[] = {
        {"Clear leaves the zero", MASK_DECIMAL, U8("######.##€"), [](MaskTextCtrl* f) { f->Clear(); },
         U8("_____0.00€")},
        {"Clear keeps the sign", MASK_SIGNED_DECIMAL, "#####.##", [](MaskTextCtrl* f) { f->Clear(); },
         "+___0.00"},
        {"SetValue of a number", MASK_DECIMAL, U8("######.##€"), [](MaskTextCtrl* f) { f->SetValue("12.50"); },
         U8("____12.50€")},
        {"SetValue of a whole number", MASK_INTEGER, "#####", [](MaskTextCtrl* f) { f->SetValue("42"); },
         "___42"},
        {"ChangeValue of a signed number", MASK_SIGNED_DECIMAL, "#####.##",
         [](MaskTextCtrl* f) { f->ChangeValue("-12.5"); }, "-__12.50"},
        {"SetValue of the text shown", MASK_DECIMAL, U8("######.##€"),
         [](MaskTextCtrl* f) { f->SetValue(U8("__1234.50€")); }, U8("__1234.50€")},
    };
    for (const Case& c : cases)
    {
        auto* field = new MaskTextCtrl(m_dialog, wxID_ANY);
        field->SetMask(c.kind, c.mask);
        field->SetRawValue("7");
        c.call(field);
        EXPECT_EQ(field->GetValue(), c.shown) << c.name;
        field->Destroy();
    }
}

TEST_F(WxTextCtrlTest, TheFirstKeyLaysATextOutOfShapeIntoTheMask)
{
    auto* field = new MaskTextCtrl(m_dialog, wxID_ANY, "Hello");
    field->SetMask(MASK_DIGIT_TEXT, "##/##"); // the text stays until the first edit
    EXPECT_EQ(field->GetValue(), "Hello");
    ASSERT_TRUE(FocusOn(field));
    field->SetInsertionPoint(0);
    Type("12");
    EXPECT_EQ(field->GetValue(), "12/__"); // not «12llo»
    EXPECT_EQ(field->GetRawValue(), "12");
}

TEST_F(WxTextCtrlTest, OneEditsEventsComeInOneOrderWhateverMadeIt)
{
    struct Case
    {
        const char* name;
        std::function<void(MaskTextCtrl*)> call;
    };
    const Case cases[] = {
        {"SetValue", [](MaskTextCtrl* f) { f->SetValue("ab1"); }},
        {"WriteText", [](MaskTextCtrl* f) { f->WriteText("ab1"); }},
        {"PasteText", [](MaskTextCtrl* f) { f->PasteText("ab1"); }},
        {"typed", [](MaskTextCtrl* f) {
             ASSERT_TRUE(FocusOn(f));
             f->SetValue("a_");
             f->SetInsertionPoint(1);
             Type("b1");
         }},
    };
    for (const Case& c : cases)
    {
        auto* field = new MaskTextCtrl(m_dialog, wxID_ANY);
        field->SetMask(MASK_ALPHABETIC, "##");
        field->SetRawValue("");
        std::vector<std::string> heard;
        field->Bind(wxEVT_TEXT, [&](wxCommandEvent& e) { heard.push_back("text " + e.GetString().ToStdString()); e.Skip(); });
        field->Bind(wxEVT_MASK_REFUSED, [&](MaskTextEvent& e) { heard.push_back("refused"); e.Skip(); });
        field->Bind(wxEVT_MASK_COMPLETE, [&](MaskTextEvent& e) { heard.push_back("complete"); e.Skip(); });
        c.call(field);
        Pump(20);
        // Typing hears its two keys apart: "b" completes the field, "1" finds no slot.
        const std::vector<std::string> expected =
            std::string(c.name) == "typed" ? std::vector<std::string>{"text a_", "text ab", "complete", "refused"}
                                           : std::vector<std::string>{"text ab", "refused", "complete"};
        EXPECT_EQ(heard, expected) << c.name;
        field->Destroy();
        Pump(10);
    }
}

wxString g_failedCheck; // what the assertion handler of the test below heard

TEST_F(WxTextCtrlTest, AMultiLineControlTakesNoMaskAndStaysWhole)
{
    auto* lines = new MaskTextCtrl(m_dialog, wxID_ANY, "one\ntwo", wxDefaultPosition, wxSize(200, 100),
                                   wxTE_MULTILINE);
    g_failedCheck.clear();
    const wxAssertHandler_t watch = wxSetAssertHandler(
        [](const wxString&, int, const wxString&, const wxString&, const wxString& message) {
            g_failedCheck = message;
        });
    lines->SetMask(MASK_DIGIT_TEXT, "##/##");
    wxSetAssertHandler(watch);
#if wxDEBUG_LEVEL > 0 // a toolkit built without its checks (our wxMSW) only returns
    EXPECT_NE(g_failedCheck.find("multi-line"), wxString::npos) << "a mask on a multi-line control fails a check";
#endif
    EXPECT_EQ(lines->GetValue(), "one\ntwo");

    lines->SetMask(MASK_NONE, ""); // no mask is fine
    lines->AppendText("\nthree");
    EXPECT_EQ(lines->GetValue(), "one\ntwo\nthree");
}

TEST_F(WxTextCtrlTest, AMaskReadsLeftToRightInARightToLeftWindow)
{
    m_dialog->SetLayoutDirection(wxLayout_RightToLeft);
    auto* field = new MaskTextCtrl(m_dialog, wxID_ANY, wxString(), wxDefaultPosition, wxSize(200, -1));
    field->SetMask(MASK_DECIMAL, "######.##");
    field->SetRawValue("12.5");
    Pump(50);
#ifdef __WXGTK__ // wxMSW gives a child its parent's direction only at creation of both
    EXPECT_EQ((new wxTextCtrl(m_dialog, wxID_ANY))->GetLayoutDirection(), wxLayout_RightToLeft)
        << "a plain field follows its window";
#endif
    EXPECT_EQ(field->GetLayoutDirection(), wxLayout_LeftToRight);
}

TEST_F(WxTextCtrlTest, TheValidatorRefusesANumberTheMaskCannotShow)
{
    MaskTextCtrl* amount = m_dialog->m_amountText;
    amount->SetRawValue("5");
    double tooBig = 1e12;
    MaskValidator big(&tooBig);
    big.SetShowMessage(false);
    big.SetWindow(amount);
    EXPECT_FALSE(big.TransferToWindow());
    EXPECT_NE(big.GetError().find("1000000000000"), wxString::npos) << big.GetError();
    EXPECT_EQ(amount->GetValue(), U8("_____5.00€")) << "the field keeps what it showed";

    auto* count = new MaskTextCtrl(m_dialog, wxID_ANY);
    count->SetMask(MASK_INTEGER, "#####");
    long value = 42;
    MaskValidator whole(&value);
    whole.SetShowMessage(false);
    whole.SetWindow(count);
    EXPECT_TRUE(whole.TransferToWindow());
    EXPECT_EQ(count->GetValue(), "___42");
    EXPECT_TRUE(whole.Validate(m_dialog)) << "an integer field holding a number is complete";
}

} // namespace
