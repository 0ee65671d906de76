// The VHDL scanner: the flex-generated matcher of vhdl_lex.l (prefix "vhdl") and the
// hand-written state around it in vhdl_lex.cpp: the input (a file through a stream, or a
// string), token values and locations, the current line word, push back, literal conversion,
// the end of the input and the wording of syntax errors.
#ifndef DRAVIK_VHDL_LEX_H
#define DRAVIK_VHDL_LEX_H

#include <cstdint>

#include "LineFile.h"

class Array;
class dravik_stream;

// Exclusive start conditions, numbered as flex numbers them (declaration order in
// vhdl_lex.l, which checks that the two agree). The first six are the edition states.
enum VhdlStartCondition : int {
    VHDL_SC_INITIAL = 0,
    VHDL_SC_ALL_DIALECTS = 1,
    VHDL_SC_VHDL2019 = 2,
    VHDL_SC_VHDL2008 = 3,
    VHDL_SC_VHDL2000 = 4,
    VHDL_SC_VHDL93 = 5,
    VHDL_SC_VHDL87 = 6,
    VHDL_SC_EXPR_START = 7,
    VHDL_SC_UNIT_START = 8,
    VHDL_SC_SEQ_STMT_START = 9,
    VHDL_SC_CONC_STMT_START = 10,
    VHDL_SC_BLOCK_COMMENT = 11,
    VHDL_SC_LINE_COMMENT = 12,
    VHDL_SC_PRAGMA = 13,
    VHDL_SC_TRANSLATE_OFF = 14,
    VHDL_SC_OFF_BLOCK_COMMENT = 15,
    VHDL_SC_OFF_LINE_COMMENT = 16,
    VHDL_SC_COND_IF = 17,
    VHDL_SC_COND_ELSIF = 18,
    VHDL_SC_COND_SKIP = 19,
    VHDL_SC_COND_SKIP_ELSIF = 20,
    VHDL_SC_PROTECT_DIRECTIVE = 21,
    VHDL_SC_PROTECTED_ENVELOPE = 22,
    VHDL_SC_PROTECT_SKIP = 23
};

// The conditional-analysis directives that open, continue and close a construct.
enum VhdlCondDirective : int { VHDL_COND_IF, VHDL_COND_ELSIF, VHDL_COND_ELSE, VHDL_COND_END };

// The kinds of block whose text a protect envelope collects.
enum VhdlProtectBlock : int { VHDL_PROTECT_NO_BLOCK, VHDL_PROTECT_KEY_BLOCK, VHDL_PROTECT_DATA_BLOCK, VHDL_PROTECT_DIGEST_BLOCK };

// Bits of the edition states in which a reserved word is one (VhdlKeywords.def).
enum VhdlEditionBit : unsigned {
    VHDL_IN_ALL_DIALECTS = 1u << 0,
    VHDL_IN_2019 = 1u << 1,
    VHDL_IN_2008 = 1u << 2,
    VHDL_IN_2000 = 1u << 3,
    VHDL_IN_93 = 1u << 4,
    VHDL_IN_87 = 1u << 5
};

// Value of the token just returned: a kernel string for identifiers, strings, bit strings and
// character literals (the receiver frees it), a 64-bit integer or a double.
union VhdlTokenValue {
    char *str;
    int64_t ival;
    double dval;
};

// Location of the token just returned; columns count from 1, the last one past the match.
struct VhdlTokenLocation {
    int32_t first_line;
    int32_t first_column;
    int32_t last_line;
    int32_t last_column;
};

// A text the scanner collects (a comment, a protected block): 1,024 bytes at first, doubled
// when full.
struct VhdlLexText {
    char *data = nullptr;
    unsigned long length = 0;
    unsigned long capacity = 0;

    void Append(const char *text, unsigned long n);
    void Clear();
    void Free();
};

extern VhdlTokenValue vhdllval;
extern VhdlTokenLocation vhdllloc;
extern char *vhdltext;
extern int vhdlleng;

class vhdl_lex {
public:
    vhdl_lex() = delete;

    // ---- Tokens ----
    // The next token code (VhdlTokens.h); 0 at the end of the input (-1 when it ends in a
    // translate_off region), and after a fault of the scanner machinery.
    static int NextToken();
    // Whether a token carries a string value.
    static unsigned HasStringValue(int token);
    static int LastToken();

