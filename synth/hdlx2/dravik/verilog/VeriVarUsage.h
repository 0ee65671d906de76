// The variable-usage pass: the usage context handed down the VarUsage family, the usage
// kinds, the pass statics and the driver checks shared by the VeriVarUsage*.cpp sources.
#ifndef HDLX2_VERI_VAR_USAGE_H
#define HDLX2_VERI_VAR_USAGE_H

#include "Array.h"
#include "BitArray.h"
#include "Map.h"
#include "Set.h"

class VeriIdDef;
class VeriExpression;
class VeriSelectedName;
class VeriAnsiPortDecl;
class VeriIdRef;
class VeriName;
class VeriTreeNode;
class VeriModule;
class VeriModuleItem;
class VeriScope;

// How a reference uses what it names. The numbers are compared as numbers (ranges and
// the RAM mask rely on them).
enum VeriVarUsageKind : unsigned {
    VAR_USAGE_NONE = 1,
    VAR_USAGE_READ = 4,
    VAR_USAGE_PARTIAL_READ = 5,
    VAR_USAGE_BLOCKING_WRITE = 6,
    VAR_USAGE_PARTIAL_BLOCKING_WRITE = 7,
    VAR_USAGE_CONCURRENT_WRITE = 8,
    VAR_USAGE_PARTIAL_CONCURRENT_WRITE = 9,
    VAR_USAGE_READ_WRITE = 10,
    VAR_USAGE_DECLARATION = 11,
    VAR_USAGE_SUBPROGRAM_NAME = 12,
    VAR_USAGE_EVENT = 13,
    VAR_USAGE_CONSTANT_READ = 14,
    VAR_USAGE_OUTSIDE_WRITE = 15,
    VAR_USAGE_SEQUENCE_COUNT = 16,
    VAR_USAGE_SEQUENCE_RANGE_BOUND = 17,
    VAR_USAGE_SEQUENCE_ACTUAL = 18,
    VAR_USAGE_DISABLE_CONDITION = 19,
    VAR_USAGE_SEQUENCE = 20,
    VAR_USAGE_RAND_REFERENCE = 21,
    VAR_USAGE_CONTRIBUTION = 22,
    VAR_USAGE_SYSTEM_TASK_ARG = 23,
    VAR_USAGE_CONTINUOUS_READ = 24,
    VAR_USAGE_ANALOG_WRITE = 25,
    VAR_USAGE_GENVAR_INIT = 26,
    VAR_USAGE_SCOPE_PREFIX = 27,
    VAR_USAGE_MEMBER_READ = 28,
    VAR_USAGE_TYPE = 29,
    VAR_USAGE_TYPE_OPERAND = 30,
    VAR_USAGE_INSIDE_OPERAND = 31,
};

// Flow states of the statement and item operations.
enum VeriVarUsageFlow : unsigned {
    VAR_FLOW_UNREACHABLE = 1,
    VAR_FLOW_COMPLETED = 2,
    VAR_FLOW_ITEM = 3,
    VAR_FLOW_START = 4,
};

// Driver kinds of CheckMultipleDrivers.
enum : unsigned { VAR_DRIVER_WHOLE = 30, VAR_DRIVER_PARTIAL = 31 };

// The usage context of one process, subprogram body, generate region or branch copy.
class VeriVarUsageContext {
public:
    // Context flag bits.
    enum : unsigned {
        INITIAL = 1u << 0,
        EDGE_SHIFT = 1,
        EDGE_MASK = 0x3ffu << 1,
        IN_FUNCTION = 1u << 11,
        IN_TASK = 1u << 12,
        IN_GENERATE = 1u << 13,
        PROCESS_SHIFT = 14,
        PROCESS_MASK = 3u << 14,
        IN_ASSERTION = 1u << 16,
        IN_SEQUENCE_OPERAND = 1u << 17,
        IN_NEGATION = 1u << 18,
        RAND_SEEN = 1u << 19,
        RANDC_SEEN = 1u << 20,
        COLLECT_RAND = 1u << 21,
        IN_SELECTED_NAME = 1u << 22,
        SPECIAL_ALWAYS = 1u << 23,
        IN_ASSIGNMENT = 1u << 24,
        ANALOG = 1u << 25,
        ANALOG_EVENT = 1u << 26,
        JOIN_NONE = 1u << 27,
        COPIED_MASK = (1u << 28) - 1,
    };

