// Analyse-and-print helpers of the Verilog printer tests (header only, for the two printer
// tests): a source text analysed into the work library and printed back, an expression
// fragment printed back, outside tools run in a directory.
#ifndef HDLX2_TESTS_PRINT_HELPERS_H
#define HDLX2_TESTS_PRINT_HELPERS_H

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "Strings.h"
#include "VeriExpression.h"
#include "VeriLibrary.h"
#include "VeriTreeNode.h"
#include "lex_helpers.h"
#include "veri_file.h"

namespace print_test {

struct Printed {
    bool ok = false;        // analysed without error
    std::string errors;     // the error messages, one a line
    std::string text;       // the work library printed
};


// Analyses the file (one compilation unit per file) into "work", prints the library and
// resets the reader. With a dumper, *dump receives what it makes of the analysed library.
inline Printed AnalyzeFileAndPrint(const std::string &path, unsigned mode,
                                   std::string (*dumper)(VeriLibrary *) = nullptr, std::string *dump = nullptr)
{
    Printed printed;
    ResetReader();
    {
        MessageCollector collector;
        printed.ok = veri_file::Analyze(path.c_str(), mode, "work", 1) != 0;
        veri_file::EndCompilationUnit();
        for (const std::string &m : collector.Take())
            if (m.compare(0, 2, "E ") == 0) printed.errors += m + "\n";
    }
    if (!printed.errors.empty()) printed.ok = false;
    std::ostringstream text;
    if (VeriLibrary *library = veri_file::GetLibrary("work")) library->PrettyPrint(text, 0);
    printed.text = text.str();
    if (dumper && dump) *dump = dumper(veri_file::GetLibrary("work"));
    ResetReader();
    return printed;
}

// Writes the source to a file of this test process, then as AnalyzeFileAndPrint.
inline Printed AnalyzeAndPrint(const std::string &source, unsigned mode, const std::string &file_name = "print.v")
{
    return AnalyzeFileAndPrint(WriteTempFile(file_name, source), mode);
}

// The expression printed with PrettyPrintToString of veri_file::AnalyzeExpr; where the
// reader gives no expression, the printed right side of "assign x = EXPR;" in a module.
inline std::string PrintExpression(const std::string &expr, unsigned mode)
{
    ResetReader();
    std::string text;
    {
        MessageCollector collector;
        if (VeriExpression *parsed = veri_file::AnalyzeExpr(expr.c_str(), mode, 0)) {
            char *printed = parsed->PrettyPrintToString();
            text = printed;
            Strings::free(printed);
            delete parsed;
            ResetReader();
            return text;
        }
    }
    // Without a parsed fragment: the right side of a continuous assignment.
    Printed unit = AnalyzeAndPrint("module m;\nassign x = " + expr + ";\nendmodule\n", mode);
    const std::string open = "assign x = ";
    std::string::size_type from = unit.text.find(open);
    std::string::size_type to = unit.text.rfind(" ; ");
    if (!unit.ok || from == std::string::npos || to == std::string::npos || to < from) return "<error> " + unit.errors;
    return unit.text.substr(from + open.size(), to - from - open.size());
}

// The printed items of the first module: the text between its header line and "endmodule".
inline std::string ModuleBody(const std::string &printed)
{
    std::string::size_type header_end = printed.find(";\n");
    std::string::size_type end = printed.rfind("endmodule");
    if (header_end == std::string::npos || end == std::string::npos || end < header_end) return printed;
    return printed.substr(header_end + 2, end - header_end - 2);
}

// Runs a shell command in dir, its output in dir/tool.log and in *log; the exit status.
inline int RunTool(const std::string &dir, const std::string &command, std::string *log)
{
    const std::string full = "cd '" + dir + "' && ( " + command + " ) > tool.log 2>&1";
    const int status = system(full.c_str());
    if (log) {
        std::ifstream in(dir + "/tool.log", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        *log = text.str();
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whether a program of that name is on the search path.
inline bool HasTool(const std::string &name)
{
    const std::string command = "command -v " + name + " > /dev/null 2>&1";
    return system(command.c_str()) == 0;
}

} // namespace print_test

#endif
