// Parameter values and unit copies of `hdlx2 --elaborate-static`: the names of the copies
// that override lists and -G values make, the messages of lists that cannot be applied, and
// Yosys's own parameter elaboration (`chparam`, which `hierarchy -chparam` runs; this Yosys
// asserts on the latter for designs with generate blocks) as the judge of the printed design.
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

// Searches for literal text, so the parentheses, quotes and backslashes of printed Verilog names
// need no escaping as they would in a regular expression.
bool Has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// The "unit NAME" lines of --param-values, in order.
std::vector<std::string> Units(const std::string &out)
{
    // Repeated names are kept as they come: BlackBoxNamesPerNode compares this vector with a set
    // of its entries to find a unit listed twice.
    std::vector<std::string> units;
    std::istringstream lines(out);
    // A match of rfind at position 0 is a prefix test, so "unit " further along a line does not
    // count. The prefix is five characters long, hence substr(5): "unit m(P=4)" gives "m(P=4)".
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("unit ", 0) == 0) units.push_back(line.substr(5));
    return units;
}

// Fixture of all tests here. The two files it works with have fixed names in the test's directory,
// so a test that elaborates in a loop has to read p.v before its next call. The YosysChparamJudge
// test needs the files of all its cases at once and therefore builds its own command line.
class ParamCopies : public ToolDirTest {
protected:
    // Elaborates top of the source with the options; the print goes to p.v.
    ToolRun Elaborate(const std::string &source, const std::vector<std::string> &options, const std::string &top = "top")
    {
        // The name src.sv is part of what is tested: ChecksOfCopiedItems expects messages that
        // start with "src.sv(3): ERROR".
        const std::string path = Write("src.sv", source);
        std::vector<std::string> args = {"-m", "sv2017"};
        // The caller's options go in ahead of the fixed ones, so pairs such as "--set" and its
        // setting, or "-G" and its value, must be complete in the vector; a dangling option would
        // take "--elaborate-static" as its argument.
        args.insert(args.end(), options.begin(), options.end());
        args.insert(args.end(), {"--elaborate-static", "--top", top, "--param-values", "--print", dir + "/p.v", path});
        return RunTool(args);
    }
};

// u1 and u2 give the same value and u3 another, so three instances need two copies, m(P=4) and
// m(P=5). No instance uses m with its own default, and the plain unit m is then absent from the
// expected list.
const char kTwoValues[] = R"(module m #(parameter P = 1) (input [P-1:0] a, output [P-1:0] y);
  assign y = a;
endmodule
module top(input [4:0] a, output [4:0] y, z, w);
  m #(.P(4)) u1 (.a(a[3:0]), .y(y[3:0]));
  m #(.P(4)) u2 (.a(a[3:0]), .y(z[3:0]));
  m #(.P(5)) u3 (.a(a), .y(w));
endmodule
)";

// The instance has no list, yet the unit with a generate loop is copied under the name m_default.
// Compare the row override_equal_to_default, where a unit without generate constructs keeps its
// plain name m.
const char kGenerateUnit[] = R"(module m #(parameter P = 2) (output [P-1:0] y);
  genvar i;
  for (i = 0; i < P; i = i + 1) begin : g
    assign y[i] = 1'b1;
  end
endmodule
module top(output [1:0] y);
  m u (.y(y));
endmodule
)";

// Two instances of one interface, each connected to its own instance of m. Nothing is overridden,
// so the numbered names expected for this source come from the uniquify settings alone.
const char kTwoInterfaces[] = R"(interface bus_if #(parameter W = 4); logic [W-1:0] d; endinterface
module m (bus_if b, output [3:0] y); assign y = b.d; endmodule
module top(output [3:0] y, z);
  bus_if a ();
  bus_if c ();
  m u (.b(a), .y(y));
  m v (.b(c), .y(z));
endmodule
)";

// Numbers of every kind in copy names: sized, signed, wider than 64 bits, with x and z; u5's
// value equals u1's.
const char kBinaryValues[] = R"(module m #(parameter [7:0] A = 0, parameter signed [3:0] S = 0, parameter [69:0] L = 0,
           parameter [3:0] X = 0, parameter [63:0] W = 0) (output y);
  assign y = A[0] ^ S[0] ^ L[0] ^ X[0] ^ W[0];
endmodule
module top(output a, b, c, d, e, f);
  m #(.A(5)) u1 (.y(a));
  m #(.S(-3)) u2 (.y(b));
  m #(.L(70'h3_ffff_ffff_ffff_ffff)) u3 (.y(c));
  m #(.X(4'b1x0z)) u4 (.y(d));
  m #(.A(8'd5)) u5 (.y(e));
  m #(.W(64'd5)) u6 (.y(f));
endmodule
)";

// No instance of m carries a list. The defparam reaches through u3 into k, so u1 and u2 hold an s
// with P = 1 and u3 holds one with P = 2. That difference below m is what splits m into two units,
// m and m_2.
const char kThirdDiffers[] = R"(module s #(parameter P = 1) (output [3:0] y); assign y = P; endmodule
module m (output [3:0] y); s k (.y(y)); endmodule
module top(output [3:0] a, b, c); m u1 (.y(a)); m u2 (.y(b)); m u3 (.y(c)); defparam u3.k.P = 2; endmodule
)";

