// The hand-written half of the Verilog scanner: the state around the generated matcher of
// veri_lex.l (inputs, locations, push back, start-condition side effects, keyword sets,
// comments, pragma comments, translate_off regions, end of input) and the actions that
// take more than a line.
#include "veri_lex.h"

#include <cstdlib>
#include <cstring>

#include "Array.h"
#include "BlockPool.h"
#include "FileSystem.h"
#include "HashKinds.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Message.h"
#include "PooledText.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "SourceLineCapture.h"
#include "Strings.h"
#include "VeriTokens.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriTreeNode.h"
#include "dravik_stream.h"
#include "veri_file.h"
#include "veri_preproc.h"
#include "veri_yacc.h"

#if defined(__SANITIZE_ADDRESS__)
#define DRAVIK_LEX_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DRAVIK_LEX_UNDER_ASAN 1
#endif
#endif
#if DRAVIK_LEX_UNDER_ASAN
#include <sanitizer/asan_interface.h>
#endif

VeriTokenValue verilval;
VeriTokenLocation verilloc;

namespace {

// One suspended input.
struct InputRecord {
    yy_buffer_state *buffer;
    dravik_stream *stream;
    int32_t first_line, first_column, last_line, last_column;
    uint32_t file_id;
    uint32_t read_file_id;  // the file the input reads, whatever `line made of its locations
    int32_t hidden;
    unsigned pushed_back, pushed_back_line, hidden_count;
    LineFileWord location_word;
    char *absolute;  // the absolute path of the file, once an include has asked for it
    unsigned held_cr;  // a carriage return that ended the last read of the stream
};

// ---- Inputs ----
dravik_stream *s_stream = nullptr;          // the current input's stream (null for a text)
unsigned s_held_cr = 0;                     // a carriage return ending its last read
Array *s_inputs = nullptr;                   // InputRecord*, the suspended inputs
unsigned s_include_depth = 0;
uint32_t s_read_file_id = 0;                 // the file the current input reads (`line leaves it)
unsigned s_text_input = 0;
LineFileWord s_text_location = 0;
LineFileWord s_location_word = 0;
LineFileWord s_ended_location = 0;       // the last token of the input popped last
int s_lookahead = 0;
Array *s_saved_expansions = nullptr;         // char* expander outputs of interrupted expansions
char *s_expander_output = nullptr;
unsigned s_fatal = 0;
veri_lex::FaultGuard *s_guard = nullptr;

// ---- Locations ----
unsigned s_token_line = 0;
unsigned s_token_end_column = 0;
unsigned s_pushed_back = 0;
unsigned s_pushed_back_line = 0;
unsigned s_hidden_count = 0;
Map *s_macro_counts = nullptr;               // macro name (owned) -> expansions in progress
Map *s_macro_marks = nullptr;                // NUMBER_HASH multimap: pushed-back count -> name

// ---- Keyword sets ----
unsigned s_keyword_flags = 0;
Array *s_keyword_sets = nullptr;
Array *s_keyword_locations = nullptr;
// Beside each entry of the keyword-set stack: the code of the begin_keywords version text that
// pushed it (0 for the sets pushed by extends and config), as "1364-2001" and "1364-2005" share
// a set but print back as written.
Array *s_keyword_codes = nullptr;
unsigned s_open_begin_keywords = 0;

// ---- Token flags ----
unsigned s_escaped_name = 0;
// The text of the last identifier token and its name hash (StringKeyHash) when the scanner
// hashed it; a null text after an identifier it did not hash.
const char *s_hashed_name = nullptr;
unsigned s_name_hash = 0;
unsigned s_paramset = 0;
unsigned s_protected_flag = 0;

// ---- Pragmas and comments ----
Set *s_pragma_triggers = nullptr;
char *s_trigger = nullptr;                   // trigger of the pragma comment being read
unsigned s_pragma_comment = 0;
unsigned s_comments_as_hdl = 0;
Map *s_pragma_attributes = nullptr;          // STRING_NOCASE_HASH, owned name -> owned value
unsigned s_pragma_line = 0;
Array *s_translate_off_locations = nullptr;  // LineFileWord of each open region's "off"
Array *s_translate_off_keys = nullptr;       // owned key of each open region
unsigned s_capture_on = 0;
unsigned s_capture_allowed = 1;
Array *s_comments = nullptr;                 // VeriCommentNode*, pending
unsigned s_drop_empty_comment = 0;           // a pragma comment leaves no empty comment node

// ---- Source lines of the last block read, for verbose syntax errors ----
SourceLineCapture s_captured_lines;

void ForgetCapturedLines() { s_captured_lines.Clear(); }

unsigned IsModeState(int s) { return s >= VERI_SC_MODE_VERILOG_1995 && s <= VERI_SC_MODE_VAMS; }

unsigned IsCaptureBlockingState(int s)
{
    return s == VERI_SC_SKIPPED_BRANCH || s == VERI_SC_MACRO_ARGUMENTS || s == VERI_SC_TRANSLATE_OFF ||
           s == VERI_SC_SKIPPED_IFDEF_NAME;
}

void FreeAttributeMap(Map *map)
{
    if (!map) return;
    MapIterator iter;
    for (iter.First(map); MapItem *item = iter.Item(); iter.Next()) {
        Strings::free((const char *)item->Key());
        Strings::free((const char *)item->Value());
    }
    delete map;
}

void ClearMacroExpansionStack()
{
    if (s_macro_counts) {
        MapIterator iter;
        for (iter.First(s_macro_counts); MapItem *item = iter.Item(); iter.Next())
            Strings::free((const char *)item->Key());
        delete s_macro_counts;
        s_macro_counts = nullptr;
    }
    delete s_macro_marks;
    s_macro_marks = nullptr;
}

// Expansions whose text has been read are popped: the marks are in insertion order and
// stop at the first whose count is not above the present pushed-back count.
void PopExhaustedExpansions()
{
    if (!s_macro_marks || !s_macro_marks->Size()) return;
    DRAVIK_ASSERT(s_macro_counts);
    while (s_macro_marks->Size()) {
        MapItem *first = s_macro_marks->GetItemAt(0);
        if ((uintptr_t)first->Key() <= s_pushed_back) break;
        const char *name = (const char *)first->Value();
        if (s_macro_counts) {
            MapItem *count = s_macro_counts->GetItem(name);
            if (count && (uintptr_t)count->Value()) s_macro_counts->Insert(count->Key(), (void *)((uintptr_t)count->Value() - 1), 1);
        }
        s_macro_marks->RemoveItem(first);
    }
}

void FreeTranslateOffStack()
{
    if (s_translate_off_keys) {
        for (unsigned i = 0; i < s_translate_off_keys->Size(); i++)
            Strings::free((const char *)s_translate_off_keys->At(i));
    }
    delete s_translate_off_keys;
    delete s_translate_off_locations;
    s_translate_off_keys = nullptr;
    s_translate_off_locations = nullptr;
}

void DeleteStream(dravik_stream *stream)
{
    if (stream && !stream->flag_query()) delete stream;
}

// Removes every "_" of the text in place.
void RemoveUnderscores(char *text)
{
    char *to = text;
    for (const char *from = text; *from; from++)
        if (*from != '_') *to++ = *from;
    *to = 0;
}

// The first blank-delimited word of a text after the comment delimiter and blanks.
char *FirstWord(const char *text)
{
    const char *p = text;
    while (*p == ' ' || *p == '\t' || *p == '\v' || *p == '\f' || *p == '\r') p++;
    const char *start = p;
    while (*p && *p != ' ' && *p != '\t' && *p != '\v' && *p != '\f' && *p != '\r' && *p != '\n') p++;
    char *word = Strings::allocate((unsigned long)(p - start) + 1);
    memcpy(word, start, (size_t)(p - start));
    word[p - start] = 0;
    return word;
}

// The on/off form of a translate pragma text: 0 plain, 1 "translate", 2 "synthesis".
unsigned TranslateForm(const char *text)
{
    if (strstr(text, "translate")) return 1;
    if (strstr(text, "synthesis_o") || strstr(text, "synthesis o")) {
        // The trigger word itself may be "synthesis": look past it.
        const char *p = text + 2;
        while (*p == ' ' || *p == '\t' || *p == '\v' || *p == '\f' || *p == '\r') p++;
        while (*p && *p != ' ' && *p != '\t' && *p != '\v' && *p != '\f' && *p != '\r') p++;
        if (strstr(p, "synthesis")) return 2;
    }
    return 0;
}

char *TranslateKey(const char *trigger, unsigned form)
{
    if (form == 1) return Strings::concat(trigger, " translate");
    if (form == 2) return Strings::concat(trigger, " synthesis");
    return Strings::dup(trigger);
}

// Trigger word of a translate-off key (the text up to the first blank).
char *KeyTrigger(const char *key)
{
    if (!key) return Strings::dup("<unknown>");
    return FirstWord(key);
}

// The flags of the class-extension set (128): every SystemVerilog group on.
constexpr unsigned kClassExtensionFlags = 0xBF;

unsigned KeywordSetFlags(unsigned set)
{
    switch (set) {
    case 1: return 0x01;
    case 2: return 0x03;
    case 4: return 0x07;
    case 8: return 0x0F;
    case 16: return 0x1F;
    case 32: return 0x3F;
    case 512: return 0x203;  // 1364-2001 without the library map and configuration words
    default: return 0;
    }
}

}  // namespace

// ==== Messages ====

MessageType veri_lex::ReportV(MessageType type, LineFileWord location, const char *format, va_list args)
{
    return MessagePrinter::EmitV(type, VeriNode::GetMessageId(format), location, format, args);
}

MessageType veri_lex::Report(MessageType type, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    MessageType result = ReportV(type, CurrentLinefile(nullptr, 0, 1), format, args);
    va_end(args);
    return result;
}

MessageType veri_lex::ReportAt(MessageType type, LineFileWord location, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    MessageType result = ReportV(type, location, format, args);
    va_end(args);
    return result;
}

// ==== Start conditions ====

void veri_lex::PushState(int condition)
{
    int left = CurrentState();
    if ((condition == VERI_SC_BLOCK_COMMENT || condition == VERI_SC_LINE_COMMENT) && IsCaptureBlockingState(left))
        s_capture_allowed = 0;
    if (!VeriFlexPushState(condition)) return;
    if (condition == VERI_SC_MODE_VAMS) veri_file::AddAmsPredefinedMacros();
    if (condition == VERI_SC_BLOCK_COMMENT || condition == VERI_SC_LINE_COMMENT) s_drop_empty_comment = 0;
    if (condition == VERI_SC_BLOCK_COMMENT) {
        s_pragma_comment = 0;
        BeginComment("/*");
    } else if (condition == VERI_SC_LINE_COMMENT) {
        s_pragma_comment = 0;
        BeginComment("//");
    } else if (condition == VERI_SC_PRAGMA_COMMENT) {
        s_pragma_comment = 1;
        s_drop_empty_comment = 1;
    }
    if (IsModeState(condition)) ComputeKeywordFlags();
}

void veri_lex::PopState()
{
    if (VeriFlexStackDepth() <= 0) return;
    int left = CurrentState();
    if (left == VERI_SC_BLOCK_COMMENT) {
        EndCapturedComment("*/");
        s_pragma_comment = 0;
    } else if (left == VERI_SC_LINE_COMMENT) {
        EndCapturedComment("\n");
        s_pragma_comment = 0;
    }
    if (IsCaptureBlockingState(left)) s_capture_allowed = 1;
    VeriFlexPopState();
    if (IsModeState(CurrentState())) ComputeKeywordFlags();
}

int veri_lex::CurrentState() { return VeriFlexCurrentState(); }

unsigned veri_lex::InStartCondition(int condition)
{
    if (CurrentState() == condition) return 1;
    for (int i = 0; i < VeriFlexStackDepth(); i++)
        if (VeriFlexStackAt(i) == condition) return 1;
    return 0;
}

int veri_lex::StateBelowTop() { return VeriFlexStackAt(VeriFlexStackDepth() - 1); }

// ==== Locations ====

