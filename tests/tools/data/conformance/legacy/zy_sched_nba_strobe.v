// mode: v95
// Scheduling seen from the test: non-blocking updates read after #0, pulse trains scheduled by
// non-blocking assignments with different delays, $strobe after the updates of its time step
// against $display before them, and a swap through non-blocking assignments.
module zy_sched_nba_strobe;
  reg a, b, p;
  reg [3:0] x, y;
  initial begin
    a = 0; b = 1; p = 0;
    a <= b;
    b <= a;
    if (a !== 1'b0) $display("FAILED 1");
    #0;
    if (a !== 1'b0) $display("FAILED 2");       // the updates come after the inactive events
    #1;
    if (a !== 1'b1 || b !== 1'b0) $display("FAILED 3");
    p <= #1 1'b1;
    p <= #2 1'b0;
    p <= #3 1'b1;
    p <= #4 1'b0;
    x = 4'd1; y = 4'd2;
    x <= y; y <= x;
    $display("display %0d %0d", x, y);
    $strobe("strobe %0d %0d", x, y);
    #5;
    if (x !== 4'd2 || y !== 4'd1 || p !== 1'b0) $display("FAILED 4");
    $display("PASSED");
  end
  always @(p) $display("%0t p=%b", $time, p);
endmodule
