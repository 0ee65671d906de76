program automatic pr_test (input logic clk, output logic start);
  int count;
  initial begin
    start = 0;
    repeat (3) @(posedge clk);
    start = 1;
    count++;
  end
  final $display("count=%0d", count);
  task automatic pulse(); start = ~start; endtask
endprogram
program pr_static;
  initial $display("static program");
endprogram
module pr_top;
  logic clk = 0, start;
  always #1 clk = ~clk;
  pr_test t (.clk(clk), .start(start));
endmodule
