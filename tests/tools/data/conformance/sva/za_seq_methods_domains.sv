// mode: sv2005
// Sequence methods triggered and matched used under another clock, in properties, in wait
// statements and in event controls.
module za_seq_methods_domains (input logic fast, slow, req, ack, done);
  sequence za_s_fast;
    @(posedge fast) req ##[1:2] ack;
  endsequence
  sequence za_s_slow;
    @(posedge slow) done;
  endsequence
  property za_p_matched;
    @(posedge slow) za_s_fast.matched |-> ##1 done;
  endproperty
  property za_p_triggered;
    @(posedge fast) za_s_fast.triggered |-> !done;
  endproperty
  assert property (za_p_matched);
  assert property (za_p_triggered);
  cover property (@(posedge slow) za_s_fast.matched && za_s_slow.triggered);
  initial begin
    wait (za_s_fast.triggered);
    @(za_s_slow);
    if (za_s_slow.triggered) $display("slow matched");
  end
  always @(za_s_fast) $display("fast sequence ended");
endmodule
