// An instance: one use of a view (a user netlist, a primitive or an operator cell)
// inside its owner netlist, connecting ports of the view to nets of the owner through
// port references held in its own table.
#ifndef DRAVIK_INSTANCE_H
#define DRAVIK_INSTANCE_H

#include "DesignObj.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Netlist.h"
#include "PortRefTable.h"

class Array;
class BitArray;
class Fsm;
class Net;
class Port;
class PortRef;
class Set;
class TypeRange;

// Watches instance changes while a netlist pass runs, so that the pass revisits only what
// a change touched. Watchers nest: each forwards to the one it replaced.
class InstanceWatcher {
public:
    InstanceWatcher();
    virtual ~InstanceWatcher();
    InstanceWatcher(const InstanceWatcher &) = delete;
    InstanceWatcher &operator=(const InstanceWatcher &) = delete;

    // An instance was added, connected or disconnected, or a net it reads changed driver;
    // outputs_changed is set where the nets it drives may have changed (added, or a driving
    // port connected; a disconnected one is told as a change of the net).
    virtual void Touched(Instance *inst, unsigned outputs_changed) = 0;
    // An instance is about to be deleted.
    virtual void Deleted(Instance *inst) = 0;

    static void NotifyTouched(Instance *inst, unsigned outputs_changed)
    {
        for (InstanceWatcher *w = _current; w; w = w->_previous) w->Touched(inst, outputs_changed);
    }
    static void NotifyDeleted(Instance *inst)
    {
        for (InstanceWatcher *w = _current; w; w = w->_previous) w->Deleted(inst);
    }
    static unsigned Active() { return _current ? 1 : 0; }

private:
    InstanceWatcher *_previous;
    static InstanceWatcher *_current;
};

class Instance : public DesignObj {
public:
    // Registers the instance with its view; it belongs to no netlist until AddInst.
    Instance(const char *name, Netlist *view, LineFileWord linefile);
    // Leaves its state machine, owner and view, and removes every connection.
    ~Instance() override;
    Instance(const Instance &) = delete;

    void Save(SaveRestore &save_restore) const override;
    const char *SetName(const char *name) override;
    unsigned IsInstance() const override { return 1; }
    // 1 when the view is a user netlist (or missing).
    unsigned IsUserDeclared() const override;
    unsigned long MemSize() const override;

    // ---- Instance operations, in slot order ----
    // A new unowned, unconnected instance with the same name, attributes, location and view.
    virtual Instance *Copy() const;
    virtual Map *GetParams() const;
    virtual unsigned AddParam(const char *name, const char *value);
    virtual const char *GetParamValue(const char *name) const;
    // The state machine of the owner that holds this instance as a state register.
    virtual Fsm *GetFsm() const;
    virtual unsigned ReservedQueryA() const { return 0; }
    virtual unsigned ReservedQueryB() const { return 0; }

    Netlist *Owner() const { return _owner; }
    void SetOwner(Netlist *owner) { _owner = owner; }
    Netlist *View() const { DRAVIK_ASSERT(_portrefs._view); return _portrefs._view; }
    // The view, null for an instance made without one.
    Netlist *ViewIfAny() const { return _portrefs._view; }
    unsigned Type() const { return _portrefs._view ? _portrefs._view->Type() : 0; }

    // ---- Connections ----
    // Connects a port of the view to a net; refused (with a message) for a port that is
    // already connected and for a net of another netlist while external nets are off.
    void Connect(Port *port, Net *net, LineFileWord linefile = 0);
    // Connect of ports[i] to nets[i] for i = 0 .. n - 1 in turn (the bits of a port bus).
    void ConnectEach(Port *const *ports, Net *const *nets, unsigned n, LineFileWord linefile = 0);
    void Disconnect(Port *port);
    // Disconnect then Connect of the port to net, keeping the reference object and its
    // place in the instance's table; the watchers hear what they would of the two calls.
    void Reconnect(Port *port, Net *net);
    // Takes the reference of its port out of the table, where it ends, without touching the net.
    void ForgetPortRef(PortRef *port_ref);
    // Leaves the owner and removes every connection; view and registration stay.
    void Detach();
    // Asked for every port of every instance the writer and the passes visit: kept inline.
    PortRef *GetPortRef(const Port *port) const
    {
        if (!port) return nullptr;
        const PortRefEntry *entry = _portrefs.Find(port);
        return entry ? entry->Ref() : nullptr;
    }
    Net *GetNet(const Port *port) const
    {
        const PortRef *ref = GetPortRef(port);
        return ref ? ref->GetNet() : nullptr;
    }
    unsigned NumOfPortRefs() const { return _portrefs.Size(); }
    // Port references in connection order (entries of port and PortRef).
    PortRefTable *GetPortRefs() const { return const_cast<PortRefTable *>(&_portrefs); }

