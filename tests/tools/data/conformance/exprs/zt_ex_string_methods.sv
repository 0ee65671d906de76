// Every string method: case conversion, comparison, substrings, conversions to and from
// numbers in each base and real.
module zt_ex_string_methods;
  string s = "Hello", t, u;
  int i;
  real r;
  initial begin
    i = s.len();
    s.putc(0, "J");
    i = s.getc(1);
    t = s.toupper();
    t = s.tolower();
    i = s.compare("Jello") + s.icompare("JELLO");
    u = s.substr(1, 3);
    t = "123";  i = t.atoi();
    t = "ff";   i = t.atohex();
    t = "17";   i = t.atooct();
    t = "101";  i = t.atobin();
    t = "2.5";  r = t.atoreal();
    u.itoa(99);
    u.hextoa(255);
    u.octtoa(8);
    u.bintoa(5);
    u.realtoa(1.25);
  end
endmodule
