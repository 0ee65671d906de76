// The preprocessor actions of the Verilog scanner: conditional compilation, macro
// definition and expansion, directive settings, include and uselib text, pragma
// directives and protected envelopes.
#include "veri_preproc.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "Protect.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"
#include "VeriUserLibrary.h"
#include "veri_file.h"
#include "veri_lex.h"
#include "veri_yacc.h"

namespace {

// ---- A growable text ----
struct Text {
    char *data = nullptr;
    unsigned long size = 0, capacity = 0;

    void Append(const char *s, unsigned long n)
    {
        if (!s) return;
        if (size + n + 1 > capacity) {
            unsigned long grown = capacity ? capacity : 64;
            while (grown < size + n + 1) grown *= 2;
            char *bigger = Strings::allocate(grown);
            if (size) memcpy(bigger, data, size);
            Strings::free(data);
            data = bigger;
            capacity = grown;
        }
        memcpy(data + size, s, n);
        size += n;
        data[size] = 0;
    }
    void Append(const char *s) { if (s) Append(s, Strings::len(s)); }
    void Add(char c) { Append(&c, 1); }
    // The text as a new string (empty when nothing was added); the buffer is emptied.
    char *Take()
    {
        char *result = data ? data : Strings::dup("");
        data = nullptr;
        size = capacity = 0;
        return result;
    }
    void Clear()
    {
        Strings::free(data);
        data = nullptr;
        size = capacity = 0;
    }
};

// Inside a string literal or a block comment of macro text, copies the next character (an
// escape pair inside a string) to out unchanged, ending the string or comment at its close.
// Answers 0, copying nothing, outside both.
unsigned CopyInsideStringOrComment(const char *&p, Text &out, unsigned &in_string, unsigned &in_comment)
{
    const char c = *p;
    if (in_string) {
        out.Add(c);
        if (c == '\\' && p[1]) {
            out.Add(p[1]);
            p += 2;
            return 1;
        }
        if (c == '"') in_string = 0;
        p++;
        return 1;
    }
    if (in_comment) {
        out.Add(c);
        if (c == '*' && p[1] == '/') {
            out.Add('/');
            p++;
            in_comment = 0;
        }
        p++;
        return 1;
    }
    return 0;
}

unsigned IsIdChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}
unsigned IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }
unsigned IsSpace(char c) { return IsBlank(c) || c == '\n'; }
// The states that read the name after `ifdef, `ifndef, `elsif (active or skipped) and `undef.
unsigned IsNameState(int state)
{
    return state == VERI_SC_IFDEF_NAME || state == VERI_SC_IFNDEF_NAME || state == VERI_SC_ELSIF_NAME ||
           state == VERI_SC_SKIPPED_ELSIF_NAME || state == VERI_SC_UNDEF_NAME;
}

// The text from start up to end, as a new string.
char *CopyRange(const char *start, const char *end)
{
    char *copy = Strings::allocate((unsigned long)(end - start) + 1);
    memcpy(copy, start, (size_t)(end - start));
    copy[end - start] = 0;
    return copy;
}

// Length of a line continuation at p: a backslash, a carriage return or not, and a newline.
unsigned long ContinuationLength(const char *p)
{
    if (p[0] != '\\') return 0;
    if (p[1] == '\n') return 2;
    return p[1] == '\r' && p[2] == '\n' ? 3 : 0;
}

// Length of a body-line continuation at p: a backslash, blanks (a carriage return among
// them) and the newline; the newline is not counted. 0 when p holds none.
unsigned long BodyContinuationLength(const char *p)
{
    if (*p != '\\') return 0;
    const char *q = p + 1;
    while (IsBlank(*q)) q++;
    return *q == '\n' ? (unsigned long)(q - p) : 0;
}

// Blanks and line continuations from p on are passed over.
const char *SkipBlanksAndContinuations(const char *p)
{
    for (;;) {
        if (IsBlank(*p)) p++;
        else if (unsigned long n = ContinuationLength(p)) p += n;
        else return p;
    }
}

// ---- Conditional compilation ----
unsigned s_level = 0;
Array *s_cond_bits = nullptr;          // per level: bit 0 TAKEN, bit 1 SKIP, bit 2 ELSE
LineFileWord s_last_cond = 0;
const char *s_name_directive = "ifdef";  // keyword of the conditional name being read

const unsigned TAKEN = 1, SKIP = 2, ELSE = 4;

unsigned CondBits(unsigned level)
{
    return (s_cond_bits && level < s_cond_bits->Size()) ? (unsigned)(uintptr_t)s_cond_bits->At(level) : 0;
}
void SetCondBits(unsigned level, unsigned bits)
{
    if (!s_cond_bits) s_cond_bits = new Array(8);
    while (s_cond_bits->Size() <= level) s_cond_bits->InsertLast(nullptr);
    s_cond_bits->Insert(level, (void *)(uintptr_t)bits);
}
void SetBit(unsigned level, unsigned bit) { SetCondBits(level, CondBits(level) | bit); }
void ClearBit(unsigned level, unsigned bit) { SetCondBits(level, CondBits(level) & ~bit); }
unsigned HasBit(unsigned level, unsigned bit) { return (CondBits(level) & bit) ? 1 : 0; }

// An `else ends the branches of its level: an `else or `elsif after it is refused. (A branch
// was taken by then, so the directive's branch is skipped as any after a taken one.)
void CheckAfterElse(unsigned is_else)
{
    if (!s_level) return;
    if (HasBit(s_level, ELSE))
        veri_lex::Report(MESSAGE_ERROR, is_else ? "`else without matching `ifdef or `ifndef"
                                                : "`elsif without matching `ifdef or `ifndef");
    if (is_else) SetBit(s_level, ELSE);
}

// ---- Definition in progress ----
char *s_def_name = nullptr;
char *s_def_formals = nullptr;
Text s_def_body;
LineFileWord s_def_location = 0;
unsigned s_def_comment = 0, s_def_string = 0, s_def_first_line = 1, s_def_active = 0;
unsigned s_def_mstring = 0;  // inside a `" ... `" macro string, whose text holds no comment

// ---- Use in progress ----
char *s_use_name = nullptr;
char *s_use_value = nullptr;
char *s_use_formals = nullptr;
Text s_use_args;
unsigned s_use_depth = 0;
LineFileWord s_use_location = 0;

// ---- Expansion stack: lazily popped against the pushed-back count ----
Map *s_expansion_counts = nullptr;     // owned name -> count
Array *s_expansion_marks = nullptr;    // pairs: pushed-back count before the push, name (shared key)
unsigned long s_expansion_total = 0;   // characters pushed back since the stack was empty
unsigned s_expansion_limit_reported = 0;
// The file position when the total was last started again (see PushExpansion).
int32_t s_total_line = -1, s_total_column = -1;
uint32_t s_total_file = 0;
char *s_pending_prefix = nullptr;
Set *s_undefined = nullptr;            // owned names reported undefined

// ---- Macro string, timescale, uselib ----
Text s_macro_string;
Text s_timescale;
unsigned s_timescale_part = 0;
unsigned s_timescale_discard = 0;
char s_uselib_kind = 0;                // 0 none, 'd' dir, 'f' file, 'e' libext, 'l' lib, 'v' view
Text s_uselib_value;

// ---- Protected envelopes ----
Protect *s_pragma_protect = nullptr;
Protect *s_region_protect = nullptr;
Text s_block_text;
unsigned s_block_started = 0;
unsigned s_key_block = 0, s_data_block = 0, s_digest_block = 0, s_license_block = 0;
unsigned s_common_block = 0, s_tool_block = 0, s_new_block = 0;
Text s_region_text;

// ---- Design-unit nesting seen in the token stream ----
int s_unit_depth = 0;
// The token before the present one, and whether the last "interface" counted as a unit.
int s_previous_token = 0;
unsigned s_interface_counted = 0;

void FreeString(char *&s)
{
    Strings::free(s);
    s = nullptr;
}

void ClearExpansionStack()
{
    if (s_expansion_counts) {
        MapIterator iter;
        for (iter.First(s_expansion_counts); MapItem *item = iter.Item(); iter.Next())
            Strings::free((const char *)item->Key());
        delete s_expansion_counts;
        s_expansion_counts = nullptr;
    }
    delete s_expansion_marks;
    s_expansion_marks = nullptr;
}

// Expansions whose text has been read leave the stack.
void PopReadExpansions()
{
    unsigned remaining = veri_lex::PushedBackCount();
    if (!remaining) {
        ClearExpansionStack();
        return;
    }
    while (s_expansion_marks && s_expansion_marks->Size() >= 2) {
        unsigned last = s_expansion_marks->Size() - 2;
        unsigned recorded = (unsigned)(uintptr_t)s_expansion_marks->At(last);
        if (recorded <= remaining) break;
        const char *name = (const char *)s_expansion_marks->At(last + 1);
        MapItem *item = s_expansion_counts ? s_expansion_counts->GetItem(name) : nullptr;
        if (item && item->Value()) s_expansion_counts->Insert(item->Key(), (void *)((uintptr_t)item->Value() - 1), 1);
        s_expansion_marks->Remove(last, 2);
    }
}

unsigned ExpansionStackEmpty()
{
    PopReadExpansions();
    return !s_expansion_marks || !s_expansion_marks->Size();
}

// The size one expansion counts for beyond its text.
constexpr unsigned long kExpansionOverhead = 128;

unsigned long ExpansionSizeLimit()
{
    const char *name = "veri_max_macro_expansion_size";
    if (RuntimeVariables::IsDeclared(name)) {
        unsigned value = RuntimeVariables::GetInt(name);
        if (value) return value;
    }
    return 16UL * 1024 * 1024;
}

// Location for the callback handler: file only while the text comes from an expansion.
LineFileWord CallbackLocation(LineFileWord location)
{
    return veri_yacc::IsInMacroExpansion() ? LineFile::FileOnly(location) : location;
}

LineFileWord Here() { return veri_lex::CurrentLinefile(nullptr, 0, 1); }

// Pushes back text that may lie in the scanner's own buffer (the matched token).
void PushBackCopy(const char *text)
{
    char *copy = Strings::dup(text);
    veri_lex::PushBackText(copy);
    Strings::free(copy);
}

char *GlueText(char *text)
{
    if (!s_pending_prefix) return text;
    char *glued = Strings::concat(s_pending_prefix, text);
    Strings::free(text);
    FreeString(s_pending_prefix);
    return glued;
}

// The line of the token being read goes back into the input as text, after a pending prefix.
void PushLineNumber()
{
    char *number = GlueText(Strings::itoa((int)veri_lex::TokenLine()));
    veri_lex::PushBackText(number);
    Strings::free(number);
}

// Pushes an expansion of the macro back into the input; the text is taken.
void PushExpansion(const char *name, char *text)
{
    PopReadExpansions();
    // The total starts again with a use read from the file. Text read from expansions
    // leaves the file position alone, so a use met at the position of the last start comes
    // from the expansions since: a macro whose body ends with a use of itself, read to its
    // end before that use, is so bounded as well.
    if ((!s_expansion_marks || !s_expansion_marks->Size()) &&
        (verilloc.last_line != s_total_line || verilloc.last_column != s_total_column ||
         verilloc.file_id != s_total_file)) {
        s_total_line = verilloc.last_line;
        s_total_column = verilloc.last_column;
        s_total_file = verilloc.file_id;
        s_expansion_total = 0;
        s_expansion_limit_reported = 0;
    }
    if (!s_expansion_counts) s_expansion_counts = new Map(STRING_HASH);
    MapItem *item = s_expansion_counts->GetItem(name);
    const void *key = item ? item->Key() : Strings::dup(name);
    unsigned count = (item ? (unsigned)(uintptr_t)item->Value() : 0) + 1;
    s_expansion_counts->Insert(key, (void *)(uintptr_t)count, 1);
    if (count >= 103) {
        s_expansion_counts->Insert(key, (void *)(uintptr_t)(count - 1), 1);
        veri_lex::Report(MESSAGE_ERROR, "macro '%s' causes an infinite loop", name);
        Strings::free(text);
        if (s_pending_prefix) {
            veri_lex::PushBackText(s_pending_prefix);
            FreeString(s_pending_prefix);
        }
        return;
    }
    // One expansion, with all the expansions nested in it, has a bounded size: a macro
    // set that doubles its text at each level would otherwise never end. Each nested
    // expansion counts for its bookkeeping too, so that short texts doubling (a few bytes
    // each) stop after a bounded number of expansions as well.
    const unsigned long length = Strings::len(text) + kExpansionOverhead;
    if (s_expansion_total + length > ExpansionSizeLimit()) {
        s_expansion_counts->Insert(key, (void *)(uintptr_t)(count - 1), 1);
        if (!s_expansion_limit_reported) veri_lex::Report(MESSAGE_ERROR, "macro '%s' causes an infinite loop", name);
        s_expansion_limit_reported = 1;
        Strings::free(text);
        FreeString(s_pending_prefix);
        return;
    }
    s_expansion_total += length;
    text = GlueText(text);
    if (!s_expansion_marks) s_expansion_marks = new Array(8);
    s_expansion_marks->InsertLast((void *)(uintptr_t)veri_lex::PushedBackCount());
    s_expansion_marks->InsertLast(key);
    veri_lex::PushBackText(text);
    Strings::free(text);
}

