// Classes through the host program's unit listing (-l): the class checks it reports, that a
// class extending itself ends the run, and that a unit holding a class keeps the class's
// nodes in its tree.
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

// The fixture gives each test its own temporary directory, where it writes small SystemVerilog
// sources and runs the host program on them with -l. One test compares the exit status and the
// diagnostic lines with a table, and the other compares the node counts in the unit listing with
// and without a class. Sources go through Write, whose returned path is both the tool's argument
// and the prefix of the expected diagnostics. Nodes reads a count back from the listing, so its
// pattern has to follow the format of the tool's "unit" lines.
class Hdlx2Classes : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = hdlx2_test::MakeTempDir("hdlx2_classes");
        // A fatal failure here makes googletest skip the test body, so no test writes to paths
        // built from an empty directory name.
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override { hdlx2_test::RemoveTempDir(dir); }

    std::string Write(const std::string &name, const std::string &text)
    {
        std::string path = dir + "/" + name;
        // The temporary stream is closed at the end of this statement, so the text is out of its
        // buffer before the tool runs. Writing to a name already used replaces the earlier text.
        std::ofstream(path) << text;
        return path;
    }

    // The node count the listing gives the unit of that kind and name; -1 when not listed.
    static long Nodes(const std::string &out, const std::string &kind, const std::string &name)
    {
        std::smatch match;
        // The kind and name go into the pattern unescaped, so callers must pass plain words. Only
        // units of library 'work' match, and the one capture group is the node count.
        std::regex line("unit " + kind + " " + name + " library='work' ports=[0-9]+ nodes=([0-9]+)");
        return std::regex_search(out, match, line) ? std::stol(match[1]) : -1;
    }

    std::string dir;
};

TEST_F(Hdlx2Classes, TableOfCases)
{
    struct Case {
        const char *what;
        const char *text;
        int status;
        // The texts start right at the parenthesis because they are appended to the path with
        // nothing between.
        std::vector<std::string> diagnostics;   // "(LINE): ..." after the file's path
    };
    const Case cases[] = {
        {"rand and randc on one property", "package p; class c; rand randc int x; endclass endpackage\n", 1,
         {"(1): ERROR: conflicting class item qualifiers, randc and rand (VERI-2160)",
          "(1): ERROR: package 'p' is ignored due to previous errors (VERI-1072)"}},
        {"a static virtual method", "class c; virtual static function void f(); endfunction endclass\n", 1,
         {"(1): ERROR: static methods cannot be virtual (VERI-1548)"}},
        {"a class extending itself", "class a extends a; endclass\n", 1,
         {"(1): ERROR: class 'a' may not extend class 'a' to avoid recursion (VERI-2410)"}},
        {"an out-of-class constraint with another staticness than its prototype",
         "class c; rand int a; constraint x; endclass\nstatic constraint c::x { a > 0; }\n", 1,
         {"(2): ERROR: static qualifier for constraint block 'x' does not match prototype (VERI-1623)"}},
        {"two blocks outside the class for one prototype",
         "class c; rand int a; constraint x; endclass\nconstraint c::x { a > 0; }\nconstraint c::x { a < 5; }\n", 1,
         {"(3): ERROR: external constraint 'x' of class 'c' is already defined outside the class (VERI-2280)"}},
        {"a timeunit among class items", "class c; timeunit 1ns; endclass\n", 1,
         {"(1): ERROR: timeunit cannot be specified here (VERI-2395)"}},
        {"an interface class nested in a class", "class o; interface class i; endclass endclass\n", 1,
         {"(1): ERROR: illegal nested interface class 'i' within 'o' (VERI-2032)"}},
        // outer::inner::m names the prototype in the nested class; its body goes into the
        // outer class, and the missing bodies of a nested class are asked for once the
        // outer class's scope has ended too.
        {"out-of-block methods and constraints of a nested class",
         "package p;\n  class o;\n    class i; rand int v; extern function int get(int d = 1); extern function new();\n"
         "      extern constraint c; endclass\n"
         "  endclass\n  function int o::i::get(int d); return d; endfunction\n  function o::i::new(); endfunction\n"
         "  constraint o::i::c { v > 0; }\nendpackage\n", 0,
         {"(6): INFO: moving out-of-block method 'get' to container class 'o' (VERI-2291)",
          "(7): INFO: moving out-of-block method 'new' to container class 'o' (VERI-2291)"}},
        {"out-of-block bodies naming what a nested class lacks",
         "package p;\n  class o;\n    class i; extern function void f(); extern function void g(); endclass\n"
         "  endclass\n  function void o::i::f(); endfunction\n  function void o::i::h(); endfunction\n"
         "  function void o::j::g(); endfunction\n  constraint o::i::zz { 1; }\nendpackage\n", 1,
         {"(6): ERROR: 'h' is not declared (VERI-1128)", "(7): ERROR: 'g' is not declared (VERI-1128)",
          "(8): ERROR: 'zz' is not declared (VERI-1128)",
          "(3): ERROR: body of extern method 'g' is never defined (VERI-2136)"}},
    };
    // Each case overwrites the same c.sv and gets a run of its own. The checks are EXPECTs, so a
    // failing case does not stop those after it.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = Write("c.sv", c.text);
        ToolRun run = RunTool({"-l", "-m", "sv2017", path});
        EXPECT_EQ(run.status, c.status) << run.err << run.out;
        for (const std::string &text : c.diagnostics) {
            const std::string line = path + text;
            // The line may come on either stream. Only its presence is checked, so the order
            // within a case and further diagnostics do not matter.
            EXPECT_TRUE(HasLine(run.err, line) || HasLine(run.out, line)) << line << "\n" << run.err << run.out;
        }
    }
}

// The same package and module with and without a class: the class's nodes are in the tree.
TEST_F(Hdlx2Classes, UnitsHoldingAClassListMoreNodes)
{
    const std::string cls = "  class item;\n    rand bit [7:0] a;\n    constraint c { a < 10; }\n"
                            "    function int twice(); return 2 * a; endfunction\n  endclass\n";
    for (const char *kind : {"package", "module"}) {
        SCOPED_TRACE(kind);
        const std::string end = std::string("end") + kind;
        std::string plain = Write("plain.sv", std::string(kind) + " u;\n  int n;\n" + end + "\n");
        // The two sources differ only in the class text, so a difference between the counts comes
        // from the class.
        std::string with = Write("with.sv", std::string(kind) + " u;\n  int n;\n" + cls + end + "\n");
        // Both sources name their unit u, and a run for each keeps the two listings apart.
        ToolRun without_class = RunTool({"-l", "-m", "sv2017", plain});
        ToolRun with_class = RunTool({"-l", "-m", "sv2017", with});
        ASSERT_EQ(without_class.status, 0) << without_class.err << without_class.out;
        ASSERT_EQ(with_class.status, 0) << with_class.err << with_class.out;
        long before = Nodes(without_class.out, kind, "u"), after = Nodes(with_class.out, kind, "u");
        // Nodes gives -1 for an unlisted unit, which stops the test here rather than serving as a
        // baseline.
        ASSERT_GT(before, 0) << without_class.out;
        // The margin asks for more than a single node standing for the class: if the plain unit
        // lists 6 nodes, the other must list at least 16. An unlisted second unit gives -1 and
        // fails too.
        EXPECT_GE(after, before + 10) << with_class.out;
    }
}

}  // namespace
