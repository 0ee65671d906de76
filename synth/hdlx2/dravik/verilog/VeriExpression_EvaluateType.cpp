// Type evaluation: the elaboration-time type of every expression and data type as a new
// constraint owned by the caller. Nothing returned is shared: records own their members.
// Sizes are computed in 64 bits and a size beyond 2^31-1 gives no type. Left-deep
// operator chains and else-chains of '?:' are walked in loops, not by recursion.
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriElab_Util.h"
#include "VeriExprEval_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriScope.h"
#include "VeriTokenGroups.h"
#include "VeriTokens.h"

namespace {

// Range bounds are stored as int, so widths and bounds are worked out in int64_t and compared with
// this limit before they are narrowed. A vector of exactly this width still has an int upper bound
// of width-1.
constexpr int64_t kMaxSize = 0x7fffffffll;

// Messages of evaluations whose result is only a probe.
class QuietScope {
public:
    // Suppression starts here and ends in the destructor, so a return from the middle of the
    // guarded block still restores the messages.
    QuietScope() { MessagePrinter::BeginSuppression(); }
    ~QuietScope() { MessagePrinter::EndSuppression(); }
    // A copy would run the destructor a second time and end a suppression that it had not begun.
    QuietScope(const QuietScope &) = delete;
    QuietScope &operator=(const QuietScope &) = delete;
};

// The keyword of a computed vector: bit when two-state, else logic (SystemVerilog) or reg.
unsigned ResultKeyword(unsigned two_state)
{
    // Two-state wins in either language; the language matters only for the four-state keyword.
    if (two_state) return VERI_BIT;
    return VeriNode::IsSystemVerilog() ? (unsigned)VERI_LOGIC : (unsigned)VERI_REG;
}

// A vector [width-1:0] of the keyword; a scalar for width < 2 unless always_vector.
VeriConstraint *BitVector(int64_t width, unsigned keyword, unsigned always_vector)
{
    // The element is built before the width is checked, so the failing path below has to delete
    // it. Width 8 gives [7:0] over the keyword. Width 1 gives a plain scalar, or [0:0] with
    // always_vector. Without always_vector a width of 0 also gives the scalar, while with it a
    // width of 0 gives null.
    VeriConstraint *element = new VeriScalarTypeConstraint(keyword);
    if (width < 2 && !always_vector) return element;
    if (width < 1 || width > kMaxSize) {
        delete element;
        return nullptr;
    }
    VeriRangeConstraint *range = new VeriRangeConstraint((int)(width - 1), 0);
    // RangeFlag1 marks a packed dimension: ApplyDimensionConstraints sets it on packed ranges and
    // clears it on unpacked ones. A computed vector is a packed one.
    range->SetRangeFlag1();
    return new VeriArrayConstraint(range, element);
}

// A missing type counts as width 0, which lets MergeOperands compare the two widths before it
// knows that both operands have a type.
unsigned Width(const VeriConstraint *c) { return c ? c->NumOfBits() : 0; }
unsigned IsReal(const VeriConstraint *c) { return c && c->IsRealType() ? 1 : 0; }
unsigned IsShortReal(const VeriConstraint *c) { return c && c->GetType() == VERI_SHORTREAL ? 1 : 0; }

// An enumeration gives way to its base type.
VeriConstraint *EnumToBase(VeriConstraint *c)
{
    // Consumes its argument. Null and types that are not enumerations come back as the same
    // object; an enumeration without a base constraint ends as null.
    if (!c || !c->IsEnumConstraint()) return c;
    const VeriConstraint *base = c->GetEnumBaseConstraint();
    // The base belongs to the enumeration, so it is copied before its owner is deleted.
    VeriConstraint *copy = base ? base->Copy() : nullptr;
    delete c;
    return copy;
}

// A real operand makes the result real; shortreal only when both operands are.
VeriConstraint *RealResult(VeriConstraint *left, VeriConstraint *right)
{
    // Both operands are consumed. The one handed back has its pointer cleared, so the two deletes
    // at the end free just what is left over. The checks run from both shortreal, to a real on the
    // right, to a real on the left. What remains is a shortreal beside a non-real operand, such as
    // shortreal + int, and that gives a new real.
    VeriConstraint *result = nullptr;
    if (IsShortReal(left) && IsShortReal(right)) {
        result = left;
        left = nullptr;
    } else if (IsReal(right) && !IsShortReal(right)) {
        result = right;
        right = nullptr;
    } else if (IsReal(left) && !IsShortReal(left)) {
        result = left;
        left = nullptr;
    } else {
        result = new VeriScalarTypeConstraint(VERI_REAL);
    }
    delete left;
    delete right;
    return result;
}

// The arithmetic merge of two operand types (both consumed). The '?:' form also keeps the
// then-branch when both branches are enumerations.
VeriConstraint *MergeOperands(VeriConstraint *left, VeriConstraint *right, unsigned conditional)
{
    // The widths are read up front because the branches below compare them before deciding which
    // operand to delete.
    const unsigned wl = Width(left), wr = Width(right);
    // With one type missing, the other is kept if it has any width. A right type of width 0 beside
    // a missing left one is deleted and the answer is null, as it is when both are missing.
    if (!left || !right) {
        VeriConstraint *keep = wr > wl ? right : left;
        if (keep != left) delete left;
        if (keep != right) delete right;
        return keep;
    }
    if (IsReal(left) || IsReal(right)) return RealResult(left, right);
    // Equal scalar types stay what they are: int + int remains int instead of turning into a
    // vector [31:0]. This is tested before the vector is built, which would lose the keyword.
    const unsigned same_scalar =
        left->IsScalarType() && right->IsScalarType() && left->GetType() == right->GetType();
    if (same_scalar || (conditional && left->IsEnumConstraint() && right->IsEnumConstraint())) {
        delete right;
        return left;
    }
    // An unpacked operand has no vector form to merge into, so the wider of the two types is kept
    // whole. On equal widths the left one stays.
    if (!left->IsPacked() || !right->IsPacked()) {
        VeriConstraint *keep = wr > wl ? right : left;
        delete (keep == left ? right : left);
        return keep;
    }
    // The result is as wide as the wider operand, with no extra carry bit: logic [7:0] with bit
    // [3:0] gives logic [7:0]. One four-state operand makes the result four-state, and two one-bit
    // operands give a scalar.
    VeriConstraint *result = BitVector(wl > wr ? wl : wr, ResultKeyword(left->IsTwoState() && right->IsTwoState()), 0);
    if (result) {
        // One unsigned operand makes the whole result unsigned.
        result->SetSigning(left->IsSigned() && right->IsSigned() ? VERI_SIGNED : VERI_UNSIGNED);
        // The mark holds a net keyword, set where net data types are evaluated. It is carried over
        // from the left operand alone.
        if (left->GetMark()) result->SetMark(left->GetMark());
    }
    delete left;
    delete right;
    return result;
}

// Tells whether the spine walk of VeriBinaryOperator::EvaluateType may step into a node. Sequence
// concatenations count because they are read through the same OperType, GetLeft and GetRight
// calls.
unsigned IsBinaryNode(const VeriExpression *e)
{
    if (!e) return 0;
    const unsigned id = e->GetClassId();
    return id == ID_VeriBinaryOperator || id == ID_VeriSequenceConcat ? 1 : 0;
}

// What a binary operator token yields.
enum BinaryKind { ARITHMETIC, ONE_BIT, LEFT_ONLY, POWER, INC_DEC, NO_TYPE };

// This choice decides which operands get evaluated at all, so a token put in the wrong group
// changes both the type and the walk down the left spine.
BinaryKind KindOfBinary(unsigned token)
{
    switch (token) {
    // The reduction tokens also stand for the two-operand bitwise operators. Here they merge both
    // operand widths, while VeriUnaryOperator gives one bit for the same tokens.
    case VERI_MOD: case VERI_PLUS: case VERI_MINUS: case VERI_MUL: case VERI_DIV: case VERI_REDAND: case VERI_REDOR:
    case VERI_REDXOR: case VERI_REDXNOR: case VERI_PLUS_ASSIGN: case VERI_MINUS_ASSIGN: case VERI_MUL_ASSIGN:
    case VERI_DIV_ASSIGN: case VERI_MOD_ASSIGN: case VERI_AND_ASSIGN: case VERI_OR_ASSIGN: case VERI_XOR_ASSIGN:
        return ARITHMETIC;
    // The right operand of a shift or an assignment does not affect the result type, so it is not
    // evaluated.
    case VERI_LSHIFT: case VERI_RSHIFT: case VERI_ARITLSHIFT: case VERI_ARITRSHIFT: case VERI_EQUAL:
    case VERI_EQUAL_ASSIGN: case VERI_LSHIFT_ASSIGN: case VERI_RSHIFT_ASSIGN: case VERI_ALSHIFT_ASSIGN:
    case VERI_ARSHIFT_ASSIGN:
        return LEFT_ONLY;
    case VERI_POWER: return POWER;
    case VERI_INC_OP: case VERI_DEC_OP: return INC_DEC;
    // Reached just for tokens not listed above, so a token in one of the groups keeps that group
    // whatever IsOneBitBinaryToken says of it.
    default: return IsOneBitBinaryToken(token) ? ONE_BIT : NO_TYPE;
    }
}

// The spine walk and ApplyBinary have to agree on this. Where it is 0 the left operand is not
// evaluated and ApplyBinary is handed a null left type.
unsigned UsesLeftOperand(BinaryKind kind) { return kind != ONE_BIT && kind != NO_TYPE ? 1 : 0; }

// One binary operator applied to its left operand's type (consumed; evaluated by the
// caller) and its own right operand.
VeriConstraint *ApplyBinary(const VeriExpression *node, VeriConstraint *left, VeriConstEvalFrame *frame,
                            VeriDataFlow *flow)
{
    // Ownership of left passes in here, so each case either returns it, hands it to a merge or
    // deletes it. The right operand is evaluated just in the cases that need its type.
    const BinaryKind kind = KindOfBinary(node->OperType());
    const VeriExpression *right_expr = node->GetRight();
    VeriConstraint *result = nullptr;
    switch (kind) {
    case ARITHMETIC: {
        // A right operand that is itself a long chain runs its own walk; the loop of the caller
        // flattens the left side only.
        VeriConstraint *right = right_expr ? right_expr->EvaluateType(frame, flow, nullptr) : nullptr;
        result = MergeOperands(left, right, 0);
        break;
    }
    case ONE_BIT:
        delete left;
        // A comparison or logical operator gives one four-state bit, whatever its operands are.
        result = new VeriScalarTypeConstraint(VERI_REG);
        break;
    case LEFT_ONLY: result = left; break;
    case POWER: {
        VeriConstraint *right = right_expr ? right_expr->EvaluateType(frame, flow, nullptr) : nullptr;
        // A real operand on either side decides the type before the language and the runtime
        // setting are looked at.
        if (left && right && (IsReal(left) || IsReal(right))) {
            result = RealResult(left, right);
        } else if (!VeriNode::IsSystemVerilog() && RuntimeVariables::GetInt("veri_follow_lrm_for_type_of_power_op") &&
                   left && right &&
                   (left->IsIntegerType() || right->IsIntegerType() || left->IsSigned() || right->IsSigned())) {
            // Outside SystemVerilog, with the runtime variable set, one integer or signed operand
            // is enough to make the power real. In the other cases the power has the type of its
            // left operand: an 8-bit base gives 8 bits for any exponent type.
            delete left;
            delete right;
            result = new VeriScalarTypeConstraint(VERI_REAL);
        } else {
            delete right;
            result = left;
        }
        break;
    }
    case INC_DEC:
        result = left;
        // When no left operand gave a type, the operand on the right supplies it.
        if (!result && right_expr) result = right_expr->EvaluateType(frame, flow, nullptr);
        break;
    case NO_TYPE: delete left; break;
    }
    // The result of an operator is no longer a value of the enumeration. A shifted enumeration
    // operand, for one, arrives here with its enumeration type and leaves with the base type.
    return EnumToBase(result);
}

// ---- Constant integers of types (sizes, counts, bounds) ----

unsigned ConstInteger(const VeriExpression *expr, int64_t *value, unsigned depth);

unsigned ConstIntegerOfId(const VeriIdDef *id, int64_t *value, unsigned depth)
{
    // Type parameters hold no integer. IsEvaluating stops a parameter whose initial value leads
    // back to itself: the second visit answers 0 instead of recursing.
    if (!id || !id->IsParam() || id->IsTypeParam() || id->IsEvaluating()) return 0;
    const VeriExpression *initial = id->GetInitialValue();
    if (!initial) return 0;
    VeriIdDef *mutable_id = const_cast<VeriIdDef *>(id);
    // The mark sits on the shared identifier, hence the const_cast. It has to be cleared on every
    // way out, so keep returns out of the lines between setting and clearing; a mark left behind
    // would make later lookups of this parameter fail.
    mutable_id->SetEvaluating();
    const unsigned ok = ConstInteger(initial, value, depth + 1);
    mutable_id->ClearEvaluating();
    return ok;
}

// The integer value of a constant expression made of literals, parameters and integer
// operators; 0 when it cannot be told here.
unsigned ConstInteger(const VeriExpression *expr, int64_t *value, unsigned depth)
{
    // The depth grows by one with each nested expression and parameter, and past 64 the answer is
    // 0, which bounds the recursion.
    if (!expr || depth > 64) return 0;
    // Constant evaluation answers where it can.
    if (VeriBaseValue *v = expr->StaticEvaluate(0, nullptr, nullptr, 0)) {
        // A value with x or z bits is not accepted, and the checks by expression kind below get
        // their turn. The output may already have been written by then, so callers read it only
        // after a return of 1.
        const unsigned ok = v->HasXZ() ? 0 : 1;
        *value = v->Long();
        delete v;
        if (ok) return 1;
    }
    if (expr->IsIntVal()) {
        *value = expr->Integer();
        return 1;
    }
    if (expr->GetClassId() == ID_VeriConstVal) {
        // A string literal has bits but is not taken as an integer, and x or z digits have no
        // integer value.
        if (expr->HasXZ() || expr->IsStringLiteral()) return 0;
        // An unsigned 32'hFFFFFFFF reads as 4294967295 and a signed one as -1. The unsigned case
        // goes through uint32_t so that bit 31 is not spread into the upper half.
        const VeriConstVal *literal = static_cast<const VeriConstVal *>(expr);
        // Integer reads the low 32 bits (a signed literal extended by its sign); a wider
        // literal is read only when its upper bits are clear.
        for (unsigned bit = 32; bit < literal->Size(); bit++)
            if (literal->GetBit(bit) != '0') return 0;
        *value = literal->IsSignedLiteral() ? (int64_t)expr->Integer() : (int64_t)(uint32_t)expr->Integer();
        return 1;
    }
    if (expr->IsMinTypMaxExpr()) {
        const VeriMinTypMaxExpr *m = expr->AsMinTypMaxExpr();
        // Of min:typ:max the typical value is the one that counts, as in
        // VeriMinTypMaxExpr::EvaluateType.
        return ConstInteger(m->GetTypExpr(), value, depth + 1);
    }
    if (expr->IsIdRef()) return ConstIntegerOfId(expr->GetId(), value, depth);
    if (expr->GetClassId() == ID_VeriScopeName) return ConstIntegerOfId(expr->GetId(), value, depth);
    if (expr->GetClassId() == ID_VeriUnaryOperator) {
        int64_t a = 0;
        if (!ConstInteger(expr->GetArg(), &a, depth + 1)) return 0;
        // Plus, minus and logical not are worked out here. Another operator, such as a bitwise
        // not, depends on the operand's width, which is not tracked, and answers 0.
        switch (expr->OperType()) {
        case VERI_PLUS: *value = a; return 1;
        case VERI_MINUS: *value = -a; return 1;
        case VERI_LOGNOT: *value = a ? 0 : 1; return 1;
        default: return 0;
        }
    }
    if (expr->GetClassId() == ID_VeriQuestionColon) {
        int64_t c = 0;
        if (!ConstInteger(expr->GetCondition(), &c, depth + 1)) return 0;
        // Only the chosen branch is evaluated, so the other one may be non-constant or, in a
        // recursive definition, may not end.
        return ConstInteger(c ? expr->GetThenExpression() : expr->GetElseExpression(), value, depth + 1);
    }
    // A system call's name is kept without its '$': compare the call's id.
    if (expr->GetClassId() == ID_VeriSystemFunctionCall && expr->GetFunctionType() == VERI_SYS_CALL_CLOG2) {
        const Array *args = expr->GetArguments();
        int64_t a = 0;
        // A negative argument reads as unsigned at a width not known here.
        if (!args || args->Size() != 1 || !ConstInteger(static_cast<const VeriExpression *>(args->At(0)), &a, depth + 1) ||
            a < 0)
            return 0;
        int64_t bits = 0;
        // Counts the bits of a-1, which is the logarithm rounded up. For 8, n starts at 7 and
        // three shifts clear it, giving 3; for 9, n starts at 8 and the count is 4. Arguments 0
        // and 1 both give 0.
        for (uint64_t n = a > 0 ? (uint64_t)(a - 1) : 0; n; n >>= 1) bits++;
        *value = bits;
        return 1;
    }
    if (expr->GetClassId() != ID_VeriBinaryOperator) return 0;
    int64_t a = 0, b = 0;
    // Both operands must be constant, even where one alone would settle the result, as in a
    // multiplication by 0.
    if (!ConstInteger(expr->GetLeft(), &a, depth + 1) || !ConstInteger(expr->GetRight(), &b, depth + 1)) return 0;
    const int64_t limit = (int64_t)1 << 40;
    if (a > limit || a < -limit || b > limit || b < -limit) return 0;
    switch (expr->OperType()) {
    case VERI_PLUS: *value = a + b; return 1;
    case VERI_MINUS: *value = a - b; return 1;
    case VERI_MUL: *value = a * b; return 1;
    // A zero divisor has no value here. Division truncates towards zero and the remainder follows
    // the sign of the first operand, in C++ as in Verilog: -7 / 2 is -3 and -7 % 2 is -1.
    case VERI_DIV: if (!b) return 0; *value = a / b; return 1;
    case VERI_MOD: if (!b) return 0; *value = a % b; return 1;
    case VERI_LSHIFT: case VERI_ARITLSHIFT: if (b < 0 || b > 40) return 0; *value = a << b; return 1;
    case VERI_RSHIFT: case VERI_ARITRSHIFT: if (b < 0 || b > 62) return 0; *value = a >> b; return 1;
    case VERI_POWER: {
        // A negative exponent is left undecided. Exponent 0 skips the loop and gives 1 for any
        // base.
        if (b < 0 || b > 62) return 0;
        int64_t r = 1;
        for (int64_t i = 0; i < b; i++) {
            r *= a;
            if (r > limit || r < -limit) return 0;
        }
        *value = r;
        return 1;
    }
    case VERI_GT: *value = a > b; return 1;
    case VERI_LT: *value = a < b; return 1;
    case VERI_GEQ: *value = a >= b; return 1;
    case VERI_LEQ: *value = a <= b; return 1;
    // Case equality can share the plain comparison because operands with x or z bits were turned
    // away before this point.
    case VERI_LOGEQ: case VERI_CASEEQ: *value = a == b; return 1;
    case VERI_LOGNEQ: case VERI_CASENEQ: *value = a != b; return 1;
    default: return 0;
    }
}

// A constant operand of a type as a 32-bit value.
unsigned TypeConstant(const VeriExpression *expr, int *value)
{
    // The output is written only on success, so a caller that starts its variable at 0 still has 0
    // after a failure; VeriCast and VeriRange build on that. The accepted range is that of a
    // 32-bit int, -2^31 to 2^31-1.
    int64_t v = 0;
    if (!ConstInteger(expr, &v, 0) || v > kMaxSize || v < -kMaxSize - 1) return 0;
    *value = (int)v;
    return 1;
}

// The element of a select from a constraint: a copy of its element, a one-bit scalar for
// a wider packed type, a byte of a string, else none. 'whole' decides the bit's state.
VeriConstraint *SelectedElement(const VeriConstraint *c, const VeriConstraint *whole)
{
    // The order matters. For logic [3:0][7:0] the element is the inner [7:0] and is copied. A
    // packed type without an element, such as an integer type or a packed structure, falls to the
    // single bit. A one-bit scalar cannot be selected from and gives null.
    const VeriConstraint *element = c->GetElementConstraint();
    if (element) return element->Copy();
    if (c->IsPacked() && c->NumOfBits() > 1)
        return new VeriScalarTypeConstraint(whole->IsFourState() ? VERI_REG : VERI_BIT);
    if (c->IsString()) return new VeriScalarTypeConstraint(VERI_BYTE);
    return nullptr;
}

// The last index of a select applied to the prefix's constraint c (consumed).
VeriConstraint *ApplyIndex(VeriConstraint *c, const VeriConstraint *whole, const VeriExpression *index,
                           VeriConstEvalFrame *frame, VeriDataFlow *flow)
{
    // Without an index the prefix's type is handed back untouched, and a null prefix stays null.
    if (!c || !index) return c;
    if (index->IsRange()) {
        // A queue slice is the queue.
        if (c->IsQueue()) return c;
        // The bounds become a range constraint of their own. If they cannot be told, the select
        // has no type and the prefix's constraint still has to be freed.
        VeriConstraint *range = index->EvaluateTypeInNewFrame(frame, flow, nullptr);
        if (!range) {
            delete c;
            return nullptr;
        }
        // A part select of a packed type is packed again: [3:0] taken from logic [7:0] gives a
        // packed [3:0] over one logic bit.
        if (c->IsPacked()) range->SetRangeFlag1();
        // The element is copied out of c here, so c may be deleted only after this line.
        VeriConstraint *result = new VeriArrayConstraint(range, SelectedElement(c, whole));
        delete c;
        return result;
    }
    VeriConstraint *result = SelectedElement(c, whole);
    delete c;
    return result;
}

// A type parameter indexed as a type: its constraint with one more dimension.
VeriConstraint *IndexedTypeParameter(const VeriIdDef *id, const Array *indexes, VeriConstEvalFrame *frame,
                                     VeriDataFlow *flow)
{
    // A message raised while the parameter is tried as a type is held back; failure shows only as
    // a null result.
    QuietScope quiet;
    VeriConstraint *result = id->CreateConstraint(frame, flow, 0);
    // The indexes are applied from last to first so that the first one ends up outermost. T[2][4]
    // wraps T in [0:3] and then wraps that in [0:1].
    for (unsigned i = indexes ? indexes->Size() : 0; result && i-- > 0;) {
        const VeriExpression *index = static_cast<const VeriExpression *>(indexes->At(i));
        VeriConstraint *range = nullptr;
        int size = 0;
        // A range index is evaluated as it stands, while a single constant n must be positive and
        // becomes [0:n-1]. Anything else leaves range null and ends the whole evaluation.
        if (index && index->IsRange()) range = index->EvaluateType(frame, flow, nullptr);
        else if (TypeConstant(index, &size) && size > 0) range = new VeriRangeConstraint(0, size - 1);
        if (!range) {
            delete result;
            return nullptr;
        }
        range->SetRangeFlag1();
        result = new VeriArrayConstraint(range, result);
    }
    return result;
}

unsigned IsTypeName(const VeriExpression *expr)
{
    // VeriCast uses this to tell a type cast from a size cast. The name of a value parameter is no
    // type name, so N'(x) is a size cast, while T'(x) with a type parameter T is a type cast.
    if (!expr) return 0;
    if (expr->IsDataType()) return 1;
    const VeriIdDef *id = expr->GetId();
    return id && (id->IsTypeParam() || id->IsClassOrInterfaceType()) ? 1 : 0;
}

// The methods' result types, by method name.
VeriConstraint *MethodResult(const char *name, const VeriConstraint *prefix)
{
    // The names are compared as text, and a method not listed gives null, which the caller reads
    // as no type. A new built-in method needs an entry here.
    if (!name) return nullptr;
    auto is = [name](const char *text) { return Strings::equal(name, text); };
    if (is("get_coverage") || is("atoreal") || is("get_inst_coverage")) return new VeriScalarTypeConstraint(VERI_REAL);
    if (is("size") || is("compare") || is("constraint_mode") || is("empty") || is("exists") || is("icompare") ||
        is("len") || is("num") || is("rand_mode") || is("randomize"))
        return new VeriScalarTypeConstraint(VERI_INT);
    if (is("atobin") || is("atohex") || is("atoi") || is("atooct")) return new VeriScalarTypeConstraint(VERI_INTEGER);
    if (is("first") || is("last") || is("next") || is("prev")) {
        // The traversal methods serve both enumerations and arrays. On an enumeration they yield
        // another of its values; over a range flagged associative they yield int; otherwise the
        // element's type is used.
        if (prefix->IsEnumConstraint()) return prefix->Copy();
        const VeriConstraint *index = prefix->GetIndexConstraint();
        if (index && index->IsAssociativeRange()) return new VeriScalarTypeConstraint(VERI_INT);
        const VeriConstraint *element = prefix->GetElementConstraint();
        return element ? element->Copy() : nullptr;
    }
    if (is("getc")) return new VeriScalarTypeConstraint(VERI_BYTE);
    if (is("name") || is("substr") || is("tolower") || is("toupper") || is("get_randstate"))
        return new VeriScalarTypeConstraint(VERI_STRING);
    // Removing or reducing elements yields one element. The copy is needed because the caller
    // deletes the prefix after this call.
    if (is("pop_back") || is("pop_front") || is("and") || is("or") || is("product") || is("sum") || is("xor")) {
        const VeriConstraint *element = prefix->GetElementConstraint();
        return element ? element->Copy() : nullptr;
    }
    if (is("new")) return prefix->Copy();
    if (is("ended") || is("matched") || is("triggered")) return new VeriScalarTypeConstraint(VERI_BIT);
    return nullptr;
}

// An enumeration literal's own constraint without the packed array levels around it.
VeriConstraint *StripPackedLevels(VeriConstraint *c)
{
    // Steps inward while the dimension is packed and stops at the first level that is unpacked or
    // no array. If nothing was passed, or the walk ran out of elements, the argument itself is
    // returned.
    const VeriConstraint *inner = c;
    while (inner && inner->IsArrayConstraint() && inner->GetIndexConstraint() && inner->GetIndexConstraint()->IsPacked())
        inner = inner->GetElementConstraint();
    if (!inner || inner == c) return c;
    // The inner level is owned by c, so it is copied before c goes.
    VeriConstraint *copy = inner->Copy();
    delete c;
    return copy;
}

unsigned IsLiteralOfOwnEnum(const VeriIdDef *id)
{
    // A parameter can be declared with an enumeration type without being one of its literals. The
    // map lookup by name followed by the pointer comparison tells the two apart, even when a
    // parameter shares its name with a literal.
    if (!id || !id->IsParam()) return 0;
    const VeriDataType *type = id->GetDataType();
    const Map *literals = type ? type->GetEnumLiterals() : nullptr;
    return literals && id->GetName() && literals->GetValue(id->GetName()) == id ? 1 : 0;
}

} // namespace

