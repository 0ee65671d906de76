// Names through the instance tree in static elaboration (`hdlx2 --elaborate-static --top top
// --print FILE`): defparams reach the instances their names resolve to, downward, upward and
// into generated code, and the printed design, with one copy per distinct value set and no
// defparam left, simulates in Icarus exactly like the source; the messages of defparams that
// cannot be applied; the order in which values win.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

bool Has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

size_t Count(const std::string &text, const std::string &part)
{
    size_t n = 0;
    for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) n++;
    return n;
}

// A testbench for `top (input [7:0] a, output [31:0] y)`: fixed-seed random stimulus, one
// line of y per step.
const char *const kBench = R"(module tb;
  reg [7:0] a;
  wire [31:0] y;
  integer i, seed;
  top dut (.a(a), .y(y));
  initial begin
    seed = 11;
    for (i = 0; i < 24; i = i + 1) begin
      a = $random(seed);
      #1 $display("%0d %h %h", i, a, y);
    end
  end
endmodule
)";

// The trace Icarus gives of the bench with the design file; empty (and the log) when it fails.
std::string Trace(const ToolDir &dir, const std::string &stem, const std::string &design, std::string *log)
{
    WriteFile(dir.File(stem + "_tb.sv"), kBench);
    WriteFile(dir.File(stem + "_dut.sv"), design);
    std::string out;
    const std::string command = "iverilog -g2012 -o " + stem + ".vvp " + stem + "_tb.sv " + stem + "_dut.sv && vvp -n " + stem + ".vvp";
    if (RunTool(dir.Path(), command, &out) != 0) {
        *log = out;
        return std::string();
    }
    return out;
}

// The lines of the trace in sorted order (bound instances print in an order of their own).
std::string RunShellSorted(const ToolDir &dir, const std::string &stem, const std::string &trace)
{
    WriteFile(dir.File(stem + ".txt"), trace);
    std::string out;
    RunTool(dir.Path(), "sort " + stem + ".txt", &out);
    return out;
}

struct TraceCase {
    const char *name;
    const char *source;
    std::vector<std::string> present;  // in the print
    std::vector<std::string> absent;   // not in the print
};

const char *const kSub = R"(module sub #(parameter W = 4) (input [7:0] a, output [7:0] y);
  wire [15:0] x = a * W;
  assign y = x[7:0] ^ W;
endmodule
)";

std::string WithSub(const char *rest) { return std::string(kSub) + rest; }

