// Type parameters in RTL elaboration through `hdlx2 --elaborate`: the type an instance or
// -G gives (built-in, packed arrays, typedefs of the instantiating unit, package types,
// packed structs and unions, enumerations, types sized by the parent's parameters) is the
// type of the unit's declarations and of its type comparisons, each distinct type a cell of
// its own; Yosys proves the written netlists equal to plain-Verilog models of them and
// refutes a changed one; what cannot be a type value is refused with a message.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

const char kTypesPackage[] =
    "package tp;\n"
    "  typedef struct packed { logic [1:0] a; logic [1:0] b; } pair_t;\n"
    "  typedef struct packed { logic [1:0] a; logic [1:0] b; } twin_t;\n"
    "  typedef enum logic [1:0] { IDLE, BUSY, DONE } state_e;\n"
    "  typedef logic [4:0] five_t;\n"
    "endpackage\n";

// The types a type parameter is compared with, one result bit each: equal types (==) for
// the first seven, unequal (!=) for the last.
const char *const kComparedWith[] = {"logic [3:0]", "bit [3:0]",  "logic signed [3:0]", "int",
                                     "tp::pair_t",  "tp::state_e", "logic [4:1]",        "logic [7:0]"};

// Which comparisons hold for a type value.
struct Comparison {
    const char *actual;  // the instance's type value; null: the default, logic [7:0]
    unsigned bits;       // bit k: comparison k of kComparedWith holds
};

const Comparison kComparisons[] = {
    {nullptr, 0x00},
    {"logic [3:0]", 0x81},
    {"reg [3:0]", 0x81},             // reg and logic are one type
    {"nib_t", 0x81},                 // a typedef of the instantiating unit is its type
    {"bit [3:0]", 0x82},             // two-state
    {"logic signed [3:0]", 0x84},    // signed
    {"int", 0x88},
    {"bit signed [31:0]", 0x88},     // an integer atom is its vector
    {"integer", 0x80},               // four-state, not int
    {"pair_t", 0x90},                // a package type, imported
    {"tp::twin_t", 0x80},            // the same members in another declaration
    {"tp::state_e", 0xa0},
    {"logic [4:1]", 0xc0},           // the same width under other bounds
    {"logic [W-1:0]", 0x81},         // sized by the parent's parameter (W = 4)
    {"logic [0:3]", 0x80},
};

