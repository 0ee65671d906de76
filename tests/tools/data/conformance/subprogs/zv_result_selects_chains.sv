// Selects and members of function results, method call chains through returned handles,
// functions used before their declaration, the function name as its result variable, and a
// recursive automatic task.
module zv_rsc_top;
  typedef struct { int a; int arr [2]; } rec_t;
  class node;
    int val;
    node nxt;
    function node next_one(); return nxt; endfunction
    function int get(); return val; endfunction
  endclass
  node n1 = new, n2 = new;
  int r;
  initial begin
    n1.nxt = n2;
    n2.val = 7;
    r = make(3).a + make(4).arr[1];
    r += n1.next_one().get();
    r += n1.next_one().val;
    r += acc(4);
    walk(3, r);
    $display("%0d", r);
  end
  function automatic rec_t make(int v);
    make.a = v;
    make.arr = '{v, v + 1};
  endfunction
  function automatic int acc(int n);
    acc = 0;
    for (int i = 1; i <= n; i++) acc = acc + i;
  endfunction
  task automatic walk(input int depth, inout int sum);
    if (depth == 0) return;
    sum += depth;
    walk(depth - 1, sum);
  endtask
endmodule
