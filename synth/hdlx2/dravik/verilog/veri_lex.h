// The Verilog scanner: the flex-generated matcher of veri_lex.l (prefix "veri") and the
// hand-written state around it in veri_lex.cpp: input stack, start-condition side
// effects, push back, token locations, keyword sets, comments, pragma comments and
// translate_off regions, and the end of each input.
#ifndef DRAVIK_VERI_LEX_H
#define DRAVIK_VERI_LEX_H

#include <cstdarg>
#include <cstdint>

#include "LineFile.h"
#include "Message.h"
#include "VeriTokens.h"

class Array;
class Map;
class dravik_stream;

// Exclusive start conditions (flex numbers them in declaration order; veri_lex.l checks
// that its names agree with these values).
enum VeriStartCondition : int {
    VERI_SC_INITIAL = 0,
    VERI_SC_MODE_VERILOG_1995 = 1,
    VERI_SC_MODE_VERILOG_2001 = 2,
    VERI_SC_MODE_SV_2005 = 3,
    VERI_SC_MODE_SV_2009 = 4,
    VERI_SC_MODE_SV_2012 = 5,
    VERI_SC_MODE_SV_2017 = 6,
    VERI_SC_MODE_VAMS = 7,
    VERI_SC_START_EXPRESSION = 8,
    VERI_SC_START_MODULE_ITEM = 9,
    VERI_SC_START_STATEMENT = 10,
    VERI_SC_START_CONFIG_RULE = 11,
    VERI_SC_BLOCK_COMMENT = 12,
    VERI_SC_LINE_COMMENT = 13,
    VERI_SC_PRAGMA_COMMENT = 14,
    VERI_SC_SKIPPED_BRANCH = 15,
    VERI_SC_MACRO_BODY = 16,
    VERI_SC_MACRO_ARGUMENTS = 17,
    VERI_SC_UDP_TABLE = 18,
    VERI_SC_TRANSLATE_OFF = 19,
    VERI_SC_BASED_DIGITS = 20,
    VERI_SC_EDGE_DESCRIPTORS = 22,
    VERI_SC_USELIB_OPTIONS = 23,
    VERI_SC_USELIB_VALUE = 24,
    VERI_SC_PROTECTED_REGION = 25,
    VERI_SC_INCLUDE_NAME = 26,
    VERI_SC_AFTER_INCLUDE = 27,
    VERI_SC_COMMENT_PROTECT_ENVELOPE = 28,
    VERI_SC_MACRO_QUOTED_TEXT = 29,
    VERI_SC_LIBRARY_INCDIR = 30,
    VERI_SC_MACRO_TEXT_EXPANSION = 31,
    VERI_SC_PROTECT_ENVELOPE = 32,
    VERI_SC_PROTECT_BLOCK = 34,
    VERI_SC_PROTECTED128_REGION = 35,
    VERI_SC_SKIPPED_ATTRIBUTE = 42,
    VERI_SC_TIMESCALE_ARGS = 43,
    VERI_SC_IFDEF_NAME = 44,
    VERI_SC_IFNDEF_NAME = 45,
    VERI_SC_ELSIF_NAME = 46,
    VERI_SC_UNDEF_NAME = 47,
    VERI_SC_SKIPPED_ELSIF_NAME = 48,
    VERI_SC_SKIPPED_IFDEF_NAME = 49
};

// Semantic value of the token just returned, as the rule sets it: an owned kernel string
// (the receiver frees it), a 32-bit integer, a double or one character.
union VeriTokenValue {
    char *str;
    int32_t ival;
    double dval;
    char cval;
};

// Location of the token just returned. Between tokens last_line/last_column are the
// scanner's current position (counted from 1).
struct VeriTokenLocation {
    int32_t first_line;
    int32_t first_column;
    int32_t last_line;
    int32_t last_column;
    uint32_t file_id;
    int32_t hidden;   // 1 for text of a macro expansion, else 0
};

extern VeriTokenValue verilval;
extern VeriTokenLocation verilloc;
extern char *veritext;
extern int verileng;
// The next token code (VeriTokens.h); -1 at the end of the input.
int verilex();

class veri_lex {
public:
    veri_lex() = delete;

