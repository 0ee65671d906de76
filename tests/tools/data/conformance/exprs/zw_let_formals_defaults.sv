// let declarations with untyped and typed formals, default values that name items of the
// declaring scope, and calls that leave out, name or reorder the arguments.
module zw_l1_top(input logic [7:0] a, b, output logic [7:0] y1, y2, y3, output logic z);
  logic [7:0] bias = 8'd3;
  let add(x, y = bias) = x + y;
  let mask(logic [7:0] v, int unsigned n = 4) = v & ((8'd1 << n) - 8'd1);
  let both(bit p, bit q) = p && q;
  let max(x, y) = (x > y) ? x : y;
  assign y1 = add(a);
  assign y2 = mask(.v(b), .n(3));
  assign y3 = max(add(a, b), mask(b));
  assign z = both(.q(a[0]), .p(b[0]));
endmodule