// Each row compares the complete list of units, order included, so an extra copy, a unit left over
// or a changed print order fails as well as a wrong name. In binary_values, six instances give
// five copies because 5 and 8'd5 are the same value of the 8-bit A; -3 in the signed 4-bit S is
// 1101, and L's value is 2 + 64 = 66 ones after four zeros.
TEST_F(ParamCopies, CopyNames)
{
    // As wide as P in the long_name row, [209:0], so no bit is cut or padded. A name spelling out
    // the value would exceed 210 characters; the expected name holds no value at all, and the two
    // instances with equal values must still share it. Declared before the table because the
    // table's initialisers use it.
    const std::string long_value = std::string(210, '1');
    // The source is a std::string because several rows join a shared source with an extra
    // declaration, placed after it for a user unit or before it for a declaration of the
    // compilation unit.
    struct Case {
        const char *name;
        std::string source;
        std::vector<std::string> options;
        std::vector<std::string> units;
    } const cases[] = {
        {"equal_sets_share", kTwoValues, {}, {"top", "m(P=4)", "m(P=5)"}},
        {"generate_unit_default", kGenerateUnit, {}, {"top", "m_default"}},
        // A user unit of the name pushes the copy to a free one; the user unit stays.
        {"default_name_taken", std::string(kGenerateUnit) + "module m_default; endmodule\n", {}, {"top", "m_default_1"}},
        // So does a declaration of the compilation unit (the copy could not be declared there).
        {"default_name_declared_outside", "localparam int m_default = 1;\n" + std::string(kGenerateUnit), {}, {"top", "m_default_1"}},
        {"override_equal_to_default",
         "module m #(parameter P = 8) (output [P-1:0] y); assign y = 0; endmodule\n"
         "module top(output [7:0] y); m #(8) u (.y(y)); endmodule\n",
         {},
         {"top", "m"}},
        {"non_escaped",
         "module m #(parameter P = 4'b0) (output [3:0] y); assign y = P; endmodule\n"
         "module top(output [3:0] y); m #(.P(4'b1010)) u (.y(y)); endmodule\n",
         {"--set", "veri_create_non_escaped_names=1"},
         {"top", "m_P_4_b1010"}},
        {"uniquify_all_skips_taken",
         "module m #(parameter P = 1) (output y); assign y = P; endmodule\n"
         "module m_uniq_1; endmodule\n"
         "module top(output a, b); m u1 (.y(a)); m u2 (.y(b)); endmodule\n",
         {"--set", "veri_uniquify_all_instances=1"},
         {"top", "m_uniq_2", "m_uniq_3"}},
        // Interface instances keep the interface under veri_do_not_uniquify_interface_instances.
        {"uniquify_all_interfaces", kTwoInterfaces, {"--set", "veri_uniquify_all_instances=1"},
         {"top", "bus_if_uniq_1", "bus_if_uniq_2", "m_uniq_1", "m_uniq_2"}},
        {"uniquify_all_but_interfaces", kTwoInterfaces,
         {"--set", "veri_uniquify_all_instances=1", "--set", "veri_do_not_uniquify_interface_instances=1"},
         {"top", "bus_if", "m_uniq_1", "m_uniq_2"}},
        {"long_name",
         "module m #(parameter [209:0] P = 0) (output y); assign y = P[0]; endmodule\n"
         "module top(output a, b); m #(.P(210'b" + long_value + ")) u1 (.y(a));\n"
         "  m #(.P(210'b" + long_value + ")) u2 (.y(b)); endmodule\n",
         {},
         {"top", "m_renamed_due_excessive_length_1"}},
        // Names whose images agree still get two copies.
        {"distinct_values_never_share",
         "module m #(parameter S = \"x\") (output y); initial $display(\"%s\", S); assign y = 1'b0; endmodule\n"
         "module top(output a, b); m #(.S(\"a b\")) u1 (.y(a)); m #(.S(\"a_b\")) u2 (.y(b)); endmodule\n",
         {},
         {"top", "m(S=\"a_b\")", "m(S=\"a_b\")_1"}},
        {"binary_values",
         kBinaryValues,
         {},
         {"top", "m(A=8'b00000101)", "m(S=4'sb1101)", "m(L=70'b0000" + std::string(66, '1') + ")", "m(X=4'b1x0z)",
          "m(W=64'b" + std::string(61, '0') + "101)"}},
        // Literals that do not keep their text write a leading run of equal bits once.
        {"binary_values_rewritten",
         kBinaryValues,
         {"--set", "veri_preserve_literals=0"},
         {"top", "m(A=8'b0101)", "m(S=4'sb1101)", "m(L=70'b0" + std::string(66, '1') + ")", "m(X=4'b1x0z)", "m(W=64'b0101)"}},
        {"repeated_name_first_stands",
         "module m #(parameter P = 0) (output [1:0] y); assign y = P; endmodule\n"
         "module top(output [1:0] y); m #(.P(1), .P(2)) u (.y(y)); endmodule\n",
         {},
         {"top", "m(P=1)"}},
        // Parameterless instances whose sub-hierarchies differ: the first class keeps the unit,
        // the second is numbered 2 (3 when a user unit holds that name).
        {"third_hierarchy_differs", kThirdDiffers, {}, {"top", "m", "s", "m_2", "s(P=2)"}},
        {"third_hierarchy_differs_name_taken", std::string(kThirdDiffers) + "module m_2; endmodule\n", {},
         {"top", "m", "s", "m_3", "s(P=2)"}},
        {"top_value", "module top #(parameter P = 1) (output [3:0] y); assign y = P; endmodule\n", {"-G", "P=3"}, {"top(P=3)"}},
        {"top_value_in_place",
         "module top #(parameter P = 1) (output [3:0] y); assign y = P; endmodule\n",
         {"-G", "P=3", "--set", "veri_do_not_copy_top_level_module_for_param_change=1"},
         {"top"}},
        {"top_copied_before",
         "module top #(parameter P = 1) (output [3:0] y); assign y = P; endmodule\n",
         {"--set", "veri_copy_top_before_static_elab=1"},
         {"top_default"}},
        {"type_parameter",
         "module m #(parameter type T = bit) (output T y); assign y = '1; endmodule\n"
         "module top(output [7:0] a, output int b); m #(.T(logic [7:0])) u1 (.y(a)); m #(.T(int signed)) u2 (.y(b)); endmodule\n",
         {},
         {"top", "m(T=logic[7:0])", "m(T=int_signed)"}},
        // A type operator of a system call names the call's type.
        {"type_of_system_calls",
         "module m #(parameter type T = logic) (output T y); assign y = '0; endmodule\n"
         "module top(output [31:0] a, output [63:0] b, output [3:0] c);\n  logic [7:0] v;\n"
         "  m #(.T(type($clog2(8)))) u1 (.y(a));\n  m #(.T(type($time))) u2 (.y(b));\n  m #(.T(type(v[3:0]))) u3 (.y(c));\n"
         "  m #(.T(type($clog2(64)))) u4 (.y(a));\nendmodule\n",
         {},
         {"top", "m(T=integer)", "m(T=reg[63:0])", "m(T=logic[3:0])"}},
        // Two specialisations of one class are two types (their evaluated types look alike).
        {"class_specialisations",
         "class C #(parameter int W = 4); typedef logic [W-1:0] t; endclass\n"
         "module m #(parameter type T = int) (output [15:0] y); assign y = $bits(T::t); endmodule\n"
         "module top(output [15:0] a, b); m #(.T(C#(8))) u (.y(a)); m #(.T(C#(16))) v (.y(b)); endmodule\n",
         {},
         {"top", "m(T=C(W=8))", "m(T=C(W=16))"}},
    };
    // The checks are EXPECT, not ASSERT, so one failing row does not hide the results of the rows
    // after it; the trace names the row in each failure.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = Elaborate(c.source, c.options);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Units(run.out), c.units) << run.out << run.err;
    }
}

