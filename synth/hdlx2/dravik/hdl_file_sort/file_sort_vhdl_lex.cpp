// The hand-written half of the VHDL file scan: input, locations and pushed-back text, the
// edition's words and literals with their checks, comments and pragma comments,
// conditional analysis and protected envelopes, and the recogniser that reads the tokens.
#include "file_sort_vhdl_lex.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "Array.h"
#include "BitArray.h"
#include "FileSystem.h"
#include "Map.h"
#include "Set.h"
#include "Strings.h"
#include "VhdlLexUtil.h"
#include "VhdlTokens.h"
#include "file_sort_input.h"
#include "file_sort_text.h"
#include "file_sort_vhdl_scan.h"
#include "hdl_file_sort.h"

extern char *file_sort_vhdltext;
extern int file_sort_vhdlleng;

using namespace file_sort_vhdl_scan;

unsigned file_sort_vhdl_lex::_nesting = 0;
unsigned file_sort_vhdl_lex::_generate_depth = 0;

FileSortPosition file_sort_vhdl_scan::s_scan_position;
int file_sort_vhdl_scan::s_last_token = 0;
const char *file_sort_vhdl_scan::s_token_text = "";

namespace {

constexpr unsigned kBufferSize = 16384;

// Editions, as bits of the word table.
enum Edition : unsigned { E87 = 1, E93 = 2, E2000 = 4, E2008 = 8, E2019 = 16, EPSL = 32 };
constexpr unsigned E_ALL = E87 | E93 | E2000 | E2008 | E2019 | EPSL;
constexpr unsigned E_FROM_93 = E93 | E2000 | E2008 | E2019 | EPSL;
constexpr unsigned E_FROM_2000 = E2000 | E2008 | E2019 | EPSL;
constexpr unsigned E_FROM_2008_PSL = E2008 | E2019 | EPSL;
constexpr unsigned E_2008_2019 = E2008 | E2019;
constexpr unsigned E_2019 = E2019;

struct VhdlWord {
    const char *text;
    unsigned length;
    int token;
    unsigned editions;
};
constexpr VhdlWord kWords[] = {
#define SORT_VHDL_WORD(text, token, editions) {text, sizeof(text) - 1, token, editions},
#include "FileSortVhdlWords.def"
#undef SORT_VHDL_WORD
};
constexpr unsigned kWordCount = sizeof kWords / sizeof kWords[0];
static_assert(kWordCount == 106, "the file scan knows 106 VHDL reserved words");

// The reserved words by a hash of their text, open addressing in a table a power of two large
// and at most a quarter full: every word of every file is looked up.
constexpr unsigned kWordSlots = 512;
static_assert(kWordSlots >= 4 * kWordCount, "the word table stays sparse");

using file_sort_vhdl_scan::kWordHashStart;
using file_sort_vhdl_scan::WordHashStep;

// The lower case of each character: ASCII and Latin-1 capitals (not the times sign) move up
// by 0x20, every other character stays.
struct LowerCase {
    unsigned char at[256];
};
constexpr LowerCase MakeLowerCase()
{
    LowerCase table{};
    for (unsigned c = 0; c < 256; c++)
        table.at[c] = (unsigned char)(((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) ? c + 0x20 : c);
    return table;
}
constexpr LowerCase kLowerCase = MakeLowerCase();

struct WordSlots {
    const VhdlWord *at[kWordSlots] = {};
};

// Built at compile time: every word of every file is looked up in it.
constexpr WordSlots kWordTable = [] {
    WordSlots slots;
    for (const VhdlWord &word : kWords) {
        unsigned hash = kWordHashStart;
        for (const char *c = word.text; *c; c++) hash = WordHashStep(hash, *c);
        unsigned i = hash & (kWordSlots - 1);
        while (slots.at[i]) i = (i + 1) & (kWordSlots - 1);
        slots.at[i] = &word;
    }
    return slots;
}();

// ---- Input and locations ----
dravik_stream *s_stream = nullptr;
dravik_stream_factory s_registered_callback = nullptr;
unsigned s_edition = E93;
unsigned s_mode = 9;
FileSortText s_token_copy;

// ---- The recogniser's parentheses (and a record's elements, counted as one) ----
unsigned s_paren_depth = 0;

// ---- Pragma comments ----
char *s_trigger = nullptr;
unsigned s_trigger_block = 0;     // the pragma comment was opened by "/*"
unsigned s_comments_as_hdl = 0;

// ---- Conditional analysis ----
Array *s_condition = nullptr;     // VhdlCondToken*
unsigned s_cond_depth = 0;
BitArray *s_taken = nullptr;
BitArray *s_skipping = nullptr;

// ---- Protected envelopes ----
unsigned s_protect_return = S_TEXT;
unsigned s_key_block = 0, s_data_block = 0, s_digest_block = 0, s_licence_key = 0;

unsigned BlockFlag() { return s_key_block || s_data_block || s_digest_block || s_licence_key; }

void ClearBlockFlags() { s_key_block = s_data_block = s_digest_block = s_licence_key = 0; }

unsigned HasBlockComments() { return (s_edition & (E2008 | E2019 | EPSL)) ? 1 : 0; }

// The reserved word of a lower-case text of that length and hash; null for other words.
const VhdlWord *LookupWord(const char *lower, unsigned long length, unsigned hash)
{
    const WordSlots &slots = kWordTable;
    for (unsigned i = hash & (kWordSlots - 1); const VhdlWord *word = slots.at[i]; i = (i + 1) & (kWordSlots - 1)) {
        if (word->length != length || word->text[0] != lower[0]) continue;
        unsigned long k = 1;
        while (k < length && word->text[k] == lower[k]) k++;
        if (k == length) return word;
    }
    return nullptr;
}

unsigned IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || (unsigned char)c == 0xA0; }

void SetTokenCopy(const char *text, unsigned long n)
{
    s_token_copy.length = 0;
    s_token_copy.Append(text, n);
    s_token_text = s_token_copy.Text();
}

// ---- The direct scan ----
// A file is read whole before its scan (in the blocks the matcher would read), and its
// commonest text is scanned straight from that copy, without the matcher's set-up for every
// token: blanks and line ends, line comments that are no pragma, words without a misplaced
// underscore, decimal integers of digits alone, strings closed on their line, character
// literals and delimiters. At the first other text (a pragma comment, a block comment, a
// directive, a based, real or bit-string literal, an extended identifier, a character beyond
// ASCII, a word the scanner reports, a delimiter the edition decides) the matcher takes over
// for the rest of the file, reading the copy from there; no text the direct scan reads can
// give a message, so none is lost or moved.
struct DirectScan {
    FileSortText text;        // the file as read
    unsigned long at = 0;     // the first character not read yet, by either scan
    unsigned long lines = 0;  // line ends the direct scan passed
    unsigned active = 0;      // the direct scan reads the tokens
    unsigned failed = 0;      // the stream turned bad after the text read
    // The last word is lowered in place in the copy and ended there by a NUL over the
    // character after it, held here and put back before anything reads on.
    char *word = nullptr;
    unsigned long word_length = 0;
    char *held = nullptr;
    char held_char = 0;
    FileSortText comment_word;  // the word opening a comment, for the pragma triggers
};
DirectScan s_direct;

constexpr unsigned kReadBlock = 8192;

// The first room of a file's copy: most files fit without a move.
constexpr unsigned long kFirstRoom = 262144;
// Zero bytes after the copy's NUL: a load of eight bytes at any character up to the NUL,
// and one more after a whole first eight, stays within them.
constexpr unsigned long kLoadPadding = 16;

// Reads the stream whole, in blocks of the matcher's reads: a stream that turns bad keeps
// the blocks read before, and the matcher meets the failure where it would. Each block is
// read straight into the copy's free room, not through a buffer; the room doubles when a
// block and the NUL after it no longer fit.
void LoadDirect(dravik_stream *stream)
{
    FileSortText &text = s_direct.text;
    text.Empty();
    s_direct.at = s_direct.lines = 0;
    s_direct.failed = 0;
    for (;;) {
        if (text.capacity - text.length <= kReadBlock) {
            const unsigned long grown = text.capacity ? text.capacity * 2 : kFirstRoom;
            char *bigger = Strings::allocate(grown);
            if (text.length) memcpy(bigger, text.data, text.length);
            Strings::free(text.data);
            text.data = bigger;
            text.capacity = grown;
        }
        const int got = FileSortRead(stream, text.data + text.length, (int)kReadBlock);
        if (got < 0) s_direct.failed = 1;
        if (got > 0) text.length += (unsigned long)got;
        // A failed read may have written over the end: the copy ends in a NUL again.
        text.data[text.length] = 0;
        if (got <= 0) break;
    }
    // The copy exists and ends in a NUL even for an empty file: the direct scan stops there.
    // Every read left more than a block of room, so the zeros the scan's eight-byte loads
    // may read past the NUL fit.
    static_assert(kReadBlock > kLoadPadding, "the room after a file's copy holds the padding");
    memset(text.data + text.length + 1, 0, kLoadPadding);
    s_direct.active = !s_direct.failed;
}

// Classes of characters of the direct scan; 0 for a character it leaves to the matcher.
enum DirectClass : unsigned char {
    D_BLANK = 1, D_LINE_END, D_LETTER, D_DIGIT, D_DELIMITER, D_COLON, D_EQUAL, D_LESS, D_GREATER, D_MINUS, D_STAR,
    D_SLASH, D_TICK, D_QUOTE, D_UNDERSCORE
};
struct DirectTable {
    unsigned char kind[256];
    short token[256];  // of a delimiter of one character that starts no longer one
    constexpr DirectTable() : kind(), token()
    {
        // The form feed and vertical tab are blanks that end no line, as the matcher reads them.
        for (const char c : {' ', '\t', '\r', '\v', '\f'}) kind[(unsigned char)c] = D_BLANK;
        kind[(unsigned char)'\n'] = D_LINE_END;
        for (unsigned c = 'a'; c <= 'z'; c++) kind[c] = kind[c - 'a' + 'A'] = D_LETTER;
        for (unsigned c = '0'; c <= '9'; c++) kind[c] = D_DIGIT;
        kind[(unsigned char)'_'] = D_UNDERSCORE;
        const struct {
            char c;
            short token;
        } delimiters[] = {{'&', VHDL_AMPERSAND}, {'(', VHDL_LPAREN}, {')', VHDL_RPAREN},    {'+', VHDL_PLUS},
                          {',', VHDL_COMMA},     {'.', VHDL_DOT},    {';', VHDL_SEMI},      {'|', VHDL_BAR},
                          {'!', VHDL_EXCLAM},    {'[', VHDL_LBRACKET}, {']', VHDL_RBRACKET}};
        for (const auto &d : delimiters) {
            kind[(unsigned char)d.c] = D_DELIMITER;
            token[(unsigned char)d.c] = d.token;
        }
        kind[(unsigned char)':'] = D_COLON;
        kind[(unsigned char)'='] = D_EQUAL;
        kind[(unsigned char)'<'] = D_LESS;
        kind[(unsigned char)'>'] = D_GREATER;
        kind[(unsigned char)'-'] = D_MINUS;
        kind[(unsigned char)'*'] = D_STAR;
        kind[(unsigned char)'/'] = D_SLASH;
        kind[(unsigned char)'\''] = D_TICK;
        kind[(unsigned char)'"'] = D_QUOTE;
    }
};
constexpr DirectTable kDirect;

inline unsigned IsWordCharacter(unsigned kind) { return kind == D_LETTER || kind == D_DIGIT || kind == D_UNDERSCORE; }

// The characters of a word: the lower case, with W_CAPITAL or W_UNDERSCORE above it. Of the
// others, those that after a word leave it to the matcher (a character beyond ASCII, the
// quote or percent sign of a bit string) are W_STOP alone, the rest 0.
constexpr unsigned short W_CAPITAL = 0x100, W_UNDERSCORE = 0x200, W_STOP = 0x400, W_WORD = 0x3ff;
struct WordCharacters {
    unsigned short lower[256];
    constexpr WordCharacters() : lower()
    {
        for (unsigned c = 'a'; c <= 'z'; c++) {
            lower[c] = (unsigned short)c;
            lower[c - 'a' + 'A'] = (unsigned short)(c | W_CAPITAL);
        }
        for (unsigned c = '0'; c <= '9'; c++) lower[c] = (unsigned short)c;
        lower[(unsigned char)'_'] = (unsigned short)('_' | W_UNDERSCORE);
        for (unsigned c = 0x80; c < 256; c++) lower[c] = W_STOP;
        lower[(unsigned char)'"'] = lower[(unsigned char)'%'] = W_STOP;
    }
};
constexpr WordCharacters kWordCharacters;

// The same classes in one byte, for the loop over a word's characters: a byte table keeps that
// loop to a load, a test and the gathering of the classes. A character that ends a word has 0
// here; whether it leaves the word to the matcher is asked of it once, after the loop.
constexpr unsigned char C_WORD = 1, C_CAPITAL = 2, C_UNDERSCORE = 4;
struct WordClasses {
    unsigned char at[256];
    constexpr WordClasses() : at()
    {
        for (unsigned c = 0; c < 256; c++) {
            const unsigned short v = WordCharacters().lower[c];
            if (v & W_WORD)
                at[c] = (unsigned char)(C_WORD | ((v & W_CAPITAL) ? C_CAPITAL : 0) | ((v & W_UNDERSCORE) ? C_UNDERSCORE : 0));
        }
    }
};
constexpr WordClasses kWordClasses;

// ---- Eight characters at once ----
// Where the characters of a loaded machine word lie in text order from its low byte
// (little-endian), the direct scan passes runs of spaces and lowers words eight characters
// at a time, and looks reserved words up by their text read as two machine words. The
// copy's padding makes every such load from the text safe. Elsewhere it goes a character at
// a time. (The words themselves are classed a character at a time: most are four or five
// characters long, and classing eight or sixteen at once cost more than it saved.)
constexpr bool kWordAtATime = std::endian::native == std::endian::little;
constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;

inline uint64_t Load8(const char *p)
{
    uint64_t v;
    memcpy(&v, p, 8);
    return v;
}

// The high bit of each byte of x that is an ASCII capital: on seven-bit bytes no sum carries
// into the next byte.
constexpr uint64_t Capitals(uint64_t x)
{
    const uint64_t low = x & ~kHighs;
    return (low + (0x80 - 'A') * kOnes) & ~(low + (0x7f - 'Z') * kOnes) & ~x & kHighs;
}

// The bytes below n (at most 8) of a loaded word.
constexpr uint64_t FirstBytes(unsigned long n) { return n >= 8 ? ~0ull : (1ull << (8 * n)) - 1; }

// Past a run of spaces from p (which may be none); most runs between tokens are one space.
inline char *SkipSpaces(char *p)
{
    if (*p != ' ') return p;
    if (p[1] != ' ') return p + 1;
    p += 2;
    if constexpr (kWordAtATime) {
        for (;; p += 8)
            if (const uint64_t other = Load8(p) ^ (' ' * kOnes)) return p + (std::countr_zero(other) >> 3);
    } else {
        while (*p == ' ') p++;
        return p;
    }
}

// The reserved words by their text read as two machine words (zeros past the word), for the
// direct scan's look-up without a hash of every character: open addressing in a table at
// most a quarter full.
constexpr unsigned kKeySlots = 512;
constexpr unsigned long kLongestWord = 16;
struct WordKey {
    uint64_t first = 0, second = 0;
};
constexpr WordKey KeyOf(const char *text, unsigned long length)
{
    WordKey key;
    for (unsigned long i = 0; i < length && i < 8; i++) key.first |= (uint64_t)(unsigned char)text[i] << (8 * i);
    for (unsigned long i = 8; i < length && i < 16; i++)
        key.second |= (uint64_t)(unsigned char)text[i] << (8 * (i - 8));
    return key;
}
constexpr unsigned KeySlot(const WordKey &key, unsigned long length)
{
    return (unsigned)(((key.first + key.second * 31 + length) * 0x9E3779B97F4A7C15ull) >> 55) & (kKeySlots - 1);
}
struct KeyTable {
    WordKey key[kWordCount] = {};
    unsigned short slot[kKeySlots] = {};  // index + 1 into kWords, 0 for none
    constexpr KeyTable()
    {
        for (unsigned w = 0; w < kWordCount; w++) {
            key[w] = KeyOf(kWords[w].text, kWords[w].length);
            unsigned i = KeySlot(key[w], kWords[w].length);
            while (slot[i]) i = (i + 1) & (kKeySlots - 1);
            slot[i] = (unsigned short)(w + 1);
        }
    }
};
constexpr KeyTable kKeyTable;
static_assert(kKeySlots >= 4 * kWordCount, "the key table stays sparse");
static_assert([] {
    for (const VhdlWord &word : kWords)
        if (word.length > kLongestWord) return false;
    return true;
}(), "every reserved word fits in two machine words");

// Puts back the character the last word's NUL covers.
inline void Unhold()
{
    if (s_direct.held) {
        *s_direct.held = s_direct.held_char;
        s_direct.held = nullptr;
    }
}

// Lowers the length characters at from in place: each capital gains the 0x20 its high-bit
// flag shifted down gives. Only words with capitals come here.
[[gnu::noinline]] void Lower(char *from, unsigned long length)
{
    for (unsigned long i = 0; i < length; i += 8) {
        const uint64_t x = Load8(from + i);
        const uint64_t capitals = Capitals(x) & FirstBytes(length - i);
        if (!capitals) continue;
        const uint64_t lowered = x | (capitals >> 2);
        memcpy(from + i, &lowered, 8);
    }
}

// The reserved word a word stands for in the edition, else VHDL_IDENTIFIER; the word is
// lowered in place (the matcher never reads text the direct scan passed).
int WordToken(char *from, unsigned long length, unsigned seen)
{
    if constexpr (kWordAtATime) {
        if (seen & C_CAPITAL) Lower(from, length);
        if (length > kLongestWord) return VHDL_IDENTIFIER;
        WordKey key;
        key.first = Load8(from) & FirstBytes(length);
        key.second = length > 8 ? Load8(from + 8) & FirstBytes(length - 8) : 0;
        for (unsigned i = KeySlot(key, length); const unsigned w = kKeyTable.slot[i]; i = (i + 1) & (kKeySlots - 1)) {
            const VhdlWord &word = kWords[w - 1];
            const WordKey &known = kKeyTable.key[w - 1];
            if (word.length == length && known.first == key.first && known.second == key.second)
                return (word.editions & s_edition) ? word.token : VHDL_IDENTIFIER;
        }
        return VHDL_IDENTIFIER;
    }
    unsigned hash = kWordHashStart;
    for (unsigned long i = 0; i < length; i++) {
        const char c = (char)kWordCharacters.lower[(unsigned char)from[i]];
        if (seen & C_CAPITAL) from[i] = c;
        hash = WordHashStep(hash, c);
    }
    const VhdlWord *word = LookupWord(from, length, hash);
    return word && (word->editions & s_edition) ? word->token : VHDL_IDENTIFIER;
}

// A word passed over without its token: its reserved word is found only when the token
// before the next one matters (a tick after it, or the matcher taking over).
struct LazyWord {
    char *from = nullptr;
    unsigned long length = 0;
    unsigned seen = 0;
} s_lazy;

inline void SetLastToken(int token)
{
    s_last_token = token;
    s_lazy.from = nullptr;
}

void ResolveLastToken()
{
    if (!s_lazy.from) return;
    s_last_token = WordToken(s_lazy.from, s_lazy.length, s_lazy.seen);
    s_lazy.from = nullptr;
}

// The matcher reads the rest of the file from where the direct scan stands, at the location
// it reached.
void HandOver(unsigned long at)
{
    Unhold();
    ResolveLastToken();
    s_direct.active = 0;
    s_direct.at = at;
    LineFileWord location = s_scan_position.location;
    for (unsigned long i = 0; i < s_direct.lines; i++) location = LineFile::NextLine(location);
    s_scan_position.location = location;
}

// The end of the line comment at p ("--"), at its line end or the file's end; null when a
// pragma trigger opens it (blanks, a word and a blank) or it starts with what the matcher is
// to read.
[[gnu::noinline]] char *CommentEnd(char *p, const char *end)
{
    const char *q = p + 2;
    while (kDirect.kind[(unsigned char)*q] == D_BLANK) q++;
    if ((unsigned char)*q >= 0x80 || *q == '_') return nullptr;
    if (kDirect.kind[(unsigned char)*q] == D_LETTER) {
        const char *w = q;
        while (IsWordCharacter(kDirect.kind[(unsigned char)*q])) q++;
        if ((unsigned char)*q >= 0x80) return nullptr;
        if (kDirect.kind[(unsigned char)*q] == D_BLANK) {
            s_direct.comment_word.Assign(w, (unsigned long)(q - w));
            if (hdl_file_sort::IsVhdlPragmaTrigger(s_direct.comment_word.Text())) return nullptr;
        }
    }
    const char *line_end = (const char *)memchr(q, '\n', (size_t)(end - q));
    return p + ((line_end ? line_end : end) - p);
}

// Passes p over blanks, line ends and line comments, to the next token or the file's end;
// 0 when it stops at a comment the matcher is to read. The NUL that ends the copy is no
// blank: the end needs no test of its own.
[[gnu::always_inline]] inline unsigned SkipSpace(char *&p, const char *end, unsigned long &lines)
{
    for (char *at = p;;) {
        const unsigned kind = kDirect.kind[(unsigned char)*at];
        if (kind == D_BLANK) {
            at = *at == ' ' ? SkipSpaces(at + 1) : at + 1;
        } else if (kind == D_LINE_END) {
            lines++;
            at = SkipSpaces(at + 1);
        } else if (kind != D_MINUS || at[1] != '-') {
            p = at;
            return 1;
        } else if (char *after = CommentEnd(at, end)) {
            at = after;
        } else {
            p = at;
            return 0;
        }
    }
}

// Whether two underscores stand side by side in the length characters at p. Little-endian,
// eight characters are looked at per load, the loads seven apart so that each adjacent pair
// lies within one (the copy's padding makes loads past a word at the file's end safe).
inline unsigned HasDoubledUnderscore(const char *p, unsigned long length)
{
    if constexpr (kWordAtATime) {
        for (unsigned long at = 0; at + 1 < length; at += 7) {
            const uint64_t y = Load8(p + at) ^ ('_' * kOnes);
            // The high bit of each byte that is an underscore: exact, no carry between bytes.
            const uint64_t m = ~(((y & ~kHighs) + ~kHighs) | y) & kHighs;
            // Bytes j and j + 1 both underscores, for the pairs that start below length - 1.
            if (m & (m >> 8) & FirstBytes(length - 1 - at)) return 1;
        }
        return 0;
    }
    for (unsigned long i = 1; i < length; i++)
        if (p[i] == '_' && p[i - 1] == '_') return 1;
    return 0;
}

// The end of the word at p, with the classes of its characters in seen; null when the
// matcher is to read it (a misplaced underscore it reports, a character beyond ASCII, a
// quote or percent sign after it that may make a bit string).
inline char *WordEnd(char *p, unsigned &seen)
{
    char *w = p;
    unsigned classes = 0;
    for (unsigned v; (v = kWordClasses.at[(unsigned char)*w]); w++) classes |= v;
    seen = classes;
    if (kWordCharacters.lower[(unsigned char)*w] & W_STOP) return nullptr;
    if ((classes & C_UNDERSCORE) && (w[-1] == '_' || HasDoubledUnderscore(p, (unsigned long)(w - p)))) return nullptr;
    return w;
}

// The length and token of the literal or delimiter at p (not a word, blank or comment); 0
// when the matcher is to read it.
[[gnu::always_inline]] inline unsigned OtherToken(const char *p, int &token)
{
    const char *to = p + 1;
    token = 0;
    switch (kDirect.kind[(unsigned char)*p]) {
    case D_DIGIT: {
        while (kDirect.kind[(unsigned char)*to] == D_DIGIT || *to == '_') to++;
        const unsigned char after = (unsigned char)*to;
        // An exponent, a point, a base or a bit string's base is the matcher's.
        if (kDirect.kind[after] == D_LETTER || after >= 0x80 || after == '.' || after == '#' || after == ':' ||
            after == '"' || after == '%')
            return 0;
        token = VHDL_INTEGER;
        break;
    }
    case D_DELIMITER: token = kDirect.token[(unsigned char)*p]; break;
    case D_COLON: token = *to == '=' ? (to++, VHDL_VARASSIGN) : VHDL_COLON; break;
    case D_EQUAL: token = *to == '>' ? (to++, VHDL_ARROW) : VHDL_EQUAL; break;
    case D_LESS:
        if (*to == '<') return 0;
        token = *to == '=' ? (to++, VHDL_SEQUAL) : *to == '>' ? (to++, VHDL_BOX) : VHDL_LT;
        break;
    case D_GREATER:
        if (*to == '>') return 0;
        token = *to == '=' ? (to++, VHDL_GTE) : VHDL_GT;
        break;
    case D_MINUS: token = VHDL_MINUS; break;
    case D_STAR: token = *to == '*' ? (to++, VHDL_EXPONENT) : VHDL_STAR; break;
    case D_SLASH:
        if (*to == '*') return 0;
        token = *to == '=' ? (to++, VHDL_NEQUAL) : VHDL_SLASH;
        break;
    case D_TICK:
        // A character literal, or a tick (after a name, or where no literal closes; the end
        // of the copy is a NUL).
        if (p[1] && p[1] != '\n' && p[2] == '\'') {
            if ((unsigned char)p[1] >= 0x80) return 0;
            ResolveLastToken();
            if (s_last_token != VHDL_IDENTIFIER && s_last_token != VHDL_STRING) {
                token = VHDL_CHARACTER;
                return 3;
            }
        } else if (!p[1] && p + 1 != s_direct.text.Text() + s_direct.text.length) {
            return 0;
        }
        token = VHDL_TICK;
        break;
    case D_QUOTE:
        // A string closed on its line, with its doubled quotes.
        for (;;) {
            if (*to == '"') {
                if (to[1] != '"') break;
                to++;
            } else if (*to == '\n' || !*to) {
                return 0;
            }
            to++;
        }
        token = VHDL_STRING;
        return (unsigned)(to + 1 - p);
    default: return 0;
    }
    return (unsigned)(to - p);
}

// Makes the word from..to the current token: ended by a NUL, its text lowered.
inline int TakeWord(char *from, char *to, int token)
{
    s_direct.at = (unsigned long)(to - s_direct.text.data);
    s_direct.word = from;
    s_direct.word_length = (unsigned long)(to - from);
    s_direct.held = to;
    s_direct.held_char = *to;
    *to = 0;
    s_token_text = from;
    s_lazy.from = nullptr;
    return Token(token);
}

// The tokens the recogniser's main loop acts on (or Token counts): every other token it
// passes, and only the last of a run of them is looked back at.
constexpr unsigned IsLoopToken(int token)
{
    switch (token) {
    case VHDL_LPAREN: case VHDL_RPAREN: case VHDL_ARCHITECTURE: case VHDL_ATTRIBUTE: case VHDL_BEGIN: case VHDL_CASE:
    case VHDL_COMPONENT: case VHDL_CONFIGURATION: case VHDL_CONTEXT: case VHDL_END: case VHDL_ENTITY: case VHDL_FOR:
    case VHDL_GENERATE: case VHDL_IDENTIFIER: case VHDL_IF: case VHDL_LIBRARY: case VHDL_LOOP: case VHDL_PACKAGE:
    case VHDL_PROTECTED: case VHDL_RECORD: case VHDL_UNITS: case VHDL_USE:
        return 1;
    default: return 0;
    }
}

// By first letter, a bit per length of the reserved words that are loop tokens.
struct LoopWords {
    unsigned lengths[256];
    constexpr LoopWords() : lengths()
    {
        for (const VhdlWord &word : kWords)
            if (IsLoopToken(word.token)) lengths[(unsigned char)word.text[0]] |= 1u << word.length;
    }
};
constexpr LoopWords kLoopWords;
static_assert(sizeof(unsigned) * 8 > sizeof "configuration", "a bit for the length of every loop word");

// The next token of the direct scan, 0 at the end of the file; -1 after handing over to the
// matcher.
int DirectToken()
{
    Unhold();
    char *const start = s_direct.text.data;
    const char *const end = start + s_direct.text.length;
    char *p = start + s_direct.at;
    unsigned long lines = s_direct.lines;
    const unsigned plain = SkipSpace(p, end, lines);
    s_direct.lines = lines;
    if (plain && p == end) {
        s_direct.at = s_direct.text.length;
        EndOfInput();
        return 0;
    }
    if (plain && kDirect.kind[(unsigned char)*p] == D_LETTER) {
        unsigned seen;
        if (char *w = WordEnd(p, seen)) return TakeWord(p, w, WordToken(p, (unsigned long)(w - p), seen));
    } else if (plain) {
        int token;
        if (const unsigned length = OtherToken(p, token)) {
            s_direct.at = (unsigned long)(p + length - start);
            s_token_text = "";
            s_lazy.from = nullptr;
            return Token(token);
        }
    }
    HandOver((unsigned long)(p - start));
    return -1;
}

// Whether a word after the token before may be a statement's label: with its ":" it opens an
// instance, which the recogniser reads (outside parentheses).
inline unsigned LabelMayFollow(int before)
{
    return before == VHDL_SEMI || before == VHDL_BEGIN || before == VHDL_GENERATE ||
           (before == VHDL_ARROW && file_sort_vhdl_lex::_generate_depth);
}

// The next token of the direct scan the recogniser's main loop acts on, as DirectToken; the
// code of the last token passed over before it goes to quiet (before is the token the loop
// acted on last). A word followed by no ":", "." or comment is not looked up unless it may be
// a loop word: as the token before the next it is an identifier to every look-back. So is a
// word before ":=", or before a ":" where no label may stand: the recogniser would pass it over.
int DirectLoopToken(int &quiet, int before)
{
    Unhold();
    char *const start = s_direct.text.data;
    const char *const end = start + s_direct.text.length;
    char *p = start + s_direct.at;
    unsigned long lines = s_direct.lines;
    int token = -1;
    while (SkipSpace(p, end, lines)) {
        if (p == end) {
            s_direct.lines = lines;
            s_direct.at = s_direct.text.length;
            EndOfInput();
            return 0;
        }
        if (kDirect.kind[(unsigned char)*p] == D_LETTER) {
            unsigned seen;
            char *w = WordEnd(p, seen);
            if (!w) break;
            const unsigned long length = (unsigned long)(w - p);
            unsigned candidate = length < 32 && ((kLoopWords.lengths[kWordCharacters.lower[(unsigned char)*p] & 0xff] >> length) & 1);
            // The blanks and line ends after a word that is no candidate are passed here, where
            // they are looked at, not again by SkipSpace (what follows them is no comment).
            char *q = w;
            unsigned long ends = 0;
            if (!candidate) {
                for (unsigned kind;; q++) {
                    q = SkipSpaces(q);
                    kind = kDirect.kind[(unsigned char)*q];
                    if (kind == D_LINE_END) ends++;
                    else if (kind != D_BLANK) break;
                }
                // A comment may stand between a label or prefix and its ":" or ".": the word
                // goes to the recogniser, which reads past the comment. A lone "-" is a minus.
                candidate = *q == ':' || *q == '.' || (*q == '-' && q[1] == '-') || (*q == '/' && q[1] == '*') ||
                            (!*q && q != end);
                if (*q == ':' && (q[1] == '=' || s_paren_depth || !LabelMayFollow(quiet ? quiet : before)))
                    candidate = 0;
            }
            if (!candidate) {
                quiet = VHDL_IDENTIFIER;
                s_lazy.from = p;
                s_lazy.length = length;
                s_lazy.seen = seen;
                p = q;
                lines += ends;
                continue;
            }
            token = WordToken(p, length, seen);
            if (IsLoopToken(token)) {
                s_direct.lines = lines;
                return TakeWord(p, w, token);
            }
            quiet = token;
            SetLastToken(token);
            p = w;
            continue;
        }
        const unsigned length = OtherToken(p, token);
        if (!length) break;
        // Parentheses are counted here, as the main loop counts them, without going back to it.
        if (token == VHDL_LPAREN) s_paren_depth++;
        else if (token == VHDL_RPAREN && s_paren_depth) s_paren_depth--;
        quiet = token;
        SetLastToken(token);
        p += length;
    }
    s_direct.lines = lines;
    HandOver((unsigned long)(p - start));
    return -1;
}

} // namespace

