// Verilog 2001 arrays of every element kind (reg vectors, integer, real, time, nets),
// multidimensional arrays with selects, signed regs and ports, and the power and arithmetic
// shift operators.
module zv_vas_sub (input signed [7:0] a, output signed [8:0] y);
  assign y = a >>> 1;
endmodule

module zv_vas_top;
  reg [7:0] mem [0:3][0:1];
  integer ints [1:4];
  real reals [0:1];
  time stamps [0:1];
  wire [3:0] nets [0:1];
  reg signed [7:0] s;
  wire signed [8:0] y;
  integer i;
  zv_vas_sub u (.a(s), .y(y));
  assign nets[0] = 4'h3;
  assign nets[1] = nets[0] ** 2;
  initial begin
    s = -8'sd6;
    for (i = 0; i < 4; i = i + 1) begin
      mem[i][0] = i;
      mem[i][1][3:0] = mem[i][0][7:4];
      ints[i + 1] = -i <<< 2;
    end
    reals[1] = 2.0 ** 0.5;
    stamps[0] = $time;
    #1 $display("%0d %0d %f %0d", y, ints[4], reals[1], mem[3][0]);
  end
endmodule
