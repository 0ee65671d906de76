// unique keeps named integral values apart: each element is a variable, an element or a
// whole array of integral values. A rand join interleaves two productions at least.
class s39_unique_clean;
  rand int x, y;
  rand int arr[4];
  rand bit [3:0] b;
  rand int q[$];
  constraint c { unique {x, y}; unique {arr}; unique {arr[0], b, x}; unique {q}; }
endclass
module s39_rand_join_clean;
  initial randsequence (main)
    main : rand join a b;
    a : { };
    b : { };
  endsequence
  initial randsequence (top)
    top : rand join (0.5) p q r;
    p : { };
    q : { };
    r : { };
  endsequence
endmodule
class neg_s39_unique_operands;
  rand int x, y;
  real r;
  constraint expression { unique {x, y + 1}; }
  constraint constant { unique {x, 5}; }
  constraint non_integral { unique {x, r}; }
endclass
module neg_s39_rand_join;
  initial randsequence (main)
    main : rand join a;
    a : { };
  endsequence
endmodule
