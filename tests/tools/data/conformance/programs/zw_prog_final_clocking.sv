// A program with a default clocking block, drives and samples through it, cycle delays, a
// final block reporting what the initial block counted, and a program task.
program zw_p1_test(input logic clk, input logic [7:0] rdata, output logic [7:0] wdata, output logic we);
  default clocking cb @(posedge clk);
    default input #1step output #1;
    input rdata;
    output wdata, we;
  endclocking
  int writes;
  task automatic write(logic [7:0] v);
    cb.wdata <= v;
    cb.we <= 1'b1;
    ##1 cb.we <= 1'b0;
    writes++;
  endtask
  initial begin
    ##2;
    repeat (3) write(8'h5);
    @(cb);
    if (cb.rdata != 8'h5) $display("mismatch");
  end
  final begin
    $display("writes %0d", writes);
    if (writes != 3) $display("short");
  end
endprogram
module zw_p1_top;
  logic clk = 0, we;
  logic [7:0] r = 8'h5, w;
  always #5 clk = ~clk;
  zw_p1_test t (.clk(clk), .rdata(r), .wdata(w), .we(we));
endmodule
