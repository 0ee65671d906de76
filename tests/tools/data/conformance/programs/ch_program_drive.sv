program automatic program_drive_tb(input logic clk, output logic [3:0] d);
  clocking cb @(posedge clk); output d; endclocking
  task drive(int n); repeat (n) begin @(cb); cb.d <= 4'h1; end endtask
  initial begin drive(2); $finish; end
endprogram
module program_drive_top; logic clk = 0; logic [3:0] d; always #5 clk = ~clk; program_drive_tb t(clk, d); endmodule
