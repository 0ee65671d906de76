// A data type where a value is read: a constant is required where one is expected, and an
// expression elsewhere. Type parameters, type arguments and $bits of a type are not values.
module clean #(parameter type T = int) (output logic [3:0] y);
  localparam int B = $bits(T) + $bits(logic [3:0]);
  localparam type LT = shortint;
  int arr[4];
  initial arr = '{int: 1, default: 0};
  assign y = B[3:0];
endmodule
module value_parameter;
  localparam P = logic;
  parameter Q = int;
endmodule
