// A sequence's triggered state waited on in a procedural wait, used as an event control, and
// its matched method in another clock domain's property.
module r44_sm_top (input logic clk, clk2, input logic a, b, c);
  sequence s_ab;
    @(posedge clk) a ##1 b;
  endsequence
  sequence s_c;
    @(posedge clk2) c;
  endsequence
  a_cross: assert property (@(posedge clk2) s_ab.matched |-> ##1 c);
  initial begin
    wait (s_ab.triggered);
    @(s_c);
    @(s_ab or posedge clk2);
  end
endmodule
