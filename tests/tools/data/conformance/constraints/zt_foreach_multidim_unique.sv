// foreach constraints over multi-dimensional arrays: fixed two- and three-dimensional
// arrays, a dynamic array of fixed rows, unique within each row and over a whole array, and a
// relation between neighbours.
module c46_grid;
  class grid;
    rand bit [3:0] cells[3][4];
    rand bit [1:0] cube[2][2][2];
    rand bit [7:0] rows[][3];
    constraint c_rows { rows.size() == 2; }
    constraint c_cells {
      foreach (cells[r]) unique {cells[r]};
      foreach (cells[r, c]) if (c > 0) cells[r][c] > cells[r][c-1];
    }
    constraint c_cube { foreach (cube[i, j, k]) cube[i][j][k] == (i ^ j ^ k); }
    constraint c_dyn { foreach (rows[i, j]) rows[i][j] == i * 3 + j; unique {rows}; }
  endclass

  grid g = new();
  initial if (g.randomize()) $display("%p %p %p", g.cells, g.cube, g.rows);
endmodule
