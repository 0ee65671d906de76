#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BlockPool.h"
#include "Map.h"
#include "assert_recorder.h"

namespace {

// A chain head in the bucket table: the index of its first slot.
constexpr size_t kBucketBytes = sizeof(unsigned);

const char *const kA = "a";
const char *const kB = "b";
const char *const kC = "c";
const char *const kD = "d";
const char *const kE = "e";
const char *const kF = "f";

void *Num(uintptr_t n)
{
    return (void *)n;
}

// Keys of a string-keyed map in forward walk order.
std::string Walk(const Map &map)
{
    std::string keys;
    MapIterator iter;
    for (iter.First(&map); MapItem *item = iter.Item(); iter.Next()) keys += (const char *)item->Key();
    return keys;
}

std::string WalkBackwards(const Map &map)
{
    std::string keys;
    MapIterator iter;
    for (iter.Last(&map); MapItem *item = iter.Item(); iter.Previous()) keys += (const char *)item->Key();
    return keys;
}

// Capacity and presence of the bucket table, read back from the memory estimate.
struct Shape {
    unsigned long capacity;
    bool buckets;
};

Shape ShapeOf(const Map &map)
{
    const unsigned long bytes = map.MemoryUsage() - sizeof(Map);
    if (bytes % (sizeof(MapItem) + kBucketBytes) == 0 && bytes / (sizeof(MapItem) + kBucketBytes) >= 6)
        return {bytes / (sizeof(MapItem) + kBucketBytes), true};
    return {bytes / sizeof(MapItem), false};
}

} // namespace

TEST(MapTest, FreedSlotsAreReusedMostRecentlyFreedFirst)
{
    for (unsigned capacity : {0u, 16u}) { // backward scan and bucket chains
        SCOPED_TRACE(capacity);
        Map map(STRING_HASH, capacity);
        map.Insert(kA, Num(1));
        map.Insert(kB, Num(2));
        map.Insert(kC, Num(3));
        EXPECT_EQ(map.Remove("b"), 1u);
        EXPECT_EQ(map.Insert(kD, Num(4)), 1u);
        EXPECT_EQ(Walk(map), "adc");
        EXPECT_EQ(map.Remove("a"), 1u);
        EXPECT_EQ(map.Remove("c"), 1u);
        EXPECT_TRUE(map.HasGarbage());
        map.Insert(kE, Num(5)); // takes c's slot, freed last
        map.Insert(kF, Num(6)); // takes a's slot
        EXPECT_FALSE(map.HasGarbage());
        EXPECT_EQ(Walk(map), "fde");
        EXPECT_EQ(WalkBackwards(map), "edf");
        EXPECT_EQ(map.Size(), 3u);
        EXPECT_EQ(map.GetValue("e"), Num(5));
        EXPECT_EQ(map.GetValue("b"), nullptr);
    }
}

TEST(MapTest, GrowthDoublesPlusOneKeepingToPoolBlocksAndBuildsBucketTableFromSix)
{
    // 2n + 1 slots, one fewer when the last would take the array into a larger pool block
    // than its own bytes need: 11 slots (264 bytes) would take 320, so 10 (240); 21 (504)
    // stay, as 20 take the same 512-byte block; 43 (1032) would take 1280, so 42 (1008).
    struct Row {
        unsigned inserts;
        unsigned long capacity;
        bool buckets;
    } rows[] = {{0, 2, false},  {2, 2, false},   {3, 5, false},   {5, 5, false},   {6, 10, true},
                {10, 10, true}, {11, 21, true}, {21, 21, true}, {22, 42, true}, {42, 42, true},
                {43, 85, true}};
    for (const Row &row : rows) {
        Map map(NUMBER_HASH, 0);
        for (unsigned i = 1; i <= row.inserts; i++) ASSERT_EQ(map.Insert(Num(i), Num(i)), 1u);
        const Shape shape = ShapeOf(map);
        EXPECT_EQ(shape.capacity, row.capacity) << "after " << row.inserts << " inserts";
        EXPECT_EQ(shape.buckets, row.buckets) << "after " << row.inserts << " inserts";
        for (unsigned i = 1; i <= row.inserts; i++) {
            EXPECT_EQ(map.GetValue(Num(i)), Num(i)) << "after " << row.inserts << " inserts";
            EXPECT_EQ(map.GetKeyAt(i - 1), Num(i)) << "after " << row.inserts << " inserts";
        }
    }
    // A full map grows on insert even when the key is already present.
    Map full(NUMBER_HASH, 2);
    full.Insert(Num(1), Num(1));
    full.Insert(Num(2), Num(2));
    EXPECT_EQ(full.Insert(Num(1), Num(9)), 0u);
    EXPECT_EQ(ShapeOf(full).capacity, 5u);
    EXPECT_EQ(full.GetValue(Num(1)), Num(1));
    // Initial capacities of 6 or more have a bucket table from the start.
    EXPECT_TRUE(ShapeOf(Map(POINTER_HASH, 6)).buckets);
    EXPECT_FALSE(ShapeOf(Map(POINTER_HASH, 5)).buckets);
}

TEST(MapTest, InsertOfExistingKeyFollowsFlags)
{
    struct Row {
        unsigned force_overwrite, force_insert;
        unsigned long size;
        bool new_value_found_first; // GetItem gives the new pair
        bool old_value_next;        // GetNextSameKeyItem then gives the old pair
    } rows[] = {
        {0, 0, 1, false, false},
        {1, 0, 1, true, false},
        {0, 1, 2, true, true},
        {1, 1, 2, true, true},
    };
    for (unsigned capacity : {2u, 16u}) {
        for (const Row &row : rows) {
            SCOPED_TRACE(testing::Message() << "capacity " << capacity << " overwrite "
                                            << row.force_overwrite << " insert " << row.force_insert);
            char first_key[] = "key";
            char second_key[] = "key"; // equal text, other pointer
            Map map(STRING_HASH, capacity);
            ASSERT_EQ(map.Insert(first_key, Num(1)), 1u);
            EXPECT_EQ(map.Insert(second_key, Num(2), row.force_overwrite, row.force_insert), 0u);
            EXPECT_EQ(map.Size(), row.size);
            MapItem *item = map.GetItem("key");
            ASSERT_NE(item, nullptr);
            if (row.new_value_found_first) {
                EXPECT_EQ(item->Key(), (void *)second_key);
                EXPECT_EQ(item->Value(), Num(2));
            } else {
                EXPECT_EQ(item->Key(), (void *)first_key);
                EXPECT_EQ(item->Value(), Num(1));
            }
            MapItem *next = map.GetNextSameKeyItem(item);
            if (row.old_value_next) {
                ASSERT_NE(next, nullptr);
                EXPECT_EQ(next->Key(), (void *)first_key);
                EXPECT_EQ(next->Value(), Num(1));
                EXPECT_EQ(map.GetNextSameKeyItem(next), nullptr);
            } else {
                EXPECT_EQ(next, nullptr);
            }
        }
    }
}

// A hint names a slot the caller saw its key in once; the entry is found whatever became of
// that slot since, and a key present refuses InsertNew without a change.
TEST(MapTest, InsertNewAndGetItemNearWithStaleHints)
{
    struct Row {
        const char *what;
        unsigned key;  // index into keys
        unsigned hint; // slot index tried first
        bool found;
    } rows[] = {
        {"hint right", 2, 2, true},
        {"hint at another key", 2, 0, true},
        {"hint at its old slot, now freed", 3, 3, true},
        {"hint past the used slots", 4, 40, true},
        {"no hint", 0, 0xFFFFFFFFu, true},
        {"removed key at its old slot", 1, 1, false},
        {"never inserted", 5, 3, false},
    };
    int keys[6];
    for (unsigned capacity : {2u, 16u}) {
        Map map(POINTER_HASH, capacity);
        for (unsigned k = 0; k < 5; k++) {
            MapItem *item = map.InsertNew(&keys[k], Num(k + 1));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(map.SlotOf(item), k);
            EXPECT_EQ(map.InsertNew(&keys[k], Num(9)), nullptr);
        }
        EXPECT_EQ(map.Size(), 5u);
        // keys[3] leaves slot 3, keys[1] slot 1; keys[3] comes back into slot 1.
        ASSERT_EQ(map.Remove(&keys[3]), 1u);
        ASSERT_EQ(map.Remove(&keys[1]), 1u);
        MapItem *moved = map.InsertNew(&keys[3], Num(4));
        ASSERT_NE(moved, nullptr);
        EXPECT_EQ(map.SlotOf(moved), 1u);
        ASSERT_EQ(map.Remove(&keys[0]), 1u);
        ASSERT_EQ(map.Insert(&keys[0], Num(1)), 1u); // into slot 0 again
        for (const Row &row : rows) {
            SCOPED_TRACE(testing::Message() << "capacity " << capacity << ": " << row.what);
            MapItem *item = map.GetItemNear(&keys[row.key], row.hint);
            EXPECT_EQ(item, map.GetItem(&keys[row.key]));
            if (!row.found) {
                EXPECT_EQ(item, nullptr);
                continue;
            }
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->Key(), (void *)&keys[row.key]);
            EXPECT_EQ(item->Value(), Num(row.key + 1));
        }
        EXPECT_EQ(map.GetItemNear(nullptr, 0), nullptr);
        EXPECT_EQ(map.InsertNew(nullptr, nullptr), nullptr);
    }
}

