// Shared texts of counted names: "n<number>" of unnamed nets and net buses, "i<number>" of
// unnamed instances, and "<word>_<number>" of operator instances ("add_5"; a part for each
// word, made at its first use). Every netlist counts from 1, so the same texts recur in all of them;
// each is kept once per process at a place fixed by its prefix and number, never freed (an
// object drops its name without freeing such a text). A name takes its place without
// writing it: the text is written when the name is first read (DesignObj::Name reads it
// through Read), so the names of millions of nets that nothing reads take no memory, and
// those that are read about 9 bytes each instead of a 16-byte block apiece. Naming an
// object allocates nothing.
//
// The texts lie in one reserved address range (memory is committed page by page as texts
// are written), one part per prefix, each laid out by number of digits: the prefix, the
// digits and the terminator, the texts of one digit count in ascending order, so that a
// place names its prefix and number. Numbers of nine or more digits, and every number when
// the range cannot be reserved, get no shared text; a word's part holds numbers of up to
// seven digits, laid out the same way after the word and its '_'.
#ifndef DRAVIK_COUNTED_NAMES_H
#define DRAVIK_COUNTED_NAMES_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "PooledText.h"

// The layout of a prefix's part: the least number of d digits (0 for one digit), and the
// offset of the first text of d digits.
namespace counted_names_layout {
constexpr unsigned kMaxDigits = 8;
constexpr uint32_t kLow[kMaxDigits + 2] = {0, 0, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
constexpr uint64_t StartOf(unsigned digits)
{
    uint64_t offset = 0;
    for (unsigned d = 1; d < digits; d++) offset += (uint64_t)(kLow[d + 1] - kLow[d]) * (d + 2);
    return offset;
}
constexpr uint64_t kStart[kMaxDigits + 1] = {0,          StartOf(1), StartOf(2), StartOf(3), StartOf(4),
                                             StartOf(5), StartOf(6), StartOf(7), StartOf(8)};
constexpr size_t kPartBytes = (size_t)StartOf(kMaxDigits + 1);
// The parts of words: their digit counts, the longest word (without its '_'), how many words
// get a part, and the room they share (each takes what its length needs).
constexpr unsigned kWordDigits = 7;
constexpr unsigned kMaxWordLength = 16;
constexpr unsigned kMaxWords = 24;
constexpr size_t kWordBytes = (size_t)4 << 30;
} // namespace counted_names_layout

class CountedNames {
public:
    static constexpr unsigned MAX_DIGITS = counted_names_layout::kMaxDigits;

    // The shared text of prefix ('n' or 'i') and number, whose decimal digits (length of
    // them, no terminator) the caller has at hand with room to read 8 bytes from them; null
    // when none is kept for it.
    [[gnu::always_inline]] static const char *Text(char prefix, unsigned number, const char *digits, unsigned length)
    {
        char *text = Place(prefix, number, length);
        if (text && !text[0]) Write(text, prefix, digits, length);
        return text;
    }
    // The place of the shared text of prefix and number of length decimal digits, its text
    // not written yet where it never was (Read writes it); null when none is kept for it.
    [[gnu::always_inline]] static char *Place(char prefix, unsigned number, unsigned length)
    {
        if (length - 1 >= MAX_DIGITS || (prefix != 'n' && prefix != 'i')) return nullptr;
        // Digits of another length would name another number's place.
        if (number - kLow[length] >= kLow[length + 1] - kLow[length]) return nullptr;
        if (!_base && !Reserve()) return nullptr;
        return _base + (prefix == 'n' ? 0 : kPartBytes) + kStart[length] + (size_t)(number - kLow[length]) * (length + 2);
    }
    // The place of "<word>_<number>" (its text not written yet where it never was); null
    // when none is kept for it (a number of more than seven digits, a word longer than
    // sixteen characters or beyond the words that get a part).
    static char *WordPlace(const char *word, unsigned long number);
    // The text as it reads: a place of a shared text whose text is not written yet (all zero
    // bytes, as fresh pages are) gets it now; any other text (null too) is as it is.
    [[gnu::always_inline]] static const char *Read(const char *text)
    {
        if (Holds(text) && !text[0]) Fill(const_cast<char *>(text));
        return text;
    }
    // Whether text is a place whose text is not written yet.
    static unsigned Unwritten(const char *text) { return Holds(text) && !text[0]; }
    // The room Spell writes in.
    static constexpr unsigned SPELL_BYTES = 32;
    // Writes the text of a place (Holds) and its terminator into spelling (SPELL_BYTES),
    // leaving the place as it is; answers the text's length. For a reader that only passes
    // the text on: a place read so takes no memory.
    static unsigned Spell(const char *text, char *spelling);
    // StringKeyHash of the text of a place (Holds), worked out from the number the place
    // stands for; the text is neither read nor written.
    static unsigned HashOf(const char *text);
    // The part of a word's texts (kept in CountedNames.cpp).
    struct WordPart;
    // Whether text is a shared text (one that is never freed).
    static unsigned Holds(const char *text) { return (uintptr_t)text - (uintptr_t)_base < _bytes ? 1 : 0; }

private:
    static constexpr const uint32_t *kLow = counted_names_layout::kLow;
    static constexpr const uint64_t *kStart = counted_names_layout::kStart;
    static constexpr size_t kPartBytes = counted_names_layout::kPartBytes;

    // Reserves the range on the first text; 0 when it cannot be had (never asked again).
    static unsigned Reserve();
    // Writes the text of a place from the prefix and number the place stands for.
    [[gnu::noinline, gnu::cold]] static void Fill(char *text);
    // The number a place stands for, its digit count, and its prefix: the letter of a
    // one-letter part in prefix[0] (*word null), or the word's part (*word set, "<word>_").
    static unsigned NumberOf(const char *text, char *prefix, unsigned *length, const WordPart **word);
    static const WordPart *PartOfWord(const char *word);
    // Writes the prefix, the length digits and the terminator.
    static void Write(char *text, char prefix, const char *digits, unsigned length)
    {
        char whole[16];
        whole[0] = prefix;
        memcpy(whole + 1, digits, 8);
        whole[length + 1] = 0;
        dravik_text::CopyShort(text, whole, length + 2);
    }

    static char *_base;
    static size_t _bytes;
};

#endif
