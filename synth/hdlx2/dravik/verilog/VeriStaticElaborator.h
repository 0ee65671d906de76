// The static elaborator: the top units, the pseudo instance tree below them, the module walk
// that builds the tree, the phases that elaborate the units under their nodes, and the
// hierarchy print.
#ifndef DRAVIK_VERI_STATIC_ELABORATOR_H
#define DRAVIK_VERI_STATIC_ELABORATOR_H

class Array;
class Map;
class Set;
class VeriIdDef;
class VeriLibrary;
class VeriModule;
class VeriModuleItem;
class VeriTreeNode;
class VeriPseudoTreeNode;
class VeriVhdlNode;
class VeriMapForCopy;
class VeriExpression;
class VeriBaseValue;
class VeriDefParamAssign;
class VeriScope;
class VhdlDesignUnit;
class VhdlScope;
class VhdlTreeNode;
class VhdlPrimaryUnit;
struct BindRecord;
struct StaticConfigScope;

class VeriStaticElaborator {
public:
    // An elaborator of the top units (in order; a unit given twice reaches PrepareTopUnits)
    // with parameter overrides of the tops (name -> VeriExpression, not owned, may be null).
    // The new object is the current elaborator until it is destroyed.
    VeriStaticElaborator(const Array *tops, Map *overrides);
    VeriStaticElaborator(VeriModule *top, Map *overrides);
    // An elaborator of a VHDL top (its architecture name may be null): no Verilog top; the
    // VHDL side adds the nodes and calls RunFromVhdl.
    VeriStaticElaborator(VhdlDesignUnit *vhdl_top, const char *architecture);
    ~VeriStaticElaborator();
    VeriStaticElaborator(const VeriStaticElaborator &) = delete;
    VeriStaticElaborator &operator=(const VeriStaticElaborator &) = delete;

    // The elaborator in force, or null.
    static VeriStaticElaborator *GetCurrent() { return _current; }
    // The instantiation is about to be deleted (a bound instance taken out after a failure, an
    // instance array expanded into its elements): its re-pointing is forgotten, nothing to put back.
    void ForgetRepointed(const VeriModuleItem *instantiation);
    // An instance array's item is about to be replaced by the items of its elements: they take
    // over its re-pointing (each its own copy of what a failed run puts back), and a split
    // instantiation it came from can no longer be put together again.
    void ReplacedByElements(const VeriModuleItem *instantiation, const Array &elements);

