// The hand-written half of the VHDL scanner: the state around the generated matcher of
// vhdl_lex.l (inputs, the file stack, locations, push back, the edition state, the end of the
// input, the verbose line capture) and the rule actions that convert literals.
#include "vhdl_lex.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Array.h"
#include "BlockPool.h"
#include "FileSystem.h"
#include "KernelAssert.h"
#include "Message.h"
#include "PooledText.h"
#include "RuntimeVariables.h"
#include "SourceLineCapture.h"
#include "Strings.h"
#include "VhdlLibrary.h"
#include "VhdlTokens.h"
#include "VhdlTreeNode.h"
#include "dravik_stream.h"
#include "vhdl_file.h"
#include "vhdl_yacc.h"

VhdlTokenValue vhdllval;
VhdlTokenLocation vhdllloc;
unsigned long vhdl_lex::_pushed_back = 0;
unsigned vhdl_lex::_fatal = 0;
unsigned long vhdl_lex::_protected_count = 0;

namespace {

// One started file: what was current before it.
struct FileEntry {
    yy_buffer_state *buffer;
    LineFileWord line_word;
    dravik_stream *stream;
    VhdlTokenLocation location;
};

// ---- Input ----
dravik_stream *s_stream = nullptr;
yy_buffer_state *s_buffer = nullptr;     // the current buffer
Array *s_file_stack = nullptr;           // FileEntry*; null in string mode and when idle
unsigned s_string_mode = 0;
LineFileWord s_given_location = 0;       // of a string, until its start token
unsigned s_at_end = 0;                   // the input has ended: no more matching
vhdl_lex::FaultGuard *s_guard = nullptr;

// ---- Locations ----
LineFileWord s_line_word = 0;
// Whether store-supplied text is being scanned.
unsigned s_protected_text = 0;

// ---- Tokens ----
int s_last_token = 0;
int s_dialect_state = VHDL_SC_VHDL93;
// The edition bit of that state, asked of every word.
unsigned s_edition_bit = VHDL_IN_93;
// Decimal literals convert at 64 bits (VHDL-2019, and while the standard package is read).
unsigned s_decimal64 = 0;

// ---- Source lines of the last chunk read, for verbose syntax errors ----
// A line keeps its first 4 KiB, so that a long line is not copied again with every chunk.
constexpr unsigned long kLongestCapturedLine = 4096;
SourceLineCapture s_captured_lines(kLongestCapturedLine);

void DeleteStream(dravik_stream *stream)
{
    if (stream && !stream->flag_query()) delete stream;
}

// The edition state of the analysis dialect.
int DialectStateOf(int dialect)
{
    switch (dialect) {
    case 6: return VHDL_SC_ALL_DIALECTS;
    case 1: return VHDL_SC_VHDL87;
    case 2: return VHDL_SC_VHDL2000;
    case 3: return VHDL_SC_VHDL2008;
    case 4: return VHDL_SC_VHDL2019;
    default: return VHDL_SC_VHDL93;
    }
}

// Makes the edition state of the analysis dialect the one in force.
void TakeDialectState()
{
    s_dialect_state = DialectStateOf(vhdl_file::GetAnalysisDialect());
    switch (s_dialect_state) {
    case VHDL_SC_ALL_DIALECTS: s_edition_bit = VHDL_IN_ALL_DIALECTS; break;
    case VHDL_SC_VHDL2019: s_edition_bit = VHDL_IN_2019; break;
    case VHDL_SC_VHDL2008: s_edition_bit = VHDL_IN_2008; break;
    case VHDL_SC_VHDL2000: s_edition_bit = VHDL_IN_2000; break;
    case VHDL_SC_VHDL87: s_edition_bit = VHDL_IN_87; break;
    default: s_edition_bit = VHDL_IN_93; break;
    }
}

unsigned DecimalsAt64Bits()
{
    if (VhdlNode::IsVhdl2019()) return 1;
    // The standard package declares 64-bit ranges (universal_integer, TIME) in every edition.
    const VhdlLibrary *work = vhdl_file::GetWorkLib();
    return (work && Strings::equal(work->Name(), "std")) ? 1 : 0;
}

// The per-input state, made fresh for a file or a string and by the clean-up after a parse.
void ResetInput(unsigned string_mode, LineFileWord given_location)
{
    s_string_mode = string_mode;
    s_given_location = given_location;
    vhdl_lex::_pushed_back = 0;
    s_last_token = 0;
    s_at_end = 0;
    vhdl_lex::_fatal = 0;
    s_decimal64 = DecimalsAt64Bits();
    s_captured_lines.Clear();
    vhdl_lex::_protected_count = 0;
    s_protected_text = 0;
    vhdl_lex::ResetPeriphery();
    vhdl_lex::ResetProtect();
}

// Runs body with a fault target set; 0 when a fault of the scanner machinery ended it.
template <class Body>
[[gnu::noinline]] unsigned Guarded(Body body)
{
    vhdl_lex::FaultGuard guard;
    vhdl_lex::FaultGuard *outer = vhdl_lex::SetFaultGuard(&guard);
    if (__builtin_setjmp(guard.frame)) {
        vhdl_lex::SetFaultGuard(outer);
        return 0;
    }
    body();
    vhdl_lex::SetFaultGuard(outer);
    return 1;
}

// The text of a match without its underscores, letters upper-cased (a new kernel string).
char *CleanedLiteral(const char *text, int length)
{
    char *copy = Strings::allocate((unsigned long)length);
    char *out = copy;
    for (int i = 0; i < length; i++) {
        char c = text[i];
        if (c == '_') continue;
        if (c >= 'a' && c <= 'z') c = (char)(c - ('a' - 'A'));
        *out++ = c;
    }
    *out = 0;
    return copy;
}

// A decimal number of the digits from text to end, saturating at limit.
unsigned long long ReadDecimal(const char *text, const char *end, unsigned long long limit)
{
    unsigned long long value = 0;
    for (const char *p = text; p < end && *p >= '0' && *p <= '9'; p++) {
        const unsigned digit = (unsigned)(*p - '0');
        if (value > (limit - digit) / 10) return limit;
        value = value * 10 + digit;
    }
    return value;
}

// The value of a digit or letter (A is 10); 36 for anything else.
unsigned DigitValue(char c)
{
    if (c >= '0' && c <= '9') return (unsigned)(c - '0');
    if (c >= 'A' && c <= 'Z') return (unsigned)(c - 'A' + 10);
    return 36;
}

// base to the power n, modulo 2 to the 64.
unsigned long long PowerModulo64(unsigned long long base, unsigned long long n)
{
    unsigned long long result = 1;
    while (n) {
        if (n & 1) result *= base;
        base *= base;
        n >>= 1;
    }
    return result;
}

// A fault of the scanner machinery, whose text no catalogue entry holds.
void ReportAtLine(const char *text)
{
    VhdlTreeNode node(s_line_word);
    node.Error("%s", text);
}

} // namespace

