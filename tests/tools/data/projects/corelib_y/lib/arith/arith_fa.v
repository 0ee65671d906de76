// A full adder from vendor cells.
module arith_fa (input a, b, ci, output s, co);
  wire ab, t1, t2;
  VX_XOR2 u_x1 (.A(a), .B(b), .Y(ab));
  VX_XOR2 u_x2 (.A(ab), .B(ci), .Y(s));
  VX_AND2 u_a1 (.A(a), .B(b), .Y(t1));
  VX_AND2 u_a2 (.A(ab), .B(ci), .Y(t2));
  VX_OR2  u_o1 (.A(t1), .B(t2), .Y(co));
endmodule
