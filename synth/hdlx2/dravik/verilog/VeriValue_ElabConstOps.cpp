// RTL values: the operator interface, the double dispatch of binary operators on the kinds
// of both operands, and the arithmetic of integer and real constants.
#include <cmath>
#include <cstdint>

#include "Array.h"
#include "KernelAssert.h"
#include "Net.h"
#include "RuntimeVariables.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"
#include "VeriValue_Util.h"

using namespace rtl_value;

namespace {

VeriNonConstVal *OneBit(unsigned truth) { return new VeriNonConstVal(truth ? VeriNode::Pwr() : VeriNode::Gnd()); }

// A shift takes integral operands only: a real one (a real override of an untyped parameter)
// is reported as the type checks report a typed one.
unsigned IsShift(const VeriTreeNode *from)
{
    switch (BaseOperator(from->OperType())) {
    case VERI_LSHIFT: case VERI_RSHIFT: case VERI_ARITLSHIFT: case VERI_ARITRSHIFT: return 1;
    default: return 0;
    }
}

// A real and a net value (either side): a constant net value becomes a real; otherwise,
// with veri_synthesize_real_as_integer, the real becomes nets; else the error.
VeriValue *RealWithNets(const VeriTreeNode *from, VeriValue *left, VeriValue *right)
{
    VeriValue *&nets = left->IsReal() ? right : left;
    VeriValue *&real = left->IsReal() ? left : right;
    if (nets->IsConstant()) {
        nets = static_cast<VeriNonConstVal *>(nets)->ToRealValue();
        return right->RealOperation(from, left);
    }
    if (RuntimeVariables::GetInt("veri_synthesize_real_as_integer")) {
        real = real->ToNonConstVal();
        if (!real) {
            delete nets;
            return nullptr;
        }
        return right->NonConstBinaryOperation(from, left);
    }
    if (IsShift(from)) from->Error("illegal context for real expression");
    else from->Error("illegal operation with real number");
    delete left;
    delete right;
    return nullptr;
}

// An operand that can never be one.
VeriValue *NoOperand(VeriValue *value, VeriValue *other)
{
    DRAVIK_ASSERT(0 && "operand of an operator");
    delete value;
    delete other;
    return nullptr;
}

// A scope value as an operand: the error, both operands gone.
VeriValue *ScopeOperand(const VeriTreeNode *from, VeriValue *value, VeriValue *other)
{
    DRAVIK_ASSERT(from);
    if (from) from->Error("illegal operand for operator %s", OperatorText(from));
    delete value;
    delete other;
    return nullptr;
}

// a ** e on 32-bit integers, wrapping; e >= 1.
uint32_t PowerWrapped(uint32_t a, uint32_t e)
{
    uint32_t result = 1;
    while (e) {
        if (e & 1u) result *= a;
        a *= a;
        e >>= 1;
    }
    return result;
}

} // namespace

// ---- Dispatch ----

VeriValue *VeriIntValue::BinaryOperation(const VeriTreeNode *from, VeriValue *right)
{
    DRAVIK_ASSERT(from);
    return right ? right->BinaryOperationOnRight(from, this) : this;
}

VeriValue *VeriIntValue::RealOperation(const VeriTreeNode *from, VeriValue *left)
{
    if (!left) return this;
    return ToRealValue()->RealOperation(from, left);
}

VeriValue *VeriIntValue::NonConstBinaryOperation(const VeriTreeNode *from, VeriValue *left)
{
    if (!left) return this;
    return ToNonConstVal()->NonConstBinaryOperation(from, left);
}

VeriValue *VeriRealValue::BinaryOperation(const VeriTreeNode *from, VeriValue *right)
{
    DRAVIK_ASSERT(from);
    return right ? right->RealOperation(from, this) : this;
}

VeriValue *VeriRealValue::BinaryOperationOnRight(const VeriTreeNode *from, VeriValue *left)
{
    if (!left) return this;
    return RealOperation(from, static_cast<VeriIntValue *>(left)->ToRealValue());
}

VeriValue *VeriRealValue::NonConstBinaryOperation(const VeriTreeNode *from, VeriValue *left)
{
    if (!left) return this;
    return RealWithNets(from, left, this);
}

VeriValue *VeriNonConstVal::BinaryOperation(const VeriTreeNode *from, VeriValue *right)
{
    DRAVIK_ASSERT(from);
    return right ? right->NonConstBinaryOperation(from, this) : this;
}

