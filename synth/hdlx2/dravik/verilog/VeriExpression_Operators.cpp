// Operators and composite expressions: operators, conditional and case operators,
// concatenations and patterns, casts, ranges, small expressions, events and delays,
// timing-check events, port connections and ANSI port declarations.
#include <ostream>

#include "Array.h"
#include "Set.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriExpression_Util.h"
#include "VeriId.h"
#include "VeriScope.h"
#include "VeriTokens.h"

namespace {

// The cast is unchecked, so the list must hold nothing but VeriExpression pointers. An entry may
// be null, which is why the loops below test the result before using it.
VeriExpression *ExprAt(const Array *exprs, unsigned i) { return static_cast<VeriExpression *>(exprs->At(i)); }

// Stores a child handed to a setter that does not delete the child it held (the caller
// built the old child into the new one).
void StoreChild(VeriExpression *&field, VeriExpression *child) { field = child; }

} // namespace

// ---- VeriUnaryOperator and its kinds ----

VeriUnaryOperator::VeriUnaryOperator(unsigned oper_type, VeriExpression *arg)
    : _oper_type(oper_type & 0xfffu), _parenthesized(0), _arg(arg)
{
}

VeriUnaryOperator::~VeriUnaryOperator()
{
    DeleteChild(_arg);
    _arg = nullptr;
}

// A missing operand answers not constant, in contrast to a null element of a concatenation, which
// is passed over.
unsigned VeriUnaryOperator::IsConstExpr() const { return _arg ? _arg->IsConstExpr() : 0; }

// The old operand is not deleted. A caller that has not built it into the new one must keep its
// own pointer to it beforehand, or it is lost.
void VeriUnaryOperator::SetArg(VeriExpression *arg) { StoreChild(_arg, arg); }

// The flag is handed on to the operand untouched. With no operand there is nothing that could need
// a type, so the answer is 0.
unsigned VeriUnaryOperator::NeedsContextType(int flag) const { return _arg && _arg->NeedsContextType(flag) ? 1 : 0; }

// The sequence becomes the operand of a comma operator, so the queries of VeriUnaryOperator look
// at the sequence alone. The assignments are a separate list that this class owns.
VeriAssignInSequence::VeriAssignInSequence(VeriExpression *sequence, Array *assignments)
    : VeriUnaryOperator(VERI_COMMA, sequence), _assignments(assignments)
{
}

VeriAssignInSequence::~VeriAssignInSequence()
{
    DeleteChildren(_assignments);
    _assignments = nullptr;
}

// The sequence, not the event, is the operand held by the base class. The clocking event therefore
// has no say in the base's constness and context-type queries.
VeriClockedSequence::VeriClockedSequence(VeriExpression *event_expr, VeriExpression *sequence)
    : VeriUnaryOperator(VERI_AT, sequence), _event_expr(event_expr)
{
}

VeriClockedSequence::~VeriClockedSequence()
{
    DeleteChild(_event_expr);
    _event_expr = nullptr;
}

// The expression being distributed is the base's operand. The list of weights and values is owned
// here and deleted before the base destructor deletes the operand.
VeriDistOperator::VeriDistOperator(VeriExpression *arg, Array *dist_list)
    : VeriUnaryOperator(VERI_DIST, arg), _dist_list(dist_list)
{
}

VeriDistOperator::~VeriDistOperator()
{
    DeleteChildren(_dist_list);
    _dist_list = nullptr;
}

// ---- VeriBinaryOperator and VeriSequenceConcat ----

VeriBinaryOperator::VeriBinaryOperator(unsigned oper_type, VeriExpression *left, VeriExpression *right)
    : _oper_type(oper_type & 0xfffu), _parenthesized(0), _oper_flag13(0), _left(left), _right(right)
{
}

VeriBinaryOperator::~VeriBinaryOperator()
{
    DeleteChild(_left);
    DeleteChild(_right);
    _left = nullptr;
    _right = nullptr;
}

// The queries below walk a left-deep operator chain (a + b + c ...) down its left
// operands in a loop; only the operands that are not themselves plain binary operators are
// asked in turn.
namespace {

// The test is for the exact class id. A node reporting another id, even one derived from
// VeriBinaryOperator, ends the walk and is then asked through its own method, so its own answer is
// not bypassed.
const VeriBinaryOperator *LeftChainLink(const VeriExpression *left)
{
    return left && left->GetClassId() == ID_VeriBinaryOperator ? static_cast<const VeriBinaryOperator *>(left)
                                                               : nullptr;
}

} // namespace

unsigned VeriBinaryOperator::IsConstExpr() const
{
    // For a + b + c the tree is ((a + b) + c): the first round asks c, the second asks b, and then
    // a, which is no chain link, gives the final answer. A chain of thousands of terms thus costs
    // no stack depth.
    for (const VeriBinaryOperator *node = this;;) {
        // A missing left operand counts as constant, a missing right one does not.
        if (!node->_right || !node->_right->IsConstExpr()) return 0;
        const VeriBinaryOperator *next = LeftChainLink(node->_left);
        if (!next) return !node->_left || node->_left->IsConstExpr() ? 1 : 0;
        node = next;
    }
}

// Like SetArg, this leaves the old operand undeleted, because the new one may contain it. The node
// owns the new operand from here on and deletes it in its destructor.
void VeriBinaryOperator::SetLeft(VeriExpression *left) { StoreChild(_left, left); }

void VeriBinaryOperator::SetRight(VeriExpression *right) { StoreChild(_right, right); }

unsigned VeriBinaryOperator::HasDollar() const
{
    // One $ anywhere in the chain is enough, so the walk stops at the first operand that has it.
    // Missing operands count as having none.
    for (const VeriBinaryOperator *node = this;;) {
        if (node->_right && node->_right->HasDollar()) return 1;
        const VeriBinaryOperator *next = LeftChainLink(node->_left);
        if (!next) return node->_left && node->_left->HasDollar() ? 1 : 0;
        node = next;
    }
}

unsigned VeriBinaryOperator::HasHierarchicalPart() const
{
    // The right operand is tested before the step to the left, so in a + b.c + d the middle
    // operand b.c is found on the second round and a is not asked.
    for (const VeriBinaryOperator *node = this;;) {
        // A missing right operand counts as hierarchical.
        if (!node->_right || node->_right->HasHierarchicalPart()) return 1;
        const VeriBinaryOperator *next = LeftChainLink(node->_left);
        if (!next) return node->_left && node->_left->HasHierarchicalPart() ? 1 : 0;
        node = next;
    }
}

