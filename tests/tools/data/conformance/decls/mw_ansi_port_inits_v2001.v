// Verilog 2001 headers and declarations: signed ANSI inputs, a register output with an
// initial value, an integer output, a signed register output, signed parameters,
// two-dimensional memories, net arrays with an element assigned, power and arithmetic
// shifts, and named blocks with their own registers under an implicit event list.
module mw_ansi_port_inits_v2001 (input signed [3:0] a, output reg [3:0] q = 4'd0, output integer cnt,
                                 output reg signed [7:0] s);
  parameter signed [3:0] P = -1;
  reg [7:0] mem [0:3][0:1];
  wire [7:0] nets [0:3];
  assign nets[1] = mem[0][1];
  always @* begin
    q = a ** 2;
    cnt = a <<< 1;
    s = (a >>> 1) + P;
  end
  always @(*) begin : named
    reg t;
    t = a[0];
    mem[1][0] = {8{t}} ^ nets[1];
  end
endmodule
