module cl_abstract;
  virtual class Shape;
    protected string name;
    function new(string n); name = n; endfunction
    pure virtual function real area();
    pure virtual task draw(input int scale);
    virtual function string get_name(); return name; endfunction
  endclass
  class Square extends Shape;
    real side;
    function new(real s); super.new("square"); side = s; endfunction
    virtual function real area(); return side * side; endfunction
    virtual task draw(input int scale); #1 $display("%s %0d", name, scale); endtask
  endclass
  class Cube extends Square;
    function new(real s); super.new(s); name = "cube"; endfunction
    function real area(); return 6 * super.area(); endfunction
    function string get_name(); return {"3d-", super.get_name()}; endfunction
  endclass
  Shape sh;
  Square sq;
  Cube cb;
  real r;
  initial begin
    cb = new(2.0);
    sh = cb;
    r = sh.area();
    if ($cast(sq, sh)) r = sq.side;
    sh.draw(2);
    $display("%s", sh.get_name());
  end
endmodule
