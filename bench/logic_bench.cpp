// The window-free logic: rendering, extraction and number text of the demo's
// four fields, the character classes, and one step of the key map.
#include "bench/comparison.h"
#include "maskctrl/charclass.h"
#include "maskctrl/keymap.h"
#include "maskctrl/maskformat.h"
#include "maskctrl/maskkind.h"

#include <wx/defs.h>
#include <wx/regex.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{

// The demo's fields, with the kinds, masks and start values of GUIDialog.
struct DemoField
{
    const char* name;
    int kind;
    wxString mask;
    wxString value;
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
        const wxString display = RenderValue(field.kind, field.mask, field.value).display;
        // What GetRawValue hands to the number formatting: the extracted slots.
        const wxString raw = ExtractRawValue(field.kind, field.mask, display);
        benchmark::RegisterBenchmark(("render/" + name).c_str(), [field](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(RenderValue(field.kind, field.mask, field.value));
        });
        benchmark::RegisterBenchmark(("extract/" + name).c_str(),
                                     [field, display](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(ExtractRawValue(field.kind, field.mask, display));
        });
        benchmark::RegisterBenchmark(("format_number/" + name).c_str(),
                                     [field, raw](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(FormatNumber(field.kind, field.mask, raw));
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

// The amount field after "12" was typed at its start: untidy, so that End
// and Return have something to tidy.
struct KeyStep
{
    const char* name;
    long caret;
    int keyCode;
    wxUniChar unicodeKey;
    bool rerender; // Return: handled on key-down as a re-render, not by the char map
};

void RegisterKeySteps()
{
    static const int kind = MASK_DECIMAL;
    static const wxString mask(L"######.##\u20AC");
    static const wxString start(L"12___0.00\u20AC");
    static const KeyStep steps[] = {
        {"typed_5", 2, '5', wxUniChar('5'), false},
        {"backspace", 2, WXK_BACK, wxUniChar(WXK_NONE), false},
        {"end", 2, WXK_END, wxUniChar(WXK_NONE), false},
        {"return", 2, WXK_RETURN, wxUniChar(WXK_RETURN), true},
    };
    for (const KeyStep& step : steps)
    {
        benchmark::RegisterBenchmark((std::string("keymap/") + step.name).c_str(),
                                     [step](benchmark::State& state) {
            for (auto _ : state)
            {
                wxString text(start);
                long caret = step.caret;
                KeyEdit edit;
                if (step.rerender)
                    edit.op = EditOp::RERENDER;
                else
                {
                    const FieldState field{kind, mask, caret, static_cast<long>(text.length()), false};
                    edit = EditForChar(field, step.keyCode, step.unicodeKey);
                }
                SimulateEdit(kind, mask, edit, text, caret);
                benchmark::DoNotOptimize(text);
                benchmark::DoNotOptimize(caret);
            }
        });
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Short runs: the whole set of benchmarks should take seconds, not minutes.
    std::vector<char*> args{argv[0], const_cast<char*>("--benchmark_min_time=0.1")};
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
    benchmark::Shutdown();
    return 0;
}
