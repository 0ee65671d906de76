// Associative arrays of every index kind (integral, string, class, wildcard, user type) and
// their methods: num, size, exists, delete, first, last, next, prev, with patterns and default.
module ty_assoc_methods;
  class key_c; endclass
  typedef bit [3:0] nib_t;
  int ai [int];
  int as [string] = '{"x": 1, "y": 2, default: 0};
  int ac [key_c];
  int aw [*];
  int an [nib_t];
  byte ab [byte unsigned];
  int k;
  string sk;
  nib_t nk;
  initial begin
    ai[3] = 1;
    ai[-5] = 2;
    k = ai.num() + ai.size();
    if (ai.exists(3)) ai.delete(3);
    if (ai.first(k)) do $display(k); while (ai.next(k));
    if (ai.last(k)) void'(ai.prev(k));
    if (as.first(sk)) $display(sk);
    aw[4'hf] = 1;

    an[4'd2] = 3;
    if (an.first(nk)) void'(an.next(nk));
    ab[8'hff] = 1;
    ac[null] = 0;
    ai.delete();
  end
endmodule
