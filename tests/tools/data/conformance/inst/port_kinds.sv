module in_ports_kinds (
  input wire a,
  input var logic b,
  input logic signed [3:0] c,
  output reg d,
  output logic [1:0] e = 2'b0,
  inout tri f,
  ref int g,
  input int h [2],
  output bit [3:0] i [2]
);
  assign f = a ? 1'bz : 1'b0;
  always_comb d = b;
  always_comb i[0] = h[0];
  always_comb i[1] = c;
endmodule
module in_nonansi_kinds (a, b, c, .ext(d), {e, f});
  input a;
  output b;
  inout c;
  input d;
  input e, f;
  reg b;
  always @(a) b = a;
endmodule