// ==== Entry points ====

VeriConstraint *VeriDataType::ApplyDimensionConstraints(VeriConstraint *constraint, const VeriRange *dimensions,
                                                        unsigned signing, VeriConstEvalFrame *frame,
                                                        VeriDataFlow *flow)
{
    // Takes ownership of the constraint. Without dimensions the same object comes back, and
    // signing is then not applied, so callers set it themselves in that case.
    if (!constraint || !dimensions) return constraint;
    Array packed(4), unpacked(4);
    // The dimensions are sorted into packed and unpacked ones, each list in declaration order.
    // Packed ones must be wrapped first, since they lie inside the unpacked ones whatever their
    // place in the list.
    for (const VeriRange *r = dimensions; r; r = r->GetNext()) (r->IsUnpackedDimension() ? unpacked : packed).InsertLast(r);
    for (unsigned pass = 0; pass < 2; pass++) {
        const Array &ranges = pass ? unpacked : packed;
        // Going backwards makes the first range of each group its outermost. For logic [3:0][7:0]
        // m [2] the scalar is wrapped in [7:0], then [3:0], then [0:1].
        for (unsigned i = ranges.Size(); i-- > 0;) {
            const VeriRange *range = static_cast<const VeriRange *>(ranges.At(i));
            VeriConstraint *index = range->EvaluateTypeInNewFrame(frame, flow, nullptr);
            // One dimension that cannot be evaluated discards everything built so far, as a type
            // lacking a dimension would have a wrong size.
            if (!index) {
                delete constraint;
                return nullptr;
            }
            // The flag is set or cleared explicitly because the range does not know from its
            // evaluation which kind of dimension it came from.
            if (pass) index->ClearRangeFlag1();
            else index->SetRangeFlag1();
            constraint = new VeriArrayConstraint(index, constraint);
            // Signing goes on each array level as it is built; the innermost constraint passed in
            // keeps its own.
            if (signing) constraint->SetSigning(signing);
        }
    }
    return constraint;
}

