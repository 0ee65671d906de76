#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Array.h"
#include "Instance.h"
#include "Map.h"
#include "Net.h"
#include "Port.h"
#include "PortRef.h"
#include "Primitives.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "TypeRange.h"
#include "database_fixture.h"

namespace {

using NetTest = DatabaseTest;

// A netlist with one net "n" and the drivers of the driver-choice cases.
class DriverFixture {
public:
    DriverFixture() : top("top", 0), black_box("bb", 0), user("user", 0)
    {
        net = top.AddNet(new Net("n", 0));
        bb_out = black_box.AddPort(new Port("o", DIR_OUT, 0));
        user_out = user.AddPort(new Port("o", DIR_OUT, 0));
        user.AddNet(new Net("inside", 0));  // has contents: no black box
    }
    ~DriverFixture()
    {
        // Instances of the local views go with their views; delete them first.
        while (top.NumOfInsts()) delete static_cast<Instance *>(top.GetInsts()->GetValueAt(0));
    }

    // Connects a new instance of the named kind to the net and returns it.
    Instance *Add(const std::string &kind)
    {
        Instance *inst = nullptr;
        if (kind == "gnd") {
            inst = new Instance(nullptr, PrimGnd::Get(), 0);
            top.AddInst(inst)->Connect(PrimGnd::Get()->GetOutput(), net);
        } else if (kind == "pwr") {
            inst = new Instance(nullptr, PrimPwr::Get(), 0);
            top.AddInst(inst)->Connect(PrimPwr::Get()->GetOutput(), net);
        } else if (kind == "z") {
            inst = new Instance(nullptr, PrimZ::Get(), 0);
            top.AddInst(inst)->Connect(PrimZ::Get()->GetOutput(), net);
        } else if (kind == "and") {
            inst = new Instance(nullptr, PrimAnd::Get(), 0);
            top.AddInst(inst)->Connect(PrimAnd::Get()->GetOutput(), net);
        } else if (kind == "load") {
            inst = new Instance(nullptr, PrimAnd::Get(), 0);
            top.AddInst(inst)->Connect(PrimAnd::Get()->GetInput1(), net);
        } else if (kind == "tran") {  // an inout of a primitive
            inst = new Instance(nullptr, PrimTran::Get(), 0);
            top.AddInst(inst)->Connect(PrimTran::Get()->GetInput1(), net);
        } else if (kind == "force") {
            inst = new Instance(nullptr, PrimForce::Get(), 0);
            top.AddInst(inst)->Connect(PrimForce::Get()->GetOutput(), net);
        } else if (kind == "bb") {
            inst = new Instance(nullptr, &black_box, 0);
            top.AddInst(inst)->Connect(bb_out, net);
        } else if (kind == "user") {
            inst = new Instance(nullptr, &user, 0);
            top.AddInst(inst)->Connect(user_out, net);
        }
        return inst;
    }

