#include <memory>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "Instance.h"
#include "Net.h"
#include "Port.h"
#include "PortRef.h"
#include "PortRefTable.h"
#include "database_fixture.h"

namespace {

using PortRefTableTest = DatabaseTest;

// A view of ports a, b, c, ... (inputs).
Netlist *LetterView(unsigned ports)
{
    Netlist *view = new Netlist("v", 0);
    for (unsigned i = 0; i < ports; i++) view->AddPort(new Port(std::string(1, (char)('a' + i)).c_str(), DIR_IN, 0));
    return view;
}

// A view of ports q0, q1, ... (inputs) that take no positions: an instance made of it has
// room for them in the first block of its table (at least 2, at most 256).
Netlist *RoomView(unsigned ports)
{
    Netlist *view = new Netlist("v", 0);
    for (unsigned i = 0; i < ports; i++) view->AddPort(new Port(("q" + std::to_string(i)).c_str(), DIR_IN, 0));
    return view;
}

// Inserts the reference of a port into the instance's table as a connection does (its net
// not told): the view implies a port of its own that took its position there.
PortRef *InsertRef(Instance *inst, Port *port, Net *net)
{
    PortRefTable &table = *inst->GetPortRefs();
    const unsigned implied = table.View()->PortAtPosition(port->Position()) == port;
    return table.Insert(port, net, inst, port->Position(), implied);
}

// A port added to the view that takes the view's next position.
Port *PositionedPort(Netlist *view, unsigned i)
{
    Port *port = view->AddPort(new Port(("p" + std::to_string(i)).c_str(), DIR_IN, 0));
    port->SetPosition(view->TakePortPosition(port));
    return port;
}

std::string WalkNames(const Instance *inst)
{
    std::string names;
    PortRefIterator iter;
    for (iter.First(inst->GetPortRefs()); PortRefEntry *entry = iter.Item(); iter.Next())
        names += static_cast<Port *>(entry->Key())->Name();
    return names;
}

// The walk is the connection order: a new connection takes the most recently freed slot, and
// an instance left without connections fills from its first slot again.
TEST_F(PortRefTableTest, WalkFollowsTheSlotsConnectionsTook)
{
    struct Row {
        const char *steps; // "+x" connects port x, "-x" disconnects it
        const char *walk;
    } rows[] = {
        {"+c+a+e", "cae"},
        {"+a+b+c-b+d", "adc"},
        {"+a+b+c-a-c+d+e", "ebd"},
        {"+a+b-a-b+c+d", "cd"},
        {"+a+b-b+b", "ab"},
        {"+e+d+c+b+a-d-b+f+g+h", "egcfah"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.steps);
        Netlist top("top", 0);
        Netlist *view = LetterView(8);
        Instance *inst = top.AddInst(new Instance("u", view, 0));
        for (const char *s = row.steps; *s; s += 2) {
            Port *port = view->GetPort(std::string(1, s[1]).c_str());
            if (s[0] == '+') inst->Connect(port, top.AddNet(new Net(nullptr, 0)));
            else inst->Disconnect(port);
        }
        EXPECT_EQ(WalkNames(inst), row.walk);
        delete inst;
        delete view;
    }
}

// Against a model of slots, over random connections and disconnections (walked by the
// iterator and by EachRef): ports share positions (as the ports of two views do while an
// instance changes view) or have none to index, and the slots, the free list and the index
// grow from small sizes. Ports of their own positions connected mostly into the slots of
// their positions keep the table without an index until one lands elsewhere.
TEST_F(PortRefTableTest, FindsEveryReferenceWhateverThePositions)
{
    struct Row {
        unsigned positions;  // positions drawn among 0 .. positions-1, and NO_POSITION
        unsigned capacity;   // ports of the view when the instance is made: its first room
        unsigned seed;
        unsigned in_order;   // port i at position i, connected mostly into slot i
    } rows[] = {{40, 1, 1, 0}, {6, 2, 2, 0}, {1, 4, 3, 0}, {200, 3, 4, 0},
                {30, 1, 5, 1}, {30, 30, 6, 1}, {30, 4, 7, 1}, {30, 8, 8, 1}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.seed);
        Netlist *view = RoomView(row.capacity);
        Instance *inst = new Instance("u", view, 0);
        PortRefTable &table = *inst->GetPortRefs();
        Net net("n", 0);
        std::mt19937 random(row.seed);
        std::vector<std::unique_ptr<Port>> owned; // ports of no view
        std::vector<Port *> ports;
        for (unsigned i = 0; i < 30; i++) {
            if (row.in_order) {
                ports.push_back(PositionedPort(view, i));
                continue;
            }
            owned.push_back(std::make_unique<Port>("p", DIR_IN, 0));
            ports.push_back(owned.back().get());
            const unsigned draw = random() % (row.positions + 1);
            ports.back()->SetPosition(draw == row.positions ? PortRefTable::NO_POSITION : draw);
        }
        std::vector<PortRef *> slots;  // the model: null for a free slot
        std::vector<unsigned> freed;   // most recently freed last
        unsigned live = 0;
        auto slot_of = [&](const Port *port) -> int {
            for (unsigned s = 0; s < slots.size(); s++)
                if (slots[s] && slots[s]->GetPort() == port) return (int)s;
            return -1;
        };
        for (unsigned step = 0; step < 600; step++) {
            Port *port = ports[random() % ports.size()];
            if (row.in_order && random() % 16) {
                // The port of the slot the next connection takes, or a disconnection.
                const unsigned next = !freed.empty() ? freed.back() : (unsigned)slots.size();
                if (next < ports.size() && random() % 3) port = ports[next];
            }
            const int s = slot_of(port);
            if (s < 0) {
                PortRef *ref = InsertRef(inst, port, &net);
                if (!freed.empty()) {
                    slots[freed.back()] = ref;
                    freed.pop_back();
                } else {
                    slots.push_back(ref);
                }
                live++;
            } else {
                PortRefEntry *entry = table.Find(port);
                ASSERT_NE(entry, nullptr);
                ASSERT_EQ(entry->Ref(), slots[(unsigned)s]);
                table.Remove(entry);
                slots[(unsigned)s] = nullptr;
                freed.push_back((unsigned)s);
                if (!--live) {
                    slots.clear();
                    freed.clear();
                }
            }
            ASSERT_EQ(table.Size(), live);
            std::vector<PortRef *> walk, expected;
            PortRefIterator iter;
            for (iter.First(&table); PortRefEntry *entry = iter.Item(); iter.Next()) walk.push_back(entry->Ref());
            for (PortRef *ref : slots)
                if (ref) expected.push_back(ref);
            ASSERT_EQ(walk, expected) << "step " << step;
            std::vector<const PortRef *> visited, listed(expected.begin(), expected.end());
            table.EachRef([&](const PortRef *ref) { visited.push_back(ref); });
            ASSERT_EQ(visited, listed) << "step " << step;
            for (Port *p : ports) {
                const int at = slot_of(p);
                PortRefEntry *found = table.Find(p);
                ASSERT_EQ(found ? found->Ref() : nullptr, at < 0 ? nullptr : slots[(unsigned)at]) << "step " << step;
            }
        }
        // A walk that takes out each entry it reaches empties the table.
        PortRefIterator iter;
        for (iter.First(&table); PortRefEntry *entry = iter.Item(); iter.Next()) table.Remove(entry);
        EXPECT_EQ(table.Size(), 0u);
        iter.First(&table);
        EXPECT_EQ(iter.Item(), nullptr);
        delete inst;
        delete view;
    }
}

