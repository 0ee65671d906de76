// Nets of a netlist: one-bit nets, wide nets (multi-bit, with an initial-value string
// and an HDL type), RAM nets (a wide net standing for a whole memory) and net buses.
//
// A net lists the netlist ports on it and the instance port references that touch it,
// and keeps one of those references as its driver. On every net except a RAM net the
// driver references (outputs, inouts) come before the loads (inputs) in its reference
// order. Two nets found to be one wire are linked into a wired ring by Merge and later
// collapsed into one representative by ResolveWired.
#ifndef DRAVIK_NET_H
#define DRAVIK_NET_H

#include <cstdint>

#include "DesignObj.h"
#include "NetRefList.h"
#include "Set.h"

class Array;
class Instance;
class Map;
class Netlist;
class NetBus;
class Port;
class PortRef;
class TypeRange;

class Net : public DesignObj {
public:
    Net(const char *name, LineFileWord linefile);
    // Restore form (binary dump): the object part, then, for data of versions above
    // 0x00AB0002 other than 0xA0000001, the initial-value character. No connections.
    explicit Net(SaveRestore &save_restore);
    // Leaves owner, bus and ring; clears its ports' net and ends its references
    // (each leaves its instance's table).
    ~Net() override;
    Net &operator=(const Net &) = delete;

    void Save(SaveRestore &save_restore) const override;
    // The location lives in the links block (below): only declared nets have one.
    void SetLinefile(LineFileWord linefile) override;
    const char *SetName(const char *name) override;
    unsigned IsNet() const override { return 1; }
    unsigned IsUserDeclared() const override { return HasLinks() && Links()->linefile ? 1 : 0; }
    unsigned long MemSize() const override;

    // ---- Net operations, in slot order ----
    virtual Net *Copy() const;
    virtual unsigned BlastRamNet() { return 0; }
    virtual unsigned ReduceRamSize() { return 0; }
    virtual unsigned IsWideNet() const { return 0; }
    // IsWideNet without the call, for the connection of every reference.
    unsigned IsWideInLine() const { return HasFlag(WIDE_NET); }
    virtual unsigned IsRamNet() const { return 0; }
    virtual int64_t LeftIndex() const { return 0; }
    virtual int64_t RightIndex() const { return 0; }
    virtual uint64_t Size() const { return 1; }
    // Takes ownership of the string.
    virtual void SetInitialValue(char *value);
    virtual const char *GetInitialValue() const { return nullptr; }
    virtual TypeRange *GetTypeRange() const { return nullptr; }
    // Takes ownership; only wide nets hold a type.
    virtual void SetTypeRange(TypeRange *type_range);
    virtual unsigned ProcessRamPorts() { return 0; }
    virtual unsigned MergeEquivalentRamPorts() { return 0; }

    // ---- Ownership and membership ----
    Netlist *Owner() const { return HasLinks() ? Links()->owner : reinterpret_cast<Netlist *>(ApartWord()); }
    void SetOwner(Netlist *owner)
    {
        if (HasLinks()) Links()->owner = owner;
        else SetApartWord(reinterpret_cast<uintptr_t>(owner));
    }
    NetBus *Bus() const { return HasLinks() ? Links()->bus : nullptr; }
    void SetBusInternal(NetBus *bus)
    {
        if (HasLinks()) {
            Links()->bus = bus;
            FreeLinksIfEmpty();
        } else if (bus) {
            MakeLinks()->bus = bus;
        }
    }
    char InitValue() const { return (char)(unsigned char)_portrefs.Tag(); }
    void SetInitValue(char value) { _portrefs.SetTag((_portrefs.Tag() & ~0xFFu) | (unsigned char)value); }

