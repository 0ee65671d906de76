// Bins whose values come from an expression giving a set of values: a parameter array, a
// queue variable, and calls of a module function, a package function, a static class method
// and a function with arguments, with a with-clause and an iff guard, in bins, ignore_bins
// and illegal_bins.
package s49b_bse_pkg;
  typedef int vals_t [$];
  function automatic vals_t multiples(int step, int limit);
    vals_t q;
    for (int v = 0; v < limit; v += step) q.push_back(v);
    return q;
  endfunction
endpackage
class s49b_bse_table;
  static function s49b_bse_pkg::vals_t reserved();
    return '{13, 14};
  endfunction
endclass
module s49b_bins_set_exprs(input logic clk, input logic en, input logic [3:0] a);
  import s49b_bse_pkg::*;
  localparam int SMALL [3] = '{1, 3, 5};
  int picked [$] = {2, 4, 6};
  function automatic vals_t odd_values();
    vals_t q;
    for (int i = 1; i < 16; i += 2) q.push_back(i);
    return q;
  endfunction
  covergroup cg @(posedge clk);
    coverpoint a {
      bins from_param[] = SMALL;
      bins from_queue = picked;
      bins from_call[] = odd_values();
      bins from_pkg[] = s49b_bse_pkg::multiples(4, 16);
      bins from_args = multiples(.step(3), .limit(12)) iff (en);
      bins from_with[] = odd_values() with (item < 8);
      ignore_bins skipped = s49b_bse_table::reserved();
      illegal_bins never = multiples(15, 16) with (item == 15) iff (!en);
    }
  endgroup
  cg inst = new;
endmodule