// A type comparison in a generate condition, in a constant or in a continuous assignment
// (z) chooses by the type the instance gave, not by the parameter's default.
TEST(Hdlx2ElaborateTypeParam, TypeComparisonsFollowTheGivenType)
{
    std::string unit =
        std::string(kTypesPackage) + "module kind #(parameter type T = logic [7:0]) (output [7:0] y, output [7:0] z);\n";
    const size_t columns = sizeof kComparedWith / sizeof kComparedWith[0];
    for (size_t k = 0; k < columns; k++) {
        const std::string op = k + 1 == columns ? "!=" : "==";
        const std::string bit = "y[" + std::to_string(k) + "]";
        if (k % 2) {
            // As a constant of the unit.
            unit += "  localparam bit C" + std::to_string(k) + " = type(T) " + op + " type(" + kComparedWith[k] + ");\n";
            unit += "  assign " + bit + " = C" + std::to_string(k) + ";\n";
        } else {
            unit += "  if (type(T) " + op + " type(" + kComparedWith[k] + ")) begin : c" + std::to_string(k) + "\n    assign " +
                    bit + " = 1'b1;\n  end else begin : n" + std::to_string(k) + "\n    assign " + bit + " = 1'b0;\n  end\n";
        }
        unit += "  assign z[" + std::to_string(k) + "] = type(T) " + op + " type(" + kComparedWith[k] + ");\n";
    }
    unit += "endmodule\n";
    const size_t rows = sizeof kComparisons / sizeof kComparisons[0];
    const std::string ports =
        "input [3:0] a, output [" + std::to_string(8 * rows - 1) + ":0] y, output [" + std::to_string(8 * rows - 1) + ":0] z";
    std::string top = "module top #(parameter W = 4) (" + ports + ");\n  import tp::*;\n  typedef logic [3:0] nib_t;\n";
    std::string codes;
    for (size_t i = 0; i < rows; i++) {
        const Comparison &c = kComparisons[i];
        top += std::string("  kind ") + (c.actual ? std::string("#(.T(") + c.actual + ")) " : "") + "k" + std::to_string(i) +
               "(.y(y[" + std::to_string(8 * i + 7) + ":" + std::to_string(8 * i) + "]), .z(z[" +
               std::to_string(8 * i + 7) + ":" + std::to_string(8 * i) + "]));\n";
        char code[8];
        snprintf(code, sizeof code, "%02x", c.bits);
        codes = "8'h" + std::string(code) + (codes.empty() ? "" : ", ") + codes;
    }
    top += "endmodule\n";
    const std::string reference =
        "module top(" + ports + ");\n  assign y = {" + codes + "};\n  assign z = {" + codes + "};\nendmodule\n";
    ToolDir dir;
    if (!HasProgram("yosys")) {
        WriteFile(dir.File("compare.sv"), unit + top);
        const ToolRun run = RunElaborate(dir.File("compare.sv"), "top", dir.File("compare_net.v"));
        EXPECT_EQ(run.status, 0) << run.err;
        return;
    }
    // A generate case over the type: the first item naming the same type, else the default.
    const std::string case_source = R"(typedef struct packed { logic [3:0] id; logic [3:0] v; } item_t;
module sub #(parameter type T = logic [7:0]) (output [7:0] y);
  case (type(T))
    type(item_t): begin : gi assign y = 8'h01; end
    type(logic [7:0]), type(byte unsigned): begin : gb assign y = 8'h02; end
    type(int): begin : gint assign y = 8'h03; end
    default: begin : gd assign y = 8'h04; end
  endcase
endmodule
module top(input [3:0] a, output [47:0] y);
  sub #(.T(item_t)) u0(y[7:0]);
  sub u1(y[15:8]);
  sub #(.T(byte unsigned)) u2(y[23:16]);
  sub #(.T(int)) u3(y[31:24]);
  sub #(.T(bit [7:0])) u4(y[39:32]);
  sub #(.T(shortint)) u5(y[47:40]);
endmodule
)";
    const std::string case_reference =
        "module top(input [3:0] a, output [47:0] y);\n  assign y = {8'h04, 8'h02, 8'h03, 8'h02, 8'h02, 8'h01};\nendmodule\n";
    const std::vector<EquivCase> proofs =
        ElaborateAndProve(dir, {{"compare", unit + top, reference, false}, {"type_case", case_source, case_reference, false}});
    const std::vector<int> refused = MutantsRefused(proofs, [&](size_t i, const std::string &gate) {
        return ParityMutant("top", i ? "input [3:0] a, output [47:0] y" : ports, gate);
    });
    EXPECT_TRUE(refused[0]) << "mutant of the type comparisons proven equal";
    EXPECT_TRUE(refused[1]) << "mutant of the type case proven equal";

    // A value among the types is refused.
    WriteFile(dir.File("case_refused.sv"), "module sub #(parameter type T = logic) (output [7:0] y);\n"
                                           "  case (type(T))\n    type(int): begin : g assign y = 1; end\n"
                                           "    4: begin : h assign y = 2; end\n  endcase\nendmodule\n"
                                           "module top(output [7:0] y);\n  sub #(.T(logic)) u(y);\nendmodule\n");
    const ToolRun run = RunElaborate(dir.File("case_refused.sv"), "top", dir.File("case_refused_net.v"));
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE((run.out + run.err).find("type comparison cannot be done with non-type expressions"), std::string::npos)
        << run.out << run.err;
}

// Type values of every kind become the types of the unit's ports, variables and members,
// each distinct type a cell of its own and one type given twice one shared cell.
TEST(Hdlx2ElaborateTypeParam, TypeValuesOfEveryKind)
{
    const std::string source = std::string(kTypesPackage) + R"(package tq;
  typedef struct packed { logic [3:0] tag; logic [7:0] data; } beat_t;
  typedef union packed { logic [7:0] word; struct packed { logic [3:0] hi; logic [3:0] lo; } half; } mix_t;
  typedef struct packed { logic [3:0] id; logic [3:0] data; } r_t;
  typedef struct packed { r_t r; logic v; } resp_t;
endpackage
module stage #(parameter type T = logic [3:0]) (input clk, input T d, output T q, output [7:0] n);
  T r;
  always_ff @(posedge clk) r <= d;
  assign q = r;
  assign n = $bits(T);
endmodule
module tagger #(parameter type T = logic) (input T d, input [3:0] k, output T q, output T q2, output [3:0] t,
    output [3:0] t2);
  logic [$bits(d.tag)-1:0] m;
  always_comb begin
    q = d;
    q.tag = d.tag ^ k;
  end
  assign q2.tag = d.tag & k;
  assign q2[$bits(T)-$bits(d.tag)-1:0] = d[$bits(T)-$bits(d.tag)-1:0];
  assign t = d.tag;
  assign m = d.tag;
  assign t2 = m;
