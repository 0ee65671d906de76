// A corpus of valid sources, one file per language area, through the host program: every file
// analyses without an error, a crash or a warning other than those the reader gives for valid
// code, and the printed library analyses again and prints to itself. Files of one mode are
// analysed together; a file with a compiler directive (whose effect would reach the files
// after it) is analysed alone.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

const std::string kCorpus = std::string(HDLX2_TEST_DATA_DIR) + "/conformance";

// Warnings the reader gives for these valid sources, by file (relative to the corpus).
const std::map<std::string, std::vector<std::string>> &ExpectedWarnings()
{
    static const std::map<std::string, std::vector<std::string>> expected = {
        {"decls/params.sv", {"VERI-1199"}},                // a body parameter becomes a localparam
        {"dpi/dpi_import_export.sv", {"VERI-2046"}},       // "DPI" rather than "DPI-C"
        {"generate/gen_loops_if_case.sv", {"VERI-1212"}},  // an unnamed generate loop body
        {"inst/port_kinds.sv", {"VERI-2522"}},             // an initialised variable output port
        {"lexical/comments.sv", {"VERI-1049"}},            // "/*" inside a block comment
        {"lexical/line_pragma.v", {"VERI-2582"}},          // a pragma of another tool
        {"lexical/pragma_line_resetall.v", {"VERI-2582", "VERI-2582"}},
        {"packages/import_export.sv", {"VERI-2418"}},      // a package parameter is local
    };
    return expected;
}

// Files whose print does not read back into the same text yet, with the reason: each is
// analysed alone and its round trip is not checked.
const std::map<std::string, std::string> &RoundTripWaived()
{
    static const std::map<std::string, std::string> waived = {
        {"lexical/attributes.v", "attributes print as pragma comments, which read back as other attributes"},
        {"legacy/v2001_ports_attrs.v", "attributes print as pragma comments, which read back as other attributes"},
    };
    return waived;
}

// Whether a text declares something outside any design unit (in the compilation unit, whose
// items the print places apart from the units of the other files).
bool HasUnitScopeItems(const std::string &text)
{
    static const char *const kStarts[] = {"typedef ", "localparam ", "parameter ", "function ", "task ", "class ",
                                          "virtual class ", "interface class ", "import ", "let "};
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        for (const char *start : kStarts)
            if (line.rfind(start, 0) == 0) return true;
    return false;
}

void FilesBelow(const std::string &dir, const std::string &relative, std::vector<std::string> &files)
{
    DIR *d = opendir(dir.c_str());
    if (!d) return;
    while (dirent *entry = readdir(d)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || name == "include") continue;
        const std::string path = dir + "/" + name, rel = relative.empty() ? name : relative + "/" + name;
        struct stat st;
        if (stat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) FilesBelow(path, rel, files);
        else if (rel.size() > 2 && (rel.compare(rel.size() - 2, 2, ".v") == 0 || rel.compare(rel.size() - 3, 3, ".sv") == 0))
            files.push_back(rel);
    }
    closedir(d);
}

std::string Read(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The mode a file asks for in its first line ("// mode: sv2009"), else the one of its extension.
std::string ModeOf(const std::string &text, const std::string &file)
{
    const std::string mark = "// mode: ";
    if (text.rfind(mark, 0) == 0) return text.substr(mark.size(), text.find_first_of(" \r\n", mark.size()) - mark.size());
    return file.size() > 3 && file.compare(file.size() - 3, 3, ".sv") == 0 ? "sv2017" : "v2001";
}

// A diagnostic line of the severity, with a location ("f.sv(3): ERROR: ...") or without one.
bool IsDiagnostic(const std::string &line, const std::string &severity)
{
    return line.find(": " + severity + ": ") != std::string::npos || line.rfind(severity + ": ", 0) == 0;
}

// The message ids of the diagnostics of a severity on either stream, sorted.
std::vector<std::string> Ids(const ToolRun &run, const std::string &severity)
{
    std::vector<std::string> ids;
    for (const std::string *text : {&run.out, &run.err}) {
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);) {
            if (!IsDiagnostic(line, severity)) continue;
            const std::string::size_type open = line.rfind('(');
            ids.push_back(open == std::string::npos ? line : line.substr(open + 1, line.size() - open - 2));
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::string Lines(const ToolRun &run, const std::string &severity)
{
    std::string found;
    for (const std::string *text : {&run.out, &run.err}) {
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);)
            if (IsDiagnostic(line, severity)) found += line + "\n";
    }
    return found;
}

