// The data flow of procedural code: lookups through the parent chain, the jump areas of
// break and continue, and the merges of the branches of if and case statements.
#include "VeriDataFlow.h"

#include <cstdint>
#include <vector>

#include "Array.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Net.h"
#include "RuntimeVariables.h"
#include "VeriElab_Ram.h"
#include "VeriElab_Fsm.h"
#include "VeriElab_Util.h"
#include "VeriId.h"
#include "VeriTreeNode.h"
#include "VeriValue_Elab.h"

namespace {

// Map entries hand back untyped const pointers. The maps read through this helper own their
// values, so the cast to a changeable VeriValue is what lets callers delete or modify them.
VeriValue *ValueOf(const MapItem *item)
{
    return static_cast<VeriValue *>(const_cast<void *>(item->Value()));
}

const VeriIdDef *IdOf(const MapItem *item)
{
    return static_cast<const VeriIdDef *>(item->Key());
}

// The values go first and the entries after, because Reset drops the entries without deleting what
// they point to; Jump relies on that when it hands the values to an area.
void DeleteValues(Map *map)
{
    MapIterator iter;
    for (iter.First(map); MapItem *item = iter.Item(); iter.Next()) delete ValueOf(item);
    map->Reset();
}

// Replaces a map entry's value (the old one deleted; the new one taken).
void Store(Map *map, const VeriIdDef *id, VeriValue *value)
{
    // The old value is deleted before the new one goes in, so the value passed must be a different
    // object from the one stored. The third argument of Insert is what replaces the entry of a key
    // already present.
    MapItem *item = map->GetItem(id);
    if (item) {
        delete ValueOf(item);
        map->Insert(id, value, 1);
    } else {
        map->Insert(id, value);
    }
}

// Appends the keys of map not in ids yet, in order.
void Gather(const Map *map, Array *ids, Map *seen)
{
    MapIterator iter;
    for (iter.First(map); MapItem *item = iter.Item(); iter.Next()) {
        // Insert yields zero for a key already in seen, so sharing one seen map over several calls
        // gives a list without duplicates, in the order of first appearance. The merges walk that
        // list instead of the maps.
        if (seen->Insert(item->Key(), item->Key())) ids->InsertLast(item->Key());
    }
}

VeriValue *CopyOf(const VeriValue *value)
{
    return value ? value->Copy() : nullptr;
}

// A copy of a value for a selector to write; null for null, and for a real, which has no
// selector (reported at from).
VeriValue *SelectorCopy(const VeriValue *value, const VeriTreeNode *from)
{
    if (!value || !value->IsReal()) return CopyOf(value);
    if (from) from->Error("%s is not yet supported for synthesis", "a real variable written in the items of a case statement");
    return nullptr;
}

// Under veri_warn_for_mixed_blocking_nonblocking_assigns, warns at from when the branch values
// merged for id hold both a blocking and a non-blocking assignment's value; with pairwise set
// (the two branches of an if) only when one branch's value is blocking and the other's
// non-blocking.
void CheckMixedBranches(const VeriIdDef *id, const VeriValue *const *values, unsigned count, unsigned pairwise,
                        const VeriTreeNode *from)
{
    // Nothing is computed when there is no place to report at or the setting is off. The check
    // only warns; the merge goes ahead either way.
    if (!from || !RuntimeVariables::GetInt("veri_warn_for_mixed_blocking_nonblocking_assigns")) return;
    unsigned mixed = 0;
    if (pairwise) {
        // The pair is then and else. A branch whose own value holds both marks while the other
        // holds none is not reported here.
        const VeriValue *a = count > 0 ? values[0] : nullptr, *b = count > 1 ? values[1] : nullptr;
        mixed = a && b && ((a->GetFlagBit2() && b->GetFlagBit3()) || (a->GetFlagBit3() && b->GetFlagBit2()));
    } else {
        unsigned blocking = 0, non_blocking = 0;
        for (unsigned i = 0; i < count; i++) {
            if (!values[i]) continue;
            // The marks are collected over the whole list, so blocking in the first item and
            // non-blocking in the fifth are enough to warn. Null entries count as neither.
            blocking |= values[i]->GetFlagBit2();
            non_blocking |= values[i]->GetFlagBit3();
        }
        mixed = blocking && non_blocking;
    }
    if (mixed) from->Warning("mixed blocking and non-blocking assignments on '%s'", id->Name());
}

// A value MergeExclusive takes: nets, not a RAM's, not a reference.
unsigned IsPlainNets(const VeriValue *value)
{
    // This test must pass before NetsOf, since that cast is unchecked. The run handling also
    // indexes the net array by position, which it does only for values of this kind.
    return value && value->IsNonConst() && !value->IsAccessValue() && !value->IsMultiPortVal();
}

const VeriNonConstVal *NetsOf(const VeriValue *value)
{
    return static_cast<const VeriNonConstVal *>(value);
}

// The first and last array positions from from to to where value's nets differ from
// before's (of the same size); *first > *last when they differ nowhere there.
void ChangedSpan(const VeriNonConstVal *value, const VeriNonConstVal *before, unsigned from, unsigned to,
                 unsigned *first, unsigned *last)
{
    // The result starts as the empty span 1 to 0. It stays so for a value without nets, for from >
    // to and for a range reaching past the last net.
    const unsigned n = value->Size();
    *first = 1;
    *last = 0;
    if (!n || from > to || to >= n) return;
    const Array *a = value->GetNets(), *b = before->GetNets();
    unsigned found = 0;
    // Nets are compared by pointer, so a different net counts as a change whatever its logic. The
    // span may enclose unchanged positions: changes at 3 and 9 give 3 to 9.
    for (unsigned i = from; i <= to; i++) {
        if (a->At(i) == b->At(i)) continue;
        if (!found) *first = i;
        found = 1;
        *last = i;
    }
}

// Branch flows below this many are always merged as nested branches.
constexpr unsigned kMinExclusiveFlows = 8;

// Values narrower than this are not cut to the runs their branch changed.
constexpr unsigned kMinCompactSize = 64;

// A branch flow's own value of an identifier against the value before the branches (of the
// same size): the array positions first to end where it differs (first > end: nowhere) and
// its net at any position. A value CompactWrites cut holds the nets of positions from base
// on; outside them the value before holds.
struct Written {
    // Both values are borrowed from their flows and must outlive this record. The value before is
    // needed to fill the positions that a cut value no longer holds.
    const VeriNonConstVal *value = nullptr;
    const VeriNonConstVal *before = nullptr;
    unsigned compact = 0, base = 0;
    // The default is the empty span, which WrittenBy leaves in place when nothing differs or when
    // the cut run has no nets.
    unsigned first = 1, end = 0;

    Net *At(unsigned p) const
    {
        if (!compact) return static_cast<Net *>(value->GetNets()->At(p));
        // With base 40 and 8 nets held, position 43 reads net 3 of the run, while positions 39 and
        // 48 fall through to the value before. Testing p >= base first keeps the unsigned
        // subtraction from wrapping.
        if (p >= base && p - base < value->Size()) return static_cast<Net *>(value->GetNets()->At(p - base));
        return static_cast<Net *>(before->GetNets()->At(p));
    }
    // The nets of positions from to to (from <= to), a new array.
    Array *Slice(unsigned from, unsigned to) const
    {
        // Both ends are included, so the new array has to - from + 1 nets. The caller owns it.
        if (!compact) return new Array(*value->GetNets(), from, to);
        Array *nets = new Array(to - from + 1);
        for (unsigned p = from; p <= to; p++) nets->InsertLast(At(p));
        return nets;
    }
    // The nets of the whole value, a new array.
    Array *Whole() const
    {
        if (!compact) return value->GetNets() ? new Array(*value->GetNets()) : new Array(1);
        // Starting from a copy of the earlier nets and laying the run over it restores the full
        // width; an empty run leaves the copy as it is.
        Array *nets = new Array(*before->GetNets());
        if (value->Size()) nets->SetSlice(value->GetNets(), base);
        return nets;
    }
};

Written WrittenBy(const VeriDataFlow *branch, const VeriIdDef *id, const VeriNonConstVal *before)
{
    // The value is read straight from the branch's own map. Going through the branch's GetValue
    // would expand a cut value and undo the saving.
    Written w;
    w.value = NetsOf(static_cast<const VeriValue *>(branch->OwnValues()->GetValue(id)));
    w.before = before;
    w.compact = branch->IsCompacted(id, &w.base);
    // A whole value has to be compared net by net. A cut one is taken as changed over its full
    // run, so it may count some unchanged bits if CompactWrites has not trimmed it yet.
    if (!w.compact) {
        if (w.value->Size()) ChangedSpan(w.value, before, 0, w.value->Size() - 1, &w.first, &w.end);
    } else if (w.value->Size()) {
        w.first = w.base;
        w.end = w.base + w.value->Size() - 1;
    }
    return w;
}

} // namespace

