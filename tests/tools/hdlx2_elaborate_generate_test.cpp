// Generate constructs in RTL elaboration through `hdlx2 --elaborate`: loops (nested,
// labelled or not, counting down), if- and case-generates with instances, assignments and
// always blocks inside, whose written netlists Yosys proves equal to their sources while a
// changed source is refuted, and gate primitives (1 to 4 inputs, several outputs, arrays,
// wired outputs); the generated scopes in the --hier paths, the iteration limits of one loop
// and of a whole unit, gate terminal widths, and nesting too deep for a small stack.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

struct Design {
    const char *name;
    const char *source;       // the top is "top"
    bool has_state;           // registers: proven by induction
    const char *mutate_from;  // a change of the reference the netlist must not match
    const char *mutate_to;
    // The same behaviour written for the judge where it cannot read the source (gate
    // arrays); null: the source itself.
    const char *reference = nullptr;
};

std::string ReferenceOf(const Design &d) { return d.reference ? d.reference : d.source; }

const Design kDesigns[] = {
    {"labelled_loop_reverses",
     "module top(input [7:0] a, output [7:0] y);\n"
     "  genvar i;\n"
     "  for (i = 0; i < 8; i = i + 1) begin : g\n"
     "    wire t;\n"
     "    assign t = a[7 - i];\n"
     "    assign y[i] = t;\n"
     "  end\n"
     "endmodule\n",
     false, "a[7 - i]", "a[i]"},
    {"nested_loops_xor_matrix",
     "module top(input [3:0] a, input [3:0] b, output [15:0] y);\n"
     "  genvar i, j;\n"
     "  generate\n"
     "    for (i = 0; i < 4; i = i + 1) begin\n"
     "      for (j = 0; j < 4; j = j + 1) begin : col\n"
     "        wire w = a[i] ^ b[j];\n"
     "        assign y[i * 4 + j] = w;\n"
     "      end\n"
     "    end\n"
     "  endgenerate\n"
     "endmodule\n",
     false, "a[i] ^ b[j]", "a[j] ^ b[i]"},
    {"down_counting_instances",
     "module leaf #(parameter K = 0) (input [3:0] a, output [3:0] y);\n"
     "  assign y = a + K;\n"
     "endmodule\n"
     "module top(input [3:0] a, output [15:0] y);\n"
     "  genvar i;\n"
     "  for (i = 3; i >= 0; i = i - 1) begin : blk\n"
     "    if (i % 2 == 0) begin : even\n"
     "      leaf #(.K(i)) u(.a(a), .y(y[i * 4 +: 4]));\n"
     "    end else begin : odd\n"
     "      assign y[i * 4 +: 4] = ~a;\n"
     "    end\n"
     "  end\n"
     "endmodule\n",
     false, "i % 2 == 0", "i % 2 == 1"},
    {"else_if_chain_on_parameter",
     "module top #(parameter W = 3) (input [3:0] a, input [3:0] b, output [3:0] y);\n"
     "  if (W == 1) begin : one\n"
     "    assign y = a;\n"
     "  end else if (W == 3) begin : three\n"
     "    assign y = a & b;\n"
     "  end else begin : other\n"
     "    assign y = a | b;\n"
     "  end\n"
     "endmodule\n",
     false, "a & b", "a ^ b"},
    {"unknown_condition_takes_else",
     "module top(input [3:0] a, output [3:0] y);\n"
     "  if (1'bx) assign y = a;\n"
     "  else assign y = ~a;\n"
     "endmodule\n",
     false, "~a;", "a;"},
    {"casez_generate",
     "module top #(parameter [1:0] M = 2'd3) (input [3:0] a, input [3:0] b, output [3:0] y);\n"
     "  case (M)\n"
     "    2'b0?: begin : low assign y = a + b; end\n"
     "    2'b10: begin : mid assign y = a - b; end\n"
     "    default: begin : high assign y = a * b; end\n"
     "  endcase\n"
     "endmodule\n",
     false, "a * b", "a + b"},
    {"case_generate_items_and_default",
     "module top(input [3:0] a, output [3:0] y, output [3:0] z);\n"
     "  localparam P = 2;\n"
     "  case (P)\n"
     "    0, 1: assign y = 0;\n"
     "    2: assign y = a << 1;\n"
     "    default: assign y = a;\n"
     "  endcase\n"
     "  case (P + 5)\n"
     "    1: assign z = a;\n"
     "    default: assign z = a >> 1;\n"
     "  endcase\n"
     "endmodule\n",
     false, "a << 1", "a << 2"},
    {"genvar_in_loop_widths_and_localparams",
     "module top(input [7:0] a, output [7:0] y, output [3:0] z);\n"
     "  for (genvar i = 0; i < 4; i++) begin : g\n"
     "    localparam P = i * 2;\n"
     "    assign y[P +: 2] = {a[P], a[P + 1]};\n"
     "  end\n"
     "  genvar k;\n"
     "  for (k = 0; k < 4; k = k + 1) begin : h\n"
     "    wire [k:0] w;\n"
     "    assign w = a[k:0];\n"
     "    assign z[k] = ^w;\n"
     "  end\n"
     "endmodule\n",
     false, "wire [k:0] w", "wire [0:0] w"},
    {"always_blocks_per_iteration",
     "module top(input [3:0] a, input [3:0] b, output reg [3:0] y);\n"
     "  genvar i;\n"
     "  for (i = 0; i < 4; i++) begin : bit_\n"
     "    always @* if (a[i]) y[i] = b[3 - i]; else y[i] = b[i];\n"
     "  end\n"
     "endmodule\n",
     false, "b[3 - i]", "~b[3 - i]"},
    {"registers_in_generate",
     "module top(input clk, input rst, input [3:0] a, output reg [3:0] y);\n"
     "  genvar i;\n"
     "  for (i = 0; i < 4; i = i + 1) begin : r\n"
     "    always @(posedge clk or posedge rst)\n"
     "      if (rst) y[i] <= i % 2; else y[i] <= a[i] ^ y[(i + 1) % 4];\n"
     "  end\n"
     "endmodule\n",
     true, "<= i % 2", "<= 0"},
    // Gate primitives.
    {"gates_one_to_four_inputs",
     "module top(input [3:0] a, input [3:0] b, output [5:0] y);\n"
     "  and g1 (y[0], a[0]);\n"
     "  nand g2 (y[1], a[0], a[1], a[2], a[3]);\n"
     "  xnor g3 (y[2], a[1], b[1], b[2]);\n"
     "  or (y[3], a[2], b[2]);\n"
     "  nor (y[4], b[3]);\n"
     "  xor (y[5], a[3], b[0], a[1], b[2]);\n"
     "endmodule\n",
     false, "nand g2", "and g2"},
    {"buf_not_several_outputs",
     "module top(input [1:0] a, output [4:0] y);\n"
     "  buf b1 (y[0], y[1], y[2], a[0]);\n"
     "  not n1 (y[3], y[4], a[1]);\n"
     "endmodule\n",
     false, "not n1", "buf n1"},
    {"gate_arrays",
     "module top(input [3:0] a, input [3:0] b, input c, output [3:0] x, output [3:0] n);\n"
     "  xor ga[3:0] (x, a, b);\n"
     "  nor gn[0:3] (n, a, c);\n"
     "endmodule\n",
     false, "(a | {4{c}})", "(b | {4{c}})",
     "module top(input [3:0] a, input [3:0] b, input c, output [3:0] x, output [3:0] n);\n"
     "  assign x = a ^ b;\n"
     "  assign n = ~(a | {4{c}});\n"
     "endmodule\n"},
    {"wired_gate_outputs",
     "module top(input [3:0] a, output y, output z);\n"
     "  wand w;\n"
     "  wor v;\n"
     "  and (w, a[0], a[1]);\n"
     "  or (w, a[2], a[3]);\n"
     "  xor (v, a[0], a[3]);\n"
     "  nand (v, a[1], a[2]);\n"
     "  assign y = w;\n"
     "  assign z = v;\n"
     "endmodule\n",
     false, "wand w", "wor w"},
    {"gates_in_generate",
     "module top(input [3:0] a, input [3:0] b, output [3:0] y);\n"
     "  genvar i;\n"
     "  for (i = 0; i < 4; i = i + 1) begin : g\n"
     "    wire t;\n"
     "    nand u (t, a[i], b[3 - i]);\n"
     "    not v (y[i], t);\n"
     "  end\n"
     "endmodule\n",
     false, "b[3 - i]", "b[i]"},
    // Literals of a package enumeration named through the package choose branches and give
    // parameter values (they are constants like any other).
    {"package_literals_choose",
     "package p;\n"
     "  typedef enum logic [1:0] {A, B, C} k_e;\n"
     "endpackage\n"
     "module sub #(parameter p::k_e K = p::A) (input [1:0] a, output [1:0] y);\n"
     "  if (K == p::C) begin : g assign y = ~a; end\n"
     "  else begin : h assign y = a ^ K; end\n"
     "endmodule\n"
     "module top(input [1:0] a, output [1:0] y, output [1:0] z, output [1:0] w);\n"
     "  sub #(.K(p::C)) u (.a(a), .y(y));\n"
     "  sub #(.K(p::B)) v (.a(a), .y(z));\n"
     "  case (p::B)\n"
     "    p::A: assign w = 2'd0;\n"
     "    p::B: assign w = a & 2'd3;\n"
     "    default: assign w = 2'd2;\n"
     "  endcase\n"
     "endmodule\n",
     false, "a ^ 2'd1", "a ^ 2'd2",
     "module top(input [1:0] a, output [1:0] y, output [1:0] z, output [1:0] w);\n"
     "  assign y = ~a;\n"
     "  assign z = a ^ 2'd1;\n"
     "  assign w = a;\n"
     "endmodule\n"},
    // Assignment patterns as parameter values take the parameter's declared type (unpacked
    // arrays, packed structures), also with a loop's genvar in them.
    {"pattern_parameter_values",
     "module sub #(parameter logic [3:0] K [3] = '{default: 4'd0},\n"
     "             parameter struct packed {logic [3:0] a; logic [3:0] b;} S = '0)\n"
     "    (input [3:0] a, output [3:0] y, output [3:0] z);\n"
     "  assign y = a ^ K[0] ^ K[2];\n"
     "  assign z = a + S.b - S.a;\n"
     "endmodule\n"
     "module top(input [3:0] a, output [3:0] y, output [3:0] z, output [3:0] w, output [7:0] q);\n"
     "  sub #(.K('{4'd1, 4'd2, 4'd4}), .S('{a: 4'd3, b: 4'd5})) u (.a(a), .y(y), .z(z));\n"
     "  sub #(.K('{default: 4'd7})) v (.a(a), .y(w), .z());\n"
     "  for (genvar k = 1; k < 3; k++) begin : g\n"
     "    sub #(.K('{4'(k), 4'd0, 4'd8})) s (.a(a), .y(q[k * 4 - 4 +: 4]), .z());\n"
     "  end\n"
     "endmodule\n",
     false, "a ^ 4'd2", "a ^ 4'd3",
     "module top(input [3:0] a, output [3:0] y, output [3:0] z, output [3:0] w, output [7:0] q);\n"
     "  assign y = a ^ 4'd5;\n"
     "  assign z = a + 4'd2;\n"
     "  assign w = a;\n"
     "  assign q = {a ^ 4'd2 ^ 4'd8, a ^ 4'd1 ^ 4'd8};\n"
     "endmodule\n"},
    // A string parameter takes its override at the override's own width (a longer one was cut
    // to the default's width and chose the default branch).
    {"string_parameter_overrides_choose_branches",
     "module leaf #(parameter string IMPL = \"ripple\") (input [3:0] a, input [3:0] b, output [3:0] s);\n"
     "  case (IMPL)\n"
     "    \"ripple\": begin : g_impl assign s = a + b; end\n"
     "    \"lookahead\": begin : g_impl assign s = a ^ b; end\n"
     "    \"x\": begin : g_impl assign s = a & b; end\n"
     "    default: begin : g_impl assign s = a | b; end\n"
     "  endcase\n"
     "endmodule\n"
     "module top(input [3:0] a, input [3:0] b, output [3:0] y1, output [3:0] y2, output [3:0] y3);\n"
     "  leaf #(.IMPL(\"lookahead\")) u1 (.a, .b, .s(y1));\n"
     "  leaf #(.IMPL(\"x\")) u2 (.a, .b, .s(y2));\n"
     "  leaf u3 (.a, .b, .s(y3));\n"
     "endmodule\n",
     false, "assign y1 = a ^ b;", "assign y1 = a | b;",
     "module top(input [3:0] a, input [3:0] b, output [3:0] y1, output [3:0] y2, output [3:0] y3);\n"
     "  assign y1 = a ^ b;\n"
     "  assign y2 = a & b;\n"
     "  assign y3 = a + b;\n"
     "endmodule\n"},
};

