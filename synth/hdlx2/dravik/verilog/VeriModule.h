// Design units of the Verilog parse tree: VeriModule (module) and its kinds.
#ifndef DRAVIK_VERI_MODULE_H
#define DRAVIK_VERI_MODULE_H

#include "VeriModuleItem.h"

class VeriModuleId;
class VeriLibrary;
class Netlist;
class Set;
class VhdlPrimaryUnit;

class VeriModule : public VeriModuleItem {
public:
    VeriIdDef *AddPort(const char *name, unsigned dir, VeriDataType *data_type, VeriExpression *port_expr, unsigned prepend) final;
    unsigned RemovePort(const char *name) final;
    unsigned ReplaceModuleItemWithList(VeriModuleItem *old_item, Array *new_items) final;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old) final;
    VeriModule(const VeriModule &node, VeriMapForCopy &id_map);
    // Deep copy of the unit (the dialect it was analysed in is in force meanwhile).
    virtual VeriModule *CopyUnit(VeriMapForCopy &id_map) const;
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const final;
    VeriModuleItem *CopyWithName(const char *name, VeriMapForCopy &id_map, unsigned add_copied_obj) final;
    // All arguments are owned by the unit from now on; the id learns which unit it names.
    VeriModule(VeriIdDef *id, Array *parameter_ports, Array *ports, Array *items,
               VeriScope *scope);
    ~VeriModule() override;

    unsigned GetClassId() const override { return ID_VeriModule; }
    void Accept(VeriVisitor &visitor) override;

    void PrettyPrint(std::ostream &f, unsigned level) const override;
    Array *GetItems() const final { return _items; }
    VeriScope *LocalScope() const final { return _scope; }
    VeriIdDef *GetId() const final { return _id; }

    void ResetId() final { _id = nullptr; }
    void SetId(VeriIdDef *id) final { _id = id; }
    unsigned IsModule() const final { return 1; }
    unsigned IsCompilationUnit() const final { return (_flags >> 9) & 1; }
    unsigned IsInstantiatedFromVhdl() const final;
    VeriLibrary *GetLibrary() const final { return _library; }
    // Every copy records the name its first original had (a copy of a copy keeps it).
    const char *GetCopiedFromName() const final { return _copied_from; }
    // The unit of that name in the copy's library; a nested copy looks in the scope above,
    // then follows the names of its enclosing units' originals down from the outermost unit
    // a library holds. Null when no other unit answers.
    VeriModule *GetCopiedFromModule() const final;
    unsigned GetKeyword() const override { return 336; }
    Array *GetBoundInstantiations() const final { return _bound_instantiations; }

    // Every item registers its instantiations, with the unit's scope, and the interfaces its
    // ports name are queued too.
    void UpdateLibraryReference(VeriLibrary *library, VeriScope *scope) final;
    // Queues the interface named by each port type (not a generic one) in the present user
    // library, or in library when that one has no options; the ports are known once the unit
    // has finished its analysis.
    void QueueInterfacesOfPorts(VeriLibrary *library);
    void CollectInstantiatedUnits(Set *names, Set *visited, Set *defined) final;
    // The end-of-unit analysis: port ids and parameters collected, names of the port list
    // bound in the unit scope, the checks that need the whole unit.
    virtual void FinishAnalysis();
    // The port rules of a Verilog-AMS connect module (nothing for other units).
    virtual void CheckConnectModule() const {}
    // The ports and parameters of this definition against those of its extern declaration,
    // by position: missing ones are errors, other names and directions warnings.
    void MatchExternDeclaration(const VeriModule *prototype) const;
    void Resolve(VeriScope *scope, unsigned context) final;
    // Static elaboration of the unit as a top with its instance tree (VeriElab_Stat.cpp):
    // the parameters of the overrides (name -> VeriExpression, may be null) take those values,
    // generates expand, instance and gate arrays break up; the elaborated tops are appended
    // to top_units (may be null). Inside a running elaboration (whatever nested says) the unit
    // is elaborated below the current node; *unique_out (may be null) is set when a unique
    // copy was made below a VHDL node. 1 without error.
    unsigned StaticElaborate(Map *overrides = nullptr, Array *top_units = nullptr, unsigned nested = 1,
                             unsigned *unique_out = nullptr);
    // A fold of the walk of the whole unit (class ids, names, tokens and literals of its
    // nodes and where each level of children ends): two units sign alike when they were
    // written alike.
    unsigned CalculateSignature() const final;
    unsigned CalculateElabSignature() const final;
    // Names the unnamed generate blocks of the unit (with veri_create_name_for_unnamed_gen_block).
    void NameGenerateBlocks();
    // Checks the instances of a bound instantiation against the unit's scope and makes the
    // implicit nets of their port connections (declared in the scope when declare is set,
    // recorded in map when given).
    void AddBindInstances(VeriModuleItem *instantiation, Map *map, unsigned declare);
    unsigned AddModuleItem(VeriModuleItem *item, unsigned position, unsigned no_resolve) final;
    // Appends and resolves an item the parser read at the root of a compilation unit. Unlike
    // AddModuleItem it takes the item also after errors: each item is still checked, and a later
    // out-of-block method body still meets its prototype.
    unsigned AddRootItem(VeriModuleItem *item);
    Array *GetPorts() const final { return _port_ids; }
    Array *GetParameters() const final { return _parameters; }
    Array *GetPortList() const { return _ports; }
    Array *GetParameterPortList() const { return _parameter_ports; }
    Array *GetHeaderItems() const { return _header_items; }
    Map *GetCompilerDirectives() const { return _compiler_directives; }
    // Each deletes what it replaces.
    void SetPortScope(VeriScope *scope);
    void SetCompilerDirectives(Map *directives);
    void SetPackageImports(Array *imports);
    void ReleaseHeaderItems() { _header_items = nullptr; }
    unsigned HasAnsiPorts() const;
    // The recorded default_nettype, wire (392) when none.
    unsigned GetDefaultNetType() const;
    // Set when a port id is an interface port (recomputed by FinishAnalysis).
    unsigned HasInterfacePorts() const;

    // ---- Interface ports of a top unit ----
    // The names of the interface ports joined by ", "; new string or null.
    char *GetInterfacePortNames() const;
    // The generic interface ports (typed with the keyword interface), prefixed; with recurse
    // also those of the interfaces that named interface ports name, as prefix + port + ".".
    // Each unit is visited once (visited: a Set of units, made when null). New string or null.
    char *GetGenericInterfacePortNames(unsigned recurse, Set *visited, const char *prefix) const;
    unsigned HasGenericInterfacePorts(unsigned recurse, Set *visited) const;

    // ---- Parameters ----
    // The parameter of that name (a prototype followed to its actual id), else null.
    VeriIdDef *GetParameter(const char *name) const;
    VeriIdDef *GetParameterAt(unsigned position) const;
    // The parameter of an final name: plain, or unit/parameter naming this unit; with
    // quiet 0 a miss warns at the unit id.
    VeriIdDef *FindParameterForOverride(const char *name, unsigned quiet) const;
    // Overrides (parameter name, null for a positional one -> value text) parsed into
    // expressions in the unit's mode and resolved in its scope: a new Map parameter name
    // (new string) -> expression, owned by the caller, or null.
    Map *SetParameterOverrides(const Map *overrides) const;
    // Frees a Map answered by SetParameterOverrides.
    static void DeleteParameterOverrides(Map *overrides);
    // RTL elaboration of the unit into a netlist (cell named after the unit and its parameter
    // values, in the library of the unit's library name; an earlier netlist of the same unit
    // and values is answered again): actual_params the parameter overrides (name -> constant
    // expression), port_connects the instance's connections (null: connected by the
    // instantiating unit), interface_only the ports alone. Null after errors
    // (VeriModule_Elab.cpp).
    virtual Netlist *Elaborate(const Map *actual_params, const Array *port_connects, unsigned interface_only);
    // The netlist the last outermost Elaborate answered (null after a failure).
    static Netlist *LastTopNetlist();
    // The number of the module item under elaboration, counted from 1 within each unit's
    // elaboration (0 outside any item); RAM ports carry it so that they group by process.
    static unsigned CurrentProcessNumber();
    // The cell name and the sharing-key suffix the next Elaborate takes (read and cleared
    // as it starts): the hierarchy tree names the copies it makes. Null: the default name.
    static void SetNextCellName(const char *name, const char *key_suffix);
    // Variable-usage pass (VeriVarUsage.cpp): records how every identifier of the unit is
    // read and driven, reports the driver rules and decides RAM candidacy; once per unit.
    void AnalyzeVarUsage();
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) final;
    unsigned IsVarUsageDone() const { return (_flags >> 4) & 1; }
    // The pass reported an error for the unit: it yields no netlist.
    unsigned HasVarUsageErrors() const { return (_flags >> 5) & 1; }
    void MarkVarUsageErrors() { _flags |= 1u << 5; }
    // Static elaboration marks the units it has processed.
    unsigned IsProcessed() const final { return (_flags >> 7) & 1; }
    void SetProcessed() final { _flags |= 1u << 7; }

    // ---- Printing of units (VeriPrettyPrint_Units.cpp) ----
    // The directive lines that turn the state the text printed so far leaves in force into the
    // unit's own; after the unit, the ends of its `celldefine and `unconnected_drive.
    void PrettyPrintDirectives(std::ostream &f, unsigned level) const;
    void PrettyPrintDirectivesEnd(std::ostream &f, unsigned level) const;
    void PrettyPrintHeaderComments(std::ostream &f, unsigned level) const;
    void PrettyPrintPortList(std::ostream &f, unsigned level) const;
    // One ANSI port of the header; answers 1 when it ended its line.
    static int PrettyPrintAnsiPortDecl(const VeriAnsiPortDecl *decl, std::ostream &f, unsigned level,
                                       unsigned ended, unsigned last, unsigned without_library);

    // The unit's name (its identifier's), null without identifier.
    const char *Name() const;
    const char *GetName() const { return Name(); }
    // A number no other unit of the process has had: units made at the address of a deleted
    // one are told apart by it.
    unsigned long GetSerial() const { return _serial; }
    unsigned GetAnalysisMode() const { return _flags & 0xf; }
    // The begin_keywords versions the unit was read under (veri_lex::BeginKeywordsVersions).
    unsigned GetKeywordsVersions() const { return _keywords_versions; }
    void SetKeywordsVersions(unsigned versions) { _keywords_versions = versions; }
    void SetCompilationUnit() { _flags |= 1u << 9; }
    void SetLibrary(VeriLibrary *library) { _library = library; }
    // Not owned.
    // Records an instantiation a bind directive puts into the unit (once); an instance of the
    // unit's own of the same name is reported.
    void AddBoundInstantiation(VeriModuleItem *instantiation);
    void RemoveBoundInstantiation(const VeriModuleItem *instantiation);
    // A port identifier for an expression of the port list, with the direction and the
    // expression (not owned), named by the name or "number <position + 1>", declared in the
    // unit's port scope (made on first use). A name already declared there is reported and
    // gives null.
    VeriIdDef *CreatePortId(const char *name, unsigned dir, VeriExpression *port_expr, unsigned position);
    VeriScope *GetPortScope() const { return _port_scope; }

    // ---- Queries of a unit (VeriModule_Queries.cpp) ----
    // An identifier of the explicitly named ports, else one of the unit scope; null when none.
    VeriIdDef *FindDeclaredId(const char *name) const;
    // A port of the unit by name: a named port, else a port identifier of the unit scope.
    VeriIdDef *GetPort(const char *name) const;
    // A parameter (want_parameter) or a port by name, exactly, then ignoring case, then with
    // the name's VHDL extended-identifier backslashes removed, then in its escaped form.
    VeriIdDef *FindPortOrParameter(const char *name, unsigned want_parameter) const;
    // Whether `celldefine or `unconnected_drive was in force where the unit was defined.
    unsigned IsCellDefine() const;
    // The VHDL entity that stands for the module in the VHDL library of that name (the
    // module's own library when it has one): generics for its parameters and ports for its
    // ports, typed with vl.vl_types. Null for a program or without a library name. Built by
    // the VHDL reader, which the program must link to call it.
    VhdlPrimaryUnit *ConvertToVhdlUnit(const char *library_name) const;
    unsigned HasUnconnectedDrive() const;
    unsigned HasParameters() const;
    unsigned HasTypeParameters() const;
    // The first parameter without initial value; null when every parameter has one.
    VeriIdDef *GetParameterWithoutDefault() const;
    // The time unit and precision the unit sees, as a new string "unit/precision": its own
    // leading timeunit/timeprecision, those of enclosing units, its `timescale, those of the
    // compilation unit, the reader's default, "1ns" for each part still missing.
    char *GetTimeScale() const;
    // The first letter of the time unit: 's', 'm', 'u', 'n', 'p' or 'f'.
    char GetTimeUnitLetter() const;
    // Replaces the recorded `timescale text; a null text with remove drops it.
    void SetTimeScaleDirective(const char *text, unsigned remove);
    // The compilation unit whose declarations the unit sees; null when none.
    VeriModule *FindCompilationUnit() const;
    // A compilation unit rebuilds its parameter list from its parameter declarations.
    void CollectCompilationUnitParameters();
    // Gives the unit a new name in its library (or in the scope above a nested unit); 0 when
    // the name is taken there.
    unsigned Rename(const char *name);
    // The text that joins an interface or modport name and a member name in generated names.
    static const char *GetModportFieldSeparator();
    // A configuration: a new Set of the units its design clauses name (missing ones left
    // out); null for other units.
    Set *GetConfiguredModules() const;
    // Adds the configured units to the set; a design or library not found is warned about.
    void CollectConfiguredUnits(Set *units) const;
    // A configuration of one design: the identifier of that design's unit, through nested
    // configurations up to depth 10; a unit that is not a configuration answers null.
    VeriIdDef *GetTopUnitId(unsigned depth = 0) const;
    // 1 when a configured unit is a checker (its name in *name when name is given).
    unsigned ConfigurationHasChecker(const char **name) const;

