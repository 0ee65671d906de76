// The fixed vocabularies of the VHDL node base: keyword names of kind tokens, designators and
// symbols of operators and operation codes, the pragma-function names, the reserved words of
// the editions and the expansion of symbolic state encodings.
#include <bit>
#include <cstdint>
#include <cstring>

#include "Map.h"
#include "Set.h"
#include "Strings.h"
#include "VhdlTokens.h"
#include "VhdlTreeNode.h"
#include "vhdl_lex.h"

namespace {

// ---- Reserved words ----
constexpr unsigned VHDL_WORDS_1987 =
    VHDL_IN_ALL_DIALECTS | VHDL_IN_2019 | VHDL_IN_2008 | VHDL_IN_2000 | VHDL_IN_93 | VHDL_IN_87;
constexpr unsigned VHDL_WORDS_1993 = VHDL_WORDS_1987 & ~VHDL_IN_87;
constexpr unsigned VHDL_WORDS_2000 = VHDL_IN_ALL_DIALECTS | VHDL_IN_2019 | VHDL_IN_2008 | VHDL_IN_2000;
constexpr unsigned VHDL_WORDS_PSL = VHDL_IN_ALL_DIALECTS | VHDL_IN_2019 | VHDL_IN_2008;
constexpr unsigned VHDL_WORDS_2008 = VHDL_IN_2019 | VHDL_IN_2008;
constexpr unsigned VHDL_WORDS_2019 = VHDL_IN_2019;

struct KeywordEntry {
    unsigned token;
    unsigned editions;
};

constexpr KeywordEntry kKeywords[] = {
#define VHDL_KEYWORD(token, editions) {token, editions},
#include "VhdlKeywords.def"
#undef VHDL_KEYWORD
};
static_assert(sizeof kKeywords / sizeof kKeywords[0] == 118, "81 + 16 + 12 + 9 reserved words");

struct TokenText {
    unsigned code;
    const char *text;
};

constexpr TokenText kTokenTexts[] = {
#define VHDL_TOKEN(name, code, parser_name, text) {code, text},
#include "VhdlTokens.def"
#undef VHDL_TOKEN
};

constexpr const char *TextOfToken(unsigned code)
{
    for (const TokenText &t : kTokenTexts)
        if (t.code == code) return t.text;
    return "";
}

constexpr unsigned long TextLength(const char *text)
{
    unsigned long n = 0;
    while (text[n]) n++;
    return n;
}

// The longest reserved word ("restrict_guarantee").
constexpr unsigned long kLongestWord = 18;
constexpr unsigned kWordSlots = 512;

// A word's characters packed into three machine words, character i in bits 8 * (i % 8) up of
// word i / 8, the rest zero: a candidate is compared with a reserved word by three compares.
struct PackedWord {
    uint64_t text[3] = {0, 0, 0};
};
static_assert(kLongestWord <= sizeof(PackedWord::text), "a reserved word fits its packed form");
static_assert(kLongestWord < 32, "a reserved word's length is a bit of a word");

constexpr unsigned SlotOf(const PackedWord &word, unsigned long length)
{
    const uint64_t mixed = word.text[0] + word.text[1] * 31 + word.text[2] * 961 + length;
    return (unsigned)((mixed * 0x9E3779B97F4A7C15ull) >> 55) & (kWordSlots - 1);
}

// The index of each character among the letters (either case) and the underscore, 1 to 27;
// 0 for any other.
struct WordEnds {
    unsigned char at[256];
};
constexpr WordEnds MakeWordEnds()
{
    WordEnds table{};
    for (unsigned c = 'a'; c <= 'z'; c++) table.at[c] = table.at[c - 'a' + 'A'] = (unsigned char)(c - 'a' + 1);
    table.at[(unsigned char)'_'] = 27;
    return table;
}
constexpr WordEnds kWordEnd = MakeWordEnds();

// The reserved words in lower case by open addressing over their packed text (a slot of
// length 0 is free), and, by the index of a word's first and last character, the lengths of
// the reserved words that begin and end with them, one bit each: most names are told from
// every reserved word by these alone. Made by the compiler.
struct WordTable {
    struct Slot {
        PackedWord word;
        unsigned length = 0;
        unsigned token = 0;
        unsigned editions = 0;
    } slots[kWordSlots];
    uint32_t lengths[28][28] = {};
    constexpr WordTable()
    {
        for (const KeywordEntry &k : kKeywords) {
            const char *text = TextOfToken(k.token);
            const unsigned long length = TextLength(text);
            lengths[kWordEnd.at[(unsigned char)text[0]]][kWordEnd.at[(unsigned char)text[length - 1]]] |=
                uint32_t(1) << length;
            PackedWord word;
            for (unsigned long c = 0; c < length; c++)
                word.text[c / 8] |= uint64_t((unsigned char)text[c]) << (8 * (c % 8));
            unsigned i = SlotOf(word, length);
            while (slots[i].length) i = (i + 1) & (kWordSlots - 1);
            slots[i] = {word, (unsigned)length, k.token, k.editions};
        }
    }
};
constexpr WordTable kWordTable;
static_assert([] {
    for (const KeywordEntry &k : kKeywords) {
        const unsigned long length = TextLength(TextOfToken(k.token));
        if (length < 2 || length > kLongestWord) return false;
    }
    unsigned used = 0;
    for (const auto &slot : kWordTable.slots) used += slot.length ? 1 : 0;
    return used == sizeof kKeywords / sizeof kKeywords[0];
}(), "every reserved word has a text of 2 to 18 characters and a slot of its own");

// The n <= 8 characters at p packed as above, by loads that stay within them (the text of a
// word need not be followed by anything readable).
inline uint64_t PackUpTo8(const char *p, unsigned long n)
{
    if constexpr (std::endian::native == std::endian::little) {
        if (n == 8) {
            uint64_t v;
            memcpy(&v, p, 8);
            return v;
        }
        if (n >= 4) {
            uint32_t a, b;
            memcpy(&a, p, 4);
            memcpy(&b, p + n - 4, 4);
            return a | (uint64_t)b << (8 * (n - 4));
        }
        if (n >= 2) {
            uint16_t a, b;
            memcpy(&a, p, 2);
            memcpy(&b, p + n - 2, 2);
            return a | (uint64_t)b << (8 * (n - 2));
        }
        return n ? (unsigned char)*p : 0;
    } else {
        uint64_t v = 0;
        for (unsigned long i = 0; i < n; i++) v |= uint64_t((unsigned char)p[i]) << (8 * i);
        return v;
    }
}

// The packed characters with each ASCII capital lowered: the high bit of a byte that is a
// capital, computed on the seven low bits (no sum carries into the next byte), shifted down
// to the 0x20 that lowers it. Bytes beyond ASCII are left as they are, and match no letter.
constexpr uint64_t Lowered(uint64_t x)
{
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    const uint64_t low = x & ~highs;
    const uint64_t capitals = (low + (0x80 - 'A') * ones) & ~(low + (0x7f - 'Z') * ones) & ~x & highs;
    return x | (capitals >> 2);
}

// ---- Pragma functions and operator designators ----
struct PragmaEntry {
    const char *name;
    unsigned code;
};

constexpr PragmaEntry kPragmaFunctions[] = {
#define VHDL_PRAGMA_FUNCTION(name, code) {name, code},
#include "VhdlPragmaFunctions.def"
};
static_assert(sizeof kPragmaFunctions / sizeof kPragmaFunctions[0] == 188, "188 pragma-function names");

constexpr const char *kSignedPragmas[] = {
#define VHDL_SIGNED_PRAGMA(name) name,
#include "VhdlPragmaFunctions.def"
};
static_assert(sizeof kSignedPragmas / sizeof kSignedPragmas[0] == 14, "14 signed pragma-function names");

constexpr const char *kOperatorDesignators[] = {
#define VHDL_OPERATOR(token, designator, symbol) designator,
#include "VhdlNameTables.def"
};
static_assert(sizeof kOperatorDesignators / sizeof kOperatorDesignators[0] == 36, "36 operator tokens");

Map *s_pragma_functions = nullptr;  // name -> code
Set *s_signed_pragmas = nullptr;
Set *s_operator_designators = nullptr;

Map *PragmaFunctions()
{
    if (!s_pragma_functions) {
        s_pragma_functions = new Map(STRING_NOCASE_HASH, 191);
        for (const PragmaEntry &entry : kPragmaFunctions)
            s_pragma_functions->Insert(entry.name, (void *)(unsigned long)entry.code);
    }
    return s_pragma_functions;
}

const char kUnknownOperator[] = "unknown operator";

// ---- Encodings ----
constexpr unsigned long kLongestEncoding = 16ul << 20;

unsigned IsEncoding(const char *name, const char *plain)
{
    if (Strings::equal_nocase(name, plain)) return 1;
    const unsigned long length = Strings::len(plain);
    return Strings::len(name) == length + 2 && name[0] == '"' && name[length + 1] == '"' &&
           !strncasecmp(name + 1, plain, length);
}

} // namespace

