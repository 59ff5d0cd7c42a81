// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Fields bound to variables with MaskValidator, through a dialog's own
// TransferDataToWindow, Validate and TransferDataFromWindow.
#include "guitest.h"

#include "maskctrl/maskvalidator.h"
#include "maskctrl/masktextctrl.h"

#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/translation.h>

#include <climits>

namespace
{

// Checks that MaskValidator carries values between variables and masked fields and refuses fields
// that are not filled in. Every test gets a new dialog with three empty masked fields. It attaches
// validators to the fields it needs with Bind, then calls the dialog's transfer and validation
// methods, which pass the call on to the validators of its child windows, or calls one validator
// directly. Results are read from the field, the bound variable or the validator's error text.
// Binding has to come first, since a field without a validator takes no part.
class ValidatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dialog = new wxDialog(nullptr, wxID_ANY, "Validators");
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        m_code = Add(sizer, MASK_ALPHABETIC, "####-######");
        m_count = Add(sizer, MASK_SIGNED_INTEGER, "#####");
        m_amount = Add(sizer, MASK_DECIMAL, U8("######.##€"));
        m_dialog->SetSizerAndFit(sizer);
        m_dialog->Show();
        ASSERT_TRUE(WaitUntil([this] { return m_dialog->IsShownOnScreen(); }));
    }

    void TearDown() override
    {
        m_dialog->Destroy();
        Pump(20);
    }

    // The dialog is the parent and owns the field, so the pointer returned is valid until
    // TearDown.
    MaskTextCtrl* Add(wxSizer* sizer, int kind, const wxString& mask)
    {
        auto* field = new MaskTextCtrl(m_dialog, wxID_ANY);
        field->SetMask(kind, mask);
        // Setting an empty raw value lays out the mask; SetMask alone leaves the field's text as
        // it was.
        field->SetRawValue("");
        sizer->Add(field, 0, wxALL, 4);
        return field;
    }

    // The validator is taken by value because SetValidator stores a clone. Later settings and the
    // error text must therefore go through ValidatorOf, not through the object passed in.
    void Bind(MaskTextCtrl* field, MaskValidator validator)
    {
        validator.SetShowMessage(false); // a test answers no message box
        field->SetValidator(validator);
    }

    MaskValidator* ValidatorOf(MaskTextCtrl* field)
    {
        // The cast is unchecked, so this is only for fields that were given a MaskValidator.
        return static_cast<MaskValidator*>(field->GetValidator());
    }

    wxDialog* m_dialog = nullptr;
    MaskTextCtrl* m_code = nullptr;
    MaskTextCtrl* m_count = nullptr;
    MaskTextCtrl* m_amount = nullptr;
};

TEST_F(ValidatorTest, TransfersAStringALongAndADoubleInAndOut)
{
    wxString code = "ABCDEFGHIJ";
    long count = -42;
    double amount = 1234.567;
    Bind(m_code, MaskValidator(&code));
    Bind(m_count, MaskValidator(&count));
    Bind(m_amount, MaskValidator(&amount));
    ASSERT_TRUE(m_dialog->TransferDataToWindow());
    EXPECT_EQ(m_code->GetValue(), "ABCD-EFGHIJ");
    // The sign takes the first place and the digits the last ones, with blanks between. The amount
    // is rounded to the mask's two decimals, from 1234.567 to 1234.57.
    EXPECT_EQ(m_count->GetValue(), "-__42");
    EXPECT_EQ(m_amount->GetValue(), U8("__1234.57€"));

    // The way back: the variables must receive bare values, without the hyphen, the blanks or the
    // currency sign.
    m_code->SetRawValue("XY");
    m_count->SetRawValue("+7");
    m_amount->SetRawValue("0.5");
    ASSERT_TRUE(m_dialog->TransferDataFromWindow());
    EXPECT_EQ(code, "XY");
    EXPECT_EQ(count, 7);
    EXPECT_DOUBLE_EQ(amount, 0.5);
}

// Halves go to the even neighbour, as the integer kinds round a value.
TEST_F(ValidatorTest, ALongTakesTheNearestWholeNumberWithinItsRange)
{
    long value = 0;
    Bind(m_amount, MaskValidator(&value));
    const struct
    {
        const char* raw;
        long expected;
    } cases[] = {{"12.51", 13}, {"12.49", 12}, {"12.5", 12}, {"13.5", 14}, {"", 0}, {"999999.99", 1000000}};
    for (const auto& c : cases)
    {
        // An empty amount reads as 0. 999999.99 fills all the mask's places and rounds up to
        // 1000000, which has a digit more than the mask can show but fits the variable.
        m_amount->SetRawValue(c.raw);
        ASSERT_TRUE(m_dialog->TransferDataFromWindow());
        EXPECT_EQ(value, c.expected) << c.raw;
    }
    // Without a mask the field can hold a number too large for a long, which is then cut to
    // LONG_MAX.
    m_amount->SetMask(MASK_NONE, "");
    m_amount->SetRawValue("99999999999999999999999");
    ASSERT_TRUE(m_dialog->TransferDataFromWindow());
    EXPECT_EQ(value, LONG_MAX);
}

