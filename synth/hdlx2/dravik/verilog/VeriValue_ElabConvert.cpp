// RTL values: numbers and texts of values, display formatting, literal expressions and
// the conversions between the value kinds.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Array.h"
#include "KernelAssert.h"
#include "Net.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriBaseValue_Util.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriExpression.h"
#include "VeriTokens.h"
#include "VeriUtil_Stat.h"
#include "VeriValue_Elab.h"
#include "VeriValue_Util.h"

using namespace rtl_value;

namespace {

// The low 64 bits of the rounded integer of a real (NaN and infinities 0), as constant
// values read reals.
uint64_t RealLow64(double value)
{
    VeriReal real(value);
    return real.UnsignedLong();
}

// Integer, LongInteger and Real over bits given by a reader: from the most significant, a 1
// counts one; the start is -1 for a signed value with a leading 1.
template <class Bit>
uint64_t Accumulate(unsigned size, unsigned is_signed, Bit one)
{
    // A size of zero returns before one(0) is called, because the reader would index a bit that
    // does not exist.
    if (!size) return 0;
    // Starting from all ones extends the sign to 64 bits. Signed 1010 runs -1, -1, -2, -3, -6,
    // while the same bits unsigned start at 0 and give 10. Bits of a wider value that pass
    // position 63 are shifted out, so the low 64 remain.
    uint64_t result = is_signed && one(0) ? ~(uint64_t)0 : 0;
    for (unsigned i = 0; i < size; i++) result = (result << 1) | (one(i) ? 1u : 0u);
    return result;
}

// The same fold in floating point, where wide values are rounded to the precision of a double
// instead of losing their high bits. Signed 101 runs -1, -1, -2, -3.
template <class Bit>
double AccumulateReal(unsigned size, unsigned is_signed, Bit one)
{
    if (!size) return 0.0;
    double r = is_signed && one(0) ? -1.0 : 0.0;
    for (unsigned i = 0; i < size; i++) r = 2 * r + (one(i) ? 1.0 : 0.0);
    return r;
}

// The quoted text of the bits read as 8-bit characters, or null when a byte has no
// printable form (or the bits are no whole bytes).
char *QuotedImage(const char *bits)
{
    const unsigned long n = Strings::len(bits);
    if (!n || n % 8) return nullptr;
    // The size covers the worst case, in which each byte takes a two-character escape: n / 4
    // characters, two quotes and the terminating zero. Two escaped bytes (n = 16) need 7.
    char *text = Strings::allocate(n / 4 + 3);
    unsigned long k = 0;
    text[k++] = '"';
    for (unsigned long i = 0; i < n; i += 8) {
        unsigned byte = 0;
        for (unsigned j = 0; j < 8; j++) byte = (byte << 1) | (bits[i + j] == '1' ? 1u : 0u);
        const char *escape = nullptr;
        switch (byte) {
        // Zero bytes are dropped wherever they stand, so the padding in front of a widened string
        // does not show. A value of nothing but zero bytes becomes two bare quotes, which is what
        // StringLiteral looks for.
        case 0: continue;
        case 7: escape = "\\a"; break;
        case 9: escape = "\\t"; break;
        case 10: escape = "\\n"; break;
        case 11: escape = "\\v"; break;
        case 12: escape = "\\f"; break;
        case 34: escape = "\\\""; break;
        case 92: escape = "\\\\"; break;
        default:
            if ((byte >= 32 && byte <= 126) || byte >= 161) {
                text[k++] = (char)byte;
                continue;
            }
            // One unprintable byte, such as 13 or 127, gives up the whole text; the null makes
            // BitsImage fall back to the literal form.
            Strings::free(text);
            return nullptr;
        }
        text[k++] = escape[0];
        text[k++] = escape[1];
    }
    text[k++] = '"';
    text[k] = 0;
    return text;
}

// The image of bits: quoted for a string value of whole constant bytes, decimal for a
// signed constant of 32 bits (when allowed), else the literal form.
char *BitsImage(const char *bits, unsigned is_signed, unsigned is_string, unsigned decimal_32)
{
    const unsigned long n = Strings::len(bits);
    // An x, a z or the '.' that marks a non-constant net has no character value, so one of them
    // anywhere rules out the quoted form.
    if (is_string && !std::strpbrk(bits, "xz.")) {
        if (char *quoted = QuotedImage(bits)) return quoted;
    }
    // Thirty-two ones print as -1 here. VeriConstValue passes decimal_32 as 1 and VeriNonConstVal
    // passes 0, so equal signed 32-bit contents can have different images in the two kinds.
    if (decimal_32 && is_signed && n == 32 && !std::strpbrk(bits, "xz"))
        return Strings::itoa((int)(uint32_t)Accumulate(32, 1, [&](unsigned i) { return bits[i] == '1'; }));
    return value_util::LiteralText(bits, is_signed);
}

// A based literal of the bits, marked as made from a string value when asked.
VeriExpression *BitsLiteral(const char *bits, unsigned is_signed, unsigned is_string)
{
    char *text = value_util::LiteralText(bits, is_signed);
    VeriConstVal *literal = new VeriConstVal(text, VERI_BASED_NUM);
    Strings::free(text);
    if (is_string) literal->SetStringValued();
    return literal;
}

// The literal of a string value: minimized and widened to whole bytes first; a value that
// holds no character becomes the empty string literal.
VeriExpression *StringLiteral(VeriValue *value)
{
    // The value is changed in place even when the result is null, and it then still belongs to the
    // caller, who builds the literal from the adjusted bits. A non-null result means the value has
    // been deleted.
    value->Minimize();
    const unsigned size = value->Size();
    // Rounds up to whole bytes, 7 bits to 8 and 9 bits to 16, since QuotedImage refuses a partial
    // byte.
    value->Resize((size + 7) / 8 * 8);
    if (value->Size() == 8) {
        char *image = value->Image();
        // Compared by characters: a pointer comparison with the literal first would let the
        // optimizer see the literal freed below.
        const unsigned empty = image && image[0] == '"' && image[1] == '"' && !image[2];
        Strings::free(image);
        if (empty) {
            delete value;
            return new VeriConstVal("", VERI_STRING_LITERAL);
        }
    }
    return nullptr;
}

// Decimal digits of 2^n - 1 (1 for n = 0).
unsigned long DecimalDigitsOfWidth(unsigned n)
{
    if (!n) return 1;
    // The factor is the decimal logarithm of 2. For n = 8 the product is about 2.41, giving 3
    // digits for 255; for n = 10 it is about 3.01, giving 4 for 1023. The tiny addend keeps
    // rounding error from pulling the floor one too low.
    return (unsigned long)std::floor((double)n * 0.30102999566398119521 + 1e-12) + 1;
}

// A width or precision number: digits only, at most 4096; -1 otherwise.
long ReadFormatNumber(const char **p, const char *end)
{
    long value = 0;
    const char *start = *p;
    // The caller's pointer moves past the digits read, so the caller can check what follows them.
    while (*p < end && **p >= '0' && **p <= '9') {
        value = value * 10 + (**p - '0');
        // Testing after every digit also keeps the number from overflowing on a long run of
        // digits.
        if (value > 4096) return -1;
        (*p)++;
    }
    return *p > start ? value : -1;
}

// The exact decimal text of the value's bits (constant nets only), signed as the value.
char *DecimalOf(const VeriValue *value)
{
    const unsigned size = value->Size();
    char *bits = Strings::allocate(size);
    // GetNet counts from the least significant bit while the text starts with the most
    // significant, hence the reversed index.
    for (unsigned i = 0; i < size; i++) bits[i] = value->GetNet(size - 1 - i) == VeriNode::Pwr() ? '1' : '0';
    bits[size] = 0;
    // A negative value is printed as a minus sign and its magnitude: signed 1110 is negated to
    // 0010 and becomes -2.
    const unsigned negative = value->IsSigned() && size && bits[0] == '1';
    if (negative) {
        char *magnitude = BitStrings::Negate(bits);
        Strings::free(bits);
        bits = magnitude;
    }
    char *digits = size ? Strings::bin_to_dec(bits) : Strings::dup("0");
    Strings::free(bits);
    if (!negative) return digits;
    char *signed_digits = Strings::concat("-", digits);
    Strings::free(digits);
    return signed_digits;
}

// The conversion of a value that stands for another (min:typ:max for its typ, an access
// value for a copy of what it refers to): the inner value converted, the outer deleted.
template <class Result, class Convert>
Result *ConvertInner(VeriValue *outer, VeriValue *inner, Convert convert)
{
    // The inner value must already be detached from the outer or be a copy of its own, or this
    // delete would take it along. Callers get that from TakeTyp and CopyOfAccessed, which run as
    // arguments before this body does.
    delete outer;
    return inner ? convert(inner) : nullptr;
}

} // namespace

