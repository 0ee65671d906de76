// The post-elaboration passes of a netlist: the driver that runs them in their fixed order,
// the self-loading flip-flop rewrite, instance simplification, dangling-logic removal,
// common-subexpression elimination, the RAM write checks, the connectivity checks and the
// marking of registers that drive user nets.
//
// The repeated sweeps (simplification, local dangling removal, elimination) make one full
// sweep and then revisit only what a change touched, through a work list; they stop where a
// full sweep changes nothing, so long chains in a bad instance order stay linear.
#include "Netlist.h"

#include <cstdint>

#include "Array.h"
#include "BitArray.h"
#include "DatabaseUtil.h"
#include "Fsm.h"
#include "Instance.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Net.h"
#include "Port.h"
#include "PortRef.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"

namespace {

unsigned IsBitRegisterType(unsigned type) { return type >= PRIM_DLATCH && type <= PRIM_DFFRS; }

unsigned IsPackage(const Netlist *netlist) { return netlist->GetAtt(" package") ? 1 : 0; }

// An instance of a netlist that is neither a primitive nor an operator (a unit of the design,
// a black box): simplification never changes it, nor does it read its nets.
unsigned IsHierarchical(const Instance *inst)
{
    const Netlist *view = inst->View();
    return view && !view->IsPrimitive() && !view->IsOperator();
}

// Instances of one netlist touched by changes, in the order they were touched; each pending
// at most once, and forgotten when deleted.
class InstanceQueue : public InstanceWatcher {
public:
    explicit InstanceQueue(const Netlist *netlist)
        : _netlist(netlist), _queue(64), _head(0), _pending(POINTER_HASH, 64)
    {
    }

    void Touched(Instance *inst, unsigned) override
    {
        if (inst->Owner() != _netlist) return;
        if (_pending.Insert(inst)) _queue.InsertLast(inst);
    }
    void Deleted(Instance *inst) override { _pending.Remove(inst); }
    // The next pending instance that still exists, or null.
    Instance *Pop()
    {
        while (_head < _queue.Size()) {
            Instance *inst = static_cast<Instance *>(_queue.At(_head++));
            if (_pending.Remove(inst)) return inst;
        }
        _queue.Reset();
        _head = 0;
        return nullptr;
    }
    void Forget(Instance *inst)
    {
        if (_pending.Size()) _pending.Remove(inst);
    }

private:
    const Netlist *_netlist;
    Array _queue;
    unsigned _head;
    Set _pending;
};

// The entries of a common-subexpression pass's key map stay right across its rounds: the
// entry of an instance that changes is taken out, unless the running round has visited the
// instance (it keeps its entry until the round visits it again), as is the entry of one that
// is deleted.
class CseEntryWatch : public InstanceWatcher {
public:
    explicit CseEntryWatch(Map *keys) : _keys(keys) {}

    void Touched(Instance *inst, unsigned) override
    {
        if (!inst->CseEntryKey()) return;
        if (_round) {
            const unsigned mark = inst->PassMark();
            if (mark == _round->stamp || (_round->kept_stamp && mark == _round->kept_stamp)) return;
        }
        ForgetCseKey(inst, _keys);
    }
    void Deleted(Instance *inst) override { ForgetCseKey(inst, _keys); }
    // The round that runs; null between rounds.
    void SetRound(const Instance::CseRound *round) { _round = round; }

private:
    Map *_keys;
    const Instance::CseRound *_round = nullptr;
};

// Whether any instance was added, connected, disconnected or deleted while it lived.
class ChangeWatch : public InstanceWatcher {
public:
    void Touched(Instance *, unsigned) override { _changed = 1; }
    void Deleted(Instance *) override { _changed = 1; }
    unsigned Changed() const { return _changed; }

private:
    unsigned _changed = 0;
};

// A bound on sweeps that keep changing, against rules that could undo each other.
const unsigned kMaxFullSweeps = 1000;

// The most bits elimination spends on telling keys without an entry (32 MiB).
const unsigned kMaxEnteredBits = 1u << 28;

// The instances of one netlist whose simplification may find something to do: those touched
// since their last simplification changed nothing, and the readers of what a touched instance
// drives (rules look through the driver of an input). Once one full sweep has run under it,
// the sweeps that follow visit only these, in the order a full sweep would. A candidate
// carries one of the tracker's two work marks (no look-up table; a deleted instance takes its
// mark along): the first marks a candidate, the second a candidate whose readers are marked.
//
// A change makes many touches of one instance in a row (each connection, each net around it);
// its readers are marked again only where that could mark more: its driven nets changed, one
// of its readers has settled since, or a broad net's readers were left out. A settling
// instance takes that mark from the drivers of its nets only, so a wide instance touched at
// each deletion near it walks its references again only when a reader of its own settled.
class SimplifyCandidates : public InstanceWatcher {
public:
    explicit SimplifyCandidates(const Netlist *netlist)
        : _netlist(netlist), _stamp(DesignObj::NewWorkStamp()), _spread(DesignObj::NewWorkStamp()),
          _complete(0)
    {
        _previous = _active;
        _active = this;
    }
    ~SimplifyCandidates() override { _active = _previous; }

