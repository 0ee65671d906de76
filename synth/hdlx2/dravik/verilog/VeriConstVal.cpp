// Literal constants: the four-state literal reader, its printer and the literal answers
// to the expression queries.
#include "VeriConstVal.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>

#include "BlockPool.h"
#include "KernelAssert.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriTokens.h"

namespace {

// _size is 28 bits wide.
constexpr uint64_t kSizeLimit = 1u << 28;
// A string literal keeps at most this many characters (8 bits each must fit in _size).
constexpr unsigned long kMaxStringBytes = (1ul << 25) - 1;

// Bit i lives in byte i / 8, lowest bit first, so bit 10 is mask 0x04 of byte 1. The plane must
// exist and i must lie inside it, as nothing is checked here.
inline void SetBit(unsigned char *plane, unsigned i) { plane[i >> 3] |= (unsigned char)(1u << (i & 7)); }

// A missing plane reads as all zeros, so GetBit() and the extension step of BuildNumber() can pass
// the x and z planes without testing them first.
inline unsigned TestBit(const unsigned char *plane, unsigned i)
{
    return plane ? (plane[i >> 3] >> (i & 7)) & 1u : 0;
}

// Sets bits from..to-1 of a plane, whole bytes at a time.
void SetBitRange(unsigned char *plane, unsigned from, unsigned to)
{
    while (from < to && (from & 7)) SetBit(plane, from++);
    // The loop above may already have reached the end. This also stops an empty or reversed range,
    // for which the unsigned to - from would wrap to a huge count.
    if (from >= to) return;
    unsigned full = (to - from) / 8;
    // For 3..20, bits 3 to 7 are set singly, (20 - 8) / 8 = 1 whole byte is filled here, and bits
    // 16 to 19 are left for the last loop.
    memset(plane + from / 8, 0xff, full);
    from += full * 8;
    while (from < to) SetBit(plane, from++);
}

// The decimal digits of a size, written at the end of buf; returns the first.
char *SizeDigits(unsigned size, char (&buf)[16])
{
    // No terminator is written: callers get the length as the distance from the returned pointer
    // to the end of buf. The ten digits of the largest 32-bit size fit.
    char *pos = buf + sizeof buf;
    do {
        *--pos = (char)('0' + size % 10);
        size /= 10;
    } while (size);
    return pos;
}

// Decimal text of an unsigned 64-bit number.
char *Uint64Text(uint64_t value)
{
    // The largest 64-bit value has 20 digits, which leaves room for the terminator.
    char buf[24];
    unsigned pos = sizeof buf;
    buf[--pos] = '\0';
    do {
        buf[--pos] = (char)('0' + value % 10);
        value /= 10;
    } while (value);
    // The result is a new string that the caller releases with Strings::free.
    return Strings::dup(buf + pos);
}

// Serves every base: callers compare the result with their own limit. The terminating null gives
// -1 too, so an escape at the end of a string stops there.
int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Significant bits of a hexadecimal digit value.
unsigned SignificantBits(int digit)
{
    // Leading zero bits do not count: 5 gives 3, 1 gives 1 and 0 gives 0. A hexadecimal digit is
    // thus reported as truncated only when a set bit falls off.
    unsigned bits = 0;
    while (digit >> bits) bits++;
    return bits;
}

// The variable is looked up at each call, so a change takes effect on literals that already exist.
unsigned PreserveLiterals() { return RuntimeVariables::GetInt("veri_preserve_literals") ? 1 : 0; }

// Number of leading decimal digits of the text.
unsigned long LeadingDigits(const char *text)
{
    unsigned long n = 0;
    while (text[n] >= '0' && text[n] <= '9') n++;
    return n;
}

} // namespace

// ---- Construction ----

VeriConstVal::VeriConstVal(const char *text, unsigned kind, unsigned size, unsigned raw_escapes)
    : _size(0), _is_signed(0), _is_string(0), _is_unbased_unsized(0), _is_based_unsized(0), _has_x(0), _has_z(0),
      _is_string_valued(0), _value(nullptr), _literal_text(nullptr)
{
    // Null text leaves a literal of size 0 without planes; for it GetBit() answers 0, IsZero()
    // answers 1 and Integer() answers -1.
    if (!text) return;
    if (kind == VERI_STRING_LITERAL) {
        BuildString(text, raw_escapes);
    } else {
        BuildNumber(text, kind, size);
    }
}

VeriConstVal::~VeriConstVal()
{
    // The planes and the text come from different allocators, and each must go back to its own.
    BlockPool::Free(_value);
    Strings::free(_literal_text);
}

