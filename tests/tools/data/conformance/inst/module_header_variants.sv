// Module headers of the rarer forms: a lifetime, an empty parameter port list, timeunit and
// timeprecision items, a min:typ:max parameter value, a packed struct with packed dimensions,
// integer and time with signing, an unpacked pattern as a target, null statements in every
// place, an automatic package with a timeunit, a non-ANSI port that is a part-select, and $ as
// a parameter value.
module automatic in_hdr_variants #() ();
  timeunit 1ns;
  timeprecision 1ps;
  localparam P = 1:2:3;
  struct packed { logic a; logic b; } [3:0] sp;
  integer unsigned iu;
  time signed ts;
  int a, b;
  int arr [2];
  initial begin
    '{a, b} = arr;
    if (a) ; else ;
    while (a < 0);
    for (;;) break;
    begin end
    fork join
  end
endmodule
package automatic in_hdr_pkg;
  timeunit 1ns / 1ps;
  int x;
endpackage
module in_hdr_m2 (a[3:0], b);
  input [7:0] a;
  input b;
endmodule
module in_hdr_chk #(parameter P = 2) ();
endmodule
module in_hdr_top;
  in_hdr_chk #(.P($)) u ();
  in_hdr_chk #($) u2 ();
endmodule