TEST(Hdlx2ElaborateGenerate, DesignsProvenAndChangedSourcesRefuted)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ToolDir dir;
    const size_t count = sizeof kDesigns / sizeof kDesigns[0];
    std::vector<ProofDesign> designs;
    for (const Design &d : kDesigns) {
        ASSERT_NE(ReferenceOf(d).find(d.mutate_from), std::string::npos) << d.name;
        designs.push_back({d.name, d.source, ReferenceOf(d), d.has_state});
    }
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, designs);
    std::vector<int> refuted(count, 0);
    RunOnThreads(count, 4, [&](size_t i) {
        ToolDir own;
        EquivCase proof = proofs[i];
        std::string changed = ReferenceOf(kDesigns[i]);
        changed.replace(changed.find(kDesigns[i].mutate_from), std::string(kDesigns[i].mutate_from).size(),
                        kDesigns[i].mutate_to);
        proof.gold = own.File("changed.sv");
        WriteFile(proof.gold, changed);
        std::string changed_log;
        refuted[i] = !ProveEquivalent(own, {proof}, &changed_log);
    });
    for (size_t i = 0; i < count; i++) EXPECT_TRUE(refuted[i]) << "changed source of " << kDesigns[i].name << " proven equal";
}

// Verilog 2001 loops read the genvar itself (no index parameter): a localparam of the body
// that the outer genvar gives, read by an inner loop's bounds, is that iteration's value.
TEST(Hdlx2ElaborateGenerate, Verilog2001InnerLoopsReadOuterGenvars)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    struct Case {
        const char *name;
        const char *ports;
        const char *body;
        const char *reference;
    } cases[] = {
        // The inner loop starts at the localparam, a constant function of the genvar
        // declared after its use.
        {"start_from_outer_genvar", "input [7:0] a, output [15:0] y",
         "genvar lv, r;\n  generate for (lv = 0; lv < 2; lv = lv + 1) begin : g_lv\n"
         "    localparam FROM = first(lv);\n"
         "    for (r = 0; r < 8; r = r + 1) begin : g_r\n"
         "      if (r < FROM) begin : lo assign y[8*lv + r] = 1'b0; end\n"
         "      else begin : hi assign y[8*lv + r] = a[r] ^ lv[0]; end\n    end\n"
         "    for (r = FROM; r < 8; r = r + 1) begin : g_dup\n      wire t = a[r];\n    end\n"
         "  end endgenerate\n"
         "  function integer first;\n    input integer level;\n    first = 3 * level + 2;\n  endfunction",
         "assign y = {a[7:5] ^ 3'b111, 5'd0, a[7:2], 2'd0};"},
        // Bounds and step from localparams of the genvar, nested three deep.
        {"bounds_of_nested_genvars", "input [7:0] a, output [7:0] y",
         "genvar i, j;\n  generate for (i = 0; i < 2; i = i + 1) begin : g_i\n"
         "    localparam LO = 4 * i, HI = LO + 4, STEP = i + 1;\n"
         "    for (j = LO; j < HI; j = j + STEP) begin : g_j\n"
         "      assign y[j] = a[j] & a[HI - 1 - (j - LO)];\n    end\n"
         "    if (i == 1) begin : gaps assign y[5] = 1'b1; assign y[7] = 1'b0; end\n"
         "  end endgenerate",
         "assign y = {1'b0, a[6] & a[5], 1'b1, a[4] & a[7], a[3] & a[0], a[2] & a[1], a[1] & a[2], a[0] & a[3]};"},
    };
    ToolDir dir;
    std::vector<ProofDesign> designs;
    for (const Case &c : cases)
        designs.push_back({c.name, ModuleText("top", c.ports, c.body), ModuleText("top", c.ports, c.reference), false,
                           {"-m", "v2001"}, "", ".v"});
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, designs);
    const std::vector<int> refused = MutantsRefused(
        proofs, [&](size_t i, const std::string &gate) { return ParityMutant("top", cases[i].ports, gate); });
    for (size_t i = 0; i < refused.size(); i++)
        EXPECT_TRUE(refused[i]) << "mutant of " << cases[i].name << " proven equal";
}

