// Verilog-2001 structure and a testbench: an include file, macros with arguments,
// `ifdef/`elsif chains, gate and UDP instances, defparam, specify paths, named blocks with
// disable, fork/join, events, loops and system tasks.
`include "bus_defs.vh"
`include "bus_defs.vh"
`default_nettype wire
`define SIM_LEVEL 2

primitive mux2_udp (y, s, a, b);
  output y;
  input s, a, b;
  table
  // s a b : y
     0 0 ? : 0;
     0 1 ? : 1;
     1 ? 0 : 0;
     1 ? 1 : 1;
     x 0 0 : 0;
     x 1 1 : 1;
  endtable
endprimitive

primitive latch_udp (q, en, d);
  output q;
  reg q;
  input en, d;
  initial q = 1'b0;
  table
     1 0 : ? : 0;
     1 1 : ? : 1;
     0 ? : ? : -;
  endtable
endprimitive

module full_adder (a, b, cin, s, cout);
  input a, b, cin;
  output s, cout;
  wire t1, t2, t3;
  xor #1 g1 (t1, a, b);
  xor #1 g2 (s, t1, cin);
  and #(1, 2) g3 (t2, a, b), g4 (t3, t1, cin);
  or g5 (cout, t2, t3);
  specify
    (a, b, cin *> s) = (2, 3);
    (a => cout) = 1.5;
    specparam tSETUP = 0.5;
  endspecify
endmodule

module ripple_adder (a, b, cin, s, cout);
  parameter N = `BUS_W;
  input [N-1:0] a, b;
  input cin;
  output [N-1:0] s;
  output cout;
  wire [N:0] c;
  assign c[0] = cin;
  assign cout = c[N];
  genvar i;
  generate
    for (i = 0; i < N; i = i + 1) begin : bit_slice
      full_adder fa (.a(a[i]), .b(b[i]), .cin(c[i]), .s(s[i]), .cout(c[i+1]));
    end
  endgenerate
endmodule

module bus_mux (sel, a, b, y, wired);
  input sel;
  input [3:0] a, b;
  output [3:0] y;
  output wired;
  wand wired;
  tri1 pulled;
  supply0 gnd;
  assign wired = a[0];
  assign wired = b[0];
  mux2_udp m0 (y[0], sel, a[0], b[0]);
  mux2_udp m1 (y[1], sel, a[1], b[1]);
  mux2_udp m2 [1:0] (y[3:2], sel, a[3:2], b[3:2]);
  bufif1 (pulled, gnd, sel);
endmodule

module counter (clk, rst, q);
  parameter WIDTH = 4;
  input clk, rst;
  output [WIDTH-1:0] q;
  reg [WIDTH-1:0] q;
  always @(posedge clk)
    if (rst) q <= {WIDTH{1'b0}};
    else q <= q + 1'b1;
endmodule

module tb;
  reg clk, rst;
  reg [7:0] a, b;
  reg cin;
  wire [7:0] s;
  wire cout;
  wire [3:0] count;
  reg [7:0] d_in;
  reg [7:0] d_out;
  integer errors, k;
  real ratio;
  time started;
  event done;
  reg [8*16:1] name;

  ripple_adder #(8) dut (a, b, cin, s, cout);
  counter cnt (.clk(clk), .rst(rst), .q(count));
  defparam cnt.WIDTH = 4;

  `REG_DFF(d_out, d_in, clk)

  function integer popcount;
    input [31:0] v;
    integer n;
    begin
      popcount = 0;
      for (n = 0; n < 32; n = n + 1)
        popcount = popcount + v[n];
    end
  endfunction

  function automatic integer fact;
    input integer n;
    fact = (n <= 1) ? 1 : n * fact(n - 1);
  endfunction

  task check_sum;
    input [7:0] x, y;
    input c;
    reg [8:0] expected;
    begin
      expected = x + y + c;
      #1;
      if ({cout, s} !== expected) begin
        errors = errors + 1;
        $display("mismatch: %h + %h + %b = %h, expected %h", x, y, c, {cout, s}, expected);
      end
    end
  endtask

  initial begin
    clk = 1'b0;
    forever #5 clk = ~clk;
  end

  initial begin : main
    errors = 0;
    rst = 1'b1;
    started = $time;
    name = "adder";
    ratio = 0.0;
    repeat (2) @(posedge clk);
    rst = 1'b0;
    for (k = 0; k < 64; k = k + 1) begin
      a = $random;
      b = $random;
      cin = k[0];
      check_sum(a, b, cin);
      if (errors > 4) disable main;
    end
    k = 0;
    while (k < 4) begin
      d_in = k * 3;
      @(negedge clk);
      k = k + 1;
    end
    fork
      begin #20 a = 8'hff; end
      begin #10 b = 8'h01; end
    join
`ifdef FAST_SIM
    $display("fast");
`elsif SIM_LEVEL
    ratio = errors / 64.0;
    $display("%0s: %0d errors (%f), popcount %0d, 5! = %0d, max %0d", name, errors, ratio,
             popcount(32'hf0f0), fact(5), `MAX(3, 7));
`else
    $display("plain");
`endif
    -> done;
  end

  always @(done) begin
    $display("finished after %t", $time - started);
    $finish;
  end
endmodule
`undef SIM_LEVEL
`default_nettype none
module after_none (input wire a, output wire y);
  assign y = a;
endmodule
`resetall
