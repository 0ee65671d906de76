// mode: v95
module ol_tf_task_disable;
  reg clk;
  integer beats;
  initial clk = 0;
  always #5 clk = ~clk;
  task wait_clocks;
    input [7:0] n;
    begin
      repeat (n) @(posedge clk);
      beats = beats + n;
    end
  endtask
  task endless;
    forever begin
      @(posedge clk);
      beats = beats + 1;
    end
  endtask
  initial begin
    beats = 0;
    wait_clocks(3);
    if (beats !== 3 || $time !== 25) $display("FAILED task with timing %0t", $time);
    fork
      endless;
      #22 disable endless;
    join
    if (beats !== 5) $display("FAILED disable of a task %0d", beats);
    $display("PASSED");
    $finish;
  end
endmodule
