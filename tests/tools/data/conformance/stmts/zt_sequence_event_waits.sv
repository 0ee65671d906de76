// Waiting on sequences from procedural code: an event control on a sequence and on a sequence
// instance with arguments, a wait on the triggered state, and a sequence in an event list.
module c46_seq_wait (input logic clk, input logic a, b, c);
  sequence s_ab;
    @(posedge clk) a ##1 b;
  endsequence
  sequence s_arg(x, y);
    @(posedge clk) x ##[1:2] y;
  endsequence
  int n;
  initial begin
    @(s_ab) n++;
    wait (s_ab.triggered) n++;
    @(s_arg(b, c));
    wait (s_arg(a, c).triggered);
    if (s_ab.triggered) n++;
  end
  always @(s_ab or posedge c) n++;
endmodule
