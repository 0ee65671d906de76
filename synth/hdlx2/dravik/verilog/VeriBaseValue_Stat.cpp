// Constant values: the root's bit-level operations that every kind without its own uses
// (resize, select, split, conversion to a number, fit to a declared type), and the scalar
// kinds (integers, reals, short reals).
#include <cmath>
#include <cstring>

#include "Array.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriBaseValue_Util.h"
#include "VeriConstraint.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriTreeNode.h"
#include "VeriUtil_Stat.h"

// ---- Shared helpers ----

namespace value_util {

// Joins the digit count, the base and the bits: "1010" gives 4'b1010 when unsigned and 4'sb1010
// when signed. The width text is only an ingredient and is freed here.
char *LiteralText(const char *bits, unsigned is_signed)
{
    char *width = Strings::itoa((int)Strings::len(bits));
    char *text = Strings::concat(width, is_signed ? "'sb" : "'b", bits);
    Strings::free(width);
    return text;
}

namespace {

// Consumes the constraint. The result packs width and sign into one number: a signed 8-bit type
// gives -8, an unsigned one 8, and no type gives 0.
int64_t ConstraintSizeSign(VeriConstraint *type)
{
    if (!type) return 0;
    const int64_t bits = type->NumOfBits();
    const int64_t size = type->IsSigned() ? -bits : bits;
    delete type;
    return size;
}

} // namespace

int64_t IdSizeSign(const VeriIdDef *id, VeriConstEvalFrame *frame)
{
    if (!id) return 0;
    // A nonzero size known to the identifier ends the search; only a 0 leads to building a
    // constraint, which ConstraintSizeSign then deletes.
    if (const int size = id->SizeSign()) return size;
    return ConstraintSizeSign(id->CreateConstraintDispatch(frame, nullptr, 0));
}

int64_t TypeSizeSign(const VeriExpression *type_or_expr, VeriConstEvalFrame *frame)
{
    if (!type_or_expr) return 0;
    if (const int size = type_or_expr->SizeSign()) return size;
    return ConstraintSizeSign(type_or_expr->EvaluateTypeInNewFrame(frame));
}

void ReportAliasWithoutValue()
{
    const char *format = "alias of a constant value stands for no value";
    MessagePrinter::Emit(MESSAGE_PROGRAM_ERROR, VeriNode::GetMessageId(format), 0, "%s", format);
}

void ReportBitsNotAssignable(unsigned kind)
{
    const char *format = "bits cannot be assigned into a constant value of kind %u";
    MessagePrinter::Emit(MESSAGE_PROGRAM_ERROR, VeriNode::GetMessageId(format), 0,
                         "bits cannot be assigned into a constant value of kind %u", kind);
}

void ClearXZ(char *bits)
{
    for (char *p = bits; p && *p; p++)
        if (*p == 'x' || *p == 'X' || *p == 'z' || *p == 'Z') *p = '0';
}

} // namespace value_util

using value_util::LiteralText;

// ---- Root: bit-level operations ----

unsigned VeriBaseValue::NumOfBits() const
{
    const int64_t size = SizeSign();
    // Negated in unsigned arithmetic, because the most negative int64_t has no positive
    // counterpart. Sizes too large for the result are held at 0xffffffff instead of wrapping to a
    // small number.
    const uint64_t magnitude = size < 0 ? 0u - (uint64_t)size : (uint64_t)size;
    return magnitude > 0xffffffffu ? 0xffffffffu : (unsigned)magnitude;
}

uint64_t VeriBaseValue::UnsignedLongOfBits() const
{
    char *bits = GetBinaryString();
    const uint64_t value = BitStrings::BinToULong(bits);
    Strings::free(bits);
    return value;
}

int64_t VeriBaseValue::LongOfBits() const
{
    // Must start at 0: VeriArrayValue::GetBinaryString writes the flag only when the array is
    // signed.
    unsigned is_signed = 0;
    char *bits = GetBinaryString(&is_signed);
    const int64_t value = BitStrings::BinToLong(bits, is_signed);
    Strings::free(bits);
    return value;
}

// Consumes the value although the root has no text to offer, so a caller must replace its pointer
// with the null result.
VeriBaseValue *VeriBaseValue::ToAsciiString()
{
    delete this;
    return nullptr;
}

// The value handed in belongs to this call, so a kind without elements has to delete it.
void VeriBaseValue::SetElement(VeriBaseValue *value, unsigned) { delete value; }

