#include "Instance.h"

#include "Array.h"
#include "Cell.h"
#include "Fsm.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Net.h"
#include "Port.h"
#include "PortRef.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "TypeRange.h"

// ---- Change watchers ----

InstanceWatcher *InstanceWatcher::_current = nullptr;

InstanceWatcher::InstanceWatcher() : _previous(_current) { _current = this; }

InstanceWatcher::~InstanceWatcher()
{
    // Watchers end in reverse order of their start.
    DRAVIK_ASSERT(_current == this);
    if (_current == this) _current = _previous;
}

namespace {

// A net's references changed: its readers see another value, and rules that count the
// references of a small net may now apply to the instances left on it. The watchers were
// just told about told_inst (when given): telling them again right away changes nothing.
void NotifyNetChanged(const Net *net, unsigned driver_changed, const Instance *told_inst = nullptr)
{
    NetRefList *refs = net ? net->GetPortRefs() : nullptr;
    if (!refs) return;
    if (refs->Size() <= 3) {
        NetRefIterator iter;
        for (iter.First(refs); NetRefItem *item = iter.Item(); iter.Next()) {
            Instance *inst = static_cast<PortRef *>(item->Key())->GetInst();
            if (inst != told_inst) InstanceWatcher::NotifyTouched(inst, 0);
        }
        return;
    }
    if (!driver_changed) return;
    // The loads come last: walk them from the back up to the first driver.
    NetRefIterator iter;
    for (iter.Last(refs); NetRefItem *item = iter.Item(); iter.Previous()) {
        PortRef *ref = static_cast<PortRef *>(item->Key());
        if (ref->IsDriver() && !net->IsRamNet()) break;
        if (ref->GetInst() != told_inst) InstanceWatcher::NotifyTouched(ref->GetInst(), 0);
    }
}

// Takes each reference of an instance off its net (and out of the table where remove_entries
// is set), telling the watchers about each net.
void ReleasePortRefs(PortRefTable *refs, unsigned remove_entries)
{
    PortRefIterator iter;
    for (iter.First(refs); PortRefEntry *item = iter.Item(); iter.Next()) {
        PortRef *ref = item->Ref();
        Net *net = ref->GetNet();
        unsigned was_driver = ref->IsDriver();
        if (net) net->RemovePortRef(ref);
        if (remove_entries) refs->Remove(item);
        if (InstanceWatcher::Active()) NotifyNetChanged(net, was_driver);
    }
}

// The first capacity of an instance's reference table: room for every port of its view (most
// instances connect them all), so that connecting them grows the table no more.
unsigned PortRefCapacity(const Netlist *view)
{
    const unsigned ports = view ? view->NumOfPorts() : 0;
    return ports < 2 ? 2 : ports > 256 ? 256 : ports;
}

// The positions a table indexes: beyond them (a view whose ports came and went many times)
// its ports are found by a scan.
unsigned PositionBound(const Netlist *view) { return 2 * (view ? view->NumOfPorts() : 0) + 64; }

} // namespace

// An operator cell instance is made for each operator of an expression: a word more each is
// 8 MB a million.
static_assert(sizeof(void *) != 8 || sizeof(Instance) == 88, "an instance takes eleven words");

Instance::Instance(const char *name, Netlist *view, LineFileWord linefile)
    : DesignObj(name, linefile), _owner(nullptr),
      _portrefs(PortRefCapacity(view), view)
{
    if (_portrefs._view) _portrefs._view->AddRef(this);
}

Instance::~Instance()
{
    if (InstanceWatcher::Active()) InstanceWatcher::NotifyDeleted(this);
    // Leave the state machine that holds this instance. The view's type is not asked: the
    // view may itself be under destruction (its instances go with it).
    if (_owner && _owner->NumOfFsms()) {
        MapIterator iter;
        for (iter.First(_owner->GetFsms()); MapItem *item = iter.Item(); iter.Next()) {
            Fsm *fsm = static_cast<Fsm *>(item->Value());
            if (fsm->RemoveStateDff(this)) break;
        }
    }
    if (_owner) _owner->RemoveInst(this);
    if (_portrefs._view) _portrefs._view->RemoveRef(this);
    ReleasePortRefs(&_portrefs, 0);
}

const char *Instance::SetName(const char *name)
{
    Netlist *owner = _owner;
    if (!owner) return RenameTo(name);
    owner->RemoveInst(this);
    RenameTo(name);
    owner->AddInst(this);
    return Name();
}

unsigned Instance::IsUserDeclared() const { return (!_portrefs._view || _portrefs._view->Type() == CELL_TYPE_USER) ? 1 : 0; }

unsigned long Instance::MemSize() const
{
    unsigned long size = DesignObj::MemSize() + sizeof(*this);
    size += _portrefs.MemoryUsage();
    return size;
}

