// Constant values of system function calls ($clog2, $bits, $size, $signed, the math
// functions ...) and of the Verilog-AMS built-in mathematical functions.
#include <cmath>
#include <cstring>
#include <string>

#include "Array.h"
#include "Set.h"
#include "Strings.h"
#include "VeriAms.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriElab_Util.h"
#include "VeriExprEval_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriPseudoTreeNode.h"
#include "VeriScope.h"
#include "VeriStaticElaborator.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"
#include "VeriUtil_Stat.h"

using eval_util::Magnitude;

namespace {

// Both evaluators below fetch their operands through this helper, so a call with no argument list
// or too few arguments yields a null expression rather than an index past the end. Callers must
// test the result. The list keeps ownership of the expression.
const VeriExpression *ArgumentAt(const Array *args, unsigned i)
{
    return args && i < args->Size() ? static_cast<const VeriExpression *>(args->At(i)) : nullptr;
}

// The number of dimensions a constraint walks through, from the outside in.
unsigned CountDimensions(const VeriConstraint *type, unsigned through_enums)
{
    // An array of 4 over an array of 8 one-bit scalars counts 2. An array of 4 over a 32-bit
    // integer type also counts 2, because the multi-bit base adds one last dimension. A null type
    // counts 0.
    unsigned count = 0;
    while (type) {
        // Stepping to the base of an enum adds no dimension of its own. With through_enums at 0 an
        // enum is judged as it stands by the tests below.
        if (through_enums && type->IsEnumConstraint()) {
            type = type->GetEnumBaseConstraint();
            continue;
        }
        if (type->IsArrayConstraint() && type->GetElementConstraint()) {
            count++;
            type = type->GetElementConstraint();
            continue;
        }
        // These types end the walk but can still be indexed as a whole, so they add one dimension.
        // A one-bit scalar adds none.
        if ((type->IsPacked() && type->IsRecordConstraint()) || type->GetType() == VERI_STRING ||
            (type->IsIntegerType() && type->NumOfBits() > 1) || (type->IsScalarType() && type->NumOfBits() > 1))
            count++;
        break;
    }
    return count;
}

// The declared dimensions of an array of instances or of an interface port array, which
// have no type to walk: null for any other expression.
const VeriRange *InstanceArrayDimensions(const VeriExpression *expr)
{
    // Only a plain name reference qualifies. Other forms of expression leave id null and so give
    // no range.
    const VeriIdDef *id = expr && expr->GetClassId() == ID_VeriIdRef ? expr->GetReferencedId() : nullptr;
    return id && (id->IsInst() || elab_interface::IsInterfacePort(id)) ? id->GetDimensions() : nullptr;
}

// The answer of an array query on a dimension of those bounds.
int64_t ArrayQueryResult(unsigned function, int64_t left, int64_t right)
{
    // For bounds 7 and 0 the answers are left 7, right 0, low 0, high 7, increment 1 and size 8.
    // For 0 and 7 the increment turns to -1 while the size stays 8. Equal bounds give increment 1
    // and size 1. The default branch serves both $size and $length.
    switch (function) {
    case VERI_SYS_CALL_LEFT: return left;
    case VERI_SYS_CALL_RIGHT: return right;
    case VERI_SYS_CALL_LOW: return left < right ? left : right;
    case VERI_SYS_CALL_HIGH: return left > right ? left : right;
    case VERI_SYS_CALL_INCREMENT: return left >= right ? 1 : -1;
    default: return (left > right ? left - right : right - left) + 1;
    }
}

// Counts the '1' digits of the value's binary string, so x and z digits add nothing. The value is
// only read and stays with the caller, which also owns the new integer. Null means that there was
// no value or no binary string, which differs from a count of 0.
VeriBaseValue *CountOnes(const VeriBaseValue *value)
{
    char *bits = value ? value->GetBinaryString() : nullptr;
    if (!bits) return nullptr;
    int count = 0;
    for (const char *p = bits; *p; p++) count += *p == '1';
    Strings::free(bits);
    return new VeriInteger(count);
}

// The one-bit unsigned answer of $onehot, $onehot0 and $isunknown (of type bit, not int).
VeriBaseValue *OneBit(unsigned set) { return VeriBasedNumber::FromBits(Strings::dup(set ? "1" : "0"), 0); }

// Gives the math functions a plain number in every case: a missing value, or one with x or z bits,
// reads as 0.0.
double RealOf(const VeriBaseValue *value) { return value && !value->HasXZ() ? value->Real() : 0.0; }

} // namespace

