// Bin values named through parameters, enum literals, wildcard imports, members of the class
// and its base around the covergroup, covergroup formals, genvars and the 'item' of a filter.
package bin_value_pkg;
  localparam int LIMIT = 7;
endpackage
class bin_value_base;
  int low = 1;
endclass
class bin_value_holder extends bin_value_base;
  rand bit [3:0] v;
  int high = 9;
  covergroup cg;
    coverpoint v { bins inside_range = {[low:high]}; }
  endgroup
  function new(); cg = new; endfunction
endclass
module bin_value_names_clean #(parameter P = 3);
  import bin_value_pkg::*;
  typedef enum {RED, GREEN} color_t;
  logic clk;
  logic [3:0] a, b;
  color_t c;
  int allowed[] = '{1, 2};
  covergroup cg @(posedge clk);
    pa: coverpoint a {
      bins lo = {[0:P]};
      bins hi = {[LIMIT:$]};
      bins evens[] = {[0:15]} with (item % 2 == 0);
      bins steps = (0 => P => [4:5]);
      bins listed = allowed;
      bins rest = default;
    }
    pb: coverpoint b { bins lo = {0}; }
    pc: coverpoint c { bins warm = {RED}; }
    x: cross pa, pb { bins sel = binsof(pa) intersect {P, LIMIT}; }
  endgroup
  // Formals of the covergroup, genvars and the iff, wildcard, ignore, illegal and
  // repetition forms.
  logic en;
  covergroup with_formals(int lim) @(posedge clk);
    pa: coverpoint a {
      bins lo = {[0:lim]};
      wildcard bins w = {4'b1??0};
      ignore_bins ig = {15};
      illegal_bins il = {14} iff (en);
      bins t[] = (1, 2 => 3, 4);
      bins rep = (5 [* 2]);
      bins rep2 = (6 [-> 1:2]);
    }
    pb: coverpoint b iff (en) { bins all[] = {[0:$]}; }
    x: cross pa, pb {
      bins sel = binsof(pa.lo) intersect {[0:P]};
      ignore_bins i2 = binsof(pb) intersect {lim};
      bins n = !binsof(pa) || binsof(pb);
    }
  endgroup
  for (genvar g = 0; g < 2; g++) begin : gen
    covergroup per_g @(posedge clk);
      coverpoint a { bins one = {g}; }
    endgroup
  end
  covergroup sampled with function sample(logic [3:0] s);
    coverpoint s { bins lo = {[0:P]}; }
  endgroup
endmodule
