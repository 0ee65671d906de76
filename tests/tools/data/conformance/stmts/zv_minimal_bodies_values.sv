// Statements with empty or minimal bodies (do with a null statement, for without a body, an
// empty labelled block, fork-join with nothing), for headers whose second variable depends on
// the first, event waits without a statement, and increments and assignments used as values.
module zv_msb_top;
  function automatic int f(); return 1; endfunction
  function automatic int g(int v); return v + 1; endfunction
  logic clk;
  int i, j, x;
  initial begin
    for (int a = f(), b = g(a); a < b; a++) x++;
    repeat (2) @(posedge clk);
    do ; while (x < 0);
    while (0) begin end
    for (;0;);
    if (x) begin : lbl end : lbl
    begin end
    fork join
    j = i++;
    j = --i;
    x = i++ + j--;
    x = -(i++);
    x += i--;
    x = (i = 3);
    x = (i += 2) + (j -= 1);
  end
  initial forever #5 clk = ~clk;
endmodule
