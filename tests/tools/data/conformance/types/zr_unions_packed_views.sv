// Packed unions and packed arrays of other shapes: members of one width read and written
// through each other, a packed union to and from a vector, arrays of packed typedefs sliced
// into vectors, unpacked unions copied whole, and tagged unions matched in case and if.
module zr_uv_top;
  typedef union packed { logic [7:0] b; logic [1:0][3:0] n; } view_t;
  typedef union { int i; real r; } num_t;
  typedef union tagged { void Inv; int Val; } opt_t;
  typedef logic [3:0] nib_t;
  view_t u;
  num_t n1, n2;
  opt_t o;
  nib_t [1:0] pair;
  logic [7:0] v;
  logic [3:0][7:0] quad;
  bit [0:31] flat;
  int x;
  initial begin
    u.b = 8'h5a;
    v = u.n;
    u = v;
    u.n[1] = 4'h3;
    pair = v;
    v = {pair[0], pair[1]};
    quad = {v, v, v, v};
    flat = quad;
    quad[2] = flat[0:7];
    quad[1:0] = flat[16:31];
    n1.r = 1.5;
    n2 = n1;
    o = tagged Val 3;
    case (o) matches
      tagged Val .k: x = k;
      tagged Inv: x = 0;
    endcase
    if (o matches tagged Val .k &&& k > 1) x = k;
    o = tagged Inv;
    $display("%h %h %0d", v, quad, x);
  end
endmodule
