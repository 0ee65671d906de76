// Configurations in static elaboration through `hdlx2 --elaborate-static --top CFG --print`:
// the print holds the configured design (no configuration) with each instantiation naming the
// unit the rules chose, proven by Yosys against a top written with those units by hand; rules
// that cannot apply are reported.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "config_designs.h"
#include "tool_helpers.h"

using namespace config_designs;

namespace {

// Statically elaborates the files (each after the -w of its library) from the top and prints
// the design into print (when given).
ToolRun ElaborateStatic(const ToolDir &dir, const std::string &prefix, const std::vector<LibraryFile> &files,
                        const std::string &top, const std::string &print, const std::vector<std::string> &options = {})
{
    std::vector<std::string> args = {"-m", "sv2017"};
    args.insert(args.end(), options.begin(), options.end());
    const std::vector<std::string> inputs = FileArgs(dir, prefix, files);
    args.insert(args.end(), inputs.begin(), inputs.end());
    args.insert(args.end(), {"--elaborate-static", "--top", top});
    if (!print.empty()) args.insert(args.end(), {"--print", print});
    return RunTool(args);
}

} // namespace

// The printed designs equal tops written with the chosen units; each is refuted when changed.
TEST(Hdlx2StaticConfig, BindingsProven)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    const LibraryFile lib2 = {"lib2", "lib2.sv", "module rot(input [3:0] a, output [3:0] y); assign y = {a[0], a[3:1]}; endmodule\n"};
    // A unit whose instance k a path of three parts rebinds, instantiated twice.
    const std::string deep = std::string(kUnits) +
                             "module sub(input [3:0] a, output [3:0] y); m k(.a(a), .y(y)); endmodule\n"
                             "module top(" + kPorts + ");\n"
                             "  sub u1(.a(a), .y(y1));\n  sub u2(.a(a), .y(y2));\n  m u3(.a(a), .y(y3));\nendmodule\n";
    const struct {
        std::string name;
        std::vector<LibraryFile> files;
        std::string reference;
        std::string top = "cfg";
        std::vector<std::string> options = {};
    } designs[] = {
        {"instance_use", WorkFiles("config cfg; design work.top; instance top.u1 use work.m2; endconfig\n"),
         Reference("a ^ 4'd4", "a + 4'd4", "a + 4'd4")},
        {"later_rule_wins",
         WorkFiles("config cfg; design work.top; instance top.u2 use work.m2; instance top.u2 use work.m3; endconfig\n"),
         Reference("a + 4'd4", "~a", "a + 4'd4")},
        {"generate_path", WorkFiles("config cfg; design top; instance top.g.u3 use m3; endconfig\n"),
         Reference("a + 4'd4", "a + 4'd4", "~a")},
        {"cell_rule", WorkFiles("config cfg; design work.top; cell m use work.m3; instance top.u2 use work.m2; endconfig\n"),
         Reference("~a", "a ^ 4'd4", "~a")},
        {"second_cell_clause_wins", WorkFiles("config cfg; design work.top; cell m use work.m3; cell m use work.m2; endconfig\n"),
         Reference("a ^ 4'd4", "a ^ 4'd4", "a ^ 4'd4")},
        // "cell lib.m" binds the m of that library alone.
        {"cell_of_library", WorkFiles("config cfg; design work.top; cell work.m use work.m2; cell lib2.m use work.m3; endconfig\n"),
         Reference("a ^ 4'd4", "a ^ 4'd4", "a ^ 4'd4")},
        {"use_parameters",
         WorkFiles("config cfg; design work.top; instance top.u1 use work.m2 #(.W(9)); instance top.g.u3 use #(.W(2));\n"
                   "instance top.u2 use work.m #(.W(2 + $clog2(8))); endconfig\n"),
         Reference("a ^ 4'd9", "a + 4'd5", "a + 4'd2")},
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
        {"unit_of_another_library",
         {lib2, {"work", "units.sv", kUnits}, {"work", "top.sv", kTop},
          {"work", "cfg.sv", "config cfg; design work.top; instance top.u2 use lib2.rot; endconfig\n"}},
         Reference("a + 4'd4", "{a[0], a[3:1]}", "a + 4'd4")},
        // Names of no library, or of no plain library, find nothing: work binds.
        {"default_liblist", WorkFiles("config cfg; design work.top; default liblist nolib \\../../x  work; endconfig\n"),
         Reference("a + 4'd4", "a + 4'd4", "a + 4'd4")},
        // The two instances of sub are bound differently below them: two units.
        {"deep_path", {{"work", "deep.sv", deep}, {"work", "cfg.sv", "config cfg; design work.top; instance top.u2.k use m3; endconfig\n"}},
         Reference("a + 4'd4", "~a", "a + 4'd4")},
        // A module instantiating a configuration (inside a generate block): its design, bound
        // by its rules.
        {"configuration_instance",
         {{"work", "inner.sv",
           std::string(kUnits) + "module sub(input [3:0] a, output [3:0] y); m k(.a(a), .y(y)); endmodule\n"
                                 "config inner; design work.sub; instance sub.k use work.m2; endconfig\n"
                                 "module top(" + kPorts + ");\n"
                                 "  if (1) begin : gi\n    inner u1(.a(a), .y(y1));\n  end\n"
                                 "  sub u2(.a(a), .y(y2));\n  m3 u3(.a(a), .y(y3));\nendmodule\n"}},
         Reference("a ^ 4'd4", "a + 4'd4", "~a"), "top"},
        // The configuration's values for its design top (elaborated in place, under its name).
        {"top_values",
         {{"work", "units.sv", "module top #(parameter W = 1) (" + std::string(kPorts) +
                                   ");\n  assign y1 = a + W;\n  assign y2 = a - W;\n  assign y3 = a ^ W;\nendmodule\n"},
          {"work", "cfg.sv", "config cfg; design work.top; instance top use #(.W(3)); endconfig\n"}},
         Reference("a + 4'd3", "a - 4'd3", "a ^ 4'd3"), "cfg", {"--set", "veri_do_not_copy_top_level_module_for_param_change=1"}},
    };
    ToolDir dir;
    std::vector<EquivCase> proofs;
    for (const auto &design : designs) {
        EquivCase proof;
        proof.name = design.name;
        proof.gold = dir.File(design.name + "_gold.sv");
        proof.gate = dir.File(design.name + "_print.sv");
        proof.top = "top";
        proof.sv = true;
        EXPECT_TRUE(WriteFile(proof.gold, design.reference));
        const ToolRun run = ElaborateStatic(dir, design.name, design.files, design.top, proof.gate, design.options);
        EXPECT_EQ(run.status, 0) << design.name << "\n" << run.err << run.out;
        EXPECT_EQ((run.out + run.err).find("ERROR"), std::string::npos) << design.name << run.out << run.err;
        // The print holds the configured design, not the configuration.
        const std::string print = ReadFile(proof.gate);
        EXPECT_EQ(CountOf(print, "config"), 0u) << design.name << "\n" << print;
        proofs.push_back(proof);
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    const std::vector<int> refused = MutantsRefused(proofs, [](size_t, const std::string &gate) { return FlippedY1("top", gate); });
    for (size_t i = 0; i < refused.size(); i++) EXPECT_TRUE(refused[i]) << "mutant of " << proofs[i].name << " proven equal";
    // One unit per binding of sub.
    const std::string deep_print = ReadFile(dir.File("deep_path_print.sv"));
    EXPECT_EQ(CountOf(deep_print, "module sub "), 1u) << deep_print;
    EXPECT_EQ(CountOf(deep_print, "module sub_2 "), 1u) << deep_print;
}

