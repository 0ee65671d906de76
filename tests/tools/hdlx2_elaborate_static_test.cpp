// Static elaboration of a top unit through `hdlx2 --elaborate-static --top TOP --print FILE`:
// the printed unit proven equivalent to its source by Yosys and accepted by Icarus and
// Verilator, the names that generate expansion and instance-array breaking make, the
// branches selected, the messages, and inputs whose cost must stay bounded.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

struct Elaborated {
    ToolRun run;
    std::string print;  // the printed work library
};

// Writes the source as STEM.sv and runs the static elaboration of top with the options;
// messages name the file "F".
Elaborated Elaborate(const std::string &stem, const std::string &source, const std::string &top = "top",
                     const std::vector<std::string> &options = {})
{
    const std::string path = TempPath((stem + ".sv").c_str());
    const std::string printed = TempPath((stem + "_print.sv").c_str());
    WriteText(path, source);
    std::vector<std::string> args = {"-m", "sv2017"};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), {"--elaborate-static", "--top", top, "--print", printed, path});
    Elaborated result;
    result.run = RunTool(args);
    for (std::string *text : {&result.run.out, &result.run.err})
        for (std::string::size_type at; (at = text->find(path)) != std::string::npos;) text->replace(at, path.size(), "F");
    result.print = ReadFile(printed);
    return result;
}

bool Has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// Every part is in the text, each after the one before.
bool InOrder(const std::string &text, const std::vector<std::string> &parts)
{
    std::string::size_type at = 0;
    for (const std::string &part : parts) {
        at = text.find(part, at);
        if (at == std::string::npos) return false;
        at += part.size();
    }
    return true;
}

// The text of module top in a printed library.
std::string TopModule(const std::string &print)
{
    const std::string::size_type at = print.find("module top");
    return at == std::string::npos ? std::string() : print.substr(at);
}

// Elaborates the source and its print (top "top") into netlists in the directory and adds
// their proof to the list (unit by unit: the tree road refuses parameter values read
// through instances).
void AddPrintProof(const ToolDir &dir, const std::string &stem, const std::string &source, const std::string &print,
                   std::vector<EquivCase> *proofs)
{
    ASSERT_TRUE(WriteFile(dir.File(stem + ".sv"), source));
    ASSERT_TRUE(WriteFile(dir.File(stem + "_print.sv"), print));
    for (const char *side : {"", "_print"}) {
        const ToolRun net = RunTool({"-m", "sv2017", "--elaborate", "--set", "hierarchy_tree_based_elaboration=0", "--top",
                                     "top", "-o", dir.File(stem + side + ".net.v"), dir.File(stem + side + ".sv")});
        ASSERT_EQ(net.status, 0) << side << net.out << net.err;
    }
    EquivCase proof;
    proof.name = stem;
    proof.gold = dir.File(stem + ".net.v");
    proof.gate = dir.File(stem + "_print.net.v");
    proof.top = "top";
    proofs->push_back(proof);
}

struct EquivFixture {
    const char *name;
    const char *source;
};

const EquivFixture kEquivFixtures[] = {
    {"for_nested_if", R"(module top(input [7:0] a, output [7:0] y, output [3:0] z);
  genvar i, j;
  for (i = 0; i < 4; i = i + 1) begin : g
    wire [1:0] w;
    assign w = a[2*i+1:2*i] ^ {i[0], i[1]};
    for (j = 0; j < 2; j = j + 1) begin : h
      if (j == 0) begin : even
        wire t;
        assign t = w[j];
        assign y[2*i+j] = t;
      end else assign y[2*i+j] = ~w[j] ^ (i + 1 > 2);
    end
  end
  function integer f(input integer n);
    f = n * 3 % 4;
  endfunction
  for (i = 0; i < 4; i = i + 1) begin : r
    assign z[i] = a[f(i)];
  end
endmodule
)"},
    {"case_regions", R"(module top(input [3:0] a, output [3:0] y);
  parameter W = 10;
  generate
    case (W)
      4'b1x10: assign y[0] = 1'b0;
      4'b1010: begin : m
        assign y[0] = a[0];
      end
      default: assign y[0] = a[1];
    endcase
    case (W + 1)
      1, 2: assign y[1] = 1'b0;
      default: begin : d
        wire t;
        assign t = a[2];
        assign y[1] = t;
      end
    endcase
    if (W > 20) assign y[3:2] = 2'b00;
    else if (W > 5) assign y[3:2] = a[3:2];
    else assign y[3:2] = 2'b11;
  endgenerate
endmodule
)"},
    {"instance_arrays", R"(module sub(input [3:0] a, input [1:0] k, output [3:0] y);
  assign y = a ^ {k, k};
endmodule
module top(input [15:0] v, input [3:0] c, output [15:0] y, output [7:0] q, output [7:0] r);
  sub u[3:0] (.a(v), .k(8'hA5), .y(y));
  sub w[0:1] (v[7:0], {c[1:0], c[3:2]}, q);
  sub x[1:0] (.a({v[3:0], v[7:4]}), .k({2{c[0], c[1]}}), .y(r));
endmodule
)"},
    // Statement blocks, their labels and locals, and functions inside generated blocks.
    {"blocks_in_loops", R"(module top(input [3:0] d, output reg [3:0] q, output [3:0] z);
  for (genvar i = 0; i < 2; i++) begin : g
    function automatic [1:0] sw(input [1:0] v);
      begin : fb
        reg [1:0] t;
        t = {v[0], v[1]};
        sw = t ^ i;
      end
    endfunction
    assign z[2*i+1:2*i] = sw(d[2*i+1:2*i]);
    for (genvar j = 0; j < 2; j++) begin : h
      always @* begin : b
        reg t;
        t = d[2*i+j] ^ i[0];
        begin : e
          q[2*i+j] = j ? ~t : t;
        end
      end
    end
  end
endmodule
)"},
    // Names through generated blocks written inside the loop body, at several depths.
    {"names_into_nested_blocks", R"(module top(input [3:0] d, output [1:0] y, output z);
  for (genvar p = 0; p < 2; p++) begin : g
    for (genvar l = 0; l < 2; l++) begin : h
      wire t;
      assign t = d[2*p+l] ^ p[0];
    end
    if (p == 1) begin : c
      wire u;
      assign u = ~h[0].t;
    end
    begin : x
      wire s;
      assign s = h[1].t;
    end
    assign y[p] = x.s;
  end
  assign z = g[1].c.u;
endmodule
)"},
    // Genvars declared inside generate blocks.
    {"genvars_in_blocks", R"(module top #(parameter IMPL = 1) (input [3:0] a, output [3:0] y, output z);
  generate
    case (IMPL)
      1: begin : g_r
        genvar i;
        for (i = 0; i < 4; i = i + 1) begin : g_bit
          assign y[i] = ~a[i];
        end
      end
      default: begin : g_b
        assign y = a;
      end
    endcase
  endgenerate
  if (1) begin : c
    genvar j;
    for (j = 0; j < 1; j++) begin : h
      wire t = a[j];
    end
  end
  assign z = c.h[0].t;
endmodule
)"},
    // Unnamed gates in a loop body.
    {"unnamed_gates_in_loop", R"(module top(input [1:0] a, b, output [1:0] s);
  for (genvar i = 0; i < 2; i++) begin : g
    wire t;
    xor (t, a[i], b[i]);
    and (s[i], t, a[i]);
  end
endmodule
)"},
    // Override lists change the port widths the connections are divided against.
    {"arrays_with_overrides", R"(module sub #(parameter W = 4) (input [W-1:0] a, input k, output [W-1:0] y);
  assign y = a ^ {W{k}};
endmodule
module mid #(parameter N = 2) (input [2*N-1:0] a, input [1:0] k, output [2*N-1:0] y);
  sub #(.W(N)) m[1:0] (.a(a), .k(k), .y(y));
endmodule
module top(input [7:0] a1, a0, input [3:0] c, output [7:0] y1, y0, q, output [5:0] r, output [31:0] s);
  sub #(8) u[1:0] (.a({a1, a0}), .k(c[1:0]), .y({y1, y0}));
  sub #(.W(2)) w[0:3] (.a(a1), .k(c), .y(q));
  mid #(3) n (.a(a0[5:0]), .k(c[3:2]), .y(r));
  sub #(16) v[1:0] (.a({a1, a0} + {a0, a1}), .k(c[0]), .y(s));
endmodule
)"},
    {"arrays_in_loops", R"(module sub(input [1:0] a, output [1:0] y);
  assign y = {a[0], a[1]};
endmodule
module top(input [7:0] a, output [7:0] y);
  genvar i;
  for (i = 0; i < 2; i = i + 1) begin : g
    sub u[1:0] (.a(a[4*i+3:4*i]), .y(y[4*i+3:4*i]));
  end
endmodule
)"},
    {"implicit_ports", R"(module sub(input c, input [1:0] d, output q);
  assign q = c ^ d[0] ^ d[1];
endmodule
module top(input c, input [1:0] d, output [1:0] q, output r);
  genvar i;
  for (i = 0; i < 2; i = i + 1) begin : g
    wire c;
    assign c = ~d[i];
    sub u(.c, .d, .q(q[i]));
  end
  sub s(.*, .q(r));
endmodule
)"},
    // Names through unnamed generate blocks (their implicit names genblkN).
    {"implicit_block_names", R"(module top(input [7:0] a, output [7:0] y, output [1:0] z);
  if (1) begin : g
    wire [7:0] t = a ^ 8'h3c;
  end
  if (1) begin
    wire [7:0] q = ~a;
  end
  for (genvar j = 0; j < 2; j++) begin : m
    if (j == 0) begin
      wire f = a[0] & a[7];
    end else begin
      wire f = a[1] | a[6];
    end
  end
  assign y = g.t ^ genblk2.q;
  assign z = {m[1].genblk1.f, m[0].genblk1.f};
endmodule
)"},
};

TEST(ElaborateStatic, PrintIsEquivalentToSource)
{
    if (!HasProgram("yosys") || !HasProgram("iverilog")) GTEST_SKIP() << "yosys and iverilog are needed";
    ToolDir dir;
    std::vector<EquivCase> cases;
    for (const EquivFixture &fixture : kEquivFixtures) {
        SCOPED_TRACE(fixture.name);
        const Elaborated e = Elaborate(fixture.name, fixture.source);
        ASSERT_EQ(e.run.status, 0) << e.run.err;
        const std::string top = TopModule(e.print);
        for (const char *left : {"genvar", "generate", "for (", "if (", "case ("}) EXPECT_FALSE(Has(top, left)) << top;
        const std::string gold = dir.File(std::string(fixture.name) + "_gold.sv");
        const std::string gate = dir.File(std::string(fixture.name) + "_gate.sv");
        ASSERT_TRUE(WriteFile(gold, fixture.source));
        ASSERT_TRUE(WriteFile(gate, e.print));
        std::string log;
        EXPECT_TRUE(IcarusCompiles(dir, {gate}, &log)) << log;
        if (HasProgram("verilator")) {
            EXPECT_EQ(RunTool(dir.Path(), "verilator --lint-only -Wno-fatal -Wno-DECLFILENAME -Wno-UNUSED --top-module top '" + gate + "'", &log), 0) << log;
        }
        EquivCase c;
        c.name = fixture.name;
        c.gold = gold;
        c.gate = gate;
        c.top = "top";
        c.sv = true;
        cases.push_back(c);
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, cases, &log)) << log;
}

// The print holds the design and nothing more: a three-level design whose parameters keep
// their defaults, beside a unit nothing instantiates. The print reads back without a message,
// Icarus compiles it, the unused unit is left out, and Yosys proves it equal to the source
// register by register; a source with one default changed is refuted against it.
TEST(ElaborateStatic, PrintIsTheDesignAlone)
{
    if (!HasProgram("yosys") || !HasProgram("iverilog")) GTEST_SKIP() << "yosys and iverilog are needed";
    const std::string source = R"(module leaf #(parameter W = 4, parameter [W-1:0] K = 4'h5) (input clk, input [W-1:0] d, output reg [W-1:0] q);
  always @(posedge clk) q <= d ^ K;
endmodule
module mid #(parameter N = 2) (input clk, input [3:0] d, output [3:0] q);
  wire [3:0] t [N:0];
  assign t[0] = d;
  for (genvar i = 0; i < N; i++) begin : s
    leaf l (.clk(clk), .d(t[i] + i), .q(t[i + 1]));
  end
  assign q = t[N];
endmodule
module spare (input a, output y);
  assign y = ~a;
endmodule
module top (input clk, input [3:0] d, output [3:0] q, output [3:0] r);
  mid m0 (.clk(clk), .d(d), .q(q));
  mid m1 (.clk(clk), .d(~d), .q(r));
endmodule
)";
    const Elaborated e = Elaborate("design_alone", source);
    ASSERT_EQ(e.run.status, 0) << e.run.err;
    EXPECT_FALSE(Has(e.print, "spare")) << e.print;
    for (const char *unit : {"module leaf", "module mid", "module top"}) EXPECT_TRUE(Has(e.print, unit)) << e.print;
    ToolDir dir;
    const std::string gate = dir.File("alone_print.sv");
    ASSERT_TRUE(WriteFile(gate, e.print));
    const ToolRun again = RunTool({"-m", "sv2017", gate});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_FALSE(Has(again.out + again.err, "WARNING")) << again.out << again.err;
    EXPECT_FALSE(Has(again.out + again.err, "ERROR")) << again.out << again.err;
    std::string log;
    EXPECT_TRUE(IcarusCompiles(dir, {gate}, &log)) << log;
    if (HasProgram("verilator")) {
        EXPECT_EQ(RunTool(dir.Path(), "verilator --lint-only -Wno-fatal -Wno-DECLFILENAME -Wno-UNUSED --top-module top '" + gate + "'", &log), 0) << log;
    }
    std::string changed = source;
    changed.replace(changed.find("4'h5"), 4, "4'h4");
    std::vector<EquivCase> cases;
    for (const std::string *gold_text : std::vector<const std::string *>{&source, &changed}) {
        EquivCase c;
        c.name = gold_text == &source ? "alone" : "alone_changed";
        c.gold = dir.File(c.name + "_gold.sv");
        ASSERT_TRUE(WriteFile(c.gold, *gold_text));
        c.gate = gate;
        c.top = "top";
        c.sv = true;
        c.steps = 4;
        c.induction = true;
        c.registers_by_name = true;
        cases.push_back(c);
    }
    EXPECT_TRUE(ProveEquivalent(dir, {cases[0]}, &log)) << log;
    EXPECT_FALSE(ProveEquivalent(dir, {cases[1]}, &log)) << "a changed default is not caught";
}

// Parameter values given as patterns with keys (`'{default: v}`, `'{1: v, default: w}`, member
// and type keys) take the shape of the parameter's type, and a package's enumeration literal
// given to a unit that does not import it reads back in the copy; each copy's value is proven
// by elaborating the print against a reference of constants (no reader here takes the source).
struct KeyedValueRow {
    const char *name;
    const char *ports;
    const char *source;
    const char *reference;
};

const KeyedValueRow kKeyedValueRows[] = {
    {"unpacked_keys", "input [7:0] a, output [95:0] y",
     R"(module sub #(parameter int N = 2, parameter logic [7:0] R [N] = '{default: 8'h0}) (output [7:0] y0, output [7:0] y1);
  assign y0 = R[0]; assign y1 = R[1];
endmodule
module top(input [7:0] a, output [95:0] y);
  sub #(.R('{default: 8'd3})) u0 (.y0(y[7:0]), .y1(y[15:8]));
  sub #(.R('{0: 8'd5, default: 8'd7})) u1 (.y0(y[23:16]), .y1(y[31:24]));
  sub #(.R('{8'd9, 8'd10})) u2 (.y0(y[39:32]), .y1(y[47:40]));
  sub u3 (.y0(y[55:48]), .y1(y[63:56]));
  for (genvar k = 0; k < 2; k++) begin : g
    sub #(.R('{1: 8'(k + 4), default: 8'(k)})) u (.y0(y[64 + 16 * k +: 8]), .y1(y[72 + 16 * k +: 8]));
  end
endmodule
)",
     "module top(input [7:0] a, output [95:0] y);\n"
     "  assign y = {8'd5, 8'd1, 8'd4, 8'd0, 8'd0, 8'd0, 8'd10, 8'd9, 8'd7, 8'd5, 8'd3, 8'd3};\nendmodule\n"},
    {"struct_keys", "input [7:0] a, output [31:0] y",
     R"(typedef struct packed { logic [3:0] a; logic [3:0] b; logic en; } cfg_t;
module sub #(parameter cfg_t C = '{default: '0}, parameter logic [1:0][7:0] K = '{default: 8'h1}) (input [7:0] x, output [7:0] y);
  assign y = C.en ? (x ^ {C.a, C.b} ^ K[1] ^ K[0]) : (x + K[0]);
endmodule
module top(input [7:0] a, output [31:0] y);
  sub #(.C('{a: 4'd3, default: '1})) u0 (.x(a), .y(y[7:0]));
  sub #(.C('{logic: '1, default: '0}), .K('{0: 8'h5, default: 8'h9})) u1 (.x(a), .y(y[15:8]));
  sub #(.K('{default: 8'h7})) u2 (.x(a), .y(y[23:16]));
  sub u3 (.x(a), .y(y[31:24]));
endmodule
)",
     "module top(input [7:0] a, output [31:0] y);\n"
     "  assign y = {a + 8'd1, a + 8'd7, a ^ 8'h0c, a ^ 8'h3f};\nendmodule\n"},
    // The parameter's type is a type parameter: the instance's type shapes the pattern, given
    // in the list or by a defparam.
    {"type_parameter_keys", "input [7:0] a, output [31:0] y",
     R"(typedef struct packed { logic [3:0] h; logic [3:0] l; } pr_t;
typedef struct packed { logic [1:0] a; logic [5:0] b; } q_t;
module sub #(parameter type T = logic [7:0], parameter T R = '0) (input [7:0] x, output [7:0] y);
  assign y = x ^ R;
endmodule
module top(input [7:0] a, output [31:0] y);
  sub #(.T(pr_t), .R('{h: 2, default: 9})) u0 (.x(a), .y(y[7:0]));
  sub #(.T(q_t), .R('{b: 6'd5, default: '1})) u1 (.x(a), .y(y[15:8]));
  sub #(.T(pr_t)) u2 (.x(a), .y(y[23:16]));
  defparam u2.R = '{l: '1, default: 4'd12};
  sub #(.R(8'h11)) u3 (.x(a), .y(y[31:24]));
endmodule
)",
     "module top(input [7:0] a, output [31:0] y);\n"
     "  assign y = {a ^ 8'h11, a ^ 8'hcf, a ^ 8'hc5, a ^ 8'h29};\nendmodule\n"},
    {"package_enum_values", "input [7:0] a, output [23:0] y",
     R"(package pk;
  typedef enum logic [1:0] {A, B, C} e_t;
endpackage
module sub #(parameter pk::e_t OP = pk::A) (input [7:0] x, output [7:0] y);
  assign y = (OP == pk::C) ? ~x : (OP == pk::B) ? x + 8'd1 : x;
endmodule
module top(input [7:0] a, output [23:0] y);
  sub #(.OP(pk::C)) u0 (.x(a), .y(y[7:0]));
  sub #(.OP(pk::B)) u1 (.x(a), .y(y[15:8]));
  sub u2 (.x(a), .y(y[23:16]));
endmodule
)",
     "module top(input [7:0] a, output [23:0] y);\n  assign y = {a, a + 8'd1, ~a};\nendmodule\n"},
    // Package literals inside array and structure values the copy cannot see by their names.
    {"package_enum_patterns", "input [7:0] a, output [23:0] y",
     R"(package pk;
  typedef enum logic [1:0] {A, B, C} e_t;
  typedef e_t list_t [2];
  typedef struct packed { logic [3:0] k; e_t op; } cfg_t;
endpackage
module sub #(parameter pk::list_t OPS = '{default: pk::A}, parameter pk::cfg_t CFG = '{k: 0, op: pk::A})
    (input [7:0] x, output [7:0] y);
  assign y = ((OPS[0] == pk::C) ? ~x : (OPS[1] == pk::B) ? x + 8'd1 : x) ^ {CFG.k, 2'b0, CFG.op};
endmodule
module top(input [7:0] a, output [23:0] y);
  import pk::*;
  sub #(.OPS('{C, A}), .CFG('{k: 4'd3, op: B})) u0 (.x(a), .y(y[7:0]));
  sub #(.OPS('{A, B})) u1 (.x(a), .y(y[15:8]));
  sub #(.CFG('{k: 4'd1, op: C})) u2 (.x(a), .y(y[23:16]));
endmodule
)",
     "module top(input [7:0] a, output [23:0] y);\n  assign y = {a ^ 8'h12, a + 8'd1, ~a ^ 8'h31};\nendmodule\n"},
    // A string parameter takes a given string of any length (not the default's width).
    {"string_values", "input [7:0] a, output [23:0] y",
     R"(module sub #(parameter string IMPL = "ripple") (input [7:0] a, output [7:0] y);
  if (IMPL == "lookahead") begin : g
    assign y = ~a;
  end else if (IMPL == "ripple") begin : g
    assign y = a;
  end else begin : g
    assign y = a + 8'd1;
  end
endmodule
module top(input [7:0] a, output [23:0] y);
  sub #(.IMPL("lookahead")) u0 (.a(a), .y(y[7:0]));
  sub #(.IMPL("kahead")) u1 (.a(a), .y(y[15:8]));
  sub #(.IMPL("rip")) u2 (.a(a), .y(y[23:16]));
endmodule
)",
     "module top(input [7:0] a, output [23:0] y);\n  assign y = {a + 8'd1, a + 8'd1, ~a};\nendmodule\n"},
};

// A copy of a unit nested in another stands among that unit's items: it prints there once
// (not a second time at library level), deeper nesting too, and the print elaborates again
// without a message.
TEST(ElaborateStatic, NestedUnitCopiesPrintOnce)
{
    const std::string source = R"(module top (input [3:0] a, output [3:0] y, z);
  module inner #(parameter P = 1) (input [3:0] i, output [3:0] o);
    module deep #(parameter Q = 1) (input [3:0] i, output [3:0] o);
      assign o = i ^ Q;
    endmodule
    deep #(.Q(P + 4)) d (.i(i), .o(o));
  endmodule
  inner #(.P(2)) u1 (.i(a), .o(y));
  inner #(.P(3)) u2 (.i(a), .o(z));
endmodule
)";
    const Elaborated e = Elaborate("nested_copies", source);
    ASSERT_EQ(e.run.status, 0) << e.run.err;
    const std::pair<const char *, unsigned> counts[] = {
        {"module \\inner(P=2) ", 1}, {"module \\inner(P=3) ", 1}, {"module inner ", 1},
        {"module \\deep(Q=6) ", 1}, {"module \\deep(Q=7) ", 1}, {"\nmodule ", 1}};
    for (const auto &[text, times] : counts) EXPECT_EQ(CountOf(e.print, text), times) << text << "\n" << e.print;
    const Elaborated again = Elaborate("nested_copies_again", e.print);
    ASSERT_EQ(again.run.status, 0) << again.run.out << again.run.err;
    EXPECT_FALSE(Has(again.run.out + again.run.err, "ERROR")) << again.run.err;
    EXPECT_FALSE(Has(again.run.out + again.run.err, "WARNING")) << again.run.err;
}

