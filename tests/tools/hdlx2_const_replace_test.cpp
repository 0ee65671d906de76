// The walk for constant expressions after `hdlx2 --elaborate-static`: with
// veri_replace_const_exprs constant expressions in target and structural positions print as
// their values (Yosys proves the print equal to its source), and with it or with
// veri_semantic_checking_after_static_elab alone selects out of bounds and replications that
// cannot be are warned of, once per unit, in the branches constant conditions leave live.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

bool Has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

class ConstReplace : public ToolDirTest {
protected:
    // Elaborates top of the source with the options; the print goes to NAME.v.
    ToolRun Elaborate(const std::string &source, const std::vector<std::string> &options, const std::string &name, std::string *print)
    {
        const std::string path = Write("src.sv", source);
        std::vector<std::string> args = {"-m", "sv2017"};
        args.insert(args.end(), options.begin(), options.end());
        args.insert(args.end(), {"--elaborate-static", "--top", "top", "--print", dir + "/" + name + ".v", path});
        ToolRun run = RunTool(args);
        for (std::string *text : {&run.out, &run.err})
            for (std::string::size_type at; (at = text->find(path)) != std::string::npos;) text->replace(at, path.size(), "F");
        *print = ReadFile(dir + "/" + name + ".v");
        return run;
    }
};

const char kSelects[] = R"(module sub #(parameter P = 1) (input [7:0] v, output y, output reg [3:0] z);
  assign y = v[2*P];
  always @* begin
    if (0) z = v[2*P + 1];
    else z = v[3:0];
  end
endmodule
)";

struct CheckCase {
    const char *name;
    std::string source;
    std::vector<std::string> lines;   // each exactly once
    std::vector<std::string> absent;  // texts of messages that must not come
};

TEST_F(ConstReplace, ChecksOncePerUnitInLiveBranches)
{
    const CheckCase cases[] = {
        // P = 5 puts v[2*P] past v's bounds; the branch if (0) rules out is not walked.
        {"select_in_live_branch",
         std::string(kSelects) + "module top(input [7:0] v, output y, output [3:0] z);\n  sub #(.P(5)) u (.v(v), .y(y), .z(z));\nendmodule\n",
         {"F(2): WARNING: select index 10 into 'v' is out of bounds (VERI-1930)"},
         {"select index 11"}},
        // Two instances with equal values reach one unit, walked once; the others have units
        // of their own, walked under their own values, which stay inside.
        {"once_per_copy",
         std::string(kSelects) +
             "module top(input [7:0] v, output [3:0] y, output [3:0] z [4]);\n  sub #(.P(5)) u1 (.v(v), .y(y[0]), .z(z[0]));\n"
             "  sub #(.P(5)) u2 (.v(v), .y(y[1]), .z(z[1]));\n  sub #(.P(3)) u3 (.v(v), .y(y[2]), .z(z[2]));\n"
             "  sub #(.P(2)) u4 (.v(v), .y(y[3]), .z(z[3]));\nendmodule\n",
         {"F(2): WARNING: select index 10 into 'v' is out of bounds (VERI-1930)"},
         {"select index 4 ", "select index 6 ", "select index 11", "select index 7 "}},
        // 2'b1x against 2'b10 and 2'b11: casex walks the first item only, case (no item
        // matches, no default) every item; a default item is walked when nothing matches.
        {"case_items",
         "module top(input [7:0] v, output reg [3:0] z);\n  localparam [1:0] S = 2'b1x;\n  always @* begin\n"
         "    casex (S)\n      2'b10: z = v[9];\n      2'b11: z = v[10];\n    endcase\n"
         "    case (S)\n      2'b10: z = v[11];\n      2'b11: z = v[12];\n    endcase\n"
         "    case (2'b01)\n      2'b10: z = v[13];\n      default: z = v[14];\n    endcase\n  end\nendmodule\n",
         {"F(5): WARNING: select index 9 into 'v' is out of bounds (VERI-1930)",
          "F(9): WARNING: select index 11 into 'v' is out of bounds (VERI-1930)",
          "F(10): WARNING: select index 12 into 'v' is out of bounds (VERI-1930)",
          "F(14): WARNING: select index 14 into 'v' is out of bounds (VERI-1930)"},
         {"select index 10 ", "select index 13 "}},
        // A ?: whose condition holds x walks both branches; a constant one only its branch.
        {"conditional_operator",
         "module top(input [7:0] v, output y, z);\n  assign y = 1'bx ? v[8]\n    : v[9];\n  assign z = 1'b1 ? v[0]\n    : v[10];\nendmodule\n",
         {"F(2): WARNING: select index 8 into 'v' is out of bounds (VERI-1930)",
          "F(3): WARNING: select index 9 into 'v' is out of bounds (VERI-1930)"},
         {"select index 10 "}},
        // A zero replication beside other elements is not walked and warns of nothing.
        {"replications",
         "module top(input [1:0] v, output [1:0] a, b, c, output [3:0] d);\n  assign a = {0{1'b1}};\n  assign b = {1'bx{2'b01}};\n"
         "  assign c = {{0{1'b1}}, {0{v}}};\n  assign d = {v, {0{1'b1}}, v};\nendmodule\n",
         {"F(2): WARNING: repetition multiplier must be positive (VERI-1107)",
          "F(3): WARNING: repetition multiplier contains 'x' (VERI-1105)",
          "F(4): WARNING: illegal to use all zero replications in concat (VERI-1979)"},
         {"F(5):", "F(3): WARNING: repetition multiplier must be positive"}},
    };
    for (const CheckCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::string plain, replaced, checked;
        const ToolRun off = Elaborate(c.source, {}, "plain", &plain);
        ASSERT_EQ(off.status, 0) << off.err;
        for (const std::string &line : c.lines) EXPECT_FALSE(Has(off.err + off.out, line)) << "without the walk: " << line;
        const ToolRun on = Elaborate(c.source, {"--set", "veri_replace_const_exprs=1"}, "replaced", &replaced);
        const ToolRun check = Elaborate(c.source, {"--set", "veri_semantic_checking_after_static_elab=1"}, "checked", &checked);
        for (const ToolRun *run : {&on, &check}) {
            ASSERT_EQ(run->status, 0) << run->err;
            const std::string messages = run->out + run->err;
            for (const std::string &line : c.lines) EXPECT_EQ(CountOf(messages, line), 1u) << line << "\n" << messages;
            for (const std::string &text : c.absent) EXPECT_FALSE(Has(messages, text)) << text << "\n" << messages;
        }
        // The checks alone leave the print as it was.
        EXPECT_EQ(checked, plain);
    }
}

