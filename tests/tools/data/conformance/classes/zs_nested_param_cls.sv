// Nested classes read outer statics and typedefs; parameterised class statics through
// specialisations and typedefs of them; interface class constants and types by class scope.
class zs_np_outer;
  typedef int idx_t;
  static int shared = 5;
  localparam int LIM = 8;
  class inner;
    idx_t i = LIM;
    function int read(); return shared + i; endfunction
  endclass
endclass

class zs_np_par #(int N = 4, type T = logic);
  static int made;
  localparam int TWICE = 2 * N;
  typedef T [N-1:0] vec_t;
  static function int width(); return N; endfunction
endclass

typedef zs_np_par#(8) zs_np_c8_t;

interface class zs_np_ifc;
  localparam int SIZE = 16;
  typedef bit [SIZE-1:0] mask_t;
  pure virtual function mask_t mask();
endclass

interface class zs_np_ifc2 extends zs_np_ifc;
  pure virtual function mask_t wide(mask_t m);  // inherited by an extending interface class
endclass

// An implementing class inherits no parameters or typedefs: it names them through the class.
class zs_np_impl implements zs_np_ifc2;
  virtual function zs_np_ifc::mask_t mask(); return zs_np_ifc::mask_t'(zs_np_ifc::SIZE - 1); endfunction
  virtual function zs_np_ifc2::mask_t wide(zs_np_ifc2::mask_t m); return ~m; endfunction
endclass

module zs_np_top;
  zs_np_outer::inner in = new;
  localparam int A = zs_np_c8_t::TWICE;
  zs_np_c8_t::vec_t v;
  zs_np_par#(2, byte)::vec_t bv;
  zs_np_impl m = new;
  zs_np_ifc::mask_t k;
  initial begin
    zs_np_c8_t::made++;
    zs_np_par#(3)::made = zs_np_c8_t::width() + zs_np_par#()::width();
    k = m.mask();
    $display("%0d %0d %0d %0d %0d", in.read(), A, $bits(v), $bits(bv), zs_np_ifc::SIZE);
  end
endmodule
