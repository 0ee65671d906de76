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

// The file analysed in place (its includes found beside it) and printed as above.
Printed AnalyzeFileAndPrint(const std::string &path, unsigned mode);

// The expression printed with PrettyPrintToString of veri_file::AnalyzeExpr; where the
// reader gives no expression, the printed right side of "assign x = EXPR;" in a module.
std::string PrintExpression(const std::string &expr, unsigned mode);

// The printed items of the first module: the text between its header line and "endmodule".
std::string ModuleBody(const std::string &printed);

// Runs a shell command in dir with its output in dir/tool.log, returned in *log; the exit
// status, -1 when it did not run.
int RunTool(const std::string &dir, const std::string &command, std::string *log);
// Whether a program of that name is on the search path.
bool HasTool(const std::string &name);

} // namespace print_test

#endif
