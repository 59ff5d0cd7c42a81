// The real control on a (virtual) display against its floor: a plain
// wxTextCtrl given the same change through the same toolkit operation.
// GTK's timings drift while a run goes on, so every measurement is one
// operation, the two sides' measurements are interleaved at random, and each
// side is summed up by its median.
#include "bench/comparison.h"
#include "app/maskdialog.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/sizer.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

// The demo dialog with a plain text field added as the floor. The plain field
// is a child of the same dialog, so it has the same font, style, size and
// length limit as the amount field: only the mask logic differs.
class BenchDialog : public MaskDialog
{
public:
    BenchDialog() : MaskDialog(nullptr)
    {
        m_plainText = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, wxTE_PROCESS_ENTER);
        m_plainText->SetMaxLength(m_amountText->GetMask().length());
        GetSizer()->Add(m_plainText, 0, wxALL, 5);
        GetSizer()->Fit(this);
    }

    MaskTextCtrl* Amount() const { return m_amountText; }
    wxTextCtrl* Plain() const { return m_plainText; }

private:
    wxTextCtrl* m_plainText;
};

BenchDialog* g_dialog = nullptr;
int g_rounds = 4000;

void Pump(int ms)
{
    wxStopWatch clock;
    do
    {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(1);
    } while (clock.Time() < ms);
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000)
{
    wxStopWatch clock;
    while (!condition())
    {
        if (clock.Time() > timeoutMs)
            return false;
        Pump(5);
    }
    return true;
}

// Gives the field its starting text and lets GTK finish what that queued, so
// that none of it falls into the measured time. Neither field has the focus
// (without a window manager the dialog is never activated), so GTK does the
// same work for both: no caret blinking or input-method updates on either.
void Prepare(wxTextCtrl* field, const wxString& text, long caret)
{
    field->ChangeValue(text);
    field->SetInsertionPoint(caret);
    wxTheApp->ProcessPendingEvents();
    wxYield();
}

double Seconds(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double>(end - start).count();
}

void Check(benchmark::State& state, wxTextCtrl* field, const wxString& text, long caret)
{
    if (field->GetValue() != text || field->GetInsertionPoint() != caret)
        state.SkipWithError("the field does not show what the operation should leave");
}

// The amount field as typing leaves it; typing "5" at position 5 keeps it so,
// and both sides make the same change (delete one character, insert one).
const wxString& TypedText()
{
    static const wxString text(L"_____5.00\u20AC");
    return text;
}
const long TYPED_AT = 5;

// "12" typed at the start of the empty amount field, and what Return makes of it.
const wxString& UntidyText()
{
    static const wxString text(L"12___0.00\u20AC");
    return text;
}
const wxString& TidyText()
{
    static const wxString text(L"___120.00\u20AC");
    return text;
}
const long UNTIDY_CARET = 2;

wxKeyEvent KeyEvent(wxEventType type, wxWindow* field, int keyCode)
{
    wxKeyEvent key(type);
    key.m_keyCode = keyCode;
    key.m_uniChar = keyCode;
    key.SetEventObject(field);
    key.SetId(field->GetId());
    return key;
}

// A typed "5": the char event through the field's handlers (length limit,
// key map, Replace and the text event it sends).
void KeystrokeMasked(benchmark::State& state)
{
    MaskTextCtrl* field = g_dialog->Amount();
    Prepare(field, TypedText(), TYPED_AT);
    for (auto _ : state)
    {
        const Clock::time_point start = Clock::now();
        wxKeyEvent key = KeyEvent(wxEVT_CHAR, field, '5');
        field->GetEventHandler()->ProcessEvent(key);
        state.SetIterationTime(Seconds(start, Clock::now()));
    }
    Check(state, field, TypedText(), TYPED_AT + 1);
}

void ReplaceOnPlain(benchmark::State& state)
{
    wxTextCtrl* field = g_dialog->Plain();
    Prepare(field, TypedText(), TYPED_AT);
    for (auto _ : state)
    {
        const Clock::time_point start = Clock::now();
        field->Replace(TYPED_AT, TYPED_AT + 1, "5");
        state.SetIterationTime(Seconds(start, Clock::now()));
    }
    Check(state, field, TypedText(), TYPED_AT + 1);
}

