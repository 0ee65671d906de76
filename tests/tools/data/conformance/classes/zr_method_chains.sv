// Member chains through handles: a method's returned handle used for another call and for a
// property, elements of a handle array member, a static method called through a handle,
// this and super in constraints, and item.index in a with clause over a member array.
class zr_mc_node;
  int v;
  int arr [3];
  zr_mc_node nx;
  function zr_mc_node next(); return nx; endfunction
  function int get(); return v; endfunction
  static function int two(); return 2; endfunction
endclass

class zr_mc_holder;
  zr_mc_node ns [2];
  rand int a;
  rand int q [$];
  constraint c { this.a < 5; q.size() < 3; foreach (q[i]) q[i] < this.a; }
endclass

class zr_mc_holder2 extends zr_mc_holder;
  constraint d { super.a > 1; }
  function int weigh(); return ns[0].arr.sum() with (item.index * item); endfunction
endclass

module zr_mc_top;
  zr_mc_node n = new;
  zr_mc_holder2 h = new;
  int k;
  initial begin
    n.nx = new;
    k = n.next().get();
    k += n.next().nx == null ? 0 : 1;
    h.ns[0] = n;
    k += h.ns[0].arr[1] + h.ns[0].two() + h.weigh();
    void'(h.randomize());
    $display("%0d %0d", k, h.a);
  end
endmodule
