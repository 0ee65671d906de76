// The data flow of procedural code under RTL elaboration: for every identifier assigned so
// far, the value it holds at the present point of the code. Branches run in child flows
// that merge back into their parent as multiplexers, flip-flops and asynchronous controls;
// jumps (break, continue) park the values they leave with in goto areas until control
// lands at their target.
#ifndef DRAVIK_VERI_DATA_FLOW_H
#define DRAVIK_VERI_DATA_FLOW_H

#include <vector>

#include "Map.h"

class Array;
class VeriExpression;
class Instance;
class Net;
class VeriIdDef;
class VeriModuleItem;
class VeriScope;
class VeriStatement;
class VeriTreeNode;
class VeriValue;

// The values at a jump to one target, and the condition under which it is taken.
class VeriGotoArea {
public:
    VeriGotoArea(const VeriIdDef *target, Net *condition);
    virtual ~VeriGotoArea();
    VeriGotoArea(const VeriGotoArea &) = delete;
    VeriGotoArea &operator=(const VeriGotoArea &) = delete;

    const VeriIdDef *Target() const { return _target; }
    Net *Condition() const { return _condition; }
    void SetCondition(Net *condition) { _condition = condition; }
    // Identifier to value (owned), in insertion order.
    Map *Values() { return &_values; }
    VeriValue *GetValue(const VeriIdDef *id) const;
    void SetValue(const VeriIdDef *id, VeriValue *value);

private:
    const VeriIdDef *_target;
    Net *_condition;  // the jump is taken when 1; null: always
    Map _values;
};

class VeriDataFlow {
public:
    VeriDataFlow(VeriDataFlow *parent, VeriScope *subprogram_scope, Net *clock, unsigned is_initial);
    virtual ~VeriDataFlow();
    VeriDataFlow(const VeriDataFlow &) = delete;
    VeriDataFlow &operator=(const VeriDataFlow &) = delete;

    VeriDataFlow *Parent() const { return _parent; }
    Net *Clock() const { return _clock; }
    void SetClock(Net *clock) { _clock = clock; }
    // The edge nets of the governing event control (the nearest flow that has some).
    const Array *FindEdges() const;
    Array *Edges() const { return _edges; }
    // Takes the array (null: none); the old one is deleted.
    void SetEdges(Array *edges);
    unsigned IsDead() const { return (_flags & DEAD) ? 1 : 0; }
    void SetDead() { _flags |= DEAD; }
    unsigned IsInitial() const { return (_flags & INITIAL) ? 1 : 0; }
    // An event or delay control has been passed in this flow or an enclosing one: reads of an
    // initial construct no longer start from the declared initial values.
    unsigned IsTimed() const { return (_flags & TIMED) ? 1 : 0; }
    // Whether this flow or an enclosing one runs a subprogram call.
    unsigned InSubprogram() const;
    void SetTimingControl();
    unsigned IsClocked() const;
    void SetClocked();
    void ClearClocked();
    unsigned IsBothEdges() const;
    void SetBothEdges() { _flags |= BOTH_EDGES; }
    // The identifiers named by the governing event control (takes the map of identifiers,
    // null: none); the nearest flow's that has them.
    void SetEventIds(Map *ids);
    const Map *FindEventIds() const;
    // Reads in this flow and its children are not checked against the event control (the
    // reset branch of an asynchronous control).
    void ClearCheckSensitivity() { _flags |= NO_SENSITIVITY_CHECK; }
    // Whether a read of id needs no entry in the event control or has one: 0 means the
    // caller warns that id should be on the sensitivity list.
    unsigned IsInSensitivityList(const VeriIdDef *id) const;
    // Whether some flow from this one up to the root holds a blocking value of id.
    unsigned HasBlockingValue(const VeriIdDef *id) const;

