// The Verilog side of the source-file ordering's scan: a light scanner (file_sort_veri_lex.l,
// prefix file_sort_veri) with its own small preprocessor (conditionals, macros, includes,
// pragma comments, translate_off regions, protected envelopes), and the recogniser that walks
// its tokens once and records what the file declares and uses (hdl_file_sort::AddDeclaredUnit,
// hdl_file_sort::AddDependency). No tree is built and almost nothing is reported: any text is
// survived, and a construct the recogniser does not understand is skipped.
//
// All state is static; one file is scanned at a time: OpenFile, CollectUnits, EndScan.
#ifndef DRAVIK_FILE_SORT_VERI_LEX_H
#define DRAVIK_FILE_SORT_VERI_LEX_H

#include "LineFile.h"

class Protect;
class dravik_stream;
struct FileSortText;

// Token kinds of the scan that the Verilog grammar has no terminal for.
enum FileSortVeriToken : int {
    FILE_SORT_VERI_TIMESCALE = 2001
};

// The next token (Verilog token codes, VeriTokens.h); 0 or below at the end of the input.
int file_sort_verilex();

class file_sort_veri_lex {
public:
    file_sort_veri_lex() = delete;

    // ---- One file ----
    // 1 when the file is ready to be scanned; 0 after "cannot open Verilog file '%s'".
    static unsigned OpenFile(const char *path);
    // Reads every token of the file and records its facts; library goes with every
    // dependency that names no library of its own.
    static void CollectUnits(const char *library);
    // 1 when the file's first block holds a NUL byte: it is no source text (an object file,
    // say), and the scan refused it with the analysis's error and read nothing of it.
    static unsigned IsRefused();
    static void EndScan();
    static void ResetUnitDepth();

    // ---- Scanner state ----
    static void PushState(int condition);
    static void PopState();
    // Text of the last token: an identifier's name (an escaped one without its backslash and
    // ending blank), a keyword's word, a literal as written; empty for operators.
    static const char *TokenText();
    static unsigned long TokenLength();
    static LineFileWord CurrentLocation();
    // Inside a parenthesised group the recogniser only counts: passes over the text ahead
    // that holds only blanks, names that are no keyword (and not scoped, "p::"), decimal
    // numbers, brackets, braces, commas, colons and dots, as the tokens of that text would
    // be read; depth counts the parentheses open and the group's closing ")" is left
    // unread. Answers the code of the last token passed over (text and length its text), or
    // 0 when none was: text that is pushed back, in another state, or anything else is left
    // to the tokens.
    static int PassOverPlainGroupText(unsigned &depth, const char *&text, unsigned long &length);
    // After the keyword of a net or variable declaration the recogniser does nothing with
    // the dimensions and names before the first token that may matter: passes over the text
    // ahead that holds only blanks, brackets, colons, decimal numbers and names that are no
    // keyword, none after a colon and none before one (a scoped name, "p::t", or a label), as
    // the tokens of that text would be read. Answers as PassOverPlainGroupText.
    static int PassOverPlainDeclarationText(const char *&text, unsigned long &length);
    // Keyword flag word of the dialect and begin_keywords stack in force.
    static void UpdateKeywordFlags();
    static unsigned KeywordFlags();
    static unsigned DialectBit(unsigned dialect);
    static unsigned OuterKeywordFlags();
    static void EndKeywords();

    // ---- Input ----
    // Saves the current input and switches to the stream (taken over) at line 1 of path.
    static unsigned PushInclude(dravik_stream *stream, const char *path);
    // 1 when no input remains.
    static unsigned PopInclude();
    static void IncludeFile(const char *name);
    // New path of the include file, or null.
    static char *FindIncludeFile(const char *name);
    // End of an input: 0 when scanning goes on in the includer, 1 at the end of the file.
    static unsigned WrapFile();
    // Puts text in front of the unread input; it is read next.
    static void PushBackText(const char *text);
    // Bytes read into buffer (at most size); 0 at the end of the input.
    static int ReadInput(char *buffer, int size);

    // ---- Macros ----
    static char *ExpandMacro(const char *body, const char *formals, const char *actuals);
    // Rewrites the formal list in place; 1 when it is valid.
    static unsigned CheckMacroFormals(char *text);
    // Adds one line of a definition body; finishes the definition at a line that does not
    // continue.
    static void AddDefineLine(const char *line, unsigned long length);
    // Appends the text to out, rewritten as a macro text is kept.
    static void AppendMacroText(FileSortText &out, const char *text, unsigned join_lines);
    // The number of expansions of the macro whose text is still being read, counting this one.
    static unsigned EnterMacroExpansion(const char *name);
    // New string: the held paste prefix followed by the text (released).
    static char *TakePastePrefix(const char *text);
    static char *ExpandPastedMacros(char *text);

    // ---- Pragmas and protected envelopes ----
    // Index of the topmost translate_off key equal to key, or -1.
    static int FindOffPragma(const char *key);
    // The envelope and region handlers of protected text; null (the default) drops it.
    static void SetProtectHandlers(Protect *envelope, Protect *region);
    static void ParseProtectDirectives(const char *line, unsigned comment_form);
    static void ParseProtectControl(const char *line);
    static void FlushProtectBlock();
    static void ResetProtect();
    static void AppendProtectText(const char *text);

    // ---- Scanner faults ----
    // An error with the text at the current location; the rest of the file is not read.
    static void FatalError(const char *message);
};

#endif
