// The Verilog parser over the scanner: whole files and expression fragments, the grouping
// of operators seen through the reductions the engine makes, syntax errors with their
// recovery, the lines of reduced constructs, and a corpus of real designs that must parse
// without a syntax error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

#include "Array.h"
#include "LineFile.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"
#include "lex_helpers.h"
#include "veri_file.h"
#include "veri_lex.h"
#include "veri_yacc.h"
#include "veri_yacc_values.h"

namespace {

struct Reduction {
    int rule;
    std::string lhs;
    int length;
    VeriParseLocation location;
    unsigned node_line;   // the line a node made by the action takes
};

std::vector<Reduction> *g_reductions = nullptr;

void RecordReduction(int rule, const char *lhs, int length, const VeriParseLocation &location)
{
    if (!g_reductions) return;
    g_reductions->push_back({rule, lhs ? lhs : "", length, location,
                             LineFile::LineNumber(veri_yacc::GetCurrentLinefile())});
}

struct Outcome {
    int result = -1;
    std::vector<std::string> messages;   // as the collector words them: "E VERI-1234 text"
    std::vector<Reduction> reductions;

    // The error texts without their kind and id.
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> errors;
        for (const std::string &m : messages) {
            if (m.compare(0, 2, "E ") != 0) continue;
            size_t blank = m.find(' ', 2);
            errors.push_back(blank == std::string::npos ? m : m.substr(blank + 1));
        }
        return errors;
    }
    std::string ErrorText() const
    {
        std::string text;
        for (const std::string &e : Errors()) text += (text.empty() ? "" : " | ") + e;
        return text;
    }
};

// Macros the host defines on its command line for every parse (name, value).
std::vector<std::pair<std::string, std::string>> g_command_line_macros;

// Parses what the scanner has open once open() succeeded, recording reductions.
template <typename Open>
Outcome ParseOpened(unsigned mode, Open open, bool reset = true)
{
    Outcome outcome;
    // Each parse is judged alone: the printer drops a message id repeated at one location.
    if (reset) ResetReader();
    for (const auto &[name, value] : g_command_line_macros)
        veri_file::DefineCmdLineMacro(name.c_str(), value.c_str(), nullptr);
    MessageCollector collector;
    veri_file::SetAnalysisMode(mode);
    g_reductions = &outcome.reductions;
    VeriParserEngine::SetReductionObserver(RecordReduction);
    if (open()) outcome.result = VeriParserEngine::ParseScannerInput();
    veri_file::EndScan();
    VeriParserEngine::SetReductionObserver(nullptr);
    g_reductions = nullptr;
    outcome.messages = collector.Take();
    return outcome;
}

Outcome ParseFile(const std::string &path, unsigned mode)
{
    return ParseOpened(mode, [&] { return veri_lex::OpenFile(path.c_str()); });
}

Outcome ParseSource(const std::string &text, unsigned mode = VERILOG_2K)
{
    return ParseFile(WriteTempFile("parse.v", text), mode);
}

Outcome ParseExpression(const std::string &text, unsigned mode = SYSTEM_VERILOG)
{
    return ParseOpened(mode, [&] { return veri_lex::OpenText(text.c_str(), 0, 0); });
}

class Parser : public testing::Test {
protected:
    void SetUp() override { ResetReader(); }
    void TearDown() override
    {
        RuntimeVariables::SetInt("veri_use_starting_linefile_info", 0);
        ResetReader();
    }
};

// The expression text with a pair of parentheses around every operator construct the
// parser reduced (one pair per distinct span), so that the grouping can be read off.
std::string Grouping(const std::string &text, const Outcome &outcome)
{
    static const std::set<std::string> groups = {"operator_expr", "expr_wo_primary", "sequence_expr_wo_expr"};
    // Columns of the fragment count from the start token in front of the text: the text
    // begins where the earliest construct inside it begins.
    int first_text_column = 1 << 30;
    for (const Reduction &r : outcome.reductions)
        if (r.lhs != "source_text") first_text_column = std::min(first_text_column, r.location.first_column);
    std::set<std::pair<int, int>> spans;
    for (const Reduction &r : outcome.reductions)
        if (groups.count(r.lhs) && r.length >= 2)
            spans.insert({r.location.first_column - first_text_column,
                          r.location.last_column - first_text_column});
    std::map<int, std::string> opens, closes;
    // Wider spans open first and close last.
    std::vector<std::pair<int, int>> ordered(spans.begin(), spans.end());
    std::sort(ordered.begin(), ordered.end(), [](auto a, auto b) {
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    });
    for (auto [from, to] : ordered) {
        opens[from] += "(";
        closes[to] += ")";
    }
    std::string out;
    for (int i = 0; i <= (int)text.size(); ++i) {
        if (closes.count(i)) out += closes[i];
        if (opens.count(i)) out += opens[i];
        if (i < (int)text.size()) out += text[i];
    }
    return out;
}

