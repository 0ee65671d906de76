// Four-state bit strings of constant evaluation.
#include "VeriUtil_Stat.h"

#include <cstring>

#include "RuntimeVariables.h"
#include "Strings.h"

namespace {

inline unsigned IsX(char c) { return c == 'x' || c == 'X'; }
inline unsigned IsZ(char c) { return c == 'z' || c == 'Z'; }
inline unsigned IsXZ(char c) { return IsX(c) || IsZ(c); }
// Characters other than '0' and '1' are not known bits: x, z, '?' and anything stray alike.
inline unsigned IsBinary(char c) { return c == '0' || c == '1'; }
inline char Lower(char c) { return c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c; }

// A new string of n copies of c.
char *Filled(unsigned long n, char c)
{
    // Index n is written below, so allocate(n) has to provide n + 1 bytes; the other builders here
    // rely on the same room for the terminator.
    char *s = Strings::allocate(n);
    std::memset(s, c, n);
    s[n] = 0;
    return s;
}

// An empty string answers 1. Clog2 depends on that: for "1" nothing follows the leading one, and
// it must still count as a power of two.
unsigned AllOf(const char *s, char c)
{
    for (; *s; s++)
        if (*s != c) return 0;
    return 1;
}

// The first character that is not '0' (the end when there is none).
const char *SkipZeros(const char *s)
{
    while (*s == '0') s++;
    // The result points into s, so the string it came from must outlive it. Divide and Power free
    // their magnitudes only after the last use of such pointers.
    return s;
}

// The last 64 (32) positions as a number: ones are the '1' characters (for Low32, every
// character but '0').
uint64_t Low64Ones(const char *s)
{
    const unsigned long n = std::strlen(s);
    uint64_t v = 0;
    // With 70 characters the loop starts at index 6, so the higher positions are dropped. A
    // shorter string reads as if zeros stood before it, and x or z adds a 0.
    for (unsigned long i = n > 64 ? n - 64 : 0; i < n; i++) v = (v << 1) | (s[i] == '1' ? 1u : 0u);
    return v;
}

uint32_t Low32NonZero(const char *s)
{
    const unsigned long n = std::strlen(s);
    uint32_t v = 0;
    // Here an unknown bit adds a 1: "1x" reads as 3, where Low64Ones gives 2.
    for (unsigned long i = n > 32 ? n - 32 : 0; i < n; i++) v = (v << 1) | (s[i] != '0' ? 1u : 0u);
    return v;
}

// The low bits of a string read by 'low', a negative signed string as minus the low bits
// of its magnitude.
template <typename Unsigned> Unsigned SignedLow(const char *bits, unsigned is_signed, Unsigned (*low)(const char *))
{
    if (!is_signed || bits[0] != '1') return low(bits);
    // Negating first makes the sign work at any string length without widening: "1110" becomes
    // "0010", reads as 2, and 0 - 2 in the unsigned type is the pattern of -2.
    char *magnitude = BitStrings::Negate(bits);
    const Unsigned value = low(magnitude);
    Strings::free(magnitude);
    return (Unsigned)(0u - value);
}

// The negation of a string, which is freed.
char *TakeNegated(char *bits)
{
    char *negated = BitStrings::Negate(bits);
    Strings::free(bits);
    return negated;
}

// ---- Limbs: binary strings as little-endian machine words for the products and quotients ----

template <typename Word> class Words {
public:
    // The trailing () clears the words. ReadWords sets bits with |= and MultiplyWords adds into
    // its result, so both need cleared storage. A size of 0 still allocates one word, though
    // Size() stays 0.
    explicit Words(unsigned long n) : _n(n), _w(new Word[n ? n : 1]()) {}
    ~Words() { delete[] _w; }
    Words(const Words &) = delete;
    Words &operator=(const Words &) = delete;
    Word &operator[](unsigned long i) { return _w[i]; }
    const Word &operator[](unsigned long i) const { return _w[i]; }
    Word *Data() { return _w; }
    unsigned long Size() const { return _n; }

private:
    unsigned long _n;
    Word *_w;
};

constexpr unsigned kBits64 = 64;

// Bit k of the value is the character n - 1 - k; only '1' counts.
template <typename Word> void ReadWords(const char *s, unsigned long n, Words<Word> &out)
{
    constexpr unsigned bits = sizeof(Word) * 8;
    // The caller must size out for n bits, as the index is not checked. "101" sets bit 0 from its
    // last character and bit 2 from its first, which gives 5.
    for (unsigned long k = 0; k < n; k++)
        if (s[n - 1 - k] == '1') out[k / bits] |= (Word)1 << (k % bits);
}

template <typename Word> char *WriteWords(const Words<Word> &w, unsigned long width)
{
    constexpr unsigned bits = sizeof(Word) * 8;
    char *s = Strings::allocate(width);
    for (unsigned long k = 0; k < width; k++) {
        const unsigned long word = k / bits;
        // Positions beyond the stored words are written as '0', and stored bits at or above width
        // are left out, so the caller chooses the length freely.
        const unsigned bit = word < w.Size() ? (unsigned)((w[word] >> (k % bits)) & 1u) : 0u;
        s[width - 1 - k] = bit ? '1' : '0';
    }
    s[width] = 0;
    return s;
}

// r = a * b modulo 2^(64 * r.Size()); r starts cleared.
void MultiplyWords(const Words<uint64_t> &a, const Words<uint64_t> &b, Words<uint64_t> &r)
{
    const unsigned long nr = r.Size();
    // r must be a different object from a and b, since it is updated while they are still being
    // read. Word products that would land at or above nr are skipped, which is what makes the
    // result modular.
    for (unsigned long i = 0; i < a.Size() && i < nr; i++) {
        if (!a[i]) continue;
        unsigned __int128 carry = 0;
        unsigned long j = 0;
        for (; j < b.Size() && i + j < nr; j++) {
            // The sum cannot overflow 128 bits: (2^64 - 1)^2 plus two further values of at most
            // 2^64 - 1 is exactly 2^128 - 1.
            const unsigned __int128 t = (unsigned __int128)a[i] * b[j] + r[i + j] + carry;
            r[i + j] = (uint64_t)t;
            carry = t >> 64;
        }
        // The last carry moves up through the higher words until it is used up; a carry out of
        // word nr - 1 is dropped.
        for (unsigned long k = i + j; carry && k < nr; k++) {
            const unsigned __int128 t = (unsigned __int128)r[k] + carry;
            r[k] = (uint64_t)t;
            carry = t >> 64;
        }
    }
}

// Clears the bits at and above width.
void TruncateWords(Words<uint64_t> &w, unsigned long width)
{
    for (unsigned long k = 0; k < w.Size(); k++) {
        const unsigned long low = k * kBits64;
        // For width 70, word 0 is untouched and word 1 keeps 70 - 64 = 6 bits through the mask 63.
        // The test against 64 also avoids a shift by the full word size, which is undefined.
        if (low >= width) w[k] = 0;
        else if (width - low < kBits64) w[k] &= ((uint64_t)1 << (width - low)) - 1;
    }
}

// Knuth's long division on 32-bit digits: q (m - n + 1 digits) = u (m digits) / v (n
// digits, the top one not zero, n <= m).
void DivideDigits(const Words<uint32_t> &u, unsigned long m, const Words<uint32_t> &v, unsigned long n,
                  Words<uint32_t> &q)
{
    // The general method below reads v[n - 2], so a one-digit divisor is handled apart. The rest
    // stays below v[0], hence each quotient digit fits 32 bits. For 2^32 + 5 over 3 the digits are
    // 0, then 1431655767.
    if (n == 1) {
        uint64_t rest = 0;
        for (unsigned long j = m; j-- > 0;) {
            const uint64_t cur = (rest << 32) | u[j];
            q[j] = (uint32_t)(cur / v[0]);
            rest = cur - (uint64_t)q[j] * v[0];
        }
        return;
    }
    // Shifting both numbers left by s sets the top bit of the divisor, which keeps the trial
    // digits below close to the true ones; the quotient is unchanged. __builtin_clz is undefined
    // for 0, hence the rule that the top digit is not zero.
    const unsigned s = (unsigned)__builtin_clz(v[n - 1]);
    Words<uint32_t> vn(n), un(m + 1);
    for (unsigned long i = n - 1; i > 0; i--)
        vn[i] = (uint32_t)((v[i] << s) | (s ? (uint32_t)((uint64_t)v[i - 1] >> (32 - s)) : 0u));
    vn[0] = v[0] << s;
    // The dividend gets one extra digit for the bits shifted out of its top. The loop reads un[j +
    // n], which is this digit on the first turn.
    un[m] = s ? (uint32_t)((uint64_t)u[m - 1] >> (32 - s)) : 0u;
    for (unsigned long i = m - 1; i > 0; i--)
        un[i] = (uint32_t)((u[i] << s) | (s ? (uint32_t)((uint64_t)u[i - 1] >> (32 - s)) : 0u));
    un[0] = u[0] << s;
    const uint64_t base = (uint64_t)1 << 32;
    // Quotient digits are made from the highest, j = m - n, down to 0. Each turn works on the n +
    // 1 dividend digits from un[j] to un[j + n] and leaves the partial remainder there for the
    // next turn.
    for (unsigned long j = m - n + 1; j-- > 0;) {
        const uint64_t top = ((uint64_t)un[j + n] << 32) | un[j + n - 1];
        // The trial digit comes from the top two digits of the window over the top divisor digit.
        // It can be too large but not too small.
        uint64_t qhat = top / vn[n - 1];
        uint64_t rhat = top - qhat * vn[n - 1];
        // The second divisor digit corrects the trial digit downwards. Once rhat reaches 2^32 the
        // test can no longer hold, and shifting rhat left by 32 would lose bits, so the loop stops
        // there.
        while (qhat >= base || qhat * vn[n - 2] > ((rhat << 32) | un[j + n - 2])) {
            qhat--;
            rhat += vn[n - 1];
            if (rhat >= base) break;
        }
        // Subtracts qhat times the divisor from the window. The borrow joins the high half of each
        // product with the sign of the last difference, so t has to be signed and its right shift
        // has to keep the sign.
        int64_t borrow = 0, t = 0;
        for (unsigned long i = 0; i < n; i++) {
            const uint64_t p = qhat * vn[i];
            t = (int64_t)un[i + j] - borrow - (int64_t)(p & 0xffffffffu);
            un[i + j] = (uint32_t)t;
            borrow = (int64_t)(p >> 32) - (t >> 32);
        }
        t = (int64_t)un[j + n] - borrow;
        un[j + n] = (uint32_t)t;
        q[j] = (uint32_t)qhat;
        // A negative top means the trial digit was still one too large. The divisor is added back
        // once, and the carry out of that addition cancels the borrow left in the top digit.
        if (t < 0) {
            q[j]--;
            uint64_t carry = 0;
            for (unsigned long i = 0; i < n; i++) {
                const uint64_t sum = (uint64_t)un[i + j] + vn[i] + carry;
                un[i + j] = (uint32_t)sum;
                carry = sum >> 32;
            }
            un[j + n] = (uint32_t)(un[j + n] + carry);
        }
    }
}

// The 32-bit digits that hold a number of that many bits.
unsigned long DigitCount(unsigned long bits) { return (bits + 31) / 32; }

// The negation of s when is_signed and s is negative, else a copy; *negative tells which.
char *Magnitude(const char *s, unsigned is_signed, unsigned *negative)
{
    *negative = is_signed && s[0] == '1';
    // The result is a new string in both cases, so the caller frees it either way. The most
    // negative value works too: "1000" negates to "1000", which read without a sign is 8.
    return *negative ? BitStrings::Negate(s) : Strings::dup(s);
}

// The bitwise operators: '0' and '1' give their bit, anything else acts as x.
enum class BitOp { AND, OR, XOR, XNOR, MERGE };

// One known operand can settle AND and OR: '0' AND x is '0', and '1' OR z is '1'. XOR and XNOR
// need both bits known. MERGE keeps a bit on which both sides agree, so two z give 'x'.
char BitOf(BitOp op, char a, char b)
{
    const unsigned ka = IsBinary(a), kb = IsBinary(b);
    switch (op) {
    case BitOp::AND:
        if (a == '0' || b == '0') return '0';
        return ka && kb ? '1' : 'x';
    case BitOp::OR:
        if (a == '1' || b == '1') return '1';
        return ka && kb ? '0' : 'x';
    case BitOp::XOR: return ka && kb ? (a == b ? '0' : '1') : 'x';
    case BitOp::XNOR: return ka && kb ? (a == b ? '1' : '0') : 'x';
    case BitOp::MERGE: return ka && kb && a == b ? a : 'x';
    }
    return 'x';
}

char *Bitwise(BitOp op, const char *a, const char *b)
{
    // Operands are not widened here. A null operand or different lengths answer null, so callers
    // bring both to one width first.
    if (!a || !b) return nullptr;
    const unsigned long n = std::strlen(a);
    if (std::strlen(b) != n) return nullptr;
    char *r = Strings::allocate(n);
    for (unsigned long i = 0; i < n; i++) r[i] = BitOf(op, a[i], b[i]);
    r[n] = 0;
    return r;
}

// '0', '1' or 'x' as a one-character string.
char *One(char c)
{
    // A heap copy, so that callers can free a one-character result like any other.
    char text[2] = {c, 0};
    return Strings::dup(text);
}

// Unknown stays unknown: anything but '0' and '1' turns into 'x'.
char Invert(char truth) { return truth == '0' ? '1' : truth == '1' ? '0' : 'x'; }

// The truth value of an operand: '1', '0' or 'x' (ReduceOr).
char Truth(const char *s)
{
    // An unknown character is only remembered, because a later '1' still decides: "x1" is '1',
    // "x0" is 'x', and an empty string is '0'.
    unsigned unknown = 0;
    for (; *s; s++) {
        if (*s == '1') return '1';
        if (*s != '0') unknown = 1;
    }
    return unknown ? 'x' : '0';
}

// Column sums of a and b (b inverted when subtracting) from the last character, with the
// carry-in; n characters.
char *Ripple(const char *a, const char *b, unsigned long n, unsigned invert_b, unsigned carry)
{
    char *r = Strings::allocate(n);
    for (unsigned long i = n; i-- > 0;) {
        const unsigned bit_b = (b[i] == '1') ^ invert_b;
        // The carry may start at 2, when Subtract is given a carry of its own. The sum is then at
        // most 4 and the next carry again at most 2, so the columns still add up correctly.
        const unsigned sum = (a[i] == '1') + bit_b + carry;
        r[i] = (sum & 1u) ? '1' : '0';
        carry = sum >> 1;
    }
    r[n] = 0;
    return r;
}

// Strict comparison of two strings of one length from the first character.
char LessThanChar(const char *a, const char *b, unsigned long n, unsigned is_signed)
{
    for (unsigned long i = 0; i < n; i++) {
        char ca = a[i], cb = b[i];
        // A sign bit of '1' has to order below '0', so the first characters are swapped. "1111"
        // against "0001", -1 against 1, compares '0' with '1' and is less. With equal signs the
        // remaining bits order as unsigned ones do.
        if (i == 0 && is_signed) {
            ca = ca == '1' ? '0' : '1';
            cb = cb == '1' ? '0' : '1';
        }
        if (ca != cb) return ca < cb ? '1' : '0';
    }
    return '0';
}

// ==, === or ==? of two strings of one length: '1', '0' or 'x'; 0 for another token.
char EqualChar(const char *a, const char *b, unsigned long n, unsigned token)
{
    switch (token) {
    // The characters themselves are compared, so x equals x, 'X' equals 'x', and the answer is '0'
    // or '1' but not 'x'.
    case 270:
        for (unsigned long i = 0; i < n; i++)
            if (Lower(a[i]) != Lower(b[i])) return '0';
        return '1';
    case 272: {
        // A pair of known bits that differ decides; an unknown bit elsewhere does not.
        char truth = '1';
        for (unsigned long i = 0; i < n; i++) {
            if (!IsBinary(a[i]) || !IsBinary(b[i])) truth = 'x';
            else if (a[i] != b[i]) return '0';
        }
        return truth;
    }
    case 551: {
        char truth = '1';
        // An x or z in b matches anything, while one in a leaves the result open only where b is
        // known. "1x" against "1x" gives '1', "x1" against "11" gives 'x', and "x0" against "11"
        // gives '0'.
        for (unsigned long i = 0; i < n; i++) {
            if (IsXZ(b[i])) continue;
            if (IsXZ(a[i])) truth = 'x';
            else if (a[i] != b[i]) return '0';
        }
        return truth;
    }
    // This is the terminator character, not '0', which lets Equal tell an unsupported token from a
    // false result.
    default: return 0;
    }
}

// Digits of 'group_bits' bits each, groups taken from the least significant end. A short
// most significant group is classified like a full one (the padding the rule adds repeats a
// character the group holds); its missing bits count as 0 for the digit value.
char *BinToBase(const char *bits, unsigned group_bits)
{
    if (!bits) return nullptr;
    const unsigned long length = std::strlen(bits);
    // Rounding up gives the short leading group its own digit. "10110" in groups of four has two
    // digits: "0110" gives 6 and the single "1" gives 1, so the text is "16".
    const unsigned long digits = (length + group_bits - 1) / group_bits;
    char *result = Strings::allocate(digits);
    for (unsigned long d = 0; d < digits; d++) {
        // The group of digit d (0 is the rightmost) covers [first, last).
        const unsigned long last = length - d * group_bits;
        // The comparison comes before the subtraction because the lengths are unsigned and a short
        // leading group would wrap around.
        const unsigned long first = last >= group_bits ? last - group_bits : 0;
        unsigned all_x = 1, all_z = 1, any_x = 0, any_z = 0, other = 0, value = 0;
        for (unsigned long i = first; i < last; i++) {
            const char c = bits[i];
            all_x &= IsX(c);
            all_z &= IsZ(c);
            any_x |= IsX(c);
            any_z |= IsZ(c);
            if (!IsBinary(c) && !IsXZ(c)) other = 1;
            value = value * 2 + (c == '1' ? 1 : 0);
        }
        char digit;
        // The order of tests is the rule: a group wholly x or z gives the small letter, a mixed
        // one the capital, and x outranks z. "xxxx" is 'x', "1xz0" is 'X', "10zz" is 'Z'. A
        // character outside the four states also gives 'X'.
        if (all_x) digit = 'x';
        else if (all_z) digit = 'z';
        else if (any_x) digit = 'X';
        else if (any_z) digit = 'Z';
        else if (other) digit = 'X';
        else digit = (char)(value < 10 ? '0' + value : 'A' + value - 10);
        result[digits - 1 - d] = digit;
    }
    result[digits] = 0;
    return result;
}

// Digit expansion of the hexadecimal and octal bases.
char *DigitsToBin(const char *digits, unsigned *length, unsigned bits_per_digit)
{
    // The length is cleared before the null test, so it is defined on each return.
    if (length) *length = 0;
    if (!digits) return nullptr;
    const unsigned long n = std::strlen(digits);
    char *r = Strings::allocate(n * bits_per_digit);
    unsigned long pos = 0;
    for (const char *p = digits; *p; p++) {
        const char c = *p;
        if (c == '_') continue;
        int value = -1;
        if (c >= '0' && c <= '9') value = c - '0';
        else if (bits_per_digit == 4 && c >= 'a' && c <= 'f') value = c - 'a' + 10;
        else if (bits_per_digit == 4 && c >= 'A' && c <= 'F') value = c - 'A' + 10;
        // Rejects 8 and 9 among octal digits; they then expand like any unreadable digit.
        if (value >= (1 << bits_per_digit)) value = -1;
        // Each digit fills its whole group, highest bit first. Hexadecimal "1z" becomes
        // "0001zzzz"; '?' counts as z, and any other character without a value gives a group of x.
        for (unsigned b = bits_per_digit; b-- > 0;) {
            if (value >= 0) r[pos++] = ((value >> b) & 1) ? '1' : '0';
            else r[pos++] = (c == '?' || IsZ(c)) ? 'z' : 'x';
        }
    }
    r[pos] = 0;
    if (length) *length = (unsigned)pos;
    return r;
}

// Square-and-multiply of the magnitudes |a| to the |b| modulo 2^width (width >= 1).
char *PowerAtWidth(const char *pa, const char *pb, unsigned long width)
{
    const unsigned long words = (width + kBits64 - 1) / kBits64;
    const unsigned long la = std::strlen(pa), lb = std::strlen(pb);
    Words<uint64_t> base((la + kBits64 - 1) / kBits64);
    ReadWords(pa, la, base);
    Words<uint64_t> square(words), result(words), scratch(words);
    // Words of the base above the result width are not copied, since they cannot influence a
    // product taken modulo 2^width.
    for (unsigned long k = 0; k < words && k < base.Size(); k++) square[k] = base[k];
    TruncateWords(square, width);
    result[0] = 1;
    TruncateWords(result, width);
    // The product is built in scratch and copied afterwards, so that x, y and into may be the same
    // object, as they are when squaring. It answers 1 when the product is zero.
    auto assign_product = [&](const Words<uint64_t> &x, const Words<uint64_t> &y, Words<uint64_t> &into) {
        for (unsigned long k = 0; k < words; k++) scratch[k] = 0;
        MultiplyWords(x, y, scratch);
        TruncateWords(scratch, width);
        unsigned zero = 1;
        for (unsigned long k = 0; k < words; k++) {
            into[k] = scratch[k];
            if (scratch[k]) zero = 0;
        }
        return zero;
    };
    // Exponent bits are taken from the last character. For 3 to the power "101" at width 8, step 0
    // sets the result to 3, step 1 squares to 9 and multiplies nothing, step 2 squares to 81 and
    // gives 243, "11110011".
    for (unsigned long step = 0; step < lb; step++) {
        if (step && assign_product(square, square, square)) {
            // Every later power is 0 modulo 2^width: so is the result when a one is left.
            if (std::memchr(pb, '1', lb - step)) {
                for (unsigned long k = 0; k < words; k++) result[k] = 0;
            }
            break;
        }
        if (pb[lb - 1 - step] == '1') assign_product(result, square, result);
    }
    return WriteWords(result, width);
}

} // namespace

