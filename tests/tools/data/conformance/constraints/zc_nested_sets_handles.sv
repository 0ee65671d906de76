// Constraints through random handles and their configuration, functions of random members
// on handles, sets holding arrays, nested constraint sets under implications and if-else
// chains, two-dimensional dynamic arrays sized by constraints, reductions with the index of
// the element, multi-variable solve ordering and randomize of array elements.
package zc_nsh_pkg;
  typedef enum {SZ_S, SZ_M, SZ_L, SZ_XL} size_e;

  class zc_limits_cfg;
    int unsigned max_len = 6;
    int allowed[$] = '{1, 2, 4, 8};
    function int unsigned cap_for(size_e s);
      return s == SZ_XL ? max_len * 2 : max_len;
    endfunction
  endclass

  class zc_cell;
    rand bit [7:0] v;
    rand bit hot;
    constraint c_hot { hot -> v[7:4] == 4'hf; }
  endclass

  class zc_table;
    zc_limits_cfg cfg;
    rand size_e kind;
    rand int unsigned rows, cols;
    rand int m[][];
    rand int pick;
    rand int bias;
    rand zc_cell cells[4];
    rand bit [1:0] mode;
    rand bit [7:0] a, b, c;

    constraint c_dims {
      rows inside {[1:cfg.max_len]};
      cols <= cfg.cap_for(kind);
      cols > 0;
      m.size() == rows;
      foreach (m[i]) m[i].size() == cols;
      foreach (m[i, j]) m[i][j] inside {[-4:4]};
      solve kind, rows before cols;
    }
    constraint c_pick { pick inside {cfg.allowed}; !(pick inside {[3:5]}); }
    constraint c_bias { bias == (kind == SZ_S ? 1 : 2); kind dist {[SZ_S:SZ_M] :/ 3, SZ_L := 1, SZ_XL := 1}; }
    constraint c_cells { foreach (cells[i]) cells[i].v inside {[i * 16 : i * 16 + 15]} || cells[i].hot; }
    constraint c_mode {
      mode == 0 -> { a < b; b < c; }
      if (mode == 1) { a == b; }
      else if (mode == 2) { a[3:0] == b[7:4]; c != a; }
      else { unique {a, b, c}; }
    }
    constraint c_sum { m.sum() with (item.size() > 0 ? int'(item[0]) : 0) <= rows; }

    function new(zc_limits_cfg cfg);
      this.cfg = cfg;
      foreach (cells[i]) cells[i] = new();
    endfunction
  endclass
endpackage

module zc_nsh_bench;
  import zc_nsh_pkg::*;

  initial begin
    zc_limits_cfg cfg = new();
    zc_table t = new(cfg);
    int k = 2;
    assert (t.randomize()) else $error("table does not randomize");
    if (!t.cells[k].randomize() with { hot == 0; v > 8'd10; }) $display("cell does not randomize");
    if (!t.randomize() with { kind == SZ_XL; foreach (m[i]) m[i][0] == i; }) $display("no solution");
    t.srandom(3);
    if (t.randomize(null)) $display("%0d x %0d pick %0d", t.rows, t.cols, t.pick);
  end
endmodule