    // ---- Nets on the typed ports of the view ----
    Net *GetInput() const { return _portrefs._view ? GetNet(_portrefs._view->GetInput()) : nullptr; }
    Net *GetInput1() const { return _portrefs._view ? GetNet(_portrefs._view->GetInput1()) : nullptr; }
    Net *GetInput2() const { return _portrefs._view ? GetNet(_portrefs._view->GetInput2()) : nullptr; }
    Net *GetInput3() const { return _portrefs._view ? GetNet(_portrefs._view->GetInput3()) : nullptr; }
    Net *GetOutput() const { return _portrefs._view ? GetNet(_portrefs._view->GetOutput()) : nullptr; }
    Net *GetControl() const { return _portrefs._view ? GetNet(_portrefs._view->GetControl()) : nullptr; }
    Net *GetClockNet() const { return _portrefs._view ? GetNet(_portrefs._view->GetClock()) : nullptr; }
    Net *GetCinNet() const { return _portrefs._view ? GetNet(_portrefs._view->GetCin()) : nullptr; }
    Net *GetCoutNet() const { return _portrefs._view ? GetNet(_portrefs._view->GetCout()) : nullptr; }
    Net *GetAsyncCondNet() const { return _portrefs._view ? GetNet(_portrefs._view->GetAsyncCond()) : nullptr; }
    Net *GetAsyncValNet() const { return _portrefs._view ? GetNet(_portrefs._view->GetAsyncValue()) : nullptr; }
    Net *GetSetNet() const { return _portrefs._view ? GetNet(_portrefs._view->GetSet()) : nullptr; }
    Net *GetResetNet() const { return _portrefs._view ? GetNet(_portrefs._view->GetReset()) : nullptr; }
    Net *GetInput1Bit(unsigned bit) const { return _portrefs._view ? GetNet(_portrefs._view->GetInput1Bit(bit)) : nullptr; }
    Net *GetInput2Net(unsigned bit) const { return _portrefs._view ? GetNet(_portrefs._view->GetInput2Bit(bit)) : nullptr; }
    // The net on the port at that position of the view's port order.
    Net *GetIndexedPortNet(unsigned index) const;

    // ---- Attributes ----
    void CopyAttsFromAll(const Set *objects);

    // ---- Forwarding to the view ----
    Net *ExtractDriveCondition(Net *driven_net, Net *target, Net **condition, unsigned z_mode,
                                   unsigned copy, Map *condition_map, Map *data_map,
                                   Map *one_use_map, unsigned stop_at_user);
    void CollectDataInputs(Net *output, Array *inputs);
    // The view is a user netlist that is a black box.
    unsigned IsBlackBox() const;

    // ---- Re-binding to another view ----
    void ReplaceView(Netlist *new_view, unsigned by_name, unsigned with_buses);
    // Gives this instance a private copy of a shared view; returns it, or null.
    Netlist *Uniquify(Map *old_to_new);
    // Dissolves this instance into its owner (Netlist_Hierarchy.cpp); 1 when done (the
    // instance is then deleted). New instances are appended to new_instances when given.
    unsigned Flatten(Array *new_instances, const char *separator);

    // ---- Comparison, sharing and simplification (Instance_Optimize.cpp) ----
    // Equal keys for instances that may merge; 0 when the instance takes no part.
    unsigned long CseKey(unsigned with_user_outputs) const;
    // One step of common-subexpression elimination; 1 when this instance was merged into an
    // earlier equal one (and deleted). The key map lives through the rounds of one pass: it
    // holds one entry for each instance keyed so far (key -> instance, newest first among
    // equal keys), and a round counts only the entries of the instances it has visited, as
    // if it had started with an empty map. A visited instance carries one of the round's
    // stamps and is not taken again unless revisit is set; then its entry is replaced.
    struct CseSettings {
        unsigned preserve_user_nets;  // db_preserve_user_nets
        unsigned stop_on_registers;   // db_stop_cse_on_registers
        // The settings as the runtime variables give them now (read once per pass).
        static CseSettings Current();
    };
    struct CseRound {
        Map *keys;
        // The keys that have had an entry beside an entry of another instance.
        Set *shared;
        // The mark of a visited instance whose entry the round made.
        unsigned stamp;
        // In a round after the first (else 0): the mark of a visited instance that kept its
        // entry of an earlier round, its key being its alone and unchanged since.
        unsigned kept_stamp;
        // A bit for each key that has had an entry in the pass, at the key's low bits under
        // entered_mask (shared by the keys alike there): a key whose bit is clear has no
        // entry, and its look-up in the map, a walk over slots strewn over a large table, is
        // left out.
        BitArray *entered;
        unsigned entered_mask;
    };
    unsigned Cse(const CseRound &round, const CseSettings &settings, unsigned revisit = 0);
    // The key of this instance's entry in the key map of the elimination pass that keys it
    // (0: none); the pass takes the entry out when the instance changes or goes.
    unsigned long CseEntryKey() const { return _cse_entry_key; }
    void SetCseEntryKey(unsigned long key) { _cse_entry_key = key; }
    unsigned IsStructurallyEquivalent(const Instance *other, Set *visited, int depth) const;
    unsigned MatchesOperands(const Array *first, const Array *second, unsigned type, LineFileWord linefile) const;
    unsigned HasCascadeLoop(unsigned type, Set *visited) const;
    // The view's simplification of this instance unless the instance is preserved.
    unsigned Optimize();

