// Virtual methods overridden with a narrower return class: the override returns a handle of
// its own class, and callers through the base still get a base handle.
package c46_cov_pkg;
  class shape;
    int sides;
    virtual function shape clone();
      shape s = new();
      s.sides = sides;
      return s;
    endfunction
    virtual function shape self_ref();
      return this;
    endfunction
  endclass

  class square extends shape;
    int edge_len;
    virtual function square clone();
      square s = new();
      s.sides = 4;
      s.edge_len = edge_len;
      return s;
    endfunction
    virtual function square self_ref();
      return this;
    endfunction
  endclass
endpackage

module c46_cov_top;
  import c46_cov_pkg::*;
  square sq = new();
  shape sh;
  initial begin
    sq.edge_len = 3;
    sh = sq;
    sh = sh.clone();
    $display("%0d %0d %0d", sq.clone().edge_len, sh.sides, sq.self_ref().edge_len);
  end
endmodule
