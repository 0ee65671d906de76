// Operations on a netlist as a whole and on the hierarchy below it: moving the instances of a
// view to another view, private view copies for shared instances, flattening (of one
// instance, of a whole netlist, of one cell type), the collection of reachable netlists, the
// lookup by instance path and the emptying of a netlist.
//
// A netlist that instantiates itself, directly or through others, is never expanded without
// end: an instance whose view is already on the path walked is left alone.
#include "Netlist.h"

#include "Array.h"
#include "Cell.h"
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

// ---- Moving instances to another view ----

void Netlist::ReplaceReferences(Netlist *new_view, unsigned by_name, unsigned add_missing_ports, unsigned by_bus)
{
    if (!new_view || new_view == this) return;
    MapIterator iter;
    if (by_name && add_missing_ports) {
        for (iter.First(_ports); MapItem *item = iter.Item(); iter.Next()) {
            const Port *port = static_cast<const Port *>(item->Value());
            if (new_view->GetPort(port->Name())) continue;
            Port *copy = port->Copy();
            DRAVIK_ASSERT(!copy->Owner());
            new_view->AddPort(copy);
        }
        for (iter.First(_port_buses); MapItem *item = iter.Item(); iter.Next()) {
            const PortBus *bus = static_cast<const PortBus *>(item->Value());
            if (new_view->GetPortBus(bus->Name())) continue;
            PortBus *new_bus = new_view->AddPortBus(bus->Copy());
            DRAVIK_ASSERT(new_bus && "new_portbus");
            if (!new_bus) continue;
            SetIterator member;
            for (member.First(bus->GetPorts()); SetItem *m = member.Item(); member.Next()) {
                Port *new_port = new_view->GetPort(static_cast<const Port *>(m->Key())->Name());
                DRAVIK_ASSERT(new_port && "new_port");
                if (new_port) new_bus->AddPort(new_port);
            }
        }
    }
    while (GetRefs() && _refs->Size()) {
        Instance *inst = static_cast<Instance *>(_refs->GetLast());
        inst->ReplaceView(new_view, by_name, by_bus);
        if (_refs->Get(inst)) _refs->Remove(inst);  // never loop on an instance that stayed
    }
    DRAVIK_ASSERT(NumOfRefs() == 0);
}

// ---- Private copies of shared views ----