    // The phases: prepare the tops, build the tree, elaborate, print, clean up; 1 when no
    // error was counted.
    unsigned Run();
    // The phases below the nodes the VHDL side made: nothing at all (not even the clean-up)
    // when no node with a Verilog unit was ever made; else as Run without the tops; 1 when no
    // error was counted.
    unsigned RunFromVhdl();
    // A node of the VHDL design unit below the current node (a top when current is null,
    // named after the unit), named after the instance, with the architecture name; it becomes
    // the current node. Null for a null unit; the current node when it stands for the unit.
    VeriPseudoTreeNode *AddVhdlDesignUnitNode(VeriPseudoTreeNode *current, VhdlDesignUnit *unit, const char *arch_name,
                                              const char *instance_name);
    // A node of the scope of a VHDL block or unit instantiated by VHDL, below the current node
    // (which must be given: null makes nothing), named after the scope's owner unless a name
    // is given; it becomes the current node. Null for a null scope.
    VeriPseudoTreeNode *AddVhdlUnitNode(VeriPseudoTreeNode *current, VhdlScope *scope, const char *name = nullptr);
    // The node joins the table of its VHDL design unit (a design-unit node) or scope.
    void RegisterVhdlNode(VeriVhdlNode *node);
    // The current node when it is a VHDL node, else null.
    VeriPseudoTreeNode *GetCurrentVhdlNode() const;
    // The top node of the Verilog unit, and the top node of the VHDL design unit (its own or
    // its primary unit); null when none.
    VeriPseudoTreeNode *FindTopNodeByModule(const VeriModuleItem *unit) const;
    VeriPseudoTreeNode *FindTopNodeByVhdlUnit(const VhdlDesignUnit *unit) const;
    // The nodes made for a VHDL design unit, and for a VHDL scope; null when none.
    const Set *GetVhdlUnitNodes(const VhdlDesignUnit *unit) const;
    const Set *GetVhdlScopeNodes(const VhdlScope *scope) const;
    // The current node (a VHDL node, else nothing happens) receives the tree another node made
    // for the unit: for the current node's own unit, copies of the children of another node
    // of that unit; for another unit, a copy of the subtree of the unit's first node (of the
    // first node of its Verilog unit for a unit converted from Verilog), without instance,
    // named after the VHDL instance label (else as that node), as a child. Answers
    // the node the copies went under (null when nothing was copied).
    VeriPseudoTreeNode *CopyTreeForVhdlUnit(const VhdlDesignUnit *unit);
    // A VHDL name resolved through the tree: the node it reached, and the VHDL primary unit
    // whose scope it was written in (null when the scope belongs to none), kept per name
    // until the elaborator ends; a null name records nothing.
    void RecordVhdlNameTarget(const VhdlTreeNode *name, const VhdlScope *scope, VeriPseudoTreeNode *node);
    VeriPseudoTreeNode *GetVhdlNameNode(const VhdlTreeNode *name) const;
    VhdlPrimaryUnit *GetVhdlNameUnit(const VhdlTreeNode *name) const;
    // Appends the unit of every top node (not packages, compilation units or interfaces).
    void GetTopModules(Array *out) const;
    // Elaborates the unit inside this elaborator below the node (a top when null) under the
    // instance name (else the VHDL instance label, else the unit's name) with the parameter
    // overrides (name -> VeriExpression, not owned; the unit itself or its copy for the values);
    // the unit elaborated is appended to top_units; 1 when no error was counted.
    unsigned ElaborateUnitUnderNode(VeriPseudoTreeNode *node, VeriModule *unit, Map *overrides, Array *top_units,
                                    const char *instance_name);
    // Every unit the elaborated design uses, each once, in walk order (tops first).
    const Array *GetUsedUnits() const { return _used_units; }
    // The units of the finished tree, each once: the tops' first, then in instantiation order.
    void GetDesignUnits(Array *out) const;
    // The copies the elaborator made that only the subtrees of the nodes below VHDL nodes
    // with the paths given (roots; STRING_HASH) hold, through nodes of such copies and of the
    // units printed as written (those children are made anew from the units' text too):
    // elaborating those roots' instantiations again as written makes them anew, so a print of
    // the design leaves them out. Each once, in tree order; bases (when given) gets the unit
    // each was copied from (which the print then needs).
    void GetCopiesOnlyBelow(const Set &root_paths, const Set *as_written, Array *out, Array *bases) const;
    // While set (a VHDL library holds units: statements there may name units as written),
    // each library unit with parameters is copied as it is before its first walk of a run.
    static void KeepUnitsAsWritten(unsigned on);
    // That copy of the unit (the caller owns it from now on), or null when the run did not walk
    // the unit or kept none.
    VeriModule *TakeUnitAsWritten(const VeriModule *unit);
    // The packages the units use (imports, names declared in a package), and those these
    // packages use in turn, each once, in the order found.
    static void GetUsedPackages(const Array *units, Array *out);
    VeriPseudoTreeNode *GetCurrentNode() const { return _current_node; }
    // The VHDL side moves the current node down to the node of each VHDL instance it
    // elaborates and back when the instance ends.
    void SetCurrentNode(VeriPseudoTreeNode *node) { _current_node = node; }
    // The label of the VHDL instantiation being elaborated (not owned; null when none): the
    // instance name of a Verilog unit elaborated below the current node.
    void SetVhdlInstanceLabel(const char *label) { _vhdl_instance_label = label; }

    // The top unit's node with the tree of its instances below it, or null.
    VeriPseudoTreeNode *CreateTopNodes(VeriModule *top);
    // Statically elaborates every item of the unit or block under the nodes, each item once,
    // in order, the items an expansion or a breaking produces right after it; 1 when every
    // item succeeded.
    static unsigned ElaborateItemUnderNodes(VeriModuleItem *container, Array *nodes);
    // The enumeration literals of the unit evaluated under the values registered for its node,
    // each checked against its base type (VeriElab_StatEnums.cpp).
    static void CheckEnumValues(VeriModule *unit);
    // Whether the unit's items declare an enumeration type.
    static unsigned HoldsEnums(VeriModule *unit);

