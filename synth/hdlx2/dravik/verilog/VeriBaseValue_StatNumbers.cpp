// Constant values: four-state numbers and strings.
#include <cstring>

#include "Array.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriBaseValue_Util.h"
#include "VeriConstraint.h"
#include "VeriUtil_Stat.h"

using value_util::LiteralText;

namespace {

unsigned long Length(const char *s) { return s ? std::strlen(s) : 0; }

} // namespace

// ---- VeriBasedNumber ----

VeriBasedNumber::VeriBasedNumber(char *literal_text, char *bits, unsigned is_signed)
    : _literal(literal_text), _bits(bits), _is_signed(is_signed ? 1 : 0)
{
}

// The text is duplicated, so the caller keeps its own copy. LiteralToBin delivers the digits and
// also writes the sign through the pointer, so _is_signed has to be initialized before the call.
VeriBasedNumber::VeriBasedNumber(const char *literal_text)
    : _literal(Strings::dup(literal_text)), _bits(nullptr), _is_signed(0)
{
    _bits = BitStrings::LiteralToBin(literal_text, &_is_signed, 0);
}

VeriBasedNumber::VeriBasedNumber(uint64_t value) : _literal(nullptr), _bits(BitStrings::ULongToBin(value)), _is_signed(0)
{
    _literal = Strings::concat("64'b", _bits);
}

// Takes over bits, which the destructor frees later, so the caller must not free them. Null bits
// give null, which lets a caller pass in the result of a failed conversion directly.
VeriBasedNumber *VeriBasedNumber::FromBits(char *bits, unsigned is_signed)
{
    if (!bits) return nullptr;
    return new VeriBasedNumber(LiteralText(bits, is_signed), bits, is_signed);
}

VeriBasedNumber::~VeriBasedNumber()
{
    Strings::free(_literal);
    Strings::free(_bits);
}

// _literal and _bits hold the same value in two forms, and Image and SizeSign read the literal.
// Code that changes _bits or _is_signed in place has to call this afterwards, as SetSignedness and
// AssignBits do.
void VeriBasedNumber::RebuildLiteral()
{
    Strings::free(_literal);
    _literal = LiteralText(_bits, _is_signed);
}

// A number with an x or z digit reads as 0 here and in Real, so a caller that must tell it from a
// true 0 has to ask HasXZ.
int VeriBasedNumber::Integer() const { return HasXZ() ? 0 : BitStrings::BinToInt(_bits, _is_signed); }

uint64_t VeriBasedNumber::UnsignedLong() const { return BitStrings::BinToULong(_bits); }

int64_t VeriBasedNumber::Long() const { return BitStrings::BinToLong(_bits, _is_signed); }

char *VeriBasedNumber::GetBinaryString(unsigned *is_signed) const
{
    if (is_signed) *is_signed = _is_signed;
    return Strings::dup(_bits);
}

double VeriBasedNumber::Real() const { return HasXZ() ? 0.0 : BitStrings::BinToReal(_bits, _is_signed); }

char *VeriBasedNumber::Image() const { return Strings::dup(_literal); }

int64_t VeriBasedNumber::SizeSign() const
{
    // The size comes from the number at the start of the literal, not from the length of _bits.
    // The sign of the result carries the signedness: size 8 gives -8 when signed and 8 when
    // unsigned.
    const int64_t size = Strings::dec_to_uint32(_literal);
    return _is_signed ? -size : size;
}

unsigned VeriBasedNumber::NumOfBits() const
{
    const unsigned long n = Length(_bits);
    if (!n) return 1;
    // Leading digits that add nothing are skipped: 0s of an unsigned number, copies of the sign
    // digit of a signed one. Unsigned 00101 gives 3; signed 1101 gives 2, as both leading 1s go.
    const char lead = _is_signed ? _bits[0] : '0';
    unsigned long skip = 0;
    while (skip < n && _bits[skip] == lead) skip++;
    const unsigned long significant = n - skip;
    return significant ? (unsigned)significant : 1;
}

VeriBaseValue *VeriBasedNumber::Copy() const
{
    return new VeriBasedNumber(Strings::dup(_literal), Strings::dup(_bits), _is_signed);
}

unsigned VeriBasedNumber::HasXZ() const { return BitStrings::HasXZ(_bits); }

// On success this object is deleted and the caller owns the replacement; without digits, or with x
// or z, the object itself comes back. The caller must go on with the returned pointer in both
// cases.
VeriBaseValue *VeriBasedNumber::ToIntegerValue()
{
    if (!_bits || HasXZ()) return this;
    VeriBaseValue *result = new VeriInteger(Integer());
    delete this;
    return result;
}

