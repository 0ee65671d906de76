// The hand-written half of the Verilog file scan: inputs and include files, locations and
// pushed-back text, keyword flags, comments, pragma comments and translate_off regions,
// conditional compilation, macro definition and expansion, protected text, and the token
// actions. The recogniser that reads the tokens is in file_sort_veri_lex_units.cpp.
#include "file_sort_veri_lex.h"

#include <cstdint>
#include <cstring>

#include "Array.h"
#include "BitArray.h"
#include "FileSystem.h"
#include "Map.h"
#include "Protect.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriTokens.h"
#include "dravik_stream.h"
#include "file_sort_input.h"
#include "file_sort_text.h"
#include "file_sort_veri_scan.h"
#include "hdl_file_sort.h"

// Feeds the recogniser with Verilog text and turns its matches into tokens or side effects.
// ReadInput fills the buffer from the innermost open stream, and the rule actions here act on what
// was matched. Macro expansions, macro strings and decrypted text go back through PushBackText and
// are matched again like file text. A stack of lexer states decides how text is read, so an action
// that enters a state relies on a later one to leave it. The state is static, which allows one
// scan at a time: OpenFile sets it up and EndScan takes it down.
extern char *file_sort_veritext;
extern int file_sort_verileng;

using namespace file_sort_veri_scan;

namespace file_sort_veri_scan {
// s_pos below is a reference to this object, so the actions here and the recogniser move one and
// the same position.
FileSortPosition g_position;
unsigned long g_file_matches = 0;
Array *g_expansion_marks = nullptr;
} // namespace file_sort_veri_scan

namespace {

// Sizes of the scan's buffers and bounds of its inputs.
constexpr unsigned kFileBufferSize = 262144;
// Bounds the look for a NUL byte in ReadInput; the size of a read itself is what the caller asks
// for.
constexpr unsigned kReadChunk = 8192;  // one block of a read
// An include nested this deep counts as an include that could not be opened: a file that
// includes itself ends there with the recursion error.
constexpr unsigned kMaxIncludeDepth = 200;
// Compared with a count that already includes the new expansion: the 102nd simultaneous expansion
// of a macro is still pushed, the 103rd is dropped.
constexpr unsigned kMaxActiveExpansions = 102;
// 16777216 characters, used when the setting is not declared or is 0.
constexpr unsigned long kDefaultExpansionLimit = 16UL * 1024 * 1024;
// Even an expansion to nothing adds this much, so at the default limit one total allows at most
// 16777216 / 128 = 131072 expansions.
constexpr unsigned long kExpansionOverhead = 128;  // what one expansion counts for beyond its text

// ---- Inputs ----
struct IncludeEntry {
    dravik_stream *stream;  // the includer's
    LineFileWord location;
    // Counts pushed-back characters in the includer's own buffer, which is set aside while the
    // include is read. The include therefore starts with a count of 0 and this one comes back with
    // the buffer.
    unsigned pending;
    unsigned held_cr;
};
// The size is the number of open files, the top file included. PopInclude tells from it whether
// the top file itself has just ended.
Array *s_includes = nullptr;             // IncludeEntry*; the top file's entry holds the empty state
// The stream being read, owned here: PopInclude and EndScan let go of it through
// FileSortDeleteStream.
dravik_stream *s_stream = nullptr;
FileSortPosition &s_pos = file_sort_veri_scan::g_position;
unsigned s_include_depth = 0;
unsigned s_held_cr = 0;      // a carriage return that ended the last read of the stream
// Set by OpenFile and cleared by the first read that delivers something, so the check for a NUL
// byte is made for the top file and not for its includes.
unsigned s_first_block = 0;  // the next read is the top file's first
unsigned s_refused = 0;      // the top file is no source text

// ---- Dialect and keywords ----
unsigned s_dialect = 1;
// The innermost entry is last. The bits are stored in the pointers themselves, so the array owns
// nothing.
Array *s_begin_keywords = nullptr;       // dialect bits
// Worked out from the innermost begin_keywords entry or the dialect. It is a stored result:
// whatever changes one of these must call UpdateKeywordFlags afterwards.
unsigned s_keyword_flags = 0x1;
unsigned s_paramset = 0;

// ---- Conditional compilation ----
unsigned s_cond_depth = 0;
// Bit d is set once a branch of the conditional at depth d has been chosen, so its later branches
// are skipped. A conditional nested in skipped text has it set from the start, which keeps its
// branches from being chosen.
BitArray *s_taken = nullptr;
// Bit d is set while the text at depth d is skipped. Depths start at 1, so bit 0 stays clear and
// stands for the active text outside all conditionals.
BitArray *s_skipping = nullptr;
// Set just before S_CONDNAME is entered, so that ConditionalName knows which directive the name
// belongs to; it resets the letter when done.
char s_name_directive = 0;               // 'd' ifdef, 'n' ifndef, 'e' elsif, 's' skipped elsif, 'u' undef

// ---- Macro definition ----
char *s_define_name = nullptr;
// Null when the macro has no formals, also for an empty or malformed list. FreeDefinition frees
// it.
char *s_define_formals = nullptr;
FileSortText s_define_body;
FileSortText s_formals_text;
unsigned s_formals_depth = 0;
unsigned s_in_comment = 0;               // carried by AppendMacroText from text to text
// A body or an argument list arrives in several pieces, and a piece may end inside a string or
// comment. DefineHeader and MacroReference set both flags to 0 where a new text starts.
unsigned s_in_string = 0;

// ---- Macro use ----
// The reference whose arguments are read; the storage is kept from call to call.
FileSortText s_call_name;
// Copies taken at the reference, as the argument list may run over many matches before the
// expansion is made.
FileSortText s_call_value;
FileSortText s_call_formals;
FileSortText s_call_args;
// Open parentheses of the argument list; 0 means that its "(" has not been read yet.
unsigned s_call_depth = 0;
// How many expansions of a macro are still being read.
struct ActiveCount {
    unsigned count;
};
Map *s_active_counts = nullptr;          // macro name (owned) -> ActiveCount* (owned)
Array *&s_expansion_marks = file_sort_veri_scan::g_expansion_marks;  // pairs: pending count at the start, ActiveCount*
// Compared with the limit in PushExpansion, which is what ends macros that keep producing more
// text.
unsigned long s_expansion_total = 0;     // text of the outermost expansion and those inside it
unsigned long &s_file_matches = file_sort_veri_scan::g_file_matches;  // matches that reached text of the file itself
unsigned long s_total_matches = ~0UL;    // s_file_matches when the total last started again
// The name that stood directly before a backtick inside an expansion. GlueName holds it here until
// the reference behind the backtick has its text, and then both go back as one piece.
char *s_paste_prefix = nullptr;
FileSortText s_macro_string;
// With macro scope 0 the files share their macros, as one compilation unit: the macros the
// file defines (declared by it) and those it uses without defining them (its dependencies),
// each name once (owned copies).
Set *s_own_macros = nullptr;
Set *s_used_macros = nullptr;

// A name entered once into a set of owned names made on first use; 1 when it was new.
unsigned NoteName(Set *&names, const char *name)
{
    if (!names) names = new Set(STRING_HASH);
    // A second mention returns 0, so that callers report a macro as declared or as a dependency
    // once.
    if (names->Get(name)) return 0;
    names->Insert(Strings::dup(name));
    return 1;
}

// The set holds copies made by NoteName, so they are freed one by one before the set goes. The
// pointer becomes null, and the next NoteName starts a new set.
void FreeNames(Set *&names)
{
    if (!names) return;
    SetIterator iter;
    for (iter.First(names); SetItem *item = iter.Item(); iter.Next()) Strings::free((char *)item->Key());
    delete names;
    names = nullptr;
}

// ---- Pragmas ----
char *s_trigger = nullptr;
Array *s_off_keys = nullptr;             // owned "trigger synthesis" / "trigger translate"
// While 1, the opener of a comment is dropped and the text after it is read as code.
unsigned s_comments_as_hdl = 0;

// ---- Protected text ----
Protect *s_envelope_handler = nullptr;
Protect *s_region_handler = nullptr;
// Text of the block now being read, shared by the envelopes and the protected regions.
FileSortText s_block;
// FlushProtectBlock needs exactly one of these set to know what kind of block the collected text
// is.
unsigned s_key_block = 0, s_data_block = 0, s_digest_block = 0, s_licence_key = 0;
// 1 for the directive that comes first after an envelope, common block or tool block was opened,
// or after a block was handed over; it is passed on with the directive and then cleared.
unsigned s_in_common_block = 0, s_in_tool_block = 0, s_first_directive = 0;

// ---- Token text ----
const char *s_token_text = "";
unsigned long s_token_length = 0;
// Backs the token text of an escaped name, which cannot point into the match because its trailing
// white space has to be cut off.
FileSortText s_token_copy;

unsigned IsIdChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}
unsigned IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }
unsigned IsWhite(char c) { return IsBlank(c) || c == '\n'; }

void FreeString(char *&s)
{
    Strings::free(s);
    s = nullptr;
}

int Current() { return FlexCurrentState(); }
unsigned In(State state) { return Current() == StateCode(state) ? 1 : 0; }
void Enter(State state) { PushState(StateCode(state)); }

// The name after a backtick and blanks: simple, or escaped with the one white-space
// character that ends it (a newline dropped).
char *NameAfterBacktick(const char *text)
{
    const char *p = text;
    if (*p == '`') p++;
    while (*p == ' ' || *p == '\t') p++;
    // A blank that ends an escaped name stays in it, since DefineHeader also keeps that blank in
    // the name it defines: "`\foo " gives "\foo " with the blank.
    char *name = Strings::dup(p);
    unsigned long n = Strings::len(name);
    if (n && name[n - 1] == '\n') name[--n] = 0;
    if (n && name[n - 1] == '\r') name[--n] = 0;
    return name;
}

// The word (letters, digits, '_', '$') after the backtick and blanks, for dispatching.
char *DirectiveWord(const char *text)
{
    // An escaped name gives an empty word, because a backslash is no name character. The caller
    // frees the result.
    const char *p = text;
    if (*p == '`') p++;
    while (*p == ' ' || *p == '\t') p++;
    const char *end = p;
    while (IsIdChar(*end)) end++;
    // The code counts on Strings::allocate leaving room for one character more than asked, here
    // for the closing zero.
    char *word = Strings::allocate((unsigned long)(end - p));
    memcpy(word, p, (size_t)(end - p));
    word[end - p] = 0;
    return word;
}

// ---- Active expansions ----

// Every count above zero belongs to a macro with a mark on the stack: only those are reset,
// not every macro expanded so far (the stack is cleared after each expansion is read).
void ClearMacroStack()
{
    if (!s_expansion_marks) return;
    // The marks lie in pairs, so the odd entries are the ActiveCount pointers and the even ones
    // the pending counts.
    for (unsigned i = 1; i < s_expansion_marks->Size(); i += 2) ((ActiveCount *)s_expansion_marks->At(i))->count = 0;
    s_expansion_marks->Reset();
}

// The expansions whose text has been read are no longer active.
void RetireMacroExpansions()
{
    if (!s_expansion_marks || !s_expansion_marks->Size()) return;
    // A mark made with nothing pending has start 0, which the test below can never find above the
    // pending count. Such expansions end here, when all pushed-back text is read.
    if (!s_pos.pending) {
        ClearMacroStack();
        return;
    }
    while (s_expansion_marks->Size() >= 2) {
        unsigned last = s_expansion_marks->Size() - 2;
        unsigned start = (unsigned)(uintptr_t)s_expansion_marks->At(last);
        // Example: an expansion of 5 characters entered with 10 pending has start 10 and raises
        // the count to 15. It stays active down to 10 and is retired at 9, when reading has gone
        // on into the text below it. Newer marks lie on top, so the first one still active ends
        // the loop.
        if (start <= s_pos.pending) break;
        ActiveCount *active = (ActiveCount *)s_expansion_marks->At(last + 1);
        if (active->count) active->count--;
        s_expansion_marks->Remove(last, 2);
    }
}

unsigned ExpansionActive()
{
    // Asking also changes state: expansions read to their end are retired first, so the answer
    // fits the present position.
    RetireMacroExpansions();
    return (s_expansion_marks && s_expansion_marks->Size()) ? 1 : 0;
}

// Takes back the expansion just entered.
void LeaveMacroExpansion()
{
    // Undoes the newest mark only, so it has to follow EnterMacroExpansion before another
    // expansion is entered.
    if (!s_expansion_marks || s_expansion_marks->Size() < 2) return;
    ActiveCount *active = (ActiveCount *)s_expansion_marks->GetLast();
    if (active->count) active->count--;
    s_expansion_marks->Remove(s_expansion_marks->Size() - 2, 2);
}

// The settings the expansions read, taken once when a file is opened: every macro reference
// asks for them.
unsigned long s_expansion_limit = kDefaultExpansionLimit;
// Makes ExpandMacro keep some pastes in its text and pass it through ExpandPastedMacros.
unsigned s_expand_early = 0;

void ReadExpansionSettings()
{
    const char *name = "veri_max_macro_expansion_size";
    // The value is asked for only when the variable is declared; otherwise, as for 0, the default
    // limit holds.
    const unsigned value = RuntimeVariables::IsDeclared(name) ? RuntimeVariables::GetInt(name) : 0;
    s_expansion_limit = value ? value : kDefaultExpansionLimit;
    s_expand_early = RuntimeVariables::GetInt("veri_expand_concatenated_macros_early") ? 1 : 0;
}

unsigned long ExpansionLimit() { return s_expansion_limit; }

void ReleasePastePrefix()
{
    // For a reference that leaves nothing to glue: the held name goes back into the input alone
    // and is read again as a name.
    if (!s_paste_prefix) return;
    char *prefix = s_paste_prefix;
    s_paste_prefix = nullptr;
    file_sort_veri_lex::PushBackText(prefix);
    Strings::free(prefix);
}