unsigned long BitStrings::WidthLimit()
{
    // The variable is an exponent: 20 allows 2^20 = 1048576 positions. The cap at 31 keeps the
    // limit at 2^31 and the shift below the width of the type.
    unsigned bits = RuntimeVariables::GetInt("veri_max_array_size");
    if (bits > 31) bits = 31;
    return 1ul << bits;
}

// ---- Reading literals and digits ----

char *BitStrings::HexToBin(const char *digits, unsigned *length) { return DigitsToBin(digits, length, 4); }

char *BitStrings::OctToBin(const char *digits, unsigned *length) { return DigitsToBin(digits, length, 3); }

char *BitStrings::DecToBin(const char *digits, unsigned *length) { return Strings::dec_to_bin(digits, length); }

char *BitStrings::AsciiToBin(const char *text, unsigned long count)
{
    if (!text) return nullptr;
    // A count of 0 means up to the terminator. Text with zero bytes inside therefore needs its
    // count given.
    if (!count) count = std::strlen(text);
    // The bytes as they are: a backslash is a character like any other, so that a string
    // holding a backslash before '0' or 'n' keeps both characters.
    char *r = Strings::allocate(count * 8);
    unsigned long pos = 0;
    for (unsigned long i = 0; i < count; i++) {
        const unsigned code = (unsigned char)text[i];
        // The highest bit of each byte comes first: 'A' gives "01000001".
        for (unsigned b = 8; b-- > 0;) r[pos++] = ((code >> b) & 1u) ? '1' : '0';
    }
    r[pos] = 0;
    return r;
}