// ==== State and locations ====

void file_sort_vhdl_scan::Reaccount(const char *text, unsigned length) { s_scan_position.Reaccount(text, length); }


unsigned file_sort_vhdl_scan::Has2008Delimiters() { return (s_edition & (E2008 | E2019)) ? 1 : 0; }

unsigned file_sort_vhdl_scan::HasAt() { return (s_edition & (E2008 | E2019 | EPSL)) ? 1 : 0; }

const char *file_sort_vhdl_lex::TokenText() { return s_token_text; }

LineFileWord file_sort_vhdl_lex::CurrentLocation() { return s_scan_position.location; }

void file_sort_vhdl_lex::RegisterStreamCallback(dravik_stream_factory callback) { s_registered_callback = callback; }

int file_sort_vhdl_lex::ReadInput(char *buffer, int size)
{
    // The rest of the copy, then the stream's failure if it failed.
    if (!s_stream || size <= 0) return 0;
    const unsigned long left = s_direct.text.length - s_direct.at;
    const int got = (unsigned long)size < left ? size : (int)left;
    if (got) {
        memcpy(buffer, s_direct.text.Text() + s_direct.at, (size_t)got);
        s_direct.at += (unsigned long)got;
        return got;
    }
    if (s_direct.failed) {
        s_direct.failed = 0;
        FatalError("input in flex scanner failed");
    }
    return 0;
}

