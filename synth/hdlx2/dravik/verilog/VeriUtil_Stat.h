// Four-state bit strings of constant evaluation: texts of the characters 0, 1, x and z
// (X, Z and ? as a source literal wrote them), most significant bit first, and the
// operations that read literals, convert between numbers and bits, print them and compute
// on them. They know nothing of parse trees or values.
//
// Every string result is a new kernel string owned by the caller (Strings::free); inputs
// are only read, except by FitToWidth, which takes its text over. A null input gives a null
// result (0 for the operations that answer numbers). Signedness is never stored in a
// string: a signed string is negative when its first character is '1'.
//
// The arithmetic (Add, Subtract, Multiply, Divide, Modulo, Power) treats its operands as
// binary: '1' counts as one and every other character as zero. Operations that make a
// string of a computed width answer null beyond WidthLimit() bits.
#ifndef DRAVIK_VERI_UTIL_STAT_H
#define DRAVIK_VERI_UTIL_STAT_H

#include <cstdint>

class BitStrings {
public:
    BitStrings() = delete;

    // The widest string the operations make: 2 to the power min(veri_max_array_size, 31).
    static unsigned long WidthLimit();

    // ---- Reading literals and digits ----
    // A based literal (8'shF0, 'b1x, 'o7) or an unbased unsized one ('0 '1 'x 'z) at its
    // width; an unsized literal takes the hint when it is positive, else 32. *is_signed
    // (may be null) receives 1 for a signed literal. Null for any other text and for a
    // size of 2^31 or more.
    static char *LiteralToBin(const char *literal, unsigned *is_signed, int width_hint);
    // 4 (3) bits per digit; ?, z and Z give z bits, any other non-digit x bits, '_' is
    // skipped. *length (may be null) receives the number of bits.
    static char *HexToBin(const char *digits, unsigned *length);
    static char *OctToBin(const char *digits, unsigned *length);
    static char *DecToBin(const char *digits, unsigned *length);
    // 8 bits per character of the first count characters (0: up to the first NUL), each
    // character as it is (no escapes are read: string values hold their bytes).
    static char *AsciiToBin(const char *text, unsigned long count);

    // ---- Numbers from bit strings ----
    // The 32 least significant positions, every character but '0' a one; a signed string
    // starting with '1' is minus the value of its negation.
    static int BinToInt(const char *bits, unsigned is_signed);
    // The 64 least significant positions, only '1' a one; a shorter signed string is
    // sign-extended.
    static int64_t BinToLong(const char *bits, unsigned is_signed);
    static uint64_t BinToULong(const char *bits);
    // The sum of the powers of two of the '1' positions.
    static double BinToReal(const char *bits, unsigned is_signed);
    // The double (float) whose IEEE 754 pattern is the last 64 (32) positions.
    static double BitsToReal(const char *bits);
    static float BitsToShortReal(const char *bits);
    // $clog2 of a binary string; 0 for one holding anything but 0 and 1.
    static unsigned Clog2(const char *bits);

    // ---- Bit strings from numbers ----
    static char *LongToBin(int64_t value);
    static char *ULongToBin(uint64_t value);
    static char *UIntToBin(uint32_t value);
    static char *RealToBits(double value);
    static char *ShortRealToBits(float value);

    // ---- Texts from bit strings ----
    // One digit per 4 (3) bits counted from the right, digits above 9 in upper case. A
    // group of all x gives 'x', all z 'z'; x mixed with other bits 'X', else z mixed 'Z'.
    static char *BinToHex(const char *bits);
    static char *BinToOct(const char *bits);
    // Characters of 8 bits each from the right (the first holds the leftover bits), zero
    // bytes included; *count (may be null) receives their number. Null unless the string is
    // binary.
    static char *BinToAscii(const char *bits, unsigned long *count);
    // Takes the text over. A shorter text gets blanks in front up to the width; a longer
    // one keeps its last max(width, S) characters, S being the length left after the
    // leading '0's and all but one of a following run of one repeated x or z (S >= 1).
    static char *FitToWidth(char *text, unsigned width);