TEST_F(Parser, OperatorsGroupByPrecedence)
{
    struct Row {
        const char *text;
        const char *grouping;
    } rows[] = {
        {"a + b * c ** d", "(a + (b * (c ** d)))"},
        {"a - b - c", "((a - b) - c)"},
        {"c ? x : y ? z : w", "(c ? x : (y ? z : w))"},
        {"-a ** 2", "((-a) ** 2)"},
        {"a == b inside {1}", "(a == (b inside {1}))"},
        {"a |-> b or c", "(a |-> (b or c))"},
        {"a ##1 b ##1 c", "((a ##1 b) ##1 c)"},
        {"a throughout b ##1 c", "(a throughout (b ##1 c))"},
        {"not a intersect b", "(not (a intersect b))"},
        {"a iff b iff c", "(a iff (b iff c))"},
    };
    for (const Row &row : rows) {
        Outcome outcome = ParseExpression(row.text);
        EXPECT_EQ(outcome.result, 0) << row.text << ": " << outcome.ErrorText();
        EXPECT_EQ(outcome.ErrorText(), "") << row.text;
        EXPECT_EQ(Grouping(row.text, outcome), row.grouping) << row.text;
    }
}

// An operand passes up through one-symbol rules, most of them without an action of their own
// (reduced by the state change alone): each
// of those reductions is still seen, in order, spanning the operand exactly.
TEST_F(Parser, OneSymbolReductionsAreSeenWithTheirSymbolsLocation)
{
    struct Row {
        const char *text;
        unsigned occurrence;   // of the chain's first symbol in the reductions, from 0
        std::vector<std::string> chain;
    } rows[] = {
        {"8'hff", 0, {"number", "primary_wo_href", "primary", "expr", "veri_expr_parser_expr"}},
        {"x", 0, {"id_ref", "hier_ref", "primary", "expr", "veri_expr_parser_expr"}},
        {"x * 8'd3", 0, {"id_ref", "hier_ref", "primary", "expr"}},
        {"x * 8'd3", 0, {"number", "primary_wo_href", "primary", "expr"}},
        {"a +\n\n  b", 1, {"id_ref", "hier_ref", "primary", "expr"}},
    };
    for (const Row &row : rows) {
        Outcome outcome = ParseExpression(row.text);
        ASSERT_EQ(outcome.result, 0) << row.text << ": " << outcome.ErrorText();
        const std::vector<Reduction> &seen = outcome.reductions;
        size_t start = seen.size();
        for (size_t i = 0, n = 0; i < seen.size() && start == seen.size(); i++)
            if (seen[i].lhs == row.chain[0] && n++ == row.occurrence) start = i;
        ASSERT_LT(start + row.chain.size(), seen.size() + 1) << row.text << " " << row.chain[0];
        const VeriParseLocation &first = seen[start].location;
        for (size_t k = 1; k < row.chain.size(); k++) {
            const Reduction &r = seen[start + k];
            EXPECT_EQ(r.lhs, row.chain[k]) << row.text << " step " << k;
            EXPECT_EQ(r.length, 1) << row.text << " " << r.lhs;
            EXPECT_EQ(std::vector<int>({r.location.first_line, r.location.first_column, r.location.last_line,
                                        r.location.last_column, r.location.file_id, r.location.in_macro}),
                      std::vector<int>({first.first_line, first.first_column, first.last_line, first.last_column,
                                        first.file_id, first.in_macro}))
                << row.text << " " << r.lhs;
        }
    }
}


