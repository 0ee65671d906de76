// Small-block pool: the allocator of the kernel's many small objects (parse-tree nodes, kernel
// strings, the storage of hash tables and arrays).
//
// Blocks of up to MAX_BLOCK bytes come from 64 KiB runs that each hold blocks of one size,
// carved in order from one reserved address range. Sizes up to 256 bytes round up to a
// multiple of 8 (the alignment of every block); larger ones to a quarter step of their power
// of two (320, 384, 448, 512, 640, ...), so that a growing table keeps to the pool as well.
// Carving a run past the committed part of the range commits the pages of the next
// megabyte of runs in one call rather than one page fault at a time, so memory in use runs
// ahead of the runs carved by less than a megabyte. A freed block goes on the free list of
// its size and is the next one of that size handed out; runs are never given back. Larger blocks, and every block when the range cannot be reserved,
// come from the system allocator (malloc) and go back to it; Reallocate grows a large block
// in place where the system can (a table of millions of slots is not copied while the old
// and the new array both take memory). Not thread-safe, as the kernel is not.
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
    static constexpr size_t MAX_BLOCK = 16384;           // largest pooled block
    static constexpr size_t GRANULE = 8;                 // alignment, and size step up to 256
    static constexpr size_t RUN_BYTES = size_t(1) << 16; // one run of blocks of one size

    // A pool over a range of reserve bytes (rounded up to whole runs); 0 reserves nothing,
    // so that every block comes from the system allocator.
    explicit BlockPool(size_t reserve);
    BlockPool(const BlockPool &) = delete;
    BlockPool &operator=(const BlockPool &) = delete;
    ~BlockPool();

    // A block of at least bytes bytes (0 counts as 1), aligned to 8; never null.
    void *Get(size_t bytes)
    {
        if (bytes > MAX_BLOCK || !_base) return SystemBlock(bytes);
        const unsigned cls = ClassOf(bytes);
        if (FreeBlock *block = _free[cls]) {
            _free[cls] = block->next;
            return block;
        }
        if (_bump[cls] != _bump_end[cls]) {
            char *block = _bump[cls];
            _bump[cls] += _class_bytes[cls];
            return block;
        }
        return GetSlow(cls);
    }
    // Gives back a block of this pool or of the system allocator; null is ignored.
    void Put(void *block)
    {
        if (!Owns(block)) {
            FreeSystemBlock(block);
            return;
        }
        PutInClass(block, _run_class[(size_t)(static_cast<char *>(block) - _base) / RUN_BYTES]);
    }
    // The same, with the size the block was asked for (no look-up of its run). A block larger
    // than the largest class never comes from the runs.
    void Put(void *block, size_t bytes)
    {
        if (bytes > MAX_BLOCK || !Owns(block)) {
            FreeSystemBlock(block);
            return;
        }
        PutInClass(block, ClassOf(bytes));
    }
    // A block of new_bytes holding the first bytes of block (of old_bytes, as it was asked
    // for), which is given back; null takes a new block. Blocks larger than MAX_BLOCK grow
    // in place where the system can.
    void *Resize(void *block, size_t old_bytes, size_t new_bytes);
    // 1 when the block lies in this pool's range.
    unsigned Owns(const void *block) const
    {
        const char *p = static_cast<const char *>(block);
        return p >= _base && p < _end ? 1 : 0;
    }
    // Bytes of the runs carved so far.
    size_t CarvedBytes() const { return _next_run ? (size_t)(_next_run - _base) : 0; }

    // ---- The process-wide pool ----
    // The new of an object, whose size the compiler knows, takes a freed or never-used block
    // of its class in line (the class and its block size fold to constants); any other
    // request, and one whose class has no block at hand, goes through Get.
    [[gnu::always_inline]] static void *Allocate(size_t bytes)
    {
#ifndef DRAVIK_POOL_BYPASS
        if (__builtin_constant_p(bytes) && bytes <= SMALL_LIMIT) {
            if (BlockPool *pool = _process) {
                const unsigned cls = ClassOf(bytes);
                if (FreeBlock *block = pool->_free[cls]) {
                    pool->_free[cls] = block->next;
                    return block;
                }
                // Without a reserved range both ends are null, so the slow path is taken.
                char *block = pool->_bump[cls];
                if (block != pool->_bump_end[cls]) {
                    pool->_bump[cls] = block + SmallClassBytes(bytes);
                    return block;
                }
            }
        }
#endif
        return AllocateAny(bytes);
    }
    // Allocate for a size known only at run time, and the slow path of the one in line.
    static void *AllocateAny(size_t bytes)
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
    // Resize of the process-wide pool: a block of new_bytes keeping the first bytes of block
    // (Allocate's, of old_bytes), which it replaces.
    static void *Reallocate(void *block, size_t old_bytes, size_t new_bytes);

    // Bytes of the block a request of bytes bytes takes: its class's size up to MAX_BLOCK,
    // the request itself above (what a table may fill without taking a larger block).
    static constexpr size_t BlockBytes(size_t bytes)
    {
        if (bytes > MAX_BLOCK) return bytes;
        if (bytes <= SMALL_LIMIT) return SmallClassBytes(bytes);
        const size_t n = bytes - 1;
        const unsigned e = 63u - (unsigned)__builtin_clzl(n);
        return ((n >> (e - 2)) + 1) << (e - 2);
    }

    static constexpr size_t SMALL_LIMIT = 256;                   // end of the 8-byte steps
    static constexpr unsigned SMALL_CLASSES = SMALL_LIMIT / GRANULE; // 8, 16, ..., 256
    // Four classes for each power of two from 256 up to MAX_BLOCK.
    static constexpr unsigned NUM_CLASSES = SMALL_CLASSES + 4 * 6;
    static_assert(MAX_BLOCK == SMALL_LIMIT << 6, "six doublings of quarter steps above 256 bytes");
    static_assert(NUM_CLASSES < 256, "a run's class is one byte");

