// rand_mode on one variable and an object, randc, and pre_randomize and post_randomize hooks.
module cn_rand_mode;
  class h_c;
    rand bit [1:0] a;
    randc bit [2:0] b;
    int calls;
    function void pre_randomize(); calls++; endfunction
    function void post_randomize(); calls += 10; endfunction
  endclass
  h_c o;
  initial begin
    o = new;
    o.a.rand_mode(0);
    if (o.a.rand_mode() == 0) o.rand_mode(1);
    void'(o.randomize());
  end
endmodule