// ---- Goto areas ----

VeriGotoArea::VeriGotoArea(const VeriIdDef *target, Net *condition)
    : _target(target), _condition(condition), _values(POINTER_HASH, 2)
{
}

VeriGotoArea::~VeriGotoArea()
{
    // The area owns its values. LandJumps therefore detaches each one from its entry before
    // passing it on to the flow.
    DeleteValues(&_values);
}

VeriValue *VeriGotoArea::GetValue(const VeriIdDef *id) const
{
    // The value stays owned by the area, so callers copy it before merging. Null means the area
    // has no entry for the identifier, and callers then fall back to the value from outside.
    return static_cast<VeriValue *>(_values.GetValue(id));
}

void VeriGotoArea::SetValue(const VeriIdDef *id, VeriValue *value)
{
    // A null is dropped instead of stored, so callers can pass the result of a merge or copy that
    // produced nothing.
    if (value) Store(&_values, id, value);
}

// ---- Construction and lookups ----

VeriDataFlow::VeriDataFlow(VeriDataFlow *parent, VeriScope *subprogram_scope, Net *clock, unsigned is_initial)
    : _values(POINTER_HASH, 2), _parent(parent), _root(parent ? parent->_root : this), _edges(nullptr), _event_ids(nullptr), _goto_areas(POINTER_HASH, 2), _runs(nullptr),
      _parts_written(nullptr),
      _initial_values(POINTER_HASH, 2), _subprogram_scope(subprogram_scope), _clock(clock), _flags(0)
{
    // The flags are copied when the flow is made. A mark set on the parent later does not reach
    // this flow's own flags, which is why several queries below walk the chain instead.
    if (is_initial) _flags |= INITIAL;
    if (parent) {
        _flags |= parent->_flags & (INITIAL | TIMED | NO_SENSITIVITY_CHECK);
        // A clock passed in takes precedence over the parent's. Whichever applies, the flow also
        // gets the CLOCKED mark.
        if (!_clock) _clock = parent->_clock;
    }
    if (_clock) _flags |= CLOCKED;
}

VeriDataFlow::~VeriDataFlow()
{
    // The flow owns its values, areas and start values, but not its parent, scope or clock. The
    // maps of runs and of parts written hold packed numbers instead of pointers, so deleting those
    // maps is enough.
    DeleteValues(&_values);
    MapIterator iter;
    for (iter.First(&_goto_areas); MapItem *item = iter.Item(); iter.Next())
        delete static_cast<VeriGotoArea *>(const_cast<void *>(item->Value()));
    delete _edges;
    delete _event_ids;
    delete _runs;
    delete _parts_written;
    DeleteValues(&_initial_values);
}

const Array *VeriDataFlow::FindEdges() const
{
    // The nearest flow that has edges decides; outer ones are hidden by it. The array stays owned
    // by that flow.
    for (const VeriDataFlow *flow = this; flow; flow = flow->_parent)
        if (flow->_edges) return flow->_edges;
    return nullptr;
}

void VeriDataFlow::SetEdges(Array *edges)
{
    // The flow takes ownership of the new array, and pointers obtained earlier from FindEdges
    // become invalid here.
    delete _edges;
    _edges = edges;
}

void VeriDataFlow::SetEventIds(Map *ids)
{
    delete _event_ids;
    _event_ids = ids;
}

const Map *VeriDataFlow::FindEventIds() const
{
    for (const VeriDataFlow *flow = this; flow; flow = flow->_parent)
        if (flow->_event_ids) return flow->_event_ids;
    return nullptr;
}

unsigned VeriDataFlow::HasBlockingValue(const VeriIdDef *id) const
{
    // The search does not stop at the nearest value. An inner value without the blocking mark does
    // not hide an outer one that has it.
    for (const VeriDataFlow *flow = this; flow; flow = flow->_parent) {
        const VeriValue *value = static_cast<const VeriValue *>(flow->_values.GetValue(id));
        if (value && value->GetFlagBit2()) return 1;
    }
    return 0;
}

unsigned VeriDataFlow::IsInSensitivityList(const VeriIdDef *id) const
{
    // A result of 1 means there is nothing to complain about, so the cases where the list does not
    // matter come first: no identifier, checks switched off, a clocked flow or an initial
    // construct.
    if (!id || (_flags & NO_SENSITIVITY_CHECK) || _clock || IsInitial()) return 1;
    // A variable that already has a blocking value on this path is read from that value and not
    // from outside, so it need not be listed.
    if ((!id->IsNet() && !id->IsVar()) || id->IsUsageBit20() || HasBlockingValue(id)) return 1;
    const Map *ids = FindEventIds();
    // The whole chain of alternatives is the condition of the ?: operator. A missing or empty list
    // accepts the identifier; otherwise it has to be in the nearest list found.
    return !ids || !ids->Size() || ids->GetItem(id) ? 1 : 0;
}

unsigned VeriDataFlow::IsClocked() const
{
    // The parents are examined too, because SetClocked on an ancestor does not update flows that
    // branched off below it.
    for (const VeriDataFlow *flow = this; flow; flow = flow->_parent)
        if (flow->_clock || (flow->_flags & CLOCKED)) return 1;
    return 0;
}

void VeriDataFlow::SetClocked()
{
    // The mark goes outwards as far as the root, so a clock found inside a branch is also seen by
    // the flows that enclose it.
    for (VeriDataFlow *flow = this; flow; flow = flow->_parent) flow->_flags |= CLOCKED;
}

void VeriDataFlow::ClearClocked()
{
    // Flows with a clock of their own keep the mark, since for them it follows from the clock; the
    // others along the chain lose it.
    for (VeriDataFlow *flow = this; flow; flow = flow->_parent)
        if (!flow->_clock) flow->_flags &= ~(unsigned)CLOCKED;
}

unsigned VeriDataFlow::IsBothEdges() const
{
    for (const VeriDataFlow *flow = this; flow; flow = flow->_parent)
        if (flow->_flags & BOTH_EDGES) return 1;
    return 0;
}

unsigned VeriDataFlow::InSubprogram() const
{
    for (const VeriDataFlow *flow = this; flow; flow = flow->_parent)
        if (flow->_subprogram_scope) return 1;
    return 0;
}

void VeriDataFlow::SetTimingControl()
{
    // The mark must reach the root, because RootValue asks the root whether start values may still
    // be used as constants.
    for (VeriDataFlow *flow = this; flow; flow = flow->_parent) flow->_flags |= TIMED;
}

VeriValue *VeriDataFlow::RootValue(const VeriIdDef *id, unsigned for_read) const
{
    if (!id) return nullptr;
    // The declared nets are the fallback for the whole chain. The rest of this method decides
    // whether an initial construct sees a known start value in their place.
    VeriValue *nets = id->GetElaboratedValue();
    const VeriDataFlow *root = _root;
    if (!nets && root->IsInitial() && !root->IsTimed()) {
        // The computed default is kept in the root's map, so later lookups from any branch get the
        // same object. It is owned by the root, and callers must copy it before changing it.
        if (VeriValue *known = static_cast<VeriValue *>(root->_initial_values.GetValue(id))) return known;
        VeriValue *start = elab_process::StaticLocalDefault(id, root);
        if (start) Store(&root->_initial_values, id, start);
        return start;
    }
    // Known start values apply only in an initial construct without timing control. In other
    // constructs, or once time may have passed, the value is whatever the nets carry.
    if (!nets || !root->IsInitial() || root->IsTimed() || id->CanBeOnehot() || id->IsParam()) return nets;
    // For a read, interface ports and instances go on to the start value lookup; for a write
    // lookup their nets are needed.
    if (!for_read && (id->IsInterfacePort() || id->IsInterfaceInstance())) return nets;
    // An input's declared value is its default when unconnected.
    if (id->IsPort() && id->IsInput()) return nets;
    if (VeriValue *known = static_cast<VeriValue *>(root->_initial_values.GetValue(id))) return known;
    // The declared initial value (or an earlier initial construct's) is on a variable's nets.
    VeriValue *initial = nets->IsNonConst() && id->IsVar() ? nets->CreateInitialValue() : nullptr;
    // A variable nothing else assigns has its nets driven by the value, not given it.
    // (A state register encoded one-hot has its power-up value on its state nets only.)
    if (!initial && nets->IsNonConst() && !elab_fsm::NumStates(id))
        initial = elab_util::ConstantDeclaredValue(const_cast<VeriIdDef *>(id));
    // No start value could be found, so the nets stand for themselves. Nothing is cached, and the
    // next lookup tries again.
    if (!initial) return nets;
    // The sign is copied from the nets so that reading the start value behaves as reading the
    // variable would. This has to precede the caching, as later lookups return the cached object
    // unchanged.
    if (nets->IsSigned()) initial->SetSigned();
    Store(&root->_initial_values, id, initial);
    return initial;
}