const std::vector<TraceCase> &TraceCases()
{
    static const std::vector<TraceCase> cases = {
        // An array overridden as a whole, one element changed again by a defparam.
        {"array_element", R"(module top (input [7:0] a, output [31:0] y);
  wire [7:0] y0, y1;
  sub #(8) u[1:0] (.a({a, ~a}), .y({y1, y0}));
  defparam top.u[0].W = 16;
  assign y = {y1, y0, 16'h0};
endmodule
)",
         {"module \\sub(W=16) ", "module \\sub(W=8) "},
         {"defparam"}},
        // Two instances of one unit, a defparam below only one of them.
        {"below_one_instance", R"(module mid (input [7:0] a, output [7:0] y);
  sub s (.a(a), .y(y));
endmodule
module top (input [7:0] a, output [31:0] y);
  wire [7:0] y1, y2;
  mid m1 (.a(a), .y(y1));
  mid m2 (.a(a), .y(y2));
  defparam m1.s.W = 5;
  assign y = {y1, y2, 16'h0};
endmodule
)",
         {"module mid_2 ", "module \\sub(W=5) "},
         {"defparam"}},
        // Into a generate loop, from inside it and from the top.
        {"generate_loop", R"(module top (input [7:0] a, output [31:0] y);
  genvar i;
  for (i = 0; i < 3; i = i + 1) begin : blk
    sub g (.a(a), .y(y[8*i+15:8*i+8]));
    if (i != 2) begin : own
      defparam g.W = i + 2;
    end
  end
  defparam blk[2].g.W = 9;
  assign y[7:0] = 8'h0;
endmodule
)",
         {"module \\sub(W=2) ", "module \\sub(W=3) ", "module \\sub(W=9) "},
         {"defparam"}},
        // Into the branches of conditional generates (an if, an else, a case item, a branch in
        // a branch), by their labels.
        {"generate_branches", R"(module top (input [7:0] a, output [31:0] y);
  if (1) begin : c
    sub u (.a(a), .y(y[7:0]));
  end
  if (0) begin : n
  end else begin : e
    sub u (.a(a), .y(y[15:8]));
  end
  case (2)
    2: begin : k sub u (.a(a), .y(y[23:16])); end
  endcase
  if (1) begin : o
    if (1) begin : i sub u (.a(a), .y(y[31:24])); end
  end
  defparam c.u.W = 3, e.u.W = 5;
  defparam k.u.W = 6, o.i.u.W = 7;
endmodule
)",
         {"module \\sub(W=3) ", "module \\sub(W=5) ", "module \\sub(W=6) ", "module \\sub(W=7) "},
         {"defparam"}},
        // Two levels down through units that take no parameters.
        {"two_levels", R"(module leaf (input [7:0] a, output [7:0] y);
  sub s (.a(a), .y(y));
endmodule
module mid (input [7:0] a, output [7:0] y);
  leaf l (.a(a), .y(y));
endmodule
module top (input [7:0] a, output [31:0] y);
  wire [7:0] y1, y2;
  mid m (.a(a), .y(y1));
  mid n (.a(a), .y(y2));
  defparam m.l.s.W = 3;
  defparam n.l.s.W = 7;
  assign y = {y1, y2, 16'h0};
endmodule
)",
         {"module \\sub(W=3) ", "module \\sub(W=7) "},
         {"defparam"}},
        // Upward: from a child to an earlier sibling by the top's name, and from a grandchild
        // through its parent's instance name.
        {"upward", R"(module kid (input [7:0] a, output [7:0] y);
  sub s (.a(a), .y(y));
  defparam top.s0.W = 6;
endmodule
module grand (input [7:0] a, output [7:0] y);
  assign y = ~a;
  defparam k.s.W = 12;
endmodule
module holder (input [7:0] a, output [7:0] y);
  wire [7:0] z;
  sub s (.a(a), .y(y));
  grand g (.a(a), .y(z));
endmodule
module top (input [7:0] a, output [31:0] y);
  wire [7:0] y0, y1, y2;
  sub s0 (.a(a), .y(y0));
  kid c (.a(a), .y(y1));
  holder k (.a(a), .y(y2));
  assign y = {y0, y1, y2, 8'h0};
endmodule
)",
         {"module \\sub(W=6) ", "module \\sub(W=12) "},
         {"defparam"}},
        // The road of one elaboration: an array overridden as a whole, one element changed
        // by a defparam, a name read through the other element's copy.
        {"road", R"(module top (input [7:0] a, output [31:0] y);
  wire [7:0] y0, y1;
  sub #(8) u[1:0] (.a({a, ~a}), .y({y1, y0}));
  defparam top.u[0].W = 16;
  assign y = {top.u[1].x[11:4], u[0].x[15:8], y1, y0};
endmodule
)",
         {"module \\sub(W=16) ", "module \\sub(W=8) ", "top.\\u[1] .x"},
         {"defparam"}},
        // Downward into instances and their generate blocks, into a generate loop of its own,
        // from $root, and upward from a child.
        {"names", R"(module leaf (input [7:0] a, output [7:0] y);
  genvar j;
  for (j = 0; j < 3; j = j + 1) begin : lg
    wire [7:0] t = a + j;
  end
  assign y = lg[2].t ^ top.blk[1].x;
endmodule
module top (input [7:0] a, output [31:0] y);
  wire [7:0] y0, y1, y2;
  genvar i;
  for (i = 0; i < 3; i = i + 1) begin : blk
    wire [7:0] x = a ^ (i * 5);
  end
  leaf u1 (.a(a), .y(y0));
  leaf u[2:0] (.a({a, ~a, a ^ 8'h3c}), .y());
  assign y = {u1.lg[1].t, blk[2].x ^ u[2].lg[0].t, top.u[1].lg[2].t, y0};
endmodule
)",
         {"\\blk[2].x ", "u1.\\lg[1].t ", "top.\\u[1] .\\lg[2].t "},
         {}},
        // A copy of a unit that holds an instance array.
        {"copy_with_array", R"(module mid #(parameter P = 1) (input [7:0] a, output [15:0] y);
  sub #(P) u[1:0] (.a({a, ~a}), .y(y));
endmodule
module top (input [7:0] a, output [31:0] y);
  mid #(2) m (.a(a), .y(y[15:0]));
  mid #(3) n (.a(a), .y(y[31:16]));
endmodule
)",
         {"module \\mid(P=2) ", "module \\mid(P=3) ", "module \\sub(W=3) "},
         {}},
        // Upward names by unit name (`umid.k`) from a leaf below differently parameterised
        // copies of that unit: the leaf gets one copy per copy its name reaches; two leaves
        // under one copy share theirs.
        {"upward_unit_names", R"(module leaf (input [7:0] a, output [7:0] y);
  assign y = a ^ umid.k;
endmodule
module umid #(parameter P = 1) (input [7:0] a, output [15:0] y);
  wire [7:0] k = 8'h11 * P;
  leaf l0 (.a(a), .y(y[7:0]));
  leaf l1 (.a(~a), .y(y[15:8]));
endmodule
module top (input [7:0] a, output [31:0] y);
  umid #(2) m2 (.a(a), .y(y[15:0]));
  umid #(3) m3 (.a(a), .y(y[31:16]));
endmodule
)",
         {"module leaf_2 ", "module leaf_3 ", "\\umid(P=2) .k", "\\umid(P=3) .k"},
         {"module leaf_4 ", "umid.k"}},
        // Instances in a generate loop with the loop's value: one copy per value.
        {"loop_values", R"(module top (input [7:0] a, output [31:0] y);
  genvar i;
  for (i = 1; i < 4; i = i + 1) begin : blk
    sub #(i) g (.a(a), .y(y[8*i+7:8*i]));
  end
  assign y[7:0] = 8'h0;
endmodule
)",
         {"module \\sub(W=1) ", "module \\sub(W=2) ", "module \\sub(W=3) "},
         {}},
        // Port widths set by defparams on the elements and by the array's list: the
        // connections are divided against the widths each element's copy has.
        {"array_element_widths", R"(module wsub (d, q);
  parameter W = 1;
  input [W-1:0] d;
  output [W-1:0] q;
  assign q = ~d ^ W;
endmodule
module top (input [7:0] a, output [31:0] y);
  wsub u [1:0] (.d(a), .q(y[7:0]));
  defparam u[0].W = 4, u[1].W = 4;
  wsub #(3) v [1:0] (.d(a[5:0]), .q(y[13:8]));
  wsub #(2) w [1:0] (.d({a[4:0], a[7:3]}), .q(y[23:14]));
  defparam w[0].W = 5, w[1].W = 5;
  assign y[31:24] = 8'h0;
endmodule
)",
         {"module \\wsub(W=4) ", "module \\wsub(W=3) ", "module \\wsub(W=5) ", "\\w[0]  (.d({a[7],a[6],a[5],a[4],a[3]})"},
         {"defparam"}},
        // From a generate block into the branches of conditional constructs generated in it,
        // by the branch's label: written before the branch, in a loop, through nested branches.
        {"into_branches_generated_in_block", R"(module top (input [7:0] a, output [31:0] y);
  genvar i;
  for (i = 0; i < 2; i = i + 1) begin : blk
    defparam c.s.W = i + 5;
    if (i == 0) begin : c
      sub s (.a(a), .y(y[7:0]));
    end else begin : c
      sub s (.a(~a), .y(y[15:8]));
    end
  end
  if (1) begin : g
    case (1)
      1: begin : h
        if (1) begin : k
          sub s (.a(a), .y(y[23:16]));
        end
      end
    endcase
    defparam h.k.s.W = 9;
  end
  assign y[31:24] = 8'h0;
endmodule
)",
         {"module \\sub(W=5) ", "module \\sub(W=6) ", "module \\sub(W=9) "},
         {"defparam", "module sub "}},
    };
    return cases;
}

// Icarus gives the printed design the source's trace, case by case; the print has the copies
// the values need and no defparam.
TEST(StaticHier, DefparamTracesMatchSource)
{
    if (!HasProgram("iverilog") || !HasProgram("vvp")) GTEST_SKIP() << "iverilog and vvp are needed";
    ToolDir dir;
    for (const TraceCase &c : TraceCases()) {
        SCOPED_TRACE(c.name);
        const std::string source = WithSub(c.source);
        const StaticElaborated e = ElaborateStatically(dir, c.name, source);
        ASSERT_EQ(e.run.status, 0) << e.run.err;
        EXPECT_FALSE(Has(e.run.out + e.run.err, "WARNING")) << e.run.out << e.run.err;
        for (const std::string &part : c.present) EXPECT_TRUE(Has(e.print, part)) << part << "\n" << e.print;
        for (const std::string &part : c.absent) EXPECT_FALSE(Has(e.print, part)) << part << "\n" << e.print;
        std::string log;
        const std::string gold = Trace(dir, std::string(c.name) + "_gold", source, &log);
        ASSERT_FALSE(gold.empty()) << log;
        const std::string gate = Trace(dir, std::string(c.name) + "_gate", e.print, &log);
        ASSERT_FALSE(gate.empty()) << log << "\n" << e.print;
        EXPECT_EQ(gate, gold) << e.print;
    }
}

