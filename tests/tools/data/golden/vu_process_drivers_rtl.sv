// hdlx2: -m sv2017 --var-usage
// The process-driver check runs only in static mode: nothing here.
module ff_and_always(input clk, a, b, output y);
  logic x;
  always_ff @(posedge clk) x <= a;
  always @(posedge clk) x <= b;
  assign y = x;
endmodule