// An empty production spans from the lookahead's start back to the end of the symbol before
// it, in that symbol's file; before any location exists it ends at line 1, column 1 of no file,
// and the end of input (column 0) starts at column 1. Tokens of a macro's text stand where the
// macro is used.
TEST_F(Parser, EmptyProductionsSpanBackToTheSymbolBefore)
{
    const std::string text = "`define W wire b;\nmodule m;\n  wire a;\n  `W\nendmodule\n";
    struct Row {
        const char *lhs;
        unsigned occurrence;   // of the production in the reductions, from 0; ~0u the last
        std::vector<int> span; // first line and column, last line and column
        bool in_file;          // the file's id, else none
    } rows[] = {
        {"attr_inst", 0, {2, 1, 1, 1}, false},        // the parse's first reduction, before "module"
        {"opt_list_of_ports", 0, {2, 9, 2, 9}, true},  // after "m", before ";"
        {"pre_pragma", 0, {3, 3, 2, 10}, true},        // before "wire a", after the ";" above
        {"opt_strength", 0, {3, 8, 3, 7}, true},       // after "wire", before "a"
        {"opt_strength", 1, {4, 3, 4, 5}, true},       // within the macro's "wire b"
        {"opt_closing_label", 1, {5, 1, 4, 5}, true},  // before "endmodule"
        {"opt_closing_label", ~0u, {0, 1, 5, 10}, true}, // before the end of input
    };
    Outcome outcome = ParseSource(text);
    ASSERT_EQ(outcome.result, 0) << outcome.ErrorText();
    int file_id = 0;
    for (const Reduction &r : outcome.reductions)
        if (r.lhs == "module_decl") file_id = r.location.file_id;
    ASSERT_GT(file_id, 0);
    for (const Row &row : rows) {
        const Reduction *found = nullptr;
        unsigned seen = 0;
        for (const Reduction &r : outcome.reductions)
            if (r.lhs == row.lhs && r.length == 0 && (row.occurrence == ~0u || seen++ == row.occurrence)) {
                found = &r;
                if (row.occurrence != ~0u) break;
            }
        ASSERT_TRUE(found) << row.lhs << " " << row.occurrence;
        const VeriParseLocation &at = found->location;
        EXPECT_EQ(std::vector<int>({at.first_line, at.first_column, at.last_line, at.last_column}), row.span)
            << row.lhs << " " << row.occurrence;
        EXPECT_EQ(at.file_id, row.in_file ? file_id : 0) << row.lhs << " " << row.occurrence;
        EXPECT_EQ(at.in_macro, 0) << row.lhs << " " << row.occurrence;
    }
}

TEST_F(Parser, SourceTextsParse)
{
    // An else-if chain nests one statement per level.
    std::string chain = "module m(input a, output reg x);\nalways @* if (a) x = 0;\n";
    for (int i = 1; i < 300; ++i) chain += std::string("else if (a) x = ") + std::to_string(i) + ";\n";
    chain += "endmodule\n";
    struct Row {
        const char *what;
        std::string text;
        unsigned mode;
    } rows[] = {
        {"empty file", "", VERILOG_2K},
        {"blank lines and comments", "\n  // nothing\n/* at all */\n", VERILOG_2K},
        {"300-level else-if chain", chain, VERILOG_2K},
        {"two modules", "module a; endmodule\nmodule b(input x); wire y = x; endmodule\n", VERILOG_2K},
    };
    for (const Row &row : rows) {
        Outcome outcome = ParseSource(row.text, row.mode);
        EXPECT_EQ(outcome.result, 0) << row.what;
        EXPECT_EQ(outcome.ErrorText(), "") << row.what;
        // Only the scanner's note of the file being analysed.
        EXPECT_LE(outcome.messages.size(), 1u) << row.what;
    }
}

// Nesting past the parser's stack ends the parse with one error at the token where the stack
// ran out, naming the stack's limit; one level of each construct takes a few entries, so the
// same nesting somewhat shallower parses without a message.
TEST_F(Parser, NestingPastTheStackLimitIsOneStackOverflow)
{
    const auto repeat = [](const std::string &text, unsigned n) {
        std::string all;
        for (unsigned i = 0; i < n; ++i) all += text;
        return all;
    };
    const struct Row {
        const char *what;
        int kind;  // the fragment's start token: 0 an expression, 2 a statement
        std::string open, middle, close;
        unsigned fits, past;
        const char *near;
    } rows[] = {
        {"parentheses", 0, "(", "1", ")", 99000, 100000, "("},
        {"conditional chain", 0, "c ? 1 : ", "0", "", 19000, 20000, "1"},
        {"concatenations", 0, "{", "a", "}", 99000, 100000, "{"},
        {"blocks", 2, "begin ", "x = 1;", " end", 20000, 25000, "begin"},
    };
    for (const Row &row : rows) {
        for (unsigned depth : {row.fits, row.past}) {
            const std::string text = repeat(row.open, depth) + row.middle + repeat(row.close, depth);
            Outcome outcome =
                ParseOpened(SYSTEM_VERILOG, [&] { return veri_lex::OpenText(text.c_str(), 0, row.kind); });
            if (depth == row.fits) {
                EXPECT_EQ(outcome.result, 0) << row.what;
                EXPECT_EQ(outcome.ErrorText(), "") << row.what;
            } else {
                EXPECT_EQ(outcome.result, 2) << row.what;
                EXPECT_EQ(outcome.ErrorText(), std::string("stack overflow on recursion of '") + row.near +
                                                   "'; limit of 100000 was exceeded")
                    << row.what;
                EXPECT_EQ(std::count_if(outcome.messages.begin(), outcome.messages.end(),
                                        [](const std::string &m) { return m.rfind("E VERI-1244 ", 0) == 0; }),
                          1)
                    << row.what;
            }
        }
    }
}

