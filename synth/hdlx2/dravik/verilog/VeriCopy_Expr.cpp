// Copies of expressions, names, ranges and data types: the copy constructors of the
// expression classes and their CopyExpr, CopyName, CopyRange and CopyDataType.
#include <cstring>

#include "Array.h"
#include "BlockPool.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Strings.h"
#include "VeriAms.h"
#include "VeriConstVal.h"
#include "VeriCopy.h"
#include "VeriCopy_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"

using namespace veri_copy;

// ---- Roots ----

VeriExpression::VeriExpression(const VeriExpression &node, VeriMapForCopy &id_map) : VeriTreeNode(node, id_map) {}

// The base enters no pair in the map. The name classes below call PairName themselves, and those
// that derive from another name class, such as VeriKeyword from VeriIdRef, get their pair through
// that class.
VeriName::VeriName(const VeriName &node, VeriMapForCopy &id_map) : VeriExpression(node, id_map) {}

VeriConst::VeriConst(const VeriConst &node, VeriMapForCopy &id_map) : VeriExpression(node, id_map) {}

// CopyExpr of the classes whose copy constructor does all of the work.
#define VERI_COPY_EXPR(cls) \
    VeriExpression *cls::CopyExpr(VeriMapForCopy &id_map) const { return new cls(*this, id_map); }
// The macro builds exactly the class it is given. A class derived from another name class needs
// its own use, because the inherited CopyName would build the base class and drop the derived
// fields.
#define VERI_COPY_NAME(cls) \
    VeriName *cls::CopyName(VeriMapForCopy &id_map) const { return new cls(*this, id_map); }
// A type class needs only CopyDataType from here, since VeriDataType::CopyExpr forwards to it.
#define VERI_COPY_TYPE(cls) \
    VeriDataType *cls::CopyDataType(VeriMapForCopy &id_map) const { return new cls(*this, id_map); }

// ---- Literals ----

namespace {

// Returns null for a null plane, so a literal without a value block copies to one without. The
// byte count must cover all planes together, because they are copied as one block.
unsigned char *CopyPlanes(const unsigned char *plane, unsigned bytes)
{
    if (!plane) return nullptr;
    unsigned char *copy = static_cast<unsigned char *>(BlockPool::Allocate(bytes)); // as VeriConstVal's planes
    memcpy(copy, plane, bytes);
    return copy;
}

} // namespace

// The block size is worked out from the old literal alone, so it does not depend on the order in
// which this object's members are set. With 2 bytes a plane and 3 planes, 6 bytes are copied.
VeriConstVal::VeriConstVal(const VeriConstVal &node, VeriMapForCopy &id_map)
    : VeriConst(node, id_map), _size(node._size), _is_signed(node._is_signed), _is_string(node._is_string),
      _is_unbased_unsized(node._is_unbased_unsized), _is_based_unsized(node._is_based_unsized), _has_x(node._has_x),
      _has_z(node._has_z), _is_string_valued(node._is_string_valued),
      _value(CopyPlanes(node._value, PlaneBytes(node._size) * node.PlaneCount())),
      _literal_text(Dup(node._literal_text))
{
}
VERI_COPY_EXPR(VeriConstVal)

VeriIntVal::VeriIntVal(const VeriIntVal &node, VeriMapForCopy &id_map)
    : VeriConst(node, id_map), _num(node._num), _wrapped(node._wrapped)
{
}
VERI_COPY_EXPR(VeriIntVal)

VeriRealVal::VeriRealVal(const VeriRealVal &node, VeriMapForCopy &id_map) : VeriConst(node, id_map), _num(node._num)
{
}
VERI_COPY_EXPR(VeriRealVal)

VeriTimeLiteral::VeriTimeLiteral(const VeriTimeLiteral &node, VeriMapForCopy &id_map)
    : VeriConst(node, id_map), _literal(Dup(node._literal))
{
}
VERI_COPY_EXPR(VeriTimeLiteral)

// ---- Names ----

VeriIdRef::VeriIdRef(const VeriIdRef &node, VeriMapForCopy &id_map) : VeriName(node, id_map), _ref(0)
{
    // The reference is re-pointed, never followed to copy its target. If clk maps to a new clk, no
    // text is stored. If top maps to an identifier named top_1, the names differ and the copy also
    // keeps the text top.
    VeriIdDef *from = node.Id();
    VeriIdDef *id = Repoint(from, id_map);
    // Text the old reference owns is duplicated first. The check below fills in a name only when
    // there was none, so written text is not replaced.
    char *name = Dup(node.OwnName());
    // A bound reference holds no text of its own: when the map sends it to no identifier or
    // to one of another name, the copy keeps the text it was written with.
    if (!name && from && id != from &&
        (!id || !id->Name() || !from->Name() || !Strings::equal(id->Name(), from->Name())))
        name = Dup(node.GetName());
    // Name and identifier go in by one call, after both are settled, because _ref starts at 0 and
    // holds nothing until then.
    Store(name, id);
    // VeriBuiltInMethodName and VeriKeyword are paired here too, through their base constructor,
    // so they do not call PairName again.
    id_map.PairName(&node, this);
}
VERI_COPY_NAME(VeriIdRef)

VeriBuiltInMethodName::VeriBuiltInMethodName(const VeriBuiltInMethodName &node, VeriMapForCopy &id_map)
    : VeriIdRef(node, id_map), _function_type(node._function_type)
{
}
VERI_COPY_NAME(VeriBuiltInMethodName)

