// The hierarchy tree: made from the top units, it names every instance, signs it with its
// parameter actuals and folds equal signatures into one node, one synthesis record and one
// netlist; then it elaborates the tops in phases. All state is static and lives for one tree.
#ifndef DRAVIK_HIER_TREE_H
#define DRAVIK_HIER_TREE_H

class Array;
class Map;
class Set;
class Netlist;
class VeriIdDef;
class VeriExpression;
class VeriModule;
class VeriModuleItem;
class HierTreeNode;
class VeriInstanceHierTreeNode;
class VeriValue;
class VeriDataType;
class VeriRange;
class DefparamTable;
class VeriScope;
class VeriConstEvalFrame;
class VeriBindDirective;
class HierId;

// What one elaborated copy of a unit keeps of one of its identifiers.
class IdInfo {
public:
    IdInfo() = default;
    virtual ~IdInfo() = default;
    IdInfo(const IdInfo &) = delete;
    IdInfo &operator=(const IdInfo &) = delete;
    // The usage marks: bit k is flag index k of the identifiers' per-copy operations.
    virtual unsigned GetUsageFlags() const { return 0; }
    virtual void SetUsageFlags(unsigned) {}
    unsigned IsUsageFlag(unsigned index) const { return (GetUsageFlags() >> index) & 1; }
    void SetUsageFlag(unsigned index) { SetUsageFlags(GetUsageFlags() | (1u << index)); }
    void ClearUsageFlag(unsigned index) { SetUsageFlags(GetUsageFlags() & ~(1u << index)); }
    // A value, data type and range of the copy's own (owned); a record without a place for
    // them deletes what it is given.
    virtual unsigned HasDataTypeValue() const { return 0; }
    virtual VeriValue *GetValue() const { return nullptr; }
    virtual VeriDataType *GetDataType() const { return nullptr; }
    virtual VeriRange *GetRange() const { return nullptr; }
    virtual void SetValue(VeriValue *value);
    virtual void SetDataType(VeriDataType *type);
    virtual void SetRange(VeriRange *range);
};

class IdVarUsageFlagInfo : public IdInfo {
public:
    explicit IdVarUsageFlagInfo(unsigned flags) : _usage(flags) {}
    unsigned GetUsageFlags() const override { return _usage; }
    void SetUsageFlags(unsigned flags) override { _usage = flags; }

private:
    unsigned _usage;
};

class IdDataTypeValueInfo : public IdVarUsageFlagInfo {
public:
    explicit IdDataTypeValueInfo(unsigned flags) : IdVarUsageFlagInfo(flags) {}
    ~IdDataTypeValueInfo() override;
    unsigned HasDataTypeValue() const override { return 1; }
    VeriValue *GetValue() const override { return _value; }
    VeriDataType *GetDataType() const override { return _data_type; }
    VeriRange *GetRange() const override { return _range; }
    void SetValue(VeriValue *value) override;
    void SetDataType(VeriDataType *type) override;
    void SetRange(VeriRange *range) override;

private:
    VeriValue *_value = nullptr;
    VeriDataType *_data_type = nullptr;
    VeriRange *_range = nullptr;
};

// The copy of a unit that one signature names: its netlist and how many nodes use it.
class SynthesisInfo {
public:
    SynthesisInfo(const VeriModule *unit, const char *key);
    ~SynthesisInfo();
    // The copy's record of an identifier (null when it has none); made on demand, starting
    // from the identifier's GetVarUsageFlags(1).
    IdInfo *FindIdInfo(const VeriIdDef *id) const;
    IdInfo *CreateIdInfo(const VeriIdDef *id);
    // The record of an identifier known to have none yet, made without looking for one.
    IdInfo *AddIdInfo(const VeriIdDef *id);
    // Room for this many more records, made before a run of CreateIdInfo calls (the first
    // call also takes one block for that many records).
    void ReserveIdInfos(unsigned extra);
    const Map *GetIdInfos() const { return _id_infos; }
    SynthesisInfo(const SynthesisInfo &) = delete;
    SynthesisInfo &operator=(const SynthesisInfo &) = delete;
    const VeriModule *GetUnit() const { return _unit; }
    const char *GetKey() const { return _key; }
    Netlist *GetNetlist() const { return _netlist; }
    void SetNetlist(Netlist *netlist) { _netlist = netlist; }
    // 1: the elaboration reported errors; 2: finalised; kVarUsageRecorded and
    // kReferencesProcessed: the variable-usage walk took the copy's usage and its references.
    static constexpr unsigned kVarUsageRecorded = 0x10;
    static constexpr unsigned kReferencesProcessed = 0x20;
    unsigned GetFlags() const { return _flags; }
    void SetFlags(unsigned flags) { _flags |= flags; }
    unsigned GetUseCount() const { return _uses; }
    void AddUse() { _uses++; }