void file_sort_vhdl_lex::PushBackText(const char *text)
{
    unsigned long length = Strings::len(text);
    if (!length || !s_stream || HadFault()) return;
    if (s_direct.active) {
        // Text just read (the recogniser gives back a "."), read again from the copy.
        Unhold();
        const unsigned long at = s_direct.at;
        if (length <= at && !memchr(text, '\n', length) && !memcmp(s_direct.text.Text() + at - length, text, length)) {
            s_direct.at = at - length;
            return;
        }
        HandOver(at);
    }
    if (!FlexInsert(text, length)) {
        FatalError("flex scanner push-back overflow");
        return;
    }
    s_scan_position.pending += (unsigned)length;
}

void file_sort_vhdl_lex::FatalError(const char *message)
{
    if (HadFault()) return;  // the scan is ending already
    hdl_file_sort::Error(s_scan_position.location, "%s", message ? message : "fatal scanner error");
    Fault();
}

void file_sort_vhdl_scan::EndOfInput()
{
    FlexPopBuffer();
    FileSortDeleteStream(s_stream);
    s_stream = nullptr;
    s_token_text = "";
}

// ==== One file ====

unsigned file_sort_vhdl_lex::OpenFile(const char *path)
{
    if (!path) return 0;
    EndScan();
    dravik_stream *stream = hdl_file_sort::OpenFileStream(path);
    if (!stream && FileSystem::IsFile(path)) stream = new dravik_ifstream(path);
    if (!stream || stream->fail()) {
        FileSortDeleteStream(stream);
        hdl_file_sort::Error(0, "cannot open VHDL file '%s'", path);
        return 0;
    }
    s_mode = hdl_file_sort::GetCurrentMode();
    const char *version = "\"1993\"";
    switch (s_mode) {
    case HDL_VHDL_87: s_edition = E87; version = "\"1987\""; break;
    case HDL_VHDL_2000: s_edition = E2000; version = "\"2000\""; break;
    case HDL_VHDL_2008: s_edition = E2008; version = "\"2008\""; break;
    case HDL_VHDL_2019: s_edition = E2019; version = "\"2019\""; break;
    case HDL_VHDL_93_PSL: s_edition = EPSL; version = nullptr; break;
    default: s_edition = E93; break;
    }
    VhdlLexUtil::SetVhdlVersionValue(version);
    hdl_file_sort::InitPragmaTriggers();
    s_stream = stream;
    LoadDirect(stream);
    s_scan_position.location = LineFile::Encode(path, 1);
    s_scan_position.pending = 0;
    if (!FlexPushBuffer(kBufferSize)) {
        EndScan();
        return 0;
    }
    Begin(S_TEXT);
    s_comments_as_hdl = 0;
    s_last_token = 0;
    _nesting = 0;
    _generate_depth = 0;
    s_cond_depth = 0;
    s_taken = new BitArray(1024);
    s_skipping = new BitArray(1024);
    // Block flags left by an envelope cut off at the end of another file mean nothing here.
    ClearBlockFlags();
    return 1;
}

