// For-loop steps that are calls: a system task, a task, a void function, a method of a
// queue, and a call mixed with assignments and increments in one step list.
module q4_fsc_top;
  int i, n;
  int q [$];
  task automatic note(int v);
    n += v;
  endtask
  function automatic void bump(ref int v);
    v++;
  endfunction
  initial begin
    for (i = 0; i < 2; i++, $display("step %0d", i)) n++;
    for (i = 0; i < 3; note(i), i++) ;
    for (i = 0; i < 3; bump(i)) n--;
    for (i = 0; i < 2; q.push_back(i), i += 1) ;
    for (int k = 0; k < 2; $stop, k++) ;
    for (i = 0; i < 1; i++, n--, note(1)) ;
  end
endmodule
