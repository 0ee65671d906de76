// Names inside bound instances and $root paths: a checker module bound into every instance
// of a unit reads the target's signals through its ports, a bind to one instance path, and
// $root-rooted names to a top's variable and to the bound instance.
module zr_br_dut (input logic clk, input logic [3:0] cnt);
  logic [3:0] mirror;
  always_ff @(posedge clk) mirror <= cnt;
endmodule

module zr_br_watch (input logic clk, input logic [3:0] a, b);
  int mismatches;
  always @(negedge clk) if (a !== b) mismatches++;
endmodule

module zr_br_top;
  logic clk = 0;
  logic [3:0] cnt = 0;
  zr_br_dut dut (.clk, .cnt);
  always #5 clk = ~clk;
  always @(posedge clk) cnt <= cnt + 1;
  initial begin
    #40 $display("%0d", $root.zr_br_top.dut.w1.mismatches);
    $display("%0d", $root.zr_br_top.cnt);
  end
endmodule

bind zr_br_dut zr_br_watch w1 (.clk(clk), .a(mirror), .b(cnt));
