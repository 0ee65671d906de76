#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Set.h"
#include "assert_recorder.h"

namespace {

// A chain head in the bucket table: the index of its first slot.
constexpr size_t kBucketBytes = sizeof(unsigned);

// Keys of a set of one-character strings in forward walk order.
std::string Walk(const Set &set)
{
    std::string keys;
    SetIterator iter;
    for (iter.First(&set); SetItem *item = iter.Item(); iter.Next()) keys += (const char *)item->Key();
    return keys;
}

std::string WalkBackwards(const Set &set)
{
    std::string keys;
    SetIterator iter;
    for (iter.Last(&set); SetItem *item = iter.Item(); iter.Previous()) keys += (const char *)item->Key();
    return keys;
}

// The set made by inserting the one-character keys of init and removing those of removed.
// Keys are pointers into a static table, so tests may compare them by pointer.
const char *Key(char c)
{
    static char keys[26][2];
    keys[c - 'a'][0] = c;
    return keys[c - 'a'];
}

void Fill(Set &set, const char *init, const char *removed)
{
    for (const char *p = init; *p; p++) set.Insert(Key(*p));
    for (const char *p = removed; *p; p++) set.Remove(Key(*p));
}

} // namespace

TEST(SetTest, NullKeyIsNeverStored)
{
    Set set(POINTER_HASH, 0);
    EXPECT_EQ(set.Insert(nullptr), 0u);
    EXPECT_EQ(set.Insert(nullptr, 1), 0u);
    EXPECT_EQ(set.InsertAfter(nullptr, nullptr), 0u);
    EXPECT_EQ(set.InsertBefore(nullptr, nullptr), 0u);
    EXPECT_EQ(set.Size(), 0u);
    EXPECT_EQ(set.GetItem(nullptr), nullptr);
    EXPECT_EQ(set.Get(nullptr), nullptr);
    EXPECT_EQ(set.Remove(nullptr), 0u);
    EXPECT_EQ(set.GetLast(), nullptr);
}

TEST(SetTest, SlotOrderAndLookups)
{
    for (unsigned capacity : {0u, 16u}) {
        SCOPED_TRACE(capacity);
        Set set(STRING_HASH, capacity);
        Fill(set, "abc", "b");
        EXPECT_EQ(set.Insert(Key('d')), 1u);
        EXPECT_EQ(Walk(set), "adc");
        Fill(set, "", "ac");
        set.Insert(Key('e'));
        set.Insert(Key('f'));
        EXPECT_EQ(Walk(set), "fde");
        EXPECT_EQ(WalkBackwards(set), "edf");
        EXPECT_EQ(set.Insert("d"), 0u);
        EXPECT_EQ(set.Size(), 3u);
        EXPECT_EQ(set.Get("d"), (void *)Key('d'));
        EXPECT_EQ(set.GetItem("d")->Key(), (void *)Key('d'));
        EXPECT_EQ(set.Get("a"), nullptr);
        EXPECT_EQ(set.GetLast(), (void *)Key('e'));
        EXPECT_EQ(set.IndexOf("e"), 2u);
        EXPECT_EQ(set.IndexOf("absent"), 0u);
    }
}

TEST(SetTest, ForceOverwriteReplacesStoredPointer)
{
    char first[] = "clk";
    char second[] = "CLK";
    Set set(STRING_NOCASE_HASH, 0);
    EXPECT_EQ(set.Insert(first), 1u);
    EXPECT_EQ(set.Insert(second), 0u);
    EXPECT_EQ(set.Get("Clk"), (void *)first);
    EXPECT_EQ(set.Insert(second, 1), 0u);
    EXPECT_EQ(set.Get("Clk"), (void *)second);
    EXPECT_EQ(set.Size(), 1u);
    Set exact(STRING_HASH, 0);
    exact.Insert(first);
    EXPECT_EQ(exact.Insert(second), 1u);
}

