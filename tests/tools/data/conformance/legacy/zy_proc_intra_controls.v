// Intra-assignment delays and event controls in blocking and non-blocking forms, repeat event
// controls, #0, and a delay given by a variable and by an expression.
module zy_proc_intra_controls;
  reg clk, a, b, q;
  reg [3:0] n;
  integer d;
  initial clk = 0;
  always #5 clk = ~clk;
  initial begin
    a = 0; b = 1; d = 3; n = 2;
    a = #2 b;
    a = @(posedge clk) ~b;
    q <= repeat (3) @(posedge clk) b;
    q <= repeat (n) @(negedge clk or posedge a) ~q;
    a = repeat (2) @clk b;
    #0 a = 1;
    #(d) a = 0;
    #(d * 2 + 1) a = 1;
    a <= #(d) 1'b0;
    a <= @(clk) 1'b1;
    b = # 1.5 a;
    @(posedge clk);
    #1 @(negedge clk) b = 0;
    repeat (4) @(posedge clk);
    $display("PASSED");
    $finish;
  end
endmodule
