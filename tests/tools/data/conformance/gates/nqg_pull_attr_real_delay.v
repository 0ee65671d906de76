// Pull gates with two strengths in either order and with none, a real delay and a
// min:typ:max of reals, attributes on a gate statement of several instances and on a
// terminal, a concatenation as the output, and nets made implicit by switch terminals.
module nqg_pull_attr (input a, b, c, input [1:0] a2, b2, output y1, output [1:0] y2, output p, q, r, s);
  pullup (strong0, pull1) nqg_pu (p);
  pulldown (pull0, strong1) nqg_pd (q);
  pullup (r);
  buf #1.5 (s, a);
  (* nqg_keep *) and nqg_g1 (y1, a, b), nqg_g2 [1:0] (y2, a2, b2);
  or #(0.5:1.0:1.5) ({nqg_n1}, a, (* nqg_pin *) b);
  tranif1 #(1) (nqg_n2, nqg_n3, c);
endmodule
