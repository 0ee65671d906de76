// The actions of the VHDL file scan's rules (file_sort_vhdl_lex.l) and the flex glue they
// use; only the scanner's own sources include this.
#ifndef DRAVIK_FILE_SORT_VHDL_SCAN_H
#define DRAVIK_FILE_SORT_VHDL_SCAN_H

#include "VhdlTokens.h"
#include "file_sort_input.h"
#include "file_sort_vhdl_lex.h"

namespace file_sort_vhdl_scan {

// The scanner's states; Begin and Current translate them to flex's numbers.
enum State : unsigned {
    S_TEXT, S_LCOMMENT, S_BCOMMENT, S_PRAGMA, S_PDIR, S_PENV, S_PKEY, S_CIF, S_CELSIF, S_CSKIP, S_CSKIPELSIF
};

// ---- Flex glue (file_sort_vhdl_lex.l) ----
void Begin(unsigned state);
unsigned Current();
unsigned FlexPushBuffer(unsigned size);
void FlexPopBuffer();
unsigned FlexInsert(const char *text, unsigned long length);
void FlexLess(int n);
void FlexDestroy();
// A scanner fault: the scan of the file is abandoned (file_sort_flex.h).
void Fault();
// A fault in flex's own routines: reported, and jumps to the call's guard.
void FlexFatal(const char *message);
unsigned HadFault();
void ClearFault();
// YY_INPUT: the bytes read into buffer, keeping room for the next refill; 0 at the end or
// after a fault.
int FlexRefill(char *buffer, int size);

// ---- State and locations ----
// Where the scan stands in the file; every match moves it (in line: it runs for each match).
extern FileSortPosition s_scan_position;
[[gnu::always_inline]] inline void Account(const char *text, unsigned length) { s_scan_position.Account(text, length); }
void Reaccount(const char *text, unsigned length);
// The last token returned and its text.
extern int s_last_token;
extern const char *s_token_text;
// Records the token as the last one returned and answers it; SetText gives its text. Every
// token passes here: in line.
[[gnu::always_inline]] inline int Token(int token)
{
    if (token == VHDL_BEGIN || token == VHDL_END) {
        if (!file_sort_vhdl_lex::_generate_depth) {
            if (token == VHDL_BEGIN) file_sort_vhdl_lex::_nesting++;
            else if (file_sort_vhdl_lex::_nesting) file_sort_vhdl_lex::_nesting--;
        }
    }
    s_last_token = token;
    return token;
}
inline void SetText(const char *text) { s_token_text = text ? text : ""; }
unsigned Has2008Delimiters();
unsigned HasAt();
void EndOfInput();

// ---- Comments and pragmas ----
// Both answer a token ("/" where the edition has no block comments) or 0.
int CommentWithWord(const char *text);
int CommentOpener(const char *text);
// Back to the edition's text after a comment.
void Return();
void EndPragma();
void ReadCommentsAsHdl(const char *text);
int PragmaProcedure();

// ---- Directives ----
// kind: 'i' if, 'l' elsif, 'e' else, 'n' end, 'w' warning or error; 0 when the edition has none.
unsigned ConditionalDirective(char kind);
void SkippedDirective(char kind);
void ConditionToken(int token);
void EndCondition();
void ConditionLineEnd();
unsigned ProtectDirective();
// kind: 'k' key_public_key, 'b' begin, 'p' begin_protected, 'e' end, 'f' a block word.
void ProtectWord(char kind, const char *text);
void ProtectLineEnd();
void EnvelopeCharacter(const char *text);
void EndKeyBlock();

// ---- Words and literals ----
// checked: the scanner matched a word with no leading, trailing or doubled underscore.
int Word(unsigned checked);
// The hash of the characters of a word in lower case, by which reserved words are looked up.
constexpr unsigned WordHashStep(unsigned hash, char c) { return (hash ^ (unsigned char)c) * 16777619u; }
constexpr unsigned kWordHashStart = 2166136261u;
// A word without a leading, trailing or doubled underscore already in lower case, whose hash
// the direct match computed.
int LoweredWord(unsigned hash);
int ExtendedIdentifier();
int IntegerLiteral(unsigned based);
int BasedReal();
int StringLiteral();
int BitString();
int CharacterLiteral();

} // namespace file_sort_vhdl_scan

#endif
