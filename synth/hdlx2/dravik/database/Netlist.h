// A netlist: one view of a cell, the container of the ports, port buses, nets, net
// buses, instances and state machines of one design unit, with its parameters and the
// HDL types of its ports and nets. Every primitive and operator cell is a Netlist
// subclass that answers the virtual cell queries below.
//
// Names are unique per table and made unique on insertion, never refused: the Add
// operations rename one of two clashing objects, preferring to leave user-declared
// objects (those with a source location) their names.
#ifndef DRAVIK_NETLIST_H
#define DRAVIK_NETLIST_H

#include "DesignObj.h"
#include "NameTable.h"

class Array;
class Cell;
class Fsm;
class Instance;
class Map;
class Net;
// The nets of a netlist, keyed by their names.
typedef NameTable<Net> NetTable;
typedef NameTableIterator<Net> NetTableIterator;
typedef NameSlot<Net> NetTableItem;
// The instances of a netlist, keyed by their names.
typedef NameTable<Instance> InstTable;
typedef NameTableIterator<Instance> InstTableIterator;
typedef NameSlot<Instance> InstTableItem;
class NetBus;
class Port;
class PortBus;
class Set;
class TypeRange;

// Cell type numbers (Netlist::Type): 0 is a user netlist.
enum CellTypeNumber {
    CELL_TYPE_USER = 0,
#define CELL_TYPE(name, number) name = number,
#include "CellTypes.def"
#undef CELL_TYPE
};

class Netlist : public DesignObj {
public:
    Netlist(const char *name, LineFileWord linefile);
    // Copies name, location, attributes, parameters, counters and the interface (ports
    // in order, port buses). The netlist copy operations add the contents.
    Netlist(const Netlist &source, Map *old_to_new);
    ~Netlist() override;
    Netlist(const Netlist &) = delete;

    // The netlist record, the netlists it references first; a cell writes its own fields
    // after it (Database_Bdmp.cpp).
    void Save(SaveRestore &save_restore) const override;
    const char *SetName(const char *name) override;
    unsigned IsNetlist() const override { return 1; }
    unsigned long MemSize() const override;

    Cell *Owner() const { return _cell; }
    void SetOwner(Cell *cell) { _cell = cell; }

    // ---- The whole ----
    static Netlist *PresentDesign() { return _present_design; }
    static void SetPresentDesign(Netlist *netlist) { _present_design = netlist; }
    static int _indexed_expression_depth;
    unsigned IsBlackBox() const;
    unsigned HasNoLogic() const;
    // The " cell_name" attribute, else the owning cell's name, else null.
    const char *CellName() const;
    unsigned TimeStamp() const { return _time_stamp; }
    void SetTimeStamp(unsigned time_stamp) { _time_stamp = time_stamp; }
    const char *Timescale() const { return _timescale; }
    void SetTimescale(const char *timescale);

    // ---- Counts ----
    unsigned NumOfPorts() const;
    // The position of a port first connected: one number a port, in connection order. The
    // netlist names the port at it until the port is deleted, also after it moved elsewhere.
    unsigned TakePortPosition(Port *port);
    // The port that took a position (null for one not taken, or of a port deleted since).
    Port *PortAtPosition(unsigned position) const
    {
        return position < _port_positions ? _position_ports[position] : nullptr;
    }
    // The same for a position taken.
    Port *PortAtTakenPosition(unsigned position) const { return _position_ports[position]; }
    // A port of this netlist that is deleted leaves its position.
    void ForgetPortPosition(const Port *port);
    unsigned NumOfPortBuses() const;
    unsigned NumOfNets() const;
    // 0 when no RAM net has been added to this netlist, so that RAM steps need no walk.
    unsigned MayHaveRamNets() const { return _may_have_ram_nets; }
    // 0 when no flip-flop or latch (PRIM_DFF, PRIM_DLATCH, OPER_WIDE_DFF) has been added to
    // this netlist or moved onto such a view here, so that the register steps need no walk of
    // the instances.
    unsigned MayHaveRegisters() const { return _may_have_registers; }
    // Notes an instance of the netlist that is, or has just become, such a register.
    void NoteRegister(const Instance *inst);
    unsigned NumOfNetBuses() const;
    unsigned NumOfInsts() const;
    unsigned NumOfFsms() const;
    unsigned NumOfParams() const;
    unsigned NumOfLocalParams() const;
    unsigned NumOfRefs() const;

