// Associative array literals with keys and defaults, copies between arrays of one index
// type, wildcard-indexed arrays walked with first/next into wide keys, associative arrays
// of associative arrays, and deletion by key.
module zt_ag_assoc_literals_copies;
  int by_name [string] = '{"one": 1, "two": 2, default: 0};
  int copy [string];
  byte by_any [*];
  int nested [string][int];
  logic [3:0] by_nib [logic [3:0]] = '{4'h1: 4'ha, 4'h2: 4'hb};
  bit [63:0] key;
  string s;
  int n, k;
  initial begin
    copy = by_name;
    copy["three"] = 3;
    by_any[64'd9] = 8'sd1;
    by_any[3] = 8'sd2;
    if (by_any.first(key)) do n += by_any[key]; while (by_any.next(key));
    nested["a"][5] = 1;
    nested["a"][6] = 2;
    nested["b"] = '{7: 3};
    foreach (nested[name, idx]) n += nested[name][idx];
    if (nested["a"].last(k)) n += k;
    n += nested.num() + nested["a"].size() + by_nib[4'h2];
    copy.delete("one");
    if (!copy.exists("one") && copy.first(s)) n += s.len();
    by_name = '{default: -1};
  end
endmodule
