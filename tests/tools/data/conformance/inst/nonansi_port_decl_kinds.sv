// Non-ANSI port declarations of every kind: interface ports with and without a modport, nets
// of a kind with a range, output reg signed, inout tri, output integer, input var and ref.
interface in_nonansi_kinds_if; logic v; modport mp (input v); endinterface
module in_nonansi_kinds_leaf (b, c, d, e, f, g, h, k);
  in_nonansi_kinds_if.mp b;
  in_nonansi_kinds_if c;
  input wire [3:0] d;
  output reg signed [3:0] e;
  inout tri f;
  output integer g;
  input var logic [1:0] h;
  ref int k;
  always_comb e = d + b.v + c.v + h;
  initial g = k;
endmodule
module in_nonansi_kinds_top;
  in_nonansi_kinds_if i1 (), i2 ();
  wire [3:0] d;
  wire [3:0] e;
  wire f;
  integer g;
  logic [1:0] h;
  int k;
  in_nonansi_kinds_leaf u (i1.mp, i2, d, e, f, g, h, k);
endmodule
