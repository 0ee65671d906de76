// Every string method, comparison and indexing.
module ty_string_all;
  string s = "Hello";
  string t;
  int i;
  real r;
  byte c;
  initial begin
    i = s.len();
    s.putc(0, "J");
    c = s.getc(1);
    t = s.toupper();
    t = s.tolower();
    i = s.compare("x") + s.icompare("JELLO");
    t = s.substr(1, 3);
    t = "42"; i = t.atoi();
    t = "ff"; i = t.atohex();
    t = "17"; i = t.atooct();
    t = "101"; i = t.atobin();
    t = "1.5"; r = t.atoreal();
    t.itoa(10);
    t.hextoa(255);
    t.octtoa(8);
    t.bintoa(5);
    t.realtoa(2.5);
    c = s[0];
    if (s < t || s == "" || s != t) t = {s, "!", t};
    t = {3{"ab"}};
  end
endmodule
