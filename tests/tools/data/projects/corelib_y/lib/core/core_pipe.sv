module core_pipe #(parameter int W = 8, parameter int STAGES = 1) (
  input  logic         clk,
  input  logic         rst_n,
  input  logic [W-1:0] d,
  output logic [W-1:0] q
);
  logic [W-1:0] stage [STAGES+1];
  assign stage[0] = d;
  for (genvar s = 0; s < STAGES; s++) begin : g_s
    core_reg #(.W(W)) u_r (.clk, .rst_n, .d(stage[s]), .q(stage[s+1]));
  end
  assign q = stage[STAGES];
endmodule
