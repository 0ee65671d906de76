// The printer over a corpus (the printer fixtures, the parser fixtures and the Verilog
// models of the installed Yosys share directory): the printed text P1 analyses without
// error and prints back to itself byte for byte, also with literals not preserved, with a
// list limit of 1 and with comments kept; Icarus and Verilator accept P1 wherever they
// accept the source; Yosys proves the source and P1 of the synthesizable designs equal.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Array.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "lex_helpers.h"
#include "print_helpers.h"
#include "shared/equiv_helpers.h"
#include "test_tmpdir.h"
#include "tree_dump.h"
#include "veri_file.h"

namespace {

using print_test::AnalyzeFileAndPrint;
using print_test::HasTool;
using print_test::Printed;
using print_test::RunTool;

const char *const kYosysShare = "/usr/share/yosys";

struct CorpusFile {
    std::string path;
    unsigned mode;
};

std::vector<std::string> FilesIn(const std::string &dir, const std::vector<std::string> &suffixes)
{
    std::vector<std::string> files;
    DIR *d = opendir(dir.c_str());
    if (!d) return files;
    while (dirent *entry = readdir(d)) {
        std::string name = entry->d_name;
        for (const std::string &suffix : suffixes)
            if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                files.push_back(dir + "/" + name);
    }
    closedir(d);
    std::sort(files.begin(), files.end());
    return files;
}

std::string Base(const std::string &path) { return path.substr(path.rfind('/') + 1); }

// Files the reader cannot take through a round trip yet, with the reason.
const std::set<std::string> &Waived()
{
    static const std::set<std::string> waived = {};
    return waived;
}

// The corpus: every file whose source the reader analyses without error, .sv files and
// the Yosys models in SystemVerilog 2017 where Verilog 2001 fails.
std::vector<CorpusFile> Corpus()
{
    std::vector<std::string> files = FilesIn(std::string(HDLX2_TEST_DATA_DIR) + "/print", {".v", ".sv", ".vams"});
    for (const std::string &f : FilesIn(std::string(HDLX2_TEST_DATA_DIR) + "/parser", {".sv"})) files.push_back(f);
    for (const std::string &f : FilesIn(kYosysShare, {".v"})) files.push_back(f);
    std::vector<CorpusFile> corpus;
    for (const std::string &file : files) {
        if (Waived().count(Base(file))) continue;
        const bool sv = file.size() > 3 && file.compare(file.size() - 3, 3, ".sv") == 0;
        const bool ams = file.size() > 5 && file.compare(file.size() - 5, 5, ".vams") == 0;
        const unsigned first = ams ? (unsigned)VERILOG_AMS : sv ? (unsigned)SYSTEM_VERILOG : (unsigned)VERILOG_2K;
        for (unsigned mode : {first, (unsigned)SYSTEM_VERILOG}) {
            if (AnalyzeFileAndPrint(file, mode).ok) {
                corpus.push_back({file, mode});
                break;
            }
        }
    }
    return corpus;
}

const std::vector<CorpusFile> &TheCorpus()
{
    static const std::vector<CorpusFile> corpus = Corpus();
    return corpus;
}

class PrintCorpus : public testing::Test {
protected:
    void SetUp() override
    {
        _dir = hdlx2_test::MakeTempDir("print_corpus");
        ASSERT_FALSE(_dir.empty());
    }
    void TearDown() override
    {
        RuntimeVariables::SetInt("veri_preserve_literals", 1);
        RuntimeVariables::SetInt("veri_print_max_comma_list_count", 15);
        RuntimeVariables::SetInt("veri_preserve_comments", 0);
        ResetReader();
        hdlx2_test::RemoveTempDir(_dir);
    }
    std::string Write(const std::string &name, const std::string &text) const
    {
        const std::string path = _dir + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // P1 and the print of P1 analysed again.
    void RoundTrip(const CorpusFile &file, const std::string &tag, std::string *p1_out = nullptr)
    {
        Printed p1 = AnalyzeFileAndPrint(file.path, file.mode);
        ASSERT_TRUE(p1.ok) << file.path << ": " << p1.errors;
        const std::string p1_path = Write(tag + "_" + Base(file.path), p1.text);
        Printed p2 = AnalyzeFileAndPrint(p1_path, file.mode);
        EXPECT_TRUE(p2.ok) << tag << " " << file.path << ": P1 does not analyse:\n" << p2.errors;
        EXPECT_EQ(p2.text, p1.text) << tag << " " << file.path << ": not a fixed point (P1 in " << p1_path << ")";
        if (p1_out) *p1_out = p1.text;
    }
    std::string _dir;
};

TEST_F(PrintCorpus, CorpusCoversFixturesAndModels)
{
    // Every printer fixture but the waived ones analyses.
    size_t fixtures = 0, expected = 0;
    for (const CorpusFile &file : TheCorpus())
        if (file.path.find("/data/print/") != std::string::npos) fixtures++;
    for (const std::string &file : FilesIn(std::string(HDLX2_TEST_DATA_DIR) + "/print", {".v", ".sv", ".vams"}))
        expected += Waived().count(Base(file)) ? 0 : 1;
    EXPECT_EQ(fixtures, expected);
    if (!FilesIn(kYosysShare, {".v"}).empty()) {
        bool simcells = false;
        for (const CorpusFile &file : TheCorpus()) simcells |= Base(file.path) == "simcells.v";
        EXPECT_TRUE(simcells);
    }
}

TEST_F(PrintCorpus, PrintedTextIsAFixedPoint)
{
    for (const CorpusFile &file : TheCorpus()) RoundTrip(file, "default");
}

TEST_F(PrintCorpus, FixedPointWithoutPreservedLiteralsAndWithListLimitOne)
{
    RuntimeVariables::SetInt("veri_preserve_literals", 0);
    for (const CorpusFile &file : TheCorpus()) RoundTrip(file, "literals");
    RuntimeVariables::SetInt("veri_preserve_literals", 1);
    RuntimeVariables::SetInt("veri_print_max_comma_list_count", 1);
    for (const CorpusFile &file : TheCorpus()) RoundTrip(file, "limit1");
}

TEST_F(PrintCorpus, CommentsSettleOneRoundLater)
{
    RuntimeVariables::SetInt("veri_preserve_comments", 1);
    for (const CorpusFile &file : TheCorpus()) {
        if (file.path.find("/data/print/") == std::string::npos) continue;  // the fixtures carry comments
        Printed p1 = AnalyzeFileAndPrint(file.path, file.mode);
        ASSERT_TRUE(p1.ok) << file.path << p1.errors;
        Printed p2 = AnalyzeFileAndPrint(Write("c1_" + Base(file.path), p1.text), file.mode);
        ASSERT_TRUE(p2.ok) << file.path << p2.errors << p1.text;
        Printed p3 = AnalyzeFileAndPrint(Write("c2_" + Base(file.path), p2.text), file.mode);
        EXPECT_TRUE(p3.ok) << file.path;
        EXPECT_EQ(p3.text, p2.text) << file.path;
        EXPECT_NE(p1.text.find("//"), std::string::npos) << file.path << ": comments were not printed";
    }
}

// ---- Structure ----

// A task or function without statements prints the "; // NOOP" line, which reads back as
// one null statement, or in Verilog 2001 an empty block: a null statement or an empty block
// that ends a task or function is masked.
std::string MaskNoopBodies(std::string dump)
{
    for (const std::string null_stmt : {" (NullStatement)", " (SeqBlock)"}) {
        for (size_t at = dump.find(null_stmt); at != std::string::npos; at = dump.find(null_stmt, at)) {
            const size_t end = at + null_stmt.size();
            size_t open = std::string::npos;
            for (size_t i = at, depth = 0; open == std::string::npos && i-- > 0;) {
                if (dump[i] == ')') depth++;
                else if (dump[i] == '(' && !depth) open = i;
                else if (dump[i] == '(') depth--;
            }
            const bool last = end < dump.size() && dump[end] == ')';
            const bool body = open != std::string::npos &&
                              (dump.compare(open, 9, "(TaskDecl") == 0 || dump.compare(open, 13, "(FunctionDecl") == 0);
            if (last && body) dump.erase(at, null_stmt.size());
            else at = end;
        }
    }
    return dump;
}

// The units of a library dumped one a line, in the library's order.
std::string DumpLibrary(VeriLibrary *library)
{
    std::string dump;
    if (!library || !library->GetModuleTable()) return dump;
    MapIterator iter;
    for (iter.First(library->GetModuleTable()); MapItem *item = iter.Item(); iter.Next())
        if (item->Value()) dump += DumpTree(static_cast<VeriModule *>(item->Value())) + "\n";
    // A compilation unit is named after its file: masked. The specs of one attribute
    // instance may come back as two, one from the group and one from the pragma comment:
    // adjacent instances (each ends with its last spec's and its own parenthesis) are merged.
    dump = std::regex_replace(dump, std::regex("\\$unit_[A-Za-z0-9_]*"), "$$unit");
    dump = std::regex_replace(dump, std::regex("\\)\\) \\(AttributeInstance "), ") ");
    return MaskNoopBodies(dump);
}

// The tree read back from the print has the source tree's structure: the same classes in
// the same places with the same names, tokens and literal texts. The dump holds no
// parenthesized flags, so the printer's added parentheses are masked by construction.
TEST_F(PrintCorpus, PrintReadsBackToTheSameStructure)
{
    std::set<std::string> reached;
    for (const CorpusFile &file : TheCorpus()) {
        std::string p0_dump, p1_dump;
        Printed p1 = AnalyzeFileAndPrint(file.path, file.mode, DumpLibrary, &p0_dump);
        ASSERT_TRUE(p1.ok) << file.path << ": " << p1.errors;
        Printed p2 = AnalyzeFileAndPrint(Write("dump_" + Base(file.path), p1.text), file.mode, DumpLibrary, &p1_dump);
        ASSERT_TRUE(p2.ok) << file.path << ": " << p2.errors;
        if (p1_dump != p0_dump) {
            size_t at = 0;
            while (at < p0_dump.size() && at < p1_dump.size() && p0_dump[at] == p1_dump[at]) at++;
            const size_t from = at > 200 ? at - 200 : 0;
            ADD_FAILURE() << file.path << ": the printed text reads back to another tree; source tree at the first "
                          << "difference:\n" << p0_dump.substr(from, 400) << "\nprinted tree:\n" << p1_dump.substr(from, 400);
        }
        CollectDumpClasses(p0_dump, reached);
    }
    // Classes the corpus never builds, with why; the test above covers every other one. A
    // fixture that comes to reach one takes it off this list.
    const std::set<std::string> unreached_expected = {
        // Abstract bases, never built themselves.
        "IdDef", "TreeNode",
        // Built only when directives and comments are kept as nodes, and from library map files.
        "CommentNode", "CompilerDirective", "CompilerDirectiveDouble", "CompilerDirectiveExpr",
        "CompilerDirectiveString", "CompilerDirectiveUnsigned", "LibraryDecl",
        // Forms the fixtures do not reach (the parser tests build them from inline sources).
        "AmsConnectResolution", "AmsDisciplineAttr", "CovgOptionId", "DisciplinedType", "LabelId", "PatternId",
    };
    const std::set<std::string> unreached = ClassesOutside(reached);
    std::string listed;
    for (const std::string &name : unreached) listed += name + " ";
    EXPECT_EQ(unreached, unreached_expected) << "unreached: " << listed;
}

// ---- Outside tools ----

// Sources whose print lacks what the reader does not keep yet, so that the tools refuse
// it for names it no longer declares.
const std::set<std::string> &ToolWaived()
{
    static const std::set<std::string> waived = {};
    return waived;
}

TEST_F(PrintCorpus, IcarusAndVerilatorAcceptThePrintedText)
{
    struct Tool {
        const char *program;
        const char *command;  // the file is appended
    };
    const Tool tools[] = {
        {"iverilog", "iverilog -g2012 -o /dev/null "},
        {"verilator", "verilator --lint-only --no-timing -Wno-fatal -Wno-lint -Wno-style -Wno-MULTITOP "},
    };
    for (const Tool &tool : tools) {
        if (!HasTool(tool.program)) continue;
        for (const CorpusFile &file : TheCorpus()) {
            if (ToolWaived().count(Base(file.path))) continue;
            std::string log;
            // Verilator reads only SystemVerilog; give it the file as such.
            const std::string sv = std::string(tool.program) == "verilator" ? "+1800-2017ext+v " : "";
            if (RunTool(_dir, tool.command + sv + "'" + file.path + "'", &log) != 0) continue;  // source refused
            Printed p1 = AnalyzeFileAndPrint(file.path, file.mode);
            const std::string p1_path = Write(std::string(tool.program) + "_" + Base(file.path), p1.text);
            EXPECT_EQ(RunTool(_dir, tool.command + sv + "'" + p1_path + "'", &log), 0)
                << tool.program << " refuses the print of " << file.path << ":\n" << log;
        }
    }
}

TEST_F(PrintCorpus, DecisionsHoldForTheTools)
{
    // A 17-digit real and a string with a zero byte keep their values: Icarus displays the
    // same for the source and its print. $bits is SystemVerilog's, so is the mode.
    if (HasTool("iverilog") && HasTool("vvp")) {
        const std::string source =
            "module t;\n  initial begin\n    $display(\"%0.17g\", 0.30000000000000004);\n"
            "    $display(\"%0d %h\", $bits(\"a\\000b\"), \"a\\000b\");\n  end\nendmodule\n";
        const std::string src = Write("values.v", source);
        Printed p1 = AnalyzeFileAndPrint(src, SYSTEM_VERILOG);
        ASSERT_TRUE(p1.ok) << p1.errors;
        const std::string gate = Write("values_p1.v", p1.text);
        std::string gold_log, gate_log;
        ASSERT_EQ(RunTool(_dir, "iverilog -g2012 -o gold.vvp '" + src + "' && vvp -n gold.vvp", &gold_log), 0) << gold_log;
        ASSERT_EQ(RunTool(_dir, "iverilog -g2012 -o gate.vvp '" + gate + "' && vvp -n gate.vvp", &gate_log), 0) << gate_log;
        EXPECT_EQ(gate_log, gold_log) << p1.text;
        EXPECT_NE(gold_log.find("0.30000000000000004"), std::string::npos) << gold_log;
    }
    // A generate block whose identifier is a label: Verilator takes the print.
    if (HasTool("verilator")) {
        VeriLabelId *label = new VeriLabelId(Strings::dup("g"));
        VeriGenerateBlock block(label, new Array(1), nullptr);
        std::ostringstream text;
        text << "module m;\n  if (1)\n";
        block.PrettyPrint(text, 1);
        text << "endmodule\n";
        delete label;
        std::string log;
        EXPECT_EQ(RunTool(_dir, "verilator --lint-only --no-timing -Wno-fatal '" + Write("label.sv", text.str()) + "'", &log), 0)
            << text.str() << log;
    }
}

// Yosys proves the source and the print of each module equal (the shared harness: prep
// -flatten, async2sync, miter -equiv and sat -tempinduct from the zero state).
bool ProveEqual(const std::string &gold, const std::string &gate, const std::vector<std::string> &tops, std::string *log)
{
    ToolDir dir;
    std::vector<EquivCase> cases;
    for (const std::string &top : tops) {
        EquivCase c;
        c.name = top;
        c.gold = gold;
        c.gate = gate;
        c.top = top;
        c.steps = 12;
        c.strict_x = true;
        c.sv = true;
        c.induction = true;
        cases.push_back(c);
    }
    return ProveEquivalent(dir, cases, log);
}

// The modules of a printed library text, in order.
std::vector<std::string> ModuleNames(const std::string &printed)
{
    std::vector<std::string> names;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        std::string::size_type at = line.find("module ");
        if (at == std::string::npos || line.compare(0, 7, "module ") != 0 || line.find("endmodule") != std::string::npos)
            continue;
        std::string rest = line.substr(7);
        names.push_back(rest.substr(0, rest.find_first_of(" (#;")));
    }
    return names;
}

TEST_F(PrintCorpus, YosysProvesSourceAndPrintEqual)
{
    if (!HasTool("yosys")) GTEST_SKIP() << "yosys is not installed";
    std::vector<std::string> designs = {std::string(HDLX2_TEST_DATA_DIR) + "/print/synth.sv"};
    const std::string simcells = std::string(kYosysShare) + "/simcells.v";
    if (std::ifstream(simcells)) designs.push_back(simcells);
    for (unsigned preserve : {1u, 0u}) {
        RuntimeVariables::SetInt("veri_preserve_literals", preserve);
        for (const std::string &design : designs) {
            Printed p1 = AnalyzeFileAndPrint(design, SYSTEM_VERILOG);
            ASSERT_TRUE(p1.ok) << design << p1.errors;
            const std::string gate = Write("gate_" + std::to_string(preserve) + "_" + Base(design), p1.text);
            std::string log;
            EXPECT_TRUE(ProveEqual(design, gate, ModuleNames(p1.text), &log)) << design << ":\n" << log;
        }
    }
    // The harness tells a changed print from the source.
    const std::string design = std::string(HDLX2_TEST_DATA_DIR) + "/print/synth.sv";
    std::string text = AnalyzeFileAndPrint(design, SYSTEM_VERILOG).text;
    std::string::size_type plus = text.find(" + ");
    ASSERT_NE(plus, std::string::npos);
    text.replace(plus, 3, " - ");
    const std::string broken = Write("broken.sv", text);
    std::string log;
    EXPECT_FALSE(ProveEqual(design, broken, ModuleNames(text), &log)) << "a changed operator went unnoticed";
}

} // namespace