namespace {

// Set when the update of a line end with the blanks after it went through the update of a
// match in pushed-back or hidden text, which takes the two parts one after the other.
unsigned s_newline_split = 0;

// The location update of one match (or part of one) of length characters, met with
// pushed-back or hidden text or with a macro expansion open.
void UpdateLocationOfPart(unsigned length, unsigned ends_line)
{
    verilloc.hidden = s_hidden_count ? 1 : 0;
    if (!verilloc.first_column) verilloc.first_column = 1;
    if (!verilloc.last_column) verilloc.last_column = 1;
    // Runs for every match: the stack is nearly always empty already.
    if (!s_pushed_back && (s_macro_counts || s_macro_marks)) ClearMacroExpansionStack();
    if (s_pushed_back && s_pushed_back >= length) {
        // Wholly inside pushed-back text: the location stays that of its cause.
        s_pushed_back -= length;
        s_hidden_count = s_hidden_count > length ? s_hidden_count - length : 0;
        if (ends_line) s_pushed_back_line++;
        PopExhaustedExpansions();
        return;
    }
    verilloc.first_line = verilloc.last_line;
    verilloc.first_column = verilloc.last_column;
    s_token_line = (unsigned)verilloc.last_line;
    if (ends_line) {
        verilloc.last_column = 1;
        verilloc.last_line++;
    } else {
        verilloc.last_column += (int32_t)(length - s_pushed_back);
    }
    s_token_end_column = (unsigned)(ends_line ? verilloc.first_column : verilloc.last_column);
    s_pushed_back = 0;
    s_hidden_count = 0;
    s_pushed_back_line = 0;
}

// The location update of a match met with pushed-back or hidden text or with a macro
// expansion open; kept apart so that the common update saves no registers. A line end with
// the blanks after it (one match of the language modes) moves the location as the line end
// and the blanks would, matched apart.
[[gnu::noinline]] void UpdateLocationAfterExpansion()
{
    const unsigned length = (unsigned)verileng;
    if (length > 1 && veritext[0] == '\n' && veri_lex::CurrentState() >= VERI_SC_MODE_VERILOG_1995 &&
        veri_lex::CurrentState() <= VERI_SC_MODE_VAMS) {
        UpdateLocationOfPart(1, 1);
        UpdateLocationOfPart(length - 1, 0);
        s_newline_split = 1;
        return;
    }
    UpdateLocationOfPart(length, length && veritext[length - 1] == '\n');
}

}  // namespace

void veri_lex::UpdateLocation()
{
    // The common match: no pushed-back or hidden text and no macro expansion open (the
    // expansion marks are made together with the counts and go with them). The token starts
    // where the last one ended (column 1 before any) and ends after its text, or at the
    // start of the next line when it takes the newline.
    if ((s_pushed_back | s_hidden_count) || s_macro_marks) {
        UpdateLocationAfterExpansion();
        return;
    }
    const unsigned length = (unsigned)verileng;
    const int32_t column = verilloc.last_column ? verilloc.last_column : 1;
    verilloc.hidden = 0;
    verilloc.first_line = verilloc.last_line;
    verilloc.first_column = column;
    s_token_line = (unsigned)verilloc.last_line;
    if (length && veritext[length - 1] == '\n') {
        verilloc.last_column = 1;
        verilloc.last_line++;
        s_token_end_column = (unsigned)column;
    } else {
        verilloc.last_column = column + (int32_t)length;
        s_token_end_column = (unsigned)verilloc.last_column;
    }
    s_pushed_back_line = 0;
}

void veri_lex::NewlineAndBlanks()
{
    if (s_newline_split) {
        s_newline_split = 0;
        return;
    }
    // The common update took the match as one run on its line: it ends on the next line,
    // after the blanks, as the blanks alone would have left it there.
    const int32_t blanks = (int32_t)verileng - 1;
    verilloc.first_line = ++verilloc.last_line;
    verilloc.first_column = 1;
    verilloc.last_column = 1 + blanks;
    s_token_line = (unsigned)verilloc.last_line;
    s_token_end_column = (unsigned)verilloc.last_column;
}

void veri_lex::UnmoveColumns(int count)
{
    if (count <= 0 || s_pushed_back) return;
    verilloc.last_column -= count;
    if (verilloc.last_column < 1) verilloc.last_column = 1;
    s_token_end_column = (unsigned)verilloc.last_column;
}

namespace {

void CountNewlines(const char *text, unsigned continuation_only)
{
    if (!text) return;
    unsigned long length = Strings::len(text);
    unsigned count = 0;
    long last = -1;
    for (unsigned long i = 0; i < length; i++) {
        if (text[i] != '\n') continue;
        if (continuation_only) {
            // A backslash ends the line before its newline, or before a carriage return and it.
            const unsigned long before = (i && text[i - 1] == '\r') ? i - 1 : i;
            if (!before || text[before - 1] != '\\') continue;
        } else if (i == length - 1) {
            continue;
        }
        count++;
        last = (long)i;
    }
    if (!count) return;
    if (s_pushed_back) {
        s_pushed_back_line += count;
        return;
    }
    verilloc.last_line += (int32_t)count;
    if (continuation_only || text[length - 1] != '\n') {
        verilloc.last_column -= (int32_t)(last + verilloc.first_column);
        if (verilloc.last_column < 1) verilloc.last_column = 1;
        s_token_end_column = (unsigned)verilloc.last_column;
    }
}

}  // namespace

void veri_lex::CountTokenNewlines(const char *text) { CountNewlines(text, 0); }
void veri_lex::CountContinuationNewlines(const char *text) { CountNewlines(text, 1); }

LineFileWord veri_lex::CurrentLinefile(const char *file, unsigned line, unsigned use_token_line)
{
    if (file) {
        LineFileWord word = LineFile::Encode(file, line);
        if (verilloc.last_line) word = LineFile::WithLineNumber(word, (unsigned)verilloc.last_line);
        s_location_word = word;
        return word;
    }
    if (!s_location_word) return 0;
    LineFileWord word = LineFile::WithLineNumber(s_location_word, use_token_line ? s_token_line : (unsigned)verilloc.last_line);
    word = LineFile::WithFileId(word, verilloc.file_id);
    s_location_word = word;
    return word;
}

unsigned veri_lex::HasLocationWord() { return s_location_word ? 1 : 0; }
unsigned veri_lex::TokenLine() { return s_token_line; }
unsigned veri_lex::TokenEndColumn() { return s_token_end_column; }
unsigned veri_lex::EscapedNameFlag() { return s_escaped_name; }
unsigned veri_lex::NameHashOf(const char *name, unsigned *hash)
{
    if (!name || name != s_hashed_name) return 0;
    *hash = s_name_hash;
    return 1;
}
void veri_lex::SetEscapedNameFlag(unsigned flag) { s_escaped_name = flag; }
unsigned veri_lex::ParamsetFlag() { return s_paramset; }
void veri_lex::SetParamsetFlag(unsigned flag) { s_paramset = flag; }

// ==== Reading and push back ====

int veri_lex::ReadInput(char *dest, int max)
{
    if (!s_stream || !dest || max <= 0 || s_fatal) return 0;
    // A carriage return alone ends a line, as CR LF does.
    const int n = dravik_read_source(s_stream, dest, max, s_held_cr);
    if (n < 0) {
        // A lost stream ends this input: the error, then the end of the analysis.
        MessagePrinter::Emit(MESSAGE_ERROR, nullptr, CurrentLinefile(nullptr, 0, 1), "%s", "input in flex scanner failed");
        s_fatal = 1;
        return -1;
    }
    if (n > 0 && dest[0] && RuntimeVariables::GetInt("dravik_produce_verbose_syntax_error_message"))
        s_captured_lines.Capture(dest, (unsigned long)n);
    return n;
}

void veri_lex::PushBackText(const char *text)
{
    if (!text) return;
    unsigned long length = Strings::len(text);
    if (!length) return;
    if (!s_stream && s_saved_expansions) {
        // The text expander collects what actions push back instead of reading it again.
        char *longer = Strings::concat(s_expander_output, text);
        Strings::free(s_expander_output);
        s_expander_output = longer;
        return;
    }
    if (!VeriFlexInsertText(text, length)) return;
    s_pushed_back += (unsigned)length;
    if (!s_pushed_back_line) s_pushed_back_line = 1;
    if (s_hidden_count) s_hidden_count += (unsigned)length;
}

unsigned veri_lex::PushedBackCount() { return s_pushed_back; }

void veri_lex::NoteMacroExpansion(const char *name, unsigned mark)
{
    if (!name) return;
    if (!s_macro_counts) s_macro_counts = new Map(STRING_HASH);
    if (!s_macro_marks) s_macro_marks = new Map(NUMBER_HASH);
    MapItem *count = s_macro_counts->GetItem(name);
    if (count) s_macro_counts->Insert(count->Key(), (void *)((uintptr_t)count->Value() + 1), 1);
    else s_macro_counts->Insert(Strings::dup(name), (void *)(uintptr_t)1);
    s_macro_marks->Insert((void *)(uintptr_t)mark, s_macro_counts->GetItem(name)->Key(), 0, 1);
}

unsigned veri_lex::MacroExpansionCount(const char *name)
{
    if (!name || !s_macro_counts) return 0;
    return (unsigned)(uintptr_t)s_macro_counts->GetValue(name);
}

const char *veri_lex::LastExpandedMacro()
{
    if (!s_macro_marks || !s_macro_marks->Size()) return nullptr;
    return (const char *)s_macro_marks->GetValueAt(s_macro_marks->Size() - 1);
}
void veri_lex::ClearPushedBack()
{
    s_pushed_back = 0;
    s_hidden_count = 0;
}

// ==== Faults ====

veri_lex::FaultGuard *veri_lex::SetFaultGuard(FaultGuard *guard)
{
    FaultGuard *old = s_guard;
    s_guard = guard;
    return old;
}

void veri_lex::FatalError(const char *message)
{
    MessagePrinter::Emit(MESSAGE_ERROR, nullptr, CurrentLinefile(nullptr, 0, 1), "%s",
                         message ? message : "fatal scanner error");
    s_fatal = 1;
    if (!s_guard) return;
#if DRAVIK_LEX_UNDER_ASAN
    // The frames jumped over leave their stack poisoned unless the sanitizer is told (its
    // interceptor does that for longjmp, which the builtin bypasses).
    __asan_handle_no_return();
#endif
    __builtin_longjmp(s_guard->frame, 1);
}

unsigned veri_lex::HadFatalError() { return s_fatal; }

void veri_lex::AbandonInput()
{
    s_fatal = 1;
    while (s_inputs && s_inputs->Size()) PopInput();
}

// ==== Inputs ====

void veri_lex::ResetState()
{
    s_text_input = 0;
    s_include_depth = 0;
    s_read_file_id = 0;
    s_pushed_back = s_pushed_back_line = s_hidden_count = 0;
    s_token_line = s_token_end_column = 0;
    s_open_begin_keywords = 0;
    s_keyword_flags = 0;
    s_pragma_comment = 0;
    s_pragma_line = 0;
    s_protected_flag = 0;
    s_paramset = 0;
    s_escaped_name = 0;
    Strings::free(s_expander_output);
    s_expander_output = nullptr;
    veri_yacc::SetInMacroExpansion(0);
    s_location_word = 0;
    s_ended_location = 0;
    s_text_location = 0;
    s_fatal = 0;
    s_capture_allowed = 1;
    InitPragmaTriggers();
    s_capture_on = RuntimeVariables::GetInt("veri_preserve_comments") ? 1 : 0;
    ClearMacroExpansionStack();
    Strings::free(s_trigger);
    s_trigger = nullptr;
    veri_preproc::ResetState();
}

// The preprocessing states made fresh for every file and text.
static void FreshPreprocessingState()
{
    ForgetCapturedLines();
    FreeTranslateOffStack();
    s_translate_off_locations = new Array(2);
    s_translate_off_keys = new Array(2);
    s_comments_as_hdl = 0;
    veri_preproc::ClearUndefinedMacroSet();
}

unsigned veri_lex::OpenFile(const char *path)
{
    if (!path) return 0;
    EndScan();
    ResetState();
    dravik_stream *stream = veri_file::OpenFileStream(path);
    if (!stream) {
        if (!FileSystem::IsFile(path)) {
            Report(MESSAGE_ERROR, "cannot open Verilog file '%s'", path);
            return 0;
        }
        stream = new dravik_ifstream(path);
    }
    if (stream->fail()) {
        DeleteStream(stream);
        Report(MESSAGE_ERROR, "cannot open Verilog file '%s'", path);
        return 0;
    }
    Report(MESSAGE_COMMENT, "Analyzing Verilog file '%s'", path);
    delete s_inputs;
    s_inputs = new Array(4);
    VeriFlexClearStack();
    verilloc.first_line = verilloc.first_column = verilloc.last_line = verilloc.last_column = 0;
    s_include_depth = 0;
    s_read_file_id = 0;
    PushInput(stream, path, 0);
    if (s_fatal) {
        EndScan();
        return 0;
    }
    static const int mode_states[] = {VERI_SC_MODE_VERILOG_1995, VERI_SC_MODE_VERILOG_2001, VERI_SC_MODE_SV_2005,
                                      VERI_SC_MODE_SV_2009, VERI_SC_MODE_SV_2012, VERI_SC_MODE_SV_2017,
                                      VERI_SC_MODE_VAMS, VERI_SC_MODE_VERILOG_1995};
    unsigned mode = veri_file::GetAnalysisMode();
    PushState(mode_states[mode > 7 ? 0 : mode]);
    FreshPreprocessingState();
    return 1;
}