// ---- Integer, LongInteger, Real ----

int VeriConstValue::Integer() const
{
    // The low 32 bits of the fold, so a wider value is truncated. The reader answers true for '1'
    // alone, which makes x and z count as 0.
    return (int)(uint32_t)Accumulate(Size(), IsSigned(), [this](unsigned i) { return _bits[i] == '1'; });
}

int64_t VeriConstValue::LongInteger() const
{
    return (int64_t)Accumulate(Size(), IsSigned(), [this](unsigned i) { return _bits[i] == '1'; });
}

double VeriConstValue::Real() const
{
    return AccumulateReal(Size(), IsSigned(), [this](unsigned i) { return _bits[i] == '1'; });
}

// The net at index 0 is the most significant. Any net other than Pwr() reads as 0, including x, z
// and nets that are not constant.
int VeriNonConstVal::Integer() const
{
    return (int)(uint32_t)Accumulate(Size(), IsSigned(), [this](unsigned i) { return _nets->At(i) == Pwr(); });
}

int64_t VeriNonConstVal::LongInteger() const
{
    return (int64_t)Accumulate(Size(), IsSigned(), [this](unsigned i) { return _nets->At(i) == Pwr(); });
}

double VeriNonConstVal::Real() const
{
    return AccumulateReal(Size(), IsSigned(), [this](unsigned i) { return _nets->At(i) == Pwr(); });
}

