// mode: v95
// disable of a task and of a named block of another instance through hierarchical names,
// disable of a block of the module above by an upward name, and events triggered across
// instances.
module zy_hier_dr_worker;
  reg [7:0] n;
  event tick;
  task run;
    forever begin
      #1 n = n + 1;
      -> tick;
    end
  endtask
  initial begin : loop
    n = 0;
    forever #2 n = n + 2;
  end
  initial #7 disable zy_hier_disable_remote.watch;
endmodule

module zy_hier_disable_remote;
  zy_hier_dr_worker w ();
  reg [7:0] seen;
  initial begin
    #5 disable w.loop;
    fork
      w.run;
      #3 disable w.run;
    join
    @(w.tick) seen = w.n;
  end
  initial begin : watch
    #100 $display("FAILED");
  end
  initial begin
    #4 -> w.tick;
    #20 $display("PASSED");
  end
endmodule
