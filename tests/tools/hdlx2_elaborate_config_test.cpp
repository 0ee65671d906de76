// Configurations in RTL elaboration through `hdlx2 --elaborate --top CFG`: each instance
// binds to the unit the configuration's rules choose (instance rules by path, also through
// generate scopes, cell rules, default liblists over several libraries, use clauses with
// parameter values), proven by Yosys against a top written without the configuration; the
// cells made under a configuration are named after it; rules that cannot apply are reported.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "config_designs.h"
#include "tool_helpers.h"

using namespace config_designs;

namespace {

struct ConfigDesign {
    std::string name;
    std::vector<LibraryFile> files;
    std::string reference;
    std::vector<std::string> options = {};
    std::string top = "cfg";
    std::string gate_top = "top_cfg";
};

ToolRun ElaborateFiles(const ToolDir &dir, const std::string &prefix, const std::vector<LibraryFile> &files,
                       const std::string &top, const std::string &output, const std::vector<std::string> &options = {})
{
    std::vector<std::string> args = {"-m", "sv2017"};
    args.insert(args.end(), options.begin(), options.end());
    const std::vector<std::string> inputs = FileArgs(dir, prefix, files);
    args.insert(args.end(), inputs.begin(), inputs.end());
    args.insert(args.end(), {"--elaborate", "--top", top});
    if (!output.empty()) args.insert(args.end(), {"-o", output});
    return RunTool(args);
}

} // namespace

