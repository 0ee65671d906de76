// An automatic variable of a task or function exists only while a call runs, so no
// hierarchical name through the subprogram reaches it. The variables of static subprograms
// and static variables of automatic ones stay reachable from outside. The first module keeps
// to the rules and stays silent.
module s46_auto_hier_clean;
  function int count_up(input int step); int total; total = total + step; return total; endfunction
  task note; int seen; seen = seen + 1; endtask
  function automatic int keep(input int a); static int last; last = a; return a; endfunction
  int r;
  initial begin
    r = count_up.total;
    note.seen = 0;
    r = keep.last;
  end
endmodule
module s46_auto_hier_task_read;
  task automatic t; int w; w = 1; endtask
  int r;
  initial r = t.w;
endmodule
module s46_auto_hier_function_write;
  function automatic int f(input int a); int v; v = a; return v; endfunction
  initial f.v = 3;
endmodule
module s46_auto_hier_explicit_automatic;
  function int g(input int a); automatic int k = 1; return k + a; endfunction
  int r;
  initial r = g.k;
endmodule
class s46_auto_hier_method_c;
  task run; int step; step = 1; endtask
  function int peek; return run.step; endfunction
endclass