TEST_F(Parser, SyntaxErrorsAndRecovery)
{
    struct Row {
        const char *what;
        const char *text;
        unsigned mode;
        const char *errors;   // every error message, in order, joined by " | "
        int result;
    } rows[] = {
        {"bad item, recovery, later unit parses",
         "module m; assign = 1; endmodule module n; endmodule", VERILOG_2K,
         "syntax error near '=' | module 'm' is ignored due to previous errors", 0},
        {"missing semicolon before endmodule", "module m; wire a endmodule", VERILOG_2K,
         "syntax error near 'endmodule' | Verilog 2000 keyword 'endmodule' used in incorrect context", 1},
        {"port direction inside a list of port names", "module m(a, input b); endmodule", VERILOG_2K,
         "syntax error near 'input' | Verilog 2000 keyword 'input' used in incorrect context", 1},
        {"end of file inside a module", "module m;\n", VERILOG_2K, "unexpected EOF", 1},
        // The nested interface, deleted first, dropped the unit that imports from it, whose
        // scope the parser still held and deleted again.
        {"end of file inside an interface importing its nested interface",
         "interface i;\n  interface j; endinterface\n  import j::*;\n", SYSTEM_VERILOG, "unexpected EOF", 1},
        {"keyword in the wrong place", "module m; wire begin; endmodule", SYSTEM_VERILOG,
         "syntax error near 'begin' | SystemVerilog keyword 'begin' used in incorrect context | module 'm' is ignored due to previous errors", 0},
        // (Errors on separate lines: the printer drops an id repeated at one location.)
        {"second error within three shifts is silent",
         "module m; assign = 1;\nwire = 2; endmodule", VERILOG_2K,
         "syntax error near '=' | module 'm' is ignored due to previous errors", 0},
        {"second error after three shifts is reported",
         "module m; assign = 1;\nwire a, b, c = ; endmodule", VERILOG_2K,
         "syntax error near '=' | syntax error near ';' | module 'm' is ignored due to previous errors", 0},
        {"garbage at the top level", "module m; endmodule\n+ + +\nmodule n; endmodule\n", VERILOG_2K,
         "syntax error near '+'", 1},
        {"method header cut off after its 'virtual' return type",
         "class c;\n virtual function virtual\n function int f(); return 1; endfunction\nendclass\n", SYSTEM_VERILOG,
         "syntax error near 'function' | SystemVerilog keyword 'function' used in incorrect context", 0},
    };
    for (const Row &row : rows) {
        Outcome outcome = ParseSource(row.text, row.mode);
        EXPECT_EQ(outcome.ErrorText(), row.errors) << row.what << "\n" << ::testing::PrintToString(outcome.messages);
        EXPECT_EQ(outcome.result, row.result) << row.what;
    }
}


// A construct reduced over lines 3 to 9 takes line 3 in starting-line mode, else line 9.
TEST_F(Parser, ReducedConstructsTakeTheirFirstOrLastLine)
{
    const std::string text = "// one\n// two\nmodule m(input a,\n  output b);\n\n  wire c;\n"
                             "  assign c = a;\n  assign b =\n    c; endmodule\n";
    struct Row {
        unsigned starting_mode;
        const char *lhs;
        unsigned line;
    } rows[] = {
        {1, "module_decl", 3},
        {0, "module_decl", 9},
        {1, "continuous_assign", 8},
        {0, "continuous_assign", 9},
        {1, "opt_list_of_ports", 3},
        {0, "opt_list_of_ports", 4},
    };
    for (const Row &row : rows) {
        RuntimeVariables::SetInt("veri_use_starting_linefile_info", row.starting_mode);
        Outcome outcome = ParseSource(text);
        ASSERT_EQ(outcome.result, 0) << outcome.ErrorText();
        const Reduction *found = nullptr;
        for (const Reduction &r : outcome.reductions)
            if (r.lhs == row.lhs) found = &r;   // the last one: the whole construct
        ASSERT_TRUE(found) << row.lhs;
        EXPECT_EQ(found->node_line, row.line) << row.lhs << " starting mode " << row.starting_mode;
        // The last reduction spans the whole text, from its first unit on, and stays the
        // present location once the parse (and the engine's stack with it) is gone.
        EXPECT_EQ(VeriParserEngine::PresentLine(), row.starting_mode ? 3u : 9u);
        const VeriParseLocation &present = VeriParserEngine::PresentLocation();
        const VeriParseLocation &last = outcome.reductions.back().location;
        EXPECT_EQ(std::vector<int>({present.first_line, present.first_column, present.last_line, present.last_column,
                                    present.file_id, present.in_macro}),
                  std::vector<int>({last.first_line, last.first_column, last.last_line, last.last_column,
                                    last.file_id, last.in_macro}));
        EXPECT_EQ(VeriParserEngine::LocationComputed(), 1u);
    }
}

