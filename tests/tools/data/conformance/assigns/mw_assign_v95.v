// Verilog 95 assignments: a continuous assignment with a rise and fall delay, a
// blocking assignment with an event control inside, a non-blocking assignment with a delay,
// and memory word assignments inside a loop.
module mw_assign_v95 (clk, d, q, y);
  input clk;
  input [3:0] d;
  output [3:0] q;
  output y;
  reg [3:0] q;
  reg [3:0] mem [0:3];
  integer k;
  assign #(1, 2) y = d[0] & d[1];
  always @(posedge clk) begin
    q = @(negedge clk) d;
    q <= #2 q + 1;
    for (k = 0; k < 4; k = k + 1)
      mem[k] = d + k;
  end
endmodule
