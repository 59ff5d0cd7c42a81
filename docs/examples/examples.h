// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef DOCS_EXAMPLES_EXAMPLES_H
#define DOCS_EXAMPLES_EXAMPLES_H

// The examples the API reference shows (@snippet). Each runs its example in a
// shown window and gives back, in order, what the example's comments claim
// between « and », so that a test can hold the comments to the code.

#include <wx/string.h>

#include <vector>

class wxDialog;
class wxWindow;

std::vector<wxString> RunFieldExample(wxWindow* parent);
std::vector<wxString> RunRefusalExample(wxWindow* parent);
std::vector<wxString> RunValidatorExample(wxDialog* dialog);

#endif