// ==== Tokens ====

// vhdl_yylex passes the tokens outside the span of these and the numbers' without a look.
unsigned vhdl_lex::HasStringValue(int token)
{
    return token == VHDL_IDENTIFIER || token == VHDL_STRING || token == VHDL_BIT_STRING || token == VHDL_CHARACTER;
}

int vhdl_lex::LastToken() { return s_last_token; }

int vhdl_lex::Token(int token)
{
    s_last_token = token;
    return token;
}

// ==== Inputs ====

unsigned vhdl_lex::StartFile(const char *path)
{
    if (!path) return 0;
    s_line_word = 0;
    dravik_stream *stream = vhdl_file::OpenInputStream(path);
    if (!stream && FileSystem::IsFile(path)) stream = new dravik_ifstream(path);
    if (!stream || stream->fail()) {
        DeleteStream(stream);
        VhdlUnlocatedNode().Error("cannot open VHDL file '%s'", path);
        return 0;
    }
    TakeDialectState();
    if (!s_file_stack) s_file_stack = new Array(2);
    FileEntry *entry = new FileEntry{s_buffer, s_line_word, s_stream, vhdllloc};
    s_file_stack->InsertLast(entry);
    ResetInput(0, 0);
    s_stream = stream;
    s_line_word = LineFile::Encode(path, 1);
    vhdllloc = {1, 1, 1, 1};
    yy_buffer_state *buffer = nullptr;
    if (!Guarded([&] {
            buffer = VhdlFlexCreateBuffer(16384);
            VhdlFlexSwitchToBuffer(buffer);
            VhdlFlexSetState(s_dialect_state);
        })) {
        s_at_end = 1;
    }
    s_buffer = buffer;
    return 1;
}

