#include <algorithm>
#include <iterator>
#include <sstream>

#include "Cell.h"
#include "Instance.h"
#include "Library.h"
#include "Map.h"
#include "Net.h"
#include "Port.h"
#include "PortRef.h"
#include "PortRefTable.h"
#include "Set.h"
#include "Primitives.h"
#include "Strings.h"
#include "TypeRange.h"
#include "database_fixture.h"

namespace {

using InstanceTest = DatabaseTest;

// A view with ports of the given names (all inputs) and, per bus name and width, a
// descending port bus "name" of ports "name[i]".
Netlist *MakeView(const char *name, std::vector<const char *> ports,
                  std::vector<std::pair<const char *, unsigned>> buses = {})
{
    Netlist *view = new Netlist(name, 0);
    for (const char *p : ports) view->AddPort(new Port(p, DIR_IN, 0));
    for (auto &bus : buses) {
        PortBus *pb = view->AddPortBus(new PortBus(bus.first, (int)bus.second - 1, 0, DIR_IN, 0));
        for (unsigned i = bus.second; i-- > 0;) {
            std::string bit = std::string(bus.first) + "[" + std::to_string(i) + "]";
            pb->AddPort(view->AddPort(new Port(bit.c_str(), DIR_IN, 0)));
        }
    }
    return view;
}

TEST_F(InstanceTest, ConnectingAPortTwiceKeepsTheFirstNet)
{
    Netlist top("top", 0);
    Netlist *sub = MakeView("sub", {"a"});
    Net *n1 = top.AddNet(new Net("n1", 0));
    Net *n2 = top.AddNet(new Net("n2", 0));
    Instance *u = top.AddInst(new Instance("u1", sub, Loc(4)));
    Port *a = sub->GetPort("a");
    u->Connect(a, n1);
    u->Connect(a, n2);
    EXPECT_EQ(n1, u->GetNet(a));
    EXPECT_EQ(0u, n2->NumOfPortRefs());
    EXPECT_EQ(1u, u->NumOfPortRefs());
    ASSERT_EQ(std::vector<std::string>{"VDB-1008"}, Ids());
    EXPECT_NE(std::string::npos, RecordedMessages()[0].text.find("'a'"));
    EXPECT_NE(std::string::npos, RecordedMessages()[0].text.find("'u1'"));
    // Null arguments and an unconnected port do nothing.
    u->Connect(nullptr, n1);
    u->Connect(a, nullptr);
    u->Disconnect(nullptr);
    delete u;
    delete sub;
}

// A run of connections made by one call ends as the same calls of Connect one by one would
// leave it: the connection order (the walk of the references), each port's net, the nets'
// references, the messages (a port given twice, a net of another netlist while external nets
// are off) and the pairs passed over (a null port or net). Each row runs on the view's first
// instance, whose connections give the ports their positions, and on a second instance after
// one that connected a, b, c in turn (ports that come in that order take the table's next
// slots; any other pair leaves the run).
TEST_F(InstanceTest, ConnectEachIsConnectInTurn)
{
    struct Row {
        const char *pairs; // port letter, then net digit (0 null; 9 a net of another netlist); '_' a null port
        unsigned allow_external;
        const char *walk;
        std::vector<std::string> ids;
    } rows[] = {
        {"a1b2c3", 1, "abc", {}},
        {"c3a1b2", 1, "cab", {}},
        {"a1a2b2", 1, "ab", {"VDB-1008"}},
        {"a0_1b2", 1, "b", {}},
        {"a9b1", 1, "ab", {}},
        {"a9b1", 0, "b", {"VDB-1011", "VDB-1012"}},
        {"b2b2b2c1", 1, "bc", {"VDB-1008", "VDB-1008"}},
        {"a1b2c9", 0, "ab", {"VDB-1011", "VDB-1012"}},
        {"a1b0c3", 1, "ac", {}},
        {"a1_2c3", 1, "ac", {}},
        {"b2c3a1", 1, "bca", {}},
        {"a1c3b2", 1, "acb", {}},
        {"a1b2b3c3", 1, "abc", {"VDB-1008"}},
    };
    for (size_t k = 0; k < 2 * std::size(rows); k++) {
        const Row &row = rows[k / 2];
        const unsigned warm = (unsigned)(k % 2);
        SCOPED_TRACE(std::string(row.pairs) + (row.allow_external ? "" : " without external nets") +
                     (warm ? " after an instance connected in order" : ""));
        RuntimeVariables::SetInt("db_allow_external_nets", row.allow_external);
        Netlist other("other", 0);
        Net *foreign = other.AddNet(new Net("f", Loc(7)));
        struct Outcome {
            std::string walk;
            std::vector<std::string> nets; // per port a, b, c: its net's name
            std::vector<unsigned> refs;    // per net 1, 2, 3 and the foreign net: its references
            std::vector<std::string> ids;
        } outcome[2];
        for (unsigned bulk = 0; bulk < 2; bulk++) {
            // Each run reports its own errors, below the limit after which errors go untold.
            ClearMessages();
            MessagePrinter::ResetErrorCount();
            Netlist top("top", 0);
            Netlist *view = MakeView("v", {"a", "b", "c"});
            Net *nets[3];
            for (unsigned i = 0; i < 3; i++) nets[i] = top.AddNet(new Net(std::to_string(i + 1).c_str(), 0));
            Instance *first = nullptr;
            if (warm) {
                first = top.AddInst(new Instance("w", view, 0));
                for (const char *name : {"a", "b", "c"}) first->Connect(view->GetPort(name), nets[name[0] - 'a']);
                ClearMessages();
            }
            Instance *u = top.AddInst(new Instance("u", view, 0));
            std::vector<Port *> ports;
            std::vector<Net *> targets;
            for (const char *s = row.pairs; *s; s += 2) {
                ports.push_back(s[0] == '_' ? nullptr : view->GetPort(std::string(1, s[0]).c_str()));
                targets.push_back(s[1] == '0' ? nullptr : s[1] == '9' ? foreign : nets[s[1] - '1']);
            }
            if (bulk) u->ConnectEach(ports.data(), targets.data(), (unsigned)ports.size());
            else
                for (size_t i = 0; i < ports.size(); i++) u->Connect(ports[i], targets[i]);
            Outcome &o = outcome[bulk];
            PortRefIterator iter;
            for (iter.First(u->GetPortRefs()); PortRefEntry *entry = iter.Item(); iter.Next())
                o.walk += static_cast<Port *>(entry->Key())->Name();
            for (const char *name : {"a", "b", "c"}) {
                const Net *net = u->GetNet(view->GetPort(name));
                o.nets.push_back(net ? net->Name() : "-");
            }
            for (const Net *net : {nets[0], nets[1], nets[2], foreign}) o.refs.push_back(net->NumOfPortRefs());
            o.ids = Ids();
            delete u;
            delete first;
            delete view;
        }
        EXPECT_EQ(row.walk, outcome[1].walk);
        EXPECT_EQ(row.ids, outcome[1].ids);
        EXPECT_EQ(outcome[0].walk, outcome[1].walk);
        EXPECT_EQ(outcome[0].nets, outcome[1].nets);
        EXPECT_EQ(outcome[0].refs, outcome[1].refs);
        EXPECT_EQ(outcome[0].ids, outcome[1].ids);
    }
}

// Instances of one view that connect its ports in different orders, and connections taken
// away and made again, still find each port's own net.
TEST_F(InstanceTest, EachInstanceFindsItsNetsWhateverTheOrderOfConnection)
{
    const std::vector<std::vector<unsigned>> orders = {{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 3, 0, 2}, {2, 0, 3, 1}};
    Netlist top("top", 0);
    Netlist *sub = MakeView("sub", {"a", "b", "c", "d"});
    Port *ports[4] = {sub->GetPort("a"), sub->GetPort("b"), sub->GetPort("c"), sub->GetPort("d")};
    std::vector<Instance *> insts;
    std::vector<std::vector<Net *>> nets;
    for (unsigned i = 0; i < orders.size(); i++) {
        insts.push_back(top.AddInst(new Instance(nullptr, sub, 0)));
        nets.emplace_back();
        for (unsigned p = 0; p < 4; p++) nets[i].push_back(top.AddNet(new Net(nullptr, 0)));
    }
    // The instances connect by turns, one port each, so that no order settles.
    for (unsigned step = 0; step < 4; step++)
        for (unsigned i = 0; i < orders.size(); i++) insts[i]->Connect(ports[orders[i][step]], nets[i][orders[i][step]]);
    auto check = [&](const char *when) {
        for (unsigned i = 0; i < orders.size(); i++)
            for (unsigned p = 0; p < 4; p++) {
                SCOPED_TRACE(testing::Message() << when << ": instance " << i << " port " << p);
                EXPECT_EQ(insts[i]->GetNet(ports[p]), nets[i][p]);
                PortRef *ref = insts[i]->GetPortRef(ports[p]);
                ASSERT_NE(ref, nullptr);
                EXPECT_EQ(ref->GetPort(), ports[p]);
                EXPECT_EQ(ref->GetInst(), insts[i]);
            }
    };
    check("connected");
    // Each instance lets go of the port its order connected second and takes a new net on it
    // (into the freed slot); the first instance also reconnects its last port.
    for (unsigned i = 0; i < orders.size(); i++) {
        const unsigned p = orders[i][1];
        insts[i]->Disconnect(ports[p]);
        EXPECT_EQ(insts[i]->GetNet(ports[p]), nullptr);
        EXPECT_EQ(insts[i]->NumOfPortRefs(), 3u);
        nets[i][p] = top.AddNet(new Net(nullptr, 0));
        insts[i]->Connect(ports[p], nets[i][p]);
    }
    nets[0][orders[0][3]] = top.AddNet(new Net(nullptr, 0));
    insts[0]->Reconnect(ports[orders[0][3]], nets[0][orders[0][3]]);
    check("reconnected");
    // Forgetting a reference leaves the others found.
    PortRef *forgotten = insts[2]->GetPortRef(ports[0]);
    forgotten->GetNet()->RemovePortRef(forgotten);
    insts[2]->ForgetPortRef(forgotten);
    EXPECT_EQ(insts[2]->GetPortRef(ports[0]), nullptr);
    for (unsigned p = 1; p < 4; p++) EXPECT_EQ(insts[2]->GetNet(ports[p]), nets[2][p]);
    for (Instance *inst : insts) delete inst;
    delete sub;
}

TEST_F(InstanceTest, ExternalNets)
{
    struct {
        unsigned allow;
        LineFileWord net_loc;
        unsigned add_instance;
        unsigned connected;
        std::vector<std::string> ids;
    } rows[] = {
        {1, Loc(1), 1, 1, {}},
        {0, Loc(2), 1, 0, {"VDB-1011", "VDB-1012"}},
        {0, 0, 1, 0, {"VDB-1011"}},
        // An instance in no netlist does not share the net's netlist either.
        {0, 0, 0, 0, {"VDB-1011"}},
    };
    unsigned line = 10;
    for (auto &row : rows) {
        RuntimeVariables::SetInt("db_allow_external_nets", row.allow);
        ClearMessages();
        Netlist top("top", 0);
        Netlist other("other", 0);
        Net *foreign = other.AddNet(new Net("f", row.net_loc));
        Instance *u = new Instance("u", PrimBuf::Get(), Loc(++line));
        if (row.add_instance) top.AddInst(u);
        u->Connect(PrimBuf::Get()->GetInput(), foreign);
        EXPECT_EQ(row.connected, u->NumOfPortRefs()) << "allow " << row.allow;
        EXPECT_EQ(row.ids, Ids()) << "allow " << row.allow;
        delete u;
        EXPECT_EQ(0u, foreign->NumOfPortRefs());
    }
}

TEST_F(InstanceTest, WidePortTakesTheTypeOfAWideNet)
{
    Netlist top("top", 0);
    Netlist *view = new Netlist("v", 0);
    Port *wide = view->AddPort(new WidePort("w", 7, 0, DIR_IN, 0));
    Port *scalar = view->AddPort(new Port("s", DIR_IN, 0));
    Port *wide2 = view->AddPort(new WidePort("w2", 3, 0, DIR_IN, 0));
    WideNet *typed = static_cast<WideNet *>(top.AddNet(new WideNet("t", 7, 0, 0)));
    typed->SetTypeRange(new TypeRangeArray(3, 7, 0, "byte_t", nullptr));
    Net *untyped = top.AddNet(new WideNet("u", 3, 0, 0));
    Instance *inst = top.AddInst(new Instance("i", view, 0));
    inst->Connect(wide, typed);
    inst->Connect(scalar, typed);
    inst->Connect(wide2, untyped);
    ASSERT_NE(nullptr, wide->GetTypeRange());
    EXPECT_NE(typed->GetTypeRange(), wide->GetTypeRange());
    EXPECT_STREQ("byte_t", wide->GetTypeRange()->TypeName());
    EXPECT_EQ(nullptr, scalar->GetTypeRange());
    EXPECT_EQ(nullptr, wide2->GetTypeRange());
    EXPECT_EQ(16u, static_cast<WidePort *>(wide)->Size() * 2);
    delete view;
}

// Every form of a wide net (made, copied, a RAM net) gives a wide port its type when
// connected, and a plain net whose flags and initial value are set is not taken for one.
TEST_F(InstanceTest, WidePortTakesTheTypeOfEveryFormOfWideNet)
{
    struct Row {
        const char *form;
        unsigned wide;
    } rows[] = {{"made", 1}, {"copied", 1}, {"ram", 1}, {"plain", 0}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.form);
        Netlist top("top", 0);
        Netlist *view = new Netlist("v", 0);
        Port *wide = view->AddPort(new WidePort("w", 7, 0, DIR_IN, 0));
        const std::string form = row.form;
        Net *net = nullptr;
        if (form == "plain") {
            net = top.AddNet(new Net("p", 0));
            net->SetInitValue('1');
            net->ConnectPort(top.AddPort(new Port("p", DIR_INOUT, 0)));
        } else {
            WideNet *made = form == "ram" ? new RamNet("r", 8, 0) : new WideNet("t", 7, 0, 0);
            made->SetTypeRange(new TypeRangeArray(3, 7, 0, "byte_t", nullptr));
            if (form == "copied") {
                Net *copy = made->Copy();
                delete made;
                made = static_cast<WideNet *>(copy);
            }
            net = top.AddNet(made);
        }
        EXPECT_EQ(row.wide, net->IsWideNet());
        EXPECT_EQ(row.wide, net->IsWideInLine());
        Instance *inst = top.AddInst(new Instance("i", view, 0));
        inst->Connect(wide, net);
        EXPECT_EQ(net, inst->GetNet(wide));
        EXPECT_EQ(row.wide, wide->GetTypeRange() ? 1u : 0u);
        if (row.wide && wide->GetTypeRange()) {
            EXPECT_STREQ("byte_t", wide->GetTypeRange()->TypeName());
        }
        delete inst;
        delete view;
    }
}