// Values whose images agree ("a b" and "a_b") get two copies: Icarus prints both strings
// from the print as from the source.
TEST_F(ParamCopies, DistinctStringsSimulateApart)
{
    // The two programs are needed together: iverilog compiles to a .vvp file, which vvp then runs.
    // Without either, the test is skipped instead of failed.
    if (!HasProgram("iverilog") || !HasProgram("vvp")) GTEST_SKIP() << "iverilog and vvp are needed";
    // The angle brackets mark the lines of interest, so that anything else the simulator writes
    // can be filtered out below. The space and the underscore are the only difference between the
    // two strings, and it vanishes in the copy names, where both read "a_b".
    const std::string source = "module m #(parameter S = \"x\") (output y); initial $display(\"<%s>\", S); assign y = 1'b0; endmodule\n"
                               "module top(output a, b); m #(.S(\"a b\")) u1 (.y(a)); m #(.S(\"a_b\")) u2 (.y(b)); endmodule\n";
    // Leaves the elaborated print in p.v, the second file simulated below.
    const ToolRun run = Elaborate(source, {});
    ASSERT_EQ(run.status, 0) << run.err;
    // The untouched source is written once more as src.v, to be simulated as the reference for
    // p.v.
    Write("src.v", source);
    std::vector<std::string> printed[2];
    const char *const files[2] = {"src.v", "p.v"};
    // Index 0 is the source and index 1 the print; each compiles to its own s0.vvp or s1.vvp.
    for (int i = 0; i < 2; i++) {
        // The && keeps vvp from running after a failed compilation, so the status checked below
        // covers both steps. With -n, vvp ends at a $stop instead of waiting for input.
        const ToolRun sim = RunShell("cd '" + dir + "' && iverilog -g2012 -o s" + std::to_string(i) + ".vvp " + files[i] +
                                     " && vvp -n s" + std::to_string(i) + ".vvp");
        ASSERT_EQ(sim.status, 0) << sim.out << sim.err;
        std::istringstream lines(sim.out);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("<", 0) == 0) printed[i].push_back(line);
        // The initial blocks of u1 and u2 run in no order fixed by the language, so the lines are
        // sorted before they are compared.
        std::sort(printed[i].begin(), printed[i].end());
    }
    // The reference is checked first: a space sorts before an underscore, so "<a b>" comes first.
    // If the elaboration had merged the two units, the print would show one of the strings twice
    // and fail the next check.
    EXPECT_EQ(printed[0], (std::vector<std::string>{"<a b>", "<a_b>"}));
    EXPECT_EQ(printed[1], printed[0]);
}

