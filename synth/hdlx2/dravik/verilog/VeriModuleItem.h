// Module items of the Verilog parse tree: everything in the body of a design unit, a
// generate region, a class or a subprogram that is not an expression.
//
// VeriModuleItem is the root: its qualifier word, the pending pragma attributes every new
// item takes, closing labels and the one insertion routine of the container items. Then,
// in this file: declarations (data, nets, clocking signals, subprograms and their DPI
// forms, let, properties, sequences, imports and exports, defparams, time units, aliases,
// continuous assignments, always and initial), instantiations and generate constructs,
// classes, covergroups, clocking blocks, modports and constraints, and the specify items
// and UDP tables. Statements (VeriStatement.h), design units (VeriModule.h) and the
// Verilog-AMS items (VeriAms.h) derive from the root too.
//
// An item owns its child expressions, data types, statements, nested items, scopes,
// strings and Arrays. Identifiers belong to the scope that declares them: an item points
// at the identifiers it declares, makes them point back, and detaches them when it goes.
#ifndef DRAVIK_VERI_MODULE_ITEM_H
#define DRAVIK_VERI_MODULE_ITEM_H

#include "Array.h"
#include "VeriTreeNode.h"

class VeriLibrary;
class VeriBaseValue;
class VeriConstEvalFrame;
class VeriGenerateElaborator;
class VeriModule;

class VeriDataFlow;

class VeriModuleItem : public VeriTreeNode {
public:
    // ---- RTL elaboration of statements (VeriStatement_Elab.cpp) ----
    // Elaborates the statement into the data flow of its process (null: none is active).
    virtual void ElaborateInDataFlow(VeriDataFlow *flow) const;

    // ---- Tree editing (VeriReplace.cpp) ----
    // Adds a port (name copied; the data type and port expression taken over) and answers
    // its identifier, or null; prepend makes it the first port.
    virtual VeriIdDef *AddPort(const char *name, unsigned dir, VeriDataType *data_type, VeriExpression *port_expr, unsigned prepend);
    // Removes the port, its declaration and its identifier; 1 when removed.
    virtual unsigned RemovePort(const char *name);
    // Puts the items of the list (taken over) after the old item's place, which becomes
    // null, and deletes the old item; a null list only deletes it. 1 when replaced.
    virtual unsigned ReplaceModuleItemWithList(VeriModuleItem *old_item, Array *new_items);
    // A bind directive takes its instantiation out of the binds of the unit it binds into.
    virtual void DetachFromBindTarget() {}
    VeriModuleItem(const VeriModuleItem &node, VeriMapForCopy &id_map);
    // Deep copy of the item; every concrete item class has its own.
    virtual VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const;
    // A copy of a unit or class under the name (null: a free name made from the old one),
    // added beside the original when add_copied_obj is set (VeriCopy_Units.cpp).
    virtual VeriModuleItem *CopyWithName(const char *name, VeriMapForCopy &id_map, unsigned add_copied_obj);
    // One declaration per identifier of a data or net declaration, in a new Array.
    virtual Array *CopyDeclWithNewIds(VeriMapForCopy &id_map) const;
    static Array *CopyModuleItemArray(const Array *items, VeriMapForCopy &id_map);
    // Takes the scanner's pending pragma attributes when the item starts on or after
    // their line.
    explicit VeriModuleItem(LineFileWord linefile = 0);
    ~VeriModuleItem() override {}
    void Accept(VeriVisitor &visitor) override;

    // Comments of an item stand on lines of their own before it, and after it on its
    // line or on later lines (VeriPrettyPrint.cpp).
    void PrettyPrintPreComments(std::ostream &f, unsigned level) const final;
    int PrettyPrintPostComments(std::ostream &f, unsigned level, unsigned newline) const final;

    // ---- Qualifiers ----
    // One bit per qualifier keyword written on the item; tokens outside the table share
    // bit 0 (a class uses it for 'interface'), 0 does nothing.
    unsigned GetQualifier(unsigned token) const final;
    void SetQualifier(unsigned token);
    unsigned GetQualifierWord() const { return _qualifiers & ~SIDE_LINK_BIT; }
    static unsigned QualifierBit(unsigned token);
    // Whether a unit was ever marked extern: until one is, no unit has an extern declaration to
    // be matched with (VeriIdDef::FindExternDeclaration).
    static unsigned ExternUnitSeen();
    // Whether an item was ever given a qualifier of bit 0: until one is, GetQualifier(VERI_INTERFACE)
    // answers 0 for every item.
    static unsigned InterfaceItemSeen();

    // ---- Core ----
    // Structural signatures (VeriModuleItem_Signature.cpp).
    unsigned CalculateSignature() const override;
    unsigned CalculateElabSignature() const override;
    virtual void Resolve(VeriScope * /*scope*/, unsigned /*context*/) {}
    // Variable-usage pass (VeriVarUsage*.cpp): analyses the item with the usage context
    // (null at module level) and answers the flow state; the root passes the state on.
    virtual unsigned VarUsage(VeriVarUsageContext * /*context*/, unsigned state) { return state; }
    // The item forgets its identifier without deleting it.
    virtual void ResetId() {}
    virtual void SetId(VeriIdDef * /*id*/) {}

