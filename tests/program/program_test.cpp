// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// The real demo program, started as a person would start it, on a virtual display.
#include "../support/faultwatch.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace
{

const char* const TITLE = "wxWidgets Application Template";
using Clock = std::chrono::steady_clock;

class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_display = XOpenDisplay(nullptr);
        ASSERT_NE(m_display, nullptr) << "no X display";
    }

    void TearDown() override
    {
        if (m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == 0)
        {
            kill(-m_pid, SIGKILL); // the runner's children too
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        XCloseDisplay(m_display);
        CheckProgramErrors();
    }

    // What the demo wrote to its standard error is shown, and a fault it
    // reports there (a GTK critical, a sanitizer report) fails the test.
    void CheckProgramErrors()
    {
        if (m_errors.empty())
            return;
        if (FILE* file = std::fopen(m_errors.c_str(), "r"))
        {
            char line[4096];
            while (std::fgets(line, sizeof line, file))
            {
                std::fputs(line, stderr);
                EXPECT_FALSE(IsFaultReport(line)) << "the demo reported: " << line;
            }
            std::fclose(file);
        }
        unlink(m_errors.c_str());
    }

    // The demo this build made, or MASKDEMO through MASKDEMO_RUNNER when they
    // are set (scripts/test-msw.sh: the Windows demo through wine). The demo
    // gets a process group of its own, so that TearDown ends a runner's children.
    // The demo's environment is the test's, with `settings` ("NAME=value") over it.
    void Start(std::vector<std::string> args = {}, const std::vector<std::string>& settings = {})
    {
        const char* const demo = std::getenv("MASKDEMO");
        const char* const runner = std::getenv("MASKDEMO_RUNNER");
        args.insert(args.begin(), demo ? demo : MASKDEMO_PATH);
        if (runner)
            args.insert(args.begin(), runner);
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        char errors[] = "/tmp/maskdemo-stderr-XXXXXX";
        const int fd = mkstemp(errors);
        ASSERT_GE(fd, 0);
        close(fd);
        m_errors = errors;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, errors, O_WRONLY | O_TRUNC, 0);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        size_t inheritedCount = 0;
        while (environ[inheritedCount])
            ++inheritedCount;
        std::vector<char*> environment;
        environment.reserve(settings.size() + inheritedCount + 1);
        std::vector<std::string> set = settings;
        for (std::string& setting : set)
            environment.push_back(setting.data());
        for (char** inherited = environ; *inherited; ++inherited)
        {
            const std::string name = std::string(*inherited).substr(0, std::string(*inherited).find('=') + 1);
            bool overridden = false;
            for (const std::string& setting : settings)
                overridden = overridden || setting.compare(0, name.size(), name) == 0;
            if (!overridden)
                environment.push_back(*inherited);
        }
        environment.push_back(nullptr);
        const int spawned = posix_spawn(&m_pid, argv[0], &actions, &attributes, argv.data(), environment.data());
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        ASSERT_EQ(spawned, 0);
    }

    // The dialog's top-level window, once it is mapped.
    Window WaitForWindow(int timeoutMs = 30000)
    {
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (Clock::now() < end)
        {
            if (const Window window = FindMapped(DefaultRootWindow(m_display)))
                return window;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return 0;
    }

    // The dialog's window given the keyboard focus, as a click on it gives it; 0 when it never appears.
    Window WaitForFocusedWindow()
    {
        const Window window = WaitForWindow();
        if (window != 0)
            Keys("windowfocus --sync " + std::to_string(window));
        return window;
    }

    // The exit status, or -1 when the program still runs after timeoutMs.
    int WaitForExit(int timeoutMs = 15000)
    {
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (Clock::now() < end)
        {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid)
            {
                m_pid = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }

    // What a window manager sends when the user closes a window.
    void SendCloseRequest(Window window)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, window, False, NoEventMask, &event);
        XFlush(m_display);
    }

    // The sizes of the images in the window's icon property.
    std::set<std::pair<long, long>> IconSizes(Window window)
    {
        Atom type;
        int format;
        unsigned long count, remaining;
        unsigned char* data = nullptr;
        const Atom icon = XInternAtom(m_display, "_NET_WM_ICON", False);
        std::set<std::pair<long, long>> sizes;
        if (XGetWindowProperty(m_display, window, icon, 0, 1 << 20, False, XA_CARDINAL, &type,
                               &format, &count, &remaining, &data) != Success || !data)
            return sizes;
        const long* values = reinterpret_cast<const long*>(data);
        for (unsigned long i = 0; i + 1 < count;)
        {
            sizes.insert({values[i], values[i + 1]});
            i += 2 + values[i] * values[i + 1];
        }
        XFree(data);
        return sizes;
    }

    // Real key presses, through XTest.
    static void Keys(const std::string& keys)
    {
        ASSERT_EQ(std::system(("xdotool " + keys).c_str()), 0) << keys;
    }

    // The clipboard's text once it is expected, or what it holds after five seconds.
    std::string WaitForClipboard(const std::string& expected)
    {
        std::string copied;
        const auto end = Clock::now() + std::chrono::seconds(5);
        while ((copied = ClipboardText()) != expected && Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return copied;
    }

    // The clipboard's text as UTF-8, asked of whoever owns it ("" when no owner answers).
    std::string ClipboardText()
    {
        const Atom clipboard = XInternAtom(m_display, "CLIPBOARD", False);
        const Atom utf8 = XInternAtom(m_display, "UTF8_STRING", False);
        const Atom property = XInternAtom(m_display, "PROGRAM_TEST_CLIPBOARD", False);
        const Window requestor =
            XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
        XConvertSelection(m_display, clipboard, utf8, property, requestor, CurrentTime);
        XFlush(m_display);
        std::string text;
        const auto end = Clock::now() + std::chrono::seconds(2);
        XEvent event;
        while (Clock::now() < end)
        {
            if (XCheckTypedWindowEvent(m_display, requestor, SelectionNotify, &event))
            {
                Atom type;
                int format;
                unsigned long count, remaining;
                unsigned char* data = nullptr;
                if (event.xselection.property != None &&
                    XGetWindowProperty(m_display, requestor, property, 0, 1 << 16, True, AnyPropertyType,
                                       &type, &format, &count, &remaining, &data) == Success && data)
                {
                    text.assign(reinterpret_cast<const char*>(data), count);
                    XFree(data);
                }
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        XDestroyWindow(m_display, requestor);
        return text;
    }

    pid_t m_pid = 0;
    Display* m_display = nullptr;
    std::string m_errors; // the demo's standard error

private:
    Window FindMapped(Window parent)
    {
        Window root, parentOut, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, parent, &root, &parentOut, &children, &count))
            return 0;
        Window found = 0;
        for (unsigned int i = 0; i < count && !found; ++i)
        {
            char* name = nullptr;
            XWindowAttributes attributes;
            if (XFetchName(m_display, children[i], &name) && name)
            {
                if (std::strcmp(name, TITLE) == 0 &&
                    XGetWindowAttributes(m_display, children[i], &attributes) &&
                    attributes.map_state == IsViewable)
                    found = children[i];
                XFree(name);
            }
            if (!found)
                found = FindMapped(children[i]);
        }
        if (children)
            XFree(children);
        return found;
    }
};

