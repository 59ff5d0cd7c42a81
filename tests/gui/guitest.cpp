// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "guitest.h"

#include "../support/faultwatch.h"

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/settings.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#ifdef __WXMSW__
#include <process.h>
#include <windows.h>
#else
#include <X11/Xlib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <cstdio>
#include <fstream>

#ifndef __WXMSW__
// Drives real GUI tests by feeding simulated keys, mouse moves and external programs to the
// toolkit while its events keep being handled on the test's own thread. Pump is the base: the
// waiting helpers call it in a loop, so that a wait never stops the toolkit from answering. Input
// helpers act and then settle, which lets a test check the result on its next line. The Windows
// and X11 branches give the same helpers by different means. The main function starts the toolkit
// before any test body runs and cleans it up after the last one.
extern char** environ;
#endif

void Pump(int ms)
{
    // The check comes last, so even 0 ms gives one full round of event handling. The short sleep
    // keeps the loop from using a whole processor.
    wxStopWatch clock;
    do
    {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(2);
    } while (clock.Time() < ms);
}

void Settle()
{
#ifdef __WXMSW__
    // Wine's server hands simulated input to the thread a little later: the
    // events are handled once its queue has stayed empty for a few rounds.
    wxStopWatch clock;
    // A busy round sets the count back: empty, empty, busy counts 1, 2, 0, and three more empty
    // rounds are then needed. The 2000 ms limit ends the wait for a queue that never falls quiet.
    for (int quiet = 0; quiet < 3 && clock.Time() < 2000;)
    {
        Pump(5);
        quiet = HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0 ? quiet + 1 : 0;
    }
#else
    // XSync returns once the server has handled our requests; the events they
    // caused are queued before its reply, and the toolkit then dispatches them.
    for (int round = 0; round < 3; ++round)
    {
        XSync(wxGetX11Display(), False);
        wxYield();
        wxTheApp->ProcessPendingEvents();
    }
    Pump(10);
#endif
}

void Key(int keyCode, int modifiers)
{
    wxUIActionSimulator().Char(keyCode, modifiers);
    Settle();
}

void Type(const char* text)
{
    wxUIActionSimulator().Text(text);
    Settle();
}

