// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// A dialog placed from an XRC text, its masked fields bound to variables.
#include "guitest.h"

#include "maskctrl/maskvalidator.h"
#include "maskctrl/masktextctrl.h"
#include "maskctrl/maskxrc.h"

#include <wx/dialog.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

namespace
{

// Loads a dialog from XML held in memory and checks masked fields made by class name, with an
// input mask, and as the subclass of a plain text control. The resource object is shared by the
// whole process, so the handlers and the document are set up once for the suite. Each test then
// builds a new dialog from that document, and its edits do not reach the next test. Two tests also
// send real keys, for which the dialog must first be active and the field focused.
const char* const RESOURCE = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="order">
    <title>Order</title>
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <object class="MaskTextCtrl" name="code">
          <kind>MASK_ALPHABETIC</kind>
          <mask>####_######</mask>
          <value>AB_CD</value>
          <tooltip>Order code</tooltip>
          <style>wxTE_PROCESS_TAB</style>
        </object>
      </object>
      <object class="sizeritem">
        <object class="MaskTextCtrl" name="amount">
          <kind>4</kind>
          <mask>######.##€</mask>
          <value>12.5</value>
          <advance>0</advance>
          <enabled>1</enabled>
        </object>
      </object>
      <object class="sizeritem">
        <object class="MaskTextCtrl" name="postcode">
          <inputmask>&gt;A9 9AA;_</inputmask>
          <value>a12bc</value>
        </object>
      </object>
      <object class="sizeritem">
        <object class="wxTextCtrl" name="subclassed" subclass="MaskTextCtrl">
          <value>2009</value>
        </object>
      </object>
    </object>
  </object>
</resource>)";

class XrcTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite. The handler for masked fields must be in place
    // before a dialog is loaded, since loading looks for a handler for each object's class.
    static void SetUpTestSuite()
    {
        RegisterMaskXrcHandler();
        wxXmlResource::Get()->InitAllHandlers();
        // The text holds a euro sign, so it is decoded as UTF-8 explicitly and does not depend on
        // the locale.
        wxStringInputStream input(wxString::FromUTF8(RESOURCE));
        // Allocated with new because LoadDocument takes ownership of it. The name given there only
        // labels the document; no file of that name is opened.
        auto* document = new wxXmlDocument(input);
        ASSERT_TRUE(document->IsOk());
        ASSERT_TRUE(wxXmlResource::Get()->LoadDocument(document, "order.xrc"));
    }

    // XRCCTRL finds a child by its XRC name, so the asserts stop a test whose dialog lacks one of
    // the fields before it uses a null pointer.
    void SetUp() override
    {
        m_dialog = wxXmlResource::Get()->LoadDialog(nullptr, "order");
        ASSERT_NE(m_dialog, nullptr);
        m_code = XRCCTRL(*m_dialog, "code", MaskTextCtrl);
        m_amount = XRCCTRL(*m_dialog, "amount", MaskTextCtrl);
        ASSERT_NE(m_code, nullptr);
        ASSERT_NE(m_amount, nullptr);
    }

    void TearDown() override
    {
        m_dialog->Destroy();
        Pump(20);
    }

    wxDialog* m_dialog = nullptr;
    MaskTextCtrl* m_code = nullptr;
    MaskTextCtrl* m_amount = nullptr;
};

TEST_F(XrcTest, PlacesFieldsWithTheirKindMaskValueAndWindowProperties)
{
    EXPECT_EQ(m_code->GetKind(), MASK_ALPHABETIC);
    EXPECT_EQ(m_code->GetMask(), "####_######"); // the "_" is no mnemonic
    EXPECT_EQ(m_code->GetRawValue(), "ABCD");    // the "_" of the value leaves its slot empty
    EXPECT_TRUE(m_code->HasFlag(wxTE_PROCESS_TAB));
    EXPECT_EQ(m_code->GetToolTipText(), "Order code");
    // The resource gives this field no advance element, so this is the default; the amount field
    // turns it off with 0.
    EXPECT_TRUE(m_code->GetAdvanceOnEnter());
    // The kind may be written as a name or as a number: here 4 stands for the decimal kind.
    EXPECT_EQ(m_amount->GetKind(), MASK_DECIMAL);
    EXPECT_EQ(m_amount->GetValue(), wxString::FromUTF8("____12.50€"));
    EXPECT_FALSE(m_amount->GetAdvanceOnEnter());
}

