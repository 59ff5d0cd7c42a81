// The real control on a (virtual) display against its floor: a plain
// wxTextCtrl in the same dialog given the same key. A keystroke is timed as a
// person pays for it: GTK's key press (the key-down, the char, GTK's own
// handling) and then everything the event loop has ready until it is idle
// again (queued events, CallAfter, idle handlers). GTK's timings drift while
// a run goes on, so every measurement is one keystroke, the two sides'
// measurements are interleaved at random, and each side is summed up by its
// median.
#include "bench/comparison.h"
#include "app/maskdialog.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/sizer.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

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
// is a child of the same dialog and made as wide as the amount field, so it
// has the same font, style and size (a redraw costs by the area): only the
// mask logic differs. Neither has a length limit
// (SetMask lifts the native one).
class BenchDialog : public MaskDialog
{
public:
    BenchDialog() : MaskDialog(nullptr)
    {
        m_plainText = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     m_amountText->GetBestSize(), wxTE_PROCESS_ENTER);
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
std::string g_only; // --only=NAME: that comparison alone (for a profiler)
std::string g_side; // --side=masked|floor|again: with --only, that side alone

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

// Runs the event loop until nothing is ready: what a key leaves for later
// (GTK's deferred signals and redraws, wx's queued events and CallAfter, idle
// handlers). The redraw would wait for the next frame of GTK's frame clock,
// which falls into a measurement or not at random: it is painted here, on
// both sides, as a person sees the key's result.
void RunUntilIdle()
{
    for (int round = 0; round < 1000; ++round)
    {
        bool ran = false;
        while (g_main_context_pending(nullptr))
        {
            g_main_context_iteration(nullptr, FALSE);
            ran = true;
        }
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        gdk_window_process_all_updates();
        G_GNUC_END_IGNORE_DEPRECATIONS
        if (!ran && !g_main_context_pending(nullptr))
            return;
    }
}

// A key press as the X server would deliver it to the dialog, handed to GTK
// directly: GTK sends it to the focused field, where wx makes the key-down
// and the char of it.
void PressKey(guint keyval)
{
    GtkWidget* top = g_dialog->m_widget;
    GdkDisplay* display = gtk_widget_get_display(top);
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(top)));
    event->key.send_event = FALSE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.keyval = keyval;
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys,
                                          &count) && count > 0)
    {
        event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
        event->key.group = static_cast<guint8>(keys[0].group);
    }
    g_free(keys);
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
    gtk_main_do_event(event);
    gdk_event_free(event);
}

// Gives the field the focus, its starting text and caret, and lets GTK finish
// what that queued, so that none of it falls into the measured time.
void Prepare(wxTextCtrl* field, const wxString& text, long caret)
{
    if (wxWindow::FindFocus() != field)
        field->SetFocus();
    field->ChangeValue(text);
    field->SetInsertionPoint(caret);
    RunUntilIdle();
}

double Seconds(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double>(end - start).count();
}

// A case: the field's text and caret before the key, the key, and what the
// key must leave (checked after the last measurement).
struct Case
{
    wxString before;
    long caret;
    guint keyval;
    wxString after;
    long caretAfter;
};

void Check(benchmark::State& state, wxTextCtrl* field, const Case& c, bool masked)
{
    // The plain field inserts the "5" and keeps its text on Return.
    const wxString after = masked ? c.after
                           : c.keyval == GDK_KEY_Return ? c.before
                                                        : c.before.Left(c.caret) + "5" + c.before.Mid(c.caret);
    const long caret = masked ? c.caretAfter : c.keyval == GDK_KEY_Return ? c.caret : c.caret + 1;
    if (field->GetValue() != after || field->GetInsertionPoint() != caret)
        state.SkipWithError(("the field shows \"" + field->GetValue().utf8_string() + "\" at " +
                             std::to_string(field->GetInsertionPoint()) + ", not what the key should leave")
                                .c_str());
}

// What is timed: the key press, the floor's extra work, the deferred work.
// Not inlined, so that a profiler can collect this alone.
[[gnu::noinline]] void TimedKeystroke(guint keyval, const std::function<void()>& extra,
                                      const std::function<void()>& before = {})
{
    if (before)
        before();
    PressKey(keyval);
    if (extra)
        extra();
    RunUntilIdle();
}

// One whole keystroke on a field, timed to the idle event loop; `extra` is
// more work on the floor's side inside the time (the same text change).
void Keystroke(benchmark::State& state, wxTextCtrl* field, const Case& c, bool masked,
               const std::function<void()>& extra = {})
{
    Prepare(field, c.before, c.caret);
    for (auto _ : state)
    {
        const Clock::time_point start = Clock::now();
        TimedKeystroke(c.keyval, extra);
        state.SetIterationTime(Seconds(start, Clock::now()));
    }
    Check(state, field, c, masked);
}

