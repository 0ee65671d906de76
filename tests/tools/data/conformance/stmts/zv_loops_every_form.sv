// Loops of every form: for with several variables and steps, for without parts, while,
// do-while, repeat with an expression, forever with a break, foreach, with break and continue
// nested, and labelled loops.
module zv_lef_top;
  int n, acc;
  byte row [4];
  initial begin
    for (int i = 0, j = 10; i < j; i += 2, j--) acc += j - i;
    for (n = 0; ; n++) if (n > 3) break;
    for (;;) begin n--; if (n == 0) break; end
    while (n < 5) begin n++; if (n == 2) continue; acc++; end
    do acc--; while (acc > 100);
    do begin n -= 1; end while (n);
    repeat (acc % 4 + 1) acc += 3;
    repeat (0) acc = 0;
    forever begin
      acc++;
      if (acc[3]) break;
    end
    outer: for (int a = 0; a < 3; a++) begin : body
      inner: foreach (row[b]) begin
        if (b == 2) continue;
        if (a == 2) break;
        n++;
      end : inner
    end : body
    $display("%0d %0d", n, acc);
  end
endmodule