VeriValue *VeriNonConstVal::BinaryOperationOnRight(const VeriTreeNode *from, VeriValue *left)
{
    if (!left) return this;
    return NonConstBinaryOperation(from, left->ToNonConstVal());
}

VeriValue *VeriNonConstVal::RealOperation(const VeriTreeNode *from, VeriValue *left)
{
    if (!left) return this;
    return RealWithNets(from, left, this);
}

// Constants and composites work as net values.
#define DRAVIK_AS_NETS(cls)                                                                              \
    VeriValue *cls::UnaryOperation(const VeriTreeNode *from) { return ToNonConstVal()->UnaryOperation(from); } \
    VeriValue *cls::BinaryOperation(const VeriTreeNode *from, VeriValue *right)                           \
    {                                                                                                    \
        VeriNonConstVal *nets = ToNonConstVal();                                                         \
        return nets ? nets->BinaryOperation(from, right) : (delete right, nullptr);                      \
    }                                                                                                    \
    VeriValue *cls::BinaryOperationOnRight(const VeriTreeNode *from, VeriValue *left)                    \
    {                                                                                                    \
        VeriNonConstVal *nets = ToNonConstVal();                                                         \
        return nets ? nets->BinaryOperationOnRight(from, left) : (delete left, nullptr);                 \
    }                                                                                                    \
    VeriValue *cls::RealOperation(const VeriTreeNode *from, VeriValue *left)                             \
    {                                                                                                    \
        VeriNonConstVal *nets = ToNonConstVal();                                                         \
        return nets ? nets->RealOperation(from, left) : (delete left, nullptr);                          \
    }                                                                                                    \
    VeriValue *cls::NonConstBinaryOperation(const VeriTreeNode *from, VeriValue *left)                   \
    {                                                                                                    \
        VeriNonConstVal *nets = ToNonConstVal();                                                         \
        return nets ? nets->NonConstBinaryOperation(from, left) : (delete left, nullptr);                \
    }

DRAVIK_AS_NETS(VeriConstValue)
DRAVIK_AS_NETS(VeriCompositeValue)
#undef DRAVIK_AS_NETS

// Min:typ:max values work as their typ, access values as a copy of what they refer to.
#define DRAVIK_FORWARD(cls, TAKE)                                                              \
    VeriValue *cls::UnaryOperation(const VeriTreeNode *from)                                   \
    {                                                                                          \
        VeriValue *value = TAKE;                                                               \
        delete this;                                                                           \
        return value ? value->UnaryOperation(from) : nullptr;                                  \
    }                                                                                          \
    VeriValue *cls::BinaryOperation(const VeriTreeNode *from, VeriValue *right)                \
    {                                                                                          \
        VeriValue *value = TAKE;                                                               \
        delete this;                                                                           \
        return value ? value->BinaryOperation(from, right) : (delete right, nullptr);          \
    }                                                                                          \
    VeriValue *cls::BinaryOperationOnRight(const VeriTreeNode *from, VeriValue *left)          \
    {                                                                                          \
        VeriValue *value = TAKE;                                                               \
        delete this;                                                                           \
        return value ? value->BinaryOperationOnRight(from, left) : (delete left, nullptr);     \
    }                                                                                          \
    VeriValue *cls::RealOperation(const VeriTreeNode *from, VeriValue *left)                   \
    {                                                                                          \
        VeriValue *value = TAKE;                                                               \
        delete this;                                                                           \
        return value ? value->RealOperation(from, left) : (delete left, nullptr);              \
    }                                                                                          \
    VeriValue *cls::NonConstBinaryOperation(const VeriTreeNode *from, VeriValue *left)         \
    {                                                                                          \
        VeriValue *value = TAKE;                                                               \
        delete this;                                                                           \
        return value ? value->NonConstBinaryOperation(from, left) : (delete left, nullptr);    \
    }

DRAVIK_FORWARD(VeriMinTypMaxVal, TakeTyp())
DRAVIK_FORWARD(VeriAccessValue, CopyOfAccessed())
#undef DRAVIK_FORWARD

