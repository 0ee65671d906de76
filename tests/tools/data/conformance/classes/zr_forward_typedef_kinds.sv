// Forward type declarations completed later: an interface class implemented before its
// body is seen, a class of a package returned by a function above it, a union and a
// struct used in a further typedef before their bodies, and two classes naming each other.
package zr_ft_pkg;
  typedef class maker_c;
  function automatic maker_c mk(); mk = new; endfunction
  class maker_c;
    int id = 1;
  endclass
endpackage

typedef interface class zr_ft_shape;

class zr_ft_box implements zr_ft_shape;
  virtual function int area(); return 4; endfunction
endclass

interface class zr_ft_shape;
  pure virtual function int area();
endclass

typedef class zr_ft_b;

class zr_ft_a;
  zr_ft_b peer;
endclass

class zr_ft_b;
  zr_ft_a peer;
endclass

module zr_ft_top;
  typedef union zr_ft_u;
  typedef struct zr_ft_s;
  typedef zr_ft_s pair_arr_t [2];
  typedef union { int a; real b; } zr_ft_u;
  typedef struct { int a; zr_ft_u u; } zr_ft_s;
  pair_arr_t x;
  zr_ft_box bx = new;
  zr_ft_a a = new;
  zr_ft_pkg::maker_c m = zr_ft_pkg::mk();
  initial begin
    x[0].a = 1;
    x[1].u.b = 2.5;
    a.peer = new;
    a.peer.peer = a;
    $display("%0d %0d %0d", bx.area(), m.id, x[0].a);
  end
endmodule