Instance *Instance::Copy() const
{
    Instance *copy = new Instance(Name(), _portrefs._view, 0);
    copy->CopyAtts(this);
    return copy;
}

Map *Instance::GetParams() const { return _portrefs._view ? _portrefs._view->GetParams() : nullptr; }

unsigned Instance::AddParam(const char *name, const char *value) { return _portrefs._view ? _portrefs._view->AddParam(name, value) : 0; }

const char *Instance::GetParamValue(const char *name) const { return _portrefs._view ? _portrefs._view->GetParamValue(name) : nullptr; }

Fsm *Instance::GetFsm() const
{
    if (!_owner || !_owner->NumOfFsms() || !_portrefs._view) return nullptr;
    if (_portrefs._view->Type() != PRIM_DFF && _portrefs._view->Type() != PRIM_DFFRS) return nullptr;
    MapIterator iter;
    for (iter.First(_owner->GetFsms()); MapItem *item = iter.Item(); iter.Next()) {
        Fsm *fsm = static_cast<Fsm *>(item->Value());
        if (fsm->HasStateDff(this)) return fsm;
    }
    return nullptr;
}

// ---- Connections ----

inline void Instance::ConnectInLine(Port *port, Net *net, LineFileWord linefile)
{
    if (!port || !net) return;
    DRAVIK_ASSERT(port->Owner() == _portrefs._view);
    if (port->Owner() != _portrefs._view) return;
    if (net->Owner() != _owner && !RuntimeVariables::GetInt("db_allow_external_nets")) {
        Error("external connection to net '%s' is not allowed", net->Name());
        if (net->IsUserDeclared()) net->Info("net '%s' is declared here", net->Name());
        return;
    }
    if (_portrefs.FindInLine(port)) {
        Error("port '%s' is already connected to instance '%s'", port->Name(), Name());
        return;
    }
    (void)linefile;
    unsigned position = port->Position();
    if (position == PortRefTable::NO_POSITION) port->SetPosition(position = _portrefs._view->TakePortPosition(port));
    // A port that came from another view with its position is not the one the view names there.
    const unsigned implied = _portrefs._view->PortAtPosition(position) == port;
    if (position >= _portrefs.Positions() && position >= PositionBound(_portrefs._view)) position = PortRefTable::NO_POSITION;
    PortRef *ref = _portrefs.InsertInLine(port, net, this, position, implied);
    AttachToNet(ref, port, net);
}

void Instance::Connect(Port *port, Net *net, LineFileWord linefile) { ConnectInLine(port, net, linefile); }

void Instance::ConnectEach(Port *const *ports, Net *const *nets, unsigned n, LineFileWord linefile)
{
    Netlist *const view = _portrefs._view;
    for (unsigned i = 0; i < n;) {
        // A run of ports that the table takes in order, each into the slot of its position in
        // the view (the bits of a bus on every instance of a view after the first), with nets
        // of this netlist and no watcher: no earlier connection can hold such a port, so
        // neither the look-up nor the position's bounds are asked.
        // The table's state is asked once: attaching a reference to its net leaves it as it is.
        unsigned slot = view && !InstanceWatcher::Active() ? _portrefs.NextInOrder() : PortRefTable::NO_POSITION;
        if (slot != PortRefTable::NO_POSITION) {
            for (const unsigned end = _portrefs.First(); i < n && slot < end; i++, slot++) {
                Port *port = ports[i];
                Net *net = nets[i];
                if (!port || !net || view->PortAtPosition(slot) != port || port->Owner() != view ||
                    net->Owner() != _owner)
                    break;
                AttachToNet(_portrefs.InsertNext(port, net), port, net);
            }
        }
        if (i < n) {
            ConnectInLine(ports[i], nets[i], linefile);
            i++;
        }
    }
}

void Instance::AttachToNet(PortRef *ref, Port *port, Net *net)
{
    if (net->IsWideInLine() && port->IsWidePort() && net->GetTypeRange()) {
        port->SetTypeRange(net->GetTypeRange()->Copy());
    }
    net->AddPortRef(ref);
    if (InstanceWatcher::Active()) NotifyAttached(ref, net);
}

void Instance::NotifyAttached(const PortRef *ref, const Net *net)
{
    InstanceWatcher::NotifyTouched(this, ref->IsDriver());
    NotifyNetChanged(net, ref->IsDriver(), this);
}

void Instance::Disconnect(Port *port)
{
    if (!port) return;
    PortRefEntry *entry = _portrefs.Find(port);
    PortRef *ref = entry ? entry->Ref() : nullptr;
    if (!ref) return;
    Net *net = ref->GetNet();
    unsigned was_driver = ref->IsDriver();
    if (net) net->RemovePortRef(ref);
    _portrefs.Remove(entry);
    if (InstanceWatcher::Active()) {
        // The nets it still drives are those it drove, their readers unchanged: the readers of
        // the net let go are told with the net. (Telling that its outputs changed would walk
        // all its references again at each port of an instance taken apart port by port.)
        InstanceWatcher::NotifyTouched(this, 0);
        NotifyNetChanged(net, was_driver, this);
    }
}

