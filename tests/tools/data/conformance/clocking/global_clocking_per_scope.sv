// One global clocking block per scope: the unit's own, one in each generate block beside a
// default and a plain clocking block, and one in an interface; $global_clock reads the one
// in force.
interface gcs_if (input logic clk);
  global clocking gcs_ig @(posedge clk); endclocking
endinterface
module gcs_m #(parameter int N = 2) (input logic clk, fast, a);
  global clocking gcs_g @(posedge clk); endclocking
  default clocking gcs_d @(posedge clk); endclocking
  clocking gcs_c @(negedge clk); endclocking
  gcs_if bus (clk);
  for (genvar i = 0; i < N; i++) begin : lane
    global clocking gcs_lg @(posedge fast); endclocking
  end
  if (N > 1) begin : wide
    global clocking @(negedge fast); endclocking
  end
  a_held: assert property (@($global_clock) a |=> a);
endmodule
