// Connections by .name, by .* with overrides, and implicit .name() left open.
module in_dn_leaf (input logic clk, input logic [7:0] data, output logic [7:0] q, output logic err);
  always_ff @(posedge clk) q <= data;
  assign err = 0;
endmodule
module in_dot_name;
  logic clk;
  logic [7:0] data, q, q2, other;
  logic err;
  in_dn_leaf a (.clk, .data, .q, .err());
  in_dn_leaf b (.*, .q(q2));
  in_dn_leaf c (.data(other), .q(other), .err(), .*);
endmodule
