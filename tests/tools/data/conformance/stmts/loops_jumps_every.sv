// Every loop kind with break and continue, for loops with several initialisers and steps,
// loop variables declared in the header, repeat with an expression, forever left by break,
// do-while, and return from a task and a void function.
module st_loops_jumps;
  int i, j, n;
  task automatic t(input int k);
    if (k < 0) return;
    n += k;
  endtask
  function automatic void f(int k);
    if (k == 0) return;
    n -= k;
  endfunction
  initial begin
    for (int a = 0, b = 10; a < b; a++, b--) begin
      if (a == 2) continue;
      if (a == 4) break;
      n += a;
    end
    for (i = 0, j = 0; i < 3; i += 1, j = j + 2) n += j;
    for (;;) begin
      n++;
      if (n > 20) break;
    end
    repeat (n % 3 + 1) n--;
    while (n > 0) begin
      n -= 2;
      if (n == 5) continue;
    end
    do n++; while (n < 3);
    forever begin
      if (n++ > 8) break;
    end
    t(3);
    f(1);
  end
endmodule
