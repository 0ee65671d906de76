// Labelled blocks, statements and fork blocks with matching end labels, return from tasks and
// void functions at several depths, return of values from inside loops, and disable of labels.
module zv_lrf_top;
  int hits;
  task automatic scan(input int lim);
    for (int i = 0; i < lim; i++) begin
      if (i == 3) return;
      hits++;
    end
  endtask
  function automatic void note(int v);
    if (v < 0) return;
    hits += v;
  endfunction
  function automatic int first_odd(int a []);
    foreach (a[i]) if (a[i] % 2) return a[i];
    return -1;
  endfunction
  initial begin : top_blk
    step1: scan(5);
    par: fork join
    step2: note(-1);
    note(2);
    fork : forked
      begin : left hits++; end : left
      begin : right hits += 2; end
    join : forked
    hits += first_odd('{2, 4, 5});
    begin : named_blk
      if (hits > 0) disable named_blk;
      hits = 0;
    end : named_blk
    $display("%0d", hits);
  end : top_blk
endmodule
