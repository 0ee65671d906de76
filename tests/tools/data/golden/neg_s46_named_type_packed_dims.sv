// Packed dimensions on a named type stand only where the type is a bit vector or a packed
// aggregate: a typedef of a fixed-width integer, time or real type, a class or an unpacked
// struct or array cannot take them, and a packed dimension is a range, never a size alone. A
// type parameter is left to elaboration, and packed typedefs, enums and packed structs take
// them. The first module keeps to the rules.
typedef logic [3:0] nibble_t;
typedef enum logic [1:0] { S0, S1, S2 } state_t;
typedef struct packed { logic a; logic [2:0] b; } packed_t;
typedef bit flag_t;
typedef int int_t;
typedef real real_t;
typedef time time_t;
typedef byte byte_t;
typedef struct { int a; } rec_t;
typedef int row_t [4];
class handle_c; endclass
package pkg; typedef longint wide_t; endpackage
module s46_packed_named_clean #(parameter type T = int);
  nibble_t [1:0] n;
  state_t [3:0] s;
  packed_t [1:0] p;
  flag_t [7:0] f;
  T [1:0] t;
  int_t plain;
  rec_t records [2];
endmodule
module s46_packed_named_int;
  int_t [1:0] a;
endmodule
module s46_packed_named_real;
  real_t [1:0] r;
endmodule
module s46_packed_named_time_byte;
  time_t [1:0] t;
  byte_t [3:0] b;
endmodule
module s46_packed_named_package_type;
  pkg::wide_t [1:0] w;
endmodule
module s46_packed_named_class;
  handle_c [3:0] h;
endmodule
module s46_packed_named_unpacked_struct;
  rec_t [1:0] r;
endmodule
module s46_packed_named_unpacked_array;
  row_t [1:0] rows;
endmodule
module s46_packed_named_size_only #(parameter type T = logic);
  nibble_t [4] n;
  T [2] t;
endmodule
class s46_packed_named_member_c;
  int_t [1:0] m;
endclass
