// Unpacked arrays declared through typedefs have the typedef's dimensions after their own:
// assignments and port connections compare those shapes as they compare written-out ones,
// through chains of typedefs too, as do subprogram arguments, class members and generate
// blocks; a shape that matches is silent whichever way it is written, and element widths
// that follow a parameter are left alone.
module typedef_shapes_sink(input int p[4]);
endmodule
module neg_typedef_array_shapes;
  typedef int h4[4];
  typedef int f5[5];
  typedef h4 h4_again;
  typedef h4 h4x2[2];
  typedef logic [7:0] e8[4];
  typedef logic [3:0] e4[4];
  h4 a; f5 b; h4_again c; int d[4]; int g[5];
  h4 m[2]; f5 n[2]; h4x2 q; int r[2][4];
  e8 w8; e4 w4; logic [7:0] v8[4];
  initial begin
    a = d;       // silent
    a = c;       // silent
    q = r;       // silent
    q = m;       // silent
    w8 = v8;     // silent
    a = b;       // VERI-2558 (4 versus 5)
    a = g;       // VERI-2558 (4 versus 5)
    g = c;       // VERI-2558 (5 versus 4)
    m = n;       // VERI-2558 (4 versus 5), the inner dimension
    a = m;       // VERI-1350, one dimension against two
    w8 = w4;     // VERI-1370 (8 versus 4)
  end
  typedef_shapes_sink ok(.p(c));   // silent
  typedef_shapes_sink bad(.p(b));  // VERI-2558 (4 versus 5)
endmodule
module neg_typedef_array_shapes_contexts #(parameter W = 4);
  typedef logic [W-1:0] pw[4];
  typedef logic [7:0] p8[4];
  typedef int h4[4];
  typedef int f5[5];
  pw x; p8 y;
  h4 a; f5 b;
  function automatic int take(h4 v); return v[0]; endfunction
  task automatic put(output h4 v); v = '{default: 0}; endtask
  int r;
  initial begin
    x = y;          // silent: the element width follows W
    r = take(a);    // silent
    r = take(b);    // VERI-2558 (4 versus 5)
    put(b);         // VERI-2558 (5 versus 4)
  end
  int d[4];
  bit same;
  initial begin
    same = (a == d);  // silent
    same = (a == b);  // VERI-2466
  end
  for (genvar g = 0; g < 2; g++) begin : gen
    h4 ga; f5 gb;
    initial ga = gb;  // VERI-2558 (4 versus 5)
  end
endmodule
class neg_typedef_array_shapes_class;
  typedef int h4[4];
  typedef int f5[5];
  h4 a; f5 b;
  function void copy(); a = b; endfunction  // VERI-2558 (4 versus 5)
endclass