endmodule
module relay #(parameter type P = logic) (input clk, input P d, output P q, output [7:0] n);
  stage #(.T(P)) s(.clk(clk), .d(d), .q(q), .n(n));
endmodule
// Members of members, named like methods ("data").
module nest #(parameter type T = logic) (input [3:0] n, output T q, output T p, output [7:0] w);
  always_comb begin
    q = '0;
    q.v = 1'b1;
    q.r.data = n;
  end
  assign p.r.data = ~n;
  assign p.r.id = n;
  assign p.v = ^n;
  logic [$bits(p.r.data)-1:0] m;
  assign m = n;
  assign w = m;
endmodule
module halves #(parameter type U = logic) (input U d, output [3:0] hi, output [7:0] w);
  assign hi = d.half.hi;
  assign w = d.word;
endmodule
module top #(parameter W = 3) (input clk, input [15:0] a, input [3:0] k, output [216:0] y);
  import tq::*;
  typedef struct packed { logic [W-1:0] tag; logic [1:0] x; } loc_t;
  typedef enum logic [2:0] { R0, R1, R2 } local_e;
  wire [11:0] q0, q1, p0, p2, q6;
  wire [23:0] q2;
  wire [2:0] q3;
  wire [4:0] q4, q5, p1, p3;
  wire [7:0] n0, n1, n2, n3, n4, n5, n6, w0;
  wire [3:0] t0, t1, u0, u1, h0;
  stage #(.T(beat_t)) s0(.clk(clk), .d(a[11:0]), .q(q0), .n(n0));
  stage #(.T(tq::beat_t)) s1(.clk(clk), .d(a[15:4]), .q(q1), .n(n1));
  stage #(.T(beat_t [1:0])) s2(.clk(clk), .d({a, a[7:0]}), .q(q2), .n(n2));
  stage #(.T(local_e)) s3(.clk(clk), .d(local_e'(a[2:0])), .q(q3), .n(n3));
  stage #(.T(loc_t)) s4(.clk(clk), .d(a[4:0]), .q(q4), .n(n4));
  stage #(.T(tp::five_t)) s5(.clk(clk), .d(a[9:5]), .q(q5), .n(n5));
  tagger #(.T(beat_t)) g0(.d(a[11:0]), .k(k), .q(p0), .q2(p2), .t(t0), .t2(u0));
  tagger #(.T(loc_t)) g1(.d(a[14:10]), .k(k), .q(p1), .q2(p3), .t(t1), .t2(u1));
  halves #(.U(mix_t)) h(.d(a[7:0]), .hi(h0), .w(w0));
  relay #(.P(beat_t)) r(.clk(clk), .d(a[12:1]), .q(q6), .n(n6));
  wire [8:0] e0, e1;
  wire [7:0] e2;
  nest #(.T(resp_t)) e(.n(k), .q(e0), .p(e1), .w(e2));
  assign y = {e0, e1, e2, q6, n6, q0, q1, q2, q3, q4, q5, n0, n1, n2, n3, n4, n5, p0, p2, t0, u0, p1, p3, t1, u1, h0, w0};
endmodule
)";
    const std::string reference = R"(module top(input clk, input [15:0] a, input [3:0] k, output [216:0] y);
  reg [11:0] r0, r1, r6;
  reg [23:0] r2;
  reg [2:0] r3;
  reg [4:0] r4, r5;
  always @(posedge clk) begin
    r0 <= a[11:0]; r1 <= a[15:4]; r2 <= {a, a[7:0]}; r3 <= a[2:0]; r4 <= a[4:0]; r5 <= a[9:5]; r6 <= a[12:1];
  end
  wire [11:0] p0 = {a[11:8] ^ k, a[7:0]};
  wire [11:0] p2 = {a[11:8] & k, a[7:0]};
  wire [4:0] p1 = {a[14:12] ^ k[2:0], a[11:10]};
  wire [4:0] p3 = {a[14:12] & k[2:0], a[11:10]};
  assign y = {4'b0, k, 1'b1, k, ~k, ^k, 4'b0, k, r6, 8'd12, r0, r1, r2, r3, r4, r5, 8'd12, 8'd12, 8'd24, 8'd3, 8'd5, 8'd5, p0, p2, a[11:8], a[11:8],
              p1, p3, 1'b0, a[14:12], 1'b0, a[14:12], a[7:4], a[7:0]};