int VeriRealValue::Integer() const { return (int)(uint32_t)RealLow64(_value); }
int64_t VeriRealValue::LongInteger() const { return (int64_t)RealLow64(_value); }

// Tells whether the given bit position lies within the bits that the rounded integer needs.
unsigned VeriRealValue::IsWithinSize(unsigned bit, unsigned keep_sign) const
{
    // The integer's significant bits (a sign bit besides them for a negative one, or when
    // the sign is kept); a real beyond 64 bits keeps all 64.
    if (!std::isfinite(_value) || _value >= 9.2e18 || _value <= -9.2e18) return bit < 64;
    const int64_t v = LongInteger();
    // The complement of a negative value has the same significant bits without the sign. For -8 it
    // is 7, which takes 3 bits, and the sign bit makes 4; for 5 the count is 3, or 4 with
    // keep_sign.
    const uint64_t magnitude = v < 0 ? ~(uint64_t)v : (uint64_t)v;
    // The builtin is undefined for 0, so zero is handled apart; the last line still grants it one
    // bit.
    unsigned d = magnitude ? 64 - (unsigned)__builtin_clzll(magnitude) : 0;
    if (v < 0 || keep_sign) d++;
    return bit < (d ? d : 1);
}

int VeriCompositeValue::Integer() const
{
    // A composite of 32 bits or more yields 0 rather than its low 32 bits, unlike the vector
    // kinds.
    if (Size() >= 32) return 0;
    uint32_t result = 0;
    for (unsigned i = 0; _elements && i < _elements->Size(); i++) {
        const VeriValue *e = static_cast<const VeriValue *>(_elements->At(i));
        if (!e) continue;
        const unsigned size = e->Size();
        DRAVIK_ASSERT(size < 32);
        // Elements are joined with the first one most significant: two unsigned 4-bit elements 3
        // and 5 give (3 << 4) | 5 = 53. The assertion above keeps the shift below the width of the
        // type, where C++ leaves it undefined.
        result = (result << size) | (uint32_t)e->Integer();
    }
    return (int)result;
}

// The same joining as Integer with a limit of 64 bits, from which on the result is 0.
int64_t VeriCompositeValue::LongInteger() const
{
    if (Size() >= 64) return 0;
    uint64_t result = 0;
    for (unsigned i = 0; _elements && i < _elements->Size(); i++) {
        const VeriValue *e = static_cast<const VeriValue *>(_elements->At(i));
        if (!e) continue;
        const unsigned size = e->Size();
        DRAVIK_ASSERT(size < 64);
        result = (result << size) | (uint64_t)e->LongInteger();
    }
    return (int64_t)result;
}

double VeriCompositeValue::Real() const
{
    double r = 0.0;
    for (unsigned i = 0; _elements && i < _elements->Size(); i++) {
        const VeriValue *e = static_cast<const VeriValue *>(_elements->At(i));
        // Scaling by 2 to the element's size is the floating-point form of the shift, so no width
        // limit applies. Elements 3 and 5 of 4 bits give 3 * 16 + 5 = 53.
        if (e) r = r * std::ldexp(1.0, (int)e->Size()) + e->Real();
    }
    return r;
}

