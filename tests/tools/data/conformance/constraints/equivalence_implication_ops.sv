// Constraints with the equivalence operator, implications whose consequent is a constraint
// set, the negated inside with ranges and arrays, and dist over an expression.
class r44_eq_cfg;
  rand bit en, fast;
  rand bit [7:0] rate, lo, hi;
  rand int unsigned lens [3];
  constraint c_eq { en <-> (rate != 0); fast <-> rate > 100; }
  constraint c_set { fast -> { lo < 10; hi > 200; } }
  constraint c_not { !(rate inside {[1:9], 255}); !(lo inside {lens}); }
  constraint c_dist { (lo + hi) dist { [0:255] :/ 3, [256:510] :/ 1 }; }
  constraint c_len { foreach (lens[i]) lens[i] < 64; }
endclass
module r44_eq_top;
  r44_eq_cfg c = new();
  initial repeat (4) if (!c.randomize() with { en -> fast; }) $error("randomize");
endmodule
