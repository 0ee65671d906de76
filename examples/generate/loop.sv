// A generate loop: each iteration declares a net and drives one output bit.
module top(input [3:0] a, output [3:0] y);
  for (genvar i = 0; i < 2; i++) begin : g
    wire w = a[i];
    assign y[i] = ~w;
  end
  assign y[3:2] = a[3:2];
endmodule
