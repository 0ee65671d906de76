// The classes of system call ids (VeriSystemCallSets.def) as constant tables of code
// runs, with their checks; for the sources that classify ids.
#ifndef DRAVIK_VERI_SYSTEM_CALL_SETS_H
#define DRAVIK_VERI_SYSTEM_CALL_SETS_H

namespace VeriSystemCallSets {

struct IdRun {
    unsigned first;
    unsigned last;
};

inline constexpr IdRun kSystemIdRuns[] = {
#define VERI_SYS_ID_RUN(first, last) {first, last},
#include "VeriSystemCallSets.def"
};

inline constexpr IdRun kMethodIdRuns[] = {
#define VERI_METHOD_ID_RUN(first, last) {first, last},
#include "VeriSystemCallSets.def"
};

inline constexpr unsigned kClassMethodIds[] = {
#define VERI_CLASS_METHOD_ID(code) code,
#include "VeriSystemCallSets.def"
};

inline constexpr IdRun kConstArgsIdRuns[] = {
#define VERI_CONST_ARGS_ID_RUN(first, last) {first, last},
#include "VeriSystemCallSets.def"
};

inline constexpr IdRun kConstIdRuns[] = {
#define VERI_CONST_ID_RUN(first, last) {first, last},
#include "VeriSystemCallSets.def"
};

template <unsigned N> constexpr bool InRuns(const IdRun (&runs)[N], unsigned id)
{
    for (const IdRun &run : runs)
        if (id >= run.first && id <= run.last) return true;
    return false;
}

template <unsigned N> constexpr unsigned CountIds(const IdRun (&runs)[N])
{
    unsigned count = 0;
    for (const IdRun &run : runs) count += run.last - run.first + 1;
    return count;
}

// Ascending, non-empty and disjoint runs inside the range of the system call ids, so that
// each id is listed once.
template <unsigned N> constexpr bool RunsAreOrdered(const IdRun (&runs)[N])
{
    unsigned previous = 999;
    for (const IdRun &run : runs) {
        if (run.first <= previous || run.last < run.first || run.last > 1466) return false;
        previous = run.last;
    }
    return true;
}

template <unsigned N, unsigned M> constexpr unsigned CountInBoth(const IdRun (&a)[N], const IdRun (&b)[M])
{
    unsigned count = 0;
    for (unsigned id = 1000; id <= 1466; id++) count += InRuns(a, id) && InRuns(b, id);
    return count;
}

constexpr bool ClassMethodsAreOrderedMethods()
{
    unsigned previous = 999;
    for (unsigned id : kClassMethodIds) {
        if (id <= previous || !InRuns(kMethodIdRuns, id)) return false;
        previous = id;
    }
    return true;
}

static_assert(RunsAreOrdered(kSystemIdRuns) && RunsAreOrdered(kMethodIdRuns) && RunsAreOrdered(kConstArgsIdRuns) &&
                  RunsAreOrdered(kConstIdRuns),
              "id runs ascend and are disjoint");
static_assert(CountIds(kSystemIdRuns) == 257, "257 system ids");
static_assert(CountIds(kMethodIdRuns) == 100, "100 method ids");
static_assert(CountInBoth(kSystemIdRuns, kMethodIdRuns) == 12, "12 ids are both system ids and method ids");
static_assert(sizeof(kClassMethodIds) / sizeof(kClassMethodIds[0]) == 9, "9 class-method ids");
static_assert(ClassMethodsAreOrderedMethods(), "class-method ids ascend and are method ids");
static_assert(CountIds(kConstArgsIdRuns) == 83, "83 system functions constant with constant arguments");
static_assert(CountIds(kConstIdRuns) == 14, "14 system functions always constant");
static_assert(CountInBoth(kConstArgsIdRuns, kConstIdRuns) == 0, "a system function is in one constant class at most");

} // namespace VeriSystemCallSets

#endif
