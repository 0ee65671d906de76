// Arrays of instances whose vector connections are spread over the instances bit by bit or
// slice by slice, arrays of gate primitives, and constant functions (recursive among them)
// sizing the ports and the arrays.
module ia_dff (input wire clk, input wire d, input wire en, output reg q);
  always @(posedge clk) if (en) q <= d;
endmodule

module ia_nib_add (input wire [3:0] a, input wire [3:0] b, input wire ci, output wire [3:0] s, output wire co);
  assign {co, s} = a + b + ci;
endmodule

module ia_mux2 #(parameter W = 1) (input wire [W-1:0] a, input wire [W-1:0] b, input wire s, output wire [W-1:0] y);
  assign y = s ? b : a;
endmodule

module ia_datapath (clk, en, bus, a, b, sel, q, sum, carry, y, parity, tri_out, oe);
  parameter N = 8;
  parameter LANES = 4;

  // The number of bits to count to n - 1, by halving recursively.
  function integer clog2_r;
    input integer n;
    begin
      if (n <= 1) clog2_r = 0;
      else clog2_r = 1 + clog2_r((n + 1) / 2);
    end
  endfunction

  // The larger of two numbers and of the lane widths 3, N and 2N-5.
  function integer max2;
    input integer x, y;
    max2 = (x > y) ? x : y;
  endfunction

  function integer max_width;
    input integer dummy;
    max_width = max2(max2(3, N), 2 * N - 5);
  endfunction

  // Fibonacci numbers as a recursive constant function.
  function automatic integer fib;
    input integer k;
    fib = (k < 2) ? k : fib(k - 1) + fib(k - 2);
  endfunction

  localparam CW = clog2_r(N * LANES);
  localparam MW = max_width(0);
  localparam F7 = fib(7);

  input clk;
  input [LANES-1:0] en;
  input [N-1:0] bus;
  input [4*LANES-1:0] a, b;
  input [LANES-1:0] sel;
  output [N-1:0] q;
  output [4*LANES-1:0] sum;
  output carry;
  output [2*LANES-1:0] y;
  output parity;
  output [N-1:0] tri_out;
  input oe;

  wire [LANES:0] c;
  wire [CW-1:0] count_dummy;
  wire [MW-1:0] wide_dummy;
  wire [F7-1:0] fib_dummy;

  // One flip-flop per bus bit; the one-bit enable port takes a slice of the two-bit pattern
  // repeated: each instance gets one bit of the vector.
  ia_dff u_q [N-1:0] (.clk(clk), .d(bus), .en({(N/LANES){en}}), .q(q));

  // A ripple of nibble adders: each instance takes four bits of a, b and s.
  ia_nib_add u_add [LANES-1:0] (.a(a), .b(b), .ci(c[LANES-1:0]), .s(sum), .co(c[LANES:1]));
  assign c[0] = 1'b0;
  assign carry = c[LANES];

  // Two-bit multiplexers with a parameter override on the whole array.
  ia_mux2 #(.W(2)) u_mux [LANES-1:0] (.a(a[2*LANES-1:0]), .b(b[2*LANES-1:0]), .s(sel), .y(y));

  // Gate arrays: an xor reduction in two levels and a bank of tri-state buffers.
  wire [N/2-1:0] px;
  xor g_px [N/2-1:0] (px, bus[N-1:N/2], bus[N/2-1:0]);
  assign parity = ^px;
  bufif1 g_tri [N-1:0] (tri_out, q, oe);

  assign count_dummy = {CW{1'b0}};
  assign wide_dummy = {MW{1'b1}};
  assign fib_dummy = F7;
endmodule

module ia_top (input wire clk, input wire [7:0] d, output wire [7:0] q, output wire [7:0] t);
  wire [15:0] s;
  wire co, par;
  wire [7:0] y;
  ia_datapath #(.N(8), .LANES(4)) u_dp (
    .clk(clk), .en(4'b1111), .bus(d), .a({2{d}}), .b(16'h1234), .sel(d[3:0]), .q(q),
    .sum(s), .carry(co), .y(y), .parity(par), .tri_out(t), .oe(d[7]));
  // A second array in the order of the range given low to high.
  wire [3:0] rq;
  ia_dff u_rev [0:3] (.clk(clk), .d(d[3:0]), .en(1'b1), .q(rq));
endmodule
