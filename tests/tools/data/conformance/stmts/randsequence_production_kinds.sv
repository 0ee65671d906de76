// randsequence with every production form: weights with expressions, code blocks, if/else,
// case with a default, repeat, rand join with and without a weight, break and return, and
// productions taking arguments and returning values.
module st_rseq_kinds;
  int log_q [$];
  int depth = 2;
  initial begin
    randsequence (top)
      top : head body tail;
      head : { log_q.push_back(1); } | skip := (depth + 1);
      skip : { };
      body : if (depth > 1) twice else once;
      twice : repeat (2) once;
      once : pick (3) | pick (4) := 2;
      pick (int v) : { log_q.push_back(v); };
      tail : case (log_q.size() % 3)
               0 : stop;
               1, 2 : mix;
               default : stop;
             endcase;
      mix : rand join (0.5) left right | rand join left right stop;
      left : { log_q.push_back(7); };
      right : { if (log_q.size() > 9) break; log_q.push_back(8); };
      stop : { if (depth == 0) return; log_q.push_back(0); };
    endsequence
  end
endmodule
