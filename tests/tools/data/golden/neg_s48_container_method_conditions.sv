// A container method named on a prefix of another kind is refused where the call is a
// condition (if, while, for, wait), as it is in an assignment: exists on a queue or a dynamic
// array, num on a queue, size on a scalar, a queue method on an associative array, triggered
// on an int or a string. The first module calls each method on the kind it belongs to, in
// conditions and in a constraint (size of a fixed-size array there), and triggered on an
// event, a sequence and a class method of that name: it stays silent.
module s48_container_clean;
  typedef enum { A, B } e_t;
  int q [$];
  int d [];
  int a [int];
  int f [4];
  e_t e;
  event ev;
  logic clk, x;
  sequence s;
    @(posedge clk) x;
  endsequence
  class c;
    rand int arr [4];
    constraint k { arr.size() == 4; }
    function bit triggered();
      return 1;
    endfunction
  endclass
  c h = new;
  initial begin
    wait (ev.triggered);
    wait (s.triggered);
    if (h.triggered()) ;
    if (a.exists(0)) ;
    while (q.size() > 2) void'(q.pop_front());
    for (int i = 0; i < d.size(); i++) ;
    if (a.num() == 0 && e.next() == B && e.num() == 2) ;
    if (q.pop_back() == 1) ;
  end
endmodule
module s48_container_exists_on_queue;
  int q [$];
  initial if (q.exists(0)) ;
endmodule
module s48_container_exists_on_dynamic_array;
  int d [];
  initial while (d.exists(1)) ;
endmodule
module s48_container_num_on_queue;
  int q [$];
  initial for (int i = 0; i < q.num(); i++) ;
endmodule
module s48_container_size_on_scalar;
  int x;
  initial if (x.size()) ;
endmodule
module s48_container_pop_on_assoc;
  int a [int];
  initial if (a.pop_front() == 0) ;
endmodule
module s48_container_triggered_of_int;
  int v;
  initial wait (v.triggered);
endmodule
module s48_container_triggered_of_string;
  string t;
  initial if (t.triggered()) ;
endmodule
