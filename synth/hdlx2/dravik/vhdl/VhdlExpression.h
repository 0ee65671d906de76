// Expressions of the VHDL parse tree: the bases of everything that can stand where a range,
// an expression or a subtype indication stands (VhdlDiscreteRange, VhdlExpression,
// VhdlSubtypeIndication; the names of VhdlName.h derive from them), and the expression
// classes: operators, aggregates and their associations, allocators, qualified expressions,
// ranges, association elements, conditional expressions, waveform elements, explicit and
// protected subtype indications and mode view indications. Each node owns its arguments.
#ifndef DRAVIK_VHDL_EXPRESSION_H
#define DRAVIK_VHDL_EXPRESSION_H

#include <cstdint>

#include "VhdlTreeNode.h"

class Array;
class Set;
class VhdlExpression;
class VhdlIdDef;
class VhdlName;

// The uniform part of a concrete class: its class tag.
#define VHDL_CLASS_TAG(tag) \
    unsigned GetClassId() const override { return tag; }

class VhdlDiscreteRange : public VhdlTreeNode {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlDiscreteRange(LineFileWord location = 0) : VhdlTreeNode(location) {}

    // ---- Kinds ----
    virtual unsigned IsOpen() const { return 0; }
    virtual unsigned IsBox() const { return 0; }
    virtual unsigned IsDefault() const { return 0; }
    virtual unsigned IsInertial() const { return 0; }
    virtual unsigned IsRange() const { return 0; }
    virtual unsigned IsNamedAssociation() const { return 0; }
    virtual unsigned IsConditionalExpressions() const { return 0; }
    // The node as an expression; null for a range.
    virtual VhdlExpression *AsExpression() { return nullptr; }
    // A designator's name text; null for other nodes.
    virtual const char *Name() const { return nullptr; }
    virtual void SetParenthesized() {}

    // ---- Resolution (answers what the tree says without type inference) ----
    // The identifier a name resolved to; null before resolution.
    virtual VhdlIdDef *GetId() const { return nullptr; }
    // Type inference: the type or null.
    virtual VhdlIdDef *TypeInfer(VhdlIdDef *expected, Set *return_types, unsigned environment, void *context);
    // The unit, component or other identifier a unit name denotes, found by its name; null
    // when it denotes nothing known.
    virtual VhdlIdDef *ResolveUnitName();
    // An association's actual; an expression answers itself.
    virtual VhdlDiscreteRange *ActualPart() { return this; }
    // The bounds of a range; null for other nodes.
    virtual VhdlExpression *GetLeft() const { return nullptr; }
    virtual VhdlExpression *GetRight() const { return nullptr; }
};

class VhdlExpression : public VhdlDiscreteRange {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlExpression(LineFileWord location = 0) : VhdlDiscreteRange(location) {}
    VhdlExpression *AsExpression() override { return this; }
    // The characters of a string literal, a new string the caller frees; null for others.
    virtual char *StringImage() const { return nullptr; }
};

class VhdlSubtypeIndication : public VhdlExpression {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlSubtypeIndication(LineFileWord location = 0) : VhdlExpression(location) {}
    // The name that gives the type (the indication itself for a name); null when none.
    virtual VhdlName *TypeMark() const { return nullptr; }
    // The index range of a dimension that the indication itself constrains; null when it
    // constrains none (a type mark: the type's declaration may, VhdlIdDef::GetIndexRange).
    virtual VhdlDiscreteRange *GetIndexRange(unsigned dimension) const
    {
        (void)dimension;
        return nullptr;
    }
};