// Under veri_uniquify_all_blackbox_instances every black-box instance is named by its node:
// instances of a unit holding one (itself or below) get units of their own, even with equal
// values, each naming its black box apart.
TEST_F(ParamCopies, BlackBoxNamesPerNode)
{
    // u and v give equal values and would share m(P=2) without the setting. The module bb is
    // declared nowhere in the source, which makes its instances black boxes; b2 lies directly in
    // the top, beside those reached through m.
    const std::string top = "module top(input a, output y, z, w);\n  m #(.P(2)) u (.a(a), .y(y));\n  m #(.P(2)) v (.a(a), .y(z));\n"
                            "  bb b2 (.a(a), .y(w));\nendmodule\n";
    struct Case {
        const char *name;
        std::string units;
        // The order is that of the printed text, not of the numbers: the top is printed first, and
        // its b2 has number 3.
        std::vector<std::string> printed;  // in order, each once
    } const cases[] = {
        {"direct", "module m #(parameter P = 1) (input a, output y);\n  bb b1 (.a(a), .y(y));\nendmodule\n",
         {"bb_uniq_3 b2 (", "bb_uniq_1 b1 (", "bb_uniq_2 b1 ("}},
        {"below", "module k (input a, output y);\n  bb b1 (.a(a), .y(y));\nendmodule\n"
                  "module m #(parameter P = 1) (input a, output y);\n  k i (.a(a), .y(y));\nendmodule\n",
         {"bb_uniq_3 b2 (", "bb_uniq_1 b1 (", "bb_uniq_2 b1 ("}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The top comes after the units of the row, so both rows use the same instances and differ
        // only in how deep the black box lies below m.
        const ToolRun run = Elaborate(c.units + top, {"--set", "veri_uniquify_all_blackbox_instances=1"});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string print = ReadFile(dir + "/p.v");
        // Carries the position of the last match from one expected text to the next. Each search
        // starts there, so a text printed before its predecessor is not found and the order is
        // checked too. Starting on the match itself does no harm, as the texts of a row differ.
        std::string::size_type at = 0;
        for (const std::string &text : c.printed) {
            // Checked over the whole print, since the ordered search below would accept a text
            // that also appears a second time.
            EXPECT_EQ(CountOf(print, text), 1u) << text << "\n" << print;
            at = print.find(text, at);
            ASSERT_NE(at, std::string::npos) << text << "\n" << print;
        }
        // u and v do not share a unit.
        const std::vector<std::string> units = Units(run.out);
        // A set drops duplicates, so equal sizes mean that no unit name is listed twice.
        EXPECT_EQ(std::set<std::string>(units.begin(), units.end()).size(), units.size()) << run.out;
        // In "direct" the units are the top and two copies of m, 3 in all. In "below" each copy of
        // m needs its own copy of k as well, 1 + 2 + 2 = 5. The black boxes are not counted as
        // units.
        EXPECT_EQ(units.size(), std::string(c.name) == "direct" ? 3u : 5u) << run.out;
    }
}

// Each copy lists its own values; the top's copy takes the -G value.
TEST_F(ParamCopies, ParamValuesPerUnit)
{
    // The value 8 has to reach the top's own copy before its lists are evaluated: u then gets W =
    // 8 and v gets W*2 = 16. With the default 4 they would be 4 and 8.
    const ToolRun run = Elaborate(R"(module sub #(parameter W = 1) (input [W-1:0] a, output [W-1:0] y);
  assign y = a;
endmodule
module top #(parameter W = 4) (input [W-1:0] a, output [W-1:0] y, output [2*W-1:0] z);
  sub #(.W(W)) u (.a(a), .y(y));
  sub #(W*2) v (.a({a, a}), .y(z));
endmodule
)",
                                  {"-G", "W=8"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Unit and param lines are kept together in their printed order, because a param line belongs
    // to the unit line before it. The number after the name is the width in bits, followed by the
    // value in binary.
    std::string values;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("unit ", 0) == 0 || line.rfind("param ", 0) == 0) values += line + "\n";
    EXPECT_EQ(values, "unit top(W=8)\nparam W 32 00000000000000000000000000001000\n"
                       "unit sub(W=8)\nparam W 32 00000000000000000000000000001000\n"
                       "unit sub(W=16)\nparam W 32 00000000000000000000000000010000\n");
    // No list is left and the print holds the copies only.
    const std::string print = ReadFile(dir + "/p.v");
    EXPECT_FALSE(Has(print, "#(.W(W))")) << print;
    // The trailing space matters: a copy has a name such as top(W=8), so "module top " can match
    // only a unit that kept its plain name.
    EXPECT_FALSE(Has(print, "module top ")) << print;
    EXPECT_FALSE(Has(print, "module sub ")) << print;
}

// A copy's items are expanded with the values its instances gave, of whatever kind and
// type the parameter has: each row's generate condition holds only for the given value at
// the parameter's own width and signedness.
TEST_F(ParamCopies, CopiesExpandWithTheirGivenValues)
{
    // A row describes one override twice: through the generate condition, which must see the value
    // while the items are expanded, and through the param lines, which show the value stored.
    struct Row {
        const char *params;
        const char *list;
        const char *condition;
        const char *values;  // the copy's param lines
    };
    // The values are converted to the parameter's type before the condition sees them. 300 is
    // 1_0010_1100 in binary; an 8-bit P keeps 00101100, which is 44. 4'b1010 in a signed 4-bit P
    // is -6. In the type rows, T is applied first: -3 as a byte is 8'hFD, and 5'h1f as logic [3:0]
    // is 4'hF. A type parameter is listed with "none" in place of a value.
    const Row rows[] = {
        {"parameter P = 1", ".P(-3)", "P < 0 && P == -3", "param P 32 11111111111111111111111111111101\n"},
        {"parameter [7:0] P = 1", ".P(300)", "P == 44 && !(P < 0)", "param P 8 00101100\n"},
        {"parameter signed [3:0] P = 1", ".P(4'b1010)", "P < 0 && P == -6", "param P 4 1010\n"},
        {"parameter real P = 1.0", ".P(2.5)", "P > 2.4 && P < 2.6", "param P real 2.5\n"},
        {"parameter string S = \"x\"", ".S(\"a b\")", "S == \"a b\"", "param S string \"a b\"\n"},
        {"parameter A = 1, parameter [3:0] B = 2", ".A(7), .B(3)", "A == 7 && B == 3 && $bits(B) == 4",
         "param A 32 00000000000000000000000000000111\nparam B 4 0011\n"},
        {"parameter type T = int, parameter T P = 0", ".T(byte), .P(-3)", "P == 8'hFD && $bits(P) == 8",
         "param T none\nparam P 8 11111101\n"},
        {"parameter type T = int, parameter T P = 0", ".T(logic [3:0]), .P(5'h1f)", "{P} == 4'hF",
         "param T none\nparam P 4 1111\n"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.params);
        // The condition selects one of two branches that drive y with different constants, so the
        // constant left in the print tells which way it was decided.
        const std::string source = std::string("module m #(") + row.params + ") (output y);\n  if (" + row.condition +
                                   ") begin : yes\n    assign y = 1'b1;\n  end else begin : no\n    assign y = 1'b0;\n  end\n"
                                   "endmodule\nmodule top(output y);\n  m #(" + row.list + ") u (.y(y));\nendmodule\n";
        const ToolRun run = Elaborate(source, {});
        ASSERT_EQ(run.status, 0) << run.err;
        std::string values;
        std::istringstream lines(run.out);
        // True while the lines read belong to a copy of m. Each unit line sets it anew, so the
        // param lines of another unit are left out; testing for "unit m" is enough because the
        // only other unit is the top.
        bool in_copy = false;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("unit ", 0) == 0) in_copy = line.rfind("unit m", 0) == 0;
            else if (in_copy && line.rfind("param ", 0) == 0) values += line + "\n";
        }
        EXPECT_EQ(values, row.values);
        const std::string print = ReadFile(dir + "/p.v");
        // Both checks are needed: the first shows that the true branch was expanded, the second
        // that the other branch is gone. A print keeping the generate construct unresolved would
        // pass the first alone.
        EXPECT_TRUE(Has(print, "assign y = 1'b1")) << print;
        EXPECT_FALSE(Has(print, "assign y = 1'b0")) << print;
    }
}

// A -G value that does not read as an expression is a usage error.
TEST_F(ParamCopies, UnreadableTopValue)
{
    // The parenthesis in "(3" is never closed, so the text cannot be parsed as an expression.
    const ToolRun run = Elaborate("module top #(parameter W = 1) (output [3:0] y); assign y = W; endmodule\n", {"-G", "W=(3"});
    // Status 2 sets a wrong command line apart from status 1, which the tests below expect for
    // errors in the design.
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_TRUE(Has(run.err, "cannot read the value '(3' of -G W")) << run.err;
}

// A failed run leaves no copy: the units and their lists stay as analysed.
TEST_F(ParamCopies, FailedRunLeavesNoCopy)
{
    // u1's list is valid and would make m(P=4); u2 names a parameter Q that m does not have. The
    // good instance comes first, so the test shows that its copy is not kept when a later list
    // fails.
    const ToolRun run = Elaborate(R"(module m #(parameter P = 1) (output [3:0] y);
  assign y = P;
endmodule
module top(output [3:0] a, b);
  m #(.P(4)) u1 (.y(a));
  m #(.Q(5)) u2 (.y(b));
endmodule
)",
                                  {});
    EXPECT_EQ(run.status, 1);
    // Both output streams are joined, so the check does not depend on which of them carries the
    // message.
    EXPECT_TRUE(Has(run.err + run.out, "(VERI-1184)")) << run.err;
    // The print is expected after a failed run too; it must show the instance with its original
    // list and no unit named by a value.
    const std::string print = ReadFile(dir + "/p.v");
    EXPECT_TRUE(Has(print, "m #(.P(4)) u1")) << print;
    EXPECT_FALSE(Has(print, "m(P=4)")) << print;
}

