checker as_chk_onehot (logic [3:0] sig, event clk, untyped en = 1'b1);
  default clocking @clk; endclocking
  let ok(x) = $onehot0(x);
  a_oh: assert property (en |-> ok(sig));
  logic seen = 1'b0;
  always_ff @clk seen <= seen | (|sig);
  cover property (seen);
endchecker
checker as_chk_simple (a, b);
  assert property (@(a) b);
endchecker
module as_chk_user (input logic clk, input logic [3:0] s, input logic e);
  as_chk_onehot u_chk (s, posedge clk, e);
  as_chk_onehot u_chk2 (.sig(s), .clk(posedge clk));
  let both(a, b) = a && b;
  always_comb assert (both(1, 1));
  checker local_chk (logic x);
    assert property (@(posedge x) 1);
  endchecker
  local_chk lc (e);
endmodule
