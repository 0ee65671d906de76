// Sampled value functions called from procedural code and continuous assignments with an
// explicit clock, and from an always block whose clock they infer.
module sy_sfp_top (input logic clk, a, input logic [3:0] v, output logic edge_seen, output logic [3:0] prev);
  assign edge_seen = $rose(a, @(posedge clk)) || $fell(a, @(posedge clk));
  always @(posedge clk) begin
    prev <= $past(v);
    if ($changed(v)) $display("v changed to %0d", v);
    if ($stable(a) && $sampled(a)) $display("a held high");
  end
  initial begin
    @(posedge clk);
    if ($rose(a, @(negedge clk))) $display("rose on the falling edge");
  end
endmodule