const char *VhdlNode::KeywordName(unsigned token)
{
    switch (token) {
#define VHDL_KEYWORD_NAME(token, text) \
    case token: return text;
#include "VhdlNameTables.def"
    default: return "object";
    }
}

const char *VhdlNode::OperatorDesignator(unsigned code)
{
    switch (code) {
#define VHDL_OPERATOR(token, designator, symbol) \
    case token: return designator;
#define VHDL_OPERATION(code, designator) \
    case code: return designator;
#include "VhdlNameTables.def"
    default: return kUnknownOperator;
    }
}

const char *VhdlNode::OperatorSymbol(unsigned code)
{
    switch (code) {
#define VHDL_OPERATOR(token, designator, symbol) \
    case token: return symbol;
#include "VhdlNameTables.def"
    default: return OperatorDesignator(code);
    }
}

namespace {
// The shared designators, one after another (about 700 bytes for every code there is), and
// the place of each code's (plus one; 0 while not made).
constexpr unsigned kSharedDesignatorBytes = 2048;
constexpr unsigned kSharedDesignatorCodes = 1024;
char s_shared_designators[kSharedDesignatorBytes];
unsigned short s_shared_designator_at[kSharedDesignatorCodes];
unsigned s_shared_designator_bytes = 0;
} // namespace

