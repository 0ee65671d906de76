/*
 * Checks the library of built-in cells: which cells it holds and in what order, their type
 * numbers, ports and flags, and the netlist calls that place instances of them. The tests share
 * one global primitives library whose cells are reached through Get(), which returns a shared
 * view, while most tests build their own netlist and let its gate functions add an instance and
 * usually an output net. Small helpers turn maps, ports and null accessors into values that tables
 * can compare. Order matters where a cell is made on first use: absence has to be checked before
 * the call that creates it.
 */
#include <set>

#include "Cell.h"
#include "Instance.h"
#include "Library.h"
#include "Map.h"
#include "Net.h"
#include "Port.h"
#include "PortRef.h"
#include "Primitives.h"
#include "Set.h"
#include "database_fixture.h"

namespace {

using PrimitivesTest = DatabaseTest;

// The names keep the walk order of the map and are not sorted, so a comparison with a list checks
// the order of creation as well as the content. A name that came in twice would also show.
std::vector<std::string> CellNames(const Library *lib)
{
    std::vector<std::string> names;
    MapIterator iter;
    for (iter.First(lib->GetCells()); MapItem *item = iter.Item(); iter.Next()) {
        names.push_back(static_cast<Cell *>(item->Value())->Name());
    }
    return names;
}

// "name:direction" of every port in order.
std::string PortList(const Netlist *cell)
{
    // An inverter gives "i:1 o:2": the separator goes in only once the list has text, so there is
    // no leading or trailing space, and a cell without ports gives an empty string.
    std::string list;
    for (unsigned i = 0; i < cell->NumOfPorts(); i++) {
        const Port *p = cell->GetPortAt(i);
        if (!list.empty()) list += " ";
        list += std::string(p->Name()) + ":" + std::to_string(p->GetDir());
    }
    return list;
}

// Accessors answer null for a port the cell does not have; -1 stands for that, so one int column
// can hold either a position or "no such port". The null test has to come before IndexOfPort.
int Position(const Netlist *cell, const Port *port) { return port ? (int)cell->IndexOfPort(port) : -1; }

// The order is that of creation, not of the type numbers: DRAVIK_GND (type 2) stands before
// DRAVIK_PWR (type 1). DRAVIK_FORCE is left out on purpose, as it exists only after
// PrimForce::Get(). A new fixed primitive has to be entered here at the place where it is created.
const std::vector<std::string> kCreateAllOrder = {
    "DRAVIK_GND",     "DRAVIK_PWR",     "DRAVIK_X",      "DRAVIK_Z",        "DRAVIK_INV",      "DRAVIK_BUF",
    "DRAVIK_AND",     "DRAVIK_NAND",    "DRAVIK_OR",     "DRAVIK_NOR",      "DRAVIK_XOR",      "DRAVIK_XNOR",
    "DRAVIK_MUX",     "DRAVIK_PULLUP",  "DRAVIK_PULLDOWN", "DRAVIK_DLATCH", "DRAVIK_DFF",      "DRAVIK_DLATCHRS",
    "DRAVIK_DFFRS",   "DRAVIK_TRI",     "DRAVIK_BUFIF1", "DRAVIK_NMOS",     "DRAVIK_PMOS",     "DRAVIK_CMOS",
    "DRAVIK_TRAN",    "DRAVIK_FADD",    "DRAVIK_RCMOS",  "DRAVIK_RNMOS",    "DRAVIK_RPMOS",    "DRAVIK_RTRAN",
    "DRAVIK_HDL_ASSERTION"};

// The steps depend on their order: the first comparison holds only while the force cell has not
// been made, and the null lookup of DRAVIK_FORCE must run before PrimForce::Get() adds it.
TEST_F(PrimitivesTest, LibraryHoldsEveryFixedPrimitiveInCreationOrder)
{
    Library *lib = Library::Primitives();
    EXPECT_EQ(kCreateAllOrder, CellNames(lib));
    MapIterator iter;
    for (iter.First(lib->GetCells()); MapItem *item = iter.Item(); iter.Next()) {
        Cell *cell = static_cast<Cell *>(item->Value());
        ASSERT_EQ(1u, cell->NumOfNetlists()) << cell->Name();
        Netlist *view = cell->GetFirstNetlist();
        EXPECT_STREQ("INTERFACE", view->Name());
        EXPECT_EQ(1u, view->IsPrimitive()) << cell->Name();
        EXPECT_EQ(0u, view->IsOperator()) << cell->Name();
        EXPECT_EQ(0u, view->NumOfNets());
        EXPECT_EQ(0u, view->NumOfInsts());
    }
    // A second run creates nothing; PrimForce comes on first use.
    Prim::CreateAll();
    // The unchanged list shows that the repeated run neither doubled a cell nor moved one.
    EXPECT_EQ(kCreateAllOrder, CellNames(lib));
    EXPECT_EQ(nullptr, lib->GetCell("DRAVIK_FORCE"));
    PrimForce *force = PrimForce::Get();
    EXPECT_EQ(force, lib->GetCell("DRAVIK_FORCE")->GetFirstNetlist());
    // With 1 as the second argument the lookup respects case: the exact name finds the same cell
    // as the plain call, the lower-case spelling finds nothing.
    EXPECT_EQ(lib->GetCell("DRAVIK_AND"), lib->GetCell("DRAVIK_AND", 1));
    EXPECT_EQ(nullptr, lib->GetCell("dravik_and", 1));
}

// Each row is read against its own port string. For DRAVIK_MUX, "a0:1 a1:1 c:1 o:2", the inputs
// answer 0 and 1, the control 2 and the output 3; GetInput answers null because the cell has
// numbered inputs instead.
TEST_F(PrimitivesTest, CellTypesPortsAndAccessors)
{
    struct Row {
        Netlist *cell;
        const char *cell_name;
        unsigned type;
        const char *ports;
        // Positions answered by GetInput, GetInput1, GetInput2, GetInput3, GetOutput,
        // GetControl, GetClock (-1: null).
        int input, input1, input2, input3, output, control, clock;
    };
    // Some rows are not what the port order suggests. In DRAVIK_FADD, cin holds position 0, so
    // GetInput1 answers 1 and GetInput2 answers 2, and GetOutput is the sum at 3, not cout. The
    // CMOS cells give their two gates nc and pc as GetInput1 and GetInput2 and have no control. In
    // latches and flip-flops, control and clock are the same port.
    const Row rows[] = {
        {PrimPwr::Get(), "DRAVIK_PWR", 1, "o:2", -1, -1, -1, -1, 0, -1, -1},
        {PrimGnd::Get(), "DRAVIK_GND", 2, "o:2", -1, -1, -1, -1, 0, -1, -1},
        {PrimX::Get(), "DRAVIK_X", 3, "o:2", -1, -1, -1, -1, 0, -1, -1},
        {PrimZ::Get(), "DRAVIK_Z", 4, "o:2", -1, -1, -1, -1, 0, -1, -1},
        {PrimInv::Get(), "DRAVIK_INV", 5, "i:1 o:2", 0, -1, -1, -1, 1, -1, -1},
        {PrimBuf::Get(), "DRAVIK_BUF", 6, "i:1 o:2", 0, -1, -1, -1, 1, -1, -1},
        {PrimAnd::Get(), "DRAVIK_AND", 7, "a0:1 a1:1 o:2", -1, 0, 1, -1, 2, -1, -1},
        {PrimNand::Get(), "DRAVIK_NAND", 8, "a0:1 a1:1 o:2", -1, 0, 1, -1, 2, -1, -1},
        {PrimOr::Get(), "DRAVIK_OR", 9, "a0:1 a1:1 o:2", -1, 0, 1, -1, 2, -1, -1},
        {PrimNor::Get(), "DRAVIK_NOR", 10, "a0:1 a1:1 o:2", -1, 0, 1, -1, 2, -1, -1},
        {PrimXor::Get(), "DRAVIK_XOR", 11, "a0:1 a1:1 o:2", -1, 0, 1, -1, 2, -1, -1},
        {PrimXnor::Get(), "DRAVIK_XNOR", 12, "a0:1 a1:1 o:2", -1, 0, 1, -1, 2, -1, -1},
        {PrimMux::Get(), "DRAVIK_MUX", 13, "a0:1 a1:1 c:1 o:2", -1, 0, 1, -1, 3, 2, -1},
        {PrimPullup::Get(), "DRAVIK_PULLUP", 14, "o:2", -1, -1, -1, -1, 0, -1, -1},
        {PrimPulldown::Get(), "DRAVIK_PULLDOWN", 15, "o:2", -1, -1, -1, -1, 0, -1, -1},
        {PrimTristate::Get(), "DRAVIK_TRI", 16, "i:1 c:1 o:2", 0, -1, -1, -1, 2, 1, -1},
        {PrimBufIf1::Get(), "DRAVIK_BUFIF1", 17, "i:1 c:1 o:2", 0, -1, -1, -1, 2, 1, -1},
        {PrimDlatch::Get(), "DRAVIK_DLATCH", 18, "d:1 gate:1 async_val:1 async_cond:1 q:2", 0, -1, -1, -1, 4, 1, 1},
        {PrimDlatchrs::Get(), "DRAVIK_DLATCHRS", 19, "d:1 gate:1 s:1 r:1 q:2", 0, -1, -1, -1, 4, 1, 1},
        {PrimDff::Get(), "DRAVIK_DFF", 20, "d:1 clk:1 async_val:1 async_cond:1 q:2", 0, -1, -1, -1, 4, 1, 1},
        {PrimDffrs::Get(), "DRAVIK_DFFRS", 21, "d:1 clk:1 s:1 r:1 q:2", 0, -1, -1, -1, 4, 1, 1},
        {PrimNmos::Get(), "DRAVIK_NMOS", 22, "d:1 c:1 o:2", 0, -1, -1, -1, 2, 1, -1},
        {PrimPmos::Get(), "DRAVIK_PMOS", 23, "d:1 c:1 o:2", 0, -1, -1, -1, 2, 1, -1},
        {PrimCmos::Get(), "DRAVIK_CMOS", 24, "d:1 nc:1 pc:1 o:2", 0, 1, 2, -1, 3, -1, -1},
        {PrimTran::Get(), "DRAVIK_TRAN", 25, "inout1:0 inout2:0 control:1", -1, 0, 1, -1, -1, 2, -1},
        {PrimFadd::Get(), "DRAVIK_FADD", 26, "cin:1 a:1 b:1 o:2 cout:2", -1, 1, 2, -1, 3, -1, -1},
        {PrimRcmos::Get(), "DRAVIK_RCMOS", 27, "d:1 nc:1 pc:1 o:2", 0, 1, 2, -1, 3, -1, -1},
        {PrimRnmos::Get(), "DRAVIK_RNMOS", 28, "d:1 c:1 o:2", 0, -1, -1, -1, 2, 1, -1},
        {PrimRpmos::Get(), "DRAVIK_RPMOS", 29, "d:1 c:1 o:2", 0, -1, -1, -1, 2, 1, -1},
        {PrimRtran::Get(), "DRAVIK_RTRAN", 30, "inout1:0 inout2:0 control:1", -1, 0, 1, -1, -1, 2, -1},
        {PrimHdlAssertion::Get(), "DRAVIK_HDL_ASSERTION", 31, "condition:1", 0, -1, -1, -1, -1, -1, -1},
        {PrimForce::Get(), "DRAVIK_FORCE", 145, "i:1 o:2", 0, -1, -1, -1, 1, -1, -1},
    };
    for (const Row &row : rows) {
        const Netlist *c = row.cell;
        EXPECT_EQ(row.type, c->Type()) << row.cell_name;
        EXPECT_EQ(row.type, c->DumpType()) << row.cell_name;
        EXPECT_STREQ(row.cell_name, c->Owner()->Name());
        // One side is a std::string, so this compares the text and not the pointers.
        EXPECT_EQ(row.ports, PortList(c)) << row.cell_name;
        EXPECT_EQ(row.input, Position(c, c->GetInput())) << row.cell_name;
        EXPECT_EQ(row.input1, Position(c, c->GetInput1())) << row.cell_name;
        EXPECT_EQ(row.input2, Position(c, c->GetInput2())) << row.cell_name;
        EXPECT_EQ(row.input3, Position(c, c->GetInput3())) << row.cell_name;
        EXPECT_EQ(row.output, Position(c, c->GetOutput())) << row.cell_name;
        EXPECT_EQ(row.control, Position(c, c->GetControl())) << row.cell_name;
        EXPECT_EQ(row.clock, Position(c, c->GetClock())) << row.cell_name;
    }
    // The remaining accessors.
    EXPECT_EQ(2, Position(PrimDff::Get(), PrimDff::Get()->GetAsyncValue()));
    EXPECT_EQ(3, Position(PrimDlatch::Get(), PrimDlatch::Get()->GetAsyncCond()));
    // Positions 2 and 3 mean different things by cell: async_val and async_cond in DRAVIK_DFF and
    // DRAVIK_DLATCH, s and r in the two cells ending in RS. GetSet therefore has to answer null on
    // a DFF although that cell has a port at position 2.
    EXPECT_EQ(2, Position(PrimDffrs::Get(), PrimDffrs::Get()->GetSet()));
    EXPECT_EQ(3, Position(PrimDlatchrs::Get(), PrimDlatchrs::Get()->GetReset()));
    EXPECT_EQ(0, Position(PrimFadd::Get(), PrimFadd::Get()->GetCin()));
    EXPECT_EQ(4, Position(PrimFadd::Get(), PrimFadd::Get()->GetCout()));
    EXPECT_EQ(nullptr, PrimDff::Get()->GetSet());
    EXPECT_EQ(nullptr, PrimAnd::Get()->GetCin());
    // The index accessors give the position directly, without going through a port; they must
    // agree with the positions in the table above.
    EXPECT_EQ(1u, PrimDff::Get()->ControlIndex());
    EXPECT_EQ(1u, PrimDff::Get()->ClockIndex());
    EXPECT_EQ(4u, PrimDffrs::Get()->OutputIndex());
    EXPECT_EQ(4u, PrimFadd::Get()->CoutIndex());
    EXPECT_EQ(2u, PrimMux::Get()->ControlIndex());
}

// The rows hold pairs that are easy to confuse: a power cell is constant and combinational, a
// pullup neither; a full adder counts as commutative in spite of its carry input, a multiplexer
// does not.
TEST_F(PrimitivesTest, ClassFlags)
{
    struct {
        Netlist *cell;
        unsigned combinational, commutative, assertion, constant;
    } rows[] = {
        {PrimPwr::Get(), 1, 0, 0, 1},      {PrimZ::Get(), 1, 0, 0, 1},       {PrimAnd::Get(), 1, 1, 0, 0},
        {PrimXnor::Get(), 1, 1, 0, 0},     {PrimFadd::Get(), 1, 1, 0, 0},    {PrimMux::Get(), 1, 0, 0, 0},
        {PrimInv::Get(), 1, 0, 0, 0},      {PrimForce::Get(), 1, 0, 0, 0},   {PrimPullup::Get(), 0, 0, 0, 0},
        {PrimDff::Get(), 0, 0, 0, 0},      {PrimTran::Get(), 0, 0, 0, 0},    {PrimHdlAssertion::Get(), 0, 0, 1, 0},
    };
    for (auto &row : rows) {
        // The name comes from the owning cell, since the views of the fixed primitives share the
        // name "INTERFACE" and could not tell which row failed.
        const char *name = row.cell->Owner()->Name();
        EXPECT_EQ(row.combinational, row.cell->IsCombinational()) << name;
        EXPECT_EQ(row.commutative, row.cell->IsCommutative()) << name;
        EXPECT_EQ(row.assertion, row.cell->IsAssertion()) << name;
        EXPECT_EQ(row.constant, row.cell->IsConstant()) << name;
    }
}

// Every cell type number: primitives 1 to 31 and 145, operators 32 to 81 and 144, each
// enumerator and number once.
TEST_F(PrimitivesTest, CellTypeTableHasEveryNumberOnce)
{
    std::set<std::string> enumerators;
    std::set<unsigned> numbers;
    unsigned count = 0;
// The included list expands this macro once per entry. The sets drop duplicates while count does
// not, so a repeated enumerator or number shows up as a set smaller than 83.
#define CELL_TYPE(enumerator, number) \
    enumerators.insert(#enumerator);  \
    numbers.insert(number);           \
    count++;
#include "CellTypes.def"
#undef CELL_TYPE
    // 144 and 145 lie outside the run 1 to 81; with them the set has 81 + 2 = 83 numbers. The
    // numbers 82 to 143 between them belong to the SVA kinds.
    std::set<unsigned> expected{144, 145};
    for (unsigned n = 1; n <= 81; n++) expected.insert(n);
    EXPECT_EQ(83u, count);
    EXPECT_EQ(83u, enumerators.size());
    EXPECT_EQ(expected, numbers);
}

TEST_F(PrimitivesTest, SvaKinds)
{
    unsigned count = 0;
    std::set<std::string> names;
// The entry at index count must have the number 82 + count, so the list has to stay in numeric
// order without gaps: 62 entries run from 82 to 143. An entry put in the middle would shift the
// expected number of those after it.
#define SVA_KIND(kind, name)                                  \
    EXPECT_EQ(82u + count, (unsigned)(kind));                 \
    EXPECT_STREQ(name, PrimSva::KindName(kind));              \
    names.insert(name);                                       \
    count++;
#include "SvaKinds.def"
#undef SVA_KIND
    EXPECT_EQ(62u, count);
    EXPECT_EQ(60u, names.size());  // two names serve two kinds each
    // These are the two shared names: 62 kinds less one repeat of "sva_sampled" and one of
    // "sva_stable" leave 60. A name alone therefore does not identify a kind.
    EXPECT_STREQ("sva_sampled", PrimSva::KindName(110));
    EXPECT_STREQ("sva_sampled", PrimSva::KindName(142));
    EXPECT_STREQ("sva_stable", PrimSva::KindName(113));
    EXPECT_STREQ("sva_stable", PrimSva::KindName(143));
    // 81 is one below the first kind, so the call is expected to report this range assertion and
    // still return null.
    expected_asserts = {"kind >= kFirstSvaKind && kind < kFirstSvaKind + kNumSvaKinds"};
    EXPECT_EQ(nullptr, PrimSva::KindName(81));
}

// Unlike the fixed primitives, the cell of an SVA kind appears in the library when a netlist first
// uses that kind. Two uses of kind 87 in one netlist must end in one cell with one view.
TEST_F(PrimitivesTest, SvaCellsAreMadeOnFirstUseAndShared)
{
    Netlist nl("top", 0);
    Net *a = nl.AddNet(new Net("a", 0));
    Net *b = nl.AddNet(new Net("b", 0));
    Net *p = nl.SvaUnary(87, a, 0);
    Net *q = nl.SvaUnary(87, b, 0);
    Cell *cell = Library::Primitives()->GetCell("sva_posedge", 1);
    ASSERT_NE(nullptr, cell);
    EXPECT_EQ(1u, cell->NumOfNetlists());
    EXPECT_EQ(p->Driver()->View(), q->Driver()->View());
    EXPECT_EQ(87u, p->Driver()->Type());
    nl.SvaBinary(108, a, b, 0);
    nl.SvaTrinary(96, a, b, p, 0);
    Instance *directive = nl.SvaDirective(83, p, 0);
    EXPECT_EQ(1u, directive->View()->IsAssertion());
    EXPECT_EQ(p, directive->GetInput());
    // Six nets: a, b, p and q, then one output each from the binary and the trinary call. The
    // directive adds none, as it only reads p and returns its instance instead of a net.
    EXPECT_EQ(6u, nl.NumOfNets());

    // A copy of an SVA cell keeps its kind and belongs to no cell.
    nl.SvaBinary(100, a, b, 0);
    // The lookup result is used without a null test, so the binary call of kind 100 has to come
    // first: it is what puts this cell into the library.
    Netlist *event_or = Library::Primitives()->GetCell("sva_event_or", 1)->GetFirstNetlist();
    Netlist *copy = event_or->Copy(nullptr);
    EXPECT_EQ(100u, copy->Type());
    EXPECT_EQ(nullptr, copy->Owner());
    EXPECT_EQ((std::string)PortList(event_or), PortList(copy));
    // The copy was made without an owning cell, so the test has to delete it itself.
    delete copy;
}

// Passing the same net to both inputs is allowed and counts twice: the gate has three connections
// (two inputs and the output), and two of them are listed on net a. The source location goes to
// the instance, while the generated net keeps 0.
TEST_F(PrimitivesTest, FirstGateOfAFreshNetlist)
{
    Netlist nl("top", 0);
    Net *a = nl.AddNet(new Net("a", 0));
    Net *out = nl.And(a, a, Loc(3));
    EXPECT_STREQ("n1", out->Name());
    Instance *gate = out->Driver();
    ASSERT_NE(nullptr, gate);
    EXPECT_STREQ("i1", gate->Name());
    EXPECT_EQ(Loc(3), gate->Linefile());
    EXPECT_EQ(0u, out->Linefile());
    EXPECT_EQ(PrimAnd::Get(), gate->View());
    EXPECT_EQ(a, gate->GetInput1());
    EXPECT_EQ(a, gate->GetInput2());
    EXPECT_EQ(3u, gate->NumOfPortRefs());
    EXPECT_EQ(2u, a->NumOfPortRefs());
    // The first creation call of the process leaves one view in the cell it uses.
    EXPECT_EQ(1u, Library::Primitives()->GetCell("DRAVIK_AND")->NumOfNetlists());
}

// A null net leaves its port unconnected, which the refs column counts: a Dff without asynchronous
// nets has d, clk and q, so 3; a Dlatchrs with only one of set and reset null has 4; a Fadd
// without a carry pointer leaves cout open and has 4 of 5.
TEST_F(PrimitivesTest, GateFunctionsConnectTheirPortsInOrder)
{
    Netlist nl("top", 0);
    Net *a = nl.AddNet(new Net("a", 0));
    Net *b = nl.AddNet(new Net("b", 0));
    Net *c = nl.AddNet(new Net("c", 0));
    struct {
        const char *what;
        Net *out;
        unsigned type;
        unsigned refs;  // connections of the new instance
    } rows[] = {
        {"Or", nl.Or(a, b, 0), PRIM_OR, 3},          {"Xor", nl.Xor(a, b, 0), PRIM_XOR, 3},
        {"Nand", nl.Nand(a, b, 0), PRIM_NAND, 3},    {"Nor", nl.Nor(a, b, 0), PRIM_NOR, 3},
        {"Xnor", nl.Xnor(a, b, 0), PRIM_XNOR, 3},    {"Buf", nl.Buf(a, 0), PRIM_BUF, 2},
        {"Inv", nl.Inv(a, 0), PRIM_INV, 2},          {"Force", nl.Force(a, 0), PRIM_FORCE, 2},
        {"Mux", nl.Mux(a, b, c, 0), PRIM_MUX, 4},    {"Tristate", nl.Tristate(a, c, 0), PRIM_TRI, 3},
        {"BufIf1", nl.BufIf1(a, c, 0), PRIM_BUFIF1, 3}, {"Nmos", nl.Nmos(a, c, 0), PRIM_NMOS, 3},
        {"Pmos", nl.Pmos(a, c, 0), PRIM_PMOS, 3},    {"Rnmos", nl.Rnmos(a, c, 0), PRIM_RNMOS, 3},
        {"Rpmos", nl.Rpmos(a, c, 0), PRIM_RPMOS, 3}, {"Cmos", nl.Cmos(a, b, c, 0), PRIM_CMOS, 4},
        {"Rcmos", nl.Rcmos(a, b, c, 0), PRIM_RCMOS, 4},
        {"Dff", nl.Dff(a, c, nullptr, nullptr, 0), PRIM_DFF, 3},
        {"Dlatch", nl.Dlatch(a, c, b, b, 0), PRIM_DLATCH, 5},
        {"Dffrs", nl.Dffrs(a, c, b, b, 0), PRIM_DFFRS, 5},
        {"Dlatchrs", nl.Dlatchrs(a, c, nullptr, b, 0), PRIM_DLATCHRS, 4},
        {"Pullup", nl.Pullup(0), PRIM_PULLUP, 1},    {"Pulldown", nl.Pulldown(0), PRIM_PULLDOWN, 1},
        {"Fadd", nl.Fadd(a, b, c, nullptr, 0), PRIM_FADD, 4},
    };
    for (auto &row : rows) {
        ASSERT_NE(nullptr, row.out) << row.what;
        Instance *inst = row.out->Driver();
        ASSERT_NE(nullptr, inst) << row.what;
        EXPECT_EQ(row.type, inst->Type()) << row.what;
        EXPECT_EQ(row.refs, inst->NumOfPortRefs()) << row.what;
        EXPECT_EQ(row.out, inst->GetOutput()) << row.what;
    }
    // The fixed indexes 8 and 17 pick the Mux and Dff rows, counted from 0; a row added before
    // either one has to move its index too.
    Instance *mux = rows[8].out->Driver();
    EXPECT_EQ(a, mux->GetInput1());
    EXPECT_EQ(b, mux->GetInput2());
    EXPECT_EQ(c, mux->GetControl());
    Instance *dff = rows[17].out->Driver();
    EXPECT_EQ(c, dff->GetClockNet());
    EXPECT_EQ(nullptr, dff->GetAsyncValNet());

    Net *carry = nullptr;
    // With a place to store it, the carry output gets a net of its own. The third argument is the
    // carry input although cin is the first port of the cell, so the arguments do not follow the
    // port order here.
    Net *sum = nl.Fadd(a, b, c, &carry, 0);
    ASSERT_NE(nullptr, carry);
    EXPECT_EQ(carry, sum->Driver()->GetCoutNet());
    EXPECT_EQ(c, sum->Driver()->GetCinNet());

    // Transmission gates have no output port: they join two nets that already exist, so the calls
    // return the instance and the number of nets stays as it was.
    unsigned nets = nl.NumOfNets();
    Instance *tran = nl.Tran(a, b, c, 0);
    Instance *rtran = nl.Rtran(a, b, c, 0);
    EXPECT_EQ(nets, nl.NumOfNets());
    EXPECT_EQ(PRIM_TRAN, tran->Type());
    EXPECT_EQ(PRIM_RTRAN, rtran->Type());
    EXPECT_EQ(3u, tran->NumOfPortRefs());
}

// Gnd, Pwr, X and Z hand back a net of the netlist that already has such a driver, while the
// CreateGnd and CreateZ calls add a new instance and net each time. Reuse stops at the netlist:
// another one gets its own ground.
TEST_F(PrimitivesTest, ConstantNets)
{
    Netlist nl("top", 0);
    Netlist other("other", 0);
    Net *g1 = nl.Gnd();
    Net *g2 = nl.Gnd();
    EXPECT_EQ(g1, g2);
    EXPECT_EQ(1u, nl.NumOfInsts());
    Net *c1 = nl.CreateGnd(0);
    Net *c2 = nl.CreateGnd(0);
    EXPECT_NE(c1, c2);
    EXPECT_NE(g1, c1);
    EXPECT_EQ(3u, nl.NumOfInsts());
    EXPECT_NE(g1, other.Gnd());
    EXPECT_EQ(&other, other.Gnd()->Owner());

    Net *p = nl.Pwr();
    EXPECT_EQ(1u, p->IsPwr());
    EXPECT_EQ(p, nl.Pwr());
    Net *x = nl.X();
    EXPECT_EQ(1u, x->IsX());
    // Only new instances use up a number: three grounds took i1 to i3 and the power cell i4, so X
    // gets i5. The repeated Gnd and Pwr calls and the ground of the other netlist do not count.
    EXPECT_STREQ("i5", x->Driver()->Name());
    Net *z = nl.Z();
    EXPECT_STREQ("_Z", z->Name());
    EXPECT_STREQ("_Z", z->Driver()->Name());
    EXPECT_EQ(z, nl.Z());
    // A second Z: the undeclared net that had the name gives way, the new instance does.
    Net *z2 = nl.CreateZ(0);
    // Net and instance names are settled separately, so they end up crossed: the new net is "_Z"
    // driven by "_Z_2", and the old net is "_Z_2" driven by "_Z".
    EXPECT_STREQ("_Z", z2->Name());
    EXPECT_STREQ("_Z_2", z->Name());
    EXPECT_STREQ("_Z_2", z2->Driver()->Name());
    EXPECT_STREQ("_Z", z->Driver()->Name());
}

// A ground net is reused only while its driver is connected to it. Disconnecting the output leaves
// both the instance and the net in place, so the comparisons below are against live objects and
// show that a new pair was made.
TEST_F(PrimitivesTest, DriverWithUnconnectedOutputIsNotReused)
{
    Netlist nl("top", 0);
    Net *g = nl.Gnd();
    Instance *driver = g->Driver();
    driver->Disconnect(PrimGnd::Get()->GetOutput());
    Net *fresh = nl.Gnd();
    EXPECT_NE(g, fresh);
    EXPECT_NE(driver, fresh->Driver());
    // Deleting the reused driver makes its net ineligible at once.
    delete fresh->Driver();
    EXPECT_NE(fresh, nl.Gnd());
}

// Deleting the library must also reset the shared pointers behind the primitives; otherwise the
// next gate would be built on a freed view.
TEST_F(PrimitivesTest, DeletedPrimitivesLibraryIsRecreatedOnNextUse)
{
    Netlist *nl = new Netlist("top", 0);
    Net *a = nl->AddNet(new Net("a", 0));
    nl->And(a, a, 0);
    // The force cell is made first so that its pointer has something to lose; without this call
    // the null check on it below would prove nothing.
    PrimForce::Get();
    delete Library::Primitives();
    // GetLibrary and Singleton only look, whereas Library::Primitives() and Get() would create the
    // library or cell again and hide the state being checked.
    EXPECT_EQ(nullptr, Libset::Global()->GetLibrary("Primitives"));
    EXPECT_EQ(nullptr, PrimAnd::Singleton());
    EXPECT_EQ(nullptr, PrimForce::Singleton());
    // The gate went with its primitive; the net stayed.
    EXPECT_EQ(0u, nl->NumOfInsts());
    EXPECT_EQ(0u, a->NumOfPortRefs());

    Net *out = nl->Or(a, a, 0);
    Library *lib = Libset::Global()->GetLibrary("Primitives");
    ASSERT_NE(nullptr, lib);
    // One gate call brings back the whole fixed set, not just the cell it needs. DRAVIK_FORCE
    // existed before the deletion but is missing here, as it waits for its first use again.
    EXPECT_EQ(kCreateAllOrder, CellNames(lib));
    EXPECT_EQ(PrimOr::Singleton(), out->Driver()->View());
    delete nl;
}

} // namespace