endmodule
)";
    ToolDir dir;
    WriteFile(dir.File("kinds.sv"), source);
    const ToolRun run = RunElaborate(dir.File("kinds.sv"), "top", dir.File("kinds_hier.v"), {"--hier"});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const char *const beat = "struct_packed_{_logic_[3:0]_tag_;_logic_[7:0]_data_;_}";
    const std::string loc = "struct_packed_{_logic_[2:0]_tag_;_logic_[1:0]_x_;_}";
    const std::vector<std::string> lines = {
        std::string("inst top.s0 cell='stage(T=") + beat + ")' uses=3",
        std::string("inst top.s1 cell='stage(T=") + beat + ")' uses=3",
        std::string("inst top.r.s cell='stage(T=") + beat + ")' uses=3",
        "inst top.s3 cell='stage(T=enum_logic_[2:0]_{_R0,_R1,_R2})' uses=1",
        "inst top.s4 cell='stage(T=" + loc + ")' uses=1",
        "inst top.s5 cell='stage(T=logic_[4:0])' uses=1",
        std::string("inst top.g0 cell='tagger(T=") + beat + ")' uses=1",
        "inst top.g1 cell='tagger(T=" + loc + ")' uses=1",
    };
    for (const std::string &line : lines) EXPECT_TRUE(HasLine(run.out, line)) << line << "\n" << run.out;
    // The packed array of structures has a cell of its own.
    EXPECT_NE(run.out.find("inst top.s2 cell='stage(T=struct_packed_{"), std::string::npos) << run.out;
    EXPECT_FALSE(HasLine(run.out, std::string("inst top.s2 cell='stage(T=") + beat + ")' uses=3")) << run.out;
    if (!HasProgram("yosys")) return;
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, {{"kinds", source, reference, true}});
    const std::string ports = "input clk, input [15:0] a, input [3:0] k, output [216:0] y";
    const std::vector<int> refused =
        MutantsRefused(proofs, [&](size_t, const std::string &gate) { return ParityMutant("top", ports, gate); });
    EXPECT_TRUE(refused[0]) << "mutant of the type values proven equal";
}

// A value parameter whose declared type is a type parameter reads its members by the packed
// structure the instance gives: in logic (a pattern value and a plain bit value, a signed
// member), in a range and in a generate condition; members of its members.
TEST(Hdlx2ElaborateTypeParam, MembersOfValuesTypedByATypeParameter)
{
    const std::string source = R"(module leaf #(parameter type cfg_t = logic, parameter cfg_t CFG = '0)
    (input [7:0] a, output [7:0] y, z, w, v, output signed [7:0] s);
  logic [CFG.hi-1:0] t;
  assign t = '1;
  assign y = a + CFG.hi;
  assign z = CFG.lo;
  assign w = {7'b0, CFG.f};
  assign s = CFG.sg;
  if (CFG.f) begin : on assign v = 8'(t); end else begin : off assign v = 8'd0; end
endmodule
module top(input [7:0] a, output [7:0] y1, z1, w1, v1, y2, z2, w2, v2, output signed [7:0] s1, s2);
  typedef struct packed { logic [3:0] hi; logic f; logic signed [2:0] sg; logic [5:0] lo; } c_t;
  localparam c_t C = '{hi: 4'd9, f: 1'b1, sg: -3'sd2, lo: 6'd33};
  leaf #(.cfg_t(c_t), .CFG(C)) u(a, y1, z1, w1, v1, s1);
  leaf #(.cfg_t(c_t), .CFG(14'b0101_0_011_000111)) x(a, y2, z2, w2, v2, s2);
endmodule
)";
    const std::string reference = R"(module top(input [7:0] a, output [7:0] y1, z1, w1, v1, y2, z2, w2, v2,
    output signed [7:0] s1, s2);
  assign y1 = a + 8'd9; assign z1 = 8'd33; assign w1 = 8'd1; assign v1 = 8'hff; assign s1 = -8'sd2;
  assign y2 = a + 8'd5; assign z2 = 8'd7; assign w2 = 8'd0; assign v2 = 8'd0; assign s2 = 8'sd3;
