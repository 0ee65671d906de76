// Identifiers (declarations) of the Verilog parse tree: one VeriIdDef per declared name.
//
// An identifier owns its name string, and the scope that declares it keys its declaration
// map on that very string. The scope owns the identifier. An identifier points back to
// its declaring item and, for regions, to the scope that item opens; neither is owned,
// and every destructor clears the mirror of each link it holds.
#ifndef DRAVIK_VERI_ID_H
#define DRAVIK_VERI_ID_H

#include "Array.h"
#include "VeriTreeNode.h"

#include <type_traits>

class VeriValue;
class VeriConstraint;
class VeriBaseValue;
class VeriTypeInfo;
class VeriConstEvalFrame;
class VeriDataFlow;
class VeriModule;
class VeriDataType;
class VeriTypeRef;
class VeriIdRef;
class VeriProduction;
class VeriLibrary;
class VeriVariable;
class SynthesisInfo;

class VeriIdDef : public VeriTreeNode {
public:
    // Adds a connection by formal name (null: positional) to an instance; the actual is
    // taken over when added. 1 when added (VeriReplace.cpp).
    virtual unsigned AddPortConnect(const char * /*formal*/, VeriExpression * /*actual*/, VeriScope * /*scope*/) { return 0; }
    VeriIdDef(const VeriIdDef &old, VeriMapForCopy &id_map, const char *name);
    // ---- Tree copy (VeriCopy_Ids.cpp) ----
    // A new identifier of the same class (CopyId keeps the name; CopyWithName takes a copy
    // of the given one, null keeping the old), entered in the map unless it holds the old one.
    virtual VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const;
    virtual VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const;
    virtual void CopyPortConnects(const VeriIdDef * /*old_id*/, VeriMapForCopy & /*id_map*/) {}
    // The data type handed over by a copied declaration, and the copied linked variable.
    virtual void SetCopiedValue(VeriDataType * /*data_type*/) {}
    virtual void SetLinkedVariable(VeriVariable * /*variable*/) {}
    virtual VeriIdDef *GetLinkedVariableId() const { return nullptr; }
    virtual void CopyNamedPortExpr(const VeriIdDef * /*old_id*/, VeriMapForCopy & /*id_map*/) {}
    // A copy under the name, or under the first free name old_name + "_copy" + n.
    static VeriIdDef *CopyWithUniqueName(const VeriIdDef *id, const char *name, VeriLibrary *library, VeriMapForCopy &id_map);
    // Takes the name string over (may be null).
    explicit VeriIdDef(char *name);
    // 0 when no identifier was ever given a name of this StringKeyHash: then no scope holds
    // or answers the name, and a look-up of it may end at once (a new member's name, looked
    // up before it is declared, need not walk a long chain of base classes).
    static unsigned MayBeNamed(unsigned name_hash);
    // 0 when no identifier was ever given this name; 1 for a name given and, rarely, for one
    // whose groups in two tables of independent hashes are both taken by other names:
    // stricter than MayBeNamed, for walks as long as the design.
    static unsigned WasEverNamed(const char *name);
    // StringKeyHash of the identifier's (non-null) name: the hash worked out when the name
    // was given, when this identifier was the last one named, else made again.
    static unsigned NameHash(const VeriIdDef *id);
    ~VeriIdDef() override;

    unsigned GetClassId() const override { return ID_VeriIdDef; }
    void Accept(VeriVisitor &visitor) override;
    // ---- Attributes of pragma comments (VeriId_Setters.cpp) ----
    // Adds the attribute of that name with the value text (null: 1); "infer_mux" also goes
    // to the item that declares the identifier.
    void AddPragmaAttribute(const char *name, const char *value);
    // A pragma comment naming the identifier: "infer_mux" on a block identifier goes to the
    // block; any other pragma is ignored.
    void ApplyPragma(const char *name, const char *value);
    // Prints PrettyPrintDecl: the name with its declaration parts.
    void PrettyPrint(std::ostream &f, unsigned level) const final;
    virtual void PrettyPrintDecl(std::ostream &f, unsigned level) const;
    // Signatures (VeriId_Signature.cpp).
    unsigned CalculateSignature() const override;
    unsigned CalculateElabSignature() const override;

    const char *Name() const { return _name; }
    const char *GetName() const { return _name; }
    // Replaces the name by a copy of 'name' and returns that copy. An identifier that is
    // declared in a scope is re-keyed there, so the scope never keeps the freed string.
    const char *SetName(const char *name);

    // The scope whose declaration map holds this identifier (kept by VeriScope).
    VeriScope *GetDeclaringScope() const { return _declaring_scope; }

    // ---- Virtual operations, in their fixed order (root answers) ----
    // The operations of the other identifier families take their places between these.
    virtual VeriDataType *GetDataType() const { return nullptr; }
    virtual void SetDataType(VeriDataType * /*data_type*/) {}
    // Coverage option and pattern identifiers take the node; every other class deletes it.
    virtual void SetDataTypeOrValue(VeriTreeNode *node);
    virtual VeriRange *GetDimensions() const { return nullptr; }
    // The dimension list the identifier holds: the classes that hold one answer it through
    // GetDimensions.
    VeriRange *GetDimensionList() const { return GetDimensions(); }
    virtual VeriExpression *GetInitialValue() const { return nullptr; }
    // Takes the value over and deletes the old one: 1 when kept (VeriId_Setters.cpp);
    // classes without an initial value report it, delete it and answer 0.
    virtual unsigned SetInitialValue(VeriExpression *value);
    virtual void SetActualId(VeriIdDef * /*actual*/) {}
    virtual VeriIdDef *GetActualId() const { return nullptr; }
    // The scope of the region this identifier names.
    virtual VeriScope *ScopeOfDeclaredItem() const { return nullptr; }
    virtual void SetScopeOfDeclaredItem(VeriScope * /*scope*/) {}
    virtual void SetLocalScope(VeriScope * /*scope*/) {}
    virtual void SetModuleIdFlag1() {}
    virtual VeriModuleItem *GetModuleItem() const { return nullptr; }
    virtual void SetModuleItem(VeriModuleItem * /*item*/) {}
    virtual VeriModule *GetModule() const { return nullptr; }
    virtual void SetModule(VeriModule * /*module*/) {}
    virtual VeriModuleItem *GetModuleInstantiation() const { return nullptr; }
    virtual void SetInstantiation(VeriModuleItem * /*instantiation*/) {}
    virtual VeriProduction *GetProduction() const { return nullptr; }
    virtual void SetProduction(VeriProduction * /*production*/) {}
    virtual unsigned GetFunctionType() const { return 0; }
    virtual unsigned IsTask() const { return 0; }
    virtual unsigned IsInst() const { return 0; }
    virtual unsigned IsFunction() const { return 0; }
    virtual unsigned IsParam() const { return 0; }
    virtual unsigned IsGenVar() const { return 0; }
    virtual unsigned IsBlockId() const { return 0; }
    virtual unsigned IsLabel() const { return 0; }
    virtual unsigned IsModportId() const { return 0; }
    virtual unsigned IsOperatorId() const { return 0; }
    virtual unsigned IsModuleId() const { return 0; }
    virtual unsigned IsCompilationUnitId() const { return 0; }
    virtual unsigned IsUdpId() const { return 0; }
    virtual unsigned IsClassOrInterfaceType() const { return 0; }
    virtual unsigned IsInterfaceId() const { return 0; }
    virtual unsigned IsUnitIdOfPackage() const { return 0; }
    virtual unsigned IsPropertyDeclId() const { return 0; }
    virtual unsigned IsSequenceDeclId() const { return 0; }
    virtual unsigned IsPrototypeId() const { return 0; }
    virtual unsigned IsLetId() const { return 0; }
    virtual unsigned IsVariableBit25() const { return 0; }
    virtual void SetVariableBit25() {}
    virtual unsigned IsTypeParam() const { return 0; }
    virtual void SetTypeParam() {}
    virtual void AddTaskImplementation(VeriModuleItem * /*task_decl*/) {}
    virtual Array *GetTaskImplementations() const { return nullptr; }
    virtual unsigned IsSecondaryFlag22() const { return 0; }
    virtual void SetSecondaryFlag22() {}
    virtual Array *GetPortConnects() const { return nullptr; }
    virtual void SetGeneratedName() {}
    virtual unsigned HasGeneratedName() const { return 0; }
    virtual const char *GetOriginalName() const { return nullptr; }
    virtual void SetOriginalName(const char * /*name*/) {}
    virtual int GetOperatorToken() const { return 0; }
    virtual VeriExpression *GetNamedPortItem() const { return nullptr; }
    // The actual bound to a parameter (an final) or to a sequence/property formal.
    virtual void SetActualType(VeriExpression * /*actual*/) {}
    virtual VeriExpression *GetActualType() const { return nullptr; }
    virtual unsigned IsLabelId() const { return 0; }

    // ---- Kinds ----
    virtual unsigned IsClockingId() const { return 0; }
    virtual unsigned IsSeqPropertyFormal() const { return 0; }
    virtual unsigned IsPropertyFormal() const { return 0; }
    virtual unsigned IsCoverageSpecId() const { return 0; }
    virtual unsigned IsBinsId() const { return 0; }
    virtual unsigned IsAmsDisciplineId() const { return 0; }
    virtual unsigned IsCovergroupType() const { return 0; }
    virtual unsigned IsVar() const { return 0; }
    virtual unsigned IsInterfaceInstance() const { return 0; }
    virtual unsigned IsIteratorVariable() const { return 0; }
    virtual unsigned IsEnumLiteral() const { return 0; }
    // The function declaration of a function identifier.
    virtual VeriModuleItem *GetFunctionDecl() const { return nullptr; }
    // The declaring item is forgotten (not deleted).
    virtual void ResetModuleItem() {}