// The rest of a directive match after the backtick, the keyword and the blanks.
const char *ArgumentOf(const char *text)
{
    const char *p = text;
    if (*p == '`') p++;
    while (IsIdChar(*p)) p++;
    while (IsBlank(*p)) p++;
    return p;
}

// The first word of a text (up to a blank or newline), as a new string.
char *WordAt(const char *p)
{
    const char *start = p;
    while (*p && !IsSpace(*p)) p++;
    return CopyRange(start, p);
}

struct WordToken {
    const char *word;
    unsigned token;
};

unsigned TokenOfWord(const WordToken *table, unsigned count, const char *word)
{
    for (unsigned i = 0; i < count; i++)
        if (Strings::equal(table[i].word, word)) return table[i].token;
    return 0;
}

const WordToken k_nettypes[] = {{"none", VERI_NONE},     {"wire", VERI_WIRE},   {"tri", VERI_TRI},
                                {"tri0", VERI_TRI0},     {"wand", VERI_WAND},   {"triand", VERI_TRIAND},
                                {"tri1", VERI_TRI1},     {"wor", VERI_WOR},     {"trior", VERI_TRIOR},
                                {"trireg", VERI_TRIREG}, {"uwire", VERI_UWIRE}};
const WordToken k_drives[] = {{"pull0", VERI_PULL0}, {"pull1", VERI_PULL1}};
const WordToken k_qualifiers[] = {{"integer", VERI_INTEGER}, {"real", VERI_REAL},     {"reg", VERI_REG},
                                  {"wreal", VERI_WREAL},     {"wire", VERI_WIRE},     {"tri", VERI_TRI},
                                  {"wand", VERI_WAND},       {"triand", VERI_TRIAND}, {"wor", VERI_WOR},
                                  {"trior", VERI_TRIOR},     {"trireg", VERI_TRIREG}, {"tri0", VERI_TRI0},
                                  {"tri1", VERI_TRI1},       {"supply0", VERI_SUPPLY0}, {"supply1", VERI_SUPPLY1}};

// A directive that stands between design units met inside one. Answers 1 after the report.
unsigned RefusedInUnit(const char *directive)
{
    char *shown = Strings::concat("`", directive);
    veri_lex::Report(MESSAGE_ERROR, "%s is not allowed here", shown);
    Strings::free(shown);
    return 1;
}

void SetDirective(VeriCompilerDirective *directive) { veri_file::SetDirective(veri_file::GetDirectiveMap(1), directive); }

// A text handed over by the host (a parameter value and the like) may neither read files
// nor change the macro tables or the settings that later units copy: such directives are
// refused there. Answers 1 after the report.
unsigned RefusedInText(const char *directive)
{
    if (!veri_lex::IsTextInput()) return 0;
    char *shown = Strings::concat("`", directive);
    veri_lex::Report(MESSAGE_ERROR, "%s is not allowed here", shown);
    Strings::free(shown);
    return 1;
}

unsigned s_uselib_discard = 0;   // options of a refused `uselib are read and dropped

// ---- Timescale check ----

// Exponent of a time literal (1ns -> -9 + 0); 0 and no value when it is not one.
unsigned TimeLiteralExponent(const char *text, int *exponent)
{
    const char *p = text;
    int magnitude = 0;
    if (*p != '1') return 0;
    p++;
    while (*p == '0' && magnitude < 3) {
        p++;
        magnitude++;
    }
    if (magnitude > 2 || (*p >= '0' && *p <= '9')) return 0;
    if (*p == '.') {
        p++;
        while (*p == '0') p++;
    }
    static const struct {
        const char *unit;
        int exponent;
    } units[] = {{"s", 0}, {"ms", -3}, {"us", -6}, {"ns", -9}, {"ps", -12}, {"fs", -15}};
    for (const auto &u : units)
        if (Strings::equal(p, u.unit)) {
            *exponent = u.exponent + magnitude;
            return 1;
        }
    return 0;
}

void CheckTimescale(const char *text)
{
    char *copy = Strings::dup(text);
    char *slash = strchr(copy, '/');
    if (slash) *slash = 0;
    const char *unit = copy, *precision = slash ? slash + 1 : nullptr;
    int unit_exp = 0, precision_exp = 0;
    unsigned unit_ok = TimeLiteralExponent(unit, &unit_exp);
    unsigned precision_ok = precision && TimeLiteralExponent(precision, &precision_exp);
    // Each half is checked as the timeunit and timeprecision declarations check theirs,
    // at a node of the directive's location.
    VeriTreeNode at(0);
    at.SetLinefile(Here());
    VeriNode::CheckTimeLiteral(unit, 0, &at);
    if (precision) VeriNode::CheckTimeLiteral(precision, 1, &at);
    if (unit_ok && precision_ok && precision_exp > unit_exp)
        veri_lex::Report(MESSAGE_ERROR, "error in timescale or timeprecision statement; <timeprecision> must be at least as precise as <timeunit>");
    Strings::free(copy);
}

// ---- Protected envelopes ----

void FreeBlock()
{
    s_block_text.Clear();
    s_block_started = 0;
    s_key_block = s_data_block = s_digest_block = s_license_block = 0;
}

void EndBlock()
{
    if (s_block_text.size && s_pragma_protect) {
        unsigned flags = s_key_block + s_data_block + s_digest_block + s_license_block;
        if (flags == 1) {
            const char *name = s_key_block ? "key_block" : s_data_block ? "data_block" : s_license_block ? "license_public_key" : "digest_block";
            s_pragma_protect->AddDirective(name, s_block_text.data, s_common_block, s_tool_block, s_new_block, 0);
            s_new_block = 0;
        } else {
            veri_lex::Report(MESSAGE_ERROR, "error in protected region near '%s'", s_block_text.data);
        }
    }
    FreeBlock();
}

void ResetEnvelope()
{
    FreeBlock();
    s_common_block = s_tool_block = s_new_block = 0;
}

unsigned s_comment_form = 0;  // the directive line being handed over is in comment form

// Reads "name = value" pairs of a directive line into the protect object.
void HandPairs(const char *p, const char *outer)
{
    while (*p) {
        while (IsBlank(*p) || *p == ',') p++;
        if (!*p || *p == '\n') break;
        const char *name_start = p;
        while (*p && !IsSpace(*p) && *p != '=' && *p != ',') p++;
        char *name = CopyRange(name_start, p);
        while (IsBlank(*p)) p++;
        char *value = nullptr;
        if (*p == '=') {
            p++;
            while (IsBlank(*p)) p++;
            const char *value_start = p;
            if (*p == '"') {
                p++;
                while (*p && *p != '"') {
                    if (*p == '\\' && p[1]) p++;
                    p++;
                }
                if (*p == '"') p++;
            } else if (s_comment_form && !outer) {
                // In the comment form a plain value runs to the end of the line.
                while (*p && *p != '\n') p++;
                while (p > value_start && IsSpace(p[-1])) p--;
            } else {
                while (*p && !IsSpace(*p) && *p != ')' && *p != ',') p++;
            }
            value = CopyRange(value_start, p);
        }
        if (*name) {
            char *full = outer ? Strings::concat(outer, " ", name) : Strings::dup(name);
            s_pragma_protect->AddDirective(full, value ? value : "", s_common_block, s_tool_block, s_new_block, 0);
            s_new_block = 0;
            if (!outer && Strings::equal(name, "end_toolblock")) s_tool_block = 0;
            if (!outer && Strings::equal(name, "end_commonblock")) s_common_block = 0;
            Strings::free(full);
        }
        Strings::free(name);
        Strings::free(value);
        if (*p == ')') p++;
    }
}

const char *const k_block_words[] = {"key_block", "data_block", "digest_block", "license_public_key"};

// The block word that a directive line starts or ends with: 1 key, 2 data, 3 digest, 4 license.
unsigned BlockWord(const char *line, unsigned at_start)
{
    for (unsigned i = 0; i < 4; i++) {
        unsigned long n = Strings::len(k_block_words[i]);
        if (at_start) {
            if (!strncmp(line, k_block_words[i], n) && (!line[n] || IsSpace(line[n]))) return i + 1;
        } else {
            unsigned long length = Strings::len(line);
            while (length && IsSpace(line[length - 1])) length--;
            if (i < 3 && length > 12 && length >= n && !strncmp(line + length - n, k_block_words[i], n)) return i + 1;
        }
    }
    return 0;
}

void StartBlock(unsigned word)
{
    s_key_block = word == 1;
    s_data_block = word == 2;
    s_digest_block = word == 3;
    s_license_block = word == 4;
    s_block_started = 1;
}

// The line after "`pragma protect": hands its directives over and starts a named block.
void HandDirectiveLine(const char *line)
{
    EndBlock();
    const char *p = line;
    while (IsBlank(*p)) p++;
    unsigned start_word = BlockWord(p, 1);
    unsigned end_word = start_word ? 0 : BlockWord(p, 0);
    char *rest = nullptr;
    if (start_word) {
        p += Strings::len(k_block_words[start_word - 1]);
        rest = Strings::dup(p);
    } else if (end_word) {
        rest = Strings::dup(p);
        unsigned long length = Strings::len(rest);
        while (length && IsSpace(rest[length - 1])) rest[--length] = 0;
        length -= Strings::len(k_block_words[end_word - 1]);
        rest[length] = 0;
        while (length && (IsBlank(rest[length - 1]) || rest[length - 1] == ',')) rest[--length] = 0;
    } else {
        rest = Strings::dup(p);
    }
    if (s_pragma_protect) {
        unsigned long length = Strings::len(rest);
        while (length && IsSpace(rest[length - 1])) length--;
        if (length && rest[length - 1] == ')' && strchr(rest, '(')) {
            char *open = strchr(rest, '(');
            const char *q = rest;
            while (IsBlank(*q)) q++;
            const char *name_end = q;
            while (*name_end && !IsSpace(*name_end) && *name_end != '=' && *name_end != '(') name_end++;
            char *outer = CopyRange(q, name_end);
            rest[length - 1] = 0;
            HandPairs(open + 1, outer);
            Strings::free(outer);
        } else {
            HandPairs(rest, nullptr);
        }
    }
    Strings::free(rest);
    if (start_word || end_word) StartBlock(start_word ? start_word : end_word);
}

// Whether a text ends inside a string literal it opened: escape pairs of strings and escaped
// names (whose quotes are their own) open and close none.
unsigned EndsInsideString(const char *text)
{
    unsigned in_string = 0, in_escape = 0;
    for (const char *p = text; *p; p++) {
        if (in_string) {
            if (*p == '\\' && p[1]) p++;
            else if (*p == '"') in_string = 0;
        } else if (in_escape) {
            if (IsSpace(*p)) in_escape = 0;
        } else if (*p == '"') {
            in_string = 1;
        } else if (*p == '\\' && p[1] && !IsSpace(p[1])) {
            in_escape = 1;
        }
    }
    return in_string;
}