// Dispatches on the function type and returns a new value owned by the caller, or null when the
// call has no constant value. Operand values are owned here too, so each branch reads what it
// needs before deleting them. The requested size matters only to the array queries, where it sets
// the width of an unknown answer. With quiet set, the errors for unsupported calls are held back.
VeriBaseValue *VeriSystemFunctionCall::StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *,
                                                      unsigned quiet) const
{
    const VeriExpression *first = ArgumentAt(_args, 0);
    // Operands are evaluated with size 0 and no target constraint, so the width asked of the call
    // is not passed down to them. A missing argument gives null, just like one that cannot be
    // evaluated.
    auto value_of = [frame, quiet](const VeriExpression *arg) -> VeriBaseValue * {
        return arg ? arg->StaticEvaluate(0, frame, nullptr, quiet) : nullptr;
    };
    switch (_function_type) {
    case VERI_SYS_CALL_SIGNED:
    case VERI_SYS_CALL_UNSIGNED: {
        VeriBaseValue *value = value_of(first);
        if (!value) return nullptr;
        // The size comes back with a sign, and Magnitude leaves the bare width.
        const unsigned w = (unsigned)Magnitude(eval_util::CachedSizeSign(first, frame, nullptr));
        // The order matters. The value is first brought to its width under its own signedness, and
        // only then does the second Adjust switch the signedness at that same width. Switching
        // first would let the new sign govern a widening. Each Adjust result replaces the old
        // pointer, which must not be used again.
        value = value->Adjust(w, value->IsSigned(), 1, 0);
        if (!value) return nullptr;
        return value->Adjust(w, _function_type == VERI_SYS_CALL_SIGNED, 0, 0);
    }
    case VERI_SYS_CALL_CLOG2: {
        VeriBaseValue *value = value_of(first);
        char *bits = value ? value->GetBinaryString() : nullptr;
        delete value;
        if (!bits) return nullptr;
        // An argument with x or z bits has an unknown logarithm: an integer of x bits.
        if (BitStrings::HasXZ(bits)) {
            Strings::free(bits);
            return VeriBasedNumber::FromBits(BitStrings::AllX(32), 1);
        }
        // The argument is handed over as its digit string and not as an int, so one wider than 32
        // bits is not cut down first.
        const unsigned result = BitStrings::Clog2(bits);
        Strings::free(bits);
        return new VeriInteger((int)result);
    }
    case VERI_SYS_CALL_BITS: {
        // A name through an instance made so far: its size there, without its value.
        if (first && !frame && eval_util::StaticMode::ForNetlist() && elab_hier::IsThroughInstance(first)) {
            const unsigned through = elab_hier::SizeThroughInstance(first);
            return through ? new VeriInteger((int)through) : nullptr;
        }
        const int64_t width = first ? eval_util::CachedSizeSign(first, frame, nullptr) : 0;
        // A width of 0 falls through to the type test below, so 0 never leaves here as an ordinary
        // size.
        if (width) return new VeriInteger((int)Magnitude(width));
        if (!first) return nullptr;
        VeriTypeInfo *type = VeriIdDef::TypeOfValue(first, 21);
        // A dynamic type without a size of its own answers 0 only when it is a class type or the
        // expression is constant. Otherwise the call has no constant value.
        const unsigned dynamic = type && type->IsDynamicType() && (type->IsClassType() || first->IsConstExpr());
        delete type;
        return dynamic ? new VeriInteger(0) : nullptr;
    }
    case VERI_SYS_CALL_ITOR: {
        VeriBaseValue *value = value_of(first);
        VeriBaseValue *result = value ? new VeriReal(value->Integer()) : nullptr;
        delete value;
        return result;
    }
    case VERI_SYS_CALL_RTOI: {
        VeriBaseValue *value = value_of(first);
        if (!value) return nullptr;
        const double d = value->Real();
        delete value;
        // The low 32 bits of the truncated value, also beyond 64 bits (the remainder of a
        // division by 2^32 is exact).
        const double t = std::trunc(d);
        // Infinity and NaN must be caught first, since converting a NaN to an integer is
        // undefined; they give 0. The remainder lies strictly between -2^32 and 2^32, so it fits
        // in 64 bits. For 4294967298.7 the truncated value is 4294967298 and the remainder 2.
        const int64_t low = std::isfinite(t) ? (int64_t)std::fmod(t, 4294967296.0) : 0;
        // Going through the unsigned types wraps a negative remainder modulo 2^32. An argument of
        // -1.5 truncates to -1, becomes 32 one bits and ends as the integer -1.
        return new VeriInteger((int)(uint32_t)(uint64_t)low);
    }
    case VERI_SYS_CALL_BITSTOREAL:
    case VERI_SYS_CALL_BITSTOSHORTREAL: {
        VeriBaseValue *value = value_of(first);
        const unsigned width = _function_type == VERI_SYS_CALL_BITSTOREAL ? 64 : 32;
        // The conversions below read a fixed format, so the value is first brought to exactly 64
        // or 32 bits, as unsigned.
        if (value) value = value->Adjust(width, 0, 1, 0);
        char *bits = value ? value->GetBinaryString() : nullptr;
        delete value;
        if (!bits) return nullptr;
        VeriBaseValue *result = width == 64 ? (VeriBaseValue *)new VeriReal(BitStrings::BitsToReal(bits))
                                            : new VeriShortReal(BitStrings::BitsToShortReal(bits));
        Strings::free(bits);
        return result;
    }
    case VERI_SYS_CALL_REALTOBITS:
    case VERI_SYS_CALL_SHORTREALTOBITS: {
        VeriBaseValue *value = value_of(first);
        if (!value) return nullptr;
        const double d = value->Real();
        delete value;
        // The short form is narrowed to float first, so the bits are those of the value rounded to
        // single precision.
        char *bits = _function_type == VERI_SYS_CALL_REALTOBITS ? BitStrings::RealToBits(d)
                                                                 : BitStrings::ShortRealToBits((float)d);
        // FromBits takes over the string, which is why it is not freed here.
        return VeriBasedNumber::FromBits(bits, 0);
    }
    case VERI_SYS_CALL_COUNTONES: {
        VeriBaseValue *value = value_of(first);
        VeriBaseValue *result = CountOnes(value);
        delete value;
        return result;
    }
    case VERI_SYS_CALL_ONEHOT:
    case VERI_SYS_CALL_ONEHOT0: {
        VeriBaseValue *value = value_of(first);
        VeriBaseValue *count = CountOnes(value);
        delete value;
        if (!count) return nullptr;
        const int n = count->Integer();
        delete count;
        // Only '1' digits were counted, so 4'b1x00 has n = 1 and satisfies both tests. An all-zero
        // value has n = 0, which gives 0 for $onehot and 1 for $onehot0.
        return OneBit(_function_type == VERI_SYS_CALL_ONEHOT ? n == 1 : n <= 1);
    }
    case VERI_SYS_CALL_ISUNKNOWN: {
        VeriBaseValue *value = value_of(first);
        if (!value) return nullptr;
        const unsigned unknown = value->HasXZ();
        delete value;
        return OneBit(unknown);
    }
    // This is answered from the form of the expression, whether it contains a $, and not from its
    // value.
    case VERI_SYS_CALL_ISUNBOUNDED: return first ? new VeriInteger((int)first->HasDollar()) : nullptr;
    case VERI_SYS_CALL_CAST: {
        const VeriExpression *target = ArgumentAt(_args, 0), *source = ArgumentAt(_args, 1);
        if (!target) return new VeriInteger(0);
        if (!_args || _args->Size() < 2 || !source) return nullptr;
        VeriBaseValue *value = source->StaticEvaluate(0, frame, nullptr, quiet);
        // Evaluating this call has a side effect: the source value is assigned to the target
        // within the frame. The outcome of that assignment is the answer.
        return new VeriInteger((int)target->StaticAssign(frame, value, quiet));
    }
    case VERI_SYS_CALL_DIMENSIONS:
    case VERI_SYS_CALL_UNPACKED_DIMENSIONS: {
        if (!first) return new VeriInteger(0);
        if (_function_type == VERI_SYS_CALL_UNPACKED_DIMENSIONS) {
            // An expression that is its own data type is a type name rather than a value. Its
            // unpacked dimensions, or those of a cast's target type, are counted directly on the
            // type expression.
            const VeriExpression *type_expr = first->GetDataType() == first ? first : nullptr;
            if (!type_expr && first->IsCast() && first->GetTargetType() && first->GetTargetType()->GetDataType() == first->GetTargetType())
                type_expr = first->GetTargetType();
            if (type_expr) return new VeriInteger((int)type_expr->UnpackedDimensionCount());
        }
        VeriConstraint *type = first->EvaluateTypeInNewFrame(frame);
        // A null type gives 0 on both paths. Enums are not looked through here, unlike in the
        // array queries below.
        const unsigned count = _function_type == VERI_SYS_CALL_DIMENSIONS ? CountDimensions(type, 0)
                                                                           : (type ? type->NumOfUnpackedDimensions() : 0);
        delete type;
        return new VeriInteger((int)count);
    }
    case VERI_SYS_CALL_LEFT: case VERI_SYS_CALL_RIGHT: case VERI_SYS_CALL_LOW: case VERI_SYS_CALL_HIGH:
    case VERI_SYS_CALL_INCREMENT: case VERI_SYS_CALL_SIZE: case VERI_SYS_CALL_LENGTH: {
        if (first) {
            VeriTypeInfo *info = VeriIdDef::TypeOfValue(first, 21);
            const unsigned dynamic = info && info->IsDynamicType();
            delete info;
            // The bounds of a dynamic type are not fixed at elaboration, so the query has no
            // constant answer.
            if (dynamic) return nullptr;
        }
        const VeriExpression *dimension_expr = _args && _args->Size() >= 2 && ArgumentAt(_args, 1) ? ArgumentAt(_args, 1) : nullptr;
        // A literal 1 on the stack stands for an omitted dimension argument, so both forms share
        // one path. It takes the line of the first argument so that a warning raised on it points
        // to the call.
        VeriIntVal one(1);
        if (first) one.SetLinefile(first->GetLinefile());
        const VeriExpression *dim = dimension_expr ? dimension_expr : &one;
        VeriBaseValue *n_value = dim->StaticEvaluate(0, frame, nullptr, quiet);
        if (!n_value) return nullptr;
        int64_t n = n_value->Long();
        delete n_value;
        // Dimension 0 is the first; a negative one is out of bounds.
        unsigned bad = 0;
        // $size(a, 0) thus behaves as $size(a, 1). A negative number is remembered in bad, and n
        // is still set to 1 so that the walks below start from a valid position.
        if (n < 1) {
            bad = n < 0;
            n = 1;
        }
        VeriConstraint *whole = first ? first->EvaluateTypeInNewFrame(frame) : nullptr;
        if (!whole) {
            // An array of instances: the bounds of its declared dimension n.
            const VeriRange *range = InstanceArrayDimensions(first);
            if (!range) return nullptr;
            // The first range is dimension 1, so n = 2 takes one step. Running out of ranges
            // leaves null, which is reported as out of bounds.
            for (int64_t k = 1; range && k < n; k++) range = range->GetNext();
            if (bad || !range) {
                char *text = first->PrettyPrintToString();
                dim->Warning("dimension for '%s' is out of bounds", text ? text : "array");
                Strings::free(text);
                return eval_util::Unknown(size ? Magnitude(size) : 32, 0);
            }
            int64_t left = 0, right = 0;
            if (!range->EvaluateBounds(&left, &right, frame)) return nullptr;
            return new VeriInteger((int)ArrayQueryResult(_function_type, left, right));
        }
        // Here type only points into whole, so the bounds must be read before whole is deleted.
        // The walk goes down n - 1 levels and replaces an enum by its base before each step.
        const VeriConstraint *type = whole;
        for (int64_t k = 1; type && k < n; k++) {
            type = type->IsEnumConstraint() ? type->GetEnumBaseConstraint() : type;
            type = type ? type->GetElementConstraint() : nullptr;
        }
        const unsigned dimensions = CountDimensions(whole, 1);
        // A non-null type is not proof enough that the dimension exists. For an array of one-bit
        // scalars and n = 2 the walk ends on the scalar, but dimensions is 1 and 1 <= 1 marks it
        // as bad. Since n is at least 1 here, the unsigned cast cannot wrap.
        if (!dimensions || !type || (uint64_t)dimensions <= (uint64_t)(n - 1)) bad = 1;
        int64_t left = 0, right = 0;
        // The two flags are kept apart because bad also brings the warning, while unknown alone
        // only makes the answer unknown.
        unsigned unknown = bad;
        if (!bad) {
            if (type->IsEnumConstraint()) type = type->GetEnumBaseConstraint();
            if (type && type->IsScalarType()) {
                if (type->NumOfBits() > 1) {
                    // A multi-bit scalar has no declared range and is treated as [N-1:0]. With 32
                    // bits left is 31 and right is 0, so the size is 32 and the increment 1.
                    left = type->NumOfBits() - 1;
                    right = 0;
                } else {
                    unknown = 1;
                }
            } else if (type) {
                left = type->Left();
                right = type->Right();
            }
        }
        delete whole;
        if (bad) {
            char *text = first ? first->PrettyPrintToString() : nullptr;
            dim->Warning("dimension for '%s' is out of bounds", text ? text : "array");
            Strings::free(text);
        }
        if (unknown) return eval_util::Unknown(size ? Magnitude(size) : 32, 0);
        return new VeriInteger((int)ArrayQueryResult(_function_type, left, right));
    }
    case VERI_SYS_CALL_TYPENAME: {
        VeriConstraint *type = first ? first->EvaluateTypeInNewFrame() : nullptr;
        VeriDataType *data_type = type ? type->CreateDataType(this, 0) : nullptr;
        delete type;
        if (!data_type) return nullptr;
        char *text = data_type->PrettyPrintToString();
        delete data_type;
        if (!text) return nullptr;
        // Newlines removed, blanks single, no trailing blank.
        unsigned long n = 0;
        // The text is compacted in place, which works because n never gets ahead of p. The blank
        // test looks at the last character kept, so blanks on either side of a removed newline
        // also merge into one.
        for (const char *p = text; *p; p++) {
            if (*p == '\n') continue;
            if (*p == ' ' && n && text[n - 1] == ' ') continue;
            text[n++] = *p;
        }
        if (n && text[n - 1] == ' ') n--;
        text[n] = 0;
        VeriBaseValue *result = new VeriAsciiString(text, (unsigned)n);
        Strings::free(text);
        return result;
    }
    case VERI_SYS_CALL_COUNTBITS: {
        VeriBaseValue *value = value_of(first);
        char *bits = value ? value->GetBinaryString() : nullptr;
        delete value;
        if (!bits) return nullptr;
        // These are flags and not counters, so naming the same control bit twice does not count
        // matching digits twice.
        unsigned want[4] = {0, 0, 0, 0};  // 0, 1, x, z
        for (unsigned i = 1; _args && i < _args->Size(); i++) {
            VeriBaseValue *control = value_of(ArgumentAt(_args, i));
            char *cb = control ? control->GetBinaryString() : nullptr;
            delete control;
            const unsigned long len = Strings::len(cb);
            if (len) {
                // Only the last digit, the lowest bit, of a control argument is used, so a wider
                // one selects a single bit value.
                const char c = cb[len - 1];
                want[c == '0' ? 0 : c == '1' ? 1 : (c == 'x' || c == 'X') ? 2 : 3] = 1;
            }
            Strings::free(cb);
        }
        int count = 0;
        // For $countbits(4'b1x01, '1, 'x) the flags for 1 and x are set. The digits 1, x, 0, 1
        // then add 1, 1, 0, 1 and give 3.
        for (const char *p = bits; *p; p++) {
            const char c = *p;
            const unsigned k = c == '0' ? 0 : c == '1' ? 1 : (c == 'x' || c == 'X') ? 2 : 3;
            count += want[k];
        }
        Strings::free(bits);
        return new VeriInteger(count);
    }
    case VERI_SYS_CALL_PARAM_GIVEN: {
        // Static elaboration answers for the unit it made for the instances.
        const VeriIdDef *param = first ? first->GetId() : nullptr;
        // The answer exists only while a static elaborator is running and only for a real
        // parameter, with enum literals kept out. Anything else ends in the error below and no
        // value.
        if (VeriStaticElaborator::GetCurrent() && param && param->IsParam() && !param->IsEnumLiteral())
            return new VeriInteger((int)VeriStaticElaborator::IsParamGiven(param));
        if (!quiet) Error("system function call '%s' is not supported", ("$" + std::string(_name ? _name : "")).c_str());
        return nullptr;
    }
    case VERI_SYS_CALL_PORT_CONNECTED: {
        const VeriIdDef *port = first ? first->GetId() : nullptr;
        if (VeriStaticElaborator::GetCurrent() && port && port->IsPort())
            return new VeriInteger((int)VeriStaticElaborator::IsPortConnected(port));
        // Answered by the elaborator for the instance it works on; none runs here.
        if (!quiet) Error("system function call '%s' is not supported", ("$" + std::string(_name ? _name : "")).c_str());
        return nullptr;
    }
    case VERI_SYS_CALL_SFORMATF:
    case VERI_SYS_CALL_PSPRINTF: {
        // The module item around the call gives the formatter its context. Each step accepts null,
        // so a call without a scope or module is still formatted, with a null context.
        const VeriScope *scope = _present_scope;
        const VeriIdDef *owner = scope ? scope->GetContainingModule() : nullptr;
        const VeriTreeNode *enclosing = owner ? owner->GetModuleItem() : nullptr;
        char *text = FormatArguments(_args, _function_type, enclosing, nullptr, this);
        if (!text) return nullptr;
        VeriBaseValue *result = new VeriAsciiString(text, (unsigned)Strings::len(text));
        Strings::free(text);
        return result;
    }
    case VERI_SYS_CALL_LN: case VERI_SYS_CALL_LOG10: case VERI_SYS_CALL_EXP: case VERI_SYS_CALL_SQRT:
    case VERI_SYS_CALL_FLOOR: case VERI_SYS_CALL_CEIL: case VERI_SYS_CALL_SIN: case VERI_SYS_CALL_COS:
    case VERI_SYS_CALL_TAN: case VERI_SYS_CALL_ASIN: case VERI_SYS_CALL_ACOS: case VERI_SYS_CALL_ATAN:
    case VERI_SYS_CALL_SINH: case VERI_SYS_CALL_COSH: case VERI_SYS_CALL_TANH: case VERI_SYS_CALL_ASINH:
    case VERI_SYS_CALL_ACOSH: case VERI_SYS_CALL_ATANH: {
        VeriBaseValue *value = value_of(first);
        if (!value) return nullptr;
        // An argument with x or z bits is computed as 0.0. The domain is not tested here, unlike
        // in the Verilog-AMS evaluator below, so a square root of -1 yields a NaN real and not a
        // null result.
        const double x = RealOf(value);
        delete value;
        double r = 0.0;
        switch (_function_type) {
        case VERI_SYS_CALL_LN: r = std::log(x); break;
        case VERI_SYS_CALL_LOG10: r = std::log10(x); break;
        case VERI_SYS_CALL_EXP: r = std::exp(x); break;
        case VERI_SYS_CALL_SQRT: r = std::sqrt(x); break;
        case VERI_SYS_CALL_FLOOR: r = std::floor(x); break;
        case VERI_SYS_CALL_CEIL: r = std::ceil(x); break;
        case VERI_SYS_CALL_SIN: r = std::sin(x); break;
        case VERI_SYS_CALL_COS: r = std::cos(x); break;
        case VERI_SYS_CALL_TAN: r = std::tan(x); break;
        case VERI_SYS_CALL_ASIN: r = std::asin(x); break;
        case VERI_SYS_CALL_ACOS: r = std::acos(x); break;
        case VERI_SYS_CALL_ATAN: r = std::atan(x); break;
        case VERI_SYS_CALL_SINH: r = std::sinh(x); break;
        case VERI_SYS_CALL_COSH: r = std::cosh(x); break;
        case VERI_SYS_CALL_TANH: r = std::tanh(x); break;
        // The inverse hyperbolic functions are computed from their logarithmic forms. For x = 0
        // this is log(0 + 1) = 0.
        case VERI_SYS_CALL_ASINH: r = std::log(x + std::sqrt(x * x + 1)); break;
        case VERI_SYS_CALL_ACOSH: r = std::log(x + std::sqrt(x * x - 1)); break;
        // Of the types listed in the outer case only $atanh reaches this default. A function added
        // to that list needs its own branch here, or it would be computed as $atanh. For x = 0.6
        // the quotient is 4, its root 2 and the result ln 2.
        default: r = std::log(std::sqrt((1 + x) / (1 - x))); break;
        }
        return new VeriReal(r);
    }
    case VERI_SYS_CALL_POW:
    case VERI_SYS_CALL_ATAN2:
    case VERI_SYS_CALL_HYPOT: {
        const VeriExpression *second = ArgumentAt(_args, 1);
        if (!_args || _args->Size() < 2 || !second) return nullptr;
        VeriBaseValue *a = value_of(first);
        if (!a) return nullptr;
        VeriBaseValue *b = value_of(second);
        const double x = RealOf(a), y = RealOf(b);
        delete a;
        delete b;
        // The argument order counts for the first two: x is the base of the power and the
        // numerator of atan2. For the hypotenuse, 3 and 4 give 5.
        const double r = _function_type == VERI_SYS_CALL_POW    ? std::pow(x, y)
                         : _function_type == VERI_SYS_CALL_ATAN2 ? std::atan2(x, y)
                                                                 : std::sqrt(x * x + y * y);
        return new VeriReal(r);
    }
    default:
        // The guard on _name is needed because building a std::string from a null pointer is
        // undefined. The temporary string lives until the call returns, so its c_str() stays valid
        // for the message.
        if (!quiet) Error("system function call '%s' is not supported", ("$" + std::string(_name ? _name : "")).c_str());
        return nullptr;
    }
}