TEST(MapTest, MultimapKeepsNewestFirstAndRemovesOneAtATime)
{
    for (unsigned capacity : {2u, 16u}) {
        SCOPED_TRACE(capacity);
        Map map(NUMBER_HASH, capacity);
        map.Insert(Num(7), Num(1));
        map.Insert(Num(8), Num(100));
        map.Insert(Num(7), Num(2), 0, 1);
        map.Insert(Num(7), Num(3), 0, 1);
        std::vector<void *> values;
        for (MapItem *item = map.GetItem(Num(7)); item; item = map.GetNextSameKeyItem(item))
            values.push_back(item->Value());
        EXPECT_EQ(values, (std::vector<void *>{Num(3), Num(2), Num(1)}));
        EXPECT_EQ(map.Remove(Num(7)), 1u); // the newest
        EXPECT_EQ(map.GetValue(Num(7)), Num(2));
        EXPECT_EQ(map.RemoveItem(map.GetNextSameKeyItem(map.GetItem(Num(7)))), 1u); // the oldest
        EXPECT_EQ(map.GetValue(Num(7)), Num(2));
        EXPECT_EQ(map.GetNextSameKeyItem(map.GetItem(Num(7))), nullptr);
        EXPECT_EQ(map.Size(), 2u);
    }
}

// InsertAbsent of a key already present adds a further entry, newest first, as an Insert
// with force_insert does.
TEST(MapTest, InsertAbsentOfPresentKeyAddsFurtherEntry)
{
    for (unsigned capacity : {2u, 16u}) {
        SCOPED_TRACE(capacity);
        Map by_insert(NUMBER_HASH, capacity), by_absent(NUMBER_HASH, capacity);
        for (uintptr_t v = 1; v <= 3; v++) {
            by_insert.Insert(Num(7), Num(v), 0, 1);
            by_absent.InsertAbsent(Num(7), Num(v));
        }
        std::vector<void *> inserted, added;
        for (MapItem *item = by_insert.GetItem(Num(7)); item; item = by_insert.GetNextSameKeyItem(item))
            inserted.push_back(item->Value());
        for (MapItem *item = by_absent.GetItem(Num(7)); item; item = by_absent.GetNextSameKeyItem(item))
            added.push_back(item->Value());
        EXPECT_EQ(added, inserted);
        EXPECT_EQ(by_absent.Size(), 3u);
    }
}

// InsertAbsent with the key's hash given builds the map InsertAbsent builds: the same walk
// order and every key found, also while the first entries grow the map past the size at
// which it makes its bucket table and when a key is entered a second time.
TEST(MapTest, InsertAbsentWithKnownHashBuildsTheSameMap)
{
    std::vector<std::string> keys;
    for (unsigned i = 0; i < 40; i++) keys.push_back("n" + std::to_string(i * 7));
    keys.push_back(keys[3]);
    for (unsigned capacity : {2u, 5u, 6u, 64u}) {
        SCOPED_TRACE(capacity);
        Map plain(STRING_HASH, capacity), hashed(STRING_HASH, capacity);
        for (unsigned i = 0; i < keys.size(); i++) {
            plain.InsertAbsent(keys[i].c_str(), Num(i + 1));
            hashed.InsertAbsent(keys[i].c_str(), Num(i + 1), StringKeyHash(keys[i].c_str()));
        }
        ASSERT_EQ(hashed.Size(), plain.Size());
        for (unsigned i = 0; i < plain.Size(); i++) {
            EXPECT_EQ(hashed.GetKeyAt(i), plain.GetKeyAt(i)) << i;
            EXPECT_EQ(hashed.GetValueAt(i), plain.GetValueAt(i)) << i;
        }
        for (const std::string &key : keys) {
            const std::string copy = key;
            EXPECT_EQ(hashed.GetValue(copy.c_str()), plain.GetValue(copy.c_str())) << key;
        }
        EXPECT_EQ(hashed.GetValue(keys[3].c_str()), Num(keys.size())); // the newest entry first
    }
}

// Location-like number keys (file id above bit 31, the line below) that agree in their low
// 32 bits are told apart: each is found with its own value, removing some leaves the others,
// and keys never inserted are absent.
TEST(MapTest, NumberKeysDifferingAboveBit31)
{
    auto key = [](uintptr_t file, uintptr_t line) { return Num((file << 31) | line); };
    Map map(NUMBER_HASH);
    for (uintptr_t file = 2; file < 40; file++)
        for (uintptr_t line = 1; line <= 50; line++) ASSERT_EQ(map.Insert(key(file, line), Num(file * 1000 + line)), 1u);
    for (uintptr_t file = 2; file < 40; file += 2)
        for (uintptr_t line = 1; line <= 50; line++) ASSERT_EQ(map.Remove(key(file, line)), 1u);
    for (uintptr_t file = 2; file < 42; file++) {
        for (uintptr_t line = 1; line <= 51; line++) {
            const bool kept = file < 40 && line <= 50 && file % 2;
            EXPECT_EQ(map.GetValue(key(file, line)), kept ? Num(file * 1000 + line) : nullptr) << file << ":" << line;
        }
    }
    EXPECT_EQ(map.Size(), 19u * 50u);
}

TEST(MapTest, GrowthKeepsNewestDuplicateFirst)
{
    Map map(NUMBER_HASH, 0);
    map.Insert(Num(7), Num(1));
    map.Insert(Num(7), Num(2), 0, 1);
    map.Insert(Num(7), Num(3), 0, 1);
    for (uintptr_t k = 100; k < 110; k++) map.Insert(Num(k), Num(k)); // grows to 23 slots
    ASSERT_TRUE(ShapeOf(map).buckets);
    std::vector<void *> values;
    for (MapItem *item = map.GetItem(Num(7)); item; item = map.GetNextSameKeyItem(item))
        values.push_back(item->Value());
    EXPECT_EQ(values, (std::vector<void *>{Num(3), Num(2), Num(1)}));
}

TEST(MapTest, ZeroKeyIsStoredButZeroPairIsRefused)
{
    for (unsigned capacity : {2u, 16u}) {
        SCOPED_TRACE(capacity);
        Map map(NUMBER_HASH, capacity);
        EXPECT_EQ(map.Insert(Num(0), Num(0)), 0u);
        EXPECT_EQ(map.Size(), 0u);
        EXPECT_EQ(map.Insert(Num(0), Num(5)), 1u);
        EXPECT_EQ(map.Insert(Num(3), Num(0)), 1u); // a null value is an ordinary value
        EXPECT_EQ(map.GetValue(Num(0)), Num(5));
        ASSERT_NE(map.GetItem(Num(3)), nullptr);
        EXPECT_EQ(map.GetItem(Num(3))->Value(), nullptr);
        EXPECT_EQ(map.Insert(Num(0), Num(0)), 0u);
        EXPECT_EQ(map.Size(), 2u);
        EXPECT_EQ(map.GetValue(Num(0)), Num(5));
        EXPECT_EQ(map.Remove(Num(0)), 1u);
        EXPECT_EQ(map.GetItem(Num(0)), nullptr);
    }
}

TEST(MapTest, KeyKindsCompareAsTheirKind)
{
    char clk_upper[] = "Clk";
    char clk_lower[] = "clk";
    char clk_copy[] = "clk";
    struct Row {
        unsigned kind;
        const void *first, *second;
        unsigned second_is_new;
    } rows[] = {
        {STRING_HASH, clk_upper, clk_lower, 1},
        {STRING_HASH, clk_lower, clk_copy, 0},
        {STRING_NOCASE_HASH, clk_upper, clk_lower, 0},
        {POINTER_HASH, clk_lower, clk_copy, 1},
        {POINTER_HASH, clk_lower, clk_lower, 0},
        {NUMBER_HASH, Num(0x100000001ull), Num(1), 1}, // hashes alike, differ as values
    };
    for (unsigned capacity : {2u, 16u}) {
        for (const Row &row : rows) {
            SCOPED_TRACE(testing::Message() << "kind " << row.kind << " capacity " << capacity);
            Map map(row.kind, capacity);
            EXPECT_EQ(map.HashType(), row.kind);
            EXPECT_EQ(map.Insert(row.first, Num(1)), 1u);
            EXPECT_EQ(map.Insert(row.second, Num(2)), row.second_is_new);
            EXPECT_EQ(map.Size(), 1u + row.second_is_new);
            EXPECT_EQ(map.GetValue(row.second), Num(row.second_is_new ? 2 : 1));
        }
    }
}

TEST(MapTest, BuiltInHashes)
{
    EXPECT_EQ(HashString("a"), 177670u);
    EXPECT_EQ(HashString(""), 5381u);
    EXPECT_EQ(HashString("\xff"), 5381u * 33 + 255); // bytes count as unsigned
    EXPECT_EQ(HashString(nullptr), 0u);
    EXPECT_EQ(HashStringNoCase("ClK"), HashString("clk"));
    EXPECT_EQ(HashPointer(Num(0x1234567890ull)), 0x34567890u >> 2);
    EXPECT_EQ(HashNumber(Num(0x1234567890ull)), 0x34567890u);
    EXPECT_EQ(HashString("ab", "ab"), 1u);
    EXPECT_EQ(HashString("ab", "abc"), 0u);
    EXPECT_EQ(HashStringNoCase("AB", "ab"), 1u);
    EXPECT_EQ(HashString(nullptr, "ab"), 0u);
}

