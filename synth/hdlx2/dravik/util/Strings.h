// Operations on the kernel's plain zero-terminated strings.
//
// Null stands for no string and every operation accepts it. Every operation that returns a
// string returns a new array owned by the caller, to be released with Strings::free; only
// to_lower and to_upper change their argument in place and return it. Truth values are 1/0.
// Binary texts hold '0'/'1' digits, decimal texts decimal digits, most significant first.
#ifndef DRAVIK_STRINGS_H
#define DRAVIK_STRINGS_H

#include <cstdint>
#include <iosfwd>

class Array;

class Strings {
public:
    Strings() = delete;

    // ---- Making, copying, releasing ----
    static unsigned long len(const char *s);
    static char *dup(const char *s);
    static void free(const char *s);
    // Buffer of n + 1 characters, first character the terminator.
    static char *allocate(unsigned long n);
    // Null when s1 is null; null among s2 to s9 are skipped.
    static char *concat(const char *s1, const char *s2 = nullptr, const char *s3 = nullptr,
                        const char *s4 = nullptr, const char *s5 = nullptr,
                        const char *s6 = nullptr, const char *s7 = nullptr,
                        const char *s8 = nullptr, const char *s9 = nullptr);
    // Joins the strings (char *) of the array with the separator before each non-null element
    // of index above 0. total is the result length, 0 to compute it. Null when nothing to join.
    static char *join(const Array *strings, unsigned long total = 0,
                      const char *separator = nullptr);

    // ---- Comparing and classifying ----
    // Identical pointers, or both non-null with the same characters. In line: most calls
    // compare names that differ in their first character.
    static int equal(const char *a, const char *b)
    {
        if (a == b) return 1;
        if (!a || !b || *a != *b) return 0;
        return *a ? equal_rest(a + 1, b + 1) : 1;
    }
    // First n characters agree; n of 0 or below compares the whole strings.
    static int equal_n(const char *a, const char *b, int n);
    // As equal, ASCII letters folded.
    static int equal_nocase(const char *a, const char *b);
    static int has_upper(const char *s);
    static int is_digits(const char *s);
    static int is_lower(const char *s);

    // ---- Case mapping in place (ASCII and Latin-1 letters) ----
    static char *to_lower(char *s);
    static char *to_upper(char *s);

    // ---- Numbers and text (independent of the process locale) ----
    static char *itoa(int value);
    // General notation with precision significant digits, decimal point always present,
    // trailing fraction zeros removed except the first digit; 'E' when upper, else 'e'.
    static char *dtoa(double value, unsigned precision, int upper);
    // The shortest text that strtod reads back to the same value: the fewest significant digits
    // that do, positional ("0.001", "2.5", "100.0") or with an exponent ("1.5E-7", "1.0E10"),
    // whichever is shorter (positional on a tie); always a point with a digit on each side.
    // Infinities and not-a-number as dtoa writes them.
    static char *dtoa_shortest(double value);
    // *error: 1 when no number could be read, else 0. *end: first character after the number.
    static double strtod(const char *s, const char **end = nullptr, int *error = nullptr);
    static double atof(const char *s, int *error = nullptr);
    // Writes s with the five XML escapes.
    static void xml_escape(const char *s, std::ostream &os);

    // ---- Binary and decimal text arithmetic ----
    // Exactly bits characters (0 means 64) of the value in two's complement.
    static char *int_to_bin(int64_t value, unsigned bits);
    static uint64_t bin_to_uint64(const char *bin);
    // Null on a digit other than '0' or '1'.
    static char *bin_to_hex(const char *bin);
    static char *bin_to_oct(const char *bin);
    // Null for null or empty; non-'0' characters count as ones.
    static char *bin_to_dec(const char *bin);
    // *length receives the number of digits (may be null).
    static char *dec_to_bin(const char *dec, unsigned *length = nullptr);
    static char *add_dec(const char *a, const char *b);
    // *overflow: 1 when the number does not fit, else 0; on overflow the low bits.
    static uint32_t dec_to_uint32(const char *dec, int *overflow = nullptr);
    static uint64_t dec_to_uint64(const char *dec, int *overflow = nullptr);

    // ---- Bit patterns of floating-point values ----
    static uint64_t double_bits(double value);
    static uint32_t float_bits(float value);
    static double bits_to_double(uint64_t bits);
    static float bits_to_float(uint32_t bits);

private:
    // equal past a first character the two strings share (both non-null).
    static int equal_rest(const char *a, const char *b);
};

#endif
