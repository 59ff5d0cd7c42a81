// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "bench/keytiming.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <glib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <map>
#include <thread>

namespace
{

using Clock = std::chrono::steady_clock;

// A key that takes this long has gone wrong (a key under valgrind takes a
// few hundred milliseconds).
const auto KEY_TIMEOUT = std::chrono::seconds(20);

// Interpolates linearly between the two sorted values around position q * (n - 1): for 10, 20, 30,
// 40 and q = 0.25 the position is 0.75, which gives 10 + 0.75 * 10 = 17.5. The values must not be
// empty, since size() - 1 would wrap around. They come as a copy, so sorting leaves the caller's
// order alone.
double Quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const size_t below = static_cast<size_t>(at);
    // At q = 1 the position is the last element, and the one above it would lie past the end.
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (at - static_cast<double>(below)) * (values[above] - values[below]);
}

// Wakes a blocked event loop now and then, so that a key that never comes
// does not block it for good; it does nothing else.
gboolean WakeUp(gpointer)
{
    return G_SOURCE_CONTINUE;
}

// Compares two running counts, so a key that changes nothing leaves the field painted without a
// new draw.
bool Painted(const FieldWatch& watch)
{
    return watch.drawnChanges == watch.changes;
}

} // namespace

Person::Person() : m_display(XOpenDisplay(nullptr))
{
    int event = 0, error = 0, major = 0, minor = 0;
    if (m_display && !XTestQueryExtension(m_display, &event, &error, &major, &minor))
    {
        std::fprintf(stderr, "the X server has no XTest extension\n");
        XCloseDisplay(m_display);
        // Makes Ok() false and keeps the destructor from closing the display a second time.
        m_display = nullptr;
    }
}

Person::~Person()
{
    if (m_display)
        XCloseDisplay(m_display);
}

void Person::Type(KeySymbol key)
{
    // Only the key itself is sent, with no modifier, so a symbol on a shifted level arrives as
    // whatever its key gives unshifted.
    const KeyCode code = XKeysymToKeycode(m_display, key);
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    // The fake events wait in Xlib's output buffer, and no later call in this method would send
    // them.
    XFlush(m_display);
}

bool LoopPending()
{
    return g_main_context_pending(nullptr) != FALSE;
}

[[gnu::noinline]] double TimeKey(Person& person, KeySymbol key, KeyLoop& loop,
                                 const FieldWatch& watch)
{
    // The counts run on from key to key, so this key shows only as a difference; they must be read
    // before it is sent.
    const long presses = watch.presses;
    const long releases = watch.releases;
    // Iterate may block and the time limit is checked only between its calls, so this timer brings
    // control back to that check.
    const guint wakeUp = g_timeout_add(100, WakeUp, nullptr);
    const Clock::time_point start = Clock::now();
    person.Type(key);
    bool done = false;
    while (!done)
    {
        // Painted alone would hold before the key has even arrived, hence the wait for both its
        // press and its release.
        if (watch.presses > presses && watch.releases > releases && Painted(watch) &&
            !LoopPending())
        {
            // What the toolkit drew is on the screen once the server has done
            // its requests; the server may have sent events meanwhile.
            loop.RoundTrip();
            // If the round trip brought new events, the next pass handles them through Iterate and
            // then makes another round trip.
            done = !LoopPending();
            continue;
        }
        if (Clock::now() - start > KEY_TIMEOUT)
            break;
        loop.Iterate();
    }
    const Clock::time_point end = Clock::now();
    // Needed on both ways out: a timer left behind would go on waking the loop during later keys.
    g_source_remove(wakeUp);
    if (!done)
    {
        std::fprintf(stderr,
                     "a key was not over in time: %ld of 1 presses, %ld of 1 releases seen, "
                     "%s\n",
                     watch.presses - presses, watch.releases - releases,
                     Painted(watch) ? "the field drawn" : "the field not drawn after its change");
        return -1;
    }
    return std::chrono::duration<double>(end - start).count();
}

