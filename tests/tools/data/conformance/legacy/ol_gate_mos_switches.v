// mode: v95
module ol_gate_mos;
  reg d, g, ng;
  wire yn, yp, yrn, yrp, yc, yrc;
  nmos  m1 (yn, d, g);
  pmos  m2 (yp, d, g);
  rnmos m3 (yrn, d, g);
  rpmos m4 (yrp, d, g);
  cmos  m5 (yc, d, g, ng);
  rcmos #(1, 2, 3) m6 (yrc, d, g, ng);
  initial begin
    d = 1; g = 1; ng = 0;
    #5;
    if (yn !== 1 || yrn !== 1) $display("FAILED nmos on");
    if (yp !== 1'bz || yrp !== 1'bz) $display("FAILED pmos off");
    if (yc !== 1 || yrc !== 1) $display("FAILED cmos on");
    g = 0; ng = 1;
    #5;
    if (yn !== 1'bz || yp !== 1) $display("FAILED gate low");
    if (yc !== 1'bz) $display("FAILED cmos off");
    $display("PASSED");
  end
endmodule
