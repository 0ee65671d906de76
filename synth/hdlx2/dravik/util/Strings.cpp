#include "Strings.h"

#include <bit>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <ostream>

#include "Array.h"
#include "BlockPool.h"

namespace {

// Kernel strings come from the kernel's block pool; Strings::free gives them back.
inline char *NewChars(size_t n)
{
    return static_cast<char *>(BlockPool::Allocate(n));
}

inline unsigned char LowerAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? (unsigned char)(c + ('a' - 'A')) : c;
}

// The "C" locale, so that number texts never depend on the process locale.
locale_t CLocale()
{
    static locale_t c_locale = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    return c_locale;
}

// Switches the calling thread to the "C" locale for its lifetime.
class CLocaleScope {
public:
    CLocaleScope() : _old(CLocale() ? uselocale(CLocale()) : (locale_t)0) {}
    ~CLocaleScope()
    {
        if (_old) uselocale(_old);
    }
    CLocaleScope(const CLocaleScope &) = delete;
    CLocaleScope &operator=(const CLocaleScope &) = delete;

private:
    locale_t _old;
};

inline unsigned DigitValue(char c)
{
    return (c >= '0' && c <= '9') ? (unsigned)(c - '0') : 0;
}

} // namespace

// ---- Making, copying, releasing ----

unsigned long Strings::len(const char *s)
{
    return s ? std::strlen(s) : 0;
}

char *Strings::dup(const char *s)
{
    if (!s) return nullptr;
    const size_t n = std::strlen(s);
    char *r = NewChars(n + 1);
    std::memcpy(r, s, n + 1);
    return r;
}

void Strings::free(const char *s)
{
    BlockPool::Free(const_cast<char *>(s));
}

char *Strings::allocate(unsigned long n)
{
    char *r = NewChars(n + 1);
    r[0] = '\0';
    return r;
}

char *Strings::concat(const char *s1, const char *s2, const char *s3, const char *s4,
                      const char *s5, const char *s6, const char *s7, const char *s8,
                      const char *s9)
{
    if (!s1) return nullptr;
    const char *parts[] = {s1, s2, s3, s4, s5, s6, s7, s8, s9};
    // Each part is measured once.
    size_t lengths[9];
    size_t total = 0;
    for (unsigned i = 0; i < 9; i++) {
        lengths[i] = parts[i] ? std::strlen(parts[i]) : 0;
        total += lengths[i];
    }
    char *r = NewChars(total + 1);
    char *w = r;
    for (unsigned i = 0; i < 9; i++) {
        if (!lengths[i]) continue;
        std::memcpy(w, parts[i], lengths[i]);
        w += lengths[i];
    }
    *w = '\0';
    return r;
}

char *Strings::join(const Array *strings, unsigned long total, const char *separator)
{
    if (!strings || !strings->Size()) return nullptr;
    const size_t sep_len = separator ? std::strlen(separator) : 0;
    // The length is always computed, so that a wrong total from the caller cannot overrun.
    size_t computed = 0;
    for (unsigned i = 0; i < strings->Size(); i++) {
        const char *s = (const char *)strings->At(i);
        if (!s) continue;
        computed += std::strlen(s);
        if (i > 0) computed += sep_len;
    }
    if (!total && !computed) return nullptr;
    char *r = NewChars(computed + 1);
    char *w = r;
    for (unsigned i = 0; i < strings->Size(); i++) {
        const char *s = (const char *)strings->At(i);
        if (!s) continue;
        // The separator goes before every non-null element but the one at index 0.
        if (i > 0 && sep_len) {
            std::memcpy(w, separator, sep_len);
            w += sep_len;
        }
        const size_t n = std::strlen(s);
        std::memcpy(w, s, n);
        w += n;
    }
    *w = '\0';
    return r;
}

// ---- Comparing and classifying ----

int Strings::equal_rest(const char *a, const char *b) { return std::strcmp(a, b) == 0 ? 1 : 0; }

int Strings::equal_n(const char *a, const char *b, int n)
{
    if (a == b) return 1;
    if (!a || !b) return 0;
    for (long i = 0; n <= 0 || i < n; i++) {
        if (a[i] != b[i]) return 0;
        if (!a[i]) return 1;
    }
    return 1;
}

int Strings::equal_nocase(const char *a, const char *b)
{
    if (a == b) return 1;
    if (!a || !b) return 0;
    const unsigned char *p = (const unsigned char *)a;
    const unsigned char *q = (const unsigned char *)b;
    for (;; p++, q++) {
        if (LowerAscii(*p) != LowerAscii(*q)) return 0;
        if (!*p) return 1;
    }
}