// Consumes the value: the caller goes on with the result, which is this same object, a new based
// number, or null when size is over the limit. is_signed marks the result, while
// extend_by_own_sign decides whether the new high bits follow the value's own sign or is_signed.
VeriBaseValue *VeriBaseValue::Adjust(unsigned size, unsigned is_signed, unsigned extend_by_own_sign,
                                     unsigned two_state)
{
    if (!size || Type() == REAL) return this;
    const int64_t size_sign = SizeSign();
    const uint64_t width = size_sign < 0 ? 0u - (uint64_t)size_sign : (uint64_t)size_sign;
    // Arrays never leave here, even at the right size, since their elements still have to be
    // joined into one number.
    if (!IsArray() && width == size && (size_sign < 0) == (is_signed != 0) && (!two_state || !HasXZ())) return this;
    if (size > BitStrings::WidthLimit()) {
        delete this;
        return nullptr;
    }
    unsigned own = IsSigned();
    if (Type() == INTEGER) {
        // An integer's 32 bits written straight at the width (a sized literal, a typed
        // parameter's value): its low bits, below copies of its sign or of 0.
        const uint32_t word = (uint32_t)Integer();
        // The integer 5 at size 3 gives 101. At size 40, -1 extended as signed gives forty ones,
        // and extended as unsigned eight zeros above 32 ones.
        const char fill = (extend_by_own_sign ? own : is_signed) && (word >> 31) ? '1' : '0';
        char *resized = Strings::allocate(size);
        for (unsigned i = 0; i < size; i++) {
            const unsigned bit = size - 1 - i;
            // The test keeps the shift count below 32; shifting a 32-bit word further is
            // undefined.
            resized[i] = bit < 32 ? (char)('0' + ((word >> bit) & 1u)) : fill;
        }
        resized[size] = 0;
        VeriBaseValue *result = VeriBasedNumber::FromBits(resized, is_signed);
        delete this;
        return result;
    }
    const char *stored = GetBitString();
    // A stored string still belongs to the value, so it is duplicated. Both branches then yield a
    // buffer that can be freed below.
    char *bits = stored ? Strings::dup(stored) : GetBinaryString(&own);
    char *resized = BitStrings::Resize(bits, size, extend_by_own_sign ? own : is_signed);
    Strings::free(bits);
    if (!resized) return this;
    if (two_state) value_util::ClearXZ(resized);
    VeriBaseValue *result = VeriBasedNumber::FromBits(resized, is_signed);
    delete this;
    return result;
}

// offset counts from the lowest bit, while the string has its highest bit first. Three bits at
// offset 2 of 11001010 are copied from index 8 - 2 - 3 = 3 and give 010; one bit of fill on each
// side makes that x010x, or 00100 with fill_zero.
VeriBaseValue *VeriBaseValue::SelectBits(unsigned width, unsigned offset, unsigned low_fill, unsigned high_fill,
                                         unsigned fill_zero) const
{
    if (!width && !offset) return Copy();
    char *bits = GetBinaryString();
    if (!bits) return nullptr;
    const uint64_t n = std::strlen(bits);
    // A select of exactly the whole value returns a copy of it, where the path below would give an
    // unsigned based number.
    if (!offset && !low_fill && !high_fill && width == n) {
        Strings::free(bits);
        return Copy();
    }
    const char fill = fill_zero ? '0' : 'x';
    if (offset >= n) {
        // Wholly above the value: all fill. A select of no bits there has no value.
        Strings::free(bits);
        if (!width || width > BitStrings::WidthLimit()) return nullptr;
        char *filled = Strings::allocate(width);
        std::memset(filled, fill, width);
        filled[width] = 0;
        return VeriBasedNumber::FromBits(filled, 0);
    }
    uint64_t w = width;
    // Positions above the value are clipped, not filled: 4 bits at offset 6 of an 8-bit value
    // leave 2.
    if (offset + w > n) w = n - offset;
    const uint64_t total = low_fill + w + high_fill;
    if (!w || total > BitStrings::WidthLimit()) {
        Strings::free(bits);
        return nullptr;
    }
    char *selected = Strings::allocate(total);
    std::memset(selected, fill, high_fill);
    std::memcpy(selected + high_fill, bits + (n - offset - w), w);
    std::memset(selected + high_fill + w, fill, low_fill);
    selected[total] = 0;
    Strings::free(bits);
    return VeriBasedNumber::FromBits(selected, 0);
}

