// Associative arrays indexed by strings, classes, structs, enums and '*', with their
// traversal and query methods.
module zt_ag_assoc_index_kinds;
  class key_c; int id; endclass
  typedef struct packed { logic [3:0] a; logic [3:0] b; } pkey_t;
  typedef enum {RED, BLUE} col_t;
  int by_str [string];
  int by_obj [key_c];
  int by_pkd [pkey_t];
  int by_enum [col_t];
  int by_any [*];
  string s;
  key_c k = new;
  pkey_t pk;
  col_t c;
  int n;
  initial begin
    by_str["one"] = 1;
    by_obj[k] = 2;
    by_pkd['{4'h1, 4'h2}] = 3;
    by_enum[BLUE] = 4;
    by_any[7] = 5;
    if (by_str.first(s)) do n += by_str[s]; while (by_str.next(s));
    if (by_obj.exists(k)) n = by_obj.num();
    if (by_pkd.last(pk)) void'(by_pkd.prev(pk));
    n = by_enum.size() + by_any.num();
    if (by_enum.first(c)) n += by_enum[c];
    by_str.delete("one");
    by_any.delete();
    foreach (by_pkd[key]) n += key.a;
  end
endmodule
