// hdlx2: -m sv2017
// A randcase weight is a non-negative integral value: a negated literal, a real or a string
// weight is refused. Parameters, variables, sized literals, casts and expressions of
// integral type stay clean, whatever value they take when run.
module s37_randcase_clean #(parameter int P = 2) (output int pick);
  byte b = 1;
  int n = 3;
  initial
    randcase
      1: pick = 0;
      P: pick = 1;
      n + 1: pick = 2;
      b: pick = 3;
      3'd2: pick = 4;
      (-1 + 2): pick = 5;
      int'(1.5): pick = 6;
      P - 1: pick = 7;
    endcase
endmodule
module neg_s37_randcase_weights(output int pick);
  real r = 0.5;
  string s = "a";
  initial
    randcase
      -3: pick = 0;
      1.5: pick = 1;
      r: pick = 2;
      s: pick = 3;
      -'d1: pick = 4;
      2: pick = 5;
    endcase
endmodule
