// Constant values of literals: integers stay integers only where the context is a plain
// 32-bit signed one, reals become short reals in a 32-bit signed context, and based
// literals are made at exactly the context width. Time literals are counted in units of
// the time scale in force.
#include <cstring>

#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriExprEval_Util.h"
#include "VeriUtil_Stat.h"
#include "veri_file.h"

using eval_util::Magnitude;

VeriBaseValue *VeriIntVal::StaticEvaluate(int size, VeriConstEvalFrame *, VeriConstraint *target, unsigned) const
{
    VeriBaseValue *value = new VeriInteger(_num);
    const unsigned plain_target = !target || (target->NumOfBits() == 32 && target->IsSigned());
    if ((size == 0 || size == -32) && plain_target) return value;
    if (size) return value->Adjust((unsigned)Magnitude(size), size < 0 ? 1 : 0, 0, 0);
    return value->Adjust(target->NumOfBits(), target->IsSigned(), 0, 0);
}

VeriBaseValue *VeriRealVal::StaticEvaluate(int size, VeriConstEvalFrame *, VeriConstraint *target, unsigned) const
{
    if (size == -32 || (target && target->NumOfBits() == 32 && target->IsSigned() && target->IsRealType()))
        return new VeriShortReal(_num);
    return new VeriReal(_num);
}

namespace {

// The digits of a sized binary literal written as exactly `size` digits of 0 and 1 after
// its size and base (`8'b00000101`, `4'sb1010`: how copies write their parameter values),
// else null. Such a text is its bits.
const char *ExactBinaryDigits(const char *text, unsigned size)
{
    if (!text || !size) return nullptr;
    uint64_t written = 0;
    const char *p = text;
    for (; *p >= '0' && *p <= '9'; p++)
        if ((written = written * 10 + (uint64_t)(*p - '0')) > size) return nullptr;
    if (p == text || written != size || *p++ != '\'') return nullptr;
    if (*p == 's' || *p == 'S') p++;
    if (*p != 'b' && *p != 'B') return nullptr;
    const char *digits = ++p;
    for (; *p == '0' || *p == '1'; p++) {}
    return !*p && (uint64_t)(p - digits) == size ? digits : nullptr;
}

} // namespace

VeriBaseValue *VeriConstVal::StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                            unsigned) const
{
    uint64_t width = 0;
    unsigned is_signed = 0;
    if (size) {
        width = Magnitude(size);
        is_signed = _is_signed && size < 0;
    } else {
        const int64_t own = SizeSign(frame, target);
        width = Magnitude(own);
        is_signed = own < 0;
    }
    if (_is_string) {
        if (!_value) return nullptr;
        const unsigned count = _size / 8;
        if (!count) return new VeriAsciiString("", 1);
        char *chars = Strings::allocate(count);
        for (unsigned i = 0; i < count; i++) chars[i] = (char)_value[count - 1 - i];
        chars[count] = 0;
        VeriBaseValue *text = new VeriAsciiString(chars, count);
        Strings::free(chars);
        return text;
    }
    if (eval_util::TooWide(width, this)) return nullptr;
    char *bits = nullptr;
    if (_is_unbased_unsized) {
        const char c = GetBit(0);
        bits = Strings::allocate(width ? width : 1);
        std::memset(bits, c ? c : '0', width ? width : 1);
        bits[width ? width : 1] = 0;
    } else if (!_size) {
        return nullptr;
    } else if (const char *digits = ExactBinaryDigits(GetLiteralText(), _size)) {
        bits = _size <= BitStrings::WidthLimit() ? Strings::dup(digits) : nullptr;
    } else if (const char *text = GetLiteralText()) {
        // The literal as written, without its underscores and with '?' as z.
        char *clean = Strings::allocate(Strings::len(text));
        unsigned long n = 0;
        for (const char *p = text; *p; p++) {
            if (*p == '_') continue;
            clean[n++] = *p == '?' ? 'z' : *p;
        }
        clean[n] = 0;
        bits = BitStrings::LiteralToBin(clean, nullptr, IsVerilog95() ? -1 : (int)width);
        Strings::free(clean);
    } else {
        // The stored bits: a sized literal has exactly its own; an unsized one is extended to
        // the context (with its leading x or z, else with zeros to 32 bits and then by its
        // own sign).
        char *own = Strings::allocate(_size);
        for (unsigned i = 0; i < _size; i++) own[i] = GetBit(_size - 1 - i);
        own[_size] = 0;
        if (_is_based_unsized && !IsVerilog95()) {
            const uint64_t n = width ? width : 32;
            const char first = own[0];
            if (first == 'x' || first == 'z') {
                bits = BitStrings::Resize(own, n, 1);
            } else {
                char *padded = _size < 32 ? BitStrings::Resize(own, 32, 0) : Strings::dup(own);
                bits = padded && Strings::len(padded) != n ? BitStrings::Resize(padded, n, _is_signed) : padded;
                if (bits != padded) Strings::free(padded);
            }
            Strings::free(own);
        } else {
            bits = own;
        }
    }
    if (!bits) return nullptr;
    if (width && Strings::len(bits) != width) {
        char *resized = BitStrings::Resize(bits, width, is_signed);
        Strings::free(bits);
        bits = resized;
        if (!bits) return nullptr;
    }
    return VeriBasedNumber::FromBits(bits, is_signed);
}

VeriBaseValue *VeriTimeLiteral::StaticEvaluate(int, VeriConstEvalFrame *, VeriConstraint *, unsigned) const
{
    if (!_literal) return nullptr;
    const char *unit = _literal;
    while (*unit && !((*unit >= 'a' && *unit <= 'z') || (*unit >= 'A' && *unit <= 'Z'))) unit++;
    double number = *unit ? Strings::atof(_literal) : 0.0;
    // Units of the time scale in force per nanosecond.
    double k = 1.0;
    if (char *scale = veri_file::GetEffectiveTimeScale()) {
        const double base = Strings::atof(scale);
        k = base ? 1.0 / base : 1.0;
        const char *p = scale;
        while (*p && ((*p >= '0' && *p <= '9') || *p == '.' || *p == ' ')) p++;
        switch (*p) {
        case 'f': k *= 1000000.0; break;
        case 'p': k *= 1000.0; break;
        case 'u': k *= 0.001; break;
        case 'm': k *= 0.000001; break;
        case 's': k *= 0.000000001; break;
        default: break;
        }
        Strings::free(scale);
    }
    if (Strings::equal(unit, "step")) return new VeriReal(number);
    switch (*unit) {
    case 'f': number *= 0.000001 * k; break;
    case 'm': number *= 1000000.0 * k; break;
    case 'n': number *= k; break;
    case 'p': number *= 0.001 * k; break;
    case 'u': number *= 1000.0 * k; break;
    case 's': number *= 1000000000.0 * k; break;
    default: break;
    }
    return new VeriReal(number);
}