    // The tracker of the netlist, when one is active.
    static SimplifyCandidates *Of(const Netlist *netlist)
    {
        for (SimplifyCandidates *c = _active; c; c = c->_previous)
            if (c->_netlist == netlist) return c;
        return nullptr;
    }

    void Touched(Instance *inst, unsigned outputs_changed) override
    {
        if (inst->Owner() != _netlist) return;
        // The readers marked at its last touch still carry their marks, and a reader added
        // since was touched itself.
        if (!outputs_changed && inst->WorkMark() == _spread) return;
        unsigned all_readers = 1;
        PortRefIterator iter;
        for (iter.First(inst->GetPortRefs()); PortRefEntry *item = iter.Item(); iter.Next()) {
            const PortRef *ref = static_cast<const PortRef *>(item->Value());
            Net *net = ref->GetNet();
            if (ref->IsInput() || !net) continue;
            if (net->NumOfPortRefs() > kMaxReaders) {
                all_readers = 0;
                continue;
            }
            NetRefIterator load_iter;
            for (load_iter.First(net->GetPortRefs()); NetRefItem *load = load_iter.Item(); load_iter.Next()) {
                // A reader in another netlist (an external net) keeps the mark of its own
                // netlist's tracker.
                Instance *reader = static_cast<PortRef *>(load->Key())->GetInst();
                if (reader->Owner() == _netlist && !IsCandidate(reader)) reader->SetWorkMark(_stamp);
            }
        }
        inst->SetWorkMark(all_readers ? _spread : _stamp);
        _spread_given |= all_readers;
    }
    void Deleted(Instance *) override {}

    // Whether a sweep must visit the instance.
    unsigned Visits(const Instance *inst) const { return !_complete || IsCandidate(inst); }
    // The instance's simplification changed nothing.
    void Settled(Instance *inst)
    {
        inst->SetWorkMark(0);
        // No instance carries the spread mark before the first one is given.
        if (!_spread_given) return;
        // The instances whose marked readers it was: the drivers of its nets (drivers come
        // first on a net; a RAM net mixes them in). A net beyond kMaxReaders left its
        // drivers unspread.
        PortRefIterator iter;
        for (iter.First(inst->GetPortRefs()); PortRefEntry *item = iter.Item(); iter.Next()) {
            const Net *net = static_cast<const PortRef *>(item->Value())->GetNet();
            const unsigned drivers = net ? net->NumOfDriverRefs() : 0;
            if (!drivers || net->NumOfPortRefs() > kMaxReaders) continue;
            if (drivers == 1) {
                if (Instance *driver = net->Driver()) {
                    Unspread(driver);
                    continue;
                }
            }
            const unsigned ram = net->IsRamNet();
            NetRefIterator ref_iter;
            for (ref_iter.First(net->GetPortRefs()); NetRefItem *ref_item = ref_iter.Item(); ref_iter.Next()) {
                const PortRef *ref = static_cast<const PortRef *>(ref_item->Key());
                if (!ref->IsDriver()) {
                    if (ram) continue;
                    break;
                }
                Unspread(ref->GetInst());
            }
        }
    }
    // A full sweep has run under the tracker.
    void SetComplete() { _complete = 1; }

private:
    // Readers of a net beyond this many are left to the full sweeps (a broad net's readers
    // look at its driver's inputs only through rules on few references).
    static constexpr unsigned kMaxReaders = 64;

    // A candidate whose readers were all marked stays a candidate without that.
    void Unspread(Instance *inst) const
    {
        if (inst->WorkMark() == _spread) inst->SetWorkMark(_stamp);
    }

    // The tracker's marks: _stamp for a candidate, _spread for a candidate whose readers are
    // all marked.
    unsigned IsCandidate(const Instance *inst) const
    {
        const unsigned mark = inst->WorkMark();
        return mark == _stamp || mark == _spread;
    }

    const Netlist *_netlist;
    unsigned _stamp;
    unsigned _spread;
    unsigned _complete;
    unsigned _spread_given = 0;
    SimplifyCandidates *_previous;
    static inline SimplifyCandidates *_active = nullptr;
};

// Whether dangling-logic removal from the roots, run again right after a run, could remove
// more (defined with the removal).
unsigned RootSweepMayRemoveMore(const Netlist *netlist);
// Deletes the net buses left without nets (defined with the removal, which ends with it).
void DeleteEmptyNetBuses(Netlist *netlist);

} // namespace

// ---- The driver ----