char *VhdlNode::SharedOperatorDesignator(unsigned code)
{
    if (code >= kSharedDesignatorCodes) return nullptr;
    if (!s_shared_designator_at[code]) {
        const char *designator = OperatorDesignator(code);
        const unsigned long bytes = std::strlen(designator) + 1;
        if (s_shared_designator_bytes + bytes > kSharedDesignatorBytes) return nullptr;
        std::memcpy(s_shared_designators + s_shared_designator_bytes, designator, bytes);
        s_shared_designator_at[code] = (unsigned short)(s_shared_designator_bytes + 1);
        s_shared_designator_bytes += (unsigned)bytes;
    }
    return s_shared_designators + s_shared_designator_at[code] - 1;
}

unsigned VhdlNode::IsSharedDesignator(const char *name)
{
    const uintptr_t at = (uintptr_t)name, first = (uintptr_t)s_shared_designators;
    return at >= first && at < first + kSharedDesignatorBytes;
}

unsigned VhdlNode::IsOperatorDesignator(const char *text)
{
    if (!text) return 0;
    if (!s_operator_designators) {
        s_operator_designators = new Set(STRING_NOCASE_HASH, 37);
        for (const char *designator : kOperatorDesignators) s_operator_designators->Insert(designator);
    }
    return s_operator_designators->GetItem(text) ? 1 : 0;
}

const char *VhdlNode::NameInMessage(const char *name)
{
    if (!name || name[0] != '"') return name;
#define VHDL_OPERATOR(token, designator, symbol) \
    if (Strings::equal_nocase(name, designator)) return symbol;
#include "VhdlNameTables.def"
    return name;
}

unsigned VhdlNode::PragmaFunctionCode(const char *name)
{
    if (!name) return 0;
    return (unsigned)(unsigned long)PragmaFunctions()->GetValue(name);
}