    // The own values, identifier to value, in the order of their first assignment.
    const Map *OwnValues() const { return &_values; }
    // The value a merge or an assignment sees: the nearest own value up to the root, else
    // the identifier's elaborated nets (in an initial construct before any timing control,
    // the declared initial value where every bit has one). Still its holder's.
    VeriValue *GetValue(const VeriIdDef *id) const;
    // The value a read sees (a copy, owned by the caller): as GetValue, passing over values
    // of non-blocking assignments; VERI-1070 at from when such a value is also blocking.
    VeriValue *GetReadValue(const VeriIdDef *id, const VeriTreeNode *from) const;
    // The value GetReadValue copies, still its holder's (null after the message).
    const VeriValue *FindReadValue(const VeriIdDef *id, const VeriTreeNode *from) const;
    // The own value, made from a copy of GetValue when missing; null only without one.
    VeriValue *GetLocalValue(const VeriIdDef *id);
    // Replaces the own value (taken; null is ignored).
    void SetValue(const VeriIdDef *id, VeriValue *value);
    void RemoveValue(const VeriIdDef *id);
    unsigned IsAssigned(const VeriIdDef *id) const;
    // An assignment (value taken): the whole value (width 0), else width bits from offset
    // above the least significant bit of the identifier's present value. 0 when nothing
    // was assigned.
    unsigned Assign(const VeriIdDef *id, VeriValue *value, unsigned width, unsigned offset);

    // Jumps: to target under condition (null: always; the flow becomes dead).
    void Jump(const VeriIdDef *target, Net *condition, const VeriTreeNode *from);
    // Merges the area of target back into this flow (nothing without one); revives the flow.
    void LandJumps(const VeriIdDef *target, const VeriTreeNode *from);
    unsigned HasGotoAreas() const { return _goto_areas.Size() ? 1 : 0; }

