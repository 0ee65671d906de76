// Packed dimensions on fixed-width keyword types are refused and dropped; their unpacked
// dimensions stay. Packed dimensions of vector types, open arrays of DPI formals and packed
// dimensions of one-bit enums are accepted.
module neg_s35_packed_accepted;
  import "DPI-C" function void open_formal(input bit [] a);
  logic [3:0][1:0] grid;
  int values [4];
  bit [7:0] queue [$];
  enum bit {C, D} [1:0] pair;
  struct packed { logic [1:0] a; } [3:0] packed_array;
endmodule
module neg_s35_packed_int;
  int [3:0] x;
endmodule
module neg_s35_packed_real_keeps_unpacked;
  real [1:0] r [2];
  initial r[1] = 1.0;
endmodule
module neg_s35_packed_typedef;
  typedef longint [1:0] wide_t;
endmodule
module neg_s35_packed_port(input integer [3:0] p);
endmodule
module neg_s35_packed_function;
  function shortint [1:0] f(); return 0; endfunction
endmodule
