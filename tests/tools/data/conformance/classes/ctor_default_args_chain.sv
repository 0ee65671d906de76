// Constructors with default arguments, super.new with arguments, and new without parentheses.
module cls_ctor_defaults;
  class base;
    int id;
    string tag;
    function new(int id = 7, string tag = "b");
      this.id = id;
      this.tag = tag;
    endfunction
  endclass
  class derived extends base;
    int extra;
    function new(int e = 3);
      super.new(e * 2, "d");
      extra = e;
    endfunction
  endclass
  base b1, b2;
  derived d1;
  initial begin
    b1 = new;
    b2 = new(.tag("x"));
    d1 = new();
    b1 = d1;
    $display("%0d %s %0d", b1.id, b2.tag, d1.extra);
  end
endmodule
