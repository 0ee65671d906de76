// Child replacement: for every parse-tree class its ReplaceChild operations, one per kind
// of child, each answering 1 when a link held the old child and now holds the new one.
#include "Array.h"
#include "Map.h"
#include "VeriAms.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriReplace_Util.h"
#include "VeriStatement.h"

using veri_replace::ReplaceLink;
using veri_replace::ReplaceInArray;

// The prefix is a name and is matched here alone. An index passed to this method matches nothing,
// so the node stays as it was and the answer is 0.
unsigned VeriIndexedId::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    // The member is passed by reference, so the helper can overwrite the link in place and no
    // separate store is needed here.
    if (ReplaceLink(_prefix, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The index is compared as one whole node. To change i in a[i+1], call the operator node that
// holds i; asked for i, this method answers 0.
unsigned VeriIndexedId::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_index, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriIndexedMemoryId::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_prefix, old_node, new_node, delete_old)) return 1;
    return 0;
}

// With several indexes, as in m[i][j], both i and j are elements of one array, and one call
// changes one of them.
unsigned VeriIndexedMemoryId::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    // The array is passed as a plain pointer, unlike a single link. Its elements can change, but
    // this node keeps the same array object.
    if (ReplaceInArray(_indexes, old_node, new_node, delete_old)) return 1;
    return 0;
}

// In p.q the part before the dot is the child offered here. If p is itself a longer name, its own
// parts must be replaced on p, not on this node.
unsigned VeriSelectedName::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_prefix, old_node, new_node, delete_old)) return 1;
    return 0;
}

// A scoped name has a name on both sides, and either can be swapped through this one method.
// Parameter values, as the 8 in C#(8)::T, are expressions and go through ReplaceChildExpression.
unsigned VeriScopeName::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_prefix, old_node, new_node, delete_old)) return 1;
    // This link is tried only when the prefix did not match, so one call changes at most one link.
    // The same holds wherever several links are tried in turn below.
    if (ReplaceLink(_trailing_name, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriScopeName::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_param_values, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriFunctionCall::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_func_name, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Arguments are matched at this level only. In f(g(b)) the node b belongs to the call of g, so
// asking f for it gives 0, while asking f for g(b) succeeds.
unsigned VeriFunctionCall::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_args, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriSystemFunctionCall::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_args, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriUnaryOperator::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_arg, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Assignments attached to a sequence are stored as statements, so they are replaced with the
// statement form of the call even though they sit next to an expression.
unsigned VeriAssignInSequence::ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_assignments, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The operand and the clocking event are both expressions. In @(posedge clk) a one call form
// serves either, and the result does not say which of them changed.
unsigned VeriClockedSequence::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_arg, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_event_expr, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The tested expression is a single link while the weighted values are an array. For x dist {1, 2}
// the node x is tried first and then the list is searched.
unsigned VeriDistOperator::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_arg, old_node, new_node, delete_old)) return 1;
    if (ReplaceInArray(_dist_list, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Matching is by direct child. In a + b * c the addition holds a and the product, so c has to be
// replaced on the multiplication node; the addition answers 0 for it.
unsigned VeriBinaryOperator::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_left, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_right, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Besides its two operands this node owns the delay between them. In a ##[1:3] b the range [1:3]
// is a third child, tried last, and can be swapped while a and b stay.
unsigned VeriSequenceConcat::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_left, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_right, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_cycle_delay_range, old_node, new_node, delete_old)) return 1;
    return 0;
}

// A chained a ? b : c ? d : e keeps the second conditional as one node in the else link. Replacing
// d therefore means calling this on that inner node.
unsigned VeriQuestionColon::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_if_expr, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_then_expr, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_else_expr, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriCaseOperator::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_cond, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Items have their own type and so their own method. It swaps an item whole, with its labels and
// its property; to change one expression inside an item, call
// VeriCaseOperatorItem::ReplaceChildExpression.
unsigned VeriCaseOperator::ReplaceChildCaseOperatorItem(VeriCaseOperatorItem *old_node, VeriCaseOperatorItem *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_case_items, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriConcat::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_exprs, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The target type is passed as an expression pointer like the elements, so one method covers both.
// It is tried before the element list.
unsigned VeriAssignmentPattern::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_target_type, old_node, new_node, delete_old)) return 1;
    if (ReplaceInArray(_exprs, old_node, new_node, delete_old)) return 1;
    return 0;
}

// In {<<8{a, b}} the 8 is the slice size link, and a and b are array elements. Changing the slice
// size leaves the streamed operands alone.
unsigned VeriStreamingConcat::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_slice_size, old_node, new_node, delete_old)) return 1;
    if (ReplaceInArray(_exprs, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The repeat count is a child separate from the operands. In {4{a, b}} swapping the 4 changes how
// often the group is repeated, and a and b stay in the array.
unsigned VeriMultiConcat::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_repeat, old_node, new_node, delete_old)) return 1;
    if (ReplaceInArray(_exprs, old_node, new_node, delete_old)) return 1;
    return 0;
}

// This node combines the children of a pattern and of a replication, so the type, the count and
// the elements are all tried, in that order.
unsigned VeriMultiAssignmentPattern::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_target_type, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_repeat, old_node, new_node, delete_old)) return 1;
    if (ReplaceInArray(_exprs, old_node, new_node, delete_old)) return 1;
    return 0;
}