// The judge sees a changed value: the print of one source against another source that gives
// one defparam another value.
TEST(StaticHier, TraceOfAnotherDefparamValueDiffers)
{
    if (!HasProgram("iverilog") || !HasProgram("vvp")) GTEST_SKIP() << "iverilog and vvp are needed";
    ToolDir dir;
    const TraceCase &c = TraceCases()[1];
    const std::string source = WithSub(c.source);
    std::string other = source;
    other.replace(other.find("m1.s.W = 5"), 10, "m1.s.W = 6");
    const StaticElaborated e = ElaborateStatically(dir, "control", source);
    ASSERT_EQ(e.run.status, 0) << e.run.err;
    std::string log;
    const std::string gold = Trace(dir, "control_gold", other, &log);
    ASSERT_FALSE(gold.empty()) << log;
    const std::string gate = Trace(dir, "control_gate", e.print, &log);
    ASSERT_FALSE(gate.empty()) << log;
    EXPECT_NE(gate, gold);
}

struct MessageCase {
    const char *name;
    const char *source;
    int status;
    std::vector<std::string> expected;  // message texts, each in the messages
    std::vector<std::string> absent;
};

// Defparams that cannot be applied, each with its message and nothing else.
TEST(StaticHier, DefparamMessages)
{
    const char *const sub = R"(module sub #(parameter W = 1, parameter type T = logic) (input [7:0] a, output [7:0] y);
  localparam L = 2;
  assign y = a + W + L;
endmodule
)";
    const std::vector<MessageCase> cases = {
        {"localparam", R"(module top (input [7:0] a, output [7:0] y);
  sub u (.a(a), .y(y));
  defparam u.L = 9;
endmodule
)",
         0,
         {"WARNING: illegal defparam 'u.L' in module 'top' (VERI-1238)"},
         {"ERROR"}},
        {"outside_generate", R"(module top (input [7:0] a, output [7:0] y, z);
  sub v (.a(a), .y(y));
  genvar i;
  for (i = 0; i < 1; i = i + 1) begin : g
    sub w (.a(a), .y(z));
    defparam v.W = 3;
  end
endmodule
)",
         1,
         {"ERROR: defparam under generate scope cannot change parameter values outside of its hierarchy (VERI-1218)"},
         {}},
        // Into another generate block, by its label or from the top's name: that block is
        // outside the defparam's hierarchy.
        {"into_other_generate_block", R"(module top (input [7:0] a, output [7:0] y, z);
  if (1) begin : g1
    sub u (.a(a), .y(y));
  end
  if (1) begin : g2
    sub v (.a(a), .y(z));
    defparam g1.u.W = 5;
  end
endmodule
)",
         1,
         {"ERROR: defparam under generate scope cannot change parameter values outside of its hierarchy (VERI-1218)"},
         {}},
        {"into_other_generate_block_from_top", R"(module top (input [7:0] a, output [7:0] y, z);
  if (1) begin : g1
    sub u (.a(a), .y(y));
  end
  if (1) begin : g2
    sub v (.a(a), .y(z));
    defparam top.g1.u.W = 5;
  end
endmodule
)",
         1,
         {"ERROR: defparam under generate scope cannot change parameter values outside of its hierarchy (VERI-1218)"},
         {}},
        // Paths that stay inside: the block's own label first, the top's name and the labels
        // down to the block, an instance of the block, one of an unnamed block.
        {"within_generate_blocks", R"(module top (input [7:0] a, output [7:0] y, z, x, w);
  if (1) begin : g
    sub u (.a(a), .y(y));
    sub v (.a(a), .y(z));
    sub t (.a(a), .y(x));
    defparam g.u.W = 3;
    defparam top.g.v.W = 4;
    defparam t.W = 5;
  end
  if (1) begin
    sub s (.a(a), .y(w));
    defparam s.W = 6;
  end
endmodule
)",
         0,
         {},
         {"ERROR", "VERI-1238"}},
        // The label of a branch generated in the block, for a branch taken and one that is not.
        {"into_branch_generated_in_block", R"(module top (input [7:0] a, output [7:0] y, z);
  if (1) begin : g
    if (1) begin : h
      sub u (.a(a), .y(y));
    end
    defparam h.u.W = 3;
  end
endmodule
)",
         0,
         {},
         {"ERROR", "VERI-1238"}},
        {"into_branch_not_generated", R"(module top (input [7:0] a, output [7:0] y, z);
  if (1) begin : g
    if (0) begin : h
      sub u (.a(a), .y(y));
    end
    defparam h.u.W = 3;
  end
endmodule
)",
         0,
         {"WARNING: illegal defparam 'h.u.W' in module 'top' (VERI-1238)"},
         {"ERROR"}},
        {"element_widths_differ", R"(module wsub #(parameter W = 1) (input [W-1:0] d);
endmodule
module top (input [7:0] a);
  wsub u [1:0] (.d(a));
  defparam u[0].W = 4;
endmodule
)",
         1,
         {"ERROR: port has different sizes in different instances of this array (VERI-1654)"},
         {"VERI-2052"}},
        {"type_parameter", R"(module top (input [7:0] a, output [7:0] y);
  sub u (.a(a), .y(y));
  defparam u.T = 3;
endmodule
)",
         0,
         {"WARNING: type parameter 'T' cannot be overridden with a defparam statement (VERI-2012)"},
         {"ERROR", "VERI-1238"}},
        {"black_box", R"(module top (input [7:0] a, output [7:0] y);
  sub u (.a(a), .y(y));
  nobox nb (.a(a));
  defparam nb.W = 3;
endmodule
)",
         0,
         {},
         {"ERROR", "VERI-1238"}},
        {"no_such_instance", R"(module top (input [7:0] a, output [7:0] y);
  sub u (.a(a), .y(y));
  defparam nowhere.W = 3;
endmodule
)",
         0,
         {"WARNING: illegal defparam 'nowhere.W' in module 'top' (VERI-1238)"},
         {"ERROR"}},
        // Into generated blocks: one that holds no such parameter, one expansion left out;
        // the warning is the only message (the defparam stays, its target as written).
        {"generated_block_without_parameter", R"(module top (input [7:0] a, output [7:0] y);
  sub u (.a(a), .y(y));
  for (genvar i = 0; i < 2; i++) begin : g
    wire [7:0] t = a + i;
  end
  if (0) begin : off
    wire [7:0] t = a;
  end
  defparam g[1].W = 3;
  defparam off.W = 4;
endmodule
)",
         0,
         {"WARNING: illegal defparam 'g[1].W' in module 'top' (VERI-1238)", "WARNING: illegal defparam 'off.W' in module 'top' (VERI-1238)"},
         {"ERROR"}},
    };
    ToolDir dir;
    for (const MessageCase &c : cases) {
        SCOPED_TRACE(c.name);
        const StaticElaborated e = ElaborateStatically(dir, c.name, std::string(sub) + c.source);
        const std::string messages = e.run.out + e.run.err;
        EXPECT_EQ(e.run.status, c.status) << messages;
        for (const std::string &text : c.expected) EXPECT_EQ(Count(messages, text), 1u) << text << "\n" << messages;
        for (const std::string &text : c.absent) EXPECT_FALSE(Has(messages, text)) << text << "\n" << messages;
    }
}

