// foreach over a two-dimensional array with both indices, with the first index skipped, over
// an associative array, and nested foreach with a condition between elements.
module cr_foreach_index;
  class grid;
    rand bit [3:0] tile [3][4];
    rand int weights [string];
    rand int line [5];
    constraint c_cell { foreach (tile[r, c]) tile[r][c] != r + c; }
    constraint c_cols { foreach (tile[, c]) tile[0][c] < 8; }
    constraint c_assoc { foreach (weights[k]) weights[k] inside {[0:10]}; }
    constraint c_sorted { foreach (line[i]) if (i > 0) line[i] > line[i - 1]; }
    function new(); weights["a"] = 0; weights["b"] = 0; endfunction
  endclass
  grid g;
  initial begin
    g = new;
    void'(g.randomize());
  end
endmodule
