// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Large and hostile values and masks through the public operations: each gives
// a defined text in time proportional to its size.
#include "guitest.h"

#include "maskctrl/maskformat.h"

#include <wx/log.h>
#include <wx/stopwatch.h>

#include <algorithm>
#include <clocale>
#include <limits>
#include <string>
#include <vector>

using namespace maskctrl;

namespace
{

#ifdef __WXGTK__
// A GTK entry holds at most 65534 bytes of text: as many ASCII characters.
const size_t ENTRY_CAPACITY = 65534;
#else
// A Windows EDIT control takes a text of any length from code.
const size_t ENTRY_CAPACITY = std::numeric_limits<size_t>::max();
#endif

class HostileTest : public DemoTest
{
protected:
    // Sets the mask and the value, and says how long SetRawValue took.
    long Show(MaskTextCtrl* field, int kind, const wxString& mask, const wxString& value)
    {
        field->SetMask(kind, mask);
        wxStopWatch clock;
        field->SetRawValue(value);
        return clock.Time();
    }

    // The field shows what the rendering gives, as far as the entry can hold it.
    void ExpectShown(MaskTextCtrl* field, int kind, const wxString& mask, const wxString& value)
    {
        const wxString expected = RenderValue(kind, mask, value).display;
        const wxString shown = field->GetValue();
        EXPECT_EQ(shown.length(), std::min(expected.length(), ENTRY_CAPACITY)) << "kind " << kind;
        EXPECT_TRUE(expected.StartsWith(shown)) << "kind " << kind;
    }
};

TEST_F(HostileTest, AMillionCharactersAreCutByTheEntryNotByTheControl)
{
    const wxString huge(wxUniChar('x'), 1000000);
    MaskTextCtrl* free = m_dialog->m_freeText;
    Show(free, MASK_NONE, "", huge);
    ExpectShown(free, MASK_NONE, "", huge);

    MaskTextCtrl* alpha = m_dialog->m_alphaText;
    Show(alpha, MASK_ALPHABETIC, "####-######", huge);
    EXPECT_EQ(alpha->GetValue(), "xxxx-xxxxxx");
    EXPECT_EQ(alpha->GetRawValue(), "xxxxxxxxxx");

    MaskTextCtrl* amount = m_dialog->m_amountText;
    Show(amount, MASK_DECIMAL, wxString::FromUTF8("######.##€"), "1" + wxString('0', 12) + ".5");
    // The last digits that fit, as the field reads them back.
    EXPECT_EQ(amount->GetValue(), wxString::FromUTF8("_____0.50€"));
    EXPECT_EQ(amount->GetRawValue(), "0.50");
    // A number beyond the range of a double reads as no number.
    Show(amount, MASK_DECIMAL, wxString::FromUTF8("######.##€"), wxString('9', 1000000));
    EXPECT_EQ(amount->GetValue(), wxString::FromUTF8("_____0.00€"));
}

TEST_F(HostileTest, LongMasksTakeTimeInProportionToTheirLength)
{
    MaskTextCtrl* field = m_dialog->m_alphaText;
    const wxString value(wxUniChar('a'), 200000);
    long small = 0, large = 0;
    for (int round = 0; round < 3; ++round) // the best of three, against noise
    {
        const long s = Show(field, MASK_ALPHABETIC, wxString('#', 10000), value);
        const long l = Show(field, MASK_ALPHABETIC, wxString('#', 100000), value);
        small = round == 0 ? s : std::min(small, s);
        large = round == 0 ? l : std::min(large, l);
    }
    ExpectShown(field, MASK_ALPHABETIC, wxString('#', 100000), value);
    // Ten times the mask: well under a hundred times the time (quadratic would be 100).
    EXPECT_LT(large, 30 * small + 200) << small << " ms for 10,000, " << large << " ms for 100,000";
}

// A keystroke in the free field holding tens of thousands of characters of
// several scripts, which GTK lays out anew on every key (each of its many
// allocations unwound in the sanitized build): well under two seconds.
TEST_F(HostileTest, AKeystrokeInALongMixedScriptTextTakesLittleTime)
{
    MaskTextCtrl* free = m_dialog->m_freeText;
    const wxString words = wxString::FromUTF8("abc éß€ жид 中文字 عربي ");
    wxString text;
    const size_t wordBytes = words.utf8_str().length();
    size_t bytes = 0;
    for (; bytes + wordBytes < 60000; bytes += wordBytes) // some 36,000 characters, which GTK's entry holds
        text += words;
    free->ChangeValue(text);
    ASSERT_TRUE(FocusOn(free));
    free->SetInsertionPoint(100);
    Settle();
    long fastest = 0;
    for (int round = 0; round < 3; ++round) // the best of three, against noise
    {
        wxStopWatch clock;
        Type("x");
        fastest = round == 0 ? clock.Time() : std::min(fastest, clock.Time());
    }
    EXPECT_EQ(free->GetValue().length(), text.length() + 3);
    EXPECT_LT(fastest, 2000) << "ms for a keystroke";
}

TEST_F(HostileTest, OddMasksAndKindsGiveDefinedTexts)
{
    struct Case
    {
        int kind;
        wxString mask;
        wxString value;
    };
    const Case cases[] = {
        {MASK_ALPHABETIC, "()-/", "abc"},      // only literals
        {MASK_INTEGER, "()-/", "123"},
        {MASK_DECIMAL, "######", "12.5"},      // only slots, no point
        {MASK_SIGNED_DECIMAL, "########", "-1e300"},
        {-1, "(##)", "xy"},
        {7, "(##)", "xy"},
        {1000, "##", wxString(wxUniChar('z'), 70000)},
        {MASK_NONE, "##", wxString::FromUTF8("€é\x01")},
    };
    MaskTextCtrl* field = m_dialog->m_digitText;
    for (const Case& c : cases)
    {
        Show(field, c.kind, c.mask, c.value);
        ExpectShown(field, c.kind, c.mask, c.value);
        // Return twice leaves it as Return once.
        field->SetRawValue(field->GetRawValue());
        const wxString once = field->GetValue();
        field->SetRawValue(field->GetRawValue());
        EXPECT_EQ(field->GetValue(), once) << "kind " << c.kind;
    }
}

// The debug messages the toolkit's log is given while it is the active target.
class DebugMessages : public wxLog
{
public:
    DebugMessages() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~DebugMessages() override { wxLog::SetActiveTarget(m_previous); }
    DebugMessages(const DebugMessages&) = delete;
    DebugMessages& operator=(const DebugMessages&) = delete;

