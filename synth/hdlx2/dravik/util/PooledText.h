// Short text copies for hot paths: a scanner word as a pooled kernel string, small fixed-width moves.
#ifndef DRAVIK_POOLED_TEXT_H
#define DRAVIK_POOLED_TEXT_H

#include <cstddef>
#include <cstring>

#include "BlockPool.h"
#include "Strings.h"

namespace dravik_text {

// Copies the n < 32 bytes at from to to by two overlapping moves of fixed width, without a call.
inline void CopyShort(char *to, const char *from, size_t n)
{
    if (n >= 16) {
        memcpy(to, from, 16);
        memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8) {
        memcpy(to, from, 8);
        memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        memcpy(to, from, 4);
        memcpy(to + n - 4, from + n - 4, 4);
    } else {
        for (size_t i = 0; i < n; i++) to[i] = from[i];
    }
}

// A kernel string of the n characters at text (text need not end there). Most words are
// short: their block is taken by the pool's in-line path of its size and the characters are
// copied by two overlapping loads of fixed width, both without a call. Released with
// Strings::free like any kernel string.
inline char *CopyPooledText(const char *text, size_t n)
{
    const size_t bytes = n + 1;
    if (bytes > 32) {
        char *copy = Strings::allocate((unsigned long)n);
        memcpy(copy, text, n);
        copy[n] = 0;
        return copy;
    }
    char *copy = static_cast<char *>(bytes <= 8    ? BlockPool::Allocate(8)
                                     : bytes <= 16 ? BlockPool::Allocate(16)
                                     : bytes <= 24 ? BlockPool::Allocate(24)
                                                   : BlockPool::Allocate(32));
    CopyShort(copy, text, n);
    copy[n] = 0;
    return copy;
}

} // namespace dravik_text

#endif
