// Read-only analyses of nets: the driver check, the data-path dependency search, the
// structural and mergeability tests, and the constant folding of a net's cone.
#include "Net.h"

#include "Array.h"
#include "Instance.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Netlist.h"
#include "Port.h"
#include "PortRef.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"

namespace {

// PRIM_BUF passes its single input on, while an OPER_WIDE_BUFFER passes each bit on separately, so
// the walk has to pick the input that belongs to the output at hand.
unsigned IsBufferType(unsigned type) { return type == PRIM_BUF || type == OPER_WIDE_BUFFER; }

unsigned IsTristateLike(unsigned type) { return type == PRIM_TRI || type == PRIM_BUFIF1 || type == OPER_WIDE_TRISTATE; }

// The input bit of a word-level cell (inputs first) that corresponds to the output port of
// the reference: the port at p + w - n.
unsigned CorrespondingIndex(const PortRef *ref, unsigned *index)
{
    // Inputs come first and the w outputs last, so the outputs start at port n - w. With 16 ports
    // and 8 outputs, port 11 gives 11 + 8 - 16 = 3, the fourth input.
    Netlist *view = ref->GetInst()->View();
    unsigned p = view->IndexOfPort(ref->GetPort());
    unsigned n = view->NumOfPorts();
    unsigned w = view->OutputSize();
    // The numbers are unsigned, so a port ahead of the outputs must be turned away before the
    // subtraction, which would wrap around. *index is then left unset.
    if (p + w < n) return 0;
    *index = p + w - n;
    return 1;
}

Net *CorrespondingInput(const PortRef *ref)
{
    // Null stands both for a port that is not an output and for an input without a net, so callers
    // need one test only.
    unsigned index = 0;
    return CorrespondingIndex(ref, &index) ? ref->GetInst()->GetIndexedPortNet(index) : nullptr;
}

// The bit position of the reference's port inside the output bus of its word-level cell.
unsigned OutputBit(const PortRef *ref, unsigned *bit)
{
    Netlist *view = ref->GetInst()->View();
    unsigned p = view->IndexOfPort(ref->GetPort());
    unsigned n = view->NumOfPorts();
    unsigned w = view->OutputSize();
    // The same arithmetic as CorrespondingIndex, read here as a position in the bus. The caller
    // uses the bit to choose the matching bit of each data input, and must not read it after a 0.
    if (p + w < n || p + w - n >= w) return 0;
    *bit = p + w - n;
    return 1;
}

// Origins of these types are neither recorded nor held against another driver, so they cannot take
// part in a conflict. The write ports are among them: several may write the same net.
unsigned SkippedOriginType(unsigned type)
{
    switch (type) {
    case PRIM_Z:
    case PRIM_PULLUP:
    case PRIM_PULLDOWN:
    case PRIM_NMOS:
    case PRIM_PMOS:
    case PRIM_CMOS:
    case PRIM_TRAN:
    case PRIM_RCMOS:
    case PRIM_RNMOS:
    case PRIM_RPMOS:
    case PRIM_RTRAN:
    case OPER_WRITE_PORT:
    case OPER_CLOCKED_WRITE_PORT:
    case 115:  // the SVA match-item assignment cell
        return 1;
    default: return 0;
    }
}

// A recorded place of the driver scan: the origin reference, the driver reference of the net
// under check that led to it, and the hierarchical path walked.
struct DriverOrigin {
    // Copying the struct copies only the path pointer. Whoever takes over a path must therefore
    // null the other copy, as CheckDrivers does, or the string would be freed twice.
    PortRef *origin = nullptr;
    PortRef *driver = nullptr;
    char *path = nullptr;
};

// A missing origin or instance counts as a user cell, so the result can be compared without a null
// test.
unsigned OriginType(const PortRef *origin)
{
    Instance *inst = origin ? origin->GetInst() : nullptr;
    return inst ? inst->Type() : (unsigned)CELL_TYPE_USER;
}

// An origin of this kind cannot prove a conflict alone: a tristate may be off, and the inside of a
// user cell was not resolved. CheckDrivers needs at least one origin of another kind.
unsigned TristateOrUser(const PortRef *origin)
{
    Instance *inst = origin->GetInst();
    if (!inst->View()) return 1;
    unsigned type = inst->Type();
    return type == CELL_TYPE_USER || IsTristateLike(type);
}

// Walks backwards from a driver reference of net to the cell that really drives it, through
// buffers and into (and out of) instances of user netlists. Null when the walk ends without
// a reference (the driver reference is then skipped). *path receives the path walked (owned).
PortRef *FindOrigin(const Net *net, PortRef *start, char **path)
{
    *path = nullptr;
    Set visited(POINTER_HASH, 8);
    Set views(POINTER_HASH, 4);  // user views entered, against self-instantiation
    PortRef *current = start;
    for (;;) {
        // A reference met for the second time means a loop of buffers or feedthroughs. The walk
        // ends there and takes that reference as the origin.
        if (!visited.Insert(current)) return current;
        Instance *inst = current->GetInst();
        unsigned type = inst->Type();
        // A known cell that is not a buffer computes its output itself, so the walk has arrived.
        if (inst->View() && type != CELL_TYPE_USER && !IsBufferType(type)) return current;
        if (type == CELL_TYPE_USER) {
            Netlist *view = inst->View();
            // A user cell without contents is its own origin. So is one whose view was entered
            // before, which bounds the descent when a netlist contains itself.
            if (!view || !views.Insert(view)) return current;
            Net *inner = current->GetPort()->GetNet();
            if (!inner) return nullptr;
            Instance *inner_driver = inner->Driver();
            // The inner net is driven by an instance of the very netlist that holds this instance,
            // so going in would come back to the same place.
            if (inner_driver && inner_driver->View() == inst->Owner()) return current;
            // Nothing inside drives the port, but the inner net may also be tied to an input port
            // of the view. The walk then leaves through that input and goes on with the net
            // outside.
            if (!inner->DriverRef()) {
                // Through an input of the view back outside.
                Port *input = nullptr;
                SetIterator iter;
                for (iter.First(inner->GetPorts()); SetItem *item = iter.Item(); iter.Next()) {
                    Port *port = static_cast<Port *>(item->Key());
                    if (port->Owner() == view && port->GetDir() == DIR_IN) {
                        input = port;
                        break;
                    }
                }
                if (!input) return nullptr;
                PortRef *outer = inst->GetPortRef(input);
                Net *outer_net = outer ? outer->GetNet() : nullptr;
                if (!outer_net || outer_net == inner) return nullptr;
                PortRef *next = outer_net->DriverRef();
                if (!next || next == current) return nullptr;
                // The feedthrough leads back to the net under check, which thus adds no driver of
                // its own.
                if (outer_net == net) return nullptr;
                current = next;
                continue;
            }
            // The path grows at the front: entering u1 and then u2 inside it gives
            // "u2_dravik_hierarchy_separator_u1". It tells apart origins that are the same
            // reference inside a shared view but are reached through different instances.
            const char *name = inst->Name() ? inst->Name() : "";
            char *longer = *path ? Strings::concat(name, "_dravik_hierarchy_separator_", *path) : Strings::dup(name);
            // The old path is freed only after the longer one has been built from it.
            Strings::free(*path);
            *path = longer;
            current = inner->DriverRef();
            continue;
        }
        // A buffer: on to the driver of its input.
        Net *input = type == PRIM_BUF ? inst->GetInput() : CorrespondingInput(current);
        // A buffer without an input, or one fed by the net under check itself, contributes no
        // value, so its driver reference is skipped.
        if (!input || input == net) return nullptr;
        current = input->DriverRef();
        if (!current) return nullptr;
    }
}

} // namespace