// Real designs parse without a syntax error: the project's own fixtures and examples, and
// the Verilog models that the yosys package installs (skipped when it is absent).
bool IsFile(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<std::string> FilesIn(const std::string &directory, const std::vector<std::string> &suffixes)
{
    std::vector<std::string> files;
    DIR *dir = opendir(directory.c_str());
    if (!dir) return files;
    while (dirent *entry = readdir(dir)) {
        std::string name = entry->d_name;
        for (const std::string &suffix : suffixes)
            if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
                IsFile(directory + "/" + name))
                files.push_back(directory + "/" + name);
    }
    closedir(dir);
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> SyntaxErrorsOf(const std::string &path, unsigned mode)
{
    Outcome outcome = ParseFile(path, mode);
    std::vector<std::string> errors = outcome.Errors();
    if (outcome.result != 0 && errors.empty()) errors.push_back(std::string("parse ended with result ") + std::to_string(outcome.result));
    return errors;
}

TEST_F(Parser, ProjectDesignsParseCleanly)
{
    std::vector<std::string> files = FilesIn(std::string(HDLX2_TEST_DATA_DIR) + "/parser", {".sv", ".v"});
    ASSERT_GE(files.size(), 3u);
    for (const std::string &path : files) {
        std::vector<std::string> errors = SyntaxErrorsOf(path, SYSTEM_VERILOG);
        EXPECT_TRUE(errors.empty()) << path << ": " << errors[0];
    }
    // The example project's files use its package: they are parsed in order into one
    // library, the package first, as a project is analysed.
    std::vector<std::string> project = FilesIn(std::string(HDLX2_SOURCE_DIR) + "/examples/counter", {".sv", ".v"});
    ASSERT_GE(project.size(), 3u);
    std::stable_partition(project.begin(), project.end(),
                          [](const std::string &f) { return f.find("_pkg.") != std::string::npos; });
    ResetReader();
    for (const std::string &path : project) {
        Outcome outcome = ParseOpened(SYSTEM_VERILOG, [&] { return veri_lex::OpenFile(path.c_str()); }, false);
        EXPECT_EQ(outcome.result, 0) << path;
        EXPECT_TRUE(outcome.Errors().empty()) << path << ": " << outcome.ErrorText();
    }
}

// The text of a file without its comments (roughly: enough to see what the code uses).
std::string CodeOf(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    std::string code;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n') ++i;
            code += '\n';
        } else if (text.compare(i, 2, "/*") == 0) {
            size_t close = text.find("*/", i + 2);
            i = close == std::string::npos ? text.size() : close + 1;
            code += ' ';
        } else {
            code += text[i];
        }
    }
    return code;
}

// Yosys's techmap sources are written in its own extension of Verilog: names that start
// with "$" without escaping, and "(...)" port lists. They are no input for a Verilog reader.
bool UsesYosysExtensions(const std::string &code)
{
    if (code.find("(...)") != std::string::npos) return true;
    // A generate region inside another one (IEEE 1364 does not nest them).
    int depth = 0;
    for (size_t i = 0; i < code.size(); ++i) {
        if (i && (isalnum((unsigned char)code[i - 1]) || code[i - 1] == '_' || code[i - 1] == '$')) continue;
        if (code.compare(i, 11, "endgenerate") == 0) {
            depth--;
        } else if (code.compare(i, 8, "generate") == 0 && !isalnum((unsigned char)code[i + 8]) && code[i + 8] != '_') {
            if (++depth > 1) return true;
        }
    }
    for (size_t i = code.find('$'); i != std::string::npos; i = code.find('$', i + 1)) {
        char before = i ? code[i - 1] : ' ';
        if (code.compare(i, 2, "$_") == 0 && before != '\\' && !isalnum((unsigned char)before) && before != '_')
            return true;
    }
    return false;
}

bool UsesDirectives(const std::string &code)
{
    for (size_t i = code.find('`'); i != std::string::npos; i = code.find('`', i + 1))
        if (i + 1 < code.size() && (isalpha((unsigned char)code[i + 1]) || code[i + 1] == '_')) return true;
    return false;
}

// Whether the scanner preprocesses yet: a skipped branch, a macro and an include.
bool PreprocessorPresent()
{
    std::string header = WriteTempFile("probe.vh", "`define PROBE_WIDTH 3\n");
    std::string text = "`include \"" + header + "\"\n`ifdef PROBE_UNDEFINED\nmodule\n`endif\n"
                       "module probe; wire [`PROBE_WIDTH:0] w; endmodule\n";
    return SyntaxErrorsOf(WriteTempFile("probe.v", text), VERILOG_2K).empty();
}

