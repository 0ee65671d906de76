// Built-in methods called on the results of other built-in methods: string case changes and
// substrings, enum next and name, and a queue method on a locator's result.
module zv_bmc_top;
  string s = "abc";
  int n;
  typedef enum {A, B, C} e_t;
  e_t e;
  int q[$] = {3, 1};
  initial begin
    n = s.toupper().len();
    s = s.substr(1, 2).toupper();
    n = e.next().next();
    s = e.next(2).name();
    n = q.min().size();
    n = s.substr(0, s.len() - 1).getc(0);
  end
endmodule
