// Class handles in ?: (a derived and its base), in comparisons with null and each other,
// assigned through $cast, passed to base-typed formals, returned from functions typed by base.
module zt_cl_handles_typing;
  class shape_c;
    virtual function int area(); return 0; endfunction
  endclass
  class sq_c extends shape_c;
    int s = 2;
    virtual function int area(); return s * s; endfunction
  endclass
  class rect_c extends sq_c;
    int h = 3;
    virtual function int area(); return s * h; endfunction
  endclass
  shape_c base;
  sq_c sq = new;
  rect_c rc = new;
  bit pick;
  int n;
  function automatic shape_c choose(bit b, sq_c a, rect_c r);
    return b ? a : r;
  endfunction
  function automatic int measure(shape_c s); return s == null ? -1 : s.area(); endfunction
  initial begin
    base = pick ? sq : rc;
    base = pick ? rc : null;
    base = choose(1, sq, rc);
    if ($cast(sq, base)) n = sq.s;
    void'($cast(rc, base));
    n = measure(rc) + measure(null) + measure(pick ? sq : base);
    if (base == sq || base != null) n++;
    sq = rc;
    base = sq;
  end
endmodule