unsigned VeriBinaryOperator::NeedsContextType(int flag) const
{
    // Every operand that is present must need a context type. One that has a type of its own
    // settles the expression and gives 0, while a missing operand on either side raises no
    // objection.
    for (const VeriBinaryOperator *node = this;;) {
        if (node->_right && !node->_right->NeedsContextType(flag)) return 0;
        const VeriBinaryOperator *next = LeftChainLink(node->_left);
        if (!next) return !node->_left || node->_left->NeedsContextType(flag) ? 1 : 0;
        node = next;
    }
}

// In a ##1 b the operands a and b go to the base class and the delay is kept apart. The chain
// walks of VeriBinaryOperator look at the operands only, not at the delay.
VeriSequenceConcat::VeriSequenceConcat(VeriExpression *left, VeriExpression *cycle_delay_range, VeriExpression *right)
    : VeriBinaryOperator(VERI_CYCLE_DELAY, left, right), _cycle_delay_range(cycle_delay_range)
{
}

VeriSequenceConcat::~VeriSequenceConcat()
{
    DeleteChild(_cycle_delay_range);
    _cycle_delay_range = nullptr;
}

// ---- VeriQuestionColon, VeriIfOperator, VeriCaseOperator ----

VeriQuestionColon::VeriQuestionColon(VeriExpression *if_expr, VeriExpression *then_expr, VeriExpression *else_expr)
    : _if_expr(if_expr), _then_expr(then_expr), _else_expr(else_expr)
{
}

VeriQuestionColon::~VeriQuestionColon()
{
    DeleteChild(_if_expr);
    DeleteChild(_then_expr);
    DeleteChild(_else_expr);
    _if_expr = _then_expr = _else_expr = nullptr;
}

// c1 ? a : c2 ? b : ... chains are walked down their else branches in a loop.
unsigned VeriQuestionColon::IsConstExpr() const
{
    // The loop relies on IsQuestionColon being true for this node. Were it false, the last line
    // would call this same method on the same node without end.
    const VeriExpression *node = this;
    while (node && node->IsQuestionColon()) {
        const VeriExpression *condition = node->GetCondition();
        const VeriExpression *then_expr = node->GetThenExpression();
        // A missing condition or then branch is tolerated, but a missing last else branch makes
        // the whole chain not constant. In c1 ? 1 : c2 ? 2 : 3 the order asked is c1, 1, c2, 2,
        // and the final 3.
        if (condition && !condition->IsConstExpr()) return 0;
        if (then_expr && !then_expr->IsConstExpr()) return 0;
        node = node->GetElseExpression();
        if (!node) return 0;
    }
    return node->IsConstExpr();
}

unsigned VeriQuestionColon::NeedsContextType(int flag) const
{
    // Conditions are not consulted, since the type expected from outside applies to the branches.
    // The result is 1 only if each branch present needs a context type. A missing else branch does
    // not change that, unlike in IsConstExpr.
    const VeriExpression *node = this;
    while (node && node->IsQuestionColon()) {
        const VeriExpression *then_expr = node->GetThenExpression();
        if (then_expr && !then_expr->NeedsContextType(flag)) return 0;
        node = node->GetElseExpression();
    }
    return !node || node->NeedsContextType(flag) ? 1 : 0;
}

// The three operands are passed straight to VeriQuestionColon, which owns them and deletes them.
VeriIfOperator::VeriIfOperator(VeriExpression *if_expr, VeriExpression *then_expr, VeriExpression *else_expr)
    : VeriQuestionColon(if_expr, then_expr, else_expr)
{
}

VeriCaseOperator::VeriCaseOperator(VeriExpression *cond, Array *case_items) : _cond(cond), _case_items(case_items) {}

VeriCaseOperator::~VeriCaseOperator()
{
    DeleteChild(_cond);
    DeleteChildren(_case_items);
    _cond = nullptr;
    _case_items = nullptr;
}

// ---- VeriConcat and its kinds ----

VeriConcat::VeriConcat(Array *exprs) : _exprs(exprs) {}

VeriConcat::~VeriConcat()
{
    DeleteChildren(_exprs);
    _exprs = nullptr;
}

unsigned VeriConcat::IsZero() const
{
    // A missing or empty list counts as zero, and null elements are skipped. The first element
    // that is not zero decides the answer.
    if (!_exprs) return 1;
    for (unsigned i = 0; i < _exprs->Size(); i++) {
        const VeriExpression *expr = ExprAt(_exprs, i);
        if (expr && !expr->IsZero()) return 0;
    }
    return 1;
}

unsigned VeriConcat::PortExprDirection() const
{
    // 0 stands for no direction found yet, so a missing list, or one holding nothing but null
    // entries, returns 0.
    unsigned current = 0;
    if (!_exprs) return 0;
    for (unsigned i = 0; i < _exprs->Size(); i++) {
        const VeriExpression *expr = ExprAt(_exprs, i);
        if (!expr) continue;
        unsigned dir = expr->PortExprDirection();
        if (dir == current) continue;
        // Reading and writing elements together make an inout port.
        if ((dir == VERI_INPUT && current == VERI_OUTPUT) || (dir == VERI_OUTPUT && current == VERI_INPUT) ||
            dir == VERI_INOUT || current == VERI_INOUT)
            return VERI_INOUT;
        current = dir;
    }
    return current;
}

// A nest of concatenations too deep for the stack (refused, with an error, by the walk that
// resolved it) answers not constant rather than recursing further.
unsigned VeriConcat::IsConstExpr() const
{
    // The guard comes before the elements are touched because nested concatenations recurse
    // through this method, one call per level. The flat list itself needs only a loop.
    if (!VeriNode::StackHasRoom()) return 0;
    if (!_exprs) return 1;
    for (unsigned i = 0; i < _exprs->Size(); i++) {
        const VeriExpression *expr = ExprAt(_exprs, i);
        if (expr && !expr->IsConstExpr()) return 0;
    }
    return 1;
}