// Each model is taken in Verilog 2001 and, when that mode does not read it (SystemVerilog
// keywords or constructs), in SystemVerilog. Models that use compiler directives wait for
// the preprocessor.
TEST_F(Parser, InstalledYosysModelsParseCleanly)
{
    const std::string root = "/usr/share/yosys";
    std::vector<std::string> files;
    for (const char *name : {"simlib.v", "simcells.v"})
        if (IsFile(root + "/" + name)) files.push_back(root + "/" + name);
    if (files.empty()) GTEST_SKIP() << "the yosys package is not installed";
    DIR *dir = opendir(root.c_str());
    ASSERT_TRUE(dir);
    std::vector<std::string> folders;
    while (dirent *entry = readdir(dir))
        if (entry->d_name[0] != '.' && entry->d_name[0] != '_') folders.push_back(root + "/" + entry->d_name);
    closedir(dir);
    std::sort(folders.begin(), folders.end());
    for (const std::string &folder : folders)
        for (const std::string &f : FilesIn(folder, {".v"})) files.push_back(f);

    const bool preprocessing = PreprocessorPresent();
    // Some technology maps read settings that the synthesis tool defines on its command line.
    g_command_line_macros = {{"LUT_SIZE", "6"}, {"LUT_WIDTH", "6"}, {"MIN_MUX_INPUTS", "2"}};
    unsigned parsed = 0, waiting = 0, foreign = 0;
    for (const std::string &path : files) {
        std::string code = CodeOf(path);
        if (UsesYosysExtensions(code)) {
            foreign++;
            continue;
        }
        // Faults of the models themselves, which analysis rightly reports: the nexus model's
        // specify paths (outside `ifdef YOSYS) name a clock 'CLK' where its ports call it 'CK';
        // the gowin map declares ports without a net type while `default_nettype none` is in force.
        struct ModelFault {
            const char *file;      // the end of the model's path
            const char *error;     // a part of the error text
        };
        static const ModelFault model_faults[] = {
            {"nexus/cells_sim.v", "'CLK' is not declared"},
            {"gowin/cells_map.v", "when default_nettype is none"},
        };
        const char *fault = nullptr;
        for (const ModelFault &m : model_faults) {
            const std::string end = m.file;
            if (path.size() > end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0) fault = m.error;
        }
        auto errors_of = [&](unsigned mode) {
            std::vector<std::string> found = SyntaxErrorsOf(path, mode);
            if (fault)
                found.erase(std::remove_if(found.begin(), found.end(),
                                           [fault](const std::string &e) {
                                               return e.find(fault) != std::string::npos ||
                                                      e.find("is ignored due to previous errors") != std::string::npos;
                                           }),
                            found.end());
            return found;
        };
        std::vector<std::string> errors = errors_of(VERILOG_2K);
        if (!errors.empty() && errors_of(SYSTEM_VERILOG).empty()) errors.clear();
        if (!errors.empty() && !preprocessing && UsesDirectives(code)) {
            waiting++;
            continue;
        }
        EXPECT_TRUE(errors.empty()) << path << ": " << errors[0];
        parsed += errors.empty();
    }
    g_command_line_macros.clear();
    // The plain models are most of them: simlib.v, simcells.v and the cell libraries.
    EXPECT_GE(parsed, 30u);
    std::printf("yosys models: %u parsed, %u wait for the preprocessor, %u in yosys's own syntax\n", parsed,
                waiting, foreign);
}

