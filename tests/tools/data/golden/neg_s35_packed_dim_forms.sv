// Packed dimensions given by a size alone or empty, on an enum of a wide base, and on an
// unpacked struct.
module neg_s35_packed_size_only;
  logic [4] q;
endmodule
module neg_s35_packed_empty;
  bit [] e;
endmodule
module neg_s35_packed_enum_int;
  enum {A} [1:0] e;
endmodule
module neg_s35_packed_unpacked_struct;
  struct {int a;} [1:0] s;
endmodule