// The instance paths of --hier name the generated scopes as the simulator's %m does from
// the leaves: loop iterations with and without a label, a negative index, named branches.
TEST(Hdlx2ElaborateGenerate, HierPathsNameGeneratedScopes)
{
    ToolDir dir;
    const std::string source = dir.File("paths.sv");
    WriteFile(source,
              "module leaf(input a, output y);\n"
              "  assign y = a;\n"
              "`ifdef SIM\n"
              "  initial $display(\"PATH %m\");\n"
              "`endif\n"
              "endmodule\n"
              "module top(input [3:0] a, output [3:0] y, output [1:0] z, output w);\n"
              "  genvar i;\n"
              "  for (i = 0; i < 4; i = i + 1) begin : blk\n"
              "    leaf u(.a(a[i]), .y(y[i]));\n"
              "  end\n"
              "  for (i = -1; i <= 0; i = i + 1) begin : g\n"
              "    if (i < 0) begin : neg leaf u(.a(a[0]), .y(z[0])); end\n"
              "    else begin : pos leaf u(.a(a[1]), .y(z[1])); end\n"
              "  end\n"
              "  case (2) 2: begin : two leaf u(.a(a[2]), .y(w)); end endcase\n"
              "endmodule\n");
    const ToolRun run = RunTool({"--elaborate", "--top", "top", "--hier", "-o", dir.File("net.v"), source});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    std::vector<std::string> expected = {"top.blk[0].u", "top.blk[1].u", "top.blk[2].u", "top.blk[3].u",
                                         "top.g[-1].neg.u", "top.g[0].pos.u", "top.two.u"};
    for (const std::string &path : expected)
        EXPECT_NE(run.out.find("inst " + path + " cell='leaf'"), std::string::npos) << path << "\n" << run.out;
    if (!HasProgram("iverilog")) return;
    const ToolRun sim = RunShell("cd '" + dir.Path() + "' && iverilog -g2012 -DSIM -o sim paths.sv && vvp -n sim");
    ASSERT_EQ(sim.status, 0) << sim.err << sim.out;
    for (const std::string &path : expected) EXPECT_NE(sim.out.find("PATH " + path + "\n"), std::string::npos) << sim.out;
}

