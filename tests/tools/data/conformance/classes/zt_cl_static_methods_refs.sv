// Static class methods reading module items, static properties and their own locals, making
// objects of the class and reaching instance members through those handles.
module zt_cl_static_methods_refs;
  int made_total;
  function automatic int bump(int v); return v + 1; endfunction
  class node_c;
    int value;
    node_c next;
    static int count;
    static node_c head;
    static function node_c make(int v);
      node_c n = new;
      n.value = v;
      n.next = head;
      head = n;
      count = bump(count);
      made_total++;
      return n;
    endfunction
    static function int sum();
      int s = 0;
      for (node_c p = head; p != null; p = p.next) s += p.value;
      return s;
    endfunction
    static task automatic clear(); head = null; count = 0; endtask
  endclass
  initial begin
    void'(node_c::make(1));
    void'(node_c::make(2));
    made_total += node_c::sum() + node_c::count;
    node_c::clear();
  end
endmodule
