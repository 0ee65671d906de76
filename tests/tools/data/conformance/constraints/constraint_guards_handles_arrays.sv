// Constraint guards on null handles and array sizes, implications over members of handles
// held in a queue, and a constraint on the size of a queue of handles made beforehand.
class r44_cg_node;
  rand int unsigned w;
  r44_cg_node next;
endclass
class r44_cg_list;
  rand r44_cg_node nodes [$];
  rand int unsigned budget;
  constraint c_budget { budget < 100; }
  constraint c_chain {
    foreach (nodes[i]) {
      nodes[i].w < 10;
      if (i > 0 && nodes[i].next != null) nodes[i].w <= nodes[i - 1].w;
      (nodes.size() > 2 && i == nodes.size() - 1) -> nodes[i].w == 0;
    }
    nodes.sum() with (item.w) <= budget;
  }
  function new(int n);
    repeat (n) begin
      r44_cg_node nd = new();
      nodes.push_back(nd);
    end
    foreach (nodes[i]) if (i > 0) nodes[i].next = nodes[i - 1];
  endfunction
endclass
module r44_cg_top;
  r44_cg_list l = new(4);
  initial if (!l.randomize()) $error("randomize");
endmodule
