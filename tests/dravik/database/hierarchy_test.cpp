// Netlist copy and hierarchy operations: deep copy, flattening and private view copies
// (proven equal to the hierarchy by Yosys), lookup by path, emptying, and a netlist that
// instantiates itself.
#include <string>
#include <vector>

#include "Cell.h"
#include "Fsm.h"
#include "Instance.h"
#include "Library.h"
#include "Libset.h"
#include "Map.h"
#include "Net.h"
#include "Port.h"
#include "Primitives.h"
#include "Set.h"
#include "database_fixture.h"
#include "netlist_equiv_helpers.h"

namespace {

using HierarchyTest = DatabaseTest;

Net *PortNet(Netlist *n, const char *name, unsigned dir)
{
    Port *port = n->AddPort(new Port(name, dir, 0));
    Net *net = n->AddNet(new Net(name, 0));
    net->ConnectPort(port);
    return net;
}

Instance *Use(Netlist *owner, Netlist *view, const char *name, std::vector<std::pair<const char *, Net *>> pins)
{
    Instance *inst = owner->AddInst(new Instance(name, view, LineFile::Encode("hier.v", 9)));
    for (auto [port, net] : pins) inst->Connect(view->GetPort(port), net);
    return inst;
}

// leaf(a, b, o): n1 = a ^ b, o = n1 | (a & b); mid(x, y, z): two leaves in a row; top(p, q, r):
// two mids in a row.
struct Hierarchy {
    Netlist *leaf, *mid, *top;
};

Hierarchy Build()
{
    Hierarchy h;
    h.leaf = NewUserNetlist("leaf");
    Net *a = PortNet(h.leaf, "a", DIR_IN), *b = PortNet(h.leaf, "b", DIR_IN), *o = PortNet(h.leaf, "o", DIR_OUT);
    Net *n1 = h.leaf->Xor(a, b, 0);
    n1->SetName("n1");
    Net *r = h.leaf->Or(n1, h.leaf->And(a, b, 0), 0);
    r->Merge(o);
    h.leaf->ResolveWiredNets();
    h.mid = NewUserNetlist("mid");
    Net *x = PortNet(h.mid, "x", DIR_IN), *y = PortNet(h.mid, "y", DIR_IN), *z = PortNet(h.mid, "z", DIR_OUT);
    Net *t = h.mid->AddNet(new Net("t", 0));
    Use(h.mid, h.leaf, "u1", {{"a", x}, {"b", y}, {"o", t}});
    Use(h.mid, h.leaf, "u2", {{"a", t}, {"b", y}, {"o", z}});
    h.top = NewUserNetlist("top");
    Net *p = PortNet(h.top, "p", DIR_IN), *q = PortNet(h.top, "q", DIR_IN), *rr = PortNet(h.top, "r", DIR_OUT);
    Net *s = h.top->AddNet(new Net("s", 0));
    Use(h.top, h.mid, "u1", {{"x", p}, {"y", q}, {"z", s}});
    Use(h.top, h.mid, "u2", {{"x", s}, {"y", q}, {"z", rr}});
    return h;
}

unsigned UserInstances(const Netlist *n)
{
    unsigned count = 0;
    InstTableIterator inst_iter;
    for (inst_iter.First(n->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        if (static_cast<Instance *>(item->Value())->IsUserDeclared()) count++;
    }
    return count;
}

TEST_F(HierarchyTest, FlattenAndUniquifyKeepTheFunction)
{
    ToolDir dir;
    std::vector<EquivCase> proofs;
    {
        Hierarchy h = Build();
        std::string before = dir.File("flat_before.v");
        ASSERT_TRUE(WriteVerilog(h.top, before, 1));
        EXPECT_EQ(6u, h.top->Flatten("/"));
        EXPECT_EQ(0u, UserInstances(h.top));
        EXPECT_NE(nullptr, h.top->GetNet("u1/u2/n1"));
        EXPECT_NE(nullptr, h.top->GetNet("u2/t"));
        // The views left without instances are gone.
        Library *work = Libset::Global()->GetLibrary("work");
        EXPECT_EQ(nullptr, work->GetCell("leaf")->GetFirstNetlist());
        EXPECT_EQ(nullptr, work->GetCell("mid")->GetFirstNetlist());
        std::string after = dir.File("flat_after.v");
        ASSERT_TRUE(WriteVerilog(h.top, after, 1));
        EquivCase proof{"flatten", before, after, "top", 0};
        proof.strict_x = true;
        proofs.push_back(proof);
    }
    Libset::Reset();
    {
        Hierarchy h = Build();
        std::string before = dir.File("uniq_before.v");
        ASSERT_TRUE(WriteVerilog(h.top, before, 1));
        h.top->UniquifyHierarchy(nullptr);
        Set views(POINTER_HASH);
        h.top->CollectNetlists(&views, 1);
        // top, two mids and four leaves, each used once (besides the primitive cells).
        unsigned user_views = 0;
        SetIterator iter;
        for (iter.First(&views); SetItem *item = iter.Item(); iter.Next()) {
            Netlist *n = static_cast<Netlist *>(item->Key());
            if (n->Type() != CELL_TYPE_USER) continue;
            user_views++;
            if (n != h.top) {
                EXPECT_EQ(1u, n->NumOfRefs());
            }
        }
        EXPECT_EQ(7u, user_views);
        std::string after = dir.File("uniq_after.v");
        ASSERT_TRUE(WriteVerilog(h.top, after, 1));
        EquivCase proof{"uniquify", before, after, "top", 0};
        proof.strict_x = true;
        proofs.push_back(proof);
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
}

TEST_F(HierarchyTest, LookupByPath)
{
    Hierarchy h = Build();
    EXPECT_EQ(h.leaf, h.top->GetNetlistByPath("u1|u2", '|'));
    EXPECT_EQ(h.top, h.top->GetNetlistByPath(nullptr, '|'));
    ClearMessages();
    EXPECT_EQ(h.mid, h.top->GetNetlistByPath("u1|nope", '|'));
    ASSERT_EQ(1u, RecordedMessages().size());
    EXPECT_EQ("VDB-1048", RecordedMessages()[0].id);
    EXPECT_EQ("cannot find instance 'nope' in this netlist", RecordedMessages()[0].text);
}

TEST_F(HierarchyTest, ClearContentsLeavesABlackBox)
{
    Hierarchy h = Build();
    unsigned ports = h.mid->NumOfPorts();
    h.mid->ClearContents();
    EXPECT_TRUE(h.mid->IsBlackBox());
    EXPECT_EQ(ports, h.mid->NumOfPorts());
    EXPECT_EQ(0u, h.leaf->NumOfRefs());
    EXPECT_EQ(nullptr, h.mid->GetPort("x")->GetNet());
}

TEST_F(HierarchyTest, DeepCopy)
{
    Netlist *other = new Netlist("other", 0);
    Net *shared = other->AddNet(new Net("shared", 0));
    Netlist *src = new Netlist("src", 0);
    src->AddParam("W", "8", "integer");
    Net *d = PortNet(src, "d", DIR_IN);
    Net *q = src->Dff(d, d, src->Gnd(), src->Gnd(), 0);
    Instance *reg = q->Driver();
    reg->SetName("state_reg");
    Fsm *fsm = src->AddFsm(new Fsm("fsm", 0));
    fsm->AddStateDff(reg, "10");
    Instance *ext = src->AddInst(new Instance("ext", PrimBuf::Get(), 0));
    ext->Connect(PrimBuf::Get()->GetInput(), shared);
    // Without a map entry for the other netlist the copy stays on its net.
    Netlist *copy1 = src->Copy(nullptr);
    EXPECT_EQ(shared, copy1->GetInst("ext")->GetInput());
    EXPECT_STREQ("8", copy1->GetParamValue("W"));
    EXPECT_EQ(nullptr, copy1->GetParamType("W"));
    Fsm *fsm_copy = copy1->GetFsm("fsm");
    ASSERT_NE(nullptr, fsm_copy);
    EXPECT_TRUE(fsm_copy->HasStateDff(copy1->GetInst("state_reg")));
    EXPECT_STREQ("10", fsm_copy->GetStateCode(copy1->GetInst("state_reg")));
    // With the other netlist mapped to its copy, the copy's net of that name is used.
    Netlist *other2 = other->Copy(nullptr);
    Map map(POINTER_HASH);
    map.Insert(other, other2);
    Netlist *copy2 = src->Copy(&map);
    EXPECT_EQ(other2->GetNet("shared"), copy2->GetInst("ext")->GetInput());
    delete copy1;
    delete copy2;
    delete src;
    delete other2;
    delete other;
}

TEST_F(HierarchyTest, SelfInstantiationEnds)
{
    Netlist *self = NewUserNetlist("self");
    Net *a = PortNet(self, "a", DIR_IN), *o = PortNet(self, "o", DIR_OUT);
    Net *w = self->Inv(a, 0);
    Use(self, self, "again", {{"a", w}, {"o", o}});
    Netlist *top = NewUserNetlist("top");
    Net *p = PortNet(top, "p", DIR_IN), *r = PortNet(top, "r", DIR_OUT);
    Use(top, self, "u1", {{"a", p}, {"o", r}});
    Use(top, self, "u2", {{"a", p}, {"o", r}});
    top->UniquifyHierarchy(nullptr);
    Set all(POINTER_HASH);
    top->CollectNetlists(&all, 0);
    unsigned user_views = 0;
    SetIterator iter;
    for (iter.First(&all); SetItem *item = iter.Item(); iter.Next()) {
        if (static_cast<Netlist *>(item->Key())->Type() == CELL_TYPE_USER) user_views++;
    }
    // top, a private copy for each of its two instances, and the view itself, which the
    // copies still instantiate inside (the recursion is not expanded).
    EXPECT_EQ(4u, user_views);
    top->CheckConnectivity(1);
    top->FlattenInstancesOfType(CELL_TYPE_USER, 0, "/");
    top->Flatten("/");
    self->Flatten("/");
    EXPECT_GE(top->NumOfInsts(), 1u);
}

}  // namespace

namespace {

// Emptying a netlist of many nets that are bus members, in identifier sets, in the port
// reference index and in rings of merged nets (one ring reaching another netlist's net):
// the netlist keeps its ports, unconnected, its tables answer as empty, the other
// netlist's net leaves the ring, and the netlist can be filled and emptied again.
TEST_F(HierarchyTest, ClearContentsOfManyTiedNets)
{
    RuntimeVariables::SetInt("db_allow_external_nets", 1);
    Netlist *outside = NewUserNetlist("outside");
    Net *far = outside->AddNet(new Net("far", 0));
    Netlist *n = NewUserNetlist("many");
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        const std::string port = "in" + std::to_string(round);
        Net *in = PortNet(n, port.c_str(), DIR_IN);
        NetBus *bus = n->AddNetBus(new NetBus("w", 2999, 0, 0));
        std::vector<Net *> nets;
        for (int i = 0; i < 3000; i++) {
            Net *net = n->AddNet(new Net(("w[" + std::to_string(i) + "]").c_str(), LineFile::Encode("many.v", 3)));
            bus->AddNet(net);
            nets.push_back(net);
            if (i % 7 == 0) n->AddIdVsNetBus("w", net);
            if (i % 5 == 0) n->SetPortRefIndex(net, (unsigned)i);
        }
        Net *loose = n->AddNet(new Net("loose", LineFile::Encode("many.v", 4)));
        n->AddIdVsNetBus("loose", loose);
        n->AddIdVsNetBus("w", bus);
        nets[10]->Merge(nets[11]);
        nets[12]->Merge(in);
        if (round == 0) nets[13]->Merge(far);
        n->And(in, nets[20], 0);
        n->ClearContents();
        EXPECT_TRUE(n->IsBlackBox());
        EXPECT_EQ(n->GetNets(), nullptr);
        EXPECT_EQ(n->GetNet("w[5]"), nullptr);
        EXPECT_EQ(n->GetNetBus("w"), nullptr);
        EXPECT_EQ(n->GetIdVsNetBus("loose"), nullptr);
        ASSERT_NE(n->GetPort(port.c_str()), nullptr);
        EXPECT_EQ(n->GetPort(port.c_str())->GetNet(), nullptr);
        unsigned index = 0;
        EXPECT_FALSE(n->GetPortRefIndex(nets[0], &index));
        EXPECT_FALSE(far->IsWired());
        EXPECT_EQ(outside->GetNet("far"), far);
    }
    RuntimeVariables::SetInt("db_allow_external_nets", 0);
}

} // namespace