// The iteration limits: one loop runs at most veri_loop_limit iterations, and all loops of
// a unit together at most 100 times that, so that nested loops cannot multiply past it; gate
// terminals of the wrong width; constructs synthesis refuses (an error) or drops (a warning);
// conditions that are not constant.
TEST(Hdlx2ElaborateGenerate, LimitsWidthsAndRefusals)
{
    struct Case {
        const char *name;
        const char *body;
        const char *limit;
        const char *message;  // null: elaborates without error
        bool fails = true;    // the message is an error
        const char *units = "";  // units before the top
    };
    const char *sub = "module sub(input a, output q);\n  assign q = a;\nendmodule\n";
    const char *bus = "interface bus;\n  logic v;\nendinterface\n"
                      "module isub(bus b, input a, output q);\n  if (b.v) assign q = a; else assign q = ~a;\nendmodule\n";
    const Case cases[] = {
        {"ten_at_ten", "for (i = 0; i < 10; i = i + 1) begin : g end", "10", nullptr},
        {"eleven_at_ten", "for (i = 0; i < 11; i = i + 1) begin : g end", "10",
         "loop count limit of 10 exceeded; condition is never false (VERI-1066)"},
        {"no_limit", "for (i = 0; i < 20000; i = i + 1) begin : g end", "0", nullptr},
        {"nested_budget",
         "for (i = 0; i < 100; i = i + 1) begin : g for (j = 0; j < 100; j = j + 1) begin : h "
         "for (k = 0; k < 100; k = k + 1) begin : m end end end",
         "100", "loop count limit of 10000 exceeded; condition is never false (VERI-1066)"},
        {"gate_array_width", "wire [3:0] w; and g[3:0] (w, a, a[1:0]); assign y = w;", "10", "width 2 of actual differs from width 4 of formal (VERI-1902)"},
        {"gate_output_width", "wire [1:0] w; and g (w, a[0], a[1]); assign y = w;", "10",
         "primitive output connection must be a scalar var or net (VERI-1678)"},
        // Array elements share the unit's budget with the loop iterations: 10 + 10 * 100 > 1000.
        {"array_past_budget", "wire [1000:0] w; and g[1000:0] (w, a[0], a[1]); assign y = w[3:0];", "10",
         "illegal range [1000:0] in array instance 'g' (VERI-2494)"},
        {"arrays_in_loop_past_budget",
         "for (i = 0; i < 10; i = i + 1) begin : l wire [99:0] w; and g[99:0] (w, a[0], a[1]); end assign y = a;", "10",
         "illegal range [99:0] in array instance 'g' (VERI-2494)"},
        {"array_without_limit", "wire [3:0] w; and g[3:0] (w, a, a); assign y = w;", "0", nullptr},
        // Constructs refused or dropped.
        {"specify_block", "specify (a => y) = 1; endspecify assign y = a;", "10",
         "Found a non-synthesizable construct \"specify\". If this construct is not required for design elaboration it "
         "must be wrapped in `no_translate synthesis pragmas (VERI-9009)"},
        {"final_block", "final $display(\"x\"); assign y = a;", "10", "final block is ignored for synthesis (VERI-1143)", false},
        // Conditions on ports are refused by the analysis already.
        {"port_condition", "if (a[0]) assign y = a; else assign y = ~a;", "10", "'a' is not a constant (VERI-1188)"},
        {"port_case", "case (a) 0: assign y = a; default: assign y = ~a; endcase", "10", "'a' is not a constant (VERI-1188)"},
        // Conditions the analysis cannot judge are refused by elaboration: a name into an
        // instance, a variable of an interface port, a function of the simulation's run.
        {"condition_on_instance_output", "sub u(.a(a[0]), .q()); if (u.q) assign y = a; else assign y = ~a;", "10",
         "generate condition is not constant (VERI-1036)", true, sub},
        {"loop_condition_on_instance_output", "sub u(.a(a[0]), .q()); for (i = 0; i < u.q; i = i + 1) begin : g end",
         "10", "non-constant loop condition is not supported for 'for' (VERI-1080)", true, sub},
        {"condition_on_interface_port_variable", "bus b(); isub s(.b(b), .a(a[0]), .q());", "10",
         "generate condition is not constant (VERI-1036)", true, bus},
        {"condition_on_plusargs", "if ($test$plusargs(\"x\")) assign y = a; else assign y = ~a;", "10",
         "generate condition is not constant (VERI-1036)"},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        const bool drives = std::string(c.body).find("assign") != std::string::npos;
        WriteFile(source, std::string(c.units) + "module top(input [3:0] a, output [3:0] y);\n  genvar i, j, k;\n  " + c.body +
                              (drives ? "\n" : "\n  assign y = a;\n") + "endmodule\n");
        const ToolRun run = RunTool({"--elaborate", "--top", "top", "--set", std::string("veri_loop_limit=") + c.limit, "-o",
                                     dir.File(std::string(c.name) + ".v"), source});
        const std::string text = run.out + run.err;
        const bool fails = c.message && c.fails;
        EXPECT_EQ(run.status != 0, fails) << c.name << "\n" << text;
        EXPECT_EQ(text.find("ERROR") != std::string::npos, fails) << c.name << "\n" << text;
        if (c.message) {
            EXPECT_NE(text.find(c.message), std::string::npos) << c.name << "\n" << text;
        }
        if (fails) {
            EXPECT_TRUE(ReadFile(dir.File(std::string(c.name) + ".v")).empty()) << c.name;
        }
    }
}

