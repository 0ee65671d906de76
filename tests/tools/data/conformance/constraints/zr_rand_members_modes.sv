// Random members reached through names: rand members of an unpacked struct member, arrays
// of rand objects constrained element by element, rand_mode and constraint_mode on the
// object, on a member and on a constraint (as task and as function), a constraint of the
// base overridden by name, and std::randomize over module variables.
class zr_rn_item;
  rand int v;
endclass

class zr_rn_cfg;
  typedef struct { rand bit [3:0] a; bit [3:0] b; } pair_t;
  rand pair_t s;
  rand zr_rn_item items [2];
  rand int a;
  int lim = 5;
  constraint c_s { s.a < lim; }
  constraint c_items { foreach (items[i]) items[i].v inside {[0:9]}; items[0].v < items[1].v; }
  function new(); foreach (items[i]) items[i] = new; endfunction
endclass

class zr_rn_cfg2 extends zr_rn_cfg;
  constraint c_s { s.a > 1; s.a < lim; }
endclass

module zr_rn_top;
  zr_rn_cfg2 c = new;
  int x, y;
  bit [3:0] z;
  initial begin
    c.rand_mode(0);
    c.s.rand_mode(1);
    c.a.rand_mode(0);
    if (c.a.rand_mode() == 0) c.c_items.constraint_mode(0);
    if (!c.c_items.constraint_mode()) c.constraint_mode(1);
    void'(c.randomize());
    void'(std::randomize(x, y) with { x < y; y < 10; });
    if (!randomize(z)) $display("fail");
    $display("%0d %0d %0d %0d", c.s.a, x, y, z);
  end
endmodule
