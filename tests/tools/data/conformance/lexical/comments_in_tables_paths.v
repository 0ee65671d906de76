// Comments inside primitive tables, specify paths, gate lists, parameter overrides and
// port lists, in both styles, between every kind of token.
primitive cit_mux (/* out */ y, /* sel */ s, a, b);
  output y; // result
  input s, a, b; /* data */
  table
    // s a b : y
    0 1 ? : 1; // pass a
    0 0 ? : 0;
    1 ? /* any */ 1 : 1;
    1 ? 0 : 0; /* pass b */
  endtable
endprimitive
module cit_top (input a, /* second */ b, s, output y, z);
  wire n /* inner */;
  cit_mux u (y, s, /* a */ a, b);
  and /* gate */ #(1 /* rise */, 2 /* fall */) g (n, a, b), g2 (z, n, s);
  specify
    // paths
    (a /* from */ => /* to */ y) = (1, /* fall */ 2);
    (b, s *> y) = 3; // full
    $setup(a, posedge s /* edge */, 1);
  endspecify
endmodule
module cit_wrap;
  wire p, q, r;
  cit_top /* none */ t (.a(p), /* gap */ .b(q), .s(r), .y(), .z());
endmodule
