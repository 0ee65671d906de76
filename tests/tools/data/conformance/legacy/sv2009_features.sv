// mode: sv2009
// Features new in the 2009 edition under that dialect: let, checkers, global clocking, unique0, strong and weak, and until forms.
checker lg09_chk (logic a, event e);
  a_hold: assert property (@e a |=> a);
endchecker
module lg09_feats (input logic clk, a, b);
  let both = a && b;
  global clocking @(posedge clk); endclocking
  logic y;
  always_comb begin
    y = 0;
    unique0 case ({a, b})
      2'b11: y = both;
    endcase
  end
  assert property (@(posedge clk) strong(a ##[1:3] b));
  assert property (@(posedge clk) a s_until_with b);
  lg09_chk c (a, posedge clk);
endmodule
