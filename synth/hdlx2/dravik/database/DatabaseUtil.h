// Small helpers shared by the database sources.
#ifndef DRAVIK_DATABASE_UTIL_H
#define DRAVIK_DATABASE_UTIL_H

// A new kernel string made from a printf format (caller frees with Strings::free).
char *DbFormat(const char *format, ...) __attribute__((format(printf, 1, 2)));

class Instance;
class Net;

// ---- Shared by the cell simplifications (Primitives_Optimize.cpp) ----
// Replaces an output by another net: the instance is deleted (when given), o joins n and the
// ring is resolved. With check, n must be mergeable with o first (else nothing, 0).
// Returns 1 when done.
unsigned JoinOutput(Instance *inst, Net *o, Net *n, unsigned check);
// The one-character initial values of two nets agree (both absent counts as agreeing).
unsigned SameInitialValue(const Net *a, const Net *b);
// The register message of an instance that goes away with its user output net q.
void ReportOptimizedRegister(const Instance *inst, const Net *q, const char *reason);

class Map;
// Takes an instance's entry out of a key map of common-subexpression elimination.
void ForgetCseKey(Instance *inst, Map *keys, Map *key_of);

#endif
