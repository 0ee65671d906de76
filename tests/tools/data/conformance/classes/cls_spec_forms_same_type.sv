// Specialisations of a parameterised class written by default, by position, by name in
// another order and by constant expressions, assigned to each other as one type, and
// static calls through each form.
package k45sp_pkg;
  localparam int FOUR = 4;
  class k45sp #(int N = 4, type T = int);
    T v [N];
    static function k45sp #(N, T) make(); k45sp #(N, T) m = new(); return m; endfunction
  endclass
  typedef k45sp #(4, int) sp4_t;
  typedef k45sp #(.T(int), .N(2 + 2)) sp4b_t;
  class k45sp_use;
    function void f();
      k45sp a = k45sp#()::make();
      k45sp #(4) b = a;
      k45sp #(FOUR, int) c = b;
      sp4_t d = c;
      sp4b_t e = d;
      k45sp #(.N(FOUR)) g;
      g = sp4b_t::make();
      g = k45sp #(2 * 2)::make();
      e = k45sp#()::make();
    endfunction
  endclass
endpackage
