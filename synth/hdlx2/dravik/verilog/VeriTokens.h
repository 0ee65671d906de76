// Token codes of the Verilog kernel: the grammar's terminals (VeriTokens.def) and the
// identifiers of system tasks, functions and built-in methods (VeriSystemCalls.def).
// Enumerators name the codes of the .def files; the .def files are the only source of
// both the numbers and their texts.
#ifndef DRAVIK_VERI_TOKENS_H
#define DRAVIK_VERI_TOKENS_H

// Terminals: VERI_<KEYWORD> for keywords (VERI_MODULE, VERI_ALWAYS_FF), descriptive names
// for operators and literals (VERI_LPAREN, VERI_LOGAND, VERI_IDENTIFIER, VERI_BASED_NUM).
enum VeriTokenCode : int {
#define VERI_TOKEN(name, code, parser_name, text) name = code,
#include "VeriTokens.def"
#undef VERI_TOKEN
};

// System calls: VERI_SYS_CALL_<NAME> ("$" and other non-alphanumerics become "_").
enum VeriSystemCallCode : int {
#define VERI_SYS_CALL(name, code, text, lookup_name) name = code,
#include "VeriSystemCalls.def"
#undef VERI_SYS_CALL
};

// Highest code that has a printable text (a system call identifier).
constexpr unsigned VERI_LAST_TOKEN_CODE = 1466;

// Name of the terminal with this code as syntax-error texts show it (trailing blank
// included), or null when the code is no terminal (the parser's invalid token). A code of
// 0 or below is end of file.
const char *VeriTerminalName(int code);

#endif
