// Sequences and properties with typed and untyped formals, defaults, local variables and a sequence-typed argument.
module sv_seq_locals (input logic clk, valid, input logic [7:0] din, dout);
  sequence capture(logic [7:0] v, int unsigned lat = 2);
    logic [7:0] x;
    (valid, x = v) ##lat (dout == x);
  endsequence
  property follows(sequence s, untyped en);
    @(posedge clk) en |-> s;
  endproperty
  assert property (follows(capture(din), valid));
  assert property (follows(capture(.v(din), .lat(3)), 1'b1));
endmodule
