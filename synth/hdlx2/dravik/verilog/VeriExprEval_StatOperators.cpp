// Constant values of operators: the combination of two values under a binary operator
// (BinaryOperate), binary operator expressions with their operand sizing, unary operators
// and reductions (StaticUnaryOperate), the conditional operator, the conditional predicate
// and inside. Left-deep chains of binary operators and chains of unary operators and of
// conditional operators are evaluated in loops.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Array.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriCopy.h"
#include "VeriExprEval_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriScope.h"
#include "VeriTokenGroups.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"
#include "VeriUtil_Stat.h"

using eval_util::Magnitude;

namespace {

// An operator-assignment token as its base operator.
unsigned BaseToken(unsigned token)
{
    // Increment and decrement map to plus and minus so that BinaryOperate, handed a one as the
    // second operand, can treat them as an ordinary addition or subtraction. Other tokens go
    // through AssignmentBaseToken, so `+=` and `+` share one path.
    if (token == VERI_INC_OP) return VERI_PLUS;
    if (token == VERI_DEC_OP) return VERI_MINUS;
    return AssignmentBaseToken(token);
}

// Shifts are set apart because their right operand is a count: BinaryOperate neither widens it to
// the context nor lets its sign affect the result.
unsigned IsShift(unsigned token)
{
    return token == VERI_LSHIFT || token == VERI_RSHIFT || token == VERI_ARITLSHIFT || token == VERI_ARITRSHIFT;
}

// This rests on the numeric order of the token values: whatever lies between VERI_GT and
// VERI_LOGNEQ counts as a comparison, so renumbering the tokens changes the answer.
unsigned IsComparison(unsigned token) { return token >= VERI_GT && token <= VERI_LOGNEQ; }

// Takes over `bits`: the string is freed when a resized one replaces it, and otherwise passed on
// to the new number, so callers must not free it afterwards. A null string gives null, which lets
// callers pass a failed result straight in. Width 0 keeps the string's own length.
VeriBaseValue *FromBits(char *bits, uint64_t width, unsigned is_signed)
{
    if (!bits) return nullptr;
    if (width && Strings::len(bits) != width) {
        char *resized = BitStrings::Resize(bits, width, is_signed);
        Strings::free(bits);
        bits = resized;
    }
    return bits ? VeriBasedNumber::FromBits(bits, is_signed) : nullptr;
}

// The shift count of a bit string: its unsigned value, saturated.
unsigned long ShiftCount(const char *bits)
{
    const unsigned long n = Strings::len(bits);
    // The string has its highest bit first, so this looks at the bits above the low 64; a one
    // there already exceeds any usable count. For 70 bits it checks indices 0 to 5. Writing `i +
    // 64 < n` rather than `i < n - 64` keeps the unsigned arithmetic from wrapping for short
    // strings.
    for (unsigned long i = 0; i + 64 < n; i++)
        if (bits[i] == '1') return ~0ul;
    const uint64_t value = BitStrings::BinToULong(bits);
    // Where unsigned long has 32 bits, a count above its range is held at the maximum instead of
    // being cut to its low bits, which could turn a huge shift into a small one.
    return value > (uint64_t)~0ul ? ~0ul : (unsigned long)value;
}

// Null means that the operator has no meaning for reals, as with shifts, remainders and bitwise
// operators; CombineOperands turns that null into an error. Comparisons and logical operators give
// a single bit, not a real.
VeriBaseValue *RealOperate(double a, double b, unsigned token)
{
    switch (token) {
    case VERI_PLUS: return new VeriReal(a + b);
    case VERI_MINUS: return new VeriReal(a - b);
    case VERI_MUL: return new VeriReal(a * b);
    case VERI_DIV: return new VeriReal(a / b);
    case VERI_POWER: return new VeriReal(std::pow(a, b));
    case VERI_GT: return eval_util::Bit(a > b);
    case VERI_LT: return eval_util::Bit(a < b);
    case VERI_GEQ: return eval_util::Bit(a >= b);
    case VERI_LEQ: return eval_util::Bit(a <= b);
    // A real has no x or z bits, so the logical, case and wildcard equalities all come down to the
    // same comparison.
    case VERI_CASEEQ: case VERI_LOGEQ: case VERI_WILDEQUALITY: return eval_util::Bit(a == b);
    case VERI_CASENEQ: case VERI_LOGNEQ: case VERI_WILDINEQUALITY: return eval_util::Bit(a != b);
    case VERI_LOGAND: return eval_util::Bit(a != 0.0 && b != 0.0);
    case VERI_LOGOR: return eval_util::Bit(a != 0.0 || b != 0.0);
    // Implication holds when the left side is false or the right side is true; the equivalence
    // below holds when both sides have the same truth, so 2.0 and 3.0 are equivalent although they
    // are not equal.
    case VERI_RIGHTARROW: return eval_util::Bit(a == 0.0 || b != 0.0);
    case VERI_LOG_EQUIVALENCE: return eval_util::Bit((a == 0.0) == (b == 0.0));
    default: return nullptr;
    }
}

// The operation of two 32-bit integers where it has an integer meaning; null otherwise.
VeriBaseValue *IntegerOperate(int a, int b, unsigned token)
{
    switch (token) {
    // The sum is formed in unsigned arithmetic because signed overflow is undefined in C++. It
    // wraps modulo 2^32 instead: 2147483647 + 1 gives -2147483648. The subtraction below does the
    // same.
    case VERI_PLUS: return new VeriInteger((int)((uint32_t)a + (uint32_t)b));
    case VERI_MINUS: return new VeriInteger((int)((uint32_t)a - (uint32_t)b));
    case VERI_GT: return eval_util::Bit(a > b);
    case VERI_LT: return eval_util::Bit(a < b);
    case VERI_GEQ: return eval_util::Bit(a >= b);
    case VERI_LEQ: return eval_util::Bit(a <= b);
    case VERI_LOGEQ: return eval_util::Bit(a == b);
    case VERI_LOGNEQ: return eval_util::Bit(a != b);
    default: return nullptr;
    }
}

// The operators of two 32-bit integers that IntegerOperate leaves, in a context of 32 bits
// (signed with is_signed); null where the bit strings must decide (a zero divisor).
VeriBaseValue *WordOperate(int a, int b, unsigned token, unsigned is_signed)
{
    const uint32_t ua = (uint32_t)a, ub = (uint32_t)b;
    switch (token) {
    // The low 32 bits of a product are the same for signed and unsigned operands, so is_signed
    // needs no look here; only division and remainder depend on it.
    case VERI_MUL: return new VeriInteger((int)(ua * ub));
    case VERI_REDAND: return new VeriInteger((int)(ua & ub));
    case VERI_REDOR: return new VeriInteger((int)(ua | ub));
    case VERI_REDXOR: return new VeriInteger((int)(ua ^ ub));
    case VERI_REDXNOR: return new VeriInteger((int)~(ua ^ ub));
    // C++ leaves a shift by 32 or more undefined, so those counts are answered separately. The
    // count is read as unsigned: -1 becomes 4294967295 and shifts everything out.
    case VERI_LSHIFT: case VERI_ARITLSHIFT: return new VeriInteger(ub >= 32 ? 0 : (int)(ua << ub));
    case VERI_RSHIFT: return new VeriInteger(ub >= 32 ? 0 : (int)(ua >> ub));
    case VERI_ARITRSHIFT: {
        // The left operand is a signed integer: its sign fills.
        const uint32_t fill = a < 0 ? ~0u : 0u;
        if (ub >= 32) return new VeriInteger((int)fill);
        // The vacated high bits are set from `fill`. For a = -8 and a count of 1, 0xfffffff8 >> 1
        // is 0x7ffffffc, and the fill shifted left by 31 adds the top bit, giving 0xfffffffc,
        // which is -4. A count of 0 is handled apart because it would shift the fill by 32.
        return new VeriInteger((int)(ub ? (ua >> ub) | (fill << (32 - ub)) : ua));
    }
    case VERI_DIV: case VERI_MOD:
        // A zero divisor must not reach the C++ division. Null sends the case on to the bit
        // strings in BinaryOperate, where the warning is also given.
        if (!b) return nullptr;
        // In an unsigned context the same bits are divided as unsigned numbers: -1 / 2 is
        // 4294967295 / 2 = 2147483647, whereas the signed division further down gives 0.
        if (!is_signed) return new VeriInteger((int)(token == VERI_DIV ? ua / ub : ua % ub));
        // The quotient 2147483648 does not fit an int, and the C++ division would be undefined and
        // can trap. The wrapped quotient INT32_MIN and the remainder 0 are given directly.
        if (a == INT32_MIN && b == -1) return new VeriInteger(token == VERI_DIV ? INT32_MIN : 0);
        return new VeriInteger(token == VERI_DIV ? a / b : a % b);
    case VERI_CASEEQ: case VERI_WILDEQUALITY: return eval_util::Bit(a == b);
    case VERI_CASENEQ: case VERI_WILDINEQUALITY: return eval_util::Bit(a != b);
    case VERI_LOGAND: return eval_util::Bit(a && b);
    case VERI_LOGOR: return eval_util::Bit(a || b);
    default: return nullptr;
    }
}

// a ** b at the width, both strings already at their evaluation widths.
char *PowerBits(const char *a, const char *b, unsigned a_signed, unsigned b_signed, uint64_t width)
{
    char *power = BitStrings::Power(a, b, a_signed, b_signed, width);
    if (!power) return nullptr;
    // A lone "x" is how BitStrings::Power reports an unknown result; it is stretched to x in every
    // bit of the width, so that a later resize cannot fill the upper bits with something else.
    if (!std::strcmp(power, "x")) {
        Strings::free(power);
        return BitStrings::AllX(width);
    }
    return power;
}

} // namespace

