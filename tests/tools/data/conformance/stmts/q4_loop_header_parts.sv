// Loop headers with each part present and absent: for loops declaring several variables of
// different types, assigning existing variables, with no parts at all, steps of several
// assignments, an increment and a call; while, repeat, do-while and forever with labelled and
// null bodies; foreach over nested and skipped dimensions and a hierarchical array.
module q4_lhp_top;
  int a [3][4];
  int q [$] = '{1, 2, 3};
  int i, j, n;
  byte bq [2][2][2];
  function automatic void step(inout int v);
    v++;
  endfunction
  initial begin
    for (int k = 0, byte b = 8'd1; k < 3; k++, b <<= 1) n += b;
    for (int k = 0, m = 4; k < m; k += 2, m--) n += k;
    for (var int k = 0; k < 2; ++k) ;
    for (i = 0, j = 3; i < j; i++, j--) n++;
    for (i = 0; i < 3; step(i)) n++;
    for (; i < 5; ) i++;
    for (;;) begin
      if (n > 100) break;
      n += 10;
    end
    for (i = 0; ; i++) if (i == 2) break;
    for (int k = 0; k < 1;) k++;
    while (n > 0) n--;
    while (0) ;
    repeat (2) ;
    repeat (n + 1) begin : rep
      n++;
    end : rep
    do n--; while (n > 0);
    do begin
      n++;
      if (n == 1) continue;
    end while (n < 3);
    do ; while (0);
    fe: foreach (a[x, y]) a[x][y] = x + y;
    foreach (a[x]) a[x][0] = x;
    foreach (a[, y]) a[0][y] = y;
    foreach (bq[x, , z]) bq[x][0][z] = 8'(x + z);
    foreach (bq[, , z]) begin end
    foreach (q4_lhp_top.q[k]) n += q[k];
    foreach (q[k]) begin : each
      if (k == 1) continue;
      n -= q[k];
    end
    lp: forever begin
      n++;
      if (n > 5) disable lp;
    end
  end
endmodule
