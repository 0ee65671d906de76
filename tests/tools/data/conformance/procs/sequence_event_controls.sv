// Named sequences used as event controls in procedures, with arguments, waited on through
// triggered, and a sequence instance inside an event list with a signal edge.
module pc_seq_events (input logic clk, a, b, c);
  sequence s_ab; @(posedge clk) a ##1 b; endsequence
  sequence s_arg(x, y); @(posedge clk) x ##[1:2] y; endsequence
  int hits;
  initial forever begin
    @(s_ab) hits++;
  end
  initial forever begin
    @(s_arg(b, c));
    hits += 2;
  end
  initial forever begin
    wait (s_arg(a, c).triggered);
    @(posedge clk);
  end
  always @(s_ab or negedge c) hits--;
endmodule
