// The Verilog parser's state that the tree base reads: its current location and whether
// the scanner is inside a macro expansion.
#ifndef DRAVIK_VERI_YACC_H
#define DRAVIK_VERI_YACC_H

#include "LineFile.h"

class VeriScope;

class veri_yacc {
public:
    veri_yacc() = delete;

    // The scanner's location with the parser's own line and file where those are set;
    // reduced to its file part inside a macro expansion; 0 without a location.
    static LineFileWord GetCurrentLinefile();
    static unsigned IsInMacroExpansion();
    // Set by the scanner while the current text comes from a macro expansion.
    static void SetInMacroExpansion(unsigned flag);
    // The parser's own line and file (0 clears each).
    static void SetParserLine(unsigned line);
    static void SetParserFileId(unsigned file_id);
    // The scope into which declarations go (null outside every scope).
    static VeriScope *GetPresentScope();
    static void SetPresentScope(VeriScope *scope);
    // The line of the last module item made.
    static unsigned GetLastItemLine();
    static void SetLastItemLine(unsigned line);
    // For tests that build nodes without a scanner: while set (non-zero), the location that
    // GetCurrentLinefile answers in place of the scanner's; 0 clears it.
    static void SetTestLinefile(LineFileWord linefile);
};

#endif
