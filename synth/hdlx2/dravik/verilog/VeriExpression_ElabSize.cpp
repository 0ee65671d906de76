// Self-determined size and sign of expressions, data types and identifiers (SizeSign),
// the signedness of names and operators (IsSignedExpr), the constant bounds of ranges, and
// StaticSizeSign. A size-and-sign number is a width in bits, negative when signed, 0 when
// unknown. Left-deep operator chains and else-chains of '?:' are sized in loops.
#include <cstring>

#include "Array.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriCopy.h"
#include "VeriExprEval_Util.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStaticElaborator.h"
#include "VeriTokenGroups.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"

using eval_util::CAST_CONST;
using eval_util::CAST_SIGNED;
using eval_util::CAST_SIZE;
using eval_util::CAST_UNSIGNED;
using eval_util::CastKindOf;
using eval_util::Magnitude;
using eval_util::MaxSize;
using eval_util::Signed;

namespace {

// Largest width a size can hold. Sums and products stop here, so a result stays positive as an
// int64_t and can still be negated to mark it signed.
constexpr int64_t kSaturated = 0x7fffffffffffffffll;

// How often a string variable's size was taken from its present value in a frame.
unsigned s_string_value_sizes = 0;

// The product of two magnitudes, saturated.
uint64_t Times(uint64_t a, uint64_t b)
{
    // Zero is tested first because b divides the limit on the next line. One unknown factor (0)
    // makes the whole product unknown.
    if (!a || !b) return 0;
    // Tests the overflow before multiplying: with b = 32, an a above kSaturated / 32 would give a
    // product past the limit.
    if (a > (uint64_t)kSaturated / b) return (uint64_t)kSaturated;
    return a * b;
}

// Lets callers pass optional child nodes without testing them: a missing operand is sized 0, which
// reads as unknown.
int64_t Size(const VeriTreeNode *node, VeriConstEvalFrame *frame, const VeriConstraint *context = nullptr)
{
    return node ? node->SizeSign(frame, context) : 0;
}

// The size of a constraint (signed width); 0 for none.
int64_t ConstraintSize(const VeriConstraint *type) { return type ? Signed(type->NumOfBits(), type->IsSigned()) : 0; }

// The size of the type an expression names (a select of a type parameter), reported nothing.
int64_t NamedTypeSize(const VeriExpression *node, VeriConstEvalFrame *frame)
{
    eval_util::Quiet quiet;
    VeriConstraint *type = node->EvaluateTypeInNewFrame(frame);
    // The evaluated type belongs to this function, so its size is read before the type is deleted.
    const int64_t size = ConstraintSize(type);
    delete type;
    return size;
}

// The product of the widths of the dimensions of a chain, packed ones only or unpacked ones
// only; 1 for none.
uint64_t DimensionProduct(const VeriRange *range, unsigned unpacked, VeriConstEvalFrame *frame, unsigned *seen)
{
    // Starting at 1 makes a chain without matching dimensions harmless as a factor. Callers that
    // must tell that apart from a real product of 1, as [0:0] gives, pass seen.
    uint64_t product = 1;
    for (; range; range = range->GetNext()) {
        // Packed and unpacked dimensions sit in the same chain, so each call skips the kind it was
        // not asked about.
        if ((range->IsUnpackedDimension() ? 1u : 0u) != unpacked) continue;
        if (seen) *seen = 1;
        int left = 0, right = 0;
        // A dimension whose bounds cannot be evaluated has width 0, and Times then keeps the
        // product at 0 for the rest of the chain.
        product = Times(product, range->EvaluateWidth(&left, &right, frame));
    }
    return product;
}

// The width of a packed array of the base and its sign.
int64_t WithPackedDimensions(int64_t base, const VeriRange *dimensions, VeriConstEvalFrame *frame,
                             unsigned is_signed)
{
    unsigned seen = 0;
    const uint64_t product = DimensionProduct(dimensions, 0, frame, &seen);
    // Without packed dimensions the base goes back unchanged with its own sign, and is_signed is
    // not looked at.
    if (!seen) return base;
    // A base of -1 under [7:0] with is_signed set has product 8 and magnitude 1, so the result is
    // -8. With is_signed clear it is 8.
    return Signed(Times(product, Magnitude(base)), is_signed);
}

// The size of an identifier's declared object: its data type's, multiplied by the
// unpacked dimensions (unsigned) when it has some.
int64_t WithUnpackedDimensions(int64_t size, const VeriRange *dimensions, VeriConstEvalFrame *frame)
{
    unsigned seen = 0;
    const uint64_t product = DimensionProduct(dimensions, 1, frame, &seen);
    if (!seen) return size;
    // The sign is dropped with the magnitude: -32 under the unpacked dimension [0:3] becomes 4 *
    // 32 = 128.
    return (int64_t)Times(product, Magnitude(size));
}

// The constraint that a frame or the parameter value tables hold for an identifier.
VeriConstraint *KnownConstraint(const VeriIdDef *id, VeriConstEvalFrame *frame)
{
    // The frame is asked first, so a type held by the running evaluation wins over the parameter
    // tables. Callers here only read the result and do not delete it.
    VeriConstraint *type = frame ? frame->GetConstraint(id) : nullptr;
    return type ? type : VeriParamValueTable::GetConstraint(id);
}

// The guard of a question an identifier asks about itself; a second question while the
// first is open finds the guard set.
class Guard {
public:
    // Test HasRecursionGuard before making one. The destructor clears the flag without looking at
    // its earlier state, so a second Guard on the same identifier would open the outer one's
    // question too early.
    explicit Guard(VeriIdDef *id) : _id(id) { _id->SetRecursionGuard(); }
    ~Guard() { _id->ClearRecursionGuard(); }
    // A copy would clear the flag when it died, while the first guard was still meant to hold it.
    Guard(const Guard &) = delete;
    Guard &operator=(const Guard &) = delete;

private:
    VeriIdDef *_id;
};

// Binds the arguments of a let call to its formals while one lives (named arguments by the
// formal's name in the let's scope, positional ones by position); every formal's binding
// is put back afterwards.
//
// Each call is sized by walking its let's body, so lets that use the one before twice take
// exponential time: one outermost question may expand at most LET_EXPANSION_BUDGET calls,
// after which a call answers size 0 (not known) instead of walking its body.
class LetBinding {
public:
    // With each let using the one before twice and each call sized once, n lets need 2^n - 1
    // expansions: 16 lets take 65535 and fit, while 17 lets run into the limit of 65536.
    static constexpr unsigned LET_EXPANSION_BUDGET = 1u << 16;

    // Works in two passes: first the present actual of every formal is saved, then the call's
    // arguments are bound. Saving first matters because a let can be entered again while an outer
    // call to it is still open.
    LetBinding(const VeriIdDef *let, const Array *args) : _formals(let ? let->GetPortIds() : nullptr)
    {
        // The count restarts only when no other binding is alive, so all nested calls of one
        // outermost question draw on the same budget.
        if (!s_depth++) s_expansions = 0;
        s_expansions++;
        if (!_formals) return;
        _saved = new Array(_formals->Size());
        for (unsigned i = 0; i < _formals->Size(); i++) {
            VeriIdDef *formal = static_cast<VeriIdDef *>(_formals->At(i));
            // A null formal still gets an entry, which keeps the indexes of _saved in step with
            // those of _formals for the destructor.
            _saved->InsertLast(formal ? formal->GetActualType() : nullptr);
        }
        // let cannot be null here, since _formals came from it and was not null.
        const VeriScope *scope = let->LocalScope();
        for (unsigned i = 0; args && i < args->Size(); i++) {
            VeriExpression *arg = static_cast<VeriExpression *>(args->At(i));
            if (!arg) continue;
            VeriIdDef *formal = nullptr;
            if (const char *name = arg->GetNamedFormal()) {
                formal = scope ? scope->FindLocal(name) : nullptr;
                // From here on arg is the expression inside the named connection, which is what
                // the formal must stand for. If it is null, the formal is left without an actual.
                arg = arg->GetConnection();
            } else if (i < _formals->Size()) {
                formal = static_cast<VeriIdDef *>(_formals->At(i));
            } else {
                // A positional argument past the last formal ends the binding, and the arguments
                // after it are not looked at.
                break;
            }
            // A named argument whose name is not found in the let's scope leaves formal null and
            // is passed over.
            if (formal) formal->SetActualType(arg);
        }
    }
    // Puts back what the constructor saved. Bindings end in the reverse order of their making, so
    // the outer call's actuals are in place again when its body goes on.
    ~LetBinding()
    {
        // Only the depth goes down. The expansion count stays, since LastExhausted reads it after
        // the outermost binding has ended.
        s_depth--;
        for (unsigned i = 0; _formals && i < _formals->Size(); i++) {
            VeriIdDef *formal = static_cast<VeriIdDef *>(_formals->At(i));
            if (formal) formal->SetActualType(static_cast<VeriExpression *>(_saved->At(i)));
        }
        delete _saved;
    }
    // _saved is owned, so a copy would delete it twice and restore the formals twice.
    LetBinding(const LetBinding &) = delete;
    LetBinding &operator=(const LetBinding &) = delete;

