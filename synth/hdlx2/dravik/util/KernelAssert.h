// Internal consistency checks of the kernel. A failed check names its condition, the
// source file and the line, and goes to the installed handler (by default: print and abort).
// Tests install a recording handler to observe failed checks.
#ifndef DRAVIK_KERNEL_ASSERT_H
#define DRAVIK_KERNEL_ASSERT_H

typedef void (*KernelAssertHandler)(const char *condition, const char *file, unsigned line);

// Installs a handler for failed checks; null restores the default. Returns the previous one.
KernelAssertHandler SetKernelAssertHandler(KernelAssertHandler handler);
void KernelAssertFailed(const char *condition, const char *file, unsigned line);

#define DRAVIK_ASSERT(cond) \
    ((cond) ? (void)0 : KernelAssertFailed(#cond, __FILE__, __LINE__))

// A check that costs the work its fast path exists to spare: made in builds without NDEBUG
// (where the tests run), left out of optimised ones.
#ifdef NDEBUG
#define DRAVIK_COSTLY_ASSERT(cond) ((void)0)
#else
#define DRAVIK_COSTLY_ASSERT(cond) DRAVIK_ASSERT(cond)
#endif

#endif
