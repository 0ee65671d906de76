module ba_top (
  input  logic       clk,
  input  logic       rst_n,
  input  logic [3:0] req,
  input  logic       ret,
  output logic [3:0] gnt
);
  logic avail;
  logic [3:0] masked;
  assign masked = avail ? req : 4'b0;
  ba_arb #(.N(4)) u_arb (.clk, .rst_n, .req(masked), .gnt);
  ba_credit #(.MAX(3)) u_cred (.clk, .rst_n, .take(|gnt), .give(ret), .avail);
endmodule