// A run failing after a bind put a re-pointed instance into a copy (the instance taken out
// again, deleted) leaves the units as analysed, touching nothing deleted (sanitizers).
TEST_F(ParamCopies, FailedRunAfterABoundCopy)
{
    // The list #(8) calls for a copy of c, and the first bind adds to c an instance k whose own
    // value W depends on that copy. The second bind names a target that does not exist and fails
    // the run, at a point where there is already something to undo.
    const ToolRun run = Elaborate(R"(module chk #(parameter W = 1) (input [W-1:0] d); endmodule
module c #(parameter W = 4) (input [W-1:0] d); endmodule
module top(input [7:0] d); c #(8) u (.d(d)); endmodule
bind c chk #(.W(W)) k (.d(d));
bind top.nosuch chk k2 (.d(d));
)",
                                  {});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_TRUE(Has(run.err + run.out, "'top.nosuch' is not declared (VERI-1128)")) << run.err;
    // Memory error reports of a sanitizer build carry the word "Sanitizer" in their heading, for
    // example AddressSanitizer. In a build without one, this line checks nothing more than the
    // absence of that word.
    EXPECT_FALSE(Has(run.err, "Sanitizer")) << run.err;
    const std::string print = ReadFile(dir + "/p.v");
    // The instance must again name c with its original list, and the copy made for W = 8 must not
    // be printed.
    EXPECT_TRUE(Has(print, "c #(8) u (.d(d))")) << print;
    EXPECT_FALSE(Has(print, "c(W=8)")) << print;
}

