// Instance-level operations of the netlist optimisations: the key and the step of
// common-subexpression elimination, structural comparison, the operand match of operator
// creation, the loop test over chains of like operators, the guarded simplification, the
// set/reset register inference, register naming and the RAM write marks.
#include "Instance.h"

#include <cstdint>

#include "Array.h"
#include "BitArray.h"
#include "DatabaseUtil.h"
#include "Fsm.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Net.h"
#include "Port.h"
#include "PortRef.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"

namespace {

uint64_t Mix(uint64_t x)
{
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

uint64_t PointerMix(const void *p) { return Mix((uint64_t)(uintptr_t)p); }

unsigned IsRegisterType(unsigned type)
{
    return (type >= PRIM_DLATCH && type <= PRIM_DFFRS) || (type >= OPER_WIDE_DFF && type <= OPER_WIDE_DLATCH);
}

unsigned IsExcludedCseType(unsigned type)
{
    if (type == 0) return 1;
    if (type >= PRIM_PULLUP && type <= PRIM_BUFIF1) return 1;
    if (type >= PRIM_NMOS && type <= PRIM_TRAN) return 1;
    if (type >= PRIM_RCMOS && type <= PRIM_RTRAN) return 1;
    if (type >= OPER_READ_PORT && type <= OPER_CLOCKED_WRITE_PORT) return 1;
    if (type == OPER_WIDE_TRISTATE) return 1;
    if (type >= 92 && type <= 94) return 1;
    if (type == 115 || type == 116) return 1;
    if (type >= 122 && type <= 127) return 1;
    return 0;
}

unsigned IsWritePortType(unsigned type) { return type == OPER_WRITE_PORT || type == OPER_CLOCKED_WRITE_PORT; }

} // namespace

// ---- Common-subexpression elimination ----

unsigned long Instance::CseKey(unsigned with_user_outputs) const
{
    if (!_portrefs._view) return 0;
    Netlist *view = _portrefs._view;
    unsigned type = view->Type();
    unsigned by_net = type == OPER_LESS_THAN || view->IsCommutative();
    unsigned write_port = IsWritePortType(type);
    Port *cin = type == OPER_LESS_THAN ? view->GetCin() : nullptr;
    uint64_t key = PointerMix(view);
    // The references in slot order, read in place: a port is found from its slot only where
    // the key needs it. 2 stops the walk with no key, 1 with the key so far.
    const PortRefTable &table = _portrefs;
    const unsigned stop = table.EachLiveSlotUntil([&](unsigned slot, const PortRefEntry *entry) -> unsigned {
        const PortRef *ref = entry->Ref();
        Net *net = ref->GetNet();
        if (ref->IsDriver()) {
            if (net && net->Owner() != _owner) return 2;
            if (!with_user_outputs || !net || !net->IsUserDeclared()) return 0;
        }
        if (cin && table.SlotPort(slot, entry) == cin) return 0;
        if (write_port) return 1;
        key += by_net ? PointerMix(net) : Mix((uint64_t)(uintptr_t)net ^ PointerMix(table.SlotPort(slot, entry)));
        return 0;
    });
    if (stop == 2) return 0;
    if (by_net) {
        // The sum of the input nets alone would give every comparator of one variable against
        // constants of one bit count one key, and elimination would compare each pair of them.
        // Operand bits are added by position too, each pair alike either way round, so an
        // exchange of the operands (bit for bit) keeps the key.
        const unsigned left = view->Input1Size();
        const unsigned right = view->Input2Size();
        for (unsigned i = 0; i < left || i < right; i++) {
            const uint64_t a = i < left ? PointerMix(GetInput1Bit(i)) : 0;
            const uint64_t b = i < right ? PointerMix(GetInput2Net(i)) : 0;
            key += Mix(a + b + i);
        }
    }
    if (write_port) {
        key += PointerMix(GetOutput()) + Mix(PointerMix(GetClockNet()) + 1);
        for (unsigned i = 0; i < view->Input1Size(); i++) key += Mix(PointerMix(GetInput1Bit(i)) + i + 2);
    }
    unsigned long result = (unsigned long)key;
    return result ? result : 1;
}

namespace {

// Whether the participant key of an instance may change while its own connections stay as
// they are: through its attributes, a register output's other drivers, a buffer output's
// attributes or a user output net's declaration.
unsigned KeyMayChangeUntouched(const Instance *inst, const Instance::CseSettings &settings)
{
    if (inst->NumOfAtts()) return 1;
    const Netlist *view = inst->View();
    const unsigned type = view->Type();
    if (type == PRIM_BUF || (IsRegisterType(type) && settings.stop_on_registers)) return 1;
    return settings.preserve_user_nets && (type == OPER_WIDE_BUFFER || !view->IsCombinational());
}

// The key of an instance that takes part in elimination, else 0.
unsigned long CseParticipantKey(const Instance *inst, const Instance::CseSettings &settings)
{
    Netlist *view = inst->View();
    if (!view->IsPrimitive() && !view->IsOperator()) return 0;
    if (view->IsAssertion() || inst->GetAtt("strength0") || inst->GetAtt("strength1")) return 0;
    unsigned type = view->Type();
    if (IsExcludedCseType(type)) return 0;
    unsigned preserve_user = settings.preserve_user_nets;
    if (IsRegisterType(type) && settings.stop_on_registers) {
        Net *q = inst->GetOutput();
        if (!q || !q->HasMultipleDrivers()) return 0;
    }
    if (type >= PRIM_PWR && type <= PRIM_Z) {
        // A constant beside other drivers stays: merged with another it would join two nets.
        Net *o = inst->GetOutput();
        if (o && o->HasMultipleDrivers()) return 0;
    }
    if (type == PRIM_BUF) {
        Net *o = inst->GetOutput();
        if (o && (o->NumOfAtts() || (o->IsUserDeclared() && preserve_user))) return 0;
    }
    unsigned with_user_outputs = 0;
    if (preserve_user) {
        if (type == OPER_WIDE_BUFFER) {
            PortRefIterator iter;
            for (iter.First(inst->GetPortRefs()); PortRefEntry *item = iter.Item(); iter.Next()) {
                const PortRef *ref = static_cast<const PortRef *>(item->Value());
                if (ref->IsInput() || !ref->GetNet()) continue;
                if (ref->GetNet()->IsUserDeclared() || ref->GetNet()->NumOfAtts()) return 0;
            }
        }
        with_user_outputs = view->IsCombinational() ? 0 : 1;
    }
    return inst->CseKey(with_user_outputs);
}

} // namespace

Instance::CseSettings Instance::CseSettings::Current()
{
    return {RuntimeVariables::GetInt("db_preserve_user_nets") ? 1u : 0u,
            RuntimeVariables::GetInt("db_stop_cse_on_registers") ? 1u : 0u};
}

namespace {
unsigned s_cse_key_collisions = 0;
unsigned s_cse_stranding_merges = 0;

// Readers of more nets than this are not compared: their merges count as stranding.
constexpr unsigned kMaxComparedReads = 64;

// Whether every net inst reads is read by other too, both through input references; a
// reference of inst of any other direction but output answers no.
unsigned ReadsWithin(const Instance *inst, const Instance *other)
{
    unsigned reads = 0;
    const unsigned same_view = inst->View() == other->View();
    PortRefIterator iter;
    for (iter.First(inst->GetPortRefs()); PortRefEntry *item = iter.Item(); iter.Next()) {
        const PortRef *ref = static_cast<const PortRef *>(item->Value());
        const unsigned dir = ref->GetPort()->GetDir();
        if (dir == DIR_OUT) continue;
        if (dir != DIR_IN || ++reads > kMaxComparedReads) return 0;
        const Net *net = ref->GetNet();
        if (!net) continue;
        // Instances of one view mostly read a net at the same port: one look-up answers
        // before the walk of other's references (a merge compares each pair of candidates).
        if (same_view && other->GetNet(ref->GetPort()) == net) continue;
        unsigned found = 0;
        PortRefIterator other_iter;
        for (other_iter.First(other->GetPortRefs()); PortRefEntry *o = other_iter.Item(); other_iter.Next()) {
            const PortRef *other_ref = static_cast<const PortRef *>(o->Value());
            if (other_ref->GetNet() == net && other_ref->GetPort()->GetDir() == DIR_IN) {
                found = 1;
                break;
            }
        }
        if (!found) return 0;
    }
    return 1;
}

// Whether two less-than comparators of one view may be merged: their operands alike bit for
// bit, or (equal widths) each one's left the other's right. Their key adds the operand nets
// and each position's pair of bits alike either way round, so a key is shared by exchanged
// operands and by chance; this test answers no for the chance ones at once.
unsigned MayMergeLessThan(const Instance *inst, const Instance *other)
{
    const Netlist *view = inst->View();
    const unsigned left = view->Input1Size();
    const unsigned right = view->Input2Size();
    unsigned straight = 1;
    unsigned swapped = left == right;
    for (unsigned i = 0; i < left || i < right; i++) {
        Net *a1 = i < left ? inst->GetInput1Bit(i) : nullptr;
        Net *a2 = i < right ? inst->GetInput2Net(i) : nullptr;
        Net *b1 = i < left ? other->GetInput1Bit(i) : nullptr;
        Net *b2 = i < right ? other->GetInput2Net(i) : nullptr;
        if (a1 != b1 || a2 != b2) straight = 0;
        if (a1 != b2 || a2 != b1) swapped = 0;
        if (!straight && !swapped) return 0;
    }
    return 1;
}
// Whether a net that enters the key of inst (an input but a less-than's carry-in) has no
// other load: a twin reads each of those nets, so inst has none while that holds.
unsigned ReadsLoneNet(const Instance *inst)
{
    const Netlist *view = inst->View();
    // A net read once, at the carry-in, is the carry-in's.
    const Net *cin = view->Type() == OPER_LESS_THAN ? inst->GetCinNet() : nullptr;
    return inst->GetPortRefs()->EachLiveSlotUntil([&](unsigned, const PortRefEntry *entry) -> unsigned {
        const PortRef *ref = entry->Ref();
        if (ref->IsDriver()) return 0;
        const Net *net = ref->GetNet();
        return net && net->NumOfLoadRefs() == 1 && net != cin;
    });
}
// The readers a merge of two instances may give a twin: each the only load of a net one of
// them drives, visited by the round and left without an entry (it read a net no other
// instance read), with its key then.
struct LoneReaders {
    Array readers{4};
    Array keys{4};