unsigned vhdl_lex::StartString(const char *text, LineFileWord location, unsigned kind)
{
    if (!text) return 0;
    static const char kStarts[] = {'@', '&', '^', '#'};
    static const int kStates[] = {VHDL_SC_EXPR_START, VHDL_SC_UNIT_START, VHDL_SC_SEQ_STMT_START,
                                  VHDL_SC_CONC_STMT_START};
    if (kind > 3) kind = 0;
    ResetInput(1, location);
    s_line_word = LineFile::FileId(location) ? location : 0;
    s_stream = nullptr;
    const unsigned long length = Strings::len(text);
    char *prefixed = Strings::allocate(length + 1);
    prefixed[0] = kStarts[kind];
    memcpy(prefixed + 1, text, length + 1);
    yy_buffer_state *buffer = nullptr;
    if (!Guarded([&] {
            buffer = VhdlFlexScanBytes(prefixed, length + 1);
            VhdlFlexSwitchToBuffer(buffer);
            VhdlFlexSetState(kStates[kind]);
        })) {
        s_at_end = 1;
    }
    s_buffer = buffer;
    Strings::free(prefixed);
    return 1;
}

int vhdl_lex::ReadInput(char *buffer, int max)
{
    if (!s_stream || !buffer || max <= 0 || s_stream->eof() || s_stream->fail()) return 0;
    s_stream->read(buffer, max);
    if (s_stream->bad()) return -1;
    const long long got = s_stream->gcount();
    const int count = got > 0 ? (int)(got < max ? got : max) : 0;
    if (count && RuntimeVariables::GetInt("dravik_produce_verbose_syntax_error_message"))
        s_captured_lines.Capture(buffer, (unsigned long)count);
    return count;
}

void vhdl_lex::PushBack(const char *text)
{
    if (!text || !*text || !s_buffer || s_at_end) return;
    const unsigned long length = Strings::len(text);
    if (Guarded([&] { VhdlFlexInsertText(text, length); })) vhdl_lex::_pushed_back += length;
}

unsigned vhdl_lex::EndOfInput()
{
    if (VhdlFlexCurrentState() == VHDL_SC_BLOCK_COMMENT) {
        VhdlTreeNode node(s_line_word);
        node.Error("block comment was not closed");
    }
    PeripheryAtEndOfInput();
    s_at_end = 1;
    if (s_string_mode) return 1;
    // Message directives last to the end of the file in which they stand.
    if (s_file_stack && s_file_stack->Size() == 1) MessagePrinter::ClearDirectives();
    const unsigned finished = PopFile();
    // Without a restored buffer there is nothing left to read.
    if (!finished && s_buffer) s_at_end = 0;
    return s_at_end;
}

unsigned vhdl_lex::PopFile()
{
    DeleteStream(s_stream);
    s_stream = nullptr;
    if (s_buffer) VhdlFlexDeleteBuffer(s_buffer);
    s_buffer = nullptr;
    if (!s_file_stack || !s_file_stack->Size()) return 1;
    FileEntry *entry = (FileEntry *)s_file_stack->RemoveLast();
    if (s_file_stack->Size()) s_line_word = entry->line_word;
    s_stream = entry->stream;
    vhdllloc = entry->location;
    s_buffer = entry->buffer;
    if (s_buffer) VhdlFlexSwitchToBuffer(s_buffer);
    delete entry;
    s_protected_text = 0;
    vhdl_lex::_protected_count = 0;
    return s_file_stack->Size() ? 0 : 1;
}

