// Verilog 2001 scopes: variables of named blocks and of tasks read through hierarchical
// names, a function called before its declaration, upward references by module name, a
// defparam into a child, a disable of a named block of a task, and a generate loop block.
module zr_vk_leaf (input clk, output reg [3:0] q);
  parameter STEP = 1;
  always @(posedge clk) begin : tick
    reg [3:0] nxt;
    nxt = q + STEP;
    q <= nxt;
  end
  initial #1 $display("%d", zr_vk_top.shared);
endmodule

module zr_vk_top;
  reg clk;
  reg [7:0] shared;
  wire [3:0] q0, q1;
  zr_vk_leaf u0 (.clk(clk), .q(q0));
  zr_vk_leaf u1 (clk, q1);
  defparam u1.STEP = 2;
  genvar gi;
  generate
    for (gi = 0; gi < 2; gi = gi + 1) begin : copy
      wire [3:0] mirror = gi ? q1 : q0;
    end
  endgenerate
  task wait_loop;
    integer n;
    begin : spin
      for (n = 0; n < 8; n = n + 1) if (shared[n]) disable spin;
    end
  endtask
  initial begin
    clk = 0;
    shared = twice(3);
    wait_loop;
    $display("%d %d %d", u0.tick.nxt, wait_loop.n, copy[1].mirror);
  end
  function [7:0] twice;
    input [7:0] v;
    twice = v << 1;
  endfunction
endmodule
