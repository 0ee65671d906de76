// Built-in method declarations, extern method bodies against their prototypes, foreach
// over what it cannot walk, concurrent assertions where no clock flows, and array methods
// whose iterator has no with clause.
module neg_c35_item_checks(input logic clk, input logic a);
  virtual class vb;
    virtual function void pre_randomize(); endfunction
  endclass
  class bm;
    function int pre_randomize(); return 0; endfunction
    function void post_randomize(int a); endfunction
    task constraint_mode(); endtask
    extern function void two(int a, int b);
    extern function void typed(int a);
  endclass
  function void bm::two(int a);
  endfunction
  function void bm::typed(string a);
  endfunction
  int aa[*];
  int plain;
  int arr[4];
  initial foreach (aa[k]) $display(k);
  always_comb begin fork plain = 1; join end
  function void af; assert property (@(posedge clk) a); endfunction
  initial assert (a) else assert property (@(posedge clk) a);
  initial plain = arr.sum(x);
endmodule
