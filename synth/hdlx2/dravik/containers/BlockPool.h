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
    void *Get(size_t bytes);
    // Gives back a block of this pool or of operator new; null is ignored.
    void Put(void *block);
    // The same, with the size the block was asked for (no look-up of its run).
    void Put(void *block, size_t bytes);
    // 1 when the block lies in this pool's range.
    unsigned Owns(const void *block) const;
    // Bytes of the runs carved so far.
    size_t CarvedBytes() const { return _next_run ? (size_t)(_next_run - _base) : 0; }

    // ---- The process-wide pool ----
    static void *Allocate(size_t bytes);
    static void Free(void *block);
    static void Free(void *block, size_t bytes);

private:
    static constexpr unsigned NUM_CLASSES = MAX_BLOCK / GRANULE;
    static unsigned ClassOf(size_t bytes) { return (unsigned)((bytes + GRANULE - 1) / GRANULE) - (bytes != 0); }
    void *GetSlow(unsigned cls);

    struct FreeBlock {
        FreeBlock *next;
    };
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
