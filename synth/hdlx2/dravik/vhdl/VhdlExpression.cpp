/*
 * Builds and tears down the syntax tree nodes for VHDL subtype indications, ranges, operators,
 * aggregates, associations and waveform elements. A constructor stores the child nodes it is
 * given, the destructor releases them through DeleteNode or DeleteNodes, and CollectChildren hands
 * the same children to a collector in a fixed order. LocalSignature covers what that walk cannot
 * show: it mixes a node's class tag with its own scalar, such as an operator or a direction. Some
 * constructors also check their operands, so children must be complete before their parent is
 * built. An error reported there does not stop construction; the node still keeps its children.
 */
#include "VhdlExpression.h"

#include "Array.h"
#include "HashKinds.h"
#include "VhdlIdDef.h"
#include "VhdlName.h"
#include "VhdlScope.h"

namespace {

// Order matters, because h is multiplied before value is added: Mix(5, 2) is 167 while Mix(2, 5)
// is 71. Overflow simply wraps, as the arithmetic is unsigned.
inline unsigned Mix(unsigned h, unsigned value) { return h * 33 + value; }

// The class id travels in a pointer-typed argument, so the cast carries a number and not an
// address. The node itself must not be null.
inline unsigned TagHash(const VhdlTreeNode *node) { return HashNumber((const void *)(uintptr_t)node->GetClassId()); }

} // namespace

// ==== Bases ====

VhdlIdDef *VhdlDiscreteRange::TypeInfer(VhdlIdDef * /*expected*/, Set * /*return_types*/, unsigned /*environment*/,
                                        void * /*context*/)
{
    // The base class infers no type and leaves return_types untouched.
    return nullptr;
}

VhdlIdDef *VhdlDiscreteRange::ResolveUnitName() { return nullptr; }

// ==== Subtype indications ====

VhdlExplicitSubtypeIndication::VhdlExplicitSubtypeIndication(VhdlName *resolution_function, VhdlName *type_mark,
                                                             VhdlDiscreteRange *range)
    : _resolution_function(resolution_function), _type_mark(type_mark), _range_constraint(range)
{
    // The bounds of a range constraint are of the type the mark names.
    if (!range || range->GetClassId() != 0xc0000063u || !type_mark || type_mark->GetClassId() != 0xc0000080u ||
        !type_mark->Name() || !_present_scope)
        return;
    // The mark is looked up in whatever scope is current at construction, so the node has to be
    // built while the scope of its declaration is still the present one.
    const VhdlIdDef *mark = _present_scope->Find(type_mark->Name());
    // An unknown name, an alias, a package instance element or a name that is no type ends the
    // check silently, leaving the bounds unchecked.
    if (!mark || mark->IsAlias() || mark->IsPackageInstElement() || !(mark->IsType() || mark->IsSubtype())) return;
    // Each bound is checked on its own, so both can be reported for one range.
    VhdlName::CheckLiteralOfType(range->GetLeft(), mark, nullptr);
    VhdlName::CheckLiteralOfType(range->GetRight(), mark, nullptr);
}

VhdlExplicitSubtypeIndication::~VhdlExplicitSubtypeIndication()
{
    DeleteNode(_resolution_function);
    DeleteNode(_type_mark);
    DeleteNode(_range_constraint);
}

void VhdlExplicitSubtypeIndication::CollectChildren(VhdlChildren &children) const
{
    children.Add(_resolution_function);
    children.Add(_type_mark);
    children.Add(_range_constraint);
}

VhdlProtectedTypeSubtypeIndication::VhdlProtectedTypeSubtypeIndication(VhdlSubtypeIndication *type_mark,
                                                                       Array *generic_map, VhdlIdDef *type_id)
    : _type_mark(type_mark), _generic_map(generic_map), _type_id(type_id)
{
}

// The type id is only referenced, not owned, so it is not deleted here, nor is it offered as a
// child below.
VhdlProtectedTypeSubtypeIndication::~VhdlProtectedTypeSubtypeIndication()
{
    DeleteNode(_type_mark);
    DeleteNodes(_generic_map);
}

void VhdlProtectedTypeSubtypeIndication::CollectChildren(VhdlChildren &children) const
{
    children.Add(_type_mark);
    children.AddList(_generic_map);
}

// The mark is found by asking the nested indication, so the result is null when that indication is
// absent.
VhdlName *VhdlProtectedTypeSubtypeIndication::TypeMark() const { return _type_mark ? _type_mark->TypeMark() : nullptr; }

VhdlModeViewIndication::VhdlModeViewIndication(unsigned mode, VhdlName *view_name) : _mode(mode), _view_name(view_name)
{
}

VhdlModeViewIndication::~VhdlModeViewIndication() { DeleteNode(_view_name); }

void VhdlModeViewIndication::CollectChildren(VhdlChildren &children) const { children.Add(_view_name); }

// The mode is a number and not a child, so two views that differ only in mode would look alike
// unless it were mixed in here.
unsigned VhdlModeViewIndication::LocalSignature() const { return Mix(TagHash(this), _mode); }