// Combines two values and takes neither of them over; the caller owns the new value, and null
// means failure. The magnitude of `size` is the context width, its sign the signing, and 0 leaves
// the width to the operands. Kinds are tried in order: min:typ:max triples, reals, 32-bit
// integers, then bit strings, which handle x, z and other widths. Without a node the division by
// zero is not reported.
VeriBaseValue *VeriBaseValue::BinaryOperate(const VeriBaseValue *left, const VeriBaseValue *right, int size,
                                            unsigned operator_token, const VeriTreeNode *node)
{
    if (!left || !right) return nullptr;
    if (left->Type() == MIN_TYP_MAX || right->Type() == MIN_TYP_MAX) {
        // A plain operand beside a triple is wrapped as a triple too, so both sides can be
        // combined part by part: 1:2:3 + 4 gives 5:6:7. The wrappers live on the stack until the
        // three calls are done.
        const VeriMinTypMaxValue wrap_left(left), wrap_right(right);
        const VeriBaseValue *l = left->Type() == MIN_TYP_MAX ? left : &wrap_left;
        const VeriBaseValue *r = right->Type() == MIN_TYP_MAX ? right : &wrap_right;
        VeriBaseValue *min = BinaryOperate(l->GetMin(), r->GetMin(), size, operator_token, node);
        VeriBaseValue *typ = BinaryOperate(l->GetTyp(), r->GetTyp(), size, operator_token, node);
        VeriBaseValue *max = BinaryOperate(l->GetMax(), r->GetMax(), size, operator_token, node);
        // If one part fails, the whole triple fails. The parts are deleted right after this, so
        // the code depends on the new triple keeping copies of its own.
        VeriBaseValue *result = min && typ && max ? new VeriMinTypMaxValue(min, typ, max) : nullptr;
        delete min;
        delete typ;
        delete max;
        return result;
    }
    const unsigned token = BaseToken(operator_token);
    const unsigned xl = left->HasXZ(), xr = right->HasXZ();
    const unsigned lk = left->Type(), rk = right->Type();
    const uint64_t context = Magnitude(size);
    const unsigned ctx_signed = size < 0 ? 1 : 0;
    // One real operand makes the operation real and converts the other side. This comes before any
    // sizing, so the context width plays no part in a real result.
    if (lk == REAL || rk == REAL) return RealOperate(left->Real(), right->Real(), token);
    // Integer mode: two integers, or an integer and a narrow number, in a context of at most
    // 32 bits (a wider context counts in its own width).
    unsigned integer_mode = 0;
    if (context <= 32) {
        if (lk == INTEGER && rk == INTEGER) {
            integer_mode = 1;
        } else if ((lk == INTEGER) != (rk == INTEGER) && !xl && !xr && token != VERI_MUL && !IsShift(token) &&
                   token != VERI_POWER) {
            const VeriBaseValue *other = lk == INTEGER ? right : left;
            // A number of fewer than 32 bits fits an int whether it is signed or not. From 32 bits
            // on an unsigned value may not fit, so such operands are left to the bit strings.
            integer_mode = other->Type() == BASED_NUMBER && eval_util::Width(other) < 32 ? 1 : 0;
        }
    }
    if (integer_mode) {
        // A null here is not a failure: the work goes on below, and integer_mode stays set so that
        // a result found through the bit strings is turned back into an integer at the end.
        if (VeriBaseValue *result = IntegerOperate(left->Integer(), right->Integer(), token)) return result;
        // Two integers in a 32-bit context: the bitwise, shift, product and quotient
        // operators too, as the bit strings would give them.
        if (lk == INTEGER && rk == INTEGER && (context == 32 || !context)) {
            if (VeriBaseValue *result = WordOperate(left->Integer(), right->Integer(), token, ctx_signed)) return result;
        }
    }
    unsigned ls = 0, rs = 0;
    // Both strings are owned here, and a or b may be replaced by a wider copy further down; each
    // is freed once after the switch or on an early return.
    char *a = left->GetBinaryString(&ls);
    char *b = right->GetBinaryString(&rs);
    if (!a || !b) {
        Strings::free(a);
        Strings::free(b);
        return nullptr;
    }
    // The relational operators compare as signed only if both sides are signed. One unsigned side
    // makes both unsigned: the bits 1111 against 0001 are then 15 and 1, not -1 and 1.
    unsigned both_signed = ls && rs;
    if (IsShift(token)) {
        both_signed = ls;
    } else if (token != VERI_LOGAND && token != VERI_LOGOR && token != VERI_RIGHTARROW &&
               token != VERI_LOG_EQUIVALENCE) {
        const uint64_t la = Strings::len(a), lb = Strings::len(b);
        uint64_t w = la > lb ? la : lb;
        // Operands are widened before the operation so that no carry is lost. Two 8-bit operands
        // 255 and 1 in a 16-bit context both become 16 bits wide, and the sum is 256 rather than
        // 0. A context narrower than the operands does not cut them here; the result is cut at the
        // end.
        if (token != VERI_POWER && context > w) w = context;
        if (token == VERI_POWER) {
            // The base counts in the context; the exponent keeps its own width.
            w = context > la ? context : la;
        }
        // The width is checked before Resize, so that an excessive width fails before strings of
        // that length are built.
        if (eval_util::TooWide(w, node)) {
            Strings::free(a);
            Strings::free(b);
            return nullptr;
        }
        // Each operand is extended by its own sign, not by the shared one: a signed 1111 widened
        // to 8 bits becomes 11111111, and an unsigned 1111 becomes 00001111.
        if (la != w) {
            char *wide = BitStrings::Resize(a, w, ls);
            Strings::free(a);
            a = wide;
        }
        if (token != VERI_POWER && lb != w) {
            char *wide = BitStrings::Resize(b, w, rs);
            Strings::free(b);
            b = wide;
        }
    }
    // Without a context the width is that of the left string as it stands now, which is the common
    // width after widening, and the left operand's own width for a shift.
    const uint64_t result_width = context ? context : Strings::len(a);
    char *q = nullptr;
    unsigned one_bit = 0;
    switch (token) {
    case VERI_MOD:
    case VERI_DIV:
        // Arithmetic with an x or z bit in either operand gives x in every bit, not just in the
        // affected ones, because a carry or borrow could reach the others.
        if (xl || xr) {
            q = BitStrings::AllX(result_width);
        } else {
            if (BitStrings::IsZero(b) && node) node->Warning("attempt to divide by 0; returning x");
            q = token == VERI_DIV ? BitStrings::Divide(a, b, ctx_signed) : BitStrings::Modulo(a, b, ctx_signed);
        }
        break;
    case VERI_PLUS: q = xl || xr ? BitStrings::AllX(result_width) : BitStrings::Add(a, b, '0'); break;
    case VERI_MINUS: q = xl || xr ? BitStrings::AllX(result_width) : BitStrings::Subtract(a, b, '0'); break;
    case VERI_MUL:
        // Here the context's sign chooses the kind of multiplication, as it does for division and
        // remainder, whereas the relational operators go by the signs of the operands.
        if (xl || xr) q = BitStrings::AllX(result_width);
        else q = ctx_signed ? BitStrings::SignedMultiply(a, b) : BitStrings::Multiply(a, b);
        break;
    case VERI_GT: case VERI_LT: case VERI_GEQ: case VERI_LEQ:
        one_bit = 1;
        if (xl || xr) q = Strings::dup("x");
        else if (token == VERI_GT) q = BitStrings::GreaterThan(a, b, both_signed);
        else if (token == VERI_LT) q = BitStrings::LessThan(a, b, both_signed);
        else if (token == VERI_GEQ) q = BitStrings::GreaterEqual(a, b, both_signed);
        else q = BitStrings::LessEqual(a, b, both_signed);
        break;
    case VERI_LOGEQ: case VERI_CASEEQ: case VERI_WILDEQUALITY:
        one_bit = 1;
        // Unlike the relational operators, equality does not turn into x at the first unknown bit.
        // The token is passed along because `==`, `===` and the wildcard form each treat x and z
        // bits differently.
        q = BitStrings::Equal(a, b, token);
        break;
    case VERI_LOGNEQ: case VERI_CASENEQ: case VERI_WILDINEQUALITY:
        one_bit = 1;
        q = BitStrings::NotEqual(a, b, token);
        break;
    case VERI_LOGAND: one_bit = 1; q = BitStrings::LogicalAnd(a, b); break;
    case VERI_LOGOR: one_bit = 1; q = BitStrings::LogicalOr(a, b); break;
    case VERI_RIGHTARROW: {
        one_bit = 1;
        // Implication is computed as `!a || b` on the bit strings, so that an unknown operand
        // yields x only where the other side does not settle the answer: with b true the result is
        // 1 even for an unknown a.
        char *not_a = BitStrings::LogicalNot(a);
        q = BitStrings::LogicalOr(not_a, b);
        Strings::free(not_a);
        break;
    }
    case VERI_LOG_EQUIVALENCE: {
        one_bit = 1;
        // Equivalence is formed from the two implications, a to b and b to a, joined by a logical
        // and. All four intermediate strings are owned here.
        char *not_a = BitStrings::LogicalNot(a), *not_b = BitStrings::LogicalNot(b);
        char *first = BitStrings::LogicalOr(not_a, b), *second = BitStrings::LogicalOr(not_b, a);
        q = BitStrings::LogicalAnd(first, second);
        Strings::free(not_a);
        Strings::free(not_b);
        Strings::free(first);
        Strings::free(second);
        break;
    }
    case VERI_REDAND: q = BitStrings::BitAnd(a, b); break;
    case VERI_REDOR: q = BitStrings::BitOr(a, b); break;
    case VERI_REDXOR: q = BitStrings::BitXor(a, b); break;
    case VERI_REDXNOR: q = BitStrings::BitXnor(a, b); break;
    case VERI_LSHIFT: case VERI_ARITLSHIFT: case VERI_RSHIFT: case VERI_ARITRSHIFT:
        if (xr) {
            q = BitStrings::AllX(result_width);
        } else {
            const unsigned left_shift = token == VERI_LSHIFT || token == VERI_ARITLSHIFT;
            // An arithmetic right shift copies the leading bit, but only for a signed left
            // operand; an unsigned one is filled with zeros. The leading bit is taken as it is, so
            // an x there spreads as x.
            const char fill = token == VERI_ARITRSHIFT && ls ? a[0] : '0';
            q = BitStrings::Shift(a, left_shift, ShiftCount(b), fill);
        }
        break;
    case VERI_POWER:
        q = xl || xr ? BitStrings::AllX(result_width) : PowerBits(a, b, ls, rs, result_width);
        break;
    default: break;
    }
    Strings::free(a);
    Strings::free(b);
    if (!q) return nullptr;
    // Comparisons and logical operators return one unsigned bit whatever the context size is;
    // widening it is left to whoever uses the value.
    if (one_bit) {
        VeriBaseValue *bit = VeriBasedNumber::FromBits(q, 0);
        return bit;
    }
    // In integer mode the result becomes an integer again, after it is brought to the context
    // width. A result with x or z bits has no integer form and stays a based number through the
    // return below.
    if (integer_mode && !BitStrings::HasXZ(q)) {
        char *resized = result_width && Strings::len(q) != result_width ? BitStrings::Resize(q, result_width, ctx_signed) : q;
        // When no resize was needed both names point to the same string, so the old one is freed
        // only if they differ.
        if (resized != q) Strings::free(q);
        const int value = BitStrings::BinToInt(resized, ctx_signed);
        Strings::free(resized);
        return new VeriInteger(value);
    }
    return FromBits(q, result_width, ctx_signed);
}

