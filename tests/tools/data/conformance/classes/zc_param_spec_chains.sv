// Parameterised classes specialised in chains, reached through class scopes and handles,
// with out-of-block methods and constraints of a parameterised class.
package zc_spec_base_pkg;
  typedef class zc_ring;

  class zc_cell #(type T = int, int unsigned W = 8);
    typedef T value_t;
    static int unsigned made;
    protected static int unsigned peak;
    rand T v;
    rand bit [W-1:0] tag;

    extern function new(T init = T'(0));
    extern static function int unsigned count();
    extern constraint c_tag;
    // A return type naming the class's parameters stays in the class.
    function zc_cell #(T, W) twin();
      zc_cell #(T, W) c = new this;
      return c;
    endfunction
  endclass

  function zc_cell::new(T init = T'(0));
    v = init;
    made++;
    if (made > peak) peak = made;
  endfunction

  function int unsigned zc_cell::count();
    return made;
  endfunction

  constraint zc_cell::c_tag { tag != 0; }

  // A ring of cells of one specialisation.
  class zc_ring #(type C = zc_cell #()) ;
    C cells[$];
    function void add(C c);
      cells.push_back(c);
    endfunction
  endclass
endpackage

package zc_spec_user_pkg;
  import zc_spec_base_pkg::*;

  typedef zc_cell #(byte, 4) small_t;
  typedef zc_cell #(.W(16), .T(shortint)) wide_t;

  // A chain: each level specialises the one below with its own value parameter.
  class zc_level #(int unsigned N = 1) extends zc_cell #(int, N * 2);
    localparam int unsigned DEPTH = N;
    function new();
      super.new(N);
    endfunction
  endclass

  class zc_top_level extends zc_level #(3);
    zc_ring #(small_t) ring;
    function new();
      super.new();
      ring = new();
    endfunction

    function int unsigned total();
      small_t s = new(8'sd3);
      wide_t w = new();
      ring.add(s);
      // Static members through the class scope of a specialisation and through a handle.
      return small_t::count() + wide_t::made + s.count() + zc_level #(3)::DEPTH + zc_cell #(byte, 4)::made;
    endfunction
  endclass
endpackage

module zc_spec_bench;
  import zc_spec_base_pkg::*;
  import zc_spec_user_pkg::*;

  initial begin
    zc_top_level t = new();
    zc_cell #(byte, 4) copy;
    small_t s = new(8'sd1);
    if (!s.randomize() with { tag > 2; }) $display("no solution");
    copy = s.twin();
    $display("%0d %0d %0d", t.total(), copy.tag, zc_top_level::DEPTH);
  end
endmodule
