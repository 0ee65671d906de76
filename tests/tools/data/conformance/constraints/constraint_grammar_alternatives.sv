// Rarer alternatives of the constraint grammar: an if without else, dist items without a
// weight (a value and a range) next to weighted ones, disable soft through this, solve lists
// with selects, a static out-of-block constraint, an empty constraint block and a foreach
// with an empty set.
module cr_grammar_alts;
  class knobs;
    rand bit [3:0] a, b;
    rand bit [3:0] arr [4];
    rand bit flag;
    constraint c_if { if (flag) { a > b; } }
    constraint c_unweighted { a dist { 0, [1:3], 4 := 2, [5:7] :/ 3 }; }
    constraint c_soft { soft b == 2; }
    constraint c_none { }
    constraint c_each { foreach (arr[i]) { } }
    constraint c_order { solve arr[0], a before arr[1], b; }
    extern static constraint c_out;
  endclass
  static constraint knobs::c_out { arr[3] != 0; }
  knobs k;
  initial begin
    k = new;
    void'(k.randomize() with { disable soft this.b; b == 5; });
  end
endmodule