// Pushes an expansion of the macro back into the input (the text is taken). Dropped when
// the macro is expanded too often at once or the outermost expansion grows too large; a
// held paste prefix is pushed back either way.
void PushExpansion(const char *name, char *text)
{
    // The total starts again with a use read from the file, not with one read from the end
    // of expansions (a macro whose body ends with a use of itself) since the last start.
    if (!ExpansionActive() && s_file_matches != s_total_matches) {
        s_expansion_total = 0;
        s_total_matches = s_file_matches;
    }
    // What is read again counts, the held paste prefix with it, and each expansion for its
    // bookkeeping: short texts doubling stop after a bounded number of expansions too.
    const unsigned long length = Strings::len(text) + Strings::len(s_paste_prefix) + kExpansionOverhead;
    // Must come before the text is pushed back: the mark records the pending count without the
    // expansion, and that is how its end is recognised later.
    const unsigned count = file_sort_veri_lex::EnterMacroExpansion(name);
    if (count > kMaxActiveExpansions || s_expansion_total + length > ExpansionLimit()) {
        // The dropped expansion must not stay on the marks, as no text of it will be read. The
        // reference then stands for nothing.
        LeaveMacroExpansion();
        Strings::free(text);
        ReleasePastePrefix();
        return;
    }
    s_expansion_total += length;
    if (s_paste_prefix) {
        // With "pre_" held and the text "x", the input receives "pre_x", which is matched as one
        // name instead of two.
        char *glued = file_sort_veri_lex::TakePastePrefix(text);
        Strings::free(text);
        text = glued;
    }
    file_sort_veri_lex::PushBackText(text);
    Strings::free(text);
}

// ---- Conditional compilation ----

unsigned IsDefinedName(const char *name) { return hdl_file_sort::IsDefined(name) || hdl_file_sort::IsCommandLineMacro(name); }

void Skip(unsigned d)
{
    // One S_SKIP on the state stack covers the whole skipped stretch: conditionals nested in it
    // raise s_cond_depth without entering the state again.
    s_skipping->SetBit(d);
    Enter(S_SKIP);
}

void FreeCall()
{
    // Empties the texts but keeps their storage for the next call; EndScan is what releases it.
    s_call_name.Empty();
    s_call_value.Empty();
    s_call_formals.Empty();
    s_call_args.Empty();
    s_call_depth = 0;
}

void FreeDefinition()
{
    FreeString(s_define_name);
    FreeString(s_define_formals);
    s_define_body.Clear();
    s_formals_text.Clear();
    s_formals_depth = 0;
}

void FinishDefinition(char *body)
{
    // With macro scope 0 a macro counts as declared by this file, but once, and not when the
    // command line defines it too.
    if (s_define_name && hdl_file_sort::GetMacroScope() == 0 && !hdl_file_sort::IsCommandLineMacro(s_define_name) &&
        NoteName(s_own_macros, s_define_name))
        hdl_file_sort::AddDeclaredUnit(s_define_name, UNIT_MACRO);
    // The name is null when DefineHeader met the name of a directive. The definition has then been
    // read through to its end and is dropped here. A null body is a macro without text.
    if (s_define_name) hdl_file_sort::DefineMacro(s_define_name, body, s_define_formals);
    Strings::free(body);
    FreeDefinition();
}

void ResetProtectFlags()
{
    s_key_block = s_data_block = s_digest_block = s_licence_key = 0;
}

// ---- Include search ----

// A candidate is a regular file and, with listed, a name its directory's listing holds. The
// status comes first: a missing candidate costs no listing, and every file of a project
// misses in most directories of the search (the cache is cleared after each file).
unsigned Accepts(const char *candidate, const char *directory, const char *name, unsigned listed)
{
    if (!FileSystem::IsFile(candidate)) return 0;
    // A name for which HasDirectory holds is accepted on its status alone. For others the
    // directory's listing must hold the name too, with "." standing for a null directory.
    if (listed && !FileSystem::HasDirectory(name)) {
        const char *dir = directory ? directory : ".";
        FileSystem::CacheDirectory(dir);
        if (!FileSystem::DirectoryContains(dir, name)) return 0;
    }
    return 1;
}

// ---- Protected text ----

unsigned StartsWithWord(const char *text, const char *word)
{
    unsigned long n = Strings::len(word);
    // The character after the word must not continue a name: "key_block=" and "key_block" match,
    // "key_blocks" does not. At the end of the text this looks at the closing zero, which is no
    // name character.
    return strncmp(text, word, n) == 0 && !IsIdChar(text[n]);
}

// The text after the backtick (or "//"), "pragma", "protect" and their blanks.
const char *AfterProtectPrefix(const char *line, unsigned comment_form)
{
    const char *p = line;
    while (IsBlank(*p)) p++;
    if (comment_form && p[0] == '/' && p[1] == '/') p += 2;
    else if (*p == '`') p++;
    while (IsBlank(*p)) p++;
    if (StartsWithWord(p, "pragma")) p += 6;
    while (IsBlank(*p)) p++;
    if (StartsWithWord(p, "protect")) p += 7;
    while (IsBlank(*p)) p++;
    return p;
}

unsigned EndsWithBlockWord(const char *text, const char **word_start)
{
    static const char *const words[] = {"key_block", "data_block", "digest_block"};
    unsigned long n = Strings::len(text);
    while (n && IsWhite(text[n - 1])) n--;
    for (const char *word : words) {
        unsigned long w = Strings::len(word);
        // The word must stand alone: "x=1, key_block" ends with it, "my_key_block" does not. The
        // white space after the word was left out of the comparison but remains in the text at
        // word_start.
        if (n >= w && strncmp(text + n - w, word, w) == 0 && (n == w || !IsIdChar(text[n - w - 1]))) {
            if (word_start) *word_start = text + n - w;
            return 1;
        }
    }
    return 0;
}

void SetBlockFlag(const char *word)
{
    if (StartsWithWord(word, "key_block")) s_key_block = 1;
    else if (StartsWithWord(word, "data_block")) s_data_block = 1;
    else if (StartsWithWord(word, "digest_block")) s_digest_block = 1;
}

} // namespace

// ==== State and locations ====

void file_sort_veri_scan::EndExpansions() { ClearMacroStack(); }

void file_sort_veri_scan::Reaccount(const char *text, unsigned length) { s_pos.Reaccount(text, length); }

void file_sort_veri_scan::PushState(int condition) { FlexPushState(condition); }

void file_sort_veri_scan::PopState() { FlexPopState(); }

void file_sort_veri_lex::PushState(int condition) { Enter((State)condition); }

void file_sort_veri_lex::PopState() { FlexPopState(); }

void file_sort_veri_scan::SetTokenText(const char *text, long length)
{
    s_token_text = text ? text : "";
    // A negative length asks for the text to be measured. The text is not copied, so it has to
    // stay in place as long as the token is looked at.
    s_token_length = length >= 0 ? (unsigned long)length : Strings::len(s_token_text);
}

const char *file_sort_veri_lex::TokenText() { return s_token_text; }

unsigned long file_sort_veri_lex::TokenLength() { return s_token_length; }

LineFileWord file_sort_veri_lex::CurrentLocation() { return s_pos.location; }

unsigned file_sort_veri_scan::Dialect() { return s_dialect; }

// Dialects 3 to 6 have the keyword bits 4, 8, 16 and 32, the ones BeginKeywords gives to the 1800
// versions.
unsigned file_sort_veri_scan::IsSystemVerilog() { return s_dialect >= 3 && s_dialect <= 6; }

// ==== Keyword flags ====

unsigned file_sort_veri_lex::DialectBit(unsigned dialect)
{
    // Dialect 1 gives bit 1, dialect 4 gives 8 and dialect 7 gives 64. A number outside 1 to 7
    // counts as dialect 1.
    return (dialect >= 1 && dialect <= 7) ? 1u << (dialect - 1) : 1u;
}

namespace {

// The sets from 1 to 32 are cumulative: bit 8 gives 0xF, its own flag and those of the three
// before it. Bit 64 instead adds its flag to the set that holds around it.
unsigned FlagsOfBit(unsigned bit)
{
    switch (bit) {
    case 1: return 0x1;
    case 2: return 0x3;
    case 4: return 0x7;
    case 8: return 0xF;
    case 16: return 0x1F;
    case 32: return 0x3F;
    case 64: return file_sort_veri_lex::OuterKeywordFlags() | 0x40;
    default: return 0x1;
    }
}

unsigned BeginKeywordsCount() { return s_begin_keywords ? s_begin_keywords->Size() : 0; }

// The begin_keywords entry in force, or the file dialect.
unsigned InnermostKeywordBit()
{
    unsigned count = BeginKeywordsCount();
    // No entry leaves the bit 0, and the file's dialect decides.
    unsigned bit = count ? (unsigned)(uintptr_t)s_begin_keywords->At(count - 1) : 0;
    return bit ? bit : file_sort_veri_lex::DialectBit(s_dialect);
}

} // namespace

// The set around the innermost begin_keywords: that of the entry before it, or of the file's
// dialect.
unsigned file_sort_veri_lex::OuterKeywordFlags()
{
    unsigned count = BeginKeywordsCount();
    unsigned bit = count >= 2 ? (unsigned)(uintptr_t)s_begin_keywords->At(count - 2) : 0;
    if (!bit) bit = DialectBit(s_dialect);
    // A bit of 64 is answered here, because FlagsOfBit(64) calls this method and the two would
    // call each other without end. Example: dialect 7 with no entry gives 0x2 here and 0x42 in
    // full; dialect 4 with one "VAMS-2.3" entry gives 0xF here and 0x4F in full.
    return bit == 64 ? 0x2 : FlagsOfBit(bit);
}

void file_sort_veri_lex::UpdateKeywordFlags() { s_keyword_flags = FlagsOfBit(InnermostKeywordBit()); }

unsigned file_sort_veri_lex::KeywordFlags() { return s_keyword_flags; }

void file_sort_veri_lex::EndKeywords()
{
    // An end without a begin is ignored; the dialect's own set cannot be removed.
    if (!BeginKeywordsCount()) return;
    s_begin_keywords->RemoveLast();
    UpdateKeywordFlags();
}

void file_sort_veri_scan::BeginKeywords(const char *text)
{
    const char *open = strchr(text, '"');
    // Without a quoted version, or inside a design unit, the directive has no effect and the
    // keyword set stays as it is.
    if (!open || UnitDepth() != 0) return;
    static const struct {
        const char *version;
        unsigned bit;
    } versions[] = {{"1364-1995", 1}, {"1364-2001", 2}, {"1364-2005", 2}, {"1800-2005", 4},
                    {"1800-2009", 8}, {"1800-2012", 16}, {"1800-2017", 32}, {"VAMS-2.3", 64}};
    for (const auto &v : versions) {
        unsigned long n = Strings::len(v.version);
        // The closing quote is compared as well, so a longer string that merely starts with a
        // known version selects nothing.
        if (strncmp(open + 1, v.version, n) == 0 && open[1 + n] == '"') {
            if (!s_begin_keywords) s_begin_keywords = new Array(4);
            s_begin_keywords->InsertLast((void *)(uintptr_t)v.bit);
            file_sort_veri_lex::UpdateKeywordFlags();
            return;
        }
    }
}

// ==== Input ====

int file_sort_veri_lex::ReadInput(char *buffer, int size)
{
    int got = FileSortRead(s_stream, buffer, size, &s_held_cr);
    // After the fault this call returns 0, which the recogniser takes for the end of the input.
    if (got < 0) FatalError("input in flex scanner failed");
    if (got > 0 && s_first_block) {
        // A NUL byte in the first block: no source text. The file is refused as the analysis
        // refuses such text, and nothing of it is read.
        s_first_block = 0;
        const char *nul = (const char *)memchr(buffer, 0, got < (int)kReadChunk ? (size_t)got : kReadChunk);
        if (nul) {
            unsigned line = 1;
            for (const char *p = buffer; (p = (const char *)memchr(p, '\n', (size_t)(nul - p))); p++) line++;
            hdl_file_sort::Error(LineFile::WithLineNumber(s_pos.location, line), "syntax error near %s",
                                 "'non-printable character with the hex value '0x0''");
            s_refused = 1;
            return 0;
        }
    }
    return got > 0 ? got : 0;
}

unsigned file_sort_veri_lex::IsRefused() { return s_refused; }

unsigned file_sort_veri_lex::PushInclude(dravik_stream *stream, const char *path)
{
    if (!s_includes) s_includes = new Array(4);
    // Saved before the stream and position are overwritten. For the top file this stores the null
    // stream and zero position that EndScan left.
    s_includes->InsertLast(new IncludeEntry{s_stream, s_pos.location, s_pos.pending, s_held_cr});
    s_stream = stream;
    s_held_cr = 0;
    s_pos.location = LineFile::Encode(path, 1);
    s_pos.pending = 0;
    // The result of PushInclude is 1 even when this fails, so a caller has to ask HadFault, as
    // OpenFile does.
    if (!FlexPushBuffer(kFileBufferSize)) FatalError("out of dynamic memory in yy_create_buffer()");
    return 1;
}

// Returns 1 when no file is left and 0 when reading goes on in the includer.
unsigned file_sort_veri_lex::PopInclude()
{
    if (!s_includes || !s_includes->Size()) return 1;
    FileSortDeleteStream(s_stream);
    FlexPopBuffer();
    IncludeEntry *entry = (IncludeEntry *)s_includes->RemoveLast();
    s_pos.pending = entry->pending;
    // After the top file the location stays where the file ended, so a later message still has a
    // place; the saved one would be empty.
    if (s_includes->Size()) s_pos.location = entry->location;
    s_stream = entry->stream;
    s_held_cr = entry->held_cr;
    delete entry;
    if (s_include_depth) s_include_depth--;
    return s_includes->Size() ? 0 : 1;
}

