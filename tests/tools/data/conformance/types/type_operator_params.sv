// The type operator on expressions and types, type parameters with defaults and overrides,
// type comparisons in generate conditions and case, and types of parameter defaults.
module ty_type_leaf #(parameter type T = logic [3:0], parameter T INIT = '0) (output T q);
  assign q = INIT;
endmodule
module ty_type_ops;
  logic [7:0] a;
  typedef type(a) byte_like_t;
  var type(a + 1'b1) wider;
  byte_like_t b;
  ty_type_leaf #(.T(byte_like_t), .INIT(8'h3c)) u1 (.q(b));
  int i2;
  logic [3:0] q3;
  ty_type_leaf #(int, 5) u2 (i2);
  ty_type_leaf u3 (.q(q3));

  if (type(a) == type(logic [7:0])) begin : same
    localparam bit MATCH = 1;
  end
  initial begin
    case (type(b))
      type(logic [7:0]): wider = 1;
      type(int), type(shortint): wider = 2;
      default: wider = 0;
    endcase
    if (type(wider) != type(a)) $display("%0d", $bits(type(a)));
  end
endmodule
