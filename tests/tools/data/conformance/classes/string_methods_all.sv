// The string methods in class methods: compare and icompare, putc and getc, case changes, substr, and the numeric conversions both ways.
module ze_string_methods;
  class fmt_c;
    string s = "Hello";
    function int check();
      string t = s;
      int n;
      real r;
      t.putc(0, "j");
      n = s.compare(t) + s.icompare("HELLO") + s.getc(1) + s.len();
      t = s.toupper();
      t = t.tolower();
      t = s.substr(1, 3);
      t = "42"; n += t.atoi();
      t = "ff"; n += t.atohex();
      t = "17"; n += t.atooct();
      t = "101"; n += t.atobin();
      t = "2.5"; r = t.atoreal();
      t.itoa(n);
      t.hextoa(n);
      t.octtoa(n);
      t.bintoa(n);
      t.realtoa(r);
      return n;
    endfunction
  endclass
  fmt_c f = new;
  initial $display(f.check());
endmodule
