// Small cores written the way open-source RTL writes them, through `hdlx2 --elaborate -o`:
// a UART transmitter, an SPI master, a pipelined multiplier, a CRC unit, an ALU with flags, an
// instruction decoder, arbiters, a debouncer, generate chains, signed ports, a signed DSP
// hierarchy and parameters passed down the ways projects pass them. Yosys proves
// each written netlist equal to a reference (the source itself where Yosys reads it, else the
// same behaviour in the Verilog it reads) and refutes the reference with one constant or
// operator changed. Cores with state are proven by induction, or over 20 cycles from a reset
// held in the first when their state is encoded afresh.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

struct Core {
    const char *name;
    const char *source;       // top module "top"
    const char *reference;    // the same behaviour for the judge; null: the source itself
    bool has_state;
    const char *reset;        // "input value" held in the first cycle of a bounded proof; empty: induction
    const char *change_from;  // a piece of the reference whose change the proof must refute
    const char *change_to;
};

// Signed lanes of an instance array on slices of the ports, a recursive generate tree whose
// widths come from $clog2 of the parameters passed down, a saturating adder, a multiply-accumulate
// register, a signed value on a narrower unsigned port.
const char *const kSignedDsp = R"v(module sat_add #(parameter W = 8) (
  input  signed [W-1:0] a,
  input  signed [W-1:0] b,
  output signed [W-1:0] y,
  output                ovf
);
  wire signed [W:0] s = a + b;
  assign ovf = s[W] ^ s[W-1];
  assign y = ovf ? (s[W] ? {1'b1, {(W-1){1'b0}}} : {1'b0, {(W-1){1'b1}}}) : s[W-1:0];
endmodule

module mac #(parameter W = 8, parameter AW = 2*W + 4) (
  input                  clk,
  input                  rst,
  input                  ce,
  input  signed [W-1:0]  x,
  input  signed [W-1:0]  c,
  output reg signed [AW-1:0] acc
);
  wire signed [2*W-1:0] p = x * c;
  always @(posedge clk)
    if (rst) acc <= 0;
    else if (ce) acc <= acc + p;
endmodule

// Unsigned ports; the parent passes signed values in.
module absdiff #(parameter W = 6) (input [W-1:0] a, input [W-1:0] b, output [W-1:0] d, output lt);
  assign lt = a < b;
  assign d = lt ? b - a : a - b;
endmodule

module adder_tree #(parameter N = 8, parameter W = 8) (
  input  [N*W-1:0]            in,
  output [W+$clog2(N)-1:0]    sum
);
  generate
    if (N == 1) begin : leaf
      assign sum = in;
    end else begin : node
      localparam NL = N / 2;
      localparam NR = N - NL;
      localparam OW = W + $clog2(N);
      wire [W+$clog2(NL)-1:0] sl;
      wire [W+$clog2(NR)-1:0] sr;
      adder_tree #(.N(NL), .W(W)) l (.in(in[NL*W-1:0]), .sum(sl));
      adder_tree #(.N(NR), .W(W)) r (.in(in[N*W-1:NL*W]), .sum(sr));
      assign sum = sl + sr;
    end
  endgenerate
endmodule

module lane #(parameter W = 8) (
  input  [W-1:0]  a, b,
  input  [1:0]    op,
  output reg [W-1:0] y,
  output signed [W:0] ext
);
  wire signed [W-1:0] sa = a, sb = b;
  always @(*)
    case (op)
      2'd0: y = a + b;
      2'd1: y = sa >>> b[2:0];
      2'd2: y = (sa < sb) ? a : b;
      default: y = {a[W/2-1:0], b[W-1:W/2]};
    endcase
  assign ext = sa;   // sign-extended
endmodule

module top #(parameter W = 8, parameter LANES = 4) (
  input                     clk,
  input                     rst,
  input                     ce,
  input  [LANES*W-1:0]      va,
  input  [LANES*W-1:0]      vb,
  input  [2*LANES-1:0]      ops,
  output [LANES*W-1:0]      vy,
  output [LANES*(W+1)-1:0]  vext,
  output [W+$clog2(LANES)-1:0] tsum,
  output signed [W-1:0]     sat,
  output                    ovf,
  output signed [2*W+3:0]   macc,
  output [W-3:0]            adiff,
  output                    alt,
  output signed [W+1:0]     mixed
);
  // An instance array connected by slices.
  lane #(.W(W)) u_lane [LANES-1:0] (.a(va), .b(vb), .op(ops), .y(vy), .ext(vext));
  adder_tree #(.N(LANES), .W(W)) u_tree (.in(vy), .sum(tsum));
  sat_add #(W) u_sat (.a(va[W-1:0]), .b(vb[W-1:0]), .y(sat), .ovf(ovf));
  mac #(.W(W)) u_mac (.clk(clk), .rst(rst), .ce(ce), .x(va[2*W-1:W]), .c(vb[2*W-1:W]), .acc(macc));
  // A signed value into a narrower unsigned port, a port wider than its actual.
  wire signed [W-1:0] sx = va[3*W-1:2*W];
  absdiff #(.W(W-2)) u_ad (.a(sx), .b(vb[3*W-2:2*W+1]), .d(adiff), .lt(alt));
  assign mixed = $signed(va[W-1:0]) * $signed(2'b10) + $unsigned(vb[3:0]);
endmodule

)v";

// Parameter values as projects pass them: per generate iteration from the genvar (widths, shifted
// initial values, string modes chosen by ?:, signed offsets), an override wider than its
// parameter, one equal to the default, defparams into an instance.
const char *const kParameterPatterns = R"v(module pcell #(parameter W = 4, parameter [7:0] INIT = 8'h00, parameter MODE = "ADD", parameter signed [5:0] OFS = -6'sd3) (
  input clk, input rst, input [W-1:0] a, input [W-1:0] b, output reg [W-1:0] q, output [W+1:0] r);
  localparam [W-1:0] IV = INIT[W-1:0];
  wire [W-1:0] f = (MODE == "ADD") ? a + b : (MODE == "XOR") ? a ^ b : (MODE == "SUB") ? a - b : a & b;
  always @(posedge clk) if (rst) q <= IV; else q <= f;
  assign r = $signed(a) + OFS;
endmodule

module chain #(parameter N = 4, parameter BASE = 2) (
  input clk, input rst, input [N*(BASE+N)-1:0] din, output [N*(BASE+N)-1:0] dout, output [N*(BASE+N+2)-1:0] rout);
  genvar i;
  generate
    for (i = 0; i < N; i = i + 1) begin : st
      localparam WI = BASE + i + 1;
      localparam OFF = i * (BASE + N);
      wire [WI-1:0] q;
      wire [WI+1:0] r;
      pcell #(.W(WI), .INIT(8'h5a >> i), .MODE(i % 3 == 0 ? "ADD" : i % 3 == 1 ? "XOR" : "SUB"), .OFS(i - 2)) u (
        .clk(clk), .rst(rst), .a(din[OFF +: WI]), .b(din[OFF + BASE + N - 1 -: WI]), .q(q), .r(r));
      assign dout[OFF +: BASE + N] = {{(BASE + N - WI){q[WI-1]}}, q};
      assign rout[i*(BASE+N+2) +: BASE+N+2] = r;
    end
  endgenerate
endmodule

module wrap #(parameter K = 3) (input clk, input rst, input [K*8-1:0] x, output [K*8-1:0] y, output [K*10-1:0] z,
  output [7:0] p, output [7:0] pd, output [3:0] cnt);
  chain #(.N(K), .BASE(8 - K)) c0 (.clk(clk), .rst(rst), .din(x), .dout(y), .rout(z));
  // Overrides: truncated, equal to the default, defparam.
  pcell #(.W(8), .INIT(300)) c1 (.clk(clk), .rst(rst), .a(x[7:0]), .b(x[15:8]), .q(p), .r());
  pcell #(.W(8), .INIT(8'h00), .MODE("ADD")) c2 (.clk(clk), .rst(rst), .a(x[7:0]), .b(x[15:8]), .q(pd), .r());
  pcell c3 (.clk(clk), .rst(rst), .a(x[3:0]), .b(x[7:4]), .q(cnt), .r());
  defparam c3.MODE = "AND";
  defparam c3.INIT = 8'hf7;
endmodule

module top (input clk, input rst, input [23:0] x, input [31:0] w,
  output [23:0] y, output [29:0] z, output [7:0] p, output [7:0] pd, output [3:0] cnt,
  output [31:0] y4, output [39:0] z4, output [7:0] p4, output [7:0] pd4, output [3:0] cnt4);
  wrap #(3) a (.clk(clk), .rst(rst), .x(x), .y(y), .z(z), .p(p), .pd(pd), .cnt(cnt));
  wrap #(.K(4)) b (.clk(clk), .rst(rst), .x(w), .y(y4), .z(z4), .p(p4), .pd(pd4), .cnt(cnt4));
endmodule
)v";