// Netlists elaborated under configurations equal tops written with the chosen units; each
// is refuted when changed.
TEST(Hdlx2ElaborateConfig, BindingsProven)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    // A second library holding another m (subtracting W) and a unit work does not have.
    const LibraryFile lib2 = {"lib2", "lib2.sv",
                              "module m #(parameter W = 4) (input [3:0] a, output [3:0] y); assign y = a - W; endmodule\n"
                              "module rot(input [3:0] a, output [3:0] y); assign y = {a[0], a[3:1]}; endmodule\n"};
    const std::string in_lib2_top = "module top(input [3:0] a, output [3:0] y1, y2, y3);\n"
                                    "  m u1(.a(a), .y(y1));\n  m u2(.a(a), .y(y2));\n  m u3(.a(a), .y(y3));\nendmodule\n";
    // A unit whose instance k a path of three tokens rebinds, instantiated twice.
    const std::string deep = std::string(kUnits) +
                             "module sub(input [3:0] a, output [3:0] y); m k(.a(a), .y(y)); endmodule\n"
                             "module top(" + kPorts + ");\n"
                             "  sub u1(.a(a), .y(y1));\n  sub u2(.a(a), .y(y2));\n  m u3(.a(a), .y(y3));\nendmodule\n";
    const std::vector<ConfigDesign> designs = {
        {"use_clause", WorkFiles("config cfg; design work.top; instance top.u1 use work.m2; endconfig\n"),
         Reference("a ^ 4'd4", "a + 4'd4", "a + 4'd4")},
        {"later_rule_wins",
         WorkFiles("config cfg; design work.top; instance top.u2 use work.m2; instance top.u2 use work.m3; endconfig\n"),
         Reference("a + 4'd4", "~a", "a + 4'd4")},
        {"generate_path", WorkFiles("config cfg; design top; instance top.g.u3 use m3; endconfig\n"),
         Reference("a + 4'd4", "a + 4'd4", "~a")},
        {"cell_rule", WorkFiles("config cfg; design work.top; cell m use work.m3; instance top.u2 use work.m2; endconfig\n"),
         Reference("~a", "a ^ 4'd4", "~a")},
        // "cell lib.m" binds the m of that library alone.
        {"cell_of_library",
         WorkFiles("config cfg; design work.top; cell work.m use work.m2; cell lib2.m use work.m3; endconfig\n"),
         Reference("a ^ 4'd4", "a ^ 4'd4", "a ^ 4'd4")},
        {"use_parameters",
         WorkFiles("config cfg; design work.top; instance top.u1 use work.m2 #(.W(9)); instance top.g.u3 use #(.W(2));\n"
                   "endconfig\n"),
         Reference("a ^ 4'd9", "a + 4'd4", "a + 4'd2")},
        // Parameter values alone under a default liblist: the liblist finds the unit, the
        // values still apply.
        {"use_parameters_default_liblist",
         WorkFiles("config cfg; design work.top; default liblist work; instance top.u1 use #(.W(9));\n"
                   "instance top.g.u3 use #(.W(2)); endconfig\n"),
         Reference("a + 4'd9", "a + 4'd4", "a + 4'd2")},
        // A cell rule of parameter values alone: the unit of the instance, with the values.
        {"cell_parameters",
         WorkFiles("config cfg; design work.top; cell m use #(.W(3)); instance top.u2 use #(.W(5)); endconfig\n"),
         Reference("a + 4'd3", "a + 4'd5", "a + 4'd3")},
        {"instance_liblist",
         {lib2, {"work", "units.sv", kUnits}, {"work", "top.sv", kTop},
          {"work", "cfg.sv", "config cfg; design work.top; instance top.u1 liblist lib2; instance top.u2 use lib2.rot;\n"
                             "endconfig\n"}},
         Reference("a - 4'd4", "{a[0], a[3:1]}", "a + 4'd4")},
        {"default_liblist",
         {lib2, {"work", "units.sv", kUnits}, {"work", "top.sv", in_lib2_top},
          {"work", "cfg.sv", "config cfg; design work.top; default liblist lib2 work; endconfig\n"}},
         Reference("a - 4'd4", "a - 4'd4", "a - 4'd4")},
        // The design in library mine: "work" in a liblist names the library called work (as
        // the host sets it), or with the setting off the library of the unit being elaborated.
        {"work_is_named",
         {{"work", "other.sv", "module m #(parameter W = 4) (input [3:0] a, output [3:0] y); assign y = a - W; endmodule\n"},
          {"mine", "units.sv", kUnits}, {"mine", "top.sv", in_lib2_top},
          {"mine", "cfg.sv", "config cfg; design top; default liblist work; endconfig\n"}},
         Reference("a - 4'd4", "a - 4'd4", "a - 4'd4")},
        {"work_is_present",
         {{"work", "other.sv", "module m #(parameter W = 4) (input [3:0] a, output [3:0] y); assign y = a - W; endmodule\n"},
          {"mine", "units.sv", kUnits}, {"mine", "top.sv", in_lib2_top},
          {"mine", "cfg.sv", "config cfg; design top; default liblist work; endconfig\n"}},
         Reference("a + 4'd4", "a + 4'd4", "a + 4'd4"),
         {"--set", "veri_consider_work_as_lib_named_work_for_liblist=0"}},
        {"deep_path",
         {{"work", "deep.sv", deep}, {"work", "cfg.sv", "config cfg; design work.top; instance top.u2.k use m3; endconfig\n"}},
         Reference("a + 4'd4", "~a", "a + 4'd4")},
        // A module instantiating a configuration (inside a generate block): its design, bound
        // by its rules.
        {"configuration_instance",
         {{"work", "inner.sv",
           std::string(kUnits) +
               "module sub(input [3:0] a, output [3:0] y); m k(.a(a), .y(y)); endmodule\n"
               "config inner; design work.sub; instance sub.k use work.m2; endconfig\n"
               "module top(" + kPorts + ");\n"
               "  if (1) begin : gi\n    inner u1(.a(a), .y(y1));\n  end\n"
               "  sub u2(.a(a), .y(y2));\n  m3 u3(.a(a), .y(y3));\nendmodule\n"}},
         Reference("a ^ 4'd4", "a + 4'd4", "~a"), {}, "top", "top"},
    };
    ToolDir dir;
    // Each design unit by unit and through the hierarchy tree (whose cells are named after
    // the units and their copies): every netlist proven in one run.
    const size_t count = designs.size();
    std::vector<EquivCase> proofs(2 * count);
    std::vector<ToolRun> runs(2 * count);
    const auto tree = [count](size_t i) { return i >= count; };
    const auto design_of = [&designs, count](size_t i) -> const ConfigDesign & { return designs[i % count]; };
    for (size_t i = 0; i < proofs.size(); i++) {
        EquivCase &proof = proofs[i];
        const ConfigDesign &design = design_of(i);
        proof.name = design.name + (tree(i) ? "_tree" : "");
        proof.gold = dir.File(design.name + "_gold.v");
        proof.gate = dir.File(proof.name + "_net.v");
        proof.top = "top";
        proof.gate_top = tree(i) ? "top" : design.gate_top;
        proof.sv = true;
        if (!tree(i)) {
            EXPECT_TRUE(WriteFile(proof.gold, design.reference));
        }
    }
    RunOnThreads(proofs.size(), 4, [&](size_t i) {
        std::vector<std::string> options = design_of(i).options;
        options.insert(options.end(), {"--set", tree(i) ? "hierarchy_tree_based_elaboration=1" : "hierarchy_tree_based_elaboration=0"});
        runs[i] = ElaborateFiles(dir, proofs[i].name, design_of(i).files, design_of(i).top, proofs[i].gate, options);
    });
    for (size_t i = 0; i < runs.size(); i++) {
        EXPECT_EQ(runs[i].status, 0) << proofs[i].name << "\n" << runs[i].err << runs[i].out;
        EXPECT_EQ((runs[i].out + runs[i].err).find("ERROR"), std::string::npos) << proofs[i].name << runs[i].out;
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    const std::vector<int> refused = MutantsRefused(proofs, [&](size_t i, const std::string &gate) {
        return FlippedY1(proofs[i].gate_top, gate);
    });
    for (size_t i = 0; i < refused.size(); i++) EXPECT_TRUE(refused[i]) << "mutant of " << proofs[i].name << " proven equal";
    // The two instances of sub are bound differently below them: two cells.
    const std::string deep_net = ReadFile(dir.File("deep_path_net.v"));
    EXPECT_EQ(CountOf(deep_net, "module sub_cfg "), 1u) << deep_net;
    EXPECT_EQ(CountOf(deep_net, "module sub_cfg_1 "), 1u) << deep_net;
    const std::string deep_tree = ReadFile(dir.File("deep_path_tree_net.v"));
    EXPECT_EQ(CountOf(deep_tree, "module sub "), 1u) << deep_tree;
    EXPECT_EQ(CountOf(deep_tree, "module sub_1 "), 1u) << deep_tree;
}

