// The VHDL side of the source-file ordering's scan: a light scanner (file_sort_vhdl_lex.l,
// prefix file_sort_vhdl) that gets through comments, pragma comments, the literals of every
// edition, VHDL-2019 conditional analysis and protected envelopes, and the recogniser that
// reads its tokens once and records the units a file declares, the units, packages and
// libraries it uses and the libraries its library clauses make visible.
//
// All state is static; one file is scanned at a time: OpenFile, CollectUnits, EndScan.
#ifndef DRAVIK_FILE_SORT_VHDL_LEX_H
#define DRAVIK_FILE_SORT_VHDL_LEX_H

#include "LineFile.h"
#include "dravik_stream.h"

// A character that starts no token (no terminal of the VHDL grammar has this code).
constexpr int FILE_SORT_VHDL_OTHER = 999;

// The next token (VHDL token codes, VhdlTokens.h); 0 at the end of the input.
int file_sort_vhdllex();

class file_sort_vhdl_lex {
public:
    file_sort_vhdl_lex() = delete;

    // Name kinds of HandleName.
    enum NameKind : unsigned { ENTITY_KIND, COMPONENT_KIND, PACKAGE_INSTANCE_KIND };

    // ---- One file ----
    // 1 when the file is ready to be scanned; 0 after "cannot open VHDL file '%s'".
    static unsigned OpenFile(const char *path);
    // Reads the whole file and records its facts; 0 at the end of the input.
    static int CollectUnits();
    static void EndScan();

    // ---- Recogniser ----
    static void HandleName(const char *first, unsigned selected, unsigned kind);

    // ---- Scanner ----
    // Text of the last token (basic identifiers in lower case).
    static const char *TokenText();
    static LineFileWord CurrentLocation();
    // Puts text in front of the unread input; it is scanned again with every token action.
    static void PushBackText(const char *text);
    static int ReadInput(char *buffer, int size);
    // Kept for the analysis driver; the scan opens its files through hdl_file_sort.
    static void RegisterStreamCallback(dravik_stream_factory callback);
    // An error with the text at the current location; the rest of the file is not read.
    static void FatalError(const char *message);

    // Counters shared by the scanner and the recogniser: open constructs, and open
    // generate statements.
    static unsigned _nesting;
    static unsigned _generate_depth;
};

#endif
