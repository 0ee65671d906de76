// Conditional predicates: &&& chains of plain expressions and pattern matches in if
// conditions and, parenthesised, before '?', with the bound pattern variables used in the
// chosen branch and the following guards.
module zv_cpf_top;
  typedef union tagged { int I; struct { int lo, hi; } R; void N; } u_t;
  u_t u = tagged I 5, w = tagged R '{1, 4};
  int a = 1, b = 2, r;
  initial begin
    r = (a &&& b) ? 1 : 0;
    r += (u matches tagged I .v &&& v > 2) ? v : 0;
    r += (w matches tagged R '{.l, .h} &&& l < h &&& b) ? h - l : 0;
    if (a &&& b &&& r) r++;
    if (u matches tagged I .x &&& x > 2 &&& b) r += x;
    if (w matches tagged R '{lo: .p, hi: 4}) r += p;
    else if (w matches tagged N) r = 0;
    $display("%0d", r);
  end
endmodule
