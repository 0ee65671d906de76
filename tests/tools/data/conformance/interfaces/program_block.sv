program automatic if_prog (input logic clk, output logic start);
  int count;
  initial begin
    start = 0;
    repeat (3) @(posedge clk);
    start = 1;
    count++;
    $exit;
  end
  final $display("%0d", count);
  task helper();
    count = 0;
  endtask
endprogram
module if_prog_top;
  logic clk = 0, start;
  always #5 clk = ~clk;
  if_prog p (.clk(clk), .start(start));
endmodule
program if_prog_nonansi (a);
  input a;
endprogram