// ==== Operators ====

VeriConstraint *VeriBinaryOperator::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                                 const VeriConstraint *) const
{
    // The left spine, from this operator down to the first that does not read its left
    // operand's type or whose left operand is no operator.
    Array spine(8);
    const VeriExpression *node = this;
    while (true) {
        spine.InsertLast(node);
        // A comparison gives one bit whatever stands to its left, so for (a < b) + c the walk ends
        // at the '<' and neither a nor b is evaluated.
        if (!UsesLeftOperand(KindOfBinary(node->OperType()))) break;
        const VeriExpression *left = node->GetLeft();
        if (!IsBinaryNode(left)) break;
        node = left;
    }
    // The bottom node is the single one whose left operand is evaluated by an ordinary call. The
    // nodes above it receive the type computed one step below.
    const VeriExpression *bottom = static_cast<const VeriExpression *>(spine.GetLast());
    VeriConstraint *current = nullptr;
    if (UsesLeftOperand(KindOfBinary(bottom->OperType())) && bottom->GetLeft())
        current = bottom->GetLeft()->EvaluateType(frame, flow, nullptr);
    // Runs from the innermost operator outwards. For a + b + c the spine holds the outer '+' and
    // then the inner one; the type of a is merged with that of b, and the result with that of c.
    for (unsigned i = spine.Size(); i-- > 0;)
        current = ApplyBinary(static_cast<const VeriExpression *>(spine.At(i)), current, frame, flow);
    return current;
}

