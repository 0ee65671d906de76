// Constraints over queues and dynamic arrays with their sizes, functions called from
// constraints, uniqueness, ordering, soft defaults, modes switched at run time, randomize of
// chosen members and inline constraints naming the caller's variables through local::.
package zc_cons_pkg;
  typedef enum bit [2:0] {K_NOP, K_LOAD, K_STORE, K_JUMP, K_HALT} kind_e;

  class zc_prog;
    randc kind_e first;
    rand kind_e ops[$];
    rand bit [7:0] addrs[];
    rand int unsigned budget;
    rand bit [3:0] weight;
    bit halted;
    int unsigned pre_count, post_count;

    constraint c_sizes {
      ops.size() inside {[2:8]};
      addrs.size() == ops.size();
      budget >= ops.size();
      solve budget before ops;
    }
    constraint c_ops {
      foreach (ops[i]) {
        ops[i] != K_NOP;
        if (i == ops.size() - 1) ops[i] == K_HALT;
        else ops[i] != K_HALT;
        ops[i] == K_JUMP -> addrs[i] < 8'h40;
      }
    }
    constraint c_addrs {
      unique {addrs};
      foreach (addrs[i]) addrs[i] % 4 == 0;
      cost(ops.size()) <= budget;
    }
    constraint c_weight { soft weight == 4; weight dist {[0:3] :/ 1, [4:15] :/ 3}; }
    constraint c_first { first inside {K_LOAD, K_STORE, K_JUMP}; }

    // Called from a constraint: its argument is solved first.
    function int unsigned cost(int unsigned n);
      return n * 3;
    endfunction

    function void pre_randomize();
      pre_count++;
    endfunction

    function void post_randomize();
      post_count++;
      halted = ops.size() > 0 && ops[ops.size() - 1] == K_HALT;
    endfunction
  endclass
endpackage

module zc_cons_bench;
  import zc_cons_pkg::*;

  initial begin
    zc_prog p = new();
    int unsigned budget = 40;
    bit [3:0] weight = 9;
    kind_e picks[$];
    int unsigned n;

    repeat (5) begin
      if (!p.randomize()) $display("no solution");
      picks.push_back(p.first);
    end
    // The caller's budget, not the object's.
    if (!p.randomize() with { budget == local::budget; ops.size() == 4; }) $display("no solution");
    // Only the weight is random now, and its soft default gives way.
    if (!p.randomize(weight) with { weight == local::weight; }) $display("no solution");
    p.c_addrs.constraint_mode(0);
    p.addrs.rand_mode(0);
    if (p.c_weight.constraint_mode() == 1 && p.randomize(budget, weight)) n = p.budget;
    p.c_addrs.constraint_mode(1);
    p.addrs.rand_mode(1);
    if (!std::randomize(n, weight) with { n inside {[1:5]}; weight > n; }) $display("no solution");
    $display("%p %0d %0d %0d", picks, n, p.pre_count, p.post_count);
  end
endmodule