// What a form designer writes: the toolkit's own text control, made as the subclass.
TEST_F(XrcTest, PlacesAFieldAsTheSubclassOfATextControl)
{
    auto* field = XRCCTRL(*m_dialog, "subclassed", MaskTextCtrl);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetValue(), "2009");
    // The resource gave this field no mask, so "2009" was shown as it stood. The mask set here
    // brings in the hyphen, which the raw value does not contain.
    field->SetMask(MASK_DIGIT_TEXT, "####-##");
    field->SetRawValue("200912");
    EXPECT_EQ(field->GetValue(), "2009-12");
}

// <inputmask> sets a mask in Qt's syntax; the keys then go through it.
TEST_F(XrcTest, PlacesAFieldWithAnInputMask)
{
    auto* postcode = XRCCTRL(*m_dialog, "postcode", MaskTextCtrl);
    ASSERT_NE(postcode, nullptr);
    EXPECT_EQ(postcode->GetInputMask(), ">A9 9AA;_");
    // The ">" turns letters into capitals and the space is a literal that the value need not
    // contain: "a12bc" is laid in as "A1 2BC". The raw value leaves the space out again.
    EXPECT_EQ(postcode->GetValue(), "A1 2BC");
    EXPECT_EQ(postcode->GetRawValue(), "A12BC");
    EXPECT_TRUE(postcode->IsComplete());

    m_dialog->Show();
    m_dialog->Raise();
    // Keys go to the active window, so the test waits for activation and then for the focus before
    // it sends one.
    ASSERT_TRUE(WaitUntil([this] { return m_dialog->IsActive(); }));
    postcode->SetFocus();
    ASSERT_TRUE(WaitUntil([postcode] { return wxWindow::FindFocus() == postcode; }));
    Settle();
    // From the end, Backspace empties the last slot and shows the blank named after the semicolon.
    // The text keeps its length, and the caret stays before that slot for the letter typed next.
    Key(WXK_END);
    Key(WXK_BACK);
    EXPECT_EQ(postcode->GetValue(), "A1 2B_");
    EXPECT_FALSE(postcode->IsComplete());
    Type("7x");                          // no letter slot takes the digit
    EXPECT_EQ(postcode->GetValue(), "A1 2BX");
    EXPECT_TRUE(postcode->IsComplete());
}

// 99.999 is shown with two decimals as 100.00, and the variable comes back as 100.0, because the
// transfer outward reads the field and not the earlier value. "QR" replaces only the first two
// letters of the code.
TEST_F(XrcTest, TheDialogsValidatorsTransferItsValuesInAndOut)
{
    wxString code = "WXYZABCDEF";
    double amount = 99.999;
    m_code->SetValidator(MaskValidator(&code));
    m_amount->SetValidator(MaskValidator(&amount));
    ASSERT_TRUE(m_dialog->TransferDataToWindow());
    EXPECT_EQ(m_code->GetValue(), "WXYZ_ABCDEF");
    EXPECT_EQ(m_amount->GetValue(), wxString::FromUTF8("___100.00€"));

    m_dialog->Show();
    m_dialog->Raise();
    // The test sets no focus itself: it relies on the dialog giving it to its first field when
    // shown.
    ASSERT_TRUE(WaitUntil([this] { return m_dialog->IsActive() && wxWindow::FindFocus() == m_code; }));
    Settle();
    Key(WXK_HOME); // typed over the focus's selection, "QR" would empty the rest of the code
    Type("QR");
    EXPECT_TRUE(m_dialog->Validate());
    ASSERT_TRUE(m_dialog->TransferDataFromWindow());
    EXPECT_EQ(code, "QRYZABCDEF");
    EXPECT_DOUBLE_EQ(amount, 100.0);
}

} // namespace
