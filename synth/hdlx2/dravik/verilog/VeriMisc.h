// Small parse-tree nodes held by module items and statements: attribute instances
// '(* name = value, ... *)' with their specs, case items, clocking directions, strengths,
// specify paths, net and defparam assignments, configuration rules with their use
// clauses and randsequence productions; and the roots of the type information and of
// the elaboration constraints.
#ifndef DRAVIK_VERI_MISC_H
#define DRAVIK_VERI_MISC_H

#include "Array.h"
#include "VeriTreeNode.h"
#include "VeriConstraint.h"
#include "VeriTypeInfo.h"

class VeriIdRef;
class VeriAttributeInstance;
class VeriLibrary;
class VeriModule;

// ==== Attributes ====

// One name = value of an attribute instance.
class VeriAttributeSpec final : public VeriTreeNode {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildTreeNode(VeriTreeNode *old_node, VeriTreeNode *new_node, unsigned delete_old) override;
    VeriAttributeSpec(const VeriAttributeSpec &node, VeriMapForCopy &id_map);
    virtual VeriAttributeSpec *Copy(VeriMapForCopy &id_map) const;
    // Takes the name node and the value over; a null value becomes the literal 1 without
    // location (the value of an attribute written without one).
    VeriAttributeSpec(VeriIdRef *name, VeriExpression *value);
    ~VeriAttributeSpec() override;
    unsigned GetClassId() const override { return ID_VeriAttributeSpec; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned CalculateSignature() const override;
    unsigned CalculateElabSignature() const override;

    const char *GetAttributeName() const;
    const char *Name() const { return GetAttributeName(); }
    VeriIdRef *GetNameNode() const { return _name; }
    VeriExpression *GetValue() const { return _value; }
    // 1 for the value supplied to an attribute written without one.
    unsigned HasImplicitValue() const;
    // Stores the value and returns the one it replaces (the caller owns it).
    VeriExpression *SetValue(VeriExpression *value);
    VeriExpression *TakeValue();
    VeriAttributeInstance *GetOwner() const { return _owner; }
    // Set once, by the instance that takes the spec.
    void SetOwner(VeriAttributeInstance *owner);
    // Specs the kernel attaches for its own use have names that begin with a blank.
    unsigned IsInternal() const;

protected:
    VeriIdRef *_name;
    VeriExpression *_value;
    VeriAttributeInstance *_owner;
};

// One '(* ... *)' attribute instance: spec name -> VeriAttributeSpec*, duplicate names
// allowed, in insertion order.
class VeriAttributeInstance : public VeriTreeNode {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) final;
    unsigned ReplaceChildTreeNode(VeriTreeNode *old_node, VeriTreeNode *new_node, unsigned delete_old) final;
    VeriAttributeInstance(const VeriAttributeInstance &node, VeriMapForCopy &id_map);
    virtual VeriAttributeInstance *Copy(VeriMapForCopy &id_map) const;
    // One spec of that name and value (null value: the literal 1).
    VeriAttributeInstance(const char *name, VeriExpression *value);
    // Takes a map of specs over (null allowed).
    explicit VeriAttributeInstance(Map *specs);
    ~VeriAttributeInstance() override;
    unsigned GetClassId() const final { return ID_VeriAttributeInstance; }
    void Accept(VeriVisitor &visitor) final;
    void PrettyPrint(std::ostream &f, unsigned level) const final;
    unsigned CalculateSignature() const final;
    unsigned CalculateElabSignature() const final;

    Map *GetSpecs() const { return _specs; }
    // The newest spec of that name, or null.
    VeriAttributeSpec *GetSpec(const char *name) const;
    // Adds the spec beside any of the same name; 0 for a null spec.
    unsigned AddSpec(VeriAttributeSpec *spec);
    // Gives the newest spec of the name the value (the old value is deleted; a null value
    // changes nothing): 1. Without such a spec: 0, and the value stays the caller's.
    unsigned SetSpecValue(const char *name, VeriExpression *value);
    // Deletes this very spec; 1 when it was one of ours.
    unsigned RemoveSpec(VeriAttributeSpec *spec);
    // Deletes every spec of the name; their number.
    unsigned RemoveSpecs(const char *name);
    // Re-inserts the specs so that the Map keeps no slots of removed ones.
    void CompactSpecs();
    unsigned NumSpecs() const;
    // No spec has a name that does not begin with a blank (also for no spec at all).
    unsigned IsInternalOnly() const;

protected:
    // After removals: no holes, and no Map when it is empty.
    void TidySpecs();

    Map *_specs;
};

// ==== Case items ====