    std::vector<wxString> messages;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        if (level == wxLOG_Debug)
            messages.push_back(message);
    }

private:
    wxLog* m_previous;
};

// The demo's mask written as a narrow string literal, as wxGlade writes it,
// read in a program that sets no locale (the C locale).
wxString NarrowLiteralInTheCLocale()
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    const wxString mask("######.##\xe2\x82\xac"); // «######.##€» in UTF-8
    std::setlocale(LC_ALL, saved.c_str());
    return mask;
}

// An empty mask is taken for every kind; for a number kind a debug build says
// why it is most likely empty.
TEST_F(HostileTest, AnEmptyMaskOfANumberKindIsToldInADebugBuild)
{
    struct Case
    {
        int kind;
        wxString mask;
        bool told;
    };
    const Case cases[] = {
        {MASK_DECIMAL, "", true},
        {MASK_SIGNED_DECIMAL, "", true},
        {MASK_INTEGER, "", true},
        {MASK_SIGNED_INTEGER, "", true},
        {MASK_DECIMAL, NarrowLiteralInTheCLocale(), true},
        {MASK_DECIMAL, wxString::FromUTF8("######.##€"), false},
        {MASK_INTEGER, "#####", false},
        {MASK_ALPHABETIC, "", false},
        {MASK_ALPHANUMERIC, "", false},
        {MASK_DIGIT_TEXT, "", false},
        {MASK_NONE, "", false},
    };
    MaskTextCtrl* field = m_dialog->m_amountText;
    for (const Case& c : cases)
    {
        DebugMessages log;
        field->SetMask(c.kind, c.mask);
        EXPECT_EQ(field->GetKind(), c.kind);
        EXPECT_EQ(field->GetMask(), c.mask) << "kind " << c.kind;
#if wxDEBUG_LEVEL
        ASSERT_EQ(log.messages.size(), c.told ? 1U : 0U) << "kind " << c.kind << ", mask " << c.mask;
        if (c.told)
        {
            EXPECT_TRUE(log.messages[0].Contains("SetMask: an empty mask for the number kind")) << log.messages[0];
            EXPECT_TRUE(log.messages[0].Contains("wxString::FromUTF8")) << log.messages[0];
        }
#else
        EXPECT_TRUE(log.messages.empty()) << "wxLogDebug is off without wxDEBUG_LEVEL";
#endif
    }
    // Taken all the same: the amount shows the point alone, and is complete.
    field->SetMask(MASK_DECIMAL, "");
    field->SetRawValue("100");
    EXPECT_EQ(field->GetValue(), "100.");
    EXPECT_TRUE(field->IsComplete());
}

} // namespace
