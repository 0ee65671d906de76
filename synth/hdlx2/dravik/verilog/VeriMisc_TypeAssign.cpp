// The assignment rule between two type-information trees: whether a value of one type may
// flow into a target of the other, each violation reported at the node. The rule is asked
// of the checked expression's type with the other side's type: in the target contexts (2
// and 18) the receiver is the target, in every other context the value. Messages always
// name the value side first.
#include "VeriTypeInfo.h"

#include "Strings.h"
#include "VeriId.h"
#include "VeriTreeNode.h"

namespace {

unsigned IsTargetSide(unsigned context) { return context == TC_TARGET || context == TC_PORT_OUTPUT; }

// Types that pass every rule: unknown, unusable or not values at all, so that one unknown
// type gives no cascade of messages.
unsigned IsExempt(const VeriTypeInfo *type)
{
    return type->IsHierProcessed() || type->IsFromVhdl() || type->IsNonValueType();
}

// Non-integral and not built-in: unpacked structs and unions, unpacked arrays, classes and
// the other named types.
unsigned IsUnpackedAggregate(const VeriTypeInfo *type) { return type->IsNonIntegral() && !type->IsBuiltInType(); }

unsigned IsStringLiteralType(const VeriTypeInfo *type) { return type->IsArrayFlag29(); }

// One rule application: the receiver (self), the other side, where the messages go and the
// context. Every report helper answers 0, the verdict of a failed check.
class AssignmentRule {
public:
    AssignmentRule(const VeriTypeInfo *self, const VeriTypeInfo *other, const VeriTreeNode *node, unsigned context)
        : _self(self), _other(other), _node(node), _context(context), _target_side(IsTargetSide(context))
    {
    }

    const VeriTypeInfo *Target() const { return _target_side ? _self : _other; }
    const VeriTypeInfo *Value() const { return _target_side ? _other : _self; }
    unsigned TargetSide() const { return _target_side; }
    unsigned Context() const { return _context; }
    const VeriTreeNode *Node() const { return _node; }

    // "incompatible complex type assignment" with the expected (target) and observed
    // (value) declaration texts.
    unsigned ComplexMismatch(const VeriTypeInfo *target, const VeriTypeInfo *value) const
    {
        if (!_node) return 0;
        _node->Error("incompatible complex type assignment");
        char *expected = target ? target->CreateDeclarationImage() : nullptr;
        char *observed = value ? value->CreateDeclarationImage() : nullptr;
        _node->Info("expected type %s; observed type %s", expected ? expected : "", observed ? observed : "");
        Strings::free(expected);
        Strings::free(observed);
        return 0;
    }
    unsigned ComplexMismatch() const { return ComplexMismatch(Target(), Value()); }

    // "cannot assign %s type to %s type": the kinds of the receiver and of the other side,
    // printed value side first; in a case item the comparison message instead.
    unsigned KindMismatch(const char *self_kind, const char *other_kind) const
    {
        if (!_node) return 0;
        if (_context == TC_CASE_ITEM) {
            _node->Error("illegal case item comparison of %s type with %s type", self_kind, other_kind);
        } else if (_target_side) {
            _node->Error("cannot assign %s type to %s type", other_kind, self_kind);
        } else {
            _node->Error("cannot assign %s type to %s type", self_kind, other_kind);
        }
        return 0;
    }

    // The other side is a string and the receiver is not: in the target orientation a
    // string value meets a non-string target; in the value orientation a non-string value
    // meets a string target. 'kind' names the receiver ("a packed", "an unpacked"). A
    // parameter value outside Verilog-AMS mode fails silently where 'parameter_exempt' is set.
    unsigned StringOther(const char *kind, const char *cast_kind, unsigned parameter_exempt, unsigned case_item) const
    {
        if (!_node) return 0;
        if (_target_side) {
            _node->Error("cannot assign a string to an object of %s type", kind);
        } else if (case_item && _context == TC_CASE_ITEM) {
            _node->Error("illegal case item comparison of %s type with %s type", kind, "a string");
        } else if (parameter_exempt && _context == TC_PARAMETER && !VeriNode::IsAms()) {
            return 0;
        } else {
            _node->Error("assigning a %s type to a string requires a cast", cast_kind);
        }
        return 0;
    }