    // ---- Connections ----
    void ConnectInst(Instance *inst, Port *port, LineFileWord linefile = 0);
    void DisconnectInst(Instance *inst, Port *port);
    // Connects a netlist port to this net (refused across netlists while external nets are off).
    void ConnectPort(Port *port);
    void DisconnectPort(Port *port);
    // Lists a new reference, one on no net's list (drivers before loads), and decides whether
    // it drives the net.
    void AddPortRef(PortRef *port_ref);
    // Takes a reference off the net. When it was the driver, the driver rules choose
    // again among the driver references left, so a net with drivers never reads undriven.
    void RemovePortRef(PortRef *port_ref);

    // ---- Queries ----
    Instance *Driver() const;
    [[gnu::always_inline]] PortRef *DriverRef() const { return _portrefs.Marked(); }
    unsigned NumOfPortRefs() const;
    // The references that are not loads (outputs and inouts), counted without a walk.
    [[gnu::always_inline]] unsigned NumOfDriverRefs() const { return _portrefs.Size() - NumOfLoadRefs(); }
    // The load references (input ports): counted in the list's block, or in the list's tag
    // while the list holds its two references itself.
    [[gnu::always_inline]] unsigned NumOfLoadRefs() const { return _portrefs.InBlock() ? _portrefs.Count() : OwnLoadRefs(); }
    unsigned NumOfPorts() const;
    // Walk with NetRefIterator, entries removed during a walk are skipped.
    NetRefList *GetPortRefs() const { return const_cast<NetRefList *>(&_portrefs); }
    Set *GetPorts() const { return HasFlag(HAS_PORTS) ? PortsOf(this) : nullptr; }
    Port *GetPortByDir(unsigned direction) const;
    Port *FirstPort() const;
    unsigned HasMultipleDrivers() const;
    unsigned HasMultipleLoads() const;
    unsigned IsPwr() const;
    unsigned IsGnd() const;
    unsigned IsX() const;
    unsigned IsZ() const;
    unsigned IsConstant(unsigned through_buffers = 0, unsigned only_01 = 0) const;
    // "constant 0" and the like for an undeclared constant net, else the name.
    const char *DisplayName() const;
    void CopyAttsAndInitialValue(const Net *from);

    // ---- Net analysis used by merging and by the cells ----
    unsigned IsActivelyDriven() const;
    // Source of the buffer chain that drives this net (instances visited once).
    Net *TraceThroughBuffers(Set *visited) const;
    // First net up the buffer chain whose driver is no buffer; null at a net without
    // driver or on a loop.
    Net *SourceThroughBuffers(Set *visited) const;
    Port *FindPortThroughBuffers(unsigned direction, Set *loop_check) const;
    Net *InverterInput() const;
    unsigned IsEquivalentTo(const Net *other) const;
    unsigned IsInverseOf(const Net *other) const;

    // ---- Driver checks and net analysis (Net_Analysis.cpp) ----
    // 1 when real drivers of the net conflict; reports unless silent (also a missing driver).
    unsigned CheckDrivers(unsigned silent);
    // 1 when target (null: a constant Z) reaches this net through data paths.
    unsigned DependsOn(const Net *target, Set *visited, unsigned stop_at_user, Set *not_found) const;
    unsigned IsStructurallyEquivalent(const Net *other, Set *visited, int depth) const;
    unsigned IsDifferentConstant(const Net *other) const;
    // Whether other may be joined with this net when two equal instances merge.
    unsigned IsMergeableWith(const Net *other) const;
    unsigned IsDangling() const;
    unsigned HasUserAttributes() const;
    // The net that carries this net's value once constants are folded through its cone.
    // The slots keep the constant nets made on first need. The netlist is not rewired.
    Net *Simplify(Net **gnd_cache, Net **pwr_cache);