// Reads the size, finds the base letter, expands the digits after it and fits them to the width.
// The result is a new string, or null when the literal cannot be read or is wider than WidthLimit.
char *BitStrings::LiteralToBin(const char *literal, unsigned *is_signed, int width_hint)
{
    if (!literal) return nullptr;
    int overflow = 0;
    const uint32_t size = Strings::dec_to_uint32(literal, &overflow);
    if (overflow || size >= 0x80000000u) return nullptr;
    const unsigned long limit = WidthLimit();
    // A size of 0 counts as none: a positive hint takes its place, else 32.
    const unsigned long width = size ? size : (width_hint > 0 ? (unsigned long)width_hint : 32);
    if (width > limit) return nullptr;
    const unsigned sign = std::strpbrk(literal, "sS") ? 1 : 0;

    const char *letter = nullptr;
    char base = 0;
    // The hexadecimal letter must be sought first, because b and d are also hexadecimal digits:
    // "8'hBD" would otherwise be taken for a binary literal.
    static const char *const bases[] = {"hH", "bB", "dD", "oO"};
    for (const char *pair : bases) {
        letter = std::strpbrk(literal, pair);
        if (letter) {
            base = pair[0];
            break;
        }
    }
    if (!letter) {
        // An unbased unsized literal: an apostrophe and one of 0, 1, x, X, z, Z.
        if (literal[0] != '\'' || !literal[1] || literal[2] || !std::strchr("01xXzZ", literal[1])) return nullptr;
        // The one character fills the whole width in the spelling it has in the literal.
        // *is_signed is not written on this return, so the caller must give it a value beforehand.
        return Filled(width, literal[1]);
    }
    const char *digits = letter + 1;
    char *bits = nullptr;
    switch (base) {
    case 'h': bits = HexToBin(digits, nullptr); break;
    case 'o': bits = OctToBin(digits, nullptr); break;
    case 'b': {
        bits = Strings::allocate(std::strlen(digits));
        unsigned long n = 0;
        // Binary digits are copied as they stand, apart from dropped underscores and '?' turned
        // into 'z'.
        for (const char *p = digits; *p; p++) {
            if (*p == '_') continue;
            bits[n++] = *p == '?' ? 'z' : *p;
        }
        bits[n] = 0;
        break;
    }
    default: {
        char *plain = Strings::allocate(std::strlen(digits));
        unsigned long n = 0;
        for (const char *p = digits; *p; p++)
            if (*p != '_') plain[n++] = *p;
        plain[n] = 0;
        bits = DecToBin(plain, nullptr);
        Strings::free(plain);
        break;
    }
    }
    const unsigned long count = Strings::len(bits);
    // A base letter without digits, as in "8'h", has no value and answers null.
    if (!count) {
        Strings::free(bits);
        return nullptr;
    }
    char *result = nullptr;
    // A known leading bit is padded with zeros to the literal's own size, 32 when it has none,
    // before any sign extension. With width hint 64, "'shF" stays 15 because bit 31 is a padded 0,
    // while "'shFFFFFFFF" extends its top '1' to all 64 bits.
    if (!IsXZ(bits[0])) {
        const unsigned long natural = size ? size : 32;
        if (count < natural) {
            char *wide = Resize(bits, natural, 0);
            Strings::free(bits);
            bits = wide;
        }
        // Resize also cuts: "4'hFF" keeps the low four bits, "1111".
        result = Resize(bits, width, sign);
    } else {
        // A leading x or z is repeated up to the full width whatever the sign: "12'hx" becomes
        // twelve x.
        result = Resize(bits, width, 1);
    }
    Strings::free(bits);
    if (is_signed) *is_signed = sign;
    return result;
}