    // ---- Tables, for walks in insertion order (null when empty so far) ----
    // Walk with MapIterator: entries removed during a walk are skipped.
    Map *GetPorts() const { return _ports; }
    Map *GetPortBuses() const { return _port_buses; }
    Map *GetNetBuses() const { return _net_buses; }
    Map *GetFsms() const { return _fsms; }
    // The instances whose view this is, in the order they were filed; made here from the
    // owner's instances when all are held by one owner (see AddRef).
    Set *GetRefs() const
    {
        if (!_refs && (_ref_count || _ref_pending)) FileRefs(nullptr);
        return _refs;
    }
    Map *GetParams() const { return _params; }
    Map *GetLocalParams() const { return _local_params; }
    Map *GetTypeRanges() const { return _type_ranges; }
    // These two also answer for a null netlist (no table).
    static NetTable *GetNets(const Netlist *netlist) { return netlist ? netlist->_nets : nullptr; }
    static InstTable *GetInsts(const Netlist *netlist) { return netlist ? netlist->_insts : nullptr; }
    NetTable *GetNets() const { return _nets; }
    InstTable *GetInsts() const { return _insts; }

    // ---- Contents (each Add takes an unowned object, names it and returns it) ----
    Port *AddPort(Port *port);
    Port *InsertPort(unsigned index, Port *port);
    PortBus *AddPortBus(PortBus *port_bus);
    Net *AddNet(Net *net);
    // Room in the net table for count more nets (a declaration's bits), so that adding them
    // does not grow and rehash it step by step.
    void ReserveNets(unsigned count);
    NetBus *AddNetBus(NetBus *net_bus);
    Instance *AddInst(Instance *inst);
    Fsm *AddFsm(Fsm *fsm);
    // Take the object out (not deleted) and clear its owner.
    void RemovePort(Port *port);
    void RemovePortBus(PortBus *port_bus);
    void RemoveNet(Net *net);
    void RemoveNetBus(NetBus *net_bus);
    void RemoveInst(Instance *inst);
    void RemoveFsm(Fsm *fsm);
    // Exact match, then (when asked) the first match ignoring case.
    Port *GetPort(const char *name, unsigned case_insensitive = 0) const;
    PortBus *GetPortBus(const char *name, unsigned case_insensitive = 0) const;
    Net *GetNet(const char *name, unsigned case_insensitive = 0) const;
    NetBus *GetNetBus(const char *name, unsigned case_insensitive = 0) const;
    Instance *GetInst(const char *name, unsigned case_insensitive = 0) const;
    Fsm *GetFsm(const char *name) const;
    Port *GetPortAt(unsigned index) const;
    unsigned IndexOfPort(const Port *port) const;
    // Ports (and port buses) whose names continue 'name' with the separator; see the
    // Verilog port connection. Appends the ports to out (when given), returns the total size.
    unsigned long CollectPortsByPrefix(const char *name, char separator, Array *out,
                                       unsigned case_insensitive) const;
    // Gives a port an unused name (the port half of the Add clash rules).
    void UniquifyPortName(Port *port);

    // ---- Parameters and types ----
    unsigned AddParam(const char *name, const char *value, const char *type = nullptr);
    const char *GetParamValue(const char *name) const;
    const char *GetParamType(const char *name) const;
    unsigned AddLocalParam(const char *name, const char *value);
    const char *GetLocalParamValue(const char *name) const;
    unsigned AddTypeRange(const char *name, TypeRange *type_range);
    TypeRange *GetTypeRange(const char *name) const;