    // ---- Constant evaluation (VeriExprEval_StatFunctions.cpp, _StatStatements.cpp) ----
    // The value of a call of this subprogram or let with the actual arguments, in a frame of
    // its own; null for items that are not constant functions.
    virtual VeriBaseValue *StaticEvaluateSubprogram(Array *args, VeriConstEvalFrame *frame, unsigned quiet) const;
    // Executes the statement in the frame; 1 to go on, 0 when it failed.
    virtual unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet);
    // Enters the local variables of the declarations into the frame with their initial or
    // default values; 0 when one is refused.
    static unsigned DeclareLocals(const Array *decls, VeriConstEvalFrame *frame, unsigned quiet);

    // ---- Static elaboration (VeriGenElab_Stat*.cpp) ----
    // Elaborates the item in its containing unit or block for the pseudo-tree nodes; 1 on
    // success. Generate constructs expand in place, instance and gate arrays break up.
    virtual unsigned StaticElaborateItem(VeriModuleItem *container, VeriLibrary *library, Array *nodes,
                                         void *unit_map, void *context, Set *pending_defparams);
    // The item's part of a generate expansion: a plain item is copied (copy flag 1) or moved
    // and handed to the elaborator; generate constructs expand.
    virtual void StaticElaborateGenerate(VeriGenerateElaborator *elaborator, unsigned copy, VeriScope *context_scope);

    // ---- Library binding ----
    // Registers the units this item instantiates as pending names of the user library
    // (the given one, else the present one); scope is the scope the item stands in.
    virtual void UpdateLibraryReference(VeriLibrary * /*library*/, VeriScope * /*scope*/) {}
    // Adds the names of the units this item instantiates to names.
    virtual void CollectInstantiatedUnits(Set * /*names*/, Set * /*visited*/, Set * /*defined*/) {}

    // ---- Kind tests (root answers 0) ----
    virtual VeriModuleItem *AsModuleInstantiation() { return nullptr; }
    virtual unsigned IsModule() const { return 0; }
    virtual unsigned IsCompilationUnit() const { return 0; }
    virtual unsigned IsConvertedPackage() const { return 0; }
    // The VHDL primary unit of the item's name in its library is a package converted from
    // Verilog (VeriVhdlNode.cpp).
    virtual unsigned IsInstantiatedFromVhdl() const { return 0; }
    virtual unsigned IsStatement() const { return 0; }
    virtual unsigned IsNullStatement() const { return 0; }
    virtual unsigned IsDataDecl() const { return 0; }
    virtual unsigned IsTypedefDecl() const { return 0; }
    virtual unsigned IsInstantiation() const { return 0; }
    virtual unsigned IsParameterDecl() const { return 0; }
    virtual unsigned IsLocalparamDecl() const { return 0; }
    virtual unsigned IsSpecparamDecl() const { return 0; }
    virtual unsigned IsRegDecl() const { return 0; }
    virtual unsigned IsNetDecl() const { return 0; }
    virtual unsigned IsPortDecl() const { return 0; }
    virtual unsigned IsGenvarDecl() const { return 0; }
    virtual unsigned IsEventDecl() const { return 0; }
    virtual unsigned IsInterconnectDecl() const { return 0; }
    virtual unsigned IsGenerateFor() const { return 0; }
    virtual unsigned IsGenerateBlock() const { return 0; }
    virtual unsigned IsGenerateConditional() const { return 0; }
    virtual unsigned IsGenerateConstruct() const { return 0; }
    virtual unsigned IsPropertyDecl() const { return 0; }
    virtual unsigned IsSequenceDecl() const { return 0; }
    virtual unsigned IsConstraintDecl() const { return 0; }
    virtual unsigned IsClass() const { return 0; }
    virtual unsigned IsCovergroup() const { return 0; }
    virtual unsigned IsCoverpoint() const { return 0; }
    virtual unsigned IsCross() const { return 0; }
    virtual unsigned IsProgram() const { return 0; }
    virtual unsigned IsAnonymousProgram() const { return 0; }
    virtual unsigned IsInterface() const { return 0; }
    virtual unsigned IsPrimitive() const { return 0; }
    virtual unsigned IsFunctionDecl() const { return 0; }
    virtual unsigned IsTaskDecl() const { return 0; }
    virtual unsigned IsPackage() const { return 0; }
    virtual unsigned IsChecker() const { return 0; }
    virtual unsigned IsBindDirective() const { return 0; }
    virtual unsigned IsTable() const { return 0; }
    virtual unsigned IsConfiguration() const { return 0; }
    virtual unsigned IsClockingDecl() const { return 0; }
    virtual unsigned IsLetDecl() const { return 0; }
    virtual unsigned IsConcurrentAssertion() const { return 0; }
    virtual unsigned IsDeferredAssertion() const { return 0; }
    virtual unsigned IsNetAlias() const { return 0; }
    virtual unsigned IsSeqBlock() const { return 0; }
    virtual unsigned IsParBlock() const { return 0; }
    virtual unsigned IsAlwaysConstruct() const { return 0; }
    virtual unsigned IsInitialConstruct() const { return 0; }
    virtual unsigned IsImportDecl() const { return 0; }
    virtual unsigned IsExportDecl() const { return 0; }
    virtual unsigned IsTimeUnit() const { return 0; }
    virtual unsigned IsMultipleInstantiation() const { return 0; }
    virtual unsigned IsMultipleGateInstantiation() const { return 0; }
    virtual unsigned IsMultipleDefParam() const { return 0; }
    virtual unsigned IsHierarchyItem() const { return 0; }
    virtual unsigned IsDPIDecl() const { return 0; }
    virtual unsigned GetDPIKind() const { return 0; }
    virtual unsigned IsAnalog() const { return 0; }
    virtual unsigned IsParamset() const { return 0; }
    virtual unsigned IsAmsConnectModule() const { return 0; }
    virtual unsigned IsCreatedByStaticElaboration() const { return 0; }

    // ---- Class and subprogram flags ----
    virtual unsigned HasTypeParameter() const { return 0; }
    virtual unsigned HasDefaultTypeParameters() const { return 1; }
    virtual unsigned CanBeConstantFunction() const { return 0; }
    virtual unsigned IsUsedAsConstantFunction() const { return 0; }
    virtual void SetUsedAsConstantFunction() {}
    virtual unsigned IsNonConstantFunction() const { return 0; }
    virtual void SetNonConstantFunction() {}
    virtual unsigned IsFunctionFlag14() const { return 0; }
    virtual void SetFunctionFlag14() {}
    virtual unsigned IsFunctionFlag15() const { return 0; }
    virtual void SetFunctionFlag15() {}
    virtual unsigned HasFunctionKeyword() const { return 1; }
    virtual unsigned IsAutomatic() const { return 0; }
    virtual unsigned IsTaskAutomatic() const { return 0; }
    virtual unsigned IsProcessed() const { return 0; }
    virtual void SetProcessed() {}
    virtual unsigned IsGenerateBlockProcessed() const { return 0; }
    virtual void SetGenerateBlockProcessed() {}
    virtual unsigned IsClassInProcess() const { return 0; }
    virtual void SetClassInProcess() {}
    virtual void ClearClassInProcess() {}
    virtual unsigned IsSystemTaskFlag31() const { return 0; }
    virtual void SetSystemTaskFlag31() {}
    // A system task enable marks itself as an elaboration system task.
    virtual void SetElaborationTask() {}
    virtual unsigned IsElaborationTask() const { return 0; }

    // ---- Accessors (root answers null or 0) ----
    virtual VeriModuleItem *AsDataDecl() { return nullptr; }
    virtual VeriLibrary *GetLibrary() const { return nullptr; }
    virtual void SetLibrary(VeriLibrary * /*library*/) {}
    // A design unit made as a copy of another: the name of the unit it was copied from and
    // that unit (null for a unit read from source).
    virtual const char *GetCopiedFromName() const { return nullptr; }
    virtual VeriModule *GetCopiedFromModule() const { return nullptr; }
    virtual unsigned GetKeyword() const { return 0; }
    // Instantiations placed into a design unit by bind directives.
    virtual Array *GetBoundInstantiations() const { return nullptr; }
    // Identifiers an item declares.
    virtual Array *GetIds() const { return nullptr; }
    virtual unsigned GetType() const { return 0; }
    virtual Array *GetPorts() const { return nullptr; }
    virtual Array *GetPortDecls() const { return nullptr; }
    Array *GetFunctionPortList() const { return IsFunctionDecl() ? GetPortDecls() : nullptr; }
    virtual Array *GetParameters() const { return nullptr; }
    // The name of the specialization the parameter actuals select ("fifo(W=16,T=logic)"),
    // new string owned by the caller; null for items that name no class
    // (VeriModuleItem_Specialization.cpp).
    virtual char *GetSpecializationName(const Array * /*actuals*/) const { return nullptr; }
    virtual VeriDataType *GetDataType() const { return nullptr; }
    virtual unsigned GetDeclType() const { return 0; }
    virtual VeriName *GetResolutionFunction() const { return nullptr; }
    virtual VeriName *GetSubprogramName() const { return nullptr; }
    virtual VeriExpression *GetPropertySpec() const { return nullptr; }
    virtual VeriStatement *GetStatement() const { return nullptr; }
    virtual VeriStrength *GetStrength() const { return nullptr; }
    virtual Array *GetInstances() const { return nullptr; }
    virtual VeriIdDef *GetLabel() const { return nullptr; }
    virtual VeriExpression *GetExpression() const { return nullptr; }
    virtual unsigned GetLifetime() const { return 0; }
    // Replaces the lifetime keyword of a function or task declaration.
    virtual void SetLifetime(unsigned /*token*/) {}
    virtual VeriModuleItem *GetUdpTable() const { return nullptr; }
    virtual VeriModuleItem *GetSampleFunction() const { return nullptr; }
    virtual Array *GetDefParamAssigns() const { return nullptr; }
    virtual const char *GetBindTargetName() const { return nullptr; }
    virtual unsigned GetGateType() const { return 0; }
    virtual Array *GetNetAssigns() const { return nullptr; }
    virtual Array *GetParameterValues() const { return nullptr; }
    virtual Array *GetPointList() const { return nullptr; }
    virtual VeriExpression *GetOptionAssign() const { return nullptr; }
    virtual Array *GetModportDecls() const { return nullptr; }
    virtual Array *GetModportPorts() const { return nullptr; }
    virtual VeriName *GetModuleName() const { return nullptr; }
    virtual const char *GetInstantiatedUnitName() const { return nullptr; }
    virtual VeriExpression *GetTimeLiteral() const { return nullptr; }
    virtual unsigned GetTimeUnitKind() const { return 0; }
    virtual VeriExpression *GetTimePrecisionLiteral() const { return nullptr; }
    virtual VeriExpression *GetClockingEvent() const { return nullptr; }
    virtual VeriExpression *GetCovergroupEvent() const { return nullptr; }
    virtual Array *GetBranchTerminals() const { return nullptr; }
    virtual VeriIdDef *GetConstructor() const { return nullptr; }
    virtual void SetConstructor(VeriIdDef * /*id*/) {}
    virtual VeriIdDef *GetLoopIndexId() const { return nullptr; }
    virtual Array *GetTargetInstances() const { return nullptr; }
    // Of an interface class: the interface classes it extends (nodes whose GetId is the
    // class identifier).
    virtual Array *GetInterfaceClasses() const { return nullptr; }
    Array *GetInterfaceClassNames() const { return GetInterfaceClasses(); }
    // Of a class: the reference to the class it extends (its GetId is the base class
    // identifier), and the class name recorded for it (null until set).
    virtual VeriTreeNode *GetBaseClassName() const { return nullptr; }
    virtual const char *GetRecordedClassName() const { return nullptr; }
    virtual void *GetClassLink() const { return nullptr; }
    virtual void SetClassLink(void * /*link*/) {}
    virtual void *GetClassRecord() const { return nullptr; }
    virtual void *GetClassElabInfo() const { return nullptr; }
    virtual void ClearClassElabInfo() {}
    virtual void SetTableLink(void * /*link*/) {}

    // ---- Declaration helpers ----
    // Appends one identifier to a data declaration, linked as the declaration links its
    // own; other items ignore it.
    virtual void AddId(VeriIdDef * /*id*/) {}
    // Port declarations append the identifiers they declare.
    virtual void AccumulatePorts(Array * /*ports*/) const {}
    // On a subprogram prototype: compares the formals of an out-of-block or extern body
    // (count, names, types, directions) with its own and reports the differences.
    void CheckPrototypeMatch(const VeriModuleItem *body) const;
    // Parameter declarations: append their identifiers to parameters (convert 0) or turn
    // them into localparams (convert 1, with a warning naming the unit).
    virtual void CollectParameterDecls(Array * /*parameters*/, unsigned /*convert*/, VeriIdDef * /*unit_id*/) {}
    // Insertion into the container items (position 1-based, 0 appends); the root deletes
    // the item and answers 0.
    virtual unsigned AddModuleItem(VeriModuleItem *item, unsigned position, unsigned no_resolve);
    virtual unsigned AddDeclItem(VeriModuleItem *item, unsigned position, unsigned no_resolve);
    virtual unsigned AddStatement(VeriModuleItem *item, unsigned position, unsigned no_resolve);
    // Takes the item into the item Array of the slot (made when null); see AddModuleItem.
    // 1 on success and for a null item; 0, after deleting the item, for a position past
    // one beyond the end.
    unsigned AddItemAt(Array *&slot, VeriModuleItem *item, unsigned position, unsigned no_resolve);

    // ---- Class queries ----
    virtual VeriModuleItem *GetBaseClassItem() const { return nullptr; }
    virtual VeriIdDef *GetRootClassId(unsigned * /*ends_in_type_parameter*/) const { return nullptr; }
    virtual VeriModuleItem *FindMemberItem(const VeriIdDef * /*id*/, unsigned /*kind*/) const { return nullptr; }

    // ---- Generate and modport helpers ----
    // Names of unnamed generate blocks (VeriModuleItem_GenerateNames.cpp): the construct
    // takes number in scope; a branch of an if or case chain also its index (-1: none).
    virtual void DeclareGenerateBlockLabel(VeriScope * /*scope*/, unsigned /*number*/, int /*index*/, Set * /*used_names*/,
                                           Set * /*branch_scopes*/, unsigned /*alternative*/)
    {
    }
    // Makes and declares one generated block identifier (null when the declaration fails).
    static VeriIdDef *CreateGenerateBlockId(VeriModuleItem *item, VeriScope *scope, unsigned number, int index,
                                            VeriIdDef *label, const VeriTreeNode *at, Set *branch_scopes,
                                            unsigned alternative);
    // A generate block deletes itself alone, leaving its items, scope and label.
    virtual void DeleteShell() {}
    virtual void LinkModportPorts() {}

    // ---- Closing labels ----
    // Checks 'end... : label' against the construct's identifier (a block without one uses
    // the pending label the parser gives); takes the label text over.
    void CheckClosingLabel(char *label, VeriIdDef *pending_label);

