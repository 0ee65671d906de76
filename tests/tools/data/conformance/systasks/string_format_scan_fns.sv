// $sformat and $sformatf with format strings in variables, $swrite with each radix, and
// $sscanf/$fscanf with assignment suppression, widths and every conversion.
module sy_sformat_scan;
  string s, fmt = "%0d-%h";
  int a, b, n, fd;
  logic [15:0] h;
  real r;
  byte c;
  initial begin
    $sformat(s, "%0d:%s", 4, "x");
    $sformat(s, fmt, 1, 16'hbeef);
    s = $sformatf(fmt, a, h);
    s = $sformatf("%5.2f|%-4d|%08b", r, a, h[7:0]);
    $swrite(s, a, " ", b);
    $swriteb(s, h); $swriteo(s, h); $swriteh(s, h);
    n = $sscanf("12 ab 1.5", "%d %h %f", a, h, r);
    n = $sscanf("7 8 z", "%*d %d %c", b, c);
    n = $sscanf("101 17 x", "%3b %o %s", h, a, s);
    n = $sscanf("1e3 5", "%e %g", r, r);
    n = $sscanf("0101zx", "%v", h);
    fd = $fopen("in.txt", "r");
    n = $fscanf(fd, "%d,%d\n", a, b);
    n = $fscanf(fd, "%5s %t %u %z", s, a, h, h);
    n = $fscanf(fd, "%m");
    $fclose(fd);
  end
endmodule