// Limits are tested from both sides. With veri_max_array_size=4 the limit is 2**4 = 16 bits: 17'd5
// is refused and 16'd5 accepted. In a 2-bit enum, A to D take 0 to 3 and pass, while a fifth
// literal would need 4 and is refused. In enum_per_instance, P = 3 makes B 4 and P = 2 makes it 3,
// so two copies give a single message.
TEST_F(ParamCopies, ListAndEvaluationMessages)
{
    // A replication of 2**23 + 1 bits, refused with no size option set. It is spelled as an
    // expression so that the source stays short.
    const std::string wider = "{(2**23+1){1'b1}}";
    struct Case {
        const char *name;
        std::string source;
        std::vector<std::string> options;
        // Either the bare message number or a longer piece of the text, where the numbers inside
        // the message matter too. '{2{1, 2, 3}} must be counted as 2 * 3 = 6 elements.
        // '{2147483647{1, 2}} stands for 4294967294, and the count expected in its message is
        // 2147483647.
        const char *id;  // the message, exactly once
        // 0 where the tool reports the matter and still finishes, as for a list with too many
        // values; 1 where the message is an error that fails the run.
        int status;
    } const cases[] = {
        {"too_many",
         "module m #(parameter A = 1, B = 2) (output y); assign y = 0; endmodule\n"
         "module top(output y); m #(1, 2, 3) u (.y(y)); endmodule\n",
         {}, "(VERI-1150)", 0},
        {"no_parameters",
         "module m(output y); assign y = 0; endmodule\nmodule top(output y); m #(1) u (.y(y)); endmodule\n",
         {}, "(VERI-1071)", 0},
        {"missing_name",
         "module m #(parameter A = 1) (output y); assign y = 0; endmodule\n"
         "module top(output y); m #(.Z(1)) u (.y(y)); endmodule\n",
         {}, "(VERI-1184)", 1},
        {"missing_name_interface",
         "interface i #(parameter A = 1); endinterface\nmodule top; i #(.Z(1)) u (); endmodule\n",
         {}, "(VERI-2065)", 1},
        {"localparam_named",
         "module m #(parameter A = 1) (output y); localparam L = 2; assign y = 0; endmodule\n"
         "module top(output y); m #(.L(1)) u (.y(y)); endmodule\n",
         {}, "(VERI-1196)", 1},
        {"not_a_parameter",
         "module m #(parameter A = 1) (output y); wire w; assign y = 0; endmodule\n"
         "module top(output y); m #(.w(1)) u (.y(y)); endmodule\n",
         {}, "(VERI-1262)", 1},
        {"type_as_value",
         "module m #(parameter A = 1) (output y); assign y = 0; endmodule\n"
         "module top #(parameter type T = bit) (output y); m #(.A(T)) u (.y(y)); endmodule\n",
         {}, "(VERI-1159)", 1},
        {"value_for_type",
         "module m #(parameter type T = bit) (output y); assign y = 0; endmodule\n"
         "module top(output y); m #(.T(3)) u (.y(y)); endmodule\n",
         {}, "(VERI-1309)", 1},
        {"no_default",
         "module m #(parameter A) (output y); assign y = 0; endmodule\nmodule top(output y); m u (.y(y)); endmodule\n",
         {}, "(VERI-1794)", 1},
        {"too_wide",
         "module m #(parameter A = 1) (output y); assign y = 0; endmodule\n"
         "module top(output y); m #(.A(" + wider + ")) u (.y(y)); endmodule\n",
         {}, "(VERI-1820)", 1},
        // A replicated pattern is counted against the parameter's type (in 64 bits, before the
        // size limit), not read as a concatenation of any length.
        {"replicated_pattern_count",
         "module m #(parameter int P [4] = '{default: 0}) (output y); assign y = P[0][0]; endmodule\n"
         "module top(output y); m #(.P('{2{1, 2, 3}})) u (.y(y)); endmodule\n",
         {}, "ERROR: expression has 6 elements; expected 4 (VERI-1479)", 1},
        {"replicated_pattern_huge_count",
         "module m #(parameter type T = int, parameter T P = '{default: 0}) (output y); assign y = P[0][0]; endmodule\n"
         "module top(output y); typedef int a4_t [4]; m #(.T(a4_t), .P('{2147483647{1, 2}})) u (.y(y)); endmodule\n",
         {}, "ERROR: expression has 2147483647 elements; expected 4 (VERI-1479)", 1},
        {"size_limit_read",
         "module m #(parameter A = 1) (output y); assign y = 0; endmodule\n"
         "module top(output y); m #(.A(17'd5)) u (.y(y)); endmodule\n",
         {"--set", "veri_max_array_size=4"}, "expression size is larger than 2**4 bits", 1},
        // A limit past 31 acts as 31: 2**31 + 1 bits are refused at once, never built.
        {"size_limit_capped",
         "module m #(parameter A = 1) (output y); assign y = 0; endmodule\n"
         "module top(output y); m #(.A({{1073741824{1'b1}}, {1073741824{1'b1}}, 1'b1})) u (.y(y)); endmodule\n",
         {"--set", "veri_max_array_size=40"}, "expression size is larger than 2**31 bits (VERI-1820)", 1},
        {"enum_xz_in_two_state", "module top(output y); typedef enum bit [1:0] {A = 2'b1x} e; assign y = 0; endmodule\n",
         {}, "(VERI-1259)", 1},
        {"enum_implicit_after_xz", "module top(output y); typedef enum logic [1:0] {A = 2'bx0, B} e; assign y = 0; endmodule\n",
         {}, "(VERI-1260)", 1},
        {"enum_implicit_past_range", "module top(output y); typedef enum bit [1:0] {A = 3, B} e; assign y = 0; endmodule\n",
         {}, "(VERI-1628)", 1},
        {"enum_duplicate", "module top(output y); typedef enum int {A = 1, B = 1} e; assign y = 0; endmodule\n",
         {}, "(VERI-1319)", 1},
        // Literals without any value count from 0.
        {"enum_implicit_from_zero_past_range",
         "module top(output y); typedef enum logic [1:0] {A, B, C, D, E} e; assign y = 0; endmodule\n", {}, "(VERI-1628)", 1},
        {"enum_implicit_from_zero_in_range",
         "module top(output y); typedef enum logic [1:0] {A, B, C, D} e; assign y = 0; endmodule\n", {}, "(VERI-1018)", 0},
        {"enum_implicit_from_zero_duplicate", "module top(output y); typedef enum int {A, B = 0} e; assign y = 0; endmodule\n",
         {}, "(VERI-1319)", 1},
        {"enum_width", "module top(output y); typedef enum logic [3:0] {A = 3'd1} e; assign y = 0; endmodule\n",
         {}, "width (3) must match enum width (4)", 1},
        // The values of the instance's own parameters: only the copy with P = 3 runs past the range.
        {"enum_per_instance",
         "module m #(parameter P = 1) (output y); typedef enum bit [1:0] {A = P, B} e; assign y = 0; endmodule\n"
         "module top(output a, b); m #(.P(3)) u1 (.y(a)); m #(.P(2)) u2 (.y(b)); endmodule\n",
         {}, "(VERI-1628)", 1},
        // Values coming back to themselves through other instances' values: one report per cycle.
        {"list_cycle_of_two",
         "module m #(parameter P = 1) (output [7:0] y); assign y = P; endmodule\n"
         "module top(output [7:0] y, z); m #(.P(v.P + 1)) u (.y(y)); m #(.P(u.P + 1)) v (.y(z)); endmodule\n",
         {}, "(VERI-1219)", 1},
        {"list_cycle_of_three",
         "module m #(parameter P = 1) (output [7:0] y); assign y = P; endmodule\n"
         "module top(output [7:0] y, z, x); m #(.P(v.P + 1)) u (.y(y)); m #(w.P) v (.y(z)); m #(.P(u.P * 2)) w (.y(x)); endmodule\n",
         {}, "(VERI-1219)", 1},
        {"defparam_cycle_of_two",
         "module m #(parameter P = 1) (output [7:0] y); assign y = P; endmodule\n"
         "module top(output [7:0] y, z); m u (.y(y)); m v (.y(z)); defparam u.P = v.P + 1; defparam v.P = u.P + 1; endmodule\n",
         {}, "(VERI-1219)", 1},
        {"size_at_limit",
         "module m #(parameter A = 1) (output y); assign y = 0; endmodule\n"
         "module top(output y); m #(.A(16'd5)) u (.y(y)); endmodule\n",
         {"--set", "veri_max_array_size=4"}, "(VERI-1018)", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = Elaborate(c.source, c.options);
        EXPECT_EQ(run.status, c.status) << run.out << run.err;
        // Exactly one occurrence is asked for, so the same fault reported again for another
        // instance or on a second pass fails the row. This is what checks the two-step and
        // three-step cycles for a single report each.
        EXPECT_EQ(CountOf(run.out + run.err, c.id), 1u) << run.out << run.err;
    }
}

// Checks of a unit's items that only its copies meet (no instance keeps the unit as it is):
// a genvar named outside a generate construct, a system task naming the unit copied, a
// package the copies alone use that names into the design, a virtual interface's modport,
// enumerations under the copy's values. The line expected appears that often.
TEST_F(ParamCopies, ChecksOfCopiedItems)
{
    // Both instances override the default of 1, so m itself is never instantiated and its items
    // are met in the copies m(P=2) and m(P=3) only. The text is appended after the units of each
    // row, which keeps the line numbers in the expected messages counted from the row's own
    // source.
    const std::string top = "module top(output [3:0] y, z);\n  m #(.P(2)) u (.y(y));\n  m #(.P(3)) v (.y(z));\nendmodule\n";
    struct Case {
        const char *name;
        std::string source;
        // In the $dumpvars row, the space before the closing parenthesis belongs to the name: an
        // escaped Verilog identifier starts with a backslash and ends at white space.
        const char *line;  // in the messages, or in the print when print is set
        // 0 means that the text must not appear. Where it is 1, a message about an item found in
        // both copies, such as the misplaced genvar, must still be given once and not once per
        // copy.
        unsigned count;
        bool print;
        int status;
    } const cases[] = {
        {"genvar_outside_generate",
         "module m #(parameter P = 1) (output [3:0] y);\n  genvar i;\n  assign y = P + i;\nendmodule\n" + top,
         "src.sv(3): ERROR: invalid context for genvar 'i' (VERI-1289)", 1, false, 1},
        {"genvar_inside_generate",
         "module m #(parameter P = 1) (output [3:0] y);\n  for (genvar i = 0; i < 4; i++) assign y[i] = P[i];\nendmodule\n" + top,
         "(VERI-1289)", 0, false, 0},
        {"task_names_copied_unit",
         "module m #(parameter P = 1) (output [3:0] y);\n  assign y = P;\n  initial $dumpvars(0, m);\nendmodule\n" + top,
         "$dumpvars (0,\\m(P=3) )", 1, true, 0},
        {"package_of_copies_names_design",
         "package use_pk; function automatic logic [3:0] h(); return top.y; endfunction endpackage\n"
         "module m #(parameter P = 1) (output [3:0] y);\n  assign y = use_pk::h() + P;\nendmodule\n" + top,
         "src.sv(1): ERROR: hierarchical reference from package 'use_pk' into module 'top' is not allowed (VERI-2258)", 1,
         false, 1},
        {"virtual_interface_modport",
         "interface bus_if; logic d; modport mp(input d); endinterface\n"
         "module m #(parameter P = 1) (output [3:0] y);\n  virtual bus_if.nosuch v;\n  assign y = P;\nendmodule\n" + top,
         "src.sv(3): ERROR: modport 'nosuch' is not defined inside interface 'bus_if' (VERI-2063)", 1, false, 1},
        {"enum_past_range_in_copy",
         "module m #(parameter P = 1) (output [3:0] y);\n  typedef enum bit [1:0] {A = P, B} e;\n  assign y = 0;\nendmodule\n" + top,
         "src.sv(2): ERROR: enum member 'B' has a value that is outside the representable range of the enum (VERI-1628)", 1,
         false, 1},
        // A value out of range is not also a duplicate of the value it wraps to.
        {"enum_past_range_no_duplicate",
         "module m #(parameter P = 1) (output [3:0] y);\n  typedef enum logic [1:0] {A = P - 2, B, C, D, E} e;\n"
         "  assign y = 0;\nendmodule\n" + top,
         "(VERI-1319)", 0, false, 1},
    };
    // The enum rows depend on the copy. With A = P, P = 2 gives B = 3 and fits two bits, while P =
    // 3 gives B = 4 and is the one error. With A = P - 2 and P = 2, the literals run from 0 to 4;
    // 4 cut to two bits would equal A's 0, but must not be reported as a duplicate.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = Elaborate(c.source, {});
        EXPECT_EQ(run.status, c.status) << run.out << run.err;
        // Only one of the two texts is searched, so a row about the print is not satisfied by a
        // message quoting the same name.
        const std::string text = c.print ? ReadFile(dir + "/p.v") : run.out + run.err;
        EXPECT_EQ(CountOf(text, c.line), c.count) << text;
    }
}