TEST(ElaborateStatic, KeyedPatternParameterValues)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is needed";
    ToolDir dir;
    std::vector<ProofDesign> designs;
    for (const KeyedValueRow &row : kKeyedValueRows) {
        SCOPED_TRACE(row.name);
        const Elaborated e = Elaborate(row.name, row.source);
        ASSERT_EQ(e.run.status, 0) << e.run.out << e.run.err;
        EXPECT_FALSE(Has(e.run.out + e.run.err, "ERROR")) << e.run.out << e.run.err;
        EXPECT_FALSE(Has(e.run.out + e.run.err, "label is ignored")) << e.run.out << e.run.err;
        designs.push_back({row.name, e.print, row.reference, false});
    }
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, designs);
    const std::vector<int> refused = MutantsRefused(
        proofs, [&](size_t i, const std::string &gate) { return ParityMutant("top", kKeyedValueRows[i].ports, gate); });
    for (size_t i = 0; i < refused.size(); i++) EXPECT_TRUE(refused[i]) << kKeyedValueRows[i].name << ": mutant proven equal";
}

// Type parameters given by a name that stands for different types in different places (a
// type parameter handed on, one typedef name declared in two units, bounds and type() of
// the parent's parameters) get one copy per type, named after the type; the print is proven
// against a reference of constants. The leaf narrows -a to T and extends it to 40 bits.
struct TypeCopyRow {
    const char *name;
    const char *ports;
    const char *source;
    const char *reference;
    std::vector<std::string> units;  // the leaf's units in the print, in order
};

const char *const kTypedLeaf = R"(module leaf #(parameter type T = logic [7:0]) (input [7:0] a, output logic [39:0] y);
  T t;
  assign t = -a;
  assign y = t;
endmodule
)";

const TypeCopyRow kTypeCopyRows[] = {
    {"names_for_several_types", "input [7:0] a, output [279:0] y",
     R"(module mid #(parameter type E = logic [7:0]) (input [7:0] a, output [39:0] y);
  if (1) begin : g
    leaf #(.T(E)) u (.a(a), .y(y));
  end
endmodule
module pa(input [7:0] a, output [39:0] y);
  typedef logic [3:0] w_t;
  leaf #(.T(w_t)) u (.a(a), .y(y));
endmodule
module pb(input [7:0] a, output [39:0] y);
  typedef logic signed [5:0] w_t;
  leaf #(.T(w_t)) u (.a(a), .y(y));
endmodule
module top(input [7:0] a, output [279:0] y);
  mid m8 (.a(a), .y(y[39:0]));
  mid #(.E(logic [5:0])) m6 (.a(a), .y(y[79:40]));
  mid #(.E(logic signed [7:0])) ms (.a(a), .y(y[119:80]));
  pa ua (.a(a), .y(y[159:120]));
  pb ub (.a(a), .y(y[199:160]));
  leaf #(.T(int)) ui (.a(a), .y(y[239:200]));
  leaf #(.T(int unsigned)) uu (.a(a), .y(y[279:240]));
endmodule
)",
     "module top(input [7:0] a, output [279:0] y);\n"
     "  wire [7:0] n8 = -a; wire [5:0] n6 = -a; wire [3:0] n4 = -a; wire [31:0] n32 = -{24'b0, a};\n"
     "  assign y = {8'b0, n32, {8{n32[31]}}, n32, {34{n6[5]}}, n6, 36'b0, n4, {32{n8[7]}}, n8, 34'b0, n6, 32'b0, n8};\n"
     "endmodule\n",
     {"module leaf ", "module \\leaf(T=logic[3:0]) ",
      "module \\leaf(T=logic_signed[5:0]) ", "module \\leaf(T=int) ", "module \\leaf(T=int_unsigned) ",
      "module \\leaf(T=logic[5:0]) ", "module \\leaf(T=logic_signed[7:0]) "}},
    {"parent_parameters", "input [7:0] a, output [239:0] y",
     R"(module wp #(parameter W = 8) (input [7:0] a, output [79:0] y);
  logic signed [W-1:0] v;
  assign v = '0;
  leaf #(.T(logic [W-1:0])) u (.a(a), .y(y[39:0]));
  leaf #(.T(type(v))) t (.a(a), .y(y[79:40]));
endmodule
module top(input [7:0] a, output [239:0] y);
  wp #(4) w4 (.a(a), .y(y[79:0]));
  wp #(6) w6 (.a(a), .y(y[159:80]));
  wp w8 (.a(a), .y(y[239:160]));
endmodule
)",
     "module top(input [7:0] a, output [239:0] y);\n"
     "  wire [7:0] n8 = -a; wire [5:0] n6 = -a; wire [3:0] n4 = -a;\n"
     "  assign y = {{32{n8[7]}}, n8, 32'b0, n8, {34{n6[5]}}, n6, 34'b0, n6, {36{n4[3]}}, n4, 36'b0, n4};\n"
     "endmodule\n",
     {"module leaf ", "module \\leaf(T=logic[3:0]) ", "module \\leaf(T=logic_signed[3:0]) ", "module \\leaf(T=logic[5:0]) ",
      "module \\leaf(T=logic_signed[5:0]) ", "module \\leaf(T=logic_signed[7:0]) "}},
};

TEST(ElaborateStatic, TypeParameterCopiesFollowTheType)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is needed";
    ToolDir dir;
    std::vector<ProofDesign> designs;
    for (const TypeCopyRow &row : kTypeCopyRows) {
        SCOPED_TRACE(row.name);
        const Elaborated e = Elaborate(row.name, std::string(kTypedLeaf) + row.source);
        ASSERT_EQ(e.run.status, 0) << e.run.out << e.run.err;
        EXPECT_FALSE(Has(e.run.out + e.run.err, "WARNING")) << e.run.out << e.run.err;
        std::vector<std::string> units;
        for (std::string::size_type at = e.print.find("module "); at != std::string::npos; at = e.print.find("\nmodule ", at + 1)) {
            const std::string::size_type start = e.print[at] == '\n' ? at + 1 : at;
            const std::string::size_type end = e.print.find(' ', e.print.find(' ', start) + 1);
            const std::string unit = e.print.substr(start, end - start + 1);
            if (Has(unit, "leaf"))
                units.push_back(unit);
        }
        EXPECT_EQ(units, row.units) << e.print;
        designs.push_back({row.name, e.print, row.reference, false});
    }
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, designs);
    const std::vector<int> refused = MutantsRefused(
        proofs, [&](size_t i, const std::string &gate) { return ParityMutant("top", kTypeCopyRows[i].ports, gate); });
    for (size_t i = 0; i < refused.size(); i++) EXPECT_TRUE(refused[i]) << kTypeCopyRows[i].name << ": mutant proven equal";
}

// Instances of one instantiation (`m u1 (...), u2 (...);`) that get units of their own split
// the instantiation into one per instance, each naming its unit: under uniquify-all (nested,
// with a list and attributes), a defparam or a bind reaching one instance, and instances bound
// to differently parameterised interfaces. Each print is proven equal to its source and a
// mutant of it refuted. Under veri_uniquify_all_blackbox_instances every instance of an
// unknown unit names "unit_uniq_N" (skipping names the library holds); a failed run puts the
// instantiation back as analysed.
TEST(ElaborateStatic, InstancesOfOneInstantiationGetTheirOwnUnits)
{
    const std::string ports = "input [7:0] a, output [15:0] y";
    const std::string leaf = "module leaf #(parameter P = 1) (input [3:0] a, output [3:0] y);\n  assign y = a ^ P;\nendmodule\n";
    const std::vector<std::string> uniquify = {"--set", "veri_uniquify_all_instances=1"};
    struct Case {
        const char *name;
        std::string source;
        std::vector<std::string> options;
        std::vector<std::string> printed;  // in order
    } const cases[] = {
        {"uniquify_all", leaf +
         "module mid (input [3:0] a, output [3:0] y, z);\n  (* keep *) leaf #(3) l1 (.a(a), .y(y)), l2 (.a(~a), .y(z));\nendmodule\n"
         "module top (" + ports + ");\n  mid m1 (.a(a[3:0]), .y(y[3:0]), .z(y[7:4])), m2 (.a(a[7:4]), .y(y[11:8]), .z(y[15:12]));\nendmodule\n",
         uniquify,
         {"mid_uniq_1 m1 (", "mid_uniq_2 m2 (", "module mid_uniq_1 ", "leaf_uniq_1 l1 (", "leaf_uniq_2 l2 (",
          "module leaf_uniq_1 #(parameter P = 3)", "module leaf_uniq_2 #(parameter P = 3)", "module mid_uniq_2 ",
          "leaf_uniq_3 l1 (", "leaf_uniq_4 l2 ("}},
        {"defparam_into_one", leaf +
         "module top (" + ports + ");\n  leaf u1 (.a(a[3:0]), .y(y[3:0])), u2 (.a(a[7:4]), .y(y[7:4]));\n  defparam u1.P = 6;\n"
         "  assign y[15:8] = 0;\nendmodule\n",
         {},
         {"\\leaf(P=6)  u1 (.a(a[3:0]), .y(y[3:0])) ;", "leaf u2 (.a(a[7:4]), .y(y[7:4])) ;"}},
        // The same from the root: the unit-by-unit netlist of the source applies it too.
        {"defparam_from_root", leaf +
         "module top (" + ports + ");\n  leaf u1 (.a(a[3:0]), .y(y[3:0])), u2 (.a(a[7:4]), .y(y[7:4]));\n"
         "  defparam $root.top.u2.P = 9;\n  assign y[15:8] = 0;\nendmodule\n",
         {},
         {"leaf u1 (.a(a[3:0]), .y(y[3:0])) ;", "\\leaf(P=9)  u2 (.a(a[7:4]), .y(y[7:4])) ;"}},
        {"bind_into_one", leaf +
         "module chk (input [3:0] v, output [3:0] o);\n  assign o = ~v;\nendmodule\n"
         "module m (input [3:0] a, output [3:0] y, c);\n  assign y = a + 1;\nendmodule\n"
         "module top (" + ports + ");\n  m u1 (.a(a[3:0]), .y(y[3:0]), .c(y[11:8])), u2 (.a(a[7:4]), .y(y[7:4]), .c(y[15:12]));\n"
         "  bind u1 chk k (.v(a), .o(c));\nendmodule\n",
         {},
         {"m_2 u1 (", "m u2 (", "module m_2 ", "chk k (.v(a), .o(c)) ;"}},
        {"interface_actuals",
         "interface bus #(parameter W = 4) ();\n  logic [W-1:0] d;\nendinterface\n"
         "module m (bus p, input [7:0] a, output [7:0] y);\n  assign p.d = a;\n  assign y = p.d + $bits(p.d);\nendmodule\n"
         "module top (" + ports + ");\n  bus #(4) i4 ();\n  bus #(8) i8 ();\n"
         "  m u1 (.p(i4), .a(a), .y(y[7:0])), u2 (.p(i8), .a(a), .y(y[15:8]));\nendmodule\n",
         {},
         {"m u1 (.p(i4), ", "m_2 u2 (.p(i8), ", "module m_2 (", "\\bus(W=8)  p,"}},
    };
    ToolDir dir;
    std::vector<EquivCase> proofs;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Elaborated e = Elaborate(std::string("split_") + c.name, c.source, "top", c.options);
        ASSERT_EQ(e.run.status, 0) << e.run.out << e.run.err;
        EXPECT_FALSE(Has(e.run.out + e.run.err, "not yet supported")) << e.run.out << e.run.err;
        EXPECT_TRUE(InOrder(e.print, c.printed)) << e.print;
        AddPrintProof(dir, c.name, c.source, e.print, &proofs);
    }
    // Unknown units: each instance its own name; a failed run leaves the instantiations whole.
    const std::string boxes = "module bb_uniq_2 (input i); endmodule\n"
                              "module top (input [3:0] a);\n  bb q1 (.i(a[0])), q2 (.i(a[1]));\n  bb q3 (.i(a[2]));\n"
                              "  cc r1 (.i(a[3]));\nendmodule\n";
    const std::vector<std::string> black_boxes = {"--set", "veri_uniquify_all_blackbox_instances=1"};
    const Elaborated named = Elaborate("split_black_boxes", boxes, "top", black_boxes);
    ASSERT_EQ(named.run.status, 0) << named.run.out << named.run.err;
    EXPECT_TRUE(InOrder(named.print, {"bb_uniq_1 q1 (.i(a[0])) ;", "bb_uniq_3 q2 (.i(a[1])) ;", "bb_uniq_4 q3 (.i(a[2])) ;",
                                      "cc_uniq_1 r1 (.i(a[3])) ;"}))
        << named.print;
    std::vector<std::string> both = uniquify;
    both.insert(both.end(), black_boxes.begin(), black_boxes.end());
    const Elaborated failed = Elaborate("split_failed", leaf + "module top (" + ports + ");\n"
                                        "  leaf u1 (.a(a[3:0]), .y(y[3:0])), u2 (.a(a[7:4]), .y(y[7:4]));\n"
                                        "  bb q1 (.i(a[0])), q2 (.i(a[1]));\n  leaf #(.Q(2)) u3 (.a(a[3:0]), .y(y[11:8]));\nendmodule\n",
                                        "top", both);
    EXPECT_EQ(failed.run.status, 1) << failed.run.out << failed.run.err;
    EXPECT_TRUE(InOrder(failed.print, {"leaf u1 (.a(a[3:0]), .y(y[3:0])), u2 (.a(a[7:4]), .y(y[7:4])) ;",
                                       "bb q1 (.i(a[0])), q2 (.i(a[1])) ;"}))
        << failed.print;
    EXPECT_FALSE(Has(failed.print, "uniq")) << failed.print;
    // An instance array of a split instantiation, given a unit of its own, is expanded into
    // its elements; a run that fails after that has no re-pointing of it to undo.
    const std::string array_failed = TempPath("split_array_failed.sv");
    WriteText(array_failed, leaf + "module top (" + ports + ");\n"
                                   "  leaf #(2) ua [1:0] (.a(a[3:0]), .y()), ub (.a(a[7:4]), .y(y[3:0]));\n"
                                   "  leaf #(.P(3)) uc [1:1.5e999999] (.a(a[3:0]), .y());\nendmodule\n");
    const ToolRun expanded = RunTool({"-m", "sv2017", "--elaborate-static", "--top", "top", array_failed});
    EXPECT_EQ(expanded.status, 1) << expanded.out << expanded.err;
    EXPECT_TRUE(Has(expanded.out + expanded.err, "ERROR: constant expression is required here (VERI-1240)")) << expanded.err;
    // Printed, the elements name the analysed unit again (not the copy the failed run deleted).
    const Elaborated array_printed = Elaborate("split_array_printed", ReadFile(array_failed));
    EXPECT_EQ(array_printed.run.status, 1) << array_printed.run.out << array_printed.run.err;
    EXPECT_TRUE(InOrder(array_printed.print, {"leaf #(2) \\ua[1]  (", "leaf #(2) \\ua[0]  (", "leaf #(2) ub (", "leaf #(.P(3)) uc ["}))
        << array_printed.print;
    if (!HasProgram("yosys")) return;
    std::string log;
    ASSERT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    const std::vector<int> refused = MutantsRefused(proofs, [&](size_t, const std::string &gate) { return ParityMutant("top", ports, gate); });
    for (size_t i = 0; i < refused.size(); i++) EXPECT_TRUE(refused[i]) << cases[i].name << ": mutant proven equal";
}

// An enumeration given as a type value declares its literals in the copy: a literal whose name
// the instantiated unit declares already is refused there (the print would not read back),
// with the earlier declaration shown; without a clash the print is proven equal to the source.
TEST(ElaborateStatic, EnumerationTypeValuesDeclareTheirLiterals)
{
    const std::string top = "module top (input [1:0] a, output [1:0] y);\n"
                            "  m #(.T(enum logic [1:0] {RED, GREEN, BLUE})) u (.a(a), .y(y));\nendmodule\n";
    const auto unit = [](const char *local) {
        return std::string("module m #(parameter type T = logic) (input [1:0] a, output [1:0] y);\n  localparam int ") + local +
               " = 1;\n  T v;\n  assign v = T'(a + " + local + ");\n  assign y = v;\nendmodule\n";
    };
    const Elaborated clash = Elaborate("enum_literal_clash", unit("RED") + top);
    EXPECT_EQ(clash.run.status, 1) << clash.run.out << clash.run.err;
    const std::string messages = clash.run.out + clash.run.err;
    EXPECT_TRUE(HasLine(messages, "F(1): ERROR: 'RED' is already declared (VERI-1116)")) << messages;
    EXPECT_TRUE(HasLine(messages, "F(2): INFO: previous declaration of 'RED' is from here (VERI-1967)")) << messages;
    EXPECT_TRUE(Has(TopModule(clash.print), "m #(.T(enum logic [1:0] { RED, GREEN, BLUE} )) u")) << clash.print;
    const std::string source = unit("ONE") + top;
    const Elaborated fine = Elaborate("enum_literal_apart", source);
    ASSERT_EQ(fine.run.status, 0) << fine.run.out << fine.run.err;
    EXPECT_FALSE(Has(fine.run.out + fine.run.err, "VERI-1116")) << fine.run.out << fine.run.err;
    ToolDir dir;
    std::vector<EquivCase> proofs;
    AddPrintProof(dir, "enum_literal_apart", source, fine.print, &proofs);
    if (!HasProgram("yosys")) return;
    std::string log;
    ASSERT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    const std::vector<int> refused =
        MutantsRefused(proofs, [](size_t, const std::string &gate) { return ParityMutant("top", "input [1:0] a, output [1:0] y", gate); });
    EXPECT_EQ(refused, std::vector<int>{1}) << "mutant proven equal";
}

// $param_given and $port_connected answer per instance during static elaboration: an
// override list (even with the default's value), a defparam or a top value gives the
// parameter; a connection, `.name` or `.*` finding a name connects the port, `.name()` and an
// empty position do not; instances that differ in either never share a unit. The netlist of
// each print is proven equal to a reference (the netlist road does not take these calls) and
// a mutant of it refuted.
TEST(ElaborateStatic, InstanceQueriesAnswerPerInstance)
{
    const std::string unit = "module m #(parameter P = 1) (input [3:0] a, output [3:0] y);\n"
                             "  if ($param_given(P)) begin : g\n    assign y = a + P;\n  end else begin : d\n    assign y = ~a;\n  end\nendmodule\n";
    const std::string ports = "input [3:0] a, output [15:0] y";
    struct Case {
        const char *name;
        std::string top;
        std::vector<std::string> options;
        const char *reference;  // of top's body
        std::vector<std::string> printed;
    } const cases[] = {
        {"lists_and_defparams",
         "module top (" + ports + ");\n  m #(.P(1)) u (.a(a), .y(y[3:0]));\n  m v (.a(a), .y(y[7:4]));\n"
         "  m #(5) w (.a(a), .y(y[11:8]));\n  m x (.a(a), .y(y[15:12]));\n  defparam x.P = 1;\nendmodule\n",
         {},
         "assign y = {a + 4'd1, a + 4'd5, ~a, a + 4'd1};",
         {"m_2 u (", "m_default v (", "\\m(P=5)  w (", "m_2 x ("}},
        {"top_value",
         "module top #(parameter P = 1) (" + ports + ");\n  if ($param_given(P)) begin : g\n    assign y = {4{a}} + P;\n"
         "  end else begin : d\n    assign y = 0;\n  end\n  m u (.a(a), .y());\nendmodule\n",
         {"-G", "P=1"},
         "assign y = {4{a}} + 16'd1;",
         {"module top_2 "}},
        {"ports_connected",
         "module mp (input [3:0] a, input [3:0] b, output [3:0] y);\n  if ($port_connected(b)) begin : g\n    assign y = a ^ b;\n"
         "  end else begin : d\n    assign y = ~a;\n  end\nendmodule\n"
         "module top (" + ports + ");\n  wire [3:0] b = a + 4'd3;\n  mp u (.a(a), .b(b), .y(y[3:0]));\n"
         "  mp v (.a(a), .b(), .y(y[7:4]));\n  mp w (.*, .y(y[11:8]));\n  mp x (a, , y[15:12]);\nendmodule\n",
         {},
         "assign y = {~a, a ^ (a + 4'd3), ~a, a ^ (a + 4'd3)};",
         {"mp_2 u (", "mp_3 v (", "mp_2 w (", "mp_3 x ("}},
        // Calls outside generate conditions become the instance's answers in the print (read
        // again, a copy without its list would answer otherwise); a unit without generate
        // constructs reading $port_connected is told apart by its connections all the same.
        {"outside_conditions",
         "module mq #(parameter P = 1) (input [3:0] a, output [3:0] y);\n  assign y = $param_given(P) ? a + P : ~a;\nendmodule\n"
         "module mc (input [3:0] a, input [3:0] b, output [3:0] y);\n  assign y = $port_connected(b) ? a ^ b : ~a;\nendmodule\n"
         "module top (" + ports + ");\n  wire [3:0] b = a + 4'd3;\n  mq #(.P(1)) u (.a(a), .y(y[3:0]));\n"
         "  mq v (.a(a), .y(y[7:4]));\n  mc w (.a(a), .b(b), .y(y[11:8]));\n  mc x (.a(a), .y(y[15:12]));\nendmodule\n",
         {},
         "assign y = {~a, a ^ (a + 4'd3), ~a, a + 4'd1};",
         {"mq_2 u (", "mq v (", "mc_2 w (", "mc_3 x ("}},
    };
    std::vector<ProofDesign> designs;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Elaborated e = Elaborate(std::string("given_") + c.name, unit + c.top, "top", c.options);
        ASSERT_EQ(e.run.status, 0) << e.run.out << e.run.err;
        EXPECT_TRUE(InOrder(e.print, c.printed)) << e.print;
        EXPECT_FALSE(Has(e.print, "$param_given") || Has(e.print, "$port_connected")) << e.print;
        std::string print = e.print;
        // The top's copy stands for the top in the proof.
        for (std::string::size_type at; (at = print.find("module top_2 ")) != std::string::npos;) print.replace(at, 13, "module top ");
        designs.push_back({c.name, print, "module top (" + ports + ");\n  " + c.reference + "\nendmodule\n", false});
    }
    if (!HasProgram("yosys")) return;
    ToolDir dir;
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, designs);
    const std::vector<int> refused = MutantsRefused(proofs, [&](size_t, const std::string &gate) { return ParityMutant("top", ports, gate); });
    for (size_t i = 0; i < refused.size(); i++) EXPECT_TRUE(refused[i]) << cases[i].name << ": mutant proven equal";
}

