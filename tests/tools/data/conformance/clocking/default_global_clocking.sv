// Default and global clocking blocks, cycle delays through the default and $global_clock in an assertion.
module ck_default_global (input logic clk, a, b);
  default clocking dcb @(posedge clk); endclocking
  global clocking gcb @(negedge clk); endclocking
  initial begin
    ##1;
    ##(2);
  end
  assert property (a |-> ##1 b);
  assert property (@($global_clock) a |=> $stable(b));
endmodule
