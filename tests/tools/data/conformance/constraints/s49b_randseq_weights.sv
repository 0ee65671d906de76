// Randsequence rule weights of every form: a number, a name, a package-qualified name, and
// parenthesised expressions (a call, an operator, a conditional, a select), with and without
// a code block after the weight, on plain rules and on rand join rules.
package s49b_rw_pkg;
  localparam int W_HEAVY = 7;
endpackage
module s49b_randseq_weights;
  localparam int W_LIGHT = 1;
  int n, hits, w_arr [2] = '{2, 3};
  function automatic int weight_of(int k);
    return k + 1;
  endfunction
  initial begin
    randsequence (top)
      top : plain := 3 | named := W_LIGHT | scoped := s49b_rw_pkg::W_HEAVY | called := (weight_of(n))
          | summed := (n + 2) { hits++; } | chosen := (n > 2 ? 4 : 1) | indexed := (w_arr[1])
          | rand join (0.5) plain named := (W_LIGHT * 2);
      plain : { n++; };
      named : { n--; };
      scoped : { n += 2; };
      called : { n = 0; };
      summed : { hits += n; };
      chosen : plain;
      indexed : named;
    endsequence
  end
endmodule
