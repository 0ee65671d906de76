// The Verilog-AMS parse-tree classes: analog events, operators and infinity in
// expressions; contribution statements and paramset statements; analog blocks, branches,
// natures, disciplines with their items, connect rules with their items, value-range
// constraints; connect modules and paramsets.
#ifndef DRAVIK_VERI_AMS_H
#define DRAVIK_VERI_AMS_H

#include "VeriExpression.h"
#include "VeriModule.h"
#include "VeriStatement.h"

// ==== Expressions ====

// cross, above, initial_step, final_step, timer, absdelta with their arguments.
class VeriAmsAnalogEventExpr final : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriAmsAnalogEventExpr(const VeriAmsAnalogEventExpr &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriAmsAnalogEventExpr(unsigned event_token, Array *args);
    ~VeriAmsAnalogEventExpr() override;
    unsigned GetClassId() const override { return ID_VeriAmsAnalogEventExpr; }
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    // Counts its arguments; initial_step and final_step belong in analog blocks.
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned GetEventToken() const { return _event_token; }
    Array *GetArgs() const { return _args; }

protected:
    unsigned _event_token;
    Array *_args;
};

// An analog operator or built-in mathematical or noise function call.
class VeriAmsBuiltInFuncCall final : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriAmsBuiltInFuncCall(const VeriAmsBuiltInFuncCall &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriAmsBuiltInFuncCall(unsigned function_token, Array *args);
    ~VeriAmsBuiltInFuncCall() override;
    unsigned GetClassId() const override { return ID_VeriAmsBuiltInFuncCall; }
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    // Counts its arguments; an analog operator other than ddx belongs in an analog block.
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    // ddt to last_crossing.
    unsigned IsAnalogOperator() const override;
    // Every argument is constant.
    unsigned IsConstExpr() const override;
    unsigned GetFunctionToken() const { return _function_token; }
    Array *GetArgs() const { return _args; }

protected:
    unsigned _function_token;
    Array *_args;
};

