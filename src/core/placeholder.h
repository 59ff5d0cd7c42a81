// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_PLACEHOLDER_H
#define MASKCTRL_PLACEHOLDER_H

#include <wx/string.h>

#include "maskctrl/maskctrldef.h"
#include "maskctrl/maskkind.h"

namespace maskctrl
{

/// @file
/// An empty slot shown with a character of one's choice, and a decimal field's
/// point shown as the locale writes it. Every rule of the mask reads and writes
/// "_" for an empty slot and "." for the point; only the native field shows the
/// other characters, so these two translate between the two at its edge.

/// The character an empty slot shows while the field hides its placeholders
/// (out of focus): a no-break space, which no kind lets in, so it always reads as empty.
constexpr wxChar MASK_HIDDEN_PLACEHOLDER = 0xA0;

/// The text as the field shows it: each "_" that stands on a slot of the mask
/// shows as placeholder, and each "." on a slot or on the mask's "." as point
/// (a decimal field's point as the locale writes it). The text begins at
/// position offset of the field.
wxString ShowPlaceholders(const wxString& mask, const wxString& text,
                          wxUniChar placeholder, long offset = 0,
                          wxUniChar point = MASK_POINT);

/// What the rules read from a text the field shows: each placeholder that
/// stands on a slot of the mask reads as "_", and each point on a slot or on
/// the mask's "." as "." (where the two are one character, as the placeholder).
wxString ReadPlaceholders(const wxString& mask, const wxString& shown,
                          wxUniChar placeholder, wxUniChar point = MASK_POINT);

struct MaskLayout;

/// ShowPlaceholders and ReadPlaceholders over a layout: its blank is the
/// empty slot the rules read.
wxString ShowPlaceholders(const MaskLayout& layout, const wxString& text,
                          wxUniChar placeholder, long offset = 0,
                          wxUniChar point = MASK_POINT);
wxString ReadPlaceholders(const MaskLayout& layout, const wxString& shown,
                          wxUniChar placeholder, wxUniChar point = MASK_POINT);

} // namespace maskctrl

#endif