class VeriCaseItem final : public VeriTreeNode {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old) override;
    VeriCaseItem(const VeriCaseItem &node, VeriMapForCopy &id_map);
    // Takes the conditions (null or empty for 'default'), the statement and the scope over.
    VeriCaseItem(Array *conditions, VeriStatement *stmt, VeriScope *scope = nullptr);
    ~VeriCaseItem() override;
    unsigned GetClassId() const override { return ID_VeriCaseItem; }
    void Accept(VeriVisitor &visitor) override;
    // Item expressions are data types when the case expression is a type.
    void Resolve(VeriScope *scope, unsigned context, unsigned of_type = 0);
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriScope *LocalScope() const override { return _scope; }
    Array *GetConditions() const { return _conditions; }
    VeriStatement *GetStatement() const { return _stmt; }
    unsigned IsDefault() const { return !_conditions || !_conditions->Size(); }

protected:
    Array *_conditions;
    VeriStatement *_stmt;
    VeriTreeNode *_extra;
    VeriScope *_scope;
};

// An item of a property 'case'.
class VeriCaseOperatorItem final : public VeriTreeNode {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriCaseOperatorItem(const VeriCaseOperatorItem &node, VeriMapForCopy &id_map);
    VeriCaseOperatorItem(Array *conditions, VeriExpression *property_expr);
    ~VeriCaseOperatorItem() override;
    unsigned GetClassId() const override { return ID_VeriCaseOperatorItem; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    Array *GetConditions() const { return _conditions; }
    VeriExpression *GetPropertyExpr() const { return _property_expr; }
    unsigned IsDefault() const { return !_conditions || !_conditions->Size(); }

protected:
    Array *_conditions;
    VeriExpression *_property_expr;
};

// A branch of a case generate, with the generate scope of its item.
class VeriGenerateCaseItem final : public VeriTreeNode {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old) override;
    VeriGenerateCaseItem(const VeriGenerateCaseItem &node, VeriMapForCopy &id_map);
    VeriGenerateCaseItem(Array *conditions, VeriModuleItem *item, VeriScope *scope);
    ~VeriGenerateCaseItem() override;
    unsigned GetClassId() const override { return ID_VeriGenerateCaseItem; }
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context, unsigned of_type = 0);
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriScope *LocalScope() const override { return _scope; }
    Array *GetConditions() const { return _conditions; }
    VeriModuleItem *GetItem() const { return _item; }
    unsigned IsDefault() const { return !_conditions || !_conditions->Size(); }

protected:
    Array *_conditions;
    VeriModuleItem *_item;
    VeriScope *_scope;
};

// ==== Clocking directions, strengths, paths, assignments ====