void Instance::Reconnect(Port *port, Net *net)
{
    PortRef *ref = GetPortRef(port);
    Net *old = ref ? ref->GetNet() : nullptr;
    // Where Connect could refuse the net, the two calls themselves.
    if (!old || !net || (net->Owner() != _owner && !RuntimeVariables::GetInt("db_allow_external_nets"))) {
        Disconnect(port);
        Connect(port, net);
        return;
    }
    const unsigned driver = ref->IsDriver();
    old->RemovePortRef(ref);
    if (InstanceWatcher::Active()) {
        // The watchers see the port without a net, as after Disconnect.
        ref->SetNet(nullptr);
        InstanceWatcher::NotifyTouched(this, driver);
        NotifyNetChanged(old, driver, this);
    }
    ref->SetNet(net);
    AttachToNet(ref, port, net);
}

void Instance::ForgetPortRef(PortRef *port_ref)
{
    if (!port_ref) return;
    if (PortRefEntry *entry = _portrefs.Find(port_ref->GetPort())) _portrefs.Remove(entry);
}

void Instance::Detach()
{
    if (_owner) _owner->RemoveInst(this);
    ReleasePortRefs(&_portrefs, 1);
}

Net *Instance::GetIndexedPortNet(unsigned index) const { return _portrefs._view ? GetNet(_portrefs._view->GetPortAt(index)) : nullptr; }

void Instance::CopyAttsFromAll(const Set *objects)
{
    if (!objects) return;
    SetIterator iter;
    for (iter.First(objects); SetItem *item = iter.Item(); iter.Next()) {
        CopyAtts(static_cast<const DesignObj *>(item->Key()));
    }
}

Net *Instance::ExtractDriveCondition(Net *driven_net, Net *target, Net **condition, unsigned z_mode, unsigned copy,
                                         Map *condition_map, Map *data_map, Map *one_use_map, unsigned stop_at_user)
{
    if (!_portrefs._view) return 0;
    return _portrefs._view->ExtractDriveCondition(this, driven_net, target, condition, z_mode, copy, condition_map, data_map,
                                        one_use_map, stop_at_user);
}

void Instance::CollectDataInputs(Net *output, Array *inputs)
{
    if (_portrefs._view) _portrefs._view->CollectDataInputs(this, output, inputs);
}

unsigned Instance::IsBlackBox() const { return _portrefs._view && _portrefs._view->Type() == CELL_TYPE_USER && _portrefs._view->IsBlackBox(); }

// ---- Re-binding to another view ----

void Instance::MoveConnection(Port *old_port, Port *new_port)
{
    Net *net = GetNet(old_port);
    Disconnect(old_port);
    if (new_port && net) Connect(new_port, net);
}

void Instance::DisconnectBus(PortBus *old_bus)
{
    SetIterator iter;
    for (iter.First(old_bus->GetPorts()); SetItem *item = iter.Item(); iter.Next()) {
        Disconnect(static_cast<Port *>(item->Key()));
    }
}

// The old bus's members land on the right end of the new bus; members beyond its left
// end are dropped.
void Instance::AlignBus(PortBus *old_bus, PortBus *new_bus)
{
    int old_size = (int)old_bus->Size();
    int new_size = (int)new_bus->Size();
    Array members(old_bus->Size());
    SetIterator iter;
    for (iter.First(old_bus->GetPorts()); SetItem *item = iter.Item(); iter.Next()) members.InsertLast(item->Key());
    for (int k = 0; k < old_size; k++) {
        Port *old_port = static_cast<Port *>(members.At((unsigned)k));
        int g = new_size - old_size + k;
        if (g < 0 || g >= new_size) {
            Disconnect(old_port);
            continue;
        }
        int index = new_bus->IsUp() ? new_bus->LeftIndex() + g : new_bus->LeftIndex() - g;
        Port *new_port = new_bus->GetPortAtIndex(index);
        DRAVIK_ASSERT(new_port);
        MoveConnection(old_port, new_port);
    }
}

// A scalar port of the new view takes the net of the old bus's right-index member.
void Instance::CollapseBusOnto(PortBus *old_bus, Port *target)
{
    Net *net = GetNet(old_bus->GetPortAtIndex(old_bus->RightIndex()));
    DisconnectBus(old_bus);
    if (net) Connect(target, net);
}

