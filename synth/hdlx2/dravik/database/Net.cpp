/*
 * Implements nets, their wide and ram variants, and the buses that group them. A net lists its
 * port references, drivers before loads except on ram nets, and marks one of them as its driver;
 * the questions about constants, buffers, inverters and equivalence are answered by walking from
 * driver to driver. AddPortRef and RemovePortRef keep the load count and the mark in step with the
 * list. Merge only links nets into a ring, and ResolveWired later picks a survivor, moves the
 * connections to it and deletes the others. Less common data sits outside the net, in a links
 * block or in port_sets.
 */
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
#include "TypeRange.h"

namespace {

// An undriven net gives CELL_TYPE_USER, the same answer as a net driven by a user cell. A caller
// that must tell them apart also looks at DriverRef() or Driver().
unsigned DriverType(const Net *net)
{
    Instance *driver = net ? net->Driver() : nullptr;
    return driver ? driver->Type() : (unsigned)CELL_TYPE_USER;
}

// Relies on the constant cell types being numbered in one run from PRIM_PWR to PRIM_Z; a type
// given a number inside that run would count as a constant.
unsigned IsConstantType(unsigned type) { return type >= PRIM_PWR && type <= PRIM_Z; }

unsigned IsBufferType(unsigned type) { return type == PRIM_BUF || type == OPER_WIDE_BUFFER; }

// For a word-level cell whose inputs come first: the input bit that corresponds to the
// output port at position p (n ports, output width w) is the port at p + w - n.
Net *CorrespondingInputBit(const PortRef *ref)
{
    Instance *inst = ref->GetInst();
    Netlist *view = inst->View();
    unsigned p = view->IndexOfPort(ref->GetPort());
    unsigned n = view->NumOfPorts();
    unsigned w = view->OutputSize();
    // With 16 ports and an output width of 8, the output at position 10 belongs to input 10 + 8 -
    // 16 = 2. The test comes first because the unsigned subtraction would wrap for a position
    // below 8.
    if (p + w < n) return nullptr;
    return inst->GetIndexedPortNet(p + w - n);
}

// The input net of the buffer that drives the net; null when it has none.
Net *BufferInput(const Net *net)
{
    PortRef *ref = net->DriverRef();
    if (!ref) return nullptr;
    unsigned type = ref->GetInst()->Type();
    if (type == PRIM_BUF) return ref->GetInst()->GetInput();
    if (type == OPER_WIDE_BUFFER) return CorrespondingInputBit(ref);
    return nullptr;
}

// Two separate nets at x count as the same, but two at z do not: z is not tested here, so they
// match only as one net.
unsigned SameConstant(const Net *a, const Net *b)
{
    return a == b || (a->IsGnd() && b->IsGnd()) || (a->IsPwr() && b->IsPwr()) || (a->IsX() && b->IsX());
}

// Two x nets are each other's inverse as well as equal, because inverting x gives x. Both
// arguments must be non-null, which also means that a null InverterInput() matches neither.
unsigned DirectInverse(const Net *a, const Net *b)
{
    return (a->IsGnd() && b->IsPwr()) || (a->IsPwr() && b->IsGnd()) || a->InverterInput() == b ||
           b->InverterInput() == a || (a->IsX() && b->IsX());
}

// Walks the inverter chain from 'from'. Reports whether 'target' is met at an even (or odd)
// depth, and the last nets of each parity. Returns 0 when the chain loops.
unsigned WalkInverterChain(const Net *from, const Net *target, unsigned *even_hit, unsigned *odd_hit,
                           const Net **last_even, const Net **last_odd)
{
    *even_hit = *odd_hit = 0;
    *last_even = from;
    *last_odd = nullptr;
    // The start is depth 0 and is not itself compared with the target. If from is the inverse of b
    // and b the inverse of c, then b is met at depth 1 (odd) and c at depth 2 (even). Without an
    // inverter last_even stays at from and last_odd stays null.
    const Net *current = from;
    // Most chains are short: their nets are checked in a small array; a set takes over beyond.
    const Net *seen[16];
    unsigned num_seen = 0;
    Set *visited = nullptr;
    seen[num_seen++] = from;
    unsigned result = 1;
    for (unsigned depth = 1;; depth++) {
        const Net *next = current->InverterInput();
        if (!next) break;
        unsigned met = 0;
        for (unsigned i = 0; i < num_seen && !met; i++) met = seen[i] == next;
        // The array keeps its first 16 nets after the set takes over, so both must be searched.
        // Insert is search and entry in one: it returns 0 for a net that is already in the set.
        if (!met && visited) met = !visited->Insert(next);
        if (met) {
            result = 0;
            break;
        }
        if (!visited && num_seen < 16) {
            seen[num_seen++] = next;
        } else if (!visited) {
            // Reached for the 17th net of the chain. It has to be inserted here because the search
            // above ran before there was a set; later nets are entered by that search.
            visited = new Set(POINTER_HASH, 32);
            visited->Insert(next);
        }
        if (depth % 2 == 0) {
            if (next == target) *even_hit = 1;
            *last_even = next;
        } else {
            if (next == target) *odd_hit = 1;
            *last_odd = next;
        }
        current = next;
    }
    delete visited;
    return result;
}

// Bounds the mutual recursion of the equivalence tests (through the ends of inverter chains
// and constant-input multiplexers): a depth and a number of calls per outermost test.
unsigned equivalence_depth = 0;
unsigned equivalence_calls = 0;

struct DepthGuard {
    DepthGuard()
    {
        if (!equivalence_depth) equivalence_calls = 0;
        equivalence_depth++;
        equivalence_calls++;
    }
    ~DepthGuard() { equivalence_depth--; }
};

unsigned EquivalenceBudgetLeft() { return equivalence_depth <= 64 && equivalence_calls <= 512; }

// Whether the walks of the equivalence tests go on from a net's driver: a constant or an
// inverter.
unsigned WalkedThrough(const Net *net)
{
    // PRIM_Z is not listed, in line with SameConstant, which does not match two z nets.
    switch (DriverType(net)) {
    case PRIM_PWR:
    case PRIM_GND:
    case PRIM_X:
    case PRIM_INV:
    case OPER_WIDE_INV: return 1;
    default: return 0;
    }
}

// The select of a mux with constant data inputs that drives net, else null; *inverting
// tells whether the mux gives the inverse of the select (1 in "a0", 0 in "a1").
const Net *ConstantMuxSelect(const Net *net, unsigned *inverting)
{
    Instance *driver = net->Driver();
    if (!driver || driver->Type() != PRIM_MUX) return nullptr;
    Net *a0 = driver->GetInput1();
    Net *a1 = driver->GetInput2();
    Net *select = driver->GetControl();
    if (!a0 || !a1 || !select) return nullptr;
    if (a0->IsPwr() && a1->IsGnd()) {
        *inverting = 1;
        return select;
    }
    if (a0->IsGnd() && a1->IsPwr()) {
        *inverting = 0;
        return select;
    }
    // With any other data, such as both inputs at 0, the output does not follow the select and the
    // mux tells nothing about it.
    return nullptr;
}

// Net -> its set of ports, for the nets that have one (Net::PortsOf).
Map *port_sets = nullptr;

} // namespace

unsigned long Net::_ring_joins = 0;

// Nets are the most numerous objects of a netlist: a word more each is 8 MB a million.
static_assert(sizeof(void *) != 8 || sizeof(Net) == 48, "a net takes six words");

// ---- Construction and destruction ----

