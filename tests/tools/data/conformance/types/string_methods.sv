module ty_strings;
  string s, t;
  int n;
  byte c;
  real r;
  initial begin
    s = "Hello";
    n = s.len();
    s.putc(0, "h");
    c = s.getc(1);
    t = s.toupper();
    t = s.tolower();
    n = s.compare("hello");
    n = s.icompare("HELLO");
    t = s.substr(1, 3);
    n = s.atoi();
    n = s.atohex();
    n = s.atooct();
    n = s.atobin();
    r = s.atoreal();
    s.itoa(42);
    s.hextoa(255);
    s.octtoa(8);
    s.bintoa(5);
    s.realtoa(1.5);
    t = {s, " ", t};
    t = {3{"ab"}};
    if (s == t || s < t || s != "x") n = 1;
    c = s[0];
    s = $sformatf("%0d", n);
  end
endmodule