unsigned VeriConcat::IsEmptyConcat() const
{
    // A list whose one entry is null counts as empty too. A list of two nulls does not, and IsZero
    // also answers 1 for lists that this method does not call empty.
    return !_exprs || !_exprs->Size() || (_exprs->Size() == 1 && !_exprs->At(0)) ? 1 : 0;
}

unsigned VeriConcat::ElementCount() const
{
    // The sum is kept in 64 bits so that a total beyond 32 bits is noticed instead of wrapping.
    // Two elements of 0x80000000 give 0x100000000, which is returned as 0, the same value as for
    // an empty list.
    unsigned long long count = 0;
    if (!_exprs) return 0;
    for (unsigned i = 0; i < _exprs->Size(); i++) {
        const VeriExpression *expr = ExprAt(_exprs, i);
        if (expr) count += expr->ElementCount();
    }
    return count > 0xffffffffull ? 0 : (unsigned)count;
}

unsigned VeriConcat::IsValidPortExpr() const
{
    // No list means nothing to object to. One element that cannot stand in a port expression makes
    // the whole concatenation invalid.
    if (!_exprs) return 1;
    for (unsigned i = 0; i < _exprs->Size(); i++) {
        const VeriExpression *expr = ExprAt(_exprs, i);
        if (expr && !expr->IsValidPortExpr()) return 0;
    }
    return 1;
}

unsigned VeriConcat::IsInterfaceRef() const
{
    // The opposite rule to IsValidPortExpr: one interface reference among the elements is enough
    // for 1, and an empty list gives 0.
    if (!_exprs) return 0;
    for (unsigned i = 0; i < _exprs->Size(); i++) {
        const VeriExpression *expr = ExprAt(_exprs, i);
        if (expr && expr->IsInterfaceRef()) return 1;
    }
    return 0;
}

void VeriConcat::CollectNames(Set *names) const
{
    if (!_exprs) return;
    for (unsigned i = 0; i < _exprs->Size(); i++)
        if (const VeriExpression *expr = ExprAt(_exprs, i)) expr->CollectNames(names);
}

void VeriConcat::ResolveInScope(VeriScope *scope)
{
    if (!_exprs) return;
    for (unsigned i = 0; i < _exprs->Size(); i++)
        if (VeriExpression *expr = ExprAt(_exprs, i)) expr->ResolveInScope(scope);
}

VeriAssignmentPattern::VeriAssignmentPattern(VeriExpression *target_type, Array *exprs)
    : VeriConcat(exprs), _target_type(target_type)
{
    if (!_exprs) return;
    // The first item decides between keyed and positional notation.
    unsigned decided = 0, keyed = 0;
    // Null items neither decide the notation nor conflict with it. In '{a: 1, 2} the first item
    // sets keyed to 1 and the second answers 0, so the error is placed on the second item.
    for (unsigned i = 0; i < _exprs->Size(); i++) {
        const VeriExpression *item = ExprAt(_exprs, i);
        if (!item) continue;
        if (!decided) {
            decided = 1;
            keyed = item->IsConcatItem();
            continue;
        }
        if (item->IsConcatItem() != keyed) {
            item->Error("positional notation should not be mixed with other types of notation");
            // Stopping here gives a mixed pattern one error instead of one for each further item
            // that differs from the first.
            break;
        }
    }
}

VeriAssignmentPattern::~VeriAssignmentPattern()
{
    DeleteChild(_target_type);
    _target_type = nullptr;
}

unsigned VeriAssignmentPattern::SetTargetType(VeriExpression *type)
{
    // Null is refused with 0 and the present type stays, so this method cannot be used to clear
    // it.
    if (!type) return 0;
    // Passing the type already held must change nothing: deleting it first would leave the field
    // pointing at freed memory. A different type is taken over, and the old one is deleted, so the
    // new type must not contain the old one.
    if (type != _target_type) {
        DeleteChild(_target_type);
        _target_type = type;
    }
    return 1;
}

unsigned VeriAssignmentPattern::PackedDimensionCount() const
{
    // Dimensions come from the type alone. The number of items in the pattern is not used as a
    // substitute when the type is missing.
    return _target_type ? _target_type->PackedDimensionCount() : 0;
}

unsigned VeriAssignmentPattern::UnpackedDimensionCount() const
{
    return _target_type ? _target_type->UnpackedDimensionCount() : 0;
}

VeriDataType *VeriAssignmentPattern::GetActualDataType() const
{
    return _target_type ? _target_type->GetActualDataType() : nullptr;
}

// A pattern written with its own type, as in T'{1, 2}, needs none from outside, and a bare '{1, 2}
// does. The items and the flag play no part.
unsigned VeriAssignmentPattern::NeedsContextType(int) const { return _target_type ? 0 : 1; }

void VeriAssignmentPattern::ConvertAssignmentPatternKeys(const char *member)
{
    // Without a member name or a list nothing is changed. Items that are not names get the call
    // themselves, so patterns nested inside this one can be converted too.
    if (!member || !_exprs) return;
    for (unsigned i = 0; i < _exprs->Size(); i++) {
        VeriExpression *expr = ExprAt(_exprs, i);
        if (!expr) continue;
        if (VeriName *name = expr->AsName()) {
            // A fresh copy of the member string is made for each name, so the new nodes do not
            // share one buffer and the caller's string stays the caller's own.
            _exprs->Insert(i, new VeriSelectedName(name, Strings::dup(member)));
        } else {
            expr->ConvertAssignmentPatternKeys(member);
        }
    }
}

// The elements go to VeriConcat, whose constness and zero tests do not look at the slice size. The
// slice size is owned here and is deleted in this destructor.
VeriStreamingConcat::VeriStreamingConcat(unsigned stream_operator, VeriExpression *slice_size, Array *exprs)
    : VeriConcat(exprs), _stream_operator(stream_operator & 0xfffu), _slice_size(slice_size)
{
}

VeriStreamingConcat::~VeriStreamingConcat()
{
    DeleteChild(_slice_size);
    _slice_size = nullptr;
}

VeriMultiConcat::VeriMultiConcat(VeriExpression *repeat, Array *exprs) : _repeat(repeat), _exprs(exprs) {}

VeriMultiConcat::~VeriMultiConcat()
{
    DeleteChild(_repeat);
    DeleteChildren(_exprs);
    _repeat = nullptr;
    _exprs = nullptr;
}