// A class type value keeps its specialisation in the copy it gets: the copy's type parameter
// names the class with constant values (through the instantiating unit's parameters, its
// typedefs and type parameters passed down), the copy is named after those values, and a
// generate condition reading a class parameter through the type parameter selects by them.
// The print elaborates again to itself (neither Yosys nor the netlist road reads classes).
TEST(ElaborateStatic, ClassTypeValuesKeepTheirSpecialisation)
{
    const std::string units = "class C #(parameter int W = 4, parameter type E = logic);\nendclass\n"
                              "module sub #(parameter type T = C) (input logic [15:0] a, output logic [15:0] y);\n"
                              "  if (T::W > 4) begin : wide\n    assign y = a & ((1 << T::W) - 1);\n"
                              "  end else begin : narrow\n    assign y = ~a;\n  end\nendmodule\n"
                              "module pass #(parameter type T = C) (input logic [15:0] a, output logic [15:0] y);\n"
                              "  sub #(.T(T)) w (.a(a), .y(y));\nendmodule\n";
    struct Case {
        const char *name;
        std::string top;
        std::vector<std::string> printed;  // in order
    } const cases[] = {
        {"literal_and_default",
         "module top (input logic [15:0] a, output logic [15:0] y, z, w);\n  sub u (.a(a), .y(y));\n"
         "  sub #(.T(C#(8))) v (.a(a), .y(z));\n  sub #(.T(C#())) x (.a(a), .y(w));\nendmodule\n",
         {"sub_default u ", "\\sub(T=C(W=8))  v ", "\\sub(T=C)  x ", "module sub_default #(parameter type T = C )",
          "assign y = (~a) ;", "module \\sub(T=C(W=8))  #(parameter type T = C #(8)  )", "assign y = (a & ((1 << T::W) - 1)) ;",
          "module \\sub(T=C)  #(parameter type T = C #()  )", "assign y = (~a) ;"}},
        // Differently parameterised parents never share a copy of sub.
        {"through_parent_values_and_typedef",
         "module mid #(parameter int P = 4) (input logic [15:0] a, output logic [15:0] y, z);\n"
         "  typedef C#(P + 1) cp_t;\n  sub #(.T(C#(.W(P)))) u (.a(a), .y(y));\n  sub #(.T(cp_t)) v (.a(a), .y(z));\nendmodule\n"
         "module top (input logic [15:0] a, output logic [15:0] y1, y2, y3, y4);\n"
         "  mid #(8) m8 (.a(a), .y(y1), .z(y2));\n  mid #(2) m2 (.a(a), .y(y3), .z(y4));\nendmodule\n",
         {"module \\mid(P=8) ", "\\sub(T=C(W=8))  u ", "\\sub(T=C(W=9))  v ",
          "module \\sub(T=C(W=8))  #(parameter type T = C #(.W(8))  )", "(a & ",
          "module \\sub(T=C(W=9))  #(parameter type T = C #(9)  )", "(a & ", "module \\mid(P=2) ",
          "\\sub(T=C(W=2))  u ", "\\sub(T=C(W=3))  v ", "module \\sub(T=C(W=2))  #(parameter type T = C #(.W(2))  )",
          "(~a)", "module \\sub(T=C(W=3))  #(parameter type T = C #(3)  )", "(~a)"}},
        // A class the instantiating unit imports is named through its package; the value
        // parameters of a class without type parameters name its specialised copy there.
        {"imported_class",
         "package pk;\n  class D #(parameter int W = 2);\n  endclass\n  class F;\n    localparam int W = 9;\n  endclass\nendpackage\n"
         "module top (input logic [15:0] a, output logic [15:0] y, z);\n  import pk::*;\n"
         "  sub #(.T(D#(6))) u (.a(a), .y(y));\n  sub #(.T(F)) v (.a(a), .y(z));\nendmodule\n",
         {"\\sub(T=pk::D(W=6))  u ", "\\sub(T=pk::F)  v ", "module \\sub(T=pk::D(W=6))  #(parameter type T = pk::\\D(W=6)  )",
          "(a & ", "module \\sub(T=pk::F)  #(parameter type T = pk::F )", "(a & "}},
        {"passed_down",
         "module top (input logic [15:0] a, output logic [15:0] y);\n  pass #(.T(C#(12, bit))) p (.a(a), .y(y));\nendmodule\n",
         {"\\pass(T=C(W=12,E=bit))  p ", "\\sub(T=C(W=12,E=bit))  w ",
          "module \\sub(T=C(W=12,E=bit))  #(parameter type T = C #(12,bit )  )", "(a & "}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Elaborated e = Elaborate(std::string("class_") + c.name, units + c.top);
        ASSERT_EQ(e.run.status, 0) << e.run.out << e.run.err;
        EXPECT_FALSE(Has(e.run.out + e.run.err, "WARNING")) << e.run.out << e.run.err;
        EXPECT_TRUE(InOrder(e.print, c.printed)) << e.print;
        const Elaborated again = Elaborate(std::string("class_") + c.name + "_again", e.print);
        ASSERT_EQ(again.run.status, 0) << again.run.out << again.run.err;
        EXPECT_EQ(again.print, e.print);
    }
}

// Class references with actuals name copies of the class holding the values: equal values
// share one copy (however written), values equal to the defaults name the class itself,
// units of other values get copies of their own, distinct strings never share, and a class
// naming itself with a growing value stops after 50 copies with one warning, keeping that
// reference. The print elaborates again to itself, and the netlists of source and print are
// proven equal (not for the class naming itself, which the netlist road refuses).
TEST(ElaborateStatic, ClassSpecialisationCopies)
{
    struct Case {
        const char *name;
        std::string source;
        std::vector<std::string> printed;  // in order
        std::vector<std::pair<std::string, unsigned>> counts;
        std::string warning;  // exactly once, when not empty
        bool again = true;     // the print elaborates to itself (a unit holding classes gets a
                               // "_default" copy of its own)
        bool netlists = true;  // source and print have netlists, proven equal
    } const cases[] = {
        {"values_share",
         "class C #(parameter int W = 4); logic [W-1:0] v; endclass\n"
         "module top (input [7:0] a, output [7:0] y);\n  C #(8) h;\n  C #(4) d;\n  C #(.W(8)) e;\n  C #(2 * 4) f;\n"
         "  assign y = ~a;\nendmodule\n",
         {"class \\C(W=8)  #(parameter int W = 8) ;", "class C #(parameter int W = 4) ;", "\\C(W=8)  h ;", "C d ;",
          "\\C(W=8)  e ;", "\\C(W=8)  f ;"},
         {{"class \\C(W=8) ", 1}, {"#(", 2}},
         ""},
        {"per_unit_copy",
         "class C #(parameter int W = 4); logic [W-1:0] v; endclass\n"
         "module mid #(parameter P = 1) (input [7:0] a, output [7:0] y);\n"
         "  class L #(parameter int K = 2); int k = K; endclass\n  C #(P) h;\n  L #(P + 1) l;\n  assign y = a + 8'(P);\nendmodule\n"
         "module top (input [7:0] a, output [7:0] y, z);\n  mid #(3) m3 (.a(a), .y(y));\n  mid #(5) m5 (.a(a), .y(z));\nendmodule\n",
         {"class \\C(W=3) ", "class \\C(W=5) ", "module \\mid(P=3) ", "class \\L(K=4)  #(parameter int K = 4) ;",
          "\\C(W=3)  h ;", "\\L(K=4)  l ;", "module \\mid(P=5) ", "class \\L(K=6) ", "\\C(W=5)  h ;", "\\L(K=6)  l ;"},
         {{"class \\C(", 2}},
         "",
         false},
        {"distinct_strings",
         "class S #(parameter string T = \"x\", parameter int K = 1); int k = K; endclass\n"
         "module top (input [7:0] a, output [7:0] y);\n  S #(\"a b\") p;\n  S #(\"a_b\") q;\n  S #(.K(-2)) r;\n"
         "  assign y = a;\nendmodule\n",
         {"\\S(T=\\\"a_b\")  p ;", "\\S(T=\"a_b\")  q ;", "\\S(K=-2)  r ;"},
         {{"class \\S(", 3}},
         ""},
        {"self_reference",
         "class C #(parameter int N = 0);\n  C #(N + 1) next;\n  C same;\nendclass\n"
         "module top (input [7:0] a, output [7:0] y);\n  C #(1) h;\n  assign y = a;\nendmodule\n",
         {"class \\C(N=2) ", "\\C(N=3)  next ;", "\\C(N=2)  same ;", "class \\C(N=50) ", "C #((N + 1))  next ;",
          "\\C(N=50)  same ;", "\\C(N=1)  h ;"},
         {{"class \\C(N=", 50}, {"C(N=51)", 0}},
         "F(2): WARNING: self-referencing of class 'C' through 'C#(N=(N + 1))'; keeping original reference (VERI-2397)",
         true, false},
    };
    ToolDir dir;
    std::vector<EquivCase> proofs;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Elaborated e = Elaborate(std::string("class_copies_") + c.name, c.source);
        const std::string messages = e.run.out + e.run.err;
        ASSERT_EQ(e.run.status, 0) << messages;
        if (c.warning.empty()) {
            EXPECT_FALSE(Has(messages, "WARNING")) << messages;
        } else {
            EXPECT_EQ(CountOf(messages, c.warning + "\n"), 1u) << messages;
        }
        EXPECT_TRUE(InOrder(e.print, c.printed)) << e.print;
        for (const auto &[text, times] : c.counts) EXPECT_EQ(CountOf(e.print, text), times) << text << "\n" << e.print;
        const Elaborated again = Elaborate(std::string("class_copies_") + c.name + "_again", e.print);
        ASSERT_EQ(again.run.status, 0) << again.run.out << again.run.err;
        if (c.again) {
            EXPECT_EQ(again.print, e.print);
        }
        if (c.netlists) AddPrintProof(dir, c.name, c.source, e.print, &proofs);
    }
    if (!HasProgram("yosys")) return;
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
}

// A type value with unpacked dimensions becomes a typedef "type_idN" (the first free N) of
// the instantiating unit just before the instantiation, named by the copy's parameter (a
// typedef named by the actual is named as written); a name the copy cannot see is warned
// about once, unless the setting says the print need not read back. Copies that share one
// value leave no typedef unused; a failed run leaves none.
TEST(ElaborateStatic, UnpackedTypeValues)
{
    const std::string sub = "module sub #(parameter type T = logic [7:0]) (input [7:0] a, output [15:0] y);\n"
                            "  T m;\n  assign m[0] = a;\n  assign m[1] = ~a;\n  assign y = {m[1], m[0]};\nendmodule\n";
    const char *const warning = "F(1): WARNING: type identifier 'type_id2' is not visible from module 'sub'; "
                                "pretty-printed output will be illegal (VERI-1953)";
    struct Case {
        const char *name;
        std::string top;
        std::vector<std::string> options;
        int status;
        unsigned warnings;  // VERI-1953 lines
        std::vector<std::string> present;  // in order
        std::vector<std::string> absent;
    } const cases[] = {
        {"type_of_array",
         "module top(input [7:0] a, output [31:0] y);\n  logic [7:0] arr [2];\n  logic type_id1;\n"
         "  sub #(.T(type(arr))) u (.a(a), .y(y[15:0]));\n  sub #(.T(type(arr))) v (.a(a), .y(y[31:16]));\nendmodule\n",
         {}, 0, 1,
         {"logic [7:0] arr [2] ;", "typedef logic [7:0] type_id2 [0:1] ;", "\\sub(T=logic[7:0][0:1]_u)  u ",
          "\\sub(T=logic[7:0][0:1]_u)  v ", "module \\sub(T=logic[7:0][0:1]_u)  #(parameter type T = type_id2 )"},
         {"type_id3", "logic [0:1][7:0]"}},
        // The parent's declaration keeps the bounds it writes; the typedef has the values.
        {"written_bounds_stay",
         "module top #(parameter W = 8, N = 2) (input [7:0] a, output [15:0] y);\n  logic [W-1:0] arr [N];\n"
         "  sub #(.T(type(arr))) u (.a(a), .y(y));\nendmodule\n",
         {"--set", "veri_make_pretty_print_legal_for_type_parameter_override=1"}, 0, 0,
         {"logic [(W - 1):0] arr [N] ;", "typedef logic [7:0] type_id1 [0:1] ;", "#(parameter type T = type_id1 )"}, {}},
        {"legal_print_not_asked",
         "module top(input [7:0] a, output [15:0] y);\n  logic [7:0] arr [2];\n  logic type_id1;\n"
         "  sub #(.T(type(arr))) u (.a(a), .y(y));\nendmodule\n",
         {"--set", "veri_make_pretty_print_legal_for_type_parameter_override=1"}, 0, 0,
         {"typedef logic [7:0] type_id2 [0:1] ;", "#(parameter type T = type_id2 )"}, {}},
        {"shared_value_named_typedefs",
         "package pk;\n  typedef logic [7:0] q_t [2];\nendpackage\n"
         "module top(input [7:0] a, output [47:0] y);\n  typedef logic [7:0] l_t [2];\n  logic [7:0] arr [2];\n"
         "  sub #(.T(pk::q_t)) u0 (.a(a), .y(y[15:0]));\n  sub #(.T(l_t)) u1 (.a(a), .y(y[31:16]));\n"
         "  sub #(.T(type(arr))) u2 (.a(a), .y(y[47:32]));\nendmodule\n",
         {}, 0, 0, {"#(parameter type T = pk::q_t )"}, {"type_id"}},
        {"failed_run",
         "module top(input [7:0] a, output [31:0] y);\n  logic [7:0] arr [2];\n  logic type_id1;\n"
         "  sub #(.T(type(arr))) u (.a(a), .y(y[15:0]));\n  sub #(.Q(1)) v (.a(a), .y(y[31:16]));\nendmodule\n",
         {}, 1, 1, {"logic type_id1 ;", "sub #(.T(type(", ")) u (.a(a)"}, {"type_id2", "sub("}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Elaborated e = Elaborate(c.name, sub + c.top, "top", c.options);
        EXPECT_EQ(e.run.status, c.status) << e.run.out << e.run.err;
        const std::string messages = e.run.out + e.run.err;
        unsigned count = 0;
        for (std::string::size_type at = messages.find("(VERI-1953)"); at != std::string::npos; at = messages.find("(VERI-1953)", at + 1)) count++;
        EXPECT_EQ(count, c.warnings) << messages;
        if (c.warnings) {
            EXPECT_TRUE(HasLine(messages, warning)) << messages;
        }
        EXPECT_TRUE(InOrder(e.print, c.present)) << e.print;
        for (const std::string &text : c.absent) EXPECT_FALSE(Has(e.print, text)) << text << "\n" << e.print;
    }
}

// With veri_replace_const_exprs the bounds that declarations write (nets, ports, function
// results and locals, generated nets) print as the values of each copy, and so do the bounds
// of part-selects. Yosys proves each print equal to its source (with -G, to the source with
// that default).
TEST(ElaborateStatic, ReplacedDeclarationRanges)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is needed";
    const std::string source = R"(module sub #(parameter W = 4) (input [W-1:0] a, output [W-1:0] y);
  localparam D = 2 * W;
  wire [D-1:0] t = {a, ~a};
  function automatic [W-1:0] f(input [W-1:0] x);
    logic [W-1:0] m;
    m = {W{1'b1}};
    f = x ^ m;
  endfunction
  assign y = f(t[D-1:W] ^ t[W-1:0]);
endmodule
module top #(parameter W = 8) (input [W-1:0] a, output [W-1:0] y, output [3:0] z, output [2:0] q);
  wire [W-1:0] n = a + 1'b1;
  sub #(.W(W)) u (.a(n), .y(y));
  sub v (.a(a[3:0]), .y(z));
  for (genvar i = 0; i < 2; i++) begin : g
    wire [i+1:0] k = a[i+1:0];
  end
  assign q = g[1].k ^ {1'b0, g[0].k};
endmodule
)";
    struct Case {
        const char *name;
        std::vector<std::string> options;
        const char *width;  // top's W
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } const cases[] = {
        {"as_written", {}, "8", {"wire [(W - 1):0] n", "wire [(D - 1):0] t"}, {}},
        {"replaced",
         {"--set", "veri_replace_const_exprs=1"},
         "8",
         {"function automatic [3:0] f", "logic [3:0] m", "t[7:4]", "wire [7:0] n", "wire [1:0] \\g[0].k",
          "wire [2:0] \\g[1].k", "module \\sub(W=8)", "wire [15:0] t", "function automatic [7:0] f"},
         {"(W - 1):0] ", "[(D - 1):0]", "[(i + 1):0]"}},
        {"replaced_with_top_value",
         {"--set", "veri_replace_const_exprs=1", "-G", "W=6"},
         "6",
         {"module \\top(W=6)", "input [5:0] a", "wire [5:0] n", "module \\sub(W=6)", "wire [11:0] t"},
         {"[(W - 1):0] ", "[(D - 1):0]"}},
    };
    ToolDir dir;
    std::vector<EquivCase> proofs;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Elaborated e = Elaborate(c.name, source, "top", c.options);
        ASSERT_EQ(e.run.status, 0) << e.run.out << e.run.err;
        EXPECT_TRUE(InOrder(e.print, c.present)) << e.print;
        for (const std::string &text : c.absent) EXPECT_FALSE(Has(e.print, text)) << text << "\n" << e.print;
        std::string gold_text = source;
        gold_text.replace(gold_text.find("parameter W = 8"), 15, std::string("parameter W = ") + c.width);
        std::string gate_text = e.print;
        // The top's copy stands for the top.
        for (std::string::size_type at; (at = gate_text.find("\\top(W=6) ")) != std::string::npos;) gate_text.replace(at, 10, "top ");
        EquivCase proof;
        proof.name = c.name;
        proof.gold = dir.File(std::string(c.name) + "_gold.sv");
        proof.gate = dir.File(std::string(c.name) + "_gate.sv");
        proof.top = "top";
        proof.sv = true;
        ASSERT_TRUE(WriteFile(proof.gold, gold_text));
        ASSERT_TRUE(WriteFile(proof.gate, gate_text));
        proofs.push_back(proof);
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
}

// The $display lines of initial blocks in generated code (genvar values, widths of generated
// nets) are the same multiset when Icarus runs the source and the print.
TEST(ElaborateStatic, GeneratedDisplaysMatch)
{
    if (!HasProgram("iverilog") || !HasProgram("vvp")) GTEST_SKIP() << "iverilog and vvp are needed";
    const char *const source = R"(module top;
  genvar i, j;
  for (i = 0; i < 3; i = i + 1) begin : g
    wire [i:0] w;
    for (j = 0; j < 2; j = j + 1) begin : h
      initial $display("g %0d %0d %0d", i, j, $bits(w));
    end
    if (i[0]) begin : odd
      initial $display("odd %0d %0d", i + 1, i[1]);
    end
  end
endmodule
)";
    const Elaborated e = Elaborate("displays", source);
    ASSERT_EQ(e.run.status, 0) << e.run.err;
    ToolDir dir;
    ASSERT_TRUE(WriteFile(dir.File("gold.sv"), source));
    ASSERT_TRUE(WriteFile(dir.File("gate.sv"), e.print));
    std::string gold, gate;
    ASSERT_EQ(RunTool(dir.Path(), "iverilog -g2012 -o gold.out gold.sv && vvp -n gold.out | sort", &gold), 0) << gold;
    ASSERT_EQ(RunTool(dir.Path(), "iverilog -g2012 -o gate.out gate.sv && vvp -n gate.out | sort", &gate), 0) << gate;
    EXPECT_TRUE(Has(gold, "g 2 1 3")) << gold;
    EXPECT_EQ(gate, gold);
}

// Interface ports bound to their instances: parameters read through a port (b.DW) choose
// generate branches per instance, instances bound to differently parameterised interfaces
// get copies of their own whose port types name the interface copies, a port handed down
// through a unit, elements of a broken interface array as actuals, and an interface array
// kept whole for an interface-array port with its elements bound too. Verilator runs source
// and print alike and lints the print; a source with two array elements swapped is caught.
const char *const kInterfaceDesign = R"(interface bus_if #(parameter DW = 4) ();
  logic [DW-1:0] data;
  modport master (output data);
  modport slave (input data);
endinterface
module prod (bus_if.master b, input [7:0] x);
  if (b.DW > 4) begin : wide
    assign b.data = b.DW'(x ^ 8'h5a);
  end else begin : narrow
    assign b.data = ~x[b.DW-1:0];
  end
endmodule
module cons (bus_if.slave b, output [7:0] y);
  assign y = 8'(b.data) + 8'(b.DW);