    // ---- Type and dimension queries ----
    // The data type in force: a type parameter answers its actual or default type.
    virtual VeriDataType *GetEffectiveDataType() const { return nullptr; }
    // The data-type node behind the identifier, typedefs followed.
    virtual VeriDataType *GetActualDataType() const { return nullptr; }
    // Forgets the data type and the type token (nothing deleted).
    virtual void ResetDataType() {}
    // As ResetDataType when the node is the identifier's data type.
    virtual void RemoveDataType(const VeriDataType * /*data_type*/) {}
    virtual unsigned GetType() const { return 0; }
    virtual void SetType(unsigned /*token*/) {}
    virtual unsigned GetNetKind() const { return 0; }
    virtual void SetNetKind(unsigned /*token*/) {}
    virtual unsigned IsNet() const { return 0; }
    // Parameter kind (parameter, localparam, specparam ...).
    virtual unsigned GetKind() const { return 0; }
    virtual void SetKind(unsigned /*token*/) {}
    // A parameter that an final may change.
    virtual void SetOverridable() {}
    virtual unsigned IsOverridable() const { return 0; }
    // Unpacked dimensions: own ones and those of the data type.
    virtual unsigned DimensionCount() const { return 0; }
    virtual unsigned PackedDimensionCount() const { return 0; }
    // Appends the unpacked then the packed dimensions; answers the Array's size.
    virtual unsigned CollectDimensions(Array * /*dimensions*/) const { return 0; }
    // Dimension 'level' counting from the first own unpacked dimension.
    virtual VeriRange *GetDimensionAt(unsigned /*level*/) const { return nullptr; }
    virtual unsigned HasUnpackedDimensions() const { return 0; }
    virtual unsigned IsScalar() const { return 0; }
    // More type and dimension queries (VeriId_Queries.cpp; root answers).
    virtual unsigned GetNetType() const { return 0; }
    virtual unsigned IsGround() const { return 0; }
    // Every class: the effective data type is an interconnect; the type token is struct.
    virtual unsigned IsInterconnect() const;
    virtual unsigned IsStructType() const;
    virtual unsigned HasClassType() const { return 0; }
    virtual unsigned IsSigned() const { return 0; }
    virtual unsigned IsSignedType() const { return 0; }
    // The signedness of a parameter's or variable's data; 0 for other identifiers.
    unsigned IsSignedData() const { return IsParam() || IsVar() ? IsSigned() : 0; }
    virtual unsigned HasOwnUnpackedDimensions() const { return 0; }
    virtual unsigned HasPackedDimensions() const { return 0; }
    virtual unsigned NumberOfDimensions() const { return 0; }
    virtual VeriIdDef *FindMemberByName(const char * /*name*/) const { return nullptr; }
    virtual unsigned IsNamedPort() const { return 0; }
    virtual unsigned IsUnconnectedNamedPort() const { return 0; }
    // Kinds and casts of the region and instance classes.
    virtual unsigned IsConfigurationId() const { return 0; }
    virtual unsigned IsProgramId() const { return 0; }
    virtual unsigned IsAmsConnectModuleId() const { return 0; }
    virtual unsigned IsAmsNatureId() const { return 0; }
    virtual unsigned IsAmsParamsetId() const { return 0; }
    virtual unsigned IsReservedIdKind() const { return 0; }
    virtual unsigned IsCrossId() const { return 0; }
    virtual unsigned IsAnalogFunction() const { return 0; }
    virtual VeriIdDef *AsInstId() { return nullptr; }
    virtual VeriIdDef *AsNamedInstId() { return nullptr; }
    virtual unsigned HasValue() const { return 0; }
    // What an instance instantiates, through its instantiation.
    virtual const char *GetInstantiatedUnitName() const { return nullptr; }
    virtual VeriModule *GetInstantiatedUnit() const { return nullptr; }
    virtual VeriLibrary *GetLibrary() const { return nullptr; }
    virtual VeriRange *GetInstanceRange() const { return nullptr; }
    virtual const char *GetInstanceName() const { return nullptr; }
    // Subprogram marks.
    virtual unsigned IsVirtualMethod() const { return 0; }
    virtual void SetVirtualMethod() {}
    virtual unsigned IsPureVirtual() const { return 0; }
    virtual void SetPureVirtual() {}
    virtual unsigned IsForkjoinTask() const { return 0; }
    virtual void SetForkjoinTask() {}
    virtual unsigned IsDefaultClocking() const { return 0; }
    virtual void SetDefaultClocking() {}

    // ---- Ports ----
    // Direction keyword token (0: none); any other token is an internal error.
    virtual void SetDir(unsigned /*token*/) {}
    virtual unsigned GetDir() const { return 0; }
    virtual unsigned IsPort() const { return 0; }
    virtual void SetAnsiPort() {}
    virtual unsigned IsAnsiPort() const { return 0; }
    virtual unsigned IsInterfacePort() const { return 0; }
    // A port identifier a design unit made for an expression of its port list.
    virtual void SetSecondaryFlag17() {}
    virtual unsigned IsSecondaryFlag17() const { return 0; }

    // ---- Marks ----
    virtual void SetImplicitlyDeclared() {}
    virtual unsigned IsImplicitlyDeclared() const { return 0; }
    virtual unsigned IsSecondaryFlag28() const { return 0; }
    virtual void SetSecondaryFlag28() {}
    // A signal declared in a clocking block.
    virtual unsigned IsClockingSignal() const { return 0; }
    virtual void SetClockingSignal() {}
    // A class member declared local or protected.
    virtual unsigned IsLocalMember() const { return 0; }
    virtual void SetLocalMember() {}
    virtual unsigned IsProtectedMember() const { return 0; }
    virtual void SetProtectedMember() {}
    // A stand-in the hierarchy tree made for the target of a reference (names bound to it lose
    // it when the tree unbinds them).
    virtual unsigned IsHierTreeProcessed() const { return 0; }
    virtual void SetHierTreeProcessed() {}
    // A sequence or property formal whose actual (or default) is constant.
    virtual unsigned HasConstantActual() const { return 0; }
    // The recursion mark of queries that follow identifiers; every path that sets it
    // clears it before it returns.
    virtual void SetRecursionGuard() {}
    virtual void ClearRecursionGuard() {}
    virtual unsigned HasRecursionGuard() const { return 0; }

    // ---- Constant evaluation (VeriExprEval_Stat.cpp, VeriExpression_ElabSize.cpp) ----
    // The value of the actual bound to a sequence or property formal; null for others.
    virtual VeriBaseValue *StaticEvaluateFormal(VeriConstEvalFrame * /*frame*/, unsigned /*quiet*/) const { return nullptr; }
    // The size and sign of the identifier asked in static-elaboration mode; the
    // expression's when the identifier has none.
    int64_t StaticSizeSign(VeriConstEvalFrame *frame, const VeriExpression *expr) const;
    // ---- RTL elaboration values (VeriId_Elab.cpp) ----
    // The identifier's value in the netlist under elaboration: its nets, or its constant for a
    // parameter. AssignValue takes the value over (replacing the one before); EvaluateRead
    // answers a copy owned by the caller (a parameter's constant evaluated on demand), null
    // when the identifier has none; ClearValues drops every value (after a unit).
    void AssignValue(VeriValue *value);
    VeriValue *GetElaboratedValue() const;
    // The value the identifier holds, handed to the caller; the identifier holds none after.
    VeriValue *TakeElaboratedValue();
    VeriValue *EvaluateRead(VeriDataFlow *flow) const;
    // The value EvaluateRead gives, not copied where flow or the identifier holds it (valid
    // until the next assignment in flow): *made is then null, else the value made, which the
    // caller deletes. A part of a wide value is read without copying the whole.
    const VeriValue *ReadInPlace(VeriDataFlow *flow, VeriValue **made) const;
    VeriValue *EvaluateValueOnDemand() const;
    static void ClearValues();
    // The size and sign of what a type identifier names; a class or interface type counts
    // its data members.
    int64_t SizeSignOfType(VeriConstEvalFrame *frame) const;

    // ---- Usage marks, state-machine and RAM candidates (VeriId_Marks.cpp; root answers) ----
    virtual unsigned IsUsed() const { return 0; }
    virtual void SetUsed() {}
    virtual unsigned IsAssigned() const { return 0; }
    virtual void SetAssigned() {}
    // The usage a port direction implies: an inout is used and assigned, an input assigned
    // (from outside), an output used (outside).
    void MarkUsageOfDirection();
    virtual void SetUsedBoth() {}
    virtual unsigned IsUsedSecondBit() const { return 0; }
    virtual void SetAssignedBoth() {}
    virtual unsigned IsAssignedSecondBit() const { return 0; }
    virtual void SetAssignedBit18() {}
    virtual unsigned IsAssignedBit18() const { return 0; }
    virtual void SetAssignedBit19() {}
    virtual unsigned IsAssignedBit19() const { return 0; }
    virtual void SetUsageBit20() {}
    virtual void ClearUsageBit20() {}
    virtual unsigned IsUsageBit20() const { return 0; }
    virtual void SetUsageBit21() {}
    virtual void ClearUsageBit21() {}
    virtual unsigned IsUsageBit21() const { return 0; }
    // Verilog-AMS usage: assigned in analog code, in digital code, inside an analog event
    // control; used in analog code, in digital code.
    virtual void SetAssignedInAnalog() {}
    virtual unsigned IsAssignedInAnalog() const { return 0; }
    virtual void SetAssignedInDigital() {}
    virtual unsigned IsAssignedInDigital() const { return 0; }
    virtual void SetUsedInAnalog() {}
    virtual unsigned IsUsedInAnalog() const { return 0; }
    virtual void SetUsedInDigital() {}
    virtual unsigned IsUsedInDigital() const { return 0; }
    virtual void SetAssignedInAnalogEvent() {}
    virtual unsigned IsAssignedInAnalogEvent() const { return 0; }
    virtual void ResetVarUsageFlags() {}
    // One-hot state-machine candidates: the decision, once made, stays.
    virtual void CheckOnehotEncoding() {}
    virtual void ClearOnehotCandidate() {}
    virtual unsigned CanBeOnehot() const { return 0; }
    // Joins the rings of linked variables and their tables of assigned constants.
    virtual void MergeVariableInfo(VeriIdDef * /*other*/) {}
    // Constant value text -> name of the parameter or literal that gave it, or null.
    virtual Map *GetAssignedConstants() const { return nullptr; }
    // Records the constant value of an expression assigned to a variable (a literal, a
    // literal-valued parameter or an enumeration literal); anything else ends its one-hot
    // candidacy.
    virtual void SetValueExpression(const VeriExpression * /*value*/) {}
    virtual void SetDualPortRamCandidate() {}
    virtual void ClearDualPortRamCandidate() {}
    virtual unsigned IsDualPortRamCandidate() const { return 0; }
    virtual void SetMultiPortRamCandidate() {}
    virtual void ClearMultiPortRamCandidate() {}
    virtual unsigned IsMultiPortRamCandidate() const { return 0; }
    virtual unsigned IsRamCandidateVetoed() const { return 0; }
    // ---- Usage marks of one elaborated copy (hier_tree/VeriHierTree_Elab.cpp) ----
    // The marks in a copy's record (SynthesisInfo) of the identifier; with null, the
    // identifier's own marks. Identifiers that keep no marks per copy answer their own.
#define ID_QUERY(name, own, index) virtual unsigned name(const SynthesisInfo *info) const;
#define ID_SET(name, own, first, then) virtual void name(SynthesisInfo *info);
#define ID_CLEAR(name, own, index) virtual void name(SynthesisInfo *info);
#include "VeriIdInInstance.def"
#undef ID_QUERY
#undef ID_SET
#undef ID_CLEAR
    // Use outside a modport: kept per copy alone (0 and nothing with null).
    virtual unsigned IsUsedOutsideModportInInstance(const SynthesisInfo *info) const;
    virtual void SetUsedOutsideModportInInstance(SynthesisInfo *info);
    // RAM candidacy of a copy: recorded only while the extraction of that kind of RAM is on
    // (veri_extract_dualport_rams, veri_extract_multiport_rams), once per copy.
    virtual void SetDualPortRamCandidateInInstance(SynthesisInfo *info);
    virtual void ClearDualPortRamCandidateInInstance(SynthesisInfo *info);
    virtual void SetMultiPortRamCandidateInInstance(SynthesisInfo *info);
    virtual void ClearMultiPortRamCandidateInInstance(SynthesisInfo *info);
    // The own usage marks as a word of the per-copy layout (a variable answers 0 for a
    // non-zero flag: a fresh record starts empty), and the marks of a word written back.
    virtual unsigned GetVarUsageFlags(unsigned /*flag*/) const { return 0; }
    virtual void SetVarUsageFlags(unsigned /*word*/) {}
    // The evaluating mark of a parameter while its value is computed.
    virtual void SetEvaluating() {}
    virtual void ClearEvaluating() {}
    virtual unsigned IsEvaluating() const { return 0; }
    // The elaboration constraint (owned by the classes that keep one; the base asserts
    // that it is handed none).
    virtual VeriConstraint *GetConstraint() const { return nullptr; }
    virtual void SetConstraint(VeriConstraint *constraint);
    virtual VeriConstraint *TakeConstraint() { return nullptr; }
    // The constraint of the declared object (VeriId_Constraint.cpp): new, owned by the
    // caller, or null; no_unpacked leaves the identifier's own unpacked dimensions out.
    virtual VeriConstraint *CreateConstraint(VeriConstEvalFrame *frame, VeriDataFlow *flow, unsigned no_unpacked) const;
    VeriConstraint *CreateConstraintDispatch(VeriConstEvalFrame *frame, VeriDataFlow *flow, unsigned no_unpacked) const
    {
        return CreateConstraint(frame, flow, no_unpacked);
    }
    // A parameter's constraint with a dynamic outermost dimension sized by the value given
    // (the number of its elements); otherwise the parameter's own. New, owned by the caller.
    VeriConstraint *CreateConstraintForValue(const VeriExpression *value) const;

