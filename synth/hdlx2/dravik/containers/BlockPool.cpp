#include "BlockPool.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define DRAVIK_POOL_BYPASS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DRAVIK_POOL_BYPASS 1
#endif
#endif

namespace {

constexpr size_t kHugePage = size_t(2) << 20;

// Reserves bytes of address space without committing memory; null when refused.
char *ReserveRange(size_t bytes)
{
    void *p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return p == MAP_FAILED ? nullptr : static_cast<char *>(p);
}

} // namespace

BlockPool::BlockPool(size_t reserve)
{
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
#ifdef MADV_HUGEPAGE
    madvise(_base, bytes, MADV_HUGEPAGE);
#endif
}

BlockPool::~BlockPool()
{
    if (!_base) return;
    const size_t bytes = (size_t)(_end - _base);
    munmap(_run_class, bytes / RUN_BYTES);
    munmap(_mapped, bytes + kHugePage);
}

unsigned BlockPool::Owns(const void *block) const
{
    const char *p = static_cast<const char *>(block);
    return p >= _base && p < _end ? 1 : 0;
}

void *BlockPool::Get(size_t bytes)
{
    if (bytes > MAX_BLOCK || !_base) return ::operator new(bytes ? bytes : 1);
    const unsigned cls = ClassOf(bytes);
    if (FreeBlock *block = _free[cls]) {
        _free[cls] = block->next;
        return block;
    }
    if (_bump[cls] != _bump_end[cls]) {
        char *block = _bump[cls];
        _bump[cls] += (cls + 1) * GRANULE;
        return block;
    }
    return GetSlow(cls);
}

// Carves the next run for the class; once the range is used up blocks come from operator new.
void *BlockPool::GetSlow(unsigned cls)
{
    const size_t size = (cls + 1) * GRANULE;
    if ((size_t)(_end - _next_run) < RUN_BYTES) return ::operator new(size);
    char *run = _next_run;
    _next_run += RUN_BYTES;
    _run_class[(size_t)(run - _base) / RUN_BYTES] = (unsigned char)cls;
    _bump[cls] = run + size;
    _bump_end[cls] = run + RUN_BYTES / size * size;
    return run;
}

void BlockPool::Put(void *block)
{
    if (!block) return;
    if (!Owns(block)) {
        ::operator delete(block);
        return;
    }
    const unsigned cls = _run_class[(size_t)(static_cast<char *>(block) - _base) / RUN_BYTES];
    FreeBlock *freed = static_cast<FreeBlock *>(block);
    freed->next = _free[cls];
    _free[cls] = freed;
}

void BlockPool::Put(void *block, size_t bytes)
{
    if (!block) return;
    if (!Owns(block)) {
        ::operator delete(block);
        return;
    }
    const unsigned cls = ClassOf(bytes);
    FreeBlock *freed = static_cast<FreeBlock *>(block);
    freed->next = _free[cls];
    _free[cls] = freed;
}

// ---- The process-wide pool ----

#ifdef DRAVIK_POOL_BYPASS

void *BlockPool::Allocate(size_t bytes)
{
    return ::operator new(bytes ? bytes : 1);
}

void BlockPool::Free(void *block)
{
    ::operator delete(block);
}

void BlockPool::Free(void *block, size_t)
{
    ::operator delete(block);
}

#else

namespace {

// 64 GiB of address space; made on first use and never destroyed, since static objects
// release blocks until the process ends.
constexpr size_t kProcessReserve = size_t(64) << 30;
BlockPool *process_pool = nullptr;

BlockPool &ProcessPool()
{
    if (!process_pool) process_pool = new BlockPool(kProcessReserve);
    return *process_pool;
}

} // namespace

void *BlockPool::Allocate(size_t bytes)
{
    return ProcessPool().Get(bytes);
}

void BlockPool::Free(void *block)
{
    if (block) ProcessPool().Put(block);
}

void BlockPool::Free(void *block, size_t bytes)
{
    if (block) ProcessPool().Put(block, bytes);
}

#endif
