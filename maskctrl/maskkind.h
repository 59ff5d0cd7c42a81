#ifndef MASKCTRL_MASKKIND_H
#define MASKCTRL_MASKKIND_H

// What a masked field accepts and how a value is laid into its mask.
// Fields take the plain integer; a value not listed renders like MASK_NONE
// and accepts no typed character.
enum MaskKind
{
    MASK_ALPHANUMERIC = 0,   // letters, digits, white space, "-", ".", "+"; left fill
    MASK_ALPHABETIC = 1,     // letters, white space, "-", ".", "+"; left fill
    MASK_INTEGER = 2,        // digits; right-aligned
    MASK_SIGNED_INTEGER = 3, // digits, "-", "+"; right-aligned, sign at position 0
    MASK_DECIMAL = 4,        // digits, "."; right-aligned number with the mask's decimals
    MASK_SIGNED_DECIMAL = 5, // digits, "-", ".", "+"; as MASK_DECIMAL, always signed
    MASK_DIGIT_TEXT = 6,     // digits, white space; left fill
    MASK_NONE = 99           // every character; the rendered mask followed by the value
};

// The mask's editable slot, the placeholder an empty slot shows, and the decimal point.
constexpr char MASK_SLOT = '#';
constexpr char MASK_PLACEHOLDER = '_';
constexpr char MASK_POINT = '.';

#endif