// _size must be final before the call, since the block length is computed from it. The block
// starts zeroed and the readers rely on that: they store only the one bits and leave untouched
// positions as 0.
void VeriConstVal::AllocatePlanes(unsigned with_x, unsigned with_z)
{
    // The planes, a few bytes each, come from the kernel's block pool in one block
    // (VeriCopy_Expr.cpp copies it likewise).
    _has_x = with_x ? 1 : 0;
    _has_z = with_z ? 1 : 0;
    const unsigned bytes = PlaneBytes(_size) * PlaneCount();
    _value = static_cast<unsigned char *>(memset(BlockPool::Allocate(bytes), 0, bytes));
}

VeriConstVal::VeriConstVal(int size, const char *base, const char *digits)
    : _size(0), _is_signed(0), _is_string(0), _is_unbased_unsized(0), _is_based_unsized(0), _has_x(0), _has_z(0),
      _is_string_valued(0), _value(nullptr), _literal_text(nullptr)
{
    // The quick reader either finishes the literal or refuses it with no member changed, so the
    // general reader can start on the same object. That reader takes one text and treats size 0 as
    // no size, hence the joined string and the mapping of negative sizes to 0.
    if (BuildCommonBased(size, base, digits)) return;
    char *text = Strings::concat(base ? base : "", digits ? digits : "");
    BuildNumber(text, VERI_BASED_NUM, size > 0 ? (unsigned)size : 0);
    Strings::free(text);
}

// Handles values of up to 64 bits without x or z in one machine word and returns 1 when the
// literal is built. A negative size means a based literal without a size. Each return of 0 must
// stay ahead of the first write to a member, because the constructor then runs BuildNumber() on
// the same object.
unsigned VeriConstVal::BuildCommonBased(int size, const char *base, const char *digits)
{
    // The base is a quote, an optional s and the base letter.
    if (!size || !base || !digits || base[0] != '\'') return 0;
    const char *letter = base + 1;
    const unsigned is_signed = *letter == 's' || *letter == 'S';
    letter += is_signed;
    // Exactly one letter may follow the quote and the optional s; a lone 's is refused as well.
    if (!*letter || letter[1]) return 0;
    unsigned step = 0;   // bits a digit, 0 for decimal
    switch (*letter) {
    case 'b': case 'B': step = 1; break;
    case 'o': case 'O': step = 3; break;
    case 'h': case 'H': step = 4; break;
    case 'd': case 'D': break;
    default: return 0;
    }

    // Every digit must be one of the base (no x, z or ?); a decimal value is read here,
    // wrapped to 64 bits, with a mark when it went past them.
    const unsigned limit = step ? 1u << step : 10;
    unsigned long count = 0;
    uint64_t value = 0;
    unsigned wrapped = 0;
    const char *end = digits;
    // Binary digits, the most frequent (copies write their parameter values so), are told
    // by a compare each.
    for (; step == 1 && *end; end++) {
        if (*end == '_') continue;
        if (*end != '0' && *end != '1') return 0;
        count++;
    }
    // For binary text the loop above has already moved end to the terminator, so this one does
    // nothing. For octal and hexadecimal it only checks and counts; the value is built later from
    // the right.
    for (; *end; end++) {
        if (*end == '_') continue;
        const int digit = HexDigitValue(*end);
        if (digit < 0 || (unsigned)digit >= limit) return 0;
        count++;
        if (!step) {
            // On overflow the builtins still store the low 64 bits. As the width is at most 64,
            // the bits that are kept stay right and only the truncation mark is needed.
            wrapped |= __builtin_mul_overflow(value, 10u, &value);
            wrapped |= __builtin_add_overflow(value, (uint64_t)digit, &value);
        }
    }
    // With size -1, 'h and ff give 2 * 4 = 8 bits, raised to 32. Decimal has step 0, so without a
    // size it starts at 0 and becomes 32 too.
    uint64_t width = size > 0 ? (uint64_t)size : (uint64_t)count * step;
    if (size < 0 && width < 32) width = 32;
    // Wider values do not fit the 64-bit accumulator and go to the general reader.
    if (width > 64) return 0;
    // Shifting a 64-bit one by 64 is undefined, so the full width has its own case.
    const uint64_t mask = width == 64 ? ~(uint64_t)0 : ((uint64_t)1 << width) - 1;

    // Digits of a power-of-two base, from the right: a non-zero digit at or above the
    // width ends the value with a truncation; so does a hexadecimal digit whose value
    // goes past it (an octal one loses its high bits silently).
    unsigned truncated = 0;
    if (step == 1) {
        value = 0;
        uint64_t v = 0;
        for (const char *q = end; q > digits;) {
            const char c = *--q;
            if (c == '_') continue;
            if (v >= width) {
                // A zero above the width loses nothing, but the scan goes on because a 1 may still
                // stand further left. Size 2 with digits 101 fills bits 0 and 1, then meets the
                // leading 1 at v = 2 and ends as 01, truncated.
                if (c == '0') continue;
                truncated = 1;
                break;
            }
            value |= (uint64_t)(c - '0') << v++;
        }
    } else if (step) {
        value = 0;
        uint64_t v = 0;
        for (const char *q = end; q > digits;) {
            const char c = *--q;
            if (c == '_') continue;
            const unsigned digit = (unsigned)HexDigitValue(c);
            if (v >= width) {
                if (!digit) continue;
                truncated = 1;
                break;
            }
            // Size 6 with digits 7f: f fills bits 0 to 3, then 7 needs three bits where two
            // remain, so the value is marked and ends as 3f. The scan continues, since the low
            // part of the digit still counts.
            if (step == 4 && SignificantBits((int)digit) > width - v) truncated = 1;
            value |= (uint64_t)digit << v;
            v += step;
        }
    } else {
        truncated = wrapped || (value & ~mask);
    }
    // Also cuts the part of the top octal or hexadecimal digit that sticks out above the width.
    value &= mask;

    _size = (unsigned)width;
    _is_signed = is_signed;
    _is_based_unsized = size < 0;
    // The literal as written, the size first.
    char size_buf[16];
    // Without a size the pointer starts at the end of the buffer, which makes size_len 0 and
    // leaves the text starting at the quote.
    const char *size_text = size > 0 ? SizeDigits((unsigned)size, size_buf) : size_buf + sizeof size_buf;
    const unsigned long size_len = (unsigned long)(size_buf + sizeof size_buf - size_text);
    const unsigned long base_len = (unsigned long)(letter + 1 - base);
    const unsigned long digits_len = (unsigned long)(end - digits);
    _literal_text = Strings::allocate(size_len + base_len + digits_len);
    memcpy(_literal_text, size_text, size_len);
    memcpy(_literal_text + size_len, base, base_len);
    // The extra byte brings the terminator of digits along.
    memcpy(_literal_text + size_len + base_len, digits, digits_len + 1);
    AllocatePlanes(0, 0);
    // Shifting makes the byte order independent of the host: a 12-bit abc is stored as bc, then
    // 0a.
    for (unsigned b = 0; b * 8 < width; b++) _value[b] = (unsigned char)(value >> (8 * b));
    if (truncated) {
        char *text = Strings::concat(base, digits);
        Warning("literal value %s truncated to fit in %d bits", text, (int)width);
        Strings::free(text);
    }
    return 1;
}

