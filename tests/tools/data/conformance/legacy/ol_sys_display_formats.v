module ol_sys_formats;
  reg [7:0] v;
  reg signed [7:0] s;
  real r;
  wire w;
  reg [8*6:1] str;
  assign w = 1'b1;
  initial begin
    v = 8'hA5; s = -5; r = 3.14159; str = "abc";
    $display("%b %B %o %O %d %D %h %H %x %X", v, v, v, v, v, v, v, v, v, v);
    $display("%0d|%5d|%-5d|%05d|%0h|%0b", v, v, v, v, v, v);
    $display("%e %E %f %F %g %G", r, r, r, r, r, r);
    $display("%5.2f|%-8.3e|%.1g|%10.4f", r, r, r, r);
    $display("%c%c%c", 8'h4f, 8'h4b, "!");
    $display("%s|%10s|%-10s|", str, str, str);
    $display("%t %0t", $time, $time);
    $display("%m %M");
    $display("%v %V", w, w);
    $display("%l");
    $display("%u %U %z %Z", v, v, v, v);
    $display("%d %0d", s, s);
    $display("%%");
    $display(v, " ", s);
    $display();
    $display("PASSED");
  end
endmodule
