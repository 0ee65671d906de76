module st_loops_more;
  int m [2][3];
  int dyn [][];
  logic [3:0][7:0] packed2;
  int n;
  initial begin
    foreach (m[i, j]) m[i][j] = i * j;
    foreach (m[i]) n += i;
    foreach (m[, j]) n += j;
    foreach (packed2[i, b]) packed2[i][b] = 1'b0;
    dyn = new[2];
    foreach (dyn[i]) dyn[i] = new[3];
    foreach (dyn[i, j]) dyn[i][j] = 0;
    for (int i = 0, j = 10; i < j; i++, j--) n++;
    for (;;) begin
      n++;
      if (n > 100) break;
    end
    do n--; while (n > 50);
    while (n > 0) begin
      n -= 3;
      if (n == 7) continue;
    end
    repeat (n + 2) n++;
    forever begin
      #1;
      if (n > 3) break;
    end
    lbl: for (int k = 0; k < 2; k++) begin : body
      if (k == 1) disable lbl;
    end : body
  end
endmodule