// The string hash of keys past a word of eight bytes (hashed a word at a time) is still
// h * 33 + byte from 5381: every length across several words, keys at every alignment, bytes
// that carry the most in each lane (0xff) and low ones; the hash of a table of words made at
// compile time is the one a look-up computes at run time.
TEST(MapTest, StringHashOfLongKeysStepsByteByByte)
{
    auto stepwise = [](const std::string &text) {
        unsigned h = 5381;
        for (unsigned char c : text) h = h * 33 + c;
        return h;
    };
    const std::string fill = "\xff\x01z\x80\xfe" "A_9\x7f\xff\xff\xff\xff\xff\xff\xff\xff\x02";
    for (unsigned length = 0; length <= 40; length++) {
        std::string text;
        for (unsigned i = 0; i < length; i++) text += fill[(i * 7 + length) % fill.size()];
        for (unsigned offset = 0; offset < 8; offset++) {
            SCOPED_TRACE(testing::Message() << "length " << length << ", offset " << offset);
            const std::string shifted = std::string(offset, '#') + text;
            const char *key = shifted.c_str() + offset;
            EXPECT_EQ(StringKeyHash(key), stepwise(text));
            EXPECT_EQ(StringKeyHash(key, length), stepwise(text));
            EXPECT_EQ(HashString(key), stepwise(text));
        }
    }
    constexpr unsigned at_compile_time = StringKeyHash("veri_create_non_escaped_names", 29);
    const std::string at_run_time = "veri_create_non_escaped_names";
    EXPECT_EQ(StringKeyHash(at_run_time.c_str()), at_compile_time);
    EXPECT_EQ(at_compile_time, stepwise(at_run_time));
}

// A look-up with the key's hash given finds what GetItem finds, with and without a bucket
// table: equal keys at other addresses, keys that are prefixes of each other, absent and
// removed keys, and the newest of several entries of one key.
TEST(MapTest, LookupWithKnownHashAgreesWithGetItem)
{
    const std::vector<std::string> stored = {"a", "ab", "abc", "clk", "clk_en", "b", "rst_n", "q", "d", "data"};
    const std::vector<std::string> probes = {"a", "ab", "abc", "abcd", "", "clk", "clk_e", "zz", "data", "rst_n"};
    for (unsigned count : {1u, 3u, 5u, 6u, 10u}) {
        SCOPED_TRACE(testing::Message() << count << " keys");
        Map map(STRING_HASH);
        for (unsigned i = 0; i < count; i++) map.Insert(stored[i].c_str(), Num(i + 1));
        map.Insert(stored[0].c_str(), Num(100), 0, 1); // a second entry of the first key
        map.Remove(stored[count - 1].c_str());         // the newest entry of the last key goes
        for (const std::string &probe : probes) {
            const std::string copy = probe; // equal text, another address
            EXPECT_EQ(StringKeyHash(copy.c_str()), HashString(copy.c_str())) << probe;
            EXPECT_EQ(map.GetItemWithHash(copy.c_str(), StringKeyHash(copy.c_str())), map.GetItem(copy.c_str()))
                << probe;
        }
    }
}

// A string look-up answers the entry of the whole text, whatever the other keys share with
// it (first characters, prefixes) and whether or not the map has a bucket table; keys of
// equal text at another address, and the empty key, are found; a case-blind map matches
// keys that differ in the case of their first character.
TEST(MapTest, StringLookupComparesWholeText)
{
    const std::vector<std::string> stored = {"", "c", "clk", "clk_en", "cnt", "Clk", "d", "data", "dat"};
    struct Row {
        unsigned kind;
        const char *probe;
        int index; // position in stored of the entry found, -1 for none
    } rows[] = {
        {STRING_HASH, "", 0},          {STRING_HASH, "c", 1},        {STRING_HASH, "clk", 2},
        {STRING_HASH, "clk_en", 3},    {STRING_HASH, "cnt", 4},      {STRING_HASH, "Clk", 5},
        {STRING_HASH, "dat", 8},       {STRING_HASH, "clk_e", -1},   {STRING_HASH, "cl", -1},
        {STRING_HASH, "cnt0", -1},     {STRING_HASH, "x", -1},       {STRING_HASH, "CLK", -1},
        {STRING_NOCASE_HASH, "CLK_EN", 3}, {STRING_NOCASE_HASH, "DATA", 7},
    };
    for (unsigned count : {3u, 5u, 9u}) { // 9 keys have a bucket table, 3 and 5 none
        for (const Row &row : rows) {
            // Case-blind, "Clk" would answer for "clk": left out of those maps.
            Map map(row.kind);
            for (unsigned i = 0; i < count; i++)
                if (row.kind == STRING_HASH || stored[i] != "Clk") map.Insert(stored[i].c_str(), Num(i + 1));
            const std::string probe = row.probe; // equal text at another address
            const int expected = row.index < (int)count ? row.index : -1;
            SCOPED_TRACE(testing::Message() << "kind " << row.kind << " keys " << count << " probe '" << probe << "'");
            EXPECT_EQ(map.GetValue(probe.c_str()), expected < 0 ? nullptr : Num((uintptr_t)expected + 1));
        }
    }
}

// Records are keyed by one field; a custom callback hashes and compares it.
struct Record {
    unsigned id;
    const char *label;
};

static unsigned RecordHash(const void *key, const void *other)
{
    if (!key) return 0;
    const Record *a = (const Record *)key;
    if (!other) return a->id * 7u;
    return a->id == ((const Record *)other)->id ? 1 : 0;
}

TEST(MapTest, CustomCallback)
{
    Record r1{1, "one"}, r2{2, "two"}, r1_again{1, "uno"};
    Map map(RecordHash, 8);
    EXPECT_EQ(map.HashType(), 0u);
    EXPECT_EQ(map.Insert(&r1, Num(1)), 1u);
    EXPECT_EQ(map.Insert(&r2, Num(2)), 1u);
    EXPECT_EQ(map.Insert(&r1_again, Num(3)), 0u);
    EXPECT_EQ(map.GetValue(&r1_again), Num(1));
    EXPECT_EQ(map.GetItem(&r1_again)->Key(), (void *)&r1);
}

static unsigned LabelHash(const void *key, const void *other)
{
    if (!key) return 0;
    const Record *a = (const Record *)key;
    if (!other) return HashString(a->label);
    return HashString(a->label, ((const Record *)other)->label);
}

// Tables of different callbacks, made in turn and copied, each keep their own: records of one
// id and two labels are one key by id and two by label.
TEST(MapTest, EachTableKeepsItsCallback)
{
    Record r1{1, "one"}, r1_again{1, "uno"}, r2_one{2, "one"};
    Map by_id(RecordHash, 8), by_label(LabelHash, 8), by_id_too(RecordHash);
    for (Map *map : {&by_id, &by_label, &by_id_too}) {
        map->Insert(&r1, Num(1));
        map->Insert(&r1_again, Num(2));
        map->Insert(&r2_one, Num(3));
    }
    for (const Map *original : {&by_id, &by_label, &by_id_too}) {
        Map copy(*original);
        for (const Map *map : {original, (const Map *)&copy}) {
            const unsigned labelled = original == &by_label;
            EXPECT_EQ(map->HashType(), 0u);
            EXPECT_EQ(map->Size(), 2u);
            EXPECT_EQ(map->GetValue(&r1_again), labelled ? Num(2) : Num(1));
            EXPECT_EQ(map->GetValue(&r2_one), labelled ? Num(1) : Num(3));
        }
    }
}

TEST(MapTest, LiveIndexAndPositions)
{
    for (unsigned capacity : {0u, 16u}) {
        SCOPED_TRACE(capacity);
        Map map(STRING_HASH, capacity);
        const char *keys[] = {"k0", "k1", "k2", "k3", "k4", "k5", "k6"};
        for (const char *k : keys) map.Insert(k, k);
        EXPECT_EQ(map.IndexOf("absent"), 0u);
        EXPECT_EQ(map.IndexOf("k0"), 0u);
        EXPECT_EQ(map.IndexOf("k6"), 6u);
        map.Remove("k1");
        map.Remove("k4");
        // Walk order is now k0 k2 k3 k5 k6; both halves of GetItemAt count around the holes.
        const char *expected[] = {"k0", "k2", "k3", "k5", "k6"};
        ASSERT_EQ(map.Size(), 5u);
        for (unsigned i = 0; i < 5; i++) {
            EXPECT_STREQ((const char *)map.GetKeyAt(i), expected[i]) << i;
            EXPECT_STREQ((const char *)map.GetValueAt(i), expected[i]) << i;
            EXPECT_EQ(map.IndexOf(expected[i]), i) << i;
            EXPECT_EQ(map.IndexOfItem(map.GetItemAt(i)), i) << i;
        }
        EXPECT_EQ(map.IndexOfItem(nullptr), 0u);
    }
}

