// Whether a visitor keeps the default of two virtual operations: their final overriders in
// the object are those of a plain object of the base class. Tree walkers use it to take a
// loop in place of recursion only where no override could observe the difference.
#ifndef DRAVIK_UTIL_FINAL_OVERRIDERS_H
#define DRAVIK_UTIL_FINAL_OVERRIDERS_H

template <class V, class... A, class... B>
unsigned KeepsDefaultOperations(V *self, V &plain, void (V::*first)(A...), void (V::*second)(B...))
{
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
    typedef void (*First)(V *, A...);
    typedef void (*Second)(V *, B...);
    return (First)(self->*first) == (First)(plain.*first) && (Second)(self->*second) == (Second)(plain.*second) ? 1 : 0;
#pragma GCC diagnostic pop
#else
    (void)self;
    (void)plain;
    (void)first;
    (void)second;
    return 0;
#endif
}

#endif