    // ---- State (VeriId.cpp) ----
    // Takes the name string over, re-keying the declaring scope as SetName does; refused
    // (0, the caller keeps the string) for an identifier that opens a scope.
    unsigned ReplaceName(char *name);
    LineFileWord GetLinefileWord() const { return _linefile; }

    unsigned IsInput() const;
    unsigned IsOutput() const;
    unsigned IsInout() const;
    unsigned IsRef() const;
    unsigned IsConstRef() const;

    // ---- Declaration state set by the declaring items (root answers) ----
    // What a declaring item does when it goes: the identifier stays in its scope without
    // data type and declaring item.
    void DetachFromItem();
    // Detaches and hands over the initial value.
    virtual VeriExpression *TakeInitialValue() { return nullptr; }
    // Replaces the unpacked dimensions (the old chain is deleted); identifiers without
    // dimensions report it and delete the chain.
    virtual void SetDimensions(VeriRange *dimensions);
    virtual unsigned IsAutomatic() const { return 0; }
    virtual void SetAutomatic() {}
    // A modport port.
    virtual unsigned IsVariableBit26() const { return 0; }
    virtual void SetVariableBit26() {}
    virtual unsigned IsAssertionLocalVariable() const { return 0; }
    virtual void SetAssertionLocalVariable() {}
    virtual unsigned IsCovergroupFormal() const { return 0; }
    virtual void SetCovergroupFormal() {}
    // The expression of a coverpoint written without label.
    virtual unsigned IsSecondaryFlag29() const { return 0; }
    virtual void SetSecondaryFlag29() {}
    // A constraint identifier whose declaration has a constraint block.
    virtual unsigned HasConstraintBlock() const { return 0; }
    virtual void SetHasConstraintBlock() {}
    // The variable a constraint declaration names.
    virtual unsigned IsConstraintName() const { return 0; }
    virtual void SetConstraintName() {}
    // Type identifiers: declared by a forward typedef; naming a nettype.
    virtual unsigned IsForwardTypedef() const { return 0; }
    virtual void SetForwardTypedef() {}
    virtual unsigned IsTypeIdFlag2() const { return 0; }
    virtual void SetTypeIdFlag2() {}
    // Type identifiers: two counters (14 and 13 bits) that wrap within their width, and the
    // library and unit of the unit that declares the type (copies; null until set).
    virtual void AddTypeIdCountA(unsigned /*count*/) {}
    virtual void DecrementTypeIdCountA() {}
    virtual unsigned GetTypeIdCountA() const { return 0; }
    virtual void AddTypeIdCountB(unsigned /*count*/) {}
    virtual void DecrementTypeIdCountB() {}
    virtual unsigned GetTypeIdCountB() const { return 0; }
    virtual const char *GetTypeDeclLibrary() const { return nullptr; }
    virtual const char *GetTypeDeclUnit() const { return nullptr; }
    virtual const char *SetTypeDeclLibrary(const char * /*name*/) { return nullptr; }
    virtual const char *SetTypeDeclUnit(const char * /*name*/) { return nullptr; }
    virtual unsigned HasTypeDeclUnit() const { return 0; }
    // The data type a sequence or property formal is declared with, whatever type its
    // actual gives it; null for a formal written without one and for other identifiers.
    virtual VeriDataType *GetFormalDataType() const { return nullptr; }
    // The localparam standing for a generate loop's index.
    virtual unsigned IsGenerateLoopIndexParam() const { return 0; }
    virtual void SetGenerateLoopIndexParam(unsigned /*flag*/) {}
    // Verilog-AMS natures and disciplines: their declarations.
    virtual VeriModuleItem *GetNature() const { return nullptr; }
    virtual void SetNature(VeriModuleItem * /*nature*/) {}
    virtual VeriModuleItem *GetDiscipline() const { return nullptr; }
    virtual void SetDiscipline(VeriModuleItem * /*discipline*/) {}

    // ---- What reference checks ask (root answers) ----
    virtual unsigned IsEvent() const { return 0; }
    // Of a variable kind, of a net kind carrying an AMS discipline, of a virtual interface type.
    virtual unsigned IsReg() const { return 0; }
    virtual unsigned IsAnalogNet() const { return 0; }
    // An AMS discipline whose domain is continuous (the default domain).
    virtual unsigned IsContinuousDiscipline() const { return 0; }
    // The discipline identifier of an AMS net (a default discipline first) or of a branch
    // (that of its first terminal with one); null otherwise (VeriAms_Disciplines.cpp).
    virtual VeriIdDef *GetTypeScopeOwner() const { return nullptr; }
    // Whether the access function of that name (V, I, potential ...) may probe this node or
    // branch; an invalid one is reported at 'at' (null: the identifier) when the
    // discipline binds natures.
    unsigned IsValidAccessFunction(const char *function, const VeriTreeNode *at) const;
    virtual unsigned IsVirtualInterface() const { return 0; }
    // Listed in its design unit's port list.
    virtual unsigned IsUnitPort() const { return 0; }
    virtual void SetUnitPort() {}
    virtual unsigned IsForeachIndexVariable() const { return 0; }
    virtual void SetForeachIndexVariable() {}
    // A const variable: its value is its initial value.
    virtual unsigned IsVariableBit28() const { return 0; }
    virtual void SetVariableBit28() {}
    virtual void ClearVariableBit28() {}
    // A subprogram whose body may still come: no declaration, or an extern one in an
    // interface outside any class.
    virtual unsigned IsExternMethodWithoutBody() const { return 0; }
    virtual unsigned IsAmsBranchId() const { return 0; }
    virtual unsigned IsProductionId() const { return 0; }
    virtual unsigned IsCovgOptionId() const { return 0; }
    virtual unsigned IsPatternId() const { return 0; }
    virtual unsigned IsCheckerId() const { return 0; }
    // The formals of a subprogram, let or production, the ports of a unit (not owned).
    virtual Array *GetPortIds() const { return nullptr; }
    virtual unsigned HasSubprogramReachingOutside() const { return 0; }
    // Whether a modport that does not list this interface member still reaches it.
    virtual unsigned IsAccessibleOutsideModport() const { return 1; }

    // Net kind and kind of a variable declared without them, from the default net type
    // (VeriId_Setters.cpp).
    virtual void ApplyDefaultNettype() {}
    // A reference expression standing for the variable (owned); the discipline of a
    // default_discipline directive in force becomes one.
    virtual void SetReplacementRef(VeriIdDef * /*id*/) {}
    virtual void ApplyDefaultDiscipline(const VeriTreeNode * /*from*/) {}
    // Declared without 'automatic'; subprograms ask their declaration for 'static'.
    virtual unsigned IsStatic() const { return IsAutomatic() ? 0 : 1; }
    // Instances: some connection is named, some is positional (or missing).
    virtual unsigned HasNamedConnection() const { return 0; }
    virtual unsigned HasPositionalConnection() const { return 0; }
    unsigned IsLocalParam() const;

    // ---- Type information (VeriId_TypeInfo.cpp) ----
    // The type of the declared object, asked on behalf of another identifier (may be null):
    // a new tree owned by the caller, or null when the identifier has no type.
    virtual VeriTypeInfo *CreateTypeInfo(VeriIdDef *on_behalf = nullptr) const;
    // The type of a value or type expression, checked quietly (new, or null when unknown).
    static VeriTypeInfo *TypeOfValue(const VeriExpression *value, unsigned context);
    // This method of a subclass against the method of the same name it finals
    // (VeriModuleItem_CheckClasses.cpp); nothing for a null one.
    void CheckVirtualMethodOverride(const VeriIdDef *overridden) const;
    // A reference to a local or protected class member from the scope, at the name node
    // (null: nothing is reported) (VeriModuleItem_CheckClasses.cpp).
    // The question of the member kind is asked in line: most identifiers are no class member.
    void CheckClassMemberAccess(const VeriScope *scope, const VeriTreeNode *name) const
    {
        if (scope && (IsLocalMember() || IsProtectedMember())) CheckMemberAccess(scope, name);
    }

    // CheckClassMemberAccess of a local or protected member.
    void CheckMemberAccess(const VeriScope *scope, const VeriTreeNode *name) const;

    // ---- Reference checks (VeriId_References.cpp) ----
    // Whether the identifier may stand where a name in resolve context 'context' found it
    // (reported at 'at', or at the identifier); marks it used or assigned unless no_mark.
    void CheckReference(unsigned context, const VeriTreeNode *at, unsigned no_mark);
    // Variable-usage pass (VeriVarUsage_Ids.cpp): the checks of a reference of kind
    // (VeriVarUsageKind) made at node at (null: the identifier); variables also record it.
    virtual void VarUsage(VeriVarUsageContext *context, unsigned kind, VeriTreeNode *at);
    // A subprogram, sequence, property or let that may be named without arguments.
    unsigned CanBeCalledWithoutArgs() const;
    // Resolves what the declared identifier owns (dimensions, initial value, port
    // expression, instance connections) in the declaring scope, with its declaration
    // checks (VeriId_Resolve.cpp). The base does nothing.
    virtual void Resolve(VeriScope * /*scope*/, unsigned /*context*/) {}
    // For a unit identifier with a scope: the unit of the same name declared "extern" in an
    // enclosing scope, else in the work library; null when there is none.
    VeriModule *FindExternDeclaration() const;

    // 1 once a discipline identifier or a disciplined data type was made: before that, no
    // data type has a discipline, and no net is analog.
    static unsigned DisciplinesMade() { return _disciplines_made; }
    static void NoteDisciplineMade() { _disciplines_made = 1; }

protected:
    // Takes the string over as the name, re-keying the declaring scope.
    void TakeName(char *name);
    // Records a name given to an identifier (MayBeNamed).
    static void NoteName(const char *name);

    char *_name;
    static unsigned _disciplines_made;

private:
    friend class VeriScope;
    VeriScope *_declaring_scope;   // maintained by VeriScope::Declare / Undeclare
};

// ---- Nets, variables, ports and the typed identifiers ----

