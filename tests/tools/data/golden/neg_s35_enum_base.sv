// Enumeration base types must be integral and of one packed dimension at most, and not
// themselves structures, unions or enums.
typedef struct packed { logic a; } neg_s35_packed_t;
typedef enum bit {E0, E1} neg_s35_bit_enum_t;
module neg_s35_enum_accepted #(type T = logic [3:0]);
  typedef bit [3:0] nibble_t;
  enum logic [7:0] {G} byte_wide;
  enum int unsigned {H} word;
  enum nibble_t {I} nibble;
  enum T {J} by_parameter;
endmodule
module neg_s35_enum_real;
  enum real {A} e;
endmodule
module neg_s35_enum_struct;
  enum neg_s35_packed_t {B} e;
endmodule
module neg_s35_enum_enum;
  enum neg_s35_bit_enum_t {C} e;
endmodule
module neg_s35_enum_two_dims;
  enum bit [1:0][1:0] {D} e;
endmodule