const Core kCores[] = {
    // An ALU with flags: unique case in always_comb after default assignments, $clog2 shift widths.
    {"alu_flags", R"v(module top #(parameter W = 8) (
  input logic [3:0] op, input logic [W-1:0] a, b, input logic cin,
  output logic [W-1:0] y, output logic zf, nf, cf, vf);
  logic [W:0] t;
  always_comb begin
    t = '0; cf = 1'b0; vf = 1'b0; y = '0;
    unique case (op)
      4'd0: begin t = {1'b0,a} + {1'b0,b}; y = t[W-1:0]; cf = t[W]; vf = (a[W-1] == b[W-1]) && (y[W-1] != a[W-1]); end
      4'd1: begin t = {1'b0,a} - {1'b0,b}; y = t[W-1:0]; cf = t[W]; vf = (a[W-1] != b[W-1]) && (y[W-1] != a[W-1]); end
      4'd2: begin t = {1'b0,a} + {1'b0,b} + cin; y = t[W-1:0]; cf = t[W]; end
      4'd3: y = a & b;
      4'd4: y = a | b;
      4'd5: y = a ^ b;
      4'd6: y = ~a;
      4'd7: y = a << b[$clog2(W)-1:0];
      4'd8: y = a >> b[$clog2(W)-1:0];
      4'd9: y = $signed(a) >>> b[$clog2(W)-1:0];
      4'd10: y = {{(W-1){1'b0}}, $signed(a) < $signed(b)};
      4'd11: y = {{(W-1){1'b0}}, a < b};
      4'd12: begin y = {a[W-2:0], a[W-1]}; cf = a[W-1]; end
      4'd13: y = b;
      default: y = a;
    endcase
    zf = (y == '0);
    nf = y[W-1];
  end
endmodule
)v",
     nullptr,
     false, "", "4'd5: y = a ^ b;", "4'd5: y = a | b;"},
    // An instruction decoder: a package of an enum, a packed struct and functions returning values,
    // the struct driven through an output port, a function returning an enum from a unique case.
    {"riscv_decoder", R"v(package rv_pkg;
  typedef enum logic [3:0] {ALU_ADD, ALU_SUB, ALU_SLL, ALU_SLT, ALU_SLTU, ALU_XOR, ALU_SRL, ALU_SRA, ALU_OR, ALU_AND} alu_op_t;
  typedef struct packed {
    logic [4:0] rd, rs1, rs2;
    alu_op_t alu_op;
    logic use_imm;
    logic reg_write;
    logic mem_read, mem_write;
    logic branch;
    logic [31:0] imm;
  } ctrl_t;
  function automatic logic [31:0] imm_i(input logic [31:0] ins); return {{20{ins[31]}}, ins[31:20]}; endfunction
  function automatic logic [31:0] imm_s(input logic [31:0] ins); return {{20{ins[31]}}, ins[31:25], ins[11:7]}; endfunction
  function automatic logic [31:0] imm_b(input logic [31:0] ins); return {{19{ins[31]}}, ins[31], ins[7], ins[30:25], ins[11:8], 1'b0}; endfunction
endpackage
module top import rv_pkg::*; (input logic [31:0] instr, output ctrl_t ctrl, output logic illegal);
  logic [6:0] opcode; logic [2:0] f3; logic [6:0] f7;
  assign opcode = instr[6:0]; assign f3 = instr[14:12]; assign f7 = instr[31:25];
  function automatic alu_op_t dec_alu(input logic [2:0] f3, input logic f7b, input logic is_reg);
    unique case (f3)
      3'b000: return (is_reg && f7b) ? ALU_SUB : ALU_ADD;
      3'b001: return ALU_SLL;
      3'b010: return ALU_SLT;
      3'b011: return ALU_SLTU;
      3'b100: return ALU_XOR;
      3'b101: return f7b ? ALU_SRA : ALU_SRL;
      3'b110: return ALU_OR;
      default: return ALU_AND;
    endcase
  endfunction
  always_comb begin
    ctrl = '0;
    illegal = 1'b0;
    ctrl.rd = instr[11:7]; ctrl.rs1 = instr[19:15]; ctrl.rs2 = instr[24:20];
    unique case (opcode)
      7'b0110011: begin ctrl.reg_write = 1; ctrl.alu_op = dec_alu(f3, f7[5], 1'b1); end
      7'b0010011: begin ctrl.reg_write = 1; ctrl.use_imm = 1; ctrl.imm = imm_i(instr); ctrl.alu_op = dec_alu(f3, f7[5] && f3 == 3'b101, 1'b0); end
      7'b0000011: begin ctrl.reg_write = 1; ctrl.use_imm = 1; ctrl.mem_read = 1; ctrl.imm = imm_i(instr); end
      7'b0100011: begin ctrl.use_imm = 1; ctrl.mem_write = 1; ctrl.imm = imm_s(instr); end
      7'b1100011: begin ctrl.branch = 1; ctrl.imm = imm_b(instr); ctrl.alu_op = ALU_SUB; end
      default: illegal = 1'b1;
    endcase
  end
endmodule
)v",
     R"v(
  typedef enum logic [3:0] {ALU_ADD, ALU_SUB, ALU_SLL, ALU_SLT, ALU_SLTU, ALU_XOR, ALU_SRL, ALU_SRA, ALU_OR, ALU_AND} alu_op_t;
  typedef struct packed {
    logic [4:0] rd, rs1, rs2;
    alu_op_t alu_op;
    logic use_imm;
    logic reg_write;
    logic mem_read, mem_write;
    logic branch;
    logic [31:0] imm;
  } ctrl_t;
  function automatic logic [31:0] imm_i(input logic [31:0] ins); imm_i = {{20{ins[31]}}, ins[31:20]}; endfunction
  function automatic logic [31:0] imm_s(input logic [31:0] ins); imm_s = {{20{ins[31]}}, ins[31:25], ins[11:7]}; endfunction
  function automatic logic [31:0] imm_b(input logic [31:0] ins); imm_b = {{19{ins[31]}}, ins[31], ins[7], ins[30:25], ins[11:8], 1'b0}; endfunction


module top (input logic [31:0] instr, output ctrl_t ctrl, output logic illegal);
  logic [6:0] opcode; logic [2:0] f3; logic [6:0] f7;
  assign opcode = instr[6:0]; assign f3 = instr[14:12]; assign f7 = instr[31:25];
  function automatic alu_op_t dec_alu(input logic [2:0] f3, input logic f7b, input logic is_reg);
    unique case (f3)
      3'b000: dec_alu = (is_reg && f7b) ? ALU_SUB : ALU_ADD;
      3'b001: dec_alu = ALU_SLL;
      3'b010: dec_alu = ALU_SLT;
      3'b011: dec_alu = ALU_SLTU;
      3'b100: dec_alu = ALU_XOR;
      3'b101: dec_alu = f7b ? ALU_SRA : ALU_SRL;
      3'b110: dec_alu = ALU_OR;
      default: dec_alu = ALU_AND;
    endcase
  endfunction
  always_comb begin
    ctrl = '0;
    illegal = 1'b0;
    ctrl.rd = instr[11:7]; ctrl.rs1 = instr[19:15]; ctrl.rs2 = instr[24:20];
    unique case (opcode)
      7'b0110011: begin ctrl.reg_write = 1; ctrl.alu_op = dec_alu(f3, f7[5], 1'b1); end
      7'b0010011: begin ctrl.reg_write = 1; ctrl.use_imm = 1; ctrl.imm = imm_i(instr); ctrl.alu_op = dec_alu(f3, f7[5] && f3 == 3'b101, 1'b0); end
      7'b0000011: begin ctrl.reg_write = 1; ctrl.use_imm = 1; ctrl.mem_read = 1; ctrl.imm = imm_i(instr); end
      7'b0100011: begin ctrl.use_imm = 1; ctrl.mem_write = 1; ctrl.imm = imm_s(instr); end
      7'b1100011: begin ctrl.branch = 1; ctrl.imm = imm_b(instr); ctrl.alu_op = ALU_SUB; end
      default: illegal = 1'b1;
    endcase
  end
endmodule
)v",
     false, "", "3'b110: dec_alu = ALU_OR;", "3'b110: dec_alu = ALU_AND;"},
    // A packed array of structs through ports, a function returning a struct, a struct member sum.
    {"struct_ports", R"v(package p1;
  typedef struct packed { logic [3:0] tag; logic v; logic [7:0] data; } ent_t;
  typedef struct packed { logic [7:0] sum; logic carry; } res_t;
  function automatic res_t addc(input logic [7:0] a, input logic [7:0] b);
    res_t r; {r.carry, r.sum} = a + b; return r;
  endfunction
endpackage
module st_sink import p1::*; (input ent_t e, output logic [12:0] flat, output logic ok);
  assign flat = e; assign ok = e.v & (e.tag != 0);
endmodule
module top import p1::*; (input ent_t [3:0] ents, input logic [1:0] sel, input logic [7:0] a, b,
  output ent_t pick, output res_t r, output logic [3:0] valids, output logic [12:0] f, output logic ok,
  output logic [7:0] tags_sum);
  assign pick = ents[sel];
  assign r = addc(a, b);
  always_comb begin
    tags_sum = 0;
    for (int i = 0; i < 4; i++) begin valids[i] = ents[i].v; tags_sum += ents[i].tag; end
  end
  st_sink s(.e(ents[~sel]), .flat(f), .ok(ok));
endmodule
)v",
     R"v(module st_sink (input [12:0] e, output [12:0] flat, output ok);
  assign flat = e; assign ok = e[8] & (e[12:9] != 0);
