// The integration layer's arena and hash tables.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "hdlx2_ktl.h"

namespace {

TEST(Ktl, StringHashAndBuckets)
{
    const struct {
        std::string key;
        uint32_t hash;
        uint32_t bucket;
    } rows[] = {
        {"", 0, 0}, {"a", 97, 97 % 61}, {"abc", 110586, 54}, {"\xFF", 4294967295u, 56},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(row.hash, ktl_string_hash(row.key)) << row.key;
        EXPECT_EQ(row.bucket, row.hash % 61) << row.key;
    }
    int object = 0;
    EXPECT_EQ(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&object) >> 3), KTL_KEY_TRAITS<int *>::hash(&object));
    const std::pair<int *, std::string> pair{&object, "abc"};
    EXPECT_EQ(7u * KTL_KEY_TRAITS<int *>::hash(&object) + 110586u, (KTL_KEY_TRAITS<std::pair<int *, std::string>>::hash(pair)));
}

TEST(Ktl, ItemSizesAndStartChunks)
{
    EXPECT_EQ(16u, sizeof(KTL_HASH_LITE<const void *>::ITEM));
    EXPECT_EQ(256u, KTL_HASH_LITE<const void *>::start_chunk_size());
    EXPECT_EQ(24u, (sizeof(KTL_HASH_LITE<const void *, void *>::ITEM)));
    EXPECT_EQ(512u, (KTL_HASH_LITE<const void *, void *>::start_chunk_size()));
    EXPECT_EQ(40u, sizeof(KTL_HASH_LITE<std::string>::ITEM));
    EXPECT_EQ(400u, KTL_HASH_LITE<std::string>::start_chunk_size());
    EXPECT_EQ(48u, (sizeof(KTL_HASH_LITE<std::string, int32_t>::ITEM)));
    EXPECT_EQ(72u, (sizeof(KTL_HASH_LITE<std::string, std::string>::ITEM)));
    EXPECT_EQ(720u, (KTL_HASH_LITE<std::string, std::string>::start_chunk_size()));
}

TEST(Ktl, TableGrowsAtItsFortyNinthItemAndKeepsValues)
{
    KTL_HASH_LITE<std::string, int32_t> table;
    EXPECT_EQ(61u, table.bucket_count);
    EXPECT_EQ(48u, table.grow_threshold);
    // an empty table asks nothing of its buckets, which do not exist yet
    EXPECT_FALSE(table.contains("x"));
    EXPECT_EQ(nullptr, table.find("x").item);
    EXPECT_EQ(nullptr, table.buckets);
    EXPECT_EQ(nullptr, table.arena);

    int32_t &first = table["k0"];
    first = 100;
    for (int i = 1; i < 48; i++) table["k" + std::to_string(i)] = i;
    EXPECT_EQ(48u, table.size());
    EXPECT_EQ(61u, table.bucket_count);
    table["k48"] = 48;
    EXPECT_GT(table.bucket_count, 61u);
    EXPECT_EQ(table.bucket_count * 4 / 5, table.grow_threshold);
    // the reference taken before growth still names the same item
    EXPECT_EQ(100, first);
    first = 101;
    EXPECT_EQ(101, table["k0"]);
    for (int i = 1; i <= 48; i++) EXPECT_EQ(i, table["k" + std::to_string(i)]);
    EXPECT_EQ(49u, table.size());
    const auto found = table.find("k7");
    ASSERT_NE(nullptr, found.item);
    EXPECT_EQ(7, found.item->value);
    EXPECT_EQ(table.bucket_count, found.bucket_count);
    EXPECT_EQ(ktl_string_hash("k7") % table.bucket_count, found.bucket);

    table.destroy();
    EXPECT_EQ(0u, table.size());
    EXPECT_FALSE(table.contains("k0"));
}