VeriValue *VeriDataFlow::GetValue(const VeriIdDef *id) const
{
    // The innermost flow with a value wins. The pointer stays owned by that flow and is valid
    // until its value is replaced or removed.
    for (const VeriDataFlow *flow = this; flow; flow = flow->_parent) {
        if (VeriValue *value = static_cast<VeriValue *>(flow->_values.GetValue(id))) {
            // The value may be cut to the run its branch changed. It is widened in place before it
            // leaves, since callers index bits by their position in the whole variable.
            if (flow->_runs) flow->ExpandRun(id, value);
            return value;
        }
    }
    return RootValue(id, 0);
}

VeriValue *VeriDataFlow::OuterValue(const VeriIdDef *id) const
{
    // This skips the flow's own writes, giving what held when the flow was entered. The jump code
    // uses it for identifiers that had not been written when the jump was taken.
    return _parent ? _parent->GetValue(id) : RootValue(id, 0);
}

VeriValue *VeriDataFlow::ValueBeforeBranches(const VeriIdDef *id) const
{
    // The first lookup can fail for a static local that has no nets yet. Once nets have been made
    // for it the lookup is repeated, so that a merge has a value for branches that do not write
    // it.
    if (VeriValue *value = GetValue(id)) return value;
    return elab_process::GiveStaticLocalNets(id) ? GetValue(id) : nullptr;
}

VeriValue *VeriDataFlow::GetReadValue(const VeriIdDef *id, const VeriTreeNode *from) const
{
    // The copy belongs to the caller. FindReadValue avoids that cost when the value is only looked
    // at.
    return CopyOf(FindReadValue(id, from));
}

const VeriValue *VeriDataFlow::FindReadValue(const VeriIdDef *id, const VeriTreeNode *from) const
{
    // The walk differs from GetValue in that values written purely by non-blocking assignments are
    // passed over: their effect comes later, so the read sees the value from further out.
    for (const VeriDataFlow *flow = this; flow; flow = flow->_parent) {
        VeriValue *value = static_cast<VeriValue *>(flow->_values.GetValue(id));
        if (!value) continue;
        if (flow->_runs) flow->ExpandRun(id, value);
        if (!value->GetFlagBit3()) return value;
        // The value carries both marks, so there is no telling which of its bits a read should see
        // yet. The read is given up with an error, at the identifier itself when no place was
        // passed.
        if (value->GetFlagBit2()) {
            const VeriTreeNode *at = from ? from : id;
            at->Error("mixed blocking and non-blocking assignments on '%s' is not supported", id->Name());
            return nullptr;
        }
    }
    // No flow on the path has a readable value, so the read falls to the declared nets, or to the
    // start value in an initial construct.
    VeriValue *root = RootValue(id, 1);
    // A static variable of a block that this path of the activation has not given a value
    // (another branch may have; non-blocking writes take effect later) reads what the
    // previous activation left: its own nets.
    if (!root && elab_process::GiveStaticLocalNets(id)) root = RootValue(id, 1);
    return root;
}

VeriValue *VeriDataFlow::GetLocalValue(const VeriIdDef *id)
{
    // The caller may change any bit.
    if (_parts_written) _parts_written->Remove(id);
    // The record of parts written is dropped first because CompactWrites compares only the
    // recorded span. A change the caller made outside it would otherwise be lost when the value is
    // cut.
    VeriValue *local = OwnValueToChange(id);
    // A static block variable written through a variable index before this path gave it a
    // value: the bits not written keep what the previous activation left.
    if (!local && elab_process::GiveStaticLocalNets(id)) local = OwnValueToChange(id);
    return local;
}

VeriValue *VeriDataFlow::OwnValueToChange(const VeriIdDef *id)
{
    elab_process::NoteWrite(id);
    if (VeriValue *own = static_cast<VeriValue *>(_values.GetValue(id))) {
        // A cut value must be whole before it is changed, because the caller's offsets count from
        // the whole variable.
        if (_runs) ExpandRun(id, own);
        return own;
    }
    // On the first write the flow gets its own copy of the value visible so far. The parent's
    // value stays untouched, which the merges need as the value from before the branches.
    VeriValue *outer = GetValue(id);
    if (!outer) return nullptr;
    VeriValue *copy = outer->Copy();
    _values.Insert(id, copy);
    return copy;
}

void VeriDataFlow::SetValue(const VeriIdDef *id, VeriValue *value)
{
    if (!id || !value) return;
    // The new value is whole. A leftover run entry would make a later lookup treat it as a piece
    // and lay it over the parent's nets.
    if (_runs) _runs->Remove(id);
    // Without a record of parts, CompactWrites compares the full width, as it must after a whole
    // assignment.
    if (_parts_written) _parts_written->Remove(id);
    Store(&_values, id, value);
}

void VeriDataFlow::RemoveValue(const VeriIdDef *id)
{
    // The bookkeeping goes together with the value, so that no run or span refers to an identifier
    // without an entry.
    if (_runs) _runs->Remove(id);
    if (_parts_written) _parts_written->Remove(id);
    if (MapItem *item = _values.GetItem(id)) {
        delete ValueOf(item);
        _values.Remove(id);
    }
    // The areas hold their own copies. If they kept them, the identifier would come back when the
    // jumps land.
    MapIterator iter;
    for (iter.First(&_goto_areas); MapItem *item = iter.Item(); iter.Next()) {
        Map *values = static_cast<VeriGotoArea *>(const_cast<void *>(item->Value()))->Values();
        if (MapItem *entry = values->GetItem(id)) {
            delete ValueOf(entry);
            values->Remove(id);
        }
    }
}

unsigned VeriDataFlow::IsAssigned(const VeriIdDef *id) const
{
    // This asks for a write along the path, not for a value: an identifier that has only its
    // declared nets gives 0.
    for (const VeriDataFlow *flow = this; flow; flow = flow->_parent)
        if (flow->_values.GetItem(id)) return 1;
    return 0;
}