protected:
    // Detaches an identifier this item declared: only links that point at this item (or
    // at its data type) are cut.
    void DetachId(VeriIdDef *id, const VeriDataType *data_type) const;

    // One link that few items of a class have (a statement's label, a net type's resolution
    // function) is kept in a table by item rather than in a field of every item; the bit
    // above every qualifier's tells which items have an entry. The class that sets the link
    // clears it before the item goes.
    void *SideLink() const { return (_qualifiers & SIDE_LINK_BIT) ? FindSideLink(this) : nullptr; }
    void SetSideLink(void *link)
    {
        if (link || (_qualifiers & SIDE_LINK_BIT)) StoreSideLink(link);
    }

    static constexpr unsigned SIDE_LINK_BIT = 1u << 31;
    unsigned _qualifiers;

private:
    static void *FindSideLink(const VeriModuleItem *item);
    void StoreSideLink(void *link);
};

// ==== Declarations ====

// A data declaration: variables, parameters, typedefs, ports, genvars, nettypes.
class VeriDataDecl : public VeriModuleItem {
public:
    unsigned ReplaceChildDataType(VeriDataType *old_node, VeriDataType *new_node, unsigned delete_old) final;
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) final;
    VeriDataDecl(const VeriDataDecl &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    Array *CopyDeclWithNewIds(VeriMapForCopy &id_map) const override;
    // Takes the data type and the identifiers over (the Array is deleted); a resolution
    // function only with 'nettype'.
    VeriDataDecl(unsigned decl_type, VeriDataType *data_type, Array *ids, VeriName *resolution_function = nullptr);
    VeriDataDecl(unsigned decl_type, VeriDataType *data_type, VeriIdDef *id, VeriName *resolution_function = nullptr);
    ~VeriDataDecl() override;
    // The identifiers belong to the enclosing scope, which may go first.
    void DetachBeforePostponedDeletion() override;
    unsigned GetClassId() const override { return ID_VeriDataDecl; }
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    void PrettyPrintWithoutComments(std::ostream &f, unsigned level) const final;

    unsigned IsDataDecl() const final { return 1; }
    VeriModuleItem *AsDataDecl() final { return this; }
    VeriDataType *GetDataType() const final { return _data_type; }
    Array *GetIds() const final { return const_cast<Array *>(&_ids); }
    unsigned GetDeclType() const final { return _decl_type; }
    // A typedef of a class: the name of the specialization its type selects.
    char *GetSpecializationName(const Array *actuals) const final;
    VeriName *GetResolutionFunction() const final { return static_cast<VeriName *>(SideLink()); }
    unsigned IsParameterDecl() const final { return _decl_type == 347; }
    unsigned IsLocalparamDecl() const final { return _decl_type == 441; }
    unsigned IsSpecparamDecl() const final { return _decl_type == 369; }
    unsigned IsRegDecl() const final { return _decl_type == 358; }
    unsigned IsGenvarDecl() const final { return _decl_type == 440; }
    unsigned IsTypedefDecl() const final { return _decl_type == 490 || _decl_type == 617; }
    unsigned IsPortDecl() const final { return IsPortKind(_decl_type); }
    unsigned IsEventDecl() const final;
    unsigned IsInterconnectDecl() const final;
    unsigned GetDir() const { return IsPortKind(_decl_type) ? _decl_type : 0; }
    void AddId(VeriIdDef *id) final;
    void AccumulatePorts(Array *ports) const final;
    void CollectParameterDecls(Array *parameters, unsigned convert, VeriIdDef *unit_id) final;

    // inout, input, output, const (const ref), ref.
    static unsigned IsPortKind(unsigned decl_type);

protected:
    // The steps every identifier of the declaration goes through.
    void LinkId(VeriIdDef *id, unsigned check_duplicate);

    // First, so that it fills the item's tail padding.
    unsigned _decl_type;
    VeriDataType *_data_type;
    Array _ids;
};

class VeriNetDecl final : public VeriDataDecl {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildStrength(VeriStrength *old_node, VeriStrength *new_node, unsigned delete_old) override;
    VeriNetDecl(const VeriNetDecl &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    Array *CopyDeclWithNewIds(VeriMapForCopy &id_map) const override;
    // A net of the net type around an implicit data type of the signing and dimensions.
    VeriNetDecl(unsigned net_type, VeriStrength *strength, VeriRange *dimensions, Array *delay, Array *ids,
                unsigned signing);
    VeriNetDecl(VeriDataType *net_data_type, VeriStrength *strength, Array *delay, Array *ids);
    ~VeriNetDecl() override;
    unsigned GetClassId() const override { return ID_VeriNetDecl; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsNetDecl() const override { return 1; }
    VeriStrength *GetStrength() const override { return _strength; }
    Array *GetDelay() const { return _delay; }
    // Dynamic ranges, all-or-none initial values, generic interconnect limits.
    void CheckNetDeclaration() const;

protected:
    VeriStrength *_strength;
    Array *_delay;
};

class VeriClockingSigDecl final : public VeriDataDecl {
public:
    unsigned ReplaceChildClockingDirection(VeriClockingDirection *old_node, VeriClockingDirection *new_node, unsigned delete_old) override;
    VeriClockingSigDecl(const VeriClockingSigDecl &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriClockingSigDecl(VeriClockingDirection *direction, VeriClockingDirection *output_direction, Array *ids);
    ~VeriClockingSigDecl() override;
    unsigned GetClassId() const override { return ID_VeriClockingSigDecl; }
    void Resolve(VeriScope *scope, unsigned context) override;
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriClockingDirection *GetDirection() const { return _direction; }
    VeriClockingDirection *GetOutputDirection() const { return _output_direction; }

protected:
    VeriClockingDirection *_direction;
    VeriClockingDirection *_output_direction;
};

// Shared part of function and task declarations: the identifier, its written name, the
// formal list, body declarations and statements, scope and formal identifiers.
class VeriSubprogramDecl : public VeriModuleItem {
public:
    VeriSubprogramDecl(const VeriSubprogramDecl &node, VeriMapForCopy &id_map);
    // Ports added and removed (VeriReplace.cpp); a port expression is not used and stays
    // the caller's.
    VeriIdDef *AddPort(const char *name, unsigned dir, VeriDataType *data_type, VeriExpression *port_expr, unsigned prepend) final;
    unsigned RemovePort(const char *name) final;
    void Resolve(VeriScope *scope, unsigned context) final;
    ~VeriSubprogramDecl() override;
    VeriIdDef *GetId() const final { return _id; }
    void ResetId() final { _id = nullptr; }
    VeriScope *LocalScope() const final { return _scope; }
    VeriName *GetSubprogramName() const final { return _name; }
    Array *GetPorts() const final { return _ports; }
    Array *GetPortDecls() const final { return _ansi_io_list; }
    Array *GetDecls() const { return _decls; }
    Array *GetStatements() const { return _stmts; }
    unsigned GetLifetime() const final { return _flags & 0x3ffu; }
    void SetLifetime(unsigned token) override { _flags = (_flags & ~0x3ffu) | (token & 0x3ffu); }
    unsigned AddDeclItem(VeriModuleItem *item, unsigned position, unsigned no_resolve) final;
    unsigned AddStatement(VeriModuleItem *item, unsigned position, unsigned no_resolve) final;
    // The first and the last of the body's declarations and statements, null for none.
    const VeriTreeNode *FirstBodyNode() const;
    const VeriTreeNode *LastBodyNode() const;
    unsigned AddCommentsToLastStatement(Array *comments) final;
    // The declaration this one took its identifier over from, while that one still
    // names the identifier.
    VeriSubprogramDecl *GetPrototype() const { return _prototype; }
    // Set by every constructor; cleared on a C function declaration of the early "extern"
    // form, which marks it as made by that form.
    unsigned IsSubprogramFlagSet() const { return (_flags >> 12) & 1u; }
    void ClearSubprogramFlag() { _flags &= ~(1u << 12); }

protected:
    VeriSubprogramDecl(VeriIdDef *id, VeriName *name, unsigned lifetime, Array *ansi_io_list, Array *decls,
                       Array *stmts, VeriScope *scope);
    // Takes every field of the other declaration over (it is left empty).
    explicit VeriSubprogramDecl(VeriSubprogramDecl *other);

    // The shared steps of the declaration's analysis; 'what' is "function" or "task".
    void CheckBodyPortDecls(const char *what) const;
    void CheckStatementCount() const;
    // Takes the identifier over from a prototype that declared it; 1 when there was one.
    unsigned TakeOverFromPrototype(unsigned compare_lifetimes);
    void BuildPorts();
    // Gives the ports their directions (the running direction); answers whether an
    // output or inout port was met.
    unsigned AssignPortDirections(unsigned *has_input, unsigned *has_const_or_ref);

    VeriIdDef *_id;
    VeriName *_name;
    unsigned _flags;
    Array *_ansi_io_list;
    Array *_decls;
    Array *_stmts;
    VeriScope *_scope;
    Array *_ports;
    // The prototype this declaration took the identifier over from while the prototype
    // keeps naming it, and the reverse link; neither owned.
    VeriSubprogramDecl *_prototype;
    VeriSubprogramDecl *_body;
    // Cuts the identifier link; safe in any order against the prototype or the body.
    void ReleaseId();
};

class VeriFunctionDecl : public VeriSubprogramDecl {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) final;
    unsigned ReplaceChildDataType(VeriDataType *old_node, VeriDataType *new_node, unsigned delete_old) final;
    unsigned ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old) final;
    unsigned ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old) final;
    unsigned ReplaceChildAnsiPortDecl(VeriAnsiPortDecl *old_node, VeriAnsiPortDecl *new_node, unsigned delete_old) final;
    VeriFunctionDecl(const VeriFunctionDecl &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriFunctionDecl(unsigned is_analog, unsigned lifetime, VeriDataType *return_type, VeriName *name,
                     Array *ansi_io_list, Array *decls, Array *stmts, VeriScope *scope);
    VeriFunctionDecl(unsigned lifetime, VeriDataType *return_type, VeriIdDef *func_id, Array *ansi_io_list,
                     Array *decls, Array *stmts, VeriScope *scope);
    VeriFunctionDecl(unsigned lifetime, VeriDataType *return_type, VeriName *name, Array *ansi_io_list,
                     Array *decls, Array *stmts, VeriScope *scope, unsigned no_implicit_type);
    // Takes every field of the other declaration over and deletes it.
    explicit VeriFunctionDecl(VeriFunctionDecl *other);
    ~VeriFunctionDecl() override;
    unsigned GetClassId() const override { return ID_VeriFunctionDecl; }
    VeriBaseValue *StaticEvaluateSubprogram(Array *args, VeriConstEvalFrame *frame, unsigned quiet) const override;
    // Binds the actuals of a call to the formals in the call frame; 1 when done.
    unsigned BindActuals(Array *actuals, VeriConstEvalFrame *caller, VeriConstEvalFrame *call, unsigned quiet) const;
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) final;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    void PrettyPrintWithoutComments(std::ostream &f, unsigned level) const final;
    unsigned IsFunctionDecl() const final { return 1; }
    unsigned GetKeyword() const final { return 323; }
    VeriDataType *GetDataType() const final { return _data_type; }
    unsigned GetType() const final;
    unsigned CanBeConstantFunction() const override { return (_flags >> 10) & 1; }
    void SetCanBeConstantFunction(unsigned flag);
    unsigned IsUsedAsConstantFunction() const final { return (_flags >> 11) & 1; }
    void SetUsedAsConstantFunction() final { _flags |= 1u << 11; }
    unsigned HasFunctionKeyword() const final { return (_flags >> 12) & 1; }
    unsigned IsAnalog() const final { return (_flags >> 13) & 1; }
    unsigned IsFunctionFlag14() const final { return (_flags >> 14) & 1; }
    void SetFunctionFlag14() final { _flags |= 1u << 14; }
    unsigned IsFunctionFlag15() const final { return (_flags >> 15) & 1; }
    void SetFunctionFlag15() final { _flags |= 1u << 15; }
    unsigned IsAutomatic() const override { return GetLifetime() == 444; }
    unsigned IsNonConstantFunction() const final { return _non_constant; }
    void SetNonConstantFunction() final { _non_constant = 1; }

protected:
    // Takes over the other's fields, as the DPI form does.
    VeriFunctionDecl(VeriFunctionDecl *other, unsigned keep_flags);
    void ProcessDeclaration();