// Cuts the bits into equal slices, highest first: 11001010 with count 4 and width 8 gives 11, 00,
// 10 and 10. The value itself is only read.
VeriBaseValue *VeriBaseValue::ToArrayValue(unsigned count, unsigned width) const
{
    if (!count) return nullptr;
    unsigned is_signed = 0;
    char *bits = GetBinaryString(&is_signed);
    if (bits && std::strlen(bits) != width) {
        char *resized = BitStrings::Resize(bits, width, is_signed);
        Strings::free(bits);
        bits = resized;
    }
    const unsigned element_width = width / count;
    // With fewer bits than elements the slices would be empty, so there is no array.
    if (!bits || !element_width) {
        Strings::free(bits);
        return nullptr;
    }
    Array *elements = new Array(count);
    for (unsigned k = 0; k < count; k++) {
        char *slice = Strings::allocate(element_width);
        std::memcpy(slice, bits + (uint64_t)k * element_width, element_width);
        slice[element_width] = 0;
        elements->InsertLast(VeriBasedNumber::FromBits(slice, 0));
    }
    Strings::free(bits);
    VeriBaseValue *array = new VeriArrayValue(elements, 1);
    // The slices are unsigned; the sign of the source is kept on the array as a whole.
    if (is_signed) array->SetSigned();
    return array;
}

VeriBaseValue *VeriBaseValue::ToBasedNumber(unsigned)
{
    unsigned is_signed = 0;
    char *bits = GetBinaryString(&is_signed);
    // FromBits takes over the buffer, so it is not freed here.
    VeriBaseValue *number = bits ? VeriBasedNumber::FromBits(bits, is_signed) : nullptr;
    delete this;
    return number;
}

unsigned VeriBaseValue::AssignBits(VeriBaseValue *value, unsigned, unsigned)
{
    value_util::ReportBitsNotAssignable(Type());
    delete value;
    return 0;
}

VeriBaseValue *VeriBaseValue::ConvertToDataType(const VeriConstraint *type, const VeriIdDef *target,
                                                const VeriTreeNode *node)
{
    if (!type) return this;
    const unsigned width = type->NumOfBits();
    // This block can only warn; the conversion below goes on whatever it finds. The sign of the
    // size is dropped so that only widths are compared.
    if (target && target->IsParam() && !target->GetEffectiveDataType() && target->GetDimensions() &&
        RuntimeVariables::GetInt("veri_allow_typeless_parameters_with_unpacked_dimensions")) {
        VeriExpression *expr = CreateExpression(node);
        const int64_t size = value_util::TypeSizeSign(expr, nullptr);
        const int64_t magnitude = size < 0 ? -size : size;
        if (node && width && magnitude && magnitude != width)
            node->Warning("array element widths (%d, %d) don't match in assignment context", (int)width,
                          (int)magnitude);
        delete expr;
    }
    // An integer already fits a signed 32-bit type, so it stays INTEGER instead of becoming a
    // based number.
    if (Type() == INTEGER && width == 32 && type->IsSigned()) return this;
    if (Type() == ENUM && type->IsEnumConstraint()) return this;
    // With a target the new high bits follow the value's own sign, without one the sign of the
    // type.
    return Adjust(width, type->IsSigned(), target ? 1 : 0, type->IsTwoState());
}

// ---- VeriInteger ----

char *VeriInteger::GetBinaryString(unsigned *is_signed) const
{
    if (is_signed) *is_signed = 1;
    return BitStrings::UIntToBin((uint32_t)_value);
}

char *VeriInteger::Image() const { return Strings::itoa(_value); }

// Counts the digits the number needs, not the 32 of its bit string: 5 gives 3, 0 gives 1, and -5
// is measured as ~(-5) = 4, which gives 3 plus a sign bit. A non-negative number gets no sign bit.
unsigned VeriInteger::NumOfBits() const
{
    const uint32_t u = _value >= 0 ? (uint32_t)_value : ~(uint32_t)_value;
    unsigned length = 1;
    while (length < 32 && (u >> length)) length++;
    return _value >= 0 ? length : length + 1;
}

VeriBaseValue *VeriInteger::ToAsciiString()
{
    char *bits = BitStrings::UIntToBin((uint32_t)_value);
    // Leading bytes of zeros are no characters.
    unsigned skip = 0;
    while (skip < 32 && !std::strncmp(bits + skip, "00000000", 8)) skip += 8;
    unsigned long count = 0;
    // 0x4142 skips two zero bytes and gives AB. A zero byte after the first nonzero one stays a
    // character, so count, not a terminator, tells the length.
    char *text = BitStrings::BinToAscii(bits + skip, &count);
    Strings::free(bits);
    // The integer 0 is one NUL character.
    VeriBaseValue *result = count ? new VeriAsciiString(text, (unsigned)count) : new VeriAsciiString("");
    Strings::free(text);
    delete this;
    return result;
}

VeriBaseValue *VeriInteger::AddInteger(int amount)
{
    // Added as unsigned so that overflow wraps, 2147483647 + 1 giving -2147483648; signed overflow
    // would be undefined.
    _value = (int)((uint32_t)_value + (uint32_t)amount);
    return this;
}