// Only the repeated elements count, not the repeat count: {4{1'b0}} is zero because its single
// element is.
unsigned VeriMultiConcat::IsZero() const
{
    if (!_exprs) return 1;
    for (unsigned i = 0; i < _exprs->Size(); i++) {
        const VeriExpression *expr = ExprAt(_exprs, i);
        if (expr && !expr->IsZero()) return 0;
    }
    return 1;
}

unsigned VeriMultiConcat::IsConstExpr() const
{
    // The same stack guard as in VeriConcat::IsConstExpr, needed here because replications and
    // concatenations can be nested in one another.
    if (!VeriNode::StackHasRoom()) return 0;
    // A repeat count that is present must be constant, while a missing one does not stand in the
    // way. The elements are then tested as in an ordinary concatenation.
    if (_repeat && !_repeat->IsConstExpr()) return 0;
    if (!_exprs) return 1;
    for (unsigned i = 0; i < _exprs->Size(); i++) {
        const VeriExpression *expr = ExprAt(_exprs, i);
        if (expr && !expr->IsConstExpr()) return 0;
    }
    return 1;
}

VeriMultiAssignmentPattern::VeriMultiAssignmentPattern(VeriExpression *target_type, VeriExpression *repeat,
                                                       Array *exprs)
    : VeriMultiConcat(repeat, exprs), _target_type(target_type)
{
}

VeriMultiAssignmentPattern::~VeriMultiAssignmentPattern()
{
    DeleteChild(_target_type);
    _target_type = nullptr;
}

unsigned VeriMultiAssignmentPattern::SetTargetType(VeriExpression *type)
{
    // The rules are those of VeriAssignmentPattern::SetTargetType: null changes nothing, the same
    // pointer is left alone, and a different type replaces and deletes the old one.
    if (!type) return 0;
    if (type != _target_type) {
        DeleteChild(_target_type);
        _target_type = type;
    }
    return 1;
}

unsigned VeriMultiAssignmentPattern::NeedsContextType(int) const { return _target_type ? 0 : 1; }

VeriConcatItem::VeriConcatItem(VeriExpression *member_label, VeriExpression *expr)
    : _member_label(member_label), _expr(expr)
{
}

VeriConcatItem::~VeriConcatItem()
{
    DeleteChild(_member_label);
    DeleteChild(_expr);
    _member_label = nullptr;
    _expr = nullptr;
}

// The value answers and the label is ignored, so a: 0 counts as zero. An item without a value
// answers 0, whereas a null entry in the enclosing list would have been skipped.
unsigned VeriConcatItem::IsZero() const { return _expr ? _expr->IsZero() : 0; }

// Only the value has to be constant. A label that is not a constant expression does not make the
// item not constant.
unsigned VeriConcatItem::IsConstExpr() const { return _expr ? _expr->IsConstExpr() : 0; }

VeriCast::VeriCast(VeriExpression *target_type, VeriExpression *expr) : _target_type(target_type), _expr(expr) {}

VeriCast::~VeriCast()
{
    DeleteChild(_target_type);
    DeleteChild(_expr);
    _target_type = nullptr;
    _expr = nullptr;
}

// A size cast 8'(x): the target is a constant expression.
unsigned VeriCast::IsSized() const { return _target_type && _target_type->IsConstExpr() ? 1 : 0; }

// The target is not consulted, so T'(3) is constant when 3 is, whatever T answers. Whether the
// target is constant is asked separately by IsSized.
unsigned VeriCast::IsConstExpr() const { return _expr ? _expr->IsConstExpr() : 0; }

unsigned VeriCast::SetTargetType(VeriExpression *type)
{
    // A return of 0 means that null was given and the present target was kept. Otherwise the cast
    // owns the type given.
    if (!type) return 0;
    if (type != _target_type) {
        DeleteChild(_target_type);
        _target_type = type;
    }
    return 1;
}

VeriMinTypMaxExpr::VeriMinTypMaxExpr(VeriExpression *min_expr, VeriExpression *typ_expr, VeriExpression *max_expr)
    : _min_expr(min_expr), _typ_expr(typ_expr), _max_expr(max_expr)
{
}

VeriMinTypMaxExpr::~VeriMinTypMaxExpr()
{
    DeleteChild(_min_expr);
    DeleteChild(_typ_expr);
    DeleteChild(_max_expr);
    _min_expr = _typ_expr = _max_expr = nullptr;
}

unsigned VeriMinTypMaxExpr::IsConstExpr() const
{
    // The minimum may be missing, but the maximum must be present and constant for the answer to
    // be 1.
    if (_min_expr && !_min_expr->IsConstExpr()) return 0;
    return _max_expr && _max_expr->IsConstExpr() ? 1 : 0;
}

// ---- VeriRange ----

VeriRange::VeriRange(VeriExpression *left, VeriExpression *right, unsigned part_select_token, VeriRange *next)
    : _left(left), _right(right), _part_select_token(part_select_token & 0x7fffffffu), _is_unpacked(0), _next(next),
      _left_bound(0), _right_bound(0)
{
    // This is a warning only: the range keeps its bounds and token as given, and its width can
    // still be computed.
    if (IsVerilog95() && (_part_select_token == VERI_PARTSELECT_UP || _part_select_token == VERI_PARTSELECT_DOWN))
        Warning("fixed width part select is not allowed in Verilog 95 mode");
}

VeriRange::~VeriRange()
{
    // The chain after this range goes with it, one range at a time.
    VeriRange *next = _next;
    // The link is cut before the loop starts, and again for each range before it is deleted. Each
    // destructor run then finds no chain behind it, so a long list of dimensions does not nest
    // destructor calls.
    _next = nullptr;
    while (next) {
        VeriRange *after = next->_next;
        next->_next = nullptr;
        DeleteChild(next);
        next = after;
    }
    DeleteChild(_left);
    DeleteChild(_right);
    _left = nullptr;
    _right = nullptr;
}