TEST_F(ProgramTest, ShowsTheDialogWithItsIconAndEndsOnACloseRequest)
{
    Start();
    const Window window = WaitForWindow();
    ASSERT_NE(window, 0u) << "the dialog never appeared";
    const std::set<std::pair<long, long>> icons{{16, 16}, {32, 32}};
    EXPECT_EQ(IconSizes(window), icons);
    SendCloseRequest(window);
    EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(ProgramTest, QuitButtonEndsTheProgram)
{
    Start();
    ASSERT_NE(WaitForFocusedWindow(), 0u);
    // Alt+Q is the Quit button's mnemonic, whichever field has the focus.
    Keys("key alt+q");
    EXPECT_EQ(WaitForExit(), 0);
}

// The focus the dialog gives at start-up is the first field's, with its whole
// text selected; typing empties the selection's slots and goes in from its start.
TEST_F(ProgramTest, TypingAtStartUpGoesIntoTheFirstField)
{
    Start();
    const Window window = WaitForFocusedWindow();
    ASSERT_NE(window, 0u);
    Keys("type ABCD");
    // The field's text, read back through the clipboard.
    Keys("key ctrl+a ctrl+c");
    EXPECT_EQ(WaitForClipboard("ABCD-______"), "ABCD-______");
    SendCloseRequest(window);
    EXPECT_EQ(WaitForExit(), 0);
}

// The keyboard layout of the X server, the "us" one again at the end.
class KeyboardLayout
{
public:
    explicit KeyboardLayout(const std::string& layout) { Set(layout); }
    ~KeyboardLayout() { Set("us"); }
    KeyboardLayout(const KeyboardLayout&) = delete;
    KeyboardLayout& operator=(const KeyboardLayout&) = delete;

private:
    static void Set(const std::string& layout) { EXPECT_EQ(std::system(("setxkbmap " + layout).c_str()), 0); }
};

// Tab into the amount, type, Return: the amount the person typed, in their
// layout and locale (the build's German test locale), with the keypad too.
TEST_F(ProgramTest, TheAmountHoldsWhatWasTypedAfterTab)
{
    struct Case
    {
        const char* layout;
        const char* locale;
        const char* keys;
        const char* holds;
    };
    const Case cases[] = {
        {"us", "C.UTF-8", "type 42", "____42.00€"},
        {"de", "de_DE.UTF-8", "type 12,50", "____12.50€"},
        // Num Lock on, the keypad's 1, 2, decimal key, 5 and 0, Num Lock off.
        {"de", "de_DE.UTF-8", "key Num_Lock KP_End KP_Down KP_Delete KP_Begin KP_Insert Num_Lock", "____12.50€"},
    };
    for (const Case& c : cases)
    {
        const KeyboardLayout layout(c.layout);
        Start({}, {std::string("LC_ALL=") + c.locale});
        const Window window = WaitForFocusedWindow();
        ASSERT_NE(window, 0u) << c.keys;
        Keys("key --delay 30 Tab Tab Tab");
        Keys(c.keys);
        Keys("key Return ctrl+a ctrl+c");
        EXPECT_EQ(WaitForClipboard(c.holds), c.holds) << c.layout << ": " << c.keys;
        SendCloseRequest(window);
        EXPECT_EQ(WaitForExit(), 0) << c.keys;
        CheckProgramErrors();
    }
}

TEST_F(ProgramTest, ArgumentsChangeNothing)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{"foo", "bar"}})
    {
        Start(args);
        const Window window = WaitForWindow();
        ASSERT_NE(window, 0u) << args[0];
        SendCloseRequest(window);
        EXPECT_EQ(WaitForExit(), 0) << args[0];
    }
}

// GTK's emoji chooser, from the free field's own context menu (the Menu key,
// then its last item, Insert Emoji): a search and Escape, then Quit. The
// program ends well, and in the sanitized build with no leak reported (the
// chooser's own is suppressed by its frames, tests/sanitizers/). The Windows
// demo has no such chooser.
TEST_F(ProgramTest, TheFreeFieldsEmojiChooserLeavesNoFault)
{
    if (std::getenv("MASKDEMO") != nullptr)
        GTEST_SKIP() << "GTK's emoji chooser";
    Start();
    ASSERT_NE(WaitForFocusedWindow(), 0u);
    const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1000)); };
    Keys("key Tab Tab"); // the free field
    pause();
    Keys("key Menu");
    pause();
    Keys("key End Return");
    pause();
    Keys("type --delay 100 smil");
    pause();
    Keys("key Escape");
    pause();
    Keys("key alt+q");
    EXPECT_EQ(WaitForExit(30000), 0);
}

} // namespace
