// inside with ranges open on one side by '$', on scalars, on array elements and in negation;
// and an array as a set.
module c46_dollar;
  class window;
    rand int lo;
    rand int unsigned hi;
    rand byte picks[4];
    int allowed[] = '{3, 5, 7};
    constraint c_lo { lo inside {[$:-10], [10:20]}; }
    constraint c_hi { hi inside {[100:$]}; !(hi inside {[200:$]}); }
    constraint c_picks { foreach (picks[i]) picks[i] inside {[$:0], allowed}; }
  endclass

  window w = new();
  initial if (w.randomize()) $display("%0d %0d %p", w.lo, w.hi, w.picks);
endmodule