    // ---- Inputs (vhdl_lex.cpp) ----
    // 1 when the file is open; 0 after "cannot open VHDL file".
    static unsigned StartFile(const char *path);
    // Kind 0 an expression, 1 a design unit, 2 a sequential and 3 a concurrent statement;
    // 0 for a null text.
    static unsigned StartString(const char *text, LineFileWord location, unsigned kind);
    // Bytes read into buffer (at most max); 0 at the end, -1 when the stream turned bad.
    static int ReadInput(char *buffer, int max);
    // Puts text in front of the unread input: it is read next, without moving the location.
    static void PushBack(const char *text);
    // Called when the input runs out; 1 when it is finished.
    static unsigned EndOfInput();
    // Ends the current file; 1 when no file is left.
    static unsigned PopFile();
    // Frees what a parse leaves in the scanner and returns it to idle.
    static void Cleanup();
    // A fault of the scanner machinery: the text is reported as an error at the current line
    // and the scan of the input ends (the next tokens are the end of the input). Under a
    // fault guard it jumps to the guard's target; in the matcher it sets _fatal and returns:
    // the next rule action, and the end-of-input action, answer the end of the input.
    static void Fatal(const char *message);
    static unsigned HadFatalError();
    // 1 after a fault, until the next input starts.
    static unsigned _fatal;
    // 1 once the input has ended (or when there is none): the matcher is not run again.
    static unsigned AtEnd();
    // The jump target of scanner faults, set with __builtin_setjmp around every call into the
    // buffer machinery from outside the matcher (the builtin saves the frame and stack
    // pointers and the resume address). The matcher runs unguarded: of its calls into that
    // machinery only a refill can fail (a read, or growing the buffer for a long token), and
    // the refill grows the buffer itself, where a failure comes back, so that flex never must.
    struct FaultGuard {
        void *frame[5];
    };
    // Installs the jump target; answers the previous one.
    static FaultGuard *SetFaultGuard(FaultGuard *guard);

    // ---- Locations ----
    // The next location starts where the last ends. The two fields are read one by one, as
    // they were written: one wider load of both would wait for those stores to complete (the
    // empty asm keeps the loads apart).
    [[gnu::always_inline]] static void StartAtEnd()
    {
        int32_t line = vhdllloc.last_line, column = vhdllloc.last_column;
#ifdef __GNUC__
        asm("" : "+r"(line), "+r"(column));
#endif
        vhdllloc.first_line = line;
        vhdllloc.first_column = column;
    }
    // Runs before every rule action: moves the token location over the match. A match that
    // ends on its line, with no text given back or inserted ahead, moves the columns in line.
    [[gnu::always_inline]] static void UpdateLocation(const char *text, int length)
    {
        if ((_pushed_back | _protected_count) || length <= 0 || text[length - 1] == '\n' ||
            vhdllloc.last_column > INT32_MAX - length) {
            UpdateLocationSlow(text, length);
            return;
        }
        StartAtEnd();
        vhdllloc.last_column += length;
    }
    static void UpdateLocationSlow(const char *text, int length);
    // Characters given back or inserted ahead that were counted already, and characters of
    // store-supplied text still ahead.
    static unsigned long _pushed_back;
    static unsigned long _protected_count;
    // Gives back the match but its first keep characters; they are read again without moving
    // the location (they were counted when first matched).
    static void GiveBack(int keep);
    // The file and current line of the input; the location of the scanner's own messages.
    static LineFileWord CurrentLineFile();
    static void NextLine();
    static const VhdlTokenLocation &TokenLocation();
    // A newline in code: the line advances, and protected text read to its end is left.
    static void CodeNewline();

    // ---- Syntax errors ----
    // "unexpected EOF" at the end of a file, else "syntax error near '...'" at the current
    // token; the verbose mode adds the source line and a caret.
    static void ReportSyntaxError(const char *message);

    // ---- Rule actions (vhdl_lex.cpp); each answers the token to return ----
    static int Token(int token);
    // A word; one matched without an underscore (underscores 0) is known to be well formed.
    static int Word(unsigned underscores = 1);
    static int CharacterLiteral();
    static int IntegerLiteral();
    static int RealLiteral();
    static int StringLiteral();
    static int ExtendedIdentifier();
    static int BitStringLiteral();
    // The start token of a string input; enters the edition state.
    static int StartToken(int token);
    // Enters the edition state of the analysis dialect.
    static void EnterDialectState();
    static int DialectState();
    // A "/*" and one more character inside a block comment: a warning.
    static void NestedCommentOpener(const char *text);
    // The edition states: the bit of the state in force (VhdlEditionBit).
    static unsigned EditionBit();