// ---- Driver check ----

unsigned Net::CheckDrivers(unsigned silent)
{
    // A driven net with one driver reference has nothing to report; its references and its
    // driver are not read (the drivers of any net but a RAM net are its first references).
    if (DriverRef() && !IsRamNet() && NumOfDriverRefs() < 2) return 0;
    Instance *main_driver = Driver();
    // A force is meant to override other drivers, so a net whose main driver is one is not checked
    // further.
    if (main_driver && main_driver->Type() == PRIM_FORCE) return 0;
    Array drivers(4);
    NetRefIterator iter;
    for (iter.First(&_portrefs); NetRefItem *item = iter.Item(); iter.Next()) {
        PortRef *ref = static_cast<PortRef *>(item->Key());
        // Driver references stand ahead of the loads, so the first load ends the scan and a large
        // fan-out is not read.
        if (!ref->IsDriver()) break;
        drivers.InsertLast(ref);
    }
    if (drivers.Size() >= 2) {
        // The first origin that counts is kept here, and each later one is compared with it. The
        // scan stops at the first conflict, so one call reports one pair of drivers.
        DriverOrigin recorded;
        unsigned conflict = 0;
        for (unsigned i = 0; i < drivers.Size() && !conflict; i++) {
            PortRef *driver = static_cast<PortRef *>(drivers.At(i));
            DriverOrigin current;
            current.driver = driver;
            current.origin = FindOrigin(this, driver, &current.path);
            if (!current.origin) {
                Strings::free(current.path);
                continue;
            }
            unsigned skip = 0;
            // The same origin reached over the same path, or from the same driving instance, is
            // one driver seen twice. Two instances u1 and u2 of one view share the origin
            // reference, but their paths and driving instances differ, so both count.
            if (recorded.origin && current.origin == recorded.origin &&
                (Strings::equal(current.path, recorded.path) ||
                 current.driver->GetInst() == recorded.driver->GetInst())) {
                skip = 1;
            }
            Instance *origin_inst = current.origin->GetInst();
            // Drivers with a strength are resolved by strength, so they do not conflict with
            // others.
            if (origin_inst->GetAtt("strength0") || origin_inst->GetAtt("strength1")) skip = 1;
            unsigned type = OriginType(current.origin);
            unsigned candidate = 0;
            if (skip) {
            } else if (type == PRIM_PWR || type == PRIM_GND || type == PRIM_X) {
                // Equal constants agree: two PRIM_PWR drivers are no conflict, while PRIM_PWR
                // against PRIM_GND or against a gate is a candidate.
                if (!recorded.origin) {
                    recorded = current;
                    // The path now belongs to recorded. Nulling it here keeps the free at the end
                    // of the turn from taking it away.
                    current.path = nullptr;
                } else if (OriginType(recorded.origin) != type) {
                    candidate = 1;
                }
            } else if (SkippedOriginType(type)) {
            } else if (IsTristateLike(type) && (!origin_inst->GetControl() || origin_inst->GetControl()->IsGnd())) {
            } else if (!recorded.origin) {
                recorded = current;
                current.path = nullptr;
            } else {
                candidate = 1;
            }
            if (candidate) {
                // The firm driver of the pair, if there is one, is moved into recorded. A tristate
                // followed by an AND gate is swapped and reported; two tristates are swapped too,
                // but recorded is still a tristate and the scan goes on.
                if (TristateOrUser(recorded.origin)) {
                    DriverOrigin swap = recorded;
                    recorded = current;
                    current = swap;
                }
                if (!TristateOrUser(recorded.origin)) {
                    conflict = 1;
                    if (!silent) {
                        Instance *at = current.driver->GetInst();
                        // The error is placed at the driving instance when that has a source
                        // position, else at the net.
                        const DesignObj *where = at->Linefile() ? static_cast<const DesignObj *>(at) : this;
                        where->Error("net '%s' is constantly driven from multiple places", DisplayName());
                        Instance *other = recorded.driver->GetInst();
                        if (other->Linefile()) other->Error("found another driver here");
                    }
                }
            }
            // After a swap this frees the path of the origin that was displaced, so each path is
            // freed once.
            Strings::free(current.path);
        }
        Strings::free(recorded.path);
        // Only a conflict gives 1. A net without a driver is warned about below, but the result
        // stays 0.
        if (conflict) return 1;
    }
    if (silent || DriverRef()) return 0;
    // A net with ports may get its value from outside the netlist, and one without references has
    // nobody reading it.
    if (NumOfPorts() || !NumOfPortRefs()) return 0;
    if (GetAtt(" global_clocking_ref") || GetAtt(" default_disable_ref")) return 0;
    if (IsRamNet() && RuntimeVariables::GetInt("db_skip_no_driver_warning_for_ram")) return 0;
    if (IsUserDeclared()) {
        Warning("net '%s' does not have a driver", Name());
        return 0;
    }
    // A net not declared by the user may have a name that means nothing to them, so the warning
    // goes to the first named pin of a user-declared instance, as "inst.port". Failing that, the
    // user's bus is named, and the net itself last.
    for (iter.First(&_portrefs); NetRefItem *item = iter.Item(); iter.Next()) {
        PortRef *ref = static_cast<PortRef *>(item->Key());
        Instance *inst = ref->GetInst();
        if (!ref->GetPort()->Name() || !inst->Name() || !inst->IsUserDeclared()) continue;
        char *text = Strings::concat(inst->Name(), ".", ref->GetPort()->Name());
        inst->Warning("net '%s' does not have a driver", text);
        Strings::free(text);
        return 0;
    }
    if (NetBus *bus = Bus(); bus && bus->IsUserDeclared()) {
        bus->Warning("net '%s' does not have a driver", Name());
    } else {
        Warning("net '%s' does not have a driver", Name());
    }
    return 0;
}