    // Nested unit walks open below the top, and the depth at which the recursion test runs
    // (doubling after each test that finds none, up to kDepthCeiling).
    static unsigned _instance_depth;
    static unsigned _depth_limit;
    // Past this many levels an instance chain is refused: the walk would exhaust the stack.
    static constexpr unsigned kDepthCeiling = 3200;
    // A level of the instance walk for the depth a small stack holds: twice what the
    // sanitizer build takes for a plain unit.
    static constexpr unsigned kLevelBytes = 2u << 10;
    // Passes of the hierarchy phase before it gives up.
    static constexpr unsigned kPassLimit = 1000;

    // The scope the module walk stands in: the unit's while its items are walked, a block's,
    // loop's or subprogram's while the walk is inside one; null outside walks. Every walk sets
    // it and puts the scope it replaced back (SetPresentScope answers that scope).
    static VeriScope *_present_scope;
    static VeriScope *SetPresentScope(VeriScope *scope)
    {
        VeriScope *previous = _present_scope;
        _present_scope = scope;
        return previous;
    }
    static void RestorePresentScope(VeriScope *previous) { _present_scope = previous; }
    // 1 while the walk is in the arguments of a system task that takes unit names ($dumpvars,
    // $printtimescale, the assertion controls): there a name no declaration takes names a
    // unit. Set and put back as the present scope is.
    static unsigned _allow_unit_names;
    static unsigned SetAllowUnitNames(unsigned allow)
    {
        const unsigned previous = _allow_unit_names;
        _allow_unit_names = allow ? 1 : 0;
        return previous;
    }
    static void RestoreAllowUnitNames(unsigned previous) { _allow_unit_names = previous; }
    // Where unit names are allowed: 1 when the name is not declared in the present scope or
    // above it (or is declared as a unit there), so that it names a unit.
    static unsigned IsUnitName(const char *name);

    // The walk of one unit under the node, and the handler of one instance identifier of a
    // module instantiation below it (in VeriElab_StatWalk.cpp).
    unsigned WalkUnit(VeriPseudoTreeNode *node);  // 1 when the unit cannot be a shared leaf
    // Nothing of the design makes a new walk build another tree once its units are
    // elaborated (no generate constructs, instance arrays, gates, classes, binds,
    // configurations, defparams, interfaces or override values read through instances),
    // provided elaboration leaves the units' items as they are: the setting holds none of
    // them (no VHDL nodes, configurations, binds or defparams) and no used unit's items do.
    unsigned HasSettledSetting() const;
    unsigned IsSettledUnit(const VeriModule *unit) const;
    // On such a tree: the connection checks a new walk would make, in its order.
    void CheckConnectionsOfTree();
    void HandleInstance(VeriPseudoTreeNode *parent, VeriIdDef *instance, VeriModuleItem *instantiation);

    // ---- Parameter values and unit copies (VeriElab_StatParams.cpp) ----
    // Records a copy the elaborator made of the source unit (the map that made it is not kept).
    void RegisterModuleCopy(VeriModule *copy, VeriModule *source, VeriMapForCopy *copy_map);
    // The elaborator made a copy of that name / of the unit under the name unit + "_default".
    bool IsElaboratorCopy(const char *name) const;
    bool HasDefaultCopy(const VeriModule *unit) const;
    // The unit is a copy the elaborator made.
    bool IsStaticElabCopy(const VeriModule *unit) const;
    // The value a copy's parameter was given, while the literal made of it for the copy is
    // still the parameter's value: taken once, by the copy's first elaboration, which then
    // need not evaluate that literal again (the value belongs to the copy's value set).
    const VeriBaseValue *TakeGivenValue(const VeriIdDef *param);
    // $param_given of the parameter of a copy: an override list, a defparam or a top value
    // gave it a value (the copy stands for instances that all did).
    static unsigned IsParamGiven(const VeriIdDef *param);
    // $port_connected of the port of a copy: its instances connect the port.
    static unsigned IsPortConnected(const VeriIdDef *port);
    // The unit the instance of the instantiation below the parent's node stands for: the unit
    // itself when its parameters keep their own values, else the copy of that value set (made
    // on first use, equal sets sharing one). The instantiation is re-pointed at that unit and
    // loses its override list.
    VeriModule *UnitForInstance(VeriPseudoTreeNode *parent, VeriIdDef *instance, VeriModuleItem *instantiation,
                                VeriModule *unit);
    // The top's override values (name -> VeriExpression) applied: the top in place or its copy.
    VeriModule *UnitForTop(VeriModule *top);
    // The unit whose ports the element (named as broken out of the array instance, below the
    // current node) sees: the copy for the values the instantiation's override list and the
    // defparams of the element's path give (made on first use, shared by the element's own
    // instance later), else the unit; null after an error. The instantiation is left as it is.
    VeriModule *UnitForArrayPorts(VeriIdDef *instance, const char *element, VeriModuleItem *instantiation, VeriModule *unit);