// Return in the amount field (advance-on-Enter off): the key-down handler
// re-renders the field, SetRawValue(GetRawValue()).
void ReturnMasked(benchmark::State& state, const wxString& before)
{
    MaskTextCtrl* field = g_dialog->Amount();
    Prepare(field, before, UNTIDY_CARET);
    for (auto _ : state)
    {
        const Clock::time_point start = Clock::now();
        wxKeyEvent key = KeyEvent(wxEVT_KEY_DOWN, field, WXK_RETURN);
        field->GetEventHandler()->ProcessEvent(key);
        state.SetIterationTime(Seconds(start, Clock::now()));
    }
    // SetValue moves the caret to 0 only when the text changes.
    Check(state, field, TidyText(), before == TidyText() ? UNTIDY_CARET : 0);
}

void SetValueOnPlain(benchmark::State& state, const wxString& before)
{
    wxTextCtrl* field = g_dialog->Plain();
    Prepare(field, before, UNTIDY_CARET);
    for (auto _ : state)
    {
        const Clock::time_point start = Clock::now();
        field->SetValue(TidyText());
        state.SetIterationTime(Seconds(start, Clock::now()));
    }
    Check(state, field, TidyText(), before == TidyText() ? UNTIDY_CARET : 0);
}

// One measured operation per repetition: the random interleaving then
// alternates the two sides at the finest grain, and the set-up before each
// operation (Prepare) stays out of the time.
void Register(const std::string& name, const char* subject, void (*measured)(benchmark::State&),
              void (*floor)(benchmark::State&))
{
    for (benchmark::internal::Benchmark* bench :
         {benchmark::RegisterBenchmark((name + "/" + subject).c_str(), measured),
          benchmark::RegisterBenchmark((name + "/floor").c_str(), floor)})
        bench->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(1)
            ->Repetitions(g_rounds)
            ->ReportAggregatesOnly(true);
}

void RegisterAll()
{
    // The floor against itself: how far apart two identical sides come out.
    Register("calibration", "again", ReplaceOnPlain, ReplaceOnPlain);
    Register("keystroke", "masked", KeystrokeMasked, ReplaceOnPlain);
    Register("rerender", "masked", [](benchmark::State& state) { ReturnMasked(state, UntidyText()); },
             [](benchmark::State& state) { SetValueOnPlain(state, UntidyText()); });
    Register("rerender_tidy", "masked",
             [](benchmark::State& state) { ReturnMasked(state, TidyText()); },
             [](benchmark::State& state) { SetValueOnPlain(state, TidyText()); });
}

} // namespace

int main(int argc, char** argv)
{
    // Interleaved repetitions by default; the command line can still override.
    std::vector<char*> args{argv[0],
                            const_cast<char*>("--benchmark_enable_random_interleaving=true")};
    for (int i = 1; i < argc; ++i)
    {
        // --rounds=N: measurements per side (fewer for a profiler's slow run).
        if (std::strncmp(argv[i], "--rounds=", 9) == 0)
            g_rounds = std::max(1, std::atoi(argv[i] + 9));
        else
            args.push_back(argv[i]);
    }
    args.push_back(nullptr);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());

    // A GUI application, started as the GUI tests start theirs.
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(count, args.data()))
    {
        std::fprintf(stderr, "The toolkit could not start: is DISPLAY set?\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    g_dialog = new BenchDialog;
    g_dialog->Show(true);
    if (!WaitUntil([] { return g_dialog->IsShownOnScreen(); }))
    {
        std::fprintf(stderr, "The dialog was never shown.\n");
        return 1;
    }
    Pump(100);

    RegisterAll();
    MedianReporter reporter;
    RunComparison(reporter, "calibration", "the floor below against itself", "again");
    RunComparison(reporter, "keystroke",
                  "a typed \"5\" in the amount field / Replace(p, p+1, \"5\") on a plain field");
    RunComparison(reporter, "rerender",
                  "Return in the amount field showing \"12___0.00\u20AC\" / SetValue of the "
                  "tidy \"___120.00\u20AC\"");
    RunComparison(reporter, "rerender_tidy",
                  "Return in the tidy amount field / SetValue of the same text (no text "
                  "changes on either side)");

    g_dialog->Destroy();
    Pump(20);
    wxTheApp->OnExit();
    wxEntryCleanup();
    benchmark::Shutdown();
    return 0;
}
