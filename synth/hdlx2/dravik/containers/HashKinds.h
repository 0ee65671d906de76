// Key kinds of the kernel's hash tables (Map, Set) and their hash-and-equality callbacks.
#ifndef DRAVIK_HASH_KINDS_H
#define DRAVIK_HASH_KINDS_H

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
// The STRING_HASH hash of a non-null string, inline for the tables' own look-ups and for a
// caller that looks one name up in several tables (Map::GetItemWithHash).
inline unsigned StringKeyHash(const char *key)
{
    unsigned h = 5381;
    for (const unsigned char *p = (const unsigned char *)key; *p; p++) h = h * 33 + *p;
    return h;
}
// The same hash of the first length bytes of text, for a caller that knows the length (a
// scanner's token), and at compile time (tables of words).
constexpr unsigned StringKeyHash(const char *text, unsigned long length)
{
    unsigned h = 5381;
    for (unsigned long i = 0; i < length; i++) h = h * 33 + (unsigned char)text[i];
    return h;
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