    // ---- Identifier sets (db_add_id_vs_netbus_map) ----
    unsigned AddIdVsNetBus(const char *name, DesignObj *object);
    unsigned AddIdVsNetBusSet(const char *name, Set *objects);
    unsigned RemoveFromIdVsNetBus(Net *net, NetBus *net_bus);
    // Takes an object out of every set whatever its kind or location; a dying net or net
    // bus calls it so that no set keeps a pointer to it. 1 when it was in some set.
    unsigned ForgetIdVsNetBusObject(const DesignObj *object);
    Set *GetIdVsNetBus(const char *name) const;

    // ---- Port-reference index cache of nets with many references ----
    void SetPortRefIndex(const Net *net, unsigned index);
    unsigned GetPortRefIndex(const Net *net, unsigned *index) const;
    void RemovePortRefIndex(const Net *net);

    // ---- Instances whose view this netlist is ----
    // Files an instance not filed here yet (it is made, or has left its old view).
    // While every instance of the view lies in one owner's table, in the order it was filed
    // there, and none has left the view since, the view keeps no set: a count of them and the
    // one instance made and not added to a netlist yet. The set is made from the owner's
    // table (for every such view of the owner in one walk) when it is asked for or when the
    // instances no longer fit that (a second owner, one taken out of its owner, or one
    // filed out of order).
    void AddRef(Instance *inst);
    void RemoveRef(Instance *inst);

    // ---- Naming areas for register instances ----
    void PushAutoInstName(const char *name);
    void PopAutoInstName();
    const char *CurrentAutoInstName() const;

    // ---- Operator instance numbering ----
    // The automatic instance counter as it stands, advanced by one afterwards.
    unsigned TakeInstCounter() { return _inst_counter++; }
    // Advances the counters of unnamed instances and nets past the names one more of each
    // would take now, naming nothing: a builder that reuses a gate where it would have built
    // the same one again leaves every later counted name as it would have been.
    void SkipCountedGateNames();
    // The same for the counter of unnamed nets alone.
    void SkipCountedNetName();
    // The number of operator instances of a cell type named so far; Next advances it.
    unsigned long CellTypeCount(unsigned type) const;
    unsigned long NextCellTypeCount(unsigned type);
    // Width of a bit array without its redundant leading bits (constant 0 bits, or for
    // signed copies of the sign bit); at least 1, 0 for an empty array.
    static unsigned EffectiveSize(const Array *nets, unsigned is_signed);

    // ---- Pending wired nets: resolves every ring, in net order ----
    void ResolveWiredNets();

    // ---- Copy and hierarchy (Netlist_Hierarchy.cpp) ----
    // Moves every instance of this view over to new_view.
    void ReplaceReferences(Netlist *new_view, unsigned by_name, unsigned add_missing_ports, unsigned by_bus);
    // Gives every shared view below this netlist a private copy.
    void UniquifyHierarchy(Map *old_to_new);
    // Flattens every instance with contents, repeatedly; returns the number flattened.
    unsigned Flatten(const char *separator);
    unsigned FlattenInstancesOfType(unsigned type, unsigned this_level_only, const char *separator);
    // This netlist and every netlist reachable from it.
    void CollectNetlists(Set *set, unsigned parent_first);
    // The view reached by a path of instance names; the deepest reached on a missing name.
    Netlist *GetNetlistByPath(const char *path, char separator);
    // Deletes every instance, net and net bus: a black box with its interface.
    void ClearContents();

