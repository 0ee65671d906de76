// Multi-clock sequences and properties, clocks inferred from always blocks and from default
// clocking, and clocks given inside named sequences.
module za_multiclock_inference (input logic ck1, ck2, a, b, c, rst);
  sequence za_s_two;
    @(posedge ck1) a ##1 @(posedge ck2) b;
  endsequence
  property za_p_cross;
    @(posedge ck1) a |=> @(negedge ck2) b [*2] ##1 c;
  endproperty
  assert property (za_s_two);
  assert property (za_p_cross);
  assert property (@(posedge ck1) a ##1 @(posedge ck2) b |=> @(posedge ck1) c);
  assert property (@(posedge ck1) (a |=> b) and @(posedge ck2) (c |-> b));
  always @(posedge ck1) begin
    if (!rst) begin
      assert property (a |=> b);
      cover property (a ##1 c);
    end
  end
  always_ff @(posedge ck2 iff !rst) za_lbl: assert property ($rose(a) |-> ##1 c);
  clocking za_dclk @(posedge ck2); endclocking
  default clocking za_dclk;
  assert property (c |-> ##[1:2] a);
  assert property (@(za_dclk) c |-> a);
endmodule
