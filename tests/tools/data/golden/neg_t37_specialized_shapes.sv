// Array shapes and named types through class specialisations are checked with the class
// parameters standing for the actuals: a value parameter sizes a formal's dimensions and
// element width, a type parameter named through the class types a variable. A shape that
// follows a parameter of the caller is left alone. Arguments in the place of a port that a
// prototype declares by its type alone are checked against that type.
class buffer #(int W = 4, type E = logic [W-1:0]);
  typedef E word_t;
  static function void fill(logic [W-1:0] x[W]);
  endfunction
  static function void load(E x[W], int count);
  endfunction
endclass

class store #(type T = int);
endclass

typedef buffer #(8) buffer8;

import "DPI-C" function int c_add(int, string);
import "DPI-C" function void c_out(output int, int);

module t37_specialized_shapes #(parameter P = 8);
  logic [7:0] a8[8];
  logic [3:0] a4[4];
  logic [3:0] b8[8];
  logic [15:0] w16[16];
  byte bytes8[8];
  store #(string)::T named_string;
  buffer #(16)::word_t word16;
  int r;
  initial begin
    buffer #(8)::fill(a4);            // VERI-2558 (8 versus 4)
    buffer #(4)::fill(a8);            // VERI-2558 (4 versus 8)
    buffer #(8)::fill(b8);            // VERI-1370 (8 versus 4)
    buffer8::fill(a4);                // VERI-2558 (8 versus 4)
    buffer #(.W(16))::load(a8, 8);    // VERI-2558 (16 versus 8)
    buffer #(8, int)::load(bytes8, 8); // VERI-1370 (32 versus 8)
    buffer #(P)::fill(a4);            // silent: the shape follows P
    named_string = 5;                 // VERI-1437
    word16 = "text";                  // silent: a string literal fits a vector
    r = c_add(1, "a");                // silent
    r = c_add("a", 1);                // VERI-1437 for 1; a string literal fits an int
    c_out(r, 2);                      // silent
  end
endmodule
