// mode: v95
// Tasks calling tasks and functions calling functions, tasks that change module variables
// directly, a task enabled from an always block and from an initial block at once, and a task
// whose output is a memory word and a bit of a vector.
module zy_tf_task_calls_task;
  reg [7:0] mem [0:3];
  reg [7:0] acc;
  reg flag;
  reg clk;
  function [7:0] inc;
    input [7:0] v;
    inc = v + 1;
  endfunction
  function [7:0] inc2;
    input [7:0] v;
    inc2 = inc(inc(v));
  endfunction
  task add;
    input [7:0] v;
    acc = acc + v;
  endtask
  task add_twice;
    input [7:0] v;
    begin
      add(v);
      add(inc2(v) - 2);
    end
  endtask
  task fetch;
    input [1:0] at;
    output [7:0] word;
    output bitv;
    begin
      word = mem[at];
      bitv = word[0];
    end
  endtask
  always @(posedge clk) add(8'd1);
  initial begin
    clk = 0; acc = 0;
    mem[1] = 8'h21;
    add_twice(8'd5);
    if (acc !== 8'd10) $display("FAILED 1");
    fetch(2'd1, mem[2], flag);
    if (mem[2] !== 8'h21 || flag !== 1'b1) $display("FAILED 2");
    fetch(2'd1, acc, acc[7]);
    #1 clk = 1;
    #1 $display("PASSED");
  end
endmodule