void file_sort_vhdl_lex::EndScan()
{
    FlexDestroy();
    FileSortDeleteStream(s_stream);
    s_stream = nullptr;
    Strings::free(s_trigger);
    s_trigger = nullptr;
    VhdlLexUtil::DeleteConditionTokens(s_condition);
    s_condition = nullptr;
    delete s_taken;
    s_taken = nullptr;
    delete s_skipping;
    s_skipping = nullptr;
    s_scan_position.Clear();
    s_token_copy.Clear();
    s_token_text = "";
    s_direct.active = 0;
    s_direct.held = s_direct.word = nullptr;
    s_direct.text.Clear();
    s_direct.comment_word.Clear();
    ClearFault();
}

// ==== Comments and pragmas ====

void file_sort_vhdl_scan::Return() { Begin(S_TEXT); }

int file_sort_vhdl_scan::CommentWithWord(const char *text)
{
    const unsigned block = text[0] == '/';
    if (block && !HasBlockComments()) {
        FlexLess(1);
        SetText(file_sort_vhdltext);
        return Token(VHDL_SLASH);
    }
    const char *word = text + 2;
    while (IsBlank(*word)) word++;
    unsigned long n = Strings::len(word);
    char *copy = Strings::dup(word);
    copy[n - 1] = 0;
    if (hdl_file_sort::IsVhdlPragmaTrigger(copy)) {
        Strings::free(s_trigger);
        s_trigger = copy;
        s_trigger_block = block;
        Begin(S_PRAGMA);
        return 0;
    }
    Strings::free(copy);
    if (s_comments_as_hdl) FlexLess(2);
    else Begin(block ? S_BCOMMENT : S_LCOMMENT);
    return 0;
}

