// hdlx2: -m sv2017 --set veri_ignore_assertion_statements=0 --var-usage
// A local variable passed to a local formal of a sequence to which 'triggered' is applied
// must flow out of the sequence: an output the sequence assigns on every path does, one
// it assigns on one path of an 'or' does not (and the caller's variable, read before, no
// longer holds a value where it is read). Without 'triggered' the same instances pass; a
// sequence with an input local formal takes no 'triggered' at all (refused by analysis).
module sva_triggered(input logic clk, a, b, input int d);
  sequence s_out(local output int lv);
    (a, lv = d);
  endsequence
  sequence s_half(local output int lv);
    (a, lv = d) or b;
  endsequence
  sequence s_in(local input int lv);
    a ##1 (lv == d);
  endsequence
  property p_out;
    int v;
    (b, v = 0) ##1 s_out(v).triggered ##1 (v == 1);
  endproperty
  property p_half;
    int v;
    (b, v = 0) ##1 (v == 0) ##1 s_half(v).triggered;
  endproperty
  property p_plain;
    int v;
    (b, v = 0) ##1 s_in(v) ##1 s_half(v) ##1 s_out(v) ##1 (v == 2);
  endproperty
  a_out: assert property (@(posedge clk) p_out);
  a_half: assert property (@(posedge clk) p_half);
  a_plain: assert property (@(posedge clk) p_plain);
endmodule
