#include "CountedNames.h"

#include <sys/mman.h>

char *CountedNames::_base = nullptr;
size_t CountedNames::_bytes = 0;

namespace {
unsigned g_reserve_tried = 0;
}

unsigned CountedNames::Reserve()
{
    if (g_reserve_tried) return 0;
    g_reserve_tried = 1;
    // One part per prefix: 'n', then 'i'.
    const size_t bytes = 2 * kPartBytes;
    void *p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return 0;
    _base = static_cast<char *>(p);
    _bytes = bytes;
    return 1;
}

namespace {
// "00" to "99", two digits at a time, and the STRING_HASH step of each pair: the hash after
// a pair is the hash before it times 33 * 33 plus the pair's step.
struct DigitPairs {
    char text[200];
    unsigned hash_step[100];
    constexpr DigitPairs() : text(), hash_step()
    {
        for (unsigned i = 0; i < 100; i++) {
            text[2 * i] = (char)('0' + i / 10);
            text[2 * i + 1] = (char)('0' + i % 10);
            hash_step[i] = (unsigned)text[2 * i] * 33u + (unsigned)text[2 * i + 1];
        }
    }
};
constexpr DigitPairs kDigitPairs;
} // namespace

// The prefix, digit count and number a place stands for.
[[gnu::always_inline]] inline unsigned CountedNames::NumberOf(const char *text, char *prefix, unsigned *length)
{
    size_t offset = (size_t)(text - _base);
    *prefix = 'n';
    if (offset >= kPartBytes) {
        offset -= kPartBytes;
        *prefix = 'i';
    }
    static_assert(MAX_DIGITS == 8, "three halvings find the digit count");
    // The digit count: the last one whose texts start at or below the offset (compared with
    // constants, three in a row).
    unsigned digits;
    if (offset < kStart[5]) digits = offset < kStart[3] ? (offset < kStart[2] ? 1 : 2) : (offset < kStart[4] ? 3 : 4);
    else digits = offset < kStart[7] ? (offset < kStart[6] ? 5 : 6) : (offset < kStart[8] ? 7 : 8);
    *length = digits;
    // A part is below 4 GB, so the division is of 32 bits.
    static_assert(kPartBytes < (1ull << 32), "offsets within a part fit 32 bits");
    return kLow[digits] + (unsigned)(offset - kStart[digits]) / (digits + 2);
}

unsigned CountedNames::Spell(const char *text, char *spelling)
{
    unsigned length;
    unsigned number = NumberOf(text, &spelling[0], &length);
    char *p = spelling + 1 + length;
    *p = 0;
    for (; number >= 100; number /= 100) {
        p -= 2;
        memcpy(p, kDigitPairs.text + 2 * (number % 100), 2);
    }
    if (number >= 10) {
        p -= 2;
        memcpy(p, kDigitPairs.text + 2 * number, 2);
    } else {
        *--p = (char)('0' + number);
    }
    return length + 1;
}

void CountedNames::Fill(char *text)
{
    char whole[SPELL_BYTES];
    const unsigned length = Spell(text, whole);
    dravik_text::CopyShort(text, whole, length + 1);
}

unsigned CountedNames::HashOf(const char *text)
{
    char prefix;
    unsigned length;
    unsigned number = NumberOf(text, &prefix, &length);
    // The hash of the prefix times 33 to the number of digits, plus the digits' part, which
    // is built from the last pair on.
    unsigned sum = 0, power = 1;
    for (; number >= 100; number /= 100) {
        sum += kDigitPairs.hash_step[number % 100] * power;
        power *= 33u * 33u;
    }
    if (number >= 10) {
        sum += kDigitPairs.hash_step[number] * power;
        power *= 33u * 33u;
    } else {
        sum += ('0' + number) * power;
        power *= 33u;
    }
    return (5381u * 33u + (unsigned char)prefix) * power + sum;
}