unsigned VeriDataFlow::Assign(const VeriIdDef *id, VeriValue *value, unsigned width, unsigned offset)
{
    // The value is taken over in every case, so it is deleted here when it cannot be used. The
    // result tells whether the assignment was made.
    if (!id || !value) {
        delete value;
        return 0;
    }
    // A reference is redirected to what it stands for before the write is noted, so that no value
    // is kept under the reference itself.
    if (elab_process::ReferenceActual(id)) return elab_process::AssignThroughReference(id, value, width, offset, this);
    elab_process::NoteWrite(id);
    // A width of 0 means the whole identifier. The old value is replaced without being copied
    // first.
    if (!width) {
        // The identifier's value keeps its type's size and sign, whatever the right side's.
        const VeriValue *present = GetValue(id);
        // The resize comes before the sign is changed below, so the extension is done on the value
        // as it came from the right side.
        if (present && present->Size() != value->Size()) value->Resize(present->Size());
        // A variable without a value yet (a local of a block or loop header) takes its
        // declared sign.
        if (present ? present->IsSigned() : id->IsSigned()) value->SetSigned();
        else value->ClearSigned();
        SetValue(id, value);
        return 1;
    }
    // This must be found out before OwnValueToChange, which inserts a copy and would hide that
    // this is the first write of the flow.
    const unsigned fresh = !_values.GetItem(id);
    // When AssignRun declines it has not touched the value, so the ordinary path can go on with
    // it.
    if (fresh && (_flags & KEEPS_RUNS) && AssignRun(id, value, width, offset)) return 1;
    VeriValue *local = OwnValueToChange(id);
    // A part of a static block variable that this path has not given a value: the other bits
    // keep what the previous activation left.
    if (!local && elab_process::GiveStaticLocalNets(id)) local = OwnValueToChange(id);
    // Nothing is written when the target has no value or the part starts beyond its end. A part
    // that merely reaches past the end is clipped further down.
    if (!local || offset >= local->Size()) {
        delete value;
        return 0;
    }
    // The marks add up over partial writes. A blocking write to one part and a non-blocking write
    // to another leave both marks on the value, which FindReadValue reports on a read.
    if (value->GetFlagBit2()) local->SetFlagBit2();
    if (value->GetFlagBit3()) local->SetFlagBit3();
    // For a value of 8 bits, offset 6 and width 4 become width 2, so that only bits 6 and 7 are
    // written.
    if (offset + width > local->Size()) width = local->Size() - offset;
    value->Resize(width);
    local->SetRange(value, width, offset);
    // The array positions written (the most significant bit first).
    unsigned first = local->Size() - offset - width, last = local->Size() - 1 - offset, was_first = 0, was_last = 0;
    // For 32 bits, offset 4 and width 8 cover positions 20 to 27. A value that is neither fresh
    // nor recorded may differ anywhere, so no span is started for it; a narrow one would make
    // CompactWrites miss changes.
    if (fresh || PartsWritten(id, &was_first, &was_last)) {
        if (!fresh) {
            // The spans are joined into one that covers both, gap included: 20 to 27 and 4 to 7
            // become 4 to 27. A span that is too wide costs only extra comparisons.
            first = first < was_first ? first : was_first;
            last = last > was_last ? last : was_last;
        }
        if (!_parts_written) _parts_written = new Map(POINTER_HASH, 8);
        // The end goes in the upper half plus one, so a real span is never zero and zero can mean
        // no entry: 20 to 27 is stored as 28 and 20. This needs a pointer-sized integer of 64
        // bits.
        const uintptr_t span = ((uintptr_t)(last + 1) << 32) | first;
        if (_parts_written->GetItem(id)) _parts_written->Insert(id, reinterpret_cast<void *>(span), 1);
        else _parts_written->Insert(id, reinterpret_cast<void *>(span));
    }
    return 1;
}

// ---- Jumps ----

void VeriDataFlow::Jump(const VeriIdDef *target, Net *condition, const VeriTreeNode *from)
{
    // The values are about to be copied or moved into an area, which has no record of runs, so
    // they must be whole.
    if (_runs) ExpandWrites();
    if (!target || !from || condition == VeriNode::Gnd()) return;
    // An area without a condition stands for a jump that is taken whenever control gets there; the
    // rest of the jump code tests for null, not for the power net.
    if (condition == VeriNode::Pwr()) condition = nullptr;
    VeriGotoArea *area = new VeriGotoArea(target, condition);
    MapIterator iter;
    for (iter.First(&_values); MapItem *item = iter.Item(); iter.Next()) {
        // Under a condition the flow goes on with its values, so the area gets copies. Otherwise
        // the code after the jump is not reached and the values themselves change owner.
        area->SetValue(IdOf(item), condition ? ValueOf(item)->Copy() : ValueOf(item));
    }
    if (!condition) {
        // The entries are dropped without deleting the values, which the area now owns. This has
        // to come before AddGotoArea, which would copy them again if they lacked an entry there.
        _values.Reset();
        if (_parts_written) _parts_written->Reset();
        SetDead();
    }
    AddGotoArea(area, from);
}

void VeriDataFlow::AddGotoArea(VeriGotoArea *area, const VeriTreeNode *from)
{
    if (_runs) ExpandWrites();
    DRAVIK_ASSERT(from && "from");
    MapIterator iter;
    for (iter.First(&_values); MapItem *item = iter.Item(); iter.Next()) {
        // An area merged from branches knows only what the branches wrote. Writes this flow made
        // before them also hold at the jump, and they are added here while the flow still has
        // those values.
        if (!area->GetValue(IdOf(item))) area->SetValue(IdOf(item), ValueOf(item)->Copy());
    }
    // An earlier jump elsewhere excludes this one.
    for (iter.First(&_goto_areas); MapItem *item = iter.Item(); iter.Next()) {
        const VeriGotoArea *other = static_cast<const VeriGotoArea *>(item->Value());
        // Areas for the same target are combined further down instead of excluding each other.
        if (other->Target() == area->Target() || !other->Condition()) continue;
        // With an earlier break taken under b, a continue under c gets the condition c and not b.
        // Without this both could apply in one pass.
        Net *not_other = from->InvertNet(other->Condition());
        area->SetCondition(area->Condition() ? from->AndNets(area->Condition(), not_other) : not_other);
    }
    VeriGotoArea *old = static_cast<VeriGotoArea *>(_goto_areas.GetValue(area->Target()));
    // The first jump to a target is simply kept; the flow owns the area from here on.
    if (!old) {
        _goto_areas.Insert(area->Target(), area);
        return;
    }
    // A second jump to the target: it applies where the earlier one was not taken.
    Net *c_old = old->Condition();
    // Either area may lack identifiers the other has, so the union is walked and the gaps are
    // filled from the value outside this flow.
    Array ids(4);
    Map seen(POINTER_HASH, 4);
    Gather(area->Values(), &ids, &seen);
    Gather(old->Values(), &ids, &seen);
    for (unsigned i = 0; i < ids.Size(); i++) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(ids.At(i));
        // Copies are needed because MergeUnderCondition takes over both values, while the
        // originals still belong to their areas.
        VeriValue *v_new = area->GetValue(id) ? area->GetValue(id)->Copy() : CopyOf(OuterValue(id));
        VeriValue *v_old = old->GetValue(id) ? old->GetValue(id)->Copy() : CopyOf(OuterValue(id));
        if (!v_new || !v_old) {
            delete v_new;
            delete v_old;
            continue;
        }
        if (c_old) {
            // The merge takes its second value where the condition is 0 and its third where it is
            // 1, so the old jump's value wins wherever that jump was taken.
            old->SetValue(id, VeriValue::MergeUnderCondition(c_old, v_new, v_old, from));
        } else {
            // The earlier jump was unconditional, so the later one cannot apply. Storing the old
            // value still adds identifiers that the old area lacked.
            delete v_new;
            old->SetValue(id, v_old);
        }
    }
    // Either jump leads to the target, hence the OR. If one of them is unconditional the combined
    // one is as well, which null expresses.
    old->SetCondition(c_old && area->Condition() ? from->OrNets(c_old, area->Condition()) : nullptr);
    delete area;
}

void VeriDataFlow::LandJumps(const VeriIdDef *target, const VeriTreeNode *from)
{
    if (_runs) ExpandWrites();
    VeriGotoArea *area = static_cast<VeriGotoArea *>(_goto_areas.GetValue(target));
    if (!area) return;
    // The area leaves the map first and is owned locally from then on, so the jumps to this target
    // cannot land twice.
    _goto_areas.Remove(target);
    MapIterator iter;
    for (iter.First(&_values); MapItem *item = iter.Item(); iter.Next()) {
        // The flow may have written this identifier after the jump was taken. On the jump's path
        // that write did not happen, so the area gets the value from outside the flow.
        if (!area->GetValue(IdOf(item))) area->SetValue(IdOf(item), CopyOf(OuterValue(IdOf(item))));
    }
    Net *c = area->Condition();
    const unsigned dead = IsDead();
    Map *values = area->Values();
    for (iter.First(values); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = IdOf(item);
        VeriValue *v_area = ValueOf(item);
        // The value now belongs to this loop. Clearing the entry keeps the area from deleting it a
        // second time.
        iter.SetValue(nullptr);
        // For a conditional jump in a live flow the current value is merged with the area's.
        // Otherwise control gets here only through the jump, and the area's value is used alone.
        VeriValue *v_cur = c && !dead ? ValueBeforeBranches(id) : GetValue(id);
        if (c && !dead && v_cur) v_area = VeriValue::MergeUnderCondition(c, v_cur->Copy(), v_area, from);
        if (v_area) SetValue(id, v_area);
    }
    values->Reset();
    delete area;
    // Control arrives here through the jumps, so the code that follows is live again even if the
    // flow had ended before.
    _flags &= ~(unsigned)DEAD;
}

// ---- Merging the branches of an if ----

