// hdlx2: -m sv2017 --var-usage
// Context rules: clocking-block signals (an input written, an output read) and an
// assignment operator inside a continuous assignment.
module clocked(input clk, input logic d, output logic q, output logic r);
  logic a, b;
  clocking cb @(posedge clk);
    input d;
    output q;
  endclocking
  always @(posedge clk) cb.d <= 1'b0;
  always @(posedge clk) r <= cb.q;
  assign a = (b = d);
endmodule