#define DRAVIK_SCOPE_OPERAND(cls)                                                                                 \
    VeriValue *cls::UnaryOperation(const VeriTreeNode *from) { return ScopeOperand(from, this, nullptr); }      \
    VeriValue *cls::BinaryOperation(const VeriTreeNode *from, VeriValue *right) { return ScopeOperand(from, this, right); } \
    VeriValue *cls::BinaryOperationOnRight(const VeriTreeNode *from, VeriValue *left)                          \
    {                                                                                                          \
        return ScopeOperand(from, this, left);                                                                 \
    }                                                                                                          \
    VeriValue *cls::RealOperation(const VeriTreeNode *from, VeriValue *left) { return ScopeOperand(from, this, left); } \
    VeriValue *cls::NonConstBinaryOperation(const VeriTreeNode *from, VeriValue *left)                         \
    {                                                                                                          \
        return ScopeOperand(from, this, left);                                                                 \
    }

DRAVIK_SCOPE_OPERAND(VeriScopeValue)
#undef DRAVIK_SCOPE_OPERAND

#define DRAVIK_NO_OPERAND(cls)                                                                              \
    VeriValue *cls::UnaryOperation(const VeriTreeNode *) { return NoOperand(this, nullptr); }             \
    VeriValue *cls::BinaryOperation(const VeriTreeNode *, VeriValue *right) { return NoOperand(this, right); } \
    VeriValue *cls::BinaryOperationOnRight(const VeriTreeNode *, VeriValue *left) { return NoOperand(this, left); } \
    VeriValue *cls::RealOperation(const VeriTreeNode *, VeriValue *left) { return NoOperand(this, left); } \
    VeriValue *cls::NonConstBinaryOperation(const VeriTreeNode *, VeriValue *left) { return NoOperand(this, left); }

DRAVIK_NO_OPERAND(VeriGenerateForValue)
DRAVIK_NO_OPERAND(VeriDualPortRamValue)
DRAVIK_NO_OPERAND(VeriRangeValue)
#undef DRAVIK_NO_OPERAND

// ---- Integers ----

VeriValue *VeriIntValue::UnaryOperation(const VeriTreeNode *from)
{
    DRAVIK_ASSERT(from);
    const uint32_t n = (uint32_t)_value;
    unsigned truth = 0;
    switch (BaseOperator(from->OperType())) {
    case VERI_PLUS: return this;
    case VERI_MINUS: _value = (int)(0u - n); return this;
    case VERI_REDNOT: _value = (int)~n; return this;
    case VERI_INC_OP: _value = (int)(n + 1u); return this;
    case VERI_DEC_OP: _value = (int)(n - 1u); return this;
    case VERI_LOGNOT:
    case VERI_REDNOR: truth = n == 0; break;
    case VERI_REDAND: truth = n == ~0u; break;
    case VERI_REDOR: truth = n != 0; break;
    case VERI_REDNAND: truth = n != ~0u; break;
    case VERI_REDXOR:
    case VERI_REDXNOR:
        truth = (unsigned)__builtin_popcount(n) & 1u;
        if (from->OperType() == VERI_REDXNOR) truth ^= 1u;
        break;
    default: from->Error("operator '%s' is not yet supported for synthesis", OperatorText(from)); break;
    }
    delete this;
    return OneBit(truth);
}