    // Whether the open outermost question has used up its budget.
    static bool Exhausted() { return s_depth && s_expansions >= LET_EXPANSION_BUDGET; }
    // Whether the last outermost question used it up.
    static bool LastExhausted() { return !s_depth && s_expansions >= LET_EXPANSION_BUDGET; }

private:
    // The let's own list of formals, not owned. It is null for a let without formals, and then
    // nothing is saved or restored.
    const Array *_formals;
    // The earlier actuals, one for each formal in the same order. The array is owned, the
    // expressions in it are not.
    Array *_saved = nullptr;
    // Number of bindings alive on this thread; 0 means the next one starts an outermost question.
    // Being per thread, it does not mix questions asked in parallel.
    static inline thread_local unsigned s_depth = 0;
    // Calls expanded since the present or last outermost question began on this thread.
    static inline thread_local unsigned s_expansions = 0;
};

// The size that an operator token gives from the sizes of its operands.
int64_t BinarySize(unsigned token, int64_t left, int64_t right, unsigned has_left)
{
    // Operators with a one-bit result are settled before the operand sizes are looked at, so
    // unknown operands do not make them unknown.
    if (IsOneBitBinaryToken(token)) return 1;
    switch (token) {
    case VERI_PLUS: case VERI_MINUS: case VERI_MUL: case VERI_DIV: case VERI_MOD: case VERI_REDAND: case VERI_REDOR:
    case VERI_REDXOR: case VERI_REDNAND: case VERI_REDNOR: case VERI_REDXNOR: case VERI_TRIPLE_AND:
        // The signed flag is set only when both sizes are negative: -8 with -16 passes 1, while -8
        // with 16, or with an unknown 0, passes 0.
        return MaxSize(left, right, left < 0 && right < 0);
    case VERI_LSHIFT: case VERI_RSHIFT: case VERI_ARITLSHIFT: case VERI_ARITRSHIFT: case VERI_POWER: case VERI_EQUAL:
    case VERI_EQUAL_ASSIGN: case VERI_PLUS_ASSIGN: case VERI_MINUS_ASSIGN: case VERI_MUL_ASSIGN: case VERI_DIV_ASSIGN:
    case VERI_MOD_ASSIGN: case VERI_AND_ASSIGN: case VERI_OR_ASSIGN: case VERI_XOR_ASSIGN: case VERI_LSHIFT_ASSIGN:
    case VERI_RSHIFT_ASSIGN: case VERI_ALSHIFT_ASSIGN: case VERI_ARSHIFT_ASSIGN:
        // The right operand is a shift amount, an exponent or an assigned value, so it has no
        // effect on width or sign.
        return left;
    // The one operand stands on the left or the right, depending on how the operator was written,
    // so the side that exists gives the size.
    case VERI_INC_OP: case VERI_DEC_OP: return has_left ? left : right;
    default: return 0;
    }
}

// Signedness counterpart of BinarySize, working on flags. SignFromOperands also calls it with
// every flag set, to learn whether a token can give a signed result at all, so a new token needs
// its case here too.
unsigned BinarySigned(unsigned token, unsigned left, unsigned right, unsigned has_left, unsigned has_right)
{
    switch (token) {
    case VERI_PLUS: case VERI_MINUS: case VERI_MUL: case VERI_DIV: case VERI_MOD: case VERI_REDAND: case VERI_REDOR:
    case VERI_REDXOR: case VERI_REDXNOR: case VERI_TRIPLE_AND:
        // One unsigned or missing operand makes the whole result unsigned.
        return has_left && has_right && left && right ? 1 : 0;
    case VERI_LSHIFT: case VERI_RSHIFT: case VERI_ARITLSHIFT: case VERI_ARITRSHIFT: case VERI_POWER: case VERI_EQUAL:
    case VERI_EQUAL_ASSIGN: case VERI_LSHIFT_ASSIGN: case VERI_RSHIFT_ASSIGN: case VERI_ALSHIFT_ASSIGN:
    case VERI_ARSHIFT_ASSIGN:
        // The sign of a shift amount or an exponent has no effect: a signed value shifted by an
        // unsigned amount stays signed.
        return left;
    case VERI_INC_OP: case VERI_DEC_OP: return has_left ? left : right;
    case VERI_PLUS_ASSIGN: case VERI_MINUS_ASSIGN: case VERI_MUL_ASSIGN: case VERI_DIV_ASSIGN: case VERI_MOD_ASSIGN:
    case VERI_AND_ASSIGN: case VERI_OR_ASSIGN: case VERI_XOR_ASSIGN:
        // The target on the left gives the sign, but both operands have to be present.
        return has_left && has_right && left ? 1 : 0;
    default: return 0;
    }
}

// Compares the class id itself and answers 0 for null, so the spine walks below end at any other
// kind of node and at a missing left operand.
unsigned IsPlainBinary(const VeriExpression *e)
{
    return e && e->GetClassId() == ID_VeriBinaryOperator ? 1 : 0;
}

// The binary operators whose signedness comes from their operands; every other one is
// unsigned whatever its operands are.
unsigned SignFromOperands(unsigned token) { return BinarySigned(token, 1, 1, 1, 1); }

// The method a dotted name without member identifier calls (the table of the built-in
// methods).
int64_t MethodSize(const VeriExpression *name, VeriConstEvalFrame *frame)
{
    // May be null, and each use below allows for that.
    const VeriExpression *prefix = name->GetPrefix();
    switch (name->GetFunctionType()) {
    case VERI_SYS_CALL_SIZE_1296: case VERI_SYS_CALL_ATOBIN: case VERI_SYS_CALL_ATOHEX: case VERI_SYS_CALL_ATOI:
    case VERI_SYS_CALL_ATOOCT: case VERI_SYS_CALL_COMPARE: case VERI_SYS_CALL_CONSTRAINT_MODE: case VERI_SYS_CALL_EMPTY:
    case VERI_SYS_CALL_EXISTS: case VERI_SYS_CALL_ICOMPARE: case VERI_SYS_CALL_LEN: case VERI_SYS_CALL_NUM:
    case VERI_SYS_CALL_RAND_MODE: case VERI_SYS_CALL_RANDOMIZE:
        return -32;
    case VERI_SYS_CALL_ATOREAL: case VERI_SYS_CALL_GET_COVERAGE: case VERI_SYS_CALL_GET_COVERAGE_1350:
    case VERI_SYS_CALL_GET_INST_COVERAGE:
        return -64;
    case VERI_SYS_CALL_GETC: return -8;
    case VERI_SYS_CALL_STATUS: return 0;
    case VERI_SYS_CALL_FIRST: case VERI_SYS_CALL_LAST: case VERI_SYS_CALL_NEXT: case VERI_SYS_CALL_PREV: {
        VeriConstraint *type = prefix ? prefix->EvaluateTypeInNewFrame(frame) : nullptr;
        const unsigned is_enum = type && type->IsEnumConstraint();
        delete type;
        // On an enum these methods yield another of its values, so the prefix gives the size. On
        // any other type the answer is 0.
        return is_enum ? Size(prefix, frame) : 0;
    }
    case VERI_SYS_CALL_POP_BACK: case VERI_SYS_CALL_POP_FRONT: case VERI_SYS_CALL_AND: case VERI_SYS_CALL_OR:
    case VERI_SYS_CALL_PRODUCT: case VERI_SYS_CALL_SUM: case VERI_SYS_CALL_XOR: {
        VeriConstraint *type = prefix ? prefix->EvaluateTypeInNewFrame(frame) : nullptr;
        // These methods yield one element of an array, so for an array of signed bytes the answer
        // is -8. The element belongs to type, so its size is taken before type is deleted.
        const VeriConstraint *element = type && type->IsArrayConstraint() ? type->GetElementConstraint() : type;
        const int64_t size = ConstraintSize(element);
        delete type;
        return size;
    }
    case VERI_SYS_CALL_TOLOWER: case VERI_SYS_CALL_TOUPPER: case VERI_SYS_CALL_NEW: return Size(prefix, frame);
    case VERI_SYS_CALL_INDEX: return -32;
    case VERI_SYS_CALL_ENDED: case VERI_SYS_CALL_MATCHED: case VERI_SYS_CALL_TRIGGERED: return 0;
    // The width of these results is not known from the method's name. A call of substr can still
    // be sized: VeriFunctionCall::SizeSign works it out from the arguments before it would get
    // here.
    case VERI_SYS_CALL_BINTOA: case VERI_SYS_CALL_DELETE: case VERI_SYS_CALL_HEXTOA: case VERI_SYS_CALL_INSERT:
    case VERI_SYS_CALL_ITOA: case VERI_SYS_CALL_NAME: case VERI_SYS_CALL_OCTTOA: case VERI_SYS_CALL_PUSH_BACK:
    case VERI_SYS_CALL_PUSH_FRONT: case VERI_SYS_CALL_PUTC: case VERI_SYS_CALL_REALTOA: case VERI_SYS_CALL_SUBSTR:
    case VERI_SYS_CALL_MAX: case VERI_SYS_CALL_MIN: case VERI_SYS_CALL_REVERSE: case VERI_SYS_CALL_SORT:
    case VERI_SYS_CALL_RSORT: case VERI_SYS_CALL_SHUFFLE: case VERI_SYS_CALL_UNIQUE: case VERI_SYS_CALL_FIND:
        return 0;
    // A method without an entry above takes the size of the identifier that the prefix names, or 0
    // if it names none.
    default: return prefix ? Size(prefix->GetId(), frame) : 0;
    }
}

} // namespace

// ---- Shared helpers ----

namespace eval_util {

// Asks SizeSign once per node and frame and serves later questions from the frame. Without a frame
// nothing is looked up or kept.
int64_t CachedSizeSign(const VeriTreeNode *node, VeriConstEvalFrame *frame, const VeriConstraint *context)
{
    if (!node) return 0;
    if (frame) {
        // A cached 0 reads as no entry, which is why unknown sizes are not stored and are worked
        // out again on each question.
        if (const int64_t cached = frame->GetCachedSizeSign(node)) return cached;
    }
    // VeriVariable::SizeSign raises this counter whenever it reads a string's value, however deep
    // in the expression. Comparing it before and after shows whether this size depended on one.
    const unsigned string_sizes = s_string_value_sizes;
    const int64_t size = node->SizeSign(frame, context);
    // A size that a string's present value gave changes when the string does (a loop that
    // appends to it): it is not kept.
    if (frame && size && string_sizes == s_string_value_sizes) frame->CacheSizeSign(node, size);
    return size;
}

} // namespace eval_util

// Sizes a node under static elaboration mode. If the mode is already on, the question goes
// straight through; otherwise it is on for this one call.
int64_t StaticSizeSign(const VeriTreeNode *node, VeriConstEvalFrame *frame, const VeriConstraint *context)
{
    if (!node) return 0;
    if (VeriNode::IsStaticElabMode()) return node->SizeSign(frame, context);
    // Has to stay alive until the return expression has been worked out, since the mode applies
    // while it does.
    eval_util::StaticMode mode;
    return node->SizeSign(frame, context);
}

// ---- Ranges ----