// A subtype indication with a resolution indication or a constraint.
class VhdlExplicitSubtypeIndication : public VhdlSubtypeIndication {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlExplicitSubtypeIndication(VhdlName *resolution_function, VhdlName *type_mark, VhdlDiscreteRange *range);
    ~VhdlExplicitSubtypeIndication() override;
    VHDL_CLASS_TAG(0xc0000067u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlName *TypeMark() const override { return _type_mark; }
    VhdlName *GetResolutionFunction() const { return _resolution_function; }
    VhdlDiscreteRange *GetRangeConstraint() const { return _range_constraint; }
    // Its own range for dimension 0, else what its type mark constrains.
    VhdlDiscreteRange *GetIndexRange(unsigned dimension) const override;

private:
    VhdlName *_resolution_function;
    VhdlName *_type_mark;
    VhdlDiscreteRange *_range_constraint;
};

// A protected type given with a generic map (VHDL-2019); records the type it instantiates.
class VhdlProtectedTypeSubtypeIndication : public VhdlSubtypeIndication {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlProtectedTypeSubtypeIndication(VhdlSubtypeIndication *type_mark, Array *generic_map, VhdlIdDef *type_id);
    ~VhdlProtectedTypeSubtypeIndication() override;
    VHDL_CLASS_TAG(0xc00000dau)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlName *TypeMark() const override;
    VhdlSubtypeIndication *GetProtectedTypeMark() const { return _type_mark; }
    Array *GetGenericMapAspect() const { return _generic_map; }
    VhdlIdDef *GetProtectedTypeId() const { return _type_id; }

private:
    VhdlSubtypeIndication *_type_mark;
    Array *_generic_map;
    VhdlIdDef *_type_id;  // not owned
};

// The mode of an element of a mode view, or a mode view as the mode of a port (VHDL-2019).
class VhdlModeViewIndication : public VhdlSubtypeIndication {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlModeViewIndication(unsigned mode, VhdlName *view_name);
    ~VhdlModeViewIndication() override;
    VHDL_CLASS_TAG(0xc00000d5u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned LocalSignature() const override;
    unsigned GetMode() const { return _mode; }
    VhdlName *GetViewName() const { return _view_name; }

protected:
    unsigned _mode;
    VhdlName *_view_name;
};

class VhdlRecordModeViewIndication : public VhdlModeViewIndication {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlRecordModeViewIndication(VhdlName *view_name, VhdlSubtypeIndication *subtype);
    ~VhdlRecordModeViewIndication() override;
    VHDL_CLASS_TAG(0xc00000d6u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlSubtypeIndication *GetSubtypeIndication() const { return _subtype; }

private:
    VhdlSubtypeIndication *_subtype;
};

class VhdlArrayModeViewIndication : public VhdlModeViewIndication {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlArrayModeViewIndication(VhdlName *view_name, VhdlSubtypeIndication *subtype);
    ~VhdlArrayModeViewIndication() override;
    VHDL_CLASS_TAG(0xc00000d7u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlSubtypeIndication *GetSubtypeIndication() const { return _subtype; }

private:
    VhdlSubtypeIndication *_subtype;
};

// A unary (right null, operand left) or binary operator, by its token.
class VhdlOperator : public VhdlExpression {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlOperator(VhdlExpression *left, unsigned oper, VhdlExpression *right);
    ~VhdlOperator() override;
    VHDL_CLASS_TAG(0xc0000016u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    unsigned NeedsSaveRegistration() const override { return 0; }
    void CollectChildren(VhdlChildren &children) const override;
    unsigned LocalSignature() const override;
    VhdlExpression *GetLeftExpression() const { return _left; }
    VhdlExpression *GetRightExpression() const { return _right; }
    unsigned GetOperatorToken() const { return _oper; }

    // Overload resolution keeps no choice in the node (a large design holds some hundred
    // thousand operators): null, walked by the visitor in its place.
    VhdlIdDef *GetOperatorId() const { return nullptr; }
private:
    VhdlExpression *_left;
    VhdlExpression *_right;
    unsigned _oper;
};

class VhdlAggregate : public VhdlExpression {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlAggregate(Array *element_assocs);
    ~VhdlAggregate() override;
    VHDL_CLASS_TAG(0xc0000098u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    Array *GetElementAssocList() const { return _element_assoc_list; }

    // The aggregate's type is worked out where it is checked, not kept in the node: null,
    // walked by the visitor in its place.
    VhdlIdDef *GetAggregateType() const { return nullptr; }
private:
    Array *_element_assoc_list;
};

// choices => expression
class VhdlElementAssoc : public VhdlExpression {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlElementAssoc(Array *choices, VhdlExpression *expr);
    ~VhdlElementAssoc() override;
    VHDL_CLASS_TAG(0xc000009bu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned IsNamedAssociation() const override { return 1; }
    Array *GetChoices() const { return _choices; }
    VhdlExpression *GetExpression() const { return _expr; }

private:
    Array *_choices;
    VhdlExpression *_expr;
};

class VhdlAllocator : public VhdlExpression {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlAllocator(VhdlExpression *subtype);
    ~VhdlAllocator() override;
    VHDL_CLASS_TAG(0xc000007bu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlExpression *GetSubtype() const { return _subtype; }

private:
    VhdlExpression *_subtype;
};

// type_mark'(aggregate)
class VhdlQualifiedExpression : public VhdlExpression {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlQualifiedExpression(VhdlName *prefix, VhdlExpression *aggregate);
    ~VhdlQualifiedExpression() override;
    VHDL_CLASS_TAG(0xc0000022u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlName *GetPrefix() const { return _prefix; }
    VhdlExpression *GetAggregate() const { return _aggregate; }

private:
    VhdlName *_prefix;
    VhdlExpression *_aggregate;
};

// left to|downto right
class VhdlRange : public VhdlDiscreteRange {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlRange(VhdlExpression *left, unsigned dir, VhdlExpression *right);
    ~VhdlRange() override;
    VHDL_CLASS_TAG(0xc0000063u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    unsigned NeedsSaveRegistration() const override { return 0; }
    void CollectChildren(VhdlChildren &children) const override;
    unsigned LocalSignature() const override;
    unsigned IsRange() const override { return 1; }
    VhdlExpression *GetLeftExpression() const { return _left; }
    VhdlExpression *GetRightExpression() const { return _right; }
    VhdlExpression *GetLeft() const override { return _left; }
    VhdlExpression *GetRight() const override { return _right; }
    unsigned GetDir() const { return _dir; }
    // The values of both bounds when each is a locally static integer expression (worked out
    // where the range is written, with the names visible there); 0 otherwise.
    unsigned StaticBounds(long long &left, long long &right) const
    {
        left = _static_left;
        right = _static_right;
        return _static;
    }

private:
    VhdlExpression *_left;
    VhdlExpression *_right;
    unsigned _dir;
    unsigned _static = 0;
    long long _static_left = 0, _static_right = 0;
};

// formal => actual of a generic map, port map or call. Visitors see it as an expression; its
// actual, not the association, is what the expression questions answer.
class VhdlAssocElement : public VhdlExpression {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlExpression *AsExpression() override { return nullptr; }
    VhdlAssocElement(VhdlName *formal, VhdlDiscreteRange *actual);
    ~VhdlAssocElement() override;
    VHDL_CLASS_TAG(0xc000001cu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlName *FormalPart() const override { return _formal; }
    VhdlDiscreteRange *ActualPart() override { return _actual; }
    unsigned IsNamedAssociation() const override { return _formal ? 1 : 0; }
    unsigned IsOpen() const override;
    unsigned IsBox() const override;
    unsigned IsDefault() const override;
    unsigned IsInertial() const override;
    VhdlDiscreteRange *TakeActualPart();

private:
    VhdlName *_formal;
    VhdlDiscreteRange *_actual;
};

// inertial actual (VHDL-2008 port map)
class VhdlInertialElement : public VhdlExpression {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlInertialElement(VhdlDiscreteRange *actual);
    ~VhdlInertialElement() override;
    VHDL_CLASS_TAG(0xc00000c8u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned IsInertial() const override { return 1; }
    VhdlDiscreteRange *GetActual() const { return _actual; }

private:
    VhdlDiscreteRange *_actual;
};

// A chain of values with conditions (VHDL-2008 and 2019) standing for one value.
class VhdlConditionalExpressions : public VhdlExpression {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlConditionalExpressions(Array *conditional_expressions);
    ~VhdlConditionalExpressions() override;
    VHDL_CLASS_TAG(0xc00000d9u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned LocalSignature() const override;
    unsigned IsConditionalExpressions() const override { return 1; }
    void SetParenthesized() override { _parenthesized = 1; }
    unsigned IsParenthesized() const { return _parenthesized; }
    Array *GetConditionalExpressions() const { return _conditional_expressions; }

private:
    Array *_conditional_expressions;
    unsigned _parenthesized = 0;
};

// element => resolution of a record resolution indication.
class VhdlRecResFunctionElement : public VhdlExpression {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlRecResFunctionElement(VhdlName *record_element, VhdlName *resolution_function);
    ~VhdlRecResFunctionElement() override;
    VHDL_CLASS_TAG(0xc00000c6u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlName *GetRecordElement() const { return _record_element; }
    VhdlName *GetResolutionFunction() const { return _resolution_function; }

private:
    VhdlName *_record_element;
    VhdlName *_resolution_function;
};

// value after time
class VhdlWaveformElement : public VhdlExpression {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlWaveformElement(VhdlExpression *value, VhdlExpression *after);
    ~VhdlWaveformElement() override;
    VHDL_CLASS_TAG(0xc0000083u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlExpression *GetValue() const { return _value; }
    VhdlExpression *GetAfter() const { return _after; }

private:
    VhdlExpression *_value;
    VhdlExpression *_after;
};

#endif
