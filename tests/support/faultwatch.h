// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef TESTS_SUPPORT_FAULTWATCH_H
#define TESTS_SUPPORT_FAULTWATCH_H

// Every fault the toolkit reports fails the test it happens in: a failed wx
// assertion, a wx log error or warning, and a GLib, GDK or GTK critical or
// warning. A fault outside any test (at start-up or shut-down) fails the program.

// Installs the handlers: first thing in main, and again once the toolkit has started.
void WatchToolkitFaults();

// RUN_ALL_TESTS, failing also when a fault came outside every test.
int RunTestsWatchingFaults();

// Whether a line a program wrote to its standard error reports a fault: the
// toolkit's criticals and warnings, failed wx assertions, sanitizer reports.
bool IsFaultReport(const char* line);

#endif