unsigned veri_lex::OpenText(const char *text, LineFileWord location, unsigned kind)
{
    if (!text) return 0;
    EndScan();
    ResetState();
    if (location) {
        const char *file = LineFile::GetFileName(location);
        s_location_word = file ? LineFile::Encode(file, LineFile::LineNumber(location)) : location;
    }
    s_text_input = 1;
    s_text_location = location;
    s_stream = nullptr;
    static const char starters[] = {'@', '&', '^', '!'};
    DRAVIK_ASSERT(kind < 4);
    if (kind >= 4) return 0;
    unsigned long length = Strings::len(text);
    char *scanned = Strings::allocate(length + 2);
    scanned[0] = starters[kind];
    memcpy(scanned + 1, text, length + 1);
    yy_buffer_state *buffer = VeriFlexScanBytes(scanned, (int)(length + 1));
    Strings::free(scanned);
    if (!buffer) return 0;
    VeriFlexClearStack();
    verilloc.first_line = verilloc.last_line = 1;
    verilloc.first_column = verilloc.last_column = 1;
    verilloc.file_id = LineFile::FileId(s_location_word);
    static const int starter_states[] = {VERI_SC_START_EXPRESSION, VERI_SC_START_MODULE_ITEM, VERI_SC_START_STATEMENT,
                                         VERI_SC_START_CONFIG_RULE};
    PushState(starter_states[kind]);
    FreshPreprocessingState();
    return 1;
}

int veri_lex::TextStarter(int token)
{
    PopState();
    static const int mode_states[] = {VERI_SC_MODE_VERILOG_1995, VERI_SC_MODE_VERILOG_2001, VERI_SC_MODE_SV_2005,
                                      VERI_SC_MODE_SV_2009, VERI_SC_MODE_SV_2012, VERI_SC_MODE_SV_2017,
                                      VERI_SC_MODE_VAMS, VERI_SC_MODE_VERILOG_1995};
    unsigned mode = veri_file::GetAnalysisMode();
    PushState(mode_states[mode > 7 ? 0 : mode]);
    if (s_text_location) {
        verilloc.first_line = verilloc.last_line = (int32_t)LineFile::LineNumber(s_text_location);
        verilloc.first_column = verilloc.last_column = 0;
        verilloc.file_id = LineFile::FileId(s_text_location);
        s_text_location = 0;
    }
    return token;
}

void veri_lex::PushInput(dravik_stream *stream, const char *path, LineFileWord include_location)
{
    if (!s_inputs) s_inputs = new Array(4);
    InputRecord *record = new InputRecord;
    record->buffer = VeriFlexCurrentBuffer();
    record->stream = s_stream;
    record->first_line = verilloc.first_line;
    record->first_column = verilloc.first_column;
    record->last_line = verilloc.last_line;
    record->last_column = verilloc.last_column;
    record->file_id = verilloc.file_id;
    record->read_file_id = s_read_file_id;
    record->hidden = verilloc.hidden;
    record->pushed_back = s_pushed_back;
    record->pushed_back_line = s_pushed_back_line;
    record->hidden_count = s_hidden_count;
    record->location_word = s_location_word;
    record->absolute = nullptr;
    record->held_cr = s_held_cr;
    s_inputs->InsertLast(record);

    s_stream = stream;
    s_held_cr = 0;
    verilloc.first_line = verilloc.first_column = verilloc.last_line = verilloc.last_column = 1;
    if (path) {
        s_location_word = LineFile::Encode(path, 1);
        verilloc.file_id = LineFile::FileId(s_location_word);
        s_read_file_id = verilloc.file_id;
    }
    s_pushed_back = s_pushed_back_line = s_hidden_count = 0;
    yy_buffer_state *buffer = VeriFlexCreateBuffer(262144);
    if (!buffer || !VeriFlexSwitchToBuffer(buffer)) {
        VeriFlexDeleteBuffer(buffer);
        return;
    }
    if (include_location) veri_file::AddIncludedFile(path, include_location);
    else veri_file::AddAnalyzedFile(path);
}

unsigned veri_lex::PopInput()
{
    DeleteStream(s_stream);
    s_stream = nullptr;
    VeriFlexDeleteBuffer(VeriFlexCurrentBuffer());
    if (!s_inputs || !s_inputs->Size()) return 1;
    InputRecord *record = (InputRecord *)s_inputs->RemoveLast();
    s_ended_location = CurrentLinefile(nullptr, 0, 1);
    if (s_pushed_back) ReportAt(MESSAGE_ERROR, s_ended_location, "unexpected EOF");
    s_pushed_back = record->pushed_back;
    s_pushed_back_line = record->pushed_back_line;
    s_hidden_count = record->hidden_count;
    s_stream = record->stream;
    s_held_cr = record->held_cr;
    verilloc.first_line = record->first_line;
    verilloc.first_column = record->first_column;
    verilloc.last_line = record->last_line;
    verilloc.last_column = record->last_column;
    verilloc.file_id = record->file_id;
    s_read_file_id = record->read_file_id;
    verilloc.hidden = record->hidden;
    s_location_word = record->location_word;
    if (record->buffer) VeriFlexSwitchToBuffer(record->buffer);
    Strings::free(record->absolute);
    delete record;
    if (s_include_depth) {
        PushState(VERI_SC_AFTER_INCLUDE);
        s_include_depth--;
        veri_file::PopIncludeDirs();
    }
    return s_inputs->Size() ? 0 : 1;
}

namespace {

// The absolute path of the file of the id, or null.
char *AbsolutePathOfFile(unsigned file_id)
{
    const char *name = file_id ? LineFile::GetFileNameOfId(file_id) : nullptr;
    return name ? FileSystem::AbsolutePath(name, 1) : nullptr;
}

// 1 when the file of the id has the absolute path.
unsigned IsSameFile(unsigned file_id, const char *absolute)
{
    char *path = absolute ? AbsolutePathOfFile(file_id) : nullptr;
    unsigned same = path && Strings::equal(path, absolute);
    Strings::free(path);
    return same;
}

// 1 when the suspended input is the file of the absolute path; its own path is worked out
// once, so that a chain of includes costs no more than its length for each.
unsigned IsSameFile(InputRecord *record, const char *absolute)
{
    if (!record->absolute) record->absolute = AbsolutePathOfFile(record->read_file_id);
    return record->absolute && absolute && Strings::equal(record->absolute, absolute);
}

// 1 when the file's text opens, after blanks and comments, with `ifndef of a macro defined
// now: a guarded file read again gives nothing, so an include cycle through it ends there.
unsigned OpensWithDefinedGuard(const char *resolved)
{
    dravik_stream *stream = veri_file::OpenFileStream(resolved);
    if (stream && stream->flag_query()) return 0;  // its maker's stream: not read ahead
    if (!stream) stream = new dravik_ifstream(resolved);
    char text[4096];
    int64_t count = 0;
    if (!stream->fail()) {
        stream->read(text, (int32_t)sizeof text - 1);
        count = stream->gcount();
    }
    DeleteStream(stream);
    if (count <= 0) return 0;
    text[count] = 0;
    const char *c = text;
    for (;;) {
        while (*c == ' ' || *c == '\t' || *c == '\n' || *c == '\r' || *c == '\f') c++;
        if (c[0] == '/' && c[1] == '/') {
            c = strchr(c, '\n');
            if (!c) return 0;
        } else if (c[0] == '/' && c[1] == '*') {
            c = strstr(c + 2, "*/");
            if (!c) return 0;
            c += 2;
        } else {
            break;
        }
    }
    if (strncmp(c, "`ifndef", 7) || (c[7] != ' ' && c[7] != '\t')) return 0;
    c += 7;
    while (*c == ' ' || *c == '\t') c++;
    const char *start = c;
    while ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || *c == '_' || (c > start && ((*c >= '0' && *c <= '9') || *c == '$')))
        c++;
    if (c == start || !*c) return 0;
    char *name = Strings::dup(start);
    name[c - start] = 0;
    const unsigned defined = veri_file::IsDefinedMacro(name);
    Strings::free(name);
    return defined;
}

}  // namespace

void veri_lex::IncludeFile(const char *path)
{
    if (!path) return;
    unsigned limit = RuntimeVariables::GetInt("veri_nested_include_file_depth_limit");
    // Without a limit of the user's the nesting still stops: every level holds a buffer.
    if (!limit) limit = 1024;
    if (s_include_depth >= limit) {
        Report(MESSAGE_ERROR, "nested `include file depth limit %d was exceeded", (int)limit);
        return;
    }
    if (s_text_input && (!s_inputs || !s_inputs->Size())) {
        Report(MESSAGE_ERROR, "cannot open include file '%s'", path);
        return;
    }
    char *resolved = veri_file::FindIncludeFile(path, CurrentLinefile(nullptr, 0, 0));
    if (!resolved) {
        Report(MESSAGE_ERROR, "cannot open include file '%s'", path);
        if (Strings::len(path) > 1040)
            Report(MESSAGE_INFO, "previous error may have been caused by a filename that is too long");
        return;
    }
    // A file already being read is not opened again: that would never end (unless its
    // guard macro is defined: read again it gives nothing). Another
    // spelling of the same path ("./a.v") is the same file. The files are those read, not
    // those `line names (a file that names itself another would include itself without end).
    unsigned id = LineFile::LookupFileId(resolved);
    unsigned recursive = id && id == s_read_file_id;
    for (unsigned i = 0; !recursive && id && s_inputs && i < s_inputs->Size(); i++)
        recursive = ((InputRecord *)s_inputs->At(i))->read_file_id == id;
    char *absolute = recursive ? nullptr : FileSystem::AbsolutePath(resolved, 1);
    recursive = recursive || IsSameFile(s_read_file_id, absolute);
    for (unsigned i = 0; !recursive && absolute && s_inputs && i < s_inputs->Size(); i++)
        recursive = IsSameFile((InputRecord *)s_inputs->At(i), absolute);
    Strings::free(absolute);
    if (recursive && !OpensWithDefinedGuard(resolved)) {
        Report(MESSAGE_ERROR, "recursive `include via file '%s'", path);
        Strings::free(resolved);
        return;
    }
    dravik_stream *stream = veri_file::OpenFileStream(resolved);
    if (!stream) stream = new dravik_ifstream(resolved);
    if (stream->fail()) {
        DeleteStream(stream);
        Report(MESSAGE_ERROR, "cannot open include file '%s'", resolved);
        if (s_include_depth > 1001)
            Report(MESSAGE_INFO, "previous error may be due to too many nested include files");
        else if (Strings::len(path) > 1040)
            Report(MESSAGE_INFO, "previous error may have been caused by a filename that is too long");
        Strings::free(resolved);
        return;
    }
    veri_file::PushIncludeDirs(nullptr);
    Report(MESSAGE_INFO, "analyzing included file '%s'", resolved);
    LineFileWord include_location = CurrentLinefile(nullptr, 0, 0);
    PushInput(stream, resolved, include_location);
    s_include_depth++;
    Strings::free(resolved);
}

char *veri_lex::ExpandText(const char *text, unsigned keep_leading_blanks)
{
    if (!text || !*text) return Strings::dup("");
    if (!s_saved_expansions) s_saved_expansions = new Array(2);
    s_saved_expansions->InsertLast(s_expander_output);
    s_expander_output = Strings::dup("");
    // The expansion runs on a text buffer of its own above the suspended input; without a
    // stream, pushed-back text goes to the expander output.
    yy_buffer_state *suspended = VeriFlexCurrentBuffer();
    dravik_stream *stream = s_stream;
    VeriTokenLocation location = verilloc;
    unsigned pushed_back = s_pushed_back, pushed_back_line = s_pushed_back_line, hidden = s_hidden_count;
    s_stream = nullptr;
    unsigned long length = Strings::len(text);
    s_pushed_back = (unsigned)length;
    s_pushed_back_line = 0;
    s_hidden_count = hidden ? (unsigned)length : 0;
    yy_buffer_state *buffer = VeriFlexScanBytes(text, (int)length);
    if (buffer) {
        PushState(VERI_SC_MACRO_TEXT_EXPANSION);
        int token = verilex();
        DRAVIK_ASSERT(token == (-1) || s_fatal);
        PopState();
        VeriFlexDeleteBuffer(VeriFlexCurrentBuffer());
    }
    s_stream = stream;
    verilloc = location;
    s_pushed_back = pushed_back;
    s_pushed_back_line = pushed_back_line;
    s_hidden_count = hidden;
    if (suspended) VeriFlexSwitchToBuffer(suspended);
    char *result = s_expander_output ? s_expander_output : Strings::dup("");
    if (!keep_leading_blanks) {
        const char *p = result;
        while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') p++;
        if (p != result) {
            char *trimmed = Strings::dup(p);
            Strings::free(result);
            result = trimmed;
        }
    }
    DRAVIK_ASSERT(s_saved_expansions && s_saved_expansions->Size());
    s_expander_output = s_saved_expansions && s_saved_expansions->Size() ? (char *)s_saved_expansions->RemoveLast() : nullptr;
    if (s_saved_expansions && !s_saved_expansions->Size()) {
        delete s_saved_expansions;
        s_saved_expansions = nullptr;
    }
    return result;
}

