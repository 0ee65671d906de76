// Module parameters without a parameter port list: a typed one-bit parameter, lists, a real
// value in an untyped parameter, values depending on earlier ones, signed and ranged
// parameters taking a value of another width, an unpacked array parameter, a type
// parameter and unbounded values.
module mw_param_value_forms;
  parameter logic flag = 1;
  parameter e = 25, f = 9;
  parameter r = 5.7;
  parameter byte_size = 8, byte_mask = byte_size - 1;
  parameter average_delay = (r + f) / 2;
  parameter signed [3:0] mux_selector = 0;
  parameter real r1 = 3.5e17;
  parameter p1 = 13'h7e;
  parameter [31:0] dec_const = 1'b1;
  parameter logic [31:0] P1 [3:0] = '{1, 2, 3, 4};
  parameter type p2 = shortint;
  parameter r2 = $;
  parameter int p = $;
endmodule