// ---- Numbers from bit strings ----

int BitStrings::BinToInt(const char *bits, unsigned is_signed)
{
    // Unknown bits read as ones here, and as zeros in BinToLong. Null gives 0 in both.
    return bits ? (int)SignedLow<uint32_t>(bits, is_signed, Low32NonZero) : 0;
}

int64_t BitStrings::BinToLong(const char *bits, unsigned is_signed)
{
    return bits ? (int64_t)SignedLow<uint64_t>(bits, is_signed, Low64Ones) : 0;
}

uint64_t BitStrings::BinToULong(const char *bits) { return bits ? Low64Ones(bits) : 0; }

double BitStrings::BinToReal(const char *bits, unsigned is_signed)
{
    if (!bits) return 0.0;
    // The recursion goes one level deep, as the magnitude is read without a sign. "1101" negates
    // to "0011" and gives -3.0.
    if (is_signed && bits[0] == '1') {
        char *magnitude = Negate(bits);
        const double value = BinToReal(magnitude, 0);
        Strings::free(magnitude);
        return -value;
    }
    double sum = 0.0, power = 1.0;
    // Walks from the last character with the weight doubling each time; unknown bits add nothing.
    // From bit 1024 on the weight is infinite, so a '1' there makes the result infinite.
    for (unsigned long i = std::strlen(bits); i-- > 0; power *= 2.0)
        if (bits[i] == '1') sum += power;
    return sum;
}

