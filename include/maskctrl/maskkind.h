// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_MASKKIND_H
#define MASKCTRL_MASKKIND_H

/// @file
/// The kinds of masked field and the mask's special characters.

/// What a masked field accepts and how a value is laid into its mask.
/// Fields take the plain integer; a value not listed renders like MASK_NONE
/// and accepts no typed character.
enum MaskKind
{
    MASK_ALPHANUMERIC = 0,   ///< Letters, digits, white space, "-", ".", "+"; filled from the left.
    MASK_ALPHABETIC = 1,     ///< Letters, white space, "-", ".", "+"; filled from the left.
    MASK_INTEGER = 2,        ///< Digits; right-aligned.
    MASK_SIGNED_INTEGER = 3, ///< Digits, "-", "+"; right-aligned, the sign at position 0.
    MASK_DECIMAL = 4,        ///< Digits, "."; a right-aligned number with the mask's decimals.
    MASK_SIGNED_DECIMAL = 5, ///< Digits, "-", ".", "+"; as MASK_DECIMAL, always signed.
    MASK_DIGIT_TEXT = 6,     ///< Digits, white space; filled from the left.
    MASK_NONE = 99           ///< Every character; the rendered mask followed by the value.
};

/// The mask's editable slot.
constexpr char MASK_SLOT = '#';
/// What an empty slot shows.
constexpr char MASK_PLACEHOLDER = '_';
/// The decimal point of the decimal kinds' masks.
constexpr char MASK_POINT = '.';

/// Why a typed or pasted character was left out of a field.
enum class MaskRefusal
{
    NONE,        ///< Nothing was refused.
    NOT_OF_KIND, ///< The field's kind does not take the character.
    PAST_END,    ///< No slot is left for it at or after the caret.
    ON_LITERAL   ///< It was typed on a literal, which the caret only passed.
};

#endif