// The general reader, for any width and for x and z. It normalises the text, settles the width,
// allocates the planes, then converts the digits by base and finally extends a leading x or z.
// Illegal characters are reported and read as 0 or skipped, so a literal is still produced.
void VeriConstVal::BuildNumber(const char *text, unsigned kind, unsigned size)
{
    // The literal as written: for a separately scanned size its digits come first.
    const unsigned long text_len = Strings::len(text);
    // Here the text is kept as it stands, with any size already in it. Otherwise size 8 and text
    // 'hff are joined to 8'hff.
    if (kind == VERI_UNSIZED_LITERAL || !size) {
        _literal_text = Strings::allocate(text_len);
        memcpy(_literal_text, text, text_len + 1);
    } else {
        char digits[16];
        const char *first = SizeDigits(size, digits);
        const unsigned long size_len = (unsigned long)(digits + sizeof digits - first);
        _literal_text = Strings::allocate(size_len + text_len);
        memcpy(_literal_text, first, size_len);
        memcpy(_literal_text + size_len, text, text_len + 1);
    }

    // Working copy: no blanks or underscores, '?' as z, letters in lower case.
    char *copy = Strings::allocate(text_len + 1);
    unsigned long len = 0;
    // These decide which extra planes are allocated, so they must be known before AllocatePlanes()
    // is called. A literal without x or z has no plane for it.
    unsigned has_x = 0, has_z = 0;
    for (const char *p = text; *p; p++) {
        char c = *p;
        if (c == '_' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') continue;
        if (c == '?') c = 'z';
        // The base switch and the digit loops below test lower-case letters only.
        if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
        if (c == 'x') has_x = 1;
        if (c == 'z') has_z = 1;
        copy[len++] = c;
    }
    copy[len] = '\0';

    // Classification and the size.
    uint64_t width = size;
    if (copy[0] == '\'') {
        const char *after = copy + 1;
        if ((*after == '0' || *after == '1' || *after == 'x' || *after == 'z') && !after[1]) {
            _is_unbased_unsized = 1;
        }
        if (!width) {
            if (*after == 's') after++;
            char base = *after;
            // Counts the characters behind the base letter: for 'hfff, 5 - 2 = 3 digits give 12
            // bits, raised to 32. Twelve octal digits give 36 bits and stay at 36.
            uint64_t n = base ? len - (unsigned long)(after + 1 - copy) : 0;
            switch (base) {
            case 'b': width = n; break;
            case 'o': width = 3 * n; break;
            case 'h': width = 4 * n; break;
            // An unsized decimal gets 32 bits whatever its length; a larger value is cut with a
            // warning during conversion.
            case 'd': width = 0; break;
            default: width = n + 1; break;
            }
            if (width < 32) width = 32;
            if (base == 'b' || base == 'o' || base == 'h' || base == 'd') _is_based_unsized = 1;
        }
    } else if (!width) {
        // A size written in front of the quote.
        unsigned long digits = LeadingDigits(copy);
        // The copy is ended after the digits so that only the size is converted. The character
        // must be put back, because the quote is searched for in the same copy later.
        char saved = copy[digits];
        copy[digits] = '\0';
        width = Strings::dec_to_uint32(copy);
        copy[digits] = saved;
    }

    if (width >= kSizeLimit) {
        // Keeps the low 28 bits: 268435461 becomes 5. A multiple of 268435456 would leave 0, so 1
        // is used instead.
        uint64_t used = width & (kSizeLimit - 1);
        if (!used) used = 1;
        // Without a line file the size is reduced with no message.
        if (_linefile) {
            // The catalogue words VERI-1401 for time literals; a literal size gets its own
            // text for the one message, and the format in force is put back afterwards.
            const char *id = GetMessageId("decimal constant %s should be smaller than 2147483648; using %d instead");
            const char *previous = MessagePrinter::GetFormatOfId(id);
            MessagePrinter::SetFormatOfId(id, "decimal constant %s is too large; using %d instead");
            char *requested = Uint64Text(width);
            Warning("decimal constant %s should be smaller than 2147483648; using %d instead", requested, (int)used);
            Strings::free(requested);
            // A null previous format means that none was set for this id, so the entry is cleared
            // rather than filled.
            if (previous) {
                MessagePrinter::SetFormatOfId(id, previous);
            } else {
                MessagePrinter::ClearFormatOfId(id);
            }
        }
        width = used;
    }
    _size = (unsigned)width;

    AllocatePlanes(has_x, has_z);
    // A plane pointer is written through only at an x or z digit, and has_x or has_z has then made
    // sure that the plane exists.
    unsigned char *const x_plane = XPlane();
    unsigned char *const z_plane = ZPlane();

    // A number text always has its quote (the parser and the readers make sure of it).
    const char *base = strchr(copy, '\'');
    DRAVIK_ASSERT(base);
    // Should the assertion return, the literal keeps its size and a value of all zeros.
    if (!base) {
        Strings::free(copy);
        return;
    }
    const char *p = base + 1;
    if (*p == 's') {
        _is_signed = 1;
        p++;
    }
    // For an unbased literal such as '1 this is the digit itself, so its case reads from p and not
    // from first.
    const char base_letter = *p;
    const char *first = p + 1;             // first digit after the base letter
    // Power-of-two bases are read backwards from here, because the rightmost digit holds bit 0 and
    // the number of digits need not match the size.
    const char *last = copy + len;         // one past the last digit
    const unsigned size_bits = _size;
    unsigned v = 0;                        // bit positions filled
    unsigned truncated = 0;

    // A digit at or above the size: a 0 is skipped, anything else ends the conversion.
    auto above_size = [&](char c) {
        // The result tells the loop whether to stop. An x or z above the size counts as lost value
        // and stops it like a 1.
        if (c == '0') return 0;
        Warning("literal value %s truncated to fit in %d bits", text, (int)size_bits);
        truncated = 1;
        return 1;
    };

    switch (base_letter) {
    case 'b':
        for (const char *q = last; q > first;) {
            char c = *--q;
            if (v >= size_bits) {
                if (above_size(c)) break;
                continue;
            }
            if (c == '1') SetBit(_value, v);
            else if (c == 'x') SetBit(x_plane, v);
            else if (c == 'z') SetBit(z_plane, v);
            else if (c != '0') Error("illegal character '%c' in binary number %s", c, _literal_text);
            // An illegal character takes up its position as a 0, so the digits to its left keep
            // their weight.
            v++;
        }
        break;
    case 'o':
    case 'h': {
        const unsigned step = base_letter == 'o' ? 3 : 4;
        unsigned digit_truncated = 0;
        for (const char *q = last; q > first;) {
            char c = *--q;
            if (v >= size_bits) {
                if (above_size(c)) break;
                continue;
            }
            unsigned char *plane = nullptr;
            int digit = 0;
            if (c == 'x') {
                plane = x_plane;
                // An x or z digit marks all its bits in its own plane, and the value plane stays 0
                // there.
                digit = (1 << step) - 1;
            } else if (c == 'z') {
                plane = z_plane;
                digit = (1 << step) - 1;
            } else {
                digit = HexDigitValue(c);
                if (digit < 0 || digit >= (1 << step)) {
                    if (step == 3) Error("illegal character '%c' in octal number %s", c, _literal_text);
                    else Error("illegal character '%c' in hexadecimal number %s", c, _literal_text);
                    digit = 0;
                } else if (step == 4 && SignificantBits(digit) > size_bits - v) {
                    // Size 5 with 3f: the 3 arrives at v = 4 and needs two bits where one is left.
                    // The warning waits until after the loop, so that it is given once and not
                    // again after above_size() has warned.
                    digit_truncated = 1;
                }
                plane = _value;
            }
            for (unsigned bit = 0; bit < step; bit++)
                if (((digit >> bit) & 1) && v + bit < size_bits) SetBit(plane, v + bit);
            v += step;
        }
        if (digit_truncated && !truncated) Warning("literal value %s truncated to fit in %d bits", text, (int)size_bits);
        // The top digit can carry v past the size: two hexadecimal digits in 5 bits leave v at 8.
        if (v > size_bits) v = size_bits;
        break;
    }
    case 'd': {
        unsigned xz = 0, decimal_digits = 0;
        for (const char *q = first; q < last; q++) {
            char c = *q;
            if (c >= '0' && c <= '9') decimal_digits++;
            else if (c == 'x' || c == 'z') xz++;
            else Error("illegal character '%c' in decimal number %s", c, _literal_text);
        }
        // In decimal an x or z has to be the whole value. After the error the conversion goes on
        // and the x or z wins over the digits.
        if (xz && (decimal_digits || xz > 1)) Error("illegal use of 'x' or 'z' character in a decimal number");
        if (has_x && size_bits) {
            // Only bit 0 is set; with v = 1 the extension at the end fills the rest, so 8'dx
            // becomes eight x bits.
            SetBit(x_plane, 0);
            v = 1;
        } else if (has_z && size_bits) {
            SetBit(z_plane, 0);
            v = 1;
        } else {
            // Exact conversion: nine decimal digits per step into 32-bit limbs, keeping only
            // as many limbs as the size needs (plus some to see the bits above it).
            const char *start = first;
            while (start < last && (*start < '1' || *start > '9')) start++;
            unsigned long significant = 0;
            for (const char *q = start; q < last; q++) significant += *q >= '0' && *q <= '9';
            // A value of zero needs no work, since the planes start zeroed.
            if (!significant) break;
            // 10^(D-1) at or above 2^size: bits above the size are certainly set.
            unsigned certain = (double)(significant - 1) * 3.321928094887362 >= (double)size_bits + 1.0;
            // When high bits are certain, limbs for the size alone will do. Otherwise the value is
            // below 2^(size + 5), so 64 extra bits hold all of it and the check for lost bits is
            // exact. Size 8 with 300 gets 72 bits, or 3 limbs: 300 is 12c, the result is 2c (44),
            // and bit 8 raises the warning.
            uint64_t limb_bits = certain ? (uint64_t)size_bits : (uint64_t)size_bits + 64;
            unsigned long max_limbs = (unsigned long)((limb_bits + 31) / 32);
            if (!max_limbs) max_limbs = 1;
            uint32_t *limbs = new uint32_t[max_limbs]();
            unsigned long used = 0;
            static const uint32_t powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000,
                                              1000000000};
            const char *q = start;
            unsigned long remaining = significant;
            // Each round computes limbs = limbs * 10^chunk + chunk_value. For 1234567890 the first
            // chunk is 1 and the second multiplies it by 1000000000 and adds 234567890.
            while (remaining) {
                // The first chunk takes the odd digits, so that every later one has nine.
                unsigned chunk = remaining == significant && significant % 9 ? (unsigned)(significant % 9) : 9;
                uint64_t chunk_value = 0;
                unsigned taken = 0;
                while (taken < chunk) {
                    char c = *q++;
                    // Illegal characters were reported above and are left out of the count, so
                    // they must be skipped without being taken as digits.
                    if (c < '0' || c > '9') continue;
                    chunk_value = chunk_value * 10 + (uint64_t)(c - '0');
                    taken++;
                }
                remaining -= chunk;
                uint64_t carry = chunk_value;
                const uint64_t multiplier = powers[chunk];
                for (unsigned long i = 0; i < used; i++) {
                    // A 32-bit limb times at most 10^9 plus a carry below 10^9 fits in 64 bits,
                    // and the next carry is again below 10^9. One new limb per round is therefore
                    // enough.
                    uint64_t t = (uint64_t)limbs[i] * multiplier + carry;
                    limbs[i] = (uint32_t)t;
                    carry = t >> 32;
                }
                // With all limbs in use the carry is dropped. That cannot disturb the limbs kept,
                // because carries only move upwards.
                if (carry && used < max_limbs) limbs[used++] = (uint32_t)carry;
            }
            // The bits below the size, byte-wise.
            unsigned long value_bytes = size_bits / 8;
            // Limbs beyond used were not reached, and their bytes in the plane are already 0.
            for (unsigned long b = 0; b < value_bytes && b / 4 < used; b++)
                _value[b] = (unsigned char)(limbs[b / 4] >> (8 * (b % 4)));
            // The remaining one to seven bits go singly, so that no bit at or above the size is
            // set in the last byte.
            for (unsigned bit = (unsigned)(value_bytes * 8); bit < size_bits && bit / 32 < used; bit++)
                if ((limbs[bit / 32] >> (bit % 32)) & 1) SetBit(_value, bit);
            // If high bits are certain the limbs do not hold them, so the answer is taken from the
            // estimate; otherwise the bits above the size are searched.
            unsigned above = certain;
            for (uint64_t bit = size_bits; !above && bit < (uint64_t)used * 32; bit++)
                above = (limbs[bit / 32] >> (bit % 32)) & 1;
            delete[] limbs;
            if (above) Warning("literal value %s truncated to fit in %d bits", text, (int)size_bits);
        }
        break;
    }
    case '0':
    case '1':
    case 'x':
    case 'z': {
        // Unbased unsized: the last character gives bit 0.
        char c = last > p ? last[-1] : '0';
        if (size_bits) {
            // A '1 sets bit 0 alone and is not spread over the plane; Integer() goes by the flag
            // to answer -1. For x and z the extension below fills the other bits.
            if (c == '1') SetBit(_value, 0);
            else if (c == 'x') SetBit(x_plane, 0);
            else if (c == 'z') SetBit(z_plane, 0);
            else if (c != '0') Error("illegal character '%c' in binary number %s", c, _literal_text);
            v = 1;
        }
        if (last - p > 1) Warning("literal value %s truncated to fit in %d bits", text, (int)size_bits);
        break;
    }
    default:
        DRAVIK_ASSERT(0);   // unknown base letter
        break;
    }

    // A leftmost x or z digit extends over the bits above it.
    if (v > 0 && v < size_bits) {
        // 8'bx1 stops at v = 2 with bit 1 an x, so bits 2 to 7 become x. After a 0 or 1 nothing is
        // needed, as the bits above are already 0.
        if (TestBit(x_plane, v - 1)) SetBitRange(x_plane, v, size_bits);
        else if (TestBit(z_plane, v - 1)) SetBitRange(z_plane, v, size_bits);
    }
    Strings::free(copy);
}