void Netlist::PostElaborationOptimize()
{
    // A package holds declarations only; its netlist is left as elaborated.
    if (IsPackage(this)) return;
    ResolveWiredNets();
    unsigned verilog = IsVerilog();
    // Both register steps look at flip-flops and latches only.
    const unsigned registers = MayHaveRegisters();
    if (verilog && registers) ConvertSelfLoadingAsyncDffs();
    if (registers && RuntimeVariables::GetInt("db_infer_set_reset_registers")) {
        unsigned preserve_x = RuntimeVariables::GetInt("db_preserve_x") ? 1 : 0;
        Net *gnd = nullptr;
        Net *pwr = nullptr;
        MapIterator iter;
        InstTableIterator inst_iter;
        for (inst_iter.First(_insts); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
            static_cast<Instance *>(item->Value())->InferSetResetRegister(preserve_x, &gnd, &pwr);
        }
    }
    unsigned wide = RuntimeVariables::GetInt("db_infer_wide_operators") &&
                    RuntimeVariables::GetInt("db_infer_wide_operators_post_elaboration");
    auto infer_wide = [this]() {
        Set done(POINTER_HASH, NumOfInsts() + 1);
        MapIterator iter;
        for (iter.First(_net_buses); MapItem *item = iter.Item(); iter.Next()) {
            static_cast<NetBus *>(item->Value())->InferWideOperators(&done);
        }
        RemoveDanglingLogic(1);
    };
    // Wide inference ends with a removal from the roots; the removal that follows it is
    // left out where it would find nothing more.
    auto remove_dangling_after = [this](unsigned inferred) {
        if (!inferred || RootSweepMayRemoveMore(this)) RemoveDanglingLogic(1);
    };
    if (wide) infer_wide();
    unsigned ram_writes = 0;
    if (RuntimeVariables::GetInt("db_change_inplace_ram_blocking_write_before_read")) {
        ChangeInplaceRamBlockingWrites();
        ram_writes = 1;
    } else if (MayHaveRamNets()) {
        // Reads of a process that writes part of a RAM word blocking (marked by elaboration)
        // take those writes' data here: the writer forwards whole words only.
        Array marked(2);
        InstTableIterator inst_iter;
        for (inst_iter.First(_insts); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
            Instance *inst = static_cast<Instance *>(item->Value());
            if (inst->GetAtt(" forward_blocking_writes")) marked.InsertLast(inst);
        }
        for (unsigned i = 0; i < marked.Size(); i++) {
            Instance *inst = static_cast<Instance *>(marked.At(i));
            inst->RemoveAtt(" forward_blocking_writes");
            inst->ForwardBlockingWrites();
        }
        ram_writes = marked.Size() ? 1 : 0;
    }
    remove_dangling_after(wide && !ram_writes);
    // The netlist is as a removal from the roots leaves it: where simplification changes no
    // instance, the removal that follows it is left out unless it could find more.
    // Nor where it changed none and elimination only merged instances into partners that read
    // the same nets: every object such a merge deletes has its paths to the roots taken over
    // by what stays (its partner, the net its output joined), so the removal would find nothing.
    unsigned may_strand = 0;
    unsigned watch_changed = 0;
    {
        ChangeWatch watch;
        {
            // After the first full simplification sweep, simplification visits only candidates.
            SimplifyCandidates candidates(this);
            OptimizeInstances();
            may_strand = watch.Changed();
            if (RuntimeVariables::GetInt("db_cse")) {
                (void)TakeCseStrandingMerges();
                if (Cse()) may_strand = 1;
            }
        }
        if (verilog && RuntimeVariables::GetInt("veri_extract_multiport_rams")) CheckWritePortBlockingMix();
        watch_changed = watch.Changed();
        if (!watch_changed) may_strand = 0;
    }
    if (wide) infer_wide();
    remove_dangling_after(wide || !may_strand);
    // A merge may have deleted the last net of a bus; the removal would have deleted the bus.
    if (!wide && watch_changed && !may_strand) DeleteEmptyNetBuses(this);
    (void)CheckConnectivity(0);
    if (RuntimeVariables::GetInt("db_mark_flops_driving_user_nets")) MarkFlopsDrivingUserNets();
}

void Netlist::ConvertSelfLoadingAsyncDffs()
{
    Net *gnd = nullptr;
    Net *x = nullptr;
    InstTableIterator inst_iter;
    for (inst_iter.First(_insts); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        Instance *inst = static_cast<Instance *>(item->Value());
        if (inst->Type() != PRIM_DFF) continue;
        Net *q = inst->GetOutput();
        Net *val = inst->GetAsyncValNet();
        if (!q || val != q) continue;
        Netlist *view = inst->View();
        Net *d = inst->GetInput();
        Net *c = inst->GetAsyncCondNet();
        Net *m = Mux(d, q, c, inst->Linefile());
        if (!gnd) gnd = CreateGnd(0);
        if (!x) x = CreateX(0);
        inst->Disconnect(view->GetInput());
        inst->Connect(view->GetInput(), m);
        inst->Disconnect(view->GetAsyncCond());
        inst->Connect(view->GetAsyncCond(), gnd);
        inst->Disconnect(view->GetAsyncValue());
        inst->Connect(view->GetAsyncValue(), x);
    }
}

// ---- Instance simplification ----

