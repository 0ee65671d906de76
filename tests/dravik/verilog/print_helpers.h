// Analyse-and-print helpers of the Verilog printer tests: a source text analysed into the
// work library and printed back, an expression fragment printed back.
#ifndef HDLX2_TESTS_PRINT_HELPERS_H
#define HDLX2_TESTS_PRINT_HELPERS_H

#include <string>

namespace print_test {

struct Printed {
    bool ok = false;        // analysed without error
    std::string errors;     // the error messages, one a line
    std::string text;       // the work library printed
};

// Writes the source to a file of this test process, analyses it (one compilation unit per
// file) into "work", prints the library and resets the reader.
Printed AnalyzeAndPrint(const std::string &source, unsigned mode, const std::string &file_name = "print.v");

// The expression printed with PrettyPrintToString of veri_file::AnalyzeExpr; where the
// reader gives no expression, the printed right side of "assign x = EXPR;" in a module.
std::string PrintExpression(const std::string &expr, unsigned mode);

// The printed items of the first module: the text between its header line and "endmodule".
std::string ModuleBody(const std::string &printed);

} // namespace print_test

#endif
