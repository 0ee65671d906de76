/*
 * Builds the primitive cells and places instances of them in netlists. A primitive is itself a
 * Netlist: its constructor files it as a view of a named cell in the library that
 * Library::Primitives() returns, and the derived constructors then add the ports. The fixed
 * classes share one singleton each, made on demand by Get, while SVA primitives are told apart by
 * a kind number and found again through their cell's name. The creation helpers get the view, add
 * an instance of it to this netlist and connect the nets passed in; where there is an output they
 * drive a new net from it and return that net. Gnd, Pwr, X and Z first look for a constant the
 * netlist already has.
 */
#include "Primitives.h"

#include "Cell.h"
#include "Instance.h"
#include "KernelAssert.h"
#include "Library.h"
#include "Map.h"
#include "Net.h"
#include "Port.h"
#include "Set.h"

// ---- Prim ----

Prim::Prim(const char *cell_name) : Netlist("INTERFACE", 0)
{
    Library *library = Library::Primitives();
    Cell *cell = library->GetCell(cell_name, 1);
    // The cell is made only when the name is new. A second primitive built with the same name
    // becomes a further view of the existing cell, which is why the singletons and SvaView look
    // for an existing view before they construct one.
    if (!cell) cell = library->AddCell(new Cell(cell_name, 0));
    // At this point the view has no ports and, as the derived constructor has not run yet, a
    // virtual call such as Type() does not reach the derived class. Whatever AddNetlist does must
    // not depend on either.
    cell->AddNetlist(this);
}

Prim::~Prim() {}

// Ports are added one by one from the derived constructors, so the order of those calls decides
// the order in which the view receives its ports. PortAt reads them back by position, so
// reordering the calls can change what a position means.
Port *Prim::AddPrimPort(const char *name, unsigned direction) { return AddPort(new Port(name, direction, 0)); }

Port *Prim::PortAt(unsigned position) const { return GetPortAt(position); }

// ---- The fixed classes ----

// Constructor, copy, type and singleton of one fixed class; PORTS adds its ports in order.
#define DRAVIK_DEFINE_PRIM(cls, base, cell_name, type, PORTS)                                     \
    cls *cls::_singleton = nullptr;                                                               \
    cls::cls() : base(cell_name) { PORTS }                                                        \
    cls::cls(const cls &from, Map *old_to_new) : base(from, old_to_new) {}                        \
    cls::~cls()                                                                                   \
    {                                                                                             \
        if (_singleton == this) _singleton = nullptr;                                             \
    }                                                                                             \
    Netlist *cls::Copy(Map *old_to_new) const { return new cls(*this, old_to_new); }              \
    unsigned cls::Type() const { return type; }                                                   \
    cls *cls::Get()                                                                               \
    {                                                                                             \
        Library::Primitives();                                                                    \
        if (!_singleton) _singleton = new cls();                                                  \
        return _singleton;                                                                        \
    }

// Each of these macros ends in its own semicolon, so a port list is written as calls side by side:
// P_IN("i") P_OUT("o") becomes two statements. With no comma between the calls, the whole list
// passes as the single PORTS argument.
#define P_OUT(name) AddPrimPort(name, DIR_OUT);
#define P_IN(name) AddPrimPort(name, DIR_IN);
#define P_INOUT(name) AddPrimPort(name, DIR_INOUT);