// The end of the text from start to end without its trailing blanks, but for the blank that
// ends an escaped name: one begun by a backslash outside a string anywhere in the last word,
// as in "x+\e ".
const char *TrimmedEnd(const char *start, const char *end)
{
    const char *b = end;
    while (b > start && IsSpace(b[-1])) b--;
    if (b == end) return b;
    const char *q = b;
    while (q > start && !IsSpace(q[-1])) q--;
    for (unsigned quoted = 0; q < b; q++) {
        if (quoted && *q == '\\' && q + 1 < b) q++;
        else if (*q == '"') quoted = !quoted;
        else if (!quoted && *q == '\\') return b + 1;
    }
    return b;
}

// The end of a formal's default text: the next comma outside double quotes, escaped names and
// matched (), [] and {}, or the end of the text; *open_string tells whether a string was left open.
const char *DefaultTextEnd(const char *p, unsigned *open_string)
{
    unsigned in_string = 0;
    unsigned depth = 0;
    for (; *p; p++) {
        if (in_string) {
            // A backslash escapes the next character: "a\\" ends after the second backslash.
            if (*p == '\\' && p[1]) p++;
            else if (*p == '"') in_string = 0;
        } else if (*p == '"') in_string = 1;
        else if (*p == '\\') {
            // An escaped name runs to the next blank, its commas and brackets with it.
            while (p[1] && !IsSpace(p[1])) p++;
        } else if (*p == '(' || *p == '[' || *p == '{') depth++;
        else if ((*p == ')' || *p == ']' || *p == '}') && depth) depth--;
        else if (*p == ',' && !depth) break;
    }
    if (open_string) *open_string = in_string;
    return p;
}

}  // namespace

// ==== Lifecycle ====

void veri_preproc::ResetState()
{
    s_level = 0;
    delete s_cond_bits;
    s_cond_bits = nullptr;
    s_last_cond = 0;
    FreeString(s_def_name);
    FreeString(s_def_formals);
    s_def_body.Clear();
    s_def_active = 0;
    FreeString(s_use_name);
    FreeString(s_use_value);
    FreeString(s_use_formals);
    s_use_args.Clear();
    s_use_depth = 0;
    ClearExpansionStack();
    s_expansion_total = 0;
    s_expansion_limit_reported = 0;
    s_total_line = s_total_column = -1;
    s_total_file = 0;
    FreeString(s_pending_prefix);
    s_macro_string.Clear();
    s_timescale.Clear();
    s_timescale_part = 0;
    s_uselib_kind = 0;
    s_uselib_value.Clear();
    ResetEnvelope();
    s_region_text.Clear();
    s_unit_depth = 0;
    s_previous_token = 0;
    s_interface_counted = 0;
    ClearUndefinedMacroSet();
}

void veri_preproc::FreeAll()
{
    ResetState();
    delete s_pragma_protect;
    s_pragma_protect = nullptr;
    delete s_region_protect;
    s_region_protect = nullptr;
}

void veri_preproc::ClearUndefinedMacroSet()
{
    if (!s_undefined) return;
    SetIterator iter;
    for (iter.First(s_undefined); SetItem *item = iter.Item(); iter.Next()) Strings::free((const char *)item->Key());
    delete s_undefined;
    s_undefined = nullptr;
}

void veri_preproc::RegisterPragmaProtect(Protect *object)
{
    if (s_pragma_protect != object) delete s_pragma_protect;
    s_pragma_protect = object;
}

void veri_preproc::RegisterRegionProtect(Protect *object)
{
    if (s_region_protect != object) delete s_region_protect;
    s_region_protect = object;
}

// ==== Directives ====

void veri_preproc::Directive(const char *text)
{
    const char *name = text + 1;
    while (IsBlank(*name)) name++;
    int state = veri_lex::CurrentState();
    LineFileWord here = Here();
    static const char *const state_changing[] = {"undefineall", "resetall", "celldefine", "endcelldefine",
                                                 "nounconnected_drive", "delay_mode_distributed", "delay_mode_path",
                                                 "delay_mode_unit", "delay_mode_zero", "end_keywords", "nouselib"};
    for (const char *refused : state_changing)
        if (Strings::equal(name, refused) && RefusedInText(name)) return;
    if (Strings::equal(name, "ifdef") || Strings::equal(name, "ifndef")) {
        s_last_cond = here;
        s_name_directive = name[2] == 'd' ? "ifdef" : "ifndef";
        veri_lex::PushState(name[2] == 'd' ? VERI_SC_IFDEF_NAME : VERI_SC_IFNDEF_NAME);
        veri_file::NotifyDirective(name, 1, CallbackLocation(here));
        return;
    }
    if (Strings::equal(name, "elsif")) {
        s_last_cond = here;
        CheckAfterElse(0);
        if (!s_level) {
            veri_lex::Report(MESSAGE_ERROR, "`elsif without matching `ifdef or `ifndef");
        } else if (HasBit(s_level, TAKEN)) {
            SetBit(s_level, SKIP);
            veri_lex::PushState(VERI_SC_SKIPPED_BRANCH);
            s_name_directive = "elsif";
            veri_lex::PushState(VERI_SC_SKIPPED_IFDEF_NAME);
        } else {
            s_name_directive = "elsif";
            veri_lex::PushState(VERI_SC_ELSIF_NAME);
        }
        veri_file::NotifyDirective("elsif", 1, CallbackLocation(here));
        return;
    }
    if (Strings::equal(name, "else")) {
        s_last_cond = here;
        CheckAfterElse(1);
        if (!s_level) {
            veri_lex::Report(MESSAGE_ERROR, "`else without matching `ifdef or `ifndef");
        } else {
            ClearBit(s_level, SKIP);
            if (HasBit(s_level, TAKEN)) {
                SetBit(s_level, SKIP);
                veri_lex::PushState(VERI_SC_SKIPPED_BRANCH);
            }
        }
        veri_file::NotifyDirective("else", 1, CallbackLocation(here));
        return;
    }
    if (Strings::equal(name, "endif")) {
        s_last_cond = here;
        if (!s_level) {
            veri_lex::Report(MESSAGE_ERROR, "`endif without matching `ifdef or `ifndef");
        } else {
            SetCondBits(s_level, 0);
            s_level--;
        }
        veri_file::NotifyDirective("endif", 1, CallbackLocation(here));
        return;
    }
    if (Strings::equal(name, "undef")) {
        veri_lex::PushState(VERI_SC_UNDEF_NAME);
        veri_file::NotifyDirective("undef", 1, CallbackLocation(here));
        return;
    }
    if (Strings::equal(name, "undefineall")) {
        unsigned mode = veri_file::GetAnalysisMode();
        if (mode == SYSTEM_VERILOG_2009 || mode == SYSTEM_VERILOG_2012 || mode == SYSTEM_VERILOG)
            veri_file::UndefineAllMacros();
        else
            veri_lex::Report(MESSAGE_WARNING, "use of undefined macro '%s'", "undefineall");
        veri_file::NotifyDirective("undefineall", 1, CallbackLocation(here));
        return;
    }
    if (Strings::equal(name, "resetall")) {
        // The directive stands between design units, never inside one.
        if (InDesignUnit()) {
            RefusedInUnit(name);
            return;
        }
        veri_file::ClearDirectives(0);
        SetDirective(new VeriCompilerDirective("resetall"));
        return;
    }
    if (Strings::equal(name, "timescale")) {
        // Refused, its arguments are still read, and then dropped.
        s_timescale_discard = RefusedInText(name);
        s_timescale.Clear();
        s_timescale_part = 0;
        veri_lex::PushState(VERI_SC_TIMESCALE_ARGS);
        return;
    }
    if (Strings::equal(name, "celldefine") || Strings::equal(name, "endcelldefine")) {
        if (name[0] == 'c') SetDirective(new VeriCompilerDirective("celldefine"));
        else veri_file::RemoveDirective(veri_file::GetDirectiveMap(0), "celldefine");
        if (InDesignUnit()) veri_lex::Report(MESSAGE_WARNING, "%s directive should be specified outside of a design unit", text);
        return;
    }
    if (Strings::equal(name, "nounconnected_drive")) {
        if (InDesignUnit()) {
            RefusedInUnit(name);
            return;
        }
        veri_file::RemoveDirective(veri_file::GetDirectiveMap(0), "unconnected_drive");
        return;
    }
    if (!strncmp(name, "delay_mode_", 11) &&
        (Strings::equal(name + 11, "distributed") || Strings::equal(name + 11, "path") ||
         Strings::equal(name + 11, "unit") || Strings::equal(name + 11, "zero"))) {
        SetDirective(new VeriCompilerDirective(name));
        return;
    }
    if (Strings::equal(name, "end_keywords")) {
        if (veri_lex::OpenBeginKeywordsCount() < 1) {
            veri_lex::Report(MESSAGE_WARNING, "`end_keywords without matching `begin_keywords");
        } else {
            veri_lex::SetOpenBeginKeywordsCount(veri_lex::OpenBeginKeywordsCount() - 1);
            veri_lex::EndKeywords(1);
        }
        return;
    }
    if (Strings::equal(name, "__LINE__")) {
        PushLineNumber();
        return;
    }
    if (Strings::equal(name, "__FILE__")) {
        const char *file = LineFile::GetFileNameOfId(LineFile::FileId(here));
        char *quoted = Strings::concat("\"", file ? file : "", "\"");
        veri_lex::PushBackText(quoted);
        Strings::free(quoted);
        return;
    }
    if (Strings::equal(name, "include")) {
        if (state == VERI_SC_MACRO_TEXT_EXPANSION) {
            veri_lex::PreprocessorText();
            return;
        }
        RefusedInText(name);  // the name is still read, but nothing is opened
        veri_lex::PushState(VERI_SC_INCLUDE_NAME);
        return;
    }
    if (Strings::equal(name, "uselib")) {
        s_uselib_kind = 0;
        s_uselib_discard = RefusedInText(name);
        if (s_uselib_discard) {
            veri_lex::PushState(VERI_SC_USELIB_OPTIONS);
            return;
        }
        VeriUserLibrary *library = new VeriUserLibrary(1);
        veri_file::AddLibrary(library);
        VeriUserLibrary::SetPresent(library);
        s_uselib_kind = 0;
        veri_lex::PushState(VERI_SC_USELIB_OPTIONS);
        return;
    }
    if (Strings::equal(name, "nouselib")) {
        VeriUserLibrary *library = VeriUserLibrary::GetCommandLine();
        if (!library) {
            library = new VeriUserLibrary(0);
            veri_file::AddLibrary(library);
            VeriUserLibrary::SetCommandLine(library);
        }
        VeriUserLibrary::SetPresent(library);
        return;
    }
    if (Strings::equal(name, "protected")) {
        s_region_text.Clear();
        veri_lex::PushState(VERI_SC_PROTECTED_REGION);
        return;
    }
    if (Strings::equal(name, "protected128")) {
        veri_lex::Report(MESSAGE_WARNING, "ignoring the contents of protected block");
        veri_lex::PushState(VERI_SC_PROTECTED128_REGION);
        return;
    }
    if (Strings::equal(name, "endprotected") || Strings::equal(name, "endprotected128")) return;
    MacroUse(text);
}

