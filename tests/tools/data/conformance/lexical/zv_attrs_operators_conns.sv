// Attributes on port connections by name and position, binary, unary and conditional
// operators, function calls, and the branches of an if.
module zv_aop_sub(input a, output b); assign b = a; endmodule
module zv_aop_top;
  wire a, b;
  logic [3:0] v;
  zv_aop_sub u ((* conn *) .a(a), (* c2 *) .b(b));
  zv_aop_sub u2 ((* p1 *) a, (* p2 *) b);
  initial begin
    v = v + (* add_attr *) 1;
    v = ~ (* un *) v;
    v = v ? (* c *) 1 : 2;
    v = f (* call_attr *) (v);
    case (v)
      1: v = 0;
      default: ;
    endcase
    if (v) (* then_attr *) v = 1; else (* else_attr *) v = 2;
  end
  function int f(int x); return x; endfunction
endmodule
