// A growable kernel string for the texts the file scan assembles (expansions, macro strings,
// protected blocks, token copies): it doubles when it must, so text of any length fits.
#ifndef DRAVIK_FILE_SORT_TEXT_H
#define DRAVIK_FILE_SORT_TEXT_H

#include <cstring>

#include "Array.h"
#include "Strings.h"

struct FileSortText {
    char *data = nullptr;
    unsigned long length = 0;
    unsigned long capacity = 0;

    FileSortText() = default;
    FileSortText(const FileSortText &) = delete;
    FileSortText &operator=(const FileSortText &) = delete;
    ~FileSortText() { Clear(); }

    void Append(const char *text, unsigned long n)
    {
        // Written so that no sum can wrap: capacity exceeds length whenever storage exists.
        if (n >= capacity - length) {
            unsigned long grown = capacity ? capacity * 2 : 64;
            while (grown < length + n + 1) grown *= 2;
            char *bigger = Strings::allocate(grown);
            if (length) memcpy(bigger, data, length);
            Strings::free(data);
            data = bigger;
            capacity = grown;
        }
        if (n) memcpy(data + length, text, n);
        length += n;
        data[length] = 0;
    }
    // Replaces the contents with n characters of text: one per token the scan reads.
    void Assign(const char *text, unsigned long n)
    {
        if (n + 1 > capacity) {
            length = 0;
            Append(text, n);
            return;
        }
        if (n) memcpy(data, text, n);
        data[n] = 0;
        length = n;
    }
    void Append(const char *text) { Append(text, Strings::len(text)); }
    void Append(char c) { Append(&c, 1); }
    // Replaces the contents, keeping the storage.
    void Set(const char *text)
    {
        length = 0;
        if (data) data[0] = 0;
        Append(text ? text : "");
    }
    // Makes the contents empty, keeping the storage.
    void Empty()
    {
        length = 0;
        if (data) data[0] = 0;
    }
    const char *Text() const { return data ? data : ""; }
    // Exchanges the contents and storage with other's.
    void SwapWith(FileSortText &other)
    {
        char *d = data;
        unsigned long l = length, c = capacity;
        data = other.data, length = other.length, capacity = other.capacity;
        other.data = d, other.length = l, other.capacity = c;
    }
    // The contents as a new kernel string; the buffer is given away.
    char *Take()
    {
        char *result = data ? data : Strings::dup("");
        data = nullptr;
        length = capacity = 0;
        return result;
    }
    void Clear()
    {
        Strings::free(data);
        data = nullptr;
        length = capacity = 0;
    }
};

// Frees the strings of an array of kernel strings and the array.
inline void FileSortFreeStrings(Array *&strings)
{
    if (!strings) return;
    for (unsigned i = 0; i < strings->Size(); i++) Strings::free((const char *)strings->At(i));
    delete strings;
    strings = nullptr;
}

#endif
