// String operators: equality and ordering against strings and string literals, concatenation
// and replication of strings, indexing a character, and the built-in methods.
module zt_ex_string_ops;
  string a = "abc", b, c;
  byte ch;
  bit ok;
  int n;
  initial begin
    b = {a, "-", a};
    c = {3{"ab"}};
    c = {a, b};
    ok = a == "abc";
    ok = "abd" > a;
    ok = a != b && a < b;
    ok = a.compare(b) < 0;
    ch = a[1];
    a[0] = "x";
    n = a.len() + b.len();
    c = a.toupper();
    c = b.substr(1, 2);
    n = c.atoi() + a.atohex();
    c.itoa(42);
    b = $sformatf("%s:%0d", a, n);
    ok = (a == b) ? 1'b1 : 1'b0;
    c = ok ? a : "none";
  end
endmodule