void veri_lex::PreprocessorText()
{
    // Text read to expand macros is copied to the expander output as it is.
    if (CurrentState() == VERI_SC_MACRO_TEXT_EXPANSION && s_saved_expansions) {
        char *longer = Strings::concat(s_expander_output, veritext);
        Strings::free(s_expander_output);
        s_expander_output = longer;
    }
}

int veri_lex::LexAhead()
{
    if (s_lookahead <= 0) {
        s_lookahead = 0;
        return 0;
    }
    s_lookahead = verilex();
    return s_lookahead;
}

void veri_lex::SetLookahead(int token) { s_lookahead = token; }
unsigned veri_lex::IncludeDepth() { return s_include_depth; }
unsigned veri_lex::InputDepth() { return s_inputs ? s_inputs->Size() : 0; }
unsigned veri_lex::IsTextInput() { return s_text_input; }

unsigned veri_lex::EndOfInput()
{
    LineFileWord here = CurrentLinefile(nullptr, 0, 0);
    // Leave the comment and pragma states an input ended in.
    while (CurrentState() == VERI_SC_PRAGMA_COMMENT || CurrentState() == VERI_SC_LINE_COMMENT ||
           CurrentState() == VERI_SC_BLOCK_COMMENT) {
        if (CurrentState() == VERI_SC_BLOCK_COMMENT) ReportAt(MESSAGE_ERROR, here, "block comment was not closed");
        PopState();
    }
    if (s_translate_off_keys && s_translate_off_keys->Size()) {
        unsigned last = s_translate_off_keys->Size() - 1;
        char *trigger = KeyTrigger((const char *)s_translate_off_keys->At(last));
        ReportAt(MESSAGE_WARNING, (LineFileWord)s_translate_off_locations->At(last),
                 "unmatched %s 'translate/synthesis off' pragma found; expected a matching pair with the same keywords",
                 trigger);
        Strings::free(trigger);
        for (unsigned i = 0; i < s_translate_off_keys->Size(); i++)
            Strings::free((const char *)s_translate_off_keys->At(i));
        s_translate_off_keys->Reset();
        s_translate_off_locations->Reset();
        while (InStartCondition(VERI_SC_TRANSLATE_OFF) && VeriFlexStackDepth() > 0) {
            int leaving = CurrentState();
            PopState();
            if (leaving == VERI_SC_TRANSLATE_OFF) break;
        }
    }
    // Preprocessor constructs that end with their input.
    for (;;) {
        int state = CurrentState();
        if (state == VERI_SC_MACRO_BODY) {
            veri_preproc::MacroBodyLine("");  // completes the definition and pops
            continue;
        }
        if (state == VERI_SC_MACRO_ARGUMENTS || state == VERI_SC_MACRO_QUOTED_TEXT) {
            if (state == VERI_SC_MACRO_ARGUMENTS) veri_preproc::UnclosedMacroArguments(here);
            ReportAt(MESSAGE_ERROR, here, "unexpected EOF");
            PopState();
            continue;
        }
        if (state == VERI_SC_TIMESCALE_ARGS || state == VERI_SC_IFDEF_NAME || state == VERI_SC_IFNDEF_NAME ||
            state == VERI_SC_ELSIF_NAME || state == VERI_SC_UNDEF_NAME || state == VERI_SC_SKIPPED_ELSIF_NAME ||
            state == VERI_SC_SKIPPED_IFDEF_NAME || state == VERI_SC_INCLUDE_NAME || state == VERI_SC_USELIB_VALUE ||
            state == VERI_SC_PROTECT_BLOCK || state == VERI_SC_PROTECTED128_REGION) {
            veri_preproc::ConditionalNameMissing();
            PopState();
            continue;
        }
        if (state == VERI_SC_USELIB_OPTIONS) {
            veri_preproc::UselibOptionsEnd(0);
            continue;
        }
        break;
    }
    // States that never reach past the end of their input.
    while (CurrentState() == VERI_SC_BASED_DIGITS || CurrentState() == VERI_SC_EDGE_DESCRIPTORS ||
           CurrentState() == VERI_SC_SKIPPED_ATTRIBUTE || CurrentState() == VERI_SC_AFTER_INCLUDE ||
           CurrentState() == VERI_SC_LIBRARY_INCDIR || CurrentState() == VERI_SC_UDP_TABLE)
        PopState();
    if (s_fatal) {
        AbandonInput();
        return 1;
    }
    if (InStartCondition(VERI_SC_MACRO_TEXT_EXPANSION) || s_text_input) return 1;
    if (!s_inputs || !s_inputs->Size()) return 1;
    if (!s_pushed_back) veri_yacc::SetInMacroExpansion(0);
    if (!PopInput()) {
        ReportAt(MESSAGE_INFO, CurrentLinefile(nullptr, 0, 0), "back to file '%s'",
                 LineFile::GetFileName(s_location_word));
        return 0;
    }
    // The top-level file has ended.
    MessagePrinter::ClearDirectives();
    // One compilation unit per file: it ends with the file once the parser is done with it.
    if (veri_file::GetCompilationUnitMode() == 1) veri_file::EndCompilationUnitAfterScan();
    return 1;
}

int veri_lex::EndOfInputAction()
{
    veri_preproc::EndOfInputChecks(CurrentState());
    return -1;
}

void veri_lex::ParseInput()
{
    // Until the parser pulls them, the tokens are read and dropped; a token no rule accepts
    // is reported as the parser would. A file is parsed into the compilation unit.
    if (!s_text_input) veri_file::GetCompilationUnit(1, nullptr);
    for (;;) {
        int token = verilex();
        if (token <= 0) break;
        if (token == VERI_BLANK) SyntaxErrorHook("syntax error");
        if (TokenHasString(token)) Strings::free(verilval.str);
    }
}

void veri_lex::EndScan()
{
    while (s_inputs && s_inputs->Size()) PopInput();
    if (s_inputs) {
        DeleteStream(s_stream);
        s_stream = nullptr;
    }
    delete s_inputs;
    s_inputs = nullptr;
    if (s_open_begin_keywords) {
        LineFileWord at = LastBeginKeywordsLocation();
        ReportAt(MESSAGE_WARNING, at ? at : CurrentLinefile(nullptr, 0, 1),
                 "unmatched `begin_keywords directive in compilation unit");
        while (s_open_begin_keywords) {
            EndKeywords(1);
            s_open_begin_keywords--;
        }
    }
    while (s_keyword_sets) EndKeywords(0);
    delete s_keyword_locations;
    s_keyword_locations = nullptr;
    VeriFlexDestroy();
    s_stream = nullptr;
    s_include_depth = 0;
    s_read_file_id = 0;
    s_text_input = 0;
    FreeTranslateOffStack();
    ClearMacroExpansionStack();
}

void veri_lex::FreeAll()
{
    EndScan();
    ForgetCapturedLines();
    FreePragmaTriggers();
    FreeAttributeMap(s_pragma_attributes);
    s_pragma_attributes = nullptr;
    if (s_comments) VeriNode::DeleteNodeArray(s_comments);
    s_comments = nullptr;
    Strings::free(s_trigger);
    s_trigger = nullptr;
    veri_preproc::FreeAll();
}

// ==== Keyword sets ====

unsigned veri_lex::KeywordSetOfStartCondition(int condition)
{
    switch (condition) {
    case VERI_SC_MODE_VERILOG_1995: return 1;
    case VERI_SC_MODE_VERILOG_2001: return 2;
    case VERI_SC_MODE_SV_2005: return 4;
    case VERI_SC_MODE_SV_2009: return 8;
    case VERI_SC_MODE_SV_2012: return 16;
    case VERI_SC_MODE_SV_2017: return 32;
    case VERI_SC_MODE_VAMS: return 64;
    default: return 0;
    }
}

unsigned veri_lex::CurrentKeywordSet()
{
    if (s_keyword_sets && s_keyword_sets->Size()) {
        unsigned top = (unsigned)(uintptr_t)s_keyword_sets->GetLast();
        if (top) return top;
    }
    return KeywordSetOfStartCondition(CurrentState());
}

unsigned veri_lex::EnclosingKeywordSet()
{
    unsigned set = KeywordSetOfStartCondition(CurrentState());
    if (s_keyword_sets && s_keyword_sets->Size() >= 2) {
        unsigned below = (unsigned)(uintptr_t)s_keyword_sets->At(s_keyword_sets->Size() - 2);
        if (below) set = below;
    }
    // A configuration inside the class-extension set keeps that set's groups.
    if (set == 128) return kClassExtensionFlags;
    return set == 64 ? 0x02 : KeywordSetFlags(set);
}

void veri_lex::ComputeKeywordFlags()
{
    unsigned set = CurrentKeywordSet();
    switch (set) {
    case 64: s_keyword_flags = EnclosingKeywordSet() | 0x40; break;
    case 128: s_keyword_flags = kClassExtensionFlags; break;
    case 256: s_keyword_flags = EnclosingKeywordSet() | 0x100; break;
    default: s_keyword_flags = KeywordSetFlags(set); break;
    }
}

unsigned veri_lex::KeywordFlags() { return s_keyword_flags; }

void veri_lex::BeginKeywords(unsigned set, LineFileWord location, unsigned version_code)
{
    unsigned mode = veri_file::GetAnalysisMode();
    unsigned edition_mode = set == 2 || set == 512 ? 1 : set == 4 ? 2 : set == 8 ? 3 : set == 16 ? 4 : set == 32 ? 5 : 0;
    if (edition_mode && mode < edition_mode) Report(MESSAGE_INFO, "`begin_keywords used to upgrade the language mode");
    if (!s_keyword_sets) s_keyword_sets = new Array(2);
    s_keyword_sets->InsertLast((void *)(uintptr_t)set);
    if (!s_keyword_codes) s_keyword_codes = new Array(2);
    s_keyword_codes->InsertLast((void *)(uintptr_t)version_code);
    ComputeKeywordFlags();
    if (location) {
        if (!s_keyword_locations) s_keyword_locations = new Array(2);
        s_keyword_locations->InsertLast((void *)location);
    }
}

void veri_lex::EndKeywords(unsigned pop_location)
{
    if (s_keyword_sets) {
        if (s_keyword_sets->Size()) s_keyword_sets->RemoveLast();
        if (!s_keyword_sets->Size()) {
            delete s_keyword_sets;
            s_keyword_sets = nullptr;
        }
    }
    if (s_keyword_codes) {
        if (s_keyword_codes->Size()) s_keyword_codes->RemoveLast();
        if (!s_keyword_codes->Size()) {
            delete s_keyword_codes;
            s_keyword_codes = nullptr;
        }
    }
    ComputeKeywordFlags();
    if (pop_location && s_keyword_locations) {
        if (s_keyword_locations->Size()) s_keyword_locations->RemoveLast();
        if (!s_keyword_locations->Size()) {
            delete s_keyword_locations;
            s_keyword_locations = nullptr;
        }
    }
}

namespace {

// The version texts of begin_keywords, their keyword sets (the sets the keywords extends
// and config push are not among them) and the analysis modes whose keywords they are, indexed
// by code - 1. "1364-2001" reads as the set of "1364-2005" under a code of its own.
const struct {
    unsigned set;
    const char *version;
    unsigned mode;
} kKeywordVersions[] = {{1, "1364-1995", VERILOG_95},
                        {2, "1364-2005", VERILOG_2K},
                        {2, "1364-2001", VERILOG_2K},
                        {512, "1364-2001-noconfig", VERILOG_2K},
                        {4, "1800-2005", SYSTEM_VERILOG_2005},
                        {8, "1800-2009", SYSTEM_VERILOG_2009},
                        {16, "1800-2012", SYSTEM_VERILOG_2012},
                        {32, "1800-2017", SYSTEM_VERILOG},
                        {64, "VAMS-2.3", VERILOG_AMS}};

} // namespace