VhdlRecordModeViewIndication::VhdlRecordModeViewIndication(VhdlName *view_name, VhdlSubtypeIndication *subtype)
    : VhdlModeViewIndication(582, view_name), _subtype(subtype)
{
}

// Only the subtype is released here; the base destructor runs afterwards and deletes the view
// name.
VhdlRecordModeViewIndication::~VhdlRecordModeViewIndication() { DeleteNode(_subtype); }

void VhdlRecordModeViewIndication::CollectChildren(VhdlChildren &children) const
{
    // Calling the base first puts the view name ahead of the subtype in the child order.
    VhdlModeViewIndication::CollectChildren(children);
    children.Add(_subtype);
}

VhdlArrayModeViewIndication::VhdlArrayModeViewIndication(VhdlName *view_name, VhdlSubtypeIndication *subtype)
    : VhdlModeViewIndication(582, view_name), _subtype(subtype)
{
}

VhdlArrayModeViewIndication::~VhdlArrayModeViewIndication() { DeleteNode(_subtype); }

void VhdlArrayModeViewIndication::CollectChildren(VhdlChildren &children) const
{
    VhdlModeViewIndication::CollectChildren(children);
    children.Add(_subtype);
}

// ==== Expressions ====

// Operators and aggregates are among the most numerous nodes: no word beyond their parts.
static_assert(sizeof(VhdlOperator) == 40 && sizeof(VhdlAggregate) == 24, "an operator or aggregate node is its parts");

VhdlOperator::VhdlOperator(VhdlExpression *left, unsigned oper, VhdlExpression *right)
    : _left(left), _right(right), _oper(oper)
{
    // A divisor written as the literal zero fails whenever the expression is evaluated.
    const unsigned divides = oper == 266 || oper == 328 || oper == 351;
    if (!divides || !_left || !_right) return;
    // The class tag is compared before each cast, since GetValue exists on the literal classes and
    // the operand may be any expression. Only a literal is caught: in 8 / (4 - 4) the outermost
    // subtraction is no integer or real node, so nothing is reported.
    const unsigned tag = _right->GetClassId();
    if ((tag == 0xc000007du && !static_cast<const VhdlInteger *>(_right)->GetValue()) ||
        (tag == 0xc0000078u && static_cast<const VhdlReal *>(_right)->GetValue() == 0.0))
        _right->Error("attempt to divide by 0");
}

VhdlOperator::~VhdlOperator()
{
    DeleteNode(_left);
    DeleteNode(_right);
}

void VhdlOperator::CollectChildren(VhdlChildren &children) const
{
    children.Add(_left);
    children.Add(_right);
}

// Without the operator, a + b and a - b would give the same local signature, as their children
// match.
unsigned VhdlOperator::LocalSignature() const { return Mix(TagHash(this), _oper); }

VhdlAggregate::VhdlAggregate(Array *element_assocs) : _element_assoc_list(element_assocs)
{
    // 'others' stands alone in the last element association, and no positional element follows
    // a named one.
    const unsigned size = _element_assoc_list ? _element_assoc_list->Size() : 0;
    unsigned named = 0;
    for (unsigned i = 0; i < size; i++) {
        const VhdlExpression *element = (const VhdlExpression *)_element_assoc_list->At(i);
        // In (x, 2 => y, z) the flag is set at the second element, so the third is reported and
        // checking stops there.
        if (element && !element->IsNamedAssociation() && named) {
            element->Error("positional association cannot follow named association");
            return;
        }
        named |= element && element->IsNamedAssociation();
        // Only an element association carries choices; for other elements the list stays null and
        // the inner loop does not run.
        const Array *choices = (element && element->GetClassId() == 0xc000009bu)
                                   ? static_cast<const VhdlElementAssoc *>(element)->GetChoices() : nullptr;
        for (unsigned j = 0; choices && j < choices->Size(); j++) {
            const VhdlTreeNode *choice = (const VhdlTreeNode *)choices->At(j);
            // With three elements, 'others' at i = 1 fails because 2 < 3. At i = 2 it passes if it
            // is the sole choice, but 1 | others fails even there, since the list holds two
            // choices.
            if (choice && choice->GetClassId() == 0xc00000a4u && (i + 1 < size || choices->Size() > 1)) {
                choice->Error("'others' clause must be the last, single choice in an aggregate");
                return;
            }
        }
    }
}

VhdlAggregate::~VhdlAggregate() { DeleteNodes(_element_assoc_list); }

void VhdlAggregate::CollectChildren(VhdlChildren &children) const { children.AddList(_element_assoc_list); }

VhdlElementAssoc::VhdlElementAssoc(Array *choices, VhdlExpression *expr) : _choices(choices), _expr(expr) {}

VhdlElementAssoc::~VhdlElementAssoc()
{
    DeleteNodes(_choices);
    DeleteNode(_expr);
}

void VhdlElementAssoc::CollectChildren(VhdlChildren &children) const
{
    children.AddList(_choices);
    children.Add(_expr);
}

VhdlAllocator::VhdlAllocator(VhdlExpression *subtype) : _subtype(subtype) {}

VhdlAllocator::~VhdlAllocator() { DeleteNode(_subtype); }

void VhdlAllocator::CollectChildren(VhdlChildren &children) const { children.Add(_subtype); }

