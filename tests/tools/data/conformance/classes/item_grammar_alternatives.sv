// Rarer alternatives of the class-item grammar: a lifetime on the class, empty class items,
// local parameters and parameters in the body, const with a qualifier after it, qualified
// rand members, pure virtual methods with a protection qualifier, and a constructor ending
// with its label.
module cls_item_alts;
  virtual class automatic shape_base;
    ;
    localparam int SIDES = 0;
    const static int ORIGIN = 0;
    static const int LIMIT = 8;
    protected rand int px;
    rand local int py;
    static rand int shared;
    pure virtual protected function int area();
    pure virtual task draw(input int scale);
    function new(int x = 0);
      px = x;
    endfunction : new
    function int get_x(); return px + py; endfunction : get_x
  endclass : shape_base
  class rect extends shape_base;
    ;
    protected virtual function int area(); return LIMIT * 2; endfunction
    virtual task draw(input int scale); #scale; endtask : draw
    function int visible_area(); return area(); endfunction
  endclass
  rect r;
  int n;
  initial begin
    r = new;
    n = r.visible_area() + shape_base::LIMIT + r.get_x();
  end
endmodule