    // A fresh context with a new index map of its own.
    VeriVarUsageContext();
    ~VeriVarUsageContext();
    VeriVarUsageContext(const VeriVarUsageContext &) = delete;
    VeriVarUsageContext &operator=(const VeriVarUsageContext &) = delete;

    // 1-based index of the identifier in the shared map, registering it on first use
    // (the first process that touches a variable claims it as local); 0 without one.
    unsigned GetIdIndex(VeriIdDef *id);
    // A copy sharing the index map: bit arrays and active ids copied, bits 28-31 cleared.
    VeriVarUsageContext *Copy() const;
    // Merges the procedural branch copies: definitely-assigned intersected (united when
    // union_all), assigned and read united.
    void Merge(const Array &branches, unsigned union_all);
    // The operands of a sequence or property operator (either may be null): the flow of
    // assertion local variables from one operand into the other, then the merge (union
    // form except for 'or').
    void MergeSequenceBranches(unsigned oper, VeriVarUsageContext *first, VeriVarUsageContext *second);
    // End-of-process transfer of what was written and read onto the identifiers.
    void ApplyToIds();

    unsigned IsProcedural() const;
    unsigned IsRecording() const;
    unsigned GetFlags() const { return _flags; }
    // Identifies the process the context belongs to: copies share it, a fresh context
    // gets a new one (addresses of freed maps are reused, serials are not).
    unsigned Serial() const { return _serial; }
    unsigned Has(unsigned flag) const { return (_flags & flag) ? 1 : 0; }
    void SetFlag(unsigned flag) { _flags |= flag; }
    void ClearFlag(unsigned flag) { _flags &= ~flag; }
    void SetFlags(unsigned flags) { _flags = flags; }
    unsigned EdgeCount() const { return (_flags & EDGE_MASK) >> EDGE_SHIFT; }
    // Saturates at 1023 rather than carrying into the function and task bits.
    void SetEdgeCount(unsigned count);
    unsigned ProcessKind() const { return (_flags & PROCESS_MASK) >> PROCESS_SHIFT; }
    void SetProcessKind(unsigned kind) { _flags = (_flags & ~PROCESS_MASK) | ((kind & 3u) << PROCESS_SHIFT); }

    unsigned IsDefinitelyAssigned(unsigned index) const { return _definitely_assigned.GetBit(index); }
    unsigned IsAssignedHere(unsigned index) const { return _assigned.GetBit(index); }
    unsigned IsReadHere(unsigned index) const { return _read.GetBit(index); }
    void SetDefinitelyAssigned(unsigned index) { SetBitOf(0, index, 1); }
    void SetAssigned(unsigned index) { SetBitOf(1, index, 1); }
    void SetRead(unsigned index) { SetBitOf(2, index, 1); }
    void ClearDefinitelyAssigned(unsigned index) { SetBitOf(0, index, 0); }
    void ClearRead(unsigned index) { SetBitOf(2, index, 0); }

    // A journal of the changes to the three bit arrays, so that a branch can be walked on
    // the context itself rather than on a copy and then taken back: one entry per changed
    // bit, and the whole arrays before a merge. Journals do not nest; copies start without.
    void StartJournal();
    // Ends the journal: the indices whose bits changed while it was kept, each once, go to
    // changes (index -> old bits | new bits << 3; bit 0 definitely assigned, 1 assigned,
    // 2 read); with undo the bits are put back as they were at the start.
    void EndJournal(Map *changes, unsigned undo);

    VeriExpression *GetAssignmentValue() const { return _assignment_value; }
    void SetAssignmentValue(VeriExpression *value) { _assignment_value = value; }
    // The identifiers registered in the shared map, by index - 1.
    const Array &Ids() const { return *_ids; }
    Set *ActiveIds() { return _active_ids; }
    void AddActiveId(VeriIdDef *id);

private:
    // A copy of the original's bit arrays, sharing its index map.
    explicit VeriVarUsageContext(const VeriVarUsageContext &orig, unsigned copied_flags);
    BitArray &BitsOf(unsigned which) { return which == 0 ? _definitely_assigned : which == 1 ? _assigned : _read; }
    // Sets or clears a bit of one array (0 definitely assigned, 1 assigned, 2 read), logging
    // a change in the journal.
    void SetBitOf(unsigned which, unsigned index, unsigned value);
    // Logs the three arrays whole before a change of many bits.
    void JournalWhole();