// ---- Real operands ----

namespace {

unsigned IsRealToken(unsigned token) { return token == VERI_REAL || token == VERI_REALTIME || token == VERI_SHORTREAL; }

// Declared ahead because the two functions call each other: a name leads to its parameter's
// initial value, whose operands may again be names.
unsigned IsRealId(const VeriIdDef *id, VeriConstEvalFrame *frame, unsigned depth);

// Judges by the kind of the expression whether its value is real, without evaluating it. Binary
// operators are not answered here, since HasRealOperand walks them itself; a kind that is not
// listed counts as not real.
unsigned IsRealLeaf(const VeriExpression *expr, VeriConstEvalFrame *frame, unsigned depth)
{
    if (!expr || depth > 64) return 0;
    switch (expr->GetClassId()) {
    case ID_VeriRealVal: case ID_VeriTimeLiteral: return 1;
    case ID_VeriIdRef: case ID_VeriSelectedName: case ID_VeriScopeName: return IsRealId(expr->GetId(), frame, depth);
    case ID_VeriFunctionCall: {
        const VeriExpression *name = expr->GetPrefix();
        const VeriIdDef *id = name ? name->GetId() : nullptr;
        return id && !id->IsLetId() ? IsRealId(id, frame, depth) : 0;
    }
    case ID_VeriUnaryOperator:
        // Only the sign operators keep a real operand real; a logical not or a reduction is not
        // real even over a real operand.
        return expr->OperType() == VERI_PLUS || expr->OperType() == VERI_MINUS
                   ? VeriExpression::HasRealOperand(expr->GetArg(), frame)
                   : 0;
    case ID_VeriQuestionColon:
        // An else chain (a ? x : b ? y : ...) in a loop.
        for (const VeriExpression *link = expr;;) {
            // One real branch makes the whole conditional real, whichever branch is chosen in the
            // end, so each is asked. The conditions are not looked at, as they do not affect the
            // type of the result.
            if (VeriExpression::HasRealOperand(link->GetThenExpression(), frame)) return 1;
            const VeriExpression *rest = link->GetElseExpression();
            if (!rest || rest->GetClassId() != ID_VeriQuestionColon) return VeriExpression::HasRealOperand(rest, frame);
            link = rest;
        }
    case ID_VeriMinTypMaxExpr: return VeriExpression::HasRealOperand(expr->AsMinTypMaxExpr()->GetTypExpr(), frame);
    case ID_VeriCast: {
        const VeriExpression *type = expr->GetTargetType();
        // A cast is real by its target type alone; the operand does not matter, so casting a real
        // to an integer type is not real.
        return type && type->IsDataType() && IsRealToken(type->GetType()) ? 1 : 0;
    }
    case ID_VeriSystemFunctionCall:
        switch (expr->GetFunctionType()) {
        case VERI_SYS_CALL_REALTIME: case VERI_SYS_CALL_BITSTOREAL: case VERI_SYS_CALL_ITOR:
        case VERI_SYS_CALL_BITSTOSHORTREAL: case VERI_SYS_CALL_LN: case VERI_SYS_CALL_LOG10: case VERI_SYS_CALL_EXP:
        case VERI_SYS_CALL_SQRT: case VERI_SYS_CALL_POW: case VERI_SYS_CALL_FLOOR: case VERI_SYS_CALL_CEIL:
        case VERI_SYS_CALL_SIN: case VERI_SYS_CALL_COS: case VERI_SYS_CALL_TAN: case VERI_SYS_CALL_ASIN:
        case VERI_SYS_CALL_ACOS: case VERI_SYS_CALL_ATAN: case VERI_SYS_CALL_ATAN2: case VERI_SYS_CALL_HYPOT:
        case VERI_SYS_CALL_SINH: case VERI_SYS_CALL_COSH: case VERI_SYS_CALL_TANH: case VERI_SYS_CALL_ASINH:
        case VERI_SYS_CALL_ACOSH: case VERI_SYS_CALL_ATANH: case VERI_SYS_CALL_ABSTIME:
            return 1;
        default: return 0;
        }
    case ID_VeriAmsBuiltInFuncCall: return 1;
    default: return 0;
    }
}

unsigned IsRealId(const VeriIdDef *id, VeriConstEvalFrame *frame, unsigned depth)
{
    if (!id) return 0;
    // The sources are asked from the most specific to the least: the type the frame holds, the
    // declared type, and the effective data type. Only a parameter with none of these goes on to
    // be judged by its value.
    if (const VeriConstraint *type = frame ? frame->GetConstraint(id) : nullptr) return type->IsRealType();
    if (IsRealToken(id->GetType())) return 1;
    const VeriDataType *type = id->GetEffectiveDataType();
    if (type) return IsRealToken(type->GetType());
    if (!id->IsParam() || id->IsTypeParam()) return 0;
    if (const VeriBaseValue *value = VeriParamValueTable::GetValue(id)) return value->Type() == VeriBaseValue::REAL;
    // The guard is set while this parameter's initial value is being walked further up the call
    // stack. Finding it set means that the parameters refer to one another in a circle, and the
    // answer 0 ends the recursion.
    if (id->HasRecursionGuard()) return 0;
    const VeriExpression *initial = id->GetInitialValue();
    if (!initial || depth >= 64) return 0;
    // A literal names no other parameter: outside any nesting level it is looked at directly.
    const unsigned literal = initial->GetClassId() == ID_VeriIntVal || initial->GetClassId() == ID_VeriConstVal ||
                             initial->GetClassId() == ID_VeriRealVal;
    if (literal && !eval_util::ParamNesting::Nested() && VeriNode::StackHasRoom())
        return VeriExpression::HasRealOperand(initial, frame);
    // A chain of parameters each naming the one before is bounded as its evaluation is (which
    // reports it): the walk of the values' operands recurses once per parameter.
    if (!eval_util::ParamNesting::Enter(nullptr, nullptr)) return 0;
    // Once Enter has succeeded, each way out has to call Leave, this early one included; otherwise
    // the nesting level would stay raised for later walks.
    if (!VeriNode::StackHasRoom()) {
        eval_util::ParamNesting::Leave();
        VeriNode::RefuseDeepWalk(initial, "expression");
        return 0;
    }
    unsigned is_real = 0;
    // An answer found without a frame is kept and reused, which saves walking shared parameters
    // again. With a frame the answer may depend on the types and values it holds, so it is neither
    // looked up nor kept there.
    if (frame || !eval_util::ParamNesting::FindReal(id, &is_real)) {
        const eval_util::ParamNesting::Marks marks;
        VeriIdDef *param = const_cast<VeriIdDef *>(id);
        // The guard is the only change made to the identifier, hence the const_cast; it must be
        // cleared as soon as the walk returns, or the parameter would look circular to the next
        // caller.
        param->SetRecursionGuard();
        is_real = VeriExpression::HasRealOperand(initial, frame);
        param->ClearRecursionGuard();
        if (!frame) eval_util::ParamNesting::KeepReal(id, is_real, marks);
    }
    eval_util::ParamNesting::Leave();
    return is_real;
}

// The operators whose value is real when an operand is.
unsigned PassesReal(unsigned token)
{
    // Comparisons, logical operators and shifts are absent because their value is not real even
    // with a real operand; the walk in HasRealOperand stops at them.
    switch (token) {
    case VERI_PLUS: case VERI_MINUS: case VERI_MUL: case VERI_DIV: case VERI_MOD: case VERI_POWER: return 1;
    default: return 0;
    }
}

} // namespace

// Tells whether an expression's value is real, which decides how wide its neighbours are
// evaluated. The left operands are followed in a loop, so the length of a chain such as a + b + c
// does not deepen the call stack; recursion happens for a right operand that is itself a binary
// operator. With a frame, the answer is cached per expression.
unsigned VeriExpression::HasRealOperand(const VeriExpression *expr, VeriConstEvalFrame *frame)
{
    if (!expr) return 0;
    if (frame) {
        const int cached = frame->GetCachedRealOperand(expr);
        // A negative entry means that nothing has been cached yet; 0 and 1 are answers.
        if (cached >= 0) return (unsigned)cached;
    }
    // A left-deep chain is walked down its left operands.
    unsigned is_real = 0;
    const VeriExpression *node = expr;
    while (node && node->GetClassId() == ID_VeriBinaryOperator) {
        if (!PassesReal(BaseToken(node->OperType()))) break;
        if (IsRealLeaf(node->GetRight(), frame, 0) || (node->GetRight() && node->GetRight()->GetClassId() == ID_VeriBinaryOperator &&
                                                         HasRealOperand(node->GetRight(), frame))) {
            is_real = 1;
            break;
        }
        node = node->GetLeft();
    }
    // The walk ends either at a leaf, which may be real itself, or at an operator that does not
    // pass reals on. In (r < 1.5) + 1 it stops at the comparison, and the answer is 0 although r
    // is real.
    if (!is_real && node && (node == expr || node->GetClassId() != ID_VeriBinaryOperator ||
                              PassesReal(BaseToken(node->OperType()))))
        is_real = node->GetClassId() == ID_VeriBinaryOperator ? 0 : IsRealLeaf(node, frame, 0);
    if (frame) frame->CacheRealOperand(expr, is_real);
    return is_real;
}