    // ---- Set/reset registers and register names ----
    // Rewrites a register with one asynchronous condition and value into the set/reset
    // form (or a multiplexer); returns the instance that replaces it, or null.
    Instance *InferSetResetRegister(unsigned preserve_x, Net **gnd_cache, Net **pwr_cache);
    void SetRegisterName(Net *net, const char *prefix);

    // ---- RAM write marks ----
    unsigned IsRamWritePortImmediateUpdate() const;
    void SetRamWritePortImmediateUpdate();
    void ClearBlockingMark();
    // ---- RAM ports (Instance_Ram.cpp) ----
    // The address of one data bit of a RAM port: the port's address nets, then the indices
    // of the levels its address leaves open as constant nets (pwr, gnd: made on first
    // need and handed back); the struct member numbers go to path. Empty when unknown.
    void GetBitAddress(unsigned bit, Array *address, Array *path, Net **pwr, Net **gnd) const;
    // A read port sees the blocking writes of its process made before it. A read that
    // cannot be forwarded whole is left alone; its writes go to unresolved when given.
    void ForwardBlockingWrites(Set *unresolved = nullptr);
    // A write port takes over the later blocking writes of its process to its address;
    // when it cannot, it is left alone and goes to unresolved when given.
    void ResolveLaterBlockingWrites(Set *unresolved = nullptr);
    // Blasting of one write port: for every memory bit it may write, the data net and the
    // enable net (maps keyed by bit number). 0 when the port cannot be blasted (messages).
    unsigned BlastWritePort(Map *data_map, Map *enable_map, Net *gnd);
    // Checks that BlastWritePort would accept the port (the same messages); 1 when so.
    unsigned CanBlastWritePort() const;
    // Blasting of one read port: multiplexers over the bit nets (indexed by bit number),
    // through the maps of earlier blocking writes of its process; the loads of the port's
    // outputs move to them. The port itself stays for the caller to delete.
    void BlastReadPort(const Array *bit_nets, const Array *blocking_data_maps, const Array *blocking_enable_maps,
                       Net *x);
    unsigned CanBlastReadPort() const;
    // Converts bits between the declared element order of a type and the memory bit order.
    void ReorderBitsByTypeRange(const TypeRange *type, Array *bits) const;
    // Moving ports onto smaller RAMs (Net_RamReshape.cpp).
    void SplitRamPortPerElement();
    void SplitReadPortOverRams(const Array *new_rams);
    void SplitWritePortOverRams(const Array *new_rams);

private:
    // A net collapsing its wired ring moves the references of the members it deletes itself.
    friend class Net;
    // Puts a reference of the port onto net (the reference already names it), taking a wide
    // net's range onto a wide port, and tells the watchers.
    void AttachToNet(PortRef *ref, Port *port, Net *net);
    // The body of Connect, in line in the loop of ConnectEach.
    [[gnu::always_inline]] inline void ConnectInLine(Port *port, Net *net, LineFileWord linefile);
    // Tells the watchers about a reference just attached to its net (kept out of line: most
    // connections are made with no watcher).
    [[gnu::noinline]] void NotifyAttached(const PortRef *ref, const Net *net);
    void MoveConnection(Port *old_port, Port *new_port);
    void AlignBus(PortBus *old_bus, PortBus *new_bus);
    void CollapseBusOnto(PortBus *old_bus, Port *target);
    void DisconnectBus(PortBus *old_bus);

    // The connections (and the view) in the instance's own block, so that reaching an
    // instance from one of its nets fetches the reference map's header with it.
    Netlist *_owner;
    PortRefTable _portrefs;
    unsigned long _cse_entry_key = 0;
};

// The first block of the instance's table holds the reference, after the head of its run
// naming the instance.
inline Port *PortRef::ImpliedPort() const
{
    const uintptr_t distance = _word & DISTANCE_MASK;
    const uintptr_t *head = &_word - distance;
    return reinterpret_cast<const Instance *>(*head)->GetPortRefs()->FirstBlockPort((unsigned)distance - 1);
}

#endif
