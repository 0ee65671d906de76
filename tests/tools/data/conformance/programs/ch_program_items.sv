program program_items_p1 (input clk);
  int x;
  initial begin x = 1; end
  task t; endtask
  final $display(x);
  class program_items_c; endclass
  covergroup cg; endgroup
  assert property (@(posedge clk) x == 1);
endprogram
program; function void anon_f(); endfunction endprogram
module program_items_m; logic clk; program_items_p1 u(clk); endmodule
