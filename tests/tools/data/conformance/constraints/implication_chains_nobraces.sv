// Right-associative implication chains, if and else without braces, constraint expressions
// with functions of state, soft constraints inside foreach, and constraints over static and
// const members.
module cr_impl_chains;
  class ctl;
    static int global_max = 50;
    const int floor_v = 2;
    rand bit a, b, c;
    rand int n;
    rand int vals [3];
    function int cap(); return global_max / 2; endfunction
    constraint c_chain { a -> b -> c; }
    constraint c_ifs { if (a) n > floor_v; else if (b) n < 0; else n == 0; }
    constraint c_cap { n <= cap(); n >= -global_max; }
    constraint c_each { foreach (vals[i]) { soft vals[i] == i; vals[i] inside {[-5:5]}; } }
    constraint c_count { $countones({a, b, c}) <= 2; }
  endclass
  ctl k;
  initial begin
    k = new;
    void'(k.randomize());
    ctl::global_max = 10;
    void'(k.randomize() with { vals[0] == 5; });
  end
endmodule
