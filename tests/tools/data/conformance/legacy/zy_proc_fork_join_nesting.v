// mode: v95
// fork-join blocks nested in each other and in loops, a fork whose branches are single
// statements with delays, a named fork disabled from one of its branches, and a join that
// waits for the longest branch.
module zy_proc_fork_join_nesting;
  reg [7:0] log;
  integer i;
  initial begin
    log = 0;
    fork
      #3 log[0] = 1;
      #1 log[1] = 1;
      begin
        #2 log[2] = 1;
        fork
          #1 log[3] = 1;
          #2 log[4] = 1;
        join
      end
    join
    if ($time != 4 || log[4:0] !== 5'b11111) $display("FAILED 1");
    for (i = 0; i < 2; i = i + 1)
      fork
        #1 log[5] = ~log[5];
        #1 ;
      join
    fork : race
      #5 log[6] = 1;
      #1 disable race;
    join
    if (log[6] !== 1'b0 || $time != 7) $display("FAILED 2 %0d", $time);
    fork
    join
    begin
    end
    $display("PASSED");
  end
endmodule