    // ---- Drive conditions for latch and tristate inference (Net_DriveCondition.cpp) ----
    // Splits constant overrides off the logic that drives this net: returns the data net that
    // remains; *async_cond and *async_value get the override (null when none).
    Net *ExtractAsyncSetReset(Net **async_cond, Net **async_value);
    // Cuts the feedback of driven_net (in Z mode: the Z sources) out of the logic that drives
    // this net. Returns the net that carries the new value; *drive_cond is 1 exactly when a
    // value is driven (null: always). done (net -> condition) and results (net -> replacement)
    // are the caller's; pwr, gnd and x may be null (made on need); no_z is for Z mode.
    Net *ExtractDriveCondition(Net *driven_net, Net **drive_cond, unsigned z_mode, unsigned must_copy, Map *done,
                               Map *results, unsigned stop_at_user, Net *pwr = nullptr, Net *gnd = nullptr,
                               Net *x = nullptr, Set *no_z = nullptr);
    // The condition and replacement recorded for this net: the one-use entry (then removed),
    // else the result entry, else the net itself.
    Net *GetExtractedDriveCondition(Net **drive_cond, Map *done, Map *results, Map *pending);

    // ---- Wired nets ----
    unsigned IsWired() const { return WiredNext() ? 1 : 0; }
    Net *WiredNext() const { return HasLinks() ? Links()->wired : nullptr; }
    // Links other into this net's ring; with a location, checks the drivers of the joined
    // wire first. Returns this net.
    Net *Merge(Net *other, LineFileWord linefile = 0);
    // Adds other as one more source of a wired-AND (41) or wired-OR (42) net; type 0 merges.
    Net *MergeWired(Net *other, unsigned wire_type, LineFileWord linefile = 0);
    // Collapses the ring into one representative net and returns it.
    Net *ResolveWired();
    // The number of Merge joins made so far in the process: a netlist whose nets were all
    // resolved at one count holds no ring while the count stands.
    static unsigned long RingJoins() { return _ring_joins; }
    void DetachWiredRing();
    Net *FindUserNetInRing() const;

protected:
    Net(const Net &from);
    // A wide net's constructors mark it for IsWideInLine.
    void MarkWide() { SetFlag(WIDE_NET, 1); }

private:
    // The sets of netlist ports of the nets that have had one live in a process-wide side
    // table (net -> set), so that the many nets without ports do not carry the pointer.
    static Set *PortsOf(const Net *net);
    Set *Ports() const { return GetPorts(); }
    // The net's set of ports, made on first need; it stays once made.
    Set *MakePorts();

    // The bus of a bus member, the next net of a wired ring and the location of a declared net,
    // which fewer nets have, in a block of their own made while any is set; the owner moves
    // into the block then, and the owner's word names the block instead (its low bit set), so
    // that a net without any carries one word for the four. The owner's word is the one the
    // object keeps for its location (DesignObj::HoldLinefileApart).
    struct NetLinks {
        Netlist *owner;
        NetBus *bus;
        Net *wired;
        LineFileWord linefile;
    };
    LineFileWord LinefileApart() const override { return HasLinks() ? Links()->linefile : 0; }
    // The reference list's tag: the initial value's character, three flags and the loads among
    // the references the list holds itself (at most two; 0 while they are in a block). The
    // driver is the list's marked reference. (The owner's word keeps no bits above its address:
    // the links block is found through it alone.)
    // Set once an inout port has been on the net: a net that never had one answers the
    // inout question without a walk of its ports (an output net may carry thousands).
    static constexpr unsigned HAD_INOUT_PORT = 1u << 8;
    // Set once the net has a set of ports in the side table.
    static constexpr unsigned HAS_PORTS = 1u << 9;
    static constexpr unsigned OWN_LOADS_SHIFT = 10;
    // Set by a wide net's constructors, for IsWideInLine.
    static constexpr unsigned WIDE_NET = 1u << 12;
    unsigned HasFlag(unsigned flag) const { return (_portrefs.Tag() & flag) ? 1 : 0; }
    void SetFlag(unsigned flag, unsigned on)
    {
        const unsigned tag = _portrefs.Tag();
        _portrefs.SetTag(on ? tag | flag : tag & ~flag);
    }
    // The driver: a reference on the list, or null.
    void SetDriverRef(PortRef *ref) { _portrefs.Mark(ref); }
    static constexpr uintptr_t LINKED = 1;
    unsigned HasLinks() const { return (unsigned)(ApartWord() & LINKED); }
    NetLinks *Links() const { return reinterpret_cast<NetLinks *>(ApartWord() - LINKED); }
    // The links block, made empty (the owner moved into it) when there is none.
    NetLinks *MakeLinks();
    void FreeLinks();
    // Frees the block once it holds nothing but the owner.
    void FreeLinksIfEmpty()
    {
        const NetLinks *links = Links();
        if (!links->bus && !links->wired && !links->linefile) FreeLinks();
    }
    void SetWired(Net *next)
    {
        if (HasLinks()) {
            Links()->wired = next;
            FreeLinksIfEmpty();
        } else if (next) {
            MakeLinks()->wired = next;
        }
    }