// Searches the includer's directory first when the ANSI search is set, then the name as given,
// then the include directories in their order; the first hit wins. The caller frees the path.
char *file_sort_veri_lex::FindIncludeFile(const char *name)
{
    if (!name) return nullptr;
    const unsigned listed = RuntimeVariables::GetInt("veri_improve_include_dir_processing_runtime_for_network_file_system") ? 1 : 0;
    if (RuntimeVariables::GetInt("veri_include_ansi_file_search")) {
        // In the ANSI search an absolute name is tried as it stands and is not combined with a
        // directory.
        if (FileSystem::IsAbsolutePath(name)) return FileSystem::IsFile(name) ? Strings::dup(name) : nullptr;
        char *directory = FileSystem::DirectoryName(LineFile::GetFileName(s_pos.location));
        char *candidate = directory ? Strings::concat(directory, "/", name) : Strings::dup(name);
        unsigned found = Accepts(candidate, directory, name, listed);
        Strings::free(directory);
        if (found) return candidate;
        Strings::free(candidate);
    }
    if (Accepts(name, nullptr, name, listed)) return Strings::dup(name);
    const Array *dirs = hdl_file_sort::GetIncludeDirs();
    for (unsigned i = 0; dirs && i < dirs->Size(); i++) {
        const char *directory = (const char *)dirs->At(i);
        char *candidate = Strings::concat(directory, "/", name);
        if (Accepts(candidate, directory, name, listed)) return candidate;
        Strings::free(candidate);
    }
    return nullptr;
}

void file_sort_veri_lex::IncludeFile(const char *name)
{
    if (!name) return;
    char *path = FindIncludeFile(name);
    if (!path) {
        hdl_file_sort::Error(s_pos.location, "cannot open include file '%s'", name);
        return;
    }
    // s_include_depth counts includes without the top file: at depth 199 one more file is opened,
    // at 200 it is not, and the search for a recursion below decides which error is given.
    const unsigned too_deep = s_include_depth >= kMaxIncludeDepth;
    dravik_stream *stream = nullptr;
    if (!too_deep) {
        stream = hdl_file_sort::OpenFileStream(path);
        if (!stream) stream = new dravik_ifstream(path);
        if (!stream->fail()) {
            PushInclude(stream, path);
            // Paired with the decrement in PopInclude. The stream now belongs to the include
            // stack.
            s_include_depth++;
            Strings::free(path);
            return;
        }
        FileSortDeleteStream(stream);
    }
    // Not opened: a file already open further out is a recursive include.
    unsigned id = LineFile::LookupFileId(path);
    // Entry i holds the location in the file that was open when the next one was pushed, so a
    // match names the outermost open use of this path. Popping down to i entries makes that file
    // current again behind its include: if the top file includes a.v and a.v itself, the match is
    // at 2, and the top file and the first a.v stay open.
    for (unsigned i = 0; id && s_includes && i < s_includes->Size(); i++) {
        if (LineFile::FileId(((IncludeEntry *)s_includes->At(i))->location) != id) continue;
        hdl_file_sort::Error(s_pos.location, "recursive `include statement in file '%s'", name);
        while (s_includes->Size() > i) PopInclude();
        Strings::free(path);
        return;
    }
    hdl_file_sort::Error(s_pos.location, "cannot open include file '%s'", path);
    if (too_deep || s_include_depth > 1001)
        hdl_file_sort::Info(s_pos.location, "previous error may be due to too many nested include files");
    Strings::free(path);
}

void file_sort_veri_scan::IncludeName(const char *text)
{
    // The first and last characters of the match are the delimiters around the name, so both are
    // cut off.
    char *name = Strings::dup(text + 1);
    unsigned long n = Strings::len(name);
    if (n) name[n - 1] = 0;
    // The state stack is not kept per file. S_INCNAME must be gone before the include is opened,
    // or its text would be read as the name of a file.
    PopState();
    file_sort_veri_lex::IncludeFile(name);
    Strings::free(name);
}

// Settles what the end of a file leaves unfinished, then closes the file. 0 lets the recogniser
// read on in the includer, 1 ends the input.
unsigned file_sort_veri_lex::WrapFile()
{
    // A definition or formal list cut off by the end completes as if a newline had come.
    if (In(S_FORMALS)) {
        // The list never closed, so its "(" and the text read so far become the body of a macro
        // without formals.
        PopState();
        char *body = Strings::concat("(", s_formals_text.data ? s_formals_text.data : "");
        s_formals_text.Clear();
        FinishDefinition(body);
    }
    if (In(S_BODY)) AddDefineLine("\n", 1);
    for (;;) {
        if (In(S_PRAGMA) || In(S_BCOMMENT) || In(S_LCOMMENT) || In(S_CONDNAME) || In(S_EDGE)) {
            PopState();
        } else if (In(S_ARGS)) {
            FreeCall();
            PopState();
        } else if (In(S_INCNAME)) {
            hdl_file_sort::Error(s_pos.location, "cannot open include file '%s'", "");
            PopState();
        } else {
            break;
        }
    }
    if (!PopInclude()) return 0;
    // With macro scope 1 the macros end with the top file, unless a design unit is still open
    // there.
    if (UnitDepth() == 0 && hdl_file_sort::GetMacroScope() == 1) hdl_file_sort::ResetFileMacros();
    return 1;
}

void file_sort_veri_lex::PushBackText(const char *text)
{
    unsigned long length = Strings::len(text);
    // Once a fault is set nothing more is put in, which lets the scan run to its end.
    if (!length || HadFault()) return;
    if (!FlexInsert(text, length)) {
        FatalError("flex scanner push-back overflow");
        return;
    }
    // The characters count as pending so that line ends in them do not move the location: messages
    // about an expansion name the place of the reference.
    s_pos.pending += (unsigned)length;
}

// ==== One file ====

unsigned file_sort_veri_lex::OpenFile(const char *path)
{
    if (!path) return 0;
    // A scan left open is closed first, so the set-up below starts from empty state.
    EndScan();
    dravik_stream *stream = hdl_file_sort::OpenFileStream(path);
    if (!stream) {
        // Without this test a path that is no regular file would still be opened; here it leaves
        // the stream null and ends in the error below.
        if (FileSystem::IsFile(path)) stream = new dravik_ifstream(path);
    }
    if (!stream || stream->fail()) {
        FileSortDeleteStream(stream);
        hdl_file_sort::Error(0, "cannot open Verilog file '%s'", path);
        return 0;
    }
    unsigned mode = hdl_file_sort::GetCurrentMode();
    s_dialect = (mode >= 1 && mode <= 7) ? mode : 1;
    PushInclude(stream, path);
    s_first_block = 1;
    s_refused = 0;
    // PushInclude may have failed to get its buffer, and it reports that through the fault alone.
    if (HadFault()) {
        EndScan();
        return 0;
    }
    Enter(S_CODE);
    // Needs s_dialect and an empty begin_keywords stack, so it comes after the mode is set.
    UpdateKeywordFlags();
    s_off_keys = new Array(4);
    hdl_file_sort::InitPragmaTriggers();
    s_taken = new BitArray(1024);
    s_skipping = new BitArray(1024);
    s_cond_depth = 0;
    s_comments_as_hdl = 0;
    ReadExpansionSettings();
    ResetRecogniser();
    return 1;
}

// May be called in the middle of a file, after a fault or with no scan open, since each step copes
// with empty state. OpenFile relies on that.
void file_sort_veri_lex::EndScan()
{
    while (s_includes && s_includes->Size()) PopInclude();
    delete s_includes;
    s_includes = nullptr;
    // Popping the last entry has already put back its null stream, so this finds a stream only if
    // one was set without an entry.
    FileSortDeleteStream(s_stream);
    s_stream = nullptr;
    delete s_begin_keywords;
    s_begin_keywords = nullptr;
    FreeString(s_trigger);
    FileSortFreeStrings(s_off_keys);
    delete s_taken;
    s_taken = nullptr;
    delete s_skipping;
    s_skipping = nullptr;
    FileSystem::ClearDirectoryCache();
    FlexDestroy();
    ClearFault();
    FreeDefinition();
    FreeCall();
    // FreeCall has only emptied these; their storage, kept from call to call, goes here.
    for (FileSortText *kept : {&s_call_name, &s_call_value, &s_call_formals, &s_call_args}) kept->Clear();
    // The marks point at the ActiveCount objects freed here, so the array of marks must go along
    // with the map and not be used in between.
    if (s_active_counts) {
        MapIterator iter;
        for (iter.First(s_active_counts); MapItem *item = iter.Item(); iter.Next()) {
            Strings::free((const char *)item->Key());
            delete (ActiveCount *)item->Value();
        }
        delete s_active_counts;
        s_active_counts = nullptr;
    }
    delete s_expansion_marks;
    s_expansion_marks = nullptr;
    s_expansion_total = 0;
    FreeString(s_paste_prefix);
    s_macro_string.Clear();
    FreeNames(s_own_macros);
    FreeNames(s_used_macros);
    s_block.Clear();
    ResetProtectFlags();
    s_in_common_block = s_in_tool_block = s_first_directive = 0;
    s_token_copy.Clear();
    s_token_text = "";
    s_token_length = 0;
    s_pos.Clear();
    s_include_depth = 0;
    s_cond_depth = 0;
    s_in_comment = s_in_string = 0;
    s_paramset = 0;
    s_comments_as_hdl = 0;
    s_keyword_flags = 0x1;
    ResetRecogniser();
}

void file_sort_veri_lex::FatalError(const char *message)
{
    // Only the first fault is reported. Later ones often follow from it, and the flag stays set
    // until EndScan clears it.
    if (HadFault()) return;  // the scan is ending already
    hdl_file_sort::Error(s_pos.location, "%s", message ? message : "fatal scanner error");
    Fault();
}

// ==== Comments and pragmas ====

void file_sort_veri_scan::CommentWithWord(const char *text, unsigned block)
{
    const char *word = text + 2;
    while (IsBlank(*word)) word++;
    // The match is the opener, blanks, the word and one blank: for "// synopsys " the word part
    // has 9 characters and n is 8.
    const unsigned long n = Strings::len(word) - 1;  // without the blank after the word
    // Most comments start with a word that is no trigger: it is looked at in place.
    char local[64];
    char *copy = n < sizeof local ? local : Strings::allocate(n);
    memcpy(copy, word, n);
    copy[n] = 0;
    if (hdl_file_sort::IsVeriPragmaTrigger(copy)) {
        Strings::free(s_trigger);
        // A heap copy is handed over to s_trigger; a local one has to be duplicated because it
        // ends with the call.
        s_trigger = copy == local ? Strings::dup(local) : copy;
        Enter(block ? S_BCOMMENT : S_LCOMMENT);
        Enter(S_PRAGMA);
        return;
    }
    if (copy != local) Strings::free(copy);
    if (s_comments_as_hdl) {
        // Only the opener is used up. The word and what follows are read again, now as code.
        FlexLess(2);
        return;
    }
    Enter(block ? S_BCOMMENT : S_LCOMMENT);
}

void file_sort_veri_scan::CommentOpener(unsigned block)
{
    if (!s_comments_as_hdl) Enter(block ? S_BCOMMENT : S_LCOMMENT);
}

void file_sort_veri_scan::TranslateOff(const char *text)
{
    if (hdl_file_sort::GetIgnoreTranslateOff()) {
        PopState();
        return;
    }
    // The trigger is part of the key, so that an "on" under another trigger does not end the
    // region. With the trigger "synopsys", translate_off gives "synopsys translate".
    char *key = Strings::concat(s_trigger ? s_trigger : "", " ", text[0] == 's' ? "synthesis" : "translate");
    s_off_keys->InsertLast(key);
    PopState();  // the pragma words
    PopState();  // the comment
    // The region outlasts its comment, which is why both states were left first: S_OFF must lie
    // directly on the state that the text returns to.
    Enter(S_OFF);
}

void file_sort_veri_scan::ReadCommentsAsHdl(const char *text)
{
    unsigned long n = Strings::len(text);
    // Judged by the last two letters: a text that ends in "on" switches it on, another one, such
    // as "off", switches it off.
    s_comments_as_hdl = (n >= 2 && text[n - 2] == 'o' && text[n - 1] == 'n') ? 1 : 0;
}

void file_sort_veri_scan::BeginCommentEnvelope()
{
    // Under another trigger the states stay as they are and the words are skipped as part of the
    // comment.
    if (!Strings::equal(s_trigger, "pragma")) return;
    PopState();
    PopState();
    s_first_directive = 1;
    Enter(S_CENV);
}

void file_sort_veri_scan::EndPragmaAtNewline()
{
    PopState();
    // The newline ends a line comment as well, but a block comment goes on over it.
    if (In(S_LCOMMENT)) PopState();
}

int file_sort_veri_lex::FindOffPragma(const char *key)
{
    // Searches from the newest entry, so with equal keys an "on" closes the innermost region.
    for (int i = s_off_keys ? (int)s_off_keys->Size() - 1 : -1; i >= 0; i--)
        if (Strings::equal((const char *)s_off_keys->At((unsigned)i), key)) return i;
    return -1;
}