// The table of an instance whose ports take the slots of their positions holds the slots
// alone; one reference out of place adds the index, and every reference is still found.
TEST_F(PortRefTableTest, IndexOnlyOnceAReferenceLeavesItsPosition)
{
    struct Row {
        const char *order; // ports connected, by position
        unsigned indexed;
    } rows[] = {{"0123", 0}, {"0132", 1}, {"1", 1}, {"012", 0}, {"0124", 1}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.order);
        Netlist *view = RoomView(4);
        Instance *inst = new Instance("u", view, 0);
        PortRefTable &table = *inst->GetPortRefs();
        Net net("n", 0);
        std::vector<Port *> ports;
        for (unsigned i = 0; i < 5; i++) ports.push_back(PositionedPort(view, i));
        for (const char *c = row.order; *c; c++) InsertRef(inst, ports[(unsigned)(*c - '0')], &net);
        // Four slots of a word and the head of their run, naming the instance.
        const unsigned long slot_bytes = 5 * sizeof(PortRefEntry);
        if (row.indexed) EXPECT_GT(table.MemoryUsage(), slot_bytes);
        else EXPECT_EQ(table.MemoryUsage(), slot_bytes);
        for (unsigned i = 0; i < 5; i++) {
            PortRefEntry *entry = table.Find(ports[i]);
            EXPECT_EQ(entry != nullptr, strchr(row.order, (char)('0' + i)) != nullptr) << i;
            if (entry) {
                EXPECT_EQ(entry->Ref()->GetPort(), ports[i]);
            }
        }
        PortRefIterator iter;
        for (iter.First(&table); PortRefEntry *entry = iter.Item(); iter.Next()) table.Remove(entry);
        delete inst;
        delete view;
    }
}

