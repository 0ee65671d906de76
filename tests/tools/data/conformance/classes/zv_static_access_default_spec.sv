// Static members reached through the default specialisation written as C#()::m and
// through explicit specialisations.
module zv_static_default_spec;
  class counter #(int START = 10, type T = int);
    static T total = START;
    static function T bump(T by = 1);
      total += by;
      return total;
    endfunction
    typedef T item_t;
  endclass

  counter#()::item_t x;
  initial begin
    x = counter#()::bump();
    x += counter#(.START(5))::bump(2);
    x += counter#(10, int)::total;
    $display("%0d %0d", x, counter#(7, byte)::bump(3));
  end
endmodule