// ---- The Yosys judge ----

struct JudgeCase {
    // Also the prefix of the case's files, put into the Yosys script without quotes, so it has to
    // be unique in the table and free of spaces.
    const char *name;
    // Null means the source of the nearest earlier entry that has one, so the same design can be
    // judged under other values. The first entry must have a source.
    const char *source;
    // Passed to the tool as -G options and to Yosys as chparam commands; both sides must get the
    // same values or the designs would differ.
    std::vector<std::pair<std::string, std::string>> values;  // -G NAME=VALUE, in order
};

// The values are chosen to reach different copies. In "generate", N = 3 gives leaf K = 2, 3 and 4
// from the loop and K = 9 from the branch big; N = 1 gives K = 2 alone and takes the other branch.
// In "nested", W = 5 makes mid 6 wide and its leaf 12, while m2 keeps mid's default 2 with a leaf
// of 4. YosysJudgeCatchesAChangedCondition uses the entry at index 2, so entries added before it
// would shift that index.
const JudgeCase kJudgeCases[] = {
    {"widths", R"(module sub #(parameter W = 1) (input [W-1:0] a, output [W-1:0] y);
  localparam D = W * 2;
  wire [D-1:0] t = {a, ~a};
  assign y = t[D-1:W] ^ t[W-1:0];
endmodule
module top #(parameter W = 4) (input [W-1:0] a, output [W-1:0] y, output [2*W-1:0] z);
  sub #(.W(W)) u (.a(a), .y(y));
  sub #(W*2) v (.a({a, a}), .y(z));
endmodule
)",
     {{"W", "3"}}},
    {"widths_8", nullptr, {{"W", "8"}}},
    {"generate", R"(module leaf #(parameter K = 1) (input [7:0] a, output [7:0] y);
  assign y = a + K;
endmodule
module top #(parameter N = 2) (input [7:0] a, output [7:0] y, output [7:0] z);
  wire [7:0] c [0:N];
  assign c[0] = a;
  genvar i;
  for (i = 0; i < N; i = i + 1) begin : g
    leaf #(.K(i + 2)) l (.a(c[i]), .y(c[i+1]));
  end
  assign y = c[N];
  if (N > 2) begin : big
    leaf #(.K(N * 3)) b (.a(a), .y(z));
  end else begin : little
    assign z = ~a;
  end
endmodule
)",
     {{"N", "3"}}},
    {"generate_1", nullptr, {{"N", "1"}}},
    {"clog2_typed_two", R"(module cnt #(parameter D = 2, parameter [3:0] K = 4'd1, parameter U = 7)
  (input [$clog2(D)-1:0] a, output [$clog2(D)+3:0] y);
  assign y = {K, a} + U;
endmodule
module top #(parameter D = 4, parameter [3:0] K = 4'd3) (input [$clog2(D)-1:0] a, output [$clog2(D)+3:0] y, output [$clog2(2*D)+3:0] z);
  cnt #(.D(D), .K(K)) c1 (.a(a), .y(y));
  cnt #(.U(2), .D(D * 2), .K(K + 1)) c2 (.a({1'b0, a}), .y(z));
endmodule
)",
     {{"D", "16"}, {"K", "9"}}},
    {"nested", R"(module leaf #(parameter W = 1) (input [W-1:0] a, output [W-1:0] y);
  assign y = {a[0], a[W-1:1]};
endmodule
module mid #(parameter W = 2) (input [W-1:0] a, output [2*W-1:0] y);
  leaf #(W*2) l (.a({a, ~a}), .y(y));
endmodule
module top #(parameter W = 3) (input [W:0] a, output [2*W+1:0] y, output [3:0] z);
  mid #(.W(W+1)) m1 (.a(a), .y(y));
  mid m2 (.a(a[1:0]), .y(z));
endmodule
)",
     {{"W", "5"}}},
};

// Steps back from entry i to the nearest one with a source. The index is unsigned and has no lower
// check: the loop ends because entry 0 has a source.
const char *SourceOf(size_t i)
{
    while (!kJudgeCases[i].source) i--;
    return kJudgeCases[i].source;
}

// The modules Yosys lists for the base unit (its $paramod modules and the unit itself), and
// the units of the print for it.
size_t YosysCount(const std::string &ls, const std::string &base)
{
    size_t n = 0;
    std::istringstream lines(ls);
    for (std::string line; std::getline(lines, line);) {
        // Drops the indentation of the listing. On a blank line find_first_not_of returns npos;
        // min turns that into the line's length, so substr gives an empty name instead of
        // throwing.
        const std::string name = line.substr(std::min(line.find_first_not_of(' '), line.size()));
        // Long parameter sets are named by a hash: $paramod$HASH\base.
        const std::string tail = "\\" + base;
        // The size test comes first so that the subtraction in compare cannot wrap below zero. The
        // tail includes the backslash, so for the base "sub" a hashed module of a unit named
        // "xsub" is not counted.
        const bool hashed = name.rfind("$paramod$", 0) == 0 && name.size() > tail.size() &&
                            name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
        if (name == base || name.rfind("$paramod\\" + base + "\\", 0) == 0 || hashed) n++;
    }
    return n;
}