struct ValueCase {
    const char *name;
    std::vector<std::string> options;
    const char *unit;      // the unit whose lines are checked ("unit NAME")
    const char *line;      // its param line
};

// Which value wins: -G over a defparam of the top, a defparam over the instance's list, the
// later of two defparams (the holding node before its children, source order).
TEST(StaticHier, DefparamPrecedence)
{
    const char *const source = R"(module sub #(parameter W = 1) (input [7:0] a, output [7:0] y);
  assign y = a + W;
endmodule
module mid (input [7:0] a, output [7:0] y);
  sub s (.a(a), .y(y));
  defparam s.W = 21;
endmodule
module top #(parameter P = 1) (input [7:0] a, output [7:0] y1, y2, y3, y4);
  sub #(3) u (.a(a), .y(y1));
  defparam u.W = 4;
  sub v (.a(a), .y(y2));
  defparam v.W = 6;
  defparam v.W = 7;
  mid m (.a(a), .y(y3));
  defparam m.s.W = 20;
  defparam top.P = 5;
  assign y4 = P;
endmodule
)";
    const std::vector<ValueCase> cases = {
        {"defparam_of_top", {}, "unit top(P=5)", "param P 32 00000000000000000000000000000101"},
        {"option_beats_defparam", {"-G", "P=8"}, "unit top(P=8)", "param P 32 00000000000000000000000000001000"},
        {"defparam_beats_list", {}, "unit sub(W=4)", "param W 32 00000000000000000000000000000100"},
        {"later_defparam", {}, "unit sub(W=7)", "param W 32 00000000000000000000000000000111"},
        {"child_after_node", {}, "unit sub(W=21)", "param W 32 00000000000000000000000000010101"},
    };
    ToolDir dir;
    for (const ValueCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> options = c.options;
        options.push_back("--param-values");
        const StaticElaborated e = ElaborateStatically(dir, c.name, source, options);
        ASSERT_EQ(e.run.status, 0) << e.run.err;
        const std::string::size_type at = e.run.out.find(std::string(c.unit) + "\n");
        ASSERT_NE(at, std::string::npos) << e.run.out;
        const std::string::size_type end = e.run.out.find("unit ", at + 1);
        const std::string lines = e.run.out.substr(at, end == std::string::npos ? std::string::npos : end - at);
        EXPECT_TRUE(Has(lines, c.line + std::string("\n"))) << lines;
    }
    // Values the defparams did not give keep no copy: sub(W=6), sub(W=20), sub(W=3) never appear.
    const StaticElaborated e = ElaborateStatically(dir, "copies", source, {"--param-values"});
    for (const char *unit : {"unit sub(W=6)\n", "unit sub(W=20)\n", "unit sub(W=3)\n"}) EXPECT_FALSE(Has(e.run.out, unit)) << e.run.out;
}

// The checker the directives bind, and the design with the bound instances written by hand.
const char *const kBindUnits = R"(module chk (input [7:0] s, output [7:0] o);
  assign o = ~s;
  always @(s) #0 $display("chk %m %h", s);
endmodule
)";
const char *const kBindExpanded = R"(module sub (input [7:0] a, output [7:0] y);
  assign y = a + 1;
  chk e (.s(a), .o());
endmodule
module sub_c_d (input [7:0] a, output [7:0] y);
  assign y = a + 1;
  chk e (.s(a), .o());
  chk c (.s(a), .o());
  chk d (.s(y), .o());
endmodule
module sub_d (input [7:0] a, output [7:0] y);
  assign y = a + 1;
  chk e (.s(a), .o());
  chk d (.s(y), .o());
