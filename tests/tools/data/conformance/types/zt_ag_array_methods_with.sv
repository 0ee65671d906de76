// Array manipulation methods with 'with' clauses whose result type differs from the
// element type, locator methods returning queues, and ordering methods.
module zt_ag_array_methods_with;
  typedef struct { string name; int size; } file_t;
  byte b [4] = '{1, -2, 3, 4};
  file_t files [$];
  int q [$] = {5, 3, 9, 1};
  int found [$];
  int idx [$];
  int total;
  longint wide;
  string names [$];
  file_t fq [$];
  initial begin
    files.push_back('{"a", 10});
    files.push_back('{"bb", 20});
    total = b.sum() with (int'(item));
    wide = q.sum() with (longint'(item) * 1000);
    total = files.sum() with (item.size);
    found = q.find(x) with (x > 2);
    idx = q.find_index with (item == 9);
    found = q.min();
    found = q.unique();
    total = q.product() with (item % 3 + 1);
    fq = files.max() with (item.size);
    total = fq[0].size;
    fq = files.find(f) with (f.name.len() > 1);
    foreach (fq[i]) names.push_back(fq[i].name);
    q.sort();
    q.rsort(v) with (v % 4);
    files.sort(f) with (f.size);
    q.reverse();
    q.shuffle();
    total = b.and() with (item | 1) + b.or() + b.xor();
  end
endmodule
