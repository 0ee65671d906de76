module ty_string_more;
  string s = "Hello", t, u, num;
  byte c;
  int n;
  real r;
  initial begin
    t = {s, ", world"};
    u = {3{"ab"}};
    n = s.len();
    c = s.getc(0);
    s.putc(0, "J");
    t = s.toupper();
    t = s.tolower();
    n = s.compare("Jello");
    n = s.icompare("jello");
    t = s.substr(1, 3);
    num = "42";
    n = num.atoi();
    num = "ff";
    n = num.atohex();
    num = "17";
    n = num.atooct();
    num = "101";
    n = num.atobin();
    num = "2.5";
    r = num.atoreal();
    t.itoa(12);
    t.hextoa(255);
    t.octtoa(8);
    t.bintoa(5);
    t.realtoa(1.25);
    if (s == "Jello" && s != t && s < "Z" && s > "A") n = 1;
    t = $sformatf("%s-%0d", s, n);
    c = s[1];
    s[0] = "M";
  end
endmodule