// A discarded value is freed by its symbol's kind; what a scope owns is left alone. ASan
// checks that nothing leaks and nothing is freed twice.
TEST_F(Parser, DiscardedValuesAreFreedByKind)
{
    VeriTreeNode *kept = new VeriTreeNode();   // stands for an identifier a scope owns
    struct Row {
        const char *symbol;
        VeriParseValue value;
        bool cleared;   // the value is gone afterwards
    };
    Array *nodes = new Array(2);
    nodes->InsertLast(new VeriTreeNode());
    nodes->InsertLast(new VeriTreeNode());
    Array *ids = new Array(1);
    ids->InsertLast(kept);
    Map *pragmas = new Map(STRING_NOCASE_HASH);
    pragmas->Insert(Strings::dup("keep"), Strings::dup("1"));
    Map *attributes = new Map(STRING_HASH);
    attributes->Insert("a", new VeriTreeNode());
    std::vector<Row> rows(9);
    rows[0] = {"<identifier>", {}, true};
    rows[0].value.word.str = Strings::dup("name");
    rows[1] = {"module_decl", {}, true};
    rows[1].value.word.node = new VeriTreeNode();
    rows[2] = {"module_items", {}, true};
    rows[2].value.word.array = nodes;
    rows[3] = {"list_of_net_ids", {}, true};
    rows[3].value.word.array = ids;
    rows[4] = {"opt_pragma", {}, true};
    rows[4].value.word.map = pragmas;
    rows[5] = {"attr_list", {}, true};
    rows[5].value.word.map = attributes;
    rows[6] = {"net_identifier", {}, false};
    rows[6].value.word.node = kept;
    rows[7] = {"opt_block_label", {}, false};
    rows[7].value.word.node = kept;
    rows[7].value.second = kept;
    rows[8] = {"signing", {}, false};
    rows[8].value.word.ival = VERI_SIGNED;
    for (Row &row : rows) {
        VeriParseValue before = row.value;
        VeriParserEngine::DestroySymbolValue("Error: popping", row.symbol, &row.value);
        if (row.cleared) {
            EXPECT_EQ(row.value.word.ptr, nullptr) << row.symbol;
        } else {
            EXPECT_EQ(row.value.word.ptr, before.word.ptr) << row.symbol;
            EXPECT_EQ(row.value.second, before.second) << row.symbol;
        }
    }
    // Null values of every kind are ignored.
    for (const char *symbol : {"<identifier>", "module_decl", "module_items", "list_of_net_ids", "opt_pragma", "attr_list"}) {
        VeriParseValue none = VeriParseValue();
        VeriParserEngine::DestroySymbolValue("Cleanup: popping", symbol, &none);
    }
    delete kept;   // still whole: neither the identifier array nor the kept kinds freed it
}

// The scanner as token source hands each token its value by the token's kind: the text of a
// name, a based number or a string (owned, freed here), the integer of a number, the double
// of a real, the character of a table entry, and for a keyword or an operator its own code;
// the second word stays empty.
TEST_F(Parser, ScannerTokensCarryTheValueOfTheirKind)
{
    struct Row {
        int code;
        const char *text;   // of a token carrying a string
        long number;        // of a number, a table character or a code
        double real;        // of a real number
    };
    auto code = [](int c) { return Row{c, nullptr, c, 0}; };
    auto name = [](int c, const char *text) { return Row{c, text, 0, 0}; };
    auto number = [](int c, long n) { return Row{c, nullptr, n, 0}; };
    const std::vector<Row> rows = {
        code(VERI_PRIMITIVE), name(VERI_IDENTIFIER, "p"), code(VERI_LPAREN), name(VERI_IDENTIFIER, "o"),
        code(VERI_COMMA), name(VERI_IDENTIFIER, "a"), code(VERI_RPAREN), code(VERI_SEMI), code(VERI_OUTPUT),
        name(VERI_IDENTIFIER, "o"), code(VERI_SEMI), code(VERI_INPUT), name(VERI_IDENTIFIER, "a"), code(VERI_SEMI),
        code(VERI_TABLE), number(VERI_UDP_VALUE, '0'), code(VERI_UDP_IO_SEPARATOR), number(VERI_UDP_VALUE, '1'),
        code(VERI_UDP_LINE_SEPARATOR), code(VERI_ENDTABLE), code(VERI_ENDPRIMITIVE),
        code(VERI_MODULE), name(VERI_IDENTIFIER, "m"), code(VERI_SEMI), code(VERI_WIRE), name(VERI_IDENTIFIER, "w"),
        code(VERI_EQUAL), number(VERI_NUM, 42), code(VERI_PLUS), Row{VERI_REAL_NUM, nullptr, 0, 1.5}, code(VERI_PLUS),
        number(VERI_NUM, 8), name(VERI_BASE, "'h"), name(VERI_BASED_NUM, "ff"), code(VERI_SEMI), code(VERI_INITIAL),
        name(VERI_SYSTEM_TASK, "display"), code(VERI_LPAREN), name(VERI_STRING_LITERAL, "s"), code(VERI_RPAREN),
        code(VERI_SEMI), code(VERI_ENDMODULE),
    };
    const std::string path = WriteTempFile("tokens.v", "primitive p(o, a); output o; input a;\n"
                                                       "table 0 : 1 ; endtable endprimitive\n"
                                                       "module m; wire w = 42 + 1.5 + 8'hff; initial $display(\"s\"); endmodule\n");
    MessageCollector collector;
    veri_file::SetAnalysisMode(VERILOG_2K);
    ASSERT_TRUE(veri_lex::OpenFile(path.c_str()));
    size_t at = 0;
    for (;; ++at) {
        // A value full of stale bits, as the parser's own may be.
        VeriParseValue value;
        std::memset(static_cast<void *>(&value), 0xa5, sizeof value);
        VeriParseLocation location;
        const int got = VeriParserEngine::ScannerToken(&value, &location);
        if (got <= 0) break;
        if (at >= rows.size()) {
            ADD_FAILURE() << "token " << got << " past the expected ones";
            if (veri_lex::TokenHasString(got)) Strings::free(value.word.str);
            continue;
        }
        const Row &row = rows[at];
        EXPECT_EQ(got, row.code) << "token " << at;
        EXPECT_EQ(value.second, nullptr) << "token " << at;
        if (veri_lex::TokenHasString(got)) {
            EXPECT_STREQ(value.word.str, row.text ? row.text : "") << "token " << at;
            Strings::free(value.word.str);
        } else if (row.code == VERI_REAL_NUM) {
            EXPECT_EQ(value.word.real, row.real) << "token " << at;
        } else {
            EXPECT_EQ(value.word.num, row.number) << "token " << at;
        }
    }
    veri_file::EndScan();
    EXPECT_EQ(at, rows.size());
}

