// Parameterised classes with value and type parameters, defaults, an empty #(), named actuals,
// a typedef of a specialisation and static members per specialisation.
module cls_param_mix;
  class buffer #(int DEPTH = 4, type T = logic [7:0], parameter bit WRAP = 1);
    static int made;
    T slots [DEPTH];
    function new(); made++; endfunction
    function int depth(); return DEPTH; endfunction
  endclass
  typedef buffer #(.T(int), .DEPTH(2)) small_int_buf;
  buffer #() dflt;
  buffer #(8) eight;
  buffer #(16, bit, 0) sixteen;
  small_int_buf s;
  int n;
  initial begin
    dflt = new;
    eight = new;
    sixteen = new;
    s = new;
    n = dflt.depth() + eight.depth() + sixteen.depth() + s.depth();
    n += buffer#()::made + small_int_buf::made + buffer#(8)::made;
  end
endmodule