endmodule
module sink (bus_if.slave b [2], output [7:0] y);
  assign y = 8'(b[0].data) ^ 8'({b[1].data, 1'b0});
endmodule
module pass (bus_if.master b, input [7:0] x);
  prod u (.b(b), .x(x));
endmodule
module top;
  logic [7:0] x;
  wire [7:0] y0, y1, y2, y3, y4, y5;
  bus_if #(8) l0 ();
  bus_if l1 ();
  bus_if #(6) l2 ();
  bus_if #(5) arr [0:1] ();
  prod p0 (.b(l0.master), .x(x));
  prod p1 (.b(l1), .x(x));
  pass p2 (.b(l2), .x(x));
  cons c0 (.b(l0.slave), .y(y0));
  cons c1 (.b(l1.slave), .y(y1));
  cons c2 (.b(l2), .y(y2));
  for (genvar i = 0; i < 2; i++) begin : g
    prod pg (.b(arr[i]), .x(x + 8'(i)));
  end
  bus_if #(7) w [2] ();
  prod pw0 (.b(w[0]), .x(x));
  prod pw1 (.b(w[1]), .x(~x));
  sink sk (.b(w), .y(y5));
  cons ca (.b(arr[0]), .y(y3));
  cons cb (.b(arr[1]), .y(y4));
  initial begin
    for (int k = 0; k < 6; k++) begin
      x = 8'(k * 37 + 5);
      #1 $display("%0d %h %h %h %h %h %h", k, y0, y1, y2, y3, y4, y5);
    end
    $finish;
  end
endmodule
)";

TEST(ElaborateStatic, InterfaceDesignsRunAlikeInVerilator)
{
    if (!HasProgram("verilator")) GTEST_SKIP() << "verilator is needed";
    const Elaborated e = Elaborate("interfaces", kInterfaceDesign);
    ASSERT_EQ(e.run.status, 0) << e.run.out << e.run.err;
    for (const char *part : {"module prod_2 ", "\\bus_if(DW=8) .master b", "module prod_default ", ".b(\\arr[0] )",
                             "assign b.data = (~x[(b.DW - 1):0])", "\\bus_if(DW=7)  w [2] ()", "\\bus_if(DW=7) .slave b [2]"})
        EXPECT_TRUE(Has(e.print, part)) << part << "\n" << e.print;
    ToolDir dir;
    std::string log;
    const std::string gold = VerilatorLines(dir, "gold", kInterfaceDesign, &log);
    ASSERT_FALSE(gold.empty()) << log;
    const std::string gate = VerilatorLines(dir, "gate", e.print, &log);
    ASSERT_FALSE(gate.empty()) << log << e.print;
    EXPECT_EQ(gate, gold) << e.print;
    EXPECT_EQ(RunTool(dir.Path(), "verilator --lint-only --timing -Wall -Wno-DECLFILENAME -Wno-UNUSEDSIGNAL --top-module top gate.sv", &log), 0) << log;
    // Negative control: the judge sees two elements swapped.
    std::string swapped = kInterfaceDesign;
    swapped.replace(swapped.find("ca (.b(arr[0])"), 14, "ca (.b(arr[1])");
    swapped.replace(swapped.find("cb (.b(arr[1])"), 14, "cb (.b(arr[0])");
    const std::string other = VerilatorLines(dir, "swapped", swapped, &log);
    ASSERT_FALSE(other.empty()) << log;
    EXPECT_NE(other, gate);
}

// Names made by expansion and breaking (flat mode), as printed.
struct NameCase {
    const char *name;
    const char *source;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

TEST(ElaborateStatic, Names)
{
    const NameCase cases[] = {
        {"loop_block",
         "module sub; endmodule\nmodule top;\n  genvar i;\n  for (i=0; i<4; i=i+1) begin : g wire w; sub u1(); end\nendmodule\n",
         {"wire \\g[0].w  ;", "sub \\g[0].u1  () ;", "wire \\g[1].w  ;", "sub \\g[1].u1  () ;", "wire \\g[3].w  ;"},
         {"\\g[4].w"}},
        {"inner_block",
         "module top;\n  genvar i;\n  for (i=0; i<2; i=i+1) begin : g if (i == 1) begin : inner wire x; end end\nendmodule\n",
         {"wire \\g[1].inner.x  ;"},
         {"\\g[0].inner.x"}},
        {"negative_genvar",
         "module top;\n  genvar i;\n  for (i=-1; i<1; i=i+1) begin : g wire w; end\nendmodule\n",
         {"wire \\g[-1].w  ;", "wire \\g[0].w  ;"},
         {}},
        {"two_dimensions",
         "module sub; endmodule\nmodule top;\n  sub u[1:0][2:3] ();\nendmodule\n",
         {"sub \\u[1][2]  () ;", "sub \\u[1][3]  () ;", "sub \\u[0][2]  () ;", "sub \\u[0][3]  () ;"},
         {}},
        {"sliced_name",
         "module sub(input [3:0] p); endmodule\nmodule top(input [15:0] v);\n  sub u[3:0] (.p(v));\nendmodule\n",
         {"sub \\u[3]  (.p(v[15:12])) ;", "sub \\u[2]  (.p(v[11:8])) ;", "sub \\u[1]  (.p(v[7:4])) ;",
          "sub \\u[0]  (.p(v[3:0])) ;"},
         {}},
        {"sliced_literal",
         "module sub(input [1:0] p); endmodule\nmodule top;\n  sub u[3:0] (.p(8'hA5));\nendmodule\n",
         {"sub \\u[3]  (.p(2'b10)) ;", "sub \\u[2]  (.p(2'b10)) ;", "sub \\u[1]  (.p(2'b01)) ;",
          "sub \\u[0]  (.p(2'b01)) ;"},
         {}},
        {"whole_actual_each",
         "module sub(input [3:0] p); endmodule\nmodule top(input [3:0] c);\n  sub u[0:1] (.p(c));\nendmodule\n",
         {"sub \\u[0]  (.p(c)) ;", "sub \\u[1]  (.p(c)) ;"},
         {}},
        {"dot_name_in_loop",
         "module sub(input c); endmodule\nmodule top(input c);\n  genvar i;\n"
         "  for (i=0; i<2; i=i+1) begin : g wire c; sub u(.c); end\n  sub s(.c);\nendmodule\n",
         {"sub \\g[0].u  (.c(\\g[0].c )) ;", "sub \\g[1].u  (.c(\\g[1].c )) ;", "sub s (.c(c)) ;"},
         {}},
        {"dot_star",
         "module sub(input a, input b, output y); endmodule\nmodule top(input a, input b, output y);\n  sub s(.*);\nendmodule\n",
         {"sub s (.a(a), .b(b), .y(y)) ;"},
         {".*"}},
        {"temporary_net",
         "module sub(input [1:0] p); endmodule\nmodule top(input [3:0] a, input [3:0] b);\n  wire tmp, tmp0;\n"
         "  sub u[1:0] (.p(a ^ b));\nendmodule\n",
         {"wire [3:0] tmp1 = (a ^ b) ;", "sub \\u[1]  (.p(tmp1[3:2])) ;", "sub \\u[0]  (.p(tmp1[1:0])) ;"},
         {}},
        // Single instances beside arrays in one statement keep their identifiers and
        // connections (no leaked or stale identifiers: the run is sanitizer-clean).
        {"mixed_statement",
         "module m(input c); endmodule\nmodule top(input c, input [1:0] a, b, output [1:0] y, output z);\n"
         "  m pa [2] (c), pb (c);\n  and g[1:0] (y, a, b), h (z, a[0], b[1]);\nendmodule\n",
         {"m \\pa[0]  (c) ;", "m \\pa[1]  (c) ;", "m pb (c) ;", "and \\g[1]  (y[1], a[1], b[1]) ;", "and h (z, a[0], b[1]) ;"},
         {"pa [2]"}},
        {"sliced_replication",
         "module sub(input [3:0] p); endmodule\nmodule top(input [1:0] c);\n  sub u[1:0] (.p({4{c}}));\nendmodule\n",
         {"sub \\u[1]  (.p({2{c}})) ;", "sub \\u[0]  (.p({2{c}})) ;"},
         {}},
        {"array_in_loop",
         "module sub(input [1:0] p); endmodule\nmodule top(input [3:0] c);\n  genvar i;\n"
         "  for (i=0; i<2; i=i+1) begin : g sub u[1:0] (.p(c)); end\nendmodule\n",
         {"sub \\g[0].u[1]  (.p(c[3:2])) ;", "sub \\g[0].u[0]  (.p(c[1:0])) ;", "sub \\g[1].u[1]  (.p(c[3:2])) ;"},
         {}},
    };
    for (const NameCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Elaborated e = Elaborate(c.name, c.source);
        EXPECT_EQ(e.run.status, 0) << e.run.err;
        const std::string top = TopModule(e.print);
        EXPECT_TRUE(InOrder(top, c.present)) << top;
        for (const std::string &line : c.absent) EXPECT_FALSE(Has(top, line)) << line << "\n" << top;
    }
}

// Which branch a conditional or case keeps: the assignment to y that is left.
struct SelectionCase {
    const char *name;
    const char *items;
    const char *kept;
};

TEST(ElaborateStatic, Selection)
{
    const SelectionCase cases[] = {
        {"x_is_false", "parameter P = 'bx;\n  if (P) assign y = 1; else assign y = 2;", "assign y = 2 ;"},
        {"real_true", "parameter real P = 0.5;\n  if (P) assign y = 1; else assign y = 2;", "assign y = 1 ;"},
        {"zero_no_else", "parameter P = 0;\n  if (P) assign y = 1;\n  assign y = 3;", "assign y = 3 ;"},
        {"case_widened", "parameter W = 10;\n  case (W) 4'b1x10: assign y = 1; 4'b1010: assign y = 2; endcase", "assign y = 2 ;"},
        {"case_first_wins", "parameter W = 3;\n  case (W) 1, 3: assign y = 1; 3: assign y = 2; endcase", "assign y = 1 ;"},
        {"case_default", "parameter W = 7;\n  case (W) 1: assign y = 1; default: assign y = 5; 2: assign y = 2; endcase", "assign y = 5 ;"},
        {"else_if_chain", "parameter W = 2;\n  if (W == 1) assign y = 1; else if (W == 2) assign y = 2; else assign y = 3;", "assign y = 2 ;"},
    };
    for (const SelectionCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source = std::string("module top(output [3:0] y);\n  ") + c.items + "\nendmodule\n";
        const Elaborated e = Elaborate(c.name, source);
        EXPECT_EQ(e.run.status, 0) << e.run.err;
        const std::string top = TopModule(e.print);
        EXPECT_TRUE(Has(top, c.kept)) << top;
        // Exactly one assignment is left.
        EXPECT_EQ(top.find("assign"), top.rfind("assign")) << top;
    }
}

// Messages of expansion and breaking; an expansion with an error installs nothing.
struct MessageCase {
    const char *name;
    const char *source;
    std::vector<std::string> options;
    const char *message;  // a line of standard error, "" for none
    int status;
    const char *kept;     // a text of top that must remain, "" for none
};

TEST(ElaborateStatic, Messages)
{
    const char *const four = "module top;\n  genvar i;\n  for (i=0; i<4; i=i+1) begin : g wire w; end\nendmodule\n";
    const MessageCase cases[] = {
        {"limit_reached", four, {"--set", "veri_loop_limit=4"}, "", 0, "wire \\g[3].w  ;"},
        {"limit_exceeded", four, {"--set", "veri_loop_limit=3"},
         "F(3): ERROR: loop count limit of 3 exceeded; condition is never false (VERI-1066)", 1, "for (i = 0;"},
        // A defparam from the root, also through an instance named like the top.
        {"defparam_from_root",
         "module leaf #(parameter P = 1) (output [3:0] y);\n  assign y = P;\nendmodule\n"
         "module mid (output [3:0] y);\n  leaf l (.y(y));\nendmodule\n"
         "module top (output [11:0] y);\n  leaf u (.y(y[3:0]));\n  mid top (.y(y[7:4]));\n  mid m (.y(y[11:8]));\n"
         "  defparam $root.top.u.P = 5, $root.top.top.l.P = 9;\nendmodule\n",
         {}, "", 0, "\\leaf(P=5)  u (.y(y[3:0])) ; \n    mid_2 top (.y(y[7:4])) ; \n    mid m (.y(y[11:8])) ;"},
        // A loop's genvar read from outside the loop: in SystemVerilog each iteration holds it
        // as a localparam (by its path, or in the iteration's scope); Verilog 2001 has none.
        {"genvar_from_outside", "module top(output [3:0] o);\n  genvar i;\n  for (i=0; i<2; i=i+1) begin : g wire w; end\n  assign o = g[1].i;\nendmodule\n",
         {}, "", 0, "localparam \\g[1].i  = 1 ; \n    wire \\g[1].w  ; \n    assign o = \\g[1].i  ;"},
        {"genvar_from_outside_scoped", "module top(output [3:0] o);\n  genvar i;\n  for (i=0; i<2; i=i+1) begin : g wire w; end\n  assign o = g[1].i;\nendmodule\n",
         {"--set", "veri_alternative_generate_elab=1"}, "", 0, "begin : \\g[1] \n            localparam i = 1 ;"},
        {"genvar_from_outside_v2001", "module top(output [3:0] o);\n  genvar i;\n  for (i=0; i<2; i=i+1) begin : g wire w; end\n  assign o = g[1].i;\nendmodule\n",
         {"-m", "v2001"}, "F(4): ERROR: 'i' is not declared under prefix 'g[1]' (VERI-1187)", 1, ""},
        // Read from another unit by a hierarchical path, also from a unit the loop instantiates.
        {"genvar_from_another_unit",
         "module child(output [3:0] o);\n  assign o = top.g[1].i;\nendmodule\n"
         "module top(output [3:0] o);\n  genvar i;\n  for (i=0; i<2; i=i+1) begin : g wire w; end\n  child c(.o(o));\nendmodule\n",
         {}, "", 0, "localparam \\g[1].i  = 1 ; \n    wire \\g[1].w  ;"},
        {"genvar_from_unit_in_loop",
         "module child(output [3:0] o);\n  assign o = top.g[0].i;\nendmodule\n"
         "module top(output [3:0] o);\n  genvar i;\n  for (i=0; i<2; i=i+1) begin : g if (i == 0) begin : b child c(.o(o)); end end\n"
         "endmodule\n",
         {}, "", 0, "localparam \\g[0].i  = 0 ;"},
        {"genvar_localparam", "module top(output [3:0] o);\n  genvar i;\n  for (i=0; i<2; i=i+1) begin : g wire w; end\n  assign o = g[1].i;\nendmodule\n",
         {"--set", "veri_define_localparam_for_forgen_elab=1"}, "", 0, "localparam \\g[1].i  = 1 ;"},
        {"same_genvar",
         "module top;\n  genvar i;\n  for (i=0; i<2; i=i+1) begin : g\n    for (i=0; i<2; i=i+1) begin : h wire w; end\n  end\nendmodule\n",
         {}, "F(4): ERROR: nested generate-for loop cannot be controlled by the same genvar 'i' (VERI-1454)", 1, "begin : h"},
        {"loop_not_static",
         "module sub; parameter P = 2; endmodule\nmodule top;\n  genvar i;\n  for (i=0; i<sub.P; i=i+1) begin : g wire w; end\nendmodule\n",
         {}, "F(4): ERROR: failed to unroll non-static generate-for loop (VERI-1241)", 1, "begin : g"},
        {"if_not_constant",
         "module sub; parameter P = 2; endmodule\nmodule top;\n  if (sub.P) begin : t wire x; end else begin : e wire z; end\nendmodule\n",
         {}, "F(3): ERROR: constant expression is required here (VERI-1240)", 1, "begin : t"},
        {"case_not_constant",
         "module sub; parameter P = 2; endmodule\nmodule top;\n  case (sub.P) 1: begin : c wire w; end endcase\nendmodule\n",
         {}, "F(3): ERROR: generate-case expression is not constant (VERI-1034)", 1, "case (sub.P)"},
        {"duplicate_name",
         "module top;\n  wire \\g[0].w ;\n  genvar i;\n  for (i=0; i<1; i=i+1) begin : g wire w; end\nendmodule\n",
         {}, "F(4): ERROR: illegal duplicate name created during elaboration; 'g[0].w' cannot have multiple declarations (VERI-1253)",
         1, "begin : g"},
        {"block_name_conflict",
         "module top;\n  wire \\g[1] ;\n  genvar i;\n  for (i=0; i<2; i=i+1) begin : g wire w; end\nendmodule\n",
         {"--set", "veri_alternative_generate_elab=1"},
         "F(4): ERROR: name conflict during elaboration for 'g[1]' (VERI-1808)", 1, "genvar i ;"},
        {"width_mismatch",
         "module sub(input [3:0] a); endmodule\nmodule top(input [11:0] v);\n  sub u[1:0] (.a(v));\nendmodule\n",
         {}, "F(3): ERROR: width of actual 12 differs from expected width of formal 4 or 8 for port 'a' (VERI-2052)", 1,
         "sub u [1:0]"},
        {"width_mismatch_under_override",
         "module sub #(parameter W = 4) (input [W-1:0] a); endmodule\nmodule top(input [15:0] v);\n  sub #(8) u[1:0] (.a(v[11:0]));\nendmodule\n",
         {}, "F(3): ERROR: width of actual 12 differs from expected width of formal 8 or 16 for port 'a' (VERI-2052)", 1,
         "sub #(8) u [1:0]"},
        {"array_override_unknown",
         "module sub #(parameter W = 4) (input [W-1:0] a); endmodule\nmodule top(input [15:0] v);\n  sub #(.X(8)) u[1:0] (.a(v));\nendmodule\n",
         {}, "F(3): ERROR: module 'sub' does not have a parameter named X (VERI-1184)", 1, "u [1:0]"},
        {"dot_star_unmatched",
         "module sub(input a, input e); endmodule\nmodule top(input a);\n  sub s(.*);\nendmodule\n",
         {}, "F(3): ERROR: 'e' is not found for implicit .* port connection (VERI-2367)", 1, ""},
        {"dot_name_unmatched",
         "module sub(input a, input e); endmodule\nmodule top(input a);\n  sub s(.a, .e);\nendmodule\n",
         {}, "F(3): ERROR: 'e' is not found for implicit .name port connection (VERI-2367)", 1, ""},
        // A named connection is checked against the unit's ports, named port expressions included.
        {"named_port_unknown",
         "module sub(input a, input e); endmodule\nmodule top(input a);\n  sub s(.a, .f(a));\nendmodule\n",
         {}, "F(3): ERROR: cannot find port 'f' on this module (VERI-1010)", 1, ""},
        {"named_port_of_portless_unit", "module sub; endmodule\nmodule top(input a);\n  sub s(.f(a));\nendmodule\n",
         {}, "F(3): ERROR: cannot find port 'f' on this module (VERI-1010)", 1, ""},
        {"named_port_expression",
         "module sub(.p(x), y); input x, y; endmodule\nmodule top(input a);\n  sub s(.p(a), .y(a));\nendmodule\n",
         {}, "", 0, "sub s (.p(a), .y(a)) ;"},
        {"gate_width",
         "module top(input [3:0] a, input [2:0] c, output [3:0] y);\n  and g[3:0] (y, a, c);\nendmodule\n",
         {}, "F(2): WARNING: actual bit length 3 differs from formal bit length 1 (VERI-1210)", 0, "and g [3:0] (y, a, c) ;"},
        // The operand of a type operator given to a type parameter.
        {"type_of_hierarchical_name",
         "module sub #(parameter type T = logic) (output T y); assign y = '0; endmodule\n"
         "module inner(output [3:0] x); assign x = 4'd1; endmodule\n"
         "module top(output [3:0] y);\n  inner i0 (.x());\n  sub #(.T(type(i0.x))) u (.y(y));\nendmodule\n",
         {}, "F(5): ERROR: type reference expression may not have hierarchical references (VERI-2018)", 1, ""},
        {"type_of_queue_element",
         "module sub #(parameter type T = logic) (output T y); assign y = '0; endmodule\n"
         "module top(output [5:0] y);\n  logic [5:0] q [$];\n  sub #(.T(type(q[0]))) u (.y(y));\nendmodule\n",
         {}, "F(4): WARNING: type reference expression may not have references to elements of dynamic objects (VERI-2019)", 0,
         "\\sub(T=logic[5:0])  u (.y(y)) ;"},
        {"type_of_member",
         "module sub #(parameter type T = logic) (output T y); assign y = '0; endmodule\n"
         "module top(output [2:0] y);\n  struct packed { logic [2:0] f; logic [4:0] g; } s;\n"
         "  sub #(.T(type(s.f))) u (.y(y));\nendmodule\n",
         {}, "", 0, "\\sub(T=logic[2:0])  u (.y(y)) ;"},
        // A value read through the instance it is given to comes back to itself.
        {"list_value_reads_itself",
         "module m #(parameter P = 1) (output [7:0] y); assign y = P; endmodule\n"
         "module top(output [7:0] y);\n  m #(.P(v.P + 1)) v (.y(y));\nendmodule\n",
         {}, "F(3): ERROR: value of 'P' refers to itself; value is ignored (VERI-1219)", 1, "m #(.P((v.P + 1))) v (.y(y)) ;"},
        {"defparam_value_reads_itself",
         "module m #(parameter P = 1) (output [7:0] y); assign y = P; endmodule\n"
         "module top(output [7:0] y);\n  m u (.y(y));\n  defparam u.P = u.P + 1;\nendmodule\n",
         {}, "F(4): ERROR: value of 'P' refers to itself; value is ignored (VERI-1219)", 1, "defparam u.P = (u.P + 1) ;"},
        // A failed run takes the copy of a nested unit out of the unit around it before
        // deleting it (that unit still held it when the library was freed).
        {"nested_unit_copy_of_failed_run",
         "module sub #(parameter P = 1) (); endmodule\nmodule top;\n  module inner;\n    module deeper; endmodule\n"
         "  endmodule\n  inner n ();\n  sub #(.X(1)) s ();\nendmodule\n",
         {}, "F(7): ERROR: module 'sub' does not have a parameter named X (VERI-1184)", 1, ""},
        // A localparam whose value calls a function that reads a localparam defined by it.
        {"localparam_reads_itself_through_a_function",
         "module top(output [7:0] y);\n  function integer f(input integer x); f = x + b; endfunction\n"
         "  localparam a = f(1);\n  localparam b = a;\n  assign y = b;\nendmodule\n",
         {}, "F(4): ERROR: value of 'a' refers to itself; value is ignored (VERI-1219)", 1, ""},
        // Element selects of an actual split over an instance array are checked against the
        // declared bounds: the first index outside is named, found from the bounds.
        {"array_actual_index_above",
         "module sub(input [7:0] p [2]); endmodule\nmodule top(input [7:0] a [8]);\n  sub u[1:0] (.p(a[6 +: 4]));\nendmodule\n",
         {}, "F(3): ERROR: index 8 is out of range [0:7] for 'a' (VERI-1216)", 1, ""},
        {"array_actual_index_below",
         "module sub(input [7:0] p [2]); endmodule\nmodule top(input [7:0] a [8:1]);\n  sub u[1:0] (.p(a[2 -: 4]));\nendmodule\n",
         {}, "F(3): ERROR: index -1 is out of range [8:1] for 'a' (VERI-1216)", 1, ""},
        // An index at the far end of the 64-bit range is as far outside the bounds as it is.
        {"array_index_most_negative_ascending",
         "module top;\n  localparam int A [2] = '{1, 2};\n  localparam B = A[64'h8000_0000_0000_0000];\nendmodule\n",
         {}, "F(3): WARNING: index is always out of bounds for array 'A' (VERI-1056)", 1,
         "localparam B = A[64'h8000_0000_0000_0000] ;"},
        {"array_index_most_negative_descending",
         "module top;\n  localparam int A [1:0] = '{1, 2};\n  localparam B = A[64'h8000_0000_0000_0000];\nendmodule\n",
         {}, "F(3): WARNING: index is always out of bounds for array 'A' (VERI-1056)", 1,
         "localparam B = A[64'h8000_0000_0000_0000] ;"},
        {"array_actual_huge_select",
         "module sub(input [7:0] p [2]); endmodule\nmodule top(input [7:0] a [8]);\n  sub u[1:0] (.p(a[0 +: 2147483647]));\nendmodule\n",
         {}, "F(3): ERROR: width of actual 2147483647 differs from expected width of formal 16 or 32 for port 'p' (VERI-2052)", 1, ""},
        {"array_too_large",
         "module m; endmodule\nmodule top;\n  m u[0:2147483646] ();\nendmodule\n",
         {}, "F(3): ERROR: illegal range [0:2147483646] in array instance 'u' (VERI-2494)", 1, "m u [0:2147483646]"},
        // Values of a class specialisation that no parameter of the class takes.
        {"class_value_named_wrong",
         "class C #(parameter int W = 4); logic [W-1:0] v; endclass\nmodule top;\n  C #(.W(2)) g;\n  C #(.Q(8)) h;\nendmodule\n",
         {}, "F(4): ERROR: class 'C' does not have a parameter named 'Q' (VERI-1533)", 1, ""},
        {"class_values_too_many",
         "class C #(parameter int W = 4); logic [W-1:0] v; endclass\nmodule top;\n  C #(8, 2) h;\nendmodule\n",
         {}, "F(3): ERROR: class 'C' does not have 2 parameters (VERI-1185)", 1, ""},
        // A class with a type parameter keeps its references; its values are matched all the
        // same, named as a type or as a value.
        {"class_type_named_wrong",
         "class C #(parameter int W = 4, type T = logic); T v; endclass\nmodule top;\n  C #(.T(int)) g;\n  C #(.U(int)) h;\nendmodule\n",
         {}, "F(4): ERROR: class 'C' does not have a parameter named 'U' (VERI-1533)", 1, ""},
        {"class_type_value_named_wrong",
         "module top;\n  class C #(type T = logic); T v; endclass\n  C #(.X(3)) h;\nendmodule\n",
         {}, "F(3): ERROR: class 'C' does not have a parameter named 'X' (VERI-1533)", 1, ""},
        {"class_type_values_too_many",
         "class C #(type T = logic); T v; endclass\nmodule top;\n  C #(int, 2) h;\nendmodule\n",
         {}, "F(3): ERROR: class 'C' does not have 2 parameters (VERI-1185)", 1, ""},
        {"class_without_parameters_given_one",
         "class C; int v; endclass\nmodule top;\n  C #(2) h;\nendmodule\n",
         {}, "F(3): ERROR: class 'C' does not expect any parameter (VERI-1532)", 1, ""},
        {"class_type_named_right",
         "class C #(parameter int W = 4, type T = logic); T v; endclass\nmodule top;\n  C #(.T(int), .W(2)) g;\n"
         "  C #(3, byte) h;\nendmodule\n",
         {}, "", 0, ""},
    };
    for (const MessageCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Elaborated e = Elaborate(c.name, c.source, "top", c.options);
        EXPECT_EQ(e.run.status, c.status) << e.run.err;
        if (*c.message) {
            EXPECT_TRUE(HasLine(e.run.out + e.run.err, c.message)) << e.run.out << e.run.err;
        } else {
            EXPECT_FALSE(Has(e.run.err, "ERROR")) << e.run.err;
        }
        if (*c.kept) {
            EXPECT_TRUE(Has(TopModule(e.print), c.kept)) << e.print;
        }
    }
}

// Port connections checked against the formals of the unit each instance gets: the lines
// expected (each exactly once), the exit status; a row without lines must elaborate without
// any warning or error.
struct PortCase {
    const char *name;
    std::string source;
    std::vector<std::string> lines;
    int status;
    std::vector<std::string> printed = {};  // texts of the print, in order
    std::vector<std::string> absent = {};   // texts no message holds
};

std::size_t Count(const std::string &text, const std::string &part)
{
    std::size_t n = 0;
    for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) n++;
    return n;
}

const char *const kBus = "interface bus_if; logic [3:0] d; modport master(output d); modport slave(input d); endinterface\n"
                         "interface oth_if; logic [3:0] d; endinterface\n";

TEST(ElaborateStatic, PortConnectionsChecked)
{
    const std::string bus = kBus;
    // Lists of more named connections than a short list holds: `ports` declares inputs i0 to
    // i<count - 1>, `named` connects each of them to x.
    auto ports = [](unsigned count) {
        std::string text;
        for (unsigned i = 0; i < count; i++) text += ", input i" + std::to_string(i);
        return text;
    };
    auto named = [](unsigned count) {
        std::string text;
        for (unsigned i = 0; i < count; i++) text += ".i" + std::to_string(i) + "(x), ";
        return text;
    };
    const PortCase cases[] = {
        // Connections that are right stay silent.
        {"interfaces_right",
         bus + "module core(bus_if.slave b, output [3:0] y); assign y = b.d; endmodule\n"
               "module any(interface b, output [3:0] y); assign y = b.d; endmodule\n"
               "module mid(bus_if.slave b, output [3:0] y); core c(.b(b), .y(y)); endmodule\n"
               "module pair(bus_if.slave b [2], output [3:0] y); assign y = b[0].d ^ b[1].d; endmodule\n"
               "interface outer_if; bus_if inner(); endinterface\n"
               "module wrap(outer_if o, output [3:0] y); core c(.b(o.inner), .y(y)); endmodule\n"
               "module top(input [3:0] x, output [3:0] y1, y2, y3, y4, y5, y6, y7, y8);\n"
               "  bus_if bi(); bus_if ba[1:0] (); oth_if oi(); outer_if ob();\n"
               "  assign bi.d = x; assign ba[1].d = ~x; assign ba[0].d = x; assign oi.d = x; assign ob.inner.d = x;\n"
               "  wrap w (.o(ob), .y(y8));\n"
               "  core c1 (.b(bi.slave), .y(y1));\n  core c2 (.b(bi), .y(y2));\n  mid m (.b(bi), .y(y3));\n"
               "  core c3 (.b(ba[1]), .y(y4));\n  any a (.b(oi), .y(y5));\n  pair p (.b(ba), .y(y6));\n"
               "  core c4 (.b(ba[0].slave), .y(y7));\nendmodule\n",
         {}, 0},
        {"widths_right",
         "module sub #(parameter W = 4) (input [W-1:0] a, input [1:0] m [2], output [W-1:0] y, inout [1:0] io);\n"
         "  assign y = a ^ m[0] ^ m[1];\nendmodule\n"
         "function automatic [3:0] f(input [3:0] v); f = ~v; endfunction\n"
         "module top(input [7:0] v, input [1:0] p [2], output [7:0] y, output [3:0] z, output [1:0] q, inout [1:0] w);\n"
         "  sub #(8) u1 (.a(v), .m(p), .y(y), .io(w));\n  sub u2 (.a(f(v[3:0])), .m(p), .y({z[3:2], z[1:0]}), .io(w));\n"
         "  sub u3 (.a('0), .m(p), .y(), .io(w));\n"
         "  for (genvar i = 0; i < 2; i++) begin : g\n    sub #(1) e (.a(v[i]), .m(p), .y(q[i]), .io(w));\n  end\nendmodule\n",
         {}, 0},
        // A bound instance lands in a unit without items of its own (it was lost, and leaked).
        {"bind_into_unit_without_items",
         "module chk #(parameter N = 1) (input logic [N-1:0] d); endmodule\nmodule dut(input logic [3:0] d); endmodule\n"
         "module top(input logic [3:0] d);\n  dut u1 (.d);\n  dut u2 (.d);\n  bind dut: u1 chk #(4) c (.d(d));\n"
         "  bind dut chk e (.d(d[0]));\nendmodule\n",
         {}, 0,
         {"module dut ", "chk e (.d(d[0])) ;", "module top", "dut_2 u1 (.d(d)) ;", "module dut_2", "chk e (.d(d[0])) ;",
          "\\chk(N=4)  c (.d(d)) ;"}},
        {"width_named_and_positional",
         "module sub(input [3:0] a, output [1:0] y); assign y = a[1:0]; endmodule\n"
         "module top(input [7:0] v, output [1:0] y1, output [3:0] y2);\n  sub u1 (.a(v), .y(y1));\n  sub u2 (v[2:0], y2[1:0]);\nendmodule\n",
         {"F(3): WARNING: actual bit length 8 differs from formal bit length 4 for port 'a' (VERI-1330)",
          "F(4): WARNING: actual bit length 3 differs from formal bit length 4 (VERI-1210)"},
         0},
        // At every level of a tree without generates, each connection once: the copy two
        // instances share has its own connection checked once.
        {"widths_at_every_level",
         "module leaf #(parameter W = 2) (input [W-1:0] a); endmodule\n"
         "module mid #(parameter W = 4) (input [W-1:0] a); leaf #(.W(W)) l (.a(a[0])); endmodule\n"
         "module top(input [7:0] v);\n  mid #(.W(8)) m1 (.a(v[3:0]));\n  mid #(.W(8)) m2 (.a(v[2:0]));\nendmodule\n",
         {"F(4): WARNING: actual bit length 4 differs from formal bit length 8 for port 'a' (VERI-1330)",
          "F(5): WARNING: actual bit length 3 differs from formal bit length 8 for port 'a' (VERI-1330)",
          "F(2): WARNING: actual bit length 1 differs from formal bit length 8 for port 'a' (VERI-1330)"},
         0},
        // Implicit connections become named ones as each unit is elaborated: the widths of
        // what they became are checked at every level, in the unit and in its copy alike.
        {"implicit_widths_at_every_level",
         "module leaf #(parameter W = 2) (input [W-1:0] a);\nendmodule\n"
         "module mid #(parameter W = 4) (input [W-1:0] a);\n  leaf l (.*);\nendmodule\n"
         "module top(input [2:0] a);\n  mid m1 (.*);\n  mid #(.W(3)) m2 (.*);\nendmodule\n",
         {"F(7): WARNING: actual bit length 3 differs from formal bit length 4 for port 'a' (VERI-1330)",
          "F(4): WARNING: actual bit length 4 differs from formal bit length 2 for port 'a' (VERI-1330)"},
         0,
         {"module mid ", "leaf l (.a(a)) ;", "mid m1 (.a(a)) ;", "\\mid(W=3)  m2 (.a(a)) ;", "module \\mid(W=3) ",
          "leaf l (.a(a)) ;"}},
        // The unit copy of the override sets the width.
        {"width_under_override",
         "module sub #(parameter W = 4) (input [W-1:0] a); endmodule\nmodule top(input [3:0] v);\n  sub #(.W(8)) u (.a(v));\nendmodule\n",
         {"F(3): WARNING: actual bit length 4 differs from formal bit length 8 for port 'a' (VERI-1330)"}, 0},
        // Copies met after one whose widths agree: each copy's own port and net widths count
        // (a plain net and a concatenation of nets).
        {"widths_of_later_copies",
         "module leaf #(parameter W = 2) (input [W-1:0] a); endmodule\n"
         "module mid #(parameter W = 2, parameter V = 2) (input [W-1:0] a);\n  leaf #(.W(V)) l (.a(a));\nendmodule\n"
         "module top(input [7:0] v);\n  mid m1 (.a(v[1:0]));\n  mid #(.W(4), .V(4)) m3 (.a(v[3:0]));\n"
         "  mid #(.V(4)) m2 (.a(v[1:0]));\nendmodule\n",
         {"F(3): WARNING: actual bit length 2 differs from formal bit length 4 for port 'a' (VERI-1330)"}, 0},
        {"concatenated_widths_of_later_copies",
         "module leaf #(parameter W = 2) (input [W-1:0] a); endmodule\n"
         "module mid #(parameter W = 2, parameter V = 2) (input [W-1:0] a);\n  leaf #(.W(V)) l (.a({a, a}));\nendmodule\n"
         "module top(input [7:0] v);\n  mid #(.W(1)) m1 (.a(v[0:0]));\n  mid #(.W(2), .V(4)) m3 (.a(v[1:0]));\n"
         "  mid #(.W(1), .V(4)) m2 (.a(v[0:0]));\nendmodule\n",
         {"F(3): WARNING: actual bit length 2 differs from formal bit length 4 for port 'a' (VERI-1330)"}, 0},
        // Part selects whose range a copy's parameter sets, of vectors of bits and of vectors
        // whose elements are wider, ascending, signed or in an unpacked array.
        {"part_selects_in_copies",
         "module leaf #(parameter W = 2) (input [W-1:0] a); endmodule\n"
         "module mid #(parameter W = 2) (input [W-1:0] a);\n"
         "  wire [3:0][1:0] p; logic [0:7] q; wire signed [7:0] s; wire [7:0] m [2];\n"
         "  leaf #(.W(W)) l1 (.a(a[W-1:1]));\n  leaf #(.W(8)) l2 (.a(p[W-1:0]));\n  leaf #(.W(2)) l3 (.a(q[0:W-1]));\n"
         "  leaf #(.W(3)) l4 (.a(s[W-1:0]));\n  leaf #(.W(5)) l5 (.a(m[0][W-1:0]));\nendmodule\n"
         "module top(input [7:0] v);\n  mid #(.W(2)) m1 (.a(v[1:0]));\n  mid #(.W(4)) m2 (.a(v[3:0]));\nendmodule\n",
         {"F(4): WARNING: actual bit length 1 differs from formal bit length 2 for port 'a' (VERI-1330)",
          "F(5): WARNING: actual bit length 4 differs from formal bit length 8 for port 'a' (VERI-1330)",
          "F(6): WARNING: actual bit length 4 differs from formal bit length 2 for port 'a' (VERI-1330)",
          "F(7): WARNING: actual bit length 2 differs from formal bit length 3 for port 'a' (VERI-1330)",
          "F(8): WARNING: actual bit length 2 differs from formal bit length 5 for port 'a' (VERI-1330)"},
         0},
        {"width_in_loop",
         "module sub(input [1:0] a); endmodule\nmodule top(input [3:0] v);\n"
         "  for (genvar i = 0; i < 2; i++) begin : g\n    sub u (.a(v));\n  end\nendmodule\n",
         {"F(4): WARNING: actual bit length 4 differs from formal bit length 2 for port 'a' (VERI-1330)"}, 0},
        {"expression_on_output",
         "module sub(output [1:0] y); assign y = 2'b01; endmodule\nmodule top(input [1:0] a, b, output [1:0] y);\n"
         "  sub u (.y(a + b));\nendmodule\n",
         {"F(3): ERROR: illegal output port connection to 'y' (VERI-1463)"}, 1},
        {"expression_on_inout",
         "module sub(inout [1:0] io); endmodule\nmodule top(inout [1:0] w, input [1:0] a);\n  sub u (.io(w & a));\nendmodule\n",
         {"F(3): ERROR: non-net variable cannot be connected to inout port 'io' (VERI-1566)"}, 1},
        {"interface_on_plain_port",
         bus + "module plain(input [3:0] a); endmodule\nmodule top;\n  bus_if bi();\n  plain p (.a(bi));\nendmodule\n",
         {"F(6): ERROR: formal port 'a' cannot connect to a modport or interface instance actual (VERI-1275)",
          "F(3): INFO: 'a' is declared here (VERI-1310)"},
         1},
        {"other_interface",
         bus + "module core(bus_if b); endmodule\nmodule top;\n  oth_if oi();\n  core c (.b(oi));\nendmodule\n",
         {"F(3): ERROR: formal port 'b' of type 'bus_if' does not match with actual type 'oth_if' (VERI-1276)"}, 1},
        {"other_modport",
         bus + "module core(bus_if.slave b); endmodule\nmodule top;\n  bus_if bi();\n  core c (.b(bi.master));\nendmodule\n",
         {"F(3): ERROR: formal port 'b' of type 'slave' does not match with actual type 'master' (VERI-1276)"}, 1},
        // A formal named twice: an interface port keeps its first actual, any other is refused.
        {"interface_port_connected_twice",
         bus + "module any(interface b, output [3:0] y); assign y = b.d; endmodule\n"
               "module top(output [3:0] y);\n  bus_if b1(); oth_if b2();\n  any a (.b(b1), .b(b2), .y(y));\nendmodule\n",
         {"F(6): WARNING: port 'b' is already connected (VERI-1265)"},
         0,
         {"\\any(b=bus_if)  a (.b(b1), .y(y)) ;", "module \\any(b=bus_if)  (\n    bus_if b,"}},
        {"port_connected_twice",
         "module sub(input [3:0] a, output [3:0] y); assign y = a; endmodule\n"
         "module top(input [3:0] x, output [3:0] y);\n  sub u (.a(x), .y(y), .a(~x));\nendmodule\n",
         {"F(3): ERROR: port 'a' is already connected (VERI-1265)"},
         1},
        // The refused second connection is not checked further (its width differs).
        {"port_connected_twice_at_another_width",
         "module sub(input [3:0] a, output [3:0] y); assign y = a; endmodule\n"
         "module top(input [3:0] x, output [3:0] y);\n  sub u (.a(x), .y(y), .a({x, x}));\nendmodule\n",
         {"F(3): ERROR: port 'a' is already connected (VERI-1265)"},
         1,
         {},
         {"bit length"}},
        {"port_connected_twice_in_a_long_list",
         "module wide(output y" + ports(18) + "); assign y = i0; endmodule\n"
         "module top(input x, output y);\n  wide w (" + named(18) + ".i5(x), .y(y));\nendmodule\n",
         {"F(3): ERROR: port 'i5' is already connected (VERI-1265)"},
         1},
        {"interface_port_connected_twice_in_a_long_list",
         bus + "module anyw(interface b, output [3:0] y" + ports(17) + "); assign y = b.d; endmodule\n"
               "module top(input x, output [3:0] y);\n  bus_if b1(); oth_if b2();\n  anyw a (.b(b1), " + named(17) +
               ".b(b2), .y(y));\nendmodule\n",
         {"F(6): WARNING: port 'b' is already connected (VERI-1265)"},
         0,
         {"\\anyw(b=bus_if)  a (.b(b1), .i0(x), ", ".i16(x), .y(y)) ;"}},
        // Instances of one instantiation share its unit: their generic ports must be bound alike.
        {"generic_ports_bound_differently",
         bus + "module any(interface b); endmodule\nmodule top;\n  bus_if bi();\n"
               "  any a1 (.b(bi.slave)), a2 (.b(bi));\nendmodule\n",
         {"F(6): ERROR: an instantiation whose instances bind generic interface ports differently is not yet supported for "
          "synthesis (VERI-1333)"},
         1},
        {"generic_ports_bound_alike",
         bus + "module any(interface b); endmodule\nmodule top;\n  bus_if bi();\n"
               "  any a1 (.b(bi.slave)), a2 (.b(bi.slave));\nendmodule\n",
         {},
         0,
         {"\\any(b=bus_if_slave)  a1 (.b(bi.slave)), a2 (.b(bi.slave)) ;", "module \\any(b=bus_if_slave)  (\n    bus_if.slave b"}},
        {"parameterised_interfaces_bound_differently",
         "interface pif #(parameter int DW = 4); logic [DW-1:0] d; endinterface\nmodule use_p(pif b); endmodule\n"
         "module top;\n  pif #(8) i8 (); pif #(6) i6 ();\n  use_p u1 (.b(i8)), u2 (.b(i6));\nendmodule\n",
         {}, 0, {"use_p_2 u1 (.b(i8)) ;", "use_p_3 u2 (.b(i6)) ;", "module use_p_2 (\n    \\pif(DW=8)  b",
                 "module use_p_3 (\n    \\pif(DW=6)  b"}},
        {"parameterised_interfaces_bound_alike",
         "interface pif #(parameter int DW = 4); logic [DW-1:0] d; endinterface\nmodule use_p(pif b); endmodule\n"
         "module top;\n  pif #(8) i8 ();\n  use_p u1 (.b(i8)), u2 (.b(i8));\nendmodule\n",
         {}, 0, {"use_p_2 u1 (.b(i8)) ;", "use_p_2 u2 (.b(i8)) ;", "module use_p_2 (\n    \\pif(DW=8)  b"}},
        {"other_interface_passed_down",
         bus + "module core(bus_if b); endmodule\nmodule mid(oth_if o); core c (.b(o)); endmodule\n"
               "module top;\n  oth_if oi();\n  mid m (.o(oi));\nendmodule\n",
         {"F(3): ERROR: formal port 'b' of type 'bus_if' does not match with actual type 'oth_if' (VERI-1276)"}, 1},
        {"interface_array_size",
         bus + "module core(bus_if b [4]); endmodule\nmodule top;\n  bus_if ba[1:0] ();\n  core c (.b(ba));\nendmodule\n",
         {"F(6): ERROR: array port 'b' is of size 4; expected an array of identical size (VERI-2026)"}, 1},
        {"modport_of_whole_array",
         bus + "module core(bus_if.slave b); endmodule\nmodule top;\n  bus_if ba[1:0] ();\n  core c (.b(ba.slave));\nendmodule\n",
         {"F(6): ERROR: modport 'slave' is selected inside interface array 'ba' without indexing (VERI-2238)"}, 1},
        {"modport_of_array_run",
         bus + "module core(bus_if.slave b [2]); endmodule\nmodule top;\n  bus_if ba[3:0] ();\n"
               "  core c (.b(ba[2:1].slave));\nendmodule\n",
         {"F(6): ERROR: modport 'slave' is selected inside interface array 'ba' with range indexing (VERI-2238)"}, 1},
        {"packed_interface_port",
         bus + "module core(bus_if [1:0] b); endmodule\nmodule top;\n  bus_if bi ();\n  core c (.b(bi));\nendmodule\n",
         {"F(3): ERROR: cannot have packed dimensions of type 'bus_if' (VERI-1393)"}, 1},
        {"net_on_interface_port",
         bus + "module core(bus_if b); endmodule\nmodule top(input [3:0] x);\n  core c (.b(x));\nendmodule\n",
         {"F(3): ERROR: formal port 'b' expects a modport or interface instance actual (VERI-1274)"}, 1},
        {"member_on_interface_port",
         bus + "module core(bus_if b); endmodule\nmodule top;\n  bus_if bi();\n  core c (.b(bi.d));\nendmodule\n",
         {"F(3): ERROR: formal port 'b' expects a modport or interface instance actual (VERI-1274)"}, 1},
        {"interconnect_port",
         "module sub(interconnect a); endmodule\nmodule top;\n  wire w;\n  sub s (.a(w));\nendmodule\n",
         {"F(1): ERROR: generic interconnect is not supported for static elaboration (VERI-1269)"}, 1},
        // Struct elements do not divide into the formal's width: the array stays whole, and
        // its unit is printed with it.
        {"undividable_output",
         "typedef struct packed { logic [3:0] a, b; } s_t;\nmodule sub(output [3:0] y); assign y = 4'd5; endmodule\n"
         "module top(output s_t [1:0] q);\n  sub u [3:0] (.y(q));\nendmodule\n",
         {"F(4): WARNING: the actual is illegally connected to inout/output port of module 'sub', instance 'u' (VERI-1257)"}, 0,
         {"module sub", "sub u [3:0] (.y(q)) ;"}},
        // An interface reached by a dotted name into a generate block: warned, and bound.
        {"generated_interface_actual",
         bus + "module core(bus_if.slave b); endmodule\nmodule top;\n"
               "  for (genvar i = 0; i < 2; i++) begin : g bus_if bi (); end\n"
               "  core c (.b(g[1].bi));\n  core d (.b(g[0].bi.slave));\nendmodule\n",
         {"F(6): WARNING: illegal interface port connection 'g[1].bi' through a generate or array instance (VERI-2502)",
          "F(7): WARNING: illegal interface port connection 'g[0].bi' through a generate or array instance (VERI-2502)"},
         0,
         {"core c (.b(\\g[1].bi )) ;", "core d (.b(\\g[0].bi .slave)) ;"}},
        // Patterns and concatenations of interface actuals for an interface-array port:
        // elements of broken arrays named element by element; checked as one actual.
        {"pattern_actuals_right",
         bus + "module pair(bus_if.slave b [2], output [3:0] y); assign y = b[0].d ^ b[1].d; endmodule\n"
               "module top(output [3:0] y1, y2, y3);\n  bus_if i0 (); bus_if i1 (); bus_if arr [2] ();\n"
               "  pair p0 (.b('{i1, i0}), .y(y1));\n  pair p1 (.b('{arr[1], arr[0]}), .y(y2));\n"
               "  pair p2 (.b({i1.slave, i0.slave}), .y(y3));\nendmodule\n",
         {},
         0,
         {"pair p0 (.b('{i1,i0}), .y(y1)) ;", "pair p1 (.b('{\\arr[1] ,\\arr[0] }), .y(y2)) ;"}},
        {"pattern_other_interface",
         bus + "module pair(bus_if.slave b [2]); endmodule\nmodule top;\n  bus_if i0 (); oth_if oi ();\n"
               "  pair p (.b('{oi, i0}));\nendmodule\n",
         {"F(3): ERROR: formal port 'b' of type 'bus_if' does not match with actual type 'oth_if' (VERI-1276)"}, 1},
        {"pattern_size",
         bus + "module pair(bus_if.slave b [2]); endmodule\nmodule top;\n  bus_if i0 (); bus_if i1 ();\n"
               "  pair p (.b('{i0, i1, i0}));\nendmodule\n",
         {"F(6): ERROR: array port 'b' is of size 2; expected an array of identical size (VERI-2026)"}, 1},
        {"pattern_with_net",
         bus + "module pair(bus_if.slave b [2]); endmodule\nmodule top(input [3:0] x);\n  bus_if i0 ();\n"
               "  pair p (.b('{i0, x}));\nendmodule\n",
         {"F(3): ERROR: formal port 'b' expects a modport or interface instance actual (VERI-1274)"}, 1},
        // The first element binds the port: the unit gets the copy for that interface copy.
        {"pattern_of_parameterised",
         "interface pif #(parameter int DW = 4); logic [DW-1:0] d; modport slave(input d); endinterface\n"
         "module pair(pif.slave b [2], output [7:0] y); assign y = 8'(b[0].DW); endmodule\n"
         "module top(output [7:0] y);\n  pif #(8) i0 (); pif #(8) i1 ();\n  pair p (.b('{i1, i0}), .y(y));\nendmodule\n",
         {},
         0,
         {"pair_2 p (.b('{i1,i0}), .y(y)) ;", "module pair_2 (", "\\pif(DW=8) .slave b [2]"}},
        // A virtual interface naming a modport its interface lacks: once, also in a class.
        {"virtual_interface_missing_modport",
         bus + "module top;\n  virtual bus_if.nosuch v;\n  virtual bus_if.slave s;\n"
               "  class agent; virtual bus_if.other w; endclass\n  initial v = null;\nendmodule\n",
         {"F(4): ERROR: modport 'nosuch' is not defined inside interface 'bus_if' (VERI-2063)",
          "F(6): ERROR: modport 'other' is not defined inside interface 'bus_if' (VERI-2063)"},
         1},
        // So does a port of the interface's type, once for the unit; one naming the modport its
        // interface declares, or the generic interface, is taken.
        {"port_missing_modport",
         bus + "module sink(bus_if.nosuch p, bus_if.slave q, interface.slave r);\nendmodule\n"
               "module top;\n  bus_if i ();\n  sink a (i, i, i);\n  sink b (i, i, i);\nendmodule\n",
         {"F(3): ERROR: modport 'nosuch' is not defined inside interface 'bus_if' (VERI-2063)"},
         1},
        {"interconnect_net",
         "module top;\n  interconnect w;\nendmodule\n",
         {"F(2): ERROR: generic interconnect is not supported for static elaboration (VERI-1269)"}, 1},
        // Once for the unit, however many instances it has.
        {"interconnect_net_of_two_instances",
         "module sub;\n  interconnect w;\nendmodule\nmodule top;\n  sub a ();\n  sub b ();\nendmodule\n",
         {"F(2): ERROR: generic interconnect is not supported for static elaboration (VERI-1269)"}, 1},
    };
    for (const PortCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Elaborated e = Elaborate(c.name, c.source);
        const std::string messages = e.run.out + e.run.err;
        EXPECT_EQ(e.run.status, c.status) << messages;
        if (c.lines.empty()) {
            EXPECT_FALSE(Has(messages, "WARNING")) << messages;
            EXPECT_FALSE(Has(messages, "ERROR")) << messages;
        }
        for (const std::string &line : c.lines) EXPECT_EQ(Count(messages, line + "\n"), 1u) << line << "\n" << messages;
        for (const std::string &text : c.absent) EXPECT_FALSE(Has(messages, text)) << text << "\n" << messages;
        EXPECT_TRUE(InOrder(e.print, c.printed)) << e.print;
    }
}

// Gate arrays: Icarus simulates source and print alike over every input.
TEST(ElaborateStatic, GateArraysSimulateAlike)
{
    if (!HasProgram("iverilog")) GTEST_SKIP() << "iverilog is needed";
    const char *const source = R"(module top(input [3:0] a, input b, output [3:0] y, output [3:0] z, output [1:0] q,
           output [3:0] w);
  and g[3:0] (y, a, b);
  nand #1 h[0:3] (z, a, {a[0], a[1], a[2], a[3]});
  xor x[1:0] (q, a[3:2], {2{b}});
  or e[3:0] (w, a & {4{b}}, a[0]);
endmodule
)";
    const Elaborated e = Elaborate("gates", source);
    ASSERT_EQ(e.run.status, 0) << e.run.err;
    std::string print = e.print;
    const std::string::size_type at = print.find("module top");
    ASSERT_NE(at, std::string::npos);
    print.replace(at, std::string("module top").size(), "module top_print");
    EXPECT_FALSE(Has(print, "g [3:0]")) << print;
    ToolDir dir;
    const std::string bench = R"(module bench;
  reg [3:0] a; reg b; integer n;
  wire [3:0] y0, y1, z0, z1, w0, w1; wire [1:0] q0, q1;
  top gold(a, b, y0, z0, q0, w0);
  top_print gate(a, b, y1, z1, q1, w1);
  initial begin
    for (n = 0; n < 32; n = n + 1) begin
      {a, b} = n; #2;
      if (y0 !== y1 || z0 !== z1 || q0 !== q1 || w0 !== w1)
        $display("FAIL %0d: %b %b %b %b / %b %b %b %b", n, y0, z0, q0, w0, y1, z1, q1, w1);
    end
    $display("done");
  end
endmodule
)";
    ASSERT_TRUE(WriteFile(dir.File("gold.v"), source));
    ASSERT_TRUE(WriteFile(dir.File("gate.v"), print));
    ASSERT_TRUE(WriteFile(dir.File("bench.v"), bench));
    std::string log;
    EXPECT_TRUE(IcarusSimulates(dir, {dir.File("gold.v"), dir.File("gate.v"), dir.File("bench.v")}, &log)) << log;
    EXPECT_TRUE(Has(log, "done")) << log;
}