    // The common checks of every kind, in order; each failure clears the verdict and the
    // checks go on. 'built_in' compares chandle and event on both sides; 'event_skips_16'
    // passes event mixing for sequence and property actuals.
    unsigned CommonChecks(unsigned built_in, unsigned event_skips_16) const
    {
        unsigned result = 1;
        if (!_target_side && _other->IsEnumType() && !(_self->IsEnumType() && _self->IsEquivalent(_other, 0, nullptr, 0))) {
            if (_node) _node->Error("an enum variable may only be assigned the same enum typed variable or one of its values");
            result = 0;
        }
        const unsigned chandle = built_in ? (_self->IsChandle() != _other->IsChandle()) : _other->IsChandle();
        if (chandle) result = ComplexMismatch();
        const unsigned event = built_in ? (_self->IsEvent() != _other->IsEvent()) : _other->IsEvent();
        if (event && !(event_skips_16 && _context == TC_SEQUENCE_ACTUAL)) {
            if (_node) _node->Error("cannot mix event and non-event types in this operation");
            result = 0;
        }
        if (_other->IsAssociativeArray() && !_self->IsAssociativeArray()) {
            if (_node) _node->Error("cannot mix associative and non-associative arrays");
            result = 0;
        }
        return result;
    }

private:
    const VeriTypeInfo *_self;
    const VeriTypeInfo *_other;
    const VeriTreeNode *_node;
    unsigned _context;
    unsigned _target_side;
};

unsigned PassesAtOnce(const VeriTypeInfo *self, const VeriTypeInfo *other, unsigned context)
{
    return context == TC_QUIET || !other || IsExempt(self) || IsExempt(other);
}

// A class handle whose class is an ancestor of the target's class may not be assigned.
unsigned IsBaseIntoDerived(const VeriTypeInfo *target, const VeriTypeInfo *value)
{
    return target && value && target->IsClassType() && value->IsClassType() && target->IsDerivedFrom(value);
}

// The rule shared by the four unpacked-array kinds, after their associative tests.
unsigned UnpackedArrayRule(const VeriTypeInfo *self, const VeriTypeInfo *other, const AssignmentRule &rule)
{
    unsigned result = rule.CommonChecks(0, 0);
    if (other->IsString()) return rule.StringOther("an unpacked", "unpacked", 0, 1);
    if ((other->IsPackedIntegral() || other->IsBuiltInType()) && !IsStringLiteralType(other)) {
        return rule.KindMismatch("an unpacked", "a packed");
    }
    if (result && !other->IsUnpackedArray() && !IsStringLiteralType(other)) return rule.ComplexMismatch();

    const unsigned own_dims = self->NumOfUnpackedDims();
    const unsigned other_dims = other->NumOfUnpackedDims();
    if (result && own_dims && other_dims && own_dims != other_dims) {
        if (rule.Node()) rule.Node()->Error("incompatible unpacked dimensions in assignment");
        result = 0;
    }
    if (!own_dims || own_dims != other_dims) return result;

    if (self->NumOfPackedDims() == other->NumOfPackedDims()) {
        const unsigned target_width = rule.Target()->BaseWidth();
        const unsigned value_width = rule.Value()->BaseWidth();
        if (target_width && value_width && target_width != value_width) {
            if (rule.Node()) rule.Node()->Error("array element widths (%d versus %d) do not match", target_width, value_width);
            result = 0;
        }
    }
    const VeriTypeInfo *own_element = self->GetElementType();
    const VeriTypeInfo *other_element = other->GetElementType();
    if (own_element && other_element) {
        const unsigned relaxed = rule.Context() == TC_PORT_INPUT || rule.Context() == TC_PORT_OUTPUT;
        if (!own_element->IsEquivalent(other_element, 1, rule.Node(), relaxed)) {
            if (rule.Node()) rule.Node()->Error("arrays have different element types");
            return 0;
        }
        const VeriTypeInfo *target_element = rule.TargetSide() ? own_element : other_element;
        const VeriTypeInfo *value_element = rule.TargetSide() ? other_element : own_element;
        if (result && IsBaseIntoDerived(target_element, value_element)) {
            return rule.ComplexMismatch(target_element, value_element);
        }
    }
    return result;
}

} // namespace

unsigned VeriBuiltInType::CheckAssignment(const VeriTypeInfo *other, const VeriTreeNode *node, unsigned context) const
{
    if (PassesAtOnce(this, other, context)) return 1;
    const AssignmentRule rule(this, other, node, context);
    unsigned result = rule.CommonChecks(1, 1);
    if (!IsString() && other->IsString()) return rule.StringOther("a packed", "packed", 1, 1);
    if (IsString() && !other->IsString() && !IsStringLiteralType(other)) {
        if (!node) return 0;
        if (rule.TargetSide()) {
            if (context == TC_PARAMETER && !VeriNode::IsAms()) return 0;
            node->Error("assigning a %s type to a string requires a cast", other->IsPackedIntegral() ? "packed" : "unpacked");
        } else if (context == TC_CASE_ITEM) {
            node->Error("illegal case item comparison of %s type with %s type", "a string",
                        other->IsPackedIntegral() ? "a packed" : "an unpacked");
        } else {
            const char *kind = other->IsPackedIntegral() ? "a packed" : (other->IsReal() ? "real" : "an unpacked");
            node->Error("cannot assign a string to an object of %s type", kind);
        }
        return 0;
    }
    if (IsUnpackedAggregate(other)) return rule.KindMismatch("a packed", "an unpacked");
    return result;
}