unsigned VeriRange::IsConstExpr() const
{
    for (const VeriRange *range = this; range; range = range->_next) {
        const VeriExpression *left = range->_left;
        const VeriExpression *right = range->_right;
        // A dimension without bounds makes the entire chain not constant, so [7:0][] answers 0.
        // With a single bound, that bound alone is tested.
        if (!left && !right) return 0;
        if (left && !left->IsConstExpr()) return 0;
        if (right && !right->IsConstExpr()) return 0;
    }
    return 1;
}

// As with the operator setters, the old bound is not deleted here. The caller must have placed it
// inside the new bound or taken charge of it.
void VeriRange::SetLeft(VeriExpression *left) { StoreChild(_left, left); }

void VeriRange::SetRight(VeriExpression *right) { StoreChild(_right, right); }

unsigned VeriRange::HasSizeOnlyDimension() const
{
    // The grammar's "[" expr "]" dimension carries token 0 or the token of "none"; a queue
    // bound ($), a type index and an associative wildcard are not sizes.
    for (const VeriRange *range = this; range; range = range->_next) {
        // The walk looks for one matching dimension anywhere in the chain: [7:0][4] answers 1
        // because of [4]. The dynamic and associative tests are made on the range at hand, not on
        // the first one.
        const unsigned token = range->_part_select_token;
        if (range->_left && !range->_right && (token == VERI_NONE || token == 0) && !range->IsDynamicRange() &&
            !range->IsAssociative())
            return 1;
    }
    return 0;
}

unsigned VeriRange::HasDollar() const
{
    // Only this range's own bounds are examined, not the ranges after it. IsDynamicRange depends
    // on that to judge one dimension at a time.
    return (_left && _left->HasDollar()) || (_right && _right->HasDollar()) ? 1 : 0;
}

unsigned VeriRange::GetConstantWidth() const
{
    long long width = 0;
    if (_part_select_token == VERI_PARTSELECT_UP || _part_select_token == VERI_PARTSELECT_DOWN) {
        // In [i +: 4] the width is the right operand alone, here 4. The left one is not read, so
        // it may be a variable.
        if (!_right) return 0;
        width = _right->Integer();
        if (width < 0) width = -width;
    } else if (_left && _right && _left->IsConst() && _right->IsConst()) {
        // The bounds are widened before the subtraction so that extreme values do not overflow.
        // [7:0] gives 7 + 1 = 8 and [0:7] gives -7, then 7 + 1 = 8. Bounds that are missing or not
        // constant leave the width at 0.
        width = (long long)_left->Integer() - (long long)_right->Integer();
        if (width < 0) width = -width;
        width += 1;
    }
    // A width that does not fit 32 bits is returned as 0: [2147483647:-2147483648] would have
    // 4294967296 elements. Callers therefore cannot tell too wide from unknown.
    return width > 0xffffffffll ? 0 : (unsigned)width;
}

unsigned VeriRange::ElementCount() const { return GetConstantWidth(); }

void VeriRange::Append(VeriRange *range)
{
    // The guard stops a range from being linked to itself. The range given must not already be
    // further down this chain either, because that would close a loop which the walks over _next
    // never leave. The chain owns it from now on.
    if (!range || range == this) return;
    VeriRange *last = this;
    while (last->_next) last = last->_next;
    last->_next = range;
}

unsigned VeriRange::IsAssociative() const
{
    // The wildcard dimension [*] is recognised by its token alone, before the bounds are looked
    // at.
    if (_part_select_token == VERI_MUL) return 1;
    // The only bound is a data type or names one (a typedef or a type parameter).
    const VeriExpression *only = _left && !_right ? _left : (!_left && _right ? _right : nullptr);
    // Two bounds, or none, mean that this is not a type index. The type may sit on either side,
    // since the lookup above takes whichever bound is present.
    if (!only) return 0;
    const VeriIdDef *id = only->GetId();
    return only->IsDataType() || (id && id->IsTypeParam()) ? 1 : 0;
}

unsigned VeriRange::IsDynamicRange() const
{
    if (HasDollar()) return 1;
    if (!_left) {
        // An empty [] counts only with the token VERI_NONE. Token 0, which HasSizeOnlyDimension
        // accepts as well, is not enough here.
        if (!_right && (_part_select_token == VERI_NONE || _part_select_token == VERI_MUL)) return 1;
        if (_right && _right->GetActualDataType() && _part_select_token == VERI_NONE) return 1;
        return 0;
    }
    // A sole left bound is dynamic only if its identifier is a type parameter. [N] with N an
    // ordinary value parameter remains a fixed dimension and answers 0.
    const VeriIdDef *id = _left->GetId();
    return !_right && id && id->IsTypeParam() ? 1 : 0;
}

unsigned VeriRange::IsTypeIndexedOrEmpty() const
{
    // Unlike IsDynamicRange, this test leaves out $ bounds and the [*] wildcard. It accepts an
    // empty dimension, a data type on the right, or a type parameter on the left.
    if (!_left && !_right && _part_select_token == VERI_NONE) return 1;
    if (!_left && _right && _right->IsDataType()) return 1;
    const VeriIdDef *id = _left ? _left->GetId() : nullptr;
    return _left && !_right && id && id->IsTypeParam() ? 1 : 0;
}

unsigned VeriRange::IsEmptyDimension() const { return !_left && !_right && _part_select_token == VERI_NONE ? 1 : 0; }

unsigned VeriRange::WidthFromBoundValues() const
{
    long long width = 0;
    if (_left && _right) {
        // The values are read without the IsConst test of GetConstantWidth, so the caller must
        // already know that the bounds have values.
        long long left = _left->Integer();
        long long right = _right->Integer();
        // A part select is first turned into an ordinary pair of bounds. [8 +: 4] becomes 8 and 8
        // + 4 - 1 = 11, and [8 -: 4] becomes 8 and 8 - 4 + 1 = 5. Both then give a distance of 3
        // and a width of 4.
        if (_part_select_token == VERI_PARTSELECT_UP) right = left + right - 1;
        else if (_part_select_token == VERI_PARTSELECT_DOWN) right = left - right + 1;
        width = right - left;
        if (width < 0) width = -width;
        width += 1;
    } else if (_left || _right) {
        // With one bound its magnitude is the width, so [16] gives 16, with no 1 added. No bounds
        // at all leave 0.
        long long value = (_left ? _left : _right)->Integer();
        width = value >= 1 ? value : -value;
    }
    return width > 0xffffffffll ? 0 : (unsigned)width;
}