void VeriDataFlow::MergeConditional(Net *condition, Net *clock, VeriDataFlow *then_flow, VeriDataFlow *else_flow,
                                    const VeriTreeNode *from)
{
    Array ids(4), targets(2);
    Map seen(POINTER_HASH, 4), seen_targets(POINTER_HASH, 2);
    VeriDataFlow *branches[2] = {then_flow, else_flow};
    for (VeriDataFlow *branch : branches) {
        // A branch that is missing or is this flow itself has no separate writes; it stands for
        // the values from before.
        if (!branch || branch == this) continue;
        Gather(&branch->_values, &ids, &seen);
        MapIterator iter;
        for (iter.First(&branch->_goto_areas); MapItem *item = iter.Item(); iter.Next()) {
            Gather(static_cast<VeriGotoArea *>(const_cast<void *>(item->Value()))->Values(), &ids, &seen);
            if (seen_targets.Insert(item->Key(), item->Key())) targets.InsertLast(item->Key());
        }
    }
    // Jumps out of either branch: one area per target, taken under the branch's condition.
    for (unsigned k = 0; k < targets.Size(); k++) {
        const VeriIdDef *target = static_cast<const VeriIdDef *>(targets.At(k));
        // Both areas stay owned by their branches, so the values are copied out of them below.
        VeriGotoArea *t_area = then_flow ? static_cast<VeriGotoArea *>(then_flow->_goto_areas.GetValue(target)) : nullptr;
        VeriGotoArea *e_area = else_flow ? static_cast<VeriGotoArea *>(else_flow->_goto_areas.GetValue(target)) : nullptr;
        // Each side is turned into a plain net: ground when the branch does not jump to this
        // target, power when it does so whenever it is taken.
        Net *t = t_area ? (t_area->Condition() ? t_area->Condition() : VeriNode::Pwr()) : VeriNode::Gnd();
        Net *e = e_area ? (e_area->Condition() ? e_area->Condition() : VeriNode::Pwr()) : VeriNode::Gnd();
        // If then jumps unconditionally and else does not, the inputs are 0 and 1 and the jump is
        // taken exactly under the condition of the if.
        Net *cond = from->MuxNets(e, t, condition);
        VeriGotoArea *area = new VeriGotoArea(target, cond == VeriNode::Pwr() ? nullptr : cond);
        for (unsigned i = 0; i < ids.Size(); i++) {
            const VeriIdDef *id = static_cast<const VeriIdDef *>(ids.At(i));
            VeriValue *v_t = t_area ? CopyOf(t_area->GetValue(id) ? t_area->GetValue(id) : ValueBeforeBranches(id)) : nullptr;
            VeriValue *v_e = e_area ? CopyOf(e_area->GetValue(id) ? e_area->GetValue(id) : ValueBeforeBranches(id)) : nullptr;
            // Where just one branch jumps, its value needs no multiplexer: the area is only used
            // when the jump is taken, which implies that branch.
            VeriValue *merged = v_t && v_e ? VeriValue::MergeUnderCondition(condition, v_e, v_t, from) : v_t ? v_t : v_e;
            area->SetValue(id, merged);
        }
        AddGotoArea(area, from);
    }
    // A missing branch counts as live, since control falls through it. With both dead nothing
    // after the if is reached, and the values remain only in the areas.
    const unsigned live = !(then_flow && then_flow->IsDead()) || !(else_flow && else_flow->IsDead());
    if (!live) {
        SetDead();
        return;
    }
    for (unsigned i = 0; i < ids.Size(); i++) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(ids.At(i));
        VeriValue *own = ValueBeforeBranches(id);
        if (!own) continue;
        const unsigned size = own->Size();
        // A branch ended by an unconditional jump has moved its values into its area, so its
        // lookup gives the value from before. The jumped values come back when LandJumps merges
        // that area.
        VeriValue *v_then = CopyOf(then_flow ? then_flow->GetValue(id) : own);
        VeriValue *v_else = CopyOf(else_flow ? else_flow->GetValue(id) : own);
        if (!v_then || !v_else) {
            delete v_then;
            delete v_else;
            continue;
        }
        const VeriValue *pair[2] = {v_then, v_else};
        CheckMixedBranches(id, pair, 2, 1, from);
        // The condition of a RAM write is the write port's enable, sampled by the port.
        if (clock && !elab_ram::IsWriteCondition(id)) v_else->CreateFlipFlops(clock, own, v_then, from);
        // The merge takes over both copies. The else value stands for condition 0 and the then
        // value for condition 1.
        VeriValue *result = VeriValue::MergeUnderCondition(condition, v_else, v_then, from);
        if (!result) continue;
        // The identifier keeps its size from before the branches, even if the merge produced
        // another width.
        if (result->Size() != size) result->Resize(size);
        SetValue(id, result);
    }
}

// ---- Merging branches under exclusive selects ----

unsigned VeriDataFlow::GatherExclusiveWrites(const Array *flows, Array *ids,
                                             std::vector<std::vector<unsigned>> *writers) const
{
    if (!flows || !flows->Size()) return 0;
    Map index(POINTER_HASH, 64);  // identifier to 1 + its position in ids
    for (unsigned f = 0; f < flows->Size(); f++) {
        const VeriDataFlow *branch = static_cast<const VeriDataFlow *>(flows->At(f));
        // Exclusive merging rests on each flow being a direct child that falls through to the end.
        // A dead flow, or one with pending jumps, sends the caller back to another kind of merge.
        if (!branch || branch == this || branch->_parent != this || branch->IsDead() || branch->_goto_areas.Size())
            return 0;
        MapIterator iter;
        for (iter.First(&branch->_values); MapItem *item = iter.Item(); iter.Next()) {
            const VeriIdDef *id = IdOf(item);
            const VeriValue *before = GetValue(id);
            // A different size is accepted only for a cut value, whose missing positions are known
            // to be those from before. On a refusal the lists may be partly filled and must not be
            // used.
            if (!IsPlainNets(before) || !IsPlainNets(ValueOf(item)) ||
                (ValueOf(item)->Size() != before->Size() && !branch->IsCompacted(id, nullptr)))
                return 0;
            // Positions are stored plus one, because a missing key reads as zero. Flows are
            // visited in rising order, so each list of writers is rising too and its last entry is
            // the last writer.
            uintptr_t at = reinterpret_cast<uintptr_t>(index.GetValue(id));
            if (!at) {
                ids->InsertLast(id);
                writers->emplace_back();
                at = ids->Size();
                index.Insert(id, reinterpret_cast<void *>(at));
            }
            (*writers)[at - 1].push_back(f);
        }
    }
    return 1;
}

unsigned VeriDataFlow::PrefersExclusiveMerge(const Array *flows) const
{
    // With few flows the saving cannot make up for the selects, so the gathering is skipped
    // altogether.
    if (!flows || flows->Size() < kMinExclusiveFlows) return 0;
    Array ids(16);
    std::vector<std::vector<unsigned>> writers;
    if (!GatherExclusiveWrites(flows, &ids, &writers)) return 0;
    // Nested merges build a multiplexer for a bit in every branch up to the last one that
    // changes it; exclusive ones one per run of bits a branch changes, and the selects.
    uint64_t nested = 0, exclusive = 2 * (uint64_t)flows->Size();
    std::vector<unsigned> last;  // per bit: 1 + the last flow changing it, 0: none
    for (unsigned i = 0; i < ids.Size(); i++) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(ids.At(i));
        const VeriNonConstVal *before = NetsOf(GetValue(id));
        const unsigned n = before->Size();
        // The marks are reset for each identifier, to its own width.
        last.assign(n, 0);
        for (unsigned f : writers[i]) {
            const Written w = WrittenBy(static_cast<const VeriDataFlow *>(flows->At(f)), id, before);
            if (w.first > w.end) continue;
            // The whole span is charged, including unchanged bits inside it, because
            // MergeExclusive multiplexes the span as one piece.
            exclusive += w.end - w.first + 1;
            for (unsigned b = w.first; b <= w.end; b++)
                if (w.At(b) != before->GetNets()->At(b)) last[b] = f + 1;
        }
        // A bit last changed by flow 4, counted from 0, costs 5 multiplexers when nested, and an
        // unchanged bit costs none.
        for (unsigned l : last) nested += l;
    }
    // With 32 flows each changing its own 8 bits of a 256-bit variable, nested is 8 * 528 = 4224
    // and exclusive is 64 + 256 = 320; 4224 exceeds 1280, so exclusive merging is chosen. With 8
    // such flows on 64 bits, 288 does not exceed 320.
    return nested > 4 * exclusive ? 1 : 0;
}

