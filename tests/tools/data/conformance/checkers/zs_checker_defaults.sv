// Checkers with formals defaulting to the inferred clock and disable condition, formals of
// typed and untyped kinds, checker variables, instantiated from modules and procedures.
checker zs_cd_onehot (logic [3:0] sig, event clk = $inferred_clock,
                      untyped rst = $inferred_disable, int max_gap = 2);
  logic [3:0] last;
  default clocking @clk; endclocking
  default disable iff rst;
  always_ff @clk last <= sig;
  a_onehot : assert property ($onehot0(sig));
  a_gap : assert property (sig != last |-> ##[1:max_gap] sig == last);
endchecker

module zs_cd_top (input logic clk, rst, input logic [3:0] st);
  localparam int GAP = 3;
  default clocking cb @(posedge clk); endclocking
  default disable iff (rst);
  zs_cd_onehot c1 (st);
  zs_cd_onehot c2 (.sig(st), .max_gap(GAP));
  zs_cd_onehot c3 (st, negedge clk, 1'b0, GAP + 1);
  always @(posedge clk) begin
    zs_cd_onehot c4 (st);
  end
endmodule
