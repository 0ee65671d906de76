// Static members of parameterised class specialisations, a typedef of a specialisation, and class parameters from expressions.
module ze_pclass_static;
  class counter_c #(int W = 8, type T = bit [W-1:0]);
    static int instances;
    static T last;
    typedef T value_t;
    static function T mask(); return {W{1'b1}}; endfunction
    function new(); instances++; endfunction
  endclass
  typedef counter_c #(4) c4_t;
  localparam int N = 2;
  counter_c #(N * 8) wide = new;
  c4_t small_one = new;
  c4_t::value_t v;
  initial begin
    v = c4_t::mask();
    counter_c #(16)::last = counter_c #(N * 8)::mask();
    $display(counter_c #(16)::instances, c4_t::instances, counter_c#(.W(4))::last);
  end
endmodule
