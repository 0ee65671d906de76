// Bit-text routines of constant evaluation.
#include "VeriUtil_Stat.h"

#include <cstring>

#include "Strings.h"

namespace {

unsigned IsX(char c) { return c == 'x' || c == 'X'; }
unsigned IsZ(char c) { return c == 'z' || c == 'Z'; }

// Digits of 'group_bits' bits each, groups taken from the least significant end. A short
// most significant group is classified as if padded with copies of its own least
// significant character; its missing bits count as 0 for the digit value.
char *BinToBase(const char *bits, unsigned group_bits)
{
    if (!bits) return nullptr;
    const size_t length = std::strlen(bits);
    const size_t digits = (length + group_bits - 1) / group_bits;
    char *result = Strings::allocate(digits);
    for (size_t d = 0; d < digits; d++) {
        // The group of digit d (0 is the rightmost) covers [first, last).
        const size_t last = length - d * group_bits;
        const size_t first = last >= group_bits ? last - group_bits : 0;
        unsigned all_x = 1, all_z = 1, any_x = 0, any_z = 0, other = 0, value = 0;
        for (size_t i = first; i < last; i++) {
            const char c = bits[i];
            all_x &= IsX(c);
            all_z &= IsZ(c);
            any_x |= IsX(c);
            any_z |= IsZ(c);
            if (c != '0' && c != '1' && !IsX(c) && !IsZ(c)) other = 1;
            value = value * 2 + (c == '1' ? 1 : 0);
        }
        char digit;
        if (all_x) digit = 'x';
        else if (all_z) digit = 'z';
        else if (any_x) digit = 'X';
        else if (any_z) digit = 'Z';
        else if (other) digit = 'X';
        else digit = (char)(value < 10 ? '0' + value : 'a' + value - 10);
        result[digits - 1 - d] = digit;
    }
    result[digits] = 0;
    return result;
}

} // namespace

char *VeriUtil::IntToBin(int value)
{
    char *result = Strings::allocate(32);
    const uint32_t u = static_cast<uint32_t>(value);
    for (unsigned i = 0; i < 32; i++) result[i] = (u >> (31 - i)) & 1u ? '1' : '0';
    result[32] = 0;
    return result;
}

char *VeriUtil::BinToHex(const char *bits) { return BinToBase(bits, 4); }

char *VeriUtil::BinToOct(const char *bits) { return BinToBase(bits, 3); }

char *VeriUtil::FitToWidth(char *text, unsigned width)
{
    if (!text) return nullptr;
    const size_t length = std::strlen(text);
    if (length == width) return text;
    if (length < width) {
        char *result = Strings::allocate(width);
        std::memset(result, ' ', width - length);
        std::memcpy(result + (width - length), text, length + 1);
        Strings::free(text);
        return result;
    }
    size_t lead = 0;
    while (lead < length && text[lead] == '0') lead++;
    // All but one of a run of one repeated x or z character.
    if (lead < length && (IsX(text[lead]) || IsZ(text[lead]))) {
        while (lead + 1 < length && text[lead + 1] == text[lead]) lead++;
    }
    size_t significant = length - lead;
    if (!significant) significant = 1;
    const size_t keep = significant > width ? significant : width;
    if (keep >= length) return text;
    char *result = Strings::dup(text + (length - keep));
    Strings::free(text);
    return result;
}

unsigned VeriUtil::IsAllX(const char *bits)
{
    if (!bits) return 0;
    for (const char *c = bits; *c; c++)
        if (!IsX(*c)) return 0;
    return 1;
}

unsigned VeriUtil::IsAllZ(const char *bits)
{
    if (!bits) return 0;
    for (const char *c = bits; *c; c++)
        if (!IsZ(*c)) return 0;
    return 1;
}

unsigned VeriUtil::HasZNoX(const char *bits)
{
    if (!bits) return 0;
    unsigned any_z = 0;
    for (const char *c = bits; *c; c++) {
        if (IsX(*c)) return 0;
        any_z |= IsZ(*c);
    }
    return any_z;
}

uint32_t VeriUtil::BinToUnsigned(const char *bits, unsigned /*is_signed*/)
{
    if (!bits) return 0;
    const size_t length = std::strlen(bits);
    uint32_t value = 0;
    for (size_t i = length > 32 ? length - 32 : 0; i < length; i++) value = (value << 1) | (bits[i] != '0' ? 1u : 0u);
    return value;
}