void Instance::ReplaceView(Netlist *new_view, unsigned by_name, unsigned with_buses)
{
    if (!new_view || !_portrefs._view) return;
    Netlist *old_view = _portrefs._view;
    old_view->RemoveRef(this);
    new_view->AddRef(this);
    _portrefs.SetView(new_view);
    if (_owner) _owner->NoteRegister(this);

    if (!with_buses && by_name) {
        Array old_ports(NumOfPortRefs() + 1);
        PortRefIterator iter;
        for (iter.First(&_portrefs); PortRefEntry *item = iter.Item(); iter.Next()) old_ports.InsertLast(item->Key());
        for (unsigned i = 0; i < old_ports.Size(); i++) {
            Port *old_port = static_cast<Port *>(old_ports.At(i));
            DRAVIK_ASSERT(old_port);
            Port *new_port = new_view->GetPort(old_port->Name());
            if (!new_port) Warning("port '%s' is disconnected", old_port->Name());
            MoveConnection(old_port, new_port);
        }
        return;
    }
    if (!with_buses) {
        for (unsigned i = 0; i < old_view->NumOfPorts(); i++) {
            Port *old_port = old_view->GetPortAt(i);
            Port *new_port = new_view->GetPortAt(i);
            if (!new_port && GetNet(old_port)) Warning("port '%s' is disconnected", old_port->Name());
            MoveConnection(old_port, new_port);
        }
        return;
    }

    Set handled_buses(POINTER_HASH, 2);
    if (by_name) {
        for (unsigned i = 0; i < old_view->NumOfPorts(); i++) {
            Port *old_port = old_view->GetPortAt(i);
            if (!GetPortRef(old_port)) continue;
            PortBus *old_bus = old_port->Bus();
            if (!old_bus) {
                Port *new_port = new_view->GetPort(old_port->Name());
                if (!new_port) {
                    PortBus *new_bus = new_view->GetPortBus(old_port->Name());
                    if (new_bus) new_port = new_bus->GetPortAtIndex(new_bus->RightIndex());
                }
                if (!new_port) Warning("port '%s' is disconnected", old_port->Name());
                MoveConnection(old_port, new_port);
                continue;
            }
            if (!handled_buses.Insert(old_bus)) continue;
            PortBus *new_bus = new_view->GetPortBus(old_bus->Name());
            if (new_bus) {
                AlignBus(old_bus, new_bus);
                continue;
            }
            Port *target = new_view->GetPort(old_bus->Name());
            if (!target) target = new_view->GetPort(old_port->Name());
            if (target) {
                CollapseBusOnto(old_bus, target);
            } else {
                Warning("port '%s' is disconnected", old_port->Name());
                DisconnectBus(old_bus);
            }
        }
        return;
    }

    unsigned p = 0;
    unsigned last_target_size = 1;
    for (unsigned i = 0; i < old_view->NumOfPorts(); i++) {
        Port *old_port = old_view->GetPortAt(i);
        if (!GetPortRef(old_port)) continue;
        PortBus *old_bus = old_port->Bus();
        if (!old_bus) {
            if (p < new_view->NumOfPorts()) {
                Port *target = new_view->GetPortAt(p);
                PortBus *target_bus = target->Bus();
                if (target_bus) {
                    target = target_bus->GetPortAtIndex(target_bus->RightIndex());
                    last_target_size = target_bus->Size();
                } else {
                    last_target_size = 1;
                }
                p += last_target_size;
                MoveConnection(old_port, target);
            } else {
                Warning("port '%s' is disconnected", old_port->Name());
                MoveConnection(old_port, nullptr);
                p += last_target_size;
            }
            continue;
        }
        if (!handled_buses.Insert(old_bus)) continue;
        if (p < new_view->NumOfPorts()) {
            Port *target = new_view->GetPortAt(p);
            PortBus *target_bus = target->Bus();
            if (target_bus) {
                AlignBus(old_bus, target_bus);
                last_target_size = target_bus->Size();
                p += last_target_size;
            } else {
                Net *net = GetNet(old_bus->GetPortAtIndex(old_bus->RightIndex()));
                CollapseBusOnto(old_bus, target);
                if (net) p += 1;
            }
        } else {
            Warning("port '%s' is disconnected", old_port->Name());
            DisconnectBus(old_bus);
        }
    }
}

Netlist *Instance::Uniquify(Map *old_to_new)
{
    if (!_portrefs._view || _portrefs._view->NumOfRefs() < 2 || _portrefs._view->IsBlackBox()) return nullptr;
    Cell *cell = _portrefs._view->Owner();
    Netlist *copy = _portrefs._view->Copy(old_to_new);
    if (old_to_new) old_to_new->Insert(_portrefs._view, copy);
    copy->SetName(nullptr);
    if (cell) cell->AddNetlist(copy);
    ReplaceView(copy, 0, 0);
    return copy;
}