TEST_F(ValidatorTest, ValidateRefusesAnIncompleteFieldUnlessToldOtherwise)
{
    wxString code;
    Bind(m_code, MaskValidator(&code));
    // Three of ten slots are filled, which leaves the seven in the message. A refusal also moves
    // the caret to the first empty slot, here position 3.
    m_code->SetRawValue("ABC");
    EXPECT_FALSE(m_dialog->Validate());
    EXPECT_EQ(ValidatorOf(m_code)->GetError(), "The field is not filled in: 7 places are still empty.");
    EXPECT_EQ(m_code->GetInsertionPoint(), 3); // at the first empty slot

    m_code->SetRawValue("ABCDEFGHIJ");
    EXPECT_TRUE(m_dialog->Validate());
    EXPECT_TRUE(ValidatorOf(m_code)->GetError().empty());

    m_code->SetRawValue("");
    EXPECT_FALSE(m_dialog->Validate());
    // Allowing empty covers only a field with nothing in it: the single "A" below is still refused
    // until incomplete fields are allowed as well.
    ValidatorOf(m_code)->SetAllowEmpty(true);
    EXPECT_TRUE(m_dialog->Validate());
    m_code->SetRawValue("A");
    EXPECT_FALSE(m_dialog->Validate());
    ValidatorOf(m_code)->SetAllowIncomplete(true);
    EXPECT_TRUE(m_dialog->Validate());

    // A decimal field always holds a number; a disabled field is never refused.
    Bind(m_amount, MaskValidator());
    EXPECT_TRUE(m_dialog->Validate());
    // An integer field, unlike a decimal one, can be empty. The code field is by now allowed to be
    // incomplete, so the refusal comes from this field alone.
    Bind(m_count, MaskValidator());
    EXPECT_FALSE(m_dialog->Validate());
    m_count->Disable();
    EXPECT_TRUE(m_dialog->Validate());
}

// With an input mask only the required slots are missing when empty: an
// optional one left empty is no place still to fill.
TEST_F(ValidatorTest, AnInputMasksMessageCountsOnlyItsRequiredSlots)
{
    const struct
    {
        const char* mask;
        const char* value;
        const char* error;
    } cases[] = {
        {"9999-00", "12", "The field is not filled in: 2 places are still empty."},
        {"AAaa", "a", "The field is not filled in: 1 place is still empty."},
        {">AA9 9AA", "sw1", "The field is not filled in: 3 places are still empty."},
    };
    auto* field = new MaskTextCtrl(m_dialog, wxID_ANY);
    Bind(field, MaskValidator());
    for (const auto& c : cases)
    {
        // "9999-00" has four required slots and two optional ones, so "12" leaves two to fill, not
        // four. "AAaa" with one letter lacks one, which also checks the singular wording.
        field->SetInputMask(c.mask);
        field->SetValue(c.value);
        EXPECT_FALSE(ValidatorOf(field)->Validate(m_dialog)) << c.mask;
        EXPECT_EQ(ValidatorOf(field)->GetError().utf8_string(), c.error) << c.mask;
    }
}

TEST_F(ValidatorTest, BelongsOnlyToAMaskedField)
{
    auto* plain = new wxTextCtrl(m_dialog, wxID_ANY);
    wxString value = "x";
    // Set directly, as Bind takes only masked fields. Both transfers must report failure on a
    // plain text control.
    plain->SetValidator(MaskValidator(&value));
    EXPECT_FALSE(plain->GetValidator()->TransferToWindow());
    EXPECT_FALSE(plain->GetValidator()->TransferFromWindow());
}

// The message names the field, as its label or its accessible name does, in
// the application's language where it has added the library's catalog.
TEST_F(ValidatorTest, SaysWhichFieldIsMissingWhatInTheApplicationsLanguage)
{
    // The message shows this label without its mnemonic mark and colon, as "Betrag".
    m_dialog->GetSizer()->Add(new wxStaticText(m_dialog, wxID_ANY, "&Betrag:"));
    auto* amount = new MaskTextCtrl(m_dialog, wxID_ANY);
    amount->SetMask(MASK_DIGIT_TEXT, "##/##");
    amount->SetRawValue("1");
    Bind(amount, MaskValidator());

    // The search path has to be known before AddCatalog looks for the file.
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(MASKCTRL_TEST_LOCALE_DIR);
    auto* translations = new wxTranslations;
    // From here wxWidgets owns the object, so the test does not delete it.
    wxTranslations::Set(translations);
    translations->SetLanguage("de");
    ASSERT_TRUE(translations->AddCatalog(MASKCTRL_CATALOG));
    EXPECT_FALSE(ValidatorOf(amount)->Validate(m_dialog));
    EXPECT_EQ(ValidatorOf(amount)->GetError(), U8("Betrag ist nicht ausgefüllt: 3 Stellen sind noch leer."));
    // The accessible name wins over the label, which is still there. With three of four slots
    // filled, the message also turns to the singular.
    amount->SetAccessibleName("Datum");
    amount->SetRawValue("123");
    EXPECT_FALSE(ValidatorOf(amount)->Validate(m_dialog));
    EXPECT_EQ(ValidatorOf(amount)->GetError(), U8("Datum ist nicht ausgefüllt: 1 Stelle ist noch leer."));
    // Translations are global to the program. Removing them brings back the English text checked
    // below and keeps German out of later tests.
    wxTranslations::Set(nullptr);
    EXPECT_FALSE(ValidatorOf(amount)->Validate(m_dialog));
    EXPECT_EQ(ValidatorOf(amount)->GetError(), "Datum is not filled in: 1 place is still empty.");
}

} // namespace