// Instance arrays on actuals of several dimensions: each element gets an element (or a run
// of elements) of the outer dimensions, never a select of bits past the vector's bounds.
// Icarus runs source and print alike (Yosys cannot read several packed dimensions).
TEST(ElaborateStatic, ArraysOfSeveralDimensionsSimulateAlike)
{
    const char *const source = R"(module cas(input [7:0] a, b, output [7:0] lo, hi);
  assign lo = a < b ? a : b;
  assign hi = a < b ? b : a;
endmodule
module inv(input a, output y);
  assign y = ~a;
endmodule
module top(input [31:0] xi, zi, input [7:0] mi, output [31:0] loo, hio, output [7:0] no, output [15:0] s, output [15:0] p,
           output [15:0] eo);
  logic [3:0][7:0] x, z, lo;
  logic [1:0][1:0][7:0] hi;
  logic [2:1][0:3] m, n;
  logic [1:0][7:0] t;
  logic [0:1][1:0][3:0] pr;
  logic [1:0][7:0] e;
  wire [7:0] q [0:3];
  assign x = xi; assign z = zi; assign m = mi;
  assign loo = lo; assign hio = hi; assign no = n; assign p = pr; assign eo = e;
  cas u [3:0] (.a(x), .b(z), .lo(lo), .hi(hi));
  inv b [7:0] (.a(m), .y(n));
  cas w [1:0] (.a(t), .b(x[1:0]), .lo(s), .hi());
  cas k [1:0] (.a(x[3:2]), .b(z[1:0]), .lo(pr), .hi());
  cas v [0:3] (.a(x), .b(z), .lo(q), .hi());
  cas j [1:0] (.a({x[2], z[1]}), .b(zi[15:0]), .lo({e[0], e[1]}), .hi());
  assign t = {x[3], z[0]};
endmodule
)";
    const Elaborated e = Elaborate("dimensions", source);
    ASSERT_EQ(e.run.status, 0) << e.run.err;
    EXPECT_FALSE(Has(e.run.out + e.run.err, "WARNING")) << e.run.out << e.run.err;
    const std::string top = TopModule(e.print);
    EXPECT_TRUE(InOrder(top, {"cas \\u[3]  (.a(x[3]), .b(z[3]), .lo(lo[3]), .hi(hi[1][1])) ;",
                              "cas \\u[0]  (.a(x[0]), .b(z[0]), .lo(lo[0]), .hi(hi[0][0])) ;",
                              "inv \\b[7]  (.a(m[2][0]), .y(n[2][0])) ;", "inv \\b[0]  (.a(m[1][3]), .y(n[1][3])) ;",
                              "cas \\w[1]  (.a(t[1]), .b(x[1]), .lo(s[15:8]), .hi()) ;", "cas \\k[1]  (", ".lo(pr[0])",
                              "cas \\v[0]  (.a(x[3]), .b(z[3]), .lo(q[0]), .hi()) ;",
                              "cas \\v[3]  (.a(x[0]), .b(z[0]), .lo(q[3]), .hi()) ;", "cas \\j[1]  (", ".lo({e[0][7],"}))
        << top;
    EXPECT_FALSE(Has(top, "(-")) << top;
    if (!HasProgram("iverilog")) GTEST_SKIP() << "iverilog is needed";
    // The source's units under other names, beside the print's.
    std::string gold = source;
    for (const char *unit : {"cas", "inv", "top"})
        for (const std::string &form : {std::string("module ") + unit + "(", std::string("  ") + unit + " "}) {
            const std::string renamed = form.substr(0, form.size() - 1) + "_gold" + form.substr(form.size() - 1);
            for (std::string::size_type at; (at = gold.find(form)) != std::string::npos;) gold.replace(at, form.size(), renamed);
        }
    ToolDir dir;
    const std::string bench = R"(module bench;
  reg [31:0] xi, zi; reg [7:0] mi; integer n;
  wire [31:0] l0, l1, h0, h1; wire [7:0] n0, n1; wire [15:0] s0, s1, p0, p1, e0, e1;
  top_gold gold(xi, zi, mi, l0, h0, n0, s0, p0, e0);
  top gate(xi, zi, mi, l1, h1, n1, s1, p1, e1);
  initial begin
    for (n = 0; n < 64; n = n + 1) begin
      xi = $random; zi = $random; mi = $random; #1;
      if (l0 !== l1 || h0 !== h1 || n0 !== n1 || s0 !== s1 || p0 !== p1 || e0 !== e1)
        $display("FAIL %0d: %h %h %h %h %h %h / %h %h %h %h %h %h", n, l0, h0, n0, s0, p0, e0, l1, h1, n1, s1, p1, e1);
    end
    $display("done");
  end
