// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// The real control on a (virtual) display against its floor: a plain
// wxTextCtrl of the same style, laid-out size and font in the same shown
// dialog, given the same key with the same text and caret. The keys come
// through the X server (XTest), as a person's keyboard sends them, with GTK's
// animations and caret blinking off (else each focus change starts an
// animation that falls into the keys' times). A key is timed from its press to
// the event loop idle with the field drawn after its last change and the X
// server done with the drawing: what a person pays, the key-down, the char
// and the release included. Between keys the event loop runs on, until it has
// been idle for a person's pause. The sides of a comparison take turns (ABBA)
// key by key and are summed up by their medians; every floor also runs as a
// side of its own, to show how far it comes out from itself.
#include "bench/keytiming.h"
#include "app/maskdialog.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/init.h>
#include <wx/sizer.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <X11/keysym.h>
#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The pause between keys: longer than a frame of GTK's frame clock, which
// would otherwise hold a key's drawing back until the frame after the last.
const int PAUSE_MS = 20;

// The demo's dialog with a plain text field added as the floor, created as
// GUIDialog creates its fields.
class BenchDialog : public MaskDialog
{
public:
    BenchDialog() : MaskDialog(nullptr)
    {
        m_plainText = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, wxTE_PROCESS_ENTER);
        GetSizer()->Add(m_plainText, 0, wxALL, 5);
        GetSizer()->Fit(this);
    }

    MaskTextCtrl* Amount() const { return m_amountText; }
    wxTextCtrl* Plain() const { return m_plainText; }
    // Where the focus goes between keys, so that every key's field has just
    // taken it, as every side's has.
    wxWindow* Park() const { return m_button1; }

private:
    wxTextCtrl* m_plainText;
};

// A field, its GTK entry and what its signals tell.
struct Field
{
    wxTextCtrl* control = nullptr;
    GtkWidget* entry = nullptr;
    FieldWatch watch;
    long textEnters = 0;
};

BenchDialog* g_dialog = nullptr;
Field g_masked;
Field g_plain;
KeyOptions g_options;

// What the plain field does in a key besides its own work, for the floors
// that do more than a plain key.
enum class PlainExtra
{
    NONE,
    REMOVE_AT_CARET, // Remove(caret, caret + 1) in the key-down: the overwrite's deletion
    SET_VALUE,       // SetValue(g_tidyText) in its wxEVT_TEXT_ENTER: the tidy's repaint
};
PlainExtra g_plainExtra = PlainExtra::NONE;
wxString g_tidyText;

Field* FieldOf(gpointer instance)
{
    if (instance == g_masked.entry)
        return &g_masked;
    if (instance == g_plain.entry)
        return &g_plain;
    return nullptr;
}

// Emission hooks see a key however the handlers connected to it end.
gboolean OnKeyEmission(GSignalInvocationHint*, guint count, const GValue* values, gpointer press)
{
    if (count > 0)
        if (Field* field = FieldOf(g_value_get_object(&values[0])))
            ++(press ? field->watch.presses : field->watch.releases);
    return TRUE;
}

void OnTextChange(GtkEditable*, gpointer data)
{
    ++static_cast<Field*>(data)->watch.changes;
}

void OnCaretChange(GObject*, GParamSpec*, gpointer data)
{
    ++static_cast<Field*>(data)->watch.changes;
}

gboolean OnDrawn(GtkWidget*, cairo_t*, gpointer data)
{
    FieldWatch& watch = static_cast<Field*>(data)->watch;
    watch.drawnChanges = watch.changes;
    ++watch.draws;
    return FALSE;
}

void Watch(Field& field, wxTextCtrl* control)
{
    field.control = control;
    field.entry = static_cast<GtkWidget*>(control->GetHandle());
    g_signal_connect(field.entry, "changed", G_CALLBACK(OnTextChange), &field);
    g_signal_connect(field.entry, "notify::cursor-position", G_CALLBACK(OnCaretChange), &field);
    g_signal_connect(field.entry, "notify::selection-bound", G_CALLBACK(OnCaretChange), &field);
    g_signal_connect_after(field.entry, "draw", G_CALLBACK(OnDrawn), &field);
    // Both sides count their wxEVT_TEXT_ENTER the same way.
    control->Bind(wxEVT_TEXT_ENTER, [&field](wxCommandEvent& event) {
        ++field.textEnters;
        if (&field == &g_plain && g_plainExtra == PlainExtra::SET_VALUE)
            field.control->SetValue(g_tidyText);
        event.Skip();
    });
}

