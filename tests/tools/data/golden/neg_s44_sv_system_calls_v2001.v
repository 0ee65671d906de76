// hdlx2: -m v2001
// The system functions that only SystemVerilog defines are refused in Verilog; those of
// Verilog itself, $clog2 and the conversions among them, are not.
module sc_clean(input [7:0] a, output integer n);
  localparam W = $clog2(8);
  real r;
  always @(a) begin
    n = $signed(a) + $unsigned(a) + W;
    r = $itor(n);
    n = $rtoi(r) + $random;
  end
endmodule

module sc_bits(input [7:0] a, output integer n);
  always @(a) n = $bits(a);
endmodule

module sc_countones(input [7:0] a, output integer n);
  always @(a) n = $countones(a) + $onehot0(a);
endmodule

module sc_dimensions(output integer n);
  reg [7:0] mem [0:3];
  initial n = $size(mem) + $left(mem, 1);
endmodule

module sc_sampled(input clk, input a, output reg b);
  always @(posedge clk) b <= $rose(a);
endmodule

module sc_cast(output integer n);
  reg [7:0] s;
  initial n = $cast(s, 3);
endmodule
