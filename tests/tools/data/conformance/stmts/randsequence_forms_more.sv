// randsequence with rand join, if-else and case in productions, production arguments, weights from expressions, break and return.
module ze_rseq_more;
  int total, w = 3;
  initial begin
    randsequence (top)
      top : setup body finish;
      body : rand join (0.5) left right;
      setup : { total = 0; };
      left : repeat (2) step(1);
      right : step(2) := w | step(3) := (w - 1);
      step(int n) : { total += n; if (total > 10) break; };
      finish : if (total > 4) big else tiny;
      big : case (total % 3) 0 : a_prod; 1, 2 : b_prod; default : tiny; endcase;
      tiny : { if (total == 0) return; total--; };
      a_prod : { total *= 2; };
      b_prod : { total += 1; };
    endsequence
    randsequence () one : { total = 1; }; endsequence
  end
endmodule