unsigned VeriRange::EvaluateBounds(int64_t *left, int64_t *right, VeriConstEvalFrame *frame) const
{
    // Works in locals and writes the caller's bounds at the end, so after any early return both
    // outputs are 0 together with the width 0.
    int64_t l = 0, r = 0;
    if (left) *left = 0;
    if (right) *right = 0;
    const unsigned has_left = _left && eval_util::EvaluateInteger(_left, frame, &l);
    const unsigned has_right = _right && eval_util::EvaluateInteger(_right, frame, &r);
    int64_t first = 0, second = 0;
    if (_right) {
        // A range with a right side needs both bounds constant; one alone says nothing about the
        // width.
        if (!has_left || !has_right) return 0;
        if (_part_select_token == VERI_PARTSELECT_UP || _part_select_token == VERI_PARTSELECT_DOWN) {
            // For an indexed part-select r is a number of bits, and fewer than one bit selects
            // nothing.
            if (r < 1) return 0;
            // The base is the first bound and the other lies r - 1 away: [8 +: 4] gives 8 and 11,
            // and [8 -: 4] gives 8 and 5, both 4 wide.
            first = l;
            // A select ending past the 64-bit range has no width.
            if (_part_select_token == VERI_PARTSELECT_UP ? __builtin_add_overflow(l, r - 1, &second)
                                                         : __builtin_sub_overflow(l, r - 1, &second))
                return 0;
        } else {
            // In a plain range the bounds are taken as written, ascending or descending; the width
            // below allows for either order.
            first = l;
            second = r;
        }
    } else {
        // A dimension given by its size.
        if (!has_left) return 0;
        // A dimension [8] counts up from zero: first is 0, second is 7 and the width is 8.
        first = 0;
        if (__builtin_sub_overflow(l, 1, &second)) return 0;
    }
    if (left) *left = first;
    if (right) *right = second;
    // The distance of bounds at the ends of the 64-bit range is past 2^63: taken unsigned.
    const uint64_t width = first > second ? (uint64_t)first - (uint64_t)second : (uint64_t)second - (uint64_t)first;
    // The limit is tested before adding 1: a distance of 0xffffffff plus 1 would be cut to 0 in 32
    // bits and read as unknown.
    return width >= 0xffffffffull ? 0xffffffffu : (unsigned)(width + 1);
}

// Narrow form of EvaluateBounds for callers that keep bounds as int. A width of 0 still means that
// the bounds are not known.
unsigned VeriRange::EvaluateWidth(int *left, int *right, VeriConstEvalFrame *frame) const
{
    int64_t l = 0, r = 0;
    const unsigned width = EvaluateBounds(&l, &r, frame);
    if (left) *left = (int)l;
    if (right) *right = (int)r;
    if (!width) return 0;
    // Of a part-select, the width the select names.
    if (_right && (_part_select_token == VERI_PARTSELECT_UP || _part_select_token == VERI_PARTSELECT_DOWN))
        return width;
    // The distance is taken between the bounds as narrowed to int, in 64 bits, since bounds at
    // both ends of the int range are 4294967295 apart and would overflow an int. For [7:0] the
    // span is 7 and the result 8.
    const int64_t span = (int64_t)(int)l - (int64_t)(int)r;
    const int64_t magnitude = span < 0 ? -span : span;
    return magnitude >= 0xffffffffll ? 0xffffffffu : (unsigned)(magnitude + 1);
}

// A range used as an expression is as wide as the number of positions it covers, and unsigned.
// Part-selects multiply their element width by this.
int64_t VeriRange::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *) const
{
    int left = 0, right = 0;
    return EvaluateWidth(&left, &right, frame);
}

// ---- Operators ----

int64_t VeriBinaryOperator::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const
{
    // Saves walking the operands of a comparison or logical operator, whose width does not depend
    // on them.
    if (IsOneBitBinaryToken(_oper_type)) return 1;
    // The left spine of a chain, walked down and folded back up.
    Array spine(8);
    // For a + b + c the spine holds the outer plus and then the inner one, and node ends at a. The
    // loops keep long chains from using a stack frame per operator.
    const VeriExpression *node = this;
    while (IsPlainBinary(node) && !IsOneBitBinaryToken(node->OperType())) {
        spine.InsertLast(node);
        node = node->GetLeft();
    }
    // node is still this only if the object fails the class test and the spine is empty. Sizing it
    // here would then call this method again without end.
    int64_t size = node == this ? 0 : Size(node, frame, context);
    // Runs from the innermost operator outwards. At each step size holds the left operand's
    // result, so for a + b + c it is first a, then a + b, then the whole.
    for (unsigned i = spine.Size(); i-- > 0;) {
        const VeriExpression *op = static_cast<const VeriExpression *>(spine.At(i));
        const unsigned token = op->OperType();
        const VeriExpression *right = op->GetRight();
        // The right operand only matters where it takes part in the width.
        const unsigned uses_right = token == VERI_PLUS || token == VERI_MINUS || token == VERI_MUL ||
                                    token == VERI_DIV || token == VERI_MOD || token == VERI_REDAND ||
                                    token == VERI_REDOR || token == VERI_REDXOR || token == VERI_REDNAND ||
                                    token == VERI_REDNOR || token == VERI_REDXNOR || token == VERI_TRIPLE_AND ||
                                    ((token == VERI_INC_OP || token == VERI_DEC_OP) && !op->GetLeft());
        // The 0 passed for an unused right operand is not read by BinarySize for those tokens.
        // Skipping the call saves walking a shift amount or an assigned value.
        const int64_t right_size = uses_right ? Size(right, frame, context) : 0;
        size = BinarySize(token, size, right_size, op->GetLeft() ? 1 : 0);
    }
    return size;
}

// Finds the sign with the same walk down the left spine and fold back up as SizeSign, so long
// chains do not recurse here either.
unsigned VeriBinaryOperator::IsSignedExpr() const
{
    Array spine(8);
    const VeriExpression *node = this;
    // The walk stops at an operator that is unsigned by itself (a comparison): a left-deep
    // chain of comparisons is not walked to its end from every level.
    while (IsPlainBinary(node) && SignFromOperands(node->OperType())) {
        spine.InsertLast(node);
        node = node->GetLeft();
    }
    // node is null when the innermost operator has no left operand, and is this when the operator
    // is unsigned by itself and the spine is empty. Both start from unsigned.
    unsigned is_signed = node != this && node ? node->IsSignedExpr() : 0;
    for (unsigned i = spine.Size(); i-- > 0;) {
        const VeriExpression *op = static_cast<const VeriExpression *>(spine.At(i));
        const VeriExpression *right = op->GetRight();
        // In a + b + c with b unsigned, the inner plus gives 0, and the outer plus then gives 0
        // whatever c is.
        is_signed = BinarySigned(op->OperType(), is_signed, right ? right->IsSignedExpr() : 0, op->GetLeft() ? 1 : 0,
                                 right ? 1 : 0);
    }
    return is_signed;
}

// Plus, minus and bitwise negation keep the operand's size and sign; every other unary operator
// gives one unsigned bit.
int64_t VeriUnaryOperator::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const
{
    switch (_oper_type) {
    case VERI_PLUS: case VERI_MINUS: case VERI_REDNOT: break;
    default: return 1;
    }
    // A chain of these operators is one operand's size.
    const VeriExpression *operand = _arg;
    // Steps through nested operators of the same kind, so for - ~ a the size asked for is that of
    // a, without recursion.
    while (operand && operand->GetClassId() == ID_VeriUnaryOperator &&
           (operand->OperType() == VERI_PLUS || operand->OperType() == VERI_MINUS || operand->OperType() == VERI_REDNOT))
        operand = operand->GetArg();
    return Size(operand, frame, context);
}

// Starts at this rather than at the operand, so the operator itself goes through the same test as
// those nested in it.
unsigned VeriUnaryOperator::IsSignedExpr() const
{
    const VeriExpression *operand = this;
    while (operand && operand->GetClassId() == ID_VeriUnaryOperator) {
        const unsigned token = operand->OperType();
        // A one-bit operator anywhere in the chain makes the result unsigned, even when its own
        // operand is signed.
        if (token != VERI_PLUS && token != VERI_MINUS && token != VERI_REDNOT) return 0;
        operand = operand->GetArg();
    }
    return operand ? operand->IsSignedExpr() : 0;
}

// The result is as wide as the widest arm and signed only if every arm is signed. The conditions
// play no part in the size.
int64_t VeriQuestionColon::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const
{
    // An else-chain of conditions, walked in a loop.
    uint64_t width = 0;
    // Stays 1 only while every arm seen has a negative size, so a missing arm or one of unknown
    // size (0) clears it too.
    unsigned all_signed = 1, any = 0;
    const VeriExpression *node = this;
    while (node) {
        const VeriExpression *then_expr = node->GetThenExpression();
        const VeriExpression *else_expr = node->GetElseExpression();
        const int64_t then_size = Size(then_expr, frame, context);
        if (!then_expr) all_signed = 0;
        // Arms of -8, -32 and 16 raise width to 8 and then 32, and the last one clears all_signed,
        // so the result is 32.
        if (Magnitude(then_size) > width) width = Magnitude(then_size);
        if (then_size >= 0) all_signed = 0;
        any = 1;
        // Only the else side is followed by the loop. A conditional in the then arm is sized
        // through Size and does recurse.
        if (else_expr && else_expr->IsQuestionColon()) {
            node = else_expr;
            continue;
        }
        const int64_t else_size = Size(else_expr, frame, context);
        if (!else_expr || else_size >= 0) all_signed = 0;
        if (Magnitude(else_size) > width) width = Magnitude(else_size);
        break;
    }
    return any ? Signed(width, all_signed) : 0;
}

// Gives up at the first arm that is missing or unsigned, so the rest of a long chain need not be
// walked.
unsigned VeriQuestionColon::IsSignedExpr() const
{
    const VeriExpression *node = this;
    while (node) {
        const VeriExpression *then_expr = node->GetThenExpression();
        const VeriExpression *else_expr = node->GetElseExpression();
        if (!then_expr || !else_expr || !then_expr->IsSignedExpr()) return 0;
        // The end of the else-chain: all the then arms were signed, so this last arm decides.
        if (!else_expr->IsQuestionColon()) return else_expr->IsSignedExpr();
        node = else_expr;
    }
    return 0;
}

