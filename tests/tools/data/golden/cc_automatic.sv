// Variables of automatic tasks do not outlive the call: they may not be waited on, written
// through an intra-assignment event, monitored or dumped. Static tasks and class members may.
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
      @(ready);
    endtask
  endclass
endmodule