private:
    // Class of a request of at most MAX_BLOCK bytes: below 256 bytes one class per 8 bytes;
    // above, the quarter step of the power of two that holds bytes - 1.
    static constexpr unsigned ClassOf(size_t bytes)
    {
        if (bytes <= SMALL_LIMIT) return (unsigned)((bytes + GRANULE - 1) / GRANULE) - (bytes != 0);
        const size_t n = bytes - 1;
        const unsigned e = 63u - (unsigned)__builtin_clzl(n); // n lies in [2^e, 2^(e+1))
        const unsigned quarter = (unsigned)(n >> (e - 2)) - 4;
        return SMALL_CLASSES + (e - 8) * 4 + quarter;
    }
    // Block size of the class of a request of at most SMALL_LIMIT bytes (ClassOf's step).
    static constexpr size_t SmallClassBytes(size_t bytes) { return bytes ? (bytes + GRANULE - 1) & ~(GRANULE - 1) : GRANULE; }
    static const unsigned *const _class_bytes; // block size of each class
    // Out of line, so that the fast path of Get saves no registers for it.
    [[gnu::noinline]] void *GetSlow(unsigned cls);
    // Makes the process-wide pool (unless bypassed) and takes the block from it.
    static void *AllocateFirst(size_t bytes);
    // The blocks that lie outside the range: large ones, and all once the range is used up.
    static void *SystemBlock(size_t bytes);
    static void FreeSystemBlock(void *block);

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
    char *_populated = nullptr;      // the range below this has its pages committed
    unsigned char *_run_class = nullptr; // size class of each carved run
    FreeBlock *_free[NUM_CLASSES] = {};  // freed blocks, most recently freed first
    char *_bump[NUM_CLASSES] = {};       // next never-used block in the class's newest run
    char *_bump_end[NUM_CLASSES] = {};
};

#endif
