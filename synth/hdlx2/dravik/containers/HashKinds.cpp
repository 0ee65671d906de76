/*
 * Hashes and compares table keys through callbacks that do both jobs, the second argument choosing
 * between them, and turns callbacks into small numbers and back. Built-in callbacks have fixed
 * numbers; others are entered in a shared array on first use, and their index gives the number.
 * Entries are never removed or moved to another index, so a number stays valid while the process
 * runs.
 */
#include "HashKinds.h"

#include <cstdint>

#include "KernelAssert.h"

namespace {

// The callbacks other than the built-in ones, numbered from 5 in the order of first use.
HashCompareFunc *other_funcs = nullptr;
unsigned other_count = 0;
unsigned other_capacity = 0;
constexpr unsigned kFirstOther = NUMBER_HASH + 1;

// Bytes from 128 up pass unchanged, whatever the locale.
unsigned LowerAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

} // namespace

unsigned HashString(const void *key, const void *other)
{
    if (!key) return 0;
    const unsigned char *a = (const unsigned char *)key;
    if (other) {
        const unsigned char *b = (const unsigned char *)other;
        while (*a && *a == *b) a++, b++;
        // The loop stops at the first difference or at the end of a, so a prefix fails here: for
        // "ab" and "abc" it compares 0 with 'c'.
        return *a == *b ? 1 : 0;
    }
    return StringKeyHash((const char *)key);
}

unsigned HashStringNoCase(const void *key, const void *other)
{
    if (!key) return 0;
    const unsigned char *a = (const unsigned char *)key;
    if (other) {
        const unsigned char *b = (const unsigned char *)other;
        while (*a && LowerAscii(*a) == LowerAscii(*b)) a++, b++;
        return LowerAscii(*a) == LowerAscii(*b) ? 1 : 0;
    }
    unsigned h = 5381;
    // Folds as the comparison does, so keys that compare equal hash alike: "A" and "a" both give
    // 5381 * 33 + 97 = 177670.
    for (; *a; a++) h = h * 33 + LowerAscii(*a);
    return h;
}

unsigned HashPointer(const void *key, const void *other)
{
    if (!key) return 0;
    if (other) return key == other ? 1 : 0;
    return (unsigned)(uintptr_t)key >> 2;
}

unsigned HashNumber(const void *key, const void *other)
{
    // The value 0 is the null key and hashes to 0; passed as other, it asks for the hash instead
    // of a comparison.
    if (!key) return 0;
    if (other) return key == other ? 1 : 0;
    return (unsigned)(uintptr_t)key;
}

HashCompareFunc HashFuncOfKind(unsigned kind)
{
    switch (kind) {
    case STRING_HASH: return HashString;
    case STRING_NOCASE_HASH: return HashStringNoCase;
    case POINTER_HASH: return HashPointer;
    case NUMBER_HASH: return HashNumber;
    default: return nullptr;
    }
}

unsigned HashKindOfFunc(HashCompareFunc func)
{
    if (func == HashNumber) return NUMBER_HASH;
    if (func == HashPointer) return POINTER_HASH;
    if (func == HashString) return STRING_HASH;
    if (func == HashStringNoCase) return STRING_NOCASE_HASH;
    return 0;
}

unsigned short HashFuncNumber(HashCompareFunc func)
{
    if (const unsigned kind = HashKindOfFunc(func)) return (unsigned short)kind;
    for (unsigned i = 0; i < other_count; i++)
        if (other_funcs[i] == func) return (unsigned short)(kFirstOther + i);
    // A program has a few such callbacks; the numbers of two bytes are far more than it can use.
    DRAVIK_ASSERT(kFirstOther + other_count <= 0xffffu);
    if (other_count == other_capacity) {
        other_capacity = other_capacity ? 2 * other_capacity : 8;
        HashCompareFunc *grown = new HashCompareFunc[other_capacity];
        for (unsigned i = 0; i < other_count; i++) grown[i] = other_funcs[i];
        delete[] other_funcs;
        other_funcs = grown;
    }
    other_funcs[other_count++] = func;
    return (unsigned short)(kFirstOther + other_count - 1);
}

HashCompareFunc HashFuncOfNumber(unsigned short number)
{
    if (number < kFirstOther) return HashFuncOfKind(number);
    // The test above keeps the subtraction from wrapping; a number not given out yet yields null.
    return number - kFirstOther < other_count ? other_funcs[number - kFirstOther] : nullptr;
}