// ---- Binary operator expressions ----

namespace {

// The widths the operands of a binary operator are evaluated at, from the context size and
// the operands' own sizes (computed only where needed).
struct OperandWidths {
    // Sizes here carry the signing in their sign: 8 is eight unsigned bits, -8 is eight signed
    // bits, and 0 lets the operand be evaluated at its own size.
    int left = 0;
    int right = 0;
    // Cleared for an operator that WidthsOf does not know; CombineOperands then warns and gives up
    // before it evaluates either operand's value.
    unsigned supported = 1;
};

int64_t OwnSize(const VeriExpression *e, VeriConstEvalFrame *frame)
{
    return e ? eval_util::CachedSizeSign(e, frame, nullptr) : 0;
}

OperandWidths WidthsOf(const VeriExpression *node, int size, VeriConstEvalFrame *frame, unsigned left_real,
                       unsigned right_real)
{
    OperandWidths w;
    const VeriExpression *l = node->GetLeft(), *r = node->GetRight();
    int left_ctx = size, right_ctx = size;
    // A real operand has no width, so it is given 0. An integral operand beside it is evaluated at
    // its own size instead of the context's, because it will be converted to a real and must not
    // be widened by the surroundings first.
    if (left_real && right_real) {
        left_ctx = right_ctx = 0;
    } else if (left_real) {
        left_ctx = 0;
        right_ctx = eval_util::ToSize(OwnSize(r, frame));
    } else if (right_real) {
        right_ctx = 0;
        left_ctx = eval_util::ToSize(OwnSize(l, frame));
    }
    const unsigned token = node->OperType();
    switch (token) {
    case VERI_MOD: case VERI_PLUS: case VERI_MINUS: case VERI_MUL: case VERI_DIV: case VERI_REDAND: case VERI_REDOR:
    case VERI_REDXOR: case VERI_REDXNOR: case VERI_INC_OP: case VERI_DEC_OP: case VERI_EQUAL: case VERI_TRIPLE_AND:
        w.left = left_ctx;
        w.right = right_ctx;
        break;
    case VERI_GT: case VERI_LT: case VERI_GEQ: case VERI_LEQ: case VERI_CASEEQ: case VERI_CASENEQ: case VERI_LOGEQ:
    case VERI_LOGNEQ: case VERI_WILDEQUALITY: case VERI_WILDINEQUALITY: case VERI_PLUS_ASSIGN: case VERI_MINUS_ASSIGN:
    case VERI_MUL_ASSIGN: case VERI_DIV_ASSIGN: case VERI_MOD_ASSIGN: case VERI_AND_ASSIGN: case VERI_OR_ASSIGN:
    case VERI_XOR_ASSIGN: {
        // Operands of a comparison are sized by each other and not by the context, since the
        // result is one bit whatever they are. Each needs the other's own size, which is why both
        // are looked up here.
        const int64_t sl = left_real ? 0 : OwnSize(l, frame);
        const int64_t sr = right_real ? 0 : OwnSize(r, frame);
        // The common width is signed only if no operand is unsigned; a real one does not count
        // against it. Sizes -8 and -16 set the flag, whereas -8 and 16 clear it, and both operands
        // are then evaluated as unsigned.
        const unsigned both = (left_real || sl < 0) && (right_real || sr < 0) && !(left_real && right_real) && sl <= 0 &&
                              sr <= 0;
        const int width = eval_util::ToSize(eval_util::MaxSize(sl, sr, both && (sl < 0 || sr < 0)));
        w.left = left_real ? 0 : width;
        w.right = right_real ? 0 : width;
        break;
    }
    // Logical operators keep 0 for both sides: each operand is judged for truth at its own size,
    // untouched by the context or by the other operand.
    case VERI_LOGAND: case VERI_LOGOR: case VERI_RIGHTARROW: case VERI_LOG_EQUIVALENCE: break;
    case VERI_LSHIFT: case VERI_RSHIFT: case VERI_ARITLSHIFT: case VERI_ARITRSHIFT: case VERI_POWER:
        // The left operand follows the context, but the shift count or exponent is evaluated at
        // its own size, so a wide context does not stretch it.
        w.left = left_ctx;
        w.right = 0;
        break;
    case VERI_EQUAL_ASSIGN: {
        w.left = left_ctx;
        const int64_t sl = OwnSize(l, frame), sr = OwnSize(r, frame);
        // The right side is evaluated at the larger of the two sizes, so bits are not lost before
        // the assignment; whether it is signed depends on the right side alone.
        w.right = eval_util::ToSize(eval_util::MaxSize(sl, sr, sr < 0));
        break;
    }
    case VERI_LSHIFT_ASSIGN: case VERI_RSHIFT_ASSIGN: case VERI_ALSHIFT_ASSIGN: case VERI_ARSHIFT_ASSIGN:
        w.left = eval_util::ToSize(OwnSize(l, frame));
        break;
    default: w.supported = 0; break;
    }
    return w;
}

// An integer atom (byte, int, integer, time, ...) and a packed one-dimensional vector
// [N-1:0] of single bits of the same state and signing are the same type.
unsigned AtomMatchesVector(const VeriConstraint *atom, const VeriConstraint *vector)
{
    if (!atom->IsScalarType() || !atom->IsIntegerType() || atom->NumOfBits() < 2) return 0;
    const VeriConstraint *bit = vector->GetElementConstraint();
    if (!vector->IsPacked() || vector->IsDynamic() || !bit || !bit->IsScalarType() || bit->NumOfBits() != 1) return 0;
    // For example, int matches a signed vector of bit with the range [31:0]: 32 - 1 equals the
    // left bound, the right bound is 0, and both have two states. The range [0:31] does not match.
    return vector->Left() == (int)atom->NumOfBits() - 1 && vector->Right() == 0 &&
           atom->IsFourState() == bit->IsFourState() && atom->IsSigned() == vector->IsSigned();
}

} // namespace

// Reg and logic are alike; packed arrays match in signing too; a typedef matches the type it
// names.
unsigned VeriConstraint::TypesMatch(const VeriConstraint *a, const VeriConstraint *b)
{
    // Signing is compared at the outermost packed dimension only; this is cleared once that has
    // been done, so the inner dimensions are compared by range and kind.
    unsigned outer_packed = 1;
    while (a && b) {
        const unsigned a_array = a->IsArrayConstraint(), b_array = b->IsArrayConstraint();
        if (a_array != b_array) return a_array ? AtomMatchesVector(b, a) : AtomMatchesVector(a, b);
        if (a->IsRecordConstraint() || b->IsRecordConstraint()) {
            // Structures match by declaration, not by content: two with identical members declared
            // in different places are different types.
            const VeriScope *sa = VeriRecordConstraint::DeclaringScope(a->GetScope());
            return a->IsRecordConstraint() && b->IsRecordConstraint() && sa &&
                   sa == VeriRecordConstraint::DeclaringScope(b->GetScope()) &&
                   a->IsPacked() == b->IsPacked() && a->IsSigned() == b->IsSigned();
        }
        if (a->IsEnumConstraint() || b->IsEnumConstraint()) {
            const Array *la = a->IsEnumConstraint() ? a->GetEnumLiterals() : nullptr;
            const Array *lb = b->IsEnumConstraint() ? b->GetEnumLiterals() : nullptr;
            // Enumerations are the same when they have equally many literals and their first
            // literal is the very same object; equal names or values in separate declarations do
            // not make a match.
            return la && lb && la->Size() && la->Size() == lb->Size() && la->At(0) == lb->At(0);
        }
        if (!a_array) {
            if (!a->IsScalarType() || !b->IsScalarType()) return 0;
            if (a->GetType() == b->GetType()) return 1;
            // Real types match by width alone. A string matches nothing but a string, which the
            // line above has already accepted.
            if (a->IsRealType() || b->IsRealType() || a->IsString() || b->IsString()) {
                return a->IsRealType() && b->IsRealType() && a->NumOfBits() == b->NumOfBits();
            }
            return a->IsIntegerType() && b->IsIntegerType() && a->NumOfBits() == b->NumOfBits() &&
                   a->IsFourState() == b->IsFourState() && a->IsSigned() == b->IsSigned();
        }
        if (a->IsPacked() != b->IsPacked() || a->IsDynamic() != b->IsDynamic() || a->IsQueue() != b->IsQueue() ||
            a->IsAssociativeRange() != b->IsAssociativeRange()) {
            return 0;
        }
        // Bounds must agree exactly, so [7:0] matches neither [0:7] nor [8:1], although all three
        // have eight elements. A dynamic array has no fixed bounds to compare.
        if (!a->IsDynamic() && (a->Left() != b->Left() || a->Right() != b->Right())) return 0;
        if (a->IsPacked() && outer_packed) {
            if (a->IsSigned() != b->IsSigned()) return 0;
            outer_packed = 0;
        }
        a = a->GetElementConstraint();
        b = b->GetElementConstraint();
    }
    // The loop ends when an element type runs out. The types match only if both ran out at the
    // same depth.
    return !a && !b;
}