// Labels of constructs thrown away by recovery or an abort do not outlive the parse.
TEST_F(Parser, LabelStackIsEmptyAfterEveryParse)
{
    VeriTreeNode label;
    for (const char *text : {"module m; endmodule", "module m; assign = 1; endmodule", "module m;"}) {
        VeriParserEngine::PushLabel(&label);
        VeriParserEngine::PushLabel(&label);
        ParseSource(text);
        EXPECT_EQ(VeriParserEngine::LabelDepth(), 0u) << text;
    }
    VeriParserEngine::PushLabel(&label);
    VeriParserEngine::PushLabel(&label);
    VeriParserEngine::UnwindLabels(1);
    EXPECT_EQ(VeriParserEngine::LabelDepth(), 1u);
    EXPECT_EQ(VeriParserEngine::PopLabel(), &label);
    EXPECT_EQ(VeriParserEngine::PopLabel(), nullptr);
    VeriParserEngine::UnwindLabels(0);
}

// An expression fragment is parsed into the caller's scope: no compilation unit appears.
TEST_F(Parser, ExpressionFragmentsLeaveTheCompilationUnitAlone)
{
    struct Row {
        const char *text;
        unsigned mode;
        const char *errors;
        int result;
    } rows[] = {
        {"a + 1", VERILOG_2K, "", 0},
        {".*", SYSTEM_VERILOG, "", 0},
        {"a +", VERILOG_2K, "syntax error near ''", 1},
        {"(a))", VERILOG_2K, "syntax error near ')'", 1},
    };
    for (const Row &row : rows) {
        Outcome outcome = ParseExpression(row.text, row.mode);
        EXPECT_EQ(outcome.result, row.result) << row.text;
        EXPECT_EQ(outcome.ErrorText(), row.errors) << row.text;
        EXPECT_EQ(veri_file::GetCompilationUnit(0), nullptr) << row.text;
    }
}

// Recovery over damaged real text: the fixtures cut short and with pieces cut out, and the
// yosys sources that are not Verilog at all. Every parse ends (accepted or aborted), an
// aborted one has said why, and under ASan nothing leaks or is freed twice.
TEST_F(Parser, DamagedSourcesRecoverCleanly)
{
    std::vector<std::string> sources;
    for (const std::string &path : FilesIn(std::string(HDLX2_TEST_DATA_DIR) + "/parser", {".sv"})) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        sources.push_back(text.str());
    }
    ASSERT_FALSE(sources.empty());
    unsigned parses = 0;
    for (const std::string &text : sources) {
        for (size_t cut = 17; cut < text.size(); cut += 61) {
            std::string rest = text.substr(std::min(cut + 9, text.size()));
            for (const std::string &damaged : {text.substr(0, cut), text.substr(0, cut) + rest}) {
                Outcome outcome = ParseSource(damaged, SYSTEM_VERILOG);
                ASSERT_TRUE(outcome.result == 0 || outcome.result == 1) << damaged;
                if (outcome.result == 1) {
                    EXPECT_FALSE(outcome.Errors().empty()) << damaged;
                }
                parses++;
            }
        }
    }
    // The project's example of a broken design reports and ends.
    for (const std::string &path : FilesIn(std::string(HDLX2_SOURCE_DIR) + "/examples/errors", {".sv", ".v"})) {
        Outcome outcome = ParseFile(path, SYSTEM_VERILOG);
        EXPECT_FALSE(outcome.Errors().empty()) << path;
        parses++;
    }
    for (const std::string &folder : {std::string("/usr/share/yosys/xilinx"), std::string("/usr/share/yosys/ice40")})
        for (const std::string &path : FilesIn(folder, {"_map.v"})) {
            Outcome outcome = ParseFile(path, VERILOG_2K);
            if (outcome.result == 1) {
                EXPECT_FALSE(outcome.Errors().empty()) << path;
            }
            parses++;
        }
    EXPECT_GT(parses, 50u);
}

} // namespace
