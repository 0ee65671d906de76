// String operators: equality, inequality and ordering between strings and string literals,
// concatenation and replication of strings and literals, indexing for reads and writes,
// strings in conditions, and a packed vector cast to a string.
module zv_sop_top;
  string a = "apple", b = "banana", c;
  bit [8*3:1] lit = "abc";
  byte ch;
  int n;
  initial begin
    if (a == "apple") n++;
    if (a != b && a < b && b > a && a <= "apple" && b >= "b") n++;
    c = {a, "-", b};
    c = {2{a}};
    c = {c, {3{"!"}}};
    ch = c[0];
    c[1] = "P";
    c = string'(lit);
    if (c == "") n = 0;
    $display("%0d %s %c %s", n, c, ch, lit);
  end
endmodule