// The overrides that no subclass replaces are final, so that calls on a VeriVariable (the
// resolution and type checks of every net and variable) are direct.
class VeriVariable : public VeriIdDef {
public:
    unsigned ReplaceChildRange(VeriRange *old_node, VeriRange *new_node, unsigned delete_old) final;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    VeriVariable(const VeriVariable &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    void SetCopiedValue(VeriDataType *data_type) override;
    VeriIdDef *GetLinkedVariableId() const final { return Seen().linked_variable; }
    // Takes the name and the unpacked dimensions (may be null) over; every range of the
    // chain is marked as an unpacked dimension.
    explicit VeriVariable(char *name, VeriRange *dimensions = nullptr);
    ~VeriVariable() override;
    unsigned GetClassId() const override { return ID_VeriVariable; }
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrintDecl(std::ostream &f, unsigned level) const override;
    // Signatures (VeriId_Signature.cpp).
    unsigned CalculateSignature() const override;
    unsigned CalculateElabSignature() const override;

    VeriDataType *GetDataType() const final { return _data_type; }
    // A second data type completes a port or is refused (VeriId_Setters.cpp).
    void SetDataType(VeriDataType *data_type) override;
    VeriRange *GetDimensions() const final { return _dimensions; }
    VeriExpression *GetInitialValue() const final { return _initial_value; }
    unsigned IsVariableBit25() const final { return (_flags >> 25) & 1; }
    void SetVariableBit25() final { _flags |= 1u << 25; }
    unsigned IsSecondaryFlag22() const final { return (_flags2 >> 22) & 1; }
    void SetSecondaryFlag22() final { _flags2 |= 1u << 22; }
    unsigned IsVar() const override { return 1; }
    unsigned IsIteratorVariable() const final { return (_flags >> 30) & 1; }
    // The implicit iterator of an array method's with clause.
    void SetIteratorVariable() { _flags |= 1u << 30; }
    VeriDataType *GetEffectiveDataType() const override { return _data_type; }
    VeriDataType *GetActualDataType() const final;
    void ResetDataType() final;
    void RemoveDataType(const VeriDataType *data_type) final;
    unsigned GetType() const final { return _flags & 0x3ffu; }
    void SetType(unsigned token) override { _flags = (_flags & ~0x3ffu) | (token & 0x3ffu); }
    unsigned GetNetKind() const final { return (_flags2 >> 7) & 0x3ffu; }
    void SetNetKind(unsigned token) override { _flags2 = (_flags2 & ~(0x3ffu << 7)) | ((token & 0x3ffu) << 7); }
    unsigned IsNet() const final;
    unsigned DimensionCount() const final;
    unsigned PackedDimensionCount() const final;
    unsigned CollectDimensions(Array *dimensions) const final;
    VeriRange *GetDimensionAt(unsigned level) const final;
    unsigned HasUnpackedDimensions() const final;
    unsigned IsScalar() const final;
    void SetDir(unsigned token) final;
    unsigned GetDir() const final;
    unsigned IsPort() const final { return (_flags >> 10) & 7u ? 1 : 0; }
    void SetAnsiPort() final { _flags |= 1u << 27; }
    unsigned IsAnsiPort() const final { return (_flags >> 27) & 1; }
    unsigned IsInterfacePort() const final;
    void SetSecondaryFlag17() final { _flags2 |= 1u << 17; }
    unsigned IsSecondaryFlag17() const final { return (_flags2 >> 17) & 1; }
    void SetImplicitlyDeclared() final { _flags |= 1u << 13; }
    unsigned IsImplicitlyDeclared() const final { return (_flags >> 13) & 1; }
    // From now on the net counts as explicitly declared.
    void ClearImplicitlyDeclared() { _flags &= ~(1u << 13); }
    // Forgets the unpacked dimensions without deleting them (another id takes them).
    void ReleaseDimensions() { _dimensions = nullptr; }
    unsigned IsSecondaryFlag28() const final { return (_flags2 >> 28) & 1; }
    void SetSecondaryFlag28() final { _flags2 |= 1u << 28; }
    unsigned IsClockingSignal() const final { return (_flags2 >> 19) & 1; }
    void SetClockingSignal() final { _flags2 |= 1u << 19; }
    unsigned IsLocalMember() const final { return _flags2 & 1u; }
    void SetLocalMember() final { _flags2 |= 1u; }
    unsigned IsProtectedMember() const final { return (_flags2 >> 1) & 1; }
    void SetProtectedMember() final { _flags2 |= 1u << 1; }
    VeriExpression *TakeInitialValue() final;
    unsigned SetInitialValue(VeriExpression *value) final;
    void SetDimensions(VeriRange *dimensions) final;
    unsigned IsAutomatic() const final { return (_flags >> 29) & 1; }
    void SetAutomatic() final { _flags |= 1u << 29; }
    unsigned IsVariableBit26() const final { return (_flags >> 26) & 1; }
    void SetVariableBit26() final { _flags |= 1u << 26; }
    unsigned IsAssertionLocalVariable() const final { return (_flags >> 31) & 1; }
    void SetAssertionLocalVariable() final { _flags |= 1u << 31; }
    // Kept apart from the flag words: bits 2 to 6 of the second are the analog usage marks.
    unsigned IsCovergroupFormal() const final { return Seen().covergroup_formal; }
    void SetCovergroupFormal() final
    {
        if (!_rare) _rare = new Rare;
        _rare->covergroup_formal = 1;
    }
    unsigned IsSecondaryFlag29() const final { return (_flags2 >> 29) & 1; }
    void SetSecondaryFlag29() final { _flags2 |= 1u << 29; }
    unsigned HasConstraintBlock() const final { return (_flags2 >> 31) & 1; }
    void SetHasConstraintBlock() final { _flags2 |= 1u << 31; }
    unsigned IsConstraintName() const final { return (_flags2 >> 20) & 1; }
    void SetConstraintName() final { _flags2 |= 1u << 20; }
    unsigned IsHierTreeProcessed() const final { return (_flags2 >> 30) & 1; }
    void SetHierTreeProcessed() final { _flags2 |= 1u << 30; }
    unsigned IsEvent() const final;
    unsigned IsReg() const final;
    unsigned IsAnalogNet() const final;
    unsigned IsVirtualInterface() const final;
    unsigned IsUnitPort() const final { return (_flags2 >> 27) & 1; }
    void SetUnitPort() final { _flags2 |= 1u << 27; }
    unsigned IsForeachIndexVariable() const final { return (_flags2 >> 21) & 1; }
    void SetForeachIndexVariable() final { _flags2 |= 1u << 21; }
    unsigned IsVariableBit28() const final { return (_flags >> 28) & 1; }
    void SetVariableBit28() final { _flags |= 1u << 28; }
    void ClearVariableBit28() override { _flags &= ~(1u << 28); }
    unsigned IsAccessibleOutsideModport() const override { return 0; }
    void SetRecursionGuard() final { _flags2 |= 1u << 26; }
    void ClearRecursionGuard() final { _flags2 &= ~(1u << 26); }
    unsigned HasRecursionGuard() const final { return (_flags2 >> 26) & 1; }

    // Usage marks (VeriId_Marks.cpp).
    unsigned IsUsed() const final { return (_flags >> 14) & 1; }
    void SetUsed() final { _flags |= 1u << 14; }
    unsigned IsAssigned() const final { return (_flags >> 15) & 1; }
    void SetAssigned() final { _flags |= 1u << 15; }
    void SetUsedBoth() final { _flags |= (1u << 14) | (1u << 17); }
    unsigned IsUsedSecondBit() const final { return (_flags >> 17) & 1; }
    void SetAssignedBoth() final { _flags |= (1u << 15) | (1u << 16); }
    unsigned IsAssignedSecondBit() const final { return (_flags >> 16) & 1; }
    void SetAssignedBit18() final { _flags |= (1u << 15) | (1u << 18); }
    unsigned IsAssignedBit18() const final { return (_flags >> 18) & 1; }
    void SetAssignedBit19() final { _flags |= (1u << 15) | (1u << 19); }
    unsigned IsAssignedBit19() const final { return (_flags >> 19) & 1; }
    void SetUsageBit20() final { _flags |= 1u << 20; }
    void ClearUsageBit20() override { _flags &= ~(1u << 20); }
    unsigned IsUsageBit20() const final { return (_flags >> 20) & 1; }
    void SetUsageBit21() final { _flags |= 1u << 21; }
    void ClearUsageBit21() override { _flags &= ~(1u << 21); }
    unsigned IsUsageBit21() const final { return (_flags >> 21) & 1; }
    void SetAssignedInAnalog() final { _flags2 |= 1u << 2; }
    unsigned IsAssignedInAnalog() const final { return (_flags2 >> 2) & 1; }
    void SetAssignedInDigital() final { _flags2 |= 1u << 3; }
    unsigned IsAssignedInDigital() const final { return (_flags2 >> 3) & 1; }
    void SetUsedInAnalog() final { _flags2 |= 1u << 4; }
    unsigned IsUsedInAnalog() const final { return (_flags2 >> 4) & 1; }
    void SetUsedInDigital() final { _flags2 |= 1u << 5; }
    unsigned IsUsedInDigital() const final { return (_flags2 >> 5) & 1; }
    void SetAssignedInAnalogEvent() final { _flags2 |= 1u << 6; }
    unsigned IsAssignedInAnalogEvent() const final { return (_flags2 >> 6) & 1; }
    void ResetVarUsageFlags() final;
#define ID_QUERY(name, own, index) unsigned name(const SynthesisInfo *info) const override;
#define ID_SET(name, own, first, then) void name(SynthesisInfo *info) override;
#define ID_CLEAR(name, own, index) void name(SynthesisInfo *info) override;
#include "VeriIdInInstance.def"
#undef ID_QUERY
#undef ID_SET
#undef ID_CLEAR
    unsigned IsUsedOutsideModportInInstance(const SynthesisInfo *info) const override;
    void SetUsedOutsideModportInInstance(SynthesisInfo *info) override;
    void SetDualPortRamCandidateInInstance(SynthesisInfo *info) override;
    void ClearDualPortRamCandidateInInstance(SynthesisInfo *info) override;
    void SetMultiPortRamCandidateInInstance(SynthesisInfo *info) override;
    void ClearMultiPortRamCandidateInInstance(SynthesisInfo *info) override;
    unsigned GetVarUsageFlags(unsigned flag) const override;
    void SetVarUsageFlags(unsigned word) override;
    void VarUsage(VeriVarUsageContext *context, unsigned kind, VeriTreeNode *at) final;
    void CheckOnehotEncoding() final;
    void ClearOnehotCandidate() final;
    unsigned CanBeOnehot() const final;
    void MergeVariableInfo(VeriIdDef *other) final;
    Map *GetAssignedConstants() const final;
    void SetDualPortRamCandidate() final;
    void ClearDualPortRamCandidate() final;
    unsigned IsDualPortRamCandidate() const final { return (_flags >> 23) & 1; }
    void SetMultiPortRamCandidate() final;
    void ClearMultiPortRamCandidate() final;
    unsigned IsMultiPortRamCandidate() const final { return (_flags >> 24) & 1; }
    unsigned IsRamCandidateVetoed() const final { return (_flags2 >> 18) & 1; }
    VeriConstraint *GetConstraint() const final { return Seen().constraint; }
    void SetConstraint(VeriConstraint *constraint) final;
    VeriConstraint *TakeConstraint() final;
    // The ring link and the table of assigned constants (tree copy, state machines).
    void SetLinkedVariable(VeriVariable *variable) { SetRare(&Rare::linked_variable, variable); }
    VeriVariable *GetLinkedVariable() const { return Seen().linked_variable; }
    void SetValueExpression(const VeriExpression *value) final;
    // Leaves the ring of linked variables, which closes behind it (the destructor).
    void UnlinkFromRing();

    // Elaboration values (owned unless secondary flag 22 is set).
    void SetScopeValueField(VeriValue *value) { SetRare(&Rare::scope_value, value); }
    void SetConstraintField(VeriConstraint *constraint) { SetRare(&Rare::constraint, constraint); }
    VeriValue *GetScopeValueField() const { return Seen().scope_value; }
    VeriConstraint *GetConstraintField() const { return Seen().constraint; }
    void SetInitialValueField(VeriExpression *value) { _initial_value = value; }
    void ApplyDefaultNettype() final;
    void SetReplacementRef(VeriIdDef *id) final;
    void ApplyDefaultDiscipline(const VeriTreeNode *from) final;
    VeriIdRef *GetReplacementRef() const { return Seen().replacement_ref; }
    // The dimension an array method's iterator walks, held by the array's declaration.
    void SetIteratedDimension(const VeriRange *range) { SetRare(&Rare::iterated_dimension, range); }
    const VeriRange *GetIteratedDimension() const { return Seen().iterated_dimension; }
    VeriTypeInfo *CreateTypeInfo(VeriIdDef *on_behalf = nullptr) const override;
    unsigned GetNetType() const final;
    unsigned IsGround() const final;
    VeriIdDef *GetTypeScopeOwner() const override;
    unsigned HasClassType() const final;
    unsigned IsSigned() const override;
    unsigned IsSignedType() const final { return IsSigned(); }
    unsigned HasOwnUnpackedDimensions() const override { return _dimensions ? 1 : 0; }
    unsigned HasPackedDimensions() const final;
    unsigned NumberOfDimensions() const final { return DimensionCount(); }
    VeriIdDef *FindMemberByName(const char *name) const override;
    unsigned HasValue() const final { return 1; }

protected:
    // Links and values few variables have (state-machine rings, elaboration values, a
    // replacement name), kept apart so that every variable is smaller; made when one of
    // them is first set to something.
    struct Rare {
        static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
        static void operator delete(void *block) { BlockPool::Free(block); }
        VeriVariable *linked_variable = nullptr;
        Map *fsm_constants = nullptr;
        VeriValue *scope_value = nullptr;
        VeriConstraint *constraint = nullptr;
        VeriIdRef *replacement_ref = nullptr;
        const VeriRange *iterated_dimension = nullptr;
        unsigned covergroup_formal = 0;
    };
    static const Rare kNoRare;
    const Rare &Seen() const { return _rare ? *_rare : kNoRare; }
    template <class T>
    void SetRare(T *Rare::*field, std::type_identity_t<T> *value)
    {
        if (value || _rare) {
            if (!_rare) _rare = new Rare;
            _rare->*field = value;
        }
    }

    Rare *_rare;
    VeriExpression *_initial_value;
    unsigned _flags;
    unsigned _flags2; // bits 2-6 are cleared with the variable-usage marks
    VeriDataType *_data_type;
    VeriRange *_dimensions;
};

class VeriFunctionId final : public VeriVariable {
public:
    VeriFunctionId(const VeriFunctionId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    // In the SystemVerilog modes the function kind is the system function id of the name.
    explicit VeriFunctionId(char *name);
    ~VeriFunctionId() override;
    unsigned GetClassId() const override { return ID_VeriFunctionId; }
    void Accept(VeriVisitor &visitor) override;
    // Signatures (VeriId_Signature.cpp).
    unsigned CalculateSignature() const override;
    unsigned CalculateElabSignature() const override;
    VeriScope *ScopeOfDeclaredItem() const override { return _scope; }
    void SetScopeOfDeclaredItem(VeriScope *scope) override { _scope = scope; }
    VeriScope *LocalScope() const override { return _scope; }
    VeriModuleItem *GetModuleItem() const override { return _decl; }
    void SetModuleItem(VeriModuleItem *item) override { _decl = item; }
    unsigned GetFunctionType() const override { return _function_flags & 0x3fffffffu; }
    unsigned IsFunction() const override { return 1; }
    VeriModuleItem *GetFunctionDecl() const override { return _decl; }
    void ResetModuleItem() override { _decl = nullptr; }
    unsigned IsExternMethodWithoutBody() const override;
    Array *GetPortIds() const override;
    unsigned IsStatic() const override;
    // Sequences and properties are reached through a modport that does not list them.
    unsigned IsAccessibleOutsideModport() const override;
    unsigned IsSequenceDeclId() const override;
    unsigned IsPropertyDeclId() const override;
    VeriTypeInfo *CreateTypeInfo(VeriIdDef *on_behalf = nullptr) const override;
    unsigned IsAnalogFunction() const override;
    unsigned IsVirtualMethod() const override { return (_flags2 >> 23) & 1; }
    void SetVirtualMethod() override { _flags2 |= 1u << 23; }
    unsigned IsPureVirtual() const override { return (_flags2 >> 24) & 1; }
    void SetPureVirtual() override { _flags2 |= 1u << 24; }

protected:
    VeriScope *_scope;
    VeriModuleItem *_decl;
    unsigned _function_flags;
};

class VeriTypeId final : public VeriVariable {
public:
    VeriTypeId(const VeriTypeId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    void SetCopiedValue(VeriDataType *data_type) override;
    explicit VeriTypeId(char *name, VeriRange *dimensions = nullptr);
    ~VeriTypeId() override;
    unsigned GetClassId() const override { return ID_VeriTypeId; }
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    void Accept(VeriVisitor &visitor) override;
    // Signatures (VeriId_Signature.cpp).
    unsigned CalculateSignature() const override;
    unsigned CalculateElabSignature() const override;
    VeriScope *ScopeOfDeclaredItem() const override { return _scope; }
    void SetScopeOfDeclaredItem(VeriScope *scope) override { _scope = scope; }
    VeriScope *LocalScope() const override { return _scope; }
    VeriModuleItem *GetModuleItem() const override { return _decl; }
    // The first declaring item stays, unless a class or covergroup completes a forward
    // declaration of its kind (VeriId_Setters.cpp).
    void SetModuleItem(VeriModuleItem *item) override;
    // A class (or interface class) name: its declaring item is a class.
    unsigned IsClassOrInterfaceType() const override;
    unsigned IsCovergroupType() const override;
    // Type flag 3 marks an identifier that declares a variable, not a type.
    unsigned IsVar() const override { return (_type_flags >> 3) & 1; }
    unsigned IsTypeParam() const override { return (_type_flags >> 3) & 1 ? 0 : 1; }
    void ResetModuleItem() override { _decl = nullptr; }
    // A forward-declared type must be completed with the kind it was declared with
    // (VeriId_Setters.cpp).
    void SetDataType(VeriDataType *data_type) override;
    void AddTypeIdCountA(unsigned count) override { SetCounter(4, 14, GetTypeIdCountA() + count); }
    void DecrementTypeIdCountA() override { SetCounter(4, 14, GetTypeIdCountA() - 1); }
    unsigned GetTypeIdCountA() const override { return (_type_flags >> 4) & 0x3fffu; }
    void AddTypeIdCountB(unsigned count) override { SetCounter(18, 13, GetTypeIdCountB() + count); }
    void DecrementTypeIdCountB() override { SetCounter(18, 13, GetTypeIdCountB() - 1); }
    unsigned GetTypeIdCountB() const override { return (_type_flags >> 18) & 0x1fffu; }
    const char *GetTypeDeclLibrary() const override { return _decl_library_name; }
    const char *GetTypeDeclUnit() const override { return _decl_unit_name; }
    const char *SetTypeDeclLibrary(const char *name) override;
    const char *SetTypeDeclUnit(const char *name) override;
    unsigned HasTypeDeclUnit() const override { return _decl_library_name && _decl_unit_name ? 1 : 0; }
    unsigned IsForwardTypedef() const override { return _type_flags & 1u; }
    void SetForwardTypedef() override { _type_flags |= 1u; }
    // Type flag 2: the identifier names a nettype.
    unsigned IsTypeIdFlag2() const override { return (_type_flags >> 2) & 1; }
    void SetTypeIdFlag2() override { _type_flags |= 1u << 2; }
    unsigned IsAccessibleOutsideModport() const override { return 1; }
    VeriTypeInfo *CreateTypeInfo(VeriIdDef *on_behalf = nullptr) const override;
    // DimensionCount (packed 0) or PackedDimensionCount (packed 1), and GetActualDataType,
    // kept until some value, data type or type binding changes: a chain of typedefs is
    // walked once per link, not once per link and use.
    unsigned KeptDimensionCount(unsigned packed) const;
    VeriDataType *KeptActualDataType() const;
    // IsVirtualInterface of the type it declares, asked through a reference by ask and kept
    // as the answers above.
    unsigned KeptVirtualInterface(const VeriTypeRef *ref, unsigned (*ask)(const VeriTypeRef *)) const;
    // HasUnpackedDimensions, and the sign of the type it declares asked through a reference by
    // ask: kept as the answers above and, since a type parameter's given type decides them,
    // also only while the table of given parameter values is unchanged.
    unsigned KeptUnpackedDimensions() const;
    unsigned KeptSigned(const VeriTypeRef *ref, unsigned (*ask)(const VeriTypeRef *)) const;

protected:
    VeriScope *_scope;
    VeriModuleItem *_decl;
    unsigned _type_flags;
    mutable unsigned _kept_epoch = 0;  // VeriParamId::ValuesEpoch() of the kept answers
    mutable unsigned _kept = 0;        // kept answers: 1 packed, 2 unpacked, 4 actual type, 8 virtual interface,
                                       // 16 has unpacked dimensions, 32 signed
    mutable unsigned long _kept_table = 0; // VeriParamValueTable::Generation() of answers 16 and 32
    mutable unsigned _unpacked_count = 0;
    mutable unsigned _packed_count = 0;
    mutable VeriDataType *_actual_type = nullptr;
    mutable unsigned _virtual_interface = 0;
    mutable unsigned _has_unpacked = 0;
    mutable unsigned _signed = 0;
    // Where the last walk of the type began when the depth guard refused it (the walk went
    // too deep) after the unit's refusal was reported: the guard's depth plus one (0: no such
    // walk), the frame and the thread. A walk that begins no higher on the same thread is
    // refused at once (CreateTypeInfo).
    mutable unsigned _refused_depth = 0;
    mutable uintptr_t _refused_frame = 0;
    mutable uintptr_t _refused_thread = 0;
    char *_decl_library_name;
    char *_decl_unit_name;

private:
    // Stores the value, cut to width bits, in the flag bits from first on.
    void SetCounter(unsigned first, unsigned width, unsigned value)
    {
        const unsigned mask = ((1u << width) - 1u) << first;
        _type_flags = (_type_flags & ~mask) | ((value << first) & mask);
    }
};

class VeriClockingId final : public VeriVariable {
public:
    VeriClockingId(const VeriClockingId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    explicit VeriClockingId(char *name);
    ~VeriClockingId() override;
    unsigned GetClassId() const override { return ID_VeriClockingId; }
    void Accept(VeriVisitor &visitor) override;
    // Signatures (VeriId_Signature.cpp).
    unsigned CalculateSignature() const override;
    unsigned CalculateElabSignature() const override;
    unsigned IsClockingId() const override { return 1; }
    void ResetModuleItem() override { _decl = nullptr; }
    VeriScope *ScopeOfDeclaredItem() const override { return _scope; }
    void SetScopeOfDeclaredItem(VeriScope *scope) override { _scope = scope; }
    VeriScope *LocalScope() const override { return _scope; }
    VeriModuleItem *GetModuleItem() const override { return _decl; }
    void SetModuleItem(VeriModuleItem *item) override { _decl = item; }
    unsigned IsDefaultClocking() const override { return _is_default ? 1 : 0; }
    void SetDefaultClocking() override { _is_default = 1; }

protected:
    VeriScope *_scope;
    VeriModuleItem *_decl;
    int _is_default;
};

class VeriNamedPort final : public VeriVariable {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    VeriNamedPort(const VeriNamedPort &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    void CopyNamedPortExpr(const VeriIdDef *old_id, VeriMapForCopy &id_map) override;
    // Takes the port expression over.
    VeriNamedPort(char *name, VeriExpression *port_expr);
    ~VeriNamedPort() override;
    unsigned GetClassId() const override { return ID_VeriNamedPort; }
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrintDecl(std::ostream &f, unsigned level) const override;
    // Signatures (VeriId_Signature.cpp).
    unsigned CalculateSignature() const override;
    unsigned CalculateElabSignature() const override;
    VeriExpression *GetNamedPortItem() const override { return _port_expr; }
    VeriTypeInfo *CreateTypeInfo(VeriIdDef *on_behalf = nullptr) const override;
    unsigned IsNamedPort() const override { return 1; }
    unsigned IsUnconnectedNamedPort() const override;
    unsigned IsSigned() const override;
    unsigned HasOwnUnpackedDimensions() const override { return DimensionCount() ? 1 : 0; }
    VeriIdDef *FindMemberByName(const char *name) const override;

protected:
    VeriExpression *_port_expr;
};

class VeriSeqPropertyFormal final : public VeriVariable {
public:
    VeriSeqPropertyFormal(const VeriSeqPropertyFormal &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    explicit VeriSeqPropertyFormal(char *name, VeriRange *dimensions = nullptr);
    ~VeriSeqPropertyFormal() override;
    unsigned GetClassId() const override { return ID_VeriSeqPropertyFormal; }
    VeriBaseValue *StaticEvaluateFormal(VeriConstEvalFrame *frame, unsigned quiet) const override;
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    void Accept(VeriVisitor &visitor) override;
    void SetActualType(VeriExpression *actual) override { _actual_type = actual; }
    VeriExpression *GetActualType() const override { return _actual_type; }
    unsigned IsSeqPropertyFormal() const override { return 1; }
    unsigned IsPropertyFormal() const override { return 1; }
    unsigned HasConstantActual() const override;
    void ResetModuleItem() override { _actual_type = nullptr; }
    VeriTypeInfo *CreateTypeInfo(VeriIdDef *on_behalf = nullptr) const override;
    VeriDataType *GetFormalDataType() const override { return _data_type; }

protected:
    VeriExpression *_actual_type;
};

class VeriBinsId final : public VeriVariable {
public:
    VeriBinsId(const VeriBinsId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    explicit VeriBinsId(char *name) : VeriVariable(name) {}
    unsigned GetClassId() const override { return ID_VeriBinsId; }
    void Accept(VeriVisitor &visitor) override;
    unsigned IsBinsId() const override { return 1; }
    unsigned IsAccessibleOutsideModport() const override { return 1; }
};

class VeriCoverageSpecId final : public VeriVariable {
public:
    VeriCoverageSpecId(const VeriCoverageSpecId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    explicit VeriCoverageSpecId(char *name);
    ~VeriCoverageSpecId() override;
    unsigned GetClassId() const override { return ID_VeriCoverageSpecId; }
    void Accept(VeriVisitor &visitor) override;
    unsigned IsCoverageSpecId() const override { return 1; }
    unsigned IsStatic() const override { return 1; }
    VeriDataType *GetEffectiveDataType() const override;
    void ResetModuleItem() override { _decl = nullptr; }
    VeriScope *ScopeOfDeclaredItem() const override { return _scope; }
    void SetScopeOfDeclaredItem(VeriScope *scope) override { _scope = scope; }
    VeriScope *LocalScope() const override { return _scope; }
    VeriModuleItem *GetModuleItem() const override { return _decl; }
    void SetModuleItem(VeriModuleItem *item) override { _decl = item; }
    VeriTypeInfo *CreateTypeInfo(VeriIdDef *on_behalf = nullptr) const override;
    unsigned IsCrossId() const override;

protected:
    VeriScope *_scope;
    VeriModuleItem *_decl;
};

class VeriAmsBranchId final : public VeriVariable {
public:
    VeriAmsBranchId(const VeriAmsBranchId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    explicit VeriAmsBranchId(char *name, VeriRange *dimensions = nullptr);
    unsigned GetClassId() const override { return ID_VeriAmsBranchId; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrintDecl(std::ostream &f, unsigned level) const override;
    VeriModuleItem *GetModuleItem() const override { return _branch_decl; }
    void SetModuleItem(VeriModuleItem *item) override { _branch_decl = item; }
    void ResetModuleItem() override { _branch_decl = nullptr; }
    unsigned IsAmsBranchId() const override { return 1; }
    VeriIdDef *GetTypeScopeOwner() const override;

protected:
    VeriModuleItem *_branch_decl;
};

// ---- Parameters ----

class VeriParamId final : public VeriIdDef {
public:
    unsigned ReplaceChildRange(VeriRange *old_node, VeriRange *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildAmsRangeConstraint(VeriAmsRangeConstraint *old_node, VeriAmsRangeConstraint *new_node, unsigned delete_old) override;
    VeriParamId(const VeriParamId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    void Resolve(VeriScope *scope, unsigned context) override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    void SetCopiedValue(VeriDataType *data_type) override;
    explicit VeriParamId(char *name);
    ~VeriParamId() override;
    unsigned GetClassId() const override { return ID_VeriParamId; }
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    void Accept(VeriVisitor &visitor) override;
    Array *GetValueRanges() const { return _value_ranges; }
    void PrettyPrintDecl(std::ostream &f, unsigned level) const override;
    // Signatures (VeriId_Signature.cpp).
    unsigned CalculateSignature() const override;
    unsigned CalculateElabSignature() const override;
    VeriDataType *GetDataType() const override { return _data_type; }
    // Leaves the identifier list of an old enumeration type (VeriId_Setters.cpp).
    void SetDataType(VeriDataType *data_type) override;
    VeriRange *GetDimensions() const override { return _dimensions; }
    VeriExpression *GetInitialValue() const override { return _initial_value; }
    unsigned IsParam() const override { return 1; }
    unsigned IsTypeParam() const override { return (_param_flags >> 25) & 1; }
    void SetTypeParam() override { _param_flags |= 1u << 25; }
    void SetActualType(VeriExpression *actual) override { _actual_type = actual, ValuesChanged(); }
    VeriExpression *GetActualType() const override { return _actual_type; }
    unsigned IsEnumLiteral() const override;
    VeriDataType *GetEffectiveDataType() const override;
    VeriDataType *GetActualDataType() const override;
    void ResetDataType() override;
    void RemoveDataType(const VeriDataType *data_type) override;
    unsigned GetType() const override { return (_param_flags >> 12) & 0x7ffu; }
    void SetType(unsigned token) override { _param_flags = (_param_flags & ~(0x7ffu << 12)) | ((token & 0x7ffu) << 12); }
    unsigned GetKind() const override { return _param_flags & 0xfffu; }
    void SetKind(unsigned token) override;
    void SetOverridable() override { _param_flags |= 1u << 27; }
    unsigned IsOverridable() const override { return (_param_flags >> 27) & 1; }
    unsigned IsVirtualInterface() const override;
    unsigned SetInitialValue(VeriExpression *value) override;
    VeriExpression *TakeInitialValue() override;
    void SetDimensions(VeriRange *dimensions) override;
    unsigned IsGenerateLoopIndexParam() const override { return (_param_flags >> 29) & 1; }
    void SetGenerateLoopIndexParam(unsigned flag) override;
    unsigned DimensionCount() const override;
    unsigned PackedDimensionCount() const override;
    unsigned CollectDimensions(Array *dimensions) const override;
    VeriRange *GetDimensionAt(unsigned level) const override;
    unsigned HasUnpackedDimensions() const override;
    unsigned IsScalar() const override;
    unsigned IsHierTreeProcessed() const override { return (_param_flags >> 31) & 1; }
    void SetHierTreeProcessed() override { _param_flags |= 1u << 31; }
    void SetRecursionGuard() override;
    void ClearRecursionGuard() override;
    unsigned HasRecursionGuard() const override;

    // Usage marks and the evaluating mark (VeriId_Marks.cpp).
    unsigned IsUsed() const override { return (_param_flags >> 23) & 1; }
    void SetUsed() override { _param_flags |= 1u << 23; }
    unsigned IsAssigned() const override { return (_param_flags >> 24) & 1; }
    void SetAssigned() override { _param_flags |= 1u << 24; }
    void ResetVarUsageFlags() override { _param_flags &= ~((1u << 23) | (1u << 24)); }
    // A parameter's copies keep its used and assigned marks alone.
    unsigned IsUsedInInstance(const SynthesisInfo *info) const override;
    unsigned IsAssignedInInstance(const SynthesisInfo *info) const override;
    void SetUsedInInstance(SynthesisInfo *info) override;
    void SetAssignedInInstance(SynthesisInfo *info) override;
    unsigned GetVarUsageFlags(unsigned flag) const override;
    void SetVarUsageFlags(unsigned word) override;
    unsigned CanBeOnehot() const override;
    void SetEvaluating() override;
    void ClearEvaluating() override;
    unsigned IsEvaluating() const override;
    VeriConstraint *GetConstraint() const override { return _constraint; }
    void SetConstraint(VeriConstraint *constraint) override;
    VeriConstraint *TakeConstraint() override;
    VeriTypeInfo *CreateTypeInfo(VeriIdDef *on_behalf = nullptr) const override;
    // A parameter's type taken from its value is kept until some value, data type or
    // identifier changes: each such change calls ValuesChanged, which drops every kept type.
    static void ValuesChanged() { _values_epoch++; }
    static unsigned ValuesEpoch() { return _values_epoch; }
    // The checks of unpacked dimensions given to a parameter (VeriId_Resolve.cpp).
    void CheckUnpackedDimensions(const VeriRange *dimensions) const;
    unsigned IsSigned() const override;
    unsigned IsSignedType() const override { return IsSigned(); }
    unsigned HasPackedDimensions() const override;
    VeriIdDef *FindMemberByName(const char *name) const override;
    unsigned HasValue() const override { return 1; }

    void SetInitialValueField(VeriExpression *value) { _initial_value = value, ValuesChanged(); }
    // The elaborated value the parameter holds (null when none; the parameter owns it).
    VeriValue *GetScopeValueField() const { return _scope_value; }
    void SetScopeValueField(VeriValue *value) { _scope_value = value; }

    // A class specialisation (`C#(string)::f`) binds the parameter to its actual for the span
    // of one question (VeriExpression_ParamBindings.cpp): the value, and for a type parameter
    // its data type and type token, are swapped in borrowed, and swapped back by a second
    // call with what the first answered. Nothing is freed either way.
    struct TemporaryBinding {
        VeriExpression *value;
        VeriDataType *data_type;
        VeriExpression *actual_type;
        unsigned type_token;
        unsigned bound;
    };
    TemporaryBinding SwapTemporaryBinding(const TemporaryBinding &binding);
    // The parameter stands for the actual of a specialisation: its type is no longer the
    // default that an override may change.
    unsigned IsTemporarilyBound() const { return (_param_flags >> 30) & 1; }
    // Value-range constraints: the array and its nodes are owned.
    void SetValueRangesField(Array *ranges) { _value_ranges = ranges; }

protected:
    VeriDataType *_data_type;
    VeriRange *_dimensions;
    VeriExpression *_initial_value;
    unsigned _param_flags;
    VeriValue *_scope_value;
    VeriExpression *_actual_type;
    VeriConstraint *_constraint;
    Array *_value_ranges;
    char *_decl_library_name;
    char *_decl_unit_name;

private:
    // The type before the unpacked dimensions.
    VeriTypeInfo *ComputeTypeInfo() const;
    // The type that follows the value (owned, under the kept copy).
    VeriTypeInfo *TypeFromValue() const;

    // The kept type from the value (owned; may be null) and the epoch and analysis mode it
    // was computed under (epoch 0: nothing kept).
    mutable VeriTypeInfo *_value_type = nullptr;
    mutable unsigned _value_type_epoch = 0;
    mutable unsigned _value_type_mode = 0;
    static unsigned _values_epoch;
};

// ---- Design units ----

class VeriModuleId : public VeriIdDef {
public:
    VeriModuleId(const VeriModuleId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    explicit VeriModuleId(char *name);
    ~VeriModuleId() override;
    unsigned GetClassId() const override { return ID_VeriModuleId; }
    void Accept(VeriVisitor &visitor) override;
    // Signatures (VeriId_Signature.cpp).
    unsigned CalculateSignature() const final;
    unsigned CalculateElabSignature() const final;
    VeriScope *ScopeOfDeclaredItem() const final { return _scope; }
    void SetScopeOfDeclaredItem(VeriScope *scope) final { _scope = scope; }
    VeriScope *LocalScope() const final { return _scope; }
    void SetModuleIdFlag1() final { _unit_flags |= 2u; }
    VeriModuleItem *GetModuleItem() const final;
    void SetModuleItem(VeriModuleItem *item) final;
    VeriModule *GetModule() const final { return _module; }
    // Its unit decides whether the identifier names an interface (VeriId.cpp).
    void SetModule(VeriModule *module) final;
    void ResetModuleItem() final { SetModule(nullptr); }
    unsigned IsModuleId() const final { return 1; }
    unsigned IsCompilationUnitId() const final;
    unsigned IsInterfaceId() const override;
    unsigned IsUnitIdOfPackage() const final;
    Array *GetPortIds() const final;

protected:
    VeriScope *_scope;
    VeriModule *_module;
    unsigned _unit_flags;
};

class VeriUdpId final : public VeriModuleId {
public:
    VeriUdpId(const VeriUdpId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    explicit VeriUdpId(char *name) : VeriModuleId(name) {}
    unsigned GetClassId() const override { return ID_VeriUdpId; }
    unsigned IsUdpId() const override { return 1; }
    void Accept(VeriVisitor &visitor) override;
};

class VeriConfigurationId final : public VeriModuleId {
public:
    VeriConfigurationId(const VeriConfigurationId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    explicit VeriConfigurationId(char *name) : VeriModuleId(name) {}
    unsigned GetClassId() const override { return ID_VeriConfigurationId; }
    void Accept(VeriVisitor &visitor) override;
    unsigned IsConfigurationId() const override { return 1; }
};

class VeriInterfaceId final : public VeriModuleId {
public:
    VeriInterfaceId(const VeriInterfaceId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    explicit VeriInterfaceId(char *name) : VeriModuleId(name), _member_map(nullptr) {}
    ~VeriInterfaceId() override;
    unsigned GetClassId() const override { return ID_VeriInterfaceId; }
    void Accept(VeriVisitor &visitor) override;
    unsigned IsInterfaceId() const override { return 1; }
    unsigned GetType() const override;

protected:
    Map *_member_map;
};

class VeriProgramId final : public VeriModuleId {
public:
    VeriProgramId(const VeriProgramId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    explicit VeriProgramId(char *name) : VeriModuleId(name) {}
    unsigned GetClassId() const override { return ID_VeriProgramId; }
    void Accept(VeriVisitor &visitor) override;
    unsigned IsProgramId() const override { return 1; }
};

class VeriCheckerId final : public VeriModuleId {
public:
    VeriCheckerId(const VeriCheckerId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    explicit VeriCheckerId(char *name) : VeriModuleId(name) {}
    unsigned GetClassId() const override { return ID_VeriCheckerId; }
    unsigned IsCheckerId() const override { return 1; }
    void Accept(VeriVisitor &visitor) override;
};

class VeriAmsConnectModuleId final : public VeriModuleId {
public:
    VeriAmsConnectModuleId(const VeriAmsConnectModuleId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    explicit VeriAmsConnectModuleId(char *name) : VeriModuleId(name) {}
    unsigned GetClassId() const override { return ID_VeriAmsConnectModuleId; }
    void Accept(VeriVisitor &visitor) override;
    unsigned IsAmsConnectModuleId() const override { return 1; }
};

class VeriAmsParamsetId final : public VeriModuleId {
public:
    VeriAmsParamsetId(const VeriAmsParamsetId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    explicit VeriAmsParamsetId(char *name) : VeriModuleId(name) {}
    unsigned GetClassId() const override { return ID_VeriAmsParamsetId; }
    void Accept(VeriVisitor &visitor) override;
    unsigned IsAmsParamsetId() const override { return 1; }
};

// ---- Tasks ----

class VeriTaskId : public VeriIdDef {
public:
    VeriTaskId(const VeriTaskId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    explicit VeriTaskId(char *name);
    ~VeriTaskId() override;
    unsigned GetClassId() const override { return ID_VeriTaskId; }
    void Accept(VeriVisitor &visitor) override;
    // Signatures (VeriId_Signature.cpp).
    unsigned CalculateSignature() const final;
    unsigned CalculateElabSignature() const final;
    VeriScope *ScopeOfDeclaredItem() const final { return _scope; }
    void SetScopeOfDeclaredItem(VeriScope *scope) final { _scope = scope; }
    VeriScope *LocalScope() const final { return _scope; }
    VeriModuleItem *GetModuleItem() const final { return _decl; }
    void SetModuleItem(VeriModuleItem *item) final { _decl = item; }
    unsigned IsTask() const final { return 1; }
    void ResetModuleItem() final { _decl = nullptr; }
    unsigned IsSecondaryFlag28() const final { return (_task_flags >> 7) & 1; }
    void SetSecondaryFlag28() final { _task_flags |= 1u << 7; }
    unsigned IsLocalMember() const final { return (_task_flags >> 8) & 1; }
    void SetLocalMember() final { _task_flags |= 1u << 8; }
    unsigned IsProtectedMember() const final { return (_task_flags >> 9) & 1; }
    void SetProtectedMember() final { _task_flags |= 1u << 9; }
    // The identifier of an interface's extern task prototype is one always.
    unsigned IsForkjoinTask() const final { return ((_task_flags >> 1) & 1) || GetClassId() == ID_VeriExternForkjoinTaskId; }
    void SetForkjoinTask() final { _task_flags |= 1u << 1; }
    unsigned IsVirtualMethod() const final { return (_task_flags >> 2) & 1; }
    void SetVirtualMethod() final { _task_flags |= 1u << 2; }
    unsigned IsPureVirtual() const final { return (_task_flags >> 3) & 1; }
    void SetPureVirtual() final { _task_flags |= 1u << 3; }
    unsigned HasValue() const final { return 1; }
    unsigned IsAutomatic() const final { return _task_flags & 1u; }
    void SetAutomatic() final { _task_flags |= 1u; }
    unsigned IsExternMethodWithoutBody() const override;
    Array *GetPortIds() const final;
    unsigned IsStatic() const final;
    unsigned IsAccessibleOutsideModport() const final { return 0; }

protected:
    VeriScope *_scope;
    VeriModuleItem *_decl;
    unsigned _task_flags;
};

class VeriExternForkjoinTaskId final : public VeriTaskId {
public:
    VeriExternForkjoinTaskId(const VeriExternForkjoinTaskId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    explicit VeriExternForkjoinTaskId(char *name) : VeriTaskId(name), _implementations(nullptr) {}
    ~VeriExternForkjoinTaskId() override;
    unsigned GetClassId() const override { return ID_VeriExternForkjoinTaskId; }
    void Accept(VeriVisitor &visitor) override;
    void AddTaskImplementation(VeriModuleItem *task_decl) override;
    Array *GetTaskImplementations() const override { return _implementations; }
    unsigned IsExternMethodWithoutBody() const override;

protected:
    Array *_implementations;
};

// ---- Instances ----

class VeriInstId final : public VeriIdDef {
public:
    unsigned AddPortConnect(const char *formal, VeriExpression *actual, VeriScope *scope) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildRange(VeriRange *old_node, VeriRange *new_node, unsigned delete_old) override;
    VeriInstId(const VeriInstId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    void Resolve(VeriScope *scope, unsigned context) override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    void CopyPortConnects(const VeriIdDef *old_id, VeriMapForCopy &id_map) override;
    // Takes the name, the instance-array ranges and the connections over (the given
    // array is deleted, its elements kept); reports malformed connection lists and
    // illegal instance-array ranges.
    VeriInstId(char *name, VeriRange *dimensions, Array *port_connects);
    ~VeriInstId() override;
    unsigned GetClassId() const override { return ID_VeriInstId; }
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrintDecl(std::ostream &f, unsigned level) const override;
    // Signatures (VeriId_Signature.cpp).
    unsigned CalculateSignature() const override;
    unsigned CalculateElabSignature() const override;
    VeriRange *GetDimensions() const override { return _dimensions; }
    // Replaces the instance-array dimensions (the old chain is deleted); null is ignored.
    void SetDimensions(VeriRange *dimensions) override;
    VeriModuleItem *GetModuleInstantiation() const override { return _instantiation; }
    void SetInstantiation(VeriModuleItem *instantiation) override { _instantiation = instantiation; }
    VeriModuleItem *GetModuleItem() const override { return _instantiation; }
    void SetModuleItem(VeriModuleItem *item) override { _instantiation = item; }
    unsigned IsInst() const override { return 1; }
    Array *GetPortConnects() const override { return const_cast<Array *>(&_port_connects); }
    unsigned DimensionCount() const override;
    unsigned CollectDimensions(Array *dimensions) const override;
    VeriRange *GetDimensionAt(unsigned level) const override;
    VeriTypeInfo *CreateTypeInfo(VeriIdDef *on_behalf = nullptr) const override;
    VeriIdDef *AsInstId() override { return this; }
    VeriIdDef *AsNamedInstId() override { return _name ? this : nullptr; }
    unsigned HasValue() const override { return 1; }
    const char *GetInstantiatedUnitName() const override;
    VeriModule *GetInstantiatedUnit() const override;
    VeriLibrary *GetLibrary() const override;
    VeriRange *GetInstanceRange() const override { return _dimensions; }
    const char *GetInstanceName() const override { return _name; }
    unsigned IsHierTreeProcessed() const override { return _inst_flags & 1u; }
    void SetHierTreeProcessed() override { _inst_flags |= 1u; }
    unsigned HasNamedConnection() const override;
    unsigned HasPositionalConnection() const override;
    VeriConstraint *GetConstraint() const override { return _constraint; }
    void SetConstraint(VeriConstraint *constraint) override;
    VeriConstraint *TakeConstraint() override;

    // The connections, made in the scope, against the ports of the instantiated unit
    // (VeriId_Resolve.cpp).
    void CheckConnections(const VeriScope *scope);

protected:
    VeriRange *_dimensions;
    Array _port_connects;
    VeriModuleItem *_instantiation;
    VeriValue *_scope_value;
    unsigned _inst_flags;
    VeriConstraint *_constraint;
};

// ---- Blocks and labels ----

class VeriBlockId : public VeriIdDef {
public:
    VeriBlockId(const VeriBlockId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    explicit VeriBlockId(char *name);
    ~VeriBlockId() override;
    unsigned GetClassId() const override { return ID_VeriBlockId; }
    void Accept(VeriVisitor &visitor) override;
    // Signatures (VeriId_Signature.cpp).
    unsigned CalculateSignature() const final;
    unsigned CalculateElabSignature() const final;
    VeriScope *ScopeOfDeclaredItem() const final { return _scope; }
    void SetScopeOfDeclaredItem(VeriScope *scope) final { _scope = scope; }
    VeriScope *LocalScope() const override { return _scope; }
    VeriModuleItem *GetModuleItem() const final { return _decl; }
    void SetModuleItem(VeriModuleItem *item) final { _decl = item; }
    unsigned IsBlockId() const final { return 1; }
    void ResetModuleItem() final { _decl = nullptr; }
    void SetGeneratedName() final { _block_flags |= 1u; }
    unsigned HasGeneratedName() const final { return _block_flags & 1u; }
    const char *GetOriginalName() const final { return _original_name; }
    void SetOriginalName(const char *name) final;
    VeriConstraint *GetConstraint() const final { return _constraint; }
    void SetConstraint(VeriConstraint *constraint) final;
    VeriConstraint *TakeConstraint() final;
    unsigned IsAccessibleOutsideModport() const final { return 0; }

protected:
    VeriScope *_scope;
    VeriModuleItem *_decl;
    VeriValue *_scope_value;
    VeriConstraint *_constraint;
    unsigned _block_flags;
    char *_original_name;
};

class VeriLabelId final : public VeriBlockId {
public:
    VeriLabelId(const VeriLabelId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    explicit VeriLabelId(char *name) : VeriBlockId(name), _local_scope(nullptr) {}
    ~VeriLabelId() override;
    unsigned GetClassId() const override { return ID_VeriLabelId; }
    void Accept(VeriVisitor &visitor) override;
    VeriScope *LocalScope() const override { return _local_scope; }
    void SetLocalScope(VeriScope *scope) override { _local_scope = scope; }
    unsigned IsLabel() const override { return 1; }
    unsigned IsLabelId() const override { return 1; }

protected:
    VeriScope *_local_scope;   // owned while this label owns it
};

class VeriGenVarId final : public VeriIdDef {
public:
    VeriGenVarId(const VeriGenVarId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    void Resolve(VeriScope *scope, unsigned context) override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    explicit VeriGenVarId(char *name);
    ~VeriGenVarId() override;
    unsigned GetClassId() const override { return ID_VeriGenVarId; }
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrintDecl(std::ostream &f, unsigned level) const override;
    // Signatures (VeriId_Signature.cpp).
    unsigned CalculateSignature() const override;
    unsigned CalculateElabSignature() const override;
    VeriExpression *GetInitialValue() const override { return _initial_value; }
    unsigned SetInitialValue(VeriExpression *value) override;
    void SetInitialValueField(VeriExpression *value) { _initial_value = value; }
    unsigned IsGenVar() const override { return 1; }
    VeriConstraint *GetConstraint() const override { return _constraint; }
    void SetConstraint(VeriConstraint *constraint) override;
    VeriConstraint *TakeConstraint() override;
    VeriTypeInfo *CreateTypeInfo(VeriIdDef *on_behalf = nullptr) const override;

protected:
    VeriExpression *_initial_value;
    VeriValue *_scope_value;
    VeriConstraint *_constraint;
};

class VeriLetId final : public VeriIdDef {
public:
    VeriLetId(const VeriLetId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    explicit VeriLetId(char *name);
    ~VeriLetId() override;
    unsigned GetClassId() const override { return ID_VeriLetId; }
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    void Accept(VeriVisitor &visitor) override;
    VeriScope *ScopeOfDeclaredItem() const override { return _scope; }
    void SetScopeOfDeclaredItem(VeriScope *scope) override { _scope = scope; }
    VeriScope *LocalScope() const override { return _scope; }
    VeriModuleItem *GetModuleItem() const override { return _decl; }
    void SetModuleItem(VeriModuleItem *item) override { _decl = item; }
    unsigned IsLetId() const override { return 1; }
    unsigned IsVar() const override { return 1; }
    void ResetModuleItem() override { _decl = nullptr; }
    void SetRecursionGuard() override { _let_flags |= 1u; }
    void ClearRecursionGuard() override { _let_flags &= ~1u; }
    unsigned HasRecursionGuard() const override { return _let_flags & 1u; }
    Array *GetPortIds() const override;

protected:
    VeriScope *_scope;
    VeriModuleItem *_decl;
    unsigned _let_flags;
};

class VeriModportId final : public VeriIdDef {
public:
    VeriModportId(const VeriModportId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    explicit VeriModportId(char *name);
    ~VeriModportId() override;
    unsigned GetClassId() const override { return ID_VeriModportId; }
    void Accept(VeriVisitor &visitor) override;
    VeriScope *ScopeOfDeclaredItem() const override { return _scope; }
    void SetScopeOfDeclaredItem(VeriScope *scope) override { _scope = scope; }
    VeriScope *LocalScope() const override { return _scope; }
    VeriModuleItem *GetModuleItem() const override { return _decl; }
    void SetModuleItem(VeriModuleItem *item) override { _decl = item; }
    unsigned IsModportId() const override { return 1; }
    unsigned GetType() const override;
    VeriTypeInfo *CreateTypeInfo(VeriIdDef *on_behalf = nullptr) const override;
    unsigned IsAccessibleOutsideModport() const override { return 0; }
    void ResetModuleItem() override { _decl = nullptr; }

protected:
    VeriScope *_scope;
    VeriModuleItem *_decl;
    Map *_member_map;
};

class VeriOperatorId final : public VeriIdDef {
public:
    VeriOperatorId(const VeriOperatorId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    // Named after the operator token's text.
    explicit VeriOperatorId(unsigned oper_token);
    ~VeriOperatorId() override;
    unsigned GetClassId() const override { return ID_VeriOperatorId; }
    void Accept(VeriVisitor &visitor) override;
    // Signatures (VeriId_Signature.cpp).
    unsigned CalculateSignature() const override;
    unsigned CalculateElabSignature() const override;
    VeriModuleItem *GetModuleItem() const override { return _decl; }
    void SetModuleItem(VeriModuleItem *item) override { _decl = item; }
    unsigned IsOperatorId() const override { return 1; }
    int GetOperatorToken() const override { return _operator_token; }
    void ResetModuleItem() override { _decl = nullptr; }

protected:
    int _operator_token;
    VeriModuleItem *_decl;
};

// A production of a randsequence; the production points back to it.
class VeriProductionId final : public VeriIdDef {
public:
    VeriProductionId(const VeriProductionId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    explicit VeriProductionId(char *name);
    ~VeriProductionId() override;
    unsigned GetClassId() const override { return ID_VeriProductionId; }
    void Accept(VeriVisitor &visitor) override;
    VeriProduction *GetProduction() const override { return _production; }
    void SetProduction(VeriProduction *production) override { _production = production; }
    void ResetModuleItem() override { _production = nullptr; }
    unsigned IsProductionId() const override { return 1; }

protected:
    VeriProduction *_production;
};

class VeriCovgOptionId final : public VeriIdDef {
public:
    unsigned ReplaceChildDataType(VeriDataType *old_node, VeriDataType *new_node, unsigned delete_old) override;
    VeriCovgOptionId(const VeriCovgOptionId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    void Resolve(VeriScope *scope, unsigned context) override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    explicit VeriCovgOptionId(char *name);
    ~VeriCovgOptionId() override;
    unsigned GetClassId() const override { return ID_VeriCovgOptionId; }
    void Accept(VeriVisitor &visitor) override;
    VeriTreeNode *GetDataTypeOrValue() const { return _type_or_value; }
    // Signatures (VeriId_Signature.cpp).
    unsigned CalculateSignature() const override;
    unsigned CalculateElabSignature() const override;
    void SetDataTypeOrValue(VeriTreeNode *node) override;
    VeriDataType *GetEffectiveDataType() const override;
    unsigned IsCovgOptionId() const override { return 1; }
    unsigned IsStatic() const override;
    VeriTypeInfo *CreateTypeInfo(VeriIdDef *on_behalf = nullptr) const override;

protected:
    VeriTreeNode *_type_or_value;
};

class VeriPatternId final : public VeriIdDef {
public:
    unsigned ReplaceChildDataType(VeriDataType *old_node, VeriDataType *new_node, unsigned delete_old) override;
    unsigned ReplaceChildRange(VeriRange *old_node, VeriRange *new_node, unsigned delete_old) override;
    VeriPatternId(const VeriPatternId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    // Takes the data type or value node over.
    VeriPatternId(char *name, VeriTreeNode *type_or_value);
    ~VeriPatternId() override;
    unsigned GetClassId() const override { return ID_VeriPatternId; }
    void Accept(VeriVisitor &visitor) override;
    VeriTreeNode *GetDataTypeOrValue() const { return _type_or_value; }
    // Signatures (VeriId_Signature.cpp).
    unsigned CalculateSignature() const override;
    unsigned CalculateElabSignature() const override;
    VeriRange *GetDimensions() const override { return _dimensions; }
    void SetDataTypeOrValue(VeriTreeNode *node) override;
    unsigned IsVar() const override { return 1; }
    VeriDataType *GetEffectiveDataType() const override;
    unsigned DimensionCount() const override;
    unsigned PackedDimensionCount() const override;
    VeriRange *GetDimensionAt(unsigned level) const override;
    unsigned IsPatternId() const override { return 1; }
    VeriTypeInfo *CreateTypeInfo(VeriIdDef *on_behalf = nullptr) const override;

protected:
    VeriTreeNode *_type_or_value;
    VeriRange *_dimensions;
};

// The answer of a forwarded query while unbound: 0 or null.
template <class T> inline T VeriProtoZero() { return T(); }

// Stands for an identifier bound later (modport items).
class VeriPrototypeId final : public VeriIdDef {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    VeriPrototypeId(const VeriPrototypeId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    void Resolve(VeriScope *scope, unsigned context) override;
    VeriIdDef *CopyWithName(const char *name, VeriMapForCopy &id_map) const override;
    explicit VeriPrototypeId(char *name);
    // Named after the node's name text; takes the node over.
    explicit VeriPrototypeId(VeriExpression *proto_node);
    ~VeriPrototypeId() override;
    unsigned GetClassId() const override { return ID_VeriPrototypeId; }
    void Accept(VeriVisitor &visitor) override;
    // Signatures (VeriId_Signature.cpp).
    unsigned CalculateSignature() const override;
    unsigned CalculateElabSignature() const override;
    void SetActualId(VeriIdDef *actual) override { _actual_id = actual; }
    VeriIdDef *GetActualId() const override { return _actual_id; }
    // The port expression the prototype was made from (not handed over), or null.
    VeriExpression *GetPrototypeExpression() const;
    unsigned IsPrototypeId() const override { return 1; }
    void ResetModuleItem() override { _actual_id = nullptr; }
    // Its own direction, kept in bits 0 to 2.
    void SetDir(unsigned token) override;
    unsigned GetDir() const override;
    unsigned IsPort() const override { return _proto_flags & 7u ? 1 : 0; }
    void SetVariableBit26() override { _proto_flags |= 1u << 3; }
    // Its own bit 3 set, else the actual's answer.
    unsigned IsVariableBit26() const override;
    // Ranges handed to a prototype are deleted; the values live on the actual.
    void SetDimensions(VeriRange *dimensions) override;
    VeriConstraint *TakeConstraint() override { return nullptr; }
    // The actual's type, asked on its own behalf.
    VeriTypeInfo *CreateTypeInfo(VeriIdDef *on_behalf = nullptr) const override;

    // Forwarded to the actual identifier (VeriPrototypeForwards.def).
#define VERI_PROTO_QUERY(type, name, params, args) \
    type name params const override { return _actual_id ? _actual_id->name args : VeriProtoZero<type>(); }
#define VERI_PROTO_TAKE(type, name, params, args) \
    type name params override { return _actual_id ? _actual_id->name args : VeriProtoZero<type>(); }
#define VERI_PROTO_ACTION(name, params, args) \
    void name params override                  \
    {                                          \
        if (_actual_id) _actual_id->name args; \
    }
#include "VeriPrototypeForwards.def"
#undef VERI_PROTO_QUERY
#undef VERI_PROTO_TAKE
#undef VERI_PROTO_ACTION

protected:
    unsigned _proto_flags;
    VeriTreeNode *_proto_node;
    VeriIdDef *_actual_id;
};

// ---- Verilog-AMS ----

class VeriAmsNatureId final : public VeriIdDef {
public:
    VeriAmsNatureId(const VeriAmsNatureId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    explicit VeriAmsNatureId(char *name) : VeriIdDef(name), _nature(nullptr) {}
    unsigned GetClassId() const override { return ID_VeriAmsNatureId; }
    void Accept(VeriVisitor &visitor) override;
    unsigned IsAmsNatureId() const override { return 1; }
    VeriModuleItem *GetNature() const override { return _nature; }
    void SetNature(VeriModuleItem *nature) override { _nature = nature; }

protected:
    VeriModuleItem *_nature;
};

class VeriAmsDisciplineId final : public VeriIdDef {
public:
    VeriAmsDisciplineId(const VeriAmsDisciplineId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    explicit VeriAmsDisciplineId(char *name) : VeriIdDef(name), _discipline(nullptr) { NoteDisciplineMade(); }
    unsigned GetClassId() const override { return ID_VeriAmsDisciplineId; }
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    void Accept(VeriVisitor &visitor) override;
    unsigned IsAmsDisciplineId() const override { return 1; }
    VeriModuleItem *GetDiscipline() const override { return _discipline; }
    void SetDiscipline(VeriModuleItem *discipline) override { _discipline = discipline; }
    unsigned IsContinuousDiscipline() const override;

protected:
    VeriModuleItem *_discipline;
};

class VeriAmsConnectRuleId final : public VeriIdDef {
public:
    VeriAmsConnectRuleId(const VeriAmsConnectRuleId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name);
    VeriIdDef *CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const override;
    explicit VeriAmsConnectRuleId(char *name) : VeriIdDef(name) {}
    unsigned GetClassId() const override { return ID_VeriAmsConnectRuleId; }
    void Accept(VeriVisitor &visitor) override;
};

#endif