Net::Net(const char *name, LineFileWord linefile)
    : DesignObj(name, 0)
{
    HoldLinefileApart();
    // The location needs a links block, so one is allocated only for a net that has a location.
    // Nets without one stay at their bare size.
    if (linefile) MakeLinks()->linefile = linefile;
}

// The object part copies the location into the word, which then takes the owner's part.
Net::Net(const Net &from)
    : DesignObj(from)
{
    HoldLinefileApart();
    // The location is read through from, since the word copied by the object part may hold the
    // address of a links block that belongs to the other net.
    if (const LineFileWord linefile = from.Linefile()) MakeLinks()->linefile = linefile;
    SetInitValue(from.InitValue());
    DRAVIK_ASSERT(!from.IsWired());
}

Net::~Net()
{
    if (Netlist *owner = Owner()) {
        owner->RemovePortRefIndex(this);
        owner->RemoveNet(this);
        // The removal keeps bus members and undeclared nets in the identifier sets.
        owner->ForgetIdVsNetBusObject(this);
    }
    if (NetBus *bus = Bus()) {
        SetBusInternal(nullptr);
        bus->ForgetNet(this);
    }
    if (Net *next = WiredNext()) {
        // The ring is linked one way only, so the predecessor is found by going round it. In a ->
        // b -> c -> a, deleting b starts at c, stops at a and links a to c.
        Net *pred = next;
        while (pred->WiredNext() != this) pred = pred->WiredNext();
        if (pred == next) {
            pred->SetWired(nullptr);  // the ring had two members
        } else {
            pred->SetWired(next);
        }
        SetWired(nullptr);
    }
    if (HasLinks()) FreeLinks();
    if (Set *ports = Ports()) {
        SetIterator iter;
        for (iter.First(ports); SetItem *item = iter.Item(); iter.Next()) {
            // The ports outlive the net, so their pointers to it are cleared.
            static_cast<Port *>(item->Key())->SetNetInternal(nullptr);
        }
        delete ports;
        // The entry is keyed by the net's address. Left behind, it would outlast the deleted set
        // and could be met by a later net at the same address.
        port_sets->Remove(this);
        SetFlag(HAS_PORTS, 0);
    }
    SetDriverRef(nullptr);
    NetRefIterator iter;
    for (iter.First(&_portrefs); NetRefItem *item = iter.Item(); iter.Next()) {
        PortRef *ref = static_cast<PortRef *>(item->Key());
        // The instances are told to let go of their references, so that none goes on using a net
        // that is gone.
        ref->GetInst()->ForgetPortRef(ref);
    }
}

void Net::SetLinefile(LineFileWord linefile)
{
    if (Owner() && !linefile && Linefile()) Owner()->RemoveFromIdVsNetBus(this, nullptr);
    if (HasLinks()) {
        Links()->linefile = linefile;
        FreeLinksIfEmpty();
    } else if (linefile) {
        MakeLinks()->linefile = linefile;
    }
}

const char *Net::SetName(const char *name)
{
    Netlist *owner = Owner();
    if (!owner) return RenameTo(name);
    // The net is out of its owner's tables while the name changes, so the owner does not hold it
    // under a name it no longer has.
    owner->RemoveNet(this);
    RenameTo(name);
    owner->AddNet(this);
    return Name();
}

Set *Net::PortsOf(const Net *net)
{
    // Valid only for a net with HAS_PORTS set. MakePorts creates the map before it sets that flag,
    // so the map exists for such a net.
    return static_cast<Set *>(port_sets->GetValue(net));
}

// The flag, the map entry and the set are made together, and the destructor drops them together.
// The flag spares nets without ports a lookup in the map.
Set *Net::MakePorts()
{
    if (HasFlag(HAS_PORTS)) return Ports();
    if (!port_sets) port_sets = new Map(POINTER_HASH, 2);
    Set *ports = new Set(POINTER_HASH, 2);
    port_sets->Insert(this, ports);
    SetFlag(HAS_PORTS, 1);
    return ports;
}

unsigned long Net::MemSize() const
{
    unsigned long size = sizeof(*this) + DesignObj::MemSize() + (HasLinks() ? sizeof(NetLinks) : 0);
    if (Set *ports = Ports()) size += ports->MemoryUsage();
    size += _portrefs.MemoryUsage() + _portrefs.Size() * sizeof(PortRef);
    return size;
}

Net *Net::Copy() const { return new Net(*this); }

// The caller hands the string over. A plain net has nowhere to keep it, so it is freed here;
// WideNet stores it.
void Net::SetInitialValue(char *value) { Strings::free(value); }

void Net::SetTypeRange(TypeRange *type_range)
{
    // Ownership passes to the net here too, so the object is deleted even though the call itself
    // is a misuse.
    delete type_range;
    DRAVIK_ASSERT(0 && "must only call on the ram/wide net");
}

// ---- Connections ----

void Net::ConnectInst(Instance *inst, Port *port, LineFileWord linefile)
{
    if (inst && port) inst->Connect(port, this, linefile);
}

void Net::DisconnectInst(Instance *inst, Port *port)
{
    if (inst && port) inst->Disconnect(port);
}

void Net::ConnectPort(Port *port)
{
    if (!port) return;
    if (port->Owner() != Owner() && !RuntimeVariables::GetInt("db_allow_external_nets")) {
        port->Error("external connection between '%s' and '%s' is not allowed", port->Name(), Name());
        if (Linefile()) Info("net '%s' is declared here", Name());
        return;
    }
    // A port sits on one net: moving it takes it off the net it had.
    if (port->GetNet() && port->GetNet() != this) port->GetNet()->DisconnectPort(port);
    Set *ports = MakePorts();
    // DisconnectPort does not clear this flag, so it means that an inout port may be present.
    // While it is clear, GetPortByDir can answer a search for an inout port without a scan.
    if (port->GetDir() == DIR_INOUT) SetFlag(HAD_INOUT_PORT, 1);
    // A repeated connection is only a warning: the set is unchanged and the port's own pointer is
    // still set below.
    if (!ports->Insert(port)) {
        port->Warning("port '%s' is already connected to net '%s'", port->Name(), Name());
        if (Linefile()) Info("net '%s' is declared here", Name());
    }
    port->SetNetInternal(this);
}

void Net::DisconnectPort(Port *port)
{
    if (!port) return;
    Set *ports = Ports();
    unsigned found = ports ? ports->Remove(port) : 0;
    DRAVIK_ASSERT(found && "0");
    // A port that already points at another net keeps that link.
    if (port->GetNet() == this) port->SetNetInternal(nullptr);
}

