#include "CountedNames.h"

#include <sys/mman.h>

#include <atomic>
#include <mutex>

#include "HashKinds.h"

char *CountedNames::_base = nullptr;
size_t CountedNames::_bytes = 0;

// The part of a word: "<word>_" in text (length bytes), its StringKeyHash, where the part
// begins in the range and where its texts of each digit count begin within it.
struct CountedNames::WordPart {
    char text[counted_names_layout::kMaxWordLength + 2];
    unsigned length;
    unsigned seed;
    uint64_t begin;
    uint64_t start[counted_names_layout::kWordDigits + 2];
};

namespace {
using counted_names_layout::kMaxWords;
using counted_names_layout::kWordBytes;
using counted_names_layout::kWordDigits;
unsigned g_reserve_tried = 0;
CountedNames::WordPart *g_words;
// The parts made so far: a part is complete before the count takes it in.
std::atomic<unsigned> g_num_words{0};
uint64_t g_words_used = 0; // bytes of the words' room given to parts
std::mutex g_words_mutex;
} // namespace

unsigned CountedNames::Reserve()
{
    if (g_reserve_tried) return 0;
    g_reserve_tried = 1;
    // One part per prefix: 'n', then 'i', then the room of the words.
    const size_t bytes = 2 * kPartBytes + kWordBytes;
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

namespace {
// The StringKeyHash of a text made of a prefix whose hash is seed and the decimal digits of
// number: the seed times 33 to the number of digits, plus the digits' part, which is built
// from the last pair on.
unsigned DigitsHash(unsigned seed, unsigned number)
{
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
    return seed * power + sum;
}

// Writes the decimal digits of number so that the last one lies just before end.
void WriteDigits(char *end, unsigned number)
{
    char *p = end;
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
}
} // namespace

const CountedNames::WordPart *CountedNames::PartOfWord(const char *word)
{
    unsigned count = g_num_words.load(std::memory_order_acquire);
    const size_t length = strlen(word);
    if (length > counted_names_layout::kMaxWordLength) return nullptr;
    auto same = [&](const WordPart &part) {
        return part.length == length + 1 && part.text[0] == word[0] && !memcmp(part.text, word, length);
    };
    for (unsigned i = 0; i < count; i++)
        if (same(g_words[i])) return &g_words[i];
    std::lock_guard<std::mutex> lock(g_words_mutex);
    count = g_num_words.load(std::memory_order_relaxed);
    for (unsigned i = 0; i < count; i++)
        if (same(g_words[i])) return &g_words[i];
    if (count == kMaxWords) return nullptr;
    WordPart part{};
    memcpy(part.text, word, length);
    part.text[length] = '_';
    part.length = (unsigned)length + 1;
    part.seed = StringKeyHash(part.text, part.length);
    uint64_t offset = 0;
    for (unsigned d = 1; d <= kWordDigits + 1; d++) {
        part.start[d] = offset;
        if (d <= kWordDigits) offset += (uint64_t)(kLow[d + 1] - kLow[d]) * (part.length + d + 1);
    }
    if (g_words_used + offset > kWordBytes) return nullptr;
    part.begin = 2 * kPartBytes + g_words_used;
    g_words_used += offset;
    if (!g_words) g_words = new WordPart[kMaxWords]();
    g_words[count] = part;
    g_num_words.store(count + 1, std::memory_order_release);
    return &g_words[count];
}

char *CountedNames::WordPlace(const char *word, unsigned long number)
{
    if (number >= kLow[kWordDigits + 1]) return nullptr;
    unsigned digits = 1;
    while (number >= kLow[digits + 1]) digits++;
    if (!_base && !Reserve()) return nullptr;
    const WordPart *part = PartOfWord(word);
    if (!part) return nullptr;
    return _base + part->begin + part->start[digits] + (uint64_t)(number - kLow[digits]) * (part->length + digits + 1);
}

// The prefix, digit count and number a place stands for.
[[gnu::always_inline]] inline unsigned CountedNames::NumberOf(const char *text, char *prefix, unsigned *length,
                                                              const WordPart **word)
{
    size_t offset = (size_t)(text - _base);
    *word = nullptr;
    if (offset >= 2 * kPartBytes) {
        const WordPart *part = g_words;
        const WordPart *end = g_words + g_num_words.load(std::memory_order_acquire);
        while (part + 1 < end && offset >= part[1].begin) part++;
        offset -= part->begin;
        unsigned digits = 1;
        while (digits < kWordDigits && offset >= part->start[digits + 1]) digits++;
        *length = digits;
        *word = part;
        return kLow[digits] + (unsigned)((offset - part->start[digits]) / (part->length + digits + 1));
    }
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
    const WordPart *word;
    unsigned number = NumberOf(text, &spelling[0], &length, &word);
    unsigned prefix = 1;
    if (word) {
        memcpy(spelling, word->text, word->length);
        prefix = word->length;
    }
    spelling[prefix + length] = 0;
    WriteDigits(spelling + prefix + length, number);
    return prefix + length;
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
    const WordPart *word;
    unsigned number = NumberOf(text, &prefix, &length, &word);
    return DigitsHash(word ? word->seed : 5381u * 33u + (unsigned char)prefix, number);
}
