// Small-block pool: the allocator of the kernel's many small objects (parse-tree nodes, kernel
// strings, the storage of small hash tables and arrays).
//
// Blocks of up to MAX_BLOCK bytes, rounded up to a multiple of 16, come from 64 KiB runs that
// each hold blocks of one size, carved in order from one reserved address range. The range is
// backed by transparent huge pages where the system offers them, so that the first touch of
// fresh memory costs one page fault per 2 MiB rather than per 4 KiB. A freed block goes on the
// free list of its size and is the next one of that size handed out; runs are never given
// back. Larger blocks, and every block when the range cannot be reserved, come from operator
// new and go back to operator delete. Not thread-safe, as the kernel is not.
//
// The process-wide pool (Allocate, Free) hands every block to operator new in a build with
// AddressSanitizer, so that it sees each allocation, its use after release and its leak.
#ifndef DRAVIK_BLOCK_POOL_H
#define DRAVIK_BLOCK_POOL_H

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define DRAVIK_POOL_BYPASS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DRAVIK_POOL_BYPASS 1
#endif
#endif

class BlockPool {
public:
    static constexpr size_t MAX_BLOCK = 256;            // largest pooled block
    static constexpr size_t GRANULE = 16;               // block sizes and alignment
    static constexpr size_t RUN_BYTES = size_t(1) << 16; // one run of blocks of one size

    // A pool over a range of reserve bytes (rounded up to whole runs); 0 reserves nothing,
    // so that every block comes from operator new.
    explicit BlockPool(size_t reserve);
    BlockPool(const BlockPool &) = delete;
    BlockPool &operator=(const BlockPool &) = delete;
    ~BlockPool();

    // A block of at least bytes bytes (0 counts as 1), aligned to 16; never null.
    void *Get(size_t bytes)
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
    // Gives back a block of this pool or of operator new; null is ignored.
    void Put(void *block)
    {
        if (!Owns(block)) {
            ::operator delete(block);
            return;
        }
        PutInClass(block, _run_class[(size_t)(static_cast<char *>(block) - _base) / RUN_BYTES]);
    }
    // The same, with the size the block was asked for (no look-up of its run).
    void Put(void *block, size_t bytes)
    {
        if (!Owns(block)) {
            ::operator delete(block);
            return;
        }
        PutInClass(block, ClassOf(bytes));
    }
    // 1 when the block lies in this pool's range.
    unsigned Owns(const void *block) const
    {
        const char *p = static_cast<const char *>(block);
        return p >= _base && p < _end ? 1 : 0;
    }
    // Bytes of the runs carved so far.
    size_t CarvedBytes() const { return _next_run ? (size_t)(_next_run - _base) : 0; }

    // ---- The process-wide pool ----
    static void *Allocate(size_t bytes)
    {
#ifndef DRAVIK_POOL_BYPASS
        if (_process) return _process->Get(bytes);
#endif
        return AllocateFirst(bytes);
    }
    static void Free(void *block)
    {
#ifndef DRAVIK_POOL_BYPASS
        if (_process) return _process->Put(block);
#endif
        ::operator delete(block);
    }
    static void Free(void *block, size_t bytes)
    {
#ifndef DRAVIK_POOL_BYPASS
        if (_process) return _process->Put(block, bytes);
#endif
        (void)bytes;
        ::operator delete(block);
    }

private:
    static constexpr unsigned NUM_CLASSES = MAX_BLOCK / GRANULE;
    static unsigned ClassOf(size_t bytes) { return (unsigned)((bytes + GRANULE - 1) / GRANULE) - (bytes != 0); }
    void *GetSlow(unsigned cls);
    // Makes the process-wide pool (unless bypassed) and takes the block from it.
    static void *AllocateFirst(size_t bytes);

    struct FreeBlock {
        FreeBlock *next;
    };
    void PutInClass(void *block, unsigned cls)
    {
        FreeBlock *freed = static_cast<FreeBlock *>(block);
        freed->next = _free[cls];
        _free[cls] = freed;
    }

    static inline BlockPool *_process = nullptr; // made by the first Allocate
    char *_mapped = nullptr;         // the mapping, one huge page longer than the range
    char *_base = nullptr;           // reserved range, null when nothing was reserved
    char *_end = nullptr;
    char *_next_run = nullptr;       // the next run to carve
    unsigned char *_run_class = nullptr; // size class of each carved run
    FreeBlock *_free[NUM_CLASSES] = {};  // freed blocks, most recently freed first
    char *_bump[NUM_CLASSES] = {};       // next never-used block in the class's newest run
    char *_bump_end[NUM_CLASSES] = {};
};

#endif