// Defines the numeric readers and Image for kinds that have neither number nor text. Calling one
// is a programming error, so each asserts; the return behind the assertion gives a defined result
// if control gets past it.
#define DRAVIK_NOT_A_NUMBER(cls)                                           \
    int cls::Integer() const                                               \
    {                                                                      \
        DRAVIK_ASSERT(0 && "Integer of " #cls);                            \
        return 0;                                                          \
    }                                                                      \
    int64_t cls::LongInteger() const                                       \
    {                                                                      \
        DRAVIK_ASSERT(0 && "LongInteger of " #cls);                        \
        return 0;                                                          \
    }                                                                      \
    double cls::Real() const                                               \
    {                                                                      \
        DRAVIK_ASSERT(0 && "Real of " #cls);                               \
        return 0.0;                                                        \
    }                                                                      \
    char *cls::Image() const                                               \
    {                                                                      \
        DRAVIK_ASSERT(0 && "Image of " #cls);                              \
        return nullptr;                                                    \
    }

DRAVIK_NOT_A_NUMBER(VeriDualPortRamValue)
DRAVIK_NOT_A_NUMBER(VeriGenerateForValue)
DRAVIK_NOT_A_NUMBER(VeriRangeValue)
#undef DRAVIK_NOT_A_NUMBER

char *VeriAccessValue::Image() const { return _value ? _value->Image() : nullptr; }

// ---- Image ----

char *VeriConstValue::Image() const { return BitsImage(_bits ? _bits : "", IsSigned(), IsString(), 1); }

char *VeriNonConstVal::Image() const
{
    // The '.' keeps non-constant nets apart from a real x in the image, and it also stops
    // BitsImage from reading the bits as characters.
    char *bits = BitsOfNets(_nets, '.');
    char *image = BitsImage(bits, IsSigned(), IsString(), 0);
    Strings::free(bits);
    return image;
}

char *VeriIntValue::Image() const { return Strings::itoa(_value); }

char *VeriRealValue::Image() const
{
    // Large enough for the longest finite value: the greatest double has 309 digits before the
    // point, and the sign, the point and six decimals bring that to 317 characters.
    char text[400];
    std::snprintf(text, sizeof text, "%f", _value);
    return Strings::dup(text);
}

char *VeriCompositeValue::Image() const
{
    char *text = Strings::dup("{");
    unsigned first = 1;
    for (unsigned i = 0; _elements && i < _elements->Size(); i++) {
        const VeriValue *e = static_cast<const VeriValue *>(_elements->At(i));
        char *image = e ? e->Image() : nullptr;
        // An element that is null or has no image is left out together with its comma; the first
        // flag is cleared only once something has been written.
        if (!image) continue;
        char *joined = Strings::concat(text, first ? "" : ",", image);
        first = 0;
        Strings::free(text);
        Strings::free(image);
        text = joined;
    }
    char *closed = Strings::concat(text, "}");
    Strings::free(text);
    return closed;
}

char *VeriMinTypMaxVal::Image() const
{
    char *min = _min ? _min->Image() : nullptr;
    char *typ = _typ ? _typ->Image() : nullptr;
    char *max = _max ? _max->Image() : nullptr;
    // A missing part leaves its place empty but keeps the colons, so a value without typ reads
    // like (1::3).
    char *text = Strings::concat("(", min ? min : "", ":", typ ? typ : "", ":", max ? max : "", ")");
    Strings::free(min);
    Strings::free(typ);
    Strings::free(max);
    return text;
}

// ---- FormatImage ----

char *VeriValue::FormatImage(const char *width, const char *format) const
{
    // The first letter of the format decides, in either case, and a missing or empty format means
    // decimal.
    char f = format && *format ? format[0] : 'd';
    if (f >= 'A' && f <= 'Z') f = (char)(f - 'A' + 'a');
    // The width text is digits (and for reals one '.' and precision digits), at most 4096.
    const unsigned has_width = width && *width;
    long width_number = -1, precision = -1;
    if (has_width) {
        const char *p = width, *end = width + Strings::len(width);
        // A width that starts with the point, such as .3, has field width 0 and goes on to the
        // precision.
        width_number = *p == '.' ? 0 : ReadFormatNumber(&p, end);
        if (width_number < 0) return nullptr;
        if (p < end && *p == '.' && (f == 'e' || f == 'f' || f == 'g')) {
            p++;
            precision = ReadFormatNumber(&p, end);
            if (precision < 0) return nullptr;
        }
        // Leftover characters make the whole width invalid. This also rejects a precision for the
        // integer formats: 5.2 with d stops at the point and returns null.
        if (p != end) return nullptr;
    }
    if (IsReal() && (f == 'b' || f == 'o' || f == 'h' || f == 'c' || f == 's' || f == 'd')) {
        // A real in an integer format prints its rounded integer in as few digits as that
        // takes (not the 64 bits it is held in); a decimal takes a width as given.
        VeriNonConstVal *rounded = Copy()->ToNonConstVal();
        // NaN and the infinities have no integer form and end here with null. The conversion works
        // on a copy because it deletes the object it is called on, and this one is const and still
        // belongs to the caller.
        if (!rounded) return nullptr;
        char *text = rounded->FormatImage(f == 'd' && has_width ? width : "0", format);
        delete rounded;
        return text;
    }
    const unsigned size = Size();
    switch (f) {
    case 'b':
    case 'o':
    case 'h':
    case 'c':
    case 's': {
        // Bits for each output digit: one for binary, three for octal, four for hexadecimal and
        // eight for a character.
        const unsigned group = f == 'b' ? 1 : f == 'o' ? 3 : f == 'h' ? 4 : 8;
        const unsigned is_text = f == 'c' || f == 's';
        // In these formats the width matters only through a leading 0, which asks for leading
        // zeros to be dropped; the number itself is not used for padding.
        const unsigned drop_leading = has_width && width[0] == '0';
        char *text = Strings::allocate(size + 1);
        unsigned long k = 0;
        unsigned number = 0, counted = 0, x_bits = 0, z_bits = 0, leading = 1;
        // Digits are aligned to bit 0, so the leading one may be short: a 10-bit value in
        // hexadecimal has a first digit of bits 9 and 8 alone.
        for (unsigned bit = size; bit-- > 0;) {
            const Net *net = GetNet(bit);
            // A null net counts neither as a bit of the digit nor as unknown.
            if (net) {
                counted++;
                // In the s format an x or z net adds nothing and so acts as a 0 in its character,
                // but a non-constant net still makes the digit unknown.
                if (net == Pwr()) number += 1u << (bit % group);
                else if (net == X()) x_bits += f == 's' ? 0 : 1;
                else if (net == Z()) z_bits += f == 's' ? 0 : 1;
                else if (net != Gnd()) x_bits++;
            }
            if (bit % group) continue;
            // The digit's least significant bit: write it.
            char c = 0;
            // A lower-case letter means that all counted bits of the digit are unknown, an
            // upper-case one that some are: xxxx gives x and 1x0x gives X. x is tested before z,
            // so a digit mixing both prints X.
            if (x_bits) c = x_bits == counted ? 'x' : 'X';
            else if (z_bits) c = z_bits == counted ? 'z' : 'Z';
            else if (is_text) c = number ? (char)number : 0;
            else c = (char)(number < 10 ? '0' + number : 'A' + number - 10);
            const unsigned zero_digit = !number && !x_bits && !z_bits;
            // The test on bit spares the last digit: 00001010 prints as A, and an all-zero value
            // still prints one 0.
            if (drop_leading && leading && zero_digit && bit) c = 0;
            if (!zero_digit) leading = 0;
            // A zero character is not written, which drops zero bytes from text as well as
            // suppressed leading digits. Writing it would end the string early.
            if (c) text[k++] = c;
            number = counted = x_bits = z_bits = 0;
        }
        text[k] = 0;
        return text;
    }
    case 'd': {
        unsigned x_bits = 0, z_bits = 0, counted = 0;
        // Decimal digits do not line up with groups of bits, so a single unknown bit turns the
        // whole number into one letter, with the same upper and lower case rule as above.
        for (unsigned bit = 0; bit < size; bit++) {
            const Net *net = GetNet(bit);
            counted += net ? 1 : 0;
            if (net == X()) x_bits++;
            else if (net == Z()) z_bits++;
            else if (net && net != Gnd() && net != Pwr()) x_bits++;
        }
        // Without a width the field fits the largest unsigned value of this size, 3 columns for 8
        // bits. A width beginning with 0 asks for no padding, and another width is taken as given.
        unsigned long field = DecimalDigitsOfWidth(size);
        if (has_width) field = width[0] == '0' ? 0 : (unsigned long)width_number;
        char *text = nullptr;
        if (x_bits) text = Strings::dup(x_bits == counted ? "x" : "X");
        else if (z_bits) text = Strings::dup(z_bits == counted ? "z" : "Z");
        else text = DecimalOf(this);
        return PadToWidth(text, field);
    }
    case 'e':
    case 'f':
    case 'g':
        return RealDisplayText(Real(), has_width ? (unsigned)width_number : 0, precision >= 0,
                               precision >= 0 ? (unsigned)precision : 0, f);
    default: return nullptr;
    }
}

// ---- CreateConstExpr ----

VeriExpression *VeriConstValue::CreateConstExpr()
{
    if (IsString()) {
        // A non-null result means this object is already deleted, so nothing of it may be touched
        // before returning. Otherwise it lives on with its bits padded to whole bytes, and those
        // go into the literal below.
        if (VeriExpression *empty = StringLiteral(this)) return empty;
    }
    VeriExpression *literal = BitsLiteral(_bits ? _bits : "", IsSigned(), IsString());
    delete this;
    return literal;
}

VeriExpression *VeriNonConstVal::CreateConstExpr()
{
    if (IsString()) {
        if (VeriExpression *empty = StringLiteral(this)) return empty;
    }
    // Non-constant nets are written as x because a literal has no '.' digit.
    char *bits = BitsOfNets(_nets, 'x');
    VeriExpression *literal = BitsLiteral(bits, IsSigned(), IsString());
    Strings::free(bits);
    delete this;
    return literal;
}

VeriExpression *VeriIntValue::CreateConstExpr()
{
    VeriExpression *literal = new VeriIntVal(_value);
    delete this;
    return literal;
}

VeriExpression *VeriRealValue::CreateConstExpr()
{
    VeriExpression *literal = new VeriRealVal(_value);
    delete this;
    return literal;
}

VeriExpression *VeriCompositeValue::CreateConstExpr()
{
    // The conversion deletes this composite, so from here on only the returned nets may be used.
    VeriNonConstVal *nets = ToNonConstVal();
    return nets ? nets->CreateConstExpr() : nullptr;
}

VeriExpression *VeriMinTypMaxVal::CreateConstExpr()
{
    return ConvertInner<VeriExpression>(this, TakeTyp(), [](VeriValue *v) { return v->CreateConstExpr(); });
}

VeriExpression *VeriAccessValue::CreateConstExpr()
{
    return ConvertInner<VeriExpression>(this, CopyOfAccessed(), [](VeriValue *v) { return v->CreateConstExpr(); });
}

// Defines the conversions of kinds that have no such form. A conversion consumes its object even
// when it yields null, so these delete themselves and the caller must drop its pointer either way.
#define DRAVIK_NO_CONVERSION(cls)              \
    VeriExpression *cls::CreateConstExpr()     \
    {                                          \
        delete this;                           \
        return nullptr;                        \
    }                                          \
    VeriNonConstVal *cls::ToNonConstVal()      \
    {                                          \
        delete this;                           \
        return nullptr;                        \
    }                                          \
    VeriConstValue *cls::ToConstValue()        \
    {                                          \
        delete this;                           \
        return nullptr;                        \
    }

DRAVIK_NO_CONVERSION(VeriScopeValue)
DRAVIK_NO_CONVERSION(VeriGenerateForValue)
DRAVIK_NO_CONVERSION(VeriDualPortRamValue)
#undef DRAVIK_NO_CONVERSION

VeriExpression *VeriRangeValue::CreateConstExpr()
{
    DRAVIK_ASSERT(0 && "CreateConstExpr of a range");
    delete this;
    return nullptr;
}

VeriNonConstVal *VeriRangeValue::ToNonConstVal()
{
    DRAVIK_ASSERT(0 && "ToNonConstVal of a range");
    delete this;
    return nullptr;
}

VeriConstValue *VeriRangeValue::ToConstValue()
{
    DRAVIK_ASSERT(0 && "ToConstValue of a range");
    delete this;
    return nullptr;
}

// ---- ToNonConstVal ----

VeriNonConstVal *VeriConstValue::ToNonConstVal()
{
    // The new value starts from the nets alone, so each property of the constant has to be carried
    // over by hand before the constant is deleted.
    VeriNonConstVal *nets = new VeriNonConstVal(NetsOfBits(_bits));
    if (IsSigned()) nets->SetSigned();
    if (IsString()) nets->SetString();
    if (_flags & UNSIZED) nets->SetUnsized();
    if (_flags & UNBASED_UNSIZED) nets->SetUnbasedUnsized();
    delete this;
    return nets;
}

VeriNonConstVal *VeriIntValue::ToNonConstVal()
{
    Array *nets = new Array(32);
    // Nets are stored most significant first, hence the loop from 31 down to 0. The unsigned cast
    // shifts a negative number as a plain bit pattern.
    for (unsigned i = 32; i-- > 0;) nets->InsertLast(((uint32_t)_value >> i) & 1u ? Pwr() : Gnd());
    VeriNonConstVal *value = new VeriNonConstVal(nets);
    value->SetSigned();
    delete this;
    return value;
}

VeriNonConstVal *VeriRealValue::ToNonConstVal()
{
    // The number is saved first because the member is gone after the delete.
    const double value = _value;
    delete this;
    // NaN and the infinities give null, which callers have to expect from a real.
    if (!std::isfinite(value)) return nullptr;
    return IntegerResult((int64_t)RealLow64(value), 64, 1);
}

VeriNonConstVal *VeriCompositeValue::ToNonConstVal()
{
    Array *nets = new Array(Size() + 1);
    for (unsigned i = 0; _elements && i < _elements->Size(); i++) {
        const VeriValue *e = static_cast<const VeriValue *>(_elements->At(i));
        // The conversion consumes its object, but the elements still belong to this composite and
        // are deleted with it, so a copy is converted.
        VeriNonConstVal *element = e ? e->Copy()->ToNonConstVal() : nullptr;
        // Appending in order makes the first element the most significant part. An element that is
        // null or fails to convert adds no nets, so the result is then narrower.
        if (element) element->AppendNets(nets);
        delete element;
    }
    VeriNonConstVal *value = new VeriNonConstVal(nets);
    if (IsSigned()) value->SetSigned();
    delete this;
    return value;
}

VeriNonConstVal *VeriMinTypMaxVal::ToNonConstVal()
{
    return ConvertInner<VeriNonConstVal>(this, TakeTyp(), [](VeriValue *v) { return v->ToNonConstVal(); });
}

VeriNonConstVal *VeriAccessValue::ToNonConstVal()
{
    return ConvertInner<VeriNonConstVal>(this, CopyOfAccessed(), [](VeriValue *v) { return v->ToNonConstVal(); });
}

// ---- ToConstValue ----

VeriConstValue *VeriNonConstVal::ToConstValue()
{
    if (!_nets) {
        delete this;
        return nullptr;
    }
    // As in CreateConstExpr, a non-constant net becomes x, so the connection to that net is not
    // kept in the constant.
    char *bits = BitsOfNets(_nets, 'x');
    VeriConstValue *value = new VeriConstValue(bits, IsSigned());
    Strings::free(bits);
    if (IsString()) value->SetString();
    if (IsUnsized()) value->SetUnsized();
    if (IsUnbasedUnsized()) value->SetUnbasedUnsized();
    delete this;
    return value;
}

VeriConstValue *VeriIntValue::ToConstValue()
{
    char bits[33];
    for (unsigned i = 0; i < 32; i++) bits[i] = ((uint32_t)_value >> (31 - i)) & 1u ? '1' : '0';
    bits[32] = 0;
    delete this;
    // This is sound after the delete because bits is a local array and no member is read.
    return new VeriConstValue(bits, 1);
}

VeriConstValue *VeriRealValue::ToConstValue()
{
    // Goes through the signed 64-bit nets, so the constant has that width too, and a real without
    // an integer form gives null.
    VeriNonConstVal *nets = ToNonConstVal();
    return nets ? nets->ToConstValue() : nullptr;
}

VeriConstValue *VeriCompositeValue::ToConstValue()
{
    VeriNonConstVal *nets = ToNonConstVal();
    return nets ? nets->ToConstValue() : nullptr;
}

VeriConstValue *VeriMinTypMaxVal::ToConstValue()
{
    return ConvertInner<VeriConstValue>(this, TakeTyp(), [](VeriValue *v) { return v->ToConstValue(); });
}

VeriConstValue *VeriAccessValue::ToConstValue()
{
    return ConvertInner<VeriConstValue>(this, CopyOfAccessed(), [](VeriValue *v) { return v->ToConstValue(); });
}

// ---- CastTo ----

VeriValue *VeriNonConstVal::CastTo(const VeriConstraint *constraint)
{
    // A cast never resizes here: without a constraint, for a string, for an empty value or on a
    // size mismatch the same object comes back. Callers must go on with the returned pointer,
    // since otherwise this one is deleted.
    if (!constraint || IsString() || !Size() || Size() != constraint->NumOfBits()) return this;
    VeriValue *cast = constraint->CreateValueFromNets(_nets);
    delete this;
    return cast;
}

VeriValue *VeriCompositeValue::CastTo(const VeriConstraint *constraint)
{
    if (!constraint || !_elements) return this;
    // When the target is no array or record, or has another number of elements, the structure
    // cannot be matched one to one. The composite is flattened to nets and cut anew, which
    // succeeds only if the total number of bits agrees.
    if ((!constraint->IsArrayConstraint() && !constraint->IsRecordConstraint()) ||
        constraint->Length() != _elements->Size()) {
        VeriNonConstVal *nets = ToNonConstVal();
        return nets ? nets->CastTo(constraint) : nullptr;
    }
    for (unsigned i = 0; i < _elements->Size(); i++) {
        VeriValue *e = static_cast<VeriValue *>(_elements->At(i));
        const VeriConstraint *element_constraint = constraint->GetElementConstraintAt(i);
        if (!e || !element_constraint) continue;
        // A plain element is brought to its target size first because the cast of nets refuses a
        // different one. A nested composite is left alone and matched by its own CastTo.
        if (!e->IsCompositeValue() && element_constraint->NumOfBits()) e->Resize(element_constraint->NumOfBits());
        // The cast may delete the element and return another, so the slot has to take the result
        // or it would keep a dangling pointer.
        _elements->Insert(i, e->CastTo(element_constraint));
    }
    return this;
}

// ---- ToConstForOperation ----

VeriValue *VeriRealValue::ToConstForOperation()
{
    // ToConstValue would delete a NaN or an infinity and return null, so such a real stays as it
    // is and the operation still has an operand.
    if (!std::isfinite(_value)) return this;
    return ToConstValue();
}

VeriValue *VeriCompositeValue::ToConstForOperation()
{
    for (unsigned i = 0; _elements && i < _elements->Size(); i++) {
        VeriValue *e = static_cast<VeriValue *>(_elements->At(i));
        // The slot takes over the returned value because the conversion may have deleted the
        // element.
        if (e) _elements->Insert(i, e->ToConstForOperation());
    }
    return this;
}

VeriValue *VeriMinTypMaxVal::ToConstForOperation()
{
    // Pointers to the fields let the loop replace each part in place. Parts that are neither
    // non-constant nor composite are left as they are.
    VeriValue **parts[3] = {&_min, &_typ, &_max};
    for (VeriValue **part : parts)
        if (*part && ((*part)->IsNonConst() || (*part)->IsCompositeValue())) *part = (*part)->ToConstForOperation();
    return this;
}

VeriValue *VeriAccessValue::ToConstForOperation()
{
    return ConvertInner<VeriValue>(this, CopyOfAccessed(), [](VeriValue *v) { return v->ToConstForOperation(); });
}

// ---- CreateConstExprOfType ----

namespace {

// The member expressions in one concatenation or assignment pattern.
VeriExpression *GroupOf(Array *exprs, const VeriConstraint *constraint)
{
    // Packed types are plain bit vectors, for which a concatenation is right. It also serves the
    // language modes without assignment patterns; SystemVerilog and AMS use a pattern for the
    // rest.
    if ((constraint && constraint->IsPacked()) || (!VeriNode::IsSystemVerilog() && !VeriNode::IsAms()))
        return new VeriConcat(exprs);
    return new VeriAssignmentPattern(nullptr, exprs);
}

} // namespace

VeriExpression *VeriConstValue::CreateConstExprOfType(const VeriConstraint *constraint)
{
    // Unions are left out because their members share the same bits instead of following one
    // another, so they cannot be cut into consecutive pieces.
    Array *members = constraint && constraint->IsRecordConstraint() && constraint->GetRecordToken() != VERI_UNION
                         ? constraint->GetMembers()
                         : nullptr;
    if (!members || Size() != constraint->NumOfBits()) return CreateConstExpr();
    Array *exprs = new Array(members->Size());
    unsigned position = 0;
    for (unsigned i = 0; i < members->Size(); i++) {
        const VeriConstraint *member = static_cast<const VeriConstraint *>(members->At(i));
        const unsigned bits = member ? member->NumOfBits() : 0;
        if (!bits) continue;
        char *piece = Strings::allocate(bits);
        // The bits are text with the most significant first, so the first member takes the front.
        // With members of 8 and 4 bits, a 12-bit value is split into characters 0 to 7 and 8 to
        // 11.
        std::memcpy(piece, _bits + position, bits);
        piece[bits] = 0;
        position += bits;
        VeriConstValue *part = new VeriConstValue(piece, 0);
        Strings::free(piece);
        // Each piece is converted by its own member constraint, so a nested record is split again;
        // the call also deletes the piece.
        exprs->InsertLast(part->CreateConstExprOfType(member));
    }
    VeriExpression *group = GroupOf(exprs, constraint);
    delete this;
    return group;
}

VeriExpression *VeriCompositeValue::CreateConstExprOfType(const VeriConstraint *constraint)
{
    Array *exprs = new Array(NumOfElements());
    for (unsigned i = 0; _elements && i < _elements->Size(); i++) {
        VeriValue *e = static_cast<VeriValue *>(_elements->At(i));
        // The conversion on the next line deletes the element, so its slot is cleared first;
        // otherwise deleting this composite would free it a second time.
        _elements->Insert(i, nullptr);
        // A null element still adds a null entry, which keeps the later expressions at their
        // positions.
        exprs->InsertLast(e ? e->CreateConstExprOfType(constraint ? constraint->GetElementConstraintAt(i) : nullptr)
                            : nullptr);
    }
    VeriExpression *group = GroupOf(exprs, constraint);
    delete this;
    return group;
}

VeriExpression *VeriMinTypMaxVal::CreateConstExprOfType(const VeriConstraint *constraint)
{
    VeriExpression *min = _min ? _min->CreateConstExprOfType(constraint) : nullptr;
    VeriExpression *typ = _typ ? _typ->CreateConstExpr() : nullptr;
    VeriExpression *max = _max ? _max->CreateConstExprOfType(constraint) : nullptr;
    // The three parts were consumed by their conversions, so they are cleared before the
    // destructor can reach them.
    _min = _typ = _max = nullptr;
    delete this;
    return new VeriMinTypMaxExpr(min, typ, max);
}

VeriExpression *VeriAccessValue::CreateConstExprOfType(const VeriConstraint *constraint)
{
    return ConvertInner<VeriExpression>(this, CopyOfAccessed(),
                                        [&](VeriValue *v) { return v->CreateConstExprOfType(constraint); });
}

// ---- ToRealValue ----

VeriRealValue *VeriNonConstVal::ToRealValue()
{
    // The number has to be read before the delete. Signedness is respected, so signed 1111 becomes
    // -1.0, and nets that are not Pwr() count as 0.
    VeriRealValue *real = new VeriRealValue(Real());
    delete this;
    return real;
}

VeriRealValue *VeriConstValue::ToRealValue()
{
    VeriRealValue *real = new VeriRealValue(Real());
    delete this;
    return real;
}

VeriRealValue *VeriIntValue::ToRealValue()
{
    // A 32-bit integer fits the 53-bit significand of a double, so this conversion needs no
    // rounding.
    VeriRealValue *real = new VeriRealValue(Real());
    delete this;
    return real;
}
