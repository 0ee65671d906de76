// Based literals at the edges of the digit rules: a trailing underscore, mixed-case z digits,
// upper-case signed bases without size, ? with underscores, and reals and times with
// underscores in every part.
module lx_digit_edges;
  // numbers
  logic [7:0] a;
  initial begin
    a = 8'b1_;
    a = 8'hZz;
    a = 'SB1;
    a = 'So7;
    a = 3'b?_?;
  end
  real r = 1_000.000_1;
  real r2 = 1.0E+3;
  time t = 1_0ns;
  realtime rt = 1.5e3;
endmodule
