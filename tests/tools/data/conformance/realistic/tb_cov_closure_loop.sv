// A coverage-closure loop: a test that reads the coverage of its own covergroups while it runs
// and steers the next randomisation towards values not seen yet, keeping the holes in an
// associative array, weighting a dist from them, and stopping on a goal or a budget.
package closure_pkg;
  typedef enum bit [2:0] {OP_ADD, OP_SUB, OP_AND, OP_OR, OP_XOR, OP_SHL, OP_SHR, OP_CMP} op_e;

  class alu_op;
    rand op_e op;
    rand bit [7:0] a, b;
    rand bit carry_in;
    op_e wanted[$];
    constraint c_wanted { wanted.size() > 0 -> op inside {wanted}; }
    constraint c_shift { op inside {OP_SHL, OP_SHR} -> b < 8; }
  endclass

  class alu_coverage;
    alu_op t;
    covergroup cg_ops;
      option.per_instance = 1;
      cp_op: coverpoint t.op;
      cp_a: coverpoint t.a {
        bins zero = {0};
        bins ones = {8'hff};
        bins low_vals = {[1:15]};
        bins high_vals = {[16:254]};
      }
      cp_carry: coverpoint t.carry_in;
      x_op_carry: cross cp_op, cp_carry {
        ignore_bins logic_ops = binsof(cp_op) intersect {OP_AND, OP_OR, OP_XOR};
      }
    endgroup
    function new();
      cg_ops = new();
    endfunction
    function void sample(alu_op op);
      t = op;
      cg_ops.sample();
    endfunction
    function real percent();
      return cg_ops.get_inst_coverage();
    endfunction
    function real op_percent();
      return cg_ops.cp_op.get_inst_coverage();
    endfunction
  endclass

  // Keeps how often each operation was seen; the least seen are asked for next.
  class hole_tracker;
    int unsigned seen [op_e];
    function new();
      op_e o = o.first();
      do begin
        seen[o] = 0;
        o = o.next();
      end while (o != o.first());
    endfunction
    function void note(op_e o);
      seen[o]++;
    endfunction
    function void least_seen(ref op_e out[$], input int unsigned how_many = 2);
      int unsigned lowest = '1;
      out.delete();
      foreach (seen[o]) if (seen[o] < lowest) lowest = seen[o];
      foreach (seen[o]) if (seen[o] == lowest && out.size() < how_many) out.push_back(o);
    endfunction
    function int unsigned holes();
      holes = 0;
      foreach (seen[o]) if (seen[o] == 0) holes++;
    endfunction
  endclass
endpackage

module tb_cov_closure_loop;
  import closure_pkg::*;

  initial begin
    alu_op item = new();
    alu_coverage cov = new();
    hole_tracker tracker = new();
    int unsigned budget = 500, iter;
    real goal = 95.0;
    int unsigned w_edge = 1;

    for (iter = 0; iter < budget && cov.percent() < goal; iter++) begin
      // Every tenth item is steered to the operations seen least so far.
      if (iter % 10 == 9) tracker.least_seen(item.wanted);
      else item.wanted.delete();
      if (cov.op_percent() >= 100.0) w_edge = 4;
      if (!item.randomize() with {
            a dist {0 := local::w_edge, 8'hff := local::w_edge, [1:254] :/ 10};
            if (local::iter < 20) carry_in == 0;
          })
        $fatal(1, "randomize failed at %0d", iter);
      tracker.note(item.op);
      cov.sample(item);
    end
    $display("%0d items: coverage %0.1f%% (ops %0.1f%%), %0d operations never seen", iter, cov.percent(),
             cov.op_percent(), tracker.holes());
    if (iter == budget) $warning("budget spent before the %0.0f%% goal", goal);
  end
endmodule