namespace {

// PlaceRef's place among other references on a list that may have loads before drivers'
// end: kept out of line, so that the usual placement takes no frame for the scan.
[[gnu::noinline]] void PlaceRefAmongOthers(const Net *net, NetRefList *refs, PortRef *port_ref)
{
    // A load of a net with a single driver reference goes right after it, where the scan
    // below finds it, without stepping over the freed slots after it (joining a chain of
    // gates into one net freed more of them at every join: quadratic).
    if (!port_ref->IsDriver() && net->NumOfDriverRefs() == 1 && net->DriverRef() && net->DriverRef()->IsDriver() &&
        refs->Get(net->DriverRef())) {
        refs->InsertAbsentAfter(port_ref, net->DriverRef());
        return;
    }
    // Scan from both ends at once, so the work is bounded by the smaller side.
    PortRef *last_driver = nullptr;
    PortRef *first_load = nullptr;
    PortRef *prev_front = nullptr;
    PortRef *prev_back = nullptr;
    // For D1 D2 L1 L2 L3 the front iterator passes D1 and D2 and stops at L1, which gives
    // last_driver D2 and first_load L1. With many drivers and one load, the back iterator ends the
    // search after two steps.
    NetRefIterator front, back;
    front.First(refs);
    back.Last(refs);
    for (;;) {
        NetRefItem *front_item = front.Item();
        NetRefItem *back_item = back.Item();
        if (!front_item || !back_item) {
            last_driver = prev_front;
            break;
        }
        PortRef *front_ref = static_cast<PortRef *>(front_item->Key());
        PortRef *back_ref = static_cast<PortRef *>(back_item->Key());
        DRAVIK_ASSERT(front_ref && back_ref);
        if (!front_ref->IsDriver()) {
            last_driver = prev_front;
            first_load = front_ref;
            break;
        }
        if (back_ref->IsDriver()) {
            // A list of drivers alone stops here in the first round with first_load null, because
            // the back iterator starts on a driver.
            last_driver = back_ref;
            first_load = prev_back;
            break;
        }
        prev_front = front_ref;
        prev_back = back_ref;
        front.Next();
        back.Previous();
    }
    // The new reference goes right at the border between the two kinds. If the list holds no
    // reference of the other kind there is no border to keep, and any slot will do.
    if (port_ref->IsDriver()) {
        if (first_load) {
            refs->InsertAbsentBefore(port_ref, first_load);
        } else {
            refs->InsertAbsent(port_ref);
        }
    } else if (last_driver) {
        refs->InsertAbsentAfter(port_ref, last_driver);
    } else {
        refs->InsertAbsent(port_ref);
    }
}

} // namespace

// Drivers before loads: a driver goes before the first load, a load after the last driver.
void Net::PlaceRef(PortRef *port_ref)
{
    // The reference is on no net's list yet (a new one, or one taken off its old net), so it
    // goes in without a search for it.
    // A driver of a net without loads goes last as well: every reference before it drives.
    // So does a load while no freed slot lets it land before the end: the loads come last.
    if (!_portrefs.Size() || (port_ref->IsDriver() && !NumOfLoadRefs()) ||
        (!_portrefs.HasFreedSlots() && !port_ref->IsDriver()) || IsRamNet()) {
        // A ram net keeps its references in no order of kind, which is why RemovePortRef and
        // HasMultipleDrivers treat it apart.
        _portrefs.InsertAbsent(port_ref);
        return;
    }
    PlaceRefAmongOthers(this, &_portrefs, port_ref);
}

// Decides whether a new reference takes the driver mark. A constant never displaces a marked
// driver, and a force cell is never displaced. Otherwise a primitive's output takes the mark, even
// from another primitive, so the latest one wins. Beyond that, any driver takes it from a
// constant, and an output of a cell that is not a black box takes it from a black box. The order
// of the tests matters, as each relies on the ones before having returned.
void Net::ChooseDriver(PortRef *port_ref, unsigned mark_constant)
{
    if (!DriverRef()) {
        if (port_ref->IsDriver()) SetDriverRef(port_ref);
        return;
    }
    Instance *inst = port_ref->GetInst();
    Instance *current = DriverRef()->GetInst();
    Netlist *view = inst->View();
    Netlist *current_view = current->View();
    if (view->IsConstant()) return;
    if (current_view->Type() == PRIM_FORCE) return;
    if (port_ref->IsOutput() && view->IsPrimitive()) {
        SetDriverRef(port_ref);
        return;
    }
    if (port_ref->IsDriver() && current_view->IsConstant()) {
        // When a black box takes over from a constant, the constant's value is kept on the net as
        // an attribute. RemovePortRef passes 0, because it only repeats the choice among old
        // references and must not add the attribute again.
        if (mark_constant && inst->IsBlackBox()) {
            const char *value = nullptr;
            switch (current_view->Type()) {
            case PRIM_PWR: value = "1"; break;
            case PRIM_GND: value = "0"; break;
            case PRIM_X: value = "x"; break;
            case PRIM_Z: value = "z"; break;
            default: DRAVIK_ASSERT(0 && "unknown constant net type"); break;
            }
            if (value) AddAtt(new Att(" basic_constant", value));
        }
        SetDriverRef(port_ref);
        return;
    }
    if (!port_ref->IsOutput()) return;
    if (inst->IsBlackBox()) return;
    if (current->IsBlackBox()) SetDriverRef(port_ref);
}

void Net::AddPortRef(PortRef *port_ref)
{
    DRAVIK_ASSERT(port_ref && "0");
    if (!port_ref) return;
    PlaceRef(port_ref);
    const unsigned is_load = port_ref->IsInput();
    if (_portrefs.InBlock()) {
        // References that just moved into a block take their count along.
        if (const unsigned own_loads = OwnLoadRefs()) {
            // The net's own counter covers just the earlier references. If a net with 3 loads
            // moves into a block on adding a fourth, the block starts at 3, the own counter goes
            // to 0, and the new load then makes it 4.
            _portrefs.SetCount(own_loads);
            SetOwnLoadRefs(0);
        }
        _portrefs.SetCount(_portrefs.Count() + is_load);
    } else {
        AddOwnLoadRefs((int)is_load);
    }
    // A load never becomes the driver; the first driver reference of a net is its driver.
    if (is_load) return;
    if (!DriverRef()) {
        if (port_ref->IsDriver()) SetDriverRef(port_ref);
        return;
    }
    ChooseDriver(port_ref, 1);
}

void Net::RemovePortRef(PortRef *port_ref)
{
    DRAVIK_ASSERT(port_ref);
    if (!port_ref) return;
    // Read before the removal, which can dissolve the block: the load must be subtracted from the
    // counter that held it until now.
    const unsigned was_block = _portrefs.InBlock();
    // Also read beforehand, because removing the marked reference clears the mark and DriverRef()
    // could then no longer tell that the driver was the one to go.
    PortRef *driver = DriverRef();
    if (_portrefs.Remove(port_ref) && port_ref->IsInput()) {
        // A block that lost its last reference is gone, and its count with it.
        if (!was_block) AddOwnLoadRefs(-1);
        else if (_portrefs.InBlock()) _portrefs.SetCount(_portrefs.Count() - 1);
    }
    // The removed reference took the mark with it.
    if (driver != port_ref) return;
    // Choose again among the driver references left, as if they had been added in order.
    NetRefIterator iter;
    for (iter.First(&_portrefs); NetRefItem *item = iter.Item(); iter.Next()) {
        PortRef *ref = static_cast<PortRef *>(item->Key());
        // On an ordinary net the first load ends the drivers, so the loop can stop. A ram net's
        // list is mixed and has to be read to its end.
        if (!ref->IsDriver()) {
            if (IsRamNet()) continue;
            break;
        }
        ChooseDriver(ref, 0);
    }
}

// ---- Queries ----

Instance *Net::Driver() const { return DriverRef() ? DriverRef()->GetInst() : nullptr; }

unsigned Net::NumOfPortRefs() const { return _portrefs.Size(); }

unsigned Net::NumOfPorts() const
{
    Set *ports = Ports();
    return ports ? ports->Size() : 0;
}

Port *Net::GetPortByDir(unsigned direction) const
{
    if (!HasFlag(HAS_PORTS) || (direction == DIR_INOUT && !HasFlag(HAD_INOUT_PORT))) return nullptr;
    SetIterator iter;
    for (iter.First(Ports()); SetItem *item = iter.Item(); iter.Next()) {
        Port *port = static_cast<Port *>(item->Key());
        if (port->GetDir() == direction) return port;
    }
    return nullptr;
}

