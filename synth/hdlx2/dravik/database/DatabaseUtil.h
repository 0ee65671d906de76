// Small helpers shared by the database sources.
#ifndef DRAVIK_DATABASE_UTIL_H
#define DRAVIK_DATABASE_UTIL_H

// A new kernel string made from a printf format (caller frees with Strings::free).
char *DbFormat(const char *format, ...) __attribute__((format(printf, 1, 2)));

#endif
