// Display arguments in every arrangement: extra arguments after the format, formats in later
// arguments, in parameters, variables and concatenations, numeric formats given reals and
// strings, empty and comma-only argument lists, and widths and precisions.
module zv_dar_top;
  logic [7:0] a = 1, b = 2;
  real r = 1.5;
  string s = "x", f = "%d";
  int arr [2] = '{1, 2};
  localparam string FMT = "%0d|%h";
  wire w = 1;
  initial begin
    $display("%d", a, b);
    $display(a, "%d", b, " %h", a);
    $display(FMT, a, b);
    $display(f, a);
    $display({"%d", " %h"}, a, b);
    $display("%e %f %g", a, a, a);
    $display("%d %h %b", r, r, r);
    $display("%t %0t", r, a);
    $display("%c %c", 65, a);
    $display("%s %s", a, "lit");
    $display("%d", s);
    $display("%p %p %0p", arr, a, r);
    $display("%v %m %l", w);
    $display("%5.2f %-8.3e %0.0f %10.4g", r, r, r, r);
    $display("%0s|%-6s|%6s", s, s, s);
    $display("%0b %0o %0x %0d", a, a, a, a);
    $display();
    $display("");
    $display(,);
    $display(a,, b);
    $write("%u%z", a, arr);
  end
endmodule
