module sd_filter
  import sd_cfg_pkg::*, sd_types_pkg::SAMPLE_W;
#(parameter int TAPS = 2)
(
  input  logic    clk,
  input  logic    rst_n,
  input  sample_t in,
  output sample_t out
);
  sample_t taps [TAPS];
  logic signed [SAMPLE_W+8:0] acc;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) foreach (taps[i]) taps[i] <= '0;
    else begin
      taps[0] <= in;
      for (int i = 1; i < TAPS; i++) taps[i] <= taps[i-1];
    end
  always_comb begin
    acc = '0;
    for (int i = 0; i < TAPS; i++) acc += taps[i] * COEFS[i];
  end
  assign out = sample_t'(acc >>> 3);
endmodule
