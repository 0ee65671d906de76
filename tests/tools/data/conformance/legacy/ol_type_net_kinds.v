// mode: v95
module ol_type_nets;
  tri0 t0;
  tri1 t1;
  wand wa;
  wor wo;
  triand ta;
  trior tor;
  supply0 gnd;
  supply1 vdd;
  tri plain;
  reg d1, d2;
  assign wa = d1;
  assign wa = d2;
  assign wo = d1;
  assign wo = d2;
  assign ta = d1;
  assign ta = d2;
  assign tor = d1;
  assign tor = d2;
  assign plain = 1'bz;
  initial begin
    d1 = 1; d2 = 0;
    #1;
    if (t0 !== 1'b0) $display("FAILED tri0 pulls down");
    if (t1 !== 1'b1) $display("FAILED tri1 pulls up");
    if (wa !== 1'b0 || ta !== 1'b0) $display("FAILED wired and");
    if (wo !== 1'b1 || tor !== 1'b1) $display("FAILED wired or");
    if (gnd !== 0 || vdd !== 1) $display("FAILED supplies");
    if (plain !== 1'bz) $display("FAILED undriven tri");
    $display("PASSED");
  end
endmodule
