#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HashSlotsImpl.h"
#include "Map.h"
#include "NameTable.h"

// An object that carries its own name, as a net does (outside the unnamed namespace, so that
// the slot storage instantiated for it is an ordinary one).
struct Named {
    std::string name;
    const char *Name() const { return name.c_str(); }
};

template class HashSlotTable<NameSlot<Named>, true>;

namespace {

// The objects of a Map walk (forward, then backward), against those of a NameTable walk.
std::vector<void *> MapWalk(const Map &map)
{
    std::vector<void *> out;
    MapIterator iter;
    for (iter.First(&map); MapItem *item = iter.Item(); iter.Next()) out.push_back(item->Value());
    for (iter.Last(&map); MapItem *item = iter.Item(); iter.Previous()) out.push_back(item->Value());
    return out;
}

std::vector<void *> TableWalk(const NameTable<Named> &table)
{
    std::vector<void *> out;
    NameTableIterator<Named> iter;
    for (iter.First(&table); NameSlot<Named> *item = iter.Item(); iter.Next()) {
        EXPECT_STREQ(static_cast<Named *>(item->Value())->Name(), static_cast<const char *>(item->Key()));
        out.push_back(item->Value());
    }
    for (iter.Last(&table); NameSlot<Named> *item = iter.Item(); iter.Previous()) out.push_back(item->Value());
    return out;
}

// A Map keyed by the objects' names and a NameTable, driven alike: adding, removing and
// renaming (out, new name, in again) objects. Walk order (so the reuse of freed slots),
// look-ups and sizes must agree at every check, across the table's chain thresholds, growth,
// a reserve, emptying, and the large tables' shared chains.
class Twin {
public:
    void Add(const std::string &name)
    {
        objects.push_back(std::make_unique<Named>(Named{name}));
        Named *object = objects.back().get();
        const unsigned in_map = map.Insert(object->Name(), object);
        EXPECT_EQ(in_map, table.Insert(object)) << name;
        if (in_map) live.push_back(object);
    }
    void AddAbsent(const std::string &name)
    {
        objects.push_back(std::make_unique<Named>(Named{name}));
        Named *object = objects.back().get();
        map.InsertAbsent(object->Name(), object, StringKeyHash(object->Name()));
        table.InsertAbsent(object, StringKeyHash(object->Name()));
        live.push_back(object);
    }
    void Remove(size_t i)
    {
        Named *object = live[i];
        EXPECT_EQ(map.Remove(object->Name()), table.Remove(object->Name()));
        live.erase(live.begin() + (long)i);
    }
    void Rename(size_t i, const std::string &name)
    {
        Named *object = live[i];
        map.Remove(object->Name());
        table.Remove(object->Name());
        object->name = name;
        map.Insert(object->Name(), object);
        table.Insert(object);
    }
    void Check(const char *where)
    {
        ASSERT_EQ(map.Size(), table.Size()) << where;
        ASSERT_EQ(MapWalk(map), TableWalk(table)) << where;
        for (Named *object : live) {
            const std::string copy = object->name; // found by equal text, not by the same pointer
            ASSERT_EQ(object, table.GetValue(copy.c_str())) << where << " " << copy;
            ASSERT_EQ(object, table.GetItemWithHash(copy.c_str(), StringKeyHash(copy.c_str()))->Value()) << where;
        }
        ASSERT_EQ(nullptr, table.GetValue("absent")) << where;
        ASSERT_EQ(0u, table.Remove("absent")) << where;
    }

    Map map{STRING_HASH, 2};
    NameTable<Named> table{2};
    std::vector<std::unique_ptr<Named>> objects;
    std::vector<Named *> live;
};

// A fixed-seed generator, so a failure repeats.
unsigned Next(uint64_t &state)
{
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return (unsigned)(state >> 33);
}

TEST(NameTable, WalksAndFindsAsAStringMap)
{
    struct Case {
        const char *name;
        unsigned objects;     // added first
        unsigned reserve;     // Reserve before adding (0: none)
        unsigned operations;  // then random removals, renames and additions
        bool empty_and_refill;
    };
    const Case cases[] = {
        {"scanned small table", 5, 0, 40, true},
        {"chains from six slots", 40, 0, 400, true},
        {"reserved", 300, 1000, 2000, false},
        {"shared chains of a large table", 70000, 0, 20000, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Twin twin;
        if (c.reserve) {
            twin.map.Reserve(c.reserve);
            twin.table.Reserve(c.reserve);
        }
        for (unsigned i = 0; i < c.objects; i++) {
            if (i % 3) twin.Add("n" + std::to_string(i));
            else twin.AddAbsent("n" + std::to_string(i));
        }
        twin.Add("n1"); // present: refused by both
        twin.Check("filled");
        uint64_t state = c.objects;
        unsigned renamed = 0;
        for (unsigned op = 0; op < c.operations; op++) {
            const unsigned r = Next(state);
            if (twin.live.empty() || r % 4 == 0) twin.Add("x" + std::to_string(op));
            else if (r % 4 == 1) twin.Rename(r / 4 % twin.live.size(), "r" + std::to_string(renamed++));
            else twin.Remove(r / 4 % twin.live.size());
            if (op % 97 == 0) twin.Check("operations");
        }
        twin.Check("after operations");
        if (!c.empty_and_refill) continue;
        while (!twin.live.empty()) twin.Remove(twin.live.size() / 2);
        twin.Check("emptied");
        for (unsigned i = 0; i < c.objects; i++) twin.Add("again" + std::to_string(i));
        twin.Check("refilled");
    }
}

TEST(NameTable, SlotHoldsNoKey)
{
    // The point of the table: a slot is the object, its chain link and the name's hash.
    EXPECT_EQ(2 * sizeof(void *), sizeof(NameSlot<Named>));
    NameTable<Named> table;
    EXPECT_EQ(0u, table.Insert(nullptr));
    EXPECT_EQ(0u, table.Size());
    NameTableIterator<Named> iter;
    iter.First(&table);
    EXPECT_EQ(nullptr, iter.Item());
    iter.First(nullptr);
    EXPECT_EQ(nullptr, iter.Item());
}

} // namespace