// A net lists the references of its instances by address: connections that fill the table
// past the room it was made with (a view with ports added after its instances, a view of more
// ports than the first room holds) leave the earlier references where their nets list them,
// through disconnections, deleted nets and the instance's deletion.
TEST_F(PortRefTableTest, ReferencesStayWhereTheirNetsListThem)
{
    struct Row {
        unsigned ports_before; // ports of the view when the instance is made
        unsigned ports_after;  // ports added to the view afterwards
    } rows[] = {{1, 40}, {300, 0}, {4, 4}, {2, 1000}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.ports_before);
        Netlist top("top", 0);
        Netlist *view = new Netlist("v", 0);
        auto add_port = [&](unsigned i) {
            return view->AddPort(new Port(("p" + std::to_string(i)).c_str(), i % 3 ? DIR_IN : DIR_OUT, 0));
        };
        std::vector<Port *> ports;
        for (unsigned i = 0; i < row.ports_before; i++) ports.push_back(add_port(i));
        Instance *inst = top.AddInst(new Instance("u", view, 0));
        for (unsigned i = 0; i < row.ports_after; i++) ports.push_back(add_port(row.ports_before + i));
        std::vector<Net *> nets;
        for (Port *port : ports) {
            nets.push_back(top.AddNet(new Net(nullptr, 0)));
            inst->Connect(port, nets.back());
        }
        auto check = [&](const char *when) {
            for (unsigned i = 0; i < ports.size(); i++) {
                PortRef *ref = inst->GetPortRef(ports[i]);
                if (!nets[i]) {
                    EXPECT_EQ(ref, nullptr) << when << " port " << i;
                    continue;
                }
                ASSERT_NE(ref, nullptr) << when << " port " << i;
                ASSERT_EQ(nets[i]->NumOfPortRefs(), 1u) << when << " port " << i;
                EXPECT_EQ(nets[i]->GetPortRefs()->GetAt(0), ref) << when << " port " << i;
                EXPECT_EQ(ref->GetInst(), inst);
                EXPECT_EQ(ref->GetPort(), ports[i]);
                EXPECT_EQ(ref->GetNet(), nets[i]);
                EXPECT_EQ(nets[i]->DriverRef(), ref->IsDriver() ? ref : nullptr) << when << " port " << i;
            }
        };
        check("connected");
        // Every fifth net goes (its reference with it), every seventh port is disconnected
        // and connected again (into the slot just freed).
        for (unsigned i = 0; i < ports.size(); i += 5) {
            delete nets[i];
            nets[i] = nullptr;
        }
        for (unsigned i = 1; i < ports.size(); i += 7) {
            if (!nets[i]) continue;
            inst->Disconnect(ports[i]);
            inst->Connect(ports[i], nets[i]);
        }
        check("changed");
        EXPECT_EQ(inst->NumOfPortRefs(), (unsigned)(ports.size() - (ports.size() + 4) / 5));
        delete inst;
        for (Net *net : nets) {
            if (!net) continue;
            EXPECT_EQ(net->NumOfPortRefs(), 0u);
        }
        delete view;
    }
}

// A reference finds its instance through the head of its run of slots: in tables of many
// thousands of references, in the first block (of the largest room too) or in later ones
// that hold several runs (the last row fills two), every reference names its own instance,
// port and net, also in slots freed and taken again.
TEST_F(PortRefTableTest, EveryReferenceFindsItsInstanceAcrossRuns)
{
    struct Row {
        unsigned capacity; // ports of the view when the instances are made: their first room
        unsigned refs;
    } rows[] = {{300, 70000}, {1, 140000}, {256, 131073}, {2, 131072}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.capacity);
        Netlist *view = RoomView(row.capacity);
        Instance *one = new Instance("u", view, 0);
        Instance *other = new Instance("w", view, 0);
        Net net_a("a", 0);
        Net net_b("b", 0);
        std::vector<Port *> ports;
        for (unsigned i = 0; i < row.refs; i++) ports.push_back(PositionedPort(view, i));
        // Two tables filled side by side, so that a head read of the wrong table would show.
        PortRefTable &table = *one->GetPortRefs();
        PortRefTable &beside = *other->GetPortRefs();
        std::vector<PortRef *> refs(row.refs);
        for (unsigned i = 0; i < row.refs; i++) {
            refs[i] = InsertRef(one, ports[i], i % 2 ? &net_a : &net_b);
            InsertRef(other, ports[i], &net_a);
        }
        auto check = [&](const char *when) {
            unsigned wrong = 0;
            for (unsigned i = 0; i < row.refs; i++) {
                PortRefEntry *entry = table.Find(ports[i]);
                const bool ok = entry && entry->Ref() == refs[i] && refs[i]->GetInst() == one &&
                                refs[i]->GetPort() == ports[i] && refs[i]->GetNet() == (i % 2 ? &net_a : &net_b) &&
                                beside.Find(ports[i])->Ref()->GetInst() == other;
                if (!ok && wrong++ < 3) ADD_FAILURE() << when << " reference " << i;
            }
        };
        check("inserted");
        // Every third reference leaves and comes back, into the slots just freed.
        for (unsigned i = 0; i < row.refs; i += 3) table.Remove(table.Find(ports[i]));
        EXPECT_EQ(table.Size(), row.refs - (row.refs + 2) / 3);
        for (unsigned i = 0; i < row.refs; i += 3) refs[i] = InsertRef(one, ports[i], i % 2 ? &net_a : &net_b);
        check("taken again");
        unsigned walked = 0;
        PortRefIterator iter;
        for (iter.First(&table); PortRefEntry *entry = iter.Item(); iter.Next()) walked += entry->Ref()->GetInst() == one;
        EXPECT_EQ(walked, row.refs);
        for (PortRefTable *t : {&table, &beside}) {
            PortRefIterator all;
            for (all.First(t); PortRefEntry *entry = all.Item(); all.Next()) t->Remove(entry);
        }
        delete one;
        delete other;
        delete view;
    }
}

} // namespace