    // ---- References bound while this (referring) copy elaborates ----
    // The record of the copy that holds the reference's target: for a resolved Verilog
    // target with a value and no member elements after it (walked from node; null: the
    // reference's context); null for any other reference or a target in a black box.
    SynthesisInfo *GetHierRefTargetInfo(HierId *ref, HierTreeNode *node) const;
    // Enters the reference (equal ones by HashHierId count as one) with dummy, the identifier
    // that stands for its target here; unless keep, dummy's net value is replaced by a copy
    // (the same nets) and the value it had is kept for ResetHierRefs. 0, nothing changed, for
    // a reference entered already (the value kept first stays), a null one, and, unless
    // keep, a dummy without a net value or that is an interface instance or port, a
    // property formal or a function, and any dummy while db_allow_external_nets is 0 (its
    // name is then read through ports).
    unsigned RegisterHierRef(HierId *ref, VeriIdDef *dummy, unsigned keep);
    unsigned NumHierRefs() const;
    // Whether the reference (or an equal one) is entered by RegisterHierRef.
    unsigned HoldsHierRef(HierId *ref) const;
    // Set once ResolveHierRefs has bound the references of the copy.
    static constexpr unsigned kReferencesBound = 0x04;

    // ---- Stand-ins this (holding) copy keeps for references into it ----
    // The identifier entered for the reference's target (equal references share it); null
    // when none is.
    VeriIdDef *FindDummyId(HierId *ref) const;
    // Enters dummy for the reference; the record owns it from then on. 0, dummy not taken,
    // for a null argument or a reference that has one already.
    unsigned AddDummyId(HierId *ref, VeriIdDef *dummy);
    // Gives each dummy the value kept when its reference was entered; forgets them all.
    void ResetHierRefValues();

private:
    const VeriModule *_unit;
    char *_key;
    Netlist *_netlist = nullptr;
    unsigned _flags = 0;
    unsigned _uses = 0;
    Map *_id_infos = nullptr;  // identifier -> IdInfo
    // Records made in one block (ReserveIdInfos): the first _block_used of _block_room.
    void *_record_block = nullptr;
    unsigned _block_room = 0;
    unsigned _block_used = 0;
    Map *_ref_values = nullptr;  // HierId (HashHierId) -> kept dummy and value
    Map *_dummy_ids = nullptr;   // HierId (HashHierId) -> owned stand-in
    // Frees the kept values without giving them back (the dummies may be gone).
    void FreeHierRefValues();
    void FreeDummyIds();
};

class hier_tree {
public:
    hier_tree() = delete;

    // ---- A reference and what it designates ----
    // The Verilog identifier the reference designates, walking its name from node (null: the
    // reference's context) when it is not resolved yet; null when it leads nowhere the tree
    // can decide. out_trailing (may be null) receives the number of name elements after the
    // designated one (members of it); out_local (may be null) 1 when the name denotes an
    // object of the referring copy itself (its own scope, or a member of its first element).
    static VeriIdDef *ResolveVeriHierId(HierId *ref, HierTreeNode *node, unsigned *out_local, unsigned *out_trailing);
    // Enters the designated identifier in the record of the copy that holds it (the last
    // instance of the path; the one before it when the name ends at an instance), carrying
    // the identifier's present usage marks. 1 when entered; 0 for a reference that is not a
    // resolved Verilog target with a value, is local, or ends in a black box; 0 after
    // "external reference '%s' remains unresolved" when no record can hold it.
    static unsigned RegisterHierRefTarget(HierTreeNode *node, HierId *ref);
    // A new identifier that stands for the designated one in the referring copy: named by
    // the reference's path text, marked as the tree's, with the usage marks the holding
    // copy records. Null for a local or unresolved reference, or, after "external reference
    // '%s' remains unresolved", when no copy records the target. The caller owns it.
    static VeriIdDef *CreateExternalReferenceId(HierTreeNode *node, HierId *ref);
    // Makes the part of the reference's name that designates the identifier (the name
    // without its trailing member elements) refer to id, and answers that part; null without
    // a name or identifier.
    static VeriExpression *BindHierRefName(HierId *ref, VeriIdDef *id, HierTreeNode *node);