void VeriDataFlow::MergeExclusive(const Array *select_nets, const Array *flows, unsigned exhaustive,
                                  const VeriTreeNode *from)
{
    Array ids(16);
    std::vector<std::vector<unsigned>> writers;
    // The method returns without merging anything when the lists do not match or the flows do not
    // qualify, so a caller should test with PrefersExclusiveMerge beforehand.
    if (!select_nets || !flows || select_nets->Size() != flows->Size() || !GatherExclusiveWrites(flows, &ids, &writers))
        return;
    const unsigned count = flows->Size();
    // This may yield a value cut to its run, good for marks and kind but not for indexing bits.
    // The lambda after it gives access by whole positions.
    auto own_value = [&](unsigned f, const VeriIdDef *id) {
        return NetsOf(static_cast<const VeriValue *>(static_cast<const VeriDataFlow *>(flows->At(f))->_values.GetValue(id)));
    };
    auto written = [&](unsigned f, const VeriIdDef *id, const VeriNonConstVal *before) {
        return WrittenBy(static_cast<const VeriDataFlow *>(flows->At(f)), id, before);
    };
    std::vector<const VeriValue *> merged;
    for (unsigned i = 0; i < ids.Size(); i++) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(ids.At(i));
        const VeriNonConstVal *before = NetsOf(GetValue(id));
        const std::vector<unsigned> &w = writers[i];
        merged.clear();
        for (unsigned f : w) merged.push_back(own_value(f, id));
        // If some flow does not write the identifier, the earlier value can be the outcome as
        // well, so its marks take part in the check and in the result.
        if (w.size() < count) merged.push_back(before);
        CheckMixedBranches(id, merged.data(), (unsigned)merged.size(), 0, from);
        // Written by every flow where one is always taken: the last flow's value is the base
        // (the value from before is never taken), each other flow's bits go on top of it
        // wherever it or the base changes them. Otherwise the base holds the bits from before.
        const unsigned from_last = exhaustive && w.size() == count;
        unsigned base_first = 1, base_end = 0;
        Array *base_nets = nullptr;
        if (from_last) {
            // Using the last writer as the base saves one select and its multiplexers. The span it
            // changed is kept, because the other branches have to undo it.
            const Written last = written(w.back(), id, before);
            base_first = last.first;
            base_end = last.end;
            base_nets = last.Whole();
        } else {
            base_nets = before->GetNets() ? new Array(*before->GetNets()) : new Array(1);
        }
        // The kind of value (sign, string) of the first branch, as the outermost of nested
        // merges gives; the marks of every value merged.
        VeriNonConstVal *result = static_cast<VeriNonConstVal *>((w[0] == 0 ? own_value(0, id) : before)->Copy());
        // The copied value may hold just a run, so its nets are replaced by the whole-width base.
        // Its sign and other properties stay.
        result->SetNets(base_nets);
        // The marks came with the copy of one value; clearing them first makes the result carry
        // exactly those of the values merged.
        result->ClearFlagBits2And3();
        for (const VeriValue *v : merged) result->TakeMarks(v);
        // The selects exclude each other: each branch's bits go on top of the others'.
        for (size_t k = w.size() - (from_last ? 1 : 0); k-- > 0;) {
            const Written one_written = written(w[k], id, before);
            const VeriNonConstVal *value = one_written.value;
            unsigned first = one_written.first, end = one_written.end;
            // This branch left the bits as they were before, but the base has the last flow's.
            // They still have to be put back under this branch's select.
            if (base_first <= base_end && first > end) {
                first = base_first;
                end = base_end;
            } else if (base_first <= base_end) {
                // With a base changed at 0 to 7 and a branch changed at 16 to 23, positions 0 to
                // 23 are multiplexed: the branch needs its own bits and also the earlier ones at 0
                // to 7.
                first = first < base_first ? first : base_first;
                end = end > base_end ? end : base_end;
            }
            // Neither the branch nor the base differs from the value before, so no multiplexer is
            // needed.
            if (first > end) continue;
            VeriNonConstVal *one = new VeriNonConstVal(one_written.Slice(first, end));
            one->TakeMarks(value);
            // The input for select 0 is the result so far, which already includes the branches
            // handled earlier in this loop. The order does not matter for the logic as long as at
            // most one select is 1.
            VeriNonConstVal *zero = new VeriNonConstVal(new Array(*result->GetNets(), first, end));
            Net *select = static_cast<Net *>(select_nets->At(w[k]));
            VeriValue *bits = VeriValue::MergeUnderCondition(select, zero, one, from);
            // The merged bits are written back at their own place. The size test keeps a result of
            // another width from shifting or overrunning its neighbours.
            if (bits && bits->GetNets() && bits->Size() == end - first + 1) result->GetNets()->SetSlice(bits->GetNets(), first);
            delete bits;
        }
        // This comes last because it deletes a value this flow held itself, which before may point
        // to.
        SetValue(id, result);
    }
}

// ---- Branch flows holding only the runs they changed ----

unsigned VeriDataFlow::MayMergeExclusive(unsigned flows) { return flows >= kMinExclusiveFlows; }

unsigned VeriDataFlow::PartsWritten(const VeriIdDef *id, unsigned *first, unsigned *last) const
{
    const uintptr_t span = _parts_written ? reinterpret_cast<uintptr_t>(_parts_written->GetValue(id)) : 0;
    // The outputs are left alone when there is no record. CompactWrites depends on it: it presets
    // the full range and passes the same variables in.
    if (!span) return 0;
    *first = (unsigned)(span & 0xffffffffu);
    *last = (unsigned)(span >> 32) - 1;
    return 1;
}

unsigned VeriDataFlow::IsCompacted(const VeriIdDef *id, unsigned *first) const
{
    // The start is stored plus one, so a run at position 0 differs from no entry. The test is for
    // the entry, so a cut value with no nets at all still counts as compacted.
    const uintptr_t at = _runs ? reinterpret_cast<uintptr_t>(_runs->GetValue(id)) : 0;
    if (at && first) *first = (unsigned)(at - 1);
    return at ? 1 : 0;
}

void VeriDataFlow::CompactWrites()
{
    // Without a parent there is nothing to fill the gaps from, and a flow that is dead or has
    // jumps is merged by code that needs whole values.
    if (!_parent || IsDead() || _goto_areas.Size()) {
        if (_runs) ExpandWrites();
        return;
    }
    MapIterator iter;
    for (iter.First(&_values); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = IdOf(item);
        VeriValue *value = ValueOf(item);
        // The parent's value is the reference for both the comparison and the later expansion, so
        // it must not change while this flow holds runs.
        const VeriValue *before = _parent->GetValue(id);
        unsigned base = 0;
        if (IsCompacted(id, &base)) {
            // A run kept from its write: cut to the bits that differ, as the whole value is.
            const VeriNonConstVal *nets = NetsOf(value);
            unsigned first = 1, end = 0;
            for (unsigned i = 0; i < nets->Size(); i++) {
                // Here i counts within the run, so the matching position in the whole value is
                // base + i.
                if (nets->GetNets()->At(i) == before->GetNets()->At(base + i)) continue;
                if (first > end) first = i;
                end = i;
            }
            const unsigned run = first > end ? 0 : end - first + 1;
            // A run of more than a quarter of the width saves too little and is turned back into a
            // whole value. ExpandRun also removes its entry.
            if (4 * (uint64_t)run > before->Size()) {
                ExpandRun(id, value);
                continue;
            }
            if (run == nets->Size()) continue;
            static_cast<VeriNonConstVal *>(value)->SetNets(run ? new Array(*value->GetNets(), first, end) : new Array(1));
            // With base 40 and 16 nets of which numbers 4 to 7 differ, 4 nets remain and the start
            // becomes 44, stored as 45. An empty run is stored as start 0.
            _runs->Insert(id, reinterpret_cast<void *>((uintptr_t)(run ? base + first : 0) + 1), 1);
            continue;
        }
        // Cutting needs two net arrays of equal length to compare, and short values are left
        // whole. Checking the size here also keeps the subtraction for the last position from
        // wrapping.
        if (!IsPlainNets(value) || !IsPlainNets(before) ||
            value->Size() != before->Size() || value->Size() < kMinCompactSize || !value->GetNets())
            continue;
        // Only the parts written can differ.
        unsigned first = 0, end = 0, from = 0, to = value->Size() - 1;
        // A recorded span narrows the search; without one the preset full range stays. The end is
        // held inside the value because ChangedSpan reports no difference at all for a range that
        // runs past it.
        if (PartsWritten(id, &from, &to) && to >= value->Size()) to = value->Size() - 1;
        ChangedSpan(NetsOf(value), NetsOf(before), from, to, &first, &end);
        const unsigned run = first > end ? 0 : end - first + 1;
        // For 64 bits a run of up to 16 is cut and one of 17 stays whole.
        if (4 * (uint64_t)run > value->Size()) continue;
        // If nothing differs the value keeps an empty array, and its entry stays so that the write
        // and its marks still take part in the merge.
        static_cast<VeriNonConstVal *>(value)->SetNets(run ? new Array(*value->GetNets(), first, end) : new Array(1));
        if (!_runs) _runs = new Map(POINTER_HASH, 8);
        _runs->Insert(id, reinterpret_cast<void *>((uintptr_t)(run ? first : 0) + 1));
    }
}

