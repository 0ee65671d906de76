/*
 * Exercises joining nets into a circular wired ring with Merge and collapsing that ring into one
 * representative with ResolveWired, or for a whole netlist with ResolveWiredNets. Merging only
 * links the nets and reports conflicts; resolving moves references, ports and attributes to the
 * representative and deletes the other members, so pointers to those dangle afterwards. The tests
 * also cover what Merge reports for constants, forces, input ports and nets of different netlists,
 * and how rings behave under deletion, detaching and bus membership. Message checks compare the
 * recorded ids in order, so the messages are cleared before each new case.
 */
#include <cstring>

#include "Instance.h"
#include "Map.h"
#include "Net.h"
#include "Port.h"
#include "PortRef.h"
#include "Primitives.h"
#include "Set.h"
#include "database_fixture.h"

namespace {

using MergeTest = DatabaseTest;

// Lists the ring from start in link order. A net in no ring gives a list of one, so a size of 1
// means "not joined". The walk ends on null or back at start.
std::vector<Net *> Ring(Net *start)
{
    std::vector<Net *> ring{start};
    for (Net *n = start->WiredNext(); n && n != start; n = n->WiredNext()) ring.push_back(n);
    return ring;
}

// A net driven by a new constant instance of the given primitive.
Net *ConstantNet(Netlist &nl, Netlist *prim, const char *name, LineFileWord net_loc, LineFileWord inst_loc)
{
    Net *net = nl.AddNet(new Net(name, net_loc));
    nl.AddInst(new Instance(nullptr, prim, inst_loc))->Connect(prim->GetOutput(), net);
    return net;
}

TEST_F(MergeTest, RingsFormAndResolveToOneNet)
{
    Netlist top("top", 0);
    Net *a = top.AddNet(new Net("a", 0));
    Net *b = top.AddNet(new Net("b", 0));
    Net *c = top.AddNet(new Net("c", Loc(1)));
    // Merging with null or with itself returns the net and forms no ring.
    EXPECT_EQ(a, a->Merge(nullptr));
    EXPECT_EQ(a, a->Merge(a));
    EXPECT_EQ(0u, a->IsWired());
    a->Merge(b);
    b->Merge(c);
    EXPECT_EQ(3u, Ring(a).size());
    EXPECT_EQ(3u, Ring(c).size());
    // Merging two nets of one ring changes nothing.
    c->Merge(a);
    EXPECT_EQ((std::vector<Net *>{a, b, c}), Ring(a));

    Net *other = top.AddNet(new Net(nullptr, 0));
    // The load, the port and the attribute hang on a and b, the two nets that go, so the checks
    // after resolving show that each kind of connection moves to c.
    Instance *load = top.AddInst(new Instance(nullptr, PrimInv::Get(), 0));
    load->Connect(PrimInv::Get()->GetInput(), a);
    Port *p = top.AddPort(new Port("p", DIR_OUT, 0));
    b->ConnectPort(p);
    a->AddAtt(new Att("from_a", "1"));

    // Resolving may start at any member and returns the survivor, which need not be the net it was
    // called on: here b is deleted by its own call. Four nets less a and b leave two.
    Net *r = b->ResolveWired();
    EXPECT_EQ(c, r);  // the user-declared net is the representative
    EXPECT_EQ(0u, r->IsWired());
    EXPECT_EQ(2u, top.NumOfNets());
    EXPECT_EQ(c, top.GetNet("c"));
    // Looked up by name, since a itself is deleted by now.
    EXPECT_EQ(nullptr, top.GetNet("a"));
    EXPECT_EQ(c, load->GetInput());
    EXPECT_EQ(c, p->GetNet());
    EXPECT_STREQ("1", c->GetAttValue("from_a"));
    EXPECT_EQ(other, other->ResolveWired());
}

TEST_F(MergeTest, RepresentativeRules)
{
    // Each row sets one rule against weaker ones: a declared net wins over an initial value, and
    // an initial value or an attribute wins over two connections. No row sets an initial value
    // against attributes, so their order is not pinned down here.
    struct {
        const char *what;
        LineFileWord loc1, loc2;
        char init1, init2;
        unsigned atts1, atts2;
        unsigned refs1, refs2;
        unsigned expected;  // 1 or 2
    } rows[] = {
        {"user beats undeclared", 0, Loc(1), 0, 0, 0, 0, 0, 0, 2},
        {"user beats an initial value", Loc(2), 0, 0, '1', 0, 0, 0, 0, 1},
        {"an initial value wins", 0, 0, 0, '0', 0, 0, 2, 0, 2},
        {"attributes win", 0, 0, 0, 0, 0, 1, 2, 0, 2},
        {"more connections win", 0, 0, 0, 0, 0, 0, 1, 2, 2},
        {"a tie keeps the first", 0, 0, 0, 0, 0, 0, 1, 1, 1},
    };
    for (auto &row : rows) {
        Netlist top("top", 0);
        Net *n1 = top.AddNet(new Net("n1", row.loc1));
        Net *n2 = top.AddNet(new Net("n2", row.loc2));
        n1->SetInitValue(row.init1);
        n2->SetInitValue(row.init2);
        if (row.atts1) n1->AddAtt(new Att("a1", "1"));
        if (row.atts2) n2->AddAtt(new Att("a2", "1"));
        // Each buffer reads the net and so adds one reference to it. The buffer's output is a new
        // net outside the ring.
        for (unsigned i = 0; i < row.refs1; i++) top.Buf(n1, 0);
        for (unsigned i = 0; i < row.refs2; i++) top.Buf(n2, 0);
        Net *expected = row.expected == 1 ? n1 : n2;
        // The initial value survives even when its net does not: in the second row n1 is kept, and
        // has to end up with the '1' of n2.
        char init = row.init1 ? row.init1 : row.init2;
        Net *r = n1->Merge(n2)->ResolveWired();
        EXPECT_EQ(expected, r) << row.what;
        EXPECT_EQ(init, r->InitValue()) << row.what;
        EXPECT_EQ(row.refs1 + row.refs2, r->NumOfPortRefs()) << row.what;
        // The two attributes have different names, so the survivor holds the sum of both nets'
        // attributes.
        EXPECT_EQ(row.atts1 + row.atts2, r->NumOfAtts()) << row.what;
    }
}

TEST_F(MergeTest, ResolvingANetlistDeletesRingMembersDuringTheWalk)
{
    Netlist top("top", 0);
    std::vector<Net *> nets;
    for (int i = 0; i < 6; i++) nets.push_back(top.AddNet(new Net(nullptr, 0)));
    // The buffer makes nets[4] the best connected member of its ring and so the one kept; the last
    // check can read its name only because of that. It also adds a seventh net: 7 less 2 from the
    // first ring and 1 from the second gives 4.
    top.Buf(nets[4], 0);
    nets[0]->Merge(nets[2]);
    nets[2]->Merge(nets[4]);
    nets[1]->Merge(nets[5]);
    top.ResolveWiredNets();
    // {0,2,4} and {1,5} collapse; 3 and the buffer output stay.
    EXPECT_EQ(4u, top.NumOfNets());
    MapIterator iter;
    NetTableIterator net_iter;
    for (net_iter.First(top.GetNets()); NetTableItem *item = net_iter.Item(); net_iter.Next()) {
        EXPECT_EQ(0u, static_cast<Net *>(item->Value())->IsWired());
    }
    EXPECT_NE(nullptr, top.GetNet(nets[4]->Name()));
}

// A netlist resolved once is walked again only when a ring may have formed since: rings
// joined after the walk, and nets brought in on a ring joined before it, are resolved too.
TEST_F(MergeTest, ResolvingAgainFindsRingsFormedOrBroughtInSince)
{
    struct Row {
        const char *what;
        unsigned join_before_walk;  // the two nets are joined in the other netlist first
    } rows[] = {
        {"joined after the walk", 0},
        {"joined elsewhere before the walk, then moved in", 1},
    };
    // Either way p and q end up ringed in top after its first walk. In the second row no Merge
    // happens after that walk, so adding the ringed nets has to be enough for the next walk to
    // look again.
    for (const Row &row : rows) {
        Netlist top("top", 0);
        Netlist other("other", 0);
        top.AddNet(new Net("kept", Loc(1)));
        Net *p = other.AddNet(new Net("p", 0));
        Net *q = other.AddNet(new Net("q", Loc(2)));
        if (row.join_before_walk) p->Merge(q);
        top.ResolveWiredNets();
        // RemoveNet takes a net out of its netlist without deleting it, and a ring between p and q
        // outlasts the move.
        other.RemoveNet(p);
        other.RemoveNet(q);
        top.AddNet(p);
        top.AddNet(q);
        if (!row.join_before_walk) p->Merge(q);
        // The three are "kept", p and q. Only q of the ring has a location, so p is the one
        // deleted and q may still be used below.
        ASSERT_EQ(3u, top.NumOfNets()) << row.what;
        top.ResolveWiredNets();
        EXPECT_EQ(2u, top.NumOfNets()) << row.what;
        EXPECT_EQ(q, top.GetNet("q")) << row.what;
        EXPECT_EQ(0u, q->IsWired()) << row.what;
        // Nothing joined since: the second walk leaves the netlist as it is.
        top.ResolveWiredNets();
        EXPECT_EQ(2u, top.NumOfNets()) << row.what;
    }
}

// Resolving moves the references of the members it deletes one at a time while a pass
// watches instance changes, and all at once otherwise: either way the representative ends
// with the same references in the same order, the same driver and the same counts.
TEST_F(MergeTest, ResolvingWatchedOrNotMovesTheSameReferences)
{
    class Watching : public InstanceWatcher {
        void Touched(Instance *, unsigned) override {}
        void Deleted(Instance *) override {}
    };
    struct Row {
        const char *what;
        unsigned kept_loads;     // inverters reading the user net that stays
        unsigned moved_drivers;  // buffers driving the member that goes
        unsigned moved_loads;    // inverters reading it
        unsigned moved_constant; // a GND cell drives it too
        unsigned foreign_load;   // an inverter of another netlist reads it (external nets off)
    } rows[] = {
        {"a gate output joins a read net", 2, 1, 0, 0, 0},
        {"references in a block of their own", 1, 1, 3, 0, 0},
        {"two drivers and a load", 2, 2, 1, 0, 0},
        {"a constant beside a gate", 1, 1, 1, 1, 0},
        {"nothing read the net yet", 0, 1, 2, 0, 0},
        {"a reader in another netlist is refused", 1, 1, 1, 0, 1},
    };
    for (const Row &row : rows) {
        // Builds the same netlists anew on each call and returns the outcome as strings, since the
        // objects of two runs have different addresses and could not be compared directly.
        auto resolve = [&](unsigned watched) {
            ClearMessages();
            // Allowed while building, so that an inverter of the other netlist can read a net of
            // top. It is turned off before the merge, so that resolving has to refuse that reader.
            RuntimeVariables::SetInt("db_allow_external_nets", 1);
            Netlist top("top", 0);
            Netlist other("other", 0);
            Net *kept = top.AddNet(new Net("kept", Loc(1)));
            // Unnamed and without location, so that kept, which has one, is the representative in
            // every row.
            Net *gone = top.AddNet(new Net(nullptr, 0));
            Net *in = top.AddNet(new Net("in", Loc(2)));
            unsigned count = 0;
            auto add = [&](Netlist &owner, Netlist *prim, Net *input, Net *output) {
                // Numbered in the order of creation, so an instance has the same name in both runs
                // and the reference order can be compared by name.
                std::string name = "i" + std::to_string(count++);
                Instance *inst = owner.AddInst(new Instance(name.c_str(), prim, 0));
                if (input) inst->Connect(prim->GetInput(), input);
                inst->Connect(prim->GetOutput(), output);
            };
            for (unsigned i = 0; i < row.kept_loads; i++) add(top, PrimInv::Get(), kept, top.AddNet(new Net(nullptr, 0)));
            for (unsigned i = 0; i < row.moved_drivers; i++) add(top, PrimBuf::Get(), in, gone);
            if (row.moved_constant) add(top, PrimGnd::Get(), nullptr, gone);
            for (unsigned i = 0; i < row.moved_loads; i++) add(top, PrimInv::Get(), gone, top.AddNet(new Net(nullptr, 0)));
            if (row.foreign_load) add(other, PrimInv::Get(), gone, other.AddNet(new Net(nullptr, 0)));
            RuntimeVariables::SetInt("db_allow_external_nets", 0);
            kept->Merge(gone);
            Net *r = nullptr;
            if (watched) {
                // Alive only in this block: both runs build their nets unwatched and differ only
                // in how the resolving is done.
                Watching watch;
                r = kept->ResolveWired();
            } else {
                r = kept->ResolveWired();
            }
            std::vector<std::string> seen;
            NetRefIterator iter;
            for (iter.First(r->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
                const PortRef *ref = static_cast<const PortRef *>(item->Key());
                // "elsewhere" marks a reference listed on the net while the instance itself names
                // another net for that port, so the two sides of a connection are checked against
                // each other.
                seen.push_back(std::string(ref->GetInst()->Name()) + (ref->IsDriver() ? " drives" : " reads") +
                               (ref->GetInst()->GetNet(ref->GetPort()) == r ? "" : " elsewhere"));
            }
            seen.push_back(std::string("driver ") + (r->Driver() ? r->Driver()->Name() : "none"));
            seen.push_back("drivers " + std::to_string(r->NumOfDriverRefs()) + " of " + std::to_string(r->NumOfPortRefs()));
            seen.push_back("nets " + std::to_string(top.NumOfNets()));
            // Messages go last, so they do not shift the positions of the entries before them.
            for (const std::string &id : Ids()) seen.push_back(id);
            EXPECT_EQ(kept, r) << row.what;
            return seen;
        };
        const std::vector<std::string> watched = resolve(1);
        EXPECT_EQ(watched, resolve(0)) << row.what;
        // The moved references all reached the representative (a refused one left).
        const unsigned refs = row.kept_loads + row.moved_drivers + row.moved_loads + row.moved_constant;
        // The references fill the positions 0 to refs - 1, the driver's name follows at refs and
        // the counts at refs + 1. In the first row two loads and one driver make refs 3, and
        // position 4 reads "drivers 1 of 3".
        EXPECT_EQ("drivers " + std::to_string(row.moved_drivers + row.moved_constant) + " of " + std::to_string(refs),
                  watched[refs + 1])
            << row.what;
    }
}

TEST_F(MergeTest, ConstantConflicts)
{
    // VDB-1000 carries the location of the merge and VDB-1001 that of the constant's instance.
    // Without an instance location the second is left out; without a merge location nothing is
    // reported, even though the instance has one. Equal constants do not conflict, while X against
    // PWR does.
    struct {
        const char *what;
        // Functions and not pointers, so a primitive is fetched inside the loop. The casts give
        // the lambdas the one return type that these fields need.
        Netlist *(*this_prim)();
        Netlist *(*other_prim)();
        LineFileWord merge_loc;
        LineFileWord this_inst_loc;
        std::vector<std::string> ids;
    } rows[] = {
        {"GND into PWR", [] { return (Netlist *)PrimPwr::Get(); }, [] { return (Netlist *)PrimGnd::Get(); }, Loc(10),
         Loc(11), {"VDB-1000", "VDB-1001"}},
        {"no driver location", [] { return (Netlist *)PrimPwr::Get(); }, [] { return (Netlist *)PrimGnd::Get(); },
         Loc(12), 0, {"VDB-1000"}},
        {"without location", [] { return (Netlist *)PrimPwr::Get(); }, [] { return (Netlist *)PrimGnd::Get(); }, 0,
         Loc(13), {}},
        {"two GND", [] { return (Netlist *)PrimGnd::Get(); }, [] { return (Netlist *)PrimGnd::Get(); }, Loc(14),
         Loc(15), {}},
        {"X against PWR", [] { return (Netlist *)PrimPwr::Get(); }, [] { return (Netlist *)PrimX::Get(); }, Loc(16),
         Loc(17), {"VDB-1000", "VDB-1001"}},
    };
    for (auto &row : rows) {
        ClearMessages();
        Netlist top("top", 0);
        Net *user = ConstantNet(top, row.this_prim(), "w", Loc(1), row.this_inst_loc);
        // Unnamed and with no location on net or driver, so the name and the VDB-1001 location
        // checked below can only come from the first net.
        Net *other = ConstantNet(top, row.other_prim(), nullptr, 0, 0);
        user->Merge(other, row.merge_loc);
        EXPECT_EQ(row.ids, Ids()) << row.what;
        if (!row.ids.empty()) {
            EXPECT_NE(std::string::npos, RecordedMessages()[0].text.find("'w'")) << row.what;
            EXPECT_EQ(row.merge_loc, RecordedMessages()[0].location) << row.what;
        }
        if (row.ids.size() > 1) {
            EXPECT_EQ(row.this_inst_loc, RecordedMessages()[1].location) << row.what;
        }
        // Conflicts are reported, the nets are still joined.
        EXPECT_EQ(2u, Ring(user).size()) << row.what;
    }
}

TEST_F(MergeTest, ConflictThroughABufferNamesTheConstant)
{
    Netlist top("top", 0);
    Net *pwr = ConstantNet(top, PrimPwr::Get(), nullptr, 0, 0);
    Net *buffered = top.Buf(pwr, 0);
    Net *gnd = ConstantNet(top, PrimGnd::Get(), nullptr, 0, 0);
    // Neither net is driven by two constants directly: the PWR is found by going back through the
    // buffer. No instance has a location, so VDB-1001 does not follow.
    buffered->Merge(gnd, Loc(5));
    ASSERT_EQ(std::vector<std::string>{"VDB-1000"}, Ids());
    EXPECT_NE(std::string::npos, RecordedMessages()[0].text.find("constant"));
}

TEST_F(MergeTest, ForcedDriversConflict)
{
    Netlist top("top", 0);
    Net *src1 = top.AddNet(new Net("s1", 0));
    Net *src2 = top.AddNet(new Net("s2", 0));
    Net *f1 = top.Force(src1, Loc(1));
    Net *f2 = top.Force(src2, Loc(2));
    f1->SetLinefile(Loc(3));
    // Two forces on one net conflict whatever drives their sources: one VDB-1000 for the merge,
    // and a VDB-1001 for each force.
    f1->Merge(f2, Loc(4));
    EXPECT_EQ((std::vector<std::string>{"VDB-1000", "VDB-1001", "VDB-1001"}), Ids());
    // A single force skips the other checks.
    ClearMessages();
    Net *g = ConstantNet(top, PrimGnd::Get(), nullptr, 0, 0);
    Net *f3 = top.Force(g, Loc(5));
    Net *p = ConstantNet(top, PrimPwr::Get(), nullptr, 0, 0);
    // GND against PWR with a merge location would report VDB-1000 as in ConstantConflicts, but
    // with a force on just one side nothing is reported.
    f3->Merge(p, Loc(6));
    EXPECT_TRUE(Ids().empty());
}

TEST_F(MergeTest, InputPortWarnings)
{
    // driven: a gate output; "in" nets carry an input port.
    struct {
        const char *what;
        unsigned this_has_port, this_driven, other_has_port, other_driven;
        std::vector<std::string> ids;
    } rows[] = {
        {"gate into an input port", 1, 0, 0, 1, {"VDB-1003", "VDB-1020"}},
        {"input port into a gate", 0, 1, 1, 0, {"VDB-1003", "VDB-1020"}},
        {"two input ports", 1, 0, 1, 0, {"VDB-1019", "VDB-1020", "VDB-1020"}},
        {"two gates", 0, 1, 0, 1, {}},
        {"undriven into a gate", 0, 1, 0, 0, {}},
    };
    // Counted up at each use, so every location in the test is a different one.
    unsigned line = 100;
    for (auto &row : rows) {
        ClearMessages();
        Netlist top("top", 0);
        Net *a = top.AddNet(new Net("a", Loc(++line)));
        Net *b = top.AddNet(new Net("b", 0));
        if (row.this_has_port) a->ConnectPort(top.AddPort(new Port("pa", DIR_IN, Loc(++line))));
        if (row.other_has_port) b->ConnectPort(top.AddPort(new Port("pb", DIR_IN, Loc(++line))));
        if (row.this_driven) top.AddInst(new Instance(nullptr, PrimInv::Get(), 0))->Connect(PrimInv::Get()->GetOutput(), a);
        if (row.other_driven) top.AddInst(new Instance(nullptr, PrimInv::Get(), 0))->Connect(PrimInv::Get()->GetOutput(), b);
        a->Merge(b, Loc(++line));
        EXPECT_EQ(row.ids, Ids()) << row.what;
        if (!row.ids.empty()) {
            EXPECT_NE(std::string::npos, RecordedMessages()[0].text.find("'a'")) << row.what;
        }
        // Without a location the same merge reports nothing.
        ClearMessages();
        // a is still ringed with b here, and c brings an input port where b had one, so only the
        // absent location keeps this merge silent.
        Net *c = top.AddNet(new Net("c", 0));
        if (row.other_has_port) c->ConnectPort(top.AddPort(new Port("pc", DIR_IN, 0)));
        a->Merge(c);
        EXPECT_TRUE(Ids().empty()) << row.what;
    }
}

TEST_F(MergeTest, InputPortFoundThroughABuffer)
{
    Netlist top("top", 0);
    Net *in = top.AddNet(new Net("in", 0));
    Port *p = top.AddPort(new Port("pin", DIR_IN, Loc(1)));
    in->ConnectPort(p);
    Net *buffered = top.Buf(in, 0);
    // The port is on the net before the buffer, not on the net asked. Only a port of the wanted
    // direction counts, so asking for DIR_OUT gives null.
    EXPECT_EQ(p, buffered->FindPortThroughBuffers(DIR_IN, nullptr));
    EXPECT_EQ(nullptr, buffered->FindPortThroughBuffers(DIR_OUT, nullptr));
    Net *driven = top.AddNet(new Net("d", Loc(2)));
    top.AddInst(new Instance(nullptr, PrimInv::Get(), 0))->Connect(PrimInv::Get()->GetOutput(), driven);
    driven->Merge(buffered, Loc(3));
    EXPECT_EQ((std::vector<std::string>{"VDB-1003", "VDB-1020"}), Ids());
    // The message names the port found behind the buffer, as the buffered net has no port of its
    // own.
    EXPECT_NE(std::string::npos, RecordedMessages()[0].text.find("'pin'"));
}

TEST_F(MergeTest, ExternalNets)
{
    // With the setting off, the merge is refused and each net stays alone, unlike the constant
    // conflicts, which are reported and joined all the same. In the last row only the merge has a
    // location, and VDB-1011 comes without VDB-1012.
    struct {
        unsigned allow;
        LineFileWord loc_this, loc_other, merge_loc;
        unsigned ring;
        std::vector<std::string> ids;
    } rows[] = {
        {1, 0, 0, Loc(1), 2, {}},
        {0, Loc(2), Loc(3), Loc(4), 1, {"VDB-1010", "VDB-1012"}},
        {0, Loc(5), 0, 0, 1, {"VDB-1011", "VDB-1012"}},
        {0, 0, 0, Loc(6), 1, {"VDB-1011"}},
    };
    for (auto &row : rows) {
        RuntimeVariables::SetInt("db_allow_external_nets", row.allow);
        ClearMessages();
        Netlist n1("n1", 0);
        Netlist n2("n2", 0);
        Net *a = n1.AddNet(new Net("a", row.loc_this));
        Net *b = n2.AddNet(new Net("b", row.loc_other));
        a->Merge(b, row.merge_loc);
        EXPECT_EQ(row.ring, Ring(a).size()) << "allow " << row.allow;
        EXPECT_EQ(row.ids, Ids()) << "allow " << row.allow;
        if (row.ring > 1) {
            // Joined across netlists: resolving keeps one of them.
            Net *r = a->ResolveWired();
            EXPECT_EQ(0u, r->IsWired());
            // Neither net has a location in the row that joins them, so the check counts over both
            // netlists and leaves open which of the two is kept.
            EXPECT_EQ(1u, n1.NumOfNets() + n2.NumOfNets());
        }
    }
}

TEST_F(MergeTest, ResolvingWithExternalNetsOffKeepsForeignPortsOff)
{
    Netlist n1("n1", 0);
    Netlist n2("n2", 0);
    Net *a = n1.AddNet(new Net("a", Loc(1)));
    Net *b = n2.AddNet(new Net("b", 0));
    Port *q = n2.AddPort(new Port("q", DIR_IN, Loc(2)));
    b->ConnectPort(q);
    // Depends on external nets being allowed when the test starts; the setting is turned off only
    // once the ring exists.
    a->Merge(b);
    RuntimeVariables::SetInt("db_allow_external_nets", 0);
    Net *r = a->ResolveWired();
    EXPECT_EQ(a, r);
    // The ring resolves although it spans two netlists: a has the location and is kept, b is
    // deleted. Its port belongs to n2 and may not move to a net of n1, so it ends without a net,
    // and that is reported.
    EXPECT_EQ(nullptr, q->GetNet());
    EXPECT_EQ((std::vector<std::string>{"VDB-1010", "VDB-1012"}), Ids());
    EXPECT_EQ(0u, n2.NumOfNets());
}

TEST_F(MergeTest, DeletingARingMemberUnlinksIt)
{
    Netlist top("top", 0);
    Net *a = top.AddNet(new Net("a", 0));
    Net *b = top.AddNet(new Net("b", 0));
    Net *c = top.AddNet(new Net("c", 0));
    a->Merge(b);
    a->Merge(c);
    delete b;
    EXPECT_EQ(2u, Ring(a).size());
    delete c;
    // A ring never shrinks to one member: when the last partner goes, the net counts as not wired.
    EXPECT_EQ(0u, a->IsWired());
    expected_asserts = {"!from.IsWired()"};
    Net *x = top.AddNet(new Net("x", 0));
    a->Merge(x);
    // Copying a net that is in a ring trips the assertion listed above. The delete applies to the
    // copy that is returned, not to a.
    delete a->Copy();
}

// A net's bus and its place in a wired ring are kept apart: either may come or go while the
// other stays.
TEST_F(MergeTest, BusMembershipAndRingsAreIndependent)
{
    struct Row {
        const char *members; // nets of "abc" in the bus v[2:0], at indices a 2, b 1, c 0
        unsigned delete_bus;  // deleted while the ring stands
        unsigned delete_b;    // b deleted while ringed
    } rows[] = {{"abc", 0, 0}, {"b", 0, 1}, {"ac", 1, 0}, {"abc", 1, 1}, {"", 0, 1}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.members);
        Netlist top("top", 0);
        Net *nets[3] = {top.AddNet(new Net("a", 0)), top.AddNet(new Net("b", 0)), top.AddNet(new Net("c", 0))};
        NetBus *bus = top.AddNetBus(new NetBus("v", 2, 0, 0));
        // The index stays below 3, so the terminator of "abc" is never searched for, which strchr
        // would find in every string, the empty one included.
        auto member = [&](unsigned i) { return strchr(row.members, "abc"[i]) != nullptr; };
        for (unsigned i = 0; i < 3; i++)
            if (member(i)) bus->SetNet(nets[i], 2 - (int)i);
        nets[0]->Merge(nets[1]);
        nets[0]->Merge(nets[2]);
        for (unsigned i = 0; i < 3; i++) EXPECT_EQ(nets[i]->Bus(), member(i) ? bus : nullptr) << i;
        EXPECT_EQ(3u, Ring(nets[0]).size());
        // Deleting the bus clears the members' link to it but deletes neither the nets nor their
        // ring. The pointer is set to null because the checks below test it.
        if (row.delete_bus) {
            delete bus;
            bus = nullptr;
            for (Net *net : nets) EXPECT_EQ(nullptr, net->Bus());
            EXPECT_EQ(3u, Ring(nets[0]).size());
        }
        if (row.delete_b) {
            delete nets[1];
            // Set to null so that the deleted net cannot be taken for the survivor in the last
            // loop.
            nets[1] = nullptr;
            EXPECT_EQ(2u, Ring(nets[0]).size());
            if (bus) {
                // The row "b" is the one that shows the slot being cleared: with no members it was
                // empty from the start, and in "abc" the bus is already gone.
                EXPECT_EQ(nullptr, bus->GetNetAtIndex(1));
            }
        }
        // The ring resolves into one net; the bus members left keep their bus.
        Net *r = nets[0]->ResolveWired();
        EXPECT_EQ(0u, r->IsWired());
        // Finds which of the three nets survived. The others are deleted by now, so their pointers
        // are compared but not followed.
        for (unsigned i = 0; i < 3; i++) {
            if (nets[i] != r) continue;
            EXPECT_EQ(r->Bus(), bus && member(i) ? bus : nullptr);
            if (bus && member(i)) {
                EXPECT_EQ(r, bus->GetNetAtIndex(2 - (int)i));
            }
        }
    }
}

TEST_F(MergeTest, DetachingARingRejoinsTheForeignMembers)
{
    Netlist mine("mine", 0);
    Netlist other("other", 0);
    Net *a = mine.AddNet(new Net("a", 0));
    Net *local = mine.AddNet(new Net("local", 0));
    Net *b = other.AddNet(new Net("b", 0));
    Net *c = other.AddNet(new Net("c", 0));
    a->Merge(b);
    a->Merge(local);
    a->Merge(c);
    // Takes every net of a's own netlist out of the ring, not a alone: of the four members, local
    // goes free too, and b and c are linked directly to each other.
    a->DetachWiredRing();
    EXPECT_EQ(0u, a->IsWired());
    EXPECT_EQ(0u, local->IsWired());
    // The members of the other netlist stay joined with each other.
    EXPECT_EQ(2u, Ring(b).size());
    EXPECT_EQ(c, b->WiredNext());
}

TEST_F(MergeTest, WiredAndCollectsEverySource)
{
    Netlist top("top", 0);
    Net *w = top.AddNet(new Net("w", Loc(1)));
    Net *s1 = top.AddNet(new Net("s1", 0));
    Net *s2 = top.AddNet(new Net("s2", 0));
    Net *s3 = top.AddNet(new Net("s3", 0));
    // The first wired merge puts a reduction instance in front of w and marks it with the
    // attribute " wired", whose name begins with a space.
    w->MergeWired(s1, OPER_REDUCE_AND);
    Instance *first = w->Driver();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ((unsigned)OPER_REDUCE_AND, first->Type());
    EXPECT_STREQ("1", first->GetAttValue(" wired"));
    w->MergeWired(s2, OPER_REDUCE_AND);
    w->MergeWired(s3, OPER_REDUCE_AND);
    // Fetched again, so the test does not depend on the first instance still being the driver.
    // Later sources join the one reduction instead of forming a chain: one instance with three
    // inputs, in the order of the merges.
    Instance *reduce = w->Driver();
    ASSERT_NE(nullptr, reduce);
    EXPECT_EQ(1u, top.NumOfInsts());
    EXPECT_EQ(3u, reduce->View()->InputSize());
    EXPECT_EQ(s1, reduce->GetNet(reduce->View()->GetInputBit(0)));
    EXPECT_EQ(s3, reduce->GetNet(reduce->View()->GetInputBit(2)));
    EXPECT_EQ(w, reduce->GetOutput());
}

} // namespace
