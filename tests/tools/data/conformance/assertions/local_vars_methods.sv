module as_local (input logic clk, input logic start, done, input logic [7:0] din, dout);
  sequence s_capture;
    logic [7:0] v;
    (start, v = din) ##[1:5] (done && dout == v);
  endsequence
  sequence s_count;
    int n;
    (start, n = 0) ##1 (!done, n++) [*0:$] ##1 (done && n < 10);
  endsequence
  sequence s_start;
    @(posedge clk) start;
  endsequence
  sequence s_done_seq;
    @(posedge clk) done ##1 !done;
  endsequence
  a1: assert property (@(posedge clk) s_capture);
  a2: assert property (@(posedge clk) s_count);
  a3: assert property (@(posedge clk) s_start.triggered |-> ##1 done);
  a4: assert property (@(posedge clk) done |-> s_start.matched);
  always @(posedge clk) if (s_done_seq.triggered) ;
  initial wait (s_start.triggered);
endmodule