// 'inf' as a bound: 1 for minus infinity.
class VeriAmsInf final : public VeriExpression {
public:
    VeriAmsInf(const VeriAmsInf &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    explicit VeriAmsInf(unsigned is_negative);
    unsigned GetClassId() const override { return ID_VeriAmsInf; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsAmsInf() const override { return 1; }
    unsigned IsNegative() const { return _token ? 1 : 0; }

protected:
    unsigned _token;
};

// A net or port type with a discipline: electrical [3:0].
class VeriDisciplinedType final : public VeriDataType {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    VeriDisciplinedType(const VeriDisciplinedType &node, VeriMapForCopy &id_map);
    VeriDataType *CopyDataType(VeriMapForCopy &id_map) const override;
    VeriDisciplinedType(unsigned type, unsigned signing, VeriRange *dimensions, VeriName *discipline_name);
    ~VeriDisciplinedType() override;
    unsigned GetClassId() const override { return ID_VeriDisciplinedType; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriIdDef *GetDisciplineId() const override;
    VeriIdDef *GetId() const override { return GetDisciplineId(); }
    VeriName *GetDisciplineName() const { return _discipline_name; }

protected:
    VeriName *_discipline_name;
};

// ==== Statements ====

// 'target <+ value'.
class VeriAmsBranchContribution final : public VeriStatement {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriAmsBranchContribution(const VeriAmsBranchContribution &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    VeriAmsBranchContribution(VeriExpression *target, VeriExpression *value);
    ~VeriAmsBranchContribution() override;
    unsigned GetClassId() const override { return ID_VeriAmsBranchContribution; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriExpression *GetTarget() const { return _target; }
    VeriExpression *GetValue() const { return _value; }

protected:
    VeriExpression *_target;
    VeriExpression *_value;
};

// 'target : equation'.
class VeriAmsIndirectBranchAssign final : public VeriStatement {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriAmsIndirectBranchAssign(const VeriAmsIndirectBranchAssign &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    VeriAmsIndirectBranchAssign(VeriExpression *target, VeriExpression *equation);
    ~VeriAmsIndirectBranchAssign() override;
    unsigned GetClassId() const override { return ID_VeriAmsIndirectBranchAssign; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriExpression *GetTarget() const { return _target; }
    VeriExpression *GetEquation() const { return _equation; }

protected:
    VeriExpression *_target;
    VeriExpression *_equation;
};

// '.name = value;' of a paramset.
class VeriAmsParamsetStmt final : public VeriStatement {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriAmsParamsetStmt(const VeriAmsParamsetStmt &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    // Takes the name text over.
    VeriAmsParamsetStmt(char *param_name, VeriExpression *value);
    ~VeriAmsParamsetStmt() override;
    unsigned GetClassId() const override { return ID_VeriAmsParamsetStmt; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    const char *GetParamName() const { return _param_name; }
    VeriExpression *GetValue() const { return _value; }
    VeriIdDef *GetParamId() const { return _param_id; }
    void SetParamId(VeriIdDef *id) { _param_id = id; }
    // The value, and the parameter named, looked up in the target module of the paramset.
    void Resolve(VeriScope *scope, unsigned context) override;

protected:
    char *_param_name;
    VeriExpression *_value;
    VeriIdDef *_param_id;
};

// ==== Module items ====

// 'aliasparam alias = target;'.
class VeriAmsAliasParamDecl final : public VeriModuleItem {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    VeriAmsAliasParamDecl(const VeriAmsAliasParamDecl &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriAmsAliasParamDecl(VeriIdDef *alias, VeriName *target);
    ~VeriAmsAliasParamDecl() override;
    unsigned GetClassId() const override { return ID_VeriAmsAliasParamDecl; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsDataDecl() const override { return 1; }
    VeriIdDef *GetId() const override { return _alias; }
    VeriName *GetTarget() const { return _target; }
    // The alias stands for the parameter the target names.
    void Resolve(VeriScope *scope, unsigned context) override;

protected:
    VeriIdDef *_alias;
    VeriName *_target;
};

class VeriAmsAnalogBlock final : public VeriModuleItem {
public:
    unsigned ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old) override;
    VeriAmsAnalogBlock(const VeriAmsAnalogBlock &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    explicit VeriAmsAnalogBlock(VeriStatement *stmt);
    ~VeriAmsAnalogBlock() override;
    unsigned GetClassId() const override { return ID_VeriAmsAnalogBlock; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    // Resolves the statement, then refuses what an analog block may not hold.
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriStatement *GetStatement() const override { return _stmt; }

    // 1 while the statement of an analog block is resolved.
    static unsigned _within_analog_block;

protected:
    VeriStatement *_stmt;
};

class VeriAmsBranchDecl final : public VeriModuleItem {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriAmsBranchDecl(const VeriAmsBranchDecl &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    // The branch identifiers point back at the declaration; only the Array is owned.
    VeriAmsBranchDecl(Array *terminals, Array *branch_ids);
    ~VeriAmsBranchDecl() override;
    unsigned GetClassId() const override { return ID_VeriAmsBranchDecl; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    Array *GetBranchTerminals() const override { return _terminals; }
    Array *GetIds() const override { return _branch_ids; }
    // Binds the terminals and checks their disciplines; a node named twice is reported.
    void Resolve(VeriScope *scope, unsigned context) override;
    // The net a terminal names: itself, the operand of a port branch <p>, the prefix of a
    // selection; null for none.
    static const VeriIdDef *TerminalId(const VeriExpression *terminal);
    // The continuity and compatibility of the terminals' disciplines; in_var_usage counts
    // the errors as the variable-usage pass's.
    void CheckTerminalDisciplines(unsigned in_var_usage) const;

protected:
    Array *_terminals;
    Array *_branch_ids;
};

class VeriAmsConnectRule final : public VeriModuleItem {
public:
    VeriAmsConnectRule(const VeriAmsConnectRule &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriAmsConnectRule(VeriIdDef *id, Array *items);
    ~VeriAmsConnectRule() override;
    unsigned GetClassId() const override { return ID_VeriAmsConnectRule; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriIdDef *GetId() const override { return _id; }
    void ResetId() override { _id = nullptr; }
    Array *GetItems() const override { return _items; }
    void Resolve(VeriScope *scope, unsigned context) override;

protected:
    VeriIdDef *_id;
    Array *_items;
};

class VeriAmsDiscipline final : public VeriModuleItem {
public:
    // The discipline declaration an identifier names, or null.
    static const VeriAmsDiscipline *Of(const VeriIdDef *id);
    unsigned ReplaceChildAmsDisciplineItem(VeriAmsDisciplineItem *old_node, VeriAmsDisciplineItem *new_node, unsigned delete_old) override;
    VeriAmsDiscipline(const VeriAmsDiscipline &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriAmsDiscipline(VeriIdDef *id, Array *items);
    ~VeriAmsDiscipline() override;
    unsigned GetClassId() const override { return ID_VeriAmsDiscipline; }
    void Accept(VeriVisitor &visitor) override;
    // Binds the natures; one nature is not both potential and flow, and an attribute
    // override sets only abstol, ddt_nature or idt_nature.
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriIdDef *GetId() const override { return _id; }
    void ResetId() override { _id = nullptr; }
    Array *GetDisciplineItems() const { return _items; }
    // The nature identifier of the first potential (or flow) binding, or null.
    VeriIdDef *GetBoundNatureId(unsigned potential) const;
    // Whether a branch may join a terminal of the other discipline to one of this: a
    // discipline without nature binding fits any; otherwise the same domain (continuous
    // when none is bound) and compatible potential and flow natures where both bind them.
    unsigned IsCompatible(const VeriAmsDiscipline *other) const;

protected:
    VeriIdDef *_id;
    Array *_items;
};

class VeriAmsNature final : public VeriModuleItem {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    VeriAmsNature(const VeriAmsNature &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriAmsNature(VeriIdDef *id, VeriName *parent, Array *attributes);
    ~VeriAmsNature() override;
    unsigned GetClassId() const override { return ID_VeriAmsNature; }
    void Accept(VeriVisitor &visitor) override;
    // A base nature sets abstol, access and units; a derived one keeps its base's units and
    // access and derives from a nature.
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriIdDef *GetId() const override { return _id; }
    void ResetId() override { _id = nullptr; }
    VeriName *GetParent() const { return _parent; }
    Array *GetNatureAttributes() const { return _attributes; }
    // The value of the named attribute (the first of that name), or null.
    VeriExpression *GetNatureAttribute(const char *name) const;
    // After an attribute was replaced; a repeated name is reported and the first stays.
    void RebuildAttributeMap();
    // The nature this one derives from: a plain parent name, or the potential or flow nature
    // of the discipline a parent written discipline.potential names (a prefix that is no
    // discipline is reported); null without one.
    VeriIdDef *GetParentNature() const;
    // The last nature up the parent chain; null for a nature without parent.
    VeriIdDef *GetBaseNature() const;
    // The other nature (not this one) is on this nature's parent chain.
    unsigned DerivesFrom(const VeriAmsNature *other) const;
    // Related by derivation or a shared base, else the base natures (the natures themselves
    // without one) have the same units text.
    unsigned IsCompatible(const VeriAmsNature *other) const;
    // This nature or an ancestor sets "access" to the name.
    unsigned HasAccess(const char *name) const;
    // The nature declaration an identifier names, or null.
    static const VeriAmsNature *Of(const VeriIdDef *id);

protected:
    VeriIdDef *_id;
    VeriName *_parent;
    Array *_attributes;
    Map *_attribute_map;
};

// ==== Discipline items ====

class VeriAmsDisciplineItem : public VeriTreeNode {
public:
    VeriAmsDisciplineItem(const VeriAmsDisciplineItem &node, VeriMapForCopy &id_map);
    virtual VeriAmsDisciplineItem *Copy(VeriMapForCopy &id_map) const = 0;
    void Accept(VeriVisitor &visitor) override;
    virtual unsigned IsNatureBinding() const { return 0; }
    virtual unsigned IsDomainBinding() const { return 0; }
    virtual unsigned IsAttributeOverride() const { return 0; }
    virtual const char *GetBoundNatureName() const { return nullptr; }
    virtual VeriName *GetBoundNature() const { return nullptr; }
    virtual unsigned GetDomainKind() const { return 0; }
    virtual VeriName *GetAttributeName() const { return nullptr; }
    virtual VeriExpression *GetAttributeValue() const { return nullptr; }

protected:
    VeriAmsDisciplineItem() {}
};

// 'potential nature;' or 'flow nature;'.
class VeriAmsNatureBinding final : public VeriAmsDisciplineItem {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    VeriAmsNatureBinding(const VeriAmsNatureBinding &node, VeriMapForCopy &id_map);
    VeriAmsDisciplineItem *Copy(VeriMapForCopy &id_map) const override;
    // Takes the keyword text and the nature name over.
    VeriAmsNatureBinding(char *keyword, VeriName *nature);
    ~VeriAmsNatureBinding() override;
    unsigned GetClassId() const override { return ID_VeriAmsNatureBinding; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsNatureBinding() const override { return 1; }
    const char *GetBoundNatureName() const override { return _keyword; }
    VeriName *GetBoundNature() const override { return _nature; }

protected:
    char *_keyword;
    VeriName *_nature;
};

// 'domain discrete;' or 'domain continuous;'.
class VeriAmsDomainBinding final : public VeriAmsDisciplineItem {
public:
    VeriAmsDomainBinding(const VeriAmsDomainBinding &node, VeriMapForCopy &id_map);
    VeriAmsDisciplineItem *Copy(VeriMapForCopy &id_map) const override;
    explicit VeriAmsDomainBinding(unsigned domain);
    unsigned GetClassId() const override { return ID_VeriAmsDomainBinding; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsDomainBinding() const override { return 1; }
    unsigned GetDomainKind() const override { return _domain; }

protected:
    unsigned _domain;
};

// 'potential.abstol = value;'.
class VeriAmsAttributeOverride final : public VeriAmsDisciplineItem {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriAmsAttributeOverride(const VeriAmsAttributeOverride &node, VeriMapForCopy &id_map);
    VeriAmsDisciplineItem *Copy(VeriMapForCopy &id_map) const override;
    VeriAmsAttributeOverride(VeriName *name, VeriExpression *value);
    ~VeriAmsAttributeOverride() override;
    unsigned GetClassId() const override { return ID_VeriAmsAttributeOverride; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsAttributeOverride() const override { return 1; }
    VeriName *GetAttributeName() const override { return _name; }
    VeriExpression *GetAttributeValue() const override { return _value; }

protected:
    VeriName *_name;
    VeriExpression *_value;
};

class VeriAmsDisciplineAttr final : public VeriAmsDisciplineItem {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriAmsDisciplineAttr(const VeriAmsDisciplineAttr &node, VeriMapForCopy &id_map);
    VeriAmsDisciplineItem *Copy(VeriMapForCopy &id_map) const override;
    VeriAmsDisciplineAttr(VeriName *name, VeriExpression *value);
    ~VeriAmsDisciplineAttr() override;
    unsigned GetClassId() const override { return ID_VeriAmsDisciplineAttr; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriName *GetAttributeName() const override { return _name; }
    VeriExpression *GetAttributeValue() const override { return _value; }

protected:
    VeriName *_name;
    VeriExpression *_value;
};

// ==== Connect-rule items ====

class VeriAmsConnectRuleItem : public VeriTreeNode {
public:
    VeriAmsConnectRuleItem(const VeriAmsConnectRuleItem &node, VeriMapForCopy &id_map);
    virtual VeriAmsConnectRuleItem *Copy(VeriMapForCopy &id_map) const = 0;
    void Accept(VeriVisitor &visitor) override;
    // Binds the names of the item (names of the wrong kind stay unbound).
    virtual void Resolve(VeriScope * /*scope*/, unsigned /*context*/) {}
    // The checks of the item against its connect module and disciplines, which static
    // elaboration runs once the units are known.
    virtual void ResolveConnectModuleParams(VeriScope * /*scope*/) {}

protected:
    VeriAmsConnectRuleItem() {}
};

// 'connect module mode #(...) [dir discipline, dir discipline];'.
class VeriAmsConnectInsertion final : public VeriAmsConnectRuleItem {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriAmsConnectInsertion(const VeriAmsConnectInsertion &node, VeriMapForCopy &id_map);
    VeriAmsConnectRuleItem *Copy(VeriMapForCopy &id_map) const override;
    VeriAmsConnectInsertion(VeriName *module_name, int mode, Array *param_overrides, unsigned first_direction,
                            VeriName *first_discipline, unsigned second_direction, VeriName *second_discipline);
    ~VeriAmsConnectInsertion() override;
    unsigned GetClassId() const override { return ID_VeriAmsConnectInsertion; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriName *GetModuleName() const { return _module_name; }
    int GetMode() const { return _mode; }
    Array *GetParamOverrides() const { return _param_overrides; }
    VeriName *GetFirstDiscipline() const { return _first_discipline; }
    VeriName *GetSecondDiscipline() const { return _second_discipline; }
    unsigned GetFirstDirection() const { return _first_direction; }
    unsigned GetSecondDirection() const { return _second_direction; }
    void Resolve(VeriScope *scope, unsigned context) override;
    void ResolveConnectModuleParams(VeriScope *scope) override;

protected:
    VeriName *_module_name;
    int _mode;
    Array *_param_overrides;
    VeriName *_first_discipline;
    VeriName *_second_discipline;
    unsigned _first_direction;
    unsigned _second_direction;
};

// 'connect d1, d2 resolveto d;'.
class VeriAmsConnectResolution final : public VeriAmsConnectRuleItem {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    VeriAmsConnectResolution(const VeriAmsConnectResolution &node, VeriMapForCopy &id_map);
    VeriAmsConnectRuleItem *Copy(VeriMapForCopy &id_map) const override;
    VeriAmsConnectResolution(Array *disciplines, VeriName *resolved);
    ~VeriAmsConnectResolution() override;
    unsigned GetClassId() const override { return ID_VeriAmsConnectResolution; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    Array *GetDisciplines() const { return _disciplines; }
    VeriName *GetResolved() const { return _resolved; }
    void Resolve(VeriScope *scope, unsigned context) override;
    void ResolveConnectModuleParams(VeriScope *scope) override;

protected:
    Array *_disciplines;
    VeriName *_resolved;
};

// ==== Nature attributes and value ranges ====

class VeriAmsNatureAttr final : public VeriTreeNode {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriAmsNatureAttr(const VeriAmsNatureAttr &node, VeriMapForCopy &id_map);
    VeriAmsNatureAttr *Copy(VeriMapForCopy &id_map) const;
    VeriAmsNatureAttr(VeriName *name, VeriExpression *value);
    ~VeriAmsNatureAttr() override;
    unsigned GetClassId() const override { return ID_VeriAmsNatureAttr; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriName *GetName() const { return _name; }
    VeriExpression *GetValue() const { return _value; }

protected:
    VeriName *_name;
    VeriExpression *_value;
};

// A 'from' or 'exclude' value range of a parameter: its bounds (the second may be
// absent) and whether each end is open.
class VeriAmsRangeConstraint final : public VeriTreeNode {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriAmsRangeConstraint(const VeriAmsRangeConstraint &node, VeriMapForCopy &id_map);
    VeriAmsRangeConstraint *Copy(VeriMapForCopy &id_map) const;
    VeriAmsRangeConstraint(VeriExpression *low, VeriExpression *high, unsigned low_open, unsigned high_open);
    ~VeriAmsRangeConstraint() override;
    unsigned GetClassId() const override { return ID_VeriAmsRangeConstraint; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriExpression *GetLow() const { return _low; }
    VeriExpression *GetHigh() const { return _high; }
    unsigned IsLowOpen() const { return _flags & 1u; }
    unsigned IsHighOpen() const { return (_flags >> 1) & 1u; }
    // 'from' or 'exclude'; the open flags stay.
    void SetRangeKind(unsigned token) { _flags = (_flags & 3u) | (token << 2); }
    unsigned GetRangeKind() const { return _flags >> 2; }
    // Whether the elaborated value of the parameter (of the type given) lies in the range: 1
    // also when anything is missing or a bound does not evaluate (VeriAms_ElabRanges.cpp).
    unsigned IsValueAllowed(const VeriIdDef *param, const VeriValue *value, const VeriConstraint *constraint) const;

protected:
    VeriExpression *_low;
    VeriExpression *_high;
    unsigned _flags;
};

// ==== Design units ====

class VeriAmsConnectModule final : public VeriModule {
public:
    VeriAmsConnectModule(const VeriAmsConnectModule &node, VeriMapForCopy &id_map);
    VeriModule *CopyUnit(VeriMapForCopy &id_map) const override;
    VeriAmsConnectModule(VeriIdDef *id, Array *parameter_ports, Array *ports, Array *items, VeriScope *scope)
        : VeriModule(id, parameter_ports, ports, items, scope) {}
    ~VeriAmsConnectModule() override { DestroyUnit(); }
    unsigned GetClassId() const override { return ID_VeriAmsConnectModule; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsAmsConnectModule() const override { return 1; }
    unsigned GetKeyword() const override { return 730; }
    // Two ports, of a continuous and a discrete discipline, in opposite directions or both
    // inout.
    void CheckConnectModule() const override;
};

class VeriAmsParamSet final : public VeriModule {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old) override;
    VeriAmsParamSet(const VeriAmsParamSet &node, VeriMapForCopy &id_map);
    VeriModule *CopyUnit(VeriMapForCopy &id_map) const override;
    VeriAmsParamSet(VeriIdDef *id, VeriName *target_name, Array *items, Array *paramset_stmts, VeriScope *scope);
    ~VeriAmsParamSet() override;
    unsigned GetClassId() const override { return ID_VeriAmsParamSet; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsParamset() const override { return 1; }
    Array *GetDeclItems() const override { return _items; }
    VeriName *GetTargetName() const { return _target_name; }
    Array *GetParamsetStatements() const { return _paramset_stmts; }
    // The unit's analysis, then the target module bound and the paramset statements resolved.
    void FinishAnalysis() override;
    // The module named by the target name (a paramset is followed to its own target); null
    // when none is found.
    VeriModule *GetTargetModule() const;

protected:
    VeriName *_target_name;
    Array *_paramset_stmts;
};

#endif