// The amount field ("######.##€"): a "5" over an empty slot and over a filled
// one (a "3": a slot that already holds the typed character only moves the
// caret), and Return in it untidy (after "12" typed at its start) and tidy.
const Case& EmptySlot()
{
    static const Case c{L"______.__\u20AC", 0, GDK_KEY_5, L"5_____.__\u20AC", 1};
    return c;
}
const Case& FilledSlot()
{
    static const Case c{L"_____3.00\u20AC", 5, GDK_KEY_5, L"_____5.00\u20AC", 6};
    return c;
}
// SetValue moves the caret to 0 only when the text changes.
const Case& UntidyReturn()
{
    static const Case c{L"12___0.00\u20AC", 2, GDK_KEY_Return, L"___120.00\u20AC", 0};
    return c;
}
const Case& TidyReturn()
{
    static const Case c{L"___120.00\u20AC", 2, GDK_KEY_Return, L"___120.00\u20AC", 2};
    return c;
}

void Masked(benchmark::State& state, const Case& c)
{
    Keystroke(state, g_dialog->Amount(), c, true);
}

void Plain(benchmark::State& state, const Case& c)
{
    Keystroke(state, g_dialog->Plain(), c, false);
}

// The floor of an untidy Return: the plain field's Return, and the same text
// change the masked field makes, through the same toolkit operation.
void PlainReturnThenTidy(benchmark::State& state)
{
    const Case& c = UntidyReturn();
    wxTextCtrl* field = g_dialog->Plain();
    Keystroke(state, field, c, true, [&] { field->SetValue(c.after); });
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

// The plain field's own edit plus the one deletion that overwriting a slot
// needs (GTK has no replace): what is left of a masked keystroke's cost
// above its floor, if the two come out even.
void PlainOverwrite(benchmark::State& state)
{
    const Case& c = EmptySlot();
    wxTextCtrl* field = g_dialog->Plain();
    Prepare(field, c.before, c.caret);
    for (auto _ : state)
    {
        const Clock::time_point start = Clock::now();
        TimedKeystroke(c.keyval, [&] {}, [&] { field->Remove(c.caret, c.caret + 1); });
        state.SetIterationTime(Seconds(start, Clock::now()));
    }
    Check(state, field, c, true);
}

void RegisterAll()
{
    // The floor against itself: how far apart two identical sides come out.
    Register("calibration", "again", [](benchmark::State& s) { Plain(s, FilledSlot()); },
             [](benchmark::State& s) { Plain(s, FilledSlot()); });
    Register("keystroke_empty", "masked", [](benchmark::State& s) { Masked(s, EmptySlot()); },
             [](benchmark::State& s) { Plain(s, EmptySlot()); });
    Register("keystroke_filled", "masked", [](benchmark::State& s) { Masked(s, FilledSlot()); },
             [](benchmark::State& s) { Plain(s, FilledSlot()); });
    Register("keystroke_overwrite", "masked", [](benchmark::State& s) { Masked(s, EmptySlot()); },
             PlainOverwrite);
    Register("return_tidy", "masked", [](benchmark::State& s) { Masked(s, TidyReturn()); },
             [](benchmark::State& s) { Plain(s, TidyReturn()); });
    Register("return_untidy", "masked", [](benchmark::State& s) { Masked(s, UntidyReturn()); },
             PlainReturnThenTidy);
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
        else if (std::strncmp(argv[i], "--only=", 7) == 0)
            g_only = argv[i] + 7;
        else if (std::strncmp(argv[i], "--side=", 7) == 0)
            g_side = argv[i] + 7;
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
    const auto Compare = [](MedianReporter& reporter, const std::string& name,
                            const std::string& what, const std::string& subject = "masked") {
        if (!g_side.empty() && g_only == name)
            benchmark::RunSpecifiedBenchmarks(&reporter, "^" + name + "/" + g_side + "/");
        else if (g_only.empty() || g_only == name)
            RunComparison(reporter, name, what, subject);
    };
    Compare(reporter, "calibration", "a \"5\" typed in the plain field, against itself", "again");
    Compare(reporter, "keystroke_empty",
                  "a \"5\" typed over the empty slot at 0 of the amount field / the same key in a "
                  "plain field with the same text");
    Compare(reporter, "keystroke_filled",
                  "a \"5\" typed over the \"5\" in \"_____5.00\u20AC\" / the same key in a plain "
                  "field with the same text");
    Compare(reporter, "keystroke_overwrite",
            "the empty-slot keystroke / the plain field's Remove(0, 1) and then the same key "
            "(information: what is left above the floor)");
    Compare(reporter, "return_tidy",
                  "Return in the tidy amount field \"___120.00\u20AC\" / Return in a plain field "
                  "with the same text (neither text changes)");
    Compare(reporter, "return_untidy",
                  "Return in \"12___0.00\u20AC\", which it tidies / Return in a plain field, then "
                  "SetValue of the tidy text");

    g_dialog->Destroy();
    Pump(20);
    wxTheApp->OnExit();
    wxEntryCleanup();
    benchmark::Shutdown();
    return 0;
}