unsigned VeriDataFlow::AssignRun(const VeriIdDef *id, VeriValue *value, unsigned width, unsigned offset)
{
    // A refusal leaves the value with the caller, which then writes through a whole copy. The
    // cases refused here are those where CompactWrites would have to expand the run again.
    if (!_parent || IsDead() || _goto_areas.Size() || elab_process::ReferenceActual(id)) return 0;
    const VeriValue *outer = _parent->GetValue(id);
    // The offset test matters before the subtraction below: a part starting beyond the end would
    // give a wrapped position.
    if (!IsPlainNets(outer) || outer->Size() < kMinCompactSize || !outer->GetNets() || offset >= outer->Size())
        return 0;
    const unsigned size = outer->Size();
    if (offset + width > size) width = size - offset;
    // The array positions written (the most significant bit first).
    const unsigned first = size - offset - width, last = size - 1 - offset;
    // For 64 bits, offset 8 and width 4 give positions 52 to 55. Only these four nets are copied,
    // where the ordinary path would copy all 64.
    VeriNonConstVal *run = new VeriNonConstVal(new Array(*outer->GetNets(), first, last));
    // A whole copy would have brought the properties and marks of the outer value along. The run
    // is built from bare nets, so they are transferred by hand.
    if (outer->IsSigned()) run->SetSigned();
    if (outer->IsString()) run->SetString();
    if (outer->IsOnehot()) run->SetOnehot();
    if (outer->GetFlagBit2() || value->GetFlagBit2()) run->SetFlagBit2();
    if (outer->GetFlagBit3() || value->GetFlagBit3()) run->SetFlagBit3();
    value->Resize(width);
    // The offset is 0 because the run is exactly the part written. SetRange takes over the value,
    // as it does in Assign.
    run->SetRange(value, width, 0);
    _values.Insert(id, run);
    if (!_runs) _runs = new Map(POINTER_HASH, 8);
    _runs->Insert(id, reinterpret_cast<void *>((uintptr_t)first + 1), 1);
    if (!_parts_written) _parts_written = new Map(POINTER_HASH, 8);
    // The span is recorded as well, so that the knowledge of which positions may differ survives
    // if a lookup expands the run before CompactWrites.
    _parts_written->Insert(id, reinterpret_cast<void *>(((uintptr_t)(last + 1) << 32) | first), 1);
    return 1;
}

void VeriDataFlow::ExpandRun(const VeriIdDef *id, VeriValue *value) const
{
    // The caller has checked that there is a map of runs. A value without an entry is whole
    // already.
    const uintptr_t at = reinterpret_cast<uintptr_t>(_runs->GetValue(id));
    if (!at) return;
    _runs->Remove(id);
    const unsigned first = (unsigned)(at - 1);
    // The lookup goes through the parent's GetValue, which expands a run held further out first,
    // so the nets copied below have the full width.
    const VeriValue *before = _parent ? _parent->GetValue(id) : nullptr;
    DRAVIK_ASSERT(IsPlainNets(before) && first + value->Size() <= before->Size());
    if (!IsPlainNets(before) || first + value->Size() > before->Size()) return;
    // The positions outside the run come from the parent as it is now; the run is laid over them.
    // The value object stays the same, so pointers to it remain usable.
    Array *whole = new Array(*before->GetNets());
    if (value->Size()) whole->SetSlice(value->GetNets(), first);
    static_cast<VeriNonConstVal *>(value)->SetNets(whole);
}

void VeriDataFlow::ExpandWrites()
{
    Map *runs = _runs;
    // The map is detached first: from here on the flow counts its values as whole, and the loop
    // walks a map that no lookup of this flow changes.
    _runs = nullptr;
    if (!runs) return;
    MapIterator iter;
    for (iter.First(runs); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = IdOf(item);
        const unsigned first = (unsigned)(reinterpret_cast<uintptr_t>(item->Value()) - 1);
        // The value is taken straight from the map, since it is still a bare run at this point.
        // The other positions come from the parent, as in ExpandRun.
        VeriValue *value = static_cast<VeriValue *>(_values.GetValue(id));
        const VeriValue *before = _parent ? _parent->GetValue(id) : nullptr;
        DRAVIK_ASSERT(value && IsPlainNets(before) && first + value->Size() <= before->Size());
        if (!value || !IsPlainNets(before) || first + value->Size() > before->Size()) continue;
        Array *whole = new Array(*before->GetNets());
        if (value->Size()) whole->SetSlice(value->GetNets(), first);
        static_cast<VeriNonConstVal *>(value)->SetNets(whole);
    }
    delete runs;
}

// ---- Merging the item flows of a case through a selector ----

void VeriDataFlow::MergeBySelector(const VeriValue *select_value, const Array *flows, const VeriTreeNode *from)
{
    if (select_value) MergeSelected(select_value, nullptr, flows, from);
}

void VeriDataFlow::MergeOneHot(const Array *select_nets, const Array *flows, const VeriTreeNode *from)
{
    // The selects and the flows belong together by index, so lists of different length are ignored
    // and nothing is merged.
    if (select_nets && flows && select_nets->Size() == flows->Size()) MergeSelected(nullptr, select_nets, flows, from);
}