TEST(MapTest, RemoveItemRefusesForeignAndFreedSlots)
{
    Map map(NUMBER_HASH, 16);
    Map other(NUMBER_HASH, 16);
    map.Insert(Num(1), Num(1));
    other.Insert(Num(1), Num(1));
    MapItem *item = map.GetItem(Num(1));
    EXPECT_EQ(map.RemoveItem(nullptr), 0u);
    EXPECT_EQ(map.RemoveItem(other.GetItem(Num(1))), 0u);
    EXPECT_EQ(map.Remove(Num(2)), 0u);
    EXPECT_EQ(map.RemoveItem(item), 1u);
    EXPECT_EQ(map.RemoveItem(item), 0u); // now free
    EXPECT_EQ(map.Size(), 0u);
    EXPECT_EQ(other.Size(), 1u);
}

TEST(MapTest, WalkToleratesRemovalOfTheCurrentEntry)
{
    for (unsigned capacity : {0u, 16u}) {
        SCOPED_TRACE(capacity);
        Map map(STRING_HASH, capacity);
        for (const char *k : {kA, kB, kC, kD, kE}) map.Insert(k, Num(1));
        // Remove every other entry as it is visited.
        std::string seen;
        bool remove = true;
        MapIterator iter;
        for (iter.First(&map); MapItem *item = iter.Item(); iter.Next()) {
            seen += (const char *)item->Key();
            if (remove) {
                EXPECT_EQ(map.RemoveItem(item), 1u);
            }
            remove = !remove;
        }
        EXPECT_EQ(seen, "abcde");
        EXPECT_EQ(Walk(map), "bd");
        // Emptying the map entry by entry during a walk visits each once.
        seen.clear();
        for (iter.First(&map); MapItem *item = iter.Item(); iter.Next()) {
            seen += (const char *)item->Key();
            EXPECT_EQ(map.Remove(item->Key()), 1u);
        }
        EXPECT_EQ(seen, "bd");
        EXPECT_EQ(map.Size(), 0u);
    }
}

TEST(MapTest, WalkSeesInsertionsAfterItsPositionOnly)
{
    Map map(STRING_HASH, 0);
    for (const char *k : {kA, kB, kC, kD}) map.Insert(k, Num(1));
    map.Remove("a"); // freed before the walk's position
    map.Remove("d"); // freed after it, and freed last
    std::string seen;
    MapIterator iter;
    for (iter.First(&map); MapItem *item = iter.Item(); iter.Next()) {
        seen += (const char *)item->Key();
        if (((const char *)item->Key())[0] == 'b') {
            map.Insert(kE, Num(1)); // takes d's slot, after the position: visited
            map.Insert(kF, Num(1)); // takes a's slot, before it: not visited
        }
    }
    EXPECT_EQ(seen, "bce");
    EXPECT_EQ(Walk(map), "fbce");
}

TEST(MapTest, WalkSurvivesGrowthAndVisitsAppendedEntries)
{
    Map map(NUMBER_HASH, 0);
    map.Insert(Num(1), Num(1));
    map.Insert(Num(2), Num(1));
    std::vector<uintptr_t> seen;
    MapIterator iter;
    for (iter.First(&map); MapItem *item = iter.Item(); iter.Next()) {
        const uintptr_t k = (uintptr_t)item->Key();
        seen.push_back(k);
        if (k < 10) map.Insert(Num(k + 10), Num(1)); // grows the map under the walk
    }
    EXPECT_EQ(seen, (std::vector<uintptr_t>{1, 2, 11, 12}));
    EXPECT_EQ(ShapeOf(map).capacity, 5u);
}

TEST(MapTest, IteratorCountsAndEnds)
{
    Map map(STRING_HASH, 0);
    for (const char *k : {kA, kB, kC}) map.Insert(k, Num(1));
    map.Remove("b");
    MapIterator iter;
    EXPECT_EQ(iter.First(&map), 0u);
    EXPECT_STREQ((const char *)iter.Item()->Key(), "a");
    EXPECT_EQ(iter.Next(), 1u);
    EXPECT_STREQ((const char *)iter.Item()->Key(), "c");
    EXPECT_EQ(iter.Next(), 2u);
    EXPECT_EQ(iter.Item(), nullptr);
    EXPECT_EQ(iter.Last(&map), 1u);
    EXPECT_STREQ((const char *)iter.Item()->Key(), "c");
    EXPECT_EQ(iter.Previous(), 0u);
    EXPECT_STREQ((const char *)iter.Item()->Key(), "a");
    iter.Previous();
    EXPECT_EQ(iter.Item(), nullptr);

    // An absent or empty map walks as empty.
    EXPECT_EQ(iter.First(nullptr), 0u);
    EXPECT_EQ(iter.Item(), nullptr);
    EXPECT_EQ(iter.Next(), 0u);
    Map empty(STRING_HASH, 0);
    iter.First(&empty);
    EXPECT_EQ(iter.Item(), nullptr);
    EXPECT_EQ(iter.Next(), 0u);
    iter.Last(&empty);
    EXPECT_EQ(iter.Item(), nullptr);
}

TEST(MapTest, IteratorSetValue)
{
    Map map(STRING_HASH, 0);
    for (const char *k : {kA, kB}) map.Insert(k, Num(1));
    MapIterator iter;
    for (iter.First(&map); iter.Item(); iter.Next()) iter.SetValue(Num(7));
    EXPECT_EQ(map.GetValue("a"), Num(7));
    EXPECT_EQ(map.GetValue("b"), Num(7));

    AssertRecorder recorder;
    iter.SetValue(Num(8)); // past the end
    EXPECT_EQ(AssertRecorder::Failed(), (std::vector<std::string>{"_map && _idx<_map->_entry_size"}));
}

TEST(MapTest, CopyKeepsOrderAndFindsOldestDuplicateFirst)
{
    Map map(NUMBER_HASH, 8);
    for (uintptr_t k = 1; k <= 5; k++) map.Insert(Num(k), Num(k));
    map.Insert(Num(3), Num(30), 0, 1);
    map.Remove(Num(2));
    map.Remove(Num(4));
    Map copy(map);
    EXPECT_EQ(copy.Size(), map.Size());
    EXPECT_EQ(copy.HashType(), (unsigned)NUMBER_HASH);
    EXPECT_EQ(ShapeOf(copy).capacity, ShapeOf(map).capacity);
    for (unsigned i = 0; i < map.Size(); i++) {
        EXPECT_EQ(copy.GetKeyAt(i), map.GetKeyAt(i)) << i;
        EXPECT_EQ(copy.GetValueAt(i), map.GetValueAt(i)) << i;
    }
    EXPECT_EQ(map.GetValue(Num(3)), Num(30));
    EXPECT_EQ(copy.GetValue(Num(3)), Num(3));
    EXPECT_EQ(copy.GetNextSameKeyItem(copy.GetItem(Num(3)))->Value(), Num(30));
    // The original reuses the slot freed last (4's), the copy the lowest freed one (2's).
    map.Insert(Num(9), Num(9));
    copy.Insert(Num(9), Num(9));
    EXPECT_EQ(map.IndexOf(Num(9)), 2u);
    EXPECT_EQ(copy.IndexOf(Num(9)), 1u);

    // A small copy keeps the backward scan, so it also finds the newest duplicate.
    Map small(NUMBER_HASH, 0);
    small.Insert(Num(1), Num(1));
    small.Insert(Num(1), Num(2), 0, 1);
    Map small_copy(small);
    EXPECT_EQ(small_copy.GetValue(Num(1)), Num(2));
}

// A table holds no storage before its first entry: every query, a copy, a reset and a walk
// of a never-filled map answer as for an empty one, and the first entries then land in order
// (both with the backward scan and with bucket chains from the start).
TEST(MapTest, NeverFilledMapAnswersAsEmptyThenFills)
{
    for (unsigned capacity : {0u, 5u, 6u, 64u}) {
        SCOPED_TRACE(capacity);
        Map map(STRING_HASH, capacity);
        EXPECT_EQ(map.Size(), 0u);
        EXPECT_EQ(map.GetValue("a"), nullptr);
        EXPECT_EQ(map.GetItem("a"), nullptr);
        EXPECT_EQ(map.Remove("a"), 0u);
        EXPECT_EQ(map.IndexOf("a"), 0u);
        EXPECT_EQ(Walk(map), "");
        EXPECT_EQ(WalkBackwards(map), "");
        Map copy(map);
        EXPECT_EQ(copy.Size(), 0u);
        EXPECT_EQ(copy.MemoryUsage(), map.MemoryUsage());
        map.Reset();
        for (Map *m : {&map, &copy}) {
            m->Insert(kC, Num(3));
            m->Insert(kA, Num(1));
            EXPECT_EQ(m->Insert(kC, Num(9)), 0u);
            EXPECT_EQ(Walk(*m), "ca");
            EXPECT_EQ(m->GetValue("c"), Num(3));
            EXPECT_EQ(m->IndexOf("a"), 1u);
        }
        EXPECT_EQ(ShapeOf(map).buckets, capacity >= 6);
    }
}

TEST(MapTest, ResetKeepsCapacity)
{
    Map map(STRING_HASH, 0);
    for (const char *k : {kA, kB, kC, kD, kE, kF}) map.Insert(k, Num(1));
    map.Remove("c");
    const unsigned long bytes = map.MemoryUsage();
    map.Reset();
    EXPECT_EQ(map.Size(), 0u);
    EXPECT_FALSE(map.HasGarbage());
    EXPECT_EQ(map.MemoryUsage(), bytes);
    EXPECT_EQ(Walk(map), "");
    EXPECT_EQ(map.GetValue("a"), nullptr);
    map.Insert(kB, Num(1));
    map.Insert(kA, Num(1));
    EXPECT_EQ(Walk(map), "ba");
}