// What stands before the quote decides: a number gives the width, signed or unsigned changes only
// the sign, const changes nothing, and a type gives both.
int64_t VeriCast::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const
{
    if (!_target_type || !_expr) return 0;
    switch (CastKindOf(_target_type)) {
    case CAST_SIZE: {
        int64_t n = 0;
        if (!eval_util::EvaluateInteger(_target_type, frame, &n)) return 0;
        // A negative number of bits is treated as 0, so the cast's size is unknown.
        if (n < 0) n = 0;
        // The number sets the width while the sign stays the expression's: with 8 and a signed
        // operand the result is -8, whatever the operand's width.
        return Signed((uint64_t)n, _expr->IsSignedExpr());
    }
    // Only the sign changes, so both 16 and -16 become -16. An unknown size stays 0.
    case CAST_SIGNED: return Signed(Magnitude(Size(_expr, frame, context)), 1);
    case CAST_UNSIGNED: return (int64_t)Magnitude(Size(_expr, frame, context));
    case CAST_CONST: return Size(_expr, frame, context);
    // The target is a type, so its width and sign hold and the operand is not looked at.
    default: return Size(_target_type, frame, context);
    }
}

// Chooses by the same kinds of cast as SizeSign but needs no constant evaluation, since the number
// in a size cast does not affect the sign.
unsigned VeriCast::IsSignedExpr() const
{
    if (!_target_type) return 0;
    switch (CastKindOf(_target_type)) {
    case CAST_SIGNED: return 1;
    case CAST_UNSIGNED: return 0;
    case CAST_SIZE: case CAST_CONST: return _expr ? _expr->IsSignedExpr() : 0;
    default: return _target_type->IsSignedExpr();
    }
}

// ---- Concatenations and patterns ----

// A streaming concatenation is as wide as its items too.
int64_t VeriConcat::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *) const
{
    // The result is unsigned even if every item is signed. Items are sized without the context,
    // which describes the whole concatenation and not a part of it.
    uint64_t total = 0;
    for (unsigned i = 0; _exprs && i < _exprs->Size(); i++) {
        const VeriExpression *item = static_cast<const VeriExpression *>(_exprs->At(i));
        // An item of unknown size adds nothing, so the total counts the items whose width is
        // known.
        total += Magnitude(Size(item, frame));
        // Testing after each addition is enough: the total before it is at most 2^63 - 1 and one
        // item at most 2^63, so the unsigned sum cannot wrap.
        if (total > (uint64_t)kSaturated) return kSaturated;
    }
    return (int64_t)total;
}

int64_t VeriAssignmentPattern::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const
{
    // A type written before the pattern decides. Without one, the pattern has no size of its own
    // and takes that of the type it is used for, or 0 if none is given.
    if (_target_type) return Size(_target_type, frame);
    return ConstraintSize(context);
}

unsigned VeriAssignmentPattern::IsSignedExpr() const { return _target_type ? _target_type->IsSignedExpr() : 0; }

// The width is the replication count times the sum of the items: {3{a, b}} with a of 4 bits and b
// of 8 bits gives 3 * 12 = 36.
int64_t VeriMultiConcat::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const
{
    if (!_repeat) return 0;
    VeriBaseValue *value = _repeat->StaticEvaluate(0, frame, nullptr, 1);
    if (!value) {
        // In a string context a count that is not constant is accepted quietly and the size stays
        // unknown; elsewhere it is reported.
        if (!context || !context->IsString()) _repeat->Error("constant expression is required here");
        return 0;
    }
    int64_t count = 0;
    const unsigned known = eval_util::KnownInteger(value, &count);
    delete value;
    // A count that evaluates but does not reduce to a known integer gives an unknown size, with no
    // message here.
    if (!known) return 0;
    if (count < 0 || !_exprs || !_exprs->Size()) return 0;
    uint64_t sum = 0;
    for (unsigned i = 0; i < _exprs->Size(); i++) {
        sum += Magnitude(Size(static_cast<const VeriExpression *>(_exprs->At(i)), frame));
        if (sum > (uint64_t)kSaturated) return kSaturated;
    }
    // A count of 0 gives size 0, which callers read as unknown.
    return (int64_t)Times((uint64_t)count, sum);
}

int64_t VeriMultiAssignmentPattern::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const
{
    // The replication count is not looked at, because the type named or expected already covers
    // the whole pattern.
    if (_target_type) return Size(_target_type, frame);
    return ConstraintSize(context);
}

unsigned VeriMultiAssignmentPattern::IsSignedExpr() const
{
    return _target_type ? _target_type->IsSignedExpr() : 0;
}

int64_t VeriConcatItem::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const
{
    return Size(_expr, frame, context);
}

// Of the three values only the typical one is sized, and IsSignedExpr below uses the same one, so
// width and sign agree.
int64_t VeriMinTypMaxExpr::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const
{
    return Size(_typ_expr, frame, context);
}

unsigned VeriMinTypMaxExpr::IsSignedExpr() const { return _typ_expr ? _typ_expr->IsSignedExpr() : 0; }

int64_t VeriPortConnect::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const
{
    return Size(_connection, frame, context);
}

// The size is that of the member's value; the tag adds no bits here.
int64_t VeriTaggedUnion::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const
{
    return Size(_expr, frame, context);
}

int64_t VeriIndexedExpr::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *) const
{
    if (!_index) return 0;
    // A range index is as wide as the range, while a single index counts as one bit.
    if (_index->IsRange()) return Size(_index, frame);
    return 1;
}

// ---- Literals ----

int64_t VeriConstVal::SizeSign(VeriConstEvalFrame *, const VeriConstraint *) const
{
    // An empty string literal still takes up one character, so it is 8 bits wide rather than
    // unknown.
    if (_is_string && !_size) return 8;
    return Signed(_size, _is_signed);
}

// ---- Calls ----

int64_t VeriFunctionCall::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const
{
    VeriIdDef *id = _func_name ? _func_name->GetId() : nullptr;
    // Without a resolved function or a frame, the call may reach into an instance, and then the
    // size is the one found for it there.
    if (!id && !frame && elab_hier::IsCallThroughInstance(this)) return elab_hier::CallSizeSign(this);
    if (id && id->IsLetId()) {
        // Tested before the binding is made, so a call past the budget neither counts as an
        // expansion nor walks the body.
        if (LetBinding::Exhausted()) return 0;
        // Must live until Size returns: the let's formals take their size from the actuals bound
        // here, reached by way of the name and VeriLetId::SizeSign.
        LetBinding binding(id, _args);
        return Size(_func_name, frame, context);
    }
    if (!_func_name) return 1;
    if (!id && _func_name->GetFunctionType() == VERI_SYS_CALL_SUBSTR) {
        const VeriExpression *prefix = _func_name->GetPrefix();
        // The width of the string in bits. If it is unknown, so is the width of the part taken
        // from it.
        const uint64_t w = Magnitude(Size(prefix, frame));
        int64_t i = 0, j = 0;
        if (!w || !_args || _args->Size() < 2) return 0;
        if (!eval_util::EvaluateInteger(static_cast<const VeriExpression *>(_args->At(0)), frame, &i) ||
            !eval_util::EvaluateInteger(static_cast<const VeriExpression *>(_args->At(1)), frame, &j))
            return 0;
        // Both ends belong to the part, so positions 1 to 3 give (3 - 1) * 8 + 8 = 24 bits, three
        // characters.
        if (i >= 0 && j >= i && (int64_t)(w / 8) >= j) return (j - i) * 8 + 8;
        return 0;
    }
    // For an ordinary call the function's name answers with the size of its declared result.
    return Size(_func_name, frame, context);
}

unsigned VeriFunctionCall::IsSignedExpr() const
{
    VeriIdDef *id = _func_name ? _func_name->GetId() : nullptr;
    if (id && id->IsLetId()) {
        // Draws on the same budget as SizeSign, and a call past it answers unsigned.
        if (LetBinding::Exhausted()) return 0;
        LetBinding binding(id, _args);
        // The sign of the let's body with the arguments bound.
        const VeriModuleItem *decl = id->GetModuleItem();
        // The body is asked directly, and its references to formals find their sign through the
        // actuals bound above.
        const VeriExpression *body = decl ? decl->GetExpression() : nullptr;
        return body ? body->IsSignedExpr() : 0;
    }
    // Through an instance only the combined number is available, so the sign is read from its
    // being negative.
    if (!id && elab_hier::IsCallThroughInstance(this)) return elab_hier::CallSizeSign(this) < 0;
    return _func_name ? _func_name->IsSignedExpr() : 0;
}

