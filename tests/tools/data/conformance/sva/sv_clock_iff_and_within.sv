// Properties clocked on an edge qualified by iff, a sequence and of two lengths, a
// sequence within a longer one, and an event control waiting on a sequence.
module sv_ciw_top (input logic clk, en, a, b, c);
  sequence s_short; a ##1 b; endsequence
  sequence s_long; c ##[2:4] c; endsequence
  property p_gated;
    @(posedge clk iff en) s_short and s_long;
  endproperty
  property p_inside;
    @(posedge clk iff !en) s_short within (s_long ##1 a);
  endproperty
  a_gated : assert property (p_gated);
  a_inside : assert property (p_inside);
  sequence s_ev; @(posedge clk iff en) a ##1 b; endsequence
  initial begin
    @(s_ev);
    $display("gated sequence seen");
  end
endmodule
