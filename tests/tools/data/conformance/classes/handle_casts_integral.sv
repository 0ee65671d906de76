// Casts beside class handles: members of an object cast to integral types, a handle cast to
// its base class, and a handle compared with null.
module cls_handle_casts;
  class base;
    int id = 3;
    real ratio = 0.5;
  endclass
  class derived extends base;
    byte tag = 8'h11;
  endclass
  base b;
  derived d;
  int i;
  byte t;
  initial begin
    d = new;
    b = base'(d);
    i = int'(d.ratio);
    t = byte'(d.id);
    i = int'(b.id) + int'(d.tag);
    if (b != null) i = 32'(d.id);
  end
endmodule