int file_sort_vhdl_scan::CommentOpener(const char *text)
{
    const unsigned block = text[0] == '/';
    if (block && !HasBlockComments()) {
        FlexLess(1);
        SetText(file_sort_vhdltext);
        return Token(VHDL_SLASH);
    }
    if (!s_comments_as_hdl) Begin(block ? S_BCOMMENT : S_LCOMMENT);
    return 0;
}

void file_sort_vhdl_scan::EndPragma() { Begin(s_trigger_block ? S_BCOMMENT : S_LCOMMENT); }

void file_sort_vhdl_scan::ReadCommentsAsHdl(const char *text)
{
    unsigned long n = Strings::len(text);
    s_comments_as_hdl = (n >= 2 && (text[n - 1] == 'n' || text[n - 1] == 'N')) ? 1 : 0;
}

int file_sort_vhdl_scan::PragmaProcedure()
{
    file_sort_vhdl_lex::PushBackText("(");
    Begin(S_TEXT);
    SetTokenCopy("dravik_pragma_procedure", 23);
    return Token(VHDL_IDENTIFIER);
}

// ==== Conditional analysis ====

namespace {

// A condition starts: its tokens are collected in the state given.
void StartCondition(unsigned state)
{
    if (!s_condition) VhdlLexUtil::CreateConditionTokens(&s_condition);
    else VhdlLexUtil::ClearConditionTokens(s_condition);
    Begin(state);
}

// The end directive of an open directive: 1 when there was one.
unsigned EndDirective()
{
    const unsigned d = s_cond_depth;
    if (!d) return 0;
    s_skipping->ClearBit(d);
    s_taken->ClearBit(d);
    s_cond_depth--;
    return 1;
}

} // namespace

unsigned file_sort_vhdl_scan::ConditionalDirective(char kind)
{
    if (s_edition != E2019) {
        FlexLess(1);
        return 0;
    }
    const unsigned d = s_cond_depth;
    switch (kind) {
    case 'i':
    case 'l':
        StartCondition(kind == 'i' ? S_CIF : S_CELSIF);
        break;
    case 'e':
        if (d) {
            s_skipping->ClearBit(d);
            if (s_taken->GetBit(d)) {
                s_skipping->SetBit(d);
                Begin(S_CSKIP);
            }
        }
        break;
    case 'n':
        EndDirective();
        break;
    default:
        break;
    }
    return 1;
}

void file_sort_vhdl_scan::SkippedDirective(char kind)
{
    unsigned d = s_cond_depth;
    switch (kind) {
    case 'i':
        d = ++s_cond_depth;
        s_skipping->SetBit(d);
        s_taken->SetBit(d);
        break;
    case 'l':
        StartCondition(S_CSKIPELSIF);
        break;
    case 'e':
        if (d && !s_taken->GetBit(d)) {
            s_skipping->ClearBit(d);
            s_taken->SetBit(d);
            Begin(S_TEXT);
        }
        break;
    case 'n':
        if (EndDirective() && !s_skipping->GetBit(s_cond_depth)) Begin(S_TEXT);
        break;
    default:
        break;
    }
}

void file_sort_vhdl_scan::ConditionToken(int token)
{
    const unsigned with_text = token == VHDL_IDENTIFIER || token == VHDL_STRING;
    VhdlLexUtil::AddConditionToken(s_condition, token, with_text ? file_sort_vhdltext : nullptr, s_scan_position.location);
}

void file_sort_vhdl_scan::EndCondition()
{
    const unsigned state = Current();
    const unsigned value = VhdlLexUtil::EvaluateCondition(s_condition, s_scan_position.location);
    VhdlLexUtil::ClearConditionTokens(s_condition);
    unsigned d = s_cond_depth;
    if (state == S_CIF) {
        d = ++s_cond_depth;
        s_skipping->ClearBit(d);
        if (value) {
            s_taken->SetBit(d);
            Begin(S_TEXT);
        } else {
            s_skipping->SetBit(d);
            Begin(S_CSKIP);
        }
    } else if (state == S_CELSIF) {
        if (!d) {
            Begin(S_TEXT);
            return;
        }
        s_skipping->ClearBit(d);
        if (s_taken->GetBit(d) || !value) {
            s_skipping->SetBit(d);
            Begin(S_CSKIP);
        } else {
            s_taken->SetBit(d);
            Begin(S_TEXT);
        }
    } else {
        if (!d) {
            Begin(S_TEXT);
            return;
        }
        if (s_taken->GetBit(d) || !value) {
            Begin(S_CSKIP);
        } else {
            s_skipping->ClearBit(d);
            s_taken->SetBit(d);
            Begin(S_TEXT);
        }
    }
}

void file_sort_vhdl_scan::ConditionLineEnd()
{
    if (Current() == S_CSKIPELSIF) return;
    // A condition cut off by the line end decides no branch.
    VhdlLexUtil::ClearConditionTokens(s_condition);
    Begin(S_TEXT);
}

// ==== Protected envelopes ====

unsigned file_sort_vhdl_scan::ProtectDirective()
{
    if (s_edition == EPSL) {
        FlexLess(1);
        return 0;
    }
    s_protect_return = Current();
    Begin(S_PDIR);
    return 1;
}

void file_sort_vhdl_scan::ProtectWord(char kind, const char *text)
{
    switch (kind) {
    case 'k': Begin(S_PKEY); break;
    case 'b': Begin(S_TEXT); break;
    case 'p': Begin(S_PENV); break;
    case 'e': Begin(S_TEXT); break;
    case 'f': {
        char c = (char)(text[0] | 0x20);
        if (c == 'k') s_key_block = 1;
        else if (c == 'd' && (text[1] | 0x20) == 'a') s_data_block = 1;
        else if (c == 'd') s_digest_block = 1;
        else s_licence_key = 1;
        break;
    }
    default: break;
    }
}

void file_sort_vhdl_scan::ProtectLineEnd()
{
    if (s_protect_return != S_PENV && BlockFlag()) Begin(S_PKEY);
    else Begin(s_protect_return);
}

