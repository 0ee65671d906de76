module array_queries_methods_m;
  int q[$]; int qb[$:10]; int d[]; int aa[string]; int aw[*]; int ai[int]; logic [3:0][1:0] pk [2][3];
  int fixed[5];
  initial begin
    q.push_back(1); q.push_front(0); q.insert(1, 5); void'(q.pop_back()); q.delete(0); q.delete();
    q = {q, 3}; q = q[1:$]; q = {};
    d = new[4]; d = new[8](d); d.delete(); $display(d.size());
    aa["x"] = 1; if (aa.exists("x")) aa.delete("x"); $display(aa.num());
    foreach (pk[i, j]) $display(i, j);
    foreach (pk[i, , k]) $display(i, k);
    $display(fixed.sum(), fixed.product(), fixed.and(), fixed.or(), fixed.xor(), fixed.min(), fixed.max());
    $display(fixed.sum() with (item * 2));
    q = fixed.find(x) with (x > 2); q = fixed.find_index with (item == 3); q = fixed.unique();
    fixed.sort(); fixed.rsort(); fixed.reverse(); fixed.shuffle();
    q = fixed.find_first with (item > 1);
    $display($size(pk, 1), $size(pk, 3), $unpacked_dimensions(pk));
  end
endmodule