int Strings::has_upper(const char *s)
{
    if (!s) return 0;
    for (; *s; s++)
        if (*s >= 'A' && *s <= 'Z') return 1;
    return 0;
}

int Strings::is_digits(const char *s)
{
    if (!s) return 0;
    for (; *s; s++)
        if (*s < '0' || *s > '9') return 0;
    return 1;
}

int Strings::is_lower(const char *s)
{
    if (!s) return 0;
    for (; *s; s++)
        if (*s < 'a' || *s > 'z') return 0;
    return 1;
}

// ---- Case mapping ----

char *Strings::to_lower(char *s)
{
    if (!s) return nullptr;
    for (unsigned char *p = (unsigned char *)s; *p; p++) {
        if (*p >= 'A' && *p <= 'Z')
            *p = (unsigned char)(*p + 0x20);
        else if (*p >= 0xC0 && *p <= 0xDE && *p != 0xD7) // Latin-1 capitals, not the times sign
            *p = (unsigned char)(*p + 0x20);
    }
    return s;
}

char *Strings::to_upper(char *s)
{
    if (!s) return nullptr;
    for (unsigned char *p = (unsigned char *)s; *p; p++) {
        if (*p >= 'a' && *p <= 'z')
            *p = (unsigned char)(*p - 0x20);
        else if (*p >= 0xE0 && *p <= 0xFE && *p != 0xF7) // Latin-1 small letters, not the division sign
            *p = (unsigned char)(*p - 0x20);
    }
    return s;
}

// ---- Numbers and text ----

char *Strings::itoa(int value)
{
    char buf[16];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof(buf) - 1, value);
    *r.ptr = '\0';
    return dup(buf);
}

char *Strings::dtoa(double value, unsigned precision, int upper)
{
    // Beyond 1000 digits every form is longer than the 511 characters kept, and the kept
    // prefix no longer changes.
    const int digits = precision > 1000 ? 1000 : (int)precision;
    char buf[512 + 1];
    {
        CLocaleScope c_locale;
        // The text is cut to the buffer on purpose; a failed conversion leaves it empty.
        if (std::snprintf(buf, 512, upper ? "%#.*G" : "%#.*g", digits, value) < 0) buf[0] = 0;
    }
    char *point = std::strchr(buf, '.');
    if (!point) return dup(buf); // infinities, not-a-number
    // The mantissa ends at the exponent letter; the exponent is kept as it is.
    const char *exponent = std::strchr(point, upper ? 'E' : 'e');
    if (!exponent) exponent = point + std::strlen(point);
    // Keep at least one fraction digit, dropping the zeros that end the fraction.
    const char *fraction_end = exponent;
    while (fraction_end > point + 2 && fraction_end[-1] == '0') fraction_end--;
    char out[512 + 2];
    const size_t kept = (size_t)(fraction_end - buf);
    std::memcpy(out, buf, kept);
    size_t w = kept;
    if (fraction_end == point + 1) out[w++] = '0'; // a point with no digit after it
    std::strcpy(out + w, exponent);
    return dup(out);
}

char *Strings::dtoa_shortest(double value)
{
    if (!std::isfinite(value)) return dtoa(value, 15, 1);
    const bool negative = value < 0;
    const double magnitude = negative ? -value : value;
    // The fewest significant digits that read back: "d.ddde[+-]x" with precision - 1 fraction
    // digits; 17 always do for a double.
    char buf[64];
    for (int precision = 1; precision <= 17; precision++) {
        {
            CLocaleScope c_locale;
            std::snprintf(buf, sizeof buf, "%.*e", precision - 1, magnitude);
        }
        if (strtod(buf) == magnitude) break;
    }
    char digits[24];
    unsigned count = 0;
    const char *p = buf;
    for (; *p && *p != 'e'; p++)
        if (*p >= '0' && *p <= '9' && count < sizeof digits - 1) digits[count++] = *p;
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    while (count > 1 && digits[count - 1] == '0') count--;
    digits[count] = 0;
    // Positional: the digits around the point, zeros where the exponent reaches beyond them.
    char positional[400];
    size_t w = 0;
    if (negative) positional[w++] = '-';
    if (exponent < 0) {
        positional[w++] = '0';
        positional[w++] = '.';
        for (int i = 0; i < -exponent - 1 && w < sizeof positional - 32; i++) positional[w++] = '0';
        for (unsigned i = 0; i < count; i++) positional[w++] = digits[i];
    } else {
        for (int i = 0; i <= exponent && w < sizeof positional - 32; i++)
            positional[w++] = (unsigned)i < count ? digits[i] : '0';
        positional[w++] = '.';
        if ((unsigned)exponent + 1 >= count) positional[w++] = '0';
        for (unsigned i = (unsigned)exponent + 1; i < count; i++) positional[w++] = digits[i];
    }
    positional[w] = 0;
    char scientific[64];
    std::snprintf(scientific, sizeof scientific, "%s%c.%sE%d", negative ? "-" : "", digits[0],
                  count > 1 ? digits + 1 : "0", exponent);
    // A positional form cut short by its buffer is never the shorter one.
    return dup(std::strlen(positional) <= std::strlen(scientific) ? positional : scientific);
}

