// mode: v95
// Tasks, functions and named blocks used before the text that declares them: a task and a
// function enabled from an initial block above their declarations, a function calling one
// declared after it, a task enabling a later task, and a disable of a block written below.
module zy_tf_forward_references;
  reg [3:0] r;
  initial begin
    early_task(r);
    if (r !== 4'd2) $display("FAILED 1");
    r = early_fn(r);
    if (r !== 4'd3) $display("FAILED 2");
    #1 disable later_blk;
    #10 if (r !== 4'd3) $display("FAILED 3");
    $display("PASSED");
  end
  task early_task;
    output [3:0] o;
    begin
      later_task;
      o = later_fn(4'd1);
    end
  endtask
  function [3:0] early_fn;
    input [3:0] v;
    early_fn = later_fn(v);
  endfunction
  function [3:0] later_fn;
    input [3:0] v;
    later_fn = v + 1;
  endfunction
  task later_task;
    r = 0;
  endtask
  initial begin : later_blk
    #5 r = 4'd9;
  end
endmodule