    // ---- Width and sign ----
    // The last width characters, or the string with copies of its first character
    // (extend set) or '0' in front.
    static char *Resize(const char *bits, unsigned long width, unsigned extend);
    static char *AllX(unsigned long width);
    // One character longer: plus one, the carry passing every character but '0'.
    static char *Increment(const char *bits);
    // Two's complement at the same width; non-binary characters become x.
    static char *Negate(const char *bits);

    // ---- Bitwise (equal widths; null otherwise) ----
    static char *BitAnd(const char *a, const char *b);
    static char *BitOr(const char *a, const char *b);
    static char *BitXor(const char *a, const char *b);
    static char *BitXnor(const char *a, const char *b);
    // The value of ?: under an unknown condition: equal known bits stay, others become x.
    static char *Merge(const char *a, const char *b);
    static char *BitNot(const char *bits);
    // Keeps the width: left shifts bring in '0', right shifts the fill character.
    static char *Shift(const char *bits, unsigned left, unsigned long count, char fill);

    // ---- Reductions and logical operators (one-character results) ----
    static char *ReduceAnd(const char *bits);
    static char *ReduceOr(const char *bits);
    static char *ReduceXor(const char *bits);
    static char *LogicalNot(const char *bits);
    static char *LogicalAnd(const char *a, const char *b);
    static char *LogicalOr(const char *a, const char *b);

    // ---- Arithmetic ----
    // Modulo 2^width of two strings of one width (null otherwise), plus the carry-in '1'.
    static char *Add(const char *a, const char *b, char carry);
    static char *Subtract(const char *a, const char *b, char carry);
    // The product at the sum of the widths; "0" when an operand is all '0'.
    static char *Multiply(const char *a, const char *b);
    static char *SignedMultiply(const char *a, const char *b);
    // The quotient truncated toward zero at the wider operand's width; all x for a zero
    // divisor.
    static char *Divide(const char *a, const char *b, unsigned is_signed);
    // The remainder with the sign of a (the caller brings it to its width).
    static char *Modulo(const char *a, const char *b, unsigned is_signed);
    // a to the power b at the result width (0: the exact width of the power): squares and
    // products are kept modulo 2^width, so the time and memory stay bounded by the width.
    static char *Power(const char *base, const char *exponent, unsigned base_signed, unsigned exponent_signed,
                       unsigned long width);
    // A narrow base to the power e (at least 1; exponent holds its bits) whose result needs
    // 64 bits or more; the width of the result varies.
    static char *PowerBySquaring(const char *base, const char *exponent, unsigned is_signed, uint64_t e);

    // ---- Relations ----
    // "1" or "0" for two strings of one width; null otherwise.
    static char *LessThan(const char *a, const char *b, unsigned is_signed);
    static char *GreaterThan(const char *a, const char *b, unsigned is_signed);
    static char *LessEqual(const char *a, const char *b, unsigned is_signed);
    static char *GreaterEqual(const char *a, const char *b, unsigned is_signed);
    // "1", "0" or "x" for ===, == and ==? (tokens 270, 272, 551) of two strings of one width.
    static char *Equal(const char *a, const char *b, unsigned token);
    // !==, != and !=? (271, 273, 552); the shorter operand is extended by its first character.
    static char *NotEqual(const char *a, const char *b, unsigned token);
    // A case item match under case, casex or casez (299, 300, 301); 0 for randcase.
    static unsigned CaseMatch(const char *a, const char *b, unsigned token);

    // ---- Predicates ----
    static unsigned IsZero(const char *bits);
    static unsigned IsAllX(const char *bits);
    static unsigned IsAllZ(const char *bits);
    // Some z or Z and no x or X.
    static unsigned HasZWithoutX(const char *bits);
    // Some character other than '0' and '1'.
    static unsigned HasXZ(const char *bits);
};

#endif