// Cells under a configuration: one per unit and rules in force, named unit_cfg, "_1" when a
// unit of that name exists; the same units elaborated without the configuration in the same
// run keep their own cells.
TEST(Hdlx2ElaborateConfig, CellNames)
{
    ToolDir dir;
    const struct {
        const char *name;
        std::string extra_unit;
        std::vector<std::string> tops;
        std::vector<std::pair<std::string, size_t>> modules;  // "module NAME " and its count
    } cases[] = {
        {"shared", "", {"cfg"}, {{"top_cfg", 1}, {"m_cfg", 1}, {"m2_cfg", 1}, {"m", 0}}},
        {"name_taken", "module m_cfg(input x, output z); assign z = x; endmodule\n", {"cfg"},
         {{"m_cfg_1", 1}, {"m_cfg", 0}, {"m2_cfg", 1}}},
        {"with_plain_top", "", {"cfg", "top"}, {{"top_cfg", 1}, {"top", 1}, {"m_cfg", 1}, {"m", 1}, {"m2", 0}}},
        {"plain_top_first", "", {"top", "cfg"}, {{"top_cfg", 1}, {"top", 1}, {"m_cfg", 1}, {"m", 1}, {"m2_cfg", 1}}},
    };
    for (const auto &c : cases) {
        std::vector<LibraryFile> files = WorkFiles("config cfg; design work.top; instance top.u1 use work.m2; endconfig\n" +
                                                   c.extra_unit);
        // The unit-by-unit road's cell names (the tree's: Hdlx2HierConfig).
        std::vector<std::string> options = {"--set", "hierarchy_tree_based_elaboration=0"};
        for (size_t t = 1; t < c.tops.size(); t++) options.insert(options.end(), {"--top", c.tops[t]});
        const std::string net = dir.File(std::string(c.name) + "_net.v");
        const ToolRun run = ElaborateFiles(dir, c.name, files, c.tops[0], net, options);
        ASSERT_EQ(run.status, 0) << c.name << "\n" << run.err << run.out;
        const std::string text = ReadFile(net);
        for (const auto &[module, n] : c.modules)
            EXPECT_EQ(CountOf(text, "module " + module + " "), n) << c.name << " " << module << "\n" << text;
    }
}

