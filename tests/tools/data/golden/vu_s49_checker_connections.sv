// hdlx2: -m sv2017 --var-usage
// A checker instance connects every formal that has nothing to stand for otherwise: an
// input without a default left out is refused; an output, a formal with a default (an
// untyped value, $inferred_clock, a sequence), an open connection, '.*' and an instance
// under a generate construct are not.
checker s49_chk(logic a, untyped u = 1'b1, event e = $inferred_clock, sequence s = a, output bit o);
endchecker
checker s49_pair(a, b);
endchecker
module s49_checker_connections_clean(input logic x, a, b);
  bit y;
  s49_chk c1(x);
  s49_chk c2(.a(x), .o(y));
  s49_chk c3(.*);
  s49_pair p1(x, x);
  s49_pair p2(.a(x), .b());
  s49_pair p3(.*);
  if (1) begin : g
    s49_pair p4(x);
  end
endmodule
module vu_s49_checker_connections(input logic x);
  bit y;
  s49_chk c1();
  s49_chk c2(.o(y));
  s49_pair p1(x);
  s49_pair p2(.b(x));
endmodule