// ---- Dependency through data paths ----

namespace {

// The data inputs behind a net's driver, in the order the search follows them; 0 when a
// required input is missing (the search gives 0 there).
unsigned DataInputs(const Net *net, Array *out)
{
    // No driver gives 1 with nothing added, so the search simply ends at this net. Entries may be
    // null, and the callers have to pass over them.
    PortRef *ref = net->DriverRef();
    if (!ref) return 1;
    Instance *inst = ref->GetInst();
    Netlist *view = inst->View();
    unsigned type = inst->Type();
    switch (type) {
    case PRIM_BUF: out->InsertLast(inst->GetInput()); return 1;
    case PRIM_MUX:
        // A missing data input gives nothing along its branch.
        out->InsertLast(inst->GetInput1());
        out->InsertLast(inst->GetInput2());
        return 1;
    case OPER_NTO1_MUX:
    case OPER_SELECTOR:
    case OPER_PRIO_SELECTOR:
        // Only data inputs are followed, not the select lines: a net that merely steers the choice
        // is no data dependency.
        for (unsigned i = 0; i < view->Input2Size(); i++) out->InsertLast(inst->GetInput2Net(i));
        out->InsertLast(inst->GetCinNet());
        return 1;
    case OPER_WIDE_BUFFER: out->InsertLast(CorrespondingInput(ref)); return 1;
    case OPER_WIDE_MUX: {
        unsigned bit = 0;
        if (!OutputBit(ref, &bit)) return 1;
        // Bits do not mix in a wide multiplexer, so output bit 3 depends on bit 3 of both data
        // inputs only.
        out->InsertLast(inst->GetInput1Bit(bit));
        out->InsertLast(inst->GetInput2Net(bit));
        return 1;
    }
    case OPER_WIDE_NTO1_MUX:
    case OPER_WIDE_SELECTOR: {
        unsigned bit = 0;
        unsigned width = view->OutputSize();
        // The width divides below, so zero has to be ruled out first.
        if (!width || !OutputBit(ref, &bit)) return 1;
        // The data inputs hold one word per branch: 12 data bits at width 4 make 3 branches, and
        // output bit 2 follows bit 2 of branches 0, 1 and 2.
        unsigned branches = view->Input2Size() / width;
        for (unsigned j = 0; j < branches; j++) out->InsertLast(inst->GetNet(view->GetDataBit(bit, j)));
        return 1;
    }
    // Any other cell computes a new value, so the data path ends at it.
    default: return 1;
    }
}

// A null target turns the search into another question: whether a net at constant Z lies on the
// data paths.
unsigned DependsOnHit(const Net *net, const Net *target) { return target ? net == target : net->IsZ(); }

} // namespace

