// Array assignment patterns keyed by element type: a type key for every element, an index
// key before a type key, a type key reaching the leaves of a two-dimensional array, type
// keys inside a default for an array of structs, and a struct type key for struct elements.
module zv_apt_top;
  typedef struct { int a; byte b; } s_t;
  int a [3] = '{int: 5};
  int b [3] = '{0: 1, int: 2};
  int mm [2][2] = '{int: 3};
  s_t sa [2] = '{default: '{int: 1, byte: 2}};
  s_t sb [2] = '{s_t: '{0, 0}};
  byte c [4] = '{1: 8'd7, default: 8'd0};
  initial $display("%p %p %p %p %p %p", a, b, mm, sa, sb, c);
endmodule