VeriConstraint *VeriUnaryOperator::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                                const VeriConstraint *) const
{
    // Operators that pass their operand's type on are walked in a loop.
    const VeriExpression *node = this;
    while (true) {
        const unsigned token = node->OperType();
        // These tokens carry no value, so no operand is evaluated for them.
        if (token == VERI_BEGIN || token == VERI_END || token == VERI_UNIQUE) return nullptr;
        const unsigned passes = token == VERI_REDNOT || token == VERI_PLUS || token == VERI_MINUS ||
                                token == VERI_PORT_ACCESS_OP;
        const VeriExpression *arg = node->GetArg();
        // Only another unary operator is stepped into, so -(+(~a)) takes three rounds of this loop
        // before a itself is evaluated. A different operand ends the walk.
        if (passes && arg && arg->GetClassId() == ID_VeriUnaryOperator) {
            node = arg;
            continue;
        }
        VeriConstraint *operand = arg ? arg->EvaluateType(frame, flow, nullptr) : nullptr;
        // As with binary operators, the result of an operator on an enumeration has its base type.
        if (passes) return EnumToBase(operand);
        switch (token) {
        // Logical not and the reductions give one bit for an operand of any width. The operand was
        // evaluated all the same and must be freed.
        case VERI_LOGNOT: case VERI_REDAND: case VERI_REDOR: case VERI_REDXOR: case VERI_REDNAND: case VERI_REDNOR:
        case VERI_REDXNOR: case VERI_STRONG: case VERI_WEAK:
            delete operand;
            return new VeriScalarTypeConstraint(VERI_REG);
        default: delete operand; return nullptr;
        }
    }
}

namespace {
// One '?:' merge of a then-branch (evaluated here) with the else-branch's type (consumed).
VeriConstraint *MergeConditional(const VeriExpression *node, VeriConstraint *else_type, VeriConstEvalFrame *frame,
                                 VeriDataFlow *flow, const VeriConstraint *target)
{
    const VeriExpression *then_expr = node->GetThenExpression();
    VeriConstraint *then_type = then_expr ? then_expr->EvaluateType(frame, flow, target) : nullptr;
    // With an unpacked target the branches are not merged: each is checked against the target and
    // the then-branch's type is the answer. If the then-branch has no type, the result is null
    // even when the else-branch has one.
    if (target && !target->IsPacked()) {
        // Dynamic types are left out of the check on both sides, the target here and each branch
        // below.
        if (!target->IsDynamic()) {
            if (then_type && !then_type->IsDynamic()) target->CheckAssignment(then_type, node, 2);
            if (else_type && !else_type->IsDynamic()) target->CheckAssignment(else_type, node, 2);
        }
        delete else_type;
        return then_type;
    }
    // Without such a target the branches merge like operands, so a 4-bit and an 8-bit branch give
    // 8 bits, and two enumerations keep the then-branch's.
    return MergeOperands(then_type, else_type, 1);
}
} // namespace

VeriConstraint *VeriQuestionColon::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                                const VeriConstraint *target) const
{
    // The nodes are collected along the else-branches. A '?:' inside a then-branch is not part of
    // this chain and is evaluated by a separate call from MergeConditional.
    Array chain(8);
    const VeriExpression *node = this;
    while (true) {
        chain.InsertLast(node);
        const VeriExpression *else_expr = node->GetElseExpression();
        if (!else_expr || !else_expr->IsQuestionColon()) break;
        node = else_expr;
    }
    const VeriExpression *last = static_cast<const VeriExpression *>(chain.GetLast());
    // The final else is the one branch no node of the chain can supply, so it starts the merge.
    VeriConstraint *current = last->GetElseExpression() ? last->GetElseExpression()->EvaluateType(frame, flow, target)
                                                        : nullptr;
    // Works from the last '?:' back to this one. In c1 ? a : c2 ? b : d, the type of d meets b
    // first and the outcome then meets a.
    for (unsigned i = chain.Size(); i-- > 0;)
        current = MergeConditional(static_cast<const VeriExpression *>(chain.At(i)), current, frame, flow, target);
    return current;
}

// ==== Casts ====