TEST_F(InstanceTest, ReplaceViewPlain)
{
    struct {
        unsigned by_name;
        std::vector<const char *> new_ports;
        std::vector<std::string> expected;  // "port=net" of the connections afterwards
        unsigned warnings;
    } rows[] = {
        {1, {"c", "a"}, {"c=nc", "a=na"}, 1},         // b is lost
        {1, {"a", "b", "c"}, {"a=na", "b=nb", "c=nc"}, 0},
        {0, {"x", "y"}, {"x=na", "y=nb"}, 1},         // c is connected and lost
        {0, {"x", "y", "z", "w"}, {"x=na", "y=nb", "z=nc"}, 0},
    };
    for (auto &row : rows) {
        ClearMessages();
        MessagePrinter::ResetErrorCount();
        Netlist top("top", 0);
        Netlist *old_view = MakeView("old", {"a", "b", "c"});
        Netlist *new_view = MakeView("new", row.new_ports);
        Instance *inst = top.AddInst(new Instance("u", old_view, Loc(1)));
        for (const char *p : {"a", "b", "c"}) {
            inst->Connect(old_view->GetPort(p), top.AddNet(new Net((std::string("n") + p).c_str(), 0)));
        }
        inst->ReplaceView(new_view, row.by_name, 0);
        EXPECT_EQ(new_view, inst->View());
        EXPECT_EQ(0u, old_view->NumOfRefs());
        EXPECT_EQ(1u, new_view->NumOfRefs());
        std::vector<std::string> got;
        for (unsigned i = 0; i < new_view->NumOfPorts(); i++) {
            Port *p = new_view->GetPortAt(i);
            if (inst->GetNet(p)) got.push_back(std::string(p->Name()) + "=" + inst->GetNet(p)->Name());
        }
        EXPECT_EQ(row.expected, got) << "by_name " << row.by_name;
        EXPECT_EQ(row.warnings, RecordedMessages().size()) << "by_name " << row.by_name;
        for (const RecordedMessage &m : RecordedMessages()) EXPECT_EQ("VDB-1007", m.id);
        delete old_view;
        delete new_view;
    }
}

