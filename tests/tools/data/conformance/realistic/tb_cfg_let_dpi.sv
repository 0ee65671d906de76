// A test bench top chosen by configurations: the design under test is built from a gate-level
// and an RTL version of a cell, picked per instance, per cell and by library list, with
// parameter overrides through use clauses; checks written with let declarations that take
// arguments with defaults and types; and a C reference model reached through a context task
// that calls back into exported SystemVerilog functions and tasks.
package tl_pkg;
  let max2(a, b) = a > b ? a : b;
  let in_range(v, lo = 0, hi = 255) = v >= lo && v <= hi;
  let parity(logic [7:0] v) = ^v;
  let word_of(bit [31:0] w, int unsigned i) = w[i * 8 +: 8];

  typedef struct packed {
    logic [7:0] a, b;
  } tl_pair_t;
endpackage

module tl_adder #(parameter int W = 8) (input logic [W-1:0] a, b, output logic [W:0] s);
  assign s = a + b;
endmodule

module tl_adder_gates #(parameter int W = 8) (input logic [W-1:0] a, b, output logic [W:0] s);
  wire [W:0] c;
  assign c[0] = 1'b0;
  for (genvar i = 0; i < W; i++) begin : g_bit
    wire t;
    xor (t, a[i], b[i]);
    xor (s[i], t, c[i]);
    assign c[i + 1] = (a[i] & b[i]) | (t & c[i]);
  end
  assign s[W] = c[W];
endmodule

module tl_dut #(parameter int W = 8) (input logic clk, input logic [W-1:0] a, b, output logic [W:0] s0, s1);
  tl_adder #(.W(W)) u_add0 (.a, .b, .s(s0));
  tl_adder #(.W(W)) u_add1 (.a(b), .b(a), .s(s1));
endmodule

module tl_tb;
  import tl_pkg::*;

  logic clk = 1'b0;
  logic [7:0] a, b;
  logic [8:0] s0, s1;
  int errors;
  tl_pair_t pair;

  import "DPI-C" context task tl_c_run(input int n);
  import "DPI-C" function void tl_c_note(input string msg, input int code);
  import "DPI-C" pure function int unsigned tl_c_add(input int unsigned x, input int unsigned y);
  export "DPI-C" function tl_sv_apply;
  export "DPI-C" task tl_sv_tick;
  export "DPI-C" tl_sv_result = function tl_result;

  tl_dut #(.W(8)) dut (.clk, .a, .b, .s0, .s1);

  always #5 clk = ~clk;

  function void tl_sv_apply(input int x, input int y);
    a = x[7:0];
    b = y[7:0];
    pair = '{a: a, b: b};
  endfunction

  task tl_sv_tick(input int n);
    repeat (n) @(posedge clk);
  endtask

  function int tl_result();
    return int'(s0);
  endfunction

  let sum_ok(x, y, s) = s == x + y;

  always @(negedge clk) begin
    if (!sum_ok(a, b, s0) || s0 != s1) errors++;
    if (!in_range(s0, , 510)) errors++;
    if (parity(a) != ^a) errors++;
    if (max2(a, b) < a) errors++;
    if (word_of({pair, pair}, 1) != pair.b) errors++;
    if (tl_c_add(a, b) != s0) tl_c_note($sformatf("C sum differs for %0d + %0d", a, b), 3);
  end

  initial begin
    tl_c_run(16);
    $display("%s with %0d errors", errors == 0 ? "passed" : "failed", errors);
    $finish;
  end
endmodule

config tl_cfg_rtl;
  design work.tl_tb;
  default liblist work;
endconfig

config tl_cfg_gates;
  design work.tl_tb;
  default liblist gates work;
  cell tl_adder use gates.tl_adder_gates;
  instance tl_tb.dut.u_add1 use work.tl_adder;
endconfig

config tl_cfg_mixed;
  localparam WIDTH = 8;
  design work.tl_tb;
  default liblist work gates;
  instance tl_tb.dut use #(.W(WIDTH));
  instance tl_tb.dut.u_add0 liblist gates;
  instance tl_tb.dut.u_add1 use work.tl_adder_gates #(.W(WIDTH));
  cell tl_adder_gates liblist gates work;
endconfig

config tl_cfg_dut;
  design work.tl_dut;
  default liblist gates work;
  instance tl_dut.u_add0 use tl_adder_gates;
endconfig

config tl_cfg_nested;
  design tl_tb;
  instance tl_tb.dut use work.tl_cfg_dut:config;
endconfig
