// Event controls with iff, edge, sequences of events, intra-assignment delays and event
// controls, repeat event controls, nonblocking triggers, wait and disable.
module zt_pr_event_controls;
  logic clk = 0, en = 1, d, q, r;
  event go;
  always #5 clk = ~clk;
  always @(posedge clk iff en) q <= d;
  always @(edge clk) r = d;
  initial begin : main
    d = 0;
    q = #2 d;
    r <= @(posedge clk) d;
    r <= repeat (2) @(negedge clk) ~d;
    @(posedge clk or negedge en, d);
    ->> go;
    wait (q == 0);
    fork : watchers
      @go d = 1;
      #100 disable main;
    join_any
    disable watchers;
    disable fork;
    wait fork;
    #1 $finish;
  end
endmodule
