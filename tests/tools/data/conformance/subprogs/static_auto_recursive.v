// Verilog 2001 subprograms: an automatic recursive function, a static task keeping its
// variables between calls, a constant function whose loop runs in its header giving a
// localparam, and a task with every direction.
module sb_v2k_subprogs;
  function automatic integer fact;
    input integer n;
    fact = n <= 1 ? 1 : n * fact(n - 1);
  endfunction
  function integer clog2;
    input integer v;
    for (clog2 = 0; v > 1; clog2 = clog2 + 1) v = v >> 1;
  endfunction
  parameter DEPTH = 20;
  localparam AW = clog2(DEPTH);
  task count;
    output [AW:0] c;
    inout [7:0] acc;
    input [7:0] inc;
    reg [AW:0] calls;
    begin
      calls = calls + 1;
      c = calls;
      acc = acc + inc;
    end
  endtask
  reg [AW:0] c;
  reg [7:0] acc;
  initial begin
    acc = fact(4);
    count(c, acc, 8'd2);
  end
endmodule