VeriConstraint *VeriCast::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *) const
{
    if (!_target_type) return nullptr;
    if (!IsTypeName(_target_type)) {
        // A size cast.
        int size = 0;
        // Size stays 0 unless one of the two evaluations succeeds, so the check below covers a
        // zero or negative size as well as one that could not be found.
        int64_t evaluated = 0;
        // A size that is no plain constant (a member of a structure parameter, a call) is
        // evaluated in the frame.
        if (!TypeConstant(_target_type, &size) && eval_util::EvaluateInteger(_target_type, frame, &evaluated) &&
            evaluated > 0 && evaluated <= kMaxSize)
            size = (int)evaluated;
        if (size <= 0) {
            Error("size of an unpacked array must be a positive value");
            return nullptr;
        }
        VeriConstraint *operand = _expr ? _expr->EvaluateType(frame, flow, nullptr) : nullptr;
        // The width comes from the cast and the state from the operand: 4'(x) of a two-state x is
        // bit [3:0]. An operand without a type counts as two-state. The result is a vector even
        // for size 1.
        VeriConstraint *result = BitVector(size, operand && operand->IsFourState() ? VERI_LOGIC : VERI_BIT, 1);
        // A size cast changes the width but keeps a signed operand signed.
        if (result && operand && operand->IsSigned()) result->SetSigning(VERI_SIGNED);
        delete operand;
        return result;
    }
    const VeriDataType *type = _target_type->IsDataType() ? _target_type->AsDataType() : nullptr;
    // A data type with no keyword and no dimensions, just a signing, is the signed'(x) or
    // unsigned'(x) form. It must be caught before the general type cast, because evaluating such a
    // type alone would give no width.
    if (type && !type->GetType() && !type->GetDimensions() &&
        (type->GetSigning() == VERI_SIGNED || type->GetSigning() == VERI_UNSIGNED) &&
        type->GetClassId() == ID_VeriDataType) {
        VeriConstraint *operand = _expr ? _expr->EvaluateType(frame, flow, nullptr) : nullptr;
        if (!operand) return nullptr;
        // Width and state are those of the operand; the signing alone is replaced.
        VeriConstraint *result = BitVector(operand->NumOfBits(), ResultKeyword(operand->IsTwoState()), 0);
        if (result) result->SetSigning(type->GetSigning());
        delete operand;
        return result;
    }
    // A const cast leaves the type of its operand unchanged.
    if (type && type->GetType() == VERI_CONST && type->GetClassId() == ID_VeriDataType)
        return _expr ? _expr->EvaluateType(frame, flow, nullptr) : nullptr;
    VeriConstraint *result = _target_type->EvaluateType(frame, flow, nullptr);
    VeriConstraint *operand = nullptr;
    if (result && _expr) {
        // The operand's type serves just for the size comparison below, so messages from
        // evaluating it are held back and a failure does not spoil the cast.
        QuietScope quiet;
        operand = _expr->EvaluateType(frame, flow, nullptr);
    }
    // Real, string and handle targets are conversions of another kind, and their sizes are not
    // compared.
    if (result && operand && !result->IsRealType() && !result->IsString() && result->GetType() != VERI_CHANDLE) {
        // A bit-stream cast between types of different sizes, one of them an aggregate.
        const unsigned wt = result->NumOfBits(), wo = operand->NumOfBits();
        // An aggregate is a type that is neither packed nor scalar. Two packed or scalar types may
        // differ in size, since such a cast extends or truncates, as in int'(b) for a byte b.
        const unsigned aggregate = (!result->IsPacked() && !result->IsScalarType()) ||
                                   (!operand->IsPacked() && !operand->IsScalarType());
        // A size of 0 means it is not known, and nothing is concluded from it. Where the sizes do
        // differ the cast has no type, but the message is kept for pairs without a dynamic type,
        // whose sizes are fixed.
        if (wt && wo && wt != wo && aggregate) {
            if (!result->IsDynamic() && !operand->IsDynamic()) Error("bit stream casting is only allowed on same size data");
            delete result;
            result = nullptr;
        }
    }
    delete operand;
    return result;
}

// ==== Concatenations ====

VeriConstraint *VeriConcat::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                         const VeriConstraint *target) const
{
    // With an unpacked array as target the braces list elements, not bits. This branch checks and
    // counts them, and its answer is the target's own type, even after a message.
    if (target && target->IsArrayConstraint() && !target->IsPacked()) {
        const VeriConstraint *element = target->GetElementConstraint();
        const unsigned dimensions = target->NumOfUnpackedDimensions();
        int64_t count = 0;
        // Cleared when some item's length is not known. The element count is then incomplete and
        // must not be compared with the target.
        unsigned determined = 1;
        for (unsigned i = 0; _exprs && i < _exprs->Size(); i++) {
            const VeriExpression *item = static_cast<const VeriExpression *>(_exprs->At(i));
            if (!item) {
                count++;
                continue;
            }
            // A nested pair of braces without a type of its own is one element. It is evaluated
            // against the element type for its checks, and its result is dropped.
            if ((item->IsConcat() || item->IsMultiConcat()) && !item->GetTargetType()) {
                delete item->EvaluateType(frame, flow, element);
                count++;
                continue;
            }
            VeriConstraint *type = item->EvaluateType(frame, flow, nullptr);
            if (!type) {
                // A hierarchical name may have no type at this point, so it raises no message. The
                // count is given up in both cases.
                if (!item->ContainsHierarchicalName()) item->Error("wrong element type in unpacked array concatenation");
                determined = 0;
                continue;
            }
            const VeriConstraint *checked = type;
            // An item with as many unpacked dimensions as the target is spliced in whole, and its
            // elements are checked instead of the item. For a target int t[4], the list {x, a}
            // with int x and int a[3] counts 1 + 3 = 4.
            if (dimensions && type->NumOfUnpackedDimensions() == dimensions) {
                count += type->Length();
                checked = type->GetElementConstraint();
            } else {
                count++;
            }
            if (element && checked && !checked->CheckAssignment(element, nullptr, 0))
                item->Error("wrong element type in unpacked array concatenation");
            // RangeFlag2 is the mark VeriRange puts on an empty dimension, whose [0:0] range is no
            // real length.
            if (type->IsDynamicSizedType() || type->IsRangeFlag2()) determined = 0;
            delete type;
        }
        // A dynamically sized target takes any number of elements, so the count is compared for a
        // fixed one only.
        if (!target->IsDynamicSizedType() && determined && count != (int64_t)target->Length())
            Error("expression has %d elements; expected %d", (int)count, (int)target->Length());
        return target->Copy();
    }
    // The ordinary case adds up bits. The sum is kept in 64 bits so that many wide items cannot
    // wrap around.
    int64_t sum = 0;
    unsigned four_state = 0;
    for (unsigned i = 0; _exprs && i < _exprs->Size(); i++) {
        const VeriExpression *item = static_cast<const VeriExpression *>(_exprs->At(i));
        VeriConstraint *type = item ? item->EvaluateType(frame, flow, nullptr) : nullptr;
        // An item without a type adds no bits and does not stop the others. If no item has any
        // width, the concatenation has no type.
        if (!type) continue;
        sum += type->NumOfBits();
        if (type->IsFourState()) four_state = 1;
        delete type;
    }
    if (!sum || sum > kMaxSize) return nullptr;
    // Always a vector, so {a} with a one-bit a is [0:0] and not a scalar. One four-state item
    // makes the whole four-state.
    return BitVector(sum, four_state ? VERI_REG : VERI_BIT, 1);
}

VeriConstraint *VeriAssignmentPattern::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                                    const VeriConstraint *) const
{
    // The type written before the pattern is the one source of a type; a pattern without it gives
    // null, and the target passed in is not used.
    return _target_type ? _target_type->EvaluateType(frame, flow, nullptr) : nullptr;
}

VeriConstraint *VeriStreamingConcat::EvaluateType(VeriConstEvalFrame *, VeriDataFlow *, const VeriConstraint *) const
{
    return nullptr;
}

VeriConstraint *VeriMultiConcat::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                              const VeriConstraint *) const
{
    int64_t count = 0;
    // The multiplier is read as a 64-bit integer here, so a very large one reaches the size check
    // below instead of being reported as not constant.
    if (!_repeat || !ConstInteger(_repeat, &count, 0)) {
        Error("repetition multiplier is not constant");
        return nullptr;
    }
    // A multiplier of zero or less gives no type, and no message is raised here.
    if (count <= 0 || !_exprs || !_exprs->Size()) return nullptr;
    // One repetition is measured just once; the count is applied to the sum afterwards.
    int64_t sum = 0;
    unsigned four_state = 0;
    for (unsigned i = 0; i < _exprs->Size(); i++) {
        const VeriExpression *item = static_cast<const VeriExpression *>(_exprs->At(i));
        VeriConstraint *type = item ? item->EvaluateType(frame, flow, nullptr) : nullptr;
        if (!type) continue;
        sum += type->NumOfBits();
        if (type->IsFourState()) four_state = 1;
        delete type;
    }
    // The product in 64 bits: a width past 2^31-1 is no type, never a wrapped one.
    if (!sum || sum > kMaxSize || count > kMaxSize || count * sum > kMaxSize) return nullptr;
    // Both factors were checked to be at most 2^31-1, so their product stays below 2^62 and fits
    // int64_t. {3{a, b}} with 4 and 8 bits gives 3 * 12 = 36 bits, a vector [35:0].
    return BitVector(count * sum, four_state ? VERI_REG : VERI_BIT, 1);
}