// Searches backwards from this net and gives 1 when the target is reached. A visited set passed in
// is kept across calls, so nets entered by an earlier search are not followed again. not_found
// collects nets without a Z behind them and serves only searches with a null target; its entries
// hold only for the same stop_at_user.
unsigned Net::DependsOn(const Net *target, Set *visited, unsigned stop_at_user, Set *not_found) const
{
    Set local(POINTER_HASH, 4);
    if (RuntimeVariables::GetInt("db_use_iterative_algorithms")) {
        if (!visited) visited = &local;
        // Work list in insertion order.
        Set seen(POINTER_HASH, 8);
        seen.Insert(this);
        Array inputs(4);
        // The set grows while it is walked, so its size is read anew each turn. It drops
        // duplicates, which ends the search on loops.
        for (unsigned i = 0; i < seen.Size(); i++) {
            const Net *net = static_cast<const Net *>(seen.GetAt(i));
            if (!net) continue;
            if (DependsOnHit(net, target)) return 1;
            // The hit test stands before this one, so a user net can be the target even though the
            // search does not go past it.
            if (stop_at_user && net->Linefile()) continue;
            // This net is expanded even when the caller's visited set already holds it. For other
            // nets, being in the set ends the branch.
            if (!visited->Insert(net) && net != this) continue;
            inputs.Reset();
            if (!DataInputs(net, &inputs)) continue;
            for (unsigned k = 0; k < inputs.Size(); k++) {
                if (inputs.At(k)) seen.Insert(inputs.At(k));
            }
        }
        return 0;
    }
    // The recursive search, with an explicit stack of frames of three words: the net, the
    // position of its first data input in pending and that of the next one to follow. The
    // inputs of the top frame run to the end of pending; they go with their frame.
    // The net itself comes first without a frame: most searches end there, at a gate, and
    // then need no table of their own.
    if (DependsOnHit(this, target)) return 1;
    if (stop_at_user && Linefile()) return 0;
    if (visited && !visited->Insert(this)) return 0;
    if (!target && not_found && not_found->Get(this)) return 0;
    Array pending(1);
    // A missing multiplexer input: the search along this net gives 0.
    if (!DataInputs(this, &pending)) pending.Reset();
    if (!pending.Size()) {
        // A net with no data inputs is a dead end that later searches for Z need not look at
        // again.
        if (!target && not_found) not_found->Insert(this);
        return 0;
    }
    // Without a caller's set the local one takes over, and this net must be in it so that a loop
    // back here ends.
    if (!visited) {
        visited = &local;
        local.Insert(this);
    }
    Array frames(12);
    // The arrays hold pointers, so positions are stored as pointer values and turned back by
    // number. They are never dereferenced.
    auto word = [](unsigned n) { return reinterpret_cast<void *>(static_cast<uintptr_t>(n)); };
    auto number = [](const void *w) { return static_cast<unsigned>(reinterpret_cast<uintptr_t>(w)); };
    auto enter = [&](const Net *net) -> int {
        // 1 hit, 0 nothing to follow, -1 frame pushed.
        if (!net) return 0;
        if (DependsOnHit(net, target)) return 1;
        if (stop_at_user && net->Linefile()) return 0;
        if (!visited->Insert(net)) return 0;
        if (!target && not_found && not_found->Get(net)) return 0;
        const unsigned begin = pending.Size();
        // Inputs gathered before a failure are dropped. The frame is still pushed, finds nothing
        // to follow, and is popped as a net without a hit.
        if (!DataInputs(net, &pending)) pending.Resize(begin);
        frames.InsertLast(net);
        frames.InsertLast(word(begin));
        frames.InsertLast(word(begin));
        return -1;
    };
    frames.InsertLast(this);
    frames.InsertLast(word(0));
    frames.InsertLast(word(0));
    unsigned found = 0;
    while (frames.Size()) {
        const unsigned top = frames.Size() - 3;
        const unsigned next = number(frames.At(top + 2));
        // A frame is done when its next position reaches the end of pending, since only the top
        // frame has inputs there. After a hit, the frames are popped without following more
        // inputs.
        if (found || next >= pending.Size()) {
            // Only a net whose inputs were all followed without a hit is recorded; after a hit,
            // the nets on the way must not be.
            if (!found && !target && not_found) not_found->Insert(frames.At(top));
            // With two inputs of this net at 0 and 1, a child's inputs start at 2. Cutting pending
            // back to 2 when the child is popped lets this net go on at position 1.
            pending.Resize(number(frames.At(top + 1)));
            frames.Resize(top);
            continue;
        }
        // The position moves on before the input is entered, because enter may push a frame, and
        // this one is then no longer on top.
        frames.Insert(top + 2, word(next + 1));
        const Net *input = static_cast<const Net *>(pending.At(next));
        int r = enter(input);
        if (r == 1) found = 1;
    }
    return found;
}