// In the Get that each of these lines generates, Library::Primitives() runs before _singleton is
// tested, so a singleton set during that call is found and not made a second time. Copy makes a
// separate object that never becomes the singleton. The destructor clears _singleton only for the
// object it points to, so deleting a copy leaves the shared one in place, and after the shared one
// is deleted the next Get makes another.
DRAVIK_DEFINE_PRIM(PrimPwr, ConstantPrim, "DRAVIK_PWR", PRIM_PWR, P_OUT("o"))
DRAVIK_DEFINE_PRIM(PrimGnd, ConstantPrim, "DRAVIK_GND", PRIM_GND, P_OUT("o"))
DRAVIK_DEFINE_PRIM(PrimX, ConstantPrim, "DRAVIK_X", PRIM_X, P_OUT("o"))
DRAVIK_DEFINE_PRIM(PrimZ, ConstantPrim, "DRAVIK_Z", PRIM_Z, P_OUT("o"))
DRAVIK_DEFINE_PRIM(PrimInv, CombPrim, "DRAVIK_INV", PRIM_INV, P_IN("i") P_OUT("o"))
DRAVIK_DEFINE_PRIM(PrimBuf, CombPrim, "DRAVIK_BUF", PRIM_BUF, P_IN("i") P_OUT("o"))
DRAVIK_DEFINE_PRIM(PrimAnd, PrimBinary, "DRAVIK_AND", PRIM_AND, P_IN("a0") P_IN("a1") P_OUT("o"))
DRAVIK_DEFINE_PRIM(PrimNand, PrimBinary, "DRAVIK_NAND", PRIM_NAND, P_IN("a0") P_IN("a1") P_OUT("o"))
DRAVIK_DEFINE_PRIM(PrimOr, PrimBinary, "DRAVIK_OR", PRIM_OR, P_IN("a0") P_IN("a1") P_OUT("o"))
DRAVIK_DEFINE_PRIM(PrimNor, PrimBinary, "DRAVIK_NOR", PRIM_NOR, P_IN("a0") P_IN("a1") P_OUT("o"))
DRAVIK_DEFINE_PRIM(PrimXor, PrimBinary, "DRAVIK_XOR", PRIM_XOR, P_IN("a0") P_IN("a1") P_OUT("o"))
DRAVIK_DEFINE_PRIM(PrimXnor, PrimBinary, "DRAVIK_XNOR", PRIM_XNOR, P_IN("a0") P_IN("a1") P_OUT("o"))
DRAVIK_DEFINE_PRIM(PrimMux, CombPrim, "DRAVIK_MUX", PRIM_MUX, P_IN("a0") P_IN("a1") P_IN("c") P_OUT("o"))
DRAVIK_DEFINE_PRIM(PrimPullup, NonCombPrim, "DRAVIK_PULLUP", PRIM_PULLUP, P_OUT("o"))
DRAVIK_DEFINE_PRIM(PrimPulldown, NonCombPrim, "DRAVIK_PULLDOWN", PRIM_PULLDOWN, P_OUT("o"))
DRAVIK_DEFINE_PRIM(PrimTristate, NonCombPrim, "DRAVIK_TRI", PRIM_TRI, P_IN("i") P_IN("c") P_OUT("o"))
DRAVIK_DEFINE_PRIM(PrimBufIf1, NonCombPrim, "DRAVIK_BUFIF1", PRIM_BUFIF1, P_IN("i") P_IN("c") P_OUT("o"))
DRAVIK_DEFINE_PRIM(PrimDlatch, NonCombPrim, "DRAVIK_DLATCH", PRIM_DLATCH,
                   P_IN("d") P_IN("gate") P_IN("async_val") P_IN("async_cond") P_OUT("q"))
DRAVIK_DEFINE_PRIM(PrimDlatchrs, NonCombPrim, "DRAVIK_DLATCHRS", PRIM_DLATCHRS,
                   P_IN("d") P_IN("gate") P_IN("s") P_IN("r") P_OUT("q"))
DRAVIK_DEFINE_PRIM(PrimDff, NonCombPrim, "DRAVIK_DFF", PRIM_DFF,
                   P_IN("d") P_IN("clk") P_IN("async_val") P_IN("async_cond") P_OUT("q"))
DRAVIK_DEFINE_PRIM(PrimDffrs, NonCombPrim, "DRAVIK_DFFRS", PRIM_DFFRS,
                   P_IN("d") P_IN("clk") P_IN("s") P_IN("r") P_OUT("q"))
DRAVIK_DEFINE_PRIM(PrimNmos, NonCombPrim, "DRAVIK_NMOS", PRIM_NMOS, P_IN("d") P_IN("c") P_OUT("o"))
DRAVIK_DEFINE_PRIM(PrimPmos, NonCombPrim, "DRAVIK_PMOS", PRIM_PMOS, P_IN("d") P_IN("c") P_OUT("o"))
DRAVIK_DEFINE_PRIM(PrimCmos, NonCombPrim, "DRAVIK_CMOS", PRIM_CMOS, P_IN("d") P_IN("nc") P_IN("pc") P_OUT("o"))
DRAVIK_DEFINE_PRIM(PrimTran, NonCombPrim, "DRAVIK_TRAN", PRIM_TRAN,
                   P_INOUT("inout1") P_INOUT("inout2") P_IN("control"))
DRAVIK_DEFINE_PRIM(PrimFadd, CombPrim, "DRAVIK_FADD", PRIM_FADD,
                   P_IN("cin") P_IN("a") P_IN("b") P_OUT("o") P_OUT("cout"))
