// hdlx2: -m sv2017 --var-usage
// A randc variable cannot be held by a soft or uniqueness constraint, at the top of a block,
// under a condition or loop, or in an inline constraint. Soft and uniqueness constraints on
// rand and non-random values, and randc variables in hard constraints, are accepted.
class clean;
  randc bit [3:0] cyc;
  randc bit [1:0] order[4];
  rand bit [3:0] a, b;
  bit [3:0] fixed;
  constraint c_soft { soft a > 2; soft b == fixed; }
  constraint c_unique { unique {a, b, fixed}; }
  constraint c_randc { cyc < 10; cyc != a; }
endclass
class soft_randc;
  randc bit [3:0] cyc;
  rand bit [3:0] a;
  randc bit [3:0] cyc_arr[4];
  constraint c1 { soft cyc > 2; }
  constraint c2 { if (a > 1) soft cyc != a; }
  constraint c3 { foreach (cyc_arr[i]) soft cyc_arr[i] < 8; }
endclass
class unique_randc;
  randc bit [1:0] order[4];
  randc bit [3:0] cyc;
  rand bit [3:0] a;
  constraint c1 { unique {order}; }
  constraint c2 { if (a > 1) unique {a, cyc}; }
endclass
module inline_randc;
  soft_randc h = new;
  clean k = new;
  initial begin
    void'(h.randomize() with { soft cyc == 1; });
    void'(k.randomize() with { soft a == 1; });
  end
endmodule