    unsigned OwnLoadRefs() const { return (_portrefs.Tag() >> OWN_LOADS_SHIFT) & 3; }
    void SetOwnLoadRefs(unsigned loads)
    {
        _portrefs.SetTag((_portrefs.Tag() & ~(3u << OWN_LOADS_SHIFT)) | (loads << OWN_LOADS_SHIFT));
    }
    // One load more (1) or less (-1) among the list's own references.
    void AddOwnLoadRefs(int delta) { _portrefs.AddToTag(delta * (int)(1u << OWN_LOADS_SHIFT)); }
    void ChooseDriver(PortRef *port_ref, unsigned mark_constant);
    void PlaceRef(PortRef *port_ref);
    void CheckMergeDrivers(Net *other, LineFileWord linefile);
    unsigned CheckForcedDrivers(Net *other, LineFileWord linefile);
    void CheckConstantConflict(Net *other, Net *g, LineFileWord linefile);
    void ReportExternalMerge(Net *other, LineFileWord linefile);

    // While the references are in a block, its count counts the loads among them, so that the
    // load and driver counts of a net with a large fan-out need no walk. The net's flags are
    // in the list's tag and its driver is the list's mark (above).
    NetRefList _portrefs;

    static unsigned long _ring_joins;
};

class WideNet : public Net {
public:
    WideNet(const char *name, int64_t left, int64_t right, LineFileWord linefile);
    // Restore form: the net part, the bounds, the initial value and the type.
    explicit WideNet(SaveRestore &save_restore);
    ~WideNet() override;

    void Save(SaveRestore &save_restore) const override;
    Net *Copy() const override;
    unsigned IsWideNet() const override { return 1; }
    int64_t LeftIndex() const override { return _left; }
    int64_t RightIndex() const override { return _right; }
    uint64_t Size() const override;
    void SetInitialValue(char *value) override;
    const char *GetInitialValue() const override { return _initial_value; }
    TypeRange *GetTypeRange() const override { return _type_range; }
    void SetTypeRange(TypeRange *type_range) override;

protected:
    WideNet(const WideNet &from);

private:
    int64_t _left;
    int64_t _right;
    char *_initial_value;
    TypeRange *_type_range;
};

class RamNet : public WideNet {
public:
    // Bounds size-1 down to 0: one bit per memory bit.
    RamNet(const char *name, uint64_t size, LineFileWord linefile);
    explicit RamNet(SaveRestore &save_restore) : WideNet(save_restore) {}

    Net *Copy() const override;
    unsigned IsRamNet() const override { return 1; }

    // ---- Blasting into bit nets (Net_Ram.cpp) ----
    // Replaces the memory by bit nets, registers and selectors; 1 when done (this net and
    // its port instances are deleted then), 0 when the RAM was left as it was.
    unsigned BlastRamNet() override;
    // Makes the bit nets of a type (recursively), appending them to nets; 1 on success.
    unsigned CreateBitNets(const char *name, const TypeRange *type, Array *nets, const char *array_format,
                           const char *record_format, unsigned brackets);
    // Gives the bit nets (indexed by bit number; null: only the walk) their initial values.
    void SetBlastedNetInitValues(Array *bit_nets);
    // The bit net of an index combination (outermost level first); null when the type is
    // not a chain of array levels that covers the memory.
    Net *GetBlastedNet(const Array *bit_nets, const int64_t *indices, unsigned levels) const;
    // Merges equal port instances (common-subexpression step); the number of references
    // that disappeared.
    unsigned MergeEquivalentRamPorts() override;