void VeriDataFlow::MergeSelected(const VeriValue *select_value, const Array *select_nets, const Array *flows,
                                 const VeriTreeNode *from)
{
    if ((!select_value && !select_nets) || !flows || !flows->Size()) return;
    const unsigned count = flows->Size();
    auto flow_at = [&](unsigned i) { return static_cast<VeriDataFlow *>(flows->At(i)); };
    Array ids(4), targets(2);
    Map seen(POINTER_HASH, 4), seen_targets(POINTER_HASH, 2), seen_flows(POINTER_HASH, 4);
    unsigned live = 0;
    for (unsigned i = 0; i < count; i++) {
        VeriDataFlow *branch = flow_at(i);
        if (!branch) continue;
        // A missing flow does not make the result live: its input is a don't-care and not a path
        // on which the earlier value holds.
        if (branch == this || !branch->IsDead()) live = 1;
        // Several choices may share one flow, so the same flow can be listed at more than one
        // input. Its identifiers are gathered once, but it still supplies each of its inputs.
        if (branch == this || !seen_flows.Insert(branch, branch)) continue;
        Gather(&branch->_values, &ids, &seen);
        MapIterator iter;
        for (iter.First(&branch->_goto_areas); MapItem *item = iter.Item(); iter.Next()) {
            Gather(static_cast<VeriGotoArea *>(const_cast<void *>(item->Value()))->Values(), &ids, &seen);
            if (seen_targets.Insert(item->Key(), item->Key())) targets.InsertLast(item->Key());
        }
    }
    // One select of per-flow values; inputs left null are don't-cares of the selector.
    auto select = [&](VeriValue *result, auto input_of) {
        Array inputs(count);
        // Inputs are placed by index, so a missing flow has to occupy its place with a null
        // instead of being left out.
        for (unsigned i = 0; i < count; i++) inputs.InsertLast(flow_at(i) ? input_of(flow_at(i)) : nullptr);
        if (select_nets) result->CreateOneHotSelector(select_nets, &inputs, from);
        else result->CreateSelector(select_value, &inputs, from);
        // The inputs are deleted after the selector is built, so input_of must return a new value
        // each time and not one owned by a flow or an area.
        for (unsigned i = 0; i < count; i++) delete static_cast<VeriValue *>(inputs.At(i));
    };
    // Jumps out of the items: one area per target, taken where the selected item jumps.
    for (unsigned k = 0; k < targets.Size(); k++) {
        const VeriIdDef *target = static_cast<const VeriIdDef *>(targets.At(k));
        auto area_of = [&](VeriDataFlow *branch) {
            return branch == this ? nullptr : static_cast<VeriGotoArea *>(branch->_goto_areas.GetValue(target));
        };
        VeriNonConstVal taken(VeriNode::Gnd());
        // One selected bit tells whether the chosen item jumps: ground for items that do not jump
        // to this target, otherwise the item's own jump condition.
        select(&taken, [&](VeriDataFlow *branch) -> VeriValue * {
            VeriGotoArea *area = area_of(branch);
            return new VeriNonConstVal(area ? (area->Condition() ? area->Condition() : VeriNode::Pwr()) : VeriNode::Gnd());
        });
        Net *cond = taken.GetNet(0);
        VeriGotoArea *area = new VeriGotoArea(target, cond == VeriNode::Pwr() ? nullptr : cond);
        for (unsigned i = 0; i < ids.Size(); i++) {
            const VeriIdDef *id = static_cast<const VeriIdDef *>(ids.At(i));
            // The copy fixes the size and kind of the result; the selector then replaces its
            // contents. Without a value, or for a real, the area gets no entry.
            VeriValue *merged = SelectorCopy(GetValue(id), from);
            if (!merged) continue;
            select(merged, [&](VeriDataFlow *branch) -> VeriValue * {
                VeriGotoArea *a = area_of(branch);
                // An item that does not jump gives a null, a don't-care, because the area's value
                // is used only when the jump is taken.
                return a ? CopyOf(a->GetValue(id) ? a->GetValue(id) : GetValue(id)) : nullptr;
            });
            area->SetValue(id, merged);
        }
        AddGotoArea(area, from);
    }
    // No item falls through, so there are no values to merge for the code that follows; the areas
    // already hold what the jumps carry.
    if (!live) {
        SetDead();
        return;
    }
    for (unsigned i = 0; i < ids.Size(); i++) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(ids.At(i));
        VeriValue *own = ValueBeforeBranches(id);
        if (!own) continue;
        std::vector<const VeriValue *> merged;
        // The list is for the check alone, so it borrows the values. It is used before SetValue
        // replaces own.
        for (unsigned k = 0; k < count; k++)
            if (VeriDataFlow *branch = flow_at(k)) merged.push_back(branch == this ? own : branch->GetValue(id));
        CheckMixedBranches(id, merged.data(), (unsigned)merged.size(), 0, from);
        VeriValue *result = SelectorCopy(own, from);
        if (!result) continue;
        // An item that ended in an unconditional jump gives the value from before, since its own
        // writes went with the jump.
        select(result, [&](VeriDataFlow *branch) { return CopyOf(branch == this ? own : branch->GetValue(id)); });
        SetValue(id, result);
    }
}

// ---- Merging the item flows of a case into wide case selectors ----

Instance *VeriDataFlow::MergeCaseSelector(unsigned is_signed, const Array *select_nets, const Array *choices,
                                          const Array *flows, VeriDataFlow *default_flow, const Array *branches,
                                          const VeriTreeNode *from)
{
    if (!select_nets || !choices || !flows || !flows->Size() || !branches) return nullptr;
    // Without a default the earlier values hold when no choice matches, and this flow supplies
    // exactly those.
    if (!default_flow) default_flow = this;
    const unsigned count = flows->Size();
    auto flow_at = [&](unsigned i) { return static_cast<VeriDataFlow *>(flows->At(i)); };
    Array ids(4), targets(2);
    Map seen(POINTER_HASH, 4), seen_targets(POINTER_HASH, 2);
    // An absent default lets control through, so the result is live even if all the items jump
    // away.
    unsigned live = default_flow == this || !default_flow->IsDead();
    // The extra round with i equal to count handles the default, whose writes and jumps are needed
    // just like those of the items.
    for (unsigned i = 0; i <= count; i++) {
        VeriDataFlow *branch = i < count ? flow_at(i) : default_flow;
        if (!branch || branch == this) continue;
        if (!branch->IsDead()) live = 1;
        Gather(&branch->_values, &ids, &seen);
        MapIterator iter;
        for (iter.First(&branch->_goto_areas); MapItem *item = iter.Item(); iter.Next()) {
            Gather(static_cast<VeriGotoArea *>(const_cast<void *>(item->Value()))->Values(), &ids, &seen);
            if (seen_targets.Insert(item->Key(), item->Key())) targets.InsertLast(item->Key());
        }
    }
    Instance *last = nullptr;
    // One selector over per-flow values (deleted here); the default's value is given apart.
    auto select = [&](VeriValue *result, auto input_of, VeriValue *default_value) {
        // Inputs and default are deleted here, so the lambdas passed in must return new values.
        // The default travels separately because it has no choice of its own.
        Array inputs(count);
        for (unsigned i = 0; i < count; i++) inputs.InsertLast(input_of(flow_at(i)));
        if (Instance *inst = result->CreateCaseSelector(is_signed, select_nets, choices, &inputs, default_value, branches,
                                                        from))
            last = inst;
        for (unsigned i = 0; i < count; i++) delete static_cast<VeriValue *>(inputs.At(i));
        delete default_value;
    };
    auto area_of = [&](VeriDataFlow *branch, const VeriIdDef *target) {
        return branch == this ? nullptr : static_cast<VeriGotoArea *>(branch->_goto_areas.GetValue(target));
    };
    // Jumps out of the items: taken where the selected item (or the default) jumps; the values
    // of items that do not jump are don't-cares there.
    for (unsigned k = 0; k < targets.Size(); k++) {
        const VeriIdDef *target = static_cast<const VeriIdDef *>(targets.At(k));
        auto condition_of = [&](VeriDataFlow *branch) -> VeriValue * {
            VeriGotoArea *area = area_of(branch, target);
            return new VeriNonConstVal(area ? (area->Condition() ? area->Condition() : VeriNode::Pwr()) : VeriNode::Gnd());
        };
        VeriNonConstVal taken(VeriNode::Gnd());
        select(&taken, condition_of, condition_of(default_flow));
        Net *cond = taken.GetNet(0);
        VeriGotoArea *area = new VeriGotoArea(target, cond == VeriNode::Pwr() ? nullptr : cond);
        for (unsigned i = 0; i < ids.Size(); i++) {
            const VeriIdDef *id = static_cast<const VeriIdDef *>(ids.At(i));
            VeriValue *merged = SelectorCopy(GetValue(id), from);
            if (!merged) continue;
            auto value_of = [&](VeriDataFlow *branch) -> VeriValue * {
                VeriGotoArea *a = area_of(branch, target);
                VeriValue *v = CopyOf(a && a->GetValue(id) ? a->GetValue(id) : GetValue(id));
                // In contrast to MergeSelected, an item that does not jump supplies a value of the
                // right size with its bits set to X, rather than a null.
                if (v && !a) v->SetAllBits(VeriNode::X());
                return v;
            };
            select(merged, value_of, value_of(default_flow));
            area->SetValue(id, merged);
        }
        AddGotoArea(area, from);
    }
    if (!live) {
        SetDead();
        // Selectors may have been built for the jump conditions and their values, so the last one
        // is returned here too.
        return last;
    }
    for (unsigned i = 0; i < ids.Size(); i++) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(ids.At(i));
        VeriValue *own = ValueBeforeBranches(id);
        if (!own) continue;
        std::vector<const VeriValue *> merged;
        for (unsigned k = 0; k <= count; k++) {
            VeriDataFlow *branch = k < count ? flow_at(k) : default_flow;
            if (branch) merged.push_back(branch == this ? own : branch->GetValue(id));
        }
        CheckMixedBranches(id, merged.data(), (unsigned)merged.size(), 0, from);
        VeriValue *result = SelectorCopy(own, from);
        if (!result) continue;
        auto value_of = [&](VeriDataFlow *branch) { return CopyOf(branch == this ? own : branch->GetValue(id)); };
        // Each call builds one selector per identifier, with own still intact as the value for
        // flows equal to this one; SetValue may delete it right after.
        select(result, value_of, value_of(default_flow));
        SetValue(id, result);
    }
    // This is the selector built last, or null when none was created, for example because the
    // flows wrote nothing.
    return last;
}