Port *Net::FirstPort() const
{
    Set *ports = Ports();
    return ports && ports->Size() ? static_cast<Port *>(ports->GetAt(0)) : nullptr;
}

unsigned Net::HasMultipleDrivers() const
{
    // An ordinary net is answered from its counts without touching the list. On a ram net only
    // references with IsOutput() count, and the scan stops at the second.
    if (!IsRamNet()) return NumOfDriverRefs() > 1 ? 1 : 0;
    unsigned count = 0;
    NetRefIterator iter;
    for (iter.First(&_portrefs); NetRefItem *item = iter.Item(); iter.Next()) {
        const PortRef *ref = static_cast<const PortRef *>(item->Key());
        if (IsRamNet()) {
            if (ref->IsOutput() && ++count > 1) return 1;
            continue;
        }
        if (!ref->IsDriver()) break;
        if (++count > 1) return 1;
    }
    return 0;
}

unsigned Net::HasMultipleLoads() const { return NumOfLoadRefs() > 1 ? 1 : 0; }

unsigned Net::IsPwr() const { return DriverType(this) == PRIM_PWR; }
unsigned Net::IsGnd() const { return DriverType(this) == PRIM_GND; }
unsigned Net::IsX() const { return DriverType(this) == PRIM_X; }
unsigned Net::IsZ() const { return DriverType(this) == PRIM_Z; }

unsigned Net::IsConstant(unsigned through_buffers, unsigned only_01) const
{
    unsigned type = DriverType(this);
    if (!DriverRef()) return 0;
    if (type == PRIM_PWR || type == PRIM_GND) return 1;
    if (type == PRIM_X || type == PRIM_Z) return only_01 ? 0 : 1;
    if (through_buffers && IsBufferType(type)) {
        // The source is asked with through_buffers off, so the recursion is one level deep. In a
        // loop of buffers the trace ends on a net that a buffer drives, which gives 0, as does a
        // buffer with an open input.
        Set visited(POINTER_HASH, 2);
        Net *source = TraceThroughBuffers(&visited);
        return source && source != this ? source->IsConstant(0, only_01) : 0;
    }
    return 0;
}

const char *Net::DisplayName() const
{
    // A net with a location keeps its own name in messages even when a constant drives it; only a
    // net without one is shown by its value.
    if (!Linefile() && DriverRef()) {
        switch (DriverType(this)) {
        case PRIM_PWR: return "constant 1";
        case PRIM_GND: return "constant 0";
        case PRIM_X: return "constant x";
        case PRIM_Z: return "constant z";
        default: break;
        }
    }
    return Name();
}

void Net::CopyAttsAndInitialValue(const Net *from)
{
    if (!from) return;
    CopyAtts(from);
    if (!InitValue()) SetInitValue(from->InitValue());
}

// ---- Net analysis ----

unsigned Net::IsActivelyDriven() const
{
    if (!DriverRef()) return 0;
    unsigned type = DriverType(this);
    // Pulls, switches and tristates may share a wire with other drivers, and what a user cell
    // drives is not known here. Such nets get 0, so CheckMergeDrivers does not count them as
    // driven by logic.
    switch (type) {
    case CELL_TYPE_USER:
    case PRIM_Z:
    case PRIM_PULLUP:
    case PRIM_PULLDOWN:
    case PRIM_TRI:
    case PRIM_BUFIF1:
    case PRIM_NMOS:
    case PRIM_PMOS:
    case PRIM_CMOS:
    case PRIM_TRAN:
    case PRIM_RCMOS:
    case PRIM_RNMOS:
    case PRIM_RPMOS:
    case PRIM_RTRAN:
    case OPER_WIDE_TRISTATE:
    case 115:  // the SVA match-item assignment cell
        return 0;
    default: break;
    }
    if (IsBufferType(type)) {
        // A buffer is as active as its source. SourceThroughBuffers does not return a net driven
        // by a buffer, so this recursion goes one level deep; a loop, an undriven source or an
        // open input gives 0.
        Set visited(POINTER_HASH, 2);
        const Net *source = SourceThroughBuffers(&visited);
        return source ? source->IsActivelyDriven() : 0;
    }
    return 1;
}

// Returns the last net reached towards the source, even when it is undriven or closes a loop; null
// means that a buffer's input is open. The set holds driver instances, not nets, so coming back to
// the same wide buffer ends the walk even at another bit.
Net *Net::TraceThroughBuffers(Set *visited) const
{
    Set local(POINTER_HASH, 2);
    if (!visited) visited = &local;
    const Net *current = this;
    for (;;) {
        Instance *driver = current->Driver();
        if (!driver || !IsBufferType(driver->Type()) || !visited->Insert(driver)) return const_cast<Net *>(current);
        Net *input = BufferInput(current);
        if (!input) return nullptr;
        // With db_preserve_x set the walk stops just before an x, so the caller sees the buffered
        // net and does not take it for the constant.
        if (input->IsX() && RuntimeVariables::GetInt("db_preserve_x")) return const_cast<Net *>(current);
        current = input;
    }
}

// Stricter than TraceThroughBuffers: a loop and an undriven source give null as well, and an x is
// reached whatever db_preserve_x says. The set holds nets here, so the two functions must not
// share one.
Net *Net::SourceThroughBuffers(Set *visited) const
{
    Set local(POINTER_HASH, 2);
    if (!visited) visited = &local;
    const Net *current = this;
    for (;;) {
        if (!visited->Insert(current)) return nullptr;
        Instance *driver = current->Driver();
        if (!driver) return nullptr;
        if (!IsBufferType(driver->Type())) return const_cast<Net *>(current);
        Net *input = BufferInput(current);
        if (!input) return nullptr;
        current = input;
    }
}

Port *Net::FindPortThroughBuffers(unsigned direction, Set *loop_check) const
{
    Port *port = GetPortByDir(direction);
    // An inout port counts only on the net itself, since buffers pass a value one way.
    if (port || direction == DIR_INOUT) return port;
    Set local(POINTER_HASH, 2);
    if (!loop_check) loop_check = &local;
    if (!loop_check->Insert(this) || !_portrefs.Size()) return nullptr;
    NetRefIterator iter;
    if (direction == DIR_OUT) {
        // An output port lies downstream, so the search goes through the loads. Only the first
        // buffer among them is followed: the result comes from one path, not from the whole
        // fan-out.
        for (iter.First(&_portrefs); NetRefItem *item = iter.Item(); iter.Next()) {
            const PortRef *ref = static_cast<const PortRef *>(item->Key());
            if (!ref->IsInput()) continue;
            Instance *inst = ref->GetInst();
            Net *other = nullptr;
            if (inst->Type() == PRIM_BUF) {
                other = inst->GetOutput();
            } else if (inst->Type() == OPER_WIDE_BUFFER) {
                // The output bit of an input bit at position q is the port at q + n - w.
                Netlist *view = inst->View();
                unsigned q = view->IndexOfPort(ref->GetPort());
                // The reverse of CorrespondingInputBit: with 16 ports and width 8, input 2 leads
                // to output 2 + 16 - 8 = 10.
                other = inst->GetIndexedPortNet(q + view->NumOfPorts() - view->OutputSize());
            } else {
                continue;
            }
            return other ? other->FindPortThroughBuffers(direction, loop_check) : nullptr;
        }
        return nullptr;
    }
    // The remaining direction lies upstream, so only driver references matter and the first load
    // ends the loop. Here too the first buffer found decides the result.
    for (iter.First(&_portrefs); NetRefItem *item = iter.Item(); iter.Next()) {
        const PortRef *ref = static_cast<const PortRef *>(item->Key());
        if (!ref->IsDriver()) break;
        unsigned type = ref->GetInst()->Type();
        if (type != PRIM_BUF && type != OPER_WIDE_BUFFER) continue;
        Net *other = type == PRIM_BUF ? ref->GetInst()->GetInput() : CorrespondingInputBit(ref);
        return other ? other->FindPortThroughBuffers(direction, loop_check) : nullptr;
    }
    return nullptr;
}

