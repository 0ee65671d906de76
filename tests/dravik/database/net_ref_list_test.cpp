#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "NetRefList.h"
#include "Set.h"

namespace {

// Stand-ins for references: distinct aligned addresses, compared and never read.
PortRef *Ref(unsigned i)
{
    alignas(16) static char storage[16 * 6000];
    return reinterpret_cast<PortRef *>(&storage[16 * i]);
}

// The list and a set that take the same steps: the walk orders must stay equal.
struct Pair {
    NetRefList list;
    Set set{POINTER_HASH, 2};
    Pair() { set.ScanSmall(); }

    void Insert(unsigned k) { list.InsertAbsent(Ref(k)), set.InsertAbsent(Ref(k)); }
    void InsertAfter(unsigned k, unsigned at) { list.InsertAbsentAfter(Ref(k), Ref(at)), set.InsertAbsentAfter(Ref(k), Ref(at)); }
    void InsertBefore(unsigned k, unsigned at) { list.InsertAbsentBefore(Ref(k), Ref(at)), set.InsertAbsentBefore(Ref(k), Ref(at)); }
    unsigned Remove(unsigned k)
    {
        const unsigned removed = list.Remove(Ref(k));
        EXPECT_EQ(removed, set.Remove(Ref(k)));
        return removed;
    }
    std::vector<void *> ListWalk(bool backwards) const
    {
        std::vector<void *> keys;
        NetRefIterator iter;
        if (backwards) {
            for (iter.Last(&list); NetRefItem *item = iter.Item(); iter.Previous()) keys.insert(keys.begin(), item->Key());
        } else {
            for (iter.First(&list); NetRefItem *item = iter.Item(); iter.Next()) keys.push_back(item->Key());
        }
        return keys;
    }
    std::vector<void *> SetWalk() const
    {
        std::vector<void *> keys;
        SetIterator iter;
        for (iter.First(&set); SetItem *item = iter.Item(); iter.Next()) keys.push_back(item->Key());
        return keys;
    }
    void Check(const std::string &when) const
    {
        const std::vector<void *> expected = SetWalk();
        ASSERT_EQ(ListWalk(false), expected) << when;
        ASSERT_EQ(ListWalk(true), expected) << when;
        ASSERT_EQ(list.Size(), set.Size()) << when;
        for (unsigned i = 0; i < expected.size(); i++) {
            ASSERT_EQ(list.GetAt(i), expected[i]) << when << " position " << i;
            ASSERT_EQ(list.Get(static_cast<PortRef *>(expected[i])), expected[i]) << when;
        }
    }
};

// Each step: "+a" inserts a, "-a" removes it, "a>b" inserts a after b, "a<b" before b.
TEST(NetRefListTest, WalkTakesTheSlotsASetTakes)
{
    const char *const rows[] = {
        "+a +b",             // two in the net's own words
        "+a +b +c +d +e",    // into a block, which grows
        "+a +b -a +c",       // the freed first slot is taken
        "+a +b -b +c",       // the freed second slot is taken
        "+a +b -a -b +c +d", // emptied: from the first slot again
        "+a c>a",            // after, into the free second slot
        "+a +b -a c>b",      // after a reference behind a freed slot: takes its slot
        "+a c<a",            // before: the new one takes the slot, the reference moves on
        "+a +b -a c<b",      // before, into the freed slot ahead
        "+a +b c<a",         // before the first of two: into a block
        "+a +b c<b",         // before the second of two
        "+a +b +c +d -b -d e>a",      // after: a freed slot behind, not the most recent one
        "+a +b +c +d -a -c e<d",      // before: a freed slot ahead
        "+a +b +c +d -b e<a f>d g<c", // rekeys in a block
        "+a +b +c -a -b -c +d +e +f", // a block emptied starts over in the net's words
        "+a x>b y<b",                 // next to a reference the list does not hold
    };
    for (const char *row : rows) {
        Pair pair;
        std::string steps = row;
        for (size_t at = 0; at < steps.size();) {
            size_t end = steps.find(' ', at);
            if (end == std::string::npos) end = steps.size();
            const std::string step = steps.substr(at, end - at);
            at = end + 1;
            if (step[0] == '+') pair.Insert(step[1] - 'a');
            else if (step[0] == '-') pair.Remove(step[1] - 'a');
            else if (step[1] == '>') pair.InsertAfter(step[0] - 'a', step[2] - 'a');
            else pair.InsertBefore(step[0] - 'a', step[2] - 'a');
            pair.Check(std::string(row) + " at " + step);
        }
    }
}

// Random steps at sizes around the net's own two words, a small block and an indexed one.
TEST(NetRefListTest, RandomStepsKeepTheSetsOrder)
{
    struct Row {
        unsigned keys;
        unsigned steps;
        unsigned seed;
    } rows[] = {{3, 400, 1}, {8, 2000, 2}, {40, 4000, 3}, {200, 20000, 4}, {2000, 12000, 5}};
    for (const Row &row : rows) {
        Pair pair;
        std::vector<bool> in(row.keys, false);
        std::mt19937 random(row.seed);
        for (unsigned step = 0; step < row.steps; step++) {
            const unsigned k = random() % row.keys;
            const unsigned kind = random() % 4;
            if (in[k]) {
                pair.Remove(k);
                in[k] = false;
            } else if (kind == 0 || !pair.set.Size()) {
                pair.Insert(k);
                in[k] = true;
            } else {
                // Next to a live reference (taken from the walk).
                const std::vector<void *> walk = pair.SetWalk();
                const void *target = walk[random() % walk.size()];
                unsigned at = 0;
                while (Ref(at) != target) at++;
                if (kind == 1) pair.InsertAfter(k, at);
                else pair.InsertBefore(k, at);
                in[k] = true;
            }
            if (step % 97 == 0 || row.keys < 50) pair.Check("keys " + std::to_string(row.keys) + " step " + std::to_string(step));
        }
        pair.Check("keys " + std::to_string(row.keys) + " end");
        // Emptied in order: every removal finds its reference.
        for (unsigned k = 0; k < row.keys; k++) {
            if (!in[k]) continue;
            EXPECT_EQ(pair.Remove(k), 1u);
        }
        EXPECT_EQ(pair.list.Size(), 0u);
        EXPECT_EQ(pair.list.MemoryUsage(), 0u);
    }
}

// The mark stays on its reference through every move (a placement next to it, the list's own
// words turning into a block, growth, indexing) and leaves with it; the owner's tag stays
// whatever the list does, and no walk or look-up sees it.
TEST(NetRefListTest, MarkFollowsItsReferenceAndTheTagStays)
{
    struct Row {
        unsigned keys;
        unsigned steps;
        unsigned seed;
    } rows[] = {{3, 600, 11}, {5, 2000, 12}, {40, 4000, 13}};
    for (const Row &row : rows) {
        Pair pair;
        const unsigned tag = 0x2A5B + row.seed;
        pair.list.SetTag(tag);
        std::vector<bool> in(row.keys, false);
        int marked = -1;
        std::mt19937 random(row.seed);
        for (unsigned step = 0; step < row.steps; step++) {
            const std::string when = "keys " + std::to_string(row.keys) + " step " + std::to_string(step);
            const unsigned k = random() % row.keys;
            const unsigned kind = random() % 5;
            if (in[k] && kind < 3) {
                pair.Remove(k);
                in[k] = false;
                if (marked == (int)k) marked = -1;
            } else if (in[k]) {
                pair.list.Mark(Ref(k));
                marked = (int)k;
            } else if (kind == 0 || !pair.set.Size()) {
                pair.Insert(k);
                in[k] = true;
            } else {
                // Next to the marked reference when there is one, so that it is the one moved.
                const std::vector<void *> walk = pair.SetWalk();
                const void *target = marked >= 0 && kind < 3 ? Ref((unsigned)marked) : walk[random() % walk.size()];
                unsigned at = 0;
                while (Ref(at) != target) at++;
                if (kind % 2) pair.InsertAfter(k, at);
                else pair.InsertBefore(k, at);
                in[k] = true;
            }
            ASSERT_EQ(pair.list.Marked(), marked < 0 ? nullptr : Ref((unsigned)marked)) << when;
            ASSERT_EQ(pair.list.Tag(), tag) << when;
            pair.Check(when);
        }
        pair.list.Clear();
        EXPECT_EQ(pair.list.Marked(), nullptr);
        EXPECT_EQ(pair.list.Tag(), tag);
        EXPECT_EQ(pair.list.Size(), 0u);
    }
}

// Up to two references the list needs no storage of its own; a third takes a block, which
// goes once the list is empty.
TEST(NetRefListTest, BlockOnlyBeyondTwoReferences)
{
    NetRefList list;
    list.InsertAbsent(Ref(0));
    list.InsertAbsent(Ref(1));
    EXPECT_EQ(list.MemoryUsage(), 0u);
    list.InsertAbsent(Ref(2));
    EXPECT_GT(list.MemoryUsage(), 0u);
    list.Remove(Ref(0));
    list.Remove(Ref(1));
    EXPECT_GT(list.MemoryUsage(), 0u);
    list.Remove(Ref(2));
    EXPECT_EQ(list.MemoryUsage(), 0u);
    EXPECT_EQ(list.Remove(Ref(2)), 0u);
    NetRefIterator iter;
    iter.First(&list);
    EXPECT_EQ(iter.Item(), nullptr);
}

// A freed slot ahead of the last reference is reported: a reference placed now may land
// before the end of the walk (a net puts its loads after its drivers by it).
TEST(NetRefListTest, FreedSlotsAheadOfTheLast)
{
    const struct Row {
        std::vector<int> steps; // k inserts Ref(k), -k - 1 removes it
        unsigned freed;
    } rows[] = {
        {{0, 1}, 0},          {{0, 1, -1}, 1},       {{0, 1, -2}, 0},
        {{0, 1, 2, -2}, 1},   {{0, 1, 2, -1, -2, -3}, 0}, {{0, 1, -1, 2}, 0},
    };
    for (const Row &row : rows) {
        NetRefList list;
        for (int step : row.steps) {
            if (step >= 0) list.InsertAbsent(Ref((unsigned)step));
            else list.Remove(Ref((unsigned)(-step - 1)));
        }
        EXPECT_EQ(list.HasFreedSlots(), row.freed) << row.steps.size();
    }
}

// A large block takes its index at the first search for a reference in it, whichever step
// searches, and keeps it as it grows; a list that only gains references has none.
TEST(NetRefListTest, LargeListIndexedAtItsFirstSearch)
{
    enum Search { GET, REMOVE, BEFORE };
    const unsigned long slot = sizeof(uintptr_t), entry = sizeof(unsigned);
    for (Search search : {GET, REMOVE, BEFORE}) {
        SCOPED_TRACE(search);
        Pair pair;
        for (unsigned k = 0; k < 40; k++) pair.Insert(k);
        const unsigned long at64 = pair.list.MemoryUsage(); // 40 references in 64 slots
        for (unsigned k = 40; k < 100; k++) pair.Insert(k);
        const unsigned long at128 = pair.list.MemoryUsage();
        EXPECT_EQ(at128 - at64, 64 * slot); // only the slots doubled
        // After a reference while no slot is freed: placed last, without a search.
        pair.InsertAfter(100, 20);
        EXPECT_EQ(pair.list.MemoryUsage(), at128);
        if (search == GET) {
            EXPECT_EQ(pair.list.Get(Ref(77)), Ref(77));
            EXPECT_EQ(pair.list.Get(Ref(500)), nullptr);
        } else if (search == REMOVE) {
            EXPECT_EQ(pair.Remove(77), 1u);
            EXPECT_EQ(pair.Remove(500), 0u);
        } else {
            pair.InsertBefore(101, 30);
        }
        const unsigned long indexed = pair.list.MemoryUsage();
        EXPECT_EQ(indexed - at128, 2 * 128 * entry);
        pair.Check("indexed");
        for (unsigned k = 200; k < 300; k++) pair.Insert(k);
        EXPECT_EQ(pair.list.MemoryUsage() - indexed, 128 * slot + 2 * 128 * entry);
        pair.Remove(250);
        pair.InsertBefore(102, 3);
        pair.Check("grown with the index");
        for (void *key : pair.SetWalk()) EXPECT_EQ(pair.list.Remove(static_cast<PortRef *>(key)), 1u);
        EXPECT_EQ(pair.list.MemoryUsage(), 0u);
    }
}

// Removing the current reference inside a walk goes on with the one after it, also when the
// removal empties a block.
TEST(NetRefListTest, RemovalInsideAWalk)
{
    for (unsigned count : {1u, 2u, 3u, 40u}) {
        NetRefList list;
        for (unsigned i = 0; i < count; i++) list.InsertAbsent(Ref(i));
        unsigned seen = 0;
        NetRefIterator iter;
        for (iter.First(&list); NetRefItem *item = iter.Item(); iter.Next()) {
            EXPECT_EQ(item->Key(), Ref(seen)) << count;
            list.Remove(static_cast<PortRef *>(item->Key()));
            seen++;
        }
        EXPECT_EQ(seen, count);
        EXPECT_EQ(list.Size(), 0u);
    }
}

} // namespace