class GtkLoop : public KeyLoop
{
public:
    void Iterate() override { g_main_context_iteration(nullptr, TRUE); }
    void RoundTrip() override { gdk_display_sync(gdk_display_get_default()); }
};

GtkLoop g_loop;
// The keyboard, open while the benchmark runs.
std::unique_ptr<Person> g_person;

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

std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

// A key on a field: the text and caret before, the key, the text and caret
// it must leave.
struct Case
{
    wxString before;
    long caret;
    KeySymbol key;
    wxString after;
    long caretAfter;
};

// What the plain field's own key leaves: a typed "5" inserted, Return nothing.
Case PlainCase(const Case& c)
{
    if (c.key == XK_Return)
        return Case{c.before, c.caret, c.key, c.before, c.caret};
    return Case{c.before, c.caret, c.key, c.before.Left(c.caret) + "5" + c.before.Mid(c.caret),
                c.caret + 1};
}

// The focus, the text and the caret before the key, then the event loop left
// to come to rest; not timed.
bool Prepare(Field& field, const Case& c, PlainExtra extra)
{
    g_plainExtra = PlainExtra::NONE;
    g_dialog->Park()->SetFocus();
    field.control->SetFocus();
    field.control->ChangeValue(c.before);
    field.control->SetInsertionPoint(c.caret);
    if (!WaitQuiet(g_loop, field.watch, PAUSE_MS))
        return false;
    if (wxWindow::FindFocus() != field.control)
    {
        std::fprintf(stderr, "the field did not take the focus\n");
        return false;
    }
    if (field.control->GetValue() != c.before ||
        field.control->GetLastPosition() != static_cast<long>(c.before.length()) ||
        field.control->GetInsertionPoint() != c.caret)
    {
        std::fprintf(stderr, "the field shows \"%s\" at %ld, not \"%s\" at %ld\n",
                     Utf8(field.control->GetValue()).c_str(), field.control->GetInsertionPoint(),
                     Utf8(c.before).c_str(), c.caret);
        return false;
    }
    g_plainExtra = extra;
    return true;
}

double Measure(Field& field, const Case& c)
{
    const double seconds = TimeKey(*g_person, c.key, g_loop, field.watch);
    g_plainExtra = PlainExtra::NONE;
    if (seconds < 0)
        return seconds;
    if (field.control->GetValue() != c.after || field.control->GetInsertionPoint() != c.caretAfter)
    {
        std::fprintf(stderr, "the key left \"%s\" at %ld, not \"%s\" at %ld\n",
                     Utf8(field.control->GetValue()).c_str(), field.control->GetInsertionPoint(),
                     Utf8(c.after).c_str(), c.caretAfter);
        return -1;
    }
    return seconds;
}

Side MakeSide(const std::string& name, Field& field, const Case& c,
              PlainExtra extra = PlainExtra::NONE)
{
    Side side;
    side.name = name;
    side.watch = &field.watch;
    side.prepare = [&field, c, extra] { return Prepare(field, c, extra); };
    side.measure = [&field, c] { return Measure(field, c); };
    return side;
}

// The amount field ("######.##€"): a "5" over an empty slot and over a filled
// one, and Return in it tidy and untidy (after "12" typed at its start).
const Case EMPTY_SLOT{L"______.__\u20AC", 0, XK_5, L"5_____.__\u20AC", 1};
const Case FILLED_SLOT{L"_____3.00\u20AC", 5, XK_5, L"_____5.00\u20AC", 6};
const Case TIDY_RETURN{L"___120.00\u20AC", 2, XK_Return, L"___120.00\u20AC", 2};
// SetValue moves the caret to 0 when the text changes.
const Case UNTIDY_RETURN{L"12___0.00\u20AC", 2, XK_Return, L"___120.00\u20AC", 0};

bool Run(const std::string& name, const std::string& what, std::vector<Side> sides,
         const std::vector<Ratio>& ratios)
{
    if (LeftOut(g_options, name))
        return true;
    if (!KeepChosenSide(g_options, name, sides))
        return false;
    const long maskedEnters = g_masked.textEnters;
    const long plainEnters = g_plain.textEnters;
    if (!Compare(name, what, sides, ratios, g_options.rounds, g_options.warmup))
        return false;
    // Information: how many a Return sends in each field (every key counts,
    // the unrecorded ones too).
    const auto keys = [&sides](const Field& field) {
        const auto count = std::count_if(sides.begin(), sides.end(), [&field](const Side& side) {
            return side.watch == &field.watch;
        });
        return static_cast<double>(count * (g_options.rounds + g_options.warmup));
    };
    if (g_masked.textEnters != maskedEnters || g_plain.textEnters != plainEnters)
        std::printf("  wxEVT_TEXT_ENTER a key: %.2f in the masked field, %.2f in the plain "
                    "field\n",
                    static_cast<double>(g_masked.textEnters - maskedEnters) /
                        std::max(1.0, keys(g_masked)),
                    static_cast<double>(g_plain.textEnters - plainEnters) /
                        std::max(1.0, keys(g_plain)));
    return true;
}

