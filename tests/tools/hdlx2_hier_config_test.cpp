// Configurations and the hierarchy tree through `hdlx2 --hier --top CFG`: the nodes of a
// configuration's design tops, each instance below of the unit the configuration's instance,
// cell and default rules choose (use clauses with parameter values, liblists over several
// libraries), instances of configurations, and the messages of rules that cannot apply.
// Netlists built through such trees are proven in hdlx2_elaborate_config_test.cpp.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

struct LibraryFile {
    std::string library;
    std::string text;
};

// m and m2 of work, told apart in the node lines by the default of W; lib2 holds another m
// (W 7) and a unit only it has.
const char *const kUnits = "module m #(parameter W = 1) (input a, output y); assign y = a ^ W[0]; endmodule\n"
                           "module m2 #(parameter W = 2) (input a, output y); assign y = ~a; endmodule\n";
const char *const kLib2 = "module m #(parameter W = 7) (input a, output y); assign y = a; endmodule\n"
                          "module only2(input a, output y); assign y = a; endmodule\n";
// A top with two instances of m, a loop g of three iterations holding one each, and a unit
// sub holding one more.
const char *const kTop = "module sub(input a, output y); m k(.a(a), .y(y)); endmodule\n"
                         "module top(input a, output [5:0] y);\n"
                         "  m u1(.a(a), .y(y[0]));\n"
                         "  m u2(.a(a), .y(y[1]));\n"
                         "  for (genvar i = 0; i < 3; i++) begin : g\n"
                         "    m u(.a(a), .y(y[2 + i]));\n"
                         "  end\n"
                         "  sub s(.a(a), .y(y[5]));\n"
                         "endmodule\n";

std::vector<LibraryFile> WorkDesign(const std::string &config)
{
    return {{"work", std::string(kUnits) + kTop + config}};
}

std::vector<LibraryFile> TwoLibraries(const std::string &config)
{
    return {{"lib2", kLib2}, {"work", std::string(kUnits) + kTop + config}};
}

// The node lines of the top for the units of its instances u1, u2, g[0..2].u and s.k.
std::vector<std::string> TopLines(const std::string &u1, const std::string &u2, const std::string &g0,
                                  const std::string &g1, const std::string &g2, const std::string &k)
{
    // The instances of the unit's own scope come before those of its loop.
    return {"node top top top top",        "node top.u1 instance " + u1,      "node top.u2 instance " + u2,
            "node top.s instance sub sub", "node top.s.k instance " + k,      "node top.g for - -",
            "node top.g[0] iteration - -", "node top.g[0].u instance " + g0, "node top.g[1] iteration - -",
            "node top.g[1].u instance " + g1, "node top.g[2] iteration - -", "node top.g[2].u instance " + g2};
}

} // namespace

