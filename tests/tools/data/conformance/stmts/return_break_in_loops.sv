// Jumps inside nested loops and blocks: break and continue in inner and outer loops of every
// kind, return from inside loops of a function and a task, and jumps inside fork-free named
// blocks within loops.
module st_jump_nesting;
  function automatic int find(int v [], int key);
    foreach (v[i]) begin
      for (int k = 0; k < 2; k++) begin
        if (k == 1) continue;
        if (v[i] == key) return i;
      end
    end
    return -1;
  endfunction
  task automatic scan(input int n, output int hits);
    hits = 0;
    while (1) begin : outer
      repeat (n) begin
        hits++;
        if (hits > 10) break;
      end
      do begin
        if (hits % 2) break;
        hits++;
      end while (hits < 5);
      if (hits >= n) return;
    end
  endtask
  int r, h;
  initial begin
    r = find('{3, 4, 5}, 4);
    scan(3, h);
  end
endmodule
