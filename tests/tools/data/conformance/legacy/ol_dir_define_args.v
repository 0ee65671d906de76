// mode: v95
`define OL_MAX(a, b) ((a) > (b) ? (a) : (b))
`define OL_SQ(x) ((x) * (x))
`define OL_EMPTY
`define OL_STR "text"
`define OL_NEST(p) `OL_MAX(p, `OL_SQ(p))
module ol_dir_define;
  integer i;
  reg [8*4:1] s;
  initial begin
    i = `OL_MAX(3, 9);
    if (i !== 9) $display("FAILED macro with arguments");
    i = `OL_SQ(2 + 1);
    if (i !== 9) $display("FAILED parenthesised argument");
    i = `OL_NEST(3) `OL_EMPTY;
    if (i !== 9) $display("FAILED nested macro use");
    s = `OL_STR;
    if (s !== "text") $display("FAILED string macro");
    $display("PASSED");
  end
endmodule
`undef OL_MAX
`undef OL_SQ
`undef OL_EMPTY
`undef OL_STR
`undef OL_NEST