    // ---- Refolding by the shape of hierarchical references ----
    // Whether nodes a and b have the same reference shape: the same unit, index and label,
    // and references that reach corresponding places, so one copy serves both. out_a and
    // out_b (either may be null) are set to 1, never cleared, when that side needs a copy
    // index of its own to keep the two apart; a's copy-number mark may be set.
    static unsigned CompareSubtreeShape(HierTreeNode *a, HierTreeNode *b, int *out_a, int *out_b);
    // Gives each node of a group of equal signatures a non-zero copy number; nodes of the
    // same reference shape share one. Each member is compared with one representative of
    // every shape found so far, never with every other member. A side the comparison says
    // needs a copy of its own, an instance without a unit-instance index, gets the next
    // index of its unit and signature. Answers the number of shapes.
    static unsigned AssignCopyNumbers(const Array *group);
    // The comparisons made by AssignCopyNumbers since the counter was last cleared.
    static unsigned long long ShapeComparisons();
    static void ClearShapeComparisons();

    // Hash and equality of maps keyed by references (HashCompareFunc): two are equal when
    // they reach the same last path node and designate the same identifier; the hash is the
    // pointer hash of the identifier XOR that of the node.
    static unsigned HashHierId(const void *key, const void *other);
    // Binds the references of the node and of the children that elaborate with it (no
    // instance, array or loop node) for the elaboration of the node's copy: each resolved
    // reference whose target is held by a copy and has nets now gets its stand-in (made once,
    // kept by the holding record), which reads the target's nets and is entered in record
    // (null: the node's); the part of the name designating the target refers to it. names
    // (may be null) first takes the name parts of those references, rebound to their paths
    // (BindHierRefNames). Nothing happens after errors or without a record. Answers the
    // references bound; record is marked kReferencesBound.
    static unsigned ResolveHierRefs(HierTreeNode *node, SynthesisInfo *record, Map *names);
    // Undoes the binding of the node's references: each dummy its record bound gets its
    // kept value back; then the same for every child that is no instance, instance array or
    // loop (their references are bound with the node's). names (may be null): the name
    // parts saved by BindOwnHierRefNames go back (RestoreHierRefNameIds).
    static void ResetHierRefs(HierTreeNode *node, Map *names);
    // Puts back the identifiers that BindOwnHierRefNames saved of each name's parts (last
    // entered first) and empties names; FreeHierRefNameMap empties it without restoring.
    static void RestoreHierRefNameIds(Map *names);
    // The same, and each part's suffix is the saved identifier of the part before it again
    // (undoes BindHierRefNames).
    static void RestoreHierRefNames(Map *names);
    static void FreeHierRefNameMap(Map *names);

    // ---- Overrides by a path ----
    // Adds to node an override of the parameter the path text names below it (a dotted
    // name, parsed in the location of node's unit) by a copy of value. 1 when added; 0 for a
    // text that is no dotted name (its syntax errors are reported) or without node or value.
    // Each override added raises the rebuild requests: 1 for the first, 2 for any later one.
    static unsigned AddDefparamFromText(HierTreeNode *node, const VeriExpression *value, const char *path);
    static unsigned RebuildRequests();
    static void ClearRebuildRequests();