DRAVIK_DEFINE_PRIM(PrimRcmos, NonCombPrim, "DRAVIK_RCMOS", PRIM_RCMOS, P_IN("d") P_IN("nc") P_IN("pc") P_OUT("o"))
DRAVIK_DEFINE_PRIM(PrimRnmos, NonCombPrim, "DRAVIK_RNMOS", PRIM_RNMOS, P_IN("d") P_IN("c") P_OUT("o"))
DRAVIK_DEFINE_PRIM(PrimRpmos, NonCombPrim, "DRAVIK_RPMOS", PRIM_RPMOS, P_IN("d") P_IN("c") P_OUT("o"))
DRAVIK_DEFINE_PRIM(PrimRtran, NonCombPrim, "DRAVIK_RTRAN", PRIM_RTRAN,
                   P_INOUT("inout1") P_INOUT("inout2") P_IN("control"))
DRAVIK_DEFINE_PRIM(PrimHdlAssertion, PrimAssertion, "DRAVIK_HDL_ASSERTION", PRIM_HDL_ASSERTION, P_IN("condition"))
DRAVIK_DEFINE_PRIM(PrimForce, PrimBuf, "DRAVIK_FORCE", PRIM_FORCE, )

#undef DRAVIK_DEFINE_PRIM

// PrimForce passes its own cell name and shares the buffer's ports.
PrimBuf::PrimBuf(const char *cell_name) : CombPrim(cell_name) { P_IN("i") P_OUT("o") }

// Makes the singletons that do not exist yet, so a repeated call adds nothing for those already
// there. PrimForce is not in the list: its cell enters the library with the first
// PrimForce::Get(), which Netlist::Force calls.
void Prim::CreateAll()
{
    // The order in which the cells enter the library.
#define DRAVIK_CREATE(cls) \
    if (!cls::Singleton()) cls::Get();
    // The order differs from that of the definitions above, and it is this one that decides how
    // the cells enter the library when none of them exists yet. Moving a line changes that order.
    DRAVIK_CREATE(PrimGnd)
    DRAVIK_CREATE(PrimPwr)
    DRAVIK_CREATE(PrimX)
    DRAVIK_CREATE(PrimZ)
    DRAVIK_CREATE(PrimInv)
    DRAVIK_CREATE(PrimBuf)
    DRAVIK_CREATE(PrimAnd)
    DRAVIK_CREATE(PrimNand)
    DRAVIK_CREATE(PrimOr)
    DRAVIK_CREATE(PrimNor)
    DRAVIK_CREATE(PrimXor)
    DRAVIK_CREATE(PrimXnor)
    DRAVIK_CREATE(PrimMux)
    DRAVIK_CREATE(PrimPullup)
    DRAVIK_CREATE(PrimPulldown)
    DRAVIK_CREATE(PrimDlatch)
    DRAVIK_CREATE(PrimDff)
    DRAVIK_CREATE(PrimDlatchrs)
    DRAVIK_CREATE(PrimDffrs)
    DRAVIK_CREATE(PrimTristate)
    DRAVIK_CREATE(PrimBufIf1)
    DRAVIK_CREATE(PrimNmos)
    DRAVIK_CREATE(PrimPmos)
    DRAVIK_CREATE(PrimCmos)
    DRAVIK_CREATE(PrimTran)
    DRAVIK_CREATE(PrimFadd)
    DRAVIK_CREATE(PrimRcmos)
    DRAVIK_CREATE(PrimRnmos)
    DRAVIK_CREATE(PrimRpmos)
    DRAVIK_CREATE(PrimRtran)
    DRAVIK_CREATE(PrimHdlAssertion)
#undef DRAVIK_CREATE
}

// ---- SVA primitives ----

namespace {

// One row of the table that turns a kind number into the name of its cell.
struct SvaKindEntry {
    unsigned kind;
    const char *name;
};

// The rows come from SvaKinds.def in the order written there. KindName picks a row by its place
// and does not compare the kind field, so the file must list the kinds in ascending order without
// gaps, starting at kFirstSvaKind.
const SvaKindEntry kSvaKinds[] = {
#define SVA_KIND(kind, name) {kind, name},
#include "SvaKinds.def"
#undef SVA_KIND
};

// The kind of row 0. Changing the first entry of SvaKinds.def means changing this number too, or
// each kind gets the name of another row.
constexpr unsigned kFirstSvaKind = 82;
// Counted from the table, so a kind appended to SvaKinds.def widens the accepted range by itself.
// The valid kinds are 82 up to 82 + kNumSvaKinds - 1.
constexpr unsigned kNumSvaKinds = sizeof(kSvaKinds) / sizeof(kSvaKinds[0]);

} // namespace

