// Parameterised classes in inheritance: a derived class extends a specialisation built from
// its own parameter, super.new takes a value of the base's type parameter, class-scope
// types and localparams of a specialisation size declarations, and a typedef of a
// specialisation calls a static method.
class zr_pi_base #(type T = int);
  T v;
  function new(T x); v = x; endfunction
endclass

class zr_pi_derived #(int N = 2) extends zr_pi_base #(logic [N-1:0]);
  function new(); super.new('1); endfunction
  function logic [N-1:0] get(); return v; endfunction
endclass

class zr_pi_sizes #(int N = 2);
  localparam int M = N * 2;
  typedef logic [M-1:0] wide_t;
  static function int width(); return M; endfunction
endclass

typedef zr_pi_sizes #(7) zr_pi_sizes7;

module zr_pi_user;
  localparam int K = zr_pi_sizes #(5)::M;
  zr_pi_derived #(4) d = new;
  zr_pi_sizes #(3)::wide_t w;
  logic [K-1:0] z;
  logic [3:0] y;
  int a, b;
  initial begin
    y = d.get() ^ d.v;
    w = 6'h3f;
    a = zr_pi_sizes7::width();
    b = zr_pi_sizes #(K)::width();
    z = '0;
    $display("%h %h %0d %0d %h", y, w, a, b, z);
  end
endmodule