TEST_F(InstanceTest, ReplaceViewAlignsBusesToTheRight)
{
    struct {
        unsigned new_width;
        std::vector<std::string> expected;  // connected new ports, in port order
    } rows[] = {
        {8, {"d[3]=n3", "d[2]=n2", "d[1]=n1", "d[0]=n0"}},
        {4, {"d[3]=n3", "d[2]=n2", "d[1]=n1", "d[0]=n0"}},
        {2, {"d[1]=n1", "d[0]=n0"}},
    };
    for (auto &row : rows) {
        Netlist top("top", 0);
        Netlist *old_view = MakeView("old", {}, {{"d", 4}});
        Netlist *new_view = MakeView("new", {}, {{"d", row.new_width}});
        Instance *inst = top.AddInst(new Instance("u", old_view, 0));
        for (unsigned i = 0; i < 4; i++) {
            std::string port = std::string("d[") + std::to_string(i) + "]";
            std::string net = std::string("n") + std::to_string(i);
            inst->Connect(old_view->GetPort(port.c_str()), top.AddNet(new Net(net.c_str(), 0)));
        }
        inst->ReplaceView(new_view, 1, 1);
        std::vector<std::string> got;
        for (unsigned i = 0; i < new_view->NumOfPorts(); i++) {
            Port *p = new_view->GetPortAt(i);
            if (inst->GetNet(p)) got.push_back(std::string(p->Name()) + "=" + inst->GetNet(p)->Name());
        }
        EXPECT_EQ(row.expected, got) << row.new_width;
        EXPECT_EQ(got.size(), inst->NumOfPortRefs());
        delete old_view;
        delete new_view;
    }
}

