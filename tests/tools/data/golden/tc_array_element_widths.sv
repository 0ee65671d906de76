// Arrays of one shape must hold elements of one width: packed vectors of other widths are
// refused wherever a whole array is assigned, compared or passed; equal widths, widths that
// follow a parameter and arrays of other shapes are left to the other rules.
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