void veri_preproc::DirectiveWithArgument(const char *text)
{
    const char *keyword = text + 1;
    const char *arg = ArgumentOf(text);
    char *directive = WordAt(keyword);
    unsigned refused = RefusedInText(directive);
    // The net type and the drive of open inputs are settings between design units, like
    // `resetall: inside a unit they are refused and not applied.
    if (!refused && InDesignUnit() && (Strings::equal(directive, "default_nettype") || Strings::equal(directive, "unconnected_drive")))
        refused = RefusedInUnit(directive);
    Strings::free(directive);
    if (refused) return;
    char *word = WordAt(arg);
    if (!strncmp(keyword, "default_nettype", 15)) {
        unsigned token = TokenOfWord(k_nettypes, sizeof(k_nettypes) / sizeof(k_nettypes[0]), word);
        if (token) SetDirective(new VeriCompilerDirectiveUnsigned("default_nettype", token, 1));
        else veri_lex::Report(MESSAGE_WARNING, "unknown nettype %s ignored", word);
    } else if (!strncmp(keyword, "unconnected_drive", 17)) {
        unsigned token = TokenOfWord(k_drives, 2, word);
        if (token) SetDirective(new VeriCompilerDirectiveUnsigned("unconnected_drive", token, 1));
        else veri_lex::Report(MESSAGE_WARNING, "unknown unconnected_drive %s ignored", word);
    } else if (!strncmp(keyword, "default_decay_time", 18)) {
        SetDirective(new VeriCompilerDirectiveString("default_decay_time", word));
    } else if (!strncmp(keyword, "default_trireg_strength", 23)) {
        SetDirective(new VeriCompilerDirectiveString("default_trireg_strength", word));
    } else if (!strncmp(keyword, "default_transition", 18)) {
        int error = 0;
        double value = Strings::atof(word, &error);
        if (error || value >= 2147483648.0) {
            veri_lex::Report(MESSAGE_ERROR, "decimal constant %s should be smaller than 2147483648; using %d instead", word,
                             (int)(int32_t)(uint32_t)Strings::dec_to_uint32(word));
            value = (double)(int32_t)(uint32_t)Strings::dec_to_uint32(word);
        }
        SetDirective(new VeriCompilerDirectiveDouble("default_transition", value));
    } else if (!strncmp(keyword, "default_discipline", 18)) {
        if (*word) {
            SetDirective(new VeriCompilerDirectiveExpr("default_discipline", new VeriIdRef(Strings::dup(word))));
            VeriCompilerDirective *d = veri_file::GetDirective(veri_file::GetDirectiveMap(0), "default_discipline");
            veri_file::SetDefaultDiscipline(d ? d->GetName() : nullptr);
            const char *q = arg + Strings::len(word);
            while (IsBlank(*q)) q++;
            char *qualifier = WordAt(q);
            if (*qualifier) {
                unsigned token = TokenOfWord(k_qualifiers, sizeof(k_qualifiers) / sizeof(k_qualifiers[0]), qualifier);
                if (token) SetDirective(new VeriCompilerDirectiveUnsigned("default_qualifier", token, 1));
                else veri_lex::Report(MESSAGE_WARNING, "unknown qualifier %s in `default_discipline %s is ignored", qualifier, word);
            }
            Strings::free(qualifier);
        } else {
            veri_file::RemoveDirective(veri_file::GetDirectiveMap(0), "default_discipline");
            veri_file::SetDefaultDiscipline(nullptr);
        }
    }
    // `switch XL and the switch strengths are accepted and ignored.
    Strings::free(word);
}

// A name met while skipping: a predefined directive name is reported as a skipped
// directive, any other as a macro reference that is not evaluated.
static void ReportSkippedName(const char *name, LineFileWord here)
{
    if (veri_file::IsPredefinedMacro(name)) {
        s_last_cond = here;
        veri_file::NotifyDirective(name, 0, CallbackLocation(here));
        return;
    }
    veri_file::NotifyMacroReference(name, nullptr, 0, 0, CallbackLocation(here));
}

void veri_preproc::SkippedDirective(const char *text)
{
    const char *name = text + 1;
    LineFileWord here = Here();
    if (Strings::equal(name, "ifdef") || Strings::equal(name, "ifndef")) {
        s_last_cond = here;
        s_level++;
        SetCondBits(s_level, SKIP | TAKEN);
        veri_file::NotifyDirective(name, 0, CallbackLocation(here));
        s_name_directive = name[2] == 'd' ? "ifdef" : "ifndef";
        veri_lex::PushState(VERI_SC_SKIPPED_IFDEF_NAME);
        return;
    }
    if (Strings::equal(name, "elsif")) {
        s_last_cond = here;
        s_name_directive = "elsif";
        CheckAfterElse(0);
        if (!s_level) veri_lex::Report(MESSAGE_ERROR, "`elsif without matching `ifdef or `ifndef");
        else veri_lex::PushState(HasBit(s_level, TAKEN) ? VERI_SC_SKIPPED_IFDEF_NAME : VERI_SC_SKIPPED_ELSIF_NAME);
        veri_file::NotifyDirective("elsif", 0, CallbackLocation(here));
        return;
    }
    if (Strings::equal(name, "else")) {
        s_last_cond = here;
        CheckAfterElse(1);
        if (!s_level) {
            veri_lex::Report(MESSAGE_ERROR, "`else without matching `ifdef or `ifndef");
        } else if (!HasBit(s_level, TAKEN)) {
            ClearBit(s_level, SKIP);
            SetBit(s_level, TAKEN);
            veri_lex::PopState();
        }
        veri_file::NotifyDirective("else", 0, CallbackLocation(here));
        return;
    }
    if (Strings::equal(name, "endif")) {
        s_last_cond = here;
        if (!s_level) {
            veri_lex::Report(MESSAGE_ERROR, "`endif without matching `ifdef or `ifndef");
        } else {
            SetCondBits(s_level, 0);
            s_level--;
            if (!HasBit(s_level, SKIP)) veri_lex::PopState();
        }
        veri_file::NotifyDirective("endif", 0, CallbackLocation(here));
        return;
    }
    if (Strings::equal(name, "protected") || Strings::equal(name, "protected128")) {
        // A protected region is read to its end, so that its text cannot end the branch.
        Directive(text);
        return;
    }
    ReportSkippedName(name, here);
}

void veri_preproc::SkippedMacroUse(const char *text)
{
    const char *p = text + 1;
    while (IsBlank(*p)) p++;
    char *name = Strings::dup(p);
    unsigned long n = Strings::len(name);
    while (n && IsSpace(name[n - 1])) name[--n] = 0;
    if (name[0] == '\\') memmove(name, name + 1, n);
    ReportSkippedName(name, Here());
    Strings::free(name);
}

// ==== Conditional names ====

void veri_preproc::ConditionalName(const char *raw)
{
    int state = veri_lex::CurrentState();
    char *name = Strings::dup(raw);
    unsigned long n = Strings::len(name);
    while (n && IsSpace(name[n - 1])) name[--n] = 0;
    if (name[0] == '\\') memmove(name, name + 1, n);
    LineFileWord here = Here();
    LineFileWord cb = CallbackLocation(here);
    unsigned defined = *name && (veri_file::IsDefinedMacro(name) || veri_file::IsCmdLineMacro(name));
    veri_lex::PopState();
    switch (state) {
    case VERI_SC_IFDEF_NAME:
    case VERI_SC_IFNDEF_NAME: {
        s_level++;
        SetCondBits(s_level, 0);
        unsigned active = state == VERI_SC_IFDEF_NAME ? defined : !defined;
        if (active) {
            SetBit(s_level, TAKEN);
        } else {
            SetBit(s_level, SKIP);
            veri_lex::PushState(VERI_SC_SKIPPED_BRANCH);
        }
        if (defined) veri_file::AddMacroReference(name, here);
        veri_file::NotifyMacroReference(name, nullptr, 1, 1, cb);
        break;
    }
    case VERI_SC_ELSIF_NAME:
        if (!s_level) {
            veri_lex::Report(MESSAGE_ERROR, "`elsif without matching `ifdef or `ifndef");
        } else {
            ClearBit(s_level, SKIP);
            if (HasBit(s_level, TAKEN) || !defined) {
                SetBit(s_level, SKIP);
                veri_lex::PushState(VERI_SC_SKIPPED_BRANCH);
            } else {
                SetBit(s_level, TAKEN);
                veri_file::AddMacroReference(name, here);
            }
        }
        veri_file::NotifyMacroReference(name, nullptr, 1, 1, cb);
        break;
    case VERI_SC_SKIPPED_ELSIF_NAME: {
        unsigned evaluated = !HasBit(s_level, TAKEN);
        if (evaluated && defined) {
            ClearBit(s_level, SKIP);
            SetBit(s_level, TAKEN);
            veri_lex::PopState();
            veri_file::AddMacroReference(name, here);
        }
        veri_file::NotifyMacroReference(name, nullptr, 1, evaluated, cb);
        break;
    }
    case VERI_SC_SKIPPED_IFDEF_NAME:
        veri_file::NotifyMacroReference(name, nullptr, 1, 0, cb);
        break;
    case VERI_SC_UNDEF_NAME:
        if (veri_file::IsPredefinedMacro(name)) {
            veri_lex::Report(MESSAGE_ERROR, "cannot undefine predefined macro '%s'", name);
        } else if (RefusedInText("undef")) {
        } else if (veri_file::GetCompilationUnitMode() == 1 && veri_file::IsCmdLineMacro(name)) {
            veri_lex::Report(MESSAGE_WARNING, "ignoring %s of command line macro '%s'", "`undef", name);
        } else {
            if (defined) veri_file::AddMacroReference(name, here);
            veri_file::NotifyMacroReference(name, nullptr, 0, 1, cb);
            veri_file::UndefineMacro(name, cb);
        }
        break;
    default:
        break;
    }
    Strings::free(name);
}

void veri_preproc::ConditionalNameOther(const char *text)
{
    int state = veri_lex::CurrentState();
    PushBackCopy(text);
    if (state == VERI_SC_SKIPPED_IFDEF_NAME) {
        // No name to report: the character is read again in the skipped branch.
        veri_lex::PopState();
        return;
    }
    // A conditional without a name still opens its level, so that the `endif pairs up.
    const char *directive = state == VERI_SC_IFDEF_NAME ? "ifdef" : state == VERI_SC_IFNDEF_NAME ? "ifndef"
                          : state == VERI_SC_UNDEF_NAME ? "undef" : "elsif";
    veri_lex::Report(MESSAGE_ERROR, "incorrect use of predefined macro '%s'; expected '%s'", directive, "<macro_name>");
    ConditionalName("");
}

void veri_preproc::ConditionalNameMissing()
{
    // The same report as a non-name after the keyword. An active `ifdef or `ifndef still
    // opens its level (a skipped one already has), so that the end of input reports the
    // conditional as unterminated too.
    int state = veri_lex::CurrentState();
    if (state != VERI_SC_IFDEF_NAME && state != VERI_SC_IFNDEF_NAME && state != VERI_SC_ELSIF_NAME &&
        state != VERI_SC_SKIPPED_ELSIF_NAME && state != VERI_SC_SKIPPED_IFDEF_NAME)
        return;
    veri_lex::Report(MESSAGE_ERROR, "incorrect use of predefined macro '%s'; expected '%s'", s_name_directive,
                     "<macro_name>");
    if (state == VERI_SC_IFDEF_NAME || state == VERI_SC_IFNDEF_NAME) {
        s_level++;
        SetCondBits(s_level, 0);
    }
}

unsigned veri_preproc::ConditionalLevel() { return s_level; }
LineFileWord veri_preproc::LastConditionalLocation() { return s_last_cond; }

// ==== Macro definition ====

unsigned veri_preproc::NormalizeMacroFormals(char *formals)
{
    if (!formals) return 0;
    unsigned sv = VeriNode::IsSystemVerilog() ? 1 : 0;
    Text out;
    const char *p = formals;
    unsigned in_name = 0, finished = 0, any = 0;
    unsigned ok = 1;
    while (*p) {
        if (p[0] == '/' && p[1] == '*') {
            const char *end = strstr(p + 2, "*/");
            if (!end) break;
            p = end + 2;
            if (in_name) finished = 1;
            continue;
        }
        char c = *p;
        if (IsSpace(c)) {
            if (in_name) finished = 1;
            p++;
            continue;
        }
        if (c == ',') {
            if (!in_name) {
                veri_lex::Report(MESSAGE_ERROR, "empty parameter not allowed in macro definition");
                ok = 0;
                break;
            }
            out.Add(',');
            in_name = finished = 0;
            p++;
            if (!*p || !p[strspn(p, " \t\r\n")]) {
                veri_lex::Report(MESSAGE_ERROR, "empty parameter not allowed in macro definition");
                ok = 0;
                break;
            }
            continue;
        }
        if (c == '=' && in_name && sv) {
            out.Add('=');
            p++;
            while (IsSpace(*p)) p++;
            const char *start = p;
            unsigned in_string = 0;
            p = DefaultTextEnd(p, &in_string);
            if (in_string) veri_lex::Report(MESSAGE_ERROR, "near %s : illegal character in macro parameter", start);
            const char *end = TrimmedEnd(start, p);
            out.Append(start, (unsigned long)(end - start));
            in_name = 1;
            finished = 1;
            any = 1;
            continue;
        }
        if (finished) {
            veri_lex::Report(MESSAGE_ERROR, "illegal macro parameter near '%s' possibly due to an extra space or a missing comma", p);
            ok = 0;
            break;
        }
        unsigned starts = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
        if (!in_name && !starts) {
            veri_lex::Report(MESSAGE_ERROR, "illegal macro parameter near '%s' possibly due to an extra space or a missing comma", p);
            ok = 0;
            break;
        }
        if (!IsIdChar(c)) {
            veri_lex::Report(MESSAGE_ERROR, "near %s : illegal character in macro parameter", p);
            ok = 0;
            break;
        }
        out.Add(c);
        in_name = 1;
        any = 1;
        p++;
    }
    char *result = out.Take();
    if (ok) strcpy(formals, result);  // never longer than the input
    Strings::free(result);
    return ok && any;
}

