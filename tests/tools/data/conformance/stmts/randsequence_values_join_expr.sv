// randsequence productions returning values read through indexed production names, a void production, rand join with an expression weight and a repeat with an expression count.
module ze_rseq_values;
  int x, y;
  initial begin
    randsequence (top)
      top : num num { x = num[1] + num[2]; } | void_p;
      int num : { return $urandom_range(9); };
      void void_p : { y++; };
    endsequence
    randsequence (main)
      main : rand join (x > 3 ? 0.0 : 1.0) a b c;
      a : { x++; };
      b : { x--; };
      c : repeat (x % 3 + 1) a;
    endsequence
  end
endmodule