VeriBaseValue *VeriBasedNumber::ToAsciiString()
{
    const unsigned long n = Length(_bits);
    if (!n) {
        delete this;
        return nullptr;
    }
    // Rounds up, so a partial group at the left still makes a character, filled with 0s. The 12
    // digits 000101000001 give two characters with the codes 1 and 65.
    const unsigned long count = (n + 7) / 8;
    char *chars = Strings::allocate(count);
    for (unsigned long j = 0; j < count; j++) {
        // Character j from the right: the 8 bits ending 8 * j characters before the end.
        unsigned code = 0;
        for (unsigned long b = 8; b-- > 0;) {
            const unsigned long from_right = 8 * j + b;
            const char c = from_right < n ? _bits[n - 1 - from_right] : '0';
            // Digits other than 1, x and z included, become 0 bits, because a character cannot
            // hold them.
            code = (code << 1) | (c == '1' ? 1u : 0u);
        }
        chars[count - 1 - j] = (char)code;
    }
    chars[count] = 0;
    VeriBaseValue *result = new VeriAsciiString(chars, (unsigned)count);
    Strings::free(chars);
    delete this;
    return result;
}

VeriBaseValue *VeriBasedNumber::AddInteger(int amount)
{
    if (!_bits || HasXZ()) return this;
    // The whole amount: its magnitude as an unsigned number (that of INT_MIN is 2^31).
    const uint32_t magnitude = amount < 0 ? 0u - (uint32_t)amount : (uint32_t)amount;
    // Counts the bits of the magnitude: 5 needs 3, and 0 still counts as 1. The test against 32
    // comes first because shifting a 32-bit value by 32 is undefined.
    unsigned amount_bits = 1;
    while (amount_bits < 32 && (magnitude >> amount_bits)) amount_bits++;
    const unsigned long length = Length(_bits);
    // The extra digit takes the carry of an unsigned addition. 1111 plus 1 is computed as 01111 +
    // 00001 = 10000 and keeps five digits, while 0011 plus 1 gives 00100 and goes back to 0100.
    const unsigned long n = (length > amount_bits ? length : amount_bits) + 1;
    char *own = BitStrings::Resize(_bits, n, _is_signed);
    char *magnitude_bits = BitStrings::UIntToBin(magnitude);
    char *operand = BitStrings::Resize(magnitude_bits, n, 0);
    Strings::free(magnitude_bits);
    char *sum = nullptr;
    if (own && operand) sum = amount < 0 ? BitStrings::Subtract(own, operand, '0') : BitStrings::Add(own, operand, '0');
    Strings::free(own);
    Strings::free(operand);
    if (!sum) return this;
    // The bit the sum may need: an unsigned number drops a leading 0, a signed one a
    // leading bit that repeats the next (its sign).
    const unsigned drop = _is_signed ? sum[0] == sum[1] : sum[0] == '0';
    // sum + 1 is not the start of an allocation and could not be freed later, so the shorter
    // digits are copied out first.
    char *bits = drop ? Strings::dup(sum + 1) : sum;
    if (drop) Strings::free(sum);
    VeriBaseValue *result = FromBits(bits, _is_signed);
    delete this;
    return result;
}

void VeriBasedNumber::SetSignedness(unsigned is_signed, unsigned two_state)
{
    is_signed = is_signed ? 1 : 0;
    const unsigned xz = HasXZ();
    // Leaves early when the sign already fits and there is no x or z to clear, which spares
    // rebuilding the literal.
    if (is_signed == _is_signed && (!xz || !two_state)) return;
    if (xz && two_state) value_util::ClearXZ(_bits);
    _is_signed = is_signed;
    RebuildLiteral();
}