void veri_preproc::StartDefine(const char *text, unsigned poorly_formed)
{
    const char *p = ArgumentOf(text);
    const char *name_start = p;
    unsigned escaped = 0;
    if (*p == '\\') {
        // An escaped name is the same macro as the name without its backslash.
        name_start = ++p;
        while (*p && !IsSpace(*p)) p++;
        escaped = 1;
    } else {
        while (IsIdChar(*p)) p++;
    }
    FreeString(s_def_name);
    FreeString(s_def_formals);
    s_def_body.Clear();
    s_def_name = CopyRange(name_start, p);
    // The one blank that ends an escaped name may stand before its formals.
    if (escaped && IsBlank(*p) && p[1] == '(') p++;
    if (!escaped && s_def_name[0] >= '0' && s_def_name[0] <= '9')
        veri_lex::Report(MESSAGE_WARNING, "macro name '%s' cannot start with a number", s_def_name);
    s_def_comment = s_def_string = s_def_mstring = 0;
    s_def_first_line = 1;
    s_def_active = 1;
    if (RefusedInText("define")) {
        FreeString(s_def_name);  // the body is read and dropped
    } else if (veri_file::IsPredefinedMacro(s_def_name)) {
        veri_lex::Report(MESSAGE_ERROR, "cannot re-define predefined macro '%s'", s_def_name);
        FreeString(s_def_name);
    } else if (poorly_formed) {
        veri_lex::Report(MESSAGE_ERROR, "poorly formed formal for macro definition '%s'", s_def_name);
    } else if (*p == '(') {
        // Between the "(" and the closing ")" at the end of the match.
        char *formals = CopyRange(p + 1, p + Strings::len(p) - 1);
        // A continued line of the list is a blank between its formals.
        for (char *q = formals; *q; q++) {
            if (q[0] != '\\') continue;
            unsigned long skip = q[1] == '\r' && q[2] == '\n' ? 2 : q[1] == '\n' ? 1 : 0;
            for (unsigned long i = 0; skip && i <= skip; i++) q[i] = ' ';
            q += skip;
        }
        if (NormalizeMacroFormals(formals) && *formals) s_def_formals = formals;
        else Strings::free(formals);
    }
    s_def_location = Here();
    veri_lex::CountContinuationNewlines(text);
    veri_lex::PushState(VERI_SC_MACRO_BODY);
}

void veri_preproc::MacroBodyLine(const char *text)
{
    const char *p = text;
    if (s_def_first_line) {
        // Blanks and continuation lines before the first text are not part of the body.
        while (IsBlank(*p)) p++;
        if (BodyContinuationLength(p)) return;
        s_def_first_line = 0;
    }
    unsigned long length = Strings::len(p);
    // The line as read decides whether the body goes on, whatever its comments drop.
    unsigned continues = 0;
    if (length && p[length - 1] == '\n') {
        unsigned long end = length - 1;
        while (end && IsBlank(p[end - 1])) end--;
        continues = end && p[end - 1] == '\\';
    }
    unsigned escape = 0;
    for (unsigned long i = 0; i < length; i++) {
        char c = p[i];
        if (s_def_string && !escape && ContinuationLength(p + i)) {
            // A backslash-newline inside a string continues the string where the body is
            // used, so both stay.
            unsigned long n = ContinuationLength(p + i);
            s_def_body.Append(p + i, n);
            i += n - 1;
            continue;
        }
        if (unsigned long n = BodyContinuationLength(p + i)) {
            // The backslash and the blanks after it go; the newline stays.
            i += n - 1;
            continue;
        }
        if (escape) {
            if (IsSpace(c)) escape = 0;
            s_def_body.Add(c);
            continue;
        }
        if (s_def_string && c == '\\' && i + 1 < length) {
            // An escape pair of a string: its character neither ends the string nor starts a
            // comment ("a\\" ends after the second backslash).
            s_def_body.Add(c);
            s_def_body.Add(p[++i]);
            continue;
        }
        if (s_def_mstring && !s_def_comment) {
            // The text of a `" ... `" string: "//" and "/*" are text, `\`" is an escaped quote,
            // a backslash escapes the next character and `" ends the string.
            unsigned long n = c == '`' && p[i + 1] == '\\' && p[i + 2] == '`' && p[i + 3] == '"' ? 4
                              : (c == '\\' && i + 1 < length) || (c == '`' && p[i + 1] == '"') ? 2 : 1;
            if (n == 2 && c == '`') s_def_mstring = 0;
            s_def_body.Append(p + i, n);
            i += n - 1;
            continue;
        }
        if (!s_def_string && c == '/' && p[i + 1] == '*' && !s_def_comment) {
            s_def_comment = 1;
            s_def_body.Append("/*");
            i++;
            continue;
        }
        if (s_def_comment && c == '*' && p[i + 1] == '/') {
            s_def_comment = 0;
            s_def_body.Append("*/");
            i++;
            continue;
        }
        if (!s_def_comment && c == '"') {
            unsigned ticks = 0;
            for (unsigned long j = i; j > 0 && p[j - 1] == '`'; j--) ticks++;
            if (ticks % 2) {
                // A `" opens a macro string, or closes a plain string left open in one.
                if (!s_def_string) s_def_mstring = 1;
                s_def_string = 0;
            } else {
                s_def_string = !s_def_string;
            }
            s_def_body.Add(c);
            continue;
        }
        if (!s_def_string && !s_def_comment && c == '/' && p[i + 1] == '/') {
            // A line comment ends the line's text; its newline stays.
            if (p[length - 1] == '\n') s_def_body.Add('\n');
            break;
        }
        if (!s_def_string && !s_def_comment && c == '\\') escape = 1;
        s_def_body.Add(c);
    }
    // An empty text is the end of the input (the body rules never match one): the definition
    // ends there even inside an open comment.
    if ((continues || s_def_comment) && *text) return;
    // The definition is complete.
    while (s_def_body.size && (s_def_body.data[s_def_body.size - 1] == '\n' || s_def_body.data[s_def_body.size - 1] == '\r'))
        s_def_body.data[--s_def_body.size] = 0;
    if (s_def_string) veri_lex::Report(MESSAGE_WARNING, "unterminated string literal continues onto next line");
    char *body = s_def_body.size ? s_def_body.Take() : nullptr;
    s_def_body.Clear();
    if (s_def_name) {
        const char *old = veri_file::GetMacroValue(s_def_name);
        if (veri_file::IsDefinedMacro(s_def_name) && !veri_file::IsCmdLineMacro(s_def_name) &&
            !Strings::equal(old ? old : "", body ? body : ""))
            veri_lex::ReportAt(MESSAGE_WARNING, Here(), "macro '%s' is redefined", s_def_name);
        veri_file::DefineMacro(s_def_name, body, s_def_formals, CallbackLocation(s_def_location));
    }
    Strings::free(body);
    FreeString(s_def_name);
    FreeString(s_def_formals);
    s_def_active = 0;
    veri_lex::PopState();
}

// ==== Macro use ====

void veri_preproc::MacroUse(const char *text)
{
    const char *p = text;
    if (*p == '`') p++;
    while (IsBlank(*p)) p++;
    char *name = Strings::dup(p);
    unsigned long n = Strings::len(name);
    while (n && IsSpace(name[n - 1])) name[--n] = 0;
    if (name[0] == '\\') memmove(name, name + 1, n);
    LineFileWord here = Here();
    int state = veri_lex::CurrentState();
    if (text[0] == '`' && IsIdChar(text[1]) && IsNameState(state) &&
        (veri_file::IsPredefinedMacro(name) || Strings::equal(name, "elsif"))) {
        // A directive (a predefined name, or `elsif, which the table leaves out) where the name
        // of `ifdef, `ifndef, `elsif or `undef is looked for (on a later line): the name is
        // missing, and the directive is read again as one (`ifdef<newline>`endif closes the
        // conditional it opens).
        Strings::free(name);
        ConditionalNameOther(text);
        return;
    }
    if (state == VERI_SC_MACRO_QUOTED_TEXT && Strings::equal(name, "__LINE__")) {
        // Inside a `" string the line number of the use becomes text of the string.
        PushLineNumber();
    } else if (veri_file::IsPredefinedMacro(name)) {
        const char *syntax = veri_file::GetMacroValue(name);
        if (syntax) veri_lex::Report(MESSAGE_ERROR, "incorrect use of predefined macro '%s'; expected '%s'", name, syntax);
    } else if (veri_file::IsDefinedMacro(name) || veri_file::IsCmdLineMacro(name)) {
        const char *value = veri_file::GetMacroValue(name);
        const char *stored = veri_file::GetStoredMacroName(name);
        if (veri_file::CheckMacroRecursion(stored ? stored : name, value, nullptr)) {
            const char *formals = veri_file::GetMacroFormals(name);
            if (formals) {
                FreeString(s_use_name);
                FreeString(s_use_value);
                FreeString(s_use_formals);
                s_use_name = Strings::dup(stored ? stored : name);
                s_use_value = Strings::dup(value);
                s_use_formals = Strings::dup(formals);
                s_use_args.Clear();
                s_use_depth = 0;
                s_use_location = here;
                veri_lex::PushState(VERI_SC_MACRO_ARGUMENTS);
                Strings::free(name);
                return;
            }
            veri_file::AddMacroReference(name, here);
            veri_file::NotifyMacroReference(name, nullptr, 0, 1, CallbackLocation(here));
            char *expansion = ExpandMacro(value, nullptr, nullptr, name, veri_file::GetMacroDefinitionLocation(name));
            PushExpansion(stored ? stored : name, expansion);
        }
    } else {
        if (!s_undefined) s_undefined = new Set(STRING_HASH);
        if (!s_undefined->Get(name)) {
            s_undefined->Insert(Strings::dup(name));
            veri_lex::Report(MESSAGE_WARNING, "use of undefined macro '%s'", name);
            LineFileWord defined_at = veri_file::GetMacroDefinitionLocation(name);
            if (defined_at)
                veri_lex::ReportAt(MESSAGE_INFO, defined_at,
                                   "macro '%s' was defined here but has either been undefined or the compilation unit has been closed", name);
        }
    }
    if (state != VERI_SC_MACRO_ARGUMENTS && s_pending_prefix) {
        veri_lex::PushBackText(s_pending_prefix);
        FreeString(s_pending_prefix);
    }
    Strings::free(name);
}

void veri_preproc::GlueIdentifier(const char *text)
{
    const char *tick = strchr(text, '`');
    if (!tick) return;
    const char *name = tick + 1;
    unsigned predefined = veri_file::IsPredefinedMacro(name) && !Strings::equal(name, "__LINE__");
    if (!ExpansionStackEmpty() && !predefined) {
        FreeString(s_pending_prefix);
        s_pending_prefix = CopyRange(text, tick);
        PushBackCopy(tick);
        return;
    }
    char *ident = CopyRange(text, tick);
    char *spaced = Strings::concat(ident, " ", tick);
    veri_lex::PushBackText(spaced);
    Strings::free(spaced);
    Strings::free(ident);
}

void veri_preproc::StrayBacktick() { veri_lex::Report(MESSAGE_ERROR, "missing compiler directive"); }

void veri_preproc::UnclosedMacroArguments(LineFileWord here)
{
    veri_lex::ReportAt(MESSAGE_ERROR, here, "incorrect use of macro '%s'; argument was not closed",
                       s_use_name ? s_use_name : "<unknown>");
    FreeString(s_use_name);
    FreeString(s_use_value);
    FreeString(s_use_formals);
    s_use_args.Clear();
    s_use_depth = 0;
}