void Netlist::OptimizeInstances()
{
    if (!NumOfInsts()) return;
    const OptimizeSettingsScope settings;
    unsigned changed = 0;
    InstanceQueue work(this);
    SimplifyCandidates *candidates = SimplifyCandidates::Of(this);
    auto visit = [&](Instance *inst) -> unsigned {
        if (candidates && !candidates->Visits(inst)) return 0;
        work.Forget(inst);
        // It stays a candidate: its drivers keep the marks that count its readers marked.
        if (IsHierarchical(inst)) return 0;
        unsigned result = inst->Optimize();
        if (!result && candidates) candidates->Settled(inst);
        return result;
    };
    for (unsigned sweep = 0; sweep < kMaxFullSweeps; sweep++) {
        unsigned sum = 0;
        if (sweep % 2 == 0) {
            InstTableIterator inst_iter;
            for (inst_iter.First(_insts); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) sum += visit(static_cast<Instance *>(item->Value()));
        } else {
            InstTableIterator inst_iter;
            for (inst_iter.Last(_insts); InstTableItem *item = inst_iter.Item(); inst_iter.Previous()) sum += visit(static_cast<Instance *>(item->Value()));
        }
        if (candidates) candidates->SetComplete();
        if (!sum) break;
        changed = 1;
        while (Instance *inst = work.Pop()) {
            if (!inst->Optimize() && candidates) candidates->Settled(inst);
        }
    }
    if (changed) RemoveDanglingLogic(0);
}

void Netlist::ChangeInplaceRamBlockingWrites()
{
    // Writes that a read or a later write could not take over keep their mark, so that
    // the writer and blasting still see them as blocking.
    Set unresolved(POINTER_HASH, 2);
    InstTableIterator inst_iter;
    for (inst_iter.First(_insts); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        static_cast<Instance *>(item->Value())->ForwardBlockingWrites(&unresolved);
    }
    Array writes(4);
    for (inst_iter.First(_insts); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        Instance *inst = static_cast<Instance *>(item->Value());
        unsigned type = inst->Type();
        if (type != OPER_WRITE_PORT && type != OPER_CLOCKED_WRITE_PORT) continue;
        inst->ResolveLaterBlockingWrites(&unresolved);
        writes.InsertLast(inst);
    }
    for (unsigned i = 0; i < writes.Size(); i++) {
        Instance *inst = static_cast<Instance *>(writes.At(i));
        if (!unresolved.Get(inst)) inst->ClearBlockingMark();
    }
}

void Netlist::CheckWritePortBlockingMix()
{
    if (!MayHaveRamNets()) return;
    MapIterator iter;
    NetTableIterator net_iter;
    for (net_iter.First(_nets); NetTableItem *item = net_iter.Item(); net_iter.Next()) {
        Net *ram = static_cast<Net *>(item->Value());
        if (!ram->IsRamNet()) continue;
        Instance *previous = nullptr;
        NetRefIterator ref_iter;
        for (ref_iter.Last(ram->GetPortRefs()); NetRefItem *ref_item = ref_iter.Item(); ref_iter.Previous()) {
            PortRef *ref = static_cast<PortRef *>(ref_item->Key());
            if (ref->GetPort()->GetDir() == DIR_IN) continue;
            Instance *w = ref->GetInst();
            Instance *p = previous;
            previous = w;
            if (!p) continue;
            const char *pid = p->GetAttValue(" PROCESS_ID");
            const char *wid = w->GetAttValue(" PROCESS_ID");
            if (!pid || !wid || !Strings::equal(pid, wid)) continue;
            Net *pc = p->GetControl();
            Net *wc = w->GetControl();
            if (!pc || !wc) continue;
            if (!(wc->IsPwr() || pc->IsPwr() || wc->IsEquivalentTo(pc))) continue;
            if (p->IsRamWritePortImmediateUpdate() != w->IsRamWritePortImmediateUpdate()) {
                w->Error("mix of blocking and non-blocking assignments on write-port is not supported");
                break;
            }
        }
    }
}

// ---- Connectivity ----

unsigned Netlist::CheckConnectivity(unsigned silent)
{
    unsigned result = 0;
    NetTableIterator net_iter;
    for (net_iter.First(_nets); NetTableItem *item = net_iter.Item(); net_iter.Next()) {
        if (static_cast<Net *>(item->Value())->CheckDrivers(silent)) {
            result = 1;
            break;
        }
    }
    InstTableIterator inst_iter;
    for (inst_iter.First(_insts); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        Instance *inst = static_cast<Instance *>(item->Value());
        Netlist *view = inst->View();
        DRAVIK_ASSERT(view && "_view");
        if (!view || inst->NumOfPortRefs() == view->NumOfPorts()) continue;
        MapIterator port_iter;
        for (port_iter.First(view->GetPorts()); MapItem *port_item = port_iter.Item(); port_iter.Next()) {
            Port *port = static_cast<Port *>(port_item->Value());
            Net *inner = port->GetNet();
            if (port->GetDir() != DIR_IN || !inner || inst->GetNet(port)) continue;
            if (port->GetAtt("pg_type")) {
                inst->Warning("pg pin '%s' is not connected on this instance", port->Name());
            } else if (inner->NumOfPorts() > 1 || inner->NumOfPortRefs()) {
                inst->Warning("input port '%s' remains unconnected for this instance", port->Name());
            } else {
                inst->Warning("input port '%s' is not connected on this instance", port->Name());
            }
        }
    }
    return result;
}

