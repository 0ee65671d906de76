// dist weights given by expressions, function calls and class parameters, over ranges ending in $.
module ze_dist_exprs;
  class wt_c #(int W = 4);
    rand bit [7:0] v;
    rand int n;
    int base = 2;
    function int scaled(int k); return k * base; endfunction
    constraint cv { v dist { 0 := W * 2, [1:W] :/ scaled(3), [W+1:200] := base + 1, [201:$] :/ (W > 2 ? 1 : 0) }; }
    constraint cn { n dist { -1 := 1, [0:W-1] := W, W := base ** 2 }; }
  endclass
  wt_c #(8) o;
  initial begin
    o = new;
    void'(o.randomize());
  end
endmodule
