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

// Against a model of slots, over random connections and disconnections: ports share
// positions (as the ports of two views do while an instance changes view) or have none to
// index, and the slots, the free list and the index grow from small sizes. Ports of their
// own positions connected mostly into the slots of their positions keep the table without
// an index until one lands elsewhere.
TEST_F(PortRefTableTest, FindsEveryReferenceWhateverThePositions)
{
    struct Row {
        unsigned positions;  // positions drawn among 0 .. positions-1, and NO_POSITION
        unsigned capacity;
        unsigned seed;
        unsigned in_order;   // port i at position i, connected mostly into slot i
    } rows[] = {{40, 1, 1, 0}, {6, 2, 2, 0}, {1, 4, 3, 0}, {200, 3, 4, 0},
                {30, 1, 5, 1}, {30, 30, 6, 1}, {30, 4, 7, 1}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.seed);
        Netlist *view = LetterView(1);
        Instance *inst = new Instance("u", view, 0);
        Net net("n", 0);
        std::mt19937 random(row.seed);
        std::vector<std::unique_ptr<Port>> ports;
        for (unsigned i = 0; i < 30; i++) {
            ports.push_back(std::make_unique<Port>("p", DIR_IN, 0));
            const unsigned draw = row.in_order ? i : random() % (row.positions + 1);
            ports.back()->SetPosition(draw == row.positions ? PortRefTable::NO_POSITION : draw);
        }
        PortRefTable table(row.capacity, 2);
        std::vector<PortRef *> slots;  // the model: null for a free slot
        std::vector<unsigned> freed;   // most recently freed last
        unsigned live = 0;
        auto slot_of = [&](const Port *port) -> int {
            for (unsigned s = 0; s < slots.size(); s++)
                if (slots[s] && slots[s]->GetPort() == port) return (int)s;
            return -1;
        };
        for (unsigned step = 0; step < 600; step++) {
            Port *port = ports[random() % ports.size()].get();
            if (row.in_order && random() % 16) {
                // The port of the slot the next connection takes, or a disconnection.
                const unsigned next = !freed.empty() ? freed.back() : (unsigned)slots.size();
                if (next < ports.size() && random() % 3) port = ports[next].get();
            }
            const int s = slot_of(port);
            if (s < 0) {
                PortRef *ref = new PortRef(port, &net, inst);
                table.Insert(ref, port->Position());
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
                delete slots[(unsigned)s];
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
            for (const auto &p : ports) {
                const int at = slot_of(p.get());
                PortRefEntry *found = table.Find(p.get());
                ASSERT_EQ(found ? found->Ref() : nullptr, at < 0 ? nullptr : slots[(unsigned)at]) << "step " << step;
            }
        }
        // A walk that takes out each entry it reaches empties the table.
        PortRefIterator iter;
        for (iter.First(&table); PortRefEntry *entry = iter.Item(); iter.Next()) {
            PortRef *ref = entry->Ref();
            table.Remove(entry);
            delete ref;
        }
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
        Netlist *view = LetterView(1);
        Instance *inst = new Instance("u", view, 0);
        Net net("n", 0);
        std::vector<std::unique_ptr<Port>> ports;
        for (unsigned i = 0; i < 5; i++) {
            ports.push_back(std::make_unique<Port>("p", DIR_IN, 0));
            ports.back()->SetPosition(i);
        }
        PortRefTable table(4, 4);
        for (const char *c = row.order; *c; c++) table.Insert(new PortRef(ports[(unsigned)(*c - '0')].get(), &net, inst), (unsigned)(*c - '0'));
        const unsigned long slot_bytes = 4 * sizeof(PortRefEntry);
        if (row.indexed) EXPECT_GT(table.MemoryUsage(), slot_bytes);
        else EXPECT_EQ(table.MemoryUsage(), slot_bytes);
        for (unsigned i = 0; i < 5; i++) {
            PortRefEntry *entry = table.Find(ports[i].get());
            EXPECT_EQ(entry != nullptr, strchr(row.order, (char)('0' + i)) != nullptr) << i;
            if (entry) {
                EXPECT_EQ(entry->Ref()->GetPort(), ports[i].get());
            }
        }
        PortRefIterator iter;
        for (iter.First(&table); PortRefEntry *entry = iter.Item(); iter.Next()) {
            PortRef *ref = entry->Ref();
            table.Remove(entry);
            delete ref;
        }
        delete inst;
        delete view;
    }
}

} // namespace