// Gives the cell name of a kind by direct indexing: kind 85 reads row 85 - 82 = 3. The answer is
// null for a kind outside the table, and SvaView relies on that null to refuse such a kind.
const char *PrimSva::KindName(unsigned kind)
{
    DRAVIK_ASSERT(kind >= kFirstSvaKind && kind < kFirstSvaKind + kNumSvaKinds);
    // Repeats the asserted condition so that, wherever the assertion lets execution go on, a bad
    // kind yields null. Without the lower bound, kind 81 would wrap in the unsigned subtraction to
    // 4294967295 and index far outside the table.
    if (kind < kFirstSvaKind || kind >= kFirstSvaKind + kNumSvaKinds) return nullptr;
    return kSvaKinds[kind - kFirstSvaKind].name;
}

// The kind must be in the table, as its name goes straight to Prim as the cell name. SvaView
// checks the name before it constructs anything; code that constructs one directly has to do the
// same.
PrimSva::PrimSva(unsigned kind) : Prim(KindName(kind)), _kind(kind) {}

// A directive has an input and no output, which is why Netlist::SvaDirective returns the instance
// where the other SVA helpers return a net.
PrimSvaDirective::PrimSvaDirective(unsigned kind) : PrimSva(kind) { P_IN("c") }
PrimSvaUnary::PrimSvaUnary(unsigned kind) : PrimSva(kind) { P_IN("i") P_OUT("o") }
PrimSvaBinary::PrimSvaBinary(unsigned kind) : PrimSva(kind) { P_IN("a0") P_IN("a1") P_OUT("o") }
// The third input is named "c" like the control of PrimMux, but SvaTrinary reaches it through
// GetInput3, not GetControl.
PrimSvaTrinary::PrimSvaTrinary(unsigned kind) : PrimSva(kind) { P_IN("a0") P_IN("a1") P_IN("c") P_OUT("o") }

#undef P_OUT
#undef P_IN
#undef P_INOUT

// ---- Creation helpers ----

Instance *Netlist::AddPrimInstance(Netlist *view, const char *name, LineFileWord linefile)
{
    // The instance belongs to this netlist and refers to view, which stays shared by the instances
    // made of it. The callers test the result again after the assertion, so a null from AddInst
    // ends in a null result with nothing connected.
    Instance *inst = AddInst(new Instance(name, view, linefile));
    DRAVIK_ASSERT(inst);
    return inst;
}

// Makes a new net on each call and never looks for one that already exists. The net is added to
// the netlist first, and the pointer that AddNet returns is the one connected and handed back.
Net *Netlist::ConnectNewOutput(Instance *inst, Port *port, const char *name)
{
    Net *net = AddNet(new Net(name, 0));
    inst->Connect(port, net);
    return net;
}


// Declares inst in the function that uses it, reads that function's linefile parameter and may
// return from it. It expands to two statements, so it must stand at the top level of a function
// body and not as the unbraced body of an if. The nullptr suits helpers that return a Net as well
// as those that return an Instance.
#define DRAVIK_NEW_INST(view) Instance *inst = AddPrimInstance(view, nullptr, linefile); \
    if (!inst) return nullptr;

// The Connect calls run in the same order for each instance of a view, and that order should stay
// fixed. PortRefTable does without an index only while each reference lands in the slot of its
// port's position; an instance connected in another order has to build one.
#define DRAVIK_BINARY(function, cls)                                          \
    Net *Netlist::function(Net *a0, Net *a1, LineFileWord linefile)           \
    {                                                                         \
        cls *view = cls::Get();                                               \
        DRAVIK_NEW_INST(view)                                                 \
        inst->Connect(view->GetInput1(), a0);                                 \
        inst->Connect(view->GetInput2(), a1);                                 \
        return ConnectNewOutput(inst, view->GetOutput(), nullptr);            \
    }
