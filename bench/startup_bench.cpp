// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Start-up time (to the dialog's window being mapped) and peak memory of the
// demo as the README starts it (build/app/maskdemo, with the shared library)
// against its floor, the same dialog with plain text fields (plaindemo),
// and for information against a bare dialog with four plain fields. The floor
// runs twice per round, as two sides, to show how far identical programs come
// apart. The programs are started in turn on one X display, in an order that
// rotates from round to round; each is ended by a close request, as a window
// manager would send it, once its window is up.
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{

using Clock = std::chrono::steady_clock;

struct Program
{
    const char* name;
    const char* path;
    const char* title;
    std::vector<double> startMs;
    std::vector<long> peakKb;
};

class Driver
{
public:
    explicit Driver(Display* display) : m_display(display)
    {
        // Without a window manager the dialogs are children of the root window:
        // its substructure events tell the moment one is mapped.
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        // A window can be gone by the time its name is asked for: not an error here.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        XFlush(m_display);
    }

    // Starts the program under /usr/bin/time, waits for its window, closes it
    // and records the time to the window and the peak memory; false on failure.
    bool RunOnce(Program& program, bool record)
    {
        char report[] = "/tmp/maskctrl-startup-XXXXXX";
        const int fd = mkstemp(report);
        if (fd < 0)
            return false;
        close(fd);
        Drain();

        std::vector<char*> argv{const_cast<char*>("/usr/bin/time"), const_cast<char*>("-v"),
                                const_cast<char*>("-o"), report,
                                const_cast<char*>(program.path), nullptr};
        // A process group of its own, so that a program that hangs can be ended with time.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        pid_t pid = 0;
        const Clock::time_point start = Clock::now();
        const int spawned = posix_spawn(&pid, argv[0], nullptr, &attributes, argv.data(), environ);
        posix_spawnattr_destroy(&attributes);
        if (spawned != 0)
        {
            std::fprintf(stderr, "cannot start /usr/bin/time\n");
            unlink(report);
            return false;
        }
        const Window window = WaitForMap(program.title, 20000);
        const Clock::time_point mapped = Clock::now();
        bool ok = window != 0;
        if (ok)
            SendCloseRequest(window);
        else
            std::fprintf(stderr, "%s: no window appeared\n", program.name);
        const int status = WaitForExit(pid, ok ? 10000 : 0);
        if (status != 0)
        {
            std::fprintf(stderr, "%s: ended with status %d\n", program.name, status);
            ok = false;
        }
        const long peak = ReadPeak(report);
        unlink(report);
        if (ok && peak <= 0)
        {
            std::fprintf(stderr, "%s: no peak memory in the report of /usr/bin/time\n",
                         program.name);
            ok = false;
        }
        if (ok && record)
        {
            program.startMs.push_back(
                std::chrono::duration<double, std::milli>(mapped - start).count());
            program.peakKb.push_back(peak);
        }
        return ok;
    }

private:
    void Drain()
    {
        while (XPending(m_display))
        {
            XEvent event;
            XNextEvent(m_display, &event);
        }
    }

    bool HasTitle(Window window, const char* title)
    {
        char* name = nullptr;
        bool same = false;
        if (XFetchName(m_display, window, &name) && name)
        {
            same = std::strcmp(name, title) == 0;
            XFree(name);
        }
        return same;
    }

    Window WaitForMap(const char* title, int timeoutMs)
    {
        const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
        while (Clock::now() < end)
        {
            while (XPending(m_display))
            {
                XEvent event;
                XNextEvent(m_display, &event);
                if (event.type == MapNotify && HasTitle(event.xmap.window, title))
                    return event.xmap.window;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - Clock::now()).count();
            poll(&connection, 1, static_cast<int>(std::max<long long>(left, 0)));
        }
        return 0;
    }

    void SendCloseRequest(Window window)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = XInternAtom(m_display, "WM_DELETE_WINDOW", False);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, window, False, NoEventMask, &event);
        XFlush(m_display);
    }

    // The exit status; a program still running after timeoutMs is killed.
    static int WaitForExit(pid_t pid, int timeoutMs)
    {
        const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0)
        {
            if (Clock::now() >= end)
            {
                // time's child would outlive it: end the group started for both.
                kill(-pid, SIGKILL);
                waitpid(pid, &status, 0);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    static long ReadPeak(const char* report)
    {
        std::ifstream in(report);
        const std::string key = "Maximum resident set size (kbytes):";
        std::string line;
        while (std::getline(in, line))
        {
            const size_t at = line.find(key);
            if (at != std::string::npos)
                return std::strtol(line.c_str() + at + key.size(), nullptr, 10);
        }
        return 0;
    }

    Display* m_display;
};

template <typename T>
double Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

template <typename T>
void PrintSide(const Program& program, const std::vector<T>& values, const char* unit)
{
    std::printf("%-12s median %10.1f %s  min %10.1f  max %10.1f  (%zu runs)\n", program.name,
                Median(values), unit, static_cast<double>(*std::min_element(values.begin(), values.end())),
                static_cast<double>(*std::max_element(values.begin(), values.end())), values.size());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
    {
        std::fprintf(stderr, "usage: %s MASKDEMO PLAINDEMO PLAINDIALOG [ROUNDS]\n", argv[0]);
        return 2;
    }
    const int rounds = argc > 4 ? std::atoi(argv[4]) : 20;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const char* const demoTitle = "wxWidgets Application Template";
    Program demo{"maskdemo", argv[1], demoTitle, {}, {}};
    Program floor{"plaindemo", argv[2], demoTitle, {}, {}};
    Program again{"plaindemo'", argv[2], demoTitle, {}, {}};
    Program bare{"plaindialog", argv[3], "Plain Text Fields", {}, {}};
    Program* programs[] = {&demo, &floor, &again, &bare};
    const int count = 4;
    Driver driver(display);
    std::printf("maskdemo: %s\nplaindemo: %s\nplaindialog: %s\n", argv[1], argv[2], argv[3]);

    // One unrecorded start each fills the caches (files, fonts) for all.
    bool ok = driver.RunOnce(demo, false) && driver.RunOnce(floor, false) &&
              driver.RunOnce(bare, false);
    // Rotate the order, so that none always follows another.
    for (int round = 0; ok && round < rounds; ++round)
        for (int i = 0; ok && i < count; ++i)
            ok = driver.RunOnce(*programs[(round + i) % count], true);
    XCloseDisplay(display);
    if (!ok)
        return 1;

    std::printf("\n== startup: time from start to the dialog's window being mapped\n");
    for (const Program* program : programs)
        PrintSide(*program, program->startMs, "ms");
    std::printf("ratio startup maskdemo / plaindemo: %.3f\n",
                Median(demo.startMs) / Median(floor.startMs));
    std::printf("ratio startup plaindemo' / plaindemo (the floor against itself): %.3f\n",
                Median(again.startMs) / Median(floor.startMs));
    std::printf("ratio startup maskdemo / plaindialog (information): %.3f\n",
                Median(demo.startMs) / Median(bare.startMs));

    std::printf("\n== memory: peak resident set (Maximum resident set size of /usr/bin/time -v)\n");
    for (const Program* program : programs)
        PrintSide(*program, program->peakKb, "kB");
    std::printf("ratio memory maskdemo / plaindemo: %.3f\n",
                Median(demo.peakKb) / Median(floor.peakKb));
    std::printf("ratio memory plaindemo' / plaindemo (the floor against itself): %.3f\n",
                Median(again.peakKb) / Median(floor.peakKb));
    std::printf("ratio memory maskdemo / plaindialog (information): %.3f\n",
                Median(demo.peakKb) / Median(bare.peakKb));
    return 0;
}