// A labelled element such as x: 1 has two children, the label and the value. Replacing the whole
// labelled element is the job of the node whose array holds this item.
unsigned VeriConcatItem::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_member_label, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_expr, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The target type and the operand both arrive as expressions. A caller that wants to change only
// the type passes the type node itself as the old one.
unsigned VeriCast::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_target_type, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_expr, old_node, new_node, delete_old)) return 1;
    return 0;
}

// In 1:2:3 the three values are separate links tried from minimum to maximum. The answer 1 does
// not tell which of them was swapped.
unsigned VeriMinTypMaxExpr::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_min_expr, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_typ_expr, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_max_expr, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Both bounds are children here, while a further dimension is not an expression child and goes
// through ReplaceChildRange.
unsigned VeriRange::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_left, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_right, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Dimensions form a linked chain, and this method has just the link to the following one. With
// three dimensions the first node can swap the second, and the third must be replaced on the
// second.
unsigned VeriRange::ReplaceChildRange(VeriRange *old_node, VeriRange *new_node, unsigned delete_old)
{
    if (ReplaceLink(_next, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Arguments are searched before the size. A dynamic array allocation such as new[n](src) can thus
// have either its n or its src replaced by the same call.
unsigned VeriNew::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_args, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_size_expr, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The member of a tagged value is a name, while the value it carries is an expression handled by
// the next method; passing one to the other's method gives 0.
unsigned VeriTaggedUnion::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_member, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriTaggedUnion::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_expr, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The matched expression and the pattern are two links of this node, and the pattern is swapped
// whole; parts inside it belong to the pattern node.
unsigned VeriPatternMatch::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_left, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_pattern, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Conditions joined with &&& nest in this two-link form, so with three or more of them the caller
// must pick the node that directly holds the one to change.
unsigned VeriCondPredicate::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_left, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_right, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Here the prefix is an expression rather than a name, so both children share one method.
// VeriIndexedId splits the same two roles over two methods.
unsigned VeriIndexedExpr::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_prefix, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_index, old_node, new_node, delete_old)) return 1;
    return 0;
}

// In posedge clk iff en the event expression and the iff condition are separate children. The
// guard can be swapped without touching clk.
unsigned VeriEventExpression::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_expr, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_iff_condition, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The delay and the repeat count are single links, but the events are an array because a control
// can wait for several. In repeat (3) @(a or b) the 3 is a link, and a and b are elements.
unsigned VeriDelayOrEventControl::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_delay_control, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_repeat_count, old_node, new_node, delete_old)) return 1;
    if (ReplaceInArray(_event_control, old_node, new_node, delete_old)) return 1;
    return 0;
}

