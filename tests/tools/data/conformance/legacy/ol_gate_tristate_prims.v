// mode: v95
module ol_gate_tri;
  reg d, en;
  wire y1, y0, n1, n0;
  bufif1 #(1, 2, 3) b1 (y1, d, en);
  bufif0 (strong1, pull0) b0 (y0, d, en);
  notif1 #2 i1 (n1, d, en);
  notif0 i0 (n0, d, en);
  initial begin
    d = 1; en = 1;
    #5;
    if (y1 !== 1 || n1 !== 0) $display("FAILED enabled high");
    if (y0 !== 1'bz || n0 !== 1'bz) $display("FAILED disabled low side");
    en = 0;
    #5;
    if (y1 !== 1'bz || y0 !== 1 || n0 !== 0) $display("FAILED enabled low");
    $display("PASSED");
  end
endmodule