TEST_F(InstanceTest, ReplaceViewByPositionWithBuses)
{
    Netlist top("top", 0);
    Netlist *old_view = MakeView("old", {"s"}, {{"d", 2}});
    Netlist *new_view = MakeView("new", {"t"}, {{"e", 3}});
    Instance *inst = top.AddInst(new Instance("u", old_view, 0));
    inst->Connect(old_view->GetPort("s"), top.AddNet(new Net("ns", 0)));
    inst->Connect(old_view->GetPort("d[1]"), top.AddNet(new Net("n1", 0)));
    inst->Connect(old_view->GetPort("d[0]"), top.AddNet(new Net("n0", 0)));
    inst->ReplaceView(new_view, 0, 1);
    EXPECT_STREQ("ns", inst->GetNet(new_view->GetPort("t"))->Name());
    EXPECT_EQ(nullptr, inst->GetNet(new_view->GetPort("e[2]")));
    EXPECT_STREQ("n1", inst->GetNet(new_view->GetPort("e[1]"))->Name());
    EXPECT_STREQ("n0", inst->GetNet(new_view->GetPort("e[0]"))->Name());
    EXPECT_TRUE(RecordedMessages().empty());
    delete old_view;
    delete new_view;
}

TEST_F(InstanceTest, UniquifyGivesASharedViewAPrivateCopy)
{
    Library *lib = Libset::Global()->AddLibrary(new Library("work", 0));
    Cell *cell = lib->AddCell(new Cell("sub", 0));
    Netlist *sub = cell->AddNetlist(new Netlist("rtl", 0));
    Port *a = sub->AddPort(new Port("a", DIR_IN, 0));
    sub->AddNet(new Net("inner", 0))->ConnectPort(a);
    Netlist top("top", 0);
    Net *n = top.AddNet(new Net("n", 0));
    Instance *u1 = top.AddInst(new Instance("u1", sub, 0));
    u1->Connect(a, n);
    EXPECT_EQ(nullptr, u1->Uniquify(nullptr));  // the only reference
    Instance *u2 = top.AddInst(new Instance("u2", sub, 0));
    u2->Connect(a, n);

    Map copies(POINTER_HASH, 2);
    Netlist *copy = u2->Uniquify(&copies);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(copy, copies.GetValue(sub));
    EXPECT_EQ(cell, copy->Owner());
    EXPECT_STREQ("v1", copy->Name());
    EXPECT_EQ(copy, u2->View());
    EXPECT_EQ(1u, sub->NumOfRefs());
    EXPECT_EQ(1u, copy->NumOfRefs());
    EXPECT_EQ(n, u2->GetNet(copy->GetPort("a")));
    EXPECT_EQ(2u, n->NumOfPortRefs());
}

