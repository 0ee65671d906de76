// Header lists where one declaration continues over several names: parameters after a typed
// parameter keep its type, ranged and real ones theirs; ANSI ports after an output reg, an
// output integer and a signed input keep kind, type and sign; and an empty port list.
module zy_dhlc_params #(parameter integer P = 1, Q = 2, parameter real R = 2.0, S = 3.0,
                        parameter [3:0] T = 4'h3, U = 4'h4) ();
  initial #1 if (P + Q != 6 || S != 1.5 || R != 2.0 || U !== 4'h9 || T !== 4'h3) $display("FAILED params");
endmodule

module zy_dhlc_ports (output reg [3:0] a, b, output integer x, y, input wire signed [1:0] i, j);
  always @(i or j) begin
    a = i;
    b = j;
    x = i;
    y = j;
  end
endmodule

module zy_decl_header_lists_continue;
  wire [3:0] a, b;
  wire [31:0] x, y;
  zy_dhlc_params #(.Q(5), .S(1.5), .U(4'h9)) u ();
  zy_dhlc_ports v (a, b, x, y, 2'sb11, 2'sb01);
  initial #2 if (a !== 4'hf || b !== 4'h1 || x !== -1 || y !== 1) $display("FAILED ports");
  initial #3 $display("PASSED");
endmodule