// Decodes the escapes into a temporary buffer first, because the byte count, and with it the size,
// is known only afterwards. The bytes are then stored in reverse. With raw_escapes set, octal and
// hexadecimal escapes are not decoded, while the named ones and \0 still are.
void VeriConstVal::BuildString(const char *text, unsigned raw_escapes)
{
    _literal_text = Strings::concat("\"", text, "\"");
    _is_string = 1;

    // Decoded bytes, in text order.
    unsigned long text_len = Strings::len(text);
    // Decoding does not lengthen the text: each byte stored uses up at least one character.
    unsigned char *bytes = new unsigned char[text_len + 1];
    unsigned long n = 0;
    for (const char *p = text; *p;) {
        char c = *p++;
        if (c != '\\') {
            bytes[n++] = (unsigned char)c;
            continue;
        }
        char e = *p;
        // A backslash at the very end has nothing to escape and is kept as a character.
        if (!e) {
            bytes[n++] = '\\';
            break;
        }
        p++;
        switch (e) {
        // The continue belongs to the outer loop: a backslash before a newline joins the lines and
        // adds no byte.
        case '\n': continue;
        case '\r':
            // A line continued before a carriage return and a newline.
            if (*p != '\n') break;
            p++;
            continue;
        case 'a': bytes[n++] = 7; continue;
        case 'f': bytes[n++] = 12; continue;
        case 'n': bytes[n++] = 10; continue;
        case 't': bytes[n++] = 9; continue;
        case 'v': bytes[n++] = 11; continue;
        default: break;
        }
        // A 0 followed by another digit is left to the octal branch, so \012 gives 10 and not a
        // zero byte followed by 12.
        if (e == '0' && (raw_escapes || *p < '0' || *p > '9')) {
            bytes[n++] = 0;
            continue;
        }
        if (raw_escapes) {
            bytes[n++] = (unsigned char)e;
            continue;
        }
        if (e >= '0' && e <= '7') {
            unsigned value = (unsigned)(e - '0');
            // Takes at most three octal digits in all; \777 is 511 and is cut to 255 by the mask.
            for (unsigned digits = 1; digits < 3 && *p >= '0' && *p <= '7'; digits++) value = value * 8 + (unsigned)(*p++ - '0');
            bytes[n++] = (unsigned char)(value & 0xff);
            continue;
        }
        if (e == 'x') {
            int high = HexDigitValue(*p);
            // An \x without a hexadecimal digit stands for the letter x. Otherwise one or two
            // digits are used.
            if (high < 0) {
                bytes[n++] = 'x';
                continue;
            }
            p++;
            unsigned value = (unsigned)high;
            int low = HexDigitValue(*p);
            if (low >= 0) {
                value = value * 16 + (unsigned)low;
                p++;
            }
            bytes[n++] = (unsigned char)value;
            continue;
        }
        // Whatever is left, such as an escaped quote or backslash, stands for itself.
        bytes[n++] = (unsigned char)e;
    }

    // A string too long for the size keeps its low-order end.
    unsigned long skip = 0;
    if (n > kMaxStringBytes) {
        // The characters dropped are those at the front of the text; skip is their number and
        // shifts the copy below.
        skip = n - kMaxStringBytes;
        n = kMaxStringBytes;
        char head[41];
        // The message shows at most the first 40 characters, as written and not decoded.
        unsigned long head_len = text_len < 40 ? text_len : 40;
        memcpy(head, text, head_len);
        head[head_len] = '\0';
        char *shown = Strings::concat(head, "...");
        Warning("literal value %s truncated to fit in %d bits", shown, (int)(n * 8));
        Strings::free(shown);
    }
    const unsigned long len = n;
    // The text AB gives 16 bits with B (42) in byte 0 and A (41) in byte 1. An empty text gives
    // size 0, for which EvaluateSize() answers 8.
    _size = (unsigned)(len * 8);
    // Checks that the narrow _size field took the product without losing high bits.
    DRAVIK_ASSERT(_size == (len*8));
    AllocatePlanes(0, 0);
    // The last character is the least significant byte.
    for (unsigned long i = 0; i < len; i++) _value[i] = bytes[skip + len - 1 - i];
    delete[] bytes;
}

