module st_loops;
  int a [3][4];
  int q [$] = '{1, 2, 3};
  int s;
  initial begin
    for (int i = 0; i < 3; i++) s += i;
    for (int i = 0, j = 10; i < j; i++, j--) s += j - i;
    for (;;) break;
    while (s > 0) s--;
    do s++; while (s < 5);
    repeat (4) s <<= 1;
    forever begin
      if (s > 100) break;
      s++;
      continue;
    end
    foreach (a[i, j]) a[i][j] = i * j;
    foreach (a[i]) s += a[i][0];
    foreach (a[, j]) s += j;
    foreach (q[k]) begin
      if (q[k] == 2) continue;
      s += q[k];
    end
  end
endmodule