namespace {

unsigned IsWideRegisterType(unsigned type) { return type >= OPER_WIDE_DFF && type <= OPER_WIDE_DLATCH; }

// Every non-input reference of inst has no net or a user-declared one.
unsigned OutputsOnUserNets(const Instance *inst)
{
    PortRefIterator iter;
    for (iter.First(inst->GetPortRefs()); PortRefEntry *item = iter.Item(); iter.Next()) {
        const PortRef *ref = static_cast<const PortRef *>(item->Value());
        if (ref->IsInput()) continue;
        if (ref->GetNet() && !ref->GetNet()->IsUserDeclared()) return 0;
    }
    return 1;
}

unsigned IsBufferLike(unsigned type) { return type == OPER_WIDE_BUFFER || type == OPER_WIDE_TRISTATE; }

} // namespace

void Netlist::MarkFlopsDrivingUserNets()
{
    InstTableIterator inst_iter;
    for (inst_iter.First(_insts); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        Instance *inst = static_cast<Instance *>(item->Value());
        unsigned type = inst->Type();
        const char *mark = nullptr;
        if (IsWideRegisterType(type)) {
            if (OutputsOnUserNets(inst)) {
                mark = "1";
            } else {
                unsigned through_buffers = 1;
                PortRefIterator ref_iter;
                for (ref_iter.First(inst->GetPortRefs()); PortRefEntry *ref_item = ref_iter.Item(); ref_iter.Next()) {
                    const PortRef *ref = static_cast<const PortRef *>(ref_item->Value());
                    if (ref->IsInput() || !ref->GetNet()) continue;
                    NetRefIterator load_iter;
                    for (load_iter.First(ref->GetNet()->GetPortRefs()); NetRefItem *load = load_iter.Item(); load_iter.Next()) {
                        const PortRef *reader = static_cast<const PortRef *>(load->Key());
                        if (!reader->IsInput()) continue;
                        Instance *r = reader->GetInst();
                        if (!IsBufferLike(r->Type()) || !OutputsOnUserNets(r)) through_buffers = 0;
                    }
                }
                if (through_buffers) mark = "2";
            }
        } else if (IsBitRegisterType(type)) {
            Net *q = inst->GetOutput();
            if (!q) continue;
            if (q->IsUserDeclared()) {
                mark = "1";
            } else {
                NetRefIterator load_iter;
                for (load_iter.First(q->GetPortRefs()); NetRefItem *load = load_iter.Item(); load_iter.Next()) {
                    const PortRef *reader = static_cast<const PortRef *>(load->Key());
                    if (!reader->IsInput()) continue;
                    Instance *r = reader->GetInst();
                    unsigned rtype = r->Type();
                    if (rtype == PRIM_BUF || rtype == PRIM_TRI) {
                        if (r->GetInput() == q && r->GetOutput() && r->GetOutput()->IsUserDeclared()) {
                            mark = "2";
                            break;
                        }
                    } else if (IsBufferLike(rtype) && reader->GetPort() != r->View()->GetControl()) {
                        if (OutputsOnUserNets(r)) mark = "2";
                    }
                }
            }
        }
        if (mark) inst->AddAtt(new Att("user_net_driver", mark));
    }
}

// ---- Dangling-logic removal ----

namespace {

unsigned IsRegisterInst(const Instance *inst) { return inst && IsBitRegisterType(inst->Type()); }

void RegisterMessage(const Instance *inst, const Net *net)
{
    if (IsRegisterInst(inst)) ReportOptimizedRegister(inst, net, "dangling logic removal");
}

unsigned RamNetWithoutUse(const Net *net)
{
    return net->IsRamNet() && !net->NumOfPortRefs() && !net->HasUserAttributes();
}

// A removal from the roots keeps exactly what its roots reach, and what it deletes lies on no
// path from a root, so a second run finds the same roots and deletes nothing; except that a
// RAM net with attributes stops being a root once it has lost its last reference.
unsigned RootSweepMayRemoveMore(const Netlist *netlist)
{
    if (!netlist->MayHaveRamNets()) return 0;
    MapIterator iter;
    NetTableIterator net_iter;
    for (net_iter.First(netlist->GetNets()); NetTableItem *item = net_iter.Item(); net_iter.Next()) {
        const Net *net = static_cast<const Net *>(item->Value());
        if (net->NumOfAtts() && RamNetWithoutUse(net)) return 1;
    }
    return 0;
}

// An instance that the local sweep may delete.
unsigned LocalSweepDeletes(const Instance *inst, unsigned preserve_user_instances)
{
    Netlist *view = inst->View();
    DRAVIK_ASSERT(view && "_view");
    if (!view || inst->NumOfPortRefs() == view->NumOfPorts()) return 0;
    if (preserve_user_instances && view->Type() == CELL_TYPE_USER) return 0;
    if (view->IsAssertion() || view->Type() == 138 || inst->GetFsm()) return 0;
    PortRefIterator iter;
    for (iter.First(inst->GetPortRefs()); PortRefEntry *item = iter.Item(); iter.Next()) {
        const PortRef *ref = static_cast<const PortRef *>(item->Value());
        if (ref->GetNet() && !ref->IsInput()) return 0;
    }
    return 1;
}

void DeleteEmptyNetBuses(Netlist *netlist)
{
    MapIterator iter;
    for (iter.First(netlist->GetNetBuses()); MapItem *item = iter.Item(); iter.Next()) {
        NetBus *bus = static_cast<NetBus *>(item->Value());
        if (bus->IsEmpty()) delete bus;
    }
}

} // namespace