Net *Net::InverterInput() const
{
    if (!DriverRef()) return nullptr;
    unsigned type = DriverType(this);
    Net *input = nullptr;
    if (type == PRIM_INV) {
        input = DriverRef()->GetInst()->GetInput();
    } else if (type == OPER_WIDE_INV) {
        input = CorrespondingInputBit(DriverRef());
    }
    // An inverter that feeds itself counts as having no input, which ends a chain there. Longer
    // loops are left to WalkInverterChain.
    return input == this ? nullptr : input;
}

// Compares the two nets by structure, so 1 means shown equal and 0 only means not shown. If this
// is the double inverse of other, the walk that starts at this meets other at depth 2, an even
// hit, and the result is 1. A looping chain gives 0.
unsigned Net::IsEquivalentTo(const Net *other) const
{
    if (!other) return 0;
    // Two other nets whose drivers no walk goes past, the second not a multiplexer of constant
    // data, are equal only as one net. A nested test takes its full course: it counts against
    // the budget of the outermost one.
    if (!equivalence_depth && this != other && !WalkedThrough(this) && !WalkedThrough(other)) {
        unsigned inverting = 0;
        if (!ConstantMuxSelect(other, &inverting)) return 0;
    }
    if (SameConstant(this, other)) return 1;
    if (!EquivalenceBudgetLeft()) return 0;
    DepthGuard guard;
    unsigned even_hit, odd_hit;
    const Net *last_even, *last_odd;
    for (unsigned side = 0; side < 2; side++) {
        const Net *from = side ? this : other;
        const Net *target = side ? other : this;
        if (!WalkInverterChain(from, target, &even_hit, &odd_hit, &last_even, &last_odd)) return 0;
        if (even_hit) return 1;
        // last_even has the same value as from, so it can stand in for it, for example when a
        // constant mux sits behind the inverters. The test against from avoids asking the same
        // question again.
        if (last_even != from && target->IsEquivalentTo(last_even)) return 1;
        // last_odd is the inverse of from, so target equals from if it is the inverse of last_odd.
        // For a target at x, being equal to last_odd is enough, because the inverse of x is x.
        if (last_odd && ((target->IsX() && target->IsEquivalentTo(last_odd)) || target->IsInverseOf(last_odd))) return 1;
    }
    unsigned inverting = 0;
    const Net *select = ConstantMuxSelect(other, &inverting);
    // The mux repeats or inverts its select, so the question moves on to the select. With data 1
    // and 0, other is the inverse of select, and this equals other if it too is the inverse of
    // select.
    if (select) return inverting ? IsInverseOf(select) : IsEquivalentTo(select);
    return 0;
}

// The counterpart of IsEquivalentTo with the parities exchanged: meeting the target at an odd
// depth proves the inverse, and the nets at the ends of the chains are handed on with the matching
// question. The two methods call each other, so a change to one usually needs the same change in
// the other.
unsigned Net::IsInverseOf(const Net *other) const
{
    if (!other) return 0;
    if (DirectInverse(this, other)) return 1;
    if (!EquivalenceBudgetLeft()) return 0;
    DepthGuard guard;
    unsigned even_hit, odd_hit;
    const Net *last_even, *last_odd;
    for (unsigned side = 0; side < 2; side++) {
        const Net *from = side ? this : other;
        const Net *target = side ? other : this;
        if (!WalkInverterChain(from, target, &even_hit, &odd_hit, &last_even, &last_odd)) return 0;
        if (odd_hit) return 1;
        if (last_even != from && target->IsInverseOf(last_even)) return 1;
        if (last_odd && target->IsEquivalentTo(last_odd)) return 1;
    }
    unsigned inverting = 0;
    const Net *select = ConstantMuxSelect(other, &inverting);
    // An inverting mux turns the question round: this is the inverse of other exactly when it
    // equals the select.
    if (select) return inverting ? IsEquivalentTo(select) : IsInverseOf(select);
    return 0;
}

// ---- Wired nets ----

Net::NetLinks *Net::MakeLinks()
{
    NetLinks *links = static_cast<NetLinks *>(BlockPool::Allocate(sizeof(NetLinks)));
    // The owner is saved before the word is overwritten with the block's address and the LINKED
    // mark. Use this only on a net without links, since the address of an earlier block would be
    // lost.
    links->owner = Owner();
    links->bus = nullptr;
    links->wired = nullptr;
    links->linefile = 0;
    SetApartWord(reinterpret_cast<uintptr_t>(links) | LINKED);
    return links;
}

void Net::FreeLinks()
{
    NetLinks *links = Links();
    // The owner moves back into the word before the block is released. The bus, the ring link and
    // the location in the block are dropped, so whatever is still needed must be dealt with first.
    SetApartWord(reinterpret_cast<uintptr_t>(links->owner));
    BlockPool::Free(links, sizeof(NetLinks));
}

Net *Net::FindUserNetInRing() const
{
    // The net itself comes first, then the others in ring order. For a net in no ring WiredNext()
    // is null and the loop does not run.
    if (Linefile()) return const_cast<Net *>(this);
    for (const Net *net = WiredNext(); net && net != this; net = net->WiredNext()) {
        if (net->IsUserDeclared()) return const_cast<Net *>(net);
    }
    return nullptr;
}

void Net::ReportExternalMerge(Net *other, LineFileWord linefile)
{
    Net *declared = Linefile() ? this : other;
    Net *foreign = declared == this ? other : this;
    // A message takes its place from the object that issues it. This nameless net on the stack
    // exists only to carry the given location, and the merge checks below use the same device.
    Net carrier(nullptr, linefile);
    const DesignObj *target;
    if (linefile) {
        target = &carrier;
    } else if (foreign->Driver() && foreign->Driver()->Linefile()) {
        // Without a given location the message goes to the closest object that has one: the
        // foreign net's driver, then the net itself if declared, and finally its netlist.
        target = foreign->Driver();
    } else if (foreign->IsUserDeclared()) {
        target = foreign;
    } else {
        target = foreign->Owner() ? static_cast<const DesignObj *>(foreign->Owner()) : foreign;
    }
    if (foreign->IsUserDeclared()) {
        target->Error("external connection between '%s' and '%s' is not allowed", foreign->Name(), declared->Name());
    } else {
        target->Error("external connection to net '%s' is not allowed", declared->Name());
    }
    if (declared->IsUserDeclared()) declared->Info("net '%s' is declared here", declared->Name());
}

