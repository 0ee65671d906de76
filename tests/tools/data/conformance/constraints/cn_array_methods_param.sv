// Array constraints of a parameterised class: size and sum, product and unique over arrays
// with with-expressions, a foreach over a queue with an if, a dist mixing := and :/, a soft
// default, a static function and casts in constraints, and the randomisation hooks. The
// class is randomised with an inline constraint disabling the soft one and over a member
// list, beside std::randomize, rand_mode and constraint_mode, a randcase with expression
// weights and a randsequence with rand join, weights, repeat and case productions.
package cn_arrm_pkg;
  typedef enum bit [1:0] {LOW, MID, HIGH} lvl_e;
  class cn_arrm_cfg #(type T = byte, int N = 4);
    rand T vals [N];
    rand T dq [$];
    rand int unsigned len;
    rand lvl_e lvl;
    rand bit [3:0] aa [int];
    int unsigned max_len = 8;
    constraint c_len { len inside {[1:max_len]}; dq.size() == len; solve len before dq; }
    constraint c_sum { vals.sum() with (int'(item)) < 100; dq.sum() with (32'(item)) > 0; }
    constraint c_prod { vals.product() with (item != 0 ? int'(item) : 1) != 7; }
    constraint c_uniq { unique {vals}; unique {vals[0], dq[0]}; }
    constraint c_each { foreach (dq[i]) { dq[i] inside {[0:i + 2]}; if (i > 0) dq[i] >= dq[i - 1]; } }
    constraint c_dist { lvl dist { LOW := 2, [MID:HIGH] :/ 4 }; }
    constraint c_soft { soft len == 3; }
    constraint c_fn { len != bad_len(N); }
    constraint c_aa { aa.num() == 0; }
    constraint c_cast { int'(vals[0]) + 1 > 0; const'(max_len) > 2; }
    static function int bad_len(int n);
      return n + 1;
    endfunction
    function void pre_randomize();
      max_len = max_len + 0;
    endfunction
    function void post_randomize();
      if (dq.size() != len) $error("len");
    endfunction
  endclass
endpackage

module cn_rmrs_top;
  import cn_arrm_pkg::*;
  cn_arrm_cfg #(byte, 3) c;
  cn_arrm_cfg #(.N(2)) c2;
  int a, b, w;
  bit [3:0] nib;
  initial begin
    c = new;
    c2 = new;
    if (!c.randomize() with { len < 5; lvl != HIGH; disable soft len; }) $error("r1");
    if (!c2.randomize(len, lvl)) $error("r2");
    if (!std::randomize(a, b) with { a < b; b < 10; a inside {[0:3]}; }) $error("r3");
    if (!std::randomize(nib)) $error("r4");
    c.c_len.constraint_mode(0);
    c.constraint_mode(1);
    c.rand_mode(0);
    c.len.rand_mode(1);
    c.vals.rand_mode(0);
    w = 2;
    randcase
      w: a = 1;
      w * 2: a = 2;
      0: a = 3;
      b + 1: a = 4;
    endcase
    randsequence (top)
      top : rand join (0.5) first second | third := 2;
      first : { a++; } ;
      second : repeat (2) third;
      third : case (a % 3) 0, 1 : first; default : second; endcase;
    endsequence
  end
endmodule