// Keeps the width and the bits; from here on NumberText() writes the size in front and Integer()
// reads the stored bits.
void VeriConstVal::SetSized()
{
    _is_unbased_unsized = 0;
    _is_based_unsized = 0;
}

// ---- Queries ----

char VeriConstVal::GetBit(unsigned i) const
{
    // Out of range is the null character, not the digit '0', so callers can tell the two apart.
    if (i >= _size || !_value) return 0;
    if (TestBit(XPlane(), i)) return 'x';
    if (TestBit(ZPlane(), i)) return 'z';
    return TestBit(_value, i) ? '1' : '0';
}

unsigned VeriConstVal::IsZero() const
{
    // One z anywhere makes the value non-zero, while x bits are masked out below and count as 0:
    // 4'b0x00 is zero, 4'b0z00 is not.
    if (_has_z) return 0;
    // Also keeps the loop away from the null planes of a literal built from null text.
    if (!_size) return 1;
    const unsigned char *x_plane = XPlane();
    unsigned bytes = PlaneBytes(_size);
    for (unsigned i = 0; i < bytes; i++) {
        unsigned char ones = _value[i];
        if (x_plane) ones &= (unsigned char)~x_plane[i];
        if (ones) return 0;
    }
    return 1;
}

// Gives the low 32 bits; higher ones are dropped, and x and z bits read as 0 because their value
// bits are clear.
int VeriConstVal::Integer() const
{
    if (!_value) return -1;
    // An unbased '1 means all ones at any width, hence -1 whatever the stored size.
    if (_is_unbased_unsized) return TestBit(_value, 0) ? -1 : 0;
    uint32_t result = 0;
    for (unsigned b = 0; b < 4 && b * 8 < _size; b++) result |= (uint32_t)_value[b] << (8 * b);
    if (_size < 32) {
        result &= (1u << _size) - 1;
        // Extends the sign of a narrow signed value: 4'sb1010 is 10, its bit 3 is set, and the
        // result is -6. The shifts need _size below 32, which the enclosing test ensures.
        if (_is_signed && _size && ((result >> (_size - 1)) & 1)) result |= ~((1u << _size) - 1);
    }
    return (int)result;
}