// The low 64 bits are taken as the stored pattern of a double, not as a number to convert;
// RealToBits goes the other way.
double BitStrings::BitsToReal(const char *bits) { return bits ? Strings::bits_to_double(Low64Ones(bits)) : 0.0; }

float BitStrings::BitsToShortReal(const char *bits) { return bits ? Strings::bits_to_float(Low32NonZero(bits)) : 0.0f; }

unsigned BitStrings::Clog2(const char *bits)
{
    // Null, an unknown bit and the value zero all answer 0, the same as the value one, so callers
    // that care must test for them first.
    if (!bits) return 0;
    for (const char *p = bits; *p; p++)
        if (!IsBinary(*p)) return 0;
    const char *value = SkipZeros(bits);
    const unsigned long n = std::strlen(value);
    if (!n) return 0;
    // The bit length of value - 1: one less than the length for a power of two.
    const unsigned power_of_two = AllOf(value + 1, '0');
    // "100" is a power of two and gives 2, "101" gives 3, and "1" gives 0.
    return (unsigned)(power_of_two ? n - 1 : n);
}

// ---- Bit strings from numbers ----

char *BitStrings::LongToBin(int64_t value) { return Strings::int_to_bin(value, 64); }

char *BitStrings::ULongToBin(uint64_t value) { return Strings::int_to_bin((int64_t)value, 64); }

char *BitStrings::UIntToBin(uint32_t value) { return Strings::int_to_bin((int64_t)value, 32); }

char *BitStrings::RealToBits(double value) { return ULongToBin(Strings::double_bits(value)); }

char *BitStrings::ShortRealToBits(float value) { return UIntToBin(Strings::float_bits(value)); }

// ---- Texts from bit strings ----

char *BitStrings::BinToHex(const char *bits) { return BinToBase(bits, 4); }

char *BitStrings::BinToOct(const char *bits) { return BinToBase(bits, 3); }

char *BitStrings::BinToAscii(const char *bits, unsigned long *count)
{
    // The count is cleared first, so it is 0 on the null returns for a missing string or an
    // unknown bit.
    if (count) *count = 0;
    if (!bits) return nullptr;
    const unsigned long n = std::strlen(bits);
    for (unsigned long i = 0; i < n; i++)
        if (!IsBinary(bits[i])) return nullptr;
    const unsigned long groups = (n + 7) / 8;
    char *r = Strings::allocate(groups);
    unsigned long start = 0;
    for (unsigned long g = 0; g < groups; g++) {
        // A length that is not a multiple of eight makes the first byte short: 9 bits give one
        // byte from 1 bit and one from 8.
        const unsigned long take = g == 0 && n % 8 ? n % 8 : 8;
        unsigned code = 0;
        for (unsigned long i = 0; i < take; i++) code = (code << 1) | (bits[start + i] == '1' ? 1u : 0u);
        start += take;
        r[g] = (char)code;
    }
    r[groups] = 0;
    // The count is needed because a group of eight zeros puts a zero byte inside the text, where
    // strlen would stop.
    if (count) *count = groups;
    return r;
}

// Takes over the text: the answer is either the same pointer or a new string with the old one
// freed, so the caller must go on with the returned pointer alone.
char *BitStrings::FitToWidth(char *text, unsigned width)
{
    if (!text) return nullptr;
    const unsigned long length = std::strlen(text);
    if (length == width) return text;
    // Short text is padded with spaces on the left: "7" at width 3 becomes two spaces and the 7.
    // The copy of length + 1 bytes brings the terminator along.
    if (length < width) {
        char *result = Strings::allocate(width);
        std::memset(result, ' ', width - length);
        std::memcpy(result + (width - length), text, length + 1);
        Strings::free(text);
        return result;
    }
    unsigned long lead = 0;
    while (lead < length && text[lead] == '0') lead++;
    // All but one of a run of one repeated x or z character.
    if (lead < length && IsXZ(text[lead])) {
        while (lead + 1 < length && text[lead + 1] == text[lead]) lead++;
    }
    // Text made of zeros alone has no significant digit, and one '0' is kept for it.
    unsigned long significant = length - lead;
    if (!significant) significant = 1;
    // Significant digits are not cut, even when they exceed the width: "00123" at width 2 becomes
    // "123", while "00005" at width 3 becomes "005".
    const unsigned long keep = significant > width ? significant : width;
    if (keep >= length) return text;
    char *result = Strings::dup(text + (length - keep));
    Strings::free(text);
    return result;
}

// ---- Width and sign ----

char *BitStrings::Resize(const char *bits, unsigned long width, unsigned extend)
{
    // A width over the limit answers null, which callers have to expect from each widening.
    if (!bits || width > WidthLimit()) return nullptr;
    const unsigned long n = std::strlen(bits);
    // Cutting drops characters from the front and keeps the low bits. An equal length also yields
    // a copy, so the caller owns the result in each case.
    if (n >= width) return Strings::dup(bits + (n - width));
    char *r = Strings::allocate(width);
    // Extending repeats the first character, whether it is a sign bit, x or z: "10" at width 4
    // becomes "1110", and "0010" without extending. An empty string is filled with '0'.
    std::memset(r, extend && n ? bits[0] : '0', width - n);
    std::memcpy(r + (width - n), bits, n + 1);
    return r;
}