const char* const ITSELF = "(the floor against itself)";

bool RunAll()
{
    const Case plainEmpty = PlainCase(EMPTY_SLOT);
    const Case plainFilled = PlainCase(FILLED_SLOT);
    Case overwrite = EMPTY_SLOT; // the plain field's Remove and key leave what the masked key does
    const Case plainTidy = PlainCase(TIDY_RETURN);
    const Case plainUntidy = PlainCase(UNTIDY_RETURN);
    Case setValue = UNTIDY_RETURN;
    setValue.caretAfter = 0;
    g_tidyText = UNTIDY_RETURN.after;
    return Run("keystroke_empty",
               "a \"5\" typed over the empty slot at 0 of the amount field \"______.__\u20AC\" / "
               "the same key in the plain field with the same text",
               {MakeSide("masked", g_masked, EMPTY_SLOT), MakeSide("floor", g_plain, plainEmpty),
                MakeSide("floor-again", g_plain, plainEmpty)},
               {{"masked", "floor", ""}, {"floor-again", "floor", ITSELF}}) &&
           Run("keystroke_filled",
               "a \"5\" typed over the \"3\" in \"_____3.00\u20AC\" (caret 5) / the same key in "
               "the plain field with the same text",
               {MakeSide("masked", g_masked, FILLED_SLOT),
                MakeSide("floor", g_plain, plainFilled),
                MakeSide("floor-again", g_plain, plainFilled)},
               {{"masked", "floor", ""}, {"floor-again", "floor", ITSELF}}) &&
           Run("keystroke_overwrite",
               "information: the empty-slot keystroke / the plain field's Remove(0, 1) in its "
               "key-down, then its own key (what is left above that floor)",
               {MakeSide("masked", g_masked, EMPTY_SLOT),
                MakeSide("floor", g_plain, overwrite, PlainExtra::REMOVE_AT_CARET),
                MakeSide("floor-again", g_plain, overwrite, PlainExtra::REMOVE_AT_CARET)},
               {{"masked", "floor", ""}, {"floor-again", "floor", ITSELF}}) &&
           Run("return_tidy",
               "Return in the tidy amount field \"___120.00\u20AC\" / Return in the plain field "
               "with the same text (neither text changes)",
               {MakeSide("masked", g_masked, TIDY_RETURN), MakeSide("floor", g_plain, plainTidy),
                MakeSide("floor-again", g_plain, plainTidy)},
               {{"masked", "floor", ""}, {"floor-again", "floor", ITSELF}}) &&
           Run("return_untidy",
               "Return in \"12___0.00\u20AC\", which it tidies to \"___120.00\u20AC\" / Return "
               "in the plain field alone (floor), and with a SetValue of the tidy text in its "
               "wxEVT_TEXT_ENTER, the same repaint (floor_setvalue)",
               {MakeSide("masked", g_masked, UNTIDY_RETURN),
                MakeSide("floor", g_plain, plainUntidy),
                MakeSide("floor_setvalue", g_plain, setValue, PlainExtra::SET_VALUE),
                MakeSide("floor-again", g_plain, plainUntidy),
                MakeSide("floor_setvalue-again", g_plain, setValue, PlainExtra::SET_VALUE)},
               {{"masked", "floor", "(against a plain Return alone)"},
                {"masked", "floor_setvalue", "(against a plain Return with the same SetValue)"},
                {"floor-again", "floor", ITSELF},
                {"floor_setvalue-again", "floor_setvalue", ITSELF}});
}

