// Class members that are queues of queues and associative arrays of queues, walked by foreach with several loop variables.
module ze_nested_containers;
  class book_c;
    int rows [$][$];
    int by_key [string][$];
    int grid [2][3];
    function int total();
      foreach (rows[i, j]) total += rows[i][j];
      foreach (by_key[k, i]) total += by_key[k][i];
      foreach (grid[r, c]) total += grid[r][c] * (r + c);
    endfunction
  endclass
  book_c b = new;
  initial begin
    b.rows.push_back('{1, 2});
    b.rows[0].push_back(3);
    b.by_key["a"].push_back(4);
    $display(b.total());
  end
endmodule
