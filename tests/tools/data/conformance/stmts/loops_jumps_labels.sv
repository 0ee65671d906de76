// Loops of every kind with break and continue, do-while, forever left by break, labelled
// statements and blocks with matching end labels, return from a task and a void function.
module ljl_top;
  int n, acc;
  task automatic stop_early(input int k, output int seen);
    seen = 0;
    forever begin
      if (seen == k) return;
      seen++;
    end
  endtask
  function automatic void tally(ref int t, input int by);
    if (by < 0) return;
    t += by;
  endfunction
  initial begin : main
    step1: acc = 0;
    for (int i = 0; i < 10; i++) begin : body
      if (i == 2) continue;
      if (i == 6) break;
      acc += i;
    end : body
    n = 3;
    repeat (n) acc++;
    while (n > 0) n--;
    do begin
      n++;
    end while (n < 4);
    forever begin
      if (n-- == 0) break;
    end
    stop_early(5, n);
    tally(acc, n);
    check: assert (acc > 0) else $error("acc is %0d", acc);
    $display("%0d %0d", acc, n);
  end : main
endmodule