unsigned veri_lex::BeginKeywordsVersions()
{
    unsigned codes = 0;
    for (unsigned i = 0; s_keyword_codes && i < s_keyword_codes->Size(); i++)
        if (const unsigned code = (unsigned)(uintptr_t)s_keyword_codes->At(i)) codes = (codes << 4) | code;
    // Shifted in innermost last: put the outermost of the kept ones into the low bits.
    unsigned packed = 0;
    for (; codes; codes >>= 4) packed = (packed << 4) | (codes & 0xf);
    return packed;
}

unsigned veri_lex::KeywordSetOfVersion(const char *version)
{
    const unsigned code = KeywordsCodeOfVersion(version);
    return code ? kKeywordVersions[code - 1].set : 0;
}

unsigned veri_lex::KeywordsCodeOfVersion(const char *version)
{
    for (unsigned code = 1; code <= sizeof(kKeywordVersions) / sizeof(kKeywordVersions[0]); code++)
        if (Strings::equal(kKeywordVersions[code - 1].version, version)) return code;
    return 0;
}

const char *veri_lex::KeywordsVersionText(unsigned code)
{
    return code && code <= sizeof(kKeywordVersions) / sizeof(kKeywordVersions[0]) ? kKeywordVersions[code - 1].version
                                                                                 : nullptr;
}

unsigned veri_lex::KeywordsVersionMode(unsigned code)
{
    return code && code <= sizeof(kKeywordVersions) / sizeof(kKeywordVersions[0]) ? kKeywordVersions[code - 1].mode
                                                                                 : (unsigned)VERILOG_KEEP_MODE;
}

unsigned veri_lex::OpenBeginKeywordsCount() { return s_open_begin_keywords; }
void veri_lex::SetOpenBeginKeywordsCount(unsigned count) { s_open_begin_keywords = count; }

LineFileWord veri_lex::LastBeginKeywordsLocation()
{
    return (s_keyword_locations && s_keyword_locations->Size()) ? (LineFileWord)s_keyword_locations->GetLast() : 0;
}

// The class declarations the parser has open: "extends" in a class header finds at least one.
int veri_lex::OpenClassCount() { return (int)veri_yacc::GetClassDepth(); }

// ==== Syntax errors ====

void veri_lex::SyntaxErrorHook(const char *parser_message)
{
    LineFileWord at = CurrentLinefile(nullptr, 0, 1);
    if ((!s_inputs || !s_inputs->Size()) && !s_text_input) {
        // The file has been left: the error names its last token, not the state before it.
        ReportAt(MESSAGE_ERROR, at ? at : s_ended_location, "unexpected EOF");
        return;
    }
    const char *token = (veritext && verileng > 0) ? veritext : "";
    char *shown = nullptr;
    unsigned char first = (unsigned char)*token;
    if (verileng > 0 && (first < 0x20 || first > 0x7e)) {
        const char *format = "non-printable character with the hex value '0x%x'";
        unsigned long n = Strings::len(format) + 8;
        shown = Strings::allocate(n);
        snprintf(shown, n, format, (unsigned)first);
    } else {
        shown = Strings::dup(token);
    }
    unsigned verbose = RuntimeVariables::GetInt("dravik_produce_verbose_syntax_error_message");
    const char *line = (verbose && s_token_end_column) ? s_captured_lines.Line(s_token_line) : nullptr;
    if (line && *line) {
        ReportAt(MESSAGE_INFO, at, "%s", line);
        char *caret = Strings::allocate(s_token_end_column + 1);
        memset(caret, ' ', s_token_end_column - 1);
        caret[s_token_end_column - 1] = '^';
        caret[s_token_end_column] = 0;
        ReportAt(MESSAGE_INFO, at, "%s", caret);
        Strings::free(caret);
    }
    if (char *expected = verbose ? ExpectedTokensText(parser_message) : nullptr) {
        char *longer = Strings::concat(shown, expected);
        Strings::free(expected);
        Strings::free(shown);
        shown = longer;
    }
    // A full parser stack stops the parse at a token that may stand where it belongs: it is
    // named as the place the nesting passed the stack's limit, and the guesses below
    // (attribute, keyword, macro) would only mislead.
    if (parser_message && !strcmp(parser_message, "memory exhausted")) {
        ReportAt(MESSAGE_ERROR, at, "stack overflow on recursion of '%s'; limit of %d was exceeded", shown,
                 veri_yacc::kStackLimit);
        Strings::free(shown);
        return;
    }
    ReportAt(MESSAGE_ERROR, at, "syntax error near '%s'", shown);
    Strings::free(shown);
    unsigned mode = veri_file::GetAnalysisMode();
    if (mode == 1 && !strcmp(token, "(*")) {
        ReportAt(MESSAGE_ERROR, at, "previous syntax error may be due to incorrect attribute placement");
        return;
    }
    if (*token && VeriNode::IsKeyword(token, mode)) {
        ReportAt(MESSAGE_ERROR, at, "%s keyword '%s' used in incorrect context", veri_file::GetModeName(), token);
        return;
    }
    if (s_macro_marks && s_macro_marks->Size()) {
        const char *macro = (const char *)s_macro_marks->GetValueAt(s_macro_marks->Size() - 1);
        LineFileWord defined = veri_file::GetMacroDefinitionLocation(macro);
        if (defined)
            ReportAt(MESSAGE_ERROR, defined, "previous syntax error may be caused by expansion of macro '%s'", macro);
    }
}

// ==== Comments ====

void veri_lex::BeginComment(const char *opening)
{
    if (!s_capture_on || !s_capture_allowed) return;
    if (!s_comments) s_comments = new Array(1);
    VeriCommentNode *node = new VeriCommentNode(CurrentLinefile(nullptr, 0, 1));
    // The reader's order of comments (never 0, which marks a comment it did not read).
    static unsigned read = 0;
    if (!++read) read = 1;
    node->SetReadPosition((unsigned)verilloc.first_column, read);
    node->AppendCommentString(opening);
    s_comments->InsertLast(node);
}

void veri_lex::SetComments(Array *comments)
{
    DRAVIK_ASSERT(!s_comments);
    if (s_comments) VeriNode::DeleteNodeArray(s_comments);
    s_comments = comments;
}

bool veri_lex::HasPendingComments() { return s_comments != nullptr; }

Array *veri_lex::TakeComments()
{
    Array *taken = s_comments;
    s_comments = nullptr;
    return taken;
}

void veri_lex::AppendCommentText(const char *text, unsigned /*end_of_comment*/)
{
    if (!text) return;
    if (InStartCondition(VERI_SC_MACRO_TEXT_EXPANSION) && s_saved_expansions) {
        char *longer = Strings::concat(s_expander_output, text);
        Strings::free(s_expander_output);
        s_expander_output = longer;
        return;
    }
    if (!s_capture_on || !s_capture_allowed || !s_comments || !s_comments->Size()) return;
    ((VeriCommentNode *)s_comments->GetLast())->AppendCommentString(text);
}

void veri_lex::EndCapturedComment(const char *closing)
{
    unsigned drop = s_drop_empty_comment;
    s_drop_empty_comment = 0;
    if (!s_capture_on || !s_capture_allowed || !s_comments || !s_comments->Size()) return;
    VeriCommentNode *last = (VeriCommentNode *)s_comments->GetLast();
    if (!last->IsComplete()) last->AppendCommentString(closing);
    if (!drop) return;
    // A comment that held only pragma words (which are not comment text) leaves no node.
    const char *text = last->GetCommentString();
    const char *p = text ? text + 2 : "";
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') p++;
    if (!text || !*p || !strcmp(p, "*/")) {
        s_comments->RemoveLast();
        delete last;
        if (!s_comments->Size()) {
            delete s_comments;
            s_comments = nullptr;
        }
    }
}

unsigned veri_lex::CommentsAsHdl() { return s_comments_as_hdl; }

void veri_lex::PlainComment(unsigned block)
{
    if (s_comments_as_hdl) return;  // the text after the delimiter is read as source
    PushState(block ? VERI_SC_BLOCK_COMMENT : VERI_SC_LINE_COMMENT);
}

unsigned veri_lex::WordCommentLength()
{
    // Delimiter, blanks, the word and the one blank after it.
    const char *p = veritext + 2;
    while (*p == ' ' || *p == '\t' || *p == '\v' || *p == '\f' || *p == '\r') p++;
    while ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9') || *p == '_') p++;
    return (unsigned)(p - veritext) + 1;
}

void veri_lex::CommentWithWord(unsigned block)
{
    char *word = FirstWord(veritext + 2);
    if (IsPragmaTrigger(word)) {
        PushState(block ? VERI_SC_BLOCK_COMMENT : VERI_SC_LINE_COMMENT);
        Strings::free(s_trigger);
        s_trigger = word;
        PushState(VERI_SC_PRAGMA_COMMENT);
        return;
    }
    Strings::free(word);
    if (s_comments_as_hdl) {
        PushBackText(veritext + 2);
        return;
    }
    PushState(block ? VERI_SC_BLOCK_COMMENT : VERI_SC_LINE_COMMENT);
    AppendCommentText(veritext + 2, 0);
}

void veri_lex::EndLineComment()
{
    AppendCommentText("\n", 1);
    PopState();
    if (CurrentState() == VERI_SC_AFTER_INCLUDE) PopState();
}

void veri_lex::TranslateOffComment(unsigned block, unsigned on)
{
    char *word = FirstWord(veritext + 2);
    unsigned trigger = IsPragmaTrigger(word);
    if (!trigger || on || veri_file::GetIgnoreTranslateOff()) {
        // An "on" outside a region, a non-trigger word or ignored pragmas: an ordinary comment.
        Strings::free(word);
        if (!trigger && s_comments_as_hdl) {
            PushBackText(veritext + 2);
            return;
        }
        PushState(block ? VERI_SC_BLOCK_COMMENT : VERI_SC_LINE_COMMENT);
        AppendCommentText(veritext + 2, 0);
        return;
    }
    Strings::free(s_trigger);
    s_trigger = Strings::dup(word);
    char *key = TranslateKey(word, TranslateForm(veritext));
    Strings::free(word);
    if (!s_translate_off_keys) {
        s_translate_off_keys = new Array(2);
        s_translate_off_locations = new Array(2);
    }
    s_translate_off_locations->InsertLast((void *)CurrentLinefile(nullptr, 0, 1));
    s_translate_off_keys->InsertLast(key);
    PushState(VERI_SC_TRANSLATE_OFF);
    PushState(block ? VERI_SC_BLOCK_COMMENT : VERI_SC_LINE_COMMENT);
}

void veri_lex::TranslateRegionComment(unsigned block, unsigned on)
{
    char *word = FirstWord(veritext + 2);
    if (!IsPragmaTrigger(word) || !s_translate_off_keys) {
        Strings::free(word);
        PushState(block ? VERI_SC_BLOCK_COMMENT : VERI_SC_LINE_COMMENT);
        return;
    }
    char *key = TranslateKey(word, TranslateForm(veritext));
    const char *warning = "unmatched %s 'translate/synthesis off' pragma found; expected a matching pair with the same keywords";
    unsigned ignore_nesting = RuntimeVariables::GetInt("veri_ignore_pragma_nesting");
    if (!on) {
        if (!ignore_nesting) {
            int open = FindTranslateOffKey(key);
            if (open >= 0 && !RuntimeVariables::GetInt("veri_allow_nesting_of_translate_off_pragma_with_same_trigger")) {
                ReportAt(MESSAGE_WARNING, (LineFileWord)s_translate_off_locations->At((unsigned)open), warning, word);
                Strings::free(key);
            } else {
                s_translate_off_locations->InsertLast((void *)CurrentLinefile(nullptr, 0, 1));
                s_translate_off_keys->InsertLast(key);
            }
        } else {
            Strings::free(key);
        }
        Strings::free(word);
        PushState(block ? VERI_SC_BLOCK_COMMENT : VERI_SC_LINE_COMMENT);
        return;
    }
    int found = FindTranslateOffKey(key);
    if (found >= 0) {
        while ((int)s_translate_off_keys->Size() > found + 1) {
            unsigned top = s_translate_off_keys->Size() - 1;
            char *above = KeyTrigger((const char *)s_translate_off_keys->At(top));
            ReportAt(MESSAGE_WARNING, (LineFileWord)s_translate_off_locations->At(top), warning, above);
            Strings::free(above);
            Strings::free((const char *)s_translate_off_keys->RemoveLast());
            s_translate_off_locations->RemoveLast();
        }
        Strings::free((const char *)s_translate_off_keys->RemoveLast());
        s_translate_off_locations->RemoveLast();
        if (!s_translate_off_keys->Size()) {
            PopState();
            Strings::free(key);
            Strings::free(word);
            PushState(block ? VERI_SC_BLOCK_COMMENT : VERI_SC_LINE_COMMENT);
            s_drop_empty_comment = 1;
            return;
        }
    } else if (!ignore_nesting) {
        Report(MESSAGE_WARNING, warning, word);
    }
    Strings::free(key);
    Strings::free(word);
    PushState(block ? VERI_SC_BLOCK_COMMENT : VERI_SC_LINE_COMMENT);
}