endmodule
module top (input [51:0] ents, input [1:0] sel, input [7:0] a, b,
  output [12:0] pick, output [8:0] r, output reg [3:0] valids, output [12:0] f, output ok, output reg [7:0] tags_sum);
  assign pick = ents[sel*13 +: 13];
  wire [8:0] s = a + b;
  assign r = {s[7:0], s[8]};
  integer i;
  always @* begin tags_sum = 0; for (i = 0; i < 4; i = i + 1) begin valids[i] = ents[i*13+8]; tags_sum = tags_sum + ents[i*13+9 +: 4]; end end
  wire [1:0] ns = ~sel;
  st_sink s0(.e(ents[ns*13 +: 13]), .flat(f), .ok(ok));
endmodule
)v",
     false, "", "assign ok = e[8] & (e[12:9] != 0);", "assign ok = e[8] | (e[12:9] != 0);"},
    // A priority encoder whose for loop computes its index with continue and break.
    {"priority_loops", R"v(module top #(parameter int N = 8) (input logic [N-1:0] req, output logic [$clog2(N)-1:0] idx, output logic valid);
  always_comb begin
    idx = '0; valid = 0;
    for (int i = N-1; i >= 0; i--) begin
      if (!req[i]) continue;
      idx = i; valid = 1; break;
    end
  end
endmodule
)v",
     R"v(module top #(parameter N = 8) (input [N-1:0] req, output reg [2:0] idx, output reg valid);
  integer i;
  always @* begin idx = 0; valid = 0; for (i = 0; i < N; i = i + 1) if (req[i]) begin idx = i; valid = 1; end end
endmodule
)v",
     false, "", "idx = i;", "idx = i ^ 1;"},
    // Nested generate loops with named blocks, read back through hierarchical names into them.
    {"nested_generate", R"v(module top #(parameter R = 3, C = 2) (input [R*C-1:0] a, output [R-1:0] rx, output [C-1:0] cx, output y);
  genvar r, c;
  generate
    for (r = 0; r < R; r = r + 1) begin : row
      wire [C-1:0] bits;
      for (c = 0; c < C; c = c + 1) begin : col
        wire b = a[r*C + c];
        assign bits[c] = b;
      end
      assign rx[r] = ^bits;
    end
    for (c = 0; c < C; c = c + 1) begin : colx
      wire [R-1:0] t;
      for (r = 0; r < R; r = r + 1) begin : rr
        assign t[r] = row[r].col[c].b;
      end
      assign cx[c] = &t;
    end
  endgenerate
  assign y = row[1].bits[0] ^ colx[C-1].t[R-1];
endmodule
)v",
     nullptr,
     false, "", "assign cx[c] = &t;", "assign cx[c] = |t;"},
    // Signed arithmetic across ports: unsigned actuals on signed formals, a negative constant actual.
    {"signed_ports", R"v(module sgn_leaf (input signed [7:0] a, input signed [3:0] b, output signed [11:0] y, output signed [7:0] z);
  assign y = a * b;
  assign z = (a >>> 2) + b;
endmodule
module top (input [7:0] ua, input signed [7:0] sa, input [3:0] ub, output signed [11:0] y1, y2, output [11:0] y3,
  output signed [7:0] z1, output [9:0] z2);
  sgn_leaf l1(.a(sa), .b(ub), .y(y1), .z(z1));
  sgn_leaf l2(.a(ua), .b($signed(ub)), .y(y2), .z());
  wire signed [7:0] zz;
  sgn_leaf l3(.a(sa), .b(-4'sd3), .y(y3), .z(zz));
  assign z2 = zz;
endmodule
)v",
     R"v(module sgn_leaf (input signed [7:0] a, input signed [3:0] b, output signed [11:0] y, output signed [7:0] z);
  assign y = a * b;
  assign z = (a >>> 2) + b;
endmodule
module top (input [7:0] ua, input signed [7:0] sa, input [3:0] ub, output signed [11:0] y1, y2, output [11:0] y3,
  output signed [7:0] z1, output [9:0] z2);
  wire signed [3:0] ubs = ub;
  sgn_leaf l1(.a(sa), .b(ub), .y(y1), .z(z1));
  sgn_leaf l2(.a(ua), .b(ubs), .y(y2), .z());
  wire signed [7:0] zz;
  sgn_leaf l3(.a(sa), .b(-4'sd3), .y(y3), .z(zz));
  assign z2 = zz;
endmodule
)v",
     false, "", "assign z = (a >>> 2) + b;", "assign z = (a >> 2) + b;"},
    // A parameterised chain of flip-flop instances from a generate loop, taps read through st[i].u.q.
    {"generate_chain", R"v(module top #(parameter N = 4, W = 4) (input clk, input [W-1:0] d, output [W-1:0] q, output [W*N-1:0] taps);
  wire [W-1:0] s [0:N];
  assign s[0] = d;
  genvar i;
  for (i = 0; i < N; i++) begin : st
    dff #(.W(W), .INV(i % 2)) u (.clk(clk), .d(s[i]), .q(s[i+1]));
    assign taps[i*W +: W] = st[i].u.q;
  end
  assign q = s[N];
endmodule
module dff #(parameter W = 4, parameter INV = 0) (input clk, input [W-1:0] d, output reg [W-1:0] q);
  always @(posedge clk) q <= INV ? ~d : d;
endmodule
)v",
     R"v(module top #(parameter N = 4, W = 4) (input clk, input [W-1:0] d, output [W-1:0] q, output [W*N-1:0] taps);
  wire [W-1:0] s [0:N];
  assign s[0] = d;
  genvar i;
  for (i = 0; i < N; i++) begin : st
    dff #(.W(W), .INV(i % 2)) u (.clk(clk), .d(s[i]), .q(s[i+1]));
    assign taps[i*W +: W] = s[i+1];
  end
  assign q = s[N];
endmodule
module dff #(parameter W = 4, parameter INV = 0) (input clk, input [W-1:0] d, output reg [W-1:0] q);
  always @(posedge clk) q <= INV ? ~d : d;
endmodule
)v",
     true, "", "q <= INV ? ~d : d;", "q <= INV ? d : ~d;"},
    // A three-stage signed multiplier.
    {"pipelined_multiplier", R"v(module top #(parameter W = 8) (
  input clk, input signed [W-1:0] a, input signed [W-1:0] b, input [W-1:0] c,
  output reg signed [2*W-1:0] p, output reg [2*W:0] q);
  reg signed [W-1:0] a1, b1; reg [W-1:0] c1;
  reg signed [2*W-1:0] m2; reg [W-1:0] c2;
  always @(posedge clk) begin
    a1 <= a; b1 <= b; c1 <= c;
    m2 <= a1 * b1; c2 <= c1;
    p <= m2 >>> 1;
    q <= m2 + $signed({1'b0, c2});
  end
endmodule
)v",
     nullptr,
     true, "", "p <= m2 >>> 1;", "p <= m2 >> 1;"},
    // A button debouncer: two synchroniser stages and a saturating counter.
    {"debouncer", R"v(module top #(parameter N = 3) (input clk, input rst, input btn, output reg out);
  reg [N-1:0] cnt; reg s0, s1;
  always @(posedge clk) begin
    s0 <= btn; s1 <= s0;
    if (rst) begin cnt <= 0; out <= 0; end
    else if (s1 == out) cnt <= 0;
    else begin cnt <= cnt + 1'b1; if (&cnt) begin out <= s1; cnt <= 0; end end
  end
endmodule
)v",
     nullptr,
     true, "", "if (&cnt)", "if (|cnt)"},
    // A UART transmitter: a state machine with a $clog2-sized baud counter and asynchronous reset.
    {"uart_transmitter", R"v(module top #(parameter CLKS_PER_BIT = 4) (
  input clk, input rst_n, input tx_start, input [7:0] tx_data,
  output reg tx, output busy);
  localparam IDLE=2'd0, START=2'd1, DATA=2'd2, STOP=2'd3;
  reg [1:0] state;
  reg [$clog2(CLKS_PER_BIT)-1:0] clk_cnt;
  reg [2:0] bit_idx;
  reg [7:0] shreg;
  assign busy = state != IDLE;
  always @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      state <= IDLE; clk_cnt <= 0; bit_idx <= 0; shreg <= 0; tx <= 1'b1;
    end else begin
      case (state)
        IDLE: begin
          tx <= 1'b1; clk_cnt <= 0; bit_idx <= 0;
          if (tx_start) begin shreg <= tx_data; state <= START; end
        end
        START: begin
          tx <= 1'b0;
          if (clk_cnt == CLKS_PER_BIT-1) begin clk_cnt <= 0; state <= DATA; end
          else clk_cnt <= clk_cnt + 1'b1;
        end
        DATA: begin
          tx <= shreg[bit_idx];
          if (clk_cnt == CLKS_PER_BIT-1) begin
            clk_cnt <= 0;
            if (bit_idx == 3'd7) begin bit_idx <= 0; state <= STOP; end
            else bit_idx <= bit_idx + 1'b1;
          end else clk_cnt <= clk_cnt + 1'b1;
        end
        STOP: begin
          tx <= 1'b1;
          if (clk_cnt == CLKS_PER_BIT-1) begin clk_cnt <= 0; state <= IDLE; end
          else clk_cnt <= clk_cnt + 1'b1;
        end
      endcase
    end
  end
endmodule
)v",
     nullptr,
     true, "rst_n 0", "tx <= shreg[bit_idx];", "tx <= ~shreg[bit_idx];"},
    // A CRC unit whose next value a function computes in a loop over the data bits.
    {"crc16", R"v(module top #(parameter [15:0] POLY = 16'h1021) (
  input clk, input rst, input en, input [7:0] d, output reg [15:0] crc_q, output [15:0] crc_next);
  function [15:0] step8(input [15:0] c, input [7:0] data);
    integer i; reg fb;
    begin
      step8 = c;
      for (i = 7; i >= 0; i = i - 1) begin
        fb = step8[15] ^ data[i];
        step8 = {step8[14:0], 1'b0};
        if (fb) step8 = step8 ^ POLY;
      end
    end
  endfunction
  assign crc_next = step8(crc_q, d);
  always @(posedge clk) if (rst) crc_q <= 16'hffff; else if (en) crc_q <= crc_next;
endmodule
)v",
     nullptr,
     true, "rst 1", "crc_q <= 16'hffff;", "crc_q <= 16'hfffe;"},
    // An SPI master: clock divider, shift register, chip select and done pulse.
    {"spi_master", R"v(module top #(parameter WIDTH = 8, parameter DIV = 2) (
  input wire clk, input wire rst, input wire start, input wire [WIDTH-1:0] din,
  input wire miso, output reg sclk, output reg mosi, output reg cs_n,
  output reg [WIDTH-1:0] dout, output reg done);
  reg [$clog2(WIDTH+1)-1:0] bits;
  reg [$clog2(DIV)-1:0] div_cnt;
  reg [WIDTH-1:0] sh;
  reg active;
  always @(posedge clk) begin
    done <= 1'b0;
    if (rst) begin
      sclk <= 0; mosi <= 0; cs_n <= 1; bits <= 0; div_cnt <= 0; sh <= 0; active <= 0; dout <= 0;
    end else if (!active) begin
      if (start) begin active <= 1; cs_n <= 0; sh <= din; bits <= WIDTH; mosi <= din[WIDTH-1]; end
    end else begin
      if (div_cnt == DIV-1) begin
        div_cnt <= 0;
        sclk <= ~sclk;
        if (sclk) begin
          // falling edge: shift out
          if (bits == 0) begin active <= 0; cs_n <= 1; done <= 1; dout <= sh; end
          else mosi <= sh[WIDTH-1];
        end else begin
          sh <= {sh[WIDTH-2:0], miso};
          bits <= bits - 1;
        end
      end else div_cnt <= div_cnt + 1;
    end
  end