struct Batch {
    std::string mode;
    std::vector<std::string> files;  // relative to the corpus
    bool round_trip = true;
};

// The tool runs: one per mode for the plain files, one per file for a file with a directive,
// with compilation-unit items or without a round trip.
std::vector<Batch> Batches()
{
    std::vector<std::string> files;
    FilesBelow(kCorpus, "", files);
    std::sort(files.begin(), files.end());
    std::map<std::string, Batch> by_mode;
    std::vector<Batch> batches;
    for (const std::string &file : files) {
        const std::string text = Read(kCorpus + "/" + file);
        const std::string mode = ModeOf(text, file);
        const bool waived = RoundTripWaived().count(file) != 0;
        if (text.find('`') != std::string::npos || HasUnitScopeItems(text) || waived) {
            batches.push_back({mode, {file}, !waived});
            continue;
        }
        by_mode[mode].mode = mode;
        by_mode[mode].files.push_back(file);
    }
    for (auto &entry : by_mode) batches.push_back(entry.second);
    return batches;
}

class Hdlx2Conformance : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = hdlx2_test::MakeTempDir("hdlx2_conformance");
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override { hdlx2_test::RemoveTempDir(dir); }
    std::string dir;
};

TEST_F(Hdlx2Conformance, ValidSourcesAnalyseCleanAndReadBackFromTheirPrint)
{
    const std::vector<Batch> batches = Batches();
    size_t files = 0;
    for (const Batch &b : batches) files += b.files.size();
    ASSERT_GE(files, 100u) << "corpus not found below " << kCorpus;
    unsigned n = 0;
    for (const Batch &b : batches) {
        std::string names;
        std::vector<std::string> expected;
        std::vector<std::string> args = {"-m", b.mode, "-I", kCorpus + "/include"};
        for (const std::string &file : b.files) {
            names += file + " ";
            args.push_back(kCorpus + "/" + file);
            auto hit = ExpectedWarnings().find(file);
            if (hit != ExpectedWarnings().end()) expected.insert(expected.end(), hit->second.begin(), hit->second.end());
        }
        std::sort(expected.begin(), expected.end());
        SCOPED_TRACE(b.mode + ": " + names);
        const std::string first = dir + "/print" + std::to_string(n) + "a.sv";
        const std::string second = dir + "/print" + std::to_string(n++) + "b.sv";
        args.insert(args.begin(), {"--print", first});
        ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Lines(run, "ERROR"), "");
        EXPECT_EQ(Ids(run, "WARNING"), expected) << Lines(run, "WARNING");
        if (run.status != 0 || !b.round_trip) continue;

        ToolRun again = RunTool({"-m", b.mode, "--print", second, first});
        EXPECT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(Lines(again, "ERROR"), "") << Read(first);
        EXPECT_EQ(Read(second), Read(first));
    }
}