void veri_preproc::MacroArgument(char kind, const char *text)
{
    switch (kind) {
    case '(':
        if (s_use_depth) s_use_args.Add('(');
        s_use_depth++;
        return;
    case ')':
        if (!s_use_depth) {
            veri_lex::Report(MESSAGE_ERROR, "missing arguments for macro '%s'", s_use_name ? s_use_name : "");
            veri_lex::PopState();
            veri_lex::PushBackText(")");
            return;
        }
        if (s_use_depth > 1) {
            s_use_args.Add(')');
            s_use_depth--;
            return;
        }
        {
            char *args = s_use_args.Take();
            char *name = s_use_name;
            s_use_name = nullptr;
            veri_lex::PopState();
            veri_file::AddMacroReference(name, s_use_location);
            veri_file::NotifyMacroReference(name, args, 0, 1, CallbackLocation(s_use_location));
            // The use is taken over first: an early expansion of the actuals may start uses.
            char *value = s_use_value, *formals = s_use_formals;
            s_use_value = s_use_formals = nullptr;
            s_use_depth = 0;
            char *expansion = ExpandMacro(value, formals, args, name, veri_file::GetMacroDefinitionLocation(name));
            PushExpansion(name, expansion);
            Strings::free(args);
            Strings::free(name);
            Strings::free(value);
            Strings::free(formals);
        }
        return;
    case ' ':
    case '\n':
        if (s_use_depth && s_use_args.size) s_use_args.Add(' ');
        return;
    case 'l':
        return;
    default:
        if (!s_use_depth) {
            // Without a "(" the macro has no arguments at all.
            veri_lex::Report(MESSAGE_ERROR, "missing arguments for macro '%s'", s_use_name ? s_use_name : "");
            veri_lex::PopState();
            PushBackCopy(text);
            FreeString(s_use_name);
            FreeString(s_use_value);
            FreeString(s_use_formals);
            s_use_args.Clear();
            return;
        }
        for (const char *p = text; *p; p++) {
            // A backslash-newline (a carriage return before the newline or not) goes with it.
            if (unsigned long n = ContinuationLength(p)) {
                p += n - 1;
                continue;
            }
            s_use_args.Add(*p);
        }
        return;
    }
}

namespace {

// Splits at top-level commas; each piece trimmed.
Array *SplitActuals(const char *text)
{
    Array *result = new Array(4);
    const char *p = text;
    const char *start = p;
    int depth = 0;
    unsigned in_string = 0, in_comment = 0, in_escape = 0;
    for (;; p++) {
        char c = *p;
        if (c && in_comment) {
            if (c == '*' && p[1] == '/') {
                in_comment = 0;
                p++;
            }
            continue;
        }
        if (c && in_string) {
            if (c == '\\' && p[1]) p++;
            else if (c == '"') in_string = 0;
            continue;
        }
        if (c && in_escape) {
            if (IsSpace(c)) in_escape = 0;
            continue;
        }
        if (c == '"') in_string = 1;
        else if (c == '/' && p[1] == '*') {
            in_comment = 1;
            p++;
        } else if (c == '\\') in_escape = 1;
        else if (c == '(' || c == '[' || c == '{') depth++;
        else if ((c == ')' || c == ']' || c == '}') && depth > 0) depth--;
        if (!c || (c == ',' && !depth)) {
            const char *a = start;
            while (a < p && IsSpace(*a)) a++;
            char *piece = CopyRange(a, TrimmedEnd(a, p));
            result->InsertLast(piece);
            if (!c) break;
            start = p + 1;
        }
    }
    return result;
}

void FreeArray(Array *array)
{
    if (!array) return;
    for (unsigned i = 0; i < array->Size(); i++) Strings::free((const char *)array->At(i));
    delete array;
}

unsigned IsLoneComment(const char *text)
{
    unsigned long n = Strings::len(text);
    if (n < 4 || strncmp(text, "/*", 2) || strcmp(text + n - 2, "*/")) return 0;
    const char *inner_end = strstr(text + 2, "*/");
    return inner_end == text + n - 2;
}

// Runs the text expander with the macro-use state of the scanner set aside, so that the
// uses it expands cannot disturb the expansion stack or a use in progress.
char *ExpandTextAside(const char *text)
{
    Map *counts = s_expansion_counts;
    Array *marks = s_expansion_marks;
    unsigned long total = s_expansion_total;
    unsigned reported = s_expansion_limit_reported;
    const int32_t total_line = s_total_line, total_column = s_total_column;
    const uint32_t total_file = s_total_file;
    char *prefix = s_pending_prefix;
    s_expansion_counts = nullptr;
    s_expansion_marks = nullptr;
    s_expansion_total = 0;
    s_expansion_limit_reported = 0;
    s_pending_prefix = nullptr;
    char *result = veri_lex::ExpandText(text, 1);
    ClearExpansionStack();
    FreeString(s_pending_prefix);
    s_expansion_counts = counts;
    s_expansion_marks = marks;
    s_expansion_total = total;
    s_expansion_limit_reported = reported;
    s_total_line = total_line;
    s_total_column = total_column;
    s_total_file = total_file;
    s_pending_prefix = prefix;
    return result;
}

// An actual expanded until it no longer changes or holds no backtick (the text is taken).
char *ExpandActualEarly(char *text)
{
    for (unsigned round = 0; round < 103 && strchr(text, '`'); round++) {
        char *next = ExpandTextAside(text);
        unsigned long n = Strings::len(next);
        while (n && IsSpace(next[n - 1])) next[--n] = 0;
        unsigned same = Strings::equal(next, text);
        Strings::free(text);
        text = next;
        if (same) break;
    }
    return text;
}

// Macro uses that touch a "``" and name a defined macro without formals are replaced by
// the macro's value, until nothing changes (the text is taken).
char *ReplaceConcatenatedUses(char *text)
{
    for (unsigned round = 0; round < 103; round++) {
        Text out;
        unsigned changed = 0;
        for (const char *p = text; *p;) {
            if (p[0] == '`' && (IsIdChar(p[1]) && !(p[1] >= '0' && p[1] <= '9'))) {
                const char *q = p + 1;
                while (IsIdChar(*q)) q++;
                unsigned touches = (q[0] == '`' && q[1] == '`') || (p - text >= 2 && p[-1] == '`' && p[-2] == '`');
                if (touches) {
                    char *name = CopyRange(p + 1, q);
                    const char *value = nullptr;
                    if (!veri_file::IsPredefinedMacro(name) &&
                        (veri_file::IsDefinedMacro(name) || veri_file::IsCmdLineMacro(name)) &&
                        !veri_file::GetMacroFormals(name)) {
                        value = veri_file::GetMacroValue(name);
                        const char *stored = veri_file::GetStoredMacroName(name);
                        if (value && !veri_file::CheckMacroRecursion(stored ? stored : name, value, nullptr)) value = nullptr;
                    }
                    Strings::free(name);
                    if (value) {
                        out.Append(value);
                        p = q;
                        changed = 1;
                        continue;
                    }
                }
            }
            out.Add(*p);
            p++;
        }
        Strings::free(text);
        text = out.Take();
        if (!text) text = Strings::dup("");
        if (!changed) break;
    }
    return text;
}

}  // namespace

char *veri_preproc::ExpandMacro(const char *value, const char *formal_text, const char *arguments, const char *name,
                                LineFileWord definition)
{
    if (!value) value = "";
    unsigned sv = VeriNode::IsSystemVerilog() ? 1 : 0;
    Array *formals = new Array(4), *defaults = new Array(4);
    unsigned defaults_count = 0;
    if (formal_text && *formal_text) {
        // Names hold no quotes or brackets, so the text splits where the defaults end.
        for (const char *start = formal_text;;) {
            const char *p = DefaultTextEnd(start, nullptr);
            char *piece = CopyRange(start, p);
            char *eq = sv ? strchr(piece, '=') : nullptr;
            if (eq) {
                *eq = 0;
                defaults->InsertLast(Strings::dup(eq + 1));
                defaults_count++;
            } else {
                defaults->InsertLast(nullptr);
            }
            formals->InsertLast(piece);
            if (!*p) break;
            start = p + 1;
        }
    }
    Array *actuals = (arguments && *arguments) ? SplitActuals(arguments) : new Array(1);
    for (unsigned i = 0; defaults_count && i < actuals->Size() && i < formals->Size(); i++) {
        const char *actual = (const char *)actuals->At(i);
        if ((!*actual || IsLoneComment(actual)) && defaults->At(i)) {
            Strings::free(actual);
            actuals->Insert(i, Strings::dup((const char *)defaults->At(i)));
        }
    }
    if (defaults_count)
        for (unsigned i = actuals->Size(); i < formals->Size() && defaults->At(i); i = actuals->Size())
            actuals->InsertLast(Strings::dup((const char *)defaults->At(i)));
    if (RuntimeVariables::GetInt("veri_expand_macros_in_argument_early"))
        for (unsigned i = 0; i < actuals->Size(); i++) {
            char *actual = Strings::dup((const char *)actuals->At(i));
            Strings::free((const char *)actuals->At(i));
            actuals->Insert(i, ExpandActualEarly(actual));
        }
    if (actuals->Size() != formals->Size()) {
        unsigned mode = veri_file::GetAnalysisMode();
        unsigned exempt = (mode == SYSTEM_VERILOG_2009 || mode == SYSTEM_VERILOG_2012 || mode == SYSTEM_VERILOG ||
                           mode == VERILOG_AMS) && formals->Size() == 1 && !actuals->Size();
        if (!exempt) {
            veri_lex::Report(MESSAGE_ERROR,
                             "the number of actual arguments '%d' differs from the number of formal arguments '%d' for macro '%s'",
                             (int)actuals->Size(), (int)formals->Size(), name ? name : "");
            if (definition) veri_lex::ReportAt(MESSAGE_INFO, definition, "macro '%s' is defined here", name ? name : "");
        }
        while (actuals->Size() < formals->Size()) actuals->InsertLast(Strings::dup(""));
    }
    // The first formal of each name, and the longest name: a name of the text is looked up
    // rather than compared with every formal, which is quadratic in a macro of many formals.
    Map first_formal(STRING_HASH, formals->Size() ? formals->Size() : 1);
    unsigned long longest = 0;
    for (unsigned i = 0; i < formals->Size(); i++) {
        const char *formal = (const char *)formals->At(i);
        const unsigned long n = Strings::len(formal);
        if (n > longest) longest = n;
        if (!first_formal.Insert(formal, reinterpret_cast<void *>(uintptr_t(i))))
            veri_lex::Report(MESSAGE_WARNING, "encountered duplicate formal name '%s'; actual value '%s' will be ignored",
                             formal, (const char *)actuals->At(i));
    }
    char *name_buffer = Strings::allocate(longest + 1);

    // Substitution.
    unsigned concat_early = RuntimeVariables::GetInt("veri_expand_concatenated_macros_early") ? 1 : 0;
    Text out;
    // in_escape: inside an escaped name, whose quotes and "/*" are ordinary characters.
    unsigned in_string = 0, in_comment = 0, in_mstring = 0, in_escape = 0, boundary = 1;
    for (const char *p = value; *p;) {
        char c = *p;
        if (CopyInsideStringOrComment(p, out, in_string, in_comment)) continue;
        if (IsSpace(c)) in_escape = 0;
        if (c == '`' && p[1] == '"') {
            out.Append("`\"");
            in_mstring = !in_mstring;
            p += 2;
            boundary = 1;
            continue;
        }
        if (c == '`' && p[1] == '\\') {
            if (p[2] == '`' && p[3] == '"') {
                out.Append("\\\"");
                p += 4;
            } else {
                out.Add('\\');
                p += 2;
            }
            boundary = 1;
            continue;
        }
        if (c == '`' && p[1] == '`') {
            // Kept for the early replacement of the macro uses it joins; the final pass drops it.
            if (concat_early) out.Append("``");
            p += 2;
            boundary = 1;
            continue;
        }
        if (c == '"' && !in_escape) {
            unsigned char before = p > value ? (unsigned char)p[-1] : ' ';
            unsigned ordinary = p > value && (before == '\\' || before < 0x20 || before > 0x7e) && !IsBlank((char)before);
            if (!ordinary) {
                if (in_mstring) {
                    veri_lex::Report(MESSAGE_WARNING, "use `\" to terminate the macro text string, not \"");
                    in_mstring = 0;
                } else {
                    in_string = 1;
                }
            }
            out.Add(c);
            p++;
            boundary = 1;
            continue;
        }
        if (c == '/' && p[1] == '*' && !in_escape && !in_mstring) {
            out.Append("/*");
            p += 2;
            in_comment = 1;
            continue;
        }
        if (IsIdChar(c)) {
            if (boundary && longest) {
                // Formals are plain names: one matches when the whole name here equals it.
                unsigned long n = 1;
                while (n <= longest && IsIdChar(p[n])) n++;
                if (n <= longest) {
                    memcpy(name_buffer, p, n);
                    name_buffer[n] = 0;
                    if (MapItem *formal = first_formal.GetItem(name_buffer)) {
                        // The first formal of a name is the one substituted.
                        out.Append((const char *)actuals->At((unsigned)reinterpret_cast<uintptr_t>(formal->Value())));
                        p += n;
                        continue;
                    }
                }
            }
            out.Add(c);
            boundary = 0;
            p++;
            continue;
        }
        if (c == '\\' && !in_mstring && p[1] && !IsSpace(p[1])) in_escape = 1;
        out.Add(c);
        boundary = 1;
        p++;
    }
    Strings::free(name_buffer);
    char *substituted = out.Take();
    if (!substituted) substituted = Strings::dup("");
    if (concat_early) substituted = ReplaceConcatenatedUses(substituted);

    // Final pass: remaining `` go, `\`" and `\ become plain escapes.
    Text final_text;
    in_string = in_comment = in_mstring = in_escape = 0;
    for (const char *p = substituted; *p;) {
        char c = *p;
        if (CopyInsideStringOrComment(p, final_text, in_string, in_comment)) continue;
        if (IsSpace(c)) in_escape = 0;
        else if (c == '\\' && !in_mstring && p[1] && !IsSpace(p[1])) in_escape = 1;
        if (c == '`' && p[1] == '"') {
            final_text.Append("`\"");
            in_mstring = !in_mstring;
            p += 2;
            continue;
        }
        if (c == '`' && p[1] == '`') {
            p += 2;
            continue;
        }
        if (c == '`' && p[1] == '\\') {
            if (p[2] == '`' && p[3] == '"') {
                final_text.Append("\\\"");
                p += 4;
            } else {
                final_text.Add('\\');
                p += 2;
            }
            continue;
        }
        if (c == '"' && !in_mstring && !in_escape && (p == substituted || p[-1] != '\\')) in_string = 1;
        if (c == '/' && p[1] == '*' && !in_escape && !in_mstring) {
            final_text.Append("/*");
            p += 2;
            in_comment = 1;
            continue;
        }
        final_text.Add(c);
        p++;
    }
    Strings::free(substituted);
    int state = veri_lex::CurrentState();
    unsigned quoted_state = state == VERI_SC_MACRO_QUOTED_TEXT || state == VERI_SC_USELIB_VALUE ||
                            state == VERI_SC_MACRO_TEXT_EXPANSION;
    if (!quoted_state && ExpansionStackEmpty() && (!final_text.size || !EndsInsideString(final_text.data)))
        final_text.Add(' ');
    FreeArray(formals);
    FreeArray(defaults);
    FreeArray(actuals);
    return final_text.Take();
}