int64_t VeriSystemFunctionCall::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *) const
{
    // Null for a call without arguments, which the cases that use it answer with 0.
    const VeriExpression *first = _args && _args->Size() ? static_cast<const VeriExpression *>(_args->At(0)) : nullptr;
    switch (_function_type) {
    case VERI_SYS_CALL_FGETC: case VERI_SYS_CALL_FSCANF: case VERI_SYS_CALL_FREAD: case VERI_SYS_CALL_FSEEK:
    case VERI_SYS_CALL_FOPEN: case VERI_SYS_CALL_UNGETC: case VERI_SYS_CALL_FERROR: case VERI_SYS_CALL_REWIND:
    case VERI_SYS_CALL_SSCANF: case VERI_SYS_CALL_FTELL: case VERI_SYS_CALL_FGETS: case VERI_SYS_CALL_DIST_CHI_SQUARE:
    case VERI_SYS_CALL_DIST_EXPONENTIAL: case VERI_SYS_CALL_DIST_POISSON: case VERI_SYS_CALL_DIST_UNIFORM:
    case VERI_SYS_CALL_DIST_ERLANG: case VERI_SYS_CALL_DIST_NORMAL: case VERI_SYS_CALL_DIST_T:
    case VERI_SYS_CALL_RTOI: case VERI_SYS_CALL_RANDOM: case VERI_SYS_CALL_BITS: case VERI_SYS_CALL_BITSTOSHORTREAL:
    case VERI_SYS_CALL_DIMENSIONS: case VERI_SYS_CALL_HIGH: case VERI_SYS_CALL_INCREMENT: case VERI_SYS_CALL_LEFT:
    case VERI_SYS_CALL_LENGTH: case VERI_SYS_CALL_LOW: case VERI_SYS_CALL_RIGHT: case VERI_SYS_CALL_SIZE:
    case VERI_SYS_CALL_UNPACKED_DIMENSIONS: case VERI_SYS_CALL_FEOF: case VERI_SYS_CALL_CLOG2: case VERI_SYS_CALL_SYSTEM:
        return -32;
    case VERI_SYS_CALL_REALTIME: case VERI_SYS_CALL_ABSTIME: case VERI_SYS_CALL_BITSTOREAL: case VERI_SYS_CALL_ITOR:
    case VERI_SYS_CALL_LN: case VERI_SYS_CALL_LOG10: case VERI_SYS_CALL_EXP: case VERI_SYS_CALL_SQRT: case VERI_SYS_CALL_POW:
    case VERI_SYS_CALL_FLOOR: case VERI_SYS_CALL_CEIL: case VERI_SYS_CALL_SIN: case VERI_SYS_CALL_COS: case VERI_SYS_CALL_TAN:
    case VERI_SYS_CALL_ASIN: case VERI_SYS_CALL_ACOS: case VERI_SYS_CALL_ATAN: case VERI_SYS_CALL_ATAN2:
    case VERI_SYS_CALL_HYPOT: case VERI_SYS_CALL_SINH: case VERI_SYS_CALL_COSH: case VERI_SYS_CALL_TANH:
    case VERI_SYS_CALL_ASINH: case VERI_SYS_CALL_ACOSH: case VERI_SYS_CALL_ATANH:
        // The real-valued functions are given as 64 bits and signed, the same number as a real
        // variable without a data type has.
        return -64;
    case VERI_SYS_CALL_TIME: case VERI_SYS_CALL_REALTOBITS: return 64;
    case VERI_SYS_CALL_STIME: case VERI_SYS_CALL_URANDOM: case VERI_SYS_CALL_URANDOM_RANGE: case VERI_SYS_CALL_COUNTONES:
    case VERI_SYS_CALL_SHORTREALTOBITS: case VERI_SYS_CALL_COUNTBITS: case VERI_SYS_CALL_PAST: case VERI_SYS_CALL_SAMPLED:
    case VERI_SYS_CALL_PAST_GCLK: case VERI_SYS_CALL_FUTURE_GCLK:
        return 32;
    // Keeps the argument's width and replaces its sign, so 8 and -8 both become -8. The next case
    // does the reverse.
    case VERI_SYS_CALL_SIGNED: return first ? Signed(Magnitude(Size(first, frame)), 1) : 0;
    case VERI_SYS_CALL_UNSIGNED: return first ? (int64_t)Magnitude(Size(first, frame)) : 0;
    case VERI_SYS_CALL_TYPEOF: return first ? Size(first, frame) : 0;
    case VERI_SYS_CALL_TYPENAME: {
        // The width of the type's name is only known from its text, so the call is evaluated here.
        // Five characters give 40 bits. The value is owned and deleted before returning.
        VeriBaseValue *text = StaticEvaluate(0, frame, nullptr, 1);
        const int64_t size = text && text->Type() == VeriBaseValue::STRING ? 8 * (int64_t)text->NumOfChars() : 0;
        delete text;
        return size;
    }
    case VERI_SYS_CALL_FELL: case VERI_SYS_CALL_ISUNKNOWN: case VERI_SYS_CALL_ONEHOT: case VERI_SYS_CALL_ROSE:
    case VERI_SYS_CALL_STABLE: case VERI_SYS_CALL_ONEHOT0: case VERI_SYS_CALL_CHANGED: case VERI_SYS_CALL_FELL_GCLK:
    case VERI_SYS_CALL_CHANGED_GCLK: case VERI_SYS_CALL_RISING_GCLK: case VERI_SYS_CALL_STEADY_GCLK:
    case VERI_SYS_CALL_ROSE_GCLK: case VERI_SYS_CALL_STABLE_GCLK: case VERI_SYS_CALL_FALLING_GCLK:
    case VERI_SYS_CALL_CHANGING_GCLK:
        return 1;
    default: return 0;
    }
}

unsigned VeriSystemFunctionCall::IsSignedExpr() const
{
    switch (_function_type) {
    case VERI_SYS_CALL_BITSTOREAL: case VERI_SYS_CALL_ITOR: case VERI_SYS_CALL_SIGNED: case VERI_SYS_CALL_RTOI:
    case VERI_SYS_CALL_RANDOM: case VERI_SYS_CALL_BITS: case VERI_SYS_CALL_BITSTOSHORTREAL: case VERI_SYS_CALL_CAST:
    case VERI_SYS_CALL_DIMENSIONS: case VERI_SYS_CALL_HIGH: case VERI_SYS_CALL_INCREMENT: case VERI_SYS_CALL_LEFT:
    case VERI_SYS_CALL_LENGTH: case VERI_SYS_CALL_LOW: case VERI_SYS_CALL_RIGHT: case VERI_SYS_CALL_SIZE:
    case VERI_SYS_CALL_UNPACKED_DIMENSIONS: case VERI_SYS_CALL_FEOF: case VERI_SYS_CALL_CLOG2: case VERI_SYS_CALL_LN:
    case VERI_SYS_CALL_LOG10: case VERI_SYS_CALL_EXP: case VERI_SYS_CALL_SQRT: case VERI_SYS_CALL_POW:
    case VERI_SYS_CALL_FLOOR: case VERI_SYS_CALL_CEIL: case VERI_SYS_CALL_SIN: case VERI_SYS_CALL_COS: case VERI_SYS_CALL_TAN:
    case VERI_SYS_CALL_ASIN: case VERI_SYS_CALL_ACOS: case VERI_SYS_CALL_ATAN: case VERI_SYS_CALL_ATAN2:
    case VERI_SYS_CALL_HYPOT: case VERI_SYS_CALL_SINH: case VERI_SYS_CALL_COSH: case VERI_SYS_CALL_TANH:
    case VERI_SYS_CALL_ASINH: case VERI_SYS_CALL_ACOSH: case VERI_SYS_CALL_ATANH:
        return 1;
    // These return a value of their first argument from some clock tick, so the argument's sign
    // carries over.
    case VERI_SYS_CALL_PAST: case VERI_SYS_CALL_SAMPLED: case VERI_SYS_CALL_PAST_GCLK: case VERI_SYS_CALL_FUTURE_GCLK: {
        const VeriExpression *first = _args && _args->Size() ? static_cast<const VeriExpression *>(_args->At(0)) : nullptr;
        return first ? first->IsSignedExpr() : 0;
    }
    default: return 0;
    }
}

// ---- Names ----

int64_t VeriIdRef::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const
{
    // A name that was not resolved has no identifier and so no known size.
    const VeriIdDef *id = Id();
    return id ? id->SizeSign(frame, context) : 0;
}

unsigned VeriIdRef::IsSignedExpr() const
{
    VeriIdDef *id = Id();
    if (!id) return 0;
    // An untyped let or sequence formal has the sign of the actual it stands for (a formal
    // read inside its own actual answers unsigned).
    const VeriDataType *type = id->IsSeqPropertyFormal() ? id->GetDataType() : nullptr;
    const VeriExpression *actual = id->IsSeqPropertyFormal() ? id->GetActualType() : nullptr;
    // A formal with a declared type keeps that type's sign whatever it is bound to, and an unbound
    // one falls through to its own declared sign.
    if (actual && (!type || type->IsUntyped())) {
        // The test has to come before the Guard: the flag set here means that this formal's actual
        // is already being asked, one level up.
        if (id->HasRecursionGuard()) return 0;
        Guard guard(id);
        return actual->IsSignedExpr();
    }
    return id->IsSigned();
}

// Starts from the size of the whole prefix, divides by the length of the first dimension to get
// one element, and multiplies by the width of a range index. If that gives 0, the evaluated type
// of the select is used. The special kinds of names are settled first.
int64_t VeriIndexedId::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *) const
{
    if (!_prefix || !_index) return 0;
    if (elab_hier::IsThroughInstance(this)) return elab_hier::SizeSign(this);
    // A select of a name out of the unit: the bits it reads of the port carrying the name.
    if (const unsigned upward = frame ? 0 : elab_members::UpwardPartSize(this)) return upward;
    // A select of a net or variable of a generated scope: by its type there.
    if (elab_interface::ScopeTypeOf(_prefix)) {
        eval_util::Quiet quiet;
        VeriConstraint *selected = EvaluateTypeInNewFrame(frame);
        // A range gives unsigned bits, a single element keeps its type's sign, and a dynamic type
        // has no fixed width.
        const int64_t size = selected && !selected->IsDynamic()
                                 ? Signed(selected->NumOfBits(), !_index->IsRange() && selected->IsSigned())
                                 : 0;
        delete selected;
        return size;
    }
    // A member of an interface port or instance is declared as the interface's elaborated
    // copy declares it (its dimensions by that copy's parameters).
    const VeriIdDef *member = _prefix->GetClassId() == ID_VeriSelectedName ? elab_interface::MemberOf(_prefix, nullptr, 1) : nullptr;
    // The elaborated interface member goes first, then the identifier bound to this select, then
    // the one the prefix names.
    const VeriIdDef *id = member ? member : _id ? _id : _prefix->GetId();
    // Selecting from a type parameter names a type and not bits of an object, so the division
    // below does not apply.
    if (id && id->IsTypeParam()) return NamedTypeSize(this, frame);
    // For logic [7:0] m [0:3] the prefix is 32 bits; dividing by the first dimension's length of 4
    // leaves 8 for m[i].
    uint64_t w = Magnitude(Size(_prefix, frame));
    const VeriConstraint *type = id ? KnownConstraint(id, frame) : nullptr;
    const VeriRange *dimension = id ? id->GetDimensionAt(0) : nullptr;
    if (dimension) {
        // The length in the known type is preferred because it reflects the values of this
        // elaboration. The declared bounds are evaluated when it is missing or 0.
        unsigned length = type ? type->Length() : 0;
        if (!length) {
            int64_t left = 0, right = 0;
            length = dimension->EvaluateBounds(&left, &right, frame);
        }
        // A length of 0 means unknown bounds. Dividing is skipped, so w keeps the prefix's size.
        if (length) w /= length;
    } else if (type && type->IsArrayConstraint()) {
        if (const unsigned length = type->Length()) w /= length;
    } else if (id && id->GetType() == VERI_STRING) {
        // Indexing a string gives one character.
        w = 8;
    } else if (w) {
        // Nothing is left to divide by, so the select is one bit of a vector. An unknown prefix
        // stays 0 and is left to the type lookup below.
        w = 1;
    }
    if (_index->IsRange()) {
        // A plain name without a frame asks its identifier's kept answer.
        const VeriIdDef *named = !frame && _prefix->GetClassId() == ID_VeriIdRef ? _prefix->GetId() : nullptr;
        unsigned queue = 0;
        if (named) {
            queue = elab_util::IsQueueName(_prefix, named);
        } else {
            VeriConstraint *prefix_type = _prefix->EvaluateTypeInNewFrame(frame);
            queue = prefix_type && prefix_type->IsQueue();
            delete prefix_type;
        }
        // A slice of a queue is a queue again and has no fixed width.
        if (queue) return 0;
        // w is the width of one element: for m above, m[0:1] is 8 * 2 = 16, returned unsigned.
        w = Times(w, Magnitude(Size(_index, frame)));
        if (w) return (int64_t)w;
    }
    // The sign of an element select is the element's; bit and part selects are unsigned.
    VeriConstraint *selected = nullptr;
    // Evaluating the type is left out when a range already has its width, as neither the sign nor
    // a fallback width is needed then.
    if (!w || !_index->IsRange()) {
        eval_util::Quiet quiet;
        selected = EvaluateTypeInNewFrame(frame);
    }
    unsigned is_signed = 0;
    if (!_index->IsRange()) {
        // A character of a string is a signed byte, so the result is -8. With a dimension present
        // the index picks a whole string, and its type decides instead.
        if (id && id->GetType() == VERI_STRING && !dimension) is_signed = 1;
        else if (selected && !selected->IsDynamic()) is_signed = selected->IsSigned();
    }
    // Fallback for a select whose width could not be worked out by division: the evaluated type
    // gives it, unless the type is dynamic.
    if (!w && selected && !selected->IsDynamic()) w = selected->NumOfBits();
    delete selected;
    return Signed(w, is_signed);
}