    // ---- Start conditions and locations (veri_lex.cpp) ----
    static void PushState(int condition);
    static void PopState();
    static int CurrentState();
    // 1 when the condition is current or saved anywhere on the start-condition stack.
    static unsigned InStartCondition(int condition);
    static int StateBelowTop();
    // Runs before every rule action: moves the location over the token.
    static void UpdateLocation();
    // The action of a line end with the blanks after it, matched as one: the location moves
    // as if the two had been matched apart.
    static void NewlineAndBlanks();
    static void CountTokenNewlines(const char *text);
    static void CountContinuationNewlines(const char *text);
    // Without file: the current location word with the token line (use_token_line) or the
    // current line and the current file id. With file: that file at line.
    static LineFileWord CurrentLinefile(const char *file, unsigned line, unsigned use_token_line);
    // 1 once an input gave the scanner a location word (CurrentLinefile answers 0 before).
    static unsigned HasLocationWord();
    static unsigned TokenLine();
    static unsigned TokenEndColumn();
    static unsigned EscapedNameFlag();
    // 1, with the hash set to its StringKeyHash, when name is the text of the last identifier
    // token and the scanner hashed it; else 0. Sound for the text of any identifier token still
    // held: a later identifier's text cannot lie where a held one does.
    static unsigned NameHashOf(const char *name, unsigned *hash);
    static void SetEscapedNameFlag(unsigned flag);
    static unsigned ParamsetFlag();
    static void SetParamsetFlag(unsigned flag);

    // ---- Reading and push back (veri_lex.cpp) ----
    // Bytes read into dest (at most max); 0 at the end, without stream or after a failed
    // read; -1 when the stream turned bad.
    static int ReadInput(char *dest, int max);
    // Puts text in front of the unread input; it is read next without moving the location.
    // The buffer grows as needed.
    static void PushBackText(const char *text);
    static unsigned PushedBackCount();
    // ---- Macro expansion stack (filled by macro uses) ----
    // Records an expansion of name, pushed back while mark - 1 characters of pushed-back
    // text were unread: it has been read once the pushed-back count falls below mark. The
    // name's expansion count is one higher until then.
    static void NoteMacroExpansion(const char *name, unsigned mark);
    static unsigned MacroExpansionCount(const char *name);
    // The macro of the newest expansion being read, or null.
    static const char *LastExpandedMacro();

    // ---- Inputs: files, includes and texts (veri_lex.cpp) ----
    static void ResetState();
    static unsigned OpenFile(const char *path);
    // kind 0 expression, 1 module item, 2 statement, 3 configuration rule.
    static unsigned OpenText(const char *text, LineFileWord location, unsigned kind);
    static void IncludeFile(const char *path);
    static void PushInput(dravik_stream *stream, const char *path, LineFileWord include_location);
    // 1 when the input stack is empty afterwards.
    static unsigned PopInput();
    // New string: the text with the macro uses in it expanded (one level).
    static char *ExpandText(const char *text, unsigned keep_leading_blanks);
    static int LexAhead();
    static void SetLookahead(int token);
    static unsigned IncludeDepth();
    static unsigned InputDepth();
    static unsigned IsTextInput();
    // Ends the input whose buffer ran out; 1 when the whole input is over.
    static unsigned EndOfInput();
    // The end-of-input action of the current condition; answers the final token (-1).
    static int EndOfInputAction();
    // Reads the current input to its end (the reader's stand-in for the parser).
    static void ParseInput();
    // Releases the scanner state after a file or text.
    static void EndScan();
    // Frees everything the scanner keeps across files (reader reset).
    static void FreeAll();
    // A fault of the scanner's own machinery: an error at the current location, and the
    // analysis of the input ends (never the process).
    static void FatalError(const char *message);
    static unsigned HadFatalError();

