// $cast return value as a condition, void'(f()), type(x) in declarations and casts,
// parameter types used as formal types.
module zs_cv_top #(type T = logic [7:0], parameter type U = int);
  class base; endclass
  class ext extends base; int k; endclass
  typedef enum {ZS_A, ZS_B} zs_ab_t;
  base bh;
  ext eh;
  zs_ab_t e;
  T t;
  var type(t) t2;
  type(e) e2;
  function automatic U conv(T v, U dflt = 0);
    return U'(v) + dflt;
  endfunction
  function automatic int side(); return 1; endfunction
  task automatic take(input T v, output type(t) w); w = v; endtask
  initial begin
    eh = new;
    bh = eh;
    if ($cast(eh, bh)) eh.k = 1;
    if (!$cast(e, 1)) e = ZS_A;
    while (!$cast(e2, 1)) e2 = ZS_B;
    void'(side());
    void'(conv(t));
    t2 = type(t)'(conv(t, 3));
    e2 = type(e)'(1);
    take(t, t2);
  end
endmodule