TEST(MapTest, MisuseTripsChecks)
{
    AssertRecorder recorder;
    Map bad(9, 0);
    EXPECT_EQ(AssertRecorder::Failed(), (std::vector<std::string>{"compare_func"}));
    EXPECT_EQ(bad.Insert(Num(1), Num(1)), 1u); // still usable
    AssertRecorder::Failed().clear();
    EXPECT_EQ(bad.GetItemAt(1), nullptr);
    EXPECT_EQ(bad.GetKeyAt(5), nullptr);
    EXPECT_EQ(AssertRecorder::Failed(), (std::vector<std::string>{"idx < _size", "idx < _size"}));
}

// Reserve takes the table to the capacity that inserting one by one would reach, with the
// entries at their slots: the walk order, the duplicates' newest-first order and the later
// growth are as without it. A table with freed slots is left as it is.
TEST(MapTest, ReserveReachesTheGrownCapacityKeepingOrder)
{
    struct Row {
        unsigned before, reserved, after; // inserts before Reserve, its count, inserts after
    } rows[] = {{0, 0, 0}, {0, 1, 1}, {0, 5, 5}, {0, 6, 9}, {2, 1, 1}, {3, 40, 40},
                {5, 17, 30}, {10, 11, 11}, {1, 1000, 1000}, {7, 3, 0}, {43, 1, 50}};
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.before) + " + " + std::to_string(row.reserved));
        Map reserved(NUMBER_HASH, 0), plain(NUMBER_HASH, 0);
        // Key 7 three times, so that the chains keep newest-first through the rebuild.
        auto fill = [](Map &map, unsigned from, unsigned to) {
            for (unsigned i = from; i < to; i++) map.Insert(Num(i % 9 == 7 && i < 30 ? 7 : 100 + i), Num(i + 1), 0, 1);
        };
        fill(reserved, 0, row.before);
        reserved.Reserve(row.reserved);
        fill(plain, 0, row.before + row.reserved);
        if (row.reserved) {
            EXPECT_EQ(ShapeOf(reserved).capacity, ShapeOf(plain).capacity);
        }
        EXPECT_EQ(ShapeOf(reserved).buckets, ShapeOf(plain).buckets || (row.before == 0 && row.reserved >= 6));
        fill(reserved, row.before, row.before + row.after);
        Map again(NUMBER_HASH, 0);
        fill(again, 0, row.before + row.after);
        ASSERT_EQ(reserved.Size(), again.Size());
        if (row.after >= row.reserved) {
            EXPECT_EQ(ShapeOf(reserved).capacity, ShapeOf(again).capacity);
        }
        for (unsigned i = 0; i < reserved.Size(); i++) EXPECT_EQ(reserved.GetItemAt(i)->Value(), again.GetItemAt(i)->Value());
        std::vector<void *> dups, expected;
        for (MapItem *item = reserved.GetItem(Num(7)); item; item = reserved.GetNextSameKeyItem(item)) dups.push_back(item->Value());
        for (MapItem *item = again.GetItem(Num(7)); item; item = again.GetNextSameKeyItem(item)) expected.push_back(item->Value());
        EXPECT_EQ(dups, expected);
        for (unsigned i = 0; i < row.before + row.after; i++) {
            if (i % 9 != 7 || i >= 30) {
                EXPECT_EQ(reserved.GetValue(Num(100 + i)), Num(i + 1));
            }
        }
    }
    // Freed slots: no change, and they are still taken first.
    Map holey(STRING_HASH, 0);
    holey.Insert(kA, Num(1));
    holey.Insert(kB, Num(2));
    holey.Insert(kC, Num(3));
    holey.Remove("b");
    const unsigned long capacity = ShapeOf(holey).capacity;
    holey.Reserve(100);
    EXPECT_EQ(ShapeOf(holey).capacity, capacity);
    holey.Insert(kD, Num(4));
    EXPECT_EQ(Walk(holey), "adc");
}

// ShrinkToFit takes the slot array down to the most slots of the smallest block that holds
// the entries: the walk, the newest-first duplicates and every look-up answer as in a map that
// never shrank, with and without chains afterwards, and later entries grow it again. A map
// with freed slots, an empty one and one already fitting are left as they are.
TEST(MapTest, ShrinkToFitKeepsSlotsAndChainOrder)
{
    struct Row {
        unsigned capacity, entries, after; // initial capacity, inserts before the shrink, after it
    } rows[] = {{0, 1, 0}, {8, 1, 3}, {8, 3, 0}, {8, 5, 2}, {16, 6, 0}, {64, 33, 0},
                {0, 33, 40}, {0, 64, 1}, {200, 7, 100}, {0, 10, 0}};
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.capacity) + ": " + std::to_string(row.entries));
        Map shrunk(NUMBER_HASH, row.capacity), plain(NUMBER_HASH, row.capacity);
        // Key 7 several times, so that the rebuilt chains must keep newest first.
        auto fill = [](Map &map, unsigned from, unsigned to) {
            for (unsigned i = from; i < to; i++) map.Insert(Num(i % 4 == 1 ? 7 : 100 + i), Num(i + 1), 0, 1);
        };
        fill(shrunk, 0, row.entries);
        fill(plain, 0, row.entries);
        const unsigned long before = ShapeOf(shrunk).capacity;
        shrunk.ShrinkToFit();
        const unsigned long fitting = BlockPool::BlockBytes(row.entries * sizeof(MapItem)) / sizeof(MapItem);
        EXPECT_EQ(ShapeOf(shrunk).capacity, fitting < before ? fitting : before);
        EXPECT_GE(ShapeOf(shrunk).capacity, row.entries);
        fill(shrunk, row.entries, row.entries + row.after);
        fill(plain, row.entries, row.entries + row.after);
        ASSERT_EQ(shrunk.Size(), plain.Size());
        for (unsigned i = 0; i < shrunk.Size(); i++) EXPECT_EQ(shrunk.GetItemAt(i)->Value(), plain.GetItemAt(i)->Value());
        std::vector<void *> dups, expected;
        for (MapItem *item = shrunk.GetItem(Num(7)); item; item = shrunk.GetNextSameKeyItem(item)) dups.push_back(item->Value());
        for (MapItem *item = plain.GetItem(Num(7)); item; item = plain.GetNextSameKeyItem(item)) expected.push_back(item->Value());
        EXPECT_EQ(dups, expected);
        for (unsigned i = 0; i < row.entries + row.after; i++) {
            if (i % 4 != 1) {
                EXPECT_EQ(shrunk.GetValue(Num(100 + i)), Num(i + 1));
            }
        }
        EXPECT_EQ(shrunk.GetValue(Num(99)), nullptr);
    }
    // Freed slots stay, and are still taken first; an empty map keeps its capacity.
    Map holey(STRING_HASH, 40);
    holey.Insert(kA, Num(1));
    holey.Insert(kB, Num(2));
    holey.Insert(kC, Num(3));
    holey.Remove("b");
    holey.ShrinkToFit();
    EXPECT_EQ(ShapeOf(holey).capacity, 40u);
    holey.Insert(kD, Num(4));
    EXPECT_EQ(Walk(holey), "adc");
    Map empty(STRING_HASH, 40);
    empty.ShrinkToFit();
    empty.Insert(kE, Num(5));
    EXPECT_EQ(ShapeOf(empty).capacity, 40u);
    // A shrunk string map finds its keys through the rebuilt chains and walks both ways.
    Map names(STRING_HASH, 64);
    for (const char *key : {kA, kB, kC, kD, kE, kF, kA}) names.Insert(key, Num(key[0]), 0, 1);
    names.ShrinkToFit();
    EXPECT_LT(ShapeOf(names).capacity, 64u);
    EXPECT_EQ(Walk(names), "abcdefa");
    EXPECT_EQ(WalkBackwards(names), "afedcba");
    EXPECT_EQ(names.GetItem("f")->Value(), Num('f'));
    EXPECT_EQ(names.GetNextSameKeyItem(names.GetItem("a")), names.GetItemAt(0));
}

