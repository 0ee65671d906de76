// Key kinds of the kernel's hash tables (Map, Set) and their hash-and-equality callbacks.
#ifndef DRAVIK_HASH_KINDS_H
#define DRAVIK_HASH_KINDS_H

#include <bit>
#include <cstdint>
#include <type_traits>

// The built-in key kinds, chosen by number when a table is made.
enum HashKind {
    STRING_HASH = 1,        // zero-terminated strings, byte-exact
    STRING_NOCASE_HASH = 2, // zero-terminated strings, ASCII letters folded
    POINTER_HASH = 3,       // pointer identity
    NUMBER_HASH = 4         // integer values stored in the pointer-size word
};

// Hash-and-equality callback of a table. Called with (key, null) it returns the key's
// 32-bit hash; with (key, other), other not null, 1 when the keys are equal and 0 otherwise;
// with a null key it returns 0.
typedef unsigned (*HashCompareFunc)(const void *key, const void *other);

// The callbacks of the four built-in kinds.
// STRING_HASH: h = 5381, then h = h * 33 + byte (unsigned 32-bit); equal when the bytes agree.
unsigned HashString(const void *key, const void *other = nullptr);
// The same hash of the first length bytes of text, for a caller that knows the length (a
// scanner's token), and at compile time (tables of words). At run time eight bytes at a time:
// eight steps of h * 33 + byte fold to h * 33^8 plus the bytes weighted by 33^7 .. 1, summed
// in lanes that cannot carry into each other (pairs in 16 bits, quads in 32).
constexpr unsigned StringKeyHash(const char *text, unsigned long length, unsigned h = 5381)
{
    unsigned long i = 0;
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little) {
        constexpr unsigned p2 = 33u * 33u, p4 = p2 * p2, p8 = p4 * p4;
        constexpr uint64_t bytes = 0x00FF00FF00FF00FFull, pairs = 0x0000FFFF0000FFFFull;
        for (; i + 8 <= length; i += 8) {
            uint64_t word;
            __builtin_memcpy(&word, text + i, 8);
            // 16-bit lanes: byte 2k * 33 + byte 2k + 1 (at most 8670).
            const uint64_t two = (word & bytes) * 33 + ((word >> 8) & bytes);
            // 32-bit lanes: pair 2k * 33^2 + pair 2k + 1 (below 2^24).
            const uint64_t four = (two & pairs) * p2 + ((two >> 16) & pairs);
            h = h * p8 + (unsigned)four * p4 + (unsigned)(four >> 32);
        }
    }
    for (; i < length; i++) h = h * 33 + (unsigned char)text[i];
    return h;
}
// The STRING_HASH hash of a non-null string, inline for the tables' own look-ups and for a
// caller that looks one name up in several tables (Map::GetItemWithHash). A short string is
// hashed byte by byte as it is read; past eight bytes the rest goes by its length.
inline unsigned StringKeyHash(const char *key)
{
    unsigned h = 5381;
    for (unsigned i = 0; i < 8; i++) {
        if (!key[i]) return h;
        h = h * 33 + (unsigned char)key[i];
    }
    return StringKeyHash(key + 8, __builtin_strlen(key + 8), h);
}
// STRING_NOCASE_HASH: as HashString over the ASCII lower-case form of each byte.
unsigned HashStringNoCase(const void *key, const void *other = nullptr);
// POINTER_HASH: low 32 bits of the pointer shifted right by 2; equal when identical.
unsigned HashPointer(const void *key, const void *other = nullptr);
// NUMBER_HASH: low 32 bits of the value; equal when the values agree.
unsigned HashNumber(const void *key, const void *other = nullptr);

// The callback of a built-in kind (1 to 4); null for any other number.
HashCompareFunc HashFuncOfKind(unsigned kind);
// The kind (1 to 4) of a built-in callback; 0 for any other.
unsigned HashKindOfFunc(HashCompareFunc func);
// A small number for a callback, so that a table holds two bytes instead of a pointer: the
// kind of a built-in one, a number from 5 on for any other (given on its first use, the same
// for every table that uses it); and the callback of such a number.
unsigned short HashFuncNumber(HashCompareFunc func);
HashCompareFunc HashFuncOfNumber(unsigned short number);

#endif