VeriConstraint *VeriMultiAssignmentPattern::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                                         const VeriConstraint *) const
{
    return _target_type ? _target_type->EvaluateType(frame, flow, nullptr) : nullptr;
}

VeriConstraint *VeriConcatItem::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                             const VeriConstraint *) const
{
    return _expr ? _expr->EvaluateType(frame, flow, nullptr) : nullptr;
}

VeriConstraint *VeriMinTypMaxExpr::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                                const VeriConstraint *target) const
{
    // The target is passed on, unlike in many of the forwarding methods here, so a '?:' or a
    // concatenation inside still sees it.
    return _typ_expr ? _typ_expr->EvaluateType(frame, flow, target) : nullptr;
}

VeriConstraint *VeriPortConnect::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                              const VeriConstraint *target) const
{
    return _connection ? _connection->EvaluateType(frame, flow, target) : nullptr;
}

// ==== Selects ====

VeriConstraint *VeriIndexedExpr::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                              const VeriConstraint *) const
{
    VeriConstraint *c = _prefix ? _prefix->EvaluateType(frame, flow, nullptr) : nullptr;
    // Without an index the prefix's type is the answer as it is.
    if (!c || !_index) return c;
    VeriConstraint *result = nullptr;
    if (_index->IsRange()) {
        VeriConstraint *range = _index->EvaluateTypeInNewFrame(frame, flow, nullptr);
        if (range) {
            // The packed flag follows the prefix, as in ApplyIndex.
            if (c->IsPacked()) range->SetRangeFlag1();
            const VeriConstraint *element = c->GetElementConstraint();
            result = new VeriArrayConstraint(range, element ? element->Copy() : nullptr);
        }
    } else {
        const VeriConstraint *element = c->GetElementConstraint();
        result = element ? element->Copy() : nullptr;
    }
    // The element was copied into the result above; deleting the prefix's constraint earlier would
    // leave nothing to copy from.
    delete c;
    return result;
}

VeriConstraint *VeriIndexedId::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                            const VeriConstraint *) const
{
    // Indexing a type parameter declares a dimension instead of selecting an element, so it must
    // be told apart before the prefix is evaluated.
    if (_id && _id->IsTypeParam() && _id->IsParam()) {
        Array indexes(1);
        indexes.InsertLast(_index);
        return IndexedTypeParameter(_id, &indexes, frame, flow);
    }
    VeriConstraint *c = _prefix ? _prefix->EvaluateType(frame, flow, nullptr) : nullptr;
    if (!c || !_index) return c;
    const VeriConstraint *whole = c;
    const unsigned four_state = whole->IsFourState();
    // The state of the whole prefix is kept in a small constraint of its own, since ApplyIndex
    // consumes c. SelectedElement reads it to choose between a two-state and a four-state bit.
    VeriScalarTypeConstraint state(four_state ? VERI_REG : VERI_BIT);
    return ApplyIndex(c, &state, _index, frame, flow);
}

VeriConstraint *VeriIndexedMemoryId::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                                  const VeriConstraint *) const
{
    if (_id && _id->IsTypeParam() && _id->IsParam()) return IndexedTypeParameter(_id, _indexes, frame, flow);
    VeriConstraint *c = _prefix ? _prefix->EvaluateType(frame, flow, nullptr) : nullptr;
    if (!c || !_indexes || !_indexes->Size()) return c;
    // Taken from the full type before the loop, which replaces c with each index and deletes what
    // it had.
    VeriScalarTypeConstraint state(c->IsFourState() ? VERI_REG : VERI_BIT);
    // Every index but the last steps down one dimension. For m[1][2][3:0] the loop handles 1 and
    // 2, and ApplyIndex builds the part select from the last one.
    for (unsigned i = 0; c && i + 1 < _indexes->Size(); i++) {
        const VeriExpression *index = static_cast<const VeriExpression *>(_indexes->At(i));
        VeriConstraint *next = nullptr;
        // The elements of an instance array can differ from one another, so the index value itself
        // is needed. An index that is not constant ends with no type.
        if (c->IsInstanceArrayConstraint() && index && !index->IsRange()) {
            int value = 0;
            const VeriConstraint *instance = TypeConstant(index, &value) ? c->GetInstanceElementConstraint(value) : nullptr;
            next = instance ? instance->Copy() : nullptr;
        } else {
            const VeriConstraint *element = c->GetElementConstraint();
            next = element ? element->Copy() : nullptr;
        }
        // The next level has been copied already, so the outer one can go.
        delete c;
        c = next;
    }
    return ApplyIndex(c, &state, static_cast<const VeriExpression *>(_indexes->GetLast()), frame, flow);
}

// ==== Names ====

VeriConstraint *VeriIdRef::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *) const
{
    VeriIdDef *id = Id();
    if (!id) return nullptr;
    VeriConstraint *result = id->CreateConstraint(frame, flow, 0);
    // The constraint of a literal can carry the packed dimensions of its enumeration type. A
    // single literal is one value, so those levels are taken off.
    if (result && IsLiteralOfOwnEnum(id)) result = StripPackedLevels(result);
    return result;
}

VeriConstraint *VeriSelectedName::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                               const VeriConstraint *target) const
{
    // With neither an identifier nor a suffix there is nothing to select, and the name is just its
    // prefix.
    if (!_id && !_suffix) return _prefix ? _prefix->EvaluateType(frame, flow, target) : nullptr;
    // A member of an interface port or instance being elaborated.
    if (const VeriIdDef *member = elab_interface::MemberOf(this, flow, 1)) return member->CreateConstraint(frame, flow, 0);
    // A type of such a port or instance (b.data_t): as its own copy of the interface gives it.
    if (const VeriIdDef *type = elab_interface::TypeOf(this)) return type->CreateConstraint(frame, flow, 0);
    // A net or variable of a generated scope: its type there.
    if (const VeriConstraint *kept = elab_interface::ScopeTypeOf(this)) return kept->CopyWithElements();
    // Reached when none of the interface and generated-scope lookups above gave an answer; those
    // take precedence over the declared type of the prefix.
    VeriConstraint *prefix = _prefix ? _prefix->EvaluateType(frame, flow, nullptr) : nullptr;
    VeriConstraint *result = nullptr;
    // The member is looked up by name in the evaluated record, so it has the type it has in that
    // very record. The identifier is used only if this finds nothing.
    if (prefix && prefix->IsRecordConstraint()) {
        const VeriConstraint *member = prefix->GetMemberConstraintByName(_suffix);
        // The prefix is deleted a few lines below, so the member is copied together with its
        // elements.
        if (member) result = member->CopyWithElements();
    }
    // A built-in method applies only where no identifier was resolved; a declared member of the
    // same name therefore wins.
    if (!result && !_id && _function_type && prefix) result = MethodResult(PrintToken(_function_type), prefix);
    delete prefix;
    if (!result && _id) result = _id->CreateConstraint(frame, flow, 0);
    return result;
}

VeriConstraint *VeriScopeName::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                            const VeriConstraint *target) const
{
    // T::x with T a type parameter standing for a class: x of that class, its parameters bound.
    VeriParamBindings bindings;
    // When no specialised class answers, the identifier the name was resolved to is used instead.
    const VeriIdDef *id = ResolveSpecializationScope(bindings, 0);
    if (!id) id = GetId();
    VeriParamBindings::NoteSpecialisation(this, id);
    VeriConstraint *result = id ? id->CreateConstraint(frame, flow, 0) : nullptr;
    // A scope name that gives no type this way is tried again as a selected name, which looks at
    // the prefix and its members.
    return result ? result : VeriSelectedName::EvaluateType(frame, flow, target);
}

VeriConstraint *VeriFunctionCall::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                               const VeriConstraint *) const
{
    // The type of a call is that of the function's name; the arguments play no part in it.
    return _func_name ? _func_name->EvaluateType(frame, flow, nullptr) : nullptr;
}

