// Nets declared by use: the output of a gate and an
// actual of an instance by name and by order, each becoming a one-bit wire of the default
// net type.
module mw_in_child (a, b);
  input a;
  output b;
  assign b = ~a;
endmodule

module mw_implicit_nets_v2001 (p, q, r);
  input p, q;
  output r;
  and g0 (n_and, p, q);
  mw_in_child c0 (.a(n_and), .b(n_inv));
  mw_in_child c1 (n_inv, n_back);
  assign r = n_back;
endmodule
