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

TEST(Hdlx2ElaborateCores, CoresProvenAndChangedReferencesRefuted)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    std::vector<ProofDesign> designs;
    std::vector<ReferenceChange> changes;
    for (const Core &c : kCores) {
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

}  // namespace