VeriConstraint *VeriSystemFunctionCall::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                                     const VeriConstraint *) const
{
    const char *name = _function_type ? PrintToken(_function_type) : nullptr;
    // The token's text comes first, and the stored name is used when there is none, with its '$'
    // removed because the lists below hold bare names.
    if (!name || !*name) name = _name && _name[0] == '$' ? _name + 1 : _name;
    if (!name) return nullptr;
    auto is = [name](const char *text) { return Strings::equal(name, text); };
    static const char *const kWord32[] = {"fgetc", "fscanf", "fread", "fseek", "fopen", "ungetc", "ferror",
                                          "rewind", "sscanf", "ftell", "fgets", "stime", "rtoi",
                                          "dist_chi_square", "dist_exponential", "dist_poisson", "dist_uniform",
                                          "dist_erlang", "dist_normal", "dist_t", "random", "bitstoshortreal",
                                          "shortrealtobits", "urandom", "urandom_range"};
    // These give a four-state vector [31:0], not an integer scalar. The lists are searched in
    // turn, so a name belongs in one of them.
    for (const char *word : kWord32)
        if (is(word)) return BitVector(32, VERI_REG, 1);
    if (is("time")) return BitVector(64, VERI_REG, 1);
    if (is("realtime") || is("bitstoreal") || is("itor")) return new VeriScalarTypeConstraint(VERI_REAL);
    const unsigned argc = _args ? _args->Size() : 0;
    const VeriExpression *first = argc ? static_cast<const VeriExpression *>(_args->At(0)) : nullptr;
    if (is("signed") || is("unsigned")) {
        // Exactly one argument is expected; with another number there is no type.
        VeriConstraint *arg = argc == 1 && first ? first->EvaluateType(frame, flow, nullptr) : nullptr;
        if (!arg) return nullptr;
        // Only the signing changes: $signed of an unsigned logic [7:0] gives a signed vector of
        // the same eight bits and state.
        VeriConstraint *result = BitVector(arg->NumOfBits(), ResultKeyword(arg->IsTwoState()), 0);
        if (result) result->SetSigning(is("signed") ? VERI_SIGNED : VERI_UNSIGNED);
        delete arg;
        return result;
    }
    if (is("typeof")) return argc == 1 && first ? first->EvaluateType(frame, flow, nullptr) : nullptr;
    static const char *const kInteger[] = {"bits", "dimensions", "high", "increment", "left", "length", "low",
                                           "right", "size", "unpacked_dimensions", "analog_node_alias",
                                           "analog_port_alias"};
    // The query functions give integer without looking at their arguments, so an argument whose
    // type cannot be told does no harm here.
    for (const char *word : kInteger)
        if (is(word)) return new VeriScalarTypeConstraint(VERI_INTEGER);
    if (is("sformatf") || is("psprintf")) return new VeriScalarTypeConstraint(VERI_STRING);
    return nullptr;
}

// ==== Data types ====

VeriConstraint *VeriDataType::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *) const
{
    VeriConstraint *result = new VeriScalarTypeConstraint(_type);
    // The net keyword is kept as a mark on the constraint, where MergeOperands can pick it up from
    // a left operand.
    if (IsNetToken(_type)) result->SetMark(_type);
    if (!_dimensions) {
        // Signing that was not written is 0 and leaves the keyword's own signing in place, so int
        // stays signed.
        if (_signing) result->SetSigning(_signing);
        return result;
    }
    return ApplyDimensionConstraints(result, _dimensions, _signing, frame, flow);
}

VeriConstraint *VeriNetDataType::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                              const VeriConstraint *target) const
{
    VeriConstraint *result = _data_type ? _data_type->EvaluateType(frame, flow, nullptr)
                                        : VeriDataType::EvaluateType(frame, flow, target);
    // Set last, so the net keyword replaces a mark that the inner data type may have left.
    if (result) result->SetMark(GetTypeKeyword());
    return result;
}

VeriConstraint *VeriEnum::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *) const
{
    if (!_ids || !_ids->Size()) return nullptr;
    // An enumeration without a written base type is based on int.
    VeriConstraint *base = _base_type ? _base_type->EvaluateType(frame, flow, nullptr)
                                      : new VeriScalarTypeConstraint(VERI_INT);
    VeriConstraint *result = new VeriEnumConstraint(base, _ids);
    // Dimensions after the enumeration wrap it from outside. Signing 0 is passed because the
    // signing comes from the base type.
    return ApplyDimensionConstraints(result, _dimensions, 0, frame, flow);
}

uintptr_t VeriStructUnion::NextCacheKey()
{
    // Steps of 8, as pointer keys are spread by their bits above the alignment.
    static uintptr_t last = 0;
    // The counter is shared by all callers. The first key is 8, so 0 is not handed out as a key.
    return last += 8;
}

VeriConstraint *VeriStructUnion::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                              const VeriConstraint *) const
{
    if (!_decls || !_decls->Size() || !_members) return nullptr;
    // The member constraints are kept per struct node in the present elaboration scope; not
    // for a structure declared in a generate scope, whose members may follow a loop index.
    unsigned in_generate = 0;
    // Climbs from the scope around the structure and stops at the first one with the flag set; the
    // structure's own scope is not tested.
    for (const VeriScope *s = _scope ? _scope->Upper() : nullptr; s && !in_generate; s = s->Upper())
        in_generate = (s->GetFlags() & (1u << 1)) ? 1 : 0;
    // No cache is used without a present scope, inside a generate scope, or for a structure whose
    // own scope has nothing above it. In these cases the members are evaluated anew with each
    // call.
    VeriScope *cache = _present_scope && !(_scope && !_scope->Upper()) && !in_generate ? _present_scope : nullptr;
    const void *key = reinterpret_cast<const void *>(_cache_key);
    Array *members = cache ? cache->FindInConstraintCache(key) : nullptr;
    if (!members) {
        members = new Array(_members->Size() ? _members->Size() : 1);
        // A member without a constraint still gets a null entry, because positions in this Array
        // correspond to positions in the member map.
        for (unsigned i = 0; i < _members->Size(); i++) {
            const VeriIdDef *member = static_cast<const VeriIdDef *>(_members->GetValueAt(i));
            members->InsertLast(member ? member->CreateConstraint(frame, flow, 0) : nullptr);
        }
        if (cache) {
            // The Array now belongs to the cache, so it is read back from there and must not be
            // deleted or handed to the result.
            cache->AddToConstraintCache(key, members);
            members = cache->FindInConstraintCache(key);
        }
    }
    const unsigned token = IsUnionType() ? (unsigned)VERI_UNION : (unsigned)VERI_STRUCT;
    VeriConstraint *result = nullptr;
    // Who owns the members decides how the record is built: a cached Array has to survive this
    // result, while a fresh one can be given away.
    if (cache) {
        if (!members) return nullptr;
        // The answer owns its members: a record over the cache's Array is copied deep.
        VeriRecordConstraint view(members, _members, token, _is_packed, _is_tagged, _scope);
        // The copy is made from the view, so the caller may change or delete the result without
        // touching the cached members.
        result = new VeriRecordConstraintWithElementConstraintOwned(view);
    } else {
        // The fresh Array goes straight into the record. The member map belongs to the structure
        // node, so the record gets a copy of it.
        result = new VeriRecordConstraintWithElementConstraintOwned(members, new Map(*_members), token, _is_packed,
                                                                     _is_tagged, _scope);
    }
    // Signing is set on the record itself, and 0 is passed to the dimensions.
    if (GetSigning()) result->SetSigning(GetSigning());
    return ApplyDimensionConstraints(result, _dimensions, 0, frame, flow);
}

VeriConstraint *VeriTypeRef::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *) const
{
    // A virtual interface is a reference to an instance, so it has the type of a handle and the
    // interface is not expanded.
    if (_virtual_token || IsVirtualInterface()) return new VeriScalarTypeConstraint(VERI_CHANDLE);
    VeriConstraint *result = _type_name ? _type_name->EvaluateType(frame, flow, nullptr) : nullptr;
    // The identifier is used directly only when there is no name expression. If there is one and
    // it gave nothing, the reference has no type.
    if (!result && _id && !_type_name) result = _id->CreateConstraint(frame, flow, 0);
    if (!result) return nullptr;
    // The name is attached before the dimensions are added, so it marks the named type and not the
    // array built around it.
    if (_id) result->SetTypeId(_id);
    else if (_type_name && _type_name->GetName()) result->SetName(_type_name->GetName());
    if (!_dimensions) {
        if (_signing) result->SetSigning(_signing);
        return result;
    }
    return ApplyDimensionConstraints(result, _dimensions, _signing, frame, flow);
}

VeriConstraint *VeriTypeOperator::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                               const VeriConstraint *) const
{
    return _expr ? _expr->EvaluateType(frame, flow, nullptr) : nullptr;
}

