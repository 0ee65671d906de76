#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <vector>

#include "BlockPool.h"

namespace {

struct Block {
    unsigned char *p;
    size_t size;
    unsigned char fill;
};

// Many live blocks of every pooled size: each is aligned, owned, and keeps its own bytes
// while the others are written (no two overlap, no block is shorter than asked). Every size
// up to 600 bytes is asked for (the 8-byte steps and the first quarter steps above 256), then
// sizes at random, one in fifty up to the largest pooled block.
TEST(BlockPool, LiveBlocksOfEverySizeAreAlignedAndDisjoint)
{
    BlockPool pool(size_t(64) << 20);
    std::mt19937 random(17);
    std::vector<Block> blocks;
    for (unsigned i = 0; i < 20000; i++) {
        const size_t size = i < 600 ? i + 1 : i % 50 ? 1 + random() % 600 : 1 + random() % BlockPool::MAX_BLOCK;
        Block b{static_cast<unsigned char *>(pool.Get(size)), size, (unsigned char)(i * 31 + 7)};
        ASSERT_EQ(reinterpret_cast<uintptr_t>(b.p) % BlockPool::GRANULE, 0u) << size;
        ASSERT_TRUE(pool.Owns(b.p)) << size;
        std::memset(b.p, b.fill, b.size);
        blocks.push_back(b);
    }
    for (const Block &b : blocks) {
        size_t k = 0;
        while (k < b.size && b.p[k] == b.fill) k++;
        ASSERT_EQ(k, b.size) << "block of " << b.size << " bytes overwritten";
    }
    for (size_t i = 0; i < blocks.size(); i += 2) pool.Put(blocks[i].p);
    for (size_t i = 1; i < blocks.size(); i += 2) pool.Put(blocks[i].p, blocks[i].size);
}

// A freed block is the next one of its size handed out, whether it was given back with its
// size or without; other sizes do not take it. Up to 256 bytes sizes step by 8, above by a
// quarter of their power of two (320, 384, 448, 512, 640, ...).
TEST(BlockPool, FreedBlockIsReusedForItsSizeOnly)
{
    BlockPool pool(size_t(4) << 20);
    struct Case {
        size_t asked, reused_by, not_by;
        bool sized;
    } cases[] = {
        {40, 33, 32, false},  {40, 40, 48, true},     {1, 8, 9, false},          {0, 1, 9, false},
        {256, 249, 248, true}, {257, 320, 321, false}, {512, 449, 513, true},    {1000, 897, 1025, false},
        {5000, 4097, 5121, true}, {BlockPool::MAX_BLOCK, 14337, 14336, false},
    };
    for (const Case &c : cases) {
        void *block = pool.Get(c.asked);
        if (c.sized)
            pool.Put(block, c.asked);
        else
            pool.Put(block);
        void *other = pool.Get(c.not_by);
        EXPECT_NE(other, block) << c.asked;
        void *again = pool.Get(c.reused_by);
        EXPECT_EQ(again, block) << c.asked;
        pool.Put(other);
        pool.Put(again);
    }
}

// Blocks above the pooled sizes, blocks of a pool without a range and blocks past the end
// of a used-up range come from the system allocator; giving them back frees them (the
// sanitizer build reports a leak otherwise).
TEST(BlockPool, OtherBlocksComeFromTheSystem)
{
    BlockPool empty(0);
    void *a = empty.Get(24);
    EXPECT_FALSE(empty.Owns(a));
    empty.Put(a);

    BlockPool pool(2 * BlockPool::RUN_BYTES);
    void *big = pool.Get(BlockPool::MAX_BLOCK + 1);
    EXPECT_FALSE(pool.Owns(big));
    pool.Put(big, BlockPool::MAX_BLOCK + 1);

    // Two runs: one of 16-byte blocks, one of 32-byte blocks; a third size finds no run.
    void *small = pool.Get(16);
    void *mid = pool.Get(32);
    void *third = pool.Get(48);
    EXPECT_TRUE(pool.Owns(small));
    EXPECT_TRUE(pool.Owns(mid));
    EXPECT_FALSE(pool.Owns(third));
    EXPECT_EQ(pool.CarvedBytes(), 2 * BlockPool::RUN_BYTES);
    std::set<void *> run;
    std::vector<void *> taken;
    for (size_t i = 1; i < BlockPool::RUN_BYTES / 16 + 10; i++) {
        void *p = pool.Get(16);
        taken.push_back(p);
        if (pool.Owns(p)) run.insert(p);
    }
    EXPECT_EQ(run.size(), BlockPool::RUN_BYTES / 16 - 1);  // the rest of the first run
    for (void *p : taken) pool.Put(p);
    pool.Put(small);
    pool.Put(mid, 32);
    pool.Put(third, 48);
    pool.Put(nullptr);
}

// A resized block keeps the bytes both sizes hold, whether it stays in a class, moves
// between classes, leaves the pool for the system or grows there; a small block it leaves is
// handed out again. Null takes a new block. The same through the process-wide pool.
TEST(BlockPool, ResizeKeepsTheBytesBothSizesHold)
{
    constexpr size_t big = BlockPool::MAX_BLOCK + 1;
    const struct {
        size_t from, to;
    } cases[] = {{8, 16}, {40, 24}, {200, 5000}, {5000, BlockPool::MAX_BLOCK}, {100, big},
                 {big, 3 * big}, {4 * big, 2 * big}, {3 * big, 64}, {1 << 20, 1 << 22}};
    BlockPool pool(size_t(4) << 20);
    for (const auto &c : cases) {
        for (unsigned shared : {0u, 1u}) {
            unsigned char *p = static_cast<unsigned char *>(shared ? BlockPool::Allocate(c.from) : pool.Get(c.from));
            for (size_t i = 0; i < c.from; i++) p[i] = (unsigned char)(i * 7 + 1);
            unsigned char *q = static_cast<unsigned char *>(shared ? BlockPool::Reallocate(p, c.from, c.to)
                                                                   : pool.Resize(p, c.from, c.to));
            ASSERT_NE(q, nullptr);
            const size_t kept = c.from < c.to ? c.from : c.to;
            size_t k = 0;
            while (k < kept && q[k] == (unsigned char)(k * 7 + 1)) k++;
            EXPECT_EQ(k, kept) << c.from << " -> " << c.to << (shared ? " (process pool)" : "");
            std::memset(q, 0xab, c.to);
            if (!shared && q != p && c.from <= BlockPool::MAX_BLOCK) {
                void *again = pool.Get(c.from);
                EXPECT_EQ(again, p) << c.from << " -> " << c.to;
                pool.Put(again, c.from);
            }
            if (shared)
                BlockPool::Free(q, c.to);
            else
                pool.Put(q, c.to);
        }
    }
    void *fresh = pool.Resize(nullptr, 0, 48);
    EXPECT_TRUE(pool.Owns(fresh));
    pool.Put(fresh, 48);
    void *shared_fresh = BlockPool::Reallocate(nullptr, 0, 48);
    ASSERT_NE(shared_fresh, nullptr);
    BlockPool::Free(shared_fresh, 48);
}

// Bytes from the start of [p, p + bytes) whose pages are resident, and whether any page after
// them is.
struct Residence {
    size_t leading;
    bool later;
};
Residence ResidentPrefix(const char *p, size_t bytes)
{
    const size_t page = (size_t)sysconf(_SC_PAGESIZE);
    std::vector<unsigned char> in_core(bytes / page);
    EXPECT_EQ(mincore(const_cast<char *>(p), bytes, in_core.data()), 0);
    size_t n = 0;
    while (n < in_core.size() && (in_core[n] & 1)) n++;
    bool later = false;
    for (size_t i = n; i < in_core.size(); i++) later = later || (in_core[i] & 1);
    return {n * page, later};
}

// 1 when the system commits a range's pages on request (a recent kernel).
bool CommitsOnRequest()
{
#ifdef MADV_POPULATE_WRITE
    const size_t page = (size_t)sysconf(_SC_PAGESIZE);
    void *p = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return false;
    const bool ok = madvise(p, page, MADV_POPULATE_WRITE) == 0;
    munmap(p, page);
    return ok;
#else
    return false;
#endif
}

// The pool's memory is committed a megabyte of runs at a time as the runs are carved: never
// more than that ahead of the last run carved and never past the end of the range. The pool
// itself writes into no block, so what is resident is what it committed; where the system
// commits nothing on request, nothing is.
TEST(BlockPool, CommitsAMegabyteOfRunsAhead)
{
    constexpr size_t MB = size_t(1) << 20;
    const bool commits = CommitsOnRequest();
    struct Case {
        size_t reserve;   // bytes of the range
        size_t runs;      // runs carved
        size_t committed; // bytes resident from the start of the range
    };
    constexpr size_t R = BlockPool::RUN_BYTES;
    const Case cases[] = {
        {8 * MB, 1, MB},                  // the first run commits the first megabyte
        {8 * MB, MB / R, MB},             // up to the last run of that megabyte
        {8 * MB, MB / R + 1, 2 * MB},     // the next run, the next megabyte
        {8 * MB, 3 * MB / R + 1, 4 * MB}, // and so on, a megabyte at a time
        {MB + MB / 2, MB / R + 1, MB + MB / 2}, // cut at the end of the range
        {MB / 2, MB / 2 / R, MB / 2},           // a range below a megabyte
    };
    constexpr size_t per_run = BlockPool::RUN_BYTES / BlockPool::MAX_BLOCK;
    for (const Case &c : cases) {
        BlockPool pool(c.reserve);
        std::vector<void *> blocks;
        char *first = static_cast<char *>(pool.Get(BlockPool::MAX_BLOCK));
        blocks.push_back(first);
        while (blocks.size() < c.runs * per_run) blocks.push_back(pool.Get(BlockPool::MAX_BLOCK));
        ASSERT_TRUE(pool.Owns(first));
        ASSERT_EQ(pool.CarvedBytes(), c.runs * R) << c.reserve << " " << c.runs;
        const Residence r = ResidentPrefix(first, c.reserve);
        EXPECT_EQ(r.leading, commits ? c.committed : 0) << c.reserve << " " << c.runs;
        EXPECT_FALSE(r.later) << c.reserve << " " << c.runs;
        // The page after the range, where the reservation runs on beyond it.
        unsigned char after = 0;
        if (mincore(first + c.reserve, 1, &after) == 0) {
            EXPECT_EQ(after & 1, 0) << c.reserve << " " << c.runs;
        }
        for (void *b : blocks) pool.Put(b, BlockPool::MAX_BLOCK);
    }
}

// The process-wide pool hands out usable blocks of any size and takes them back.
TEST(BlockPool, ProcessPoolRoundTrip)
{
    for (size_t size : {size_t(0), size_t(1), size_t(100), BlockPool::MAX_BLOCK, size_t(5000)}) {
        char *p = static_cast<char *>(BlockPool::Allocate(size));
        ASSERT_NE(p, nullptr);
        std::memset(p, 'x', size);
        if (size % 2)
            BlockPool::Free(p);
        else
            BlockPool::Free(p, size);
    }
    BlockPool::Free(nullptr);
}

// Requests of a size known at compile time (the new of an object) and the same sizes known
// only at run time share each class: live blocks from either never overlap, and a block
// freed by one is handed out again by the other.
template <size_t Size>
void SharesClassAcrossPaths()
{
    volatile size_t opaque = Size; // a size the compiler cannot see
    const size_t runtime_size = opaque;
    std::vector<unsigned char *> live;
    for (unsigned i = 0; i < 300; i++) {
        auto *p = static_cast<unsigned char *>(i % 2 ? BlockPool::Allocate(Size) : BlockPool::Allocate(runtime_size));
        std::memset(p, (int)(i & 0xff), Size);
        live.push_back(p);
    }
    for (unsigned i = 0; i < live.size(); i++)
        for (size_t b = 0; b < Size; b++) ASSERT_EQ(live[i][b], (unsigned char)(i & 0xff)) << "size " << Size;
    unsigned char *freed = live.back();
    live.pop_back();
    BlockPool::Free(freed, Size);
    unsigned char *again = static_cast<unsigned char *>(BlockPool::Allocate(Size));
#ifndef DRAVIK_POOL_BYPASS
    EXPECT_EQ(again, freed) << "size " << Size;
#endif
    live.push_back(again);
    for (unsigned char *p : live) BlockPool::Free(p, Size);
}

TEST(BlockPool, ConstantAndRuntimeSizesShareTheirClass)
{
    SharesClassAcrossPaths<1>();
    SharesClassAcrossPaths<24>();
    SharesClassAcrossPaths<100>();
    SharesClassAcrossPaths<BlockPool::SMALL_LIMIT>();
}

} // namespace
