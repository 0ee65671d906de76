// mode: v95
// A four-bit ripple-carry adder built from gates, its full adder cell with a specify block
// (paths, a state-dependent path, timing checks against a registered output), a carry-select
// variant from two such adders and a multiplexer, a two-level carry-lookahead adder, a table flop
// and a bench comparing each with '+'.
`timescale 1ns / 10ps
`celldefine
module ol_ga_half (a, b, s, c);
  input a, b;
  output s, c;
  xor #(1, 1) (s, a, b);
  and #(1, 1) (c, a, b);
  specify
    (a, b *> s) = (1.0, 1.0);
    (a, b *> c) = (0.8, 0.9);
  endspecify
endmodule
`endcelldefine
`celldefine
module ol_ga_full (a, b, ci, s, co);
  input a, b, ci;
  output s, co;
  wire s1, c1, c2;
  ol_ga_half h1 (a, b, s1, c1);
  ol_ga_half h2 (s1, ci, s, c2);
  or #(1, 1) (co, c1, c2);
  specify
    specparam tAS = 2.1, tCS = 1.2, tACO = 1.9:2.0:2.4, tCCO = 1.0;
    (a => s) = tAS;
    (b => s) = tAS;
    (ci => s) = tCS;
    if (a ^ b) (ci => co) = tCCO;
    if (!(a ^ b)) (ci => co) = (0.5, 0.5);
    (a, b *> co) = tACO;
  endspecify
