// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef TESTS_GUI_README_EXAMPLES_H
#define TESTS_GUI_README_EXAMPLES_H

// The C++ blocks of the README and docs/, made functions by
// readme_examples.py: each runs its block on fields in parent and gives back,
// in order, what the block's comments claim between « and ».

#include <wx/string.h>

#include <vector>

class wxWindow;

struct ReadmeExample
{
    const char* block; // the heading it stands under, as the test names it
    std::vector<wxString> (*run)(wxWindow* parent);
};

std::vector<ReadmeExample> ReadmeExamples();

#endif