// Evaluates one or two operands as doubles, checks that their number suits the function, and then
// computes the result. Null means no constant value. Unlike the system functions above, several
// branches test the domain first and report an argument outside it.
VeriBaseValue *VeriAmsBuiltInFuncCall::StaticEvaluate(int, VeriConstEvalFrame *frame, VeriConstraint *,
                                                      unsigned quiet) const
{
    if (!_function_token || !_args || !_args->Size() || _args->Size() > 2) return nullptr;
    const VeriExpression *a = ArgumentAt(_args, 0);
    const VeriExpression *b = _args->Size() == 2 ? ArgumentAt(_args, 1) : nullptr;
    VeriBaseValue *va = a ? a->StaticEvaluate(0, frame, nullptr, quiet) : nullptr;
    VeriBaseValue *vb = b ? b->StaticEvaluate(0, frame, nullptr, quiet) : nullptr;
    const double x = va ? va->Real() : 0.0, y = vb ? vb->Real() : 0.0;
    // A missing operand counts as real, but that never decides a result type. The operand check
    // below returns before a function could use the flag of an operand it lacks.
    const unsigned x_real = !va || va->Type() == VeriBaseValue::REAL;
    const unsigned y_real = !vb || vb->Type() == VeriBaseValue::REAL;
    // Recorded before the deletes, because the pointers must not be examined afterwards.
    const unsigned have_a = va != nullptr, have_b = vb != nullptr;
    delete va;
    delete vb;
    const unsigned two = _function_token == VERI_HYPOT || _function_token == VERI_MAX || _function_token == VERI_MIN ||
                         _function_token == VERI_POW || _function_token == VERI_ATAN2;
    // The two-operand functions need both values. The others need the first value and must not
    // have a second.
    if (two ? !(have_a && have_b) : !(have_a && !have_b)) return nullptr;
    auto out_of_range = [this, x, quiet]() -> VeriBaseValue * {
        if (!quiet) Error("value %G is out of range", x);
        return nullptr;
    };
    switch (_function_token) {
    // The result keeps the kind of its operand: an integer -3 gives the integer 3, a real -3.0 the
    // real 3.0. The cast is needed because the two pointer types have no common type in a
    // conditional expression.
    case VERI_ABS: return x_real ? (VeriBaseValue *)new VeriReal(std::fabs(x)) : new VeriInteger((int)std::fabs(x));
    case VERI_CEIL: return new VeriReal(std::ceil(x));
    // The limit is on the argument, and 80 itself is still evaluated. VERI_COSH and VERI_SINH use
    // the same bound.
    case VERI_EXP: return x > 80 ? out_of_range() : new VeriReal(std::exp(x));
    case VERI_FLOOR: return new VeriReal(std::floor(x));
    case VERI_HYPOT: return new VeriReal(std::sqrt(x * x + y * y));
    // Zero is refused as well, since its logarithm is infinite. VERI_SQRT in contrast accepts
    // zero.
    case VERI_LN: return x <= 0 ? out_of_range() : new VeriReal(std::log(x));
    case VERI_LOG: return x <= 0 ? out_of_range() : new VeriReal(std::log10(x));
    case VERI_MAX: case VERI_MIN: {
        const double m = _function_token == VERI_MAX ? (x > y ? x : y) : (x < y ? x : y);
        // One real operand is enough to make the result real, even when the integer one wins: the
        // larger of 3 and 2.5 is the real 3.0. Two integers such as 2 and 3 give the integer 3.
        return x_real || y_real ? (VeriBaseValue *)new VeriReal(m) : new VeriInteger((int)m);
    }
    // A negative base with a fractional exponent has no real result and std::pow would return NaN,
    // so the exponent is truncated. A base of -2 with exponent 3.7 is computed as (-2)^3 = -8.
    case VERI_POW: return new VeriReal(std::pow(x, x < 0 ? std::trunc(y) : y));
    case VERI_SQRT: return x < 0 ? out_of_range() : new VeriReal(std::sqrt(x));
    case VERI_ACOS: return x < -1 || x > 1 ? out_of_range() : new VeriReal(std::acos(x));
    // Below 1 the function has no real value. At x = 1 the root is 0 and the result is log(1) = 0.
    case VERI_ACOSH: return x < 1 ? out_of_range() : new VeriReal(std::log(x + std::sqrt(x * x - 1)));
    case VERI_ASIN: return x < -1 || x > 1 ? out_of_range() : new VeriReal(std::asin(x));
    case VERI_ASINH: return new VeriReal(std::log(x + std::sqrt(x * x + 1)));
    case VERI_ATAN: return new VeriReal(std::atan(x));
    case VERI_ATANH: return x < -1 || x > 1 ? out_of_range() : new VeriReal(std::log(std::sqrt((1 + x) / (1 - x))));
    case VERI_ATAN2: return new VeriReal(std::atan2(x, y));
    case VERI_COS: return new VeriReal(std::cos(x));
    case VERI_COSH: return x > 80 ? out_of_range() : new VeriReal(std::cosh(x));
    case VERI_SIN: return new VeriReal(std::sin(x));
    case VERI_SINH: return x > 80 ? out_of_range() : new VeriReal(std::sinh(x));
    case VERI_TAN: return new VeriReal(std::tan(x));
    case VERI_TANH: return new VeriReal(std::tanh(x));
    // A token without a branch gives null with no message, whatever quiet says.
    default: return nullptr;
    }
}
