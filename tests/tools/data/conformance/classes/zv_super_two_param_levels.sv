// super.m() through two levels of parameterised bases, each adding to the result.
module zv_super_levels;
  class lvl0 #(type T = int);
    virtual function T score(T x);
      return x;
    endfunction
  endclass

  class lvl1 #(type T = int, int ADD = 1) extends lvl0 #(T);
    virtual function T score(T x);
      return super.score(x) + T'(ADD);
    endfunction
  endclass

  class lvl2 #(type T = shortint) extends lvl1 #(T, 10);
    function T score(T x);
      return super.score(x) * 2;
    endfunction
    task show();
      $display("%0d %0d", score(1), super.score(1));
    endtask
  endclass

  lvl2 #() top = new();
  lvl0 #(shortint) view;
  initial begin
    view = top;
    top.show();
    $display("%0d", view.score(2));
  end
endmodule
