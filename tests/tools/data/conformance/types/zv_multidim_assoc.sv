// Associative arrays of several dimensions: string then int keys, int keys of fixed arrays,
// fixed arrays of associative arrays, class-handle keys walked with first and next, and a
// queue of associative arrays, with foreach over two keys, num, exists and delete.
module zv_mda_top;
  class key_c; endclass
  int aa [string][int];
  int mixed [int][3];
  int fixed_of_assoc [2][string];
  string names [key_c];
  key_c k1 = new, k2 = new, it;
  int q_of_aa [$][string];
  int n;
  initial begin
    aa["x"][1] = 1;
    aa["x"][2] = 2;
    aa["y"][5] = 3;
    mixed[7][2] = 4;
    fixed_of_assoc[1]["z"] = 5;
    names[k1] = "one";
    names[k2] = "two";
    q_of_aa.push_back(aa["x"].num() ? '{"k": 1} : '{"k": 0});
    foreach (aa[s, i]) n += aa[s][i];
    foreach (mixed[i, j]) n += mixed[i][j];
    foreach (fixed_of_assoc[i, s]) n += fixed_of_assoc[i][s];
    if (names.first(it)) do n++; while (names.next(it));
    n += aa.num() + aa["x"].size() + q_of_aa[0]["k"];
    if (aa.exists("y") && aa["y"].exists(5)) aa["y"].delete(5);
    $display("%0d", n);
  end
endmodule
