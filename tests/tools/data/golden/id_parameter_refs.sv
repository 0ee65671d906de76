// A parameter as a target, a type parameter as a value; a continuous assignment to a
// variable is legal in SystemVerilog.
module m;
  parameter P = 1;
  parameter type T = int;
  wire w;
  reg r;
  assign P = 1;
  assign w = T;
  assign r = 1;
endmodule