    // ---- Keyword sets (veri_lex.cpp) ----
    static void ComputeKeywordFlags();
    static unsigned KeywordFlags();
    // Whether the library map and configuration words are keywords: with the 1364-2001 group,
    // except under the set of "1364-2001-noconfig" (flag 0x200).
    static unsigned ConfigWordsAreKeywords() { return (KeywordFlags() & 0x202) == 0x2; }
    static unsigned KeywordSetOfStartCondition(int condition);
    static unsigned EnclosingKeywordSet();
    // The keyword set in force: top of the stack when non-zero, else the mode's.
    static unsigned CurrentKeywordSet();
    // version_code: that of the begin_keywords version text pushing the set, 0 for none.
    static void BeginKeywords(unsigned set, LineFileWord location, unsigned version_code = 0);
    static void EndKeywords(unsigned pop_location);
    static unsigned OpenBeginKeywordsCount();
    // Kept by the begin_keywords and end_keywords directives.
    static void SetOpenBeginKeywordsCount(unsigned count);
    static LineFileWord LastBeginKeywordsLocation();
    // The begin_keywords versions in force, outermost first, as 4-bit codes packed from the
    // low bits (the innermost eight when more are open); 0 when none is.
    static unsigned BeginKeywordsVersions();
    // The version text of such a code ("1800-2017"), null for none.
    static const char *KeywordsVersionText(unsigned code);
    // The analysis mode whose keywords such a code gives (VERILOG_KEEP_MODE for none).
    static unsigned KeywordsVersionMode(unsigned code);
    // The keyword set of a begin_keywords version text ("1800-2017"), 0 for an unknown one.
    static unsigned KeywordSetOfVersion(const char *version);
    // The code of a begin_keywords version text (as BeginKeywordsVersions packs), 0 for an unknown one.
    static unsigned KeywordsCodeOfVersion(const char *version);
    // Whether the scanner reads the word as a keyword under the begin_keywords versions (codes
    // packed as BeginKeywordsVersions packs them; 0 for none) in a text of the analysis mode:
    // 1 a keyword, 0 a name, -1 for a word that is a name under every set (or an unknown mode).
    static int KeywordUnderVersions(const char *word, unsigned versions, unsigned mode);

    // ---- Syntax errors, comments and pragma attributes (veri_lex.cpp) ----
    static void SyntaxErrorHook(const char *parser_message);
    static void BeginComment(const char *opening);
    static void SetComments(Array *comments);
    static Array *TakeComments();
    // Whether comments wait to be placed (the claims of each rule cost nothing without them).
    static bool HasPendingComments();
    static void AddPragmaAttribute(const char *name, const char *value);
    // The pending pragma map (STRING_NOCASE_HASH, owned strings), handed over; null when none.
    static Map *TakePragmaAttributes();
    static unsigned GetPendingAttributeLine();
    static void MergePendingAttributes(Map *attributes);
    static unsigned TakeProtectedFlag();
    // Set by the protected-envelope handling when a protected unit starts.
    static void SetProtectedFlag(unsigned flag);
    static void InitPragmaTriggers();
    static void FreePragmaTriggers();
    static unsigned IsPragmaTrigger(const char *word);
    // "protect begin_protected" in a pragma comment: with the trigger "pragma" the comment
    // ends and the comment form of a protected envelope begins; otherwise it is ignored.
    static void BeginCommentEnvelope();
    static unsigned StartsWithPragmaTrigger(const char *text);
    // Index of the topmost open translate_off region with that key, or -1.
    static int FindTranslateOffKey(const char *key);
    static unsigned TranslateOffDepth();
    static void AppendCommentText(const char *text, unsigned end_of_comment);
    static void EndCapturedComment(const char *closing);
    static unsigned CommentsAsHdl();

