// Bit-text routines of constant evaluation: texts of the characters 0, 1, x and z, most
// significant first, turned into binary, hexadecimal, octal and display texts. They know
// nothing of parse trees or values. Results are new kernel strings owned by the caller; a
// null text gives null (0 for the tests).
#ifndef DRAVIK_VERI_UTIL_STAT_H
#define DRAVIK_VERI_UTIL_STAT_H

#include <cstdint>

class VeriUtil {
public:
    // Exactly 32 characters of the 32-bit pattern.
    static char *IntToBin(int value);
    // One digit per 4 (3) bits counted from the right, leading zeros kept, digits above 9
    // in lower case. A group of all x gives 'x', all z 'z'; x mixed with other bits 'X',
    // else z mixed 'Z'.
    static char *BinToHex(const char *bits);
    static char *BinToOct(const char *bits);
    // Takes the text over. A shorter text gets blanks in front up to the width; a longer
    // one keeps its last max(width, S) characters, S being the length left after the
    // leading '0's and all but one of a following run of one repeated x or z (S >= 1).
    static char *FitToWidth(char *text, unsigned width);
    static unsigned IsAllX(const char *bits);
    static unsigned IsAllZ(const char *bits);
    // Some z or Z and no x or X.
    static unsigned HasZNoX(const char *bits);
    // The last 32 characters as an unsigned number, every character other than '0' a one.
    static uint32_t BinToUnsigned(const char *bits, unsigned is_signed = 0);
};

#endif