    // ---- Configurations (VeriElab_StatConfigs.cpp) ----
    // The configuration rules in force for one instance below the current node: made at the
    // start of the instance's handling, they stay in force for the walk below it and the
    // outer ones come back at its end.
    class ConfigBinding {
    public:
        explicit ConfigBinding(VeriStaticElaborator *owner);
        ~ConfigBinding();
        ConfigBinding(const ConfigBinding &) = delete;
        ConfigBinding &operator=(const ConfigBinding &) = delete;
        StaticConfigScope *scope = nullptr;  // owned: the rules below the instance
        Map *values = nullptr;               // owned: parameter name -> value of use clauses

    private:
        VeriStaticElaborator *_owner;
        StaticConfigScope *_outer_scope;
        Map *_outer_values;
    };
    // The unit the rules in force bind the instance to (a configuration: its design, under its
    // own rules), into *unit; the rules below the instance and the use clauses' values go into
    // binding and are in force from here. 0 after an error (reported).
    unsigned BindConfigured(const VeriPseudoTreeNode *parent, const VeriIdDef *instance, VeriModuleItem *instantiation,
                            VeriModule **unit, ConfigBinding *binding);
    // Under a configuration the instantiation names the unit the instance got.
    void RepointConfigured(VeriModuleItem *instantiation, VeriModule *unit, const ConfigBinding &binding);
    // Each configuration among the tops becomes its design tops, with the rules and the values
    // its instance clauses give them; 0 after an error.
    unsigned ExpandConfigurationTops();
    // UnitForTop of the top at that position, with the values its configuration gives.
    VeriModule *UnitForTopAt(unsigned position, VeriModule *top);
    // The rules in force for the walk of the top at that position (null: none).
    StaticConfigScope *TopConfigScope(unsigned position) const;
    void SetConfigScope(StaticConfigScope *scope) { _config_scope = scope; }
    // The rules in force below the present instance of the unit when they differ from one
    // instance to another (an instance clause reaching below it, a cell's liblist) and the
    // unit instantiates units: their text, owned; else null.
    char *ConfigScopeText(const VeriModule *unit) const;
    // The values of the use clause in force replace the entries of their parameters.
    void ApplyConfigValues(const VeriModule *unit, Array *actuals) const;
    unsigned HasConfigValues() const;
    // Instance clauses with a use clause that bound no instance (after the run).
    void ReportUnusedConfigRules();
    void DeleteConfigState();

    // ---- Class specialisation (VeriElab_StatClasses.cpp) ----
    // Re-points the data types of the design's units that name classes with value parameters
    // at copies of the classes holding the values (made on first use, beside the class).
    void SpecialiseClasses() const;

