// A class holding handles of its own type, declared ahead by a forward typedef, and a virtual class with a pure virtual task with output and ref arguments.
module ze_self_ref;
  typedef class node_c;
  virtual class visitor_c;
    pure virtual task visit(node_c n, output int seen, ref int depth);
  endclass
  class node_c;
    rand int val;
    node_c kids [$];
    node_c parent;
    function node_c add(int v);
      node_c k = new;
      k.val = v;
      k.parent = this;
      kids.push_back(k);
      return k;
    endfunction
  endclass
  class counter_c extends visitor_c;
    virtual task visit(node_c n, output int seen, ref int depth);
      int s;
      seen = 1;
      depth++;
      foreach (n.kids[i]) begin visit(n.kids[i], s, depth); seen += s; end
    endtask
  endclass
  node_c root = new;
  counter_c cnt = new;
  int seen, depth;
  initial begin
    void'(root.add(1).add(2));
    cnt.visit(root, seen, depth);
  end
endmodule