endmodule
module top (input [7:0] a, output [31:0] y);
  sub_c_d u1 (.a(a), .y(y[7:0]));
  sub u2 (.a(a ^ 8'h55), .y(y[15:8]));
  sub_d u3 (.a(~a), .y(y[23:16]));
  assign y[31:24] = 8'h0;
endmodule
)";

// Binds, which Icarus does not read: the print of a design with directives simulates like a
// reference with the bound instances written into their targets by hand.
TEST(StaticHier, BindTracesMatchHandExpansion)
{
    if (!HasProgram("iverilog") || !HasProgram("vvp")) GTEST_SKIP() << "iverilog and vvp are needed";
    const char *const design = R"(module sub (input [7:0] a, output [7:0] y);
  assign y = a + 1;
endmodule
module top (input [7:0] a, output [31:0] y);
  sub u1 (.a(a), .y(y[7:0]));
  sub u2 (.a(a ^ 8'h55), .y(y[15:8]));
  sub u3 (.a(~a), .y(y[23:16]));
  assign y[31:24] = 8'h0;
  bind top.u1 chk c (.s(a), .o());
  bind sub : u1, u3 chk d (.s(y), .o());
  bind sub chk e (.s(a), .o());
endmodule
)";
    ToolDir dir;
    const StaticElaborated e = ElaborateStatically(dir, "binds", std::string(kBindUnits) + design);
    ASSERT_EQ(e.run.status, 0) << e.run.out << e.run.err;
    EXPECT_FALSE(Has(e.print, "bind ")) << e.print;
    std::string log;
    const std::string gold = Trace(dir, "binds_gold", std::string(kBindUnits) + kBindExpanded, &log);
    ASSERT_FALSE(gold.empty()) << log;
    EXPECT_TRUE(Has(gold, "chk tb.dut.u1.c ")) << gold;
    const std::string gate = Trace(dir, "binds_gate", e.print, &log);
    ASSERT_FALSE(gate.empty()) << log << "\n" << e.print;
    std::string sorted_gold = RunShellSorted(dir, "binds_gold_trace", gold), sorted_gate = RunShellSorted(dir, "binds_gate_trace", gate);
    EXPECT_EQ(sorted_gate, sorted_gold) << e.print;
}

// The directives written in the compilation unit, before and after the modules they name,
// are carried out like those written in top and leave the print.
TEST(StaticHier, CompilationUnitBindsTraceLikeHandExpansion)
{
    if (!HasProgram("iverilog") || !HasProgram("vvp")) GTEST_SKIP() << "iverilog and vvp are needed";
    const char *const design = R"(bind sub chk e (.s(a), .o());
module sub (input [7:0] a, output [7:0] y);
  assign y = a + 1;
endmodule
module top (input [7:0] a, output [31:0] y);
  sub u1 (.a(a), .y(y[7:0]));
  sub u2 (.a(a ^ 8'h55), .y(y[15:8]));
  sub u3 (.a(~a), .y(y[23:16]));
  assign y[31:24] = 8'h0;
endmodule
bind top.u1 chk c (.s(a), .o());
bind sub : u1, u3 chk d (.s(y), .o());
)";
    ToolDir dir;
    const StaticElaborated e = ElaborateStatically(dir, "unit_binds", std::string(kBindUnits) + design);
    ASSERT_EQ(e.run.status, 0) << e.run.out << e.run.err;
    EXPECT_FALSE(Has(e.print, "bind ")) << e.print;
    std::string log;
    const std::string gold = Trace(dir, "unit_binds_gold", std::string(kBindUnits) + kBindExpanded, &log);
    ASSERT_FALSE(gold.empty()) << log;
    const std::string gate = Trace(dir, "unit_binds_gate", e.print, &log);
    ASSERT_FALSE(gate.empty()) << log << "\n" << e.print;
    EXPECT_TRUE(Has(gate, "chk tb.dut.u1.c ")) << gate;
    EXPECT_EQ(RunShellSorted(dir, "unit_binds_gate_trace", gate), RunShellSorted(dir, "unit_binds_gold_trace", gold)) << e.print;
}

// Verilator reads binds: the source and its print run to the same lines. A directive by unit
// name reaches the unit's three instances (the print declares the checker in the unit), one
// by path in the compilation unit reaches its instance only.
TEST(StaticHier, BindsRunAlikeInVerilator)
{
    if (!HasProgram("verilator")) GTEST_SKIP() << "verilator is needed";
    const char *const source = R"(module chk (input clk, input [7:0] s);
  always @(posedge clk) $display("%m %h", s);
endmodule
module sub (input clk, input [7:0] a, output [7:0] y);
  assign y = a + 8'd1;
endmodule
module top;
  reg clk = 0;
  reg [7:0] a = 8'd3;
  wire [7:0] y1, y2, y3;
  sub u1 (.clk(clk), .a(a), .y(y1));
  sub u2 (.clk(clk), .a(y1), .y(y2));
  sub u3 (.clk(clk), .a(~a), .y(y3));
  bind sub chk c (.clk(clk), .s(y));
  integer i;
  initial begin
    for (i = 0; i < 6; i = i + 1) begin
      #1 clk = 1;
      #1 clk = 0;
      a = a * 5 + 1;
    end
    $finish;
  end
endmodule
bind sub chk d (.clk(clk), .s(a));
)";
    ToolDir dir;
    const StaticElaborated e = ElaborateStatically(dir, "vbinds", source);
    ASSERT_EQ(e.run.status, 0) << e.run.out << e.run.err;
    EXPECT_FALSE(Has(e.print, "bind ")) << e.print;
    const std::string::size_type sub = e.print.find("module sub ");
    ASSERT_NE(sub, std::string::npos) << e.print;
    const std::string sub_text = e.print.substr(sub, e.print.find("endmodule", sub) - sub);
    EXPECT_TRUE(Has(sub_text, "chk c (") && Has(sub_text, "chk d (")) << e.print;
    std::string gold, gate;
    ASSERT_EQ(RunTool(dir.Path(), "verilator --binary -Wno-fatal --top-module top -Mdir obj_gold vbinds.sv >build_gold.log 2>&1 && obj_gold/Vtop | grep -v finish | sort", &gold), 0) << gold;
    ASSERT_EQ(RunTool(dir.Path(), "verilator --binary -Wno-fatal --top-module top -Mdir obj_gate vbinds_print.sv >build_gate.log 2>&1 && obj_gate/Vtop | grep -v finish | sort", &gate), 0) << gate;
    for (const char *path : {"top.u1.c ", "top.u2.c ", "top.u3.c ", "top.u1.d ", "top.u2.d ", "top.u3.d "}) EXPECT_TRUE(Has(gold, path)) << gold;
    EXPECT_EQ(gate, gold);
}

// Directives that cannot be carried out.
TEST(StaticHier, BindMessages)
{
    const char *const units = R"(module chk (input [7:0] s, output [7:0] o);
  assign o = ~s;
endmodule
module other (input [7:0] a);
endmodule
module sub (input [7:0] a, output [7:0] y);
  assign y = a + 1;
  wire u;
endmodule
)";
    const std::vector<MessageCase> cases = {
        {"missing_instance", "  bind sub : u1, u9 chk d (.s(y), .o());\n", 1,
         {"ERROR: 'u9' is not a valid instance of 'sub' in bind directive (VERI-2272)"}, {"'u1' is not"}},
        {"other_unit", "  bind other : top.u1 chk d (.s(a), .o());\n", 1, {"ERROR: 'u1' is not an instance of 'other' (VERI-1332)"}, {"VERI-1808"}},
        {"no_such_path", "  bind top.nosuch chk d (.s(a), .o());\n", 1, {"ERROR: 'top.nosuch' is not declared (VERI-1128)"}, {}},
        {"name_twice", "  bind sub chk d (.s(a), .o());\n  bind sub chk d (.s(y), .o());\n", 1,
         {"ERROR: instance 'd' is already declared in the bind target scope (VERI-1323)"}, {}},
        {"name_of_a_net", "  bind top.u1 chk u (.s(a), .o());\n", 1,
         {"ERROR: instance 'u' is already declared in the bind target scope (VERI-1323)"}, {}},
    };
    // The same directives written in the compilation unit, after the modules.
    const std::vector<MessageCase> unit_cases = {
        {"unit_missing_instance", "bind sub : u1, u9 chk d (.s(y), .o());\n", 1,
         {"ERROR: 'u9' is not a valid instance of 'sub' in bind directive (VERI-2272)"}, {"'u1' is not"}},
        {"unit_no_such_path", "bind top.nosuch chk d (.s(a), .o());\n", 1, {"ERROR: 'top.nosuch' is not declared (VERI-1128)"}, {}},
        {"unit_name_twice", "bind sub chk d (.s(a), .o());\nbind sub chk d (.s(y), .o());\n", 1,
         {"ERROR: instance 'd' is already declared in the bind target scope (VERI-1323)"}, {}},
        {"unit_path_and_unit", "bind sub chk d (.s(a), .o());\nbind top.u2 chk d (.s(y), .o());\n", 1,
         {"ERROR: instance 'd' is already declared in the bind target scope (VERI-1323)"}, {}},
    };
    ToolDir dir;
    for (unsigned in_unit = 0; in_unit < 2; in_unit++) {
        for (const MessageCase &c : in_unit ? unit_cases : cases) {
            SCOPED_TRACE(c.name);
            const std::string top = "module top (input [7:0] a, output [7:0] y1, y2);\n  sub u1 (.a(a), .y(y1));\n  sub u2 (.a(a), .y(y2));\n";
            const std::string source = std::string(units) + top + (in_unit ? "endmodule\n" + std::string(c.source) : c.source + std::string("endmodule\n"));
            const StaticElaborated e = ElaborateStatically(dir, c.name, source);
            const std::string messages = e.run.out + e.run.err;
            EXPECT_EQ(e.run.status, c.status) << messages;
            for (const std::string &text : c.expected) EXPECT_EQ(Count(messages, text), 1u) << text << "\n" << messages;
            for (const std::string &text : c.absent) EXPECT_FALSE(Has(messages, text)) << text << "\n" << messages;
            // A failed run leaves the units as analysis left them: no bound instance stays.
            if (!c.status) continue;
            const std::string analysed = dir.File(std::string(c.name) + "_analysed.sv");
            const ToolRun plain = RunTool({"-m", "sv2017", "--print", analysed, dir.File(std::string(c.name) + ".sv")});
            ASSERT_EQ(plain.status, 0) << plain.err;
            EXPECT_EQ(e.print, ReadFile(analysed));
        }
    }
}

// $root paths into a renamed copy and into instance-array elements: Verilator runs the
// self-driving source and its print to the same trace.
TEST(StaticHier, RootPathsVerilatorTraces)
{
    if (!HasProgram("verilator")) GTEST_SKIP() << "verilator is needed";
    const char *const source = R"(module sub #(parameter W = 4) (input [7:0] a, output [7:0] y);
  wire [15:0] x = a * W;
  assign y = x[7:0] ^ W;
endmodule
module top;
  reg [7:0] a = 0;
  wire [7:0] y0;
  wire [15:0] y1;
  sub v (.a(a), .y(y0));
  sub #(3) u[1:0] (.a({a, ~a}), .y(y1));
  defparam v.W = 5;
  integer i;
  initial begin
    for (i = 0; i < 12; i = i + 1) begin
      a = a * 5 + 3;
      #1 $display("%h %h %h %h %h %h", a, $root.top.v.x, $root.top.u[1].x, $root.top.u[0].x, y0, y1);
    end
    $finish;
  end
endmodule
)";
    ToolDir dir;
    const StaticElaborated e = ElaborateStatically(dir, "root", source);
    ASSERT_EQ(e.run.status, 0) << e.run.out << e.run.err;
    EXPECT_TRUE(Has(e.print, "$root.top.\\u[1] .x")) << e.print;
    std::string gold, gate;
    ASSERT_EQ(RunTool(dir.Path(), "verilator --binary -Wno-fatal --top-module top -Mdir obj_gold root.sv >build_gold.log 2>&1 && obj_gold/Vtop | grep -v finish", &gold), 0) << gold;
    ASSERT_EQ(RunTool(dir.Path(), "verilator --binary -Wno-fatal --top-module top -Mdir obj_gate root_print.sv >build_gate.log 2>&1 && obj_gate/Vtop | grep -v finish", &gate), 0) << gate;
    EXPECT_TRUE(Has(gold, "03 000f")) << gold;
    EXPECT_EQ(gate, gold);
}

