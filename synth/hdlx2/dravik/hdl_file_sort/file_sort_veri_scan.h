// The actions of the Verilog file scan's rules (file_sort_veri_lex.l) and the flex glue they
// use; only the scanner's own sources include this.
#ifndef DRAVIK_FILE_SORT_VERI_SCAN_H
#define DRAVIK_FILE_SORT_VERI_SCAN_H

#include "Array.h"
#include "file_sort_input.h"

namespace file_sort_veri_scan {

// The scanner's states; StateCode gives flex's number of each.
enum State : unsigned {
    S_CODE, S_UDP, S_EDGE, S_LCOMMENT, S_BCOMMENT, S_PRAGMA, S_OFF, S_SKIP, S_CONDNAME, S_FORMALS,
    S_BODY, S_ARGS, S_MSTRING, S_INCNAME, S_USELIB, S_PREGION, S_PENV, S_CENV, S_PSKIP
};

// ---- Flex glue (file_sort_veri_lex.l) ----
int StateCode(unsigned which);
// A new buffer of size bytes on the buffer stack; 0 after a fault.
unsigned FlexPushBuffer(unsigned size);
// 1 when a buffer remains.
unsigned FlexPopBuffer();
unsigned FlexInsert(const char *text, unsigned long length);
void FlexPushState(int condition);
void FlexPopState();
int FlexCurrentState();
// The state depth entries below the current one, or -1.
int FlexStateBelow(unsigned depth);
void FlexDestroy();
// yyless: keeps the first n characters of the match and gives the rest back to the input.
void FlexLess(int n);
// The text after the last match up to the end of what the buffer holds (a NUL there), with
// the character flex holds back in place; null before the first buffer. FlexPassOver must
// follow, with the number of its characters (0 or more) the scan then goes on after.
char *FlexUnreadText();
void FlexPassOver(unsigned long n);
// A scanner fault: the scan of the file is abandoned (file_sort_flex.h).
void Fault();
// A fault in flex's own routines: reported, and jumps to the call's guard.
void FlexFatal(const char *message);
// YY_INPUT: the bytes read into buffer, keeping room for the next refill; 0 at the end or
// after a fault.
int FlexRefill(char *buffer, int size);
unsigned HadFault();
void ClearFault();

// ---- State and locations ----
// Where the scan stands, the matches that reached text of the file itself and the marks of
// the macro expansions being read (file_sort_veri_lex.cpp).
extern FileSortPosition g_position;
extern unsigned long g_file_matches;
extern Array *g_expansion_marks;
// Once the pushed-back text is read, no expansion is active any more.
void EndExpansions();
// Every match of every rule moves over its text: in line, without a call for the common
// match that ends no expansion.
[[gnu::always_inline]] inline void Account(const char *text, unsigned length)
{
    if (!g_position.Account(text, length)) return;
    g_file_matches++;
    if (g_expansion_marks && g_expansion_marks->Size()) EndExpansions();
}
void Reaccount(const char *text, unsigned length);
void PushState(int condition);
void PopState();
// length: of the text, or -1 to count it.
void SetTokenText(const char *text, long length = -1);
unsigned Dialect();
unsigned IsSystemVerilog();

// ---- Comments and pragmas ----
void CommentWithWord(const char *text, unsigned block);
void CommentOpener(unsigned block);
void TranslateOff(const char *text);
void ReadCommentsAsHdl(const char *text);
void BeginCommentEnvelope();
void EndPragmaAtNewline();
void OffRegionComment(const char *text, unsigned on);

// ---- Directives and macros ----
// A backtick and a name: a directive or a macro reference; answers a token or 0.
int Backtick(const char *text);
void SkippedBacktick(const char *text);
// no_directive: the name is known to be no directive name.
void MacroReference(const char *text, unsigned no_directive = 0);
void ConditionalName(const char *text);
void DefineHeader(const char *text, unsigned with_formals);
// kind: 0 text, '(' , ')', '\n' a line end before the list closed.
void FormalsText(const char *text, char kind);
void BeginKeywords(const char *text);
// kind: 's' a string or escaped name, '(' , ')', ' ' blank, 't' other text.
void MacroArgument(char kind, const char *text);
void StartMacroString();
// kind: 'x' an escaped quote, 'e' the end, 't' other text.
void MacroStringText(char kind, const char *text);
// A name glued to a backtick; answers a token or 0.
int GlueName(const char *text);
void IncludeName(const char *text);
void PragmaReset(const char *text);

// ---- Protected text ----
void BeginEnvelope(const char *text, unsigned with_directives);
void EnvelopeLine(const char *text, unsigned comment_form);
void EnvelopeText(const char *text);
void EndProtectedRegion();

// ---- Tokens ----
int Word();
int EscapedName();
int SystemName();
int TimeLiteral();
int ScaledReal();
int MemberName();

// ---- The recogniser (file_sort_veri_lex_units.cpp) ----
// Open design units (modules, interfaces, packages, classes ...), never below 0.
unsigned UnitDepth();
void ResetRecogniser();

} // namespace file_sort_veri_scan

#endif