// ---- VeriReal ----

namespace {

// The low 64 bits of the two's complement of a finite integral double; 0 for NaN and
// infinities (*finite cleared).
uint64_t IntegralLow64(double integral, unsigned *finite)
{
    *finite = std::isfinite(integral) ? 1 : 0;
    if (!*finite) return 0;
    const double magnitude = std::fabs(integral);
    uint64_t low = 0;
    if (magnitude < 9223372036854775808.0) {
        low = (uint64_t)magnitude;
    } else {
        // magnitude = mantissa * 2^shift with a 53-bit mantissa and shift >= 11.
        int exponent = 0;
        // frexp returns a fraction from 0.5 up to 1, so scaling by 2^53 makes it whole. For 2^63
        // the exponent is 64, the mantissa 2^52 and the shift 11.
        const double fraction = std::frexp(magnitude, &exponent);
        const uint64_t mantissa = (uint64_t)std::ldexp(fraction, 53);
        const int shift = exponent - 53;
        // From a shift of 64 on, the low 64 bits are all 0 and the shift itself would be
        // undefined.
        low = shift >= 64 ? 0 : mantissa << shift;
    }
    return integral < 0 ? 0u - low : low;
}

} // namespace

uint64_t VeriReal::UnsignedLong() const
{
    unsigned finite = 0;
    return IntegralLow64(VeriNode::RoundToInteger(_value), &finite);
}

int64_t VeriReal::Long() const { return (int64_t)UnsignedLong(); }

// Keeps the low 32 bits of the rounded number: 4294967301.0 gives 5.
int VeriReal::Integer() const { return (int)(uint32_t)UnsignedLong(); }

char *VeriReal::GetBinaryString(unsigned *is_signed) const
{
    if (is_signed) *is_signed = 1;
    const double rounded = VeriNode::RoundToInteger(_value);
    if (!std::isfinite(rounded)) return BitStrings::AllX(64);
    const double magnitude = std::fabs(rounded);
    if (magnitude < 9223372036854775808.0) return BitStrings::LongToBin((int64_t)rounded);
    // Every bit of the integer, and one for the sign.
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    const uint64_t mantissa = (uint64_t)std::ldexp(fraction, 53);
    // For 2^63 the exponent is 64 and the width 65: a 0 for the sign, a 1, then 63 zeros.
    const unsigned width = (unsigned)exponent + 1;
    char *bits = Strings::allocate(width);
    std::memset(bits, '0', width);
    bits[width] = 0;
    for (unsigned k = 0; k < 53; k++)
        if ((mantissa >> k) & 1u) bits[width - 1 - ((unsigned)exponent - 53 + k)] = '1';
    if (rounded < 0) {
        // The digits were built from the magnitude, so a negative number is complemented
        // afterwards.
        char *negated = BitStrings::Negate(bits);
        Strings::free(bits);
        bits = negated;
    }
    return bits;
}

char *VeriReal::Image() const { return Strings::dtoa(_value, 75, 0); }

unsigned VeriReal::IsInfOrNan() const { return std::isfinite(_value) ? 0 : 1; }

VeriBaseValue *VeriReal::ToAsciiString()
{
    unsigned finite = 0;
    // Truncates where UnsignedLong rounds: 65.9 gives the character 65. Only the low byte counts,
    // so 321.0 gives 65 too.
    const char code = (char)(IntegralLow64(std::trunc(_value), &finite) & 0xffu);
    VeriBaseValue *result = new VeriAsciiString(&code, 1);
    delete this;
    return result;
}

VeriBaseValue *VeriReal::ToIntegerValue()
{
    // The range is tested before the cast, which is undefined outside it, and the negated form
    // also catches NaN. 3.0 becomes the integer 3; 2.5 stays real.
    if (!(_value >= -2147483648.0 && _value <= 2147483647.0) || _value != std::trunc(_value)) return this;
    VeriBaseValue *result = new VeriInteger((int)_value);
    delete this;
    return result;
}

VeriBaseValue *VeriReal::AddInteger(int amount)
{
    VeriBaseValue *result = new VeriReal(_value + amount);
    delete this;
    return result;
}

VeriBaseValue *VeriReal::ToBasedNumber(unsigned)
{
    VeriBaseValue *result = VeriBasedNumber::FromBits(GetBinaryString(), 1);
    delete this;
    return result;
}

VeriBaseValue *VeriReal::SelectBits(unsigned width, unsigned offset, unsigned, unsigned, unsigned) const
{
    // A real offers no bits to pick from; only the request for the whole value is answered.
    return !width && !offset ? Copy() : nullptr;
}