protected:
    // Deletes what the unit owns; run by the most derived destructor first, so that the
    // unit still answers as its own kind (keyword, package) while its scope goes.
    void DestroyUnit();
    // Inserts at position (0 appends) and resolves unless no_resolve; see AddModuleItem.
    unsigned InsertItem(VeriModuleItem *item, unsigned position, unsigned no_resolve);

    VeriIdDef *_id;
    Array *_parameter_ports;
    Array *_ports;
    Array *_items;
    VeriScope *_scope;
    Array *_bound_instantiations;
    Set *_bound_set;               // the same instantiations, for the test of a second add
    unsigned _flags;
    VeriLibrary *_library;
    VeriScope *_port_scope;
    Array *_header_items;
    Array *_parameters;
    Array *_port_ids;
    Map *_compiler_directives;
    unsigned _keywords_versions;
    unsigned long _serial;
    char *_copied_from;            // owned; null for a unit read from source
    static unsigned long NextSerial();
};

class VeriPackage : public VeriModule {
public:
    VeriPackage(const VeriPackage &node, VeriMapForCopy &id_map);
    VeriModule *CopyUnit(VeriMapForCopy &id_map) const final;
    VeriPackage(VeriIdDef *id, Array *items, VeriScope *scope);
    ~VeriPackage() override { DestroyUnit(); }
    unsigned GetClassId() const final { return ID_VeriPackage; }
    void Accept(VeriVisitor &visitor) final;
    void PrettyPrint(std::ostream &f, unsigned level) const final;
    unsigned IsPackage() const final { return 1; }
    unsigned GetKeyword() const final { return 586; }
};