    // ---- Rule actions (veri_lex.cpp); each answers the token to return, 0 for none ----
    static int TextToken(int token);           // value: a copy of the text
    static int Identifier();
    // A word: its keyword token when the keyword table holds it and the keyword set in force
    // makes it one, else an identifier.
    static int Word();
    // The same for a word whose hash (STRING_HASH's) the caller computed as it read it, or 0
    // for a keyword whose action does more than give its token (it may read on or push a
    // condition): Word then finishes the word, under the fault guard.
    static int WordOfHash(unsigned hash);
    static int SystemName();
    static int EscapedIdentifier();
    static int StringLiteral();
    static int DecimalNumber();
    static int RealNumber(unsigned without_fraction);
    static int AmsRealNumber();
    static int AmsMemberName();
    static int BasedDigits();
    static int EdgeDescriptor();
    static int UdpValue();
    static int UdpEdge();
    static int LibraryWithName();
    static int UnitKeyword(int token);
    static int TextStarter(int token);
    static int BracketBeforeBlanks();
    static unsigned AttributeOpener();
    static int OpenClassCount();
    static void ClearPushedBack();
    // The preprocessor's entry for a grave accent and a name.
    static int Directive();
    // Text in the preprocessor's own conditions.
    static void PreprocessorText();
    static void PlainComment(unsigned block);
    static void CommentWithWord(unsigned block);
    static unsigned WordCommentLength();
    static void EndLineComment();
    static void TranslateOffComment(unsigned block, unsigned on);
    static void TranslateRegionComment(unsigned block, unsigned on);
    static void MessageDirective();
    static void PragmaAttribute(const char *name, const char *value);
    static void PragmaWord();
    static void PragmaWordValue(unsigned with_value);
    static void PragmaNameValue();
    static void PragmaTargetAttribute(unsigned attribute_form);
    static void ReadCommentsAsHdl();
    static void EndPragmaWords();
    static void UnmoveColumns(int count);
    // Strings carried by a token's value (the receiver frees them).
    static constexpr unsigned TokenHasString(int token)
    {
        switch (token) {
        case VERI_IDENTIFIER:
        case VERI_SYSTEM_TASK:
        case VERI_STRING_LITERAL:
        case VERI_BASE:
        case VERI_BASED_NUM:
        case VERI_UNSIZED_LITERAL:
        case VERI_TIME_LITERAL:
        case VERI_EDGE_DESCRIPTOR:
        case VERI_LIBRARY:
        case VERI_AMS_REAL_NUM:
        case VERI_DOT_IDENTIFIER:
            return 1;
        default:
            return 0;
        }
    }

    // ---- Common tokens of the language modes, read without the matcher (veri_lex.cpp) ----
    enum CommonKind : unsigned { COMMON_NONE, COMMON_WORD, COMMON_NUMBER, COMMON_OPERATOR, COMMON_BASE };
    struct CommonToken {
        char *start;    // of the token; for COMMON_NONE the first character after the layout
        char *end;      // after the token
        int token;      // of an operator
        unsigned hash;  // of a word (STRING_HASH's)
    };
    // At text (in a buffer ending in NUL) in a language mode (condition), with no pushed-back
    // or hidden text and no macro expansion open: passes over blanks and line ends, then
    // finds a word, decimal digits, a base ("'h") or an operator of one or two characters
    // whose rule no longer rule may overtake (in the AMS mode a point may start a member
    // name). The location moves over the layout and the token as their rules' updates would
    // move it. COMMON_NONE when the matcher must read what follows the layout (the location
    // moved over the layout alone).
    static unsigned ScanCommonToken(char *text, int condition, CommonToken *found);

    // ---- Fault guard (veri_lex.l) ----
    // The jump target of scanner faults, set with __builtin_setjmp: the guard is set for every
    // token, and the builtin saves only the frame and stack pointers and the resume address.
    struct FaultGuard {
        void *frame[5];
    };
    // Installs the jump target of scanner faults; answers the previous one.
    static FaultGuard *SetFaultGuard(FaultGuard *guard);
    static void AbandonInput();

    // ---- Messages at the token line (veri_lex.cpp) ----
    static MessageType Report(MessageType type, const char *format, ...)
        __attribute__((format(printf, 2, 3)));
    static MessageType ReportV(MessageType type, LineFileWord location, const char *format,
                               va_list args);
    static MessageType ReportAt(MessageType type, LineFileWord location, const char *format, ...)
        __attribute__((format(printf, 3, 4)));
};

// ---- Flex glue (defined in veri_lex.l, which alone sees the generated internals) ----
struct yy_buffer_state;
yy_buffer_state *VeriFlexCreateBuffer(int size);
yy_buffer_state *VeriFlexScanBytes(const char *text, int length);
unsigned VeriFlexSwitchToBuffer(yy_buffer_state *buffer);
void VeriFlexDeleteBuffer(yy_buffer_state *buffer);
yy_buffer_state *VeriFlexCurrentBuffer();
unsigned VeriFlexPushState(int condition);
void VeriFlexPopState();
int VeriFlexCurrentState();
void VeriFlexSetState(int condition);
int VeriFlexStackDepth();
int VeriFlexStackAt(int index);
void VeriFlexClearStack();
// Inserts text in front of the unread input of the current buffer, growing it as needed.
unsigned VeriFlexInsertText(const char *text, unsigned long length);
// Frees every buffer and the stacks; the next verilex starts afresh.
void VeriFlexDestroy();

#endif
