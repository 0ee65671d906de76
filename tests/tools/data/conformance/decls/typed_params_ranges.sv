// Parameters typed, ranged, signed, real, string and unsized, with values from other parameters.
module dc_typed_params;
  parameter int I = -1;
  parameter [7:0] R = 8'hf0;
  parameter signed [3:0] S = -2;
  parameter real F = 2.5e1;
  parameter string NAME = "dc";
  parameter U = 'h1ff;
  localparam logic [I+9:0] DERIVED = R << 1;
  localparam int ARR [3] = '{1, 2, 3};
  localparam type T = logic [ARR[2]:0];
  T t;
endmodule
