// A checker with an initial procedure holding assertions and an event control, a final
// procedure with deferred checks, generate loops and conditions over a parameter formal, and
// instances in a generate loop of the module.
checker ch_gen_lanes (logic clk, logic [3:0] en, int LANES = 4);
  int ticks;
  initial begin
    @(posedge clk);
    a_start_known : assert (!$isunknown(en));
  end
  always_ff @(posedge clk) ticks <= ticks + 1;
  for (genvar i = 0; i < LANES; i++) begin : g_lane
    a_lane : assert property (@(posedge clk) en[i] |=> ##[0:3] !en[i]);
  end
  if (LANES > 2) begin : g_wide
    c_all : cover property (@(posedge clk) &en);
  end
  final begin
    a_ran : assert final (ticks > 0);
  end
endchecker
module ch_gen_lanes_top (input logic clk, input logic [3:0] en [2]);
  for (genvar k = 0; k < 2; k++) begin : g_inst
    ch_gen_lanes u_chk (clk, en[k], 4 - k);
  end
endmodule