// Each line defines one Netlist method. Every call adds a new instance and a new output net, even
// when an equal gate with the same inputs is already there.
DRAVIK_BINARY(And, PrimAnd)
DRAVIK_BINARY(Or, PrimOr)
DRAVIK_BINARY(Xor, PrimXor)
DRAVIK_BINARY(Nand, PrimNand)
DRAVIK_BINARY(Nor, PrimNor)
DRAVIK_BINARY(Xnor, PrimXnor)
#undef DRAVIK_BINARY

#define DRAVIK_UNARY(function, cls)                                           \
    Net *Netlist::function(Net *i, LineFileWord linefile)                     \
    {                                                                         \
        cls *view = cls::Get();                                               \
        DRAVIK_NEW_INST(view)                                                 \
        inst->Connect(view->GetInput(), i);                                   \
        return ConnectNewOutput(inst, view->GetOutput(), nullptr);            \
    }
DRAVIK_UNARY(Buf, PrimBuf)
DRAVIK_UNARY(Inv, PrimInv)
DRAVIK_UNARY(Force, PrimForce)
#undef DRAVIK_UNARY

Net *Netlist::Mux(Net *a0, Net *a1, Net *c, LineFileWord linefile)
{
    // Connects in the order in which PrimMux declares its ports: a0, a1, c, then the output.
    PrimMux *view = PrimMux::Get();
    DRAVIK_NEW_INST(view)
    inst->Connect(view->GetInput1(), a0);
    inst->Connect(view->GetInput2(), a1);
    inst->Connect(view->GetControl(), c);
    return ConnectNewOutput(inst, view->GetOutput(), nullptr);
}

// The data port is reached through GetInput, not by name, so one macro serves views that call it
// "i" (PrimTristate, PrimBufIf1) and views that call it "d" (the MOS switches).
#define DRAVIK_CONTROLLED(function, cls)                                      \
    Net *Netlist::function(Net *i, Net *c, LineFileWord linefile)             \
    {                                                                         \
        cls *view = cls::Get();                                               \
        DRAVIK_NEW_INST(view)                                                 \
        inst->Connect(view->GetInput(), i);                                   \
        inst->Connect(view->GetControl(), c);                                 \
        return ConnectNewOutput(inst, view->GetOutput(), nullptr);            \
    }
DRAVIK_CONTROLLED(Tristate, PrimTristate)
DRAVIK_CONTROLLED(BufIf1, PrimBufIf1)
DRAVIK_CONTROLLED(Nmos, PrimNmos)
DRAVIK_CONTROLLED(Pmos, PrimPmos)
DRAVIK_CONTROLLED(Rnmos, PrimRnmos)
DRAVIK_CONTROLLED(Rpmos, PrimRpmos)
#undef DRAVIK_CONTROLLED

#define DRAVIK_CMOS(function, cls)                                            \
    Net *Netlist::function(Net *d, Net *nc, Net *pc, LineFileWord linefile)   \
    {                                                                         \
        cls *view = cls::Get();                                               \
        DRAVIK_NEW_INST(view)                                                 \
        inst->Connect(view->GetInput(), d);                                   \
        inst->Connect(view->GetInput1(), nc);                                 \
        inst->Connect(view->GetInput2(), pc);                                 \
        return ConnectNewOutput(inst, view->GetOutput(), nullptr);            \
    }
DRAVIK_CMOS(Cmos, PrimCmos)
DRAVIK_CMOS(Rcmos, PrimRcmos)
#undef DRAVIK_CMOS

#define DRAVIK_TRAN(function, cls)                                                        \
    Instance *Netlist::function(Net *inout1, Net *inout2, Net *control, LineFileWord linefile) \
    {                                                                                     \
        cls *view = cls::Get();                                                           \
        DRAVIK_NEW_INST(view)                                                             \
        inst->Connect(view->GetInput1(), inout1);                                         \
        inst->Connect(view->GetInput2(), inout2);                                         \
        inst->Connect(view->GetControl(), control);                                       \
        return inst;                                                                      \
    }
DRAVIK_TRAN(Tran, PrimTran)
DRAVIK_TRAN(Rtran, PrimRtran)
#undef DRAVIK_TRAN