    // ---- Entry and phases ----
    // Elaborates the tops (Arrays of VeriModule*; VHDL tops are not taken yet) with the
    // overrides (name -> value text): an existing tree is elaborated and kept, else one is
    // made, elaborated and deleted. Answers the top netlists in top order (the caller owns
    // the Array, not the netlists) or null; never an empty Array.
    static Array *Elaborate(const Array *veri_tops, const Array *vhdl_tops, const Map *overrides,
                            const char *saved_tree_file);
    // The existing tree, or a new one from the tops; null (and no tree) after errors.
    static Map *Create(const Array *veri_tops, const Array *vhdl_tops, const Map *overrides);
    // The tree read from a file that Save wrote, made the current tree (no tree may exist);
    // null when the file is missing, foreign, damaged or made from units that have changed
    // since (each reported). Every node, parse-tree reference and count of the file is
    // checked before it is used.
    static Map *Restore(const char *file);
    // Restore, for the tops and overrides of this run: a tree of other tops or other
    // overrides is refused (and deleted).
    static Map *RestoreFor(const char *file, const Array *veri_tops, const Map *overrides);
    // Writes the current tree to the file; 0 (no file left) when there is no tree or a
    // node refers to something the file cannot hold.
    static unsigned Save(const char *file);
    // The errors that the last refused Restore reported (0 after one that succeeded).
    static unsigned RefusedRestoreErrors() { return _refused_restore_errors; }
    // Builds the nodes of the tops and everything below them into the top-node map; 0 when
    // construction failed.
    static unsigned CreateFromTopUnits(const Array *veri_tops, const Array *vhdl_tops, const Map *overrides,
                                       unsigned uniquify);
    static Array *ElaborateTree(const Map *top_nodes);
    // RTL elaboration of one node (elaborate 0: its ports alone); the other arguments are
    // handed on to the node's elaboration. Null for a null node or without a netlist.
    static Netlist *ElaborateNode(HierTreeNode *node, void *instantiator, unsigned elaborate, const char *name,
                                 int index_base, Array *name_path, int *element_counter);
    // The netlist of the instance's node below the node being elaborated; a missing node is
    // a program error (null). The node of an instance array elaborates its elements: their
    // netlists go to element_views in index order (left bound first) and the first is
    // answered; null when one fails or no Array is given.
    static Netlist *ElaborateInstance(const VeriModuleItem *instantiation, const VeriIdDef *inst,
                                      Array *element_views = nullptr);
    // The parameter actuals (name -> expression) of the instance's node below the node being
    // elaborated, of its element-th element for an array; null without.
    static const Map *InstanceActuals(const VeriIdDef *inst, unsigned element);
    // The node of the instance (its element-th element for an array) below the node being
    // elaborated, in the generated scope elaboration is in; null without.
    static HierTreeNode *FindInstanceNode(const VeriIdDef *inst, unsigned element);
    // Notes the node of a netlist instance just made for the instance id (element-th element);
    // answers the node (null without).
    static HierTreeNode *RecordInstanceNode(const void *instance, const VeriIdDef *inst, unsigned element);
    // The unit of a netlist instance's node elaborated again through that node (names read
    // into the instance ask for more ports); null for an instance without a node.
    static Netlist *ElaborateInstanceAgain(const void *instance);
    // The elements of an array node, each through its own node, in child order.
    static Netlist *ElaborateArrayElements(HierTreeNode *array, Array *element_views);
    // Deletes the tree and every table hanging on it: afterwards every static is null or 0.
    static void Delete();

