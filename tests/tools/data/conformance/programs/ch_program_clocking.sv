program automatic program_clocking_pg(input logic clk, output logic o);
  default clocking cb @(posedge clk); endclocking
  initial begin o = 0; ##1 o = 1; end
  final $display("x");
endprogram
module program_clocking_m; logic clk, o; program_clocking_pg p(clk, o); endmodule