// Two forced drivers on one wire conflict. Returns 1 when a forced driver was found at all.
unsigned Net::CheckForcedDrivers(Net *other, LineFileWord linefile)
{
    Instance *forced = other->Driver() && other->Driver()->Type() == PRIM_FORCE ? other->Driver() : nullptr;
    // Only the driver of other is looked at, not the rest of its ring, whereas the loop below goes
    // through the whole ring of this.
    unsigned found = forced ? 1 : 0;
    Net *g = this;
    do {
        Instance *driver = g->Driver();
        if (driver && driver->Type() == PRIM_FORCE) {
            if (forced) {
                const Net *named = FindUserNetInRing();
                if (!named) named = g->FindUserNetInRing();
                if (!named) named = other->FindUserNetInRing();
                if (!named) named = g->IsConstant() ? g : other;
                Net carrier(nullptr, linefile);
                carrier.Error("net '%s' is constantly driven from multiple places", named->DisplayName());
                forced->Error("found another driver here");
                driver->Error("found another driver here");
                return 1;
            }
            forced = driver;
            found = 1;
        }
        g = g->WiredNext();
    } while (g && g != this);
    // A single forced driver is no conflict, but the 1 still makes CheckMergeDrivers skip its
    // remaining checks.
    return found;
}

// Called for two nets that are both driven by logic. It reports only if at least one of them comes
// from a constant and the two sources are not shown to be equal; two ordinary logic drivers pass
// without a message.
void Net::CheckConstantConflict(Net *other, Net *g, LineFileWord linefile)
{
    Set visited_other(POINTER_HASH, 2);
    Set visited_g(POINTER_HASH, 2);
    Net *source_other = other->SourceThroughBuffers(&visited_other);
    Net *source_g = g->SourceThroughBuffers(&visited_g);
    // A loop, an open buffer input or an undriven source yields null, and the net itself is then
    // judged.
    if (!source_other) source_other = other;
    if (!source_g) source_g = g;
    unsigned other_constant = IsConstantType(DriverType(source_other)) && source_other->Driver();
    unsigned g_constant = IsConstantType(DriverType(source_g)) && source_g->Driver();
    if (!other_constant && !g_constant) return;
    if (source_other->IsEquivalentTo(source_g)) return;

    LineFileWord location = linefile;
    if (other->Driver() && other->Driver()->Linefile()) location = other->Driver()->Linefile();
    // The message prefers a name the user wrote: from this ring, then from the ring of either
    // source. Only after that does it fall back to a constant source, which DisplayName() may show
    // as its value.
    const Net *named = Linefile() ? this : FindUserNetInRing();
    if (!named) named = source_g->Linefile() ? source_g : source_g->FindUserNetInRing();
    if (!named) named = source_other->Linefile() ? source_other : source_other->FindUserNetInRing();
    if (!named) named = g_constant ? source_g : source_other;
    Net carrier(nullptr, location);
    carrier.Error("net '%s' is constantly driven from multiple places", named->DisplayName());
    Instance *g_driver = g->Driver();
    if (g_driver && g_driver->Linefile()) g_driver->Error("found another driver here");
}

void Net::CheckMergeDrivers(Net *other, LineFileWord linefile)
{
    // k and h tell whether other and the current ring net are driven by logic, while other_port
    // and m are the input ports that reach them through buffers. A side that has neither cannot
    // conflict, so other is tested before the ring is walked.
    unsigned k = other->IsActivelyDriven();
    Port *other_port = other->FindPortThroughBuffers(DIR_IN, nullptr);
    if (!k && !other_port) return;
    if (CheckForcedDrivers(other, linefile)) return;
    Net *g = this;
    do {
        unsigned h = g->IsActivelyDriven();
        // The port search is skipped when logic drives both nets, as CheckConstantConflict then
        // decides alone.
        Port *m = (!k || !h) ? g->FindPortThroughBuffers(DIR_IN, nullptr) : nullptr;
        Net carrier(nullptr, linefile);
        if (k && h) {
            CheckConstantConflict(other, g, linefile);
        } else if (k || h) {
            // One side is driven by logic, the other by an input port.
            Port *named = k ? (other_port ? other_port : m) : other_port;
            // If logic drives other, a conflict needs a port m on the ring net. If logic drives
            // the ring net, other_port is known to exist, because the method would otherwise have
            // returned at the start.
            if (named && (h || m)) {
                MessageType shown =
                    carrier.Warning("net '%s' is already driven by input port '%s'", DisplayName(), named->Name());
                // The hint explains the warning and makes no sense without it, so it is dropped
                // when the warning was ignored.
                if (shown != MESSAGE_IGNORE && named->IsUserDeclared()) {
                    named->Info("driving port '%s' is declared here", named->Name());
                }
            }
        } else if (m) {
            MessageType shown = carrier.Warning("net '%s' is driven by multiple input ports", DisplayName());
            if (shown != MESSAGE_IGNORE) {
                if (other_port && other_port->IsUserDeclared()) {
                    other_port->Info("driving port '%s' is declared here", other_port->Name());
                }
                // Both searches can end at the same port, which is then named once.
                if (m != other_port && m->IsUserDeclared()) m->Info("driving port '%s' is declared here", m->Name());
            }
        }
        g = g->WiredNext();
    } while (g && g != this);
}

Net *Net::Merge(Net *other, LineFileWord linefile)
{
    if (!other || other == this) return this;
    if (Owner() != other->Owner() && !RuntimeVariables::GetInt("db_allow_external_nets")) {
        ReportExternalMerge(other, linefile);
        return this;
    }
    // Nets already in one ring must not be joined again: exchanging their links would cut the ring
    // in two.
    if (IsWired() && other->IsWired()) {
        for (const Net *net = WiredNext(); net != this; net = net->WiredNext()) {
            if (net == other) return this;
        }
    }
    if (linefile) CheckMergeDrivers(other, linefile);
    // Exchanging the two successors splices the rings. From a -> b -> a and c -> d -> c, merging c
    // into a gives a -> d -> c -> b -> a. A net in no ring acts as a ring of one, whose successor
    // is the net itself.
    Net *mine = WiredNext();
    Net *theirs = other->WiredNext();
    SetWired(theirs ? theirs : other);
    other->SetWired(mine ? mine : this);
    _ring_joins++;
    return this;
}

Net *Net::MergeWired(Net *other, unsigned wire_type, LineFileWord linefile)
{
    Netlist *owner = Owner();
    DRAVIK_ASSERT(owner);
    if (!other || other == this || !owner) return this;
    // Type 0 is a plain wire and becomes a ring. The two reduce types build a cell that drives
    // this net instead, and no ring is formed with other.
    if (wire_type == 0) return Merge(other, linefile);
    if (Owner() != other->Owner() && !RuntimeVariables::GetInt("db_allow_external_nets")) {
        Error("external connection between '%s' and '%s' is not allowed", Name(), other->Name());
        if (other->IsUserDeclared()) other->Info("net '%s' is declared here", other->Name());
        return this;
    }
    if (wire_type != OPER_REDUCE_AND && wire_type != OPER_REDUCE_OR) {
        DRAVIK_ASSERT(0);
        return this;
    }
    Array inputs(4);
    Instance *driver = Driver();
    if (!driver && IsWired()) driver = WiredNext()->Driver();
    if (driver && driver->Type() == wire_type) {
        // An earlier wired merge: its reduce cell's inputs feed the new, wider one.
        Netlist *view = driver->View();
        for (unsigned i = 0; i < view->NumOfPorts(); i++) {
            Port *port = view->GetPortAt(i);
            if (port->GetDir() != DIR_IN) continue;
            Net *input = driver->GetNet(port);
            if (input) inputs.InsertLast(input);
        }
        // The input nets are read through the cell, so they are collected before it goes. An
        // earlier merge of a and b followed by one with c thus leaves one cell over a, b and c,
        // not a chain of two.
        delete driver;
    }
    inputs.InsertLast(other);
    if (!linefile) linefile = Linefile();
    Net *output = this;
    Instance *reduce = wire_type == OPER_REDUCE_AND ? owner->AddReduceAnd(&inputs, &output, linefile)
                                                    : owner->AddReduceOr(&inputs, &output, linefile);
    if (reduce) reduce->AddAtt(new Att(" wired", "1"));
    return this;
}