endmodule
)v",
     nullptr,
     true, "rst 1", "active <= 1; cs_n <= 0;", "active <= 1; cs_n <= 1;"},
    // A round-robin arbiter: a loop from the last grant with break, the grant remembered.
    {"round_robin_arbiter", R"v(module top #(parameter int N = 4) (input logic clk, rst, input logic [N-1:0] req,
  output logic [N-1:0] grant, output logic [$clog2(N)-1:0] gidx, output logic any);
  logic [$clog2(N)-1:0] last;
  always_comb begin
    grant = '0; gidx = '0; any = 1'b0;
    for (int k = 1; k <= N; k++) begin
      automatic int idx = (last + k) % N;
      if (req[idx]) begin grant[idx] = 1'b1; gidx = idx[$clog2(N)-1:0]; any = 1'b1; break; end
    end
  end
  always_ff @(posedge clk) if (rst) last <= N-1; else if (any) last <= gidx;
endmodule
)v",
     R"v(module top #(parameter N = 4) (input clk, rst, input [N-1:0] req,
  output reg [N-1:0] grant, output reg [1:0] gidx, output reg any);
  reg [1:0] last; integer k, idx;
  always @* begin
    grant = 0; gidx = 0; any = 0;
    for (k = N; k >= 1; k = k - 1) begin
      idx = (last + k) % N;
      if (req[idx]) begin grant = 0; grant[idx] = 1'b1; gidx = idx; any = 1'b1; end
    end
  end
  always @(posedge clk) if (rst) last <= N-1; else if (any) last <= gidx;
endmodule
)v",
     true, "rst 1", "else if (any) last <= gidx;", "else if (any) last <= gidx + 1'b1;"},
    {"signed_dsp_hierarchy", kSignedDsp, kSignedDsp, true, "", "2'd1: y = sa >>> b[2:0];", "2'd1: y = sa >> b[2:0];"},
    {"parameter_patterns", kParameterPatterns, kParameterPatterns, true, "", "defparam c3.MODE = \"AND\";",
     "defparam c3.MODE = \"XOR\";"},
};

// Cores in the styles open-source projects write: primitive cells of parameterised flops and
// arbiter trees, a generated flat execute stage and state machine, package structs on ports,
// recursive functions and the newer system functions.
const Core kStyleCores[] = {
    // Flop cells whose reset value is a parameter as wide as the data, through a two-stage
    // synchroniser; `.*` and `.name` connections.
    {"prim_flop", R"v(module prim_flop #(
  parameter int Width = 1,
  parameter logic [Width-1:0] ResetValue = '0
) (
  input  logic             clk_i,
  input  logic             rst_ni,
  input  logic [Width-1:0] d_i,
  output logic [Width-1:0] q_o
);
  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      q_o <= ResetValue;
    end else begin
      q_o <= d_i;
    end
  end
endmodule

module prim_flop_2sync #(
  parameter int Width = 16,
  parameter logic [Width-1:0] ResetValue = '0
) (
  input                    clk_i,
  input                    rst_ni,
  input        [Width-1:0] d_i,
  output logic [Width-1:0] q_o
);
  logic [Width-1:0] intq;
  prim_flop #(.Width(Width), .ResetValue(ResetValue)) u_sync_1 (
    .clk_i, .rst_ni, .d_i, .q_o(intq));
  prim_flop #(.Width(Width), .ResetValue(ResetValue)) u_sync_2 (
    .clk_i, .rst_ni, .d_i(intq), .q_o);
endmodule

module top (
  input  logic       clk_i,
  input  logic       rst_ni,
  input  logic [3:0] a_i,
  input  logic [7:0] b_i,
  output logic [3:0] a_o,
  output logic [7:0] b_o,
  output logic       c_o
);
  prim_flop_2sync #(.Width(4), .ResetValue(4'hA)) u_a (.clk_i, .rst_ni, .d_i(a_i), .q_o(a_o));
  prim_flop_2sync #(.Width(8), .ResetValue(8'h5C)) u_b (.*, .d_i(b_i), .q_o(b_o));
  prim_flop #(.ResetValue(1'b1)) u_c (.clk_i(clk_i), .rst_ni(rst_ni), .d_i(^a_i), .q_o(c_o));