int veri_lex::FindTranslateOffKey(const char *key)
{
    if (!key || !s_translate_off_keys) return -1;
    for (unsigned i = s_translate_off_keys->Size(); i-- > 0;)
        if (Strings::equal((const char *)s_translate_off_keys->At(i), key)) return (int)i;
    return -1;
}

unsigned veri_lex::TranslateOffDepth() { return s_translate_off_keys ? s_translate_off_keys->Size() : 0; }

void veri_lex::MessageDirective()
{
    // "// mervel message_off 1234 5678": each id becomes a directive of the printer. The
    // directive stands between design units; inside one it is refused and applies nothing.
    unsigned off = strstr(veritext, "message_off") != nullptr;
    const char *p = strstr(veritext, off ? "message_off" : "message_on") + (off ? 11 : 10);
    if (veri_preproc::InDesignUnit()) {
        Report(MESSAGE_ERROR, "%s pragma cannot be specified inside a design unit", off ? "message_off" : "message_on");
        p = "";
    }
    while (*p) {
        while (*p == ' ' || *p == '\t' || *p == '\v' || *p == '\f' || *p == '\r') p++;
        const char *start = p;
        while (*p >= '0' && *p <= '9') p++;
        if (p == start) break;
        char *id = Strings::allocate((unsigned long)(p - start) + 1);
        memcpy(id, start, (size_t)(p - start));
        id[p - start] = 0;
        if (off) MessagePrinter::MessageOffDirective(id);
        else MessagePrinter::MessageOnDirective(id);
        Strings::free(id);
    }
    PushState(VERI_SC_LINE_COMMENT);
    Strings::free(s_trigger);
    s_trigger = Strings::dup("mervel");
    PushState(VERI_SC_PRAGMA_COMMENT);
}

// ==== Pragma words ====

namespace {

// Under veri_process_pragmas_as_comments a pragma is comment text instead.
unsigned PragmaAsComment()
{
    if (!RuntimeVariables::GetInt("veri_process_pragmas_as_comments")) return 0;
    veri_lex::PopState();
    char *text = Strings::concat(s_trigger, " ", veritext);
    veri_lex::AppendCommentText(text, 0);
    Strings::free(text);
    return 1;
}

}  // namespace

void veri_lex::PragmaAttribute(const char *name, const char *value) { AddPragmaAttribute(name, value); }

void veri_lex::PragmaWord()
{
    if (PragmaAsComment()) return;
    AddPragmaAttribute(veritext, "1");
}

void veri_lex::PragmaWordValue(unsigned with_value)
{
    if (PragmaAsComment()) return;
    const char *p = veritext;
    while ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9') || *p == '_') p++;
    char *name = Strings::allocate((unsigned long)(p - veritext) + 1);
    memcpy(name, veritext, (size_t)(p - veritext));
    name[p - veritext] = 0;
    if (!with_value) {
        Report(MESSAGE_WARNING, "unrecognized value for pragma '%s'", name);
        AddPragmaAttribute(name, "1");
        PushBackText(p);  // the "=" is read again
        Strings::free(name);
        return;
    }
    while (*p == ' ' || *p == '\t' || *p == '\v' || *p == '\f' || *p == '\r' || *p == '=') p++;
    CountContinuationNewlines(p);
    AddPragmaAttribute(name, p);
    Strings::free(name);
}

void veri_lex::PragmaNameValue()
{
    // "map_to_module name"
    const char *p = veritext + 13;
    while (*p == ' ' || *p == '\t' || *p == '\v' || *p == '\f' || *p == '\r') p++;
    AddPragmaAttribute("map_to_module", p);
}

void veri_lex::ReadCommentsAsHdl()
{
    Report(MESSAGE_ERROR, "synthesis directive \"read_comments_as_HDL\" is not supported");
    unsigned long n = Strings::len(veritext);
    s_comments_as_hdl = (n >= 2 && veritext[n - 1] == 'n') ? 1 : 0;
}

namespace {

// The blank-delimited word at p (null at the end), p moved past it and the blanks after.
char *NextPragmaWord(const char *&p)
{
    while (*p == ' ' || *p == '\t') p++;
    const char *start = p;
    while (*p && *p != ' ' && *p != '\t') p++;
    if (p == start) return nullptr;
    char *word = Strings::allocate((unsigned long)(p - start) + 1);
    memcpy(word, start, (size_t)(p - start));
    word[p - start] = 0;
    while (*p == ' ' || *p == '\t') p++;
    return word;
}

} // namespace

void veri_lex::PragmaTargetAttribute(unsigned attribute_form)
{
    if (PragmaAsComment()) return;
    // "infer_mux name" or "attribute name [of] target [is] value": the target is looked up
    // in the parser's present scope, else (for an attribute) as a unit of the work library;
    // a target not declared yet is kept for its scope's end.
    const char *p = veritext + 9;
    char *name = nullptr, *target = nullptr, *value = nullptr;
    if (attribute_form) {
        // A "*/" in the text ends the comment: the rest is read again.
        const char *close = strstr(veritext, "*/");
        char *text = close ? Strings::allocate((unsigned long)(close - p) + 1) : Strings::dup(p);
        if (close) {
            memcpy(text, p, (size_t)(close - p));
            text[close - p] = 0;
        }
        const char *q = text;
        name = NextPragmaWord(q);
        target = NextPragmaWord(q);
        if (target && Strings::equal_nocase(target, "of")) {
            Strings::free(target);
            target = NextPragmaWord(q);
        }
        value = NextPragmaWord(q);
        const unsigned is_form = value && Strings::equal_nocase(value, "is");
        if (is_form) {
            Strings::free(value);
            value = Strings::dup(q);
            // The rest of the line, without trailing blanks.
            unsigned long n = Strings::len(value);
            while (n && (value[n - 1] == ' ' || value[n - 1] == '\t' || value[n - 1] == '\r')) value[--n] = 0;
        }
        if (!is_form && Strings::equal(s_trigger, "exemplar")) {
            char *swap = name;
            name = target;
            target = swap;
        }
        Strings::free(text);
        PopState();
        if (close) PushBackText(close);
    } else {
        name = Strings::dup("infer_mux");
        while (*p == ' ' || *p == '\t') p++;
        target = Strings::dup(p);
    }
    const char *wanted = target ? VeriNode::StripQuotes(target) : nullptr;
    VeriScope *scope = veri_yacc::GetPresentScope();
    VeriIdDef *id = scope && wanted ? scope->Find(wanted) : nullptr;
    if (!id && attribute_form && wanted) {
        VeriLibrary *work = veri_file::GetWorkLibrary();
        VeriModule *unit = work ? work->GetModule(wanted, 1) : nullptr;
        if (unit) id = unit->GetId();
    }
    if (id && name) id->AddPragmaAttribute(name, value);
    else if (scope && name && wanted) veri_yacc::AddPendingAttributePragma(wanted, name, value);
    else if (!scope) Report(MESSAGE_WARNING, "attribute target identifier '%s' not found in this scope", wanted ? wanted : "");
    Strings::free(name);
    Strings::free(target);
    Strings::free(value);
}

void veri_lex::EndPragmaWords()
{
    // A newline inside a block comment is passed over; anything else ends the pragma words.
    if (veritext[0] == '\n' && StateBelowTop() == VERI_SC_BLOCK_COMMENT) return;
    PushBackText(veritext);
    PopState();
}

void veri_lex::AddPragmaAttribute(const char *name, const char *value)
{
    if (!name) return;
    if (!s_pragma_attributes) s_pragma_attributes = new Map(STRING_NOCASE_HASH);
    MapItem *old = s_pragma_attributes->GetItem(name);
    if (old) {
        char *key = (char *)old->Key();
        char *text = (char *)old->Value();
        s_pragma_attributes->RemoveItem(old);
        Strings::free(key);
        Strings::free(text);
    }
    s_pragma_attributes->Insert(Strings::dup(name), Strings::dup(value));
    s_pragma_line = s_pushed_back ? s_pushed_back_line : (unsigned)verilloc.last_line;
}

Map *veri_lex::TakePragmaAttributes()
{
    Map *taken = s_pragma_attributes;
    s_pragma_attributes = nullptr;
    return taken;
}

unsigned veri_lex::GetPendingAttributeLine() { return s_pragma_line; }

void veri_lex::MergePendingAttributes(Map *attributes)
{
    if (!attributes) return;
    if (!s_pragma_attributes) {
        s_pragma_attributes = attributes;
        return;
    }
    MapIterator iter;
    for (iter.First(attributes); MapItem *item = iter.Item(); iter.Next()) {
        AddPragmaAttribute((const char *)item->Key(), (const char *)item->Value());
        Strings::free((const char *)item->Key());
        Strings::free((const char *)item->Value());
    }
    delete attributes;
}

void veri_lex::SetProtectedFlag(unsigned flag) { s_protected_flag = flag ? 1 : 0; }

unsigned veri_lex::TakeProtectedFlag()
{
    unsigned flag = s_protected_flag;
    s_protected_flag = 0;
    return flag;
}

void veri_lex::InitPragmaTriggers()
{
    if (s_pragma_triggers) return;
    s_pragma_triggers = new Set(STRING_HASH, 11);
    static const char *const triggers[] = {"dravik", "exemplar", "synopsys", "mervel", "pragma", "synthesis"};
    for (const char *word : triggers) s_pragma_triggers->Insert(word);
}

void veri_lex::FreePragmaTriggers()
{
    delete s_pragma_triggers;
    s_pragma_triggers = nullptr;
}

void veri_lex::BeginCommentEnvelope()
{
    if (!s_trigger || !Strings::equal_nocase(s_trigger, "pragma")) return;
    PopState();  // the pragma words
    if (CurrentState() == VERI_SC_LINE_COMMENT || CurrentState() == VERI_SC_BLOCK_COMMENT) PopState();
    veri_preproc::BeginCommentEnvelope();
}

unsigned veri_lex::IsPragmaTrigger(const char *word)
{
    if (!word) return 0;
    InitPragmaTriggers();
    return s_pragma_triggers->Get(word) ? 1 : 0;
}

unsigned veri_lex::StartsWithPragmaTrigger(const char *text)
{
    if (!text) return 0;
    char *word = FirstWord(text);
    unsigned result = IsPragmaTrigger(word);
    Strings::free(word);
    return result;
}

// ==== Token actions ====

int veri_lex::TextToken(int token)
{
    verilval.str = Strings::dup(veritext);
    return token;
}

namespace {

// An identifier token of the first length characters of the matched text (the caller knows
// the length: no scan for the end), of the given hash when hashed.
int IdentifierOfLength(unsigned long length, unsigned hashed = 0, unsigned hash = 0)
{
    s_escaped_name = 0;
    char *name = dravik_text::CopyPooledText(veritext, length);
    verilval.str = name;
    s_hashed_name = hashed ? name : nullptr;
    s_name_hash = hash;
    return VERI_IDENTIFIER;
}

}  // namespace

int veri_lex::Identifier() { return IdentifierOfLength((unsigned long)verileng); }