// ---- Structural and mergeability tests ----

namespace {

unsigned SameConstantDriver(const Net *a, const Net *b) { return (a->IsGnd() && b->IsGnd()) || (a->IsPwr() && b->IsPwr()); }

// The net in front of a double inversion, or null.
const Net *DoubleInversion(const Net *net)
{
    // In a ring of two inverters the second step comes back to the net itself. That counts as no
    // double inversion, as the caller would make no progress.
    const Net *once = net->InverterInput();
    const Net *twice = once ? once->InverterInput() : nullptr;
    return twice && twice != net ? twice : nullptr;
}

// A multiplexer between constants is its select line: data 0 and 1 give the select, 1 and 0 its
// inverse. *inverting is written only when a select is returned.
const Net *ConstantMuxSelectOf(const Net *net, unsigned *inverting)
{
    Instance *driver = net->Driver();
    if (!driver || driver->Type() != PRIM_MUX) return nullptr;
    Net *a0 = driver->GetInput1();
    Net *a1 = driver->GetInput2();
    Net *select = driver->GetControl();
    if (!a0 || !a1 || !select) return nullptr;
    if (a0->IsPwr() && a1->IsGnd()) return *inverting = 1, select;
    if (a0->IsGnd() && a1->IsPwr()) return *inverting = 0, select;
    return nullptr;
}

} // namespace

// First strips double inversions and buffers from both nets until neither moves. Then it looks for
// an inverter or a constant multiplexer behind the other net, and only at the end compares the two
// driving cells, handing on visited and depth.
unsigned Net::IsStructurallyEquivalent(const Net *other, Set *visited, int depth) const
{
    if (!other) return 0;
    Set local(POINTER_HASH, 8);
    if (!visited) visited = &local;
    const Net *a = this;
    const Net *b = other;
    Set seen(POINTER_HASH, 8);
    for (;;) {
        if (a == b || SameConstantDriver(a, b)) return 1;
        // Stop on a walk that comes back (a loop of inverters or buffers).
        if (!seen.Insert(a) && !seen.Insert(b)) break;
        const Net *da = DoubleInversion(a);
        const Net *db = DoubleInversion(b);
        // Each side moves on its own here, since dropping a double inversion keeps the value. The
        // loop then starts over, as the nets may have become the same.
        if (da || db) {
            if (da) a = da;
            if (db) b = db;
            continue;
        }
        const Net *ta = a->TraceThroughBuffers(visited);
        const Net *tb = b->TraceThroughBuffers(visited);
        if (ta && tb && (ta != a || tb != b)) {
            a = ta;
            b = tb;
            continue;
        }
        break;
    }
    // This net equals an inverter's output exactly when it is the inverse of the inverter's input,
    // so the question is passed on in that form.
    if (b->InverterInput() && b->Driver() && b->Driver()->Type() == PRIM_INV) return a->IsInverseOf(b->InverterInput());
    unsigned inverting = 0;
    const Net *select = ConstantMuxSelectOf(b, &inverting);
    if (select) return inverting ? a->IsInverseOf(select) : a->IsEquivalentTo(select);
    PortRef *ra = a->DriverRef();
    PortRef *rb = b->DriverRef();
    if (!ra || !rb) return 0;
    Instance *ia = ra->GetInst();
    Instance *ib = rb->GetInst();
    if (!ib->View() || ib->Type() == CELL_TYPE_USER) return 0;
    // A port belongs to one view, so the same port means the same kind of cell and the same output
    // of it. Only then can comparing the instances decide.
    if (ra->GetPort() != rb->GetPort()) return 0;
    return ia->IsStructurallyEquivalent(ib, visited, depth);
}