namespace {

unsigned IsTypeOperand(const VeriExpression *e)
{
    return e && (e->IsTypeOperator() || (e->IsSystemFunctionCall() && e->GetFunctionType() == VERI_SYS_CALL_TYPEOF));
}

// Whether an expression has the string type (a string variable, parameter or function).
unsigned IsStringTyped(const VeriExpression *e)
{
    // A string literal names no identifier and so counts as not string-typed; comparing a string
    // variable with a literal therefore goes through the general path instead of the character
    // comparison.
    if (!e) return 0;
    const VeriExpression *name = e->IsFunctionCall() ? e->GetPrefix() : e;
    const VeriIdDef *id = name && (name->IsIdRef() || name->IsSelectedName()) ? name->GetId() : nullptr;
    if (!id) return 0;
    if (id->GetType() == VERI_STRING) return 1;
    const VeriDataType *type = id->GetEffectiveDataType();
    return type && type->GetType() == VERI_STRING;
}

unsigned IsAssignmentToken(unsigned token)
{
    // Like IsComparison, this depends on the numbering of the tokens: the compound assignments
    // must stay together between VERI_PLUS_ASSIGN and VERI_ARSHIFT_ASSIGN. A token accepted here
    // has its result stored by WriteBack.
    return token == VERI_EQUAL || token == VERI_EQUAL_ASSIGN || (token >= VERI_PLUS_ASSIGN && token <= VERI_ARSHIFT_ASSIGN);
}

// The node's operator where a chain of them is evaluated in a loop.
unsigned IsChainNode(const VeriExpression *e)
{
    if (!e || e->GetClassId() != ID_VeriBinaryOperator) return 0;
    const unsigned token = e->OperType();
    // Left out are the operators that VeriBinaryOperator::StaticEvaluate handles in a way of their
    // own: inside, those that store a value, and comparisons of types. The loop over a chain can
    // then treat its members alike.
    if (token == VERI_INSIDE || IsAssignmentToken(token) || token == VERI_INC_OP || token == VERI_DEC_OP) return 0;
    return !IsTypeOperand(e->GetLeft()) && !IsTypeOperand(e->GetRight());
}

// The truth of an operand of && or || made to its evaluation width (as the operand is
// fitted: its low bits, extended by its sign or by 0): 1 or 0 for an integer or a number of
// 0 and 1 bits; -1 for bits x or z and values of other kinds, which the bit strings decide.
int TwoStateTruth(const VeriBaseValue *value, int width)
{
    const uint64_t w = Magnitude(width);
    if (w > BitStrings::WidthLimit()) return -1;
    if (value->Type() == VeriBaseValue::INTEGER) {
        uint32_t word = (uint32_t)value->Integer();
        // Only the low bits that survive the fitting count: the integer 256 at width 8 is 0 and
        // thus false. At 32 bits or more nothing is masked, because an extension cannot turn a
        // zero value into a nonzero one, and a shift by 32 would be undefined.
        if (w && w < 32) word &= (1u << w) - 1;
        return word ? 1 : 0;
    }
    const char *bits = value->Type() == VeriBaseValue::BASED_NUMBER ? value->GetBitString() : nullptr;
    if (!bits) return -1;
    const size_t n = std::strlen(bits);
    int truth = 0;
    // The low w bits are the last w characters. For the nine bits 100000000 at width 8 the scan
    // starts at index 1 and finds only zeros, so the leading one does not count.
    for (size_t i = w && w < n ? n - w : 0; i < n; i++) {
        if (bits[i] == '1') truth = 1;
        else if (bits[i] != '0') return -1;
    }
    return truth;
}

} // namespace

// The steps of one operator after its left operand's value is known (or evaluated here
// when left_given is clear): the right operand, and their combination.
static VeriBaseValue *CombineOperands(const VeriBinaryOperator *node, VeriBaseValue *left, unsigned left_given,
                                      int size, VeriConstEvalFrame *frame, unsigned quiet, unsigned left_real,
                                      unsigned right_real)
{
    // A given `left` belongs to this function from here on: each way out deletes it or returns it
    // as the result, so the caller must not touch it again. `left_given` tells an operand already
    // evaluated from one still to be evaluated here.
    const unsigned token = node->OperType();
    const VeriExpression *l = node->GetLeft(), *r = node->GetRight();
    const OperandWidths widths = WidthsOf(node, size, frame, left_real, right_real);
    if (!widths.supported) {
        if (!quiet) node->Warning("%s is not supported for static elaboration", VeriNode::PrintToken(token));
        delete left;
        return nullptr;
    }
    // String comparisons compare the characters.
    if (l && r && IsComparison(token) && token != VERI_CASEEQ && token != VERI_CASENEQ && IsStringTyped(l) &&
        IsStringTyped(r)) {
        // The operands are evaluated without a width, as a width would cut or pad the characters
        // before they are compared.
        VeriBaseValue *lv = left_given ? left : l->StaticEvaluate(0, frame, nullptr, quiet);
        VeriBaseValue *rv = r->StaticEvaluate(0, frame, nullptr, quiet);
        char *lt = lv ? lv->Image() : nullptr;
        char *rt = rv ? rv->Image() : nullptr;
        VeriBaseValue *result = nullptr;
        if (lt && rt) {
            // The order follows the character codes, and a string that is the start of another is
            // the smaller one: "ab" comes before "abc".
            const int c = std::strcmp(lt, rt);
            switch (token) {
            case VERI_GT: result = eval_util::Bit(c > 0); break;
            case VERI_LT: result = eval_util::Bit(c < 0); break;
            case VERI_GEQ: result = eval_util::Bit(c >= 0); break;
            case VERI_LEQ: result = eval_util::Bit(c <= 0); break;
            case VERI_LOGEQ: result = eval_util::Bit(c == 0); break;
            default: result = eval_util::Bit(c != 0); break;
            }
        }
        Strings::free(lt);
        Strings::free(rt);
        delete lv;
        delete rv;
        if (result) return result;
        // No text could be had from at least one side. Both values have been deleted by now, so
        // the left one is forgotten and marked as not given, which makes the general path below
        // evaluate it afresh.
        left = nullptr;
        left_given = 0;
    }
    // An assignment pattern compared with a typed operand takes its type.
    VeriConstraint *left_target = nullptr, *right_target = nullptr;
    if ((token == VERI_LOGEQ || token == VERI_LOGNEQ) && l && r) {
        if (l->IsAssignmentPattern() || l->IsMultiAssignmentPattern()) left_target = r->EvaluateTypeInNewFrame(frame);
        else if (r->IsAssignmentPattern() || r->IsMultiAssignmentPattern()) right_target = l->EvaluateTypeInNewFrame(frame);
    }
    if (!left_given && l) left = l->StaticEvaluate(widths.left, frame, left_target, quiet);
    delete left_target;
    // Outside quiet mode a missing left value does not end the work yet: a plain assignment needs
    // only the right one, and for the other operators the right operand is still evaluated before
    // the combination gives null.
    if (quiet && l && !left) {
        delete right_target;
        return nullptr;
    }
    if (left && (token == VERI_LOGAND || token == VERI_LOGOR)) {
        // Every bit of the value is known zero (a wide value by all its bits, not its low word).
        auto known_zero = [](const VeriBaseValue *value) -> unsigned {
            if (value->Type() == VeriBaseValue::REAL) return value->Real() == 0.0;
            if (value->Type() == VeriBaseValue::INTEGER) return value->Integer() == 0;
            // A based number is tested on its stored string, which is not freed here. Other kinds
            // have a string built for them, which must be freed.
            if (const char *stored = value->Type() == VeriBaseValue::BASED_NUMBER ? value->GetBitString() : nullptr)
                return BitStrings::IsZero(stored);
            char *bits = value->GetBinaryString();
            const unsigned zero = bits && BitStrings::IsZero(bits);
            Strings::free(bits);
            return zero;
        };
        // The right operand is left unevaluated once the left decides the result. It may then be
        // an expression that could not be evaluated at all, and assignments inside it do not take
        // place.
        if (token == VERI_LOGAND && known_zero(left)) {
            delete left;
            delete right_target;
            return eval_util::Bit(0);
        }
        // Only a left value without x or z bits is taken as true here. One with such bits goes on
        // to the right operand, and the truth is worked out from the bits.
        if (token == VERI_LOGOR && !left->HasXZ() && !known_zero(left)) {
            delete left;
            delete right_target;
            return eval_util::Bit(1);
        }
    }
    VeriBaseValue *right = r ? r->StaticEvaluate(widths.right, frame, right_target, quiet) : nullptr;
    delete right_target;
    if (r && !right) {
        delete left;
        return nullptr;
    }
    auto plain = [](VeriBaseValue *value) {
        // An enumeration value is replaced by the plain value inside it, since the steps below
        // look at the kind of the value. The copy is taken first because the wrapper is deleted.
        if (!value || value->Type() != VeriBaseValue::ENUM || !value->GetEnumValue()) return value;
        VeriBaseValue *copy = value->GetEnumValue()->Copy();
        delete value;
        return copy;
    };
    left = plain(left);
    right = plain(right);
    // Two-state operands of && and || decide at once, without their bit strings (a long
    // condition evaluated at every pass of a loop).
    if ((token == VERI_LOGAND || token == VERI_LOGOR) && left && right) {
        const int a = TwoStateTruth(left, widths.left), b = TwoStateTruth(right, widths.right);
        if (a >= 0 && b >= 0) {
            delete left;
            delete right;
            return eval_util::Bit(token == VERI_LOGAND ? a && b : a || b);
        }
    }
    if (token == VERI_INC_OP || token == VERI_DEC_OP) {
        // A left operand means the postfix form and a right one the prefix form; the reference
        // covers both. The changed value is returned in either case, and WriteBack decides which
        // value the expression itself has.
        VeriBaseValue *&operand = l ? left : right;
        if (operand && operand->Type() == VeriBaseValue::INTEGER) {
            // Adding 0xffffffff is subtracting one modulo 2^32: 5 becomes 4. Unsigned arithmetic
            // also lets the largest int wrap to the smallest without undefined behaviour.
            operand->SetInteger((int)((uint32_t)operand->Integer() + (token == VERI_INC_OP ? 1u : 0xffffffffu)));
            VeriBaseValue *result = operand;
            // The operand is now the result. Clearing it through the reference keeps the two
            // deletes below from freeing the value that is returned.
            operand = nullptr;
            delete left;
            delete right;
            return result;
        }
        VeriBaseValue *one = eval_util::Bit(1);
        VeriBaseValue *result = operand ? VeriBaseValue::BinaryOperate(operand, one, size, token, node) : nullptr;
        delete one;
        delete left;
        delete right;
        return result;
    }
    auto fit = [](VeriBaseValue *value, int width) {
        // Width 0 means that the operand keeps its own size, and strings are left whole. Adjust
        // may hand back another object or null, so its result has to replace the old pointer.
        if (!value || !width || value->Type() == VeriBaseValue::STRING) return value;
        return value->Adjust((unsigned)Magnitude(width), width < 0 ? 1 : 0, 0, 0);
    };
    left = fit(left, widths.left);
    right = fit(right, widths.right);
    // The value of an assignment is the fitted right operand; the old value on the left is
    // dropped, and WriteBack does the storing.
    if (token == VERI_EQUAL || token == VERI_EQUAL_ASSIGN) {
        delete left;
        return right;
    }
    VeriBaseValue *result = left && right ? VeriBaseValue::BinaryOperate(left, right, size, token, node) : nullptr;
    // A real operand of an operator with no real meaning (a shift, a remainder, a bitwise
    // operator): a real override of an untyped parameter gets here past the type checks.
    if (!result && !quiet && left && right &&
        (left->Type() == VeriBaseValue::REAL || right->Type() == VeriBaseValue::REAL))
        node->Error("illegal context for real expression");
    delete left;
    delete right;
    return result;
}