endmodule
`endcelldefine
module ol_ga_mux2 (sel, a, b, y);
  input sel, a, b;
  output y;
  wire ns, t1, t2;
  not (ns, sel);
  and (t1, a, ns);
  and (t2, b, sel);
  or (y, t1, t2);
endmodule
module ol_ga_rca4 (a, b, ci, s, co);
  input [3:0] a, b;
  input ci;
  output [3:0] s;
  output co;
  wire [2:0] c;
  ol_ga_full f0 (a[0], b[0], ci, s[0], c[0]);
  ol_ga_full f1 (a[1], b[1], c[0], s[1], c[1]);
  ol_ga_full f2 (a[2], b[2], c[1], s[2], c[2]);
  ol_ga_full f3 (a[3], b[3], c[2], s[3], co);
endmodule
module ol_ga_csa8 (a, b, s, co);
  input [7:0] a, b;
  output [7:0] s;
  output co;
  wire [3:0] hi0, hi1;
  wire c_lo, co0, co1;
  ol_ga_rca4 lo (a[3:0], b[3:0], 1'b0, s[3:0], c_lo);
  ol_ga_rca4 h0 (a[7:4], b[7:4], 1'b0, hi0, co0);
  ol_ga_rca4 h1 (a[7:4], b[7:4], 1'b1, hi1, co1);
  ol_ga_mux2 m [4:0] (c_lo, {co0, hi0}, {co1, hi1}, {co, s[7:4]});
endmodule
module ol_ga_reg (clk, d, q);
  input clk;
  input [8:0] d;
  output [8:0] q;
  reg [8:0] q;
  reg notifier;
  always @(posedge clk) q <= d;
  always @(notifier) q <= 9'bx;
  specify
    $setup(d, posedge clk, 1.5, notifier);
    $hold(posedge clk, d, 0.5, notifier);
    $width(posedge clk, 3, 0, notifier);
    $period(posedge clk, 10, notifier);
    (posedge clk => (q +: d)) = (1.0, 1.2);
  endspecify
endmodule
// A carry-lookahead group: generate and propagate per bit, the carries from them in two
// levels of gates, and the group's own generate and propagate for a second level.
module ol_ga_cla4 (a, b, ci, s, gg, pg);
  input [3:0] a, b;
  input ci;
  output [3:0] s;
  output gg, pg;
  wire [3:0] g, p;
  wire [3:1] c;
  wire t10, t20, t21, t30, t31, t32, u1, u2, u3;
  and ga [3:0] (g, a, b);
  xor xa [3:0] (p, a, b);
  and (t10, p[0], ci);
  or (c[1], g[0], t10);
  and (t20, p[1], p[0], ci);
  and (t21, p[1], g[0]);
  or (c[2], g[1], t21, t20);
  and (t30, p[2], p[1], p[0], ci);
  and (t31, p[2], p[1], g[0]);
  and (t32, p[2], g[1]);
  or (c[3], g[2], t32, t31, t30);
  xor xs [3:0] (s, p, {c, ci});
  and (pg, p[3], p[2], p[1], p[0]);
  and (u1, p[3], g[2]);
  and (u2, p[3], p[2], g[1]);
  and (u3, p[3], p[2], p[1], g[0]);
  or (gg, g[3], u1, u2, u3);
  specify
    (a, b, ci *> s) = (2.5, 2.8);
    (a, b *> gg, pg) = 1.6;
  endspecify
endmodule
module ol_ga_cla8 (a, b, s, co);
  input [7:0] a, b;
  output [7:0] s;
  output co;
  wire g0, p0, g1, p1, c4, t;
  ol_ga_cla4 lo (a[3:0], b[3:0], 1'b0, s[3:0], g0, p0);
  buf (c4, g0);
  ol_ga_cla4 hi (a[7:4], b[7:4], c4, s[7:4], g1, p1);
  and (t, p1, g0);
  or (co, g1, t);
endmodule
// A D flop as a table, with an asynchronous clear, for the registered result.
primitive ol_ga_dff_udp (q, clk, d, clr);
  output q;
  reg q;
  input clk, d, clr;
  table
  // clk d clr : q : q+
     ?    ?  0  : ? : 0;
     ?    ?  *  : 0 : 0;
     r    0  1  : ? : 0;
     r    1  1  : ? : 1;
     f    ?  1  : ? : -;
     ?    *  1  : ? : -;
  endtable
endprimitive
module ol_ga_ureg (clk, clr, d, q);
  input clk, clr;
  input [8:0] d;
  output [8:0] q;
  ol_ga_dff_udp bits [8:0] (q, clk, d, clr);
endmodule
module ol_ga_bench;
  reg [3:0] a4, b4;
  reg ci;
  wire [3:0] s4;
  wire co4;
  reg [7:0] a8, b8;
  wire [7:0] s8;
  wire co8;
  reg clk;
  wire [8:0] q;
  integer i, j, errors;
  ol_ga_rca4 rca (a4, b4, ci, s4, co4);
  ol_ga_csa8 csa (a8, b8, s8, co8);
  wire [7:0] l8;
  wire col8;
  wire [8:0] uq;
  reg clr;
  ol_ga_reg r (clk, {co8, s8}, q);
  ol_ga_cla8 cla (a8, b8, l8, col8);
  ol_ga_ureg ur (clk, clr, {col8, l8}, uq);
  initial clk = 0;
  always #10 clk = ~clk;
  initial begin
    errors = 0;
    clr = 0;
    #1 clr = 1;
    for (i = 0; i < 16; i = i + 1)
      for (j = 0; j < 16; j = j + 3) begin
        a4 = i; b4 = j; ci = i[0];
        #20;
        if ({co4, s4} !== i + j + i % 2) begin
          errors = errors + 1;
          $display("FAILED rca %0d + %0d + %0d = %0d", i, j, i % 2, {co4, s4});
        end
      end
    for (i = 0; i < 256; i = i + 37) begin
      a8 = i; b8 = 255 - i / 2;
      #40;
      if ({co8, s8} !== a8 + b8) begin
        errors = errors + 1;
        $display("FAILED csa %0d + %0d = %0d", a8, b8, {co8, s8});
      end
      if ({col8, l8} !== a8 + b8) begin
        errors = errors + 1;
        $display("FAILED cla %0d + %0d = %0d", a8, b8, {col8, l8});
      end
      @(posedge clk) #5;
      if (q !== {co8, s8} || uq !== {col8, l8}) errors = errors + 1;
    end
    if (errors == 0) $display("PASSED");
    $finish;
  end
endmodule
