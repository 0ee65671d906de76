// An associative array of queues keyed by string, walked with foreach and first/next, and nested indexing.
module ty_assoc_nested;
  int table_q [string][$];
  int count [string];
  string k;
  int n;
  initial begin
    table_q["a"].push_back(1);
    table_q["a"].push_back(2);
    table_q["b"] = '{7};
    foreach (table_q[key]) count[key] = table_q[key].size();
    foreach (table_q[key, i]) n += table_q[key][i];
    if (count.first(k)) do n += count[k]; while (count.next(k));
    n = table_q["a"][$];
  end
endmodule
