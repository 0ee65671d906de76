`include "gh_defs.vh"
// A bank of synchronisers for asynchronous pin inputs.
module gh_sync (clk, rst_n, d, q);
  parameter W = 8;
  input clk, rst_n;
  input [W-1:0] d;
  output [W-1:0] q;
  (* ASYNC_REG = "TRUE" *) reg [W-1:0] stage [0:`GH_SYNC_STAGES-1];
  integer s;
  always @(posedge clk or negedge rst_n)
    if (!rst_n)
      for (s = 0; s < `GH_SYNC_STAGES; s = s + 1) stage[s] <= {W{1'b0}};
    else begin
      stage[0] <= d;
      for (s = 1; s < `GH_SYNC_STAGES; s = s + 1) stage[s] <= stage[s-1];
    end
  assign q = stage[`GH_SYNC_STAGES-1];
endmodule