TEST_F(InstanceTest, DeletingAPortDisconnectsEveryInstance)
{
    Netlist *sub = MakeView("sub", {"a", "b"});
    Netlist top("top", 0);
    Net *n = top.AddNet(new Net("n", 0));
    Instance *u1 = top.AddInst(new Instance("u1", sub, 0));
    Instance *u2 = top.AddInst(new Instance("u2", sub, 0));
    Port *a = sub->GetPort("a");
    u1->Connect(a, n);
    u2->Connect(a, n);
    u2->Connect(sub->GetPort("b"), n);
    EXPECT_EQ(3u, n->NumOfPortRefs());
    delete a;
    EXPECT_EQ(nullptr, sub->GetPort("a"));
    EXPECT_EQ(1u, sub->NumOfPorts());
    EXPECT_EQ(0u, u1->NumOfPortRefs());
    EXPECT_EQ(1u, u2->NumOfPortRefs());
    EXPECT_EQ(1u, n->NumOfPortRefs());
    delete sub;
    EXPECT_EQ(0u, top.NumOfInsts());
    EXPECT_EQ(0u, n->NumOfPortRefs());
}

// A port keeps the position it took in its first view when it moves to another, where a
// port of that view may take the same position: each instance still names the port and the
// net of each of its connections, in connection order, whatever order they came in.
TEST_F(InstanceTest, APortMovedToAnotherViewKeepsItsConnections)
{
    struct Row {
        const char *order; // ports of the new view connected: x, y its own, m the moved one
    } rows[] = {{"xmy"}, {"myx"}, {"xym"}, {"ym"}, {"mx"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.order);
        Netlist top("top", 0);
        Netlist *first = MakeView("first", {"a", "m"});
        Netlist *second = MakeView("second", {"x", "y"});
        Instance *old_user = top.AddInst(new Instance("u", first, 0));
        // Positions 0 and 1 in the first view.
        old_user->Connect(first->GetPort("a"), top.AddNet(new Net("na", 0)));
        Port *moved = first->GetPort("m");
        old_user->Connect(moved, top.AddNet(new Net("nm0", 0)));
        old_user->Disconnect(moved);
        first->RemovePort(moved);
        second->AddPort(moved);
        Instance *inst = top.AddInst(new Instance("w", second, 0));
        std::vector<Net *> nets;
        for (const char *c = row.order; *c; c++) {
            nets.push_back(top.AddNet(new Net((std::string("n") + *c).c_str(), 0)));
            inst->Connect(second->GetPort(std::string(1, *c).c_str()), nets.back());
        }
        std::string walk;
        PortRefIterator iter;
        for (iter.First(inst->GetPortRefs()); PortRefEntry *entry = iter.Item(); iter.Next()) {
            PortRef *ref = entry->Ref();
            walk += ref->GetPort()->Name();
            EXPECT_EQ(ref->GetNet()->Name(), std::string("n") + ref->GetPort()->Name());
            EXPECT_EQ(ref->GetInst(), inst);
        }
        EXPECT_EQ(walk, row.order);
        for (unsigned i = 0; row.order[i]; i++) {
            Port *port = second->GetPort(std::string(1, row.order[i]).c_str());
            EXPECT_EQ(inst->GetNet(port), nets[i]) << row.order[i];
            ASSERT_EQ(nets[i]->NumOfPortRefs(), 1u);
            EXPECT_EQ(nets[i]->GetPortRefs()->GetAt(0)->GetPort(), port);
        }
        delete first;
        delete second;
    }
}