// Collapses the ring into one net. The survivor need not be this: in that case this is deleted, so
// a caller must go on with the returned pointer. A net in no ring is returned as it is.
Net *Net::ResolveWired()
{
    if (!IsWired()) return this;
    // Reference owner: the owner of the first driver instance in the ring.
    Netlist *reference_owner = nullptr;
    Net *net = this;
    do {
        if (net->Driver()) {
            reference_owner = net->Driver()->Owner();
            break;
        }
        net = net->WiredNext();
    } while (net != this);

    Net *r = this;
    for (Net *candidate = WiredNext(); candidate != this; candidate = candidate->WiredNext()) {
        // A later rule counts only when the earlier ones have not decided. The order is declared
        // by the user, an initial value that the current choice lacks, attributes, the same owner
        // as the first driver found, and more port references. A declared net with 1 reference
        // therefore beats an undeclared one with 50. If nothing decides, the earlier choice stays.
        int verdict = 0;  // 1: candidate wins, -1: current choice stays
        if (candidate->IsUserDeclared() != r->IsUserDeclared()) {
            verdict = candidate->IsUserDeclared() ? 1 : -1;
        } else if (!r->InitValue() && candidate->InitValue()) {
            verdict = 1;
        } else if ((candidate->NumOfAtts() > 0) != (r->NumOfAtts() > 0)) {
            verdict = candidate->NumOfAtts() ? 1 : -1;
        } else if (reference_owner && (candidate->Owner() == reference_owner) != (r->Owner() == reference_owner)) {
            verdict = candidate->Owner() == reference_owner ? 1 : -1;
        } else if (candidate->NumOfPortRefs() > r->NumOfPortRefs()) {
            verdict = 1;
        }
        if (verdict > 0) r = candidate;
    }

    // Read at the first port that moves (most rings carry none).
    int allow_external = -1;
    Net *b = r->WiredNext();
    while (b != r) {
        r->CopyAtts(b);
        if (b->InitValue() && !r->InitValue()) r->SetInitValue(b->InitValue());
        if (Set *b_ports = b->Ports()) {
            SetIterator iter;
            for (iter.First(b_ports); SetItem *item = iter.Item(); iter.Next()) {
                Port *q = static_cast<Port *>(item->Key());
                b_ports->Remove(q);
                // The port is off its old net before the owner check, so a port refused there ends
                // up on no net and does not point at b, which is about to be deleted.
                q->SetNetInternal(nullptr);
                if (allow_external < 0) allow_external = RuntimeVariables::GetInt("db_allow_external_nets") ? 1 : 0;
                if (r->Owner() != q->Owner() && !allow_external) {
                    q->Error("external connection between '%s' and '%s' is not allowed", q->Name(), r->Name());
                    if (r->Linefile()) r->Info("net '%s' is declared here", r->Name());
                    continue;
                }
                Set *r_ports = r->MakePorts();
                if (q->GetDir() == DIR_INOUT) r->SetFlag(HAD_INOUT_PORT, 1);
                if (!r_ports->Insert(q)) {
                    q->Warning("port '%s' is already connected to net '%s'", q->Name(), r->Name());
                    if (r->Linefile()) r->Info("net '%s' is declared here", r->Name());
                }
                q->SetNetInternal(r);
            }
        }
        NetRefIterator ref_iter;
        if (InstanceWatcher::Active()) {
            for (ref_iter.First(&b->_portrefs); NetRefItem *item = ref_iter.Item(); ref_iter.Next()) {
                PortRef *ref = static_cast<PortRef *>(item->Key());
                ref->GetInst()->Reconnect(ref->GetPort(), r);
            }
        } else {
            // Nobody watches: the references go over one by one in their order, as Reconnect
            // would move them, and b lets go of them all at once, as it is deleted next.
            for (ref_iter.First(&b->_portrefs); NetRefItem *item = ref_iter.Item(); ref_iter.Next()) {
                PortRef *ref = static_cast<PortRef *>(item->Key());
                Instance *inst = ref->GetInst();
                if (inst->Owner() != r->Owner()) {
                    if (allow_external < 0) allow_external = RuntimeVariables::GetInt("db_allow_external_nets") ? 1 : 0;
                    if (!allow_external) {
                        // Reconnect's own path, with its message.
                        inst->Reconnect(ref->GetPort(), r);
                        continue;
                    }
                }
                ref->SetNet(r);
                inst->AttachToNet(ref, ref->GetPort(), r);
            }
            // The references now belong to r. If they were still listed, the destructor of b would
            // make their instances forget them.
            b->_portrefs.Clear();
            b->SetDriverRef(nullptr);
        }
        Net *next = b->WiredNext();
        // Unlinking b here keeps its destructor from going round the ring to mend it. Until the
        // loop is over r still points at the first net deleted, so nothing in between may follow
        // the ring from r.
        b->SetWired(nullptr);
        delete b;
        b = next;
    }
    r->SetWired(nullptr);
    return r;
}

// Breaks up the ring without moving any connection. This net and those with the same owner end up
// on their own, while the nets of other owners are passed to Merge to be joined with one another.
void Net::DetachWiredRing()
{
    if (!IsWired()) return;
    Net *merged = nullptr;
    Net *net = WiredNext();
    while (net && net != this) {
        Net *next = net->WiredNext();
        net->SetWired(nullptr);
        if (net->Owner() != Owner()) merged = merged ? merged->Merge(net) : net;
        net = next;
    }
    SetWired(nullptr);
}

// ---- WideNet and RamNet ----

WideNet::WideNet(const char *name, int64_t left, int64_t right, LineFileWord linefile)
    : Net(name, linefile), _left(left), _right(right), _initial_value(nullptr), _type_range(nullptr)
{
    MarkWide();
}

// Each wide net frees its own value string and type range, so a copy needs duplicates of both;
// sharing them would free them twice.
WideNet::WideNet(const WideNet &from)
    : Net(from), _left(from._left), _right(from._right), _initial_value(Strings::dup(from._initial_value)),
      _type_range(from._type_range ? from._type_range->Copy() : nullptr)
{
    MarkWide();
}

WideNet::~WideNet()
{
    Strings::free(_initial_value);
    delete _type_range;
}

Net *WideNet::Copy() const { return new WideNet(*this); }

// Both bounds belong to the range and either may be larger: 7 to 0 and 0 to 7 both give 8.
uint64_t WideNet::Size() const { return (uint64_t)(_left > _right ? _left - _right : _right - _left) + 1; }

void WideNet::SetInitialValue(char *value)
{
    // The net takes over the string. Null is ignored, so a value cannot be cleared this way, and
    // the pointer already held returns early because freeing it would leave the net with a dead
    // string.
    if (!value || value == _initial_value) return;
    Strings::free(_initial_value);
    _initial_value = value;
}

void WideNet::SetTypeRange(TypeRange *type_range)
{
    // The net takes over the object. Unlike the initial value, null is accepted and removes the
    // range that was set.
    if (type_range == _type_range) return;
    delete _type_range;
    _type_range = type_range;
}

