#include "HashKinds.h"

#include <cstdint>

namespace {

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