double Strings::strtod(const char *s, const char **end, int *error)
{
    if (!s) return 0.0;
    const char *rest = s;
    const bool negative = *rest == '-';
    if (negative) rest++;
    if (equal_nocase(rest, "INF")) {
        const double inf = std::numeric_limits<double>::infinity();
        return negative ? -inf : inf;
    }
    if (equal_nocase(rest, "NAN")) {
        const double nan = std::copysign(std::numeric_limits<double>::quiet_NaN(), 1.0);
        return negative ? -nan : nan;
    }
    char *stop = nullptr;
    double value;
    {
        CLocaleScope c_locale;
        value = std::strtod(s, &stop);
    }
    if (stop == s) {
        value = 0.0;
        if (error) *error = 1;
    } else if (error) {
        *error = 0;
    }
    if (end) *end = stop;
    return value;
}

double Strings::atof(const char *s, int *error)
{
    if (!s) return 0.0;
    return strtod(s, nullptr, error);
}

void Strings::xml_escape(const char *s, std::ostream &os)
{
    if (!s) return;
    for (; *s; s++) {
        switch (*s) {
        case '"': os << "&quot;"; break;
        case '&': os << "&amp;"; break;
        case '\'': os << "&apos;"; break;
        case '<': os << "&lt;"; break;
        case '>': os << "&gt;"; break;
        default: os << *s; break;
        }
    }
}

// ---- Binary and decimal text arithmetic ----

char *Strings::int_to_bin(int64_t value, unsigned bits)
{
    if (!bits) bits = 64;
    char *r = NewChars(bits + 1);
    const uint64_t pattern = (uint64_t)value;
    // Digits above the 64th repeat the sign, as two's complement of a wider number.
    for (unsigned i = 0; i < bits; i++) {
        const unsigned bit = i < 64 ? (unsigned)((pattern >> i) & 1u) : (value < 0 ? 1u : 0u);
        r[bits - 1 - i] = bit ? '1' : '0';
    }
    r[bits] = '\0';
    return r;
}

uint64_t Strings::bin_to_uint64(const char *bin)
{
    if (!bin) return 0;
    uint64_t v = 0;
    for (; *bin; bin++) v = (v << 1) | (*bin == '1' ? 1u : 0u);
    return v;
}

namespace {

// Groups binary digits from the least significant end into digits of group bits each.
char *BinToBase(const char *bin, unsigned group)
{
    if (!bin) return nullptr;
    const size_t n = std::strlen(bin);
    for (size_t i = 0; i < n; i++)
        if (bin[i] != '0' && bin[i] != '1') return nullptr;
    const size_t digits = (n + group - 1) / group;
    char *r = NewChars(digits + 1);
    const size_t pad = digits * group - n;
    for (size_t d = 0; d < digits; d++) {
        unsigned v = 0;
        for (unsigned k = 0; k < group; k++) {
            const size_t padded = d * group + k;
            v = (v << 1) | ((padded >= pad && bin[padded - pad] == '1') ? 1u : 0u);
        }
        r[d] = "0123456789ABCDEF"[v];
    }
    r[digits] = '\0';
    return r;
}

} // namespace

char *Strings::bin_to_hex(const char *bin)
{
    return BinToBase(bin, 4);
}

char *Strings::bin_to_oct(const char *bin)
{
    return BinToBase(bin, 3);
}