// A map whose last entry leaves starts afresh, however it was emptied: it answers and fills
// as a new map of its capacity (walk order both ways, positions, newest-first duplicates, no
// freed slots), removed keys stay absent, and growth and Reserve work from the first slot.
TEST(MapTest, EmptiedMapStartsAfresh)
{
    enum How { BY_KEY, BY_ITEM, IN_FORWARD_WALK, IN_BACKWARD_WALK, FROM_THE_MIDDLE };
    struct Row {
        unsigned capacity;
        const char *keys;   // inserted first
        How how;            // how they are all removed
        const char *refill; // inserted afterwards; a repeated letter is a further entry
    } rows[] = {
        {0, "a", BY_KEY, "b"},
        {0, "ab", BY_KEY, "ba"},
        {0, "abcd", BY_ITEM, "dcb"},
        {0, "abcde", IN_FORWARD_WALK, "edcbaf"}, // grows past the old capacity
        {0, "abcde", IN_BACKWARD_WALK, "cc"},
        {0, "abcdef", FROM_THE_MIDDLE, "fab"},
        {16, "abcdef", BY_KEY, "bbfa"},
        {16, "abcdef", IN_FORWARD_WALK, "ffedcba"},
        {16, "abc", IN_BACKWARD_WALK, "cab"},
        {16, "abcdefghijklmn", FROM_THE_MIDDLE, "nma"},
        {6, "abcdef", BY_ITEM, "abcdefghijk"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.capacity) + " " + row.keys + " then " + row.refill);
        static char letters[26][2];
        auto key = [](char c) {
            letters[c - 'a'][0] = c;
            return (const char *)letters[c - 'a'];
        };
        Map map(STRING_HASH, row.capacity);
        for (const char *p = row.keys; *p; p++) map.Insert(key(*p), Num((uintptr_t)*p));
        const std::string keys = row.keys;
        MapIterator iter;
        switch (row.how) {
        case BY_KEY:
            for (char c : keys) EXPECT_EQ(map.Remove(key(c)), 1u);
            break;
        case BY_ITEM:
            while (map.Size()) EXPECT_EQ(map.RemoveItem(map.GetItemAt(map.Size() - 1)), 1u);
            break;
        case IN_FORWARD_WALK:
        case IN_BACKWARD_WALK: {
            std::string seen;
            const bool forward = row.how == IN_FORWARD_WALK;
            for (forward ? iter.First(&map) : iter.Last(&map); MapItem *item = iter.Item();
                 forward ? iter.Next() : iter.Previous()) {
                seen += (const char *)item->Key();
                EXPECT_EQ(map.RemoveItem(item), 1u);
            }
            EXPECT_EQ(seen, forward ? keys : std::string(keys.rbegin(), keys.rend()));
            break;
        }
        case FROM_THE_MIDDLE: // the middle one last, so the emptying frees a slot inside the used part
            for (size_t i = 0; i < keys.size(); i++) {
                if (i != keys.size() / 2) {
                    EXPECT_EQ(map.Remove(key(keys[i])), 1u);
                }
            }
            EXPECT_TRUE(map.HasGarbage());
            EXPECT_EQ(map.Remove(key(keys[keys.size() / 2])), 1u);
            break;
        }
        EXPECT_EQ(map.Size(), 0u);
        EXPECT_FALSE(map.HasGarbage());
        EXPECT_EQ(Walk(map), "");
        EXPECT_EQ(WalkBackwards(map), "");
        const Shape emptied = ShapeOf(map);
        Map fresh(STRING_HASH, (unsigned)emptied.capacity);
        for (const char *p = row.refill; *p; p++) {
            map.Insert(key(*p), Num((uintptr_t)*p + 100 * (unsigned)(p - row.refill)), 0, 1);
            fresh.Insert(key(*p), Num((uintptr_t)*p + 100 * (unsigned)(p - row.refill)), 0, 1);
        }
        EXPECT_FALSE(map.HasGarbage());
        EXPECT_EQ(Walk(map), Walk(fresh));
        EXPECT_EQ(WalkBackwards(map), WalkBackwards(fresh));
        EXPECT_EQ(ShapeOf(map).capacity, ShapeOf(fresh).capacity);
        EXPECT_EQ(ShapeOf(map).buckets, ShapeOf(fresh).buckets);
        ASSERT_EQ(map.Size(), fresh.Size());
        for (unsigned i = 0; i < map.Size(); i++) {
            EXPECT_EQ(map.GetValueAt(i), fresh.GetValueAt(i)) << i;
            EXPECT_EQ(map.IndexOfItem(map.GetItemAt(i)), i) << i;
        }
        for (char c : keys + row.refill) {
            std::vector<void *> got, want;
            for (MapItem *item = map.GetItem(key(c)); item; item = map.GetNextSameKeyItem(item)) got.push_back(item->Value());
            for (MapItem *item = fresh.GetItem(key(c)); item; item = fresh.GetNextSameKeyItem(item)) want.push_back(item->Value());
            EXPECT_EQ(got, want) << c; // removed keys: both empty
            EXPECT_EQ(map.IndexOf(key(c)), fresh.IndexOf(key(c))) << c;
        }
        // Emptied again, it can reserve room (a map with freed slots cannot).
        while (map.Size()) map.RemoveItem(map.GetItemAt(0));
        map.Reserve(200);
        EXPECT_GE(ShapeOf(map).capacity, 200u);
        map.Insert(kB, Num(1));
        map.Insert(kA, Num(2));
        EXPECT_EQ(Walk(map), "ba");
        EXPECT_EQ(map.IndexOf("a"), 1u);
    }
}

// Iterators are slot positions: across an emptying, a forward walk goes on with the slots
// after its own (entries the refill puts there are visited, those before it are not), a
// backward walk with the slots before it, and an iterator left on a removed entry ends.
TEST(MapTest, IteratorsAcrossAnEmptying)
{
    struct Row {
        const char *keys;
        bool forward;
        char at;            // the entry during whose visit every entry is removed
        const char *refill; // then inserted
        const char *seen;   // the whole walk
        const char *after;  // the map afterwards
    } rows[] = {
        {"a", true, 'a', "de", "ae", "de"},
        {"abc", true, 'c', "de", "abc", "de"},
        {"abc", true, 'c', "defg", "abcg", "defg"},
        {"abc", true, 'a', "d", "a", "d"},
        {"abc", true, 'a', "def", "aef", "def"},
        {"abc", false, 'a', "de", "cba", "de"},
        {"abc", false, 'c', "de", "ced", "de"},
        {"abc", false, 'b', "def", "cbd", "def"},
    };
    for (const Row &row : rows) {
        for (unsigned capacity : {0u, 16u}) {
            SCOPED_TRACE(std::string(row.keys) + (row.forward ? " forward at " : " backward at ") + row.at + " then " +
                         row.refill + " capacity " + std::to_string(capacity));
            static char letters[26][2];
            auto key = [](char c) {
                letters[c - 'a'][0] = c;
                return (const char *)letters[c - 'a'];
            };
            Map map(STRING_HASH, capacity);
            for (const char *p = row.keys; *p; p++) map.Insert(key(*p), Num(1));
            std::string seen;
            MapIterator iter;
            for (row.forward ? iter.First(&map) : iter.Last(&map); MapItem *item = iter.Item();
                 row.forward ? iter.Next() : iter.Previous()) {
                const char c = ((const char *)item->Key())[0];
                seen += c;
                if (c != row.at) continue;
                for (const char *p = row.keys; *p; p++) map.Remove(key(*p));
                EXPECT_EQ(map.Size(), 0u);
                for (const char *p = row.refill; *p; p++) map.Insert(key(*p), Num(2));
            }
            EXPECT_EQ(seen, row.seen);
            EXPECT_EQ(Walk(map), row.after);
        }
    }
    // An iterator kept on an entry while the map is emptied elsewhere ends there.
    Map map(STRING_HASH, 0);
    for (const char *k : {kA, kB, kC}) map.Insert(k, Num(1));
    MapIterator iter;
    iter.First(&map);
    iter.Next();
    for (const char *k : {"a", "b", "c"}) map.Remove(k);
    EXPECT_EQ(iter.Item(), nullptr);
    iter.Next();
    EXPECT_EQ(iter.Item(), nullptr);
    map.Insert(kD, Num(1));
    AssertRecorder recorder;
    iter.SetValue(Num(9)); // refused: not a slot of the map's used part
    EXPECT_EQ(AssertRecorder::Failed(), (std::vector<std::string>{"_map && _idx<_map->_entry_size"}));
    EXPECT_EQ(map.GetValue("d"), Num(1));
}

