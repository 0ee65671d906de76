// A random grammar with productions taking arguments and returning values, weights from
// variables, a repeat production, a rand join of two, and a case production.
module r44_rs_top;
  int weight_add = 3, weight_sub = 1;
  int acc;
  int ops [$];
  initial begin
    randsequence (prog)
      void prog : header body(4) footer;
      void header : { acc = 0; };
      void body(int n) : repeat (n) stmt;
      int stmt : add := weight_add { return 1; } | sub := weight_sub { return -1; };
      void add : { acc += 1; ops.push_back(1); };
      void sub : { acc -= 1; ops.push_back(-1); };
      void footer : rand join (0.5) check note;
      void check : case (acc > 0) 1 : positive; default : other; endcase;
      void positive : { ops.push_back(acc); };
      void other : { };
      void note : { if (ops.size() > 8) break; };
    endsequence
  end
endmodule