VeriKeyword::VeriKeyword(const VeriKeyword &node, VeriMapForCopy &id_map) : VeriIdRef(node, id_map), _token(node._token)
{
    // The base constructor has already re-pointed the reference through the main map. This second
    // table takes precedence over it. Without the table, or for a keyword bound to no identifier,
    // the base result stands.
    if (!id_map._copied_classes || !node.Id()) return;
    // The lookup uses the old node's identifier, because the table is keyed by old classes and
    // this copy may already point at a new one. With no entry the base result stands.
    if (VeriIdDef *new_class = static_cast<VeriIdDef *>(id_map._copied_classes->GetValue(node.Id()))) {
        SetId(new_class);
        // The keyword takes its own duplicate of the new class's name, so the text and the
        // identifier agree even when the copied class was renamed.
        SetOwnName(Dup(new_class->Name()));
    }
}
VERI_COPY_NAME(VeriKeyword)

VeriIndexedId::VeriIndexedId(const VeriIndexedId &node, VeriMapForCopy &id_map)
    : VeriName(node, id_map), _prefix(nullptr), _index(nullptr), _id(nullptr)
{
    // The pair is entered before the parts are copied, so a lookup of this node made during those
    // copies already finds the new one, though its parts may still be null.
    id_map.PairName(&node, this);
    _prefix = Name(node._prefix, id_map);
    _index = Expr(node._index, id_map);
    // The identifier belongs to its declaration, so it is re-pointed rather than copied. Its copy
    // must be in the map by now, or this node stays bound to the old identifier.
    _id = Repoint(node._id, id_map);
}
VERI_COPY_NAME(VeriIndexedId)

VeriIndexedMemoryId::VeriIndexedMemoryId(const VeriIndexedMemoryId &node, VeriMapForCopy &id_map)
    : VeriName(node, id_map), _prefix(nullptr), _indexes(nullptr), _id(nullptr)
{
    // Same order as in VeriIndexedId: the pair comes first, then the parts, so nested lookups of
    // this node succeed.
    id_map.PairName(&node, this);
    _prefix = Name(node._prefix, id_map);
    _id = Repoint(node._id, id_map);
    _indexes = Exprs(node._indexes, id_map);
}
VERI_COPY_NAME(VeriIndexedMemoryId)

VeriSelectedName::VeriSelectedName(const VeriSelectedName &node, VeriMapForCopy &id_map)
    : VeriName(node, id_map), _prefix(nullptr), _suffix(nullptr), _prefix_id(nullptr), _id(nullptr),
      _function_type(node._function_type), _suffix_as_written(node._suffix_as_written),
      _resolved_by_static_elab(node._resolved_by_static_elab), _selected_flag(node._selected_flag)
{
    id_map.PairName(&node, this);
    // Here the prefix is copied as a general expression, not as a name, so it need not be a name
    // node.
    _prefix = Expr(node._prefix, id_map);
    _suffix = Dup(node._suffix);
    // The two identifiers are re-pointed separately, because one may be in the map without the
    // other. For a copied variable whose class was not copied, _prefix_id moves to the new
    // variable while _id stays on the old member.
    _prefix_id = Repoint(node._prefix_id, id_map);
    _id = Repoint(node._id, id_map);
}
VERI_COPY_NAME(VeriSelectedName)

VeriScopeName::VeriScopeName(const VeriScopeName &node, VeriMapForCopy &id_map)
    : VeriSelectedName(node, id_map), _param_values(Exprs(node._param_values, id_map)),
      _trailing_name(Name(node._trailing_name, id_map))
{
}
VERI_COPY_NAME(VeriScopeName)

VeriFunctionCall::VeriFunctionCall(const VeriFunctionCall &node, VeriMapForCopy &id_map)
    : VeriName(node, id_map), _func_name(nullptr), _args(nullptr), _function_type(node._function_type)
{
    // The pair is in place before the arguments are copied, so nested calls among them can be
    // copied while this one is only half built.
    id_map.PairName(&node, this);
    _func_name = Name(node._func_name, id_map);
    _args = Exprs(node._args, id_map);
}
VERI_COPY_NAME(VeriFunctionCall)

