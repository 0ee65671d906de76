// mode: v95
module ol_type_trireg;
  trireg (large) cap_l;
  trireg (medium) [3:0] cap_m;
  trireg (small) #(1, 2, 50) cap_s;
  trireg cap_d;
  reg en, d;
  bufif1 (cap_l, d, en);
  bufif1 (cap_s, d, en);
  bufif1 (cap_d, d, en);
  assign cap_m = en ? {4{d}} : 4'bz;
  initial begin
    en = 1; d = 1;
    #10 en = 0;
    #1 if (cap_l !== 1'b1) $display("FAILED trireg keeps its charge");
    if (cap_m !== 4'hF) $display("FAILED vector trireg");
    $display("PASSED");
  end
endmodule
