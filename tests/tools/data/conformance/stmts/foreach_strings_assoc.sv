// foreach over a string, over an associative array with a string index and over a dynamic array of queues.
module st_foreach_kinds;
  string s = "abc";
  int by_name [string];
  int dq [][$];
  int n;
  initial begin
    foreach (s[i]) s[i] = "x";
    by_name["a"] = 1;
    foreach (by_name[k]) n += by_name[k];
    dq = new[2];
    dq[0].push_back(5);
    foreach (dq[i, j]) n += dq[i][j];
  end
endmodule