    static Map *GetTopNodes() { return _top_nodes; }
    // Construction for the tree alone (printed, never elaborated): constructs that the tree's
    // elaboration refuses become nodes (instance arrays, interface instances, nested units) or
    // marks (generate constructs holding instances), and unknown units are reported.
    static unsigned IsTreeOnly() { return _tree_only; }
    // Checks the port connections of the instance id against the Verilog unit it instantiates:
    // a named connection to no port (an error), positional ones beyond the unit's ports (a
    // warning), an implicit '.name' of an interface port or checker formal that nothing in the
    // instantiating scope answers (an error). in_generate: the instance stands in a generated
    // scope (the innermost node of the construction path), where the names are looked up.
    // The connections of a checker instance made explicit and its formals bound to their
    // actuals (by position, name, '.name' and '.*'; a formal left with a default keeps it),
    // looked up from the scope of node (the node whose scope holds the instantiation): the new
    // connections made for implicit ones (owned by the caller), or null for a unit that is no
    // checker. Release unbinds every formal and deletes the connections.
    static Array *ExpandCheckerPortConnects(VeriModule *unit, const VeriIdDef *inst, HierTreeNode *node);
    static void ReleaseCheckerPortConnects(VeriModule *unit, Array *connects);
    // The node of an instance in the generated scope of the path ("g[2].sub."), below node:
    // loops and iterations by label and index, named blocks by label, unnamed blocks (which
    // add nothing to the path) looked through; null when there is none.
    static HierTreeNode *FindGeneratedInstanceNode(const HierTreeNode *node, const char *path, const VeriIdDef *inst);
    static void AssociateVeriPorts(const VeriModule *unit, const VeriModuleItem *instantiation, const VeriIdDef *inst,
                                   const VeriModule *context, unsigned in_generate);
    // The connections and parameter values of a Verilog instance of the VHDL entity of that
    // name, checked as the instance's elaboration takes them: a named port or generic the
    // entity lacks is an error (VHDL-1697, VHDL-1361), as is an implicit connection ('.name',
    // '.*') finding nothing in the instantiating scope (VERI-2367). Each fault is reported.
    static void AssociateWithVhdlEntity(const char *unit_name, const VeriModuleItem *instantiation, const VeriIdDef *inst,
                                        const VeriModule *context, unsigned in_generate);
    static void SetTreeOnly(unsigned on) { _tree_only = on; }
    // One line per child-map entry of the tree, depth first, each top first, handed to emit
    // one at a time (the text lives for the call): "node PATH KIND UNIT SIG[ index=N][
    // shared=FIRST][ params: NAME=VALUE ...]" (index: the number of a copy of its own).
    static void CreateNodeLines(void (*emit)(const char *line, void *data), void *data);
    // Called each time Create has built a tree or Elaborate has restored one (null: none).
    static void SetCreationListener(void (*listener)()) { _creation_listener = listener; }
    // 0 idle, 1 construction, 2 variable usage, 3 RTL elaboration, 4 restoring from a file, 9 a
    // value table outside a run.
    static int GetPhase() { return _phase; }
    static void SetPhase(int phase) { _phase = phase; }
    // Whether RTL elaboration runs through the tree now.
    static unsigned IsElaborating() { return _phase == 3 && _node_stack; }

    // ---- Variable usage, once per copy ----
    // Over the tree of the top nodes, each copy once, at the first of its nodes the walk
    // reaches: first the resolved references of every copy (no overrides) enter their
    // targets in the records of the copies holding them, with the use the reference makes
    // (assigned when its unit writes the name, else used), which is that copy's alone; then
    // each copy's unit has its variable usage analysed (each unit once) and the copy's record
    // takes the marks of the unit's own identifiers over what references entered. Answers the
    // copies whose usage this call recorded (a copy recorded before is not again).
    static unsigned RunVarUsage(const Map *top_nodes);
    // The copies recorded since the count was last cleared.
    static unsigned long long VarUsageRuns();
    static void ClearVarUsageRuns();

    // ---- Per-copy identifier state ----
    // The record of the copy being elaborated now: null off the tree (identifiers then
    // answer from their own state).
    static SynthesisInfo *GetCurrentSynthesisInfo();
    // Swaps the marks the node's copy keeps into its identifiers; saved receives each
    // identifier's own word (identifier -> word).
    static void ApplyVarUsageFlags(const HierTreeNode *node, Map *saved);
    // Records the identifiers' marks in the node's copy and gives them their saved words
    // back; saved is emptied.
    static void RestoreVarUsageFlags(Map *saved, const HierTreeNode *node);
    // Undoes on every way out of one node's elaboration what it pushed: the node (pushed
    // here) and everything left above it on the node and synthesis-record stacks.
    class ElabGuard {
    public:
        explicit ElabGuard(HierTreeNode *node);
        ~ElabGuard();
        ElabGuard(const ElabGuard &) = delete;
        ElabGuard &operator=(const ElabGuard &) = delete;

    private:
        unsigned _depth;
    };