TEST(SetTest, GrowthKeepsOrderAndLookups)
{
    Set set(NUMBER_HASH, 0);
    const unsigned long slot_only = 2 * sizeof(SetItem) + sizeof(Set);
    EXPECT_EQ(set.MemoryUsage(), slot_only);
    for (uintptr_t k = 1; k <= 30; k++) ASSERT_EQ(set.Insert((void *)k), 1u);
    EXPECT_EQ(set.MemoryUsage(), 47 * (sizeof(SetItem) + kBucketBytes) + sizeof(Set));
    for (uintptr_t k = 1; k <= 30; k++) {
        EXPECT_EQ(set.Get((void *)k), (void *)k);
        EXPECT_EQ(set.GetAt((unsigned)k - 1), (void *)k);
    }
}

// A set scanned below 32 slots walks and finds as a chained one through insertions next to
// other keys, removals, reuse of freed slots and growth past the scanned sizes.
TEST(SetTest, ScannedSmallSetBehavesAsChainedOne)
{
    Set chained(POINTER_HASH, 2), scanned(POINTER_HASH, 2);
    scanned.ScanSmall();
    std::vector<char> cells(60);
    auto walk = [](const Set &set) {
        std::vector<void *> keys;
        SetIterator iter;
        for (iter.First(&set); SetItem *item = iter.Item(); iter.Next()) keys.push_back(item->Key());
        return keys;
    };
    for (unsigned i = 0; i < 60; i++) {
        SCOPED_TRACE(i);
        for (Set *set : {&chained, &scanned}) {
            if (i % 5 == 4) set->InsertBefore(&cells[i], &cells[i / 2]);
            else if (i % 5 == 2) set->InsertAfter(&cells[i], &cells[i - 1]);
            else set->InsertAbsent(&cells[i]);
            if (i % 7 == 6) set->Remove(&cells[i - 3]);
        }
        ASSERT_EQ(walk(scanned), walk(chained));
        for (unsigned k = 0; k <= i; k++) ASSERT_EQ(scanned.Get(&cells[k]), chained.Get(&cells[k])) << k;
    }
}

TEST(SetTest, InsertAfterAndBeforeUseFreedSlotsNearTheReference)
{
    struct Row {
        const char *init, *removed;
        bool after;
        char new_key, ref_key;
        unsigned result;
        const char *walk;
    } rows[] = {
        // No freed slot: after goes to the end; before takes the reference's place.
        {"abc", "", true, 'x', 'a', 1, "abcx"},
        {"abc", "", false, 'x', 'a', 1, "xbca"},
        {"abc", "", false, 'x', 'c', 1, "abxc"},
        // A freed slot on the right side takes the new key.
        {"abcd", "c", true, 'x', 'a', 1, "abxd"},
        {"abcd", "b", false, 'x', 'd', 1, "axcd"},
        // ... also when it is not the most recently freed one.
        {"abcd", "db", true, 'x', 'c', 1, "acx"},
        {"abcd", "bd", false, 'x', 'c', 1, "axc"},
        // None on the right side: the reference moves to a freed slot, the new key takes its place.
        {"abcd", "a", true, 'x', 'c', 1, "cbxd"},
        {"abcd", "d", false, 'x', 'b', 1, "axcb"},
        // Absent reference or present new key: a plain insert.
        {"abcd", "b", true, 'x', 'q', 1, "axcd"},
        {"abcd", "b", true, 'c', 'a', 0, "acd"},
        {"abcd", "b", false, 'c', 'd', 0, "acd"},
        // The reference alone in the set, with and without freed slots around it.
        {"a", "", false, 'x', 'a', 1, "xa"},
        {"a", "", true, 'x', 'a', 1, "ax"},
        {"ab", "b", false, 'x', 'a', 1, "xa"},
        {"ab", "a", false, 'x', 'b', 1, "xb"},
        {"ab", "a", true, 'x', 'b', 1, "bx"},
        {"abc", "ac", true, 'x', 'b', 1, "bx"},
        // An emptied set: the reference is absent.
        {"ab", "ab", false, 'x', 'a', 1, "x"},
        // The same moves in a set with bucket chains.
        {"abcdefgh", "hb", true, 'x', 'c', 1, "acdefgx"},
        {"abcdefgh", "a", true, 'x', 'g', 1, "gbcdefxh"},
        {"abcdefgh", "cf", false, 'x', 'd', 1, "abxdegh"},
    };
    for (const Row &row : rows) {
        Set set(STRING_HASH, 0);
        Fill(set, row.init, row.removed);
        const unsigned result = row.after ? set.InsertAfter(Key(row.new_key), Key(row.ref_key))
                                          : set.InsertBefore(Key(row.new_key), Key(row.ref_key));
        EXPECT_EQ(result, row.result) << row.init << " -" << row.removed << (row.after ? " after" : " before");
        EXPECT_EQ(Walk(set), row.walk) << row.init << " -" << row.removed << (row.after ? " after" : " before");
        // A new key that the caller knows is absent, put in without a search, lands alike.
        if (!row.result) continue;
        Set absent(STRING_HASH, 0);
        Fill(absent, row.init, row.removed);
        if (row.after)
            absent.InsertAbsentAfter(Key(row.new_key), Key(row.ref_key));
        else
            absent.InsertAbsentBefore(Key(row.new_key), Key(row.ref_key));
        EXPECT_EQ(Walk(absent), row.walk) << row.init << " -" << row.removed << (row.after ? " absent after" : " absent before");
        for (const char *p = row.walk; *p; p++) EXPECT_EQ(absent.Get(Key(*p)), Key(*p)) << row.walk << " " << *p;
        EXPECT_EQ(absent.Size(), strlen(row.walk));
    }
}

