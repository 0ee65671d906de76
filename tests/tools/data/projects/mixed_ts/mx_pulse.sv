`default_nettype none
module mx_pulse (input wire logic clk, input wire logic lvl, output wire logic pulse);
  logic prev;
  always_ff @(posedge clk) prev <= lvl;
  assign pulse = lvl && !prev;
endmodule
`default_nettype wire
