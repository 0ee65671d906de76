#include "BlockPool.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kHugePage = size_t(2) << 20;
// The bytes of runs whose pages are committed at once when a run beyond them is carved.
constexpr size_t kPopulateAhead = size_t(1) << 20;
// Blocks of the system allocator from this size on lie in mappings of their own.
constexpr size_t kSystemMapThreshold = size_t(1) << 20;

// Reserves bytes of address space without committing memory; null when refused.
char *ReserveRange(size_t bytes)
{
    void *p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return p == MAP_FAILED ? nullptr : static_cast<char *>(p);
}

} // namespace

namespace {

struct ClassTable {
    unsigned bytes[BlockPool::NUM_CLASSES];
    constexpr ClassTable() : bytes()
    {
        constexpr unsigned small = BlockPool::SMALL_CLASSES;
        for (unsigned c = 0; c < small; c++) bytes[c] = (c + 1) * (unsigned)BlockPool::GRANULE;
        for (unsigned c = small; c < BlockPool::NUM_CLASSES; c++)
            bytes[c] = (5 + (c - small) % 4) * ((unsigned)BlockPool::SMALL_LIMIT << ((c - small) / 4) >> 2);
    }
};
constexpr ClassTable kClassTable;
static_assert(kClassTable.bytes[BlockPool::NUM_CLASSES - 1] == BlockPool::MAX_BLOCK, "the last class holds MAX_BLOCK");

} // namespace

const unsigned *const BlockPool::_class_bytes = kClassTable.bytes;

BlockPool::BlockPool(size_t reserve)
{
    // The in-line allocation's block size is that of the class for every small request.
    static_assert(
        [] {
            for (size_t b = 0; b <= SMALL_LIMIT; b++)
                if (kClassTable.bytes[ClassOf(b)] != SmallClassBytes(b)) return false;
            return true;
        }(),
        "SmallClassBytes is the block size of ClassOf");
    static_assert(
        [] {
            for (size_t b = 1; b <= MAX_BLOCK; b++)
                if (kClassTable.bytes[ClassOf(b)] != BlockBytes(b)) return false;
            return BlockBytes(MAX_BLOCK + 1) == MAX_BLOCK + 1;
        }(),
        "BlockBytes is the block size of ClassOf");
    if (!reserve) return;
    const size_t runs = (reserve + RUN_BYTES - 1) / RUN_BYTES;
    const size_t bytes = runs * RUN_BYTES;
    // One huge page more than asked, so that the runs can start on a huge-page boundary.
    char *range = ReserveRange(bytes + kHugePage);
    if (!range) return;
    unsigned char *table = reinterpret_cast<unsigned char *>(ReserveRange(runs));
    if (!table) {
        munmap(range, bytes + kHugePage);
        return;
    }
    _base = reinterpret_cast<char *>((reinterpret_cast<uintptr_t>(range) + kHugePage - 1) & ~(kHugePage - 1));
    _end = _base + bytes;
    _next_run = _base;
    _run_class = table;
    _mapped = range;
    // No transparent huge pages are asked for: where free memory is short (a page cache that
    // fills the rest), each huge page waits for the system to compact memory, which cost more
    // than the zeroing of the pages itself and grew faster than the memory used.
}

BlockPool::~BlockPool()
{
    if (!_base) return;
    const size_t bytes = (size_t)(_end - _base);
    munmap(_run_class, bytes / RUN_BYTES);
    munmap(_mapped, bytes + kHugePage);
}

// Carves the next run for the class; once the range is used up blocks come from the system.
void *BlockPool::GetSlow(unsigned cls)
{
    const size_t size = _class_bytes[cls];
    if ((size_t)(_end - _next_run) < RUN_BYTES) return SystemBlock(size);
    char *run = _next_run;
    _next_run += RUN_BYTES;
    // The pages of the next runs are committed together, one call for many page faults.
    if (_next_run > _populated) {
        const size_t ahead = (size_t)(_end - run) < kPopulateAhead ? (size_t)(_end - run) : kPopulateAhead;
#ifdef MADV_POPULATE_WRITE
        // Where the system refuses (an older kernel) the pages are committed as they are touched.
        madvise(run, ahead, MADV_POPULATE_WRITE);
#endif
        _populated = run + ahead;
    }
    _run_class[(size_t)(run - _base) / RUN_BYTES] = (unsigned char)cls;
    _bump[cls] = run + size;
    _bump_end[cls] = run + RUN_BYTES / size * size;
    return run;
}

void *BlockPool::SystemBlock(size_t bytes)
{
    void *block = std::malloc(bytes ? bytes : 1);
    // Out of memory ends the process, as a failed operator new does.
    if (!block) std::abort();
    return block;
}

void BlockPool::FreeSystemBlock(void *block) { std::free(block); }

void *BlockPool::Resize(void *block, size_t old_bytes, size_t new_bytes)
{
    if (!block) return Get(new_bytes);
    if (old_bytes > MAX_BLOCK && new_bytes > MAX_BLOCK && !Owns(block)) {
        void *grown = std::realloc(block, new_bytes);
        if (grown) return grown;
        // A mapping the system cannot grow or move (an address space managed under a
        // checker's rules): a new block and a copy, before out of memory ends the process.
        grown = SystemBlock(new_bytes);
        std::memcpy(grown, block, old_bytes);
        FreeSystemBlock(block);
        return grown;
    }
    void *grown = Get(new_bytes);
    std::memcpy(grown, block, old_bytes < new_bytes ? old_bytes : new_bytes);
    Put(block, old_bytes);
    return grown;
}

// ---- The process-wide pool ----

void *BlockPool::AllocateFirst(size_t bytes)
{
#ifndef DRAVIK_POOL_BYPASS
    // Up to 64 GiB of address space, less where the system refuses that much. The pool is
    // never destroyed: static objects release blocks until the process ends.
    // Large blocks come from their own mappings, given back when freed: a threshold that
    // followed the largest block freed so far would put tables of megabytes into the heap,
    // where each copy of a growing one leaves a hole that later blocks seldom fill.
    mallopt(M_MMAP_THRESHOLD, (int)kSystemMapThreshold);
    constexpr size_t kProcessReserve = size_t(64) << 30;
    constexpr size_t kLeastReserve = size_t(256) << 20;
    for (size_t reserve = kProcessReserve; !_process && reserve >= kLeastReserve; reserve /= 2) {
        BlockPool *pool = new BlockPool(reserve);
        if (pool->_base)
            _process = pool;
        else
            delete pool;
    }
    if (_process) return _process->Get(bytes);
#endif
    return ::operator new(bytes ? bytes : 1);
}

void *BlockPool::Reallocate(void *block, size_t old_bytes, size_t new_bytes)
{
    if (!block) return AllocateAny(new_bytes);
#ifndef DRAVIK_POOL_BYPASS
    if (_process) return _process->Resize(block, old_bytes, new_bytes);
    // Without the pool (the range refused) blocks come from operator new, as below.
#endif
    void *grown = ::operator new(new_bytes ? new_bytes : 1);
    std::memcpy(grown, block, old_bytes < new_bytes ? old_bytes : new_bytes);
    ::operator delete(block);
    return grown;
}