TEST_F(InstanceTest, DeletingAnInstanceOrANetKeepsBothSidesInStep)
{
    Netlist top("top", 0);
    Net *a = top.AddNet(new Net("a", 0));
    Net *b = top.AddNet(new Net("b", 0));
    Net *o = top.And(a, b, 0);
    Instance *gate = o->Driver();
    delete a;  // the gate loses its input connection
    EXPECT_EQ(2u, gate->NumOfPortRefs());
    EXPECT_EQ(nullptr, gate->GetInput1());
    EXPECT_EQ(b, gate->GetInput2());
    delete gate;
    EXPECT_EQ(0u, b->NumOfPortRefs());
    EXPECT_EQ(nullptr, o->Driver());
    EXPECT_EQ(0u, PrimAnd::Get()->NumOfRefs());
}

TEST_F(InstanceTest, DetachKeepsViewAndRegistration)
{
    Netlist top("top", 0);
    Net *a = top.AddNet(new Net("a", 0));
    Net *o = top.Inv(a, 0);
    Instance *inv = o->Driver();
    inv->Detach();
    EXPECT_EQ(nullptr, inv->Owner());
    EXPECT_EQ(0u, top.NumOfInsts());
    EXPECT_EQ(0u, inv->NumOfPortRefs());
    EXPECT_EQ(0u, a->NumOfPortRefs());
    EXPECT_EQ(nullptr, o->Driver());
    EXPECT_EQ(PrimInv::Get(), inv->View());
    EXPECT_EQ(1u, PrimInv::Get()->NumOfRefs());
    Instance *copy = inv->Copy();
    EXPECT_STREQ(inv->Name(), copy->Name());
    EXPECT_EQ(2u, PrimInv::Get()->NumOfRefs());
    delete copy;
    delete inv;
    EXPECT_EQ(0u, PrimInv::Get()->NumOfRefs());
}

