// Package-scoped class and type names: a class of a package extended outside it, a static
// method and a class parameter reached with both scope operators, a typedef inside the
// class named through the package, and a forward typedef of a class completed later.
package zu_cs_lib;
  typedef class zu_cs_node;
  typedef zu_cs_node node_q [$];
  class zu_cs_box #(type T = int, int SIZE = 2);
    typedef T item_t [SIZE];
    static function int size_of();
      return SIZE;
    endfunction
    item_t items;
  endclass
  class zu_cs_node;
    int key;
    static int made;
    function new(int k); key = k; made++; endfunction
  endclass
endpackage

class zu_cs_leaf extends zu_cs_lib::zu_cs_node;
  function new();
    super.new(5);
  endfunction
endclass

module zu_cs_use;
  zu_cs_lib::zu_cs_box #(byte, 4)::item_t four;
  zu_cs_lib::zu_cs_box #(.SIZE(3)) b3;
  zu_cs_lib::node_q q;
  zu_cs_leaf lf;
  initial begin
    lf = new;
    q.push_back(lf);
    b3 = new;
    $display("%0d %0d %0d", zu_cs_lib::zu_cs_box#(int, 6)::size_of(),
             zu_cs_lib::zu_cs_node::made, $size(four));
  end
endmodule
