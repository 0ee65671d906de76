// Token codes of the VHDL kernel (VhdlTokens.def), shared by the scanners, the parser, the
// tree's kind fields and the binary parse-tree files.
#ifndef DRAVIK_VHDL_TOKENS_H
#define DRAVIK_VHDL_TOKENS_H

enum VhdlTokenCode : int {
#define VHDL_TOKEN(name, code, parser_name, text) name = code,
#include "VhdlTokens.def"
#undef VHDL_TOKEN
};

#endif