const char *VeriConstVal::GetLiteralText() const
{
    // The pointer still belongs to the literal and ends with it or with the next SetLiteralText().
    return _literal_text && PreserveLiterals() ? _literal_text : nullptr;
}

void VeriConstVal::SetLiteralText(const char *text)
{
    if (!text || text == _literal_text) return;
    // The copy is made before the old text is freed, because the argument may point into that
    // text. Null does not clear the text; it leaves it as it was.
    char *copy = Strings::dup(text);
    Strings::free(_literal_text);
    _literal_text = copy;
}

unsigned VeriConstVal::EvaluateSize(VeriDataFlow *) const { return !_size && _is_string ? 8 : _size; }

unsigned VeriConstVal::NeedsContextType(int) const { return IsUnsized(); }

// ---- Printing ----

char *VeriConstVal::ToString() const
{
    // Strings are left out: they are printed from their bytes even when the written form is
    // preserved.
    if (_literal_text && !_is_string && PreserveLiterals()) return Strings::dup(_literal_text);
    if (_is_string && !(_size % 8) && !HasXZ()) return StringText();
    return NumberText();
}

char *VeriConstVal::StringText() const
{
    unsigned n = _size / 8;
    // At most four characters per byte, two quotes and the terminator.
    char *text = Strings::allocate((unsigned long)n * 4 + 3);
    unsigned long pos = 0;
    text[pos++] = '"';
    // Runs from the highest byte down, since the first character of the text is stored there.
    for (unsigned i = n; i-- > 0;) {
        unsigned char c = _value ? _value[i] : 0;
        switch (c) {
        // Zero bytes print nothing, so padding in front of the text does not show.
        case 0: continue;
        case 7: text[pos++] = '\\'; text[pos++] = 'a'; continue;
        case 9: text[pos++] = '\\'; text[pos++] = 't'; continue;
        case 10: text[pos++] = '\\'; text[pos++] = 'n'; continue;
        case 11: text[pos++] = '\\'; text[pos++] = 'v'; continue;
        case 12: text[pos++] = '\\'; text[pos++] = 'f'; continue;
        case '"':
        case '\\': text[pos++] = '\\'; text[pos++] = (char)c; continue;
        default: break;
        }
        if ((c >= 32 && c < 127) || c >= 160) {
            text[pos++] = (char)c;
        } else {
            // Other control bytes, and 127 to 159, are written with three octal digits: 27 becomes
            // \033. The fixed length keeps a digit that follows from being read as part of the
            // escape.
            text[pos++] = '\\';
            text[pos++] = (char)('0' + (c >> 6));
            text[pos++] = (char)('0' + ((c >> 3) & 7));
            text[pos++] = (char)('0' + (c & 7));
        }
    }
    text[pos++] = '"';
    text[pos] = '\0';
    return text;
}