VeriValue *VeriIntValue::BinaryOperationOnRight(const VeriTreeNode *from, VeriValue *left)
{
    if (!left) return this;
    DRAVIK_ASSERT(from);
    const int64_t l = static_cast<VeriIntValue *>(left)->_value, r = _value;
    const uint32_t ul = (uint32_t)l, ur = (uint32_t)r;
    delete left;
    int truth = -1;
    switch (BaseOperator(from->OperType())) {
    case VERI_PLUS: _value = (int)(ul + ur); return this;
    case VERI_MINUS: _value = (int)(ul - ur); return this;
    case VERI_MUL: _value = (int)(ul * ur); return this;
    case VERI_DIV:
    case VERI_MOD:
        if (!r) {
            from->Warning("attempt to divide by 0; returning x");
            delete this;
            return ValueOf(X(), 32);
        }
        // In 64 bits, so that INT_MIN / -1 and INT_MIN % -1 wrap instead of trapping.
        if (BaseOperator(from->OperType()) == VERI_DIV) _value = (int)(uint32_t)(l / r);
        else _value = (int)(uint32_t)(l < 0 ? -((-l) % (r < 0 ? -r : r)) : l % (r < 0 ? -r : r));
        return this;
    case VERI_REDAND: _value = (int)(ul & ur); return this;
    case VERI_REDOR: _value = (int)(ul | ur); return this;
    case VERI_REDXOR: _value = (int)(ul ^ ur); return this;
    case VERI_REDXNOR: _value = (int)(~ur ^ ul); return this;
    case VERI_LSHIFT:
    case VERI_ARITLSHIFT: _value = ur < 32 ? (int)(ul << ur) : 0; return this;
    case VERI_RSHIFT: _value = ur < 32 ? (int)(ul >> ur) : 0; return this;
    case VERI_ARITRSHIFT:
        if (ur < 32) _value = (int)(l < 0 ? ~(~ul >> ur) : ul >> ur);
        else _value = l < 0 ? -1 : 0;
        return this;
    case VERI_POWER:
        if (r >= 1) {
            const uint32_t product = PowerWrapped(ul, ur);
            if (!product && l) from->Warning("result of this %s operation does not fit in %d bits", "**", 32);
            _value = (int)product;
        } else if (r == 0) {
            _value = 1;
        } else if (!l) {
            delete this;
            return ValueOf(X(), 32);
        } else {
            // A negative exponent: 1 stays 1, -1 alternates in sign, every other base truncates to 0.
            _value = l == 1 ? 1 : l == -1 ? ((r & 1) ? -1 : 1) : 0;
        }
        return this;
    case VERI_GT: truth = l > r; break;
    case VERI_LT: truth = l < r; break;
    case VERI_GEQ: truth = l >= r; break;
    case VERI_LEQ: truth = l <= r; break;
    case VERI_LOGEQ:
    case VERI_CASEEQ:
    case VERI_WILDEQUALITY: truth = l == r; break;
    case VERI_LOGNEQ:
    case VERI_CASENEQ:
    case VERI_WILDINEQUALITY: truth = l != r; break;
    case VERI_LOGAND: truth = l && r; break;
    case VERI_LOGOR: truth = l || r; break;
    case VERI_RIGHTARROW: truth = !l || r; break;
    case VERI_LOG_EQUIVALENCE: truth = (l != 0) == (r != 0); break;
    default:
        from->Error("illegal operator on integer number");
        truth = 0;
        break;
    }
    delete this;
    return OneBit((unsigned)truth);
}

// ---- Reals ----

VeriValue *VeriRealValue::UnaryOperation(const VeriTreeNode *from)
{
    DRAVIK_ASSERT(from);
    switch (BaseOperator(from->OperType())) {
    case VERI_PLUS: return this;
    case VERI_MINUS: _value = -_value; return this;
    case VERI_INC_OP: _value += 1.0; return this;
    case VERI_DEC_OP: _value -= 1.0; return this;
    case VERI_LOGNOT: {
        const unsigned truth = _value == 0.0;
        delete this;
        return OneBit(truth);
    }
    default: from->Error("illegal operator for real numbers"); return this;
    }
}

VeriValue *VeriRealValue::RealOperation(const VeriTreeNode *from, VeriValue *left)
{
    if (!left) return this;
    DRAVIK_ASSERT(from);
    const double l = static_cast<VeriRealValue *>(left)->_value, r = _value;
    delete left;
    unsigned truth = 0;
    switch (BaseOperator(from->OperType())) {
    case VERI_PLUS: _value = l + r; return this;
    case VERI_MINUS: _value = l - r; return this;
    case VERI_MUL: _value = l * r; return this;
    case VERI_DIV:
        if (r == 0.0) {
            from->Warning("attempt to divide by 0; returning x");
            delete this;
            return new VeriNonConstVal(X());
        }
        _value = l / r;
        return this;
    case VERI_POWER: _value = std::pow(l, r); return this;
    case VERI_GT: truth = l > r; break;
    case VERI_LT: truth = l < r; break;
    case VERI_GEQ: truth = l >= r; break;
    case VERI_LEQ: truth = l <= r; break;
    case VERI_LOGEQ:
    case VERI_WILDEQUALITY: truth = l == r; break;
    case VERI_LOGNEQ:
    case VERI_WILDINEQUALITY: truth = !(l == r); break;
    default:
        if (IsShift(from)) from->Error("illegal context for real expression");
        else from->Error("illegal operator on real number");
        break;
    }
    delete this;
    return OneBit(truth);
}
