// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// The window-free logic: rendering, extraction and number text of the demo's
// four fields, the character classes, and one step of the key map.
#include "bench/comparison.h"
#include "maskctrl/charclass.h"
#include "core/keymap.h"
#include "core/masklayout.h"
#include "maskctrl/maskformat.h"
#include "maskctrl/maskkind.h"

#include <wx/defs.h>
#include <wx/regex.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace maskctrl;

namespace
{

// The demo's fields, with the kinds, masks and start values of GUIDialog, and
// the mask compiled once, as SetMask compiles it for the control.
struct DemoField
{
    const char* name;
    int kind;
    wxString mask;
    wxString value;
    MaskLayout layout = CompileMask(kind, mask);
};

const std::vector<DemoField>& DemoFields()
{
    static const std::vector<DemoField> fields{
        {"alpha", MASK_ALPHABETIC, "####-######", wxEmptyString},
        {"digits", MASK_DIGIT_TEXT, L"(###.##)####/##/##--###\u20AC", "     20091234567"},
        {"free", MASK_NONE, wxEmptyString, L"\u20ACFarovelund"},
        {"amount", MASK_DECIMAL, L"######.##\u20AC", wxEmptyString},
    };
    return fields;
}

void RegisterFormatting()
{
    for (const DemoField& field : DemoFields())
    {
        const std::string name = field.name;
        const wxString display = RenderValue(field.layout, field.value).display;
        // What GetRawValue hands to the number formatting: the extracted slots.
        const wxString raw = ExtractRawValue(field.layout, display);
        benchmark::RegisterBenchmark(("render/" + name).c_str(), [field](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(RenderValue(field.layout, field.value));
        });
        benchmark::RegisterBenchmark(("extract/" + name).c_str(),
                                     [field, display](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(ExtractRawValue(field.layout, display));
        });
        benchmark::RegisterBenchmark(("format_number/" + name).c_str(),
                                     [field, raw](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(FormatNumber(field.layout, raw));
        });
    }
}

// The classes' expressions, exactly as charclass.cpp writes them.
const char* const ALPHANUMERIC = "[A-Za-z0-9]|[[:space:]]|\\-|\\.|\\+";
const char* const ALPHABETIC = "[A-Za-z]|[[:space:]]|\\-|\\.|\\+";
const char* const DIGIT = "[0-9]";
const char* const SIGNED_INTEGER = "[0-9]|\\-|\\+";
const char* const DECIMAL = "[0-9]|\\.";
const char* const SIGNED_DECIMAL = "[0-9]|\\-|\\.|\\+";
const char* const DIGIT_OR_SPACE = "[0-9]|[[:space:]]";

bool MatchesCompiled(const wxRegEx& regex, wxUniChar ch)
{
    const wxString subject(ch, 1);
    return regex.IsValid() && regex.Matches(subject.wx_str(), 0, subject.length());
}

// A new wxRegEx for every character, as the classes were first written.
bool MatchesPerCall(const char* expression, wxUniChar ch)
{
    const wxRegEx regex(expression, wxRE_EXTENDED);
    return MatchesCompiled(regex, ch);
}

// One compiled object per class, made on first use.
template <const char* const& EXPRESSION>
bool MatchesOnce(wxUniChar ch)
{
    static const wxRegEx regex(EXPRESSION, wxRE_EXTENDED);
    return MatchesCompiled(regex, ch);
}

template <const char* const& EXPRESSION>
bool MatchesEachTime(wxUniChar ch)
{
    return MatchesPerCall(EXPRESSION, ch);
}

struct Predicate
{
    const char* name;
    bool (*library)(wxUniChar);
    bool (*perCall)(wxUniChar);
    bool (*once)(wxUniChar);
};

const std::vector<Predicate>& Predicates()
{
    static const std::vector<Predicate> predicates{
        {"alphanumeric", IsAlphanumericChar, MatchesEachTime<ALPHANUMERIC>, MatchesOnce<ALPHANUMERIC>},
        {"alphabetic", IsAlphabeticChar, MatchesEachTime<ALPHABETIC>, MatchesOnce<ALPHABETIC>},
        {"digit", IsDigitChar, MatchesEachTime<DIGIT>, MatchesOnce<DIGIT>},
        {"signed_integer", IsSignedIntegerChar, MatchesEachTime<SIGNED_INTEGER>, MatchesOnce<SIGNED_INTEGER>},
        {"decimal", IsDecimalChar, MatchesEachTime<DECIMAL>, MatchesOnce<DECIMAL>},
        {"signed_decimal", IsSignedDecimalChar, MatchesEachTime<SIGNED_DECIMAL>, MatchesOnce<SIGNED_DECIMAL>},
        {"digit_or_space", IsDigitOrSpaceChar, MatchesEachTime<DIGIT_OR_SPACE>, MatchesOnce<DIGIT_OR_SPACE>},
    };
    return predicates;
}

// A mix of what a person types: digits, letters, signs, the point, a blank,
// a character above 127 and a literal of the masks.
const wxString& SampleChars()
{
    static const wxString chars(L"5a-.+ \u20AC#");
    return chars;
}

// The three variants must agree, or the comparison would mean nothing.
bool PredicatesAgree()
{
    for (const Predicate& predicate : Predicates())
        for (wxUint32 code = 0; code < 0x300; ++code)
        {
            const wxUniChar ch(code);
            const bool expected = predicate.library(ch);
            if (predicate.perCall(ch) != expected || predicate.once(ch) != expected)
            {
                std::fprintf(stderr, "%s disagrees at U+%04X\n", predicate.name, code);
                return false;
            }
        }
    return true;
}

void RunPredicate(benchmark::State& state, bool (*predicate)(wxUniChar))
{
    const wxString& chars = SampleChars();
    for (auto _ : state)
        for (const wxUniChar ch : chars)
            benchmark::DoNotOptimize(predicate(ch));
    state.SetItemsProcessed(state.iterations() * chars.length());
}

void RegisterPredicates()
{
    for (const Predicate& predicate : Predicates())
    {
        const std::string name = std::string("charclass/") + predicate.name;
        benchmark::RegisterBenchmark((name + "/library").c_str(), RunPredicate, predicate.library);
        benchmark::RegisterBenchmark((name + "/compile_per_call").c_str(), RunPredicate,
                                     predicate.perCall);
        benchmark::RegisterBenchmark((name + "/compiled_once").c_str(), RunPredicate,
                                     predicate.once);
    }
}

// One key on each of the demo's fields as it starts, caret at 2; the amount
// field as "12" typed at its start leaves it, untidy, so that End and Return
// have something to tidy.
// What the summary reports: each key step's time, each paste's per character.
std::vector<std::string> g_keySteps;
std::vector<std::pair<std::string, size_t>> g_pastes;

struct KeyStep
{
    const char* name;
    int keyCode;
    wxUniChar unicodeKey;
    bool rerender; // Return: handled on key-down as a re-render, not by the char map
};

void RegisterKeySteps()
{
    static const KeyStep steps[] = {
        {"typed_5", '5', wxUniChar('5'), false},
        {"backspace", WXK_BACK, wxUniChar(WXK_NONE), false},
        {"end", WXK_END, wxUniChar(WXK_NONE), false},
        {"return", WXK_RETURN, wxUniChar(WXK_RETURN), true},
    };
    for (const DemoField& field : DemoFields())
    {
        const wxString start = field.kind == MASK_DECIMAL
                                   ? wxString(L"12___0.00\u20AC")
                                   : RenderValue(field.layout, field.value).display;
        for (const KeyStep& step : steps)
        {
            const std::string name = std::string("keymap/") + step.name + "/" + field.name;
            g_keySteps.push_back(name);
            benchmark::RegisterBenchmark(name.c_str(),
                [field, start, step](benchmark::State& state) {
                // The field's text exists before the key: it is reset, not made anew.
                wxString text;
                for (auto _ : state)
                {
                    text = start;
                    long caret = 2;
                    KeyEdit edit;
                    if (step.rerender)
                        edit.op = EditOp::RERENDER;
                    else
                    {
                        const FieldState fieldState{field.layout, caret,
                                                    static_cast<long>(text.length()), false};
                        edit = EditForChar(fieldState, step.keyCode, step.unicodeKey);
                    }
                    SimulateEdit(field.layout, edit, text, caret);
                    benchmark::DoNotOptimize(text);
                    benchmark::DoNotOptimize(caret);
                }
            });
        }
    }
}

// A whole field's text pasted over the whole empty field, as a person pastes
// a value copied from elsewhere: the cost per pasted character.
void RegisterPastes()
{
    static const wxString pasted[] = {"ABCD-EFGHIJ", L"(123.45)6789/01/23--456\u20AC", "", "123456.78"};
    for (size_t i = 0; i < DemoFields().size(); ++i)
    {
        const DemoField& field = DemoFields()[i];
        if (field.mask.empty())
            continue;
        const wxString text = field.layout.bare;
        const wxString what = pasted[i];
        const std::string name = std::string("paste/") + field.name;
        g_pastes.emplace_back(name, what.length());
        benchmark::RegisterBenchmark(name.c_str(),
                                     [field, text, what](benchmark::State& state) {
            const long last = static_cast<long>(text.length());
            const FieldState state0{field.layout, 0, last, false};
            for (auto _ : state)
                benchmark::DoNotOptimize(EditForPaste(state0, text, 0, last, what));
            state.SetItemsProcessed(state.iterations() * what.length());
        });
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Short runs, five of each summed up by their median: the whole set should
    // take seconds, and one preempted run on a shared machine should not count.
    std::vector<char*> args{argv[0], const_cast<char*>("--benchmark_min_time=0.05"),
                            const_cast<char*>("--benchmark_repetitions=5"),
                            const_cast<char*>("--benchmark_report_aggregates_only=true")};
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    if (!PredicatesAgree())
        return 1;

    RegisterFormatting();
    RegisterPredicates();
    RegisterKeySteps();
    RegisterPastes();

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n== character classes: a new wxRegEx per call / one compiled once\n");
    for (const Predicate& predicate : Predicates())
    {
        const std::string name = std::string("charclass/") + predicate.name;
        PrintRatio(reporter, name + " library / compiled_once", name + "/library",
                   name + "/compiled_once");
        PrintRatio(reporter, name + " compile_per_call / compiled_once",
                   name + "/compile_per_call", name + "/compiled_once");
    }
    std::printf("\n== key steps (every key, End and Return included, on the demo's fields) "
                "and pastes of a whole field\n");
    for (const std::string& name : g_keySteps)
        std::printf("figure %s ns: %.1f\n", name.c_str(), reporter.Time(name));
    for (const auto& [name, chars] : g_pastes)
        std::printf("figure %s ns per pasted character: %.1f\n", name.c_str(),
                    reporter.Time(name) / static_cast<double>(chars));
    benchmark::Shutdown();
    return 0;
}
