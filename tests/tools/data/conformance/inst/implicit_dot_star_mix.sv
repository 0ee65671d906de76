// Implicit .name connections, .* with explicit overrides and with an unconnected override,
// positional connections with empty places, and named connections of expressions.
module in_ids_leaf (input logic [3:0] a, input logic b, output logic [3:0] y, output logic z);
  assign y = a;
  assign z = b;
endmodule
module in_ids_top;
  logic [3:0] a, y, y2;
  logic b, z, z2;
  in_ids_leaf u1 (.a, .b, .y, .z);
  in_ids_leaf u2 (.*, .y(y2), .z());
  in_ids_leaf u3 (.a(a + 4'd1), .*, .y(), .z(z2));
  in_ids_leaf u4 (a, , , );
  in_ids_leaf u5 (.a({b, b, b, b}), .b(1'b0), .y(), .z());
endmodule