unsigned VhdlNode::IsPragmaFunctionName(const char *name)
{
    if (!name) return 0;
    return PragmaFunctions()->GetItem(name) ? 1 : 0;
}

unsigned VhdlNode::IsSignedPragmaFunction(const char *name)
{
    if (!name) return 0;
    if (!s_signed_pragmas) {
        s_signed_pragmas = new Set(STRING_NOCASE_HASH, 23);
        for (const char *signed_name : kSignedPragmas) s_signed_pragmas->Insert(signed_name);
    }
    return s_signed_pragmas->GetItem(name) ? 1 : 0;
}

unsigned VhdlNode::IsRealMathFunction(unsigned code)
{
    return (code == 1102 || code == 1103 || code == 1106 || (code >= 1109 && code <= 1128)) ? 1 : 0;
}

unsigned VhdlNode::ReservedWordToken(const char *text, unsigned long length, unsigned *editions)
{
    if (editions) *editions = 0;
    if (!text || length < 2 || length > kLongestWord) return 0;
    if (!((kWordTable.lengths[kWordEnd.at[(unsigned char)text[0]]][kWordEnd.at[(unsigned char)text[length - 1]]] >> length) & 1))
        return 0;
    // The lower case, packed as in the slots, a machine word at a time.
    PackedWord word;
    word.text[0] = Lowered(PackUpTo8(text, length < 8 ? length : 8));
    if (length > 8) word.text[1] = Lowered(PackUpTo8(text + 8, length < 16 ? length - 8 : 8));
    if (length > 16) word.text[2] = Lowered(PackUpTo8(text + 16, length - 16));
    for (unsigned i = SlotOf(word, length);; i = (i + 1) & (kWordSlots - 1)) {
        const WordTable::Slot &slot = kWordTable.slots[i];
        if (!slot.length) return 0;
        if (slot.length == length && slot.word.text[0] == word.text[0] && slot.word.text[1] == word.text[1] &&
            slot.word.text[2] == word.text[2]) {
            if (editions) *editions = slot.editions;
            return slot.token;
        }
    }
}

char *VhdlNode::EncodingValues(const char *encoding, unsigned long states)
{
    if (!encoding || !states) return nullptr;
    enum { SEQUENTIAL, GRAY, JOHNSON, ONEHOT } kind;
    if (IsEncoding(encoding, "default")) kind = states <= 5 ? SEQUENTIAL : states <= 50 ? ONEHOT : GRAY;
    else if (IsEncoding(encoding, "gray")) kind = GRAY;
    else if (IsEncoding(encoding, "sequential")) kind = SEQUENTIAL;
    else if (IsEncoding(encoding, "johnson")) kind = JOHNSON;
    else if (IsEncoding(encoding, "one-hot") || IsEncoding(encoding, "onehot")) kind = ONEHOT;
    else return nullptr;

    unsigned long width = 1;
    while (width < 64 && ((states - 1) >> width)) width++;
    if (kind == JOHNSON) width = (states + 1) / 2;
    if (kind == ONEHOT) width = states;
    // Two quotes, n codes and n - 1 blanks; one-hot and johnson codes grow as n squared.
    if (states > kLongestEncoding / (width + 1)) return nullptr;
    const unsigned long length = states * (width + 1) + 1;
    if (length > kLongestEncoding) return nullptr;

    char *text = Strings::allocate(length);
    char *out = text;
    *out++ = '"';
    for (unsigned long i = 0; i < states; i++) {
        if (i) *out++ = ' ';
        for (unsigned long bit = 0; bit < width; bit++) {
            const unsigned long from_left = bit, from_right = width - 1 - bit;
            unsigned value = 0;
            switch (kind) {
            case SEQUENTIAL: value = (unsigned)((i >> from_right) & 1); break;
            case GRAY: value = (unsigned)(((i ^ (i >> 1)) >> from_right) & 1); break;
            case ONEHOT: value = from_right == i; break;
            case JOHNSON: value = (i + from_left) % states >= states / 2; break;
            }
            *out++ = value ? '1' : '0';
        }
    }
    *out++ = '"';
    *out = 0;
    return text;
}