unsigned VeriArrayType::CheckAssignment(const VeriTypeInfo *other, const VeriTreeNode *node, unsigned context) const
{
    if (PassesAtOnce(this, other, context)) return 1;
    const AssignmentRule rule(this, other, node, context);
    unsigned result = rule.CommonChecks(0, 1);
    if (!_is_string_literal) {
        if (other->IsString()) return rule.StringOther("a packed", "packed", 1, 1);
        if (IsUnpackedAggregate(other)) return rule.KindMismatch("a packed", "an unpacked");
    } else {
        if (other->IsNonIntegral() && (other->IsStruct() || other->IsUnion())) {
            return rule.KindMismatch("a packed", context == TC_CASE_ITEM ? "an unpacked" : "structure/union");
        }
        if (other->IsNonIntegral() && other->IsNamedType()) return rule.KindMismatch("a packed", "an unpacked");
        if (VeriNode::IsAms() && context == TC_PARAMETER && other->IsReal()) {
            if (node) node->Error("cannot assign a string to an object of %s type", "real");
            return 0;
        }
    }
    return result;
}

unsigned VeriEnumType::CheckAssignment(const VeriTypeInfo *other, const VeriTreeNode *node, unsigned context) const
{
    if (PassesAtOnce(this, other, context)) return 1;
    const AssignmentRule rule(this, other, node, context);
    unsigned result = rule.CommonChecks(0, 0);
    if (other->IsString()) return rule.StringOther("a packed", "packed", 0, 1);
    if (other->IsNonIntegral() && !other->IsReal()) return rule.KindMismatch("a packed", "an unpacked");
    return result;
}

unsigned VeriStructUnionType::CheckAssignment(const VeriTypeInfo *other, const VeriTreeNode *node,
                                              unsigned context) const
{
    if (PassesAtOnce(this, other, context)) return 1;
    const AssignmentRule rule(this, other, node, context);
    unsigned result = rule.CommonChecks(0, 1);
    const char *kind = _is_packed ? "a packed" : "an unpacked";
    if (other->IsString()) return rule.StringOther(kind, _is_packed ? "packed" : "unpacked", 0, 1);
    if (_is_packed) {
        if (IsUnpackedAggregate(other)) return rule.KindMismatch("a packed", "an unpacked");
        return result;
    }
    if (other->IsPackedIntegral() || other->IsReal()) return rule.KindMismatch("an unpacked", "a packed");
    if (other->IsNonIntegral() && !IsEquivalent(other, 0, nullptr, 0)) return rule.ComplexMismatch();
    return result;
}

unsigned VeriNamedType::CheckAssignment(const VeriTypeInfo *other, const VeriTreeNode *node, unsigned context) const
{
    if (PassesAtOnce(this, other, context)) return 1;
    const AssignmentRule rule(this, other, node, context);
    unsigned result = rule.CommonChecks(0, 0);
    if (other->IsString()) {
        if (!node) return 0;
        if (rule.TargetSide()) {
            node->Error("cannot assign a string to an object of %s type", "an unpacked");
        } else {
            node->Error("assigning a %s type to a string requires a cast", "unpacked");
        }
        return 0;
    }
    if (!result) return 0;
    // An interface instance stands for its interface; whether it fits a virtual interface
    // or a port is for the connection checks, which know the instance's unit.
    const VeriIdDef *other_id = other->GetTypeId();
    if ((_id && _id->IsInst()) || (other_id && other_id->IsInst())) return 1;
    // Disciplined nets take analog values and packed values alike.
    if (IsDiscipline() || (other_id && other_id->IsAmsDisciplineId())) return 1;
    if (!IsEquivalent(other, 0, nullptr, 0)) return rule.ComplexMismatch();
    if (IsClassType() && IsBaseIntoDerived(rule.Target(), rule.Value())) return rule.ComplexMismatch();
    if (IsInterfaceOrModportType() && !IsVirtualInterface() && (context == TC_VALUE || context == TC_TARGET) && node) {
        if (rule.TargetSide()) {
            node->Error("illegal expression in target");
        } else {
            node->Error("'%s' is not valid in an expression", "interface port");
        }
    }
    return 1;
}

unsigned VeriAssociativeArray::CheckAssignment(const VeriTypeInfo *other, const VeriTreeNode *node,
                                               unsigned context) const
{
    if (PassesAtOnce(this, other, context)) return 1;
    if (!other->IsAssociativeArray()) {
        if (node) node->Error("cannot mix associative and non-associative arrays");
        return 0;
    }
    const VeriTypeInfo *other_index = other->GetIndexType();
    if ((!_index_type && !other_index) || (_index_type && other_index && _index_type->IsSameType(other_index, 0))) {
        return UnpackedArrayRule(this, other, AssignmentRule(this, other, node, context));
    }
    if (node) node->Error("associative array keys do not match");
    return 0;
}

unsigned VeriUnpackedArray::CheckAssignment(const VeriTypeInfo *other, const VeriTreeNode *node,
                                            unsigned context) const
{
    if (PassesAtOnce(this, other, context)) return 1;
    if (other->IsAssociativeArray()) {
        if (node) node->Error("cannot mix associative and non-associative arrays");
        return 0;
    }
    return UnpackedArrayRule(this, other, AssignmentRule(this, other, node, context));
}
