// A sequence as an event control and in a wait on its triggered state, and a property declared in a clocking block.
module sv_seq_events (input logic clk, a, b);
  sequence s1;
    @(posedge clk) a ##1 b;
  endsequence
  clocking cb @(posedge clk);
    property in_cb; a |-> b; endproperty
  endclocking
  initial begin
    @(s1);
    wait (s1.triggered);
  end
  assert property (cb.in_cb);
  cover property (@(posedge clk) a ##1 b) begin
    $display("seen");
  end
endmodule