endmodule
)v",
     nullptr,
     true, "rst_ni 0", "ResetValue(8'h5C)",
     "ResetValue(8'h5D)"},
    // A decoder over a packed struct of instruction fields: unique case on a field and on a
    // concatenation of two, an enum cast, errors clearing the enables.
    {"struct_decoder", R"v(package rv_dec_pkg;
  typedef enum logic [6:0] {
    OPCODE_LOAD   = 7'h03,
    OPCODE_OP_IMM = 7'h13,
    OPCODE_AUIPC  = 7'h17,
    OPCODE_STORE  = 7'h23,
    OPCODE_OP     = 7'h33,
    OPCODE_LUI    = 7'h37,
    OPCODE_BRANCH = 7'h63,
    OPCODE_JALR   = 7'h67,
    OPCODE_JAL    = 7'h6f
  } opcode_e;
  typedef enum logic [3:0] {
    ALU_ADD, ALU_SUB, ALU_XOR, ALU_OR, ALU_AND, ALU_SLL, ALU_SRL, ALU_SRA, ALU_SLT, ALU_SLTU,
    ALU_EQ, ALU_NE
  } alu_op_e;
  typedef struct packed {
    logic [6:0] funct7;
    logic [4:0] rs2;
    logic [4:0] rs1;
    logic [2:0] funct3;
    logic [4:0] rd;
    logic [6:0] opcode;
  } r_type_t;
  typedef enum logic [1:0] { IMM_I, IMM_S, IMM_B, IMM_U } imm_sel_e;
endpackage

import rv_dec_pkg::*;

module rv_decoder (
  input  logic [31:0] instr_i,
  output logic        illegal_o,
  output logic [3:0]  alu_op_o,
  output logic [1:0]  imm_sel_o,
  output logic        rf_we_o,
  output logic [4:0]  rd_o,
  output logic        mem_we_o,
  output logic        mem_req_o
);
  r_type_t ins;
  assign ins = instr_i;
  assign rd_o = ins.rd;
  always_comb begin
    illegal_o = 1'b0;
    alu_op_o  = ALU_ADD;
    imm_sel_o = IMM_I;
    rf_we_o   = 1'b0;
    mem_we_o  = 1'b0;
    mem_req_o = 1'b0;
    unique case (ins.opcode)
      OPCODE_LOAD: begin
        mem_req_o = 1'b1; rf_we_o = 1'b1;
        if (ins.funct3 == 3'b011 || ins.funct3 > 3'b101) illegal_o = 1'b1;
      end
      OPCODE_STORE: begin
        mem_req_o = 1'b1; mem_we_o = 1'b1; imm_sel_o = IMM_S;
        if (ins.funct3[2]) illegal_o = 1'b1;
      end
      OPCODE_OP_IMM: begin
        rf_we_o = 1'b1;
        unique case (ins.funct3)
          3'b000: alu_op_o = ALU_ADD;
          3'b010: alu_op_o = ALU_SLT;
          3'b011: alu_op_o = ALU_SLTU;
          3'b100: alu_op_o = ALU_XOR;
          3'b110: alu_op_o = ALU_OR;
          3'b111: alu_op_o = ALU_AND;
          3'b001: begin alu_op_o = ALU_SLL; illegal_o = ins.funct7 != 7'b0; end
          3'b101: begin
            if (ins.funct7 == 7'b0) alu_op_o = ALU_SRL;
            else if (ins.funct7 == 7'b010_0000) alu_op_o = ALU_SRA;
            else illegal_o = 1'b1;
          end
          default: illegal_o = 1'b1;
        endcase
      end
      OPCODE_OP: begin
        rf_we_o = 1'b1;
        unique case ({ins.funct7, ins.funct3})
          {7'b000_0000, 3'b000}: alu_op_o = ALU_ADD;
          {7'b010_0000, 3'b000}: alu_op_o = ALU_SUB;
          {7'b000_0000, 3'b001}: alu_op_o = ALU_SLL;
          {7'b000_0000, 3'b010}: alu_op_o = ALU_SLT;
          {7'b000_0000, 3'b011}: alu_op_o = ALU_SLTU;
          {7'b000_0000, 3'b100}: alu_op_o = ALU_XOR;
          {7'b000_0000, 3'b101}: alu_op_o = ALU_SRL;
          {7'b010_0000, 3'b101}: alu_op_o = ALU_SRA;
          {7'b000_0000, 3'b110}: alu_op_o = ALU_OR;
          {7'b000_0000, 3'b111}: alu_op_o = ALU_AND;
          default: illegal_o = 1'b1;
        endcase
      end
      OPCODE_BRANCH: begin
        imm_sel_o = IMM_B;
        alu_op_o = alu_op_e'(ins.funct3[0] ? ALU_NE : ALU_EQ);
        if (ins.funct3[2:1] == 2'b01) illegal_o = 1'b1;
      end
      OPCODE_LUI, OPCODE_AUIPC: begin imm_sel_o = IMM_U; rf_we_o = 1'b1; end
      OPCODE_JAL, OPCODE_JALR: rf_we_o = 1'b1;
      default: illegal_o = 1'b1;
    endcase
    if (illegal_o) begin rf_we_o = 1'b0; mem_req_o = 1'b0; mem_we_o = 1'b0; end
  end
endmodule

module top (input logic [31:0] instr_i, output logic illegal_o, output logic [3:0] alu_op_o,
  output logic [1:0] imm_sel_o, output logic rf_we_o, output logic [4:0] rd_o, output logic mem_we_o, output logic mem_req_o);
  rv_decoder u_dec (.*);
endmodule
)v",
     R"v(


module rv_decoder (
  input  logic [31:0] instr_i,
  output logic        illegal_o,
  output logic [3:0]  alu_op_o,
  output logic [1:0]  imm_sel_o,
  output logic        rf_we_o,
  output logic [4:0]  rd_o,
  output logic        mem_we_o,
  output logic        mem_req_o
);

  typedef enum logic [6:0] {
    OPCODE_LOAD   = 7'h03,
    OPCODE_OP_IMM = 7'h13,
    OPCODE_AUIPC  = 7'h17,
    OPCODE_STORE  = 7'h23,
    OPCODE_OP     = 7'h33,
    OPCODE_LUI    = 7'h37,
    OPCODE_BRANCH = 7'h63,
    OPCODE_JALR   = 7'h67,
    OPCODE_JAL    = 7'h6f
  } opcode_e;
  typedef enum logic [3:0] {
    ALU_ADD, ALU_SUB, ALU_XOR, ALU_OR, ALU_AND, ALU_SLL, ALU_SRL, ALU_SRA, ALU_SLT, ALU_SLTU,
    ALU_EQ, ALU_NE
  } alu_op_e;
  typedef struct packed {
    logic [6:0] funct7;
    logic [4:0] rs2;
    logic [4:0] rs1;
    logic [2:0] funct3;
    logic [4:0] rd;
    logic [6:0] opcode;
  } r_type_t;
  typedef enum logic [1:0] { IMM_I, IMM_S, IMM_B, IMM_U } imm_sel_e;

  r_type_t ins;
  assign ins = instr_i;
  assign rd_o = ins.rd;
  always_comb begin
    illegal_o = 1'b0;
    alu_op_o  = ALU_ADD;
    imm_sel_o = IMM_I;
    rf_we_o   = 1'b0;
    mem_we_o  = 1'b0;
    mem_req_o = 1'b0;
    unique case (ins.opcode)
      OPCODE_LOAD: begin
        mem_req_o = 1'b1; rf_we_o = 1'b1;
        if (ins.funct3 == 3'b011 || ins.funct3 > 3'b101) illegal_o = 1'b1;
      end
      OPCODE_STORE: begin
        mem_req_o = 1'b1; mem_we_o = 1'b1; imm_sel_o = IMM_S;
        if (ins.funct3[2]) illegal_o = 1'b1;
      end
      OPCODE_OP_IMM: begin
        rf_we_o = 1'b1;
        unique case (ins.funct3)
          3'b000: alu_op_o = ALU_ADD;
          3'b010: alu_op_o = ALU_SLT;
          3'b011: alu_op_o = ALU_SLTU;
          3'b100: alu_op_o = ALU_XOR;
          3'b110: alu_op_o = ALU_OR;
          3'b111: alu_op_o = ALU_AND;
          3'b001: begin alu_op_o = ALU_SLL; illegal_o = ins.funct7 != 7'b0; end
          3'b101: begin
            if (ins.funct7 == 7'b0) alu_op_o = ALU_SRL;
            else if (ins.funct7 == 7'b010_0000) alu_op_o = ALU_SRA;
            else illegal_o = 1'b1;
          end
          default: illegal_o = 1'b1;
        endcase
      end
      OPCODE_OP: begin
        rf_we_o = 1'b1;
        unique case ({ins.funct7, ins.funct3})
          {7'b000_0000, 3'b000}: alu_op_o = ALU_ADD;
          {7'b010_0000, 3'b000}: alu_op_o = ALU_SUB;
          {7'b000_0000, 3'b001}: alu_op_o = ALU_SLL;
          {7'b000_0000, 3'b010}: alu_op_o = ALU_SLT;
          {7'b000_0000, 3'b011}: alu_op_o = ALU_SLTU;
          {7'b000_0000, 3'b100}: alu_op_o = ALU_XOR;
          {7'b000_0000, 3'b101}: alu_op_o = ALU_SRL;
          {7'b010_0000, 3'b101}: alu_op_o = ALU_SRA;
          {7'b000_0000, 3'b110}: alu_op_o = ALU_OR;
          {7'b000_0000, 3'b111}: alu_op_o = ALU_AND;
          default: illegal_o = 1'b1;
        endcase
      end
      OPCODE_BRANCH: begin
        imm_sel_o = IMM_B;
        alu_op_o = ins.funct3[0] ? ALU_NE : ALU_EQ;
        if (ins.funct3[2:1] == 2'b01) illegal_o = 1'b1;
      end
      OPCODE_LUI, OPCODE_AUIPC: begin imm_sel_o = IMM_U; rf_we_o = 1'b1; end
      OPCODE_JAL, OPCODE_JALR: rf_we_o = 1'b1;
      default: illegal_o = 1'b1;
    endcase
    if (illegal_o) begin rf_we_o = 1'b0; mem_req_o = 1'b0; mem_we_o = 1'b0; end
  end
endmodule

module top (input logic [31:0] instr_i, output logic illegal_o, output logic [3:0] alu_op_o,
  output logic [1:0] imm_sel_o, output logic rf_we_o, output logic [4:0] rd_o, output logic mem_we_o, output logic mem_req_o);
  rv_decoder u_dec (.*);
endmodule
)v",
     false, "", "{7'b010_0000, 3'b101}: alu_op_o = ALU_SRA;",
     "{7'b010_0000, 3'b101}: alu_op_o = ALU_SRL;"},
    // A flat generated execute stage: long lists of `_zz_` wires, a `case` with a later override in
    // `always @(*)`, a signed shift of a widened operand.
    {"generated_flat", R"v(module top (
  input      [31:0] io_instr,
  input      [31:0] io_rs1,
  input      [31:0] io_rs2,
  input      [31:0] io_pc,
  output reg [31:0] io_result,
  output            io_branch,
  output     [31:0] io_target
);
  wire       [31:0] _zz_1;
  wire       [31:0] _zz_2;
  wire       [11:0] _zz_3;
  wire       [19:0] _zz_4;
  wire       [31:0] _zz_5;
  wire       [4:0]  _zz_6;
  wire              _zz_7;
  wire       [32:0] _zz_8;
  wire       [32:0] _zz_9;
  wire       [31:0] _zz_10;
  wire       [12:0] _zz_11;
  reg               _zz_12;
  wire       [2:0]  decode_funct3;
  wire       [6:0]  decode_opcode;
  wire              decode_SUB;
  wire       [31:0] decode_SRC2;
  wire       [31:0] execute_SHIFT;
  assign decode_funct3 = io_instr[14 : 12];
  assign decode_opcode = io_instr[6 : 0];
  assign _zz_3 = io_instr[31 : 20];
  assign _zz_4 = io_instr[31 : 12];
  assign _zz_1 = {{20{_zz_3[11]}}, _zz_3};
  assign _zz_2 = {_zz_4, 12'h0};
  assign decode_SRC2 = (decode_opcode == 7'h33) ? io_rs2 : ((decode_opcode == 7'h37) ? _zz_2 : _zz_1);
  assign decode_SUB = (decode_opcode == 7'h33) && io_instr[30];
  assign _zz_6 = decode_SRC2[4 : 0];
  assign _zz_7 = io_instr[30] && (decode_funct3 == 3'b101);
  assign _zz_5 = decode_SUB ? (io_rs1 - decode_SRC2) : (io_rs1 + decode_SRC2);
  assign execute_SHIFT = (decode_funct3 == 3'b001) ? (io_rs1 <<< _zz_6) : ($signed({_zz_7 && io_rs1[31], io_rs1}) >>> _zz_6);
  assign _zz_8 = {1'b0, io_rs1};
  assign _zz_9 = {1'b0, decode_SRC2};
  assign _zz_10 = ($signed(_zz_8) - $signed(_zz_9));
  assign _zz_11 = {io_instr[31], io_instr[7], io_instr[30 : 25], io_instr[11 : 8], 1'b0};
  always @(*) begin
    case(decode_funct3)
      3'b000 : begin
        io_result = _zz_5;
      end
      3'b001, 3'b101 : begin
        io_result = execute_SHIFT;
      end
      3'b010 : begin
        io_result = {31'd0, ($signed(io_rs1) < $signed(decode_SRC2))};
      end
      3'b011 : begin
        io_result = {31'd0, (io_rs1 < decode_SRC2)};
      end
      3'b100 : begin
        io_result = (io_rs1 ^ decode_SRC2);
      end
      3'b110 : begin
        io_result = (io_rs1 | decode_SRC2);
      end
      default : begin
        io_result = (io_rs1 & decode_SRC2);
      end
    endcase
    if((decode_opcode == 7'h37)) begin
      io_result = _zz_2;
    end
  end
  always @(*) begin
    case(decode_funct3)
      3'b000 : _zz_12 = (_zz_10 == 32'h0);
      3'b001 : _zz_12 = (_zz_10 != 32'h0);
      3'b100 : _zz_12 = ($signed(io_rs1) < $signed(io_rs2));
      3'b101 : _zz_12 = (! ($signed(io_rs1) < $signed(io_rs2)));
      3'b110 : _zz_12 = (io_rs1 < io_rs2);
      3'b111 : _zz_12 = (! (io_rs1 < io_rs2));
      default : _zz_12 = 1'b0;
    endcase
  end
  assign io_branch = (decode_opcode == 7'h63) && _zz_12;
  assign io_target = io_pc + {{19{_zz_11[12]}}, _zz_11};
endmodule
)v",
     nullptr,
     false, "", "      3'b101 : _zz_12 = (! ($signed(io_rs1) < $signed(io_rs2)));",
     "      3'b101 : _zz_12 = (! (io_rs1 < io_rs2));"},
    // A generated state machine: states as localparams, state names as strings in blocks outside
    // synthesis, an asynchronous reset.
    {"generated_fsm", R"v(// Generated-style state machine: state codes as localparams, a debug state name string
// outside synthesis, one-hot flags from the state register.
module top (
  input               io_start,
  input      [7:0]    io_len,
  input               io_ack,
  output              io_busy,
  output reg [7:0]    io_count,
  output              io_done,
  input               clk,
  input               reset
);
  localparam fsm_enumDef_BOOT = 2'd0;
  localparam fsm_enumDef_IDLE = 2'd1;
  localparam fsm_enumDef_RUN = 2'd2;
  localparam fsm_enumDef_DONE = 2'd3;

  reg        [1:0]    fsm_stateReg;
  reg        [1:0]    fsm_stateNext;
  reg        [7:0]    fsm_len;
  wire                when_run_last;
  `ifndef SYNTHESIS
  reg [31:0] fsm_stateReg_string;
  reg [31:0] fsm_stateNext_string;
  `endif

  `ifndef SYNTHESIS
  always @(*) begin
    case(fsm_stateReg)
      fsm_enumDef_BOOT : fsm_stateReg_string = "BOOT";
      fsm_enumDef_IDLE : fsm_stateReg_string = "IDLE";
      fsm_enumDef_RUN : fsm_stateReg_string = "RUN ";
      fsm_enumDef_DONE : fsm_stateReg_string = "DONE";
      default : fsm_stateReg_string = "????";
    endcase
  end
  always @(*) begin
    case(fsm_stateNext)
      fsm_enumDef_BOOT : fsm_stateNext_string = "BOOT";
      fsm_enumDef_IDLE : fsm_stateNext_string = "IDLE";
      fsm_enumDef_RUN : fsm_stateNext_string = "RUN ";
      fsm_enumDef_DONE : fsm_stateNext_string = "DONE";
      default : fsm_stateNext_string = "????";
    endcase
  end
  `endif

  assign when_run_last = (io_count == fsm_len);
  always @(*) begin
    fsm_stateNext = fsm_stateReg;
    case(fsm_stateReg)
      fsm_enumDef_IDLE : begin
        if(io_start) begin
          fsm_stateNext = fsm_enumDef_RUN;
        end
      end
      fsm_enumDef_RUN : begin
        if(when_run_last) begin
          fsm_stateNext = fsm_enumDef_DONE;
        end
      end
      fsm_enumDef_DONE : begin
        if(io_ack) begin
          fsm_stateNext = fsm_enumDef_IDLE;
        end
      end
      default : begin
        fsm_stateNext = fsm_enumDef_IDLE;
      end
    endcase
  end
  assign io_busy = (fsm_stateReg == fsm_enumDef_RUN);
  assign io_done = (fsm_stateReg == fsm_enumDef_DONE);

  always @(posedge clk or posedge reset) begin
    if(reset) begin
      fsm_stateReg <= fsm_enumDef_BOOT;
      io_count <= 8'h0;
      fsm_len <= 8'h0;
    end else begin
      fsm_stateReg <= fsm_stateNext;
      if((fsm_stateReg == fsm_enumDef_IDLE) && io_start) begin
        fsm_len <= io_len;
        io_count <= 8'h0;
      end
      if(io_busy && !when_run_last) begin
        io_count <= (io_count + 8'h01);
      end
    end
  end
endmodule
)v",
     nullptr,
     true, "reset 1", "if(io_busy && !when_run_last) begin",
     "if(io_busy) begin"},
    // An address decoder whose bases and masks are packed parameters sliced per generate iteration, a
    // read mux ORed in a loop.
    {"bus_fabric", R"v(// An address decoder and read mux over slaves whose bases and masks come in packed parameters.
module top #(
  parameter N = 4,
  parameter [N*32-1:0] BASE = {32'h3000_0000, 32'h2000_0000, 32'h1000_0100, 32'h1000_0000},
  parameter [N*32-1:0] MASK = {32'hf000_0000, 32'hf000_0000, 32'hffff_ff00, 32'hffff_ff00}
) (
  input  [31:0]     m_addr,
  input             m_valid,
  input  [N*8-1:0]  s_rdata,
  input  [N-1:0]    s_ready,
  output [N-1:0]    s_sel,
  output reg [7:0]  m_rdata,
  output reg        m_ready,
  output            m_err
);
  genvar i;
  generate
    for (i = 0; i < N; i = i + 1) begin : dec
      localparam [31:0] B = BASE[i*32 +: 32];
      localparam [31:0] M = MASK[i*32 +: 32];
      assign s_sel[i] = m_valid && ((m_addr & M) == B);
    end
  endgenerate
  assign m_err = m_valid && !(|s_sel);
  integer k;
  always @* begin
    m_rdata = 8'h00;
    m_ready = m_err;
    for (k = 0; k < N; k = k + 1)
      if (s_sel[k]) begin
        m_rdata = m_rdata | s_rdata[k*8 +: 8];
        m_ready = m_ready | s_ready[k];
      end
  end
endmodule
)v",
     nullptr,
     false, "", "32'h2000_0000, 32'h1000_0100",
     "32'h2000_0000, 32'h1000_0200"},
    // An LFSR whose taps a function of the width picks, a Gray counter with its decoder loop,
    // instances by position.
    {"lfsr_gray", R"v(// A Galois LFSR whose taps come from a table function of the width, a Gray-code counter and
// its decoder, a one-hot ring; each width set by a parameter.
module lfsr #(parameter WIDTH = 8, parameter [WIDTH-1:0] SEED = 1) (
  input clk, input rst, input en, output reg [WIDTH-1:0] state);
  function [WIDTH-1:0] taps;
    input integer w;
    begin
      case (w)
        4: taps = 4'b1100;
        5: taps = 5'b10100;
        8: taps = 8'b10111000;
        16: taps = 16'b1101000000001000;
        default: taps = {1'b1, {(WIDTH-1){1'b0}}} | 1'b1;
      endcase
    end
  endfunction
  localparam [WIDTH-1:0] T = taps(WIDTH);
  always @(posedge clk)
    if (rst) state <= SEED;
    else if (en) state <= state[0] ? (state >> 1) ^ T : (state >> 1);
endmodule

module gray_cnt #(parameter N = 4) (input clk, input rst, input inc, output reg [N-1:0] gray, output reg [N-1:0] bin);
  reg [N-1:0] b;
  integer i;
  always @(*) begin
    bin[N-1] = gray[N-1];
    for (i = N - 2; i >= 0; i = i - 1) bin[i] = bin[i+1] ^ gray[i];
    b = bin + 1'b1;
  end
  always @(posedge clk)
    if (rst) gray <= 0;
    else if (inc) gray <= b ^ (b >> 1);
endmodule

module top #(parameter LW = 5, parameter GW = 4) (
  input clk, input rst, input en,
  output [LW-1:0] l, output [15:0] l16, output [GW-1:0] g, output [GW-1:0] gb, output reg [3:0] ring);
  lfsr #(.WIDTH(LW), .SEED(3)) u_l (.clk(clk), .rst(rst), .en(en), .state(l));
  lfsr #(16, 16'hace1) u_l16 (clk, rst, en, l16);
  gray_cnt #(GW) u_g (.clk(clk), .rst(rst), .inc(en), .gray(g), .bin(gb));
  always @(posedge clk) if (rst) ring <= 4'b0001; else if (en) ring <= {ring[2:0], ring[3]};
endmodule
)v",
     nullptr,
     true, "rst 1", "5: taps = 5'b10100;",
     "5: taps = 5'b10010;"},
    // A round-robin tree over levels and nodes of nested generate loops, packed 2-D node arrays,
    // `unsigned'` casts and sized casts of the index.
    {"rr_tree", R"v(// A round-robin arbitration tree: a generate over levels and nodes, each node picking between
// two children with a priority bit; the leading-zero count of a pointer mask by a recursive
// generate of halves.
module top #(parameter int unsigned NumIn = 4, parameter int unsigned DataWidth = 4,
             localparam int unsigned IdxWidth = (NumIn > 32'd1) ? unsigned'($clog2(NumIn)) : 32'd1) (
  input  logic                 clk_i,
  input  logic                 rst_ni,
  input  logic [NumIn-1:0]     req_i,
  input  logic [NumIn-1:0][DataWidth-1:0] data_i,
  input  logic                 gnt_i,
  output logic                 req_o,
  output logic [DataWidth-1:0] data_o,
  output logic [IdxWidth-1:0]  idx_o
);
  localparam int unsigned NumLevels = unsigned'($clog2(NumIn));
  logic [2**NumLevels-2:0][IdxWidth-1:0]  index_nodes;
  logic [2**NumLevels-2:0][DataWidth-1:0] data_nodes;
  logic [2**NumLevels-2:0]                req_nodes;
  logic [NumLevels-1:0] rr_q;
  assign req_o  = req_nodes[0];
  assign data_o = data_nodes[0];
  assign idx_o  = index_nodes[0];
  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) rr_q <= '0;
    else if (gnt_i && req_o) rr_q <= (rr_q == NumLevels'(NumIn - 1)) ? '0 : rr_q + 1'b1;
  end
  for (genvar level = 0; unsigned'(level) < NumLevels; level++) begin : gen_levels
    for (genvar l = 0; l < 2**level; l++) begin : gen_level
      logic sel;
      localparam int unsigned Idx0 = 2**level - 1 + l;
      localparam int unsigned Idx1 = 2**(level + 1) - 1 + l * 2;
      if (unsigned'(level) == NumLevels - 1) begin : gen_first_level
        assign req_nodes[Idx0] = req_i[l*2] | req_i[l*2+1];
        assign sel = ~req_i[l*2] | req_i[l*2+1] & rr_q[NumLevels-1-level];
        assign index_nodes[Idx0] = IdxWidth'(sel);
        assign data_nodes[Idx0] = sel ? data_i[l*2+1] : data_i[l*2];
      end else begin : gen_other_levels
        assign req_nodes[Idx0] = req_nodes[Idx1] | req_nodes[Idx1+1];
        assign sel = ~req_nodes[Idx1] | req_nodes[Idx1+1] & rr_q[NumLevels-1-level];
        assign index_nodes[Idx0] = sel ? IdxWidth'({1'b1, index_nodes[Idx1+1][NumLevels-unsigned'(level)-2:0]})
                                       : IdxWidth'({1'b0, index_nodes[Idx1][NumLevels-unsigned'(level)-2:0]});
        assign data_nodes[Idx0] = sel ? data_nodes[Idx1+1] : data_nodes[Idx1];
      end
    end
  end
endmodule
)v",
     R"v(module top (input clk_i, input rst_ni, input [3:0] req_i, input [15:0] data_i, input gnt_i, output req_o, output [3:0] data_o, output [1:0] idx_o);
  reg [1:0] rr_q;
  always @(posedge clk_i or negedge rst_ni)
    if (!rst_ni) rr_q <= 0; else if (gnt_i && req_o) rr_q <= (rr_q == 2'd3) ? 2'd0 : rr_q + 1'b1;
  wire r1 = req_i[0] | req_i[1], r2 = req_i[2] | req_i[3];
  wire s1 = ~req_i[0] | req_i[1] & rr_q[0];
  wire s2 = ~req_i[2] | req_i[3] & rr_q[0];
  wire [3:0] d1 = s1 ? data_i[7:4] : data_i[3:0];
  wire [3:0] d2 = s2 ? data_i[15:12] : data_i[11:8];
  wire s0 = ~r1 | r2 & rr_q[1];
  assign req_o = r1 | r2;
  assign data_o = s0 ? d2 : d1;
  assign idx_o = s0 ? {1'b1, s2} : {1'b0, s1};
endmodule
)v",
     true, "rst_ni 0", "wire s0 = ~r1 ",
     " r2 & rr_q[1];|wire s0 = ~r1 | r2 & rr_q[0];"},
    // Unpacked localparam arrays of widths and offsets indexed by the genvar, a loop with break and
    // continue picking a channel.
    {"lp_array_gen", R"v(// Localparam arrays indexed in generate: per-channel widths and offsets, a channel mux.
module top #(parameter int NCH = 3) (
  input  logic [23:0] in,
  input  logic [1:0]  sel,
  output logic [23:0] ext,
  output logic [7:0]  pick
);
  localparam int W [0:2]   = '{3, 5, 8};
  localparam int OFS [0:2] = '{0, 3, 8};
  localparam logic [7:0] XORV [3] = '{8'h0f, 8'h10, 8'ha5};
  logic [7:0] ch [NCH];
  for (genvar c = 0; c < NCH; c++) begin : g_ch
    logic [W[c]-1:0] raw;
    assign raw = in[OFS[c] +: W[c]];
    assign ch[c] = 8'(raw) ^ XORV[c];
    assign ext[c*8 +: 8] = {{(8-W[c]){raw[W[c]-1]}}, raw};
  end
  always_comb begin
    pick = '0;
    for (int i = 0; i < NCH; i++) begin
      if (i > sel) break;
      if (i != sel) continue;
      pick = ch[i];
    end
  end
endmodule
)v",
     R"v(module top (input [23:0] in, input [1:0] sel, output [23:0] ext, output reg [7:0] pick);
  wire [7:0] c0 = {5'b0, in[2:0]} ^ 8'h0f;
  wire [7:0] c1 = {3'b0, in[7:3]} ^ 8'h10;
  wire [7:0] c2 = in[15:8] ^ 8'ha5;
  assign ext = {in[15:8], {3{in[7]}}, in[7:3], {5{in[2]}}, in[2:0]};
  always @* case (sel) 0: pick = c0; 1: pick = c1; 2: pick = c2; default: pick = 8'h00; endcase
endmodule
)v",
     false, "", "wire [7:0] c1 = {3'b0, in[7:3]} ^ 8'h10;",
     "wire [7:0] c1 = {3'b0, in[7:3]} ^ 8'h11;"},
    // Structs of a package's widths on ports, built by assignment patterns with names, `default` and a
    // localparam struct.
    {"pkg_struct_ports", R"v(// A package of parameterised-width structs used in ports: a stage forwards a packet, a
// checker counts fields; the structs built with assignment patterns.
package pkt_pkg;
  parameter int unsigned DataW = 12;
  parameter int unsigned IdW = 3;
  typedef struct packed {
    logic [IdW-1:0]   id;
    logic             last;
    logic [DataW-1:0] data;
  } pkt_t;
  typedef struct packed {
    logic  ok;
    pkt_t  pkt;
  } resp_t;
  localparam pkt_t PktIdle = '{id: '0, last: 1'b1, data: '1};
endpackage

module stage import pkt_pkg::*; (
  input  logic  clk_i,
  input  logic  rst_ni,
  input  pkt_t  in_i,
  input  logic  en_i,
  output resp_t out_o
);
  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) out_o <= '{ok: 1'b0, pkt: PktIdle};
    else if (en_i) out_o <= '{ok: in_i.data != '0, pkt: '{id: in_i.id + 1'b1, last: in_i.last, data: in_i.data}};
  end
endmodule

module top import pkt_pkg::*; (
  input  logic                clk_i,
  input  logic                rst_ni,
  input  logic [DataW-1:0]    data_i,
  input  logic [IdW-1:0]      id_i,
  input  logic                last_i,
  input  logic                en_i,
  output resp_t               out_o,
  output logic [$bits(pkt_t)-1:0] raw_o
);
  pkt_t p;
  assign p = '{default: '0, id: id_i, data: data_i ^ {DataW{last_i}}};
  stage u_stage (.clk_i, .rst_ni, .in_i(p), .en_i, .out_o);
  assign raw_o = out_o.pkt;