void vhdl_lex::Cleanup()
{
    while (s_file_stack && s_file_stack->Size()) PopFile();
    delete s_file_stack;
    s_file_stack = nullptr;
    DeleteStream(s_stream);
    s_stream = nullptr;
    // Every buffer left (a string's, or one a fault left current) and the buffer stack.
    VhdlFlexDestroy();
    s_buffer = nullptr;
    ResetInput(0, 0);
    FreePeriphery();
    s_line_word = 0;
}

void vhdl_lex::Fatal(const char *message)
{
    if (!_fatal) ReportAtLine(message);
    _fatal = 1;
    s_at_end = 1;
    if (s_guard) __builtin_longjmp(s_guard->frame, 1);
}

unsigned vhdl_lex::HadFatalError() { return _fatal; }

unsigned vhdl_lex::AtEnd() { return s_at_end || !s_buffer; }

vhdl_lex::FaultGuard *vhdl_lex::SetFaultGuard(FaultGuard *guard)
{
    FaultGuard *outer = s_guard;
    s_guard = guard;
    return outer;
}

// ==== Locations ====

void vhdl_lex::UpdateLocationSlow(const char *text, int length)
{
    const unsigned long n = (unsigned long)length;
    if (_protected_count) _protected_count -= n < _protected_count ? n : _protected_count;
    if (_pushed_back && _pushed_back >= n) {
        _pushed_back -= n;
        return;
    }
    StartAtEnd();
    if (n && text[n - 1] == '\n') {
        if (vhdllloc.last_line < INT32_MAX) vhdllloc.last_line++;
        vhdllloc.last_column = 1;
    } else {
        const unsigned long moved = n - _pushed_back;
        vhdllloc.last_column = moved > (unsigned long)(INT32_MAX - vhdllloc.last_column)
                                   ? INT32_MAX
                                   : vhdllloc.last_column + (int32_t)moved;
    }
    _pushed_back = 0;
}

void vhdl_lex::GiveBack(int keep)
{
    _pushed_back += (unsigned long)(vhdlleng - keep);
    VhdlFlexLess(keep);
}

LineFileWord vhdl_lex::CurrentLineFile() { return s_line_word; }

void vhdl_lex::CodeNewline()
{
    if (!_protected_count) s_protected_text = 0;
    NextLine();
}

unsigned vhdl_lex::IsInProtectedText(unsigned clear)
{
    const unsigned answer = s_protected_text;
    // Every node asks: outside protected text the answer is 0, with nothing to forget.
    if (answer && clear && !_protected_count) s_protected_text = 0;
    return answer;
}

void vhdl_lex::PushBackProtected(const char *text)
{
    if (!text || !*text || !s_buffer || s_at_end) return;
    const unsigned long length = Strings::len(text);
    if (!Guarded([&] { VhdlFlexInsertText(text, length); })) return;
    _pushed_back += length;
    _protected_count += length;
    s_protected_text = 1;
}

void vhdl_lex::NextLine()
{
    if (s_line_word) s_line_word = LineFile::NextLine(s_line_word);
}

const VhdlTokenLocation &vhdl_lex::TokenLocation() { return vhdllloc; }

// ==== Syntax errors ====

