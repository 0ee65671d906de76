// Every format specifier in both letter cases with widths, zero widths and left justification:
// %b %o %d %h %x %c %s %e %f %g %t %m %l %v %p %u %z, %% and escapes, in $display variants.
module zv_fsa_top;
  logic [11:0] v = 12'h3a5;
  logic signed [7:0] sv = -8'sd5;
  real r = 12.5;
  wire (strong0, weak1) w = 1'b1;
  typedef struct { int a; byte b; } s_t;
  s_t s = '{1, 2};
  int q[$] = {1, 2};
  initial begin
    $display("%b %B %o %O %d %D %h %H %x %X", v, v, v, v, v, v, v, v, v, v);
    $display("%0b|%5d|%-5d|%05d|%0h|%10h|%-4o", v, sv, sv, v, v, v, v);
    $display("%c %C %s %S %10s %-10s|", 8'h41, "B", "str", "S", "r", "l");
    $display("%e %E %f %F %g %G %8.3f %-10.2e %0.1g", r, r, r, r, r, r, r, r, r);
    $display("%t %T %0t %15t", $time, $realtime, 5, $time);
    $display("%m %M %l %L %v %V", w, w);
    $display("%p %P %0p", s, q, s);
    $display("%u %U %z %Z", v, sv, v, sv);
    $display("%% \\ \" \t %s", "done");
    $displayb(v); $displayo(v); $displayh(v, " ", sv);
    $write("%d", v); $writeb(v); $writeo(v); $writeh(v, "\n");
  end
endmodule
