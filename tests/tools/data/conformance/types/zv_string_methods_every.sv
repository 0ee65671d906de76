// Every string method: len, putc, getc, toupper, tolower, compare, icompare, substr, the
// ato* conversions and the *toa conversions, with string operators around them.
module zv_sme_top;
  string s = "Hello", t, u;
  int n;
  integer hv;
  real r;
  initial begin
    n = s.len();
    s.putc(0, "j");
    s.putc(1, 8'h45);
    n = s.getc(4);
    t = s.toupper();
    u = t.tolower();
    n = s.compare(t) + s.icompare(t);
    t = s.substr(1, 3);
    t = "123"; n = t.atoi();
    t = "ff_ff"; hv = t.atohex();
    t = "17"; n = t.atooct();
    t = "1010"; n = t.atobin();
    t = "2.5e1"; r = t.atoreal();
    u.itoa(-42);
    u.hextoa(255);
    u.octtoa(8);
    u.bintoa(5);
    u.realtoa(0.5);
    if (s < t || s == "x" || {s, t} != "") u = {3{"ab"}};
    $display("%s %s %0d %h %f %s", s, t, n, hv, r, u);
  end
endmodule