    // ---- Node stacks (each walk pushes the node it works on) ----
    static void PushNode(HierTreeNode *node);
    // With the node's record already at hand (what GetSynthesisInfo answers for it).
    static void PushNode(HierTreeNode *node, SynthesisInfo *info);
    static HierTreeNode *PopNode();
    static HierTreeNode *TopNode();
    static unsigned NodeStackDepth();
    // The construction path: the node being expanded and its name.
    static void PushHierarchy(HierTreeNode *node, const char *name);
    static void PopHierarchy();
    static HierTreeNode *CurrentConstructionNode();
    // A copy of the expression with each name it reads through an instance or a generated
    // scope of the unit (`k.P`, `g[1].k.P`) replaced by the literal of the value the tree
    // gives it, looked up from the node `from` out to the unit's node `owner`; null when it
    // reads none. A name without a value there (a net, an instance not made yet) answers
    // null with *refused 1.
    static VeriExpression *CopyWithValuesThroughInstances(const VeriExpression *expr, const HierTreeNode *from,
                                                          const HierTreeNode *owner, unsigned *refused);
    // The instance depth from which construction searches the path for a recursion
    // (max_hier_tree_depth_for_recursion at first); raised past the depth, doubling, when a
    // search found none.
    static unsigned RecursionThreshold();
    static void RaiseRecursionThreshold(unsigned depth);

    // ---- Synthesis infos, one per (unit, copy key) ----
    static SynthesisInfo *GetSynthesisInfo(const HierTreeNode *node);
    static SynthesisInfo *CreateSynthesisInfo(const HierTreeNode *node);
    static unsigned NumSynthesisInfos();
    static void DeleteSignatureInfo();

    // ---- Use counts of shared nodes ----
    static void AddRef(HierTreeNode *node);
    // The node and every shared node below it through owned children, once each.
    static void AddRefTree(HierTreeNode *node);
    // One use less (never below 0); answers the uses left. The caller deletes a node at 0.
    static unsigned Release(HierTreeNode *node);
    static void ReleaseTree(HierTreeNode *node);
    static unsigned GetRefCount(const HierTreeNode *node);

    // ---- Folding of equal signatures ----
    static HierTreeNode *FindFoldedVeriNode(const VeriModule *unit, const char *signature);
    static void RegisterFoldedVeriNode(const VeriModule *unit, const char *signature, HierTreeNode *node);

    // ---- Units of the tree (protected from re-analysis while it lives) ----
    static void RegisterUnitNode(const VeriModule *unit, HierTreeNode *node);
    // Whether an instance of the unit has a node (implicit instances are not registered).
    static unsigned HasExplicitUnitNode(const VeriModule *unit);
    static void ProtectTreeUnits();
    static void ReleaseProtectedUnits();
    static unsigned IsProtectedUnit(const VeriModule *unit);

    // ---- Messages ----
    // The HIER id of a message format (compared by text), null for any other text or null.
    static const char *GetMessageId(const char *format);
    static unsigned MessageTableSize();

    // ---- Binds into chosen instances ----
    // Whether directives into chosen instances exist (their targets are taken on the first
    // call of a construction pass, once the top nodes exist).
    static unsigned HasChosenBinds();
    // The path of a node from its top ("top.g[1].u"), null when not noted.
    static const char *NodePath(const HierTreeNode *node);
    // Notes the node's path (the first one noted stays); the node is of unit (a holder of
    // directives whose targets are written below it).
    static void RegisterNodePath(const HierTreeNode *node, const char *path, const VeriModule *unit);
    // The path of an instance being made below owner (owned); null when owner has none.
    static char *ChildPath(const HierTreeNode *owner, const char *name, const char *index_text);
    // What keeps apart the copy of an instance of unit made at path (element: an element of an
    // array): " bind#N" per directive choosing it, " below=REST#N" per one choosing a node
    // below it; null when none (owned).
    static char *ChosenBindKey(const VeriModule *unit, const char *inst_name, const char *path, unsigned element);
    // The node of an instance array of that name is made at array_path with bounds left and
    // right: the targets choosing elements of it by a range (`top.arr[1:3]`) take those
    // elements' paths, or are reported (several indices, an index past the array) and bind
    // nothing. 0 after an error.
    static unsigned TakeArrayBindTargets(const char *array_path, const char *name, long long left, long long right,
                                         unsigned more_dimensions);
    // Notes the path of a bound instance's node; whether a path runs through such a node.
    static void NoteBoundInstancePath(const char *path);
    static unsigned BelowBoundInstance(const char *path);
    // Whether the directive chooses the node (its bound instance is made below it).
    static unsigned BindsChosenHere(const VeriBindDirective *directive, const HierTreeNode *node);
    // Reports each target that chose nothing or could not be taken, once; 0 after an error.
    static unsigned ReportChosenBindTargets();
    static void DeleteChosenBinds();
    // Notes a node that took a copy number of its own for binds into chosen instances or for
    // the overrides below it.
    static void NoteNumberedCopy(VeriInstanceHierTreeNode *node);
    // Such a node whose unit and signature have no other copy or node among the nodes keeps
    // no number.
    static void ReleaseSingleCopyNumbers(const Array *nodes);
    // In elaboration: whether the node being elaborated has the bound instantiation's node.
    static unsigned BindsIntoNode(const VeriModuleItem *instantiation);

