// mode: v95
// Tasks with timing and output and inout arguments: outputs copied back at the end, an inout
// read and written, an argument that is a bit-select or a concatenation, and a task called
// through the hierarchy of another instance.
module zy_tf_task_args_sub;
  reg [7:0] last;
  task record;
    input [7:0] v;
    output [7:0] was;
    begin
      was = last;
      #2 last = v;
    end
  endtask
endmodule

module zy_tf_task_args_timing;
  reg [7:0] a, b;
  reg [3:0] hi, lo;
  reg bitv;
  zy_tf_task_args_sub u ();
  task bump;
    inout [7:0] x;
    input [7:0] by;
    begin
      #1 x = x + by;
    end
  endtask
  task split;
    input [7:0] v;
    output [3:0] h, l;
    output p;
    begin
      h = v[7:4];
      l = v[3:0];
      p = ^v;
    end
  endtask
  initial begin
    a = 8'd10; b = 8'd0;
    bump(a, 8'd5);
    if (a !== 8'd15) $display("FAILED 1");
    split(8'hc3, hi, lo, bitv);
    if (hi !== 4'hc || lo !== 4'h3 || bitv !== 1'b0) $display("FAILED 2");
    split(8'h5a, {hi[1:0], lo[3:2]}, lo[1:0], a[0]);
    u.last = 8'h11;
    zy_tf_task_args_timing.u.record(8'h22, b);
    if (b !== 8'h11 || u.last !== 8'h22) $display("FAILED 3");
    u.record(8'h33, b);
    if (b !== 8'h22) $display("FAILED 4");
    $display("PASSED");
  end
endmodule
