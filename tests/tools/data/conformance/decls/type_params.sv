module de_tp_inner #(parameter type T = int, parameter type U = T) (input T a, output U b);
  assign b = a;
endmodule
module de_tp_outer;
  typedef struct packed { logic [3:0] x; } s_t;
  s_t i, o;
  byte bi, bo, bo2;
  de_tp_inner #(.T(s_t)) u0 (i, o);
  de_tp_inner #(byte) u1 (bi, bo);
  de_tp_inner #(.T(logic [7:0]), .U(logic [7:0])) u2 (.a(bi), .b(bo2));
endmodule
