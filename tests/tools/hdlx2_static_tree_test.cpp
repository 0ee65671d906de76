// The instance tree of static elaboration through `hdlx2 --elaborate-static [--top T] [--hier]`:
// the tree lines, the tops chosen and refused, recursion and depth limits, and the instances
// that get no node or an error.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

bool Has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// Counts matches that do not overlap, since each search resumes after the end of the last match:
// "aa" is found twice in "aaaa". The part must not be empty, because an empty match would leave
// the position where it is and the loop would never end.
size_t Count(const std::string &text, const std::string &part)
{
    size_t count = 0;
    for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) count++;
    return count;
}

// The lines of the text that start with the prefix, in order.
std::vector<std::string> LinesWith(const std::string &text, const std::string &prefix)
{
    std::vector<std::string> lines;
    std::string::size_type at = 0;
    // The loop stops once the position reaches or passes the end, so a final newline adds no empty
    // last line, while a last line without a newline is still looked at.
    while (at < text.size()) {
        std::string::size_type end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        // The compare covers at most as many characters as the line has, so a line shorter than
        // the prefix counts as different and is left out.
        if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

// Runs the kernel's road on the source written as NAME; file names in messages stay as given.
ToolRun Kernel(const std::string &name, const std::string &source, const std::vector<std::string> &options)
{
    const std::string path = TempPath(name.c_str());
    WriteText(path, source);
    // Both option lists come before the path, which leaves the source file as the last argument of
    // the command.
    std::vector<std::string> args = {"-m", "sv2017", "--elaborate-static"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(path);
    ToolRun run = RunKernel(args);
    // Both streams get the temporary path replaced by the short name, so the expected messages can
    // be written without knowing the directory. The search restarts from the beginning after each
    // replacement, so it ends only if the name does not itself contain the path.
    for (std::string *text : {&run.out, &run.err})
        for (std::string::size_type at; (at = text->find(path)) != std::string::npos;) text->replace(at, path.size(), name);
    return run;
}

// A chain of n distinct modules m0 -> m1 -> ... -> mn.
std::string Chain(int n)
{
    // The result has n + 1 modules and n levels of instances, each instance named u. Chain(2)
    // gives m0 holding m1, m1 holding m2, and an m2 that instantiates nothing and ends the chain.
    std::string source;
    for (int i = 0; i < n; i++)
        source += "module m" + std::to_string(i) + "(input a); m" + std::to_string(i + 1) + " u(a); endmodule\n";
    return source + "module m" + std::to_string(n) + "(input a); endmodule\n";
}

// A unit instantiating itself with its parameter one less in a generate branch, down from n:
// each pass of the hierarchy phase elaborates one more copy.
std::string Countdown(int n)
{
    // Countdown(2) starts with N = 2, which instantiates N = 1, which instantiates N = 0. That
    // last one takes the else branch and assigns y directly, so the recursion is finite and legal,
    // and its length is set by n alone.
    return "module r #(parameter N = " + std::to_string(n) +
           ") (input a, output y);\n  if (N > 0) begin : g\n    r #(N - 1) u (a, y);\n  end else begin : g\n"
           "    assign y = a;\n  end\nendmodule\n";
}

const char kTwoLevels[] = "module sub #(parameter A = 1, B = 2) (input a, output y);\n"
                          "  assign y = a;\n"
                          "endmodule\n"
                          "module top(input a, output y);\n"
                          "  wire w1;\n"
                          "  wire w2;\n"
                          "  wire w3;\n"
                          "  wire w4;\n"
                          "  wire w5;\n"
                          "  wire w6;\n"
                          "  wire w7;\n"
                          "  sub #(8, 16) u1 (a, y);\n"
                          "endmodule\n";

TEST(StaticTree, HierarchyLines)
{
    std::string plain_source = kTwoLevels;
    plain_source.replace(plain_source.find("sub #(8, 16) u1"), 15, "sub u1");
    struct Case {
        const char *name;
        std::vector<std::string> options;
        std::vector<std::string> lines;
        // Cases that give no source of their own fall back to the one with overrides; only
        // default_values passes plain_source.
        std::string source = kTwoLevels;
    } const cases[] = {
        // Without an override list the instance keeps its unit.
        {"default_values", {}, {"INFO: top", "INFO:      |---- sub(Verilog:work) : top.u1  // Instance File-line: t.v (12) "}, plain_source},
        {"plain", {}, {"INFO: top", "INFO:      |---- sub(A=8,B=16)(Verilog:work) : top.u1  // Instance File-line: t.v (12) "}},
        {"kept_list",
         {"--set", "veri_preserve_parameter_override_list=1"},
         {"INFO: top", "INFO:      |---- sub(A=8,B=16)(Verilog:work) : top.u1  ( #(8, 16) ) // Instance File-line: t.v (12) "}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> options = {"--top", "top", "--hier"};
        options.insert(options.end(), c.options.begin(), c.options.end());
        const ToolRun run = Kernel("t.v", c.source, options);
        EXPECT_EQ(run.status, 0) << run.err;
        // The two streams are joined first, so the test does not depend on which of them carries
        // the report.
        std::vector<std::string> tree = LinesWith(run.out + run.err, "INFO: ");
        // Blank report lines and the heading are removed and the order of the rest is kept. What
        // remains must match the expected tree line for line, including the space that ends each
        // instance line.
        tree.erase(std::remove_if(tree.begin(), tree.end(),
                                  [](const std::string &line) { return line == "INFO: " || Has(line, "Printing full hierarchy"); }),
                   tree.end());
        EXPECT_EQ(tree, c.lines) << run.out << run.err;
    }
}

// The tree is a report of its own: on both roads it is printed whole after a warning that
// the road drops (the host road drops the unknown unit's), and the lines are the same.
TEST(StaticTree, HierarchyLinesAfterDroppedWarning)
{
    const std::string source = "module sub(input a); endmodule\nmodule top(input a);\n  sub s(a);\n  nosuch n(a);\nendmodule\n";
    const std::vector<std::string> expected = {"INFO: top", "INFO:      |---- sub(Verilog:work) : top.s  // Instance File-line: w.v (3) ",
                                               "INFO:      |---- nosuch(Verilog:work) : top.n  // Instance File-line: w.v (4) "};
    // The same arguments go to both runners and the same expected list is used for both, so a
    // difference between the roads shows up as a failure of one of the two passes.
    for (const bool kernel : {true, false}) {
        SCOPED_TRACE(kernel ? "kernel" : "host");
        const std::string path = TempPath("w.v");
        WriteText(path, source);
        const std::vector<std::string> args = {"-m", "sv2017", "--elaborate-static", "--top", "top", "--hier", path};
        ToolRun run = kernel ? RunKernel(args) : RunTool(args);
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        std::string all = run.out + run.err;
        // Kernel() shortens paths only for the run it starts itself, so this test, which also uses
        // the other runner, has to do the same replacement here.
        for (std::string::size_type at; (at = all.find(path)) != std::string::npos;) all.replace(at, path.size(), "w.v");
        std::vector<std::string> tree = LinesWith(all, "INFO: ");
        // Besides blank lines and the heading, any compile message (VERI-1018) that begins with
        // the INFO prefix is dropped, so that only tree lines are compared.
        tree.erase(std::remove_if(tree.begin(), tree.end(),
                                  [](const std::string &line) {
                                      return line == "INFO: " || Has(line, "Printing full hierarchy") || Has(line, "VERI-1018");
                                  }),
                   tree.end());
        EXPECT_EQ(tree, expected) << all;
        // The heading was filtered out of the compared lines, so its presence is checked on the
        // full output.
        EXPECT_TRUE(Has(all, "Printing full hierarchy")) << all;
    }
}

// The paths of the tree are the %m paths a simulator prints, with shared leaves left out:
// the second instance of a plain leaf shares the first's node, a leaf holding a gate does not.
TEST(StaticTree, PathsMatchSimulator)
{
    if (!HasProgram("iverilog") || !HasProgram("vvp")) GTEST_SKIP() << "iverilog and vvp are needed";
    // Every module prints its own path once from an initial block, so the simulator names each
    // instance: top, the two mid instances and two gl instances in each of them, 1 + 2 + 4 = 7
    // paths. The not gate in gl keeps the second gl instance of a mid as a node of its own, which
    // the comparison needs.
    const std::string source = "module gl(input a, output y); not g(y, a); initial $display(\"%m\"); endmodule\n"
                               "module mid(input a, output y); wire b; gl g1(a, b); gl g2(b, y);\n"
                               "  initial $display(\"%m\"); endmodule\n"
                               "module top(input a, output y); wire b; mid m1(a, b); mid m2(b, y);\n"
                               "  initial $display(\"%m\"); endmodule\n";
    const ToolRun run = Kernel("p.v", source, {"--top", "top", "--hier"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> paths;
    for (const std::string &line : LinesWith(run.out + run.err, "INFO: ")) {
        // An instance line carries its path between " : " and the next space, so
        // "sub(Verilog:work) : top.u1  // Instance" yields "top.u1". The line of the top has no "
        // : " and is therefore matched as a whole and added by name.
        const std::string::size_type colon = line.find(" : ");
        if (line == "INFO: top") paths.push_back("top");
        if (colon == std::string::npos) continue;
        paths.push_back(line.substr(colon + 3, line.find(' ', colon + 3) - colon - 3));
    }
    const std::string path = TempPath("p_sim.v");
    const std::string binary = TempPath("p_sim.vvp");
    WriteText(path, source);
    const ToolRun sim = RunShell("iverilog -o '" + binary + "' '" + path + "' && vvp -n '" + binary + "'");
    ASSERT_EQ(sim.status, 0) << sim.err;
    std::vector<std::string> printed;
    for (std::string::size_type at = 0; at < sim.out.size();) {
        std::string::size_type end = sim.out.find('\n', at);
        if (end == std::string::npos) end = sim.out.size();
        // Empty lines of the simulator output are skipped, as they name no instance.
        if (end > at) printed.push_back(sim.out.substr(at, end - at));
        at = end + 1;
    }
    // Simulators may run initial blocks in any order, so both lists are sorted before the
    // comparison. Sorting keeps duplicates, so a path listed twice on one side only still fails.
    std::sort(paths.begin(), paths.end());
    std::sort(printed.begin(), printed.end());
    EXPECT_EQ(paths, printed) << run.err;
}

TEST(StaticTree, Tops)
{
    const char *const design = "interface bus; logic x; modport m(input x); endinterface\n"
                               "module gen(interface i); endmodule\n"
                               "module top; endmodule\n"
                               "module other; endmodule\n"
                               "module named(bus.m b, bus c); endmodule\n"
                               "config cfg; design work.top; endconfig\n";
    struct Case {
        const char *name;
        std::vector<std::string> options;
        int status;
        // Entries of present are looked up with HasLine, while those of absent are plain
        // substrings. A bare code such as VERI-2056 therefore rules out that message whatever the
        // rest of its text is.
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } const cases[] = {
        {"twice",
         {"--top", "top", "--top", "top"},
         0,
         {"d.sv(3): WARNING: top-level design unit 'top' was specified more than once; ignoring 'top' of library 'work' (VERI-1409)",
          "d.sv(3): INFO: compiling module 'top' (VERI-1018)"},
         {}},
        {"generic_interface_port",
         {"--top", "gen"},
         1,
         {"d.sv(2): WARNING: module 'gen' having generic interface port(s) (i) cannot be elaborated by itself (VERI-1871)",
          "ERROR: no top level module/unit found, elaboration aborted (VERI-2056)"},
         {"compiling module 'gen'"}},
        {"generic_beside_another",
         {"--top", "gen", "--top", "top"},
         0,
         {"d.sv(3): INFO: compiling module 'top' (VERI-1018)"},
         {"VERI-2056"}},
        // Named interface and modport ports keep a top from being elaborated alone only when
        // asked to.
        {"interface_ports_refused",
         {"--top", "named", "--set", "veri_elaborate_top_level_modules_having_interface_ports=0"},
         1,
         {"d.sv(5): WARNING: module 'named' having interface port(s) (b, c) cannot be elaborated by itself (VERI-1554)",
          "ERROR: no top level module/unit found, elaboration aborted (VERI-2056)"},
         {"compiling module 'named'"}},
        {"interface_ports_elaborated",
         {"--top", "named"},
         0,
         {"d.sv(5): INFO: compiling module 'named' (VERI-1018)"},
         {"VERI-1554", "VERI-1871"}},
        // A configuration stands for its design tops.
        {"configuration",
         {"--top", "cfg"},
         0,
         {"d.sv(3): INFO: compiling module 'top' (VERI-1018)"},
         {"VERI-1269"}},
        {"copied_top_name",
         {"--top", "top", "--set", "veri_copy_top_before_static_elab=1"},
         0,
         {"d.sv(3): INFO: compiling module 'top_default' (VERI-1018)"},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = Kernel("d.sv", design, c.options);
        EXPECT_EQ(run.status, c.status) << run.err;
        const std::string all = run.out + run.err;
        for (const std::string &line : c.present) EXPECT_TRUE(HasLine(all, line)) << all;
        for (const std::string &part : c.absent) EXPECT_FALSE(Has(all, part)) << all;
        // Each case that succeeds compiles exactly one unit and each refused one compiles none.
        // This is what shows that a top given twice is not compiled twice, and that gen is left
        // out when it is named beside top.
        EXPECT_EQ(Count(all, "(VERI-1018)"), c.status ? 0u : 1u) << all;
    }
    // Without --top every top of the design is compiled, in the order the listing gives.
    const ToolRun all = Kernel("d.sv", "module b; endmodule\nmodule a; endmodule\nmodule c; a u(); endmodule\n", {});
    EXPECT_EQ(all.status, 0) << all.err;
    // Module a is instantiated by c and so is not a top. Comparing the whole list, rather than
    // searching for single lines, makes a compile message for a, or any other message located in
    // the file, a failure.
    const std::vector<std::string> compiled = LinesWith(all.out + all.err, "d.sv(");
    EXPECT_EQ(compiled, (std::vector<std::string>{"d.sv(1): INFO: compiling module 'b' (VERI-1018)",
                                                  "d.sv(3): INFO: compiling module 'c' (VERI-1018)"}))
        << all.out << all.err;
}

TEST(StaticTree, Recursion)
{
    // 3300 levels lie above the ceiling of 3200 named in the expected error. The same source
    // serves the three cases that differ only in stack size, so the limit reported changes with
    // the stack and not with the design.
    const std::string deep = Chain(3300);
    // In mutual the error names ua, the instance that closes the cycle from a through ub back to
    // a. The case chain_30_low_limit expects a clean run although its 30 levels exceed the
    // option's 10: that option does not stop a chain of distinct modules. Countdown(1100) needs
    // more than the 1,000 passes allowed, so it ends with the loop count error and not with a
    // depth error.
    struct Case {
        const char *name;
        std::string source;
        std::vector<std::string> options;
        int status;
        std::string message;  // expected exactly once; empty: no warning or error at all
        // Stack size in kilobytes, passed to ulimit -s. With 1024 the expected limit is 384 levels
        // and with 2048 it is 896, so 1024 KB more holds 512 levels more; at the default of 8192
        // the ceiling of 3200 applies instead.
        int stack_kb = 8192;
    } const cases[] = {
        {"self", "module r(input a, output y); r u(a, y); endmodule\n", {"--top", "r"}, 1,
         "ERROR: illegal recursive instantiation of instance 'u' (VERI-1236)"},
        {"mutual", "module a(input i); b ub(i); endmodule\nmodule b(input i); a ua(i); endmodule\n", {"--top", "a"}, 1,
         "ERROR: illegal recursive instantiation of instance 'ua' (VERI-1236)"},
        {"chain_120", Chain(120), {"--top", "m0"}, 0, ""},
        {"chain_30_low_limit", Chain(30), {"--top", "m0", "--set", "veri_max_hierarchy_depth_in_static_elab=10"}, 0, ""},
        {"chain_2000", Chain(2000), {"--top", "m0"}, 0, ""},
        {"chain_too_deep", deep, {"--top", "m0"}, 1, "ERROR: stack overflow on recursion of 'u'; limit of 3200 was exceeded (VERI-1244)"},
        // The hierarchy phase gives up after 1,000 passes.
        {"passes_bounded", Countdown(1100), {"--top", "r"}, 1, "ERROR: loop count limit of 1000 exceeded; condition is never false (VERI-1066)"},
        // A small stack holds fewer levels than the ceiling: the walk stops at the depth its
        // size holds, the same in every build.
        {"chain_past_a_small_stack", deep, {"--top", "m0"}, 1,
         "ERROR: stack overflow on recursion of 'u'; limit of 384 was exceeded (VERI-1244)", 1024},
        {"chain_past_a_2_mb_stack", deep, {"--top", "m0"}, 1,
         "ERROR: stack overflow on recursion of 'u'; limit of 896 was exceeded (VERI-1244)", 2048},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = TempPath((std::string(c.name) + ".v").c_str());
        WriteText(path, c.source);
        // The command goes through a shell because the stack limit has to be set in the process
        // that starts the tool, which then inherits it. If the tool hangs, timeout ends it after
        // 60 seconds with a status of its own (124), which matches neither 0 nor 1 and fails the
        // case.
        std::string command = "ulimit -s " + std::to_string(c.stack_kb) + "; timeout 60 '" + ToolPath() + "' --kernel --elaborate-static";
        for (const std::string &option : c.options) command += " '" + option + "'";
        const ToolRun run = RunShell(command + " '" + path + "'");
        // The long chains can produce output for thousands of modules, so failure messages show
        // only the first 2000 characters.
        EXPECT_EQ(run.status, c.status) << run.err.substr(0, 2000);
        const std::string all = run.out + run.err;
        if (c.message.empty()) {
            EXPECT_FALSE(Has(all, "ERROR")) << all.substr(0, 2000);
            EXPECT_FALSE(Has(all, "WARNING")) << all.substr(0, 2000);
        } else {
            // The expected text must appear once and the word ERROR once in total, so the run has
            // to stop at the first error without further ones following from it.
            EXPECT_EQ(Count(all, c.message), 1u) << all.substr(0, 2000);
            EXPECT_EQ(Count(all, "ERROR"), 1u) << all.substr(0, 2000);
        }
    }
}

TEST(StaticTree, Instances)
{
    struct Case {
        const char *name;
        const char *source;
        int status;
        const char *message;  // expected exactly once
    } const cases[] = {
        {"unknown_twice", "module top(input a); nosuch n1(a); nosuch n2(a); endmodule\n", 0,
         "WARNING: instantiating unknown module 'nosuch' (VERI-1063)"},
        {"package", "package p; endpackage\nmodule top; p u(); endmodule\n", 1, "ERROR: illegal instantiation of package 'p' (VERI-1913)"},
        {"module_in_checker", "module sub; endmodule\nchecker chk; sub s(); endchecker\nmodule top; chk c(); endmodule\n", 1,
         "ERROR: checker 'chk' cannot instantiate 'sub' because it is not a checker (VERI-2069)"},
        {"module_in_program", "module sub; endmodule\nprogram pg; sub s(); endprogram\nmodule top; pg p(); endmodule\n", 1,
         "ERROR: 'sub' is not a checker and cannot be instantiated in program 'pg'"},
        {"module_in_interface", "module sub; endmodule\ninterface ifc; sub s(); endinterface\nmodule top; ifc i(); endmodule\n", 1,
         "ERROR: module instantiation of 'sub' is not allowed in interface 'ifc' (VERI-1681)"},
        {"interface_in_interface",
         "interface sub; logic d; endinterface\ninterface ifc; sub s(); endinterface\nmodule top; ifc i(); endmodule\n", 0,
         "i.sv(3): INFO: compiling module 'top'"},
        // An instance of a configuration is an instance of its design.
        {"configuration", "module leaf; endmodule\nconfig c2; design work.leaf; endconfig\nmodule top; c2 u(); endmodule\n", 0,
         "i.sv(3): INFO: compiling module 'top'"},
        {"genvar_outside_loop", "module top(output [3:0] y);\n  genvar i;\n  assign y = i;\nendmodule\n", 1,
         "i.sv(3): ERROR: invalid context for genvar 'i' (VERI-1289)"},
        {"unnamed_instance", "module sub(input a); endmodule\nmodule top(input a, b);\n  sub (a);\n  sub (b);\nendmodule\n", 0,
         "i.sv(4): WARNING: module instantiation should have an instance name (VERI-1229)"},
        {"unnamed_gate_instance", "module top(input a, output y);\n  not (y, a);\nendmodule\n", 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = Kernel("i.sv", c.source, {"--top", "top"});
        EXPECT_EQ(run.status, c.status) << run.err;
        // The test for an empty message must come before Count, which does not end on an empty
        // part.
        if (*c.message) EXPECT_EQ(Count(run.out + run.err, c.message), 1u) << run.out << run.err;
        else EXPECT_FALSE(Has(run.out + run.err, "WARNING") || Has(run.out + run.err, "ERROR")) << run.out << run.err;
    }
}

} // namespace

namespace {

// Sorted non-empty lines of an Icarus run of the file in the directory; empty on failure.
std::vector<std::string> IcarusLines(const ToolDir &dir, const std::string &file, std::string *log)
{
    std::string out;
    // Compiles and runs with file names relative to the directory. When either step fails, the log
    // receives the output and the result is empty; a run that prints nothing also gives an empty
    // result but leaves the log as it was.
    if (RunTool(dir.Path(), "iverilog -g2012 -o " + file + ".vvp " + file + " && vvp -n " + file + ".vvp", &out) != 0) {
        *log = out;
        return {};
    }
    std::vector<std::string> lines;
    for (std::string::size_type at = 0; at < out.size();) {
        std::string::size_type end = out.find('\n', at);
        if (end == std::string::npos) end = out.size();
        if (end > at) lines.push_back(out.substr(at, end - at));
        at = end + 1;
    }
    // Sorted because the order in which initial blocks print is not fixed, so two equivalent
    // sources may print the same lines in a different order.
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace

// A unit name that a system task takes names the unit: in a copy of the unit its own name
// becomes the copy's (the name as written would name the unit left behind, or none in the
// print); a name that a declaration takes names the declared object and stays.
TEST(StaticTree, UnitNamesOfSystemTasksInCopies)
{
    // The module is left open here: the body of each case and its endmodule are appended later. Of
    // the two instances in top, u keeps the default P = 1 and v overrides it with 2, which is why
    // the print is expected to hold a unit \sub(P=2).
    const std::string sub_head = "`timescale 1ns/1ps\nmodule sub #(parameter P = 1)(input c, output y);\n  assign y = c;\n";
    const std::string top = "module top(input c, output y, output z);\n  sub u(c, y);\n  sub #(2) v(c, z);\nendmodule\n";
    struct Case {
        const char *name;
        const char *body;
        std::vector<std::string> printed;  // each once in the print
        unsigned simulate;                 // Icarus runs source and print alike
    } const cases[] = {
        {"printtimescale", "  initial $printtimescale(sub);\n", {"$printtimescale (\\sub(P=2) ) ;"}, 1},
        {"dumpvars_after_level", "  initial $dumpvars(0, sub);\n", {"$dumpvars (0,\\sub(P=2) ) ;"}, 1},
        {"assertion_control", "  initial $assertoff(0, sub);\n  initial $assertcontrol(3, 1, 1, 0, sub);\n",
         {"$assertoff (0,\\sub(P=2) ) ;", "$assertcontrol (3,1,1,0,\\sub(P=2) ) ;"}, 0},
        // Generate expansion makes the default copy too (sub_default).
        {"in_generate_block", "  if (P > 0) begin : g\n    initial $printtimescale(sub);\n  end\n",
         {"$printtimescale (sub_default) ;", "$printtimescale (\\sub(P=2) ) ;"}, 1},
        {"declared_in_block", "  initial begin : b\n    reg sub;\n    sub = 1;\n    $dumpvars(0, sub);\n  end\n", {}, 1},
    };
    // One directory serves all cases, so the case names must differ: the source NAME.sv and the
    // print NAME_print.sv read further down are built from them.
    ToolDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source = sub_head + c.body + "endmodule\n" + top;
        const StaticElaborated e = ElaborateStatically(dir, c.name, source);
        EXPECT_EQ(e.run.status, 0) << e.messages;
        EXPECT_FALSE(Has(e.messages, "ERROR")) << e.messages;
        EXPECT_TRUE(Has(e.print, "module \\sub(P=2) ")) << e.print;
        // Exactly one match is required, so a copy's name must not also turn up in the base unit
        // or in another copy.
        for (const std::string &text : c.printed) EXPECT_EQ(Count(e.print, text), 1u) << text << "\n" << e.print;
        // Names that stay as written: only the base unit's own (none when it is copied too).
        const size_t kept = Count(e.print, "(sub)") + Count(e.print, ",sub)");
        // The expected count depends on the case. With printed texts and the base unit still in
        // the print, its own calls keep the name: 1 for printtimescale, 2 for assertion_control.
        // In in_generate_block the base unit is gone, so 0 remain. In declared_in_block the name
        // means the local reg and stays in both the base unit and the copy, which gives 2.
        EXPECT_EQ(kept, c.printed.empty() ? 2u : Has(e.print, "module sub ") ? c.printed.size() : 0u) << e.print;
        // The print is read back as a source of its own, so a name in it that no longer resolves
        // would show up as a warning or an error.
        const ToolRun again = RunTool({"-m", "sv2017", dir.File(std::string(c.name) + "_print.sv")});
        EXPECT_EQ(again.status, 0) << again.out << again.err;
        EXPECT_FALSE(Has(again.out + again.err, "WARNING") || Has(again.out + again.err, "ERROR")) << again.out << again.err;
        if (!c.simulate || !HasProgram("iverilog") || !HasProgram("vvp")) continue;
        std::string log;
        const std::vector<std::string> source_lines = IcarusLines(dir, std::string(c.name) + ".sv", &log);
        // IcarusLines returns an empty list on failure, so without this check a source and a print
        // that both fail to run would compare as equal.
        ASSERT_FALSE(source_lines.empty()) << log;
        EXPECT_EQ(IcarusLines(dir, std::string(c.name) + "_print.sv", &log), source_lines) << log << e.print;
    }
}

// Unnamed instances are elaborated each under a node of its own: one whose override list
// needs a copy gets it, and a unit reached only through one is printed. The netlists of the
// source, of static elaboration followed by netlist elaboration, and of the print are proven
// equal; a changed value is told apart.
TEST(StaticTree, UnnamedInstancesElaborated)
{
    // The values make the units distinguishable: y is ~a through the branch for P = 1, z is b + 2
    // through the other branch, and w is a ^ 6 through leaf. All three instances are unnamed, and
    // leaf is reached in no other way.
    const std::string source = "module sub #(parameter P = 1)(input [3:0] a, output [3:0] y);\n"
                               "  if (P == 1) begin : g\n    assign y = ~a;\n  end else begin : g\n"
                               "    assign y = a + 4'(P);\n  end\nendmodule\n"
                               "module leaf(input [3:0] a, output [3:0] y);\n  assign y = a ^ 4'h6;\nendmodule\n"
                               "module top(input [3:0] a, input [3:0] b, output [3:0] y, output [3:0] z, output [3:0] w);\n"
                               "  sub #(1) (a, y);\n  sub #(2) (b, z);\n  leaf (a, w);\nendmodule\n";
    ToolDir dir;
    ASSERT_TRUE(WriteFile(dir.File("u.sv"), source));
    std::string changed = source;
    // Only the override value changes, from 2 to 3, so z becomes b + 3 instead of b + 2 while
    // everything else stays equal. The replaced text is 8 characters long.
    changed.replace(changed.find("sub #(2)"), 8, "sub #(3)");
    ASSERT_TRUE(WriteFile(dir.File("changed.sv"), changed));
    // This netlist, made straight from the source without static elaboration, is the reference for
    // the proofs below.
    const ToolRun alone = RunTool({"-m", "sv2017", "--elaborate", "-o", dir.File("alone.v"), dir.File("u.sv")});
    ASSERT_EQ(alone.status, 0) << alone.out << alone.err;
    const ToolRun both = RunTool({"-m", "sv2017", "--elaborate-static", "--elaborate", "-o", dir.File("both.v"), dir.File("u.sv")});
    ASSERT_EQ(both.status, 0) << both.out << both.err;
    const ToolRun print = RunTool({"-m", "sv2017", "--elaborate-static", "--print", dir.File("print.sv"), dir.File("u.sv")});
    ASSERT_EQ(print.status, 0) << print.out << print.err;
    // One warning for each of the three unnamed instances shows that none of them was skipped or
    // reported twice.
    EXPECT_EQ(Count(print.out + print.err, "should have an instance name (VERI-1229)"), 3u) << print.out << print.err;
    const std::string printed = ReadFile(dir.File("print.sv"));
    for (const char *unit : {"module leaf ", "module \\sub(P=2) "}) EXPECT_TRUE(Has(printed, unit)) << unit << "\n" << printed;
    const ToolRun again = RunTool({"-m", "sv2017", "--elaborate", "-o", dir.File("again.v"), dir.File("print.sv")});
    ASSERT_EQ(again.status, 0) << again.out << again.err;
    // A unit missing from the print would surface here as an unknown module when the print is
    // elaborated again.
    EXPECT_FALSE(Has(again.out + again.err, "unknown module")) << again.out << again.err;
    const ToolRun mutant = RunTool({"-m", "sv2017", "--elaborate", "-o", dir.File("changed.v"), dir.File("changed.sv")});
    ASSERT_EQ(mutant.status, 0) << mutant.out << mutant.err;
    // Without yosys the test ends here and passes on the checks made so far; only the proofs are
    // left out.
    if (!HasProgram("yosys")) return;
    std::vector<EquivCase> proofs;
    // Both netlists are compared with the same reference: both.v comes from static and netlist
    // elaboration in one run, again.v from the printed source elaborated afresh.
    for (const char *gate : {"both.v", "again.v"}) {
        EquivCase proof;
        proof.name = gate;
        proof.gold = dir.File("alone.v");
        proof.gate = dir.File(gate);
        proof.top = "top";
        proofs.push_back(proof);
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    // The counterpart of the proofs: for b = 0 the changed netlist gives z = 3 and the other z =
    // 2, so the proof must fail. Without it, a prover that accepts everything would go unnoticed.
    EquivCase refuted;
    refuted.name = "changed";
    refuted.gold = dir.File("changed.v");
    refuted.gate = dir.File("both.v");
    refuted.top = "top";
    EXPECT_FALSE(ProveEquivalent(dir, {refuted}, &log));
}
