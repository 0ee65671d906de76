// Typed constructor calls naming a specialisation, directly and through a typedef, into
// a handle of a base specialisation.
module zv_typed_new;
  class item #(type T = int);
    T v;
    function new(T v = T'(0));
      this.v = v;
    endfunction
  endclass

  class big_item #(type T = int, int SCALE = 2) extends item #(T);
    function new(T v = T'(1));
      super.new(v * T'(SCALE));
    endfunction
  endclass

  typedef big_item #(shortint, 3) triple_t;
  item #(shortint) h;
  initial begin
    h = big_item#(shortint, 3)::new(5);
    $display("%0d", h.v);
    h = triple_t::new();
    $display("%0d", h.v);
    h = item#(shortint)::new(2);
    $display("%0d", h.v);
  end
endmodule