endmodule
)";
    // Members of members: a union inside the structure and a structure inside it.
    const std::string nested = R"(module leaf #(parameter type cfg_t = logic, parameter cfg_t CFG = '0)
    (input [7:0] a, output [7:0] y, z);
  assign y = CFG.un.b;
  assign z = CFG.s.lo + CFG.w;
endmodule
module top(input [7:0] a, output [7:0] y1, z1, y2, z2);
  typedef union packed { logic [5:0] a; logic [5:0] b; } u_t;
  typedef struct packed { logic [3:0] hi; logic [1:0] lo; } s_t;
  typedef struct packed { logic [2:0] w; u_t un; s_t s; } c_t;
  localparam c_t C = '{w: 3'd5, un: 6'd17, s: '{hi: 4'd3, lo: 2'd2}};
  leaf #(.cfg_t(c_t), .CFG(C)) u(a, y1, z1);
  leaf #(.cfg_t(c_t), .CFG(15'b011_101010_1111_01)) x(a, y2, z2);
endmodule
)";
    const std::string nested_reference = R"(module top(input [7:0] a, output [7:0] y1, z1, y2, z2);
  assign y1 = 8'd17; assign z1 = 8'd7; assign y2 = 8'd42; assign z2 = 8'd4;
endmodule
)";
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ExpectProvenAndChangesRefuted({{"members", source, reference, false}, {"nested_members", nested, nested_reference, false}},
                                  {{"assign s2 = 8'sd3;", "assign s2 = 8'sd2;"}, {"assign z2 = 8'd4;", "assign z2 = 8'd5;"}});
}

// The name of the first module of a written netlist (the top's cell).
std::string FirstModule(const std::string &netlist)
{
    const size_t at = netlist.find("\nmodule ");
    if (at == std::string::npos) return {};
    const size_t start = at + 8;
    return netlist.substr(start, netlist.find(' ', start) - start);
}

// -G gives the top's type parameter a data type (its bounds evaluated with the unit's
// parameters), a typedef of a package or a structure; what is no type is refused.
TEST(Hdlx2ElaborateTypeParam, TypeValuesFromTheCommandLine)
{
    const std::string source = std::string(kTypesPackage) +
                               "module top #(parameter W = 4, parameter type T = logic [3:0]) (input [7:0] a, output [7:0] y);\n"
                               "  T r;\n  assign r = a;\n  assign y = r;\nendmodule\n";
    struct Row {
        std::vector<std::string> params;
        const char *assign;  // the reference's right-hand side for y
    };
    const Row rows[] = {
        {{"T=logic [2+3:0]"}, "{2'b0, a[5:0]}"},
        {{"W=3", "T=logic [W-1:0]"}, "{5'b0, a[2:0]}"},
        {{"T=tp::five_t"}, "{3'b0, a[4:0]}"},
        {{"T=tp::pair_t"}, "{4'b0, a[3:0]}"},
        {{"T=bit signed [3:0]"}, "{{4{a[3]}}, a[3:0]}"},
        {{"T=int"}, "a"},
    };
    ToolDir dir;
    const size_t count = sizeof rows / sizeof rows[0];
    WriteFile(dir.File("cmdline.sv"), source);
    std::vector<EquivCase> proofs(count);
    std::vector<ToolRun> runs(count);
    RunOnThreads(count, 4, [&](size_t i) {
        std::vector<std::string> args;
        for (const std::string &p : rows[i].params) args.insert(args.end(), {"-G", p});
        runs[i] = RunElaborate(dir.File("cmdline.sv"), "top", dir.File("cmdline" + std::to_string(i) + "_net.v"), args);
    });
    for (size_t i = 0; i < count; i++) {
        ASSERT_EQ(runs[i].status, 0) << rows[i].params.back() << "\n" << runs[i].err << runs[i].out;
        EquivCase &proof = proofs[i];
        proof.name = "cmdline" + std::to_string(i);
        proof.gate = dir.File(proof.name + "_net.v");
        proof.gold = dir.File(proof.name + "_gold.v");
        proof.top = "top";
        proof.gate_top = FirstModule(ReadFile(proof.gate));
        EXPECT_NE(proof.gate_top.find("T="), std::string::npos) << proof.gate_top;
        WriteFile(proof.gold, std::string("module top(input [7:0] a, output [7:0] y);\n  assign y = ") + rows[i].assign +
                                  ";\nendmodule\n");
    }
    if (HasProgram("yosys")) {
        std::string log;
        EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
        // A changed model stands on the other side of each proof.
        std::vector<EquivCase> changed = proofs;
        for (EquivCase &proof : changed) {
            std::swap(proof.gold, proof.gate);
            std::swap(proof.top, proof.gate_top);
        }
        const std::vector<int> refuted = MutantsRefused(changed, [](size_t, const std::string &model) {
            std::string text = model;
            text.replace(text.find("assign y = "), 11, "assign y = 8'h10 ^ ");
            return text;
        });
        for (size_t i = 0; i < count; i++) EXPECT_TRUE(refuted[i]) << "changed model of " << rows[i].params.back();
    }

    struct Refusal {
        const char *param;
        const char *message;
    };
    const Refusal refusals[] = {
        {"T=logic [X:0]", "'X' is not declared"},
        {"T=5", "a type parameter override is not yet supported for synthesis"},
        {"T=W", "a type parameter override is not yet supported for synthesis"},
    };
    for (const Refusal &r : refusals) {
        const ToolRun run = RunElaborate(dir.File("cmdline.sv"), "top", dir.File("refused_net.v"), {"-G", r.param});
        EXPECT_EQ(run.status, 1) << r.param << "\n" << run.out << run.err;
        EXPECT_NE((run.out + run.err).find(r.message), std::string::npos) << r.param << "\n" << run.out << run.err;
    }
}