void veri_preproc::StartMacroString()
{
    s_macro_string.Clear();
    s_macro_string.Add('"');
    veri_lex::PushState(VERI_SC_MACRO_QUOTED_TEXT);
}

void veri_preproc::MacroStringText(char kind, const char *text)
{
    switch (kind) {
    case 'q':
        veri_lex::Report(MESSAGE_WARNING, "use of `\" was not closed by another `\"");
        [[fallthrough]];
    case 'e': {
        s_macro_string.Add('"');
        char *literal = s_macro_string.Take();
        veri_lex::PopState();
        veri_lex::PushBackText(literal);
        Strings::free(literal);
        return;
    }
    case 'x':
        s_macro_string.Append("\\\"");
        PushBackCopy(text + 4);
        return;
    default:
        s_macro_string.Append(text);
        return;
    }
}

// ==== Directive arguments ====

void veri_preproc::TimescaleToken(char kind, const char *text)
{
    unsigned part = s_timescale_part;
    // A unit is one of the six time units (step has a message of its own below).
    auto is_unit = [](const char *word) {
        for (const char *unit : {"s", "ms", "us", "ns", "ps", "fs", "step"})
            if (Strings::equal(word, unit)) return 1;
        return 0;
    };
    unsigned accepted = (kind == 'n' && (part == 0 || part == 3)) ||
                        (kind == 'u' && (part == 1 || part == 4) && is_unit(text)) || (kind == '/' && part == 2);
    if (!accepted) {
        veri_lex::Report(MESSAGE_ERROR, "syntax error near '%s'", text);
        s_timescale.Clear();
        veri_lex::PopState();
        return;
    }
    if (kind == 'u' && Strings::equal(text, "step")) veri_lex::Report(MESSAGE_ERROR, "step cannot be used in %s", "timescale");
    s_timescale.Append(text);
    s_timescale_part++;
    if (s_timescale_part < 5) return;
    char *value = s_timescale.Take();
    veri_lex::PopState();
    if (!s_timescale_discard) {
        CheckTimescale(value);
        SetDirective(new VeriCompilerDirectiveString("timescale", value));
    }
    s_timescale_discard = 0;
    Strings::free(value);
}

void veri_preproc::LineDirective(const char *text)
{
    if (RuntimeVariables::GetInt("veri_ignore_tick_line_directive")) return;
    if (RefusedInText("line")) return;
    LineFileWord at = Here();
    const char *p = ArgumentOf(text);
    const char *number_start = p;
    while (*p >= '0' && *p <= '9') p++;
    char *number = CopyRange(number_start, p);
    unsigned line = Strings::dec_to_uint32(number);
    if (!line) {
        veri_lex::ReportAt(MESSAGE_WARNING, at, "illegal line number %s; expected a positive integer", number);
        line = 1;
    }
    // Locations hold lines below 2^31: a larger number is cut to half of that, so that the
    // lines after it still count up within the range.
    if (line > LineFile::LINE_MASK / 2) line = LineFile::LINE_MASK / 2;
    while (IsBlank(*p)) p++;
    const char *file_start = p + 1;
    const char *file_end = strchr(file_start, '"');
    if (!file_end) file_end = file_start + Strings::len(file_start);
    char *file = CopyRange(file_start, file_end);
    p = *file_end ? file_end + 1 : file_end;
    while (IsBlank(*p)) p++;
    const char *level_start = p;
    while (*p >= '0' && *p <= '9') p++;
    if (p == level_start) {
        veri_lex::ReportAt(MESSAGE_WARNING, at, "an integer level should be specified");
    } else {
        char *level = CopyRange(level_start, p);
        if (Strings::dec_to_uint32(level) > 2) veri_lex::ReportAt(MESSAGE_WARNING, at, "illegal level value %s; expected 0, 1 or 2", level);
        Strings::free(level);
    }
    while (IsBlank(*p)) p++;
    if (*p && *p != '\n') {
        veri_lex::ReportAt(MESSAGE_WARNING, at, "illegal character '%c' after `line compiler directive", *p);
        PushBackCopy(p);
    }
    LineFileWord named = LineFile::Encode(file, line);
    verilloc.first_line = verilloc.last_line = (int32_t)line;
    verilloc.file_id = LineFile::FileId(named);
    Strings::free(file);
    Strings::free(number);
}

void veri_preproc::BeginKeywords(const char *text)
{
    const char *open = strchr(text, '"');
    char *version = Strings::dup(open ? open + 1 : "");
    char *close = strchr(version, '"');
    if (close) *close = 0;
    const unsigned set = veri_lex::KeywordSetOfVersion(version);
    if (RefusedInText("begin_keywords")) {
    } else if (!set) {
        veri_lex::Report(MESSAGE_WARNING, "unknown version specifier string '%s'; `begin_keywords is ignored", version);
    } else if (InDesignUnit()) {
        veri_lex::Report(MESSAGE_ERROR, "`begin_keywords directives cannot be specified inside a design unit");
    } else {
        veri_lex::BeginKeywords(set, Here(), veri_lex::KeywordsCodeOfVersion(version));
        veri_lex::SetOpenBeginKeywordsCount(veri_lex::OpenBeginKeywordsCount() + 1);
    }
    Strings::free(version);
}

// ==== Include and uselib ====

void veri_preproc::IncludeName(const char *text)
{
    char *name = CopyRange(text + 1, text + Strings::len(text) - 1);
    if (text[0] == '<' && name[0] == '/')
        veri_lex::Report(MESSAGE_WARNING, "absolute path name is not allowed for include files with <> specifier");
    veri_lex::PopState();
    if (!veri_lex::IsTextInput()) veri_lex::IncludeFile(name);
    Strings::free(name);
}

void veri_preproc::IncludeNameError(const char *text)
{
    veri_lex::Report(MESSAGE_ERROR, "incorrect use of predefined macro '%s'; expected '%s'", "include", "\"<filename>\"");
    veri_lex::PopState();
    // The text is read again as source.
    if (text[0] != '\n') PushBackCopy(text);
}

void veri_preproc::UselibOption(const char *word)
{
    s_uselib_kind = Strings::equal(word, "dir") ? 'd' : Strings::equal(word, "file") ? 'f'
                  : Strings::equal(word, "libext") ? 'e' : Strings::equal(word, "lib") ? 'l' : 'v';
}

void veri_preproc::UselibEquals()
{
    s_uselib_value.Clear();
    veri_lex::PushState(VERI_SC_USELIB_VALUE);
}

void veri_preproc::UselibOptionsEnd(unsigned by_comment)
{
    veri_lex::PopState();
    if (by_comment) veri_lex::PushState(VERI_SC_LINE_COMMENT);
    s_uselib_kind = 0;
    if (s_uselib_discard) {
        s_uselib_discard = 0;
        return;
    }
    VeriUserLibrary *present = VeriUserLibrary::GetPresent();
    VeriUserLibrary *command_line = VeriUserLibrary::GetCommandLine();
    if (present && present != command_line && present->HasNoUselibOptions() && command_line) {
        delete present;  // leaves the library table itself
        VeriUserLibrary::SetPresent(command_line);
    }
    s_uselib_kind = 0;
}

void veri_preproc::UselibValueText(const char *text) { s_uselib_value.Append(text); }

void veri_preproc::UselibValueEnd(const char *text)
{
    if (!s_uselib_value.size) {
        if (text[0] == '\n') {
            veri_lex::PopState();
            PushBackCopy(text);
        }
        return;
    }
    char *value = s_uselib_value.Take();
    unsigned long n = Strings::len(value);
    if (n >= 2 && value[0] == '"' && value[n - 1] == '"') {
        memmove(value, value + 1, n - 2);
        value[n - 2] = 0;
    }
    VeriUserLibrary *present = VeriUserLibrary::GetPresent();
    switch (s_uselib_discard ? 'v' : s_uselib_kind) {
    case 'd': if (present) present->AddUselibDir(value); break;
    case 'f': if (present) present->AddUselibFile(value); break;
    case 'e': if (present) present->AddUselibLibext(value); break;
    case 'l': if (present) present->AddUselibLib(value); break;
    case 'v': break;
    default: {
        // An "=" without an option word drops the new library.
        veri_lex::Report(MESSAGE_ERROR, "syntax error near '%s'", "=");
        VeriUserLibrary *command_line = VeriUserLibrary::GetCommandLine();
        if (present && present != command_line) delete present;
        if (!command_line) {
            // As `nouselib: an empty command-line library takes over.
            command_line = new VeriUserLibrary(0);
            veri_file::AddLibrary(command_line);
            VeriUserLibrary::SetCommandLine(command_line);
        }
        VeriUserLibrary::SetPresent(command_line);
        break;
    }
    }
    Strings::free(value);
    veri_lex::PopState();
    PushBackCopy(text);
}

// ==== Pragmas and protected envelopes ====

