module cn_kinds;
  typedef enum { READ, WRITE, IDLE } kind_t;
  class Item;
    rand bit [7:0] addr;
    rand bit [7:0] len;
    randc bit [3:0] tag;
    rand kind_t kind;
    rand int arr [4];
    rand int dyn [];
    rand bit flag;
    bit [7:0] fixed_lo = 4;
    constraint c_range { addr inside {[8'h10:8'h20], 8'hff}; }
    constraint c_order { solve kind before len; }
    constraint c_impl { kind == READ -> len < 16; }
    constraint c_ifelse {
      if (kind == WRITE) { len > 4; len < 64; }
      else if (kind == IDLE) len == 0;
      else len != 0;
    }
    constraint c_dist {
      kind dist { READ := 3, WRITE := 2, IDLE :/ 1 };
      addr dist { [0:15] :/ 50, 255 := 1 };
    }
    constraint c_foreach { foreach (arr[i]) arr[i] inside {[0:i+1]}; }
    constraint c_dyn { dyn.size() inside {[1:4]}; foreach (dyn[j]) if (j > 0) dyn[j] > dyn[j-1]; }
    constraint c_sum { arr.sum() with (int'(item)) < 100; }
    constraint c_unique { unique { arr[0], arr[1], arr[2] }; }
    constraint c_soft { soft len == 8; }
    constraint c_bound { addr >= fixed_lo; }
    constraint c_flag { flag -> (addr[0] == 1'b0); }
    constraint c_disable { disable soft len; }
    static constraint c_static { tag != 0; }
    function void pre_randomize();
      fixed_lo = 2;
    endfunction
    function void post_randomize();
      if (len == 0) len = 1;
    endfunction
  endclass
  Item it;
  initial begin
    it = new;
    if (!it.randomize()) $error("failed");
    void'(it.randomize() with { addr == 8'h12; len inside {1, 2}; });
    void'(it.randomize(addr, len));
    void'(it.randomize(null));
    it.c_range.constraint_mode(0);
    void'(it.c_range.constraint_mode());
    it.addr.rand_mode(0);
    it.rand_mode(1);
    it.srandom(5);
    void'(it.randomize() with (addr) { addr < 5; });
  end
endmodule
