// Found through the library directory: no given file declares it.
module sd_meter
  import sd_types_pkg::*;
  import sd_hist_pkg::*;
(
  input  logic       clk,
  input  logic       rst_n,
  input  sample_t    in,
  output logic [3:0] level
);
  logic [3:0] peak;
  sd_peak_hold #(.W(4)) u_hold (.clk, .rst_n, .v(in[SAMPLE_W-1 -: 4]), .q(peak));
  assign level = peak;
`ifndef SYNTHESIS
  sd_hist #(8) hist = new;
  always @(posedge clk) hist.add(in);
`endif
endmodule