VeriExpression *VeriRange::TakeLeft()
{
    // Ownership passes to the caller. The field is cleared so that the destructor of this range
    // does not delete the expression as well.
    VeriExpression *left = _left;
    _left = nullptr;
    return left;
}

void VeriRange::ReleaseChildren()
{
    // Nothing is deleted here. The caller must already hold the bounds and the following ranges,
    // for once the pointers are dropped the range can be destroyed without touching them.
    _left = nullptr;
    _right = nullptr;
    _next = nullptr;
}

// ---- Small expressions ----

VeriDollar::VeriDollar() {}

VeriNull::VeriNull() {}

VeriPortOpen::VeriPortOpen() {}

unsigned VeriPortOpen::PortExprDirection() const { return VERI_INPUT; }

VeriDotStar::VeriDotStar() : _scope(nullptr) {}

// The scope is only borrowed, so it is not deleted here, in contrast to the scope of
// VeriPatternMatch.
VeriDotStar::~VeriDotStar() { _scope = nullptr; }

VeriIdDef *VeriDotStar::MatchPortByName(const char *name, unsigned relaxed, VeriScope *scope) const
{
    if (!name) return nullptr;
    // The scope stored in this node takes precedence, and the caller's scope is used only when
    // none has been stored. The name must come from the caller because .* carries none.
    return FindPortIdByName(this, name, relaxed, _scope ? _scope : scope);
}

unsigned VeriDotStar::CollectIds(Array *ids)
{
    if (!ids) return 0;
    // A null entry holds the place of .*, which has no identifiers of its own to add. The return
    // value is the size of the whole array, including what it held before the call.
    ids->InsertLast(nullptr);
    return ids->Size();
}

VeriNew::VeriNew(VeriExpression *size_expr, Array *args) : _size_expr(size_expr), _args(args), _is_copy(0) {}

VeriNew::~VeriNew()
{
    DeleteChild(_size_expr);
    DeleteChildren(_args);
    _size_expr = nullptr;
    _args = nullptr;
}

Array *VeriNew::SetArguments(Array *args)
{
    VeriExpressionUtil::ReplaceArray(_args, args);
    // The list is returned as it stands in the field after the exchange, so callers should go on
    // with this pointer and not the one they held earlier.
    return _args;
}

VeriTaggedUnion::VeriTaggedUnion(VeriExpression *member, VeriExpression *expr) : _member(member), _expr(expr) {}

VeriTaggedUnion::~VeriTaggedUnion()
{
    DeleteChild(_member);
    DeleteChild(_expr);
    _member = nullptr;
    _expr = nullptr;
}

VeriPatternMatch::VeriPatternMatch(VeriExpression *left, VeriExpression *pattern, VeriScope *scope)
    : _left(left), _pattern(pattern), _scope(scope)
{
}

VeriPatternMatch::~VeriPatternMatch()
{
    DeleteChild(_left);
    DeleteChild(_pattern);
    _left = nullptr;
    _pattern = nullptr;
    // The scope is owned by the match and deleted last, so it still exists while the two operands
    // are being destroyed.
    delete _scope;
    _scope = nullptr;
}

void VeriPatternMatch::SetLeft(VeriExpression *left) { StoreChild(_left, left); }

// The right side of a match is its pattern. The old pattern is not deleted, as with the other
// setters built on StoreChild.
void VeriPatternMatch::SetRight(VeriExpression *right) { StoreChild(_pattern, right); }

VeriCondPredicate::VeriCondPredicate(VeriExpression *left, VeriExpression *right) : _left(left), _right(right) {}

VeriCondPredicate::~VeriCondPredicate()
{
    DeleteChild(_left);
    DeleteChild(_right);
    _left = nullptr;
    _right = nullptr;
}

VeriScope *VeriCondPredicate::LocalScope() const
{
    // A chain of predicates is left-deep (`a &&& b &&& c`): walked in a loop.
    for (const VeriExpression *node = this; node; node = node->GetLeft()) {
        // The leftmost operand is no predicate itself and gives the final answer, even if that is
        // null. For a &&& b &&& c the order asked is c, b, a, so the rightmost condition with a
        // local scope wins.
        if (node->GetClassId() != ID_VeriCondPredicate) return node->LocalScope();
        const VeriExpression *right = node->GetRight();
        if (VeriScope *scope = right ? right->LocalScope() : nullptr) return scope;
    }
    return nullptr;
}

void VeriCondPredicate::SetLeft(VeriExpression *left) { StoreChild(_left, left); }

void VeriCondPredicate::SetRight(VeriExpression *right) { StoreChild(_right, right); }

VeriIndexedExpr::VeriIndexedExpr(VeriExpression *prefix, VeriExpression *index) : _prefix(prefix), _index(index) {}

VeriIndexedExpr::~VeriIndexedExpr()
{
    DeleteChild(_prefix);
    DeleteChild(_index);
    _prefix = nullptr;
    _index = nullptr;
}

unsigned VeriIndexedExpr::PortExprDirection() const { return _prefix ? _prefix->PortExprDirection() : 0; }

unsigned VeriIndexedExpr::IsConstExpr() const
{
    // Prefix and index must both be present. A constant prefix is not enough, because a variable
    // index would select a different part each time.
    if (!_prefix || !_prefix->IsConstExpr() || !_index) return 0;
    return VeriExpressionUtil::IsConstantIndex(_index, 1);
}

void VeriIndexedExpr::ResolveInScope(VeriScope *scope)
{
    if (_prefix) _prefix->ResolveInScope(scope);
}

// ---- Events and delays ----

VeriEventExpression::VeriEventExpression(unsigned edge, VeriExpression *expr, VeriExpression *iff_condition)
    : _edge(edge), _event_flag0(0), _event_flag1(0), _expr(expr), _iff_condition(iff_condition)
{
    // The global clock has no edges of its own.
    if (_edge && _expr && _expr->GetFunctionType() == VERI_SYS_CALL_GLOBAL_CLOCK)
        ReportSyntaxError(_expr, "$global_clock");
}

VeriEventExpression::~VeriEventExpression()
{
    DeleteChild(_expr);
    DeleteChild(_iff_condition);
    _expr = nullptr;
    _iff_condition = nullptr;
}