void file_sort_vhdl_scan::EnvelopeCharacter(const char *text)
{
    if (!BlockFlag()) hdl_file_sort::Error(s_scan_position.location, "error in protected region near '%s'", text);
}

void file_sort_vhdl_scan::EndKeyBlock()
{
    ClearBlockFlags();
    Begin(s_protect_return);
}

// ==== Words and literals ====

int file_sort_vhdl_scan::Word(unsigned checked)
{
    char *text = file_sort_vhdltext;
    const unsigned long n = (unsigned long)file_sort_vhdlleng;
    if (!checked) {
        unsigned doubled = 0;
        for (unsigned long i = 1; i < n && !doubled; i++) doubled = text[i] == '_' && text[i - 1] == '_';
        if (text[0] == '_' || text[n - 1] == '_' || doubled)
            hdl_file_sort::Error(s_scan_position.location, "illegal identifier '%s'", text);
    }
    // The lower case and the hash of it, at once.
    unsigned hash = kWordHashStart;
    for (unsigned long i = 0; i < n; i++) {
        const unsigned char c = (unsigned char)text[i];
        const unsigned char lower = kLowerCase.at[c];
        if (lower != c) text[i] = (char)lower;
        hash = WordHashStep(hash, (char)lower);
    }
    return LoweredWord(hash);
}

int file_sort_vhdl_scan::LoweredWord(unsigned hash)
{
    char *text = file_sort_vhdltext;
    s_token_text = text;
    const VhdlWord *word = LookupWord(text, (unsigned long)file_sort_vhdlleng, hash);
    if (word && (word->editions & s_edition)) return Token(word->token);
    return Token(VHDL_IDENTIFIER);
}

int file_sort_vhdl_scan::ExtendedIdentifier()
{
    if (s_mode == HDL_VHDL_87)
        hdl_file_sort::Error(s_scan_position.location, "construct '%s' is not allowed in VHDL'87; use VHDL'93 mode instead",
                             file_sort_vhdltext);
    s_token_text = file_sort_vhdltext;
    return Token(VHDL_IDENTIFIER);
}

namespace {

unsigned DigitValue(char c)
{
    if (c >= '0' && c <= '9') return (unsigned)(c - '0');
    if (c >= 'A' && c <= 'Z') return (unsigned)(c - 'A' + 10);
    return 99;
}

// The literal's text without underscores and in upper case.
char *Normalised(const char *text)
{
    char *copy = Strings::dup(text);
    char *w = copy;
    for (const char *p = text; *p; p++) {
        if (*p == '_') continue;
        *w++ = (*p >= 'a' && *p <= 'z') ? (char)(*p - 'a' + 'A') : *p;
    }
    *w = 0;
    return copy;
}

// The base of a based literal from its decimal prefix, checked: a base outside 2 to 16 is
// reported and replaced by the nearest bound when clamp is set.
unsigned BaseOf(const char *text, unsigned clamp)
{
    int overflow = 0;
    char *prefix = Strings::dup(text);
    prefix[strcspn(prefix, "#:")] = 0;
    uint64_t value = Strings::dec_to_uint64(prefix, &overflow);
    Strings::free(prefix);
    if (overflow || value < 2 || value > 16) {
        hdl_file_sort::Error(s_scan_position.location, "base value %d must be at least two and at most sixteen",
                             (int)(overflow ? 0x7fffffff : (value > 0x7fffffff ? 0x7fffffff : value)));
        if (clamp) return value < 2 && !overflow ? 2 : 16;
    }
    return (unsigned)value;
}

} // namespace

int file_sort_vhdl_scan::IntegerLiteral(unsigned based)
{
    const char *written = file_sort_vhdltext;
    // A decimal literal passes at any size: whether its value fits depends on the library it
    // is analysed into (a standard package may declare types of 64 bits), which the analysis
    // itself decides. Only its exponent is judged here, on the text as written.
    if (!based) {
        const char *exponent = written;
        while (*exponent && *exponent != 'e' && *exponent != 'E') exponent++;
        if (*exponent && exponent[1] == '-')
            hdl_file_sort::Error(s_scan_position.location, "exponent of an integer literal cannot be negative");
        s_token_text = written;
        return Token(VHDL_INTEGER);
    }
    char *text = Normalised(written);
    const unsigned base = BaseOf(text, 1);
    const char *digits = text + strcspn(text, "#:") + 1;
    const char *digits_end = digits + strcspn(digits, "#:");
    const char *exponent = *digits_end ? digits_end + 1 : nullptr;
    // The exponent: a count of zeros appended in the base.
    uint64_t zeros = 0;
    if (exponent && *exponent == 'E') {
        const char *e = exponent + 1;
        if (*e == '-') {
            hdl_file_sort::Error(s_scan_position.location, "exponent of an integer literal cannot be negative");
        } else {
            if (*e == '+') e++;
            int overflow = 0;
            zeros = Strings::dec_to_uint64(e, &overflow);
            if (overflow) zeros = UINT64_MAX;
        }
    }
    // Based literals keep the edition's bound.
    const uint64_t limit = s_mode == HDL_VHDL_2019 && base == 10 ? (1ull << 63) : (1ull << 31);
    uint64_t value = 0;
    unsigned overflow = 0;
    const char *stop = nullptr;
    for (const char *p = digits; p < digits_end; p++) {
        unsigned d = DigitValue(*p);
        if (d >= base) {
            stop = p;
            break;
        }
        if (value > (UINT64_MAX - d) / base) {
            overflow = 1;
            break;
        }
        value = value * base + d;
    }
    // Zeros appended after a complete digit string multiply it; a zero stays zero, and any
    // other value overflows within 64 zeros, so the count decides at once.
    if (!stop && !overflow && value && zeros) {
        for (uint64_t i = 0; i < zeros && !overflow; i++) {
            if (value > UINT64_MAX / base) overflow = 1;
            else value *= base;
        }
    }
    if (overflow || value > limit || (value == limit && s_last_token != VHDL_MINUS))
        hdl_file_sort::Error(s_scan_position.location, "literal %s exceeds maximum integer value", written);
    else if (stop)
        hdl_file_sort::Error(s_scan_position.location, "digit '%c' is larger than the base of %s", *stop, written);
    Strings::free(text);
    s_token_text = written;
    return Token(VHDL_INTEGER);
}

int file_sort_vhdl_scan::BasedReal()
{
    const char *written = file_sort_vhdltext;
    char *text = Normalised(written);
    unsigned base = BaseOf(text, 0);
    const char *digits = text + strcspn(text, "#:") + 1;
    const char *end = digits + strcspn(digits, "#:");
    for (const char *p = digits; p < end; p++) {
        if (*p == '.') continue;
        if (DigitValue(*p) >= base) hdl_file_sort::Error(s_scan_position.location, "digit '%c' is larger than the base of %s", *p, written);
    }
    Strings::free(text);
    s_token_text = written;
    return Token(VHDL_REAL);
}

int file_sort_vhdl_scan::StringLiteral()
{
    char *text = file_sort_vhdltext;
    const char delimiter = text[0];
    // Rewritten in place with '"' as delimiter and doubled delimiters made single.
    char *w = text + 1;
    const unsigned long n = Strings::len(text);
    for (const char *p = text + 1; p < text + n - 1; p++) {
        *w++ = *p;
        if (*p == delimiter && p[1] == delimiter) p++;
    }
    text[0] = '"';
    *w++ = '"';
    *w = 0;
    s_token_text = text;
    return Token(VHDL_STRING);
}

int file_sort_vhdl_scan::BitString()
{
    char *text = file_sort_vhdltext;
    if (!(s_edition & (E2008 | E2019))) {
        // Before VHDL-2008 the characters are letters, digits, '-' and '_'; anything else
        // makes the prefix a word of its own and the rest a string.
        const char *open = text + strcspn(text, "\"%");
        for (const char *p = open + 1; p[1]; p++) {
            char c = *p;
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_')) {
                FlexLess((int)(open - text));
                if (text[0] >= '0' && text[0] <= '9') return IntegerLiteral(0);
                return Word(0);
            }
        }
    }
    char *w = text;
    for (const char *p = text; *p; p++)
        if (*p != '_') *w++ = *p;
    *w = 0;
    s_token_text = text;
    return Token(VHDL_BIT_STRING);
}

int file_sort_vhdl_scan::CharacterLiteral()
{
    if (s_last_token == VHDL_IDENTIFIER || s_last_token == VHDL_STRING) {
        // A qualified expression or an attribute: name, tick, and the rest again.
        FlexLess(1);
        s_token_text = file_sort_vhdltext;
        return Token(VHDL_TICK);
    }
    s_token_text = file_sort_vhdltext;
    return Token(VHDL_CHARACTER);
}

// ==== The recogniser ====