// Rules that cannot apply and configurations that cannot be elaborated are reported.
TEST(Hdlx2ElaborateConfig, Messages)
{
    ToolDir dir;
    const std::string units = std::string(kUnits) + kTop;
    const struct {
        const char *name;
        std::string source;
        std::string top;
        int status;
        std::vector<std::pair<std::string, size_t>> messages;  // text and count
    } cases[] = {
        {"two_rules", units + "config cfg; design top; instance top.u1 use m2; instance top.u1 use m3; endconfig\n", "cfg", 0,
         {{"configuration has multiple instance clauses for the same instance (VERI-1984)", 1}}},
        {"missing_instance", units + "config cfg; design top; instance top.u9 use m2; endconfig\n", "cfg", 0,
         {{"cannot find instance 'top.u9' in use clause target (VERI-2538)", 1}}},
        // Elaborated twice: the second run shares the netlist; no rule is reported unused.
        {"elaborated_again", units + "config cfg; design top; instance top.u1 use m2; endconfig\n", "cfg\ncfg", 0,
         {{"(VERI-2538)", 0}}},
        // An instance rule ending at the instance leaves the cell rule out.
        {"instance_rule_first", units + "config cfg; design top; cell m liblist nolib; instance top.u1 use m3; endconfig\n",
         "cfg", 0, {{"cannot find cell 'm' in liblist (VERI-1997)", 2}}},
        {"liblist_without_cell", units + "config cfg; design top; instance top.u2 liblist nolib; endconfig\n", "cfg", 0,
         {{"cannot find cell 'm' in liblist (VERI-1997)", 1}}},
        {"use_cell_missing", units + "config cfg; design top; instance top.u1 use work.nothere; endconfig\n", "cfg", 0,
         {{"cannot find cell 'nothere' in logical library 'work' (VERI-1996)", 1}}},
        {"parameters_not_expected", units + "config cfg; design top; instance top.u1 use m3 #(.W(1)); endconfig\n", "cfg", 1,
         {{"module does not expect any parameters (VERI-1071)", 1}}},
        {"parameter_missing", units + "config cfg; design top; instance top.u1 use m #(.Q(1)); endconfig\n", "cfg", 1,
         {{"module 'm' does not have a parameter named Q", 1}}},
        {"design_missing", units + "config cfg; design nope; endconfig\n", "cfg", 1,
         {{"Module 'nope' in library 'work' is not yet analyzed (VERI-1486)", 1}}},
        {"several_designs_below",
         units + "config two; design m2 m3; endconfig\n"
                 "module t2(input [3:0] a, output [3:0] y); two k(.a(a), .y(y)); endmodule\n",
         "t2", 1, {{"configuration with multiple designs cannot be instantiated (VERI-1367)", 1}}},
        {"recursive",
         "module t(input a, output y); c x(.a(a), .y(y)); endmodule\nconfig c; design work.t; endconfig\n", "c", 1,
         {{"illegal recursive config instantiation of 'c' (VERI-1261)", 1}}},
        {"array_element",
         std::string(kUnits) + "module top(input [3:0] a, output [3:0] y0, y1);\n  m u[1:0](.a(a), .y({y1, y0}));\nendmodule\n"
                               "config cfg; design top; instance top.u[1] use m2; endconfig\n",
         "cfg", 1, {{"a configuration rule for an element of an instance array is not yet supported for synthesis", 1}}},
        {"interface_chosen",
         units + "interface ifc(input [3:0] a, output [3:0] y); endinterface\n"
                 "config cfg; design top; instance top.u1 use work.ifc; endconfig\n",
         "cfg", 1, {{"instantiating interface through a configuration is not supported (VERI-2082)", 1}}},
        {"configuration_of_interface",
         units + "interface ifc; logic v; endinterface\nconfig ci; design ifc; endconfig\n"
                 "module t3(input [3:0] a, output [3:0] y); ci k(); m u(.a(a), .y(y)); endmodule\n",
         "t3", 1, {{"instantiating interface through a configuration is not supported (VERI-2082)", 1}}},
        // A cell rule that binds an interface instance to another interface (it was ignored:
        // the written interface's values reached the netlist).
        {"interface_instance_rebound",
         "interface ifc; logic [7:0] d; assign d = 8'h0F; endinterface\n"
         "interface ifc2; logic [7:0] d; assign d = 8'hFF; endinterface\n"
         "module top(output [7:0] q); ifc i(); assign q = i.d; endmodule\n"
         "config cfg; design work.top; default liblist work; cell ifc use work.ifc2; endconfig\n",
         "cfg", 1, {{"instantiating interface through a configuration is not supported (VERI-2082)", 1}}},
        {"path_into_configuration",
         std::string(kUnits) + "module sub(input [3:0] a, output [3:0] y); m k(.a(a), .y(y)); endmodule\n"
                               "config inner; design sub; endconfig\n"
                               "module top(input [3:0] a, output [3:0] y);\n  sub u(.a(a), .y(y));\nendmodule\n"
                               "config cfg; design top; instance top.u use inner:config; instance top.u.k use m2; endconfig\n",
         "cfg", 0,
         {{"instance clause specifying hierarchical path cannot refer inside another configuration (VERI-1986)", 1},
          {"(VERI-2538)", 0}}},
        {"index_not_constant",
         units + "config cfg; localparam K = 1; design top; instance top.g[K].u3 use m2; endconfig\n", "cfg", 1,
         {{"hierarchical branch index should be a constant (VERI-1306)", 1}, {"(VERI-2538)", 1}}},
    };
    for (const auto &c : cases) {
        // Several tops are given one a line. The unit-by-unit road's messages (the tree's:
        // Hdlx2HierConfig).
        std::vector<std::string> tops = {""}, options = {"--set", "hierarchy_tree_based_elaboration=0"};
        for (char ch : c.top) ch == '\n' ? tops.push_back("") : tops.back().push_back(ch);
        for (size_t t = 1; t < tops.size(); t++) options.insert(options.end(), {"--top", tops[t]});
        const ToolRun run = ElaborateFiles(dir, c.name, {{"work", "design.sv", c.source}}, tops[0], "", options);
        EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.err << run.out;
        for (const auto &[text, n] : c.messages)
            EXPECT_EQ(CountOf(run.out + run.err, text), n) << c.name << ": " << text << "\n" << run.out << run.err;
    }
}

