// A packed tagged union, a tagged union of int and real matched in if, and a void member beside a struct member in case.
module ty_tagged_kinds;
  typedef union tagged packed { logic [3:0] a; bit [3:0] b; } pu_t;
  typedef union tagged { int i; real r; } num_t;
  typedef union tagged { void None; struct { int a, b; } Two; } opt_t;
  pu_t pu;
  num_t nm;
  opt_t o;
  int x;
  initial begin
    pu = tagged a 4'h1;
    nm = tagged r 1.0;
    if (nm matches tagged i .v) x = v;
    o = tagged Two '{1, 2};
    case (o) matches
      tagged Two '{.p, .q}: x = p + q;
      tagged None: ;
    endcase
    nm = tagged i (3);
    if (nm.i == 3) x = 0;
  end
endmodule