struct RangeCase {
    const char *target;
    int status;
    unsigned changed;      // elements given W = 8 (--hier lines)
    const char *message;   // the one message expected, or empty
};

// A defparam into a range of array elements changes every element in it, one copy for all;
// a range reaching past the array names its first missing element once and changes nothing,
// also when it is vast.
TEST(StaticHier, DefparamElementRanges)
{
    const std::vector<RangeCase> cases = {
        {"u[1:0]", 0, 2, ""},
        {"u[3:0]", 0, 4, ""},
        {"u[2:3]", 0, 2, ""},
        {"u[2:5]", 1, 0, "ERROR: 'u[4]' is not declared (VERI-1128)"},
        {"u[0:2147483647]", 1, 0, "ERROR: 'u[4]' is not declared (VERI-1128)"},
        {"u[7:6]", 1, 0, "ERROR: 'u[7]' is not declared (VERI-1128)"},
    };
    ToolDir dir;
    unsigned n = 0;
    for (const RangeCase &c : cases) {
        SCOPED_TRACE(c.target);
        const std::string source = std::string(R"(module sub #(parameter W = 1) (input [7:0] a, output [7:0] y);
  assign y = a + W;
endmodule
module top (input [7:0] a, output [31:0] y);
  sub u[3:0] (.a({a, ~a, a, ~a}), .y(y));
  defparam )") + c.target + ".W = 8;\nendmodule\n";
        const StaticElaborated e = ElaborateStatically(dir, "range" + std::to_string(n++), source, {"--hier"});
        const std::string messages = e.run.out + e.run.err;
        EXPECT_EQ(e.run.status, c.status) << messages;
        EXPECT_EQ(Count(messages, "sub(W=8)(Verilog:work) : top.u["), c.changed) << messages;
        if (c.status == 0) {
            EXPECT_EQ(Count(e.print, "module \\sub(W=8) "), 1u) << e.print;
            EXPECT_FALSE(Has(messages, "ERROR")) << messages;
        } else {
            EXPECT_EQ(Count(messages, c.message), 1u) << messages;
            EXPECT_EQ(Count(messages, "ERROR"), 1u) << messages;
        }
    }
}

