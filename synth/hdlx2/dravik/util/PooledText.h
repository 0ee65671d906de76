// A kernel string copy of a scanner's word, for the scanners' hot paths.
#ifndef DRAVIK_POOLED_TEXT_H
#define DRAVIK_POOLED_TEXT_H

#include <cstddef>
#include <cstring>

#include "BlockPool.h"
#include "Strings.h"

namespace dravik_text {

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
    if (n >= 16) {
        memcpy(copy, text, 16);
        memcpy(copy + n - 16, text + n - 16, 16);
    } else if (n >= 8) {
        memcpy(copy, text, 8);
        memcpy(copy + n - 8, text + n - 8, 8);
    } else if (n >= 4) {
        memcpy(copy, text, 4);
        memcpy(copy + n - 4, text + n - 4, 4);
    } else {
        for (size_t i = 0; i < n; i++) copy[i] = text[i];
    }
    copy[n] = 0;
    return copy;
}

} // namespace dravik_text

#endif