namespace {

// ---- The keyword table ----

enum KeywordAction : uint8_t {
    KW_PLAIN, KW_UNIT, KW_EDGE, KW_TABLE, KW_CONFIG_WORD, KW_MODE_WORD, KW_PARAMSET, KW_ENDPARAMSET,
    KW_CONFIG, KW_ENDCONFIG, KW_INCLUDE, KW_LIBRARY, KW_EXTENDS, KW_UWIRE
};

struct KeywordToken {
    const char *word;
    unsigned length;
    int token;
    unsigned editions;
    KeywordAction action;
};

constexpr KeywordToken kKeywordTokens[] = {
#define VERI_KEYWORD_TOKEN(word, token, editions, action) {word, sizeof(word) - 1, token, editions, KW_##action},
#include "VeriKeywordTokens.def"
#undef VERI_KEYWORD_TOKEN
};

// The words are found by open addressing in a table of 2^kKeywordSlotBits slots, a slot per
// word hash (the STRING_HASH hash, so that a scanner computing it as it reads passes it on).
constexpr unsigned kKeywordSlotBits = 11;
constexpr unsigned kKeywordSlotMask = (1u << kKeywordSlotBits) - 1;
static_assert(sizeof kKeywordTokens / sizeof kKeywordTokens[0] < (1u << kKeywordSlotBits) / 4,
              "the keyword table is kept at most a quarter full");

constexpr bool SameWord(const KeywordToken &a, const KeywordToken &b)
{
    if (a.length != b.length) return false;
    for (unsigned i = 0; i < a.length; i++)
        if (a.word[i] != b.word[i]) return false;
    return true;
}

// A word listed twice would leave its second entry unreachable.
constexpr bool KeywordWordsAreUnique()
{
    constexpr unsigned count = sizeof kKeywordTokens / sizeof kKeywordTokens[0];
    for (unsigned i = 0; i < count; i++)
        for (unsigned j = i + 1; j < count; j++)
            if (SameWord(kKeywordTokens[i], kKeywordTokens[j])) return false;
    return true;
}
static_assert(sizeof kKeywordTokens / sizeof kKeywordTokens[0] == 329, "the keyword words of every edition");
static_assert(KeywordWordsAreUnique(), "each keyword word is listed once");

constexpr unsigned KeywordSlot(unsigned hash) { return (hash * 0x9e3779b1u) >> (32 - kKeywordSlotBits); }

struct KeywordSlots {
    uint32_t hash[1u << kKeywordSlotBits];   // of the word in the slot
    uint16_t entry[1u << kKeywordSlotBits];  // 1 + its index in kKeywordTokens, 0 for none
    constexpr KeywordSlots() : hash(), entry()
    {
        unsigned index = 0;
        for (const KeywordToken &k : kKeywordTokens) {
            const unsigned h = StringKeyHash(k.word, k.length);
            unsigned slot = KeywordSlot(h);
            while (entry[slot]) slot = (slot + 1) & kKeywordSlotMask;
            hash[slot] = h;
            entry[slot] = (uint16_t)++index;
        }
    }
};
constexpr KeywordSlots kKeywordSlots;

// The keyword entry of the word of length characters and that hash; null for an identifier.
[[gnu::always_inline]] inline const KeywordToken *FindKeyword(const char *text, unsigned length, unsigned hash)
{
    for (unsigned slot = KeywordSlot(hash);; slot = (slot + 1) & kKeywordSlotMask) {
        const unsigned entry = kKeywordSlots.entry[slot];
        if (!entry) return nullptr;
        const KeywordToken &k = kKeywordTokens[entry - 1];
        if (kKeywordSlots.hash[slot] == hash && k.length == length && !memcmp(k.word, text, length)) return &k;
    }
}

// Whether a keyword's word is a keyword under the keyword flags and the set they come from
// (under the AMS set the words of both groups test its bit, and uwire under the 1364-2001
// sets follows its setting), without the actions' side effects.
unsigned IsReservedUnder(const KeywordToken &k, unsigned flags, unsigned set)
{
    const unsigned mode_bit = set == 64 ? 0x40u : 0x4u;
    switch (k.action) {
    case KW_PLAIN:
    case KW_PARAMSET:
    case KW_ENDPARAMSET: return !k.editions || (flags & k.editions);
    case KW_UNIT:
    case KW_EDGE:
    case KW_TABLE: return 1;
    case KW_CONFIG_WORD:
    case KW_CONFIG:
    case KW_ENDCONFIG:
    case KW_INCLUDE:
    case KW_LIBRARY: return (flags & 0x202) == 0x2;
    case KW_MODE_WORD: return (flags & mode_bit) != 0;
    case KW_EXTENDS: return (flags & 0x4) != 0;
    case KW_UWIRE:
        return ((set == 2 || set == 512) && RuntimeVariables::GetInt("veri_uwire_is_keyword_under_verilog_2k")) ||
               (flags & mode_bit);
    }
    return 0;
}

// The token of a keyword's word under the keyword set in force (with the action's side
// effects), or 0 when the word is an identifier there.
int KeywordTokenInForce(const KeywordToken &k)
{
    const unsigned flags = s_keyword_flags;
    switch (k.action) {
    case KW_PLAIN: return !k.editions || (flags & k.editions) ? k.token : 0;
    case KW_UNIT: return veri_lex::UnitKeyword(k.token);  // the keyword or the skip's token, never 0
    case KW_EDGE: veri_lex::PushState(VERI_SC_EDGE_DESCRIPTORS); return k.token;
    case KW_TABLE: veri_lex::PushState(VERI_SC_UDP_TABLE); return k.token;
    case KW_CONFIG_WORD: return veri_lex::ConfigWordsAreKeywords() ? k.token : 0;
    case KW_MODE_WORD:
    case KW_UWIRE: return IsReservedUnder(k, flags, veri_lex::CurrentKeywordSet()) ? k.token : 0;
    case KW_PARAMSET:
    case KW_ENDPARAMSET:
        s_paramset = k.action == KW_PARAMSET ? 1 : 0;
        return flags & k.editions ? k.token : 0;
    case KW_CONFIG:
        if (!veri_lex::ConfigWordsAreKeywords()) return 0;
        if (!(flags & 0x100)) veri_lex::BeginKeywords(256, 0);
        return k.token;
    case KW_ENDCONFIG:
        if (!veri_lex::ConfigWordsAreKeywords()) return 0;
        if (flags & 0x100) veri_lex::EndKeywords(0);
        return k.token;
    case KW_INCLUDE:
        if (!veri_lex::ConfigWordsAreKeywords()) return 0;
        veri_lex::PushState(VERI_SC_LIBRARY_INCDIR);
        return k.token;
    case KW_LIBRARY:
        if (veri_lex::ConfigWordsAreKeywords())
            veri_lex::Report(MESSAGE_WARNING, "keyword '%s' cannot be used as an identifier", "library");
        return 0;
    case KW_EXTENDS:
        if (!(flags & 0x4)) return 0;
        if (veri_lex::OpenClassCount() <= 0) veri_lex::BeginKeywords(128, 0);
        return k.token;
    }
    return 0;
}

}  // namespace

int veri_lex::Word()
{
    const unsigned length = (unsigned)verileng;
    const unsigned hash = StringKeyHash(veritext, length);
    if (const KeywordToken *k = FindKeyword(veritext, length, hash))
        if (int token = KeywordTokenInForce(*k)) return token;
    return IdentifierOfLength(length, 1, hash);
}

int veri_lex::WordOfHash(unsigned hash)
{
    const unsigned length = (unsigned)verileng;
    if (const KeywordToken *k = FindKeyword(veritext, length, hash)) {
        if (k->action != KW_PLAIN) return 0;
        if (!k->editions || (s_keyword_flags & k->editions)) return k->token;
    }
    return IdentifierOfLength(length, 1, hash);
}

int veri_lex::KeywordUnderVersions(const char *word, unsigned versions, unsigned mode)
{
    if (!word) return -1;
    const unsigned length = (unsigned)Strings::len(word);
    const KeywordToken *k = FindKeyword(word, length, StringKeyHash(word, length));
    if (!k) return -1;
    // The innermost version's set, and the one around it (which the AMS set extends); the
    // mode's own set where there is none.
    unsigned set = 0, enclosing = 0;
    for (; versions; versions >>= 4) {
        const unsigned code = versions & 0xf;
        if (!code || code > sizeof(kKeywordVersions) / sizeof(kKeywordVersions[0])) continue;
        enclosing = set;
        set = kKeywordVersions[code - 1].set;
    }
    unsigned mode_set = 0;
    for (const auto &version : kKeywordVersions)
        if (version.mode == mode) {
            mode_set = version.set;
            break;
        }
    if (!set) set = mode_set;
    if (!set) return -1;
    if (!enclosing) enclosing = mode_set;
    const unsigned flags =
        set == 64 ? (enclosing == 64 ? 0x02 : KeywordSetFlags(enclosing)) | 0x40 : KeywordSetFlags(set);
    return IsReservedUnder(*k, flags, set) ? 1 : 0;
}

// ==== Common tokens without the matcher ====

namespace {

// Character classes of the common-token reader.
enum : uint8_t {
    CC_BLANK = 1,        // {BLANK}
    CC_NEWLINE = 2,
    CC_LETTER = 4,       // {LETTER}: starts a word
    CC_DIGIT = 8,        // starts a decimal number
    CC_WORD_REST = 16,   // {IDCHAR}: goes on with a word
    CC_DIGITS_REST = 32, // goes on with a number's digits ([0-9_])
    CC_AFTER_WORD = 64,  // after a word, leaves it to the matcher: a grave accent (a glued
                         // macro use) or NUL (the end of the buffer, or a NUL byte)
    CC_AFTER_DIGITS = 128  // after digits, leaves them to the matcher: an {IDCHAR} (a time
                           // literal, an exponent, an AMS scale letter), a point (a real
                           // number), a grave accent (a glued word) or NUL
};

struct CharClasses {
    uint8_t of[256];
    constexpr CharClasses() : of()
    {
        for (unsigned c : {' ', '\t', '\v', '\f', '\r'}) of[c] |= CC_BLANK;
        of[(unsigned)'\n'] |= CC_NEWLINE;
        for (unsigned c = 0; c < 256; c++) {
            const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
            const bool digit = c >= '0' && c <= '9';
            if (letter) of[c] |= CC_LETTER;
            if (digit) of[c] |= CC_DIGIT | CC_DIGITS_REST;
            if (letter || digit || c == '$') of[c] |= CC_WORD_REST | CC_AFTER_DIGITS;
        }
        of[(unsigned)'_'] |= CC_DIGITS_REST;
        for (unsigned c : {'`', '\0'}) of[c] |= CC_AFTER_WORD | CC_AFTER_DIGITS;
        of[(unsigned)'.'] |= CC_AFTER_DIGITS;
    }
};
constexpr CharClasses kCharClasses;

// The one-character operators and punctuation of every language mode, each with the
// characters that may follow it in a longer token of some rule ("(*", "<=", "[ =", "*/"),
// and NUL (the end of the buffer): before one of those the matcher reads the token.
struct CommonOperator {
    int token;
    uint64_t longer[2];  // bit c of the characters 0 to 127
};

constexpr CommonOperator MakeCommonOperator(int token, const char *longer)
{
    CommonOperator op{token, {1, 0}};
    for (const char *p = longer; *p; p++) op.longer[(unsigned)*p / 64] |= uint64_t(1) << ((unsigned)*p % 64);
    return op;
}

struct CommonOperators {
    CommonOperator op[25];
    uint8_t index[256];  // 1 + the index in op of a character, 0 for none
    constexpr CommonOperators() : op(), index()
    {
        struct Entry {
            char c;
            int token;
            const char *longer;
        };
        const Entry entries[] = {
            {'(', VERI_LPAREN, "*"},   {')', VERI_RPAREN, ""},    {';', VERI_SEMI, ""},      {',', VERI_COMMA, ""},
            {'{', VERI_LBRACE, ""},    {'}', VERI_RBRACE, ""},    {']', VERI_RBRACK, ""},    {'?', VERI_QUESTION, ""},
            {'[', VERI_LBRACK, "*+=- \t\v\f\r"},                 {'=', VERI_EQUAL, "=>?"},  {':', VERI_COLON, ":="},
            {'.', VERI_DOT, "*"},      {'@', VERI_AT, "@"},       {'#', VERI_POUND, "#-="},  {'<', VERI_LT, "=<-+"},
            {'>', VERI_GT, "=>"},
            {'+', VERI_PLUS, "+:="},   {'-', VERI_MINUS, "-:=>"}, {'*', VERI_MUL, "*>)=/"},  {'!', VERI_LOGNOT, "=?"},
            {'~', VERI_REDNOT, "&|^"}, {'&', VERI_REDAND, "&="},  {'|', VERI_REDOR, "|-="},  {'^', VERI_REDXOR, "~="},
            {'%', VERI_MOD, "="},
        };
        unsigned n = 0;
        for (const Entry &e : entries) {
            op[n] = MakeCommonOperator(e.token, e.longer);
            index[(unsigned char)e.c] = (uint8_t)++n;
        }
    }
};
constexpr CommonOperators kCommonOperators;

// The two-character operators of every language mode, each with the characters that may
// follow it in a longer token ("===", "<<=", "->>"), and NUL.
struct CommonPair {
    char second;
    CommonOperator op;
};

struct CommonPairs {
    CommonPair pair[17];
    uint8_t start[256];  // the index in pair of the first pair of a first character
    uint8_t count[256];  // the number of pairs of a first character
    constexpr CommonPairs() : pair(), start(), count()
    {
        struct Entry {
            const char *text;
            int token;
            const char *longer;
        };
        // Pairs of one first character stand together.
        const Entry entries[] = {
            {">=", VERI_GEQ, ""},     {">>", VERI_RSHIFT, ">="},    {"<=", VERI_LEQ, ""},
            {"<<", VERI_LSHIFT, "<="}, {"==", VERI_LOGEQ, "=?"},    {"=>", VERI_LEADTO, ""},
            {"!=", VERI_LOGNEQ, "=?"}, {"&&", VERI_LOGAND, "&"},    {"||", VERI_LOGOR, ""},
            {"~&", VERI_REDNAND, ""},  {"~|", VERI_REDNOR, ""},     {"~^", VERI_REDXNOR, ""},
            {"^~", VERI_REDXNOR, ""},  {"*>", VERI_ALLPATH, ""},    {"->", VERI_RIGHTARROW, ">"},
            {"-:", VERI_PARTSELECT_DOWN, ""},                       {"+:", VERI_PARTSELECT_UP, ""},
        };
        unsigned n = 0;
        for (const Entry &e : entries) {
            const unsigned char c = (unsigned char)e.text[0];
            if (!count[c]) start[c] = (uint8_t)n;
            count[c]++;
            pair[n++] = {e.text[1], MakeCommonOperator(e.token, e.longer)};
        }
    }
};
constexpr CommonPairs kCommonPairs;

// 1 when c may go on with a longer token after the operator.
inline bool MayBeLonger(const CommonOperator &op, unsigned char c)
{
    return c >= 128 ? false : (op.longer[c / 64] >> (c % 64)) & 1;
}

// The two-character operator of the characters at p, or null.
inline const CommonPair *PairAt(const char *p)
{
    const unsigned char c = (unsigned char)p[0];
    for (unsigned i = kCommonPairs.start[c], end = i + kCommonPairs.count[c]; i < end; i++)
        if (kCommonPairs.pair[i].second == p[1]) return &kCommonPairs.pair[i];
    return nullptr;
}

}  // namespace

