// The type operator in declarations, casts, comparisons and generate conditions, and type
// parameters whose defaults come from other parameters.
module zt_dt_type_operator #(parameter int W = 8, parameter type T = logic [W-1:0],
                             parameter type U = type(T)) (input T a, output U b);
  var type(a) copy;
  type(b) other;
  localparam bit SAME = type(T) == type(U);
  assign b = a;
  generate
    if (type(T) == type(logic [W-1:0])) begin : plain
      assign copy = a;
    end else begin : cast_it
      assign copy = T'(a);
    end
    if (type(U) != type(int)) begin : not_int
      initial other = U'(0);
    end
  endgenerate
  initial begin
    int n;
    n = $bits(type(a));
    if (type(copy) == type(T)) n++;
    n += SAME;
  end
endmodule

module zt_dt_type_operator_top;
  logic [7:0] x, y;
  int p, q;
  zt_dt_type_operator #(.W(8)) u0(.a(x), .b(y));
  zt_dt_type_operator #(.T(int)) u1(.a(p), .b(q));
endmodule