    Netlist top;
    Netlist black_box;
    Netlist user;
    Net *net;
    Port *bb_out;
    Port *user_out;
};

TEST_F(NetTest, DriverChoice)
{
    struct {
        std::vector<std::string> added;
        int driver;  // index into added, -1 for none
        const char *basic_constant;
    } rows[] = {
        {{"load"}, -1, nullptr},
        {{"load", "and"}, 1, nullptr},
        {{"gnd", "and"}, 1, nullptr},         // a constant driver is displaced
        {{"gnd", "user"}, 1, nullptr},
        {{"pwr", "bb"}, 1, "1"},              // a black box over a constant records it
        {{"z", "bb"}, 1, "z"},
        {{"gnd", "tran"}, 1, nullptr},        // any non-load displaces a constant
        {{"and", "gnd"}, 0, nullptr},         // a constant displaces nothing
        {{"user", "and"}, 1, nullptr},        // a primitive output wins
        {{"and", "user"}, 0, nullptr},
        {{"user", "tran"}, 0, nullptr},       // an inout does not displace a user instance
        {{"bb", "user"}, 1, nullptr},         // any other output displaces a black box
        {{"and", "bb"}, 0, nullptr},          // a black box displaces nothing else
        {{"force", "and"}, 0, nullptr},       // nothing displaces a force
        {{"and", "force"}, 1, nullptr},
    };
    for (auto &row : rows) {
        DriverFixture f;
        std::vector<Instance *> insts;
        std::string label;
        for (const std::string &kind : row.added) {
            insts.push_back(f.Add(kind));
            label += kind + " ";
        }
        Instance *expected = row.driver < 0 ? nullptr : insts[(unsigned)row.driver];
        EXPECT_EQ(expected, f.net->Driver()) << label;
        if (row.basic_constant) {
            EXPECT_STREQ(row.basic_constant, f.net->GetAttValue(" basic_constant")) << label;
        } else {
            EXPECT_EQ(nullptr, f.net->GetAtt(" basic_constant")) << label;
        }
    }
}

TEST_F(NetTest, DisconnectingTheDriverPromotesAnotherDriver)
{
    struct {
        std::vector<std::string> added;
        unsigned removed;  // index of the reference taken off
        int driver_after;  // index into added, -1 for none
    } rows[] = {
        {{"and"}, 0, -1},
        {{"and", "load"}, 0, -1},             // only loads left: undriven
        {{"and", "and"}, 1, 0},               // the other driver takes over
        {{"gnd", "and", "load"}, 1, 0},
        {{"gnd", "user", "and"}, 2, 1},       // the rules choose among those left
        {{"user", "tran"}, 0, 1},
        {{"and", "user"}, 1, 0},              // removing a non-driver keeps the driver
    };
    for (auto &row : rows) {
        DriverFixture f;
        std::vector<Instance *> insts;
        std::string label;
        for (const std::string &kind : row.added) {
            insts.push_back(f.Add(kind));
            label += kind + " ";
        }
        Instance *victim = insts[row.removed];
        // Take the victim's reference on the net off by disconnecting it.
        PortRefIterator iter;
        for (iter.First(victim->GetPortRefs()); PortRefEntry *item = iter.Item(); iter.Next()) {
            victim->Disconnect(static_cast<Port *>(item->Key()));
        }
        Instance *expected = row.driver_after < 0 ? nullptr : insts[(unsigned)row.driver_after];
        EXPECT_EQ(expected, f.net->Driver()) << label << "removing " << row.removed;
    }
}

TEST_F(NetTest, DeletingADriverInstancePromotesAnotherDriver)
{
    DriverFixture f;
    Instance *first = f.Add("and");
    Instance *second = f.Add("and");
    EXPECT_EQ(second, f.net->Driver());
    EXPECT_EQ(1u, f.net->HasMultipleDrivers());
    delete second;
    EXPECT_EQ(first, f.net->Driver());
    EXPECT_EQ(0u, f.net->HasMultipleDrivers());
}

TEST_F(NetTest, DriversComeBeforeLoads)
{
    DriverFixture f;
    std::vector<Instance *> added;
    for (const char *kind : {"load", "and", "load", "user", "load", "tran"}) added.push_back(f.Add(kind));
    // Freed slots must not break the order either.
    delete added[2];
    delete added[1];
    f.Add("and");
    f.Add("load");
    f.Add("and");
    std::vector<unsigned> drivers;
    NetRefIterator iter;
    for (iter.First(f.net->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
        drivers.push_back(static_cast<PortRef *>(item->Key())->IsDriver());
    }
    ASSERT_EQ(7u, drivers.size());
    EXPECT_EQ((std::vector<unsigned>{1, 1, 1, 1, 0, 0, 0}), drivers);
    EXPECT_EQ(1u, f.net->HasMultipleDrivers());
    EXPECT_EQ(1u, f.net->HasMultipleLoads());
}

// The load and driver counts against a walk of the references, as the list moves between
// the net's own two words, a block, an indexed block and back to empty.
TEST_F(NetTest, LoadAndDriverCountsFollowTheReferences)
{
    struct Case {
        const char *what;
        std::vector<const char *> adds;  // kinds added in turn
        std::vector<unsigned> deletes;   // then these of them deleted, in turn
        std::vector<const char *> again; // then these added
    };
    std::vector<const char *> many(40, "load");
    many[7] = "and";
    const Case cases[] = {
        {"two loads in the net's words", {"load", "load"}, {}, {}},
        {"a driver and a load", {"and", "load"}, {0}, {"load", "load"}},
        {"a third reference makes a block", {"load", "and", "load"}, {}, {"load"}},
        {"a block of loads emptied and refilled", {"load", "load", "load"}, {0, 1, 2}, {"load", "and", "load"}},
        {"a block shrunk to one load", {"and", "load", "load", "tran"}, {0, 3, 1}, {}},
        {"an indexed block", many, {0, 7, 20, 39}, {"and", "load"}},
    };
    for (const Case &c : cases) {
        DriverFixture f;
        std::vector<Instance *> added;
        auto check = [&](const char *when) {
            unsigned drivers = 0, loads = 0;
            NetRefIterator iter;
            for (iter.First(f.net->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
                if (static_cast<PortRef *>(item->Key())->IsInput()) loads++;
                else drivers++;
            }
            EXPECT_EQ(drivers, f.net->NumOfDriverRefs()) << c.what << ", " << when;
            EXPECT_EQ(loads, f.net->NumOfLoadRefs()) << c.what << ", " << when;
            EXPECT_EQ(loads > 1 ? 1u : 0u, f.net->HasMultipleLoads()) << c.what << ", " << when;
        };
        for (const char *kind : c.adds) {
            added.push_back(f.Add(kind));
            check("adding");
        }
        for (unsigned i : c.deletes) {
            delete added[i];
            check("deleting");
        }
        for (const char *kind : c.again) {
            f.Add(kind);
            check("adding again");
        }
    }
}

// The driver, the initial value and the port flags stay right while the references move:
// a driver placed again when a load takes its slot, a list growing into a block, a block
// emptied and the net's own words used again. Steps: "+kind" adds an instance of the kind,
// "-i" deletes the i-th added; after each, the expected driver (index of the added, -1 none).
TEST_F(NetTest, DriverAndFlagsFollowTheReferencesAsTheyMove)
{
    struct Row {
        const char *what;
        std::vector<std::string> steps;
        std::vector<int> drivers;
    } rows[] = {
        {"a driver in the second word moved to the first by a load after it",
         {"+gnd", "+and", "-0", "+load"},
         {0, 1, 1, 1}},
        {"then into a block, displaced there, chosen again, and the block emptied",
         {"+gnd", "+and", "-0", "+load", "+load", "+and", "-4", "-2", "-3", "-1", "+load", "+and"},
         {0, 1, 1, 1, 1, 4, 1, 1, 1, -1, -1, 6}},
        {"a driver placed again inside a block",
         {"+gnd", "+and", "+load", "-0", "+load", "-1", "+and"},
         {0, 1, 1, 1, 1, -1, 4}},
        {"an undriven list that becomes a block",
         {"+load", "+load", "+load", "+tran", "-3", "+and"},
         {-1, -1, -1, 3, -1, 4}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(row.steps.size(), row.drivers.size());
        DriverFixture f;
        f.net->SetInitValue('1');
        Port *io = f.top.AddPort(new Port("io", DIR_INOUT, 0));
        f.net->ConnectPort(io);
        std::vector<Instance *> added;
        for (size_t s = 0; s < row.steps.size(); s++) {
            const std::string &step = row.steps[s];
            if (step[0] == '+') {
                added.push_back(f.Add(step.substr(1)));
            } else {
                delete added[std::stoul(step.substr(1))];
                added[std::stoul(step.substr(1))] = nullptr;
            }
            const int d = row.drivers[s];
            EXPECT_EQ(d < 0 ? nullptr : added[(unsigned)d], f.net->Driver()) << "after " << step;
            // The driver is one of the net's references.
            unsigned on_list = 0;
            NetRefIterator iter;
            for (iter.First(f.net->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next())
                on_list += item->Key() == f.net->DriverRef();
            EXPECT_EQ(d < 0 ? 0u : 1u, on_list) << "after " << step;
            EXPECT_EQ('1', f.net->InitValue()) << "after " << step;
            EXPECT_EQ(io, f.net->GetPortByDir(DIR_INOUT)) << "after " << step;
        }
    }
}

TEST_F(NetTest, ReferenceOrderOfConnections)
{
    // The exact reference order, which the writer and the passes follow: a driver takes the
    // first load's slot (that load moves to the end), a load goes last, and with a freed slot
    // a load fills it when it lies after the last driver. Steps: 'D' connects a driver, 'L' a
    // load (each named by the next letter), '-x' deletes the instance named x.
    struct Row {
        const char *steps;
        const char *order;
    } rows[] = {
        {"LDLL", "bacd"},      {"DLDLD", "acedb"},       {"LLD-aL", "cbd"},
        {"DLL-bL", "adc"},     {"DDLL-cLD", "abfde"},    {"LLLL", "abcd"},
        {"DD", "ab"},          {"LDD-bDL", "dcae"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.steps);
        DriverFixture f;
        std::vector<Instance *> added;
        std::map<const Instance *, char> names;
        for (const char *p = row.steps; *p; p++) {
            if (*p == '-') {
                p++;
                delete added[*p - 'a'];
                continue;
            }
            Instance *inst = f.Add(*p == 'D' ? "and" : "load");
            names[inst] = (char)('a' + added.size());
            added.push_back(inst);
        }
        std::string order;
        NetRefIterator iter;
        for (iter.First(f.net->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next())
            order += names[static_cast<PortRef *>(item->Key())->GetInst()];
        EXPECT_EQ(order, row.order);
    }
}

TEST_F(NetTest, RamNetKeepsInsertionOrderAndCountsWriteSides)
{
    Netlist top("top", 0);
    Netlist port_cell("port_cell", 0);
    Port *in = port_cell.AddPort(new Port("ram_in", DIR_IN, 0));
    Port *out = port_cell.AddPort(new Port("ram_out", DIR_OUT, 0));
    Port *both = port_cell.AddPort(new Port("ram_io", DIR_INOUT, 0));
    RamNet *ram = static_cast<RamNet *>(top.AddNet(new RamNet("mem", 64, 0)));
    EXPECT_EQ(63, ram->LeftIndex());
    EXPECT_EQ(0, ram->RightIndex());
    EXPECT_EQ(64u, ram->Size());
    std::vector<Port *> order = {in, out, both, in, out};
    for (Port *p : order) top.AddInst(new Instance(nullptr, &port_cell, 0))->Connect(p, ram);
    std::vector<Port *> got;
    NetRefIterator iter;
    for (iter.First(ram->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
        got.push_back(static_cast<PortRef *>(item->Key())->GetPort());
    }
    EXPECT_EQ(order, got);
    EXPECT_EQ(1u, ram->HasMultipleDrivers());
    EXPECT_EQ(1u, ram->HasMultipleLoads());
    while (top.NumOfInsts()) delete static_cast<Instance *>(top.GetInsts()->GetValueAt(0));
}

TEST_F(NetTest, ConstantQueriesAndDisplayNames)
{
    Netlist top("top", 0);
    Net *gnd = top.CreateGnd(0);
    Net *pwr = top.CreatePwr(0);
    Net *x = top.CreateX(0);
    Net *z = top.CreateZ(0);
    Net *buffered = top.Buf(gnd, 0);
    Net *plain = top.AddNet(new Net("plain", 0));
    Net *named_gnd = top.AddNet(new Net("g", Loc(1)));
    top.AddInst(new Instance(nullptr, PrimGnd::Get(), 0))->Connect(PrimGnd::Get()->GetOutput(), named_gnd);
    struct {
        Net *net;
        unsigned is_constant, through_buffers, only_01;
        const char *display;
    } rows[] = {
        {gnd, 1, 1, 1, "constant 0"}, {pwr, 1, 1, 1, "constant 1"}, {x, 1, 1, 0, "constant x"},
        {z, 1, 1, 0, "constant z"},   {buffered, 0, 1, 1, nullptr},  {plain, 0, 0, 0, "plain"},
        {named_gnd, 1, 1, 1, "g"},
    };
    for (auto &row : rows) {
        EXPECT_EQ(row.is_constant, row.net->IsConstant(0, 0)) << row.net->Name();
        EXPECT_EQ(row.through_buffers, row.net->IsConstant(1, 0)) << row.net->Name();
        EXPECT_EQ(row.only_01, row.net->IsConstant(1, 1)) << row.net->Name();
        EXPECT_STREQ(row.display ? row.display : row.net->Name(), row.net->DisplayName()) << row.net->Name();
    }
    EXPECT_EQ(1u, gnd->IsGnd());
    EXPECT_EQ(0u, gnd->IsPwr());
    EXPECT_EQ(gnd, buffered->TraceThroughBuffers(nullptr));
    EXPECT_EQ(gnd, buffered->SourceThroughBuffers(nullptr));
    EXPECT_EQ(nullptr, plain->SourceThroughBuffers(nullptr));
    // A buffered X: the X net, unless X values are to be preserved.
    Net *bx = top.Buf(x, 0);
    EXPECT_EQ(x, bx->TraceThroughBuffers(nullptr));
    RuntimeVariables::SetInt("db_preserve_x", 1);
    EXPECT_EQ(bx, bx->TraceThroughBuffers(nullptr));
}

TEST_F(NetTest, Equivalence)
{
    Netlist top("top", 0);
    Net *a = top.AddNet(new Net("a", 0));
    Net *na = top.Inv(a, 0);
    Net *nna = top.Inv(na, 0);
    Net *sel_inv = top.Mux(top.Pwr(), top.Gnd(), a, 0);   // 1 when a is 0
    Net *sel_buf = top.Mux(top.Gnd(), top.Pwr(), a, 0);   // a
    EXPECT_EQ(a, na->InverterInput());
    EXPECT_EQ(nullptr, a->InverterInput());
    EXPECT_EQ(1u, a->IsEquivalentTo(nna));
    EXPECT_EQ(1u, nna->IsEquivalentTo(a));
    EXPECT_EQ(0u, a->IsEquivalentTo(na));
    EXPECT_EQ(1u, a->IsInverseOf(na));
    EXPECT_EQ(1u, na->IsInverseOf(nna));
    EXPECT_EQ(0u, a->IsInverseOf(nna));
    EXPECT_EQ(1u, a->IsInverseOf(sel_inv));
    EXPECT_EQ(1u, a->IsEquivalentTo(sel_buf));
    EXPECT_EQ(1u, top.CreateGnd(0)->IsEquivalentTo(top.CreateGnd(0)));
    EXPECT_EQ(1u, top.CreateGnd(0)->IsInverseOf(top.CreatePwr(0)));
    EXPECT_EQ(0u, a->IsEquivalentTo(nullptr));
}

// Equivalence across the kinds of drivers: inverters (single and wide), constants and
// multiplexers of constant data are looked through, from either side where they drive the
// net the walk starts at; other drivers make two nets equal only as one net.
TEST_F(NetTest, EquivalenceByDriverKind)
{
    Netlist top("top", 0);
    Net *a = top.AddNet(new Net("a", 0));
    Net *b = top.AddNet(new Net("b", 0));
    Net *c = top.AddNet(new Net("c", 0));
    Net *g = top.And(a, b, 0);
    Net *g_again = top.And(a, b, 0);
    Array in(2), once(2), twice(2);
    in.InsertLast(a);
    in.InsertLast(g);
    top.AddWideInv(&in, &once, 0);
    top.AddWideInv(&once, &twice, 0);
    ASSERT_EQ(2u, twice.Size());
    struct Case {
        const char *what;
        const Net *net;
        const Net *other;
        unsigned equivalent;
    };
    const Case cases[] = {
        {"one net", g, g, 1},
        {"two gates of the same inputs", g, g_again, 0},
        {"a gate and one of its inputs", a, g, 0},
        {"a gate and its double inversion", g, top.Inv(top.Inv(g, 0), 0), 1},
        {"a gate and its inversion", g, top.Inv(g, 0), 0},
        {"a gate and a multiplexer selecting by it", g, top.Mux(top.Gnd(), top.Pwr(), g, 0), 1},
        {"a gate and a multiplexer selecting by its inversion", g, top.Mux(top.Pwr(), top.Gnd(), g, 0), 0},
        {"a gate and a multiplexer of other data", g, top.Mux(b, c, g, 0), 0},
        {"an input and its wide double inversion", a, static_cast<Net *>(twice.At(0)), 1},
        {"a gate and its wide double inversion", g, static_cast<Net *>(twice.At(1)), 1},
        {"a gate and another bit's wide double inversion", g, static_cast<Net *>(twice.At(0)), 0},
        {"two constant cells of one value", top.CreatePwr(0), top.CreatePwr(0), 1},
        {"constant cells of two values", top.CreatePwr(0), top.CreateGnd(0), 0},
    };
    for (const Case &k : cases) EXPECT_EQ(k.equivalent, k.net->IsEquivalentTo(k.other)) << k.what;
}

TEST_F(NetTest, NetBuses)
{
    Netlist top("top", 0);
    NetBus *down = top.AddNetBus(new NetBus("d", 7, 0, Loc(1)));
    EXPECT_EQ(8u, down->Size());
    EXPECT_EQ(0u, down->IsUp());
    Net *n5 = top.AddNet(new Net("d[5]", 0));
    EXPECT_EQ(1u, down->SetNet(n5, 5));
    EXPECT_EQ(3u, down->NumOfPositions());  // positions 0 and 1 padded
    EXPECT_EQ(nullptr, down->GetNetAt(0));
    EXPECT_EQ(n5, down->GetNetAt(2));
    EXPECT_EQ(5, down->IndexOf(n5));
    Net *n7 = top.AddNet(new Net("d[7]", 0));
    EXPECT_EQ(1u, down->SetNet(n7, 7));
    EXPECT_EQ(7, down->IndexOf(n7));
    EXPECT_EQ(n7, down->GetNetAtIndex(7));
    EXPECT_EQ(0u, down->SetNet(n7, 6));  // already in a bus
    EXPECT_EQ(0u, down->IsEmpty());

    // Deleting a member leaves its position empty; the others keep theirs.
    delete n7;
    EXPECT_EQ(3u, down->NumOfPositions());
    EXPECT_EQ(nullptr, down->GetNetAt(0));
    EXPECT_EQ(5, down->IndexOf(n5));
    delete n5;
    EXPECT_EQ(1u, down->IsEmpty());

    NetBus *up = top.AddNetBus(new NetBus("u", 0, 3, 0));
    Net *u0 = top.AddNet(new Net("u[0]", 0));
    Net *u1 = top.AddNet(new Net("u[1]", 0));
    up->AddNet(u0);
    up->AddNet(nullptr);
    up->AddNet(u1);
    EXPECT_EQ(1u, up->IsUp());
    EXPECT_EQ(0, up->IndexOf(u0));
    EXPECT_EQ(2, up->IndexOf(u1));
    EXPECT_EQ(up, u1->Bus());

    NetBus *single = top.AddNetBus(new NetBus("s", 4, 4, 0));
    EXPECT_EQ(0u, single->IsUp());
    EXPECT_EQ(1u, single->SetUpDirection());
    EXPECT_EQ(1u, single->IsUp());
    EXPECT_EQ(0u, up->SetUpDirection());

    delete up;  // members stay, without a bus
    EXPECT_EQ(nullptr, u0->Bus());
    EXPECT_EQ(u0, top.GetNet("u[0]"));
}

// A net keeps its owner while it joins and leaves a bus and a wired ring, and while it moves
// between netlists or is renamed as a member of either; both ends of a ring see each other.
TEST_F(NetTest, OwnerBusAndRingThroughMembershipChanges)
{
    Netlist top("top", 0);
    Netlist other("other", 0);
    Net *a = top.AddNet(new Net("a", 0));
    Net *b = top.AddNet(new Net("b", 0));
    NetBus *bus = top.AddNetBus(new NetBus("d", 1, 0, 0));
    struct Step {
        const char *what;
        std::function<void()> act;
        Netlist *owner_a;
        bool in_bus, in_ring;
    } steps[] = {
        {"made", [] {}, &top, false, false},
        {"joins the bus", [&] { bus->SetNet(a, 0); }, &top, true, false},
        {"leaves its netlist", [&] { top.RemoveNet(a); }, nullptr, true, false},
        {"joins another netlist", [&] { other.AddNet(a); }, &other, true, false},
        {"comes back", [&] { other.RemoveNet(a); top.AddNet(a); }, &top, true, false},
        {"joins a ring", [&] { a->Merge(b); }, &top, true, true},
        {"is renamed", [&] { a->SetName("a2"); }, &top, true, true},
        {"loses the bus", [&] { delete bus; bus = nullptr; }, &top, false, true},
        {"leaves and rejoins in the ring", [&] { top.RemoveNet(a); top.AddNet(a); }, &top, false, true},
        {"leaves the ring", [&] { a->DetachWiredRing(); }, &top, false, false},
        {"joins a new bus", [&] { bus = top.AddNetBus(new NetBus("e", 0, 0, 0)); bus->SetNet(a, 0); }, &top, true, false},
    };
    // The initial value shares the owner's word: no change of membership may touch it.
    a->SetInitValue('x');
    for (const Step &step : steps) {
        step.act();
        EXPECT_EQ('x', a->InitValue()) << step.what;
        EXPECT_EQ(0, b->InitValue()) << step.what;
        EXPECT_EQ(step.owner_a, a->Owner()) << step.what;
        EXPECT_EQ(step.in_bus ? bus : nullptr, a->Bus()) << step.what;
        EXPECT_EQ(step.in_ring ? b : nullptr, a->WiredNext()) << step.what;
        EXPECT_EQ(step.in_ring ? a : nullptr, b->WiredNext()) << step.what;
        EXPECT_EQ(&top, b->Owner()) << step.what;
        EXPECT_EQ(nullptr, b->Bus()) << step.what;
        if (step.owner_a) {
            EXPECT_EQ(a, step.owner_a->GetNet(a->Name())) << step.what;
        }
    }
    EXPECT_EQ(0, bus->IndexOf(a));
    delete a;
    EXPECT_EQ(nullptr, top.GetNet("a2"));
    EXPECT_EQ(1u, bus->IsEmpty());
}

// A net keeps its location beside its bus and ring, in a block that only a net with one of
// the three carries: the steps set and clear each in turn, the net's answers and its memory
// checked against the expected state after each (a net with none is as small as a fresh one).
TEST_F(NetTest, LocationBusAndRingThroughChanges)
{
    Netlist top("top", 0);
    Netlist other("other", 0);
    Net *a = top.AddNet(new Net("a", Loc(4)));
    Net *b = top.AddNet(new Net("b", 0));
    NetBus *bus = top.AddNetBus(new NetBus("d", 0, 0, 0));
    struct Step {
        const char *what;
        std::function<void()> act;
        Netlist *owner;
        bool in_bus, in_ring;
        LineFileWord location;
    } steps[] = {
        {"made declared", [] {}, &top, false, false, Loc(4)},
        {"loses its location", [&] { a->SetLinefile(0); }, &top, false, false, 0},
        {"gets one again", [&] { a->SetLinefile(Loc(5)); }, &top, false, false, Loc(5)},
        {"joins the bus", [&] { bus->SetNet(a, 0); }, &top, true, false, Loc(5)},
        {"loses its location in the bus", [&] { a->SetLinefile(0); }, &top, true, false, 0},
        {"joins a ring", [&] { a->Merge(b); }, &top, true, true, 0},
        {"gets a location in both", [&] { a->SetLinefile(Loc(6)); }, &top, true, true, Loc(6)},
        {"moves to another netlist", [&] { top.RemoveNet(a); other.AddNet(a); }, &other, true, true, Loc(6)},
        {"comes back", [&] { other.RemoveNet(a); top.AddNet(a); }, &top, true, true, Loc(6)},
        {"loses the bus", [&] { delete bus; bus = nullptr; }, &top, false, true, Loc(6)},
        {"leaves the ring", [&] { a->DetachWiredRing(); }, &top, false, false, Loc(6)},
        {"takes the location of another", [&] { a->SetLinefile(0); a->CopyAtts(b); a->CopyAtts(top.GetNet("c")); }, &top, false, false, Loc(7)},
        {"loses it last", [&] { a->SetLinefile(0); }, &top, false, false, 0},
    };
    top.AddNet(new Net("c", Loc(7)));
    a->SetInitValue('1');
    for (const Step &step : steps) {
        step.act();
        EXPECT_EQ(step.owner, a->Owner()) << step.what;
        EXPECT_EQ(step.in_bus ? bus : nullptr, a->Bus()) << step.what;
        EXPECT_EQ(step.in_ring ? b : nullptr, a->WiredNext()) << step.what;
        EXPECT_EQ(step.location, a->Linefile()) << step.what;
        EXPECT_EQ(step.location ? 1u : 0u, a->IsUserDeclared()) << step.what;
        EXPECT_EQ(0u, b->Linefile()) << step.what;
        EXPECT_EQ('1', a->InitValue()) << step.what;
        EXPECT_EQ(a, step.owner->GetNet("a")) << step.what;
        Net fresh("a", 0);
        const bool linked = step.in_bus || step.in_ring || step.location;
        if (linked) {
            EXPECT_LT(fresh.MemSize(), a->MemSize()) << step.what;
        } else {
            EXPECT_EQ(fresh.MemSize(), a->MemSize()) << step.what;
        }
        // A copy takes the location alone, as a net of no netlist, bus or ring.
        if (!step.in_ring) {
            Net *copy = a->Copy();
            EXPECT_EQ(step.location, copy->Linefile()) << step.what;
            EXPECT_EQ(nullptr, copy->Owner()) << step.what;
            EXPECT_EQ(nullptr, copy->Bus()) << step.what;
            EXPECT_EQ('1', copy->InitValue()) << step.what;
            delete copy;
        }
    }
    // A message of the net carries its location, and marks leave it as it is.
    a->SetLinefile(Loc(8));
    a->SetWorkMark(DesignObj::NewWorkStamp());
    a->SetPassMark(DesignObj::NewPassStamp());
    ClearMessages();
    a->Warning("net '%s' does not have a driver", a->Name());
    ASSERT_EQ(1u, RecordedMessages().size());
    EXPECT_EQ(Loc(8), RecordedMessages()[0].location);
    delete a;
    EXPECT_EQ(nullptr, top.GetNet("a"));
    EXPECT_EQ(nullptr, b->WiredNext());
}

// Buses on both sides of the width where a bus stops scanning its members and indexes them:
// members appended in order, with empty positions, then deleted and put back at their indexes;
// a bus asked for a member's index while it fills, and the copy of the netlist.
TEST_F(NetTest, NetBusMembersKeepTheirPositions)
{
    struct Case {
        int left;
        int right;
        unsigned empty_every;  // every such position is appended empty (0: none)
        unsigned asked_at;     // the first member's index is asked once this many are placed (0: never)
    };
    const Case cases[] = {{0, 0, 0, 0},  {3, 0, 0, 2},  {0, 5, 2, 0},  {28, 0, 3, 0},  {0, 29, 0, 0},
                          {30, 0, 4, 0}, {0, 31, 5, 0}, {0, 32, 0, 33}, {39, 0, 3, 0}, {39, 0, 0, 34},
                          {0, 99, 7, 50}, {-5, 40, 0, 40}};
    for (const Case &k : cases) {
        Netlist top("top", 0);
        NetBus *bus = top.AddNetBus(new NetBus("b", k.left, k.right, 0));
        const int step = k.left > k.right ? -1 : 1;
        std::vector<Net *> members(bus->Size(), nullptr);
        for (unsigned position = 0; position < bus->Size(); position++) {
            const bool empty = k.empty_every && position % k.empty_every == 1;
            if (empty) {
                bus->AddNet(nullptr);
                continue;
            }
            members[position] = top.AddNet(new Net(("b[" + std::to_string(position) + "]").c_str(), 0));
            EXPECT_EQ(1u, bus->AddNet(members[position])) << k.left << ", " << position;
            if (position + 1 == k.asked_at && members[0]) {
                EXPECT_EQ(k.left, bus->IndexOf(members[0])) << k.left;
            }
        }
        EXPECT_EQ(bus->Size(), bus->NumOfPositions()) << k.left;
        Net *other = top.AddNet(new Net("other", 0));
        NetBus *second = top.AddNetBus(new NetBus("c", 1, 0, 0));
        if (members[0]) {
            EXPECT_EQ(0u, second->AddNet(members[0])) << "a member of a bus, " << k.left;
        }
        EXPECT_EQ(1u, second->AddNet(other));

        auto check = [&](const char *stage) {
            for (unsigned position = 0; position < bus->Size(); position++) {
                const int index = k.left + step * (int)position;
                EXPECT_EQ(members[position], bus->GetNetAt(position)) << stage << ", " << k.left << ", " << position;
                EXPECT_EQ(members[position], bus->GetNetAtIndex(index)) << stage << ", " << k.left << ", " << position;
                if (members[position]) {
                    EXPECT_EQ(index, bus->IndexOf(members[position])) << stage << ", " << k.left << ", " << position;
                    EXPECT_EQ(bus, members[position]->Bus()) << stage << ", " << k.left << ", " << position;
                }
            }
        };
        check("appended");

        // Delete every third member; put a new net back into every other empty position.
        for (unsigned position = 0; position < bus->Size(); position += 3) {
            delete members[position];
            members[position] = nullptr;
        }
        check("deleted");
        for (unsigned position = 0; position < bus->Size(); position += 2) {
            if (members[position]) continue;
            members[position] = top.AddNet(new Net(("n[" + std::to_string(position) + "]").c_str(), 0));
            EXPECT_EQ(1u, bus->SetNet(members[position], k.left + step * (int)position)) << k.left << ", " << position;
        }
        check("refilled");
        EXPECT_EQ(1, second->IndexOf(other));

        // A copy of the netlist has the same members at the same indexes, by name.
        Netlist *copy = top.Copy(nullptr);
        NetBus *copied = copy->GetNetBus("b");
        ASSERT_NE(nullptr, copied) << k.left;
        for (unsigned position = 0; position < bus->Size(); position++) {
            const Net *net = copied->GetNetAt(position);
            EXPECT_EQ(members[position] != nullptr, net != nullptr) << "copy, " << k.left << ", " << position;
            if (!net || !members[position]) continue;
            EXPECT_STREQ(members[position]->Name(), net->Name()) << "copy, " << k.left << ", " << position;
            EXPECT_EQ(k.left + step * (int)position, copied->IndexOf(net)) << "copy, " << k.left << ", " << position;
        }
        delete copy;
        // Members deleted with their bus in place leave it empty, and a deleted bus frees its members.
        for (unsigned position = 0; position < bus->Size(); position++) delete members[position];
        EXPECT_EQ(1u, bus->IsEmpty()) << k.left;
        delete second;
        EXPECT_EQ(nullptr, other->Bus()) << k.left;
    }
}

TEST_F(NetTest, WideNetValuesAndTypes)
{
    Netlist top("top", 0);
    WideNet *w = static_cast<WideNet *>(top.AddNet(new WideNet("w", 0, 15, Loc(1))));
    EXPECT_EQ(16u, w->Size());
    w->SetInitialValue(Strings::dup("1010"));
    w->SetInitialValue(nullptr);
    EXPECT_STREQ("1010", w->GetInitialValue());
    w->SetTypeRange(new TypeRangeArray(3, 0, 15, nullptr, nullptr));
    w->AddAtt(new Att("keep", "1"));
    Net *copy = w->Copy();
    EXPECT_EQ(1u, copy->IsWideNet());
    EXPECT_STREQ("1010", copy->GetInitialValue());
    ASSERT_NE(nullptr, copy->GetTypeRange());
    EXPECT_NE(w->GetTypeRange(), copy->GetTypeRange());
    EXPECT_STREQ("1", copy->GetAttValue("keep"));
    EXPECT_EQ(nullptr, copy->Owner());
    delete copy;

    Net plain("p", 0);
    plain.SetInitialValue(Strings::dup("1"));
    EXPECT_EQ(nullptr, plain.GetInitialValue());
    expected_asserts = {"0 && \"must only call on the ram/wide net\""};
    plain.SetTypeRange(new TypeRangeArray(3, 0, 0, nullptr, nullptr));
    EXPECT_EQ(nullptr, plain.GetTypeRange());
}

TEST_F(NetTest, ConnectingPorts)
{
    Netlist top("top", 0);
    Port *p = top.AddPort(new Port("p", DIR_IN, Loc(1)));
    Net *a = top.AddNet(new Net("a", Loc(2)));
    Net *b = top.AddNet(new Net("b", 0));
    a->ConnectPort(p);
    EXPECT_EQ(a, p->GetNet());
    EXPECT_EQ(p, a->GetPortByDir(DIR_IN));
    EXPECT_EQ(nullptr, a->GetPortByDir(DIR_OUT));
    a->ConnectPort(p);
    EXPECT_EQ((std::vector<std::string>{"VDB-1057", "VDB-1012"}), Ids());
    // Moving the port to another net takes it off the first.
    b->ConnectPort(p);
    EXPECT_EQ(b, p->GetNet());
    EXPECT_EQ(0u, a->NumOfPorts());
    EXPECT_EQ(p, b->FirstPort());
    delete p;
    EXPECT_EQ(0u, b->NumOfPorts());

    ClearMessages();
    RuntimeVariables::SetInt("db_allow_external_nets", 0);
    Netlist other("other", 0);
    Port *q = other.AddPort(new Port("q", DIR_IN, Loc(3)));
    a->ConnectPort(q);
    EXPECT_EQ(nullptr, q->GetNet());
    EXPECT_EQ((std::vector<std::string>{"VDB-1010", "VDB-1012"}), Ids());
}

// Each net keeps its own ports, in connection order, through deletions of other nets; a net
// made in the place of a deleted net with ports starts with none, and deleting a net lets its
// ports go free.
TEST_F(NetTest, PortsBelongToTheirNetOnly)
{
    Netlist top("top", 0);
    for (unsigned round = 0; round < 3; round++) {
        SCOPED_TRACE(round);
        std::vector<Net *> nets;
        std::vector<std::vector<Port *>> ports;
        for (unsigned i = 0; i < 60; i++) {
            nets.push_back(top.AddNet(new Net(("n" + std::to_string(i)).c_str(), 0)));
            ports.emplace_back();
            for (unsigned k = 0; k < i % 4; k++) {
                std::string name = "p" + std::to_string(i) + "_" + std::to_string(k);
                ports[i].push_back(top.AddPort(new Port(name.c_str(), k == 2 ? DIR_INOUT : DIR_OUT, 0)));
                nets[i]->ConnectPort(ports[i].back());
            }
        }
        for (unsigned i = 0; i < nets.size(); i += 3) {
            delete nets[i];
            for (Port *port : ports[i]) EXPECT_EQ(nullptr, port->GetNet());
            nets[i] = top.AddNet(new Net(("m" + std::to_string(i)).c_str(), 0));
            EXPECT_EQ(nullptr, nets[i]->GetPorts());
            EXPECT_EQ(0u, nets[i]->NumOfPorts());
            EXPECT_EQ(nullptr, nets[i]->FirstPort());
            EXPECT_EQ(nullptr, nets[i]->GetPortByDir(DIR_OUT));
            for (Port *port : ports[i]) delete port;
            ports[i].clear();
        }
        for (unsigned i = 0; i < nets.size(); i++) {
            ASSERT_EQ(ports[i].size(), nets[i]->NumOfPorts()) << i;
            for (unsigned k = 0; k < ports[i].size(); k++) {
                EXPECT_EQ(ports[i][k], nets[i]->GetPorts()->GetAt(k)) << i;
                EXPECT_EQ(nets[i], ports[i][k]->GetNet()) << i;
            }
            EXPECT_EQ(ports[i].size() > 2 ? ports[i][2] : nullptr, nets[i]->GetPortByDir(DIR_INOUT)) << i;
        }
        for (Net *net : nets) delete net;
        for (auto &list : ports)
            for (Port *port : list) {
                EXPECT_EQ(nullptr, port->GetNet());
                delete port;
            }
    }
}

// An inout port keeps a net from being merged, whether it was connected to the net itself
// or reached it through a wired merge; a net among many other ports merges.
TEST_F(NetTest, InoutPortsThroughConnectionsAndWiredMerges)
{
    Netlist top("top", 0);
    Netlist leaf("leaf", 0);
    Port *leaf_in = leaf.AddPort(new Port("i", DIR_IN, 0));
    Net *plain = top.AddNet(new Net("plain", 0));
    Net *other = top.AddNet(new Net("other", 0));
    for (unsigned i = 0; i < 40; i++) {
        plain->ConnectPort(top.AddPort(new Port(("o" + std::to_string(i)).c_str(), DIR_OUT, 0)));
    }
    EXPECT_EQ(nullptr, plain->GetPortByDir(DIR_INOUT));
    EXPECT_EQ(1u, plain->IsMergeableWith(other));

    Port *io = top.AddPort(new Port("io", DIR_INOUT, 0));
    Net *direct = top.AddNet(new Net("direct", 0));
    direct->ConnectPort(io);
    EXPECT_EQ(io, direct->GetPortByDir(DIR_INOUT));
    EXPECT_EQ(0u, direct->IsMergeableWith(other));
    EXPECT_EQ(0u, other->IsMergeableWith(direct));

    // The survivor of the merge (the net with more references) takes the inout port.
    Net *kept = top.AddNet(new Net("kept", 0));
    top.AddInst(new Instance("u", &leaf, 0))->Connect(leaf_in, kept);
    Net *merged = kept->Merge(direct)->ResolveWired();
    ASSERT_EQ(kept, merged);
    EXPECT_EQ(kept, io->GetNet());
    EXPECT_EQ(io, kept->GetPortByDir(DIR_INOUT));
    EXPECT_EQ(0u, kept->IsMergeableWith(other));
    while (top.NumOfInsts()) delete static_cast<Instance *>(top.GetInsts()->GetValueAt(0));
}

TEST_F(NetTest, RenamingANetGoesThroughTheClashRules)
{
    Netlist top("top", 0);
    Net *a = top.AddNet(new Net("a", Loc(1)));
    Net *b = top.AddNet(new Net("b", Loc(2)));
    b->SetName("a");
    EXPECT_STREQ("a_2", b->Name());
    EXPECT_STREQ("a", a->Name());
    EXPECT_EQ(b, top.GetNet("a_2"));
    EXPECT_EQ(nullptr, top.GetNet("b"));
}

// The search along data paths (buffers and multiplexer data inputs) from a net to a target net
// or, without a target, to a Z; with both walk orders.
TEST_F(NetTest, DependsOnFollowsDataPathsOnly)
{
    for (unsigned iterative : {0u, 1u}) {
        RuntimeVariables::SetInt("db_use_iterative_algorithms", iterative);
        Netlist top("top", 0);
        Net *p = top.AddNet(new Net("p", 0));
        Net *q = top.AddNet(new Net("q", 0));
        Net *s = top.AddNet(new Net("s", 0));
        Net *m = top.Mux(p, q, s, 0);
        Net *from_mux = top.Buf(m, 0);
        Net *from_gate = top.Buf(top.And(p, q, 0), 0);
        Net *user = top.AddNet(new Net("u", Loc(1)));
        top.Buf(p, 0)->Merge(user);
        user = user->ResolveWired();
        Net *from_user = top.Buf(user, 0);
        Net *from_z = top.Mux(top.CreateZ(0), p, s, 0);
        struct {
            const char *what;
            Net *from;
            Net *target; // null: a Z
            unsigned stop_at_user;
            unsigned expected;
        } rows[] = {
            {"mux data input", from_mux, p, 1, 1},
            {"second data input", from_mux, q, 1, 1},
            {"select", from_mux, s, 1, 0},
            {"through a gate", from_gate, p, 0, 0},
            {"the net itself", p, p, 1, 1},
            {"past a user net", from_user, p, 0, 1},
            {"stopped at a user net", from_user, p, 1, 0},
            {"a Z on a data input", from_z, nullptr, 1, 1},
            {"no Z", from_mux, nullptr, 1, 0},
        };
        for (auto &row : rows) {
            EXPECT_EQ(row.expected, row.from->DependsOn(row.target, nullptr, row.stop_at_user, nullptr))
                << row.what << (iterative ? " (work list)" : "");
        }
    }
}

// The recursive search records the nets from which no Z is reached and stops there the next
// time; nets of the caller's visited set are not entered again.
TEST_F(NetTest, DependsOnRecordsNetsWithoutAZ)
{
    Netlist top("top", 0);
    Net *p = top.AddNet(new Net("p", 0));
    Net *q = top.AddNet(new Net("q", 0));
    Net *m = top.Mux(p, q, top.AddNet(new Net("s", 0)), 0);
    Net *from = top.Buf(m, 0);
    Set not_found(POINTER_HASH);
    EXPECT_EQ(0u, from->DependsOn(nullptr, nullptr, 1, &not_found));
    std::vector<Net *> recorded;
    SetIterator iter;
    for (iter.First(&not_found); SetItem *item = iter.Item(); iter.Next()) recorded.push_back(static_cast<Net *>(item->Key()));
    EXPECT_EQ((std::vector<Net *>{p, q, m, from}), recorded);
    // A Z put behind p is not found through a net recorded before.
    top.Buf(top.CreateZ(0), 0)->Merge(p);
    Net *with_z = p->ResolveWired();
    EXPECT_EQ(1u, with_z->DependsOn(nullptr, nullptr, 1, nullptr));
    EXPECT_EQ(0u, from->DependsOn(nullptr, nullptr, 1, &not_found));
    EXPECT_EQ(1u, from->DependsOn(nullptr, nullptr, 1, nullptr));
    Set visited(POINTER_HASH);
    visited.Insert(m);
    EXPECT_EQ(0u, from->DependsOn(with_z, &visited, 1, nullptr));
    EXPECT_EQ(1u, from->DependsOn(with_z, nullptr, 1, nullptr));
    EXPECT_EQ(2u, visited.Size());
}

} // namespace