// Gives 1 only when both nets are known constants of different kinds, such as PRIM_PWR and
// PRIM_GND. A 0 does not mean that they are equal: either may be no constant at all.
unsigned Net::IsDifferentConstant(const Net *other) const
{
    if (!other || other == this) return 0;
    Instance *a = Driver();
    Instance *b = other->Driver();
    if (!a || !b || !a->View() || !b->View()) return 0;
    if (!a->View()->IsConstant() || !b->View()->IsConstant()) return 0;
    return a->Type() != b->Type();
}

namespace {

// The one-character value of a net: its initial value, else that of its constant driver.
char ValueChar(const Net *net, unsigned from_driver)
{
    // An initial value wins over the constant driver. The result 0 means that the value is not
    // known, and is not the character '0'.
    if (net->InitValue()) return net->InitValue();
    if (!from_driver) return 0;
    if (net->IsPwr()) return '1';
    if (net->IsGnd()) return '0';
    if (net->IsX()) return 'x';
    if (net->IsZ()) return 'z';
    return 0;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c; }

} // namespace

// The test is not symmetric: the source position is asked of this net only, so swapping the two
// nets can change the answer.
unsigned Net::IsMergeableWith(const Net *other) const
{
    if (!other) return 0;
    if (other == this) return 1;
    unsigned other_constant = other->IsConstant(0, 0);
    if (RuntimeVariables::GetInt("db_preserve_user_nets") && Linefile() &&
        (other->IsUserDeclared() || other_constant)) {
        return 0;
    }
    // Attributes on one side can be carried over in a merge, but not when both have some, nor onto
    // a constant.
    if (NumOfAtts() && (other->NumOfAtts() || other_constant)) return 0;
    char mine = InitValue();
    char theirs = other->InitValue();
    if (mine || theirs) {
        // A net without an initial value is judged by its constant driver: '1' here against a net
        // at ground gives '1' and '0', which forbids the merge. If one side stays unknown there is
        // no objection, and 'X' equals 'x'.
        if (!mine) mine = ValueChar(this, 1);
        if (!theirs) theirs = ValueChar(other, 1);
        if (mine && theirs && Lower(mine) != Lower(theirs)) return 0;
    }
    if (GetPortByDir(DIR_INOUT) || other->GetPortByDir(DIR_INOUT)) return 0;
    return 1;
}

unsigned Net::IsDangling() const
{
    // The load count lies beside the driver in the net's first line; the port set is read
    // only for a net without loads.
    if (NumOfLoadRefs() || NumOfPorts()) return 0;
    NetRefIterator iter;
    for (iter.First(&_portrefs); NetRefItem *item = iter.Item(); iter.Next()) {
        const PortRef *ref = static_cast<const PortRef *>(item->Key());
        // A net without any references passes the loop and counts as dangling too.
        if (!ref->IsOutput()) return 0;
        // An output of a state machine instance is kept, although nothing reads it.
        if (ref->GetInst()->GetFsm()) return 0;
    }
    return 1;
}

unsigned Net::HasUserAttributes() const
{
    Map *atts = GetAttributes();
    MapIterator iter;
    for (iter.First(atts); MapItem *item = iter.Item(); iter.Next()) {
        const char *name = static_cast<const Att *>(item->Value())->Key();
        // Names that start with a blank are internal marks, such as " global_clocking_ref" in
        // CheckDrivers, and do not count as the user's.
        if (!name || name[0] == ' ') continue;
        if (Strings::equal_nocase(name, "ORIG_DEPTH") || Strings::equal_nocase(name, "ORIG_WIDTH")) continue;
        return 1;
    }
    return 0;
}

// ---- Constant folding and simplification ----

Net *Net::Simplify(Net **gnd_cache, Net **pwr_cache)
{
    // The memo lives for this call only, because the answers hold only while the netlist stays as
    // it is. The constants can outlast it in the caller's caches.
    Map memo(POINTER_HASH, 16);
    return SimplifyNetRecursive(this, &memo, gnd_cache, pwr_cache);
}