// Overwrites width digits, counted from offset places above the least significant one. A non-null
// value is deleted on each path, so the caller must not use it again. The result is 0 when there
// are no digits to write to or from, and 1 otherwise, even if the range lies outside the number
// and nothing changes.
unsigned VeriBasedNumber::AssignBits(VeriBaseValue *value, unsigned width, unsigned offset)
{
    if (!value) return 0;
    const unsigned long n = Length(_bits);
    if (!n) {
        delete value;
        return 0;
    }
    if (offset >= n) {
        delete value;
        return 1;
    }
    // Width 0 with offset 0 means the whole number. The range is then cut at the most significant
    // end: 8 digits with offset 6 and width 4 leave 2 to write.
    unsigned long m = !width && !offset ? n : width;
    if (m > n - offset) m = n - offset;
    if (!m) {
        delete value;
        return 1;
    }
    unsigned value_signed = value->IsSigned();
    char *bits = nullptr;
    if (value->Type() == REAL) {
        // ToBasedNumber may replace the object it is called on, so it works on a copy and value is
        // still there for the delete below.
        VeriBaseValue *number = value->Copy()->ToBasedNumber(0);
        if (number) bits = number->GetBinaryString(&value_signed);
        delete number;
    } else {
        bits = value->GetBinaryString(&value_signed);
    }
    delete value;
    if (!bits) return 0;
    if (Length(bits) != m) {
        char *resized = BitStrings::Resize(bits, m, value_signed);
        Strings::free(bits);
        bits = resized;
    }
    if (!bits) return 0;
    // Digits are stored most significant first, so offsets count from the end: with n = 8, m = 4
    // and offset 2, positions 2 to 5 are written. The terminator stays untouched and the width is
    // unchanged.
    std::memcpy(_bits + (n - m - offset), bits, m);
    Strings::free(bits);
    RebuildLiteral();
    return 1;
}

// ---- VeriAsciiString ----

VeriAsciiString::VeriAsciiString(const char *text) : _chars(nullptr), _count(0)
{
    const unsigned long n = Length(text);
    // An empty or null text becomes one NUL character, so a string built this way has at least 8
    // bits.
    _count = n ? (unsigned)n : 1;
    _chars = Strings::allocate(_count);
    std::memset(_chars, 0, _count + 1);
    if (n) std::memcpy(_chars, text, n);
}

VeriAsciiString::VeriAsciiString(const char *chars, unsigned count) : _chars(Strings::allocate(count)), _count(count)
{
    // The count, not a terminator, gives the length, because the characters may include NULs. The
    // closing 0 lies outside the count.
    if (count) std::memcpy(_chars, chars, count);
    _chars[count] = 0;
}

VeriAsciiString::~VeriAsciiString() { Strings::free(_chars); }

char *VeriAsciiString::GetBinaryString(unsigned *is_signed) const
{
    if (is_signed) *is_signed = 0;
    if (!_count) return Strings::dup("");
    return BitStrings::AsciiToBin(_chars, _count);
}

int VeriAsciiString::Integer() const
{
    char *bits = GetBinaryString();
    const int value = BitStrings::BinToInt(bits, 0);
    Strings::free(bits);
    return value;
}

double VeriAsciiString::Real() const
{
    char *bits = GetBinaryString();
    const double value = BitStrings::BinToReal(bits, 0);
    Strings::free(bits);
    return value;
}

char *VeriAsciiString::Image() const
{
    char *text = Strings::allocate(_count);
    std::memcpy(text, _chars, _count);
    text[_count] = 0;
    return text;
}

// Compacts in place; kept never passes i, so no character is overwritten before it is read. The
// count may end at 0.
void VeriAsciiString::DropNulCharacters()
{
    unsigned kept = 0;
    for (unsigned i = 0; i < _count; i++)
        if (_chars[i]) _chars[kept++] = _chars[i];
    _chars[kept] = 0;
    _count = kept;
}

// Narrows the string to size bits, and does not pad a shorter one. The object is consumed unless
// it is returned itself; a size over the limit deletes it and gives null.
VeriBaseValue *VeriAsciiString::Adjust(unsigned size, unsigned is_signed, unsigned extend_by_own_sign,
                                       unsigned two_state)
{
    if (!size) return this;
    if (size > BitStrings::WidthLimit()) {
        delete this;
        return nullptr;
    }
    if (size % 8) {
        // Not whole characters: the bits as a number.
        VeriBaseValue *number = VeriBasedNumber::FromBits(GetBinaryString(), 0);
        delete this;
        return number ? number->Adjust(size, is_signed, extend_by_own_sign, two_state) : nullptr;
    }
    // For "abcd" and size 16, keep is 2 and the result is "cd".
    const unsigned keep = size / 8;
    if (keep >= _count) return this;
    // The least significant characters.
    VeriBaseValue *result = new VeriAsciiString(_chars + (_count - keep), keep);
    delete this;
    return result;
}

