// mode: v95
// A post-layout style netlist of a small timer block as an older flow writes it: port lists
// with the declarations after the header, parameters changed by defparam through instance
// paths, named port connections of concatenations, selects and constants, escaped names with
// brackets, slashes and dots in them, and a test bench reaching into the hierarchy.
module nl_and2 (Z, A, B);
  output Z;
  input A, B;
  parameter DELAY = 1;
  and #(DELAY) g (Z, A, B);
endmodule

module nl_xor2 (Z, A, B);
  output Z;
  input A, B;
  parameter DELAY = 1;
  xor #(DELAY) g (Z, A, B);
endmodule

module nl_mux2 (Z, S, A, B);
  output Z;
  input S, A, B;
  wire sn, a1, b1;
  not (sn, S);
  and (a1, A, sn), (b1, B, S);
  or (Z, a1, b1);
endmodule

module nl_dffr (Q, QN, CK, D, RN);
  output Q, QN;
  input CK, D, RN;
  reg Q;
  parameter INIT = 1'b0;
  initial Q = INIT;
  always @(posedge CK or negedge RN)
    if (!RN) Q <= 1'b0;
    else Q <= D;
  assign QN = ~Q;
endmodule

module nl_counter4 (q, clk, rst_n, en);
  output [3:0] q;
  input clk, rst_n, en;
  wire [3:0] q;
  wire [3:0] d, carry;
  wire \n$12 , \carry[0]/buf ;

  nl_and2 u_c0 (.Z(carry[0]), .A(en), .B(q[0]));
  nl_and2 u_c1 (.Z(carry[1]), .A(carry[0]), .B(q[1]));
  nl_and2 u_c2 (.Z(carry[2]), .A(carry[1]), .B(q[2]));
  buf (\carry[0]/buf , carry[0]);
  nl_xor2 u_x0 (.Z(d[0]), .A(q[0]), .B(en));
  nl_xor2 u_x1 (.Z(d[1]), .A(q[1]), .B(\carry[0]/buf ));
  nl_xor2 u_x2 (.Z(d[2]), .A(q[2]), .B(carry[1]));
  nl_xor2 u_x3 (.Z(d[3]), .A(q[3]), .B(carry[2]));
  assign \n$12 = carry[2] & q[3];
  assign carry[3] = \n$12 ;

  nl_dffr \q_reg[0] (.Q(q[0]), .QN(), .CK(clk), .D(d[0]), .RN(rst_n));
  nl_dffr \q_reg[1] (.Q(q[1]), .QN(), .CK(clk), .D(d[1]), .RN(rst_n));
  nl_dffr \q_reg[2] (.Q(q[2]), .QN(), .CK(clk), .D(d[2]), .RN(rst_n));
  nl_dffr \q_reg[3] (.Q(q[3]), .QN(), .CK(clk), .D(d[3]), .RN(rst_n));
endmodule

module nl_cmp4 (eq, a, b);
  output eq;
  input [3:0] a, b;
  wire [3:0] diff;
  nl_xor2 x0 (diff[0], a[0], b[0]);
  nl_xor2 x1 (diff[1], a[1], b[1]);
  nl_xor2 x2 (diff[2], a[2], b[2]);
  nl_xor2 x3 (diff[3], a[3], b[3]);
  nor (eq, diff[0], diff[1], diff[2], diff[3]);
endmodule

module nl_timer (irq, cnt, clk, rst_n, en, limit, sel_alt);
  output irq;
  output [3:0] cnt;
  input clk, rst_n, en, sel_alt;
  input [3:0] limit;
  wire hit, hit_d, \irq~int ;
  wire [3:0] alt_limit;

  nl_counter4 \core/cnt (.q(cnt), .clk(clk), .rst_n(rst_n & ~hit_d), .en(en));
  nl_mux2 m0 (.Z(alt_limit[0]), .S(sel_alt), .A(limit[0]), .B(1'b1));
  nl_mux2 m1 (.Z(alt_limit[1]), .S(sel_alt), .A(limit[1]), .B(1'b1));
  nl_mux2 m2 (.Z(alt_limit[2]), .S(sel_alt), .A(limit[2]), .B(1'b1));
  nl_mux2 m3 (.Z(alt_limit[3]), .S(sel_alt), .A(limit[3]), .B(1'b0));
  nl_cmp4 \core/cmp (.eq(hit), .a(cnt), .b({alt_limit[3:1], alt_limit[0]}));
  nl_dffr #(1'b0) \hit_reg.d (.Q(hit_d), .QN(\irq~int ), .CK(clk), .D(hit), .RN(rst_n));
  assign irq = ~\irq~int ;
endmodule

// The slower corner for the whole block, set from outside the design.
module nl_corner;
  defparam nl_tb.dut.\core/cnt .u_c0.DELAY = 2;
  defparam nl_tb.dut.\core/cnt .u_x3.DELAY = 3,
           nl_tb.dut.\core/cmp .x0.DELAY = 2;
endmodule

module nl_tb;
  reg clk, rst_n, en, sel_alt;
  reg [3:0] limit;
  wire irq;
  wire [3:0] cnt;
  integer cycles;

  nl_timer dut (.irq(irq), .cnt(cnt), .clk(clk), .rst_n(rst_n), .en(en), .limit(limit), .sel_alt(sel_alt));
  nl_corner corner ();
  defparam dut.\hit_reg.d .INIT = 1'b0;

  initial begin
    clk = 1'b0;
    forever #5 clk = ~clk;
  end

  initial begin
    rst_n = 1'b0;
    en = 1'b0;
    sel_alt = 1'b0;
    limit = 4'd9;
    cycles = 0;
    #12 rst_n = 1'b1;
    en = 1'b1;
    repeat (30) @(posedge clk) begin
      cycles = cycles + 1;
      if (dut.\core/cnt .\q_reg[3] .Q !== cnt[3])
        $display("mismatch at cycle %0d", cycles);
    end
    sel_alt = 1'b1;
    @(posedge irq);
    $display("irq after %0d cycles, hit=%b count=%h", cycles, dut.hit, dut.\core/cnt .q);
    $finish;
  end
endmodule
