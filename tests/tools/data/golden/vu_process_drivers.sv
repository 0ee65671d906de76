// hdlx2: -m sv2017 --var-usage=static
// Process drivers: always_ff and a plain always writing one variable; two plain always
// blocks, and two always_ff blocks writing different bits, give nothing.
module ff_and_always(input clk, a, b, output y);
  logic x;
  always_ff @(posedge clk) x <= a;
  always @(posedge clk) x <= b;
  assign y = x;
endmodule
module plain_pair(input clk, a, b, output y);
  logic x;
  always @(posedge clk) x <= a;
  always @(posedge clk) x <= b;
  assign y = x;
endmodule
module bit_pair(input clk, a, b, output [1:0] y);
  logic [1:0] w;
  always_ff @(posedge clk) w[0] <= a;
  always_ff @(posedge clk) w[1] <= b;
  assign y = w;
endmodule
