// Tasks with timing controls of every kind (delays, edges, waits, event waits and nested
// forks), outputs assigned after the waits, called from several processes, and a task that
// disables itself by name.
module zv_tto_top;
  logic clk = 0, ready = 0;
  event go;
  int got [3];
  always #1 clk = ~clk;
  task automatic handshake(input int id, output int stamp);
    @(posedge clk);
    wait (ready);
    fork
      #2;
      @(go);
    join_any
    stamp = id * 10;
  endtask
  task automatic watchdog(input int limit);
    repeat (limit) @(negedge clk);
    disable watchdog;
  endtask
  initial begin
    fork
      handshake(1, got[0]);
      handshake(2, got[1]);
      watchdog(4);
    join_none
    #3 ready = 1;
    #1 -> go;
    #5 $display("%p", got);
  end
endmodule
