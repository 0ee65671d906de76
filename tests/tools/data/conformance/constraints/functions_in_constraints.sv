// Functions called in constraints with random arguments, a static function of another class, and an automatic function with a loop.
module ze_cons_functions;
  class math_c;
    static function int clamp(int v, int lo, int hi); return v < lo ? lo : v > hi ? hi : v; endfunction
  endclass
  class f_c;
    rand bit [7:0] a, b;
    rand bit [3:0] bits;
    function automatic int ones(bit [3:0] v);
      int n = 0;
      for (int i = 0; i < 4; i++) n += v[i];
      return n;
    endfunction
    constraint c_order { solve a before b; b == math_c::clamp(a, 10, 20); }
    constraint c_ones { ones(bits) == 2; }
  endclass
  f_c o = new;
  initial void'(o.randomize());
endmodule