char *BitStrings::AllX(unsigned long width)
{
    if (width > WidthLimit()) return nullptr;
    return Filled(width, 'x');
}

char *BitStrings::Increment(const char *bits)
{
    if (!bits || !*bits) return nullptr;
    const unsigned long n = std::strlen(bits);
    // The result is one character longer than the operand, so the limit is tested for n + 1.
    if (n + 1 > WidthLimit()) return nullptr;
    char *r = Strings::allocate(n + 1);
    std::memcpy(r + 1, bits, n + 1);
    unsigned long i = n;
    for (; i >= 1 && r[i] != '0'; i--) r[i] = '0';
    if (i >= 1) {
        r[i] = '1';
        r[0] = r[1];
    } else {
        r[0] = '1';
    }
    return r;
}

// The length is kept. "0110" inverts to "1001" and gives "1010"; the most negative value has no
// counterpart at its width and maps to itself, "1000" to "1000".
char *BitStrings::Negate(const char *bits)
{
    if (!bits) return nullptr;
    const unsigned long n = std::strlen(bits);
    char *r = Strings::allocate(n);
    for (unsigned long i = 0; i < n; i++) r[i] = bits[i] == '0' ? '1' : bits[i] == '1' ? '0' : 'x';
    r[n] = 0;
    // Plus one: the carry passes every character but '0'.
    for (unsigned long i = n; i-- > 0;) {
        if (r[i] == '0') {
            r[i] = '1';
            break;
        }
        // Characters the carry passes become '0', so an x survives only to the left of the place
        // where the carry stops.
        r[i] = '0';
    }
    return r;
}

// ---- Bitwise ----

char *BitStrings::BitAnd(const char *a, const char *b) { return Bitwise(BitOp::AND, a, b); }
char *BitStrings::BitOr(const char *a, const char *b) { return Bitwise(BitOp::OR, a, b); }
char *BitStrings::BitXor(const char *a, const char *b) { return Bitwise(BitOp::XOR, a, b); }
char *BitStrings::BitXnor(const char *a, const char *b) { return Bitwise(BitOp::XNOR, a, b); }
char *BitStrings::Merge(const char *a, const char *b) { return Bitwise(BitOp::MERGE, a, b); }

char *BitStrings::BitNot(const char *bits)
{
    if (!bits) return nullptr;
    const unsigned long n = std::strlen(bits);
    char *r = Strings::allocate(n);
    for (unsigned long i = 0; i < n; i++) r[i] = bits[i] == '0' ? '1' : bits[i] == '1' ? '0' : 'x';
    r[n] = 0;
    return r;
}

// The fill character serves right shifts alone; a left shift brings in '0'. Passing the first
// character as fill gives an arithmetic shift: "1011" right by 1 with '1' is "1101", and left by 1
// it is "0110".
char *BitStrings::Shift(const char *bits, unsigned left, unsigned long count, char fill)
{
    if (!bits) return nullptr;
    const unsigned long n = std::strlen(bits);
    char *r = Strings::allocate(n);
    for (unsigned long i = 0; i < n; i++) {
        // count < n is tested first because n - count would wrap around for a larger count. Then
        // each character is '0', or the fill when shifting right.
        if (left) r[i] = count < n && i < n - count ? bits[i + count] : '0';
        else r[i] = i < count ? fill : bits[i - count];
    }
    r[n] = 0;
    return r;
}

// ---- Reductions and logical operators ----

char *BitStrings::ReduceAnd(const char *bits)
{
    if (!bits) return nullptr;
    unsigned unknown = 0;
    // One '0' decides even after an unknown bit: "x0" gives '0', "x1" gives 'x'. An empty string
    // gives '1'.
    for (const char *p = bits; *p; p++) {
        if (*p == '0') return One('0');
        if (*p != '1') unknown = 1;
    }
    return One(unknown ? 'x' : '1');
}

char *BitStrings::ReduceOr(const char *bits) { return bits ? One(Truth(bits)) : nullptr; }

char *BitStrings::ReduceXor(const char *bits)
{
    if (!bits) return nullptr;
    unsigned ones = 0;
    for (const char *p = bits; *p; p++) {
        // No other bit can settle a parity, so a single x or z makes the whole result unknown.
        if (IsXZ(*p)) return One('x');
        ones += *p == '1';
    }
    if (bits[0] && !bits[1]) return Strings::dup(bits);
    return One(ones & 1u ? '1' : '0');
}

char *BitStrings::LogicalNot(const char *bits) { return bits ? One(Invert(Truth(bits))) : nullptr; }

char *BitStrings::LogicalAnd(const char *a, const char *b)
{
    if (!a || !b) return nullptr;
    const char ta = Truth(a), tb = Truth(b);
    // A false operand decides alone, even against an unknown one.
    if (ta == '0' || tb == '0') return One('0');
    return One(ta == '1' && tb == '1' ? '1' : 'x');
}

char *BitStrings::LogicalOr(const char *a, const char *b)
{
    if (!a || !b) return nullptr;
    const char ta = Truth(a), tb = Truth(b);
    if (ta == '1' || tb == '1') return One('1');
    return One(ta == '0' && tb == '0' ? '0' : 'x');
}

// ---- Arithmetic ----

char *BitStrings::Add(const char *a, const char *b, char carry)
{
    if (!a || !b) return nullptr;
    const unsigned long n = std::strlen(a);
    // The sum has the length of the operands and the carry out of the top is lost, "11" plus "01"
    // being "00"; callers who need it widen both operands first.
    if (std::strlen(b) != n) return nullptr;
    return Ripple(a, b, n, 0, carry == '1');
}

// A carry of '1' adds one to the difference: "0101" minus "0010" is "0011" with '0' and "0100"
// with '1'.
char *BitStrings::Subtract(const char *a, const char *b, char carry)
{
    if (!a || !b) return nullptr;
    const unsigned long n = std::strlen(a);
    if (std::strlen(b) != n) return nullptr;
    // a plus the inverted b plus one: the two's complement of b.
    return Ripple(a, b, n, 1, 1u + (carry == '1'));
}

char *BitStrings::Multiply(const char *a, const char *b)
{
    if (!a || !b) return nullptr;
    // A zero product is the single character "0", not a string of la + lb zeros, so callers must
    // resize before combining it with a string of another length.
    if (!*SkipZeros(a) || !*SkipZeros(b)) return Strings::dup("0");
    const unsigned long la = std::strlen(a), lb = std::strlen(b);
    if (la + lb > WidthLimit()) return nullptr;
    Words<uint64_t> wa((la + kBits64 - 1) / kBits64), wb((lb + kBits64 - 1) / kBits64);
    ReadWords(a, la, wa);
    ReadWords(b, lb, wb);
    Words<uint64_t> product(wa.Size() + wb.Size());
    MultiplyWords(wa, wb, product);
    // The sum of the two lengths holds any product: "11" times "11" is 9, "1001".
    return WriteWords(product, la + lb);
}