// Positional patterns given to declared arrays are counted against the array under the unit's
// values (a type from an override), replications in 64 bits; keyed patterns, queues and counts
// that fit pass. The counts belong to the walk: without it the run passes.
TEST_F(ConstReplace, ElementCountsOfDeclarations)
{
    const std::string source = "module sub #(parameter type T = int) (output [31:0] y);\n  T v = '{1, 2, 3};\n"
                               "  int w [8] = '{2{1, 2, 3}};\n  int ok [6] = '{2{1, 2, 3}};\n  int k [4] = '{0: 1, default: 0};\n"
                               "  int q [$] = '{1, 2};\n  int h [4] = '{2147483647{1, 2}};\n  assign y = 0;\nendmodule\n"
                               "module top(output [31:0] y);\n  typedef int a4_t [4];\n  sub #(.T(a4_t)) u (.y(y));\nendmodule\n";
    const std::vector<std::string> lines = {"F(2): ERROR: expression has 3 elements; expected 4 (VERI-1479)",
                                            "F(3): ERROR: expression has 6 elements; expected 8 (VERI-1479)",
                                            "F(7): ERROR: expression has 2147483647 elements; expected 4 (VERI-1479)"};
    std::string print;
    const ToolRun off = Elaborate(source, {}, "plain", &print);
    EXPECT_EQ(off.status, 0) << off.err;
    EXPECT_FALSE(Has(off.out + off.err, "(VERI-1479)")) << off.err;
    const ToolRun on = Elaborate(source, {"--set", "veri_semantic_checking_after_static_elab=1"}, "checked", &print);
    EXPECT_EQ(on.status, 1) << on.err;
    const std::string messages = on.out + on.err;
    for (const std::string &line : lines) EXPECT_EQ(CountOf(messages, line), 1u) << line << "\n" << messages;
    EXPECT_EQ(CountOf(messages, "(VERI-1479)"), lines.size()) << messages;
}

// A pattern without an enumeration type given to an enumeration (a type from an override)
// warns once per place: an enumeration prefix, and a copy whose type is an array, do not.
TEST_F(ConstReplace, PatternsIntoEnumerations)
{
    const std::string source = "module sub #(parameter type T = int) (output [31:0] y);\n  T v = '{1};\n  T w = T'{1};\n"
                               "  T x = int'{1};\n  assign y = 0;\nendmodule\n"
                               "module top(output [31:0] y, z, x);\n  typedef enum logic [1:0] {A, B} e_t;\n  typedef int a1_t [1];\n"
                               "  sub #(.T(e_t)) u (.y(y));\n  sub #(.T(e_t)) v (.y(z));\n  sub #(.T(a1_t)) w (.y(x));\nendmodule\n";
    const std::string warning = "WARNING: target of assignment pattern cannot be an enumeration type (VERI-2140)";
    std::string print;
    const ToolRun off = Elaborate(source, {}, "plain", &print);
    EXPECT_EQ(off.status, 0) << off.err;
    EXPECT_FALSE(Has(off.out + off.err, "(VERI-2140)")) << off.err;
    const ToolRun on = Elaborate(source, {"--set", "veri_semantic_checking_after_static_elab=1"}, "checked", &print);
    EXPECT_EQ(on.status, 0) << on.err;
    const std::string messages = on.out + on.err;
    EXPECT_EQ(CountOf(messages, "F(2): " + warning), 1u) << messages;
    EXPECT_EQ(CountOf(messages, "F(4): " + warning), 1u) << messages;
    EXPECT_EQ(CountOf(messages, "(VERI-2140)"), 2u) << messages;
}

