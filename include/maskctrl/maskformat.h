// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_MASKFORMAT_H
#define MASKCTRL_MASKFORMAT_H

/// @file
/// Window-free rules that lay a raw value into a mask and read it back.
/// A raw value is what stands in the editable slots, without placeholders and
/// literals (for the decimal kinds with the decimal point).

#include <wx/string.h>

#include "maskctrl/maskctrldef.h"

namespace maskctrl
{

/// How a kind lays a value into its mask.
enum class MaskFill
{
    LEFT,   ///< Kinds 0, 1, 6: into the "#" slots from the left.
    RIGHT,  ///< Kinds 2 to 5: right-aligned over "#" and "." positions.
    APPEND  ///< Every other kind: the rendered mask followed by the value.
};

/// How a field of this kind lays a value into its mask.
MASKCTRL_API MaskFill FillOf(int kind);
/// Whether the kind is MASK_DECIMAL or MASK_SIGNED_DECIMAL.
MASKCTRL_API bool IsDecimalKind(int kind);
/// Whether the kind is MASK_SIGNED_INTEGER or MASK_SIGNED_DECIMAL.
MASKCTRL_API bool IsSignedKind(int kind);

/// The mask with every "#" shown as the placeholder "_".
MASKCTRL_API wxString RenderMask(const wxString& mask);

/// Digits after the last "." of the mask: the decimals of a decimal field.
MASKCTRL_API int CountDecimals(const wxString& mask);

/// Normalises a decimal field's text to a number with the mask's decimals
/// («12.5» → «12.50», «+12.50» for the signed kind); other kinds unchanged.
MASKCTRL_API wxString FormatNumber(int kind, const wxString& mask, const wxString& text);

/// A value laid into a mask, as RenderValue gives it.
struct Rendering
{
    wxString display;  ///< The text the field shows.
    wxString value;    ///< The value as kept, after normalising.
};

/// What SetRawValue shows for a value, and the value it keeps. Characters a
/// native field cannot hold are dropped from the value first. The integer kinds
/// lay a value of digits and signs as it stands, any other as the whole number
/// it begins with («12.7» as «13»), and nothing when it begins with no finite one.
MASKCTRL_API Rendering RenderValue(int kind, const wxString& mask, const wxString& value);

/// Whether a rendering shows its whole value: read back, the text gives the
/// value kept («1000000.00» in the mask "######.##" shows «000000.00» and does not).
MASKCTRL_API bool ShowsWholeValue(int kind, const wxString& mask, const Rendering& rendering);

/// The display of a raw value that is already in its normal form, as
/// ExtractRawValue gives it: RenderValue without normalising it again.
MASKCTRL_API wxString RenderNormalised(int kind, const wxString& mask, const wxString& raw);

/// The raw value of a displayed text, decimal kinds normalised by FormatNumber.
MASKCTRL_API wxString ExtractRawValue(int kind, const wxString& mask, const wxString& display);

/// Whether a text has its mask's shape: as long as the mask, every literal in
/// its place (the right-filled kinds may show a sign at position 0, and there a
/// "." is a slot too). True for a field without a mask and for kinds outside 0 to 6.
MASKCTRL_API bool KeepsMaskShape(int kind, const wxString& mask, const wxString& text);

/// The displayed text with every placeholder "_" shown as a blank.
MASKCTRL_API wxString BlankPlaceholders(const wxString& display);

} // namespace maskctrl

#endif