// Multiplies the magnitudes and negates when the signs differ. "1110" times "0011", -2 times 3,
// gives "00000110", then "11111010", which is -6. The zero test comes first, so a zero product is
// the bare "0" here as well.
char *BitStrings::SignedMultiply(const char *a, const char *b)
{
    if (!a || !b) return nullptr;
    if (!*SkipZeros(a) || !*SkipZeros(b)) return Strings::dup("0");
    unsigned negative_a = 0, negative_b = 0;
    char *ma = Magnitude(a, 1, &negative_a);
    char *mb = Magnitude(b, 1, &negative_b);
    char *product = Multiply(ma, mb);
    Strings::free(ma);
    Strings::free(mb);
    if (product && negative_a != negative_b) product = TakeNegated(product);
    return product;
}

// Divides the magnitudes and sets the sign afterwards, so a signed quotient is cut towards zero:
// "1001" over "0010", -7 over 2, gives 3 and then "1101", -3. The result is as wide as the longer
// operand.
char *BitStrings::Divide(const char *a, const char *b, unsigned is_signed)
{
    if (!a || !b || !*a || !*b) return nullptr;
    const unsigned long la = std::strlen(a), lb = std::strlen(b);
    const unsigned long width = la > lb ? la : lb;
    // Division by zero is not an error: the quotient is all x.
    if (!*SkipZeros(b)) return AllX(width);
    if (!*SkipZeros(a)) return Filled(width, '0');
    unsigned negative_a = 0, negative_b = 0;
    char *ma = Magnitude(a, is_signed, &negative_a);
    char *mb = Magnitude(b, is_signed, &negative_b);
    const char *pa = SkipZeros(ma), *pb = SkipZeros(mb);
    const unsigned long na = std::strlen(pa), nb = std::strlen(pb);
    char *result = nullptr;
    // Both start at their first significant character, so the longer one is larger, and at equal
    // length strcmp orders them as numbers. This case must leave here: with fewer digits in u than
    // in v, the size du - dv + 1 below could wrap around.
    if (!nb || na < nb || (na == nb && std::strcmp(pa, pb) < 0)) {
        result = Filled(width, '0');
    } else {
        const unsigned long du = DigitCount(na), dv = DigitCount(nb);
        Words<uint32_t> u(du), v(dv), q(du - dv + 1);
        ReadWords(pa, na, u);
        ReadWords(pb, nb, v);
        DivideDigits(u, du, v, dv, q);
        result = WriteWords(q, width);
        if (negative_a != negative_b) result = TakeNegated(result);
    }
    Strings::free(ma);
    Strings::free(mb);
    return result;
}

// Computes a minus b times the quotient. As the quotient is cut towards zero, the remainder takes
// the sign of a: -7 modulo 2 is -7 - (-6) = -1.
char *BitStrings::Modulo(const char *a, const char *b, unsigned is_signed)
{
    if (!a || !b || !*a || !*b) return nullptr;
    const unsigned long la = std::strlen(a), lb = std::strlen(b);
    if (!*SkipZeros(b)) return AllX(la > lb ? la : lb);
    char *quotient = Divide(a, b, is_signed);
    char *product = is_signed ? SignedMultiply(b, quotient) : Multiply(b, quotient);
    Strings::free(quotient);
    if (!product) return nullptr;
    const unsigned long lp = std::strlen(product);
    char *result = nullptr;
    // Of the products only the bare "0" can be shorter than a, since any other has the length of b
    // plus that of a quotient at least as wide as a.
    if (lp < la) {
        char *wide = Resize(product, la, is_signed);
        result = Subtract(a, wide, '0');
        Strings::free(wide);
    } else {
        // The dividend is widened to the product here, so the remainder can be longer than both
        // operands: "0111" modulo "0010" without sign is "00000001".
        char *wide = Resize(a, lp, is_signed);
        result = Subtract(wide, product, '0');
        Strings::free(wide);
    }
    Strings::free(product);
    return result;
}

// Works on magnitudes and sets the sign at the end. A width of 0 asks for the exact power;
// otherwise the power is taken modulo 2^width when that is shorter. The length varies, down to one
// character for the special cases, so callers resize the result.
char *BitStrings::Power(const char *base, const char *exponent, unsigned base_signed, unsigned exponent_signed,
                        unsigned long width)
{
    if (!base || !exponent) return nullptr;
    const unsigned negative_exponent = exponent_signed && exponent[0] == '1';
    // The zero exponent is tested before the zero base, which makes 0 to the power 0 equal to 1.
    // The leading '0' keeps the value positive when it is read as signed.
    if (!*SkipZeros(exponent)) return Strings::dup("01");
    // Zero to a negative power would divide by zero, so it is unknown.
    if (!*SkipZeros(base)) return Strings::dup(negative_exponent ? "x" : "0");
    unsigned negative_base = 0, negative_b = 0;
    char *ma = Magnitude(base, base_signed, &negative_base);
    char *mb = Magnitude(exponent, exponent_signed, &negative_b);
    const char *pa = SkipZeros(ma), *pb = SkipZeros(mb);
    const unsigned long na = std::strlen(pa), nb = std::strlen(pb);
    char *result = nullptr;
    if (!na || !nb) {
        result = nullptr;
    } else if (negative_exponent && na > 1) {
        // |base| of 2 or more to a negative power truncates to 0.
        result = Strings::dup("0");
    } else {
        // The exact power needs na * (2^nb - 1) + 1 bits; the width bounds the work.
        unsigned long exact = 0;
        // The bound on nb keeps the shift and the product within 128 bits. A longer exponent
        // counts as needing more than the limit.
        if (nb < 40) {
            // For the base "11" and an exponent of two bits this is 2 * 3 + 1 = 7; the largest
            // power, 3^3 = 27, needs 5 bits. The added bit leaves room for the sign.
            const unsigned __int128 m = (unsigned __int128)na * ((((unsigned __int128)1) << nb) - 1) + 1;
            exact = m > (unsigned __int128)WidthLimit() + 1 ? WidthLimit() + 1 : (unsigned long)m;
        } else {
            exact = WidthLimit() + 1;
        }
        // An exact size over the limit is held at limit + 1, so without a smaller width the test
        // below fails and the answer is null.
        const unsigned long at = width && width < exact ? width : exact;
        if (at <= WidthLimit()) {
            // A negative exponent leaves |base| = 1, whose every power is 1.
            result = negative_exponent ? PowerAtWidth("1", "1", at) : PowerAtWidth(pa, pb, at);
            // A negative base gives a negative power for an odd exponent, told by the last
            // exponent bit: -2 to the power 3 is "0001000", then "1111000", -8.
            if (negative_base && pb[nb - 1] == '1') result = TakeNegated(result);
        }
    }
    Strings::free(ma);
    Strings::free(mb);
    return result;
}

