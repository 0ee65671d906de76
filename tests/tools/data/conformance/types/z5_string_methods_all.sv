// Every built-in string method, concatenation and replication of strings, comparisons.
module z5_string_methods;
  string s = "Hello", t;
  int n; byte c; real r;
  initial begin
    n = s.len(); s.putc(0, "J"); c = s.getc(1);
    t = s.toupper(); t = s.tolower(); n = s.compare(t); n = s.icompare(t);
    t = s.substr(1, 3); n = t.atoi(); n = t.atohex(); n = t.atooct(); n = t.atobin(); r = t.atoreal();
    t.itoa(5); t.hextoa(255); t.octtoa(8); t.bintoa(3); t.realtoa(1.5);
    t = {s, " ", t}; t = {3{"ab"}};
    if (s == "x" || s < t) $display(s[0]);
  end
endmodule
