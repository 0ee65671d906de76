// Variables of automatic tasks do not outlive the call: they may not be written through an
// intra-assignment event, monitored or dumped. Waiting on them ends within the call, so it is
// allowed, as are static tasks and class members.
module automatics(input clk);
  logic q, d;
  task automatic wait_on();
    logic local_v;
    @(local_v);
    @(clk);
    q <= @(posedge local_v) d;
    q <= @(posedge clk) d;
    $monitor("%b", local_v);
    $dumpvars(0, local_v);
  endtask
  task static keep();
    logic kept;
    @(posedge kept);
    $monitor("%b", kept);
  endtask
  class waiter;
    event ready;
    task run();
      event done;
      fork
        ->done;
      join_none
      @(ready or done);
      wait (done.triggered);
    endtask
  endclass
endmodule