    // ---- Reshaping (Net_RamReshape.cpp) ----
    // Merges runs of element writes into word writes.
    unsigned ProcessRamPorts() override;
    // Splits a RAM of three or more type levels into one RAM per outer index; 1 when done
    // (this net is deleted then).
    unsigned ReduceRamSize() override;
    void SetReducedRamInitValues(Array *new_rams);

protected:
    RamNet(const RamNet &from);
};

// The recursive step of Net::Simplify over a memo map (net -> simplified net); walks the
// cone with an explicit stack, so deep logic does not deepen the call stack.
Net *SimplifyNetRecursive(Net *net, Map *memo, Net **gnd_cache, Net **pwr_cache);

// ---- Wide-operator inference (Net_WideOperators.cpp) ----
// The wide kind that a cell type is merged into (a wide cell keeps its own type).
unsigned GateType(unsigned type);
// Groups the nets by the wide kind of their drivers and infers one word-level cell per group,
// going on into the nets that feed the new cells. done holds the instances handled so far.
void InferWideOperators(const Array *nets, Set *done);
// Deletes the instances of the set that no longer drive a net (also from the second set).
void DeleteReplacedInstances(Set *instances, Set *also_remove_from);

class NetBus : public DesignObj {
public:
    NetBus(const char *name, int left, int right, LineFileWord linefile);
    // Clears its members' bus and leaves the owner.
    ~NetBus() override;
    NetBus(const NetBus &) = delete;

    void Save(SaveRestore &save_restore) const override;
    const char *SetName(const char *name) override;
    unsigned IsNetBus() const override { return 1; }
    unsigned long MemSize() const override;

    // A new bus with the same name, bounds and attributes; no members.
    NetBus *Copy() const;
    Netlist *Owner() const { return _the_owner; }
    void SetOwner(Netlist *owner) { _the_owner = owner; }
    int LeftIndex() const { return _left; }
    int RightIndex() const { return _right; }
    unsigned Size() const;
    unsigned IsUp() const;
    unsigned SetUpDirection();
    // Appends a net (null: an empty position); 0 for a net that has a bus.
    unsigned AddNet(Net *net);
    // Puts a net at an HDL index; 0 for a net that has a bus.
    unsigned SetNet(Net *net, int index);
    int IndexOf(const Net *net) const;
    // The member at a position (0 at the left bound), null for an empty one.
    Net *GetNetAt(unsigned position) const;
    // The member at an HDL index, null outside or empty.
    Net *GetNetAtIndex(int index) const;
    unsigned IsEmpty() const;
    // The positions filled so far from the left bound, members and empty ones: GetNetAt
    // answers each of them in position order (null for an empty one).
    unsigned NumOfPositions() const { return _filled; }

    // Removes a member when it is deleted; its position stays, empty.
    void ForgetNet(Net *net);

    // Word-level operators for the bit-level logic that drives the bus (Net_WideOperators.cpp).
    void InferWideOperators(Set *done);

private:
    // A bus of at most this many positions finds a member's position by a scan of its
    // places; a larger one keeps an index, made at the first such question.
    static constexpr unsigned SCAN_POSITIONS = 32;
    // The position of a member (Bus() is this bus).
    unsigned PositionOf(const Net *net) const;
    // Puts a net (null: an empty position) at a position below Size(), padding the positions
    // between the filled ones and it with empty ones.
    void Place(Net *net, unsigned position);

    int _left;
    int _right;
    Netlist *_the_owner;
    // The members by position, _filled of the Size() places used (made with the first).
    Net **_members = nullptr;
    unsigned _filled = 0;
    // Member -> position + 1, while a bus of more than SCAN_POSITIONS positions has been asked.
    mutable Map *_index = nullptr;
};

#endif