    // ---- Hierarchical names ----
    // Walks the dotted names of every node's unit through the built tree and reports those
    // that lead nowhere (each once); answers the number reported.
    static unsigned ResolveHierNames();
    // Gives each use of a shared node whose dotted names (its own and those below it) reach
    // other nodes out of it than from its first use a copy of its own, numbered apart (uses
    // that reach alike share one), so that no copy serves instances whose references lead to
    // different places. Answers the copies made.
    static unsigned RefoldByReferences();

    // Frees the tables of one construction run (fold map, unit nodes, construction path).
    static void DeleteConstructionTables();

    // ---- Defparams and dotted command-line overrides ----
    // The defparams written at the level of the node's unit (generate regions looked into),
    // evaluated under the node's values: paths below the node into its table, a path from
    // another top's name (or from its own top's, written below it) into the table kept for
    // the next pass. 0 after an error (reported).
    // An if generate's branches or a case generate's items onto a walk's pending list.
    static void PushGenerateBranches(const VeriModuleItem *item, Array *pending);
    static unsigned CollectDefparams(VeriInstanceHierTreeNode *node);
    // The same for the items of a scope of the node's unit (in_generate: a generated scope,
    // being expanded now, from whose path the keys start and below which they must stay;
    // frame: the values of the loops around it).
    static unsigned CollectScopeDefparams(VeriInstanceHierTreeNode *node, const Array *items, VeriScope *scope,
                                          VeriConstEvalFrame *frame, unsigned in_generate);
    // The entries of the pass table for the top of that name into its node's table.
    static void AddPassDefparams(HierTreeNode *top, const char *top_name);
    // The path of an instance being made below owner, relative to owner's scope, its parts
    // joined by blanks ("g[1] u", "arr[2]"); owned by the caller. For an element (index_text
    // given), *array_length is the length of the array's own path at the front.
    static char *RelativeInstancePath(const HierTreeNode *owner, const char *name, const char *index_text,
                                      unsigned *array_length = nullptr);
    // Whether an override may reach an instance made below owner (it has a table, or some
    // unit has command-line overrides).
    static unsigned MayHaveDefparams(const HierTreeNode *owner);
    // Whether an entry of owner's table lies under the path.
    static unsigned HasDefparamsFor(const HierTreeNode *owner, const char *path);
    // Takes the entries of owner's table (and of the unit's command-line table) aimed at the
    // instance of the unit at path (an element: aimed at its array first, whose path is the
    // first array_length characters): a parameter's value replaces its entry of *actuals (made
    // when null); deeper entries go into *below, a table for the instance's node (null when
    // there are none). 0 after an error (reported).
    static unsigned TakeDefparams(const HierTreeNode *owner, const char *path, unsigned array_length, const VeriModule *unit,
                                  Map **actuals, DefparamTable **below);
    // The node's table (taken over).
    static void SetDefparams(HierTreeNode *node, DefparamTable *table);
    // The next number of a copy of its own of the unit and signature, from 1.
    static int NextCopyNumber(const VeriModule *unit, const char *signature);
    // The -G keys that name a path below a top ("u1.u2.W", "top.u1.W") or a unit's parameter
    // ("sub.W"), made overrides of the tops' nodes (whose nodes must exist) or of the unit's
    // instances; a package's parameter is refused with a warning. 0 after an error.
    static unsigned AddCommandLineDefparams(const Array *veri_tops, const Map *overrides);
    // Whether the -G key is a path (not a top's own parameter, written "W", "top.W",
    // "lib.top.W" or "$root.top.W").
    static unsigned IsDottedOverride(const Array *veri_tops, const char *name);
    // The overrides of the top's own parameters by parameter name (keys and values are the
    // given map's); null without overrides.
    static Map *TopOverrides(const VeriModule *top, const Array *veri_tops, const Map *overrides);
    // Reports what no node took, once construction has settled.
    static void ReportUntakenDefparams();
    // Frees the tables of one pass; all: the pass table too.
    static void DeleteDefparamTables(unsigned all);
    static DefparamTable *NodeDefparams(const HierTreeNode *node, unsigned create);
    // The override tables alive (node, unit and pass tables): 0 once the tree is deleted.
    static unsigned DefparamTableCount();
    // The Verilog and the VHDL form of a top-level override text (new strings, either place
    // may be null): a character literal 'c' is the string "c" in Verilog, a bit-string
    // literal X"0F" the based literal 8'h0F, an aggregate (a, b) or {a, b} the concatenation
    // of its converted elements; any other text stays as it is in both.
    static void ConvertOverrideValue(const char *text, char **veri, char **vhdl);

private:
    // Delete without the tables kept across construction passes.
    static void DeleteTree();

