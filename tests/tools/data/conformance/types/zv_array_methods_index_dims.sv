// Array method 'with' clauses on multidimensional and associative arrays: item.index with a
// dimension, reductions with casts of comparisons, conditional sums by index, and locators
// over arrays of structs by member.
module zv_mid_top;
  typedef struct { string name; int age; } person_t;
  int grid [3][4];
  int aa [string] = '{"Peter": 20, "Paul": 22, "Mary": 23, default: -1};
  person_t people [3] = '{'{"a", 30}, '{"b", 17}, '{"c", 45}};
  person_t found [$];
  int idx [$], n, arr [8];
  string keys [$];
  initial begin
    foreach (grid[i, j]) grid[i][j] = i * 4 + j;
    foreach (arr[i]) arr[i] = i;
    n = arr.sum with (int'(item > 5));
    n = arr.sum with ((item.index < 5) ? item : 0);
    idx = arr.find_index with (item.index(1) % 2 == 0);
    found = people.find with (item.age > 18);
    idx = people.find_first_index(p) with (p.name == "c");
    n = people.sum with (item.age);
    keys = aa.find_index with (item > 21);
    idx = aa.min with (item);
    n = idx[0] == 20;
    $display("%0d %p %0d %p", n, idx, found.size(), keys);
  end
endmodule