    VeriDataType *_data_type;
    unsigned _non_constant;
};

class VeriDPIFunctionDecl final : public VeriFunctionDecl {
public:
    VeriDPIFunctionDecl(const VeriDPIFunctionDecl &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    // An imported function: takes the prototype's fields over and deletes it.
    VeriDPIFunctionDecl(unsigned dpi_kind, const char *spec_string, unsigned dpi_property, const char *c_name,
                        VeriFunctionDecl *prototype);
    // A prototype without body (an export): the name and scope.
    VeriDPIFunctionDecl(unsigned dpi_kind, const char *spec_string, unsigned dpi_property, const char *c_name,
                        VeriName *name, VeriScope *scope);
    ~VeriDPIFunctionDecl() override;
    unsigned GetClassId() const override { return ID_VeriDPIFunctionDecl; }
    VeriBaseValue *StaticEvaluateSubprogram(Array *args, VeriConstEvalFrame *frame, unsigned quiet) const override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsDPIDecl() const override { return 1; }
    unsigned GetDPIKind() const override { return _dpi_kind; }
    const char *GetSpecString() const { return _spec_string; }
    unsigned GetDPIProperty() const { return _dpi_property; }
    const char *GetCName() const { return _c_name; }
    // An import answers 0; an export the answer of the function it exports.
    unsigned CanBeConstantFunction() const override;
    unsigned IsAutomatic() const override;

protected:
    void RegisterDpi();

    unsigned _dpi_kind;
    char *_spec_string;
    unsigned _dpi_property;
    char *_c_name;
};

class VeriTaskDecl : public VeriSubprogramDecl {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) final;
    unsigned ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old) final;
    unsigned ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old) final;
    unsigned ReplaceChildAnsiPortDecl(VeriAnsiPortDecl *old_node, VeriAnsiPortDecl *new_node, unsigned delete_old) final;
    VeriTaskDecl(const VeriTaskDecl &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriTaskDecl(unsigned lifetime, VeriIdDef *task_id, Array *ansi_io_list, Array *decls, Array *stmts,
                 VeriScope *scope);
    VeriTaskDecl(unsigned lifetime, VeriName *name, Array *ansi_io_list, Array *decls, Array *stmts,
                 VeriScope *scope);
    explicit VeriTaskDecl(VeriTaskDecl *other);
    ~VeriTaskDecl() override;
    unsigned GetClassId() const override { return ID_VeriTaskDecl; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) final;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    void PrettyPrintWithoutComments(std::ostream &f, unsigned level) const final;
    unsigned IsTaskDecl() const final { return 1; }
    unsigned GetKeyword() const final { return 375; }
    unsigned IsTaskAutomatic() const final { return GetLifetime() == 444; }
    // The task's own flag (bit 10).
    unsigned GetTaskFlag() const { return (_flags >> 10) & 1; }
    void SetTaskFlag() { _flags |= 1u << 10; }

protected:
    VeriTaskDecl(VeriTaskDecl *other, unsigned keep_flags);
    void ProcessDeclaration();
};