    Map *_id_indices;  // identifier -> index, shared by copies, owned by the original
    Array *_ids;       // identifiers by index - 1, shared as the map is
    // Held in the context: branch copies are made for every branch of every statement.
    BitArray _definitely_assigned;
    BitArray _assigned;
    BitArray _read;
    unsigned _flags;
    Set *_active_ids;
    VeriExpression *_assignment_value;
    unsigned _owns_map;
    unsigned _serial;
    Array *_journal = nullptr;  // entries (index << 3 | which << 1 | old bit); which 3: a saved whole
    Array *_saved = nullptr;    // per whole entry, the three arrays before it
};

// The statics of the pass. Each is changed only through a scoped guard and restored.
struct VeriVarUsageState {
    static unsigned nesting;          // AnalyzeVarUsage calls in progress
    static unsigned loop_depth;       // enclosing loop bodies
    static unsigned in_generate_loop; // generate-loop bodies
    static unsigned in_instance_ports;
    static unsigned in_cast; // an operand of a cast is being analysed
    static unsigned in_port_connection;
    static unsigned enclosing_process_kind;
    static unsigned in_initial_event_control;
    static unsigned errors;           // errors the pass reported for the unit under analysis
    static Map *driver_kinds;         // variable -> driver kind (static elaboration mode)
    static Map *first_drivers;        // variable -> first driver node
    static Map *assignment_kinds;     // variable -> 6 or 8 (mixed blocking/non-blocking)
    static Map *bodies_done;          // calling node -> bodies analysed for it (VeriVarUsage_Sva.cpp)
    static Set *functions_in_progress;
    static Set *formals_in_progress;  // sequence, property and let formals whose actual is analysed
    static Map *local_actuals;        // local-variable formal -> actual of the call under analysis
    static Map *checker_var_kinds;    // variables of the checker under analysis -> rand, randc or 0
    static Set *checker_ids;          // every identifier of the checker under analysis
    static struct VeriClassChains *class_chains; // what the pass knows of chains of base classes
    static Array *call_scopes;        // the callers' scopes of the bodies under analysis, innermost last
    static Array *active_genvars;     // genvars of the enclosing generate loops, innermost last
    static VeriExpression *present_clock;     // clocking event of the innermost clocked sequence
    static unsigned multi_clocked_property;   // the assertion's property meets several clocks
    static unsigned sampled_value_depth;      // arguments of sampled-value functions
    static unsigned dollar_allowed;           // '$' stands as an index

    // Reports at the node and counts the errors of the pass.
    static void Error(const VeriTreeNode *at, const char *format, ...) __attribute__((format(printf, 2, 3)));
};

// The memo of chains of base classes that lives for one pass (VeriVarUsage_Classes.cpp).
VeriClassChains *VeriNewClassChains();
void VeriDeleteClassChains(VeriClassChains *chains);
// Drops the answers kept for deeply nested scopes (whether a generate block is around them)
// at the start of a unit's pass (VeriVarUsage_Ids.cpp).
void VeriForgetGenerateScopeAnswers();

// Sets a static for a scope and puts the old value back when the scope ends.
template <typename T> class VeriVarUsageGuard {
public:
    VeriVarUsageGuard(T &slot, T value) : _slot(slot), _old(slot) { _slot = value; }
    ~VeriVarUsageGuard() { _slot = _old; }
    VeriVarUsageGuard(const VeriVarUsageGuard &) = delete;
    VeriVarUsageGuard &operator=(const VeriVarUsageGuard &) = delete;

private:
    T &_slot;
    T _old;
};

// The scope of a construct is present while it is analysed; without one the present
// scope stays.
class VeriVarUsagePresentScope {
public:
    explicit VeriVarUsagePresentScope(VeriScope *scope);
    ~VeriVarUsagePresentScope();
    VeriVarUsagePresentScope(const VeriVarUsagePresentScope &) = delete;
    VeriVarUsagePresentScope &operator=(const VeriVarUsagePresentScope &) = delete;

private:
    VeriScope *_old;
};

