// Array methods called without parentheses in constraints (size, and size in arithmetic),
// unique over a scalar, a slice and a single member, an increasing array by implication, a
// counting function with a loop over its own argument, and scope randomization without std::.
module c46_noparens;
  class ramp;
    rand byte vals[];
    rand byte lo, hi;
    rand byte picks[6];
    constraint c_size { vals.size inside {[2:8]}; }
    constraint c_rise { foreach (vals[k]) (k < vals.size - 1) -> vals[k + 1] > vals[k]; }
    constraint c_uniq { unique {lo, picks[1:3], hi}; hi == 9; }
  endclass

  class bits;
    rand bit [9:0] v;
    rand int n_set;
    constraint c_n { n_set == set_bits(v); n_set inside {[2:4]}; }
    function int set_bits(bit [9:0] w);
      for (set_bits = 0; w != 0; w = w >> 1)
        set_bits += w & 1'b1;
    endfunction
  endclass

  int lo_v, hi_v;
  bit ok;
  ramp r = new();
  bits b = new();

  function bit draw_pair();
    int x;
    return randomize(x) with { x > 2; x < 9; };
  endfunction

  initial begin
    ok = randomize(lo_v, hi_v) with { lo_v < hi_v; hi_v < 100; };
    ok = ok && draw_pair() && r.randomize() && b.randomize();
    $display("%b %0d %0d %0d", ok, r.vals.size(), b.n_set, hi_v - lo_v);
  end
endmodule
