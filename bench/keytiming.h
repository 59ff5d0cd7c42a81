// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef BENCH_KEYTIMING_H
#define BENCH_KEYTIMING_H

// What the keystroke benchmarks of both toolkits share: real keys through the
// X server (XTest, as a person's keyboard), the timing of one key from its
// press to the event loop idle with the field repainted, and the comparison
// of sides measured in turn (ABBA) and summed up by their medians. The
// toolkit's event loop must run on GLib's default main context (GTK's does,
// and Qt's on Linux unless told otherwise).

#include <functional>
#include <string>
#include <vector>

// What a toolkit tells about one field, kept up to date by its signals.
struct FieldWatch
{
    long presses = 0;      // key presses the toolkit has handed to the field
    long releases = 0;     // and key releases
    long changes = 0;      // changes of its text, caret or selection
    long drawnChanges = 0; // the changes there were when it was last drawn
    long draws = 0;
};

// The toolkit's part of a key's timing.
class KeyLoop
{
public:
    virtual ~KeyLoop() = default;
    // Waits for and handles the next thing the event loop has (or wakes up).
    virtual void Iterate() = 0;
    // Returns once the X server has handled every request the toolkit sent.
    virtual void RoundTrip() = 0;
};

// Xlib's names, without its header, which Qt's headers cannot follow.
struct _XDisplay;
using KeySymbol = unsigned long; // KeySym

// The person at the keyboard: a connection of its own to the X server.
class Person
{
public:
    Person();
    ~Person();
    Person(const Person&) = delete;
    Person& operator=(const Person&) = delete;

    bool Ok() const { return m_display != nullptr; }
    // Press and release, as a key is typed.
    void Type(KeySymbol key);

private:
    _XDisplay* m_display;
};

// The time from the key's press to the event loop idle with the field drawn
// after its last change and the X server done with the drawing; negative
// when that did not come within the time allowed.
double TimeKey(Person& person, KeySymbol key, KeyLoop& loop, const FieldWatch& watch);

// Runs the event loop (not blocking) until it is idle, the field is drawn
// after its last change and quietMs have passed since then: the pause between
// a person's keys, after which the toolkit would draw a key's change at once.
// False when that did not come within a few seconds.
bool WaitQuiet(KeyLoop& loop, const FieldWatch& watch, int quietMs);

// Whether GLib's default main context has something ready.
bool LoopPending();

// One side of a comparison: puts its field in the state before the key (not
// timed), then times one key; returns the seconds, or negative after printing
// what went wrong.
struct Side
{
    std::string name;
    std::function<bool()> prepare;
    std::function<double()> measure;
    const FieldWatch* watch = nullptr; // the field's
    std::vector<double> times; // microseconds, the recorded keys
    long draws = 0;            // the field's draws in the recorded keys
};

// A ratio to print: the median of side `top` over that of side `bottom`, and
// what it means; a ratio of a side that did not run is left out.
struct Ratio
{
    std::string top;
    std::string bottom;
    std::string note;
};

// Measures `rounds` keys a side after `warmup` unrecorded rounds, the sides
// in turn and in the reverse order every second round (ABBA), so that a drift
// of the machine weighs on all alike. Prints each side's median and quartiles
// (lines "figure NAME SIDE µs: MEDIAN") and each ratio (lines "ratio NAME TOP /
// BOTTOM[ NOTE]: VALUE"). False when a side failed.
bool Compare(const std::string& name, const std::string& what, std::vector<Side>& sides,
             const std::vector<Ratio>& ratios, int rounds, int warmup);

// The command line of the key benchmarks: --rounds=N keys a side, --warmup=N
// unrecorded rounds before them, --only=NAME that comparison alone, and
// --side=SIDE with it that side alone (for a profiler).
struct KeyOptions
{
    int rounds = 1000;
    int warmup = 30;
    std::string only;
    std::string side;
};

// Takes the benchmark's own options out of the command line; what is left
// (the toolkit's), ending in a null pointer.
std::vector<char*> ReadKeyOptions(int argc, char** argv, KeyOptions& options);

// Whether --only leaves comparison `name` out.
bool LeftOut(const KeyOptions& options, const std::string& name);

// Keeps the side that --side names, if it is given; false, with a message,
// when it names none of them.
bool KeepChosenSide(const KeyOptions& options, const std::string& name, std::vector<Side>& sides);

#endif
