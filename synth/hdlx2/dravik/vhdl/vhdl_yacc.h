// The VHDL parser driver. What exists so far: the driver operations the reader calls, with a
// run that reads the scanner's tokens to the end of the input; the grammar replaces it.
#ifndef DRAVIK_VHDL_YACC_H
#define DRAVIK_VHDL_YACC_H

#include "LineFile.h"

class vhdl_yacc {
public:
    vhdl_yacc() = delete;

    // Clears the parser state before a parse (the present scope included).
    static void ResetParser();
    // Reads the input to its end; 0 when it was accepted.
    static int Run();
    // Frees what a parse left behind.
    static void EndParse();
    // Design units whose headers have been read and whose ends have not.
    static unsigned GetUnitDepth();
    // The scanner's file with the line of the production being reduced (its last line, or its
    // first under vhdl_use_starting_linefile_info); 0 when the scanner has no file.
    static LineFileWord GetLineFile();
};

#endif