void vhdl_lex::ReportSyntaxError(const char *message)
{
    LineFileWord at = s_line_word;
    if (s_file_stack && s_file_stack->Size()) at = LineFile::WithLineNumber(at, (unsigned)vhdllloc.last_line);
    if (!s_string_mode && (!s_file_stack || !s_file_stack->Size())) {
        VhdlTreeNode node(at);
        node.Error("unexpected EOF");
        return;
    }
    // The token: its text up to its first line end.
    const char *token = (!s_at_end && vhdltext && vhdlleng > 0) ? vhdltext : "";
    const int token_length = token == vhdltext ? vhdlleng : 0;
    const char *line_end = token_length ? (const char *)memchr(token, '\n', (size_t)token_length) : nullptr;
    char *near = nullptr;
    const unsigned char first = (unsigned char)token[0];
    if (token_length && (first < 0x20 || first > 0x7e)) {
        char hex[64];
        snprintf(hex, sizeof hex, "non-printable character with the hex value '0x%x'", (unsigned)first);
        near = Strings::dup(hex);
    } else {
        const unsigned long n = line_end ? (unsigned long)(line_end - token) : (unsigned long)token_length;
        near = Strings::allocate(n);
        memcpy(near, token, n);
        near[n] = 0;
    }
    VhdlTreeNode node(at);
    if (RuntimeVariables::GetInt("dravik_produce_verbose_syntax_error_message")) {
        const char *source = s_captured_lines.Line(LineFile::LineNumber(at));
        if (source && *source) {
            node.Info("%s", source);
            // The caret stands just after the token, when that lies within the kept line.
            const unsigned long column = vhdllloc.last_column > 0 ? (unsigned long)vhdllloc.last_column : 0;
            if (column && column <= kLongestCapturedLine + 1) {
                char *caret = Strings::allocate(column);
                memset(caret, ' ', column - 1);
                caret[column - 1] = '^';
                caret[column] = 0;
                node.Info("%s", caret);
                Strings::free(caret);
            }
        }
        // near 'x', expecting ';' or 'is': the token as matched, then the expected list.
        if (char *expected = ExpectedTokensText(message)) {
            char *matched = Strings::allocate((unsigned long)token_length);
            memcpy(matched, token, (size_t)token_length);
            matched[token_length] = 0;
            Strings::free(near);
            near = Strings::concat(matched, expected);
            Strings::free(matched);
            Strings::free(expected);
        }
    }
    if (message && !strcmp(message, "memory exhausted"))
        node.Error("stack overflow from recursion of '%s'; limit of %d was exceeded", near, vhdl_yacc::kStackLimit);
    else
        node.Error("syntax error near '%s'", near);
    Strings::free(near);
}

// ==== The edition state ====

int vhdl_lex::DialectState() { return s_dialect_state; }

void vhdl_lex::EnterDialectState() { VhdlFlexSetState(s_dialect_state); }

unsigned vhdl_lex::EditionBit() { return s_edition_bit; }

int vhdl_lex::StartToken(int token)
{
    TakeDialectState();
    EnterDialectState();
    if (s_given_location) {
        const int32_t line = (int32_t)LineFile::LineNumber(s_given_location);
        vhdllloc = {line, 0, line, 0};
        s_given_location = 0;
    }
    return token;
}

// ==== Rule actions ====

namespace {

// An identifier that starts or ends with an underscore or holds two in a row is reported.
void CheckUnderscores(const char *text, int length)
{
    unsigned bad = text[0] == '_' || text[length - 1] == '_';
    for (int i = 1; i < length && !bad; i++) bad = text[i] == '_' && text[i - 1] == '_';
    if (!bad) return;
    VhdlTreeNode node(s_line_word);
    node.Error("illegal identifier '%s'", text);
}

} // namespace

int vhdl_lex::Word(unsigned underscores)
{
    const char *const text = vhdltext;
    const int length = vhdlleng;
    unsigned editions = 0;
    const unsigned keyword = VhdlNode::ReservedWordToken(text, (unsigned long)length, &editions);
    if (keyword && (editions & s_edition_bit)) return Token((int)keyword);
    if (underscores) CheckUnderscores(text, length);
    // The scanner knows the word's length: copied without measuring it again.
    vhdllval.str = dravik_text::CopyPooledText(text, (size_t)length);
    return Token(VHDL_IDENTIFIER);
}

int vhdl_lex::CharacterLiteral()
{
    // After a name, a tick starts an attribute or a qualified expression.
    if (s_last_token == VHDL_STRING || s_last_token == VHDL_IDENTIFIER) {
        GiveBack(1);
        return Token(VHDL_TICK);
    }
    vhdllval.str = Strings::dup(vhdltext);
    return Token(VHDL_CHARACTER);
}