void Netlist::RemoveDanglingLogic(unsigned from_roots)
{
    if (IsPackage(this)) return;
    unsigned preserve_user_nets = RuntimeVariables::GetInt("db_preserve_user_nets");
    unsigned preserve_user_instances = RuntimeVariables::GetInt("db_preserve_user_instances");
    unsigned allow_external = RuntimeVariables::GetInt("db_allow_external_nets");
    if (!from_roots) {
        // Net pass and instance pass, driven by work lists of what a deletion touched. An
        // object is pending while it carries the pass's mark. The first round walks the nets
        // and then the instances in table order instead of listing them all first: a net pass
        // deletes only the net it looks at, and an instance pass makes no other instance
        // deletable, so the order and the outcome are those of a full list.
        const unsigned pending = DesignObj::NewPassStamp();
        const unsigned handled = DesignObj::NewPassStamp();
        auto enqueue = [pending](Array *queue, DesignObj *obj) {
            if (obj->PassMark() == pending) return;
            obj->SetPassMark(pending);
            queue->InsertLast(obj);
        };
        auto take = [pending](DesignObj *obj) {
            if (obj->PassMark() != pending) return 0;
            obj->SetPassMark(0);
            return 1;
        };
        Array net_queue(16);
        Array inst_queue(16);
        // Deletes a dangling net; its instances go on the list.
        auto visit_net = [&](Net *net) {
            if (preserve_user_nets && net->IsUserDeclared()) return;
            if (net->NumOfAtts() && !RamNetWithoutUse(net)) return;
            if (!net->IsDangling()) return;
            if (net->IsUserDeclared()) RegisterMessage(net->Driver(), net);
            NetRefIterator ref_iter;
            for (ref_iter.First(net->GetPortRefs()); NetRefItem *ref = ref_iter.Item(); ref_iter.Next()) {
                enqueue(&inst_queue, static_cast<PortRef *>(ref->Key())->GetInst());
            }
            delete net;
        };
        // Deletes an instance that drives nothing; its nets go on the list.
        auto visit_inst = [&](Instance *inst) {
            if (!LocalSweepDeletes(inst, preserve_user_instances)) return;
            PortRefIterator ref_iter;
            for (ref_iter.First(inst->GetPortRefs()); PortRefEntry *ref = ref_iter.Item(); ref_iter.Next()) {
                Net *net = static_cast<PortRef *>(ref->Value())->GetNet();
                if (net && net->Owner() == this) enqueue(&net_queue, net);
            }
            delete inst;
        };
        MapIterator iter;
        NetTableIterator net_iter;
        for (net_iter.First(_nets); NetTableItem *item = net_iter.Item(); net_iter.Next()) visit_net(static_cast<Net *>(item->Value()));
        // The instances of deleted nets first, then every other one in table order.
        for (unsigned i = 0; i < inst_queue.Size(); i++) {
            Instance *inst = static_cast<Instance *>(inst_queue.At(i));
            if (!take(inst)) continue;
            inst->SetPassMark(handled);
            visit_inst(inst);
        }
        inst_queue.Reset();
        InstTableIterator inst_iter;
        for (inst_iter.First(_insts); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
            Instance *inst = static_cast<Instance *>(item->Value());
            if (inst->PassMark() != handled) visit_inst(inst);
        }
        while (net_queue.Size()) {
            for (unsigned i = 0; i < net_queue.Size(); i++) {
                Net *net = static_cast<Net *>(net_queue.At(i));
                if (take(net)) visit_net(net);
            }
            net_queue.Reset();
            for (unsigned i = 0; i < inst_queue.Size(); i++) {
                Instance *inst = static_cast<Instance *>(inst_queue.At(i));
                if (take(inst)) visit_inst(inst);
            }
            inst_queue.Reset();
        }
        DeleteEmptyNetBuses(this);
        return;
    }

    // What is kept carries the pass's mark. The walks over the tables for roots also list,
    // in table order, what was unmarked when they passed it: only those can be deleted (a
    // mark is never taken back), so the deletions read no object that is kept.
    const unsigned marked = DesignObj::NewPassStamp();
    Array unmarked_nets(16);
    Array unmarked_insts(16);
    MapIterator iter;
    for (iter.First(_ports); MapItem *item = iter.Item(); iter.Next()) {
        MarkFaninCone(static_cast<Port *>(item->Value())->GetNet(), marked);
    }
    NetTableIterator net_iter;
    for (net_iter.First(_nets); NetTableItem *item = net_iter.Item(); net_iter.Next()) {
        Net *net = static_cast<Net *>(item->Value());
        if (net->PassMark() == marked) continue;
        unsigned root = 0;
        if (preserve_user_nets && net->IsUserDeclared()) {
            root = 1;
        } else if (net->NumOfAtts()) {
            root = RamNetWithoutUse(net) ? 0 : 1;
        } else if (net->Driver() && IsRegisterInst(net->Driver()) && net->Driver()->GetFsm()) {
            root = 1;
        } else if (allow_external) {
            NetRefIterator ref_iter;
            for (ref_iter.First(net->GetPortRefs()); NetRefItem *ref = ref_iter.Item(); ref_iter.Next()) {
                if (static_cast<PortRef *>(ref->Key())->GetInst()->Owner() != this) root = 1;
            }
            SetIterator port_iter;
            for (port_iter.First(net->GetPorts()); SetItem *port = port_iter.Item(); port_iter.Next()) {
                Port *p = static_cast<Port *>(port->Key());
                if (p->Owner() != this && p->GetDir() != DIR_IN) root = 1;
            }
        }
        if (root) MarkFaninCone(net, marked);
        else unmarked_nets.InsertLast(net);
    }
    InstTableIterator inst_iter;
    for (inst_iter.First(_insts); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        Instance *inst = static_cast<Instance *>(item->Value());
        if (inst->PassMark() == marked) continue;
        Netlist *view = inst->View();
        unsigned root = 0;
        if (allow_external) {
            PortRefIterator ref_iter;
            for (ref_iter.First(inst->GetPortRefs()); PortRefEntry *ref = ref_iter.Item(); ref_iter.Next()) {
                const PortRef *pr = static_cast<const PortRef *>(ref->Value());
                if (!pr->IsInput() && pr->GetNet() && pr->GetNet()->Owner() != this) root = 1;
            }
        }
        if (preserve_user_instances && (!view || view->Type() == CELL_TYPE_USER)) root = 1;
        if (view && (view->IsAssertion() || view->Type() == 138)) root = 1;
        if (!root) {
            unmarked_insts.InsertLast(inst);
            continue;
        }
        inst->SetPassMark(marked);
        PortRefIterator ref_iter;
        for (ref_iter.First(inst->GetPortRefs()); PortRefEntry *ref = ref_iter.Item(); ref_iter.Next()) {
            const PortRef *pr = static_cast<const PortRef *>(ref->Value());
            if (pr->GetPort()->GetDir() != DIR_OUT) MarkFaninCone(pr->GetNet(), marked);
        }
    }
    // Deleting an instance deletes no other object, nor a net.
    for (unsigned i = 0; i < unmarked_insts.Size(); i++) {
        Instance *inst = static_cast<Instance *>(unmarked_insts.At(i));
        if (inst->PassMark() == marked) continue;
        Net *q = IsRegisterInst(inst) ? inst->GetOutput() : nullptr;
        if (q) RegisterMessage(inst, q);
        delete inst;
    }
    for (unsigned i = 0; i < unmarked_nets.Size(); i++) {
        Net *net = static_cast<Net *>(unmarked_nets.At(i));
        if (net->PassMark() != marked) delete net;
    }
    DeleteEmptyNetBuses(this);
}