class VeriDPITaskDecl final : public VeriTaskDecl {
public:
    VeriDPITaskDecl(const VeriDPITaskDecl &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriDPITaskDecl(unsigned dpi_kind, const char *spec_string, unsigned dpi_property, const char *c_name,
                    VeriTaskDecl *prototype);
    VeriDPITaskDecl(unsigned dpi_kind, const char *spec_string, unsigned dpi_property, const char *c_name,
                    VeriName *name, VeriScope *scope);
    ~VeriDPITaskDecl() override;
    unsigned GetClassId() const override { return ID_VeriDPITaskDecl; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsDPIDecl() const override { return 1; }
    unsigned GetDPIKind() const override { return _dpi_kind; }
    const char *GetSpecString() const { return _spec_string; }
    unsigned GetDPIProperty() const { return _dpi_property; }
    const char *GetCName() const { return _c_name; }

protected:
    void RegisterDpi();

    unsigned _dpi_kind;
    char *_spec_string;
    unsigned _dpi_property;
    char *_c_name;
};

// Shared part of let, property and sequence declarations.
class VeriAssertionDecl : public VeriModuleItem {
public:
    VeriAssertionDecl(const VeriAssertionDecl &node, VeriMapForCopy &id_map);
    ~VeriAssertionDecl() override;
    VeriIdDef *GetId() const final { return _id; }
    void ResetId() final { _id = nullptr; }
    VeriScope *LocalScope() const final { return _scope; }
    Array *GetPorts() const final { return _ports; }
    Array *GetPortDecls() const final { return _ansi_io_list; }

protected:
    VeriAssertionDecl(VeriIdDef *id, Array *ansi_io_list, VeriScope *scope);
    // Appends the identifiers of every formal declaration to _ports.
    void CollectPorts();

    VeriIdDef *_id;
    Array *_ansi_io_list;
    VeriScope *_scope;
    Array *_ports;
};

class VeriLetDecl final : public VeriAssertionDecl {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriLetDecl(const VeriLetDecl &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriLetDecl(VeriIdDef *id, Array *ansi_io_list, VeriExpression *expr, VeriScope *scope);
    ~VeriLetDecl() override;
    unsigned GetClassId() const override { return ID_VeriLetDecl; }
    VeriBaseValue *StaticEvaluateSubprogram(Array *args, VeriConstEvalFrame *frame, unsigned quiet) const override;
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsLetDecl() const override { return 1; }
    VeriExpression *GetExpression() const override { return _expr; }

protected:
    VeriExpression *_expr;
};

class VeriPropertyDecl : public VeriAssertionDecl {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) final;
    unsigned ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old) final;
    VeriPropertyDecl(const VeriPropertyDecl &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    // Formals added and removed (VeriReplace.cpp); a port expression is not used and stays
    // the caller's.
    VeriIdDef *AddPort(const char *name, unsigned dir, VeriDataType *data_type, VeriExpression *port_expr, unsigned prepend) final;
    unsigned RemovePort(const char *name) final;
    VeriPropertyDecl(VeriIdDef *id, Array *ansi_io_list, Array *decls, VeriExpression *spec, VeriScope *scope);
    ~VeriPropertyDecl() override;
    unsigned GetClassId() const override { return ID_VeriPropertyDecl; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) final;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) final;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsPropertyDecl() const override { return 1; }
    unsigned GetKeyword() const override { return 553; }
    VeriExpression *GetPropertySpec() const final { return _spec; }
    Array *GetDecls() const { return _decls; }
    unsigned AddDeclItem(VeriModuleItem *item, unsigned position, unsigned no_resolve) final;
    unsigned GetFlags() const { return _flags; }
    void SetFlags(unsigned flags) { _flags = flags & 0x7ffu; }
    void *GetElabRecord() const { return _elab_record; }
    void SetElabRecord(void *record) { _elab_record = record; }
    // The elaborators' map (made on first use, owned).
    void *LookUpElab(const void *key) const;
    void RecordElab(const void *key, void *value);

protected:
    VeriPropertyDecl(VeriIdDef *id, Array *ansi_io_list, Array *decls, VeriExpression *spec, VeriScope *scope,
                     unsigned is_property);
    // The formal checks shared with sequences; is_property selects the output rule.
    void CheckFormals(unsigned is_property);

    Array *_decls;
    VeriExpression *_spec;
    unsigned _flags;
    void *_elab_record;
    Map *_elab_map;
};

class VeriSequenceDecl final : public VeriPropertyDecl {
public:
    VeriSequenceDecl(const VeriSequenceDecl &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriSequenceDecl(VeriIdDef *id, Array *ansi_io_list, Array *decls, VeriExpression *spec, VeriScope *scope);
    ~VeriSequenceDecl() override {}
    unsigned GetClassId() const override { return ID_VeriSequenceDecl; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsPropertyDecl() const override { return 0; }
    unsigned IsSequenceDecl() const override { return 1; }
    unsigned GetKeyword() const override { return 572; }
};

// 'import pkg::name, ...' and 'export pkg::name, ...' (null items: export *::*).
class VeriImportDecl final : public VeriModuleItem {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    VeriImportDecl(const VeriImportDecl &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    explicit VeriImportDecl(Array *items);
    ~VeriImportDecl() override;
    unsigned GetClassId() const override { return ID_VeriImportDecl; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsImportDecl() const override { return 1; }
    Array *GetItems() const override { return _items; }

protected:
    Array *_items;
};

class VeriExportDecl final : public VeriModuleItem {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    VeriExportDecl(const VeriExportDecl &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    explicit VeriExportDecl(Array *items);
    ~VeriExportDecl() override;
    unsigned GetClassId() const override { return ID_VeriExportDecl; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsExportDecl() const override { return 1; }
    Array *GetItems() const override { return _items; }

protected:
    Array *_items;
};

class VeriDefParam final : public VeriModuleItem {
public:
    unsigned ReplaceChildDefParamAssign(VeriDefParamAssign *old_node, VeriDefParamAssign *new_node, unsigned delete_old) override;
    VeriDefParam(const VeriDefParam &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    explicit VeriDefParam(Array *defparam_assigns);
    ~VeriDefParam() override;
    unsigned GetClassId() const override { return ID_VeriDefParam; }
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    Array *GetDefParamAssigns() const override { return _defparam_assigns; }
    unsigned IsMultipleDefParam() const override;

protected:
    Array *_defparam_assigns;
};

// 'timeunit 1ns / 1ps;' and 'timeprecision 1ps;'.
class VeriTimeUnit final : public VeriModuleItem {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriTimeUnit(const VeriTimeUnit &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriTimeUnit(unsigned type, VeriExpression *literal, VeriExpression *precision);
    ~VeriTimeUnit() override;
    unsigned GetClassId() const override { return ID_VeriTimeUnit; }
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsTimeUnit() const override { return 1; }
    unsigned GetDeclType() const override { return _type; }
    unsigned GetTimeUnitKind() const override { return _type; }
    VeriExpression *GetTimeLiteral() const override { return _literal; }
    VeriExpression *GetTimePrecisionLiteral() const override { return _precision; }

protected:
    unsigned _type;
    VeriExpression *_literal;
    VeriExpression *_precision;
};

class VeriNetAlias final : public VeriModuleItem {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriNetAlias(const VeriNetAlias &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriNetAlias(VeriExpression *left, Array *members);
    ~VeriNetAlias() override;
    unsigned GetClassId() const override { return ID_VeriNetAlias; }
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsNetAlias() const override { return 1; }
    VeriExpression *GetLeft() const { return _left; }
    Array *GetMembers() const { return _members; }

protected:
    VeriExpression *_left;
    Array *_members;
};

class VeriContinuousAssign final : public VeriModuleItem {
public:
    unsigned ReplaceChildStrength(VeriStrength *old_node, VeriStrength *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildNetRegAssign(VeriNetRegAssign *old_node, VeriNetRegAssign *new_node, unsigned delete_old) override;
    VeriContinuousAssign(const VeriContinuousAssign &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriContinuousAssign(VeriStrength *strength, Array *delay, Array *net_assigns);
    ~VeriContinuousAssign() override;
    unsigned GetClassId() const override { return ID_VeriContinuousAssign; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriStrength *GetStrength() const override { return _strength; }
    Array *GetDelay() const { return _delay; }
    Array *GetNetAssigns() const override { return _net_assigns; }

protected:
    VeriStrength *_strength;
    Array *_delay;
    Array *_net_assigns;
};

class VeriAlwaysConstruct final : public VeriModuleItem {
public:
    unsigned ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old) override;
    VeriAlwaysConstruct(const VeriAlwaysConstruct &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    // The kind (always_comb, always_latch, always_ff) is set afterwards as a qualifier.
    explicit VeriAlwaysConstruct(VeriStatement *stmt);
    ~VeriAlwaysConstruct() override;
    unsigned GetClassId() const override { return ID_VeriAlwaysConstruct; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsAlwaysConstruct() const override { return 1; }
    unsigned IsAlwaysOrInitial() const override { return 1; }
    unsigned GetAlwaysKind() const override;
    VeriStatement *GetStatement() const override { return _stmt; }

protected:
    VeriStatement *_stmt;
};

class VeriInitialConstruct final : public VeriModuleItem {
public:
    unsigned ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old) override;
    VeriInitialConstruct(const VeriInitialConstruct &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    explicit VeriInitialConstruct(VeriStatement *stmt);
    ~VeriInitialConstruct() override;
    unsigned GetClassId() const override { return ID_VeriInitialConstruct; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsInitialConstruct() const override { return 1; }
    unsigned IsAlwaysOrInitial() const override { return 1; }
    VeriStatement *GetStatement() const override { return _stmt; }
    unsigned IsAnalog() const override { return _is_analog; }
    void SetAnalog() { _is_analog = 1; }

protected:
    VeriStatement *_stmt;
    unsigned _is_analog : 1;
};

// ==== Instantiations, generate constructs and binds ====

class VeriModuleInstantiation final : public VeriModuleItem {
public:
    unsigned StaticElaborateItem(VeriModuleItem *container, VeriLibrary *library, Array *nodes, void *unit_map,
                                 void *context, Set *pending_defparams) override;
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildStrength(VeriStrength *old_node, VeriStrength *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildInstId(VeriInstId *old_node, VeriInstId *new_node, unsigned delete_old) override;
    VeriModuleInstantiation(const VeriModuleInstantiation &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    // Takes the name text, the strength, the parameter values and the instances over.
    VeriModuleInstantiation(char *module_name, VeriStrength *strength, Array *param_values, Array *insts);
    VeriModuleInstantiation(char *module_name, VeriStrength *strength, Array *param_values, VeriIdDef *first,
                            Array *more_insts);
    VeriModuleInstantiation(VeriName *module_name, VeriStrength *strength, Array *param_values, VeriIdDef *first,
                            Array *more_insts);
    ~VeriModuleInstantiation() override;
    unsigned GetClassId() const override { return ID_VeriModuleInstantiation; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    // The unit instantiated: the uselib library, the unit the name resolved to, then the
    // work library and the item's own library; null when none is analysed.
    VeriModule *GetInstantiatedUnit() const;
    // Writes out the implicit connections (.name and .*) of the instance (every instance
    // when null) as named connections to what the names reach in the scope: in generated
    // code the names of the instance's own generate block first (g[1].clk before clk). By
    // name, references are made by name only; the name map is searched after the scope.
    void ExpandImplicitPorts(VeriScope *scope, unsigned by_name, Map *name_map, VeriIdDef *instance);
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriModuleItem *AsModuleInstantiation() override { return this; }
    unsigned IsInstantiation() const override { return 1; }
    unsigned IsHierarchyItem() const override { return 1; }
    Array *GetIds() const override { return const_cast<Array *>(&_insts); }
    Array *GetInstances() const override { return const_cast<Array *>(&_insts); }
    VeriStrength *GetStrength() const override { return _strength; }
    Array *GetParamValues() const { return _param_values; }
    Array *GetParameterValues() const override { return _param_values; }
    VeriName *GetModuleName() const override { return _module_name; }
    // Each installs its argument and hands back what it replaced (the caller owns it).
    VeriName *SwapModuleName(VeriName *name)
    {
        VeriName *old = _module_name;
        _module_name = name;
        _found_unit = nullptr;
        return old;
    }
    Array *SwapParamValues(Array *values)
    {
        Array *old = _param_values;
        _param_values = values;
        return old;
    }
    const char *GetInstantiatedUnitName() const override;
    VeriLibrary *GetLibrary() const override { return _library; }
    void SetLibrary(VeriLibrary *library) override
    {
        _library = library;
        _found_unit = nullptr;
    }
    unsigned IsMultipleInstantiation() const override;
    void UpdateLibraryReference(VeriLibrary *library, VeriScope *scope) override;
    void CollectInstantiatedUnits(Set *names, Set *visited, Set *defined) override;
    // RTL elaboration: each instance's unit elaborated with the instance's parameter values
    // into its cell, and an instance of it made in the present netlist and connected. The
    // defparam tables are not used yet (null).
    void ElaborateGenerate(Map *defparams, Map *split_defparams) const;
    // The empty view of a unit that is not found, in the cell named after it: "NamedPorts"
    // with one inout port (bus) per named connection of the instance, " unknown_design" set;
    // one view for every instance of the unit; connections: the instance's connections as the
    // elaboration of unknown instances collects them.
    Netlist *ElaborateUnknownModuleInstance(Map *values, VeriIdDef *inst, const void *connections) const;

private:
    // Black-box instances of a unit not found: every instance, or only the one given.
    void ElaborateUnknownInstances(const VeriIdDef *only = nullptr) const;

public:

protected:
    void Init(Array *param_values, VeriIdDef *first, Array *more_insts);

    VeriName *_module_name;
    VeriStrength *_strength;
    Array *_param_values;
    Array _insts;
    VeriLibrary *_library;
    // The unit the last look-up found, for the unit name and the look-up mode it was found
    // with, while the libraries' count of changes stays the one recorded.
    mutable VeriModule *_found_unit = nullptr;
    mutable const char *_found_name = nullptr;
    mutable unsigned long long _found_generation = 0;
    mutable unsigned _found_mode = 0;
};

class VeriGateInstantiation final : public VeriModuleItem {
public:
    unsigned StaticElaborateItem(VeriModuleItem *container, VeriLibrary *library, Array *nodes, void *unit_map,
                                 void *context, Set *pending_defparams) override;
    unsigned ReplaceChildStrength(VeriStrength *old_node, VeriStrength *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildInstId(VeriInstId *old_node, VeriInstId *new_node, unsigned delete_old) override;
    VeriGateInstantiation(const VeriGateInstantiation &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriGateInstantiation(unsigned inst_type, VeriStrength *strength, Array *delay, Array *insts);
    VeriGateInstantiation(unsigned inst_type, VeriStrength *strength, Array *delay, VeriIdDef *first,
                          Array *more_insts);
    ~VeriGateInstantiation() override;
    unsigned GetClassId() const override { return ID_VeriGateInstantiation; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    Array *GetIds() const override { return _insts; }
    Array *GetInstances() const override { return _insts; }
    unsigned GetInstType() const { return _inst_type; }
    unsigned GetGateType() const override { return _inst_type; }
    VeriStrength *GetStrength() const override { return _strength; }
    Array *GetDelay() const { return _delay; }
    unsigned IsMultipleGateInstantiation() const override;

protected:
    unsigned _inst_type;
    VeriStrength *_strength;
    Array *_delay;
    Array *_insts;
};

// 'generate ... endgenerate'.
class VeriGenerateConstruct final : public VeriModuleItem {
public:
    unsigned StaticElaborateItem(VeriModuleItem *container, VeriLibrary *library, Array *nodes, void *unit_map,
                                 void *context, Set *pending_defparams) override;
    void StaticElaborateGenerate(VeriGenerateElaborator *elaborator, unsigned copy, VeriScope *context_scope) override;
    unsigned ReplaceModuleItemWithList(VeriModuleItem *old_item, Array *new_items) override;
    unsigned ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old) override;
    VeriGenerateConstruct(const VeriGenerateConstruct &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    explicit VeriGenerateConstruct(Array *items);
    ~VeriGenerateConstruct() override;
    unsigned GetClassId() const override { return ID_VeriGenerateConstruct; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsGenerateConstruct() const override { return 1; }
    unsigned IsCreatedByStaticElaboration() const override;
    Array *GetItems() const override { return _items; }
    unsigned AddModuleItem(VeriModuleItem *item, unsigned position, unsigned no_resolve) override;
    void CollectParameterDecls(Array *parameters, unsigned convert, VeriIdDef *unit_id) override;
    void UpdateLibraryReference(VeriLibrary *library, VeriScope *scope) override;
    void CollectInstantiatedUnits(Set *names, Set *visited, Set *defined) override;

protected:
    Array *_items;
};

// 'if (cond) ... else ...' generate; else-if chains are deleted in a loop.
class VeriGenerateConditional final : public VeriModuleItem {
public:
    unsigned StaticElaborateItem(VeriModuleItem *container, VeriLibrary *library, Array *nodes, void *unit_map,
                                 void *context, Set *pending_defparams) override;
    void StaticElaborateGenerate(VeriGenerateElaborator *elaborator, unsigned copy, VeriScope *context_scope) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old) override;
    VeriGenerateConditional(const VeriGenerateConditional &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriGenerateConditional(VeriExpression *if_expr, VeriModuleItem *then_item, VeriModuleItem *else_item,
                            VeriScope *then_scope, VeriScope *else_scope);
    ~VeriGenerateConditional() override;
    unsigned GetClassId() const override { return ID_VeriGenerateConditional; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void DeclareGenerateBlockLabel(VeriScope *scope, unsigned number, int index, Set *used_names, Set *branch_scopes,
                                   unsigned alternative) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsGenerateConditional() const override { return 1; }
    unsigned IsHierarchyItem() const override { return 1; }
    VeriExpression *GetIfExpr() const { return _if_expr; }
    VeriModuleItem *GetThenItem() const { return _then_item; }
    VeriModuleItem *GetElseItem() const { return _else_item; }
    VeriScope *GetThenScope() const { return _then_scope; }
    VeriScope *GetElseScope() const { return _else_scope; }
    void UpdateLibraryReference(VeriLibrary *library, VeriScope *scope) override;
    void CollectInstantiatedUnits(Set *names, Set *visited, Set *defined) override;

protected:
    VeriExpression *_if_expr;
    VeriModuleItem *_then_item;
    VeriModuleItem *_else_item;
    VeriScope *_then_scope;
    VeriScope *_else_scope;
};

class VeriGenerateCase final : public VeriModuleItem {
public:
    unsigned StaticElaborateItem(VeriModuleItem *container, VeriLibrary *library, Array *nodes, void *unit_map,
                                 void *context, Set *pending_defparams) override;
    void StaticElaborateGenerate(VeriGenerateElaborator *elaborator, unsigned copy, VeriScope *context_scope) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildGenerateCaseItem(VeriGenerateCaseItem *old_node, VeriGenerateCaseItem *new_node, unsigned delete_old) override;
    VeriGenerateCase(const VeriGenerateCase &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriGenerateCase(unsigned case_style, VeriExpression *cond, Array *case_items);
    ~VeriGenerateCase() override;
    unsigned GetClassId() const override { return ID_VeriGenerateCase; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void DeclareGenerateBlockLabel(VeriScope *scope, unsigned number, int index, Set *used_names, Set *branch_scopes,
                                   unsigned alternative) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsGenerateConditional() const override { return 1; }
    unsigned IsHierarchyItem() const override { return 1; }
    unsigned GetCaseStyle() const { return _case_style; }
    VeriExpression *GetCondition() const { return _cond; }
    Array *GetCaseItems() const { return _case_items; }
    void UpdateLibraryReference(VeriLibrary *library, VeriScope *scope) override;
    void CollectInstantiatedUnits(Set *names, Set *visited, Set *defined) override;

protected:
    unsigned _case_style;
    VeriExpression *_cond;
    Array *_case_items;
};

class VeriGenerateFor final : public VeriModuleItem {
public:
    unsigned StaticElaborateItem(VeriModuleItem *container, VeriLibrary *library, Array *nodes, void *unit_map,
                                 void *context, Set *pending_defparams) override;
    void StaticElaborateGenerate(VeriGenerateElaborator *elaborator, unsigned copy, VeriScope *context_scope) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old) override;
    VeriGenerateFor(const VeriGenerateFor &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    // A body of one unlabelled generate block is dissolved into the loop.
    VeriGenerateFor(VeriModuleItem *initial, VeriExpression *cond, VeriModuleItem *rep, VeriIdDef *block_id,
                    Array *items, VeriScope *scope, VeriScope *loop_scope);
    ~VeriGenerateFor() override;
    // 1 once a generate loop was made: before that no tree holds one.
    static unsigned AnyMade() { return _any_made; }
    unsigned GetClassId() const override { return ID_VeriGenerateFor; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void DeclareGenerateBlockLabel(VeriScope *scope, unsigned number, int index, Set *used_names, Set *branch_scopes,
                                   unsigned alternative) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsGenerateFor() const override { return 1; }
    unsigned IsHierarchyItem() const override { return 1; }
    Array *GetItems() const override { return _items; }
    VeriScope *LocalScope() const override { return _scope; }
    VeriScope *GetLoopScope() const { return _loop_scope; }
    VeriIdDef *GetId() const override { return _block_id; }
    void ResetId() override { _block_id = nullptr; }
    VeriModuleItem *GetInitial() const { return _initial; }
    VeriExpression *GetCondition() const { return _cond; }
    VeriModuleItem *GetRepetition() const { return _rep; }
    VeriIdDef *GetLoopIndexId() const override;
    unsigned AddModuleItem(VeriModuleItem *item, unsigned position, unsigned no_resolve) override;
    void UpdateLibraryReference(VeriLibrary *library, VeriScope *scope) override;
    void CollectInstantiatedUnits(Set *names, Set *visited, Set *defined) override;

protected:
    VeriModuleItem *_initial;
    VeriExpression *_cond;
    VeriModuleItem *_rep;
    VeriIdDef *_block_id;
    Array *_items;
    VeriScope *_scope;
    VeriScope *_loop_scope;
    static inline unsigned _any_made = 0;
};

class VeriGenerateBlock final : public VeriModuleItem {
public:
    unsigned StaticElaborateItem(VeriModuleItem *container, VeriLibrary *library, Array *nodes, void *unit_map,
                                 void *context, Set *pending_defparams) override;
    void StaticElaborateGenerate(VeriGenerateElaborator *elaborator, unsigned copy, VeriScope *context_scope) override;
    unsigned ReplaceModuleItemWithList(VeriModuleItem *old_item, Array *new_items) override;
    unsigned ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old) override;
    VeriGenerateBlock(const VeriGenerateBlock &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriGenerateBlock(VeriIdDef *block_id, Array *items, VeriScope *scope);
    ~VeriGenerateBlock() override;
    // 1 once a generate block was made: before that no tree holds one.
    static unsigned AnyMade() { return _any_made; }
    unsigned GetClassId() const override { return ID_VeriGenerateBlock; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void DeclareGenerateBlockLabel(VeriScope *scope, unsigned number, int index, Set *used_names, Set *branch_scopes,
                                   unsigned alternative) override;
    // A label an earlier branch of the chain used already is replaced by a suffixed one.
    void RenameLabelForBranch(VeriScope *scope, int index, Set *used_names, unsigned alternative);
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsGenerateBlock() const override { return 1; }
    unsigned IsHierarchyItem() const override { return 1; }
    Array *GetItems() const override { return _items; }
    VeriScope *LocalScope() const override { return _scope; }
    VeriIdDef *GetId() const override { return _block_id; }
    void ResetId() override { _block_id = nullptr; }
    unsigned IsBlockProcessed() const { return _is_processed; }
    unsigned IsGenerateBlockProcessed() const override { return _is_processed; }
    void SetProcessed() override { _is_processed = 1; }
    void SetGenerateBlockProcessed() override { _is_processed = 1; }
    unsigned AddModuleItem(VeriModuleItem *item, unsigned position, unsigned no_resolve) override;
    void DeleteShell() override;
    void CollectParameterDecls(Array *parameters, unsigned convert, VeriIdDef *unit_id) override;
    void UpdateLibraryReference(VeriLibrary *library, VeriScope *scope) override;
    void CollectInstantiatedUnits(Set *names, Set *visited, Set *defined) override;

protected:
    VeriIdDef *_block_id;
    Array *_items;
    VeriScope *_scope;
    unsigned _is_processed : 1;
    static inline unsigned _any_made = 0;
};

// 'bind target : instances instantiation;' or 'bind instance instantiation;'.
class VeriBindDirective final : public VeriModuleItem {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old) override;
    VeriBindDirective(const VeriBindDirective &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriBindDirective(char *target_mod_name, Array *target_inst_list, VeriModuleItem *instantiation,
                      VeriScope *scope);
    VeriBindDirective(VeriName *target_inst, VeriModuleItem *instantiation, VeriScope *scope);
    ~VeriBindDirective() override;
    unsigned GetClassId() const override { return ID_VeriBindDirective; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsBindDirective() const override { return 1; }
    void DetachFromBindTarget() override;
    VeriScope *LocalScope() const override { return _scope; }
    const char *GetBindTargetName() const override { return _target_mod_name; }
    Array *GetTargetInstances() const override { return _target_inst_list; }
    VeriModuleItem *GetInstantiation() const { return _instantiation; }
    unsigned IsProcessed() const override { return _is_processed ? 1 : 0; }
    void SetProcessed() override { _is_processed = 1; }
    void UpdateLibraryReference(VeriLibrary *library, VeriScope *scope) override;
    void CollectInstantiatedUnits(Set *names, Set *visited, Set *defined) override;
    // The unit named as target (the unit name, or a single plain target naming no instance),
    // and the unit the bound instantiation resolves in (that unit, or the unit of the
    // instance the single target names); null when not known at analysis.
    const char *TargetUnitName() const;
    VeriModule *FindTargetUnit() const;
    // Whether the directive binds into every instance of its target unit (a unit name without
    // instances, or one plain target naming a unit), not into chosen instances.
    unsigned BindsEveryInstance() const;
    // The attached directive whose bound instantiation this is; null for none.
    static const VeriBindDirective *DirectiveOf(const VeriModuleItem *instantiation);
    // The directives attached to a target unit that bind into chosen instances of it, in
    // source order; with_scopes: also those naming a target scope (`bind top.u1 ...`, no
    // unit name).
    static void ChosenInstanceDirectives(Array *out, unsigned with_scopes = 0);
    // Whether the directive names a target scope and is attached to a module (through the
    // hierarchy tree the bind is made there).
    unsigned BindsTargetScope() const;
    // The unit the directive is attached to; null while it waits for one.
    VeriModule *AttachedUnit() const;
    // Attaches each directive naming a target scope (`bind top.u1 ...`, `bind u1 ...`, no
    // unit name) to the unit at the end of its path of instances, and puts its instantiation
    // among that unit's bound ones (whose elaboration places it in the chosen instance).
    static void AttachScopeTargets();
    // The directives of compilation units naming a target scope (no unit name) that are
    // attached to a target (attached 1) or not (0), in no particular order.
    static void UnitLevelScopeDirectives(Array *out, unsigned attached);
    // Whether the directive's plain target names no unit of a library (Verilog or VHDL, a
    // black box included) and no instance of the unit around it: it binds nowhere.
    unsigned NamesNoTarget() const;
    // Reports, in source order, the directives whose target names nothing (NamesNoTarget)
    // among the items of the holder, or (null) of the compilation units: no valid target.
    static void ReportDirectivesNamingNothing(const VeriModule *holder);
    // The design unit the directive stands in (a module, or a compilation unit).
    const VeriModule *HolderUnit() const;
    // Takes the bound instantiation out of the target unit it was attached to.
    void RemoveBoundInstantiation();
    // A unit entered a library: the directives waiting for a target of its name attach.
    static void TargetAvailable(VeriModule *unit);
    // A unit is about to be deleted: the directives attached to it let their names go and
    // wait for a new target.
    static void TargetGoes(VeriModule *unit);
    // A copy's names are bound where the original's are: it lets them go with the target too.
    void SharesTargetOf(const VeriBindDirective &original);

protected:
    // Resolves the bound instantiation in the target's scope and records it with the target.
    void AttachTo(VeriModule *target);

    char *_target_mod_name;
    Array *_target_inst_list;
    VeriModuleItem *_instantiation;
    VeriScope *_scope;
    int _is_processed;
};

// ==== Classes, covergroups, clocking blocks, modports, constraints ====

class VeriClass final : public VeriModuleItem {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old) override;
    VeriClass(const VeriClass &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriModuleItem *CopyWithName(const char *name, VeriMapForCopy &id_map, unsigned add_copied_obj) override;
    VeriClass(VeriIdDef *id, Array *parameter_decls, VeriName *base_class_name, Array *items, VeriScope *scope,
              Array *interface_classes, unsigned is_interface_class);
    ~VeriClass() override;
    // Whether a class was ever declared (copies come from one): until then there is no class
    // to specialise.
    static unsigned AnyDeclared() { return _any_declared; }
    unsigned GetClassId() const override { return ID_VeriClass; }
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsClass() const override { return 1; }
    unsigned GetKeyword() const override { return 516; }
    Array *GetItems() const override { return _items; }
    VeriScope *LocalScope() const override { return _scope; }
    VeriIdDef *GetId() const override { return _id; }
    void ResetId() override { _id = nullptr; }
    Array *GetParameters() const override { return _parameters; }
    Array *GetParameterDecls() const { return _parameter_decls; }
    char *GetSpecializationName(const Array *actuals) const override;
    VeriTreeNode *GetBaseClassName() const override;
    Array *GetInterfaceClasses() const override { return _interface_classes; }
    VeriIdDef *GetConstructor() const override { return _constructor; }
    void SetConstructor(VeriIdDef *id) override { _constructor = id; }
    VeriScope *GetUpperScope() const { return _upper_scope; }
    void SetUpperScope(VeriScope *scope) { _upper_scope = scope; }
    const char *GetElabName() const { return _elab_name; }
    void *GetClassElabInfo() const override { return _elab_info; }
    void ClearClassElabInfo() override { _elab_info = nullptr; }
    void SetClassElabInfo(void *info) { _elab_info = info; }
    void *GetClassLink() const override { return _class_link; }
    void SetClassLink(void *link) override { _class_link = link; }
    unsigned IsClassInProcess() const override { return IsClassFlag(1); }
    void SetClassInProcess() override { SetClassFlag(1); }
    void ClearClassInProcess() override { _class_flags &= ~(1u << 1); }
    // The class flags of the elaborators, one pair each (flags 8 and 9 store the lowest
    // bit of their argument).
    unsigned IsClassFlag(unsigned bit) const { return (_class_flags >> bit) & 1; }
    // Resolve: non-static properties become automatic; static ones set flag bit 0.
    void MarkStaticMembers();
    void SetClassFlag(unsigned bit) { _class_flags |= (1u << bit) & 0x3ffu; }
    void SetClassFlag8(unsigned value) { StoreClassFlag(8, value); }
    void SetClassFlag9(unsigned value) { StoreClassFlag(9, value); }
    unsigned AddModuleItem(VeriModuleItem *item, unsigned position, unsigned no_resolve) override;
    unsigned HasTypeParameter() const override;
    unsigned HasDefaultTypeParameters() const override;
    VeriModuleItem *GetBaseClassItem() const override;
    VeriIdDef *GetRootClassId(unsigned *ends_in_type_parameter) const override;
    VeriModuleItem *FindMemberItem(const VeriIdDef *id, unsigned kind) const override;

protected:
    void StoreClassFlag(unsigned bit, unsigned value)
    {
        _class_flags = (value & 1) ? (_class_flags | (1u << bit)) : (_class_flags & ~(1u << bit));
    }

    VeriIdDef *_id;
    VeriIdDef *_constructor;
    Array *_parameter_decls;
    VeriName *_base_class_name;
    Array *_interface_classes;
    Array *_items;
    VeriScope *_scope;
    Array *_parameters;
    unsigned _class_flags;
    char *_elab_name;
    VeriScope *_upper_scope;
    void *_elab_info;
    void *_class_link;

private:
    static inline unsigned _any_declared = 0;
};

class VeriCoverageSpec;

class VeriCovergroup final : public VeriModuleItem {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old) override;
    VeriCovergroup(const VeriCovergroup &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriCovergroup(VeriIdDef *id, Array *port_decls, VeriExpression *event, VeriFunctionDecl *sample_func,
                   Array *items, VeriScope *scope);
    ~VeriCovergroup() override;
    unsigned GetClassId() const override { return ID_VeriCovergroup; }
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsCovergroup() const override { return 1; }
    unsigned GetKeyword() const override { return 577; }
    Array *GetItems() const override { return _items; }
    VeriScope *LocalScope() const override { return _scope; }
    VeriIdDef *GetId() const override { return _id; }
    void ResetId() override { _id = nullptr; }
    Array *GetPorts() const override { return _ports; }
    Array *GetPortDecls() const override { return _port_decls; }
    VeriModuleItem *GetSampleFunction() const override;
    VeriExpression *GetCovergroupEvent() const override { return _event; }
    Array *GetImplicitCoverpoints() const { return _implicit_coverpoints; }
    void AddImplicitCoverpoint(VeriCoverageSpec *coverpoint);

protected:
    VeriIdDef *_id;
    Array *_port_decls;
    VeriExpression *_event;
    VeriFunctionDecl *_sample_func;
    Array *_items;
    VeriScope *_scope;
    Array *_ports;
    Array *_implicit_coverpoints;
};

// A coverpoint or a cross.
class VeriCoverageSpec final : public VeriModuleItem {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildDataType(VeriDataType *old_node, VeriDataType *new_node, unsigned delete_old) override;
    unsigned ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old) override;
    VeriCoverageSpec(const VeriCoverageSpec &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriCoverageSpec(unsigned type, VeriIdDef *label, Array *point_list, VeriExpression *iff_expr, Array *bins,
                     VeriScope *scope);
    VeriCoverageSpec(unsigned type, VeriIdDef *label, VeriExpression *point, VeriExpression *iff_expr, Array *bins,
                     VeriScope *scope, VeriDataType *data_type);
    ~VeriCoverageSpec() override;
    unsigned GetClassId() const override { return ID_VeriCoverageSpec; }
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriScope *LocalScope() const override { return _scope; }
    VeriIdDef *GetId() const override { return _id; }
    void ResetId() override { _id = nullptr; }
    unsigned GetType() const override { return _type; }
    unsigned IsCoverpoint() const override { return _type == 578; }
    unsigned IsCross() const override { return _type == 451; }
    VeriDataType *GetDataType() const override { return _data_type; }
    Array *GetPointList() const override { return _point_list; }
    VeriExpression *GetIffExpr() const { return _iff_expr; }
    Array *GetBins() const { return _bins; }
    Array *GetImplicitDecls() const { return _implicit_decls; }
    // Of a cross: the typedefs of CrossValType (a struct of a member per crossed item, named
    // by its text) and CrossQueueType (a queue of those), once (VeriModuleItem_ResolveClasses.cpp).
    void CreateCrossTypes();
    // The automatic bins "auto": of a coverpoint in its own scope; of a cross, in the scope
    // of a new coverpoint the covergroup keeps for the crossed expression.
    void CreateImplicitCoverpoint(const VeriExpression *crossed);

protected:
    // The 'option' and 'type_option' names cannot be covered.
    static void CheckCoveredName(const VeriExpression *point);

    unsigned _type;
    VeriIdDef *_id;
    VeriDataType *_data_type;
    Array *_point_list;
    VeriExpression *_iff_expr;
    Array *_bins;
    VeriScope *_scope;
    Array *_implicit_decls;
};

class VeriCoverageOption final : public VeriModuleItem {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriCoverageOption(const VeriCoverageOption &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriCoverageOption(VeriExpression *option, VeriExpression *value);
    ~VeriCoverageOption() override;
    unsigned GetClassId() const override { return ID_VeriCoverageOption; }
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriExpression *GetOption() const { return _option; }
    VeriExpression *GetOptionAssign() const override { return _option; }
    VeriExpression *GetValue() const { return _value; }

protected:
    VeriExpression *_option;
    VeriExpression *_value;
};

class VeriBinDecl final : public VeriModuleItem {
public:
    VeriBinDecl(const VeriBinDecl &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriBinDecl(unsigned wildcard, unsigned bins_type, VeriIdDef *id);
    ~VeriBinDecl() override;
    unsigned GetClassId() const override { return ID_VeriBinDecl; }
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriIdDef *GetId() const override { return _id; }
    void ResetId() override { _id = nullptr; }
    unsigned GetWildcard() const { return _wildcard; }
    unsigned GetBinsType() const { return _bins_type; }

protected:
    unsigned _wildcard;
    unsigned _bins_type;
    VeriIdDef *_id;
};

class VeriClockingDecl final : public VeriModuleItem {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old) override;
    VeriClockingDecl(const VeriClockingDecl &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriClockingDecl(VeriIdDef *id, VeriExpression *clocking_event, Array *clocking_items, VeriScope *scope);
    ~VeriClockingDecl() override;
    unsigned GetClassId() const override { return ID_VeriClockingDecl; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    void PrettyPrintWithoutComments(std::ostream &f, unsigned level) const override;
    unsigned IsClockingDecl() const override { return 1; }
    VeriScope *LocalScope() const override { return _scope; }
    VeriIdDef *GetId() const override { return _id; }
    void ResetId() override { _id = nullptr; }
    VeriExpression *GetClockingEvent() const override { return _clocking_event; }
    Array *GetClockingItems() const { return _clocking_items; }

protected:
    VeriIdDef *_id;
    VeriExpression *_clocking_event;
    Array *_clocking_items;
    VeriScope *_scope;
};

class VeriConstraintDecl final : public VeriModuleItem {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriConstraintDecl(const VeriConstraintDecl &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    // The scope is not owned.
    VeriConstraintDecl(VeriName *name, Array *constraint_blocks, VeriScope *scope);
    ~VeriConstraintDecl() override;
    unsigned GetClassId() const override { return ID_VeriConstraintDecl; }
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsConstraintDecl() const override { return 1; }
    VeriScope *LocalScope() const override { return _scope; }
    VeriIdDef *GetId() const override { return _id; }
    void ResetId() override { _id = nullptr; }
    VeriName *GetName() const { return _name; }
    Array *GetConstraintBlocks() const { return _constraint_blocks; }

protected:
    VeriIdDef *_id;
    Array *_constraint_blocks;
    VeriScope *_scope;
    VeriName *_name;
};

class VeriModport final : public VeriModuleItem {
public:
    unsigned ReplaceChildModportDecl(VeriModportDecl *old_node, VeriModportDecl *new_node, unsigned delete_old) override;
    VeriModport(const VeriModport &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    explicit VeriModport(Array *modport_decls);
    ~VeriModport() override;
    unsigned GetClassId() const override { return ID_VeriModport; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    Array *GetModportDecls() const override { return _modport_decls; }
    void LinkModportPorts() override;

protected:
    Array *_modport_decls;
};

class VeriModportDecl final : public VeriModuleItem {
public:
    unsigned ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old) override;
    VeriModportDecl(const VeriModportDecl &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    // A port standing for an object of the interface, or a named port of the expression
    // (taken over) (VeriReplace.cpp).
    VeriIdDef *AddPort(const char *name, unsigned dir, VeriDataType *data_type, VeriExpression *port_expr, unsigned prepend) override;
    VeriModportDecl(VeriIdDef *id, Array *modport_port_decls, VeriScope *scope);
    ~VeriModportDecl() override;
    unsigned GetClassId() const override { return ID_VeriModportDecl; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriScope *LocalScope() const override { return _scope; }
    VeriIdDef *GetId() const override { return _id; }
    void ResetId() override { _id = nullptr; }
    Array *GetPorts() const override { return _ports; }
    Array *GetModportPortDecls() const { return _modport_port_decls; }
    Array *GetModportPorts() const override { return _ports; }
    void LinkModportPorts() override;

protected:
    VeriIdDef *_id;
    Array *_modport_port_decls;
    VeriScope *_scope;
    Array *_ports;
};

class VeriDefaultDisableIff final : public VeriModuleItem {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriDefaultDisableIff(const VeriDefaultDisableIff &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    explicit VeriDefaultDisableIff(VeriExpression *expr);
    ~VeriDefaultDisableIff() override;
    unsigned GetClassId() const override { return ID_VeriDefaultDisableIff; }
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriExpression *GetExpression() const override { return _expr; }

protected:
    VeriExpression *_expr;
};

class VeriOperatorBinding final : public VeriModuleItem {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildDataType(VeriDataType *old_node, VeriDataType *new_node, unsigned delete_old) override;
    VeriOperatorBinding(const VeriOperatorBinding &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriOperatorBinding(VeriIdDef *id, VeriDataType *data_type, VeriName *func_name, Array *formal_types);
    ~VeriOperatorBinding() override;
    unsigned GetClassId() const override { return ID_VeriOperatorBinding; }
    void Accept(VeriVisitor &visitor) override;
    // Binds the return type, the function and the formal types; every binding is reported
    // as not supported.
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriIdDef *GetId() const override { return _id; }
    void ResetId() override { _id = nullptr; }
    VeriDataType *GetDataType() const override { return _data_type; }
    VeriName *GetFunctionName() const { return _func_name; }
    Array *GetFormalTypes() const { return _formal_types; }

protected:
    VeriIdDef *_id;
    VeriDataType *_data_type;
    VeriName *_func_name;
    Array *_formal_types;
};

// ==== Specify items and UDP tables ====

class VeriSpecifyBlock final : public VeriModuleItem {
public:
    unsigned ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old) override;
    VeriSpecifyBlock(const VeriSpecifyBlock &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriSpecifyBlock(Array *specify_items, VeriScope *scope);
    ~VeriSpecifyBlock() override;
    unsigned GetClassId() const override { return ID_VeriSpecifyBlock; }
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriScope *LocalScope() const override { return _scope; }
    Array *GetSpecifyItems() const { return _specify_items; }

protected:
    Array *_specify_items;
    VeriScope *_scope;
};

class VeriPathDecl final : public VeriModuleItem {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildPath(VeriPath *old_node, VeriPath *new_node, unsigned delete_old) override;
    VeriPathDecl(const VeriPathDecl &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriPathDecl(unsigned ifnone, VeriExpression *cond, VeriPath *path, Array *delay);
    ~VeriPathDecl() override;
    unsigned GetClassId() const override { return ID_VeriPathDecl; }
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsIfnone() const { return _ifnone; }
    VeriExpression *GetCondition() const { return _cond; }
    VeriPath *GetPath() const { return _path; }
    Array *GetDelay() const { return _delay; }

protected:
    unsigned _ifnone : 1;
    VeriExpression *_cond;
    VeriPath *_path;
    Array *_delay;
};

// A system timing check ($setup, $hold ...); declares implicit nets for its events.
class VeriSystemTimingCheck final : public VeriModuleItem {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriSystemTimingCheck(const VeriSystemTimingCheck &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriSystemTimingCheck(char *task_name, Array *args);
    ~VeriSystemTimingCheck() override;
    unsigned GetClassId() const override { return ID_VeriSystemTimingCheck; }
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    const char *GetTaskName() const { return _task_name; }
    Array *GetArgs() const { return _args; }
    unsigned GetFunctionType() const { return _function_type; }

protected:
    char *_task_name;
    Array *_args;
    unsigned _function_type;
};

class VeriPulseControl final : public VeriModuleItem {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriPulseControl(const VeriPulseControl &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    VeriPulseControl(unsigned pulse_control_style, Array *path_list);
    ~VeriPulseControl() override;
    unsigned GetClassId() const override { return ID_VeriPulseControl; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned GetPulseControlStyle() const { return _pulse_control_style; }
    Array *GetPathList() const { return _path_list; }

protected:
    unsigned _pulse_control_style;
    Array *_path_list;
};

// The rows of a UDP table, as written.
class VeriTable final : public VeriModuleItem {
public:
    VeriTable(const VeriTable &node, VeriMapForCopy &id_map);
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const override;
    explicit VeriTable(Array *table_entries);
    ~VeriTable() override;
    unsigned GetClassId() const override { return ID_VeriTable; }
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsTable() const override { return 1; }
    VeriModuleItem *GetUdpTable() const override { return const_cast<VeriTable *>(this); }
    Array *GetTableEntries() const { return _table_entries; }
    VeriModule *GetPrimitive() const { return _primitive; }
    void SetPrimitive(VeriModule *primitive) { _primitive = primitive; }
    unsigned IsCombinational() const { return _flags & 1u; }
    unsigned IsSequential() const { return (_flags >> 1) & 1u; }
    void SetCombinational() { _flags |= 1u; }
    void SetSequential() { _flags |= 2u; }
    void SetTableLink(void *link) override { _table_link = link; }
    void *GetTableLink() const { return _table_link; }

protected:
    Array *_table_entries;
    VeriModule *_primitive;
    unsigned _flags : 2;
    void *_table_link;
};

#endif