namespace {

// A token of the recogniser. Its text is the scanner's, valid until the next token is read:
// whatever keeps a text longer copies it.
struct RecogniserToken {
    int code = 0;
    const char *text = "";
};

RecogniserToken s_current;
RecogniserToken s_previous;
unsigned s_configuration_level = 0;  // _nesting inside the configuration declaration, 0 outside

int Cur() { return s_current.code; }
const char *CurText() { return s_current.text; }

// The current token is read once more by the next Advance (the recogniser looked one token
// ahead and leaves it to the main loop). It counts as read again: its nesting is counted again
// as a rescan of its text would, without scanning it twice.
unsigned s_read_again = 0;

void ReadAgain() { s_read_again = 1; }

void Advance()
{
    s_previous = s_current;
    if (s_read_again) {
        s_read_again = 0;
        if (s_current.code > 0) file_sort_vhdl_scan::Token(s_current.code);
        return;
    }
    if (s_current.code > 0) {
        const int direct = s_direct.active ? DirectToken() : -1;
        s_current.code = direct >= 0 ? direct : file_sort_vhdllex();
        if (s_current.code < 0) s_current.code = 0;
    } else {
        s_current.code = 0;
    }
    const char *text = s_current.code ? file_sort_vhdl_lex::TokenText() : nullptr;
    s_current.text = text ? text : "";
}

// Advance for the main loop: the direct scan passes over the tokens the loop does nothing
// with, the last of them left as the previous token.
void AdvanceInLoop()
{
    if (s_read_again || !s_direct.active || s_current.code <= 0) {
        Advance();
        return;
    }
    s_previous = s_current;
    int quiet = 0;
    int code = DirectLoopToken(quiet, s_current.code);
    if (quiet) s_previous.code = quiet;
    if (code < 0) code = file_sort_vhdllex();
    s_current.code = code < 0 ? 0 : code;
    const char *text = s_current.code ? file_sort_vhdl_lex::TokenText() : nullptr;
    s_current.text = text ? text : "";
}

void SkipThroughSemicolon()
{
    do Advance();
    while (Cur() > 0 && Cur() != VHDL_SEMI);
}

unsigned Generating() { return file_sort_vhdl_lex::_generate_depth ? 1 : 0; }

void RaiseNesting()
{
    if (!Generating()) file_sort_vhdl_lex::_nesting++;
}

unsigned InConfiguration()
{
    if (s_configuration_level && file_sort_vhdl_lex::_nesting < s_configuration_level) s_configuration_level = 0;
    return s_configuration_level ? 1 : 0;
}

void Depend(const char *unit, const char *library, unsigned flags)
{
    hdl_file_sort::AddDependency(unit ? Strings::dup(unit) : nullptr, library ? Strings::dup(library) : nullptr, flags);
}

// Depends on unit in every visible library, in the set's order.
void DependInVisibleLibraries(const char *unit, unsigned flags)
{
    const Set *libraries = hdl_file_sort::GetVisibleLibraries();
    if (!libraries) return;
    SetIterator iter;
    for (iter.First(libraries); SetItem *item = iter.Item(); iter.Next()) Depend(unit, (const char *)item->Key(), flags);
}

[[gnu::noinline]] void Architecture()
{
    Advance();
    if (Cur() != VHDL_IDENTIFIER) return;
    FileSortText name;
    name.Set(CurText());
    Advance();
    if (Cur() != VHDL_OF) return;
    Advance();
    if (Cur() != VHDL_IDENTIFIER) return;
    char *unit = Strings::concat(CurText(), " ", name.Text());
    hdl_file_sort::AddDeclaredUnit(unit, UNIT_SECONDARY);
    Strings::free(unit);
    Depend(CurText(), "work", 0);
}

[[gnu::noinline]] void Attribute()
{
    Advance();
    Advance();
    if (Cur() != VHDL_OF) {
        if (Cur() != VHDL_SEMI) SkipThroughSemicolon();
        return;
    }
    Advance();
    if (Cur() == VHDL_OTHERS || Cur() == VHDL_ALL) {
        Advance();
    } else if (Cur() == VHDL_IDENTIFIER) {
        Advance();
        while (Cur() == VHDL_COMMA) {
            Advance();
            if (Cur() == VHDL_IDENTIFIER) Advance();
        }
    } else {
        return;
    }
    if (Cur() != VHDL_COLON) {
        if (Cur() != VHDL_SEMI) SkipThroughSemicolon();
        return;
    }
    Advance();  // the entity class
    Advance();
    if (Cur() != VHDL_IS) return;
    SkipThroughSemicolon();
}

[[gnu::noinline]] void Configuration()
{
    Advance();
    if (Cur() != VHDL_IDENTIFIER) return;
    hdl_file_sort::AddDeclaredUnit(CurText(), UNIT_CONFIGURATION);
    Advance();
    if (Cur() != VHDL_OF) return;
    Advance();
    if (Cur() != VHDL_IDENTIFIER) return;
    FileSortText entity;
    entity.Set(CurText());
    Depend(entity.Text(), "work", 0);
    Advance();
    if (Cur() != VHDL_IS) return;
    RaiseNesting();
    s_configuration_level = file_sort_vhdl_lex::_nesting;
    Advance();
    if (Cur() != VHDL_FOR) return;
    RaiseNesting();
    Advance();
    if (Cur() != VHDL_IDENTIFIER) return;
    char *unit = Strings::concat(entity.Text(), " ", CurText());
    Depend(unit, "work", 0);
    Strings::free(unit);
}

[[gnu::noinline]] void Context()
{
    Advance();
    if (Cur() != VHDL_IDENTIFIER) return;
    FileSortText name;
    name.Set(CurText());
    Advance();
    if (Cur() == VHDL_DOT) {
        file_sort_vhdl_lex::PushBackText(".");
        file_sort_vhdl_lex::HandleName(name.Text(), 1, file_sort_vhdl_lex::ENTITY_KIND);
        return;
    }
    hdl_file_sort::AddDeclaredUnit(name.Text(), UNIT_CONTEXT);
    RaiseNesting();
}

[[gnu::noinline]] void End()
{
    Advance();
    if (Cur() == VHDL_SEMI) return;
    if (Cur() == VHDL_GENERATE && file_sort_vhdl_lex::_generate_depth) file_sort_vhdl_lex::_generate_depth--;
    SkipThroughSemicolon();
    if (s_paren_depth == 1) s_paren_depth = 0;
}

[[gnu::noinline]] void For()
{
    Advance();
    // Only a configuration declaration opens a construct with "for" (its block and
    // component configurations); a configuration specification ends at its ";".
    if (!InConfiguration()) return;
    if (Cur() == VHDL_OTHERS || Cur() == VHDL_ALL) {
        RaiseNesting();
    } else if (Cur() == VHDL_IDENTIFIER) {
        Advance();
        if (Cur() != VHDL_IN) RaiseNesting();
    }
}

[[gnu::noinline]] void Library()
{
    Advance();
    while (Cur() == VHDL_IDENTIFIER) {
        hdl_file_sort::AddVisibleLibrary(CurText());
        Advance();
        if (Cur() != VHDL_COMMA) return;
        Advance();
    }
}

[[gnu::noinline]] void Package()
{
    if (file_sort_vhdl_lex::_nesting) return;
    Advance();
    if (Cur() == VHDL_BODY) {
        Advance();
        if (Cur() != VHDL_IDENTIFIER) return;
        Depend(CurText(), "work", DEP_PACKAGE);
        char *unit = Strings::concat(CurText(), " ", CurText());
        hdl_file_sort::AddDeclaredUnit(unit, UNIT_SECONDARY);
        Strings::free(unit);
    } else if (Cur() == VHDL_IDENTIFIER) {
        hdl_file_sort::AddDeclaredUnit(CurText(), UNIT_PACKAGE);
    }
    Advance();
    if (Cur() == VHDL_IS) {
        Advance();
        if (Cur() == VHDL_NEW) {
            file_sort_vhdl_lex::HandleName(nullptr, 0, file_sort_vhdl_lex::PACKAGE_INSTANCE_KIND);
            return;
        }
    }
    RaiseNesting();
    if (Cur() == VHDL_END) ReadAgain();
}

[[gnu::noinline]] void Use()
{
    Advance();
    if (Cur() == VHDL_ENTITY || Cur() == VHDL_CONFIGURATION) {
        const unsigned entity = Cur() == VHDL_ENTITY;
        Advance();
        if (Cur() != VHDL_IDENTIFIER) return;
        FileSortText name;
        name.Set(CurText());
        file_sort_vhdl_lex::HandleName(name.Text(), 0, file_sort_vhdl_lex::ENTITY_KIND);
        if (!entity) return;
        Advance();
        if (Cur() != VHDL_LPAREN) return;
        Advance();
        if (Cur() != VHDL_IDENTIFIER) return;
        Advance();
        if (Cur() != VHDL_RPAREN) return;
        SkipThroughSemicolon();
        Advance();
        if (Cur() != VHDL_FOR) return;
        RaiseNesting();
        Advance();
        if (Cur() != VHDL_IDENTIFIER) return;
        HdlFile *file = hdl_file_sort::GetCurrentFile();
        const Array *dependencies = file ? file->GetDependencies() : nullptr;
        if (!dependencies || !dependencies->Size()) return;
        const FileDependency *last = (const FileDependency *)dependencies->GetLast();
        if (!last->GetPrimaryUnit()) return;
        char *unit = Strings::concat(last->GetPrimaryUnit(), " ", CurText());
        FileSortText library;
        library.Set(last->GetLibrary());
        Depend(unit, library.Text(), 0);
        Strings::free(unit);
        return;
    }
    while (Cur() == VHDL_IDENTIFIER) {
        FileSortText name;
        name.Set(CurText());
        file_sort_vhdl_lex::HandleName(name.Text(), 1, file_sort_vhdl_lex::ENTITY_KIND);
        Advance();
        if (Cur() != VHDL_COMMA) return;
        Advance();
    }
}

// The text of the identifier Identifier looks past; its storage is kept from one to the next.
FileSortText s_identifier;
// HandleName's copies of a name's first three identifiers, and Identifier's of a component
// name, likewise.
FileSortText s_name_parts[3];
FileSortText s_component;

[[gnu::noinline]] void Identifier()
{
    const int before = s_previous.code;
    FileSortText &name = s_identifier;
    // A word the scanner matched last is its match, whose length it knows.
    const char *text = CurText();
    if (text == s_direct.word)
        name.Assign(text, s_direct.word_length);
    else if (text == file_sort_vhdltext && file_sort_vhdlleng > 0 && !text[file_sort_vhdlleng])
        name.Assign(text, (unsigned long)file_sort_vhdlleng);
    else
        name.Set(text);
    Advance();
    if (s_paren_depth == 0 && Cur() == VHDL_COLON && LabelMayFollow(before)) {
        Advance();
        if (Cur() == VHDL_ENTITY || Cur() == VHDL_CONFIGURATION) {
            file_sort_vhdl_lex::HandleName(nullptr, 0, file_sort_vhdl_lex::ENTITY_KIND);
        } else if (Cur() == VHDL_COMPONENT) {
            file_sort_vhdl_lex::HandleName(nullptr, 0, file_sort_vhdl_lex::COMPONENT_KIND);
        } else if (Cur() == VHDL_IDENTIFIER) {
            s_component.Set(CurText());
            file_sort_vhdl_lex::HandleName(s_component.Text(), 0, file_sort_vhdl_lex::COMPONENT_KIND);
        }
        return;
    }
    if (Cur() == VHDL_DOT) {
        file_sort_vhdl_lex::PushBackText(".");
        s_previous.code = before;
        file_sort_vhdl_lex::HandleName(name.Text(), 1, file_sort_vhdl_lex::ENTITY_KIND);
        return;
    }
    ReadAgain();
}

} // namespace

