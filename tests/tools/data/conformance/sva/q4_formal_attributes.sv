// Attribute instances on the typed formals of sequences, properties and checkers, with and
// without local and a direction, with defaults, and on untyped formals given the untyped
// keyword.
module q4_fat_top (input logic clk, a, b);
  sequence s_two ((* k *) logic x, (* w = 2 *) untyped y = 1'b1);
    x ##1 y;
  endsequence
  property p_win ((* k *) logic x, (* j *) local input int n = 0, (* m *) untyped z = b);
    @(posedge clk) x |-> ##[0:2] s_two(x, z);
  endproperty
  a_w: assert property (p_win(a));
  a_n: assert property (p_win(.x(b), .z(a)));
endmodule
checker q4_fat_chk ((* k *) logic q, (* z = 1 *) input logic r = 1'b0, (* e *) untyped clk = 1'b0);
  a_q: assert property (@(posedge clk) q |-> !r);
endchecker