// Keys entered before and after the table takes chains stay found through growth, removal
// from the middle of chains, reuse of freed slots and copying, for each key kind; keys of
// the same chain and hash differ only in their text.
TEST(MapTest, KeysStayFoundAcrossChainChanges)
{
    struct Row {
        unsigned kind;
        unsigned capacity;
        unsigned count;
        unsigned chain_shift = 0; // ShareChains before the first entry
        bool scan_small = false;  // ScanSmall before the first entry
    } rows[] = {
        {STRING_HASH, 0, 5},   {STRING_HASH, 0, 7},   {STRING_HASH, 0, 300}, {STRING_HASH, 6, 40},
        {STRING_NOCASE_HASH, 0, 50}, {STRING_NOCASE_HASH, 11, 12}, {POINTER_HASH, 0, 60},
        {NUMBER_HASH, 0, 100},
        // Shared chains: kept through growth, removal, reuse of freed slots and the copy.
        {POINTER_HASH, 26, 26, 2}, {POINTER_HASH, 0, 60, 2}, {STRING_HASH, 0, 300, 3},
        {STRING_NOCASE_HASH, 7, 50, 2}, {NUMBER_HASH, 6, 100, 7},
        // Scanned below 32 slots, chained from the growth past them on.
        {POINTER_HASH, 26, 26, 2, true}, {POINTER_HASH, 0, 60, 0, true}, {STRING_HASH, 31, 40, 0, true},
        {NUMBER_HASH, 0, 20, 0, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.kind) + " " + std::to_string(row.capacity) + " " + std::to_string(row.count) +
                     " " + std::to_string(row.chain_shift) + (row.scan_small ? " scanned" : ""));
        const bool strings = row.kind == STRING_HASH || row.kind == STRING_NOCASE_HASH;
        std::vector<std::string> texts, absent;
        for (unsigned i = 0; i < row.count; i++) texts.push_back("w" + std::to_string(i) + "[7]");
        for (unsigned i = 0; i < row.count; i++) absent.push_back("w" + std::to_string(i) + "[8]");
        std::vector<char> cells(row.count);
        auto key = [&](unsigned i) -> const void * {
            if (strings) return texts[i].c_str();
            if (row.kind == POINTER_HASH) return &cells[i];
            return Num(((uintptr_t)i << 33) + 1);
        };
        Map map(row.kind, row.capacity);
        map.ShareChains(row.chain_shift);
        if (row.scan_small) map.ScanSmall();
        for (unsigned i = 0; i < row.count; i++) EXPECT_EQ(map.Insert(key(i), Num(i + 1)), 1u);
        for (unsigned i = 0; i < row.count; i += 3) EXPECT_EQ(map.Remove(key(i)), 1u);
        for (unsigned i = 0; i < row.count; i += 6) EXPECT_EQ(map.Insert(key(i), Num(i + 1000)), 1u);
        auto value_of = [](unsigned i) -> void * {
            if (i % 6 == 0) return Num(i + 1000);
            return i % 3 ? Num(i + 1) : nullptr;
        };
        Map copy(map);
        EXPECT_EQ(copy.MemoryUsage(), map.MemoryUsage());
        for (const Map *m : {&map, &copy}) {
            for (unsigned i = 0; i < row.count; i++) {
                EXPECT_EQ(m->GetValue(key(i)), value_of(i)) << i;
                if (strings) {
                    EXPECT_EQ(m->GetValue(absent[i].c_str()), nullptr) << i;
                }
            }
        }
        if (row.kind == STRING_NOCASE_HASH) {
            for (unsigned i = 0; i < row.count; i++) EXPECT_EQ(map.GetValue(("W" + texts[i].substr(1)).c_str()), value_of(i));
        }
        std::vector<void *> walk, copy_walk;
        MapIterator iter;
        for (iter.First(&map); MapItem *item = iter.Item(); iter.Next()) walk.push_back(item->Key());
        for (iter.First(&copy); MapItem *item = iter.Item(); iter.Next()) copy_walk.push_back(item->Key());
        EXPECT_EQ(copy_walk, walk);
        // The copy loses more keys and takes them back; the original is untouched.
        for (unsigned i = 1; i < row.count; i += 4) {
            if (value_of(i)) {
                EXPECT_EQ(copy.Remove(key(i)), 1u) << i;
            }
        }
        for (unsigned i = 1; i < row.count; i += 8) EXPECT_EQ(copy.Insert(key(i), Num(i + 2000)), 1u);
        for (unsigned i = 0; i < row.count; i++) {
            void *expected = i % 4 == 1 ? (i % 8 == 1 ? Num(i + 2000) : nullptr) : value_of(i);
            EXPECT_EQ(copy.GetValue(key(i)), expected) << i;
            EXPECT_EQ(map.GetValue(key(i)), value_of(i)) << i;
        }
    }
}

// Removal by a key equal to an entry's (another copy of the text, or another case where case
// is ignored) takes the newest entry of that key out, wherever it lies in its chain: the
// chain's first entry, its last or one between, with or without a bucket table.
TEST(MapTest, RemoveByEqualKeyTakesTheNewestEntryFromAnyPlaceInItsChain)
{
    struct Row {
        unsigned kind;
        unsigned count;        // keys k0, k1, ... (k1 twice, the second newer)
        unsigned chain_shift;  // long chains: most keys share one
    } rows[] = {
        {STRING_HASH, 4, 0}, {STRING_HASH, 40, 0}, {STRING_HASH, 40, 7}, {STRING_NOCASE_HASH, 40, 7},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.kind) + " " + std::to_string(row.count) + " " + std::to_string(row.chain_shift));
        std::vector<std::string> texts;
        for (unsigned i = 0; i < row.count; i++) texts.push_back("k" + std::to_string(i));
        Map map(row.kind);
        map.ShareChains(row.chain_shift);
        for (unsigned i = 0; i < row.count; i++) map.Insert(texts[i].c_str(), Num(i + 1));
        map.Insert(texts[1].c_str(), Num(100), 0, 1);
        std::vector<void *> expected(row.count);
        for (unsigned i = 0; i < row.count; i++) expected[i] = Num(i + 1);
        expected[1] = Num(100);
        const unsigned last = row.count - 1;
        // The newer k1, the oldest key, the newest, one between, the older k1, an absent key.
        struct Step {
            unsigned index;
            void *then;  // the key's value afterwards
        } steps[] = {{1, Num(2)}, {0, nullptr}, {last, nullptr}, {row.count / 2, nullptr}, {1, nullptr}};
        unsigned size = row.count + 1;
        for (const Step &step : steps) {
            std::string equal = texts[step.index];
            if (row.kind == STRING_NOCASE_HASH) equal[0] = 'K';
            ASSERT_EQ(map.Remove(equal.c_str()), 1u) << equal;
            expected[step.index] = step.then;
            EXPECT_EQ(map.Size(), --size) << equal;
            for (unsigned i = 0; i < row.count; i++) EXPECT_EQ(map.GetValue(texts[i].c_str()), expected[i]) << equal << " " << i;
        }
        EXPECT_EQ(map.Remove("k"), 0u);
        EXPECT_EQ(map.Remove(texts[0].c_str()), 0u);
        EXPECT_EQ(map.Size(), size);
        // What stays is walked in insertion order.
        std::vector<void *> walk, kept;
        MapIterator iter;
        for (iter.First(&map); MapItem *item = iter.Item(); iter.Next()) walk.push_back(item->Value());
        for (unsigned i = 0; i < row.count; i++)
            if (expected[i]) kept.push_back(expected[i]);
        EXPECT_EQ(walk, kept);
    }
}

TEST(MapTest, SharedChainsShrinkTheBucketTableOnly)
{
    // 26 slots: 26 chains of one slot, else (26 >> shift) | 1 chains; a shift of 8 or
    // more is refused.
    struct Row {
        unsigned shift;
        unsigned long chains;
    } rows[] = {{0, 26}, {1, 13}, {2, 7}, {3, 3}, {5, 1}, {7, 1}, {8, 26}};
    std::vector<char> cells(27);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.shift);
        Map map(POINTER_HASH, 26);
        map.ShareChains(row.shift);
        for (unsigned i = 0; i < 26; i++) ASSERT_EQ(map.Insert(&cells[i], Num(i + 1)), 1u);
        EXPECT_EQ(map.MemoryUsage() - sizeof(Map), 26 * sizeof(MapItem) + row.chains * kBucketBytes);
        // Equal keys: the newest entry is found first, the walk keeps slot order.
        map.Insert(&cells[3], Num(100), 0, 1);
        EXPECT_EQ(map.GetValue(&cells[3]), Num(100));
        EXPECT_EQ(map.GetValueAt(3), Num(4));
        EXPECT_EQ(map.GetValueAt(26), Num(100));
        EXPECT_EQ(map.GetValue(&cells[26]), nullptr);
        for (unsigned i = 0; i < 26; i++) EXPECT_EQ(map.GetKeyAt(i), &cells[i]);
    }
    // Scanned tables take a bucket table from 32 slots on, shared chains or not.
    struct ScanRow {
        unsigned capacity;
        unsigned shift;
        unsigned long chains;
    } scan_rows[] = {{5, 0, 0}, {26, 2, 0}, {31, 0, 0}, {32, 0, 32}, {32, 2, 9}, {47, 0, 47}};
    std::vector<char> many(47);
    for (const ScanRow &row : scan_rows) {
        SCOPED_TRACE(std::to_string(row.capacity) + " " + std::to_string(row.shift));
        Map map(POINTER_HASH, row.capacity);
        map.ShareChains(row.shift);
        map.ScanSmall();
        for (unsigned i = 0; i < row.capacity; i++) ASSERT_EQ(map.Insert(&many[i], Num(i + 1)), 1u);
        EXPECT_EQ(map.MemoryUsage() - sizeof(Map), row.capacity * sizeof(MapItem) + row.chains * kBucketBytes);
        EXPECT_EQ(map.GetValue(&many[row.capacity / 2]), Num(row.capacity / 2 + 1));
    }
    // Asked once the map has an entry, the table stays as it is.
    Map late(POINTER_HASH, 26);
    late.Insert(&cells[0], Num(1));
    late.ShareChains(2);
    late.ScanSmall();
    EXPECT_EQ(late.MemoryUsage() - sizeof(Map), 26 * (sizeof(MapItem) + kBucketBytes));
}

