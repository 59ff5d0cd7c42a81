// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_TEXTEDIT_H
#define MASKCTRL_TEXTEDIT_H

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxTextCtrl;

// Replaces the characters [from, to) of the field's text with text and puts
// the caret after it, with as few of the toolkit's changes as it allows, one
// file per port (textedit_gtk.cpp, textedit_other.cpp).
void ReplaceRange(wxTextCtrl* field, long from, long to, const wxString& text);

// Where the caret at pos stands in the field's client coordinates, the top of
// its line: GTK's entry tells no coordinates of a position (PositionToCoords),
// its text layout does.
wxPoint CaretCoords(const wxTextCtrl* field, long pos);

// The caret position nearest a point of the field's client area, as a click
// puts it (the right half of a character is nearer the position after it).
long PositionAtPoint(const wxTextCtrl* field, const wxPoint& point);

// Whether the native control has a length limit of its own (SetMaxLength's),
// which a masked field, whose mask holds its length, does without.
bool HasNativeLimit(const wxTextCtrl* field);

#endif