unsigned veri_lex::ScanCommonToken(char *text, int condition, CommonToken *found)
{
    const bool ams_mode = condition == VERI_SC_MODE_VAMS;
    found->start = text;
    if ((s_pushed_back | s_hidden_count) || s_macro_marks) return COMMON_NONE;
    // Blanks and line ends: the location moves as their matches would move it ({BLANK}+,
    // \n, and \n{BLANK}+ with NewlineAndBlanks), the last one giving the token fields.
    const uint8_t *cc = kCharClasses.of;
    char *p = text;
    int32_t line = verilloc.last_line;
    int32_t column = verilloc.last_column ? verilloc.last_column : 1;
    int32_t first_line = 0, first_column = 0, end_column = 0;
    for (;;) {
        const uint8_t c = cc[(unsigned char)*p];
        if (c & CC_BLANK) {
            const char *start = p;
            do p++;
            while (cc[(unsigned char)*p] & CC_BLANK);
            first_line = line;
            first_column = column;
            column += (int32_t)(p - start);
            end_column = column;
        } else if (c & CC_NEWLINE) {
            const char *start = ++p;
            while (cc[(unsigned char)*p] & CC_BLANK) p++;
            if (p == start) {
                first_line = line;
                first_column = column;
                end_column = column;
                column = 1;
            } else {
                first_line = line + 1;
                first_column = 1;
                column = 1 + (int32_t)(p - start);
                end_column = column;
            }
            line++;
        } else {
            break;
        }
    }
    char *start = p;
    unsigned kind = COMMON_NONE;
    const uint8_t c = cc[(unsigned char)*p];
    if (c & CC_LETTER) {
        // A word, unless a macro use is glued to it, it may run into the next buffer, or it
        // is "library" (a rule of its own reads the library name after it).
        unsigned hash = 5381;
        do hash = hash * 33 + (unsigned char)*p++;
        while (cc[(unsigned char)*p] & CC_WORD_REST);
        if (!(cc[(unsigned char)*p] & CC_AFTER_WORD) && !(p - start == 7 && !memcmp(start, "library", 7))) {
            found->hash = hash;
            kind = COMMON_WORD;
        }
    } else if (c & CC_DIGIT) {
        do p++;
        while (cc[(unsigned char)*p] & CC_DIGITS_REST);
        if (!(cc[(unsigned char)*p] & CC_AFTER_DIGITS)) kind = COMMON_NUMBER;
    } else if (*p == '\'') {
        // A base ("'h", "'sb"): its digits follow in the condition of based digits.
        char *q = p + 1;
        if (*q == 's' || *q == 'S') q++;
        const char letter = (char)(*q | 0x20);
        if (letter == 'b' || letter == 'o' || letter == 'd' || letter == 'h') {
            p = q + 1;
            kind = COMMON_BASE;
        }
    } else if (const unsigned index = kCommonOperators.index[(unsigned char)*p]) {
        const unsigned char next = (unsigned char)p[1];
        if (!MayBeLonger(kCommonOperators.op[index - 1], next)) {
            // In the AMS mode a point before a letter starts a member name.
            if (!(*p == '.' && ams_mode)) {
                found->token = kCommonOperators.op[index - 1].token;
                p++;
                kind = COMMON_OPERATOR;
            }
        } else if (const CommonPair *pair = PairAt(p)) {
            if (!MayBeLonger(pair->op, (unsigned char)p[2])) {
                found->token = pair->op.token;
                p += 2;
                kind = COMMON_OPERATOR;
            }
        }
    }
    if (kind) {
        // The token's own update: it starts where the layout ended.
        first_line = line;
        first_column = column;
        column += (int32_t)(p - start);
        end_column = column;
        found->start = start;
        found->end = p;
    } else {
        found->start = start;
        if (start == text) return COMMON_NONE;
    }
    verilloc.hidden = 0;
    verilloc.first_line = first_line;
    verilloc.first_column = first_column;
    verilloc.last_line = line;
    verilloc.last_column = column;
    s_token_line = (unsigned)first_line;
    s_token_end_column = (unsigned)end_column;
    s_pushed_back_line = 0;
    return kind;
}

int veri_lex::SystemName()
{
    verilval.str = Strings::dup(veritext + 1);
    return VERI_SYSTEM_TASK;
}

int veri_lex::EscapedIdentifier()
{
    char *text = Strings::dup(veritext);
    unsigned long length = Strings::len(text);
    char last = text[length - 1];
    if (length > 1 && (last == ' ' || last == '\t' || last == '\n' || last == '\r' || last == '\v' || last == '\f'))
        text[--length] = 0;
    const char *name = text + 1;
    for (const char *p = name; *p; p++) {
        unsigned char c = (unsigned char)*p;
        if (c < 0x20 || c > 0x7e) {
            Report(MESSAGE_ERROR, "non-printable character 0x%x in escaped identifier", (unsigned)c);
            break;
        }
    }
    if (RuntimeVariables::GetInt("veri_preserve_true_escaped_names") && VeriNode::NeedsEscaping(name))
        verilval.str = Strings::concat(text, " ");
    else
        verilval.str = Strings::dup(name);
    Strings::free(text);
    s_escaped_name = 1;
    s_hashed_name = nullptr;
    return VERI_IDENTIFIER;
}

int veri_lex::StringLiteral()
{
    CountContinuationNewlines(veritext);
    // The token may hold NUL bytes: its length is the match's, not the C string's.
    unsigned long length = (unsigned long)verileng;
    char *value = Strings::allocate(length);
    memcpy(value, veritext + 1, length - 2);
    value[length - 2] = 0;
    verilval.str = value;
    return VERI_STRING_LITERAL;
}

int veri_lex::DecimalNumber()
{
    RemoveUnderscores(veritext);
    int overflow = 0;
    // Up to nine digits (nearly every number) fit in 32 bits without a check; longer texts
    // take the full conversion.
    uint32_t bits = 0;
    unsigned length = 0;
    while (length < 10 && veritext[length] >= '0' && veritext[length] <= '9')
        bits = bits * 10 + (uint32_t)(veritext[length++] - '0');
    if (length > 9 || veritext[length]) bits = Strings::dec_to_uint32(veritext, &overflow);
    int32_t value = (int32_t)bits;
    verilval.ival = value;
    if (overflow)
        Report(MESSAGE_ERROR, "decimal constant %s should be smaller than 2147483648; using %d instead", veritext, value);
    else if (value < 0)
        Report(MESSAGE_WARNING, "overflow of 32-bit signed integer %s; using %d instead", veritext, value);
    return VERI_NUM;
}

int veri_lex::RealNumber(unsigned without_fraction)
{
    if (without_fraction) {
        Report(MESSAGE_ERROR, "digits must follow decimal point in real %s", veritext);
        char *to = veritext;
        for (const char *from = veritext; *from; from++)
            if (*from != '_' && *from != '.') *to++ = *from;
        *to = 0;
    } else {
        RemoveUnderscores(veritext);
    }
    int error = 0;
    verilval.dval = Strings::atof(veritext, &error);
    if (error) Report(MESSAGE_ERROR, "illegal real number %s", veritext);
    return VERI_REAL_NUM;
}

int veri_lex::AmsRealNumber()
{
    verilval.str = Strings::dup(veritext);
    RemoveUnderscores(verilval.str);
    return VERI_AMS_REAL_NUM;
}

int veri_lex::AmsMemberName()
{
    if (s_paramset) {
        verilval.str = Strings::dup(veritext + 1);
        return VERI_DOT_IDENTIFIER;
    }
    char *name = Strings::dup(veritext + 1);
    PushBackText(name);
    Strings::free(name);
    veritext[1] = 0;
    return VERI_DOT;
}

int veri_lex::BasedDigits()
{
    PopState();
    if (veritext[0] == '_') Report(MESSAGE_WARNING, "illegal leading underscore character in based number '%s'", veritext);
    verilval.str = Strings::dup(veritext);
    return VERI_BASED_NUM;
}

int veri_lex::EdgeDescriptor()
{
    char *value = Strings::allocate(Strings::len(veritext) + 1);
    char *to = value;
    for (const char *p = veritext; *p; p++)
        if (*p != '[' && *p != ']' && *p != ' ' && *p != '\t' && *p != '\v' && *p != '\f' && *p != '\r') *to++ = *p;
    *to = 0;
    verilval.str = value;
    PopState();
    return VERI_EDGE_DESCRIPTOR;
}

int veri_lex::UdpValue()
{
    char c = veritext[0];
    if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
    if (c == 'z') {
        Report(MESSAGE_WARNING, "'z' value in UDP table entry is illegal and will be treated as 'x'");
        c = 'x';
    }
    verilval.cval = c;
    return VERI_UDP_VALUE;
}

int veri_lex::UdpEdge()
{
    CountTokenNewlines(veritext);
    char *text = Strings::allocate(Strings::len(veritext) + 1);
    char *to = text;
    for (const char *p = veritext; *p; p++)
        if (*p != ' ' && *p != '\t' && *p != '\v' && *p != '\f' && *p != '\r' && *p != '\n') *to++ = *p;
    *to = 0;
    Strings::to_lower(text);
    char code = VeriNode::GetUdpEdgeCode(text);
    if (!code) {
        Report(MESSAGE_ERROR, "illegal character %s in UDP table", text);
        code = '*';
    }
    Strings::free(text);
    verilval.cval = code;
    return VERI_UDP_EDGE;
}

int veri_lex::LibraryWithName()
{
    const char *p = veritext + 7;
    if (!ConfigWordsAreKeywords()) {
        // Not a keyword here: the name is read again as the next token.
        char *rest = Strings::dup(p);
        CountTokenNewlines(veritext);
        PushBackText(rest);
        Strings::free(rest);
        veritext[7] = 0;
        return IdentifierOfLength(7);
    }
    CountTokenNewlines(veritext);
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') p++;
    char *name = Strings::dup(*p == '\\' ? p + 1 : p);
    unsigned long n = Strings::len(name);
    if (*p == '\\' && n) {
        char last = name[n - 1];
        if (last == ' ' || last == '\t' || last == '\n' || last == '\r' || last == '\v' || last == '\f') name[n - 1] = 0;
    }
    verilval.str = name;
    PushState(VERI_SC_LIBRARY_INCDIR);
    return VERI_LIBRARY;
}

int veri_lex::UnitKeyword(int token)
{
    // The protected-unit flag does not carry over from text before the keyword.
    int first_line = verilloc.first_line, first_column = verilloc.first_column;
    s_protected_flag = 0;
    // A library file read for resolution may skip a unit nobody wants; the hooks read the
    // unit name ahead.
    if (veri_file::SkipFilteredUnit(token) || !veri_file::SkipUnwantedLibraryUnit()) return veri_file::SkipUnitText();
    verilloc.first_line = first_line;
    verilloc.first_column = first_column;
    return token;
}

int veri_lex::BracketBeforeBlanks()
{
    char *rest = Strings::dup(veritext + 1);
    PushBackText(rest);
    Strings::free(rest);
    veritext[1] = 0;
    return VERI_LBRACK;
}

unsigned veri_lex::AttributeOpener()
{
    if (!RuntimeVariables::GetInt("veri_ignore_attributes")) return 1;
    PushState(VERI_SC_SKIPPED_ATTRIBUTE);
    return 0;
}

int veri_lex::Directive()
{
    veri_preproc::Directive(veritext);
    return 0;
}