void file_sort_veri_scan::OffRegionComment(const char *text, unsigned on)
{
    // The scan stays in S_OFF while it looks at comments. The kind of comment is needed at the end
    // of the region, to skip what is left of this one.
    const unsigned block = text[1] == '*';
    const char *p = text + 2;
    while (IsBlank(*p)) p++;
    // The word is taken to be followed by a blank, as the loop has no other end.
    const char *end = p;
    while (!IsBlank(*end)) end++;
    char *word = Strings::allocate((unsigned long)(end - p));
    memcpy(word, p, (size_t)(end - p));
    word[end - p] = 0;
    while (IsBlank(*end)) end++;
    if (hdl_file_sort::IsVeriPragmaTrigger(word)) {
        // Built in the same form as in TranslateOff, since the two are compared as strings.
        char *key = Strings::concat(word, " ", *end == 's' ? "synthesis" : "translate");
        int found = file_sort_veri_lex::FindOffPragma(key);
        if (!on) {
            // A further "off" is recorded when nesting is not ignored and either its key is new or
            // nesting under one trigger is allowed. Otherwise one "on" ends both.
            if (!RuntimeVariables::GetInt("veri_ignore_pragma_nesting") &&
                (RuntimeVariables::GetInt("veri_allow_nesting_of_translate_off_pragma_with_same_trigger") || found < 0)) {
                s_off_keys->InsertLast(key);
                // The list owns the key now; null keeps it from being freed below.
                key = nullptr;
            }
        } else if (found >= 0) {
            while ((int)s_off_keys->Size() > found) Strings::free((const char *)s_off_keys->RemoveLast());
            // An "on" removes its entry and those opened after it. With "a translate" and then "b
            // translate" open, an "on" for a empties the list and ends the region, while one for b
            // leaves the region going on.
            if (!s_off_keys->Size()) {
                PopState();
                // The remainder of the "on" comment is still comment text and must not be read as
                // code.
                Enter(block ? S_BCOMMENT : S_LCOMMENT);
            }
        }
        Strings::free(key);
    }
    Strings::free(word);
}

// ==== Directives ====

namespace {

// What a backtick and a directive word do in active text.
enum DirectiveAction : unsigned {
    D_NONE = 1,  // no effect on what a file declares (a Map value is never 0)
    D_UNDEF, D_IFDEF, D_IFNDEF, D_ELSIF, D_ELSE, D_ENDIF, D_INCLUDE, D_TIMESCALE, D_USELIB, D_PROTECTED,
    D_UNDEFINEALL, D_END_KEYWORDS
};

// The directive words the scan acts on, and those of its own that do nothing: every other
// word after a backtick is a macro reference, unless the directive table knows it.
unsigned ActionOf(const char *word)
{
    static Map *actions = nullptr;
    static unsigned char starts[256] = {};  // the first characters of the table's words
    if (!actions) {
        static const struct {
            const char *word;
            DirectiveAction action;
        } entries[] = {{"undef", D_UNDEF},           {"ifdef", D_IFDEF},
                       {"ifndef", D_IFNDEF},         {"elsif", D_ELSIF},
                       {"else", D_ELSE},             {"endif", D_ENDIF},
                       {"include", D_INCLUDE},       {"timescale", D_TIMESCALE},
                       {"uselib", D_USELIB},         {"protected", D_PROTECTED},
                       {"undefineall", D_UNDEFINEALL}, {"end_keywords", D_END_KEYWORDS},
                       // Without what they take these do nothing.
                       {"define", D_NONE},           {"begin_keywords", D_NONE},
                       {"begin_keywords_extended", D_NONE}, {"pragma", D_NONE},
                       {"nouselib", D_NONE},         {"__LINE__", D_NONE},
                       {"__FILE__", D_NONE},         {"switch", D_NONE},
                       {"default_switch_strength", D_NONE}, {"default_rswitch_strength", D_NONE}};
        actions = new Map(STRING_HASH, 47);  // kept for the process: the scan's own table
        for (const auto &entry : entries) {
            actions->Insert(entry.word, (void *)(uintptr_t)entry.action);
            starts[(unsigned char)entry.word[0]] = 1;
        }
    }
    // The first character is checked before the map is asked: no word in the table starts with
    // "f", so a macro foo costs no look-up. An empty word, left by an escaped name, gives 0 here
    // too.
    unsigned action = starts[(unsigned char)word[0]] ? (unsigned)(uintptr_t)actions->GetValue(word) : 0;
    if (!action && hdl_file_sort::IsDirective(word)) action = D_NONE;
    return action;
}

} // namespace

// Acts on a backtick in active text. The result is a token code for timescale and 0 otherwise,
// when there is nothing to hand to the parser.
int file_sort_veri_scan::Backtick(const char *text)
{
    // The word after the backtick, in place when it is short.
    const char *p = text + 1;
    while (*p == ' ' || *p == '\t') p++;
    const char *end = p;
    while (IsIdChar(*end)) end++;
    char local[64];
    unsigned action = 0;
    if (end - p < (long)sizeof local) {
        memcpy(local, p, (size_t)(end - p));
        local[end - p] = 0;
        action = ActionOf(local);
    } else {
        char *word = DirectiveWord(text);
        action = ActionOf(word);
        Strings::free(word);
    }
    const unsigned d = s_cond_depth;
    switch (action) {
    // For a simple name ActionOf has already asked the directive table, so the reference need not.
    // For an escaped name the word was empty, and the reference must ask with the full name.
    case 0:
        // The word is no directive; an escaped name is looked at by the reference itself.
        MacroReference(text, text[strspn(text, "` \t")] != '\\');
        break;
    case D_UNDEF:
        s_name_directive = 'u';
        Enter(S_CONDNAME);
        break;
    case D_IFDEF:
    case D_IFNDEF:
        s_name_directive = action == D_IFNDEF ? 'n' : 'd';
        Enter(S_CONDNAME);
        break;
    case D_ELSIF:
        // An elsif, else or endif without an open conditional is ignored, here and below.
        if (d) {
            // Reading active text up to an elsif means as a rule that a branch was taken, so the
            // rest is skipped without looking at the condition's name.
            if (s_taken->GetBit(d)) {
                Skip(d);
            } else {
                s_name_directive = 'e';
                Enter(S_CONDNAME);
            }
        }
        break;
    case D_ELSE:
        if (d) {
            s_skipping->ClearBit(d);
            if (s_taken->GetBit(d)) Skip(d);
        }
        break;
    case D_ENDIF:
        if (d) {
            s_skipping->ClearBit(d);
            // Both bits are cleared so that the next conditional at this depth starts without
            // traces of this one.
            s_taken->ClearBit(d);
            s_cond_depth--;
        }
        break;
    case D_INCLUDE: Enter(S_INCNAME); break;
    case D_TIMESCALE: return FILE_SORT_VERI_TIMESCALE;
    case D_USELIB: Enter(S_USELIB); break;
    case D_PROTECTED: Enter(S_PREGION); break;
    case D_UNDEFINEALL:
        // Has an effect in plain code and under dialects 4 to 6 only.
        if (In(S_CODE) && s_dialect >= 4 && s_dialect <= 6) hdl_file_sort::ResetFileMacros();
        break;
    case D_END_KEYWORDS: file_sort_veri_lex::EndKeywords(); break;
    default: break;
    }
    return 0;
}

// Looks at a backtick in skipped text, where just the words that can change the skipping, and
// protected regions, matter. Macro references and other directives are passed over.
void file_sort_veri_scan::SkippedBacktick(const char *text)
{
    char *word = DirectiveWord(text);
    unsigned d = s_cond_depth;
    if (Strings::equal(word, "ifdef") || Strings::equal(word, "ifndef")) {
        d = ++s_cond_depth;
        s_skipping->SetBit(d);
        // Marked as taken although no branch was: the enclosing text is skipped, so neither an
        // elsif nor an else of this conditional may become active.
        s_taken->SetBit(d);
    } else if (Strings::equal(word, "elsif")) {
        // The name is worth reading only while no branch was taken; otherwise the skipping simply
        // goes on.
        if (d && !s_taken->GetBit(d)) {
            s_name_directive = 's';
            Enter(S_CONDNAME);
        }
    } else if (Strings::equal(word, "else")) {
        if (d && !s_taken->GetBit(d)) {
            s_skipping->ClearBit(d);
            s_taken->SetBit(d);
            // Leaves S_SKIP: the else branch becomes active text.
            PopState();
        }
    } else if (Strings::equal(word, "endif")) {
        if (d) {
            s_skipping->ClearBit(d);
            s_taken->ClearBit(d);
            s_cond_depth--;
            // Skipping ends only when the enclosing depth is active. With an untaken ifdef at
            // depth 1 and another inside it at depth 2, the inner endif finds bit 1 set and skips
            // on; the outer one finds bit 0 clear and leaves the state.
            if (!s_skipping->GetBit(s_cond_depth)) PopState();
        }
    } else if (Strings::equal(word, "protected")) {
        Enter(S_PREGION);
    }
    Strings::free(word);
}

void file_sort_veri_scan::ConditionalName(const char *text)
{
    char *name = Strings::dup(text);
    // S_CONDNAME must go first: Skip puts S_SKIP on the state below it, and the "s" case pops the
    // S_SKIP that lies there.
    PopState();
    const unsigned defined = IsDefinedName(name);
    switch (s_name_directive) {
    case 'd':
    case 'n': {
        unsigned d = ++s_cond_depth;
        s_skipping->ClearBit(d);
        // The branch is taken for ifdef with a defined name and for ifndef with an undefined one,
        // the two cases in which both sides are equal.
        if ((s_name_directive == 'd') == (defined != 0)) s_taken->SetBit(d);
        else Skip(d);
        break;
    }
    case 'e': {
        // Stays at the same depth, as an elsif continues a conditional. Backtick comes here only
        // when no earlier branch was taken.
        unsigned d = s_cond_depth;
        s_skipping->ClearBit(d);
        if (defined) s_taken->SetBit(d);
        else Skip(d);
        break;
    }
    case 's': {
        unsigned d = s_cond_depth;
        // If the name is not defined nothing changes: the text is still skipped, and a later elsif
        // or else can be chosen.
        if (defined) {
            s_skipping->ClearBit(d);
            s_taken->SetBit(d);
            PopState();  // the skipped branch
        }
        break;
    }
    case 'u': {
        // Trailing white space of an escaped name is not part of it here.
        unsigned long n = Strings::len(name);
        while (n && IsWhite(name[n - 1]) && name[0] == '\\') name[--n] = 0;
        // Names of directives are not undefined, nor, with macro scope 1, macros of the command
        // line.
        if (!hdl_file_sort::IsDirective(name) &&
            !(hdl_file_sort::GetMacroScope() == 1 && hdl_file_sort::IsCommandLineMacro(name)))
            hdl_file_sort::UndefineMacro(name);
        break;
    }
    default: break;
    }
    s_name_directive = 0;
    Strings::free(name);
}

void file_sort_veri_scan::PragmaReset(const char *text)
{
    unsigned long n = Strings::len(text);
    // Only a text whose last whole word is protect resets the protection state; the character
    // before it must not belong to a name.
    if (n >= 7 && strcmp(text + n - 7, "protect") == 0 && (n == 7 || !IsIdChar(text[n - 8])))
        file_sort_veri_lex::ResetProtect();
}

// ==== Macro definitions ====

void file_sort_veri_scan::DefineHeader(const char *text, unsigned with_formals)
{
    // Drops what an unfinished definition may have left, so its formals or body cannot slip into
    // this one.
    FreeDefinition();
    const char *p = text + 1;
    while (*p == ' ' || *p == '\t') p++;
    p += 6;  // "define"
    while (IsBlank(*p)) p++;
    const char *end = p;
    if (*p == '\\') {
        while (*end && !IsWhite(*end)) end++;
        // The blank belongs to the stored name, in the form in which NameAfterBacktick delivers a
        // reference.
        if (IsBlank(*end)) end++;  // an escaped name keeps the blank that ends it
    } else {
        while (IsIdChar(*end)) end++;
    }
    char *name = Strings::allocate((unsigned long)(end - p));
    memcpy(name, p, (size_t)(end - p));
    name[end - p] = 0;
    s_in_comment = s_in_string = 0;
    // A directive cannot be redefined. The name stays null, yet the formals and body are still
    // read, so that their text is not taken for code.
    if (hdl_file_sort::IsDirective(name)) Strings::free(name);
    else s_define_name = name;
    if (with_formals) {
        // The "(" that opens the list is part of the header, so the depth starts at 1.
        s_formals_depth = 1;
        Enter(S_FORMALS);
    } else {
        Enter(S_BODY);
    }
}

void file_sort_veri_scan::FormalsText(const char *text, char kind)
{
    if (kind == '(') s_formals_depth++;
    // Parentheses inside a default are counted: in "a=(1+2)" the depth goes from 1 to 2 and back
    // to 1, and the list ends at the next ")".
    if (kind == ')' && --s_formals_depth == 0) {
        char *formals = s_formals_text.Take();
        PopState();
        // An empty list is valid but leaves no formals, and so does a malformed one: in both cases
        // the macro is defined as one without arguments.
        if (file_sort_veri_lex::CheckMacroFormals(formals) && *formals) s_define_formals = formals;
        else Strings::free(formals);
        Enter(S_BODY);
        return;
    }
    if (kind == '\n') {
        // No list that closes on the line: the text belongs to the body.
        char *body = Strings::concat("(", s_formals_text.data ? s_formals_text.data : "");
        s_formals_text.Clear();
        PopState();
        Enter(S_BODY);
        // S_BODY is already entered, so the text is read again as the start of the body. As
        // pushed-back text it does not move the location a second time.
        file_sort_veri_lex::PushBackText(body);
        Strings::free(body);
        return;
    }
    s_formals_text.Append(text);
}

