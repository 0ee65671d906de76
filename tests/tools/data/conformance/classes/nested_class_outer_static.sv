// A class declared inside a class reaching the outer class's static members and parameters,
// and a handle of the nested type declared through the outer class's scope.
module cls_nested_outer;
  class outer #(int W = 4);
    static int hits;
    localparam int TWICE = 2 * W;
    class inner;
      logic [W-1:0] v;
      function int bump();
        hits++;
        return TWICE + hits;
      endfunction
    endclass
    inner one;
    function new(); one = new; endfunction
  endclass
  outer #(8) o;
  outer #(8)::inner extra;
  int n;
  initial begin
    o = new;
    extra = new;
    n = o.one.bump() + extra.bump();
  end
endmodule