VeriSystemFunctionCall::VeriSystemFunctionCall(const VeriSystemFunctionCall &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _name(Dup(node._name)), _args(Exprs(node._args, id_map)), _auxiliary_node(nullptr),
      _function_type(node._function_type)
{
    _auxiliary_node = AnyNode(node._auxiliary_node, id_map);
}
VERI_COPY_EXPR(VeriSystemFunctionCall)

// ---- Operators ----

VeriUnaryOperator::VeriUnaryOperator(const VeriUnaryOperator &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _oper_type(node._oper_type), _parenthesized(node._parenthesized),
      _arg(Expr(node._arg, id_map))
{
}
VERI_COPY_EXPR(VeriUnaryOperator)

VeriAssignInSequence::VeriAssignInSequence(const VeriAssignInSequence &node, VeriMapForCopy &id_map)
    : VeriUnaryOperator(node, id_map), _assignments(Stmts(node._assignments, id_map))
{
}
VERI_COPY_EXPR(VeriAssignInSequence)

VeriClockedSequence::VeriClockedSequence(const VeriClockedSequence &node, VeriMapForCopy &id_map)
    : VeriUnaryOperator(node, id_map), _event_expr(Expr(node._event_expr, id_map))
{
}
VERI_COPY_EXPR(VeriClockedSequence)

VeriDistOperator::VeriDistOperator(const VeriDistOperator &node, VeriMapForCopy &id_map)
    : VeriUnaryOperator(node, id_map), _dist_list(Exprs(node._dist_list, id_map))
{
}
VERI_COPY_EXPR(VeriDistOperator)

VeriBinaryOperator::VeriBinaryOperator(const VeriBinaryOperator &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _oper_type(node._oper_type), _parenthesized(node._parenthesized),
      _oper_flag13(node._oper_flag13), _left(nullptr), _right(nullptr)
{
    // Left-leaning chains (a + b + c + ...) are copied along the left spine without
    // recursion, so that a long chain takes a bounded stack.
    VeriBinaryOperator *copy = this;
    // For ((a + b) + c) + d the first round copies d and makes a node for (a + b) + c. The second
    // copies c and makes a node for a + b. The third copies b, then a through Expr, and stops.
    const VeriBinaryOperator *old = &node;
    for (;;) {
        // The right operand does go through Expr, so a chain that leans to the right, as in a + (b
        // + (c + d)), still recurses once for each level.
        copy->_right = Expr(old->_right, id_map);
        const VeriExpression *left = old->_left;
        // Only an exact class match stays in the loop. A derived operator such as
        // VeriSequenceConcat goes through Expr, which makes a node of its own class. Taken here,
        // it would become a plain binary operator and lose its delay range. A null left operand
        // also ends the loop.
        if (!left || left->GetClassId() != ID_VeriBinaryOperator) {
            copy->_left = Expr(left, id_map);
            break;
        }
        const VeriBinaryOperator *next = static_cast<const VeriBinaryOperator *>(left);
        // The three-argument constructor leaves both operands null for the next round to fill. The
        // two-argument one would start a loop of its own at each level and bring the recursion
        // back.
        VeriBinaryOperator *left_copy = new VeriBinaryOperator(*next, id_map, 0);
        copy->_left = left_copy;
        copy = left_copy;
        old = next;
    }
}

// Copies the operator's own fields but not its operands. The unnamed last parameter only selects
// this overload, and its value is not read. A caller must fill _left and _right itself.
VeriBinaryOperator::VeriBinaryOperator(const VeriBinaryOperator &node, VeriMapForCopy &id_map, unsigned)
    : VeriExpression(node, id_map), _oper_type(node._oper_type), _parenthesized(node._parenthesized),
      _oper_flag13(node._oper_flag13), _left(nullptr), _right(nullptr)
{
}
VERI_COPY_EXPR(VeriBinaryOperator)

VeriSequenceConcat::VeriSequenceConcat(const VeriSequenceConcat &node, VeriMapForCopy &id_map)
    : VeriBinaryOperator(node, id_map), _cycle_delay_range(Expr(node._cycle_delay_range, id_map))
{
}
VERI_COPY_EXPR(VeriSequenceConcat)

VeriQuestionColon::VeriQuestionColon(const VeriQuestionColon &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _if_expr(Expr(node._if_expr, id_map)), _then_expr(Expr(node._then_expr, id_map)),
      _else_expr(Expr(node._else_expr, id_map))
{
}
VERI_COPY_EXPR(VeriQuestionColon)

VeriIfOperator::VeriIfOperator(const VeriIfOperator &node, VeriMapForCopy &id_map) : VeriQuestionColon(node, id_map)
{
}
// The if operator adds nothing to copy but still needs its own CopyExpr, since the inherited one
// would turn it into a VeriQuestionColon.
VERI_COPY_EXPR(VeriIfOperator)

VeriCaseOperatorItem::VeriCaseOperatorItem(const VeriCaseOperatorItem &node, VeriMapForCopy &id_map)
    : VeriTreeNode(node, id_map), _conditions(Exprs(node._conditions, id_map)),
      _property_expr(Expr(node._property_expr, id_map))
{
}

VeriCaseOperator::VeriCaseOperator(const VeriCaseOperator &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _cond(Expr(node._cond, id_map)), _case_items(nullptr)
{
    if (!node._case_items) return;
    // An empty item list gives an empty array, not null, so the copy keeps the difference between
    // no list and an empty one. The initial size is kept at 1 or more.
    _case_items = new Array(node._case_items->Size() ? node._case_items->Size() : 1);
    for (unsigned i = 0; i < node._case_items->Size(); i++) {
        const VeriCaseOperatorItem *item = static_cast<const VeriCaseOperatorItem *>(node._case_items->At(i));
        // The items are tree nodes but not expressions, so they are built here rather than by
        // Exprs. A null item keeps its slot, so positions match the old list.
        _case_items->InsertLast(item ? new VeriCaseOperatorItem(*item, id_map) : nullptr);
    }
}
VERI_COPY_EXPR(VeriCaseOperator)

// ---- Concatenations, patterns, casts ----

VeriConcat::VeriConcat(const VeriConcat &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _exprs(Exprs(node._exprs, id_map))
{
}
VERI_COPY_EXPR(VeriConcat)

VeriAssignmentPattern::VeriAssignmentPattern(const VeriAssignmentPattern &node, VeriMapForCopy &id_map)
    : VeriConcat(node, id_map), _target_type(Expr(node._target_type, id_map))
{
}
VERI_COPY_EXPR(VeriAssignmentPattern)

VeriStreamingConcat::VeriStreamingConcat(const VeriStreamingConcat &node, VeriMapForCopy &id_map)
    : VeriConcat(node, id_map), _stream_operator(node._stream_operator), _slice_size(Expr(node._slice_size, id_map))
{
}
VERI_COPY_EXPR(VeriStreamingConcat)

VeriMultiConcat::VeriMultiConcat(const VeriMultiConcat &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _repeat(Expr(node._repeat, id_map)), _exprs(Exprs(node._exprs, id_map))
{
}
VERI_COPY_EXPR(VeriMultiConcat)

VeriMultiAssignmentPattern::VeriMultiAssignmentPattern(const VeriMultiAssignmentPattern &node, VeriMapForCopy &id_map)
    : VeriMultiConcat(node, id_map), _target_type(Expr(node._target_type, id_map))
{
}
VERI_COPY_EXPR(VeriMultiAssignmentPattern)

VeriConcatItem::VeriConcatItem(const VeriConcatItem &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _member_label(Expr(node._member_label, id_map)), _expr(Expr(node._expr, id_map))
{
}
VERI_COPY_EXPR(VeriConcatItem)

VeriCast::VeriCast(const VeriCast &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _target_type(Expr(node._target_type, id_map)), _expr(Expr(node._expr, id_map))
{
}
VERI_COPY_EXPR(VeriCast)

VeriMinTypMaxExpr::VeriMinTypMaxExpr(const VeriMinTypMaxExpr &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _min_expr(Expr(node._min_expr, id_map)), _typ_expr(Expr(node._typ_expr, id_map)),
      _max_expr(Expr(node._max_expr, id_map))
{
}
VERI_COPY_EXPR(VeriMinTypMaxExpr)

// ---- Ranges and small expressions ----

VeriRange::VeriRange(const VeriRange &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _left(Expr(node._left, id_map)), _right(Expr(node._right, id_map)),
      _part_select_token(node._part_select_token), _is_unpacked(node._is_unpacked), _next(nullptr),
      _left_bound(node._left_bound), _right_bound(node._right_bound)
{
}

// The copy constructor sets _next to null and so copies one range only. Code that needs all
// dimensions must call this method: for [7:0][3:0] the constructor alone would give just [7:0].
VeriRange *VeriRange::CopyRange(VeriMapForCopy &id_map) const
{
    // The chain is copied link by link, without recursion.
    VeriRange *first = new VeriRange(*this, id_map);
    VeriRange *last = first;
    // Starts at the second range, as the first is already copied, and appends each new one at the
    // end, so the dimensions keep their order.
    for (const VeriRange *old = _next; old; old = old->_next) {
        last->_next = new VeriRange(*old, id_map);
        last = last->_next;
    }
    return first;
}

// A range copied as an expression brings its whole chain along, the same as through CopyRange.
VeriExpression *VeriRange::CopyExpr(VeriMapForCopy &id_map) const { return CopyRange(id_map); }

VeriDollar::VeriDollar(const VeriDollar &node, VeriMapForCopy &id_map) : VeriExpression(node, id_map) {}
VERI_COPY_EXPR(VeriDollar)

VeriNull::VeriNull(const VeriNull &node, VeriMapForCopy &id_map) : VeriExpression(node, id_map) {}
VERI_COPY_EXPR(VeriNull)

VeriPortOpen::VeriPortOpen(const VeriPortOpen &node, VeriMapForCopy &id_map) : VeriExpression(node, id_map) {}
VERI_COPY_EXPR(VeriPortOpen)

VeriDotStar::VeriDotStar(const VeriDotStar &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _scope(Repoint(node._scope, id_map))
{
}
VERI_COPY_EXPR(VeriDotStar)

VeriNew::VeriNew(const VeriNew &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _size_expr(Expr(node._size_expr, id_map)), _args(Exprs(node._args, id_map)),
      _is_copy(node._is_copy)
{
}
VERI_COPY_EXPR(VeriNew)

VeriTaggedUnion::VeriTaggedUnion(const VeriTaggedUnion &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _member(Expr(node._member, id_map)), _expr(Expr(node._expr, id_map))
{
}
VERI_COPY_EXPR(VeriTaggedUnion)

VeriPatternMatch::VeriPatternMatch(const VeriPatternMatch &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _left(nullptr), _pattern(nullptr), _scope(nullptr)
{
    _left = Expr(node._left, id_map);
    // The scope is copied before the pattern, so that references in the pattern to identifiers
    // declared there find the new ones in the map. The left side is copied earlier and does not
    // rely on this scope.
    _scope = VeriScope::CopyScope(node._scope, id_map);
    _pattern = Expr(node._pattern, id_map);
    // Runs after the expressions are copied, when what the declarations refer to can be found in
    // the map. The other scope owners in this part of the code keep the same order: scope,
    // contents, details.
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
}
VERI_COPY_EXPR(VeriPatternMatch)

VeriCondPredicate::VeriCondPredicate(const VeriCondPredicate &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _left(Expr(node._left, id_map)), _right(Expr(node._right, id_map))
{
}
VERI_COPY_EXPR(VeriCondPredicate)

VeriIndexedExpr::VeriIndexedExpr(const VeriIndexedExpr &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _prefix(Expr(node._prefix, id_map)), _index(Expr(node._index, id_map))
{
}
VERI_COPY_EXPR(VeriIndexedExpr)

// ---- Events, delays, timing checks, ports ----

VeriEventExpression::VeriEventExpression(const VeriEventExpression &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _edge(node._edge), _event_flag0(0), _event_flag1(node._event_flag1),
      _expr(Expr(node._expr, id_map)), _iff_condition(Expr(node._iff_condition, id_map))
{
}
VERI_COPY_EXPR(VeriEventExpression)

VeriDelayOrEventControl::VeriDelayOrEventControl(const VeriDelayOrEventControl &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _delay_control(Expr(node._delay_control, id_map)),
      _repeat_count(Expr(node._repeat_count, id_map)), _event_control(Exprs(node._event_control, id_map)),
      _is_cycle_delay(node._is_cycle_delay)
{
}

// Gives a caller that holds the control itself a copy of the exact type, without a cast. CopyExpr
// forwards here, so both ways make the same node.
VeriDelayOrEventControl *VeriDelayOrEventControl::Copy(VeriMapForCopy &id_map) const
{
    return new VeriDelayOrEventControl(*this, id_map);
}

VeriExpression *VeriDelayOrEventControl::CopyExpr(VeriMapForCopy &id_map) const { return Copy(id_map); }

VeriTimingCheckEvent::VeriTimingCheckEvent(const VeriTimingCheckEvent &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _edge(node._edge), _edge_desc_str(Dup(node._edge_desc_str)),
      _terminal_desc(Expr(node._terminal_desc, id_map)), _condition(Expr(node._condition, id_map))
{
}
VERI_COPY_EXPR(VeriTimingCheckEvent)

VeriPathPulseVal::VeriPathPulseVal(const VeriPathPulseVal &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _reject_limit(Expr(node._reject_limit, id_map)),
      _error_limit(Expr(node._error_limit, id_map))
{
}
VERI_COPY_EXPR(VeriPathPulseVal)

VeriPortConnect::VeriPortConnect(const VeriPortConnect &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _port_ref_name(Dup(node._port_ref_name)), _connection(Expr(node._connection, id_map))
{
}
VERI_COPY_EXPR(VeriPortConnect)

VeriDotName::VeriDotName(const VeriDotName &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _name(NameAs(node._name, id_map))
{
}
VERI_COPY_EXPR(VeriDotName)

VeriAnsiPortDecl::VeriAnsiPortDecl(const VeriAnsiPortDecl &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _dir(node._dir), _is_local(node._is_local), _qualifier(node._qualifier),
      _data_type(Type(node._data_type, id_map)), _ids(VeriMapForCopy::TranslateIdArray(node._ids, id_map))
{
    // An identifier the map does not hold comes back as the old one and still belongs to the old
    // port, so it must not take the new type. If only a of {a, b} was copied, a's copy gets the
    // type and b is left alone. The test compares the two arrays slot by slot, so both must keep
    // the same order.
    if (!_ids || !_data_type) return;
    for (unsigned i = 0; i < _ids->Size(); i++)
        if (VeriIdDef *id = static_cast<VeriIdDef *>(_ids->At(i)))
            if (id != node._ids->At(i)) id->SetCopiedValue(_data_type);
}
VERI_COPY_EXPR(VeriAnsiPortDecl)

// ---- Data types ----

VeriDataType::VeriDataType(const VeriDataType &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _type(node._type), _signing(node._signing),
      _is_virtual_interface(node._is_virtual_interface), _type_word_bit28(node._type_word_bit28),
      _type_implied(node._type_implied), _from_vhdl(node._from_vhdl), _type_word_bit31(node._type_word_bit31),
      _dimensions(Range(node._dimensions, id_map))
{
    // Uses Insert rather than PairName, so types are paired even when the map leaves names out. As
    // this is the base constructor, the pair exists before a derived type copies its members, and
    // a member that refers back to the type finds the copy.
    id_map.Insert(&node, this);
}

VeriDataType *VeriDataType::CopyDataType(VeriMapForCopy &id_map) const { return new VeriDataType(*this, id_map); }

// The default for types that declare nothing of their own, where a plain copy is enough.
// VeriTypeRef, VeriStructUnion and VeriEnum override it.
VeriDataType *VeriDataType::CopyWithNewDecls(VeriMapForCopy &id_map) const { return CopyDataType(id_map); }

// Goes through CopyDataType, which the derived types replace, so a type met as an expression is
// still copied as its own class.
VeriExpression *VeriDataType::CopyExpr(VeriMapForCopy &id_map) const { return CopyDataType(id_map); }

VeriNetDataType::VeriNetDataType(const VeriNetDataType &node, VeriMapForCopy &id_map)
    : VeriDataType(node, id_map), _data_type(Type(node._data_type, id_map))
{
}
VERI_COPY_TYPE(VeriNetDataType)

VeriTypeOperator::VeriTypeOperator(const VeriTypeOperator &node, VeriMapForCopy &id_map)
    : VeriDataType(node, id_map), _expr(Expr(node._expr, id_map))
{
}
VERI_COPY_TYPE(VeriTypeOperator)

VeriTypeRef::VeriTypeRef(const VeriTypeRef &node, VeriMapForCopy &id_map)
    : VeriDataType(node, id_map), _type_name(Name(node._type_name, id_map)), _virtual_token(node._virtual_token),
      _names_virtual_interface(node._names_virtual_interface), _id(Repoint(node._id, id_map))
{
}
VERI_COPY_TYPE(VeriTypeRef)

VeriDataType *VeriTypeRef::CopyWithNewDecls(VeriMapForCopy &id_map) const
{
    // The result is a copy of the named type, not of the reference. When that type is itself a
    // reference, its own CopyWithNewDecls goes on to the type behind it.
    const VeriDataType *referenced = _type_name ? _type_name->GetDataType() : nullptr;
    // A name that leads to no type, or back to this very node, gets a plain copy. Without the
    // second test the call below would recurse on the same object without end.
    if (!referenced || referenced == this) return CopyDataType(id_map);
    VeriDataType *copy = referenced->CopyWithNewDecls(id_map);
    DRAVIK_ASSERT(copy);
    // Falls back to copying the reference, so the caller still gets a type if execution continues
    // past the assert.
    if (!copy) return CopyDataType(id_map);
    if (_dimensions) {
        // The dimensions written on the reference come before those of the named type. If the type
        // is logic [7:0] and the reference adds [3:0], the result is [3:0][7:0].
        VeriRange *own = Range(_dimensions, id_map);
        // The chain is taken off the copy before it is appended to the new one, so it is not held
        // in two places when the joined chain is set.
        VeriRange *rest = copy->TakeDimensions();
        own->Append(rest);
        copy->SetDimensions(own);
    }
    return copy;
}

VeriStructUnion::VeriStructUnion(const VeriStructUnion &node, VeriMapForCopy &id_map)
    : VeriDataType(node, id_map), _decls(nullptr), _scope(nullptr), _ids(nullptr), _is_packed(node._is_packed),
      _is_tagged(node._is_tagged), _has_param_member(0), _building(0), _member_types(nullptr), _members(nullptr)
{
    // The scope comes first because the member declarations and _ids below look up the new member
    // identifiers in the map.
    _scope = VeriScope::CopyScope(node._scope, id_map);
    _decls = Items(node._decls, id_map);
    _ids = VeriMapForCopy::TranslateIdArray(node._ids, id_map);
    // The copy has an array even when the old type had none, so _ids is not null after this
    // constructor.
    if (!_ids) _ids = new Array(2);
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
    // The name table is built afresh from the copied declarations instead of being translated from
    // the old one. It exists even for a type without members.
    _members = new Map(STRING_HASH, _decls && _decls->Size() ? _decls->Size() : 1);
    for (unsigned i = 0; _decls && i < _decls->Size(); i++) {
        const VeriModuleItem *decl = static_cast<VeriModuleItem *>(_decls->At(i));
        const Array *ids = decl ? decl->GetIds() : nullptr;
        for (unsigned j = 0; ids && j < ids->Size(); j++) {
            VeriIdDef *id = static_cast<VeriIdDef *>(ids->At(j));
            // Only identifiers whose effective type is the declaration's own type are entered. One
            // that still carries another type, such as that of the old declaration, stays out of
            // the table.
            if (id && id->Name() && id->GetEffectiveDataType() == decl->GetDataType()) _members->Insert(id->Name(), id);
        }
    }
    // Pairs the old name table with the new one, so that a holder of the old table can get the new
    // one through GetMemberTableCopy. The table of pairs is made on first use.
    if (node._members) {
        if (!id_map._member_tables) id_map._member_tables = new Map(POINTER_HASH, 2);
        id_map._member_tables->Insert(node._members, _members, 1);
    }
}
VERI_COPY_TYPE(VeriStructUnion)

VeriDataType *VeriStructUnion::CopyWithNewDecls(VeriMapForCopy &id_map) const
{
    // Starts from an ordinary copy and then swaps its declarations for ones with new identifiers.
    // The cast holds because CopyDataType of this class makes a VeriStructUnion.
    VeriStructUnion *copy = static_cast<VeriStructUnion *>(CopyDataType(id_map));
    Array *split = new Array(2);
    for (unsigned i = 0; _decls && i < _decls->Size(); i++) {
        const VeriModuleItem *decl = static_cast<const VeriModuleItem *>(_decls->At(i));
        if (!decl) continue;
        // Works on the old declaration, not on the one in the ordinary copy. One declaration may
        // give several pieces: two that give 2 and 1 leave 3 in split, in their old order.
        Array *pieces = decl->CopyDeclWithNewIds(id_map);
        DRAVIK_ASSERT(pieces);
        if (!pieces) continue;
        for (unsigned j = 0; j < pieces->Size(); j++) split->InsertLast(pieces->At(j));
        // Only the array is deleted. The pieces themselves have moved to split and now go with the
        // copy.
        delete pieces;
    }
    // The ordinary copy's declarations are detached and deleted before the new list is set, as
    // nothing else would release them afterwards.
    VeriNode::DeleteNodeArray(copy->TakeDecls());
    copy->SetDecls(split);
    return copy;
}

VeriEnum::VeriEnum(const VeriEnum &node, VeriMapForCopy &id_map)
    : VeriDataType(node, id_map), _base_type(Type(node._base_type, id_map)),
      _ids(VeriMapForCopy::TranslateIdArray(node._ids, id_map)), _enum_ids(nullptr)
{
    // Pairs the old literal array with the new one for GetMemberTableCopy. When the old array is
    // null the new one is null too, and there is nothing to pair.
    if (node._ids) {
        if (!id_map._member_tables) id_map._member_tables = new Map(POINTER_HASH, 2);
        id_map._member_tables->Insert(node._ids, _ids, 1);
    }
    _enum_ids = new Map(STRING_HASH, _ids && _ids->Size() ? _ids->Size() : 1);
    for (unsigned i = 0; _ids && i < _ids->Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(_ids->At(i));
        if (!id) continue;
        // A literal the map did not hold is still the old one and keeps its link to the old
        // enumeration. Only real copies are tied to this one.
        if (id != node._ids->At(i)) id->SetCopiedValue(this);
        // The name table takes literals whether copied or not, so a lookup by name works for both.
        // Literals without a name are left out.
        if (id->Name()) _enum_ids->Insert(id->Name(), id);
    }
}
VERI_COPY_TYPE(VeriEnum)

VeriDataType *VeriEnum::CopyWithNewDecls(VeriMapForCopy &id_map) const
{
    // The base type is expanded in the same way, so a base given by a type reference becomes a
    // copy of the type it names.
    VeriDataType *base = _base_type ? _base_type->CopyWithNewDecls(id_map) : nullptr;
    Array *literals = VeriMapForCopy::TranslateIdArray(_ids, id_map);
    // This pair goes into the main map, so Repoint of the old literal array gives the new one. The
    // copy constructor above records its pair in _member_tables instead.
    if (_ids) id_map.Insert(_ids, literals);
    // This uses the ordinary constructor, not the copying one, so the source position and the
    // attributes have to be carried over by hand below.
    VeriEnum *copy = new VeriEnum(base, literals, Range(_dimensions, id_map), 1);
    copy->SetLinefile(Linefile());
    if (Array *attributes = GetAttributes()) {
        Array *copies = new Array(attributes->Size() ? attributes->Size() : 1);
        for (unsigned i = 0; i < attributes->Size(); i++) {
            const VeriAttributeInstance *a = static_cast<const VeriAttributeInstance *>(attributes->At(i));
            // A null attribute keeps its slot, so the order and count of the attributes stay the
            // same.
            copies->InsertLast(a ? a->Copy(id_map) : nullptr);
        }
        copy->AddAttributeInstances(copies, 0);
    }
    // The literal array was needed to build the enumeration, so the link from each literal to its
    // type can be set only now.
    for (unsigned i = 0; literals && i < literals->Size(); i++)
        if (VeriIdDef *id = static_cast<VeriIdDef *>(literals->At(i))) id->SetCopiedValue(copy);
    return copy;
}

// ---- Coverage, constraint and with-clause forms ----

VeriBinValue::VeriBinValue(const VeriBinValue &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _iff_expr(Expr(node._iff_expr, id_map))
{
}

// The iff condition is copied by the VeriBinValue base, so each bin form copies only what it adds.
VeriDefaultBinValue::VeriDefaultBinValue(const VeriDefaultBinValue &node, VeriMapForCopy &id_map)
    : VeriBinValue(node, id_map), _sequence_token(node._sequence_token)
{
}
VERI_COPY_EXPR(VeriDefaultBinValue)

VeriOpenRangeBinValue::VeriOpenRangeBinValue(const VeriOpenRangeBinValue &node, VeriMapForCopy &id_map)
    : VeriBinValue(node, id_map), _value_ranges(Exprs(node._value_ranges, id_map)),
      _trailing_expr(Expr(node._trailing_expr, id_map)), _with_expr(Expr(node._with_expr, id_map))
{
}
VERI_COPY_EXPR(VeriOpenRangeBinValue)

VeriSelectBinValue::VeriSelectBinValue(const VeriSelectBinValue &node, VeriMapForCopy &id_map)
    : VeriBinValue(node, id_map), _select_expr(Expr(node._select_expr, id_map))
{
}
VERI_COPY_EXPR(VeriSelectBinValue)

VeriTransBinValue::VeriTransBinValue(const VeriTransBinValue &node, VeriMapForCopy &id_map)
    : VeriBinValue(node, id_map), _trans_list(Exprs(node._trans_list, id_map))
{
}
VERI_COPY_EXPR(VeriTransBinValue)

VeriTransSet::VeriTransSet(const VeriTransSet &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _range_lists(Exprs(node._range_lists, id_map))
{
}
VERI_COPY_EXPR(VeriTransSet)

VeriTransRangeList::VeriTransRangeList(const VeriTransRangeList &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _values(Exprs(node._values, id_map)), _repetition(Expr(node._repetition, id_map))
{
}
VERI_COPY_EXPR(VeriTransRangeList)

VeriSelectCondition::VeriSelectCondition(const VeriSelectCondition &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _bins_expr(Expr(node._bins_expr, id_map)),
      _intersect_list(Exprs(node._intersect_list, id_map))
{
}
VERI_COPY_EXPR(VeriSelectCondition)

VeriConstraintSet::VeriConstraintSet(const VeriConstraintSet &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _constraints(Exprs(node._constraints, id_map))
{
}
VERI_COPY_EXPR(VeriConstraintSet)

VeriSolveBefore::VeriSolveBefore(const VeriSolveBefore &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _solve_list(Exprs(node._solve_list, id_map)),
      _before_list(Exprs(node._before_list, id_map))
{
}
VERI_COPY_EXPR(VeriSolveBefore)

VeriWith::VeriWith(const VeriWith &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _left(nullptr), _scope(nullptr)
{
    // The scope is copied before the left side and before the parts of the derived classes, whose
    // constructors run later. CopyDeclarationDetails is left to them, because their own
    // expressions must be copied first.
    _scope = VeriScope::CopyScope(node._scope, id_map);
    _left = Expr(node._left, id_map);
}

namespace {

// The identifier of the prefix of the first built-in method call along the call chain.
VeriIdDef *MethodPrefixId(const VeriExpression *call)
{
    // Walks from the outermost node inward through the prefixes until one has a non-zero function
    // type, then returns the identifier of that node's prefix. For q.find that is q. The result is
    // null for a null call, for a chain with no built-in method, and when the method found has no
    // prefix.
    for (const VeriExpression *e = call; e; e = e->GetPrefix()) {
        if (e->GetFunctionType()) {
            const VeriExpression *prefix = e->GetPrefix();
            return prefix ? prefix->GetId() : nullptr;
        }
        if (!e->GetPrefix()) break;
    }
    return nullptr;
}

// Every identifier of the scope without data type takes the given one.
void GiveUntypedIdsType(VeriScope *scope, VeriDataType *data_type)
{
    // Does nothing without a scope, a type or declarations, so callers need not check what they
    // pass.
    if (!scope || !data_type || !scope->GetDeclarations()) return;
    MapIterator iter;
    for (iter.First(scope->GetDeclarations()); MapItem *item = iter.Item(); iter.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(item->Value());
        // Identifiers that already have a type are left alone. The others are all given the same
        // type pointer.
        if (id && !id->GetEffectiveDataType()) id->SetDataType(data_type);
    }
}

} // namespace

VeriWithExpr::VeriWithExpr(const VeriWithExpr &node, VeriMapForCopy &id_map)
    : VeriWith(node, id_map), _with_expr(Expr(node._with_expr, id_map))
{
    // The details come first, so identifiers that have a type of their own get it before the next
    // line looks for those without.
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
    // Reads the copied _left, so the type comes from the array the copy refers to. In q.find(x)
    // with (x > 3), an x without a type takes the effective type of q.
    if (VeriIdDef *array = MethodPrefixId(_left)) GiveUntypedIdsType(_scope, array->GetEffectiveDataType());
}
VERI_COPY_EXPR(VeriWithExpr)

VeriInlineConstraint::VeriInlineConstraint(const VeriInlineConstraint &node, VeriMapForCopy &id_map)
    : VeriWith(node, id_map), _id_list(nullptr), _constraint_block(nullptr)
{
    // The base constructor has already copied the scope, so names in the list and in the
    // constraints can reach its new identifiers.
    _id_list = Exprs(node._id_list, id_map);
    _constraint_block = Exprs(node._constraint_block, id_map);
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
}
VERI_COPY_EXPR(VeriInlineConstraint)

VeriForeachOperator::VeriForeachOperator(const VeriForeachOperator &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _array_name(nullptr), _loop_indexes(nullptr), _constraint(nullptr),
      _scope(nullptr), _implicit_decls(nullptr)
{
    // Must come before the loop indexes are translated: they are looked up in the map, and without
    // their copies the new operator would hold the old ones.
    _scope = VeriScope::CopyScope(node._scope, id_map);
    _array_name = Name(node._array_name, id_map);
    // The array is new, but the identifiers in it are the ones made with the scope, not further
    // copies.
    _loop_indexes = VeriMapForCopy::TranslateIdArray(node._loop_indexes, id_map);
    _constraint = Expr(node._constraint, id_map);
    _implicit_decls = Items(node._implicit_decls, id_map);
    // Comes after the implicit declarations, so that they are in the map as well when the details
    // are copied.
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
}
VERI_COPY_EXPR(VeriForeachOperator)

// ---- Verilog-AMS expressions and types ----

VeriAmsAnalogEventExpr::VeriAmsAnalogEventExpr(const VeriAmsAnalogEventExpr &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _event_token(node._event_token), _args(Exprs(node._args, id_map))
{
}
VERI_COPY_EXPR(VeriAmsAnalogEventExpr)

VeriAmsBuiltInFuncCall::VeriAmsBuiltInFuncCall(const VeriAmsBuiltInFuncCall &node, VeriMapForCopy &id_map)
    : VeriExpression(node, id_map), _function_token(node._function_token), _args(Exprs(node._args, id_map))
{
}
VERI_COPY_EXPR(VeriAmsBuiltInFuncCall)

VeriAmsInf::VeriAmsInf(const VeriAmsInf &node, VeriMapForCopy &id_map) : VeriExpression(node, id_map), _token(node._token)
{
}
VERI_COPY_EXPR(VeriAmsInf)

VeriDisciplinedType::VeriDisciplinedType(const VeriDisciplinedType &node, VeriMapForCopy &id_map)
    : VeriDataType(node, id_map), _discipline_name(Name(node._discipline_name, id_map))
{
    // Reported for each copied type, even when it has no discipline name. The call is static and
    // tied to no identifier.
    VeriIdDef::NoteDisciplineMade();
}
VERI_COPY_TYPE(VeriDisciplinedType)