// An interface's type parameter gives its members the instance's type, read and written
// through modport ports, a member of a structure in it too.
TEST(Hdlx2ElaborateTypeParam, InterfaceTypeValues)
{
    const std::string source = R"(typedef struct packed { logic [3:0] id; logic [5:0] value; } item_t;
interface sif #(parameter type T = logic [7:0]) (input logic clk);
  T data;
  logic valid;
  modport src (output data, valid);
  modport dst (input data, valid);
endinterface
module prod (sif.src o, input [15:0] a);
  assign o.data = a;
  assign o.valid = a[15];
endmodule
module cons (sif.dst i, output [15:0] y);
  assign y = i.valid ? i.data : '0;
endmodule
module ids (sif.dst i, output [3:0] y);
  assign y = i.data.id;
endmodule
module top(input clk, input [15:0] a, output [35:0] y);
  sif #(.T(item_t)) s0 (clk);
  sif s1 (clk);
  wire [15:0] y0, y1;
  wire [3:0] y2;
  prod p0(.o(s0), .a(a));
  cons c0(.i(s0), .y(y0));
  ids d0(.i(s0), .y(y2));
  prod p1(.o(s1), .a(a));
  cons c1(.i(s1), .y(y1));
  assign y = {y0, y1, y2};
endmodule
)";
    const std::string reference = R"(module top(input clk, input [15:0] a, output [35:0] y);
  assign y = {a[15] ? {6'b0, a[9:0]} : 16'b0, a[15] ? {8'b0, a[7:0]} : 16'b0, a[9:6]};
endmodule
)";
    ToolDir dir;
    if (!HasProgram("yosys")) {
        WriteFile(dir.File("ifc.sv"), source);
        EXPECT_EQ(RunElaborate(dir.File("ifc.sv"), "top", dir.File("ifc_net.v")).status, 0);
        return;
    }
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, {{"ifc", source, reference, false}});
    const std::string ports = "input clk, input [15:0] a, output [35:0] y";
    const std::vector<int> refused =
        MutantsRefused(proofs, [&](size_t, const std::string &gate) { return ParityMutant("top", ports, gate); });
    EXPECT_TRUE(refused[0]) << "mutant of the interface type values proven equal";
}