// A check event such as posedge clk &&& en has the terminal and its condition as two children, so
// the condition can be swapped on its own.
unsigned VeriTimingCheckEvent::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_terminal_desc, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_condition, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriPathPulseVal::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_reject_limit, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_error_limit, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The name of the formal is not touched, only what it is connected to. VeriInstId::AddPortConnect
// treats a named port as taken when its connection is neither null nor open, so the node put here
// decides whether that formal can still be connected later.
unsigned VeriPortConnect::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_connection, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriDotName::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_name, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The identifiers of the declaration are left alone when its type is swapped. RemovePort looks for
// a port through those identifiers, so it still finds this declaration afterwards.
unsigned VeriAnsiPortDecl::ReplaceChildDataType(VeriDataType *old_node, VeriDataType *new_node, unsigned delete_old)
{
    if (ReplaceLink(_data_type, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The notification comes before the link is tried, so it is sent even by a call that then finds no
// match and answers 0.
unsigned VeriDataType::ReplaceChildRange(VeriRange *old_node, VeriRange *new_node, unsigned delete_old)
{
    // Typedefs of this type keep dimension counts.
    VeriParamId::ValuesChanged();
    // Further dimensions hang behind the first one, so the link tested here is the head of the
    // chain. A later dimension is replaced through VeriRange::ReplaceChildRange on the one before
    // it.
    if (ReplaceLink(_dimensions, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriNetDataType::ReplaceChildDataType(VeriDataType *old_node, VeriDataType *new_node, unsigned delete_old)
{
    if (ReplaceLink(_data_type, old_node, new_node, delete_old)) return 1;
    return 0;
}

// This swaps the type name as a whole. An expression inside that name is reached through
// VeriTypeRef::ReplaceChildExpression, which passes the request on to the name.
unsigned VeriTypeRef::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_type_name, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Members are held as declarations, and one declaration may introduce several of them. Replacing
// the declaration int a, b; therefore changes both a and b at once.
unsigned VeriStructUnion::ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_decls, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The base type is the child handled here; the enumeration constants are not part of this link and
// stay as they are.
unsigned VeriEnum::ReplaceChildDataType(VeriDataType *old_node, VeriDataType *new_node, unsigned delete_old)
{
    if (ReplaceLink(_base_type, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriTypeOperator::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_expr, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriDefaultBinValue::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_iff_expr, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The guard, the value ranges and two more expressions are all direct children. The ranges are an
// array, so one call changes one range and not the whole list.
unsigned VeriOpenRangeBinValue::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_iff_expr, old_node, new_node, delete_old)) return 1;
    if (ReplaceInArray(_value_ranges, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_trailing_expr, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_with_expr, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The guard is tried first and then the selection. The selection is one expression tree here, so a
// condition deep inside it is replaced on the node that holds it.
unsigned VeriSelectBinValue::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_iff_expr, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_select_expr, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriTransBinValue::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_iff_expr, old_node, new_node, delete_old)) return 1;
    if (ReplaceInArray(_trans_list, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Transitions are kept in levels. For bins t = (1 => 2) this set holds the list, and the list
// holds 1 and 2, so the 2 is replaced on the VeriTransRangeList and not here.
unsigned VeriTransSet::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_range_lists, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The repetition is a link beside the values. For 3[*2] the count can be exchanged while the value
// 3 remains in the array.
unsigned VeriTransRangeList::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_values, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_repetition, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The intersect list and the bins expression are distinct children. The values to intersect with
// are searched first, one element per call.
unsigned VeriSelectCondition::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_intersect_list, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_bins_expr, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriConstraintSet::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_constraints, old_node, new_node, delete_old)) return 1;
    return 0;
}

// In solve a before b both sides are arrays of names. The side matters for the meaning but is not
// reported, so a caller that needs to know it must look at the lists.
unsigned VeriSolveBefore::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_solve_list, old_node, new_node, delete_old)) return 1;
    if (ReplaceInArray(_before_list, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The expression left of with and the expression after it are both links of this node, tried from
// left to right.
unsigned VeriWithExpr::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_left, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_with_expr, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Three groups of children are searched: the identifier list, the expression the constraint is
// attached to, and the constraints of the block. A constraint is swapped whole as one array
// element.
unsigned VeriInlineConstraint::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_id_list, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_left, old_node, new_node, delete_old)) return 1;
    if (ReplaceInArray(_constraint_block, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The iterated array is a name and the constrained body an expression, so the two are replaced
// through different methods of this class.
unsigned VeriForeachOperator::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_array_name, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriForeachOperator::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_constraint, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriAmsAnalogEventExpr::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_args, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriAmsBuiltInFuncCall::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_args, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriDisciplinedType::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_discipline_name, old_node, new_node, delete_old)) return 1;
    return 0;
}

// In V(a) <+ x the access V(a) is the target and x the value. Node a lies inside the access and
// has to be replaced there.
unsigned VeriAmsBranchContribution::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_target, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_value, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The target and the equation that determines it are both expressions. In V(out) : V(in) == 0 the
// whole comparison is one child, and its two sides belong to the comparison node.
unsigned VeriAmsIndirectBranchAssign::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_target, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_equation, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriAmsParamsetStmt::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_value, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriAmsAliasParamDecl::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_target, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The body is one statement link. When it is a block, a statement inside the block is replaced on
// the block, and here only the block as a whole can be exchanged.
unsigned VeriAmsAnalogBlock::ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old)
{
    if (ReplaceLink(_stmt, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriAmsBranchDecl::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_terminals, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Discipline items are a type of their own, so they get their own method. Names inside an item are
// changed on the item, as VeriAmsNatureBinding::ReplaceChildName does for the nature.
unsigned VeriAmsDiscipline::ReplaceChildAmsDisciplineItem(VeriAmsDisciplineItem *old_node, VeriAmsDisciplineItem *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_items, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriAmsNature::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_parent, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriAmsNatureBinding::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_nature, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriAmsAttributeOverride::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_name, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The attribute's name goes through ReplaceChildName and its value through this method, so
// swapping a value cannot rename the attribute.
unsigned VeriAmsAttributeOverride::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_value, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriAmsDisciplineAttr::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_name, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriAmsDisciplineAttr::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_value, old_node, new_node, delete_old)) return 1;
    return 0;
}

// All three links are names, so the old node's identity alone decides which role changes. The
// module name is tried first and the second discipline before the first.
unsigned VeriAmsConnectInsertion::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_module_name, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_second_discipline, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_first_discipline, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Parameter overrides are the expressions of this insertion. They are array elements, so each one
// is replaced by a call of its own.
unsigned VeriAmsConnectInsertion::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_param_overrides, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The resolved discipline is a single link, while the disciplines being resolved are an array. The
// result is tried before the inputs.
unsigned VeriAmsConnectResolution::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_resolved, old_node, new_node, delete_old)) return 1;
    if (ReplaceInArray(_disciplines, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriAmsNatureAttr::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_name, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriAmsNatureAttr::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_value, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The two bounds are the children. For from [0:10) they are 0 and 10; whether a bound is inclusive
// is not a child and does not change with it.
unsigned VeriAmsRangeConstraint::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_low, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_high, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriAmsParamSet::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_target_name, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriAmsParamSet::ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_paramset_stmts, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The initial value is the expression child of a variable. Its unpacked dimensions are ranges and
// go through VeriVariable::ReplaceChildRange.
unsigned VeriVariable::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_initial_value, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriParamId::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_initial_value, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Permitted ranges are kept in an array of constraint nodes and swapped one at a time. A bound of
// a range is changed on the VeriAmsRangeConstraint itself.
unsigned VeriParamId::ReplaceChildAmsRangeConstraint(VeriAmsRangeConstraint *old_node, VeriAmsRangeConstraint *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_value_ranges, old_node, new_node, delete_old)) return 1;
    return 0;
}

// An initial value is tried first and then the port expression. For a modport port .p(x), made by
// VeriModportDecl::AddPort, the x is that port expression.
unsigned VeriNamedPort::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_initial_value, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_port_expr, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Connections may be named or positional, and AddPortConnect fills skipped positions with null.
// Connecting position 3 of a list with one element adds two nulls and then appends at index 3, so
// an index is not a count of connected ports.
unsigned VeriInstId::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    // The connection array is a member object and not a pointer, so its address is passed. The
    // array exists as long as the instance does, even with no connections in it.
    if (ReplaceInArray(&_port_connects, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The dimensions of an instance array such as u[3:0] are a range chain whose first range is held
// here. Replacing them leaves the connections untouched.
unsigned VeriInstId::ReplaceChildRange(VeriRange *old_node, VeriRange *new_node, unsigned delete_old)
{
    if (ReplaceLink(_dimensions, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriPatternId::ReplaceChildDataType(VeriDataType *old_node, VeriDataType *new_node, unsigned delete_old)
{
    if (ReplaceLink(_type_or_value, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriPatternId::ReplaceChildRange(VeriRange *old_node, VeriRange *new_node, unsigned delete_old)
{
    if (ReplaceLink(_dimensions, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriCovgOptionId::ReplaceChildDataType(VeriDataType *old_node, VeriDataType *new_node, unsigned delete_old)
{
    if (ReplaceLink(_type_or_value, old_node, new_node, delete_old)) return 1;
    return 0;
}

// This changes the name node of the prototype. The object that stands behind it is set separately,
// as VeriModportDecl::AddPort does with SetActualId, and is not updated here.
unsigned VeriPrototypeId::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_proto_node, old_node, new_node, delete_old)) return 1;
    return 0;
}

// One type link serves all identifiers of the declaration. Swapping the type in int a, b; concerns
// both a and b, and the identifier objects themselves are not visited here.
unsigned VeriDataDecl::ReplaceChildDataType(VeriDataType *old_node, VeriDataType *new_node, unsigned delete_old)
{
    if (ReplaceLink(_data_type, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The resolution function is reached through accessors and not through a plain member, so it
// cannot be passed to the helper by reference like the other links. It is read, changed in a local
// copy and written back.
unsigned VeriDataDecl::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    // This pointer is a local copy of the link. Changing it has no effect on the declaration until
    // SetSideLink is called.
    VeriName *resolution_function = GetResolutionFunction();
    // A failed match returns before the write, so the side link is not rewritten when the
    // declaration does not hold the old name.
    if (!ReplaceLink(resolution_function, old_node, new_node, delete_old)) return 0;
    // This store must follow a successful replacement. Without it the declaration would keep
    // pointing at the old node, which the caller may have asked to be deleted.
    SetSideLink(resolution_function);
    return 1;
}

// A net delay is an array because it can have up to three values, as in #(1, 2, 3). One call
// exchanges one of them.
unsigned VeriNetDecl::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_delay, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriNetDecl::ReplaceChildStrength(VeriStrength *old_node, VeriStrength *new_node, unsigned delete_old)
{
    if (ReplaceLink(_strength, old_node, new_node, delete_old)) return 1;
    return 0;
}

// A clocking signal may have an input and an output direction, as in input #1 output #2. They have
// the same type, so both links are tried with the input-side link first.
unsigned VeriClockingSigDecl::ReplaceChildClockingDirection(VeriClockingDirection *old_node, VeriClockingDirection *new_node, unsigned delete_old)
{
    if (ReplaceLink(_direction, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_output_direction, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The name is a tree node of its own that refers to the identifier, as VeriModportDecl::AddPort
// shows by building it with new VeriIdRef(id). Replacing the node does not declare or undeclare
// anything in a scope.
unsigned VeriFunctionDecl::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_name, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriFunctionDecl::ReplaceChildDataType(VeriDataType *old_node, VeriDataType *new_node, unsigned delete_old)
{
    if (ReplaceLink(_data_type, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriFunctionDecl::ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_stmts, old_node, new_node, delete_old)) return 1;
    return 0;
}

// With old-style ports the direction declarations are among these items.
// VeriSubprogramDecl::RemovePort sets the array pointer to null when it takes out the last item,
// so null can be handed on from here.
unsigned VeriFunctionDecl::ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_decls, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The port identifiers are kept in a list of their own beside these declarations. Swapping a
// declaration does not update that list, so the new declaration should hold the same identifiers,
// or RemovePort will find no holder for the port and answer 0.
unsigned VeriFunctionDecl::ReplaceChildAnsiPortDecl(VeriAnsiPortDecl *old_node, VeriAnsiPortDecl *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_ansi_io_list, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriTaskDecl::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_name, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriTaskDecl::ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_stmts, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The same array receives old-style port declarations from VeriSubprogramDecl::AddPort, so
// replacing an item here can replace the declaration of a port.
unsigned VeriTaskDecl::ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_decls, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Removing the last ANSI port deletes the list and clears its pointer, so the helper can be given
// null here and in the function version.
unsigned VeriTaskDecl::ReplaceChildAnsiPortDecl(VeriAnsiPortDecl *old_node, VeriAnsiPortDecl *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_ansi_io_list, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The body is tried before the formals. Both share this method because an ANSI port declaration is
// itself an expression node.
unsigned VeriLetDecl::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_expr, old_node, new_node, delete_old)) return 1;
    if (ReplaceInArray(_ansi_io_list, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The specification and the formals are expression children of the same node. A formal's
// declaration is swapped without changing the list of port identifiers that AddPort and RemovePort
// keep beside it.
unsigned VeriPropertyDecl::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_spec, old_node, new_node, delete_old)) return 1;
    if (ReplaceInArray(_ansi_io_list, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriPropertyDecl::ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_decls, old_node, new_node, delete_old)) return 1;
    return 0;
}

// An import can list several items, as in import p::a, q::*, and each is a name in the array.
// Package p inside p::a is a part of that name and is replaced there.
unsigned VeriImportDecl::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_items, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriExportDecl::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_items, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Assignments are swapped as whole units. To change just the path or just the value of one, use
// the two methods of VeriDefParamAssign.
unsigned VeriDefParam::ReplaceChildDefParamAssign(VeriDefParamAssign *old_node, VeriDefParamAssign *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_defparam_assigns, old_node, new_node, delete_old)) return 1;
    return 0;
}

// For timeunit 1ns / 1ps the unit and the precision are two links, tried in that order.
unsigned VeriTimeUnit::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_literal, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_precision, old_node, new_node, delete_old)) return 1;
    return 0;
}

// In alias a = b = c the first net is the left link and the others are array elements, so a is
// found by the first test and c by the second.
unsigned VeriNetAlias::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_left, old_node, new_node, delete_old)) return 1;
    if (ReplaceInArray(_members, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriContinuousAssign::ReplaceChildStrength(VeriStrength *old_node, VeriStrength *new_node, unsigned delete_old)
{
    if (ReplaceLink(_strength, old_node, new_node, delete_old)) return 1;
    return 0;
}

// These expressions are the delay values alone. In assign #2 x = y; the 2 is found here, but y
// belongs to the assignment node and must be replaced on that VeriNetRegAssign.
unsigned VeriContinuousAssign::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_delay, old_node, new_node, delete_old)) return 1;
    return 0;
}

// One continuous assign can carry several assignments. In assign x = y, z = w; there are two
// elements, and a call exchanges one pair of target and value as a whole.
unsigned VeriContinuousAssign::ReplaceChildNetRegAssign(VeriNetRegAssign *old_node, VeriNetRegAssign *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_net_assigns, old_node, new_node, delete_old)) return 1;
    return 0;
}

// A single statement is the child. In always @(posedge clk) q <= d; it is the event control
// statement, and the assignment is replaced one level further down.
unsigned VeriAlwaysConstruct::ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old)
{
    if (ReplaceLink(_stmt, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriInitialConstruct::ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old)
{
    if (ReplaceLink(_stmt, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The name here is that of the instantiated unit and is shared by all instances of the statement,
// so replacing it affects u1 and u2 alike in m u1(), u2();.
unsigned VeriModuleInstantiation::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_module_name, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriModuleInstantiation::ReplaceChildStrength(VeriStrength *old_node, VeriStrength *new_node, unsigned delete_old)
{
    if (ReplaceLink(_strength, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Parameter overrides such as the 8 in #(8) belong to the instantiation. Port connections belong
// to the single instances and are replaced through VeriInstId::ReplaceChildExpression.
unsigned VeriModuleInstantiation::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_param_values, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Instances are held in an array that is part of this object, hence the address. An instance is
// swapped together with its connections and dimensions.
unsigned VeriModuleInstantiation::ReplaceChildInstId(VeriInstId *old_node, VeriInstId *new_node, unsigned delete_old)
{
    if (ReplaceInArray(&_insts, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriGateInstantiation::ReplaceChildStrength(VeriStrength *old_node, VeriStrength *new_node, unsigned delete_old)
{
    if (ReplaceLink(_strength, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriGateInstantiation::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_delay, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Unlike VeriModuleInstantiation, this class holds its instance array through a pointer, so the
// pointer itself is passed without taking an address.
unsigned VeriGateInstantiation::ReplaceChildInstId(VeriInstId *old_node, VeriInstId *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_insts, old_node, new_node, delete_old)) return 1;
    return 0;
}

// VeriGenerateConstruct::ReplaceModuleItemWithList calls ReplaceChildModuleItem with a null new
// node and delete_old set when it gets no list. The ordinary list case edits the array directly
// and does not pass through here.
unsigned VeriGenerateConstruct::ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_items, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriGenerateConditional::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_if_expr, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The branches are single items, not arrays. To put several items in one branch the new node has
// to be something that holds them, such as a generate block.
unsigned VeriGenerateConditional::ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old)
{
    if (ReplaceLink(_then_item, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_else_item, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriGenerateCase::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_cond, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Case items are exchanged whole. The labels and the generated item inside are changed with the
// methods of VeriGenerateCaseItem.
unsigned VeriGenerateCase::ReplaceChildGenerateCaseItem(VeriGenerateCaseItem *old_node, VeriGenerateCaseItem *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_case_items, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriGenerateFor::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_cond, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The loop's start and step are module items like the body, so one method covers all three. They
// are tried before the body array, and the condition is left to ReplaceChildExpression.
unsigned VeriGenerateFor::ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old)
{
    if (ReplaceLink(_initial, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_rep, old_node, new_node, delete_old)) return 1;
    if (ReplaceInArray(_items, old_node, new_node, delete_old)) return 1;
    return 0;
}

// With a null list, ReplaceModuleItemWithList of the block ends in this method with a null new
// node, which is how one item is taken out of a block.
unsigned VeriGenerateBlock::ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_items, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriBindDirective::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_target_inst_list, old_node, new_node, delete_old)) return 1;
    return 0;
}

// While the directive is attached, the target's bound list also holds the instantiation. This
// method changes the directive's own link and not that list, so a caller has both places to keep
// in step.
unsigned VeriBindDirective::ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old)
{
    if (ReplaceLink(_instantiation, old_node, new_node, delete_old)) return 1;
    return 0;
}

// For class C extends B implements I, J the base is a single link and the interface classes are an
// array. The base is tried first.
unsigned VeriClass::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_base_class_name, old_node, new_node, delete_old)) return 1;
    if (ReplaceInArray(_interface_classes, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Parameter declarations and class items are separate arrays, and both hold module items. The
// parameters are searched first, so the new node lands in the array its predecessor was in.
unsigned VeriClass::ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_parameter_decls, old_node, new_node, delete_old)) return 1;
    if (ReplaceInArray(_items, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Formal declarations and the sampling event are both expressions, so they share this method;
// coverpoints and other items go through ReplaceChildModuleItem.
unsigned VeriCovergroup::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_port_decls, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_event, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The sample function is a single declaration stored outside the item array, so it needs its own
// test after the array has been searched.
unsigned VeriCovergroup::ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_items, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_sample_func, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The point list is an array because a cross names several points. In cross a, b iff (en) the
// nodes a and b are elements and en is the separate guard link.
unsigned VeriCoverageSpec::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_point_list, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_iff_expr, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriCoverageSpec::ReplaceChildDataType(VeriDataType *old_node, VeriDataType *new_node, unsigned delete_old)
{
    if (ReplaceLink(_data_type, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriCoverageSpec::ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_bins, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriCoverageOption::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_option, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriCoverageOption::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_value, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriClockingDecl::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_clocking_event, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The event that clocks the block is an expression and is handled above; the signal declarations
// and other items of the block are the array searched here.
unsigned VeriClockingDecl::ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_clocking_items, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriConstraintDecl::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_name, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriConstraintDecl::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_constraint_blocks, old_node, new_node, delete_old)) return 1;
    return 0;
}

// One modport statement can define several named views, and each is a VeriModportDecl in this
// array. The ports inside a view are replaced on the view itself.
unsigned VeriModport::ReplaceChildModportDecl(VeriModportDecl *old_node, VeriModportDecl *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_modport_decls, old_node, new_node, delete_old)) return 1;
    return 0;
}

// AddPort puts a port's declaration here and its identifier in a second list. Replacing a
// declaration leaves the identifier list and the scope as they were.
unsigned VeriModportDecl::ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_modport_port_decls, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriDefaultDisableIff::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_expr, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriOperatorBinding::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_func_name, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The result type is a single link and the formal types form an array. The result type is tried
// first, and one formal type is exchanged per call.
unsigned VeriOperatorBinding::ReplaceChildDataType(VeriDataType *old_node, VeriDataType *new_node, unsigned delete_old)
{
    if (ReplaceLink(_data_type, old_node, new_node, delete_old)) return 1;
    if (ReplaceInArray(_formal_types, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriSpecifyBlock::ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_specify_items, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The path condition and the delays are expressions of the declaration. The terminals are not:
// they belong to the VeriPath and are replaced with its method.
unsigned VeriPathDecl::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_cond, old_node, new_node, delete_old)) return 1;
    if (ReplaceInArray(_delay, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriPathDecl::ReplaceChildPath(VeriPath *old_node, VeriPath *new_node, unsigned delete_old)
{
    if (ReplaceLink(_path, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriSystemTimingCheck::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_args, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriPulseControl::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_path_list, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Elements are ANSI declarations or plain port expressions. The list of port identifiers and the
// scope are not updated here, unlike in AddPort and RemovePort, so the new node should stand for
// the same port.
unsigned VeriModule::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_ports, old_node, new_node, delete_old)) return 1;
    return 0;
}

// A call of VeriModule::ReplaceModuleItemWithList without a list ends here with a null new node.
// It can thus take out a header item or a parameter port too, while with a list it works on the
// module items alone and answers 0 for the others.
unsigned VeriModule::ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old)
{
    // The three arrays are tried in source order, header first. The search stops at the first hit,
    // so the new item goes to the same part of the module as the old one.
    if (ReplaceInArray(_header_items, old_node, new_node, delete_old)) return 1;
    if (ReplaceInArray(_parameter_ports, old_node, new_node, delete_old)) return 1;
    if (ReplaceInArray(_items, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriConfiguration::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_design_clauses, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Design clauses are reachable both as names and as expressions, so this method and
// ReplaceChildName search the same array.
unsigned VeriConfiguration::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_design_clauses, old_node, new_node, delete_old)) return 1;
    // When no design clause matches, the request goes on to the module version, which searches the
    // ports. Returning 0 instead would cut a configuration off from what it inherits.
    return VeriModule::ReplaceChildExpression(old_node, new_node, delete_old);
}

unsigned VeriConfiguration::ReplaceChildConfigRule(VeriConfigRule *old_node, VeriConfigRule *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_rules, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Both sides of the assignment are expressions and the target is tried first. In a[i] = b the node
// i belongs to a[i], so this statement answers 0 for it.
unsigned VeriBlockingAssign::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_lval, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_val, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The delay or event between the sign and the value, as #5 in a = #5 b, is a child of its own type
// and is exchanged as a unit.
unsigned VeriBlockingAssign::ReplaceChildDelayOrEventControl(VeriDelayOrEventControl *old_node, VeriDelayOrEventControl *new_node, unsigned delete_old)
{
    if (ReplaceLink(_control, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriNonBlockingAssign::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_lval, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_val, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriNonBlockingAssign::ReplaceChildDelayOrEventControl(VeriDelayOrEventControl *old_node, VeriDelayOrEventControl *new_node, unsigned delete_old)
{
    if (ReplaceLink(_control, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriGenVarAssign::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_value, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The target and value are held by a nested assignment node. To change one side of assign q = d;
// call VeriNetRegAssign::ReplaceChildExpression on that node.
unsigned VeriAssign::ReplaceChildNetRegAssign(VeriNetRegAssign *old_node, VeriNetRegAssign *new_node, unsigned delete_old)
{
    if (ReplaceLink(_assign, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriDeAssign::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_lval, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriTaskEnable::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_task_name, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriTaskEnable::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_args, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriSystemTaskEnable::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_args, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriDelayControlStatement::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_delay, old_node, new_node, delete_old)) return 1;
    return 0;
}

// In #5 q = d; the assignment is the controlled statement and the 5 is an expression of this node,
// so the two are replaced through different methods.
unsigned VeriDelayControlStatement::ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old)
{
    if (ReplaceLink(_stmt, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Events are array elements. For @(a or b) one call exchanges a or b, and the statement that waits
// is left to ReplaceChildStatement.
unsigned VeriEventControlStatement::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_at, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriEventControlStatement::ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old)
{
    if (ReplaceLink(_stmt, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriEventTrigger::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_event_name, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriEventTrigger::ReplaceChildDelayOrEventControl(VeriDelayOrEventControl *old_node, VeriDelayOrEventControl *new_node, unsigned delete_old)
{
    if (ReplaceLink(_control, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriConditionalStatement::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_if_expr, old_node, new_node, delete_old)) return 1;
    return 0;
}

// An else if chain is nested: the second if is the else statement of the first. A branch further
// down has to be replaced on the if that directly holds it.
unsigned VeriConditionalStatement::ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old)
{
    if (ReplaceLink(_then_stmt, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_else_stmt, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriCaseStatement::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_cond, old_node, new_node, delete_old)) return 1;
    return 0;
}

// An item is swapped with its labels and statement together. Use VeriCaseItem's methods to change
// only one of the two.
unsigned VeriCaseStatement::ReplaceChildCaseItem(VeriCaseItem *old_node, VeriCaseItem *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_case_items, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriLoop::ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old)
{
    if (ReplaceLink(_stmt, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriConditionLoop::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_cond, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriFor::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_cond, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Initialisations and step operations are both stored as module items in two arrays. For for (i =
// 0, j = 0; i < 4; i++) the first array has two elements and the second one, and the start array
// is searched first.
unsigned VeriFor::ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_initials, old_node, new_node, delete_old)) return 1;
    if (ReplaceInArray(_reps, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriForeach::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_array, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriWait::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_cond, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriWait::ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old)
{
    if (ReplaceLink(_stmt, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Waited events are an ordered list, and their order has a meaning in wait_order. A caller names
// the event node to change and cannot choose its position.
unsigned VeriWaitOrder::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_events, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The success and failure actions are separate links, tried in that order. Both are statements, so
// the identity of the old node decides which one changes.
unsigned VeriWaitOrder::ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old)
{
    if (ReplaceLink(_then_stmt, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_else_stmt, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriDisable::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_task_block_name, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Declarations at the head of a block are kept apart from its statements, so a block variable's
// declaration is found here and not by ReplaceChildStatement.
unsigned VeriSeqBlock::ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_decl_items, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriSeqBlock::ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_stmts, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriAssertion::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_property_spec, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The pass action and the else action are two statement links. In assert (p) else f(); the call
// f() is looked for in the second one.
unsigned VeriAssertion::ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old)
{
    if (ReplaceLink(_then_stmt, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_else_stmt, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriJumpStatement::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_expr, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriSequentialInstantiation::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_unit_name, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The instance array is embedded in the object as in VeriModuleInstantiation, so its address is
// passed and no missing array has to be considered.
unsigned VeriSequentialInstantiation::ReplaceChildInstId(VeriInstId *old_node, VeriInstId *new_node, unsigned delete_old)
{
    if (ReplaceInArray(&_insts, old_node, new_node, delete_old)) return 1;
    return 0;
}

// What stands before the with clause is a statement here and not an expression, which is why the
// class needs both methods to cover its two children.
unsigned VeriArrayMethodCall::ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old)
{
    if (ReplaceLink(_left, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriArrayMethodCall::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_with_expr, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriInlineConstraintStmt::ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old)
{
    if (ReplaceLink(_left, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Constraints of the block are the expression children. The randomize call in front of them is
// kept as a statement and handled by the method above.
unsigned VeriInlineConstraintStmt::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_constraint_block, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriRandsequence::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_start_prod, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Productions are exchanged whole. Below them VeriProduction holds the rules, and
// VeriProductionItem holds the weight and the items of one rule, so a deeper change starts at that
// level.
unsigned VeriRandsequence::ReplaceChildProduction(VeriProduction *old_node, VeriProduction *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_productions, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriCodeBlock::ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_decl_items, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriCodeBlock::ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_stmts, old_node, new_node, delete_old)) return 1;
    return 0;
}

// VeriAttributeInstance::ReplaceChildExpression calls this on its specifications in turn and stops
// at the first 1. Answering 0 without a match is what lets it go on to the next one.
unsigned VeriAttributeSpec::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_value, old_node, new_node, delete_old)) return 1;
    return 0;
}

// This general form also reaches the name, which the expression form does not try. The name is
// tested before the value.
unsigned VeriAttributeSpec::ReplaceChildTreeNode(VeriTreeNode *old_node, VeriTreeNode *new_node, unsigned delete_old)
{
    if (ReplaceLink(_name, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_value, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Several labels can share one statement, so they form an array. In 1, 2: x = y; one call
// exchanges the 1 or the 2, and the statement stays.
unsigned VeriCaseItem::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_conditions, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriCaseItem::ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old)
{
    if (ReplaceLink(_stmt, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The labels and the resulting property are both expressions in this item, unlike in VeriCaseItem,
// where the result is a statement with a method of its own.
unsigned VeriCaseOperatorItem::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_conditions, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_property_expr, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriGenerateCaseItem::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_conditions, old_node, new_node, delete_old)) return 1;
    return 0;
}

// A single item hangs below the labels. Several generated items need a holder, such as a generate
// block, as the new node.
unsigned VeriGenerateCaseItem::ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old)
{
    if (ReplaceLink(_item, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriClockingDirection::ReplaceChildDelayOrEventControl(VeriDelayOrEventControl *old_node, VeriDelayOrEventControl *new_node, unsigned delete_old)
{
    if (ReplaceLink(_control, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Source and destination terminals are arrays and the data source is one link. In (a, b *> q) the
// sources a and b are searched before q.
unsigned VeriPath::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_in_terminals, old_node, new_node, delete_old)) return 1;
    if (ReplaceInArray(_out_terminals, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_data_source, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Continuous and procedural assign both delegate to this kind of node, so a change to one side of
// either is made here, with the target tried first.
unsigned VeriNetRegAssign::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_lval, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_val, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The target path is a name and the value an expression, so in defparam u.W = 8; the path u.W is
// replaced here and the 8 by the next method.
unsigned VeriDefParamAssign::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_lval, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriDefParamAssign::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_val, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriUseClause::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_cell_name, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Parameter assignments of the use clause are array elements and can be changed one by one, while
// the cell to use is a name handled above.
unsigned VeriUseClause::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_param_assigns, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriCellConfig::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_cell_name, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The use clause is exchanged as a unit with its cell name and parameters. Changing one of those
// alone is done on the VeriUseClause.
unsigned VeriCellConfig::ReplaceChildUseClause(VeriUseClause *old_node, VeriUseClause *new_node, unsigned delete_old)
{
    if (ReplaceLink(_use_clause, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriInstanceConfig::ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old)
{
    if (ReplaceLink(_inst_name, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriInstanceConfig::ReplaceChildUseClause(VeriUseClause *old_node, VeriUseClause *new_node, unsigned delete_old)
{
    if (ReplaceLink(_use_clause, old_node, new_node, delete_old)) return 1;
    return 0;
}

unsigned VeriProduction::ReplaceChildDataType(VeriDataType *old_node, VeriDataType *new_node, unsigned delete_old)
{
    if (ReplaceLink(_data_type, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Formals of a production are held as expressions in an array, and the return type has its own
// method above.
unsigned VeriProduction::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_ports, old_node, new_node, delete_old)) return 1;
    return 0;
}

// Alternatives separated by | are the elements of this array. Replacing one takes its weight,
// items and code block along, because they belong to the VeriProductionItem.
unsigned VeriProduction::ReplaceChildProductionItem(VeriProductionItem *old_node, VeriProductionItem *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_rules, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The weight behind := and the expression given to rand join are both expressions of a rule. The
// rand join one is tried first.
unsigned VeriProductionItem::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    if (ReplaceLink(_rand_join_expr, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_weight, old_node, new_node, delete_old)) return 1;
    return 0;
}

// The items of the rule are searched first and then the code block, a separate statement link
// outside the array. A statement inside the code block is replaced through
// VeriCodeBlock::ReplaceChildStatement.
unsigned VeriProductionItem::ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old)
{
    if (ReplaceInArray(_items, old_node, new_node, delete_old)) return 1;
    if (ReplaceLink(_code_block, old_node, new_node, delete_old)) return 1;
    return 0;
}