int vhdl_lex::IntegerLiteral()
{
    // Most literals are a few decimal digits: below 10^9 a value fits every bound and no
    // message can arise, so it is read without a cleaned copy.
    if (vhdlleng <= 9) {
        int64_t value = 0;
        int i = 0;
        for (; i < vhdlleng && vhdltext[i] >= '0' && vhdltext[i] <= '9'; i++) value = value * 10 + (vhdltext[i] - '0');
        if (i == vhdlleng) {
            vhdllval.ival = value;
            return Token(VHDL_INTEGER);
        }
    }
    char *text = CleanedLiteral(vhdltext, vhdlleng);
    const char *end = text + Strings::len(text);
    char *delimiter = strpbrk(text, "#:");
    unsigned long long base = 10;
    const char *digits = text, *digits_end = end, *exponent = nullptr;
    if (delimiter) {
        const unsigned long long read = ReadDecimal(text, delimiter, INT_MAX);
        base = read;
        if (read < 2 || read > 16) {
            VhdlTreeNode node(s_line_word);
            node.Error("base value %d must be at least two and at most sixteen", (int)read);
            base = read < 2 ? 2 : 16;
        }
        digits = delimiter + 1;
        digits_end = strchr(digits, *delimiter);
        if (digits_end[1] == 'E') exponent = digits_end + 2;
    } else if (char *e = strchr(text, 'E')) {
        digits_end = e;
        exponent = e + 1;
    }
    // The exponent: appending n zeros multiplies by the base n times; decided arithmetically.
    unsigned long long power = 0;
    if (exponent) {
        const unsigned negative = *exponent == '-';
        if (*exponent == '+' || *exponent == '-') exponent++;
        if (negative) {
            VhdlTreeNode node(s_line_word);
            node.Error("exponent of integer literal cannot be negative");
        } else {
            power = ReadDecimal(exponent, end, ULLONG_MAX);
        }
    }
    const unsigned wide = !delimiter && s_decimal64;
    const unsigned long long limit = wide ? ULLONG_MAX : 0xffffffffull;
    unsigned long long value = 0, low64 = 0;
    unsigned overflow = 0;
    char bad_digit = 0;
    for (const char *p = digits; p < digits_end; p++) {
        const unsigned digit = DigitValue(*p);
        if (digit >= base) {
            bad_digit = *p;
            break;
        }
        low64 = low64 * base + digit;
        if (!overflow && value > (limit - digit) / base) overflow = 1;
        if (!overflow) value = value * base + digit;
    }
    // The zeros of the exponent follow the digits: a bad digit stops the conversion before them.
    if (!bad_digit && power && (value || overflow)) {
        for (unsigned long long i = 0; i < power && !overflow; i++) {
            if (value > limit / base) overflow = 1;
            else value *= base;
        }
        low64 *= PowerModulo64(base, power);
    }
    // The messages name the whole literal, upper case and without underscores.
    const char *shown = text;
    const unsigned long long largest = wide ? 0x7fffffffffffffffull : 0x7fffffffull;
    const unsigned after_minus = s_last_token == VHDL_MINUS;
    if (overflow) {
        VhdlTreeNode node(s_line_word);
        node.Error("literal %s exceeds maximum integer value", shown);
        value = wide ? low64 : 0xffffffffull;
    } else if (value > largest && !(value == largest + 1 && after_minus)) {
        VhdlTreeNode node(s_line_word);
        node.Error("literal %s exceeds maximum integer value", shown);
    } else if (bad_digit) {
        VhdlTreeNode node(s_line_word);
        node.Error("digit '%c' is larger than the base of %s", bad_digit, shown);
    }
    Strings::free(text);
    vhdllval.ival = (int64_t)value;
    return Token(VHDL_INTEGER);
}

