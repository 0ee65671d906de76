// Loops over arrays naming only some of their dimensions: an index left out in the
// middle or at the front, over fixed, dynamic, queue, string and associative arrays.
module fsd_top;
  int m [2][3][4];
  int dyn [][];
  int q [$] = '{5, 6, 7};
  string s = "abc";
  int aa [string];
  int total;
  initial begin
    dyn = new[2];
    foreach (dyn[i]) dyn[i] = new[3];
    aa["x"] = 1;
    aa["y"] = 2;
    foreach (m[i, , k]) m[i][0][k] = i + k;
    foreach (m[, j]) total += j;
    foreach (m[, , k]) total += k;
    foreach (dyn[i, j]) dyn[i][j] = i * j;
    foreach (q[i]) total += q[i];
    foreach (s[i]) total += s[i];
    foreach (aa[key]) total += aa[key] + key.len();
    $display("%0d", total);
  end
endmodule