TEST(Ktl, SetsOfStringsPointersAndPairs)
{
    KTL_HASH_LITE<std::string> names;
    std::string moved = "abc";
    EXPECT_TRUE(names.insert(std::move(moved)));
    EXPECT_FALSE(names.insert("abc"));
    EXPECT_TRUE(names.insert(""));
    EXPECT_TRUE(names.contains("abc"));
    EXPECT_FALSE(names.contains("ab"));

    int a = 0, b = 0;
    KTL_HASH_LITE<int *> pointers;
    EXPECT_TRUE(pointers.insert(&a));
    EXPECT_FALSE(pointers.insert(&a));
    EXPECT_FALSE(pointers.contains(&b));

    KTL_HASH_LITE<std::pair<int *, std::string>, std::string> pairs;
    pairs[{&a, "x"}] = "ax";
    pairs[{&b, "x"}] = "bx";
    EXPECT_EQ("ax", (pairs[{&a, "x"}]));
    EXPECT_FALSE(pairs.contains({&a, "y"}));
    EXPECT_EQ(2u, pairs.size());
}

// Sizes of the arena's chunks in the order they were made, while items of `item` bytes are
// taken `count` times.
std::vector<uint32_t> ChunksMade(uint32_t start, uint32_t item, int count)
{
    KTL_ARENA *arena = KTL_ARENA::create(start);
    std::set<const KTL_ARENA_CHUNK *> seen;
    std::vector<uint32_t> sizes;
    for (int i = 0; i < count; i++) {
        arena->allocate(item);
        for (const KTL_ARENA_CHUNK *chunk = arena->head; chunk; chunk = chunk->next)
            if (seen.insert(chunk).second) sizes.push_back(chunk->size());
    }
    arena->destroy();
    return sizes;
}

TEST(Ktl, ArenaChunksGrowFourAtATime)
{
    const std::vector<uint32_t> sizes = ChunksMade(400, 40, 2000);
    const std::vector<uint32_t> expected = {448, 448, 448, 448, 896, 896, 896, 896, 1792, 1792, 1792, 1792,
                                            4032, 4032, 4032, 4032, 5376, 5376, 5376, 5376, 5376};
    ASSERT_GE(sizes.size(), expected.size());
    EXPECT_EQ(expected, std::vector<uint32_t>(sizes.begin(), sizes.begin() + expected.size()));
    for (size_t i = expected.size(); i < sizes.size(); i++) EXPECT_EQ(5376u, sizes[i]);

    const std::vector<uint32_t> from256 = ChunksMade(256, 16, 900);
    EXPECT_EQ((std::vector<uint32_t>{256, 256, 256, 256, 512, 512, 512, 512, 1024, 1024, 1024, 1024, 2688}),
              std::vector<uint32_t>(from256.begin(), from256.begin() + 13));
}

TEST(Ktl, ArenaRoundsAndGivesLargeRequestsTheirOwnChunk)
{
    KTL_ARENA *arena = KTL_ARENA::create(256);
    char *one = static_cast<char *>(arena->allocate(1));
    char *next = static_cast<char *>(arena->allocate(1));
    EXPECT_EQ(8, next - one);
    EXPECT_EQ(0, (next - arena->head->block) % 8);
    const uint8_t countdown = arena->countdown;
    char *big = static_cast<char *>(arena->allocate(300));
    // exactly its rounded size, full at once: at the tail, the doubling count untouched
    EXPECT_EQ(304u, arena->tail->size());
    EXPECT_EQ(big, arena->tail->block);
    EXPECT_EQ(countdown, arena->countdown);
    for (int i = 0; i < 304; i++) ASSERT_EQ(0, big[i]);
    // the head still serves small requests
    char *small = static_cast<char *>(arena->allocate(8));
    EXPECT_EQ(next + 8, small);
    arena->destroy();
}

TEST(Ktl, NodeSetGrowsAtItsFiftySecondNode)
{
    KTL_HASH set;
    EXPECT_EQ(61u, set.bucket_count);
    for (int i = 0; i < 51; i++) EXPECT_TRUE(set.insert("n" + std::to_string(i)).inserted);
    EXPECT_EQ(61u, set.bucket_count);
    const auto again = set.insert("n3");
    EXPECT_FALSE(again.inserted);
    EXPECT_EQ("n3", again.node->key);
    const auto grown = set.insert("n51");
    EXPECT_TRUE(grown.inserted);
    EXPECT_GT(set.bucket_count, 61u);
    EXPECT_EQ(52u, set.count);
    for (int i = 0; i < 52; i++) EXPECT_TRUE(set.contains("n" + std::to_string(i)));
    EXPECT_FALSE(set.contains("n52"));
    set.clear();
    EXPECT_FALSE(set.contains("n1"));
}

}  // namespace
