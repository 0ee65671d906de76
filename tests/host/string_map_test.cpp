// The host's general string map: its hash (checked against an independent reference written in
// Python), one entry per key, growth, insertion order, and many keys in one bucket's tree.
#include "test_tmpdir.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "gen_string_rbtree_sys.h"

namespace {

std::string Hex(const std::string &key)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char c : key) text += std::string(1, digits[c >> 4]) + digits[c & 15];
    return text.empty() ? "-" : text;
}

TEST(StringMap, HashOfKnownKeys)
{
    const struct {
        std::string key;
        uint32_t hash;
    } rows[] = {
        {"", 0},
        {"A", 65},
        {"AB", 2099},  // 65 ^ ((65 << 5) + (65 >> 2) + 66)
        {"\x80", 0xffffff80u},  // a byte above 127 counts as negative
        {"\xff", 0xffffffffu},
        {"a\xff", 97u ^ ((97u << 5) + (97u >> 2) - 1u)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(Hex(row.key));
        EXPECT_EQ(GEN_STRING_RBTREE_MAP::hash(row.key), row.hash);
    }
    GEN_STRING_RBTREE_MAP map;
    EXPECT_EQ(map.bucket_of(""), 0);
    EXPECT_EQ(map.bucket_of("AB"), 2099 % 1021);
}

// 10,000 random keys of every byte value: the hashes and first-size buckets agree with a
// reference computed by Python from the definition.
TEST(StringMap, HashAgreesWithAPythonReference)
{
    if (std::system("python3 -c 'pass' >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    const std::string dir = hdlx2_test::MakeTempDir("string_map");
    ASSERT_FALSE(dir.empty());
    std::mt19937 random(20261230);
    std::vector<std::string> keys;
    for (int i = 0; i < 10000; i++) {
        std::string key(random() % 24, ' ');
        for (char &c : key) c = static_cast<char>(1 + random() % 255);
        keys.push_back(key);
    }
    {
        std::ofstream out(dir + "/keys.txt");
        for (const std::string &key : keys) out << Hex(key) << "\n";
        std::ofstream script(dir + "/hash.py");
        script << "import sys\n"
                  "for line in open(sys.argv[1]):\n"
                  "    key = b'' if line.strip() == '-' else bytes.fromhex(line.strip())\n"
                  "    h = 0\n"
                  "    for b in key:\n"
                  "        c = b - 256 if b > 127 else b\n"
                  "        h = (h ^ (((h << 5) + (h >> 2) + c) & 0xffffffff)) & 0xffffffff\n"
                  "    print(h, h % 1021)\n";
    }
    const std::string command = "python3 '" + dir + "/hash.py' '" + dir + "/keys.txt' > '" + dir + "/hashes.txt'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(dir + "/hashes.txt");
    GEN_STRING_RBTREE_MAP map;
    size_t row = 0;
    for (uint64_t hash, bucket; in >> hash >> bucket; row++) {
        ASSERT_LT(row, keys.size());
        EXPECT_EQ(GEN_STRING_RBTREE_MAP::hash(keys[row]), hash) << Hex(keys[row]);
        EXPECT_EQ(static_cast<uint64_t>(map.bucket_of(keys[row])), bucket) << Hex(keys[row]);
    }
    EXPECT_EQ(row, keys.size());
    hdlx2_test::RemoveTempDir(dir);
}

TEST(StringMap, AKeyIsStoredOnce)
{
    GEN_STRING_RBTREE_MAP map;
    EXPECT_EQ(map.contains("VERI-1482"), 0);
    // An empty table creates no tree for a look-up.
    EXPECT_FALSE(map.has_tree(map.bucket_of("VERI-1482")));
    EXPECT_EQ(map.find("VERI-1482"), nullptr);
    int32_t &value = map.find_or_insert("VERI-1482");
    EXPECT_EQ(value, 0);
    value = 17;
    EXPECT_EQ(&map.find_or_insert("VERI-1482"), &value);
    EXPECT_EQ(map.size(), 1);
    EXPECT_EQ(map.contains("VERI-1482"), 1);
    EXPECT_TRUE(map.has_tree(map.bucket_of("VERI-1482")));
    // Prefixes and extensions are other keys; so is a key with an inner zero byte.
    EXPECT_EQ(map.contains("VERI-148"), 0);
    EXPECT_EQ(map.contains("VERI-14820"), 0);
    map.find_or_insert(std::string("VERI\0-1482", 10)) = 3;
    EXPECT_EQ(map.size(), 2);
    EXPECT_EQ(*map.find("VERI-1482"), 17);
    map.clear();
    EXPECT_EQ(map.size(), 0);
    EXPECT_EQ(map.contains("VERI-1482"), 0);
    EXPECT_EQ(map.bucket_count(), 1021);
}

// The table grows when its 1,021st key goes in; every key keeps its value and the list its order.
TEST(StringMap, GrowsAtTheBucketCountAndKeepsEverything)
{
    GEN_STRING_RBTREE_MAP map;
    std::vector<std::string> keys;
    for (int i = 0; i < 5000; i++) {
        keys.push_back("ID-" + std::to_string(i * 7919 % 100003));
        map.find_or_insert(keys.back()) = i;
        if (i == 1019) {
            EXPECT_EQ(map.bucket_count(), 1021);
        }
        if (i == 1020) {
            EXPECT_GE(map.bucket_count(), 2042);
        }
    }
    EXPECT_EQ(map.size(), 5000);
    EXPECT_GE(map.bucket_count(), 5000);
    for (int i = 0; i < 5000; i++) {
        const int32_t *value = map.find(keys[i]);
        ASSERT_NE(value, nullptr) << keys[i];
        EXPECT_EQ(*value, i);
    }
    std::vector<std::string> order;
    map.for_each([&](std::string_view key, int32_t value) {
        EXPECT_EQ(value, static_cast<int32_t>(order.size()));
        order.emplace_back(key);
    });
    EXPECT_EQ(order, keys);
}

// Keys that all land in one bucket fill one tree: every insertion order keeps them found.
TEST(StringMap, ManyKeysInOneBucket)
{
    std::vector<std::string> same;
    GEN_STRING_RBTREE_MAP probe;
    const int32_t bucket = probe.bucket_of("k0");
    for (int i = 0; same.size() < 600; i++) {
        const std::string key = "k" + std::to_string(i);
        if (probe.bucket_of(key) == bucket) same.push_back(key);
    }
    for (const char *order : {"ascending", "descending", "shuffled"}) {
        SCOPED_TRACE(order);
        std::vector<std::string> keys = same;
        std::sort(keys.begin(), keys.end());
        if (std::string(order) == "descending") std::reverse(keys.begin(), keys.end());
        if (std::string(order) == "shuffled") std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
        GEN_STRING_RBTREE_MAP map;
        for (size_t i = 0; i < keys.size(); i++) map.find_or_insert(keys[i]) = static_cast<int32_t>(i);
        EXPECT_EQ(map.size(), 600);
        for (size_t i = 0; i < keys.size(); i++) {
            const int32_t *value = map.find(keys[i]);
            ASSERT_NE(value, nullptr) << keys[i];
            EXPECT_EQ(*value, static_cast<int32_t>(i));
            EXPECT_EQ(map.contains(keys[i] + "x"), 0);
        }
    }
}

}  // namespace