int vhdl_lex::RealLiteral()
{
    char *text = CleanedLiteral(vhdltext, vhdlleng);
    char *delimiter = strpbrk(text, "#:");
    if (!delimiter) {
        vhdllval.dval = Strings::atof(text);
        Strings::free(text);
        return Token(VHDL_REAL);
    }
    const char delimiter_char = *delimiter;
    const unsigned long long read = ReadDecimal(text, delimiter, INT_MAX);
    if (read < 2 || read > 16) {
        VhdlTreeNode node(s_line_word);
        node.Error("base value %d must be at least two and at most sixteen", (int)read);
    }
    // The base is used as read; the digit messages name it as written.
    const double base = (double)read;
    *delimiter = 0;
    const char *base_text = text;
    const char *p = delimiter + 1;
    double value = 0;
    unsigned long long fraction_digit = 0;  // of the digit being read; 0 in the integer part
    double weight = 1;                      // base to the minus fraction_digit while it is not 0
    for (; *p && *p != delimiter_char; p++) {
        if (*p == '.') {
            fraction_digit = 1;
            weight = std::pow(base, -1.0);
            continue;
        }
        unsigned digit = DigitValue(*p);
        if (digit >= read) {
            VhdlTreeNode node(s_line_word);
            node.Error("digit '%c' is larger than the base of %s", *p, base_text);
            digit = 0;
        }
        if (!fraction_digit) {
            value = value * base + digit;
        } else {
            if (digit && weight != 0) value += digit * weight;
            fraction_digit++;
            // Once the weight is 0 no later digit adds anything.
            if (weight != 0) weight = std::pow(base, -(double)fraction_digit);
        }
    }
    // The exponent multiplies or divides by the base that many times, stopping at infinity
    // or 0 (beyond which nothing changes); a base of 1 changes nothing.
    long long exponent = 0;
    if (*p && p[1] == 'E') {
        const char *e = p + 2;
        const unsigned negative = *e == '-';
        if (*e == '+' || *e == '-') e++;
        const long long magnitude = (long long)ReadDecimal(e, e + Strings::len(e), LLONG_MAX);
        exponent = negative ? -magnitude : magnitude;
    }
    if (value != 0 && base != 1) {
        for (long long i = 0; i < exponent && std::isfinite(value) && value != 0; i++) value *= base;
        for (long long i = 0; i > exponent && std::isfinite(value) && value != 0; i--) value /= base;
    }
    Strings::free(text);
    vhdllval.dval = value;
    return Token(VHDL_REAL);
}

int vhdl_lex::StringLiteral()
{
    const char delimiter = vhdltext[0];
    char *value = Strings::allocate((unsigned long)vhdlleng);
    char *out = value;
    *out++ = '"';
    for (int i = 1; i + 1 < vhdlleng; i++) {
        *out++ = vhdltext[i];
        if (vhdltext[i] == delimiter) i++;  // a doubled delimiter stands for one
    }
    *out++ = '"';
    *out = 0;
    vhdllval.str = value;
    return Token(VHDL_STRING);
}

int vhdl_lex::ExtendedIdentifier()
{
    if (s_dialect_state == VHDL_SC_VHDL87) {
        VhdlTreeNode node(s_line_word);
        node.Error("construct '%s' is not allowed in VHDL'87; use VHDL'93 mode instead", vhdltext);
    }
    vhdllval.str = Strings::dup(vhdltext);
    return Token(VHDL_IDENTIFIER);
}

int vhdl_lex::BitStringLiteral()
{
    char *value = Strings::allocate((unsigned long)vhdlleng);
    char *out = value;
    for (int i = 0; i < vhdlleng; i++)
        if (vhdltext[i] != '_') *out++ = vhdltext[i];
    *out = 0;
    vhdllval.str = value;
    return Token(VHDL_BIT_STRING);
}

void vhdl_lex::NestedCommentOpener(const char *text)
{
    VhdlTreeNode node(s_line_word);
    node.Warning("/* is inside a comment");
    AppendCommentText(text, 0);
    if (text[2] == '\n') NextLine();
}
