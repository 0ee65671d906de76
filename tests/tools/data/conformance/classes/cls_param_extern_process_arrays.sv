// Parameterised classes with out-of-block constructors, methods returning class-scoped
// types and constraints, an abstract class with a pure constraint, a nested class,
// process, semaphore, mailbox and event methods, array methods with and without with,
// std::randomize with local::, a package let and randsequence.
package k45t_pkg;
  typedef class k45t_fwd;
  class k45t_base #(type T = int, int N = 2);
    typedef k45t_base #(T, N) this_type;
    typedef T elem_t[N];
    static int count;
    static const int LIMIT = N * 4;
    const string tag;
    rand T data;
    randc bit [2:0] slot;
    extern function new(string tag = "b");
    extern virtual function T get();
    extern static function this_type make();
    extern constraint c_slot;

  endclass
  function k45t_base::new(string tag = "b");
    this.tag = tag;
    count++;
  endfunction
  function k45t_base::T k45t_base::get();
    return data;
  endfunction
  function k45t_base::this_type k45t_base::make();
    this_type t = new();
    return t;
  endfunction
  constraint k45t_base::c_slot { slot < N + 3; }
  virtual class k45t_abs extends k45t_base #(byte, 3);
    pure constraint c_user;
    function new(); super.new("a"); endfunction
  endclass
  class k45t_der extends k45t_abs;
    constraint c_user { data > 0; }
    class k45t_inner;
      int x;
    endclass
    k45t_inner in = new();
    function new();
      super.new();
      c_slot.constraint_mode(0);
      data.rand_mode(0);
    endfunction
  endclass
  class k45t_fwd;
    k45t_der::k45t_inner i;
    process procs[$];
    semaphore sem = new(1);
    mailbox #(k45t_der) mb = new();
    event done;
    task run();
      k45t_der d;
      fork
        begin
          procs.push_back(process::self());
          sem.get(1);
          if (mb.try_get(d)) void'(d.get());
          mb.peek(d);
          sem.put();
          ->> done;
        end
      join_none
      wait (procs.size() > 0);
      procs[0].await();
      if (procs[0].status() == process::FINISHED) procs[0].kill();
      wait (done.triggered);
    endtask
    function void arrays();
      int q[$] = '{3, 1, 2, 3};
      int m[2][3];
      int s;
      int idx[$];
      string names[int];
      q.reverse(); q.shuffle(); q.sort(); q.rsort();
      idx = q.unique_index();
      s = q.sum() with (int'(item > 1));
      s = q.and() | q.or() ^ q.xor() + q.product();
      idx = q.find_last_index with (item == 3);
      q = q.min();
      q = q.unique() with (item % 2);
      foreach (m[i, j]) m[i][j] = i + j;
      names[5] = "five";
      s = names.num() + names.size();
      $display("%p", names);
      void'(std::randomize(s) with { s inside {[0:10]}; s != local::s; });
    endfunction
  endclass
  let k45t_max(a, b) = a > b ? a : b;
endpackage
module k45t_use;
  import k45t_pkg::*;
  k45t_der d = new();
  k45t_base #(shortint, 4) b4;
  initial begin
    b4 = k45t_base#(shortint, 4)::make();
    $display(k45t_max(d.count, k45t_base#(shortint,4)::LIMIT), d.LIMIT);
    if (!d.randomize() with { slot != 0; }) $display("fail");
    if (d.randomize(null)) ;
    randsequence (main)
      main : first second | second := 2;
      first : { $display("f"); };
      second : repeat (2) first;
    endsequence
  end
endmodule