VeriBaseValue *VeriAsciiString::AddInteger(int amount)
{
    char *bits = BitStrings::AsciiToBin(_chars, _count);
    char *amount_bits = BitStrings::LongToBin(amount);
    // The amount is sign-extended to the string's width, so one Add serves both negative and
    // positive amounts.
    char *operand = BitStrings::Resize(amount_bits, Length(bits), 1);
    Strings::free(amount_bits);
    char *sum = BitStrings::Add(bits, operand, '0');
    Strings::free(bits);
    Strings::free(operand);
    unsigned long count = 0;
    char *text = BitStrings::BinToAscii(sum, &count);
    Strings::free(sum);
    if (!text || !count) {
        Strings::free(text);
        return this;
    }
    VeriBaseValue *result = new VeriAsciiString(text, (unsigned)count);
    Strings::free(text);
    delete this;
    return result;
}

unsigned VeriAsciiString::AssignBits(VeriBaseValue *value, unsigned width, unsigned offset)
{
    if (!value) return 0;
    if (width % 8 || offset % 8) {
        // Bits within characters: through a number of the string's bits.
        VeriBaseValue *number = Copy()->ToBasedNumber(0);
        // AssignBits deletes its argument, so it gets a copy; value itself is still needed below
        // if this way fails.
        const unsigned assigned = number ? number->AssignBits(value->Copy(), width, offset) : 0;
        // ToAsciiString consumes number, so string takes over whichever object is left and a
        // single delete is enough.
        VeriBaseValue *string = number && assigned ? number->ToAsciiString() : number;
        char *chars = string && assigned ? string->Image() : nullptr;
        const unsigned count = string && assigned ? string->NumOfChars() : 0;
        delete string;
        if (chars && count) {
            Strings::free(_chars);
            _chars = Strings::allocate(count);
            std::memcpy(_chars, chars, count);
            _chars[count] = 0;
            _count = count;
            Strings::free(chars);
            delete value;
            return 1;
        }
        Strings::free(chars);
    }
    const unsigned k = offset / 8;
    VeriBaseValue *as_string = value->Copy()->ToAsciiString();
    char *text = as_string ? as_string->Image() : value->Image();
    const unsigned long text_length = as_string ? as_string->NumOfChars() : Length(text);
    delete as_string;
    const unsigned t = width / 8;
    if (text && text_length >= t && k < _count) {
        // p is the index of the rightmost character to replace. Writing "XY" into "hello" with
        // width 16 and offset 8 gives k = 1, t = 2 and p = 3, so positions 2 and 3 change and the
        // result is "heXYo".
        const unsigned p = _count - k - 1;
        if (p + 1 >= t) std::memcpy(_chars + (p + 1 - t), text + (text_length - t), t);
    }
    Strings::free(text);
    delete value;
    return 1;
}

VeriBaseValue *VeriAsciiString::ConcatStrings(const Array *values, unsigned width)
{
    if (!values || !values->Size()) return nullptr;
    // The sum is kept in 64 bits and checked against the limit before anything is allocated. A
    // null entry counts as 0 here and makes the second loop return null.
    uint64_t total = 0;
    for (unsigned i = 0; i < values->Size(); i++) {
        const VeriBaseValue *value = static_cast<const VeriBaseValue *>(values->At(i));
        total += value ? value->NumOfChars() : 0;
    }
    if (total * 8 > BitStrings::WidthLimit()) return nullptr;
    char *chars = Strings::allocate(total);
    uint64_t pos = 0;
    for (unsigned i = 0; i < values->Size(); i++) {
        const VeriBaseValue *value = static_cast<const VeriBaseValue *>(values->At(i));
        char *image = value ? value->Image() : nullptr;
        if (!image) {
            Strings::free(chars);
            return nullptr;
        }
        const unsigned n = value->NumOfChars();
        std::memcpy(chars + pos, image, n);
        pos += n;
        Strings::free(image);
    }
    chars[total] = 0;
    VeriBaseValue *result = new VeriAsciiString(chars, (unsigned)total);
    Strings::free(chars);
    // Adjust consumes the joined string and keeps its rightmost characters; width 0 leaves it
    // whole.
    return result->Adjust(width, 0, 0, 0);
}

// ---- Default value of a declared type ----

VeriBaseValue *VeriConstraint::CreateDefaultConstValue(unsigned is_signed) const
{
    const unsigned width = NumOfBits();
    if (!width || width > BitStrings::WidthLimit()) return nullptr;
    char *bits = Strings::allocate(width);
    // A two-state type starts as all 0, other types as all x. FromBits then takes over the buffer.
    std::memset(bits, IsTwoState() ? '0' : 'x', width);
    bits[width] = 0;
    return VeriBasedNumber::FromBits(bits, is_signed);
}