// Generate constructs, selects and blocks nested thousands deep, on the 1 MB stack of a host's
// worker thread: static and RTL elaboration refuse them with an error once the stack runs short
// (they ran out of it), a nest of generate constructs as theirs in every walk and build (the
// expression or item of the innermost level was named); 200 deep they elaborate. A unit refused for an error is deleted on that
// stack too, its declarations after the scopes that hold their identifiers (a declaration read a
// freed identifier).
TEST(Hdlx2ElaborateGenerate, DeepNestingOnASmallStack)
{
    auto repeat = [](const std::string &text, unsigned n) {
        std::string out;
        for (unsigned i = 0; i < n; i++) out += text;
        return out;
    };
    auto loops = [&](unsigned n) {
        std::string genvars, open;
        for (unsigned i = 0; i < n; i++) {
            const std::string v = "i" + std::to_string(i);
            genvars += (i ? ", " : "genvar ") + v;
            open += "for (" + v + " = 0; " + v + " < 1; " + v + " = " + v + " + 1) begin : g" + std::to_string(i) + "\n";
        }
        return genvars + ";\n" + open + "wire w;\n" + repeat("end\n", n);
    };
    struct Case {
        const char *name;
        std::string body;
        bool builds;
        const char *units = "";  // after the module top
        bool generate_nest = false;  // refused as the generate constructs' nesting
    };
    const char *const leaf = "module leaf; endmodule\n";
    const Case cases[] = {
        {"loops", loops(200), true},
        {"loops", loops(4000), false, "", true},
        {"named_blocks", "generate\n" + repeat("begin : b\n", 200) + "wire w;\n" + repeat("end\n", 200) + "endgenerate", true},
        {"named_blocks", "generate\n" + repeat("begin : b\n", 4000) + "wire w;\n" + repeat("end\n", 4000) + "endgenerate", false,
         "", true},
        {"conditionals", repeat("if (1) begin : b\n", 4000) + "wire w;\n" + repeat("end\n", 4000), false, "", true},
        // With an instance inside, the hierarchy is built through them too.
        {"conditionals_around_an_instance", repeat("if (1) begin : b\n", 200) + "leaf u();\n" + repeat("end\n", 200), true, leaf},
        {"conditionals_around_an_instance", repeat("if (1) begin : b\n", 3000) + "leaf u();\n" + repeat("end\n", 3000), false, leaf,
         true},
        {"cases_around_an_instance", repeat("case (1) 1: begin : b\n", 3000) + "leaf u();\n" + repeat("end endcase\n", 3000), false,
         leaf, true},
        {"selects", "reg [1:0] t;\nwire w = " + repeat("t[", 200) + "0" + repeat("]", 200) + ";", true},
        {"selects", "reg [1:0] t;\nwire w = " + repeat("t[", 4000) + "0" + repeat("]", 4000) + ";", false},
        {"refused_block_variables",
         "initial " + repeat("begin : g integer x;\n", 4000) + repeat("end\n", 4000) + "wire [3:0] w = 4'b12;", false},
        {"refused_loop_variables", "genvar i;\n" + repeat("for (i = 0; i < 1; i = i + 1) begin : g wire v;\n", 3000) +
                                       repeat("end\n", 3000) + "wire [3:0] w = 4'b12;", false},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".v");
        WriteFile(source, "module top;\n" + c.body + "\nendmodule\n" + c.units);
        for (const std::string &options : {std::string("--elaborate-static"), "--elaborate -o '" + dir.File("net.v") + "'"}) {
            const ToolRun run = RunShell("ulimit -s 1024 && '" + ToolPath() + "' " + options + " '" + source + "'");
            const std::string text = run.out + run.err;
            const std::string trace = std::string(c.name) + " " + options + "\n" + text.substr(text.size() > 3000 ? text.size() - 3000 : 0);
            EXPECT_EQ(run.status, c.builds ? 0 : 1) << trace;
            EXPECT_EQ(text.find("ERROR") != std::string::npos, !c.builds) << trace;
            EXPECT_EQ(CountOf(text, "Sanitizer") + CountOf(text, "runtime error"), 0u) << trace;
            if (c.generate_nest) {
                const size_t named = CountOf(text, "stack overflow on recursion of 'generate construct'") +
                                     CountOf(text, "generate constructs nested this deeply is not yet supported for synthesis");
                EXPECT_GE(named, 1u) << trace;
                EXPECT_EQ(CountOf(text, "stack overflow on recursion of '"),
                          CountOf(text, "stack overflow on recursion of 'generate construct'"))
                    << trace;
            }
        }
    }
}