namespace {

unsigned HasContents(const Netlist *view)
{
    return view == Netlist::PresentDesign() || view->NumOfInsts() || view->NumOfNets();
}

// origin: each private copy -> the view it was copied from first; the path holds originals.
const Netlist *Original(const Map *origin, const Netlist *view)
{
    const Netlist *first = static_cast<const Netlist *>(origin->GetValue(view));
    return first ? first : view;
}

void UniquifyBelow(Netlist *netlist, Map *old_to_new, Set *path, Map *origin)
{
    if (!path->Insert(Original(origin, netlist))) return;
    // A snapshot: copies made below add instances to other netlists only.
    Array insts(netlist->NumOfInsts() + 1);
    InstTableIterator inst_iter;
    for (inst_iter.First(netlist->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) insts.InsertLast(item->Value());
    for (unsigned i = 0; i < insts.Size(); i++) {
        Instance *inst = static_cast<Instance *>(insts.At(i));
        Netlist *view = inst->View();
        if (!view || !HasContents(view) || path->Get(Original(origin, view))) continue;
        if (view->NumOfRefs() >= 2) {
            Netlist *copy = inst->Uniquify(old_to_new);
            if (copy) {
                origin->Insert(copy, Original(origin, view));
                UniquifyBelow(copy, old_to_new, path, origin);
                old_to_new->Remove(view);
            }
        } else {
            UniquifyBelow(view, old_to_new, path, origin);
            old_to_new->Remove(view);
        }
    }
    path->Remove(Original(origin, netlist));
}

} // namespace

void Netlist::UniquifyHierarchy(Map *old_to_new)
{
    Map local(POINTER_HASH, 8);
    if (!old_to_new) old_to_new = &local;
    Set path(POINTER_HASH, 8);
    Map origin(POINTER_HASH, 8);
    UniquifyBelow(this, old_to_new, &path, &origin);
}

// ---- Flattening ----

namespace {

char *FlatName(const Instance *inst, const char *separator, const char *inner)
{
    return Strings::concat(inst->Name() ? inst->Name() : "", separator, inner ? inner : "");
}

// The instance is below the view: walking up the instantiations from it reaches the view.
unsigned LiesBelow(Instance *start, const Netlist *view)
{
    Array work(8);
    Set seen(POINTER_HASH, 8);
    work.InsertLast(start);
    for (unsigned i = 0; i < work.Size(); i++) {
        Instance *inst = static_cast<Instance *>(work.At(i));
        Netlist *container = inst->Owner();
        DRAVIK_ASSERT(container && "container");
        if (!container) continue;
        if (container == view) return 1;
        if (!seen.Insert(container)) continue;
        SetIterator iter;
        for (iter.First(container->GetRefs()); SetItem *item = iter.Item(); iter.Next()) work.InsertLast(item->Key());
    }
    return 0;
}

} // namespace

unsigned Instance::Flatten(Array *new_instances, const char *separator)
{
    if (!_portrefs._view || !_owner) return 0;
    Netlist *view = _portrefs._view;
    Netlist *owner = _owner;
    if (view->IsBlackBox() || view->HasNoLogic()) return 0;
    if (!separator) separator = "/";

    // Step 0: a shared view with references from below it gets a private copy first.
    if (RuntimeVariables::GetInt("db_allow_external_nets") && view->NumOfRefs() > 1) {
        Instance *external = nullptr;
        NetTableIterator net_iter;
        for (net_iter.First(view->GetNets()); NetTableItem *item = net_iter.Item(); net_iter.Next()) {
            NetRefIterator ref_iter;
            for (ref_iter.First(static_cast<Net *>(item->Value())->GetPortRefs()); NetRefItem *ref = ref_iter.Item();
                 ref_iter.Next()) {
                Instance *inst = static_cast<PortRef *>(ref->Key())->GetInst();
                if (inst->Owner() != view) external = inst;
            }
        }
        if (external && LiesBelow(external, view)) {
            Map copies(POINTER_HASH, 8);
            Netlist *new_netlist = Uniquify(&copies);
            DRAVIK_ASSERT(new_netlist == _portrefs._view);
            if (new_netlist) {
                new_netlist->UniquifyHierarchy(&copies);
                new_netlist->AddAtt(new Att(" flatten_uniq", nullptr));
                view = new_netlist;
            }
        }
    }

    Map objects(POINTER_HASH, view->NumOfPorts() + view->NumOfInsts() + 1);
    // Step 1: outer nets of ports that share an inner net become one.
    Set handled(POINTER_HASH, 8);
    PortRefIterator ref_iter;
    for (ref_iter.First(&_portrefs); PortRefEntry *item = ref_iter.Item(); ref_iter.Next()) {
        PortRef *ref = item->Ref();
        Net *inner = ref->GetPort()->GetNet();
        Net *outer = ref->GetNet();
        if (!inner || !outer || !handled.Insert(inner)) continue;
        SetIterator port_iter;
        for (port_iter.First(inner->GetPorts()); SetItem *p = port_iter.Item(); port_iter.Next()) {
            Port *other = static_cast<Port *>(p->Key());
            if (other == ref->GetPort() || other->Owner() != view) continue;
            Net *other_outer = GetNet(other);
            if (other_outer && other_outer != outer) outer->Merge(other_outer);
        }
    }
    // Step 2: inner port nets map to the outer nets.
    MapIterator iter;
    for (iter.First(view->GetPorts()); MapItem *item = iter.Item(); iter.Next()) {
        Port *port = static_cast<Port *>(item->Value());
        Net *inner = port->GetNet();
        Net *outer = GetNet(port);
        if (!inner || !outer) continue;
        objects.Insert(inner, outer);
        outer->CopyAtts(inner);
        if (!outer->InitValue()) outer->SetInitValue(inner->InitValue());
        Disconnect(port);
    }
    // Step 3: the merged rings resolve to one representative each.
    Map representative(POINTER_HASH, 8);
    MapIterator obj_iter;
    for (obj_iter.First(&objects); MapItem *item = obj_iter.Item(); obj_iter.Next()) {
        Net *outer = static_cast<Net *>(item->Value());
        Net *r = static_cast<Net *>(representative.GetValue(outer));
        if (!r) {
            Array ring(4);
            ring.InsertLast(outer);
            for (Net *n = outer->WiredNext(); n && n != outer; n = n->WiredNext()) ring.InsertLast(n);
            r = outer->ResolveWired();
            for (unsigned k = 0; k < ring.Size(); k++) representative.Insert(ring.At(k), r, 1);
        }
        if (r != outer) obj_iter.SetValue(r);
    }
    // Step 4: copies of the instances.
    unsigned allow_external = RuntimeVariables::GetInt("db_allow_external_nets");
    InstTableIterator inst_iter;
    for (inst_iter.First(view->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        Instance *inner = static_cast<Instance *>(item->Value());
        Instance *copy = inner->Copy();
        char *name = FlatName(this, separator, inner->Name());
        copy->SetName(name);
        Strings::free(name);
        owner->AddInst(copy);
        if (!inner->Linefile()) copy->SetLinefile(Linefile());
        objects.Insert(inner, copy);
        if (new_instances) new_instances->InsertLast(copy);
        if (!allow_external) continue;
        PortRefIterator ref_iter;
        for (ref_iter.First(inner->GetPortRefs()); PortRefEntry *ref = ref_iter.Item(); ref_iter.Next()) {
            PortRef *pr = static_cast<PortRef *>(ref->Value());
            if (pr->GetNet() && pr->GetNet()->Owner() != view) copy->Connect(pr->GetPort(), pr->GetNet());
        }
    }
    // Step 5: copies (or the outer nets) of the inner nets, with their connections.
    Set port_buses(POINTER_HASH, 4);
    NetTableIterator net_iter;
    for (net_iter.First(view->GetNets()); NetTableItem *item = net_iter.Item(); net_iter.Next()) {
        Net *inner = static_cast<Net *>(item->Value());
        Net *target = inner->NumOfPorts() ? static_cast<Net *>(objects.GetValue(inner)) : nullptr;
        if (target) {
            if (inner->Bus()) port_buses.Insert(inner->Bus());
        } else {
            target = inner->Copy();
            char *name = FlatName(this, separator, inner->Name());
            target->SetName(name);
            Strings::free(name);
            owner->AddNet(target);
            if (inner->Bus()) objects.Insert(inner, target);
        }
        NetRefIterator ref_iter;
        for (ref_iter.First(inner->GetPortRefs()); NetRefItem *ref = ref_iter.Item(); ref_iter.Next()) {
            PortRef *pr = static_cast<PortRef *>(ref->Key());
            Instance *inst = pr->GetInst();
            Port *port = pr->GetPort();
            if (inst->Owner() != view) {
                inst->Disconnect(port);
                inst->Connect(port, target);
                continue;
            }
            Instance *copy = static_cast<Instance *>(objects.GetValue(inst));
            DRAVIK_ASSERT(copy && "new_inst");
            if (copy) copy->Connect(port, target);
        }
    }
    // Step 6: copies of the net buses made of inner nets.
    for (iter.First(view->GetNetBuses()); MapItem *item = iter.Item(); iter.Next()) {
        NetBus *bus = static_cast<NetBus *>(item->Value());
        if (port_buses.Get(bus)) continue;
        NetBus *copy = bus->Copy();
        char *name = FlatName(this, separator, bus->Name());
        copy->SetName(name);
        Strings::free(name);
        owner->AddNetBus(copy);
        for (unsigned position = 0; position < bus->NumOfPositions(); position++) {
            Net *net = bus->GetNetAt(position);
            Net *copy_net = net ? static_cast<Net *>(objects.GetValue(net)) : nullptr;
            if (copy_net && !copy_net->Bus()) copy->SetNet(copy_net, bus->IndexOf(net));
        }
    }
    // Step 7: copies of the state machines.
    for (iter.First(view->GetFsms()); MapItem *item = iter.Item(); iter.Next()) {
        Fsm *fsm = static_cast<Fsm *>(item->Value());
        Fsm *copy = fsm->Copy();
        char *name = FlatName(this, separator, fsm->Name());
        copy->SetName(name);
        Strings::free(name);
        owner->AddFsm(copy);
        MapIterator reg;
        for (reg.First(fsm->GetStateDffs()); MapItem *r = reg.Item(); reg.Next()) {
            Instance *dff = static_cast<Instance *>(objects.GetValue(r->Key()));
            if (dff) copy->AddStateDff(dff, static_cast<const char *>(r->Value()));
        }
    }
    // Step 8: the instance goes, and with it a temporary private view.
    delete this;
    if (!view->NumOfRefs() && view->GetAtt(" flatten_uniq")) delete view;
    return 1;
}

namespace {

// Instances made by flattening remember the views they came out of, so that a view that
// holds itself (directly or not) is expanded once only.
struct FlattenPaths {
    Map path_of{POINTER_HASH, 16};  // instance -> Array of views
    Array owned{16};
    ~FlattenPaths()
    {
        for (unsigned i = 0; i < owned.Size(); i++) delete static_cast<Array *>(owned.At(i));
    }
    unsigned OnPath(const Instance *inst, const Netlist *top) const
    {
        const Netlist *view = inst->View();
        if (view == top) return 1;
        const Array *path = static_cast<const Array *>(path_of.GetValue(inst));
        for (unsigned i = 0; path && i < path->Size(); i++) {
            if (path->At(i) == view) return 1;
        }
        return 0;
    }
    // The path of the instances made from inst.
    Array *Extend(const Instance *inst)
    {
        const Array *path = static_cast<const Array *>(path_of.GetValue(inst));
        Array *longer = path ? new Array(*path) : new Array(2);
        longer->InsertLast(inst->View());
        owned.InsertLast(longer);
        return longer;
    }
};

// Flattens one instance; deletes the former view when nothing refers to it any more.
unsigned FlattenOne(Instance *inst, const char *separator, FlattenPaths *paths)
{
    Netlist *view = inst->View();
    Array *path = paths->Extend(inst);
    Array made(8);
    paths->path_of.Remove(inst);
    if (!inst->Flatten(&made, separator)) return 0;
    for (unsigned i = 0; i < made.Size(); i++) paths->path_of.Insert(made.At(i), path, 1);
    // A private copy made for the flattening is deleted by it; the view here is the shared one.
    if (view && view->Type() == CELL_TYPE_USER && !view->NumOfRefs() && view != Netlist::PresentDesign() &&
        !view->GetAtt(" flatten_uniq")) {
        delete view;
    }
    return 1;
}

} // namespace

unsigned Netlist::Flatten(const char *separator)
{
    unsigned count = 0;
    FlattenPaths paths;
    for (;;) {
        unsigned pass = 0;
        InstTableIterator inst_iter;
        for (inst_iter.First(_insts); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
            Instance *inst = static_cast<Instance *>(item->Value());
            if (!inst->View() || paths.OnPath(inst, this)) continue;
            pass += FlattenOne(inst, separator, &paths);
        }
        count += pass;
        if (!pass) break;
    }
    return count;
}

namespace {

unsigned FlattenTypeBelow(Netlist *netlist, unsigned type, unsigned this_level_only, const char *separator,
                          Set *path)
{
    if (!path->Insert(netlist)) return 0;
    unsigned count = 0;
    FlattenPaths paths;
    InstTableIterator inst_iter;
    for (inst_iter.First(netlist->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        Instance *inst = static_cast<Instance *>(item->Value());
        Netlist *view = inst->View();
        if (!view) continue;
        if (view->Type() == type) {
            if (paths.OnPath(inst, netlist)) continue;
            count += FlattenOne(inst, separator, &paths);
        } else if (!this_level_only && inst->IsUserDeclared()) {
            count += FlattenTypeBelow(view, type, 0, separator, path);
        }
    }
    path->Remove(netlist);
    return count;
}

} // namespace

unsigned Netlist::FlattenInstancesOfType(unsigned type, unsigned this_level_only, const char *separator)
{
    Set path(POINTER_HASH, 8);
    return FlattenTypeBelow(this, type, this_level_only, separator, &path);
}

// ---- Reachable netlists ----

void Netlist::CollectNetlists(Set *set, unsigned parent_first)
{
    if (!set || set->Get(this)) return;
    // The walk keeps its own stack: (netlist, stage) pairs, stage 0 entering, 1 leaving.
    struct Frame {
        Netlist *netlist;
        unsigned stage;
    };
    Array stack(16);
    Set entered(POINTER_HASH, 16);
    unsigned allow_external = RuntimeVariables::GetInt("db_allow_external_nets");
    auto push = [&](Netlist *n) {
        if (!n || set->Get(n) || entered.Get(n)) return;
        stack.InsertLast(new Frame{n, 0});
    };
    push(this);
    while (stack.Size()) {
        Frame *frame = static_cast<Frame *>(stack.GetLast());
        Netlist *n = frame->netlist;
        if (frame->stage == 0) {
            frame->stage = 1;
            if (!entered.Insert(n) || set->Get(n)) {
                stack.RemoveLast();
                delete frame;
                continue;
            }
            if (parent_first) set->Insert(n);
            // Children are pushed in reverse, so that they are taken in instance order.
            Array children(8);
            MapIterator iter;
            InstTableIterator inst_iter;
            for (inst_iter.First(n->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
                children.InsertLast(static_cast<Instance *>(item->Value())->View());
            }
            if (allow_external) {
                for (iter.First(n->GetPorts()); MapItem *item = iter.Item(); iter.Next()) {
                    Net *net = static_cast<Port *>(item->Value())->GetNet();
                    if (net && net->Owner() != n) children.InsertLast(net->Owner());
                }
                InstTableIterator inst_iter;
                for (inst_iter.First(n->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
                    PortRefIterator ref_iter;
                    for (ref_iter.First(static_cast<Instance *>(item->Value())->GetPortRefs()); PortRefEntry *ref = ref_iter.Item();
                         ref_iter.Next()) {
                        Net *net = static_cast<PortRef *>(ref->Value())->GetNet();
                        if (net && net->Owner() != n) children.InsertLast(net->Owner());
                    }
                }
            }
            for (unsigned i = children.Size(); i-- > 0;) push(static_cast<Netlist *>(children.At(i)));
            continue;
        }
        if (!parent_first) set->Insert(n);
        stack.RemoveLast();
        delete frame;
    }
}

// ---- Lookup by path ----

Netlist *Netlist::GetNetlistByPath(const char *path, char separator)
{
    if (!path) return this;
    char *copy = Strings::dup(path);
    Netlist *current = this;
    char *component = copy;
    for (;;) {
        char *end = component;
        while (*end && *end != separator) end++;
        char saved = *end;
        *end = 0;
        Instance *inst = current->GetInst(component);
        if (!inst || !inst->View()) {
            current->Error("cannot find instance '%s' in this netlist", component);
            break;
        }
        current = inst->View();
        if (!saved) break;
        component = end + 1;
    }
    Strings::free(copy);
    return current;
}

// ---- Emptying ----

namespace {

// Deletes the objects a table holds, its last entry first; each deletion takes its own
// entry out. The walk steps back from the slot just emptied: looking up the last entry
// afresh passes every slot emptied before it, quadratic in the table's size. A deletion
// that adds or removes further entries is caught by walking again until the table is empty.
template <class Object, class Iterator, class Table, class BeforeDelete>
void DeleteLastFirstOf(const Table *table, BeforeDelete before_delete)
{
    while (table && table->Size()) {
        Iterator iter;
        for (iter.Last(table); auto *item = iter.Item(); iter.Previous()) {
            Object *object = static_cast<Object *>(item->Value());
            before_delete(object);
            delete object;
        }
    }
}

template <class Object, class BeforeDelete>
void DeleteLastFirst(const Map *table, BeforeDelete before_delete)
{
    DeleteLastFirstOf<Object, MapIterator>(table, before_delete);
}

template <class Object, class BeforeDelete>
void DeleteLastFirst(const NameTable<Object> *table, BeforeDelete before_delete)
{
    DeleteLastFirstOf<Object, NameTableIterator<Object>>(table, before_delete);
}

} // namespace

void Netlist::ClearContents()
{
    DropOwnedRefs();
    DeleteLastFirst<Instance>(_insts, [](Instance *) {});
    // The net table goes whole: taking each net out of it as it dies costs a look-up per
    // net. Each net still leaves the other tables as its deletion would take it out. A
    // deletion that adds nets gives a new table, emptied the same way.
    while (_nets) {
        NetTable *nets = _nets;
        _nets = nullptr;
        NetTableIterator iter;
        for (iter.Last(nets); NetTableItem *item = iter.Item(); iter.Previous()) {
            Net *net = static_cast<Net *>(item->Value());
            net->DetachWiredRing();
            RemovePortRefIndex(net);
            RemoveFromIdVsNetBus(net, nullptr);
            ForgetIdVsNetBusObject(net);
            net->SetOwner(nullptr);
            delete net;
        }
        delete nets;
    }
    DeleteLastFirst<NetBus>(_net_buses, [](NetBus *) {});
    delete _insts;
    delete _nets;
    delete _net_buses;
    _insts = nullptr;
    _nets = nullptr;
    _net_buses = nullptr;
}