// A direction entry of a clocking block with its skew.
class VeriClockingDirection final : public VeriTreeNode {
public:
    unsigned ReplaceChildDelayOrEventControl(VeriDelayOrEventControl *old_node, VeriDelayOrEventControl *new_node, unsigned delete_old) override;
    VeriClockingDirection(const VeriClockingDirection &node, VeriMapForCopy &id_map);
    VeriClockingDirection *Copy(VeriMapForCopy &id_map) const;
    VeriClockingDirection(unsigned direction, unsigned edge, VeriDelayOrEventControl *control);
    ~VeriClockingDirection() override;
    unsigned GetClassId() const override { return ID_VeriClockingDirection; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned GetDirection() const { return _direction; }
    // A skew gets its direction afterwards.
    void SetDirection(unsigned direction) { _direction = direction; }
    unsigned GetEdge() const { return _edge; }
    VeriDelayOrEventControl *GetControl() const { return _control; }

protected:
    unsigned _direction;
    unsigned _edge;
    VeriDelayOrEventControl *_control;
};

// A drive or charge strength; the second token is 0 for a charge strength.
class VeriStrength final : public VeriTreeNode {
public:
    VeriStrength(const VeriStrength &node, VeriMapForCopy &id_map);
    VeriStrength *Copy(VeriMapForCopy &id_map) const;
    VeriStrength(unsigned lval, unsigned rval);
    unsigned GetClassId() const override { return ID_VeriStrength; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned GetLVal() const { return _lval; }
    unsigned GetRVal() const { return _rval; }
    // highz1, pull1, strong1, supply1 and weak1.
    static unsigned IsStrength1(unsigned token);

protected:
    unsigned _lval;
    unsigned _rval;
};

// A specify path description.
class VeriPath final : public VeriTreeNode {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriPath(const VeriPath &node, VeriMapForCopy &id_map);
    VeriPath(unsigned edge, Array *in_terminals, unsigned polarity, unsigned path_token, Array *out_terminals,
             unsigned data_polarity, VeriExpression *data_source);
    VeriPath(Array *in_terminals, unsigned polarity, unsigned path_token, Array *out_terminals);
    ~VeriPath() override;
    unsigned GetClassId() const override { return ID_VeriPath; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned GetEdge() const { return _edge; }
    unsigned GetPolarity() const { return _polarity; }
    unsigned GetPathToken() const { return _path_token; }
    Array *GetInTerminals() const { return _in_terminals; }
    Array *GetOutTerminals() const { return _out_terminals; }
    unsigned GetDataPolarity() const { return _data_polarity; }
    VeriExpression *GetDataSource() const { return _data_source; }

protected:
    unsigned _polarity;
    unsigned _path_token;
    unsigned _edge;
    Array *_in_terminals;
    Array *_out_terminals;
    unsigned _data_polarity;
    VeriExpression *_data_source;
};

// The target and value of a continuous assign, a procedural assign or a force.
class VeriNetRegAssign final : public VeriTreeNode {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriNetRegAssign(const VeriNetRegAssign &node, VeriMapForCopy &id_map);
    VeriNetRegAssign *Copy(VeriMapForCopy &id_map) const;
    VeriNetRegAssign(VeriExpression *lval, VeriExpression *val);
    ~VeriNetRegAssign() override;
    unsigned GetClassId() const override { return ID_VeriNetRegAssign; }
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context);
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriExpression *GetLValue() const { return _lval; }
    VeriExpression *GetRValue() const { return _val; }

protected:
    VeriExpression *_lval;
    VeriExpression *_val;
};

class VeriDefParamAssign final : public VeriTreeNode {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriDefParamAssign(const VeriDefParamAssign &node, VeriMapForCopy &id_map);
    // The path keeps its last part a plain name even when it is spelled like a method.
    VeriDefParamAssign(VeriName *lval, VeriExpression *val);
    ~VeriDefParamAssign() override;
    unsigned GetClassId() const override { return ID_VeriDefParamAssign; }
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context);
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriName *GetLVal() const { return _lval; }
    VeriExpression *GetRVal() const { return _val; }

protected:
    VeriName *_lval;
    VeriExpression *_val;
};

// ==== Configuration rules ====

class VeriUseClause final : public VeriTreeNode {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriUseClause(const VeriUseClause &node, VeriMapForCopy &id_map);
    virtual VeriUseClause *Copy(VeriMapForCopy &id_map) const;
    // Only named (or open) parameter values are allowed; '#()' leaves an empty Array.
    VeriUseClause(VeriName *cell_name, unsigned is_config, Array *param_assigns);
    ~VeriUseClause() override;
    unsigned GetClassId() const override { return ID_VeriUseClause; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriName *GetCellName() const { return _cell_name; }
    unsigned IsConfig() const { return _is_config; }
    Array *GetParamAssigns() const { return _param_assigns; }
    // The unit the clause names, looked up with 'work' standing for the current library
    // first; may create the library of the prefix.
    VeriModule *GetDesignUnit(VeriLibrary *current_library) const;
    const char *GetName() const;
    // The library prefix of the unit name, or null.
    const char *GetLibraryName() const;

protected:
    VeriName *_cell_name;
    unsigned _is_config : 1;
    Array *_param_assigns;
};

class VeriConfigRule : public VeriTreeNode {
public:
    VeriConfigRule(const VeriConfigRule &node, VeriMapForCopy &id_map);
    virtual VeriConfigRule *Copy(VeriMapForCopy &id_map) const;
    ~VeriConfigRule() override;
    void Accept(VeriVisitor &visitor) override;
    virtual unsigned IsInstanceConfig() const { return 0; }
    virtual unsigned IsCellConfig() const { return 0; }
    virtual unsigned IsDefaultConfig() const { return 0; }
    virtual VeriName *GetCellName() const { return nullptr; }
    virtual VeriName *GetInstanceName() const { return nullptr; }
    virtual VeriUseClause *GetUseClause() const { return nullptr; }
    // Adds the unit name of the use clause when it may come from the library named.
    virtual void ResolveCell(Set * /*names*/, const char * /*library_name*/) const {}
    // Warns when the instance path starts with none of the design cells.
    virtual void CheckInstancePath(const Array * /*design_names*/) const {}
    Array *GetLiblist() const { return _liblist; }

protected:
    // Takes the library names (strings) over.
    explicit VeriConfigRule(Array *liblist);
    // The use-clause part of cell and instance rules.
    static void AddUseClauseCell(const VeriUseClause *use_clause, Set *names, const char *library_name);