char *Strings::add_dec(const char *a, const char *b)
{
    if (!a || !b) return nullptr;
    const size_t la = std::strlen(a);
    const size_t lb = std::strlen(b);
    if (!la && !lb) return nullptr;
    const size_t width = la > lb ? la : lb;
    // One extra leading position takes the final carry.
    char *r = NewChars(width + 2);
    unsigned carry = 0;
    for (size_t i = 0; i < width; i++) {
        const unsigned da = i < la ? DigitValue(a[la - 1 - i]) : 0;
        const unsigned db = i < lb ? DigitValue(b[lb - 1 - i]) : 0;
        const unsigned sum = da + db + carry;
        r[width - i] = (char)('0' + sum % 10);
        carry = sum / 10;
    }
    r[0] = (char)('0' + carry);
    r[width + 1] = '\0';
    size_t lead = 0;
    while (r[lead] == '0') lead++;
    if (lead) std::memmove(r, r + lead, width + 2 - lead);
    return r;
}

char *Strings::bin_to_dec(const char *bin)
{
    if (!bin || !*bin) return nullptr;
    char *sum = dup("0");
    char *power = dup("1");
    for (size_t i = std::strlen(bin); i-- > 0;) {
        if (bin[i] != '0') {
            char *next = add_dec(sum, power);
            free(sum);
            sum = next;
        }
        char *doubled = add_dec(power, power);
        free(power);
        power = doubled;
    }
    free(power);
    return sum;
}

char *Strings::dec_to_bin(const char *dec, unsigned *length)
{
    if (length) *length = 0;
    if (!dec) return nullptr;
    for (const char *p = dec; *p; p++) {
        if (*p == 'x' || *p == 'X' || *p == 'z' || *p == 'Z') {
            char *r = NewChars(33);
            std::memset(r, *p, 32);
            r[32] = '\0';
            if (length) *length = 32;
            return r;
        }
    }
    const size_t n = std::strlen(dec);
    // Each decimal digit gives fewer than four binary digits.
    char *bits = NewChars(4 * n + 3);
    size_t count = 0;
    char *quotient = dup(dec);
    char *q = quotient;
    while (*q && count < 4 * n + 2) {
        unsigned rem = 0;
        for (char *d = q; *d; d++) {
            const unsigned cur = rem * 10 + DigitValue(*d);
            *d = (char)('0' + cur / 2);
            rem = cur % 2;
        }
        bits[count++] = rem ? '1' : '0';
        if (*q == '0') q++;
    }
    free(quotient);
    if (count && count < 32 && bits[count - 1] == '1') bits[count++] = '0';
    char *r = NewChars(count + 1);
    for (size_t i = 0; i < count; i++) r[i] = bits[count - 1 - i];
    r[count] = '\0';
    BlockPool::Free(bits);
    if (length) *length = (unsigned)count;
    return r;
}

namespace {

// The low 64 bits of the value of a text of decimal digits: arithmetic modulo 2^64 keeps
// them, in one pass over the digits however many there are.
uint64_t LowBitsOfDecimal(const char *dec)
{
    uint64_t v = 0;
    for (const char *p = dec; *p; p++) v = v * 10 + (uint64_t)DigitValue(*p);
    return v;
}

} // namespace

uint32_t Strings::dec_to_uint32(const char *dec, int *overflow)
{
    if (!dec) return 0;
    char *stop = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(dec, &stop, 10);
    const bool range_error = errno == ERANGE;
    // Short texts are converted in 32 bits, where a negated value wraps without overflow.
    if (std::strlen(dec) < 10 || (!range_error && v <= 0xFFFFFFFFull)) {
        if (overflow) *overflow = 0;
        return (uint32_t)v;
    }
    if (overflow) *overflow = 1;
    if (is_digits(dec)) {
        return (uint32_t)LowBitsOfDecimal(dec);
    }
    return (uint32_t)v;
}

uint64_t Strings::dec_to_uint64(const char *dec, int *overflow)
{
    if (!dec) return 0;
    uint64_t v = 0;
    for (const char *p = dec; *p >= '0' && *p <= '9'; p++) {
        const unsigned d = (unsigned)(*p - '0');
        if (v > (UINT64_MAX - d) / 10) {
            if (overflow) *overflow = 1;
            if (is_digits(dec)) return LowBitsOfDecimal(dec);
            return v * 10 + d; // wraps to the low 64 bits
        }
        v = v * 10 + d;
    }
    if (overflow) *overflow = 0;
    return v;
}

// ---- Bit patterns ----

uint64_t Strings::double_bits(double value) { return std::bit_cast<uint64_t>(value); }

uint32_t Strings::float_bits(float value) { return std::bit_cast<uint32_t>(value); }

double Strings::bits_to_double(uint64_t bits) { return std::bit_cast<double>(bits); }

float Strings::bits_to_float(uint32_t bits) { return std::bit_cast<float>(bits); }
