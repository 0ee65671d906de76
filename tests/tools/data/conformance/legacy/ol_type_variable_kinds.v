// mode: v95
module ol_type_vars;
  reg r;
  reg [3:0] nib;
  integer i;
  time t;
  real x;
  realtime rt;
  initial begin
    r = 1'bx;
    if (r !== 1'bx) $display("FAILED reg starts at x");
    i = -5;
    if (i >= 0) $display("FAILED integer is signed");
    nib = -1;
    if (nib !== 4'hF) $display("FAILED reg is unsigned");
    #5 t = $time;
    if (t !== 64'd5) $display("FAILED time variable");
    x = 2.5;
    rt = $realtime;
    if (rt != 5.0) $display("FAILED realtime");
    i = x;
    if (i !== 3) $display("FAILED real rounds to integer %0d", i);
    $display("PASSED");
  end
endmodule