    Array *_liblist;
};

class VeriDefaultConfig final : public VeriConfigRule {
public:
    VeriDefaultConfig(const VeriDefaultConfig &node, VeriMapForCopy &id_map);
    VeriConfigRule *Copy(VeriMapForCopy &id_map) const override;
    explicit VeriDefaultConfig(Array *liblist);
    unsigned GetClassId() const override { return ID_VeriDefaultConfig; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsDefaultConfig() const override { return 1; }
};

class VeriCellConfig final : public VeriConfigRule {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildUseClause(VeriUseClause *old_node, VeriUseClause *new_node, unsigned delete_old) override;
    VeriCellConfig(const VeriCellConfig &node, VeriMapForCopy &id_map);
    VeriConfigRule *Copy(VeriMapForCopy &id_map) const override;
    VeriCellConfig(VeriName *cell_name, Array *liblist);
    VeriCellConfig(VeriName *cell_name, VeriUseClause *use_clause);
    ~VeriCellConfig() override;
    unsigned GetClassId() const override { return ID_VeriCellConfig; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsCellConfig() const override { return 1; }
    VeriName *GetCellName() const override { return _cell_name; }
    VeriUseClause *GetUseClause() const override { return _use_clause; }
    void ResolveCell(Set *names, const char *library_name) const override;

protected:
    VeriName *_cell_name;
    VeriUseClause *_use_clause;
};

class VeriInstanceConfig final : public VeriConfigRule {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildUseClause(VeriUseClause *old_node, VeriUseClause *new_node, unsigned delete_old) override;
    VeriInstanceConfig(const VeriInstanceConfig &node, VeriMapForCopy &id_map);
    VeriConfigRule *Copy(VeriMapForCopy &id_map) const override;
    VeriInstanceConfig(VeriName *inst_name, Array *liblist);
    VeriInstanceConfig(VeriName *inst_name, VeriUseClause *use_clause);
    ~VeriInstanceConfig() override;
    unsigned GetClassId() const override { return ID_VeriInstanceConfig; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsInstanceConfig() const override { return 1; }
    VeriName *GetInstanceName() const override { return _inst_name; }
    VeriUseClause *GetUseClause() const override { return _use_clause; }
    void ResolveCell(Set *names, const char *library_name) const override;
    void CheckInstancePath(const Array *design_names) const override;

protected:
    VeriName *_inst_name;
    VeriUseClause *_use_clause;
};

// ==== Randsequence productions ====

// One production of a randsequence; it records itself in its identifier.
class VeriProduction final : public VeriTreeNode {
public:
    unsigned ReplaceChildDataType(VeriDataType *old_node, VeriDataType *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildProductionItem(VeriProductionItem *old_node, VeriProductionItem *new_node, unsigned delete_old) override;
    VeriProduction(const VeriProduction &node, VeriMapForCopy &id_map);
    VeriProduction(VeriDataType *data_type, VeriIdDef *id, Array *ports, Array *rules, VeriScope *scope);
    explicit VeriProduction(VeriIdDef *id) : VeriProduction(nullptr, id, nullptr, nullptr, nullptr) {}
    ~VeriProduction() override;
    unsigned GetClassId() const override { return ID_VeriProduction; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriIdDef *GetId() const override { return _id; }
    VeriScope *LocalScope() const override { return _scope; }
    Array *GetItems() const override { return _rules; }
    // The production forgets its identifier without deleting it.
    void ResetId() { _id = nullptr; }
    VeriDataType *GetDataType() const { return _data_type; }
    Array *GetPorts() const { return _ports; }
    Array *GetPortIds() const { return _port_ids; }
    void *GetProductionLink() const { return _link; }
    void SetProductionLink(void *link) { _link = link; }

protected:
    VeriDataType *_data_type;
    VeriIdDef *_id;
    Array *_ports;
    Array *_rules;
    Array *_port_ids;
    VeriScope *_scope;
    void *_link;
};

// One rule of a production.
class VeriProductionItem final : public VeriTreeNode {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old) override;
    VeriProductionItem(const VeriProductionItem &node, VeriMapForCopy &id_map);
    VeriProductionItem(unsigned is_rand_join, VeriExpression *rand_join_expr, Array *items);
    ~VeriProductionItem() override;
    unsigned GetClassId() const override { return ID_VeriProductionItem; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    Array *GetItems() const override { return _items; }
    unsigned IsRandJoin() const { return _is_rand_join ? 1 : 0; }
    VeriExpression *GetRandJoinExpr() const { return _rand_join_expr; }
    VeriExpression *GetWeight() const { return _weight; }
    VeriStatement *GetCodeBlock() const { return _code_block; }
    // Each setter deletes what it replaces.
    void SetWeight(VeriExpression *weight);
    void SetCodeBlock(VeriStatement *code_block);

protected:
    int _is_rand_join;
    VeriExpression *_rand_join_expr;
    Array *_items;
    VeriExpression *_weight;
    VeriStatement *_code_block;
};


#endif