    // Merges the two branches of an if (either may be null: the branch assigns nothing)
    // under condition; with a clock, the else branch is clocked first and the then branch
    // overrides the register asynchronously.
    void MergeConditional(Net *condition, Net *clock, VeriDataFlow *then_flow, VeriDataFlow *else_flow,
                          const VeriTreeNode *from);
    // Whether the branch flows (in priority order: an else-if chain's then flows and its else
    // flow) are merged far more cheaply by MergeExclusive than as nested branches: their
    // writes reach many bits, each written in few of them (a chain whose branches write
    // different targets builds a multiplexer per bit and per branch before it when nested).
    // 0 also when MergeExclusive cannot take them (a jump, a dead flow, a value other than
    // nets of the size of the value before them).
    unsigned PrefersExclusiveMerge(const Array *flows) const;
    // Merges branch flows under select nets that exclude each other (at most one is 1; where
    // none is, the values from before hold): each run of bits a branch changes becomes one
    // multiplexer under its select, on top of the values of the other branches. exhaustive:
    // where no select is 1 nothing is taken (one always is, or the values there are
    // don't-cares), so a value every flow writes does not keep the one from before. Only for
    // flows PrefersExclusiveMerge took.
    void MergeExclusive(const Array *select_nets, const Array *flows, unsigned exhaustive, const VeriTreeNode *from);
    // Merges the item flows of a case decoded through a selector: flows[i] holds the
    // values for select value N - 1 - i (null: a value no item takes, a don't-care; this
    // flow: the values from before the case).
    void MergeBySelector(const VeriValue *select_value, const Array *flows, const VeriTreeNode *from);
    // Merges branch flows under one-hot select nets: select_nets[i] is 1 where flows[i] is
    // taken, at most one is 1 (a null flow: a branch never taken; this flow: the values from
    // before).
    void MergeOneHot(const Array *select_nets, const Array *flows, const VeriTreeNode *from);
    // Merges the item flows of a case into one wide case selector per identifier: choices
    // holds the nets of every item's choice values, branches per item an array of per-choice
    // range flags; default_flow (this flow when the case has no default) takes the values no
    // item matches. Answers the last selector cell made (null: none).
    Instance *MergeCaseSelector(unsigned is_signed, const Array *select_nets, const Array *choices, const Array *flows,
                                VeriDataFlow *default_flow, const Array *branches, const VeriTreeNode *from);
    // A finished branch flow of a chain gives up the bits its writes left as they were: an
    // own value of nets that differs from the value before it (its parent's) in a run of bits
    // far shorter than the value keeps only that run, so that a long chain of branches each
    // writing a few bits of a wide vector holds no copy of the vector per branch. Only
    // PrefersExclusiveMerge and MergeExclusive read such a flow; ExpandWrites gives its values
    // their whole size again (the parent's values unchanged since) for any other merge.
    void CompactWrites();
    void ExpandWrites();
    // Marks a branch flow that CompactWrites will cut once finished: the first write of a
    // part of a wide value of nets in it keeps only that part from the start (no copy of
    // the whole value per branch); a read of the value gives it its whole size again.
    void KeepWrittenRuns() { _flags |= KEEPS_RUNS; }
    // Whether the own value of id was cut to a run by CompactWrites: *first (when given) is
    // then the position of the run's first net in the whole value.
    unsigned IsCompacted(const VeriIdDef *id, unsigned *first) const;
    // Whether a chain of this many branch flows may be merged by MergeExclusive.
    static unsigned MayMergeExclusive(unsigned flows);
    // The span of array positions (the most significant bit first) Assign wrote in the own
    // value of id, outside which it holds the value from before this flow: 0 when unknown.
    unsigned PartsWritten(const VeriIdDef *id, unsigned *first, unsigned *last) const;

private:
    enum {
        DEAD = 1u << 1,
        INITIAL = 1u << 2,
        CLOCKED = 1u << 3,
        TIMED = 1u << 4,
        BOTH_EDGES = 1u << 5,
        NO_SENSITIVITY_CHECK = 1u << 6,
        KEEPS_RUNS = 1u << 7
    };
    // MergeBySelector (select_nets null) or MergeOneHot.
    void MergeSelected(const VeriValue *select_value, const Array *select_nets, const Array *flows,
                       const VeriTreeNode *from);
    // For PrefersExclusiveMerge and MergeExclusive: the identifiers the flows hold own values
    // of, in order, and for each the indices of the flows holding one, ascending; 0 when some
    // flow cannot be merged so.
    unsigned GatherExclusiveWrites(const Array *flows, Array *ids, std::vector<std::vector<unsigned>> *writers) const;
    // A fresh write of width bits at offset in a flow that keeps written runs: the own value
    // becomes the written run alone (value taken); 0 when the value is no wide value of nets
    // (nothing done).
    unsigned AssignRun(const VeriIdDef *id, VeriValue *value, unsigned width, unsigned offset);
    // The own value of id, a run cut from it, gets its whole size again.
    void ExpandRun(const VeriIdDef *id, VeriValue *value) const;
    // GetLocalValue without forgetting the span of parts written.
    VeriValue *OwnValueToChange(const VeriIdDef *id);
    // The value from before this flow: GetValue on the parent, else the elaborated nets.
    VeriValue *OuterValue(const VeriIdDef *id) const;
    // GetValue for a merge: a static variable of a block that no flow holds yet gets its
    // nets (the value the previous activation left it), so that a branch's write keeps the
    // other branches' value.
    VeriValue *ValueBeforeBranches(const VeriIdDef *id) const;
    void AddGotoArea(VeriGotoArea *area, const VeriTreeNode *from);
    // The value at the root when no flow holds one (see GetValue); for_read: a read, which
    // also takes interface ports' and instances' initial values.
    VeriValue *RootValue(const VeriIdDef *id, unsigned for_read) const;

    Map _values;
    VeriDataFlow *_parent;
    VeriDataFlow *_root;  // the outermost flow (this one without a parent)
    Array *_edges;
    Map *_event_ids;  // identifier to itself
    Map _goto_areas;  // target to area (owned), in order
    Map *_runs;  // for values cut by CompactWrites: identifier to 1 + the run's first position; null: none
    // For own values this flow made only by writes of parts of them (Assign): identifier to
    // the span of array positions written (low half the first, high half 1 + the last);
    // outside it they hold the value before this flow. Null: none.
    Map *_parts_written;
    mutable Map _initial_values;  // identifier to its declared initial value (owned), at the root
    VeriScope *_subprogram_scope;
    Net *_clock;
    unsigned _flags;
};

