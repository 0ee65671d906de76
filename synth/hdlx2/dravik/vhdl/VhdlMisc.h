// The parts of VHDL constructs that are neither expressions, declarations nor statements:
// signatures, file open information, binding indications, the iteration and alternative
// schemes of loops and generates, delay mechanisms and options, conditional and selected
// waveforms and expressions, block headers, case and elsif alternatives, entity class entries
// of group templates, mode view elements, and the block and component configurations.
#ifndef DRAVIK_VHDL_MISC_H
#define DRAVIK_VHDL_MISC_H

#include "VhdlExpression.h"

class Array;
class VhdlComponentSpec;
class VhdlIdDef;
class VhdlIdRef;
class VhdlModeViewIndication;
class VhdlName;
class VhdlScope;

// [type_mark, ... return type_mark]
class VhdlSignature : public VhdlTreeNode {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlSignature(Array *type_marks, VhdlName *return_type);
    ~VhdlSignature() override;
    VHDL_CLASS_TAG(0xc000003cu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    Array *GetTypeMarks() const { return _type_marks; }
    VhdlName *GetReturnType() const { return _return_type; }

private:
    Array *_type_marks;
    VhdlName *_return_type;
};

// [open kind] is [mode] logical name
class VhdlFileOpenInfo : public VhdlTreeNode {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlFileOpenInfo(VhdlExpression *open_kind, unsigned mode, VhdlExpression *logical_name);
    ~VhdlFileOpenInfo() override;
    VHDL_CLASS_TAG(0xc000008bu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned LocalSignature() const override;
    VhdlExpression *GetOpenKind() const { return _open_kind; }
    unsigned GetMode() const { return _mode; }
    VhdlExpression *GetLogicalName() const { return _logical_name; }

private:
    VhdlExpression *_open_kind;
    VhdlExpression *_logical_name;
    unsigned _mode;
};

// [use entity aspect] [generic map] [port map]
class VhdlBindingIndication : public VhdlTreeNode {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlBindingIndication(VhdlName *entity_aspect, Array *generic_map, Array *port_map);
    ~VhdlBindingIndication() override;
    VHDL_CLASS_TAG(0xc00000a9u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlName *GetEntityAspect() const { return _entity_aspect; }
    Array *GetGenericMapAspect() const { return _generic_map; }
    Array *GetPortMapAspect() const { return _port_map; }
    // The entity or configuration the entity aspect denotes (null when neither).
    VhdlIdDef *GetBoundUnit() const { return _bound_unit; }
    void SetBoundUnit(VhdlIdDef *unit) { _bound_unit = unit; }

private:
    VhdlName *_entity_aspect;
    Array *_generic_map;
    Array *_port_map;
    VhdlIdDef *_bound_unit = nullptr;  // not owned
};

// ==== Iteration and alternative schemes ====

class VhdlIterScheme : public VhdlTreeNode {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlIterScheme(LineFileWord location = 0) : VhdlTreeNode(location) {}
    // The identifiers the scheme declares: the label of an alternative, the parameter and the
    // implicit exit and next labels of a loop; null when it has none.
    virtual VhdlIdDef *GetAlternativeLabel() const { return nullptr; }
    virtual VhdlIdDef *GetParameterId() const { return nullptr; }
    virtual VhdlIdDef *GetExitLabel() const { return nullptr; }
    virtual VhdlIdDef *GetNextLabel() const { return nullptr; }
};

// for parameter in range
class VhdlForScheme : public VhdlIterScheme {
public:
    void Accept(VhdlVisitor &visitor) override;
    // Declares the parameter (a constant) and the implicit exit and next labels in the
    // present scope.
    VhdlForScheme(VhdlIdRef *parameter, VhdlDiscreteRange *range, unsigned generate);
    ~VhdlForScheme() override;
    VHDL_CLASS_TAG(0xc0000001u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlIdRef *GetParameterName() const { return _parameter; }
    VhdlDiscreteRange *GetRange() const { return _range; }
    VhdlIdDef *GetParameterId() const override { return _parameter_id; }
    VhdlIdDef *GetExitLabel() const override { return _exit_label; }
    VhdlIdDef *GetNextLabel() const override { return _next_label; }

private:
    VhdlIdRef *_parameter;
    VhdlDiscreteRange *_range;
    VhdlIdDef *_parameter_id;
    VhdlIdDef *_exit_label;
    VhdlIdDef *_next_label;
};

// while condition (a loop without scheme has a null condition)
class VhdlWhileScheme : public VhdlIterScheme {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlWhileScheme(VhdlExpression *condition);
    ~VhdlWhileScheme() override;
    VHDL_CLASS_TAG(0xc00000a3u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlExpression *GetCondition() const { return _condition; }
    VhdlIdDef *GetExitLabel() const override { return _exit_label; }
    VhdlIdDef *GetNextLabel() const override { return _next_label; }

private:
    VhdlExpression *_condition;
    VhdlIdDef *_exit_label;
    VhdlIdDef *_next_label;
};

// What the alternatives of the if and case generates share: the alternative label as written
// and its identifier, made (not declared) from it.
class VhdlAlternativeScheme : public VhdlIterScheme {
public:
    explicit VhdlAlternativeScheme(VhdlIdRef *label);
    ~VhdlAlternativeScheme() override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlIdRef *GetAlternativeLabelName() const { return _label_name; }
    VhdlIdDef *GetAlternativeLabel() const override { return _label; }

private:
    VhdlIdRef *_label_name;
    VhdlIdDef *_label;
};

// if [label :] condition
class VhdlIfScheme : public VhdlAlternativeScheme {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlIfScheme(VhdlExpression *condition, VhdlIdRef *label);
    ~VhdlIfScheme() override;
    VHDL_CLASS_TAG(0xc0000048u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlExpression *GetCondition() const { return _condition; }

private:
    VhdlExpression *_condition;
};

// elsif [label :] condition, or else [label :] (null condition): walked as an if scheme.
class VhdlElsifElseScheme : public VhdlIfScheme {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlElsifElseScheme(VhdlExpression *condition, VhdlIdRef *label) : VhdlIfScheme(condition, label) {}
    VHDL_CLASS_TAG(0xc00000b7u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
};

// when [label :] choices =>
class VhdlCaseItemScheme : public VhdlAlternativeScheme {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlCaseItemScheme(Array *choices, VhdlIdRef *label);
    ~VhdlCaseItemScheme() override;
    VHDL_CLASS_TAG(0xc00000b8u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    Array *GetChoices() const { return _choices; }

private:
    Array *_choices;
};

// ==== Delay mechanisms and options ====

class VhdlDelayMechanism : public VhdlTreeNode {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlDelayMechanism(LineFileWord location = 0) : VhdlTreeNode(location) {}
};

class VhdlTransport : public VhdlDelayMechanism {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlTransport() {}
    VHDL_CLASS_TAG(0xc0000031u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
};

// [reject time] inertial
class VhdlInertialDelay : public VhdlDelayMechanism {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlInertialDelay(VhdlExpression *reject, unsigned token);
    ~VhdlInertialDelay() override;
    VHDL_CLASS_TAG(0xc0000066u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlExpression *GetReject() const { return _reject; }

private:
    VhdlExpression *_reject;
    unsigned _token;
};

// [guarded] [delay mechanism] of a concurrent signal assignment
class VhdlOptions : public VhdlTreeNode {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlOptions(unsigned guarded, VhdlDelayMechanism *delay);
    ~VhdlOptions() override;
    VHDL_CLASS_TAG(0xc0000087u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned LocalSignature() const override;
    unsigned IsGuarded() const { return _guarded; }
    VhdlDelayMechanism *GetDelayMechanism() const { return _delay; }

private:
    unsigned _guarded;
    VhdlDelayMechanism *_delay;
};

// ==== Conditional and selected values ====

// waveform [when condition]
class VhdlConditionalWaveform : public VhdlTreeNode {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlConditionalWaveform(Array *waveform, VhdlExpression *condition);
    ~VhdlConditionalWaveform() override;
    VHDL_CLASS_TAG(0xc0000035u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    unsigned NeedsSaveRegistration() const override { return 0; }
    void CollectChildren(VhdlChildren &children) const override;
    Array *GetWaveform() const { return _waveform; }
    VhdlExpression *GetCondition() const { return _condition; }

private:
    Array *_waveform;
    VhdlExpression *_condition;
};

// waveform when choices
class VhdlSelectedWaveform : public VhdlTreeNode {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlSelectedWaveform(Array *waveform, Array *choices);
    ~VhdlSelectedWaveform() override;
    VHDL_CLASS_TAG(0xc000006fu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    Array *GetWaveform() const { return _waveform; }
    Array *GetChoices() const { return _choices; }

private:
    Array *_waveform;
    Array *_choices;
};

// value [when condition]
class VhdlConditionalExpression : public VhdlTreeNode {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlConditionalExpression(VhdlExpression *value, VhdlExpression *condition);
    ~VhdlConditionalExpression() override;
    VHDL_CLASS_TAG(0xc00000b5u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlExpression *GetValue() const { return _value; }
    VhdlExpression *GetCondition() const { return _condition; }

private:
    VhdlExpression *_value;
    VhdlExpression *_condition;
};

// value when choices
class VhdlSelectedExpression : public VhdlTreeNode {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlSelectedExpression(VhdlExpression *value, Array *choices);
    ~VhdlSelectedExpression() override;
    VHDL_CLASS_TAG(0xc00000b4u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlExpression *GetValue() const { return _value; }
    Array *GetChoices() const { return _choices; }

private:
    VhdlExpression *_value;
    Array *_choices;
};

// ==== Block headers and alternatives ====

// generic clause [generic map] of a block header
class VhdlBlockGenerics : public VhdlTreeNode {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlBlockGenerics(Array *generic_clause, Array *generic_map);
    ~VhdlBlockGenerics() override;
    VHDL_CLASS_TAG(0xc000000fu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    Array *GetGenericClause() const { return _generic_clause; }
    Array *GetGenericMapAspect() const { return _generic_map; }

private:
    Array *_generic_clause;
    Array *_generic_map;
};

// port clause [port map] of a block header
class VhdlBlockPorts : public VhdlTreeNode {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlBlockPorts(Array *port_clause, Array *port_map);
    ~VhdlBlockPorts() override;
    VHDL_CLASS_TAG(0xc0000003u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    Array *GetPortClause() const { return _port_clause; }
    Array *GetPortMapAspect() const { return _port_map; }

private:
    Array *_port_clause;
    Array *_port_map;
};

// when choices => statements
class VhdlCaseStatementAlternative : public VhdlTreeNode {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlCaseStatementAlternative(Array *choices, Array *statements);
    ~VhdlCaseStatementAlternative() override;
    VHDL_CLASS_TAG(0xc000002au)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    Array *GetChoices() const { return _choices; }
    Array *GetStatements() const { return _statements; }

private:
    Array *_choices;
    Array *_statements;
};

// elsif condition then statements
class VhdlElsif : public VhdlTreeNode {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlElsif(VhdlExpression *condition, Array *statements);
    ~VhdlElsif() override;
    VHDL_CLASS_TAG(0xc000007au)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlExpression *GetCondition() const { return _condition; }
    Array *GetStatements() const { return _statements; }

private:
    VhdlExpression *_condition;
    Array *_statements;
};

// An entity class of a group template, with its box mark.
class VhdlEntityClassEntry : public VhdlTreeNode {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlEntityClassEntry(unsigned entity_class, unsigned box);
    VHDL_CLASS_TAG(0xc000002bu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    unsigned LocalSignature() const override;
    unsigned GetEntityClass() const { return _entity_class; }
    unsigned IsBox() const { return _box; }

private:
    unsigned short _entity_class;
    unsigned short _box;
};

// names : mode (view) indication of a mode view
class VhdlModeViewElement : public VhdlTreeNode {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlModeViewElement(Array *element_names, VhdlModeViewIndication *indication);
    ~VhdlModeViewElement() override;
    VHDL_CLASS_TAG(0xc00000d4u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    Array *GetElementNames() const { return _element_names; }
    VhdlModeViewIndication *GetIndication() const { return _indication; }

private:
    Array *_element_names;
    VhdlModeViewIndication *_indication;
};

// ==== Configurations ====

class VhdlConfigurationItem : public VhdlTreeNode {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlConfigurationItem(LineFileWord location = 0) : VhdlTreeNode(location) {}
};

// for block_spec use_clauses items end for;
class VhdlBlockConfiguration : public VhdlConfigurationItem {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlBlockConfiguration(VhdlName *block_spec, Array *use_clauses, Array *items, VhdlScope *scope);
    ~VhdlBlockConfiguration() override;
    VHDL_CLASS_TAG(0xc0000064u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlScope *LocalScope() const override { return _scope; }
    VhdlName *GetBlockSpec() const { return _block_spec; }
    Array *GetUseClauses() const { return _use_clauses; }
    Array *GetConfigurationItems() const { return _items; }
    // The name the block specification gives (an architecture, a block or generate label),
    // without its index; null when none.
    const char *BlockName() const;
    // An instance bound twice by the component configurations of a block configuration, or by
    // the configuration specifications of a declarative part, is reported.
    static void CheckInstancesConfiguredOnce(const Array *items);

private:
    VhdlName *_block_spec;
    Array *_use_clauses;
    Array *_items;
    VhdlScope *_scope;
};

// for component_spec [binding;] [block configuration] end for;
class VhdlComponentConfiguration : public VhdlConfigurationItem {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlComponentConfiguration(VhdlComponentSpec *component_spec, VhdlBindingIndication *binding,
                               VhdlBlockConfiguration *block_configuration, VhdlScope *scope);
    ~VhdlComponentConfiguration() override;
    VHDL_CLASS_TAG(0xc0000042u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlScope *LocalScope() const override { return _scope; }
    VhdlComponentSpec *GetComponentSpec() const { return _component_spec; }
    VhdlBindingIndication *GetBindingIndication() const { return _binding; }
    VhdlBlockConfiguration *GetBlockConfiguration() const { return _block_configuration; }

private:
    VhdlComponentSpec *_component_spec;
    VhdlBindingIndication *_binding;
    VhdlBlockConfiguration *_block_configuration;
    VhdlScope *_scope;
};

#endif