// Keys put in without a search take the slots Insert gives them, through growth and the
// bucket table, into freed slots too, and are found afterwards.
TEST(SetTest, InsertAbsentTakesTheSlotsOfInsert)
{
    struct Row {
        const char *init, *removed, *added;
    } rows[] = {
        {"", "", "abcdefghijklmnopqrstuvwxyz"}, // grows from two slots past the bucket table
        {"abcde", "", "fghij"},                 // the bucket table comes with the sixth key
        {"abcdefgh", "bdf", "xyz"},             // freed slots first, most recently freed first
        {"ab", "ab", "xyz"},                    // an emptied set starts from its first slot
    };
    for (const Row &row : rows) {
        Set searched(POINTER_HASH, 0), absent(POINTER_HASH, 0);
        Fill(searched, row.init, row.removed);
        Fill(absent, row.init, row.removed);
        for (const char *p = row.added; *p; p++) {
            searched.Insert(Key(*p));
            absent.InsertAbsent(Key(*p));
        }
        EXPECT_EQ(Walk(absent), Walk(searched)) << row.init << " -" << row.removed << " +" << row.added;
        EXPECT_EQ(absent.Size(), searched.Size());
        const std::string walk = Walk(searched);
        for (char c : walk) EXPECT_EQ(absent.Get(Key(c)), Key(c)) << walk << " " << c;
        for (char c : walk) EXPECT_EQ(absent.Remove(Key(c)), 1u) << walk << " " << c;
        EXPECT_EQ(absent.Size(), 0u);
    }
}

TEST(SetTest, WalkToleratesRemovalOfTheCurrentKey)
{
    for (unsigned capacity : {0u, 16u}) {
        SCOPED_TRACE(capacity);
        Set set(STRING_HASH, capacity);
        Fill(set, "abcde", "");
        std::string seen;
        SetIterator iter;
        for (iter.First(&set); SetItem *item = iter.Item(); iter.Next()) {
            const char *key = (const char *)item->Key();
            seen += key;
            if (key[0] != 'c') {
                EXPECT_EQ(set.Remove(key), 1u);
            }
        }
        EXPECT_EQ(seen, "abcde");
        EXPECT_EQ(Walk(set), "c");
    }
}