namespace VeriVarUsage {
// Process-level driver check (static elaboration mode only).
void CheckMultipleDrivers(VeriIdDef *id, unsigned driver_kind, const VeriTreeNode *driver);
void CheckMixedBlockingNonBlocking(VeriIdDef *id, unsigned assignment_kind, const VeriTreeNode *at);
// Analyses an expression (null is nothing) or every expression of an array.
void Expr(VeriExpression *expr, VeriVarUsageContext *context, unsigned kind);
void Exprs(const Array *exprs, VeriVarUsageContext *context, unsigned kind);
// The same for an operand analysed with every kind, none included (a name's prefix).
void Operand(VeriExpression *expr, VeriVarUsageContext *context, unsigned kind);
// The actual arguments of a function call or task enable against the subprogram's formals
// (null when unknown): actuals are read unless their formal is an output, and written where
// it is an output or inout.
void CallArguments(const Array *args, const Array *formals, VeriVarUsageContext *context);
// A method called through a variable (h.f()) that the variable's class does not declare.
// The member a selected name reaches through a variable of a class with parameters or through
// an interface port, which resolution leaves to elaboration: null when there is none.
VeriIdDef *MemberOfOpenType(const VeriSelectedName *name);
void CheckCalledMember(const VeriName *name, const VeriVarUsageContext *context);
// A selected name whose prefix is a package (p.x instead of p::x).
void CheckPackageEnteredByDot(const VeriSelectedName &name);
// A unit's ANSI port declaration: interface ports without a direction, default values read.
void AnsiPortDecl(const VeriAnsiPortDecl *decl);
// The type name of a declaration that resolution left unbound: "'%s' is not declared" unless a
// unit of the work library, or a scope inside the unit, bears the name.
void UndeclaredTypeName(const VeriIdRef &ref, const VeriVarUsageContext *context);
// A dotted type name whose first name resolution left unbound: "hierarchical name cannot be
// used as type in this context" when the name is declared, else "'%s' is not declared".
void HierarchicalTypeName(const VeriSelectedName &name, const VeriVarUsageContext *context);
// Analyses an item or statement and answers its flow state (null passes the state).
unsigned Item(VeriModuleItem *item, VeriVarUsageContext *context, unsigned state);
// The identifier is a variable whose data type is not a net type.
unsigned HasVariableType(const VeriIdDef *id);
// The expression is a literal zero (RAM reset writes).
unsigned IsZeroLiteral(const VeriExpression *expr);
// Whether the present scope lies in an interface or a package.
unsigned InInterface();
// Answers and clears the RAM candidacy of a memory (both kinds).
void ClearRam(VeriIdDef *id, unsigned dual, unsigned multi, const VeriTreeNode *at);
// The sequence, property or let declaration the identifier names, else null.
VeriModuleItem *AssertionDeclaration(const VeriIdDef *id);
// Analyses the declaration of a sequence, property or let that node refers to, with the
// context and kind of the reference: once per calling node, process context, context
// flags and kind; a repeat replays what the first analysis recorded in the context.
void DeclarationBody(VeriModuleItem *decl, const VeriTreeNode *node, VeriVarUsageContext *context, unsigned kind);
void DeleteBodyRecords();
// The actuals of a call of a sequence, property or let bound to the formals while the
// declaration is analysed; the previous bindings are put back afterwards.
void CallOfDeclaration(VeriIdDef *callee, const Array *args, const VeriTreeNode *node, VeriVarUsageContext *context,
                       unsigned kind);
// A streaming concatenation on either side of an assignment wider than the other side
// (static elaboration); the errors count as the pass's.
void CheckStreamWidths(const VeriExpression *target, const VeriExpression *value);
// The same for the initial value of a declared variable or net.
void CheckStreamWidths(VeriIdDef *id, const VeriExpression *value);
// The repetition count or range of an SVA repetition (static elaboration).
void CheckSvaRepetition(const VeriExpression *count);
// The integer value of a constant expression without x or z bits; 0 when it has none.
unsigned StaticInteger(const VeriExpression *expr, int *value);
// One merge list step: a copy whose path did not complete is applied and deleted.
void CloseBranch(VeriVarUsageContext *copy, unsigned result, Array &merge_list);
// Merges the listed copies into the context and deletes them.
void MergeAndDelete(VeriVarUsageContext *context, Array &merge_list);
} // namespace VeriVarUsage

#endif
