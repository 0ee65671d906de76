// mode: v95
module ol_proc_intra;
  reg [3:0] a, b, c;
  reg clk;
  initial clk = 0;
  always #5 clk = ~clk;
  initial begin
    a = 1;
    b = #3 a;
    if ($time !== 3 || b !== 1) $display("FAILED blocking intra delay");
    a = 2;
    c <= #4 a;
    a = 3;
    #5 if (c !== 2) $display("FAILED value sampled at the statement");
    b = @(posedge clk) a + 1;
    if (b !== 4) $display("FAILED event control inside the assignment");
    c <= repeat (3) @(posedge clk) 4'd9;
    #1 if (c === 9) $display("FAILED repeat event came too soon");
    #40 if (c !== 9) $display("FAILED repeat event assignment");
    b <= @(negedge clk) 4'd7;
    @(negedge clk) #1 if (b !== 7) $display("FAILED nonblocking event control");
    $display("PASSED");
    $finish;
  end
endmodule
