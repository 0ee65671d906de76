// Containers of containers: dynamic arrays of dynamic arrays, queues of queues, associative
// arrays of queues, fixed arrays of associative arrays, with foreach over several levels.
module zt_ag_nested_containers;
  int dd [][];
  int qq [$][$];
  int aq [string][$];
  int fa [2][int];
  int md [3][4];
  int n;
  initial begin
    dd = new[3];
    foreach (dd[i]) dd[i] = new[i + 1];
    dd[2][1] = 5;
    qq.push_back({1, 2});
    qq.push_back({});
    qq[1].push_back(3);
    aq["a"].push_back(1);
    aq["a"].push_front(0);
    fa[0][10] = 1;
    fa[1][-3] = 2;
    foreach (dd[i, j]) n += dd[i][j];
    foreach (qq[i]) n += qq[i].size();
    foreach (aq[k]) n += aq[k].sum();
    foreach (fa[i]) n += fa[i].num();
    foreach (md[i, j]) md[i][j] = i * j;
    n = md.sum() with (item.sum());
    n = dd.sum() with (item.size());
    n = qq[0][$] + aq["a"][0] + dd[2].size();
  end
endmodule
