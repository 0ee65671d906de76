// Verilog 2001 ranged, signed, integer and real parameters (a power of reals), memories read by
// word, part and bit, and forever with a delay.
module lg_param_kinds_mem;
  parameter [7:0] P = 8'd3;
  parameter signed [7:0] Q = -1;
  parameter integer R = $signed(4'b1111);
  localparam real LR = 2.0 ** 3;
  reg [7:0] m [0:3];
  integer i;
  initial begin
    for (i = 0; i < 4; i = i + 1) m[i] = i;
    i = m[1] + m[2][3:0] + m[3][0];
    forever #5 i = ~i;
  end
endmodule