VhdlQualifiedExpression::VhdlQualifiedExpression(VhdlName *prefix, VhdlExpression *aggregate)
    : _prefix(prefix), _aggregate(aggregate)
{
}

VhdlQualifiedExpression::~VhdlQualifiedExpression()
{
    DeleteNode(_prefix);
    DeleteNode(_aggregate);
}

void VhdlQualifiedExpression::CollectChildren(VhdlChildren &children) const
{
    children.Add(_prefix);
    children.Add(_aggregate);
}

// Dimensions count from zero. The node's own range answers only for dimension 0; other dimensions,
// or a constraint that is not a range, are passed to the type mark.
VhdlDiscreteRange *VhdlExplicitSubtypeIndication::GetIndexRange(unsigned dimension) const
{
    if (dimension == 0 && _range_constraint && _range_constraint->IsRange()) return _range_constraint;
    return _type_mark ? _type_mark->GetIndexRange(dimension) : nullptr;
}

VhdlRange::VhdlRange(VhdlExpression *left, unsigned dir, VhdlExpression *right) : _left(left), _right(right), _dir(dir)
{
    // The right bound is evaluated only if the left one is static, so both stored values may be
    // relied on only when _static is set. For 7 downto 0 they are 7 and 0.
    _static = VhdlName::StaticIntegerValue(_left, _static_left) && VhdlName::StaticIntegerValue(_right, _static_right);
}

VhdlRange::~VhdlRange()
{
    DeleteNode(_left);
    DeleteNode(_right);
}

void VhdlRange::CollectChildren(VhdlChildren &children) const
{
    children.Add(_left);
    children.Add(_right);
}

// The direction separates 0 to 7 from 0 downto 7, whose bounds are identical.
unsigned VhdlRange::LocalSignature() const { return Mix(TagHash(this), _dir); }

VhdlAssocElement::VhdlAssocElement(VhdlName *formal, VhdlDiscreteRange *actual) : _formal(formal), _actual(actual) {}

VhdlAssocElement::~VhdlAssocElement()
{
    DeleteNode(_formal);
    DeleteNode(_actual);
}

void VhdlAssocElement::CollectChildren(VhdlChildren &children) const
{
    children.Add(_formal);
    children.Add(_actual);
}

// A missing actual answers 0 here and in the three queries below, so it is not the same as an
// explicit open.
unsigned VhdlAssocElement::IsOpen() const { return (_actual && _actual->IsOpen()) ? 1 : 0; }
unsigned VhdlAssocElement::IsBox() const { return (_actual && _actual->IsBox()) ? 1 : 0; }
unsigned VhdlAssocElement::IsDefault() const { return (_actual && _actual->IsDefault()) ? 1 : 0; }
unsigned VhdlAssocElement::IsInertial() const { return (_actual && _actual->IsInertial()) ? 1 : 0; }

VhdlDiscreteRange *VhdlAssocElement::TakeActualPart()
{
    VhdlDiscreteRange *actual = _actual;
    // Ownership passes to the caller, and clearing the field keeps the destructor from deleting
    // the node a second time. A second call returns null.
    _actual = nullptr;
    return actual;
}

VhdlInertialElement::VhdlInertialElement(VhdlDiscreteRange *actual) : _actual(actual) {}

VhdlInertialElement::~VhdlInertialElement() { DeleteNode(_actual); }

void VhdlInertialElement::CollectChildren(VhdlChildren &children) const { children.Add(_actual); }

VhdlConditionalExpressions::VhdlConditionalExpressions(Array *conditional_expressions)
    : _conditional_expressions(conditional_expressions)
{
}

VhdlConditionalExpressions::~VhdlConditionalExpressions() { DeleteNodes(_conditional_expressions); }

void VhdlConditionalExpressions::CollectChildren(VhdlChildren &children) const
{
    children.AddList(_conditional_expressions);
}

// The parenthesized flag is mixed in because it leaves no trace among the children.
unsigned VhdlConditionalExpressions::LocalSignature() const { return Mix(TagHash(this), _parenthesized); }

VhdlRecResFunctionElement::VhdlRecResFunctionElement(VhdlName *record_element, VhdlName *resolution_function)
    : _record_element(record_element), _resolution_function(resolution_function)
{
}

VhdlRecResFunctionElement::~VhdlRecResFunctionElement()
{
    DeleteNode(_record_element);
    DeleteNode(_resolution_function);
}

void VhdlRecResFunctionElement::CollectChildren(VhdlChildren &children) const
{
    children.Add(_record_element);
    children.Add(_resolution_function);
}

VhdlWaveformElement::VhdlWaveformElement(VhdlExpression *value, VhdlExpression *after) : _value(value), _after(after)
{
    // Only the delay is checked against the standard type; the value is stored as given.
    VhdlName::CheckValueOfStandardType(_after, "time");
}

VhdlWaveformElement::~VhdlWaveformElement()
{
    DeleteNode(_value);
    DeleteNode(_after);
}

void VhdlWaveformElement::CollectChildren(VhdlChildren &children) const
{
    children.Add(_value);
    children.Add(_after);
}
