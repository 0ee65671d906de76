// The preprocessor half of the Verilog scanner: conditional compilation, macro definition,
// macro use and expansion, the directives that become reader settings, the include and
// uselib directive text, and protected envelopes. The rules of veri_lex.l call these
// actions; they act at once (push states, push text back, store settings) and never make
// tokens. All state is static and belongs to the scanner state of veri_lex.
#ifndef DRAVIK_VERI_PREPROC_H
#define DRAVIK_VERI_PREPROC_H

#include "LineFile.h"

class Protect;
class Set;

class veri_preproc {
public:
    veri_preproc() = delete;

    // ---- Lifecycle ----
    // Fresh preprocessing state for a file or a text that is opened.
    static void ResetState();
    // Frees everything (reader reset), the registered protect objects included.
    static void FreeAll();
    static void ClearUndefinedMacroSet();

    // ---- Entry from "`name" ----
    // A directive without arguments or a macro use (text: the matched "`name").
    static void Directive(const char *text);
    // A directive whose argument the rule matched with it (text: the whole match).
    static void DirectiveWithArgument(const char *text);
    // "`name" while a branch is skipped.
    static void SkippedDirective(const char *text);
    // "` name" (blanks after the backtick) or "`\name" while a branch is skipped: only
    // reported, never a directive.
    static void SkippedMacroUse(const char *text);
    // A macro use proper (leading backtick and blanks allowed).
    static void MacroUse(const char *text);
    // Identifier characters directly followed by "`name".
    static void GlueIdentifier(const char *text);
    // "`" followed by a character that starts no name.
    static void StrayBacktick();

    // ---- Conditional compilation ----
    // The name read in one of the conditional name states.
    static void ConditionalName(const char *name);
    // Any other character in a conditional name state.
    static void ConditionalNameOther(const char *text);
    // The input ended in a conditional name state: reports the missing name.
    static void ConditionalNameMissing();
    static unsigned ConditionalLevel();
    static LineFileWord LastConditionalLocation();

    // ---- Macro definition ----
    // "`define name[(formals)]"; poorly_formed set when a "(" followed the name without a
    // formal list that closes on the line.
    static void StartDefine(const char *text, unsigned poorly_formed);
    // One body line (with its newline, except at the end of the input).
    static void MacroBodyLine(const char *text);
    // 1 when accepted; the list is rewritten in place.
    static unsigned NormalizeMacroFormals(char *formals);

    // ---- Macro use ----
    // kind: '(' , ')', 's' string, '/' other text, ' ' blanks, '\n' newline, 'c' a whole
    // block comment, 'l' a line comment.
    static void MacroArgument(char kind, const char *text);
    // The input ended inside the arguments of a macro use: reports it and drops the use.
    static void UnclosedMacroArguments(LineFileWord here);
    // New expansion text of a value with formals and argument text (both may be null).
    static char *ExpandMacro(const char *value, const char *formals, const char *arguments,
                             const char *name = nullptr, LineFileWord definition = 0);
    static void StartMacroString();
    // kind: 'e' the closing "`\"", 'q' a plain double quote, 'x' an escaped quote and its
    // blanks, 't' any other text.
    static void MacroStringText(char kind, const char *text);

    // ---- Directive arguments ----
    // kind: 'n' number, 'u' unit word, '/' slash, 'x' any other character.
    static void TimescaleToken(char kind, const char *text);
    static void LineDirective(const char *text);
    static void BeginKeywords(const char *text);

    // ---- Include and uselib ----
    static void IncludeName(const char *text);
    static void IncludeNameError(const char *text);
    static void UselibOption(const char *word);
    static void UselibEquals();
    static void UselibOptionsEnd(unsigned by_comment);
    static void UselibValueText(const char *text);
    static void UselibValueEnd(const char *text);

    // ---- Pragma directives and protected envelopes ----
    static void Pragma(const char *text);
    static void BeginEnvelope(const char *text);
    static void EnvelopeDirective(const char *text);
    // Comment form: opens the envelope; one "// pragma protect ..." or "/* pragma protect ... */"
    // directive line inside it.
    static void BeginCommentEnvelope();
    static void CommentEnvelopeDirective(const char *text);
    static void EnvelopeText(const char *text);
    static void EndEnvelope();
    static void ProtectedRegionText(const char *text);
    static void EndProtectedRegion();
    // Protect objects of pragma protect envelopes and of `protected regions; taken over
    // (null unregisters and deletes).
    static void RegisterPragmaProtect(Protect *object);
    static void RegisterRegionProtect(Protect *object);

    // ---- End of input and unit tracking ----
    // Reports what the end of the input leaves open in the condition.
    static void EndOfInputChecks(int condition);
    // Every token handed to the parser: keeps the design-unit nesting the directives ask.
    static void NoteToken(int token);
    static unsigned InDesignUnit();
};

#endif
