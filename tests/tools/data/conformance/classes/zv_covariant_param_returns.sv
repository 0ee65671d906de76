// Virtual methods overridden with a return of a derived class, in plain and
// parameterised hierarchies.
module zv_covariant;
  class shape;
    virtual function shape clone();
      shape s = new();
      return s;
    endfunction
  endclass

  class circle extends shape;
    real r = 1.5;
    virtual function circle clone();
      circle c = new();
      c.r = r;
      return c;
    endfunction
  endclass

  class node #(type T = int);
    T v;
    virtual function node #(T) dup();
      dup = new();
      dup.v = v;
    endfunction
  endclass

  class leaf #(type T = int) extends node #(T);
    virtual function leaf #(T) dup();
      dup = new();
      dup.v = v + 1;
    endfunction
  endclass

  initial begin
    circle c = new();
    shape s = c.clone();
    leaf #(byte) l = new();
    node #(byte) n = l.dup();
    $display("%0d %0d", s != null, n.v);
  end
endmodule
