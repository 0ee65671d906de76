// Analysis through the host program of forms that real code uses: each valid one analyses
// without an error or warning whatever the order of its files (extern prototypes with inout
// and output formals, the array queries of a string, enum ports connected across compilation
// units, includes of a device or a pipe, $printtimescale of a module inside a package), a
// min:typ:max delay prints as written and reads back to itself, a package replaced while the
// open compilation unit uses it leaves that unit whole, and invalid forms are refused with
// their message.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;  // name, text

class Hdlx2Analysis : public ToolDirTest {
protected:

    // Writes the files, then runs the program in the directory with the options and the
    // files named in the order given.
    ToolRun Run(const Files &files, const std::vector<std::string> &options, const std::vector<std::string> &order)
    {
        for (const auto &file : files) Write(file.first, file.second);
        std::string command = "cd '" + dir + "' && '" + ToolPath() + "' -m sv2017";
        for (const std::string &option : options) command += " '" + option + "'";
        for (const std::string &name : order) command += " '" + name + "'";
        return RunShell(command);
    }

    static std::string Read(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The lines of both streams that hold an error, a warning or a sanitizer report.
    static std::string Complaints(const ToolRun &run)
    {
        std::string found;
        for (const std::string *text : {&run.out, &run.err}) {
            std::istringstream in(*text);
            for (std::string line; std::getline(in, line);)
                if (line.find(": ERROR: ") != std::string::npos || line.find(": WARNING: ") != std::string::npos ||
                    line.find("Sanitizer") != std::string::npos || line.find("runtime error") != std::string::npos)
                    found += line + "\n";
        }
        return found;
    }

    // The "unit ..." lines of a listing, each without what follows the unit's name.
    static std::vector<std::string> Units(const std::string &out)
    {
        std::vector<std::string> units;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("unit ", 0) == 0) units.push_back(line.substr(0, line.find(" library=")));
        return units;
    }
};

const char *const kColourHeader =
    "`ifndef COLOUR_SVH\n`define COLOUR_SVH\ntypedef enum logic [1:0] {RED, GREEN} colour_t;\n`endif\n";
const char *const kColourSource = "`include \"colour.svh\"\nmodule src(output colour_t c); assign c = GREEN; endmodule\n";
const char *const kColourSink = "`include \"colour.svh\"\nmodule dst; colour_t c; src u(.c(c)); endmodule\n";

// A method's formals stay variables when its body outside the class is parsed before the
// class is resolved: 'module', 'interface', 'program' or 'package' around the class.
std::string ExternMethods(const std::string &unit)
{
    return unit + " u;\n"
                  "  class Item; endclass\n"
                  "  class Holder;\n"
                  "    extern function void put(inout Item it, output int o);\n"
                  "    extern task tput(inout int n, output logic [3:0] o);\n"
                  "    extern virtual function int get(inout bit [3:0] b);\n"
                  "  endclass\n"
                  "  function void Holder::put(inout Item it, output int o); endfunction\n"
                  "  task Holder::tput(inout int n, output logic [3:0] o); endtask\n"
                  "  function int Holder::get(inout bit [3:0] b); return 0; endfunction\n"
                  "end" +
           unit + "\n";
}