// From 65536 slots on about four slots share a chain (more when asked): the bucket table
// shrinks, while look-ups, equal keys, removal, reuse of freed slots, walks and copies stay
// as in a table of one chain a slot, also when growth takes the table past that size.
TEST(MapTest, LargeTablesShareChains)
{
    struct Row {
        unsigned kind;
        unsigned capacity;
        unsigned count;
        unsigned shift; // ShareChains before the first entry
        unsigned long final_capacity;
        unsigned long chains;
    } rows[] = {
        {POINTER_HASH, 65535, 65535, 0, 65535, 65535},
        {POINTER_HASH, 65536, 65536, 0, 65536, 16385},
        {POINTER_HASH, 40000, 70000, 0, 80001, 20001},
        {STRING_HASH, 50000, 70000, 0, 100001, 25001},
        {NUMBER_HASH, 70000, 70000, 1, 70000, 17501},
        {NUMBER_HASH, 70000, 70000, 3, 70000, 8751},
        {STRING_NOCASE_HASH, 70000, 70000, 0, 70000, 17501},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.kind) + " " + std::to_string(row.capacity) + " " + std::to_string(row.count) +
                     " " + std::to_string(row.shift));
        const bool strings = row.kind == STRING_HASH || row.kind == STRING_NOCASE_HASH;
        std::vector<std::string> texts;
        for (unsigned i = 0; i <= row.count; i++) texts.push_back("n" + std::to_string(i));
        std::vector<char> cells(row.count + 1);
        auto key = [&](unsigned i) -> const void * {
            if (strings) return texts[i].c_str();
            if (row.kind == POINTER_HASH) return &cells[i];
            return Num(((uintptr_t)i << 33) + 1);
        };
        Map map(row.kind, row.capacity);
        map.ShareChains(row.shift);
        for (unsigned i = 0; i < row.count; i++) ASSERT_EQ(map.Insert(key(i), Num(i + 1)), 1u);
        EXPECT_EQ(map.MemoryUsage() - sizeof(Map), row.final_capacity * sizeof(MapItem) + row.chains * kBucketBytes);
        for (unsigned i = 0; i < row.count; i += 3) ASSERT_EQ(map.Remove(key(i)), 1u);
        for (unsigned i = 0; i < row.count; i += 6) ASSERT_EQ(map.Insert(key(i), Num(i + 100000)), 1u);
        // An equal key: the newest entry is found first (in the copy, whose chains list lower
        // slots first, the older one).
        map.Insert(key(1), Num(7), 0, 1);
        EXPECT_EQ(map.GetValue(key(1)), Num(7));
        auto value_of = [](unsigned i) -> void * {
            if (i % 6 == 0) return Num(i + 100000);
            return i % 3 ? Num(i + 1) : nullptr;
        };
        Map copy(map);
        EXPECT_EQ(copy.MemoryUsage(), map.MemoryUsage());
        for (const Map *m : {&map, &copy}) {
            for (unsigned i = 0; i < row.count; i++) {
                if (i != 1 || m == &copy) {
                    ASSERT_EQ(m->GetValue(key(i)), value_of(i)) << i;
                }
            }
            EXPECT_EQ(m->GetValue(key(row.count)), nullptr);
            // The walk passes the entries never removed in their order of insertion.
            std::vector<const void *> kept, expected;
            for (unsigned i = 0; i < row.count; i++)
                if (i % 3) expected.push_back(key(i));
            MapIterator iter;
            unsigned walked = 0;
            for (iter.First(m); MapItem *item = iter.Item(); iter.Next(), walked++) {
                const unsigned long long value = (uintptr_t)item->Value();
                if (value <= row.count && value != 7) kept.push_back(item->Key());
            }
            EXPECT_EQ(kept, expected);
            EXPECT_EQ(walked, m->Size());
        }
        if (row.kind == STRING_NOCASE_HASH) {
            for (unsigned i = 2; i < row.count; i += 97) EXPECT_EQ(map.GetValue(("N" + texts[i].substr(1)).c_str()), value_of(i));
        }
    }
}

TEST(MapTest, SlotArraysFromUsedPoolBlocksHoldOnlyTheirOwnEntries)
{
    // A table's slot array comes from a pool block that an earlier, full table of the same
    // capacity left with its entries' bytes. The new table sees its own entries only: in
    // walks both ways, by position, in look-ups, through growth, a copy and an emptying.
    struct Row {
        unsigned kind;
        unsigned capacity;
        unsigned count; // entries of the new table, fewer than the capacity
    } rows[] = {
        {POINTER_HASH, 2, 1}, {POINTER_HASH, 5, 3},  {POINTER_HASH, 11, 6},  {POINTER_HASH, 26, 1},
        {NUMBER_HASH, 23, 7}, {STRING_HASH, 11, 4},  {STRING_HASH, 47, 20},
    };
    static char cells[128];
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        for (unsigned i = 0; i < 128; i++) t.push_back("k" + std::to_string(i));
        return t;
    }();
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.kind) + " " + std::to_string(row.capacity) + " " + std::to_string(row.count));
        const bool strings = row.kind == STRING_HASH;
        auto key = [&](unsigned i) -> const void * {
            if (strings) return texts[i].c_str();
            if (row.kind == NUMBER_HASH) return Num(i + 1);
            return &cells[i];
        };
        {
            // Stale keys from the far end of the key range, stale values all ones.
            Map full(row.kind, row.capacity);
            for (unsigned i = 0; i < row.capacity; i++) ASSERT_EQ(full.Insert(key(127 - i), Num(~(uintptr_t)0)), 1u);
        }
        Map map(row.kind, row.capacity);
        for (unsigned i = 0; i < row.count; i++) ASSERT_EQ(map.Insert(key(i), Num(i + 1)), 1u);
        auto check = [&](const Map &m, unsigned n) {
            EXPECT_EQ(m.Size(), n);
            unsigned seen = 0;
            MapIterator iter;
            for (iter.First(&m); MapItem *item = iter.Item(); iter.Next(), seen++) {
                ASSERT_LT(seen, n);
                EXPECT_EQ(item->Key(), key(seen));
                EXPECT_EQ(item->Value(), Num(seen + 1));
            }
            EXPECT_EQ(seen, n);
            seen = 0;
            for (iter.Last(&m); MapItem *item = iter.Item(); iter.Previous(), seen++) {
                ASSERT_LT(seen, n);
                EXPECT_EQ(item->Key(), key(n - 1 - seen));
            }
            EXPECT_EQ(seen, n);
            for (unsigned i = 0; i < n; i++) {
                EXPECT_EQ(m.GetKeyAt(i), key(i));
                EXPECT_EQ(m.GetValue(key(i)), Num(i + 1));
            }
            for (unsigned i = 0; i < row.capacity; i++) EXPECT_EQ(m.GetValue(key(127 - i)), nullptr) << i;
        };
        check(map, row.count);
        const Map copy(map);
        check(copy, row.count);
        // Growth past the capacity moves the slots into another block.
        for (unsigned i = row.count; i <= row.capacity; i++) ASSERT_EQ(map.Insert(key(i), Num(i + 1)), 1u);
        const unsigned grown = row.capacity + 1;
        check(map, grown);
        // Emptied, the map fills from its first slot again.
        for (unsigned i = 0; i < grown; i++) ASSERT_EQ(map.Remove(key(i)), 1u);
        check(map, 0);
        ASSERT_EQ(map.Insert(key(0), Num(1)), 1u);
        check(map, 1);
    }
}

// Removing many entries at once leaves the map as removing them one by one in the same order
// does: the same walk, the same same-key chains, and freed slots reused in the same order.
TEST(MapTest, RemoveItemsAgreesWithRemovingOneByOne)
{
    for (unsigned capacity : {0u, 16u}) { // backward scan and bucket chains
        SCOPED_TRACE(capacity);
        Map one(STRING_HASH, capacity);
        Map bulk(STRING_HASH, capacity);
        const char *const keys[] = {kA, kB, kA, kC, kA, kB, kD, kA};
        for (Map *map : {&one, &bulk})
            for (unsigned i = 0; i < 8; i++) map->Insert(keys[i], Num(i + 1), 0, 1);
        // Every "a" but the second, and the first "b", in walk order.
        auto doomed = [](const Map &map) {
            std::vector<const MapItem *> items;
            MapIterator iter;
            unsigned a = 0, b = 0;
            for (iter.First(&map); MapItem *item = iter.Item(); iter.Next()) {
                const std::string key = (const char *)item->Key();
                if ((key == "a" && a++ != 1) || (key == "b" && b++ == 0)) items.push_back(item);
            }
            return items;
        };
        for (const MapItem *item : doomed(one)) EXPECT_EQ(one.RemoveItem(item), 1u);
        std::vector<const MapItem *> items = doomed(bulk);
        items.push_back(nullptr);      // passed over
        items.push_back(items.front()); // twice: removed once
        EXPECT_EQ(bulk.RemoveItems(items.data(), (unsigned)items.size()), 4u);
        for (Map *map : {&one, &bulk}) {
            map->Insert(kE, Num(20), 0, 1);
            map->Insert(kA, Num(21), 0, 1);
        }
        EXPECT_EQ(Walk(bulk), Walk(one));
        EXPECT_EQ(WalkBackwards(bulk), WalkBackwards(one));
        for (const char *key : {kA, kB, kC, kD, kE}) {
            std::vector<void *> got, want;
            for (MapItem *item = bulk.GetItem(key); item; item = bulk.GetNextSameKeyItem(item)) got.push_back(item->Value());
            for (MapItem *item = one.GetItem(key); item; item = one.GetNextSameKeyItem(item)) want.push_back(item->Value());
            EXPECT_EQ(got, want) << key;
        }
        EXPECT_EQ(bulk.Size(), one.Size());
    }
}