class VeriInterface final : public VeriModule {
public:
    VeriInterface(const VeriInterface &node, VeriMapForCopy &id_map);
    VeriModule *CopyUnit(VeriMapForCopy &id_map) const override;
    VeriInterface(VeriIdDef *id, Array *parameter_ports, Array *ports, Array *items,
                  VeriScope *scope)
        : VeriModule(id, parameter_ports, ports, items, scope) { _any_made = 1; }
    // 1 once an interface was read: before that no instance is one of an interface.
    static unsigned AnyMade() { return _any_made; }
    ~VeriInterface() override { DestroyUnit(); }
    unsigned GetClassId() const override { return ID_VeriInterface; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsInterface() const override { return 1; }
    unsigned GetKeyword() const override { return 477; }

private:
    static inline unsigned _any_made = 0;
};

class VeriProgram final : public VeriModule {
public:
    VeriProgram(const VeriProgram &node, VeriMapForCopy &id_map);
    VeriModule *CopyUnit(VeriMapForCopy &id_map) const override;
    VeriProgram(VeriIdDef *id, Array *parameter_ports, Array *ports, Array *items, VeriScope *scope)
        : VeriModule(id, parameter_ports, ports, items, scope) {}
    ~VeriProgram() override { DestroyUnit(); }
    unsigned GetClassId() const override { return ID_VeriProgram; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsProgram() const override { return 1; }
    unsigned IsAnonymousProgram() const override { return !_id && !_scope ? 1 : 0; }
    unsigned GetKeyword() const override { return 535; }
};

class VeriChecker final : public VeriModule {
public:
    VeriChecker(const VeriChecker &node, VeriMapForCopy &id_map);
    VeriModule *CopyUnit(VeriMapForCopy &id_map) const override;
    VeriChecker(VeriIdDef *id, Array *ports, Array *items, VeriScope *scope)
        : VeriModule(id, nullptr, ports, items, scope) { _any_made = 1; }
    // 1 once a checker was read: before that no name finds one.
    static unsigned AnyMade() { return _any_made; }
    ~VeriChecker() override { DestroyUnit(); }
    unsigned GetClassId() const override { return ID_VeriChecker; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsChecker() const override { return 1; }
    unsigned GetKeyword() const override { return 596; }

private:
    static inline unsigned _any_made = 0;
};

// A user-defined primitive: ports, port declarations, at most one initial statement and
// the table, which is kept as the last item.
class VeriPrimitive final : public VeriModule {
public:
    VeriPrimitive(const VeriPrimitive &node, VeriMapForCopy &id_map);
    VeriModule *CopyUnit(VeriMapForCopy &id_map) const override;
    VeriPrimitive(VeriIdDef *id, Array *ports, Array *items, VeriModuleItem *table, VeriScope *scope);
    ~VeriPrimitive() override { DestroyUnit(); }
    unsigned GetClassId() const override { return ID_VeriPrimitive; }
    void Accept(VeriVisitor &visitor) override;
    unsigned IsPrimitive() const override { return 1; }
    unsigned IsHierarchyItem() const override { return 0; }
    unsigned GetKeyword() const override { return 350; }
    VeriModuleItem *GetUdpTable() const override;
};

// A configuration: its design clauses (cell names, library.cell or cell) and its rules; its
// items are local parameter declarations.
class VeriConfiguration final : public VeriModule {
public:
    // Checks the rules (one default clause; instance paths against the designs) and the
    // local parameters.
    VeriConfiguration(VeriIdDef *id, Array *local_params, Array *design_clauses, Array *rules, VeriScope *scope);
    VeriConfiguration(const VeriConfiguration &node, VeriMapForCopy &id_map);
    VeriModule *CopyUnit(VeriMapForCopy &id_map) const override;
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildConfigRule(VeriConfigRule *old_node, VeriConfigRule *new_node, unsigned delete_old) override;
    ~VeriConfiguration() override;
    unsigned GetClassId() const override { return ID_VeriConfiguration; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsConfiguration() const override { return 1; }
    unsigned GetKeyword() const override { return 428; }
    Array *GetDesignClauses() const { return _design_clauses; }
    Array *GetConfigRules() const { return _rules; }
    // Elaborates each design with the rules in force; the netlist of the last one, or null.
    Netlist *Elaborate(const Map *actual_params, const Array *port_connects, unsigned interface_only) override;

private:
    Array *_design_clauses;
    Array *_rules;
};

#endif