TEST_F(Hdlx2Analysis, ValidFormsAnalyseCleanInEveryOrder)
{
    struct Case {
        const char *what;
        Files files;
        std::vector<std::string> options;
        std::vector<std::string> order;
    };
    const std::string printtimescale_package = "package pk;\n  task show; $printtimescale(top); endtask\nendpackage\n";
    const Case cases[] = {
        {"an inout class formal of an extern function in a package",
         {{"a.sv", "package pk;\n  class Item; endclass\n  class Holder;\n    extern function void put(inout Item it);\n"
                   "  endclass\n  function void Holder::put(inout Item it); endfunction\nendpackage\n"}},
         {},
         {"a.sv"}},
        {"extern methods in a package", {{"a.sv", ExternMethods("package")}}, {}, {"a.sv"}},
        {"extern methods in a module", {{"a.sv", ExternMethods("module")}}, {}, {"a.sv"}},
        {"extern methods in an interface", {{"a.sv", ExternMethods("interface")}}, {}, {"a.sv"}},
        {"extern methods in a program", {{"a.sv", ExternMethods("program")}}, {}, {"a.sv"}},
        {"pure virtual and interface-class prototypes",
         {{"a.sv", "package pk;\n  class Item; endclass\n"
                   "  virtual class VB; pure virtual function void put(inout Item it, output int o); endclass\n"
                   "  interface class IC; pure virtual task tput(inout int n, output logic o); endclass\n"
                   "  class Impl extends VB implements IC;\n"
                   "    virtual function void put(inout Item it, output int o); endfunction\n"
                   "    virtual task tput(inout int n, output logic o); endtask\n"
                   "  endclass\nendpackage\n"}},
         {},
         {"a.sv"}},
        {"the array queries of a string",
         {{"a.sv", "module q; string s = \"abc\"; int n, l, r, lo, hi, inc, d;\n"
                   "  initial begin\n    n = $size(s); l = $left(s); r = $right(s); lo = $low(s);\n"
                   "    hi = $high(s); inc = $increment(s); d = $dimensions(s); n = $size(s, 1); n = $length(s);\n"
                   "  end\nendmodule\n"}},
         {},
         {"a.sv"}},
        {"an enum port, source first", {{"colour.svh", kColourHeader}, {"src.sv", kColourSource}, {"dst.sv", kColourSink}},
         {}, {"src.sv", "dst.sv"}},
        {"an enum port, sink first", {{"colour.svh", kColourHeader}, {"src.sv", kColourSource}, {"dst.sv", kColourSink}},
         {}, {"dst.sv", "src.sv"}},
        {"an enum port in one compilation unit, source first",
         {{"colour.svh", kColourHeader}, {"src.sv", kColourSource}, {"dst.sv", kColourSink}},
         {"--mfcu"},
         {"src.sv", "dst.sv"}},
        {"an enum port in one compilation unit, sink first",
         {{"colour.svh", kColourHeader}, {"src.sv", kColourSource}, {"dst.sv", kColourSink}},
         {"--mfcu"},
         {"dst.sv", "src.sv"}},
        {"an include of a device and of an empty file",
         {{"empty.svh", ""}, {"a.sv", "`include \"/dev/null\"\n`include \"empty.svh\"\nmodule m; endmodule\n"}},
         {},
         {"a.sv"}},
        {"$printtimescale of a module from a package, module first",
         {{"a.sv", "module top; endmodule\n" + printtimescale_package}},
         {"--var-usage"},
         {"a.sv"}},
        {"$printtimescale of a module from a package, package first",
         {{"a.sv", printtimescale_package + "module top; endmodule\n"}},
         {"--var-usage"},
         {"a.sv"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ToolRun run = Run(c.files, c.options, c.order);
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(Complaints(run), "");
    }
}

// Text read from a pipe whose writer has finished: all of it, or nothing when it wrote nothing.
TEST_F(Hdlx2Analysis, IncludedPipeReadsWhatItCarries)
{
    const std::string source = Write("a.sv", "`include \"/dev/stdin\"\nmodule m; endmodule\n");
    const std::string tool = "'" + ToolPath() + "' -m sv2017 -l '" + source + "'";
    ToolRun empty = RunShell("printf '' | " + tool);
    EXPECT_EQ(empty.status, 0) << empty.out << empty.err;
    EXPECT_EQ(Complaints(empty), "");
    EXPECT_EQ(Units(empty.out), std::vector<std::string>{"unit module m"});

    ToolRun text = RunShell("printf 'module piped; endmodule\\n' | " + tool);
    EXPECT_EQ(text.status, 0) << text.out << text.err;
    EXPECT_EQ(Complaints(text), "");
    EXPECT_EQ(Units(text.out), (std::vector<std::string>{"unit module piped", "unit module m"}));

    // A named pipe that nobody writes reads as empty at once: the analysis does not wait for a
    // writer (the time limit turns a wait into a failure).
    ASSERT_EQ(RunShell("mkfifo '" + dir + "/fifo.svh'").status, 0);
    const std::string named = Write("b.sv", "`include \"" + dir + "/fifo.svh\"\nmodule n; endmodule\n");
    ToolRun unwritten = RunShell("timeout 20 '" + ToolPath() + "' -m sv2017 -l '" + named + "'");
    EXPECT_EQ(unwritten.status, 0) << unwritten.out << unwritten.err;
    EXPECT_EQ(Complaints(unwritten), "");
    EXPECT_EQ(Units(unwritten.out), std::vector<std::string>{"unit module n"});
}

TEST_F(Hdlx2Analysis, IncludeOfWhatIsNoFileIsRefused)
{
    ASSERT_EQ(RunShell("mkdir '" + dir + "/sub'").status, 0);
    struct Case {
        const char *what;
        const char *include;
    } cases[] = {{"a directory", "sub"}, {"a missing path", "missing.svh"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Write("a.sv", std::string("`include \"") + c.include + "\"\nmodule m; endmodule\n");
        ToolRun run = Run({}, {}, {"a.sv"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("a.sv(1): ERROR: cannot open include file '" + std::string(c.include) + "' (VERI-1245)"),
                  std::string::npos)
            << run.err;
    }
}

// A min:typ:max value in a delay prints inside the delay's own parentheses only; the print
// reads back into the same units and prints to itself.
TEST_F(Hdlx2Analysis, MinTypMaxDelaysPrintAsWritten)
{
    Write("a.sv", "module d(input a, output y, output o);\n"
                  "  wire #(1:2:3) w = a;\n  wire #(1:2:3, 4:5:6) v = a;\n  reg x;\n"
                  "  initial begin #(1:2:3) x = 1; x = #(1:2:3) 0; end\n"
                  "  assign #(1:2:3) y = a;\n  and #(1:2:3) g(o, a, a);\n"
                  "  specify (a => y) = (1:2:3); (a => o) = (1:2:3, 4:5:6); endspecify\n"
                  "  wire q = (a:a:a);\nendmodule\n");
    ToolRun run = Run({}, {"-l", "--print", "print1.sv"}, {"a.sv"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string first = Read(dir + "/print1.sv");
    for (const char *expected : {"wire #(1:2:3) w = a ; ", "wire #(1:2:3,4:5:6) v = a ; ", "#(1:2:3) x = 1 ;",
                                 "x = #(1:2:3)  0 ;", "assign #(1:2:3) y = a ; ", "and #(1:2:3) g (o, a, a) ; ",
                                 "(a => y) = (1:2:3) ; ", "(a => o) = (1:2:3,4:5:6) ; ", "wire q = (a:a:a) ; "})
        EXPECT_NE(first.find(expected), std::string::npos) << expected << "\n" << first;
    EXPECT_EQ(first.find("(("), std::string::npos) << first;

    ToolRun again = Run({}, {"-l", "--print", "print2.sv"}, {"print1.sv"});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(Complaints(again), "");
    EXPECT_EQ(Units(again.out), Units(run.out));
    EXPECT_EQ(Read(dir + "/print2.sv"), first);
}

// A package replaced while the open compilation unit imports from it: the warnings are given,
// the compilation unit stays open for what follows, and nothing it refers to is freed (the
// sanitizer build would report it; printing and the usage pass walk the unit afterwards).
TEST_F(Hdlx2Analysis, ReplacedPackageLeavesTheOpenCompilationUnitWhole)
{
    const std::string p1 = "package P; localparam int A = 1; endpackage\n";
    const std::string p2 = "package P; localparam int A = 2; endpackage\n";
    struct Case {
        const char *what;
        Files files;
        std::vector<std::string> options;
        std::vector<std::string> order;
        std::string last;  // the unit after the replacement
    };
    const Case cases[] = {
        {"a module after it", {{"a.sv", p1 + "import P::*;\n" + p2 + "module after_p; endmodule\n"}}, {}, {"a.sv"},
         "unit module after_p"},
        {"a class after it", {{"a.sv", p1 + "import P::*;\n" + p2 + "class after_c; endclass\n"}}, {}, {"a.sv"}, ""},
        {"an interface after it, a parameter of the unit using the old package",
         {{"a.sv", p1 + "import P::*;\nlocalparam int B = A;\n" + p2 + "interface after_i; logic [B:0] w; endinterface\n"}},
         {"--var-usage", "--print", "print.sv"},
         {"a.sv"},
         "unit interface after_i"},
        {"through a package that imports it",
         {{"a.sv", p1 + "package Q; import P::*; localparam int C = A; endpackage\nimport Q::*;\nlocalparam int B = C;\n" +
                       p2 + "module after_q; int x = B; endmodule\n"}},
         {"--var-usage", "--print", "print.sv"},
         {"a.sv"},
         "unit module after_q"},
        {"replaced from another file", {{"p.sv", p1}, {"b.sv", "import P::*;\n" + p2 + "module after_p; endmodule\n"}},
         {}, {"p.sv", "b.sv"}, "unit module after_p"},
        {"replaced from another file into a named library",
         {{"p.sv", p1}, {"b.sv", "import P::*;\n" + p2 + "module after_p; endmodule\n"}},
         {"-w", "mylib"},
         {"p.sv", "b.sv"},
         "unit module after_p"},
        {"in one compilation unit of three files",
         {{"p.sv", p1}, {"use.sv", "import P::*;\nlocalparam int B = A;\n"}, {"q.sv", p2 + "module after_p; endmodule\n"}},
         {"--mfcu", "--print", "print.sv"},
         {"p.sv", "use.sv", "q.sv"},
         "unit module after_p"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> options = c.options;
        options.push_back("-l");
        ToolRun run = Run(c.files, options, c.order);
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
        const std::string all = run.out + run.err;
        for (const char *id : {"WARNING: overwriting previous definition of package 'P' (VERI-1206)",
                               "INFO: previous definition of design element 'P' is here (VERI-2142)",
                               "since package 'P' is overwritten or removed (VERI-1233)"})
            EXPECT_NE(all.find(id), std::string::npos) << id << "\n" << all;
        const std::vector<std::string> units = Units(run.out);
        EXPECT_EQ(std::count(units.begin(), units.end(), "unit package P"), 1) << run.out;
        if (!c.last.empty()) {
            EXPECT_EQ(std::count(units.begin(), units.end(), c.last), 1) << run.out;
        }
    }
}

// Invalid forms are refused at analysis, with the message and its severity.
TEST_F(Hdlx2Analysis, InvalidFormsAreRefusedWithTheirMessage)
{
    struct Case {
        const char *what;
        std::string text;
        std::vector<std::string> lines;  // the complaints, in order
    };
    const char *const classes = "class Base; endclass\nclass D extends Base; endclass\nclass S extends Base; endclass\n"
                                "class U; endclass\n";
    const Case cases[] = {
        {"a class that implements a type parameter",
         "interface class IC; endclass\nclass C #(type T = IC) implements T; endclass\n",
         {"a.sv(2): ERROR: only interface class can be referenced in implements clause (VERI-2034)"}},
        {"an interface class that extends a type parameter",
         "interface class IC; endclass\ninterface class J #(type T = IC) extends T; endclass\n",
         {"a.sv(2): ERROR: only interface class can be referenced in extends clause (VERI-2034)"}},
        {"typed constructors of an unrelated, a base and a sibling class",
         std::string(classes) + "module m; D h;\n  initial begin\n    h = U::new;\n    h = Base::new();\n"
                                "    h = S::new;\n    h = D::new;\n  end\nendmodule\n",
         {"a.sv(7): ERROR: incompatible complex type assignment (VERI-1374)",
          "a.sv(8): ERROR: incompatible complex type assignment (VERI-1374)",
          "a.sv(9): ERROR: incompatible complex type assignment (VERI-1374)"}},
        {"an assignment pattern of two items to one bit", "module m; logic s; initial s = '{1, 0}; endmodule\n",
         {"a.sv(1): ERROR: non-array or non-structure context is not legal for assignment-pattern (VERI-2553)"}},
        {"a package that exports a name it never imported",
         "package q; int x; endpackage\npackage p; export q::x; endpackage\n",
         {"a.sv(2): ERROR: package export of 'q::x' failed; name not found (VERI-1914)"}},
        {"an enum port connected to another enumeration in the same compilation unit",
         "typedef enum logic [1:0] {RED, GREEN} colour_t;\ntypedef enum logic [1:0] {CYAN, PINK} tint_t;\n"
         "module src(output colour_t c); assign c = GREEN; endmodule\nmodule dst; tint_t c; src u(.c(c)); endmodule\n",
         {"a.sv(4): ERROR: an enum variable may only be assigned the same enum typed variable or one of its values "
          "(VERI-1348)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ToolRun run = Run({{"a.sv", c.text}}, {}, {"a.sv"});
        EXPECT_EQ(run.status, 1) << run.out << run.err;
        std::string expected;
        for (const std::string &line : c.lines) expected += line + "\n";
        // The unit refused after its errors closes the list.
        std::string complaints = Complaints(run);
        const size_t ignored = complaints.find("is ignored due to previous errors (VERI-1072)");
        if (ignored != std::string::npos) complaints.erase(complaints.rfind('\n', ignored) + 1);
        EXPECT_EQ(complaints, expected);
    }
}

} // namespace
