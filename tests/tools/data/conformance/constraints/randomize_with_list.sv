// randomize with a restricted identifier list on the inline constraint, and this.randomize inside a method.
module cn_with_list;
  class p_c;
    rand int a, b;
    function int again(); return this.randomize() with { a < b; }; endfunction
  endclass
  p_c o;
  int a = 5;
  initial begin
    o = new;
    void'(o.randomize() with (a) { a > 0; b == a + 1; });
    void'(o.again());
  end
endmodule
