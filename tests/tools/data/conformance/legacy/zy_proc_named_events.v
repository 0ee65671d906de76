// mode: v95
// Named events triggered and waited for across processes, events in event lists with signals,
// an event triggered before anyone waits, and wait on level conditions.
module zy_proc_named_events;
  event ready, done, unused;
  reg flag;
  reg [3:0] step;
  initial begin
    step = 0; flag = 0;
    fork
      begin
        @ready step = step + 1;
        -> done;
      end
      begin
        #5 -> ready;
        @done step = step + 2;
      end
      begin
        wait (step == 3) flag = 1;
      end
    join
    if (step !== 4'd3 || flag !== 1'b1) $display("FAILED 1 %0d %b", step, flag);
    -> unused;                         // nobody waits: no effect
    fork
      @(ready or posedge flag) step = step + 4;
      #1 -> ready;
    join
    if (step !== 4'd7) $display("FAILED 2 %0d", step);
    wait (flag);
    wait (1) ;
    $display("PASSED");
  end
  always @(done) step = step;
endmodule