namespace {

unsigned StructEqual(const Net *a, const Net *b)
{
    // A missing net equals nothing, not even another missing one, so an unconnected gate input
    // cannot trigger a rule. The set is fresh for each comparison, so one does not cut short the
    // next.
    if (!a || !b) return 0;
    Set visited(POINTER_HASH, 8);
    return a->IsStructurallyEquivalent(b, &visited, 3);
}

unsigned DriverTypeOf(const Net *net)
{
    Instance *driver = net ? net->Driver() : nullptr;
    return driver ? driver->Type() : (unsigned)CELL_TYPE_USER;
}

// One net being simplified: its source, the driver of the source and the simplified inputs.
struct SimplifyFrame {
    // net is the key under which the result is remembered, and source is the net behind its
    // buffers, whose driver decides the rules. An inverter leaves b null.
    Net *net;
    Net *source;
    Instance *driver;
    unsigned type;
    unsigned stage;  // number of inputs simplified so far
    Net *a;
    Net *b;
};

// The rules of the source's driver, given the simplified inputs; null for none (the source).
Net *ApplySimplifyRules(SimplifyFrame *f, Netlist *owner, Net *gnd, Net *pwr, unsigned *none)
{
    *none = 0;
    // A rule may return an input that is itself null, so a null result alone does not mean that no
    // rule fits; *none tells the two apart.
    Net *a = f->a;
    Net *b = f->b;
    LineFileWord loc = f->net->Linefile();
    auto is_none = [&]() -> Net * {
        *none = 1;
        return nullptr;
    };
    switch (f->type) {
    case PRIM_AND:
        // The constants are tried first, as they need no search through the structure behind the
        // inputs.
        if (a && b && (a->IsGnd() || b->IsGnd())) return gnd;
        if (a && a->IsPwr()) return b;
        if (b && b->IsPwr()) return a;
        if (!a) return is_none();
        if (a->IsEquivalentTo(b)) return a;
        if (a->IsInverseOf(b)) return gnd;
        if (!b) return is_none();
        // For (d | e) & b: if d or e equals b, the whole is b. If d is the inverse of b, that term
        // can never be true together with b, leaving e & b, for which the owner is asked for a
        // gate.
        if (DriverTypeOf(a) == PRIM_OR) {
            Net *d = a->Driver()->GetInput1();
            Net *e = a->Driver()->GetInput2();
            if (StructEqual(d, b) || StructEqual(e, b)) return b;
            if (d && e && d->IsInverseOf(b)) return owner->And(e, b, loc);
            if (d && e && e->IsInverseOf(b)) return owner->And(d, b, loc);
            return is_none();
        }
        if (DriverTypeOf(b) == PRIM_OR) {
            Net *e = b->Driver()->GetInput1();
            Net *g = b->Driver()->GetInput2();
            if (StructEqual(e, a) || StructEqual(g, a)) return a;
            if (e && g && e->IsInverseOf(a)) return owner->And(g, a, loc);
            if (e && g && g->IsInverseOf(a)) return owner->And(e, a, loc);
            return is_none();
        }
        // For a & (g1 & g2): if a is already one of the terms, the inner gate is the whole answer,
        // and if it is the inverse of one, the result is constant 0.
        if (DriverTypeOf(b) == PRIM_AND) {
            Net *g1 = b->Driver()->GetInput1();
            Net *g2 = b->Driver()->GetInput2();
            if (StructEqual(g1, a) || StructEqual(g2, a)) return b;
            if ((g1 && g1->IsInverseOf(a)) || (g2 && g2->IsInverseOf(a))) return gnd;
            return is_none();
        }
        if (DriverTypeOf(a) == PRIM_AND) {
            Net *g1 = a->Driver()->GetInput1();
            Net *g2 = a->Driver()->GetInput2();
            if (StructEqual(g1, b) || StructEqual(g2, b)) return a;
            if ((g1 && g1->IsInverseOf(b)) || (g2 && g2->IsInverseOf(b))) return gnd;
            return is_none();
        }
        return is_none();
    case PRIM_OR:
        if (a && b && (a->IsPwr() || b->IsPwr())) return pwr;
        if (a && a->IsGnd()) return b;
        if (b && b->IsGnd()) return a;
        if (!a) return is_none();
        if (a->IsEquivalentTo(b)) return a;
        if (a->IsInverseOf(b)) return pwr;
        if (!b) return is_none();
        // The dual of the AND rule: in a | (e | g) a repeated term adds nothing, and a term with
        // its inverse gives constant 1.
        if (DriverTypeOf(b) == PRIM_OR) {
            Net *e = b->Driver()->GetInput1();
            Net *g = b->Driver()->GetInput2();
            if (StructEqual(e, a) || StructEqual(g, a)) return b;
            if ((e && e->IsInverseOf(a)) || (g && g->IsInverseOf(a))) return pwr;
            return is_none();
        }
        if (DriverTypeOf(a) == PRIM_OR) {
            Net *e = a->Driver()->GetInput1();
            Net *g = a->Driver()->GetInput2();
            if (StructEqual(e, b) || StructEqual(g, b)) return a;
            if ((e && e->IsInverseOf(b)) || (g && g->IsInverseOf(b))) return pwr;
            return is_none();
        }
        return is_none();
    case PRIM_XOR:
        // XOR with 1 inverts, so it folds only when the other input comes from an inverter, whose
        // input is then the answer. No new inverter is made for the other cases.
        if (a && a->IsPwr()) {
            Net *inner = b ? b->InverterInput() : nullptr;
            if (inner && DriverTypeOf(b) == PRIM_INV) return inner;
            return is_none();
        }
        if (b && b->IsPwr()) {
            Net *inner = a ? a->InverterInput() : nullptr;
            if (inner && DriverTypeOf(a) == PRIM_INV) return inner;
            return is_none();
        }
        if (a && a->IsGnd()) return b;
        if (b && b->IsGnd()) return a;
        if (!a) return is_none();
        if (a->IsEquivalentTo(b)) return gnd;
        if (a->IsInverseOf(b)) return pwr;
        return is_none();
    case PRIM_INV:
        if (!a) return is_none();
        if (a->IsPwr()) return gnd;
        if (a->IsGnd()) return pwr;
        // Two inversions in a row cancel, so the input of the inner inverter is the result.
        if (DriverTypeOf(a) == PRIM_INV && a->InverterInput()) return a->InverterInput();
        return is_none();
    default: return is_none();
    }
}

} // namespace