TEST(Hdlx2HierConfig, RulesChooseTheUnits)
{
    ToolDir dir;
    // Shorthands for the unit column and what follows it.
    const std::string m = "m m params: W=1", m2 = "m2 m2 params: W=2", lib2_m = "m m params: W=7";
    // lib2's m after work's: a copy of its own.
    const std::string lib2_m1 = "m m index=1 params: W=7";
    const auto shared = [](const std::string &line, const std::string &first) {
        const size_t at = line.find(" params:");
        return line.substr(0, at) + " shared=" + first + line.substr(at);
    };
    struct Case {
        const char *name;
        std::vector<LibraryFile> files;
        std::vector<std::string> tops;
        std::vector<std::string> lines;  // empty: no node lines
        std::vector<std::pair<std::string, size_t>> messages = {};
        int status = 0;
        std::vector<std::string> options = {};
    };
    const Case cases[] = {
        {"use_clause", WorkDesign("config cfg; design work.top; instance top.u1 use work.m2; endconfig\n"), {"cfg"},
         TopLines(m2, m, shared(m, "top.u2"), shared(m, "top.u2"), shared(m, "top.u2"), shared(m, "top.u2"))},
        // A cell rule binds every m below the design top, in loops and other units too.
        {"cell_rule", WorkDesign("config cfg; design work.top; cell m use work.m2; endconfig\n"), {"cfg"},
         TopLines(m2, shared(m2, "top.u1"), shared(m2, "top.u1"), shared(m2, "top.u1"), shared(m2, "top.u1"),
                  shared(m2, "top.u1"))},
        // A path through a loop iteration and a path into another unit, with parameter values.
        {"paths_and_values",
         WorkDesign("config cfg; design work.top; instance top.g[1].u use work.m2 #(.W(5)); instance top.s.k use m2;\n"
                    "endconfig\n"),
         {"cfg"}, TopLines(m, shared(m, "top.u1"), shared(m, "top.u1"), "m2 m2(W=5) params: W=5", shared(m, "top.u1"), m2)},
        // The first library of the liblist that holds m: lib2 (the missing lib1 reported).
        {"instance_liblist", TwoLibraries("config cfg; design work.top; instance top.u2 liblist lib1 lib2; endconfig\n"), {"cfg"},
         TopLines(m, lib2_m1, shared(m, "top.u1"), shared(m, "top.u1"), shared(m, "top.u1"), shared(m, "top.u1")),
         {{"Could not locate library 'lib1' (VERI-1881)", 1}}},
        // A liblist on a loop iteration holds for everything below it.
        {"liblist_below", TwoLibraries("config cfg; design work.top; instance top.g[2] liblist lib2; endconfig\n"), {"cfg"},
         TopLines(m, shared(m, "top.u1"), shared(m, "top.u1"), shared(m, "top.u1"), lib2_m1, shared(m, "top.u1"))},
        {"default_liblist", TwoLibraries("config cfg; design work.top; default liblist lib2 work; endconfig\n"), {"cfg"},
         TopLines(lib2_m, shared(lib2_m, "top.u1"), shared(lib2_m, "top.u1"), shared(lib2_m, "top.u1"),
                  shared(lib2_m, "top.u1"), shared(lib2_m, "top.u1"))},
        // "work" is the library called work, or with the setting off the library of the unit
        // that instantiates (mine).
        {"work_is_named",
         {{"work", kLib2}, {"mine", std::string(kUnits) + kTop + "config cfg; design top; default liblist work; endconfig\n"}},
         {"cfg"},
         TopLines(lib2_m, shared(lib2_m, "top.u1"), shared(lib2_m, "top.u1"), shared(lib2_m, "top.u1"),
                  shared(lib2_m, "top.u1"), shared(lib2_m, "top.u1")),
         {{"cannot find cell 'sub' in liblist (VERI-1997)", 1}}},
        {"work_is_present",
         {{"work", kLib2}, {"mine", std::string(kUnits) + kTop + "config cfg; design top; default liblist work; endconfig\n"}},
         {"cfg"},
         TopLines(m, shared(m, "top.u1"), shared(m, "top.u1"), shared(m, "top.u1"), shared(m, "top.u1"),
                  shared(m, "top.u1")),
         {}, 0, {"--set", "veri_consider_work_as_lib_named_work_for_liblist=0"}},
        // A liblist naming no library that holds the cell: reported, the unit found as usual.
        {"cell_in_no_library", TwoLibraries("config cfg; design work.top; cell m liblist lib2x; endconfig\n"), {"cfg"},
         TopLines(m, shared(m, "top.u1"), shared(m, "top.u1"), shared(m, "top.u1"), shared(m, "top.u1"),
                  shared(m, "top.u1")),
         {{"cannot find cell 'm' in liblist (VERI-1997)", 1}, {"Could not locate library 'lib2x' (VERI-1881)", 1}}},
        // A unit work does not have, found by the default liblist.
        {"found_elsewhere",
         {{"lib2", kLib2},
          {"work", std::string(kUnits) + "module top(input a, output y); only2 u1(.a(a), .y(y)); endmodule\n"
                                         "config cfg; design work.top; default liblist work lib2; endconfig\n"}},
         {"cfg"}, {"node top top top top", "node top.u1 instance only2 only2"}},
        // The same units elaborated without the configuration: copies of their own.
        {"with_plain_top", WorkDesign("config cfg; design work.top; instance top.s.k use m2; endconfig\n"),
         {"cfg", "top"},
         // Both tops named top: the plain one and its sub (bound otherwise below) are copies of
         // their own, the leaves fold into the configured tree's (same unit, nothing bound below).
         {"node top top top top", "node top.u1 instance " + m, "node top.u2 instance " + shared(m, "top.u1"),
          "node top.s instance sub sub", "node top.s.k instance " + m2, "node top.g for - -",
          "node top.g[0] iteration - -", "node top.g[0].u instance " + shared(m, "top.u1"), "node top.g[1] iteration - -",
          "node top.g[1].u instance " + shared(m, "top.u1"), "node top.g[2] iteration - -",
          "node top.g[2].u instance " + shared(m, "top.u1"), "node top top top top index=1",
          "node top.u1 instance " + shared(m, "top.u1"), "node top.u2 instance " + shared(m, "top.u1"),
          "node top.s instance sub sub index=1", "node top.s.k instance " + shared(m, "top.u1"), "node top.g for - -",
          "node top.g[0] iteration - -", "node top.g[0].u instance " + shared(m, "top.u1"), "node top.g[1] iteration - -",
          "node top.g[1].u instance " + shared(m, "top.u1"), "node top.g[2] iteration - -",
          "node top.g[2].u instance " + shared(m, "top.u1")}},
        // A module instantiating a configuration: the node of its design, under its rules.
        {"configuration_instance",
         WorkDesign("config inner; design work.sub; instance sub.k use m2; endconfig\n"
                    "module outer(input a, output y); inner c(.a(a), .y(y)); endmodule\n"),
         {"outer"}, {"node outer top outer outer", "node outer.c instance sub sub", "node outer.c.k instance " + m2}},
        {"two_rules", WorkDesign("config cfg; design top; instance top.u1 use m2; instance top.u1 use m; endconfig\n"), {"cfg"},
         TopLines(m, shared(m, "top.u1"), shared(m, "top.u1"), shared(m, "top.u1"), shared(m, "top.u1"),
                  shared(m, "top.u1")),
         {{"configuration has multiple instance clauses for the same instance (VERI-1984)", 1}}},
        {"missing_instance", WorkDesign("config cfg; design top;\n  instance top.u9 use m2;\n  instance top.g[7].u use m2;\nendconfig\n"),
         {"cfg"}, TopLines(m, shared(m, "top.u1"), shared(m, "top.u1"), shared(m, "top.u1"), shared(m, "top.u1"),
                      shared(m, "top.u1")),
         {{"cannot find instance 'top.u9' in use clause target (VERI-2538)", 1},
          {"cannot find instance 'top.g[7].u' in use clause target (VERI-2538)", 1}}},
        {"path_into_configuration",
         WorkDesign("config inner; design work.sub; endconfig\n"
                    "config cfg; design top; instance top.s use inner:config; instance top.s.k use m2; endconfig\n"),
         {"cfg"}, TopLines(m, shared(m, "top.u1"), shared(m, "top.u1"), shared(m, "top.u1"), shared(m, "top.u1"),
                      shared(m, "top.u1")),
         {{"instance clause specifying hierarchical path cannot refer inside another configuration (VERI-1986)", 1},
          {"(VERI-2538)", 0}}},
        {"recursion_through_configurations",
         WorkDesign("config c1; design c2; endconfig\nconfig c2; design work.c1 work.top; endconfig\n"),
         {"c1"}, {}, {{"illegal recursive design specified through configuration 'c1' (VERI-1369)", 1}}, 1},
        {"several_designs_instantiated",
         WorkDesign("config two; design m2 m; endconfig\nmodule t2(input a, output y); two k(.a(a), .y(y)); endmodule\n"),
         {"t2"}, {}, {{"configuration with multiple designs cannot be instantiated (VERI-1367)", 1}}, 1},
        {"configuration_of_interface",
         WorkDesign("interface ifc; logic v; endinterface\nconfig ci; design ifc; endconfig\n"
                    "module t3(input a, output y); ci k(); m u(.a(a), .y(y)); endmodule\n"),
         {"t3"}, {}, {{"instantiating interface through a configuration is not supported (VERI-2082)", 1}}, 1},
        {"interface_chosen", WorkDesign("interface ifc; logic v; endinterface\n"
                                        "config cfg; design top; instance top.u1 use work.ifc; endconfig\n"),
         {"cfg"}, {}, {{"instantiating interface through a configuration is not supported (VERI-2082)", 1}}, 1},
        {"element_rule",
         WorkDesign("module arr(input a, output [1:0] y); m v[1:0](.a(a), .y(y)); endmodule\n"
                    "config ca; design arr; instance arr.v[1] use m2; endconfig\n"),
         {"ca"}, {},
         {{"a configuration rule for an element of an instance array is not yet supported for synthesis (VERI-1333)", 1}}, 1},
        {"design_missing", WorkDesign("config cfg; design nope; endconfig\n"), {"cfg"}, {},
         {{"Module 'nope' in library 'work' is not yet analyzed (VERI-1486)", 1}}, 1},
        // Through a configuration that names only a missing one.
        {"nested_design_missing", WorkDesign("config inner; design nope; endconfig\nconfig cfg; design inner; endconfig\n"),
         {"cfg"}, {}, {{"Module 'nope' in library 'work' is not yet analyzed (VERI-1486)", 1}}, 1},
    };
    for (const Case &c : cases) {
        std::vector<std::string> args = {"-m", "sv2017"};
        for (size_t f = 0; f < c.files.size(); f++) {
            const std::string path = dir.File(std::string(c.name) + "_" + std::to_string(f) + ".sv");
            WriteText(path, c.files[f].text);
            args.insert(args.end(), {"-w", c.files[f].library, path});
        }
        args.push_back("--hier");
        for (const std::string &top : c.tops) args.insert(args.end(), {"--top", top});
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.out << run.err;
        EXPECT_EQ(HierNodeLines(run.out), c.lines) << c.name << "\n" << run.out << run.err;
        for (const auto &[text, n] : c.messages)
            EXPECT_EQ(CountOf(run.out + run.err, text), n) << c.name << ": " << text << "\n" << run.out << run.err;
    }
}