// The counterpart of YosysCount for the tool's naming: sub, sub(W=3) and sub_default all count for
// the base "sub". The parenthesis keeps out other units with the same beginning. Numbered names
// such as sub_2 are not counted, so a judged design must not lead to them.
size_t PrintCount(const std::string &ls, const std::string &base)
{
    size_t n = 0;
    std::istringstream lines(ls);
    for (std::string line; std::getline(lines, line);) {
        const std::string name = line.substr(std::min(line.find_first_not_of(' '), line.size()));
        if (name == base || name.rfind(base + "(", 0) == 0 || name == base + "_default") n++;
    }
    return n;
}

TEST_F(ParamCopies, YosysChparamJudge)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is needed";
    // The commands of all cases are gathered into one script, so Yosys is started once, after the
    // tool has run for each case.
    std::string script;
    std::vector<std::string> names;
    for (size_t i = 0; i < sizeof kJudgeCases / sizeof kJudgeCases[0]; i++) {
        const JudgeCase &c = kJudgeCases[i];
        SCOPED_TRACE(c.name);
        // File names carry the case's name because the files of every case must still be there
        // when the script runs after the loop.
        const std::string src = Write(std::string(c.name) + "_src.sv", SourceOf(i));
        const std::string print = dir + "/" + c.name + "_p.v";
        std::vector<std::string> args = {"-m", "sv2017"};
        // chparam sets the values on the unelaborated source, so Yosys derives its own modules
        // from the same numbers that the tool gets through -G.
        std::string chparam;
        for (const auto &[name, value] : c.values) {
            args.insert(args.end(), {"-G", name + "=" + value});
            chparam += "chparam -set " + name + " " + value + " top\n";
        }
        // The unit list is not requested here; the units are counted from what Yosys lists for the
        // print.
        args.insert(args.end(), {"--elaborate-static", "--top", "top", "--print", print, src});
        const ToolRun run = RunTool(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string n = c.name;
        // "gold" is the source elaborated by Yosys, "gate" the tool's print. Each ls is taken
        // before flatten, which would dissolve the submodules to be counted. Stashing also clears
        // the current design, so the print is read into an empty one. The print needs -auto-top
        // because its top may be named top(W=3). The select assertion demands that Yosys derives
        // no module from the print, meaning no overrides are left in it. equiv_status -assert
        // fails the run if any pair of signals stays unproven.
        script += "log CASE " + n + "\ndesign -reset\nread_verilog -sv " + src + "\n" + chparam + "hierarchy -top top" +
                  "\ntee -q -o " + n + "_gold.ls ls\nproc\nflatten\nrename -top gold\ndesign -stash gold\n"
                  "read_verilog -sv " + print + "\nhierarchy -auto-top\ntee -q -o " + n + "_gate.ls ls\n"
                  "select -assert-none $paramod*\nproc\nflatten\nrename -top gate\ndesign -stash gate\n"
                  "design -copy-from gold -as gold gold\ndesign -copy-from gate -as gate gate\n"
                  "equiv_make gold gate equiv\nhierarchy -top equiv\nequiv_simple\nequiv_induct\nequiv_status -assert\n";
        names.push_back(n);
    }
    WriteFile(dir + "/judge.ys", script);
    std::string log;
    // Yosys runs in the test's directory because the script names its listings by relative paths.
    // One failing case ends the script, and the listings read below may then not exist, hence
    // ASSERT.
    ASSERT_EQ(RunTool(dir, "yosys -q -s judge.ys", &log), 0) << log;
    // Copies against the modules Yosys derives, per base unit.
    for (const std::string &n : names) {
        SCOPED_TRACE(n);
        const std::string gold = ReadFile(dir + "/" + n + "_gold.ls");
        const std::string gate = ReadFile(dir + "/" + n + "_gate.ls");
        // Equivalence alone would not notice a needless or wrongly shared copy, so the counts are
        // compared too. For "widths" with W = 3, both sides have two modules for sub, of widths 3
        // and 6. A base that a case does not use counts 0 on both sides. A new unit name in the
        // table has to be added to this list to be compared.
        for (const char *base : {"sub", "leaf", "cnt", "mid"}) EXPECT_EQ(YosysCount(gold, base), PrintCount(gate, base)) << base << "\n" << gold << gate;
    }
}

// The judge catches a print that differs: a source with one condition changed.
TEST_F(ParamCopies, YosysJudgeCatchesAChangedCondition)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is needed";
    // Index 2 is the "generate" case, which holds the condition replaced below; if the text were
    // not found, replace would throw on the position npos.
    std::string changed = kJudgeCases[2].source;
    const std::string from = "if (N > 2)";
    // At N = 3 the two conditions disagree: N > 2 takes the branch big, where z is a + 9, and N >
    // 3 takes little, where z is ~a. At N = 1 they would agree and the change would have no
    // effect.
    changed.replace(changed.find(from), from.size(), "if (N > 3)");
    const std::string src = Write("gold.sv", kJudgeCases[2].source);
    const std::string other = Write("changed.sv", changed);
    const std::string print = dir + "/p.v";
    // The tool elaborates the changed source, while the script below reads the unchanged one as
    // gold. The changed source is valid by itself, so this run has to succeed.
    const ToolRun run = RunTool({"-m", "sv2017", "-G", "N=3", "--elaborate-static", "--top", "top", "--print", print, other});
    ASSERT_EQ(run.status, 0) << run.err;
    // The same proof as in YosysChparamJudge, without the listings and the $paramod assertion, as
    // only the comparison of the two designs is of interest here.
    WriteFile(dir + "/judge.ys", "read_verilog -sv " + src + "\nchparam -set N 3 top\nhierarchy -top top\nproc\nflatten\nrename -top gold\n"
                                 "design -stash gold\nread_verilog -sv " + print + "\nhierarchy -auto-top\nproc\nflatten\n"
                                 "rename -top gate\ndesign -stash gate\ndesign -copy-from gold -as gold gold\n"
                                 "design -copy-from gate -as gate gate\nequiv_make gold gate equiv\nhierarchy -top equiv\n"
                                 "equiv_simple\nequiv_induct\nequiv_status -assert\n");
    std::string log;
    // z differs between the two designs, so its equivalence cannot be proven and equiv_status
    // -assert must end Yosys with a non-zero status.
    EXPECT_NE(RunTool(dir, "yosys -q -s judge.ys", &log), 0) << log;
}

} // namespace