// A view's instances walk in the order a set filed at each change would give them, through
// instances made, added to one or two owners, taken out, deleted one by one or with their
// owner, moved to another view and renamed, whether or not the walk was asked for before; the
// owners' tables and the connections stay as they were. Each script is a list of steps: mK
// and wK make instance K of view v or w, aK.O adds it to owner O, tK takes it out of its
// owner (and its connection), eK makes instance K of no view (it leaves its owner's table
// without a walk of any view's instances), dK deletes it, sK moves it to the other view, nK renames it, cO empties owner O,
// xO deletes owner O (a new one takes its place), ? compares the walks.
TEST_F(InstanceTest, ViewInstancesWalkAsTheirSetWouldThroughChanges)
{
    const char *scripts[] = {
        "m0 a0.0 m1 a1.0 m2 a2.0",
        "m0 a0.0 m1 a1.0 ? m2 a2.0",
        "m0 a0.0 m1 a1.0 d0 m2 a2.0",
        "m0 a0.0 m1 a1.1 m2 a2.0",
        "w0 a0.0 m1 a1.0 d0 m2 a2.0",
        "e0 a0.0 m1 a1.0 d0 m2 a2.0",
        "m0 a0.0 e1 a1.0 m2 a2.0 d1 m3 a3.0 e4 a4.0 m5 a5.0",
        "m0 m1 a1.0 a0.0 m2 a2.0",
        "m0 a0.0 m1 a1.0 s0 m2 a2.0 s0",
        "m0 a0.0 m1 a1.0 n0 m2 a2.0",
        "m0 a0.0 m1 a1.0 c0 m2 a2.0",
        "m0 a0.0 m1 a1.0 m2 c0 m3 a3.0 a2.1",
        "m0 a0.0 m1 a1.0 t0 ? a0.1 m2 a2.0",
        "m0 a0.0 m1 d1 m2 a2.0",
        "m0 a0.0 w1 a1.0 m2 a2.0 x0 m3 a3.1 m4 a4.1",
        "m0 a0.1 m1 a1.0 x0 m2 a2.0 ? d0",
        "w0 a0.0 w1 a1.0 m2 a2.0 d1 w3 a3.0 s3 m4 a4.0 n2 d2 m5 a5.0",
    };
    for (const char *script : scripts) {
        SCOPED_TRACE(script);
        Netlist *views[2] = {MakeView("v", {"a"}), MakeView("w", {"a"})};
        Set models[2] = {Set(POINTER_HASH, 2), Set(POINTER_HASH, 2)};
        Netlist *owners[2] = {new Netlist("o0", 0), new Netlist("o1", 0)};
        for (Netlist *owner : owners) owner->AddNet(new Net("n", 0));
        std::vector<Instance *> insts(8, nullptr);
        auto model_of = [&](const Instance *inst) -> Set * {
            const Netlist *view = inst->ViewIfAny();
            return view == views[0] ? &models[0] : view == views[1] ? &models[1] : nullptr;
        };
        auto walk = [](const Set *set) {
            std::vector<void *> keys;
            SetIterator iter;
            for (iter.First(set); SetItem *item = iter.Item(); iter.Next()) keys.push_back(item->Key());
            return keys;
        };
        auto check_walks = [&] {
            for (unsigned v = 0; v < 2; v++) EXPECT_EQ(walk(&models[v]), walk(views[v]->GetRefs())) << "view " << v;
        };
        // The instances an owner deletes, in the order it deletes them, leave the models.
        auto forget_owned = [&](Netlist *owner, bool last_first) {
            std::vector<Instance *> order;
            MapIterator iter;
            if (last_first) {
                InstTableIterator inst_iter;
                for (inst_iter.Last(owner->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Previous())
                    order.push_back(static_cast<Instance *>(item->Value()));
            } else {
                InstTableIterator inst_iter;
                for (inst_iter.First(owner->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next())
                    order.push_back(static_cast<Instance *>(item->Value()));
            }
            for (Instance *inst : order) {
                if (Set *model = model_of(inst)) model->Remove(inst);
                *std::find(insts.begin(), insts.end(), inst) = nullptr;
            }
        };
        std::istringstream steps(script);
        for (std::string step; steps >> step;) {
            SCOPED_TRACE(step);
            const unsigned k = step.size() > 1 ? (unsigned)(step[1] - '0') : 0;
            Instance *&inst = insts[k];
            switch (step[0]) {
            case 'm':
            case 'w':
                inst = new Instance(("u" + std::to_string(k)).c_str(), views[step[0] == 'w'], 0);
                model_of(inst)->InsertAbsent(inst);
                break;
            case 'e': inst = new Instance(("u" + std::to_string(k)).c_str(), nullptr, 0); break;
            case 'a': {
                Netlist *owner = owners[step[3] - '0'];
                owner->AddInst(inst);
                if (inst->ViewIfAny()) inst->Connect(inst->View()->GetPort("a"), owner->GetNet("n"));
                break;
            }
            case 't': inst->Detach(); break;
            case 'd':
                if (Set *model = model_of(inst)) model->Remove(inst);
                delete inst;
                inst = nullptr;
                break;
            case 's': {
                Netlist *to = views[inst->View() == views[0]];
                model_of(inst)->Remove(inst);
                inst->ReplaceView(to, 0, 0);
                model_of(inst)->InsertAbsent(inst);
                EXPECT_EQ(inst->Owner() ? 1u : 0u, inst->NumOfPortRefs());
                break;
            }
            case 'n': inst->SetName(("r" + std::to_string(k)).c_str()); break;
            case 'c':
                forget_owned(owners[k], true);
                owners[k]->ClearContents();
                owners[k]->AddNet(new Net("n", 0));
                break;
            case 'x':
                forget_owned(owners[k], false);
                delete owners[k];
                owners[k] = new Netlist(("o" + std::to_string(k)).c_str(), 0);
                owners[k]->AddNet(new Net("n", 0));
                break;
            case '?': check_walks(); break;
            }
            for (unsigned v = 0; v < 2; v++) EXPECT_EQ(models[v].Size(), views[v]->NumOfRefs()) << "view " << v;
        }
        check_walks();
        // One more of each view after the walks were made, then each owner's net is read by
        // as many instances as it holds.
        for (unsigned v = 0; v < 2; v++) {
            Instance *last = owners[0]->AddInst(new Instance(v ? "last_w" : "last_v", views[v], 0));
            last->Connect(views[v]->GetPort("a"), owners[0]->GetNet("n"));
            models[v].InsertAbsent(last);
            insts.push_back(last);
        }
        check_walks();
        for (Netlist *owner : owners) {
            unsigned connected = 0;
            InstTableIterator inst_iter;
            for (inst_iter.First(owner->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next())
                connected += static_cast<Instance *>(item->Value())->ViewIfAny() ? 1 : 0;
            EXPECT_EQ(connected, owner->GetNet("n")->NumOfPortRefs());
        }
        // Deleting a view's port disconnects each of its instances; deleting the view deletes them.
        delete views[0]->GetPort("a");
        for (const void *inst : walk(views[0]->GetRefs()))
            EXPECT_EQ(0u, static_cast<const Instance *>(inst)->NumOfPortRefs());
        const unsigned owned_others = (unsigned)std::count_if(insts.begin(), insts.end(), [&](const Instance *inst) {
            return inst && inst->ViewIfAny() != views[0] && inst->Owner();
        });
        for (Instance *&inst : insts) {
            if (!inst || inst->ViewIfAny() != views[0]) continue;
            if (!inst->Owner()) delete inst;
            inst = nullptr;
        }
        delete views[0];
        EXPECT_EQ(owned_others, owners[0]->NumOfInsts() + owners[1]->NumOfInsts());
        for (Instance *inst : insts)
            if (inst && !inst->Owner()) delete inst;
        delete owners[0];
        delete owners[1];
        EXPECT_EQ(0u, views[1]->NumOfRefs());
        delete views[1];
    }
}

} // namespace