unsigned VeriIndexedId::IsSignedExpr() const
{
    if (!_index || _index->IsRange()) return 0;
    // Asks for the size and reads its sign, so the two answers cannot disagree. This works without
    // a frame, on the elaborated declarations.
    return SizeSign(nullptr, nullptr) < 0 ? 1 : 0;
}

// Does for several indexes what VeriIndexedId does for one: each index divides the width by one
// more dimension, and a range in last place then multiplies it. For logic [7:0] m [0:3][0:1],
// m[1][0] goes from 64 to 16 to 8.
int64_t VeriIndexedMemoryId::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *) const
{
    if (!_prefix || !_indexes || !_indexes->Size()) return 0;
    // Selects of a net or variable of a generated scope: by its type there.
    if (elab_members::IsScopePartName(this)) {
        eval_util::Quiet quiet;
        const VeriExpression *last = static_cast<const VeriExpression *>(_indexes->At(_indexes->Size() - 1));
        VeriConstraint *selected = EvaluateTypeInNewFrame(frame);
        // Only the last index decides on the sign: if it is a range, the result is a group of bits
        // or elements and unsigned.
        const int64_t size = selected && !selected->IsDynamic()
                                 ? Signed(selected->NumOfBits(), !(last && last->IsRange()) && selected->IsSigned())
                                 : 0;
        delete selected;
        return size;
    }
    // A member of an interface port or instance: as the interface's elaborated copy declares it.
    const VeriIdDef *member = _prefix->GetClassId() == ID_VeriSelectedName ? elab_interface::MemberOf(_prefix, nullptr, 1) : nullptr;
    const VeriIdDef *id = member ? member : _id ? _id : _prefix->GetId();
    // Stays in force to the end of the method, so the evaluations below report nothing.
    eval_util::Quiet quiet;
    if (id && id->IsTypeParam()) return NamedTypeSize(this, frame);
    uint64_t w = Magnitude(Size(_prefix, frame));
    const VeriConstraint *type = id ? KnownConstraint(id, frame) : nullptr;
    const unsigned count = _indexes->Size();
    // Counts the indexes that found a dimension. If it ends below count, the remaining ones select
    // inside an element.
    unsigned walked = 0;
    for (unsigned i = 0; i < count; i++) {
        unsigned length = 0;
        if (type && type->IsArrayConstraint()) {
            length = type->Length();
            // Steps inward, so the next index is matched with the element's own dimensions.
            type = type->GetElementConstraint();
        } else if (!KnownConstraint(id, frame) && id) {
            // Declared dimensions serve only when no type is known for the identifier. If a known
            // type has run out of array levels, the walk ends instead of mixing the two.
            const VeriRange *dimension = id->GetDimensionAt(i);
            if (!dimension) break;
            int64_t left = 0, right = 0;
            length = dimension->EvaluateBounds(&left, &right, frame);
        } else {
            break;
        }
        walked++;
        if (length) w /= length;
    }
    // An index past the last dimension picks one bit, or one character when exactly one index is
    // left on a string: for string s [0:3], s[2][1] has walked 1 of 2 and gives 8.
    if (walked < count) w = id && id->GetType() == VERI_STRING && walked + 1 == count ? 8 : (w ? 1 : 0);
    const VeriExpression *last = static_cast<const VeriExpression *>(_indexes->At(count - 1));
    if (last && last->IsRange()) {
        // The loop has already divided by the range's own dimension, so w is one element of it:
        // m[1][0:1] on the array above is 8 * 2 = 16.
        w = Times(w, Magnitude(Size(last, frame)));
        if (w) return (int64_t)w;
    }
    // Needed for the sign of an element select, and for the width where the walk ended at 0.
    VeriConstraint *selected = EvaluateTypeInNewFrame(frame);
    unsigned is_signed = 0;
    if (!(last && last->IsRange()) && selected && !selected->IsDynamic()) is_signed = selected->IsSigned();
    if (!w && selected && !selected->IsDynamic()) w = selected->NumOfBits();
    delete selected;
    return Signed(w, is_signed);
}

unsigned VeriIndexedMemoryId::IsSignedExpr() const
{
    if (!_indexes || !_indexes->Size()) return 0;
    const VeriExpression *last = static_cast<const VeriExpression *>(_indexes->At(_indexes->Size() - 1));
    // A range in last place is unsigned, so the full size question is not needed.
    if (last && last->IsRange()) return 0;
    return SizeSign(nullptr, nullptr) < 0 ? 1 : 0;
}

namespace {

// A function of an interface port or instance, of any element of an array of them.
const VeriIdDef *FunctionOfAnyElement(const VeriExpression *name)
{
    elab_interface::LoopIndices indices(nullptr, 1);
    return elab_interface::FunctionOf(name);
}

} // namespace

// Tries the ways a dotted name can be bound, one after another, and the first that fits answers.
// Names that depend on the elaboration come before the identifier bound by analysis, because that
// one knows only the declaration and not the values of this instance or class.
int64_t VeriSelectedName::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const
{
    // A member of an interface port or instance being elaborated.
    if (const VeriIdDef *member = elab_interface::MemberOf(this, nullptr, 1)) return member->SizeSign(frame, context);
    if (const VeriIdDef *function = FunctionOfAnyElement(this)) return function->SizeSign(frame, context);
    if (const VeriIdDef *type = elab_interface::TypeOf(this)) return type->SizeSign(frame, context);
    if (VeriIdDef *param = elab_interface::ParameterOf(this)) {
        // A temporary reference lets the parameter be sized through the same path as a plain name.
        VeriIdRef ref(param);
        return ref.SizeSign(frame, context);
    }
    // Under static elaboration, a parameter of the interface a port is bound to, or of an
    // instance of this unit: its type in that unit's copy (as the value read there).
    unsigned unplaced = 0;
    // A parameter seen through an interface port is looked for first, then one of an instance of
    // this unit.
    VeriIdDef *param = VeriStaticElaborator::InterfacePortParameter(this);
    if (!param) param = VeriStaticElaborator::InstanceParameter(this, &unplaced);
    if (param) {
        VeriIdRef ref(param);
        return ref.SizeSign(frame, context);
    }
    // A net or variable inside an instance of this unit: its width there.
    if (elab_hier::IsThroughInstance(this)) return elab_hier::SizeSign(this);
    // A net or variable of a generated scope: its type there.
    if (const VeriConstraint *kept = elab_interface::ScopeTypeOf(this))
        return kept->IsDynamic() ? 0 : Signed(kept->NumOfBits(), kept->IsSigned());
    if (!_id && _suffix && elab_interface::IsInMember(this)) {
        // A member of a structure in an interface member: its type's.
        VeriConstraint *type = EvaluateTypeInNewFrame(frame);
        // Read before type is deleted; a dynamic type has no fixed width and gives 0.
        const int64_t size = type && !type->IsDynamic() ? Signed(type->NumOfBits(), type->IsSigned()) : 0;
        delete type;
        return size;
    }
    // A member of a class specialisation (C#(12)::t): its size under the class's values.
    if (_id && IsScopeName() && _suffix && VeriParamBindings::Specialises(this)) {
        // Has to outlive the member's SizeSign below, since the member's type is to be read under
        // the class values held here. If the name does not resolve, the search goes on.
        VeriParamBindings bindings;
        if (const VeriIdDef *member = ResolveSpecializationScope(bindings, 0)) {
            VeriParamBindings::NoteSpecialisation(this, member);
            return member->SizeSign(frame, context);
        }
    }
    if (_id) {
        // 0 stands for no answer from the prefix's type, and the identifier's own declaration is
        // then asked.
        int64_t size = 0;
        // A member of a structure: its constraint in the prefix's type.
        if (_id->IsVariableBit25() && _prefix && _suffix) {
            VeriConstraint *type = _prefix->EvaluateTypeInNewFrame(frame);
            const VeriConstraint *member = type ? type->GetMemberConstraintByName(_suffix) : nullptr;
            // member points into type, so its size is copied out before type is deleted.
            if (member && !member->IsDynamic()) size = Signed(member->NumOfBits(), member->IsSigned());
            delete type;
        }
        return size ? size : _id->SizeSign(frame, context);
    }
    // T::x with T a type parameter standing for a class: x of that class.
    if (IsScopeName() && _suffix) {
        // As for a class specialisation, the bindings stay alive until the member has been sized.
        VeriParamBindings bindings;
        if (const VeriIdDef *member = ResolveSpecializationScope(bindings, 0)) {
            VeriParamBindings::NoteSpecialisation(this, member);
            return member->SizeSign(frame, context);
        }
    }
    // A member the analysis could not bind (of a type parameter's type; its name may read as
    // a method's): its constraint in the prefix's type as elaborated.
    if (_suffix && _prefix) {
        // Steps back over members and indexes to the first name, so a.b[1].c is judged by a.
        const VeriExpression *root = _prefix;
        while (root->GetPrefix() && (root->IsSelectedName() || root->IsIndexedId())) root = root->GetPrefix();
        const VeriIdDef *root_id = root->GetReferencedId();
        // The prefix's type is evaluated only if the name starts at an object; an instance has no
        // such type to look in.
        VeriConstraint *type = root_id && !root_id->IsInst() ? _prefix->EvaluateTypeInNewFrame(frame) : nullptr;
        const VeriConstraint *member = type && type->IsRecordConstraint() ? type->GetMemberConstraintByName(_suffix) : nullptr;
        const int64_t size = member && !member->IsDynamic() ? Signed(member->NumOfBits(), member->IsSigned()) : 0;
        delete type;
        // A member that was found ends the search even with size 0. Otherwise a dynamic member
        // whose name matches a built-in method would be sized as that method.
        if (member) return size;
    }
    if (_prefix_id && !_prefix_id->IsInst() && _function_type) return MethodSize(this, frame);
    // Without a suffix the name is just its prefix.
    if (!_suffix) return Size(_prefix, frame, context);
    return 0;
}

