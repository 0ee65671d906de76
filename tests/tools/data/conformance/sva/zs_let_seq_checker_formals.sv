// let and sequence formals shadow outer names; checker formals and their defaults refer to
// the instantiating scope.
module zs_lf_top (input logic clk, input logic [7:0] a, b);
  logic [7:0] x, y;
  int depth = 2;
  let sum(x, y = b) = x + y;
  let twice(a) = a * 2;
  sequence s_rise(x, int y = 1);
    x ##y !x;
  endsequence
  property p_hold(a, b);
    @(posedge clk) a |-> ##1 b;
  endproperty
  assign x = sum(a);
  assign y = twice(b) + sum(a, y);
  a1 : assert property (@(posedge clk) s_rise(a[0]));
  a2 : assert property (p_hold(a[1], b[1]));
  checker zs_lf_chk (logic sig, event ev = $inferred_clock, int n = depth);
    a3 : assert property (@ev sig |-> ##[1:2] !sig);
  endchecker
  zs_lf_chk u1 (a[2], posedge clk);
  zs_lf_chk u2 (.sig(b[0]), .ev(negedge clk), .n(3));
endmodule
