// Associative arrays indexed by wildcard, string, class, enum, struct and integral types, with their methods.
module ty_assoc_kinds;
  class key_c;
    int id;
  endclass
  typedef enum { K0, K1 } k_t;
  typedef struct packed { logic [3:0] hi, lo; } pk_t;
  int by_any [*];
  int by_str [string];
  int by_obj [key_c];
  int by_enum [k_t];
  int by_pk [pk_t];
  int by_byte [byte unsigned];
  int by_wide [bit [99:0]];
  string s;
  key_c kc;
  int n;
  initial begin
    by_any[5] = 1;
    by_str["x"] = 2;
    kc = new;
    by_obj[kc] = 3;
    by_enum[K1] = 4;
    by_pk['{4'h1, 4'h2}] = 5;
    by_byte[8'hff] = 6;
    by_wide[100'h1] = 7;
    n = by_str.num() + by_any.size();
    if (by_str.first(s)) while (by_str.next(s)) n++;
    if (by_str.last(s)) void'(by_str.prev(s));
    if (by_obj.exists(kc)) by_obj.delete(kc);
    by_enum.delete();
    foreach (by_pk[k]) n += by_pk[k];
  end
endmodule
