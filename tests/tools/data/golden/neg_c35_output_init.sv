// An output port variable declared in the body takes a constant initial value.
module neg_c35_output_init(clk, d, q, r);
  parameter logic P = 1'b1;
  input logic clk, d;
  output logic q = P;
  output logic r = d;
endmodule