// A tree bound by a configuration is written to a file and read back for the same tops and
// overrides, printing the lines construction printed and none of its messages. It is refused
// (and built from the sources, status 1) when the configuration changed, a library gained a
// unit a liblist could bind, or the run asks for the design top without the configuration.
TEST(Hdlx2HierConfig, ConfiguredTreesSavedAndRestored)
{
    ToolDir dir;
    struct Design {
        const char *name;
        std::vector<LibraryFile> files;
        const char *top;
    };
    const std::string unit_rule = "config cfg; design work.top; instance top.u1 use work.m2; endconfig\n";
    const std::string liblist = "config cfg; design work.top; default liblist lib2 work; endconfig\n";
    const Design designs[] = {
        {"use_clause", WorkDesign(unit_rule), "cfg"},
        {"cell_rule_with_values", WorkDesign("config cfg; design work.top; cell m use work.m2 #(.W(5)); endconfig\n"), "cfg"},
        {"default_liblist", TwoLibraries(liblist), "cfg"},
        {"instantiated_configuration",
         WorkDesign("config cs; design work.sub; instance sub.k use work.m2; endconfig\n"
                    "module t2(input a, output [1:0] y); cs c(.a(a), .y(y[0])); sub s(.a(a), .y(y[1])); endmodule\n"),
         "t2"},
    };
    struct Refusal {
        const char *name;
        const char *design;  // the design whose saved tree is restored
        std::vector<LibraryFile> files;
        const char *top;
        const char *message;
    };
    const Refusal refusals[] = {
        {"rule_changed", "use_clause", WorkDesign("config cfg; design work.top; instance top.u2 use work.m2; endconfig\n"),
         "cfg", "hierarchy tree needs to be re-saved because 'work.cfg' has changed (HIER-1008)"},
        {"unit_added", "use_clause", WorkDesign(unit_rule + "module extra(input a); endmodule\n"), "cfg",
         "hierarchy tree needs to be re-saved because 'work.extra' has changed (HIER-1008)"},
        // lib2's sub would now bind before work's.
        {"unit_added_to_a_liblist_library", "default_liblist",
         {{"lib2", std::string(kLib2) + "module sub(input a, output y); assign y = a; endmodule\n"},
          {"work", std::string(kUnits) + kTop + liblist}},
         "cfg", "hierarchy tree needs to be re-saved because 'lib2.sub' has changed (HIER-1008)"},
        {"design_top_alone", "use_clause", WorkDesign(unit_rule), "top", "restore of hierarchy tree failed (HIER-1009)"},
    };
    auto run = [&](const std::string &name, const std::vector<LibraryFile> &files, const char *top,
                   const std::vector<std::string> &options) {
        std::vector<std::string> args = {"-m", "sv2017"};
        for (size_t f = 0; f < files.size(); f++) {
            const std::string path = dir.File(name + "_" + std::to_string(f) + ".sv");
            WriteText(path, files[f].text);
            args.insert(args.end(), {"-w", files[f].library, path});
        }
        args.insert(args.end(), {"--hier", "--top", top});
        args.insert(args.end(), options.begin(), options.end());
        return RunTool(args);
    };
    for (const Design &d : designs) {
        const std::string file = dir.File(std::string(d.name) + ".hdt");
        const ToolRun built = run(std::string(d.name) + "_built", d.files, d.top, {"--save-tree", file});
        ASSERT_EQ(built.status, 0) << d.name << built.out << built.err;
        EXPECT_NE(built.out.find("(HIER-1001)"), std::string::npos) << d.name << built.out;
        const ToolRun restored = run(std::string(d.name) + "_restored", d.files, d.top, {"--restore-tree", file});
        EXPECT_EQ(restored.status, 0) << d.name << restored.out << restored.err;
        EXPECT_NE(restored.out.find("(HIER-1012)"), std::string::npos) << d.name << restored.out;
        EXPECT_GT(HierNodeLines(built.out).size(), 2u) << d.name << built.out;
        EXPECT_EQ(HierNodeLines(restored.out), HierNodeLines(built.out)) << d.name;
        EXPECT_EQ(CountOf(restored.out + restored.err, "WARNING"), CountOf(built.out + built.err, "WARNING")) << d.name;
    }
    // Tree-based elaboration from the restored tree writes the netlist construction writes
    // (proven against references in hdlx2_elaborate_config_test.cpp).
    for (const Design &d : designs) {
        const std::string tree = dir.File(std::string(d.name) + "_net.hdt");
        std::vector<std::string> args = {"-m", "sv2017"};
        for (size_t f = 0; f < d.files.size(); f++) {
            const std::string path = dir.File(std::string(d.name) + "_net_" + std::to_string(f) + ".sv");
            WriteText(path, d.files[f].text);
            args.insert(args.end(), {"-w", d.files[f].library, path});
        }
        args.insert(args.end(), {"--top", d.top, "--set", "hierarchy_tree_based_elaboration=1", "--elaborate", "-o"});
        std::vector<std::string> save = args, restore = args;
        save.insert(save.end(), {dir.File(std::string(d.name) + "_built.v"), "--save-tree", tree});
        restore.insert(restore.end(), {dir.File(std::string(d.name) + "_restored.v"), "--restore-tree", tree});
        const ToolRun built = RunTool(save);
        ASSERT_EQ(built.status, 0) << d.name << built.out << built.err;
        const ToolRun restored = RunTool(restore);
        EXPECT_EQ(restored.status, 0) << d.name << restored.out << restored.err;
        EXPECT_NE(restored.out.find("(HIER-1012)"), std::string::npos) << d.name << restored.out;
        const std::string netlist = ReadFile(dir.File(std::string(d.name) + "_built.v"));
        EXPECT_NE(netlist.find("module"), std::string::npos) << d.name;
        EXPECT_EQ(ReadFile(dir.File(std::string(d.name) + "_restored.v")), netlist) << d.name;
    }
    for (const Refusal &r : refusals) {
        const ToolRun fresh = run(std::string(r.name) + "_fresh", r.files, r.top, {});
        ASSERT_EQ(fresh.status, 0) << r.name << fresh.out << fresh.err;
        const ToolRun restored =
            run(std::string(r.name) + "_restored", r.files, r.top, {"--restore-tree", dir.File(std::string(r.design) + ".hdt")});
        EXPECT_EQ(restored.status, 1) << r.name << restored.out << restored.err;
        EXPECT_EQ(CountOf(restored.out + restored.err, r.message), 1u) << r.name << restored.out << restored.err;
        EXPECT_EQ(HierNodeLines(restored.out), HierNodeLines(fresh.out)) << r.name;
    }
}
