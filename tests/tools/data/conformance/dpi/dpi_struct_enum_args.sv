// DPI arguments of packed structs, enums, packed arrays of bits and unpacked structs of
// C-compatible members, by input, output and inout, and a function returning an enum's base.
package k45_dpi_types;
  typedef enum int {K45_RED, K45_GREEN, K45_BLUE} k45_color_e;
  typedef struct packed { bit [3:0] tag; bit [11:0] val; } k45_word_t;
  typedef struct { int x; int y; real w; byte name_c; } k45_point_t;
endpackage

module k45_dpi_typed;
  import k45_dpi_types::*;
  import "DPI-C" function void k45_move(inout k45_point_t p, input int dx, input int dy);
  import "DPI-C" function int k45_color_code(input k45_color_e c);
  import "DPI-C" function void k45_unpack(input k45_word_t w, output bit [3:0] tag, output bit [11:0] val);
  import "DPI-C" function void k45_points(input k45_point_t pts[], output int count);
  k45_point_t p = '{x: 1, y: 2, w: 0.5, name_c: 8'h41};
  k45_point_t pts[3];
  bit [3:0] t;
  bit [11:0] v;
  int n;
  initial begin
    k45_move(p, 3, -1);
    n = k45_color_code(K45_BLUE);
    k45_unpack('{tag: 4'h3, val: 12'h0ff}, t, v);
    k45_points(pts, n);
  end
endmodule
