// Implicit connections: .name and .* connecting ports to same-named signals of matching
// types, .* with named overrides and an unconnected port, a .* instance of a unit with a
// parameterised-type port, and .name with an interface port.
interface zr_ic_if; logic req, gnt; endinterface

module zr_ic_leaf #(parameter type T = logic [3:0]) (input logic clk, input T d, output T q, zr_ic_if link);
  always_ff @(posedge clk) q <= d;
  assign link.gnt = link.req;
endmodule

module zr_ic_plain (input logic clk, rst, input logic [7:0] din, output logic [7:0] dout, output logic spare);
  always_ff @(posedge clk) dout <= rst ? '0 : din;
  assign spare = 1'b0;
endmodule

module zr_ic_top;
  logic clk, rst, spare;
  logic [7:0] din, dout, other, other2;
  logic [3:0] d, q;
  byte bd, bq;
  zr_ic_if link ();
  zr_ic_if link2 ();
  zr_ic_plain u1 (.*);
  zr_ic_plain u2 (.clk, .rst, .din, .dout(other), .spare());
  zr_ic_plain u3 (.*, .dout(other2), .spare());
  zr_ic_leaf u4 (.*);
  zr_ic_leaf #(.T(byte)) u5 (.clk, .d(bd), .q(bq), .link(link2));
endmodule
