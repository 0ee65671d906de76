// Each string method, used in expressions and as statements, and string operators.
module ty_string_each;
  string s, t;
  int n;
  real r;
  byte c;
  initial begin
    s = "Hello";
    n = s.len();
    s.putc(0, "J");
    c = s.getc(1);
    t = s.toupper();
    t = s.tolower();
    n = s.compare(t);
    n = s.icompare(t);
    t = s.substr(1, 3);
    n = t.atoi();
    n = t.atohex();
    n = t.atooct();
    n = t.atobin();
    r = t.atoreal();
    t.itoa(42);
    t.hextoa(255);
    t.octtoa(8);
    t.bintoa(5);
    t.realtoa(1.5);
    t = {s, "-", t, {2{"!"}}};
    if (s < t || s == "x" || s != t || s >= t) n = s[0];
  end
endmodule