    // ---- Comments, pragma comments and translate regions (vhdl_lex_pragma.cpp) ----
    // The comments collected since the parser last took them (a comment still being
    // collected is finished first); null when there are none. The caller owns the array.
    static Array *TakeComments();
    // Gives comments back as pending, in front of any collected since.
    static void SetPendingComments(Array *comments);
    // Whether the first word after a comment opener is a pragma trigger word.
    static unsigned CheckPragmaTrigger(const char *text);
    // With comment preservation on: a new comment node at the current line with the text.
    static void StartComment(const char *text);
    // Appends to the comment being collected; with finish, completes it.
    static void AppendCommentText(const char *text, unsigned finish);
    // Rule actions of the edition states; block is 1 after "/*", on 1 for an on pragma.
    static void CommentOpener(unsigned block);
    static void PragmaOpener(unsigned block);
    static void TranslatePragma(unsigned block, unsigned on);
    static void GuardComment(unsigned block);
    static void MessageDirective(unsigned on);
    // Rule actions of the comment, pragma and translate-region states.
    static void EndComment();
    static void StartPragmaComment();
    static void ReadCommentsAsHdl(unsigned on);
    static void UnsupportedDirective();
    static void PragmaFunctionDirective();
    static void LabelAppliesToDirective();
    static int PragmaProcedure();
    static void OtherPragma();
    static void RegionPragma(unsigned block, unsigned on);
    static void RegionBlockOpener();
    // Conditional analysis (VHDL-2019): the directives in included and in excluded text,
    // the tokens of a condition, its "then" and a line end inside it, `warning and `error.
    static void CondDirective(int directive);
    static void CondSkipDirective(int directive);
    static void CondToken(int token);
    static void CondThen();
    static void CondNewline();
    static void CondMessage(unsigned error);
    // What the end of the input reports of open translate regions and conditional constructs.
    static void PeripheryAtEndOfInput();
    // Makes the per-input state of comments, pragmas and directives fresh (start of a file or
    // a string) or frees it (clean-up after a parse).
    static void ResetPeriphery();
    static void FreePeriphery();
    // Frees the pragma trigger words (the reader's reset).
    static void ClearPragmaTriggers();
    // The integration layer's setting: translate_off pragmas are plain comments.
    static void SetIgnoreTranslateOff(unsigned flag);

    // ---- Protect directives and envelopes (vhdl_lex_protect.cpp) ----
    // Whether text the protect store supplied is being scanned; with clear, the answer is
    // also forgotten once none of that text is ahead. Nodes ask with clear when they are made.
    static unsigned IsInProtectedText(unsigned clear);
    // Puts the store's text in front of the unread input as protected text.
    static void PushBackProtected(const char *text);
    // Whether an envelope of an active store ended since the last unit header; cleared.
    static unsigned TakeProtectedUnitMark();
    static void ClearProtectedUnitMark();
    // Hands the collected block text to the store.
    static void FlushBlock();
    static void AppendBlockText(const char *text);
    // Rule actions of the protect states.
    static void EnterProtectDirective();
    static void BeginEnvelope();
    static void ProtectBlock(int kind);
    static void ProtectCommonBlock(unsigned common, unsigned begin);
    static void ProtectPairs(unsigned parenthesised);
    static void ProtectControl();
    static void ProtectEnd();
    static void EndEnvelope();
    static void ProtectNewline();
    static void EnvelopeNewline();
    static void EnvelopeText();
    static void EndProtectSkip();
    // The per-input protect state made fresh, and freed.
    static void ResetProtect();
};

// ---- Flex glue (defined in vhdl_lex.l, which alone sees the generated internals) ----
struct yy_buffer_state;
yy_buffer_state *VhdlFlexCreateBuffer(int size);
yy_buffer_state *VhdlFlexScanBytes(const char *text, unsigned long length);
void VhdlFlexSwitchToBuffer(yy_buffer_state *buffer);
void VhdlFlexSetState(int condition);
int VhdlFlexCurrentState();
// Inserts text in front of the unread input of the current buffer, growing it as needed.
void VhdlFlexInsertText(const char *text, unsigned long length);
// yyless: the match but its first keep characters is read again.
void VhdlFlexLess(int keep);
void VhdlFlexDeleteBuffer(yy_buffer_state *buffer);
// Frees every buffer; the next match starts afresh.
void VhdlFlexDestroy();

#endif