// An assignment operator's result written back into its left operand's identifier (an
// increment or decrement: its operand's); the expression's value.
static VeriBaseValue *WriteBack(const VeriBinaryOperator *node, VeriBaseValue *value, VeriConstEvalFrame *frame)
{
    const unsigned token = node->OperType();
    const VeriExpression *left = node->GetLeft(), *right = node->GetRight();
    // Takes over `value`. Without a frame there is nowhere to store it, so an assignment has no
    // constant value in that case.
    if (!value || !frame) {
        delete value;
        return nullptr;
    }
    VeriIdDef *id = left ? left->GetId() : nullptr;
    if (token == VERI_INC_OP || token == VERI_DEC_OP) {
        VeriIdDef *operand_id = left ? id : (right ? right->GetId() : nullptr);
        if (!operand_id) {
            delete value;
            return nullptr;
        }
        if (left) {
            // The postfix form yields the value from before the change, so that is copied before
            // SetValue replaces it. The new value itself goes to the frame, and the result is null
            // if the identifier had no value yet.
            const VeriBaseValue *before = frame->GetValue(operand_id);
            VeriBaseValue *previous = before ? before->Copy() : nullptr;
            frame->SetValue(operand_id, value, nullptr, 0);
            return previous;
        }
        // The prefix form yields the new value, so the frame receives a copy and the original is
        // returned.
        frame->SetValue(operand_id, value->Copy(), nullptr, 0);
        return value;
    }
    // The value is brought to the size of the assigned operand before it is stored: 300 written to
    // an 8-bit unsigned operand becomes 44. With no size in the cache the value stays as it is.
    if (const int64_t cached = left ? frame->GetCachedSizeSign(left) : 0)
        value = value->Adjust((unsigned)Magnitude(cached), cached < 0 ? 1 : 0, 0, 0);
    if (!value || !id || !frame->SetValue(id, value->Copy(), nullptr, 0)) {
        delete value;
        return nullptr;
    }
    return value;
}

// Evaluates a binary operator along one of four paths: type comparisons, which have no values;
// inside, which goes to StaticEvaluateInside; a single operator; or a left-deep chain worked
// through in a loop. The last two share CombineOperands, and assignments go on to WriteBack.
VeriBaseValue *VeriBinaryOperator::StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                                  unsigned quiet) const
{
    const unsigned token = _oper_type;
    // Types compared.
    if (_left && _right && (IsTypeOperand(_left) || IsTypeOperand(_right))) {
        if (!IsTypeOperand(_left) || !IsTypeOperand(_right)) {
            (IsTypeOperand(_left) ? _right : _left)->Error("type comparison cannot be done with non-type expressions");
            return nullptr;
        }
        if (token != VERI_CASEEQ && token != VERI_CASENEQ && token != VERI_LOGEQ && token != VERI_LOGNEQ) {
            Error("illegal operator %s for type operands; expected an equality or inequality operator", PrintToken(token));
            return nullptr;
        }
        // The types as evaluated here (a type parameter takes the type its instance gave);
        // the analysed types where one cannot be evaluated.
        VeriConstraint *lc = _left->EvaluateTypeInNewFrame(frame);
        VeriConstraint *rc = _right->EvaluateTypeInNewFrame(frame);
        unsigned equal = 0;
        if (lc && rc) {
            equal = VeriConstraint::TypesMatch(lc, rc);
        } else {
            // The type operator wraps its subject, so the argument is what gets analysed; for the
            // system function the whole call is used. Both type objects are owned here.
            VeriTypeInfo *lt = VeriIdDef::TypeOfValue(_left->IsTypeOperator() ? _left->GetArg() : _left, 21);
            VeriTypeInfo *rt = VeriIdDef::TypeOfValue(_right->IsTypeOperator() ? _right->GetArg() : _right, 21);
            equal = lt && rt && lt->IsEquivalent(rt, 0, nullptr, 0);
            delete lt;
            delete rt;
        }
        delete lc;
        delete rc;
        return eval_util::Bit((token == VERI_CASEEQ || token == VERI_LOGEQ) ? equal : !equal);
    }
    if (token == VERI_INSIDE) return StaticEvaluateInside(size, frame, target, quiet);
    if (!size) size = eval_util::ToSize(eval_util::CachedSizeSign(this, frame, target));
    VeriBaseValue *value = nullptr;
    if (!IsChainNode(this) || !IsChainNode(_left)) {
        // A single operator (the common case) needs no chain bookkeeping.
        const unsigned left_real = HasRealOperand(_left, frame);
        const unsigned right_real = HasRealOperand(_right, frame);
        value = CombineOperands(this, nullptr, 0, size, frame, quiet, left_real, right_real);
        if (!value) return nullptr;
        if (!IsAssignmentToken(token) && token != VERI_INC_OP && token != VERI_DEC_OP) return value;
        return WriteBack(this, value, frame);
    }
    // A left-deep chain: the operators below this one, each evaluated with the size the one
    // above gives its left operand, bottom first. Which operands are real is found once,
    // bottom up.
    Array chain(4);
    const VeriExpression *node = this;
    // The list runs from the top down: for a + b + c + d it holds the operator before d, then the
    // one before c, and last a + b, which the line after the loop adds because its left operand is
    // no chain member.
    while (IsChainNode(node) && IsChainNode(node->GetLeft())) {
        chain.InsertLast(node);
        node = node->GetLeft();
    }
    chain.InsertLast(node);
    const unsigned n = chain.Size();
    Array flags(n);
    // The slots are created first because they are filled from the last index backwards.
    for (unsigned i = 0; i < n; i++) flags.InsertLast(nullptr);
    unsigned below_real = HasRealOperand(node->GetLeft(), frame);
    for (unsigned i = n; i-- > 0;) {
        const VeriExpression *op = static_cast<const VeriExpression *>(chain.At(i));
        const unsigned right_real = HasRealOperand(op->GetRight(), frame);
        // Two flags are packed into the pointer itself and no object stands behind it: bit 0 says
        // that the left operand is real, bit 1 that the right one is. A real right operand alone
        // gives the value 2.
        flags.Insert(i, reinterpret_cast<void *>((uintptr_t)(below_real | (right_real << 1))));
        // What the operator above sees on its left is real only if this operator passes reals on,
        // so a comparison in the middle of the chain resets the flag.
        below_real = PassesReal(BaseToken(op->OperType())) && (below_real || right_real);
    }
    auto real_of = [&flags](unsigned i, unsigned which) {
        return (unsigned)((reinterpret_cast<uintptr_t>(flags.At(i)) >> which) & 1u);
    };
    Array sizes(n);
    int node_size = size;
    for (unsigned i = 0; i < n; i++) {
        sizes.InsertLast(reinterpret_cast<void *>((intptr_t)node_size));
        if (i + 1 == n) break;
        const VeriExpression *op = static_cast<const VeriExpression *>(chain.At(i));
        const OperandWidths widths = WidthsOf(op, node_size, frame, real_of(i, 0), real_of(i, 1));
        // Sizes travel downwards: each operator is evaluated at the size the one above requests
        // for its left operand. A request of 0 means the lower operator's own size, which is
        // looked up here because CombineOperands needs it for the result.
        node_size = widths.left ? widths.left : eval_util::ToSize(OwnSize(op->GetLeft(), frame));
    }
    for (unsigned i = n; i-- > 0;) {
        const VeriBinaryOperator *op = static_cast<const VeriBinaryOperator *>(chain.At(i));
        const int op_size = (int)reinterpret_cast<intptr_t>(sizes.At(i));
        // Values travel upwards. Only the bottom operator evaluates its own left operand; each of
        // the others receives the value below it and takes it over. In a && b && c with a zero a,
        // neither b nor c is evaluated.
        value = CombineOperands(op, value, i + 1 < n, op_size, frame, quiet, real_of(i, 0), real_of(i, 1));
        if (!value) return nullptr;
    }
    if (!IsAssignmentToken(token) && token != VERI_INC_OP && token != VERI_DEC_OP) return value;
    return WriteBack(this, value, frame);
}

VeriBaseValue *VeriSequenceConcat::StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                                  unsigned quiet) const
{
    // Goes straight to the shared combination step; without a context size its own size is used.
    return CombineOperands(this, nullptr, 0, size ? size : eval_util::ToSize(SizeSign(frame, target)), frame, quiet,
                           HasRealOperand(_left, frame), HasRealOperand(_right, frame));
}