    // ---- Post-elaboration passes (Netlist_Optimize.cpp) ----
    void PostElaborationOptimize();
    void ConvertSelfLoadingAsyncDffs();
    void OptimizeInstances();
    void ChangeInplaceRamBlockingWrites();
    void CheckWritePortBlockingMix();
    void MarkFlopsDrivingUserNets();
    // 1 when some net has conflicting drivers (only the first is reported).
    unsigned CheckConnectivity(unsigned silent);
    // from_roots 1: mark and sweep from the observable roots; 0: the local iterated sweep.
    void RemoveDanglingLogic(unsigned from_roots);
    // Marks net and everything its value is computed from (within this netlist) with stamp.
    void MarkFaninCone(Net *net, unsigned stamp);
    // 1 when it may have left logic that no root reaches (see TakeCseStrandingMerges).
    unsigned Cse();

    // ---- Virtual cell queries, in slot order (a user netlist's answers) ----
    virtual unsigned IsInput2Signed() const { return 0; }
    virtual Netlist *Copy(Map *old_to_new) const;
    virtual unsigned HasParams() const;
    virtual void CollectDataInputs(Instance * /*inst*/, Net * /*output*/, Array * /*inputs*/) const {}
    // The cell's step of drive-condition extraction for the net it drives: the replacement
    // data net (null: the driven net stays the data); the condition goes to *condition.
    virtual Net *ExtractDriveCondition(Instance * /*inst*/, Net * /*driven_net*/, Net * /*target*/,
                                       Net **condition, unsigned /*z_mode*/, unsigned /*copy*/,
                                       Map * /*condition_map*/, Map * /*data_map*/, Map * /*one_use_map*/,
                                       unsigned /*stop_at_user*/) const
    {
        if (condition) *condition = nullptr;
        return nullptr;
    }
    virtual unsigned AreEquivalentInsts(const Instance *inst1, const Instance *inst2) const;
    virtual unsigned MatchesWiderOutput(const Instance * /*inst*/, const Array * /*nets*/) const { return 0; }
    // The width of a value (nets most significant first) without its leading GND bits, or,
    // signed, without the leading copies of its sign bit but one; 0 only for no nets.
    static unsigned SignificantWidth(const Array *nets, unsigned is_signed);
    virtual unsigned IsPrimitive() const { return 0; }
    virtual unsigned IsCombinational() const { return 0; }
    virtual unsigned IsAssertion() const { return 0; }
    virtual unsigned IsConstant() const { return 0; }
    virtual unsigned Type() const { return CELL_TYPE_USER; }
    virtual unsigned DumpType() const { return Type(); }
    virtual unsigned IsCommutative() const { return 0; }
    virtual Port *GetInput() const { return nullptr; }
    virtual Port *GetInput1() const { return nullptr; }
    virtual Port *GetInput2() const { return nullptr; }
    virtual Port *GetInput3() const { return nullptr; }
    virtual Port *GetOutput() const { return nullptr; }
    virtual Port *GetControl() const { return nullptr; }
    virtual Port *GetAsyncCond() const { return nullptr; }
    virtual Port *GetAsyncValue() const { return nullptr; }
    virtual Port *GetSet() const { return nullptr; }
    virtual Port *GetReset() const { return nullptr; }
    virtual Port *GetClock() const { return nullptr; }
    virtual Port *GetCin() const { return nullptr; }
    virtual Port *GetCout() const { return nullptr; }
    virtual unsigned IsOperator() const { return 0; }
    virtual unsigned IsSigned() const { return 0; }
    virtual unsigned OutputSize() const { return 0; }
    virtual unsigned InputSize() const { return 0; }
    virtual unsigned Input1Size() const { return 0; }
    virtual unsigned Input2Size() const { return 0; }
    virtual unsigned DataSize() const { return 0; }
    virtual Port *GetInputBit(unsigned /*bit*/) const { return nullptr; }
    virtual Port *GetInput1Bit(unsigned /*bit*/) const { return nullptr; }
    virtual Port *GetInput2Bit(unsigned /*bit*/) const { return nullptr; }
    virtual Port *GetDefaultBit(unsigned /*bit*/) const { return nullptr; }
    virtual Port *GetDataBit(unsigned /*bit*/, unsigned /*branch*/) const { return nullptr; }
    virtual Port *GetOutputBit(unsigned /*bit*/) const { return nullptr; }
    virtual TypeRange *RamTypeRange() const { return nullptr; }
    virtual Array *StructureOffsets() const { return nullptr; }
    virtual unsigned NumOfCaseItems() const { return 0; }
    virtual unsigned NumOfChoices(unsigned /*item*/) const { return 0; }
    virtual unsigned GetChoicePorts(unsigned /*item*/, unsigned /*choice*/, Array * /*from*/, Array * /*to*/) const { return 0; }
    virtual unsigned OptimizeInstance(Instance * /*inst*/) const { return 0; }
    virtual unsigned MergeEquivalentInsts(Instance * /*inst1*/, Instance * /*inst2*/) const { return 0; }
    virtual unsigned ReservedQueryA() const { return 0; }
    virtual unsigned ReservedQueryB() const { return 0; }

