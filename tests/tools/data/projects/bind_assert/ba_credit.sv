module ba_credit #(parameter int MAX = 7) (
  input  logic clk,
  input  logic rst_n,
  input  logic take,
  input  logic give,
  output logic avail
);
  logic [$clog2(MAX+1)-1:0] credits;
  assign avail = credits != 0;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) credits <= MAX[$bits(credits)-1:0];
    else credits <= credits + (give ? 1'b1 : 1'b0) - (take && avail ? 1'b1 : 1'b0);
endmodule
