// foreach over a two-dimensional and a three-dimensional array, with skipped loop indices.
module ze_foreach_multidim;
  class grid_c;
    rand bit [3:0] m [3][4];
    rand int cube [2][2][3];
    rand int dyn [][];
    constraint every { foreach (m[i, j]) m[i][j] <= i + j; }
    constraint cols { foreach (m[, j]) m[0][j] != 0; }
    constraint deep { foreach (cube[i, , k]) cube[i][0][k] < k + 10; }
    constraint shape { dyn.size() == 2; foreach (dyn[r]) dyn[r].size() == r + 1; }
    constraint inner { foreach (dyn[r, c]) dyn[r][c] inside {[0:r + c]}; }
  endclass
  grid_c g;
  initial begin
    g = new;
    void'(g.randomize());
  end
endmodule