// The two fields must differ in nothing a key's drawing depends on but the
// control: the laid-out size, the font, the alignment.
bool SameFields()
{
    const wxSize masked = g_masked.control->GetSize();
    const wxSize plain = g_plain.control->GetSize();
    const auto font = [](GtkWidget* entry) {
        char* text = pango_font_description_to_string(
            pango_context_get_font_description(gtk_widget_get_pango_context(entry)));
        const std::string result = text;
        g_free(text);
        return result;
    };
    const int maskedWidth = gtk_widget_get_allocated_width(g_masked.entry);
    const int maskedHeight = gtk_widget_get_allocated_height(g_masked.entry);
    const int plainWidth = gtk_widget_get_allocated_width(g_plain.entry);
    const int plainHeight = gtk_widget_get_allocated_height(g_plain.entry);
    const float maskedAlign = gtk_entry_get_alignment(GTK_ENTRY(g_masked.entry));
    const float plainAlign = gtk_entry_get_alignment(GTK_ENTRY(g_plain.entry));
    std::printf("the fields as laid out: masked %dx%d (GTK %dx%d), \"%s\", alignment %.1f; "
                "plain %dx%d (GTK %dx%d), \"%s\", alignment %.1f\n",
                masked.x, masked.y, maskedWidth, maskedHeight, font(g_masked.entry).c_str(),
                maskedAlign, plain.x, plain.y, plainWidth, plainHeight,
                font(g_plain.entry).c_str(), plainAlign);
    return masked == plain && maskedWidth == plainWidth && maskedHeight == plainHeight &&
           g_masked.control->GetFont() == g_plain.control->GetFont() &&
           font(g_masked.entry) == font(g_plain.entry) && maskedAlign == plainAlign &&
           g_masked.control->GetWindowStyle() == g_plain.control->GetWindowStyle();
}

// Sizes the plain field as the amount field is laid out once shown (GTK
// applies the dialog's font only then), and waits for GTK's layout.
bool MatchFloor()
{
    g_plain.control->SetMinSize(g_masked.control->GetSize());
    g_dialog->GetSizer()->Fit(g_dialog);
    g_dialog->Layout();
    WaitUntil([] {
        return gtk_widget_get_allocated_width(g_plain.entry) ==
                   gtk_widget_get_allocated_width(g_masked.entry) &&
               gtk_widget_get_allocated_height(g_plain.entry) ==
                   gtk_widget_get_allocated_height(g_masked.entry);
    });
    Pump(50);
    return SameFields();
}

bool TurnOffAnimations()
{
    GtkSettings* settings = gtk_settings_get_default();
    g_object_set(settings, "gtk-enable-animations", FALSE, "gtk-cursor-blink", FALSE, nullptr);
    gboolean animations = TRUE, blink = TRUE;
    g_object_get(settings, "gtk-enable-animations", &animations, "gtk-cursor-blink", &blink,
                 nullptr);
    return !animations && !blink;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args = ReadKeyOptions(argc, argv, g_options);
    int count = static_cast<int>(args.size()) - 1;
    // The input method in the program itself, as on a desktop without one of
    // its own: no other process in a key's path.
    setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);

    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(count, args.data()))
    {
        std::fprintf(stderr, "The toolkit could not start: is DISPLAY set?\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    g_person = std::make_unique<Person>();
    if (!g_person->Ok() || !TurnOffAnimations())
    {
        std::fprintf(stderr, "no XTest connection, or GTK's animations stay on\n");
        return 1;
    }
    g_signal_add_emission_hook(g_signal_lookup("key-press-event", GTK_TYPE_WIDGET), 0,
                               OnKeyEmission, GINT_TO_POINTER(1), nullptr);
    g_signal_add_emission_hook(g_signal_lookup("key-release-event", GTK_TYPE_WIDGET), 0,
                               OnKeyEmission, nullptr, nullptr);

    g_dialog = new BenchDialog;
    Watch(g_masked, g_dialog->Amount());
    Watch(g_plain, g_dialog->Plain());
    g_plain.control->Bind(wxEVT_KEY_DOWN, [](wxKeyEvent& event) {
        if (g_plainExtra == PlainExtra::REMOVE_AT_CARET)
        {
            const long caret = g_plain.control->GetInsertionPoint();
            g_plain.control->Remove(caret, caret + 1);
        }
        event.Skip();
    });
    g_dialog->Show(true);
    // Without a window manager the dialog takes the X focus when raised.
    g_dialog->Raise();
    if (!WaitUntil([] { return g_dialog->IsShownOnScreen() && g_dialog->IsActive(); }))
    {
        std::fprintf(stderr, "The dialog was never shown and active.\n");
        return 1;
    }
    Pump(100);
    if (!MatchFloor())
    {
        std::fprintf(stderr, "The plain field differs from the amount field.\n");
        return 1;
    }
    std::printf("%d keys a side after %d unrecorded rounds, %d ms between keys\n", g_options.rounds,
                g_options.warmup, PAUSE_MS);
    const bool ok = RunAll();

    g_dialog->Destroy();
    Pump(20);
    g_person.reset();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return ok ? 0 : 1;
}