// Follows much the same order of bindings as SizeSign, but first replaces an untyped let formal at
// the start of the name by its actual.
unsigned VeriSelectedName::IsSignedExpr() const
{
    if (!_prefix) return 0;
    // A member of an untyped let formal: the same member of the actual it stands for.
    const VeriExpression *base = _prefix;
    while (base->GetClassId() == ID_VeriSelectedName && base->GetPrefix()) base = base->GetPrefix();
    // Only a name that starts with a plain identifier can start with a formal.
    VeriIdDef *formal = base->GetClassId() == ID_VeriIdRef ? base->GetReferencedId() : nullptr;
    const VeriDataType *formal_type = formal && elab_util::IsLetFormal(formal) ? formal->GetDataType() : nullptr;
    VeriExpression *actual = formal && elab_util::IsLetFormal(formal) ? formal->GetActualType() : nullptr;
    // The guard test lets a formal that occurs inside its own actual fall through to the ordinary
    // lookups instead of being replaced again without end.
    if (actual && (!formal_type || formal_type->IsUntyped()) && !formal->HasRecursionGuard()) {
        Array suffixes(2);
        // Walks inward, so the suffixes are stored outermost first: f.a.b gives b and then a.
        for (const VeriExpression *step = this; step != base; step = step->GetPrefix())
            suffixes.InsertLast(const_cast<char *>(step->GetSuffix()));
        VeriMapForCopy copies(POINTER_HASH, 2);
        // The new selects are built on a copy, so the call's own argument stays as it is and the
        // whole temporary tree can be deleted.
        VeriExpression *member = actual->CopyExpr(copies);
        // Taken in reverse to restore the written order: with actual x, first x.a and then x.a.b.
        for (unsigned i = suffixes.Size(); i-- > 0;) {
            const char *suffix = static_cast<const char *>(suffixes.At(i));
            member = new VeriSelectedName(static_cast<VeriName *>(member), Strings::dup(suffix ? suffix : ""));
            member->SetLinefile(GetLinefile());
        }
        // Held while the built name is asked, so that a use of the same formal within it finds the
        // guard set.
        Guard guard(formal);
        const unsigned is_signed = member->IsSignedExpr();
        delete member;
        return is_signed;
    }
    if (const VeriIdDef *member = elab_interface::MemberOf(this, nullptr, 1)) return member->IsSigned();
    if (const VeriIdDef *function = FunctionOfAnyElement(this)) return function->IsSigned();
    if (const VeriIdDef *type = elab_interface::TypeOf(this)) return type->IsSigned();
    if (VeriIdDef *param = elab_interface::ParameterOf(this)) {
        VeriIdRef ref(param);
        return ref.IsSignedExpr();
    }
    // A reduction of an unpacked array has the sign of its elements.
    if (elab_methods::IsArrayReduction(this)) {
        elab_util::IdShape shape;
        // Without a known memory shape for the array the reduction is taken as unsigned.
        return elab_util::MemoryShapeOf(_prefix->GetReferencedId(), &shape) && shape.is_signed ? 1 : 0;
    }
    if (elab_hier::IsThroughInstance(this)) return elab_hier::SizeSign(this) < 0 ? 1 : 0;
    if (const VeriConstraint *kept = elab_interface::ScopeTypeOf(this)) return kept->IsSigned();
    if (_id) return _id->IsSigned();
    // The name has no identifier, so the member is looked up in the evaluated type of the prefix.
    // Its sign is read before that type is deleted.
    VeriConstraint *type = _prefix->EvaluateTypeInNewFrame();
    const VeriConstraint *member = type && _suffix ? type->GetMemberConstraintByName(_suffix) : nullptr;
    const unsigned is_signed = member ? member->IsSigned() : 0;
    delete type;
    return is_signed;
}

// ---- Data types ----

int64_t VeriDataType::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *) const
{
    unsigned is_signed = 0;
    // A type with no keyword counts as one bit; otherwise the keyword gives the width and its
    // default sign.
    const unsigned base = _type ? GetBuiltInTypeSize(_type, &is_signed) : 1;
    // A written signed or unsigned overrides the keyword's default sign, so these lines have to
    // follow the lookup.
    if (_signing == VERI_SIGNED) is_signed = 1;
    if (_signing == VERI_UNSIGNED) is_signed = 0;
    // Packed dimensions keep the sign only on a one-bit base: logic signed [7:0] has base -1 and
    // becomes -8. Without packed dimensions the base's own sign stands.
    return WithPackedDimensions(Signed(base, is_signed), _dimensions, frame, base == 1 && is_signed);
}

int64_t VeriNetDataType::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const
{
    // A net type that wraps a data type is sized by it; otherwise its own keyword and dimensions
    // count.
    if (_data_type) return _data_type->SizeSign(frame, context);
    return VeriDataType::SizeSign(frame, context);
}

int64_t VeriEnum::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *) const
{
    // An enum without a written base type is a signed 32-bit integer.
    const int64_t base = _base_type ? _base_type->SizeSign(frame, nullptr) : -32;
    return WithPackedDimensions(base, _dimensions, frame, base < 0);
}

int64_t VeriStructUnion::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *) const
{
    uint64_t width = 0;
    const unsigned is_union = IsUnionType();
    for (unsigned i = 0; _ids && i < _ids->Size(); i++) {
        const VeriIdDef *member = static_cast<const VeriIdDef *>(_ids->At(i));
        if (!member) continue;
        const uint64_t m = Magnitude(member->SizeSign(frame, nullptr));
        // One member of unknown size makes the whole structure unknown, so that a partial sum is
        // not taken for its width.
        if (!m) return 0;
        // Members of a union share their bits, those of a structure follow one another: 8 and 16
        // bits give 16 for a union and 24 for a structure.
        width = is_union ? (m > width ? m : width) : width + m;
    }
    const int64_t packed = WithPackedDimensions((int64_t)width, _dimensions, frame, 0);
    // The packed product is worked out unsigned, and the sign of the whole type is put on at the
    // end.
    return Signed(Magnitude(packed), IsSignedExpr());
}

int64_t VeriTypeRef::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const
{
    int64_t base = 1;
    // A virtual interface is a handle and counts as 64 bits whatever it refers to.
    if (IsVirtualInterface()) base = 64;
    else if (_type_name && (_type_name->IsScopeName() || elab_interface::TypeOf(_type_name)))
        base = _type_name->SizeSign(frame, context);
    else if (_id) base = _id->SizeSign(frame, nullptr);
    else if (const VeriIdDef *type = elab_interface::TypeOf(_type_name)) base = type->SizeSign(frame, nullptr);
    // A type that carries unpacked dimensions is an array, and its size is given without a sign.
    if (IsUnpackedDimension())
        return (int64_t)Magnitude(WithPackedDimensions(base, _dimensions, frame, 0));
    const unsigned is_signed = IsSignedExpr();
    // The sign comes from the reference itself, not from the base's number, so it replaces
    // whatever sign the base had.
    return Signed(Magnitude(WithPackedDimensions(base, _dimensions, frame, is_signed)), is_signed);
}

int64_t VeriTypeOperator::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const
{
    return Size(_expr, frame, context);
}

// ---- Identifiers ----

