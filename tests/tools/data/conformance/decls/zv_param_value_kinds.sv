// Value parameters of every kind: untyped integer and real, typed vectors, strings, unpacked
// arrays and structs, a value parameter of a previous type parameter, and overrides of each.
module zv_pvk_sub #(
  parameter P_INT = 3,
  parameter P_REAL = 1.5,
  parameter logic [7:0] P_VEC = 8'hff,
  parameter string P_STR = "abc",
  parameter int P_ARR [2] = '{1, 2},
  parameter type T = logic [3:0],
  parameter T P_T = '1,
  parameter signed [4:0] P_SIGNED = -3,
  parameter [2:0] P_RANGE = 3'd5
) ();
  typedef struct { int a; real b; } ab_t;
  localparam ab_t P_REC = '{P_INT, P_REAL};
  initial $display("%0d %f %h %s %p %0d %0d %0d %p", P_INT, P_REAL, P_VEC, P_STR, P_ARR, P_T,
                   P_SIGNED, P_RANGE, P_REC);
endmodule

module zv_pvk_top;
  zv_pvk_sub #(.P_INT(4), .P_REAL(2.0), .P_STR("xy"), .P_ARR('{5, 6}), .T(byte), .P_T(-1)) a ();
  zv_pvk_sub #(7, 0.5, 8'h01) b ();
  zv_pvk_sub c ();
  defparam c.P_SIGNED = -8;
endmodule
