/*
 * Sends each failed check to one process-wide handler, which by default prints to standard error
 * and aborts.
 */
#include "KernelAssert.h"

#include <cstdio>
#include <cstdlib>

static void DefaultKernelAssertHandler(const char *condition, const char *file, unsigned line)
{
    std::fprintf(stderr, "INTERNAL ERROR: assertion '%s' failed at %s(%u)\n", condition, file, line);
    std::fflush(stderr);
    std::abort();
}

static KernelAssertHandler current_handler = DefaultKernelAssertHandler;

KernelAssertHandler SetKernelAssertHandler(KernelAssertHandler handler)
{
    KernelAssertHandler previous = current_handler;
    // Null never gets stored, so KernelAssertFailed can call the handler untested.
    current_handler = handler ? handler : DefaultKernelAssertHandler;
    return previous;
}

void KernelAssertFailed(const char *condition, const char *file, unsigned line)
{
    current_handler(condition, file, line);
}
