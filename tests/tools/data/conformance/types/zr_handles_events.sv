// Handles: a subclass handle into a base class variable and into an interface class
// variable silently, back by $cast, null into handles, chandles copied and compared with
// null, events assigned from events and from null and triggered through the copy.
interface class zr_he_shape;
  pure virtual function int area();
endclass

class zr_he_base;
  int id;
endclass

class zr_he_sq extends zr_he_base implements zr_he_shape;
  int side = 3;
  virtual function int area(); return side * side; endfunction
endclass

module zr_he_top;
  zr_he_base b;
  zr_he_sq s = new, s2;
  zr_he_shape sh;
  chandle c1, c2;
  event e1, e2;
  initial begin
    b = s;
    sh = s;
    if (!$cast(s2, b)) $display("cast");
    if (!$cast(s2, sh)) $display("cast");
    b = null;
    sh = null;
    c2 = c1;
    if (c1 == null && c1 == c2) c1 = null;
    e2 = e1;
    fork
      @(e2) $display("%0d", s2.area());
      -> e1;
    join
    e1 = null;
    if (e1 == null || e2 != null) $display("evt");
  end
endmodule
