// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// The API reference's examples (docs/examples/) and the C++ blocks of the
// README and of the pages of docs/, run in shown windows: what each example's
// comments claim between « and » is what it gives.
#include "guitest.h"
#include "readme_examples.h"

#include "docs/examples/examples.h"
#include "maskctrl/masktextctrl.h"

#include <wx/dialog.h>
#include <wx/ffile.h>
#include <wx/tokenzr.h>
#ifdef MASKCTRL_TEST_XRC
#include "maskctrl/maskxrc.h"
#endif

#include <algorithm>
#include <functional>

namespace
{

// The «claims» of the comments between the two markers of the block in the
// file; a string of the code may hold a «» of its own.
std::vector<wxString> ClaimsOf(const wxString& file, const wxString& block)
{
    wxFFile input(file, "rb");
    wxString text;
    EXPECT_TRUE(input.IsOpened() && input.ReadAll(&text, wxConvUTF8)) << file;
    std::vector<wxString> claims;
    int markers = 0;
    const wxString open = wxString::FromUTF8("«");
    const wxString close = wxString::FromUTF8("»");
    for (const wxString& line : wxSplit(text, '\n', '\0'))
    {
        if (line.Contains("[" + block + "]"))
        {
            ++markers;
            continue;
        }
        if (markers != 1)
            continue;
        const size_t comment = std::min(line.find("//"), line.find("<!--"));
        if (comment == wxString::npos)
            continue;
        for (size_t from = line.find(open, comment); from != wxString::npos; from = line.find(open, from + 1))
        {
            const size_t to = line.find(close, from);
            if (to == wxString::npos)
                break;
            claims.push_back(line.substr(from + 1, to - from - 1));
        }
    }
    EXPECT_EQ(markers, 2) << file << " [" << block << "]";
    return claims;
}

// As UTF-8, which a failure prints readably.
std::vector<std::string> Utf8(const std::vector<wxString>& texts)
{
    std::vector<std::string> utf8;
    utf8.reserve(texts.size());
    for (const wxString& text : texts)
        utf8.push_back(text.utf8_string());
    return utf8;
}

struct Example
{
    const char* file;
    const char* block;
    std::function<std::vector<wxString>(wxDialog*)> run;
};

void PrintTo(const Example& example, std::ostream* out)
{
    *out << example.file << " [" << example.block << "]";
}

class ExamplesTest : public ::testing::TestWithParam<Example>
{
protected:
    void SetUp() override
    {
        m_dialog = new wxDialog(nullptr, wxID_ANY, "Examples");
        m_dialog->Show();
        ASSERT_TRUE(WaitUntil([this] { return m_dialog->IsShownOnScreen(); }));
    }

    void TearDown() override
    {
        m_dialog->Destroy();
        Pump(20);
    }

    wxDialog* m_dialog = nullptr;
};

TEST_P(ExamplesTest, GivesWhatItsCommentsClaim)
{
    const Example& example = GetParam();
    const std::vector<wxString> claims = ClaimsOf(example.file, example.block);
    ASSERT_FALSE(claims.empty()) << "an example whose comments claim nothing checks nothing";
    Pump(20);
    EXPECT_EQ(Utf8(example.run(m_dialog)), Utf8(claims));
}

#ifdef MASKCTRL_TEST_XRC
// The XRC example placed by the handler; it claims what the field shows.
std::vector<wxString> RunXrcExample(wxDialog*)
{
    static const bool loaded = [] {
        RegisterMaskXrcHandler();
        wxXmlResource::Get()->InitAllHandlers();
        return wxXmlResource::Get()->Load(wxString(MASKCTRL_EXAMPLES_DIR) + "/amount.xrc");
    }();
    EXPECT_TRUE(loaded);
    wxDialog* order = wxXmlResource::Get()->LoadDialog(nullptr, "order");
    if (!order)
        return {};
    order->Show();
    EXPECT_TRUE(WaitUntil([order] { return order->IsShownOnScreen(); }));
    auto* amount = XRCCTRL(*order, "amount", MaskTextCtrl);
    std::vector<wxString> seen;
    if (amount)
        seen.push_back(amount->GetValue());
    order->Destroy();
    return seen;
}
#endif

const Example EXAMPLES[] = {
    {MASKCTRL_EXAMPLES_DIR "/examples.cpp", "field", [](wxDialog* dialog) { return RunFieldExample(dialog); }},
    {MASKCTRL_EXAMPLES_DIR "/examples.cpp", "refusal", [](wxDialog* dialog) { return RunRefusalExample(dialog); }},
    {MASKCTRL_EXAMPLES_DIR "/examples.cpp", "validator", RunValidatorExample},
#ifdef MASKCTRL_TEST_XRC
    {MASKCTRL_EXAMPLES_DIR "/amount.xrc", "amount", RunXrcExample},
#endif
};

std::string NameOf(const ::testing::TestParamInfo<Example>& info)
{
    return info.param.block;
}

INSTANTIATE_TEST_SUITE_P(Docs, ExamplesTest, ::testing::ValuesIn(EXAMPLES), NameOf);

// The blocks of the README and docs/, as readme_examples.py wrote them out; a block may
// claim nothing, and is then held to running at all.
std::vector<Example> ReadmeBlocks()
{
    std::vector<Example> blocks;
    for (const ReadmeExample& example : ReadmeExamples())
        blocks.push_back({MASKCTRL_README_EXAMPLES, example.block, example.run});
    return blocks;
}

using ReadmeTest = ExamplesTest;

TEST_P(ReadmeTest, GivesWhatItsCommentsClaim)
{
    const Example& example = GetParam();
    const std::vector<wxString> claims = ClaimsOf(example.file, example.block);
    Pump(20);
    EXPECT_EQ(Utf8(example.run(m_dialog)), Utf8(claims));
}

INSTANTIATE_TEST_SUITE_P(Readme, ReadmeTest, ::testing::ValuesIn(ReadmeBlocks()), NameOf);

} // namespace
