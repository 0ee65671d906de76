// Parameter overrides of Verilog 2001: by position with fewer values than parameters,
// by name with a parameter left out, with an expression of the parent's parameters, a
// defparam of a parameter given no override, and one of an instance of an array.
module zw_po1_sub (y);
  parameter A = 1, B = 2, C = 3;
  output [7:0] y;
  assign y = A + B + C;
endmodule
module zw_po1_top (y1, y2, y3);
  parameter W = 4;
  output [7:0] y1, y2, y3;
  zw_po1_sub #(5, W * 2) by_pos (y1);
  zw_po1_sub #(.C(W), .A(W - 1)) by_name (y2);
  zw_po1_sub plain (y3);
  defparam plain.B = 7;
  defparam by_name.B = W + 1;
endmodule
