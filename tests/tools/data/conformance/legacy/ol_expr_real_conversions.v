// mode: v95
module ol_expr_realconv;
  real r;
  integer i;
  reg [7:0] v;
  initial begin
    r = 2.5;  i = r;
    if (i !== 3) $display("FAILED 2.5 rounds away from zero");
    r = -2.5; i = r;
    if (i !== -3) $display("FAILED -2.5 rounds away from zero");
    r = 1.49; i = r;
    if (i !== 1) $display("FAILED 1.49 rounds down");
    r = 300.7; v = r;
    if (v !== 8'd45) $display("FAILED real into a narrow reg %d", v);
    i = 7;  r = i / 2;
    if (r != 3.0) $display("FAILED integer division before conversion");
    r = i / 2.0;
    if (r != 3.5) $display("FAILED real division");
    r = $itor(5) + 0.5;
    if ($rtoi(r) !== 5) $display("FAILED $rtoi truncates");
    if (r < 5) $display("FAILED real compare");
    $display("PASSED");
  end
endmodule