// A set of 65536 slots or more (the loads of a net with a wide fan-out) shares each chain
// among about four slots; its keys stay found, removed and walked in order, in a copy too.
TEST(SetTest, LargeSetsShareChains)
{
    struct Row {
        unsigned capacity;
        unsigned count;
        unsigned long final_capacity;
        unsigned long chains;
    } rows[] = {{65535, 65535, 65535, 65535}, {65536, 65536, 65536, 16385}, {40000, 70000, 80001, 20001}};
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.capacity) + " " + std::to_string(row.count));
        std::vector<char> cells(row.count + 1);
        Set set(POINTER_HASH, row.capacity);
        for (unsigned i = 0; i < row.count; i++) ASSERT_EQ(set.Insert(&cells[i]), 1u);
        EXPECT_EQ(set.MemoryUsage() - sizeof(Set), row.final_capacity * sizeof(SetItem) + row.chains * kBucketBytes);
        for (unsigned i = 0; i < row.count; i += 3) ASSERT_EQ(set.Remove(&cells[i]), 1u);
        Set copy(set);
        EXPECT_EQ(copy.MemoryUsage(), set.MemoryUsage());
        for (const Set *s : {&set, &copy}) {
            for (unsigned i = 0; i < row.count; i++) ASSERT_EQ(s->Get(&cells[i]), i % 3 ? &cells[i] : nullptr) << i;
            EXPECT_EQ(s->Get(&cells[row.count]), nullptr);
            std::vector<const void *> walk, expected;
            for (unsigned i = 0; i < row.count; i++)
                if (i % 3) expected.push_back(&cells[i]);
            SetIterator iter;
            for (iter.First(s); SetItem *item = iter.Item(); iter.Next()) walk.push_back(item->Key());
            EXPECT_EQ(walk, expected);
        }
        // Freed slots are taken again, most recently freed first, and found through the chains.
        for (unsigned i = 0; i < row.count; i += 3) ASSERT_EQ(copy.Insert(&cells[i]), 1u);
        for (unsigned i = 0; i < row.count; i++) ASSERT_EQ(copy.Get(&cells[i]), &cells[i]) << i;
        EXPECT_EQ(copy.Size(), row.count);
    }
}

TEST(SetTest, CopyKeepsOrderAndReusesLowestFreedSlotFirst)
{
    Set set(STRING_HASH, 8);
    Fill(set, "abcde", "bd");
    Set copy(set);
    EXPECT_EQ(Walk(copy), "ace");
    EXPECT_EQ(copy.MemoryUsage(), set.MemoryUsage());
    EXPECT_EQ(copy.Get("c"), (void *)Key('c'));
    set.Insert(Key('x'));
    copy.Insert(Key('x'));
    EXPECT_EQ(Walk(set), "acxe");  // d's slot, freed last
    EXPECT_EQ(Walk(copy), "axce"); // b's slot, the lowest
}

TEST(SetTest, ResetAndPositions)
{
    Set set(STRING_HASH, 0);
    Fill(set, "abcdefg", "bf");
    const char *expected = "acdeg";
    for (unsigned i = 0; i < 5; i++) {
        EXPECT_EQ(set.GetAt(i), (void *)Key(expected[i])) << i;
        EXPECT_EQ(set.IndexOf(Key(expected[i])), i) << i;
    }
    const unsigned long bytes = set.MemoryUsage();
    set.Reset();
    EXPECT_EQ(set.Size(), 0u);
    EXPECT_EQ(set.MemoryUsage(), bytes);
    EXPECT_EQ(Walk(set), "");
    Fill(set, "ba", "");
    EXPECT_EQ(Walk(set), "ba");

    AssertRecorder recorder;
    EXPECT_EQ(set.GetAt(2), nullptr);
    EXPECT_EQ(AssertRecorder::Failed(), (std::vector<std::string>{"idx < _size"}));
}

