// $sformatf, $sformat, $swrite and $psprintf-free formatting of every format specifier, widths and escapes.
module st_sformat;
  string s;
  int i = 42;
  real r = 3.25;
  logic [7:0] v = 8'hx5;
  initial begin
    s = $sformatf("%d %0d %5d %-5d|", i, i, i, i);
    s = $sformatf("%h %H %x %o %b %B", i, i, v, i, v, v);
    s = $sformatf("%e %f %g %10.3f %-8.2e", r, r, r, r, r);
    s = $sformatf("%c %s %10s %m %%", 8'd65, "str", "pad");
    s = $sformatf("%v %l %u %z %p", v, v, v, '{1, 2});
    $sformat(s, "%0h", i);
    $swrite(s, "x=", i, " y=%0d", i);
    $swriteh(s, i);
    $display("\t\n\\\"\101 %s", s);
  end
endmodule