void veri_preproc::Pragma(const char *directive)
{
    // A block comment within the line (the scanner takes one only when more of the directive
    // follows it) stands for a blank.
    char *text = Strings::dup(directive);
    for (char *c = text; *c; c++) {
        if (*c == '\\' && c[1]) {
            c++;
        } else if (*c == '"') {
            for (c++; *c && *c != '"'; c++)
                if (*c == '\\' && c[1]) c++;
            if (!*c) break;
        } else if (c[0] == '/' && c[1] == '*') {
            char *end = strstr(c + 2, "*/");
            if (!end) break;
            while (c < end + 1) *c++ = ' ';
            *c = ' ';
        }
    }
    // The directive runs to the end of its line, continuations included; only its name and
    // the word after the name take part.
    const char *p = ArgumentOf(text);
    const char *name_end = p;
    while (IsIdChar(*name_end)) name_end++;
    char *name = CopyRange(p, name_end);
    // The word: a double-quoted string with its quotes, or the text up to a blank, a
    // continuation, or a ",", "=", "(" or ")" of an expression list.
    const char *q = SkipBlanksAndContinuations(name_end);
    const char *word_end = q;
    if (q == name_end) {
        // no blank after the name: no word
    } else if (*q == '"') {
        for (word_end++; *word_end && *word_end != '"' && *word_end != '\n'; word_end++)
            if (*word_end == '\\' && word_end[1] && word_end[1] != '\n') word_end++;
        if (*word_end == '"') word_end++;
    } else {
        while (*word_end && !IsSpace(*word_end) && !ContinuationLength(word_end) && !strchr(",=()", *word_end))
            word_end++;
    }
    char *word = CopyRange(q, word_end);
    if (Strings::equal(name, "resetall") && !*word) {
        ResetEnvelope();
        if (s_pragma_protect) s_pragma_protect->ClearDirectives();
    } else if (Strings::equal(name, "reset") && *word) {
        if (Strings::equal(word, "protect")) {
            ResetEnvelope();
            if (s_pragma_protect) s_pragma_protect->ClearDirectives();
        } else {
            veri_lex::Report(MESSAGE_WARNING, "unrecognized pragma name '%s' for '%s'", word, "reset");
        }
    } else if (Strings::equal(name, "reset") || Strings::equal(name, "resetall")) {
        veri_lex::Report(MESSAGE_WARNING, "incorrect use of pragma '%s'", name);
    } else if (Strings::equal(name, "protect") && *word) {
        // Block words outside an envelope skip the block; other protect lines are ignored.
        if (BlockWord(word, 1) || Strings::equal(word, "key_public_key") || Strings::equal(word, "data_public_key") ||
            Strings::equal(word, "data_decrypt_key") || Strings::equal(word, "digest_public_key") ||
            Strings::equal(word, "digest_decrypt_key"))
            veri_lex::PushState(VERI_SC_PROTECT_BLOCK);
    } else {
        veri_lex::Report(MESSAGE_WARNING, "unrecognized pragma '%s'", name);
        veri_lex::AddPragmaAttribute(name, *word ? word : "1");
    }
    Strings::free(name);
    Strings::free(word);
    Strings::free(text);
}

void veri_preproc::BeginEnvelope(const char *text)
{
    ResetEnvelope();
    const char *p = strstr(text, "protect");
    const char *end = p ? strstr(p, "begin_protected") : nullptr;
    if (p && end) {
        p += 7;
        while (IsBlank(*p)) p++;
        if (p < end) {
            char *directives = CopyRange(p, end);
            if (s_pragma_protect) HandPairs(directives, nullptr);
            Strings::free(directives);
        }
    }
    veri_lex::PushState(VERI_SC_PROTECT_ENVELOPE);
}

void veri_preproc::EnvelopeDirective(const char *text)
{
    const char *p = strstr(text, "protect");
    p = p ? p + 7 : text;
    while (IsBlank(*p)) p++;
    if (!strncmp(p, "begin_commonblock", 17) || !strncmp(p, "end_commonblock", 15) ||
        !strncmp(p, "begin_toolblock", 15) || !strncmp(p, "end_toolblock", 13)) {
        EndBlock();
        unsigned begin = p[0] == 'b';
        unsigned common = strstr(p, "commonblock") != nullptr;
        if (common) s_common_block = begin;
        else s_tool_block = begin;
        if (begin) s_new_block = 1;
        return;
    }
    if (!strncmp(p, "control", 7) && IsSpace(p[7])) {
        EndBlock();
        if (s_common_block == s_tool_block) {
            veri_lex::Report(MESSAGE_ERROR, "error in protected region near '%s'", text);
            return;
        }
        const char *q = p + 7;
        while (IsBlank(*q)) q++;
        const char *name_start = q;
        while (*q && !IsSpace(*q) && *q != '=') q++;
        char *name = CopyRange(name_start, q);
        while (IsBlank(*q) || *q == '=') q++;
        char *value = WordAt(q);
        if (s_pragma_protect) s_pragma_protect->AddDirective(name, value, s_common_block, s_tool_block, s_new_block, 1);
        s_new_block = 0;
        Strings::free(name);
        Strings::free(value);
        return;
    }
    HandDirectiveLine(p);
}

void veri_preproc::BeginCommentEnvelope()
{
    ResetEnvelope();
    veri_lex::PushState(VERI_SC_COMMENT_PROTECT_ENVELOPE);
}

void veri_preproc::CommentEnvelopeDirective(const char *text)
{
    char *line = Strings::dup(text);
    unsigned long n = Strings::len(line);
    while (n && IsSpace(line[n - 1])) line[--n] = 0;
    if (line[1] == '*' && n >= 2 && line[n - 2] == '*' && line[n - 1] == '/') {
        n -= 2;
        line[n] = 0;
        while (n && IsSpace(line[n - 1])) line[--n] = 0;
    }
    const char *p = strstr(line, "protect") + 7;
    while (IsBlank(*p)) p++;
    if (!strcmp(p, "end_key_block") || !strcmp(p, "end_data_block") || !strcmp(p, "end_digest_block")) {
        EndBlock();
    } else {
        s_comment_form = 1;
        EnvelopeDirective(line);
        s_comment_form = 0;
    }
    Strings::free(line);
}

void veri_preproc::EnvelopeText(const char *text)
{
    unsigned blank = IsSpace(text[0]);
    unsigned open = s_key_block || s_data_block || s_digest_block || (s_license_block && s_common_block);
    if (blank) {
        if (open && s_block_started && s_pragma_protect && s_block_text.size) s_block_text.Append(text);
        return;
    }
    if (s_key_block || s_data_block || s_digest_block || s_license_block) {
        if (s_pragma_protect) s_block_text.Append(text);
        return;
    }
    char first[2] = {text[0], 0};
    veri_lex::Report(MESSAGE_ERROR, "error in protected region near '%s'", first);
}

void veri_preproc::EndEnvelope()
{
    EndBlock();
    if (s_pragma_protect) {
        s_pragma_protect->SetRegionLocation(Here());
        char *source = s_pragma_protect->Decrypt();
        if (s_pragma_protect->IsActive()) veri_lex::SetProtectedFlag(1);
        s_pragma_protect->ClearDirectives();
        veri_lex::PopState();
        if (source) veri_lex::PushBackText(source);
        Strings::free(source);
    } else {
        veri_lex::Report(MESSAGE_WARNING, "ignoring the contents of protected block");
        veri_lex::PopState();
    }
    ResetEnvelope();
}

void veri_preproc::ProtectedRegionText(const char *text)
{
    for (const char *p = text; *p; p++)
        if (*p != ' ' && *p != '\t') s_region_text.Add(*p);
}

void veri_preproc::EndProtectedRegion()
{
    char *source = nullptr;
    if (s_region_protect && s_region_text.size) {
        s_region_protect->SetRegionLocation(Here());
        char *decoded = nullptr;
        unsigned length = s_region_protect->DecodeToNewBuffer(s_region_text.data, &decoded, (unsigned)s_region_text.size);
        if (decoded && length) source = decoded;
        else Strings::free(decoded);
        if (s_region_protect->IsActive()) veri_lex::SetProtectedFlag(1);
        s_region_protect->ClearActive();
    } else if (!s_region_protect) {
        veri_lex::Report(MESSAGE_WARNING, "ignoring the contents of protected block");
    }
    s_region_text.Clear();
    veri_lex::PopState();
    if (source) veri_lex::PushBackText(source);
    Strings::free(source);
}

// ==== End of input and units ====

void veri_preproc::EndOfInputChecks(int condition)
{
    LineFileWord here = Here();
    if (condition == VERI_SC_PROTECTED_REGION)
        veri_lex::ReportAt(MESSAGE_ERROR, here, "premature EOF found in %s section, missing %s", "`protected", "`endprotected");
    if (condition == VERI_SC_COMMENT_PROTECT_ENVELOPE)
        veri_lex::ReportAt(MESSAGE_ERROR, here, "premature EOF found in %s section, missing %s",
                           "pragma protect begin_protected", "pragma protect end_protected");
    if (condition == VERI_SC_PROTECT_ENVELOPE)
        veri_lex::ReportAt(MESSAGE_ERROR, here, "premature EOF found in %s section, missing %s",
                           "`pragma protect begin_protected", "`pragma protect end_protected");
    if (condition != VERI_SC_MACRO_TEXT_EXPANSION && s_level) {
        veri_lex::ReportAt(MESSAGE_ERROR, here, "unexpected EOF; expected `else, `elsif, or matching `endif");
        if (s_last_cond) veri_lex::ReportAt(MESSAGE_INFO, s_last_cond, "unterminated preprocessor directive was used here");
        s_level = 0;
        delete s_cond_bits;
        s_cond_bits = nullptr;
    }
}

namespace {

// What a token does to the depth of design units: +1 for a unit keyword, -1 for its end
// keyword, kAfterInterface for "class" and "::" (after "interface" they take back the unit it
// opened), 0 for any other; indexed by the token, up to the highest of them.
constexpr signed char kAfterInterface = 2;
constexpr int kLastNotedToken = VERI_ENDCHECKER;
static_assert(VERI_CLASS <= kLastNotedToken && VERI_COLON_COLON <= kLastNotedToken, "the table holds every noted token");
struct UnitDepthSteps {
    signed char step[kLastNotedToken + 1] = {};
    constexpr UnitDepthSteps()
    {
        for (int token : {VERI_MODULE, VERI_MACROMODULE, VERI_INTERFACE, VERI_PROGRAM, VERI_PACKAGE,
                          VERI_PRIMITIVE, VERI_CHECKER, VERI_CONFIG})
            step[token] = 1;
        for (int token : {VERI_ENDMODULE, VERI_ENDINTERFACE, VERI_ENDPROGRAM, VERI_ENDPACKAGE,
                          VERI_ENDPRIMITIVE, VERI_ENDCHECKER, VERI_ENDCONFIG})
            step[token] = -1;
        step[VERI_CLASS] = step[VERI_COLON_COLON] = kAfterInterface;
    }
};
constexpr UnitDepthSteps kUnitDepthSteps;

} // namespace

void veri_preproc::NoteToken(int token)
{
    // Runs for every token: one table look-up turns nearly all away. "interface" opens no unit
    // in "virtual interface", "interface class" (closed by endclass), "interface::" or a
    // generic interface port (after "(", "," or an attribute in a port list), nor a unit
    // keyword after "extern" (a prototype without end keyword); "config" opens no unit in a
    // use clause of a configuration ("use lib.cell : config").
    const int previous = s_previous_token;
    s_previous_token = token;
    const int step = (unsigned)token <= (unsigned)kLastNotedToken ? kUnitDepthSteps.step[token] : 0;
    if (!step) return;
    if (step == kAfterInterface) {
        if (previous == VERI_INTERFACE && s_interface_counted) {
            s_interface_counted = 0;
            if (s_unit_depth > 0) s_unit_depth--;
        }
        return;
    }
    const bool port = token == VERI_INTERFACE &&
                      (previous == VERI_LPAREN || previous == VERI_COMMA || previous == VERI_ATTR_END);
    const unsigned opens = step > 0 && !port && previous != VERI_VIRTUAL && previous != VERI_EXTERN &&
                           !(token == VERI_CONFIG && previous == VERI_COLON);
    if (token == VERI_INTERFACE) s_interface_counted = opens;
    if (opens) s_unit_depth++;
    else if (step < 0 && s_unit_depth > 0) s_unit_depth--;
}

unsigned veri_preproc::InDesignUnit() { return s_unit_depth > 0 ? 1 : 0; }