// ---- Inside ----

VeriBaseValue *VeriBinaryOperator::StaticEvaluateInside(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                                        unsigned quiet) const
{
    if (!_left || !_right || !_right->IsConcat()) return nullptr;
    // Evaluation here needs a frame even when the caller has none, so a temporary one is made and
    // deleted at the end. `own` stays null when the frame is the caller's, which must survive.
    VeriConstEvalFrame *own = frame ? nullptr : new VeriConstEvalFrame(nullptr);
    VeriConstEvalFrame *f = frame ? frame : own;
    // Has to be matched by LeaveInsideCondition. That is why a failure in the loop sets a flag
    // instead of returning: the frame is left, and the results gathered so far are freed, in one
    // place.
    f->EnterInsideCondition();
    if (!size) size = eval_util::ToSize(SizeSign(f, target));
    Array results(4);
    unsigned failed = 0;
    const Array *items = _right->GetExpressions();
    VeriMapForCopy copies(POINTER_HASH, 2);
    for (unsigned i = 0; items && i < items->Size() && !failed; i++) {
        const VeriExpression *item = static_cast<const VeriExpression *>(items->At(i));
        if (!item) continue;
        if (item->IsRange()) {
            const VeriExpression *lo = item->GetLeft(), *hi = item->GetRight();
            if (!lo || !hi) {
                failed = 1;
                break;
            }
            if (!lo->HasDollar() && !hi->HasDollar()) {
                // Empty only where the comparisons agree: bounds past the signed 64-bit
                // range, and a negative bound against an unsigned operand, are compared.
                int64_t l = 0, h = 0;
                if (eval_util::EvaluateInt64(lo, f, &l) && eval_util::EvaluateInt64(hi, f, &h) && l > h &&
                    (h >= 0 || (_left->IsSignedExpr() && lo->IsSignedExpr() && hi->IsSignedExpr()))) {
                    item->Warning("empty range with constant bounds; low-bound and high-bound may be reversed");
                    results.InsertLast(new VeriInteger(0));
                    continue;
                }
            }
            VeriExpression *test = nullptr;
            // A range becomes a temporary expression, left >= low && left <= high, so sizing and x
            // bits follow the usual rules. It is built on copies so that deleting it does not
            // touch the original tree. A `$` bound drops its half, and with both dropped any value
            // matches.
            if (!lo->HasDollar()) test = new VeriBinaryOperator(VERI_GEQ, _left->CopyExpr(copies), lo->CopyExpr(copies));
            if (!hi->HasDollar()) {
                VeriExpression *upper = new VeriBinaryOperator(VERI_LEQ, _left->CopyExpr(copies), hi->CopyExpr(copies));
                test = test ? new VeriBinaryOperator(VERI_LOGAND, test, upper) : upper;
            }
            if (!test) {
                results.InsertLast(new VeriInteger(1));
                continue;
            }
            test->SetLinefile(lo->GetLinefile());
            VeriBaseValue *value = test->StaticEvaluate(size, f, nullptr, quiet);
            delete test;
            if (value) results.InsertLast(value);
            continue;
        }
        VeriTypeInfo *type = item->IsConst() ? nullptr : VeriIdDef::TypeOfValue(item, 21);
        const unsigned single = item->IsConst() || (type && (type->IsPackedIntegral() || type->IsBuiltInType()));
        delete type;
        if (single) {
            // A single value is compared with the wildcard equality, so x and z bits in the item
            // match any bit of the left operand.
            VeriBinaryOperator test(VERI_WILDEQUALITY, _left->CopyExpr(copies), item->CopyExpr(copies));
            test.SetLinefile(item->GetLinefile());
            if (VeriBaseValue *value = test.StaticEvaluate(size, f, nullptr, quiet)) results.InsertLast(value);
            continue;
        }
        // An unpacked array: its elements one by one.
        VeriConstraint *item_type = item->EvaluateTypeInNewFrame(f);
        const VeriConstraint *element = item_type;
        // Goes down through all unpacked dimensions to the element proper, so an array of several
        // dimensions is compared element by element and not row by row.
        while (element && element->IsArrayConstraint() && !element->IsPacked() && element->GetElementConstraint())
            element = element->GetElementConstraint();
        const int64_t left_own = _left->SizeSign(f, nullptr);
        const uint64_t p = element && element->NumOfBits() ? element->NumOfBits() : Magnitude(left_own);
        const unsigned both_signed = left_own < 0 && element && element->IsSigned();
        // `element` points into this type, so its width and sign must have been read before the
        // type is deleted.
        delete item_type;
        const uint64_t w = p > Magnitude(left_own) ? p : Magnitude(left_own);
        VeriBaseValue *left = _left->StaticEvaluate(eval_util::ToSize(eval_util::Signed(w, both_signed)), f, nullptr, quiet);
        VeriBaseValue *whole = item->StaticEvaluate(0, f, nullptr, quiet);
        const uint64_t total = whole ? eval_util::Width(whole) : 0;
        // The array's bits are cut into slices of p bits: 24 bits with p = 8 are compared at
        // offsets 0, 8 and 16. The test of p keeps a zero width from looping forever.
        for (uint64_t offset = 0; left && whole && p && offset + p <= total; offset += p) {
            VeriBaseValue *slice = whole->SelectBits((unsigned)p, (unsigned)offset, 0, 0, 0);
            if (VeriBaseValue *value = VeriBaseValue::BinaryOperate(left, slice, size, VERI_WILDEQUALITY, this))
                results.InsertLast(value);
            delete slice;
        }
        delete left;
        delete whole;
    }
    f->LeaveInsideCondition();
    delete own;
    if (failed) {
        for (unsigned i = 0; i < results.Size(); i++) delete static_cast<VeriBaseValue *>(results.At(i));
        return nullptr;
    }
    if (!results.Size()) return _left->StaticEvaluate(size, frame, target, quiet);
    VeriBaseValue *result = static_cast<VeriBaseValue *>(results.At(0));
    // The single answers are joined by a logical or: one match gives 1 even beside unknown
    // answers, and without a match an unknown one leaves x. Each pass frees both inputs and keeps
    // the combination.
    for (unsigned i = 1; i < results.Size(); i++) {
        VeriBaseValue *next = static_cast<VeriBaseValue *>(results.At(i));
        VeriBaseValue *combined = result && next ? VeriBaseValue::BinaryOperate(result, next, size, VERI_LOGOR, this) : nullptr;
        delete result;
        delete next;
        result = combined;
    }
    return result;
}

// ---- Unary operators ----

VeriBaseValue *StaticUnaryOperate(const VeriBaseValue *value, int size, unsigned operator_token)
{
    // The value stays with the caller and the result is a new one. As in BinaryOperate, the sign
    // of `size` is the signing, and 0 keeps the width the operation itself produces.
    if (!value) return nullptr;
    if (value->Type() == VeriBaseValue::MIN_TYP_MAX) {
        VeriBaseValue *min = StaticUnaryOperate(value->GetMin(), size, operator_token);
        VeriBaseValue *typ = StaticUnaryOperate(value->GetTyp(), size, operator_token);
        VeriBaseValue *max = StaticUnaryOperate(value->GetMax(), size, operator_token);
        VeriBaseValue *result = min && typ && max ? new VeriMinTypMaxValue(min, typ, max) : nullptr;
        delete min;
        delete typ;
        delete max;
        return result;
    }
    const unsigned is_real = value->Type() == VeriBaseValue::REAL;
    if (is_real) {
        const double d = value->Real();
        switch (operator_token) {
        case VERI_PLUS: return new VeriReal(d);
        case VERI_MINUS: return new VeriReal(-d);
        case VERI_LOGNOT: return new VeriReal(d == 0.0 ? 1.0 : 0.0);
        default: break;
        }
    }
    char *bits = value->GetBinaryString();
    if (!bits) return nullptr;
    const uint64_t n = Magnitude(size);
    const unsigned is_signed = size < 0 ? 1 : 0;
    char *q = nullptr;
    switch (operator_token) {
    case VERI_PLUS: q = Strings::dup(bits); break;
    case VERI_MINUS:
        // Negation carries through the whole number, so one unknown bit makes all of them unknown,
        // at the context width if there is one and at the operand's own width otherwise.
        q = BitStrings::HasXZ(bits) ? BitStrings::AllX(n ? n : Strings::len(bits)) : BitStrings::Negate(bits);
        break;
    case VERI_LOGNOT: q = BitStrings::LogicalNot(bits); break;
    case VERI_REDNOT: q = BitStrings::BitNot(bits); break;
    case VERI_REDAND: q = BitStrings::ReduceAnd(bits); break;
    case VERI_REDOR: q = BitStrings::ReduceOr(bits); break;
    case VERI_REDXOR: q = BitStrings::ReduceXor(bits); break;
    // The inverted reductions are the plain reduction followed by an inversion of its single bit,
    // so an x from the reduction stays x.
    case VERI_REDNAND: case VERI_REDNOR: case VERI_REDXNOR: {
        char *reduced = operator_token == VERI_REDNAND  ? BitStrings::ReduceAnd(bits)
                        : operator_token == VERI_REDNOR ? BitStrings::ReduceOr(bits)
                                                        : BitStrings::ReduceXor(bits);
        q = BitStrings::BitNot(reduced);
        Strings::free(reduced);
        break;
    }
    default: break;
    }
    Strings::free(bits);
    if (!q) return nullptr;
    // The sign operators keep an integer an integer; the other operators turn it into a based
    // number, whose width then matters to whoever uses it.
    if (value->Type() == VeriBaseValue::INTEGER && (operator_token == VERI_PLUS || operator_token == VERI_MINUS) &&
        !BitStrings::HasXZ(q)) {
        const int result = BitStrings::BinToInt(q, is_signed);
        Strings::free(q);
        return new VeriInteger(result);
    }
    return FromBits(q, n, is_signed);
}