namespace {

// The references from which an instance's inputs are looked at for drivers they share.
constexpr unsigned kSharedDriverRefs = 8;

// Drops the first walked entries of the fan-in walk's list; the index of the next one.
[[gnu::noinline]] unsigned DropWalkedNets(Array *work, unsigned walked)
{
    work->Remove(0, walked);
    return 0;
}

} // namespace

void Netlist::MarkFaninCone(Net *net, unsigned stamp)
{
    if (!net || net->PassMark() == stamp) return;
    net->SetPassMark(stamp);
    if (net->Owner() != this) return;
    // The nets marked and not walked yet, walked in the order they were marked; the walked
    // ones at the front are dropped now and then, so that the array holds about the walk's
    // front rather than the whole cone.
    Array work(16);
    work.InsertLast(net);
    for (unsigned i = 0; i < work.Size(); i++) {
        if (i >= 4096 && 2 * i >= work.Size()) i = DropWalkedNets(&work, i);
        // Memory hints for the nets the walk takes next, each stage reading what the one
        // before fetched: a net's driver reference and reference set; the driving instance;
        // that instance's reference map.
        if (i + 6 < work.Size()) {
            const Net *ahead = static_cast<const Net *>(work.At(i + 6));
            if (ahead->NumOfDriverRefs() > 1 || ahead->IsRamNet()) ahead->GetPortRefs()->PrefetchSlots();
            if (ahead->DriverRef()) __builtin_prefetch(ahead->DriverRef());
        }
        if (i + 4 < work.Size()) {
            const PortRef *driver = static_cast<const Net *>(work.At(i + 4))->DriverRef();
            if (driver) __builtin_prefetch(driver->GetInst());
        }
        if (i + 2 < work.Size()) {
            const PortRef *driver = static_cast<const Net *>(work.At(i + 2))->DriverRef();
            if (driver) __builtin_prefetch(driver->GetInst()->GetPortRefs());
        }
        Net *current = static_cast<Net *>(work.At(i));
        // Marks the instance of a driver reference and takes its inputs.
        auto take_driver = [&](const PortRef *ref) {
            Instance *inst = ref->GetInst();
            DRAVIK_ASSERT(inst && "_the_inst");
            if (inst->PassMark() == stamp) return;
            inst->SetPassMark(stamp);
            // Marks an input net; the net to walk, null when it is marked already or of
            // another netlist.
            auto mark = [&](const PortRef *in) __attribute__((always_inline)) -> Net * {
                if (in->IsOutput()) return nullptr;
                Net *input = in->GetNet();
                if (!input || input->PassMark() == stamp) return nullptr;
                input->SetPassMark(stamp);
                return input->Owner() == this ? input : nullptr;
            };
            const PortRefTable *refs = inst->GetPortRefs();
            if (refs->Size() < kSharedDriverRefs) {
                refs->EachRef([&](const PortRef *in) __attribute__((always_inline)) {
                    if (Net *input = mark(in)) work.InsertLast(input);
                });
                return;
            }
            // The inputs of a wide instance are mostly the bits of buses that share their
            // driver: an input whose one driver is marked, or is the one of the input taken
            // last, is marked and not walked (its walk would take nothing). (A gate's few
            // inputs mostly have drivers of their own: the look would only add to their walks.)
            const Instance *last_driver = nullptr;
            refs->EachRef([&](const PortRef *in) __attribute__((always_inline)) {
                Net *input = mark(in);
                if (!input) return;
                if (input->NumOfDriverRefs() <= 1 && !input->IsRamNet()) {
                    const PortRef *driver = input->DriverRef();
                    if (!driver || driver->IsInput()) return;
                    const Instance *driving = driver->GetInst();
                    if (driving == last_driver || driving->PassMark() == stamp) return;
                    last_driver = driving;
                }
                work.InsertLast(input);
            });
        };
        // A net lists its drivers before its loads (a RAM net keeps them in any order), so
        // the walk ends at the first load instead of reading every load's reference; a net
        // with at most one driver reference has it as its driver, and its references are
        // not read at all.
        const unsigned drivers_first = !current->IsRamNet();
        if (drivers_first && current->NumOfDriverRefs() <= 1) {
            const PortRef *ref = current->DriverRef();
            if (ref && !ref->IsInput()) take_driver(ref);
            continue;
        }
        NetRefIterator iter;
        for (iter.First(current->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
            const PortRef *ref = static_cast<const PortRef *>(item->Key());
            if (ref->IsInput()) {
                if (drivers_first) break;
                continue;
            }
            take_driver(ref);
        }
    }
}

// ---- Common-subexpression elimination ----

unsigned Netlist::Cse()
{
    if (!NumOfInsts()) return 0;
    unsigned may_strand = 0;
    unsigned ram_ports = RuntimeVariables::GetInt("db_stop_cse_on_ram_ports") ? 0 : 1;
    const Instance::CseSettings settings = Instance::CseSettings::Current();
    // Visited instances carry a stamp of the round; each knows its own entry in the key map.
    // The map keeps its entries from round to round: a later round visits every instance as
    // the first does, but an instance untouched since the round before, whose key no other
    // instance has had, keeps its entry unread, as the look-up of its key would find nothing.
    Map keys(NUMBER_HASH, NumOfInsts() + 1);
    Set shared(NUMBER_HASH);
    // Eight to sixteen bits an instance: most keys are their instance's alone and find their
    // bit clear, and the bits, a twentieth of the room of the map's slots, stay in the caches
    // where the slots do not.
    unsigned entered_bits = 64;
    while (entered_bits < kMaxEnteredBits && entered_bits / 8 <= NumOfInsts()) entered_bits *= 2;
    BitArray entered(entered_bits);
    CseEntryWatch entry_watch(&keys);
    for (unsigned round = 0; round < kMaxFullSweeps; round++) {
        unsigned sum = 0;
        (void)TakeCseKeyCollisions();
        {
            // One sweep, then the work list of what its merges touched (their readers may now
            // be equal to others): every instance whose key changed is keyed again, so no two
            // instances are left with equal keys and a confirming sweep would merge nothing.
            const unsigned stamp = DesignObj::NewPassStamp();
            const Instance::CseRound visits = {&keys, &shared, stamp, round ? DesignObj::NewPassStamp() : 0,
                                               &entered, entered_bits - 1};
            InstanceQueue work(this);
            entry_watch.SetRound(&visits);
            InstTableIterator inst_iter;
            for (inst_iter.First(_insts); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
                sum += static_cast<Instance *>(item->Value())->Cse(visits, settings);
            }
            while (Instance *inst = work.Pop()) sum += inst->Cse(visits, settings, 1);
            entry_watch.SetRound(nullptr);
        }
        const unsigned collisions = TakeCseKeyCollisions();
        unsigned ram_merges = 0;
        if (ram_ports && MayHaveRamNets()) {
            // The RAM nets that still exist (merging may have taken some away).
            NetTableIterator net_iter;
            for (net_iter.First(_nets); NetTableItem *item = net_iter.Item(); net_iter.Next()) {
                Net *net = static_cast<Net *>(item->Value());
                if (net->IsRamNet()) ram_merges += net->MergeEquivalentRamPorts();
            }
        }
        sum += ram_merges;
        if (TakeCseStrandingMerges() || ram_merges) may_strand = 1;
        if (!sum) break;
        ChangeWatch watch;
        OptimizeInstances();
        if (watch.Changed()) may_strand = 1;
        // The round left every key in the map current and, without collisions, distinct; the
        // RAM ports as its RAM step found them. Where simplification then changed nothing, the
        // next round would merge nothing: it is left out.
        if (!collisions && !ram_merges && !watch.Changed()) break;
    }
    return may_strand;
}