// The range runs down to 0: a size of 1024 gives 1023 to 0, and Size() returns 1024 again.
RamNet::RamNet(const char *name, uint64_t size, LineFileWord linefile)
    : WideNet(name, (int64_t)size - 1, 0, linefile)
{
}

RamNet::RamNet(const RamNet &from) : WideNet(from) {}

Net *RamNet::Copy() const { return new RamNet(*this); }

// ---- NetBus ----

NetBus::NetBus(const char *name, int left, int right, LineFileWord linefile)
    : DesignObj(name, linefile), _left(left), _right(right), _the_owner(nullptr)
{
}

NetBus::~NetBus()
{
    // The members outlive the bus, so only their pointers to it are cleared. Empty places are
    // skipped.
    for (unsigned position = 0; position < _filled; position++) {
        Net *net = _members[position];
        if (!net) continue;
        DRAVIK_ASSERT(net->Bus() == this);
        net->SetBusInternal(nullptr);
    }
    if (_the_owner) {
        Netlist *owner = _the_owner;
        owner->RemoveNetBus(this);
        owner->ForgetIdVsNetBusObject(this);  // also when the bus has lost its location
    }
    // The block is returned with the size computed from the bounds, so _left and _right must not
    // change once the places exist.
    if (_members) BlockPool::Free(_members, Size() * sizeof(Net *));
    delete _index;
}

const char *NetBus::SetName(const char *name)
{
    Netlist *owner = _the_owner;
    if (!owner) return RenameTo(name);
    owner->RemoveNetBus(this);
    RenameTo(name);
    owner->AddNetBus(this);
    return Name();
}

unsigned long NetBus::MemSize() const
{
    unsigned long size = sizeof(*this) + DesignObj::MemSize();
    if (_members) size += Size() * sizeof(Net *);
    if (_index) size += _index->MemoryUsage();
    return size;
}

// The copy has the range and the attributes but no members, because a net points to one bus at
// most and stays on the one it has.
NetBus *NetBus::Copy() const
{
    NetBus *copy = new NetBus(Name(), _left, _right, 0);
    copy->CopyAtts(this);
    return copy;
}

unsigned NetBus::Size() const { return (unsigned)(_left > _right ? _left - _right : _right - _left) + 1; }

unsigned NetBus::IsUp() const
{
    // The bounds give the direction except on a bus of one bit, such as 3 to 3, where an attribute
    // records it.
    if (_left != _right) return _left < _right;
    return GetAtt(" is_up_dir") ? 1 : 0;
}

unsigned NetBus::SetUpDirection()
{
    if (_left != _right) return 0;
    return AddAtt(new Att(" is_up_dir", "1"));
}

// Places from _filled on hold no valid value, so any gap is set to null first. On an empty bus,
// position 3 puts null in places 0 to 2, the net in place 3, and raises _filled to 4.
void NetBus::Place(Net *net, unsigned position)
{
    DRAVIK_ASSERT(position < Size());
    if (!_members) _members = static_cast<Net **>(BlockPool::Allocate(Size() * sizeof(Net *)));
    while (_filled < position) _members[_filled++] = nullptr;
    if (position == _filled) _filled++;
    _members[position] = net;
    if (!net) return;
    net->SetBusInternal(this);
    // The index stores the position plus one, because a lookup that finds nothing gives 0 and
    // place 0 would look the same.
    if (_index) _index->Insert(net, reinterpret_cast<void *>((uintptr_t)position + 1));
}

// Appends after the last used place and does not refill gaps left by ForgetNet. A null net is
// accepted and leaves an empty place; a net that is already on a bus, or a full bus, gives 0.
unsigned NetBus::AddNet(Net *net)
{
    if (net && net->Bus()) return 0;
    const unsigned position = _filled;
    DRAVIK_ASSERT(position != Size());
    if (position >= Size()) return 0;
    // The first member makes the places and a bus with an index updates it: Place does both.
    if (!_members || _index) {
        Place(net, position);
        return 1;
    }
    _members[position] = net;
    _filled = position + 1;
    if (net) net->SetBusInternal(this);
    return 1;
}

unsigned NetBus::SetNet(Net *net, int index)
{
    if (!net || net->Bus()) return 0;
    // Turns a declared index into a place counted from the left bound: index 5 is place 2 on a bus
    // 7 to 0 and place 5 on a bus 0 to 7. An index outside the range gives a negative or too large
    // place and is refused.
    int position = IsUp() ? index - _left : _left - index;
    DRAVIK_ASSERT(position >= 0 && position < (int)Size());
    if (position < 0 || position >= (int)Size()) return 0;
    DRAVIK_ASSERT((unsigned)position >= _filled || !_members[position]);
    // An empty place below _filled may still be taken; an occupied one is not overwritten.
    if ((unsigned)position < _filled && _members[position]) return 0;
    Place(net, (unsigned)position);
    return 1;
}

// A result of 0 can mean place 0 or not found, so callers have to check: IndexOf tests the net's
// bus first, and ForgetNet compares the place afterwards.
unsigned NetBus::PositionOf(const Net *net) const
{
    if (_filled <= SCAN_POSITIONS) {
        for (unsigned position = 0; position < _filled; position++)
            if (_members[position] == net) return position;
        return 0;
    }
    if (!_index) {
        // Built on the first question to a bus with more than SCAN_POSITIONS used places; from
        // then on Place and ForgetNet must keep it up to date.
        _index = new Map(POINTER_HASH, _filled);
        for (unsigned position = 0; position < _filled; position++)
            if (_members[position]) _index->Insert(_members[position], reinterpret_cast<void *>((uintptr_t)position + 1));
    }
    const uintptr_t found = reinterpret_cast<uintptr_t>(_index->GetValue(net));
    return found ? (unsigned)(found - 1) : 0;
}

int NetBus::IndexOf(const Net *net) const
{
    DRAVIK_ASSERT(net && net->Bus() == this);
    // The 0 returned here is also a valid index on many buses, so it cannot serve as a sign of
    // failure.
    if (!net || net->Bus() != this) return 0;
    const int position = (int)PositionOf(net);
    return IsUp() ? _left + position : _left - position;
}

Net *NetBus::GetNetAt(unsigned position) const
{
    // Places past _filled have not been written, and there may be no block at all, so they must
    // not be read.
    if (position >= _filled) return nullptr;
    return _members[position];
}

Net *NetBus::GetNetAtIndex(int index) const
{
    int position = IsUp() ? index - _left : _left - index;
    // Only the left side needs a test here, as GetNetAt handles positions past the right end. On a
    // bus 7 to 0, index 9 gives -2 and index -1 gives 8, and both return null.
    if (position < 0) return nullptr;
    return GetNetAt((unsigned)position);
}

unsigned NetBus::IsEmpty() const
{
    // _filled counts places, not nets, so a bus whose members were all forgotten is found empty
    // only by looking at each place.
    for (unsigned position = 0; position < _filled; position++)
        if (_members[position]) return 0;
    return 1;
}

// Empties the place but leaves _filled and the other members where they are, so their indexes stay
// the same. The net's own bus pointer is not touched; ~Net clears it before calling.
void NetBus::ForgetNet(Net *net)
{
    const unsigned position = PositionOf(net);
    DRAVIK_ASSERT(position < _filled && _members[position] == net);
    if (position >= _filled || _members[position] != net) return;
    _members[position] = nullptr;
    if (_index) _index->Remove(net);
}