char *VeriConstVal::NumberText() const
{
    char *prefix = nullptr;
    if (_is_unbased_unsized) {
        prefix = Strings::dup("'");
    } else if (_is_based_unsized) {
        prefix = Strings::dup(_is_signed ? "'sb" : "'b");
    } else {
        char *size_text = Uint64Text(_size);
        prefix = Strings::concat(size_text, _is_signed ? "'sb" : "'b");
        Strings::free(size_text);
    }
    // With no bits there is no digit to write, and the prefix itself is handed to the caller.
    if (!_size) return prefix;

    unsigned long prefix_len = Strings::len(prefix);
    char *text = Strings::allocate(prefix_len + _size + 1);
    memcpy(text, prefix, prefix_len);
    Strings::free(prefix);
    unsigned long pos = prefix_len;

    unsigned top = _size - 1;
    char lead = GetBit(top);
    unsigned from = top;   // the first digit written after the lead digit
    // Leading ones of a based number are written in full, because BuildNumber() extends only x and
    // z and fills with 0 otherwise. 4'bxx01 shortens to 4'bx01 and 4'b0011 to 4'b011. One leading
    // 0 has to stay, or 4'b00xx would read back as all x.
    if (lead == '1' && !_is_unbased_unsized) {
        text[pos++] = '1';
    } else {
        // A leading run of equal digits is written once.
        while (from > 0 && GetBit(from - 1) == lead) from--;
        text[pos++] = lead;
    }
    for (unsigned i = from; i-- > 0;) text[pos++] = GetBit(i);
    text[pos] = '\0';
    return text;
}