    // ---- Primitive creation (Primitives.cpp): one new instance each, output on a new net ----
    Net *And(Net *a0, Net *a1, LineFileWord linefile);
    Net *Or(Net *a0, Net *a1, LineFileWord linefile);
    Net *Xor(Net *a0, Net *a1, LineFileWord linefile);
    Net *Nand(Net *a0, Net *a1, LineFileWord linefile);
    Net *Nor(Net *a0, Net *a1, LineFileWord linefile);
    Net *Xnor(Net *a0, Net *a1, LineFileWord linefile);
    Net *Buf(Net *i, LineFileWord linefile);
    Net *Inv(Net *i, LineFileWord linefile);
    Net *Force(Net *i, LineFileWord linefile);
    // Output a1 when c is 1, a0 when c is 0.
    Net *Mux(Net *a0, Net *a1, Net *c, LineFileWord linefile);
    Net *Tristate(Net *i, Net *c, LineFileWord linefile);
    Net *BufIf1(Net *i, Net *c, LineFileWord linefile);
    Net *Nmos(Net *d, Net *c, LineFileWord linefile);
    Net *Pmos(Net *d, Net *c, LineFileWord linefile);
    Net *Rnmos(Net *d, Net *c, LineFileWord linefile);
    Net *Rpmos(Net *d, Net *c, LineFileWord linefile);
    Net *Cmos(Net *d, Net *nc, Net *pc, LineFileWord linefile);
    Net *Rcmos(Net *d, Net *nc, Net *pc, LineFileWord linefile);
    Instance *Tran(Net *inout1, Net *inout2, Net *control, LineFileWord linefile);
    Instance *Rtran(Net *inout1, Net *inout2, Net *control, LineFileWord linefile);
    Net *Dff(Net *d, Net *clk, Net *async_val, Net *async_cond, LineFileWord linefile);
    Net *Dlatch(Net *d, Net *gate, Net *async_val, Net *async_cond, LineFileWord linefile);
    Net *Dffrs(Net *d, Net *clk, Net *s, Net *r, LineFileWord linefile);
    Net *Dlatchrs(Net *d, Net *gate, Net *s, Net *r, LineFileWord linefile);
    // Sum net; the carry net is made and stored only when carry_out is given.
    Net *Fadd(Net *a, Net *b, Net *cin, Net **carry_out, LineFileWord linefile);
    Net *Pullup(LineFileWord linefile);
    Net *Pulldown(LineFileWord linefile);
    // Always a new constant driver and net.
    Net *CreateGnd(LineFileWord linefile);
    Net *CreatePwr(LineFileWord linefile);
    Net *CreateX(LineFileWord linefile);
    Net *CreateZ(LineFileWord linefile);
    // The netlist's existing constant net of that value, made when missing.
    Net *Gnd(LineFileWord linefile = 0);
    Net *Pwr(LineFileWord linefile = 0);
    Net *X(LineFileWord linefile = 0);
    Net *Z(LineFileWord linefile = 0);
    Net *SvaUnary(unsigned kind, Net *i, LineFileWord linefile);
    Net *SvaBinary(unsigned kind, Net *a0, Net *a1, LineFileWord linefile);
    Net *SvaTrinary(unsigned kind, Net *a0, Net *a1, Net *c, LineFileWord linefile);
    Instance *SvaDirective(unsigned kind, Net *c, LineFileWord linefile);