namespace {

// These operators hand the context width on to their operand. The reductions and the logical not
// look at the operand at its own size, as added sign or zero bits could change an and-reduction.
unsigned IsContextUnary(unsigned token) { return token == VERI_PLUS || token == VERI_MINUS || token == VERI_REDNOT; }

unsigned IsSupportedUnary(unsigned token)
{
    switch (token) {
    case VERI_PLUS: case VERI_MINUS: case VERI_LOGNOT: case VERI_REDNOT: case VERI_REDAND: case VERI_REDOR:
    case VERI_REDXOR: case VERI_REDNAND: case VERI_REDNOR: case VERI_REDXNOR:
        return 1;
    default: return 0;
    }
}

} // namespace

// Works in two passes: inwards to record the width of each operator, then outwards to apply them
// to the innermost value. In !(-a) the logical not records 0, so the minus takes the size of a
// rather than that of the surroundings.
VeriBaseValue *VeriUnaryOperator::StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                                 unsigned quiet) const
{
    if (!_arg || (frame && frame->IsJumpPending())) return nullptr;
    // A chain of unary operators: each hands its operand the width it works at.
    Array chain(4);
    Array sizes(4);
    const VeriExpression *node = this;
    int incoming = size;
    for (;;) {
        const unsigned token = node->OperType();
        // Support is checked for the whole chain before anything is evaluated, so an unknown
        // operator costs no work and leaves no value to free.
        if (!IsSupportedUnary(token)) {
            if (!quiet) node->Warning("%s is not supported for static elaboration", PrintToken(token));
            return nullptr;
        }
        int width = 0;
        if (IsContextUnary(token))
            width = incoming ? incoming : eval_util::ToSize(eval_util::CachedSizeSign(node->GetArg(), frame, target));
        chain.InsertLast(node);
        sizes.InsertLast(reinterpret_cast<void *>((intptr_t)width));
        const VeriExpression *arg = node->GetArg();
        if (!arg || arg->GetClassId() != ID_VeriUnaryOperator) break;
        node = arg;
        incoming = width;
    }
    const VeriExpression *innermost = static_cast<const VeriExpression *>(chain.GetLast())->GetArg();
    if (!innermost) return nullptr;
    const int innermost_width = (int)reinterpret_cast<intptr_t>(sizes.GetLast());
    VeriBaseValue *value = innermost->StaticEvaluate(innermost_width, frame, nullptr, quiet);
    for (unsigned i = chain.Size(); value && i-- > 0;) {
        const VeriExpression *op = static_cast<const VeriExpression *>(chain.At(i));
        const int width = (int)reinterpret_cast<intptr_t>(sizes.At(i));
        // The value from the operator below may have another width than this one works at: in
        // -(!a) a single bit has to be widened before it is negated.
        if (width && value->Type() != VeriBaseValue::STRING) {
            value = value->Adjust((unsigned)Magnitude(width), width < 0 ? 1 : 0, 0, 0);
            if (!value) return nullptr;
        }
        const int result_size = width ? width : eval_util::ToSize(eval_util::CachedSizeSign(op, frame, target));
        VeriBaseValue *result = StaticUnaryOperate(value, result_size, op->OperType());
        delete value;
        value = result;
    }
    return value;
}

// ---- The conditional operator ----

VeriBaseValue *VeriQuestionColon::StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                                 unsigned quiet) const
{
    if (!size) size = eval_util::ToSize(eval_util::CachedSizeSign(this, frame, target));
    // A chain of conditions whose chosen operand is another condition is walked in a loop.
    const VeriExpression *node = this;
    VeriBaseValue *result = nullptr;
    for (;;) {
        const VeriExpression *cond = node->GetCondition();
        VeriBaseValue *c = cond ? cond->StaticEvaluate(0, frame, nullptr, quiet) : nullptr;
        if (!c) return nullptr;
        // A real condition is true when it is not 0.0 (0.25 and infinity alike).
        if (c->Type() == VeriBaseValue::REAL) {
            const unsigned real_true = c->Real() != 0.0;
            delete c;
            c = new VeriInteger(real_true ? 1 : 0);
        }
        // A condition with a known one bit is true even with x or z bits beside it; only an
        // unknown truth merges the operands.
        VeriBaseValue *truth = StaticUnaryOperate(c, 1, VERI_REDOR);
        delete c;
        if (!truth) return nullptr;
        const unsigned known = !truth->HasXZ();
        const unsigned is_true = known && truth->Integer();
        delete truth;
        if (known) {
            // With a known condition only the chosen operand is evaluated, which is what lets a
            // recursive constant function stop at its base case.
            const VeriExpression *chosen = is_true ? node->GetThenExpression() : node->GetElseExpression();
            if (!chosen) return nullptr;
            // The next condition is taken up in the same loop with the same size, so a long else
            // chain does not use up the call stack.
            if (chosen->GetClassId() == ID_VeriQuestionColon) {
                node = chosen;
                continue;
            }
            // With a real operand on either side the result is real, whichever is chosen: an
            // integral operand is made at its own width (no context widens it), then converted.
            const unsigned real_result = HasRealOperand(node, frame);
            result = chosen->StaticEvaluate(real_result ? 0 : size, frame, real_result ? nullptr : target, quiet);
            if (result && result->Type() != VeriBaseValue::REAL && result->Type() != VeriBaseValue::ARRAY &&
                result->Type() != VeriBaseValue::ENUM && real_result) {
                // A real cannot express x, so an integral result with unknown bits is converted to
                // 0.0.
                const double real = result->HasXZ() ? 0.0 : result->Real();
                delete result;
                return new VeriReal(real);
            }
            break;
        }
        const VeriExpression *then_expr = node->GetThenExpression(), *else_expr = node->GetElseExpression();
        VeriBaseValue *a = then_expr ? then_expr->StaticEvaluate(size, frame, target, quiet) : nullptr;
        VeriBaseValue *b = else_expr ? else_expr->StaticEvaluate(size, frame, target, quiet) : nullptr;
        if (!a || !b) {
            delete a;
            delete b;
            return nullptr;
        }
        // Reals have no bits to merge, so an unknown condition over a real operand gives 0.0.
        if (a->Type() == VeriBaseValue::REAL || b->Type() == VeriBaseValue::REAL) {
            delete a;
            delete b;
            return new VeriReal(0.0);
        }
        // Both operands take the context's width and sign before their bits are merged.
        if (size && a->Type() != VeriBaseValue::ARRAY && b->Type() != VeriBaseValue::ARRAY) {
            a = a->Adjust((unsigned)Magnitude(size), size < 0 ? 1 : 0, 0, 0);
            b = b->Adjust((unsigned)Magnitude(size), size < 0 ? 1 : 0, 0, 0);
            if (!a || !b) {
                delete a;
                delete b;
                return nullptr;
            }
        }
        unsigned as = 0, bs = 0;
        char *abits = a->GetBinaryString(&as);
        char *bbits = b->GetBinaryString(&bs);
        if (!abits || !bbits) {
            Strings::free(abits);
            Strings::free(bbits);
            delete a;
            return b;
        }
        const uint64_t la = Strings::len(abits), lb = Strings::len(bbits);
        const uint64_t w = la > lb ? la : lb;
        // Each string is widened by its own sign, and only if it is the shorter one. The frees
        // below compare the pointers so that an unchanged string is not freed twice.
        char *wa = la == w ? abits : BitStrings::Resize(abits, w, as);
        char *wb = lb == w ? bbits : BitStrings::Resize(bbits, w, bs);
        // Where both operands have the same known bit it is kept, and where they differ the result
        // is x: 1010 and 1001 merge to 10xx.
        char *merged = BitStrings::Merge(wa, wb);
        if (wa != abits) Strings::free(wa);
        if (wb != bbits) Strings::free(wb);
        Strings::free(abits);
        Strings::free(bbits);
        delete a;
        delete b;
        const unsigned is_signed = size ? (size < 0 ? 1 : 0) : (as && bs);
        return FromBits(merged, Magnitude(size), is_signed);
    }
    if (!result) return nullptr;
    // An array is not adjusted to a bit width, which would destroy its structure; an unpacked one
    // is converted to the target type if there is one.
    if (result->Type() == VeriBaseValue::ARRAY) {
        if (target && !result->IsPacked()) {
            result->SetSignedness(size < 0 ? 1 : 0, target->IsTwoState());
            result = result->ConvertToDataType(target, nullptr, this);
        }
        return result;
    }
    if (result->Type() == VeriBaseValue::ENUM) return result;
    if (!size) return result;
    return result->Adjust((unsigned)Magnitude(size), size < 0 ? 1 : 0, 0, 0);
}

// ---- The conditional predicate ----

VeriBaseValue *VeriCondPredicate::StaticEvaluate(int, VeriConstEvalFrame *frame, VeriConstraint *, unsigned quiet) const
{
    if (!_left || !_right) return nullptr;
    auto truth = [frame, quiet](const VeriExpression *e, unsigned *known) -> unsigned {
        VeriBaseValue *value = e->StaticEvaluate(0, frame, nullptr, quiet);
        *known = value ? 1 : 0;
        // An enumeration value is read through the plain value inside it. The pointer belongs to
        // `value`, so the truth is taken before the delete.
        const VeriBaseValue *plain = value && value->Type() == VeriBaseValue::ENUM ? value->GetEnumValue() : value;
        // An x or z bit makes the condition false rather than unknown, as in an if statement.
        const unsigned t = plain && !plain->HasXZ() && plain->Integer() ? 1 : 0;
        delete value;
        return t;
    };
    unsigned known = 0;
    // A false left side decides the result, and the right one is not evaluated. If the left has no
    // value at all, quiet mode reports this as null, while otherwise it counts as false.
    if (!truth(_left, &known)) return known || !quiet ? eval_util::Bit(0) : nullptr;
    const unsigned right = truth(_right, &known);
    if (!known && quiet) return nullptr;
    return eval_util::Bit(right);
}
