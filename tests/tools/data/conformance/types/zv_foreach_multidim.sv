// foreach over multidimensional packed and unpacked arrays, with skipped dimensions, over
// dynamic arrays of queues, associative arrays, strings, and with the loop variables reused.
module zv_fmd_top;
  logic [3:0][7:0] pk;
  int grid [2][3];
  int jag [][$];
  int aa [string];
  string s = "abc";
  int n;
  initial begin
    foreach (grid[i, j]) grid[i][j] = i + j;
    foreach (grid[i, ]) n += i;
    foreach (grid[, j]) n += j;
    foreach (pk[i, j]) pk[i][j] = i[0] ^ j[0];
    foreach (pk[k]) n += pk[k];
    jag = new[2];
    jag[1].push_back(5);
    foreach (jag[i, j]) n += jag[i][j];
    aa["x"] = 1; aa["y"] = 2;
    foreach (aa[key]) n += aa[key] + key.len();
    foreach (s[c]) n += s[c];
    $display("%0d %h %p", n, pk, grid);
  end
endmodule
