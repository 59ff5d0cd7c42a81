// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef FUZZ_FUZZINPUT_H
#define FUZZ_FUZZINPUT_H

// Reads the fuzzer's bytes, front to back, as the values a field can meet.
// Past the end every read gives 0, so any input decodes.
//
// kind:  one byte: 0-7 as they are, 8 is 99, 9 is -1, 10 is 1000, anything
//        else is followed by four bytes of any int.
// text:  a length byte, then that many characters. Length 255 is followed by
//        two bytes of length; length 254 by a count byte and a text that is
//        repeated that many times (long masks from short inputs). No text is
//        longer than MaxText(): eight characters for each input byte, at most
//        MAX_TEXT, so the lengths grow with what libFuzzer lets the input grow to.
// mask:  one byte: below 128 a kind as above (that byte its first) and a text,
//        the kinds' mask; 128 and above (half of the bytes) a text in Qt's
//        input-mask syntax, whose characters below 32 pick Qt's mask characters.
// char:  one byte: 0-15 pick a character that masks care about ("#", ".", "_",
//        "€", NUL, signs, digits...), 255 is followed by three bytes of any
//        value (past the last code point too, which a wide string can hold), anything else is that Latin-1 character (U+0010 to U+00FE).

#include "maskctrl/maskkind.h"
#include "core/masklayout.h"

#include <wx/string.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstdint>

class FuzzInput
{
public:
    FuzzInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool AtEnd() const { return m_pos >= m_size; }

    uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

    uint32_t Bytes(int count)
    {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 8) | Byte();
        return value;
    }

    int Kind() { return KindOf(Byte()); }

    // A field's mask: a kind and its mask, or half the time a mask in Qt's syntax.
    struct Mask
    {
        int kind = MASK_NONE;
        wxString mask;
        bool input = false;

        maskctrl::MaskLayout Layout() const
        {
            return input ? maskctrl::CompileInputMask(mask) : maskctrl::CompileMask(kind, mask);
        }
    };

    Mask AnyMask()
    {
        Mask mask;
        const uint8_t b = Byte();
        mask.input = b >= 128;
        if (mask.input)
            mask.mask = InputMaskText();
        else
        {
            mask.kind = KindOf(b);
            mask.mask = Text();
        }
        return mask;
    }

    int KindOf(uint8_t b)
    {
        if (b < 8)
            return b;
        switch (b)
        {
            case 8: return MASK_NONE;
            case 9: return -1;
            case 10: return 1000;
            default: return static_cast<int>(Bytes(4));
        }
    }

    wxUniChar Char() { return CharOf(Byte()); }

    wxUniChar CharOf(uint8_t b)
    {
        static const wxUniChar interesting[16] = {'#', '#', '#', '.', '_', '-', '+', '0',
                                                  '7', ' ', 'a', 'Z', 0x20AC, 0, 0xE9, '('};
        if (b < 16)
            return interesting[b];
        if (b == 255)
            return wxUniChar(Bytes(3));
        // The code point itself: wxUniChar(unsigned char) would decode the byte
        // in the C locale, where 0x80 to 0xFE are no characters at all.
        return wxUniChar(static_cast<wxUint32>(b));
    }

    wxString Text()
    {
        const size_t most = MaxText();
        size_t length = Byte();
        size_t repeat = 1;
        if (length == 255)
            length = Bytes(2);
        else if (length == 254)
        {
            repeat = Byte();
            length = Byte();
        }
        wxString text;
        for (size_t i = 0; i < length && i < most && !AtEnd(); ++i)
            text += Char();
        wxString repeated = text;
        for (size_t i = 1; i < repeat && repeated.length() + text.length() <= most; ++i)
            repeated += text;
        return repeated;
    }

    // A mask in Qt's syntax: its classes, case switches, escapes, the blank's ";"
    // and the reserved characters come often, any other character as in Text().
    wxString InputMaskText()
    {
        static const char qt[] = "AaNnXx90DdHhBb#<>!\\;{}[]-: ._9A/";
        static_assert(sizeof(qt) == 33, "32 mask characters");
        const size_t length = Byte();
        wxString text;
        for (size_t i = 0; i < length && i < MaxText() && !AtEnd(); ++i)
        {
            const uint8_t b = Byte();
            text += b < 32 ? wxUniChar(qt[b]) : CharOf(b);
        }
        return text;
    }

    // The longest text any read gives for this input.
    size_t MaxText() const { return std::min(MAX_TEXT, 8 * m_size); }

    static constexpr size_t MAX_TEXT = 4096;

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// Fails the run with a message: the fuzzer reports it and keeps the input.
#define FUZZ_CHECK(condition)                                                        \
    do                                                                               \
    {                                                                                \
        if (!(condition))                                                            \
        {                                                                            \
            std::fprintf(stderr, "%s:%d: %s does not hold\n", __FILE__, __LINE__,    \
                         #condition);                                                \
            std::abort();                                                            \
        }                                                                            \
    } while (false)

#endif
