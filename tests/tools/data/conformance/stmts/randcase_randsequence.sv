// randcase with weights from expressions, and randsequence with weights, arguments, if, case, repeat and rand join.
module st_rand_flow;
  int n, w = 2;
  initial begin
    randcase
      1: n = 1;
      w: n = 2;
      w * 2: n = 3;
      0: n = 4;
    endcase
    randsequence (main)
      main : first second done;
      first : push(1) := 3 | push(2) := w;
      second : if (n > 1) push(3) else push(4);
      done : case (n) 0: push(5); default: finish; endcase;
      push(int v) : { n += v; };
      finish : repeat (2) step;
      step : { n++; if (n > 10) break; };
      mix : rand join (0.5) first second;
    endsequence
  end
endmodule