// The exponent comes twice: e drives the steps, while the string serves for its last bit, the
// parity that decides the sign. Both must describe the same value, and e = 0 answers null.
char *BitStrings::PowerBySquaring(const char *base, const char *exponent, unsigned is_signed, uint64_t e)
{
    if (!base || !exponent || !e || !*base) return nullptr;
    const unsigned long lbase = std::strlen(base);
    const unsigned negative = is_signed && base[0] == '1';
    unsigned k = 0;
    // k is the number of significant bits in e, 3 for e = 5, and so the number of steps.
    for (uint64_t v = e; v; v >>= 1) k++;
    // "0" followed by the significant digits of a square or product.
    auto significant = [](char *product) {
        const char *digits = SkipZeros(product);
        char *r = Strings::concat("0", *digits ? digits : "0");
        Strings::free(product);
        return r;
    };
    // The steps work on the magnitude; the sign of a negative base is put back at the very end.
    char *power = negative ? Negate(base) : Strings::dup(base);
    char *result = nullptr;
    for (unsigned j = 0; j < k && power; j++) {
        if (j) {
            char *wide = Resize(power, 2 * lbase, is_signed);
            Strings::free(power);
            power = wide ? significant(Multiply(wide, wide)) : nullptr;
            Strings::free(wide);
            if (!power) break;
        }
        if (!((e >> j) & 1u)) continue;
        // The first set bit of e copies the present power, which saves a multiplication by one.
        if (!result) {
            result = Strings::dup(power);
            continue;
        }
        const unsigned long sum = std::strlen(result) + std::strlen(power);
        char *wr = Resize(result, sum, is_signed);
        char *wp = Resize(power, sum, is_signed);
        char *product = wr && wp ? (is_signed ? SignedMultiply(wr, wp) : Multiply(wr, wp)) : nullptr;
        Strings::free(wr);
        Strings::free(wp);
        Strings::free(result);
        result = product ? significant(product) : nullptr;
        if (!result) break;
    }
    Strings::free(power);
    const unsigned long le = std::strlen(exponent);
    if (result && negative && le && exponent[le - 1] == '1') result = TakeNegated(result);
    return result;
}

// ---- Relations ----

char *BitStrings::LessThan(const char *a, const char *b, unsigned is_signed)
{
    if (!a || !b) return nullptr;
    const unsigned long n = std::strlen(a);
    if (std::strlen(b) != n) return nullptr;
    return One(LessThanChar(a, b, n, is_signed));
}

char *BitStrings::GreaterThan(const char *a, const char *b, unsigned is_signed) { return LessThan(b, a, is_signed); }

char *BitStrings::LessEqual(const char *a, const char *b, unsigned is_signed)
{
    if (!a || !b) return nullptr;
    const unsigned long n = std::strlen(a);
    if (std::strlen(b) != n) return nullptr;
    // a <= b is taken as not b < a, hence the swapped operands. The comparison answers '0' or '1'
    // alone, so x and z do not make the result unknown; callers have to test for them.
    return One(Invert(LessThanChar(b, a, n, is_signed)));
}

char *BitStrings::GreaterEqual(const char *a, const char *b, unsigned is_signed)
{
    if (!a || !b) return nullptr;
    const unsigned long n = std::strlen(a);
    if (std::strlen(b) != n) return nullptr;
    return One(Invert(LessThanChar(a, b, n, is_signed)));
}

char *BitStrings::Equal(const char *a, const char *b, unsigned token)
{
    if (!a || !b) return nullptr;
    const unsigned long n = std::strlen(a);
    if (std::strlen(b) != n) return nullptr;
    // A zero character means the token is not an equality, and is passed on as null.
    const char truth = EqualChar(a, b, n, token);
    return truth ? One(truth) : nullptr;
}

// Turns the token into that of the matching equality and inverts its answer, leaving 'x' as it is.
// Other tokens answer null.
char *BitStrings::NotEqual(const char *a, const char *b, unsigned token)
{
    if (!a || !b) return nullptr;
    unsigned equal_token = 0;
    switch (token) {
    case 271: equal_token = 270; break;
    case 273: equal_token = 272; break;
    case 552: equal_token = 551; break;
    default: return nullptr;
    }
    const unsigned long la = std::strlen(a), lb = std::strlen(b);
    // Unlike Equal, this accepts different lengths: the shorter operand repeats its first
    // character, so "1" and "11" count as equal.
    const unsigned long n = la > lb ? la : lb;
    char *wa = Resize(a, n, 1);
    char *wb = Resize(b, n, 1);
    char *result = nullptr;
    if (wa && wb) result = One(Invert(EqualChar(wa, wb, n, equal_token)));
    Strings::free(wa);
    Strings::free(wb);
    return result;
}

// Answers a plain 0 or 1, without an unknown result. Missing strings, different lengths and token
// 587 give 0.
unsigned BitStrings::CaseMatch(const char *a, const char *b, unsigned token)
{
    if (!a || !b || token == 587) return 0;
    const unsigned long n = std::strlen(a);
    if (std::strlen(b) != n) return 0;
    for (unsigned long i = 0; i < n; i++) {
        const char ca = Lower(a[i]), cb = Lower(b[i]);
        // With token 300 an x, z or '?' on either side matches anything. With 301 x is not a
        // wildcard and matches x alone, or a wildcard on the other side. For other tokens the
        // characters must be equal apart from case.
        if (token == 300 && (ca == 'x' || ca == '?' || ca == 'z' || cb == 'x' || cb == '?' || cb == 'z')) continue;
        if (token == 301 && (ca == '?' || ca == 'z' || cb == '?' || cb == 'z')) continue;
        if (ca != cb) return 0;
    }
    return 1;
}

// ---- Predicates ----

unsigned BitStrings::IsZero(const char *bits) { return !bits || AllOf(bits, '0'); }

// Null gives 0, but an empty string gives 1, as no character contradicts; IsAllZ does the same.
unsigned BitStrings::IsAllX(const char *bits)
{
    if (!bits) return 0;
    for (const char *c = bits; *c; c++)
        if (!IsX(*c)) return 0;
    return 1;
}

unsigned BitStrings::IsAllZ(const char *bits)
{
    if (!bits) return 0;
    for (const char *c = bits; *c; c++)
        if (!IsZ(*c)) return 0;
    return 1;
}

// An x anywhere outweighs the z: "1z0" gives 1, while "zx" and "10" give 0.
unsigned BitStrings::HasZWithoutX(const char *bits)
{
    if (!bits) return 0;
    unsigned any_z = 0;
    for (const char *c = bits; *c; c++) {
        if (IsX(*c)) return 0;
        any_z |= IsZ(*c);
    }
    return any_z;
}

// Whatever is not '0' or '1' counts, so '?' is reported as unknown too.
unsigned BitStrings::HasXZ(const char *bits)
{
    if (!bits) return 0;
    for (const char *c = bits; *c; c++)
        if (!IsBinary(*c)) return 1;
    return 0;
}
