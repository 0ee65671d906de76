// Format specifiers with widths, precision and left alignment for every radix and for
// time, real, string and assignment-pattern output, the upper-case spellings, a literal
// percent sign, a multichannel descriptor joined with stdout, and the string writers.
module sy_ffm_top;
  typedef struct { int a; logic [3:0] b; } s_t;
  s_t s = '{1, 4'h3};
  int x = 5, fd, mcd;
  real r = 1.25;
  logic [7:0] v = 8'hA5;
  string str = "hi";
  initial begin
    $display("%0d%%", x);
    $display("%m %l");
    $display("%10t|%-10t|%0t", $time, $realtime, $stime);
    $display("%5.2f|%-8.3e|%10g|%.1f", r, r, r, r);
    $display("%010d|%-6d|%6d|%0h|%08b|%3o", x, x, x, v, v, v);
    $display("%p|%0p", s, s);
    $display("%-6s|%6s|%s", str, str, "lit");
    $display("%c%c", 8'd72, 8'd105);
    $display("%u %z %v", v, v, v);
    $display("%x %X %H %D %B %O %S %E %F %G", v, v, v, x, v, v, str, r, r, r);
    mcd = $fopen("log.txt");
    fd = $fopen("data.bin", "r+b");
    $fdisplay(mcd | 1, "to log and stdout %0d", x);
    $fwrite(fd, "%u", v);
    $fclose(mcd);
    $fclose(fd);
    $swrite(str, "%0d:%0d", x, x + 1);
    $swriteh(str, v, " ", x);
    $sformat(str, "%s-%0d", "n", x);
  end
endmodule
