// Named events triggered and waited on, wait statements, disable of named blocks and of tasks,
// fork-join inside tasks, hierarchical task calls, and @* with memories.
module lg_evt_leaf;
  reg done;
  task finish;
    done = 1;
  endtask
endmodule
module lg_evt_top;
  event go, stop;
  reg ready;
  reg [3:0] mem [0:3];
  reg [3:0] out;
  integer k;
  lg_evt_leaf leaf ();
  task work_t;
    input integer n;
    begin : body
      fork
        #n ready = 1;
        begin : wait_branch
          @(stop) disable body;
        end
      join
    end
  endtask
  always @* out = mem[k];
  initial begin : main
    k = 0;
    -> go;
    wait (ready) leaf.finish;
    fork
      work_t(2);
      #1 -> stop;
    join
    disable work_t;
    @(go or stop) disable main;
  end
  always @(go) ready = 0;
endmodule