endmodule
)";
    ASSERT_TRUE(WriteFile(dir.File("gold.sv"), gold));
    ASSERT_TRUE(WriteFile(dir.File("gate.sv"), e.print));
    ASSERT_TRUE(WriteFile(dir.File("bench.sv"), bench));
    const ToolRun sim = RunShell("cd '" + dir.Path() + "' && iverilog -g2012 -o sim.vvp gold.sv gate.sv bench.sv && vvp -n sim.vvp");
    const std::string log = sim.out + sim.err;
    EXPECT_EQ(sim.status, 0) << log;
    EXPECT_TRUE(Has(log, "done")) << log;
    EXPECT_FALSE(Has(log, "FAIL")) << log;
}

// Elaboration tasks report their text (an argument, never a format) and the instance path,
// once however often the unit is elaborated, and nothing when told to ignore them.
TEST(ElaborateStatic, ElaborationTasks)
{
    struct TaskCase {
        const char *name;
        const char *items;
        std::vector<std::string> options;
        std::vector<std::string> lines;  // the message lines; none for silence
        int status;
    };
    const TaskCase cases[] = {
        {"error_is_warning", "parameter P = 5;\n  if (P > 3) begin : chk $error(\"x\"); end", {},
         {"F(3): WARNING: $error : x (VERI-2468)", "F(3): INFO: instance path is top (VERI-2485)"}, 0},
        {"formatted", "parameter P = 5;\n  $warning(\"p=%0d %s\", P, \"a%sb\");", {},
         {"F(3): WARNING: $warning : p=5 a%sb (VERI-2469)", "F(3): INFO: instance path is top (VERI-2485)"}, 0},
        {"fatal_is_error", "$fatal(1, \"stop\");", {},
         {"F(2): ERROR: $fatal : stop (VERI-2467)", "F(2): INFO: instance path is top (VERI-2485)"}, 1},
        {"fatal_bad_finish", "$fatal(7, \"stop\");", {},
         {"F(2): ERROR: first argument of $fatal is invalid; expected 0, 1 or 2 (VERI-1837)"}, 1},
        {"ignored", "$error(\"x\");", {"--set", "veri_ignore_elaboration_system_task=1"}, {}, 0},
    };
    for (const TaskCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source = std::string("module top;\n  ") + c.items + "\nendmodule\n";
        std::vector<std::string> options = c.options;
        // The kernel's own message lines; elaborated twice, reported once.
        options.insert(options.end(), {"--kernel", "--top", "top"});
        const Elaborated e = Elaborate(c.name, source, "top", options);
        // Errors go to standard error, warnings and infos to standard output.
        const std::string messages = e.run.out + e.run.err;
        EXPECT_EQ(e.run.status, c.status) << messages;
        for (const std::string &line : c.lines) {
            EXPECT_TRUE(Has(messages, line)) << line << "\n" << messages;
            EXPECT_EQ(messages.find(line), messages.rfind(line)) << line << "\n" << messages;
        }
        if (c.lines.empty()) {
            EXPECT_FALSE(Has(messages, "VERI-24")) << messages;
        }
    }
}

// Permissible values of parameters: a value outside is warned about, one inside is not.
TEST(ElaborateStatic, ParameterValueRanges)
{
    struct RangeCase {
        const char *declaration;
        bool refused;
    };
    const RangeCase cases[] = {
        {"parameter integer p = 10 from [0:10);", true},  {"parameter integer p = 10 from [0:10];", false},
        {"parameter real p = 0 from (0:inf);", true},     {"parameter real p = 1e9 from (0:inf);", false},
        {"parameter integer p = 5 exclude 5;", true},     {"parameter integer p = 2 exclude [1:3];", true},
        {"parameter integer p = 4 exclude [1:3];", false},
    };
    for (const RangeCase &c : cases) {
        SCOPED_TRACE(c.declaration);
        const std::string path = TempPath("range.vams");
        WriteText(path, std::string("module top;\n  ") + c.declaration + "\nendmodule\n");
        const ToolRun run = RunTool({"--kernel", "-m", "ams", "--elaborate-static", "--top", "top", path});
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string messages = run.out + run.err;
        EXPECT_EQ(Has(messages, "WARNING: value of parameter 'p' is not in the permissible range of values (VERI-2221)"),
                  c.refused) << messages;
    }
}

// Scoped mode: one region of new blocks g[0] ... g[3], each declaring its own w; a second
// elaboration expands nothing; the print is still the source's design.
TEST(ElaborateStatic, ScopedMode)
{
    const char *const source = R"(module top(input [3:0] a, output [3:0] y);
  genvar i;
  for (i = 0; i < 4; i = i + 1) begin : g
    wire w;
    assign w = a[i];
    assign y[i] = w;
    if (i == 1) begin : inner
      wire x;
    end
  end
endmodule
)";
    const std::vector<std::string> scoped = {"--set", "veri_alternative_generate_elab=1"};
    const Elaborated once = Elaborate("scoped", source, "top", scoped);
    ASSERT_EQ(once.run.status, 0) << once.run.err;
    const std::string top = TopModule(once.print);
    EXPECT_TRUE(InOrder(top, {"generate", "begin : \\g[0] ", "wire w ;", "assign y[0] = w ;", "begin : \\g[1] ",
                              "begin : inner", "wire x ;", "begin : \\g[3] ", "assign y[3] = w ;", "endgenerate"}))
        << top;
    EXPECT_FALSE(Has(top, "for (")) << top;
    EXPECT_EQ(top.find("endgenerate"), top.rfind("endgenerate")) << "one region\n" << top;
    std::vector<std::string> twice = scoped;
    twice.insert(twice.end(), {"--top", "top"});
    const Elaborated again = Elaborate("scoped_twice", source, "top", twice);
    EXPECT_EQ(again.run.status, 0) << again.run.err;
    EXPECT_EQ(TopModule(again.print), top);
    // Names through nested blocks, written inside a block or from outside, name the new
    // blocks (`\h[1] .t`), not an element select of something called h.
    const EquivFixture *nested = nullptr;
    for (const EquivFixture &f : kEquivFixtures)
        if (std::string(f.name) == "names_into_nested_blocks") nested = &f;
    ASSERT_TRUE(nested);
    const Elaborated names = Elaborate("scoped_names", nested->source, "top", scoped);
    ASSERT_EQ(names.run.status, 0) << names.run.err;
    const std::string names_top = TopModule(names.print);
    EXPECT_TRUE(InOrder(names_top, {"begin : \\g[0] ", "assign s = \\h[1] .t ;", "begin : \\g[1] ",
                                    "assign u = (~\\h[0] .t) ;", "assign z = \\g[1] .c.u ;"}))
        << names_top;
    EXPECT_FALSE(Has(names_top, " h[")) << names_top;
    if (!HasProgram("yosys")) return;
    ToolDir dir;
    std::vector<EquivCase> proofs;
    const std::pair<const char *, std::pair<std::string, std::string>> designs[] = {
        {"scoped", {source, once.print}}, {"scoped_names", {nested->source, names.print}}};
    for (const auto &d : designs) {
        const std::string stem = d.first;
        ASSERT_TRUE(WriteFile(dir.File(stem + "_gold.v"), d.second.first));
        ASSERT_TRUE(WriteFile(dir.File(stem + "_gate.v"), d.second.second));
        EquivCase c;
        c.name = stem;
        c.gold = dir.File(stem + "_gold.v");
        c.gate = dir.File(stem + "_gate.v");
        c.top = "top";
        c.sv = true;
        proofs.push_back(c);
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
}

// Arrays kept whole (veri_preserve_array_instances) still have their units elaborated and
// printed: the print stands alone and Yosys proves it equal to the source.
TEST(ElaborateStatic, PreservedArraysKeepTheirUnits)
{
    const EquivFixture *arrays = nullptr;
    for (const EquivFixture &f : kEquivFixtures)
        if (std::string(f.name) == "instance_arrays") arrays = &f;
    ASSERT_TRUE(arrays);
    const Elaborated e = Elaborate("preserved", arrays->source, "top", {"--set", "veri_preserve_array_instances=1"});
    ASSERT_EQ(e.run.status, 0) << e.run.err;
    EXPECT_TRUE(InOrder(e.print, {"module sub", "module top", "sub u [3:0] (.a(v), .k(8'hA5), .y(y)) ;", "sub w [0:1] ("}))
        << e.print;
    if (!HasProgram("yosys")) return;
    ToolDir dir;
    ASSERT_TRUE(WriteFile(dir.File("gold.v"), arrays->source));
    ASSERT_TRUE(WriteFile(dir.File("gate.v"), e.print));
    EquivCase c;
    c.name = "preserved";
    c.gold = dir.File("gold.v");
    c.gate = dir.File("gate.v");
    c.top = "top";
    c.sv = true;
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, {c}, &log)) << log;
}

// The print holds the packages the design uses (imported, named with ::, used by a used
// package), not the others, and reads back alone.
TEST(ElaborateStatic, PrintHoldsTheUsedPackages)
{
    const char *const source = R"(package base_pk; typedef logic [3:0] nib_t; endpackage
package cfg_pk; import base_pk::*; localparam nib_t ONES = 4'hf; endpackage
package width_pk; localparam int W = 4; endpackage
package spare_pk; localparam int Q = 1; endpackage
package named_only_pk; localparam int Z = 0; endpackage
module leaf import cfg_pk::*; (input [width_pk::W-1:0] a, output [3:0] y);
  assign y = a ^ ONES;
endmodule
module spare(input a, output y);
  import spare_pk::*;
  assign y = a ^ Q[0];
endmodule
module top(input [3:0] a, output [3:0] y);
  import named_only_pk::*;
  leaf l (.a(a), .y(y));
endmodule
)";
    const Elaborated e = Elaborate("packages", source);
    ASSERT_EQ(e.run.status, 0) << e.run.err;
    EXPECT_TRUE(InOrder(e.print, {"package base_pk", "package cfg_pk", "package width_pk", "package named_only_pk", "module leaf",
                                  "module top"}))
        << e.print;
    EXPECT_FALSE(Has(e.print, "spare")) << e.print;
    const std::string path = TempPath("packages_reread.sv");
    WriteText(path, e.print);
    const ToolRun again = RunTool({"-m", "sv2017", "--elaborate-static", "--top", "top", path});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_FALSE(Has(again.out + again.err, "ERROR")) << again.out << again.err;
}

