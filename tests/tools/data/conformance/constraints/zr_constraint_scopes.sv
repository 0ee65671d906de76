// Names in constraints: class members and constants, members of a member object, array
// methods and foreach over rand arrays, a function call in a constraint, solve before,
// dist weights from class parameters, and implication between members of the base class.
class zr_cn_base;
  rand bit [3:0] mode;
endclass

class zr_cn_cfg;
  rand int unsigned lim;
  constraint c_lim { lim inside {[1:8]}; }
endclass

class zr_cn_pkt #(int W = 4) extends zr_cn_base;
  rand int data [];
  rand int unsigned n;
  rand zr_cn_cfg cfg = new;
  const int floor_v = 1;
  function int unsigned cap(int unsigned v); return v * 2; endfunction
  constraint c_size { data.size() == n; n <= cfg.lim; n > 0; }
  constraint c_items { foreach (data[i]) data[i] inside {[floor_v:W*4]}; data.sum() < 100; }
  constraint c_dist { n dist { 1 := W, [2:4] :/ 2 }; }
  constraint c_impl { mode == 0 -> n == 1; solve mode before n; }
  constraint c_fn { cfg.lim <= cap(4); }
endclass

module zr_cn_user;
  zr_cn_pkt #(8) p = new;
  initial begin
    void'(p.randomize());
    void'(p.randomize() with { n == 2; data[0] == floor_v; });
    $display("%0d %p", p.n, p.data);
  end
endmodule
