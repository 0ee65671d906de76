// hdlx2: -m v2001
// Verilog 2001 initialises variables of modules and generate blocks only: those of tasks,
// functions and named blocks warn.
module neg_c35_initial_values_v2001(input clk, input d, output reg q);
  parameter P = 2;
  reg m = 1'b1;
  integer n = P;
  wire w = d;
  function integer f(input integer a);
    integer k = 3;
    f = a + k;
  endfunction
  task t;
    reg tk = 0;
  endtask
  always @(posedge clk) begin : b
    reg bl = 1;
    q <= d;
  end
  generate if (P > 1) begin : g
    reg gr = 0;
  end endgenerate
endmodule
