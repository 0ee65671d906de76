module string_methods_m;
  string s = "Hello", t; int i; byte b;
  initial begin
    i = s.len(); s.putc(0, "h"); b = s.getc(1); t = s.toupper(); t = s.tolower();
    i = s.compare(t); i = s.icompare(t); t = s.substr(1, 3);
    i = t.atoi(); i = t.atohex(); i = t.atooct(); i = t.atobin(); void'(t.atoreal());
    t.itoa(5); t.hextoa(5); t.octtoa(5); t.bintoa(5); t.realtoa(1.5);
    if (s == "x" || s > t || s inside {"a", "b"}) ;
    s = {s, " ", t}; s = {2{s}};
    $display("%s %0d", s, s.len());
    foreach (s[k]) b = s[k];
  end
endmodule