// ---- VeriIntVal ----

VeriIntVal::VeriIntVal(int num) : _num(num) {}

char *VeriIntVal::ToString() const { return Strings::itoa(_num); }

// ---- VeriRealVal ----

VeriRealVal::VeriRealVal(double num) : _num(num) {}

char *VeriRealVal::ToString() const { return Strings::dtoa(_num, 15, 1); }

int VeriRealVal::Integer() const
{
    // Converting a NaN to int is undefined, so it gets a fixed answer.
    if (std::isnan(_num)) return 0;
    double rounded = RoundToInteger(_num);
    // The limits are tested before the cast, which is undefined outside the int range: 3e9 gives
    // 2147483647.
    if (rounded >= 2147483647.0) return 2147483647;
    if (rounded <= -2147483648.0) return -2147483647 - 1;
    return (int)rounded;
}

// ---- VeriTimeLiteral ----

VeriTimeLiteral::VeriTimeLiteral(char *literal) : _literal(literal)
{
    const char *step = _literal ? strstr(_literal, "step") : nullptr;
    if (!step) return;
    // The number in front of "step" must be 1 (leading zeros allowed), without a point.
    const char *p = _literal;
    while (p < step && *p == '0') p++;
    // 001step passes: the zeros are skipped and the 1 stands right before the word. 10step and
    // 1.0step are reported, but the literal keeps its text either way.
    if (!(p + 1 == step && *p == '1')) Error("time unit 'step' should appear as '1step'");
}

// The constructor keeps the pointer it is given without copying it, so the text must come from the
// Strings allocator and the caller must not free it.
VeriTimeLiteral::~VeriTimeLiteral() { Strings::free(_literal); }

unsigned VeriTimeLiteral::IsStepLiteral() const { return _literal && strstr(_literal, "step") ? 1 : 0; }

char *VeriTimeLiteral::ToString() const { return Strings::dup(_literal); }
