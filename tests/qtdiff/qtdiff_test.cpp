// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Input masks held against Qt 5's own QLineEdit (qt_maskoracle, offscreen, fed
// every case at once): seeded random masks in Qt's syntax and random texts laid
// in with SetValue as setText lays them, and random printable characters typed
// from the first slot with real X key events (XTest) as keys typed into the
// line edit. The control's GetValue must be Qt's displayText, its raw value
// Qt's text without the literals, IsComplete Qt's hasAcceptableInput, and after
// typing its caret Qt's cursor.
//
// QTDIFF_SEED repeats a run (a divergence prints it with its case),
// QTDIFF_CASES sets the texts laid in and QTDIFF_TYPED the typed sequences.
#include "tests/gui/guitest.h"
#include "oracleline.h"
#include "tests/gui/xtestkeys.h"

#include "maskctrl/masktextctrl.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/frame.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#ifndef QTDIFF_CASES_DEFAULT
#define QTDIFF_CASES_DEFAULT 3000
#endif
#ifndef QTDIFF_TYPED_DEFAULT
#define QTDIFF_TYPED_DEFAULT 500
#endif

namespace
{

const unsigned long long DEFAULT_SEED = 20261221;
// Non-ASCII characters that Qt's classes take as letters or numbers (QChar::isLetter,
// isNumber), and others, printable or not, beyond the BMP among them.
const char* const NON_ASCII_LETTERS_AND_NUMBERS = "éÄßµñǅ中²½٣١Ⅻ０";
const char* const NON_ASCII_OTHERS = "€§—«\u00A0·\u200B😀𝟙";
// How many divergences a run prints before it stops listing them.
const int DIVERGENCES_SHOWN = 25;

long Number(const char* name, long fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

// The mask's positions as Qt lays them out: whether each is a slot, and the blank.
struct Layout
{
    std::vector<bool> slot;
    std::vector<wxUniChar> classOf; // each position's mask character
    wxUniChar blank = ' ';

    long FirstSlot() const
    {
        for (size_t i = 0; i < slot.size(); ++i)
            if (slot[i])
                return static_cast<long>(i);
        return static_cast<long>(slot.size());
    }

    // Qt's text() without the literals: the slot characters that are not blank.
    wxString Raw(const wxString& display) const { return Stripped(display, false); }

    // Qt's text() itself: the display without its empty slots.
    wxString Text(const wxString& display) const { return Stripped(display, true); }

private:
    wxString Stripped(const wxString& display, bool literals) const
    {
        wxString kept;
        for (size_t i = 0; i < slot.size() && i < display.length(); ++i)
            if (slot[i] ? display[i] != blank : literals)
                kept += display[i];
        return kept;
    }
};

// The first ';' of the whole mask ends it, escaped or not; the character after
// it is the blank. "<>!{}[]" take no position, "\" makes the next a literal.
Layout LayoutOf(const wxString& inputMask)
{
    Layout layout;
    const int semicolon = inputMask.Find(';');
    const wxString mask = semicolon == wxNOT_FOUND ? inputMask : inputMask.Left(static_cast<size_t>(semicolon));
    if (semicolon != wxNOT_FOUND && static_cast<size_t>(semicolon) + 1 < inputMask.length())
        layout.blank = inputMask[static_cast<size_t>(semicolon) + 1];
    bool escape = false;
    for (const wxUniChar c : mask)
    {
        if (escape)
        {
            layout.slot.push_back(false);
            layout.classOf.push_back(c);
            escape = false;
        }
        else if (c == '\\')
            escape = true;
        else if (wxString("<>!{}[]").Find(c) == wxNOT_FOUND)
        {
            layout.slot.push_back(wxString("AaNnXx90Dd#HhBb").Find(c) != wxNOT_FOUND);
            layout.classOf.push_back(c);
        }
    }
    return layout;
}

std::string Escaped(const wxString& text)
{
    return EscapeField(std::string(text.utf8_str()));
}

wxString Unescaped(const std::string& field)
{
    return wxString::FromUTF8(UnescapeField(field));
}

std::string Quoted(const wxString& text)
{
    return "«" + std::string(text.utf8_str()) + "»";
}

// What the line edit ended with.
struct QtAnswer
{
    wxString display;
    wxString text;
    bool acceptable = false;
    long cursor = 0;
};

struct Case
{
    wxString mask;
    wxString input; // the text laid in, or the characters typed
};

// Runs the oracle over the cases ("set" or "type") and reads its answers.
std::vector<QtAnswer> AskQt(const char* what, const std::vector<Case>& cases)
{
    const wxString in = wxFileName::CreateTempFileName("qtdiff");
    const wxString out = in + ".out";
    const wxString err = in + ".err";
    {
        std::ofstream file(in.utf8_str());
        for (const Case& c : cases)
            file << what << '\t' << Escaped(c.mask) << '\t' << Escaped(c.input) << '\n';
    }
    const std::string command = "QT_QPA_PLATFORM=offscreen '" QT_MASKORACLE "' < '" +
                                std::string(in.utf8_str()) + "' > '" + std::string(out.utf8_str()) +
                                "' 2> '" + std::string(err.utf8_str()) + "'";
    const int status = std::system(command.c_str());
    std::vector<QtAnswer> answers;
    std::ifstream file(out.utf8_str());
    std::string line;
    while (std::getline(file, line))
    {
        const std::vector<std::string> fields = SplitFields(line);
        if (fields.size() != 4)
        {
            ADD_FAILURE() << "the oracle answered «" << line << "»";
            answers.emplace_back();
            continue;
        }
        answers.push_back({Unescaped(fields[0]), Unescaped(fields[1]), fields[2] == "1",
                           std::strtol(fields[3].c_str(), nullptr, 10)});
    }
    if (status != 0 || answers.size() != cases.size())
    {
        std::ifstream errors(err.utf8_str());
        std::stringstream said;
        said << errors.rdbuf();
        ADD_FAILURE() << "the oracle ended with " << status << " after " << answers.size() << " of "
                      << cases.size() << " answers: " << said.str();
    }
    wxRemoveFile(in);
    wxRemoveFile(out);
    wxRemoveFile(err);
    return answers;
}

class Generator
{
public:
    explicit Generator(unsigned long long seed) : m_random(seed) {}

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool Chance(int percent) { return Uniform(0, 99) < percent; }

    template <typename T> wxUniChar Pick(const T& chars)
    {
        const wxString all = wxString::FromUTF8(chars);
        return all[static_cast<size_t>(Uniform(0, static_cast<int>(all.length()) - 1))];
    }

    // Every mask character, literals plain and escaped, case switches, the
    // reserved braces, a blank of its own; mostly short, some long.
    wxString Mask()
    {
        wxString mask;
        const int elements = Chance(80) ? Uniform(1, 10) : Uniform(11, 32);
        for (int i = 0; i < elements; ++i)
        {
            const int roll = Uniform(0, 99);
            if (roll < 55)
                mask += Pick("AaNnXx90Dd#HhBb");
            else if (roll < 75)
                mask += Pick(" -/:.(),@+*=Zqé_");
            else if (roll < 83)
                mask += wxString("\\") + Pick(Chance(5) ? ";" : "AaNnXx90Dd#HhBb\\>!{ ");
            else if (roll < 95)
                mask += Pick("><!");
            else
                mask += Pick("{}[]");
        }
        const int end = Uniform(0, 99);
        if (end < 30)
            mask += wxString(";") + Pick("_*#. 0a~x");
        else if (end < 33)
            mask += ";";
        else if (end < 35)
            mask += "\\";
        return mask;
    }

    // Mostly printable ASCII, some of the mask's literals and its blank, a few non-ASCII.
    wxString Text(const wxString& mask, const Layout& layout)
    {
        const wxString literals = LiteralsOf(mask);
        wxString text;
        const int length = Chance(85) ? Uniform(0, static_cast<int>(layout.slot.size()) + 3)
                                      : Uniform(0, 2 * static_cast<int>(layout.slot.size()) + 8);
        for (int i = 0; i < length; ++i)
        {
            const int roll = Uniform(0, 99);
            if (roll < 45)
                text += Pick("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
            else if (roll < 65)
                text += wxUniChar(Uniform(0x20, 0x7E));
            else if (roll < 82 && !literals.empty())
                text += literals[static_cast<size_t>(Uniform(0, static_cast<int>(literals.length()) - 1))];
            else if (roll < 94)
                text += layout.blank;
            else if (roll < 97)
                text += Pick(NON_ASCII_LETTERS_AND_NUMBERS);
            else
                text += Pick(NON_ASCII_OTHERS);
        }
        return text;
    }

    // Printable characters a US keyboard types: letters, digits, the mask's literals, the rest.
    wxString Keys(const wxString& mask, const Layout& layout)
    {
        wxString literals;
        for (const wxUniChar c : LiteralsOf(mask))
            if (c >= 0x20 && c <= 0x7E)
                literals += c;
        wxString keys;
        const int length = Uniform(0, static_cast<int>(layout.slot.size()) + 2);
        for (int i = 0; i < length; ++i)
        {
            const int roll = Uniform(0, 99);
            if (roll < 50)
                keys += Pick("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
            else if (roll < 70 && !literals.empty())
                keys += literals[static_cast<size_t>(Uniform(0, static_cast<int>(literals.length()) - 1))];
            else
                keys += wxUniChar(Uniform(0x20, 0x7E));
        }
        return keys;
    }

private:
    // The literal characters in the mask's positions.
    static wxString LiteralsOf(const wxString& inputMask)
    {
        const Layout layout = LayoutOf(inputMask);
        wxString literals;
        for (size_t i = 0; i < layout.slot.size(); ++i)
            if (!layout.slot[i])
                literals += layout.classOf[i];
        return literals;
    }

    std::mt19937_64 m_random;
};

// Differences from Qt that the control keeps by decision (docs/input-masks.md,
// "Differences from Qt's input masks"); a case one of them covers is not compared.
struct Rule
{
    const char* name;
    bool (*covers)(const Case&);
};

// Qt holds text in UTF-16: a character beyond the BMP is two units, which no slot takes.
bool BeyondTheBmp(const Case& c)
{
    for (const wxUniChar ch : c.input)
        if (ch.GetValue() > 0xFFFF)
            return true;
    return false;
}

// Letters and digits are ASCII in every class but X and x (as Qt documents them and
// the kinds have them); Qt's code takes any Unicode letter or number, a blank
// that is one («é» after a ";») too.
bool AsciiClasses(const Case& c)
{
    const wxString letters = wxString::FromUTF8(NON_ASCII_LETTERS_AND_NUMBERS);
    const Layout layout = LayoutOf(c.mask);
    bool nonAscii = layout.blank >= 0x80;
    for (const wxUniChar ch : c.input)
        nonAscii = nonAscii || letters.Find(ch) != wxNOT_FOUND;
    if (!nonAscii)
        return false;
    for (size_t i = 0; i < layout.slot.size(); ++i)
        if (layout.slot[i] && wxString("Xx").Find(layout.classOf[i]) == wxNOT_FOUND)
            return true;
    return false;
}

// The blank, taken by an optional slot as empty, stays the blank under ">" or
// "<"; Qt converts it too, into a character that slot does not take.
bool BlankKeepsItsCase(const Case& c)
{
    const wxUniChar blank = LayoutOf(c.mask).blank;
    const wxString mask = c.mask.BeforeFirst(';');
    return (wxToupper(blank) != blank || wxTolower(blank) != blank) && c.input.Find(blank) != wxNOT_FOUND &&
           (mask.Find('>') != wxNOT_FOUND || mask.Find('<') != wxNOT_FOUND);
}

const Rule RULES[] = {{"BeyondTheBmp", BeyondTheBmp},
                      {"AsciiClasses", AsciiClasses},
                      {"BlankKeepsItsCase", BlankKeepsItsCase}};

const char* RuleCovering(const Case& c)
{
    for (const Rule& rule : RULES)
        if (rule.covers(c))
            return rule.name;
    return nullptr;
}

class QtDiffTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_seed = static_cast<unsigned long long>(Number("QTDIFF_SEED", static_cast<long>(DEFAULT_SEED)));
        m_frame = new wxFrame(nullptr, wxID_ANY, "qtdiff");
        m_field = new MaskTextCtrl(m_frame, wxID_ANY);
        m_field->SetAdvanceOnEnter(false);
        m_frame->Show();
        ASSERT_TRUE(WaitUntil([this] { return m_field->IsShownOnScreen(); }));
    }

    void TearDown() override
    {
        m_frame->Destroy();
        Pump(20);
    }

    // Compares the field with Qt's answer; false (and the case printed) on a divergence.
    bool Same(const char* what, size_t number, const Case& c, const QtAnswer& qt, bool caret)
    {
        const Layout layout = LayoutOf(c.mask);
        const wxString raw = layout.Raw(qt.display);
        const bool same = m_field->GetValue() == qt.display && m_field->GetRawValue() == raw &&
                          m_field->IsComplete() == qt.acceptable &&
                          (!caret || m_field->GetInsertionPoint() == qt.cursor);
        if (!same && ++m_divergences <= DIVERGENCES_SHOWN)
        {
            ADD_FAILURE() << "QTDIFF_SEED=" << m_seed << " " << what << " case " << number << ": mask "
                          << Quoted(c.mask) << ", " << (caret ? "typed " : "text ") << Quoted(c.input)
                          << "\n  Qt:      " << Quoted(qt.display) << " raw " << Quoted(raw) << " acceptable "
                          << qt.acceptable << " cursor " << qt.cursor << "\n  control: "
                          << Quoted(m_field->GetValue()) << " raw " << Quoted(m_field->GetRawValue())
                          << " complete " << m_field->IsComplete() << " caret " << m_field->GetInsertionPoint();
        }
        return same;
    }

    // Presses the key that types the character on the display's (US) layout.
    void Send(wxUniChar ch)
    {
        Display* display = wxGetX11Display();
        bool shift = false;
        const KeyCode code = KeyTyping(display, ch.GetValue(), shift);
        FakeKeyPress(display, code, shift);
        for (int round = 0; round < 3; ++round)
        {
            XSync(display, False);
            wxYield();
            wxTheApp->ProcessPendingEvents();
        }
    }

    unsigned long long m_seed = DEFAULT_SEED;
    wxFrame* m_frame = nullptr;
    MaskTextCtrl* m_field = nullptr;
    int m_divergences = 0;
};

TEST_F(QtDiffTest, SetValueLaysTextInAsSetText)
{
    Generator generate(m_seed);
    std::vector<Case> cases;
    for (long i = 0; i < Number("QTDIFF_CASES", QTDIFF_CASES_DEFAULT); ++i)
    {
        const wxString mask = generate.Mask();
        cases.push_back({mask, generate.Text(mask, LayoutOf(mask))});
    }
    const std::vector<QtAnswer> answers = AskQt("set", cases);
    ASSERT_EQ(answers.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
    {
        const Case& c = cases[i];
        // The layout read here is Qt's, or every raw value below would be wrong.
        const Layout layout = LayoutOf(c.mask);
        ASSERT_EQ(answers[i].display.length(), layout.slot.size()) << "mask " << Quoted(c.mask);
        ASSERT_EQ(layout.Text(answers[i].display), answers[i].text) << "mask " << Quoted(c.mask);
        if (RuleCovering(c))
            continue;
        m_field->SetInputMask(c.mask);
        // SetValue and ChangeValue lay text in alike.
        if (i % 2)
            m_field->SetValue(c.input);
        else
            m_field->ChangeValue(c.input);
        Same("set", i, c, answers[i], false);
    }
}

TEST_F(QtDiffTest, TypedKeysDoWhatQtsKeysDo)
{
    Generator generate(m_seed + 1);
    std::vector<Case> cases;
    for (long i = 0; i < Number("QTDIFF_TYPED", QTDIFF_TYPED_DEFAULT); ++i)
    {
        const wxString mask = generate.Mask();
        cases.push_back({mask, generate.Keys(mask, LayoutOf(mask))});
    }
    const std::vector<QtAnswer> answers = AskQt("type", cases);
    ASSERT_EQ(answers.size(), cases.size());
    ASSERT_TRUE(FocusOn(m_field));
    for (size_t i = 0; i < cases.size(); ++i)
    {
        const Case& c = cases[i];
        if (RuleCovering(c))
            continue;
        m_field->SetInputMask(c.mask);
        m_field->ChangeValue(wxString());
        m_field->SetInsertionPoint(LayoutOf(c.mask).FirstSlot());
        for (const wxUniChar ch : c.input)
            Send(ch);
        ASSERT_EQ(wxWindow::FindFocus(), m_field);
        Same("typed", i, c, answers[i], true);
    }
}

} // namespace