unsigned VeriEventExpression::IsHierarchicalName() const { return _expr ? _expr->IsHierarchicalName() : 0; }

unsigned VeriEventExpression::IsIndexedName() const { return _expr ? _expr->IsIndexedName() : 0; }

unsigned VeriEventExpression::IsEdgeSensitive(unsigned edge) const
{
    // An event that names a clocking block answers for the block's clocking event, which
    // the clocking declaration holds; until declarations answer for it, such an event
    // is sensitive to no edge.
    const VeriIdDef *id = _expr ? _expr->GetId() : nullptr;
    if (id && id->IsClockingId()) return 0;
    // An edge of 0 asks about edges in general. An event on posedge answers 1 to 0 and to posedge,
    // but 0 to negedge.
    if (_edge) return !edge || edge == _edge ? 1 : 0;
    // With no edge written on the event itself, the question goes to the expression inside, which
    // may answer for it.
    return _expr ? _expr->IsEdgeSensitive(edge) : 0;
}

VeriIdDef *VeriEventExpression::GetReferencedId() const { return _expr ? _expr->GetReferencedId() : nullptr; }

const char *VeriEventExpression::GetName() const { return _expr ? _expr->GetName() : nullptr; }

VeriExpression *VeriEventExpression::GetPrefix() const { return _expr ? _expr->GetPrefix() : nullptr; }

void VeriEventExpression::SetIffCondition(VeriExpression *condition)
{
    // Null is ignored, so a condition once set can be replaced but not removed here. The same
    // pointer is left alone, because deleting it would free the condition about to be stored.
    if (!condition || condition == _iff_condition) return;
    DeleteChild(_iff_condition);
    _iff_condition = condition;
}

VeriDelayOrEventControl::VeriDelayOrEventControl(VeriExpression *delay_control, VeriExpression *repeat_count,
                                                 Array *event_control)
    : _delay_control(delay_control), _repeat_count(repeat_count), _event_control(event_control), _is_cycle_delay(0)
{
    // An event list that exists but is empty stands for @*, while a null list means that there is
    // no event control, as in a plain delay.
    if (IsVerilog95() && _event_control && !_event_control->Size())
        Error("%s is not allowed in this dialect; use Verilog-2K mode instead", "@*");
}

VeriDelayOrEventControl::~VeriDelayOrEventControl()
{
    // If this object is registered as the global clocking event, the registration is withdrawn
    // first. Otherwise the shared pointer would go on naming a destroyed object.
    if (GetGlobalClockingEvent() == this) SetGlobalClockingEvent(nullptr);
    DeleteChild(_delay_control);
    DeleteChild(_repeat_count);
    DeleteChildren(_event_control);
    _delay_control = nullptr;
    _repeat_count = nullptr;
    _event_control = nullptr;
}

VeriExpression *VeriDelayOrEventControl::OnlyEvent() const
{
    // Most of the queries below go through here and answer 0 or null when there is not exactly one
    // event. For @(posedge clk or negedge rst) the list has two entries, so GetEdge returns 0
    // instead of choosing one of them.
    return _event_control && _event_control->Size() == 1 ? ExprAt(_event_control, 0) : nullptr;
}

unsigned VeriDelayOrEventControl::IsHierarchicalName() const
{
    const VeriExpression *event = OnlyEvent();
    return event ? event->IsHierarchicalName() : 0;
}

unsigned VeriDelayOrEventControl::IsIndexedName() const
{
    // This query differs from its neighbours: it looks through the whole list, so one indexed name
    // among several events is enough.
    if (!_event_control) return 0;
    for (unsigned i = 0; i < _event_control->Size(); i++) {
        const VeriExpression *event = ExprAt(_event_control, i);
        if (event && event->IsIndexedName()) return 1;
    }
    return 0;
}

unsigned VeriDelayOrEventControl::IsEdgeSensitive(unsigned edge) const
{
    const VeriExpression *event = OnlyEvent();
    return event ? event->IsEdgeSensitive(edge) : 0;
}

VeriExpression *VeriDelayOrEventControl::GetExpr() const
{
    const VeriExpression *event = OnlyEvent();
    return event ? event->GetExpr() : nullptr;
}

VeriIdDef *VeriDelayOrEventControl::GetReferencedId() const
{
    const VeriExpression *event = OnlyEvent();
    return event ? event->GetReferencedId() : nullptr;
}

const char *VeriDelayOrEventControl::GetName() const
{
    const VeriExpression *event = OnlyEvent();
    return event ? event->GetName() : nullptr;
}

VeriExpression *VeriDelayOrEventControl::GetPrefix() const
{
    const VeriExpression *event = OnlyEvent();
    return event ? event->GetPrefix() : nullptr;
}

unsigned VeriDelayOrEventControl::GetEdge() const
{
    const VeriExpression *event = OnlyEvent();
    // A result of 0 can mean an event without an edge as well as no single event, so it does not
    // tell the two apart.
    return event ? event->GetEdge() : 0;
}

VeriExpression *VeriDelayOrEventControl::GetIffCondition() const
{
    const VeriExpression *event = OnlyEvent();
    return event ? event->GetIffCondition() : nullptr;
}

// ---- Timing-check events and path pulses ----

VeriTimingCheckEvent::VeriTimingCheckEvent(VeriExpression *terminal_desc, unsigned edge, VeriExpression *condition,
                                           char *edge_desc_str)
    : _edge(edge), _edge_desc_str(edge_desc_str), _terminal_desc(terminal_desc), _condition(condition)
{
    // A descriptor list such as [01, 10] belongs to the edge keyword only. The error is reported
    // on the terminal, which is why one must be present, and the string is kept and freed later
    // either way.
    if (_terminal_desc && _edge_desc_str && _edge != VERI_EDGE) _terminal_desc->Error("edge descriptors are invalid here");
}

VeriTimingCheckEvent::~VeriTimingCheckEvent()
{
    Strings::free(_edge_desc_str);
    _edge_desc_str = nullptr;
    DeleteChild(_terminal_desc);
    DeleteChild(_condition);
    _terminal_desc = nullptr;
    _condition = nullptr;
}

