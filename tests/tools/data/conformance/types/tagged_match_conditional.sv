// Conditionals on a pattern match without parentheses: the pattern ends before "?", an
// expression pattern too, its identifiers are seen in the first branch, and a conditional
// may still stand as a tagged member or an assignment pattern element.
module ty_tagged_match_conditional;
  typedef union tagged {
    void Invalid;
    int Valid;
  } maybe_t;
  typedef struct { int a; int b; } pair_t;
  maybe_t m;
  pair_t p;
  int v, k;
  initial begin
    v = m matches tagged Valid .x ? x : 0;
    v = m matches tagged Valid 5 ? 1 : 2;
    v = k + 1 matches 3 ? 1 : 2;
    v = k ? m matches tagged Invalid ? 1 : 2 : 3;
    v = m matches tagged Valid .y ? (y matches 3 ? 4 : 5) : 6;
    m = tagged Valid k ? 1 : 2;
    p = '{a: k ? 1 : 2, b: 3};
  end
endmodule