bool WaitQuiet(KeyLoop& loop, const FieldWatch& watch, int quietMs)
{
    const Clock::time_point start = Clock::now();
    // Each handled event restarts the quiet time: with quietMs 50 and the last event at 30 ms,
    // rest comes at about 80 ms.
    Clock::time_point busy = start;
    while (Clock::now() - start < std::chrono::seconds(10))
    {
        if (LoopPending())
        {
            loop.Iterate(); // something is ready: it does not block
            busy = Clock::now();
        }
        else if (Painted(watch) && Clock::now() - busy >= std::chrono::milliseconds(quietMs))
            return true;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::fprintf(stderr, "the event loop did not come to rest\n");
    return false;
}

bool Compare(const std::string& name, const std::string& what, std::vector<Side>& sides,
             const std::vector<Ratio>& ratios, int rounds, int warmup)
{
    std::printf("\n== %s: %s\n", name.c_str(), what.c_str());
    std::fflush(stdout);
    for (Side& side : sides)
    {
        side.times.clear();
        side.draws = 0;
    }
    // Warm-up rounds have negative numbers: with warmup 30 they run from -30 to -1, and recording
    // begins at 0.
    for (int round = -warmup; round < rounds; ++round)
    {
        // Adding warmup keeps the operand from being negative; in C++ -1 % 2 is -1, which would
        // never equal 1.
        const bool reverse = (round + warmup) % 2 == 1;
        for (size_t i = 0; i < sides.size(); ++i)
        {
            Side& side = sides[reverse ? sides.size() - 1 - i : i];
            if (!side.prepare())
                return false;
            // Read after prepare, so that the draws it causes are not counted for the key.
            const long draws = side.watch->draws;
            const double seconds = side.measure();
            if (seconds < 0)
            {
                std::fprintf(stderr, "%s, side %s, round %d failed\n", name.c_str(),
                             side.name.c_str(), round);
                return false;
            }
            if (round < 0)
                continue;
            side.times.push_back(seconds * 1e6);
            side.draws += side.watch->draws - draws;
        }
    }
    // Keyed by side name, so the names must differ or a later median replaces an earlier one.
    std::map<std::string, double> medians;
    for (const Side& side : sides)
    {
        // Needs at least one recorded round; ReadKeyOptions raises --rounds to 1 for this.
        const double median = Quantile(side.times, 0.5);
        medians[side.name] = median;
        std::printf("  %-22s median %8.1f us  quartiles %8.1f .. %8.1f  (%zu keys, %.2f draws "
                    "of the field a key)\n",
                    side.name.c_str(), median, Quantile(side.times, 0.25),
                    Quantile(side.times, 0.75), side.times.size(),
                    static_cast<double>(side.draws) / static_cast<double>(side.times.size()));
        std::printf("figure %s %s us: %.1f\n", name.c_str(), side.name.c_str(), median);
    }
    for (const Ratio& ratio : ratios)
    {
        const auto top = medians.find(ratio.top);
        const auto bottom = medians.find(ratio.bottom);
        if (top == medians.end() || bottom == medians.end())
            continue;
        std::printf("ratio %s %s / %s%s%s: %.3f\n", name.c_str(), ratio.top.c_str(),
                    ratio.bottom.c_str(), ratio.note.empty() ? "" : " ", ratio.note.c_str(),
                    top->second / bottom->second);
    }
    std::fflush(stdout);
    return true;
}

std::vector<char*> ReadKeyOptions(int argc, char** argv, KeyOptions& options)
{
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i)
    {
        // The lengths 9 and 7 are those of the prefixes, so the value starts right behind them.
        // atoi gives 0 for text that is no number, which makes one round here and no warm-up
        // below.
        if (std::strncmp(argv[i], "--rounds=", 9) == 0)
            options.rounds = std::max(1, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--warmup=", 9) == 0)
            options.warmup = std::max(0, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--only=", 7) == 0)
            options.only = argv[i] + 7;
        else if (std::strncmp(argv[i], "--side=", 7) == 0)
            options.side = argv[i] + 7;
        else
            rest.push_back(argv[i]);
    }
    // The null counts in the vector's size, so the matching argc is size() - 1. The entries point
    // at argv's own strings, not at copies.
    rest.push_back(nullptr);
    return rest;
}

bool LeftOut(const KeyOptions& options, const std::string& name)
{
    return !options.only.empty() && options.only != name;
}

bool KeepChosenSide(const KeyOptions& options, const std::string& name, std::vector<Side>& sides)
{
    // The sides that stay keep their order; Compare then skips the ratios that name a removed one.
    if (!options.side.empty())
        sides.erase(std::remove_if(sides.begin(), sides.end(),
                                   [&options](const Side& side) { return side.name != options.side; }),
                    sides.end());
    if (sides.empty())
        std::fprintf(stderr, "%s has no side %s\n", name.c_str(), options.side.c_str());
    return !sides.empty();
}