// What the replacement writes: targets of net assignments, replication counts, declared
// bounds and kept override lists become values; selects read on a right-hand side, the
// ranges of an inside list and enum literals the unit cannot see stay as written.
TEST_F(ConstReplace, ReplacedWhereTheValueStands)
{
    const std::string source = R"(package pk;
  typedef enum logic [1:0] {IDLE, BUSY} st_t;
endpackage
module sub #(parameter P = 1, parameter W = 4, parameter pk::st_t S = pk::IDLE) (input [7:0] a, output [W-1:0] y, output s);
  assign y[W-1] = a[2*P];
  assign y[W-2:0] = {(W-1){a[P]}} ^ a[W-2:0];
  assign s = (a inside {[P:2*P]}) ? (S == pk::BUSY) : 1'b0;
endmodule
module top #(parameter P = 2) (input [7:0] a, output [7:0] y, output [1:0] s);
  sub #(.P(P + 1), .W(5), .S(pk::BUSY)) u (.a(a), .y(y[4:0]), .s(s[0]));
  sub #(P, 3) v (.a(a), .y(y[7:5]), .s(s[1]));
endmodule
)";
    struct Case {
        const char *name;
        std::vector<std::string> options;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } const cases[] = {
        {"replaced",
         {"--set", "veri_replace_const_exprs=1"},
         {"output [4:0] y", "assign y[4] = a[(2 * P)]", "assign y[3:0] = ({4{a[P]}} ^ a[3:0])", "inside {[P:(2 * P)]}",
          "pk::BUSY"},
         {"[(W - 1)]", "{(W - 1){", "(W - 2)"}},
        {"kept_lists",
         {"--set", "veri_replace_const_exprs=1", "--set", "veri_preserve_parameter_override_list=1"},
         {"#(.P(3),.W(5),.S(pk::BUSY)) u", "#(2,3) v"},
         {"(P + 1)"}},
        {"as_written", {}, {"assign y[(W - 1)] = a[(2 * P)]", "{(W - 1){a[P]}}"}, {"assign y[4]"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string print;
        const ToolRun run = Elaborate(source, c.options, c.name, &print);
        ASSERT_EQ(run.status, 0) << run.err;
        for (const std::string &text : c.present) EXPECT_TRUE(Has(print, text)) << text << "\n" << print;
        for (const std::string &text : c.absent) EXPECT_FALSE(Has(print, text)) << text << "\n" << print;
    }
}

// Yosys proves the replaced print equal to its source (with -G, to the source with that
// default); a print with one value changed is refuted.
TEST_F(ConstReplace, ReplacedPrintProvenEqualToTheSource)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is needed";
    const std::string ports = "input [7:0] a, output [7:0] y";
    const std::string source = "module sub #(parameter P = 1, parameter W = 4) (input [7:0] a, output [W-1:0] y);\n"
                               "  assign y[W-1] = a[2*P];\n  assign y[W-2:0] = {(W-1){a[P]}} ^ a[W-2:0];\nendmodule\n"
                               "module top #(parameter P = 2) (" + ports + ");\n"
                               "  sub #(.P(P + 1), .W(5)) u (.a(a), .y(y[4:0]));\n  sub #(P, 3) v (.a(a), .y(y[7:5]));\nendmodule\n";
    struct Case {
        const char *name;
        std::vector<std::string> options;
        const char *p;  // top's P
    } const cases[] = {
        {"replaced", {"--set", "veri_replace_const_exprs=1"}, "2"},
        {"replaced_with_top_value", {"--set", "veri_replace_const_exprs=1", "-G", "P=1"}, "1"},
        {"kept_lists", {"--set", "veri_replace_const_exprs=1", "--set", "veri_preserve_parameter_override_list=1"}, "2"},
    };
    std::vector<ProofDesign> designs;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string print;
        const ToolRun run = Elaborate(source, c.options, c.name, &print);
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_TRUE(Has(print, "{4{a[") && !Has(print, "(W - 1)")) << print;
        // The top's copy stands for the top.
        for (std::string::size_type at; (at = print.find("\\top(P=1) ")) != std::string::npos;) print.replace(at, 10, "top ");
        std::string reference = source;
        reference.replace(reference.find("parameter P = 2"), 15, std::string("parameter P = ") + c.p);
        designs.push_back({c.name, print, reference, false});
    }
    ToolDir proofs_dir;
    const std::vector<EquivCase> proofs = ElaborateAndProve(proofs_dir, designs);
    const std::vector<int> refused = MutantsRefused(proofs, [&](size_t, const std::string &gate) { return ParityMutant("top", ports, gate); });
    for (size_t i = 0; i < refused.size(); i++) EXPECT_TRUE(refused[i]) << cases[i].name << ": mutant proven equal";
}

} // namespace
