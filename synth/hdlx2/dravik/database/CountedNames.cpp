#include "CountedNames.h"

#include <sys/mman.h>

char *CountedNames::_base = nullptr;
size_t CountedNames::_bytes = 0;

namespace {
unsigned g_reserve_tried = 0;
}

unsigned CountedNames::Reserve()
{
    if (g_reserve_tried) return 0;
    g_reserve_tried = 1;
    // One part per prefix: 'n', then 'i'.
    const size_t bytes = 2 * kPartBytes;
    void *p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return 0;
    _base = static_cast<char *>(p);
    _bytes = bytes;
    return 1;
}