// Works from the inputs to the outputs with a stack of its own, so that a deep cone cannot exhaust
// the call stack. Each turn of the loop starts one input of the top frame or, once its inputs are
// known, applies the rules and pops it.
Net *SimplifyNetRecursive(Net *net, Map *memo, Net **gnd_cache, Net **pwr_cache)
{
    if (!net || !memo) return net;
    Array stack(16);
    Net *result = nullptr;       // the result of the frame popped last
    unsigned have_result = 0;
    // Starts the walk of a net: a finished answer in *answer (returns 1), or a new frame.
    auto start = [&](Net *n, Net **answer) -> unsigned {
        if (!n) return *answer = nullptr, 1;
        MapItem *known = memo->GetItem(n);
        if (known) return *answer = static_cast<Net *>(known->Value()), 1;
        // A provisional answer is entered before the inputs are looked at: a loop in the logic
        // that comes back to this net finds the net itself instead of walking forever.
        memo->Insert(n, n);
        if (n->HasMultipleDrivers()) return *answer = n, 1;
        Set visited(POINTER_HASH, 4);
        Net *source = n->TraceThroughBuffers(&visited);
        // Without a single driver to reason about, the net stays as it is.
        if (!source || source->HasMultipleDrivers() || !source->Driver()) return *answer = n, 1;
        if (!n->Owner()) return *answer = nullptr, 1;
        Netlist *owner = n->Owner();
        // The constants are fetched once per cache and shared by the nets that follow, so
        // comparisons against them meet the same nets.
        if (gnd_cache && !*gnd_cache) *gnd_cache = owner->CreateGnd(0);
        if (pwr_cache && !*pwr_cache) *pwr_cache = owner->CreatePwr(0);
        Instance *driver = source->Driver();
        unsigned type = driver->Type();
        if (type != PRIM_AND && type != PRIM_OR && type != PRIM_XOR && type != PRIM_INV) {
            // Other cells have no rules, but the buffers in front of them are still skipped. The
            // third argument lets the entry replace the provisional one.
            memo->Insert(n, source, 1);
            return *answer = source, 1;
        }
        stack.InsertLast(new SimplifyFrame{n, source, driver, type, 0, nullptr, nullptr});
        return 0;
    };
    Net *answer = nullptr;
    if (start(net, &answer)) return answer;
    while (stack.Size()) {
        SimplifyFrame *f = static_cast<SimplifyFrame *>(stack.GetLast());
        // A result left by the previous turn belongs to the input started last. The stage was
        // already advanced then, so 1 means the first input and 2 the second.
        if (have_result) {
            if (f->stage == 1) f->a = result;
            else f->b = result;
            have_result = 0;
        }
        unsigned inputs = f->type == PRIM_INV ? 1 : 2;
        if (f->stage < inputs) {
            Net *input = f->type == PRIM_INV ? f->driver->GetInput()
                                             : (f->stage == 0 ? f->driver->GetInput1() : f->driver->GetInput2());
            // For x & 1, the first turn starts x, the next stores it in a and starts the constant,
            // and the third stores that in b. The stage is then 2 and the rules return x.
            f->stage++;
            Net *child = nullptr;
            // When a new frame was pushed instead, no result is set. The next turn works on that
            // frame, and its result reaches this one when it is popped.
            if (start(input, &child)) {
                result = child;
                have_result = 1;
            }
            continue;
        }
        unsigned none = 0;
        Net *gnd = gnd_cache ? *gnd_cache : f->net->Owner()->CreateGnd(0);
        Net *pwr = pwr_cache ? *pwr_cache : f->net->Owner()->CreatePwr(0);
        Net *r = ApplySimplifyRules(f, f->net->Owner(), gnd, pwr, &none);
        // With no rule to apply, the answer is the source and not the net, so the buffers are left
        // out in any case.
        if (none) r = f->source;
        memo->Insert(f->net, r, 1);
        delete f;
        stack.RemoveLast();
        result = r;
        have_result = 1;
    }
    // The bottom frame is popped last, so this is the result of the net asked for.
    return result;
}