// A set whose last key leaves starts afresh: the keys that come next fill it from the first
// slot as in a new set, and the placing inserts work on it as on one never emptied.
TEST(SetTest, EmptiedSetStartsAfresh)
{
    struct Row {
        const char *init, *removed; // every key of init is removed, in this order
        const char *refill;
        const char *walk; // after the refill and InsertBefore('z', refill's first key)
    } rows[] = {
        {"a", "a", "x", "zx"},
        {"abc", "bca", "xy", "zyx"},
        {"abcdefgh", "hgfedcba", "xyw", "zywx"},
        {"abcdefgh", "adbcfehg", "x", "zx"},
    };
    for (unsigned capacity : {0u, 16u}) {
        for (const Row &row : rows) {
            SCOPED_TRACE(std::string(row.init) + " -" + row.removed + " capacity " + std::to_string(capacity));
            Set set(STRING_HASH, capacity);
            Fill(set, row.init, row.removed);
            EXPECT_EQ(set.Size(), 0u);
            EXPECT_EQ(Walk(set), "");
            EXPECT_EQ(set.GetLast(), nullptr);
            const unsigned long bytes = set.MemoryUsage();
            Set fresh(STRING_HASH, capacity);
            Fill(set, row.refill, "");
            Fill(fresh, row.refill, "");
            EXPECT_EQ(Walk(set), Walk(fresh));
            EXPECT_EQ(WalkBackwards(set), WalkBackwards(fresh));
            for (const char *p = row.refill; *p; p++) EXPECT_EQ(set.IndexOf(Key(*p)), fresh.IndexOf(Key(*p))) << *p;
            for (const char *p = row.init; *p; p++) EXPECT_EQ(set.Get(Key(*p)), nullptr) << *p;
            EXPECT_EQ(set.MemoryUsage(), bytes);
            EXPECT_EQ(set.InsertBefore(Key('z'), Key(row.refill[0])), 1u);
            EXPECT_EQ(Walk(set), row.walk);
            EXPECT_EQ(set.GetLast(), (void *)Key(row.walk[strlen(row.walk) - 1]));
        }
    }
}

TEST(SetTest, SlotArraysFromUsedPoolBlocksHoldOnlyTheirOwnKeys)
{
    // A set's slot array comes from a pool block that an earlier, full set of the same
    // capacity left with its keys' bytes: the new set walks, finds and counts its own keys
    // only, also in a copy, after growth and after an emptying.
    struct Row {
        unsigned capacity;
        const char *keys; // fewer than the capacity
    } rows[] = {{2, "a"}, {5, "abc"}, {11, "abcdef"}, {23, "ab"}};
    const char *stale = "zyxwvutsrqponmlkjihgfedcba";
    for (const Row &row : rows) {
        SCOPED_TRACE(row.capacity);
        {
            Set full(POINTER_HASH, row.capacity);
            for (unsigned i = 0; i < row.capacity; i++) full.Insert(Key(stale[i]));
        }
        Set set(POINTER_HASH, row.capacity);
        Fill(set, row.keys, "");
        const std::string keys = row.keys;
        std::string backwards(keys.rbegin(), keys.rend());
        const Set copy(set);
        for (const Set *s : {static_cast<const Set *>(&set), &copy}) {
            EXPECT_EQ(Walk(*s), keys);
            EXPECT_EQ(WalkBackwards(*s), backwards);
            EXPECT_EQ(s->Size(), keys.size());
            for (unsigned i = 0; i < 26; i++)
                EXPECT_EQ(s->Get(Key('a' + i)) != nullptr, keys.find((char)('a' + i)) != std::string::npos) << i;
        }
        // Growth past the capacity, then an emptying.
        std::string more = keys;
        for (char c = 'a' + (char)keys.size(); more.size() <= row.capacity; c++) more += c;
        Fill(set, more.c_str() + keys.size(), "");
        EXPECT_EQ(Walk(set), more);
        Fill(set, "", more.c_str());
        EXPECT_EQ(Walk(set), "");
        EXPECT_EQ(set.Size(), 0u);
        Fill(set, "q", "");
        EXPECT_EQ(Walk(set), "q");
        EXPECT_EQ(WalkBackwards(set), "q");
    }
}
