// if statements with null branches, dangling else bound to the inner if, chains through
// begin-end, conditions of every type (real, string comparison, handle, unpacked equality,
// assignment in parentheses), and nested qualifiers.
module zv_ief_top;
  class c; endclass
  c h;
  real r = 0.5;
  string s = "a";
  int arr [2] = '{1, 2}, other [2] = '{1, 2};
  int n, m;
  initial begin
    if (n) ; else n = 1;
    if (n) if (m) n = 2; else n = 3;
    if (r) n++;
    if (s == "a") n++; else if (s > "b") n--; else begin end
    if (h == null) n++;
    if (arr == other) n++;
    if ((m = n - 1)) n = m;
    if (n > 0) begin
      unique if (m == 0) n = 0; else if (m > 0) n = 1;
    end else priority if (m < 0) n = -1;
    $display("%0d %0d", n, m);
  end
endmodule