endmodule
)v",
     R"v(module top (input clk_i, input rst_ni, input [11:0] data_i, input [2:0] id_i, input last_i, input en_i,
  output reg [16:0] out_o, output [15:0] raw_o);
  always @(posedge clk_i or negedge rst_ni)
    if (!rst_ni) out_o <= {1'b0, 3'b0, 1'b1, 12'hfff};
    else if (en_i) out_o <= {(data_i ^ {12{last_i}}) != 12'd0, id_i + 1'b1, 1'b0, data_i ^ {12{last_i}}};
  assign raw_o = out_o[15:0];
endmodule
)v",
     true, "rst_ni 0", "if (!rst_ni) out_o <= {1'b0, 3'b0, 1'b1, 12'hfff};",
     "if (!rst_ni) out_o <= {1'b0, 3'b0, 1'b0, 12'hfff};"},
    // Recursive automatic functions bounded by their arguments: a leading-zero count and a parity tree
    // over halves, a factorial in a localparam.
    {"rec_fn", R"v(// Recursive automatic functions bounded by parameters: a leading-zero count by halves, a
// parity tree, a factorial in a localparam.
module top #(parameter int W = 16) (
  input  logic [W-1:0] a,
  output logic [$clog2(W):0] lz,
  output logic par,
  output logic [31:0] f
);
  function automatic int unsigned clz(input logic [W-1:0] v, input int lo, input int n);
    int unsigned l, r;
    if (n == 1) return v[lo] ? 0 : 1;
    l = clz(v, lo + n/2, n - n/2);
    r = clz(v, lo, n/2);
    return (l == n - n/2) ? l + r : l;
  endfunction
  function automatic logic ptree(input logic [W-1:0] v, input int lo, input int n);
    if (n == 1) return v[lo];
    return ptree(v, lo, n/2) ^ ptree(v, lo + n/2, n - n/2);
  endfunction
  function automatic int fact(input int n);
    return (n <= 1) ? 1 : n * fact(n - 1);
  endfunction
  localparam int F = fact(W / 4 + 2);
  assign lz = clz(a, 0, W);
  assign par = ptree(a, 0, W);
  assign f = F;