    // ---- Interface ports (VeriElab_StatInterfaces.cpp) ----
    // For port.P read in the unit elaborated under the current node, with port an interface
    // port: the parameter P of the interface instance the port is bound to; null otherwise.
    static VeriIdDef *InterfacePortParameter(const VeriExpression *name);
    // For inst.P read in the unit elaborated under the current node, with inst an instance
    // of that unit: the parameter P of the unit the instance's node got (its copy). Null
    // otherwise; *unplaced set when the instance has no node yet (its value is not known).
    static VeriIdDef *InstanceParameter(const VeriExpression *name, unsigned *unplaced);
    // 1 when the expression reads a parameter through an instance (inst.P).
    static unsigned ReadsInstanceParameter(const VeriExpression *expr);
    // 1 when the override list of the instantiation reads a parameter through another
    // instance of the node's unit that has no node yet (its values are not known).
    static unsigned WaitsForInstance(const VeriPseudoTreeNode *node, const VeriIdDef *instance,
                                     const VeriModuleItem *instantiation);
    // The interface ports of the unit, instantiated as the instance below the parent, bound
    // to copies of their interfaces: "|port=copy" each, as one text (owned), or null.
    char *InterfaceActualsText(const VeriPseudoTreeNode *parent, const VeriIdDef *instance, const VeriModule *unit) const;
    // The interface port types of the unit (a copy of its own for the instance below the
    // parent) name the interface copies the ports are bound to.
    void RetypeInterfacePorts(const VeriPseudoTreeNode *parent, const VeriIdDef *instance, VeriModule *unit) const;
    // The generic interface ports of the unit, instantiated as the instance below the parent,
    // with what they are bound to: "(port=interface_modport,...)" (owned), or null for none.
    char *GenericInterfaceNames(const VeriPseudoTreeNode *parent, const VeriIdDef *instance, const VeriModule *unit) const;
    // The generic interface ports of the unit (a copy of its own for the instance below the
    // parent) are declared with the interface and modport they are bound to.
    void RetypeGenericInterfacePorts(const VeriPseudoTreeNode *parent, const VeriIdDef *instance, VeriModule *unit) const;
    // With veri_expand_interface_array_ports: the interface array ports of the design's units
    // become one port per element, their references and connections naming the elements.
    void ExpandInterfaceArrayPorts() const;
    // Actuals of the instance below the parent that select an element of a broken interface
    // array with a constant index (arr[1], arr[1].mp) name the element's instance instead.
    static void BindInterfaceElementActuals(const VeriPseudoTreeNode *parent, VeriIdDef *instance);
    // The connections of the instance against the formals of the unit it gets (each
    // connection once a run), after the parent unit was elaborated. With first_check the
    // caller knows that none of them was checked before: they are not recorded.
    void CheckPortConnections(const VeriPseudoTreeNode *parent, VeriIdDef *instance, VeriModule *unit,
                              unsigned first_check = 0);
    // An interface formal of the unit that the instance leaves unconnected or open is refused
    // (once an instance a run): an interface port has no value of its own.
    void CheckUnconnectedInterfaceFormals(const VeriIdDef *instance, const VeriModule *unit);
    // Ports of the unit typed with an interface no unit is known by (each port once a run).
    void CheckInterfacePortTypes(const VeriModule *unit);
    // A generic interconnect port or declaration of the unit is refused (asked on the unit's
    // first walk of the run).
    void CheckGenericInterconnects(VeriModule *unit);
    // Virtual interface types and interface port types of the unit naming a modport their
    // interface does not declare.
    void CheckVirtualInterfaceModports(VeriModule *unit);

    // ---- Bind directives (VeriElab_StatBinds.cpp) ----
    // Records the directives of the node's unit; one naming a unit alone is carried out at once.
    void RegisterBinds(VeriPseudoTreeNode *node);
    // The directives that name the instance below the parent (its path, or its name under its
    // base unit) as one text (owned), their directives appended to records; null when none.
    char *BindsFor(const VeriPseudoTreeNode *parent, const VeriIdDef *instance, VeriModule *base, Array *records);
    // Puts a copy of the directive's instantiation into the unit (once); 0 when it cannot be.
    unsigned InsertBound(VeriModule *unit, const VeriModuleItem *directive);

    // Dotted names of the design units (as GetDesignUnits lists them) written in the names
    // elaboration gave the scopes and instances they pass (VeriElab_StatNames.cpp).
    void BindHierarchicalNames(const Array &units);
    // A task enable's name (arguments 0), or a simple name in a system task argument
    // (arguments 1), left undeclared by analysis names something of a unit above each node of
    // its unit, among the design units (VeriElab_StatNames.cpp).
    void CheckUpwardTaskNames(unsigned arguments, const Array &units);

