// Pieces shared by the two flex scanners of the file scan (file_sort_veri_lex.l,
// file_sort_vhdl_lex.l), included in their code sections where the generated buffer
// internals are visible.
#ifndef DRAVIK_FILE_SORT_FLEX_H
#define DRAVIK_FILE_SORT_FLEX_H

#include <csetjmp>
#include <cstdlib>
#include <cstring>

// A scanner fault ends the scan of the file, never the process. The fault is a flag: the
// scanner answers the end of the input at its next rule (YY_USER_ACTION) or refill and
// after every token, so the recogniser sees the tokens before the fault and then the end.
// Only flex's own routines cannot come back from a fault (they go on with a null buffer):
// the few calls that reach them in use (a new buffer, a deeper state stack) set a jump
// target for that call. Growing a buffer for a long token is the one such case inside the
// scanner: FileSortFlexKeepRoom grows it beforehand, where a failure can come back.
struct FileSortFaultGuard {
    jmp_buf *target = nullptr;
    unsigned fatal = 0;
};

// Runs body with the guard's jump target set; on a fault, runs on_fault instead of going on.
#define FILE_SORT_GUARDED(guard, body, on_fault)  \
    do {                                          \
        jmp_buf target_;                          \
        jmp_buf *outer_ = (guard).target;         \
        (guard).target = &target_;                \
        if (setjmp(target_)) {                    \
            (guard).target = outer_;              \
            on_fault;                             \
        } else {                                  \
            body;                                 \
            (guard).target = outer_;              \
        }                                         \
    } while (0)

// The storage of the scanners' buffers. A file's buffer is large and every file needs one:
// freed buffers are kept for the next file instead of going back to the system each time.
// Every block carries its capacity in a header in front of it.
namespace file_sort_flex_storage {

constexpr unsigned long kHeader = 16;
constexpr unsigned kKept = 4;
constexpr unsigned long kSmallest = 16384;  // smaller blocks are not worth keeping

struct Kept {
    char *blocks[kKept] = {};
    unsigned count = 0;
};

inline Kept &KeptBlocks()
{
    static Kept kept;
    return kept;
}

inline unsigned long CapacityOf(void *user) { return *(unsigned long *)((char *)user - kHeader); }

inline void *Allocate(unsigned long size)
{
    Kept &kept = KeptBlocks();
    for (unsigned i = 0; i < kept.count; i++) {
        char *block = kept.blocks[i];
        if (*(unsigned long *)block >= size) {
            kept.blocks[i] = kept.blocks[--kept.count];
            return block + kHeader;
        }
    }
    char *block = (char *)malloc(size + kHeader);
    if (!block) return nullptr;
    *(unsigned long *)block = size;
    return block + kHeader;
}

inline void Free(void *user)
{
    if (!user) return;
    char *block = (char *)user - kHeader;
    Kept &kept = KeptBlocks();
    if (*(unsigned long *)block >= kSmallest && kept.count < kKept) {
        kept.blocks[kept.count++] = block;
        return;
    }
    free(block);
}

inline void *Reallocate(void *user, unsigned long size)
{
    if (!user) return Allocate(size);
    if (CapacityOf(user) >= size) return user;
    char *block = (char *)realloc((char *)user - kHeader, size + kHeader);
    if (!block) return nullptr;
    *(unsigned long *)block = size;
    return block + kHeader;
}

} // namespace file_sort_flex_storage

// The contents of a flex buffer always leave kFlexSpare bytes of its size free: a refill then
// has room to read into, and flex never grows the buffer itself.
constexpr unsigned long kFlexSpare = 2;
constexpr unsigned long kFlexLargest = 0x7ffffff0UL;

// Grows the storage of a flex buffer to at least needed + kFlexSpare bytes (twice its size
// when that is more); 0 when it cannot be had.
template <class FlexBuffer>
unsigned FileSortFlexGrow(FlexBuffer *b, unsigned long needed)
{
    const unsigned long size = (unsigned long)b->yy_buf_size;
    if (needed + kFlexSpare <= size) return 1;
    unsigned long grown = size * 2 > needed + kFlexSpare ? size * 2 : needed + kFlexSpare;
    if (grown > kFlexLargest) grown = kFlexLargest;
    if (needed + kFlexSpare > grown) return 0;
    // Two more bytes for flex's end-of-buffer marks.
    char *storage = (char *)file_sort_flex_storage::Reallocate(b->yy_ch_buf, grown + 2);
    if (!storage) return 0;
    b->yy_ch_buf = storage;
    b->yy_buf_size = (int)grown;
    return 1;
}

// After a refill that read up to end: keeps the spare room for the next one. Flex grows a
// full buffer in the middle of a token and cannot come back from a failure there; this can.
template <class FlexBuffer>
unsigned FileSortFlexKeepRoom(FlexBuffer *b, const char *end)
{
    return b ? FileSortFlexGrow(b, (unsigned long)(end - b->yy_ch_buf)) : 0;
}

// Inserts length bytes of text in front of the read position of a flex buffer, so that they
// are scanned next; the matched token stays in front of them. The consumed text before the
// token is the room for it; without enough room the unread contents move to the end of the
// storage (before its spare room), which grows to at least twice its size when it must. 0
// when storage cannot be had.
template <class FlexBuffer>
unsigned FileSortFlexInsert(FlexBuffer *b, char *&text_ptr, char *&c_buf_p, int &n_chars, char &hold_char,
                            const char *text, unsigned long length)
{
    if (!b) return 0;
    if (!text || !length) return 1;
    char *buf = b->yy_ch_buf;
    *c_buf_p = hold_char;
    unsigned long token_off = (unsigned long)(text_ptr - buf);
    unsigned long scan_off = (unsigned long)(c_buf_p - buf);
    unsigned long chars = (unsigned long)n_chars;
    const unsigned long token_len = scan_off - token_off;
    if (token_off < length) {
        if (!FileSortFlexGrow(b, chars - token_off + length)) {
            hold_char = *c_buf_p;
            *c_buf_p = 0;
            return 0;
        }
        buf = b->yy_ch_buf;
        const unsigned long size = (unsigned long)b->yy_buf_size - kFlexSpare;
        // The token and what follows it go to the end of the storage.
        const unsigned long moved = chars - token_off;
        const unsigned long new_token_off = size - moved;
        memmove(buf + new_token_off, buf + token_off, moved);
        chars = size;
        scan_off += new_token_off - token_off;
        token_off = new_token_off;
    }
    memmove(buf + token_off - length, buf + token_off, token_len);
    memcpy(buf + scan_off - length, text, length);
    text_ptr = buf + token_off - length;
    c_buf_p = buf + scan_off - length;
    n_chars = (int)chars;
    b->yy_n_chars = (int)chars;
    buf[chars] = 0;
    buf[chars + 1] = 0;
    hold_char = *c_buf_p;
    *c_buf_p = 0;
    b->yy_buf_pos = c_buf_p;
    return 1;
}

#endif
