// mode: sv2009
// A checker library in the 2009 language: checkers with default clock and disable taken
// from the context, free variables constrained by assumptions, lets, global clocking with
// the global-clock sampled functions, strong and weak operators, followed-by, abort
// operators and a deferred assertion, instantiated in a design and from a procedure.
module s43_c9_arb (input logic clk, rst, input logic [2:0] req, output logic [2:0] gnt);
  always_ff @(posedge clk)
    if (rst) gnt <= '0;
    else if (gnt == '0 || !(gnt & req))
      gnt <= req[0] ? 3'b001 : req[1] ? 3'b010 : req[2] ? 3'b100 : 3'b000;
endmodule

checker s43_c9_onehot0 (logic [2:0] sig, event clk = $inferred_clock, untyped rst = $inferred_disable);
  let ok(v) = $onehot0(v);
  a_oh : assert property (@clk disable iff (rst) ok(sig)) else $error("not one-hot: %b", sig);
endchecker

checker s43_c9_req_gnt (logic [2:0] req, logic [2:0] gnt, untyped depth = 4,
                        event clk = $inferred_clock, untyped rst = $inferred_disable);
  default clocking @clk; endclocking
  default disable iff (rst);
  rand bit [1:0] pick;
  m_pick : assume property ($stable(pick) || $past(gnt) != 0);
  genvar i;
  for (i = 0; i < 3; i++) begin : per_req
    a_served : assert property (req[i] |-> strong(##[0:depth] gnt[i]));
    a_weak : assert property (req[i] && !gnt[i] |=> weak(req[i] until gnt[i]));
    c_fast : cover property (req[i] #-# gnt[i]);
    c_later : cover property (req[i] #=# gnt[i]);
  end
  a_no_spur : assert property (accept_on (rst) (gnt != 0) |-> $past(req) != 0);
  a_pick : assert property (reject_on (gnt == 3'b111) pick <= 3);
endchecker

module s43_c9_gclk_props (input logic clk, rst, input logic [2:0] gnt);
  global clocking gc @(posedge clk); endclocking
  a_change : assert property (@($global_clock) disable iff (rst)
                              $changing_gclk(gnt) |-> $future_gclk(gnt) != $past_gclk(gnt) || 1);
  a_steady : assert property (@($global_clock) $steady_gclk(rst) or $changed_gclk(rst));
  c_rise : cover property (@($global_clock) $rising_gclk(gnt[0]) ##1 $falling_gclk(gnt[0]));
  always_comb begin
    d_known : assert #0 (!$isunknown(gnt)) else $error("unknown grant");
  end
endmodule

module tb_s43_sv2009_chk_lib;
  logic clk = 0, rst = 1;
  logic [2:0] req = '0, gnt;
  always #5 clk = ~clk;
  s43_c9_arb dut (.*);
  s43_c9_gclk_props u_props (.*);

  default clocking cb @(posedge clk); endclocking
  default disable iff (rst);

  s43_c9_onehot0 u_oh (gnt);
  s43_c9_req_gnt u_rg (req, gnt, 6);

  always @(posedge clk) begin
    s43_c9_onehot0 u_oh_proc (req & gnt, posedge clk, rst);
  end

  initial begin
    ##2 rst = 0;
    repeat (20) begin
      @(negedge clk);
      req = 3'($urandom);
    end
    ##4;
    $finish;
  end
endmodule
