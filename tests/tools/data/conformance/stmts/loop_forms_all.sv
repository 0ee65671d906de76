// Every loop: for with several initialisers and steps, while, do-while, repeat, forever, and foreach over several dimensions.
module st_loop_forms;
  int m [2][3];
  int n, k;
  initial begin
    for (int i = 0, j = 5; i < j; i++, j--) n += i;
    for (n = 0; n < 3; ) n++;
    while (n > 0) n--;
    do n++; while (n < 4);
    repeat (3) k++;
    foreach (m[i, j]) m[i][j] = i * j;
    foreach (m[, j]) k += j;
    foreach (m[i]) k -= i;
    forever begin
      k++;
      if (k > 20) break;
    end
  end
endmodule