// Checks a formal list and rewrites it in place without white space and comments around the names.
// The result is never longer than the text, as characters are only left out. " a , b = 1 " becomes
// "a,b= 1 " under SystemVerilog; elsewhere the "=" makes the list invalid.
unsigned file_sort_veri_lex::CheckMacroFormals(char *text)
{
    if (!text) return 0;
    const unsigned defaults = IsSystemVerilog();
    FileSortText out;
    const char *p = text;
    unsigned valid = 1;
    unsigned expect_name = 1;
    auto skip_space = [&]() {
        for (;;) {
            while (IsWhite(*p)) p++;
            if (p[0] == '/' && p[1] == '*') {
                const char *end = strstr(p + 2, "*/");
                p = end ? end + 2 : p + Strings::len(p);
                continue;
            }
            return;
        }
    };
    skip_space();
    // An empty list is valid and leaves an empty string, which FormalsText treats as no formals.
    if (!*p) {
        text[0] = 0;
        return 1;
    }
    while (*p && valid) {
        skip_space();
        if (expect_name) {
            if (!((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || *p == '_' || *p == '$')) {
                valid = 0;
                break;
            }
            while (IsIdChar(*p)) out.Append(*p++);
            expect_name = 0;
            skip_space();
            if (*p == '=' && defaults) {
                out.Append(*p++);
                unsigned quoted = 0;
                // A default is copied unchanged up to the next comma outside double quotes.
                while (*p && (quoted || *p != ',')) {
                    if (*p == '"') quoted = !quoted;
                    out.Append(*p++);
                }
            }
            continue;
        }
        if (*p == ',') {
            out.Append(*p++);
            expect_name = 1;
            skip_space();
            if (!*p) valid = 0;  // a list may not end with a comma
            continue;
        }
        // After a name only a comma or the end may follow, so "a b" is refused.
        if (*p) valid = 0;
    }
    if (valid) {
        const char *result = out.data ? out.data : "";
        memcpy(text, result, Strings::len(result) + 1);
    }
    out.Clear();
    return valid;
}

// Copies a piece of a body or of arguments without its line comments, keeping track of strings,
// block comments and escaped names in which "//" or a quote means nothing. With join_lines, as for
// arguments, continued lines become one and a line end at the end of the text is dropped.
void file_sort_veri_lex::AppendMacroText(FileSortText &out, const char *text, unsigned join_lines)
{
    const char *p = text ? text : "";
    unsigned backticks = 0;  // run of backticks just before p
    while (*p) {
        char c = *p;
        if (s_in_comment) {
            const char *close = strstr(p, "*/");
            // An unclosed comment takes the rest of this piece and leaves the flag set, so the
            // next piece starts inside it.
            const char *end = close ? close + 2 : p + Strings::len(p);
            out.Append(p, (unsigned long)(end - p));
            p = end;
            if (close) s_in_comment = 0;
            continue;
        }
        if (c == '"') {
            const unsigned escaped = p > text && p[-1] == '\\';
            if (!escaped) {
                // An odd run of backticks means that the last one belongs to the quote and makes
                // it a macro quote, which opens no ordinary string. After a paste, two backticks,
                // the quote counts as usual.
                if (backticks % 2) s_in_string = 0;  // a macro-string end starts nothing
                else s_in_string = !s_in_string;
            }
            out.Append(c);
            p++;
            backticks = 0;
            continue;
        }
        if (s_in_string) {
            if (c == '\\' && p[1]) {
                // An escape is copied as a pair, so that an escaped quote does not end the string.
                out.Append(p, 2);
                p += 2;
                continue;
            }
            // Up to the next quote or backslash.
            const unsigned long run = 1 + strcspn(p + 1, "\"\\");
            out.Append(p, run);
            p += run;
            continue;
        }
        if (c == '/' && p[1] == '/') {
            const char *newline = strchr(p, '\n');
            // The carriage return belongs to the line end and is kept with it, not dropped with
            // the comment.
            if (newline && newline > p && newline[-1] == '\r') newline--;
            // A body keeps the line end after the comment: "a // c" with its newline gives "a "
            // and the newline. For arguments it goes as well.
            if (newline && !join_lines) out.Append(newline);
            break;
        }
        if (c == '/' && p[1] == '*') {
            out.Append("/*", 2);
            p += 2;
            s_in_comment = 1;
            continue;
        }
        if (c == '\\') {
            // A backslash at a line end continues the line. It is dropped itself; the line end
            // after it stays in a body and is dropped in arguments.
            unsigned long eol = p[1] == '\n' ? 1 : (p[1] == '\r' && p[2] == '\n' ? 2 : 0);
            if (eol) {
                if (!join_lines) out.Append(p + 1, eol);
                p += 1 + eol;
                continue;
            }
            // An escaped name runs to the next white space.
            const char *start = p;
            while (*p && !IsWhite(*p)) p++;
            // Copied whole, because quotes and slashes in an escaped name start neither strings
            // nor comments.
            out.Append(start, (unsigned long)(p - start));
            backticks = 0;
            continue;
        }
        // Plain text up to the next quote, slash or backslash; the backticks at its end are
        // those before that character.
        const unsigned long run = 1 + strcspn(p + 1, "\"/\\");
        unsigned long ticks = 0;
        while (ticks < run && p[run - 1 - ticks] == '`') ticks++;
        // If the run is nothing but backticks it continues the run before it, so the counts are
        // added; otherwise only those at its end stand before the next character.
        backticks = ticks == run ? backticks + (unsigned)run : (unsigned)ticks;
        out.Append(p, run);
        p += run;
    }
    if (join_lines && out.length) {
        if (out.data[out.length - 1] == '\n') out.data[--out.length] = 0;
        if (out.length && out.data[out.length - 1] == '\r') out.data[--out.length] = 0;
    }
}

void file_sort_veri_lex::AddDefineLine(const char *line, unsigned long length)
{
    (void)length;
    const char *p = line;
    // While the body is empty, leading blanks and lines that hold only a continuation are passed
    // over.
    if (!s_define_body.length) {
        for (;;) {
            while (IsBlank(*p)) p++;
            if (p[0] == '\\' && p[1] == '\n') p += 2;
            else if (p[0] == '\\' && p[1] == '\r' && p[2] == '\n') p += 3;
            else break;
        }
    }
    unsigned long n = Strings::len(line);
    // The line goes on when a backslash stands right before its line end, with or without a
    // carriage return.
    const unsigned continues = (n >= 2 && line[n - 1] == '\n' && (line[n - 2] == '\\' || (n >= 3 && line[n - 2] == '\r' && line[n - 3] == '\\')));
    if (*p && !(p[0] == '\n' && !s_define_body.length)) AppendMacroText(s_define_body, p, 0);
    // An open block comment also carries the definition to the next line, though no backslash asks
    // for it.
    if (continues || s_in_comment) return;
    char *body = s_define_body.data ? s_define_body.Take() : nullptr;
    unsigned long b = Strings::len(body);
    // The line end that finished the definition is no part of the body; those of continued lines
    // are. The lines "1 + \" and "2" give "1 + ", a newline and "2".
    if (b && body[b - 1] == '\n') body[--b] = 0;
    if (b && body[b - 1] == '\r') body[--b] = 0;
    if (body && !*body) FreeString(body);
    PopState();
    FinishDefinition(body);
}

// ==== Macro use ====

void file_sort_veri_scan::MacroReference(const char *text, unsigned no_directive)
{
    char *name = NameAfterBacktick(text);
    unsigned in_arguments = 0;
    const char *stored = nullptr, *value = nullptr, *formals = nullptr;
    const unsigned directive = !no_directive && hdl_file_sort::IsDirective(name);
    const unsigned predefined = Strings::equal(name, "__FILE__") || Strings::equal(name, "__LINE__");
    // A macro of another file of the compilation unit, or of none.
    if (!directive && !predefined && hdl_file_sort::GetMacroScope() == 0 && !hdl_file_sort::IsCommandLineMacro(name) &&
        !(s_own_macros && s_own_macros->Get(name)) && NoteName(s_used_macros, name))
        hdl_file_sort::AddDependency(Strings::dup(name), nullptr, DEP_MACRO);
    if (directive) {
        // a directive name stands for nothing
    } else if (hdl_file_sort::FindMacro(name, &stored, &value, &formals)) {
        // When the check refuses the macro nothing is pushed, so the reference disappears from the
        // input.
        if (hdl_file_sort::CheckMacroRecursion(stored, value, nullptr)) {
            if (formals) {
                FreeCall();
                s_call_name.Set(stored);
                s_call_value.Set(value);
                s_call_formals.Set(formals);
                // The argument text is collected by AppendMacroText, which must not start in a
                // string or comment of an earlier text.
                s_in_comment = s_in_string = 0;
                Enter(S_ARGS);
                in_arguments = 1;
            } else {
                PushExpansion(stored, file_sort_veri_lex::ExpandMacro(value, nullptr, nullptr));
            }
        }
    } else {
        // An unknown macro is entered without text, and the reference itself leaves nothing in the
        // input.
        hdl_file_sort::DefineMacro(name, nullptr, nullptr);
    }
    // While arguments are read the paste prefix has to wait for the expansion. Otherwise
    // PushExpansion has used it already and this does nothing, or there was no expansion and the
    // name goes back alone.
    if (!in_arguments) ReleasePastePrefix();
    Strings::free(name);
}

void file_sort_veri_scan::MacroArgument(char kind, const char *text)
{
    if (kind == '(') {
        // The first "(" opens the list and is not part of it; inner ones are kept. "((a),b)"
        // collects "(a),b".
        if (s_call_depth++ == 0) return;
    } else if (kind == ')') {
        if (s_call_depth == 0) {
            // No argument list: the ")" is read again and the collected text dropped.
            FlexLess(0);
            // The reference is given up without an expansion. The ")" stays unread for the state
            // below, as it may close something outside the macro.
            FreeCall();
            PopState();
            ReleasePastePrefix();
            return;
        }
        if (--s_call_depth == 0) {
            char *expansion =
                file_sort_veri_lex::ExpandMacro(s_call_value.Text(), s_call_formals.Text(), s_call_args.Text());
            PopState();
            // The name is read from s_call_name here, so the call may be freed only afterwards.
            PushExpansion(s_call_name.Text(), expansion);
            FreeCall();
            return;
        }
    }
    file_sort_veri_lex::AppendMacroText(s_call_args, text, 1);
}

unsigned file_sort_veri_lex::EnterMacroExpansion(const char *name)
{
    // Expansions already read to their end must not count towards the limit, so they are retired
    // before the new one is added.
    RetireMacroExpansions();
    if (!s_active_counts) s_active_counts = new Map(STRING_HASH);
    if (!s_expansion_marks) s_expansion_marks = new Array(8);
    ActiveCount *active = (ActiveCount *)s_active_counts->GetValue(name);
    if (!active) {
        active = new ActiveCount{0};
        s_active_counts->Insert(Strings::dup(name), active);
    }
    active->count++;
    // Recorded before the text is pushed, this is the count that remains when the expansion has
    // been read.
    s_expansion_marks->InsertLast((void *)(uintptr_t)s_pos.pending);
    s_expansion_marks->InsertLast(active);
    return active->count;
}

char *file_sort_veri_lex::TakePastePrefix(const char *text)
{
    // The result is a new string in both cases, which the caller frees. The prefix is used up, so
    // it cannot be glued to a second expansion.
    if (!s_paste_prefix) return Strings::dup(text ? text : "");
    char *result = Strings::concat(s_paste_prefix, text);
    FreeString(s_paste_prefix);
    return result;
}

// Handles a name with a backtick directly behind it. Within an expansion "pre_" before a reference
// is held back, and when the reference expands to "x" the input gets "pre_x". In file text, or
// before a directive, the name is a token of its own.
int file_sort_veri_scan::GlueName(const char *text)
{
    const char *tick = strchr(text, '`');
    const unsigned long name_length = (unsigned long)(tick - text);
    char *word = DirectiveWord(tick);
    const unsigned directive = hdl_file_sort::IsDirective(word);
    Strings::free(word);
    // Cuts the match to the name; the backtick and the word after it are read again as a reference
    // or directive.
    FlexLess((int)name_length);
    if (!ExpansionActive() || directive) {
        int token = hdl_file_sort::IsVerilogKeyword(file_sort_veritext, hdl_file_sort::GetCurrentMode())
                        ? hdl_file_sort::GetVerilogToken(file_sort_veritext)
                        : VERI_IDENTIFIER;
        SetTokenText(file_sort_veritext);
        return token ? token : VERI_IDENTIFIER;
    }
    Strings::free(s_paste_prefix);
    s_paste_prefix = Strings::dup(file_sort_veritext);
    // No token yet: the name comes back through PushExpansion or ReleasePastePrefix.
    return 0;
}

namespace {

char *Slice(const char *from, const char *to)
{
    char *s = Strings::allocate((unsigned long)(to - from));
    memcpy(s, from, (size_t)(to - from));
    s[to - from] = 0;
    return s;
}

// Pieces [begin, end) of texts that outlive them.
struct TextPieces {
    struct Piece {
        const char *begin;
        const char *end;
        unsigned long Length() const { return (unsigned long)(end - begin); }
    };
    Piece *items = nullptr;
    unsigned count = 0;
    unsigned capacity = 0;

    TextPieces() = default;
    TextPieces(const TextPieces &) = delete;
    TextPieces &operator=(const TextPieces &) = delete;
    ~TextPieces() { delete[] items; }
    void Add(const char *begin, const char *end)
    {
        if (count == capacity) {
            // Doubling keeps the copying in proportion to the number of pieces. The pieces are
            // plain pointers, so memcpy may move them.
            capacity = capacity ? 2 * capacity : 16;
            Piece *grown = new Piece[capacity];
            if (count) memcpy(grown, items, count * sizeof(Piece));
            delete[] items;
            items = grown;
        }
        items[count++] = Piece{begin, end};
    }
};

// The formals of a macro and the actuals of a reference as pieces of their texts: an
// expansion copies nothing before it writes its text. A formal without default has a piece
// with null ends there.
struct MacroArgumentList {
    TextPieces names;
    TextPieces defaults;
    TextPieces actuals;
};

// The list of the expansion being made: expansions never nest, and each one needs a list
// (kept for the process, as the scan's own tables are).
MacroArgumentList &EmptyArgumentList()
{
    static MacroArgumentList *list = new MacroArgumentList;
    // Only the counts go back to 0; the storage stays, and pieces of the previous expansion are
    // overwritten.
    list->names.count = list->defaults.count = list->actuals.count = 0;
    return *list;
}

// Trims white space from [from, to), keeping a trailing one that ends an escaped name.
void AddTrimmed(TextPieces &pieces, const char *from, const char *to)
{
    while (from < to && IsWhite(*from)) from++;
    const char *end = to;
    while (end > from && IsWhite(end[-1])) end--;
    if (end < to) {
        const char *word = end;
        while (word > from && !IsWhite(word[-1])) word--;
        // In " \a+b " the last word starts with a backslash, so the piece is "\a+b " with one
        // blank: without it the escaped name would run into the text that follows in the body.
        if (*word == '\\') end++;
    }
    pieces.Add(from, end);
}

void SplitFormals(const char *formals, MacroArgumentList &list)
{
    if (!formals) return;
    const char *p = formals;
    const char *end = p + Strings::len(p);
    // A list is accepted with or without its parentheses.
    if (*p == '(') p++;
    if (end > p && end[-1] == ')') end--;
    const unsigned defaults = IsSystemVerilog();
    while (p < end) {
        const char *start = p;
        unsigned quoted = 0;
        while (p < end && (quoted || *p != ',')) {
            if (*p == '"') quoted = !quoted;
            p++;
        }
        // The first "=" divides name and default. In the dialects without defaults it is not
        // looked for.
        const char *eq = defaults ? (const char *)memchr(start, '=', (size_t)(p - start)) : nullptr;
        // Each formal adds one piece to names and one to defaults, so the same index serves for
        // both. "a,b= 1 " gives the names a and b and the defaults null and "1".
        AddTrimmed(list.names, start, eq ? eq : p);
        if (eq) AddTrimmed(list.defaults, eq + 1, p);
        else list.defaults.Add(nullptr, nullptr);
        if (p < end) p++;
    }
}

void SplitActuals(const char *actuals, MacroArgumentList &list)
{
    if (!actuals) return;
    const char *p = actuals;
    const char *start = p;
    int depth = 0;
    for (;;) {
        char c = *p;
        // Commas divide only outside brackets: "f(a,b),c" gives "f(a,b)" and "c". An empty text
        // still gives one actual, of length 0.
        if (!c || (c == ',' && depth == 0)) {
            AddTrimmed(list.actuals, start, p);
            if (!c) break;
            start = ++p;
            continue;
        }
        if (c == '"') {
            // Strings, block comments and escaped names are stepped over whole, so commas and
            // brackets in them do not count.
            p++;
            while (*p && *p != '"') p += (*p == '\\' && p[1]) ? 2 : 1;
            if (*p) p++;
        } else if (c == '/' && p[1] == '*') {
            const char *close = strstr(p + 2, "*/");
            p = close ? close + 2 : p + Strings::len(p);
        } else if (c == '\\') {
            while (*p && !IsWhite(*p)) p++;
        } else {
            // The three kinds of brackets share one depth, which does not go below 0.
            if (c == '(' || c == '[' || c == '{') depth++;
            else if ((c == ')' || c == ']' || c == '}') && depth > 0) depth--;
            p++;
        }
    }
}

unsigned CountQuotes(const char *text, unsigned long length)
{
    unsigned n = 0;
    for (const char *p = text, *end = text + length; (p = (const char *)memchr(p, '"', (size_t)(end - p))); p++) n++;
    return n;
}

// Removes the pastes left outside strings and block comments and turns the escaped macro
// quote into an escaped quote.
char *FinishPastes(char *text)
{
    // Takes the text over: it is returned as it is, or freed and replaced by a new string.
    if (!strchr(text, '`')) return text;  // nothing to paste or turn
    FileSortText out;
    unsigned in_string = 0;
    for (const char *p = text; *p;) {
        // A run of characters that need no look.
        const unsigned long run = strcspn(p, "/`\"");
        if (run) {
            out.Append(p, run);
            p += run;
            continue;
        }
        if (!in_string && p[0] == '/' && p[1] == '*') {
            const char *close = strstr(p + 2, "*/");
            const char *end = close ? close + 2 : p + Strings::len(p);
            out.Append(p, (unsigned long)(end - p));
            p = end;
            continue;
        }
        if (p[0] == '`' && p[1] == '\\' && p[2] == '`' && p[3] == '"') {
            out.Append("\\\"", 2);
            p += 4;
            continue;
        }
        // Outside strings a paste just disappears: "a``b" becomes "ab". Inside a string the two
        // backticks are ordinary characters and stay.
        if (!in_string && p[0] == '`' && p[1] == '`') {
            p += 2;
            continue;
        }
        if (*p == '"' && (p == text || p[-1] != '\\')) in_string = !in_string;
        out.Append(*p++);
    }
    Strings::free(text);
    return out.Take();
}

// The characters that end a run of plain body text in ExpandMacro: the end of the text, a
// backtick, a quote or a slash always, and those of names when the macro has formals. A table,
// as the runs are short and a set of 66 characters is slow to search with strcspn.
constexpr unsigned char kBodyStop = 1, kNameStop = 2;
// The closing zero carries both stop bits, which is what ends the run loop of ExpandMacro at the
// end of the body, as that loop has no other bound.
struct BodyStops {
    unsigned char of[256] = {};
    constexpr BodyStops()
    {
        of[0] = kBodyStop | kNameStop;
        of['`'] = of['"'] = of['/'] = kBodyStop;
        for (unsigned c = 0; c < 256; c++)
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$')
                of[c] = kNameStop;
    }
};
constexpr BodyStops kBodyStops;

// The formals of a macro by name: a short list is searched as it is, a long one through a
// table (each name of the body compared with every formal costs names times formals).
class FormalLookup {
public:
    explicit FormalLookup(const TextPieces &names) : _names(names) {}
    FormalLookup(const FormalLookup &) = delete;
    FormalLookup &operator=(const FormalLookup &) = delete;
    ~FormalLookup()
    {
        // The index owns its keys, as they are copies of the pieces with a closing zero.
        if (_index) {
            MapIterator iter;
            for (iter.First(_index); MapItem *item = iter.Item(); iter.Next()) Strings::free((const char *)item->Key());
            delete _index;
        }
        Strings::free(_key);
    }
    // The index of the first formal named [p, p + n), or the formal count when none is.
    unsigned Find(const char *p, unsigned long n)
    {
        // Up to 16 formals are compared one after the other, by length first.
        if (_names.count <= kListed) {
            for (unsigned i = 0; i < _names.count; i++) {
                const TextPieces::Piece &formal = _names.items[i];
                if (formal.Length() == n && memcmp(formal.begin, p, n) == 0) return i;
            }
            return _names.count;
        }
        if (!_index) {
            // Built at the first look-up and not updated, so the names must not change during the
            // life of this object.
            _index = new Map(STRING_HASH, _names.count);
            for (unsigned i = 0; i < _names.count; i++) {
                const TextPieces::Piece &formal = _names.items[i];
                char *key = Strings::allocate(formal.Length());
                memcpy(key, formal.begin, formal.Length());
                key[formal.Length()] = 0;
                // The index is stored plus one, so that 0 can mean that a name is unknown. A
                // repeated name is not inserted again; as in the short list the first formal wins.
                if (!_index->Insert(key, (void *)(uintptr_t)(i + 1))) Strings::free(key);
            }
        }
        if (n + 1 > _key_size) {
            Strings::free(_key);
            // Room for twice the length, so that slightly longer names later on need no new
            // buffer.
            _key_size = 2 * (n + 1);
            _key = Strings::allocate(_key_size);
        }
        memcpy(_key, p, n);
        _key[n] = 0;
        const uintptr_t found = (uintptr_t)_index->GetValue(_key);
        return found ? (unsigned)(found - 1) : _names.count;
    }

private:
    static constexpr unsigned kListed = 16;
    const TextPieces &_names;
    Map *_index = nullptr;
    char *_key = nullptr;
    unsigned long _key_size = 0;
};

} // namespace

// Makes the text of an expansion in one pass over the body: plain text is copied, names equal to a
// formal are replaced and pastes and macro quotes are dealt with. Replaced text is not looked at
// again here; references in it are found when the result is read. The caller frees the result.
char *file_sort_veri_lex::ExpandMacro(const char *body, const char *formals, const char *actuals)
{
    MacroArgumentList &list = EmptyArgumentList();
    SplitFormals(formals, list);
    if (formals) SplitActuals(actuals ? actuals : "", list);
    const unsigned formal_count = list.names.count;
    // One default in the list changes how empty actuals are read. With the formals "a,b=1" and the
    // actuals "x," the second actual is empty and b becomes 1.
    unsigned any_default = 0;
    for (unsigned i = 0; i < formal_count; i++)
        if (list.defaults.items[i].begin) any_default = 1;
    // The text of formal i: its actual, or its default when the actual is missing (or empty
    // while some formal has a default).
    auto append_actual = [&](FileSortText &to, unsigned i) {
        const TextPieces::Piece *piece = &list.defaults.items[i];
        if (i < list.actuals.count && (list.actuals.items[i].Length() || !any_default)) piece = &list.actuals.items[i];
        // A formal with neither an actual nor a default has null ends and becomes nothing.
        if (piece->begin) to.Append(piece->begin, piece->Length());
    };
    const unsigned early = s_expand_early;
    FormalLookup formals_by_name(list.names);
    FileSortText out;
    const char *p = body ? body : "";
    unsigned in_string = 0;
    char last = 0;  // the character before p in the body
    // Characters that start something in a body; with formals, names too.
    const unsigned char stops = formal_count ? (kBodyStop | kNameStop) : kBodyStop;
    while (*p) {
        char c = *p;
        if (!in_string) {
            unsigned long run = 0;
            while (!(kBodyStops.of[(unsigned char)p[run]] & stops)) run++;
            if (run) {
                out.Append(p, run);
                last = p[run - 1];
                p += run;
                continue;
            }
        }
        if (in_string) {
            // Formals are not replaced inside ordinary strings; the text is copied, with escapes
            // as pairs so that an escaped quote does not end the string.
            if (c == '\\' && p[1]) {
                out.Append(p, 2);
                last = p[1];
                p += 2;
                continue;
            }
            if (c == '"') in_string = 0;
            out.Append(c);
            last = c;
            p++;
            continue;
        }
        if (c == '/' && p[1] == '*') {
            const char *close = strstr(p + 2, "*/");
            const char *end = close ? close + 2 : p + Strings::len(p);
            out.Append(p, (unsigned long)(end - p));
            last = end[-1];
            p = end;
            continue;
        }
        if (c == '`') {
            if (p[1] == '"') {
                // The macro quote stays for the scanner, which builds the string when it reads the
                // expansion. in_string is left alone, so formals between macro quotes are
                // replaced.
                out.Append(p, 2);
                last = '"';
                p += 2;
                continue;
            }
            if (p[1] == '\\' && p[2] == '`' && p[3] == '"') {
                out.Append("\\\"", 2);
                last = '"';
                p += 4;
                continue;
            }
            // The backtick is dropped and the backslash stays.
            if (p[1] == '\\') {
                out.Append('\\');
                last = '\\';
                p += 2;
                continue;
            }
            if (p[1] == '`') {
                // A paste; kept for the early expansion when the name before it is no reference.
                unsigned keep = 0;
                if (early) {
                    const char *q = out.data ? out.data + out.length : nullptr;
                    while (q && q > out.data && IsIdChar(q[-1])) q--;
                    keep = !(q && q > out.data && q[-1] == '`');
                }
                if (keep) out.Append("``", 2);
                // A backtick is no name character, so the name after the paste counts as a new
                // word: in "a``b" the b is compared with the formals, in "ab" it is not.
                last = '`';
                p += 2;
                continue;
            }
        }
        // A quote after a backslash opens no string; at the start of the body, after white space
        // or after another printable character it does.
        if (c == '"' && (p == body || IsWhite(last) || (last != '\\' && last > ' ' && last < 127))) {
            in_string = 1;
            out.Append(c);
            last = c;
            p++;
            continue;
        }
        // A formal is replaced only as a whole word that does not continue another one: with the
        // formal a, the name "ha" is left alone.
        if (IsIdChar(c) && !IsIdChar(last) && formal_count) {
            const char *end = p;
            while (IsIdChar(*end)) end++;
            unsigned long n = (unsigned long)(end - p);
            const unsigned i = formals_by_name.Find(p, n);
            if (i < formal_count) append_actual(out, i);
            else out.Append(p, n);
            last = end[-1];
            p = end;
            continue;
        }
        out.Append(c);
        last = c;
        p++;
    }
    // A blank after an outermost expansion keeps its last word apart from the file text behind it,
    // as in "`F(a)b". It is left out within another expansion, in macro strings and in uselib
    // text, and after an odd number of quotes, where it would end up inside a string.
    if (!ExpansionActive() && !In(S_MSTRING) && !In(S_USELIB) && !(out.data && CountQuotes(out.data, out.length) % 2))
        out.Append(' ');
    char *result = out.Take();
    // Has to run before FinishPastes, as it finds its references by the pastes beside them.
    if (early) result = ExpandPastedMacros(result);
    return FinishPastes(result);
}

char *file_sort_veri_lex::ExpandPastedMacros(char *text)
{
    // Macros that name others twice would double the text at every round: it is bounded by
    // what the expansion being read leaves of the bound of one expansion.
    const unsigned long bound = ExpansionLimit();
    const unsigned long used = ExpansionActive() ? s_expansion_total : 0;
    const unsigned long limit = used < bound ? bound - used : 0;
    // The text is read again in rounds until nothing changes, since a value may hold further
    // references. The bound is checked between rounds, so the last round may go beyond it.
    for (unsigned changed = 1; changed && text && Strings::len(text) <= limit;) {
        changed = 0;
        FileSortText out;
        for (const char *p = text; *p;) {
            if (*p == '`' && p[1] != '`' && IsIdChar(p[1])) {
                const char *end = p + 1;
                while (IsIdChar(*end)) end++;
                // Only references with a paste directly before or after them are replaced here.
                // With A defined as foo, "x_```A" becomes "x_``foo", and FinishPastes then makes
                // "x_foo" of it.
                const unsigned pasted = (end[0] == '`' && end[1] == '`') || (p >= text + 2 && p[-1] == '`' && p[-2] == '`');
                char *name = Slice(p + 1, end);
                const char *value = hdl_file_sort::GetMacroValue(name);
                if (pasted && hdl_file_sort::IsDefined(name) && !hdl_file_sort::IsDirective(name) &&
                    !hdl_file_sort::GetMacroFormals(name) && hdl_file_sort::CheckMacroRecursion(name, value, nullptr)) {
                    out.Append(value ? value : "");
                    changed = 1;
                    p = end;
                } else {
                    out.Append(p, (unsigned long)(end - p));
                    p = end;
                }
                Strings::free(name);
                continue;
            }
            out.Append(*p++);
        }
        Strings::free(text);
        text = out.Take();
    }
    return text;
}

void file_sort_veri_scan::StartMacroString()
{
    s_macro_string.Clear();
    s_macro_string.Append('"');
    // The text up to the closing macro quote is read in a state of its own, in which ExpandMacro
    // adds no blank after an expansion.
    Enter(S_MSTRING);
}

void file_sort_veri_scan::MacroStringText(char kind, const char *text)
{
    if (kind == 'x') {
        // The escaped macro quote becomes an escaped quote, so it does not end the string when
        // that is read again.
        s_macro_string.Append("\\\"", 2);
    } else if (kind == 'e') {
        s_macro_string.Append('"');
        PopState();
        char *string = s_macro_string.Take();
        // The finished string goes back as an ordinary literal, with both quotes, and is read in
        // the state that was there before the macro quote.
        file_sort_veri_lex::PushBackText(string);
        Strings::free(string);
    } else {
        s_macro_string.Append(text);
    }
}

// ==== Protected text ====

void file_sort_veri_lex::SetProtectHandlers(Protect *envelope, Protect *region)
{
    // The handlers are not owned, and EndScan leaves them set: they must live as long as scans may
    // use them.
    s_envelope_handler = envelope;
    s_region_handler = region;
}

void file_sort_veri_lex::AppendProtectText(const char *text)
{
    if (!s_envelope_handler && !s_region_handler) return;
    s_block.Append(text);
}

void file_sort_veri_lex::FlushProtectBlock()
{
    // Hands the collected block to the envelope handler under the name of its kind. With no kind
    // set, or with several, the text cannot be named and an error is given.
    if (s_block.data && s_envelope_handler) {
        const unsigned flags = s_key_block + s_data_block + s_digest_block + s_licence_key;
        if (flags == 1) {
            const char *kind = s_key_block ? "key_block" : s_data_block ? "data_block" : s_licence_key ? "license_public_key"
                                                                                                       : "digest_block";
            s_envelope_handler->AddDirective(kind, s_block.data, s_in_common_block, s_in_tool_block, s_first_directive, 0);
        } else {
            hdl_file_sort::Error(s_pos.location, "error in protected region near '%s'", s_block.data);
        }
        s_first_directive = 0;
    }
    // The text and the flags go even when nothing was handed over. Whoever announces a new block
    // must therefore set its flag after the flush.
    s_block.Clear();
    ResetProtectFlags();
}

void file_sort_veri_lex::ResetProtect()
{
    s_block.Clear();
    ResetProtectFlags();
    s_in_common_block = s_in_tool_block = s_first_directive = 0;
    if (s_envelope_handler) s_envelope_handler->ClearDirectives();
}

void file_sort_veri_lex::ParseProtectDirectives(const char *line, unsigned comment_form)
{
    if (!s_envelope_handler) return;
    FlushProtectBlock();
    // A copy, as the parsing below cuts it with closing zeros.
    char *text = Strings::dup(AfterProtectPrefix(line, comment_form));
    const char *block_word = nullptr;
    char *rest = text;
    if (StartsWithWord(rest, "key_block") || StartsWithWord(rest, "data_block") || StartsWithWord(rest, "digest_block")) {
        while (*rest && !IsWhite(*rest)) rest++;
    } else if (StartsWithWord(rest, "license_public_key")) {
        // The length of "license_public_key".
        rest += 18;
    } else if (Strings::len(rest) > 12 && EndsWithBlockWord(rest, &block_word)) {
        // A block word at the end of the line announces the block and is no pair. It is cut off
        // together with the comma and blanks before it: "x=1, key_block" leaves "x=1".
        char *cut = (char *)block_word;
        while (cut > rest && (IsBlank(cut[-1]) || cut[-1] == ',')) cut--;
        *cut = 0;
    }
    while (IsBlank(*rest)) rest++;
    // name = value pairs, optionally as a group "name (pairs)".
    char *group = nullptr;
    unsigned long n = Strings::len(rest);
    while (n && IsWhite(rest[n - 1])) rest[--n] = 0;
    const char *p = rest;
    // A closing parenthesis at the end marks a group, whose name is put before each name inside:
    // "encoding=(enctype=1, bytes=2)" gives "encoding enctype" and "encoding bytes".
    if (n && rest[n - 1] == ')') {
        const char *word_end = p;
        while (*word_end && !IsBlank(*word_end) && *word_end != '=' && *word_end != '(') word_end++;
        group = Slice(p, word_end);
        const char *open = strchr(word_end, '(');
        p = open ? open + 1 : word_end;
    }
    while (*p && *p != ')') {
        while (IsBlank(*p) || *p == ',') p++;
        if (!*p || *p == ')') break;
        const char *name_start = p;
        while (*p && !IsBlank(*p) && *p != '=' && *p != ',' && *p != ')') p++;
        char *name = Slice(name_start, p);
        while (IsBlank(*p)) p++;
        char *value = nullptr;
        if (*p == '=') {
            p++;
            while (IsBlank(*p)) p++;
            const char *value_start = p;
            // In a comment the value runs to the end of the line, so one line holds one pair
            // there. Otherwise a quoted value, handed on with its quotes, or a blank, a comma or
            // ")" ends it.
            if (comment_form) {
                p += Strings::len(p);
            } else if (*p == '"') {
                p++;
                while (*p && *p != '"') p += (*p == '\\' && p[1]) ? 2 : 1;
                if (*p) p++;
            } else {
                while (*p && !IsBlank(*p) && *p != ',' && *p != ')') p++;
            }
            value = Slice(value_start, p);
        }
        char *full = group ? Strings::concat(group, " ", name) : Strings::dup(name);
        s_envelope_handler->AddDirective(full, value ? value : "", s_in_common_block, s_in_tool_block,
                                         s_first_directive, 0);
        // Cleared after the call, so the end directive itself is still reported as part of its
        // block.
        if (!group && Strings::equal(name, "end_toolblock")) s_in_tool_block = 0;
        if (!group && Strings::equal(name, "end_commonblock")) s_in_common_block = 0;
        s_first_directive = 0;
        Strings::free(full);
        Strings::free(name);
        Strings::free(value);
    }
    Strings::free(group);
    Strings::free(text);
}

void file_sort_veri_lex::ParseProtectControl(const char *line)
{
    // Control directives count only inside a common block or a tool block, not outside both.
    if (!s_envelope_handler || (s_in_common_block + s_in_tool_block) != 1) return;
    FlushProtectBlock();
    const char *p = AfterProtectPrefix(line, line[0] == '/' || (line[0] == ' ' && strstr(line, "//")));
    if (StartsWithWord(p, "control")) p += 7;
    while (IsBlank(*p)) p++;
    const char *name_end = p;
    while (*name_end && !IsBlank(*name_end) && *name_end != '=') name_end++;
    char *name = Slice(p, name_end);
    p = name_end;
    while (IsBlank(*p) || *p == '=') p++;
    char *value = Strings::dup(p);
    unsigned long n = Strings::len(value);
    while (n && IsWhite(value[n - 1])) value[--n] = 0;
    // The last argument is 1 here and 0 for the other directives, which tells the handler that
    // this one is a control.
    s_envelope_handler->AddDirective(name, value, s_in_common_block, s_in_tool_block, s_first_directive, 1);
    s_first_directive = 0;
    Strings::free(name);
    Strings::free(value);
}

void file_sort_veri_scan::BeginEnvelope(const char *text, unsigned with_directives)
{
    if (with_directives) {
        char *line = Strings::dup(text);
        char *at = strstr(line, "begin_protected");
        // Cuts the line before the opening word, so that only the pairs in front of it are passed
        // on as directives.
        if (at) *at = 0;
        file_sort_veri_lex::ParseProtectDirectives(line, 0);
        Strings::free(line);
    }
    s_first_directive = 1;
    Enter(S_PENV);
}

// Sorts one directive line of an envelope. The steps that open or close a block first flush the
// text collected so far, as it belongs to the block before.
void file_sort_veri_scan::EnvelopeLine(const char *text, unsigned comment_form)
{
    const char *rest = AfterProtectPrefix(text, comment_form);
    if (StartsWithWord(rest, "end_protected")) {
        // The last block must reach the handler before Decrypt is called.
        file_sort_veri_lex::FlushProtectBlock();
        PopState();
        if (s_envelope_handler) {
            s_envelope_handler->SetRegionLocation(s_pos.location);
            if (char *plain = s_envelope_handler->Decrypt()) {
                // The envelope state is left already, so the plain text is read as the code around
                // the envelope is. Null from Decrypt leaves nothing in its place.
                file_sort_veri_lex::PushBackText(plain);
                Strings::free(plain);
            }
            // The next envelope starts with an empty list of directives.
            s_envelope_handler->ClearDirectives();
        }
        return;
    }
    if (StartsWithWord(rest, "begin_commonblock") || StartsWithWord(rest, "begin_toolblock")) {
        file_sort_veri_lex::FlushProtectBlock();
        // The character at 6 tells "begin_commonblock" from "begin_toolblock"; for the end words
        // below it is the one at 4.
        if (rest[6] == 'c') s_in_common_block = 1;
        else s_in_tool_block = 1;
        s_first_directive = 1;
        return;
    }
    if (StartsWithWord(rest, "end_commonblock") || StartsWithWord(rest, "end_toolblock")) {
        file_sort_veri_lex::FlushProtectBlock();
        if (rest[4] == 'c') s_in_common_block = 0;
        else s_in_tool_block = 0;
        return;
    }
    if (comment_form && (StartsWithWord(rest, "end_key_block") || StartsWithWord(rest, "end_data_block") ||
                         StartsWithWord(rest, "end_digest_block"))) {
        file_sort_veri_lex::FlushProtectBlock();
        return;
    }
    if (StartsWithWord(rest, "control")) {
        file_sort_veri_lex::ParseProtectControl(text);
        return;
    }
    if (StartsWithWord(rest, "license_public_key")) {
        file_sort_veri_lex::ParseProtectDirectives(text, comment_form);
        // Set after the call, because ParseProtectDirectives flushes and so resets the flags; the
        // same order holds for SetBlockFlag below.
        s_licence_key = 1;
        return;
    }
    const char *block_word = nullptr;
    if (StartsWithWord(rest, "key_block") || StartsWithWord(rest, "data_block") || StartsWithWord(rest, "digest_block")) {
        file_sort_veri_lex::ParseProtectDirectives(text, comment_form);
        SetBlockFlag(rest);
        return;
    }
    // The line may carry pairs before the block word, divided by commas. The pairs are added first
    // and the block text follows on the next lines.
    if (EndsWithBlockWord(rest, &block_word) && strchr(rest, ',')) {
        char *word = Strings::dup(block_word);
        file_sort_veri_lex::ParseProtectDirectives(text, comment_form);
        SetBlockFlag(word);
        Strings::free(word);
        return;
    }
    if (strchr(rest, '=')) file_sort_veri_lex::ParseProtectDirectives(text, comment_form);
}

void file_sort_veri_scan::EnvelopeText(const char *text)
{
    const unsigned block = s_key_block || s_data_block || s_digest_block;
    unsigned white = 1;
    for (const char *p = text; *p; p++)
        if (!IsWhite(*p)) white = 0;
    if (white) {
        // White space is kept once a block has text, so line ends within it survive while those
        // before it are dropped. For a licence key in a common block it is kept from the start.
        if ((s_block.length && block) || (s_licence_key && s_in_common_block)) file_sort_veri_lex::AppendProtectText(text);
    } else if (block || s_licence_key) {
        file_sort_veri_lex::AppendProtectText(text);
    }
}

void file_sort_veri_scan::EndProtectedRegion()
{
    if (s_region_handler && s_block.data) {
        s_region_handler->SetRegionLocation(s_pos.location);
        unsigned block = s_region_handler->GetBlockSize();
        if (!block) block = 1;
        // Rounds the length up to whole cipher blocks: 100 characters with a block size of 8 need
        // 104.
        unsigned long size = ((s_block.length + block - 1) / block) * block;
        if (size < block) size = block;
        char *plain = Strings::allocate(size);
        // Clears size + 1 characters, counting on the extra one that Strings::allocate leaves for
        // the closing zero.
        memset(plain, 0, size + 1);
        unsigned got = s_region_handler->DecryptDataBlock(s_block.data, plain, (unsigned)size);
        // The text ends at the count the handler gave, but within the buffer even if that count is
        // larger.
        plain[got < size ? got : size] = 0;
        file_sort_veri_lex::PushBackText(plain);
        Strings::free(plain);
        s_region_handler->ClearDirectives();
    }
    s_block.Clear();
    PopState();
}

// ==== Tokens ====

namespace {

unsigned KeywordHolds(const VeriKeywordInfo *info)
{
    // Tells whether a keyword belongs to the set in force. The 95 family holds in every dialect.
    // KSET and KUWIRE depend on flag 0x40 when the innermost set is the AMS one and on 0x4
    // otherwise. The remaining families are flag masks themselves.
    switch (info->family) {
    case K95: return 1;
    case KSET:
    case KUWIRE: {
        const unsigned bit = InnermostKeywordBit();
        if (s_keyword_flags & (bit == 64 ? 0x40u : 0x4u)) return 1;
        // Under the 1364-2001 and 1364-2005 set uwire is a keyword only when the setting asks for
        // it.
        return info->family == KUWIRE && bit == 2 && RuntimeVariables::GetInt("veri_uwire_is_keyword_under_verilog_2k");
    }
    default: return (s_keyword_flags & info->family) ? 1 : 0;
    }
}

// The length of the number in front of a time unit or scale letter.
int NumberLength(const char *text) { return (int)strspn(text, "0123456789_.eE+-"); }

int NumberToken(const char *text) { return strpbrk(text, ".eE") ? VERI_REAL_NUM : VERI_NUM; }

} // namespace

int file_sort_veri_scan::Word()
{
    const char *text = file_sort_veritext;
    SetTokenText(text, file_sort_verileng);
    const VeriKeywordInfo *info = hdl_file_sort::GetVerilogKeywordInfo(text, (unsigned long)file_sort_verileng);
    // A keyword of another dialect is an ordinary identifier here.
    if (!info || !KeywordHolds(info)) return VERI_IDENTIFIER;
    switch (info->token) {
    // Some keywords change how the following text is read: a table and an edge have states of
    // their own, and paramset changes how MemberName treats a dot.
    case VERI_TABLE: Enter(S_UDP); break;
    case VERI_EDGE: Enter(S_EDGE); break;
    case VERI_PARAMSET: s_paramset = 1; break;
    case VERI_ENDPARAMSET: s_paramset = 0; break;
    default: break;
    }
    return info->token;
}

int file_sort_veri_scan::EscapedName()
{
    const char *text = file_sort_veritext + 1;
    unsigned long n = Strings::len(text);
    while (n && IsWhite(text[n - 1])) n--;
    s_token_copy.Clear();
    // The token text is the name without the backslash and the white space that ends it: "\foo "
    // gives "foo".
    s_token_copy.Append(text, n);
    SetTokenText(s_token_copy.data);
    return VERI_IDENTIFIER;
}

int file_sort_veri_scan::SystemName()
{
    const char *text = file_sort_veritext;
    SetTokenText(text);
    // $unit needs the SystemVerilog flag 0x4, whereas $root is known under the AMS flag 0x40 too.
    // Without these flags both are ordinary system names.
    if (Strings::equal(text, "$root") && (s_keyword_flags & (0x4 | 0x40))) return VERI_DOLLAR_ROOT;
    if (Strings::equal(text, "$unit") && (s_keyword_flags & 0x4)) return VERI_DOLLAR_UNIT;
    // These AMS names are read as identifiers, not as system tasks.
    if (s_dialect == 7) {
        static const char *const ams_names[] = {"$mfactor", "$angle", "$hflip", "$vflip", "$xposition", "$yposition"};
        for (const char *name : ams_names)
            if (Strings::equal(text, name)) return VERI_IDENTIFIER;
    }
    return VERI_SYSTEM_TASK;
}

// Splits a number with a time unit where the dialect has no time literals. Under dialect 1 "10ns"
// gives the number 10 and the name ns is read next.
int file_sort_veri_scan::TimeLiteral()
{
    if (IsSystemVerilog()) {
        SetTokenText(file_sort_veritext);
        return VERI_TIME_LITERAL;
    }
    const int n = NumberLength(file_sort_veritext);
    // In AMS the first letter of the unit may be a scale factor: "1.5ns" is cut to "1.5n" and the
    // "s" is read again. A unit that starts with no such letter, like "s", is split off whole.
    if (s_dialect == 7 && strchr("TGMKkmunpfa", file_sort_veritext[n])) {
        FlexLess(n + 1);
        SetTokenText(file_sort_veritext);
        return VERI_AMS_REAL_NUM;
    }
    FlexLess(n);
    SetTokenText(file_sort_veritext);
    return NumberToken(file_sort_veritext);
}

int file_sort_veri_scan::ScaledReal()
{
    // Outside AMS the scale letter is no part of the number and is left to be read as the start of
    // a name.
    if (s_dialect != 7) FlexLess(NumberLength(file_sort_veritext));
    SetTokenText(file_sort_veritext);
    return s_dialect == 7 ? VERI_AMS_REAL_NUM : NumberToken(file_sort_veritext);
}

int file_sort_veri_scan::MemberName()
{
    // Within an AMS paramset the dot and the name are one token, whose text leaves out the dot.
    // Elsewhere the match is cut to the dot and the name follows as a token of its own.
    if (s_dialect == 7 && s_paramset) {
        SetTokenText(file_sort_veritext + 1);
        return VERI_DOT_IDENTIFIER;
    }
    FlexLess(1);
    SetTokenText(file_sort_veritext);
    return VERI_DOT;
}

// ==== Plain text of a group ====

namespace {

// Character classes of plain group text, one table look-up a character.
enum : unsigned char { C_WHITE = 1, C_NAME_START = 2, C_NAME = 4, C_DIGIT = 8 };
// The entry for 0 has no class, so the loops over white space, names and digits stop at the zero
// that ends the buffered text.
struct CharClasses {
    unsigned char of[256] = {};
    constexpr CharClasses()
    {
        for (const char c : {' ', '\t', '\v', '\f', '\r', '\n'}) of[(unsigned char)c] = C_WHITE;
        for (unsigned c = 'a'; c <= 'z'; c++) of[c] = of[c - 'a' + 'A'] = C_NAME_START | C_NAME;
        of['_'] = C_NAME_START | C_NAME;
        // A "$" may continue a name but not start one.
        of['$'] = C_NAME;
        for (unsigned c = '0'; c <= '9'; c++) of[c] = C_NAME | C_DIGIT;
    }
};
constexpr CharClasses kClasses;
unsigned ClassOf(char c) { return kClasses.of[(unsigned char)c]; }
unsigned IsNameStart(char c) { return ClassOf(c) & C_NAME_START; }

// The scan goes on at end, after the text from start, which it accounts as one match.
int PassOver(char *start, const char *end, int code)
{
    const unsigned long n = (unsigned long)(end - start);
    // Counted as one match, so line ends in it move the location just as if the rules had read the
    // text. White space passed over without a token counts too; the code is then 0.
    if (n) file_sort_veri_scan::Account(start, (unsigned)n);
    file_sort_veri_scan::FlexPassOver(n);
    return code;
}

// The unread text plain text may be passed over from, or null: AMS member names and pushed-back
// text are read otherwise.
char *PlainTextStart()
{
    // Text read from the buffer directly gets past the handling of AMS members, pending text and
    // other states, so each of these sends the caller back to the rules.
    if (s_dialect == 7 || s_pos.pending || FlexCurrentState() != StateCode(S_CODE)) return nullptr;
    return FlexUnreadText();
}

// The end of the plain name at p, or null where the name must be read by the rules: one the
// buffered text may go on with, one glued to a macro, a keyword that holds here ("library"
// before a name is a keyword of its own rule).
const char *PlainNameEnd(const char *p)
{
    const char *end = p + 1;
    while (ClassOf(*end) & C_NAME) end++;
    const unsigned long n = (unsigned long)(end - p);
    // A zero means that the buffered text ends here and the name may go on with the next read; a
    // backtick means GlueName has to see it.
    if (!*end || *end == '`' || (n == 7 && !memcmp(p, "library", 7))) return nullptr;
    const VeriKeywordInfo *info = hdl_file_sort::GetVerilogKeywordInfo(p, n);
    return info && KeywordHolds(info) ? nullptr : end;
}

// The end of the decimal number alone at p (not a real, a time, a scaled value nor a size), or null.
const char *PlainNumberEnd(const char *p)
{
    const char *end = p + 1;
    while ((ClassOf(*end) & C_DIGIT) || *end == '_') end++;
    const char after = *end;
    // The number counts as plain only before one of these characters. A dot, a letter, a quote or
    // the end of the buffered text leaves it to the rules.
    if (!(ClassOf(after) & C_WHITE) && after != ',' && after != ')' && after != ']' && after != '}' &&
        after != ':' && after != '(' && after != '[')
        return nullptr;
    return end;
}

} // namespace

// Passes over names, numbers, brackets and colons without running the rules and reports just the
// last token. "[7:0] data ;" stops at the semicolon and returns the identifier data. It gives 0
// when there was no such token, and text and length are then unchanged.
int file_sort_veri_lex::PassOverPlainDeclarationText(const char *&text, unsigned long &length)
{
    char *start = PlainTextStart();
    if (!start) return 0;
    const char *p = start;
    int code = 0;
    for (;;) {
        const char c = *p;
        const unsigned cls = ClassOf(c);
        if (cls & C_WHITE) {
            p++;
            continue;
        }
        const char *token = p;
        int found = 0;
        if (cls & C_NAME_START) {
            // A name after a colon may start an item ("[a:b c(...)").
            if (code == VERI_COLON) break;
            const char *end = PlainNameEnd(p);
            if (!end) break;
            // Nor a name before a colon (or the end of the text read so far).
            const char *after = end;
            while (ClassOf(*after) & C_WHITE) after++;
            if (!*after || *after == ':') break;
            found = VERI_IDENTIFIER;
            p = end;
        } else if (cls & C_DIGIT) {
            const char *end = PlainNumberEnd(p);
            if (!end) break;
            found = VERI_NUM;
            p = end;
        } else if (c == '[') {
            // "[" followed by one of these characters may be part of a longer token, and at the
            // end of the buffered text the next character is not known yet.
            if (!p[1] || p[1] == '*' || p[1] == '=' || p[1] == '-' || p[1] == '+') break;
            found = VERI_LBRACK;
            p++;
        } else if (c == ']') {
            found = VERI_RBRACK;
            p++;
        } else if (c == ':') {
            // "::" and ":=" are tokens of their own and are left to the rules.
            if (!p[1] || p[1] == ':' || p[1] == '=') break;
            found = VERI_COLON;
            p++;
        } else {
            break;
        }
        code = found;
        // The text points into the scanner's buffer and is not copied.
        text = found == VERI_IDENTIFIER || found == VERI_NUM ? token : "";
        length = found == VERI_IDENTIFIER || found == VERI_NUM ? (unsigned long)(p - token) : 0;
    }
    return PassOver(start, p, code);
}

// Does the same for the inside of a parenthesised group, where commas, braces, dots and inner
// parentheses are plain as well. depth counts the open parentheses and is kept up to date for the
// tokens passed over.
int file_sort_veri_lex::PassOverPlainGroupText(unsigned &depth, const char *&text, unsigned long &length)
{
    char *start = PlainTextStart();
    if (!start) return 0;
    const char *p = start;
    int code = 0;
    for (;;) {
        const char c = *p;
        const unsigned cls = ClassOf(c);
        if (cls & C_WHITE) {
            p++;
            continue;
        }
        const char *token = p;
        int found = 0;
        if (cls & C_NAME_START) {
            const char *end = PlainNameEnd(p);
            if (!end) break;
            found = VERI_IDENTIFIER;
            p = end;
        } else if (cls & C_DIGIT) {
            const char *end = PlainNumberEnd(p);
            if (!end) break;
            found = VERI_NUM;
            p = end;
        } else {
            switch (c) {
            case '(':
                // "(*" may open an attribute and is left to the rules.
                if (!p[1] || p[1] == '*') return PassOver(start, p, code);
                depth++;
                found = VERI_LPAREN;
                break;
            case ')':
                // Stops before the ")" that closes the group itself, so the caller reads that one
                // as a normal token and sees the end.
                if (depth <= 1) return PassOver(start, p, code);
                depth--;
                found = VERI_RPAREN;
                break;
            case '[':
                if (!p[1] || p[1] == '*' || p[1] == '=' || p[1] == '-' || p[1] == '+') return PassOver(start, p, code);
                found = VERI_LBRACK;
                break;
            case ']': found = VERI_RBRACK; break;
            case '{': found = VERI_LBRACE; break;
            case '}': found = VERI_RBRACE; break;
            case ',': found = VERI_COMMA; break;
            case ':':
                if (!p[1] || p[1] == ':' || p[1] == '=') return PassOver(start, p, code);
                found = VERI_COLON;
                break;
            case '.':
                // A dot before a name keeps its text; one before a blank has none.
                if (!(ClassOf(p[1]) & (C_NAME_START | C_WHITE))) return PassOver(start, p, code);
                found = VERI_DOT;
                break;
            default: return PassOver(start, p, code);
            }
            p++;
        }
        code = found;
        text = token;
        length = (unsigned long)(p - token);
        if (found != VERI_IDENTIFIER && found != VERI_NUM) {
            // Operators have no text; a dot before a name is read as the member name's dot.
            const unsigned dot_text = found == VERI_DOT && IsNameStart(*p);
            text = dot_text ? "." : "";
            length = dot_text ? 1 : 0;
        }
    }
    return PassOver(start, p, code);
}