// Rules that cannot apply and configurations that cannot be elaborated are reported.
TEST(Hdlx2StaticConfig, Messages)
{
    const std::string units = std::string(kUnits) + kTop;
    const std::string inner = "module sub(input [3:0] a, output [3:0] y); m k(.a(a), .y(y)); endmodule\n"
                              "config inner; design work.sub; endconfig\n"
                              "module t2(input [3:0] a, output [3:0] y); inner u(.a(a), .y(y)); endmodule\n";
    const struct {
        const char *name;
        std::string source;
        const char *top;
        int status;
        std::vector<std::pair<std::string, size_t>> messages;  // text and count
    } cases[] = {
        {"user_function",
         units + "function integer f(input integer x); f = x + 1; endfunction\n"
                 "config cfg; design work.top; instance top.u1 use work.m #(.W(f(3))); endconfig\n",
         "cfg", 1, {{"parameter override in a configuration can only refer to a built-in constant system function (VERI-2157)", 1}}},
        {"system_function_not_constant", units + "config cfg; design work.top; instance top.u1 use work.m #(.W($random)); endconfig\n",
         "cfg", 1, {{"(VERI-2157)", 1}}},
        {"hierarchical_name_in_value", units + "config cfg; design work.top; instance top.u1 use work.m #(.W(top.u2.W + 1)); endconfig\n",
         "cfg", 1, {{"hierarchical identifier must be the only term in a use clause parameter assignment (VERI-2156)", 1}}},
        {"recursive", units + "config cfg; design work.cfg2; endconfig\nconfig cfg2; design work.cfg; endconfig\n", "cfg", 1,
         {{"illegal recursive design specified through configuration 'cfg' (VERI-1369)", 1}}},
        {"interface_design", units + "interface bus; logic x; endinterface\nconfig cfg; design work.top work.bus; endconfig\n",
         "cfg", 0,
         {{"interface cannot be used as top-level design unit, ignoring 'bus' from design statement (VERI-2407)", 1},
          {"compiling module 'top'", 1}}},
        {"instantiated_with_two_designs",
         units + "config two; design m2 m3; endconfig\nmodule t2(input [3:0] a, output [3:0] y); two k(.a(a), .y(y)); endmodule\n",
         "t2", 1, {{"configuration with multiple designs cannot be instantiated (VERI-1367)", 1}}},
        {"two_cell_clauses", units + "config cfg; design work.top; cell m use work.m3; cell m use work.m2; endconfig\n", "cfg", 0,
         {{"configuration 'cfg' contains more than one use clause for cell 'm' (VERI-2166)", 1}}},
        {"two_instance_liblists", units + "config cfg; design work.top; instance top.u1 liblist work; instance top.u1 liblist work; endconfig\n",
         "cfg", 0, {{"configuration 'cfg' contains more than one liblist statement for instance 'top.u1' (VERI-2166)", 1}}},
        {"instance_never_met", units + "config cfg; design work.top; instance top.u9 use work.m2; instance top.u1 use m3; endconfig\n",
         "cfg", 0, {{"cannot find instance 'u9' in use clause target (VERI-2538)", 1}}},
        {"path_into_another_configuration",
         std::string(kUnits) + inner + "config cfg; design work.t2; instance t2.u.k use m3; endconfig\n", "cfg", 0,
         {{"instance clause specifying hierarchical path cannot refer inside another configuration (VERI-1986)", 1},
          {"(VERI-2538)", 0}}},
        {"use_cell_missing", units + "config cfg; design work.top; instance top.u1 use work.nothere; endconfig\n", "cfg", 0,
         {{"cannot find cell 'nothere' in logical library 'work' (VERI-1996)", 1}}},
        {"liblist_without_the_cell", units + "config cfg; design work.top; instance top.u2 liblist nolib; endconfig\n", "cfg", 0,
         {{"Could not locate library 'nolib' (VERI-1881)", 1}, {"cannot find cell 'm' in liblist (VERI-1997)", 1}}},
        {"design_missing", units + "config cfg; design nope; endconfig\n", "cfg", 1,
         {{"Module 'nope' in library 'work' is not yet analyzed (VERI-1486)", 1}}},
        {"interface_chosen",
         units + "interface ifc(input [3:0] a, output [3:0] y); endinterface\n"
                 "config cfg; design top; instance top.u1 use work.ifc; endconfig\n",
         "cfg", 1, {{"instantiating interface through a configuration is not supported (VERI-2082)", 1}}},
    };
    ToolDir dir;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = ElaborateStatic(dir, c.name, {{"work", "d.sv", c.source}}, c.top, "");
        EXPECT_EQ(run.status, c.status) << run.err << run.out;
        const std::string all = run.out + run.err;
        for (const auto &[text, count] : c.messages) EXPECT_EQ(CountOf(all, text), count) << text << "\n" << all;
    }
    // A unit of another library whose name the instantiating library gives another unit: the
    // print could not tell them apart.
    const ToolRun clash = ElaborateStatic(
        dir, "clash",
        {{"lib2", "lib2.sv", "module m #(parameter W = 4) (input [3:0] a, output [3:0] y); assign y = a - W; endmodule\n"},
         {"work", "d.sv", units + "config cfg; design work.top; instance top.u1 liblist lib2; endconfig\n"}},
        "cfg", dir.File("clash_print.sv"));
    EXPECT_EQ(clash.status, 1) << clash.err << clash.out;
    EXPECT_EQ(CountOf(clash.out + clash.err, "binding an instance to a unit of another library whose name the instantiating "
                                             "library holds is not yet supported for synthesis"),
              1u)
        << clash.out << clash.err;
}
