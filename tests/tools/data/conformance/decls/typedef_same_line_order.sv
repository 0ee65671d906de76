// Typedefs and their uses written on one line: each use after the typedef, or after a
// forward typedef of the name, and a parameter type aliased and used on its line.
module dc_typedef_one_line #(parameter type T = int) ();
  typedef logic [3:0] nib_t; nib_t a; typedef nib_t [1:0] byte_t; byte_t b;
  typedef c_t; c_t c; typedef logic [7:0] c_t;
  typedef T u_t; u_t d; T e;
  struct { nib_t lo; nib_t hi; } pair; typedef struct { byte_t x; } w_t; w_t w;
endmodule
