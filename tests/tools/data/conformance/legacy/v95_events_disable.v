// Verilog 95 named events, event or-lists, a named block disabled from a parallel block and a wait.
module lg95_events;
  event start, stop;
  reg run;
  integer n;
  initial begin
    run = 0;
    n = 0;
    fork
      begin : counter
        forever #1 n = n + 1;
      end
      begin
        @(stop) disable counter;
      end
    join
  end
  initial begin
    -> start;
    #5 -> stop;
  end
  always @(start or stop) run = !run;
  initial wait (n > 3) run = 1;
endmodule