VeriIdDef *VeriTimingCheckEvent::DeclareImplicitNet(VeriScope *scope, unsigned net_type)
{
    // The condition is handled first, and its result is dropped: names in it may be declared as
    // nets, but the caller gets back only the identifier of the terminal.
    if (_condition) _condition->DeclareImplicitNet(scope, net_type);
    return _terminal_desc ? _terminal_desc->DeclareImplicitNet(scope, net_type) : nullptr;
}

VeriPathPulseVal::VeriPathPulseVal(VeriExpression *reject_limit, VeriExpression *error_limit)
    : _reject_limit(reject_limit), _error_limit(error_limit)
{
}

VeriPathPulseVal::~VeriPathPulseVal()
{
    DeleteChild(_reject_limit);
    DeleteChild(_error_limit);
    _reject_limit = nullptr;
    _error_limit = nullptr;
}

// ---- Port connections ----

VeriPortConnect::VeriPortConnect(char *port_ref_name, VeriExpression *connection)
    : _port_ref_name(port_ref_name), _connection(connection)
{
}

VeriPortConnect::~VeriPortConnect()
{
    Strings::free(_port_ref_name);
    _port_ref_name = nullptr;
    DeleteChild(_connection);
    _connection = nullptr;
}

unsigned VeriPortConnect::PortExprDirection() const { return _connection ? _connection->PortExprDirection() : 0; }

// An absent connection answers not constant, so callers cannot take an unconnected port for one
// tied to a constant.
unsigned VeriPortConnect::IsConstExpr() const { return _connection ? _connection->IsConstExpr() : 0; }

VeriIdDef *VeriPortConnect::MatchPortByName(const char *, unsigned relaxed, VeriScope *scope) const
{
    // The name passed in is ignored. A named connection looks up its own port name, whereas
    // VeriDotStar has to be told which port is meant.
    return FindPortIdByName(this, _port_ref_name, relaxed, scope);
}

unsigned VeriPortConnect::IsValidPortExpr() const
{
    // Leaving a port unconnected is allowed, whether the connection is missing altogether or is an
    // explicit open port.
    if (!_connection || _connection->IsPortOpen()) return 1;
    return _connection->IsValidPortExpr();
}

void VeriPortConnect::CollectNames(Set *names) const
{
    if (_connection) _connection->CollectNames(names);
}

void VeriPortConnect::ResolveInScope(VeriScope *scope)
{
    if (_connection) _connection->ResolveInScope(scope);
}

void VeriPortConnect::SetActual(VeriExpression *actual)
{
    // Null is accepted and leaves the port without a connection. Unlike the StoreChild setters,
    // this one deletes the old expression, so the new actual must not have been built around it.
    if (actual == _connection) return;
    DeleteChild(_connection);
    _connection = actual;
}

VeriDotName::VeriDotName(VeriIdRef *name) : _name(name) {}

VeriDotName::~VeriDotName()
{
    DeleteChild(_name);
    _name = nullptr;
}

// ---- VeriAnsiPortDecl ----

VeriAnsiPortDecl::VeriAnsiPortDecl(unsigned dir, VeriDataType *data_type, Array *ids)
    : _dir(dir & 0x3ffu), _is_local(0), _qualifier(0), _data_type(data_type), _ids(ids)
{
    // This runs last because it reads the direction, type and list that the initialisers have just
    // set.
    TakeIds();
}

VeriAnsiPortDecl::VeriAnsiPortDecl(unsigned dir, VeriDataType *data_type, VeriIdDef *id)
    : _dir(dir & 0x3ffu), _is_local(0), _qualifier(0), _data_type(data_type), _ids(new Array(1))
{
    // A null identifier leaves an empty list, not a missing one, so AddPortId can still add to it
    // later.
    if (id) _ids->InsertLast(id);
    TakeIds();
}

// Every identifier takes the direction, the ANSI mark and the data type.
void VeriAnsiPortDecl::TakeIds()
{
    if (!_ids) return;
    for (unsigned i = 0; i < _ids->Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(_ids->At(i));
        if (!id) continue;
        // A direction of 0 means none was given, and the identifier keeps the one it has.
        if (_dir) id->SetDir(_dir);
        id->SetAnsiPort();
        // All identifiers share this one type object, which the declaration owns. That is why the
        // destructor has to take it away from them again.
        if (_data_type) id->SetDataType(_data_type);
    }
}

void VeriAnsiPortDecl::AddPortId(VeriIdDef *id)
{
    // Without a list the identifier is not recorded and receives nothing. Otherwise it is given
    // the same settings that TakeIds gives to those present at construction.
    if (!id || !_ids) return;
    _ids->InsertLast(id);
    if (_dir) id->SetDir(_dir);
    id->SetAnsiPort();
    if (_data_type) id->SetDataType(_data_type);
}

VeriAnsiPortDecl::~VeriAnsiPortDecl()
{
    // The identifiers stay with their scope, without what they took from here.
    if (_ids) {
        for (unsigned i = 0; i < _ids->Size(); i++) {
            VeriIdDef *id = static_cast<VeriIdDef *>(_ids->At(i));
            if (!id) continue;
            // The type is about to be deleted, so identifiers still using it must let go first.
            // One whose effective type is a different object normally keeps it, but prototype
            // identifiers and type parameters are reset in either case.
            if (id->IsPrototypeId() || (_data_type && id->GetEffectiveDataType() == _data_type) ||
                (id->IsParam() && id->IsTypeParam()))
                id->ResetDataType();
            // This is done for each identifier, whatever its type, because the identifiers outlive
            // this declaration.
            id->ResetModuleItem();
        }
    }
    DeleteChild(_data_type);
    _data_type = nullptr;
    // Only the array is deleted, not its entries. The other lists in this file go through
    // DeleteChildren because their nodes own the elements.
    delete _ids;
    _ids = nullptr;
}

unsigned VeriAnsiPortDecl::CollectIds(Array *ids)
{
    if (!ids) return 0;
    if (!_ids) {
        // A declaration without a list still adds one null entry, as .* does. The result is again
        // the size of the whole array, not the number of entries added.
        ids->InsertLast(nullptr);
    } else {
        ids->Append(_ids);
    }
    return ids->Size();
}

// Without a data type the port is not an interconnect port, since only the type can say that it
// is.
unsigned VeriAnsiPortDecl::IsInterconnectPort() const { return _data_type ? _data_type->IsInterconnectType() : 0; }