// Tri-state gates (bufif0/1, notif0/1, single and in an array) give the same Icarus values,
// z included, from the source and the netlist for every input; a netlist whose first buffer
// takes the inverted control does not.
TEST(Hdlx2ElaborateGenerate, TristateGatesTraceAlike)
{
    if (!HasProgram("iverilog")) GTEST_SKIP() << "iverilog is not installed";
    ToolDir dir;
    const std::string source = dir.File("tri.v");
    WriteFile(source, "module top(input [3:0] a, input [3:0] e, output [3:0] y, output [1:0] w);\n"
                      "  bufif1 (y[0], a[0], e[0]);\n"
                      "  bufif0 (y[1], a[1], e[1]);\n"
                      "  notif1 (y[2], a[2], e[2]);\n"
                      "  notif0 (y[3], a[3], e[3]);\n"
                      "  bufif0 t[1:0] (w, a[3:2], e[0]);\n"
                      "endmodule\n");
    const ToolRun run = RunElaborate(source, "top", dir.File("net.v"));
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const std::string bench = "module tb;\n  reg [3:0] a, e;\n  wire [3:0] y, yg;\n  wire [1:0] w, wg;\n  integer k;\n"
                              "  top gold(.a(a), .e(e), .y(y), .w(w));\n  top_gate gate(.a(a), .e(e), .y(yg), .w(wg));\n"
                              "  initial begin\n    for (k = 0; k < 256; k = k + 1) begin\n      {a, e} = k; #1;\n"
                              "      if (y !== yg || w !== wg) $display(\"FAIL %h %b %b %b %b\", k, y, yg, w, wg);\n"
                              "    end\n    $display(\"DONE\");\n  end\nendmodule\n";
    const std::string netlist = ReadFile(dir.File("net.v"));
    for (int mutant = 0; mutant < 2; mutant++) {
        std::string gate = netlist;
        if (mutant) {
            // Bit 0 enabled by the inverted control.
            const size_t at = gate.find("bufif1 (y[0], a[0], e[0])");
            ASSERT_NE(at, std::string::npos) << gate;
            gate.replace(at, std::string("bufif1 (y[0], a[0], e[0])").size(), "bufif0 (y[0], a[0], e[0])");
        }
        WriteFile(dir.File("gate.v"), RenamedGateModules({"top"}, {gate}));
        WriteFile(dir.File("tb.v"), bench);
        std::string log;
        const bool same = IcarusSimulates(dir, {source, dir.File("gate.v"), dir.File("tb.v")}, &log);
        EXPECT_EQ(same, mutant == 0) << log;
        if (!mutant) {
            EXPECT_NE(log.find("DONE"), std::string::npos) << log;
        }
    }
}

} // namespace