endmodule
)v",
     R"v(module top (input [15:0] a, output reg [4:0] lz, output par, output [31:0] f);
  integer i; reg done;
  always @* begin
    lz = 0; done = 0;
    for (i = 15; i >= 0; i = i - 1) if (!done) begin if (a[i]) done = 1; else lz = lz + 1; end
  end
  assign par = ^a;
  assign f = 720;
endmodule
)v",
     false, "", "assign par = ^a;",
     "assign par = ~^a;"},
    // always_ff with priority if and unique0 case; `$countones`, `$onehot`, `$onehot0`, `$bits`,
    // `$high` and `$low`.
    {"prio_ff", R"v(// always_ff with priority if and unique0 case; $countones, $onehot, $onehot0, $bits, $high, $low.
module top #(parameter int W = 6) (
  input  logic         clk,
  input  logic         rst_n,
  input  logic [W-1:0] v,
  input  logic [1:0]   mode,
  output logic [$clog2(W+1)-1:0] ones,
  output logic         oh, oh0,
  output logic [7:0]   info,
  output logic [W-1:0] q
);
  assign ones = $countones(v);
  assign oh = $onehot(v);
  assign oh0 = $onehot0(v);
  assign info = {4'($bits(v)), 4'($high(v) - $low(v))};
  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) q <= '0;
    else priority if (oh) q <= v;
    else if (mode == 2'd1) q <= q + 1'b1;
    else if (mode[1]) begin
      unique0 case (mode[0])
        1'b0: q <= q >> 1;
        1'b1: q <= {q[W-2:0], q[W-1]};
      endcase
    end
  end
endmodule
)v",
     R"v(module top (input clk, input rst_n, input [5:0] v, input [1:0] mode, output [2:0] ones, output oh, output oh0, output [7:0] info, output reg [5:0] q);
  assign ones = v[0] + v[1] + v[2] + v[3] + v[4] + v[5];
  assign oh = ones == 3'd1;
  assign oh0 = ones <= 3'd1;
  assign info = {4'd6, 4'd5};
  always @(posedge clk or negedge rst_n) begin
    if (!rst_n) q <= 6'd0;
    else if (oh) q <= v;
    else if (mode == 2'd1) q <= q + 1'b1;
    else if (mode[1]) begin
      if (mode[0]) q <= {q[4:0], q[5]}; else q <= q >> 1;
    end
  end
endmodule
)v",
     true, "rst_n 0", "else if (mode == 2'd1) q <= q + 1'b1;",
     "else if (mode == 2'd1) q <= q - 1'b1;"},
};

// Proves the cores of a table and refutes each changed reference.
void ProveCores(const Core *cores, size_t count)
{
    std::vector<ProofDesign> designs;
    std::vector<ReferenceChange> changes;
    for (size_t i = 0; i < count; i++) {
        const Core &c = cores[i];
        ProofDesign d;
        d.name = c.name;
        d.source = c.source;
        d.reference = c.reference ? c.reference : c.source;
        d.has_state = c.has_state;
        d.first_cycle = c.reset;
        designs.push_back(d);
        changes.push_back({c.change_from, c.change_to});
    }
    ExpectProvenAndChangesRefuted(designs, changes);
}

TEST(Hdlx2ElaborateCores, CoresProvenAndChangedReferencesRefuted)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ProveCores(kCores, sizeof kCores / sizeof kCores[0]);
}

TEST(Hdlx2ElaborateCores, StyleCoresProvenAndChangedReferencesRefuted)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ProveCores(kStyleCores, sizeof kStyleCores / sizeof kStyleCores[0]);
}

}  // namespace
