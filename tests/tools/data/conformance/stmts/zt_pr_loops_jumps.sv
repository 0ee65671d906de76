// for with several initialisers and steps, var declarations in the header, while, do while,
// repeat and forever with break and continue inside nested blocks.
module zt_pr_loops_jumps;
  int total, k;
  int grid [4][3];
  initial begin
    for (int i = 0, j = 10; i < j; i++, j -= 2) total += i * j;
    for (var int i = 0; i < 4; i = i + 1) begin
      if (i == 1) continue;
      begin : inner
        if (i == 3) break;
        total += i;
      end
    end
    foreach (grid[, j]) total += j;
    foreach (grid[i, ]) grid[i][0] = i;
    foreach (grid[i, j]) if (j == 2) continue; else grid[i][j] = i + j;
    k = 0;
    while (1) begin
      k++;
      if (k > 5) break;
    end
    do begin
      k--;
      if (k[0]) continue;
    end while (k > 0);
    repeat (3) begin
      total++;
      if (total > 100) break;
    end
    forever begin
      k += 2;
      if (k >= 8) break;
    end
  end
endmodule
