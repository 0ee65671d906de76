// The if-else of a property holds properties: a sequence (its declaration, a sequence
// argument, cover sequence) takes no if-else; assertions and constraints do.
module ie_clean;
  logic clk, a, b, c;
  property p; @(posedge clk) if (a) b else c; endproperty
  assert property (p);
  assert property (@(posedge clk) if (a) (b |=> c));
  class k; rand int x; rand bit f; constraint q { if (f) x > 0; else x < 0; } endclass
endmodule

module ie_sequence; logic clk, a, b; sequence s; @(posedge clk) if (a) b; endsequence endmodule
module ie_sequence_else; logic clk, a, b, c; sequence s; @(posedge clk) a ##1 (if (b) c else a); endsequence endmodule
module ie_cover_sequence; logic clk, a, b; cover sequence (@(posedge clk) if (a) b); endmodule
