// assert, assume, cover, cover sequence and restrict on properties, in procedural code and with action blocks.
module sv_concurrent_kinds (input logic clk, a, b);
  property p; @(posedge clk) a |=> b; endproperty
  a1: assert property (p) else $error("p");
  m1: assume property (@(posedge clk) !(a && b));
  c1: cover property (p) $display("hit");
  c2: cover sequence (@(posedge clk) a ##1 b);
  restrict property (@(posedge clk) a != 1'bx);
  always @(posedge clk) begin
    assert property (a |-> ##1 b);
    if (a) cover property (b);
  end
endmodule
