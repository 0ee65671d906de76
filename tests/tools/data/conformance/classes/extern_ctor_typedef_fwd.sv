// A forward typedef of a parameterised class used before its declaration, and an extern constructor defined out of the class.
module ze_extern_ctor;
  typedef class node_c;
  class list_c;
    node_c #(16) head;
    function void add(int v); head = new(v, head); endfunction
  endclass
  class node_c #(int W = 8);
    bit [W-1:0] val;
    node_c #(W) next;
    extern function new(int v, node_c #(W) nxt = null);
  endclass
  function node_c::new(int v, node_c #(W) nxt = null);
    val = v;
    next = nxt;
  endfunction
  list_c l = new;
  initial begin
    l.add(1);
    l.add(2);
  end
endmodule