// Names that lead nowhere after elaboration are refused, not printed as written.
TEST(StaticHier, ResolutionMessages)
{
    const char *const sub = R"(module sub (input [7:0] a, output [7:0] y);
  wire [7:0] x = a;
  assign y = a;
endmodule
)";
    const std::vector<MessageCase> cases = {
        {"root_unknown", "  assign z = $root.nosuch.x;\n", 1, {"ERROR: 'nosuch' is not declared under prefix '$root' (VERI-1187)"}, {}},
        {"element_local", "  assign z = u[5].x;\n", 1, {"ERROR: element index 5 of 'u' is out of bounds (VERI-1452)"}, {}},
        {"element_from_top", "  assign z = top.u[4].x;\n", 1, {"ERROR: element index 4 of 'u' is out of bounds (VERI-1452)"}, {}},
        {"element_present", "  assign z = top.u[3].x ^ u[0].x ^ $root.top.u[1].x;\n", 0, {}, {"ERROR"}},
        // Into generate blocks the unit holds expanded: a part no block declares (h[3] ran
        // and declares nothing, so 't' is what it lacks).
        {"block_part_missing",
         "  if (1) begin : g\n    wire [7:0] t = a;\n    for (genvar i = 0; i < 4; i++) begin : h\n      assign z[i] = t[i];\n"
         "    end\n  end\n  wire b3 = g.h[3].t;\n  wire b4 = g.nosuch;\n",
         1, {"ERROR: 't' is not declared under prefix 'h[3]' (VERI-1187)", "ERROR: 'nosuch' is not declared under prefix 'g' (VERI-1187)"}, {}},
        {"block_names_present",
         "  if (1) begin : g\n    wire [7:0] t = a;\n    for (genvar i = 0; i < 2; i++) begin : h\n      wire w = t[i];\n"
         "    end\n  end\n  assign z = g.t ^ {7'b0, g.h[1].w} ^ u[0].x ^ top.g.t;\n",
         0, {}, {"ERROR"}},
        // A first part nothing declares; first parts declared in the unit's own scopes.
        {"start_undeclared", "  assign z = nou.x;\n", 1, {"ERROR: 'nou' is not declared (VERI-1128)"}, {}},
        {"start_in_unit_scopes",
         "  struct packed { logic [7:0] m; } st;\n  assign st.m = a;\n  logic [7:0] t;\n"
         "  always_comb begin : blk\n    logic [7:0] tmp;\n    tmp = a;\n    t = blk.tmp;\n  end\n"
         "  function automatic [7:0] fn(input [7:0] v);\n    struct packed { logic [7:0] b; } q;\n    q.b = v;\n"
         "    return q.b;\n  endfunction\n  assign z = st.m ^ t ^ fn(a);\n",
         0, {}, {"ERROR"}},
    };
    ToolDir dir;
    for (const MessageCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source = std::string(sub) + "module top (input [7:0] a, output [7:0] z);\n  sub u[3:0] (.a({a, a, a, a}), .y());\n" + c.source + "endmodule\n";
        const StaticElaborated e = ElaborateStatically(dir, c.name, source);
        const std::string messages = e.run.out + e.run.err;
        EXPECT_EQ(e.run.status, c.status) << messages;
        for (const std::string &text : c.expected) EXPECT_EQ(Count(messages, text), 1u) << text << "\n" << messages;
        for (const std::string &text : c.absent) EXPECT_FALSE(Has(messages, text)) << text << "\n" << messages;
    }
}

// First parts of dotted names that start elsewhere than in the unit: an interface instance,
// instances and units up the tree, the top, a block of the unit; a name below that nothing
// declares is refused in the unit that holds it.
TEST(StaticHier, NameStartsAcrossTheTree)
{
    const char *const common = R"(interface bus;
  logic [3:0] d;
endinterface
module sub (output [3:0] w);
  assign w = 4'h3;
endmodule
module mid (output [3:0] o, input [3:0] i);
  wire [3:0] q = i;
  leaf l (.o(o));
endmodule
module top (output [3:0] z, y, x);
  wire [3:0] s = 4'h1;
  bus b ();
  assign b.d = 4'h2;
  sub u (.w(y));
  if (1) begin : g
    sub k (.w());
  end
  mid m (.o(x), .i(s));
  assign z = g.k.w + b.d + $root.top.s + top.s;
endmodule
)";
    const struct {
        const char *name;
        const char *leaf;
        int status;
    } cases[] = {
        {"upward_starts", "module leaf (output [3:0] o);\n  assign o = top.s + mid.q + m.q + u.w + g.k.w;\nendmodule\n", 0},
        {"undeclared_below", "module leaf (output [3:0] o);\n  assign o = top.s + nowhere.q;\nendmodule\n", 1},
    };
    ToolDir dir;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const StaticElaborated e = ElaborateStatically(dir, c.name, std::string(common) + c.leaf);
        const std::string messages = e.run.out + e.run.err;
        EXPECT_EQ(e.run.status, c.status) << messages;
        EXPECT_EQ(Count(messages, "ERROR"), c.status ? 1u : 0u) << messages;
        if (c.status) {
            EXPECT_EQ(Count(messages, "ERROR: 'nowhere' is not declared (VERI-1128)"), 1u) << messages;
        }
    }
}

// An interface whose upward name by unit name reaches differently parameterised copies of
// that unit gets a copy per copy reached; told not to copy interfaces for such names, the
// instances share the interface as analysed, its upward name kept as written.
TEST(StaticHier, InterfaceCopiesForUpwardNames)
{
    const char *const source = R"(interface ifc;
  logic [7:0] v;
  assign v = mid.x;
endinterface
module mid #(parameter P = 1) (output [7:0] y);
  wire [7:0] x = P;
  ifc i ();
  assign y = i.v;
endmodule
module top (output [7:0] y1, output [7:0] y2);
  mid #(1) a (.y(y1));
  mid #(2) b (.y(y2));
endmodule
)";
    struct Case {
        const char *name;
        std::vector<std::string> options;
        size_t interfaces;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"copied", {}, 2, {"interface ifc_2 ", "ifc_2 i () ;", "assign v = \\mid(P=2) .x ;"}, {}},
        {"shared", {"--set", "veri_do_not_copy_interfaces_for_hier_ids=1"}, 1, {"assign v = mid.x ;"}, {"ifc_2"}},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const StaticElaborated e = ElaborateStatically(dir, c.name, source, c.options);
        ASSERT_EQ(e.run.status, 0) << e.messages;
        EXPECT_EQ(Count(e.print, "\ninterface "), c.interfaces) << e.print;
        EXPECT_EQ(Count(e.print, "module \\mid(P=2) "), 1u) << e.print;
        for (const std::string &part : c.present) EXPECT_TRUE(Has(e.print, part)) << part << "\n" << e.print;
        for (const std::string &part : c.absent) EXPECT_FALSE(Has(e.print, part)) << part << "\n" << e.print;
    }
}

