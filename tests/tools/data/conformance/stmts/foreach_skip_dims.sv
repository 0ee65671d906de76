// foreach over multi-dimensional arrays with skipped index positions, over packed dimensions,
// strings, queues, associative arrays and class members.
module st_foreach_skip;
  int m [2][3][4];
  logic [3:0][7:0] pk;
  string s = "abc";
  int q [$] = {1, 2};
  int aa [string];
  int sum;
  class holder; int vals [3]; endclass
  holder h = new;
  initial begin
    foreach (m[i, j, k]) sum += m[i][j][k];
    foreach (m[i, , k]) sum += i + k;
    foreach (m[, j]) sum += j;
    foreach (m[, , k]) sum += k;
    foreach (m[i]) sum += i;
    foreach (pk[b, bit_i]) sum += pk[b][bit_i];
    foreach (s[c]) sum += s[c];
    foreach (q[i]) sum += q[i];
    foreach (aa[key]) sum += aa[key];
    foreach (h.vals[v]) sum += h.vals[v];
  end
endmodule