// -G under a configuration sets the parameters of its design top, on both roads (the unit road
// looked for them in the configuration, which has none).
TEST(Hdlx2ElaborateConfig, OverridesReachTheDesign)
{
    ToolDir dir;
    const std::string source = std::string(kUnits) +
                               "module top #(parameter P = 3) (input [3:0] a, output [3:0] y); m #(.W(P)) u(.a(a), .y(y));\n"
                               "endmodule\nconfig cfg; design work.top; endconfig\n";
    const struct {
        const char *name;
        std::vector<std::string> options;
        std::vector<std::string> modules;
    } cases[] = {
        {"unit_road", {"-G", "P=5", "--set", "hierarchy_tree_based_elaboration=0"}, {"module \\top_cfg(P=5) ", "module \\m_cfg(W=5) "}},
        {"tree", {"-G", "P=5", "--set", "hierarchy_tree_based_elaboration=1"}, {"module \\top(P=5) ", "module \\m(W=5) "}},
        {"tree_path", {"-G", "top.u.W=6", "--set", "hierarchy_tree_based_elaboration=1"}, {"module top ", "module \\m(W=6) "}},
    };
    for (const auto &c : cases) {
        const std::string net = dir.File(std::string(c.name) + "_net.v");
        const ToolRun run = ElaborateFiles(dir, c.name, {{"work", "design.sv", source}}, "cfg", net, c.options);
        EXPECT_EQ(run.status, 0) << c.name << "\n" << run.out << run.err;
        EXPECT_EQ(CountOf(run.out + run.err, "(VERI-1928)"), 0u) << c.name << "\n" << run.out << run.err;
        const std::string text = ReadFile(net);
        for (const std::string &module : c.modules)
            EXPECT_EQ(CountOf(text, "\n" + module), 1u) << c.name << " " << module << "\n" << text;
    }
}