int64_t VeriVariable::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const
{
    // Works out the size without consulting the kept answers; the code after it decides whether
    // the result may be kept.
    auto own = [this](VeriConstEvalFrame *frame, const VeriConstraint *context) -> int64_t {
        VeriVariable *self = const_cast<VeriVariable *>(this);
        // Finding the guard set means the variable's own type or dimensions ask for its size
        // again. It is reported, and 0 ends the loop.
        if (HasRecursionGuard()) {
            Error("illegal circular dependency found through '%s'", Name() ? Name() : "");
            return 0;
        }
        // A type nested this deeply is refused before the stack runs out.
        if (!VeriNode::StackHasRoom()) {
            VeriNode::RefuseDeepWalk(this, "data type");
            return 0;
        }
        // Set after the early exits above, so the flag is cleared only by the call that set it.
        Guard guard(self);
        // A variable without a data type node is sized by its kind: an integer with the dimension
        // [0:3] is 4 * 32 = 128, and one without dimensions is -32.
        if (!_data_type) {
            switch (GetType()) {
            case VERI_INTEGER: case VERI_INT: return WithUnpackedDimensions(-32, _dimensions, frame);
            case VERI_REAL: case VERI_REALTIME: return WithUnpackedDimensions(-64, _dimensions, frame);
            case VERI_TIME: return WithUnpackedDimensions(64, _dimensions, frame);
            default: return WithUnpackedDimensions(IsSigned() ? -1 : 1, _dimensions, frame);
            }
        }
        if (_data_type->GetType() == VERI_STRING) {
            // A string has no declared width; only a value held by the frame gives one, and
            // without it the size is unknown.
            const VeriBaseValue *value = frame ? frame->GetValue(this) : nullptr;
            // Tells CachedSizeSign that the size it is about to get depends on a value that may
            // change.
            if (value) s_string_value_sizes++;
            return value ? value->SizeSign() : 0;
        }
        // A type known for this elaboration gives the size directly and is not multiplied by the
        // declared dimensions. Virtual interfaces are left to their data type, which answers with
        // the handle's size.
        const VeriConstraint *type = KnownConstraint(this, frame);
        if (type && !_data_type->IsVirtualInterface() && !type->IsDynamic())
            return Signed(type->NumOfBits(), type->IsSigned());
        const unsigned unpacked = HasUnpackedDimensions();
        // The context describes the whole object, so it is not passed on as the type of one
        // element when there are unpacked dimensions.
        return WithUnpackedDimensions(_data_type->SizeSign(frame, unpacked ? nullptr : context), _dimensions, frame);
    };
    // Without a frame or context the answer is the declaration's: kept while a process is
    // elaborated (its statements size the same variables again and again).
    if (!frame && !context && elab_util::ShapeMemoActive()) {
        int64_t kept = 0;
        // Found is separate from the number, so a kept 0 is an answer too and is not worked out
        // again.
        if (elab_util::FindKeptSizeSign(this, &kept)) return kept;
        // Taken before the size is worked out, and handed over with it when it is kept.
        const elab_util::KeepMarks marks;
        const int64_t size = own(nullptr, nullptr);
        elab_util::KeepSizeSign(this, size, marks);
        return size;
    }
    return own(frame, context);
}

int64_t VeriTypeId::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const
{
    if (IsClassOrInterfaceType() || IsCovergroupType()) {
        unsigned seen = 0;
        const uint64_t product = DimensionProduct(_dimensions, 1, frame, &seen);
        // Objects of these types are handles of 64 bits, whatever their members hold. An unpacked
        // dimension [0:3] makes 4 * 64 = 256.
        return (int64_t)Times(64, seen ? product : 1);
    }
    return VeriVariable::SizeSign(frame, context);
}

int64_t VeriSeqPropertyFormal::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const
{
    // The formal is being read inside its own actual or default value, so its size cannot be
    // known.
    if (HasRecursionGuard()) return 0;
    // Handled before the Guard is made: VeriVariable::SizeSign tests the same flag and would
    // report a circular dependency.
    if (_data_type && !_data_type->IsUntyped()) return VeriVariable::SizeSign(frame, context);
    Guard guard(const_cast<VeriSeqPropertyFormal *>(this));
    // The bound actual comes first, and the default value stands in when the call gives none.
    if (const VeriExpression *actual = GetActualType()) return Size(actual, frame, context);
    return Size(_initial_value, frame, context);
}

int64_t VeriNamedPort::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const
{
    return Size(GetNamedPortItem(), frame, context);
}

// A parameter with a full type is sized by that type. One without a type, with only a sign, or of
// type string is sized by its value.
int64_t VeriParamId::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const
{
    // A parameter whose value or type refers back to itself ends here quietly, with an unknown
    // size.
    if (HasRecursionGuard()) return 0;
    // A type parameter given a type for the elaboration under way is that type's size.
    if (const VeriConstraint *given = IsTypeParam() ? VeriParamValueTable::GetConstraint(this) : nullptr)
        return Signed(given->NumOfBits(), given->IsSigned());
    VeriDataType *type = GetEffectiveDataType();
    // The value a parameter was given stands for its expression: a chain of parameters is
    // sized without walking it again.
    auto value_size = [this, frame, context]() -> int64_t {
        if (const VeriBaseValue *value = VeriParamValueTable::GetValue(this)) {
            // A value that has no size of its own does not settle the question, and the expression
            // is then sized.
            if (const int64_t size = value->SizeSign()) return size;
        }
        // With neither a value nor an expression the parameter counts as a signed 32-bit integer.
        if (!_initial_value) return -32;
        // A literal's size is its own: nothing to walk or keep (a copy's value is one).
        if (_initial_value->IsConst()) return Size(_initial_value, frame, context);
        // Every path after a successful Enter must call Leave exactly once, including the refusal
        // below, or the nesting count would stay too high.
        if (!eval_util::ParamNesting::Enter(nullptr, nullptr)) return 0;
        if (!VeriNode::StackHasRoom()) {
            eval_util::ParamNesting::Leave();
            VeriNode::RefuseDeepWalk(_initial_value, "expression");
            return 0;
        }
        int64_t size = 0;
        // Kept sizes are used only without a frame, because a frame's values could give the same
        // expression another size.
        if (frame || !eval_util::ParamNesting::FindSize(this, context, &size)) {
            const eval_util::ParamNesting::Marks marks;
            // Covers only the walk of the expression, so a chain of parameters that comes back to
            // this one stops at the test at the top.
            Guard guard(const_cast<VeriParamId *>(this));
            size = Size(_initial_value, frame, context);
            if (!frame) eval_util::ParamNesting::KeepSize(this, context, size, marks);
        }
        eval_util::ParamNesting::Leave();
        return size;
    };
    if (!type) {
        if (_dimensions && RuntimeVariables::GetInt("veri_allow_typeless_parameters_with_unpacked_dimensions")) {
            unsigned seen = 0;
            // With the setting on, a typeless parameter with unpacked dimensions counts one bit
            // for each element, and its value is not looked at.
            return (int64_t)DimensionProduct(_dimensions, 1, frame, &seen);
        }
        return value_size();
    }
    int64_t size = 0;
    const unsigned keyword = type->GetTypeKeyword();
    // True for a type that adds no width, such as a bare signed: the value then gives the width,
    // and the type only the sign, applied at the end.
    const unsigned implicit = type->GetClassId() == ID_VeriDataType && !keyword && !type->GetPackedDimensions();
    if (!implicit && keyword != VERI_STRING) {
        // Made in this branch only, since value_size sets and clears a guard of its own on the
        // same identifier.
        Guard guard(const_cast<VeriParamId *>(this));
        const Map *literals = type->IsEnum() ? type->GetEnumLiterals() : nullptr;
        // The parameter is itself a literal of the enum, so it is sized by the base type and not
        // by the enum type that lists it.
        if (literals && Name() && literals->GetValue(Name()) == this) {
            const VeriDataType *base = type->GetEnumBaseType();
            return base ? base->SizeSign(frame, nullptr) : -32;
        }
        size = type->SizeSign(frame, HasUnpackedDimensions() ? nullptr : context);
        unsigned seen = 0;
        const uint64_t product = DimensionProduct(_dimensions, 1, frame, &seen);
        // Multiplying by unpacked dimensions starts from the magnitude. Dimensions of unknown
        // width leave the element's size in place.
        if (seen && product) size = (int64_t)Times(product, Magnitude(size));
    } else {
        size = value_size();
    }
    // Puts the declared sign on a size that came out unsigned: a 4-bit unsigned value under a bare
    // signed type becomes -4.
    if (size > 0 && type->IsSignedExpr()) size = -size;
    return size;
}

// A genvar is a signed 32-bit integer, whatever its present value.
int64_t VeriGenVarId::SizeSign(VeriConstEvalFrame *, const VeriConstraint *) const { return -32; }

int64_t VeriLetId::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const
{
    // A let whose body leads back to itself stops here with an unknown size.
    if (HasRecursionGuard() || !_decl) return 0;
    Guard guard(const_cast<VeriLetId *>(this));
    // The body's formals are read through their actuals, so VeriFunctionCall binds them before it
    // asks.
    return Size(_decl->GetExpression(), frame, context);
}

int64_t VeriInstId::SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *) const
{
    // The size of an instance name is the number of instances: 1 for a single one, 4 for a range
    // [0:3], and the product for several ranges.
    uint64_t all = 1;
    for (const VeriRange *range = GetInstanceRange(); range; range = range->GetNext()) {
        int left = 0, right = 0;
        all = Times(all, range->EvaluateWidth(&left, &right, frame));
    }
    return (int64_t)all;
}

int64_t VeriAmsDisciplineId::SizeSign(VeriConstEvalFrame *, const VeriConstraint *) const { return 1; }

int64_t VeriIdDef::StaticSizeSign(VeriConstEvalFrame *frame, const VeriExpression *expr) const
{
    // The leading :: is needed because this method hides the free function of the same name.
    const int64_t size = ::StaticSizeSign(this, frame, nullptr);
    // The identifier's own size wins; the expression is asked only when that is unknown.
    if (size || !expr) return size;
    return ::StaticSizeSign(expr, frame, nullptr);
}

int64_t VeriIdDef::SizeSignOfType(VeriConstEvalFrame *frame) const
{
    // Differs from SizeSign for classes and interfaces, where that gives the size of a handle:
    // here the sizes of the declared members are added up.
    if (!IsClassOrInterfaceType()) return SizeSign(frame, nullptr);
    const VeriScope *scope = ScopeOfDeclaredItem();
    uint64_t total = 0;
    MapIterator ids;
    for (ids.First(scope ? scope->GetDeclarations() : nullptr); MapItem *item = ids.Item(); ids.Next()) {
        const VeriIdDef *member = static_cast<const VeriIdDef *>(item->Value());
        // Functions and tasks hold no data. Leaving out this identifier itself keeps a scope that
        // lists its own name from recursing without end.
        if (!member || member == this || member->IsFunction() || member->IsTask()) continue;
        // Asks the same question of each member, so a member that is itself a class or interface
        // type adds its contents and not a handle.
        total += Magnitude(member->SizeSignOfType(frame));
    }
    return (int64_t)total;
}

unsigned elab_util::LetCallExpandsTooFar(const VeriExpression *call)
{
    (void)call->ElaboratedSize(nullptr);
    // Sizing the call is done for its effect on the expansion count, which is read here once the
    // outermost binding has ended. Inside another let call still being sized, the answer is 0.
    return LetBinding::LastExhausted() ? 1 : 0;
}