// Wrong sources next to the valid forms the corpus holds stay refused with their message.
TEST_F(Hdlx2Conformance, WrongNeighboursOfValidFormsAreRefused)
{
    const std::string ifc = "interface ifc; logic en; endinterface\n";
    const std::string cls = "class C; rand int a; endclass\nclass D; int b; endclass\n";
    struct Case {
        const char *what;
        std::string text;
        const char *error;
    } cases[] = {
        {"an interface instance assigned to an int", ifc + "module m; ifc bus (); int k; initial k = bus; endmodule\n",
         "'bus' is not valid in an expression (VERI-1130)"},
        {"randomize naming what the object's class lacks",
         "module m;\n" + cls + "C o; initial begin o = new; void'(o.randomize(b)); end\nendmodule\n",
         "'b' is not declared (VERI-1128)"},
        {"a copy of an object of another class",
         "module m;\n" + cls + "C p; D q; initial begin q = new; p = new q; end\nendmodule\n",
         "illegal argument in copy constructor for class 'C' (VERI-2573)"},
        {"a static variable initialised from a loop variable",
         "module m; int n; initial for (int i = 0; i < 2; i++) begin int k = i; n += k; end endmodule\n",
         "non-static variable 'i' cannot be used in initial expression for static variable 'k' (VERI-2194)"},
        {"a macro made recursive after a use was checked",
         "`define A `B\n`define B 1\nmodule m; integer x = `A;\n`define B `A\ninteger y = `A;\nendmodule\n",
         "macro 'A' causes an infinite loop (VERI-1228)"},
        {"an unpacked array as the condition of ?:", "module m; int a [2]; int x; initial x = a ? 1 : 0; endmodule\n",
         "illegal context for unpacked expression (VERI-1384)"},
        {"a name visible in a package but not imported there, under export *::*",
         "package pa; int v; int w; endpackage\npackage pb; import pa::*; export *::*; int u = v; endpackage\n"
         "module m; import pb::*; int k = w; endmodule\n",
         "'w' is not declared (VERI-1128)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir + "/wrong.sv";
        std::ofstream(path) << c.text;
        ToolRun run = RunTool({path});
        EXPECT_EQ(run.status, 1);
        const std::string errors = Lines(run, "ERROR");
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
    }
}

// Deep or long input finishes with success or with the one error that names its limit: a
// chain of macros each using the one before (once checked again at every link, in time
// quadratic in the chain), an overlong decimal literal (once converted in time quadratic in
// its digits), and the long chains that are walked in loops.
TEST_F(Hdlx2Conformance, DeepInputFinishesWithSuccessOrOneClearError)
{
    auto macro_chain = [](int n) {
        std::string text = "`define M0 1\n";
        for (int i = 1; i < n; i++) text += "`define M" + std::to_string(i) + " (`M" + std::to_string(i - 1) + " + 1)\n";
        return text + "module m; integer a = `M" + std::to_string(n - 1) + "; endmodule\n";
    };
    auto repeat = [](const std::string &piece, int n) {
        std::string text;
        for (int i = 0; i < n; i++) text += piece;
        return text;
    };
    std::string else_ifs = "module m; integer a; initial begin if (a == 0) a = 1;\n";
    for (int i = 1; i < 4000; i++) else_ifs += "else if (a == " + std::to_string(i) + ") a = 0;\n";
    else_ifs += "end\nendmodule\n";
    struct Case {
        const char *what;
        std::string text;
        int status;
        const char *error;  // the first error's text, "" when none
    };
    const Case cases[] = {
        {"a chain of 3000 macros", macro_chain(3000), 0, ""},
        {"a chain of 10500 macros", macro_chain(10500), 1,
         "stack overflow on recursion of 'M10499'; limit of 10000 was exceeded (VERI-1244)"},
        {"an unsized decimal of 200000 digits", "module m; integer b = " + repeat("9", 200000) + "; endmodule\n", 1,
         "should be smaller than 2147483648"},
        {"a sized decimal of 200000 digits", "module m; wire [7:0] b = 8'd" + repeat("7", 200000) + "; endmodule\n", 0, ""},
        {"4000 else-if branches", else_ifs, 0, ""},
        {"20000 nested parentheses",
         "module m; integer a; initial a = " + repeat("(", 20000) + "1" + repeat(")", 20000) + ";\nendmodule\n", 0, ""},
        {"a sum of 100000 terms on one line",
         "module m; integer a; initial a = 1" + repeat(" + a", 100000) + ";\nendmodule\n", 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir + "/deep.sv";
        std::ofstream(path) << c.text;
        ToolRun run = RunTool({path});
        EXPECT_EQ(run.status, c.status) << run.err;
        const std::string errors = Lines(run, "ERROR");
        if (!*c.error) EXPECT_EQ(errors, "");
        else EXPECT_NE(errors.substr(0, errors.find('\n')).find(c.error), std::string::npos) << errors;
    }
}

} // namespace