// An interface array broken into element instances is named element by element wherever a
// statement takes an element as a virtual-interface value; a local object of the array's
// name and an array kept whole keep their selects. Every print reads back alone.
TEST(ElaborateStatic, BrokenInterfaceArrayElementsInStatements)
{
    const char *const kIf = "interface lif ();\n  logic [3:0] data;\nendinterface\n";
    const NameCase cases[] = {
        {"handles",
         "module top (input logic sel);\n  lif lane [3] ();\n  virtual lif pick [3];\n  virtual lif cur;\n"
         "  function automatic logic [3:0] peek(virtual lif v); return v.data; endfunction\n"
         "  initial begin\n    pick[0] = lane[2];\n    cur = sel ? lane[0] : lane[1];\n"
         "    if (cur == lane[1] && peek(lane[2]) != 0) pick[1] = lane[1];\n  end\nendmodule\n",
         {"lif \\lane[0]  () ;", "pick[0] = \\lane[2]  ;", "(sel ? \\lane[0]  : \\lane[1] )", "(cur == \\lane[1] )",
          "peek(\\lane[2] )", "pick[1] = \\lane[1]  ;"},
         {"= lane[", "(lane["}},
        {"loop_statements",
         "module top;\n  lif lane [2] ();\n  virtual lif pick [2];\n"
         "  for (genvar i = 0; i < 2; i++) begin : g\n    initial pick[i] = lane[1 - i];\n    assign lane[i].data = 4'(i);\n"
         "  end\nendmodule\n",
         {"pick[0] = \\lane[1]  ;", "assign \\lane[0] .data", "pick[1] = \\lane[0]  ;"},
         {"= lane["}},
        {"local_of_that_name",
         "module top;\n  lif lane [2] ();\n  virtual lif cur;\n"
         "  task automatic t();\n    int lane [2];\n    lane[1] = 5;\n    cur = null;\n  endtask\n"
         "  initial cur = lane[1];\nendmodule\n",
         {"lif \\lane[1]  () ;", "lane[1] = 5 ;", "cur = \\lane[1]  ;"},
         {"\\lane[1]  = 5"}},
        {"inside_block",
         "module top;\n  virtual lif v [2];\n  for (genvar i = 0; i < 2; i++) begin : g\n    lif l [2] ();\n"
         "    initial v[i] = l[1 - i];\n  end\nendmodule\n",
         {"v[0] = \\g[0].l[1]  ;", "v[1] = \\g[1].l[0]  ;"},
         {"= l[", "].l ["}},
        // Selects of other names are left alone, their indices not evaluated (this one
        // alone would be out of range).
        {"other_selects",
         "module top;\n  int vals [2] = '{3, 4};\n  lif lane [2] ();\n  virtual lif v;\n"
         "  initial begin\n    v = lane[0];\n    if (vals['{1, 0}[0]] == 4) v = lane[1];\n  end\nendmodule\n",
         {"v = \\lane[0]  ;", "(vals['{1,0}[0]] == 4)", "v = \\lane[1]  ;"},
         {}},
        // Scoped mode: the elements are declared in the kept blocks.
        {"inside_block_scoped",
         "module top;\n  virtual lif v [2];\n  for (genvar i = 0; i < 2; i++) begin : g\n    lif l [2] ();\n"
         "    initial v[i] = l[1 - i];\n  end\nendmodule\n",
         {"begin : \\g[0] ", "v[0] = \\l[1]  ;", "begin : \\g[1] ", "v[1] = \\l[0]  ;"},
         {"= l["}},
        {"kept_whole",
         "module sink (lif b [2]);\n  assign b[0].data = 4'd1;\nendmodule\n"
         "module top;\n  lif whole [2] ();\n  sink s (.b(whole));\n  virtual lif v;\n  initial v = whole[1];\nendmodule\n",
         {"lif whole [2] () ;", "v = whole[1] ;"},
         {"\\whole[1]"}},
    };
    for (const NameCase &c : cases) {
        SCOPED_TRACE(c.name);
        const bool scoped = std::string(c.name) == "inside_block_scoped";
        const Elaborated e = Elaborate(c.name, std::string(kIf) + c.source, "top",
                                       scoped ? std::vector<std::string>{"--set", "veri_alternative_generate_elab=1"}
                                              : std::vector<std::string>{});
        ASSERT_EQ(e.run.status, 0) << e.run.out << e.run.err;
        EXPECT_FALSE(Has(e.run.out + e.run.err, "WARNING")) << e.run.out << e.run.err;
        const std::string top = TopModule(e.print);
        EXPECT_TRUE(InOrder(top, c.present)) << top;
        for (const std::string &line : c.absent) EXPECT_FALSE(Has(top, line)) << line << "\n" << top;
        const std::string path = TempPath((std::string(c.name) + "_reread.sv").c_str());
        WriteText(path, e.print);
        const ToolRun again = RunTool({"-m", "sv2017", path});
        EXPECT_EQ(again.status, 0) << again.out << again.err << e.print;
        EXPECT_FALSE(Has(again.out + again.err, "ERROR")) << again.out << again.err;
    }
}

// An unpacked array on a port of an instance array divides into elements, or into slices of
// the formal's own unpacked shape; what cannot be divided so is refused (never cut as the bits
// of a packed net). The netlists elaborated from source and print are proven equal in one run.
TEST(ElaborateStatic, UnpackedActualsOfInstanceArrays)
{
    const std::string pair = "module pair (input logic [7:0] a [0:1], output logic [7:0] y [0:1]);\n"
                             "  assign y[0] = a[0] ^ a[1];\n  assign y[1] = a[0] + a[1];\nendmodule\n"
                             "module one (input logic [7:0] a, output logic [7:0] y);\n  assign y = ~a;\nendmodule\n";
    struct UnpackedCase {
        const char *name;
        std::string top;
        std::vector<std::string> printed;  // in order; empty for a refusal
        const char *error;
        // An array flat where the instance array wants a dimension of its own warns.
        const char *warning = nullptr;
    };
    const char *const flat = "F(9): WARNING: connection to port 'a' has dimension of width 4, but instance array dimension is 2 "
                             "(VERI-2025)";
    const UnpackedCase cases[] = {
        {"elements",
         "module top (input logic [7:0] m [0:3], output logic [7:0] y [0:3]);\n  one u [3:0] (.a(m), .y(y));\nendmodule\n",
         {"one \\u[3]  (.a(m[0]), .y(y[0])) ;", "one \\u[0]  (.a(m[3]), .y(y[3])) ;"},
         nullptr},
        {"slices_ascending",
         "module top (input logic [7:0] q [0:3], output logic [7:0] z [0:3]);\n  pair w [0:1] (.a(q), .y(z));\nendmodule\n",
         {"pair \\w[0]  (.a(q[0:1]), .y(z[0:1])) ;", "pair \\w[1]  (.a(q[2:3]), .y(z[2:3])) ;"},
         nullptr, flat},
        {"slices_descending",
         "module top (input logic [7:0] q [3:0], output logic [7:0] z [3:0]);\n  pair w [1:0] (.a(q), .y(z));\nendmodule\n",
         {"pair \\w[1]  (.a(q[3:2]), .y(z[3:2])) ;", "pair \\w[0]  (.a(q[1:0]), .y(z[1:0])) ;"},
         nullptr, flat},
        {"outer_elements",
         "module top (input logic [7:0] r [0:1][0:1], output logic [7:0] t [0:1][0:1]);\n  pair v [0:1] (.a(r), .y(t));\n"
         "endmodule\n",
         {"pair \\v[0]  (.a(r[0]), .y(t[0])) ;", "pair \\v[1]  (.a(r[1]), .y(t[1])) ;"},
         nullptr},
        {"packed_on_unpacked_formal",
         "module top (input logic [31:0] p, output logic [7:0] z [0:3]);\n  pair w [0:1] (.a(p), .y(z));\nendmodule\n",
         {},
         "F(9): ERROR: widths of the corresponding unpacked dimensions do not match (VERI-1291)"},
        {"unpacked_on_packed_formal",
         "module wide (input logic [15:0] a, output logic [7:0] y);\n  assign y = a[15:8] ^ a[7:0];\nendmodule\n"
         "module top (input logic [7:0] q [0:3], output logic [7:0] z [0:1]);\n  wide u [0:1] (.a(q), .y(z));\nendmodule\n",
         {},
         "F(12): ERROR: widths of the corresponding unpacked dimensions do not match (VERI-1291)"},
    };
    ToolDir dir;
    std::vector<EquivCase> proofs;
    for (const UnpackedCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source = pair + c.top;
        const Elaborated e = Elaborate(std::string("unpacked_") + c.name, source);
        if (c.error) {
            EXPECT_EQ(e.run.status, 1) << e.run.out << e.run.err;
            EXPECT_TRUE(Has(e.run.out + e.run.err, c.error)) << e.run.out << e.run.err;
            EXPECT_FALSE(Has(e.print, "tmp")) << e.print;
            continue;
        }
        ASSERT_EQ(e.run.status, 0) << e.run.out << e.run.err;
        if (c.warning) {
            EXPECT_TRUE(Has(e.run.out + e.run.err, c.warning)) << e.run.out << e.run.err;
        } else {
            EXPECT_FALSE(Has(e.run.out + e.run.err, "WARNING")) << e.run.out << e.run.err;
        }
        EXPECT_TRUE(InOrder(TopModule(e.print), c.printed)) << e.print;
        EXPECT_FALSE(Has(e.print, "tmp")) << e.print;
        // Both read by the RTL elaborator: the netlists must agree.
        AddPrintProof(dir, c.name, source, e.print, &proofs);
    }
    if (!HasProgram("yosys")) return;
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
}

// A parameter value read through an instance of the unit (`#(.W(k.P))`) is the value of the
// unit that instance got (its copy), with a warning; the netlists elaborated from source and
// print are proven equal in one run. An instance declared later is placed first, however long
// the chain; the value keeps the sign of the parameter read (P - 4 of 3 is -1, not 2^32 - 1).
TEST(ElaborateStatic, ParametersReadThroughInstances)
{
    const std::string units = "interface lif #(parameter int P = 6) (); logic [P-1:0] d; endinterface\n"
                              "module leaf #(parameter int P = 3) (output logic [P-1:0] o); assign o = '1; endmodule\n"
                              "module sub #(parameter int W = 4) (output logic [W-1:0] y); assign y = W'(W * 5 + 1); endmodule\n";
    struct ThroughCase {
        const char *name;
        std::string top;
        std::vector<std::string> printed;
        std::vector<std::string> messages;
        int status;
        std::string reference = {};  // the design with the values written in, when not the source
    };
    const std::string warn = ": WARNING: value of parameter 'W' cannot contain a hierarchical identifier (VERI-1993)";
    const ThroughCase cases[] = {
        {"interface_instances",
         "module top (output logic [5:0] y, output logic [7:0] z);\n  lif l ();\n  lif #(.P(8)) k ();\n"
         "  sub #(.W(l.P)) u (.y(y));\n  sub #(.W(k.P)) v (.y(z));\nendmodule\n",
         {"\\sub(W=6)  u (.y(y)) ;", "\\sub(W=8)  v (.y(z)) ;"},
         {"F(7)" + warn, "F(8)" + warn},
         0},
        {"module_instances",
         "module top (output logic [2:0] y, output logic [4:0] z, output logic [7:0] o);\n  leaf a (.o(o[2:0]));\n  leaf #(5) b (.o(o[7:3]));\n"
         "  sub #(.W(a.P)) u (.y(y));\n  sub #(b.P) v (.y(z));\nendmodule\n",
         {"\\sub(W=3)  u (.y(y)) ;", "\\sub(W=5)  v (.y(z)) ;"},
         {"F(7)" + warn, "F(8)" + warn},
         0},
        {"through_localparam",
         "module top (output logic [7:0] z);\n  lif #(.P(8)) k ();\n  localparam int LP = k.P;\n"
         "  sub #(.W(LP)) v (.y(z));\nendmodule\n",
         {"\\sub(W=8)  v (.y(z)) ;"},
         {},
         0},
        // An interface instance inside an interface instance: the port takes the inner one's copy.
        {"interface_inside_interface",
         "interface outer_lif #(parameter int P = 8) (); lif #(.P(3)) inner (); endinterface\n"
         "module rd (lif b, output logic [7:0] y); assign y = 8'(b.P); endmodule\n"
         "module top (output logic [7:0] y);\n  outer_lif o ();\n  rd r (.b(o.inner), .y(y));\nendmodule\n",
         {"rd_2 r (.b(o.inner), .y(y)) ;", "module rd_2 (\n    \\lif(P=3)  b,"},
         {},
         0},
        {"instance_declared_later",
         "module top (output logic [7:0] z);\n  sub #(.W(k.P)) v (.y(z));\n  lif #(.P(8)) k ();\nendmodule\n",
         {"\\sub(W=8)  v (.y(z)) ;"},
         {"F(5)" + warn},
         0},
        // A literal ahead of the read in the list does not let the instance go before the one it reads.
        {"literal_then_instance_declared_later",
         "module sub2 #(parameter int A = 1, parameter int W = 4) (output logic [W-1:0] y); assign y = W'(A * W); endmodule\n"
         "module top (output logic [7:0] z);\n  sub2 #(2, k.P) v (.y(z));\n  lif #(.P(8)) k ();\nendmodule\n",
         {"\\sub2(A=2,W=8)  v (.y(z)) ;"},
         {"F(6)" + warn},
         0},
        {"signed_chain_declared_later",
         "module sg #(parameter P = 1) (output [1:0] y); assign y = (P < 0) ? 2'd1 : 2'd2; endmodule\n"
         "module top (output [1:0] y, z, x);\n  sg #(.P(b.P - 4)) u (.y(y));\n  sg #(.P(c.P)) b (.y(z));\n"
         "  sg #(3) c (.y(x));\nendmodule\n",
         {"\\sg(P=(-1))  u (.y(y)) ;", "\\sg(P=3)  b (.y(z)) ;", "\\sg(P=3)  c (.y(x)) ;"},
         {"F(6): WARNING: value of parameter 'P' cannot contain a hierarchical identifier (VERI-1993)",
          "F(7): WARNING: value of parameter 'P' cannot contain a hierarchical identifier (VERI-1993)"},
         0,
         // The netlist road does not place later instances first: the values written in.
         "module sg #(parameter P = 1) (output [1:0] y); assign y = (P < 0) ? 2'd1 : 2'd2; endmodule\n"
         "module top (output [1:0] y, z, x);\n  sg #(.P(-1)) u (.y(y));\n  sg #(.P(3)) b (.y(z));\n"
         "  sg #(3) c (.y(x));\nendmodule\n"},
    };
    ToolDir dir;
    std::vector<EquivCase> proofs;
    for (const ThroughCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source = units + c.top;
        const Elaborated e = Elaborate(std::string("through_") + c.name, source);
        const std::string messages = e.run.out + e.run.err;
        EXPECT_EQ(e.run.status, c.status) << messages;
        for (const std::string &line : c.messages) EXPECT_EQ(Count(messages, line + "\n"), 1u) << line << "\n" << messages;
        if (c.messages.empty()) {
            EXPECT_FALSE(Has(messages, "WARNING")) << messages;
        }
        if (c.status) continue;
        EXPECT_TRUE(InOrder(TopModule(e.print), c.printed)) << e.print;
        AddPrintProof(dir, c.name, c.reference.empty() ? source : units + c.reference, e.print, &proofs);
    }
    if (!HasProgram("yosys")) return;
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
}

// Generic interface ports: each instance's copy is named after what its ports are bound to
// (the interface copy, the modport given or required on the way), instances bound alike share
// it, and its ports are declared with that interface and modport (two ports of one
// declaration split); an interface inside an interface binds the port to the inner instance.
// Source and print elaborate to netlists proven equal; a mutant of each print is refuted.
const char *const kGenericPortDesign = R"(interface bus_if #(parameter W = 4) ();
  logic [W-1:0] d;
  modport master(output d);
  modport slave(input d);
endinterface
interface outer_if; bus_if inner(); endinterface
module core(interface bus, output [7:0] y);
  assign y = 8'(bus.d) + 8'(bus.W);
endmodule
module rd(interface.slave bus, output [7:0] y);
  assign y = 8'(bus.d);
endmodule
module two(interface a, b, output [7:0] y);
  assign y = 8'(a.d) ^ 8'(b.d);
endmodule
module mid(interface m, output [7:0] y, z);
  core c (.bus(m), .y(y));
  rd r (.bus(m), .y(z));
endmodule
module top(input [7:0] a, output [79:0] y);
  bus_if bi();
  bus_if #(8) bw();
  outer_if ob();
  assign bi.d = a[3:0];
  assign bw.d = ~a;
  assign ob.inner.d = a[7:4];
  core c1(.bus(bw.slave), .y(y[7:0]));
  core c2(.bus(bw), .y(y[15:8]));
  rd r1(.bus(bi), .y(y[23:16]));
  two t(.a(bi), .b(bw.slave), .y(y[31:24]));
  mid m1(.m(bw.slave), .y(y[39:32]), .z(y[47:40]));
  core c3(.bus(ob.inner), .y(y[55:48]));
  core c4(bi, y[63:56]);
  core c5(.bus(bw.slave), .y(y[71:64])), c6(.bus(bw.slave), .y(y[79:72]));
endmodule
)";

TEST(ElaborateStatic, GenericInterfacePortCopies)
{
    struct GenericCase {
        const char *name;
        std::vector<std::string> options;
        std::vector<std::string> printed;  // in order
    };
    const GenericCase cases[] = {
        {"escaped",
         {},
         {"\\core(bus=bus_if(W=8)_slave)  c1 (", "\\core(bus=bus_if(W=8))  c2 (", "\\rd(bus=bus_if_slave)  r1 (",
          "\\two(a=bus_if,b=bus_if(W=8)_slave)  t (", "\\mid(m=bus_if(W=8)_slave)  m1 (", "\\core(bus=bus_if)  c3 (",
          "\\core(bus=bus_if)  c4 (bi",
          "\\core(bus=bus_if(W=8)_slave)  c5 (", "module \\core(bus=bus_if(W=8)_slave)  (\n    \\bus_if(W=8) .slave bus,",
          "module \\core(bus=bus_if(W=8))  (\n    \\bus_if(W=8)  bus,", "module \\rd(bus=bus_if_slave)  (\n    bus_if.slave bus,",
          "module \\two(a=bus_if,b=bus_if(W=8)_slave)  (\n    bus_if a, \n    \\bus_if(W=8) .slave b,",
          "\\core(bus=bus_if(W=8)_slave)  c (.bus(m)", "\\rd(bus=bus_if(W=8)_slave)  r (.bus(m)",
          "module \\rd(bus=bus_if(W=8)_slave)  (", "module \\core(bus=bus_if)  (\n    bus_if bus,"}},
        {"non_escaped",
         {"--set", "veri_create_non_escaped_names=1"},
         {"core_bus_bus_if_W_8_slave c1 (", "core_bus_bus_if_W_8 c2 (", "rd_bus_bus_if_slave r1 (",
          "two_a_bus_if_b_bus_if_W_8_slave t (", "mid_m_bus_if_W_8_slave m1 (", "core_bus_bus_if c3 (", "core_bus_bus_if c4 (",
          "module core_bus_bus_if_W_8_slave (\n    bus_if_W_8.slave bus,"}},
    };
    ToolDir dir;
    std::vector<EquivCase> proofs;
    for (const GenericCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Elaborated e = Elaborate(std::string("generic_") + c.name, kGenericPortDesign, "top", c.options);
        ASSERT_EQ(e.run.status, 0) << e.run.out << e.run.err;
        EXPECT_FALSE(Has(e.run.out + e.run.err, "WARNING")) << e.run.out << e.run.err;
        EXPECT_TRUE(InOrder(e.print, c.printed)) << e.print;
        // One copy for c1, c5, c6 and mid's c, bound alike (c5 and c6 written as two
        // instantiations); no port is left generic.
        const std::string shared = c.printed[0].substr(0, c.printed[0].find(' '));
        EXPECT_EQ(Count(e.print, "module " + shared + " "), 1u) << e.print;
        EXPECT_EQ(Count(e.print, shared + " "), 5u) << e.print;
        EXPECT_FALSE(Has(e.print, "interface  bus")) << e.print;
        AddPrintProof(dir, c.name, kGenericPortDesign, e.print, &proofs);
    }
    if (!HasProgram("yosys")) return;
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    const std::vector<int> refused = MutantsRefused(
        proofs, [](size_t, const std::string &gate) { return ParityMutant("top", "input [7:0] a, output [79:0] y", gate); });
    for (size_t i = 0; i < refused.size(); i++) EXPECT_TRUE(refused[i]) << cases[i].name << ": mutant proven equal";
}