// Flip-flops and latches: data, clock (or gate) and two asynchronous controls, the value
// and condition or the set and reset.
#define DRAVIK_REG(function, cls, control2, control3)                                      \
    Net *Netlist::function(Net *d, Net *clk, Net *first, Net *second, LineFileWord linefile) \
    {                                                                                      \
        cls *view = cls::Get();                                                            \
        DRAVIK_NEW_INST(view)                                                              \
        inst->Connect(view->GetInput(), d);                                                \
        inst->Connect(view->GetControl(), clk);                                            \
        inst->Connect(view->Get##control2(), first);                                       \
        inst->Connect(view->Get##control3(), second);                                      \
        return ConnectNewOutput(inst, view->GetOutput(), nullptr);                         \
    }
DRAVIK_REG(Dff, PrimDff, AsyncValue, AsyncCond)
DRAVIK_REG(Dlatch, PrimDlatch, AsyncValue, AsyncCond)
DRAVIK_REG(Dffrs, PrimDffrs, Set, Reset)
DRAVIK_REG(Dlatchrs, PrimDlatchrs, Set, Reset)
#undef DRAVIK_REG

Net *Netlist::Fadd(Net *a, Net *b, Net *cin, Net **carry_out, LineFileWord linefile)
{
    // The parameters come as a, b, cin, whereas PrimFadd declares its ports as cin, a, b, o, cout.
    // The nets are matched through the accessors, so neither order may be used to infer the other.
    PrimFadd *view = PrimFadd::Get();
    DRAVIK_NEW_INST(view)
    inst->Connect(view->GetInput1(), a);
    inst->Connect(view->GetInput2(), b);
    inst->Connect(view->GetCin(), cin);
    Net *sum = ConnectNewOutput(inst, view->GetOutput(), nullptr);
    // With a null carry_out, no carry net is made and cout stays unconnected. As cout is connected
    // last, the order of the other four ports is the same in both cases. When the instance could
    // not be added, the function has already returned null and *carry_out keeps its old value.
    if (carry_out) *carry_out = ConnectNewOutput(inst, view->GetCout(), nullptr);
    return sum;
}

// For primitives without inputs. One name serves both the instance and its output net, so this
// calls AddPrimInstance itself, as DRAVIK_NEW_INST always passes a null name.
#define DRAVIK_SOURCE(function, cls, name)                                    \
    Net *Netlist::function(LineFileWord linefile)                             \
    {                                                                         \
        cls *view = cls::Get();                                               \
        Instance *inst = AddPrimInstance(view, name, linefile);               \
        if (!inst) return nullptr;                                            \
        return ConnectNewOutput(inst, view->GetOutput(), name);               \
    }
// Each of these adds a new source on every call. Callers that can share a constant should use Gnd,
// Pwr, X or Z, which call the Create functions only when they find none; Pullup and Pulldown have
// no such sharing form here.
DRAVIK_SOURCE(Pullup, PrimPullup, nullptr)
DRAVIK_SOURCE(Pulldown, PrimPulldown, nullptr)
DRAVIK_SOURCE(CreateGnd, PrimGnd, nullptr)
DRAVIK_SOURCE(CreatePwr, PrimPwr, nullptr)
DRAVIK_SOURCE(CreateX, PrimX, nullptr)
DRAVIK_SOURCE(CreateZ, PrimZ, "_Z")
#undef DRAVIK_SOURCE

#undef DRAVIK_NEW_INST

// The existing constant net of a type: scan the smaller of this netlist's instances and
// the constant cell's design-wide instances.
Net *Netlist::ReuseConstant(unsigned type, Netlist *singleton)
{
    // With 40 instances in this netlist and 5000 references to the constant cell across the
    // design, the search starts with the 40 instances. With equal counts it goes directly to the
    // references.
    if (NumOfInsts() < singleton->NumOfRefs()) {
        MapIterator iter;
        InstTableIterator inst_iter;
        for (inst_iter.First(_insts); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
            Instance *inst = static_cast<Instance *>(item->Value());
            if (inst->Type() != type) continue;
            // An instance whose output has no net cannot serve, so the search goes on past it. If
            // several constants of the type qualify, the first one met is returned, and which one
            // that is depends on the container walked; callers must not count on a particular one.
            Net *net = inst->GetOutput();
            if (net) return net;
        }
    }
    SetIterator iter;
    for (iter.First(singleton->GetRefs()); SetItem *item = iter.Item(); iter.Next()) {
        Instance *inst = static_cast<Instance *>(item->Key());
        // The references of the shared view span the whole design, so instances held by other
        // netlists have to be skipped. Returning one of their nets would tie this netlist to a net
        // of another.
        if (inst->Owner() != this) continue;
        Net *net = inst->GetOutput();
        if (net) return net;
    }
    return nullptr;
}

Net *Netlist::Gnd(LineFileWord linefile)
{
    // PrimGnd::Get() makes the view if need be, so the search has a view to ask even before the
    // first ground exists. The linefile is used only when a new constant is made: a reused net
    // keeps the origin of the call that first created it. Pwr, X and Z work the same way.
    Net *net = ReuseConstant(PRIM_GND, PrimGnd::Get());
    return net ? net : CreateGnd(linefile);
}

Net *Netlist::Pwr(LineFileWord linefile)
{
    Net *net = ReuseConstant(PRIM_PWR, PrimPwr::Get());
    return net ? net : CreatePwr(linefile);
}

Net *Netlist::X(LineFileWord linefile)
{
    Net *net = ReuseConstant(PRIM_X, PrimX::Get());
    return net ? net : CreateX(linefile);
}

Net *Netlist::Z(LineFileWord linefile)
{
    // When a new one is needed, CreateZ names both the instance and its net "_Z"; the other three
    // constants are made without a name.
    Net *net = ReuseConstant(PRIM_Z, PrimZ::Get());
    return net ? net : CreateZ(linefile);
}

namespace {

// The SVA primitive of a kind: the first view of the kind's cell, made when missing.
template <class P>
Netlist *SvaView(unsigned kind)
{
    // The name is the only key. P matters only when the view has to be made: if the kind's cell
    // already has a view, that one is returned whatever P is. A kind must therefore always be used
    // with the same one of the four SVA classes, or the caller gets a view with other ports than
    // it connects.
    const char *name = PrimSva::KindName(kind);
    if (!name) return nullptr;
    Cell *cell = Library::Primitives()->GetCell(name, 1);
    Netlist *view = cell ? cell->GetFirstNetlist() : nullptr;
    // The new view need not be stored, because the Prim constructor files it under the cell,
    // making the cell if it is missing. The next call for this kind finds it there.
    return view ? view : new P(kind);
}

} // namespace

Net *Netlist::SvaUnary(unsigned kind, Net *i, LineFileWord linefile)
{
    // Null here means that the kind is not in the table. The check comes before AddPrimInstance,
    // so a bad kind leaves the netlist unchanged; the other three SVA helpers follow the same
    // order.
    Netlist *view = SvaView<PrimSvaUnary>(kind);
    if (!view) return nullptr;
    Instance *inst = AddPrimInstance(view, nullptr, linefile);
    if (!inst) return nullptr;
    inst->Connect(view->GetInput(), i);
    return ConnectNewOutput(inst, view->GetOutput(), nullptr);
}

Net *Netlist::SvaBinary(unsigned kind, Net *a0, Net *a1, LineFileWord linefile)
{
    Netlist *view = SvaView<PrimSvaBinary>(kind);
    if (!view) return nullptr;
    Instance *inst = AddPrimInstance(view, nullptr, linefile);
    if (!inst) return nullptr;
    inst->Connect(view->GetInput1(), a0);
    inst->Connect(view->GetInput2(), a1);
    return ConnectNewOutput(inst, view->GetOutput(), nullptr);
}

Net *Netlist::SvaTrinary(unsigned kind, Net *a0, Net *a1, Net *c, LineFileWord linefile)
{
    Netlist *view = SvaView<PrimSvaTrinary>(kind);
    if (!view) return nullptr;
    Instance *inst = AddPrimInstance(view, nullptr, linefile);
    if (!inst) return nullptr;
    inst->Connect(view->GetInput1(), a0);
    inst->Connect(view->GetInput2(), a1);
    // The order a0, a1, c, output matches the ports added by PrimSvaTrinary. Accessors are called
    // through Netlist, since SvaView returns the base type.
    inst->Connect(view->GetInput3(), c);
    return ConnectNewOutput(inst, view->GetOutput(), nullptr);
}

Instance *Netlist::SvaDirective(unsigned kind, Net *c, LineFileWord linefile)
{
    Netlist *view = SvaView<PrimSvaDirective>(kind);
    if (!view) return nullptr;
    Instance *inst = AddPrimInstance(view, nullptr, linefile);
    if (!inst) return nullptr;
    // The port is named "c" in PrimSvaDirective but is fetched as the view's input. No output net
    // is made, so the caller keeps hold of the directive through the returned instance.
    inst->Connect(view->GetInput(), c);
    return inst;
}