    // ---- Defparams (VeriElab_StatDefparams.cpp) ----
    // The path of the node: instance names joined by ".", a top under its given unit's name.
    char *PathOf(const VeriPseudoTreeNode *node) const;
    static const char *TopName(const VeriPseudoTreeNode *node);
    // Records the defparam assignments of the node's unit under the paths they reach.
    void RegisterDefparams(VeriPseudoTreeNode *node);
    // The instance below the parent has defparam records.
    unsigned HasDefparamsFor(const VeriPseudoTreeNode *parent, const VeriIdDef *instance) const;
    // The records of the path put their values into actuals (per overridable parameter of
    // the unit; with keep_given the values already there stay); 1 when one did.
    unsigned ApplyDefparams(const char *path, VeriModule *unit, Array *actuals, unsigned keep_given);
    // The defparams that reach below the instance (relative path, parameter and value of
    // each, in order) as one text, or null when none does (owned).
    char *DefparamsBelow(const VeriPseudoTreeNode *parent, const VeriIdDef *instance) const;
    unsigned ApplyDefparamsFor(const VeriPseudoTreeNode *parent, const VeriIdDef *instance, VeriModule *unit, Array *actuals);

private:
    void Init(Map *overrides);
    void RegisterDefparam(VeriPseudoTreeNode *node, const VeriDefParamAssign *assign);
    // One record of the assignment for the parts (freed here); key (its identity, may be null)
    // and own_path (the node's path) are taken over.
    void RegisterDefparamParts(VeriPseudoTreeNode *node, const VeriDefParamAssign *assign, Array *parts, char *key,
                               char *own_path);
    void BindIntoUnit(BindRecord *record);
    // The compilation units of the tops' libraries, in library order.
    void GetCompilationUnits(Array *out) const;
    // Records the directives the compilation units hold (paths from a top, unit names).
    void RegisterCompilationUnitBinds();
    // After the run: targets nothing matched are reported, carried-out directives removed.
    void FinishBinds(unsigned ok);
    // After the run: records nothing took are reported, applied assignments removed (success);
    // the records go.
    void FinishDefparams(unsigned ok);
    // The list an instantiation had before it was re-pointed, or null.
    const Array *OriginalParamValues(const VeriModuleItem *instantiation) const;
    // Tops: the ones that can be elaborated alone (interface-port rules), duplicates dropped.
    Array *CollectTopUnits(const Array *tops) const;
    unsigned PrepareTopUnits();
    // Builds the tree anew below every top; 0 after an error.
    unsigned BuildPseudoTree();
    // Passes: every unit whose nodes take its own parameter values is elaborated once, then
    // the tree is built again to take in what expansion made; 0 after an error.
    unsigned ProcessHierarchy();
    unsigned ElaborateUnit(VeriModule *unit, VeriPseudoTreeNode *node);
    void ClearTables();
    // VHDL-top runs: the Verilog nodes below VHDL nodes are walked again (their subtrees made
    // anew); 0 after an error.
    unsigned RebuildBelowVhdlNodes();
    // The VHDL nodes of the node's subtree leave their tables (the subtree is to go).
    void ForgetVhdlNodesBelow(const VeriPseudoTreeNode *node);
    // Defparams whose path ends at a VHDL node give their value to the generic of that name
    // of the node's unit; 1 when any reached one.
    unsigned ApplyDefparamsToVhdlNodes();
    // The phases after the tree is built, shared by Run and RunFromVhdl.
    unsigned Finish();
    // A library unit whose items elaboration rewrites in place (generate constructs, genvars)
    // is copied as it is before its first walk of the run; a failed run puts the copies back
    // in the units' places in their libraries (RestoreInPlaceUnits), a successful one drops them.
    void KeepBeforeWalk(VeriModule *unit);
    void RestoreInPlaceUnits(unsigned failed);
    void ForgetUnknownUnits();
    static void ResetStatics();
    // After the run: the override lists that re-pointing removed are deleted (success) or the
    // instantiations get their names and lists back and every copy goes (failure).
    void FinishCopies(unsigned ok);
    // With veri_replace_const_exprs: the bounds of declared ranges in the design's units
    // become their values.
    void ReplaceDeclaredRanges() const;
    // With veri_replace_const_exprs or veri_semantic_checking_after_static_elab: the walk of
    // every unit of the design for constant expressions (warnings; replacements with the first).
    void ReplaceConstExprs() const;
    // An unmodified copy of the base unit, taken before the elaborator first changes it.
    VeriModule *Pristine(VeriModule *base);
    void KeepPristine(VeriModule *unit);
    // What the walks over a copy's items look for (a trait of CopyMayHold).
    enum CopyTrait : unsigned { kWalkChecked = 1, kEnums = 2, kPackageUses = 4, kVirtualInterfaces = 8, kDottedNames = 16 };
    // Whether the unit may hold what scan looks for: a copy of a unit whose parameters all
    // hold literals holds nothing its unit's unmodified copy does not (the answer of scan
    // there, kept per unit copied); any other unit may.
    unsigned CopyMayHold(VeriModule *unit, unsigned trait, unsigned (*scan)(VeriModule *));
    // Whether the unit names a package (scan of CopyMayHold).
    static unsigned NamesPackages(VeriModule *unit);
    // Whether the unit holds dotted names or what elaboration makes into them (scan of CopyMayHold).
    static unsigned HoldsDottedNames(VeriModule *unit);
    VeriModule *BaseOf(VeriModule *unit) const;
    // Upward names by unit name (`mid.y` in a unit instantiated below mid): the first parts of
    // the dotted names the base unit does not declare (kept per base unit); the unit the part
    // names from a node, walking up (null when a scope on the way declares it, an instance is
    // so named, or no unit of that name is passed; from_parent: the node is the instantiating
    // one, whose own scope is searched too); and the text of the copies an instance below the
    // parent reaches that way under other names than written (null for none): instances whose
    // names lead to different copies get copies of their own.
    const Array *UpwardNamesOf(VeriModule *base);
    VeriModule *UpwardUnit(const VeriPseudoTreeNode *node, const char *first, unsigned from_parent) const;
    char *UpwardNamesText(const VeriPseudoTreeNode *parent, const VeriIdDef *instance, VeriModule *base);
    // A name for a new copy: the candidate, else candidate + "_" + n (n from first), free in the library and
    // among the elaborator's copies; null when none can be had.
    char *FreeCopyName(const VeriModule *base, const char *candidate, unsigned first = 1) const;
    // The copy of the pristine unit under the name with the values (one per overridable
    // parameter, null to keep the default) as the parameters' values; null after VERI-1808.
    VeriModule *MakeCopy(VeriModule *base, const char *name, const Array *values, const VeriTreeNode *at);
    void Repoint(VeriModuleItem *instantiation, VeriModule *target);
    // The instantiation at the position in the unit's items becomes one instantiation per
    // instance, in order (each instance can then name a unit of its own); answers the first.
    // A failed run puts the instantiation back.
    VeriModuleItem *SplitInstantiation(VeriModule *unit, unsigned position);
    // The instance below the parent gets a unit no other instance of its instantiation shares
    // (uniquify-all, defparams or binds reaching it, interface actuals, upward names).
    unsigned NeedsOwnInstantiation(const VeriPseudoTreeNode *parent, VeriIdDef *instance);
    // Under veri_uniquify_all_blackbox_instances: the instantiation of an unknown unit names
    // "unit_uniq_N" (N counted per unit name); the name it had, else null when renamed before.
    const char *NameBlackBoxInstance(VeriModuleItem *instantiation, const char *unit_name, VeriLibrary *library);
    // The unit name an instantiation had before the run renamed it, or null.
    const char *OriginalUnitName(const VeriModuleItem *instantiation) const;
    // The value set of one use of the base unit: the memo's unit for it, made when missing.
    // With below set (the defparams that reach below the instance, as text) the copy is the
    // instance's own, shared only with instances of equal values and equal text; the suffix
    // (with below) follows the values in the copy's name.
    VeriModule *UnitForValues(VeriModule *base, VeriModule *unit, Array *values, Array *listed, const VeriTreeNode *at,
                              unsigned needs_default, const char *below = nullptr, const char *suffix = nullptr);