namespace {

// The range [lowest:highest] of the values of the enumeration type an index names; null for
// another type, a literal without a constant value or a range of more than 2^20 values.
VeriConstraint *EnumValueRange(const VeriExpression *index, VeriConstEvalFrame *frame, VeriDataFlow *flow)
{
    // Only a data type or a type parameter can name an index type. Other expressions are refused
    // before they are evaluated.
    const VeriIdDef *named = index->GetId();
    if (!index->IsDataType() && !(named && named->IsTypeParam())) return nullptr;
    VeriConstraint *type = index->EvaluateType(frame, flow, nullptr);
    const Array *literals = type && type->IsEnumConstraint() ? type->GetEnumLiterals() : nullptr;
    int64_t low = 0, high = 0;
    unsigned ok = literals && literals->Size();
    for (unsigned i = 0; ok && i < literals->Size(); i++) {
        // A temporary reference lets each literal be evaluated like a use of its name. It takes
        // the position of the index, so a message points to the dimension that needed the value.
        VeriIdRef ref(static_cast<VeriIdDef *>(literals->At(i)));
        ref.SetLinefile(index->GetLinefile());
        VeriBaseValue *value = ref.StaticEvaluate(0, nullptr, nullptr, 1);
        // The first literal without a known value ends the loop through its condition, and the
        // range is refused below.
        ok = value && !value->HasXZ();
        const int64_t v = ok ? value->Long() : 0;
        delete value;
        // The first literal sets both ends, so the starting zeros do not widen the range when all
        // values are positive or all negative.
        if (!i || v < low) low = v;
        if (!i || v > high) high = v;
    }
    // The literal list is reached through this type, so the type is freed only after the loop.
    delete type;
    // The range covers gaps too: values 1, 4 and 9 give [1:9] with nine places. The span limit
    // keeps a few widely spaced values from making a huge array.
    if (!ok || low < -kMaxSize || high > kMaxSize || high - low >= (1 << 20)) return nullptr;
    return new VeriRangeConstraint((int)low, (int)high);
}

} // namespace

VeriConstraint *VeriRange::EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *) const
{
    if (IsAssociative()) {
        if (IsRtlElabMode()) {
            // Indexed by an enumeration: an array over the range of its values.
            const VeriExpression *index = _part_select_token == VERI_MUL ? nullptr : (_left ? _left : _right);
            if (VeriConstraint *values = index ? EnumValueRange(index, frame, flow) : nullptr) return values;
            // Any other index type becomes [0:0] with the associative mark. The bounds are only a
            // filler, and the mark is what readers such as MethodResult test.
            VeriConstraint *range = new VeriRangeConstraint(0, 0);
            range->SetAssociativeRange();
            return range;
        }
        // [*] has no index type; [T] is indexed by T.
        const VeriExpression *index = _part_select_token == VERI_MUL ? nullptr : (_left ? _left : _right);
        return new VeriAssocRangeConstraint(index ? index->EvaluateType(frame, flow, nullptr) : nullptr);
    }
    if (IsEmptyDimension()) {
        // The [0:0] bounds are a filler here as well. RangeFlag2 tells that no size was given, and
        // VeriConcat gives up its element count on seeing it.
        VeriConstraint *range = new VeriRangeConstraint(0, 0);
        range->SetRangeFlag2();
        return range;
    }
    const unsigned queue = HasDollar();
    int left = 0, right = 0;
    // A '$' bound is not evaluated, so it counts as absent and its value stays 0.
    const unsigned has_left = _left && !_left->IsDollar() ? TypeConstant(_left, &left) : 0;
    const unsigned has_right = _right && !_right->IsDollar() ? TypeConstant(_right, &right) : 0;
    VeriConstraint *range = nullptr;
    if (_part_select_token == VERI_PARTSELECT_UP || _part_select_token == VERI_PARTSELECT_DOWN) {
        // In an indexed part select the right side is the width, which must be constant. The base
        // may vary at run time, since the width of the result does not depend on it.
        if (!has_right) return nullptr;
        const int64_t base = has_left ? left : 0;
        if (_part_select_token == VERI_PARTSELECT_UP) {
            // 4 +: 8 gives end 4 + 8 - 1 = 11, so [4:11]; with a base that is not constant it
            // becomes [0:7].
            const int64_t end = base + right - 1;
            if (end > kMaxSize || end < -kMaxSize) return nullptr;
            range = new VeriRangeConstraint((int)base, (int)end);
        } else {
            // 15 -: 8 gives [15:8]. With a base that is not constant the start is set to width -
            // 1, so the same select becomes [7:0] and still ends at 0.
            const int64_t start = has_left ? base : (int64_t)right - 1;
            const int64_t end = start - right + 1;
            if (end > kMaxSize || end < -kMaxSize) return nullptr;
            range = new VeriRangeConstraint((int)start, (int)end);
        }
    } else if (_left && !_right && !queue) {
        // A dimension given by its size.
        if (!has_left || left <= 0) return nullptr;
        // A size of 4 means [0:3], counted upwards from 0.
        range = new VeriRangeConstraint(0, left - 1);
    } else if (queue) {
        // Missing bounds of a queue become 0: [$] gives [0:0] and [$:100] gives [0:100]. The flag
        // set below tells these from real bounds.
        range = new VeriRangeConstraint(has_left ? left : 0, has_right ? right : 0);
    } else {
        // An ordinary range needs both bounds to be constant. They keep their written order, so
        // [7:0] stays descending.
        if (!has_left || !has_right) return nullptr;
        range = new VeriRangeConstraint(left, right);
    }
    // Set for each range written with '$', after the bounds are chosen.
    if (queue) range->SetRangeFlag3();
    return range;
}

// ==== Literals ====

VeriConstraint *VeriConstVal::EvaluateType(VeriConstEvalFrame *, VeriDataFlow *, const VeriConstraint *) const
{
    const unsigned width = EvaluateSize(nullptr);
    if (_is_string) {
        // A string literal is a vector of its characters' bits, and one that reports no width
        // still takes one byte. ArrayFlag31 sets it apart from an ordinary vector of the same
        // width.
        VeriConstraint *result = BitVector(width ? width : 8, VERI_REG, 1);
        if (result) result->SetArrayFlag31();
        return result;
    }
    if (!width) return nullptr;
    // A one-bit literal gives a scalar here, while the string case above and the concatenations
    // keep a vector.
    VeriConstraint *result = BitVector(width, VERI_REG, 0);
    if (result && _is_signed) result->SetSigning(VERI_SIGNED);
    return result;
}

VeriConstraint *VeriIntVal::EvaluateType(VeriConstEvalFrame *, VeriDataFlow *, const VeriConstraint *) const
{
    // A plain number is two-state int in SystemVerilog and four-state integer in Verilog.
    return new VeriScalarTypeConstraint(IsSystemVerilog() ? VERI_INT : VERI_INTEGER);
}

VeriConstraint *VeriRealVal::EvaluateType(VeriConstEvalFrame *, VeriDataFlow *, const VeriConstraint *) const
{
    return new VeriScalarTypeConstraint(VERI_REAL);
}

VeriConstraint *VeriTimeLiteral::EvaluateType(VeriConstEvalFrame *, VeriDataFlow *, const VeriConstraint *) const
{
    // A literal with a time unit may have a fraction, so it is realtime and not the integer type
    // time.
    return new VeriScalarTypeConstraint(VERI_REALTIME);
}

// ==== Instance arrays ====

VeriConstraint *VeriInstanceArrayConstraint::ExpandInstanceArray(const VeriExpression *index,
                                                                 VeriConstEvalFrame *frame, VeriDataFlow *flow) const
{
    // A range index gives a smaller instance array, and a single constant index gives a copy of
    // that one instance. Null means that the index is missing, not constant, or names no instance.
    if (!index) return nullptr;
    if (index->IsRange()) {
        VeriConstraint *range = index->EvaluateTypeInNewFrame(frame, flow, nullptr);
        if (!range) return nullptr;
        const int left = range->Left(), right = range->Right();
        // The range may run either way, and the instances are collected in its written order:
        // [3:1] visits 3, 2, 1.
        const int step = left <= right ? 1 : -1;
        Array *instances = new Array(range->Length() ? range->Length() : 1);
        // The end is tested after the insertion, so a range of one index still yields one entry.
        // The 64-bit counter keeps the step away from int overflow.
        for (int64_t v = left;; v += step) {
            const VeriConstraint *instance = GetElementConstraintAt((unsigned)v);
            // An index without an instance gets a null entry, which keeps the later instances at
            // their positions.
            instances->InsertLast(v >= 0 && instance ? instance->Copy() : nullptr);
            if (v == right) break;
        }
        // The range and the copied instances go to the new constraint; the instances of this one
        // stay with it.
        return new VeriInstanceArrayConstraint(range, instances);
    }
    int value = 0;
    if (!TypeConstant(index, &value)) return nullptr;
    const VeriConstraint *instance = GetInstanceElementConstraint(value);
    return instance ? instance->Copy() : nullptr;
}
