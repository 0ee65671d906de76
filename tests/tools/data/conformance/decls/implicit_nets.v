module de_implicit_child (input a, output y);
  assign y = a;
endmodule
module de_implicit;
  de_implicit_child u1 (.a(in_implicit), .y(out_implicit));
  assign implicit_lhs = out_implicit;
  and g (gate_out, in_implicit, out_implicit);
endmodule
