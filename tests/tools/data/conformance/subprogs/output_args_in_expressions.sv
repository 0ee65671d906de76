// Functions with output and inout arguments called inside expressions and conditions, with
// results of class handle and struct type.
typedef struct { int lo, hi; } r44_oa_span_t;
class r44_oa_tok;
  string text;
endclass
module r44_oa_top;
  function automatic bit split(input int v, output r44_oa_span_t s, inout int budget);
    s.lo = v % 16;
    s.hi = v / 16;
    budget -= 1;
    return budget >= 0;
  endfunction
  function automatic int lex(input string line, output r44_oa_tok tok);
    tok = new();
    tok.text = line.substr(0, 0);
    return line.len();
  endfunction
  r44_oa_span_t sp;
  r44_oa_tok t;
  int budget = 2;
  int n;
  initial begin
    while (split(n + 17, sp, budget) && sp.hi < 4) n++;
    n = lex("abc", t) + (split(5, sp, budget) ? sp.lo : 0);
    if (lex("x", t) > 0 && t.text == "x") n++;
  end
endmodule
