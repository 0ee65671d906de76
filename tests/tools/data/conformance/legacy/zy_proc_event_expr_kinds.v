// Event controls on selects, memory words, concatenations, arithmetic expressions, reals,
// hierarchical signals and events, and edges of hierarchical nets; waits on hierarchical
// conditions and delays given by hierarchical parameters.
module zy_peek_sub;
  parameter DLY = 3;
  reg clk, flag;
  event ev;
  initial begin clk = 0; flag = 0; #5 flag = 1; -> ev; end
  always #1 clk = ~clk;
endmodule

module zy_proc_event_expr_kinds;
  reg [7:0] a, b;
  reg [3:0] mem [0:3];
  real r;
  integer n;
  zy_peek_sub u ();
  always @(a[3:0]) n = n + 1;
  always @(mem[2]) n = n + 1;
  always @({a, b}) n = n + 1;
  always @(a + b) n = n + 1;
  always @(r) n = n + 1;
  always @(posedge a[0] or b) n = n + 1;
  always @(posedge u.clk) n = n + 1;
  always @(u.ev) n = n + 100;
  initial begin
    n = 0; a = 0; b = 0; r = 0.0;
    #(u.DLY) a = 1;
    wait (u.flag == 1'b1);
    @(negedge u.clk or u.ev) mem[2] = 4'h1;
    r = 0.5;
    @(u.ev or posedge u.clk);
    #1 $display("PASSED");
    $finish;
  end
endmodule
