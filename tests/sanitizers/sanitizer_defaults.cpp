// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Options the sanitizer runtimes read at start-up, built into every program of
// the sanitizer build so that the tests and the demo they start all use them.

#include <cstdlib>

// The toolkit's libraries have no frame pointers: the fast unwinder's stack of
// an allocation inside them ends in the library that allocates. That is enough
// to tell fontconfig's and D-Bus's leaks by, but the accessibility bridge's and
// the emoji chooser's (below) are told by a frame deeper in GTK, which only the
// slow unwinder reaches, at ten times the cost of a keystroke in a long text
// (every allocation and every free is unwound). A stack too short can only make
// a suppression miss, never hide a leak.
#ifdef MASKCTRL_FULL_STACKS
// The demo, where a person may open anything of GTK's.
#define MASKCTRL_UNWIND "fast_unwind_on_malloc=0"
#else
// The tests, which start GTK without its accessibility bridge (their screen
// reader test reads the demo) and open no emoji chooser.
#define MASKCTRL_UNWIND "fast_unwind_on_malloc=1"
static const int g_noAccessibilityBridge = setenv("NO_AT_BRIDGE", "1", 0);
#endif

extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:" MASKCTRL_UNWIND;
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// Allocations that the toolkit's libraries keep until the process ends. None of
// these libraries calls back into the project's code, so no leak of ours can hide here.
extern "C" const char* __lsan_default_suppressions()
{
    return
        // fontconfig keeps its configuration, patterns and font cache for the process's life.
        "leak:libfontconfig.so\n"
        // GTK's accessibility bridge keeps its D-Bus connection state from start-up to exit.
        "leak:atk_bridge_adaptor_init\n"
        "leak:libdbus-1.so\n"
        // glibc's newlocale loses the name list of a locale as wxUILocale asks for
        // it under its spellings (with and without the UTF-8 suffix), once a locale.
        "leak:__newlocale\n"
        // The same leak as the fast unwinder tells it: its stack ends in the
        // glibc function that builds the list, which the project never calls.
        "leak:__argz_add_sep\n"
        // GTK's emoji chooser keeps the keyword lists it takes out of its emoji
        // data (g_variant_get with "^a&s", never freed). GVariant is called by
        // neither the project nor the parts of wx it uses.
        "leak:g_variant_get_strv\n";
}
