module cl_inherit;
  virtual class Shape;
    protected string name;
    function new(string n);
      name = n;
    endfunction
    pure virtual function real area();
    virtual function string describe();
      return name;
    endfunction
  endclass
  class Rect extends Shape;
    real w, h;
    function new(real w, real h);
      super.new("rect");
      this.w = w;
      this.h = h;
    endfunction
    virtual function real area();
      return w * h;
    endfunction
    virtual function string describe();
      return {super.describe(), "!"};
    endfunction
  endclass
  class Square extends Rect;
    function new(real s);
      super.new(s, s);
    endfunction
    function real area();
      return super.area();
    endfunction
  endclass
  Shape s;
  Rect r;
  Square q;
  real a;
  initial begin
    q = new(2.0);
    s = q;
    a = s.area();
    if ($cast(r, s)) a = r.w;
  end
endmodule
