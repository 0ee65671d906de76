// Class handles in arrays, queues, associative arrays and struct members, with methods called through them.
module cl_handle_arrays;
  class node_c;
    int v;
    node_c next;
    function new(int v = 0); this.v = v; endfunction
  endclass
  typedef struct { node_c head; int count; } list_t;
  node_c pool [4];
  node_c q [$];
  node_c by_name [string];
  list_t l;
  initial begin
    foreach (pool[i]) pool[i] = new(i);
    q.push_back(pool[1]);
    by_name["a"] = q[0];
    l.head = by_name["a"];
    l.head.next = new(9);
    l.count = l.head.next.v;
  end
endmodule