namespace elab_process {

// Elaborates an always or initial construct of the unit under elaboration: its body in a
// root flow, the final values clocked when the process has one edge, then driven onto the
// identifiers' nets (latches where a value keeps its own nets).
void ElaborateConstruct(const VeriModuleItem *construct);
// Whether an error has been reported since the unit's elaboration began: statements then
// elaborate nothing more.
unsigned Stopped();
// The kind of the always construct under elaboration (VERI_ALWAYS_COMB, VERI_ALWAYS_FF,
// VERI_ALWAYS_LATCH, 0 for a plain always or an initial construct).
unsigned CurrentKind();
// The statement of the always construct under elaboration (null outside one).
const VeriStatement *CurrentBody();
// Runs a function or task body for a call at from in a flow of its own below flow (null
// at a continuous assignment): the inputs bound from the actuals (evaluated in flow), the
// body elaborated, returns landed. The call flow is the caller's to delete; null (with a
// message) when the call cannot be inlined.
VeriDataFlow *CallSubprogram(const VeriModuleItem *decl, const Array *actuals, VeriDataFlow *flow,
                             const VeriTreeNode *from);
// An assignment made by an expression at at: target given value (null for an increment or
// decrement) with the assignment operator oper in flow, blocking, as its statement does it.
void AssignInExpression(const VeriTreeNode *at, const VeriExpression *target, const VeriExpression *value,
                        unsigned oper, VeriDataFlow *flow);
// Whether a procedural assignment's target is being written (its indices are evaluated again
// on the way, so an assignment inside them would be made twice).
unsigned WritingTarget();
// Marks the start of a unit's elaboration (the error count statements compare with).
void StartUnit();
// A write of id in some flow: a variable of a static subprogram is no longer read before
// it is written.
void NoteWrite(const VeriIdDef *id);
// A static variable of one of the construct's blocks is read, written in part or merged
// where its path holds no value: the variable gets nets as a unit's variable has (they hold
// the value the construct left it); 1 when it got them. They are dropped with
// DropStaticLocalNets once the construct's values drive its nets.
unsigned GiveStaticLocalNets(const VeriIdDef *id);
void DropStaticLocalNets();
// The same at the end of a construct, for the construct's final value to drive: for a
// variable that a name through its block reaches from outside, also one with an initial
// value (the nets' power-up value).
void GiveStaticLocalNetsAtEnd(const VeriIdDef *id);
// Whether a name through a block of id's unit reaches the static block variable id.
unsigned IsNamedThroughBlock(const VeriIdDef *id);
// Forgets the variables found named through their blocks (at the start of an elaboration run).
void ForgetBlockNames();
// A static variable of a block of an initial construct (not of a subprogram) without an
// initial value, read or written in part before the construct gave it a value: its type's
// default as a new value (an initial construct runs once, from time 0); null for any other id.
VeriValue *StaticLocalDefault(const VeriIdDef *id, const VeriDataFlow *flow);
// A read of id at at in flow: a variable of a static subprogram read before this process
// wrote it would read the value an earlier activation left, which is not built (a warning
// in a combinational flow, refused in a clocked one).
void CheckStaticRead(const VeriTreeNode *at, const VeriIdDef *id, const VeriDataFlow *flow);
// The actual a reference formal of a call under elaboration stands for (null: id is no such
// formal).
const VeriExpression *ReferenceActual(const VeriIdDef *id);
// A read of a reference formal: its actual read in flow at the formal's size (a new value).
VeriValue *ReadThroughReference(const VeriIdDef *formal, VeriDataFlow *flow);
// An assignment to a reference formal (value taken; width 0: the whole, else width bits from
// offset): the actual is assigned in flow. 0 when nothing was assigned.
unsigned AssignThroughReference(const VeriIdDef *formal, VeriValue *value, unsigned width, unsigned offset,
                                VeriDataFlow *flow);
// The variables the initial constructs among a unit's items assign, until EndInitialWrites
// (given the answer) puts back those of the unit that was being elaborated before.
void *StartInitialWrites(const Array *items);
void EndInitialWrites(void *outer);
// Whether an initial construct of the unit under elaboration assigns id: a declared initial
// value of id is then its power-up value, the construct's final value the value it holds
// when nothing else assigns it.
unsigned IsWrittenByInitial(const VeriIdDef *id);
// Forgets the static variables started so far (a new process or unit).
void ForgetStaticVariables();

} // namespace elab_process

#endif