void file_sort_vhdl_lex::HandleName(const char *first, unsigned selected, unsigned kind)
{
    const int previous_at_call = s_previous.code;
    // The caller's first identifier stays as it is while the name is read. The copies of the
    // name's identifiers keep their storage from one name to the next.
    FileSortText &f = s_name_parts[0], &s = s_name_parts[1], &t = s_name_parts[2];
    if (!first) {
        Advance();
        if (Cur() != VHDL_IDENTIFIER) return;
        f.Set(CurText());
        first = f.Text();
    }
    const unsigned visible = hdl_file_sort::IsVisibleLibrary(first);
    // A selected name whose prefix is no visible library (an element of a record, an object
    // of a package) needs none of its suffixes.
    const unsigned keeps_suffixes = !selected || visible;
    // The rest of the name: dots and identifiers, alternating.
    unsigned identifiers = 1;
    unsigned dotted = 0;
    int last_kind = VHDL_IDENTIFIER;
    for (;;) {
        Advance();
        if (Cur() == VHDL_DOT && last_kind == VHDL_IDENTIFIER) {
            dotted = 1;
            last_kind = VHDL_DOT;
            continue;
        }
        if (Cur() == VHDL_IDENTIFIER && last_kind == VHDL_DOT) {
            identifiers++;
            if (keeps_suffixes && identifiers == 2) s.Set(CurText());
            else if (keeps_suffixes && identifiers == 3) t.Set(CurText());
            last_kind = VHDL_IDENTIFIER;
            continue;
        }
        break;
    }
    const int ending = Cur();
    const unsigned has_s = identifiers >= 2;
    const unsigned has_t = identifiers >= 3;

    if (selected && !visible) {
        if ((previous_at_call == VHDL_COLON && ending == VHDL_SEMI) || (previous_at_call == VHDL_USE && ending == VHDL_ALL))
            DependInVisibleLibraries(first, DEP_PACKAGE);
        ReadAgain();
        return;
    }
    if (selected && !dotted) {
        ReadAgain();
        return;
    }
    // The library and unit are texts of the name itself: first, s or t.
    const char *library = nullptr, *unit = nullptr;
    unsigned has_library = 0, has_unit = 0;
    auto set_unit = [&](const char *text) {
        unit = text;
        has_unit = 1;
    };
    if (visible) {
        library = first;
        has_library = 1;
        if (has_s) set_unit(s.Text());
        if (kind == COMPONENT_KIND && has_t) {
            Depend(s.Text(), library, DEP_PACKAGE);
            if (!Strings::equal(library, "work")) Depend(t.Text(), "work", DEP_COMPONENT);
            set_unit(t.Text());
        }
    } else if (has_s) {
        if (kind == COMPONENT_KIND && has_t) {
            library = first;
            has_library = 1;
            Depend(s.Text(), library, DEP_PACKAGE);
            if (!Strings::equal(library, "work")) Depend(t.Text(), "work", DEP_COMPONENT);
            set_unit(t.Text());
        } else if (kind == COMPONENT_KIND) {
            const Set *libraries = hdl_file_sort::GetVisibleLibraries();
            SetIterator iter;
            for (iter.First(libraries); SetItem *item = libraries ? iter.Item() : nullptr; iter.Next()) {
                Depend(first, (const char *)item->Key(), DEP_PACKAGE);
                Depend(s.Text(), (const char *)item->Key(), DEP_COMPONENT);
            }
            set_unit(first);
        } else if (kind == PACKAGE_INSTANCE_KIND) {
            set_unit(first);
        } else {
            library = first;
            has_library = 1;
            set_unit(s.Text());
        }
    } else {
        if (kind == COMPONENT_KIND && dotted) {
            const Set *libraries = hdl_file_sort::GetVisibleLibraries();
            SetIterator iter;
            for (iter.First(libraries); SetItem *item = libraries ? iter.Item() : nullptr; iter.Next()) {
                Depend(first, (const char *)item->Key(), DEP_PACKAGE);
                Depend(nullptr, (const char *)item->Key(), DEP_COMPONENT);
            }
        }
        set_unit(first);
    }
    unsigned flags = 0;
    if (kind == COMPONENT_KIND) flags |= DEP_COMPONENT;
    if (selected || kind == PACKAGE_INSTANCE_KIND) flags |= DEP_PACKAGE;
    const char *library_text = has_library ? library : "work";
    Depend(has_unit ? unit : nullptr, library_text, flags);
    if (!selected && kind == PACKAGE_INSTANCE_KIND && has_unit) {
        char *body = Strings::concat(unit, " ", unit);
        Depend(body, library_text, 0);
        Strings::free(body);
    } else if (selected && kind == ENTITY_KIND && ending != VHDL_ALL && !has_t) {
        Depend(has_unit ? unit : nullptr, library_text, 0);
    }
    ReadAgain();
}

int file_sort_vhdl_lex::CollectUnits()
{
    s_current.code = 1;  // no token: the first one read has nothing before it
    s_current.text = "";
    s_read_again = 0;
    s_previous.code = 0;
    s_paren_depth = 0;
    s_configuration_level = 0;
    for (;;) {
        AdvanceInLoop();
        if (Cur() <= 0) return 0;
        switch (Cur()) {
        case VHDL_LPAREN: s_paren_depth++; break;
        case VHDL_RPAREN: if (s_paren_depth) s_paren_depth--; break;
        case VHDL_ARCHITECTURE: Architecture(); break;
        case VHDL_ATTRIBUTE: Attribute(); break;
        case VHDL_CASE: case VHDL_COMPONENT: case VHDL_IF: case VHDL_LOOP: case VHDL_UNITS: case VHDL_PROTECTED:
            RaiseNesting();
            break;
        case VHDL_RECORD:
            RaiseNesting();
            s_paren_depth = 1;
            break;
        case VHDL_CONFIGURATION: Configuration(); break;
        case VHDL_CONTEXT: Context(); break;
        case VHDL_END: End(); break;
        case VHDL_ENTITY:
            Advance();
            if (Cur() == VHDL_IDENTIFIER) {
                hdl_file_sort::AddDeclaredUnit(CurText(), UNIT_ENTITY);
                RaiseNesting();
            }
            break;
        case VHDL_FOR: For(); break;
        case VHDL_GENERATE: _generate_depth++; break;
        case VHDL_LIBRARY: Library(); break;
        case VHDL_PACKAGE: Package(); break;
        case VHDL_USE: Use(); break;
        case VHDL_IDENTIFIER: Identifier(); break;
        default: break;
        }
    }
}