// Dotted names the elaborated units refuse, each beside a valid twin: a type named through an
// instance, a name the unit an instance uses does not declare, a part-select against the
// direction of the range it selects from, a function that needs arguments named without a
// call, a dot into a package, a package naming into the design;
// a name made into one identifier ahead of its declaration is warned about; so are names in
// the copy of a unit given a parameter value (in an assignment, a function, a generate loop
// and ahead of a generate block). The lines expected
// each appear once; a twin elaborates without a warning and its print reads back.
TEST(ElaborateStatic, DottedNamesChecked)
{
    const std::string units =
        "package pk; localparam logic [3:0] C = 4'd5; typedef struct packed { logic [1:0] h, l; } pr_t; "
        "localparam pr_t PR = '{2'd1, 2'd2}; endpackage\n"
        "module sub;\n  typedef logic [3:0] nib_t;\n  logic [0:3] a; logic [3:0] b;\n  assign a = 4'b1010; assign b = 4'b0110;\n"
        "  function automatic logic [3:0] f(input logic [3:0] v); return ~v; endfunction\n"
        "  function automatic logic [3:0] g(); return 4'd9; endfunction\nendmodule\n";
    const std::string top = "module top(output [5:0] y);\n  sub u ();\n";  // lines 9 and 10
    // The same names in a unit given a parameter value: checked in its copy.
    const std::string user = "module user #(parameter P = 1)(output [5:0] y);\n  sub u ();\n";  // lines 9 and 10
    const std::string user_top = "module top(output [5:0] y);\n  user #(2) w (.y(y));\nendmodule\n";
    const PortCase cases[] = {
        {"type_through_instance", units + top + "  assign y = u.nib_t;\nendmodule\n",
         {"F(11): ERROR: illegal hierarchical name containing type name 'nib_t' (VERI-2472)"}, 1},
        {"member_through_instance", units + top + "  assign y = u.b + 6'($bits(u.b));\nendmodule\n", {}, 0},
        {"name_missing_under_instance", units + top + "  assign y = u.nosuch;\nendmodule\n",
         {"F(11): ERROR: 'nosuch' is not declared under prefix 'u' (VERI-1187)"}, 1},
        {"element_missing_under_instance", units + top + "  assign y = u.nosuch[1];\nendmodule\n",
         {"F(11): ERROR: 'nosuch' is not declared under prefix 'u' (VERI-1187)"}, 1},
        {"name_missing_two_instances_down",
         units + "module mid;\n  sub s ();\nendmodule\nmodule top(output [5:0] y);\n  mid m ();\n  assign y = m.s.b ^ m.s.nosuch;\nendmodule\n",
         {"F(14): ERROR: 'nosuch' is not declared under prefix 's' (VERI-1187)"}, 1},
        {"name_in_unnamed_block_under_instance",
         "module sub;\n  if (1) begin\n    wire [5:0] w = 6'd3;\n  end\nendmodule\nmodule top(output [5:0] y);\n  sub u ();\n"
         "  assign y = u.genblk1.w;\nendmodule\n",
         {}, 0},
        {"select_against_direction", units + top + "  assign y = u.a[2:1];\nendmodule\n",
         {"F(11): ERROR: part-select direction is opposite from prefix index direction (VERI-1165)",
          "F(4): INFO: see declaration of 'a' (VERI-1177)"},
         1},
        {"select_along_direction", units + top + "  assign y = {u.a[1:2], u.b[2:1], u.a[1+:2]};\nendmodule\n", {}, 0},
        {"function_without_arguments", units + top + "  assign y = u.f;\nendmodule\n",
         {"F(11): ERROR: 'f' requires 1 arguments (VERI-1182)"}, 1},
        {"function_called", units + top + "  assign y = u.f(4'd3) ^ u.g;\nendmodule\n", {}, 0},
        {"dot_into_package", units + top + "  assign y = pk.C;\nendmodule\n",
         {"F(11): ERROR: incorrect hierarchical reference within package 'pk' (VERI-2075)",
          "F(11): INFO: use class scope resolution operator '::' instead of dot '.' (VERI-2076)"},
         1},
        {"scope_into_package", units + top + "  assign y = pk::C ^ pk::PR.l;\nendmodule\n", {}, 0},
        {"package_into_design",
         units + "package use_pk; function automatic logic [3:0] h(); return top.y[3:0]; endfunction endpackage\n" + top +
             "  logic [3:0] t;\n  assign t = use_pk::h();\nendmodule\n",
         {"F(9): ERROR: hierarchical reference from package 'use_pk' into module 'top' is not allowed (VERI-2258)"}, 1},
        {"package_own_names",
         units + "package use_pk; import pk::*; function automatic logic [1:0] h(); return PR.h; endfunction endpackage\n" + top +
             "  assign y = 6'(use_pk::h());\nendmodule\n",
         {}, 0},
        {"name_before_block",
         "module top(input [3:0] a, output [3:0] y);\n  assign y = g.w;\n  if (1) begin : g\n    wire [3:0] w = ~a;\n  end\nendmodule\n",
         {"F(2): WARNING: elaboration created identifier '\\g.w ' is used before its declaration; pretty-printed output may be "
          "illegal (VERI-2565)"},
         0},
        {"name_missing_under_instance_in_a_copy", units + user + "  assign y = u.nosuch;\nendmodule\n" + user_top,
         {"F(11): ERROR: 'nosuch' is not declared under prefix 'u' (VERI-1187)"}, 1},
        {"type_through_instance_in_a_copy", units + user + "  assign y = u.nib_t;\nendmodule\n" + user_top,
         {"F(11): ERROR: illegal hierarchical name containing type name 'nib_t' (VERI-2472)"}, 1},
        {"select_against_direction_in_a_copy_function",
         units + user + "  function automatic logic [5:0] rd(); return u.a[2:1]; endfunction\n  assign y = rd();\nendmodule\n" +
             user_top,
         {"F(11): ERROR: part-select direction is opposite from prefix index direction (VERI-1165)",
          "F(4): INFO: see declaration of 'a' (VERI-1177)"},
         1},
        {"function_without_arguments_in_a_copy_loop",
         units + user + "  for (genvar i = 0; i < P; i++) begin : lp\n    assign y[i] = u.f;\n  end\nendmodule\n" + user_top,
         {"F(12): ERROR: 'f' requires 1 arguments (VERI-1182)"}, 1},
        {"name_before_block_in_a_copy",
         "module user #(parameter P = 1)(input [3:0] a, output [3:0] y);\n  assign y = g.w;\n  if (P) begin : g\n"
         "    wire [3:0] w = ~a;\n  end\nendmodule\nmodule top(input [3:0] a, output [3:0] y);\n  user #(2) w (.a(a), .y(y));\n"
         "endmodule\n",
         {"F(2): WARNING: elaboration created identifier '\\g.w ' is used before its declaration; pretty-printed output may be "
          "illegal (VERI-2565)"},
         0},
        {"name_after_block",
         "module top(input [3:0] a, output [3:0] y);\n  if (1) begin : g\n    wire [3:0] w = ~a;\n  end\n  assign y = g.w;\nendmodule\n",
         {}, 0},
    };
    for (const PortCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Elaborated e = Elaborate(std::string("dotted_") + c.name, c.source);
        const std::string messages = e.run.out + e.run.err;
        EXPECT_EQ(e.run.status, c.status) << messages;
        for (const std::string &line : c.lines) EXPECT_EQ(Count(messages, line + "\n"), 1u) << line << "\n" << messages;
        if (!c.lines.empty()) continue;
        EXPECT_FALSE(Has(messages, "WARNING")) << messages;
        EXPECT_FALSE(Has(messages, "ERROR")) << messages;
        const std::string path = TempPath((std::string("dotted_") + c.name + "_reread.sv").c_str());
        WriteText(path, e.print);
        const ToolRun again = RunTool({"-m", "sv2017", path});
        EXPECT_EQ(again.status, 0) << again.out << again.err << e.print;
        EXPECT_FALSE(Has(again.out + again.err, "ERROR")) << again.out << again.err;
    }
}

// A task enable's or a function call's name, or a simple name in a system task argument, that
// analysis leaves undeclared is searched up the instance tree, from every instance of its
// unit: a task or a function of a unit above is found; a name nothing declares, or that only a unit below
// declares, is refused.
TEST(ElaborateStatic, TaskNamesSearchedUpward)
{
    const std::string top = "module top;\n  task automatic tk(); endtask\n  function automatic void fv(); endfunction\n"
                            "  sub u ();\n  sub w ();  function automatic int fv2(); return 2; endfunction\n";  // lines 1 to 5
    const PortCase cases[] = {
        {"task_above", top + "endmodule\nmodule sub;\n  initial begin tk(); fv(); end\nendmodule\n", {}, 0},
        {"task_nowhere", top + "endmodule\nmodule sub;\n  initial tq(1);\nendmodule\n",
         {"F(8): ERROR: 'tq' is not declared (VERI-1128)"}, 1},
        {"task_below", top + "  initial tb();\nendmodule\nmodule sub;\n  task automatic tb(); endtask\nendmodule\n",
         {"F(6): ERROR: 'tb' is not declared (VERI-1128)"}, 1},
        // a function called by a simple name is searched alike; the methods a randomize
        // constraint calls are the class's own
        {"function_above", top + "endmodule\nmodule sub;\n  int x = fv2();\n  initial x = fv2() + 1;\nendmodule\n", {}, 0},
        {"function_nowhere", top + "endmodule\nmodule sub;\n  int x, y;\n  assign x = nf(1) + 1;\n  initial y = nf(2);\nendmodule\n",
         {"F(9): ERROR: 'nf' is not declared (VERI-1128)", "F(10): ERROR: 'nf' is not declared (VERI-1128)"}, 1},
        {"function_below", top + "  int y = fb();\nendmodule\nmodule sub;\n  function automatic int fb(); return 1; endfunction\nendmodule\n",
         {"F(6): ERROR: 'fb' is not declared (VERI-1128)"}, 1},
        {"function_in_constraint",
         top + "endmodule\nmodule sub;\n  class C; rand int a; function int g(); return 1; endfunction endclass\n  C c;\n"
               "  initial begin c = new; void'(c.randomize() with { a == g(); }); end\nendmodule\n",
         {}, 0},
        // a disabled name is searched alike: a task above is found, a name nothing declares is refused
        {"disable_above", top + "endmodule\nmodule sub;\n  initial begin : b disable tk; disable b; end\nendmodule\n", {}, 0},
        {"disable_nowhere", top + "endmodule\nmodule sub;\n  initial begin disable nothere; end\nendmodule\n",
         {"F(8): ERROR: 'nothere' is not declared (VERI-1128)"}, 1},
        // Simple names in system task arguments: a wildcard import, a chain of exports, an
        // import of the unit's extern header, a unit's name, an instance of a unit above and a
        // function above are found; a name nothing declares, a variable of a unit above (unless
        // asked for), a name only a unit below declares, or a wildcard candidate of a package
        // that never refers to it (`export *::*` does not pass it on), is refused.
        {"argument_found",
         top + "endmodule\npackage p; int pv; endpackage\nmodule sub;\n  import p::*;\n"
               "  initial begin $display(pv, u); $dumpvars(0, top); $display(fv2()); end\nendmodule\n",
         {}, 0},
        {"argument_export_chain",
         top + "endmodule\npackage pb; int v; endpackage\npackage pc; export *::*; import pb::*; int w = v; endpackage\n"
               "module sub;\n  import pc::*;\n  initial $display(v);\nendmodule\n",
         {}, 0},
        {"argument_export_of_an_unused_candidate",
         top + "endmodule\npackage pb; int v; endpackage\npackage pc; export *::*; import pb::*; endpackage\n"
               "module sub;\n  import pc::*;\n  initial $display(v);\nendmodule\n",
         {"F(11): ERROR: 'v' is not declared (VERI-1128)"}, 1},
        {"argument_extern_header",
         top + "endmodule\npackage p; int pv; endpackage\nextern module sub import p::*; ();\nmodule sub(.*);\n"
               "  initial $display(pv);\nendmodule\n",
         {}, 0},
        {"argument_nowhere", top + "endmodule\nmodule sub;\n  initial $display(za, w);\n  initial $display(zb + 1);\nendmodule\n",
         {"F(8): ERROR: 'za' is not declared (VERI-1128)", "F(9): ERROR: 'zb' is not declared (VERI-1128)"}, 1},
        {"argument_below", top + "  initial $display(sv);\nendmodule\nmodule sub;\n  int sv;\nendmodule\n",
         {"F(6): ERROR: 'sv' is not declared (VERI-1128)"}, 1},
        {"argument_variable_above", top + "  int tv;\nendmodule\nmodule sub;\n  initial $display(tv);\nendmodule\n",
         {"F(9): ERROR: 'tv' is not declared (VERI-1128)"}, 1},
    };
    for (const PortCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Elaborated e = Elaborate(std::string("upward_") + c.name, c.source);
        const std::string messages = e.run.out + e.run.err;
        EXPECT_EQ(e.run.status, c.status) << messages;
        for (const std::string &line : c.lines) EXPECT_EQ(Count(messages, line + "\n"), 1u) << line << "\n" << messages;
        if (c.lines.empty()) {
            EXPECT_FALSE(Has(messages, "ERROR")) << messages;
        }
    }
    const Elaborated allowed = Elaborate("upward_variable_allowed", cases[std::size(cases) - 1].source, "top",
                                         {"--set", "veri_allow_var_ref_in_system_task_from_hierarchical_parent=1"});
    EXPECT_EQ(allowed.run.status, 0) << allowed.run.out << allowed.run.err;
}

// With veri_expand_interface_array_ports, interface array ports become one port per element
// (the last dimension running fastest): selects inside the unit name the element ports and the
// connections name one element each, whether the actual is an interface array, a slice of
// one (of several dimensions too), a pattern, the parent's own broken port or positional, also
// on the elements of an instance array. The print is proven against a reference (the source itself, passing
// interface arrays whole, is refused by netlist elaboration) and a mutant of it refuted.
// Selects that cannot name one element and element names already taken are refused.
const char *const kExpandedPortsDesign = R"(interface lif;
  logic [3:0] d;
  modport src(output d);
  modport dst(input d);
endinterface
module sink(lif.dst p [1:0], output [7:0] y);
  for (genvar i = 0; i < 2; i++) begin : g
    assign y[i*4 +: 4] = p[i].d;
  end
endmodule
module grid(lif.dst p [0:1][1:0], output [15:0] y);
  assign y = {p[0][1].d, p[0][0].d, p[1][1].d, p[1][0].d};
endmodule
module mid(lif.dst q [1:0], output [7:0] y);
  sink s (.p(q), .y(y));
endmodule
module tail(output [7:0] y, lif.dst p [1:0]);
  assign y = {p[0].d, p[1].d};
endmodule
module top(input [15:0] a, output [71:0] y);
  lif l [1:0] ();
  lif n [1:0][1:0] ();
  assign n[1][1].d = a[3:0] ^ 4'h5;
  assign n[1][0].d = a[7:4] ^ 4'ha;
  lif m [3:0] ();
  lif k0 (); lif k1 ();
  assign l[1].d = a[7:4];
  assign l[0].d = ~a[3:0];
  for (genvar j = 0; j < 4; j++) begin : gm
    assign m[j].d = a[4*j +: 4] ^ 4'(j);
  end
  assign k0.d = a[11:8]; assign k1.d = a[15:12];
  sink s1 (l, y[7:0]);
  sink s2 (.p('{k1, k0}), .y(y[15:8]));
  mid md (.q(m[3:2]), .y(y[23:16]));
  grid gr (.p('{m[0], m[1], m[2], m[3]}), .y(y[39:24]));
  sink sa [1:0] (.p(m[3:0]), .y(y[55:40]));
  tail tl (y[63:56], l);
  sink sn (.p(n[1]), .y(y[71:64]));
endmodule
)";

TEST(ElaborateStatic, InterfaceArrayPortsExpanded)
{
    const std::vector<std::string> expand = {"--set", "veri_expand_interface_array_ports=1"};
    const Elaborated e = Elaborate("expanded_ports", kExpandedPortsDesign, "top", expand);
    ASSERT_EQ(e.run.status, 0) << e.run.out << e.run.err;
    EXPECT_FALSE(Has(e.run.out + e.run.err, "WARNING")) << e.run.out << e.run.err;
    EXPECT_TRUE(InOrder(e.print, {"module grid (\n    lif.dst \\p[0][1] , \n    lif.dst \\p[0][0] , \n    lif.dst \\p[1][1] , \n"
                                  "    lif.dst \\p[1][0] , ",
                                  "assign y = {\\p[0][1] .d,\\p[0][0] .d,\\p[1][1] .d,\\p[1][0] .d} ;",
                                  "module mid (\n    lif.dst \\q[1] , \n    lif.dst \\q[0] , ", "s (.\\p[1] (\\q[1] ), .\\p[0] (\\q[0] ), .y(y)) ;",
                                  "module tail (\n    output [7:0] y, \n    lif.dst \\p[1] , \n    lif.dst \\p[0] ) ;",
                                  "s1 (.\\p[1] (l[1]), .\\p[0] (l[0]), .y(y[7:0])) ;", "s2 (.\\p[1] (k1), .\\p[0] (k0), .y(y[15:8])) ;",
                                  "md (.\\q[1] (m[3]), .\\q[0] (m[2]), .y(y[23:16])) ;",
                                  "gr (.\\p[0][1] (m[0]), .\\p[0][0] (m[1]), .\\p[1][1] (m[2]), .\\p[1][0] (m[3]), .y(y[39:24])) ;",
                                  "\\sa[1]  (.\\p[1] (m[3]), .\\p[0] (m[2]), .y(y[55:48])) ;",
                                  "\\sa[0]  (.\\p[1] (m[1]), .\\p[0] (m[0]), .y(y[47:40])) ;",
                                  "tl (.y(y[63:56]), .\\p[1] (l[1]), .\\p[0] (l[0])) ;",
                                  "sn (.\\p[1] (n[1][1]), .\\p[0] (n[1][0]), .y(y[71:64])) ;", "assign y[(0 * 4) +: 4] = \\p[0] .d ;"}))
        << e.print;
    EXPECT_FALSE(Has(e.print, "p [1:0]")) << e.print;
    if (HasProgram("yosys")) {
        ToolDir dir;
        const char *const ports = "input [15:0] a, output [71:0] y";
        const std::string reference =
            "module top(input [15:0] a, output [71:0] y);\n"
            "  wire [3:0] m0 = a[3:0], m1 = a[7:4] ^ 4'd1, m2 = a[11:8] ^ 4'd2, m3 = a[15:12] ^ 4'd3;\n"
            "  assign y = {a[3:0] ^ 4'h5, a[7:4] ^ 4'ha, ~a[3:0], a[7:4], m3, m2, m1, m0, m0, m1, m2, m3, m3, m2, a[15:12],\n"
            "              a[11:8], a[7:4], ~a[3:0]};\nendmodule\n";
        const std::vector<EquivCase> proofs = ElaborateAndProve(dir, {{"expanded_ports", e.print, reference, false}});
        const std::vector<int> refused =
            MutantsRefused(proofs, [&](size_t, const std::string &gate) { return ParityMutant("top", ports, gate); });
        for (int r : refused) EXPECT_TRUE(r) << "mutant proven equal";
    }
    const std::string lif = "interface lif;\n  logic [3:0] d;\nendinterface\n";
    const PortCase refusals[] = {
        {"variable_select",
         lif + "module sink(lif p [1:0], input [1:0] s, output logic [3:0] y);\n"
               "  always_comb begin\n    y = '0;\n    for (int i = 0; i < 2; i++) if (s[i]) y = p[i].d;\n  end\nendmodule\n"
               "module top(input [1:0] s, output [3:0] y);\n  lif l [1:0] ();\n  sink u (.p(l), .s(s), .y(y));\nendmodule\n",
         {"F(7): ERROR: this select of an interface array port broken into element ports is not yet supported for synthesis "
          "(VERI-1333)"},
         1},
        {"element_name_taken",
         lif + "module sink(lif p [1:0], output [3:0] y);\n  wire [3:0] \\p[1] ;\n  assign y = p[0].d;\nendmodule\n"
               "module top(output [3:0] y);\n  lif l [1:0] ();\n  sink u (.p(l), .y(y));\nendmodule\n",
         {"F(4): ERROR: illegal duplicate name created during elaboration; 'p[1]' cannot have multiple declarations (VERI-1253)"},
         1},
    };
    for (const PortCase &c : refusals) {
        SCOPED_TRACE(c.name);
        const Elaborated r = Elaborate(std::string("expanded_") + c.name, c.source, "top", expand);
        const std::string messages = r.run.out + r.run.err;
        EXPECT_EQ(r.run.status, c.status) << messages;
        for (const std::string &line : c.lines) EXPECT_EQ(Count(messages, line + "\n"), 1u) << line << "\n" << messages;
        // Without the setting the arrays stay whole and nothing is refused (a wire named like an
        // element is no element of the array).
        const Elaborated whole = Elaborate(std::string("whole_") + c.name, c.source);
        EXPECT_EQ(whole.run.status, 0) << whole.run.out << whole.run.err;
    }
}

TEST(ElaborateStatic, UsageAndUnknownTop)
{
    const std::string path = TempPath("usage.v");
    WriteText(path, "module top; endmodule\n");
    // Without --top the design's own tops are elaborated.
    const ToolRun all = RunTool({"--elaborate-static", path});
    EXPECT_EQ(all.status, 0) << all.err;
    const ToolRun unknown = RunTool({"--elaborate-static", "--top", "nothere", path});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_TRUE(Has(unknown.err, "hdlx2: top unit 'nothere' not found")) << unknown.err;
}

// Static and RTL elaboration in one run elaborate the design's tops only: the units static
// elaboration copied are instantiated no more, and elaborated on their own (here with a
// default no instance uses) they were written as further tops, or refused.
TEST(ElaborateStatic, ThenRtlElaborationKeepsTheTops)
{
    const std::string source =
        "module leaf #(parameter W = \"inv\") (input [W-1:0] a, output [W-1:0] y);\n  assign y = ~a;\nendmodule\n"
        "module mid #(parameter W = 2) (input [W-1:0] a, output [W-1:0] y);\n  leaf #(.W(W)) l (.a(a), .y(y));\nendmodule\n"
        "module top(input [7:0] a, output [7:0] y);\n  mid #(.W(8)) m (.a(a), .y(y));\nendmodule\n";
    ToolDir dir;
    ASSERT_TRUE(WriteFile(dir.File("both.sv"), source));
    const ToolRun run = RunTool({"-m", "sv2017", "--elaborate-static", "--elaborate", "-o", dir.File("both.net.v"),
                                 dir.File("both.sv")});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_FALSE(Has(run.out + run.err, "ERROR")) << run.out << run.err;
    EXPECT_TRUE(Has(run.out + run.err, "Writing netlist 'top'")) << run.out << run.err;
    const std::string net = ReadFile(dir.File("both.net.v"));
    EXPECT_FALSE(Has(net, "module leaf ")) << net;
    EXPECT_FALSE(Has(net, "module mid ")) << net;
    if (!HasProgram("yosys")) return;
    std::vector<EquivCase> proofs;
    ASSERT_TRUE(WriteFile(dir.File("alone.sv"), source));
    const ToolRun alone = RunTool({"-m", "sv2017", "--elaborate", "--top", "top", "-o", dir.File("alone.net.v"),
                                   dir.File("alone.sv")});
    ASSERT_EQ(alone.status, 0) << alone.out << alone.err;
    EquivCase proof;
    proof.name = "static_then_rtl";
    proof.gold = dir.File("alone.net.v");
    proof.gate = dir.File("both.net.v");
    proof.top = "top";
    proofs.push_back(proof);
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
}

// Inputs whose cost must stay bounded: the copy budget of nested loops, a huge instance
// array and a deep else-if chain (9,000 levels: the parser's stack holds 10,000) under an
// 8 MB stack.
TEST(ElaborateStatic, BoundedFromSource)
{
    {
        SCOPED_TRACE("nested loops");
        const Elaborated e = Elaborate("budget", R"(module top;
  genvar i, j, k;
  for (i = 0; i < 100; i = i + 1) begin : a
    for (j = 0; j < 100; j = j + 1) begin : b
      for (k = 0; k < 100; k = k + 1) begin : c
        wire w;
      end
    end
  end
endmodule
)", "top", {"--set", "veri_loop_limit=100"});
        EXPECT_EQ(e.run.status, 1);
        EXPECT_TRUE(Has(e.run.err, "ERROR: loop count limit of 10000 exceeded; condition is never false (VERI-1066)")) << e.run.err;
        EXPECT_FALSE(Has(e.print, "\\a[0].b[0].c[0].w")) << "nothing is installed";
    }
    {
        // Replications of 2^30 bits are cut into replications, or held by a temporary net,
        // never into single bits.
        SCOPED_TRACE("wide replications");
        const Elaborated e = Elaborate("replications", R"(module sub(input [536870911:0] a, output y);
  assign y = a[5];
endmodule
module top(input [1:0] b, output [1:0] y);
  sub u[1:0] (.a({1073741824{1'b1}}), .y(y));
  sub v[1:0] (.a({{536870912{b[1]}}, {536870912{b[0]}}}), .y());
endmodule
)");
        EXPECT_EQ(e.run.status, 0) << e.run.err;
        EXPECT_TRUE(InOrder(TopModule(e.print), {"sub \\u[1]  (.a({536870912{1'b1}}), .y(y[1])) ;",
                                                 "wire [1073741823:0] tmp = {{536870912{b[1]}},{536870912{b[0]}}} ;",
                                                 "sub \\v[0]  (.a(tmp[536870911:0]), .y()) ;"}))
            << TopModule(e.print).substr(0, 2000);
    }
    {
        SCOPED_TRACE("else-if chain");
        std::string source = "module top(output [15:0] y);\n  parameter P = 8999;\n  ";
        for (int i = 0; i < 9000; i++) source += "if (P == " + std::to_string(i) + ") assign y = " + std::to_string(i) + ";\n  else ";
        source += "assign y = 0;\nendmodule\n";
        const std::string path = TempPath("chain.v");
        const std::string printed = TempPath("chain_print.v");
        WriteText(path, source);
        const ToolRun run = RunShell("ulimit -s 8192; '" + ToolPath() + "' --elaborate-static --top top --print '" + printed + "' '" + path + "'");
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string top = TopModule(ReadFile(printed));
        EXPECT_TRUE(Has(top, "assign y = 8999 ;")) << top.substr(0, 400);
        EXPECT_FALSE(Has(top, "if (")) << top.substr(0, 400);
    }
}

} // namespace