// Names into generate blocks that expansion left out (a branch not selected, an iteration
// not run) are refused, from the parent and inside the unit; names into the blocks kept bind.
TEST(StaticHier, NamesIntoBlocksLeftOut)
{
    const char *const sub = R"(module sub #(parameter P = 0) (input [7:0] a, output [7:0] y);
  if (P) begin : g_on
    wire [7:0] x = a;
    for (genvar i = 0; i < 2; i++) begin : h
      wire [7:0] t = x + i;
    end
  end else begin : g_off
    wire [7:0] z = ~a;
  end
  assign y = a;
)";
    const std::vector<MessageCase> cases = {
        {"kept", "  assign z = u1.g_on.x ^ u1.g_on.h[1].t ^ u0.g_off.z;\n", 0, {}, {"ERROR"}},
        {"branch_not_selected", "  assign z = u0.g_on.x;\n", 1, {"ERROR: 'g_on' is not declared under prefix 'u0' (VERI-1187)"}, {}},
        {"else_not_selected", "  assign z = u1.g_off.z;\n", 1, {"ERROR: 'g_off' is not declared under prefix 'u1' (VERI-1187)"}, {}},
        {"iteration_not_run", "  assign z = u1.g_on.h[2].t;\n", 1, {"ERROR: 'h[2]' is not declared under prefix 'g_on' (VERI-1187)"}, {}},
        {"inside_the_unit", "", 1, {"ERROR: 'g_on' is not declared (VERI-1128)"}, {"VERI-1187"}},
    };
    ToolDir dir;
    for (const MessageCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The last row reads the block inside the unit, which only u0 lacks.
        const std::string inner = *c.source ? "" : "  wire [7:0] w = g_on.x;\n";
        const std::string source = std::string(sub) + inner + "endmodule\n" +
                                   "module top (input [7:0] a, output [7:0] y0, y1, z);\n  sub #(0) u0 (.a(a), .y(y0));\n"
                                   "  sub #(1) u1 (.a(a), .y(y1));\n" + c.source + "endmodule\n";
        const StaticElaborated e = ElaborateStatically(dir, c.name, source);
        const std::string messages = e.run.out + e.run.err;
        EXPECT_EQ(e.run.status, c.status) << messages;
        for (const std::string &text : c.expected) EXPECT_EQ(Count(messages, text), 1u) << text << "\n" << messages;
        for (const std::string &text : c.absent) EXPECT_FALSE(Has(messages, text)) << text << "\n" << messages;
        if (c.status == 0) {
            EXPECT_TRUE(Has(e.print, "u1.\\g_on.h[1].t ")) << e.print;
        }
    }
    // A unit without parameters reading a block of its own that expansion left out.
    const StaticElaborated plain = ElaborateStatically(dir, "parameterless",
                                                       "module top (input [7:0] a, output [7:0] y);\n"
                                                       "  if (0) begin : g_on\n    wire [7:0] x = a;\n  end\n"
                                                       "  assign y = g_on.x;\nendmodule\n");
    const std::string messages = plain.run.out + plain.run.err;
    EXPECT_EQ(plain.run.status, 1) << messages;
    EXPECT_EQ(Count(messages, "ERROR: 'g_on' is not declared (VERI-1128)"), 1u) << messages;
}

// A name through a branch block that one loop iteration did not make (made in the others):
// the iteration ran, so the block is what is missing under it, inside the unit, through
// nested loops and from the parent; an iteration that never ran is missing itself.
TEST(StaticHier, NamesThroughBranchesOneIterationLacks)
{
    const char *const sub = R"(module sub (input [3:0] a, output y, output z);
  genvar i, j;
  for (i = 0; i < 4; i = i + 1) begin : g
    if (i > 0) begin : next
      wire w = a[i];
    end
  end
  for (i = 0; i < 2; i = i + 1) begin : o
    for (j = 0; j < 2; j = j + 1) begin : h
      if (i + j > 0) begin : next
        wire w = a[i + j];
      end
    end
  end
  assign y = a[0];
)";
    struct Case {
        const char *name;
        const char *inner;  // read inside sub
        const char *outer;  // read in top through the instance u
        const char *expected;
    };
    const Case cases[] = {
        {"kept", "  assign z = g[1].next.w ^ o[0].h[1].next.w ^ o[1].h[0].next.w;\n", "  assign z = u.g[3].next.w;\n", nullptr},
        {"unit_forward_name", "  assign z = g[0].next.w;\n", "", "ERROR: 'next' is not declared under prefix 'g[0]' (VERI-1187)"},
        {"unit_undeclared_member", "  assign z = g[0].next.nothere;\n", "",
         "ERROR: 'next' is not declared under prefix 'g[0]' (VERI-1187)"},
        {"nested_loops", "  assign z = o[0].h[0].next.w;\n", "", "ERROR: 'next' is not declared under prefix 'h[0]' (VERI-1187)"},
        {"from_the_parent", "", "  assign z = u.g[0].next.w;\n", "ERROR: 'next' is not declared under prefix 'g[0]' (VERI-1187)"},
        {"iteration_never_ran", "  assign z = g[5].next.w;\n", "", "ERROR: 'g[5]' is not declared (VERI-1128)"},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source = std::string(sub) + c.inner + "endmodule\n" +
                                   "module top (input [3:0] a, output y, z, zz);\n  sub u (.a(a), .y(y), .z(zz));\n" + c.outer +
                                   "endmodule\n";
        const StaticElaborated e = ElaborateStatically(dir, c.name, source);
        const std::string messages = e.run.out + e.run.err;
        EXPECT_EQ(Count(messages, "ERROR"), c.expected ? 1u : 0u) << messages;
        if (!c.expected) {
            EXPECT_EQ(e.run.status, 0) << messages;
            EXPECT_TRUE(Has(e.print, "g[1].next.w")) << e.print;
            EXPECT_TRUE(Has(e.print, "u.\\g[3].next.w")) << e.print;
            continue;
        }
        EXPECT_EQ(e.run.status, 1) << messages;
        EXPECT_EQ(Count(messages, c.expected), 1u) << messages;
    }
}

// Recursion through an instance array stops with one message; a legal chain of one-element
// arrays, 60 units deep, elaborates without any.
TEST(StaticHier, ArrayRecursionBounded)
{
    ToolDir dir;
    const StaticElaborated recursive = ElaborateStatically(dir, "recursive", "module top; top u[1:0] (); endmodule\n");
    const std::string messages = recursive.run.out + recursive.run.err;
    EXPECT_EQ(recursive.run.status, 1) << messages;
    EXPECT_EQ(Count(messages, "(VERI-1236)"), 1u) << messages;
    std::string chain;
    for (int i = 0; i < 60; i++) {
        const std::string name = i ? "m" + std::to_string(i) : std::string("top");
        chain += "module " + name + " (input a, output y);\n";
        chain += i < 59 ? "  m" + std::to_string(i + 1) + " u[0:0] (.a(a), .y(y));\n" : std::string("  assign y = ~a;\n");
        chain += "endmodule\n";
    }
    const StaticElaborated legal = ElaborateStatically(dir, "chain", chain);
    EXPECT_EQ(legal.run.status, 0) << legal.run.err;
    EXPECT_FALSE(Has(legal.run.out + legal.run.err, "ERROR")) << legal.run.err;
    EXPECT_FALSE(Has(legal.run.out + legal.run.err, "WARNING")) << legal.run.err;
    EXPECT_TRUE(Has(legal.print, "m59 \\u[0] ")) << legal.print;
}

} // namespace
