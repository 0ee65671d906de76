// $dimensions and $unpacked_dimensions count the dimensions of a declared object or of a
// type: any name, a data type or a cast is taken, an operator, literal or call is not.
package s40_dims_pkg;
  int arr [3][4];
endpackage
module s40_dimension_queries_clean;
  int d [2][3];
  logic [7:0] p [4];
  typedef int t_t [5];
  typedef struct { int m [2]; } st_t;
  st_t sv;
  int x, q [$], dyn [];
  string s;
  initial begin
    x = $dimensions(d);
    x = $dimensions(d[1]);
    x = $dimensions(p[1][3:0]);
    x = $unpacked_dimensions(p);
    x = $dimensions(t_t);
    x = $dimensions(logic [3:0]);
    x = $dimensions(s40_dims_pkg::arr);
    x = $dimensions(sv.m);
    x = $dimensions(s40_dimension_queries_clean.d);
    x = $dimensions(s);
    x = $unpacked_dimensions(q);
    x = $unpacked_dimensions(dyn);
    x = $dimensions(type(d));
    x = $dimensions(int'(x));
  end
endmodule
module neg_s40_dimension_queries;
  int d [2];
  int x;
  function int f;
    return 1;
  endfunction
  initial x = $dimensions(d[0] + 1);
  initial x = $unpacked_dimensions(3);
  initial x = $dimensions({d[0], d[1]});
  initial x = $dimensions(f());
endmodule