    // ---- Operator creation (Operators.cpp) ----
#include "NetlistOperators.inc"

private:
    friend class DatabaseDump;
    // The view's side of an instance added to owner: counted when it fits (appended: its
    // owner's table had no freed slot), else the set is made.
    void RefAdded(Instance *inst, Netlist *owner, unsigned appended);
    // Makes the set of this view (from its owner's table, skipping skip, whose view is
    // changing); the instance not added yet goes last.
    void FileRefs(const Instance *skip) const;
    // For an owner: makes the sets of all its views that keep none, in one walk of its table.
    void FileOwnedRefs(const Instance *skip);
    // For an owner about to delete all its instances: the views counting them count none
    // (a view with an instance outside gets its set first).
    void DropOwnedRefs();
    // Creation helper: a new instance of 'view' with the given inputs on the given ports.
    Instance *AddPrimInstance(Netlist *view, const char *name, LineFileWord linefile);
    Net *ConnectNewOutput(Instance *inst, Port *port, const char *name);
    Net *ReuseConstant(unsigned type, Netlist *singleton);
    void NameNewInst(Instance *inst);
    void NameNewFsm(Fsm *fsm);
    unsigned NetNameFree(const char *name) const;
    // Sets _net_bus_names_bracketed for a bus name filed here that ends in ']'.
    void NoteNetBusName(const char *name);
    unsigned NameCountedNet(DesignObj *obj);
    void NameInNetSpace(DesignObj *obj, unsigned new_is_bus_side);
    unsigned PortNameFree(const char *name) const;
    void MoveTypeRange(const char *from, const char *to);

    Map *_ports;
    Map *_port_buses;
    NetTable *_nets;
    Map *_net_buses;
    InstTable *_insts;
    Map *_fsms;
    mutable Set *_refs;
    // Without a set: the owner of every instance counted, their count, and the instance
    // made and filed last, not added to a netlist yet.
    mutable Netlist *_ref_owner = nullptr;
    mutable Instance *_ref_pending = nullptr;
    mutable unsigned _ref_count = 0;
    // For an owner: the views counting its instances (null: none), and whether views may
    // count them still (no longer once their sets were made from its table).
    Array *_counting_views = nullptr;
    unsigned _counting_closed = 0;
    Map *_params;
    Map *_param_types;
    Map *_local_params;
    Cell *_cell;
    unsigned _time_stamp;
    char *_timescale;
    unsigned _inst_counter;
    unsigned _port_counter;
    unsigned _net_counter;
    unsigned _fsm_counter;
    Map *_cell_type_counters;
    Array *_auto_inst_names;
    Map *_type_ranges;
    Map *_id_vs_netbus;
    Map *_port_ref_index;
    unsigned _may_have_ram_nets = 0;
    unsigned _may_have_registers = 0;
    // Set once a net or net bus is filed under a name of the counted form ("n" and digits)
    // given to it elsewhere: until then a new counted name is above every one taken, so free.
    unsigned _net_names_like_counted = 0;
    // Set once a net bus is filed under a name ending in ']': until then a net named so (a
    // bus bit) needs no look-up among the buses.
    unsigned _net_bus_names_bracketed = 0;
    // The same for instances, ports and port buses and the counted instance names ("i" and
    // digits), which are free of all three.
    unsigned _inst_names_like_counted = 0;
    unsigned _port_positions = 0;
    unsigned _position_room = 0;
    Port **_position_ports = nullptr; // by position, _position_room places
    // Net::RingJoins() when a walk last resolved every net here (none yet: no count), so
    // that resolving again before another join walks nothing.
    unsigned long _rings_resolved_at = ~0UL;

    static Netlist *_present_design;
};

#endif
