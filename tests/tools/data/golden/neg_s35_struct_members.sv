// Member rules of structures and unions, reported whether or not the type is used: void only
// in tagged unions, no initial values in unions or packed structures, no unpacked member in
// a packed type.
module neg_s35_members_accepted;
  typedef struct later_t;
  union tagged { void none; int some; } maybe;
  struct { int a = 1; real r = 2.0; } unpacked_values;
  struct packed { logic [3:0] a; bit b; } packed_bits;
  typedef struct { later_t inner; } holder_t;
  typedef struct { int x; } later_t;
endmodule
module neg_s35_void_member;
  struct { void v; int i; } s;
endmodule
module neg_s35_void_untagged_union;
  union { void v; int i; } u;
endmodule
module neg_s35_packed_member_value;
  struct packed { logic [3:0] a = 1; } s;
endmodule
module neg_s35_union_member_value;
  union { int a = 1; bit [31:0] b; } u;
endmodule
module neg_s35_packed_real_member;
  typedef struct packed { real r; logic a; } unused_t;
endmodule
module neg_s35_packed_string_member;
  struct packed { string s; } p;
endmodule