    static Map *_top_nodes;
    static int _phase;
    static Map *_signature_info;      // unit -> (copy key -> SynthesisInfo)
    static Map *_unique_names;        // node -> copy name
    static Array *_node_stack;
    static Array *_synth_info_stack;
    static Array *_parent_arr;        // construction path: nodes
    static Array *_construction_names;
    static Map *_node_ref_counts;     // shared node -> uses
    static Map *_veri_fold_map;       // unit -> (signature -> node)
    static Map *_veri_unit_nodes;     // unit -> first node
    static Set *_protected_veri_units;
    static unsigned _instance_depth;
    static unsigned _max_instance_depth;
    static unsigned _tree_only;
    static unsigned _recursion_threshold;  // 0: not set in this construction
    static void (*_creation_listener)();
    static unsigned _refused_restore_errors;
    // The tops, command-line overrides and settings the tree was built for (RunText), kept
    // in its file.
    static char *_run_text;
    // The tops and overrides as one text, in their order: "top LIBRARY.NAME" entries, then
    // "NAME=VALUE" ("#=VALUE" for a positional one), each ended by a newline; null without
    // any. The tree's own text adds the settings its construction read (SettingsText).
    static char *RunText(const Array *veri_tops, const Map *overrides);
    // "set NAME=VALUE" and a newline for each runtime variable named, with its present value
    // (a string one quoted, empty when unset); null for none. SettingsHold: 1 when every line
    // of such a text holds now (a malformed line or an unknown variable does not).
    static char *SettingsText(const Array *names);
    static unsigned SettingsHold(const char *text);
    static Map *_instance_nodes;              // netlist instance -> node (elaboration only)
    static Map *_node_defparams;              // node -> DefparamTable (construction only)
    static DefparamTable *_pass_defparams;    // "top path param" -> entry, across passes
    static Map *_unit_defparams;              // unit -> DefparamTable of command-line overrides
    static Map *_copy_numbers;                // "unit signature" -> last copy number
    static unsigned _defparams_changed;       // the pass table changed in this pass
    static Array *_chosen_binds;              // ChosenBindTarget (construction only)
    static Map *_node_paths;                  // node -> path from its top (construction only)
    static Array *_bind_copies;               // nodes numbered for binds or defparams (construction only)
    static Array *_bound_paths;               // paths of bound instances' nodes (construction only)
    static unsigned _making_bound_instance;   // the instance being made is a bound one

    friend class HierTreeNode;
    friend class VeriInstanceHierTreeNode;
    friend class HierTreeFile;
};

#endif
