// mode: v95
module ol_sched_race;
  reg clk;
  reg [3:0] p1, p2, n1, n2;
  initial clk = 0;
  always #5 clk = ~clk;
  // Blocking assignments across two always blocks race on one edge; nonblocking ones do not.
  always @(posedge clk) p1 = p2 + 1;
  always @(posedge clk) p2 = p1;
  always @(posedge clk) n1 <= n2 + 1;
  always @(posedge clk) n2 <= n1;
  initial begin
    p1 = 0; p2 = 0; n1 = 0; n2 = 0;
    @(posedge clk);
    @(posedge clk);
    #1 if (n1 !== 2 || n2 !== 1) $display("FAILED nonblocking pipeline %0d %0d", n1, n2);
    if (p1 === p2 + 1 || p1 === p2) $display("PASSED");
    else $display("FAILED blocking race gave %0d %0d", p1, p2);
    $finish;
  end
endmodule