    void Collect(const Instance *inst, const Instance *merged, unsigned stamp, const Instance::CseSettings &settings)
    {
        inst->GetPortRefs()->EachRef([&](const PortRef *ref) {
            if (!ref->IsDriver() || !ref->GetNet() || ref->GetNet()->NumOfLoadRefs() != 1) return;
            NetRefIterator iter;
            for (iter.First(ref->GetNet()->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
                const PortRef *load = static_cast<const PortRef *>(item->Key());
                if (load->IsDriver()) continue;
                Instance *reader = load->GetInst();
                if (!reader || reader == merged || reader->PassMark() != stamp || reader->CseEntryKey()) continue;
                if (const unsigned long key = CseParticipantKey(reader, settings)) {
                    readers.InsertLast(reader);
                    keys.InsertLast(reinterpret_cast<void *>((uintptr_t)key));
                }
            }
        });
    }
    // After the merge (kept the instance that stays): the collected readers that still read a
    // net it drives get the entry their visit would have made, under the key of then. The
    // collected pointers are only compared, as the merge may have deleted some.
    void Enter(const Instance *kept, const Instance::CseRound &round)
    {
        if (!readers.Size()) return;
        kept->GetPortRefs()->EachRef([&](const PortRef *ref) {
            if (!ref->IsDriver() || !ref->GetNet()) return;
            NetRefIterator iter;
            for (iter.First(ref->GetNet()->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
                const PortRef *load = static_cast<const PortRef *>(item->Key());
                if (load->IsDriver()) continue;
                Instance *reader = load->GetInst();
                for (unsigned i = 0; i < readers.Size(); i++) {
                    if (readers.At(i) != reader) continue;
                    readers.Insert(i, nullptr);
                    if (reader->PassMark() != round.stamp || reader->CseEntryKey()) break;
                    const unsigned long key = (unsigned long)(uintptr_t)keys.At(i);
                    const void *map_key = keys.At(i);
                    const unsigned entered_bit = (unsigned)key & round.entered_mask;
                    if (round.entered->GetBit(entered_bit) && round.keys->GetItem(map_key)) round.shared->Insert(map_key);
                    round.keys->InsertAbsent(map_key, reader);
                    round.entered->SetBit(entered_bit);
                    reader->SetCseEntryKey(key);
                    break;
                }
            }
        });
    }
};
} // namespace

unsigned TakeCseKeyCollisions()
{
    const unsigned count = s_cse_key_collisions;
    s_cse_key_collisions = 0;
    return count;
}

unsigned TakeCseStrandingMerges()
{
    const unsigned count = s_cse_stranding_merges;
    s_cse_stranding_merges = 0;
    return count;
}

// Takes the entry of inst out of the key map (its entry key tells where it is).
void ForgetCseKey(Instance *inst, Map *keys)
{
    if (!inst->CseEntryKey()) return;
    const void *map_key = reinterpret_cast<const void *>((uintptr_t)inst->CseEntryKey());
    inst->SetCseEntryKey(0);
    for (MapItem *item = keys->GetItem(map_key); item; item = keys->GetNextSameKeyItem(item)) {
        if (item->Value() != inst) continue;
        keys->RemoveItem(item);
        break;
    }
}

unsigned Instance::Cse(const CseRound &round, const CseSettings &settings, unsigned revisit)
{
    Map *keys = round.keys;
    if (!_portrefs._view || !keys) return 0;
    const unsigned mark = PassMark();
    const unsigned visited = mark == round.stamp || (round.kept_stamp && mark == round.kept_stamp);
    if (visited && !revisit) return 0;
    unsigned long key = 0;
    if (!visited && round.kept_stamp && _cse_entry_key && !KeyMayChangeUntouched(this, settings)) {
        // Untouched since its entry was made in an earlier round (a change takes the entry
        // out): the same key. Where no other instance has had that key, the round's look-up
        // would find nothing and the entry is the one the round would make.
        key = _cse_entry_key;
        // Computing the key reads the instance and its nets, which this path exists to spare.
        DRAVIK_COSTLY_ASSERT(key == CseParticipantKey(this, settings));
        if (!round.shared->Get(reinterpret_cast<const void *>((uintptr_t)key))) {
            SetPassMark(round.kept_stamp);
            return 0;
        }
    }
    ForgetCseKey(this, keys);
    SetPassMark(round.stamp);
    // Left without an entry while it cannot have a twin; a merge that gives one of its lone
    // nets another load enters it then (LoneReaders).
    if (!key && ReadsLoneNet(this)) return 0;
    if (!key) key = CseParticipantKey(this, settings);
    if (!key) return 0;
    const void *map_key = reinterpret_cast<const void *>((uintptr_t)key);
    // The instances of the key that the round has visited, newest entry first; an entry kept
    // from an earlier round is older than every other entry of its key (there is at most one).
    unsigned collision = 0;
    unsigned other_entry = 0;
    Instance *kept = nullptr;
    auto try_merge = [&](Instance *earlier) -> unsigned {
        collision = 1;
        if (earlier->_portrefs._view != _portrefs._view) return 0;
        if (_portrefs._view->Type() == OPER_LESS_THAN && !MayMergeLessThan(this, earlier)) {
            // The merge would refuse them without touching either: counted as a refused one.
            s_cse_stranding_merges++;
            return 0;
        }
        // The merge deletes this instance on success; while it runs the instance is not visited.
        SetPassMark(0);
        const unsigned keeps_reads = ReadsWithin(this, earlier);
        LoneReaders lone;
        lone.Collect(earlier, this, round.stamp, settings);
        lone.Collect(this, this, round.stamp, settings);
        if (_portrefs._view->MergeEquivalentInsts(earlier, this)) {
            if (!keeps_reads) s_cse_stranding_merges++;
            lone.Enter(earlier, round);
            return 1;
        }
        s_cse_stranding_merges++;
        SetPassMark(round.stamp);
        return 0;
    };
    const unsigned entered_bit = (unsigned)key & round.entered_mask;
    MapItem *first = round.entered->GetBit(entered_bit) ? keys->GetItem(map_key) : nullptr;
    for (MapItem *item = first; item; item = keys->GetNextSameKeyItem(item)) {
        Instance *earlier = static_cast<Instance *>(item->Value());
        if (!earlier || earlier == this) continue;
        other_entry = 1;
        const unsigned earlier_mark = earlier->PassMark();
        if (round.kept_stamp && earlier_mark == round.kept_stamp) {
            kept = earlier;
        } else if (earlier_mark == round.stamp && try_merge(earlier)) {
            return 1;
        }
    }
    if (kept && try_merge(kept)) return 1;
    s_cse_key_collisions += collision;
    if (other_entry) round.shared->Insert(map_key);
    // The look-up above walked every entry of the key: a further one goes in without a search.
    keys->InsertAbsent(map_key, this);
    round.entered->SetBit(entered_bit);
    _cse_entry_key = key;
    return 0;
}

// ---- Structural comparison ----

unsigned Instance::IsStructurallyEquivalent(const Instance *other, Set *visited, int depth) const
{
    if (other == this) return 1;
    if (!other) return 0;
    if (Type() != other->Type() || depth <= 0) return 0;
    if (!visited || !visited->Insert(this)) return 0;
    Map pairs(POINTER_HASH, 4);  // this-side driver -> the other-side driver compared with it
    PortRefIterator iter;
    for (iter.First(&_portrefs); PortRefEntry *item = iter.Item(); iter.Next()) {
        const PortRef *ref = static_cast<const PortRef *>(item->Value());
        if (ref->GetPort()->GetDir() == DIR_OUT) continue;
        Net *mine = ref->GetNet();
        Net *theirs = other->GetNet(ref->GetPort());
        if (mine == theirs) continue;
        if (!mine || !theirs) return 0;
        if (mine->IsEquivalentTo(theirs)) continue;
        PortRef *my_driver = mine->DriverRef();
        PortRef *their_driver = theirs->DriverRef();
        if (!my_driver || !their_driver) return 0;
        if (their_driver->GetInst()->GetNet(my_driver->GetPort()) != theirs) return 0;
        Instance *a = my_driver->GetInst();
        Instance *b = their_driver->GetInst();
        if (pairs.GetValue(a) == b || pairs.GetValue(b) == a) continue;
        pairs.Insert(a, b, 0, 1);
        Set copy(*visited);
        if (!a->IsStructurallyEquivalent(b, &copy, depth - 1)) return 0;
    }
    return 1;
}

unsigned Instance::MatchesOperands(const Array *first, const Array *second, unsigned type, LineFileWord linefile) const
{
    if (!_portrefs._view || Type() != type || Linefile() != linefile) return 0;
    unsigned first_size = first ? first->Size() : 0;
    unsigned second_size = second ? second->Size() : 0;
    if (first_size != _portrefs._view->Input1Size() || second_size != _portrefs._view->Input2Size()) return 0;
    for (unsigned side = 0; side < 2; side++) {
        const Array *nets = side ? second : first;
        unsigned size = side ? second_size : first_size;
        for (unsigned i = 0; i < size; i++) {
            Net *given = static_cast<Net *>(nets->At(i));
            Net *mine = side ? GetInput2Net(i) : GetInput1Bit(i);
            if (mine == given) continue;
            if (!mine || !given) return 0;
            Set visited(POINTER_HASH, 8);
            if (!mine->IsStructurallyEquivalent(given, &visited, 10)) return 0;
        }
    }
    return 1;
}

namespace {

// Every bit of the operand is open or leads through buffers to nothing or to a constant.
unsigned OperandAllConstant(const Instance *inst, unsigned second)
{
    Netlist *view = inst->View();
    unsigned size = second ? view->Input2Size() : view->Input1Size();
    for (unsigned i = 0; i < size; i++) {
        Net *net = second ? inst->GetInput2Net(i) : inst->GetInput1Bit(i);
        if (!net) continue;
        Set visited(POINTER_HASH, 4);
        Net *source = net->TraceThroughBuffers(&visited);
        if (source && !source->IsConstant(0, 0)) return 0;
    }
    return 1;
}

} // namespace

unsigned Instance::HasCascadeLoop(unsigned type, Set *visited) const
{
    Set local(POINTER_HASH, 8);
    if (!visited) visited = &local;
    const Instance *inst = this;
    // The chain is followed in a loop: one step per instance.
    while (inst) {
        if (inst->Type() != type) return 0;
        if (!visited->Insert(inst)) return 1;
        Netlist *view = inst->View();
        if (!view->Input1Size() || !view->Input2Size()) return 0;
        unsigned first_constant = OperandAllConstant(inst, 0);
        unsigned second_constant = OperandAllConstant(inst, 1);
        if (first_constant == second_constant) return 0;
        Net *bit = first_constant ? inst->GetInput2Net(0) : inst->GetInput1Bit(0);
        if (!bit) return 0;
        Set buffers(POINTER_HASH, 4);
        Net *source = bit->TraceThroughBuffers(&buffers);
        inst = source ? source->Driver() : nullptr;
    }
    return 0;
}

unsigned Instance::Optimize()
{
    if (!_portrefs._view) return 0;
    if (_portrefs._view->IsPrimitive()) {
        // The output net is read only where user nets are kept.
        if (GetOptimizeSetting(OPT_PRESERVE_USER_NETS)) {
            Net *o = GetOutput();
            if (o && o->IsUserDeclared()) return 0;
        }
        Map *atts = GetAttributes();
        MapIterator iter;
        for (iter.First(atts); MapItem *item = iter.Item(); iter.Next()) {
            const char *name = static_cast<const Att *>(item->Value())->Key();
            if (name && name[0] != ' ') return 0;
        }
    }
    return _portrefs._view->OptimizeInstance(this);
}

// ---- Set/reset register inference ----

namespace {

Net *CachedConstant(Netlist *owner, Net **cache, unsigned one)
{
    if (cache && *cache) return *cache;
    Net *net = one ? owner->CreatePwr(0) : owner->CreateGnd(0);
    if (cache) *cache = net;
    return net;
}

// Set, reset and data of one register bit by the first row that applies.
void ChooseSetReset(Netlist *owner, Net *cond, Net *val, Net *d, Net *q, unsigned preserve_x, Net **gnd_cache,
                    Net **pwr_cache, LineFileWord loc, Net **set, Net **reset, Net **data)
{
    Net *gnd = CachedConstant(owner, gnd_cache, 0);
    *data = d;
    if (cond->IsGnd()) {
        *set = gnd;
        *reset = gnd;
    } else if (val->IsGnd()) {
        *set = gnd;
        *reset = cond;
    } else if (val->IsPwr()) {
        *set = cond;
        *reset = gnd;
    } else if (val->IsX() && !preserve_x) {
        *set = gnd;
        *reset = cond;
    } else if (cond->IsPwr()) {
        *set = val;
        *reset = owner->Inv(val, loc);
    } else if (val == q) {
        *set = gnd;
        *reset = gnd;
        *data = owner->Mux(d, q, cond, loc);
    } else {
        Net *s = owner->And(cond, val, loc);
        Net *r = owner->And(cond, owner->Inv(val, loc), loc);
        Net *simple_s = s->Simplify(gnd_cache, pwr_cache);
        Net *simple_r = r->Simplify(gnd_cache, pwr_cache);
        *set = simple_s ? simple_s : s;
        *reset = simple_r ? simple_r : r;
    }
}

// The register instance takes the old one's place: state machine, attributes, name; q joins
// the new output.
void TakePlace(Instance *old_inst, Instance *new_inst, Net *q, Net *new_q)
{
    Fsm *fsm = old_inst->GetFsm();
    if (fsm && new_inst) {
        char *code = Strings::dup(fsm->GetStateCode(old_inst));
        fsm->RemoveStateDff(old_inst);
        fsm->AddStateDff(new_inst, code);
        Strings::free(code);
    }
    char *name = Strings::dup(old_inst->Name());
    if (new_inst) new_inst->CopyAtts(old_inst);
    delete old_inst;
    if (new_inst) new_inst->SetName(name);
    Strings::free(name);
    if (q && new_q && q != new_q) {
        new_q->Merge(q);
        new_q->ResolveWired();
    }
}

} // namespace

Instance *Instance::InferSetResetRegister(unsigned preserve_x, Net **gnd_cache, Net **pwr_cache)
{
    Netlist *owner = _owner;
    if (!owner || !_portrefs._view) return nullptr;
    unsigned type = _portrefs._view->Type();
    LineFileWord loc = Linefile();
    if (type == PRIM_DFF || type == PRIM_DLATCH) {
        Net *cond = GetAsyncCondNet();
        Net *val = GetAsyncValNet();
        if (!cond || !val) return nullptr;
        Net *d = GetInput();
        Net *clk = GetClockNet();
        Net *q = GetOutput();
        if (type == PRIM_DLATCH && clk && clk->IsInverseOf(cond)) {
            Net *m = owner->Mux(d, val, cond, loc);
            Instance *mux = m ? m->Driver() : nullptr;
            if (!mux) return nullptr;
            mux->CopyAtts(this);
            char *name = Strings::dup(Name());
            delete this;
            mux->SetName(name);
            Strings::free(name);
            if (q && q != m) {
                m->Merge(q);
                m->ResolveWired();
            }
            return mux;
        }
        Net *set = nullptr, *reset = nullptr, *data = nullptr;
        ChooseSetReset(owner, cond, val, d, q, preserve_x, gnd_cache, pwr_cache, loc, &set, &reset, &data);
        Net *new_q = type == PRIM_DFF ? owner->Dffrs(data, clk, set, reset, loc) : owner->Dlatchrs(data, clk, set, reset, loc);
        Instance *new_inst = new_q ? new_q->Driver() : nullptr;
        TakePlace(this, new_inst, q, new_q);
        return new_inst;
    }
    if (type != OPER_WIDE_DFF) return nullptr;
    Netlist *view = _portrefs._view;
    unsigned width = view->OutputSize();
    unsigned preserve_user = RuntimeVariables::GetInt("db_preserve_user_nets");
    // Bits whose output is observed.
    Array q_nets(width);
    unsigned any_used = 0;
    Array used(width);
    for (unsigned i = 0; i < width; i++) {
        Net *q = GetNet(view->GetOutputBit(i));
        q_nets.InsertLast(q);
        unsigned is_used = 0;
        if (q) {
            if (q->IsUserDeclared() && preserve_user) is_used = 1;
            SetIterator iter;
            for (iter.First(q->GetPorts()); SetItem *item = iter.Item(); iter.Next()) {
                if (static_cast<Port *>(item->Key())->GetDir() != DIR_IN) is_used = 1;
            }
            NetRefIterator ref_iter;
            for (ref_iter.First(q->GetPortRefs()); NetRefItem *item = ref_iter.Item(); ref_iter.Next()) {
                if (static_cast<PortRef *>(item->Key())->GetPort()->GetDir() != DIR_OUT) is_used = 1;
            }
        }
        used.InsertLast(reinterpret_cast<void *>((uintptr_t)is_used));
        if (is_used) any_used = 1;
    }
    Array data(width), sets(width), resets(width), kept_q(width);
    Net *clock = GetClockNet();
    for (unsigned i = 0; i < width; i++) {
        Net *q = static_cast<Net *>(q_nets.At(i));
        if (!q || (any_used && !used.At(i))) continue;
        Net *d = GetNet(view->GetInputBit(i));
        Net *val = GetNet(view->GetInput1Bit(i));
        Net *cond = GetNet(view->GetInput2Bit(i));
        Net *gnd = CachedConstant(owner, gnd_cache, 0);
        if (!d) d = gnd;
        if (!val) val = gnd;
        if (!cond) cond = gnd;
        Net *set = nullptr, *reset = nullptr, *bit_data = nullptr;
        ChooseSetReset(owner, cond, val, d, q, preserve_x, gnd_cache, pwr_cache, loc, &set, &reset, &bit_data);
        data.InsertLast(bit_data);
        sets.InsertLast(set);
        resets.InsertLast(reset);
        kept_q.InsertLast(q);
    }
    if (!kept_q.Size()) {
        delete this;
        return nullptr;
    }
    Array new_q(kept_q.Size());
    Instance *new_inst = owner->AddWideDffrs(&data, &sets, &resets, clock, &new_q, loc);
    TakePlace(this, new_inst, nullptr, nullptr);
    for (unsigned i = 0; i < kept_q.Size() && i < new_q.Size(); i++) {
        Net *q = static_cast<Net *>(kept_q.At(i));
        Net *n = static_cast<Net *>(new_q.At(i));
        if (!n || n == q) continue;
        n->Merge(q);
        n->ResolveWired();
    }
    return new_inst;
}

// ---- Register names ----

void Instance::SetRegisterName(Net *net, const char *prefix)
{
    if (!net) return;
    Net *source = net->FindUserNetInRing();
    if (!source) return;
    char *name = nullptr;
    if (RuntimeVariables::GetInt("db_preserve_register_names")) {
        const char *base = source->Name();
        if (source->Bus() && _portrefs._view && _portrefs._view->IsOperator() && _portrefs._view->OutputSize() > 1) base = source->Bus()->Name();
        name = prefix ? Strings::concat(prefix, ".", base) : Strings::dup(base);
    } else if (RuntimeVariables::GetInt("db_synopsys_register_names")) {
        const char *full = source->Name() ? source->Name() : "";
        unsigned long length = Strings::len(full);
        unsigned long group = length;  // start of the trailing index group
        if (source->Bus() || (length && full[length - 1] == ']')) {
            for (unsigned long i = length; i-- > 0;) {
                if (full[i] != '[') continue;
                group = i;
                if (i == 0 || full[i - 1] != ']') break;
            }
        }
        char *base = Strings::dup(full);
        base[group] = 0;
        const char *index = (_portrefs._view && _portrefs._view->Type() == OPER_WIDE_DFF) ? "" : full + group;
        char *reg = Strings::concat(base, "_reg", index);
        name = prefix ? Strings::concat(prefix, ".", reg) : Strings::dup(reg);
        Strings::free(reg);
        Strings::free(base);
    } else {
        return;
    }
    SetName(name);
    Strings::free(name);
}

// ---- RAM write marks ----

unsigned Instance::IsRamWritePortImmediateUpdate() const
{
    return (GetAtt(" BLOCKING") || GetAtt(" SHARED_VARIABLE")) ? 1 : 0;
}

void Instance::SetRamWritePortImmediateUpdate()
{
    if (IsRamWritePortImmediateUpdate()) return;
    AddAtt(new Att(" BLOCKING", "1"));
}

void Instance::ClearBlockingMark()
{
    if (IsRamWritePortImmediateUpdate()) RemoveAtt(" BLOCKING");
}
