// Arrays of one shape must hold elements of one width: packed vectors of other widths are
// refused wherever a whole array is assigned, compared or passed; equal widths, widths that
// follow a parameter and arrays of other shapes are left to the other rules. Elements
// declared through typedefs (of vectors, packed structs, enums, other typedefs, package
// types, localparam widths) have the width of the type; a typedef whose width follows a
// parameter is left alone.
package tc_widths_pkg;
  typedef logic [5:0] six_t;
endpackage

module tc_array_element_widths;
  parameter W = 8;
  logic [7:0] c[4];
  logic [15:0] d[4];
  logic [7:0] e[2][3];
  logic [3:0] f[2][3];
  reg [7:0] g[4];
  logic [W-1:0] h[4];
  logic [7:0] big[0:3];
  logic [15:0] m[8];
  function automatic void take(logic [7:0] x[4]); endfunction
  initial begin
    c = d;                 // VERI-1370 (8 versus 16)
    d = c;                 // VERI-1370 (16 versus 8)
    e = f;                 // VERI-1370 (8 versus 4)
    c = g;                 // silent: reg and logic elements of one width
    c = h;                 // silent: the width follows a parameter
    c = big;               // silent
    c = m;                 // VERI-2558 only
    if (c == d) ;          // VERI-2466
    take(d);               // VERI-1370 (8 versus 16)
  end
endmodule

module tc_array_element_widths_typedefs #(parameter P = 6);
  typedef logic [5:0] six_t;
  typedef struct packed { logic [3:0] a; logic b; } five_t;
  typedef enum logic [2:0] {R, G, B} col_t;
  localparam int L = 6;
  localparam int L2 = L + 2;
  typedef logic [L-1:0] l_t;
  typedef logic [L2-1:0] l2_t;
  typedef logic [P-1:0] p_t;
  typedef six_t six_again_t;
  six_t k[4];
  logic [5:0] k6[4];
  logic [7:0] k8[4];
  five_t f[4];
  logic [4:0] f5[4];
  logic [5:0] f6[4];
  col_t c[4];
  logic [3:0] c4[4];
  l_t l[4];
  l2_t l2[4];
  p_t p[4];
  six_again_t s[4];
  tc_widths_pkg::six_t t[4];
  initial begin
    k = k6;                // silent
    k = k8;                // VERI-1370 (6 versus 8)
    k8 = k;                // VERI-1370 (8 versus 6)
    f = f5;                // silent
    f = f6;                // VERI-1370 (5 versus 6)
    if (c == c4) ;         // VERI-2466
    l = k6;                // silent
    l = k8;                // VERI-1370 (6 versus 8)
    l2 = k8;               // silent
    l2 = k6;               // VERI-1370 (8 versus 6)
    p = k8;                // silent: the width follows a parameter
    s = k6;                // silent
    s = k8;                // VERI-1370 (6 versus 8)
    t = k6;                // silent
    t = k8;                // VERI-1370 (6 versus 8)
  end
endmodule
