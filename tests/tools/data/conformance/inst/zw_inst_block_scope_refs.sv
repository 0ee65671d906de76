// Names of items in named blocks and in subprograms of another instance: a variable of a
// named begin block, one of a named fork, a static task's local variable and a function's
// static variable, read from the parent and from a sibling through the parent.
module zw_i13_worker;
  initial begin : run
    logic [3:0] step;
    step = 4'h2;
  end
  initial fork : par
    int done;
    done = 1;
  join
  task static tally(input int v);
    int total;
    total += v;
  endtask
  function static int seen(int v);
    static int last;
    last = v;
    return last;
  endfunction
endmodule
module zw_i13_peer;
  initial #1 $display("%0d", zw_i13_top.w.run.step);
endmodule
module zw_i13_top;
  zw_i13_worker w ();
  zw_i13_peer p ();
  initial begin
    #2;
    w.tally(3);
    $display("%0d %0d %0d", w.par.done, w.tally.total, w.seen.last);
  end
endmodule
