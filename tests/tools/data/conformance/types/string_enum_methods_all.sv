// Every string method and every enumeration method, with arguments where they take
// them.
module sem_top;
  typedef enum {RED, GREEN = 4, BLUE} color_t;
  string s = "Hello", t;
  color_t c = RED;
  int n;
  real r;
  initial begin
    s.putc(0, "J");
    n = s.len() + s.getc(1) + s.compare("x") + s.icompare("JELLO");
    t = s.toupper();
    t = s.tolower();
    t = s.substr(1, 3);
    n = t.atoi() + t.atohex() + t.atooct() + t.atobin();
    r = t.atoreal();
    t.itoa(42);
    t.hextoa(255);
    t.octtoa(8);
    t.bintoa(5);
    t.realtoa(2.5);
    c = c.first();
    c = c.last();
    c = c.next();
    c = c.next(2);
    c = c.prev(1);
    n += c.num();
    $display("%s %s %0d %s", s, t, n, c.name());
  end
endmodule