    Array *_top_mods = nullptr;     // the top units, in order
    Array *_top_nodes = nullptr;    // their nodes, owned
    Map *_top_param_overrides;      // not owned
    VeriLibrary *_top_library = nullptr;
    Map *_mod_map_tab = nullptr;    // unit -> Set of its nodes (owned sets)
    Set *_elaborated = nullptr;     // units elaborated by this run
    Array *_used_units = nullptr;   // every unit a node stands for, in walk order
    Set *_used_set = nullptr;
    Set *_leaf_units = nullptr;     // parameterless leaf units whose first node stands for all
    Set *_unknown_units = nullptr;  // names of unknown units with a node in this tree (owned copies)
    Set *_reported = nullptr;       // instantiations, connections and units already reported on
    unsigned _connections_checked = 0;  // CheckPortConnections recorded connections in _reported
    Set *_unconnected_checked = nullptr;  // instances whose interface formals were checked for actuals
    VeriPseudoTreeNode *_current_node = nullptr;
    unsigned _stopped = 0;          // a recursion or depth error unwinds the walk
    VeriStaticElaborator *_previous = nullptr;
    Map *_copies_by_name = nullptr;  // copy name -> copy
    Map *_copy_origins = nullptr;    // copy -> the unit copied
    unsigned _copies_of_copies = 0;  // 1 once a copy of a copy was registered
    // The unit BaseOf answered last and its answer (a unit is asked several times in a row);
    // forgotten whenever a copy is registered or the copies go.
    mutable VeriModule *_base_asked = nullptr;
    mutable VeriModule *_base_found = nullptr;
    // Likewise the unit IsStaticElabCopy answered last and its answer.
    mutable const VeriModule *_copy_asked = nullptr;
    mutable bool _copy_found = false;
    Array *_copies = nullptr;        // every copy, in the order made
    Map *_pristine = nullptr;        // base unit -> its unmodified copy (owned, in no library)
    Map *_copy_map_sizes = nullptr;  // unit copied -> the pairs its last copy's map held
    Map *_without_generates = nullptr;  // unit -> its item count when found without generate constructs
    Map *_formal_widths = nullptr;   // port or net of an elaborated unit -> its width (a port check's)
    Map *_upward_names = nullptr;    // base unit -> Array of first parts (owned, strings owned)
    Map *_value_sets = nullptr;      // base unit -> Array of value sets (owned)
    Map *_given_values = nullptr;    // literal a copy's parameter was given -> its value set's value
    Array *_repointed = nullptr;     // re-pointed instantiations with what they had (owned records)
    Map *_long_names = nullptr;      // long copy name -> its short replacement (both owned)
    Map *_uniq_counters = nullptr;   // unit name (owned) -> next _uniq_ number
    Array *_split = nullptr;         // split instantiations (owned records)
    Set *_default_units = nullptr;   // base units that have a "_default" copy
    Map *_defparams = nullptr;       // target path -> Array of its defparam records (keys owned by the records)
    Array *_defparam_list = nullptr; // every defparam record, in the order recorded (owned)
    Map *_defparam_keys = nullptr;   // node path + assignment (owned) -> record
    unsigned _defparam_late = 0;     // a record reached an instance placed before it
    Array *_binds = nullptr;         // every bind target, in the order recorded (owned records)
    Set *_bind_keys = nullptr;       // the directives taken (owned keys)
    Set *_bound_into = nullptr;      // unit and directive pairs carried out (owned keys)
    Array *_bound_items = nullptr;   // unit, instantiation: what the directives put into units
    unsigned _bound_any = 0;         // a directive put an instantiation into a unit this run
    Map *_copy_traits = nullptr;     // unit copied -> traits asked (low byte), found (next byte)
    Map *_vhdl_unit_nodes = nullptr;   // VHDL design unit -> Set of its nodes (owned sets)
    Map *_vhdl_scope_nodes = nullptr;  // VHDL scope -> Set of its nodes (owned sets)
    Map *_vhdl_name_nodes = nullptr;   // VHDL name -> the node it resolved to
    Map *_vhdl_name_units = nullptr;   // VHDL name -> the primary unit it was written in
    VhdlDesignUnit *_vhdl_top_unit = nullptr;
    char *_vhdl_top_arch_name = nullptr;
    const char *_vhdl_instance_label = nullptr;
    Map *_before_walk = nullptr;     // library unit -> its copy before the run changed it (owned)
    Map *_as_written = nullptr;      // library unit -> its copy before its first walk (owned)
    unsigned _unit_below_vhdl = 0;   // UnitForTop chooses the unit of an instance made by VHDL
    StaticConfigScope *_config_scope = nullptr;  // the rules in force at the walk's point
    Map *_config_values = nullptr;    // the use clause's values for the instance being bound
    Array *_config_tops = nullptr;    // per top: its StaticConfigScope (owned) or null
    Array *_config_top_values = nullptr;  // per top: the values its configuration gives (owned maps)
    Map *_config_paths = nullptr;     // configuration -> its VeriConfigPaths (owned)
    Array *_configs = nullptr;        // configurations used, in order of first use
    Set *_config_used_rules = nullptr;  // instance clauses that bound an instance
    Map *_config_originals = nullptr; // instantiation -> the unit it named before the run bound it

    static VeriStaticElaborator *_current;
};

#endif