// Static elaboration gives each copy of a unit the type its instances give: the copy's
// type parameter declares it (with constant bounds), its type comparisons choose by it; the
// print, elaborated again, is proven equal to a model of the design.
TEST(Hdlx2ElaborateTypeParam, StaticCopiesTakeTheirTypes)
{
    const std::string source = R"(package tp;
  typedef struct packed { logic [3:0] tag; logic [7:0] data; } beat_t;
endpackage
module sub #(parameter type T = logic [7:0]) (input clk, input T d, output T q, output [7:0] n);
  T r;
  always @(posedge clk) r <= d;
  assign q = r;
  if (type(T) == type(logic [3:0])) begin : g4
    assign n = 8'h44;
  end else begin : gn
    assign n = $bits(T);
  end
endmodule
module top #(parameter W = 3) (input clk, input [15:0] a, output [74:0] y);
  import tp::*;
  typedef struct packed { logic [W-1:0] t; } loc_t;
  wire [11:0] y0;
  wire [2:0] y1;
  wire [23:0] y2;
  wire [3:0] y3;
  wire [7:0] y4;
  wire [7:0] n0, n1, n2, n3, n4;
  sub #(.T(beat_t)) u0(clk, a[11:0], y0, n0);
  sub #(.T(loc_t)) u1(clk, a[2:0], y1, n1);
  sub #(.T(beat_t [1:0])) u2(clk, {a, a[7:0]}, y2, n2);
  sub #(.T(logic [3:0])) u3(clk, a[15:12], y3, n3);
  sub u4(clk, a[7:0], y4, n4);
  assign y = {y0, y1, y2, y3, y4, n0, n1, n2, n3, n4};
endmodule
)";
    ToolDir dir;
    WriteFile(dir.File("static.sv"), source);
    const ToolRun run = RunTool({"--elaborate-static", "--top", "top", "--print", dir.File("static_print.sv"), dir.File("static.sv")});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::string print = ReadFile(dir.File("static_print.sv"));
    // A type the top imports from a package is named through the package below (sub does not
    // import it).
    for (const char *text : {"module \\sub(T=logic[3:0])  #(parameter type T = logic [3:0] )", "logic [2:0] t ;",
                             "#(parameter type T = tp::beat_t )",
                             "module sub_default #(parameter type T = logic [7:0] )", "} [1:0] )"})
        EXPECT_NE(print.find(text), std::string::npos) << text << "\n" << print;
    const std::string reference = R"(module top(input clk, input [15:0] a, output [74:0] y);
  reg [11:0] r0;
  reg [2:0] r1;
  reg [23:0] r2;
  reg [3:0] r3;
  reg [7:0] r4;
  always @(posedge clk) begin
    r0 <= a[11:0]; r1 <= a[2:0]; r2 <= {a, a[7:0]}; r3 <= a[15:12]; r4 <= a[7:0];
  end
  assign y = {r0, r1, r2, r3, r4, 8'd12, 8'd3, 8'd24, 8'h44, 8'd8};
endmodule
)";
    if (!HasProgram("yosys")) return;
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, {{"static_again", print, reference, true}});
    const std::string ports = "input clk, input [15:0] a, output [74:0] y";
    const std::vector<int> refused =
        MutantsRefused(proofs, [&](size_t, const std::string &gate) { return ParityMutant("top", ports, gate); });
    EXPECT_TRUE(refused[0]) << "mutant of the statically elaborated type values proven equal";
}

// A type value with unpacked dimensions is no data type: the netlist would read it as a
// packed vector (elements of the wrong width, silently); it is refused.
TEST(Hdlx2ElaborateTypeParam, UnpackedTypeValuesRefused)
{
    ToolDir dir;
    const char *const sub = "module sub #(parameter type T = logic [7:0]) (input [7:0] a, output [15:0] y);\n"
                            "  T m;\n  assign m[0] = a;\n  assign m[1] = ~a;\n  assign y = {m[1], m[0]};\nendmodule\n";
    struct Row {
        const char *name;
        const char *top;
    } const rows[] = {
        {"type_of_array", "module top(input [7:0] a, output [15:0] y);\n  logic [7:0] arr [2];\n"
                          "  sub #(.T(type(arr))) u (.a(a), .y(y));\nendmodule\n"},
        {"typedef_name", "module top(input [7:0] a, output [15:0] y);\n  typedef logic [7:0] pair_t [2];\n"
                         "  sub #(.T(pair_t)) u (.a(a), .y(y));\nendmodule\n"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = dir.File(std::string(row.name) + ".sv");
        ASSERT_TRUE(WriteFile(path, std::string(sub) + row.top));
        const ToolRun run = RunElaborate(path, "top", dir.File(std::string(row.name) + "_net.v"));
        EXPECT_EQ(run.status, 1) << run.out << run.err;
        EXPECT_NE((run.out + run.err).find("a type parameter value with unpacked dimensions is not yet supported for synthesis (VERI-1333)"),
                  std::string::npos)
            << run.out << run.err;
    }
}

}  // namespace
