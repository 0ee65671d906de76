// Conditional predicates whose first term is a plain expression: two and three expressions
// joined by &&&, and a pattern match after one or two expression terms, in if statements
// and as the condition of the conditional operator.
module cpe_top (input logic en, input logic [3:0] k, output int r, q);
  typedef union tagged {
    void Invalid;
    int Valid;
  } maybe_t;
  maybe_t u;
  always_comb begin
    r = 0;
    u = tagged Valid (k);
    if (en &&& k != 0) r = 1;
    if (en &&& k > 1 &&& k < 9) r = 2;
    if (en &&& u matches tagged Valid .w) r = w;
    if (en &&& k[0] &&& u matches tagged Valid .z) r = z + 1;
    if (k == 0 &&& u matches tagged Invalid) r = -1;
    else if (en &&& !k[3]) r = 3;
    q = (en &&& k != 0) ? 1 : 0;
    q += (en &&& k > 1 &&& k < 9) ? 2 : 0;
    q += (en &&& u matches tagged Valid .w) ? w : 0;
    q += (en &&& k[0] &&& u matches tagged Valid .z) ? z : 0;
  end
endmodule