#ifdef __WXMSW__
namespace
{

// A Unix program started from wine has no handle to wait on: a shell runs it
// and writes its exit status to a file, which the test waits for.
std::wstring ShellCommand(const std::vector<std::string>& arguments, const std::string& statusFile)
{
    std::string command = "xdotool";
    for (const std::string& argument : arguments)
    {
        // Inside single quotes the shell takes everything literally except the quote itself, which
        // is closed, escaped and reopened: it's becomes 'it'\''s'.
        std::string quoted;
        for (const char c : argument)
            quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        command += " '" + quoted + "'";
    }
    if (!statusFile.empty())
        command += "; echo $? >" + statusFile;
    return wxString::FromUTF8(command).ToStdWstring();
}

// The C runtime joins the arguments into one command line, which wine splits
// again by Windows' rules: the command goes as one quoted argument.
std::wstring QuotedArgument(const std::wstring& argument)
{
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : argument)
    {
        if (c == L'\\')
        {
            ++backslashes;
            continue;
        }
        // Backslashes are special only before a double quote. One backslash and a quote become
        // three backslashes and a quote; before another character the count stays as it was.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    // Backslashes at the end are doubled, or the last would escape the closing quote.
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

void StartShell(const std::wstring& command)
{
    const std::wstring quoted = QuotedArgument(command);
    _wspawnl(_P_NOWAIT, L"/bin/sh", L"sh", L"-c", quoted.c_str(), nullptr);
}

} // namespace

void StartXdotool(const std::vector<std::string>& arguments)
{
    StartShell(ShellCommand(arguments, ""));
}

std::string RunXdotool(const std::vector<std::string>& arguments, long timeoutMs)
{
    // The process id and this counter give each run a file of its own.
    static int runs = 0;
    const std::string status = "/tmp/guitest-xdotool-" + std::to_string(GetCurrentProcessId()) +
                               "-" + std::to_string(++runs);
    // The shell writes the Unix path, while this program opens the same file through wine's Z:
    // drive.
    const std::string seenFromWine = "Z:" + status;
    // A file left by an earlier process with the same id would be read as this run's status.
    std::remove(seenFromWine.c_str());
    StartShell(ShellCommand(arguments, status));
    wxStopWatch clock;
    int code = -1;
    // Reading fails while the file is missing or still empty, so the loop goes on until a number
    // is there.
    while (!(std::ifstream(seenFromWine) >> code))
    {
        if (clock.Time() > timeoutMs)
            return "xdotool did not finish";
        Pump(2);
    }
    std::remove(seenFromWine.c_str());
    return code == 0 ? "" : "xdotool failed";
}
#else
namespace
{

// The arguments are taken by value because argv needs pointers to writable characters; the copies
// live until the call returns. Gives -1 when the program cannot be started.
pid_t Spawn(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(&argument[0]);
    argv.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

std::vector<std::string> XdotoolCommand(const std::vector<std::string>& arguments)
{
    std::vector<std::string> command = {"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

} // namespace

void StartXdotool(const std::vector<std::string>& arguments)
{
    Spawn(XdotoolCommand(arguments)); // the test waits for its keys, not for it
}

std::string RunXdotool(const std::vector<std::string>& arguments, long timeoutMs)
{
    return RunProgram(XdotoolCommand(arguments), timeoutMs);
}

std::string RunProgram(const std::vector<std::string>& command, long timeoutMs)
{
    const pid_t pid = Spawn(command);
    const std::string& program = command.front();
    if (pid < 0)
        return program + " could not be started";
    wxStopWatch clock;
    int status = 0;
    // With WNOHANG the call gives 0 while the child runs, and collects its status once it has
    // ended.
    while (waitpid(pid, &status, WNOHANG) == 0)
    {
        if (clock.Time() > timeoutMs)
        {
            kill(pid, SIGKILL);
            // The killed child is still waited for, so that no zombie process remains.
            waitpid(pid, &status, 0);
            return program + " did not finish";
        }
        Pump(2);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : program + " failed";
}
#endif

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    wxStopWatch clock;
    // The condition is tested before the clock, so one that already holds succeeds without
    // pumping.
    while (!condition())
    {
        if (clock.Time() > timeoutMs)
            return false;
        Pump(5);
    }
    return true;
}

bool FocusOn(wxWindow* window)
{
    wxTopLevelWindow* top = static_cast<wxTopLevelWindow*>(wxGetTopLevelParent(window));
    top->Raise();
    window->SetFocus();
    // Focus alone is not enough: the top-level window must be active as well.
    return WaitUntil([&] { return wxWindow::FindFocus() == window && top->IsActive(); });
}

wxString ClipboardText(bool primary)
{
    wxString text;
    wxTheClipboard->UsePrimarySelection(primary);
    if (wxTheClipboard->Open())
    {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data))
            text = data.GetText();
        wxTheClipboard->Close();
    }
    // The choice of selection is state of the one shared clipboard object, so it is put back for
    // later users.
    wxTheClipboard->UsePrimarySelection(false);
    return text;
}

void SetClipboardText(const wxString& text, bool primary)
{
    wxTheClipboard->UsePrimarySelection(primary);
    ASSERT_TRUE(wxTheClipboard->Open());
    // The clipboard takes ownership of the data object, which must not be deleted here.
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
    wxTheClipboard->UsePrimarySelection(false);
}

wxPoint ScreenPointAt(wxTextCtrl* field, long pos)
{
    const wxString text = field->GetValue();
    const bool atEnd = pos >= static_cast<long>(text.length());
    // The end has no character of its own, so the last one stands in: in "abc", position 3 uses
    // character 2. The field must hold text for this.
    const long character = atEnd ? pos - 1 : pos;
    const int y = field->GetClientSize().y / 2;
#ifdef __WXMSW__
    const int left = field->PositionToCoords(character).x;
    const int x = atEnd ? left + field->GetTextExtent(text.Last()).x - 1 : left + 1;
#else
    // GTK's entry tells no coordinates of a position, only what lies under a
    // point (counted in UTF-8 bytes): the character's columns are found by it.
    const long byte = static_cast<long>(text.Left(static_cast<size_t>(character)).utf8_str().length());
    int first = -1, last = -1;
    for (int x = 0; x < field->GetClientSize().x; ++x)
    {
        long hit = -1;
        if (field->HitTest(wxPoint(x, y), &hit) == wxTE_HT_ON_TEXT && hit == byte)
        {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    // If the character covers columns 10 to 17, its left edge gives 11 and the end gives 17.
    const int x = atEnd ? last : first + 1;
#endif
    return field->ClientToScreen(wxPoint(x, y));
}

void Click(wxWindow* window, int button)
{
    wxUIActionSimulator mouse;
    const wxRect rect = window->GetScreenRect();
    mouse.MouseMove(rect.x + rect.width / 2, rect.y + rect.height / 2);
    Settle();
    mouse.MouseClick(button);
    Settle();
}

void Drag(wxTextCtrl* field, long press, long release)
{
    Pump(2 * wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC));
    wxUIActionSimulator mouse;
    mouse.MouseMove(ScreenPointAt(field, press));
    Settle();
    mouse.MouseDown();
    Settle();
    // The release point is measured after the press has been handled, with the field as it then
    // stands.
    mouse.MouseMove(ScreenPointAt(field, release));
    Settle();
    mouse.MouseUp();
    Settle();
}

bool Activate(wxTopLevelWindow* window)
{
    window->Raise();
    if (!WaitUntil([window] { return window->IsActive(); }))
        return false;
    Settle();
    return true;
}

void DragAndDrop(const wxPoint& from, const wxPoint& to)
{
    wxUIActionSimulator mouse;
    mouse.MouseMove(from);
    Settle();
    mouse.MouseDown();
    Settle();
    for (int step = 1; step <= 20; ++step)
    {
        // Multiplying before dividing keeps short distances from rounding to 0, and step 20 lands
        // exactly on the target. From x 10 to 50, step 1 gives 12 and step 20 gives 50.
        mouse.MouseMove(from + (to - from) * step / 20);
        Settle();
    }
    // Nothing settles after the release: the caller waits for the effect of the drop.
    mouse.MouseUp();
}

void DemoTest::SetUp()
{
    m_dialog = new DemoDialog;
    m_dialog->Show(true);
    // A failure here skips the test's body, but TearDown still runs.
    ASSERT_TRUE(WaitUntil([this] { return m_dialog->IsShownOnScreen(); }));
}

void DemoTest::TearDown()
{
    if (m_dialog)
        m_dialog->Destroy();
    // Destroy only marks a top-level window for deletion; pumping lets it go before the next test.
    Pump(20);
}

// Starts the toolkit as a GUI application on the display it is given; listing
// the tests needs no display.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    WatchToolkitFaults();
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
    {
        std::fprintf(stderr, "The toolkit could not start: is DISPLAY set?\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    WatchToolkitFaults();
    int result = 0;
    {
#ifdef __WXMSW__
        // wxMSW's wxYield dispatches no Windows messages unless a loop is active.
        wxEventLoop loop;
        // The block ends before OnExit, so the loop stops being the active one while the toolkit
        // is still up.
        wxEventLoopActivator active(&loop);
#endif
        result = RunTestsWatchingFaults();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
